// The asset movement and situation reports and the asset listings' job (see reportes_activos.h).
#include "assets/reportes_activos.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::ReportesActivos {

namespace {

const QString kSinRegistros = QStringLiteral("No existen registros");
const QString kVerificarSeleccion = QStringLiteral("VERIFICAR SELECCIÓN");

// A text field of the print masks: its width counts both backslashes.
QString campoTexto(int ancho)
{
    // The two backslashes take up two of the `ancho` places: campoTexto(15) is a backslash, 13
    // blanks and a backslash. Widths in this code start at 9, so the blank count stays above zero.
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}

// The situation line after its margin: the key at column 0, then the text fields at their columns.
QString mascaraSituacion()
{
    struct Campo {
        int columna, ancho;
    };
    // Ordered by column, and each field starts past the end of the one before: the first covers 11
    // to 23 and the next begins at 26. The last ends at 222 + 32 = 254, the width of the rule in
    // ImprimeSituacion. With the key they make the twelve columns of ConsultaSituacion, in that
    // order.
    static const Campo campos[] = {{11, 13},  {26, 33},  {61, 15},  {78, 12},  {91, 17}, {110, 9},
                                   {121, 29}, {151, 30}, {182, 26}, {209, 12}, {222, 32}};
    QString m = QStringLiteral("########");
    // leftJustified pads but doesn't cut, so a column set before the end of the previous field
    // would push the rest of the line right instead of overlapping it.
    for (const Campo& c : campos)
        m = m.leftJustified(c.columna, u' ') + campoTexto(c.ancho);
    return m;
}

QVariant textoONuloReporte(const QString& t)
{
    // A blank box becomes a null variant, so the statement receives NULL for "not given" instead
    // of an empty text to compare with.
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}
// The number read from the text decides whether a key was given; the callers then send the trimmed
// text, not this number.
bool mayorQueCero(const QString& t)
{
    return MenuModulo::ValLargo(t.trimmed()) > 0;
}

// The first column of the row a statement finds by the key typed.
QString textoDeClave(const QString& consulta, const QString& clave)
{
    // A key that is empty, zero or negative ends here without a query. `consulta` must carry
    // exactly one mark, for this number.
    const qint32 n = MenuModulo::ValLargo(clave.trimmed());
    if (n <= 0) return {};
    try {
        db::Recordset rs = gCnn.execute(consulta, {n});
        if (!rs.eof()) return MenuModulo::NzTexto(rs.value(0));
    } catch (const std::exception& e) {
        // After the message the function falls through to the empty return, so the caller can't
        // tell a failed query from a key that has no row.
        MuestraError(e);
    }
    return {};
}

} // namespace

void MuestraError(const std::exception& e)
{
    QList<db::ErrorInfo> errores;
    // The cast gives null for an exception that isn't a database error. The list then stays empty
    // and the next line makes one entry from what(), so at least one box is shown for any
    // exception.
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) errores = d->errors();
    if (errores.isEmpty()) errores << db::ErrorInfo{db::native::Other, QString::fromUtf8(e.what()), {}};
    for (const db::ErrorInfo& error : errores)
        MsgBox(QStringLiteral("Error número: ") + QString::number(error.nativeNumber) + QStringLiteral(", ") +
                   error.description,
               vbCritical, QStringLiteral("ERROR"));
}

QString FechaReporte(const QDate& fecha)
{
    if (!fecha.isValid()) return {};
    // Day and year go through Qt's format, but the month comes from rGenerales::Mes2Letra, so its
    // three letters are that function's and not those of Qt's own month names.
    return fecha.toString(QStringLiteral("dd")) + u'/' + rGenerales::Mes2Letra(fecha.month(), 1) + u'/' +
           fecha.toString(QStringLiteral("yyyy"));
}

