// Not a test: a program (recibos_demo) that opens one of the payables windows by its menu key on
// the demo company, so a person can look at it. It reuses the tests' fixture, hence the test
// form. Run with
//
//     TALVERO_OPCION=BITFAC [TALVERO_SEGUNDOS=20] build/tests/recibos_demo
//
// TALVERO_OPCION is BITFAC (the invoice log) or FORMATO_RO (the receipt layout designer).
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/procedures.h"
#include "support/principal_demo.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

class MuestraRecibos : public CompanyDbTest {};

TEST_F(MuestraRecibos, MuestraVentana)
{
    registerCoreProcedures();
    loadDemoCompany(gCnn);
    gEmpClave = 1;
    gUsuarioID = 1;
    // A program folder of its own with the sample layout: the designer writes there.
    QTemporaryDir programa;
    QFile::copy(sourcePath(QStringLiteral("dist/Recibos Oficiales.ROF")), programa.filePath(QStringLiteral("Recibos Oficiales.ROF")));
    gDirectorioPrograma = programa.path() + u'/';
    PrincipalDemo principal;
    RegistraArea_payables();
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("BITFAC")));
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
