// The pieces the custody windows (transfer and capture) build alike: a button with its hint in
// the status bar, a key box over a catalog, the asset grid with its
// rows painted by mark, and the number lookup of custody records.
#pragma once

#include "assets/resguardo.h"

#include <QList>
#include <initializer_list>
#include <QString>

class QLabel;
class QWidget;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

namespace ControlesResguardo {

chameleonButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& pista);
// A digits box of `largo` characters; with a catalog, leaving it shows the name in `etiqueta`.
sText* CajaClave(QWidget* padre, const char* nombre, int largo, const QString& pista);
// The box of a holder's key over the employees (above 0), leaving it shows the name in `nombre`.
sText* CajaResponsable(QWidget* padre, const QString& pista, QLabel* nombre);
// A grid with a heading row of these columns, the first aligned right, selected by row, its
// heading bold, Tab leaving it.
FlexGrid* Rejilla(QWidget* padre, const char* nombre, const QStringList& titulos, const QList<int>& anchos);
// The asset grid: Clave .. Tipo, and the hidden "ColEditado".
FlexGrid* RejillaActivos(QWidget* padre);
// Fills the asset grid; with `pinta`, a marked row is white on blue and the others black on white.
void LlenaActivos(FlexGrid* grid, const QList<Resguardos::ActivoResguardo>& activos, bool pinta);
// Tab goes through these widgets in this order (null ones skipped).
void OrdenTab(std::initializer_list<QWidget*> orden);
// The lookup of custody numbers with a holder's name, newest first; 0 when none was chosen.
qint32 BuscaResguardo(QWidget* padre);

} // namespace ControlesResguardo
} // namespace talvero
