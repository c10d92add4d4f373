/*
 * Helpers for windows that capture budget rows in a grid: one builds the cost-centre box, one
 * reads a typed key, one marks the goals.
 */
#include "budget/ui/capturapresupuesto_p.h"

#include "core/platform/ui/grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvero::CapturaPresupuesto {

QLineEdit* CajaCentro(QWidget* ventana, QGridLayout* arriba, std::function<void()> consulta)
{
    auto* etiqueta = new QLabel(QStringLiteral("&Centro de costos:"), ventana);
    auto* caja = new QLineEdit(ventana);
    caja->setObjectName(QStringLiteral("txtCentroCOSTO"));
    caja->setMaxLength(20);
    caja->setMaximumWidth(120);
    etiqueta->setBuddy(caja);
    arriba->addWidget(etiqueta, 0, 0);
    arriba->addWidget(caja, 0, 1);
    arriba->setColumnStretch(2, 1);
    // The window is the connection's context, so the callback is dropped when the window is
    // destroyed.
    QObject::connect(caja, &QLineEdit::returnPressed, ventana, std::move(consulta));
    return caja;
}

bool Entero(const QString& texto, int& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = 0;
        return true;
    }
    bool bien = false;
    // A failed conversion also leaves 0 in valor, the same as an empty cell, so callers must look
    // at the returned value.
    valor = t.toInt(&bien);
    return bien;
}

void ResaltaMetas(FlexGrid* fg, const QList<Metas::Renglon>& renglones)
{
    // Grid row r shows renglones[r - 1], since row 0 holds the headings.
    for (int r = 1; r < fg->Rows() && r <= renglones.size(); ++r)
        if (renglones.at(r - 1).actividad == 0)
            for (int c = 0; c < fg->Cols(); ++c)
                fg->setCellFontBold(r, c, true);
}

} // namespace talvero::CapturaPresupuesto
