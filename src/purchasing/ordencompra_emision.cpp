// The issue of a purchase order: the checks of a new order, the additional data, the layout,
// then the one transaction that writes the order with its commitment and its activity log, then
// the print and the signature file. A reprint changes the additional data and the delivery
// place in one transaction before it prints.
#include "purchasing/ordencompra.h"
#include "purchasing/ordencompra_p.h"

#include "accounting/presupuesto.h"
#include "accounting/validapresupuesto.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_bitacora.h"
#include "core/formato/formato.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QMap>

namespace talvero::OrdenCompra {

using namespace detalle;
using MenuModulo::NzDecimal;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// How many times an issue takes the next folio when another workstation took the one it had.
constexpr int kIntentosFolio = 8;

// The hook lives in a function-local static and is returned by reference, so the setter and
// escribe share one object, built on first use.
std::function<void(const QString&)>& puntoDeEscritura()
{
    static std::function<void(const QString&)> punto;
    return punto;
}

// Kept the same way as the write hook. While it holds a function, imprime calls that function
// instead of ImprimeOrden.
Impresion& impresion()
{
    static Impresion hook;
    return hook;
}

// Called just before a write, inside the transaction that holds it, with the name of the table,
// column or procedure about to change. A hook that throws therefore leaves by the same path as a
// write that failed at that step.
void escribe(const char* paso)
{
    if (puntoDeEscritura()) puntoDeEscritura()(QString::fromLatin1(paso));
}

// The request and the quotation keys the procedures take: a direct order names its request and
// no quotation.
QVariantList llaves(const Orden& orden)
{
    // A direct order of request 120 gives (120, 0, 0). Both forms have three values, so a caller
    // can append more arguments or bind them to the same three placeholders.
    if (orden.tipo == Tipo::Directa) return {orden.solicitud, 0, 0};
    return {orden.consecCOM, orden.grupo, orden.numero};
}

// The request's mark: bought for stock, its budget not checked at capture (only with the link).
bool esCompraParaAlmacen(db::Connection& cnn, const Orden& orden)
{
    // Without the accounting link the procedure is not called and the answer is false:
    // ValidaPresupuestoCompra then passes at once and the header stores 0 in ORDC_SinValidarPpto.
    if (!Parametros.EMP_EnlaceContable) return false;
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_ValidaPresupuesto"), llaves(orden));
    return !rs.eof() && MenuModulo::NzBooleano(rs.value(QStringLiteral("SMSC_ValidaPresupuesto")));
}

// R1 followed by R2 as the procedure wrote them (R2 begins with its own separator).
QString textoFormaPago(const db::Recordset& rs)
{
    if (rs.eof()) return {};
    // R2 is kept untrimmed because its leading separator is what divides it from R1; the trimmed
    // copy serves only to tell whether it is blank.
    const QString r2 = rs.value(QStringLiteral("R2")).toString();
    return NzTexto(rs.value(QStringLiteral("R1"))) + (r2.trimmed().isEmpty() ? QString() : r2);
}

// Steps 16 and 17: the payment text and the currency printed (and the text stored).
void textosDeImpresion(Orden& orden)
{
    std::optional<db::Recordset> forma;
    // A new order has no row to look up by folio yet, so its text comes from the request or the
    // quotation. An order already issued is read by its folio.
    if (orden.nueva)
        forma = procedimiento(QStringLiteral("COM_ObtenerTextoFormaPago"),
                              orden.tipo == Tipo::Directa ? QVariantList{orden.solicitud} : llaves(orden));
    else
        forma = procedimiento(QStringLiteral("COM_ObtenerTextoFormaPagoOC"), {orden.folio});
    // No result, or an empty one, leaves the text the order already carried. For a new order this
    // has to run before GrabaOrden, which stores formaPago in the header.
    if (forma && !forma->eof()) orden.formaPago = textoFormaPago(*forma);
    // The request goes in the fourth place only for a direct order or a reprint. A direct order of
    // request 120 sends (0, 0, 0, 120); a quotation order sends its three keys and 0.
    const QVariantList moneda = orden.tipo == Tipo::Directa
                                    ? QVariantList{0, 0, 0, orden.solicitud}
                                    : QVariantList{orden.consecCOM, orden.grupo, orden.numero,
                                                   orden.tipo == Tipo::Reimpresion ? orden.solicitud : 0};
    std::optional<db::Recordset> rs = procedimiento(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"), moneda);
    if (rs && !rs->eof()) {
        orden.monedaDescripcion = NzTexto(rs->value(QStringLiteral("TIM_Descripcion")));
        // Currency key 1 is the only one not treated as foreign.
        orden.monedaExtranjera = NzLargo(rs->value(QStringLiteral("TIM_Clave"))) != 1;
    }
}

// The chooser and the layout file: nullopt when there is nothing to print on (cancelled, the
// file gone or empty, or a layout that cannot print, which is told).
std::optional<Formato::TablaImpresion> eligeFormato(const Interaccion& interaccion)
{
    // Both globals are emptied before the chooser runs, so a printer or layout picked for an
    // earlier document does not stay behind as this one's choice.
    gImpresora.clear();
    gFormato.clear();
    if (interaccion.eligeFormato) interaccion.eligeFormato();
    const QString ruta = GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD"));
    if (ruta.isEmpty()) return std::nullopt;
    Formato::TablaImpresion tabla = Formato::LeeTabla(ruta, Formato::Clase::OrdenCompra);
    // The empty layout is tested before the error text: it ends quietly as a cancelled choice,
    // while a layout with an error is told to the clerk first.
    if (tabla.vacio) return std::nullopt;
    if (!tabla.error.isEmpty()) {
        MsgBox(tabla.error, vbCritical, QStringLiteral("ERROR"));
        return std::nullopt;
    }
    return tabla;
}

// With a hook installed the result is Impreso whatever the hook did, so Reimprime goes on to its
// write.
Formato::Resultado imprime(const Orden& orden, const Formato::TablaImpresion& tabla)
{
    if (!impresion()) return ImprimeOrden(orden, tabla);
    impresion()(orden, tabla);
    return Formato::Resultado::Impreso;
}

// Shared by the log line GrabaOrden writes and the one a reprint writes, so both describe the
// order in the same form.
QString textoBitacora(const Orden& orden)
{
    return QStringLiteral("OC No. ") + QString::number(orden.folio) + DatosBITdeOC(orden.renglones);
}

// Used for a reprint, after its transaction has committed. GrabaOrden does not come through here:
// it hands its own connection to RecordTrace so that the line belongs to the order's transaction.
void bitacora(const Orden& orden, int accion)
{
    GLOBALES::RecordTrace(GLOBALES::bitacora::OrdenCompra, accion, textoBitacora(orden));
}

// The folio is a separate argument because a new order shows a number that is only proposed;
// orden.folio itself is not touched by opening the dialog.
Dialogo dialogoDe(const Orden& orden, qint32 folio)
{
    Dialogo d;
    d.directa = orden.tipo == Tipo::Directa;
    d.folio = QString::number(folio);
    d.fecha = orden.fechaElaboracion;
    d.formulo = orden.formulo;
    d.control = orden.controlPresupuestal;
    d.solicitud = orden.solicitud;
    d.datos = orden.adicionales;
    return d;
}

// The dialog's folio is deliberately not copied here. Emite reads it for a new order, and for a
// reprint ignores it, so an issued order keeps its number.
void aplicaDialogo(Orden& orden, const Dialogo& d)
{
    orden.fechaElaboracion = d.fecha;
    orden.formulo = d.formulo;
    orden.controlPresupuestal = d.control;
    orden.adicionales = d.datos;
}

QVariant claveNumerica(const QString& clave)
{
    return MenuModulo::ValLargo(clave);
}
// An invalid date becomes a null value in the table; a valid one is stored at midnight.
QVariant fechaODefecto(const QDate& fecha)
{
    return fecha.isValid() ? QVariant(QDateTime(fecha, QTime(0, 0))) : QVariant();
}

// Values are bound by position: the fourteen below must stay in the order of the column list.
// actualizaDatosAdicionales writes the same columns with the folio last, so a new column has to be
// added in both.
void insertaDatosAdicionales(db::Connection& cnn, const Orden& orden)
{
    const DatosAdicionales& a = orden.adicionales;
    cnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, NombreSprog, "
                               "NombreObra, Solicito, Dependencia, Unidad, NumReq, Unidad1, NumReq1, "
                               "FechaCompromiso, TipoMaterial, Laboratorio, ChequeUrgente) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {orden.folio, claveNumerica(a.claveProg), claveNumerica(a.claveSProg), claveNumerica(a.claveObra),
                 texto(a.solicito, 100), texto(a.dependencia, 100), texto(a.nomUnidad, 100), texto(a.numReq, 30),
                 texto(a.nomUnidad1, 100), texto(a.numReq1, 30), fechaODefecto(a.fechaCompromiso),
                 texto(a.tipoMaterial, 100), a.laboratorio ? 1 : 0, a.chequeUrgente ? 1 : 0});
}

