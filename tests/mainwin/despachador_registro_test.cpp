// The session's own windows (own passcode, process date, supervisor passcode) open from the menu.
#include "admin_fixture.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/frmcambiarpass.h"
#include "core/ui/frmpasswordsupervisor.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace talvero::test {
namespace {

using namespace Despachador;

class VentanasSesionTest : public AdminDbTest {
protected:
    void SetUp() override
    {
        AdminDbTest::SetUp();
        mdi_ = new QMdiArea(&principal_);
        principal_.setCentralWidget(mdi_);
        principal_.resize(1000, 700);
        principal_.show();
        QuitaAbridores();
        FijaVentanaPrincipal(&principal_, mdi_);
        RegistraVentanasPrincipal();
    }
    void TearDown() override
    {
        FijaVentanaPrincipal(nullptr, nullptr);
        QuitaAbridores();
        AdminDbTest::TearDown();
    }
    QMainWindow principal_;
    QMdiArea* mdi_ = nullptr;
};

TEST_F(VentanasSesionTest, TheOwnPasscodeProcessDateAndSupervisorPasscodeOpenFromTheMenu)
{
    const struct {
        const char* clave;
        const char* ventana;
        const char* titulo;
    } casos[] = {{"CAMBIARPASS", "frmCambiarPass", "Cambio de contraseña"},
                 {"mnuFechaProceso", "frmCambiaFechaProceso", "Fecha de Proceso"},
                 {"mnuClaveSupervisor", "frmPasswordSupervisor", nullptr}};
    for (const auto& c : casos) {
        EjecutaOpcion(QString::fromLatin1(c.clave));
        QWidget* w = VentanaAbierta(QString::fromLatin1(c.ventana));
        ASSERT_NE(w, nullptr) << c.clave;
        EXPECT_TRUE(w->isVisible()) << c.clave;
        EXPECT_EQ(w->parentWidget(), &principal_) << c.clave;
        if (c.titulo) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        }
        // Centred in the main window at its own size.
        EXPECT_LE(qAbs(w->geometry().center().x() -
                       principal_.centralWidget()->mapToGlobal(principal_.centralWidget()->rect().center()).x()),
                  2)
            << c.clave;
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // Esc closes the process date; on the supervisor passcode it asks first (No keeps it open).
    QTest::keyClick(VentanaAbierta(QStringLiteral("frmCambiaFechaProceso")), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VentanaAbierta(QStringLiteral("frmCambiaFechaProceso")), nullptr);
    ui.answer(vbNo);
    QTest::keyClick(VentanaAbierta(QStringLiteral("frmPasswordSupervisor")), Qt::Key_Escape);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Desea salir de esta pantalla sin cambiar la contraseña?"));
    ASSERT_NE(VentanaAbierta(QStringLiteral("frmPasswordSupervisor")), nullptr);
    EXPECT_TRUE(VentanaAbierta(QStringLiteral("frmPasswordSupervisor"))->isVisible());
    ui.answer(vbYes);
    for (const auto& c : casos)
        if (QWidget* w = VentanaAbierta(QString::fromLatin1(c.ventana))) w->close();
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// A window whose natural size is larger than the work area: its grid can give the room up.
class VentanaGrande : public QWidget {
public:
    VentanaGrande() { setMinimumSize(300, 200); }
    QSize sizeHint() const override { return {1400, 1000}; }
};

TEST_F(VentanasSesionTest, AWindowLargerThanTheWorkAreaIsFittedToIt)
{
    Despachador::RegistraVentana<VentanaGrande>(QStringLiteral("VentanaGrande"));
    ASSERT_TRUE(AbreVentana(QStringLiteral("VentanaGrande")));
    QWidget* w = VentanaAbierta(QStringLiteral("VentanaGrande"));
    ASSERT_NE(w, nullptr);
    auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(marco, nullptr);
    const QSize area = mdi_->viewport()->size();
    EXPECT_LE(marco->width(), area.width());
    EXPECT_LE(marco->height(), area.height());
    // Fitted, not shrunk further: it takes the whole height of the area.
    EXPECT_EQ(marco->height(), area.height());
    w->close();
}

} // namespace
} // namespace talvero::test
