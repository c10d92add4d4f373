// The passcode dialog driven offscreen: accepting with the fallback, changing the passcode, and
// the third wrong entry closing it.
#include "core/sesion/archivoclave.h"
#include "core/archivoclave_fixture.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/ui/frmautusuariocaja.h"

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

} // namespace
} // namespace talvero
