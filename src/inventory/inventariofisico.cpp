// The physical-inventory cycle: count lines, differences and the adjustment.
#include "inventory/inventariofisico.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/existenciafecha.h"
#include "inventory/existencias.h"
#include "inventory/filtrosinventario.h"
#include "inventory/impresion.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace talvero::Inventario {

namespace {

QString texto(const char* t)
{
    return QString::fromUtf8(t);
}

// The text field is 66 characters with its two backslashes, and the five amounts with their blanks
// take 69: 135 in all, the width of the ruler of 134 dashes and a blank. Changing a field means
// changing the headings and the ruler in both printouts.
const QString kMascaraRenglon =
    QStringLiteral("\\") + QString(64, u' ') +
    QStringLiteral("\\ ###,###.##0   ###,###.##0   ###,###.##0   ###,###.##0   ###,###.##0 ");

// Prefers the database layer's own description, and falls back to what() for exceptions of other
// types.
QString mensajeDeFallo(const std::exception& e)
{
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    return dbe ? dbe->description() : QString::fromUtf8(e.what());
}

// ---- Procedures ----------------------------------------------------------------------------------

// INV_ActualizaExiTeorica [empresa]: every line of a captured count takes as theoretical stock
// the stock of its product in the count's warehouse at the count date.
db::Recordset actualizaExiTeorica(db::Connection& cnn, const QVariantList& args)
{
    const int empresa = args.isEmpty() ? gEmpClave : int(args.at(0).toLongLong());
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT D.CIF_ForClave, D.CIF_Folio, D.DIF_Consecutivo, D.PRD_Codigo, C.CIF_Fecha, C.ALM_Clave, "
                       "D.DIF_ExiTeorica FROM INV_DetalleInventarioFisico D INNER JOIN INV_CuerpoInventarioFisico C ON "
                       "C.EMP_Clave = D.EMP_Clave AND C.CIF_ForClave = D.CIF_ForClave AND C.CIF_Folio = D.CIF_Folio "
                       "WHERE C.EMP_Clave = ? AND C.CIF_Estatus = ''"),
        {empresa});
    // Every line's stock read at once, and the lines that change written together: a few round
    // trips on a server whatever the number of lines.
    QList<ConsultaExistencia> consultas;
    QList<QVariantList> lineas; // folio's format, folio, consecutive, stored theoretical stock
    for (; !rs.eof(); rs.moveNext()) {
        // consultas and lineas grow together, one entry each per row, because the answers are
        // matched to their lines by position further down.
        consultas.append(
            {rs.value(3).toString(), int(rs.value(5).toLongLong()), MenuModulo::NzFecha(rs.value(4)).date()});
        lineas.append({rs.value(0), rs.value(1), rs.value(2), rs.value(6)});
    }
    const QList<ExistenciaFecha> existencias = ExistenciasAFecha(cnn, empresa, consultas);
    QList<QVariantList> cambios; // each line's key, then its theoretical stock
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QVariantList& l = lineas.at(i);
        const Decimal existencia = existencias.at(i).existencia;
        // Lines whose stored figure is already right are not written, so a second run with no
        // stock movement in between sends no changes.
        if (existencia == MenuModulo::NzDecimal(l.at(3))) continue;
        // The order of these values must follow the column lists given to ActualizaFilas: the four
        // key columns first, then the new theoretical stock.
        cambios.append({empresa, l.at(0), l.at(1), l.at(2), QVariant::fromValue(existencia)});
    }
    db::ActualizaFilas(cnn, QStringLiteral("INV_DetalleInventarioFisico"),
                       {QStringLiteral("EMP_Clave"), QStringLiteral("CIF_ForClave"), QStringLiteral("CIF_Folio"),
                        QStringLiteral("DIF_Consecutivo")},
                       {QStringLiteral("DIF_ExiTeorica")}, cambios);
    return db::Recordset::affected(0);
}

