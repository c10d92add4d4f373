// The passcode dialog driven offscreen: accepting with the fallback, changing the passcode, and
// the third wrong entry closing it.
#include "core/sesion/archivoclave.h"
#include "core/archivoclave_fixture.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/ui/frmautusuariocaja.h"
#include "core/ui/teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero {
namespace {

class FrmAutUsuarioCajaTest : public test::ArchivoClaveFixture {
protected:
    static void teclea(QLineEdit* caja, const QString& texto)
    {
        caja->clear();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }

    ScriptedUi ui;
    ScopedUi instalada{&ui};
};

TEST_F(FrmAutUsuarioCajaTest, FallbackOpensAndANewPasscodeIsWritten)
{
    FrmAutUsuarioCaja d(ruta, QLatin1String(kRespaldoAutUsuarioCaja));
    d.show();
    EXPECT_FALSE(d.btnACEPTAR->isEnabled());
    EXPECT_EQ(d.txtCONTRASENA->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.txtCONTRASENA->maxLength(), 10);
    teclea(d.txtCONTRASENA, QStringLiteral("tvn4826rb"));
    EXPECT_TRUE(d.btnACEPTAR->isEnabled());
    EXPECT_FALSE(d.txtCONTRASENA->isEnabled());

    QTest::mouseClick(d.btnCONTRASENA, Qt::LeftButton);
    EXPECT_TRUE(d.FrameCONTRASENA->isVisible());
    EXPECT_FALSE(d.btnACEPTAR->isEnabled());
    teclea(d.txtCONTRASENA1, QStringLiteral("Nueva7"));
    teclea(d.txtCONTRASENA2, QStringLiteral("Nueva7"));
    ASSERT_TRUE(d.btnACEPTAR1->isEnabled());
    QTest::mouseClick(d.btnACEPTAR1, Qt::LeftButton);
    EXPECT_FALSE(d.FrameCONTRASENA->isVisible());
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Nueva7"));

    QTest::mouseClick(d.btnACEPTAR, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// By keys alone, under the program's keyboard rules: Enter judges the passcode and takes the
// focus to Aceptar, and Enter there presses it.
TEST_F(FrmAutUsuarioCajaTest, EnterOnAceptarAcceptsThePasscode)
{
    rGenerales::InstalaTecladoComun();
    FrmAutUsuarioCaja d(ruta, QLatin1String(kRespaldoAutUsuarioCaja));
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    teclea(d.txtCONTRASENA, QStringLiteral("tvn4826rb"));
    ASSERT_TRUE(d.btnACEPTAR->hasFocus());
    QTest::keyClick(d.btnACEPTAR, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(FrmAutUsuarioCajaTest, ThirdWrongEntryClosesTheDialog)
{
    ASSERT_TRUE(GrabaArchivoClave(ruta, QStringLiteral("Clave1")));
    FrmAutUsuarioCaja d(ruta, QLatin1String(kRespaldoAutUsuarioCaja));
    d.show();
    teclea(d.txtCONTRASENA, QStringLiteral("clave1"));
    EXPECT_TRUE(d.txtCONTRASENA->text().isEmpty());
    EXPECT_TRUE(d.isVisible());
    teclea(d.txtCONTRASENA, QStringLiteral("x"));
    teclea(d.txtCONTRASENA, QStringLiteral("y"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(ui.messages(),
              QStringList{"Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"});
}

TEST_F(FrmAutUsuarioCajaTest, LeavingTheBoxJudgesTheEntryAPressOnCancelarDoesNot)
{
    ASSERT_TRUE(GrabaArchivoClave(ruta, QStringLiteral("Clave1")));
    FrmAutUsuarioCaja d(ruta, QLatin1String(kRespaldoAutUsuarioCaja));
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto sale = [&](const QString& texto) {
        d.txtCONTRASENA->setFocus();
        d.txtCONTRASENA->clear();
        QTest::keyClicks(d.txtCONTRASENA, texto);
        QTest::keyClick(d.txtCONTRASENA, Qt::Key_Tab);
        QApplication::processEvents();
    };

    // A wrong entry left with Tab: emptied, and the focus comes back to the box.
    sale(QStringLiteral("mala"));
    EXPECT_TRUE(d.txtCONTRASENA->text().isEmpty());
    EXPECT_TRUE(d.txtCONTRASENA->hasFocus());
    EXPECT_TRUE(d.isVisible());

    // A press on Cancelar after typing is not an entry: no message, not accepted.
    QTest::keyClicks(d.txtCONTRASENA, QStringLiteral("otra"));
    QTest::mouseClick(d.btnCANCELAR, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.messages().isEmpty());

    // The right one left with Tab is accepted: Aceptar takes the focus.
    FrmAutUsuarioCaja otra(ruta, QLatin1String(kRespaldoAutUsuarioCaja));
    otra.show();
    QApplication::setActiveWindow(&otra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    otra.txtCONTRASENA->setFocus();
    QTest::keyClicks(otra.txtCONTRASENA, QStringLiteral(" Clave1 "));
    QTest::keyClick(otra.txtCONTRASENA, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(otra.txtCONTRASENA->isEnabled());
    EXPECT_TRUE(otra.btnACEPTAR->isEnabled());
    EXPECT_TRUE(otra.btnACEPTAR->hasFocus());
}

} // namespace
} // namespace talvero
