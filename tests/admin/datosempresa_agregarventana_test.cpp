// The new-company window opened from the companies list ("Agregar", with its passcode), driven
// by keyboard: the login, the server proposed, a new database, the company, its short name, the
// supervisor's passcode and the accounting link typed box by box, "Generar" by its access key;
// the list then shows the new company, whose database holds its company row. A short name
// already listed is refused and nothing is made. The leave checks and what skips them: the way
// out, the file chooser, the link's path. A link file that is not there is told and keeps the
// path box; the short name follows each company name typed.
#include "admin/ui/frmagregarempresa.h"
#include "admin/ui/vinculocontable.h"
#include "controls/ui/stext.h"
#include "core/db/maintenance.h"
#include "mainwin/empresa_prueba.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/frmempresas.h"
#include "support/ventanas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace talvero {
void RegistraArea_admin();
}

namespace talvero::test {
namespace {

class AgregarEmpresaVentanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        registerCoreProcedures();
        empresa = std::make_unique<EmpresaPrueba>();
        empresa->crea();
        nueva = db::withDatabase(empresa->info(), empresa->nombreBD() + QStringLiteral("v"));
        qputenv("TALVERO_DIR", empresa->carpeta().toUtf8());
        ASSERT_TRUE(arranque.Inicia(false));
        RegistraArea_admin();
        arranque.empresas()->pideClave = [] { return true; };
        QApplication::processEvents();
    }
    void TearDown() override
    {
        QApplication::processEvents();
        qunsetenv("TALVERO_DIR");
        try {
            if (db::databaseExists(nueva)) db::dropDatabase(nueva);
        } catch (const db::DbError&) {
        }
        empresa.reset();
        resetSession();
    }
    // "Agregar" pressed on the list; `llena` drives the window once it is up.
    void agrega(const std::function<void(frmAgregarEmpresa*)>& llena)
    {
        // The window is looked for on each turn of the event loop (its own, once it is up) and
        // driven as soon as a clerk would type into it: shown, active, the focus in it.
        bool visto = false;
        QTimer busca;
        busca.setInterval(10);
        QObject::connect(&busca, &QTimer::timeout, [&] {
            auto* w = qobject_cast<frmAgregarEmpresa*>(QApplication::activeModalWidget());
            if (!w || visto || !w->isActiveWindow() || !w->isAncestorOf(QApplication::focusWidget())) return;
            visto = true;
            busca.stop();
            llena(w);
            if (w->isVisible()) w->reject();
        });
        busca.start();
        FrmEmpresas* lista = arranque.empresas();
        lista->vistaActiva()->setFocus();
        QTest::keyClick(lista->vistaActiva(), Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(llegaA([&] { return visto; }, "la ventana para agregar una empresa"));
        busca.stop();
    }
    // An accounting database file that is there.
    QString archivoConta()
    {
        const QString ruta = QDir(empresa->carpeta()).filePath(QStringLiteral("conta.db"));
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        return ruta;
    }
    static std::string foco()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                           : std::string("(nada)");
    }

    ScriptedUi ui;
    ScopedUi instalada{&ui};
    std::unique_ptr<EmpresaPrueba> empresa;
    db::ConnectionInfo nueva;
    Arranque arranque;
};

TEST_F(AgregarEmpresaVentanaTest, ANewCompanyIsInstalledByKeyboardAndListed)
{
    agrega([this](frmAgregarEmpresa* w) {
        EXPECT_EQ(foco(), "txtUsuario");
        llenaConTab(empresa->info().user);
        pulsaTecla(Qt::Key_Tab); // no passcode
        EXPECT_EQ(foco(), "RTxtServerNAME");
        EXPECT_EQ(w->RTxtServerNAME->text(), empresa->dataSource());
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), "CmBBD");
        // The server's databases are listed: the company already there among them.
        EXPECT_GE(w->CmBBD->findText(empresa->nombreBD()), 0);
        llenaConTab(nueva.database);
        llenaConTab(QStringLiteral("Agua del Valle"));
        EXPECT_EQ(w->RtxtNombreCORTO->text(), QStringLiteral("Agua"));
        llenaConTab(QStringLiteral("VALLE"));
        llenaConTab(QStringLiteral("Bodega22"));
        llenaConTab(QStringLiteral("Bodega22"));
        EXPECT_EQ(foco(), "chkSQL");
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), "Rtxt(1)");
        teclea(archivoConta());
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("La base de datos fué creada"),
                                          QStringLiteral("El menú de empresas ha sido actualizado")}));
    FrmEmpresas* lista = arranque.empresas();
    EXPECT_EQ(lista->cuenta(), 2);
    QStringList textos;
    for (int i = 0; i < lista->cuenta(); ++i)
        textos << lista->textoElemento(i) + u'|' + lista->subElemento(i);
    EXPECT_TRUE(textos.join(u'\n').contains(QStringLiteral("VALLE"))) << textos.join(u'\n').toStdString();
    ASSERT_TRUE(gEmpresas.Item(QStringLiteral("VALLE")));
    EXPECT_EQ(gEmpresas.Item(QStringLiteral("VALLE"))->NombreBD, nueva.database);
    ASSERT_TRUE(db::databaseExists(nueva));
    db::Connection cnn;
    cnn.open(nueva);
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT EMP_Nombre, EMP_DBaseContable FROM GEN_Empresa WHERE EMP_Clave = 1"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Agua del Valle"));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("1 ") + archivoConta());
}

