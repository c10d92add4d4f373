// The login driven as the accept button drives it, on a real company database (SQLite, and
// PostgreSQL when TALVERO_TEST_PG is set), including the database update at login.
#include "core/sesion/actualizacion.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/inicio.h"
#include "core/acceso/login.h"
#include "core/sesion/parametros.h"
#include "core/platform/workstation.h"
#include "core/sesion/session.h"
#include "login_fixture.h"
#include "mainwin/empresa_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace talvero;
using talvero::test::EmpresaPrueba;

namespace {

using talvero::test::ActualizacionLoginTest;
using talvero::test::LoginTest;

TEST_F(LoginTest, OpensTheSessionAndRegistersIt)
{
    // The name arrives in capitals with blanks around it and the password has blanks too, so a
    // session opening here shows that neither stops the match with the stored user.
    empresa().crea();
    ASSERT_EQ(entra(QStringLiteral("  ANA "), QStringLiteral(" secreta ")), Login::Resultado::SesionAbierta)
        << ui_.messages().join('\n').toStdString();
    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().join('\n').toStdString();
    EXPECT_TRUE(gCnn.isOpen());
    EXPECT_EQ(gEmpClave, 1);
    EXPECT_EQ(gUsuarioID, 7);
    // The login leaves the process date unset; code that runs after it cannot count on a date
    // being there.
    EXPECT_EQ(gFechaProceso, noDate());
    EXPECT_EQ(titulo_,
              QStringLiteral("Talvero: ZEZURID OVUVUVADODED, IVADORO Z ODORAZUZOVO 2022 - Agua Potable de Prueba"));
    EXPECT_EQ(DBINSGRAL.CIANOM, QStringLiteral("AGUA POTABLE DE PRUEBA"));
    // A company database created by the fixture for these tests is already up to date, so the
    // login must not go through the update path.
    EXPECT_FALSE(actualizo_);

    // Reading through gCnn also proves that the connection the login leaves behind is usable, and
    // not merely flagged as open.
    db::Recordset sesion = gCnn.execute(QStringLiteral("SELECT Usuario_ID, HostName FROM AU_Usuario_Hostname"));
    ASSERT_FALSE(sesion.eof());
    EXPECT_EQ(sesion.value(0).toInt(), 7);
    EXPECT_EQ(sesion.value(1).toString(), gNombreComputadora);
    // The payment forms every company starts with.
    db::Recordset formas =
        gCnn.execute(QStringLiteral("SELECT PAG_Descripcion FROM COM_FormaPago ORDER BY PAG_FormaPago"));
    QStringList nombres;
    for (; !formas.eof(); formas.moveNext())
        nombres << formas.value(0).toString();
    EXPECT_EQ(nombres, (QStringList{"NO DEFINIDA", "CREDITO", "ESTIMACION", "CONTADO", "ANTICIPO"}));
}

TEST_F(LoginTest, RefusalsLeaveTheWindowOpenAndNoSession)
{
    // Each case gives the typed name, the typed password and the one message expected. A wrong
    // password and an unknown name share the same text, so the window does not tell which of the
    // two failed.
    struct Caso {
        const char* usuario;
        const char* clave;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"ANA", "otra", "El usuario y/o la clave son incorrectos. Verifique"},
        {"NADIE", "secreta", "El usuario y/o la clave son incorrectos. Verifique"},
        {"LUIS", "secreta", "El usuario no está vigente. Verifique"},
    };
    // Created once, outside the loop, so the three refusals run against the same database and the
    // row count after the loop covers them all together.
    empresa().crea();
    for (const Caso& c : casos) {
        // The whole message list is compared below, so texts left by the previous case would make
        // this one fail.
        ui_.clear();
        EXPECT_EQ(entra(QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave)), Login::Resultado::SigueAbierta)
            << c.usuario;
        EXPECT_EQ(ui_.messages(), QStringList{QString::fromUtf8(c.mensaje)}) << c.usuario;
        EXPECT_FALSE(gCnn.isOpen());
    }
    // gCnn is closed at this point, so the session table has to be counted through the fixture.
    EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario_Hostname")), 0);
    // A refused attempt leaves nothing half done: the right password then opens the session.
    ui_.clear();
    EXPECT_EQ(entra(), Login::Resultado::SesionAbierta);
}

TEST_F(LoginTest, EmptyUserTableLetsAnyoneInAsUserOne)
{
    // The argument leaves the user table without rows, which is the state of a company whose users
    // have not been registered yet.
    empresa().crea(false);
    EXPECT_EQ(entra(QStringLiteral("cualquiera"), QStringLiteral("x")), Login::Resultado::SesionAbierta);
    // With no row to take an id from, the session gets 1, and the user counts as current whatever
    // was typed. Once the table has rows, an unknown name is refused, as the NADIE case above
    // shows.
    EXPECT_EQ(gUsuarioID, 1);
    EXPECT_TRUE(gUsuarioVigente);
}

