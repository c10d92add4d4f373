// The process button of both requisition windows: the requisition on screen, saved first when
// it is new or changed, checked once more (lines, accounts, stock, budget), then processed as
// stored in one transaction (inventory/requisicion_datos.h) and shown processed. One
// processing serves both windows; the stored direction decides entry or exit.
#include "inventory/requisicion.h"

#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace rqa;

// Leaves without a message when the requisition is already processed or cancelled. Otherwise the
// save and the processing are handed over as two separate steps, so a refusal by the second leaves
// a saved requisition, and the text with %1 tells the clerk its folio.
void Requisicion::ProcesarRequisicion()
{
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen()))) return;
    if (EsProcesada() || EsCancelada()) return;
    procesaAlmacenado(
        EsNueva() || EnEdicion, [this] { return btnGUARDARClick(); }, [this] { return procesaGuardada(); },
        QStringLiteral("La requisición quedó guardada con el folio %1, pero no se procesó."), kTitulo);
}

// Refusals and failures return false and leave the grid on screen to be corrected; a processed
// requisition, or one no longer pending, is read back from the database and returns true.
bool Requisicion::procesaGuardada()
{
    if (RenglonesCapturados() == 0) {
        MsgBox(
            QStringLiteral("El documento no puede ser actualizado ya que no se han capturado productos, verifique..."),
            vbCritical, QStringLiteral("ERROR"));
        c.Foco(stxtCES(kFolio));
        return false;
    }
    if (Parametros.EMP_EnlaceContable) {
        // Row 0 is the heading, so r is also the row number the message shows; the check stops at
        // the first wrong account.
        for (int r = 1; r < FG.Rows(); ++r) {
            if (EsRenglonVacio(r) || ValidarSiExisteCuenta(r)) continue;
            MsgBox(QStringLiteral("Los datos contables del renglon %1 estan incorrectos!!, favor de corregir").arg(r),
                   vbInformation, QStringLiteral("Validacion de Cuentas contables en Requisiones"));
            return false;
        }
    }
    ventana.Ocupado(true);
    const QDateTime ahora = QDateTime::currentDateTime();
    // Rebuilt from hour, minute and second to drop the milliseconds: 10:15:30.456 becomes
    // 10:15:30.
    const QDateTime momento(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
    // Kept now because the window is cleared before the folio is looked up again.
    const qint32 folio = Folio();
    Inventario::ResultadoProceso r;
    try {
        // Shows its own message, so only the busy pointer is left to restore. With pending exits
        // counted, an exit of 6 against a stock of 10 with 5 pending is refused, since 11 exceeds
        // 10.
        if (!VerificaExistencias()) {
            ventana.Ocupado(false);
            return false;
        }
        // 0 means the budget is exceeded; -1 means nothing stops the processing, also when
        // requisitions are not held to a budget. The new window sums stored requisitions, which is
        // why the save has to come first.
        if (Parametros.EMP_EnlaceContable && ValidaPresupuesto() == 0) {
            ventana.Ocupado(false);
            MsgBox(QStringLiteral("El documento no puede ser actualizado ya que no se cuenta con suficiente "
                                  "presupuesto, Modifique..."),
                   vbCritical, QStringLiteral(" Validación de Presupuesto "));
            return false;
        }
        // The log line goes with the processing, in its transaction.
        r = Inventario::ProcesaRequisicion(
            gCnn, {gEmpClave, FormaClave, folio, Almacen()}, momento,
            GLOBALES::LineaBitacora(GLOBALES::bitacora::Requisicion, GLOBALES::bitacora::Proceso,
                                    QStringLiteral("Requisicion de Almacen - Procesar -  Folio.  ") +
                                        c.Texto(stxtCES(kFolio)) + DatosBITdeRQA()));
    } catch (const std::exception& e) {
        // Also reached when the stock or budget check throws, before any processing began.
        ventana.Ocupado(false);
        GLOBALES::MuestraFallaConMotivo(
            e, QStringLiteral("No se procesó la requisición: las existencias y el kardex quedaron como estaban."),
            kTitulo);
        return false;
    }
    ventana.Ocupado(false);
    switch (r.estado) {
    case Inventario::ResultadoProceso::SinRenglones:
        MsgBox(
            QStringLiteral("El documento no puede ser actualizado ya que no se han capturado productos, verifique..."),
            vbCritical, QStringLiteral("ERROR"));
        c.Foco(stxtCES(kFolio));
        return false;
    case Inventario::ResultadoProceso::SinExistencia:
        MsgBox(r.mensaje, vbInformation);
        return false;
    case Inventario::ResultadoProceso::SolicitudRetirada:
        MsgBox(r.mensaje, vbExclamation);
        return false;
    case Inventario::ResultadoProceso::Procesada:
        Documento.Campo(QStringLiteral("CRQ_Estatus")).ValorActual = QStringLiteral("A");
        c.Muestra(MensajeALTA, false);
        MuestraMarca(MensajeACTUALIZADA);
        Barra().btnDEFAULT = 9;
        AplicaBarra();
        ventana.FocoABarra();
        HabilitaCaptura(false);
        break;
    // Nothing is marked as processed here; the reload below shows whatever state is stored.
    case Inventario::ResultadoProceso::NoPendiente:
        break;
    }
    // The stored requisition is shown again, as it now stands; should that fail, the clerk is told
    // it was processed all the same.
    EnEdicion = HuboCambios = false;
    LimpiaVentana();
    BuscaFolio(folio);
    c.Habilita(btnPROCESAR, false);
    if (!EsProcesada())
        MsgBox(QStringLiteral("La requisición %1 se procesó, pero no se pudo mostrar de nuevo: escriba su folio para "
                              "verla.")
                   .arg(folio),
               vbInformation, kTitulo);
    // True even if the reload failed, since the processing itself is already done.
    return true;
}

} // namespace talvero
