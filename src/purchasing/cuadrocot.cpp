/*
 * Builds the comparison table of a quotation group: it loads the group, gathers one column per
 * flagged quotation, picks the cheapest price for each row and records the printing. CargaGrupo
 * fills the Grupo that the rest works on, so it comes first. Imprime then runs the chain:
 * RecolectaColumnas reads the suppliers' answers, Adjudica chooses, ImprimeCuadro prints and
 * GuardaMarcas stores the marks. Row index i means the same request line in Grupo, in each column
 * and in the award. Grupo::yaHecho separates a first print from a reprint. The last functions look
 * up and store purchasing staff.
 */
#include "purchasing/cuadrocot.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::CuadroCotizaciones {

using namespace Cotizaciones;

namespace {

const QString kNoExisteGrupo =
    QStringLiteral("No existe ese número de GRUPO para el CONSECUTIVO de COMPRAS, Verifique...");
const QString kTituloMensaje = QStringLiteral("MENSAJE");

// The lines of one quotation with its header (and a second table joined by the caller).
db::Recordset lineas(const LlaveCotizacion& llave, const QString& columnasExtra, const QString& union_)
{
    // Header columns repeat on every line. The inner join returns nothing for a header without
    // lines, which the callers take as a missing quotation. The extra columns must begin with a
    // comma, and the extra join goes before the WHERE.
    return gCnn.execute(
        QStringLiteral("SELECT C.SCOC_SenCuadro, C.SCOC_ElabCuadro, C.SCOC_ObseCuadro, C.SCOC_HoraCuadro, "
                       "C.SCOC_Cotizo, C.SCOC_Observaciones, C.PRO_Clave, C.SMSC_Consecutivo, D.SCOC_Renglon, "
                       "D.PRD_Codigo, D.SMSD_Descripcion, D.SCOC_Cantidad, D.SCOC_Marca, D.SCOC_TiempoENT, "
                       "D.SCOC_PrecioUNITARIO, D.SCOC_Importe, D.SCOC_Impuesto, D.SCOC_Total, D.SMSD_Cuenta") +
            columnasExtra +
            QStringLiteral(" FROM COM_SolicCOTC C INNER JOIN COM_SolicCOTD D ON C.SMSC_ConsecCOM = D.SMSC_ConsecCOM "
                           "AND C.SCOC_Grupo = D.SCOC_Grupo AND C.SCOC_Numero = D.SCOC_Numero ") +
            union_ + QStringLiteral(" WHERE ") + CondicionLlave(QStringLiteral("D.")) +
            QStringLiteral(" ORDER BY D.SCOC_Renglon"),
        ValoresLlave(llave));
}

// Department 0 is the entry of the directorate itself, which is how cargaSolicitud asks for its
// name. An unknown pair gives an empty name.
QString nombreDireccion(qint32 direccion, qint64 departamento)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}

// Needs g.solicitud already set. If the request is not found the fields keep their defaults and
// the load of the group goes on.
void cargaSolicitud(Grupo& g)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SMSC_Tipo1SolMA, "
                       "SMSC_ParaUsoEn, SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_CuentaMayor, SMSC_CentroCosto "
                       "FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {g.solicitud});
    if (rs.eof()) return;
    const auto texto = [&rs](const char* c) { return MenuModulo::NzTexto(rs.value(QLatin1String(c))); };
    g.fechaSolicitud = MenuModulo::NzFecha(rs.value(QStringLiteral("SMSC_FechaSolMA")));
    g.textoCuenta = texto("SMSC_CuentaMayor") + QStringLiteral(" - ") + texto("SMSC_CentroCosto");
    g.urgente = MenuModulo::NzEntero(rs.value(QStringLiteral("SMSC_Tipo1SolMA"))) != 1;
    g.paraUsoEn = texto("SMSC_ParaUsoEn");
    const qint32 direccion = MenuModulo::NzLargo(rs.value(QStringLiteral("DYD_ClaveDire")));
    const qint64 departamento = rs.value(QStringLiteral("DYD_ClaveDepa")).toLongLong();
    // The names come from the current catalogue, the holders from the request itself. A missing
    // name still leaves the separator, as in " / " followed by the holder.
    g.direccion = nombreDireccion(direccion, 0) + QStringLiteral(" / ") + texto("SMSC_TitularDire");
    g.departamento = nombreDireccion(direccion, departamento) + QStringLiteral(" / ") + texto("SMSC_TitularDepa");
}

