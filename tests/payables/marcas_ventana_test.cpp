// The four daily lists driven offscreen inside a main window, by keyboard as a clerk does on the
// demo company: each opened by its menu option, a day typed and loaded on Tab, a document typed
// into the grid by its kind's number and folio, the day saved with Alt+P; the stored list, and
// for a withdrawal the mark's flag, checked after each step.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "payables/ui/frmmarcarocyro.h"

#include <QApplication>
#include <QTest>

namespace talvero::test {
namespace {

class VentanaMarcas : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("TESORERIA-01"));
        // The options answer only while the accounting database is reachable.
        gBaseContableDisponible = true;
        ASSERT_EQ(ModContabilidad::AbreEnlaceContableSesion(), ModContabilidad::EnlaceSesion::Disponible)
            << ui.messages().join(u'|').toStdString();
        abrePrincipal();
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    QString fila(const QString& sql)
    {
        db::Recordset rs = gCnn.execute(sql);
        if (rs.eof()) return QStringLiteral("(ninguna)");
        QStringList l;
        for (int c = 0; c < rs.fieldCount(); ++c)
            l << MenuModulo::NzTexto(rs.value(c)).trimmed();
        return l.join(u' ');
    }
};

TEST_F(VentanaMarcas, EachListTakesADocumentByKeyboardAndSavesItsDay)
{
    struct Caso {
        const char* menu;
        const char* ventana;
        const char* titulo;
        const char* fecha;
        int cargadas;     // rows the demo holds for that day
        const char* tipo; // the kind's number
        const char* folio;
        const char* importe;
        const char* guardado; // the stored row, then the mark's flag where the list withdraws one
        const char* marca;
    } casos[] = {
        {"MNUOCYROEJERCIDOS", "frmMarcarEjercidoOCyRO", "Seleccionar OC y RO Ejercidos", "20/03/2024", 2, "1", "6902",
         "2,900.00",
         "SELECT EJE_Folio, EJE_Referencia, EJE_Importe, EJE_Cancelado FROM COM_EjercidoDocumentos WHERE EJE_Tipo = 1 AND "
         "EJE_Folio = 6902",
         nullptr},
        {"MNUSELECCIONAROCYRO", "frmMarcarPagoOCyRO", "Seleccionar OC y RO Pagados", "23/03/2024", 0, "2", "1001",
         "2,320.00",
         "SELECT PAG_Folio, PAG_Referencia, PAG_Importe, PAG_Cancelado FROM COM_PagoDocumentos WHERE PAG_Tipo = 2 AND "
         "PAG_Folio = 1",
         nullptr},
        {"MNUOCYROEJERCIDOSCANCELA", "frmMarcarEjercidoOCyROCancela", "Seleccionar OC y RO Ejercidos (Cancelado)",
         "25/03/2024", 0, "1", "6901", "1,107.80",
         "SELECT CAN_Folio, CAN_Referencia, CAN_Importe FROM COM_EjercidoDocumentosCancela",
         "SELECT EJE_Cancelado FROM COM_EjercidoDocumentos WHERE EJE_Tipo = 1 AND EJE_Folio = 6901"},
        {"MNUSELECCIONAROCYROCANCELA", "frmMarcarPagoOCyROCancela", "Seleccionar OC y RO Pagados (Cheque Cancelado)",
         "25/03/2024", 0, "2", "1002", "12,500.00",
         "SELECT CAN_Folio, CAN_Referencia, CAN_Importe FROM COM_PagoDocumentosCancela",
         "SELECT PAG_Cancelado FROM COM_PagoDocumentos WHERE PAG_Tipo = 2 AND PAG_Folio = 2"},
    };
    const QString esperados[] = {QStringLiteral("6902 6902 2900 0"), QStringLiteral("1 1001 2320 0"),
                                 QStringLiteral("6901 6901 1107.8"), QStringLiteral("2 1002 12500")};
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.ventana);
        ui.clear();
        Despachador::EjecutaOpcion(QString::fromLatin1(c.menu));
        asienta();
        auto* w = qobject_cast<frmMarcarOCyRO*>(Despachador::VentanaAbierta(QString::fromLatin1(c.ventana)));
        ASSERT_NE(w, nullptr) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        ASSERT_EQ(QApplication::focusWidget(), w->txtFecha) << focoPago().toStdString();

        // The day typed over today's date; Tab loads it and goes to the grid.
        teclaPago(Qt::Key_A, Qt::ControlModifier);
        escribePago(QString::fromLatin1(c.fecha));
        teclaPago(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();
        for (int r = 1; r <= c.cargadas; ++r)
            EXPECT_FALSE(w->fg->TextMatrix(r, 1).isEmpty());
        EXPECT_TRUE(w->fg->TextMatrix(c.cargadas + 1, 0).isEmpty());
        EXPECT_FALSE(w->cambiado());
        if (c.cargadas > 0) {
            // A loaded folio typed again as it was keeps its document, with no message.
            w->fg->Select(1, 1);
            escribePago(w->fg->TextMatrix(1, 1));
            teclaPago(Qt::Key_Return);
            EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
            EXPECT_EQ(w->fg->TextMatrix(1, 4), QStringLiteral("6901"));
        }

        // The kind by its number, Enter to the folio, the folio and Enter: the row is loaded and
        // the cursor waits on the next row's kind.
        w->fg->Select(c.cargadas + 1, 0);
        escribePago(QString::fromLatin1(c.tipo));
        teclaPago(Qt::Key_Return);
        EXPECT_EQ(w->fg->Col(), 1);
        escribePago(QString::fromLatin1(c.folio));
        teclaPago(Qt::Key_Return);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(w->fg->TextMatrix(c.cargadas + 1, 3), QString::fromLatin1(c.importe));
        EXPECT_EQ(w->fg->Row(), c.cargadas + 2);
        EXPECT_EQ(w->fg->Col(), 0);
        EXPECT_TRUE(w->cambiado());

        // Procesar saves the day, clears the grid and brings the date back to today.
        teclaPago(Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(fila(QString::fromLatin1(c.guardado)), esperados[i]);
        if (c.marca) {
            EXPECT_EQ(fila(QString::fromLatin1(c.marca)), QStringLiteral("1"));
        }
        EXPECT_TRUE(w->fg->TextMatrix(1, 1).isEmpty());
        EXPECT_EQ(w->txtFecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(QApplication::focusWidget(), w->txtFecha) << focoPago().toStdString();
        if (c.cargadas > 0) {
            // The day's other rows were saved again as they were.
            EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_EjercidoDocumentos WHERE EJE_Fecha = ?"),
                                   {QDateTime(QDate(2024, 3, 20), QTime(0, 0))})
                          .value(0)
                          .toInt(),
                      3);
        }
        // Cerrar closes the window.
        w->btnCERRAR->setFocus();
        teclaPago(Qt::Key_C, Qt::AltModifier);
        asienta();
        EXPECT_EQ(Despachador::VentanaAbierta(QString::fromLatin1(c.ventana)), nullptr);
    }

    // Receipt 1002's payment of 22/03, withdrawn above, selected again on its own day: its folio
    // typed again over the withdrawn row gives it back as a live mark, and the day's printout
    // lists it as paid.
    ui.clear();
    Despachador::EjecutaOpcion(QStringLiteral("MNUSELECCIONAROCYRO"));
    asienta();
    auto* w = qobject_cast<frmMarcarOCyRO*>(Despachador::VentanaAbierta(QStringLiteral("frmMarcarPagoOCyRO")));
    ASSERT_NE(w, nullptr) << ui.messages().join(u'|').toStdString();
    teclaPago(Qt::Key_A, Qt::ControlModifier);
    escribePago(QStringLiteral("22/03/2024"));
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();
    ASSERT_EQ(w->fg->TextMatrix(1, 1), QStringLiteral("1002"));
    EXPECT_EQ(w->fg->TextMatrix(1, 5), QStringLiteral("1"));
    w->fg->Select(1, 1);
    escribePago(QStringLiteral("1002"));
    teclaPago(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 5), QStringLiteral("0"));
    teclaPago(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(fila(QStringLiteral("SELECT PAG_Cancelado FROM COM_PagoDocumentos WHERE PAG_Tipo = 2 AND PAG_Folio = 2")),
              QStringLiteral("0"));
}

} // namespace
} // namespace talvero::test
