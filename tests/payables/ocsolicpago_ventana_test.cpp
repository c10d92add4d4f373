// "Marcar Orden de Compra con solicitud de pago" driven offscreen inside a main window, by keyboard
// as a clerk does on the demo company: order 6910 typed by its folio, the mark ticked, its
// supplier's invoice typed into the invoice frame, Grabar; the order typed again shows marked and
// Cancelar (confirmed) removes the mark. The stored rows are checked after each step.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/ui/frmocsolicpago.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

class VentanaOCSolicPago : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("COMPRAS-01"));
        Parametros.PAR_AlmacenEntregaDirecta = 4; // as the demo's settings hold it
        Parametros.PAR_CapturaFacturas = true;
        Parametros.PAR_XMLFactura = false;
        Parametros.PAR_RutaXML = archivo.path();
        gFechaProceso = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        gBaseContableDisponible = true;
        abrePrincipal();
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    frmOCSolicPago* abre()
    {
        Despachador::EjecutaOpcion(QStringLiteral("mnuSolicitarPagoOC"));
        QApplication::processEvents();
        return qobject_cast<frmOCSolicPago*>(Despachador::VentanaAbierta(QStringLiteral("frmOCSolicPago")));
    }
    // The folio typed and left with Tab.
    static void folio(frmOCSolicPago* w, const char* texto)
    {
        w->txtOrdenCompra->setFocus(Qt::OtherFocusReason);
        asienta();
        QTest::keyClicks(w->txtOrdenCompra, QString::fromLatin1(texto));
        teclaPago(Qt::Key_Tab);
    }
    // What the clerk types into the invoice cell under the cursor, committed with Enter.
    static void celda(frmOCSolicPago* w, int col, const QString& texto)
    {
        w->fgFacturas->setCol(col);
        QTest::keyClicks(w->fgFacturas, texto.left(1));
        asienta();
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asienta();
        w->fgFacturas->setFocus(Qt::OtherFocusReason);
        asienta();
    }
    int marcas(int orden)
    {
        return gCnn
            .execute(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {orden})
            .value(0)
            .toInt();
    }
    int facturas(int orden)
    {
        return gCnn
            .execute(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Tipo = 3 AND "
                                    "CXP_Folio = ?"),
                     {orden})
            .value(0)
            .toInt();
    }
};

TEST_F(VentanaOCSolicPago, ADirectOrderIsMarkedWithItsInvoiceAndUnmarkedByKeyboard)
{
    frmOCSolicPago* w = abre();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Marcar Orden de Compra con solicitud de pago"));
    EXPECT_FALSE(w->btnGRABAR->isEnabled());

    folio(w, "6910");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,107.80"));
    EXPECT_EQ(w->lblProveedor->text().left(16), QStringLiteral("Proveedor : 901 "));
    EXPECT_EQ(w->lblFolioSol->text(), QStringLiteral("5"));
    EXPECT_EQ(w->FG->TextMatrix(1, 7), QStringLiteral("955.00"));
    ASSERT_EQ(QApplication::focusWidget(), w->chkOrdenPagada) << focoPago().toStdString();

    // The mark, then the invoice frame by its Alt key.
    teclaPago(Qt::Key_Space);
    EXPECT_TRUE(w->chkOrdenPagada->isChecked());
    EXPECT_TRUE(w->btnGRABAR->isEnabled());
    teclaPago(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(w->fraFacturas->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->fgFacturas) << focoPago().toStdString();
    EXPECT_EQ(w->fgFacturas->Row(), 1);
    celda(w, 0, QStringLiteral("A-7741"));
    celda(w, 1, QStringLiteral("01/03/2024"));
    celda(w, 2, QStringLiteral("31/03/2024"));
    // The dates typed show whole, not cut to "01/03/20…".
    for (int col : {1, 2}) {
        const QString fecha = w->fgFacturas->TextMatrix(1, col);
        EXPECT_GE(w->fgFacturas->columnWidth(col), w->fgFacturas->fontMetrics().horizontalAdvance(fecha) + 6) << col;
    }
    celda(w, 3, QStringLiteral("16"));
    celda(w, 4, QStringLiteral("1107.80"));
    celda(w, 5, QStringLiteral("1"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->lblTotalFac->text(), QStringLiteral("1,107.80"));
    EXPECT_FALSE(w->lblNombreDirectorio->text().isEmpty());
    teclaPago(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(w->fraFacturas->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->btnGRABAR) << focoPago().toStdString();
    teclaPago(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(marcas(6910), 1);
    EXPECT_EQ(facturas(6910), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->txtOrdenCompra);
    EXPECT_TRUE(w->lblTOTAL->text().isEmpty());

    // Typed again, it shows marked with its invoice; Cancelar, confirmed, removes the mark.
    folio(w, "6910");
    EXPECT_TRUE(w->chkOrdenPagada->isChecked());
    EXPECT_FALSE(w->chkOrdenPagada->isEnabled());
    EXPECT_EQ(w->lblFechaSolPago->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, 0), QStringLiteral("A-7741"));
    ASSERT_EQ(QApplication::focusWidget(), w->btnCancelar) << focoPago().toStdString();
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Si la ORDEN DE COMPRA que esta desmarcando con Solicitud de Pago ya se genero "
                                 "póliza debe darse de baja. ¿Desea continuar?")});
    EXPECT_EQ(marcas(6910), 0);
    EXPECT_EQ(facturas(6910), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->txtOrdenCompra);

    // The demo's marked order shows its request of 05/03/2024; an order of the general warehouse
    // is refused and the window stays empty.
    ui.clear();
    folio(w, "6911");
    EXPECT_EQ(w->lblFechaSolPago->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(w->lblTotalFac->text(), QStringLiteral("580.00"));
    w->txtOrdenCompra->clear();
    folio(w, "6901");
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("La ORDEN DE COMPRA no es para entrega directa en la dependencia..."));
    EXPECT_TRUE(w->lblTOTAL->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->txtOrdenCompra);
}

} // namespace
} // namespace talvero::test
