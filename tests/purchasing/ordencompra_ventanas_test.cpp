// The purchase-order windows driven offscreen as a user would: SOrdenCOMPRA from its three keys to
// an issued order through the real additional-data dialog and layout chooser (the print preview
// shows the folio), the quantity refused above the quoted one, the additional-data dialog's own
// rules, the direct order window opened for an assigned request, and the reprint window.
#include "ordencompra_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/frmvistaprevia.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencompra1.h"
#include "purchasing/ui/sordencomprad.h"
#include "purchasing/ui/sreimprimeoc.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

void teclea(QWidget* w, const QString& texto)
{
    w->setFocus();
    QTest::keyClicks(w, texto);
}

// Answers the modal windows of an issue as they come up: the additional-data dialog with a
// requester and a signature, the chooser with the shipped layout on the print preview.
class Dialogos {
public:
    Dialogos()
    {
        temporizador_.setInterval(20);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] { atiende(); });
        temporizador_.start();
    }
    QStringList vistos;

private:
    void atiende()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<SOrdenCOMPRA1*>(modal)) {
            vistos << d->txtFolioORDEN->text();
            d->txtAutoriza->setText(QStringLiteral("ING. MARTA SOLÍS"));
            d->txtDireccion->setText(QStringLiteral("LIC. ANA RUIZ"));
            d->btnACEPTAR_Click();
        } else if (auto* f = qobject_cast<FrmFormatoImpresion*>(modal)) {
            vistos << f->Encabezado->text();
            f->cmbImpresora->setCurrentIndex(f->cmbImpresora->findText(QString::fromLatin1(kVistaPrevia)));
            f->cmbFormato->setCurrentIndex(f->cmbFormato->findText(QStringLiteral("Orden de compra")));
            f->Aceptar();
        }
    }
    QTimer temporizador_;
};

// An order of the window's folio carries the folio on its first page.
FrmVistaPrevia* vistaPrevia()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<FrmVistaPrevia*>(w); v && v->isVisible()) return v;
    return nullptr;
}

class VentanasOrdenTest : public OrdenCompraTest {
protected:
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->deleteLater();
        sPrinter().setSalida({});
        OrdenCompraTest::TearDown();
    }
};

