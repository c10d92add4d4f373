// The road a user walks, offscreen: the start-up window with the company list, the login of a
// company, the main window, and the company list again when the main window closes.
#include "controls/pictures.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/settings.h"
#include "core/sesion/session.h"
#include "mainwin/empresa_prueba.h"
#include "mainwin/principal.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/frmabout.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frminiciosesion.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvero;
using talvero::test::EmpresaPrueba;

namespace {

// Drives the start-up windows with simulated keys and clicks, against a company and a folder made
// for the test. SetUp leaves the list on screen, abreLogin goes from there to the login and entra
// from the login to the main window, so tests chain them in that order. Tests ask arranque_ for
// the current window after each step; login() and principal() give null when there is none. The
// session and TALVERO_DIR belong to the whole process, so SetUp prepares them and TearDown clears
// them.
class ArranqueTest : public ::testing::Test {
protected:
    // The order counts: the company and its folder must exist, and TALVERO_DIR must name that
    // folder, before Inicia builds the list. If Inicia fails, the ASSERT ends SetUp and GoogleTest
    // skips the test body but still runs TearDown.
    void SetUp() override
    {
        resetSession();
        registerCoreProcedures();
        empresa_ = std::make_unique<EmpresaPrueba>();
        empresa_->crea();
        qputenv("TALVERO_DIR", empresa_->carpeta().toUtf8());
        ASSERT_TRUE(arranque_.Inicia(false));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Closing the main window ends the session and its connection, so it comes before the
        // company is destroyed. Tests that never log in have no main window, hence the check.
        if (arranque_.principal()) arranque_.principal()->close();
        QApplication::processEvents();
        qunsetenv("TALVERO_DIR");
        empresa_.reset();
        resetSession();
    }

    FrmLogin* abreLogin()
    {
        FrmEmpresas* lista = arranque_.empresas();
        lista->selecciona(QStringLiteral("PRUEBA"));
        QTest::keyClick(lista->vistaActiva(), Qt::Key_Return);
        return arranque_.login();
    }

