// Journal-entry numbers and bank folios against the stand-in accounting database, on both
// engines; the race for an entry number between two connections on the server run.
#include "accounting/numerospoliza.h"
#include "contabilidad_fixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

class NumerosPolizaTest : public test::CuentasTest {
protected:
    // One line of an entry in "Polizas Diario" (or "Polizas Ejercicio"), on the given connection.
    static void linea(db::Connection& cnn, const QString& tabla, const QString& tipo, int numero,
                      const QDateTime& fecha, int usuario = 1, int pcnc1 = 0, int pcnc2 = 1)
    {
        cnn.execute(QStringLiteral("INSERT INTO %1 (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PCNC1, PCNC2, PMUSUARIO, "
                                   "PMFECHA) VALUES ('', ?, ?, ?, ?, 'PRUEBA', ?, ?, ?, ?)")
                        .arg(tabla),
                    {fecha.date().month(), tipo, numero, fecha, pcnc1, pcnc2, usuario, fecha});
    }
    void linea(const QString& tabla, const QString& tipo, int numero, const QDate& fecha, int usuario = 1)
    {
        db::Connection cnn;
        cnn.open(conta->info());
        linea(cnn, tabla, tipo, numero, QDateTime(fecha, QTime(10, 30)), usuario);
    }
    static QString diario() { return QStringLiteral("\"Polizas Diario\""); }
    static QString ejercicio() { return QStringLiteral("\"Polizas Ejercicio\""); }

    // Writes an entry's concept line with the number EscribePolizaConNumero gives.
    static qint32 escribe(const QString& tipo, qint32 desde, const QDate& dia, int usuario = 1)
    {
        return EscribePolizaConNumero(tipo, desde, usuario, [&](qint32 numero) {
            linea(gCnnContable, diario(), tipo, numero, QDateTime(dia, QTime(0, 0)), usuario);
        });
    }
};

TEST_F(NumerosPolizaTest, NextNumberIsAboveBothJournalsOfTheTypeAndMonth)
{
    const QDate marzo(2022, 3, 10);
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), marzo), 1);
    linea(diario(), QStringLiteral("D"), 7, QDate(2022, 3, 1));
    linea(ejercicio(), QStringLiteral("D"), 9, QDate(2022, 3, 31));
    linea(ejercicio(), QStringLiteral("D"), 40, QDate(2022, 4, 1)); // another month
    linea(diario(), QStringLiteral("E"), 50, QDate(2022, 3, 2));    // another type
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), marzo), 10);
    linea(diario(), QStringLiteral("D"), 12, QDate(2021, 3, 5)); // the same month of another year counts
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), marzo), 13);
    EXPECT_EQ(SiguienteNumeroPoliza(QStringLiteral("D"), QDate(2022, 5, 1)), 1);
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(NumerosPolizaTest, AnEntryExistsOnlyOnItsOwnDay)
{
    linea(ejercicio(), QStringLiteral("E"), 15, QDate(2022, 6, 20));
    EXPECT_TRUE(ExistePoliza(15, QStringLiteral("E"), QDate(2022, 6, 20)));
    EXPECT_FALSE(ExistePoliza(15, QStringLiteral("E"), QDate(2022, 6, 21)));
    EXPECT_FALSE(ExistePoliza(15, QStringLiteral("D"), QDate(2022, 6, 20)));
    EXPECT_FALSE(ExistePoliza(16, QStringLiteral("E"), QDate(2022, 6, 20)));
    linea(diario(), QStringLiteral("E"), 16, QDate(2022, 6, 20)); // still being captured
    EXPECT_FALSE(ExistePoliza(16, QStringLiteral("E"), QDate(2022, 6, 20)));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(NumerosPolizaTest, BankFoliosMoveOnlyWhenTheAccountIsThereAndGoBackOnlyFromWhereTheyWereLeft)
{
    conta->ejecuta(QStringLiteral("INSERT INTO BANCOS (CUENTA, FOLIO, FOLIOT) VALUES ('1112 001 001', 120, 35)"));
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), false), 120);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), true), 35);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 009 001"), false), 1);

    // The number taken moves the counter past it; an account not in BANCOS changes nothing.
    const auto actualiza = [&](const char* cuenta, qint32 folio, bool transferencia) {
        const db::Connection::Sentencia s = ActualizaFolioBanco(QString::fromLatin1(cuenta), folio, transferencia);
        return conta->ejecuta(s.sql, s.params).recordsAffected();
    };
    EXPECT_EQ(actualiza("1112 001 001", 120, false), 1);
    EXPECT_EQ(actualiza("1112 001 001", 35, true), 1);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), false), 121);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), true), 36);

    EXPECT_EQ(actualiza("1112 009 001", 7, false), 0);
    EXPECT_TRUE(conta->ejecuta(QStringLiteral("SELECT 1 FROM BANCOS WHERE CUENTA = '1112 009 001'")).eof());

    // Undone, it goes back only from where that number left it.
    const auto regresa = [&](qint32 folio, bool transferencia) {
        const db::Connection::Sentencia s = RegresaFolioBanco(QStringLiteral("1112 001 001"), folio, transferencia);
        return conta->ejecuta(s.sql, s.params).recordsAffected();
    };
    EXPECT_EQ(regresa(119, false), 0); // moved on since by 121
    EXPECT_EQ(regresa(120, false), 1);
    EXPECT_EQ(regresa(35, true), 1);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), false), 120);
    EXPECT_EQ(FolioBanco(QStringLiteral("1112 001 001"), true), 35);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(NumerosPolizaTest, TakenNumbersOfTheTypeAndUserAreSkippedInAnyMonth)
{
    linea(diario(), QStringLiteral("D"), 5, QDate(2022, 1, 31));
    linea(diario(), QStringLiteral("D"), 6, QDate(2022, 2, 1));
    linea(diario(), QStringLiteral("D"), 7, QDate(2022, 3, 1), 2); // another user's
    AbreConexionContable();
    EXPECT_EQ(escribe(QStringLiteral("D"), 5, QDate(2022, 3, 7)), 7);
    EXPECT_EQ(escribe(QStringLiteral("D"), 8, QDate(2022, 3, 8)), 8);
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("D"), 5, 1), 9);
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("D"), 7, 2), 8);
    CierraConexionContable();
    EXPECT_EQ(
        conta->ejecuta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PMUSUARIO = 1")).value(0).toInt(),
        4);
}

