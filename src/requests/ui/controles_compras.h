// Small builders of the purchasing windows' controls: the program's buttons at their usual size,
// the lists' layout and cursor colours, the warehouse key box of the reorder windows.
#pragma once

#include "core/db/recordset.h"
#include "core/servicios/globales_errores.h"
#include "requests/autorizacion.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace talvero {

class FiltroSolicitudes;
class FlexGrid;
class chameleonButton;
class sText;

chameleonButton* BotonCompras(QWidget* padre, const QString& nombre, const QString& texto);
// A dialog's plain button, never the default one (Enter in a box does not press it).
QPushButton* BotonDialogo(QWidget* padre, const QString& nombre, const QString& texto);

// The list windows' layout: the filter panel with the buttons beside it (and under them the
// count label, "Solicitudes."), the grid below. Returns the buttons' column, where a window adds
// its own buttons.
QVBoxLayout* DisponeLista(QWidget* ventana, QWidget* filtro, const QList<QWidget*>& botones, QLabel* cuenta,
                          QWidget* grid);

// The buttons of the two consolidation lists (Ver Solicitudes, Procesar, Salir) and their count
// label, laid out by DisponeLista beside `filtro` over `grid`. Salir and the filter's close request
// close the window; Esc steps back from Salir to Procesar and from Procesar to the filter's
// `ultimaCaja`; a chosen direction moves on to the subdirection's box, or to the department's
// where it has none.
struct BotonesConcentrado {
    chameleonButton* listar = nullptr;
    chameleonButton* procesar = nullptr;
    chameleonButton* salir = nullptr;
    QLabel* cuenta = nullptr;
};
BotonesConcentrado DisponeConcentrado(QWidget* ventana, FiltroSolicitudes* filtro, QWidget* ultimaCaja, QWidget* grid);

// Lists the requests found in a list's grid, from its first row and column (`textos` gives a
// row's cells), shows their count and gives the grid the focus; with none found it says so and
// the focus goes back to the filter's directorate box. Returns how many it listed.
int ListaSolicitudes(FlexGrid* grid, QLabel* cuenta, FiltroSolicitudes* filtro, db::Recordset rs,
                     const std::function<QStringList(const db::Recordset&)>& textos);

// The report windows' layout: the filter panel, the window's own choices under it (`propios`,
// when it has any) and the Imprimir and Salir buttons at the bottom right. Salir and the
// filter's close request close the window, and Esc on Salir goes back to Imprimir.
struct BotonesReporte {
    chameleonButton* imprimir = nullptr;
    chameleonButton* salir = nullptr;
};
BotonesReporte DisponeReporte(QWidget* ventana, FiltroSolicitudes* filtro, QWidget* propios = nullptr);

// Closes the window as its own close button does: inside the main window, with its frame.
void CierraVentana(QWidget* ventana);

// The list grid (named FG) that fills `marco`, at least `ancho` by `alto` pixels.
FlexGrid* RejillaEnMarco(QGroupBox* marco, int ancho, int alto);

// Blanks the rows 1 to `renglones` of a list (its first `columnas` columns) before it is filled
// again; the heading stays.
void VaciaRenglones(FlexGrid* grid, int renglones, int columnas);

// Runs a list's search, built by `consulta` for the company's engine: its rows, or nothing
// after the error handler's report of a failure.
std::optional<db::Recordset>
BuscaConErrores(const std::function<Autorizacion::Consulta(const db::Dialect& dialecto)>& consulta);

// Each time the window becomes active, the heading row of `grid` in bold.
void EncabezadoEnNegrita(QWidget* ventana, FlexGrid* grid);

// Widens each column that its texts (the heading's too) do not fit in; none gets narrower.
void AjustaColumnas(FlexGrid* grid);

// How a list shows its cursor: the current row in its colours, and in it the current cell in
// those of a cell that takes an edit or of one that does not (an invalid colour: the row's).
// The row left returns to the grid's own colours (alternating, when `alterna`) in black.
struct ColoresCursor {
    QColor fondoRenglon, letraRenglon;
    QColor fondoEditable, letraEditable;
    QColor fondoFija, letraFija;
    bool alterna = false;
};
// The consolidation's lists and the request listing: white on blue (0, 150, 255), the cell
// cyan with black where it can be edited and red with white elsewhere, alternating rows.
ColoresCursor ColoresConcentrado();
// The reorder lists: white on blue, the row left black on white.
ColoresCursor ColoresReorden();

// Paints the cursor of `grid` in those colours wherever it goes, the window's own moves and a
// refill of the current row included. `editable` (grid row with the heading, column) tells
// the cells that take an edit; the window's edit check asks the same.
void PintaCursor(FlexGrid* grid, const ColoresCursor& colores,
                 std::function<bool(int renglon, int columna)> editable = {});

// PintaCursor, and the grid edits only the cells `editable` tells: its edit check refuses the
// others.
void EditaSolo(FlexGrid* grid, const ColoresCursor& colores,
               const std::function<bool(int renglon, int columna)>& editable);

// The warehouse box (catalogue INV_Almacen of the company, its name in `nombre`).
sText* CajaAlmacen(QWidget* padre, QLabel* nombre);

} // namespace talvero
