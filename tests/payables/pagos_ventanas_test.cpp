// The payables' follow-up windows driven offscreen by keyboard on the demo company, inside a main
// window: "Pagar ordenes de compra y recibos oficiales" over March 2024 (entry E 501 marks order
// 6912 paid and receipt 1001 exercised, with its progress), the ageing refusing a limit and
// printing, the balances in detail, and the cheque request of order 6912 found by its folio,
// printed with the folio of SolChe.FOL and blanked when the direct order closes.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"
#include "support/golden.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_numeros.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/ui/frmpagarocyro.h"
#include "payables/ui/schequed.h"
#include "payables/ui/schequelocalizar.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/sordencomprad.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace talvero::test {
namespace {

// Runs three separate window tests over one fixture, which loads both demo databases, fills the
// session's globals and opens the main window. Each test opens its window by menu option, types
// through the two helpers here into whatever has the focus, and then checks labels, printed text,
// tables or files. Messages pile up in ui, so a test clears them before a step whose exact list it
// compares.
QString enFoco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void escribe(const QString& texto)
{
    // Replaces what a line edit already holds. With any other widget in focus, the text is simply
    // typed.
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    teclea(texto);
}

class VentanasPagos : public ConVentanasPayables<RecibosTest> {
protected:
    // A member, so the folder lasts as long as the test and is deleted with the fixture. The folio
    // file is written here.
    QTemporaryDir programa;