int ImprimeListado(const Listado& l, PrinterControl& impresora)
{
    const QString margen(l.margen, u' ');
    // The page set-up goes before IniciaReporte, while no job is open. A list of any length other
    // than four is passed over without a message.
    if (l.pagina.size() == 4) impresora.ConfiguraPagina(l.pagina.at(0), l.pagina.at(1), l.pagina.at(2), l.pagina.at(3));
    impresora.IniciaReporte(DBINSGRAL.CIANOM, l.rfc.isEmpty() ? DBINSGRAL.ERFC1 : l.rfc);
    impresora.EncabezadoEstandar();
    impresora.Titulo(l.titulo, 2);
    for (const QString& e : l.encabezados)
        impresora.AgregaEncabezado(margen + e);
    int impresos = 0;
    for (const PrintValues& valores : l.renglones) {
        // Cancelling is looked at before each row, so the row in hand is neither printed nor
        // counted: noticed before the third row, the total says 2. The loop is left with a break,
        // not a return, because the total, the page break and FinReporte must still close the job
        // that IniciaReporte opened.
        if (impresora.Cancelado()) {
            impresora.ImprimeLinea(margen + QString::fromLatin1(kImpresionCancelada));
            break;
        }
        impresora.ImprimeUsingValores(margen + l.mascara, valores);
        ++impresos;
    }
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QString(l.margenTotal, u' ') + QStringLiteral("TOTAL DE REGISTROS: ") +
                           QString::number(impresos));
    impresora.SaltoPagina();
    impresora.FinReporte();
    return impresos;
}

QStringList EncabezadosConsulta(const QString& consulta, const QString& columnas, int ancho)
{
    const QString raya(ancho, u'-');
    return {QStringLiteral("CONSULTA: ") + consulta, raya, columnas, raya};
}

// ---- Movement report --------------------------------------------------------------------------

QVariantList ParametrosMovimientos(const FiltroMovimientos& f)
{
    // Eight null values whose positions are those of the marks in the ListaMovimientos call: 0 and
    // 1 the range, 2 the key, 3 the inventory number, 4 and 5 the origin, 6 and 7 the destination.
    // What isn't filled below goes as NULL.
    QVariantList p(8);
    if (f.desde.isValid() && f.hasta.isValid()) {
        // Both ends are midnights. A range from 1 to 31 March 2024 sends 1 March 00:00 and 1 April
        // 00:00, so the whole of the last day lies before the second value; sending 31 March 00:00
        // would leave that day's hours outside.
        p[0] = QDateTime(f.desde, QTime(0, 0));
        p[1] = QDateTime(f.hasta.addDays(1), QTime(0, 0));
    }
    if (mayorQueCero(f.clave)) p[2] = f.clave.trimmed();
    p[3] = textoONuloReporte(f.inventario);
    // The department is looked at inside this test because its number means something only within
    // a directorate; typed alone, it is left as NULL.
    if (mayorQueCero(f.direccionOrigen)) {
        p[4] = f.direccionOrigen.trimmed();
        if (mayorQueCero(f.departamentoOrigen)) p[5] = GLOBALES::RellenaCeros(f.departamentoOrigen.trimmed(), 6);
    }
    if (mayorQueCero(f.direccionDestino)) {
        p[6] = f.direccionDestino.trimmed();
        if (mayorQueCero(f.departamentoDestino)) p[7] = f.departamentoDestino.trimmed();
    }
    return p;
}

QList<QStringList> ListaMovimientos(const FiltroMovimientos& f)
{
    QList<QStringList> renglones;
    try {
        for (db::Recordset rs = gCnn.execute(QStringLiteral("{CALL ACT_ListaMovimientos(?, ?, ?, ?, ?, ?, ?, ?)}"),
                                             ParametrosMovimientos(f));
             !rs.eof(); rs.moveNext())
            renglones << QStringList{MenuModulo::NzTexto(rs.value(0)),
                                     MenuModulo::NzTexto(rs.value(1)),
                                     MenuModulo::NzTexto(rs.value(2)),
                                     MenuModulo::NzTexto(rs.value(3)),
                                     MenuModulo::NzFecha(rs.value(4)).toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                     MenuModulo::NzTexto(rs.value(5))};
    } catch (const std::exception& e) {
        // The rows read before the failure are dropped. Returning here also keeps the "no records"
        // box from following the error message.
        MuestraError(e);
        return {};
    }
    if (renglones.isEmpty()) MsgBox(kSinRegistros, vbInformation, kVerificarSeleccion);
    return renglones;
}

