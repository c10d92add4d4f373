// The demo company's asset register: its scripts apply on a fresh company database of either
// engine, the held computer loads with its holder, a new asset saves on it under the next key
// (after the deleted drill), and the custodians and groups are there for the windows.
#include "activos_fixture.h"

#include "assets/catalogos_activos.h"
#include "assets/historial.h"
#include "assets/movimientos.h"
#include "assets/reportes_activos.h"
#include "assets/personal.h"

namespace talvero::test {
namespace {

class DemoActivosTest : public ActivosTest {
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
        gUsuarioID = 1;
        gDirectorioPrograma = carpeta.path() + QStringLiteral("/");
        Parametros = CParametros{};
    }
};

TEST_F(DemoActivosTest, ElRegistroDeLaDemoSeCargaYRecibeUnActivoNuevo)
{
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Clasificacion"), 6);
    // The pump stands in storage (withdrawn), the drill is deleted.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Eliminado = 0"), 7);
    EXPECT_EQ(PersonalActivos::CargaPersonal().size(), 5);

    const auto computadora = Activos::CargaActivo(5, {}, Activos::SiguienteClave());
    ASSERT_EQ(computadora.estado, Activos::EstadoCarga::Cargado);
    ASSERT_EQ(computadora.responsables.size(), 1);
    EXPECT_EQ(computadora.responsables.first().nombre, QStringLiteral("PATRICIA GÓMEZ RÍOS"));
    EXPECT_EQ(computadora.responsables.first().departamento, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(Activos::CargaActivo(9, {}, 10).estado, Activos::EstadoCarga::Eliminado);

    EXPECT_EQ(Activos::SiguienteClave(), 10);
    EXPECT_EQ(Activos::SiguienteResguardo(), 3);
    auto nuevo = activo(10, QStringLiteral("IMPRESORA LÁSER"));
    nuevo.subgrupo = 3;
    nuevo.ubicacion = 2;
    nuevo.proveedor = 21;
    nuevo.unidad = 1;
    nuevo.resguardo = 2;
    ASSERT_TRUE(Activos::Guarda(nuevo, responsables({4}), {}, false).guardado)
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Usuario = 4"), 3);
    EXPECT_EQ(Activos::ResponsablesDelResguardo(2, 11).size(), 1);
    EXPECT_EQ(Activos::BuscaActivos(QStringLiteral("CMP")).renglones.size(), 2);
}

// What the movement, storage and history windows find on the demo company: the computer's two
// records, the pump in storage, the chairs free to move, the assigned desk refused.
TEST_F(DemoActivosTest, LaDemoTieneMovimientosBodegaEHistorial)
{
    const HistorialActivos::Actuales actuales = HistorialActivos::CargaResponsablesActuales(5);
    EXPECT_EQ(actuales.resguardo, 2);
    const auto anteriores = HistorialActivos::CargaResponsablesAnteriores(5, actuales.resguardo);
    ASSERT_EQ(anteriores.size(), 1);
    EXPECT_EQ(anteriores.first().resguardo, 1);
    EXPECT_EQ(anteriores.first().nombre, QStringLiteral("JOSÉ LUIS RAMÍREZ TORRES"));

    const auto bodega = MovimientosActivos::CargaBodega();
    ASSERT_EQ(bodega.size(), 1);
    EXPECT_EQ(bodega.first().clave, 8);
    EXPECT_TRUE(MovimientosActivos::CargaActivoMovible(7).cargado);
    EXPECT_FALSE(MovimientosActivos::CargaActivoMovible(4).cargado);
    EXPECT_EQ(MovimientosActivos::RegresaDeBodega(8), MovimientosActivos::ResultadoRegreso::Regresado);
    EXPECT_EQ(ReportesActivos::ListaMovimientos({}).size(), 7);
}

} // namespace
} // namespace talvero::test
