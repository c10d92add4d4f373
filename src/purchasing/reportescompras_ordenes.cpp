// The order control reports (orders made, the order log, the main suppliers) and the order
// reports by request type and directorate. Each reads one row per order line and prints one
// line per order with the sum of its lines.
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_impresion.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "requests/textos_solicitud.h"

namespace talvero::ReportesCompras::detalle {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The order columns every one of these reports reads, one row per order line.
const char kColumnasOrden[] = "SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.SMSC_Tipo1SolMA, O.DYD_ClaveDire, "
                              "O.PRO_Clave, O.ORDC_EstatusC, D.ORDC_Total";

// An order being summed: its header data and the sum of its lines so far.
struct OrdenEnCurso {
    // Zero means that no order is open; the queries ask for keys above zero, so it cannot clash
    // with a real one.
    qint32 folio = 0;
    // Kept as a variant so that a null date survives until FechaRep prints it as blank.
    QVariant fecha;
    int tipo = 0;
    qint32 direccion = 0;
    qint32 proveedor = 0;
    QString nombreProveedor;
    QString estatus;
    Decimal importe;

    void carga(const db::Recordset& rs)
    {
        // Called once per order line. The header data is simply overwritten with the same values,
        // while importe accumulates: lines of 100, 50 and 25 leave 175. The walk must therefore
        // reset the object before loading another order.
        folio = NzLargo(rs.value(QStringLiteral("SMSC_FolioORC")));
        fecha = rs.value(QStringLiteral("ORDC_FechaELAB"));
        tipo = NzLargo(rs.value(QStringLiteral("SMSC_Tipo1SolMA")));
        direccion = NzLargo(rs.value(QStringLiteral("DYD_ClaveDire")));
        proveedor = NzLargo(rs.value(QStringLiteral("PRO_Clave")));
        // A query that does not bring the supplier's name leaves it empty instead of failing on
        // the missing column.
        if (rs.hasField(QStringLiteral("PRO_Nombre")))
            nombreProveedor = NzTexto(rs.value(QStringLiteral("PRO_Nombre")));
        estatus = NzTexto(rs.value(QStringLiteral("ORDC_EstatusC")));
        importe += Num(rs.value(QStringLiteral("ORDC_Total")));
    }
    // The supplier as the listings print it: its key in four digits, a blank and its name.
    QString proveedorConClave() const { return GLOBALES::RellenaCeros(proveedor, 4) + u' ' + nombreProveedor; }
};

// The date range of the order reports, on the order's date.
void rangoOrden(Contexto& c, QString& condicion, QVariantList& valores, QDate& desde, QDate& hasta)
{
    // The result is not tested because the open rule always succeeds. The dates go back to the
    // caller, which prints them in the title.
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), desde, hasta);
}

} // namespace

// ---- Orders made --------------------------------------------------------------------------------------

