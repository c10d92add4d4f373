// The general catalogs' printouts on both engines, as golden page texts
// (tests/catalogs/golden/): warehouses, origins and destinations, taxes, currencies and the
// movement types with their two runs; and what each does when nothing matches.
#include "catalogos_fixture.h"
#include "golden.h"

#include "catalogs/catalogos_generales.h"
#include "core/platform/printer.h"

#include <QFile>

namespace talvero::test {
namespace {

// Loads a few rows per general catalog, prints them through one shared PrinterControl and checks
// the result structure, the page text and the messages shown. Catalogs with a single key list go
// through ImpresionCatalogo, built from a DefinicionImpresion; the movement types go through
// functions that take one list for entries and another for exits. Page text is read from impresora
// right after each printout, so it belongs to the latest job. The expected counts follow from the
// rows inserted in SetUp.
class ImpresionGenerales : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        const auto ejecuta = [](const QString& sql) { gCnn.execute(sql); };
        ejecuta(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_CuentaContab, "
            "ALM_Activo) VALUES (1, 1, 'ALMACÉN GENERAL', 'Planta Norte, Carr. a San Luis km 3.5', '1150 001', 1)"));
        // This warehouse has a NULL location and is inactive, so the golden page covers an empty
        // column and a row that is not in use beside the complete one.
        ejecuta(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_CuentaContab, "
            "ALM_Activo) VALUES (1, 3, 'ALMACÉN DE QUÍMICOS', NULL, '1150 001', 0)"));
        ejecuta(
            QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion) VALUES (2, "
                           "'POZO 14 LA LOMA', 'Col. La Loma')"));
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES "
            "(1, 'IVA 16%', 16, 1)"));
        // A rate with a fraction, 10.5, beside the whole 16, so the page shows how both are laid
        // out.
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES "
            "(2, 'RETENCION ISR', 10.5, 0)"));
        ejecuta(
            QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES "
                           "(1, 'PESOS', 1, 1)"));
        // A parity with thousands and a fraction beside the plain 1 of the first currency.
        ejecuta(
            QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES "
                           "(2, 'EUROS', 1234.5, 0)"));
        // Movement types, key 0 of both kinds included: it never prints.
        for (const char* fila :
             {"'E', 0, 'NINGUNA', 0, 0", "'E', 1, 'INVENTARIO INICIAL', 1, 1", "'E', 4, 'DONACION', 1, 0",
              "'S', 0, 'NINGUNA', 0, 0", "'S', 1, 'CONSUMO INTERNO', 0, 0", "'S', 2, 'MERMA', 0, 0"})
            ejecuta(QStringLiteral("INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, "
                                   "TES_CapturaCosto, TES_ActualizaCosto) VALUES (") +
                    QString::fromLatin1(fila) + u')');
    }
    PrinterControl impresora;
};

