// frmCatTipoEntradaSalida: the movement types' printout, "Catálogo de tipos otras de
// Entradas/Salidas" (the print button of frmTipoEntradaSalida): the order options, a key list
// for entry types and one for exit types, each with its lookup (button, F2 or F3), and the
// buttons IMPRIMIR and SALIR. The printout itself is Catalogos::ImprimeTiposEntradaSalida.
#pragma once

#include "catalogs/catalogos_generales.h"

#include <QWidget>

class QLabel;
class QRadioButton;

namespace talvero {

class chameleonButton;
class sText;

class frmCatTipoEntradaSalida : public QWidget {
    Q_OBJECT
public:
    explicit frmCatTipoEntradaSalida(QWidget* parent = nullptr);

    QRadioButton* OptionNumerico = nullptr;
    QRadioButton* OptionAlfabetico = nullptr;
    sText* RTxtENTRADAS = nullptr;
    sText* rtxtSALIDAS = nullptr;
    chameleonButton* btnBuscaENT = nullptr;
    chameleonButton* btnBuscaSAL = nullptr;
    QLabel* Label5 = nullptr;
    chameleonButton* IMPRIMIR = nullptr;
    chameleonButton* SALIR = nullptr;

    // The Click of IMPRIMIR.
    Catalogos::ImpresionTiposEntradaSalida Imprime();
    // The lookup of one kind ('E' or 'S'): the chosen type is added to that kind's list.
    void BuscaTipo(QChar tipo);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace talvero
