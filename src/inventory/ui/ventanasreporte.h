// ReportePuntoReorden: the window "Reporte de Existencias contra Máximo, Mínimo o Punto de Reorden".
// ReporteInventarios: the window "Reporte de Existencias" (menu RepInvfisico1).
// ListadoTomaInvFisico: the window "Listado para la toma de Inventario Físico" (menu Invfisico1).
// Kardex: the window "Kardex de Productos" (menu RepInvfisico2).
// The five stock report windows: one engine (the filter panel, "Imprimir" and "Salir") and a
// table of what each window has and which report its button prints.
#pragma once

#include "inventory/ui/panelfiltros.h"
#include "inventory/ui/ventanainventario.h"

#include <functional>

namespace talvero {
class chameleonButton;
}

namespace talvero::Inventario {

class VentanaReporte : public VentanaInventario {
    Q_OBJECT
public:
    struct Definicion {
        const char* nombre; // the window's name (its menu key's window)
        const char* caption;
        const char* titulo; // the title band
        PanelFiltros::Configuracion panel;
        std::function<bool(FiltrosReporte&)> imprime;
    };

    explicit VentanaReporte(const Definicion& definicion, QWidget* parent = nullptr);

    PanelFiltros* panel = nullptr;
    chameleonButton* IMPRIMIR = nullptr;
    chameleonButton* SALIR = nullptr;

    // IMPRIMIR: the report of the window with the panel's values.
    void Imprime();

private:
    Definicion d_;
};

// The windows, named as the dispatcher's table names them.
class ReporteInventarios : public VentanaReporte {
    Q_OBJECT
public:
    explicit ReporteInventarios(QWidget* parent = nullptr);
};
class Kardex : public VentanaReporte {
    Q_OBJECT
public:
    explicit Kardex(QWidget* parent = nullptr);
};
class ReportePuntoReorden : public VentanaReporte {
    Q_OBJECT
public:
    explicit ReportePuntoReorden(QWidget* parent = nullptr);
};
class ResumenInventario : public VentanaReporte {
    Q_OBJECT
public:
    explicit ResumenInventario(QWidget* parent = nullptr);
};
class ListadoTomaInvFisico : public VentanaReporte {
    Q_OBJECT
public:
    explicit ListadoTomaInvFisico(QWidget* parent = nullptr);
};

} // namespace talvero::Inventario
