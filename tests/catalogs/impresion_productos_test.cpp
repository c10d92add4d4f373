// The product catalog's printouts, both engines: the units and groupers as members of the
// catalog printout, the classification tree (title, indentation, group and level counts, lists
// per level) and the products (filters by code as stored, by genre number and by the supplier
// link, one line per link with that link's supplier, grouping, no rows, cancel), as golden pages.
#include "catalogs/catalogos_definiciones.h"
#include "catalogs/impresionlineas.h"
#include "catalogs/impresionproductos.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_codigos.h"
#include "golden.h"
#include "productos_fixture.h"

namespace talvero::test {
namespace {

// Prints the units, the groupers, the classification tree and the products, and checks each result
// against the page it left. The fixtures build on one another: the base holds the printer and
// reads its pages, and the two derived ones call their parent's SetUp and then add rows. A test
// fills an options structure, prints, and compares the returned SQL, cleaned lists and counts with
// the text of the latest job. Date and time are fixed, so titles and golden pages come out the
// same on every run.
const QTime kHora(9, 30, 5);

class ImpresionProductosTest : public ProductosDbTest {
protected:
    PrinterControl impresora;
    // Pages count from 1, and the text is that of the job printed last, so it has to be read
    // before the next printout.
    QString pagina(int n = 1) const { return impresora.trabajo().pageText(n); }
};

TEST_F(ImpresionProductosTest, UnitsAndGroupersAreCatalogPrintouts)
{
    codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 1, QStringLiteral("PIEZA"));
    codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 2, QStringLiteral("CAJA"), false);
    const auto unidades = ImpresionCatalogo(Catalogos::CatUnidadINV()).Imprime(QString(), false, impresora, kHoy);
    // Without a list the only condition left is the one that drops key 0; passing false orders by
    // description, which puts CAJA before PIEZA.
    EXPECT_EQ(unidades.sql, QStringLiteral("SELECT * FROM GEN_Unidad  WHERE UNI_clave <> 0 ORDER BY UNI_Descripcion"));
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("CATALOGO DE UNIDADES DE MEDIDA DE INVENTARIO al 05/Mar/2024"));
    comparaConGolden(QStringLiteral("catunidadinv.txt"), pagina());

    // Groupers: a list that finds nothing tells so and begins no job.
    const auto agrupadores =
        ImpresionCatalogo(Catalogos::CatAgrupProducto()).Imprime(QStringLiteral("3-1"), true, impresora, kHoy);
    // No groupers were inserted, so any list comes up empty here.
    EXPECT_FALSE(agrupadores.impreso);
    // The cleaned list is returned even when nothing prints: 3-1 is turned round to 1-3.
    EXPECT_EQ(agrupadores.lista, QStringLiteral("1-3"));
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: no se encontraron registros por mostrar")});
    // The notice carries the catalog's own title, which tells the user which printout found
    // nothing.
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Catálogo de AGRUPADORES DE PRODUCTOS"));
}

// ---- The classification tree ----------------------------------------------------------------------

class ImpresionLineasTest : public ImpresionProductosTest {
protected:
    void SetUp() override
    {
        ImpresionProductosTest::SetUp();
        linea(1, QStringLiteral("MATERIALES"));
        linea(3, QStringLiteral("SERVICIOS"));
        linea(4, QStringLiteral("ACTIVOS"));
        sublinea(1, 10, QStringLiteral("PAPELERIA"));
        sublinea(1, 12, QStringLiteral("ELECTRICO"));
        sublinea(3, 30, QStringLiteral("MANTENIMIENTO"));
        subsublinea(1, 10, 1, QStringLiteral("PAPEL"));
        subsublinea(1, 10, 2, QStringLiteral("CARPETAS"));
        subsubsublinea(1, 10, 1, 5, QStringLiteral("BOND"));
        gCnn.execute(QStringLiteral("UPDATE GEN_SubLinea SET SLI_Activo = 0 WHERE SLI_Clave = 12"));
    }
};