// The products of a warehouse (every warehouse for 0) with stock other than 0 at a date, and that
// stock: PRD_Codigo, ALM_Clave, EXI_ExistenciaActual.
db::Recordset existenciasAFecha(db::Connection& cnn, int empresa, int almacen, const QDate& fecha)
{
    // The warehouse is an integer put straight into the filter text; 0 or less gives an empty
    // filter, which means every warehouse. The outer query qualifies its columns with INV_Kardex,
    // so the subquery has to come back under that name.
    const Subconsulta sub = ExistenciaAFechaSubconsulta(
        cnn.dialect(), empresa, fecha,
        almacen > 0 ? QStringLiteral("%1 = %2").arg(QLatin1String(kColumnaAlmacen)).arg(almacen) : QString());
    // The test is for other than 0, so products with negative stock are returned too. The numbers
    // in ORDER BY are column positions: product, then warehouse.
    return cnn.execute(
        QStringLiteral("SELECT INV_Kardex.PRD_Codigo, INV_Kardex.ALM_Clave, INV_Kardex.EXI_ExistenciaActual "
                       "FROM ") +
            sub.sql + QStringLiteral(" WHERE INV_Kardex.EXI_ExistenciaActual <> 0 ORDER BY 1, 2"),
        sub.valores);
}

// INV_ObtenerExistenciaFechaCapturaDeInventario almacen [, fecha]: the products nobody counted
// come from here, with their theoretical stock (at the date given, today without one).
db::Recordset obtenerExistenciaFechaCaptura(db::Connection& cnn, const QVariantList& args)
{
    const int almacen = args.isEmpty() ? 0 : int(args.at(0).toLongLong());
    const QDateTime f = args.size() > 1 ? MenuModulo::NzFecha(args.at(1)) : QDateTime();
    // A date argument that is missing or does not convert to a valid date falls back to today.
    return existenciasAFecha(cnn, gEmpClave, almacen, f.isValid() ? f.date() : QDate::currentDate());
}

// INV_ObtenerListadoInventarioFisico modo, orden, almacen: the differences to print, by line and
// sub-line, then code (orden 1) or description (0); modo 1 only the products nobody counted. The
// cost is the count line's, or the kardex cost at the date for a product nobody counted.
db::Recordset obtenerListado(db::Connection& cnn, const QVariantList& args)
{
    const int modo = args.value(0).toInt();
    const int orden = args.value(1).toInt();
    const int almacen = args.value(2).toInt();
    // The first seven columns are the ones handed back; the warehouse and the date at the end
    // serve only to sort and to look up missing costs. The sub-line's COALESCE turns null into 0,
    // which the listing prints as having no sub-line.
    QString sql = QStringLiteral(
        "SELECT P.LIN_Clave, COALESCE(P.SLI_Clave, 0) AS SLI_Clave, I.PRD_Codigo, P.PRD_Descripcion, I.INF_ExiTeorica, "
        "I.INF_ExiFisica, D.DIF_Costo, I.ALM_Clave, I.INF_Fecha FROM INV_InventarioFisico I "
        "INNER JOIN GEN_Producto P ON P.PRD_Codigo = I.PRD_Codigo "
        "LEFT JOIN INV_DetalleInventarioFisico D ON D.EMP_Clave = I.EMP_Clave AND D.CIF_ForClave = I.CIF_ForClave AND "
        "D.CIF_Folio = I.CIF_Folio AND D.PRD_Codigo = I.PRD_Codigo WHERE I.EMP_Clave = ?");
    QVariantList valores{gEmpClave};
    // A null folio is the mark of a product nobody counted: escribeDiferencias stores nulls for
    // the format and folio of those rows.
    if (modo == 1) sql += QStringLiteral(" AND I.CIF_Folio IS NULL");
    if (almacen > 0) {
        sql += QStringLiteral(" AND I.ALM_Clave = ?");
        valores << almacen;
    }
    sql += orden == 1 ? QStringLiteral(" ORDER BY 1, 2, 3, 8") : QStringLiteral(" ORDER BY 1, 2, 4, 3, 8");
    db::Recordset rs = cnn.execute(sql, valores);
    // A row no count names takes the cost of its product at its date, all of them read at once.
    QList<QVariantList> filas;
    QList<qsizetype> sinCosto;
    QList<ConsultaExistencia> consultas;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList f;
        for (int i = 0; i < 7; ++i)
            f << rs.value(i);
        // The LEFT JOIN leaves the cost null when the row has no count line; a count line stored
        // without a cost takes the same path.
        if (!f.at(6).isValid() || f.at(6).isNull()) {
            // The size before the append is the index this row is about to get, so the cost found
            // later goes back to the right row. If rows 0 and 3 lack a cost, sinCosto holds 0 and
            // 3, and costos 0 and 1 fill them.
            sinCosto << filas.size();
            consultas.append({f.at(2).toString(), rs.value(7).toInt(), MenuModulo::NzFecha(rs.value(8)).date()});
        }
        filas << f;
    }
    const QList<ExistenciaFecha> costos = ExistenciasAFecha(cnn, gEmpClave, consultas);
    for (qsizetype i = 0; i < sinCosto.size(); ++i)
        filas[sinCosto.at(i)][6] = QVariant::fromValue(costos.at(i).costo);
    return db::Recordset({QStringLiteral("LIN_Clave"), QStringLiteral("SLI_Clave"), QStringLiteral("PRD_Codigo"),
                          QStringLiteral("PRD_Descripcion"), QStringLiteral("INF_ExiTeorica"),
                          QStringLiteral("INF_ExiFisica"), QStringLiteral("DIF_Costo")},
                         filas);
}