// The additional data of an issued order rewritten (added when it had none).
void actualizaDatosAdicionales(db::Connection& cnn, const Orden& orden)
{
    const DatosAdicionales& a = orden.adicionales;
    const db::Recordset rs =
        cnn.execute(QStringLiteral("UPDATE COM_OrdenCompra_Datos SET NombreProg = ?, NombreSprog = ?, NombreObra = ?, "
                                   "Solicito = ?, Dependencia = ?, Unidad = ?, NumReq = ?, Unidad1 = ?, NumReq1 = ?, "
                                   "FechaCompromiso = ?, TipoMaterial = ?, Laboratorio = ?, ChequeUrgente = ? "
                                   "WHERE SMSC_FolioORC = ?"),
                    {claveNumerica(a.claveProg), claveNumerica(a.claveSProg), claveNumerica(a.claveObra),
                     texto(a.solicito, 100), texto(a.dependencia, 100), texto(a.nomUnidad, 100), texto(a.numReq, 30),
                     texto(a.nomUnidad1, 100), texto(a.numReq1, 30), fechaODefecto(a.fechaCompromiso),
                     texto(a.tipoMaterial, 100), a.laboratorio ? 1 : 0, a.chequeUrgente ? 1 : 0, orden.folio});
    // No row touched means the order had no additional data yet. The insert runs on the same
    // connection, inside the caller's transaction.
    if (rs.recordsAffected() == 0) insertaDatosAdicionales(cnn, orden);
}

