// The lists driven offscreen as their users drive them: opened from the menu, a directorate
// typed, "Procesar", Enter on a row, the passcode typed in its dialog, and the request handed
// to the request window in the list's mode (the quotation window of a later area is a stand-in
// that records what it receives); the passcode mark per directorate; the refusals; the
// purchasing list's hand-overs, its person dialog and search box; a report printed into the
// print preview and saved as PDF.
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/frmtip.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/archivoclave.h"
#include "core/ui/frmvistaprevia.h"
#include "core/ui/teclado.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/autorizacion_compras.h"
#include "requests/compras_fixture.h"
#include "requests/ui/entregasolicitud.h"
#include "requests/ui/globosolicitud.h"
#include "requests/ui/registro_solicitudes.h"
#include "requests/ui/simpgestiones.h"
#include "requests/ui/solicautcompras.h"
#include "requests/ui/solicautdireccion.h"
#include "requests/ui/solmaterial.h"
#include "requests/ventanas_sustitutas.h"
#include "support/archivos.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Runs `accion` on the next modal dialog once it is up; a dialog still open after two seconds
// is rejected, so that a test can never hang on it.
void enModal(const std::function<void(QWidget*)>& accion)
{
    auto* reloj = new QTimer(qApp);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, inicio, accion] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            reloj->stop();
            reloj->deleteLater();
            accion(modal);
            return;
        }
        if (inicio->elapsed() > 2000) {
            reloj->stop();
            reloj->deleteLater();
        }
    });
    reloj->start();
}

// Types the passcode into the dialog and accepts it.
void daClave(const QString& clave)
{
    enModal([clave](QWidget* m) {
        auto* d = qobject_cast<FrmAutUsuarioCaja*>(m);
        if (!d) {
            m->close();
            return;
        }
        QTest::keyClicks(d->txtCONTRASENA, clave);
        QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
        if (d->btnACEPTAR->isEnabled())
            d->btnACEPTAR->click();
        else
            d->reject();
    });
}

class VentanasListasTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        ComprasDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        gDirectorioPrograma = dir.path() + u'/';
        gBaseContableDisponible = true;
        escribeBytes(dir.filePath(QStringLiteral("AutDIR10.PSW")), CodificaClave(QStringLiteral("Dir10x")) + "\r\n");
        escribeBytes(dir.filePath(QStringLiteral("AutDIR20.PSW")), CodificaClave(QStringLiteral("Dir20x")) + "\r\n");
        escribeBytes(dir.filePath(QStringLiteral("AutSDIR10.PSW")), CodificaClave(QStringLiteral("Sub10x")) + "\r\n");
        Despachador::QuitaAbridores();
        Despachador::RegistraVentanasSolicitudes();
        RegistraSustitutas();
        GloboSolicitud::SinEspera(true);
        const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
        const auto hora = [&](int h) { return hoy.addSecs(qint64{h} * 3600); };
        solicitud(301, hora(9), {{QStringLiteral("SMSC_Situacion"), 5}, {QStringLiteral("SDD_ClaveSubDire"), 1}});
        solicitud(302, hora(10), {{QStringLiteral("SMSC_Situacion"), 5}, {QStringLiteral("SDD_ClaveSubDire"), 1}});
        solicitud(303, hora(11), {{QStringLiteral("DYD_ClaveDire"), 20}, {QStringLiteral("DYD_ClaveDepa"), 9}});
        solicitud(304, hora(12), {{QStringLiteral("SDD_ClaveSubDire"), 1}});
        solicitud(305, hora(13), {{QStringLiteral("SMSC_Situacion"), 4}});
        solicitud(306, hora(14),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_ConsecCOM"), 600},
                   {QStringLiteral("DYD_ClaveDire"), 20}});
        solicitud(307, hora(15),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 3},
                   {QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_FolioORC"), 7100},
                   {QStringLiteral("DYD_ClaveDire"), 20}});
        linea(306, 1, QStringLiteral("01 02 003 0004"), QStringLiteral("3"));
        for (int folio : {301, 302, 303, 304, 305})
            linea(folio, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("2"));
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QApplication::processEvents();
        Despachador::QuitaAbridores();
        gModoCompras = gModoDireccion = gModoSubDireccion = gSolicitudDeContrato = false;
        gSolicitudPorAbrir = 0;
        GloboSolicitud::SinEspera(false);
        setSettingsFile(QString());
        gDirectorioPrograma.clear();
        ComprasDbTest::TearDown();
    }

    template <class Ventana> Ventana* abre(const QString& opcion, const QString& nombre)
    {
        Despachador::EjecutaOpcion(opcion);
        auto* w = qobject_cast<Ventana*>(Despachador::VentanaAbierta(nombre));
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    // Types a key into a box and leaves it with Tab.
    static void teclea(sText* caja, const QString& texto)
    {
        caja->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(caja->window()));
        caja->setFocus(Qt::OtherFocusReason);
        caja->clear();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    }

    // Enter on a grid row.
    static void enter(VentanaListaSolicitudes* w, int renglon)
    {
        w->FG->setFocus(Qt::OtherFocusReason);
        w->FG->setRow(renglon);
        QTest::keyClick(w->FG, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The request window the lists hand over to, when it is open.
    static Solmaterial* solicitudAbierta()
    {
        return qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
    }
    // The situation options the request window leaves enabled.
    static QList<int> situacionesAbiertas(Solmaterial* w)
    {
        QList<int> abiertas;
        for (int i = 1; i <= 5; ++i)
            if (w->Option3.at(i)->isEnabled()) abiertas << i;
        return abiertas;
    }

    static QStringList folios(VentanaListaSolicitudes* w)
    {
        QStringList f;
        for (int r = 1; r <= w->RenglonesListados(); ++r)
            f << w->FG->TextMatrix(r, 0);
        return f;
    }

    QTemporaryDir dir;
};

TEST_F(VentanasListasTest, TheDirectorateListOpensARequestInDirectorateModeAfterItsPasscode)
{
    auto* w = abre<SolicAutDIRECCION>(QStringLiteral("Direccion1"), QStringLiteral("SolicAutDIRECCION"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Autorización DIRECCION"));
    EXPECT_FALSE(w->filtro->Check2.value(5)->isVisibleTo(w));
    teclea(w->filtro->txtClaveDire, QStringLiteral("10"));
    EXPECT_EQ(w->filtro->lblNomTitDire->text(), QStringLiteral("OPERACIÓN"));
    // A directorate with sub-directorates shows (and ticks) their box.
    EXPECT_TRUE(w->filtro->Check2.value(5)->isVisibleTo(w));
    EXPECT_TRUE(w->filtro->Check2.value(5)->isChecked());
    w->filtro->Check2.value(4)->setChecked(true);
    w->btnPROCESAR->Click();
    ASSERT_EQ(folios(w), (QStringList{"000301", "000302", "000305"}));

    daClave(QStringLiteral("Dir10x"));
    enter(w, 1);
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(gModoDireccion);
    EXPECT_FALSE(gModoSubDireccion);
    EXPECT_EQ(gSolicitudPorAbrir, 301);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("301"));
    EXPECT_EQ(sol->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 02 003 0005"));
    // The directorate's situations: in valuation, authorised by the directorate, cancelled.
    EXPECT_EQ(situacionesAbiertas(sol), (QList<int>{1, 2, 4}));

    // The mark holds for directorate 10: its next request opens without a passcode.
    w->activateWindow();
    enter(w, 2);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("302"));
    EXPECT_EQ(solicitudAbierta(), sol);

    // A cancelled request without sub-directorate shows "Aut.S." but is refused by its situation.
    EXPECT_EQ(w->FG->TextMatrix(3, Autorizacion::ColSituacion), QStringLiteral("Aut.S."));
    enter(w, 3);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("302"));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Esa solicitud está marcada como CANCELADA, Verifique..."));

    // Directorate 20 has not given its passcode: it is asked, after the question about the
    // missing sub-directorate.
    teclea(w->filtro->txtClaveDire, QStringLiteral("20"));
    EXPECT_FALSE(w->filtro->Check2.value(5)->isVisibleTo(w));
    w->btnPROCESAR->Click();
    ASSERT_EQ(folios(w), QStringList{"000303"});
    ui.answer(vbYes);
    bool pidio = false;
    enModal([&pidio](QWidget* m) {
        pidio = m->objectName() == QStringLiteral("SolicAutDIRECCION1");
        auto* d = qobject_cast<FrmAutUsuarioCaja*>(m);
        QTest::keyClicks(d->txtCONTRASENA, QStringLiteral("Dir10x")); // another directorate's passcode
        QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
        d->reject();
    });
    enter(w, 1);
    EXPECT_TRUE(pidio);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("302"));
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("AVISO: Esta solicitud no tiene subdirección asignada\n¿Desea "
                                                      "proceder a autorizarla de todas formas?")));
}

