// The budget position lookups against the stand-in accounting database, on both engines, and
// the company procedures they call (coupled accounts, committed amounts).
#include "accounting/presupuesto.h"
#include "contabilidad_fixture.h"
#include "core/servicios/menumodulo.h"

#include <QDate>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;
using test::dec;

// Account codes are groups of four, three and three digits parted by blanks, and cost centres
// groups of two and three. The shorter codes "5121" and "5121 001" in SetUp are the parents of
// kPapeleria.
const QString kPapeleria = QStringLiteral("5121 001 001");
const QString kIngresos = QStringLiteral("4101 001 001");
const QString kCompras = QStringLiteral("01 002");

// Gives each test the same starting point: kPapeleria with a budget in all twelve months, and
// kIngresos in the chart but without a budget, for the tests that need an account lacking one.
class PresupuestoTest : public test::CuentasTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already write through conta.
        CuentasTest::SetUp();
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false);
        conta->cuenta(kPapeleria, QStringLiteral("PAPELERÍA"));
        // The first "A" is the nature of the account, credit, and the last one its type. The
        // exercised amount depends on both.
        conta->cuenta(kIngresos, QStringLiteral("DERECHOS DE AGUA"), true, QStringLiteral("A"), false,
                      QStringLiteral("A"));
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(kCompras, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
        // Budget 100 a month (P), 10 a month more (R); a second 'P' row that only the sums see.
        presupuesto(kPapeleria, {}, QStringLiteral("P"), cadaMes(QStringLiteral("100")));
        presupuesto(kPapeleria, {}, QStringLiteral("R"), cadaMes(QStringLiteral("10")));
        // The blank in the last argument sets this row apart from the first "P" row. Its 1000 is
        // large enough to show at once if a lookup takes it by mistake: 1110 a month instead of
        // 110.
        presupuesto(kPapeleria, {}, QStringLiteral("P"), cadaMes(QStringLiteral("1000")), QStringLiteral(" "));
    }
};