// The delivery place goes into the order only as the whole number its box holds: a box with
// text, or with nothing, leaves the order's as it was (never 0 in its place).
void actualizaEntrega(db::Connection& cnn, const Orden& orden)
{
    bool esNumero = false;
    // toInt accepts the text only if all of it is a number: " 12 " gives 12, while "12 B" and an
    // empty box fail and nothing is written. A typed 0 or a negative number does pass; Reimprime
    // relies on the negative case for a direct charge.
    const qint32 entrega = orden.almacen.trimmed().toInt(&esNumero);
    if (!esNumero) return;
    escribe("ORDC_EntregarEN");
    cnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = ? WHERE SMSC_FolioORC = ?"),
                {entrega, orden.folio});
}

// Step 25: one row of the commitment report per account of the order.
void reporteCompromiso(db::Connection& cnn, const Orden& orden)
{
    QString programa, subprograma;
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_Corvi_ListaCuentasOC"), {orden.folio});
    for (; !rs.eof(); rs.moveNext()) {
        const QString ccosto = NzTexto(rs.value(QStringLiteral("CCosto")));
        // The programme is looked up by the fourth and fifth characters of the cost centre:
        // "0012534" gives "25".
        db::Recordset nombres = cnn.callProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), {ccosto.mid(3, 2)});
        if (!nombres.eof()) {
            programa = NzTexto(nombres.value(QStringLiteral("Programa")));
            subprograma = NzTexto(nombres.value(QStringLiteral("SubPrograma")));
        }
        const Decimal importe = NzDecimal(rs.value(QStringLiteral("Importe")));
        const QString cuenta = NzTexto(rs.value(QStringLiteral("Cuenta")));
        QString partida;
        // A direct order takes the budget line from its own row. A quotation order has one only
        // when the company keeps budgets at that level, and then the alternate line of the
        // request's destination replaces it if there is one. Otherwise the report gets an empty
        // text.
        if (orden.tipo == Tipo::Directa) {
            partida = NzTexto(rs.value(QStringLiteral("Partida")));
        } else if (Parametros.EMP_PttosNivelPartidaenCuenta > 0) {
            partida = NzTexto(rs.value(QStringLiteral("Partida")));
            db::Recordset alterna = cnn.execute(
                QStringLiteral("SELECT P.INV_DestinoPartidaAlterna FROM COM_SolicMaterialC S INNER JOIN "
                               "INV_DestinosPartidas P ON P.INV_DestinoClave = S.TOD_Clave AND P.EMP_Clave = ? "
                               "WHERE S.SMSC_ConsecCOM = ?"),
                {gEmpClave, orden.consecCOM});
            // The first row decides; with no destination row the line read from the procedure
            // stays.
            if (!alterna.eof()) partida = NzTexto(alterna.value(0));
        }
        const QDate fecha = MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date();
        db::Recordset acoplada =
            cnn.callProcedure(QStringLiteral("GEN_CuentaAcoplada"), {rs.value(QStringLiteral("CuentaMayor"))});
        // An account the procedure returns nothing for is reported as not coupled.
        const bool esAcoplada =
            !acoplada.eof() && MenuModulo::NzBooleano(acoplada.value(QStringLiteral("EsCuentaAcoplada")));
        escribe("COM_Corvi_ActualizaReporteCompromisoOC");
        // The arguments are positional. The amount goes in twice, the month as two digits (March
        // is "03"), and the cost centre is left empty when the company validates budgets by
        // account alone.
        cnn.callProcedure(
            QStringLiteral("COM_Corvi_ActualizaReporteCompromisoOC"),
            {programa, subprograma, ModContabilidad::NombreCuenta(cuenta), cuenta,
             Parametros.EMP_PttosValidarSoloCuenta ? QString() : NzTexto(rs.value(QStringLiteral("SoloCCosto"))),
             fecha.toString(QStringLiteral("yyyyMMdd")), QVariant(), orden.folio, QStringLiteral(" "), partida,
             orden.proveedor.nombre, valor(importe), valor(importe),
             QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0')),
             valor(ModContabilidad::PresupuestoModificado(cuenta, ccosto, 0)), 0, esAcoplada ? 1 : 0});
    }
}

