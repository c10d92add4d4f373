// Window placement in the main window and the loaded-window check.
#include "core/ui/ventanas.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// The main window is shown but not registered, so a test chooses when registerMainWindow runs.
class VentanasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        principal.setObjectName(QStringLiteral("frmMAIN"));
        principal.setCentralWidget(area);
        principal.resize(900, 700);
        principal.show();
    }
    // The registration outlives the fixture, and the first test relies on finding none.
    void TearDown() override { registerMainWindow(nullptr); }

    QMainWindow principal;
    // SetUp passes the area to setCentralWidget, which makes principal its owner, so nothing here
    // deletes it.
    QMdiArea* area = new QMdiArea;
};

TEST_F(VentanasTest, CentraFormaCentresAChildInTheClientAreaOnlyWithAMainWindow)
{
    auto* forma = new QWidget;
    forma->setObjectName(QStringLiteral("frmProducto"));
    QMdiSubWindow* marco = area->addSubWindow(forma);
    marco->resize(300, 200);
    marco->move(5, 7);
    marco->show();

    GLOBALES::CentraForma(forma); // no main window registered yet
    EXPECT_EQ(marco->pos(), QPoint(5, 7));

    registerMainWindow(&principal);
    GLOBALES::CentraForma(forma);
    const QSize cliente = area->viewport()->size();
    // The frame is 300 by 200, so half of each, 150 and 100, comes off the viewport's centre.
    EXPECT_EQ(marco->pos(), QPoint(cliente.width() / 2 - 150, cliente.height() / 2 - 100));

    // A form larger than the client area stands partly outside it, centred all the same.
    marco->resize(cliente.width() + 200, 100);
    GLOBALES::CentraForma(forma);
    // Half the client width less half of (client width + 200) is -100: the position is not held at
    // zero.
    EXPECT_EQ(marco->pos().x(), -100);
}

TEST_F(VentanasTest, MuestraCentradaShowsTheFormCentred)
{
    registerMainWindow(&principal);
    auto* forma = new QWidget;
    QMdiSubWindow* marco = area->addSubWindow(forma);
    marco->resize(200, 100);
    rGenerales::MuestraCentrada(forma);
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(area->activeSubWindow(), marco);
    const QSize cliente = area->viewport()->size();
    EXPECT_EQ(marco->pos(), QPoint(cliente.width() / 2 - 100, cliente.height() / 2 - 50));
}

TEST_F(VentanasTest, FormaCargadaFindsWindowsAndChildrenByNameWithoutRegardToCase)
{
    auto* forma = new QWidget;
    forma->setObjectName(QStringLiteral("frmProducto"));
    area->addSubWindow(forma);
    // The fixture names its window frmMAIN, and this test never registers it: the name alone finds
    // it.
    EXPECT_TRUE(GLOBALES::FormaCargada(QStringLiteral("frmMain")));
    EXPECT_TRUE(GLOBALES::FormaCargada(QStringLiteral("FRMPRODUCTO")));
    EXPECT_FALSE(GLOBALES::FormaCargada(QStringLiteral("frmProveedor")));
    // Deleting the form itself, while its subwindow is left to the area, must be enough for the
    // name to stop being found.
    delete forma;
    EXPECT_FALSE(GLOBALES::FormaCargada(QStringLiteral("frmProducto")));
}

} // namespace
