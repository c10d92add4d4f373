// The purchase receipts' windows offscreen, driven by keys and clicks: an order folio typed into
// the receipt window to a saved, posted, printed and cancelled receipt; a receipt marked with a
// payment request and unmarked in the instalment window; the report window's printout. The
// printouts are compared with their golden pages.
#include "entradas_fixture.h"
#include "principal_inventario.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/clavesupervisor.h"
#include "inventory/ui/entradaxcompra.h"
#include "inventory/ui/frmentsolicpago.h"
#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/reporteentradacompra.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

using namespace exc;

class VentanasEntrada : public ConPrincipalInventario<EntradasTest> {
protected:
    void SetUp() override
    {
        ConPrincipalInventario::SetUp();
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                     {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QLatin1String(kLlaveSupervisor))});
    }
    template <class T> T* abre(const char* opcion, const char* nombre)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        asienta();
        return qobject_cast<T*>(Despachador::VentanaAbierta(QString::fromLatin1(nombre)));
    }
    static void pulsa(chameleonButton* boton)
    {
        ASSERT_TRUE(boton->isEnabled()) << boton->objectName().toStdString();
        QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
        asienta();
    }
};

// Another workstation posts the receipt the window shows captured: Guardar is refused with the
// message, and the window shows the receipt as stored (posted, the typed change gone).
TEST_F(VentanasEntrada, UnaEntradaProcesadaEnOtraEstacionNoSeGuardaYSeMuestraComoEsta)
{
    orden(31, 1, 1, {{"A001", "10", "12.5"}});
    Inventario::DatosEntrada e = deOrden(31, 1, QDate(2024, 3, 5));
    e.referencia = QStringLiteral("FAC 1");
    ASSERT_TRUE(guarda(e, true));
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rtxtbox1[kFolio]->text(), QStringLiteral("1"));
    ASSERT_FALSE(w->Frame5->isVisible());
    // The window opens on the folio of the last receipt; Tab takes the clerk into it, on its date.
    ASSERT_EQ(QApplication::focusWidget(), w->rtxtbox1[kFolio]);
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->rtxtbox1[kFecha]);
    db::Connection otra;
    otra.open(gCnn.info());
    ASSERT_EQ(Inventario::PosteaEntrada(otra, 1, 1), Inventario::Posteo::Posteada);
    otra.close();

    tecleaEn(w->rtxtbox1[kReferencia], QStringLiteral("FAC 2"), w->rtxtbox1[kObservaciones]);
    ui.clear();
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(Inventario::kEntradaYaNoCapturada)});
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_EQ(w->rtxtbox1[kReferencia]->text(), QStringLiteral("FAC 1"));
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Referencia FROM INV_CuerpoEntradaCompra")), QStringLiteral("FAC 1"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("A"));
}

// Tab through a captured receipt whose expenses are typed goes in the order on screen: each
// expense and its tax, the import and customs-agency rows only for a foreign supplier (they stay
// disabled for any other, as the supplier's check leaves them), then the boxes right of the
// expenses and the grid.
TEST_F(VentanasEntrada, ElTabuladorSigueLaPantallaYLosGastosDeImportacionSonDelExtranjero)
{
    struct Caso {
        int proveedor;
        bool importacion;
    };
    for (const Caso caso : {Caso{1, false}, Caso{3, true}}) {
        SCOPED_TRACE(caso.proveedor);
        const qint32 folio = 40 + caso.proveedor;
        orden(folio, 1, caso.proveedor, {{"A001", "10", "12.5"}});
        Inventario::DatosEntrada e = deOrden(folio, caso.proveedor, QDate(2024, 3, 5));
        ASSERT_TRUE(guarda(e, true));
        EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->rtxtbox1[kFolio]->text(), QString::number(caso.proveedor));
        for (int i : {kImportacion, kIvaImportacion, kAgencia, kIvaAgencia})
            EXPECT_EQ(w->rtxtbox1[i]->isEnabled(), caso.importacion) << i;
        pulsaTecla(Qt::Key_Tab); // from the folio the window opens on, into the receipt

        const int ultimo = caso.importacion ? kIvaAgencia : kIvaOtros;
        QList<QWidget*> esperado;
        for (int i = kIvaFlete; i <= ultimo; ++i)
            esperado << w->rtxtbox1[i];
        for (QWidget* c : {static_cast<QWidget*>(w->rtxtbox1[kReferencia]), static_cast<QWidget*>(w->cmdFacturas),
                           static_cast<QWidget*>(w->rtxtbox1[kPorcentajeVenta]),
                           static_cast<QWidget*>(w->rtxtbox1[kObservaciones]), static_cast<QWidget*>(w->FG)})
            if (c->isVisibleTo(w) && c->isEnabled()) esperado << c;
        w->rtxtbox1[kFlete]->setFocus(Qt::TabFocusReason);
        asienta();
        QList<QWidget*> recorrido;
        for (qsizetype paso = 0; paso < esperado.size(); ++paso) {
            QWidget* caja = QApplication::focusWidget();
            // Every expense holds an amount, so none sends the focus past its tax.
            if (auto* s = qobject_cast<sText*>(caja); s && s->text().isEmpty())
                QTest::keyClicks(s, QStringLiteral("7"));
            QTest::keyClick(caja, Qt::Key_Tab);
            asienta();
            recorrido << QApplication::focusWidget();
        }
        EXPECT_EQ(recorrido, esperado);
        w->close();
        asienta();
    }
}