TEST_F(VentanasListasTest, TheSubDirectorateListOpensARequestInSubDirectorateMode)
{
    auto* w = abre<SolicAutSubDIRECCION>(QStringLiteral("SUBDIRECCION0"), QStringLiteral("SolicAutSubDIRECCION"));
    ASSERT_NE(w, nullptr);
    w->btnPROCESAR->Click();
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Debe de especificar la CLAVE de la DIRECCION para poder hacer consultas..."));
    teclea(w->filtro->txtClaveDire, QStringLiteral("10"));
    EXPECT_TRUE(w->filtro->txtClaveSubDire->hasFocus());
    teclea(w->filtro->txtClaveSubDire, QStringLiteral("1"));
    EXPECT_TRUE(w->filtro->txtClaveDepa->isEnabled());
    w->btnPROCESAR->Click();
    ASSERT_EQ(folios(w), QStringList{"000304"});
    daClave(QStringLiteral("Sub10x"));
    enter(w, 1);
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(gModoSubDireccion);
    EXPECT_FALSE(gModoDireccion);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("304"));
    EXPECT_EQ(sol->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 02 003 0005"));
    // The sub-directorate's situations (in valuation, authorised by the sub-directorate), and
    // those the load offers for a handed-over folio (rejected, cancelled).
    EXPECT_EQ(situacionesAbiertas(sol), (QList<int>{1, 3, 4, 5}));
    w->activateWindow();

    // A directorate without sub-directorates is no sub-directorate's.
    teclea(w->filtro->txtClaveDire, QStringLiteral("20"));
    EXPECT_TRUE(
        ui.messages().contains(QStringLiteral("Aviso: esta Dirección no tiene subdirecciones, favor de verificar")));
    EXPECT_TRUE(w->filtro->txtClaveDire->text().isEmpty());
}

// The sub-directorate's list asks the passcode of the directorate of the request it opens: a
// directorate typed over its filter after the search opens no request of another directorate.
TEST_F(VentanasListasTest, TheSubDirectorateListAsksThePasscodeOfTheRequestsOwnDirectorate)
{
    escribeBytes(dir.filePath(QStringLiteral("AutSDIR20.PSW")), CodificaClave(QStringLiteral("Sub20x")) + "\r\n");
    gCnn.execute(QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES "
                                "(20, 1, 'SUBDIRECCIÓN DE OBRAS')"));
    auto* w = abre<SolicAutSubDIRECCION>(QStringLiteral("SUBDIRECCION0"), QStringLiteral("SolicAutSubDIRECCION"));
    ASSERT_NE(w, nullptr);
    teclea(w->filtro->txtClaveDire, QStringLiteral("10"));
    teclea(w->filtro->txtClaveSubDire, QStringLiteral("1"));
    w->btnPROCESAR->Click();
    ASSERT_EQ(folios(w), QStringList{"000304"});

    teclea(w->filtro->txtClaveDire, QStringLiteral("20"));
    ASSERT_EQ(w->filtro->txtClaveDire->text(), QStringLiteral("20"));
    QString pedida;
    enModal([&pedida](QWidget* m) {
        if (auto* l = m->findChild<QLabel*>(QStringLiteral("lblDIRECCION"))) pedida = l->text();
        auto* d = qobject_cast<FrmAutUsuarioCaja*>(m);
        QTest::keyClicks(d->txtCONTRASENA, QStringLiteral("Sub20x"));
        QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
        if (d->btnACEPTAR->isEnabled())
            d->btnACEPTAR->click();
        else
            d->reject();
    });
    enter(w, 1);
    EXPECT_EQ(pedida, QStringLiteral("10"));
    EXPECT_EQ(solicitudAbierta(), nullptr);

    daClave(QStringLiteral("Sub10x"));
    enter(w, 1);
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("304"));
}

