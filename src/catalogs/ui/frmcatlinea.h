// frmCatLinea: the classification tree's printout, "Catálogo de LINEAS" (menu LINSUB2, and the
// print buttons of the tree's windows). The catalog printout frame with the level-1 key box,
// and below it one key box and check box per lower level the company uses; a lower level is
// printed while its check box is ticked (ticking one ticks the levels above it, unticking one
// unticks the levels below). Prints through ImpresionLineas (catalogs/impresionlineas.h).
#pragma once

#include "catalogs/impresionlineas.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

#include <QList>

class QCheckBox;

namespace talvero {

class frmCatLinea : public VentanaImpresionCatalogo {
    Q_OBJECT

public:
    explicit frmCatLinea(QWidget* parent = nullptr);

    // Prints with the window's choices and writes the cleaned lists back into the boxes.
    ImpresionLineas::Resultado ImprimeLineas();
    OpcionesCatalogoLineas Opciones() const;

    sText* RtxtLIN = nullptr;   // the frame's key box
    QList<sText*> cajas;        // RtxtSLI, RtxtSSL, RtxtSSS
    QList<QCheckBox*> casillas; // chkSLI, chkSSL, chkSSS
    QList<QLabel*> etiquetas;   // lblLIN, lblSLI, lblSSL, LblSSS
    QLabel* lblCasilla = nullptr;

protected:
    void AlImprimir() override { ImprimeLineas(); }

private:
    void casillaCambiada(int nivel, bool marcada);
};

} // namespace talvero