TEST_F(VentanasOrdenTest, FromTheThreeKeysToAnIssuedOrderShownInThePreview)
{
    OrdenCompra::FijaImpresion({}); // the program's own printing
    SOrdenCOMPRA ventana;
    instalaSalidasDeImpresion(&ventana);
    muestraActiva(ventana);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Generación / Impresión de Orden de Compra"));
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtConsecutivo);
    EXPECT_FALSE(ventana.txtGRUPO->isEnabled());

    // A purchasing number without quotation is refused and the focus stays.
    teclea(ventana.txtConsecutivo, QStringLiteral("78"));
    QTest::keyClick(ventana.txtConsecutivo, Qt::Key_Tab);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "NO EXISTE ese consecutivo de compras asignado a la solicitud de cotización...")});
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtConsecutivo);
    EXPECT_EQ(ventana.txtConsecutivo->text(), QStringLiteral("78"));

    ui.clear();
    ventana.txtConsecutivo->clear();
    teclea(ventana.txtConsecutivo, QStringLiteral("77"));
    QTest::keyClick(ventana.txtConsecutivo, Qt::Key_Tab);
    asienta();
    ASSERT_EQ(QApplication::focusWidget(), ventana.txtGRUPO);
    teclea(ventana.txtGRUPO, QStringLiteral("1"));
    QTest::keyClick(ventana.txtGRUPO, Qt::Key_Tab);
    asienta();
    ASSERT_EQ(QApplication::focusWidget(), ventana.txtNUMERO);
    teclea(ventana.txtNUMERO, QStringLiteral("1"));
    QTest::keyClick(ventana.txtNUMERO, Qt::Key_Tab);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList());

    // The quotation is on the screen.
    EXPECT_EQ(ventana.lblProveedor->text(), QStringLiteral("Proveedor : 1 - FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(ventana.lblFolioSol->text(), QStringLiteral("1001"));
    EXPECT_EQ(ventana.lblPersonaSol->text(), QStringLiteral("MANTENIMIENTO / ING. LUIS PÉREZ"));
    EXPECT_EQ(ventana.txtAlmacen->text(), QStringLiteral("1"));
    EXPECT_EQ(ventana.lblAlmacen->text(), QStringLiteral("ALMACÉN GENERAL"));
    EXPECT_TRUE(ventana.Option1.at(1)->isChecked());
    EXPECT_EQ(ventana.FG->TextMatrix(1, 0), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(ventana.FG->TextMatrix(2, 0), QStringLiteral("02 01 001 0001"));
    EXPECT_EQ(ventana.FG->TextMatrix(3, 0), QString());
    EXPECT_EQ(ventana.lblTotal->text(), QStringLiteral("1,740.12"));
    EXPECT_TRUE(ventana.btnIMPRIMIR->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ventana.btnIMPRIMIR);

    // A quantity above the quoted one is put back; a lower one recalculates.
    auto editaCantidad = [&ventana](const QString& cantidad) {
        ventana.FG->setFocus();
        ventana.FG->Select(1, 2);
        QTest::keyClick(ventana.FG, Qt::Key_F2);
        ventana.FG->setEditText(cantidad);
        ventana.FG->TerminaEdicion();
    };
    editaCantidad(QStringLiteral("11"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La CANTIDAD no debe de ser mayor a la solicitada...10")});
    EXPECT_EQ(ventana.FG->TextMatrix(1, 2), QStringLiteral("10"));
    editaCantidad(QStringLiteral("5"));
    EXPECT_EQ(ventana.FG->TextMatrix(1, 7), QStringLiteral("500.05"));
    EXPECT_EQ(ventana.lblTotal->text(), QStringLiteral("1,160.06"));
    // The arrows move the shown tax by a cent.
    ventana.udIVAArriba->click();
    EXPECT_EQ(ventana.lblImpuesto->text(), QStringLiteral("160.02"));
    EXPECT_EQ(ventana.lblTotal->text(), QStringLiteral("1,160.07"));
    ventana.udIVAAbajo->click();

    ui.clear();
    ui.answer(vbYes); // no work given: go on
    Dialogos dialogos;
    const OrdenCompra::Emision e = ventana.btnIMPRIMIR_Click();
    ASSERT_EQ(e.estado, OrdenCompra::Emision::Emitida) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(dialogos.vistos, (QStringList{QStringLiteral("1"), QStringLiteral("Impresión de ordenes de compra")}));
    EXPECT_EQ(ventana.lblFolioORDEN->text(), QStringLiteral("1"));
    EXPECT_EQ(ventana.lblAutorizo->text(), QStringLiteral("ING. MARTA SOLÍS"));
    EXPECT_EQ(ventana.lblFirma1->text(), QStringLiteral("LIC. ANA RUIZ"));
    EXPECT_FALSE(ventana.btnIMPRIMIR->isEnabled());
    EXPECT_TRUE(ventana.btnOTRO->isEnabled());
    EXPECT_TRUE(ventana.BtnImpSolChe->isEnabled());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_Cantidad FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 1 AND "
                                    "ORDC_Renglon = 1")),
              5);
    EXPECT_EQ(MenuModulo::NzDecimal(valor(QStringLiteral("SELECT PAG_ImportePago FROM COM_FormaPagoOC"))),
              dec("1160.06"));

    asienta();
    FrmVistaPrevia* vista = vistaPrevia();
    ASSERT_NE(vista, nullptr);
    const QString pagina = vista->trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("Folio:\\s+1\\b")))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("FERRETERÍA DEL CENTRO")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("CREDITO Días: 30")));
}

