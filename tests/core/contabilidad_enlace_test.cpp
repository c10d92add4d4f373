// The accounting link against a stand-in accounting database made from sql/Contabilidad.SQL: an
// SQLite file (the file kind of the link) or, in the PostgreSQL run, a database of its own on
// the server (the server kind).
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/maintenance.h"
#include "core/platform/ui/grid.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "support/contabilidad.h"
#include "support/testdb.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

// Tests the link from the company database to a separate accounting database: opening it at login,
// loading the level structure of accounts and cost centres, looking codes up, formatting them and
// searching them in a dialog. The settings in Parametros say where the link points; the login call
// reads the masks, fills the global level lists and saves the levels in the company's tables. Most
// calls open gCnnContable for their own work and close it again, unless
// gConexionContablePermanente is set. The tests share those globals, so they preset the ones whose
// old value could hide a failure.
class EnlaceContableTest : public test::EnlaceContableTest {
protected:
    void SetUp() override
    {
        test::EnlaceContableTest::SetUp();
        registerCoreProcedures();
        ASSERT_TRUE(dir.isValid());
        contable = conta->info();
        enlace = conta->enlace();
        // Each run of characters in a mask is one level and its length is the width: these give 4,
        // 3, 3 for accounts and 2, 3 for cost centres.
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("99 999"));
        // One branch goes three levels deep and the other only two, so the deepest level depends
        // on the branch and not on the mask alone.
        conta->cuenta(QStringLiteral("1101"), QStringLiteral("CAJA"), false);
        conta->cuenta(QStringLiteral("1101 001"), QStringLiteral("CAJA GENERAL"), false);
        // The only account set to use a cost centre, which CuentaUsaCCosto is checked against.
        conta->cuenta(QStringLiteral("1101 001 001"), QStringLiteral("FONDO FIJO"), true, QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5101"), QStringLiteral("GASTOS"), false);
        conta->cuenta(QStringLiteral("5101 002"), QStringLiteral("PAPELERÍA"));
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 002"), QStringLiteral("COMPRAS"));
    }

    QList<QVariantList> filas(const QString& sql) { return gCnn.execute(sql).rows(); }

    QTemporaryDir dir;
    // The same database in two forms: connection data for opening it directly, and below it the
    // link text that goes into the settings.
    db::ConnectionInfo contable;
    QString enlace;
};

