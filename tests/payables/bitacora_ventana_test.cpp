// frmBitacoraFacturas offscreen, by keyboard: opened from its menu option, a new entry typed and
// saved with Enter, the same invoice typed again loaded on Yes and changed in place.
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/bitacorafacturas.h"
#include "payables/ui/frmbitacorafacturas.h"
#include "payables/ui/frmbitacorafacturasreporte.h"
#include "core/platform/printer.h"
#include <QRadioButton>
#include "support/decimales.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace talvero {
// Enters invoices and asks for their report by key strokes alone, then checks the messages, the
// focus, the stored entry and the printed page. The function declared here registers the payables
// openers; it has to run after the old openers are dropped and before a menu option is executed.
// Keys go to whichever widget holds the focus, so each step depends on where the previous key left
// it and on the window being active.
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

class BitacoraVentana : public CompanyDbTest {
protected:
    // Each supplier gets one purchase order, 50 for supplier 1 and 51 for supplier 2, so that an
    // existing order of the wrong supplier is at hand.
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        addCompany(gCnn);
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'FERRETERÍA DEL CENTRO'), "
                           "(2, 'PAPELERÍA DEL NORTE')"));
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES "
                                    "(50, '2025-11-03 00:00:00', 1), (51, '2025-11-04 00:00:00', 2)"));
        Despachador::QuitaAbridores();
        RegistraArea_payables();
        Despachador::EjecutaOpcion(QStringLiteral("BITFAC"));
        w = qobject_cast<frmBitacoraFacturas*>(Despachador::VentanaAbierta(QStringLiteral("frmBitacoraFacturas")));
        ASSERT_NE(w, nullptr);
        // The window must be active before the focus is set, because escribe finds its target
        // through QApplication::focusWidget().
        muestraActiva(*w);
        w->txtFecha->setFocus();
    }
    void TearDown() override
    {
        // w is a QPointer and turns null if closing destroys the window, so the delete below then
        // does nothing. It is also null when set-up stopped at its assertion.
        if (w) w->close();
        delete w.data();
        Despachador::QuitaAbridores();
        CompanyDbTest::TearDown();
    }
    // Types into the field with the focus and leaves it with Tab.
    void escribe(const QString& texto, Qt::Key salida = Qt::Key_Tab)
    {
        QWidget* foco = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(foco, nullptr);
        // Selecting the old text makes the typed one replace it, which matters when a refused
        // value is still in the box.
        if (auto* caja = qobject_cast<QLineEdit*>(foco)) caja->selectAll();
        QTest::keyClicks(foco, texto);
        QTest::keyClick(foco, salida);
    }
    QPointer<frmBitacoraFacturas> w;
};

