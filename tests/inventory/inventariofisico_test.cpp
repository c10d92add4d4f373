// The physical-inventory cycle end to end: counts, differences, the adjustment through the
// posting rule, the counts it marks, and that it never applies twice.
#include "reportes_fixture.h"

#include "core/documento/globales_bitacora.h"
#include "inventory/existenciafecha.h"
#include "inventory/inventariofisico.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class InventarioFisico : public InventarioTest {
protected:
    void SetUp() override
    {
        InventarioTest::SetUp();
        postea(documento(kEntrada, QDate(2024, 3, 1), 1, 1),
               {renglon(1, "10", "5"), renglon(2, "20", "3"), renglon(3, "5", "2")});
        conteo(1, QDate(2024, 3, 10), 1, "", {{1, "0", "8", "5"}, {2, "0", "20", "3"}});
        conteo(2, QDate(2024, 3, 11), 1, "", {{1, "0", "1", "5"}});
        conteo(3, QDate(2024, 3, 11), 1, "B", {{3, "0", "50", "2"}});
        conteo(4, QDate(2024, 3, 11), 2, "", {{2, "0", "4", "3"}});
        // Stock moved after the count date: the adjustment moves the stock by the difference.
        postea(documento(kSalida, QDate(2024, 3, 12), 1, 2), {renglon(1, "2", "5")});
    }

    struct Linea {
        int producto;
        const char* teorica;
        const char* fisica;
        const char* costo;
    };

    static void conteo(int folio, const QDate& fecha, int almacen, const char* estatus, const QList<Linea>& lineas)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                           "ALM_Clave, CIF_Estatus) VALUES (1, 0, ?, ?, ?, ?)"),
            {folio, QDateTime(fecha, QTime(0, 0)), almacen, QString::fromLatin1(estatus)});
        for (int i = 0; i < lineas.size(); ++i)
            gCnn.execute(QStringLiteral(
                             "INSERT INTO INV_DetalleInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                             "DIF_Consecutivo, PRD_Codigo, DIF_ExiTeorica, DIF_ExiFisica, DIF_Costo) "
                             "VALUES (1, 0, ?, ?, ?, ?, ?, ?, ?)"),
                         {folio, QDateTime(fecha, QTime(0, 0)), i + 1, codigo(lineas[i].producto),
                          QVariant::fromValue(D(lineas[i].teorica)), QVariant::fromValue(D(lineas[i].fisica)),
                          QVariant::fromValue(D(lineas[i].costo))});
    }

    static QString estatus(int folio)
    {
        return gCnn
            .execute(QStringLiteral("SELECT CIF_Estatus FROM INV_CuerpoInventarioFisico WHERE CIF_Folio = ?"), {folio})
            .value(0)
            .toString();
    }

    QStringList diferencias()
    {
        QStringList l;
        db::Recordset rs = gCnn.execute(QStringLiteral(
            "SELECT PRD_Codigo, ALM_Clave, INF_ExiTeorica, INF_ExiFisica, CIF_Folio FROM INV_InventarioFisico "
            "ORDER BY PRD_Codigo, ALM_Clave"));
        for (; !rs.eof(); rs.moveNext())
            l << textoFila(rs);
        return l;
    }
};

