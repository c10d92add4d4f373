// The supplier contracts' road driven offscreen inside a main window, by keyboard as a clerk
// would: a new investment type with two funds, a contract by product typed from its number to
// its prices and saved, loaded again by its number, and the contract report printed into the
// print preview.
#include "contratos_fixture.h"

#include "contracts/ui/ventanascontratos.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"
#include "teclado.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace talvero::test {
namespace {

using teclado::nombreFoco;
using teclado::pulsa;

class VentanasContratos : public ContratosTest {
protected:
    void SetUp() override
    {
        ContratosTest::SetUp();
        gBaseContableDisponible = true;
        principal = std::make_unique<PrincipalDemo>();
        muestraActiva(principal->principal);
        RegistraArea_contracts();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->close();
        principal.reset();
        QCoreApplication::processEvents();
        ContratosTest::TearDown();
    }
    template <class V> V* abre(const char* opcion, const char* ventana) { return teclado::abre<V>(opcion, ventana); }

    std::unique_ptr<PrincipalDemo> principal;
};

TEST_F(VentanasContratos, ATypeAContractAndItsReportByKeyboard)
{
    // ---- An investment type with two funds ----
    auto* t = abre<corvifrmobrasxcontratotipos>("TIPOINVERSION", "corvifrmobrasxcontratotipos");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Mantenimiento de Tipos de Inversion y Fondos"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtClaveInversion"));
    teclea(QStringLiteral("3"));
    pulsa(Qt::Key_Return);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtClaveInversion"));
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtNombreInversion"));
    teclea(QStringLiteral("caminos rurales"));
    pulsa(Qt::Key_Return);
    ASSERT_EQ(nombreFoco(), QStringLiteral("TxtFondo"));
    for (const char* fondo : {"fafef", "fise"}) {
        teclea(QString::fromLatin1(fondo));
        pulsa(Qt::Key_Return);
    }
    EXPECT_EQ(t->FG->Rows(), 3);
    EXPECT_EQ(t->FG->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(t->FG->TextMatrix(2, 1), QStringLiteral("FISE"));
    pulsa(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 3 AND "
                                    "TII_TipoDescripcion = 'CAMINOS RURALES'")),
              3);
    pulsa(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("corvifrmobrasxcontratotipos")), nullptr);

    // ---- A contract by product ----
    auto* c = abre<frmContratos>("REGCONTRATOS", "frmContratos");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Registro de Contratos"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtFolio"));
    teclea(QStringLiteral("700"));
    pulsa(Qt::Key_Tab);
    EXPECT_TRUE(c->lblNuevo->isVisible());
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtFecha"));
    pulsa(Qt::Key_Tab);
    teclea(QStringLiteral("1"));
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(c->lblProveedor->text(), QStringLiteral("MATERIALES DEL NORTE, SA"));
    teclea(QStringLiteral("cemento y varilla"));
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtFechaLib"));
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("chkProducto"));
    EXPECT_TRUE(c->chkProducto->isChecked());
    // Past the kind and the tabs to the requests' grid: the request typed, Enter moves to the next row.
    for (int i = 0; i < 3 && nombreFoco() != QLatin1String("fgSMS"); ++i)
        pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("fgSMS"));
    teclea(QStringLiteral("1001"));
    pulsa(Qt::Key_Return);
    asienta();
    EXPECT_EQ(c->fgSMS->TextMatrix(1, 2), QStringLiteral("MATERIAL PARA BACHEO"));
    EXPECT_EQ(c->fgSMS->Row(), 2);
    pulsa(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(c->TabStrip1->currentIndex(), 1);
    ASSERT_EQ(nombreFoco(), QStringLiteral("fgProductos"));
    ASSERT_EQ(c->fgProductos->Rows(), 3);
    EXPECT_EQ(c->fgProductos->Col(), int(Contratos::ColMarca));
    // Brand, days and price of each product, Enter from cell to cell; the last price ends on Grabar.
    for (int fila = 1; fila <= 2; ++fila) {
        for (const char* valor : {"tolteca", "5", "10.50"}) {
            teclea(QString::fromLatin1(valor));
            pulsa(Qt::Key_Return);
            asienta();
        }
    }
    EXPECT_EQ(c->fgProductos->TextMatrix(1, Contratos::ColImporte), QStringLiteral("105.00"));
    EXPECT_EQ(c->lblTotal->text(), QStringLiteral("157.50"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("btnGrabar"));
    pulsa(Qt::Key_Return);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Contrato guardado con éxito."));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd WHERE COP_Folio = 700 AND COP_Marca = "
                                    "'tolteca' AND COP_TiempoENT = 5")),
              2);
    // Loaded again by its number, which stayed in its box.
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtFolio"));
    EXPECT_EQ(c->txtFolio->text(), QStringLiteral("700"));
    pulsa(Qt::Key_Tab);
    EXPECT_FALSE(c->lblNuevo->isVisible());
    EXPECT_EQ(c->txtObservaciones->text(), QStringLiteral("CEMENTO Y VARILLA"));
    EXPECT_EQ(c->fgSMS->TextMatrix(1, 0), QStringLiteral("1001"));
    EXPECT_EQ(c->fgProductos->TextMatrix(1, Contratos::ColDescripcion), QStringLiteral("CEMENTO GRIS, SACO 50 KG"));
    EXPECT_EQ(c->lblTotal->text(), QStringLiteral("157.50"));
    EXPECT_TRUE(c->btnCancelar->isEnabled());
    pulsa(Qt::Key_S, Qt::AltModifier);

    // ---- The report, into the print preview ----
    auto* r = abre<frmContratosRep>("CONTRATOSREP", "frmContratosRep");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(nombreFoco(), QStringLiteral("sText1(1)"));
    EXPECT_EQ(r->lblNomProv->text(), QStringLiteral("TODOS LOS PROVEEDORES"));
    pulsa(Qt::Key_I, Qt::AltModifier);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("REPORTE DE AVANCE DE CONTRATOS")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("1 - MATERIALES DEL NORTE, SA")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("157.50")));
    bool vista = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<FrmVistaPrevia*>(w)) vista = vista || v->trabajo().pageText(1) == pagina;
    EXPECT_TRUE(vista);
}