Resultado OrdenesRealizadas(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    // Runs first, so condicion already has a term when the dates and the warehouse are added
    // behind it.
    if (!CondicionTiposFiltro(c, QStringLiteral("O.SMSC_Tipo1SolMA"), condicion, valores)) return Resultado::Rechazado;
    const qint32 almacen = MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtAlmacen")));
    // The check on the user's warehouses runs for any key, zero included, and refuses before a
    // query is made.
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(almacen))) {
        c.f.foco = QStringLiteral("txtAlmacen");
        return Resultado::Rechazado;
    }
    QDate desde, hasta;
    rangoOrden(c, condicion, valores, desde, hasta);
    // An order counts once for a warehouse, however many of its requests are for it.
    if (almacen > 0) {
        // EXISTS avoids multiplying rows. Joining the requests instead would repeat each order
        // line once per request: two lines and three requests would give six rows and three times
        // the amount.
        condicion += QStringLiteral(" AND EXISTS (SELECT 1 FROM COM_SolicMaterialC S WHERE S.SMSC_FolioORC = "
                                    "O.SMSC_FolioORC AND S.SMSC_ParaUsoEn = ?)");
        // Its mark is the last one in the text, so its value goes in last.
        valores << almacen;
    }
    // The sort by order number keeps the lines of an order together; the walk closes an order as
    // soon as the number changes, so scattered lines would print it more than once. Cancelled
    // orders are not filtered out here.
    db::Recordset rs = c.cnn.execute(
        T(kColumnasOrden) +
            QStringLiteral(", P.PRO_Nombre FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D "
                           "ON O.SMSC_FolioORC = D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON "
                           "O.PRO_Clave = P.PRO_Clave WHERE ") +
            condicion + QStringLiteral(" AND O.SMSC_FolioORC > 0 ORDER BY D.SMSC_FolioORC, D.ORDC_Renglon"),
        valores);
    // Tested before IniciaTrabajo, so an empty period shows a message and opens no print job.
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));

    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORDENES DE COMPRA REALIZADAS del "), desde, hasta);
    e.lineas << T("Orden") + Blancos(5) + T("Fecha") + Blancos(17) + T("P r o v e e d o r") + Blancos(37) +
                    T("Importe   Tipo") + Blancos(5) + T("Sit.")
             << QString(110, u'=');
    IniciaTrabajo(c.imp, e);

    static const char* const largos[] = {"ORDINARIAS", "URGENTES", "CONTRATOS", "ASIG.ORDINARIAS", "ASIG.URGENTES"};
    const QString mascara =
        T("###### ") + Campo(12) + T(" ") + Campo(60) + T(" #,###,###.#0   ") + Campo(7) + T(" ") + Campo(6);
    const bool porCuenta = c.f.casilla(QStringLiteral("chkImprimeCuentas"));
    OrdenEnCurso orden;
    Decimal total, totalCanceladas;
    int ordenes = 0, canceladas = 0;
    // Slots 1 to 5 are the request types; slot 0 takes any other number, so the index is always
    // inside the array.
    int cuentaActivas[6] = {}, cuentaCanceladas[6] = {};
    Decimal importeActivas[6], importeCanceladas[6];

    // Prints the open order, adds it to the totals and empties it. It works on captured variables,
    // so both the row step and the final step can call it.
    const auto cierraOrden = [&] {
        // On the first row no order is open yet, and the change of number from 0 must not print an
        // empty line.
        if (orden.folio <= 0) return;
        const bool cancelada = orden.estatus == QLatin1String("C");
        ++ordenes;
        c.imp.ImprimeUsing(mascara, orden.folio, FechaRep(orden.fecha), orden.proveedorConClave(), orden.importe,
                           TextosSolicitud::TipoCorto(orden.tipo), cancelada ? QStringLiteral("Canc.") : orden.estatus);
        // Goes right after the order's line, so that any breakdown by account belongs to the order
        // above it.
        GLOBALES::ImprimeImportesPorCuenta(orden.folio, porCuenta);
        // A cancelled order counts in the general total too; the active figures are later obtained
        // by subtraction.
        total += orden.importe;
        const int t = orden.tipo >= 1 && orden.tipo <= 5 ? orden.tipo : 0;
        if (cancelada) {
            ++canceladas;
            totalCanceladas += orden.importe;
            ++cuentaCanceladas[t];
            importeCanceladas[t] += orden.importe;
        } else {
            ++cuentaActivas[t];
            importeActivas[t] += orden.importe;
        }
        // Without the reset the next order would start from this one's amount.
        orden = {};
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // Closing comes before loading. With rows (10, 100), (10, 50) and (11, 30), the third
            // row prints order 10 with 150 and then starts order 11, which waits for the final
            // step.
            if (folio != orden.folio) cierraOrden();
            orden.carga(fila);
        },
        [&] {
            // The last order has no following row to close it. It must be closed before the totals
            // are printed, or they would lack it.
            cierraOrden();
            // The amount ends at column 93, the same as in the detail mask: 64 + 14 + 15 here, 7 +
            // 12 + 1 + 60 + 13 there.
            const QString totales = Blancos(64) + Campo(14) + T(" ###,###,###.#0 ##,##0");
            c.imp.ImprimeLinea(Blancos(81) + T("------------"));
            c.imp.ImprimeUsing(totales, T("TOTAL GENERAL:"), total, ordenes);
            c.imp.SaltaLineas(1);
            // The split depends on the cancelled amount and not on the count, so cancelled orders
            // adding up to zero do not bring it out. With 5 orders for 1000, 2 of them cancelled
            // for 300, it shows 700 in 3 and 300 in 2.
            if (totalCanceladas > Decimal()) {
                c.imp.ImprimeUsing(totales, T("   ACTIVAS   :"), total - totalCanceladas, ordenes - canceladas);
                c.imp.ImprimeUsing(totales, T("   CANCELADAS:"), totalCanceladas, canceladas);
            }
            const QString margen = Blancos(15);
            c.imp.ImprimeLinea(margen + T("RESUMEN POR TIPO :"));
            c.imp.ImprimeLinea(margen + Blancos(15) +
                               T("-------ACTIVAS------- ------CANCELADAS----- ------T O T A L------"));
            c.imp.ImprimeLinea(margen + T("  T i p o") + Blancos(8) + T("Cant.") + Blancos(7) + T("Importe   Cant.") +
                               Blancos(7) + T("Importe   Cant.") + Blancos(7) + T("Importe"));
            c.imp.ImprimeLinea(margen + QString(80, u'='));
            const QString resumen =
                margen + Campo(15) + T("##,##0 ###,###,###.#0 ##,##0 ###,###,###.#0 ##,##0 ###,###,###.#0");
            int lineas = 0;
            for (int t = 1; t <= 5; ++t) {
                // A type without orders gets no line and does not count towards the total line
                // below.
                if (cuentaActivas[t] + cuentaCanceladas[t] == 0) continue;
                ++lineas;
                c.imp.ImprimeUsing(resumen, T(largos[t - 1]), cuentaActivas[t], importeActivas[t], cuentaCanceladas[t],
                                   importeCanceladas[t], cuentaActivas[t] + cuentaCanceladas[t],
                                   importeActivas[t] + importeCanceladas[t]);
            }
            // With a single type the total would just repeat its line. The figures are those of
            // the whole listing, not a new sum of the five slots.
            if (lineas > 1) {
                c.imp.ImprimeLinea(margen + Blancos(15) +
                                   T("------ -------------- ------ -------------- ------ --------------"));
                c.imp.ImprimeUsing(resumen, T("* TOTAL"), ordenes - canceladas, total - totalCanceladas, canceladas,
                                   totalCanceladas, ordenes, total);
            }
            c.imp.SaltaLineas(1);
            c.imp.ImprimeLinea(T("* Sit.  Nada = Activa"));
            c.imp.ImprimeLinea(Blancos(8) + T("Canc.= Cancelada"));
        });
}

