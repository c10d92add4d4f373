/*
 * Walks menu trees by sibling and child links to expand levels and measure depth, and recognises
 * root nodes by their missing parent. Both walks loop over siblings and recurse only into
 * children, stopping when nextSibling returns null.
 */
#include "core/ui/menumodulo_ui.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

namespace talvero::MenuModulo {

namespace {

QString tagOf(const QTreeWidgetItem* nodo)
{
    return nodo->data(0, Qt::UserRole).toString();
}

// The next node at the same level under the same parent (for roots, the next root).
const QTreeWidgetItem* nextSibling(const QTreeWidgetItem* nodo, const QTreeWidget* arbol)
{
    // Qt answers null for the index after the last child, which is what ends the callers' loops.
    if (const QTreeWidgetItem* padre = nodo->parent())
        return padre->child(padre->indexOfChild(const_cast<QTreeWidgetItem*>(nodo)) + 1);
    const QTreeWidget* tree = arbol ? arbol : nodo->treeWidget();
    if (!tree) return nullptr;
    return tree->topLevelItem(tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(nodo)) + 1);
}

} // namespace

void PonFoco(QWidget* control, bool poner)
{
    if (poner && control && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

bool EsNodoRaiz(const QTreeWidgetItem* nodo)
{
    return nodo && !nodo->parent();
}

bool EsBarraInicioRapido(const QTreeWidgetItem* nodo)
{
    return EsNodoRaiz(nodo) && tagOf(nodo).contains(QString::fromUtf8(kTagBarraInicioRapido), Qt::CaseSensitive);
}

void ExpandeNiveles(QTreeWidgetItem* inicio, int nivel, int nivelObjetivo, QTreeWidget* arbol)
{
    for (auto* nodo = inicio; nodo; nodo = const_cast<QTreeWidgetItem*>(nextSibling(nodo, arbol))) {
        // With nivel 0 and nivelObjetivo 1, the roots expand and everything below them collapses;
        // children are visited even under a collapsed node.
        nodo->setExpanded(nivel < nivelObjetivo);
        if (nodo->childCount() > 0) ExpandeNiveles(nodo->child(0), nivel + 1, nivelObjetivo, arbol);
    }
}

int ProfundidadArbol(const QTreeWidget* arbol)
{
    if (!arbol || arbol->topLevelItemCount() == 0) return 0;
    int maximo = 0;
    MideProfundidad(arbol->topLevelItem(0), 0, maximo);
    return maximo;
}

void MideProfundidad(const QTreeWidgetItem* nodo, int nivel, int& maximo)
{
    for (; nodo; nodo = nextSibling(nodo, nullptr)) {
        // Only leaves update maximo, since a node with children has a deeper leaf below it: a root
        // with one child and one grandchild gives 2.
        if (nodo->childCount() > 0)
            MideProfundidad(nodo->child(0), nivel + 1, maximo);
        else
            maximo = qMax(maximo, nivel);
    }
}

} // namespace talvero::MenuModulo