TEST_F(LoginTest, UnreachableServerKeepsTheWindowOpen)
{
    empresa().crea();
    // Each engine needs its own kind of unreachable place: for PostgreSQL a local port where no
    // server is expected to listen, for SQLite a path below a folder that does not exist.
    const QString perdido = test::usingPostgres() ? QStringLiteral("127.0.0.1:1")
                                                  : QDir(empresa().carpeta()).filePath(QStringLiteral("no/existe"));
    // The list is rewritten after the database was created, with the same key 1, so the place is
    // the only thing wrong and the failure can come from nothing else.
    empresa().escribeArchivoEmpresas(1, perdido);
    EXPECT_EQ(entra(), Login::Resultado::SigueAbierta);
    // The message repeats the place exactly as the company list gives it, which is why perdido is
    // reused here instead of a second literal.
    EXPECT_EQ(ui_.messages(),
              QStringList{QStringLiteral("No se puede establecer la conexión con el servidor de SQL con nombre ") +
                          perdido +
                          QStringLiteral(" donde se encuentra la información de la empresa PRUEBA. Verifique...")});
    EXPECT_EQ(ui_.lastMessage().title, QStringLiteral("ERROR DE CONEXIÓN AL SERVIDOR"));
}

TEST_F(LoginTest, MissingDatabaseGoesBackToTheListAndCreatesNothing)
{
    // Only the company list is written and crea() is not called, so the list points to a database
    // that does not exist although its server or folder can be reached.
    empresa().escribeArchivoEmpresas();
    // An unreachable server keeps the window open for another try, but a missing database sends
    // the user back to the list, since typing the name again cannot help.
    EXPECT_EQ(entra(), Login::Resultado::RegresaALista);
    EXPECT_EQ(ui_.messages(),
              QStringList{QStringLiteral("La base de datos con nombre ") + empresa().nombreBD() +
                          QStringLiteral(" donde se encuentra registrada la empresa PRUEBA no existe o no "
                                         "tiene registrada a dicha empresa. Verifique...")});
    // SQLite by default creates the file when a missing path is opened, so a login that simply
    // tried to connect could leave an empty database behind.
    EXPECT_FALSE(db::databaseExists(empresa().info()));
}

TEST_F(LoginTest, CompanyKeyNotInTheDatabaseGoesBackToTheList)
{
    empresa().crea();
    // The list now says key 9 while the database was created with key 1. The connection and the
    // user are both good, so the login gets as far as looking up the company row before it fails.
    empresa().escribeArchivoEmpresas(9);
    EXPECT_EQ(entra(), Login::Resultado::RegresaALista);
    EXPECT_EQ(ui_.messages(), QStringList{QStringLiteral("No se pudo encontrar la empresa PRUEBA en servidor ") +
                                          empresa().dataSource() + QStringLiteral(", favor de verificar...")});
    // The connection had already been opened to look for the company, so this exit has to close it
    // again.
    EXPECT_FALSE(gCnn.isOpen());
    // The session registered before the key was found missing is ended again.
    EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario_Hostname")), 0);
}

// A session whose lock cannot be taken would be invisible to a restore or a deletion of the
// database: the login stops, telling the folder and what the system answered, and leaves no
// session behind. A file where the lock folder should be stands for a folder that cannot be made
// or written (permissions do not stop the tests' user).
TEST_F(LoginTest, ALockThatCannotBeTakenStopsTheLoginWithItsReason)
{
    if (test::usingPostgres()) GTEST_SKIP() << "a server's session lock needs no folder";
    empresa().crea();
    // The lock folder sits beside the database file and takes its full name plus a suffix. The
    // test has to build the same path, or its obstacle would stand where the login never looks.
    const QString carpeta = QFileInfo(empresa().info().path).absoluteFilePath() + QStringLiteral("-sesiones");
    // A file cannot be created under the name of an existing folder, so a lock folder left by the
    // creation of the database has to go first.
    QDir(carpeta).removeRecursively();
    QFile enSuLugar(carpeta);
    ASSERT_TRUE(enSuLugar.open(QIODevice::WriteOnly));
    enSuLugar.close();
    EXPECT_EQ(entra(), Login::Resultado::SigueAbierta);
    ASSERT_EQ(ui_.messages().size(), 1) << ui_.messages().join('\n').toStdString();
    const QString mensaje = ui_.messages().constFirst();
    // The message shows the path with the separators of the platform, so the expected path is
    // converted before it is searched for.
    EXPECT_TRUE(mensaje.contains(QDir::toNativeSeparators(carpeta))) << mensaje.toStdString();
    // ENOTDIR is what the system answers when a path passes through something that is a file.
    // Taking the text from qt_error_string keeps the check independent of the system's language.
    EXPECT_TRUE(mensaje.contains(qt_error_string(ENOTDIR))) << mensaje.toStdString();
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario_Hostname")), 0);

    // With its folder usable again the same login opens the session.
    ASSERT_TRUE(QFile::remove(carpeta));
    ui_.clear();
    EXPECT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
}