// ---- The order log --------------------------------------------------------------------------------------

Resultado BitacoraOrdenes(Contexto& c)
{
    // There is no type filter in this report, so the condition starts empty and the date range
    // becomes its first term.
    QString condicion;
    QVariantList valores;
    QDate desde, hasta;
    rangoOrden(c, condicion, valores, desde, hasta);
    // Sorted by date first and by order number inside each date; the date belongs to the order's
    // header, so its lines still come together. Cancelled orders are left out, so one total is
    // enough. In SQL a null status fails the <> comparison and is left out as well.
    db::Recordset rs = c.cnn.execute(
        T(kColumnasOrden) +
            QStringLiteral(", P.PRO_Nombre FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D "
                           "ON O.SMSC_FolioORC = D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON "
                           "O.PRO_Clave = P.PRO_Clave WHERE ") +
            condicion +
            QStringLiteral(" AND O.ORDC_EstatusC <> 'C' AND O.SMSC_FolioORC > 0 ORDER BY O.ORDC_FechaELAB, "
                           "D.SMSC_FolioORC, D.ORDC_Renglon"),
        valores);
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));

    Encabezado e = EncabezadoPeriodo(c, T("BITÁCORA DE CONTROL DE ORDENES DE COMPRA del "), desde, hasta);
    // Three settings are given; IniciaTrabajo sends -1 for the fourth.
    e.pagina = {-1, -1, 2};
    e.lineas << T(" ")
             << Blancos(87) + T("---------PRESUPUESTO----------  -------DIRECCION ADMVA.-------  --------DIRECCION "
                                "GRAL.-------  ------------RECIBI------------")
             << T("   Fecha") + Blancos(5) + T("Orden") + Blancos(17) + T("P r o v e e d o r") + Blancos(27) +
                    T("Importe   Antef.") + Blancos(6) + T("Fecha") + Blancos(6) + T("Hora") + Blancos(5) +
                    T("Antef.") + Blancos(6) + T("Fecha") + Blancos(6) + T("Hora") + Blancos(5) + T("Antef.") +
                    Blancos(5) + T("Fecha") + Blancos(7) + T("Hora") + Blancos(5) + T("Antef.") + Blancos(6) +
                    T("Fecha") + Blancos(6) + T("Hora ")
             << QString(213, u'=');
    IniciaTrabajo(c.imp, e);

    // Just the first four fields receive values. They take 86 columns, so the ruled spaces start
    // at column 88, under the group captions, which are set after 87 blanks.
    const QString mascara = Campo(12) + T(" ###### ") + Campo(53) +
                            T(" #,###,###.#0 __________ ____________ ______  __________ ____________ ______  "
                              "__________ ____________ ______  __________ ____________ ______");
    OrdenEnCurso orden;
    Decimal total;
    int ordenes = 0;
    const auto cierraOrden = [&] {
        // The first row finds no open order, and there is nothing to print for it.
        if (orden.folio == 0) return;
        // The blank line goes before each order, giving room between the ruled spaces.
        c.imp.SaltaLineas(1);
        c.imp.ImprimeUsing(mascara, FechaRep(orden.fecha), orden.folio, orden.nombreProveedor, orden.importe);
        ++ordenes;
        total += orden.importe;
        orden = {};
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            // The same scheme as in the report of orders made: a new number closes the previous
            // order, then the row is added to the open one.
            if (NzLargo(fila.value(QStringLiteral("SMSC_FolioORC"))) != orden.folio) cierraOrden();
            orden.carga(fila);
        },
        [&] {
            // Prints the order still open after the last row, so that the count and the total
            // include it.
            cierraOrden();
            // 74 blanks and 12 dashes end at column 86, where the amounts of the detail and of the
            // total end.
            c.imp.ImprimeLinea(Blancos(74) + T("------------"));
            c.imp.ImprimeUsing(Blancos(50) + Campo(16) + T(" #,###  #,###,###.#0"), T("TOTAL GENERAL:"), ordenes,
                               total);
            c.imp.SaltaLineas(1);
        });
}

