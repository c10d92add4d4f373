#include "controls/ui/filarotulada.h"

#include <QGridLayout>
#include <QLabel>

namespace talvero {

void FilaRotulada(QGridLayout* rejilla, QWidget* padre, int fila, std::initializer_list<PiezaFila> piezas, int columna)
{
    for (const PiezaFila& p : piezas) {
        QWidget* celda = p.control ? p.control : new QLabel(QString::fromUtf8(p.rotulo), padre);
        rejilla->addWidget(celda, fila, columna++);
    }
}

} // namespace talvero
