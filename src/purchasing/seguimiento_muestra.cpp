// The display the four follow-up windows share: their table of differences, the order-number
// check, the order shown through the reprint's loader, the totals by each window's rule, and the
// checks that keep a window from working on an order it cannot change.
#include "purchasing/seguimientoorden.h"
#include "purchasing/seguimiento_p.h"

#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"

namespace talvero::SeguimientoOrden {

using OrdenCompra::Calculo;

namespace {

// One entry per window. Its calculation rule serves both MuestraOrden and CalculaTotales, so the
// totals first shown and those recalculated follow the same rule. The texts are UTF-8 literals and
// must be read with fromUtf8 to keep their accents. The first entry is also what PerfilDe falls
// back to, so its place matters.
const Perfil kPerfiles[] = {
    {Ventana::Cancelacion,
     "SCancOrdenCOMPRA",
     "OrdenCOMPRA2",
     "Cancelación de Órdenes de COMPRA",
     7150,
     {},
     false,
     Calculo::Simple,
     true,
     false},
    {Ventana::CancelacionProductos,
     "SCancOrdenCOMPRAProd",
     "CANPRODUCTOS",
     "Cancelación de Productos de una Orden de COMPRA",
     8900,
     {"Debe de especificar el Folio de la Orden de Compra...", "NO EXISTE ese Folio de Orden de Compra...", false},
     true,
     Calculo::Remanente,
     false,
     false},
    {Ventana::Liberacion,
     "SFechaLiberacionOC",
     "OrdenCOMPRA3",
     "Fecha de Liberación de la ORDEN DE COMPRA",
     7175,
     {},
     false,
     Calculo::Redondeada,
     true,
     true},
    {Ventana::Pagada,
     "SDefineOCPagada",
     "mnuPagarOC",
     "ESTABLECER ESTATUS DE UNA ORDEN DE COMPRA COMO PAGADA",
     7200,
     {},
     false,
     Calculo::Redondeada,
     true,
     true},
};

// The static lives inside the function, so it is built on first use and does not depend on the
// order in which other files' globals are initialized. It starts empty, and the whole process
// shares it.
std::function<void(const QString&)>& puntoDeEscritura()
{
    static std::function<void(const QString&)> punto;
    return punto;
}

} // namespace

namespace detalle {

// The transactions call this just before a write, with the name of the step. When a function is
// set and it throws, the exception leaves enTransaccion before the commit.
void escribe(const char* paso)
{
    if (puntoDeEscritura()) puntoDeEscritura()(QString::fromLatin1(paso));
}

QString titulo(const Vista& vista)
{
    return QString::fromUtf8(PerfilDe(vista.ventana).titulo);
}

// The step's answer decides the ending: no refusal commits, a refusal rolls back whatever was
// written before it. An exception skips both calls and leaves through the destructor of the
// transaction object. The refusal is returned, not shown, so that the callers open their message
// box once the transaction has ended.
std::optional<Rechazo> enTransaccion(db::Connection& cnn, const std::function<std::optional<Rechazo>()>& paso)
{
    db::Transaccion transaccion(cnn);
    const std::optional<Rechazo> rechazo = paso();
    if (rechazo)
        transaccion.rollback();
    else
        transaccion.commit();
    return rechazo;
}

// Has to be called inside a transaction and before the checks. Locking the order's row first keeps
// another session from changing its status between rechazoDeEstado and the updates.
void retieneOrden(db::Connection& cnn, qint32 folio)
{
    db::Bloquea(cnn, QStringLiteral("COM_OrdenCOMPRA"), QStringLiteral("SMSC_FolioORC = ?"), {folio});
}

// Reads the status from the database, not from the Vista, whose copy dates from when the order was
// shown. A folio with no row and a status of "C" are refused; other statuses pass.
std::optional<Rechazo> rechazoDeEstado(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folio});
    if (rs.eof())
        return Rechazo{QStringLiteral("NO EXISTE esa ORDEN DE COMPRA, Verifique..."), vbCritical,
                       QStringLiteral("ERROR")};
    if (MenuModulo::NzTexto(rs.value(0)) == QLatin1String("C"))
        return Rechazo{QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."), vbExclamation,
                       QStringLiteral("MENSAJE")};
    return std::nullopt;
}

std::pair<int, QString> ErrorDe(const std::exception& e)
{
    // The cast on a pointer gives null for other kinds of exception, which then go through
    // errorDeEjecucion; a database error keeps the engine's own number and text.
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return {d->nativeNumber(), d->description()};
    const GLOBALES::ErrorEjecucion r = GLOBALES::errorDeEjecucion(e);
    return {r.numero, r.descripcion};
}

void MuestraError(const std::exception& e, const QString& titulo)
{
    const auto [numero, descripcion] = ErrorDe(e);
    MsgBox(QStringLiteral("Error número: ") + QString::number(numero) + QStringLiteral(": ") + descripcion,
           vbInformation, titulo);
}

} // namespace detalle