// The accounting link: an SQLite file database with the two masks.
class LoginContableTest : public LoginTest {
protected:
    // Stores the accounting link in the row of company 1, so crea() has to run before it and
    // entra() after it. The callers pass "1 " followed by the path, and the whole value is kept:
    // the warning for a missing database shows it with that prefix. The connection is local and
    // closes on return, so it is not counted as a session when the login runs.
    void enlaza(const QString& enlace)
    {
        db::Connection cnn;
        empresa().abre(cnn);
        cnn.execute(
            QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ? WHERE EMP_Clave = 1"),
            {enlace});
    }
    // Builds the accounting database from the program's own script, adds the two masks the login
    // reads and returns the path, ready to be handed to enlaza().
    QString creaContabilidad()
    {
        const QString ruta = QDir(empresa().carpeta()).filePath(QStringLiteral("datos/conta.db"));
        db::ConnectionInfo info;
        info.path = ruta;
        db::Connection cnn;
        cnn.open(info);
        cnn.executeScript(EmpresaPrueba::leeFuente(QStringLiteral("sql/Contabilidad.SQL")));
        // Each blank-separated group of the mask is one level and its length is the width of that
        // level: 'XXXX XXX XXX' gives the widths 4, 3 and 3.
        cnn.execute(
            QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCTA', 'XXXX XXX XXX')"));
        // Two groups here, so the cost centres have two levels. The count differs from that of the
        // accounts, and a mix-up of the two masks would show.
        cnn.execute(QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCCTO', 'XX XX')"));
        return ruta;
    }
};

TEST_F(LoginContableTest, LoadsTheCodeStructures)
{
    empresa().crea();
    enlaza(QStringLiteral("1 ") + creaContabilidad());
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta);
    EXPECT_TRUE(ui_.messages().isEmpty()) << ui_.messages().join('\n').toStdString();
    EXPECT_TRUE(gBaseContableDisponible);
    EXPECT_EQ(gNivelesCuenta, (QList<int>{4, 3, 3}));
    EXPECT_EQ(gNumNivelesCuenta, 3);
    EXPECT_EQ(gNumNivelesCCosto, 2);
    // The levels are also written to the company database, one row for each of the three account
    // levels.
    EXPECT_EQ(empresa().cuenta(QStringLiteral("GEN_Empresa_NivelesCuenta")), 3);
    // The accounting database is opened just to read the structures and is closed again before the
    // login returns.
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(LoginContableTest, MissingAccountingDatabaseSwitchesTheLinkOff)
{
    empresa().crea();
    // The path lies in the company's folder but no file is ever created there, so the link is well
    // formed and only the database is missing.
    const QString perdida = QDir(empresa().carpeta()).filePath(QStringLiteral("datos/no_esta.db"));
    enlaza(QStringLiteral("1 ") + perdida);
    gBaseContableDisponible = true; // left from an earlier session
    // A broken accounting link is not a reason to refuse the login: the session opens and only the
    // link is lost, with one warning.
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta);
    ASSERT_EQ(ui_.messages().size(), 1) << ui_.messages().join('\n').toStdString();
    EXPECT_EQ(
        ui_.messages().first(),
        QStringLiteral("La BASE DE DATOS de Brelith que debe de estar ubicada en \r\n1 ") + perdida +
            QStringLiteral("\r\n NO SE ENCUENTRA, La RUTA de la base de datos ES INCORRECTA, el EQUIPO donde está "
                           "instalada está APAGADO o no hay conexión a la RED. \r\n\r\n** NO HABRÁ ENLACE A "
                           "Brelith **"));
    EXPECT_EQ(ui_.lastMessage().title, QStringLiteral("NO HAY ACCESO A LA BASE DE DATOS DE Brelith"));
    // The flag was set to true before the login, so false here proves that the login resets it
    // rather than leaving it as it was.
    EXPECT_FALSE(gBaseContableDisponible);
    // The row in the company database asked for the link, so it is the parameters loaded in memory
    // that have to be switched off for this session.
    EXPECT_FALSE(Parametros.EMP_EnlaceContable);
    EXPECT_TRUE(Parametros.EMP_DBaseContableCta.isEmpty());
    // As with the company database, looking for the file must not create it; an empty one would
    // pass for an accounting database at the next login.
    EXPECT_FALSE(QFile::exists(perdida));
}

// ---------------------------------------------------------------------------------------------
// The database update at login

TEST_F(ActualizacionLoginTest, AcceptedUpdateKeepsEveryRowAndBacksUpFirst)
{
    // Everything below depends on an update being due. If the fixture stopped providing that, this
    // line tells so before a less obvious check fails.
    ASSERT_TRUE(empresa().actualizacion().Pendiente());
    {
        // A session row this workstation left behind does not count as another user.
        db::Connection cnn;
        // The connection closes at the end of this block, before the login. On a server it would
        // otherwise be listed as another session and stop the update.
        empresa().abre(cnn);
        // The row belongs to user 8 while the login is made by user 7, so what makes it harmless
        // is the workstation name and not the user. The name is cut to 30 characters and trimmed
        // to give the form in which it is compared.
        cnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (8, ?)"),
                    {workstationName().left(30).trimmed()});
    }
    // The question is asked inside entra(), so its answer has to be queued before the call.
    ui_.answer(vbYes);
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
    // The question is the only message: an update that works ends without any further notice.
    EXPECT_EQ(ui_.messages(),
              QStringList{QStringLiteral("Se detectaron cambios en la base de datos de Agua Potable de Prueba.\r\n"
                                         "¿Desea llevar a cabo la actualización?")});
    EXPECT_TRUE(actualizo_);
    EXPECT_EQ(empresa().cuenta(QStringLiteral("INV_Almacen")), 2);
    EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario")), 2);
    // Read through gCnn, so the row comes from the database the session is using after the swap.
    db::Recordset bitacora = gCnn.execute(QStringLiteral("SELECT BIT_Descripcion, BIT_FechaHora FROM GEN_Bitacora"));
    ASSERT_FALSE(bitacora.eof());
    EXPECT_EQ(bitacora.value(0).toString(), QStringLiteral("Entrada - Alta - Folio: 1"));
    // The time of day is checked along with the date, because a copy that kept only the date would
    // lose the 10:30.
    EXPECT_EQ(bitacora.value(1).toDateTime(), QDateTime(QDate(2022, 2, 28), QTime(10, 30)));
    // Identity numbers go on after the copied ones.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion) "
                                "VALUES (1, ?, 7, 1)"),
                 {QDateTime::currentDateTime()});
    // The insert gives no folio, so the database has to number the row. Had the numbering started
    // again at 1, it could collide with the copied row 1; two rows mean that it went on from
    // there.
    EXPECT_EQ(empresa().cuenta(QStringLiteral("GEN_Bitacora")), 2);

    EXPECT_EQ(respaldos(1).size(), 1);
    // The update works on a second database before the swap, and neither that one nor the replaced
    // one may stay behind.
    EXPECT_TRUE(empresa().basesSobrantes().isEmpty()) << empresa().basesSobrantes().join(',').toStdString();
    // The scripts now match the applied copy, so the next login will not ask again.
    EXPECT_FALSE(empresa().actualizacion().Pendiente());
    // Only this workstation's session row stays after an update.
    EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario_Hostname")), 1);
}