TEST_F(EnlaceContableTest, LoginLoadsBothStructuresAndRecordsTheLevels)
{
    gBaseContableDisponible = true; // a previous session's value must not matter
    ASSERT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::Disponible) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(gBaseContableDisponible);
    EXPECT_EQ(gNivelesCuenta, (QList<int>{4, 3, 3}));
    EXPECT_EQ(gNivelesCCosto, (QList<int>{2, 3}));
    EXPECT_EQ(Parametros.EMP_NivelesCuenta, 3);
    EXPECT_EQ(Parametros.EMP_NivelesCCosto, 2);
    EXPECT_EQ(gNumNivelesCuenta, 3);
    EXPECT_EQ(gNumNivelesCCosto, 2);
    EXPECT_EQ(gCaracteresNivelCCosto1, 2);
    EXPECT_EQ(gCaracteresNivelCCosto2, 3);
    // The mask has only two levels, so the variable for a third one holds 0.
    EXPECT_EQ(gCaracteresNivelCCosto3, 0);
    // The levels must also reach the company's own tables, one row for each level with its width.
    EXPECT_EQ(filas(QStringLiteral("SELECT EMP_NivelCCosto, EMP_NumCaracteresCCosto FROM GEN_Empresa_NivelesCCosto "
                                   "ORDER BY EMP_NivelCCosto")),
              (QList<QVariantList>{{1, 2}, {2, 3}}));
    EXPECT_EQ(filas(QStringLiteral("SELECT EMP_NivelCuenta, EMP_NumCaracteresCuenta FROM GEN_Empresa_NivelesCuenta "
                                   "ORDER BY EMP_NivelCuenta")),
              (QList<QVariantList>{{1, 4}, {2, 3}, {3, 3}}));
    // The login opens the accounting database only for the load and does not leave it open.
    EXPECT_FALSE(gCnnContable.isOpen());
    // This index counts from 0: with widths 4, 3, 3 index 1 is the second level, 3. Counted from 1
    // it would be 4.
    EXPECT_EQ(Parametros.EMP_LongitudCuenta(1), 3);
    EXPECT_EQ(MascaraContable(tipoCuenta), QStringLiteral("XXXX XXX XXX"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(EnlaceContableTest, UnreachableAccountingDatabaseSwitchesTheLinkOffForTheSession)
{
    // Starts as true so the test proves the failed login resets it.
    gBaseContableDisponible = true;
    // Targets that cannot be opened: a port where no server is expected to listen, or a file in a
    // folder that does not exist.
    Parametros.EMP_DBaseContableCta =
        test::usingPostgres()
            ? EnlaceServidor(QStringLiteral("127.0.0.1:1"), contable.user, contable.password, contable.database)
            : QStringLiteral("1 ") + dir.filePath(QStringLiteral("no/existe/conta.db"));
    EXPECT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::NoDisponible);
    EXPECT_FALSE(gBaseContableDisponible);
    // The login clears both the switch and the link text in the settings held in memory, so later
    // calls in the session find no link to try.
    EXPECT_FALSE(Parametros.EMP_EnlaceContable);
    EXPECT_TRUE(Parametros.EMP_DBaseContableCta.isEmpty());
    EXPECT_FALSE(gCnnContable.errors().isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    // The text between this start and the end checked below names the location, which varies with
    // the kind of link.
    EXPECT_TRUE(ui.lastMessage().text.startsWith(
        QStringLiteral("La BASE DE DATOS de Brelith que debe de estar ubicada en \r\n")));
    EXPECT_TRUE(ui.lastMessage().text.endsWith(QStringLiteral("\r\n\r\n** NO HABRÁ ENLACE A Brelith **")));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("NO HAY ACCESO A LA BASE DE DATOS DE Brelith"));
    EXPECT_EQ(ui.lastMessage().style, vbExclamation);
    EXPECT_TRUE(gNivelesCuenta.isEmpty());
}

TEST_F(EnlaceContableTest, LaterOpeningOfAMissingDatabaseCreatesNoEmptyOne)
{
    // Here the folder exists and only the file is missing, the case where SQLite would by default
    // create an empty database on opening.
    const QString archivo = dir.filePath(QStringLiteral("falta.db"));
    Parametros.EMP_DBaseContableCta =
        test::usingPostgres()
            ? EnlaceServidor(QStringLiteral("%1:%2").arg(contable.host).arg(contable.port), contable.user,
                             contable.password, QStringLiteral("tv_conta_que_no_existe"))
            : QStringLiteral("1 ") + archivo;
    AbreConexionContable();
    EXPECT_FALSE(gCnnContable.isOpen());
    EXPECT_FALSE(QFile::exists(archivo));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(
        QStringLiteral("La conexión con Brelith no esta bien configuarada, Favor de configurarla")));
    if (test::usingPostgres()) {
        db::Connection servidor;
        db::ConnectionInfo info = contable;
        // A database that is missing cannot be asked about itself, so the server's list of
        // databases is read from its standard one.
        info.database = QStringLiteral("postgres");
        // The schema setting belongs to the accounting database and is dropped for this
        // connection.
        info.schema.clear();
        servidor.open(info);
        EXPECT_TRUE(servidor
                        .execute(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"),
                                 {QStringLiteral("tv_conta_que_no_existe")})
                        .eof());
    }
}

TEST_F(EnlaceContableTest, SettingsWithoutALinkOpenNothing)
{
    // A kind with nothing after it is no link at all: it is not an error, and the remains are
    // wiped from the settings.
    Parametros.EMP_DBaseContableCta = QStringLiteral("1");
    EXPECT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::SinEnlace);
    EXPECT_TRUE(Parametros.EMP_DBaseContableCta.isEmpty());

    Parametros.EMP_DBaseContableCta = QStringLiteral("2");
    // Preset to false so that the true below can only come from the call: having no link to open
    // counts as success.
    gConexionContableOK = false;
    AbreConexionContable();
    EXPECT_TRUE(gConexionContableOK);
    EXPECT_FALSE(gCnnContable.isOpen());
    EXPECT_TRUE(Parametros.EMP_DBaseContableCta.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());

    // With the switch off even a working link is ignored, and the availability flag left as true
    // is reset.
    Parametros.EMP_EnlaceContable = false;
    Parametros.EMP_DBaseContableCta = enlace;
    gBaseContableDisponible = true;
    EXPECT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::SinEnlace);
    EXPECT_FALSE(gBaseContableDisponible);
}

