// The window of every catalog printout (the report-window frame of the catalogs): the order
// options "Numérico" / "Alfabético" in the frame "Orden ", the key box with its label and help,
// an area for the extra choices of a larger printout, and the buttons Imprimir and Salir. It is
// laid out from a DefinicionImpresion and prints through ImpresionCatalogo
// (catalogs/impresioncatalogo.h) on the program's printing control, whose finished job opens
// in the print preview (print or PDF there). A concrete printout is a subclass of a few lines:
//
//     class frmCatTipoProducto : public VentanaImpresionCatalogo {
//     public:
//         explicit frmCatTipoProducto(QWidget* parent = nullptr)
//             : VentanaImpresionCatalogo(Catalogos::CatTipoProducto(), parent) {}
//     };
#pragma once

#include "catalogs/impresioncatalogo.h"

#include <QWidget>
#include <utility>

class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class RmFrame;
class chameleonButton;
class sText;

class VentanaImpresionCatalogo : public QWidget {
    Q_OBJECT

public:
    explicit VentanaImpresionCatalogo(DefinicionImpresion definicion, QWidget* parent = nullptr);

    const ImpresionCatalogo& impresion() const { return impresion_; }

    // The controls, named as the windows name them (Option1(1), Option1(2), the key box ...).
    QRadioButton* OptionNumerico = nullptr;
    QRadioButton* OptionAlfabetico = nullptr;
    sText* RtxtClaves = nullptr; // object name from the definition ("RtxtTIP")
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    chameleonButton* Imprimir = nullptr;
    chameleonButton* Salir = nullptr;
    // Extra choices of a larger printout go here, above the buttons.
    QVBoxLayout* zonaExtra = nullptr;

    // The lookup button of a printout that has one (btnBuscaALM), null otherwise.
    chameleonButton* BotonBusqueda = nullptr;

    // The Click of Imprimir: prints with the window's choices; the result of the last print.
    ImpresionCatalogo::Resultado ImprimeCatalogo();
    // The lookup: the key chosen in the dialog is added to the typed list.
    void BuscaClave();
    // What the lookup does with a chosen key: the box's text when it is blank, or one more
    // item after a comma; the caret at its end.
    void AgregaClave(const QString& clave);

protected:
    // The Click of Imprimir: prints the catalog; a printout with a body of its own prints that.
    virtual void AlImprimir() { ImprimeCatalogo(); }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImpresionCatalogo impresion_;
};

// The Imprimir and Salir buttons of a catalog printout, named as its window names them (the
// frame's own, and those of the printouts laid out apart: products, suppliers, movement types).
std::pair<chameleonButton*, chameleonButton*> BotonesImpresion(QWidget* ventana, const QString& imprimir,
                                                               const QString& salir);

} // namespace talvero