TEST_F(PresupuestoTest, ModifiedBudgetTakesTheFirstRowsOfTheComparedMonths)
{
    struct Caso {
        // acumulado picks the months compared. For month 3, 0 takes that month alone (110), 1
        // takes January to March (3 x 110 = 330) and 2 takes the whole year (12 x 110 = 1320).
        // With 1, month 0 also gives the twelve months.
        int acumulado, mes;
        const char* modificado;
        const char* total; // every 'P' and 'R' row
    } casos[] = {
        {0, 3, "110", "1110"}, {1, 3, "330", "3330"},   {2, 3, "1320", "13320"},
        {0, 0, "110", "1110"}, {1, 0, "1320", "13320"}, {0, -1, "110", "1110"},
    };
    for (const Caso& c : casos) {
        Parametros.EMP_ComparaPresupuestoAcumulado = c.acumulado;
        EXPECT_EQ(PresupuestoModificado(kPapeleria, QString(), c.mes), dec(c.modificado))
            << c.acumulado << " " << c.mes;
        // The total adds the second "P" row as well: 100 + 10 + 1000 = 1110 a month, 3330 for
        // three months and 13320 for the year.
        EXPECT_EQ(PresupuestoModificadoTotal(kPapeleria, QString(), c.mes), dec(c.total))
            << c.acumulado << " " << c.mes;
    }
    Parametros.EMP_ComparaPresupuestoAcumulado = 0;
    gCnnContable.close();
    AbreConexionContable();
    // The blanks around the account must not matter: it still finds the 110 of one month.
    EXPECT_EQ(PresupuestoModificadoEnConexion(QStringLiteral(" 5121 001 001 "), QString(), 5), dec("110"));
    EXPECT_TRUE(gCnnContable.isOpen()); // the twin leaves the caller's connection open
    CierraConexionContable();
    EXPECT_EQ(PresupuestoTotal(kPapeleria, QString(), 3), dec("1110"));
    // The yearly allocation leaves out the "R" row and the second "P" row: 100 for a single month,
    // and 12 x 100 = 1200 once the comparison is 1.
    EXPECT_EQ(AsignacionAnual(kPapeleria, QString()), dec("100"));
    Parametros.EMP_ComparaPresupuestoAcumulado = 1;
    EXPECT_EQ(AsignacionAnual(kPapeleria, QString()), dec("1200"));
    EXPECT_TRUE(ExistePresupuesto(kPapeleria, QString()));
    EXPECT_FALSE(ExistePresupuesto(kIngresos, QString()));
    EXPECT_TRUE(ui.messages().isEmpty());
    // The lookups called without an open connection must not leave one open behind them.
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(PresupuestoTest, AModificationOfZeroAddsNothing)
{
    // A new account, because kPapeleria already has the "P" and "R" rows from SetUp.
    const QString cuenta = QStringLiteral("5121 001 002");
    conta->cuenta(cuenta, QStringLiteral("ÚTILES"));
    presupuesto(cuenta, {}, QStringLiteral("P"), meses({"5.5"}));
    // The "R" row exists but holds zero, which is a different case from having no row: 5.5 + 0
    // must stay 5.5, with no message.
    presupuesto(cuenta, {}, QStringLiteral("R"), meses({"0"}));
    EXPECT_EQ(PresupuestoModificado(cuenta, QString(), 1), dec("5.5"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(PresupuestoTest, PositionRecordOfAMonth)
{
    // The first list holds debits and the second credits. March is filled in although month 2 is
    // asked for, so a lookup that runs one month too far would show.
    saldos(kPapeleria, {}, meses({"30", "40.25", "7"}), meses({"0", "0.25", "2"}));
    Parametros.EMP_ComparaPresupuestoAcumulado = 1;
    AbreConexionContable();
    const DatosPresupuestoCuenta d = DatosPresupuesto(kPapeleria, QString(), dec("12.5"), 2);
    EXPECT_TRUE(d.Valido);
    EXPECT_EQ(d.Cuenta, kPapeleria);
    EXPECT_EQ(d.Presupuesto, dec("220")); // registered rows only: the second 'P' row is not registered
    // Debits less credits up to February: 30 + 40.25 - 0.25 = 70.
    EXPECT_EQ(d.Ejercido, dec("70"));
    EXPECT_EQ(d.Importe, dec("12.5"));
    // Budget less exercised less the amount asked for: 220 - 70 - 12.5 = 137.5.
    EXPECT_EQ(d.Disponible, dec("137.5"));

    // An account missing from the chart has no exercised amount.
    const DatosPresupuestoCuenta sinCuenta = DatosPresupuesto(QStringLiteral("9999 001 001"), QString(), dec("1"), 2);
    // A missing account is not a failure: the record stays valid with zero budget and zero
    // exercised, and the available amount may go below zero, 0 - 0 - 1 = -1.
    EXPECT_TRUE(sinCuenta.Valido);
    EXPECT_EQ(sinCuenta.Ejercido, Decimal());
    EXPECT_EQ(sinCuenta.Disponible, dec("-1"));
    CierraConexionContable();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(PresupuestoTest, FundingFilterKeepsTheFlaggedMonthsOfTheCostCentre)
{
    const QString estatal = QStringLiteral("01 012"); // characters 4 and 5: "01", state-funded
    const QString federal = QStringLiteral("01 022");
    // With this on, the cost centre takes part in the match, so the budgets come from the rows
    // added below and not from the 110 a month of SetUp.
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    Parametros.EMP_ComparaPresupuestoAcumulado = 1;
    for (const QString& cc : {estatal, federal})
        presupuesto(kPapeleria, cc, QStringLiteral("P"), meses({"1", "2", "4", "8"}));
    AbreConexionContable();
    // No month is flagged yet, so the filter lets nothing through, though the centre has a budget.
    EXPECT_EQ(DatosPresupuestoFiltradoXIngresos(kPapeleria, estatal, Decimal(), 4).Presupuesto, Decimal());
    // The index is the month number counted from 1. The monthly amounts are powers of two, so a
    // sum tells which months were taken: 2 + 8 = 10 is February and April, and 1 is January.
    Parametros.EMP_Estatal[2] = true;
    Parametros.EMP_Estatal[4] = true;
    Parametros.EMP_Federal[1] = true;
    EXPECT_EQ(DatosPresupuestoFiltradoXIngresos(kPapeleria, estatal, Decimal(), 4).Presupuesto, dec("10"));
    EXPECT_EQ(DatosPresupuestoFiltradoXIngresos(kPapeleria, federal, Decimal(), 4).Presupuesto, dec("1"));
    // The unfiltered lookup ignores the flags: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(DatosPresupuesto(kPapeleria, estatal, Decimal(), 4).Presupuesto, dec("15"));
    CierraConexionContable();
}

TEST_F(PresupuestoTest, CustomerRulesOfTheExercisedAmount)
{
    // A credit account of type "A": debits 5 and credits 50 in each of January and February.
    saldos(kIngresos, {}, meses({"5", "5"}), meses({"50", "50"}));
    presupuesto(kIngresos, {}, QStringLiteral("P"), meses({"100", "100"}));
    Parametros.EMP_ComparaPresupuestoAcumulado = 1;
    // Over the two months, credits less debits give 2 x (50 - 5) = 90, and credits alone give 2 x
    // 50 = 100.
    struct Caso {
        const char* empresa;
        const char* ejercido;
    } casos[] = {
        {"ORGANISMO DE AGUA", "90"},        // credits minus debits
        {"ORQUILO SISTEMA DE AGUA", "100"}, // credits only
        {"COMISION ZORUMAS", "100"},        // credits only
        {"ORQUILO Y ZORUMAS", "100"},       // the first rule found decides
        {"comision zorumas", "90"},         // the names are matched with their capitals
    };
    AbreConexionContable();
    for (const Caso& c : casos) {
        // The company name is read at each lookup, so changing it between calls is enough and the
        // connection can stay open.
        DBINSGRAL.CIANOM = QString::fromLatin1(c.empresa);
        EXPECT_EQ(DatosPresupuesto(kIngresos, QString(), Decimal(), 2).Ejercido, dec(c.ejercido)) << c.empresa;
    }
    CierraConexionContable();
    // The year's exercised amount up to today counts the whole year with a comparison of 2.
    Parametros.EMP_ComparaPresupuestoAcumulado = 2;
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE AGUA");
    // Counting the whole year makes the result independent of the day the test runs: January and
    // February give 90 even when today is in January.
    EXPECT_EQ(PresupuestoEjercido(kIngresos, QString()), dec("90"));
    EXPECT_EQ(PresupuestoEjercido(QStringLiteral("9999"), QString()), Decimal());
}

TEST_F(PresupuestoTest, AnAccountOfNoNatureIsAFailureOfTheLookup)
{
    const QString cuenta = QStringLiteral("5121 001 009");
    // "Z" stands where kIngresos has its "A", so the account is in the chart but its nature cannot
    // be settled.
    conta->cuenta(cuenta, QStringLiteral("SIN NATURALEZA"), true, QStringLiteral("Z"));
    saldos(cuenta, {}, meses({"1"}), {});
    AbreConexionContable();
    const DatosPresupuestoCuenta d = DatosPresupuesto(cuenta, QString(), Decimal(), 1);
    CierraConexionContable();
    // Unlike an account missing from the chart, this one makes the record invalid, and the message
    // carries the name of the lookup as its title.
    EXPECT_FALSE(d.Valido);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Error: No se ha podido determinar la naturaleza de la cuenta"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DatosPresupuesto"));
    Parametros.EMP_ComparaPresupuestoAcumulado = 2;
    // This lookup has no validity flag: its failure returns the same zero as an account without
    // movements, and the message is what tells them apart.
    EXPECT_EQ(PresupuestoEjercido(cuenta, QString()), Decimal());
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("PRESUPUESTO EJERCIDO"));
}

TEST_F(PresupuestoTest, TwelveMonthTable)
{
    // A budget for one cost centre, which must stay out of the first table, asked for without a
    // centre, and be the whole of the second.
    presupuesto(kPapeleria, kCompras, QStringLiteral("P"), meses({"1", "2"}));
    saldos(kPapeleria, {}, meses({"10", "20", "", "", "", "", "", "", "", "", "", "3"}), meses({"1"}),
           QStringLiteral("S"));
    AbreConexionContable();
    // Starts from a known value, so the check after the call can show that it was put back.
    gConexionContablePermanente = false;
    const PresupuestoMensualCuenta r = PresupuestoMensual(kPapeleria, QString());
    EXPECT_TRUE(r.Valido);
    EXPECT_EQ(r.NomCuenta, QStringLiteral("PAPELERÍA"));
    EXPECT_EQ(r.Presupuesto[1], dec("110"));
    // Places 1 to 12 are the months and 13 is the year: 12 x 110 = 1320.
    EXPECT_EQ(r.Presupuesto[13], dec("1320"));
    EXPECT_EQ(r.Ejercido[1], dec("9"));
    EXPECT_EQ(r.Ejercido[12], dec("3"));
    // January is 10 - 1 = 9 and the year is 10 + 20 + 3 - 1 = 32. The empty strings in the list
    // count as nothing.
    EXPECT_EQ(r.Ejercido[13], dec("32"));
    EXPECT_FALSE(gConexionContablePermanente); // put back as it was
    EXPECT_TRUE(gCnnContable.isOpen());

    Parametros.EMP_PttosValidarCuentayCCosto = true;
    const PresupuestoMensualCuenta cc = PresupuestoMensual(kPapeleria, kCompras);
    EXPECT_FALSE(cc.Valido); // no balances of that cost centre
    // The budget and the centre's name are filled in even though the record is not valid: 1 + 2 =
    // 3.
    EXPECT_EQ(cc.Presupuesto[13], dec("3"));
    EXPECT_EQ(cc.NomCCosto, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    CierraConexionContable();
}

TEST_F(PresupuestoTest, CompanyLookupsCoupledAccountsAndCommittedAmounts)
{
    // Stored with blanks around it and shorter than the account tested, so the match has to trim
    // the value and accept accounts that begin with it.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES (' 5121 ')"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                "PRE_Importe) VALUES (?, ?, ?, ?)"),
                 {kPapeleria, kCompras, 202203, test::v("100.10")});
    gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                "PRE_Importe) VALUES (?, ?, ?, ?)"),
                 {kPapeleria, QStringLiteral("01 003"), 202204, test::v("0.02")});
    EXPECT_TRUE(EsCuentaAcoplada(kPapeleria));
    EXPECT_TRUE(EsCuentaAcoplada(QStringLiteral("5121")));
    EXPECT_FALSE(EsCuentaAcoplada(kIngresos));
    EXPECT_EQ(ImporteCuenta(kPapeleria, kCompras), dec("100.1"));
    // An empty cost centre adds up all the centres of the account: 100.10 + 0.02 = 100.12.
    EXPECT_EQ(ImporteCuenta(kPapeleria, QString()), dec("100.12"));
    EXPECT_EQ(ImporteCuenta(kIngresos, QString()), Decimal());
    EXPECT_EQ(NivelFamiliaEnCuenta(5), 0);
    Parametros.EMP_PttosNivelSubLineaenCuenta = 3;
    EXPECT_EQ(NivelFamiliaEnCuenta(2), 3);

    // The cost centre with the product sub-line: only for a coupled account, a sub-line above 0
    // and a company that combines them.
    struct Caso {
        bool combina;
        QString cuenta;
        int subLinea;
        const char* resultado;
    } casos[] = {{true, kPapeleria, 5, "01 002 5"},
                 {true, kPapeleria, 0, "01 002"},
                 {false, kPapeleria, 5, "01 002"},
                 {true, kIngresos, 5, "01 002"},
                 {true, QString(), 0, "01 002"}};
    for (const Caso& c : casos) {
        Parametros.EMP_CombinaCCostoSLI = c.combina;
        // Made afresh on each turn, so whatever a call does to the variable cannot reach the next
        // case. The blank is put in first, "01 002", and the sub-line follows it when it applies,
        // "01 002 5".
        QString centro = QStringLiteral("01002");
        EXPECT_EQ(FormateaCCostoSubLinea(c.cuenta, centro, c.subLinea), QString::fromLatin1(c.resultado))
            << c.resultado;
    }
    QString corto = QStringLiteral("0100");
    // A centre of four digits is filled up with a zero to the full two and three.
    EXPECT_EQ(FormateaCCostoSubLinea(QString(), corto, 0), QStringLiteral("01 000"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A document's commitments go in at once: a row that exists is added to, a missing one is
// made, and amounts that fall on the same row (the same month, or for the overall row any
// month) are added up first, as one addition each would have left them.
TEST_F(PresupuestoTest, ADocumentsCommitmentsAddToTheirRowsAllAtOnce)
{
    gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                "PRE_Importe) VALUES (?, ?, 202203, ?)"),
                 {kPapeleria, kCompras, test::v("100.10")});
    // The same opening amount goes into the overall table, so that adding to an existing row is
    // tested in both tables.
    gCnn.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                                "VALUES (?, ?, ?)"),
                 {kPapeleria, kCompras, test::v("100.10")});
    // The two amounts of March 2022 meet on one row: 100.10 + 0.1 + 0.2 = 100.4. April has no row
    // yet and starts at 5. The overall row takes all three: 100.10 + 0.3 + 5 = 105.4. kIngresos,
    // with an empty centre, is new in both tables.
    SumaComprometido(gCnn, QList<ImporteComprometido>{{kPapeleria, kCompras, 202203, dec("0.1")},
                                                      {kPapeleria, kCompras, 202203, dec("0.2")},
                                                      {kPapeleria, kCompras, 202204, dec("5")},
                                                      {kIngresos, QString(), 202203, dec("7.25")}});
    const auto mes = [](const QString& cuenta, const QString& ccosto, int aaaamm) {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido WHERE "
                                                       "PRE_Cuenta = ? AND PRE_CCosto = ? AND PRE_AAAAMM = ?"),
                                        {cuenta, ccosto, aaaamm});
        // The count catches a second row inserted beside the first, which reading one value would
        // miss. If the row is absent, the -1 keeps the code from reading an empty result and
        // cannot match an expected amount.
        EXPECT_EQ(rs.recordCount(), 1) << cuenta.toStdString() << " " << aaaamm;
        return rs.eof() ? Decimal(-1) : MenuModulo::NzDecimal(rs.value(0));
    };
    const auto total = [](const QString& cuenta, const QString& ccosto) {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE "
                                                       "PRE_Cuenta = ? AND PRE_CCosto = ?"),
                                        {cuenta, ccosto});
        EXPECT_EQ(rs.recordCount(), 1) << cuenta.toStdString();
        return rs.eof() ? Decimal(-1) : MenuModulo::NzDecimal(rs.value(0));
    };
    EXPECT_EQ(mes(kPapeleria, kCompras, 202203), dec("100.4"));
    EXPECT_EQ(mes(kPapeleria, kCompras, 202204), dec("5"));
    EXPECT_EQ(mes(kIngresos, QString(), 202203), dec("7.25"));
    EXPECT_EQ(total(kPapeleria, kCompras), dec("105.4"));
    EXPECT_EQ(total(kIngresos, QString()), dec("7.25"));
    SumaComprometido(gCnn, QList<ImporteComprometido>{}); // nothing to add: nothing written
    // Three rows remain, March and April for kPapeleria and March for kIngresos. Counting after
    // the empty call covers both calls at once.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_PresupuestoComprometido")).value(0).toInt(), 3);
}

} // namespace
} // namespace talvero