TEST_F(InventarioFisico, CicloCompleto)
{
    DiferenciasInventario dif;
    dif.almacen = 1;
    dif.opcion = DiferenciasInventario::Todos;
    ui.answer(vbYes);
    ASSERT_EQ(dif.Procesar(), DiferenciasInventario::Resultado::Hecho);
    // The two counts of A001 add up; its theoretical stock is the stock at the first count's
    // date; A003, nobody counted, enters at 0 with its stock at the last count date.
    EXPECT_EQ(diferencias(), (QStringList{QStringLiteral("A001|1|10|9|1"), QStringLiteral("A002|1|20|20|1"),
                                          QStringLiteral("A003|1|5|0|")}));
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("Diferencias de Inventario Físico al 11/03/2024 (TODOS los productos)")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("LINEA: 0 * SIN LINEA *")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total General:")));

    AjusteInventario ajuste;
    ui.answer(vbYes);
    ASSERT_EQ(ajuste.Procesar(), AjusteInventario::Resultado::Hecho);
    EXPECT_EQ(ajuste.procesados, 3);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("PROCESO CONCLUIDO...."));

    // A001: 8 on hand less the difference of 1; A003: 5 less 5. Both tables, at the count's cost.
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1), (Posicion{D("7"), D("5"), D("35"), 3}));
    EXPECT_EQ(fila(QStringLiteral("INV_ExiGlobal"), 1, 999999, 1), (Posicion{D("7"), D("5"), D("35"), 3}));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 3, 999999, 0), (Posicion{D("0"), D("2"), D("0"), 0}));
    db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT PRD_Codigo, KAR_Tipo, KAR_Cantidad, KAR_Importe, KAR_Existencia, KAR_Folio, KAR_Fecha FROM INV_Kardex "
        "WHERE KAR_Tipo = 99 ORDER BY PRD_Codigo"));
    ASSERT_EQ(rs.recordCount(), 2); // A002's count equals its stock: no line
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("A001"));
    EXPECT_EQ(dec(rs.value(2)), D("-1"));
    EXPECT_EQ(dec(rs.value(3)), D("-5"));
    EXPECT_EQ(dec(rs.value(4)), D("7"));
    EXPECT_EQ(rs.value(5).toInt(), 1);
    EXPECT_EQ(rs.value(6).toDateTime().date(), QDate(2024, 3, 10));
    // A002's rows take the count's stamps with an adjustment of 0.
    rs = gCnn.execute(QStringLiteral("SELECT EXI_FolioInvFisico, EXI_CantidadAjustada FROM INV_Existencias WHERE "
                                     "PRD_Codigo = 'A002' AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1"));
    EXPECT_EQ(rs.value(0).toInt(), 1);
    EXPECT_EQ(dec(rs.value(1)), D("0"));

    // Every count read is applied (also count 2, whose only product stood in count 1); the
    // cancelled count and the other warehouse's count are not.
    EXPECT_EQ(estatus(1), QStringLiteral("A"));
    EXPECT_EQ(estatus(2), QStringLiteral("A"));
    EXPECT_EQ(estatus(3), QStringLiteral("B"));
    EXPECT_EQ(estatus(4), QString());
    EXPECT_TRUE(diferencias().isEmpty());

    // Never applied twice.
    const QStringList antes = figuras();
    ui.answer(vbYes);
    EXPECT_EQ(ajuste.Procesar(), AjusteInventario::Resultado::SinDiferencias);
    EXPECT_TRUE(
        ui.messages().last().startsWith(QStringLiteral("NO se encontraron movimientos de ajustes al INVENTARIO")));
    EXPECT_EQ(figuras(), antes);
}

TEST_F(InventarioFisico, ElListadoDeDiferenciasVaPorLineaYSublineaConSusTotales)
{
    // A001 and A002 in two sub-lines of line 1; A003 in line 2, without a sub-line.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (1, 'CABLES')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2, 'HERRAMIENTA')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (1, 1, "
                                "'COBRE')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (1, 2, "
                                "'ALUMINIO')"));
    const QVariantList lineas[] = {{1, 1, codigo(1)}, {1, 2, codigo(2)}, {2, QVariant(), codigo(3)}};
    for (const QVariantList& l : lineas)
        gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET LIN_Clave = ?, SLI_Clave = ? WHERE PRD_Codigo = ?"), l);
    DiferenciasInventario dif;
    dif.almacen = 1;
    dif.opcion = DiferenciasInventario::Todos;
    ui.answer(vbYes);
    ASSERT_EQ(dif.Procesar(), DiferenciasInventario::Resultado::Hecho);
    ComparaConGolden(QStringLiteral("inventario_fisico_diferencias"));
}

TEST_F(InventarioFisico, SoloLoCapturadoYUnFalloNoDejaNada)
{
    DiferenciasInventario dif;
    dif.almacen = 1;
    dif.opcion = DiferenciasInventario::SoloCapturados;
    ui.answer(vbYes);
    ASSERT_EQ(dif.Procesar(), DiferenciasInventario::Resultado::Hecho);
    EXPECT_EQ(diferencias().size(), 2);
    EXPECT_FALSE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("A003")));

    // An adjustment that fails half-way leaves the stock, the counts and the differences as they were.
    const QStringList antes = figuras();
    gCnn.execute(QStringLiteral("DROP TABLE INV_ExiGlobal"));
    AjusteInventario ajuste;
    ui.answer(vbYes);
    EXPECT_EQ(ajuste.Procesar(), AjusteInventario::Resultado::Fallo);
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("No se pudo aplicar el ajuste")));
    EXPECT_EQ(estatus(1), QString());
    EXPECT_EQ(diferencias().size(), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Tipo = 99")), 0);
}

