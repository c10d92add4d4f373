// "Generación de cheques" driven offscreen inside a main window, by keyboard as a clerk does on the
// demo company: the bank and supplier accounts typed in their segment boxes, official receipt
// 1001 typed into the grid by its kind's number and reference, Generar ("Póliza de cheques
// generada con éxito."); the cheque typed again by its folio and cancelled, its invoice released.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/menumodulo.h"
#include "mainwin/despachador.h"
#include "payables/ui/frmgeneracheques.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace talvero::test {
namespace {

// Drives the cheque window through one long test against two databases, the company's (gCnn) and
// the accounting one (conta). The fixture sets the session's globals and loads the account
// structure before the main window exists, and the test then opens the cheque window through the
// dispatcher and sends keys to whatever holds the focus. Each half is checked both on screen and
// in the tables. The cancellation works on the cheque that the first half generated, so the two
// halves cannot be swapped or run apart.
class VentanaGeneraCheques : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("TESORERIA-01"));
        gUsuarioConta = 1;
        gBaseContableDisponible = true;
        // The account structure the login reads from the accounting database.
        ASSERT_EQ(ModContabilidad::AbreEnlaceContableSesion(), ModContabilidad::EnlaceSesion::Disponible)
            << ui.messages().join(u'|').toStdString();
        // Comes last, once the user, the flag and the account structure are set. If the ASSERT
        // above fails, SetUp returns before this line and the test body is skipped, but TearDown
        // still runs.
        abrePrincipal();
    }
    void TearDown() override
    {
        // The window goes before the fixture's own teardown, the reverse of SetUp. The next line
        // names RecibosTest outright, so a TearDown declared in the ConVentanasPayables layer
        // would be bypassed.
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    QString marcaFB2231()
    {
        // Paid flag and cheque folio joined in one string, so a single comparison covers both: "1
        // 2" is paid by cheque folio 2, "0 0" is unpaid with no cheque. Only the first row is
        // read, so the invoice number has to be unique in the demo data.
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT CXP_Pagado, CXP_FolioCheque FROM CXP_DetalleFacturas "
                                                       "WHERE CXP_Factura = 'FB-2231'"));
        return QStringLiteral("%1 %2").arg(rs.value(0).toInt()).arg(rs.value(1).toInt());
    }
};

