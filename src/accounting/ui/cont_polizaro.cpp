// Cont_PolizaRO: the window "Generación de póliza de Recibos Oficiales" (menu POLRECIBOSOFICIALES).
#include "accounting/ui/cont_polizaro.h"

#include "controls/ui/stext.h"

namespace talvero {

Cont_PolizaRO::Cont_PolizaRO(QWidget* parent) : VentanaPoliza(QStringLiteral("Cont_PolizaRO"), parent)
{
    txtFolioRO = NuevaCaja(this, QStringLiteral("txtFolioRO"),
                           FormaNumero(QStringLiteral("Folio del recibo oficial que se generará, 0 todos")));
    AgregaFilaPropia(QStringLiteral("Recibo Oficial"), txtFolioRO);
}

// Runs on the first show, from the Nuevo tool and after a finished run, so the receipt goes back
// to 0, all receipts, and a single folio is not carried into the next posting.
void Cont_PolizaRO::Nuevo()
{
    VentanaPoliza::Nuevo();
    txtFolioRO->setText(QStringLiteral("0"));
}

void Cont_PolizaRO::CompletaEntrada(Polizas::EntradaPoliza& entrada) const
{
    entrada.folioRO = txtFolioRO->text();
}

} // namespace talvero
