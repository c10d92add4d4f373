// The demo company as the inquiry, the book and the custody printout find it, both engines: the
// held assets with their holders, custody record 2 with its remarks and the officer who signs
// it, and the book of every live asset.
#include "activos_fixture.h"

#include "assets/consulta_activos.h"
#include "assets/impresion_resguardo.h"
#include "assets/libro_activos.h"
#include "core/platform/printer.h"
#include "core/sesion/empresas.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

class DemoConsultaActivosTest : public ActivosTest {
protected:
    void SetUp() override
    {
        // ActivosTest's own SetUp is skipped on purpose: it adds a test company of its own, which would
        // clash with the demo company loaded below.
        CompanyDbTest::SetUp(); // NOLINT(bugprone-parent-virtual-call)
        registerCoreProcedures();
        registerAssetsProcedures();
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        gDirectorioPrograma = carpeta.path() + QStringLiteral("/");
        Parametros = CParametros{};
        Parametros.LeerParametros(gCnn, 1);
    }
    void TearDown() override
    {
        sPrinter().setSalida({});
        ActivosTest::TearDown();
    }
};

TEST_F(DemoConsultaActivosTest, LaDemoEnLaConsultaElResguardoYElLibro)
{
    const auto r = ConsultaActivos::Genera({.asignados = true});
    QList<int> claves;
    for (const auto& x : r.renglones)
        claves << x.clave;
    EXPECT_EQ(claves, (QList<int>{1, 4, 5, 6}));
    EXPECT_EQ(r.renglones[2].responsable, QStringLiteral("PATRICIA GÓMEZ RÍOS"));

    const auto resguardo = ImpresionResguardo::CargaResguardo(2);
    ASSERT_TRUE(resguardo.existe);
    ASSERT_EQ(resguardo.responsables.size(), 1);
    ImpresionResguardo::Opciones o;
    o.observaciones = true;
    o.elaboro = QStringLiteral("PERSONAL DE CONTROL");
    ASSERT_TRUE(ImpresionResguardo::Imprime(resguardo, o, sPrinter()));
    const QString texto = ImpresoActual();
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTROL PATRIMONIAL RA-01")));
    EXPECT_TRUE(texto.contains(QStringLiteral("LIC. MARIO ESTRADA LUNA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EQUIPO CON TECLADO Y RATON INALAMBRICOS.")));

    EXPECT_EQ(LibroActivos::Consulta().size(), cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Eliminado = 0"));
}

} // namespace
} // namespace talvero::test
