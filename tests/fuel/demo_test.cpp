// The demo company's fuel orders: its scripts apply on a fresh company database of either engine,
// its vehicles and drivers are there for the catalog boxes, its two orders load in the window as
// they were written (the recorded one for the warehouses' pick-up truck, the cancelled private
// one), and a new order typed on it saves under folio 3.
#include "energeticos_fixture.h"

namespace talvero::test {
namespace {

using namespace oen;

class DemoEnergeticosTest : public EnergeticosTest {
protected:
    void SetUp() override
    {
        // EnergeticosTest's own SetUp is skipped on purpose: it adds a test company of its own, which would
        // clash with the demo company loaded below.
        EnlaceContableTest::SetUp(); // NOLINT(bugprone-parent-virtual-call)
        registerCoreProcedures();
        registerAccountingProcedures();
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        gFechaProceso = noDate();
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        gCCostosUsuario = {QStringLiteral("01 01 001"), QStringLiteral("01 01 002")};
        Parametros.EMP_PttosValidarCuentayCCosto = true;
        Parametros.PAR_GrupoVehiculos = 5;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    }
};

TEST_F(DemoEnergeticosTest, DemoOrdersLoadAndANewOneSaves)
{
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Eliminado = 0 AND LIN_Clave = 5")), 3);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Personal WHERE CAT_Eliminado = 0")), 5);
    abre();
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("3"));

    folio(1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_FALSE(o->EsNueva());
    EXPECT_FALSE(o->EsCancelada());
    EXPECT_EQ(c.Texto(txtVehiculo), QStringLiteral("1"));
    EXPECT_EQ(c.Texto(txtConductor), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(2, o->col.descripcion), QStringLiteral("ACEITE PARA MOTOR A GASOLINA SAE 15W-40"));
    EXPECT_EQ(o->CentroCostoEncabezado(), QStringLiteral("01 01 002"));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("1,948.80"));

    folio(2);
    EXPECT_TRUE(o->EsCancelada());
    EXPECT_TRUE(c.Marcado(chkParticular));
    EXPECT_EQ(c.Texto(txtConductorNom), QStringLiteral("ARMANDO ZÚÑIGA PÉREZ"));

    // A new order for the water truck, on the demo's fuel account.
    o->cmdNuevo_Click();
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("3"));
    encabezado(QStringLiteral("01 01 002"));
    c.FijaTexto(txtVehiculo, QStringLiteral("2"));
    c.FijaTexto(txtConductor, QStringLiteral("3"));
    renglon(1, QStringLiteral("04 01 001 0002"), {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("120"), QStringLiteral("24.60"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT OED_CCostos FROM COM_OrdenEnergeticosDet WHERE OED_Folio = 3")).toString(),
              QStringLiteral("01 01 002"));
}

} // namespace
} // namespace talvero::test