QString textoImpresion(const QString& codigo, const QString& descripcion)
{
    // A copy goes to ValidaCodigoNiveles, which takes it by reference, so the row keeps its code
    // as stored and just the print text uses the formatted one.
    QString formateado = codigo;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(formateado, modo);
    return formateado + u' ' + descripcion;
}

// With a first level of 4 digits, 11510203 becomes 0203. With no levels defined the cut is 0 and
// the whole account remains; without the accounting link the result is empty.
QString cuentaSinPrimerNivel(const QString& cuenta)
{
    if (!Parametros.EMP_EnlaceContable) return {};
    const int primerNivel = gNivelesCuenta.isEmpty() ? 0 : gNivelesCuenta.first();
    return Medio(cuenta, primerNivel + 1).trimmed();
}

// Takes one column of the first row the procedure returns. `segundo` is written just when there is
// a row, so the caller must start it empty.
QString valorDeProcedimiento(const QString& procedimiento, const QVariantList& argumentos, const char* columna,
                             QString* segundo = nullptr)
{
    const db::Recordset rs = gCnn.callProcedure(procedimiento, argumentos);
    if (rs.eof()) return {};
    if (segundo) *segundo = MenuModulo::NzTexto(rs.value(QStringLiteral("R2")));
    return MenuModulo::NzTexto(rs.value(QLatin1String(columna)));
}

} // namespace

// One quotation in any group is enough. The refusal shows its own message, so a caller needs no
// other.
bool ConsecutivoExiste(qint32 consecutivo)
{
    if (!gCnn.execute(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ?"),
                      {consecutivo})
             .eof())
        return true;
    MsgBox(QStringLiteral("No existe ese número CONSECUTIVO asignado por COMPRAS, Verifique..."), vbCritical,
           QStringLiteral("ERROR"));
    return false;
}