TEST_F(VentanasOrdenTest, TheAdditionalDataDialogProposesTheProgramAndChecksTheDate)
{
    SOrdenCOMPRA1 d;
    OrdenCompra::Dialogo entrada;
    entrada.folio = QStringLiteral("12");
    entrada.fecha = QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy"));
    entrada.solicitud = 1001;
    entrada.formulo = QStringLiteral("LIC. ANA RUIZ");
    d.Prepara(entrada);
    muestraActiva(d);
    // The request's cost centre names its program and sub-program; the work stays blank.
    EXPECT_EQ(d.txtClavePrograma->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtPrograma->text(), QStringLiteral("AGUA POTABLE"));
    EXPECT_EQ(d.txtClaveSubPrograma->text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtSubPrograma->text(), QStringLiteral("DISTRIBUCIÓN"));
    EXPECT_TRUE(d.txtClaveObra->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), d.txtAutoriza);

    // A work of the sub-program is named when its box is left.
    teclea(d.txtClaveObra, QStringLiteral("3"));
    QTest::keyClick(d.txtClaveObra, Qt::Key_Tab);
    EXPECT_EQ(d.txtObra->text(), QStringLiteral("TANQUE NORTE"));
    // A new program empties the sub-program and the work before the box is left.
    d.txtClavePrograma->setFocus();
    d.txtClavePrograma->selectAll();
    QTest::keyClicks(d.txtClavePrograma, QStringLiteral("9"));
    EXPECT_TRUE(d.txtClaveSubPrograma->text().isEmpty());
    EXPECT_TRUE(d.txtObra->text().isEmpty());
    QTest::keyClick(d.txtClavePrograma, Qt::Key_Tab);
    EXPECT_TRUE(d.txtPrograma->text().isEmpty()); // not in the catalogue

    ui.answer(vbNo); // the program is missing: stay
    d.btnACEPTAR_Click();
    EXPECT_TRUE(d.isVisible());
    ui.answer(vbYes);
    d.btnACEPTAR_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.SWCancelar);
    const OrdenCompra::Dialogo r = d.Resultado();
    EXPECT_TRUE(r.datos.claveProg.isEmpty());                                        // its name was blank
    EXPECT_EQ(r.fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))); // a later date becomes today
    EXPECT_EQ(r.formulo, QStringLiteral("LIC. ANA RUIZ"));
    EXPECT_EQ(gFolioOrdenCompra, 12);

    // The program and sub-program proposed and named, without a work: nothing to ask about them.
    // A date before the process date: "No" to moving that date gives today's date.
    gFechaProceso = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
    SOrdenCOMPRA1 otra;
    entrada.fecha = QStringLiteral("01/01/2024");
    otra.Prepara(entrada);
    muestraActiva(otra);
    ui.clear();
    ui.answer(vbNo);
    otra.btnACEPTAR_Click();
    EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages().value(0).startsWith(QStringLiteral("La fecha mínima de proceso")));
    EXPECT_EQ(otra.Resultado().fecha, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // The close box cancels, as "Cancelar" does.
    SOrdenCOMPRA1 tercera;
    tercera.Prepara(entrada);
    muestraActiva(tercera);
    tercera.close();
    EXPECT_TRUE(tercera.SWCancelar);
}

