// ConsultaINV, "Consulta de Inventarios": one product at a time (typed, looked up, or walked in
// code order with the record toolbar), its data, costs, purchases, purchases by supplier and
// monthly stock, and its kardex printout ("VER KARDEX"). A shell over consultainv.h.
#pragma once

#include "inventory/consultainv.h"
#include "inventory/ui/ventanainventario.h"

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

namespace talvero {
class BtnBarra;
class FlexGrid;
class chameleonButton;
} // namespace talvero

namespace talvero::Inventario {

class ConsultaINV : public VentanaInventario {
    Q_OBJECT
public:
    explicit ConsultaINV(QWidget* parent = nullptr);

    QLineEdit* rtxtbox1 = nullptr;
    std::array<QLabel*, 6> sLabel1{};
    std::array<QLineEdit*, 8> sText3{};
    chameleonButton* SBOTON1 = nullptr;
    QTabWidget* sTab1 = nullptr;
    FlexGrid* FG0 = nullptr;
    QTreeWidget* Fg2 = nullptr;
    FlexGrid* Fg = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    BtnBarra* BtnBarra1 = nullptr;
    ConsultaInventario consulta;

    // Finds and shows a product (ConsultaInventario::Modo); false when there is none.
    bool Localiza(int modo);
    void LimpiaPantalla();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QGridLayout* construyeProducto();
    QGridLayout* construyeCostos();
    QVBoxLayout* construyeCompras();
    void construyeProveedores();
    QVBoxLayout* construyeInventario();
    void construyePestanas(QVBoxLayout* compras, QVBoxLayout* inventario);
    void construyeBarra();
    void dispone(QGridLayout* producto, QGridLayout* costos);
    void conecta();
    void muestra();
    void busca();
    bool saltaSalida_ = false;
};

} // namespace talvero::Inventario
