// CatProveedor: the supplier listing's window, "Catálogo de Proveedores" (menu MantProv2): the
// filters (keys, words of the name, city, municipality and country, states, postcodes,
// registration dates, person kinds, groups, a registration-date range, the supplier kinds),
// the order and the layout; IMPRIMIR prints through CatalogoProveedores
// (catalogs/catproveedor.h), SALIR closes.
#pragma once

#include "catalogs/catproveedor.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;

namespace talvero {

class chameleonButton;
class sText;

class CatProveedor : public QWidget {
    Q_OBJECT
public:
    explicit CatProveedor(QWidget* parent = nullptr);
    ~CatProveedor() override;

    QList<sText*> RtxtBox1; // 0 .. 9
    sText* stFecha1 = nullptr;
    sText* stFecha2 = nullptr;
    QList<QCheckBox*> Check1;     // Local, Nacional, Extranjero
    QList<QRadioButton*> Option1; // Numérico, Alfabético
    QList<QRadioButton*> Option2; // Completo, Clave y Nombre
    QLabel* lblEntidad = nullptr;
    QLabel* lblTipoPersona = nullptr;
    QLabel* lblGrupo = nullptr;
    chameleonButton* Imprimir = nullptr;
    chameleonButton* SALIR = nullptr;

    // The window's choices as the listing takes them.
    FiltrosProveedores Filtros() const;
    // The Click of IMPRIMIR: the cleaned lists are written back into their boxes.
    CatalogoProveedores::Resultado ImprimeListado();
    // The edit event of box i (states, person kinds and groups name their code).
    void CajaEditada(int i);
    // F3 in the state box: the state lookup.
    void BuscaEstado();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* construyeFiltros();
    QHBoxLayout* construyeOpciones();
    QHBoxLayout* construyeBotones();
};

} // namespace talvero
