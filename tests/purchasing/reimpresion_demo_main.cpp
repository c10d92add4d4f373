// Not a test: a program (reimpresion_oc_demo) that shows the print preview of the tests' issued
// purchase order printed again, through the tests' layout or the shipped one (dist/), inside a
// main window, so a person can look at it. It reuses the reprint tests' fixture, hence the test
// form. Run with
//
//     TALVERO_VENTANA=vista|vista-ord [TALVERO_SEGUNDOS=20] build/tests/reimpresion_oc_demo
#include "reimpresion_fixture.h"

#include "core/platform/ui/qtui.h"
#include "support/principal_demo.h"

namespace talvero::test {
namespace {

class MuestraReimpresionOC : public ReimpresionDbTest {};

TEST_F(MuestraReimpresionOC, MuestraVistaPrevia)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    escribeBytes(gDirectorioPrograma + QStringLiteral("Orden de compra.ORD"),
                 leeBytes(sourcePath(QStringLiteral("dist/Orden de compra.ORD"))));
    PrincipalDemo principal;
    const bool enviado = qEnvironmentVariable("TALVERO_VENTANA") == QLatin1String("vista-ord");
    OrdenCompra::Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    OrdenCompra::Reimprime(o, elige(enviado ? QStringLiteral("Orden de compra") : QStringLiteral("Orden impresa")));
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