TEST_F(VentanasListasTest, ThePurchasingListHandsEachRequestToItsWindowAndAssignsItsPerson)
{
    auto* w = abre<SolicAutCOMPRASSub>(QStringLiteral("Compras1"), QStringLiteral("SolicAutCOMPRASSub"));
    ASSERT_NE(w, nullptr);
    w->btnPROCESAR->Click();
    // Situations 2 and 5 without order and not consolidated, the first search.
    ASSERT_EQ(folios(w), (QStringList{"000301", "000302", "000306"}));

    enter(w, 1); // authorised by the sub-directorate only
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Esa solicitud NO está marcada como AUTORIZADA por la Dirección del Area..."));
    enter(w, 3); // ordinary: the quotation window
    ASSERT_EQ(entregas().size(), 1);
    EXPECT_EQ(entregas().at(0).ventana, QStringLiteral("SGenSolCOT"));
    EXPECT_EQ(entregas().at(0).valor, QStringLiteral("306"));

    // The contract with its order: the accepted ones.
    w->filtro->Check4->setChecked(true);
    w->btnPROCESAR->Click();
    ASSERT_EQ(folios(w).last(), QStringLiteral("000307"));
    enter(w, w->RenglonesListados());
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(gModoCompras);
    EXPECT_EQ(gSolicitudPorAbrir, 307);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("307"));
    // Purchasing works the grid of the request it opens; the list hides behind it.
    EXPECT_TRUE(sol->FG->isEnabled());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(
        ui.messages().contains(QStringLiteral("AVISO...Ya se elaboró la orden de COMPRA 7100 para esa solicitud...")));
    // Closing the request window brings the list back and ends the purchasing mode.
    sol->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(solicitudAbierta(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(gModoCompras);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // F9: the person dialog, the purchasing passcode, a new person.
    w->FG->setFocus(Qt::OtherFocusReason);
    w->FG->setRow(3);
    QTest::keyClick(w->FG, Qt::Key_F9);
    auto* d = w->findChild<SolicAutCOMPRAS1*>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    // The offscreen platform leaves the list, shown again a moment ago, as the application's
    // active window; a desktop activates the dialog.
    QApplication::setActiveWindow(d);
    QTest::keyClicks(d->txtCONTRASENA, QStringLiteral("zutelbin"));
    QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
    EXPECT_EQ(w->lblPassword->text(), QStringLiteral("OK"));
    ASSERT_TRUE(d->txtClavePERSONA->hasFocus());
    ui.answer(vbYes); // "No existe esa CLAVE de PERSONA, desea darla de ALTA ? "
    QTest::keyClicks(d->txtClavePERSONA, QStringLiteral("3"));
    QTest::keyClick(d->txtClavePERSONA, Qt::Key_Tab);
    ASSERT_TRUE(d->txtPERSONA->hasFocus());
    QTest::keyClicks(d->txtPERSONA, QStringLiteral("pedro ruiz"));
    QTest::keyClick(d->txtPERSONA, Qt::Key_Return);
    ASSERT_TRUE(d->btnACEPTAR->isEnabled());
    d->btnACEPTAR->click();
    QApplication::processEvents();
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT SMSC_Recibio FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 306"))
                  .value(0),
              QStringLiteral("PEDRO RUIZ"));
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT PCO_Nombre FROM COM_PersonalCOMPRAS WHERE PCO_Tipo = 1 AND PCO_Clave = 3"))
            .value(0),
        QStringLiteral("pedro ruiz"));

    // The second person of the opening: no passcode, the key preset to 1.
    w->FG->setRow(1);
    QTest::keyClick(w->FG, Qt::Key_F9);
    auto* otro = w->findChild<SolicAutCOMPRAS1*>();
    ASSERT_NE(otro, nullptr);
    EXPECT_FALSE(otro->txtCONTRASENA->isEnabled());
    EXPECT_EQ(otro->txtClavePERSONA->text(), QStringLiteral("1"));
    otro->close();
}

// The purchasing list hidden behind the request window comes back however that window goes:
// closed with the toolbar's Cerrar after the quotation screen's hand-over (the window's own
// unloading, with no list of its own watching), and closed by its frame after Otro forgot the
// request handed in.
TEST_F(VentanasListasTest, ThePurchasingListComesBackWhenTheRequestWindowCloses)
{
    auto* w = abre<SolicAutCOMPRASSub>(QStringLiteral("Compras1"), QStringLiteral("SolicAutCOMPRASSub"));
    ASSERT_NE(w, nullptr);
    const auto cerrada = [] { return QTest::qWaitFor([] { return solicitudAbierta() == nullptr; }, 2000); };

    gModoCompras = true;
    gSolicitudPorAbrir = 307;
    ASSERT_TRUE(Despachador::AbreVentana(QStringLiteral("Solmaterial"), {}, Despachador::Modo::AlFrente));
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr);
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("307"));
    EXPECT_FALSE(w->isVisible());
    sol->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sol));
    QTest::mouseClick(sol->BtnBarra1->boton(barra::Cerrar), Qt::LeftButton);
    EXPECT_TRUE(cerrada());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(gModoCompras);
    EXPECT_EQ(gSolicitudPorAbrir, 0);

    ASSERT_TRUE(EntregaSolicitud::AbreEnModo(307, EntregaSolicitud::Modo::Compras));
    sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr);
    EXPECT_FALSE(w->isVisible());
    sol->Logica().btnOTROClick();
    EXPECT_EQ(gSolicitudPorAbrir, 0);
    sol->close();
    EXPECT_TRUE(cerrada());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(gModoCompras);
}