// ---- The main suppliers -----------------------------------------------------------------------------------

Resultado PrincipalesProveedores(Contexto& c)
{
    QDate desde, hasta;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    int pedidos = MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtNumeroPROV")));
    // A count below 1 means no limit in practice, since the list would have to reach 99999
    // suppliers before being cut.
    if (pedidos < 1) pedidos = 99999;
    // The procedure receives both days at 00:00 as they are, without the extra day that
    // CondicionFechas adds to the end.
    db::Recordset rs = c.cnn.callProcedure(QStringLiteral("COM_SRepPrincProveedores"),
                                           {QDateTime(desde, QTime(0, 0)), QDateTime(hasta, QTime(0, 0))});
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));

    // The suppliers to list: consecutive rows of one supplier add up.
    struct Proveedor {
        qint32 clave = 0;
        QString nombre, domicilio, rfc;
        Decimal importe;
    };
    QList<Proveedor> lista;
    Decimal totalGeneral;
    int registros = 0;
    // The list is gathered before printing starts, because the amount of a supplier is known only
    // when its rows end. Joining them relies on the procedure returning them together; a key that
    // came back later would open a second entry.
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 clave = NzLargo(rs.value(QStringLiteral("PRO_Clave")));
        if (lista.isEmpty() || lista.last().clave != clave) {
            // The cut is made on the first row of the supplier that does not fit, so the last one
            // listed keeps all its rows. With a limit of 2 and rows A, A, B, C, the loop stops at
            // C with A and B complete.
            if (lista.size() >= pedidos) break;
            Proveedor p;
            p.clave = clave;
            p.nombre = NzTexto(rs.value(QStringLiteral("PRO_Nombre"))).left(70);
            const qint32 cp = NzLargo(rs.value(QStringLiteral("PRO_CodigoPostal")));
            // Each piece is cut to a fixed length so that the address fits its column: the longest
            // result is 80 characters, inside a field of 83. A postcode of 0 is printed as
            // nothing.
            p.domicilio = NzTexto(rs.value(QStringLiteral("PRO_NumExterior"))).left(10) + u' ' +
                          NzTexto(rs.value(QStringLiteral("PRO_Domicilio"))).left(20) + QStringLiteral(" Col. ") +
                          NzTexto(rs.value(QStringLiteral("PRO_Colonia"))).left(10) + u' ' +
                          (cp == 0 ? QString() : QString::number(cp).left(5)) + u',' +
                          NzTexto(rs.value(QStringLiteral("PRO_Ciudad"))).left(15) + u' ' +
                          NzTexto(rs.value(QStringLiteral("PRO_Estado"))).left(10);
            p.rfc = NzTexto(rs.value(QStringLiteral("PRO_RFC"))).left(15);
            lista << p;
        }
        lista.last().importe += Num(rs.value(QStringLiteral("TotalPROV")));
        // Each row carries the grand total and the number of suppliers, so keeping the last values
        // read is enough. They serve below as the base of the shares and to work out what was not
        // listed.
        totalGeneral = Num(rs.value(QStringLiteral("TOTALGRAL")));
        registros = NzLargo(rs.value(QStringLiteral("TotReg")));
    }

    Encabezado e = EncabezadoPeriodo(c, T("RELACIÓN DE LOS PRINCIPALES PROVEEDORES del "), desde, hasta);
    e.pagina = {-1, -1, 2, 0};
    e.lineas << T(" ")
             << Blancos(5) + T("Cons") + Blancos(11) + T("|P r o v e e d o r") + Blancos(50) + T("|DOMICILIO") +
                    Blancos(73) + T("|RFC") + Blancos(20) + T("|Importe |%/C.T.")
             << QString(206, u'=');
    // Handed to the printer by IniciaTrabajo, which skips the call when the text is empty.
    e.anchosColumnas = QStringLiteral("10,100,75,20,20,15");
    IniciaTrabajo(c.imp, e);

    const QString mascara = Blancos(5) + T("####") + Blancos(4) + Campo(72) + T(" ") + Campo(83) + T("  ") + Campo(17) +
                            T(" ###,###,###.#0  ###.##");
    Decimal listado;
    // Walks the gathered list and not the recordset, which may have been left halfway by the cut.
    return RecorreLista(
        c.imp, int(lista.size()),
        [&](int i) {
            const Proveedor& p = lista.at(i);
            // The share is taken over the grand total, not over the suppliers listed, so the
            // column adds up to less than 100 when the list was cut.
            c.imp.ImprimeUsing(mascara, i + 1, QString::number(p.clave) + u' ' + p.nombre, p.domicilio, p.rfc,
                               p.importe, Porcentaje(p.importe, totalGeneral));
            listado += p.importe;
        },
        [&] {
            c.imp.ImprimeLinea(Blancos(5) + Blancos(186) + T("------------  ------"));
            c.imp.ImprimeUsing(Blancos(5) + Blancos(157) + Campo(15) + Blancos(10) + T("#,###,###,###.#0  ###.##"),
                               T("TOTAL :"), listado, Porcentaje(listado, totalGeneral));
            c.imp.SaltaLineas(2);
            // Printed when suppliers were left out. With 40 suppliers and 10 listed, the rest line
            // shows 30 and the grand total minus the amount listed; the last line shows all 40 at
            // 100 per cent.
            if (registros != lista.size()) {
                const QString resto = Blancos(15) + Blancos(47) + Campo(22) + T("  ####   #,###,###.#0  ###.##");
                c.imp.ImprimeUsing(resto, T("RESTO DE PROVEEDORES"), registros - int(lista.size()),
                                   totalGeneral - listado, Porcentaje(totalGeneral - listado, totalGeneral));
                c.imp.ImprimeUsing(resto, T("TOTAL PROVEEDORES"), registros, totalGeneral, 100);
            }
            c.imp.SaltaLineas(1);
        });
}

