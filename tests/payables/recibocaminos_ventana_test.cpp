// The road-board receipt window driven offscreen inside a main window, by keyboard as a clerk of
// the road-board demo company does: the menu option opens it for a company whose name holds
// "CORVINA"; the header, the account by segments and two budget lines are typed (the grid pads the
// keys, names the line, fetches its budget figures and keeps the total); Enter on an empty key
// ends the lines and Enter on the toolbar saves; the window then offers the next folio. Both
// layouts: the ordinary one with a coupled works account, the account-only one.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/ui/corvifrmrecibosolpago.h"
#include "core/servicios/globales_numeros.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

void teclaRSP(Qt::Key tecla)
{
    pulsaYAsienta(tecla);
}
void escribeRSP(const QString& texto)
{
    for (QChar ch : texto)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QApplication::processEvents();
}
// A box filled from the keyboard and left with Tab.
void llenaRSP(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    escribeRSP(texto);
    teclaRSP(Qt::Key_Tab);
}
QString focoRSP()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

class VentanaCaminos : public ConVentanasPayables<RecibosTest>, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        sinEmpresaDePrueba(); // the road board's demo company is loaded below
        conta->ejecutaGuion(QStringLiteral("dist/demo/caminos/contabilidad.SQL"));
        // The road board's company rows, as the demo makes them.
        QFile lista(sourcePath(QStringLiteral("dist/demo/caminos/guiones.txt")));
        ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
        for (const QString& linea : QString::fromUtf8(lista.readAll()).split(u'\n')) {
            const QString nombre = linea.trimmed();
            if (nombre.isEmpty() || nombre.startsWith(u'#')) continue;
            QFile guion(sourcePath(QStringLiteral("dist/demo/caminos/") + nombre));
            ASSERT_TRUE(guion.open(QIODevice::ReadOnly)) << nombre.toStdString();
            gCnn.executeScript(QString::fromUtf8(guion.readAll()));
        }
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("CAJA-01");
        DBINSGRAL.CIANOM = QStringLiteral("JUNTA ESTATAL DE CAMINOS CORVINA");
        Parametros.PAR_CapturaFacturas = false;
        Parametros.EMP_PttosValidarSoloCuenta = GetParam();
        Parametros.EMP_PttosValidarCuentayCCosto = !GetParam();
        // The account-only layout: the budget item completes the account at its third level.
        Parametros.EMP_PttosNivelLineaenCuenta = GetParam() ? 3 : 2;
        Parametros.EMP_PttosNivelPartidaenCuenta = 1;
        Parametros.EMP_ComparaPresupuestoAcumulado = 0;
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        gBaseContableDisponible = true;
        abrePrincipal();
    }
    void TearDown() override
    {
        cierraPrincipal();
        Parametros.EMP_PttosValidarSoloCuenta = false;
        RecibosTest::TearDown();
    }
};

