// The follow-up windows driven offscreen by keyboard on issued order 1: SCancOrdenCOMPRA from the
// folio to a cancelled order (and the same folio refused afterwards), SCancOrdenCOMPRAProd marking
// a grid line and saving with the department's key, SFechaLiberacionOC saving a release, and
// SDefineOCPagada marking the order paid.
#include "ordencompra_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "purchasing/seguimientoorden.h"
#include "purchasing/ui/relocompras.h"
#include "purchasing/ui/scancordencompra.h"
#include "purchasing/ui/scancordencompraprod.h"
#include "purchasing/ui/sdefineocpagada.h"
#include "purchasing/ui/sfechaliberacionoc.h"
#include "support/contabilidad.h"
#include "support/ventanas.h"

#include "support/compromisos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Focus is set before typing because teclaSeguimiento sends its key to whatever holds the focus. A
// Tab sent after this call therefore leaves this same field.
void tecleaSeguimiento(QWidget* w, const QString& texto)
{
    w->setFocus();
    QTest::keyClicks(w, texto);
}

// Sends the key to the focused widget rather than a named one, so each call also depends on where
// the window last left the cursor. With no focus the assertion ends this helper only, and the
// calling test goes on to its next line.
void teclaSeguimiento(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla, mod);
    asienta();
}

// Gives the focused widget's object name, so a failed comparison shows where the cursor really
// went. "(nada)" keeps a lost focus apart from a widget whose name is empty.
QString foco()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nada)");
}