TEST_F(BitacoraVentana, ANewEntryIsTypedAndSavedByKeyboard)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bitácora de Facturas"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFecha);
    EXPECT_TRUE(w->EsNueva());
    QTest::keyClick(w->txtFecha, Qt::Key_Tab);
    // A supplier that does not exist keeps the focus.
    escribe(QStringLiteral("9"));
    // Supplier 9 was not inserted, so leaving the box with it is refused and the next escribe
    // types over it.
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("Debe indicar el Proveedor de la factura."));
    EXPECT_EQ(QApplication::focusWidget(), w->txtProveedor);
    escribe(QStringLiteral("1"));
    EXPECT_EQ(w->lblProveedor->text(), QStringLiteral("FERRETERÍA DEL CENTRO"));
    escribe(QStringLiteral("A-100"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFechaFac);
    QTest::keyClick(w->txtFechaFac, Qt::Key_Tab);
    escribe(QStringLiteral("1,160.50"));
    escribe(QStringLiteral("Sin sello"));
    QTest::keyClick(w->txtEstado, Qt::Key_Tab);
    // An order of another supplier is refused; the supplier's own one saves with Enter.
    ui.clear();
    // Order 51 exists but belongs to supplier 2, while the entry is for supplier 1.
    escribe(QStringLiteral("51"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La oreden de compra no es del proveedor indicado.")});
    EXPECT_EQ(QApplication::focusWidget(), w->txtOC);
    ui.clear();
    // Return in the order box, the last field, saves the entry instead of just moving on.
    escribe(QStringLiteral("50"), Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Factura guarda con éxito.")});
    std::optional<BitacoraFacturas::Entrada> e = BitacoraFacturas::Busca(gCnn, 1, QStringLiteral("A-100"));
    ASSERT_TRUE(e);
    // The amount was typed with a thousands separator, 1,160.50, and has to be stored as the exact
    // decimal 1160.50.
    EXPECT_EQ(e->total, D("1160.50"));
    EXPECT_EQ(e->orden, 50);
    EXPECT_EQ(e->observaciones, QStringLiteral("Sin sello"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFecha);
    EXPECT_TRUE(w->txtProveedor->text().isEmpty());

    // The same invoice again: No keeps the focus there, Yes loads it; a save changes it in place.
    QTest::keyClick(w->txtFecha, Qt::Key_Tab);
    escribe(QStringLiteral("1"));
    ui.clear();
    // The answer has to be queued before the invoice box is left, since leaving it is what asks
    // the question.
    ui.answer(vbNo);
    escribe(QStringLiteral("A-100"));
    // The message quotes the entry's date, which is today because txtFecha was passed over with
    // Tab.
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("La Factura ya está registrada el %1. ¿Desea cargarla?")
                                          .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFactura);
    ui.answer(vbYes);
    // The number is still in the box after No, so a plain Tab asks again and this time takes the
    // queued Yes.
    QTest::keyClick(w->txtFactura, Qt::Key_Tab);
    EXPECT_FALSE(w->EsNueva());
    EXPECT_EQ(w->txtTotalFac->text(), QStringLiteral("1,160.50"));
    EXPECT_EQ(w->txtOC->text(), QStringLiteral("50"));
    w->txtEstado->setFocus();
    QTest::keyClick(w->txtEstado, Qt::Key_Down); // "En Firma"
    ui.clear();
    w->txtOC->setFocus();
    QTest::keyClick(w->txtOC, Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Factura guarda con éxito.")});
    e = BitacoraFacturas::Busca(gCnn, 1, QStringLiteral("A-100"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->estado, QStringLiteral("F"));
    // One row in the table shows that the second save updated the entry instead of adding another.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_BitacoraFacturas"));
    EXPECT_EQ(rs.value(0).toLongLong(), 1);
}

TEST_F(BitacoraVentana, TheReportIsAskedAndPrintedByKeyboard)
{
    BitacoraFacturas::Entrada e;
    e.fecha = QDate(2025, 12, 1);
    e.proveedor = 1;
    e.factura = QStringLiteral("A-7");
    e.fechaFactura = QDate(2025, 11, 28);
    e.total = D("580");
    // The last argument stores the entry as a new one; the report needs a row to print.
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, e, true));
    Despachador::EjecutaOpcion(QStringLiteral("REPBITFAC"));
    QPointer<frmBitacoraFacturasReporte> r = qobject_cast<frmBitacoraFacturasReporte*>(
        Despachador::VentanaAbierta(QStringLiteral("frmBitacoraFacturasReporte")));
    ASSERT_NE(r, nullptr);
    muestraActiva(*r);
    r->txtFechaIni->setFocus();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Reporte de Facturas"));
    // A range with a start and no end sends the cursor to its end.
    QTest::keyClicks(r->txtFechaIni, QStringLiteral("01122025"));
    // Seven Returns lead from the start date to optFactura: three more date boxes, the suppliers,
    // two further stops and then the option.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), r->optFactura);
    ui.clear();
    // On optFactura Return asks for the report, and only then is the half-open range noticed.
    QTest::keyClick(r->optFactura, Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar el rango del reporte.")});
    EXPECT_EQ(QApplication::focusWidget(), r->txtFechaFin);
    QTest::keyClicks(r->txtFechaFin, QStringLiteral("31122025"));
    QTest::keyClick(r->txtFechaFin, Qt::Key_Return);
    QTest::keyClick(r->txtFechaFacIni, Qt::Key_Return);
    QTest::keyClick(r->txtFechaFacFin, Qt::Key_Return);
    // The range is typed backwards on purpose; it reads 1-9 afterwards and takes in supplier 1.
    QTest::keyClicks(r->txtProveedores, QStringLiteral("9-1"));
    // Three Returns reach optFactura from the suppliers box and the fourth one prints.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(r->txtProveedores->text(), QStringLiteral("1-9"));
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("BITACORA DE FACTURAS")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("     Proveedor: 1 - FERRETERÍA DEL CENTRO")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("A-7")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("TOTAL DE REGISTROS: 1")));
    r->close();
    delete r.data();
}

} // namespace
} // namespace talvero::test
