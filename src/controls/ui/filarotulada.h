// A row of a window's grid laid left to right: the captions and the controls they name, in the
// order the clerk reads them ("Folio", txtFolio, "Fecha", lblFecha, ...). A caption's access key
// ("Pro&veedor") takes the focus to the control after it.
#pragma once

#include <initializer_list>

class QGridLayout;
class QWidget;

namespace talvero {

// A piece of the row: a caption (its text, in UTF-8) in one column, or a control in `columnas`.
struct PiezaFila {
    PiezaFila(const char* rotulo) : rotulo(rotulo) {}
    PiezaFila(QWidget* control, int columnas = 1) : control(control), columnas(columnas) {}
    const char* rotulo = nullptr;
    QWidget* control = nullptr;
    int columnas = 1;
};

// Lays the pieces along row `fila` of `rejilla` from `columna` on; a caption becomes a label of
// `padre`.
void FilaRotulada(QGridLayout* rejilla, QWidget* padre, int fila, std::initializer_list<PiezaFila> piezas,
                  int columna = 0);

} // namespace talvero
