// The payment request of a direct purchase order: the order's load, the checks of a save, the
// mark and its removal.
#include "payables/solicitudpagooc.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_escritura.h"

#include <QDir>
#include <QFile>

namespace talvero::SolicitudPagoOC {

using Inventario::FacturaEntrada;
using Inventario::PuntoDeEscrituraEntrada;
using MenuModulo::NzFecha;
using MenuModulo::NzTexto;

namespace {

QString titulo()
{
    return QString::fromUtf8(kTitulo);
}

void aviso(const char* mensaje, int estilo, const QString& encabezado)
{
    MsgBox(QString::fromUtf8(mensaje), estilo, encabezado);
}

QVariant dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}
// Turns a null QString into an empty one before it is bound. Marca needs this in grid mode, where
// the invoice number is a default-constructed QString.
QString texto(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

// The order's release date; 01/01/1900 (or none) is "not released".
bool liberada(qint32 folio)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT ORDC_FechaLib FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folio});
    // An order that does not exist counts as not released, like one without a date.
    const QDate d = rs.eof() ? QDate() : NzFecha(rs.value(0)).date();
    return d.isValid() && d > QDate(1900, 1, 1);
}

bool solicitudExiste(qint32 solicitud)
{
    return !gCnn.execute(QStringLiteral("SELECT 1 FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {solicitud})
                .eof();
}

// The refusal of a failed write: the error's number, a blank and its description under "ERROR".
void reportaFallo(const std::exception& e)
{
    // Only a DbError carries a native number; other exceptions show their description alone.
    const auto* error = dynamic_cast<const db::DbError*>(&e);
    MsgBox(error ? QString::number(error->nativeNumber()) + u' ' + error->description() : db::DescripcionDe(e),
           vbCritical, QStringLiteral("ERROR"));
}

// A refusal found inside the transaction: nothing is written.
struct Rehusada {
    // Thrown by the write steps to leave the transaction without a commit. It does not derive from
    // std::exception, so it passes the failure handlers and shows no message of its own; the
    // caller chooses the text from `resultado`.
    Resultado resultado;
};

// Runs the writes in one transaction of `cnn`; a refusal or a failure rolls everything back.
Resultado enTransaccion(db::Connection& cnn, const std::function<void()>& escribe,
                        const std::function<void()>& alDeshacer)
{
    try {
        // The transaction lives inside the try block, so it is already rolled back when a handler
        // runs. The message boxes below thus open without holding rows that other workstations
        // wait for.
        db::Transaccion transaccion(cnn);
        escribe();
        transaccion.commit();
    } catch (const Rehusada& r) {
        // `alDeshacer` undoes what a rollback cannot reach, such as archived files. Each handler
        // calls it before doing anything else; the successful path does not call it.
        alDeshacer();
        return r.resultado;
    } catch (const db::DbError& e) {
        alDeshacer();
        // This is how a second mark of the same order ends: the insert of the request row meets
        // the existing key. It gets its own result and message instead of the raw database error.
        // The handler must stay ahead of the std::exception one, which would also catch a DbError.
        if (e.nativeNumber() == db::native::DuplicateKey) {
            MsgBox(QStringLiteral("La ORDEN DE COMPRA ya fue marcada con Solicitud de Pago en otra estación, "
                                  "Verifique..."),
                   vbInformation, titulo());
            return Resultado::YaMarcada;
        }
        reportaFallo(e);
        return Resultado::Fallida;
    } catch (const std::exception& e) {
        alDeshacer();
        reportaFallo(e);
        return Resultado::Fallida;
    }
    return Resultado::Hecho;
}

// The archive folder of the order's invoices for a request of that day: year, month with its
// name and the order's budget chapter.
QString carpeta(const QDate& fecha, qint32 folio)
{
    // Marca and Desmarca both build the folder here, so the removal finds the files only if it
    // passes the date the mark was saved with.
    return Inventario::CarpetaFacturas(fecha, folio);
}

} // namespace

// ---- What the window shows ----------------------------------------------------------------------

QString OrdenDirecta::proveedor() const
{
    return QStringLiteral("Proveedor : ") + QString::number(orden.proveedor.clave) + QStringLiteral(" - ") +
           orden.proveedor.nombre;
}

QString OrdenDirecta::cotizacion() const
{
    return QString::number(orden.consecCOM) + QStringLiteral(" - ") + QString::number(orden.grupo) +
           QStringLiteral(" - ") + QString::number(orden.numero);
}

// Takes the connection so that Desmarca can read the mark inside its own transaction, after
// locking the row. nullopt means the order has no request.
std::optional<SolicitudGuardada> MarcaDeOrden(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SPA_Fecha, SPA_Factura FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {folio});
    if (rs.eof()) return std::nullopt;
    return SolicitudGuardada{NzFecha(rs.value(0)).date(), NzTexto(rs.value(1)).trimmed()};
}

