// The stock inquiry of one product: navigation by code and by the supplier's code, the present
// position, the month columns, the supplier tree and the kardex printout.
#include "reportes_fixture.h"

#include "inventory/consultainv.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class Consulta : public ReportesTest {};

TEST_F(Consulta, NavegaPorCodigoYPorCodigoDelProveedor)
{
    ConsultaInventario c;
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Primero));
    EXPECT_EQ(c.codigo, QStringLiteral("A001"));
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Siguiente));
    EXPECT_EQ(c.codigo, QStringLiteral("A002"));
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Ultimo));
    EXPECT_EQ(c.codigo, QStringLiteral("A005"));
    EXPECT_FALSE(c.Localiza(ConsultaInventario::Siguiente));
    EXPECT_EQ(c.codigo, QStringLiteral("A005"));
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("P-3")));
    EXPECT_EQ(c.codigo, QStringLiteral("A003"));
    EXPECT_FALSE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("XYZ")));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("El Producto NO está Registrado, verifique..."));
    EXPECT_EQ(ConsultaInventario::CuentaProductos(), 5);
}

TEST_F(Consulta, PosicionYMeses)
{
    ConsultaInventario c;
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("A001")));
    const ConsultaInventario::Datos d = c.Lee(2024);
    EXPECT_TRUE(d.conPosicion);
    EXPECT_EQ(d.existencia, D("140"));
    EXPECT_EQ(d.descripcion, QStringLiteral("HOJAS BLANCAS CARTA"));
    // March: 100 in and 20 more into warehouse 2, 30 out; April: 50 in.
    EXPECT_EQ(d.inventario[3][3], QStringLiteral("120"));
    EXPECT_EQ(d.inventario[6][3], QStringLiteral("30"));
    EXPECT_EQ(d.inventario[7][3], QStringLiteral("90"));
    EXPECT_EQ(d.inventario[1][3], QStringLiteral("0"));
    EXPECT_EQ(d.inventario[7][4], QStringLiteral("120"));
    EXPECT_TRUE(d.inventario[7][5].isEmpty());
    EXPECT_TRUE(c.Lee(2023).inventario[7][3].isEmpty());

    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("A004")));
    EXPECT_FALSE(c.Lee(2024).conPosicion);
}

// One purchase in the year: the last purchase's column and the year's add up to one TOTAL, though
// the stock's net amount of a company that keeps VAT in the cost carries the tax.
TEST_F(Consulta, UnaSolaCompraDaUnSoloTotal)
{
    gCnn.execute(QStringLiteral(
        "UPDATE INV_Existencias SET EXI_CantidadCompra1 = 5, EXI_ImporteOriginal1 = 500, EXI_Descuentos1 = 25, "
        "EXI_FletesyGastos1 = 26.53, EXI_ImporteNeto1 = 577.53, EXI_ImporteDevuelto1 = 0, EXI_CantidadRecibida = 5, "
        "EXI_ImporteOriginal = 500, EXI_Descuentos = 25, EXI_FletesyGastos = 26.53, EXI_ImporteDevuelto = 0 WHERE "
        "PRD_Codigo = 'A001' AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"));
    ConsultaInventario c;
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("A001")));
    const ConsultaInventario::Datos d = c.Lee(2024);
    EXPECT_EQ(d.compras[10][1], QStringLiteral("501.53"));
    EXPECT_EQ(d.compras[10][2], d.compras[10][1]);
}

TEST_F(Consulta, KardexDelProducto)
{
    ConsultaInventario c;
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("A001")));
    ASSERT_TRUE(c.ImprimeKardex());
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("     ALMACEN 1")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("     ALMACEN 2")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(
        "           2 10/Mar/2024  PRUEBA                             -30         .850          25.500          70         .850")));
    ASSERT_TRUE(c.Localiza(ConsultaInventario::Tecleado, QStringLiteral("A004")));
    EXPECT_FALSE(c.ImprimeKardex());
}

} // namespace
} // namespace talvero::test