// A new receipt's supplier comes with its order: after Alta on a captured receipt (whose supplier
// box is open) the box is closed, so Tab from the empty order no longer stops in an empty supplier
// that refuses to be left ("Indique la Clave correcta del Proveedor..."), and the order typed
// fills it.
TEST_F(VentanasEntrada, AltaSobreUnaEntradaCapturadaCierraElProveedorQueTraeLaOrden)
{
    orden(31, 1, 1, {{"A001", "10", "12.5"}});
    orden(32, 1, 3, {{"A001", "4", "12.5"}});
    Inventario::DatosEntrada e = deOrden(31, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rtxtbox1[kFolio]->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->rtxtbox1[kProveedor]->isEnabled()) << "a captured receipt's supplier is open";

    w->BtnBarra1->SetFocus();
    asienta();
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(w->MensajeALTA->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->rtxtbox1[kFecha]);
    EXPECT_FALSE(w->rtxtbox1[kProveedor]->isEnabled());
    ui.clear();
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->rtxtbox1[kOrden]);
    // Empty, the order keeps the clerk (a beep, no message); typed, it brings its supplier.
    pulsaTecla(Qt::Key_Tab);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(QApplication::focusWidget(), w->rtxtbox1[kOrden]);
    QTest::keyClicks(w->rtxtbox1[kOrden], QStringLiteral("32"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_NE(QApplication::focusWidget(), w->rtxtbox1[kProveedor]);
    EXPECT_EQ(w->rtxtbox1[kProveedor]->text().trimmed(), QStringLiteral("3"));
    EXPECT_FALSE(w->rtxtbox1[kProveedor]->isEnabled());
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("4"));
}