// Goes from the group to its details: the numbers in sequence, the flag, the lines, the request,
// and last the notices of earlier work. A refusal leaves `g` partly filled; an earlier order or
// print is just a notice, and the result is still Cargado.
Carga CargaGrupo(qint32 consecutivo, qint32 grupo, const QDate& hoy, Grupo& g)
{
    g = Grupo();
    g.consecutivo = consecutivo;
    g.grupo = grupo;
    g.fecha = hoy;
    // Quotations 1, 2, 3 ... as long as the numbers follow one another.
    const db::Recordset cot =
        gCnn.execute(QStringLiteral("SELECT SCOC_Numero, SCOC_SenCuadro, SMSC_FolioORC FROM COM_SolicCOTC WHERE "
                                    "SMSC_ConsecCOM = ? AND SCOC_Grupo = ? ORDER BY SCOC_Numero"),
                     {consecutivo, grupo});
    qint32 esperado = 1;
    bool senalada = false;
    qint32 folioOrden = 0, numeroOrden = 0;
    // With numbers 1, 2 and 4 the loop ends at 4 with `esperado` at 3, so quotation 4 is ignored.
    // RecolectaColumnas walks the same way.
    for (db::Recordset rs = cot; !rs.eof() && MenuModulo::NzLargo(rs.value(0)) == esperado; rs.moveNext(), ++esperado) {
        senalada = senalada || MenuModulo::NzBooleano(rs.value(1));
        // If several quotations carry an order folio, the last one is the one named in the notice.
        if (MenuModulo::NzLargo(rs.value(2)) > 0) {
            folioOrden = MenuModulo::NzLargo(rs.value(2));
            numeroOrden = esperado;
        }
    }
    // Still 1 means that not even the first quotation was found.
    if (esperado == 1) {
        MsgBox(kNoExisteGrupo, vbCritical, QStringLiteral("ERROR"));
        return Carga::NoExiste;
    }
    // One flagged quotation is enough to go on; those without the flag get no column later.
    if (!senalada) {
        MsgBox(QStringLiteral("No hay Solicitudes de Cotización señaladas para generar cuadro de cotizaciones para ese "
                              "GRUPO..."),
               vbInformation, QStringLiteral("SEÑALAR COTIZACIONES"));
        return Carga::SinSenalar;
    }
    // Quotation 1 supplies the rows of the table even when it is not flagged, because the
    // quotations of a group are created with the same lines and line numbers. Prices are not taken
    // here.
    db::Recordset rs = lineas({consecutivo, grupo, 1}, QStringLiteral(", P.PRD_UnidadCompra, U.UNI_Descripcion"),
                              QStringLiteral("INNER JOIN GEN_Producto P ON D.PRD_Codigo = P.PRD_Codigo "
                                             "LEFT JOIN GEN_Unidad U ON U.UNI_Clave = P.PRD_UnidadCompra"));
    if (rs.eof()) {
        MsgBox(kNoExisteGrupo, vbCritical, QStringLiteral("ERROR"));
        return Carga::NoExiste;
    }
    // Captures the recordset by reference, so it reads whichever row is current. The header values
    // below must be read before the loop moves to the end.
    const auto texto = [&rs](const char* c) { return MenuModulo::NzTexto(rs.value(QLatin1String(c))); };
    g.elaboro = texto("SCOC_ElabCuadro");
    g.observaciones = texto("SCOC_ObseCuadro");
    g.horaCuadro = MenuModulo::NzFecha(rs.value(QStringLiteral("SCOC_HoraCuadro")));
    g.solicitud = MenuModulo::NzLargo(rs.value(QStringLiteral("SMSC_Consecutivo")));
    // Must follow the assignment of g.solicitud, which is the key it searches by.
    cargaSolicitud(g);
    for (; !rs.eof(); rs.moveNext()) {
        Renglon r;
        r.renglon = MenuModulo::NzLargo(rs.value(QStringLiteral("SCOC_Renglon")));
        r.codigo = texto("PRD_Codigo");
        r.descripcion = texto("SMSD_Descripcion");
        r.cantidad = MenuModulo::NzDecimal(rs.value(QStringLiteral("SCOC_Cantidad")));
        r.unidad = texto("UNI_Descripcion");
        r.textoImpresion = textoImpresion(r.codigo, r.descripcion);
        r.cuenta = cuentaSinPrimerNivel(texto("SMSD_Cuenta"));
        g.renglones << r;
    }
    if (folioOrden > 0) {
        MsgBox(QStringLiteral("Ya se generó LA ORDEN DE COMPRA %1 para la cotización %2-%3-%4  de este grupo de "
                              "cotizaciones....")
                   .arg(folioOrden)
                   .arg(consecutivo)
                   .arg(grupo)
                   .arg(numeroOrden),
               vbInformation, kTituloMensaje);
        // From here on the group counts as done: GuardaMarcas will still store names and remarks
        // but will not write a table date.
        g.yaHecho = true;
    }
    // A stored print time means a reprint. The seconds are shown as a fixed :00, though
    // GuardaMarcas stores the real ones.
    if (HayFecha(g.horaCuadro)) {
        MsgBox(QStringLiteral("Ya se imprimió el CUADRO DE COTIZACIONES con fecha ") +
                   FechaReporte(g.horaCuadro.date()) + u' ' + g.horaCuadro.time().toString(QStringLiteral("HH:mm")) +
                   QStringLiteral(":00"),
               vbOKOnly, kTituloMensaje);
        g.yaHecho = true;
    }
    return Carga::Cargado;
}

