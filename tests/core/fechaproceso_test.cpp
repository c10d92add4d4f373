// Process date, supervisor passcode and the own-password change against a company database.
#include "core/procedures.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/fechaproceso.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "core/ui/frmpasswordsupervisor.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero {
namespace {

// Every test starts with company 1 current and one known supervisor passcode stored for it in the
// older form. The tests that change it need no cleanup of the value, since SetUp writes it again
// for the next one.
class FechaProcesoTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below already run statements on gCnn.
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        test::addCompany(gCnn, 1);
        // The process-date and passcode functions take no company argument, so the current company
        // has to be the row whose passcode is written just below and read back by claveGuardada.
        gEmpClave = 1;
        // An existing site's supervisor passcode, in at-sign form.
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                     {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QLatin1String(kLlaveSupervisor))});
    }
    // Reads the column as it is stored, so a test can look at the form of the value and not just
    // at whether a passcode matches it.
    QString claveGuardada()
    {
        return gCnn.execute(QStringLiteral("SELECT EMP_ClaveSupervisorAlmacen FROM GEN_Empresa WHERE EMP_Clave = 1"))
            .value(0)
            .toString();
    }
};

TEST_F(FechaProcesoTest, NoRecordedDateMeansJanuaryFirst1900)
{
    // The global starts with some other date on purpose: if loading left it alone when no row is
    // recorded, the comparison with noDate() would fail.
    gFechaProceso = QDateTime(QDate(2020, 5, 5), QTime());
    CargaFechaProceso();
    EXPECT_EQ(gFechaProceso, noDate());
}

TEST_F(FechaProcesoTest, ChangeNeedsTheSupervisorAndIsRecordedBeforeTheSessionTakesIt)
{
    const QDate nueva(2022, 3, 31);
    gFechaProceso = noDate();
    // This passcode differs from the stored one just in the case of its first letter, and that is
    // enough to refuse it. The refusal must leave both the session's date and the recorded date as
    // they were, which are checked apart.
    EXPECT_FALSE(CambiaFechaProceso(nueva, QStringLiteral("Cierre de marzo"), QStringLiteral("bodega1")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La contraseña es incorrecta"));
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    EXPECT_EQ(gFechaProceso, noDate());
    EXPECT_FALSE(ObtenerFechaProceso());

    ASSERT_TRUE(CambiaFechaProceso(nueva, QStringLiteral("Cierre de marzo"), QStringLiteral("Bodega1")))
        << ui.messages().join(u'|').toStdString();
    // The date alone is given, and both the session and the record hold it as midnight at the
    // start of that day.
    EXPECT_EQ(gFechaProceso, QDateTime(nueva, QTime(0, 0)));
    EXPECT_EQ(ObtenerFechaProceso(), QDateTime(nueva, QTime(0, 0)));
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT FPR_Motivo FROM GEN_FechaProceso"));
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Cierre de marzo"));

    // The legacy passcode was replaced by a hash that still answers.
    EXPECT_TRUE(MenuModulo::EsHashClave(claveGuardada()));
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Bodega1")));
    // An empty passcode must not pass for the right one once a hash is stored.
    EXPECT_FALSE(ComparaClaveSupervisor(QString()));
}

TEST_F(FechaProcesoTest, FutureDateBecomesToday)
{
    const QDate hoy(2022, 6, 15);
    // Today is passed in as an argument, so the result does not depend on the machine's clock. A
    // date equal to today stays as it is and says nothing; 16 June against a today of 15 June
    // comes back as 15 June with a message.
    EXPECT_EQ(AjustaFechaProceso(hoy, hoy), hoy);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(AjustaFechaProceso(hoy.addDays(1), hoy), hoy);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La fecha de proceso debe ser menor a la fecha actual"));
    EXPECT_EQ(ui.lastMessage().style, vbInformation);
}

TEST_F(FechaProcesoTest, SupervisorCheckAnswersOnceAndResets)
{
    ui.answerInput(std::nullopt); // Esc
    EXPECT_FALSE(GLOBALES::ClaveSupervisorOK());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La clave especificada es incorrecta. Verifique"));
    ui.clear();
    ui.answerInput(QStringLiteral("Bodega1"));
    EXPECT_TRUE(GLOBALES::ClaveSupervisorOK());
    EXPECT_TRUE(ui.messages().isEmpty());
    // The yes is handed back as the return value and the global flag is down again by then, so one
    // approval cannot serve a later question.
    EXPECT_FALSE(gClaveSupervisorOK);
    // Asked again right after a success, a wrong passcode is still refused: nothing of the earlier
    // answer is kept.
    ui.answerInput(QStringLiteral("otra"));
    EXPECT_FALSE(GLOBALES::ClaveSupervisorOK());
}

TEST_F(FechaProcesoTest, SupervisorPasscodeChange)
{
    // The new passcode and its confirmation agree and have a valid length, so the wrong current
    // one is the sole reason to refuse.
    EXPECT_EQ(CambiaClaveSupervisor(QStringLiteral("mala"), QStringLiteral("Nueva1"), QStringLiteral("Nueva1")),
              CambioClaveSupervisor::ActualIncorrecta);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La contraseña especificada es incorrecta"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CONTRASEÑA"));
    // The confirmation is compared with regard to case: a capital against a small first letter
    // counts as a mismatch.
    EXPECT_EQ(CambiaClaveSupervisor(QStringLiteral("Bodega1"), QStringLiteral("Nueva1"), QStringLiteral("nueva1")),
              CambioClaveSupervisor::NoCoinciden);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La nueva contraseña y la confirmación no coinciden"));

    // A new passcode has 5 to 15 characters; the hint on leaving a box says so, and the change
    // refuses any other length.
    const QString kLongitud = QStringLiteral("La contraseña debe tener un mínimo de 5 caracteres y un máximo de 15");
    // Lengths 3, 4 and 16 lie outside the range, with 4 and 16 right at its edges; 5 and 15, tried
    // further down, are the first and last lengths accepted.
    for (const QString& corta : {QStringLiteral("abc"), QStringLiteral("abcd"), QString(16, u'x')}) {
        SCOPED_TRACE(corta.toStdString());
        ui.clear();
        AvisoLongitudClaveSupervisor(corta);
        EXPECT_EQ(ui.lastMessage().text, kLongitud);
        // The current passcode is right and the confirmation is the same string, so length alone
        // decides. The stored passcode must go on answering after each refusal.
        EXPECT_EQ(CambiaClaveSupervisor(QStringLiteral("Bodega1"), corta, corta),
                  CambioClaveSupervisor::LongitudInvalida);
        EXPECT_EQ(ui.lastMessage().text, kLongitud);
        EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Bodega1")));
    }
    ui.clear();
    AvisoLongitudClaveSupervisor(QStringLiteral("abcde"));
    AvisoLongitudClaveSupervisor(QString(15, u'x'));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(CambiaClaveSupervisor(QStringLiteral("Bodega1"), QStringLiteral("abcde"), QStringLiteral("abcde")),
              CambioClaveSupervisor::Cambiada);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La contraseña ha sido modificada exitosamente"));
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("abcde")));
    EXPECT_FALSE(ComparaClaveSupervisor(QStringLiteral("Bodega1")));
    // The new passcode must not be readable inside the stored value.
    EXPECT_FALSE(claveGuardada().contains(QStringLiteral("abcde")));
}

