// The product catalog's windows driven offscreen: the classification tree moving down a level
// and back, a unit written meanwhile appearing when the units window becomes active again, the
// product window reading a typed code and refusing "1A", the purchase receipt's hand-over, the
// printouts' choices, and the print buttons opening their printouts.
#include "catalogs/ui/frmagrupproducto.h"
#include "catalogs/ui/frmcatlinea.h"
#include "catalogs/ui/frmcatproducto.h"
#include "catalogs/ui/frmproducto.h"
#include "catalogs/ui/registro_catalogos.h"
#include "catalogs/ui/ventananivellinea.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_codigos.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "productos_fixture.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

using VentanasProductosTest = ProductosDbTest;

TEST_F(VentanasProductosTest, TreeMovesDownToTheSubLinesOfARowAndBack)
{
    linea(7, QStringLiteral("MATERIALES"));
    linea(8, QStringLiteral("SERVICIOS"));
    sublinea(7, 12, QStringLiteral("PAPELERIA"));
    sublinea(8, 12, QStringLiteral("MANTENIMIENTO"));
    frmLINEA lineas;
    muestraActiva(lineas);
    EXPECT_EQ(lineas.windowTitle(), QStringLiteral("Mantenimiento de CAPITULO"));
    EXPECT_EQ(lineas.btnSiguiente->text(), QStringLiteral("PARTIDA"));

    // A row not yet written opens nothing.
    emit lineas.BtnBarra1->btnALTAClick();
    lineas.AbreSiguienteNivel();
    EXPECT_EQ(VentanaNivelLinea::Abierta(2), nullptr);

    lineas.dtb->Select(0, 0);
    lineas.AbreSiguienteNivel();
    QPointer<VentanaNivelLinea> sub = VentanaNivelLinea::Abierta(2);
    ASSERT_NE(sub, nullptr);
    QApplication::setActiveWindow(sub);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sub));
    EXPECT_FALSE(lineas.isVisible());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->lblClaves.at(0)->text(), QStringLiteral("007"));
    EXPECT_EQ(sub->lblDescripciones.at(0)->text(), QStringLiteral("MATERIALES"));
    EXPECT_EQ(sub->TotalREG->text(), QStringLiteral("1"));
    EXPECT_EQ(sub->dtb->TextMatrix(0, 1), QStringLiteral("PAPELERIA"));

    // A sub-line typed here is written under line 7 only.
    emit sub->BtnBarra1->btnOTROClick();
    EXPECT_EQ(sub->dtb->TextMatrix(1, 0), QStringLiteral("13"));
    QTest::keyClick(sub->dtb, Qt::Key_Return);
    teclea(QStringLiteral("CARPETAS"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // past the row's last cell
    EXPECT_EQ(claves(QStringLiteral("GEN_SubLinea"), QStringLiteral("SLI_Clave"), QStringLiteral("LIN_Clave = 7")),
              (QList<int>{12, 13}));
    EXPECT_EQ(claves(QStringLiteral("GEN_SubLinea"), QStringLiteral("SLI_Clave"), QStringLiteral("LIN_Clave = 8")),
              QList<int>{12});

    // Handing another line to the open window lists that line's rows before anything is saved.
    lineas.dtb->Select(1, 0);
    lineas.AbreSiguienteNivel();
    EXPECT_EQ(VentanaNivelLinea::Abierta(2), sub.data());
    EXPECT_EQ(sub->lblClaves.at(0)->text(), QStringLiteral("008"));
    EXPECT_EQ(sub->dtb->TextMatrix(0, 1), QStringLiteral("MANTENIMIENTO"));
    EXPECT_EQ(sub->TotalREG->text(), QStringLiteral("1"));

    // Back: the lines show again, listed afresh.
    linea(9, QStringLiteral("ACTIVOS"));
    sub->btnAtras->click();
    QApplication::processEvents();
    EXPECT_TRUE(lineas.isVisible());
    EXPECT_EQ(lineas.TotalREG->text(), QStringLiteral("3"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasProductosTest, ClosingTheSubLinesClosesTheHiddenLines)
{
    linea(7);
    frmLINEA lineas;
    muestraActiva(lineas);
    lineas.dtb->Select(0, 0);
    lineas.AbreSiguienteNivel();
    QPointer<VentanaNivelLinea> sub = VentanaNivelLinea::Abierta(2);
    ASSERT_NE(sub, nullptr);
    // An empty sub-line catalog closes without a question, and takes the lines with it.
    sub->close();
    QApplication::processEvents();
    EXPECT_FALSE(lineas.isVisible());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A sub-line is its products' budget item: with the setting, renumbering one they carry needs
// the supervisor's passcode.
TEST_F(VentanasProductosTest, RenumberingACarriedSubLineAsksThePasscode)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                 {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QStringLiteral("CustodioBodegaTec"))});
    Parametros.EMP_CambiarPartida = true;
    linea(7);
    sublinea(7, 12);
    producto(QStringLiteral("P1"), {{QStringLiteral("LIN_Clave"), 7}, {QStringLiteral("SLI_Clave"), 12}});
    frmSLINEA sub;
    sub.lee_LINEA(7, QStringLiteral("LINEA 7"));
    muestraActiva(sub);
    const auto renumera = [&] {
        sub.dtb->setFocus();
        sub.dtb->Select(0, 0);
        teclea(QStringLiteral("15"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("mala"));
    renumera();
    EXPECT_EQ(sub.dtb->TextMatrix(0, 0), QStringLiteral("12"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE SLI_Clave = 12")), 1);
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("Bodega1"));
    renumera();
    EXPECT_EQ(sub.dtb->TextMatrix(0, 0), QStringLiteral("15"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE SLI_Clave = 15")), 1);
}

TEST_F(VentanasProductosTest, UnitsAreReadAgainWhenTheirWindowBecomesActive)
{
    codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 1, QStringLiteral("PIEZA"));
    QWidget principal;
    auto* mdi = new QMdiArea(&principal);
    principal.resize(1200, 900);
    mdi->resize(1200, 900);
    muestraActiva(principal);
    // As the main window opens them: one child after the other.
    auto* unidades = new frmUNIDADINV;
    QMdiSubWindow* marcoUnidades = mdi->addSubWindow(unidades);
    marcoUnidades->show();
    auto* otra = new frmAgrupProducto;
    QMdiSubWindow* marcoOtra = mdi->addSubWindow(otra);
    marcoOtra->show();
    mdi->setActiveSubWindow(marcoUnidades);
    QApplication::processEvents();
    EXPECT_EQ(unidades->TotalREG->text(), QStringLiteral("1"));
    mdi->setActiveSubWindow(marcoOtra);
    codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 2, QStringLiteral("CAJA"));
    mdi->setActiveSubWindow(marcoUnidades);
    QApplication::processEvents();
    EXPECT_EQ(unidades->TotalREG->text(), QStringLiteral("2"));
    EXPECT_EQ(unidades->dtb->TextMatrix(1, 1), QStringLiteral("CAJA"));
}

class VentanaProductoTest : public ProductosDbTest {
protected:
    void SetUp() override
    {
        ProductosDbTest::SetUp();
        Parametros.EMP_SegmentoProducto = QStringLiteral("999999");
        Parametros.EMP_TipoCodigoProducto = true;
        GLOBALES::SeparaSegmentos(Parametros.EMP_SegmentoProducto, gSegmentosProducto);
        codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 1, QStringLiteral("PIEZA"));
        codigo(QStringLiteral("GEN_TipoImpuesto"), QStringLiteral("TII"), 1, QStringLiteral("IVA 16%"));
        codigo(QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM"), 1, QStringLiteral("PESOS"));
        producto(QStringLiteral("000010"),
                 {{QStringLiteral("PRD_UnidadCompra"), 1},
                  {QStringLiteral("PRD_UnidadVenta"), 1},
                  {QStringLiteral("TII_Clave"), 1},
                  {QStringLiteral("TIM_Clave"), 1}},
                 QStringLiteral("HOJAS BLANCAS"));
        producto(QStringLiteral("000020"),
                 {{QStringLiteral("PRD_UnidadCompra"), 1}, {QStringLiteral("PRD_UnidadVenta"), 1}},
                 QStringLiteral("ENGRAPADORA"));
    }
};

TEST_F(VentanaProductoTest, ATypedCodeIsReadAndOneAIsNotFound)
{
    frmPRODUCTO ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.RtxtPRD_Codigo->text(), QStringLiteral("000020"));
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("2"));
    ventana.RtxtPRD_Codigo->setFocus();
    ventana.RtxtPRD_Codigo->selectAll();
    teclea(QStringLiteral("1A0")); // the letter is dropped: numeric codes
    QTest::keyClick(ventana.RtxtPRD_Codigo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ventana.RtxtPRD_Codigo->text(), QStringLiteral("000010"));
    EXPECT_EQ(ventana.RtxtPRD_Descripcion->text(), QStringLiteral("HOJAS BLANCAS"));
    EXPECT_FALSE(ventana.MensajeALTA->isVisible());

    ventana.RtxtPRD_UnidadVenta->setFocus();
    ventana.RtxtPRD_UnidadVenta->selectAll();
    teclea(QStringLiteral("1A"));
    QTest::keyClick(ventana.RtxtPRD_UnidadVenta, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "No existe la Unidad de inventario registrada con la clave 1A. Favor de verificar su captura...")});
    EXPECT_EQ(QApplication::focusWidget(), ventana.RtxtPRD_UnidadVenta);
    EXPECT_TRUE(ventana.BtnBarra1->viCANCELAR()); // the typing marked the product modified
}

