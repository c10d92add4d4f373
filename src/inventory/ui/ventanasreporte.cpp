// ReportePuntoReorden: the window "Reporte de Existencias contra Máximo, Mínimo o Punto de Reorden".
// ReporteInventarios: the window "Reporte de Existencias" (menu RepInvfisico1).
// ListadoTomaInvFisico: the window "Listado para la toma de Inventario Físico" (menu Invfisico1).
// Kardex: the window "Kardex de Productos" (menu RepInvfisico2).
// The five stock report windows.
#include "inventory/ui/ventanasreporte.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "inventory/reportes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero::Inventario {

namespace {

using Fechas = PanelFiltros::Fechas;
using Opciones = PanelFiltros::Opciones;

// Looks the row up by its name, compared exactly and with regard to case. The row is returned as a
// copy, so the window keeps its own and nothing points into the table.
VentanaReporte::Definicion definicion(const char* nombre)
{
    // Built once, on the first call. The inner braces fill PanelFiltros::Configuracion by
    // position, so a field added or moved there shifts the meaning of the values in these rows.
    // The first row doubles as the answer for an unknown name.
    static const QList<VentanaReporte::Definicion> tabla{
        {"ReporteInventarios",
         "Reporte de Existencias",
         "Relación de Existencias",
         {Fechas::AnioMes, true, true, true, true, true, Opciones::Valuacion, false, 0, false, true, false},
         ImprimeRelacionExistencias},
        {"Kardex",
         "Kardex de Productos",
         "Kardex de Productos",
         {Fechas::Rango, false, false, true, false, true, Opciones::Ninguna, false, 0, false, false, true},
         ImprimeKardex},
        {"ListadoTomaInvFisico",
         "Listado para la toma de Inventario Físico",
         "Listado para la toma de INVENTARIO FISICO",
         {Fechas::AnioMes, true, false, true, true, true, Opciones::Ninguna, false, 5, false, false, false},
         ImprimeListadoTomaInventario},
        {"ReportePuntoReorden",
         "Reporte de Existencias contra Máximo, Mínimo o Punto de Reorden",
         "Reporte de Existencias contra Máximo, Mínimo o  Punto de Reorden",
         {Fechas::AnioMes, true, false, true, false, false, Opciones::Prueba, false, 0, false, false, false},
         ImprimePuntoReorden},
        {"ResumenInventario",
         "Resúmen de Inventarios",
         "Resúmen de Inventarios",
         {Fechas::Rango, false, false, false, true, true, Opciones::Ninguna, true, 4, true, false, false},
         ImprimeResumenInventario},
    };
    for (const VentanaReporte::Definicion& d : tabla)
        if (qstrcmp(d.nombre, nombre) == 0) return d;
    // A name without a row gets the first one, so a misspelt name would open as "Reporte de
    // Existencias" instead of failing.
    return tabla.first();
}

} // namespace

// The definition is copied into d_ before the body runs, because the caller passes a temporary and
// Imprime needs the report function long after the constructor ends.
VentanaReporte::VentanaReporte(const Definicion& definicion, QWidget* parent)
    : VentanaInventario(parent), d_(definicion)
{
    setObjectName(QString::fromLatin1(d_.nombre));
    setWindowTitle(QString::fromUtf8(d_.caption));
    panel = new PanelFiltros(d_.panel, this);
    // Takes both pointers by reference and must come before MarcoReporte and the two connections,
    // which use the buttons.
    BotonesReporte(this, IMPRIMIR, SALIR);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->addWidget(panel);
    MarcoReporte(this, QString::fromUtf8(d_.titulo), cuerpo, IMPRIMIR, SALIR);
    FijaTamano(900, d_.panel.catalogos ? 640 : 560);
    connect(IMPRIMIR, &chameleonButton::Click, this, &VentanaReporte::Imprime);
    connect(SALIR, &chameleonButton::Click, this, [this] {
        StatusHint::instance().clear();
        Administracion::CierraVentana(this);
    });
}

// The filters travel in a local copy that the report receives by reference and may change;
// Devuelve then hands that copy back to the panel. This happens whatever ConReloj answers, since
// its result is not looked at.
void VentanaReporte::Imprime()
{
    StatusHint::instance().clear();
    if (!panel->FechasValidas()) return;
    FiltrosReporte f = panel->Filtros();
    // Both buttons stay off while the report runs, so neither a second print nor the exit can be
    // started from them until the panel has its values back.
    IMPRIMIR->setEnabled(false);
    SALIR->setEnabled(false);
    ConReloj([&] { d_.imprime(f); });
    panel->Devuelve(f);
    IMPRIMIR->setEnabled(true);
    SALIR->setEnabled(true);
}

// The five windows differ just in the name they pass, which must match a row's first field letter
// for letter.
ReporteInventarios::ReporteInventarios(QWidget* parent) : VentanaReporte(definicion("ReporteInventarios"), parent) {}
Kardex::Kardex(QWidget* parent) : VentanaReporte(definicion("Kardex"), parent) {}
ReportePuntoReorden::ReportePuntoReorden(QWidget* parent) : VentanaReporte(definicion("ReportePuntoReorden"), parent) {}
ResumenInventario::ResumenInventario(QWidget* parent) : VentanaReporte(definicion("ResumenInventario"), parent) {}
ListadoTomaInvFisico::ListadoTomaInvFisico(QWidget* parent) : VentanaReporte(definicion("ListadoTomaInvFisico"), parent)
{
}

} // namespace talvero::Inventario
