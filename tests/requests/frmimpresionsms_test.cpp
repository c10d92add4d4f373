// The reprint window itself, driven offscreen inside a main window: its menu option opens the
// request window without toolbar and without the capture-only controls, a folio typed loads
// the stored request, Imp.SMS goes through the real printer and layout chooser to the printed
// pages, and Salir closes it at once after edits.
#include "impresion_fixture.h"
#include "principal_prueba.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmformatoimpresion.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/frmimpresionsms.h"
#include "requests/ui/registro_solicitudes.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

using namespace sms;

// Joins the printing fixture with the main window the request window lives in. The second base is
// inherited as protected, so its members serve the tests without being part of the public fixture.
class FrmImpresionSMSTest : public ImpresionTest, protected PrincipalPrueba {
protected:
    void SetUp() override
    {
        ImpresionTest::SetUp();
        abrePrincipal();
    }
    void TearDown() override
    {
        // Tears down in the reverse order of SetUp: the child windows first, then the main window
        // that holds them, then what the base fixture set up.
        mdi->closeAllSubWindows();
        asienta();
        cierraPrincipal();
        ImpresionTest::TearDown();
    }

    frmImpresionSMS* ventana()
    {
        // Looked up again on each call, so that after closing a test gets nullptr instead of
        // holding on to a dead window.
        return qobject_cast<frmImpresionSMS*>(Despachador::VentanaAbierta(QStringLiteral("frmImpresionSMS")));
    }

    // The chooser, once it is open: the preview and the layout, then Aceptar.
    void eligeAlAbrir(const QString& formato, int intentos = 500)
    {
        // Must be called before the click that opens the chooser: that click does not return until
        // the dialog closes, and the timer fires inside the dialog's own event loop. A try every
        // 10 ms with 500 retries gives it about five seconds. With principal as context, a pending
        // timer dies with the main window.
        QTimer::singleShot(10, principal.get(), [this, formato, intentos] {
            auto* d = qobject_cast<FrmFormatoImpresion*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) {
                if (intentos > 0)
                    eligeAlAbrir(formato, intentos - 1);
                else
                    ADD_FAILURE() << "the chooser never opened";
                return;
            }
            // Read before Aceptar is clicked, because afterwards the dialog closes and its values
            // can no longer be counted on.
            eligio = d->ExtensionConPunto + u'|' + d->Encabezado->text();
            d->cmbImpresora->setCurrentText(QString::fromLatin1(kVistaPrevia));
            d->cmbFormato->setCurrentText(formato);
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        });
    }

    // Stays empty if the chooser never opened, so the comparison in the test fails as well.
    QString eligio;
};

TEST_F(FrmImpresionSMSTest, TheMenuOptionOpensItAndImpSmsPrintsWhatItShows)
{
    // Stored before the window opens: with 50 as the last folio, the window proposes 51.
    guardada(50, EnValoracion, Ordinaria,
             {{"PAP-001", "10", "85", "HOJAS BOND CARTA"}, {"LIM-003", "12", "35", "JABÓN LÍQUIDO"}});
    Despachador::EjecutaOpcion(QStringLiteral("IMPRIMESMS"));
    frmImpresionSMS* w = ventana();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Solicitud de MATERIALES y SERVICIOS"));
    EXPECT_FALSE(w->BtnBarra1->isVisible());
    for (const QString& nombre :
         {MensajeALTA, btnOrdenCOMPRA, btnCONCLUIDA, BtnEnviarACompras, txtAgrupador, FrameDESCRIPCION})
        EXPECT_EQ(w->control(nombre), nullptr) << nombre.toStdString();
    EXPECT_EQ(w->btnIMPRIMIR->text(), QStringLiteral("Imp.SMS"));
    EXPECT_FALSE(w->btnIMPRIMIR->isEnabled());
    EXPECT_EQ(w->txtConsecutivo->text(), QStringLiteral("51"));

    w->txtConsecutivo->setFocus(Qt::MouseFocusReason);
    // The field already shows 51; without selecting it, the typed 50 would be added to that text
    // instead of replacing it.
    w->txtConsecutivo->selectAll();
    QTest::keyClicks(w->txtConsecutivo, QStringLiteral("50"));
    // Leaving the field is what makes the window look up the folio, and only then can the print
    // button be enabled.
    QTest::keyClick(w->txtConsecutivo, Qt::Key_Tab);
    EXPECT_EQ(w->FG->TextMatrix(2, 0), QStringLiteral("LIM-003"));
    ASSERT_TRUE(w->btnIMPRIMIR->isEnabled());

    // Armed first, since the mouse click below blocks until the chooser has been answered.
    eligeAlAbrir(QStringLiteral("Solicitud impresa"));
    QTest::mouseClick(w->btnIMPRIMIR, Qt::LeftButton);
    EXPECT_EQ(eligio, QStringLiteral(".SOL|Impresión de solicitud de materiales"));
    ASSERT_EQ(trabajos.size(), 1);
    const QStringList pagina1 = pagina(trabajos.at(0), 1);
    EXPECT_EQ(pagina1.value(0).simplified(), QStringLiteral("SOLICITUD DE MATERIALES Y SERVICIOS 50"));
    EXPECT_TRUE(pagina1.value(9).startsWith(QStringLiteral("LIM-003   PZA        12  JABÓN LÍQUIDO")));

    // An edit, then Salir: closed at once, nothing asked.
    w->FG->setTextMatrix(1, w->Logica().col.cantidad, QStringLiteral("3"));
    // The cell was set from code and not typed, so the change flag is raised by hand to give Salir
    // something it could ask about.
    w->Logica().HuboCambios = true;
    // Clears earlier messages, so that the check at the end sees only what Salir causes.
    ui.clear();
    QTest::mouseClick(w->btnSalir, Qt::LeftButton);
    asienta();
    EXPECT_EQ(ventana(), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