TEST_F(FechaProcesoTest, ThirdWrongSupervisorPasscodeClosesTheChangeWindow)
{
    frmPasswordSupervisor ventana;
    ventana.show();
    // Fills the three boxes anew for each try, since a wrong try empties the current one. The
    // ASSERT returns from the lambda, not from the test.
    auto intenta = [&](const QString& actual) {
        ventana.txtPass[0]->setText(actual);
        ventana.txtPass[1]->setText(QStringLiteral("Nueva12"));
        ventana.txtPass[2]->setText(QStringLiteral("Nueva12"));
        ASSERT_TRUE(ventana.btnAceptar->isEnabled());
        QTest::mouseClick(ventana.btnAceptar, Qt::LeftButton);
    };
    intenta(QStringLiteral("mala1"));
    intenta(QStringLiteral("mala2"));
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La contraseña especificada es incorrecta"));
    EXPECT_TRUE(ventana.txtPass[0]->text().isEmpty());
    intenta(QStringLiteral("mala3"));
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(ventana.result(), QDialog::Rejected);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CONTRASEÑA"));
    // One beep for each wrong try, the third included.
    EXPECT_EQ(ui.beeps(), 3);
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Bodega1")));

    // A new showing starts its own count, and the right passcode still changes it.
    frmPasswordSupervisor otra;
    // The count belongs to the window object: after three failures in the first window, one
    // failure in this one leaves it open for another try.
    otra.show();
    otra.txtPass[0]->setText(QStringLiteral("mala4"));
    otra.txtPass[1]->setText(QStringLiteral("Nueva12"));
    otra.txtPass[2]->setText(QStringLiteral("Nueva12"));
    QTest::mouseClick(otra.btnAceptar, Qt::LeftButton);
    EXPECT_TRUE(otra.isVisible());
    otra.txtPass[0]->setText(QStringLiteral("Bodega1"));
    otra.txtPass[1]->setText(QStringLiteral("Nueva12"));
    otra.txtPass[2]->setText(QStringLiteral("Nueva12"));
    QTest::mouseClick(otra.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(otra.result(), QDialog::Accepted);
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Nueva12")));
}

// A company without a supervisor passcode sets its first one in the passcode window: there is
// no current one to type, the current box is closed and Aceptar opens with the new ones. Once
// it has one, an empty current passcode changes nothing.
TEST_F(FechaProcesoTest, TheFirstSupervisorPasscodeIsSetWithoutACurrentOne)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = NULL WHERE EMP_Clave = 1"));
    ASSERT_FALSE(HayClaveSupervisor());
    frmPasswordSupervisor ventana;
    test::muestraActiva(ventana);
    EXPECT_FALSE(ventana.txtPass[0]->isEnabled());
    ventana.txtPass[1]->setFocus();
    // The boxes are typed into as a clerk would, so Aceptar has to open from the two new boxes
    // alone while the current one is disabled and empty.
    QTest::keyClicks(ventana.txtPass[1], QStringLiteral("Almacen22"));
    ventana.txtPass[2]->setFocus();
    QTest::keyClicks(ventana.txtPass[2], QStringLiteral("Almacen22"));
    ASSERT_TRUE(ventana.btnAceptar->isEnabled());
    QTest::mouseClick(ventana.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(ventana.result(), QDialog::Accepted) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(HayClaveSupervisor());
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Almacen22")));
    // The new passcode is long enough and confirmed, so the empty current one is what gets refused
    // now that the company has a passcode.
    EXPECT_EQ(CambiaClaveSupervisor(QString(), QStringLiteral("Otra123"), QStringLiteral("Otra123")),
              CambioClaveSupervisor::ActualIncorrecta);
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Almacen22")));
}

TEST_F(FechaProcesoTest, OwnPasswordChange)
{
    // The password is encrypted with the user's number as text for its key, so the "7" here must
    // go with Usuario_ID 7 and with gUsuarioSesion below.
    gCnn.execute(
        QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente) "
                       "VALUES (7, 'maria', ?, 1)"),
        {MenuModulo::EncriptaClave(QStringLiteral("vieja"), QStringLiteral("7"))});
    gUsuarioSesion = 7;
    const QString titulo = QStringLiteral("Cambio de contraseña");

    EXPECT_EQ(CambiaClavePropia(QStringLiteral("otra"), QStringLiteral("n"), QStringLiteral("n")),
              CambioClave::AnteriorIncorrecta);
    EXPECT_EQ(ui.messages(), QStringList{"La contraseña anterior no es correcta."});
    EXPECT_EQ(ui.lastMessage().title, titulo);

    ui.clear();
    EXPECT_EQ(CambiaClavePropia(QStringLiteral("vieja"), QString(), QString()), CambioClave::NuevaInvalida);
    EXPECT_EQ(ui.messages(), QStringList{"Favor de proporcionar la contraseña y la confirmación de la misma."});
    ui.clear();
    // A new password without confirmation fails two checks and gives two messages in this order:
    // something is missing, then the two differ. With both empty, as above, they are equal and
    // just the first message appears.
    EXPECT_EQ(CambiaClavePropia(QStringLiteral("vieja"), QStringLiteral("Nueva"), QString()),
              CambioClave::NuevaInvalida);
    EXPECT_EQ(ui.messages(), (QStringList{"Favor de proporcionar la contraseña y la confirmación de la misma.",
                                          "La contraseña no coincide con la confirmación de contraseña."}));

    ui.clear();
    // Blanks around the old and the new password are dropped before they are compared and stored;
    // the login check below accepts the new one without them.
    EXPECT_EQ(CambiaClavePropia(QStringLiteral(" vieja "), QStringLiteral(" Nueva "), QStringLiteral("Nueva")),
              CambioClave::Cambiada);
    EXPECT_EQ(ui.messages(), QStringList{"Contraseña cambiada con exito."});
    // The login check is given no connection, so gEmpresa is pointed at this test's database
    // before it runs.
    gEmpresa->setConexion(gCnn.info());
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("maria"), QStringLiteral("Nueva")),
              MenuModulo::ResultadoUsuario::Aceptado);

    gUsuarioSesion = 0; // master passcode or no users: there is no row to change
    EXPECT_EQ(CambiaClavePropia(QStringLiteral("Nueva"), QStringLiteral("x"), QStringLiteral("x")),
              CambioClave::AnteriorIncorrecta);
}

} // namespace
} // namespace talvero