// Whether the user may work with the warehouse. A user warehouse of 0 sets no limit, and the
// user's own one passes at once; for another, ValidaAlmacenUsuario decides, with -1 standing for
// every warehouse.
bool almacenDelUsuario(int almacen)
{
    if (gAlmacenUsuario == 0 || almacen == gAlmacenUsuario) return true;
    return MenuModulo::ValidaAlmacenUsuario(qint16(almacen > 0 ? almacen : -1));
}

} // namespace

// ---- The count -------------------------------------------------------------------------------------

ProductoConteo LeeProductoConteo(const QString& tecleado, int almacen, const QDate& fecha)
{
    ProductoConteo p;
    p.codigo = NormalizaCodigo(tecleado);
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"), {p.codigo});
    // For a code not in the catalogue the result carries just the normalised code; no stock is
    // read, and the caller tells the case by existe.
    if (rs.eof()) return p;
    p.existe = true;
    p.descripcion = rs.value(0).toString();
    // Stock and cost come from one reading at the count's date, not today's, so a count captured
    // late is still compared with the stock of its own day.
    const ExistenciaFecha e = ExistenciaAFecha(gCnn, gEmpClave, p.codigo, almacen, fecha);
    p.teorica = e.existencia;
    p.costo = e.costo;
    return p;
}

// Builds the log text of a count. An action other than Alta or Baja is worded as a change, and
// lines without a product are neither counted nor added.
QString TextoBitacoraConteo(int accion, const Conteo& conteo)
{
    const QString nombre = accion == GLOBALES::bitacora::Alta   ? QStringLiteral("Alta")
                           : accion == GLOBALES::bitacora::Baja ? QStringLiteral("Baja")
                                                                : QStringLiteral("Cambio");
    int renglones = 0;
    Decimal suma;
    for (const LineaConteo& l : conteo.lineas) {
        if (l.producto.trimmed().isEmpty()) continue;
        ++renglones;
        // The sum is rounded to a whole number after every line, not once at the end: quantities
        // 1.5 and 0.4 give 2, then 2.4, which becomes 2. The figure can therefore depend on the
        // order of the lines.
        suma = (suma + l.fisica).roundedHalfEven(0);
    }
    return QStringLiteral(
               "Inv. Físico - %1 - Folio: %2 Fecha: %3 Alm: %4 con Renglones = %5 Cantidad Existecia Física: %6")
        .arg(nombre)
        .arg(conteo.folio)
        .arg(FechaReporte(conteo.fecha).toLower())
        .arg(conteo.almacen)
        .arg(renglones)
        .arg(suma.toString(0));
}

