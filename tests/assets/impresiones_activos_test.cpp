// The locations' and the custodians' printouts, both engines: their pages as golden texts
// (tests/assets/golden/), the order the location window chose, the custodians' filters (those
// without directorate or department, one directorate, a department typed as 7), an empty
// custodian list and an empty location table, and a cancel that still ends with the total.
#include "activos_fixture.h"

#include "assets/catalogos_activos.h"
#include "assets/personal.h"
#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

const QDate kDiaImpresion(2024, 3, 5);

class ImpresionesActivosTest : public ActivosTest {
protected:
    void SetUp() override
    {
        ActivosTest::SetUp();
        ejecuta(
            "INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (2, 'ALMACEN GENERAL', "
            "'SR. ZENON RUIZ'), (3, 'BODEGA NORTE', 'ARQ. CARLA MENA')");
        ejecuta(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (5, 0, 'DIRECCION DE OBRAS'), "
            "(5, 12, 'DEPTO. DE PROYECTOS')");
        // Juan's directorate has no row of its own; Pedro is discharged.
        ejecuta(
            "INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (4, 'JUAN LARA', 0), (5, 'PEDRO GIL', 1), "
            "(6, 'MARIA LUNA', 0)");
        ejecuta(
            "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (4, 9, '000001'), (5, 3, '000007'), "
            "(6, 5, '000012')");
    }

    // The keys printed on the rows of the last job (the first field of each row after the headings).
    QList<int> clavesImpresas(int margen)
    {
        QList<int> claves;
        const PrintJob& job = impresora.trabajo();
        for (const PrintPage& p : job.pages)
            for (const QString& linea : p.text()) {
                const QString campo = linea.mid(margen, 6).trimmed();
                bool numero = false;
                const int clave = campo.toInt(&numero);
                if (numero && linea.size() > margen + 8) claves << clave;
            }
        return claves;
    }

    // The program's control: the golden comparison reads its last job.
    PrinterControl& impresora = sPrinter();
    void TearDown() override
    {
        impresora.setSalida({});
        ActivosTest::TearDown();
    }
};

TEST_F(ImpresionesActivosTest, LasUbicacionesSalenEnElOrdenElegido)
{
    const auto r = CatalogosActivos::ImprimeUbicaciones(2, impresora, kDiaImpresion);
    EXPECT_TRUE(r.impreso);
    EXPECT_EQ(r.registros, 3);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("CATALOGO DE UBICACIONES al 05/Mar/2024"));
    ComparaConGolden(QStringLiteral("ubicaciones_por_responsable"), QStringLiteral("assets"));

    struct Caso {
        int orden;
        QList<int> claves;
    };
    for (const Caso& c : {Caso{0, {1, 2, 3}}, Caso{1, {2, 3, 1}}, Caso{2, {3, 1, 2}}}) {
        SCOPED_TRACE(c.orden);
        CatalogosActivos::ImprimeUbicaciones(c.orden, impresora, kDiaImpresion);
        EXPECT_EQ(clavesImpresas(33), c.claves);
    }
}

TEST_F(ImpresionesActivosTest, SinUbicacionesSeAvisaYNoHayTrabajo)
{
    ejecuta("DELETE FROM INV_Ubicaciones");
    int salidas = 0;
    impresora.setSalida([&](const PrintJob&) { ++salidas; });
    const auto r = CatalogosActivos::ImprimeUbicaciones(0, impresora, kDiaImpresion);
    EXPECT_FALSE(r.impreso);
    EXPECT_EQ(salidas, 0);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: no se encontraron registros por mostrar")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Mantenimiento a Tipos de UBICACIONES"));
}

// A cancel prints its line after the margin and still ends with the total of the rows printed.
TEST_F(ImpresionesActivosTest, UnaCancelacionTerminaConElTotalImpreso)
{
    for (int k = 10; k < 150; ++k)
        ejecuta(
            "INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (?, ?, 'RESPONSABLE')",
            {k, QStringLiteral("LUGAR %1").arg(k)});
    ui.cancelProgressAt(2);
    const auto r = CatalogosActivos::ImprimeUbicaciones(0, impresora, kDiaImpresion);
    EXPECT_TRUE(r.cancelado);
    EXPECT_LT(r.registros, 143);
    const QStringList ultima = impresora.trabajo().pages.last().text();
    ASSERT_GE(ultima.size(), 3);
    EXPECT_EQ(ultima.at(ultima.size() - 3), QString(33, u' ') + QString::fromLatin1(kImpresionCancelada));
    EXPECT_EQ(ultima.last(), QString(33, u' ') + QStringLiteral("TOTAL DE REGISTROS: %1").arg(r.registros));
}

TEST_F(ImpresionesActivosTest, ElCatalogoDePersonalPorNombre)
{
    const auto r = PersonalActivos::ImprimePersonal({}, impresora, kDiaImpresion);
    EXPECT_EQ(r.registros, 5);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("CATALOGO DE PERSONAL"));
    ComparaConGolden(QStringLiteral("personal_todos"), QStringLiteral("assets"));
}

TEST_F(ImpresionesActivosTest, LosFiltrosDelCatalogoDePersonal)
{
    struct Caso {
        const char* nombre;
        PersonalActivos::FiltroImpresion filtro;
        QList<int> claves;
    };
    const Caso casos[] = {
        {"sin dirección", {true, false, 0, 0}, {3}},     {"sin departamento", {false, true, 0, 0}, {3}},
        {"una dirección", {false, false, 3, 0}, {1, 2}}, {"departamento 7", {false, false, 3, 7}, {1, 2}},
        {"otra dirección", {false, false, 5, 12}, {6}},  {"nadie", {false, false, 8, 0}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = PersonalActivos::ImprimePersonal(c.filtro, impresora, kDiaImpresion);
        EXPECT_TRUE(r.impreso);
        EXPECT_EQ(clavesImpresas(5), c.claves);
        EXPECT_EQ(impresora.trabajo().pages.last().text().last(),
                  QString(20, u' ') + QStringLiteral("TOTAL DE REGISTROS: %1").arg(c.claves.size()));
    }
    // Those without a directorate print their key and name only.
    PersonalActivos::ImprimePersonal({true, false, 0, 0}, impresora, kDiaImpresion);
    ComparaConGolden(QStringLiteral("personal_sin_direccion"), QStringLiteral("assets"));
}

} // namespace
} // namespace talvero::test