// ---- By request type and directorate ------------------------------------------------------------------

namespace {

// The query of the three reports by type: the non-cancelled orders of the period with the ticked
// types, one row per line; and the amount of every non-cancelled order of the period (what the
// shares are of, whatever was chosen).
bool consultaPorTipo(Contexto& c, bool conProveedor, const QString& orden, qint32 direccion, db::Recordset& rs,
                     Decimal& totalPeriodo, QDate& desde, QDate& hasta)
{
    QString condicion;
    QVariantList valores;
    // False means just that the types were refused; the message and the focus are already set. A
    // query without rows returns true, and each caller tests rs.eof() itself.
    if (!CondicionTiposFiltro(c, QStringLiteral("O.SMSC_Tipo1SolMA"), condicion, valores)) return false;
    // The period is built apart from the types because it is used twice: behind them in the row
    // query, and alone in the query for the total.
    QString periodo;
    QVariantList valoresPeriodo;
    rangoOrden(c, periodo, valoresPeriodo, desde, hasta);
    // The order must match the text: types, then the two dates, then the directorate if there is
    // one.
    valores << valoresPeriodo;
    condicion +=
        QStringLiteral(" AND ") + periodo + QStringLiteral(" AND O.ORDC_EstatusC <> 'C' AND O.SMSC_FolioORC > 0");
    // Zero means every directorate.
    if (direccion > 0) {
        condicion += QStringLiteral(" AND O.DYD_ClaveDire = ?");
        valores << direccion;
    }
    // orden is pasted into the text because column names cannot be bound; the callers pass fixed
    // texts. Each must sort by the groups its walk breaks on and then by order number, or groups
    // would be printed in pieces.
    rs = c.cnn.execute(
        T(kColumnasOrden) + (conProveedor ? QStringLiteral(", P.PRO_Nombre") : QString()) +
            QStringLiteral(" FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = "
                           "D.SMSC_FolioORC") +
            (conProveedor ? QStringLiteral(" INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave") : QString()) +
            QStringLiteral(" WHERE ") + condicion + QStringLiteral(" ORDER BY ") + orden,
        valores);
    // Without rows there are no shares to work out, so the second query is saved and totalPeriodo
    // keeps the caller's value.
    if (rs.eof()) return true;
    // Neither the types nor the directorate are in this sum: if the ticked types add up to 300 in
    // a period of 1200, their general total shows 25 per cent. It does not join the suppliers
    // either.
    db::Recordset total =
        c.cnn.execute(QStringLiteral("SELECT SUM(D.ORDC_Total) FROM COM_OrdenCOMPRA O INNER JOIN "
                                     "COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = D.SMSC_FolioORC WHERE ") +
                          periodo + QStringLiteral(" AND O.ORDC_EstatusC <> 'C' AND O.SMSC_FolioORC > 0"),
                      valoresPeriodo);
    totalPeriodo = total.eof() ? Decimal() : Num(total.value(0));
    return true;
}

// A group's running figures.
struct Grupo {
    // Counts orders, not order lines; the walks add to it when an order is closed or its number
    // changes.
    int ordenes = 0;
    Decimal importe;
};

// What the three walks share: the type heading, a group's subtotal and the closing.
class Tipos {
public:
    // margen goes before the underline and the subtotal, while margenTipo places the type heading
    // alone; a report can set them apart, as with 14 and 20 in the one by directorate and type.
    Tipos(PrinterControl& imp, QString margen, int margenTipo, QString subrayado, QString mascaraSubtotal,
          Decimal totalPeriodo)
        : imp_(imp), margen_(std::move(margen)), margenTipo_(margenTipo), subrayado_(std::move(subrayado)),
          subtotal_(std::move(mascaraSubtotal)), totalPeriodo_(totalPeriodo)
    {
    }
    void encabezadoTipo(int tipo)
    {
        imp_.SaltaLineas();
        imp_.Atributo(11);
        imp_.ImprimeLinea(Blancos(margenTipo_) + NombreTipo(tipo));
        imp_.Atributo(12);
        imp_.SaltaLineas();
    }
    void subtotal(const QString& etiqueta, Grupo& g)
    {
        // The masks passed in must have four fields in this order: label, number of orders, amount
        // and share of the period.
        imp_.ImprimeLinea(margen_ + subrayado_);
        imp_.ImprimeUsing(margen_ + subtotal_, etiqueta, g.ordenes, g.importe, Porcentaje(g.importe, totalPeriodo_));
        // Empties the caller's own group so that the next one starts from zero. The last order
        // must therefore be added before this call, and the figures cannot be read after it.
        g = {};
    }
    void cierre(int impresas, const Decimal& total)
    {
        // Uses a temporary group because subtotal clears the one it receives; the caller's total
        // is left as it was.
        Grupo g{impresas, total};
        subtotal(T("TOTAL GENERAL:"), g);
        imp_.SaltaLineas();
    }

private:
    // A reference: the printer must outlive this object. In the walks both last for the whole
    // report.
    PrinterControl& imp_;
    QString margen_;
    int margenTipo_;
    QString subrayado_, subtotal_;
    Decimal totalPeriodo_;
};

} // namespace