TEST_F(VentanaGeneraCheques, AReceiptIsPaidByChequeAndTheChequeCancelledByKeyboard)
{
    Despachador::EjecutaOpcion(QStringLiteral("GENCHEQUES"));
    asienta();
    // The cast gives null both when the window did not open and when another type is registered
    // under that name, so the next line stops the test before w is used.
    auto* w = qobject_cast<frmGeneraCheques*>(Despachador::VentanaAbierta(QStringLiteral("frmGeneraCheques")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Generación de cheques"));
    // Focus checks are ASSERTs because keys go to the focused widget: one wrong stop and the rest
    // of the typing would land in other boxes.
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2")); // the demo's cheque 1 stands
    EXPECT_FALSE(w->lblNuevo->isHidden());
    EXPECT_EQ(w->txtCtaBanco.size(), 3);
    EXPECT_TRUE(w->chkParaAbono->isChecked());

    // Folio, date, type, number and user as proposed; then the bank's boxes.
    for (int i = 0; i < 5; ++i)
        teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaBanco.first()) << focoPago().toStdString();
    for (const char* segmento : {"1112", "001", "001"}) {
        escribePago(QString::fromLatin1(segmento));
        teclaPago(Qt::Key_Tab);
    }
    // Leaving the third segment completes the account, which brings its name and the cheque number
    // and moves the focus to that number.
    EXPECT_EQ(w->lblCuentaBanco->text(), QStringLiteral("BANCO DEL BAJÍO CTA. 0123"));
    // This 1001 is the bank's cheque number. The receipt reference typed in the grid further down
    // is also 1001, but the two are unrelated.
    EXPECT_EQ(w->txtCheque->text(), QStringLiteral("1001"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtCheque) << focoPago().toStdString();
    for (int i = 0; i < 3; ++i)
        teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaProveedor.first()) << focoPago().toStdString();
    for (const char* segmento : {"2112", "001", "001"}) {
        escribePago(QString::fromLatin1(segmento));
        teclaPago(Qt::Key_Tab);
    }
    EXPECT_EQ(w->txtBeneficiario->text(), QStringLiteral("PROVEEDORES DEL EJERCICIO"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtBeneficiario) << focoPago().toStdString();
    teclaPago(Qt::Key_Tab);
    escribePago(QStringLiteral("PAGO DE LIMPIEZA DE OFICINAS"));
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();

    // Kind 2 by its number, Enter skips the year; reference 1001, Enter loads it.
    escribePago(QStringLiteral("2"));
    teclaPago(Qt::Key_Return);
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("Recibo Oficial"));
    EXPECT_EQ(w->fg->Col(), 2);
    escribePago(QStringLiteral("1001"));
    teclaPago(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 4), QStringLiteral("2,320.00"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("2,320.00"));
    // An accepted document moves the cursor to the next line, ready for another one.
    EXPECT_EQ(w->fg->Row(), 2);

    teclaPago(Qt::Key_G, Qt::AltModifier);
    // The whole list is compared, so an extra warning fails too. It stops the test because
    // everything below reads the cheque saved under folio 2.
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Generación de cheques"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CHE_NoCheque FROM CXP_Cheques WHERE CHE_Folio = 2")).value(0).toInt(),
              1001);
    EXPECT_EQ(marcaFB2231(), QStringLiteral("1 2"));
    // One figure: the cheque, the invoices it marked paid and its entry's supplier line; its entry
    // balances.
    const auto cifra = [](const db::Recordset& rs) { return MenuModulo::NzDecimal(rs.value(0)); };
    // Read back once and reused as the expected figure below, so the invoices and the accounting
    // entry are compared with what was stored, not with the screen.
    const Decimal total = cifra(gCnn.execute(QStringLiteral("SELECT CHE_Total FROM CXP_Cheques WHERE CHE_Folio = 2")));
    EXPECT_EQ(total, Decimal(2320));
    EXPECT_EQ(cifra(gCnn.execute(QStringLiteral(
                  "SELECT SUM(CXP_Importe) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1 AND CXP_FolioCheque = 2"))),
              total);
    const int poliza =
        gCnn.execute(QStringLiteral("SELECT CHE_NoPoliza FROM CXP_Cheques WHERE CHE_Folio = 2")).value(0).toInt();
    // The entry is looked up by the number kept in the cheque's row, and only its debit lines on
    // the supplier account typed above are added.
    EXPECT_EQ(cifra(conta->ejecuta(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PTPOL = 'E' AND "
                                                  "PNPOL = ? AND PDH = 'D' AND PCUENTA = '2112 001 001'"),
                                   {poliza})),
              total);
    // Debits count as positive and credits as negative, so a balanced entry adds up to zero: 2320
    // - 2320. The supplier check above already shows that the entry has lines, so this zero is not
    // that of an empty entry.
    EXPECT_EQ(cifra(conta->ejecuta(QStringLiteral("SELECT SUM(CASE WHEN PDH = 'D' THEN PIMP ELSE -PIMP END) FROM "
                                                  "\"Polizas Diario\" WHERE PTPOL = 'E' AND PNPOL = ?"),
                                   {poliza})),
              Decimal());
    // The bank's next number went from 1001 to 1002, the same one the window offers below.
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT FOLIO FROM BANCOS WHERE CUENTA = '1112 001 001'")).value(0).toInt(),
              1002);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtCheque->text(), QStringLiteral("1002"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("0.00"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();

    // The cheque by its folio, then Cancelar, confirmed twice.
    ui.clear();
    // Selected first so that the typed 2 replaces the proposed 3 instead of being added to it.
    w->txtFolio->selectAll();
    escribePago(QStringLiteral("2"));
    teclaPago(Qt::Key_Tab);
    EXPECT_TRUE(w->lblNuevo->isHidden());
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("1001"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("2,320.00"));
    // A saved cheque is shown closed to editing.
    EXPECT_FALSE(w->txtConcepto->isEnabled());
    // Both answers are queued before the key is pressed, since the questions come up while Alt+C
    // is being handled. The three messages expected below are these two questions and the final
    // notice.
    ui.answer(vbYes);
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(ui.messages().size(), 3) << ui.messages().join(u'|').toStdString();
    // The entry number is read after the cancellation, so the cheque's row has to outlive it. The
    // date is today's because the proposed one was left untouched.
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Cheque cancelado con éxito.\n\nDebe cancelar la póliza E-%1 %2 en Brelith.")
                  .arg(gCnn.execute(QStringLiteral("SELECT CHE_NoPoliza FROM CXP_Cheques WHERE CHE_Folio = 2"))
                           .value(0)
                           .toInt())
                  .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(marcaFB2231(), QStringLiteral("0 0"));
    // Still 3: the cancelled cheque keeps folio 2, which is not offered again.
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
}

} // namespace
} // namespace talvero::test