// A kardex written when each line kept only the least date of the later lines (the far date on
// the last) comes out of the update with the least date of each line and the later ones.
TEST_F(ActualizacionLoginTest, TheKardexTakesEachLinesLeastDateFromItOn)
{
    {
        db::Connection cnn;
        empresa().abre(cnn);
        cnn.execute(QStringLiteral(
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, 'A001', 'TUBO')"));
        // The three placeholders take the line number, the date of the line and the stored least
        // date, in that order; the other columns are the same for the three lines.
        const QString linea = QStringLiteral(
            "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_Tipo, "
            "KAR_FechaMinPosterior) VALUES (1, 'A001', 1, ?, ?, 2, ?)");
        const auto dia = [](int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0)); };
        cnn.execute(linea, {1, dia(1), dia(10)});
        cnn.execute(linea, {2, dia(20), dia(10)});
        cnn.execute(linea, {3, dia(10), QDateTime(QDate(9999, 12, 31), QTime(0, 0))});
    }
    ui_.answer(vbYes);
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
    // Without an update the old values would still be in the table, and the comparison below would
    // fail for a reason that has nothing to do with the recalculation.
    ASSERT_TRUE(actualizo_);
    QList<QDate> fechas;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT KAR_FechaMinPosterior FROM INV_Kardex ORDER BY KAR_Consecutivo"));
         !rs.eof(); rs.moveNext())
        fechas << rs.value(0).toDateTime().date();
    EXPECT_EQ(fechas, (QList<QDate>{QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 10)}));
}

TEST_F(ActualizacionLoginTest, BackupGoesToTheChosenCompanysFolder)
{
    // The same database holds companies 1 and 2, so the folder of the backup has to follow the key
    // chosen in the list and not the name of the database.
    empresa().escribeArchivoEmpresas(2);
    ui_.answer(vbYes);
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
    EXPECT_TRUE(respaldos(1).isEmpty());
    EXPECT_EQ(respaldos(2).size(), 1);
    EXPECT_EQ(gEmpClave, 2);
}

TEST_F(ActualizacionLoginTest, DeclinedOrCancelledUpdateChangesNothing)
{
    ui_.answer(vbNo);
    // "No" still opens the session, on the database as it stands, and the update stays due for a
    // later login.
    EXPECT_EQ(entra(), Login::Resultado::SesionAbierta);
    EXPECT_FALSE(actualizo_);
    EXPECT_TRUE(empresa().actualizacion().Pendiente());
    EXPECT_TRUE(respaldos(1).isEmpty());
    // The first login left its session open. It is closed here so that the closed connection
    // checked below is the result of the cancelled login.
    gCnn.close();

    ui_.clear();
    ui_.answer(vbCancel);
    // "Cancel" gives up the login as well as the update, which is what sets it apart from "No".
    EXPECT_EQ(entra(), Login::Resultado::RegresaALista);
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_TRUE(empresa().actualizacion().Pendiente());
}