// Must run inside GrabaOrden's transaction and before the other inserts, because this is the write
// that settles whether the folio is free. The flag sinValidar is what esCompraParaAlmacen answered
// for the order.
void insertaEncabezado(db::Connection& cnn, const Orden& orden, bool sinValidar)
{
    db::Recordset sub =
        cnn.execute(QStringLiteral("SELECT SDD_ClaveSubDire FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                    {orden.solicitud});
    // A request that is not found gives subdirection 0 rather than stopping the issue.
    const qint32 subdireccion = sub.eof() ? 0 : MenuModulo::NzEntero(sub.value(0));
    QDate fecha = leeFecha(orden.fechaElaboracion);
    // The date comes from a text box; one that cannot be read as a date falls back to today.
    if (!fecha.isValid()) fecha = QDate::currentDate();
    QDateTime ahora = QDateTime::currentDateTime();
    // The time is stored to the minute: 14:37:52 becomes 14:37:00.
    ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute(), 0));
    const bool directa = orden.tipo == Tipo::Directa;
    // A direct order has no quotation, so its request number fills SMSC_ConsecCOM as well as
    // SMSC_Consecutivo, and group, number and currency are 0. This matches what llaves gives for
    // the same order. The status is a literal in the statement, so it has no value in the list.
    cnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_HoraELAB, DYD_ClaveDire, "
                       "DYD_ClaveDepa, SDD_ClaveSubDire, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, ORDC_TipoORDEN, "
                       "ORDC_EntregarEN, SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo, PRO_Clave, "
                       "ORDC_FormaPago, TIM_Clave, ORDC_EstatusC, ORDC_SinValidarPpto) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)"),
        {orden.folio, QDateTime(fecha, QTime(0, 0)), ahora, orden.direccionClave, orden.departamento, subdireccion,
         orden.tipo1, orden.tipo2, orden.tipoOrden, MenuModulo::ValLargo(orden.almacen),
         directa ? orden.solicitud : orden.consecCOM, directa ? 0 : orden.grupo, directa ? 0 : orden.numero,
         orden.solicitud, orden.proveedor.clave, texto(orden.formaPago, 500), directa ? 0 : orden.moneda,
         sinValidar ? 1 : 0});
}

void insertaRenglones(db::Connection& cnn, const Orden& orden)
{
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    const QString sql = QStringLiteral(
        "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, "
        "SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_SubCta, SMSD_SSubCta, SMSD_SSSubCta, ORDC_UnidadM, "
        "ORDC_Marca, ORDC_TiempoENT, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total, "
        "ORDC_EstatusD, DOC_CantEntrada, DOC_FolioUltEntrada, DOC_CantDevuelta, DOC_FolioUltDevol, "
        "DOC_CantCancelada, DOC_FolioUltCancel, DOC_CantDevueltaDef, DOC_FolioUltDevolDef, DOC_CantSaldo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, '', 0, 0, 0, 0, 0, 0, 0, 0, ?)");
    int renglon = 0;
    for (const Renglon& r : orden.renglones) {
        if (r.cantidad <= Decimal()) continue;
        // The code is normalised on a copy, so the order's own line, which is also printed and
        // logged, keeps the code it had.
        QString codigo = r.codigo.trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        escribe("COM_OrdenCOMPRAD");
        // The quantity is bound twice: as ORDC_Cantidad and, last, as DOC_CantSaldo. A line of 10
        // starts with 10 outstanding and with nothing received, returned or cancelled.
        cnn.execute(sql, {orden.folio, ++renglon, hoy, codigo, texto(r.descripcion, 500), texto(r.cuenta, 50),
                          texto(r.ccosto, 50), texto(r.partida, 20), texto(r.unidad, 20), texto(r.marca, 50),
                          valor(r.tiempoEntrega), valor(r.cantidad), valor(r.precio), valor(r.importe),
                          valor(r.impuesto), valor(r.total), valor(r.cantidad)});
    }
}

// The quotation's payment terms become the order's schedule: one row, the order's total, the
// date of the terms' first part. False when the quotation has no terms.
bool insertaCalendario(db::Connection& cnn, const Orden& orden)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PAG_FormaPago, PAG_FechaEstimada FROM COM_FormaPagoCotizacion WHERE "
                       "SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ? ORDER BY PAG_Consecutivo"),
        {orden.consecCOM, orden.grupo, orden.numero});
    // GrabaOrden turns this false into sinTerminos. The missing schedule does not stop the order:
    // Emite mentions it after the commit.
    if (rs.eof()) return false;
    const QDateTime fecha = MenuModulo::NzFecha(rs.value(1));
    escribe("COM_FormaPagoOC");
    // A quotation with three parts and an order total of 900 still gives one row of 900, not
    // three. The total fills both PAG_ImportePago and PAG_ImporteDcto, and the row is numbered 1.
    cnn.execute(
        QStringLiteral("INSERT INTO COM_FormaPagoOC (SMSC_FolioORC, SMSC_Consecutivo, SMSC_ConsecCOM, "
                       "SCOC_Grupo, SCOC_Numero, PAG_FormaPago, PAG_Consecutivo, PAG_ImportePago, "
                       "PAG_ImporteDcto, PAG_FechaEstimada, PAG_Generada, PAG_ImportePagado, "
                       "PAG_PermiteActualizarPago, SCH_Folio) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 0, 0, 0, 0)"),
        {orden.folio, orden.solicitud, orden.consecCOM, orden.grupo, orden.numero, rs.value(0),
         valor(orden.totales.total), valor(orden.totales.total), fecha.isValid() ? QVariant(fecha) : QVariant()});
    return true;
}

} // namespace

// Replaces whatever hook was set, for the whole process; an empty function turns it off, because
// escribe tests it before calling.
void FijaPuntoDeEscritura(std::function<void(const QString&)> punto)
{
    puntoDeEscritura() = std::move(punto);
}
// An empty function brings back the real printing.
void FijaImpresion(Impresion hook)
{
    impresion() = std::move(hook);
}

// Reads the highest folio and adds one: 412 gives 413, and an empty table gives 1. Nothing is
// reserved, so two workstations can be offered the same number; GrabaOrden settles that when it
// inserts the header.
qint32 FolioPropuesto(db::Connection& cnn)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT COALESCE(MAX(SMSC_FolioORC), 0) + 1 FROM COM_OrdenCOMPRA"));
    return rs.eof() ? 1 : NzLargo(rs.value(0), 1);
}

