// Not a test: a program (activo_demo) that shows the asset record window inside a main window on
// the demo company (dist/demo) with its chart of accounts, so a person can look at it. It reuses the tests' fixtures,
// hence the test form. Run with
//
//     [TALVERO_CLAVE=5] [TALVERO_OPCION=Act4] [TALVERO_SEGUNDOS=20] build/tests/activo_demo
//
// TALVERO_CLAVE loads that asset once the window is open; TALVERO_OPCION names another menu
// option or window of the area (frmActivo_Buscar).
#include "assets/procedures.h"
#include "assets/ui/frmactivo.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/qtui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "support/principal_demo.h"
#include "support/contabilidad.h"
#include "support/testdb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace talvero {
void RegistraArea_assets();
}

namespace talvero::test {
namespace {

class MuestraActivo : public EnlaceContableTest {};

TEST_F(MuestraActivo, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    registerCoreProcedures();
    loadDemoCompany(gCnn);
    gEmpClave = 1;
    gUsuarioID = 1;
    DBINSGRAL.Leer();
    Parametros = CParametros{};
    Parametros.LeerParametros(gCnn, gEmpClave);
    // The demo's chart of accounts in a stand-in accounting database of its own.
    conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta->enlace();
    gBaseContableDisponible = true;
    ModContabilidad::CargaEstructuraCuenta();
    QTemporaryDir carpeta;
    gDirectorioPrograma = carpeta.path() + u'/';

    PrincipalDemo demo;
    demo.principal.activateWindow();
    QApplication::setActiveWindow(&demo.principal);
    RegistraArea_assets();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Act4"));
    if (Despachador::BuscaOpcion(opcion))
        Despachador::EjecutaOpcion(opcion);
    else
        Despachador::AbreVentana(opcion);
    if (const int clave = qEnvironmentVariableIntValue("TALVERO_CLAVE"); clave > 0) {
        // As the search hands an asset over: chosen there, loaded when the search closes.
        asienta();
        if (auto* w = qobject_cast<frmActivo*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo")))) {
            w->AbreBusqueda();
            asienta();
            gClaveActivoBuscado = clave;
            if (QWidget* b = Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")))
                b->parentWidget()->close();
        }
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
