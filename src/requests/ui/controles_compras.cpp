#include "requests/ui/controles_compras.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace talvero {

chameleonButton* BotonCompras(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = new chameleonButton(padre);
    b->setObjectName(nombre);
    b->setCaption(texto);
    b->setMinimumSize(120, 30);
    return b;
}

QVBoxLayout* DisponeLista(QWidget* ventana, QWidget* filtro, const QList<QWidget*>& botones, QLabel* cuenta,
                          QWidget* grid)
{
    auto* columna = new QVBoxLayout;
    for (QWidget* b : botones)
        columna->addWidget(b);
    columna->addStretch();
    auto* renglon = new QHBoxLayout;
    renglon->addWidget(cuenta);
    renglon->addWidget(new QLabel(QStringLiteral("Solicitudes."), ventana));
    columna->addLayout(renglon);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(filtro, 1);
    arriba->addLayout(columna);
    auto* todo = new QVBoxLayout(ventana);
    todo->addLayout(arriba);
    todo->addWidget(grid, 1);
    return columna;
}

void CierraVentana(QWidget* ventana)
{
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
}

void AjustaColumnas(FlexGrid* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int antes = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < antes) grid->setColumnWidth(c, antes);
    }
}

sText* CajaAlmacen(QWidget* padre, QLabel* nombre)
{
    auto* caja = new sText(padre);
    caja->setObjectName(QStringLiteral("txtAlmacen"));
    caja->setMaxLength(4);
    caja->setEdit(1);
    caja->setMaximumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    caja->setPista(QStringLiteral("Clave del almacén."));
    caja->setCatalogo(
        {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), true, 4},
        nombre, QStringLiteral("Almacenes"));
    caja->setFiltro(QStringLiteral("EMP_Clave = ?"), {gEmpClave});
    nombre->setObjectName(QStringLiteral("lblAlmacen"));
    nombre->setFrameShape(QFrame::StyledPanel);
    nombre->setMinimumWidth(260);
    return caja;
}

} // namespace talvero