    void SetUp() override
    {
        sinEmpresaDePrueba();
        // Has to run before the account structure is loaded further down, which the login takes
        // from the accounting database.
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("PAGOS-01");
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
        DBINSGRAL.ERFC1 = QStringLiteral("OOA850101AB1");
        ASSERT_TRUE(programa.isValid());
        // File names are appended directly to this path, as with SolChe.FOL below, so without the
        // final slash the file would land beside the folder instead of in it.
        gDirectorioPrograma = programa.path() + u'/';
        gBaseContableDisponible = true;
        ModContabilidad::CargaEstructuraCuenta();
        abrePrincipal();
        // The tests also open purchasing windows: the reports and the order that comes with the
        // cheque request.
        Despachador::RegistraVentanasCompras();
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
};

TEST_F(VentanasPagos, TheEntriesOfMarchMarkTheOrderPaidAndTheReceiptExercised)
{
    auto* w = abre<frmPagarOCyRO>("PAGAROCYRO", "frmPagarOCyRO");
    ASSERT_TRUE(w);
    EXPECT_EQ(enFoco(), u"txtFechaIni");
    EXPECT_EQ(w->txtTipoPoliza->text(), u"D");
    EXPECT_EQ(w->lblTipo->text(), u"DIARIO");
    escribe(QStringLiteral("01/03/2024"));
    pulsaTecla(Qt::Key_Tab);
    escribe(QStringLiteral("31/03/2024"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(enFoco(), u"txtTipoPoliza");
    // An unknown type: the message, and the box keeps the focus.
    escribe(QStringLiteral("x"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(ui.lastMessage().text, u"El tipo de póliza que está indicando no existe, favor de verificar");
    EXPECT_EQ(enFoco(), u"txtTipoPoliza");
    // The previous name, DIARIO, is cleared so that it does not stand beside a type that does not
    // exist.
    EXPECT_TRUE(w->lblTipo->text().isEmpty());
    escribe(QStringLiteral("e"));
    pulsaTecla(Qt::Key_Tab);
    // The type was typed in lower case and is accepted all the same.
    EXPECT_EQ(w->lblTipo->text(), u"EGRESOS");
    // Drops the refusal above, so that the list compared next holds only what the process itself
    // says.
    ui.clear();
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Proceso terminado con exito.")});
    EXPECT_EQ(ui.lastProgress(), 1);
    // The labels keep the last entry and the last document processed.
    EXPECT_EQ(w->lblNoPoliza->text(), u"Póliza:   501");
    EXPECT_EQ(w->lblNoDoc->text(), u"Número:   1001");
    EXPECT_EQ(texto(QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = 6912")), u"T");
    // Status, entry number and entry type in one string. In SQL a null joined with || makes the
    // whole result null, so the comparison also fails if any of the three was left unset.
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus || '|' || SPA_Poliza || '|' || SPA_TipoPol FROM "
                                   "COM_CorviReciboSolicPago WHERE SPA_Folio = 1")),
              u"A|501|E");
    // The process must not leave the accounting connection marked as permanent.
    EXPECT_FALSE(gConexionContablePermanente);
}

TEST_F(VentanasPagos, TheAgeingRefusesALimitAndPrintsTheBalancesOfTheDate)
{
    auto* w = abre<VentanaReporteCompras>("ANTISALDOS", "frmReporteAntiguedad");
    ASSERT_TRUE(w);
    EXPECT_EQ(enFoco(), u"txtCuenta_0");
    // Goes straight to the date, leaving the supplier boxes empty.
    w->cajas.value(QStringLiteral("txtFecha"))->setFocus();
    escribe(QStringLiteral("31/03/2024"));
    pulsaTecla(Qt::Key_Tab);
    escribe(QStringLiteral("0"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    // The limit typed was 0 and the lowest accepted is 1. The focus returns to that box, so the 30
    // typed next replaces the 0 and the same key prints.
    EXPECT_EQ(ui.lastMessage().text, u"El primer vencimiento no puede ser menor a 1.");
    EXPECT_EQ(enFoco(), u"txtVencimientos_0");
    escribe(QStringLiteral("30"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    const QString impreso = ImpresoActual();
    EXPECT_TRUE(impreso.contains(u"REPORTE DE ANTIGÜEDAD DE SALDOS AL 31 de Marzo de 2024")) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(u"A-7802")) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(u"TOTAL GENERAL"));
    // Esc on Imprimir goes back to the first supplier box.
    w->btnIMPRIMIR->setFocus();
    pulsaTecla(Qt::Key_Escape);
    EXPECT_EQ(enFoco(), u"txtCuenta_0");

    // The balances in detail, narrowed to the suppliers of level 2112.
    auto* s = abre<VentanaReporteCompras>("RESUMENSALDOS", "frmReporteSaldos");
    ASSERT_TRUE(s);
    EXPECT_EQ(enFoco(), u"txtCuenta_0");
    // Only the first segment is typed, which narrows the report to a level instead of one account.
    escribe(QStringLiteral("2112"));
    pulsaTecla(Qt::Key_D, Qt::AltModifier);
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    const QString detalle = ImpresoActual();
    EXPECT_TRUE(detalle.contains(u"REPORTE DE SALDOS")) << detalle.toStdString();
    EXPECT_TRUE(detalle.contains(u"FB-2231"));
}

TEST_F(VentanasPagos, TheChequeRequestOfADirectOrderPrintsItsFolioAndIsBlankedWhenTheOrderCloses)
{
    auto* l = abre<SChequeLocalizar>("mnusolcheque", "SChequeLocalizar");
    ASSERT_TRUE(l);
    EXPECT_EQ(enFoco(), u"stxtFOLIO");
    escribe(QStringLiteral("6912"));
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    asienta();
    // Accepting the folio opens two windows, the order and its cheque request, and both are
    // needed: closing the first is what blanks the second.
    auto* orden = qobject_cast<SOrdenCOMPRAD*>(Despachador::VentanaAbierta(QStringLiteral("SOrdenCOMPRAD")));
    auto* cheque = qobject_cast<SChequeD*>(Despachador::VentanaAbierta(QStringLiteral("SChequeD")));
    ASSERT_TRUE(orden);
    ASSERT_TRUE(cheque);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The program folder is new for each test and this one has written no folio file yet, so the
    // request starts at 1.
    EXPECT_EQ(cheque->Text1_2->text(), u"1");
    EXPECT_TRUE(cheque->sText1_0->text().startsWith(u"PAPELERÍA")) << cheque->sText1_0->text().toStdString();
    EXPECT_EQ(cheque->sText1_1->text(), u"580.00");
    // The expected words come from the program's own converter, so this checks that the order's
    // 580.00 reached it, not how the amount is worded.
    EXPECT_EQ(cheque->Text1_0->text(), GLOBALES::NumeroALetras(Decimal(580)));
    EXPECT_EQ(cheque->sText1_2->text(), u"6912");
    EXPECT_EQ(cheque->sText2_0->text(), u"6");
    EXPECT_EQ(cheque->Text1_1->text(), u"PAPELERÍA PARA LAS OFICINAS CENTRALES, PRIMER TRIMESTRE");
    EXPECT_FALSE(cheque->Label11->text().isEmpty());

    cheque->Text1_2->setFocus();
    // Overrides the proposed 1 with a number that can be recognised both on paper and in the file.
    escribe(QStringLiteral("41"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    // The folio is looked for with at least forty spaces before it, which checks its position on
    // the page as well as its value.
    EXPECT_TRUE(ImpresoActual().contains(QString(40, u' ') + QStringLiteral("41"))) << ImpresoActual().toStdString();
    QFile folios(gDirectorioPrograma + QStringLiteral("SolChe.FOL"));
    ASSERT_TRUE(folios.open(QIODevice::ReadOnly));
    // The whole file is compared: just the printed folio and a CRLF, with no earlier number kept.
    EXPECT_EQ(folios.readAll(), QByteArray("41\r\n"));

    // The direct order closes: the request is blanked and prints no more.
    orden->btnSALIR->setFocus();
    // The focus was put on the order's own button first, so that the key acts on the order and not
    // on the request. From here on only the request is looked at, since the order is closing.
    pulsaTecla(Qt::Key_S, Qt::AltModifier);
    asienta();
    // A blanked box holds one space, not an empty string.
    EXPECT_EQ(cheque->sText1_0->text(), u" ");
    EXPECT_FALSE(cheque->btnIMPRIMIR->isEnabled());
}

} // namespace
} // namespace talvero::test
