// Small builders of the purchasing windows' controls: the program's buttons at their usual size,
// the warehouse key box of the reorder windows.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

chameleonButton* BotonCompras(QWidget* padre, const QString& nombre, const QString& texto);

// The list windows' layout: the filter panel with the buttons beside it (and under them the
// count label, "Solicitudes."), the grid below. Returns the buttons' column, where a window adds
// its own buttons.
QVBoxLayout* DisponeLista(QWidget* ventana, QWidget* filtro, const QList<QWidget*>& botones, QLabel* cuenta,
                          QWidget* grid);

// Closes the window as its own close button does: inside the main window, with its frame.
void CierraVentana(QWidget* ventana);

// Widens each column that its texts (the heading's too) do not fit in; none gets narrower.
void AjustaColumnas(FlexGrid* grid);

// The warehouse box (catalogue INV_Almacen of the company, its name in `nombre`).
sText* CajaAlmacen(QWidget* padre, QLabel* nombre);

} // namespace talvero