TEST_F(ImpresionLineasTest, TitleNamesTheLevelsTicked)
{
    // With nothing ticked only level 1 is printed, so the title names that level alone.
    OpcionesCatalogoLineas o;
    EXPECT_EQ(ImpresionLineas::Titulo(o, kHoy), QStringLiteral("CATALOGO DE CAPITULO al 05/Mar/2024"));
    o.sublineas = true;
    EXPECT_EQ(ImpresionLineas::Titulo(o, kHoy), QStringLiteral("CATALOGO DE CAPITULO y PARTIDA al 05/Mar/2024"));
    nombresNiveles(QStringLiteral("LINEA"), QStringLiteral("SUBLINEA"), QStringLiteral("INCISO"),
                   QStringLiteral("RUBRO"));
    // The sub-lines stay ticked from before, so this makes three levels.
    o.subsublineas = true;
    // Names are joined by commas and the last by a conjunction, which is "e" here because INCISO
    // begins with an i sound, as Spanish requires.
    EXPECT_EQ(ImpresionLineas::Titulo(o, kHoy), QStringLiteral("CATALOGO DE LINEA,SUBLINEA e INCISO al 05/Mar/2024"));
    o.subsubsublineas = true;
    // With RUBRO last the conjunction is "y" again, and INCISO takes a comma like the names before
    // it.
    EXPECT_EQ(ImpresionLineas::Titulo(o, kHoy),
              QStringLiteral("CATALOGO DE LINEA,SUBLINEA,INCISO y RUBRO al 05/Mar/2024"));
}

TEST_F(ImpresionLineasTest, LinesOnlyAndTheWholeTreeAsGoldenPages)
{
    OpcionesCatalogoLineas o;
    o.listas[0] = QStringLiteral("3-1");
    auto r = ImpresionLineas().Imprime(o, impresora, kHoy);
    EXPECT_EQ(r.sql, QStringLiteral("SELECT * FROM GEN_Linea  WHERE (LIN_Clave BETWEEN 1 AND 3) ORDER BY LIN_Clave"));
    EXPECT_EQ(r.listas[0], QStringLiteral("1-3"));
    EXPECT_EQ(r.totales, (std::array<int, 4>{2, 0, 0, 0}));
    comparaConGolden(QStringLiteral("catlinea_lineas.txt"), pagina());

    // The level names appear in the printout, so they are fixed before the page is compared with
    // its golden text.
    nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QStringLiteral("SUBPARTIDA"),
                   QStringLiteral("RUBRO"));
    o.listas[0].clear();
    o.sublineas = o.subsublineas = o.subsubsublineas = true;
    r = ImpresionLineas().Imprime(o, impresora, kHoy);
    EXPECT_EQ(r.totales, (std::array<int, 4>{3, 3, 2, 1}));
    comparaConGolden(QStringLiteral("catlinea_arbol.txt"), pagina());
}

TEST_F(ImpresionLineasTest, LowerListsRestrictTheirLevelUnderEveryLine)
{
    OpcionesCatalogoLineas o;
    o.sublineas = true;
    o.listas[1] = QStringLiteral("12, 30");
    o.listas[2] = QStringLiteral("2"); // ignored: its level is not ticked
    o.numerico = false;
    const auto r = ImpresionLineas().Imprime(o, impresora, kHoy);
    EXPECT_EQ(r.totales, (std::array<int, 4>{3, 2, 0, 0}));
    EXPECT_EQ(r.listas[1], QStringLiteral("12,30"));
    // The list of a level that is not ticked is still cleaned and returned, though it restricts
    // nothing.
    EXPECT_EQ(r.listas[2], QStringLiteral("2"));
    const QString texto = pagina();
    EXPECT_FALSE(texto.contains(QStringLiteral("PAPELERIA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ELECTRICO")));
    EXPECT_LT(texto.indexOf(QStringLiteral("ACTIVOS")), texto.indexOf(QStringLiteral("MATERIALES"))); // by description
    EXPECT_FALSE(texto.contains(QString(42, u' ') + QStringLiteral("PARTIDA: "))); // no group of more than one row
}