int ImprimeMovimientos(const QList<QStringList>& renglones, const QString& desde, const QString& hasta,
                       PrinterControl& impresora)
{
    Listado l;
    l.pagina = {1, 2, -1, -1};
    l.titulo = QStringLiteral("REPORTE DE MOVIMIENTOS DE ACTIVOS DEL ") + desde + QStringLiteral(" AL ") + hasta;
    // Equal to the default of margenTotal, so the total starts at the same column as the rows.
    l.margen = 13;
    l.encabezados = EncabezadosConsulta(
        QStringLiteral("Movimientos de Activos"),
        QStringLiteral(
            "No. Inventario  Descripción                                     Ubicación Anterior                      "
            "Ubicación Actual                        Fecha               Motivo"),
        236);
    // The fields start at columns 0, 16, 64, 104, 144 and 164 after the margin. Changing a width
    // moves the fields after it, and their captions in the literal above must move with them.
    l.mascara = campoTexto(15) + u' ' + campoTexto(47) + u' ' + campoTexto(37) + QStringLiteral("   ") +
                campoTexto(39) + u' ' + campoTexto(18) + QStringLiteral("  ") + campoTexto(28);
    for (const QStringList& r : renglones) {
        PrintValues v;
        // value(i) gives an empty text past the end of a short row, so the six fields of the mask
        // are filled whatever the grid hands over.
        for (int i = 0; i < 6; ++i)
            v << PrintValue(r.value(i));
        l.renglones << v;
    }
    return ImprimeListado(l, impresora);
}

// ---- Situation report -------------------------------------------------------------------------

