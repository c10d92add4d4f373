// Not a test: a program (entradas_demo) that opens one of the purchase receipts' windows by its
// menu key on the demo company (its stock movements, an order to receive and a posted receipt),
// so a person can look at it. It reuses the tests' fixture, hence the test form. Run with
//
//     TALVERO_OPCION=Inventario4 [TALVERO_SEGUNDOS=20] build/tests/entradas_demo
//
// TALVERO_OPCION is Inventario4 (the receipt window), SOLPAGOENT (instalments) or RepInvfisico3
// (the report); TALVERO_FACTURAS=1 makes the company capture invoices; TALVERO_FOLIO shows that
// receipt in the instalment window, as if typed into its folio box (a display without a window
// manager gives the window no focus to leave).
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/demoentradas.h"
#include "inventory/demoexistencias.h"
#include "inventory/procedures.h"
#include "inventory/ui/frmentsolicpago.h"
#include "inventory/ui/registro_inventario.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"
#include "support/testdb.h"

#include "controls/ui/stext.h"

namespace talvero::test {
namespace {

class MuestraEntradas : public CompanyDbTest {};

TEST_F(MuestraEntradas, MuestraVentana)
{
    registerCoreProcedures();
    registerInventoryProcedures();
    loadDemoCompany(gCnn);
    gEmpClave = 1;
    gUsuarioID = 1;
    gNombreComputadora = QStringLiteral("ALMACEN-01");
    Parametros.PAR_CapturaFacturas = qEnvironmentVariableIntValue("TALVERO_FACTURAS") != 0;
    Parametros.PAR_SepararIVA = true;
    const QDate hoy = QDate::currentDate();
    Inventario::CargaExistenciasDemo(gCnn, hoy);
    ASSERT_GT(Inventario::CargaEntradasDemo(hoy), 0);

    PrincipalDemo principal;
    Inventario::RegistraVentanasInventario();
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Inventario4")));
    if (auto* w = qobject_cast<frmEntSolicPago*>(Despachador::VentanaAbierta(QStringLiteral("frmEntSolicPago")));
        w && qEnvironmentVariableIsSet("TALVERO_FOLIO")) {
        w->rtxtbox1[0]->setText(qEnvironmentVariable("TALVERO_FOLIO"));
        w->Logica().SalirFolio();
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
