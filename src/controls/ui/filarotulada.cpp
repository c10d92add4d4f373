/*
 * Walks the pieces with a running column, giving each caption one column and each control its own
 * span. From column 0, a caption, a two-column control and a caption land in columns 0, 1 and 3.
 */
#include "controls/ui/filarotulada.h"

#include <QGridLayout>
#include <QLabel>

namespace talvero {

void FilaRotulada(QGridLayout* rejilla, QWidget* padre, int fila, std::initializer_list<PiezaFila> piezas, int columna)
{
    QLabel* rotulo = nullptr;
    for (const PiezaFila& p : piezas) {
        if (!p.control) {
            rotulo = new QLabel(QString::fromUtf8(p.rotulo), padre);
            rejilla->addWidget(rotulo, fila, columna++);
            continue;
        }
        rejilla->addWidget(p.control, fila, columna, 1, p.columnas);
        if (rotulo) rotulo->setBuddy(p.control);
        // Cleared so that a second control in a run does not take the caption's access key from
        // the first.
        rotulo = nullptr;
        columna += p.columnas;
    }
}

} // namespace talvero