// Expects the checks to be done and the payment text loaded. Failures leave as exceptions before
// the commit, with orden.folio possibly already set; Emite puts it back to 0. Notices for the
// clerk are returned in Grabacion, so no message box holds the transaction open.
Grabacion GrabaOrden(db::Connection& cnn, Orden& orden, qint32 folioElegido)
{
    Grabacion g;
    const bool directa = orden.tipo == Tipo::Directa;
    db::Transaccion transaccion(cnn);
    // Asked before the header is inserted because the answer is one of its columns.
    const bool sinValidar = esCompraParaAlmacen(cnn, orden);
    // The folio is taken here, under the order table's unique key: a folio another
    // workstation wrote meanwhile moves this order to the next free one.
    orden.folio = folioElegido > 0 ? folioElegido : FolioPropuesto(cnn);
    // Only the header is retried, since no other row has used the folio yet. If folio 500 is taken
    // and the highest is 620, the next try uses 621. There are at most eight inserts: a duplicate
    // on the eighth is rethrown.
    for (int intento = 1;; ++intento) {
        try {
            escribe("COM_OrdenCOMPRA");
            insertaEncabezado(cnn, orden, sinValidar);
            break;
        } catch (const db::DbError& e) {
            // Any database error other than a duplicate key is rethrown at once, as another folio
            // would not cure it.
            if (e.nativeNumber() != db::native::DuplicateKey || intento >= kIntentosFolio) throw;
            orden.folio = FolioPropuesto(cnn);
            g.folioCambiado = true;
        }
    }
    // From here on the folio is final, and the rows below can refer to it.
    escribe("COM_OrdenCompra_Datos");
    insertaDatosAdicionales(cnn, orden);
    insertaRenglones(cnn, orden);
    escribe("COM_SolicMaterialC");
    // The request, and below it the quotation, are marked with the folio that was finally taken,
    // not with the one proposed in the dialog.
    cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = ? WHERE SMSC_Consecutivo = ?"),
                {orden.folio, orden.solicitud});
    escribe("COM_SolicCOTC");
    cnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SMSC_FolioORC = ? WHERE SMSC_ConsecCOM = ? AND "
                               "SCOC_Grupo = ? AND SCOC_Numero = ?"),
                QVariantList{orden.folio} + llaves(orden));
    escribe("COM_ActualizaFormaPago");
    cnn.callProcedure(QStringLiteral("COM_ActualizaFormaPago"), {orden.folio});
    // The payments of a direct order are generated by a procedure; a quotation order takes its
    // schedule from the terms of the quotation.
    if (directa) {
        escribe("COM_GeneraListaPagosOC");
        cnn.callProcedure(QStringLiteral("COM_GeneraListaPagosOC"), {orden.folio});
    } else {
        g.sinTerminos = !insertaCalendario(cnn, orden);
    }
    // A quotation order commits its budget with or without the accounting link, a direct order
    // only with it. The commitment report further down needs the link in both cases.
    if (!directa || Parametros.EMP_EnlaceContable) {
        escribe("COM_ComprometePresupuesto");
        cnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {orden.folio});
    }
    if (Parametros.EMP_EnlaceContable) reporteCompromiso(cnn, orden);
    actualizaEntrega(cnn, orden);
    // The log line goes with the order: none is issued without it.
    GLOBALES::RecordTrace(cnn, GLOBALES::bitacora::OrdenCompra, GLOBALES::bitacora::Alta, textoBitacora(orden));
    // Everything above becomes visible together here. Anything that needs the order to exist for
    // certain, such as printing, must come after this line.
    transaccion.commit();
    g.folio = orden.folio;
    return g;
}

// A price of zero is accepted only on a line whose quantity is also zero, which insertaRenglones
// then leaves out. Quantity 2 at price 0 is refused; quantity 0 at price 0 passes. The check ends
// at the first line without a code.
bool ValidaImportesCero(const Orden& orden)
{
    for (const Renglon& r : orden.renglones) {
        if (r.codigo.isEmpty()) break;
        if (r.cantidad > Decimal() && r.precio <= Decimal()) {
            MsgBox(QStringLiteral("Debe definir la cantidad en CEROS cuando el importe del artículo es CERO"),
                   vbInformation);
            return false;
        }
    }
    return true;
}

bool ValidaCantidadSolicitud(const Orden& orden)
{
    const bool directa = orden.tipo == Tipo::Directa;
    return protegido(
        [&] {
            for (const Renglon& r : orden.renglones) {
                if (r.codigo.isEmpty()) break;
                if (r.cantidad <= Decimal()) continue;
                // The procedure receives the three keys, then the code and the quantity. Only a
                // positive CantidadExcedida refuses the order; an empty result lets the line
                // through.
                db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ValidaProductoNoIncluidoEnOC"),
                                                      llaves(orden) + QVariantList{r.codigo, valor(r.cantidad)});
                if (!rs.eof() && NzDecimal(rs.value(QStringLiteral("CantidadExcedida"))) > Decimal()) {
                    QString texto = QStringLiteral("Si se genera la orden de compra, se habrá excedido la cantidad de "
                                                   "articulos indicados en la solicitud de material");
                    if (!directa) texto += u'.';
                    MsgBox(texto, vbInformation);
                    return false;
                }
            }
            return true;
        },
        false);
}

