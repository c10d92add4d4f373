// The demo company's product catalog (dist/demo/productos.SQL, after empresa.SQL) loads on both
// engines, and the product window and the printouts work on it.
#include "catalogs/impresionlineas.h"
#include "catalogs/impresionproductos.h"
#include "catalogs/procedures.h"
#include "catalogs/producto.h"
#include "core/platform/printer.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DemoProductosTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerCatalogsProcedures();
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        ASSERT_TRUE(Parametros.LeerParametros()) << Parametros.ultimoError().toStdString();
        ASSERT_TRUE(DBINSGRAL.Leer());
    }
};

TEST_F(DemoProductosTest, TheDemoCatalogLoadsAndPrints)
{
    EXPECT_EQ(Parametros.EMP_NomLinea, QStringLiteral("CAPITULO"));
    Producto p;
    p.pantalla.nivelVisible = {Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea,
                               Parametros.EMP_SSSlinea};
    p.Abre();
    // The last product: the fuel orders' engine oil (dist/demo/energeticos.SQL).
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("04 01 002 0001"));
    EXPECT_TRUE(p.pantalla.esProducto);
    p.Inicio();
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("01 01 001 0001"));
    EXPECT_EQ(p.pantalla.nivelDescripcion[1], QStringLiteral("MATERIALES, ÚTILES Y EQUIPOS MENORES DE OFICINA"));
    EXPECT_EQ(p.pantalla.unidadCompraDescripcion, QStringLiteral("PAQUETE"));

    PrinterControl impresora;
    OpcionesCatalogoProductos o;
    o.agrupacion = AgrupacionProductos::Linea;
    const auto productos = ImpresionProductos().Imprime(o, impresora);
    // 23 products (five with two suppliers), 2 services and the 3 fuels and lubricants
    EXPECT_EQ(productos.productos, 33);
    OpcionesCatalogoLineas l;
    l.sublineas = true;
    const auto arbol = ImpresionLineas().Imprime(l, impresora);
    EXPECT_EQ(arbol.totales, (std::array<int, 4>{2, 13, 0, 0}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