// Prints one count from the data in memory, without reading the database, so what appears is the
// count as the caller holds it, saved or not.
void ImprimeConteo(const Conteo& c)
{
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(
        QStringLiteral("Captura de Inventario Físico.   FOLIO No.%1 - %2").arg(c.folio).arg(FechaReporte(c.fecha)));
    p.SaltaLineas(1);
    p.ImprimeLinea(QStringLiteral(" Almacén: ") + c.nombreAlmacen);
    const QString observaciones = QStringLiteral("Observaciones: ") + c.observaciones;
    p.ImprimeLinea2(u' ' + observaciones);
    if (c.estatus == u"A" || c.estatus == u"B") {
        p.Atributo(11);
        p.Atributo(1);
        // Blanks as long as the remarks, plus 70, push the status word to the right of that text.
        // With empty remarks the label alone is 15 characters, so the word follows 1 + 15 + 70 =
        // 86 blanks.
        p.ImprimeLinea2(u' ' + QString(observaciones.size(), u' ') + QString(70, u' ') +
                        (c.estatus == u"A" ? QStringLiteral("ACTUALIZADO") : QStringLiteral("DADO DE BAJA")));
        p.Atributo(12);
        p.Atributo(2);
    }
    p.SaltaLineas(2);
    p.ImprimeLinea(QString(67, u' ') + texto("------------------------ E X I S T E N C I A ---------------------- "));
    p.ImprimeLinea(texto(
        "Prod.     D e s c r i p c i ó n                                       Teórica        Física     Diferencia         Costo       Importe "));
    p.ImprimeLinea(QString(134, u'-') + u' ');
    Decimal total;
    int renglones = 0;
    for (const LineaConteo& l : c.lineas) {
        // The first line without a product ends the listing, and so does a cancellation; the blank
        // test comes first, so the cancellation check is not made on that last line. The job is
        // still closed below.
        if (l.producto.trimmed().isEmpty() || ImpresionCancelada()) break;
        const Decimal diferencia = l.fisica - l.teorica;
        // The sign is kept, so a shortage prints as negative: 10 in theory, 7 counted and a cost
        // of 2.5 give a difference of -3 and an amount of -7.50.
        const Decimal importe = diferencia * l.costo;
        // The code and description are cut to the 66 characters of the mask's text field.
        p.ImprimeUsing(kMascaraRenglon, (l.producto.trimmed() + u' ' + l.descripcion).left(66), l.teorica, l.fisica,
                       diferencia, l.costo, importe);
        total += importe;
        ++renglones;
    }
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeUsing(QStringLiteral("TOTAL IMPORTES      ###,###,###.##0") + QString(100, u' '), total);
    p.ImprimeLinea(QStringLiteral("   Renglones : ") + QString::number(renglones));
    p.SaltoPagina();
    p.FinReporte();
}

// ---- The differences --------------------------------------------------------------------------------

namespace {

// A product's counts of the warehouse: the theoretical stock, date and count of its first line,
// and its physical counts added up.
struct Contado {
    QDateTime fecha;
    int forClave = 0, folio = 0;
    Decimal teorica, fisica;
};

// What one reading of the captured counts yields: the totals per product, which become difference
// rows, and the keys of the counts themselves, which the adjustment later needs to mark them as
// applied. The second map works as a set; its bool is not read.
struct Conteos {
    QMap<QString, Contado> contados;
    QMap<QPair<int, int>, bool> conteos; // the counts read, by format and folio
};

// The captured counts of the warehouse, the earliest first; `fechaProceso` becomes the last one's
// date.
Conteos leeConteos(int almacen, QDate& fechaProceso)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT D.PRD_Codigo, D.DIF_ExiTeorica, D.DIF_ExiFisica, C.CIF_ForClave, C.CIF_Folio, "
                       "C.CIF_Fecha FROM INV_DetalleInventarioFisico D INNER JOIN INV_CuerpoInventarioFisico C "
                       "ON C.EMP_Clave = D.EMP_Clave AND C.CIF_ForClave = D.CIF_ForClave AND C.CIF_Folio = "
                       "D.CIF_Folio WHERE C.EMP_Clave = ? AND C.CIF_Estatus = '' AND C.ALM_Clave = ? "
                       "ORDER BY C.CIF_Fecha, C.CIF_Folio, D.DIF_Consecutivo"),
        {gEmpClave, almacen});
    Conteos c;
    for (; !rs.eof(); rs.moveNext()) {
        const QString producto = rs.value(0).toString();
        const QDateTime fecha = MenuModulo::NzFecha(rs.value(5));
        const int forClave = int(rs.value(3).toLongLong()), folio = int(rs.value(4).toLongLong());
        // Comes up once for every line of the count; repeating the key in the map leaves a single
        // entry.
        c.conteos.insert({forClave, folio}, true);
        auto it = c.contados.find(producto);
        // The first line fixes the theoretical stock, date and count; later ones add their
        // physical quantity alone. A first line with 10 in theory and 4 counted, then another with
        // 5 counted, give 10 against 9, not 20 against 9.
        if (it == c.contados.end())
            c.contados.insert(producto, {fecha, forClave, folio, MenuModulo::NzDecimal(rs.value(1)),
                                         MenuModulo::NzDecimal(rs.value(2))});
        else
            it->fisica += MenuModulo::NzDecimal(rs.value(2));
        // Overwritten on every row, so the date order of the query is what makes it end as the
        // latest one. With no captured counts it keeps the value the caller passed in.
        fechaProceso = fecha.date();
    }
    return c;
}

