// The supplier listing on both engines: the suppliers each filter selects, the typed lists
// cleaned, words sought as typed, the golden pages of both layouts, and what it says when
// nothing matches.
#include "catalogos_fixture.h"
#include "golden.h"

#include "catalogs/catproveedor.h"
#include "core/platform/printer.h"

namespace talvero::test {
namespace {

// Checks the supplier catalog's query and its printout against four suppliers that are inserted
// before each test. Some tests turn a filter set into SQL with ConsultaDe and look at the selected
// keys, the SQL text or the rewritten filter fields. Others go through Imprime with a fixed date
// and read the job back from the printer control that the fixture owns. The four rows differ in
// city, municipality, origin, person kind and the rest, so the expected keys in the tests depend
// on these exact values; changing a row or adding one can change several expectations.
class CatProveedorTest : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        // key, name, city, municipality, state, country, postcode, registration, person kind, group, origin
        alta(1, "FERRETERÍA DEL CENTRO", "QUERÉTARO", "QUERÉTARO", 22, "MÉXICO", "76000", QDate(2023, 1, 10), 2, 1, 1,
             "Av. Juárez", "12", "Centro", "442 212 0000", "ventas@ferreteria.mx");
        // State 11 is stored without a state name, since alta writes a name for state 22 alone.
        alta(2, "PAPELERÍA 100% MEXICANA", "CELAYA", "CELAYA", 11, "MÉXICO", "38000", QDate(2024, 2, 1), 1, 2, 2,
             "Hidalgo", "S/N", "", "", "");
        // The postcode's leading zero matters: the filter case that types 1000 must find this row
        // as 01000.
        alta(3, "IMPORTADORA_GLOBAL", "HOUSTON", "", 0, "ESTADOS UNIDOS", "01000", QDate(2024, 3, 1), 2, 3, 3,
             "Main St.", "100", "Downtown", "713 555 0100", "");
        // City and municipality differ here, so the city filter finds suppliers 1 and 4 while
        // CORREG finds just 4.
        alta(4, "ABARROTES LA LUZ", "QUERÉTARO", "CORREGIDORA", 22, "MÉXICO", "76900", QDate(2024, 3, 5), 0, 0, 1,
             "Reforma", "8", "El Pueblito", "", "");
    }
    static void alta(int clave, const char* nombre, const char* ciudad, const char* municipio, int estado,
                     const char* pais, const char* cp, const QDate& fecha, int tipo, int grupo, int origen,
                     const char* calle, const char* exterior, const char* colonia, const char* telefono,
                     const char* correo)
    {
        // The values follow the column order: state number then state name, and later person kind,
        // group, origin. The date is stored at midnight and the registration code is the same for
        // all rows.
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Ciudad, PRO_Municipio, "
                "PRO_EntidadFed, PRO_Estado, PRO_Pais, PRO_CodigoPostal, PRO_FechaAlta, PRO_Tipo, "
                "PRO_Grupo, PRO_TipoProveedor, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, "
                "PRO_Telefono, PRO_Correo, PRO_RFC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {clave, QString::fromUtf8(nombre), QString::fromUtf8(ciudad), QString::fromUtf8(municipio), estado,
             estado == 22 ? QStringLiteral("QUERÉTARO") : QStringLiteral(""), QString::fromUtf8(pais),
             QString::fromUtf8(cp), QDateTime(fecha, QTime(0, 0)), tipo, grupo, origen, QString::fromUtf8(calle),
             QString::fromUtf8(exterior), QString::fromUtf8(colonia), QString::fromUtf8(telefono),
             QString::fromUtf8(correo), QStringLiteral("FDC990101AB1")});
    }
    // The keys a filter selects, in the listing's order.
    static QList<int> claves(FiltrosProveedores f)
    {
        // ConsultaDe rewrites the lists in the filter it receives, so this works on the by-value
        // copy and the caller's filter stays as it was.
        const auto c = CatalogoProveedores::ConsultaDe(f);
        QList<int> lista;
        // Testing eof before the first read lets a query without rows give an empty list, as the
        // O'Brien case expects. Keys of zero or less are left out.
        for (db::Recordset rs = gCnn.execute(c.sql, c.valores); !rs.eof(); rs.moveNext())
            if (const int k = MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave"))); k > 0) lista << k;
        return lista;
    }
    PrinterControl impresora;
};

