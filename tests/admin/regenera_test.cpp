// The rebuild of committed budget balances from the commitment report rows.
#include "admin/procedures.h"
#include "admin/regenera.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDate>

namespace talvero::test {
namespace {

// Writes commitment report rows and reads back, as text, what the rebuild made of them. Amounts
// are always formatted with two decimals, so a whole result compares as one string or list on
// either engine.
class RegeneraTest : public CompanyDbTest {
protected:
    // The account layout and the budget parameters are globals, so they are set again before each
    // test: one of the tests changes the item level and must not affect the next.
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerAdminProcedures();
        // Accounts of three segments (4, 3 and 2 digits); the item is the second segment.
        gNivelesCuenta = {4, 3, 2};
        // Has to agree with the number of entries in the list above.
        gNumNivelesCuenta = 3;
        // Levels count from zero, so 1 picks 211 out of "5000 211 01". A value of 0 means that the
        // account carries no item, as a later test uses it.
        Parametros.EMP_PttosNivelPartidaenCuenta = 1;
        Parametros.EMP_PttosNivelLineaenCuenta = 2;
        Parametros.EMP_PttosValidarSoloCuenta = false;
    }

    // Inserts one report row with a fixed 1000 assigned and leaves balance, accumulated and
    // available to the rebuild. The amounts are given as text and parsed to Decimal, so no binary
    // rounding enters; the parse result is used unchecked, so pass only valid numbers.
    int fila(const QString& cuenta, const QString& ccosto, int consecutivo, QDate fecha, const char* comprometido,
             const char* liquidado, bool cancelacion = false, const QString& poliza = {}, const QString& partida = {})
    {
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO COM_CorviReporteSolicPago (CPC_Cuenta, CPC_CCosto, CPC_Partida, "
                "CPC_Consecutivo, CPC_FechaComprometido, CPC_Poliza, CPC_Beneficiario, CPC_Cancelacion, "
                "CPC_Comprometido, CPC_Liquidado, cpc_asignado) VALUES (?, ?, ?, ?, ?, ?, 'PROVEEDOR', ?, ?, ?, 1000)"),
            {cuenta, ccosto, partida, consecutivo, QDateTime(fecha, QTime(10, 0)), poliza, cancelacion ? 1 : 0,
             QVariant::fromValue(*Decimal::parse(QString::fromLatin1(comprometido))),
             QVariant::fromValue(*Decimal::parse(QString::fromLatin1(liquidado)))});
        // The highest id is the row just inserted, as the test is the only writer and the ids
        // grow.
        return gCnn.execute(QStringLiteral("SELECT MAX(CPC_Id) FROM COM_CorviReporteSolicPago")).value(0).toInt();
    }
    // "cuenta|ccosto|YYYYMM|importe" for each month row, in order.
    static QStringList meses()
    {
        // The query orders by account, cost centre and month, so the list can be compared whole
        // without depending on storage order.
        QStringList r;
        for (db::Recordset rs = gCnn.execute(
                 QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe FROM "
                                "COM_PresupuestoComprometido ORDER BY PRE_Cuenta, PRE_CCosto, PRE_AAAAMM"));
             !rs.eof(); rs.moveNext())
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                          MenuModulo::NzDecimal(rs.value(3)).toString(2));
        return r;
    }
    // Gives "cuenta|ccosto|importe" for each total row. There is one per account and cost centre,
    // without a month, and after a rebuild it equals the balance of the latest month.
    static QStringList totales()
    {
        QStringList r;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_Importe FROM "
                                             "COM_CorviPresupuestoComprometido ORDER BY PRE_Cuenta, PRE_CCosto"));
             !rs.eof(); rs.moveNext())
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.value(0).toString(), rs.value(1).toString(),
                          MenuModulo::NzDecimal(rs.value(2)).toString(2));
        return r;
    }
    // "comprometido|liquidado|saldo|acumulado|disponible|beneficiario|partida" of a report row.
    static QString renglon(int id)
    {
        // The column order matters: positions 0 to 4 are amounts and go through the two-decimal
        // format, positions 5 and 6 are text and are appended as they are.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT CPC_Comprometido, CPC_Liquidado, CPC_Saldo, cpc_acumulado, "
                                        "cpc_disponible, CPC_Beneficiario, CPC_Partida FROM "
                                        "COM_CorviReporteSolicPago WHERE CPC_Id = ?"),
                         {id});
        QStringList v;
        for (int i = 0; i < 5; ++i)
            v << MenuModulo::NzDecimal(rs.value(i)).toString(2);
        return v.join(u'|') + u'|' + rs.value(5).toString() + u'|' + rs.value(6).toString();
    }

    const QString cuentaA = QStringLiteral("5000 211 01");
    const QString cuentaB = QStringLiteral("5100 300 01");
};