TEST_F(VentanasContratos, TheGridsKeepRequestsWithoutGapsAndACostCentreCellUntilItHasAnAmount)
{
    auto* c = abre<frmContratos>("REGCONTRATOS", "frmContratos");
    ASSERT_NE(c, nullptr);
    teclea(QStringLiteral("701"));
    pulsa(Qt::Key_Tab);
    pulsa(Qt::Key_Tab);
    teclea(QStringLiteral("1"));
    pulsa(Qt::Key_Tab);
    c->chkMonto->click();
    c->fgSMS->setFocus();
    QApplication::processEvents();
    // A request typed two rows below the last one goes to the first free row.
    c->fgSMS->setRows(4);
    c->fgSMS->Select(3, 0);
    teclea(QStringLiteral("1"));
    asienta();
    EXPECT_EQ(c->fgSMS->Row(), 1);
    EXPECT_TRUE(c->fgSMS->TextMatrix(3, 0).trimmed().isEmpty());
    teclea(QStringLiteral("1001"));
    pulsa(Qt::Key_Return);
    asienta();
    EXPECT_EQ(c->fgSMS->TextMatrix(1, 0), QStringLiteral("1001"));

    pulsa(Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(nombreFoco(), QStringLiteral("fgCentrosCostos"));
    ASSERT_EQ(c->fgCentrosCostos->Col(), 2);
    const int fila = c->fgCentrosCostos->Row();
    // A zero amount typed and entered is told once and the cursor stays; so is Enter or Right
    // on the cell left at zero; an amount lets the cursor go on.
    const QString aviso = QStringLiteral("Debe de especificar un Importe para el Centro de Costos...");
    ui.clear();
    teclea(QStringLiteral("0"));
    pulsa(Qt::Key_Return);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{aviso});
    EXPECT_EQ(c->fgCentrosCostos->Row(), fila);
    EXPECT_EQ(c->fgCentrosCostos->Col(), 2);
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Right}) {
        ui.clear();
        pulsa(tecla);
        asienta();
        EXPECT_EQ(ui.messages(), QStringList{aviso});
        EXPECT_EQ(c->fgCentrosCostos->Row(), fila);
        EXPECT_EQ(c->fgCentrosCostos->Col(), 2);
    }
    ui.clear();
    teclea(QStringLiteral("250"));
    pulsa(Qt::Key_Return);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(c->lblTotal->text(), QStringLiteral("250.00"));
    pulsa(Qt::Key_S, Qt::AltModifier);
}

} // namespace
} // namespace talvero::test
