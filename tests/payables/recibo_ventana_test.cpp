// The official receipt window driven offscreen inside a main window, by keyboard as a clerk does
// on the demo company: the menu option opens it on a new folio; the header, the supplier's
// account and a budget line are typed (the grid pads the keys, fetches the budget figures and
// keeps the total); Enter in the empty first cell and Enter on the toolbar save it; the receipt
// typed back by its folio shows read-only and prints to the preview through the sample layout.
#include "recibo_ventana_fixture.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/ui/corvifrmclavedeautorizacion.h"
#include "payables/ui/corvifrmrecibosolpagoalt.h"
#include "core/sesion/archivoclave.h"
#include "payables/claveautorizacion.h"
#include "support/golden.h"
#include "support/cajas_reales.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

// The chooser answered as a clerk does: the print preview and the sample layout.
class EligeVistaPreviaRO {
public:
    EligeVistaPreviaRO()
    {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            if (auto* f = qobject_cast<FrmFormatoImpresion*>(QApplication::activeModalWidget())) {
                visto = f->Encabezado->text();
                f->cmbImpresora->setCurrentIndex(f->cmbImpresora->findText(QString::fromLatin1(kVistaPrevia)));
                f->cmbFormato->setCurrentIndex(f->cmbFormato->findText(QStringLiteral("Recibos Oficiales")));
                f->Aceptar();
            }
        });
        t_.start();
    }
    QString visto;

private:
    QTimer t_;
};

