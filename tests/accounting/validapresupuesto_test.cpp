// Budget availability checks against the stand-in accounting database, on both engines: the
// one-account result texts, the document checks that keep every failing account, and the
// printed reclassification notice compared with its expected page.
#include "accounting/validapresupuesto.h"
#include "contabilidad_fixture.h"
#include "core/db/procedures.h"
#include "core/platform/printer.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;
using test::dec;

// The checks given a valid date use this one, so the figures that count for the month stand third
// in the meses() lists, after January and February.
const QDate kMarzo(2022, 3, 15);
const QString kCuentaPapeleria = QStringLiteral("5121 001 001");
const QString kQuimicos = QStringLiteral("5121 002 001");
const QString kLimpieza = QStringLiteral("5121 003 001");
const QString kCentroCompras = QStringLiteral("01 002");

// SetUp only fills the catalogue. Each test adds the budget, balances and commitments it needs
// through the inherited helpers, then reads the outcome from the returned value, the messages held
// by ui and the job held by sPrinter().
class ValidaPresupuestoTest : public test::CuentasTest {
protected:
    void SetUp() override
    {
        CuentasTest::SetUp();
        // The heading account 5121 and the heading centre 01 are passed false. The entries below
        // them, which the checks name, take the default.
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(kCuentaPapeleria, QStringLiteral("PAPELERÍA"));
        conta->cuenta(kQuimicos, QStringLiteral("PRODUCTOS QUÍMICOS"));
        conta->cuenta(kLimpieza, QStringLiteral("MATERIAL DE LIMPIEZA"));
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(kCentroCompras, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    }

    // The order's charged accounts that COM_CuentasImportesOC answers in these tests.
    static void cuentasDeOrden(const QList<QVariantList>& filas)
    {
        // The lambda keeps its own copy of the rows, because it runs later, inside the check, when
        // the caller's list may be gone. It ignores its arguments, so the order numbers the tests
        // pass do not affect which accounts come back.
        db::registerProcedure(QStringLiteral("COM_CuentasImportesOC"), [filas](db::Connection&, const QVariantList&) {
            return db::Recordset({QStringLiteral("Cuenta"), QStringLiteral("CCosto"), QStringLiteral("Importe")},
                                 filas);
        });
    }

    // The last printed page with its date and time put as "<fecha>".
    static QString paginaImpresa()
    {
        // The print time differs on each run, so it has to be masked before the page can be
        // compared with a fixed file. Only the text after "Fecha: " in the form dd/mm/yyyy
        // hh:mm:ss is replaced, and the rest of the page must match exactly.
        static const QRegularExpression fecha(QStringLiteral("Fecha: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
        return sPrinter().trabajo().pageText(1).replace(fecha, QStringLiteral("Fecha: <fecha>"));
    }

    static QString esperada(const QString& archivo)
    {
        // The last character, the newline that ends the file, is cut off because the printed page
        // is compared without it. A file that cannot be opened gives an empty string, so the
        // comparison fails for a page that has text.
        QFile f(test::sourcePath(QStringLiteral("tests/accounting/") + archivo));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).chopped(1) : QString();
    }

    // A print job that a check which prints nothing leaves as it was.
    static void trabajoPrevio()
    {
        sPrinter().IniciaReporte(QString(), QString());
        sPrinter().Titulo(QStringLiteral("TRABAJO PREVIO"));
        sPrinter().FinReporte();
    }
};

TEST_F(ValidaPresupuestoTest, BudgetEqualToRequestedExercisedAndCommittedAnswersSiAtZero)
{
    // The "R" row adds to the "P" row: 1000.10 + 0.05 = 1000.15. Taking off 300.02 exercised
    // (300.03 - 0.01) and 200.01 committed (150.005 + 50.005) leaves 500.12, the amount that
    // answers exactly zero. The half-cent commitments make a whole cent only when they are added
    // before any rounding.
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("P"), meses({"", "", "1000.10"}));
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("R"), meses({"", "", "0.05"}));
    // The 999 of January must stay out of the sum, since only March is compared here.
    saldos(kCuentaPapeleria, {}, meses({"999", "", "300.03"}), meses({"", "", "0.01"}));
    comprometido(kCuentaPapeleria, QString(), "150.005");
    comprometido(kCuentaPapeleria, QStringLiteral("01 003"), "50.005"); // every cost centre of the account counts