QList<QStringList> ConsultaSituacion(const FiltroSituacion& f)
{
    // The unit of an asset: its own directorate and department when it has them, else those
    // of its holder's link; an asset without either is listed with empty names.
    QString sql = QStringLiteral(
        "SELECT X.ACT_Clave, X.ACT_Inventario, X.ACT_Descripcion, X.ACT_Marca, X.ACT_Modelo, X.ACT_Serie, X.INV_Usuario, "
        "X.CAT_Nombre, DI.DYD_NombreDD, DE.DYD_NombreDD, X.ACT_NResguardo, X.UBI_Descripcion FROM ("
        "SELECT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.ACT_Marca, A.ACT_Modelo, A.ACT_Serie, S.INV_Usuario, "
        "P.CAT_Nombre, A.ACT_NResguardo, A.ACT_Ubicacion, U.UBI_Descripcion, "
        "CASE WHEN A.DYD_ClaveD <> 0 THEN A.DYD_ClaveD ELSE COALESCE(PD.DYD_ClaveDire, 0) END AS Dire, "
        "CASE WHEN A.DYD_ClaveD <> 0 THEN A.CAT_Departamento ELSE COALESCE(CAST(PD.DYD_ClaveDepa AS BIGINT), 0) END AS Depa "
        "FROM INV_Activo A LEFT JOIN INV_Asigna S ON S.INV_Clave = A.ACT_Clave "
        "LEFT JOIN GEN_Personal P ON P.CAT_Clave = S.INV_Usuario "
        "LEFT JOIN GEN_PersonalDpto PD ON PD.CAT_Clave = S.INV_Usuario "
        "LEFT JOIN INV_Ubicaciones U ON U.UBI_Clave = A.ACT_Ubicacion) X "
        "LEFT JOIN GEN_DirecDepa DI ON DI.DYD_ClaveDire = X.Dire AND DI.DYD_ClaveDepa = 0 "
        "LEFT JOIN GEN_DirecDepa DE ON DE.DYD_ClaveDire = X.Dire AND DE.DYD_ClaveDepa = X.Depa AND X.Depa <> 0 WHERE 1 = 1");
    // Values are appended in the same order as their conditions, one for each mark. The base text
    // ends in "WHERE 1 = 1" so that any condition can start with AND, whichever are present. Dire
    // and Depa are worked out in the inner query X, which lets the conditions use them by name.
    QVariantList valores;
    if (f.direccion != 0) {
        sql += QStringLiteral(" AND X.Dire = ?");
        valores << f.direccion;
    }
    if (f.departamento != 0) {
        // Depa is a number in the inner query, the linked department being cast to BIGINT, hence
        // the wide integer. Without a directorate this matches the department number in all of
        // them.
        sql += QStringLiteral(" AND X.Depa = ?");
        valores << qlonglong(f.departamento);
    }
    // Filtering by holder also leaves out the assets without one, as their INV_Usuario is null in
    // the left join.
    if (f.usuario != 0) {
        sql += QStringLiteral(" AND X.INV_Usuario = ?");
        valores << f.usuario;
    }
    if (f.activo != 0) {
        sql += QStringLiteral(" AND X.ACT_Clave = ?");
        valores << f.activo;
    }
    if (f.conUbicacion) sql += QStringLiteral(" AND X.ACT_Ubicacion IS NOT NULL AND X.ACT_Ubicacion <> 0");
    sql += QStringLiteral(" ORDER BY X.ACT_Clave, X.INV_Usuario");
    QList<QStringList> renglones;
    try {
        for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
            QStringList r;
            for (int i = 0; i < 12; ++i) {
                const QVariant v = rs.value(i);
                // Keys print as whole numbers; a custody number 0 is none.
                if (i == 0 || i == 6 || i == 10) {
                    // An asset without a holder therefore shows a blank employee number, not a 0.
                    const qint32 n = MenuModulo::NzLargo(v);
                    r << (n == 0 ? QString() : QString::number(n));
                } else {
                    r << MenuModulo::NzTexto(v);
                }
            }
            renglones << r;
        }
    } catch (const std::exception& e) {
        // As in ListaMovimientos, an error gives an empty list without the "no records" box.
        MuestraError(e);
        return {};
    }
    if (renglones.isEmpty()) MsgBox(kSinRegistros, vbInformation, kVerificarSeleccion);
    return renglones;
}

QString NombrePersonal(const QString& clave)
{
    return textoDeClave(QStringLiteral("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = ?"), clave);
}

QString DescripcionActivo(const QString& clave)
{
    return textoDeClave(QStringLiteral("SELECT ACT_Descripcion FROM INV_Activo WHERE ACT_Clave = ?"), clave);
}

int ImprimeSituacion(const QList<QStringList>& renglones, const QString& consulta, PrinterControl& impresora,
                     const QDate& hoy)
{
    Listado l;
    l.pagina = {-1, -1, 2, 1};
    l.titulo = QStringLiteral("REPORTE  DE  ACTIVOS al ") + FechaReporte(hoy);
    l.margen = 13;
    l.encabezados = EncabezadosConsulta(
        consulta,
        QStringLiteral(
            "Clave       No. Invt.      Descripción                        Marca             Modelo       Serie  "
            "          No. Emp     Nombre                       Dirección                       Departamento    "
            "          No. Resg.     Ubicación Actual"),
        254);
    l.mascara = mascaraSituacion();
    for (const QStringList& r : renglones) {
        // The key goes back to a number because the mask's first field is numeric; the other
        // eleven are text fields and take the row's texts as they are.
        PrintValues v{PrintValue(MenuModulo::ValLargo(r.value(0)))};
        for (int i = 1; i < 12; ++i)
            v << PrintValue(r.value(i));
        l.renglones << v;
    }
    return ImprimeListado(l, impresora);
}

} // namespace talvero::ReportesActivos