// Each expense's tax box proposes the tax of the expense typed (16 % of 100) on entering by Tab;
// the proposal is selected, so the 16 the clerk types replaces it (it read 1616) and is what the
// receipt stores. A foreign supplier's receipt, so that every expense box takes an amount.
TEST_F(VentanasEntrada, ElImpuestoPropuestoDeCadaGastoSeReemplazaAlTeclear)
{
    orden(43, 1, 3, {{"A001", "10", "12.5"}});
    Inventario::DatosEntrada e = deOrden(43, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    struct Caso {
        int gasto;
        const char* columna;
    } casos[] = {{kFlete, "CEC_IVAFleteFacturado"},
                 {kManiobras, "CEC_IVAManiobras"},
                 {kOtros, "CEC_IVAOtrosGastos"},
                 {kImportacion, "CEC_IVAGastosdeImportacion"},
                 {kAgencia, "CEC_IVAAgenciaAduanal"}};
    // "Flete Facturado", chosen by the keyboard.
    w->Option1[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->Option1[0], Qt::Key_Space);
    asienta();
    ASSERT_TRUE(w->Option1[0]->isChecked());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columna);
        sText* gasto = w->rtxtbox1[c.gasto];
        sText* impuesto = w->rtxtbox1[c.gasto + 1];
        gasto->setFocus(Qt::TabFocusReason);
        asienta();
        QTest::keyClicks(gasto, QStringLiteral("100"));
        QTest::keyClick(gasto, Qt::Key_Tab);
        asienta();
        ASSERT_EQ(QApplication::focusWidget(), impuesto);
        EXPECT_EQ(GLOBALES::ValorMoneda(impuesto->text()), D("16")) << impuesto->text().toStdString();
        QTest::keyClicks(impuesto, QStringLiteral("16"));
        EXPECT_EQ(impuesto->text(), QStringLiteral("16"));
        QTest::keyClick(impuesto, Qt::Key_Tab);
        asienta();
    }
    ui.clear();
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    for (const Caso& c : casos)
        EXPECT_EQ(dec(QStringLiteral("SELECT %1 FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = 1")
                          .arg(QString::fromLatin1(c.columna))),
                  D("16"))
            << c.columna;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasEntrada, DelFolioDeLaOrdenALaEntradaProcesadaImpresaYDadaDeBaja)
{
    orden(30, 1, 1, {{"A001", "10", "12.5"}, {"A004", "3.5", "8"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    // No receipt yet: a new one under folio 1.
    EXPECT_EQ(w->rtxtbox1[kFolio]->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->MensajeALTA->isVisible());
    EXPECT_FALSE(w->Command5->isEnabled());

    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("30"), w->rtxtbox1[kReferencia]);
    EXPECT_EQ(w->lblProveedor->text(), QStringLiteral("FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A001"));
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("10"));
    EXPECT_EQ(w->FG->TextMatrix(2, cProd), QStringLiteral("A004"));
    EXPECT_EQ(w->TOTAL->text(), QStringLiteral("177.48"));
    tecleaEn(w->rtxtbox1[kReferencia], QStringLiteral("FAC 9911"), w->rtxtbox1[kObservaciones]);
    tecleaEn(w->rtxtbox1[kManiobras], QStringLiteral("25"), w->rtxtbox1[kIvaManiobras]);
    tecleaEn(w->rtxtbox1[kIvaManiobras], QStringLiteral("4"), w->rtxtbox1[kObservaciones]);

    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_FALSE(w->MensajeALTA->isVisible());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE CEC_Folio = 1")), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Referencia FROM INV_CuerpoEntradaCompra")), QStringLiteral("FAC 9911"));
    EXPECT_EQ(dec(QStringLiteral("SELECT CEC_Maniobras FROM INV_CuerpoEntradaCompra")), D("25"));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")), QStringLiteral("T"));

    // Procesar: the question, then the stock.
    ui.clear();
    ui.answer(vbYes);
    pulsa(w->Command5);
    EXPECT_EQ(ui.messages().value(0).left(40), QStringLiteral("DESEA ACTUALIZAR LA ENTRADA POR COMPRA ?"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("A"));
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A004' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              D("3.5"));

    // The printout, with the name typed while it prints.
    ui.answerInput(QStringLiteral("ING. SOFÍA TREVIÑO"));
    pulsa(w->btnIMPRIMIR);
    ComparaConGolden(QStringLiteral("entrada_compra"));

    // Baja (once the posted receipt is shown again): the question, the supervisor's passcode; the
    // receipt leaves stock.
    EXPECT_FALSE(w->BtnBarra1->boton(barra::Baja)->isEnabled());
    pulsa(w->BtnBarra1->boton(barra::Fin));
    EXPECT_TRUE(w->Frame5->isVisible());
    ui.clear();
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("Bodega1"));
    pulsa(w->BtnBarra1->boton(barra::Baja));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("B"));
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A004' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              Decimal());
    EXPECT_TRUE(w->MensajeBAJA->isVisible());
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")), QString());
}

