// The menu module's helpers that touch widgets: the focus helper every window calls, and the
// tree helpers of the menu editor and the rights window, whose trees hold one node per menu
// entry with the bars as roots and each node's tag in its Qt::UserRole data.
#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace talvero::MenuModulo {

// Gives the control the focus when poner is true and the control is enabled.
void PonFoco(QWidget* control, bool poner);

// The tag a quick-launch bar's root node carries (trailing blank included).
inline constexpr const char* kTagBarraInicioRapido = "Barra de inicio rápido ";

// False for no node; true for a node without a parent.
bool EsNodoRaiz(const QTreeWidgetItem* nodo);
// A root node whose tag contains kTagBarraInicioRapido (capitals counting).
bool EsBarraInicioRapido(const QTreeWidgetItem* nodo);
// Expands the nodes above nivelObjetivo and collapses the others, from inicio (at nivel) and
// its following siblings down through their children.
void ExpandeNiveles(QTreeWidgetItem* inicio, int nivel, int nivelObjetivo, QTreeWidget* arbol);
// The deepest level of the tree, the roots being 0; 0 for an empty tree.
int ProfundidadArbol(const QTreeWidget* arbol);
// Walks nodo and its following siblings at nivel, keeping in maximo the deepest level of a
// node without children.
void MideProfundidad(const QTreeWidgetItem* nodo, int nivel, int& maximo);

} // namespace talvero::MenuModulo