// Writes `o` only when it returns Cargada; on any other outcome the caller's order is untouched.
// `cancelada` becomes true only together with Limpiar, for an order with status C.
Apertura AbreOrden(qint32 folio, OrdenDirecta& o, bool* cancelada)
{
    if (cancelada) *cancelada = false;
    OrdenCompra::Orden orden;
    QString almacen;
    OrdenCompra::TextosFolio sinRenglones;
    // The first validation does not demand lines, so an order for another warehouse is refused for
    // that reason before its lines matter. The second call below applies the default demands.
    sinRenglones.exigeRenglones = false;
    if (!OrdenCompra::ValidaFolioOrden(orden, folio, &almacen, sinRenglones)) return Apertura::Rechazada;
    // Only an order delivered to the direct-delivery warehouse gets its request here.
    const qint32 entrega = orden.cargoDirecto ? -1 : MenuModulo::ValLargo(orden.almacen);
    // A direct-charge order is refused by its own test, whatever the parameter holds; the -1 only
    // avoids reading a warehouse code for it.
    if (orden.cargoDirecto || entrega != Parametros.PAR_AlmacenEntregaDirecta) {
        MsgBox(QStringLiteral("La ORDEN DE COMPRA no es para entrega directa en la dependencia..."), vbCritical,
               QStringLiteral("ERROR"));
        return Apertura::Limpiar;
    }
    if (!OrdenCompra::ValidaFolioOrden(orden, folio, &almacen)) return Apertura::Rechazada;

    OrdenCompra::ComoMostrar como;
    como.calculo = OrdenCompra::Calculo::Simple;
    como.titulo = titulo();
    como.tasaExacta = true;
    // Must run before the order is moved into `nueva`; after the move only `nueva.orden` may be
    // read.
    OrdenCompra::MuestraOrden(orden, como);

    OrdenDirecta nueva;
    nueva.orden = std::move(orden);
    nueva.nombreAlmacen = almacen.trimmed();
    try {
        nueva.conSolicitud = solicitudExiste(nueva.orden.solicitud);
        nueva.marca = MarcaDeOrden(gCnn, folio);
        if (Parametros.PAR_CapturaFacturas)
            nueva.facturas = Inventario::FacturasDeDocumento(gCnn, 0, kTipoFactura, folio, false);
        if (nueva.orden.estatus.trimmed() == u"C") {
            aviso("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique...", vbExclamation,
                  QStringLiteral("MENSAJE"));
            if (cancelada) *cancelada = true;
            return Apertura::Limpiar;
        }
        // The release is demanded only when the company's name contains this text, in any case.
        // For other companies the && stops before liberada runs its query.
        if (GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive) &&
            !liberada(folio)) {
            aviso("La ORDEN DE COMPRA no esta LIBERADA, Verifique...", vbExclamation, QStringLiteral("MENSAJE"));
            return Apertura::Limpiar;
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return Apertura::Rechazada;
    }
    o = std::move(nueva);
    return Apertura::Cargada;
}

