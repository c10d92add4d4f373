// The cash-office windows driven offscreen inside a main window, by keyboard as a clerk does on
// the demo company: the earlier-year receipt 2303 sent to the paying cash office (its delete
// question declined on the way), the dispatch shown again and cancelled; receipt 2305 uploaded
// to a productive chain with its due date; the documents of dispatch 1 paid on a day, and the
// demo's paid day shown again and printed.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "payables/ui/frmcajapagadoraenviar.h"
#include "payables/ui/frmcajapagadorapagar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace talvero::test {
namespace {

class VentanasCaja : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("CAJA-01"));
        ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1));
        // The options of the payments open only with the accounting link.
        gBaseContableDisponible = true;
        abrePrincipal();
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    template <class V> V* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        asienta();
        return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }
    // RO Ant. of 2023 typed into the grid row the cursor is on: kind by its number, year, reference.
    void reciboAnterior(const char* referencia)
    {
        escribePago(QStringLiteral("4"));
        teclaPago(Qt::Key_Return);
        escribePago(QStringLiteral("2023"));
        teclaPago(Qt::Key_Return);
        escribePago(QString::fromLatin1(referencia));
        teclaPago(Qt::Key_Return);
    }
    QString valor(const QString& sql) { return MenuModulo::NzTexto(gCnn.execute(sql).value(0)).trimmed(); }
};

TEST_F(VentanasCaja, AReceiptIsSentToTheCashOfficeAndTheDispatchCancelledByKeyboard)
{
    auto* w = abre<frmCajaPagadoraEnviar>("CAJAENTREGAR", "frmCajaPagadoraEnviar");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Caja pagadora"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2")); // the demo's dispatch 1 stands
    EXPECT_EQ(w->fg->Rows(), 22);
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtFecha) << focoPago().toStdString();
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();

    reciboAnterior("2303");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("RO Ant."));
    EXPECT_EQ(w->fg->TextMatrix(1, 3), QStringLiteral("MARIO CENTENO LUNA"));
    EXPECT_EQ(w->fg->TextMatrix(1, 4), QStringLiteral("620.00"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("620.00"));
    EXPECT_EQ(w->fg->Row(), 2);

    // A document of the live dispatch 1 is refused; the row keeps nothing of it.
    reciboAnterior("2301");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Este Documento RO Ant. - 2023 - 2301")))
        << ui.messages().first().toStdString();
    teclaPago(Qt::Key_Escape);
    EXPECT_TRUE(w->fg->TextMatrix(2, 4).isEmpty());
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("620.00"));

    // Supr on the first row's kind asks, No keeps it.
    ui.clear();
    w->fg->Select(1, 0);
    w->fg->setFocus();
    ui.answer(vbNo);
    teclaPago(Qt::Key_Delete);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Desea ELIMINAR el Registro...RO Ant. - 2023 - 2303 ?")});
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("2303"));

    ui.clear();
    teclaPago(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CJD_Referencia || '/' || CJD_FolioDoc || '/' || CJD_Estatus FROM "
                                   "CXP_CajaPagadoraDet WHERE CJD_Folio = 2")),
              QStringLiteral("2303/3/G"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("0.00"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();

    // Dispatch 2 by its folio, then Cancelar, confirmed twice.
    w->txtFolio->selectAll();
    escribePago(QStringLiteral("2"));
    teclaPago(Qt::Key_Tab);
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("2303"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("620.00"));
    EXPECT_FALSE(w->fg->isEnabled());
    ui.answer(vbYes);
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(ui.messages().size(), 3) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("El envio a la caja pagadora fue cancelado con éxito."));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAJ_Estatus FROM CXP_CajaPagadora WHERE CAJ_Folio = 2")),
              QStringLiteral("B"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));

    // The demo's dispatch 1 has a paid document: shown, its cancel refused.
    ui.clear();
    w->txtFolio->selectAll();
    escribePago(QStringLiteral("1"));
    teclaPago(Qt::Key_Tab);
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("4,610.00")); // with the earlier order paid on 20/03/2024
    ui.answer(vbYes);
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("No puede cancelar este envio por que ya se pago algún documento."));
}