TEST_F(ImpresionGenerales, SingleListPrintoutsAsGoldenPages)
{
    // One printout: what to print, the golden file for its first page and the rows it must report,
    // which are those SetUp inserted for that catalog.
    struct Caso {
        DefinicionImpresion definicion;
        const char* golden;
        int registros;
    };
    const QList<Caso> casos = {{Catalogos::CatAlmacen(), "catalmacen.txt", 2},
                               {Catalogos::CatTipoOrigenDestino(), "cattipoorigendestino.txt", 1},
                               {Catalogos::CatTipoImpuesto(), "cattipoimpuesto.txt", 2},
                               {Catalogos::CatTipoMoneda(), "cattipomoneda.txt", 2}};
    for (const Caso& caso : casos) {
        // The loop shares its assertions among four catalogs; the trace puts the golden file's
        // name in a failure.
        SCOPED_TRACE(caso.golden);
        ImpresionCatalogo impresion(caso.definicion);
        // An empty list sets no key restriction, so every row inserted for the catalog is
        // expected.
        const auto r = impresion.Imprime(QString(), true, impresora, kHoy);
        EXPECT_EQ(r.registros, caso.registros);
        // Compared inside the loop, because the next pass prints with the same impresora and
        // trabajo() then gives that later job.
        comparaConGolden(QString::fromLatin1(caso.golden), impresora.trabajo().pageText(1));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Nothing matches: each printout's own words (the origins and destinations say nothing), and
// no job is begun.
TEST_F(ImpresionGenerales, NoRowsTellsEachWindowsWordsAndBeginsNoJob)
{
    int salidas = 0;
    // Counts the jobs that leave the printer. It has to be set before the first Imprime, or an
    // earlier job would go uncounted.
    impresora.setSalida([&](const PrintJob&) { ++salidas; });
    // The highest key SetUp gives these catalogs is 3, so 50-60 selects nothing in any of them.
    for (const DefinicionImpresion& d : {Catalogos::CatAlmacen(), Catalogos::CatTipoOrigenDestino(),
                                         Catalogos::CatTipoImpuesto(), Catalogos::CatTipoMoneda()})
        EXPECT_FALSE(ImpresionCatalogo(d).Imprime(QStringLiteral("50-60"), true, impresora, kHoy).impreso);
    // Only the entries' list is given and no entry has key 50; the empty exits' list does not
    // bring the exits in.
    const auto r = Catalogos::ImprimeTiposEntradaSalida(QStringLiteral("50"), QString(), true, impresora, kHoy);
    EXPECT_FALSE(r.impreso);
    EXPECT_EQ(salidas, 0);
    EXPECT_FALSE(impresora.trabajoAbierto());
    // Five printouts leave four notices, in printing order: warehouses, taxes, currencies and
    // movement types. The texts are compared letter by letter, since each printout has its own.
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Aviso: no se encontraron registros por mostrar"),
                                          QStringLiteral("Aviso: No se encontraron registros por mostrar"),
                                          QStringLiteral("Aviso: No se encotraron registros por mostrar"),
                                          QStringLiteral("Aviso: no se encontraron registros por mostrar")}));
}

TEST_F(ImpresionGenerales, MovementTypesPrintEntriesThenExitsWithTheirTotals)
{
    QString entradas, salidas;
    // The reversed range 4-0 is put in order, and each list is tied to its own TES_Tipo. The
    // parentheses around the OR make the key 0 exclusion hold for both kinds, even though 0-4
    // includes 0.
    EXPECT_EQ(
        Catalogos::ConsultaTiposEntradaSalida(QStringLiteral("4-0"), QStringLiteral("2"), true, &entradas, &salidas),
        QStringLiteral(
            "SELECT * FROM INV_TipoEntradaSalida  WHERE (((TES_Clave BETWEEN 0 AND 4) AND TES_Tipo = 'E') or "
            "((TES_Clave = 2) AND TES_Tipo = 'S')) AND TES_Clave <> 0 ORDER BY TES_Tipo, TES_Clave"));
    // The cleaned lists come back through the pointers, as they were understood and not as typed.
    EXPECT_EQ(entradas, QStringLiteral("0-4"));
    EXPECT_EQ(salidas, QStringLiteral("2"));

    const auto todos = Catalogos::ImprimeTiposEntradaSalida(QString(), QString(), false, impresora, kHoy);
    // Six types were inserted and two of them have key 0, which leaves four.
    EXPECT_EQ(todos.registros, 4);
    comparaConGolden(QStringLiteral("cattipoentradasalida.txt"), impresora.trabajo().pageText(1));

    // Both lists given, key 0 listed for both kinds: neither prints.
    const auto listas =
        Catalogos::ImprimeTiposEntradaSalida(QStringLiteral("0-4"), QStringLiteral("0,2"), true, impresora, kHoy);
    // Entries 0-4 give keys 1 and 4, exits 0,2 give key 2: three rows.
    EXPECT_EQ(listas.registros, 3);
    // Only the exits' list: no entry type prints.
    const auto soloSalidas =
        Catalogos::ImprimeTiposEntradaSalida(QString(), QStringLiteral("1"), true, impresora, kHoy);
    EXPECT_EQ(soloSalidas.registros, 1);
    // With no entry rows the entries' heading must be missing too, not just its lines.
    EXPECT_FALSE(impresora.trabajo().pageText(1).contains(QStringLiteral("Entradas")));
}

} // namespace
} // namespace talvero::test
