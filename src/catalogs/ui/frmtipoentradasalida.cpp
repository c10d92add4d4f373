// frmTipoEntradaSalida: the window "Mantenimiento a Tipos de ENTRADA/SALIDA" (menu Inventario2).
#include "catalogs/ui/frmtipoentradasalida.h"

#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace talvero {

frmTipoEntradaSalida::frmTipoEntradaSalida(QWidget* parent)
    : VentanaCatalogoRejilla(Catalogos::TipoEntradaSalida(u'S'), parent)
{
    Frame1 = new QGroupBox(QStringLiteral("Tipo de otras :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    opcENTRADA = new QRadioButton(QStringLiteral("Entradas"), Frame1);
    opcENTRADA->setObjectName(QStringLiteral("opcENTRADA"));
    opcSALIDA = new QRadioButton(QStringLiteral("Salidas"), Frame1);
    opcSALIDA->setObjectName(QStringLiteral("opcSALIDA"));
    opcSALIDA->setChecked(true);
    auto* fila = new QHBoxLayout(Frame1);
    fila->setContentsMargins(8, 0, 8, 2);
    fila->addWidget(opcENTRADA);
    fila->addWidget(opcSALIDA);
    // Only the option that became selected acts.
    connect(opcENTRADA, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) EligeTipo(u'E');
    });
    connect(opcSALIDA, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) EligeTipo(u'S');
    });
    setMinimumHeight(minimumHeight() + 16);
    resize(width(), minimumHeight());
}

QChar frmTipoEntradaSalida::Tipo() const
{
    return opcENTRADA->isChecked() ? u'E' : u'S';
}

void frmTipoEntradaSalida::EligeTipo(QChar tipo)
{
    QRadioButton* opcion = tipo == u'E' ? opcENTRADA : opcSALIDA;
    if (!opcion->isChecked()) {
        opcion->setChecked(true); // its toggle lists the kind
        return;
    }
    CatalogoRejilla& cat = catalogo();
    Catalogos::AplicaTipoEntradaSalida(cat.definicionVariable(), tipo);
    dtb->setRows(0);
    cat.Inicializa();
    cat.Carga();
}

// The frame of the kind sits under the grid, between the record count and the print button.
void frmTipoEntradaSalida::resizeEvent(QResizeEvent* event)
{
    VentanaCatalogoRejilla::resizeEvent(event);
    if (!Frame1) return;
    const int x = TotalREG->geometry().right() + 20;
    const int ancho = btnIMPRIMIR->geometry().left() - 20 - x;
    Frame1->setGeometry(x, dtb->geometry().bottom() + 2, std::min(ancho, 260), 44);
}

} // namespace talvero
