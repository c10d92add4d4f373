// The works windows driven offscreen inside a main window, by keyboard as a clerk would: a
// contract registered from its menu option box by box and saved, an advance captured on it and
// its payment-order number registered, and an enlargement captured; the contract's total and
// balance and the committed budget follow.
#include "obras_fixture.h"

#include "contracts/ui/ventanasobra.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "obras_ventanas_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

namespace talvero::test {
namespace {

// Puts the window helpers on top of the database fixture, so the tests drive the windows and then
// check the stored rows with the same helpers as the tests without windows.
class VentanasObra : public ConVentanas<ObrasTest> {
protected:
    void SetUp() override
    {
        // GoogleTest does not call the base SetUp of an override, and the inserts below need what
        // it prepares.
        ConVentanas<ObrasTest>::SetUp();
        // Row 0 names the investment type with a blank fund; rows 1 and 2 carry the funds that the
        // fund list offers for it.
        for (const char* fila : {"(1, 0, 'OBRA PUBLICA', '')", "(1, 1, 'OBRA PUBLICA', 'FAFEF')",
                                 "(1, 2, 'OBRA PUBLICA', 'RECURSOS PROPIOS')"})
            gCnn.execute(QStringLiteral("INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, "
                                        "TII_TipoDescripcion, TII_FondoDescripcion) VALUES ") +
                         QString::fromLatin1(fila));
    }
};

// An account shown in its boxes is crossed by Tab and Shift+Tab without a change: passing over a
// segment keeps the ones after it, and the budget follows the whole account.
TEST_F(VentanasObra, TabOverTheAccountBoxesKeepsTheirSegments)
{
    auto* r = abre<CorvifrmObrasXContrato>("OBRCONTRATO", "CorvifrmObrasXContrato");
    ASSERT_NE(r, nullptr);
    // Starts at the first account box directly, since the boxes before it play no part here.
    r->txtDato[11]->setFocus();
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(11)"));
    for (const char* texto : {"6100", "6151", "1"})
        llenaCaja(QString::fromLatin1(texto));
    // Filling a box also moves the focus on, so three texts end at the first cost centre box.
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtCCosto(0)"));
    const QString cuenta = r->lblCuenta->text();
    ASSERT_FALSE(cuenta.isEmpty());
    // Reads the boxes anew at each call, so the same comparison serves after each crossing.
    const auto segmentos = [r] {
        return QStringList{r->txtDato[11]->text(), r->txtDato[12]->text(), r->txtDato[13]->text()};
    };
    // The last segment was typed as 1 and is held padded to three digits, 001.
    const QStringList escritos{QStringLiteral("6100"), QStringLiteral("6151"), QStringLiteral("001")};
    EXPECT_EQ(segmentos(), escritos);
    // Three steps back from the cost centre pass boxes 13 and 12 and stop at 11; the loop after it
    // makes the same three steps forward.
    for (int i = 0; i < 3; ++i)
        pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(11)"));
    EXPECT_EQ(segmentos(), escritos);
    for (int i = 0; i < 3; ++i)
        pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtCCosto(0)"));
    EXPECT_EQ(segmentos(), escritos);
    EXPECT_EQ(r->lblCuenta->text(), cuenta);
    for (const char* texto : {"1", "1", "1", "1", "6100", "6107", "1", "1", "1", "1"})
        llenaCaja(QString::fromLatin1(texto));
    EXPECT_EQ(nombreFoco(), QStringLiteral("txtDato(14)"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasObra, RegisterPayAndEnlargeByKeyboard)
{
    // ---- Registration ----
    auto* r = abre<CorvifrmObrasXContrato>("OBRCONTRATO", "CorvifrmObrasXContrato");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("OBRAS POR CONTRATO - Registro de contratos"));
    EXPECT_EQ(r->txtFolio->text(), QStringLiteral("1"));
    EXPECT_EQ(r->lblProceso->text(), QStringLiteral("** ALTA **"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(0)"));
    // Eleven texts for boxes 0 to 10 in tab order, so their order here matters. The focus check
    // after them would catch a box skipped or added.
    for (const char* texto :
         {"jc-op-031/2024", "04/03/2024", "of-dg-115/2024", "ob-0117", "tramo alameda - san felipe", "15/03/2024",
          "30/09/2024", "constructora pena y soto", "cps980312k45", "01 conservacion", "estatal"})
        llenaCaja(QString::fromLatin1(texto));
    ASSERT_EQ(QApplication::focusWidget(), r->cboTipo);
    // Down picks the first entry of the list and Tab leaves it, as a clerk does without the mouse.
    pulsa(Qt::Key_Down);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), r->cboFondo);
    // Three rows were inserted but only two have a fund; the blank one is not offered.
    EXPECT_EQ(r->cboFondo->count(), 2);
    pulsa(Qt::Key_Down);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(11)"));
    for (const char* texto : {"6100", "6151", "1", "1", "1", "1", "6100", "6107", "1", "1", "1", "1"})
        llenaCaja(QString::fromLatin1(texto));
    EXPECT_EQ(r->txtDato[13]->text(), QStringLiteral("001"));
    EXPECT_FALSE(r->lblCuenta->text().isEmpty());
    EXPECT_FALSE(r->lblCCosto->text().isEmpty());
    // The available budget appears once the account and cost centre are complete, before an amount
    // is typed.
    EXPECT_FALSE(r->lblPanel[Obras::PanelDisponible]->text().isEmpty());
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(14)"));
    llenaCaja(QStringLiteral("1000"));
    EXPECT_EQ(r->txtDato[14]->text(), QStringLiteral("1,000.00"));
    // Return saves only if the focus has reached the toolbar, so this is checked before the key is
    // pressed.
    ASSERT_TRUE(r->Barra->isAncestorOf(QApplication::focusWidget())) << nombreFoco().toStdString();
    // Checked before saving, so a complaint from one of the boxes is not mistaken for one from the
    // save.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    pulsa(Qt::Key_Return);
    // Read from the database and not from the window, so it proves the row was stored. The texts
    // were typed in lower case and are kept in capitals.
    const std::optional<Obras::Renglon> c = Obras::ContratoActivo(gCnn, 1);
    ASSERT_TRUE(c) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(c->contrato, QStringLiteral("JC-OP-031/2024"));
    EXPECT_EQ(c->tipoInversion, QStringLiteral("OBRA PUBLICA"));
    EXPECT_EQ(c->fondo, QStringLiteral("FAFEF"));
    EXPECT_EQ(c->cuenta, kCuenta);
    EXPECT_EQ(c->ccosto, kCCosto);
    EXPECT_EQ(c->ejecucionFin, QDate(2024, 9, 30));
    EXPECT_EQ(comprometido(kCuenta, kCCosto), importe("1000"));
    // A new registration waits under the next folio.
    EXPECT_EQ(r->txtFolio->text(), QStringLiteral("2"));
    // Typing the stored folio shows the contract read-only.
    llenaCaja(QStringLiteral("1"));
    EXPECT_EQ(r->txtDato[0]->text(), QStringLiteral("JC-OP-031/2024"));
    // A stored contract can be looked at here but not changed.
    EXPECT_FALSE(r->txtDato[0]->isEnabled());
    EXPECT_EQ(r->txtDato[14]->text(), QStringLiteral("1,000.00"));
    pulsa(Qt::Key_Escape);
    asienta();
    // ---- An advance, then its payment-order number ----
    ui.clear();
    auto* p = abre<CorvifrmObrasXContratoPagar>("OBRCONTRATOPAG", "CorvifrmObrasXContratoPagar");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtFolio->text(), QStringLiteral("1"));
    EXPECT_EQ(p->txtDato[0]->text(), QStringLiteral("JC-OP-031/2024"));
    // Alt+A starts a capture at box 21. Box 20, the payment-order number, is passed over because
    // it is given in a later step.
    pulsa(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(21)"));
    for (const char* texto : {"aut-pago-7", "fac-2231", "02/05/2024", "anticipo", "300"})
        llenaCaja(QString::fromLatin1(texto));
    ASSERT_TRUE(p->Barra->isAncestorOf(QApplication::focusWidget())) << nombreFoco().toStdString();
    pulsa(Qt::Key_Return);
    std::optional<Obras::Renglon> m = Obras::Movimiento(gCnn, 1, 1, Obras::Clase::Pagos);
    ASSERT_TRUE(m) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(m->importeMov, importe("300"));
    // A payment without an order number is not exercised yet; only the number makes it count
    // against the contract.
    EXPECT_FALSE(m->ejercido());
    ASSERT_EQ(QApplication::focusWidget(), p->txtFolio);
    // Entering the folio again brings the payment back, with its internal folio in the label, so
    // that Alt+C has something to act on.
    llenaCaja(QStringLiteral("1"));
    EXPECT_EQ(p->lblFolioInterno->text(), QStringLiteral("1"));
    pulsa(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(20)"));
    llenaCaja(QStringLiteral("OP-0451"));
    pulsa(Qt::Key_Return);
    // Comparing the joined messages demands this one message and no other.
    EXPECT_EQ(ui.messages().join(u'|'), Obras::PagoObra::kOrdenRegistrada);
    EXPECT_EQ(Obras::EjercidoContrato(gCnn, 1), importe("300"));
    // The exercised payment leaves the commitment: 1,000 - 300 = 700.
    EXPECT_EQ(comprometido(kCuenta, kCCosto), importe("700"));
    pulsa(Qt::Key_Escape);
    asienta();
    // ---- An enlargement ----
    ui.clear();
    auto* k = abre<CorvifrmObrasXContratoCambio>("OBRCONTRATOCAM", "CorvifrmObrasXContratoCambio");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->txtDato[0]->text(), QStringLiteral("JC-OP-031/2024"));
    pulsa(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), k->CheckTipoCambio[0]);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), k->CheckTipoCambio[1]);
    pulsa(Qt::Key_Space);
    // Ticking the enlargement alone opens box 25 and leaves 23 closed, so the four texts below are
    // enough to reach the toolbar.
    EXPECT_TRUE(k->txtDato[25]->isEnabled());
    EXPECT_FALSE(k->txtDato[23]->isEnabled());
    pulsa(Qt::Key_Tab);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtDato(20)"));
    for (const char* texto : {"of-mod-07", "acuerdo 33", "10/04/2024", "100"})
        llenaCaja(QString::fromLatin1(texto));
    ASSERT_TRUE(k->Barra->isAncestorOf(QApplication::focusWidget())) << nombreFoco().toStdString();
    pulsa(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The total is the contract plus its enlargement, 1,000 + 100; the payment does not lower it.
    EXPECT_EQ(Obras::TotalContrato(gCnn, 1), importe("1100"));
    // The commitment does take the payment off: 1,100 - 300 = 800.
    EXPECT_EQ(comprometido(kCuenta, kCCosto), importe("800"));
    pulsa(Qt::Key_Escape);
}

} // namespace
} // namespace talvero::test