TEST_P(VentanaCaminos, AReceiptTypedAndSavedByKeyboard)
{
    const bool soloCuenta = GetParam();
    Despachador::EjecutaOpcion(QStringLiteral("mnuCapturaSolicPago"));
    QApplication::processEvents();
    auto* w =
        qobject_cast<CorvifrmReciboSolPago*>(Despachador::VentanaAbierta(QStringLiteral("CorvifrmReciboSolPago")));
    ASSERT_NE(w, nullptr) << "the road board's company opens its own window";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RECIBO OFICIAL"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFolio);
    EXPECT_EQ(w->rejilla().ColHidden(rsp::cUR), soloCuenta);

    teclaRSP(Qt::Key_Tab);
    ASSERT_EQ(focoRSP(), rsp::txtDato(0));
    llenaRSP(QStringLiteral("501"));
    llenaRSP(QStringLiteral("residencia norte"));
    EXPECT_EQ(w->txtDato[rsp::dUnidad]->text(), QStringLiteral("RESIDENCIA NORTE"));
    llenaRSP(QStringLiteral("BACHEO CARRETERA ALAMEDA"));
    llenaRSP(QStringLiteral("CONSTRUCTORA DEL BAJIO"));
    ASSERT_EQ(focoRSP(), rsp::txtDato(4));
    llenaRSP(QStringLiteral("16/03/2026"));
    llenaRSP(QStringLiteral("CONSTRUCTORA DEL BAJIO"));
    ASSERT_EQ(QApplication::focusWidget(), w->chkEjercer);
    teclaRSP(Qt::Key_Tab);
    ASSERT_EQ(focoRSP(), rsp::txtDato(6));
    llenaRSP(QStringLiteral("6100"));
    llenaRSP(QStringLiteral("6151"));
    if (!soloCuenta) llenaRSP(QStringLiteral("1"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRSP().toStdString();
    auto* lblCuenta = w->findChild<QLabel*>(rsp::lblCuenta);
    EXPECT_EQ(lblCuenta->text(), soloCuenta ? QStringLiteral("CONSTRUCCIÓN DE VÍAS DE COMUNICACIÓN")
                                            : QStringLiteral("CARRETERAS ESTATALES"));
    if (!soloCuenta) {
        EXPECT_EQ(w->txtDato[rsp::dCuenta3]->text(), QStringLiteral("001"));
    }

    // Two lines: keys typed short and padded, then the amount.
    CapturaReciboCaminos& l = w->Logica();
    const QStringList llaves = soloCuenta ? QStringList{"1"} : QStringList{"1", "1", "1", "6151"};
    EXPECT_EQ(w->FG->Col(), soloCuenta ? rsp::cPartida : rsp::cUR);
    for (const QString& k : llaves) {
        escribeRSP(k);
        teclaRSP(Qt::Key_Return);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(l.CuentaDeRenglon(1), QStringLiteral("6100 6151 001"));
    EXPECT_EQ(l.CCostoDeRenglon(1), soloCuenta ? QString() : QStringLiteral("01 01 001"));
    // The budget figures of the line's account (and cost centre).
    EXPECT_GT(GLOBALES::ValorMoneda(w->FG->TextMatrix(1, rsp::cAsignado)), D("2000"));
    ASSERT_EQ(w->FG->Col(), rsp::cImporte);
    escribeRSP(QStringLiteral("1500"));
    teclaRSP(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->FG->TextMatrix(1, rsp::cImporte), QStringLiteral("1,500.00"));
    EXPECT_EQ(w->findChild<QLabel*>(rsp::lblTotal)->text(), QStringLiteral("1,500.00"));
    ASSERT_EQ(w->FG->Row(), 2);
    // The second line: in the ordinary layout Enter copies the unit and program from above.
    if (soloCuenta) {
        escribeRSP(QStringLiteral("2"));
        teclaRSP(Qt::Key_Return);
    } else {
        teclaRSP(Qt::Key_Return);
        teclaRSP(Qt::Key_Return);
        EXPECT_EQ(w->FG->TextMatrix(2, rsp::cProg), QStringLiteral("01"));
        // Another budget item of the same unit: no repeated line.
        for (const char* k : {"1", "6107"}) {
            escribeRSP(QString::fromLatin1(k));
            teclaRSP(Qt::Key_Return);
        }
    }
    ASSERT_EQ(w->FG->Col(), rsp::cImporte) << ui.messages().join(u'|').toStdString();
    escribeRSP(QStringLiteral("500"));
    teclaRSP(Qt::Key_Return);
    EXPECT_EQ(w->findChild<QLabel*>(rsp::lblTotal)->text(), QStringLiteral("2,000.00"));
    ASSERT_EQ(w->FG->Row(), 3);
    if (soloCuenta) {
        // Enter on the empty budget item of line 3 ends the lines; Enter on the toolbar saves.
        teclaRSP(Qt::Key_Return);
        ASSERT_TRUE(w->BtnBarra1->isAncestorOf(QApplication::focusWidget())) << focoRSP().toStdString();
        teclaRSP(Qt::Key_Return);
    } else {
        // Enter on an empty unit copies the one above: the clerk saves with Alt+G.
        pulsaYAsienta(Qt::Key_G, Qt::AltModifier);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 1")), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Cuenta || '|' || SPA_Referencia || '|' || SPA_Estatus FROM "
                                   "COM_CorviReciboSolicPago WHERE SPA_Folio = 1")),
              soloCuenta ? QStringLiteral("6100 6151|501|") : QStringLiteral("6100 6151 001|501|"));
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), D("2000"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 1 AND "
                                    "RCO_CuentaAcoplada = ?"),
                     {soloCuenta ? 0 : 1}),
              2);
    // The next receipt is offered.
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->txtDato[rsp::dConcepto]->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Disposiciones, VentanaCaminos, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "SoloCuenta" : "Ordinaria"; });

} // namespace
} // namespace talvero::test