TEST_F(EnlaceContableTest, ServerLinkWithoutDatabaseNameIsRefused)
{
    // A server link holds the kind, the server, two fields between at signs and the database name;
    // the last is left out here. That is a faulty link, not an absent one, so the flag turns false
    // and a message is shown.
    Parametros.EMP_DBaseContableCta = QStringLiteral("2 127.0.0.1:55432 @a@ @b@");
    AbreConexionContable();
    EXPECT_FALSE(gConexionContableOK);
    EXPECT_EQ(
        ui.lastMessage().text,
        QStringLiteral("La conexión con Brelith no esta bien configuarada, Favor de configurarla en el menú /Datos "
                       "generales/Empresa\n\nNo habrá conexión con Brelith hasta que se configure correctamente,\n"
                       "El sistema no funcionara correctamente sin acceso a Brelith"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Conexión con Brelith"));
}

TEST_F(EnlaceContableTest, KindOfTheLinkAndTheKeepOpenFlag)
{
    // Only 1, a file, and 2, a server, are known kinds; another number or an empty link gives 0.
    struct Caso {
        const char* enlace;
        int tipo;
    } casos[] = {{"1 /x/conta.db", 1}, {"2 srv @a@ @b@ conta", 2}, {"3 srv @a@ @b@ conta", 0}, {"", 0}};
    for (const Caso& c : casos) {
        Parametros.EMP_DBaseContableCta = QLatin1String(c.enlace);
        EXPECT_EQ(TipoBaseContable(), c.tipo) << c.enlace;
    }

    Parametros.EMP_DBaseContableCta = enlace;
    AbreConexionContable();
    ASSERT_TRUE(gCnnContable.isOpen());
    EXPECT_EQ(gTipoBaseContable, test::usingPostgres() ? 2 : 1);
    gConexionContablePermanente = true;
    AbreConexionContable(); // already open: the flag stays
    EXPECT_TRUE(gConexionContablePermanente);
    EXPECT_TRUE(CuentaUsaCCosto(QStringLiteral("1101 001 001"))); // a lookup's own close leaves it open
    EXPECT_TRUE(gCnnContable.isOpen());
    // While this flag is set a close does nothing, so it must be dropped before
    // CierraConexionContable can really close.
    gConexionContablePermanente = false;
    CierraConexionContable();
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(EnlaceContableTest, CodeLookupsAndFormatting)
{
    // The login loads the level widths that the formatting below splits codes by.
    ASSERT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::Disponible);
    // The answer is the deepest level in the code's branch, not the level of the code: 1101 gives
    // 3 through 1101 001 001, and 5101 002 gives 2. Unknown or blank codes give 0.
    EXPECT_EQ(NivelMaximo(QStringLiteral("1101"), tipoCuenta), 3);
    EXPECT_EQ(NivelMaximo(QStringLiteral("5101 002"), tipoCuenta), 2);
    EXPECT_EQ(NivelMaximo(QStringLiteral("9"), tipoCuenta), 0);
    EXPECT_EQ(NivelMaximo(QStringLiteral("  "), tipoCuenta), 0);
    EXPECT_EQ(NivelMaximo(QStringLiteral("01"), tipoCCosto), 2);
    EXPECT_TRUE(EsUltimoNivel(QStringLiteral(" 1101 001 001 "), tipoCuenta));
    EXPECT_FALSE(EsUltimoNivel(QStringLiteral("1101 001"), tipoCuenta));
    // A code that is not in the catalogue is not a last level either, so false does not imply that
    // it has accounts below it.
    EXPECT_FALSE(EsUltimoNivel(QStringLiteral("1101 009"), tipoCuenta));
    EXPECT_TRUE(EsUltimoNivel(QStringLiteral("01 002"), tipoCCosto));
    EXPECT_TRUE(CuentaUsaCCosto(QStringLiteral("1101 001 001")));
    EXPECT_FALSE(CuentaUsaCCosto(QStringLiteral("5101 002")));
    // The quotes are part of the code searched for, so no account matches; pasted into the SQL,
    // the condition would hold for every row.
    EXPECT_FALSE(CuentaUsaCCosto(QStringLiteral("x' OR '1'='1")));

    // FormateaCuenta returns the spaced code and may also rewrite its argument. For "11010010" the
    // segments are 1101, 001 and 0; the last is filled to 000, so the argument becomes
    // "1101001000". For "9999", which has no account, the result is empty and the argument stays.
    struct Caso {
        QString codigo, formateado, codigoDespues;
    } cuentas[] = {
        {"1101001001", "1101 001 001", "1101001001"},
        {"11010010", "1101 001 000", "1101001000"}, // the last segment completed with zeros
        {"51010021", "5101 002 ", "51010021"},      // cut after the deepest level, keeping the blank after it
        {"", "", ""},
        {"9999", "", "9999"},
    };
    // Taken by copy because the call changes the code; the original is kept to name the case if a
    // check fails.
    for (Caso c : cuentas) {
        const QString original = c.codigo;
        EXPECT_EQ(FormateaCuenta(c.codigo), c.formateado) << original.toStdString();
        EXPECT_EQ(c.codigo, c.codigoDespues) << original.toStdString();
    }
    QString centro = QStringLiteral("010");
    // 01 has two levels, so "010" splits into 01 and 0 and is filled to 01 000. No such centre was
    // added: formatting completes the code without requiring it to exist.
    EXPECT_EQ(FormateaCCosto(centro), QStringLiteral("01 000"));
    EXPECT_EQ(centro, QStringLiteral("01000"));
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(EnlaceContableTest, SegmentsOfACode)
{
    // Set by hand, without a login.
    gNivelesCuenta = {4, 3, 3};
    EXPECT_EQ(PosicionSegmento(QString(), 1, tipoCuenta), 1);
    // Positions count from 1 and include the blank between segments: 1 + 4 + 1 = 6, then 6 + 3 + 1
    // = 10. Levels outside 1 to 3 give 0.
    EXPECT_EQ(PosicionSegmento(QString(), 2, tipoCuenta), 6);
    EXPECT_EQ(PosicionSegmento(QString(), 3, tipoCuenta), 10);
    EXPECT_EQ(PosicionSegmento(QString(), 4, tipoCuenta), 0);
    EXPECT_EQ(PosicionSegmento(QString(), 0, tipoCuenta), 0);
    // Starts at position 10 and takes 3 characters, "002". A level that does not exist gives empty
    // text.
    EXPECT_EQ(ObtieneSegmento(QStringLiteral("1101 001 002"), 3, tipoCuenta), QStringLiteral("002"));
    EXPECT_EQ(ObtieneSegmento(QStringLiteral("1101 001 002"), 1, tipoCuenta), QStringLiteral("1101"));
    EXPECT_EQ(ObtieneSegmento(QStringLiteral("1101 001 002"), 4, tipoCuenta), QString());

    // Only the lengths of the runs matter, not the mask character. Two blanks in a row enclose a
    // level of width 0, while a blank at the end adds none.
    struct Caso {
        QString mascara;
        QList<int> niveles;
    } mascaras[] = {{"XXXX XXX XXX", {4, 3, 3}}, {"XX  XXX", {2, 0, 3}}, {"XX XXX ", {2, 3}}, {"", {}}, {"9", {1}}};
    for (const Caso& c : mascaras)
        EXPECT_EQ(NivelesDeMascara(c.mascara), c.niveles) << c.mascara.toStdString();
}

TEST_F(EnlaceContableTest, MissingMaskLeavesTheLevelsAsTheyWere)
{
    conta->ejecuta(QStringLiteral("DELETE FROM \"Configuracion de Empresa\" WHERE ID = 'RCTA'"));
    // Differs from the 4, 3, 3 of the usual mask, so an overwrite or a reset would both show.
    gNivelesCuenta = {2, 2};
    Parametros.EMP_NivelesCuenta = 2;
    CargaEstructuraCuenta();
    EXPECT_EQ(gNivelesCuenta, (QList<int>{2, 2}));
    EXPECT_EQ(Parametros.EMP_NivelesCuenta, 2);
    EXPECT_EQ(MascaraContable(tipoCuenta), QString());
    EXPECT_FALSE(gCnnContable.isOpen());
}

// The account lookup as the windows set it up: the accounting database's CUENTAS.
std::unique_ptr<Localizar> buscaCuentas()
{
    auto dialogo = std::make_unique<Localizar>();
    dialogo->FldEnca = QStringLiteral("Catálogo de CUENTAS");
    dialogo->DabaseName = QStringLiteral("CUENTAS");
    dialogo->FldName = QStringLiteral("CNOM");
    dialogo->FldCve = QStringLiteral("CCTAS");
    dialogo->FldCveMaxLen = 15;
    dialogo->FldFind = 1;
    dialogo->BDConta = 1;
    dialogo->TipoFldCve = 1;
    // Here 1 means a file and 0 a server, which are not the numbers of TipoBaseContable, where a
    // server is 2.
    dialogo->TipoBD = test::usingPostgres() ? 0 : 1;
    dialogo->CodigoSalida = 0;
    return dialogo;
}

TEST_F(EnlaceContableTest, LookupOverAMissingAccountingDatabaseCreatesNoEmptyOne)
{
    ASSERT_EQ(AbreEnlaceContableSesion(), EnlaceSesion::Disponible);
    auto dialogo = buscaCuentas();
    dialogo->rtxtbox1->setText(QStringLiteral("caja"));
    dialogo->Busca();
    // Typed in lower case, "caja" finds both CAJA and CAJA GENERAL.
    EXPECT_EQ(dialogo->Cantidad->text(), QStringLiteral("2"));
    EXPECT_EQ(dialogo->Fg->TextMatrix(1, 1), QStringLiteral("CAJA"));
    EXPECT_FALSE(gCnnContable.isOpen()); // opened for the search only
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // The accounting database goes away while the session lasts (the server may list the
    // search's session for a moment after it closed).
    if (test::usingPostgres()) {
        // Retries only while the server says the database is in use, at most 50 times with 100 ms
        // between them, about five seconds; any other error is thrown on at once.
        for (int intento = 1;; ++intento) {
            try {
                db::dropDatabase(contable);
                break;
            } catch (const db::DbError& e) {
                if (e.nativeNumber() != db::kDatabaseInUse || intento == 50) throw;
                QThread::msleep(100);
            }
        }
    } else
        ASSERT_TRUE(QFile::remove(contable.path));
    // The lookup must not create the database again whether the session's link is on or off.
    for (const bool enlaceEnSesion : {true, false}) {
        SCOPED_TRACE(enlaceEnSesion);
        Parametros.EMP_EnlaceContable = enlaceEnSesion;
        ui.clear();
        // Each word would match an account, FONDO FIJO or GASTOS, so a list that still shows CAJA
        // proves that no search was carried out.
        dialogo->rtxtbox1->setText(enlaceEnSesion ? QStringLiteral("fondo") : QStringLiteral("gastos"));
        dialogo->Busca();
        EXPECT_FALSE(gCnnContable.isOpen());
        EXPECT_FALSE(db::databaseExists(contable));
        if (!test::usingPostgres()) {
            EXPECT_FALSE(QFile::exists(contable.path));
        }
        // The list keeps what it showed; with the link on, the link has said what is wrong (without
        // it the error handler speaks).
        EXPECT_EQ(dialogo->Fg->TextMatrix(1, 1), QStringLiteral("CAJA"));
        if (enlaceEnSesion) {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(
                ui.lastMessage().text.startsWith(QStringLiteral("La conexión con Brelith no esta bien configuarada")));
        }
    }
    if (test::usingPostgres()) db::createDatabase(contable); // for the fixture to drop
}

TEST_F(EnlaceContableTest, CostCentreLevelsAreRewrittenWholeOrNotAtAll)
{
    {
        // In a block of its own so this second connection is gone before the load reads the mask
        // it changed.
        db::Connection cnn;
        cnn.open(test::usingPostgres() ? contable : ConexionDeEnlace(enlace));
        // The new mask means two levels of width 2, which is what the unique index further down
        // refuses.
        cnn.execute(QStringLiteral("UPDATE \"Configuracion de Empresa\" SET VALOR = '99 99' WHERE ID = 'RCCTO'"));
    }
    // Widths 5 and 7 match no mask used here, so they can only be the rows from before the load.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_NivelesCCosto (EMP_NivelCCosto, EMP_NumCaracteresCCosto) "
                                "VALUES (1, 5), (2, 7)"));
    // A rule of the site's database that the second level breaks (two levels of 2 characters).
    gCnn.execute(QStringLiteral(
        "CREATE UNIQUE INDEX NivelesCCosto_Unico ON GEN_Empresa_NivelesCCosto (EMP_NumCaracteresCCosto)"));
    CargaEstructuraCCosto();
    EXPECT_FALSE(ui.messages().isEmpty()); // the failure is reported
    // The failed load must not leave a transaction open, or later work on the connection would
    // fall inside it.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    const QString niveles = QStringLiteral("SELECT EMP_NivelCCosto, EMP_NumCaracteresCCosto FROM "
                                           "GEN_Empresa_NivelesCCosto ORDER BY EMP_NivelCCosto");
    // Level 1 with width 2 is acceptable alone and level 2 with the same width breaks the index.
    // Both old rows being back shows that the deletion and the first insert were undone together.
    EXPECT_EQ(filas(niveles), (QList<QVariantList>{{1, 5}, {2, 7}}));
    // The variables in memory match the rows that remained, 5 and 7, and not the mask that could
    // not be saved.
    EXPECT_EQ(gCaracteresNivelCCosto1, 5);
    EXPECT_EQ(gCaracteresNivelCCosto2, 7);

    gCnn.execute(QStringLiteral("DROP INDEX NivelesCCosto_Unico"));
    // With the index gone the same load goes through, so the index was the only obstacle and the
    // earlier failure left nothing that blocks a second try.
    CargaEstructuraCCosto();
    EXPECT_EQ(filas(niveles), (QList<QVariantList>{{1, 2}, {2, 2}}));
}

} // namespace
} // namespace talvero