// One line with a code that is not blank is enough, wherever it stands. Emite asks this only of
// direct orders.
bool ValidaHayProductos(const Orden& orden)
{
    for (const Renglon& r : orden.renglones)
        if (!r.codigo.trimmed().isEmpty()) return true;
    MsgBox(QStringLiteral("Debe indicar por lo menos un producto."), vbInformation, orden.titulo());
    return false;
}

// Only purchases for stock are checked here; the others return true before any line is read. The
// amounts are gathered by account and cost centre and then handed to the shared budget check in
// one call, whose answer is returned.
bool ValidaPresupuestoCompra(const Orden& orden)
{
    return protegido(
        [&] {
            if (!esCompraParaAlmacen(gCnn, orden)) return true;
            const bool pravelia = orden.tipo == Tipo::Cotizacion && empresaContiene("DE PRAVELIA");
            QList<ModContabilidad::RenglonPresupuesto> cuentas;
            for (int i = 0; i < orden.renglones.size(); ++i) {
                const Renglon& r = orden.renglones.at(i);
                if (r.cantidad <= Decimal()) continue;
                db::Recordset producto = gCnn.execute(
                    QStringLiteral("SELECT PRD_Esproducto FROM GEN_Producto WHERE PRD_Codigo = ?"), {r.codigo});
                // A code missing from the catalogue is treated as a product.
                const bool esProducto = producto.eof() || MenuModulo::NzBooleano(producto.value(0));
                QVariantList valores = llaves(orden) + QVariantList{r.codigo, valor(r.cantidad)};
                if (pravelia || !esProducto) valores << i + 1;
                db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_CuentasImportesOCXProducto"), valores);
                if (rs.eof()) continue;
                const QString cuenta = NzTexto(rs.value(QStringLiteral("Cuenta")));
                const QString ccosto = NzTexto(rs.value(QStringLiteral("CCosto")));
                const Decimal importe = rGenerales::Redondea2(NzDecimal(rs.value(QStringLiteral("Importe"))));
                auto igual = std::find_if(cuentas.begin(), cuentas.end(),
                                          [&](const auto& c) { return c.cuenta == cuenta && c.ccosto == ccosto; });
                // Lines on the same account and cost centre are added together, so two of 600 are
                // checked as 1200 and not as two amounts that might each fit the budget.
                if (igual != cuentas.end())
                    igual->importe += importe;
                else
                    cuentas.append({cuenta, ccosto, importe});
            }
            const bool directa = orden.tipo == Tipo::Directa;
            return ModContabilidad::ValidaPresupuestoSolicitud(
                leeFecha(orden.fechaElaboracion), directa ? orden.solicitud : orden.consecCOM,
                directa ? 0 : orden.grupo, directa ? 0 : orden.numero, orden.solicitud, cuentas);
        },
        false);
}

// Must run before the order is written: afterwards its own lines would be among the earlier orders
// and count twice. Emite skips it for direct orders.
bool ValidaContrato(const Orden& orden)
{
    return protegido(
        [&] {
            // Each cost centre of the order against the amount its contract assigns it.
            QMap<QString, Decimal> porCCosto;
            // Cost centres are trimmed before they are used as keys, which is why the query on
            // earlier orders trims its column too.
            for (const Renglon& r : orden.renglones)
                if (!r.codigo.trimmed().isEmpty() && r.importe > Decimal()) porCCosto[r.ccosto.trimmed()] += r.importe;
            for (auto c = porCCosto.cbegin(); c != porCCosto.cend(); ++c) {
                db::Recordset contrato = gCnn.execute(
                    QStringLiteral(
                        "SELECT CC.CCC_Importe FROM COM_Contratos C INNER JOIN COM_ContratosDet CD ON "
                        "C.CON_Folio = CD.COD_Folio INNER JOIN COM_ContratosCC CC ON C.CON_Folio = CC.CCC_Folio "
                        "WHERE C.CON_Tipo = 0 AND C.CON_Proveedor = ? AND CD.COD_FolioSMS = ? AND "
                        "CC.CCC_CentroCostos = ?"),
                    {orden.proveedor.clave, orden.solicitud, c.key()});
                // A cost centre with no contract for this supplier and request has no limit.
                if (contrato.eof()) continue;
                // Adds up what the supplier's other orders for the same request already spent on
                // this cost centre, leaving out those with status 'C'.
                db::Recordset previas = gCnn.execute(
                    QStringLiteral(
                        "SELECT SUM(OD.ORDC_Importe) FROM COM_OrdenCOMPRAD OD INNER JOIN COM_OrdenCOMPRA OC "
                        "ON OD.SMSC_FolioORC = OC.SMSC_FolioORC WHERE OC.ORDC_EstatusC <> 'C' AND "
                        "OC.PRO_Clave = ? AND OC.SMSC_Consecutivo = ? AND TRIM(OD.SMSD_CCostos) = ? AND "
                        "EXISTS (SELECT 1 FROM COM_ContratosDet CD WHERE CD.COD_FolioSMS = OC.SMSC_Consecutivo)"),
                    {orden.proveedor.clave, orden.solicitud, c.key()});
                const Decimal anteriores = previas.eof() ? Decimal() : NzDecimal(previas.value(0));
                // Reaching the amount exactly is allowed. With a contract of 1000 and 700 already
                // ordered, 300 passes and 301 is refused. The figure compared is the lines'
                // ORDC_Importe, not their total with tax.
                if (NzDecimal(contrato.value(0)) < anteriores + c.value()) {
                    MsgBox(QStringLiteral("No se puede generar la Orden de Compra porque excede el importe asignado en "
                                          "el contrato...."),
                           vbInformation, orden.titulo());
                    return false;
                }
            }
            return true;
        },
        false);
}

