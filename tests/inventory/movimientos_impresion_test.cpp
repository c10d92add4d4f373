// The printed documents of the two movement windows, compared with their golden pages: an other
// entry (a description of 100 characters, the column's width, on two lines, a fractional quantity, a line of
// quantity 0 left out, the processed mark, the name typed centred over its rule) and a return of
// two lines with its totals.
#include "movimientos_fixture.h"

#include "inventory/movimientoalmacen.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class ImpresionMovimientos : public MovimientosTest {
protected:
    void SetUp() override
    {
        MovimientosTest::SetUp();
        Parametros.PAR_IdDoctoOE = QStringLiteral("F-ALM-07 ");
        Parametros.PAR_IdDoctoOS = QStringLiteral("F-ALM-08");
        Parametros.PAR_IdDoctoDRQ = QStringLiteral("F-ALM-09");
        Parametros.EMP_EnlaceContable = false;
        gCnn.executeScript(QStringLiteral(
            "UPDATE INV_Almacen SET ALM_NombreAlmacenista = 'ROBERTO SALAS MENDOZA', ALM_NombreControlInventarios = "
            "'LAURA IBARRA CRUZ' WHERE ALM_Clave = 1;\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES Y SUMINISTROS');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2110, 'MATERIALES DE OFICINA');\n"
            "UPDATE GEN_Producto SET LIN_Clave = 2000, SLI_Clave = 2110, PRD_UnidadCompra = 1 WHERE PRD_Codigo IN "
            "('A001', 'A002');\n"));
        gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET PRD_Descripcion = ? WHERE PRD_Codigo = 'A001'"),
                     {QStringLiteral("TUBO DE PVC HIDRÁULICO DE 4 PULGADAS CÉDULA 40 CON CAMPANA PARA CEMENTAR, EN "
                                     "TRAMOS DE SEIS METROS, COLOR BLANCO Y NORMA")
                          .left(100)});
    }
    struct Ventana {
        ControlesEnMemoria controles;
        RejillaEnMemoria rejilla;
        VentanaRequisicionPrueba ventana;
        std::unique_ptr<MovimientoAlmacen> logica;
    };
    std::unique_ptr<Ventana> abre(const VarianteMovimiento& v, qint32 folio)
    {
        auto w = std::make_unique<Ventana>();
        w->logica = std::make_unique<MovimientoAlmacen>(v, w->controles, w->rejilla, w->ventana);
        EXPECT_TRUE(w->logica->Carga());
        w->logica->Activa();
        w->logica->BuscaFolio(folio);
        EXPECT_EQ(w->logica->Folio(), folio);
        return w;
    }
};

TEST_F(ImpresionMovimientos, OtraEntradaProcesada)
{
    ASSERT_EQ(gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = 'A001'"))
                  .value(0)
                  .toString()
                  .size(),
              100);
    guardaOtro(12, QStringLiteral("E"), 1, 1, {{1, "2.5", "6"}, {2, "3", "4.1234"}, {3, "0", "0"}}, QStringLiteral("A"),
               QDate(2024, 3, 20), QStringLiteral("COMPRA DE MOSTRADOR"));
    auto w = abre(VarianteMovimiento::OtrasEntradasSalidas(), 12);
    ui.answerInput(QStringLiteral("ana ruiz"));
    w->logica->btnIMPRIMIR_Click();
    Dorada::comparaConGolden(QStringLiteral("otra_entrada"));
    // The name stands over the first rule: 15 - 8 / 2 = 11 blanks after the mask's three.
    EXPECT_TRUE(Dorada::impreso().contains(u'\n' + QString(3 + 11, u' ') + QStringLiteral("ANA RUIZ ")));
}

TEST_F(ImpresionMovimientos, DevolucionDeDosRenglones)
{
    guarda(50, 1, {{1, "6", "5"}, {2, "3", "12.5"}}, QStringLiteral("A"));
    guardaDevolucion(3, 50, {{1, "2.5", "5"}, {2, "1", "12.5"}}, QStringLiteral("B"));
    auto w = abre(VarianteMovimiento::DevRequisiciones(), 3);
    w->logica->btnIMPRIMIR_Click();
    Dorada::comparaConGolden(QStringLiteral("devolucion_requisicion"));
}

} // namespace
} // namespace talvero::test