// The balance runs on within an account and cost centre: previous balance plus committed minus
// paid. Account A goes 0+100=100, 100-40=60, 60+50=110, then 120 and 125 in the two Decembers.
TEST_F(RegeneraTest, EachRowGetsItsBalanceAndEachMonthItsRowWithItsYear)
{
    const int enero = fila(cuentaA, QStringLiteral("01"), 1, QDate(2024, 1, 10), "100", "0");
    const int febrero = fila(cuentaA, QStringLiteral("01"), 2, QDate(2024, 2, 5), "0", "40");
    const int marzo = fila(cuentaA, QStringLiteral("01"), 3, QDate(2024, 3, 1), "50", "0");
    // December of two years with nothing between them: two months.
    fila(cuentaA, QStringLiteral("01"), 4, QDate(2024, 12, 1), "10", "0");
    // Same month number as the row before, another year. A key of the month alone would merge
    // them; with the year they become 202412 and 202512.
    fila(cuentaA, QStringLiteral("01"), 5, QDate(2025, 12, 1), "5", "0");
    // A cheque cancelled without journal entry: nothing committed, its negative payment raises the balance.
    const int cheque = fila(cuentaB, QStringLiteral("02"), 1, QDate(2024, 5, 2), "30", "0");
    // Entered as -30 committed and -30 paid. The rebuild sets the committed amount to 0, so the
    // balance goes 30 + 0 - (-30) = 60, and the available amount becomes 1000 - (-30) = 1030.
    const int cancelado = fila(cuentaB, QStringLiteral("02"), 2, QDate(2024, 5, 3), "-30", "-30", true);
    // A stale committed row of the rebuilt account is replaced.
    gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido VALUES ('5000 211 01', '01', 202401, 999)"));

    // The callback is called once per report row, five of account A and two of B, with the count
    // done rising from 1 to 7. Returning true lets the run go on.
    int avances = 0;
    ASSERT_EQ(RegenerarSaldos::Ejecuta(gCnn, {}, {},
                                       [&](int hechos, int total, auto&&...) {
                                           ++avances;
                                           EXPECT_EQ(total, 7);
                                           EXPECT_EQ(hechos, avances);
                                           return true;
                                       }),
              RegenerarSaldos::Resultado::Hecho);
    EXPECT_EQ(renglon(enero), QStringLiteral("100.00|0.00|100.00|0.00|1000.00|PROVEEDOR|211"));
    // Available is the assigned 1000 less the accumulated 40. The March row below shows 0
    // accumulated again, so February's payment is not carried into it.
    EXPECT_EQ(renglon(febrero), QStringLiteral("0.00|40.00|60.00|40.00|960.00|PROVEEDOR|211"));
    EXPECT_EQ(renglon(marzo), QStringLiteral("50.00|0.00|110.00|0.00|1000.00|PROVEEDOR|211"));
    EXPECT_EQ(renglon(cheque), QStringLiteral("30.00|0.00|30.00|0.00|1000.00|PROVEEDOR|300"));
    EXPECT_EQ(renglon(cancelado), QStringLiteral("0.00|-30.00|60.00|-30.00|1030.00|* * CHEQUE CANCELADO * *|300"));
    // Each month row holds the balance at the end of that month, not its movement: February is 60,
    // not -40. Months without report rows get none, and the stale 999 of 202401 has become 100.
    EXPECT_EQ(
        meses(),
        (QStringList{QStringLiteral("5000 211 01|01|202401|100.00"), QStringLiteral("5000 211 01|01|202402|60.00"),
                     QStringLiteral("5000 211 01|01|202403|110.00"), QStringLiteral("5000 211 01|01|202412|120.00"),
                     QStringLiteral("5000 211 01|01|202512|125.00"), QStringLiteral("5100 300 01|02|202405|60.00")}));
    EXPECT_EQ(totales(),
              (QStringList{QStringLiteral("5000 211 01|01|125.00"), QStringLiteral("5100 300 01|02|60.00")}));
}