TEST_F(VentanaRecibo, AReceiptTypedSavedLoadedAndPrintedByKeyboard)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RECIBO OFICIAL"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFolio);

    teclaRO(Qt::Key_Tab);
    ASSERT_EQ(focoRO(), rof::txtDato(0));
    llenaRO(QStringLiteral("1003"));
    ASSERT_EQ(focoRO(), rof::txtDato(1));
    llenaRO(QStringLiteral("SUBDIRECCION ADMINISTRATIVA"));
    llenaRO(QStringLiteral("MATERIAL DE OFICINA"));
    ASSERT_EQ(focoRO(), rof::txtDato(3));
    llenaRO(QStringLiteral("PAPELERIA DEL NORTE"));
    ASSERT_EQ(focoRO(), rof::txtDato(4));
    EXPECT_EQ(w->txtDato[rof::dBeneficiario]->text(), QStringLiteral("PAPELERIA DEL NORTE"));
    llenaRO(QStringLiteral("20/03/2024"));
    ASSERT_EQ(focoRO(), rof::txtDato(5));
    teclaRO(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->cboTipo);
    // Type 4, "Normal - Sin factura": three down from "Normal".
    for (int i = 0; i < 3; ++i)
        teclaRO(Qt::Key_Down);
    EXPECT_EQ(w->cboTipo->currentText(), QStringLiteral("Normal - Sin factura"));
    teclaRO(Qt::Key_Tab);
    for (const char* s : {"2112", "001", "001"}) {
        ASSERT_NE(w->txtCtaProveedor.indexOf(qobject_cast<QLineEdit*>(QApplication::focusWidget())), -1)
            << focoRO().toStdString();
        llenaRO(QString::fromLatin1(s));
    }
    EXPECT_EQ(etiqueta(w, rof::lblCuentaProveedor)->text(), QStringLiteral("PROVEEDORES DEL EJERCICIO"));
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // One line: account and cost centre segment by segment, then its amount.
    CapturaRecibo& l = w->Logica();
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), 0);
    for (const char* s : {"5121", "1", "1", "1", "1", "2"}) {
        escribeRO(QString::fromLatin1(s));
        teclaRO(Qt::Key_Return);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(l.CuentaRenglon(1), QStringLiteral("5121 001 001"));
    EXPECT_EQ(l.CCostoRenglon(1), QStringLiteral("01 01 002"));
    EXPECT_EQ(w->FG->TextMatrix(1, l.colAsignado), QStringLiteral("10,000.00"));
    ASSERT_EQ(w->FG->Col(), l.colImporte);
    escribeRO(QStringLiteral("500"));
    teclaRO(Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, l.colImporte), QStringLiteral("500.00"));
    EXPECT_FALSE(w->FG->TextMatrix(1, l.colSaldo).isEmpty());
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("500.00"));
    EXPECT_EQ(w->FG->Row(), 2);
    EXPECT_EQ(w->FG->Col(), 0);

    // Enter in the empty first cell goes to the toolbar with Guardar as its default; Enter saves.
    teclaRO(Qt::Key_Return);
    EXPECT_TRUE(w->BtnBarra1->isAncestorOf(QApplication::focusWidget())) << focoRO().toStdString();
    teclaRO(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 3 AND SPA_Tipo = 4")),
        1);
    EXPECT_EQ(dec(QStringLiteral("SELECT SPD_ImporteActual FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 3")),
              D("500"));
    EXPECT_EQ(texto(QStringLiteral("SELECT SPD_CCosto FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 3")),
              QStringLiteral("01 01 002"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("4"));

    // Folio 3 typed over the new one shows it committed and read-only.
    w->txtFolio->setFocus();
    llenaRO(QStringLiteral("3"));
    EXPECT_TRUE(etiqueta(w, rof::lblComprometido)->isVisible());
    EXPECT_EQ(w->txtDato[rof::dConcepto]->text(), QStringLiteral("MATERIAL DE OFICINA"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("500.00"));
    EXPECT_FALSE(w->txtDato[rof::dConcepto]->isEnabled());
    EXPECT_TRUE(w->chkEjercer->isEnabled());

    // Printed to the preview with Alt+M through the chooser.
    {
        EligeVistaPreviaRO elige;
        teclaRO(Qt::Key_M, Qt::AltModifier);
        asienta();
        EXPECT_EQ(elige.visto, QStringLiteral("Impresión de Recibos Oficiales"));
    }
    FrmVistaPrevia* vista = nullptr;
    for (QWidget* x : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<FrmVistaPrevia*>(x); v && v->isVisible()) vista = v;
    ASSERT_NE(vista, nullptr);
    const QString pagina = vista->trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("RECIBO OFICIAL"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("MATERIAL DE OFICINA"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("**COMPROMETIDO**"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("5121 001 001"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("500.00"))) << pagina.toStdString();
    vista->close();
}

// A header box is left only once the box before it holds something, so Tab stops at it only
// then: from an empty reference Tab passes the unit and the boxes after it by, on to the type,
// and Shift+Tab back; with the reference typed Tab goes on to the unit, and from an empty unit
// on to the type again. A box reached by a click while the one before it is empty still sends
// the clerk back to that one when he leaves it.
TEST_F(VentanaRecibo, TabStopsAtAHeaderBoxOnlyOnceTheBoxBeforeItHoldsSomething)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio);
    teclaRO(Qt::Key_Tab);
    ASSERT_EQ(focoRO(), rof::txtDato(rof::dReferencia));
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cboTipo);
    teclaRO(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focoRO(), rof::txtDato(rof::dReferencia));
    llenaRO(QStringLiteral("1003"));
    ASSERT_EQ(focoRO(), rof::txtDato(rof::dUnidad));
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cboTipo);
    w->txtDato[rof::dConcepto]->setFocus(Qt::MouseFocusReason);
    asienta();
    ASSERT_EQ(focoRO(), rof::txtDato(rof::dConcepto));
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(focoRO(), rof::txtDato(rof::dUnidad));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// F7 in the reference field asks for the budget authorisation key: a wrong key is told and the
// dialog stays; the stored key turns the budget check off ("**NO VALIDAR**"). F7 in any other
// field does nothing, and three wrong keys close the dialog refused.
TEST_F(VentanaRecibo, F7AsksTheAuthorisationKeyOnlyInTheReferenceField)
{
    ASSERT_TRUE(GrabaArchivoClave(carpeta.filePath(QString::fromLatin1(Recibos::kArchivoClavePresupuesto)),
                                  QStringLiteral("PPTO2024")));
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    teclaRO(Qt::Key_Tab);
    llenaRO(QStringLiteral("1003"));
    ASSERT_EQ(focoRO(), rof::txtDato(1));
    // Looked at once the key's work is queued: a dialog it opened would be up (and is closed, so
    // the test goes on to say so).
    bool abierto = false;
    bool revisado = false;
    QTimer::singleShot(0, w, [&] {
        auto* d = qobject_cast<CorviFrmClavedeAutorizacion*>(QApplication::activeModalWidget());
        abierto = d != nullptr;
        if (d) d->reject();
        revisado = true;
    });
    QTest::keyClick(w->txtDato[rof::dUnidad], Qt::Key_F7);
    ASSERT_TRUE(llegaA([&] { return revisado; }, "la revisión del diálogo de la clave"));
    asienta();
    EXPECT_FALSE(abierto);
    EXPECT_FALSE(etiqueta(w, rof::lblSinPresupuesto)->isVisible());

    w->txtDato[rof::dReferencia]->setFocus();
    QApplication::processEvents();
    // Each key is typed into the dialog once it shows; the last one or the dialog's closing ends it.
    const auto pideConClaves = [&](const QStringList& claves) {
        int n = 0;
        QTimer t;
        t.setInterval(30);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<CorviFrmClavedeAutorizacion*>(QApplication::activeModalWidget());
            if (!d || n >= claves.size()) return;
            d->sTxtClave->setFocus();
            d->sTxtClave->selectAll();
            QTest::keyClicks(d->sTxtClave, claves.at(n++));
            QTest::keyClick(d->sTxtClave, Qt::Key_Return);
        });
        t.start();
        QTest::keyClick(w->txtDato[rof::dReferencia], Qt::Key_F7);
        asienta();
    };
    pideConClaves({QStringLiteral("OTRA"), QStringLiteral("PPTO2024")});
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Clave Capturada es Incorrecta.")});
    EXPECT_TRUE(etiqueta(w, rof::lblSinPresupuesto)->isVisible());
    EXPECT_TRUE(w->Logica().ModoNoValidar);
    EXPECT_FALSE(w->chkEjercer->isEnabled());

    // A new receipt clears the mode; three wrong keys then close the dialog refused.
    w->Logica().Alta();
    EXPECT_FALSE(etiqueta(w, rof::lblSinPresupuesto)->isVisible());
    w->txtDato[rof::dReferencia]->setFocus();
    QApplication::processEvents();
    ui.clear();
    pideConClaves({QStringLiteral("A"), QString(), QStringLiteral("B")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(w->Logica().ModoNoValidar);
    EXPECT_FALSE(etiqueta(w, rof::lblSinPresupuesto)->isVisible());
}

// The demo's receipt 1 printed through the sample ".ROF" layout: the whole page.
TEST_F(VentanaRecibo, TheDemoReceiptPrintsThroughTheSampleLayoutAsItsGoldenPage)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    w->txtFolio->setFocus();
    llenaRO(QStringLiteral("1"));
    ASSERT_TRUE(etiqueta(w, rof::lblComprometido)->isVisible());
    {
        EligeVistaPreviaRO elige;
        teclaRO(Qt::Key_M, Qt::AltModifier);
        asienta();
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("recibo_demo_rof"), QStringLiteral("payables"));
}