TEST_F(VentanasEntrada, OtraOrdenSeCambiaAlGuardarYUnaFechaFuturaEsHoy)
{
    orden(33, 1, 1, {{"A001", "4", "10"}});
    orden(34, 1, 1, {{"A002", "2", "50"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("33"), w->rtxtbox1[kObservaciones]);
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    ASSERT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 33")),
              QStringLiteral("T"));

    // The stored receipt filled its order: passing through the order box refuses nothing. (The
    // folio box left first reloads the receipt.)
    w->rtxtbox1[kFecha]->setFocus(Qt::TabFocusReason);
    asienta();
    ui.clear();
    w->rtxtbox1[kOrden]->setFocus(Qt::TabFocusReason);
    asienta();
    w->rtxtbox1[kReferencia]->setFocus(Qt::TabFocusReason);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A001"));

    // Another order on the stored receipt: the question, the new lines; the former order keeps
    // what it received until the save.
    ui.clear();
    ui.answer(vbYes);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("34"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("Se cambió la ORDEN DE COMPRA y la ENTRADA ya tiene información. Los datos "
                             "de los productos se CAMBIARAN por la nueva Orden de Compra, desea "
                             "realizar los CAMBIOS ?"));
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A002"));
    EXPECT_TRUE(w->FG->TextMatrix(2, cProd).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 33")),
              QStringLiteral("T"));
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 33")), QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 34")),
              QStringLiteral("T"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE PRD_Codigo = 'A001'")), 0);

    // A date after today becomes today.
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("01/01/2099"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(w->rtxtbox1[kFecha]->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Opening the window on a stored receipt dated before the process date asks nothing and keeps
// its date; a date typed before the process date is asked about, and No gives the receipt back
// its own date.
TEST_F(VentanasEntrada, UnaEntradaGuardadaConservaSuFechaAnteriorALaDeProceso)
{
    orden(35, 1, 1, {{"A001", "4", "10"}});
    Inventario::DatosEntrada e = deOrden(35, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    gFechaProceso = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rtxtbox1[kFolio]->text(), QStringLiteral("1"));
    w->rtxtbox1[kFecha]->setFocus(Qt::TabFocusReason);
    asienta();
    w->rtxtbox1[kObservaciones]->setFocus(Qt::TabFocusReason);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->rtxtbox1[kFecha]->text(), QStringLiteral("05/03/2024"));

    ui.answer(vbNo);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("04/03/2024"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(ui.messages().value(0).left(45), QStringLiteral("La fecha mínima de proceso es mayor a la indi"));
    EXPECT_EQ(w->rtxtbox1[kFecha]->text(), QStringLiteral("05/03/2024"));
    gFechaProceso = noDate();
}

TEST_F(VentanasEntrada, LasCeldasDeLaRejilla)
{
    orden(35, 1, 1, {{"A001", "3", "10"}, {"A002", "4", "20"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("35"), w->rtxtbox1[kObservaciones]);
    ASSERT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("3"));
    // What the user types into a cell of the lines, committed with Enter.
    const auto celda = [w](int fila, int col, const QString& texto) {
        w->FG->setFocus(Qt::MouseFocusReason);
        asienta();
        w->FG->setRow(fila);
        w->FG->setCol(col);
        // The first key opens the cell's editor, which takes the others.
        QTest::keyClicks(w->FG, texto.left(1));
        asienta();
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asienta();
    };
    // More than is pending asks; No keeps what was there.
    ui.clear();
    ui.answer(vbNo);
    celda(1, cRecibido, QStringLiteral("5"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Cantidad RECIBIDA (5) no debe de ser mayor a la PEDIDA (3), sólo "
                                         "que haya ELIMINADO la ENTRADA, Continuamos ?...")});
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("3"));
    // A fraction shows three decimals; the amount and the totals follow.
    celda(2, cRecibido, QStringLiteral("2.5"));
    EXPECT_EQ(w->FG->TextMatrix(2, cRecibido), QStringLiteral("2.500"));
    EXPECT_EQ(w->FG->TextMatrix(2, cImporte), QStringLiteral("50.00"));
    EXPECT_EQ(w->TOTAL->text(), QStringLiteral("92.80"));

    // Del deletes a line only from the warehouse column, after asking.
    ui.clear();
    w->FG->setFocus(Qt::MouseFocusReason);
    w->FG->setRow(1);
    w->FG->setCol(cRecibido);
    QTest::keyClick(w->FG, Qt::Key_Delete);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A001"));
    ui.answer(vbYes);
    w->FG->setCol(cAlm);
    QTest::keyClick(w->FG, Qt::Key_Delete);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Desea BORRAR el RENGLON ?")});
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A002"));
    EXPECT_EQ(w->TOTAL->text(), QStringLiteral("58.00"));
}

TEST_F(VentanasEntrada, LaFacturaDeCincuentaCentavosCuadraConLaEntrada)
{
    Parametros.PAR_CapturaFacturas = true;
    orden(31, 1, 1, {{"A001", "1", "0.43"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("31"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(w->TOTAL->text(), QStringLiteral(".50"));
    pulsa(w->cmdFacturas);
    ASSERT_TRUE(w->fraFacturas->isVisible());
    Inventario::FacturaEntrada f;
    f.factura = QStringLiteral("B-17");
    f.fecha = f.vencimiento = QDate(2024, 3, 5);
    f.porIva = QStringLiteral("16");
    f.importe = D("0.50");
    f.directorio = 7;
    w->Logica().MuestraFactura(1, f);
    w->Logica().TotalFacturas();
    EXPECT_EQ(w->lblTotalFac->text(), QStringLiteral("0.50"));
    pulsa(w->cmdAceptarFac);
    ui.clear();
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(dec(QStringLiteral("SELECT CXP_Importe FROM CXP_DetalleFacturas WHERE CXP_Tipo = 1 AND CXP_Folio = 1")),
              D("0.5"));
}

TEST_F(VentanasEntrada, LaFacturaSeLeeDeSuCfdiYSuPdfSoloSeAbreSiLoEs)
{
    Parametros.PAR_CapturaFacturas = true;
    Parametros.PAR_XMLFactura = true;
    orden(32, 1, 1, {{"A001", "1", "10"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("32"), w->rtxtbox1[kObservaciones]);
    pulsa(w->cmdFacturas);
    w->fgFacturas->setRow(1);

    // A hostile file leaves the row as it was.
    const QString hostil = sourcePath(QStringLiteral("tests/inventory/cfdi/entidades.xml"));
    ui.answerFile(hostil);
    pulsa(w->cmdXML);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El archivo: ") + hostil + QStringLiteral(" no es de un CFDI.")});
    EXPECT_TRUE(w->fgFacturas->TextMatrix(1, fUUID).isEmpty());

    // A stamped invoice fills it.
    ui.clear();
    ui.answerFile(sourcePath(QStringLiteral("tests/inventory/cfdi/v40.xml")));
    pulsa(w->cmdXML);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, fFactura), QStringLiteral("234567"));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, fUUID), QStringLiteral("9E8D7C6B-5A49-4382-9170-6F5E4D3C2B1A"));
    EXPECT_EQ(w->fgFacturas->TextMatrix(1, fXML), QStringLiteral("1"));
    EXPECT_TRUE(w->BtnBarra1->boton(barra::Guardar)->isEnabled());

    // "Ver" opens only a file that is a PDF.
    const auto escribe = [this](const char* nombre, const QByteArray& bytes) {
        const QString ruta = archivo.filePath(QString::fromLatin1(nombre));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ruta;
    };
    const QString falso = escribe("falso.pdf", "MZ no es un pdf");
    ui.clear();
    ui.answerFile(falso);
    pulsa(w->cmdPDF);
    pulsa(w->cmdVisualizar);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El archivo: ") + falso + QStringLiteral(" no es un PDF.")});
    const QString pdf = escribe("factura.pdf", "%PDF-1.7\n");
    ui.clear();
    ui.answerFile(pdf);
    pulsa(w->cmdPDF);
    pulsa(w->cmdVisualizar);
    EXPECT_TRUE(ui.messages().isEmpty());
    ASSERT_FALSE(ui.shown().isEmpty());
    EXPECT_EQ(ui.shown().last().kind, QStringLiteral("openfile"));
    EXPECT_EQ(ui.shown().last().text, pdf);
}

TEST_F(VentanasEntrada, MarcaYDesmarcaUnaParcialidad)
{
    orden(60, 1, 1, {{"A001", "10", "10"}, {"A002", "5", "20"}});
    Inventario::DatosEntrada e = deOrden(60, 1, QDate(2024, 3, 5));
    e.renglones = {e.renglones.at(0)};
    e.renglones[0].recibido = D("6");
    e.renglones[0].importe = D("60");
    ASSERT_TRUE(guarda(e, true));
    ui.clear();

    frmEntSolicPago* w = abre<frmEntSolicPago>("SOLPAGOENT", "frmEntSolicPago");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->btnSALIR->isEnabled());
    EXPECT_FALSE(w->btnGRABAR->isEnabled());
    tecleaEn(w->rtxtbox1[kFolio], QStringLiteral("1"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(w->FG->TextMatrix(1, cProd), QStringLiteral("A001"));
    EXPECT_EQ(w->TOTAL->text(), QStringLiteral("69.60"));
    EXPECT_FALSE(w->chkOrdenPagada->isChecked());
    w->chkOrdenPagada->click();
    asienta();
    ASSERT_TRUE(w->btnGRABAR->isEnabled());
    tecleaEn(w->rtxtbox1[kReferencia], QStringLiteral("FAC 77"), w->txtFecha);
    w->txtFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    pulsa(w->btnGRABAR);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPE_Factura FROM COM_EntradaSolPago WHERE SPE_FolioEnt = 1")),
              QStringLiteral("FAC 77"));
    EXPECT_EQ(dec(QStringLiteral("SELECT OCP_Total FROM COM_OrdenCompraParcialidades WHERE OCP_Folio = 60 AND "
                                 "OCP_Parcialidad = 1")),
              D("69.6"));

    // Shown again: marked, and only Cancelar changes it.
    tecleaEn(w->rtxtbox1[kFolio], QStringLiteral("1"), w->rtxtbox1[kObservaciones]);
    EXPECT_TRUE(w->chkOrdenPagada->isChecked());
    EXPECT_FALSE(w->chkOrdenPagada->isEnabled());
    ui.answer(vbYes);
    pulsa(w->btnCancelar);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_EntradaSolPago")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraParcialidades")), 0);

    // A receipt that took the whole order is no instalment.
    orden(61, 1, 1, {{"A003", "2", "10"}});
    Inventario::DatosEntrada completa = deOrden(61, 2, QDate(2024, 3, 6));
    ASSERT_TRUE(guarda(completa, true));
    ui.clear();
    tecleaEn(w->rtxtbox1[kFolio], QStringLiteral("2"), w->rtxtbox1[kObservaciones]);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Entrada por Compra no es de parcialidades.")});
}

TEST_F(VentanasEntrada, ReportePorProveedor)
{
    // Three receipts of two suppliers, one with a fractional quantity, one of a product whose line
    // key is 1500 (still summed); one not posted stays out.
    orden(70, 1, 1, {{"A001", "10", "12.5"}, {"A004", "2.5", "8"}, {"A005", "4", "3"}});
    orden(71, 2, 2, {{"A003", "6", "45.1"}});
    orden(72, 1, 1, {{"A002", "1", "350"}});
    for (const auto& [o, folio] : {std::pair{70, 1}, std::pair{71, 2}, std::pair{72, 3}}) {
        Inventario::DatosEntrada e = deOrden(o, folio, QDate(2024, 3, 4 + folio));
        ASSERT_TRUE(guarda(e, true));
        if (folio != 3) {
            ASSERT_EQ(Inventario::PosteaEntrada(folio), Inventario::Posteo::Posteada);
        }
    }
    ui.clear();
    ReporteEntradaCompra* w = abre<ReporteEntradaCompra>("RepInvfisico3", "ReporteEntradaCompra");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sText1[1]->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    w->sText1[1]->setText(QStringLiteral("01/03/2024"));
    w->sText1[2]->setText(QStringLiteral("31/03/2024"));
    w->Option1[0]->click();
    tecleaEn(w->sText1[0], QStringLiteral("3-1"), w->sText1[5]);
    pulsa(w->IMPRIMIR);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->sText1[0]->text(), QStringLiteral("1-3"));
    ComparaConGolden(QStringLiteral("reporte_entradas_proveedor"));

    // Nothing chosen: the message, nothing printed.
    w->optEstatus[1]->click();
    pulsa(w->IMPRIMIR);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se encontraron REGISTROS con los criterios seleccionados, verifique...")});
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// "Relación de Facturas" by its key from an expense box (Tab from an expense of 0 passes its tax
// by, on to the next expense, and from the last one to Facturas): the invoice grid keeps the
// keyboard, so the invoice typed lands in it, not in "Otros Gastos" nor in the lines. The
// frame stands in the lines' place: the expense boxes keep their size and the toolbar stays in
// view. A received quantity above the pending one typed into the lines is always asked about.
TEST_F(VentanasEntrada, LasFacturasTecleadasTrasAltDLleganASuRejilla)
{
    Parametros.PAR_CapturaFacturas = true;
    orden(31, 1, 1, {{"A001", "20", "12.5"}});
    EntradaXCompra* w = abre<EntradaXCompra>("Inventario4", "EntradaXCompra");
    ASSERT_NE(w, nullptr);
    tecleaEn(w->rtxtbox1[kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[kOrden]);
    tecleaEn(w->rtxtbox1[kOrden], QStringLiteral("31"), w->rtxtbox1[kObservaciones]);
    ASSERT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("20"));
    ASSERT_EQ(w->cmdFacturas->AccessKey().toLower(), QChar(u'd'));
    // The expenses left at 0: Tab passes their taxes by, and from the last one the supplier may
    // have goes on to Facturas, the sale percentage and the remarks before the lines.
    w->rtxtbox1[kFlete]->setFocus(Qt::TabFocusReason);
    asienta();
    QList<QWidget*> recorrido{w->rtxtbox1[kManiobras], w->rtxtbox1[kOtros]};
    for (int gasto : {kImportacion, kAgencia})
        if (w->rtxtbox1[gasto]->isEnabled()) recorrido << w->rtxtbox1[gasto];
    recorrido << w->cmdFacturas << w->rtxtbox1[kPorcentajeVenta] << w->rtxtbox1[kObservaciones] << w->FG;
    for (QWidget* siguiente : recorrido) {
        pulsaTecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), siguiente)
            << siguiente->objectName().toStdString() << " / "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }
    const QSize tamano = w->size();
    const int altoGasto = w->rtxtbox1[kOtros]->height();
    struct Caso {
        int caja;
        const char* como;
    } casos[] = {{kManiobras, "de Maniobras, que pasa a Otros Gastos"}, {kAgencia, "de Agencia Aduanal, la última"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        w->rtxtbox1[caso.caja]->setFocus(Qt::TabFocusReason);
        asienta();
        pulsaTecla(Qt::Key_D, Qt::AltModifier);
        ASSERT_TRUE(w->fraFacturas->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w->fgFacturas)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        EXPECT_FALSE(w->FG->isVisible());
        EXPECT_TRUE(w->BtnBarra1->isVisible());
        EXPECT_EQ(w->size(), tamano);
        EXPECT_EQ(w->rtxtbox1[kOtros]->height(), altoGasto);
        for (const char* t : {"FA1", "29122026"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t).left(1));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t).mid(1));
            pulsaTecla(Qt::Key_Tab);
        }
        EXPECT_EQ(w->fgFacturas->TextMatrix(1, fFactura), QStringLiteral("FA1"));
        EXPECT_EQ(w->rtxtbox1[kOtros]->text().trimmed(), QString());
        EXPECT_FALSE(w->rtxtbox1[kOtros]->isEnabled());
        EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("20"));
        w->fgFacturas->setTextMatrix(1, fFactura, QString());
        w->fgFacturas->setTextMatrix(1, fFecha, QString());
        pulsa(w->cmdAceptarFac);
        EXPECT_FALSE(w->fraFacturas->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w->FG);
    }

    // Back in the lines, a quantity above the 20 pending is asked about ("No" keeps the 20).
    ui.clear();
    ui.answer(vbNo);
    ASSERT_EQ(QApplication::focusWidget(), w->FG);
    w->FG->Select(1, cRecibido);
    QTest::keyClicks(w->FG, QStringLiteral("2"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9122026"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Cantidad RECIBIDA (29122026) no debe de ser mayor a la PEDIDA (20), sólo "
                                         "que haya ELIMINADO la ENTRADA, Continuamos ?...")});
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("20"));
    // The refusal keeps the cursor on the quantity, which asks again also where a focus move
    // has just put the cell's other checks off.
    EXPECT_EQ(w->FG->Col(), cRecibido);
    EXPECT_EQ(QApplication::focusWidget(), w->FG);
    ui.clear();
    ui.answer(vbNo);
    w->Logica().OmiteRevision = true;
    QTest::keyClicks(w->FG, QStringLiteral("3"));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->FG->TextMatrix(1, cRecibido), QStringLiteral("20"));
}

} // namespace
} // namespace talvero::test