TEST_F(VentanasOrdenTest, TheDirectOrderWindowLoadsTheRequestItOpensFor)
{
    gSolicitudAsignada = true;
    gSolicitudOrdenDirecta = 2001;
    SOrdenCOMPRAD ventana;
    ventana.setProperty("txtConsecutivo", 2001); // as the request window opens it
    muestraActiva(ventana);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Orden de COMPRA DIRECTA"));
    EXPECT_EQ(ventana.label10->text(), QStringLiteral("ANT. 50 %"));
    EXPECT_FALSE(ventana.txtConsecutivo->isEnabled());
    EXPECT_TRUE(ventana.Option1.at(2)->isChecked()); // "Asignada Ordinaria"
    EXPECT_TRUE(ventana.Option2[2]->isChecked());
    EXPECT_EQ(ventana.FG->TextMatrix(2, 7), QStringLiteral("625.00"));
    EXPECT_EQ(ventana.lblTotal->text(), QStringLiteral("1,189.00"));
    EXPECT_EQ(ventana.CLAVEPROV(), 1);
    EXPECT_TRUE(ventana.btnIMPRIMIR->isEnabled());

    // The brand takes ten characters, the delivery time up to 999 days.
    auto edita = [&ventana](int columna, const QString& texto) {
        ventana.FG->setFocus();
        ventana.FG->Select(1, columna);
        QTest::keyClick(ventana.FG, Qt::Key_F2);
        ventana.FG->setEditText(texto);
        ventana.FG->TerminaEdicion();
    };
    edita(4, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La MARCA no debe de excederse de 10 caracteres, verifique...")});
    edita(4, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(ventana.orden().renglones.at(0).marca, QStringLiteral("ABCDEFGHIJ"));
    ui.clear();
    edita(5, QStringLiteral("1000"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El TIEMPO DE ENTREGA no debe de excederse de 999 días, verifique...")});
    edita(5, QStringLiteral("999"));
    EXPECT_EQ(ventana.orden().renglones.at(0).tiempoEntrega, dec("999"));
    // The price is not the user's.
    ventana.FG->Select(1, 6);
    QTest::keyClick(ventana.FG, Qt::Key_F2);
    EXPECT_FALSE(ventana.FG->editando());

    ui.clear();
    Dialogos dialogos;
    ui.answer(vbYes);
    ASSERT_EQ(ventana.btnIMPRIMIR_Click().estado, OrdenCompra::Emision::Emitida)
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ORDC_Marca FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 1")).toString(),
              QStringLiteral("ABCDEFGHIJ"));
    ASSERT_EQ(impresas.size(), 1);
}

TEST_F(VentanasOrdenTest, TheReprintWindowShowsAnIssuedOrderAndRefusesACancelledOne)
{
    OrdenCompra::Orden o;
    OrdenCompra::CargaCotizacion(o, 77, 1, 1);
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, OrdenCompra::Emision::Emitida);
    impresas.clear();

    SReimprimeOC ventana;
    muestraActiva(ventana);
    teclea(ventana.txtOrdenCompra, QStringLiteral("1"));
    QTest::keyClick(ventana.txtOrdenCompra, Qt::Key_Tab);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(ventana.lblCotizacion->text(), QStringLiteral("77 - 1 - 1"));
    EXPECT_EQ(ventana.lblFolioSol->text(), QStringLiteral("1001"));
    EXPECT_EQ(ventana.lblTotal->text(), QStringLiteral("1,740.12"));
    EXPECT_EQ(ventana.FG->TextMatrix(2, 0), QStringLiteral("02 01 001 0001"));
    EXPECT_TRUE(ventana.btnIMPRIMIR->isEnabled());

    // The request now delivers to the other warehouse: the reprint writes it into the order.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = 2 WHERE SMSC_Consecutivo = 1001"));
    Dialogos dialogos;
    ASSERT_EQ(ventana.btnIMPRIMIR_Click().estado, OrdenCompra::Emision::Reimpresa);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA")), 2);
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.first().tipo, OrdenCompra::Tipo::Reimpresion);
    EXPECT_EQ(ventana.ConSMS, 1001);
    EXPECT_EQ(ventana.FolioOrden, 1);
    EXPECT_EQ(ventana.Proveedor, QStringLiteral("Proveedor : 1 - FERRETERÍA DEL CENTRO"));

    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C'"));
    ventana.LimpiaPantalla();
    ventana.txtOrdenCompra->setText(QStringLiteral("1"));
    ASSERT_TRUE(ventana.txtOrdenCompra_Validar());
    ventana.txtOrdenCompra_Modificado();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("MENSAJE"));
    EXPECT_TRUE(ventana.txtOrdenCompra->text().isEmpty());
    EXPECT_TRUE(ventana.lblTotal->text().isEmpty());
    EXPECT_FALSE(ventana.btnIMPRIMIR->isEnabled());
}

} // namespace
} // namespace talvero::test