TEST_F(NumerosPolizaTest, TheJournalRefusesTheSameLineTwice)
{
    db::Connection cnn;
    cnn.open(conta->info());
    const QDateTime dia(QDate(2022, 3, 7), QTime(0, 0));
    linea(cnn, diario(), QStringLiteral("D"), 3, dia);
    linea(cnn, diario(), QStringLiteral("D"), 3, dia, 1, 1, 0);     // the entry's next line
    linea(cnn, diario(), QStringLiteral("D"), 3, dia.addMonths(1)); // the number again in another month
    try {
        linea(cnn, diario(), QStringLiteral("D"), 3, dia);
        FAIL() << "a second concept line 1 of entry D 3 went in";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
    }
}

TEST_F(NumerosPolizaTest, AFailureOfTheEntryWritesNothing)
{
    AbreConexionContable();
    EXPECT_THROW(EscribePolizaConNumero(QStringLiteral("D"), 1, 1,
                                        [](qint32 numero) {
                                            linea(gCnnContable, diario(), QStringLiteral("D"), numero,
                                                  QDateTime(QDate(2022, 3, 7), QTime(0, 0)));
                                            throw db::DbError(db::native::Other,
                                                              QStringLiteral("falla a media póliza"));
                                        }),
                 db::DbError);
    EXPECT_EQ(gCnnContable.transactionLevel(), 0);
    CierraConexionContable();
    EXPECT_TRUE(conta->ejecuta(QStringLiteral("SELECT 1 FROM \"Polizas Diario\"")).eof());
}

TEST_F(NumerosPolizaTest, ANumberTakenByAnotherWorkstationMeanwhileGoesToTheNextOne)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "two workstations post at once on the server kind";
    db::Connection otra;
    otra.open(conta->info());
    AbreConexionContable();
    int intentos = 0;
    const QDateTime dia(QDate(2022, 3, 7), QTime(0, 0));
    const qint32 numero = EscribePolizaConNumero(QStringLiteral("D"), 5, 1, [&](qint32 n) {
        if (++intentos == 1) linea(otra, diario(), QStringLiteral("D"), n, dia); // commits first
        linea(gCnnContable, diario(), QStringLiteral("D"), n, dia);
    });
    CierraConexionContable();
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\"")).value(0).toInt(), 2);
}