    // The keys are added to what the fields already hold, so a second attempt needs both emptied
    // first: otherwise ANA could become ANAANA. After a login that succeeds, ask arranque_ for the
    // windows again instead of reusing the pointer.
    void entra(FrmLogin* login, const QString& usuario, const QString& clave)
    {
        QTest::keyClicks(login->usuario(), usuario);
        QTest::keyClicks(login->clave(), clave);
        QTest::mouseClick(login->aceptar(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order: arranque_ goes first, while the scripted interface
    // that takes the messages is still installed. instalada_ holds the address of ui_, so ui_ must
    // be declared before it.
    ScriptedUi ui_;
    ScopedUi instalada_{&ui_};
    std::unique_ptr<EmpresaPrueba> empresa_;
    Arranque arranque_;
};

TEST_F(ArranqueTest, ListLoginMainWindowAndBack)
{
    FrmEmpresas* lista = arranque_.empresas();
    ASSERT_TRUE(lista->isVisible());
    EXPECT_TRUE(arranque_.inicio()->isVisible());
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Seleccione la empresa"));
    ASSERT_EQ(lista->cuenta(), 1);
    EXPECT_EQ(lista->textoElemento(0), QStringLiteral("PRUEBA"));
    EXPECT_EQ(lista->subElemento(0), empresa_->nombreBD() + QStringLiteral(" / ") + empresa_->dataSource());
    EXPECT_EQ(arranque_.inicio()->panel1(), QStringLiteral("Seleccione una Empresa de la lista para Entrar"));
    EXPECT_TRUE(arranque_.inicio()->panel2().startsWith(QStringLiteral("Ver.")));

    FrmLogin* login = abreLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->windowTitle(), QStringLiteral("Acceso al Sistema"));
    EXPECT_EQ(login->empresa(), QStringLiteral("Agua Potable de Prueba"));
    EXPECT_EQ(arranque_.inicio()->panel1(), QStringLiteral("Teclee la clave para Abrir la Empresa"));
    // The company is remembered as soon as its login opens, before any passcode is accepted.
    EXPECT_EQ(GetSetting(QStringLiteral("Preferencias"), QStringLiteral("UltimaEmpresa")), QStringLiteral("PRUEBA"));

    // A wrong passcode keeps the login open, with the list hidden behind it.
    entra(login, QStringLiteral("ANA"), QStringLiteral("mala"));
    // Comparing the whole list also proves that no other message came up since the start.
    EXPECT_EQ(ui_.messages(), QStringList{QStringLiteral("El usuario y/o la clave son incorrectos. Verifique")});
    ASSERT_EQ(arranque_.login(), login);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(arranque_.principal(), nullptr);

    login->usuario()->clear();
    login->clave()->clear();
    entra(login, QStringLiteral("ANA"), QString::fromLatin1(EmpresaPrueba::kClave));
    frmMAIN* principal = arranque_.principal();
    ASSERT_NE(principal, nullptr) << ui_.messages().join('\n').toStdString();
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(principal->windowTitle(),
              QStringLiteral("Talvero: ZEZURID OVUVUVADODED, IVADORO Z ODORAZUZOVO 2022 - Agua Potable de Prueba"));
    // The list is hidden, not destroyed: the same pointer is checked again once the main window
    // closes.
    EXPECT_FALSE(lista->isVisible());
    EXPECT_FALSE(arranque_.inicio()->isVisible());
    EXPECT_EQ(principal->catalogosSAdo1().size(), 27);
    EXPECT_EQ(GetSetting(QStringLiteral("Generales"), QStringLiteral("Programa")), QStringLiteral("Talvero2022.EXE"));
    EXPECT_EQ(empresa_->cuenta(QStringLiteral("AU_Usuario_Hostname")), 1);

    // Closing the main window ends the session and brings the list back.
    principal->close();
    QApplication::processEvents();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_TRUE(arranque_.inicio()->isVisible());
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_EQ(empresa_->cuenta(QStringLiteral("AU_Usuario_Hostname")), 0);
}

TEST_F(ArranqueTest, CancelBringsTheListBack)
{
    FrmLogin* login = abreLogin();
    ASSERT_NE(login, nullptr);
    QTest::keyClick(login, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(arranque_.login(), nullptr);
    EXPECT_TRUE(arranque_.empresas()->isVisible());
}

TEST_F(ArranqueTest, TheFirstRunSelectsTheFirstCompanyAndEnterOnTheListOpensIt)
{
    FrmEmpresas* lista = arranque_.empresas();
    EXPECT_EQ(lista->seleccionado(), QStringLiteral("PRUEBA"));
    ASSERT_EQ(QApplication::focusWidget(), lista->vistaActiva());

    // A button leaves the focus on the list, so its keys work again at once.
    QTest::mouseClick(lista->boton(2), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), lista->vistaActiva());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(arranque_.login(), nullptr);
}

// The list takes the arrow keys at once, in every view, and Enter opens the company the arrows
// chose: in the icons, laid out in one row, Up and Down step through the companies too. Back from
// a cancelled login the list has the keys again.
TEST_F(ArranqueTest, TheArrowsChooseTheCompanyThatEnterOpens)
{
    // A second company on the same database and data source: only its name and key differ, so no
    // second database is needed.
    QFile archivo(QDir(empresa_->carpeta()).filePath(QStringLiteral("Talvero.MNU")));
    ASSERT_TRUE(archivo.open(QIODevice::Append));
    archivo.write(QStringLiteral("Segunda Empresa de Prueba;SEGUNDA;%1;%2;1;default;;;\r\n")
                      .arg(empresa_->dataSource(), empresa_->nombreBD())
                      .toLatin1());
    archivo.close();
    FrmEmpresas* lista = arranque_.empresas();
    lista->Carga();
    ASSERT_EQ(lista->cuenta(), 2);
    for (int vista = 0; vista < 3; ++vista) {
        SCOPED_TRACE(vista);
        // The views go round one at a time, so reaching a given one can take two steps: from 1 to
        // 0 the list passes through 2.
        while (lista->vista() != vista)
            lista->CambiaVista();
        lista->selecciona(QStringLiteral("PRUEBA"));
        // From PRUEBA the walk goes SEGUNDA, PRUEBA, SEGUNDA, PRUEBA, SEGUNDA. It must end on the
        // second company: on the first, Enter would open the one selected at the start and prove
        // nothing about the arrows.
        for (const auto& [tecla, esperada] :
             {std::pair{Qt::Key_Down, "SEGUNDA"}, std::pair{Qt::Key_Up, "PRUEBA"}, std::pair{Qt::Key_Right, "SEGUNDA"},
              std::pair{Qt::Key_Left, "PRUEBA"}, std::pair{Qt::Key_Down, "SEGUNDA"}}) {
            // From the second view on, this also checks that the focus followed the change of view
            // and came back from the cancelled login.
            ASSERT_EQ(QApplication::focusWidget(), lista->vistaActiva());
            QTest::keyClick(QApplication::focusWidget(), tecla);
            EXPECT_EQ(lista->seleccionado(), QString::fromLatin1(esperada)) << tecla;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        FrmLogin* login = arranque_.login();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->empresa(), QStringLiteral("Segunda Empresa de Prueba"));
        QTest::keyClick(login, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(arranque_.login(), nullptr);
        ASSERT_TRUE(lista->isVisible());
    }
}

TEST_F(ArranqueTest, TheListStandsBelowTheUpdateNote)
{
    // A start-up window hardly taller than the list: centred, the list would cover the note.
    FrmInicioSesion* inicio = arranque_.inicio();
    FrmEmpresas* lista = arranque_.empresas();
    // With 160 pixels to spare, a centred list would leave 80 above it, so a note ending lower
    // than that would be covered.
    inicio->setGeometry(QRect(0, 0, 800, lista->frameGeometry().height() + 160));
    lista->CentraEnInicio();
    // finTextos counts from the top of the start-up window, while the frameGeometry of a window is
    // in screen coordinates; the point is converted so that the two can be compared.
    const int finNota = inicio->mapToGlobal(QPoint(0, inicio->finTextos())).y();
    EXPECT_GT(lista->frameGeometry().top(), finNota);
    EXPECT_LE(lista->frameGeometry().bottom(), inicio->screen()->availableGeometry().bottom());
}

TEST_F(ArranqueTest, ClosingTheListByItsTitleBarEndsTheProgram)
{
    // The spy must exist before the close, or the signal would be missed.
    QSignalSpy terminado(&arranque_, &Arranque::terminado);
    arranque_.empresas()->close();
    QApplication::processEvents();
    EXPECT_EQ(terminado.count(), 1);
    EXPECT_FALSE(arranque_.inicio()->isVisible());
}

TEST_F(ArranqueTest, TheWindowsCarryTheProgramsIcon)
{
    const QIcon programa = QApplication::windowIcon();
    ASSERT_FALSE(programa.isNull());
    EXPECT_EQ(programa.pixmap(32).toImage(), QPixmap::fromImage(pictures::ProgramIcon(32)).toImage());
    // Copies of one icon share a cache key, so this proves the same icon and not a lookalike. A
    // window with no icon of its own returns the application's.
    for (QWidget* ventana : {static_cast<QWidget*>(arranque_.inicio()), static_cast<QWidget*>(arranque_.empresas())})
        EXPECT_EQ(ventana->windowIcon().cacheKey(), programa.cacheKey()) << ventana->objectName().toStdString();
}

TEST_F(ArranqueTest, ViewsCycleAndAreRemembered)
{
    FrmEmpresas* lista = arranque_.empresas();
    const int inicial = lista->vista();
    QStringList guardadas;
    for (int i = 0; i < 3; ++i) {
        // vistaActiva is asked again each time, because F2 changes which view is on show. The
        // setting is read after each key: starting from view 1, the stored values are 2, 0 and 1.
        QTest::keyClick(lista->vistaActiva(), Qt::Key_F2);
        guardadas << GetSetting(QStringLiteral("Preferencias"), QStringLiteral("UltimaVista"));
    }
    EXPECT_EQ(lista->vista(), inicial);
    EXPECT_EQ(guardadas, (QStringList{QString::number((inicial + 1) % 3), QString::number((inicial + 2) % 3),
                                      QString::number(inicial)}));
}

TEST_F(ArranqueTest, DroppedPictureIsWrittenToTheCompaniesFile)
{
    arranque_.empresas()->CambiaIcono(QStringLiteral("PRUEBA"), QStringLiteral("logo.jpg"));
    QFile archivo(QDir(empresa_->carpeta()).filePath(QStringLiteral("Talvero.MNU")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().contains(";1;logo.jpg;"));
    EXPECT_TRUE(QFile::exists(QDir(empresa_->carpeta()).filePath(QStringLiteral("MNUResp.mnu"))));
    EXPECT_EQ(gEmpresa->ImageFile, QStringLiteral("logo.jpg"));
}

TEST_F(ArranqueTest, AboutBoxScrollsItsCredits)
{
    QTest::mouseClick(arranque_.empresas()->boton(5), Qt::LeftButton);
    auto* acerca = arranque_.inicio()->findChild<FrmAbout*>();
    ASSERT_NE(acerca, nullptr);
    EXPECT_EQ(acerca->windowTitle(), QStringLiteral("Acerca de Brelith 2003"));
    EXPECT_EQ(acerca->ultimaActualizacion(), QStringLiteral("Última Actualización: No disponible"));
    // No events run between the two readings, so a timer cannot move the credits and the
    // difference is exactly the one step of avanza.
    const int antes = acerca->posicion();
    acerca->avanza();
    EXPECT_EQ(acerca->posicion(), antes - 1);
    QTest::keyClick(acerca, Qt::Key_Escape);
    QApplication::processEvents();
}

} // namespace
