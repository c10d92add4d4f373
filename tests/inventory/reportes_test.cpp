// The stock reports: a golden page per report on a classified catalogue, and the behaviours the
// pages do not show (no rows, the user's warehouse, a product of two suppliers once).
#include "reportes_fixture.h"

#include "inventory/reportes.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class Reportes : public ReportesTest {
protected:
    // The common starting point, returned by value so that a test changes just its own copy. The
    // cut at 31 March leaves the April documents out, while the range from 1 March to 30 April
    // takes them in. The print time is fixed because a clock reading on the page would break the
    // golden comparison on the next run.
    static FiltrosReporte filtros()
    {
        FiltrosReporte f;
        f.fechaCorte = QDate(2024, 3, 31);
        f.fechaDel = QDate(2024, 3, 1);
        f.fechaAl = QDate(2024, 4, 30);
        f.impresion = QDateTime(QDate(2024, 5, 2), QTime(10, 30));
        return f;
    }
};

TEST_F(Reportes, RelacionDeExistenciasPorPartida)
{
    FiltrosReporte f = filtros();
    f.agrupacion = kPorSublinea;
    // ASSERT rather than EXPECT: when the report prints nothing, the test stops before comparing a
    // page that was not produced.
    ASSERT_TRUE(ImprimeRelacionExistencias(f));
    comparaConGolden(QStringLiteral("relacion_existencias_partida"));
}

TEST_F(Reportes, RelacionDeExistenciasSinCostoDeUnAlmacen)
{
    FiltrosReporte f = filtros();
    f.valuacion = 0;
    f.almacenes = QStringLiteral("1");
    f.sinExistencia = true;
    ASSERT_TRUE(ImprimeRelacionExistencias(f));
    comparaConGolden(QStringLiteral("relacion_existencias_sin_costo"));
}

TEST_F(Reportes, KardexPorAgrupador)
{
    FiltrosReporte f = filtros();
    f.agrupacion = kPorAgrupador;
    ASSERT_TRUE(ImprimeKardex(f));
    comparaConGolden(QStringLiteral("kardex_agrupador"));
}

TEST_F(Reportes, PuntoDeReordenPorCapitulo)
{
    FiltrosReporte f = filtros();
    // With the cut moved to 30 April the entry of 5 April counts, and product 1 in warehouse 1
    // stands at 70 + 50 = 120 instead of 70.
    f.fechaCorte = QDate(2024, 4, 30);
    f.agrupacion = kPorLinea;
    f.alfabetico = false;
    ASSERT_TRUE(ImprimePuntoReorden(f));
    comparaConGolden(QStringLiteral("punto_reorden_capitulo"));
}

TEST_F(Reportes, ListadoTomaPorPartida)
{
    FiltrosReporte f = filtros();
    f.almacenes = QStringLiteral("1");
    f.agrupacion = kPorSublinea;
    ASSERT_TRUE(ImprimeListadoTomaInventario(f));
    comparaConGolden(QStringLiteral("listado_toma_partida"));
}

TEST_F(Reportes, ResumenDeAbrilConElAjuste)
{
    FiltrosReporte f = filtros();
    // The range covers April alone: the adjustment of 2 April and the entry of 5 April fall inside
    // it, and the March documents come before it.
    f.fechaDel = QDate(2024, 4, 1);
    f.fechaAl = QDate(2024, 4, 30);
    f.almacenes = QStringLiteral("1");
    f.agrupacion = 0;
    f.conExistencia = f.sinExistencia = f.negativos = true;
    ASSERT_TRUE(ImprimeResumenInventario(f));
    comparaConGolden(QStringLiteral("resumen_abril"));
}

TEST_F(Reportes, SinRegistrosNoImprime)
{
    FiltrosReporte f = filtros();
    // No product code matches ZZZ, so the report has no rows: it returns false and leaves a
    // message instead of a page.
    f.productos = QStringLiteral("ZZZ");
    f.conExistencia = true;
    EXPECT_FALSE(ImprimeKardex(f));
    EXPECT_EQ(ui.messages().last(), QString::fromUtf8(kSinRegistros));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR FACTURAS"));
    // The ZZZ filter is still set, so the second report is empty on two counts. What is checked is
    // that the same situation carries a different title in each report.
    f.lineas = QStringLiteral("9");
    EXPECT_FALSE(ImprimeRelacionExistencias(f));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Relación de Existencias"));
}

// A user bound to warehouse 2 may not list warehouse 1; an empty list becomes warehouse 2.
TEST_F(Reportes, AlmacenDelUsuario)
{
    // A non-zero value binds the user to that warehouse; zero means a user of every warehouse.
    gAlmacenUsuario = 2;
    FiltrosReporte f = filtros();
    f.almacenes = QStringLiteral("1-2");
    EXPECT_FALSE(ImprimeListadoTomaInventario(f));
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral(
                  "El usuario no esta autorizado para modificar, consultar o procesar documentos en este almacén"));
    f.almacenes.clear();
    ASSERT_TRUE(ImprimeListadoTomaInventario(f));
    // The report writes the list it really used back into the caller's filters, so f must be a
    // variable that the caller can read afterwards.
    EXPECT_EQ(f.almacenes, QStringLiteral("2"));
    // JABÓN entered warehouse 2 alone and CLORO warehouse 1 alone, so the two names show which
    // warehouse was listed.
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("JABÓN LÍQUIDO")));
    EXPECT_FALSE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("CLORO")));
}

// The typed lists come back normalised; a product of two suppliers prints once.
TEST_F(Reportes, ListasNormalizadasYUnaVezPorProducto)
{
    FiltrosReporte f = filtros();
    f.lineas = QStringLiteral("2400-2000, 2000");
    f.agrupacion = kPorProveedor;
    ASSERT_TRUE(ImprimeListadoTomaInventario(f));
    // The reversed range 2400-2000 comes back in ascending order and the blank is dropped, but the
    // second 2000 stays although the range already covers it.
    EXPECT_EQ(f.lineas, QStringLiteral("2000-2400,2000"));
    // Product 1 has stock in two warehouses and two suppliers: 2 is once per warehouse, where a
    // row per supplier would give 4.
    EXPECT_EQ(sPrinter().trabajo().pageText(1).count(QStringLiteral("HOJAS BLANCAS")), 2); // warehouses 1 and 2
}

} // namespace
} // namespace talvero::test