// Replaces the function set before; an empty one turns the calls off.
void FijaPuntoDeEscritura(std::function<void(const QString& paso)> punto)
{
    puntoDeEscritura() = std::move(punto);
}

void Rechazo::Muestra() const
{
    MsgBox(texto, estilo, titulo);
}

const Perfil& PerfilDe(Ventana ventana)
{
    for (const Perfil& p : kPerfiles)
        if (p.ventana == ventana) return p;
    // A window without an entry gets the first profile, so the reference is valid in any case, and
    // it stays valid because the table is static.
    return kPerfiles[0];
}

bool ValidaFolio(Vista& vista, qint32 folio)
{
    // The check works on a fresh Vista, so a refused folio does not leave half-filled data in the
    // one on display.
    Vista nueva;
    nueva.ventana = vista.ventana;
    if (!OrdenCompra::ValidaFolioOrden(nueva.orden, folio, &nueva.nombreAlmacen, PerfilDe(vista.ventana).textos)) {
        // The line cancellation clears what it showed; the others keep it until the box is entered.
        if (vista.ventana == Ventana::CancelacionProductos) vista = Vista{vista.ventana, {}, {}, {}};
        return false;
    }
    // Replacing the whole Vista also drops the previous order's lines, totals and reason;
    // MuestraOrden has to follow to load the new ones.
    vista = std::move(nueva);
    return true;
}

void MuestraOrden(Vista& vista)
{
    const Perfil& p = PerfilDe(vista.ventana);
    OrdenCompra::ComoMostrar como;
    como.todasLasLineas = p.todasLasLineas;
    como.calculo = p.calculo;
    como.avisaProveedorBorrado = p.avisaProveedorBorrado;
    como.titulo = QString::fromUtf8(p.titulo);
    OrdenCompra::MuestraOrden(vista.orden, como);
    std::optional<db::Recordset> rs = OrdenCompra::detalle::consulta(
        QStringLiteral("SELECT ORDC_MotivoCan FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {vista.orden.folio});
    // A failed query and a missing row both leave the reason empty, so one from an earlier order
    // cannot remain.
    vista.motivo = rs && !rs->eof() ? MenuModulo::NzTexto(rs->value(0)) : QString();
}

void CalculaTotales(Vista& vista)
{
    // Works from the lines held in memory, so it has to be called again after they change.
    vista.orden.totales = OrdenCompra::CalculaTotales(vista.orden.renglones,
                                                      OrdenCompra::Reglas::Sesion(PerfilDe(vista.ventana).calculo));
}

// Checks the order when it is shown. The status and the cancelled lines are checked again by
// GrabaCancelacion under the lock, since both can change while the window is open.
bool AceptaOrden(const Vista& vista)
{
    if (vista.orden.estatus == QLatin1String("C")) {
        MsgBox(QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."), vbExclamation,
               QStringLiteral("MENSAJE"));
        return false;
    }
    if (vista.ventana == Ventana::Cancelacion) {
        std::optional<db::Recordset> rs = OrdenCompra::detalle::consulta(
            QStringLiteral("SELECT 1 FROM COM_OrdenCompraD_DatosCancel WHERE SMSC_FolioORC = ? LIMIT 1"),
            {vista.orden.folio});
        // When the query could not be made the order is not accepted: unknown is treated as a
        // refusal.
        if (!rs) return false;
        if (!rs->eof()) {
            MsgBox(QStringLiteral("La ORDEN DE COMPRA tiene Productos Cancelados, no puede cancelar la orden completa. "
                                  "Verifique..."),
                   vbInformation, detalle::titulo(vista));
            return false;
        }
    }
    // A company without a direct-delivery warehouse (0) has no such orders.
    if (vista.ventana == Ventana::CancelacionProductos && Parametros.PAR_AlmacenEntregaDirecta > 0) {
        std::optional<db::Recordset> rs = OrdenCompra::detalle::consulta(
            QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {vista.orden.folio});
        if (!rs) return false;
        if (!rs->eof() && MenuModulo::NzLargo(rs->value(0)) == Parametros.PAR_AlmacenEntregaDirecta) {
            MsgBox(QStringLiteral("La ORDEN DE COMPRA es de ENTREGAS DIRECTAS, Verifique..."), vbInformation,
                   detalle::titulo(vista));
            return false;
        }
    }
    return true;
}

QString TextoBitacoraCancelacion(const Vista& vista)
{
    // The lines come from the Vista and are not read again, so the order must have been loaded
    // before its cancellation is logged.
    return QStringLiteral("OC No. ") + QString::number(vista.orden.folio) +
           OrdenCompra::DatosBITdeOC(vista.orden.renglones);
}

} // namespace talvero::SeguimientoOrden
