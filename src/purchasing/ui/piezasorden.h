// The pieces the purchase order's window (VentanaOrdenCompra) and the order follow-up windows
// (VentanaSeguimiento) build alike, each with a table of what its window does otherwise: the
// blue heading, a read-only value framed like a box, the order's keys, the foot's buttons, the
// request's frame, the order's lines grid and the totals.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

namespace PiezasOrden {

// The window's title as a blue band across its top, `alto` pixels at the least.
QLabel* Encabezado(QWidget* ventana, const QString& texto, int alto);

// A read-only value, framed like a box, `ancho` wide at the least (0: as wide as its text) and
// `alto` high (0: the layout's height).
QLabel* Dato(QWidget* padre, const char* nombre, int ancho, int alto = 0);

// A key of the order shown (its quotation's consecutive, group, number; its warehouse): a box
// `ancho` wide that reads only and takes no focus.
sText* Llave(QWidget* padre, const char* nombre, int ancho);

// A button of the window's foot, of the maker's third kind, `ancho` by `alto`.
chameleonButton* BotonPie(QWidget* ventana, const QString& texto, const char* nombre, int ancho, int alto = 32);

// What the two windows' request frames differ in.
struct DiferenciasSolicitud {
    QString titulo;            // the frame's caption
    QString paraUso;           // the caption of the "use in" value
    const char* direccion;     // the direction value's name
    std::array<int, 5> anchos; // the folio's, date's, use's, requester's and direction's widths
    int alto = 0;              // the values' height (0: the layout's)
    QStringList tipos;         // the request kinds, shown and not chosen
    bool proveedor = false;    // the supplier's value in the frame, the kinds beside it
};

// The window's members the request's frame fills: its values and kinds (tipos[0] unused: the
// windows count them from 1).
struct MarcoSolicitud {
    QLabel*& folio;
    QLabel*& fecha;
    QLabel*& usoEn;
    QLabel*& persona;
    QLabel*& direccion;
    QLabel*& proveedor; // made only with DiferenciasSolicitud::proveedor
    QList<QRadioButton*>& tipos;
};
// The request's frame, its values and kinds made into `en`.
QGroupBox* CreaMarcoSolicitud(QWidget* ventana, const DiferenciasSolicitud& d, const MarcoSolicitud& en);

// The titles of the order's line columns, the quantity's column captioned `cantidad`.
QStringList TitulosRenglones(const QString& cantidad = QStringLiteral("Cantidad"));

// The lines grid: `columnas` columns titled `titulos` (the ones past its end untitled), the
// first as many as `anchos` shown at those widths with navy titles (bold with `negritas`), the
// others hidden; the quantity, price and amount to the right.
void PreparaRejilla(FlexGrid* FG, int columnas, int renglones, const QStringList& titulos, const QList<int>& anchos,
                    bool negritas);

// The sub-total, tax and total values, made into the three members given, captioned in the
// first column of the grid answered, in its rows 0 to 2.
QGridLayout* CreaTotales(QWidget* ventana, const char* nombreTotal, int alto, QLabel*& subtotal, QLabel*& impuesto,
                         QLabel*& total);

} // namespace PiezasOrden

} // namespace talvero
