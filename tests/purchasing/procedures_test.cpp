// The currency an order takes (COM_ObtenerTipoMonedaORDC_MulSolic), both engines: a quotation's
// terms' currency before its answer's, and a request's direct assignment for a direct order.
#include "cotizaciones_fixture.h"

namespace talvero::test {
namespace {

class MonedaOrdenTest : public CotizacionesDbTest {
protected:
    static QString moneda(const QVariantList& argumentos)
    {
        const db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"), argumentos);
        return rs.eof() ? QStringLiteral("(ninguna)")
                        : QString::number(MenuModulo::NzLargo(rs.value(QStringLiteral("TIM_Clave")))) + u' ' +
                              MenuModulo::NzTexto(rs.value(QStringLiteral("TIM_Descripcion")));
    }
};

TEST_F(MonedaOrdenTest, TheQuotationsTermsAndTheRequestsAssignmentGiveTheCurrency)
{
    generaGrupo();
    EXPECT_EQ(moneda({57, 1, 2, 0}), QStringLiteral("1 PESOS")); // the answer's currency
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET TIM_Clave = 2 WHERE SCOC_Numero = 2"));
    EXPECT_EQ(moneda({57, 1, 2, 0}), QStringLiteral("2 DOLARES"));
    // Terms with a currency of their own come first.
    gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), {57, 1, 2, 1, 4, QVariant(), QVariant(), QVariant(),
                                                               QVariant(), QVariant(), QStringLiteral(""), 1, 100});
    EXPECT_EQ(moneda({57, 1, 2, 0}), QStringLiteral("1 PESOS"));
    // A direct order: the request's assignment, by the fourth value or by the first.
    gCnn.execute(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, PRO_Clave, CUAA_TipoMoneda) VALUES "
                                "(1001, 1, 2)"));
    EXPECT_EQ(moneda({0, 0, 0, kFolio}), QStringLiteral("2 DOLARES"));
    EXPECT_EQ(moneda({kFolio, 0, 0, kFolio}), QStringLiteral("2 DOLARES"));
    gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), {kFolio, 0, 0, 1, 4, QVariant(), QVariant(), QVariant(),
                                                               QVariant(), QVariant(), QStringLiteral(""), 1, 100});
    EXPECT_EQ(moneda({0, 0, 0, kFolio}), QStringLiteral("1 PESOS"));
}

} // namespace
} // namespace talvero::test
