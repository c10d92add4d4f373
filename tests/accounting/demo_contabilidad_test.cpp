// The demo's accounting database (dist/demo/contabilidad.SQL) loads on both engines and answers
// the accounting link's lookups: budgets, balances, entry types, the bank and the directory.
#include "accounting/numerospoliza.h"
#include "accounting/validapresupuesto.h"
#include "contabilidad_fixture.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/servicios/menumodulo.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

class DemoContabilidadTest : public test::EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        CargaEstructuraCuenta();
        gNivelesCCosto = NivelesDeMascara(MascaraContable(tipoCCosto));
    }
};

TEST_F(DemoContabilidadTest, TheDemoHasBudgetsBalancesEntryTypesABankAndBeneficiaries)
{
    EXPECT_EQ(gNivelesCuenta, (QList<int>{4, 3, 3}));
    // Papelería requires a cost centre: March of the purchasing department, 15000 against 6870.
    EXPECT_EQ(ValidaImporteCuenta(QDate(2022, 3, 10), QStringLiteral("5121 001 001"), test::dec("1000"),
                                  QStringLiteral("01 01 001")),
              QStringLiteral("SI,-7130"));
    // Chemicals by account: 180000 against 98400.25.
    EXPECT_EQ(ValidaImporteCuenta(QDate(2022, 3, 10), QStringLiteral("5121 002 001"), test::dec("81599.75"),
                                  QStringLiteral("02 01 001")),
              QStringLiteral("SI,0"));
    EXPECT_EQ(NombreCuenta(QStringLiteral("1112 001 001")), QStringLiteral("BANCO DEL BAJÍO CTA. 0123"));
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), false), 1001);
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("PSC980312KL4")), 1);
    const QString tipos =
        MenuModulo::NzTexto(conta->ejecuta(QStringLiteral("SELECT VALOR FROM REGISTRO WHERE CLAVE = 'TPOL1'")).value(0));
    EXPECT_EQ(tipos.mid(15, 15).trimmed(), QStringLiteral("IINGRESOS"));
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), QDate(2022, 3, 1)), 1);
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
} // namespace talvero