// Reads the answers again at each call, so a table printed after new prices were entered shows
// them. The loop has no upper limit; it ends at the first number without lines.
QList<Columna> RecolectaColumnas(const Grupo& g)
{
    QList<Columna> columnas;
    for (qint32 numero = 1;; ++numero) {
        const LlaveCotizacion llave{g.consecutivo, g.grupo, numero};
        db::Recordset rs = lineas(llave, QStringLiteral(", PR.PRO_Nombre, PR.PRO_Telefono"),
                                  QStringLiteral("LEFT JOIN GEN_Proveedor PR ON C.PRO_Clave = PR.PRO_Clave"));
        if (rs.eof()) break;
        // Skips the column but not the number: with 1 and 3 flagged, the walk passes over 2 and
        // still reaches 3.
        if (!MenuModulo::NzBooleano(rs.value(QStringLiteral("SCOC_SenCuadro")))) continue;
        Columna c;
        c.numero = numero;
        c.proveedor =
            MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre"))) + QString(35, u' ') + QStringLiteral("  -  ");
        c.textoCotizacion = QStringLiteral("Cotización No.: ") + llave.texto();
        c.cotizo = MenuModulo::NzTexto(rs.value(QStringLiteral("SCOC_Cotizo")));
        c.telefono = MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Telefono")));
        // Cut to 42 characters, so the column holds less than the stored text.
        c.observaciones = MenuModulo::NzTexto(rs.value(QStringLiteral("SCOC_Observaciones"))).left(42);
        c.moneda = valorDeProcedimiento(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"),
                                        {g.consecutivo, g.grupo, numero, 0}, "TIM_Descripcion");
        QString segundo;
        c.pago1 = valorDeProcedimiento(QStringLiteral("COM_ObtenerTextoFormaPago"), {g.consecutivo, g.grupo, numero},
                                       "R1", &segundo);
        // A blank second part leaves pago2 at its default instead of storing spaces.
        if (!segundo.trimmed().isEmpty()) c.pago2 = segundo;
        // One entry per row of the group, filled or not. Adjudica reads every column at the same
        // index, so a shorter list would be read out of range.
        c.valores.resize(g.renglones.size());
        for (; !rs.eof(); rs.moveNext()) {
            const qint32 renglon = MenuModulo::NzLargo(rs.value(QStringLiteral("SCOC_Renglon")));
            for (int i = 0; i < g.renglones.size(); ++i) {
                // Lines are paired by their stored number, not by their position. A line that
                // matches no row of the group is left out of the cells and of the three sums.
                if (g.renglones.at(i).renglon != renglon) continue;
                Valores& v = c.valores[i];
                v.hay = true;
                v.marca = MenuModulo::NzTexto(rs.value(QStringLiteral("SCOC_Marca")));
                v.dias = MenuModulo::NzLargo(rs.value(QStringLiteral("SCOC_TiempoENT")));
                v.precio = MenuModulo::NzDecimal(rs.value(QStringLiteral("SCOC_PrecioUNITARIO")));
                v.importe = MenuModulo::NzDecimal(rs.value(QStringLiteral("SCOC_Importe")));
                v.impuesto = MenuModulo::NzDecimal(rs.value(QStringLiteral("SCOC_Impuesto")));
                c.sumaImporte += v.importe;
                c.sumaImpuesto += v.impuesto;
                c.sumaTotal += MenuModulo::NzDecimal(rs.value(QStringLiteral("SCOC_Total")));
                break;
            }
        }
        columnas << c;
    }
    return columnas;
}

// Chooses for each row the column with the lowest price above 0. Prices 12, 0, 10 and 10 give
// index 2: the 0 counts as not quoted, and the strict comparison keeps the first of two equal
// prices.
Adjudicacion Adjudica(const Grupo& g, const QList<Columna>& columnas)
{
    Adjudicacion a;
    for (int i = 0; i < g.renglones.size(); ++i) {
        int elegida = -1;
        for (int c = 0; c < columnas.size(); ++c) {
            const Valores& v = columnas.at(c).valores.at(i);
            if (!v.hay || v.precio <= Decimal()) continue;
            if (elegida < 0 || v.precio < columnas.at(elegida).valores.at(i).precio) elegida = c;
        }
        // Added for every row, with -1 when nobody priced it, so the list stays aligned with
        // g.renglones. The value is an index into `columnas`, not a quotation number.
        a.elegida << elegida;
        // The totals add the amounts of the winning cells, so they can mix suppliers and need not
        // equal the sum of any single column.
        if (elegida >= 0 && columnas.at(elegida).valores.at(i).importe > Decimal()) {
            a.subtotal += columnas.at(elegida).valores.at(i).importe;
            a.impuesto += columnas.at(elegida).valores.at(i).impuesto;
        }
    }
    return a;
}