// Both rows start with item 999, so it shows which one was processed: the rebuilt account's row
// takes 211 from its account number and the other keeps 999.
TEST_F(RegeneraTest, ARunForOneAccountLeavesTheOthersAndTheirNegativesAlone)
{
    const int propia =
        fila(cuentaA, QStringLiteral("01"), 1, QDate(2024, 1, 10), "100", "0", false, {}, QStringLiteral("999"));
    const int ajena =
        fila(cuentaB, QStringLiteral("01"), 1, QDate(2024, 1, 10), "70", "0", false, {}, QStringLiteral("999"));
    // A negative total of an account outside the filter. It must still be there afterwards, so
    // whatever the run does with negatives has to respect the same filter.
    gCnn.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido VALUES ('5100 300 01', '01', -5)"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido VALUES ('5100 300 01', '01', 202401, 70)"));

    ASSERT_EQ(RegenerarSaldos::Ejecuta(gCnn, cuentaA, {}), RegenerarSaldos::Resultado::Hecho);
    EXPECT_EQ(renglon(propia), QStringLiteral("100.00|0.00|100.00|0.00|1000.00|PROVEEDOR|211"));
    // The other account's row keeps its amounts and its item; its committed rows stay.
    EXPECT_EQ(renglon(ajena), QStringLiteral("70.00|0.00|0.00|0.00|0.00|PROVEEDOR|999"));
    EXPECT_EQ(totales(),
              (QStringList{QStringLiteral("5000 211 01|01|100.00"), QStringLiteral("5100 300 01|01|-5.00")}));
    EXPECT_TRUE(meses().contains(QStringLiteral("5100 300 01|01|202401|70.00")));
}

TEST_F(RegeneraTest, WithoutAnItemLevelTheItemsStayAndACoupledAccountTakesItsItemInTheCostCentre)
{
    // With no item level the item cannot be taken from the account, so the row must keep the 211
    // it was entered with.
    Parametros.EMP_PttosNivelPartidaenCuenta = 0;
    // The value is the first segment of the test account, which makes it a coupled one: its total
    // is stored under cost centre, blank and item, "01 211" instead of "01".
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES ('5000')"));
    const int id =
        fila(cuentaA, QStringLiteral("01"), 1, QDate(2024, 1, 10), "100", "0", false, {}, QStringLiteral("211"));
    ASSERT_EQ(RegenerarSaldos::Ejecuta(gCnn, {}, {}), RegenerarSaldos::Resultado::Hecho);
    EXPECT_TRUE(renglon(id).endsWith(QStringLiteral("|211")));
    EXPECT_EQ(totales(), QStringList{QStringLiteral("5000 211 01|01 211|100.00")});
}

TEST_F(RegeneraTest, ACancelledRunLeavesEveryTableAsItWas)
{
    const int primera = fila(cuentaA, QStringLiteral("01"), 1, QDate(2024, 1, 10), "100", "0");
    fila(cuentaA, QStringLiteral("01"), 2, QDate(2024, 2, 10), "50", "0");
    gCnn.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido VALUES ('5000 211 01', '01', 7)"));
    const QString antes = renglon(primera);
    // Returns true for the first row and false at the second, so the run is stopped after it has
    // already done work that has to be undone.
    EXPECT_EQ(RegenerarSaldos::Ejecuta(gCnn, {}, {}, [](int hechos, auto&&...) { return hechos < 2; }),
              RegenerarSaldos::Resultado::Cancelado);
    // The transaction must be closed as well as undone, or later statements of the session would
    // fall inside it.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(renglon(primera), antes);
    EXPECT_EQ(totales(), QStringList{QStringLiteral("5000 211 01|01|7.00")});
    EXPECT_TRUE(meses().isEmpty());
}

TEST_F(RegeneraTest, TheProcedureTakesItsFilterAsValues)
{
    fila(cuentaA, QStringLiteral("01"), 1, QDate(2024, 1, 10), "100", "0", false, {}, QStringLiteral("211"));
    fila(cuentaA, QStringLiteral("02"), 1, QDate(2024, 1, 10), "100", "0", false, {}, QStringLiteral("211"));
    // Counts the rows the procedure returns for a filter whose first two places are account and
    // cost centre. The calls below show that an empty string puts no restriction on its column.
    auto filas = [](const QVariantList& filtro) {
        int n = 0;
        for (db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_CorviReprocesarSaldos"), filtro); !rs.eof();
             rs.moveNext())
            ++n;
        return n;
    };
    EXPECT_EQ(filas({QString(), QString(), QString()}), 2);
    EXPECT_EQ(filas({cuentaA, QStringLiteral("02"), QString()}), 1);
    // The quote is part of the value, so the text is compared with the accounts and matches none.
    // Joined into the statement, the OR would hold for both rows and give 2.
    EXPECT_EQ(filas({QStringLiteral("x' OR '1'='1"), QString(), QString()}), 0);
}

} // namespace
} // namespace talvero::test