// The window opens on the code of the last product. That code left as it is reads nothing: Tab
// goes on into the product's boxes, and what was typed there stays when the clerk goes back
// through the code.
TEST_F(VentanaProductoTest, TheCodeLeftAsItIsGoesOnIntoTheProductShown)
{
    frmPRODUCTO ventana;
    muestraActiva(ventana);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ventana.RtxtPRD_Codigo);
    const auto pulsa = [](Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
        QApplication::processEvents();
    };
    // The code, the product or service option, the description.
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ventana.OptProducto);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ventana.RtxtPRD_Descripcion);
    ventana.RtxtPRD_Descripcion->selectAll();
    teclea(QStringLiteral("ENGRAPADORA ROJA"));
    pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
    pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), ventana.RtxtPRD_Codigo);
    pulsa(Qt::Key_Tab);
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ventana.RtxtPRD_Descripcion);
    EXPECT_EQ(ventana.RtxtPRD_Codigo->text(), QStringLiteral("000020"));
    EXPECT_EQ(ventana.RtxtPRD_Descripcion->text(), QStringLiteral("ENGRAPADORA ROJA"));
    EXPECT_TRUE(ventana.BtnBarra1->viCANCELAR()); // still modified: Guardar saves it
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanaProductoTest, TheReceiptHandsACodeOverToTheWindow)
{
    Despachador::RegistraVentanasCatalogos();
    AbreProductoConCodigo(QStringLiteral("000030"));
    auto* ventana = qobject_cast<frmPRODUCTO*>(Despachador::VentanaAbierta(QStringLiteral("frmPRODUCTO")));
    ASSERT_NE(ventana, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ventana->RtxtPRD_Codigo->text(), QStringLiteral("000030"));
    EXPECT_EQ(QApplication::focusWidget(), ventana->RtxtPRD_Codigo);
    // Leaving the box starts the new product with that code.
    QTest::keyClick(ventana->RtxtPRD_Codigo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(ventana->MensajeALTA->isVisible());
    EXPECT_EQ(ventana->RtxtPRD_Descripcion->text(), QString());
    // With the window open only its code box is written again.
    AbreProductoConCodigo(QStringLiteral("000040"));
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmPRODUCTO")), ventana);
    EXPECT_EQ(ventana->RtxtPRD_Codigo->text(), QStringLiteral("000040"));
    delete ventana;
}

// The printout windows' own choices; the print buttons of the maintenance windows open them.
class ImpresionPrueba : public frmcatproducto {
public:
    int respuesta = 0;
    LocalizarCampos campos;

protected:
    int Localiza(const LocalizarCampos& c) override
    {
        campos = c;
        return respuesta;
    }
};

TEST_F(VentanasProductosTest, ProductPrintoutFiltersAndLookups)
{
    ImpresionPrueba ventana;
    muestraActiva(ventana);
    const int SLI = ImpresionProductos::SLinea, LIN = ImpresionProductos::Linea;
    EXPECT_FALSE(ventana.cajas.at(SLI)->isEnabled());
    EXPECT_FALSE(ventana.chk.at(ImpresionProductos::SSLinea)->isVisible()); // level 3 is not used
    ventana.chk.at(SLI)->click();
    EXPECT_TRUE(ventana.cajas.at(SLI)->isEnabled());
    // A sub-line needs the lines above it first.
    ventana.cajas.at(SLI)->setFocus();
    teclea(QStringLiteral("5"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("! HAY QUE CAPTURAR EL NIVEL SUPERIOR PRIMERO ! ")});
    EXPECT_FALSE(ventana.chk.at(SLI)->isChecked());
    EXPECT_FALSE(ventana.cajas.at(SLI)->isEnabled());
    // With lines typed, the sub-lines' lookup lists the rows under them; a chosen key is added.
    ventana.chk.at(LIN)->click();
    ventana.cajas.at(LIN)->setText(QStringLiteral("3-1"));
    ventana.chk.at(SLI)->click();
    ventana.cajas.at(SLI)->setText(QStringLiteral("4"));
    ventana.respuesta = 9;
    ventana.Busca(SLI);
    // The typed lines reach the lookup as bound values beside the condition.
    EXPECT_EQ(ventana.campos.FldFiltro, QStringLiteral("(LIN_Clave BETWEEN ? AND ?)"));
    EXPECT_EQ(ventana.campos.FldFiltroValores, (QVariantList{1LL, 3LL}));
    EXPECT_EQ(ventana.campos.DabaseName, QStringLiteral("GEN_Sublinea"));
    EXPECT_EQ(ventana.cajas.at(LIN)->text(), QStringLiteral("1-3"));
    EXPECT_EQ(ventana.cajas.at(SLI)->text(), QStringLiteral("4,9"));
    // Clearing a check box empties its box.
    ventana.chk.at(SLI)->click();
    EXPECT_EQ(ventana.cajas.at(SLI)->text(), QString());
    // A letter is dropped in the genre box.
    ventana.chk.at(ImpresionProductos::Genero)->click();
    ventana.cajas.at(ImpresionProductos::Genero)->setFocus();
    teclea(QStringLiteral("1x2"));
    EXPECT_EQ(ventana.cajas.at(ImpresionProductos::Genero)->text(), QStringLiteral("12"));
}

TEST_F(VentanasProductosTest, TreePrintoutCheckBoxesFollowTheLevels)
{
    Parametros.EMP_SSlinea = Parametros.EMP_SSSlinea = true;
    nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QStringLiteral("SUBPARTIDA"),
                   QStringLiteral("RUBRO"));
    linea(1, QStringLiteral("MATERIALES"));
    sublinea(1, 10, QStringLiteral("PAPELERIA"));
    frmCatLinea ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.etiquetas.at(3)->text(), QStringLiteral("RUBRO:"));
    ventana.casillas.at(2)->setChecked(true); // level 4 ticks 2 and 3
    EXPECT_TRUE(ventana.casillas.at(0)->isChecked());
    EXPECT_TRUE(ventana.casillas.at(1)->isChecked());
    EXPECT_TRUE(ventana.cajas.at(0)->isEnabled());
    ventana.casillas.at(0)->setChecked(false); // level 2 unticks 3 and 4
    EXPECT_FALSE(ventana.casillas.at(2)->isChecked());
    EXPECT_FALSE(ventana.cajas.at(2)->isEnabled());
    ventana.casillas.at(0)->setChecked(true);
    ventana.RtxtLIN->setText(QStringLiteral("1, 0"));
    const auto r = ventana.ImprimeLineas();
    EXPECT_EQ(r.totales, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(ventana.RtxtLIN->text(), QStringLiteral("1,0"));
    EXPECT_EQ(sPrinter().trabajo().title, ImpresionLineas::Titulo(ventana.Opciones(), QDate::currentDate()));
}

TEST_F(VentanasProductosTest, PrintButtonsOpenTheirPrintouts)
{
    Despachador::RegistraVentanasCatalogos();
    frmAgrupProducto agrupadores;
    muestraActiva(agrupadores);
    emit agrupadores.btnIMPRIMIR->Click();
    QWidget* impresion = Despachador::VentanaAbierta(QStringLiteral("FrmCatAgrupProducto"));
    ASSERT_NE(impresion, nullptr);
    EXPECT_EQ(impresion->windowTitle(), QStringLiteral("Catálogo de AGRUPADORES DE PRODUCTOS"));
    delete impresion;
    linea(1);
    frmLINEA lineas;
    muestraActiva(lineas);
    emit lineas.btnIMPRIMIR->Click();
    impresion = Despachador::VentanaAbierta(QStringLiteral("frmCatLinea"));
    ASSERT_NE(impresion, nullptr);
    delete impresion;
}

} // namespace
} // namespace talvero::test
