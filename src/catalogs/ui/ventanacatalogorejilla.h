// The window of every grid catalog: heading buttons over the grid, the grid, the record count,
// the print button and the record toolbar, all laid out from a DefinicionCatalogo. The window
// holds no rule: it forwards the grid's and the toolbar's events to CatalogoRejilla
// (catalogs/catalogorejilla.h) and does what the engine asks (focus, toolbar state, hint,
// unload, lookup). A concrete window is a subclass of a few lines that passes its definition:
//
//     class frmTipoProducto : public VentanaCatalogoRejilla {
//     public:
//         explicit frmTipoProducto(QWidget* parent = nullptr)
//             : VentanaCatalogoRejilla(Catalogos::TipoProducto(), parent) {}
//     };
//
// and one registration line under its menu key (catalogs/ui/registro_catalogos.cpp).
#pragma once

#include "catalogs/catalogorejilla.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace talvero {

class BtnBarra;
class FlexGrid;
class chameleonButton;

class VentanaCatalogoRejilla : public QWidget, public VentanaCatalogo {
    Q_OBJECT

public:
    explicit VentanaCatalogoRejilla(DefinicionCatalogo definicion, QWidget* parent = nullptr);
    ~VentanaCatalogoRejilla() override;

    CatalogoRejilla& catalogo() { return *catalogo_; }

    // The controls, named as the windows name them.
    FlexGrid* dtb = nullptr;
    BtnBarra* BtnBarra1 = nullptr;
    QLabel* TotalREG = nullptr;
    QLabel* sLabel1 = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    QList<QPushButton*> encabezados; // btnCLAVE, btnDESCRIPCION, btnActivo, ... over their columns

    // VentanaCatalogo
    void FocoARejilla() override;
    void FocoABarra() override;
    void HabilitaBarra(bool habilitada) override;
    bool BarraHabilitada() const override;
    void Pista(const QString& texto) override;
    void MuestraTotal(int registros) override;
    void Cierra() override;
    int Localiza(const LocalizarCampos& campos, const QString& texto) override;
    QString LocalizaTexto(const LocalizarCampos& campos, const QString& texto) override;

    QSize sizeHint() const override { return tamano_; }

protected:
    // For a window with more controls (the classification levels' parent labels and level
    // buttons): `alto` pixels kept free above the heading buttons, and the place of the extra
    // controls once the others are laid out (x0: the grid's left edge; yArriba: the top of the
    // free band; yCuenta: the row of the record count and the print button).
    void reservaArriba(int alto);
    virtual void colocaExtras(int x0, int yArriba, int yCuenta) {}
    int altoArriba() const { return altoArriba_; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Rejilla;
    void conectaRejilla();
    void conectaBarra();
    void colocaEncabezados();

    std::unique_ptr<Rejilla> rejilla_;
    std::unique_ptr<CatalogoRejilla> catalogo_;
    QSize tamano_;
    bool cargada_ = false;
    int altoArriba_ = 0;
    QPointer<QWidget> ultimaActiva_; // the MDI child active last, for a window that re-reads
    bool pulsacionEditando_ = false;
    bool inactivaPorDialogo_ = false;
};

} // namespace talvero
