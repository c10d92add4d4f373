// Small pieces the quotation windows build their controls with: a text box of the maker's kind
// with its name, length and hint, a plain button, a caption, the request-type options painted
// as the windows paint them, and the colour of a cell the user changed.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLabel;
class QRadioButton;
class QWidget;

namespace talvero {

class sText;
class chameleonButton;
class FlexGrid;

namespace ControlesCotizacion {

// RGB 245, 245, 245: an option not chosen; yellow: the request's type.
inline const QColor kGris(245, 245, 245);
inline const QColor kAmarillo(255, 255, 0);
// Headings of the editable columns, and a cell the user changed.
inline const QColor kAzulMarino(0, 0, 128);
inline const QColor kAzulCambio(0, 0, 192);

sText* Caja(QWidget* padre, const char* nombre, int largo, const QString& pista, int edicion = 0);
chameleonButton* Boton(QWidget* padre, const char* nombre, const QString& texto);
QLabel* Etiqueta(QWidget* padre, const QString& texto, const char* nombre = nullptr);
// A label that shows a value (sunken, as the windows' value labels).
QLabel* Valor(QWidget* padre, const char* nombre, int ancho = 0);
// Chosen: yellow and ticked; otherwise grey and unticked.
void PintaOpcion(QRadioButton* opcion, bool elegida);
// The option shows the request's type and takes no click or focus (it stays readable).
void SoloMuestra(QRadioButton* opcion);
// The request's type, "Ordinaria" (Option1(1)) and "Urgente" (Option1(2)), both grey and
// unticked; only shown, unless the window lets the clerk choose.
void OpcionesUrgencia(QWidget* padre, QRadioButton* (&opciones)[2], bool soloMuestra);
// Runs a step that may show a message of the window's own (a message box, or a check that shows
// one) with `bandera` up, and lowers it on the event loop's next turn, once the focus changes the
// message box caused have reached the window's handlers (which leave the fields alone while it
// is up). Answers the step's result.
template <class Paso> auto ConMensajePropio(QObject* ventana, bool& bandera, Paso&& paso)
{
    bandera = true;
    auto resultado = paso();
    QTimer::singleShot(0, ventana, [&bandera] { bandera = false; });
    return resultado;
}
// Headings of columns 0 to ultima bold and navy.
void EncabezadosEditables(FlexGrid* grid, int ultima);
// The lines grid of a quotation window, named FG: `columnas` columns, the heading row and one
// line, editable; the columns titled as far as `titulos` goes, the first as many as `anchos`
// shown at those widths and the others hidden, the last shown stretched to the window's width,
// the headings of columns 0 to `ultimaEditable` the editable ones'.
FlexGrid* RejillaCotizacion(QWidget* ventana, int columnas, const QStringList& titulos, const QList<int>& anchos,
                            int ultimaEditable);
// A cell changed by the user: bold dark blue; false puts the grid's own look back.
void MarcaCelda(FlexGrid* grid, int renglon, int columna, bool cambiada);

} // namespace ControlesCotizacion
} // namespace talvero
