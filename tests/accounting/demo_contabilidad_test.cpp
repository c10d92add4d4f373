// The demo's accounting database (dist/demo/contabilidad.SQL) loads on both engines and answers
// the accounting link's lookups: budgets, balances, entry types, the bank and the directory; and
// the demo company's documents (dist/demo/polizas.SQL) post to it.
#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "accounting/validapresupuesto.h"
#include "contabilidad_fixture.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/servicios/menumodulo.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

// Runs the demo accounting script through the test link, then reads the account structure and
// cost-centre levels into globals before either test starts. One test only looks things up and
// compares the answers with known demo rows. The other also loads the demo company into gCnn and
// posts March 2024, receipts first and exits after. Both kinds of posting draw on the same number
// series, so the numbers and messages expected at the end depend on that order.
class DemoContabilidadTest : public test::EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        // The levels are taken once the script has run, so that they describe the demo's accounts.
        CargaEstructuraCuenta();
        gNivelesCCosto = NivelesDeMascara(MascaraContable(tipoCCosto));
    }
};

// The figure after SI is the amount asked for less what is left of the budget, so a negative one
// means room to spare: 1000 - (15000 - 6870) = -7130. Asking for exactly what is left, 81599.75 -
// (180000 - 98400.25), gives 0 and is still accepted.
TEST_F(DemoContabilidadTest, TheDemoHasBudgetsBalancesEntryTypesABankAndBeneficiaries)
{
    EXPECT_EQ(gNivelesCuenta, (QList<int>{4, 3, 3}));
    // Papelería requires a cost centre: March of the purchasing department, 15000 against 6870.
    EXPECT_EQ(ValidaImporteCuenta(QDate(2022, 3, 10), QStringLiteral("5121 001 001"), test::dec("1000"),
                                  QStringLiteral("01 01 001")),
              QStringLiteral("SI,-7130"));
    // Chemicals by account: 180000 against 98400.25.
    EXPECT_EQ(ValidaImporteCuenta(QDate(2022, 3, 10), QStringLiteral("5121 002 001"), test::dec("81599.75"),
                                  QStringLiteral("02 02 001")),
              QStringLiteral("SI,0"));
    EXPECT_EQ(NombreCuenta(QStringLiteral("1112 001 001")), QStringLiteral("BANCO DEL BAJÍO CTA. 0123"));
    // With false the FOLIO counter is read; true would read the transfers' FOLIOT.
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), false), 1001);
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("PSC980312KL8")), 1);
    const QString tipos = MenuModulo::NzTexto(
        conta->ejecuta(QStringLiteral("SELECT VALOR FROM REGISTRO WHERE CLAVE = 'TPOL1'")).value(0));
    // The value holds fixed slots of 15 characters, so position 15 starts the second one. The
    // type's letter stands right before its name: I, then INGRESOS.
    EXPECT_EQ(tipos.mid(15, 15).trimmed(), QStringLiteral("IINGRESOS"));
    // The next number is one above the highest of that type and month, so 1 shows that the demo
    // has no D entry in March.
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), QDate(2022, 3, 1)), 1);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DemoContabilidadTest, TheDemoCompanysReceiptsAndRequisitionPostToTheDemoAccountingDatabase)
{
    test::loadDemoCompany(gCnn);
    gEmpClave = 1;
    gUsuarioConta = 1;
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    // Both runs ask to start at number 1 for the same type and user; numbers already taken are
    // passed over, so the caller need not know where the last run ended.
    auto entrada = [](const char* inicio, const char* fin) {
        Polizas::EntradaPoliza e;
        e.tipo = QStringLiteral("D");
        e.numero = QStringLiteral("1");
        e.usuario = QStringLiteral("1");
        e.concepto = QStringLiteral("MOVIMIENTOS DE MARZO");
        e.fechaInicio = QString::fromLatin1(inicio);
        e.fechaFin = QString::fromLatin1(fin);
        return e;
    };
    const Polizas::ResultadoPoliza entradas = Polizas::GeneraPolizasDiarias(
        Polizas::DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaEntradaNueva")),
        entrada("01/03/2024", "31/03/2024"));
    // Numbers go to days that have receipts, not to each day of the range: the whole month takes
    // just two.
    EXPECT_EQ(entradas.numeros, (QList<qint32>{1, 2}));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_PolizaGenerada = 1"))
                  .value(0)
                  .toInt(),
              3);
    // The first order is received whole, the second in part.
    EXPECT_EQ(MenuModulo::NzTexto(gCnn.execute(QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE "
                                                              "PAG_FolioOC = 7001"))
                                      .value(0)),
              QStringLiteral("T"));
    EXPECT_EQ(MenuModulo::NzTexto(gCnn.execute(QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE "
                                                              "PAG_FolioOC = 7002"))
                                      .value(0)),
              QStringLiteral("P"));
    // Exits: the captured requisition of the 15th refuses the month, not its first ten days.
    const Polizas::DefinicionPoliza& salidas =
        Polizas::DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaSalida"));
    // A refused run must use up no number, which the 3 expected from the next call confirms.
    EXPECT_FALSE(Polizas::GeneraPolizasDiarias(salidas, entrada("01/03/2024", "31/03/2024")).terminada);
    EXPECT_EQ(Polizas::GeneraPolizasDiarias(salidas, entrada("01/03/2024", "10/03/2024")).numeros, QList<qint32>{3});
    // The messages of all three runs pile up in order, each success led by its count of entries.
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("2 Pólizas de entrada generada correctamente"),
                                          QStringLiteral("Existen documentos sin procesar. la generación de pólizas no "
                                                         "puede continuar. Verifique..."),
                                          QStringLiteral("1 Pólizas de salida generada correctamente.")}));
}

} // namespace
} // namespace talvero