// The differences of a warehouse cost a few round trips on a server whatever the number of
// products: thirty more that nobody counted, whose rows it writes and whose cost its listing
// reads, cost the run no further round trip.
TEST_F(InventarioFisico, LasDiferenciasNoCuestanUnViajePorProducto)
{
    const auto corre = [this] {
        DiferenciasInventario dif;
        dif.almacen = 1;
        dif.opcion = DiferenciasInventario::Todos;
        ui.answer(vbYes);
        const quint64 antes = gCnn.roundTrips();
        EXPECT_EQ(dif.Procesar(), DiferenciasInventario::Resultado::Hecho);
        return gCnn.roundTrips() - antes;
    };
    const auto agrega = [this](int desde, int hasta, int folio) {
        QList<RenglonExistencias> renglones;
        for (int p = desde; p <= hasta; ++p) {
            producto(gCnn, p);
            renglones << renglon(p, "2", "1");
        }
        postea(documento(kEntrada, QDate(2024, 3, 1), 1, folio), renglones);
    };
    agrega(6, 10, 3);
    corre(); // a session's first run also reads what its writes need to know of the tables
    const quint64 viajes = corre();
    agrega(11, 40, 4);
    EXPECT_EQ(corre(), viajes);
    EXPECT_EQ(diferencias().size(), 3 + 35);
    EXPECT_TRUE(diferencias().contains(QStringLiteral("A040|1|2|0|")));
}

TEST_F(InventarioFisico, NoContestarSiNoCambiaNada)
{
    DiferenciasInventario dif;
    EXPECT_EQ(dif.Procesar(), DiferenciasInventario::Resultado::NoConfirmado); // the default is No
    EXPECT_TRUE(diferencias().isEmpty());
    AjusteInventario ajuste;
    EXPECT_EQ(ajuste.Procesar(), AjusteInventario::Resultado::NoConfirmado);
}

// A product typed on a count line reads its stock in the warehouse at the count date.
TEST_F(InventarioFisico, ProductoDeUnaLineaDeConteo)
{
    const ProductoConteo p = LeeProductoConteo(QStringLiteral(" a001"), 1, QDate(2024, 3, 11));
    EXPECT_TRUE(p.existe);
    EXPECT_EQ(p.codigo, QStringLiteral("A001"));
    EXPECT_EQ(p.teorica, D("10"));
    EXPECT_EQ(p.costo, D("5"));
    EXPECT_EQ(LeeProductoConteo(QStringLiteral("A001"), 1, QDate(2024, 2, 1)).teorica, D("0"));
    EXPECT_FALSE(LeeProductoConteo(QStringLiteral("NOPE"), 1, QDate(2024, 3, 11)).existe);
}

// Printing a count writes nothing and marks an applied one.
TEST_F(InventarioFisico, ImprimirUnConteo)
{
    Conteo c;
    c.folio = 7;
    c.fecha = QDate(2024, 3, 10);
    c.nombreAlmacen = QStringLiteral("ALMACÉN 1");
    c.observaciones = QStringLiteral("CONTEO DE CIERRE");
    c.estatus = QStringLiteral("A");
    c.lineas = {{QStringLiteral("A001"), QStringLiteral("PRODUCTO 1"), D("10"), D("8"), D("5")}};
    const QStringList antes = figuras();
    ImprimeConteo(c);
    EXPECT_EQ(figuras(), antes);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Captura de Inventario Físico.   FOLIO No.7 - 10/Mar/2024")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("ACTUALIZADO")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("TOTAL IMPORTES              -10.000")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("   Renglones : 1")));
    EXPECT_EQ(TextoBitacoraConteo(GLOBALES::bitacora::Cambio, c),
              QStringLiteral("Inv. Físico - Cambio - Folio: 7 Fecha: 10/mar/2024 Alm: 0 con Renglones = 1 Cantidad "
                             "Existecia Física: 8"));
}

} // namespace
} // namespace talvero::test
