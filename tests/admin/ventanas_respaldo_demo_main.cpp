// Not a test: a program (ventanas_respaldo_demo) that shows one database administration window
// on the demo company, so a person can look at it. It reuses the tests' company fixture, hence
// the test form. Run with
//
//     TALVERO_VENTANA=SQLServer [TALVERO_SEGUNDOS=20] build/tests/ventanas_respaldo_demo
//
// TALVERO_VENTANA names the window: SQLServer, frmProgramadorRespaldos, frmInicializaBase,
// frmRegenerarSaldos. TALVERO_MODO=2 or 4 shows the backup window in restore or delete mode.
#include "admin/procedures.h"
#include "admin/ui/frmsqlserver.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/contabilidad.h"
#include "support/principal_demo.h"

#include <QRadioButton>

namespace talvero {
void RegistraArea_admin();
}

namespace talvero::test {
namespace {

class MuestraRespaldoTest : public CompanyDbTest {};

TEST_F(MuestraRespaldoTest, MuestraVentana)
{
    registerCoreProcedures();
    RegistraArea_admin();
    loadDemoCompany(gCnn);
    gEmpClave = 1;
    gNombreComputadora = QStringLiteral("SERVIDOR");
    ContabilidadPrueba conta;
    conta.mascaras(QStringLiteral("9999 999 999"), QStringLiteral("99 99 999"));
    Parametros.EMP_DBaseContableCta = conta.enlace();
    Parametros.EMP_EnlaceContable = true;
    gBaseContableDisponible = true;
    PrincipalDemo demo;
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("SQLServer"));
    ASSERT_TRUE(Despachador::AbreVentana(ventana));
    QWidget* w = Despachador::VentanaAbierta(ventana);
    ASSERT_NE(w, nullptr);
    if (auto* respaldo = qobject_cast<frmSQLServer*>(w)) {
        const int modo = qEnvironmentVariableIntValue("TALVERO_MODO");
        if (modo == 2) respaldo->optRestaurar->setChecked(true);
        if (modo == 4) respaldo->optEliminar->setChecked(true);
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