    // The figure after the comma is the requested amount minus what is available, so it is
    // positive when money is lacking and negative when some is left over. One cent either side of
    // 500.12 shows that an exact match still passes.
    struct Caso {
        const char* importe;
        const char* resultado;
    } casos[] = {{"500.12", "SI,0"}, {"500.13", "NO,0.01"}, {"500.11", "SI,-0.01"}};
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaImporteCuenta(kMarzo, kCuentaPapeleria, dec(c.importe), QString()),
                  QString::fromLatin1(c.resultado))
            << c.importe;
    EXPECT_TRUE(ui.messages().isEmpty());
    // The check must not leave the accounting connection open once it has answered.
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(ValidaPresupuestoTest, WithoutAuthorisedBudgetTheWholeRequestedAmountFallsShort)
{
    // kQuimicos has an "R" row but no "P" row, and kLimpieza has no row at all. Both must be
    // treated as having no budget: with nothing to subtract from, the shortfall is the full
    // 250.50, written without its trailing zero.
    presupuesto(kQuimicos, {}, QStringLiteral("R"), meses({"", "", "0"}));
    for (const QString& cuenta : {kQuimicos, kLimpieza}) {
        // Clearing first makes the count of one below refer to this account alone.
        ui.clear();
        EXPECT_EQ(ValidaImporteCuenta(kMarzo, cuenta, dec("250.50"), QString()), QStringLiteral("NO,250.5"));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.lastMessage().text,
                  QStringLiteral("No existe un registro de presupuesto para la cuenta especificada"));
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("PRESUPUESTOS"));
        EXPECT_EQ(ui.lastMessage().style, vbInformation);
    }
}

