// The payment terms frame of the quotation answer ("Forma de Pago"): its boxes as state, the
// rules that enable them by the payment form chosen, the advance's percentage and amount kept
// consistent with the quotation's total, the checks on accepting, the load of stored terms and
// the parameters with which the answer's save writes them (COM_GuardaFormaPago).
//
// The window shows this state and calls these rules from its boxes' events; each rule answers
// where the focus goes next.
#pragma once

#include "purchasing/cotizacion_comun.h"
#include "requests/procedures.h"

#include <QString>
#include <QVariantList>

namespace talvero::RespuestaCotizacion {

// One box of the frame.
struct Caja {
    QString texto;
    bool habilitada = false;
};

enum class FocoFormaPago {
    Ninguno,
    Forma0,
    Porcentaje,
    Importe,
    Dias0,
    Periodos0,
    Forma1,
    Dias1,
    Periodos1,
    Detalle,
    Moneda,
    Observaciones, // accepted: the frame hides and the answer's observations get the focus
};

class MarcoFormaPago {
public:
    Caja forma[2];              // txtFormaPago(0) first payment, (1) remaining balance
    QString nombreForma[2];     // lblFormaPago0, lblFormaPago1
    Caja porcentaje;            // txtPorc
    Caja importe;               // txtImporte
    Caja dias[2];               // txtDias
    Caja periodos[2];           // txtPeriodos
    Caja detalle;               // txtDetalleFormaPago
    Caja moneda;                // txtMonedaFormaPago
    QString nombreMoneda;       // lblMonedaFormaPago
    bool saldoRestante = false; // fraSaldoRestante enabled
    QString restriccionSegunda; // catalogue restriction of the second form
    bool definida = false;      // the terms are defined: the answer may be saved
    bool sinDefinicion = false; // the first form carries PAG_SinDefinicionDePago

    // Empties every box; only the first form stays enabled.
    void Limpia();
    // The stored terms of a quotation (COM_ObtenerFormaPago); without rows nothing changes.
    void Carga(const Cotizaciones::LlaveCotizacion& llave);

    // A form box changed: the boxes its form takes open, the others close. encontrada: the form
    // is in the catalogue (the window then enables its Guardar).
    struct CambioForma {
        FocoFormaPago foco = FocoFormaPago::Ninguno;
        bool encontrada = false;
    };
    CambioForma CambiaForma(int parte);
    // The advance's percentage or amount changed: the other one follows from the total; the
    // focus moves on only when that rewrote the other box.
    FocoFormaPago CambiaPorcentaje(const Decimal& total);
    FocoFormaPago CambiaImporte(const Decimal& total);
    // Days or periods of a part changed.
    FocoFormaPago CambiaPlazo(int parte) const;
    // "Aceptar" of the frame: the first missing value is said (title "DATOS") and gets the
    // focus; with nothing missing the terms become defined.
    FocoFormaPago Acepta();

    // The values of COM_GuardaFormaPago for part 1 or 2 (parte 0 or 1), by position.
    QVariantList ParametrosGuardado(int parte, const Cotizaciones::LlaveCotizacion& llave, const Decimal& total) const;
    // A part as the terms' text reads it.
    ParteFormaPago Parte(int parte) const;
    // The terms' text (empty lines when the terms are not defined).
    TextoFormaPago Texto() const;

private:
    FocoFormaPago siguienteDespuesDeAnticipo() const;
};

} // namespace talvero::RespuestaCotizacion
