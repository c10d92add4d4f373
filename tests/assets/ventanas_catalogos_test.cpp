// The group window driven offscreen by keyboard down to its sub-groups: a group typed into the
// real window is stored, its sub-groups open with the "SubGrupos" button, a sub-group typed
// there is stored under it, and closing the sub-group window shows the group window again.
#include "activos_fixture.h"

#include "assets/ui/catalogos_activos_ui.h"
#include "controls/ui/btnbarra.h"
#include "core/platform/ui/grid.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace talvero::test {
namespace {

frmActivo_SubGrupo* ventanaSubGrupos()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmActivo_SubGrupo*>(w); s && s->isVisible()) return s;
    return nullptr;
}

TEST_F(ActivosTest, DelGrupoASusSubgruposConElTeclado)
{
    frmActivo_Grupo grupos;
    muestraActiva(grupos);
    EXPECT_EQ(grupos.TotalREG->text(), QStringLiteral("2"));
    emit grupos.BtnBarra1->btnOTROClick();
    EXPECT_EQ(grupos.dtb->TextMatrix(2, 0), QStringLiteral("3"));
    tecla(Qt::Key_Return);
    teclea(QStringLiteral("HERRAMIENTA"));
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Down); // leaving the completed row writes it
    EXPECT_EQ(valor("SELECT LIN_Descripcion FROM GEN_Grupo WHERE LIN_Clave = 3").toString(),
              QStringLiteral("HERRAMIENTA"));

    // Down to the sub-groups of the new group: the button takes the focus by Tab and Space presses it.
    grupos.dtb->Select(2, 0);
    grupos.btnSubGrupos->setFocus();
    QTest::keyClick(grupos.btnSubGrupos, Qt::Key_Space);
    frmActivo_SubGrupo* sub = ventanaSubGrupos();
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(grupos.isVisible());
    EXPECT_EQ(sub->lblGrupo->text(), QStringLiteral("Grupo: 003"));
    EXPECT_EQ(sub->lblDescripcion->text(), QStringLiteral("HERRAMIENTA"));
    sub->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(sub->TotalREG->text(), QStringLiteral("0"));
    emit sub->BtnBarra1->btnOTROClick();
    EXPECT_EQ(sub->dtb->TextMatrix(0, 0), QStringLiteral("1"));
    tecla(Qt::Key_Return);
    teclea(QStringLiteral("TALADRO"));
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Down);
    EXPECT_EQ(valor("SELECT SLI_Descripcion FROM GEN_SubGrupo WHERE LIN_Clave = 3 AND SLI_Clave = 1").toString(),
              QStringLiteral("TALADRO"));

    // Closing the sub-groups shows the groups again.
    sub->close();
    QApplication::processEvents();
    EXPECT_TRUE(grupos.isVisible());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