// ---- Checks of the save ----------------------------------------------------------------------------

bool RevisaFecha(const QDate& fecha, const std::function<void()>& cambiaFechaProceso, bool* hoy)
{
    // `hoy` ends up true on every refusal and false on every acceptance.
    if (hoy) *hoy = false;
    const QDate proceso = gFechaProceso.date();
    // Whole days are compared, and a document dated on the minimum day itself raises no question.
    // With a minimum of the 15th, a document of the 10th asks. An invalid date skips this block
    // and is refused further down.
    if (proceso.isValid() && fecha.isValid() && proceso > fecha) {
        const int r =
            MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. ¿Desea "
                                  "modificar la fecha mínima de proceso? (Necesitará la clave de supervisor)"),
                   vbYesNoCancel + vbQuestion);
        if (r == vbYes && cambiaFechaProceso) {
            cambiaFechaProceso();
            // The global is read again because `proceso` still holds the old day and the callback
            // may have changed nothing. In the example, a minimum moved to the 10th passes, but
            // one moved to the 12th still refuses the document.
            if (!(gFechaProceso.date() > fecha)) return true;
        }
        if (hoy) *hoy = true;
        return false;
    }
    // Today is the latest date accepted.
    if (!fecha.isValid() || fecha > QDate::currentDate()) {
        if (hoy) *hoy = true;
        return false;
    }
    return true;
}

bool RenglonFacturaValido(const FacturaEntrada& f)
{
    // Besides being complete, the invoice needs an amount that does not round to zero units. Half
    // goes to the even number, so 0.50 becomes 0 and is refused, while 0.51 becomes 1 and passes.
    return Inventario::FacturaCompleta(f, Parametros.PAR_XMLFactura) && !f.importe.roundedHalfEven(0).isZero();
}

bool RevisaFacturas(const Peticion& p, int& fila)
{
    for (int i = 0; i < p.facturas.size(); ++i) {
        const FacturaEntrada& f = p.facturas.at(i);
        // Blank rows are allowed anywhere in the grid, but they still count in the row number: an
        // error in the third row reports 3 even if the second is blank.
        if (f.vacia() || RenglonFacturaValido(f)) continue;
        fila = i + 1;
        MsgBox(QStringLiteral("Los datos de la factura en el renglón %1 estan incorrectos!!, \n Si el renglon es un "
                              "error, favor de eliminarlo, de lo contrario corregir.")
                   .arg(fila),
               vbInformation, titulo());
        return false;
    }
    QList<FacturaEntrada> conNumero;
    for (const FacturaEntrada& f : p.facturas)
        if (!f.vacia()) conNumero << f;
    // Both sides go through the same rounding first, so a difference that the rounding removes
    // does not block the save.
    if (rGenerales::Redondea2(p.totalOrden) != rGenerales::Redondea2(Inventario::TotalFacturas(conNumero))) {
        // A wrong total belongs to no single row, so the first one is reported.
        fila = 1;
        MsgBox(QStringLiteral("El total de la orden de compra no es igual al total de las facturas indicadas. "
                              "Verifique..."),
               vbInformation, titulo());
        return false;
    }
    return true;
}

// ---- The mark and its removal ---------------------------------------------------------------------

QString TextoBitacora(qint32 folio, bool marcada, const QDate& fecha, const QString& factura)
{
    // An order 125 marked with invoice A-12 starts "OC No. 125 Marcada con Solicitud de Pago.
    // Fecha: " and ends in " Fac.A-12"; without an invoice the text stops at the date.
    return QStringLiteral("OC No. ") + QString::number(folio) +
           (marcada ? QStringLiteral(" Marcada con Solicitud de Pago. Fecha: ")
                    : QStringLiteral(" Desmarcada con Solicitud de Pago. Fecha: ")) +
           fecha.toString(QStringLiteral("yyyyMMdd")) +
           (factura.isEmpty() ? QString() : QStringLiteral(" Fac.") + factura);
}

