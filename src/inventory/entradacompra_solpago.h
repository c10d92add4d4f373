// EntSolicPago: the logic of the window "Entrada por compra en parcialidades" (frmEntSolicPago),
// which shows a stored receipt that delivered part of its order and marks it with a payment
// request as the order's next instalment, or removes the mark. It shows the receipt with the
// receipt window's own load and totals (it is an EntradaCompra over the same control names); what
// it writes is entradacompra_parcialidades.h's.
#pragma once

#include "inventory/entradacompra.h"
#include "inventory/entradacompra_parcialidades.h"

namespace talvero {

namespace esp {
inline const QString txtFecha = QStringLiteral("txtFecha");
inline const QString chkOrdenPagada = QStringLiteral("chkOrdenPagada");
inline const QString btnOTRO = QStringLiteral("btnOTRO");
inline const QString btnGRABAR = QStringLiteral("btnGRABAR");
inline const QString btnCancelar = QStringLiteral("btnCancelar");
inline const QString btnSALIR = QStringLiteral("btnSALIR");
inline const QString kTitulo = QStringLiteral("Entrada por compra en parcialidades");
} // namespace esp

class EntSolicPago : public EntradaCompra {
public:
    using EntradaCompra::EntradaCompra;

    bool Cargando = false;  // a receipt is being shown
    bool Pendiente = false; // the check box was ticked (or a freight option pressed)

    bool Carga();
    // Leaving the folio box: the receipt looked up, tested and shown.
    void SalirFolio();
    void BuscarEntrada();
    void MuestraSolicitud(const Inventario::DatosEntrada& entrada);
    void LimpiaSolicitud();
    void chkOrdenPagada_Click();
    void btnGRABAR_Click();
    void btnCancelar_Click();
    void btnOTRO_Click();
    void OpcionFlete_MouseDown() { Pendiente = true; }

protected:
    // Received-before figures are not this window's: every line shows 0.
    bool SinRecibidoAntes() const override { return true; }

private:
    Inventario::Parcialidad parcialidad() const;
    // The request date checked against the process date and today; false (the date put to
    // today where the original does so) when the work must stop.
    bool revisaFechaSolicitud(bool cambiaFecha);
};

} // namespace talvero