TEST_F(ImpresionLineasTest, ALevelOneListThatFindsNothingPrintsNothing)
{
    OpcionesCatalogoLineas o;
    // No line has key 0, so the level-1 query comes back empty and the printout ends there with
    // its notice.
    o.listas[0] = QStringLiteral("0");
    const auto r = ImpresionLineas().Imprime(o, impresora, kHoy);
    EXPECT_FALSE(r.impreso);
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: No se encontraron registros por mostrar")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Catálogo de LINEAS"));
}

// ---- The products -------------------------------------------------------------------------------------

class ImpresionCatalogoProductosTest : public ImpresionProductosTest {
protected:
    void SetUp() override
    {
        ImpresionProductosTest::SetUp();
        Parametros.EMP_SegmentoProducto = QStringLiteral("999 999");
        // FormateaCodigos pads typed codes by the split segments in gSegmentosProducto, so setting
        // the parameter alone would leave it with the segments of an earlier mask.
        GLOBALES::SeparaSegmentos(Parametros.EMP_SegmentoProducto, gSegmentosProducto);
        codigo(QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP"), 1, QStringLiteral("MATERIALES"));
        codigo(QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP"), 2, QStringLiteral("SERVICIOS"));
        codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 1, QStringLiteral("PIEZA"));
        linea(2000, QStringLiteral("MATERIALES"));
        sublinea(2000, 2111, QStringLiteral("PAPELERIA"));
        for (int k : {1, 2, 3})
            gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (?, ?)"),
                         {k, QStringLiteral("PROVEEDOR %1").arg(k)});
        // A fixed registration date, so the printout with all data does not depend on the day of
        // the run.
        const QDateTime alta(QDate(2023, 1, 15), QTime(0, 0));
        // The only product here given a line and a sub-line; the other two serve the filter for
        // products without a level.
        producto(QStringLiteral("001 001"),
                 {{QStringLiteral("TIP_Clave"), 1},
                  {QStringLiteral("PRD_UnidadCompra"), 1},
                  {QStringLiteral("PRD_FechaAlta"), alta},
                  {QStringLiteral("LIN_Clave"), 2000},
                  {QStringLiteral("SLI_Clave"), 2111}},
                 QStringLiteral("HOJAS BLANCAS"));
        // This product gets no supplier link, and stands for the "without supplier" cases.
        producto(QStringLiteral("001 002"), {{QStringLiteral("TIP_Clave"), 1}, {QStringLiteral("PRD_FechaAlta"), alta}},
                 QStringLiteral("ARCHIVERO"));
        producto(QStringLiteral("010 001"), {{QStringLiteral("TIP_Clave"), 2}, {QStringLiteral("PRD_FechaAlta"), alta}},
                 QStringLiteral("LIMPIEZA DE OFICINAS"));
        // Three links here and one below, plus the product without a link, make five printed lines
        // from three products.
        for (int k : {1, 2, 3})
            enlace(QStringLiteral("001 001"), k);
        enlace(QStringLiteral("010 001"), 2);
    }
    static void enlace(const QString& codigo, int proveedor)
    {
        gCnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES (?, ?)"),
                     {codigo, proveedor});
    }
    ImpresionProductos::Resultado imprime(const OpcionesCatalogoProductos& o)
    {
        // Each call uses a new ImpresionProductos, so only the options passed in carry over from
        // one printout to the next.
        return ImpresionProductos().Imprime(o, impresora, kHoy, kHora);
    }
    // The printed product lines: code and supplier name of each.
    QStringList productos() const
    {
        // Product lines are told by a digit in column 10; the length test comes first so that
        // at(10) stays within the line. The code takes 7 characters from there, as in "001 001",
        // and the supplier starts at column 152. A shorter line gives an empty name, hence "001
        // 002|".
        QStringList lista;
        for (const PrintPage& p : impresora.trabajo().pages)
            for (const QString& l : p.text())
                if (l.size() > 20 && l.at(10).isDigit()) lista << l.mid(10, 7) + u'|' + l.mid(152).trimmed();
        return lista;
    }
};

