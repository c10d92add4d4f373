// RelOCompras: the purchase orders released within a range of release dates and hours, for one
// supplier and delivery warehouse or all, one row per order with the sum of its lines' totals;
// the search in the list, its printout and the reprint of one of its orders.
#include "purchasing/seguimiento_p.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/autorizacion.h"
#include "requests/textos_solicitud.h"

namespace talvero::SeguimientoOrden {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The two rows of column titles below are padded to this same 122, so a change of width has to
// reach them too.
const QString kRegla(122, u'-');

// The warehouse part of the filter: the warehouse asked for, and the orders delivered straight to
// a department (the direct-delivery warehouse) only when asked for.
void condicionAlmacen(Autorizacion::Condicion& c, const FiltroLiberadas& f)
{
    // With direct warehouse 9 and warehouse 3 asked for, the filter keeps 3 and 9 when direct
    // orders are wanted, and 3 alone otherwise. Asking for warehouse 9 itself without direct
    // orders gives "= 9 AND <> 9", which matches nothing. With no warehouse and direct orders
    // wanted, no condition is added at all.
    const int directa = Parametros.PAR_AlmacenEntregaDirecta;
    if (f.cargoDirecto) {
        if (f.almacen > 0)
            c.Agrega(QStringLiteral("(S.ORDC_EntregarEN = ? OR S.ORDC_EntregarEN = ?)"), {f.almacen, directa});
    } else if (f.almacen > 0) {
        c.Agrega(QStringLiteral("(S.ORDC_EntregarEN = ? AND S.ORDC_EntregarEN <> ?)"), {f.almacen, directa});
    } else {
        // In SQL a null warehouse is not "different" from anything, so an order without one is
        // left out here.
        c.Agrega(QStringLiteral("S.ORDC_EntregarEN <> ?"), {directa});
    }
}

} // namespace

// Builds the WHERE from the filter piece by piece. Each condition is added together with its
// values, so the placeholders in Texto() and the list in Valores() keep the same order; a
// condition written straight into the SQL with its own placeholder would shift them.
QList<OrdenLiberada> OrdenesLiberadas(const FiltroLiberadas& filtro)
{
    Autorizacion::Condicion c;
    c.Agrega(QStringLiteral("S.ORDC_Liberada = 1"));
    c.RangoFechas(QStringLiteral("S.ORDC_FechaLib"), filtro.desde, filtro.hasta);
    // The hour is that of the moment of saving, while the date above is the one the user typed in
    // the release window, so the two columns can belong to different days.
    c.RangoHoras(gCnn.dialect(), QStringLiteral("S.ORDC_HoraLib"), filtro.horaDesde, filtro.horaHasta);
    // A supplier of 0 or less stands for every supplier.
    if (filtro.proveedor > 0) c.Agrega(QStringLiteral("P.PRO_Clave = ?"), {filtro.proveedor});
    condicionAlmacen(c, filtro);
    // The inner joins leave out an order with no lines or with no supplier record. The order's
    // status is not tested, so a released order cancelled later still appears. Grouping by the
    // header columns does not split an order, since they have one value per folio.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT S.SMSC_FolioORC, SUM(D.ORDC_Total), S.ORDC_FechaLib, S.ORDC_HoraLib, P.PRO_Clave, "
                       "P.PRO_Nombre FROM COM_OrdenCOMPRA S INNER JOIN COM_OrdenCOMPRAD D ON D.SMSC_FolioORC = "
                       "S.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON P.PRO_Clave = S.PRO_Clave WHERE ") +
            c.Texto() +
            QStringLiteral(" GROUP BY S.SMSC_FolioORC, S.ORDC_FechaLib, S.ORDC_HoraLib, P.PRO_Clave, P.PRO_Nombre "
                           "ORDER BY S.SMSC_FolioORC"),
        c.Valores());
    QList<OrdenLiberada> lista;
    // Each order's sum is rounded to two decimals here, before anything adds the orders together.
    for (; !rs.eof(); rs.moveNext())
        lista.append({NzLargo(rs.value(0)), MenuModulo::NzDecimal(rs.value(1)).rounded(2),
                      MenuModulo::NzFecha(rs.value(2)).date(), MenuModulo::NzFecha(rs.value(3)).time(),
                      NzLargo(rs.value(4)), NzTexto(rs.value(5))});
    return lista;
}