// The demo's committed receipt 1 exercised from the window by keyboard (Saldo Ejercido, the
// journal entry's number, type and date, Grabar), then the exercise undone (Cambio, Saldo
// Ejercido cleared, Grabar): the states and journal-entry columns follow each step.
TEST_F(VentanaRecibo, TheDemoReceiptIsExercisedAndTheExerciseUndoneByKeyboard)
{
    conta->ejecuta(QStringLiteral("INSERT INTO \"Polizas Ejercicio\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PMUSUARIO) "
                                  "VALUES ('5121 001 001', 3, 'D', 15, '2024-03-22 00:00:00', 1)"));
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    const auto estado = [this] {
        return texto(QStringLiteral("SELECT SPA_Estatus || '|' || SPA_Poliza || '|' || SPA_TipoPol FROM "
                                    "COM_CorviReciboSolicPago WHERE SPA_Folio = 1"));
    };
    ASSERT_EQ(estado(), QStringLiteral("||"));
    w->txtFolio->setFocus();
    llenaRO(QStringLiteral("1"));
    ASSERT_TRUE(etiqueta(w, rof::lblComprometido)->isVisible());
    ASSERT_TRUE(w->chkEjercer->isEnabled());
    w->chkEjercer->setFocus();
    teclaRO(Qt::Key_Space);
    ASSERT_TRUE(w->chkEjercer->isChecked());
    ASSERT_EQ(focoRO(), rof::txtDato(rof::dPoliza));
    llenaRO(QStringLiteral("15"));
    llenaRO(QStringLiteral("D"));
    llenaRO(QStringLiteral("22/03/2024"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    teclaRO(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estado(), QStringLiteral("A|15|D"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3")); // a new receipt follows the save

    // Loaded again it shows exercised; Cambio, the box cleared and Grabar take the exercise back.
    w->txtFolio->setFocus();
    llenaRO(QStringLiteral("1"));
    ASSERT_TRUE(etiqueta(w, rof::lblActualizado)->isVisible());
    EXPECT_TRUE(w->chkEjercer->isChecked());
    EXPECT_EQ(w->txtDato[rof::dPoliza]->text(), QStringLiteral("15"));
    teclaRO(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->chkEjercer) << focoRO().toStdString();
    teclaRO(Qt::Key_Space);
    EXPECT_FALSE(w->chkEjercer->isChecked());
    EXPECT_EQ(w->txtDato[rof::dPoliza]->text(), QString());
    teclaRO(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estado(), QStringLiteral("||"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 1 AND "
                                    "SPA_FechaEjercido IS NULL")),
              1);
}

// A type-1 receipt whose invoice is typed in the invoice grid: its number and directory typed
// in their cells, the rest read from the invoice's XML through the XML button; the invoices'
// total meets the receipt's and the save stores the invoice with its fiscal folio.
TEST_F(VentanaRecibo, AnInvoiceRowIsTypedAndReadFromItsXml)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    teclaRO(Qt::Key_Tab);
    llenaRO(QStringLiteral("1004"));
    llenaRO(QStringLiteral("SUBDIRECCION ADMINISTRATIVA"));
    llenaRO(QStringLiteral("GUANTES DE NITRILO"));
    llenaRO(QStringLiteral("IMPORTADORA DEL PACIFICO"));
    llenaRO(QStringLiteral("20/03/2024"));
    teclaRO(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->cboTipo);
    EXPECT_EQ(w->cboTipo->currentText(), QStringLiteral("Normal"));
    teclaRO(Qt::Key_Tab);
    for (const char* s : {"2112", "001", "001"})
        llenaRO(QString::fromLatin1(s));
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    for (const char* s : {"5121", "1", "1", "1", "1", "2", "1080"}) {
        escribeRO(QString::fromLatin1(s));
        teclaRO(Qt::Key_Return);
    }
    ASSERT_EQ(w->lblTotal->text(), QStringLiteral("1,080.00"));

    // Alt+U opens the invoices on the first row's number.
    teclaRO(Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(w->fgFacturas->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->fgFacturas) << focoRO().toStdString();
    EXPECT_EQ(w->fgFacturas->Row(), 1);
    EXPECT_EQ(w->fgFacturas->Col(), int(rof::fFactura));
    // Each column's hint in the status bar as the cursor enters it.
    const QStringList pistas{QStringLiteral("Folio de la factura."),
                             QStringLiteral("Fecha de la factura."),
                             QStringLiteral("Fecha de vencimiento de la factura."),
                             QStringLiteral("Porcentaje de IVA de la factura."),
                             QStringLiteral("Si la factura tiene retención de ISR."),
                             QStringLiteral("Total de la factura."),
                             QStringLiteral("Clave de directorio del proveeror de la factura. <F3> Buscar"),
                             QStringLiteral("Folio fiscal de la factura.")};
    const auto pistaDeLaColumna = [&] { return pistas.value(w->fgFacturas->Col()); };
    EXPECT_EQ(StatusHint::instance().text(), pistas.first());
    escribeRO(QStringLiteral("A-77"));
    teclaRO(Qt::Key_Return);
    EXPECT_EQ(StatusHint::instance().text(), pistaDeLaColumna());
    while (w->fgFacturas->Col() < int(rof::fDirectorio)) {
        teclaRO(Qt::Key_Right);
        EXPECT_EQ(StatusHint::instance().text(), pistaDeLaColumna()) << w->fgFacturas->Col();
    }
    escribeRO(QStringLiteral("1"));
    teclaRO(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    teclaRO(Qt::Key_Right);
    ASSERT_EQ(w->fgFacturas->Col(), int(rof::fUUID));
    EXPECT_EQ(StatusHint::instance().text(), pistas.last());
    // The XML fills the empty cells; the typed number stays.
    ui.answerFile(sourcePath(QStringLiteral("tests/inventory/cfdi/v40.xml")));
    w->fgFacturas->Select(1, rof::fFactura);
    w->cmdXML->setFocus();
    teclaRO(Qt::Key_Space);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, rof::fFactura), QStringLiteral("A-77"));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, rof::fFecha), QStringLiteral("05/03/2024"));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, rof::fPorIva), QStringLiteral("8"));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, rof::fUUID), QStringLiteral("9E8D7C6B-5A49-4382-9170-6F5E4D3C2B1A"));
    EXPECT_EQ(etiqueta(w, rof::lblTotalFac)->text(), QStringLiteral("1,080.00"));

    teclaRO(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(
        texto(QStringLiteral("SELECT CXP_Factura || '|' || CXP_UUID || '|' || CXP_PorcIVA FROM CXP_DetalleFacturas "
                             "WHERE CXP_Tipo = 2 AND CXP_Folio = 3")),
        QStringLiteral("A-77|9E8D7C6B-5A49-4382-9170-6F5E4D3C2B1A|8"));
    EXPECT_EQ(dec(QStringLiteral("SELECT CXP_Importe FROM CXP_DetalleFacturas WHERE CXP_Tipo = 2 AND CXP_Folio = 3")),
              D("1080"));
}

