// The focus helper and the tree helpers of the menu editor and the rights window.
#include "core/ui/menumodulo_ui.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::MenuModulo;

namespace {

// Builds small trees in memory and checks what the tree helpers say or do about them, then passes
// the focus helper between two line edits in a shown window. The two builders hang an item under a
// parent or under the tree itself and keep its tag in the UserRole data of column 0. An item
// belongs to its parent or tree, so the tree on a test's stack frees them all.
QTreeWidgetItem* nodo(QTreeWidgetItem* padre, const QString& tag = {})
{
    auto* item = new QTreeWidgetItem(padre);
    item->setData(0, Qt::UserRole, tag);
    return item;
}

QTreeWidgetItem* raiz(QTreeWidget& arbol, const QString& tag = {})
{
    auto* item = new QTreeWidgetItem(&arbol);
    item->setData(0, Qt::UserRole, tag);
    return item;
}

TEST(MenuModuloTreeTest, RootsAndQuickLaunchBars)
{
    QTreeWidget arbol;
    // The leading "12|" does not spoil the match: the name need not open the tag.
    QTreeWidgetItem* barra = raiz(arbol, QStringLiteral("12|Barra de inicio rápido 1"));
    QTreeWidgetItem* menu = raiz(arbol, QStringLiteral("barra de inicio rápido 2"));
    QTreeWidgetItem* sinBlanco = raiz(arbol, QStringLiteral("Barra de inicio rápido"));
    // Its name has the right capitals and blank, so only its level can make the check fail.
    QTreeWidgetItem* hijo = nodo(barra, QStringLiteral("Barra de inicio rápido 3"));

    EXPECT_FALSE(EsNodoRaiz(nullptr));
    EXPECT_TRUE(EsNodoRaiz(menu));
    EXPECT_FALSE(EsNodoRaiz(hijo));

    EXPECT_TRUE(EsBarraInicioRapido(barra));
    EXPECT_FALSE(EsBarraInicioRapido(menu));      // capitals count
    EXPECT_FALSE(EsBarraInicioRapido(sinBlanco)); // the trailing blank counts
    EXPECT_FALSE(EsBarraInicioRapido(hijo));      // not a root
    EXPECT_FALSE(EsBarraInicioRapido(nullptr));
}

TEST(MenuModuloTreeTest, DepthIsTheDeepestLevelOfAnyRoot)
{
    QTreeWidget arbol;
    // An empty tree and one with bare roots both answer 0.
    EXPECT_EQ(ProfundidadArbol(&arbol), 0);
    QTreeWidgetItem* a = raiz(arbol);
    raiz(arbol);
    QTreeWidgetItem* c = raiz(arbol);
    EXPECT_EQ(ProfundidadArbol(&arbol), 0); // roots without children

    nodo(nodo(a)); // level 2 under the first root
    QTreeWidgetItem* c1 = nodo(c);
    nodo(c);
    // Roots are level 0 and c1 is level 1, so the nested calls add levels 2, 3 and 4. Looking only
    // under the first root would give 2.
    nodo(nodo(nodo(c1))); // level 4 under the first child of the last root
    EXPECT_EQ(ProfundidadArbol(&arbol), 4);
}

TEST(MenuModuloTreeTest, ExpandsTheLevelsAboveTheTargetAndCollapsesTheRest)
{
    QTreeWidget arbol;
    QTreeWidgetItem* a = raiz(arbol);
    QTreeWidgetItem* b = raiz(arbol);
    QTreeWidgetItem* a1 = nodo(a);
    QTreeWidgetItem* a2 = nodo(a);
    QTreeWidgetItem* a21 = nodo(a2);
    nodo(a21);
    QTreeWidgetItem* b1 = nodo(b);
    nodo(b1);
    // Everything starts open, so a closed item below proves a collapse.
    for (QTreeWidgetItem* item : {a, b, a1, a2, a21, b1})
        item->setExpanded(true);

    // With target 2, levels 0 and 1 stay open and a21, on level 2, closes. The first root is
    // enough to reach its sibling b.
    ExpandeNiveles(arbol.topLevelItem(0), 0, 2, &arbol);
    EXPECT_TRUE(a->isExpanded());
    EXPECT_TRUE(b->isExpanded());
    EXPECT_TRUE(a2->isExpanded());
    EXPECT_TRUE(b1->isExpanded());
    EXPECT_FALSE(a21->isExpanded());

    // No level lies above 0, so even the roots close, and a2 inside one closes too.
    ExpandeNiveles(arbol.topLevelItem(0), 0, 0, &arbol);
    EXPECT_FALSE(a->isExpanded());
    EXPECT_FALSE(b->isExpanded());
    EXPECT_FALSE(a2->isExpanded());
}

TEST(MenuModuloFocusTest, OnlyAnEnabledControlAskedForTakesTheFocus)
{
    QWidget ventana;
    auto* layout = new QVBoxLayout(&ventana);
    auto* primero = new QLineEdit;
    auto* segundo = new QLineEdit;
    layout->addWidget(primero);
    layout->addWidget(segundo);
    ventana.show();
    ventana.activateWindow();
    // A widget has focus only in the active window, so the checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    primero->setFocus();

    PonFoco(segundo, false);
    EXPECT_TRUE(primero->hasFocus());
    segundo->setEnabled(false);
    PonFoco(segundo, true);
    EXPECT_TRUE(primero->hasFocus());
    segundo->setEnabled(true);
    PonFoco(segundo, true);
    EXPECT_TRUE(segundo->hasFocus());
    PonFoco(nullptr, true); // nothing to do, nothing raised
}

} // namespace