TEST_F(CatProveedorTest, EachFilterSelectsItsSuppliers)
{
    struct Caso {
        const char* nombre;
        std::function<void(FiltrosProveedores&)> filtra;
        QList<int> claves;
    };
    // The lists are compared in order, so each case also checks the sorting: by key as a rule, and
    // by name in the last one, where ABARROTES, FERRETERÍA, IMPORTADORA, PAPELERÍA gives 4, 1, 3,
    // 2.
    const QList<Caso> casos = {
        {"sin filtro", [](FiltrosProveedores&) {}, {1, 2, 3, 4}},
        {"claves 3-1", [](FiltrosProveedores& f) { f.claves = QStringLiteral("3-1"); }, {1, 2, 3}},
        {"nombre con %", [](FiltrosProveedores& f) { f.nombre = QStringLiteral("100%"); }, {2}},
        {"nombre con _ se busca tal cual", [](FiltrosProveedores& f) { f.nombre = QStringLiteral("a_g"); }, {3}},
        {"un apostrofo no rompe la consulta", [](FiltrosProveedores& f) { f.nombre = QStringLiteral("O'Brien"); }, {}},
        {"ciudad", [](FiltrosProveedores& f) { f.ciudad = QStringLiteral("querétaro"); }, {1, 4}},
        {"municipio", [](FiltrosProveedores& f) { f.municipio = QStringLiteral("CORREG"); }, {4}},
        {"estados", [](FiltrosProveedores& f) { f.estados = QStringLiteral("22"); }, {1, 4}},
        {"pais", [](FiltrosProveedores& f) { f.pais = QStringLiteral("UNIDOS"); }, {3}},
        {"codigo postal 1000 es 01000", [](FiltrosProveedores& f) { f.codigosPostales = QStringLiteral("1000"); }, {3}},
        {"codigos en rango", [](FiltrosProveedores& f) { f.codigosPostales = QStringLiteral("76000-80000"); }, {1, 4}},
        {"fecha de alta", [](FiltrosProveedores& f) { f.fechas = QStringLiteral("010224"); }, {2}},
        {"tipo de persona", [](FiltrosProveedores& f) { f.tipos = QStringLiteral("2"); }, {1, 3}},
        {"grupo", [](FiltrosProveedores& f) { f.grupos = QStringLiteral("2-3"); }, {2, 3}},
        {"rango de alta, ambos dias incluidos",
         [](FiltrosProveedores& f) {
             // Both ends fall on a registration date, supplier 2's and supplier 4's; an exclusive
             // bound would lose one of them.
             f.desde = QDate(2024, 2, 1);
             f.hasta = QDate(2024, 3, 5);
         },
         {2, 3, 4}},
        {"rango de alta y nombre",
         [](FiltrosProveedores& f) {
             f.desde = QDate(2024, 2, 1);
             f.hasta = QDate(2024, 3, 5);
             // The dates alone select 2, 3 and 4; the name narrows that to 4, so the filters are
             // joined with AND.
             f.nombre = QStringLiteral("LUZ");
         },
         {4}},
        {"local y extranjero", [](FiltrosProveedores& f) { f.nacional = false; }, {1, 3, 4}},
        {"ningun origen marcado: todos",
         [](FiltrosProveedores& f) { f.local = f.nacional = f.extranjero = false; },
         {1, 2, 3, 4}},
        {"alfabetico", [](FiltrosProveedores& f) { f.numerico = false; }, {4, 1, 3, 2}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new filter for each case keeps one case's settings out of the next.
        FiltrosProveedores f;
        caso.filtra(f);
        EXPECT_EQ(claves(f), caso.claves);
    }
}

TEST_F(CatProveedorTest, TypedListsComeBackCleaned)
{
    FiltrosProveedores f;
    f.claves = QStringLiteral("5-1, 9");
    f.codigosPostales = QStringLiteral("1000");
    f.local = true;
    f.nacional = f.extranjero = false;
    // This call must come before the checks on f, because it is what turns "5-1, 9" into "1-5,9"
    // and pads 1000 to five digits.
    const auto c = CatalogoProveedores::ConsultaDe(f);
    EXPECT_EQ(f.claves, QStringLiteral("1-5,9"));
    EXPECT_EQ(f.codigosPostales, QStringLiteral("01000"));
    // The text is compared exactly, spaces included. A range becomes BETWEEN, a single key an
    // equality, and the parentheses keep the OR inside its own condition.
    EXPECT_EQ(c.sql,
              QStringLiteral(" SELECT * FROM GEN_Proveedor  WHERE (PRO_Clave BETWEEN 1 AND 5 OR PRO_Clave = 9) AND "
                             "(PRO_CodigoPostal = '01000') AND (PRO_TipoProveedor = 1) ORDER BY PRO_Clave"));
}

// The two layouts as golden pages; the total counts the suppliers printed.
TEST_F(CatProveedorTest, ListingPagesAsGoldenTexts)
{
    FiltrosProveedores corto;
    // The fixed date kHoy keeps the title and the golden page the same on any day.
    const auto r = CatalogoProveedores::Imprime(corto, impresora, kHoy);
    EXPECT_EQ(r.registros, 4);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("Catálogo de Proveedores al 5 de Marzo de 2024"));
    comparaConGolden(QStringLiteral("catproveedor_corto.txt"), impresora.trabajo().pageText(1));

    FiltrosProveedores completo;
    completo.completo = true;
    completo.claves = QStringLiteral("2-3");
    // The same printer control is used again, so the first job's checks have to be finished before
    // this call.
    EXPECT_EQ(CatalogoProveedores::Imprime(completo, impresora, kHoy).registros, 2);
    comparaConGolden(QStringLiteral("catproveedor_completo.txt"), impresora.trabajo().pageText(1));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CatProveedorTest, NothingMatchesBeginsNoJob)
{
    int salidas = 0;
    // The counter is captured by reference and the handler is set before printing, so a job sent
    // out would be counted.
    impresora.setSalida([&](const PrintJob&) { ++salidas; });
    FiltrosProveedores f;
    f.nombre = QStringLiteral("NO EXISTE");
    EXPECT_FALSE(CatalogoProveedores::Imprime(f, impresora, kHoy).impreso);
    EXPECT_EQ(salidas, 0);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "No se encontraron REGISTROS con los criterios seleccionados, verifique....")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR FACTURAS"));
}

} // namespace
} // namespace talvero::test
