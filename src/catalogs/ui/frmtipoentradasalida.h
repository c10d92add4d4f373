// frmTipoEntradaSalida: the movement types of other entries and exits, "Mantenimiento a Tipos
// de ENTRADA/SALIDA" (menu Inventario2). The options "Entradas" / "Salidas" in the frame
// "Tipo de otras :" choose the kind the grid lists and edits (exits when it opens); its print
// button opens frmCatTipoEntradaSalida.
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

class QGroupBox;
class QRadioButton;

namespace talvero {

class frmTipoEntradaSalida : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmTipoEntradaSalida(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* opcENTRADA = nullptr;
    QRadioButton* opcSALIDA = nullptr;

    // The kind listed: 'E' or 'S'.
    QChar Tipo() const;
    // Chooses a kind as its option's Click does: the grid is emptied and lists that kind.
    void EligeTipo(QChar tipo);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace talvero