Resultado TipoGlobal(Contexto& c)
{
    db::Recordset rs;
    Decimal totalPeriodo;
    QDate desde, hasta;
    // Sorting by type and then by order number is what the breaks below depend on.
    if (!consultaPorTipo(c, true, QStringLiteral("O.SMSC_Tipo1SolMA, D.SMSC_FolioORC, D.ORDC_Renglon"), 0, rs,
                         totalPeriodo, desde, hasta))
        return Resultado::Rechazado;
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));
    // Loaded after the test for rows, so an empty report does not read the units table.
    const NombresUnidades nombres(c.cnn);

    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORDENES DE COMPRA POR TIPO GLOBAL del "), desde, hasta);
    e.lineas << T(" ")
             << T("Orden") + Blancos(5) + T("Fecha") + Blancos(17) + T("P r o v e e d o r") + Blancos(35) +
                    T("D i r e c c i ó n") + Blancos(13) + T("Importe") + Blancos(4) + T("%/C.T")
             << QString(130, u'=');
    IniciaTrabajo(c.imp, e);

    // Underline, subtotal and detail all end the amount at column 121: 107 + 14, 83 + 16 + 7 + 15,
    // and 7 + 12 + 1 + 60 + 1 + 27 + 13.
    Tipos tipos(c.imp, QString(), 0, Blancos(107) + QString(14, u'-'),
                Blancos(83) + Campo(16) + T(" ##,##0 ###,###,###.#0   ###.#0"), totalPeriodo);
    const QString mascara = T("###### ") + Campo(12) + T(" ") + Campo(60) + T(" ") + Campo(27) + T(" #,###,###.#0");
    const bool salto = c.f.casilla(QStringLiteral("Check2"));
    const bool porCuenta = c.f.casilla(QStringLiteral("chkImprimeCuentas"));
    OrdenEnCurso orden;
    // Type 0 stands for "no row yet". It cannot come from the query, because CondicionTipos binds
    // just the numbers 1 to 5.
    int tipoActual = 0, impresas = 0;
    Grupo grupoTipo;
    Decimal total;
    // Has no test for an open order, unlike the one in the orders made report. Its callers must
    // make sure there is one: the row step checks it, and the final step runs after at least one
    // row.
    const auto cierraOrden = [&] {
        ++impresas;
        const QString direccion = orden.direccion > 0 ? nombres.Direccion(orden.direccion) : QString();
        c.imp.ImprimeUsing(mascara, orden.folio, FechaRep(orden.fecha), orden.proveedorConClave(),
                           direccion.isEmpty() ? QStringLiteral(" ") : direccion, orden.importe);
        GLOBALES::ImprimeImportesPorCuenta(orden.folio, porCuenta);
        grupoTipo.importe += orden.importe;
        ++grupoTipo.ordenes;
        total += orden.importe;
        orden = {};
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const int tipo = NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA")));
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // The order is closed before the subtotal, since closing adds it to the group. If
            // order 10 of type 1 adds up to 150 and the next row is of type 2, the 150 must be in
            // the type 1 subtotal.
            if (tipo != tipoActual && tipoActual != 0) {
                cierraOrden();
                tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            } else if (folio != orden.folio && orden.folio != 0) {
                cierraOrden();
            }
            if (tipo != tipoActual) {
                // The page break comes after the previous type's subtotal and before the new
                // heading, and not before the first type.
                if (tipoActual != 0 && salto) c.imp.SaltoPagina();
                tipos.encabezadoTipo(tipo);
                tipoActual = tipo;
            }
            orden.carga(fila);
        },
        [&] {
            // The same order as in a break: last order, its type, then the general total, which
            // needs the final count from cierraOrden.
            cierraOrden();
            tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            tipos.cierre(impresas, total);
        });
}