// A new order goes through checks, dialog, layout, save and print; an issued one skips the checks
// and only updates before printing. Each early return carries its state in resultado, and the
// folio is filled in only at the end, after success.
Emision Emite(Orden& orden, const Interaccion& interaccion)
{
    Emision resultado;
    // Tested first and for reprints too: a delivery place of 0 or below stops the call before any
    // lookup.
    if (MenuModulo::ValLargo(orden.almacen) <= 0) {
        MsgBox(QStringLiteral("Debe indicar el ALMACEN"), vbInformation, orden.titulo());
        resultado.estado = Emision::FaltaAlmacen;
        return resultado;
    }
    const bool directa = orden.tipo == Tipo::Directa;
    // A new order's checks and its save stop at a lookup that fails: nothing is issued, and the
    // clerk is told so rather than shown a refusal the failure made up.
    const auto noEmitida = [&](const std::exception* e) {
        // GrabaOrden may have set a folio that was not committed. It is cleared here, and
        // orden.nueva is still true, so the same order can be issued again.
        orden.folio = 0;
        if (e)
            GLOBALES::MuestraFallaConMotivo(*e, QStringLiteral("No se llevó a cabo la inserción, favor de verificar"),
                                            orden.titulo());
        else
            MsgBox(QStringLiteral("No se llevó a cabo la inserción, favor de verificar\nOcurrió un error en la "
                                  "transacción de guardado de información"),
                   vbInformation, orden.titulo());
        resultado.estado = Emision::Fallida;
        return resultado;
    };
    qint32 folioPropuesto = orden.folio;
    if (orden.nueva) {
        try {
            // The guard covers the whole try block, so the checks and the folio lookup all run
            // while it is alive.
            const GLOBALES::DuranteGuardado guardado;
            // A refusal by the budget or the contract is reported as Limpiar. The refusals further
            // down return the state resultado started with, so the caller can tell the two apart.
            if (!ValidaPresupuestoCompra(orden) || (!directa && !ValidaContrato(orden))) {
                resultado.estado = Emision::Limpiar;
                return resultado;
            }
            // The checks stop at the first that fails, so the clerk sees one message at a time.
            const bool pasa =
                directa ? VerificarCantidadPedida(orden) && ValidaImportesCero(orden) && ValidaHayProductos(orden)
                        : ValidaCantidadSolicitud(orden) && ValidaImportesCero(orden);
            if (!pasa) return resultado;
            // Only a number to show in the dialog; another workstation can still take it before
            // the save.
            folioPropuesto = FolioPropuesto(gCnn);
        } catch (const std::exception& e) {
            return noEmitida(&e);
        }
    }

    // Folio and additional data; the dialog's answer, or nullopt when it was cancelled.
    const auto pideDatos = [&](qint32 folio) -> std::optional<Dialogo> {
        Dialogo d = dialogoDe(orden, folio);
        // Having no dialog callback counts as a cancelled dialog.
        if (!interaccion.datosAdicionales || !interaccion.datosAdicionales(d)) return std::nullopt;
        return d;
    };
    const auto [formuloArchivo, controlArchivo] = LeeFirmas();
    bool cambiaDatos = false;
    qint32 folioElegido = orden.folio;
    if (orden.nueva) {
        // The names from the signature file are only the dialog's starting values for a new order:
        // aplicaDialogo then replaces them with what the clerk left there, and EscribeFirmas
        // stores those after the issue.
        orden.formulo = formuloArchivo;
        orden.controlPresupuestal = controlArchivo;
        const std::optional<Dialogo> d = pideDatos(folioPropuesto);
        if (!d) {
            resultado.estado = Emision::Cancelada;
            return resultado;
        }
        aplicaDialogo(orden, *d);
        folioElegido = MenuModulo::ValLargo(d->folio);
        // A folio set in the global wins over the one typed. If neither is positive, GrabaOrden
        // asks for the next free folio itself.
        if (gFolioOrdenCompra > 0) folioElegido = gFolioOrdenCompra;
    } else {
        // An issued order keeps the names it was loaded with when the file has none. If the file
        // has just one of the two, both are taken from it and the other becomes blank.
        if (!formuloArchivo.isEmpty() || !controlArchivo.isEmpty()) {
            orden.formulo = formuloArchivo;
            orden.controlPresupuestal = controlArchivo;
        }
        if (MsgBox(QStringLiteral("¿Desea cambiar los datos adicionales de la orden de compra?"), vbQuestion + vbYesNo,
                   QStringLiteral("Cambios")) == vbYes) {
            const std::optional<Dialogo> d = pideDatos(orden.folio);
            if (!d) {
                resultado.estado = Emision::Cancelada;
                return resultado;
            }
            // A reprint prints the file's names whatever the dialog showed.
            const QString formulo = orden.formulo, control = orden.controlPresupuestal;
            aplicaDialogo(orden, *d);
            orden.formulo = formulo;
            orden.controlPresupuestal = control;
            // Only after a confirmed dialog is COM_OrdenCompra_Datos rewritten; answering no
            // leaves that table alone while the reprint goes on.
            cambiaDatos = true;
        }
    }

    // Printing comes after the writing, but its layout is known before anything is written.
    const std::optional<Formato::TablaImpresion> tabla = eligeFormato(interaccion);
    // Leaving here writes nothing to the database, though orden already holds the values from the
    // dialog.
    if (!tabla) {
        resultado.estado = Emision::Cancelada;
        return resultado;
    }

    if (orden.nueva) {
        Grabacion g;
        try {
            // The payment text is stored with the order, and the accounts' names with its
            // commitment: one that cannot be read stops it.
            const GLOBALES::DuranteGuardado guardado;
            // Has to come before the save: the header stores the payment text this call loads.
            textosDeImpresion(orden);
            g = GrabaOrden(gCnn, orden, folioElegido);
        } catch (const std::exception&) {
            return noEmitida(nullptr);
        }
        // The order is committed at this point. Clearing the flag makes a later call with the same
        // object a reprint instead of a second insert.
        orden.nueva = false;
        // Told only now because the number the clerk saw in the dialog is not the one that was
        // saved.
        if (g.folioCambiado) MsgBox(QString::fromUtf8(kFolioUtilizado) + QString::number(g.folio), vbInformation);
        if (g.sinTerminos)
            MsgBox(QStringLiteral("No se definio la Forma de Pago de la Solicitud de Cotización"), vbInformation,
                   orden.titulo());
        // The print's result is not looked at: the order is already committed and counts as issued
        // either way.
        imprime(orden, *tabla);
        EscribeFirmas(orden.folio, orden.formulo, orden.controlPresupuestal);
        resultado.estado = Emision::Emitida;
    } else {
        textosDeImpresion(orden);
        try {
            // The additional data and the delivery place change together or not at all, and a
            // failure returns before anything is printed.
            db::Transaccion transaccion(gCnn);
            if (cambiaDatos) {
                escribe("COM_OrdenCompra_Datos");
                actualizaDatosAdicionales(gCnn, orden);
            }
            actualizaEntrega(gCnn, orden);
            transaccion.commit();
        } catch (const std::exception&) {
            MsgBox(QStringLiteral("No se llevó a cabo la actualización, favor de verificar\nOcurrió un error en la "
                                  "transacción de actualización de información"),
                   vbCritical, QStringLiteral("ERROR"));
            resultado.estado = Emision::Fallida;
            return resultado;
        }
        imprime(orden, *tabla);
        bitacora(orden, GLOBALES::bitacora::Cambio);
        resultado.estado = Emision::Reimpresa;
    }
    // The folio set in the global serves one completed issue or reprint. The early returns do not
    // pass here, so it is still set when the clerk tries again after a cancelled or failed call.
    gFolioOrdenCompra = 0;
    resultado.folio = orden.folio;
    return resultado;
}

