// Not a test: a program (datosempresa_demo) that shows the company settings window inside a
// main window on the demo company (dist/demo) with its accounting database, so a person can look
// at it; with TALVERO_OPCION=frmAgregarEmpresa it shows the new-company window as the companies
// list opens it. It reuses the tests' fixtures, hence the test form. Run with
//
//     [TALVERO_OPCION=DATOSEMPRESA] [TALVERO_PESTANA=5] [TALVERO_SEGUNDOS=20] build/tests/datosempresa_demo
#include "admin/procedures.h"
#include "admin/ui/frmdatosempresa.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/qtui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "support/contabilidad.h"
#include "support/principal_demo.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

namespace talvero {
void RegistraArea_admin();
}

namespace talvero::test {
namespace {

class MuestraDatosEmpresa : public EnlaceContableTest {};

TEST_F(MuestraDatosEmpresa, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    registerCoreProcedures();
    loadDemoCompany(gCnn);
    gEmpClave = 1;
    gUsuarioID = 1;
    // The demo's chart of accounts in a stand-in accounting database of its own.
    conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?"),
                 {conta->enlace()});
    DBINSGRAL.Leer();
    Parametros = CParametros{};
    Parametros.LeerParametros(gCnn, gEmpClave);
    gBaseContableDisponible = true;
    ModContabilidad::CargaEstructuraCuenta();
    ModContabilidad::CargaEstructuraCCosto();
    gRutaApp = QDir::tempPath();

    PrincipalDemo demo;
    demo.principal.activateWindow();
    QApplication::setActiveWindow(&demo.principal);
    RegistraArea_admin();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("DATOSEMPRESA"));
    if (opcion == QLatin1String("frmAgregarEmpresa")) {
        const int segundos = qEnvironmentVariableIntValue("TALVERO_SEGUNDOS");
        QTimer::singleShot((segundos > 0 ? segundos : 8) * 1000, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        Despachador::AbreModal(opcion, &demo.principal);
        return;
    }
    Despachador::EjecutaOpcion(opcion);
    asienta();
    if (auto* w = qobject_cast<frmDatosEMPRESA*>(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA"))))
        w->sTabStrip1->setCurrentIndex(qEnvironmentVariableIntValue("TALVERO_PESTANA"));
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
