// GeneracionKARDEX: the window "Generacion de KARDEX" (menu GeneracionKARDEX).
// DiferenciasInvFisico: the window "Diferencias de Inventario Fisico VS Teórico" (menu Invfisico4).
// AjustesInvFisico: the window "Aplicación de ajustes de INVENTARIO FISICO" (menu APLInvfisico).
// The stock area's process windows: GeneracionKARDEX (the kardex rebuild), DiferenciasInvFisico
// (the differences of the captured counts) and AjustesInvFisico (their adjustment into stock).
// Each is a thin shell over its logic (generacionkardex.h, inventariofisico.h).
#pragma once

#include "inventory/generacionkardex.h"
#include "inventory/inventariofisico.h"
#include "inventory/ui/ventanainventario.h"

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace talvero {
class chameleonButton;
}

namespace talvero::Inventario {

class GeneracionKARDEX : public VentanaInventario {
    Q_OBJECT
public:
    explicit GeneracionKARDEX(QWidget* parent = nullptr);

    CajaFecha* fechaDel = nullptr; // sText1(1)
    CajaFecha* fechaAl = nullptr;  // sText1(2)
    QLineEdit* producto = nullptr; // sText1(0)
    std::array<QLabel*, GeneracionKardex::kPasos> sLabel3{};
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblProducto = nullptr;
    chameleonButton* Procesar = nullptr;
    chameleonButton* SALIR = nullptr;
    GeneracionKardex logica;

    GeneracionKardex::Resultado Procesa();

protected:
    void Activada() override;

private:
    void muestraContadores();
    bool activada_ = false;
};

class DiferenciasInvFisico : public VentanaInventario {
    Q_OBJECT
public:
    explicit DiferenciasInvFisico(QWidget* parent = nullptr);

    QLineEdit* sText1 = nullptr;
    QLabel* lblAlmacen = nullptr;
    std::array<QRadioButton*, 3> Option2{};
    std::array<QRadioButton*, 2> Option1{};
    chameleonButton* IMPRIMIR = nullptr;
    chameleonButton* SALIR = nullptr;

    DiferenciasInventario::Resultado Imprime();
    void SaleAlmacen();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class AjustesInvFisico : public VentanaInventario {
    Q_OBJECT
public:
    explicit AjustesInvFisico(QWidget* parent = nullptr);

    QLabel* lblRegistros = nullptr;
    chameleonButton* Actualizar = nullptr;
    chameleonButton* SALIR = nullptr;

    AjusteInventario::Resultado Procesa();
};

} // namespace talvero::Inventario
