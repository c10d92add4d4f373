// The direct-assignment dialog's logic (SolMaterial1, "ASIGNACIÓN"): the supplier, the reason
// and the payment terms of a request bought from a chosen supplier instead of through
// quotations. The dialog writes nothing: it shows the stored assignment, checks what is typed
// and, once accepted (chAplicar), keeps its values here, where the request's save reads and
// writes them (SolicitudMaterial::EscribeCuadroAsignacion).
//
// The boxes are plain members with their enabled states; the window (requests/ui/solmaterial1.h)
// shows them and hands every edit back to the routine named after the event.
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QVariantList>
#include <array>

namespace talvero {

class AsignacionSolicitud {
public:
    // ---- The boxes ----
    QString Motivo;                         // txtMotivoASIGNACION, up to 120 characters
    QString ClaveProveedor;                 // txtClavePROVEEDOR
    QString NombreProveedor;                // lblNombrePROVEEDOR
    QString TelefonoProveedor;              // lblTelPROVEEDOR
    Decimal Monto;                          // txtMONTO: the request's amount without taxes (set by the opener)
    Decimal TotalSolicitud;                 // the opener's total with taxes (lblTOTAL)
    QString Autorizacion;                   // lblAUTORIZACION
    std::array<QString, 2> FormaPago;       // txtFormaPago(0), (1)
    std::array<QString, 2> NombreFormaPago; // lblFormaPago0, lblFormaPago1
    std::array<QString, 2> Dias;            // txtDias(0), (1)
    std::array<QString, 2> Periodos;        // txtPeriodos(0), (1)
    QString Porcentaje;                     // txtPorc
    QString Importe;                        // txtImporte
    QString Detalle;                        // txtDetalleFormaPago, up to 200 characters
    QString Moneda;                         // txtMonedaFormaPago
    QString NombreMoneda;                   // lblMonedaFormaPago

    // Enabled states.
    bool PorcentajeHabilitado = false, ImporteHabilitado = false;
    std::array<bool, 2> DiasHabilitado{}, PeriodosHabilitado{};
    bool FormaPago1Habilitada = false;   // the remaining balance's payment form
    bool SaldoRestanteHabilitado = true; // the frame fraSaldoRestante
    bool DetalleHabilitado = false, MonedaHabilitada = false;
    // The catalogue restriction of the remaining balance's form: every form but the first.
    QString FiltroFormaPago1;
    QVariantList ValoresFiltroFormaPago1;

    // The answer: ticked when the user accepted.
    bool chAplicar = false;
    // The box the dialog puts the focus on next (empty: leave it where it is).
    QString Foco;

    // ---- Events ----
    // Loading: no answer, the payment terms emptied and closed.
    void Carga();
    // Activation for the request `folio`: its stored assignment (reason, supplier, terms,
    // telephone) when there is one, and the authorisation text of the amount.
    void Activa(qint32 folio);
    // Empties the first payment form and everything that hangs on it, and closes those boxes.
    void LimpiaFormaPago();
    // The stored terms (COM_ObtenerFormaPago) into the boxes.
    void CargaFormaPago(qint32 folio);
    // A payment-form code entered in box `indice` (0 first, 1 remaining balance).
    void AceptaFormaPago(int indice);
    // The user's own change of the advance percentage / amount.
    void CambiaPorcentaje();
    void CambiaImporte();
    // Leaving the reason / the supplier box: false after the message (the focus stays).
    bool ValidaMotivo() const;
    bool ValidaProveedor();
    // "Aceptar": true when the data are complete (chAplicar ticked); otherwise the message.
    bool Acepta();
    // "Cancelar", Esc in the reason: no answer.
    void Cancela() { chAplicar = false; }

    // True when the data are complete enough to accept.
    bool Completa() const;
    // "DIRECCION ADMINISTRATIVA." below 50001, "COMITE DE COMPRAS." from 50001 on; empty for an
    // amount not above 0.001.
    static QString TextoAutorizacion(const Decimal& monto);

    // The values the save passes to COM_GuardaFormaPago for part 1 or 2 (positions 1 to 13).
    QVariantList ParametrosFormaPago(int parte, qint32 folio, const Decimal& total) const;
};

} // namespace talvero
