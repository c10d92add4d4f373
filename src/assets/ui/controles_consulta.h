// The small controls the asset windows share: a sunken label that shows a looked-up name, and a
// button whose hint shows in the status bar while it has the focus.
#pragma once

#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/localizar_busqueda.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

// A new grid named `nombre` with that heading.
FlexGrid* NuevaRejilla(QWidget* padre, const char* nombre, const QStringList& titulos, const QList<int>& anchos);

// A box of `largo` digits, `ancho` pixels wide, with its hint in the status bar.
sText* CajaDigitos(QWidget* padre, const char* nombre, int largo, int ancho, const QString& pista = {});
QLabel* EtiquetaNombreActivos(QWidget* padre, const char* nombre, int ancho);
// A button of at least `ancho` by 30 pixels; with a hint, its tooltip and the status bar's text
// while it has the focus.
chameleonButton* BotonActivos(QWidget* padre, const char* nombre, const QString& texto, const QString& pista,
                              int ancho = 100);
// A button's hint: its tooltip, and the status bar's text while it has the focus.
void PistaDeBoton(chameleonButton* b, const QString& pista);
// The unit rows of a frame's grid: "Dirección" with its box and name in row `fila`, the
// department (captioned `departamento`) in the next, the names' column stretching.
void PonUnidad(QGridLayout* g, int fila, QWidget* padre, sText* dire, QLabel* lblDire, sText* depa, QLabel* lblDepa,
               const QString& departamento = QStringLiteral("Departamento"));
// Asks `pregunta` under "CONFIRMAR SALIDA" and, on the answer `si`, unloads the window once the
// question's event is over.
void SalirSiConfirma(QWidget* ventana, const QString& pregunta, int estilo, int si);
// An account's segment boxes after segment `i` was typed: the accounting link's revision of them
// (ModContabilidad::RevisaSegmentoCuenta), the boxes it changed written back; none after an
// error (said).
std::optional<ModContabilidad::RevisionSegmento> RevisaSegmentosCuenta(const QList<QLineEdit*>& cajas, int i);
// The lookup dialog under the hourglass; the code chosen, as the dialog gives it.
QString EligeConEspera(QWidget* padre, const LocalizarCampos& campos);
// The focus to the box once the event under way is over, if it can still take it then.
void EnfocaLuego(QWidget* w);
// The hints in the status bar go when the window closes.
void BorraPistaAlCerrar(QWidget* ventana);
// Esc pressed anywhere in the window (a button or a grid keeps its keys to itself) reaches
// `alEsc` once; call after the window's controls are made.
void EscDeLaVentana(QWidget* ventana, std::function<void()> alEsc);

} // namespace talvero