// All quotations of the table are marked in one transaction. The Grupo in memory changes just
// after the commit, so a failed save leaves it as it was and the next attempt still counts as a
// first print.
bool GuardaMarcas(Grupo& g, const QList<Columna>& columnas, const Firmas& f, const QDateTime& ahora)
{
    try {
        db::Transaccion transaccion(gCnn);
        for (const Columna& c : columnas) {
            const QVariantList llave = ValoresLlave({g.consecutivo, g.grupo, c.numero});
            gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_ElabCuadro = ?, SCOC_ObseCuadro = ? WHERE ") +
                             CondicionLlave(),
                         QVariantList{NoNulo(f.elaboro.trimmed()), NoNulo(f.observaciones.trimmed())} + llave);
            // A reprint updates the names and remarks above but keeps the stored date and time.
            // The day goes in one column at midnight, the moment to the second in the other.
            if (!g.yaHecho)
                gCnn.execute(
                    QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_FechaCuadro = ?, SCOC_HoraCuadro = ? WHERE ") +
                        CondicionLlave(),
                    QVariantList{QDateTime(ahora.date(), QTime(0, 0)),
                                 QDateTime(ahora.date(),
                                           QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()))} +
                        llave);
        }
        transaccion.commit();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\nNo se llevó a cabo la "
                              "inserción, favor de verificar"),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // The first print is the table's date from now on: a reprint keeps it.
    if (!g.yaHecho) g.horaCuadro = ahora;
    // Must come after the test above, which needs the old value to tell a first print from a
    // reprint.
    g.yaHecho = true;
    g.elaboro = f.elaboro.trimmed();
    g.observaciones = f.observaciones.trimmed();
    return true;
}

// Prints before it saves, so a print that does not go through leaves no mark in the database.
// False can also mean that the page was printed but its marks were not stored. The same columns
// serve the award, the page and the marks, so all three cover the same quotations.
bool Imprime(Grupo& g, const Firmas& f, const QDateTime& ahora)
{
    const QList<Columna> columnas = RecolectaColumnas(g);
    if (!ImprimeCuadro(g, columnas, Adjudica(g, columnas), f)) return false;
    return GuardaMarcas(g, columnas, f, ahora);
}

// ---- Purchasing staff -----------------------------------------------------------------------------

std::optional<std::pair<qint32, QString>> PreparadorPorNombre(const QString& nombre)
{
    // Matches the whole name regardless of case among staff of type 1 and returns the name as
    // stored, not as typed. If two share a name, the lower key wins. A blank name finds nobody and
    // runs no query.
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty()) return std::nullopt;
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT PCO_Clave, PCO_Nombre FROM COM_PersonalCOMPRAS WHERE PCO_Tipo = 1 ORDER BY PCO_Clave"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString guardado = MenuModulo::NzTexto(rs.value(1));
        if (guardado.compare(buscado, Qt::CaseInsensitive) == 0)
            return std::make_pair(qint32(MenuModulo::NzLargo(rs.value(0))), guardado);
    }
    return std::nullopt;
}

// The type is part of the search, so a key registered under another type is not found here.
std::optional<QString> NombrePersona(qint32 clave, int tipo)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PCO_Nombre FROM COM_PersonalCOMPRAS WHERE PCO_Clave = ? AND PCO_Tipo = ?"),
                     {clave, tipo});
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(0));
}

bool GuardaAutorizador(qint32 clave, const QString& nombre)
{
    try {
        // Tests whether the person exists, not whether the name has text: a type 2 entry with a
        // blank name is updated, not inserted again.
        if (NombrePersona(clave, 2))
            gCnn.execute(QStringLiteral("UPDATE COM_PersonalCOMPRAS SET PCO_Nombre = ? WHERE PCO_Clave = ? AND "
                                        "PCO_Tipo = 2"),
                         {NoNulo(nombre.trimmed().toUpper()), clave});
        else
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_PersonalCOMPRAS (PCO_Clave, PCO_Nombre, PCO_Tipo) VALUES (?, ?, 2)"),
                {clave, NoNulo(nombre.trimmed())});
        return true;
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
}

} // namespace talvero::CuadroCotizaciones