TEST_F(ValidaPresupuestoTest, TheComparisonSettingChoosesTheMonthsCounted)
{
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("P"), cadaMes(QStringLiteral("1000")));
    // Each month has a different debit, so a wrong range of months gives a different result. The
    // single credit in December shows up only in the yearly figure: the debits add up to 780, less
    // 1 is 779, and 100 - (12000 - 779) = -11121.
    saldos(kCuentaPapeleria, {}, meses({"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120"}),
           meses({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    struct Caso {
        int acumulado;
        const char* resultado; // 100 requested
    } casos[] = {
        {0, "SI,-870"},   // March: 1000 against 30
        {1, "SI,-2840"},  // January to March: 3000 against 60
        {2, "SI,-11121"}, // the year: 12000 against 779
    };
    for (const Caso& c : casos) {
        Parametros.EMP_ComparaPresupuestoAcumulado = c.acumulado;
        EXPECT_EQ(ValidaImporteCuenta(kMarzo, kCuentaPapeleria, dec("100"), QString()),
                  QString::fromLatin1(c.resultado))
            << c.acumulado;
    }
}

TEST_F(ValidaPresupuestoTest, NatureDecidesTheSideOfTheExercisedAmount)
{
    // For "D" the exercised amount is 50 - 20 = 30, so 970 is available and 100 - 970 = -870. For
    // "A" it is 20 - 50 = -30, which raises the available amount to 1030 and gives -930.
    struct Caso {
        const char* cuenta;
        const char* naturaleza;
        const char* resultado; // 100 requested; debits 50 and credits 20 in March
    } casos[] = {
        {"6101 001 001", "D", "SI,-870"},
        {"6101 001 002", "d", "SI,-870"}, // a lower-case nature counts as written in capitals
        {"6101 001 003", "A", "SI,-930"}, // credits minus debits
        {"6101 001 004", "X", "NO,100"},  // neither: no nature
        {"6101 001 005", nullptr, "NO,100"},
    };
    for (const Caso& c : casos) {
        const QString cuenta = QString::fromLatin1(c.cuenta);
        // The last case has a null nature and is never added to the catalogue, so it covers an
        // unknown account, while "X" covers a known account with an unusable nature. Both end in
        // the same refusal for the whole amount.
        if (c.naturaleza) conta->cuenta(cuenta, QStringLiteral("CUENTA"), true, QString::fromLatin1(c.naturaleza));
        presupuesto(cuenta, {}, QStringLiteral("P"), meses({"", "", "1000"}));
        saldos(cuenta, {}, meses({"", "", "50"}), meses({"", "", "20"}));
        ui.clear();
        EXPECT_EQ(ValidaImporteCuenta(kMarzo, cuenta, dec("100"), QString()), QString::fromLatin1(c.resultado))
            << c.cuenta;
        if (QString::fromLatin1(c.resultado).startsWith(u'N')) {
            ASSERT_EQ(ui.messages().size(), 1) << c.cuenta;
            EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se ha podido determinar la naturaleza de la cuenta"));
            EXPECT_EQ(ui.lastMessage().title, QStringLiteral("PRESUPUESTOS"));
        } else {
            EXPECT_TRUE(ui.messages().isEmpty()) << c.cuenta;
        }
    }
}

TEST_F(ValidaPresupuestoTest, FiguresPerAccountOrPerAccountAndCostCentreFollowTheSettings)
{
    const QString conCentro = QStringLiteral("5121 004 001");
    conta->cuenta(conCentro, QStringLiteral("REFACCIONES"), true, QStringLiteral("D"), true);
    // Both accounts get the same figures, so a different answer can only come from the settings or
    // from whether the account requires a cost centre. The rows without a centre already hold the
    // account's own totals: the account's budget is 2000, not 2000 + 500. Commitments have no such
    // total row and are added up: 50 + 999 = 1049.
    for (const QString& cuenta : {kCuentaPapeleria, conCentro}) {
        presupuesto(cuenta, {}, QStringLiteral("P"), meses({"", "", "2000"}));
        presupuesto(cuenta, kCentroCompras, QStringLiteral("P"), meses({"", "", "500"}));
        saldos(cuenta, {}, meses({"", "", "700"}), {});
        saldos(cuenta, kCentroCompras, meses({"", "", "100"}), {});
        comprometido(cuenta, kCentroCompras, "50");
        comprometido(cuenta, QStringLiteral("01 003"), "999");
    }
    // By account and cost centre: 500 against 100 exercised + 50 committed to that centre.
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    EXPECT_EQ(ValidaImporteCuenta(kMarzo, kCuentaPapeleria, dec("350"), kCentroCompras), QStringLiteral("SI,0"));
    // By account only: 2000 against 700 + every commitment of the account (1049).
    Parametros.EMP_PttosValidarCuentayCCosto = false;
    Parametros.EMP_PttosValidarSoloCuenta = true;
    // The requested 251 is exactly 2000 - 700 - 1049, so counting the centre's rows again or
    // missing a commitment would move the answer away from zero.
    EXPECT_EQ(ValidaImporteCuenta(kMarzo, kCuentaPapeleria, dec("251"), kCentroCompras), QStringLiteral("SI,0"));
    // Neither: by cost centre only for the accounts that require one.
    Parametros.EMP_PttosValidarSoloCuenta = false;
    EXPECT_EQ(ValidaImporteCuenta(kMarzo, conCentro, dec("350"), kCentroCompras), QStringLiteral("SI,0"));
    EXPECT_EQ(ValidaImporteCuenta(kMarzo, kCuentaPapeleria, dec("251"), kCentroCompras), QStringLiteral("SI,0"));
    // The lines' check drops quotes and, per account, counts only what was committed without a
    // cost centre.
    comprometido(kCuentaPapeleria, QString(), "49");
    // Only the new commitment of 49 counts here, not the 1049 held under cost centres: 2000 - 700
    // - 49 = 1251. The cost centre argument is a pair of quotes, which becomes empty once they are
    // dropped.
    EXPECT_EQ(ValidaImporteCuentaLista(kMarzo, u'\'' + kCuentaPapeleria + u'\'', dec("1251"), QStringLiteral("''")),
              QStringLiteral("SI,0"));
}

TEST_F(ValidaPresupuestoTest, PurchaseOrderKeepsEveryFailingAccountAndPrintsTheNotice)
{
    for (const QString& cuenta : {kCuentaPapeleria, kQuimicos, kLimpieza})
        presupuesto(cuenta, {}, QStringLiteral("P"), meses({"", "", "100"}));
    presupuesto(QStringLiteral("5121 005 001"), {}, QStringLiteral("P"), meses({"", "", "100"}));
    conta->cuenta(QStringLiteral("5121 005 001"), QStringLiteral("HERRAMIENTAS MENORES"));
    // The passing account stands between failing ones, which shows that the check goes on after
    // the first failure and leaves out what passes. The null cost centre must come back as an
    // empty string, and the last amount has three decimals to show that the shortfall is not
    // rounded to cents.
    cuentasDeOrden({{kCuentaPapeleria, kCentroCompras, test::v("1150.25")},
                    {QStringLiteral("5121 005 001"), kCentroCompras, test::v("99")},
                    {kQuimicos, QVariant(), test::v("100.01")},
                    {kLimpieza, kCentroCompras, test::v("12345.678")}});

    QList<CuentaSinPresupuesto> faltantes;
    EXPECT_FALSE(ValidaPresupuestoOC(kMarzo, 41, 0, 0, 17, &faltantes));
    ASSERT_EQ(faltantes.size(), 3);
    EXPECT_EQ(faltantes.at(0).cuenta, kCuentaPapeleria);
    EXPECT_EQ(faltantes.at(0).ccosto, kCentroCompras);
    EXPECT_EQ(faltantes.at(0).faltante, dec("1050.25"));
    EXPECT_EQ(faltantes.at(1).cuenta, kQuimicos);
    EXPECT_EQ(faltantes.at(1).ccosto, QString());
    EXPECT_EQ(faltantes.at(1).faltante, dec("0.01"));
    EXPECT_EQ(faltantes.at(2).faltante, dec("12245.678"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No hay suficiente presupuesto para una o mas de las cuentas. "
                                                        "La orden de compra no puede ser generada.")});
    // The page is compared whole, so a change to the notice's layout or wording must also be made
    // in the expected file.
    EXPECT_EQ(paginaImpresa(), esperada(QStringLiteral("aviso_orden_compra.txt")));
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(ValidaPresupuestoTest, ChecksThatPassPrintNothing)
{
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("P"), meses({"", "", "100"}));
    // The request equals the budget, the tightest case that still passes. The same rows also serve
    // the registration check below, for which the account only needs a budget row.
    cuentasDeOrden({{kCuentaPapeleria, kCentroCompras, test::v("100")}});
    trabajoPrevio();
    EXPECT_TRUE(ValidaPresupuestoOC(kMarzo, 41, 0, 0, 17));
    EXPECT_TRUE(ValidaPresupuestoSolicitud(kMarzo, 0, 0, 0, 0, {{kCuentaPapeleria, QString(), dec("99.99")}}));
    EXPECT_TRUE(ValidaRegistroPresupuestoOC(41, 0, 0));
    // The earlier job's title is still there, which shows that none of the three checks began a
    // report of its own.
    EXPECT_EQ(sPrinter().trabajo().title, QStringLiteral("TRABAJO PREVIO"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ValidaPresupuestoTest, RequestLinesNoticeOfTheReclassifyingCustomer)
{
    // The company name selects the wording of the notice, so it has to be set before the check
    // runs.
    DBINSGRAL.CIANOM = QStringLiteral("COMISION ZORUMAS DE AGUA");
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("P"), meses({"", "", "100"}));
    presupuesto(kQuimicos, {}, QStringLiteral("P"), meses({"", "", "100"}));
    // The first line arrives with quotes around both values and is 30 over its budget of 100. The
    // second arrives without quotes and fits exactly. The failing entry is expected back without
    // quotes.
    const QList<RenglonPresupuesto> renglones{
        {u'\'' + kCuentaPapeleria + u'\'', QStringLiteral("'01 002'"), dec("130")}, {kQuimicos, QString(), dec("100")}};
    QList<CuentaSinPresupuesto> faltantes;
    EXPECT_FALSE(ValidaPresupuestoSolicitud(kMarzo, 12, 3, 4, 250, renglones, &faltantes));
    ASSERT_EQ(faltantes.size(), 1);
    EXPECT_EQ(faltantes.at(0).cuenta, kCuentaPapeleria);
    EXPECT_EQ(faltantes.at(0).ccosto, kCentroCompras);
    EXPECT_EQ(paginaImpresa(), esperada(QStringLiteral("aviso_solicitud_zorumas.txt")));

    // The note's middle words are underlined.
    const QList<PrintLine>& lineas = sPrinter().trabajo().pages.at(0).lines;
    // Lines are searched by their text rather than by position, and the assertion below must come
    // before nota is dereferenced.
    const auto nota = std::find_if(lineas.begin(), lineas.end(),
                                   [](const PrintLine& l) { return l.text.startsWith(QStringLiteral(" NOTA:")); });
    ASSERT_NE(nota, lineas.end());
    const qsizetype inicio = nota->text.indexOf(QStringLiteral("No es el gasto"));
    // Testing the characters just before, at the start of and just after the phrase pins down both
    // edges of the underlining.
    EXPECT_FALSE(nota->formatAt(int(inicio) - 1).underline);
    EXPECT_TRUE(nota->formatAt(int(inicio)).underline);
    EXPECT_FALSE(nota->formatAt(int(nota->text.indexOf(QStringLiteral(" solicitado")))).underline);
}

TEST_F(ValidaPresupuestoTest, AccountsWithoutAnyBudgetRowStopTheOlderOrderCheck)
{
    // A single "R" row of zero is enough to count as registered here, although ValidaImporteCuenta
    // reports the same situation as having no budget. This check looks for a row and does not
    // compare amounts.
    presupuesto(kCuentaPapeleria, {}, QStringLiteral("R"), meses({"", "", "0"}));
    cuentasDeOrden({{kCuentaPapeleria, kCentroCompras, test::v("10")}, {kQuimicos, kCentroCompras, test::v("10")}});
    EXPECT_FALSE(ValidaRegistroPresupuestoOC(7, 1, 2));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Una o mas de las cuentas no esta registrada en Presupuestos. La "
                                                    "orden de compra no puede ser generada."));
    const QStringList pagina = paginaImpresa().split(u'\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("Cuentas sin Registro en Presupuesto 7, grupo 1 y numero 2")))
        << paginaImpresa().toStdString();
    const auto linea =
        std::find_if(pagina.begin(), pagina.end(), [](const QString& l) { return l.startsWith(kQuimicos); });
    ASSERT_NE(linea, pagina.end());
    // The notice names the account without an amount, because this check works out no shortfall.
    EXPECT_FALSE(linea->contains(QStringLiteral("0.00")));
    // Account lines begin with 5, so a count of one proves that the registered account was not
    // listed.
    EXPECT_EQ(std::count_if(pagina.begin(), pagina.end(), [](const QString& l) { return l.startsWith(u'5'); }), 1);
}

TEST_F(ValidaPresupuestoTest, FailuresOfTheCheckRefuseTheDocument)
{
    db::registerProcedure(QStringLiteral("COM_CuentasImportesOC"),
                          [](db::Connection&, const QVariantList&) -> db::Recordset {
                              // The lambda only throws, so its return type has to be written out
                              // above to match what a procedure returns.
                              throw db::DbError(db::native::Other, QStringLiteral("La orden no se pudo leer"));
                          });
    EXPECT_FALSE(ValidaPresupuestoOC(kMarzo, 41, 0, 0, 17));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Error: La orden no se pudo leer"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("VALIDAR PRESUPUESTO"));
    EXPECT_EQ(ui.lastMessage().style, vbCritical);

    // A date that is no date: the account's check fails and so does the document's.
    ui.clear();
    // The account's check reports its own error first, then the document's check adds a second
    // message and refuses. That is why the first and last titles differ below.
    EXPECT_FALSE(ValidaPresupuestoSolicitud(QDate(), 0, 0, 0, 0, {{kCuentaPapeleria, QString(), dec("1")}}));
    ASSERT_GE(ui.messages().size(), 2);
    EXPECT_EQ(ui.shown().first().title, QStringLiteral("VALIDACION DE IMPORTE POR CUENTA"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("VALIDAR PRESUPUESTO"));
    // The connection must be closed after a failure too, not only after a normal answer.
    EXPECT_FALSE(gCnnContable.isOpen());
}

} // namespace
} // namespace talvero