// Every test here starts with quotation 77 already issued as an order, which the windows then open
// as folio 1.
class SeguimientoVentanasTest : public OrdenCompraTest {
protected:
    // The base set-up runs first, and the order is loaded before it is issued. A failed assertion
    // here makes GoogleTest skip the test body, so no window is driven without its order.
    void SetUp() override
    {
        OrdenCompraTest::SetUp();
        gFechaProceso = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        OrdenCompra::Orden o;
        ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, OrdenCompra::Carga::Cargada);
        ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, OrdenCompra::Emision::Emitida);
        // Messages recorded while issuing are dropped, because the tests compare the whole message
        // list with what their window said.
        ui.clear();
    }
    // Reads the status from the table rather than from the window, so a check on it shows that the
    // save reached the database.
    static QString estatus()
    {
        return MenuModulo::NzTexto(
            valor(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")));
    }
};

TEST_F(SeguimientoVentanasTest, SCancOrdenCOMPRAFromTheFolioToACancelledOrder)
{
    SCancOrdenCOMPRA w;
    muestraActiva(w);
    // The later keys go to the focused widget, so the starting focus is part of what is tested.
    // The cancel button stays off until a folio has been loaded.
    EXPECT_EQ(foco(), QStringLiteral("txtOrdenCompra"));
    EXPECT_FALSE(w.btnCANCELAR->isEnabled());
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    // Leaving the folio box is what loads the order. The supplier, total and grid lines checked
    // below are filled by this one Tab.
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(w.lblProveedor->text(), QStringLiteral("Proveedor : 1 - FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(w.lblTOTAL->text(), QStringLiteral("1,740.12"));
    EXPECT_EQ(w.FG->TextMatrix(1, 0), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(w.FG->TextMatrix(2, 1), QStringLiteral("MANTENIMIENTO DE BOMBA"));
    EXPECT_TRUE(w.Option1.at(1)->isChecked());
    EXPECT_TRUE(w.btnCANCELAR->isEnabled());
    ASSERT_EQ(foco(), QStringLiteral("txtMotivo"));
    QTest::keyClicks(w.txtMotivo, QStringLiteral("PROVEEDOR SIN EXISTENCIA"));
    // The answer is queued before Alt+C because the question comes up while that key is being
    // handled. The question itself is recorded, which is why one message is expected afterwards.
    ui.answer(vbYes); // REALMENTE DESEA CANCELAR ...
    teclaSeguimiento(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatus(), u"C");
    // After saving, the window goes back to its starting state, with the folio focused and the
    // folio and total empty, so the second half can reuse it.
    EXPECT_EQ(foco(), QStringLiteral("txtOrdenCompra"));
    EXPECT_TRUE(w.txtOrdenCompra->text().isEmpty());
    EXPECT_TRUE(w.lblTOTAL->text().isEmpty());

    // The same folio again is refused as cancelled and the box waits for another.
    ui.clear();
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique...")});
    EXPECT_EQ(foco(), QStringLiteral("txtOrdenCompra"));
    EXPECT_FALSE(w.btnCANCELAR->isEnabled());
}

TEST_F(SeguimientoVentanasTest, SCancOrdenCOMPRAProdMarksALineAndSavesWithTheKey)
{
    // The order's commitment stands under another month than its own: the cancellation makes
    // its month's row, and both commitment tables keep agreeing.
    gCnn.execute(QStringLiteral("UPDATE COM_PresupuestoComprometido SET PRE_AAAAMM = PRE_AAAAMM - 1"));
    // Checked before the window opens, so that a difference found at the end of the test comes
    // from the cancellation and not from the changed month.
    ASSERT_EQ(CompromisosDesiguales(), QStringList{});
    // The commitment total before cancelling, kept to be compared with the one after saving.
    const Decimal antes =
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")));
    SCancOrdenCOMPRAProd w;
    muestraActiva(w);
    EXPECT_EQ(foco(), QStringLiteral("txtFolioORDEN"));
    tecleaSeguimiento(w.txtFolioORDEN, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList());
    // Loading puts the cursor straight on the first line's mark column, row 1 and column 8, so the
    // Space below marks that line without any further movement.
    ASSERT_EQ(foco(), QStringLiteral("FG"));
    EXPECT_EQ(w.FG->Row(), 1);
    EXPECT_EQ(w.FG->Col(), 8);
    EXPECT_EQ(w.FG->TextMatrix(1, 2), QStringLiteral("10"));
    EXPECT_EQ(w.lblTOTAL->text(), QStringLiteral("1,740.12"));
    // The key box is closed while no line is marked; marking the first one opens it.
    EXPECT_FALSE(w.txtPassword->isEnabled());

    teclaSeguimiento(Qt::Key_Space);
    EXPECT_EQ(w.FG->TextMatrix(1, 8), QStringLiteral("1"));
    // The total drops to what stays on the order: 1,740.12 less the marked line's 1,160.12 leaves
    // 580.00.
    EXPECT_EQ(w.lblTOTAL->text(), QStringLiteral("580.00"));
    EXPECT_TRUE(w.txtPassword->isEnabled());

    // The department, its key and the reason, then Grabar.
    w.optCancelEn[2]->setFocus();
    // Space checks the focused option as a user would. Option 2 is the one saved as COMPRAS in the
    // cancellation record read below.
    teclaSeguimiento(Qt::Key_Space);
    EXPECT_TRUE(w.optCancelEn[2]->isChecked());
    teclaSeguimiento(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("txtPassword"));
    QTest::keyClicks(w.txtPassword, QStringLiteral("DUNfitaWR3"));
    teclaSeguimiento(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("txtMotivo"));
    QTest::keyClicks(w.txtMotivo, QStringLiteral("NO SE SURTE"));
    teclaSeguimiento(Qt::Key_G, Qt::AltModifier);
    // Unlike the whole cancellation, this save asks for no confirmation, so no answer is queued
    // and the list must stay empty.
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraD_DatosCancel WHERE SMSC_FolioORC = 1 AND "
                                    "ORDC_Renglon = 1 AND DAT_CAncelPor = 'COMPRAS'")),
              1);
    // Only one line was cancelled, so the order itself keeps its empty status instead of C.
    EXPECT_EQ(estatus(), u"");
    EXPECT_EQ(foco(), QStringLiteral("txtFolioORDEN"));
    EXPECT_TRUE(w.txtFolioORDEN->text().isEmpty());
    // Checks only that the committed total went down, not by how much.
    EXPECT_LT(
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido"))),
        antes);
    EXPECT_EQ(CompromisosDesiguales(), QStringList{});
}

TEST_F(SeguimientoVentanasTest, SFechaLiberacionOCSavesTheReleaseOfTheDayShown)
{
    SFechaLiberacionOC w;
    muestraActiva(w);
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList());
    ASSERT_EQ(foco(), QStringLiteral("txtFechaLiberacion"));
    // The window proposes the current date, and the test saves it without typing over it.
    EXPECT_EQ(w.txtFechaLiberacion->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // A child widget counts as visible only while its window is shown, so this check and the one
    // after reloading both rely on the window being open.
    EXPECT_FALSE(w.lblLiberada->isVisible());
    teclaSeguimiento(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    // The helper returns the number the query selects, so here it reads the release flag itself
    // and not a count of rows.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_Liberada FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), 1);
    EXPECT_EQ(foco(), QStringLiteral("txtOrdenCompra"));
    // Shown again it says so.
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_TRUE(w.lblLiberada->isVisible());
}

TEST_F(SeguimientoVentanasTest, SDefineOCPagadaMarksTheOrderPaid)
{
    // The accounting database holds the entry of the payment and the entry types.
    ContabilidadPrueba conta;
    // Each entry type is its letter followed by its name padded with spaces to 15 characters in
    // all. That is how typing D shows DIARIO further down.
    conta.ejecuta(QStringLiteral("INSERT INTO REGISTRO (CLAVE, VALOR) VALUES ('TPOL1', 'DDIARIO        IINGRESOS      "
                                 "EEGRESOS       ')"));
    // The entry's number 15, type D and date 20 June 2024 are the three values typed into the
    // window below; they must match for the entry to be found.
    conta.ejecuta(
        QStringLiteral("INSERT INTO \"Polizas Ejercicio\" (PMES, PTPOL, PNPOL, PFEC, PMUSUARIO) VALUES (6, 'D', 15, "
                       "'2024-06-20 00:00:00', 1)"));
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta.enlace();
    // These settings are global and would carry over into later tests, so the guard resets them
    // even when an assertion returns early. Declared after the test database and before the
    // window, it runs once the window is gone and while that database still exists.
    const auto fin = qScopeGuard([] {
        gConexionContablePermanente = false;
        gCnnContable.close();
        Parametros.EMP_EnlaceContable = false;
        Parametros.EMP_DBaseContableCta.clear();
    });
    SDefineOCPagada w;
    muestraActiva(w);
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList());
    ASSERT_EQ(foco(), QStringLiteral("chkOrdenPagada"));
    // The withdrawal button stays off because the order is not yet paid; it comes on when the paid
    // order is loaded again.
    EXPECT_FALSE(w.btnCancelar->isEnabled());
    teclaSeguimiento(Qt::Key_Space);
    EXPECT_TRUE(w.chkOrdenPagada->isChecked());
    // Checking the box moves the focus to the entry number by itself, with no Tab in between.
    ASSERT_EQ(foco(), QStringLiteral("txtPoliza"));
    QTest::keyClicks(w.txtPoliza, QStringLiteral("15"));
    teclaSeguimiento(Qt::Key_Tab);
    QTest::keyClicks(w.txtTipo, QStringLiteral("D"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_EQ(w.lblTipo->text(), QStringLiteral("DIARIO"));
    QTest::keyClicks(w.txtFecha, QStringLiteral("20/06/2024"));
    // Leaving the date finds the entry and goes on to Grabar.
    teclaSeguimiento(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("btnGRABAR"));
    teclaSeguimiento(Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList());
    // Reads the saved entry number, 15, not a count of rows.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PAG_NoPoliza FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = 1")), 15);
    EXPECT_EQ(foco(), QStringLiteral("txtOrdenCompra"));
    // Shown again: paid, with its entry, and the withdrawal offered.
    tecleaSeguimiento(w.txtOrdenCompra, QStringLiteral("1"));
    teclaSeguimiento(Qt::Key_Tab);
    EXPECT_TRUE(w.chkOrdenPagada->isChecked());
    EXPECT_FALSE(w.chkOrdenPagada->isEnabled());
    EXPECT_EQ(w.txtPoliza->text(), QStringLiteral("15"));
    EXPECT_TRUE(w.btnCancelar->isEnabled());
}

TEST_F(SeguimientoVentanasTest, RelOComprasListsTheReleasedOrderAndFindsItsSupplier)
{
    // An empty result means the release was saved; a value would be the failure.
    ASSERT_FALSE(SeguimientoOrden::GrabaLiberacion(gCnn, 1, QDate::currentDate()).has_value());
    // Fixes the release hour at 10:15 so that the hour shown in the grid and the hour filter give
    // the same result whenever the test runs.
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_HoraLib = '1899-12-30 10:15:00'"));
    RelOCompras w;
    muestraActiva(w);
    EXPECT_EQ(foco(), QStringLiteral("txtFechaINI"));
    EXPECT_FALSE(w.btnIMPRIMIR->isEnabled());
    teclaSeguimiento(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    // The heading takes row 0, so two rows mean one order listed.
    ASSERT_EQ(w.FG->Rows(), 2);
    EXPECT_EQ(w.FG->TextMatrix(1, 0), QStringLiteral("000001"));
    EXPECT_EQ(w.FG->TextMatrix(1, 1), QStringLiteral("1,740.12"));
    EXPECT_EQ(w.FG->TextMatrix(1, 3), QStringLiteral("10:15:00 AM"));
    EXPECT_EQ(w.FG->TextMatrix(1, 5), QStringLiteral("FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(w.lblSolicitudes->text(), QStringLiteral("1"));
    EXPECT_EQ(foco(), QStringLiteral("FG"));
    EXPECT_TRUE(w.btnIMPRIMIR->isEnabled());
    w.lblBUSCAR = 1;
    // Folio 1 is in the list and is found silently; folio 5 is not, and gives the only message
    // recorded up to then.
    w.lblBUSCARFOLIO = 1;
    EXPECT_TRUE(w.BuscaEnLista());
    w.lblBUSCARFOLIO = 5;
    EXPECT_FALSE(w.BuscaEnLista());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El folio que especificó no se encontró, verifique si es el "
                                                        "folio que busca o si es de otro tipo de documento...")});
    // Hours that leave it out: nothing found, said so.
    ui.clear();
    // A starting hour of 11 shuts out the order released at 10:15.
    w.txtHoraINI->setText(QStringLiteral("11"));
    teclaSeguimiento(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se encontraron ÓRDENES DE COMPRA LIBERADAS con los criterios "
                                         "aplicados...")});
    // The earlier result is cleared down to the heading row, and printing is switched off again
    // with it.
    EXPECT_EQ(w.FG->Rows(), 1);
    EXPECT_FALSE(w.btnIMPRIMIR->isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("txtProv"));
}

// In the search dialog Enter and Esc on the two options move between the fields as Tab and
// Shift+Tab do: they neither accept nor close it.
TEST(RelOComprasLocalizarTest, EnterAndEscOnTheOptionsMoveBetweenFields)
{
    RelOComprasLocalizar d;
    muestraActiva(d);
    d.Option1[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.Option1[0], Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    // The focus must have left the first option while the dialog stays open; which field receives
    // it is not checked.
    QWidget* siguiente = QApplication::focusWidget();
    EXPECT_NE(siguiente, d.Option1[0]);
    d.Option1[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.Option1[1], Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(QApplication::focusWidget(), d.Option1[1]);
    // Zero is also the code of a rejected dialog, so this alone shows only that it was not
    // accepted. The visibility checks are what show it was not closed.
    EXPECT_EQ(d.result(), 0);
}

} // namespace
} // namespace talvero::test
