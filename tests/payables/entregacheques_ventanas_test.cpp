// The cheque hand-over windows and the cheque report driven offscreen by keyboard on the demo
// company inside a main window: the demo's generated cheque handed to the cashier on the first
// list (printed for the cashier's signature) and delivered to its supplier the same day, the list
// shown again and its cancel refused, and the cheque report with documents printed.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"
#include "support/golden.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "payables/ui/frmchequesentrega.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace talvero::test {
namespace {

QString focoEntrega()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

class VentanasEntregaCheques : public ConVentanasPayables<RecibosTest> {
protected:
    QTemporaryDir programa;

    void SetUp() override
    {
        enLaDemo(QStringLiteral("TESORERIA-01"));
        DBINSGRAL.ERFC1 = QStringLiteral("OOA850101AB1");
        ASSERT_TRUE(programa.isValid());
        gDirectorioPrograma = programa.path() + u'/';
        gBaseContableDisponible = true;
        ModContabilidad::CargaEstructuraCuenta();
        abrePrincipal();
        Despachador::RegistraVentanasCompras();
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
    // The state of the demo's cheque 1.
    static QString estado()
    {
        return MenuModulo::NzTexto(
            gCnn.execute(QStringLiteral("SELECT CHE_Estatus FROM CXP_Cheques WHERE CHE_Folio = 1")).value(0));
    }
};

TEST_F(VentanasEntregaCheques, TheDemoChequeGoesToTheCashierAndToItsSupplier)
{
    auto* caja = abre<frmChequesEntrega>("CHENTREGADOSCAJA", "frmChequesEntregaCaja");
    ASSERT_TRUE(caja);
    EXPECT_EQ(focoEntrega(), u"txtFolio");
    EXPECT_EQ(caja->txtFolio->text(), u"1");
    EXPECT_FALSE(caja->btnNuevo->isEnabled());
    // The demo's generated cheque waits in the upper grid.
    EXPECT_EQ(caja->fg->TextMatrix(1, 0), u"1");
    EXPECT_EQ(caja->fg->TextMatrix(1, 5), u"12,500.00");
    EXPECT_TRUE(caja->fg->TextMatrix(2, 0).isEmpty());

    pulsaTecla(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(focoEntrega(), u"fg");
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(caja->fgEntregados->TextMatrix(1, 0), u"1");
    EXPECT_TRUE(caja->fg->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(caja->lblTotal->text(), u"12,500.00");
    // Taking it off asks first; No keeps it.
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(focoEntrega(), u"fgEntregados");
    ui.answer(vbNo);
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.lastMessage().text, u"¿Desea quitar el cheque de la lista de entregrados?");
    EXPECT_EQ(caja->fgEntregados->TextMatrix(1, 0), u"1");

    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ui.lastMessage().text, u"Listado de cheques entregados a caja guardado con éxito.");
    const QString lista = ImpresoActual();
    EXPECT_TRUE(lista.contains(u"Listado de Cheques entregados a Caja el")) << lista.toStdString();
    EXPECT_TRUE(lista.contains(u"Folio: 1"));
    EXPECT_TRUE(lista.contains(u"QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V."));
    EXPECT_TRUE(lista.contains(u"Recibió"));
    EXPECT_EQ(estado(), u"C");
    EXPECT_EQ(caja->txtFolio->text(), u"2");
    EXPECT_EQ(focoEntrega(), u"txtFolio");

    // The cashier delivers it today.
    auto* prov = abre<frmChequesEntrega>("CHENTREGADOSPROV", "frmChequesEntregaProv");
    ASSERT_TRUE(prov);
    EXPECT_EQ(focoEntrega(), u"txtFecha");
    EXPECT_EQ(prov->fg->TextMatrix(1, 0), u"1");
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(focoEntrega(), u"fg");
    pulsaTecla(Qt::Key_Return);
    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ui.lastMessage().text, u"Listado de cheques entregados a Proveedores guardado con éxito.");
    EXPECT_EQ(estado(), u"E");
    EXPECT_EQ(focoEntrega(), u"txtFecha");
    // The day shows again with its cheque, open to changes.
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(prov->fgEntregados->TextMatrix(1, 0), u"1");
    EXPECT_TRUE(prov->btnNuevo->isEnabled());

    // List 1 shown again: its delivered cheque blocks the cancel.
    caja->activateWindow();
    caja->txtFolio->setFocus();
    caja->txtFolio->selectAll();
    teclea(QStringLiteral("1"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(caja->fgEntregados->TextMatrix(1, 0), u"1");
    EXPECT_TRUE(caja->btnCancelar->isEnabled());
    EXPECT_FALSE(caja->fg->isEnabled());
    ui.answer(vbYes);
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ui.lastMessage().text, u"No puede cancelar el listado de Cheques porque alguno ya fue entregado.");
    EXPECT_EQ(estado(), u"E");
}

TEST_F(VentanasEntregaCheques, TheChequeReportPrintsTheDocumentOfTheDemoCheque)
{
    auto* w = abre<VentanaReporteCompras>("REPCHEQUES", "frmReporteCheques");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtBanco.size(), 3);
    w->filtro->txtFechaINI->setFocus();
    w->filtro->txtFechaINI->selectAll();
    teclea(QStringLiteral("01/03/2024"));
    pulsaTecla(Qt::Key_Tab);
    pulsaTecla(Qt::Key_D, Qt::AltModifier);
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    const QString reporte = ImpresoActual();
    EXPECT_TRUE(reporte.contains(u"REPORTE DE CHEQUES CON DETALLE")) << reporte.toStdString();
    EXPECT_TRUE(reporte.contains(u"1112 001 001 Cuenta de cheques 0123 del Banco del Bajío"));
    EXPECT_TRUE(reporte.contains(u"PAGO DE HIPOCLORITO DE SODIO"));
    EXPECT_TRUE(reporte.contains(u"Recibo Oficial"));
    EXPECT_TRUE(reporte.contains(u"GENERADO"));
    EXPECT_TRUE(reporte.contains(u"TOTAL GENERAL"));
}

} // namespace
} // namespace talvero::test