TEST_F(VentanasCaja, AReceiptIsUploadedToAProductiveChainByKeyboard)
{
    auto* w = abre<frmCadenasProductivas>("CADENAPROD", "frmCadenasProductivas");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadenas productivas"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));
    teclaPago(Qt::Key_Tab);
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtFechaVence) << focoPago().toStdString();
    w->txtFechaVence->selectAll();
    escribePago(QStringLiteral("30/06/2026"));
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();
    reciboAnterior("2305");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("3,150.00"));
    // Removed after its question (Yes): the grid keeps its 22 rows and the total follows; typed again.
    w->fg->Select(1, 0);
    ui.answer(vbYes);
    teclaPago(Qt::Key_Delete);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Desea ELIMINAR el Registro...RO Ant. - 2023 - 2305 ?")});
    EXPECT_EQ(w->fg->Rows(), 22);
    EXPECT_TRUE(w->fg->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("0.00"));
    ui.clear();
    w->fg->Select(1, 0);
    reciboAnterior("2305");
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("3,150.00"));
    teclaPago(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT CAP_FechaVence, CAP_Estatus FROM CXP_CadenaProductiva WHERE "
                                                   "CAP_Folio = 2"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(0)).date(), QDate(2026, 6, 30));
    EXPECT_EQ(valor(QStringLiteral("SELECT CPD_Referencia FROM CXP_CadenaProductivaDet WHERE CPD_Folio = 2")),
              QStringLiteral("2305"));
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
}

TEST_F(VentanasCaja, TheCashOfficePaysADayAndPrintsTheDemosPaidDayByKeyboard)
{
    auto* w = abre<frmCajaPagadoraPagar>("CAJAPAGAR", "frmCajaPagadoraPagar");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Caja pagadora - Pagar"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFecha) << focoPago().toStdString();
    EXPECT_EQ(w->fg->Rows(), 22);
    EXPECT_EQ(w->fgPagados->Rows(), 22);
    w->txtFecha->selectAll();
    escribePago(QStringLiteral("28/03/2024"));
    teclaPago(Qt::Key_Tab);
    // The documents waiting at the cash office: dispatch 1's unpaid two.
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("2301"));
    EXPECT_EQ(w->fg->TextMatrix(2, 2), QStringLiteral("2302"));
    EXPECT_EQ(w->fg->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_TRUE(w->fg->TextMatrix(3, 2).isEmpty());
    EXPECT_FALSE(w->btnNuevo->isEnabled());

    // Filters, then Buscar by its Alt key, and on to the pending grid.
    ASSERT_EQ(QApplication::focusWidget(), w->txtTipo) << focoPago().toStdString();
    teclaPago(Qt::Key_Tab);
    escribePago(QStringLiteral("2302"));
    teclaPago(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("2302"));
    EXPECT_TRUE(w->fg->TextMatrix(2, 2).isEmpty());
    w->txtNUMERO->clear();
    teclaPago(Qt::Key_B, Qt::AltModifier);
    w->fg->setFocus();
    w->fg->Select(1, 0);
    teclaPago(Qt::Key_Return);
    teclaPago(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fgPagados->TextMatrix(1, 2), QStringLiteral("2301"));
    EXPECT_EQ(w->fgPagados->TextMatrix(2, 2), QStringLiteral("2302"));
    EXPECT_TRUE(w->fg->TextMatrix(1, 2).isEmpty());
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("2,330.00"));

    // Taken out of the day's list after its question (No keeps it), Enter again puts it back.
    w->fgPagados->setFocus();
    w->fgPagados->Select(2, 0);
    ui.answer(vbNo);
    teclaPago(Qt::Key_Delete);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("¿Desea quitar el documento de la lista de pagados?")});
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("2,330.00"));

    ui.clear();
    teclaPago(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Listado de documentos pagados guardado con éxito.")});
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPagoDet WHERE CPD_Referencia IN ('2301', '2302')")),
        QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraDet WHERE CJD_Estatus = 'P'")),
              QStringLiteral("4"));
    EXPECT_EQ(w->txtFecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("0.00"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFecha) << focoPago().toStdString();

    // The demo's paid day, shown again with its dispatch, and printed.
    w->txtFecha->selectAll();
    escribePago(QStringLiteral("27/03/2024"));
    teclaPago(Qt::Key_Tab);
    EXPECT_EQ(w->fgPagados->TextMatrix(1, 2), QStringLiteral("2306"));
    EXPECT_EQ(w->fgPagados->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("430.00"));
    EXPECT_TRUE(w->btnNuevo->isEnabled());
    teclaPago(Qt::Key_I, Qt::AltModifier);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Listado de Documentos pagados el 27 de Marzo de 2024")))
        << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ROSA ELENA GÁMEZ"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("  Documentos Pagados: 1"))) << pagina.toStdString();
}

} // namespace
} // namespace talvero::test