// The header typed by keyboard up to the type (`abajos` Down presses from "Normal") and the
// supplier's account, which leaves the focus on the budget grid.
void encabezadoRO(CorvifrmReciboSolPagoAlt* w, int abajos)
{
    w->txtFolio->setFocus();
    teclaRO(Qt::Key_Tab);
    llenaRO(QStringLiteral("1009"));
    llenaRO(QStringLiteral("SUBDIRECCION ADMINISTRATIVA"));
    llenaRO(QStringLiteral("RETENCIONES DE HONORARIOS"));
    llenaRO(QStringLiteral("LIC. CARLOS ESTRADA"));
    llenaRO(QStringLiteral("20/03/2024"));
    teclaRO(Qt::Key_Tab);
    for (int i = 0; i < abajos; ++i)
        teclaRO(Qt::Key_Down);
    teclaRO(Qt::Key_Tab);
    for (const char* t : {"2112", "001", "001"})
        llenaRO(QString::fromLatin1(t));
}

// The grids' own checks by keyboard: the budget grid asks for the date first; each invoice cell
// refuses what it cannot take and keeps the cursor on its column; a withholding's account is
// refused when repeated, and leaving its last segment again formats its amount.
TEST_F(VentanaRecibo, TheGridsCheckEachCellAsItIsLeft)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    encabezadoRO(w, 2);
    ASSERT_EQ(w->cboTipo->currentText(), QStringLiteral("Retenciones o Deducciones"));
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // ---- Invoices ----
    teclaRO(Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->fgFacturas) << focoRO().toStdString();
    struct Caso {
        int columna;
        const char* tecleado;
        const char* mensaje;
        const char* queda; // the cell afterwards; null: not looked at
    } casos[] = {
        {rof::fFactura, " ", "Debe indicar el folio de la factura.", nullptr},
        {rof::fFecha, "31/02/2024", "Debe indicar la fecha de la factura.", nullptr},
        {rof::fVencimiento, "15", "Debe indicar la fecha de vencimiento de la factura.", nullptr},
        {rof::fPorIva, " ", "Debe indicar el % de IVA de la factura.", nullptr},
        {rof::fRetIsr, " ", "Debe indicar si factura contiene retención de ISR.", nullptr},
        {rof::fImporte, "0", "Debe indicar el importe de la factura.", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ui.clear();
        w->fgFacturas->Select(1, c.columna);
        escribeRO(QString::fromLatin1(c.tecleado));
        teclaRO(Qt::Key_Return);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(w->fgFacturas->Col(), c.columna);
        if (c.queda) {
            EXPECT_EQ(w->fgFacturas->TextMatrix(1, c.columna), QString::fromLatin1(c.queda));
        }
    }
    // What each cell takes, in its own form.
    ui.clear();
    w->fgFacturas->Select(1, rof::fFecha);
    escribeRO(QStringLiteral("5/3/2024"));
    teclaRO(Qt::Key_Return);
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, rof::fFecha), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    w->cmdAceptarFac->click();
    QApplication::processEvents();

    // ---- Withholdings ----
    w->cmdRetenciones->setFocus();
    teclaRO(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), w->fgRetenciones) << focoRO().toStdString();
    // The cursor starts on the second line; the clerk goes up to the first.
    EXPECT_EQ(w->fgRetenciones->Row(), 2);
    teclaRO(Qt::Key_Up);
    const int fila = w->fgRetenciones->Row();
    ASSERT_EQ(fila, 1);
    ui.clear();
    for (const char* t : {"2117", "1", "1", "0.5"}) {
        escribeRO(QString::fromLatin1(t));
        teclaRO(Qt::Key_Return);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    const int importe = w->Logica().colImporteRet;
    EXPECT_EQ(w->fgRetenciones->TextMatrix(fila, 1), QStringLiteral("001"));
    EXPECT_EQ(w->fgRetenciones->TextMatrix(fila, importe), QStringLiteral("0.50"));
    EXPECT_EQ(etiqueta(w, rof::lblTotalRet)->text(), QStringLiteral("0.50"));
    // Down from a line without its account comes back to it.
    ASSERT_EQ(w->fgRetenciones->Row(), fila + 1);
    teclaRO(Qt::Key_Down);
    EXPECT_EQ(w->fgRetenciones->Row(), fila + 1);
    EXPECT_EQ(w->fgRetenciones->Col(), 0);
    // The same account on the next line: refused and the line emptied.
    ASSERT_EQ(w->fgRetenciones->Row(), fila + 1);
    for (const char* t : {"2117", "1", "1"}) {
        escribeRO(QString::fromLatin1(t));
        teclaRO(Qt::Key_Return);
    }
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No puede incluir dos registros con la misma referencia de Cuenta")});
    for (int x = 0; x <= importe; ++x)
        EXPECT_EQ(w->fgRetenciones->TextMatrix(fila + 1, x), QString()) << x;
    // Leaving the first line's last segment again formats its amount as the budget lines do.
    ui.clear();
    w->fgRetenciones->Select(fila, importe - 1);
    teclaRO(Qt::Key_Right);
    EXPECT_EQ(w->fgRetenciones->TextMatrix(fila, importe), QStringLiteral(".50"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    w->cmdAceptarRet->click();
    QApplication::processEvents();

    // Without its date the budget grid sends the clerk back to the header.
    w->txtDato[rof::dFecha]->clear();
    w->cmdFacturas->setFocus();
    QApplication::processEvents();
    ui.clear();
    w->FG->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar la fecha primero")});
    EXPECT_NE(QApplication::focusWidget(), w->FG);
}

// With goals, a line's goal and activity are named as they are left, and moving on past one the
// cost centre does not have is refused with its own message.
TEST_F(VentanaRecibo, WithGoalsTheLinesGoalAndActivityAreNamedAndChecked)
{
    // The test's own goals, in place of the demo's.
    gCnn.execute(QStringLiteral("DELETE FROM PPT_Actividades"));
    gCnn.execute(QStringLiteral("DELETE FROM PPT_Metas"));
    gCnn.execute(QStringLiteral("INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion) VALUES "
                                "('01', 1, 'ABASTO DE PAPELERÍA')"));
    gCnn.execute(QStringLiteral("INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) "
                                "VALUES ('01', 1, 1, 'COMPRA TRIMESTRAL')"));
    Parametros.EMP_UsaMetas = true;
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    encabezadoRO(w, 3);
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    CapturaRecibo& l = w->Logica();
    ASSERT_GE(l.colMeta, 0);
    ui.clear();
    for (const char* t : {"5121", "1", "1", "1", "1", "2"}) {
        escribeRO(QString::fromLatin1(t));
        teclaRO(Qt::Key_Return);
    }
    ASSERT_EQ(w->FG->Col(), l.colMeta);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    struct Caso {
        const char* meta;
        const char* actividad; // null: the goal's refusal comes first
        QString mensaje, leyenda;
    } casos[] = {
        {"2", nullptr,
         QStringLiteral(
             "Los datos de la Meta estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir"),
         QStringLiteral("No existe la Meta 2 para el Centro de costos 01")},
        {"1", "3",
         QStringLiteral(
             "Los datos de la Actividad estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir"),
         QStringLiteral("No existe la Actividad 3 para la Meta 1 del Centro de costos 01")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.meta);
        ui.clear();
        w->FG->Select(1, l.colMeta);
        escribeRO(QString::fromLatin1(c.meta));
        teclaRO(Qt::Key_Return);
        if (c.actividad) {
            ASSERT_EQ(w->FG->Col(), l.colActividad);
            EXPECT_EQ(etiqueta(w, rof::lblMeta)->text(), QStringLiteral("ABASTO DE PAPELERÍA"));
            escribeRO(QString::fromLatin1(c.actividad));
            teclaRO(Qt::Key_Return);
        }
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        EXPECT_EQ(etiqueta(w, rof::lblCuentaCentroCosto)->text(), c.leyenda);
        EXPECT_EQ(w->FG->Col(), 0);
    }
    // Both known: named, and the cursor goes on to the amount.
    ui.clear();
    w->FG->Select(1, l.colActividad);
    escribeRO(QStringLiteral("1"));
    teclaRO(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(etiqueta(w, rof::lblActividad)->text(), QStringLiteral("COMPRA TRIMESTRAL"));
    EXPECT_EQ(w->FG->Col(), l.colImporte);
    Parametros.EMP_UsaMetas = false;
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// An amount the line's budget cannot cover is refused under a message box that takes the focus,
// as a real one does: the emptied Importe cell is then the current one with the focus in the
// grid, and the amount typed again lands in it (not on the toolbar, not over the account). Tab
// from the line's last key lands on Importe and stays there.
TEST_F(VentanaRecibo, ARefusedAmountIsTypedAgainIntoItsOwnCell)
{
    UiConCajasReales mensajes;
    ScopedUi instalada{&mensajes};
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    encabezadoRO(w, 0);
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    CapturaRecibo& l = w->Logica();
    for (const char* s : {"5121", "1", "1", "1", "1", "2"}) {
        escribeRO(QString::fromLatin1(s));
        teclaRO(Qt::Key_Return);
    }
    ASSERT_EQ(w->FG->Col(), l.colImporte);
    escribeRO(QStringLiteral("99999"));
    teclaRO(Qt::Key_Return);
    EXPECT_EQ(mensajes.messages(), QStringList{QStringLiteral("No existe presupuesto ó no es suficiente ")});
    EXPECT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), l.colImporte);
    EXPECT_EQ(w->FG->TextMatrix(1, l.colImporte), QString());
    escribeRO(QStringLiteral("500"));
    teclaRO(Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, l.colImporte), QStringLiteral("500.00"));
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("5121"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("500.00"));
    EXPECT_EQ(mensajes.messages().size(), 1) << mensajes.messages().join(u'|').toStdString();

    // Tab from key to key, and from the last one to the amount.
    ASSERT_EQ(w->FG->Row(), 2);
    ASSERT_EQ(w->FG->Col(), 0);
    for (const char* s : {"5121", "1", "1", "1", "1", "1"}) {
        escribeRO(QString::fromLatin1(s));
        teclaRO(Qt::Key_Tab);
    }
    EXPECT_EQ(w->FG->Row(), 2);
    EXPECT_EQ(w->FG->Col(), l.colImporte) << mensajes.messages().join(u'|').toStdString();
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(w->FG->Col(), l.colImporte);
    EXPECT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// The panels of a withholding receipt by keys alone: Retenciones shows with the type and answers
// its key; its panel comes in the place of the budget lines with the header waiting, is filled,
// and its Aceptar, reached by Tab from the grid and by its key, gives the budget lines back. The
// invoice panel's XML, PDF and Aceptar likewise, each key its own in the window.
TEST_F(VentanaRecibo, TheWithholdingAndInvoicePanelsAreWorkedByKeys)
{
    CorvifrmReciboSolPagoAlt* w = abre();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->cmdRetenciones->isVisible());
    encabezadoRO(w, 2);
    ASSERT_EQ(w->cboTipo->currentText(), QStringLiteral("Retenciones o Deducciones"));
    ASSERT_TRUE(w->cmdRetenciones->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
    // Retenciones stands in the Tab chain beside Facturas.
    w->cmdFacturas->setFocus(Qt::TabFocusReason);
    teclaRO(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdRetenciones) << focoRO().toStdString();
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdFacturas) << focoRO().toStdString();

    const QSize tamano = w->size();
    teclaRO(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(w->fraRetenciones->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->fgRetenciones) << focoRO().toStdString();
    EXPECT_FALSE(w->fraControl->isVisible());
    EXPECT_FALSE(w->txtDato[rof::dConcepto]->isEnabled());
    EXPECT_TRUE(w->BtnBarra1->isVisible());
    EXPECT_EQ(w->size(), tamano);
    teclaRO(Qt::Key_Up);
    const int fila = w->fgRetenciones->Row();
    ASSERT_EQ(fila, 1);
    for (const char* t : {"2117", "1", "1", "150"}) {
        escribeRO(QString::fromLatin1(t));
        teclaRO(Qt::Key_Return);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(etiqueta(w, rof::lblTotalRet)->text(), QStringLiteral("150.00"));
    // Tab walks the grid's cells and leaves it for Aceptar.
    w->fgRetenciones->Select(w->fgRetenciones->Rows() - 1, w->Logica().colImporteRet);
    teclaRO(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdAceptarRet) << focoRO().toStdString();
    w->fgRetenciones->setFocus(Qt::TabFocusReason);
    teclaRO(Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(w->fraRetenciones->isVisible());
    EXPECT_TRUE(w->fraControl->isVisible());
    EXPECT_TRUE(w->txtDato[rof::dConcepto]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();

    // The invoices' panel: its buttons by key and by Tab.
    teclaRO(Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(w->fraFacturas->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->fgFacturas) << focoRO().toStdString();
    EXPECT_FALSE(w->fraControl->isVisible());
    EXPECT_EQ(w->size(), tamano);
    w->fgFacturas->Select(w->fgFacturas->Rows() - 1, rof::fPDF);
    std::vector<QWidget*> recorrido;
    for (int i = 0; i < 3; ++i) {
        teclaRO(Qt::Key_Tab);
        recorrido.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(recorrido, (std::vector<QWidget*>{w->cmdXML, w->cmdPDF, w->cmdAceptarFac})) << focoRO().toStdString();
    for (QPushButton* b : {w->cmdXML, w->cmdPDF, w->cmdAceptarFac})
        EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
    ui.answerFile(QString());
    teclaRO(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(ui.shown().value(ui.shown().size() - 1).kind, QStringLiteral("open"));
    teclaRO(Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(w->fraFacturas->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->FG) << focoRO().toStdString();
}

} // namespace
} // namespace talvero::test