// The differences table of the warehouse written again: the counts read, each product counted,
// and (but for the captured ones alone) everything nobody counted at a physical stock of 0. The
// rows go in as multi-row writes (a round trip each, not one a product, on a server); `escritos`
// holds the warehouse and product of every row written, which the table, emptied first, holds
// and nothing else.
void escribeDiferencias(int almacen, int opcion, QDate& fechaProceso)
{
    // Both deletes cover the whole company, not just this warehouse: the tables hold the result of
    // one run at a time, and processing another warehouse replaces the differences still waiting
    // to be adjusted.
    gCnn.execute(QStringLiteral("DELETE FROM INV_InventarioFisicoConteo WHERE EMP_Clave = ?"), {gEmpClave});
    gCnn.execute(QStringLiteral("DELETE FROM INV_InventarioFisico WHERE EMP_Clave = ?"), {gEmpClave});
    // Refreshes the stored theoretical stock before leeConteos reads it. The other way round, the
    // differences would be worked out from figures that movements posted since the capture may
    // have changed.
    actualizaExiTeorica(gCnn, {gEmpClave});
    const Conteos c = leeConteos(almacen, fechaProceso);
    QList<QVariantList> filasConteo, filas;
    // Records which counts this run has read. The adjustment applies only these, so a count
    // captured afterwards remains open for the next run.
    for (auto it = c.conteos.cbegin(); it != c.conteos.cend(); ++it)
        filasConteo.append({gEmpClave, it.key().first, it.key().second});
    db::InsertaFilas(gCnn, QStringLiteral("INV_InventarioFisicoConteo"),
                     {QStringLiteral("EMP_Clave"), QStringLiteral("CIF_ForClave"), QStringLiteral("CIF_Folio")},
                     filasConteo);
    const QStringList columnas{QStringLiteral("EMP_Clave"),      QStringLiteral("INF_Fecha"),
                               QStringLiteral("ALM_Clave"),      QStringLiteral("PRD_Codigo"),
                               QStringLiteral("CIF_ForClave"),   QStringLiteral("CIF_Folio"),
                               QStringLiteral("INF_ExiTeorica"), QStringLiteral("INF_ExiFisica")};
    QSet<QPair<int, QString>> escritos;
    for (auto it = c.contados.cbegin(); it != c.contados.cend(); ++it) {
        // The values follow the order of columnas, and the rows added for uncounted products must
        // match it too.
        filas.append({gEmpClave, it->fecha, almacen, it.key(), it->forClave, it->folio,
                      QVariant::fromValue(it->teorica), QVariant::fromValue(it->fisica)});
        escritos.insert({almacen, it.key()});
    }
    // The counted rows are in the table even when only the uncounted products were asked for; the
    // listing filters them out by their folio. With SoloCapturados, stock nobody counted gets no
    // row and the adjustment leaves it alone.
    if (opcion != DiferenciasInventario::SoloCapturados) {
        // A null of type int, used for format and folio, which is how the listing recognises a
        // product without a count.
        const QVariant sinConteo(QMetaType::fromType<int>());
        const QDateTime alProceso(fechaProceso, QTime(0, 0));
        for (db::Recordset rs = existenciasAFecha(gCnn, gEmpClave, almacen, fechaProceso); !rs.eof(); rs.moveNext()) {
            const QString producto = rs.value(0).toString().trimmed();
            const int alm = int(rs.value(1).toLongLong());
            // A counted product already has its row; adding a second one at physical 0 would make
            // the adjustment take its theoretical stock off as well.
            if (escritos.contains({alm, producto})) continue;
            // Physical stock 0 against the stock found: an uncounted product with 5 in theory gets
            // a difference of -5, which the adjustment will post.
            filas.append({gEmpClave, alProceso, alm, producto, sinConteo, sinConteo,
                          QVariant::fromValue(MenuModulo::NzDecimal(rs.value(2))), QVariant::fromValue(Decimal())});
            escritos.insert({alm, producto});
        }
    }
    db::InsertaFilas(gCnn, QStringLiteral("INV_InventarioFisico"), columnas, filas);
}

// The listing of the differences, by line and sub-line with their totals and the grand total.
class ListadoDiferencias {
public:
    explicit ListadoDiferencias(PrinterControl& p) : p_(p) {}