Resultado GlobalTipoDireccion(Contexto& c)
{
    const qint32 elegida = c.f.direccion;
    db::Recordset rs;
    Decimal totalPeriodo;
    QDate desde, hasta;
    // The directorate is the outer group and the type the inner one; the chosen directorate, if
    // any, also narrows the rows.
    if (!consultaPorTipo(c, true, QStringLiteral("O.DYD_ClaveDire, O.SMSC_Tipo1SolMA, D.SMSC_FolioORC, D.ORDC_Renglon"),
                         elegida, rs, totalPeriodo, desde, hasta))
        return Resultado::Rechazado;
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));
    const NombresUnidades nombres(c.cnn);

    const QString margen = Blancos(14);
    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORDENES DE COMPRA POR DIRECCION Y TIPO del "), desde, hasta);
    e.lineas << margen + T(" ")
             << margen + T("Orden") + Blancos(5) + T("Fecha") + Blancos(17) + T("P r o v e e d o r") + Blancos(37) +
                    T("Importe") + Blancos(4) + T("%/C.T")
             << margen + QString(102, u'=');
    IniciaTrabajo(c.imp, e);

    Tipos tipos(c.imp, margen, 20, Blancos(81) + QString(12, u'-'),
                Blancos(57) + Campo(16) + T(" ##,##0 #,###,###.#0   ###.#0"), totalPeriodo);
    const QString mascara = margen + T("###### ") + Campo(12) + T(" ") + Campo(60) + T(" #,###,###.#0");
    const bool salto = c.f.casilla(QStringLiteral("Check2"));
    const bool porCuenta = c.f.casilla(QStringLiteral("chkImprimeCuentas"));
    OrdenEnCurso orden;
    qint32 direccionActual = 0;
    int tipoActual = 0, impresas = 0;
    // primera is needed because a first row with directorate 0 equals the starting value of
    // direccionActual and would otherwise get no heading. huboTipo avoids a page break before the
    // very first type.
    bool huboTipo = false, primera = true;
    Grupo grupoTipo, grupoDireccion;
    Decimal total;
    QString nombreDireccion, encabezadoDireccion;
    const auto cierraOrden = [&] {
        ++impresas;
        c.imp.ImprimeUsing(mascara, orden.folio, FechaRep(orden.fecha), orden.proveedorConClave(), orden.importe);
        GLOBALES::ImprimeImportesPorCuenta(orden.folio, porCuenta);
        // Each order goes into both groups, since they are emptied at different moments: the
        // type's at each type subtotal, the directorate's when the directorate ends.
        for (Grupo* g : {&grupoTipo, &grupoDireccion}) {
            g->importe += orden.importe;
            ++g->ordenes;
        }
        total += orden.importe;
        orden = {};
    };
    const auto cierraDireccion = [&] {
        // With one directorate chosen, its subtotal would repeat the general total, so the group
        // is emptied without printing.
        if (elegida < 1)
            tipos.subtotal(nombreDireccion, grupoDireccion);
        else
            grupoDireccion = {};
    };
    const auto imprimeDireccion = [&] {
        c.imp.Atributo(11);
        c.imp.SaltaLineas();
        c.imp.ImprimeLinea(margen + encabezadoDireccion);
        c.imp.Atributo(12);
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 direccion = NzLargo(fila.value(QStringLiteral("DYD_ClaveDire")));
            const int tipo = NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA")));
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // The groups close from the inside out: order, type, directorate. Each step leaves its
            // figures complete for the next, and the names still refer to the old group because
            // they are replaced further down.
            if (direccion != direccionActual && direccionActual > 0) {
                cierraOrden();
                tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
                cierraDireccion();
            } else if (tipo != tipoActual && tipoActual != 0) {
                cierraOrden();
                tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            } else if (folio != orden.folio && orden.folio != 0) {
                cierraOrden();
            }
            if (primera || direccion != direccionActual) {
                primera = false;
                // Another directorate begins a new page whatever Check2 says. Clearing tipoActual
                // forces the type heading even when the type is the same on both sides, for
                // example when one ends with type 1 and the next starts with it.
                if (direccionActual > 0) {
                    c.imp.SaltoPagina();
                    tipoActual = 0;
                }
                const QString nombre = direccion > 0 ? nombres.Direccion(direccion) : QString();
                // A directorate missing from the units table, or with key 0, still gets a heading,
                // showing its key.
                nombreDireccion = nombre.isEmpty() ? T("* NO EXISTE DIRECCION :") + QString::number(direccion) : nombre;
                encabezadoDireccion = T("DIRECCION :") + QString::number(direccion) + u' ' + nombreDireccion.toUpper();
                direccionActual = direccion;
                // Without a page per type the heading is printed once, here. With it, the heading
                // is printed below for each type, so that every new page says which directorate it
                // belongs to.
                if (!salto) imprimeDireccion();
            }
            if (tipo != tipoActual) {
                if (huboTipo && salto) c.imp.SaltoPagina();
                if (salto) imprimeDireccion();
                tipos.encabezadoTipo(tipo);
                tipoActual = tipo;
                huboTipo = true;
            }
            // The row is loaded last, after the breaks have closed the previous order and the
            // headings for this row are out.
            orden.carga(fila);
        },
        [&] {
            // Closes the three levels left open by the last row, in the same order as a change of
            // directorate, before the general total.
            cierraOrden();
            tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            cierraDireccion();
            tipos.cierre(impresas, total);
        });
}