// A number another session is writing an entry under is passed over at once, as a taken one, and
// is free again once that session lets it go; another user's numbers are apart.
TEST_F(NumerosPolizaTest, ANumberAnotherSessionIsWritingIsPassedOverWithoutWaiting)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "two workstations post at once on the server kind";
    db::Connection otra;
    otra.open(conta->info());
    otra.BeginTrans();
    const db::Connection::Sentencia cinco = NumeroPolizaOcupado(otra, QStringLiteral("D"), 5, 1);
    ASSERT_TRUE(otra.execute(cinco.sql, cinco.params).eof());
    AbreConexionContable();
    gCnnContable.BeginTrans();
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("D"), 5, 1), 6);
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("D"), 5, 2), 5);
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("I"), 5, 1), 5);
    gCnnContable.RollbackTrans();
    otra.RollbackTrans();
    gCnnContable.BeginTrans();
    EXPECT_EQ(NumeroPolizaLibreEnConexion(QStringLiteral("D"), 5, 1), 5);
    gCnnContable.RollbackTrans();
    CierraConexionContable();
}

// What the entry's commit waits for (the company side of a posting) is the caller's: its failure,
// even a refused key, ends the entry at once, never taken for a number taken meanwhile.
TEST_F(NumerosPolizaTest, AFailureOfTheWorkBeforeTheCommitEndsTheEntryWithoutAnotherNumber)
{
    AbreConexionContable();
    QList<qint32> hechos;
    int deshechos = 0;
    try {
        EscribePolizaConNumero(
            QStringLiteral("D"), 1, 1,
            [](qint32 numero) {
                linea(gCnnContable, diario(), QStringLiteral("D"), numero, QDateTime(QDate(2022, 3, 7), QTime(0, 0)));
            },
            [&](qint32 numero) {
                hechos << numero;
                throw db::DbError(db::native::DuplicateKey, QStringLiteral("documento ya publicado"));
            },
            [&] { ++deshechos; });
        FAIL() << "the entry was committed";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
    }
    EXPECT_EQ(hechos, QList<qint32>{1});
    EXPECT_EQ(deshechos, 0);
    EXPECT_EQ(gCnnContable.transactionLevel(), 0);
    CierraConexionContable();
    EXPECT_TRUE(conta->ejecuta(QStringLiteral("SELECT 1 FROM \"Polizas Diario\"")).eof());
}

// On a server the lines go without waiting, so a number another workstation took first is told
// by the commit, after the work it waits for: that work is undone and done again under the next
// number. A lookup on the accounting database meanwhile does not report the entry's failure as
// its own.
TEST_F(NumerosPolizaTest, ANumberTakenMeanwhileToldByTheCommitDoesTheWorkAgainUnderTheNext)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "two workstations post at once on the server kind";
    db::Connection otra;
    otra.open(conta->info());
    AbreConexionContable();
    const QDateTime dia(QDate(2022, 3, 7), QTime(0, 0));
    QList<qint32> hechos;
    int deshechos = 0;
    const qint32 numero = EscribePolizaConNumero(
        QStringLiteral("D"), 5, 1,
        [&](qint32 n) {
            if (hechos.isEmpty()) linea(otra, diario(), QStringLiteral("D"), n, dia); // commits first
            gCnnContable.executeBatchNoWait(
                {{QStringLiteral("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PCNC1, "
                                 "PCNC2, PMUSUARIO) VALUES ('', 3, 'D', ?, ?, 'PRUEBA', 0, 1, 1)"),
                  {n, dia}}});
        },
        [&](qint32 n) {
            hechos << n;
            CuentaUsaCCosto(QStringLiteral("5121"));
        },
        [&] { ++deshechos; });
    CierraConexionContable();
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(hechos, (QList<qint32>{5, 6}));
    EXPECT_EQ(deshechos, 1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\"")).value(0).toInt(), 2);
}

} // namespace
} // namespace talvero
