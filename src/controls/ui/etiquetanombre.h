// The labels of the capture windows of every area: a caption, and the label beside a key box
// that shows the name the key finds (sunken, as wide as the row lets it be), placed after each
// catalog box.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace talvero {

// A caption, named `nombre` when one is given.
QLabel* Etiqueta(const QString& texto, QWidget* padre, const QString& nombre = {});
// A caption whose access key ("&Folio:") takes the focus to caja.
QLabel* EtiquetaDe(const QString& texto, QWidget* caja, QWidget* padre);
// A sunken label that shows a value, at least `ancho` pixels wide.
QLabel* EtiquetaHundida(QWidget* padre, const QString& objeto, int ancho);
// The name beside a key box: sunken, at least `ancho` wide and as wide as the row lets it be.
QLabel* EtiquetaNombre(QWidget* padre, const QString& objeto, int ancho = 160);

} // namespace talvero