namespace {

// The invoices the log line names: the one typed, or those of the grid (no "Fac." of none).
QString facturasDeBitacora(const Peticion& p, const QString& tecleada)
{
    // In grid mode the typed number is ignored and the trimmed numbers are joined, as in "A1, A2";
    // rows without a number are left out.
    if (!p.conFacturas) return tecleada;
    QStringList numeros;
    for (const Inventario::FacturaEntrada& f : p.facturas)
        if (!f.factura.trimmed().isEmpty()) numeros << f.factura.trimmed();
    return numeros.join(QStringLiteral(", "));
}

} // namespace

Resultado Marca(db::Connection& cnn, const Peticion& p)
{
    // Grid mode: the request is of the day it is saved and carries no typed invoice number.
    const QDate fecha = p.conFacturas ? QDate::currentDate() : p.fecha;
    // The number is trimmed before it is cut, so leading blanks do not use up the 15 characters.
    const QString factura = p.conFacturas ? QString() : p.factura.trimmed().left(15);
    // Declared outside the transaction because its fate is settled afterwards: discarded by the
    // undo callback, confirmed once the commit has succeeded.
    Inventario::ArchivosPendientes archivos;
    const Resultado r = enTransaccion(
        cnn,
        [&] {
            // The key of the request row holds the order: another workstation's mark waits here
            // and then fails on the key, before anything else of it is written.
            PuntoDeEscrituraEntrada(QStringLiteral("COM_OrdenCompraSolPago"));
            cnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha, SPA_Factura) "
                                       "VALUES (?, ?, ?)"),
                        {p.folio, dia(fecha), texto(factura)});
            if (p.conFacturas)
                Inventario::EscribeFacturas(cnn, 0, kTipoFactura, p.folio, carpeta(fecha, p.folio), p.facturas,
                                            archivos, QString::fromLatin1(kPrefijoArchivo));
            PuntoDeEscrituraEntrada(QStringLiteral("GEN_Bitacora"));
            // The log line is written in the same transaction, so there is no mark without its log
            // line and no log line of a mark that was rolled back.
            GLOBALES::RecordTrace(cnn, GLOBALES::bitacora::OrdenConSolicitudPago, GLOBALES::bitacora::Alta,
                                  TextoBitacora(p.folio, true, fecha, facturasDeBitacora(p, factura)));
        },
        [&] { archivos.descarta(); });
    // Confirming any earlier would keep files for invoice rows that the commit might still fail to
    // store.
    if (r == Resultado::Hecho) archivos.confirma();
    return r;
}