TEST_F(ImpresionCatalogoProductosTest, OneLinePerSupplierLinkWithThatSupplier)
{
    OpcionesCatalogoProductos o;
    const auto r = imprime(o);
    // Counts printed lines, not different products: 3 for 001 001, 1 for 001 002 and 1 for 010
    // 001.
    EXPECT_EQ(r.productos, 5);
    EXPECT_EQ(productos(), (QStringList{QStringLiteral("001 001|PROVEEDOR 1"), QStringLiteral("001 001|PROVEEDOR 2"),
                                        QStringLiteral("001 001|PROVEEDOR 3"), QStringLiteral("001 002|"),
                                        QStringLiteral("010 001|PROVEEDOR 2")}));
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("CATALOGO DE PRODUCTOS al 05/Mar/2024        09:30:05"));
    comparaConGolden(QStringLiteral("catproducto_basicos.txt"), pagina());
}

TEST_F(ImpresionCatalogoProductosTest, FiltersByCodeAsStoredGenreNumberAndSupplierLink)
{
    OpcionesCatalogoProductos o;
    o.productos = QStringLiteral("1 2-10 1"); // typed short: fitted to the mask before it is compared
    // Nothing has been printed yet, so the helper finds no lines; those checked next can only come
    // from the printout below.
    EXPECT_EQ(productos(), QStringList());
    imprime(o);
    // The range becomes 001 002 to 010 001, which leaves out 001 001. Since both ends are padded,
    // comparing them as text gives the same order as comparing the numbers.
    EXPECT_EQ(productos(), (QStringList{QStringLiteral("001 002|"), QStringLiteral("010 001|PROVEEDOR 2")}));
    EXPECT_TRUE(
        ImpresionProductos::Consulta(o).contains(QStringLiteral("CLI.PRD_Codigo BETWEEN '001 002' AND '010 001'")));

    o.productos.clear();
    // A filter is its check box and its list; the code range was emptied so that the genre acts
    // alone.
    o.filtros[ImpresionProductos::Genero] = {true, QStringLiteral("2")};
    auto r = imprime(o);
    EXPECT_TRUE(r.sql.contains(QStringLiteral("(CLI.TIP_Clave = 2)")));
    EXPECT_EQ(productos(), QStringList{QStringLiteral("010 001|PROVEEDOR 2")});

    // The supplier list stands in the join and in the filter, on the link's own key.
    o.filtros[ImpresionProductos::Genero] = {};
    o.filtros[ImpresionProductos::Proveedor] = {true, QStringLiteral("3-2")};
    r = imprime(o);
    EXPECT_EQ(r.listas[ImpresionProductos::Proveedor], QStringLiteral("2-3"));
    // Product 001 001 prints twice, not three times: the filter picks links, so the one to
    // supplier 1 drops out while the product stays.
    EXPECT_EQ(productos(), (QStringList{QStringLiteral("001 001|PROVEEDOR 2"), QStringLiteral("001 001|PROVEEDOR 3"),
                                        QStringLiteral("010 001|PROVEEDOR 2")}));
    // 0: the products without a supplier.
    o.filtros[ImpresionProductos::Proveedor] = {true, QStringLiteral("0")};
    imprime(o);
    EXPECT_EQ(productos(), QStringList{QStringLiteral("001 002|")});
    EXPECT_TRUE(pagina().contains(QStringLiteral("Proveedores: Sin proveedor")));
    // A level's 0: the products without it (NULL or none).
    o.filtros[ImpresionProductos::Proveedor] = {};
    o.filtros[ImpresionProductos::SLinea] = {true, QStringLiteral("0")};
    imprime(o);
    // Neither product was given a sub-line. They print with their supplier links as usual, since
    // the supplier filter has been cleared.
    EXPECT_EQ(productos(), (QStringList{QStringLiteral("001 002|"), QStringLiteral("010 001|PROVEEDOR 2")}));
    // A filter whose check box is clear adds nothing.
    o.filtros[ImpresionProductos::SLinea] = {false, QStringLiteral("2111")};
    // All five lines are back, although the list still holds 2111.
    EXPECT_EQ(imprime(o).productos, 5);
}

