// A row of a window's grid laid left to right, one cell a piece: the captions and the controls
// they name, in the order the clerk reads them ("Folio", txtFolio, "Fecha", lblFecha, ...).
#pragma once

#include <initializer_list>

class QGridLayout;
class QWidget;

namespace talvero {

// A cell of the row: a caption (its text, in UTF-8) or a control.
struct PiezaFila {
    PiezaFila(const char* rotulo) : rotulo(rotulo) {}
    PiezaFila(QWidget* control) : control(control) {}
    const char* rotulo = nullptr;
    QWidget* control = nullptr;
};

// Lays the pieces along row `fila` of `rejilla` from `columna` on; a caption becomes a label of
// `padre`.
void FilaRotulada(QGridLayout* rejilla, QWidget* padre, int fila, std::initializer_list<PiezaFila> piezas,
                  int columna = 0);

} // namespace talvero