    void Inicia(const QDate& fechaProceso, int opcion)
    {
        static const char* const opciones[3] = {" (TODOS los productos)", " (SOLO lo capturado)", " (NO capturados)"};
        p_.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
        p_.EncabezadoEstandar();
        p_.Titulo(QStringLiteral("Diferencias de Inventario Físico al ") +
                  fechaProceso.toString(QStringLiteral("dd/MM/yyyy")) +
                  QString::fromUtf8(opciones[std::clamp(opcion, 0, 2)]));
        p_.AgregaEncabezado(texto(
            "----------------------- P R O D U C T O ------------------------      --------------------- E X I S T E N C I A ---------------------- "));
        p_.AgregaEncabezado(texto(
            "Codigo   D e s c r i p c i ó n                                         Teórica        Física    Diferencia         Costo       Importe "));
        p_.AgregaEncabezado(QString(134, u'-') + u' ');
        p_.SaltaLineas(1);
    }
    // Prints one row of obtenerListado, whose column order it relies on: line, sub-line, code,
    // description, theoretical, physical and cost. The rows must arrive sorted by line and
    // sub-line.
    void Renglon(const db::Recordset& rs)
    {
        // Must run before this row is added to the totals, since it prints and clears those of the
        // group that has just ended.
        grupo(rs.value(0).toLongLong(), rs.value(1).toLongLong());
        const Decimal teorica = MenuModulo::NzDecimal(rs.value(4));
        const Decimal fisica = MenuModulo::NzDecimal(rs.value(5));
        const Decimal costo = MenuModulo::NzDecimal(rs.value(6));
        const Decimal diferencia = fisica - teorica;
        p_.ImprimeUsing(kMascaraRenglon, rs.value(2).toString().trimmed() + u' ' + rs.value(3).toString(), teorica,
                        fisica, diferencia, costo, diferencia * costo);
        // Each row is added to the three levels at once, so closing a sub-line does not have to
        // carry its total up to the line.
        for (Total* t : {&sublinea_, &linea_, &general_}) {
            ++t->registros;
            t->importe += diferencia * costo;
        }
    }
    // The last totals, unless the print was cancelled, and the job's end.
    void Termina()
    {
        // After a cancellation the totals would cover only the rows printed so far, so they are
        // left out, but the job is ended in either case.
        if (!p_.Cancelado()) {
            cierra(QStringLiteral("Total SubLINEA:"), sublinea_);
            cierra(QStringLiteral("Total LINEA:"), linea_);
            p_.SaltaLineas(1);
            cierra(QStringLiteral("Total General:"), general_);
        }
        p_.FinReporte();
    }

private:
    struct Total {
        int registros = 0;
        Decimal importe;
    };
    void cierra(const QString& etiqueta, Total& t)
    {
        // The label field takes 15 characters, the length of "Total SubLINEA:", and the whole mask
        // adds up to the same 135 columns as a detail row.
        static const QString mascaraTotal =
            QString(90, u' ') + QStringLiteral("\\             \\  Regs. ##,### ##,###,###.##0 ");
        // An empty total prints nothing, and the reset leaves it ready for the next group.
        if (t.registros > 0) p_.ImprimeUsing(mascaraTotal, etiqueta, t.registros, t.importe);
        t = Total();
    }
    // Where a line or sub-line starts: the totals of the ones before it and its heading.
    void grupo(qlonglong l, qlonglong s)
    {
        const bool cambiaLinea = primero_ || l != lin_;
        if (!cambiaLinea && s == sli_) return;
        // The sub-line closes before the line, the inner total first, as in Termina.
        if (!primero_) cierra(QStringLiteral("Total SubLINEA:"), sublinea_);
        if (!primero_ && cambiaLinea) cierra(QStringLiteral("Total LINEA:"), linea_);
        if (cambiaLinea) {
            p_.SaltaLineas(1);
            p_.ImprimeLinea(QStringLiteral("LINEA: %1 ").arg(l) +
                            (l <= 0 ? QStringLiteral("* SIN LINEA *")
                                    : cat_.Nivel(1, l, 0, 0, 0).value_or(QStringLiteral("* NO ESTA DADA DE ALTA *"))));
        }
        p_.ImprimeLinea(QStringLiteral("     SubLINEA: %1 ").arg(s) +
                        (l > 0 && s > 0 ? cat_.Nivel(2, l, s, 0, 0).value_or(QStringLiteral("* NO ESTA DADA DE ALTA *"))
                                        : QStringLiteral("* SIN SubLINEA *")));
        p_.SaltaLineas(1);
        lin_ = l;
        sli_ = s;
        primero_ = false;
    }

    PrinterControl& p_;
    Total sublinea_, linea_, general_;
    Catalogos cat_;
    bool primero_ = true;
    qlonglong lin_ = 0, sli_ = 0;
};

} // namespace