Resultado Desmarca(db::Connection& cnn, const Peticion& p)
{
    // Kept outside the lambda because the saved date is needed after the commit to find the
    // archive folder.
    std::optional<SolicitudGuardada> marca;
    const Resultado r = enTransaccion(
        cnn,
        [&] {
            // The request row is held first: a payment or a second unmark of the order waits.
            PuntoDeEscrituraEntrada(QStringLiteral("COM_OrdenCompraSolPago"));
            db::Bloquea(cnn, QStringLiteral("COM_OrdenCompraSolPago"), QStringLiteral("SPA_FolioOC = ?"), {p.folio});
            // Read after the lock, so the answer cannot be changed by another workstation before
            // the deletes. A row already gone ends as NoMarcada.
            marca = MarcaDeOrden(cnn, p.folio);
            if (!marca) throw Rehusada{Resultado::NoMarcada};
            // An invoice blocks the removal if its paid field is not 0 or its status is 'P'; those
            // with status 'B' are ignored. The check applies in both modes, even though only grid
            // mode deletes invoice rows. COUNT always returns a row, so eof needs no test.
            db::Recordset pagadas = cnn.execute(
                QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE EMP_Clave = 0 AND CXP_Tipo = ? AND "
                               "CXP_Folio = ? AND CXP_Estatus <> 'B' AND (CXP_Pagado <> 0 OR CXP_Estatus = 'P')"),
                {kTipoFactura, p.folio});
            if (MenuModulo::NzLargo(pagadas.value(0)) > 0) throw Rehusada{Resultado::Pagada};
            db::Recordset poliza = cnn.execute(
                QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE EMP_Clave = ? AND CPG_Ventana = ? "
                               "AND CPG_TipoDocumento = 3 AND CPG_Documento = ?"),
                {gEmpClave, QString::fromLatin1(kVentanaPoliza), p.folio});
            // The last check before anything is deleted: a generated policy for this order stops
            // the removal. It is looked up under the current company, whereas the invoices are
            // kept under company 0.
            if (MenuModulo::NzLargo(poliza.value(0)) > 0) throw Rehusada{Resultado::Posteada};
            if (p.conFacturas) {
                PuntoDeEscrituraEntrada(QStringLiteral("CXP_DetalleFacturas"));
                cnn.execute(QStringLiteral("DELETE FROM CXP_DetalleFacturas WHERE EMP_Clave = 0 AND CXP_Tipo = ? AND "
                                           "CXP_Folio = ?"),
                            {kTipoFactura, p.folio});
            }
            PuntoDeEscrituraEntrada(QStringLiteral("COM_OrdenCompraSolPago"));
            cnn.execute(QStringLiteral("DELETE FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {p.folio});
            PuntoDeEscrituraEntrada(QStringLiteral("GEN_Bitacora"));
            // The log carries the day of the removal, not the date of the request being removed.
            GLOBALES::RecordTrace(
                cnn, GLOBALES::bitacora::OrdenConSolicitudPago, GLOBALES::bitacora::Baja,
                TextoBitacora(p.folio, false, QDate::currentDate(), facturasDeBitacora(p, p.factura.trimmed())));
        },
        [] {});
    // The refusals found inside the transaction get their messages here, once it has ended.
    // Failures were already reported by enTransaccion and fall to the default branch.
    switch (r) {
    case Resultado::Pagada:
        MsgBox(QStringLiteral("La ORDEN DE COMPRA tiene facturas pagadas, no se puede desmarcar la Solicitud de Pago."),
               vbInformation, titulo());
        return r;
    case Resultado::Posteada:
        MsgBox(QStringLiteral("Ya se generó la póliza de la ORDEN DE COMPRA, debe darse de baja antes de desmarcar "
                              "la Solicitud de Pago."),
               vbInformation, titulo());
        return r;
    case Resultado::NoMarcada:
        MsgBox(QStringLiteral("La ORDEN DE COMPRA ya no tiene Solicitud de Pago, Verifique..."), vbInformation,
               titulo());
        return r;
    default:
        break;
    }
    // Without the invoice grid no files were archived, so there is nothing more to remove.
    if (r != Resultado::Hecho || !p.conFacturas) return r;
    // After the commit: the request's archived files go (finding none is no error).
    QDir dir(Inventario::RutaEnDisco(Parametros.PAR_RutaXML, carpeta(marca->fecha, p.folio)));
    // The folio is padded to eight digits and followed by an underscore: 125 gives "00000125_*"
    // after the prefix, which does not match the files of order 1250. The folder comes from the
    // saved date, since today's may lie in another month. `marca` holds a value here because Hecho
    // is only reached past the NoMarcada check.
    const QString patron =
        QString::fromLatin1(kPrefijoArchivo) + QStringLiteral("%1_*").arg(p.folio, 8, 10, QChar(u'0'));
    for (const QString& nombre : dir.entryList({patron}, QDir::Files))
        QFile::remove(dir.filePath(nombre));
    return r;
}

} // namespace talvero::SolicitudPagoOC
