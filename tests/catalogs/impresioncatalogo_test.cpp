// The catalog printout on the genres, both engines: the statement a key list gives, the pages
// as golden texts (tests/catalogs/golden/), an empty catalog, a list that selects nothing, a
// printout that finds no rows, and a cancel while the pages are laid out.
#include "catalogs/catalogos_definiciones.h"
#include "catalogos_fixture.h"
#include "core/platform/printer.h"
#include "golden.h"

namespace talvero::test {
namespace {

class ImpresionCatalogoTest : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        genero(1, QStringLiteral("ABARROTES"));
        genero(2, QStringLiteral("PAPELERIA"), false);
        genero(3, QStringLiteral("LIMPIEZA"));
        genero(4, QStringLiteral("COMPUTO Y ACCESORIOS DE OFICIN")); // 30 characters: cut by its field
        genero(7, QStringLiteral("BLANCOS"));
    }
    ImpresionCatalogo impresion{Catalogos::CatTipoProducto()};
    PrinterControl impresora;
};

TEST_F(ImpresionCatalogoTest, KeyListGivesTheStatementWithTheCleanedList)
{
    QString lista;
    EXPECT_EQ(impresion.Consulta(QStringLiteral("1,3-4"), true, &lista),
              QStringLiteral("SELECT * FROM GEN_TipoProducto  WHERE TIP_clave <> 0 AND (TIP_Clave = 1 OR TIP_Clave "
                             "BETWEEN 3 AND 4) ORDER BY TIP_Clave"));
    EXPECT_EQ(lista, QStringLiteral("1,3-4"));
    EXPECT_EQ(impresion.Consulta(QString(), false, &lista),
              QStringLiteral("SELECT * FROM GEN_TipoProducto  WHERE TIP_clave <> 0 ORDER BY TIP_Descripcion"));
    // Typed text never reaches the statement as typed: each item is read as a number.
    EXPECT_EQ(impresion.Consulta(QStringLiteral("9-5, 3;DELETE FROM GEN_TipoProducto"), true, &lista),
              QStringLiteral("SELECT * FROM GEN_TipoProducto  WHERE TIP_clave <> 0 AND (TIP_Clave BETWEEN 5 AND 9 OR "
                             "TIP_Clave = 3) ORDER BY TIP_Clave"));
    EXPECT_EQ(lista, QStringLiteral("5-9,3"));
}

TEST_F(ImpresionCatalogoTest, PagesAsGoldenTexts)
{
    const auto numerico = impresion.Imprime(QStringLiteral("1,3-4,7"), true, impresora, kHoy);
    EXPECT_TRUE(numerico.impreso);
    EXPECT_EQ(numerico.registros, 4);
    EXPECT_EQ(numerico.lista, QStringLiteral("1,3-4,7"));
    ASSERT_EQ(impresora.trabajo().pages.size(), 1);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("CATALOGO DE GENEROS DE PRODUCTOS al 05/Mar/2024"));
    comparaConGolden(QStringLiteral("cattipoproducto_numerico.txt"), impresora.trabajo().pageText(1));

    // Every genre in description order, the ones not in use marked "NO".
    const auto alfabetico = impresion.Imprime(QString(), false, impresora, kHoy);
    EXPECT_EQ(alfabetico.registros, 5);
    comparaConGolden(QStringLiteral("cattipoproducto_alfabetico.txt"), impresora.trabajo().pageText(1));
}

TEST_F(ImpresionCatalogoTest, ZeroPrintsNoRowAndAnEmptyCatalogStillEndsItsJob)
{
    const auto cero = impresion.Imprime(QStringLiteral("0"), true, impresora, kHoy);
    EXPECT_TRUE(cero.impreso);
    EXPECT_EQ(cero.registros, 0);
    EXPECT_FALSE(impresora.trabajoAbierto());
    const QStringList lineas = impresora.trabajo().pages.at(0).text();
    EXPECT_EQ(lineas.last(), QString(43, u' ') + QStringLiteral("TOTAL DE REGISTROS: 0"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A printout that finds no rows tells so and leaves no job open behind it.
TEST_F(ImpresionCatalogoTest, NoRowsWithTheNoticeBeginsNoJob)
{
    DefinicionImpresion d = Catalogos::CatTipoProducto();
    d.sinRenglones = SinRenglones::Aviso;
    ImpresionCatalogo conAviso(d);
    int salidas = 0;
    impresora.setSalida([&](const PrintJob&) { ++salidas; });
    const auto r = conAviso.Imprime(QStringLiteral("50-60"), true, impresora, kHoy);
    EXPECT_FALSE(r.impreso);
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(salidas, 0);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: no se encontraron registros por mostrar")});
    EXPECT_EQ(ui.lastMessage().title, d.titulo);
}

// Cancelling while the pages are laid out stops the rows and says so on the last page.
TEST_F(ImpresionCatalogoTest, CancelStopsThePrintout)
{
    for (int k = 10; k < 90; ++k)
        genero(k, QStringLiteral("GENERO %1").arg(k));
    ui.cancelProgressAt(2);
    const auto r = impresion.Imprime(QString(), true, impresora, kHoy);
    EXPECT_TRUE(r.cancelado);
    EXPECT_LT(r.registros, 85);
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(impresora.trabajo().pages.last().text().last(), QString::fromLatin1(kImpresionCancelada));
}

} // namespace
} // namespace talvero::test