TEST_F(ImpresionCatalogoProductosTest, GroupedBySupplierWithAllData)
{
    OpcionesCatalogoProductos o;
    o.agrupacion = AgrupacionProductos::Proveedor;
    o.todos = true;
    const auto r = imprime(o);
    EXPECT_EQ(r.productos, 5);
    // The groups are looked for over the first two pages joined together; the golden text below
    // covers page 1 only.
    const QString texto = pagina() + u'\n' + pagina(2);
    // The products without a supplier come first.
    EXPECT_LT(texto.indexOf(QStringLiteral("Proveedor: Sin Proveedor")),
              texto.indexOf(QStringLiteral("Proveedor: PROVEEDOR 1")));
    EXPECT_TRUE(texto.contains(QString(10, u' ') + QStringLiteral("TOTAL POR Sin Proveedor: 1")));
    // Supplier 2 is linked to 001 001 and 010 001, so its group totals 2. With one line each for
    // no supplier, supplier 1 and supplier 3 that adds up to the 5 above.
    EXPECT_TRUE(texto.contains(QString(10, u' ') + QStringLiteral("TOTAL POR PROVEEDOR 2: 2")));
    comparaConGolden(QStringLiteral("catproducto_todos_proveedor.txt"), pagina());
}

TEST_F(ImpresionCatalogoProductosTest, NoRowsStartsNoJobAndCancelStopsTheBody)
{
    OpcionesCatalogoProductos o;
    // Fits the mask, but no product has this code.
    o.productos = QStringLiteral("999 999");
    EXPECT_FALSE(imprime(o).impreso);
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: No se encontraron registros por mostrar")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Catálogo de Productos"));

    // Codes 500 000 to 500 299, enough rows for the progress to reach the second step, where the
    // cancel is set.
    for (int i = 0; i < 300; ++i)
        producto(QStringLiteral("500 %1").arg(i, 3, 10, QLatin1Char('0')));
    ui.cancelProgressAt(2);
    const auto r = imprime(OpcionesCatalogoProductos());
    EXPECT_TRUE(r.cancelado);
    // There are 5 lines from SetUp and 300 more here; fewer than 305 means that the cancel cut the
    // body short.
    EXPECT_LT(r.productos, 305);
    EXPECT_FALSE(impresora.trabajoAbierto());
    // A cancelled printout still closes its job. Its last page carries the notice and the total of
    // the lines actually printed, which must equal the count returned.
    const QString ultima = impresora.trabajo().pages.last().text().join(u'\n');
    EXPECT_TRUE(ultima.contains(QStringLiteral("** IMPRESION CANCELADA POR EL USUARIO **")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("TOTAL DE PRODUCTOS: ") + QString::number(r.productos)));
}

TEST(FormateaCodigos, FitsEachTypedCodeToTheMask)
{
    // The segments are global and this test has no fixture, so the earlier value is kept and put
    // back at the end for the tests that follow.
    const QStringList antes = gSegmentosProducto;
    GLOBALES::SeparaSegmentos(QStringLiteral("999 999"), gSegmentosProducto);
    // The separator follows every code, the last one included, so a caller that splits the result
    // on it gets an empty last piece.
    EXPECT_EQ(ImpresionProductos::FormateaCodigos(QStringLiteral("1 2"), u','), QStringLiteral("001 002,"));
    EXPECT_EQ(ImpresionProductos::FormateaCodigos(QStringLiteral("001 002,3 4"), u'-'),
              QStringLiteral("001 002,003 004-"));
    // A null QChar adds no separator, which gives the bare code.
    EXPECT_EQ(ImpresionProductos::FormateaCodigos(QStringLiteral("5 6"), QChar()), QStringLiteral("005 006"));
    gSegmentosProducto = antes;
}

} // namespace
} // namespace talvero::test