Resultado GlobalDireccion(Contexto& c)
{
    db::Recordset rs;
    Decimal totalPeriodo;
    QDate desde, hasta;
    // No supplier is printed here, so the query does without that join. The rows come by type,
    // then directorate, then order number.
    if (!consultaPorTipo(c, false,
                         QStringLiteral("O.SMSC_Tipo1SolMA, O.DYD_ClaveDire, D.SMSC_FolioORC, D.ORDC_Renglon"), 0, rs,
                         totalPeriodo, desde, hasta))
        return Resultado::Rechazado;
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));
    const NombresUnidades nombres(c.cnn);

    const QString margen = Blancos(35);
    Encabezado e = EncabezadoPeriodo(c, T("REPORTE DE ORDENES DE COMPRA GLOBAL POR DIRECCION del "), desde, hasta);
    e.lineas << margen + T(" ")
             << margen + T("D i r e c c i ó n") + Blancos(16) + T("Cant.Ord.") + Blancos(7) + T("Importe") +
                    Blancos(4) + T("%/C.T.")
             << margen + QString(66, u'=');
    IniciaTrabajo(c.imp, e);

    Tipos tipos(c.imp, margen, 35, Blancos(34) + T("------  ------------"),
                Blancos(18) + Campo(15) + T(" ##,##0  ###,###,###.#0") + Blancos(4) + T("###.#0"), totalPeriodo);
    const QString mascara = margen + T("### ") + Campo(27) + T("   ##,###  ###,###,###.#0") + Blancos(10);
    int tipoActual = 0, impresas = 0;
    // folioAnterior is what allows orders to be counted while summing rows directly, without an
    // OrdenEnCurso.
    qint32 direccionActual = 0, folioAnterior = 0;
    Grupo grupoTipo, grupoDireccion;
    Decimal total;
    // Prints one directorate and passes its figures up to the type and to the total. Doing it
    // here, once per directorate, is what keeps those sums right: rows add to grupoDireccion and
    // to nothing else.
    const auto lineaDireccion = [&] {
        const QString nombre = nombres.Direccion(direccionActual);
        c.imp.ImprimeUsing(mascara, direccionActual,
                           nombre.isEmpty() ? T("NO EXISTE ") + QString::number(direccionActual) : nombre,
                           grupoDireccion.ordenes, grupoDireccion.importe);
        grupoTipo.ordenes += grupoDireccion.ordenes;
        grupoTipo.importe += grupoDireccion.importe;
        total += grupoDireccion.importe;
        impresas += grupoDireccion.ordenes;
        grupoDireccion = {};
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const int tipo = NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA")));
            const qint32 direccion = NzLargo(fila.value(QStringLiteral("DYD_ClaveDire")));
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // A change of type ends the directorate as well, even when the next type starts with
            // the same one. Its line must come before the subtotal, which is fed by it.
            if (tipo != tipoActual && tipoActual != 0) {
                lineaDireccion();
                tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            } else if (direccion != direccionActual && direccionActual > 0) {
                lineaDireccion();
            }
            // Compares with the previous row's type, so it must run before tipoActual is updated;
            // the headings come after the old group's subtotal.
            if (tipo != tipoActual) tipos.encabezadoTipo(tipo);
            // Counts an order at its first line: rows of orders 20, 20 and 21 count as 2. It
            // relies on the lines of an order being together and runs after the breaks, so the
            // order goes to the new group.
            if (folio != folioAnterior) ++grupoDireccion.ordenes;
            tipoActual = tipo;
            direccionActual = direccion;
            folioAnterior = folio;
            // Every row adds its amount, also when its order was already counted.
            grupoDireccion.importe += Num(fila.value(QStringLiteral("ORDC_Total")));
        },
        [&] {
            // The last directorate has no following row to print it, and both the type subtotal
            // and the general total take their figures from it.
            lineaDireccion();
            tipos.subtotal(NombreTipo(tipoActual), grupoTipo);
            tipos.cierre(impresas, total);
        });
}

} // namespace talvero::ReportesCompras::detalle
