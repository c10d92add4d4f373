/*
 * Passes a request's proposed delivery to the requisition window. The proposal is read first, so
 * that no window opens when there is nothing to issue; the window is then opened and found through
 * Despachador by name.
 */
#include "inventory/ui/solicautalmacen.h"

#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/session.h"
#include "inventory/solicitudalmacen.h"
#include "inventory/ui/frmrequisiciones.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QApplication>

namespace talvero::SolicAutALMACEN {

bool SurteSolicitud(qint32 folio)
{
    try {
        const std::optional<SolicitudesAlmacen::Entrega> entrega =
            SolicitudesAlmacen::LeeEntrega(gCnn, gEmpClave, folio);
        if (!entrega || entrega->propuesta.isEmpty()) {
            MsgBox(QStringLiteral("No hay existencias para los productos de la Solicitud de Almacén: %1").arg(folio),
                   vbOKOnly, QString::fromUtf8(kTitulo));
            return false;
        }
        if (!Despachador::AbreVentana(QStringLiteral("frmREQUISICIONES"))) return false;
        // Pending events run here so the new window can finish showing before it is loaded and its
        // date box takes the focus.
        QApplication::processEvents();
        auto* ventana =
            qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
        if (!ventana) return false;
        ventana->CargaSolAlmacen(*entrega);
        ventana->stxtCES.at(rqa::kFecha)->setFocus(Qt::OtherFocusReason);
        return true;
    } catch (const std::exception& e) {
        // The handler fills both variables, but neither is used: a failure ends in false without a
        // retry.
        bool reintentar = false;
        int codigo = 0;
        GLOBALES::ManejaErrorADO(e, reintentar, codigo);
        return false;
    }
}

} // namespace talvero::SolicAutALMACEN