// Confirms, checks the warehouse, rewrites the differences in a transaction and then prints them
// from the table. Writing comes before printing, so a cancelled or empty listing still leaves the
// differences in place for AjusteInventario.
DiferenciasInventario::Resultado DiferenciasInventario::Procesar()
{
    if (MsgBox(QStringLiteral("¿Desea Realizar el Proceso de diferencias de INVENTARIO FÍSICO?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("PROCESO")) != vbYes)
        return Resultado::NoConfirmado;
    if (!almacenDelUsuario(almacen)) return Resultado::Rechazado;
    QDate fechaProceso = QDate::currentDate();
    try {
        TransaccionConReintento(gCnn, [&] {
            // Set again on every attempt, because an earlier one may have left the date of the
            // last count in it, and a retry that finds no counts must use today.
            fechaProceso = QDate::currentDate();
            escribeDiferencias(almacen, opcion, fechaProceso);
        });
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo obtener las diferencias, no se realizó ningún cambio.\n") + mensajeDeFallo(e),
               vbCritical, QStringLiteral("ERROR"));
        return Resultado::Fallo;
    }

    db::Recordset rs = obtenerListado(gCnn, {opcion == NoCapturados ? 1 : 0, numerico ? 1 : 0, almacen});
    // An empty listing does not mean an empty table: asking for uncounted products when everything
    // was counted ends here with the counted rows written.
    if (rs.eof()) {
        MsgBox(QStringLiteral("No se encontraron REGISTROS con los criterios seleccionados, verifique..."),
               vbInformation, Titulo());
        return Resultado::SinRegistros;
    }
    ListadoDiferencias listado(sPrinter());
    listado.Inicia(fechaProceso, opcion);
    // The cancellation is checked before each row, and Termina then closes the job without totals.
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext())
        listado.Renglon(rs);
    listado.Termina();
    static const char* const bitacora[3] = {"TODOS", "SOLO CAPTURADOS", "LISTADO NO CAPTURADOS"};
    GLOBALES::RecordTrace(GLOBALES::bitacora::InventarioFisico, GLOBALES::bitacora::Impresion,
                          QStringLiteral("Inv. Físico - Diferencias de ") +
                              QString::fromLatin1(bitacora[std::clamp(opcion, 0, 2)]) + QStringLiteral(" Alm: ") +
                              QString::number(almacen));
    return Resultado::Hecho;
}

// ---- The adjustment ----------------------------------------------------------------------------------

AjusteInventario::Resultado AjusteInventario::Procesar()
{
    if (MsgBox(QStringLiteral("¿Desea Ajustar el INVENTARIO TEÓRICO?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("PROCESO")) != vbYes)
        return Resultado::NoConfirmado;
    // Lives outside the transaction so that the empty case can be reported after it ends, without
    // a message box open while rows are held.
    bool vacia = false;
    try {
        TransaccionConReintento(gCnn, [&] {
            // A retry runs the whole block again, so the counter must restart or it would include
            // rows of the attempt undone.
            procesados = 0;
            // Holding the rows first: a second adjustment waits here and then finds them gone.
            db::Bloquea(gCnn, QStringLiteral("INV_InventarioFisico"), QStringLiteral("EMP_Clave = ?"), {gEmpClave});
            db::Recordset rs = gCnn.execute(
                QStringLiteral(
                    "SELECT I.PRD_Codigo, I.ALM_Clave, I.INF_Fecha, I.CIF_ForClave, I.CIF_Folio, I.INF_ExiTeorica, "
                    "I.INF_ExiFisica, D.DIF_Costo FROM INV_InventarioFisico I LEFT JOIN "
                    "INV_DetalleInventarioFisico D ON D.EMP_Clave = I.EMP_Clave AND D.CIF_ForClave = "
                    "I.CIF_ForClave AND D.CIF_Folio = I.CIF_Folio AND D.PRD_Codigo = I.PRD_Codigo "
                    "WHERE I.EMP_Clave = ? ORDER BY I.PRD_Codigo, I.ALM_Clave"),
                {gEmpClave});
            vacia = rs.eof();
            if (vacia) return;
            // A first pass gathers the products so that they are all locked before any stock is
            // touched; the second pass goes over the same rows again from the start.
            QStringList productos;
            for (; !rs.eof(); rs.moveNext())
                productos << rs.value(0).toString();
            BloqueaProductos(gCnn, productos);
            // One moment for the whole run: every movement and the applied counts carry the same
            // processing time.
            const QDateTime momento = QDateTime::currentDateTime();
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                DocumentoExistencias d;
                d.empresa = gEmpClave;
                d.tipoDocumento = kDocInventarioFisico;
                d.tipo = kAjuste;
                // For a product nobody counted the format and folio are null and convert to 0, so
                // its movement is posted under 0 and 0.
                d.forClave = int(rs.value(3).toLongLong());
                d.folio = int(rs.value(4).toLongLong());
                const QDateTime fecha = MenuModulo::NzFecha(rs.value(2));
                d.fecha = fecha.isValid() ? fecha.date() : momento.date();
                d.almacen = int(rs.value(1).toLongLong());
                d.observacion = ObservacionKardex(kDocInventarioFisico, kAjuste, {}, {});
                d.vendidoA = QStringLiteral("");
                d.fechaProcesada = momento;
                RenglonExistencias r;
                r.producto = rs.value(0).toString();
                // Physical less theoretical, with its sign: 12 against 10 posts +2, and 7 against
                // 10 posts -3. Rows with no difference are passed on as well and counted in
                // procesados.
                r.cantidad = MenuModulo::NzDecimal(rs.value(6)) - MenuModulo::NzDecimal(rs.value(5));
                r.costo = MenuModulo::NzDecimal(rs.value(7));
                AfectaExistenciasRenglon(gCnn, d, r);
                ++procesados;
                // Called inside the transaction, so the caller may see the count start again at 1
                // if a collision forces a retry, and should not take it as work already saved.
                if (alAvanzar) alAvanzar(procesados);
            }
            // Exactly the counts the differences read become applied, once.
            gCnn.execute(
                QStringLiteral("UPDATE INV_CuerpoInventarioFisico SET CIF_Estatus = 'A', CIF_FechaProcesada = ? "
                               "WHERE EMP_Clave = ? AND CIF_Estatus = '' AND EXISTS (SELECT 1 FROM "
                               "INV_InventarioFisicoConteo K WHERE K.EMP_Clave = INV_CuerpoInventarioFisico.EMP_Clave "
                               "AND K.CIF_ForClave = INV_CuerpoInventarioFisico.CIF_ForClave AND K.CIF_Folio = "
                               "INV_CuerpoInventarioFisico.CIF_Folio)"),
                {momento, gEmpClave});
            // Emptying both tables in the same transaction is what stops a repeated adjustment
            // from posting the same differences twice: the next run finds no rows and ends as
            // SinDiferencias.
            gCnn.execute(QStringLiteral("DELETE FROM INV_InventarioFisicoConteo WHERE EMP_Clave = ?"), {gEmpClave});
            gCnn.execute(QStringLiteral("DELETE FROM INV_InventarioFisico WHERE EMP_Clave = ?"), {gEmpClave});
        });
    } catch (const std::exception& e) {
        // The transaction was undone, so the count reached before the failure must not be left for
        // the caller to read.
        procesados = 0;
        MsgBox(QStringLiteral("No se pudo aplicar el ajuste, no se realizó ningún cambio.\n") + mensajeDeFallo(e),
               vbCritical, QStringLiteral("ERROR"));
        return Resultado::Fallo;
    }
    if (vacia) {
        MsgBox(QStringLiteral("NO se encontraron movimientos de ajustes al INVENTARIO, favor de realizar el proceso de "
                              "Diferencias de Fìsico vs Teórico (paso anterior)..."),
               vbCritical, QStringLiteral("ERROR"));
        return Resultado::SinDiferencias;
    }
    // Logged after the transaction has succeeded, so a failed or empty adjustment leaves no entry
    // here.
    GLOBALES::RecordTrace(GLOBALES::bitacora::InventarioFisico, GLOBALES::bitacora::Proceso,
                          QStringLiteral("Inv. Físico - Aplicación - No. Registros: ") + QString::number(procesados));
    MsgBox(QStringLiteral("PROCESO CONCLUIDO...."), vbInformation, QStringLiteral("FIN"));
    return Resultado::Hecho;
}

// Makes the three functions available by procedure name to callers that go through the database
// layer. The code above calls two of them directly, so a change in their arguments or columns
// affects both routes.
void registraProcedimientosInventarioFisico()
{
    db::registerProcedure(QStringLiteral("INV_ActualizaExiTeorica"), actualizaExiTeorica);
    db::registerProcedure(QStringLiteral("INV_ObtenerExistenciaFechaCapturaDeInventario"),
                          obtenerExistenciaFechaCaptura);
    db::registerProcedure(QStringLiteral("INV_ObtenerListadoInventarioFisico"), obtenerListado);
}

} // namespace talvero::Inventario
