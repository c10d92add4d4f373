// Cont_GenPoliza: the window "Póliza para Brelith" (menu mnuPolizaConta).
#include "accounting/ui/cont_genpoliza.h"

#include "accounting/cont_genpoliza.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace talvero {

// Own rows can be added here because the base constructor has already built the grid and set its
// next free row. Nuevo is not overridden, so the kind, the warehouse and the tick stay as chosen
// after a finished run.
Cont_GenPoliza::Cont_GenPoliza(QWidget* parent) : VentanaPoliza(QStringLiteral("Cont_GenPoliza"), parent)
{
    optTipoPolizaEntrada = new QRadioButton(QStringLiteral("Poliza de Entrada"), this);
    optTipoPolizaEntrada->setObjectName(QStringLiteral("optTipoPoliza_0"));
    optTipoPolizaSalida = new QRadioButton(QStringLiteral("Poliza de Salida"), this);
    optTipoPolizaSalida->setObjectName(QStringLiteral("optTipoPoliza_1"));
    // Both buttons share one parent, so Qt keeps them exclusive: checking one unchecks the other,
    // and listening to the exit button alone covers both directions.
    optTipoPolizaEntrada->setChecked(true);
    chkDescomprometer = new QCheckBox(QStringLiteral("Descomprometer ordenes de compra"), this);
    chkDescomprometer->setObjectName(QStringLiteral("chkDescomprometer"));
    chkDescomprometer->hide();
    cboAlmacen = new QComboBox(this);
    cboAlmacen->setObjectName(QStringLiteral("cboAlmacen"));
    cboAlmacen->addItems(Polizas::Cont_GenPoliza::ListaAlmacenes());
    cboAlmacen->setCurrentIndex(0);
    cboAlmacen->setMinimumWidth(280);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(optTipoPolizaEntrada);
    opciones->addWidget(optTipoPolizaSalida);
    opciones->addSpacing(16);
    opciones->addWidget(chkDescomprometer);
    opciones->addStretch();
    AgregaFilaPropia(opciones);
    AgregaFilaPropia(QStringLiteral("Almacen"), cboAlmacen);

    // The release of orders belongs to the exits: shown with them, hidden and unticked with the
    // entries.
    connect(optTipoPolizaSalida, &QRadioButton::toggled, this, [this](bool salida) {
        chkDescomprometer->setVisible(salida);
        if (!salida) chkDescomprometer->setChecked(false);
    });
    resize(600, 400);
}

// Looks up the definition by window name and kind on each call, so Generar posts with whichever
// button is checked at that moment.
const Polizas::DefinicionPoliza& Cont_GenPoliza::DefinicionActual() const
{
    return Polizas::DefinicionPolizaDe(ventana(), optTipoPolizaEntrada->isChecked()
                                                      ? QStringLiteral("GenerarPolizaEntradaNueva")
                                                      : QStringLiteral("GenerarPolizaSalida"));
}

void Cont_GenPoliza::CompletaEntrada(Polizas::EntradaPoliza& entrada) const
{
    // The item's text, not its index, becomes the warehouse value, so ListaAlmacenes and
    // AlmacenDeElemento must agree on the item format.
    entrada.almacen = Polizas::Cont_GenPoliza::AlmacenDeElemento(cboAlmacen->currentText());
    // The button is tested besides the tick, so an entry posting carries false whatever the check
    // box holds.
    entrada.descomprometer = optTipoPolizaSalida->isChecked() && chkDescomprometer->isChecked();
}

} // namespace talvero