TEST_F(VentanasListasTest, ThePurchasingPersonsAssignmentIsOneTransaction)
{
    fallaEn(QStringLiteral("COM_PersonalCOMPRAS"), QStringLiteral("INSERT"));
    EXPECT_FALSE(Autorizacion::AsignaPersona(gCnn, 306, 9, QStringLiteral("Rosa Díaz")));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT SMSC_Recibio FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 306"))
                  .value(0),
              QString());
    // A known key corrects its name in capitals; the request takes it.
    ASSERT_TRUE(Autorizacion::AsignaPersona(gCnn, 306, 2, QStringLiteral("María López Ruiz")));
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT PCO_Nombre FROM COM_PersonalCOMPRAS WHERE PCO_Tipo = 1 AND PCO_Clave = 2"))
            .value(0),
        QStringLiteral("MARÍA LÓPEZ RUIZ"));
    // F9 finds a person by name without regard to case, of any kind; the mouse only of kind 1.
    EXPECT_EQ(Autorizacion::PersonaPorNombre(gCnn, QStringLiteral("director de compras"), false)->clave, 1);
    EXPECT_FALSE(Autorizacion::PersonaPorNombre(gCnn, QStringLiteral("director de compras"), true).has_value());
}

TEST_F(VentanasListasTest, TheSearchBoxAndTheSmsSwitchOfThePurchasingList)
{
    auto* w = abre<SolicAutCOMPRASSub>(QStringLiteral("Compras1"), QStringLiteral("SolicAutCOMPRASSub"));
    ASSERT_NE(w, nullptr);
    w->btnPROCESAR->Click();
    SolicAUTCOMPRASLocalizar buscador(w);
    EXPECT_FALSE(buscador.Option1[2]->isEnabled()); // "Orden de compra." only with "Aceptadas"
    buscador.Option1[1]->click();
    buscador.stxtFOLIO->setText(QStringLiteral("302"));
    buscador.Aceptar();
    EXPECT_EQ(w->lblBUSCAR->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblBUSCARFOLIO->text(), QStringLiteral("302"));
    EXPECT_EQ(w->FG->Row(), 2);
    w->FG->setRow(1);
    w->LocalizaFolio(); // the pending search is repeated by value
    EXPECT_EQ(w->FG->Row(), 2);
    w->lblBUSCARFOLIO->setText(QStringLiteral("999"));
    w->LocalizaFolio();
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("NO ENCONTRADO"));

    w->cmdSMS->Click();
    ASSERT_TRUE(w->fraSMS->isVisibleTo(w));
    w->chkNoPermititSMS->setChecked(true);
    w->txtMensajeNoPermitirSMS->setPlainText(QStringLiteral("Cierre del ejercicio: no se reciben SMS, ni 'urgentes'."));
    w->cmdGrabarSMS->Click();
    EXPECT_FALSE(w->fraSMS->isVisibleTo(w));
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PAR_NoPermiteSMS, PAR_NoPermiteSMSMensaje FROM "
                                                         "GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), 1);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("Cierre del ejercicio: no se reciben SMS, ni 'urgentes'."));
    EXPECT_TRUE(Parametros.PAR_NoPermiteSMS);
}

TEST_F(VentanasListasTest, TheStepsBalloonOfTheCurrentRow)
{
    auto* w = abre<SolicAutCOMPRASSub>(QStringLiteral("Compras1"), QStringLiteral("SolicAutCOMPRASSub"));
    ASSERT_NE(w, nullptr);
    w->btnPROCESAR->Click();
    w->FG->setRow(1);
    w->btnGESTIONES->Click();
    auto* globo = w->findChild<frmTip*>();
    ASSERT_NE(globo, nullptr);
    EXPECT_EQ(globo->lblTitle->text(), QStringLiteral("GESTIONES DE LA SOLICITUD : 000301"));
    EXPECT_TRUE(globo->TxtTIP->toPlainText().startsWith(QStringLiteral("El tipo de la Solicitud es \"ORDINARIA\"")));
    globo->close();
}