TEST_F(ActualizacionLoginTest, NoUpdateBeforeTheUserIsKnown)
{
    EXPECT_EQ(entra(QStringLiteral("ANA"), QStringLiteral("mala")), Login::Resultado::SigueAbierta);
    // The refusal is the only message, so the question about the update was not even shown: the
    // user is checked first.
    EXPECT_EQ(ui_.messages(), QStringList{QStringLiteral("El usuario y/o la clave son incorrectos. Verifique")});
    EXPECT_TRUE(respaldos(1).isEmpty());
}

TEST_F(ActualizacionLoginTest, FailedUpdateLeavesTheOldDatabaseInUse)
{
    // The script names a table that does not exist, so it fails while running, after the update
    // has been accepted and begun.
    empresa().escribeScript(ActualizacionBD::kScriptActualizacion,
                            QStringLiteral("UPDATE TABLA_QUE_NO_EXISTE SET X = 1;\nGO\n"));
    ui_.answer(vbYes);
    ASSERT_EQ(entra(), Login::Resultado::SesionAbierta);
    EXPECT_FALSE(actualizo_);
    // The first message is the question and the second the failure; the session opens all the same
    // on the database it had.
    ASSERT_EQ(ui_.messages().size(), 2) << ui_.messages().join('\n').toStdString();
    // Only the beginning is compared, which leaves the rest of the message free to carry details
    // that change from run to run.
    EXPECT_TRUE(ui_.messages().at(1).startsWith(
        QStringLiteral("La actualización de la base de datos no se llevó a cabo: el guión Actualizacion.SQL "
                       "tiene errores\r\n"
                       "La base de datos no se modificó y se sigue usando como estaba.")));
    EXPECT_EQ(ui_.lastMessage().title, QStringLiteral("ACTUALIZACION DE BASE DE DATOS"));
    EXPECT_EQ(empresa().cuenta(QStringLiteral("INV_Almacen")), 2);
    EXPECT_TRUE(empresa().basesSobrantes().isEmpty());
    // A failed update must not be recorded as applied, or the login would stop offering it.
    EXPECT_TRUE(empresa().actualizacion().Pendiente());
    // Part of the log's name varies, so it is found by pattern, in a folder where exactly one is
    // expected.
    const QStringList logs = QDir(empresa().carpeta()).entryList({QStringLiteral("ActErrLog_*.log")});
    ASSERT_EQ(logs.size(), 1);
    QFile log(QDir(empresa().carpeta()).filePath(logs.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    // The text stops just before the accented letter of the heading, so the comparison holds
    // whichever one-byte code page wrote it.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("ERRORES EN LA ACTUALIZACI")));
    // The log repeats the batch that failed, which lets whoever reads it find the place in the
    // script.
    EXPECT_TRUE(texto.contains(QStringLiteral("UPDATE TABLA_QUE_NO_EXISTE SET X = 1;")));
}

TEST_F(ActualizacionLoginTest, MissingOrUnreadableSchemaScriptIsAFailure)
{
    struct Caso {
        const char* nombre;
        // Receives the full path of the schema script and spoils it in the way the case needs.
        std::function<void(const QString& ruta)> prepara;
        QString razon;
    };
    const QList<Caso> casos = {
        {"missing", [](const QString& ruta) { QFile::remove(ruta); },
         QStringLiteral("no se encontró el guión Instalacion.SQL en la carpeta del programa")},
        {"unreadable (a folder)",
         [](const QString& ruta) {
             // A folder cannot be made where a file of the same name stands, so the file goes
             // first. The path then exists but cannot be read as a file, which has its own
             // message, apart from that of a missing script.
             QFile::remove(ruta);
             QDir().mkpath(ruta);
         },
         QStringLiteral("no se pudo leer el guión Instalacion.SQL")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous case left its script spoiled, so each case starts from a new company.
        empresaNueva();
        c.prepara(QDir(empresa().carpeta()).filePath(ActualizacionBD::kScriptInstalacion));
        ui_.answer(vbYes);
        ASSERT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
        sinCambios(c.razon);
        // The schema script is read before any backup is made, so this failure leaves no backup
        // file either.
        EXPECT_TRUE(respaldos(1).isEmpty());
        EXPECT_EQ(empresa().cuenta(QStringLiteral("AU_Usuario")), 2);
    }
}

// Whatever the new database would lack stops the update before the swap, and is named.
TEST_F(ActualizacionLoginTest, NothingIsLostTablesColumnsOrRows)
{
    struct Caso {
        const char* nombre;
        QStringList enLaBase; // run on the company database first
        QString guion;        // added to Actualizacion.SQL
        // The words with which the failure has to name what would be lost: the table with its
        // number of rows, the column with its table, or how many rows of how many.
        QString perdida;
    };
    const QList<Caso> casos = {
        {"a site's own table",
         {"CREATE TABLE SITIO_Pozos (Pozo_ID INTEGER NOT NULL PRIMARY KEY, Pozo_Nombre VARCHAR(40))",
          "INSERT INTO SITIO_Pozos (Pozo_ID, Pozo_Nombre) VALUES (1, 'POZO NORTE')",
          "INSERT INTO SITIO_Pozos (Pozo_ID, Pozo_Nombre) VALUES (2, 'POZO SUR')"},
         {},
         QStringLiteral("la tabla SITIO_Pozos (2 registros)")},
        {"a column of an older program",
         {"ALTER TABLE INV_Almacen ADD COLUMN ALM_Sitio VARCHAR(10)", "UPDATE INV_Almacen SET ALM_Sitio = 'NORTE'"},
         {},
         QStringLiteral("la columna INV_Almacen.ALM_Sitio")},
        {"rows the update script deletes",
         {},
         QStringLiteral("DELETE FROM INV_Almacen WHERE ALM_Clave = 2;\nGO\n"),
         QStringLiteral("1 de los 2 registros de la tabla INV_Almacen")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        empresaNueva();
        {
            db::Connection cnn;
            empresa().abre(cnn);
            for (const QString& sql : c.enLaBase)
                cnn.execute(sql);
        }
        // A case with no script text of its own keeps the update script the fixture put there.
        // Otherwise the text is added after the program's real script, so the normal update runs
        // first and only the added batch causes the loss.
        if (!c.guion.isEmpty())
            empresa().escribeScript(ActualizacionBD::kScriptActualizacion,
                                    EmpresaPrueba::leeFuente(QStringLiteral("sql/Actualizacion.SQL")) + c.guion);
        ui_.answer(vbYes);
        ASSERT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
        sinCambios(c.perdida);
        // Three statements identify the first case, the only one that creates SITIO_Pozos; the
        // others have two and none, and counting that table there would fail. Its two rows must
        // still be in the database in use.
        if (c.enLaBase.size() == 3) {
            EXPECT_EQ(empresa().cuenta(QStringLiteral("SITIO_Pozos")), 2);
        }
    }
}

TEST_F(ActualizacionLoginTest, OtherSessionsStopTheUpdateBeforeAnythingChanges)
{
    // On a server its sessions tell; a database file keeps no register of its readers, so the
    // session row of another workstation tells instead.
    db::Connection otra;
    // This connection stays open until the test ends, and on PostgreSQL it is by itself the other
    // session that stops the update.
    empresa().abre(otra);
    if (!test::usingPostgres())
        otra.execute(
            QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (8, 'OTRA-ESTACION')"));
    ui_.answer(vbYes);
    // The user said yes, yet the login stops instead of going on with the old database as it does
    // after a failed update. The window stays open so that he can try again when the others have
    // left.
    EXPECT_EQ(entra(), Login::Resultado::SigueAbierta);
    EXPECT_EQ(ui_.messages().last(), QStringLiteral("El proceso de actualización de la base de datos no se "
                                                    "puede llevar a cabo ya que existe uno o más "
                                                    "usuarios conectados al sistema, verifique..."));
    // The check for other sessions comes before the backup and before the second database is made,
    // so there is nothing to clean up.
    EXPECT_TRUE(respaldos(1).isEmpty());
    EXPECT_TRUE(empresa().basesSobrantes().isEmpty());
    EXPECT_TRUE(empresa().actualizacion().Pendiente());
}

// A session whose client is closing (a lookup just done, the login's own connection test)
// stays on the server's list for a moment: the update waits for it rather than refusing.
TEST_F(ActualizacionLoginTest, ASessionThatIsEndingDoesNotStopTheUpdate)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "a database file keeps no register of its sessions";
    std::promise<void> abierta;
    // The other session lives in its own thread because entra() blocks this one, and it has to
    // close while the update is already waiting.
    std::thread otra([&] {
        db::Connection cnn;
        empresa().abre(cnn);
        abierta.set_value();
        // The other workstation's pause, on purpose: its session is still ending while the
        // update runs.
        QThread::msleep(400);
        cnn.close();
    });
    // Without this wait the update could finish before the other session existed, and the test
    // would pass without having tried anything.
    abierta.get_future().wait();
    ui_.answer(vbYes);
    // An EXPECT and not an ASSERT: returning from here before join() would destroy a thread still
    // joinable, and that ends the whole test program.
    EXPECT_EQ(entra(), Login::Resultado::SesionAbierta) << ui_.messages().join('\n').toStdString();
    otra.join();
    EXPECT_TRUE(actualizo_);
    EXPECT_FALSE(empresa().actualizacion().Pendiente());
}

TEST_F(ActualizacionLoginTest, TheBackupRestoresToTheSameRows)
{
    db::Connection anterior;
    empresa().abre(anterior);
    const QString archivo = QDir(empresa().respaldos(1)).filePath(QStringLiteral("copia.Bak"));
    db::backupTo(anterior, archivo);
    // Closed before the restore, so the copy is checked with no session of the test left on the
    // source database.
    anterior.close();
    // The copy is restored under a name of its own beside the company's database, so a faulty
    // restore cannot pass by finding the original rows.
    const db::ConnectionInfo restaurada =
        db::withDatabase(empresa().info(), empresa().nombreBD() + QStringLiteral("#restaurada"));
    db::restoreFrom(restaurada, archivo);
    {
        // The block closes this connection before dropDatabase, since PostgreSQL refuses to drop a
        // database that still has sessions.
        db::Connection cnn;
        cnn.open(restaurada);
        // COUNT(*) gives one row even for an empty table, so the value is read without checking
        // eof() first.
        EXPECT_EQ(cnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toInt(), 2);
    }
    db::dropDatabase(restaurada);
}

// ---------------------------------------------------------------------------------------------
// The pieces of the update and of the start-up

TEST(ActualizacionNombres, AppliedCopyAndBaseName)
{
    // The server's name is trimmed and loses the characters that do not suit a file name, then the
    // base name is joined with an underscore: " SRV\DB01 " and EMPRESA1 give SRVDB01_EMPRESA1.SQL.
    // The cases below do the same with dots, a colon and slashes.
    EXPECT_EQ(ActualizacionBD::NombreCopiaAplicada(QStringLiteral(" SRV\\DB01 "), QStringLiteral("EMPRESA1")),
              QStringLiteral("SRVDB01_EMPRESA1.SQL"));
    EXPECT_EQ(ActualizacionBD::NombreCopiaAplicada(QStringLiteral("127.0.0.1:5432"), QStringLiteral("emp")),
              QStringLiteral("1270015432_emp.SQL"));
    EXPECT_EQ(ActualizacionBD::NombreCopiaAplicada(QStringLiteral("/srv/datos.v2"), QStringLiteral("E")),
              QStringLiteral("srvdatosv2_E.SQL"));
    // Everything from the "#" on is dropped, and a name without one comes back unchanged.
    EXPECT_EQ(ActualizacionBD::NombreBaseSinSufijo(QStringLiteral("EMPRESA#01022022101010")),
              QStringLiteral("EMPRESA"));
    EXPECT_EQ(ActualizacionBD::NombreBaseSinSufijo(QStringLiteral("EMPRESA")), QStringLiteral("EMPRESA"));
    // Batches end at "GO" lines; the last one runs even without its "GO".
    EXPECT_EQ(ActualizacionBD::Lotes({"CREATE TABLE A (X INTEGER);", " go ", "", "GO", "INSERT INTO A VALUES (1);"}),
              (QStringList{"CREATE TABLE A (X INTEGER);\n", "INSERT INTO A VALUES (1);\n"}));
}

TEST(ActualizacionNombres, PendingComparesTrimmedLines)
{
    QTemporaryDir dir;
    // Replaces the whole file at each call. The QFile is closed when the lambda returns, so the
    // text is on disk before Pendiente() reads it.
    auto escribe = [&](const QString& nombre, const QByteArray& texto) {
        QFile f(QDir(dir.path()).filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(texto);
    };
    escribe(QStringLiteral("Instalacion.SQL"), "CREATE TABLE A (X INTEGER);\r\nGO\r\n");
    escribe(QStringLiteral("Actualizacion.SQL"), "GO\r\n");
    // The connection data are left empty because Pendiente() works from the script files alone and
    // needs no database.
    ActualizacionBD act(db::ConnectionInfo{}, QStringLiteral("SRV"), QStringLiteral("B"), dir.path(), 1);
    EXPECT_TRUE(act.Pendiente()); // no applied copy yet
    // The applied copy is the installation script followed by the update script, here three lines:
    // CREATE, GO, GO. The blanks around them and the different line ends do not count as a change.
    escribe(QStringLiteral("SRV_B.SQL"), "  CREATE TABLE A (X INTEGER);   \nGO\n  GO\n");
    EXPECT_FALSE(act.Pendiente());
    escribe(QStringLiteral("SRV_B.SQL"), "CREATE TABLE A (X INTEGER);\nGO\nGO\n\n");
    EXPECT_TRUE(act.Pendiente()); // one line more
    // The number of lines is right again and one letter differs, so the contents are compared and
    // not just the length.
    escribe(QStringLiteral("SRV_B.SQL"), "CREATE TABLE A (Y INTEGER);\nGO\nGO\n");
    EXPECT_TRUE(act.Pendiente());
}

TEST(RevisaConfiguracionRegional, ChecksNumbersAndWarnsAboutDates)
{
    struct Caso {
        QLocale locale;
        QString fecha;
        bool sigue;
        QStringList mensajes;
    };
    const QString fechaMal = QString::fromUtf8(ModMain::kAvisoFecha);
    const QString numerosMal = QString::fromUtf8(ModMain::kAvisoNumeros);
    // A wrong number format stops the start-up, while a wrong date format only gives a warning and
    // goes on. The last case has both faults and also fixes the order of the messages, date first.
    const Caso casos[] = {
        {ModMain::LocalePrograma(), QStringLiteral("dd/MM/yyyy"), true, {}},
        {QLocale::c(), QStringLiteral("dd/MM/yyyy"), true, {}},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yy"), true, {fechaMal}},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("dd/MM/yyyy"), false, {numerosMal}},
        {QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("dd/MM/yy"), false, {fechaMal, numerosMal}},
    };
    for (const Caso& c : casos) {
        // Each case gets its own window object, so the messages of one locale cannot be counted
        // for the next.
        ScriptedUi ui;
        ScopedUi instalada(&ui);
        EXPECT_EQ(ModMain::RevisaConfiguracionRegional(c.locale, c.fecha), c.sigue) << c.locale.name().toStdString();
        EXPECT_EQ(ui.messages(), c.mensajes) << c.locale.name().toStdString();
        if (!c.mensajes.isEmpty()) {
            EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Talvero - Error en configuración regional"));
        }
    }
    // This is the sample the other locales are measured against: comma for thousands, point for
    // decimals.
    EXPECT_EQ(ModMain::NumeroDePrueba(ModMain::LocalePrograma()), QStringLiteral("123,456.12"));
}

TEST(Inicio, PausesAndTexts)
{
    QList<int> pausas;
    QStringList textos;
    // The pause is random, so 200 draws are taken and the least and the greatest are held to the
    // range of 100 to 299 milliseconds.
    for (int i = 0; i < 200; ++i)
        pausas << ModMain::PausaAleatoria();
    EXPECT_GE(*std::min_element(pausas.begin(), pausas.end()), 100);
    EXPECT_LE(*std::max_element(pausas.begin(), pausas.end()), 299);
    pausas.clear();
    // Texts and pauses go out through the two callbacks, so the test records them and no time is
    // spent waiting.
    ModMain::SecuenciaSplash([&](const QString& t) { textos << t; }, [&](int ms) { pausas << ms; });
    EXPECT_EQ(textos, (QStringList{"Verificando Base de Datos...", "Cargando Módulos y Preferencias...",
                                   "Cargando Interfaz de Usuario...", "Iniciando..."}));
    // One pause more than there are texts, so the sequence does not simply pair each text with one
    // pause.
    EXPECT_EQ(pausas.size(), 5);
    // The flag decides where the sequence of views starts again: 2 is followed by 0 when it is
    // true, 7 when it is false.
    EXPECT_EQ(VistaSiguiente(2, true), 0);
    EXPECT_EQ(VistaSiguiente(7, false), 0);
}

TEST(Inicio, AboutBoxAndUpdateNoteFiles)
{
    QTemporaryDir dir;
    // The folder is still empty here, so these first checks cover the missing files: no note, a
    // label saying that the date is not available, and built-in credits.
    EXPECT_EQ(NotaActualizacion(dir.path()), QString());
    EXPECT_EQ(EtiquetaUltimaActualizacion(dir.path()), QStringLiteral("Última Actualización: No disponible"));
    // Starts as true so that the false checked below can only have been written by the call.
    bool leidos = true;
    EXPECT_TRUE(CreditosAcercaDe(dir.path(), &leidos)
                    .startsWith(QStringLiteral("\r\nZEZURID OVUVUVADODED, IVADORO Z ODORAZUZOVO.\r\n")));
    EXPECT_FALSE(leidos);

    auto escribe = [&](const QString& nombre, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    // The byte F1 is "ñ" in the one-byte Western code page and would not be valid UTF-8 here, so
    // the note has to be decoded as such. Only the first line is used, without its trailing blank.
    escribe(QStringLiteral("versión.dat"), "Marzo 2022 \xf1\r\notra\r\n");
    // A different file from the one above, whose name has the accent. Its "x" does not turn up in
    // the expected label, so the label does not quote its contents.
    escribe(QStringLiteral("version.dat"), "x\r\n");
    escribe(QStringLiteral("distribu.ido"), "Distribuidor   Norte  S.A.\r\nTel. 555\r\n");
    EXPECT_EQ(NotaActualizacion(dir.path()), QStringLiteral("Actualización: Marzo 2022 ñ"));
    EXPECT_EQ(EtiquetaUltimaActualizacion(dir.path()), QStringLiteral("Última Actualización: 28 Feb 2022 : Ver. 2022"));
    // The run of three blanks becomes a line break while the two blanks before "S.A." stay as they
    // are.
    EXPECT_EQ(CreditosAcercaDe(dir.path(), &leidos), QStringLiteral("Distribuidor\r\nNorte  S.A.\r\nTel. 555\r\n"));
    EXPECT_TRUE(leidos);
}

} // namespace
