// The custody history of an asset, both engines: after two transfers (10 to 11 to 12) the holders
// of 12 are current and those of 10 and 11 earlier, each once with its date of change; open lines
// and other assets' lines stay out; the use shows only as the capture writes it; and the
// printout's page.
#include "activos_fixture.h"

#include "assets/historial.h"
#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

using namespace HistorialActivos;

class HistorialTest : public ActivosTest {
protected:
    const QDateTime cambio10{QDate(2025, 2, 3), QTime(10, 15, 0)};
    const QDateTime cambio11{QDate(2025, 9, 20), QTime(16, 40, 5)};

    void SetUp() override
    {
        ActivosTest::SetUp();
        Activos::DatosActivo a = activo(1);
        a.serie = QStringLiteral("SN-77");
        a.tipo = QStringLiteral("CPU");
        a.conjunto = true;
        a.piezas = 3;
        guardaNuevo(a);
        guardaNuevo(activo(2, QStringLiteral("MONITOR 24 PULGADAS")));
        ejecuta("UPDATE INV_Activo SET ACT_Uso = 'Personal', ACT_NResguardo = 12 WHERE ACT_Clave = 1");
        ejecuta("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = 1");
        ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (1, 3)");
        // Record 10: Ana (closed twice, once for a second line of hers), and asset 2 of Luis;
        // record 11: Luis closed, Eva still open; record 12: Eva now.
        ejecuta("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario, INV_FechaCambio) VALUES "
                "(10, 1, 1, ?), (10, 2, 2, ?), (11, 1, 2, ?), (11, 1, 3, NULL), (12, 1, 3, NULL)",
                {cambio10, cambio10, cambio11});
        // The chain: 12 replaced 11, which replaced 10 (12 also carries 10, as a moved chain does).
        ejecuta(
            "INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Indice, INV_Anterior) VALUES (11, 1, 10), (12, 1, 11), "
            "(12, 2, 10), (10, 1, 0)");
    }
};

TEST_F(HistorialTest, DosTraspasosMuestranLosTitularesActualesYLosAnteriores)
{
    const ActivoHistorial a = CargaActivoHistorial(0, QStringLiteral("INV-1"));
    ASSERT_TRUE(a.encontrado);
    EXPECT_EQ(a.clave, 1);
    EXPECT_EQ(a.uso, QStringLiteral("Personal"));
    EXPECT_TRUE(a.conjunto);
    EXPECT_EQ(a.piezas, 3);
    EXPECT_EQ(a.grupo, 1);

    const Actuales actuales = CargaResponsablesActuales(1);
    EXPECT_TRUE(actuales.existe);
    EXPECT_EQ(actuales.resguardo, 12);
    ASSERT_EQ(actuales.titulares.size(), 1);
    EXPECT_EQ(actuales.titulares.first().nombre, QStringLiteral("EVA RUIZ"));

    const QList<TitularAnterior> anteriores = CargaResponsablesAnteriores(1, actuales.resguardo);
    ASSERT_EQ(anteriores.size(), 2);
    EXPECT_EQ(anteriores.at(0).resguardo, 11);
    EXPECT_EQ(anteriores.at(0).nombre, QStringLiteral("LUIS SOTO"));
    EXPECT_EQ(anteriores.at(0).fecha, cambio11);
    EXPECT_EQ(anteriores.at(1).resguardo, 10);
    EXPECT_EQ(anteriores.at(1).nombre, QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(anteriores.at(1).fecha, cambio10);
}

TEST_F(HistorialTest, UnActivoSinResguardoODesconocido)
{
    const Actuales sinResguardo = CargaResponsablesActuales(2);
    EXPECT_TRUE(sinResguardo.existe);
    EXPECT_TRUE(sinResguardo.titulares.isEmpty());
    EXPECT_TRUE(CargaResponsablesAnteriores(2, sinResguardo.resguardo).isEmpty());
    EXPECT_FALSE(CargaResponsablesActuales(99).existe);
    EXPECT_FALSE(CargaActivoHistorial(99).encontrado);

    // The use compared as stored, blanks aside: another case, or a text that is none of the
    // three, shows nothing.
    for (const auto& [guardado, visto] :
         {std::pair{"Compartido", "Compartido"}, std::pair{"Colectivo ", "Colectivo"}, std::pair{"PERSONAL", ""},
          std::pair{"compartido", ""}, std::pair{"OTRO", ""}}) {
        ejecuta("UPDATE INV_Activo SET ACT_Uso = ? WHERE ACT_Clave = 2", {QString::fromUtf8(guardado)});
        EXPECT_EQ(CargaActivoHistorial(2).uso, QString::fromUtf8(visto));
    }
}

TEST_F(HistorialTest, LaImpresionDelHistorial)
{
    PrinterControl& impresora = sPrinter();
    const ActivoHistorial a = CargaActivoHistorial(1);
    const Actuales actuales = CargaResponsablesActuales(1);
    ImprimeHistorial(a, actuales, CargaResponsablesAnteriores(1, actuales.resguardo), impresora);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("HISTORIAL DE RESGUARDO DE ACTIVOS"));
    ComparaConGolden(QStringLiteral("historial_resguardo"), QStringLiteral("assets"));
}

} // namespace
} // namespace talvero::test