TEST_F(VentanasListasTest, TheStepsReportOpensInThePrintPreviewAndSavesAPdf)
{
    QWidget principal;
    instalaSalidasDeImpresion(&principal);
    auto* w = abre<SImpGestiones>(QStringLiteral("SolMat2"), QStringLiteral("SImpGestiones"));
    ASSERT_NE(w, nullptr);
    w->filtro->txtFechaINI->clear();
    w->filtro->txtFechaFIN->clear();
    w->filtro->Check3->setChecked(true);
    ASSERT_EQ(w->btnIMPRIMIR_Click(), ReportesSolicitud::Resultado::Impreso);
    const QList<FrmVistaPrevia*> vistas = principal.findChildren<FrmVistaPrevia*>();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.first()->trabajo().pageText(1).contains(
        QStringLiteral("RELACION DE GESTIONES DE SOLICITUDES DE MATERIALES Y SERVICIOS.")));
    ui.answerFile(dir.filePath(QStringLiteral("gestiones")));
    EXPECT_TRUE(vistas.first()->GuardarPdf());
    EXPECT_TRUE(leeBytes(dir.filePath(QStringLiteral("gestiones.pdf"))).startsWith("%PDF"));
    vistas.first()->close();
    sPrinter().setSalida({});
}

TEST_F(VentanasListasTest, SalirClosesTheWindowWithItsFrameInsideTheMainWindow)
{
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.show();
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    for (const char* opcion : {"SolMat2", "Compras1", "LISTASMS", "IMPRESIONCONCENTRADO", "InventarioReorden2"}) {
        SCOPED_TRACE(opcion);
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        ASSERT_EQ(mdi->subWindowList().size(), 1);
        QWidget* ventana = mdi->subWindowList().first()->widget();
        auto* salir = ventana->findChild<chameleonButton*>(QStringLiteral("btnSALIR"));
        if (!salir) salir = ventana->findChild<chameleonButton*>(QStringLiteral("btnSalir"));
        ASSERT_NE(salir, nullptr);
        salir->Click();
        QApplication::processEvents();
        EXPECT_TRUE(mdi->subWindowList().isEmpty());
    }
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// An ordinary request opened from the directorate list, by keys alone: Tab reaches its situations
// (the one stored, the sub-directorate's, is not the directorate's to give), the arrows move
// among them and Space chooses one; Tab and Shift+Tab through the header pass no supplier box,
// which only a contract request has open, and so no refusal of an empty supplier.
TEST_F(VentanasListasTest, TheSituationsOfARequestFromTheDirectorateListAreReachedByKeys)
{
    gCnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Direccion) VALUES "
                                "(1, 'PLANTA NORTE', 10)"));
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET TOD_Clave = 1, SMSC_ParaUsoEn = '1' WHERE "
                                "SMSC_Consecutivo = 301"));
    auto* w = abre<SolicAutDIRECCION>(QStringLiteral("Direccion1"), QStringLiteral("SolicAutDIRECCION"));
    ASSERT_NE(w, nullptr);
    teclea(w->filtro->txtClaveDire, QStringLiteral("10"));
    w->btnPROCESAR->Click();
    daClave(QStringLiteral("Dir10x"));
    enter(w, 1);
    Solmaterial* sol = solicitudAbierta();
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    asienta();
    ASSERT_TRUE(sol->Option3.at(5)->isChecked());
    ASSERT_TRUE(sol->Option1.at(1)->isChecked()); // Ordinaria
    // Shift+Tab from the deliver-to box, next to the supplier's on screen, passes the supplier's
    // box by: it is open only on a contract request.
    EXPECT_FALSE(sol->txtClavePROVEEDOR->isEnabled());
    ui.clear();
    sol->TxtSolicitud.at(1)->setFocus(Qt::TabFocusReason);
    asienta();
    pulsaTecla(Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), sol->txtClavePROVEEDOR);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    sol->txtConsecutivo->setFocus(Qt::TabFocusReason);
    asienta();
    const auto enSituacion = [sol] {
        auto* opcion = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        return opcion && sol->Option3.contains(opcion);
    };
    for (int i = 0; i < 12 && !enSituacion(); ++i) {
        pulsaTecla(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), sol->Option3.at(1))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    pulsaTecla(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), sol->Option3.at(2));
    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(sol->Option3.at(2)->isChecked());
    EXPECT_FALSE(sol->txtClavePROVEEDOR->isEnabled());
    EXPECT_FALSE(ui.messages().contains(QStringLiteral("Debe de especificar la CLAVE del PROVEEDOR....")))
        << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
