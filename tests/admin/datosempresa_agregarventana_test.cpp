// The new-company window opened from the companies list ("Agregar", with its passcode), driven
// by keyboard: the login, the server proposed, a new database, the company, its short name, the
// supervisor's passcode and the accounting link typed box by box, "Generar" by its access key;
// the list then shows the new company, whose database holds its company row. A short name
// already listed is refused and nothing is made. The leave checks and what skips them: the way
// out, the file chooser, the link's path.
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
#include <QComboBox>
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
        bool visto = false;
        QTimer::singleShot(150, [&] {
            auto* w = qobject_cast<frmAgregarEmpresa*>(QApplication::activeModalWidget());
            visto = w != nullptr;
            if (!w) return;
            llena(w);
            if (w->isVisible()) w->reject();
        });
        FrmEmpresas* lista = arranque.empresas();
        lista->vistaActiva()->setFocus();
        QTest::keyClick(lista->vistaActiva(), Qt::Key_A, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(visto);
    }
    static std::string foco()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("(nada)");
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
        teclea(QStringLiteral("/srv/brelith/conta.db"));
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("La base de datos fué creada"),
                                          QStringLiteral("El menú de empresas ha sido actualizado")}));
    FrmEmpresas* lista = arranque.empresas();
    EXPECT_EQ(lista->cuenta(), 2);
    QStringList textos;
    for (int i = 0; i < lista->cuenta(); ++i) textos << lista->textoElemento(i) + u'|' + lista->subElemento(i);
    EXPECT_TRUE(textos.join(u'\n').contains(QStringLiteral("VALLE"))) << textos.join(u'\n').toStdString();
    ASSERT_TRUE(gEmpresas.Item(QStringLiteral("VALLE")));
    EXPECT_EQ(gEmpresas.Item(QStringLiteral("VALLE"))->NombreBD, nueva.database);
    ASSERT_TRUE(db::databaseExists(nueva));
    db::Connection cnn;
    cnn.open(nueva);
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT EMP_Nombre, EMP_DBaseContable FROM GEN_Empresa WHERE EMP_Clave = 1"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Agua del Valle"));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("1 /srv/brelith/conta.db"));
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
        teclea(QStringLiteral("/srv/conta.db"));
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(foco(), "RtxtNombreCORTO");
        // Cancelar closes it.
        pulsaTecla(Qt::Key_C, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Ya existe una empresa registrada bajo el nombre prueba en el menú de empresas.  Favor de verificar")});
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
        EXPECT_TRUE(ui.messages().at(0).startsWith(QStringLiteral("El servidor con nombre 127.0.0.1:1 no fué localizado")))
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

} // namespace
} // namespace talvero::test