// The reprint without questions: no additional data dialog and no test that the delivery place is
// positive, since a direct charge is negative. Unlike Emite it prints first and writes afterwards,
// and it leaves gFolioOrdenCompra as it was.
Emision Reimprime(Orden& orden, const Interaccion& interaccion)
{
    Emision resultado;
    try {
        // The delivery place is the request's as it stands now.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT SMSC_ParaUsoEn FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                         {orden.solicitud});
        if (!rs.eof()) {
            const qint32 uso = NzLargo(rs.value(0));
            // The sign carries the meaning: -4 marks a direct charge, and the place is kept as
            // "-4", which actualizaEntrega accepts and writes. A request that is not found leaves
            // the order's own values.
            orden.cargoDirecto = uso < 0;
            orden.almacen = QString::number(uso);
        }
        const auto [formulo, control] = LeeFirmas();
        // The names in the file replace the order's even when they are blank, while the reprint in
        // Emite keeps the order's when the file has none.
        orden.formulo = formulo;
        orden.controlPresupuestal = control;
        const std::optional<Formato::TablaImpresion> tabla = eligeFormato(interaccion);
        if (!tabla) {
            resultado.estado = Emision::Cancelada;
            return resultado;
        }
        textosDeImpresion(orden);
        // The one write comes last, and only after the print happened.
        if (imprime(orden, *tabla) != Formato::Resultado::Impreso) {
            resultado.estado = Emision::Fallida;
            return resultado;
        }
        // If this write fails the paper is already out; the error is shown and the state is
        // Fallida, but the order keeps its former delivery place.
        db::Transaccion transaccion(gCnn);
        actualizaEntrega(gCnn, orden);
        transaccion.commit();
    } catch (const std::exception& e) {
        Formato::AvisaError(e);
        resultado.estado = Emision::Fallida;
        return resultado;
    }
    resultado.estado = Emision::Reimpresa;
    resultado.folio = orden.folio;
    return resultado;
}

} // namespace talvero::OrdenCompra