// Gives the position of the first match, or -1. Type 1 looks for a supplier and type 2 for a
// folio. A supplier with several orders is found at the first one, which in the list from
// OrdenesLiberadas is the lowest folio.
int BuscaEnLista(const QList<OrdenLiberada>& lista, int tipo, qint32 numero)
{
    if (tipo != 1 && tipo != 2) return -1;
    for (int i = 0; i < lista.size(); ++i)
        if ((tipo == 1 ? lista.at(i).proveedor : lista.at(i).folio) == numero) return i;
    return -1;
}

QString TextoOpciones(qint32 proveedor, const QString& nombreProveedor, qint32 almacen, const QString& nombreAlmacen)
{
    QString texto = proveedor > 0 ? QStringLiteral("Proveedor ") + QString::number(proveedor) + QStringLiteral(": ") +
                                        nombreProveedor
                                  : QStringLiteral("TODOS LOS PROVEEDORES");
    texto += almacen > 0
                 ? QStringLiteral(", Almacén ") + QString::number(almacen) + QStringLiteral(": ") + nombreAlmacen
                 : QStringLiteral(", TODOS LOS ALMACENES");
    return texto;
}

void ImprimeLiberadas(const QList<OrdenLiberada>& lista, const QString& opciones, const QDate& desde,
                      const QDate& hasta)
{
    // An empty list returns before the printer is touched, so no report is started that would need
    // closing.
    if (lista.isEmpty()) return;
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
    p.EncabezadoEstandar();
    p.ConfiguraPagina(-1, -1, 0, 0);
    p.Titulo(QStringLiteral("RELACIÓN DE ÓRDENES DE COMPRA LIBERADAS DEL ") +
             TextosSolicitud::FechaMes(TextosSolicitud::DesdeAbierto(desde)) + QStringLiteral(" AL ") +
             TextosSolicitud::FechaMes(TextosSolicitud::HastaAbierto(hasta)));
    p.AgregaEncabezado(QStringLiteral("OPCIONES DE IMPRESION: ") + opciones);
    p.AgregaEncabezado(kRegla);
    p.AgregaEncabezado(QStringLiteral("---------------------ORDEN COMPRA-------------------- "
                                      "------------------------P R O V E E D O R-------------------------- ")
                           .leftJustified(122, u'-'));
    p.AgregaEncabezado(
        QStringLiteral("NUMERO FECHA LIB      HORA LIB            IMPORTE     CLAVE - NOMBRE").leftJustified(122));
    p.AgregaEncabezado(kRegla);
    // Five fields, in the order of the arguments passed below: folio, date, hour, amount, and
    // supplier. The last is 69 characters wide, its two backslashes included. Changing a field
    // means moving the column titles above as well.
    const QString mascara =
        QStringLiteral("#####  \\           \\ \\             \\ #,###,##0.00     \\") + QString(67, u' ') + u'\\';
    Decimal suma;
    for (const OrdenLiberada& o : lista) {
        // The supplier's code is filled with zeros to five digits: 42 prints as "00042 - name".
        p.ImprimeUsing(mascara, o.folio, TextosSolicitud::FechaMes(o.fechaLib),
                       o.horaLib.toString(QStringLiteral("hh:mm:ss AP")), o.importe,
                       QStringLiteral("%1").arg(o.proveedor, 5, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
                           o.nombreProveedor);
        // Adds the amounts already rounded, so the total agrees with the rows as printed.
        suma += o.importe;
    }
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeUsing(QString(15, u' ') + QStringLiteral("Total Importes:      ##,###,##0.00"), suma);
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(QString(6, u' ') + QStringLiteral("TOTAL DE REGISTROS: ") + QString::number(lista.size()));
    p.SaltoPagina();
    p.FinReporte();
}

OrdenCompra::Emision ReimprimeOrden(qint32 folio, const OrdenCompra::Interaccion& interaccion)
{
    // This untouched result is what the caller gets when the folio is refused or the order is
    // cancelled.
    OrdenCompra::Emision resultado;
    OrdenCompra::Orden orden;
    orden.tipo = OrdenCompra::Tipo::Reimpresion;
    // The print happens only for an order the reprint's own check accepted.
    if (!OrdenCompra::ValidaFolioOrden(orden, folio)) return resultado;
    OrdenCompra::MuestraOrden(orden);
    // Tested after the order has been loaded and before Reimprime, so a cancelled order gives a
    // message and no print.
    if (orden.estatus == QLatin1String("C")) {
        MsgBox(QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."), vbExclamation,
               QStringLiteral("MENSAJE"));
        return resultado;
    }
    return OrdenCompra::Reimprime(orden, interaccion);
}

} // namespace talvero::SeguimientoOrden
