// The filter panel the five stock report windows share (ReporteInventarios, Kardex,
// ReportePuntoReorden, ResumenInventario, ListadoTomaInvFisico): its boxes and their defaults,
// the lookups (F2 or F3) that fill them, the classification levels the company uses, the
// month that sets the stock date, the typed product codes of the stock report, the grouping
// boxes of which exactly one stays ticked, the hints, and the values a report reads
// (FiltrosReporte). One table of differences (Configuracion) describes each window; the
// controls keep the original's names (sText1_2 for sText1(2)).
#pragma once

#include "inventory/filtrosinventario.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace talvero::Inventario {

class CajaFecha;

class PanelFiltros : public QWidget {
    Q_OBJECT
public:
    enum class Fechas { AnioMes, Rango };
    enum class Opciones { Ninguna, Valuacion, Prueba };

    struct Configuracion {
        Fechas fechas = Fechas::AnioMes;
        bool fechaCorte = true;    // "Existencias al..."
        bool fechaEnLetra = false; // the stock date in words beside it
        bool catalogos = true;     // genre, grouper, location and supplier boxes
        bool existencia = true;    // the three stock boxes
        bool alfabetico = true;
        Opciones opciones = Opciones::Ninguna;
        bool seisAgrupaciones = false;   // the summary's six grouping boxes
        int agrupacion = 0;              // the box ticked at load
        bool buscaAlmacen = false;       // a lookup on the warehouse box
        bool codigosTecleados = false;   // the product box fits codes as they are typed
        bool limpiaAyudaAlSalir = false; // a box that loses the focus clears the hint
    };

    explicit PanelFiltros(const Configuracion& configuracion, QWidget* parent = nullptr);

    // The panel's values for a report; the lists written back (normalised) afterwards.
    FiltrosReporte Filtros() const;
    void Devuelve(const FiltrosReporte& filtros);
    // The dates a report needs read as dates; false (after the message) when one is not.
    bool FechasValidas();

    std::array<QLineEdit*, 22> sText1{};
    QLineEdit* stextFECHA = nullptr;
    QLabel* slblFECHA = nullptr;
    std::array<QLabel*, 23> sLabel1{};
    QLabel* sLabel2 = nullptr;
    std::array<QCheckBox*, 3> Check1{};
    std::array<QRadioButton*, 11> Option1{};
    std::array<QCheckBox*, 19> Check2{};

    // The month box validated: the stock date becomes the month's last day (a leap February
    // has 29) and, when shown, its words; an empty month empties it.
    void MesValidado();
    // A level box validated: a range or list disables the deeper levels.
    void NivelValidado(int caja);
    // The lookup of a box (F2 or F3).
    void Busca(int caja);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* construyeCajas();
    QWidget* construyeOpciones();
    void aplicaNiveles();
    // The caption of product level n (0 the line).
    QLabel* etiquetaNivel(int n) const;
    bool tecleaCodigo(QLineEdit* caja, QKeyEvent* tecla);
    static QString ayuda(int caja);

    Configuracion c_;
    QButtonGroup* agrupaciones_ = nullptr;
};

} // namespace talvero::Inventario