TEST_F(AgregarEmpresaVentanaTest, AShortNameAlreadyListedIsRefusedAndNothingIsMade)
{
    agrega([this](frmAgregarEmpresa* w) {
        llenaConTab(empresa->info().user);
        pulsaTecla(Qt::Key_Tab);
        pulsaTecla(Qt::Key_Tab);
        llenaConTab(nueva.database);
        llenaConTab(QStringLiteral("Otra Agua"));
        llenaConTab(QStringLiteral(" prueba"));
        llenaConTab(QStringLiteral("Bodega22"));
        llenaConTab(QStringLiteral("Bodega22"));
        w->enlace->txtRuta->setFocus();
        teclea(archivoConta());
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(foco(), "RtxtNombreCORTO");
        // Cancelar closes it.
        pulsaTecla(Qt::Key_C, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(
        ui.messages(),
        QStringList{QStringLiteral(
            "Ya existe una empresa registrada bajo el nombre prueba en el menú de empresas.  Favor de verificar")});
    EXPECT_FALSE(db::databaseExists(nueva));
    EXPECT_EQ(arranque.empresas()->cuenta(), 1);
}

// An empty database name, once the server's databases are listed, beeps and keeps its box
// (Shift+Tab goes back to the server); an empty short name beeps and keeps its box unless the
// clerk leaves it for the link's path. A server that cannot be reached is told when its box is
// left for the next one, but leaving it for the file chooser or for Cancelar (by a click)
// checks nothing: the chooser opens, and Cancelar closes the window without a word.
TEST_F(AgregarEmpresaVentanaTest, TheLeaveChecksGiveWayToTheChooserAndToCancelar)
{
    agrega([this](frmAgregarEmpresa* w) {
        llenaConTab(empresa->info().user);
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), "RTxtServerNAME");
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), "CmBBD");
        ASSERT_TRUE(w->CmBBD->currentText().isEmpty());
        // A database is named with letters, digits and "_" only.
        teclea(QStringLiteral("a-b.c_1 "));
        EXPECT_EQ(w->CmBBD->currentText(), QStringLiteral("abc_1"));
        w->CmBBD->setEditText(QString());
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(ui.beeps(), 1);
        EXPECT_EQ(foco(), "CmBBD");
        pulsaTecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(foco(), "RTxtServerNAME");
        EXPECT_EQ(ui.beeps(), 1);

        const QString lejano = QStringLiteral("127.0.0.1:1");
        llenaConTab(lejano);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(
            ui.messages().at(0).startsWith(QStringLiteral("El servidor con nombre 127.0.0.1:1 no fué localizado")))
            << ui.messages().at(0).toStdString();
        // Not listed: the empty database box no longer holds the clerk.
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(foco(), "RtxtNombreEMPRESA");
        EXPECT_EQ(ui.beeps(), 1);

        ui.clear();
        w->RTxtServerNAME->setFocus();
        ui.answerFile(QString());
        QTest::mouseClick(w->enlace->Buscar0, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        ASSERT_FALSE(ui.shown().isEmpty());
        EXPECT_EQ(ui.shown().last().kind, QStringLiteral("save"));
        EXPECT_EQ(foco(), "Rtxt(1)");

        w->RtxtNombreCORTO->setFocus();
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(ui.beeps(), 2);
        EXPECT_EQ(foco(), "RtxtNombreCORTO");
        QTest::mouseClick(w->enlace->txtRuta, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ui.beeps(), 2);
        EXPECT_EQ(foco(), "Rtxt(1)");

        w->RTxtServerNAME->setFocus();
        EXPECT_EQ(w->RTxtServerNAME->text(), lejano);
        QTest::mouseClick(w->Cancelar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    });
    EXPECT_FALSE(db::databaseExists(nueva));
    EXPECT_EQ(arranque.empresas()->cuenta(), 1);
}

// The link's database file must be there: a file (or a folder) that is not is told under
// "ERROR" with the stop icon, and the clerk stays in the path box; leaving again with the path
// told goes on, a new path is checked again, and a file that is there passes without a word.
// The check makes no file, and a press on the chooser checks nothing. Generar by its access key
// from the path box checks it first.
TEST_F(AgregarEmpresaVentanaTest, ALinkFileThatIsNotThereIsToldAndKeepsThePathBox)
{
    const QString aviso = QString(33, u' ') + QStringLiteral("\n \nNO EXISTE La BASE de DATOS, Verifique...");
    agrega([this, &aviso](frmAgregarEmpresa* w) {
        const QDir carpeta(empresa->carpeta());
        for (const QString& ruta :
             {carpeta.filePath(QStringLiteral("no_esta.db")), carpeta.filePath(QStringLiteral("no_hay/conta.db"))}) {
            ui.clear();
            w->enlace->txtRuta->setFocus();
            llenaConTab(ruta);
            ASSERT_EQ(ui.messages(), QStringList{aviso}) << ruta.toStdString();
            EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
            EXPECT_EQ(ui.lastMessage().style & 0x70, vbCritical);
            EXPECT_EQ(foco(), "Rtxt(1)");
            pulsaTecla(Qt::Key_Tab);
            EXPECT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(foco(), "Buscar(0)");
            EXPECT_FALSE(QFileInfo::exists(ruta));
        }
        ui.clear();
        w->enlace->txtRuta->setFocus();
        llenaConTab(archivoConta());
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(foco(), "Buscar(0)");

        // A press on the chooser gets out of the box without a word.
        w->enlace->txtRuta->setFocus();
        teclea(carpeta.filePath(QStringLiteral("tampoco.db")));
        ui.clear();
        ui.answerFile(QString());
        QTest::mouseClick(w->enlace->Buscar0, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(ui.shown().value(0).kind, QStringLiteral("save"));

        // Everything else filled in: Generar by its access key from the path box tells the
        // missing file and makes nothing; pressed again with the path told, the company is made.
        w->txtUsuario->setText(empresa->info().user);
        w->CmBBD->setEditText(nueva.database);
        w->RtxtNombreEMPRESA->setText(QStringLiteral("Agua del Valle"));
        w->RtxtNombreCORTO->setText(QStringLiteral("VALLE"));
        w->txtClaveSupervisor->setText(QStringLiteral("Bodega22"));
        w->txtConfirmaClave->setText(QStringLiteral("Bodega22"));
        w->enlace->txtRuta->setFocus();
        teclea(carpeta.filePath(QStringLiteral("otra.db")));
        ui.clear();
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        EXPECT_EQ(ui.messages(), QStringList{aviso});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(foco(), "Rtxt(1)");
        EXPECT_FALSE(db::databaseExists(nueva));
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ui.messages(), (QStringList{aviso, QStringLiteral("La base de datos fué creada"),
                                          QStringLiteral("El menú de empresas ha sido actualizado")}));
    EXPECT_TRUE(db::databaseExists(nueva));
}

// The short name follows the company's name as it is typed: its first word (the whole name
// without a blank), also over a short name shown before; passing through the name box without
// typing keeps a short name the clerk made his own.
TEST_F(AgregarEmpresaVentanaTest, TheShortNameIsTheFirstWordOfEachNameTyped)
{
    agrega([](frmAgregarEmpresa* w) {
        w->RtxtNombreEMPRESA->setFocus();
        llenaConTab(QStringLiteral("Agua del Valle"));
        EXPECT_EQ(w->RtxtNombreCORTO->text(), QStringLiteral("Agua"));
        EXPECT_EQ(foco(), "RtxtNombreCORTO");
        w->RtxtNombreEMPRESA->setFocus();
        llenaConTab(QStringLiteral("  Saneamiento   Municipal "));
        EXPECT_EQ(w->RtxtNombreCORTO->text(), QStringLiteral("Saneamiento"));
        w->RtxtNombreEMPRESA->setFocus();
        llenaConTab(QStringLiteral("JUMAPA"));
        EXPECT_EQ(w->RtxtNombreCORTO->text(), QStringLiteral("JUMAPA"));

        llenaConTab(QStringLiteral("JUMAPA2"));
        w->RtxtNombreCORTO->setFocus();
        pulsaTecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(foco(), "RtxtNombreEMPRESA");
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(w->RtxtNombreCORTO->text(), QStringLiteral("JUMAPA2"));
    });
}

} // namespace
} // namespace talvero::test
