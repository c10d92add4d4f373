// Backup, restore and deletion of company databases: the database layer's copies, and the
// work of the backup window (SQLServer) with its guard against other workstations.
#include "admin/respaldo.h"
#include "core/db/maintenance.h"
#include "core/db/sessionlock.h"
#include "core/servicios/globales_archivos.h"
#include "core/sesion/session.h"
#include "mainwin/usuariosconectados.h"
#include "admin/respaldo_fixture.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace talvero::test {
namespace {

// Goes through the whole cycle: back up, check the file, restore under a new name, then open the
// copy and count its rows. A second restore onto the same name must be refused, because replacing
// was not asked for.
TEST_F(RespaldoTest, ABackupRestoredUnderANewNameHoldsTheSameRows)
{
    const QString archivo = carpeta.filePath(QStringLiteral("EMPRESA_2024_ene_05_0930AMBAK"));
    int pasos = 0;
    // The callback receives the amount done and the total. A total of 0 sets no limit, so the
    // check then compares the amount with itself. Returning true lets the copy continue.
    db::backupTo(gCnn, archivo, [&](qint64 hecho, qint64 total) {
        ++pasos;
        EXPECT_LE(hecho, total == 0 ? hecho : total);
        return true;
    });
    EXPECT_GT(pasos, 0);
    // The copy is written under the .parcial name and renamed when finished, so that name must be
    // gone after a success.
    EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".parcial")));
    ASSERT_EQ(db::backupEngine(archivo), gCnn.engine());

    const QString nuevo = nombreSesion() + QStringLiteral("_copia");
    SQLServer servidor;
    ASSERT_TRUE(servidor.RestaurarBD(nuevo, archivo, false)) << servidor.ErrorDescription.toStdString();
    db::Connection copia;
    copia.open(otra(nuevo));
    EXPECT_EQ(renglones(copia, QStringLiteral("GEN_Empresa")), 1);
    EXPECT_EQ(renglones(copia, QStringLiteral("AU_Usuario_Hostname")), 1);
    copia.close();
    EXPECT_TRUE(servidor.ListaBasesDatos().contains(nuevo));

    // Once more onto the name it now has: refused with the existence message, nothing touched.
    ui.clear();
    EXPECT_FALSE(servidor.RestaurarBD(nuevo, archivo, false));
    // The error number lets the caller tell an existing name from other failures, and exactly one
    // message must have reached the clerk.
    EXPECT_EQ(servidor.ErrorNumber, SQLServer::kYaExiste);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("La base de datos ") + nuevo +
                                                 QStringLiteral(" ya existe en el servidor.")));
}

TEST_F(RespaldoTest, ACancelledBackupOrRestoreLeavesNothingBehind)
{
    const QString archivo = carpeta.filePath(QStringLiteral("cancelado.bak"));
    // A callback that returns false makes the backup throw with the cancelled number; it does not
    // return normally. The FAIL inside the block catches the case where the refusal is ignored.
    try {
        db::backupTo(gCnn, archivo, [](qint64, qint64) { return false; });
        FAIL() << "the backup went on";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::kCancelled);
    }
    EXPECT_FALSE(QFile::exists(archivo));
    // Both names are checked, because a cancelled copy could remain either as the finished file or
    // as the partial one.
    EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".parcial")));

    db::backupTo(gCnn, archivo);
    const db::ConnectionInfo destino = otra(nombreSesion() + QStringLiteral("_cancelada"));
    // The restore is cancelled from its callback in the same way, and the target database must not
    // exist afterwards, not even empty.
    EXPECT_THROW(db::restoreFrom(destino, archivo, [](qint64, qint64) { return false; }), db::DbError);
    EXPECT_FALSE(db::databaseExists(destino));
}

// A file that is not a whole backup of this engine is refused before any database is made.
TEST_F(RespaldoTest, AnUnusableBackupFileIsRefusedAndMakesNoDatabase)
{
    // A sound backup is made first; half of its bytes then serve as the file cut short.
    const QString bueno = carpeta.filePath(QStringLiteral("bueno.bak"));
    db::backupTo(gCnn, bueno);
    QFile entero(bueno);
    ASSERT_TRUE(entero.open(QIODevice::ReadOnly));
    const QByteArray bytes = entero.readAll();

    // A backup of the other engine: a file database, or a server archive's header.
    QByteArray otroMotor;
    // Which engine counts as the other one depends on the run: against PostgreSQL a real SQLite
    // file is made, against SQLite a server archive header followed by filler is enough.
    if (usingPostgres()) {
        const QString archivo = carpeta.filePath(QStringLiteral("archivo.db"));
        db::Connection sqlite;
        db::ConnectionInfo info;
        info.path = archivo;
        sqlite.open(info);
        sqlite.execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        // Closed before the file is read back, so that the table just created is in the bytes.
        sqlite.close();
        QFile f(archivo);
        f.open(QIODevice::ReadOnly);
        otroMotor = f.readAll();
    } else {
        // The length 12 is given explicitly because the array holds a zero byte; without it
        // QByteArray would stop at that byte and lose the rest of the header.
        otroMotor = QByteArray("PGDMP\x01\x0e\x00\x04\x08\x01\x01", 12) + QByteArray(4096, 'x');
    }
    const struct {
        const char* caso;
        QByteArray contenido;
    } casos[] = {
        {"cut short", bytes.left(bytes.size() / 2)},
        {"of the other engine", otroMotor},
        {"no backup at all", QByteArray("texto cualquiera\r\n").repeated(50)},
    };
    // The case text also names the file: "cut short" becomes cut_short.bak. All cases aim at the
    // same target name, so each must leave it free for the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString archivo =
            carpeta.filePath(QString::fromLatin1(c.caso).replace(u' ', u'_') + QStringLiteral(".bak"));
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenido);
        // Closed here so that the bytes are on disk before the restore opens the file by its path.
        f.close();
        const db::ConnectionInfo destino = otra(nombreSesion() + QStringLiteral("_mala"));
        try {
            db::restoreFrom(destino, archivo);
            // ADD_FAILURE records the error and goes on, so the remaining cases still run; FAIL
            // would leave the test.
            ADD_FAILURE() << "restored";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::kBadBackupFile) << e.description().toStdString();
        }
        EXPECT_FALSE(db::databaseExists(destino));
        // The window's own check tells the clerk before anything runs, except for a file cut short.
        ui.clear();
        SQLServer servidor;
        // The first half of a backup still looks like one, so this check accepts it and only the
        // restore finds the damage. The case text is wrapped in QByteArray because comparing two
        // char pointers would compare addresses, not text.
        EXPECT_EQ(servidor.DevuelveFileList(archivo), QByteArray(c.caso) == "cut short");
    }
}

// A row added after the backup tells the two states apart: two rows mean the old database, one row
// the restored one. The old state is then checked by restoring the automatic backup under a third
// name.
TEST_F(RespaldoTest, ReplacingTheSessionsOwnDatabaseKeepsTheOldOneInABackupAndReconnects)
{
    const QString propia = nombreSesion();
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (2, 'DESPUES', 'X')"));
    ASSERT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 2);

    SQLServer servidor;
    ASSERT_TRUE(servidor.RestaurarBD(propia, archivo, true)) << servidor.ErrorDescription.toStdString();
    // The restore has to close the session's connection to swap the names, so an open gCnn here
    // shows that it connected again.
    ASSERT_TRUE(gCnn.isOpen());
    EXPECT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 1);
    EXPECT_EQ(servidor.ErrorNumber, 0);
    // No database is left over under the working names, and the replaced rows are in the backup
    // made before the names were swapped.
    EXPECT_FALSE(db::databaseExists(otra(propia + QStringLiteral("_restaurada"))));
    EXPECT_FALSE(db::databaseExists(otra(propia + QStringLiteral("_reemplazada"))));
    // The pattern wants the database name followed by an underscore, so it finds the copy made by
    // the restore and not the test's own propia.bak.
    const QStringList copias = QDir(carpeta.path()).entryList({propia + QStringLiteral("_*BAK")}, QDir::Files);
    ASSERT_EQ(copias.size(), 1);
    const QString anterior = propia + QStringLiteral("_anterior");
    // The only way to see what the copy holds is to restore it; the count of 2 below proves that
    // it was taken from the database as it stood just before being replaced.
    ASSERT_TRUE(servidor.RestaurarBD(anterior, carpeta.filePath(copias.first()), false));
    db::Connection vieja;
    vieja.open(otra(anterior));
    EXPECT_EQ(renglones(vieja, QStringLiteral("GEN_Empresa")), 2);
}

// The restore is answered with Yes and the deletion with Cancel. Both are refused with the in-use
// number; they differ in whether the workstation is warned and whether a description is left.
TEST_F(RespaldoTest, RestoreAndDeletionAreRefusedWhileAnotherWorkstationIsConnectedWhichIsWarnedOnce)
{
    const QString propia = nombreSesion();
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    otraEstacion(gCnn, QStringLiteral("CAJA1"));

    SQLServer servidor;
    // Queued before the call, since the question appears inside the restore. Yes sends the
    // warning, but the restore is still refused while the workstation is registered.
    ui.answer(vbYes); // warn them
    EXPECT_FALSE(servidor.RestaurarBD(propia, archivo, true));
    EXPECT_EQ(servidor.ErrorNumber, SQLServer::kEnUso);
    EXPECT_EQ(servidor.ErrorDescription, SQLServer::kMensajeEnUso);
    ASSERT_TRUE(gCnn.isOpen());
    EXPECT_FALSE(db::databaseExists(otra(propia + QStringLiteral("_restaurada"))));
    ASSERT_FALSE(ui.messages().isEmpty());
    // The text lists each connected workstation on a line of its own below the database name.
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("Los siguientes equipos se encuentran conectados a ") +
                                               propia + QStringLiteral(":\r\nCAJA1\r\n")));

    // The warned workstation finds the message once; this one none.
    EXPECT_EQ(UsuariosConectados::TomaMensaje(gCnn, gNombreComputadora), QString());
    // Taking the message also removes it: the first call returns the warning and the next one an
    // empty string.
    EXPECT_EQ(UsuariosConectados::TomaMensaje(gCnn, QStringLiteral("CAJA1")), SQLServer::kAvisoEstaciones);
    EXPECT_EQ(UsuariosConectados::TomaMensaje(gCnn, QStringLiteral("CAJA1")), QString());

    // Cancel refuses the deletion without any further text and warns nobody.
    ui.answer(vbCancel);
    EXPECT_FALSE(servidor.BorrarBD(propia));
    EXPECT_EQ(servidor.ErrorNumber, SQLServer::kEnUso);
    // An empty description with the in-use number means that the clerk cancelled, so a caller has
    // nothing further to show.
    EXPECT_TRUE(servidor.ErrorDescription.isEmpty());
    EXPECT_TRUE(db::databaseExists(sesion));
    // The earlier warning was already taken above, so a message found here could only come from
    // the cancelled deletion.
    EXPECT_EQ(UsuariosConectados::TomaMensaje(gCnn, QStringLiteral("CAJA1")), QString());
}

// Another session of the program on the database, under this workstation's own name (a terminal
// server, the program opened twice): its lock tells it is alive, and nothing replaces or removes
// the database under it.
TEST_F(RespaldoTest, ASecondSessionOfThisWorkstationRefusesTheRestoreAndTheDeletion)
{
    // Holds a second locked session on the session's database and another on a copy of it, then
    // tries restore and deletion on both. After those sessions end, the same operations must
    // succeed.
    const QString propia = nombreSesion();
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    const QString copiaNombre = propia + QStringLiteral("_segunda");
    ASSERT_TRUE(SQLServer().RestaurarBD(copiaNombre, archivo, false));
    AseguraCandadoSesion(); // this session's own lock, as the login takes it

    // The lock is declared after the connection it is held on: members are destroyed in reverse
    // order, so it goes while its connection still exists.
    struct Sesion {
        db::Connection cnn;
        db::SessionLock candado;
    };
    // The connection data is taken by value because it is changed here. Each session opens apart
    // from the others and holds its lock under a fresh token, so it does not count as this
    // session's own.
    auto abre = [](db::ConnectionInfo info, Sesion& s) {
        info.reuseSession = false;
        s.cnn.open(info);
        s.candado.hold(s.cnn, db::newSessionToken());
    };
    Sesion enLaPropia, enLaCopia;
    abre(gCnn.info(), enLaPropia);
    abre(otra(copiaNombre), enLaCopia);

    SQLServer servidor;
    // The actions are only stored here and run inside the loop. They capture by reference, so
    // servidor, the names and the file must outlive the table, and all four share one servidor.
    const struct {
        const char* caso;
        std::function<bool()> accion;
        QString base;
    } casos[] = {
        {"restore over the session's database", [&] { return servidor.RestaurarBD(propia, archivo, true); }, propia},
        {"deletion of the session's database", [&] { return servidor.BorrarBD(propia); }, propia},
        {"restore over another database", [&] { return servidor.RestaurarBD(copiaNombre, archivo, true); },
         copiaNombre},
        {"deletion of another database", [&] { return servidor.BorrarBD(copiaNombre); }, copiaNombre},
    };
    // Each refusal must leave both databases, the open session and the working names as they were,
    // or the next case would start from another state.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ui.clear();
        EXPECT_FALSE(c.accion());
        EXPECT_EQ(servidor.ErrorNumber, SQLServer::kEnUso);
        EXPECT_EQ(servidor.ErrorDescription, SQLServer::kMensajeEnUso);
        // No other workstation's name is registered: no question.
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        ASSERT_TRUE(gCnn.isOpen());
        // The session's own database is looked up through its own connection data, the copy
        // through data built from its name.
        EXPECT_TRUE(db::databaseExists(c.base == propia ? sesion : otra(c.base)));
        EXPECT_FALSE(db::databaseExists(otra(c.base + QStringLiteral("_restaurada"))));
    }
    // The second session's save lands where this one reads it.
    enLaPropia.cnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (2, 'SEGUNDA', 'X')"));
    // Both sessions see the same database, so the refused restores neither swapped it nor left one
    // session on an old copy.
    EXPECT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 2);

    // Once the other sessions end, both go through.
    for (Sesion* s : {&enLaPropia, &enLaCopia}) {
        // The lock is released explicitly while its connection is open, and only then is the
        // connection closed.
        s->candado.release();
        s->cnn.close();
    }
    ASSERT_TRUE(servidor.BorrarBD(copiaNombre)) << servidor.ErrorDescription.toStdString();
    ASSERT_TRUE(servidor.RestaurarBD(propia, archivo, true)) << servidor.ErrorDescription.toStdString();
    ASSERT_TRUE(gCnn.isOpen());
    // The backup was made before the second session added its row, so the restored database is
    // back to one.
    EXPECT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 1);
}

// Any database file of the engine restores; only a company database of the program may take a
// name, and one that is not leaves the database it would have replaced as it was.
TEST_F(RespaldoTest, ABackupThatIsNoCompanyDatabaseRestoresNothing)
{
    // Prepares two files that are sound backups for the engine but not usable companies: one lacks
    // the program's tables, the other has them with no company row. Each is tried under a new name
    // and over the session's database.
    const QString propia = nombreSesion();
    // Another program's database.
    const db::ConnectionInfo ajenaInfo = otra(propia + QStringLiteral("_ajena"));
    db::createDatabase(ajenaInfo);
    {
        // The inner block ends the connection to the foreign database as soon as its backup is
        // written.
        db::Connection ajena;
        ajena.open(ajenaInfo);
        ajena.execute(QStringLiteral("CREATE TABLE notas (texto VARCHAR(20))"));
        ajena.execute(QStringLiteral("INSERT INTO notas (texto) VALUES ('de otro programa')"));
        db::backupTo(ajena, carpeta.filePath(QStringLiteral("ajena.bak")));
    }
    // A company database whose company row is gone.
    const QString sinEmpresaNombre = propia + QStringLiteral("_sinempresa");
    db::backupTo(gCnn, carpeta.filePath(QStringLiteral("propia.bak")));
    // The company row is deleted in a restored copy, so the session's own database keeps its rows.
    ASSERT_TRUE(SQLServer().RestaurarBD(sinEmpresaNombre, carpeta.filePath(QStringLiteral("propia.bak")), false));
    {
        db::Connection sinEmpresa;
        sinEmpresa.open(otra(sinEmpresaNombre));
        sinEmpresa.execute(QStringLiteral("DELETE FROM GEN_Empresa"));
        db::backupTo(sinEmpresa, carpeta.filePath(QStringLiteral("sinempresa.bak")));
    }
    // With this row the session's database has two, and neither backup does, so a count of 2 after
    // each attempt shows that it was not replaced.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (2, 'QUEDA', 'X')"));

    const QString nueva = propia + QStringLiteral("_nueva");
    otra(nueva);
    for (const char* archivo : {"ajena.bak", "sinempresa.bak"}) {
        // Two files by two ways of restoring give four attempts. Both ways have to refuse with the
        // same number and text.
        for (const bool reemplazar : {false, true}) {
            SCOPED_TRACE(std::string(archivo) + (reemplazar ? " over the session's database" : " under a new name"));
            const QString destino = reemplazar ? propia : nueva;
            SQLServer servidor;
            ui.clear();
            EXPECT_FALSE(servidor.RestaurarBD(destino, carpeta.filePath(QString::fromLatin1(archivo)), reemplazar));
            EXPECT_EQ(servidor.ErrorNumber, db::kBadBackupFile);
            EXPECT_EQ(servidor.ErrorDescription,
                      QStringLiteral("El archivo ") + QString::fromLatin1(archivo) +
                          QStringLiteral(" no es un respaldo de una base de datos de empresa "
                                         "del Talvero; no se restauró nada."));
            EXPECT_FALSE(db::databaseExists(otra(nueva)));
            // Checked in each round, because a backup judged unfit after being unpacked would
            // otherwise stay under the working name.
            EXPECT_FALSE(db::databaseExists(otra(propia + QStringLiteral("_restaurada"))));
            ASSERT_TRUE(gCnn.isOpen());
            EXPECT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 2);
        }
    }
}

// A new backup takes the former one's place in one step: a copy that cannot be put in place
// leaves the former backup whole, and no partial copy.
TEST_F(RespaldoTest, ABackupThatCannotBePutInPlaceKeepsTheFormerOne)
{
    // A file database of its own whatever the engine of the run: every copy is put in place alike.
    db::ConnectionInfo info;
    // Giving only a path makes this a SQLite database, as the engine check at the end confirms.
    info.path = carpeta.filePath(QStringLiteral("origen.db"));
    db::Connection origen;
    origen.open(info);
    origen.execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    const QString archivo = carpeta.filePath(QStringLiteral("anterior.bak"));
    const QString parcial = archivo + QStringLiteral(".parcial");
    {
        // The former backup is plain text on purpose: only its bytes are compared, and any change
        // to them would show. The block closes the file before the backup runs.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RESPALDO ANTERIOR");
    }
    // The copy being written is gone when it is to be renamed into place.
    try {
        db::backupTo(origen, archivo, [&](qint64 hecho, qint64 total) {
            // Acts on the report where the amount done reaches the total, when the copy is written
            // but not yet renamed. The test for a total above 0 keeps an early report of 0 of 0
            // from matching.
            if (total > 0 && hecho == total) QFile::remove(parcial);
            return true;
        });
        ADD_FAILURE() << "a backup that was never put in place was reported as made";
    } catch (const db::DbError& e) {
        // The failed rename has to surface as an error naming the target file; a normal return
        // would tell the clerk that a backup exists.
        EXPECT_EQ(e.description(), QStringLiteral("No se pudo escribir el respaldo anterior.bak."));
    }
    QFile anterior(archivo);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("RESPALDO ANTERIOR"));
    EXPECT_FALSE(QFile::exists(parcial));
    // One put in place replaces it.
    anterior.close();
    // The reader was closed just before, since Windows does not let a file be replaced while it is
    // held open.
    db::backupTo(origen, archivo);
    EXPECT_EQ(db::backupEngine(archivo), db::Engine::SQLite);
    EXPECT_FALSE(QFile::exists(parcial));
}

// A file in the program folder is named from there; one the clerk chose elsewhere by its path.
TEST_F(RespaldoTest, MessagesNameTheProgramsFilesWithoutTheirFolder)
{
    QTemporaryDir fuera;
    ASSERT_TRUE(fuera.isValid());
    // Three places are covered: the program folder itself, a subfolder of it and a folder outside.
    // The expected names use the platform's separators, so Respaldos/notas.bak shows a backslash
    // on Windows.
    const struct {
        QString ruta;
        QString nombrado;
    } casos[] = {
        {carpeta.filePath(QStringLiteral("notas.bak")), QStringLiteral("notas.bak")},
        {carpeta.filePath(QStringLiteral("Respaldos/notas.bak")),
         QDir::toNativeSeparators(QStringLiteral("Respaldos/notas.bak"))},
        {fuera.filePath(QStringLiteral("notas.bak")),
         QDir::toNativeSeparators(fuera.filePath(QStringLiteral("notas.bak")))},
    };
    // The table above only builds paths; the folder must exist before the loop opens a file for
    // writing in it.
    QDir(carpeta.path()).mkdir(QStringLiteral("Respaldos"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        QFile f(c.ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("texto cualquiera\r\n").repeated(20));
        f.close();
        ui.clear();
        EXPECT_FALSE(SQLServer().DevuelveFileList(c.ruta));
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El archivo ") + c.nombrado +
                                             QStringLiteral(" no es un respaldo de base de datos.")});
    }
    // A damaged backup chosen from the program folder.
    const QString bueno = carpeta.filePath(QStringLiteral("bueno.bak"));
    db::backupTo(gCnn, bueno);
    QFile entero(bueno);
    ASSERT_TRUE(entero.open(QIODevice::ReadOnly));
    const QByteArray bytes = entero.readAll();
    QFile cortado(carpeta.filePath(QStringLiteral("cortado.bak")));
    ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
    // Half of a real backup passes as one at first sight, so the error comes from the restore and
    // speaks of damage instead of saying that the file is no backup.
    cortado.write(bytes.left(bytes.size() / 2));
    cortado.close();
    SQLServer servidor;
    const QString nombre = nombreSesion() + QStringLiteral("_cortada");
    otra(nombre);
    EXPECT_FALSE(servidor.RestaurarBD(nombre, cortado.fileName(), false));
    EXPECT_EQ(servidor.ErrorDescription, QStringLiteral("El respaldo cortado.bak está dañado o incompleto."));
}

// Deletes a copy made for the purpose, checks that the session is untouched, and then deletes the
// same name again to reach the missing-database error.
TEST_F(RespaldoTest, DeletingAnotherDatabaseKeepsTheSessionAndAMissingOneIsReported)
{
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    const QString otraBase = nombreSesion() + QStringLiteral("_borrar");
    SQLServer servidor;
    ASSERT_TRUE(servidor.RestaurarBD(otraBase, archivo, false));
    ASSERT_TRUE(servidor.BorrarBD(otraBase)) << servidor.ErrorDescription.toStdString();
    EXPECT_FALSE(db::databaseExists(otra(otraBase)));
    ASSERT_TRUE(gCnn.isOpen());
    EXPECT_EQ(renglones(gCnn, QStringLiteral("GEN_Empresa")), 1);

    // The second attempt finds nothing to delete and must report it with its own number, not pass
    // as a success.
    EXPECT_FALSE(servidor.BorrarBD(otraBase));
    EXPECT_EQ(servidor.ErrorNumber, SQLServer::kNoExiste);
}

// The session is moved to a restored copy first, so that the database deleted under it is not the
// one the fixture started with.
TEST_F(RespaldoTest, DeletingTheSessionsOwnDatabaseLeavesItsConnectionClosed)
{
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    const QString otraBase = nombreSesion() + QStringLiteral("_sesion");
    SQLServer primero;
    ASSERT_TRUE(primero.RestaurarBD(otraBase, archivo, false));
    // A session on the restored database.
    gCnn.close();
    gCnn.open(otra(otraBase));
    SQLServer servidor;
    // Stops the test unless the copy is now the session's database; otherwise the deletion would
    // follow the path for some other database.
    ASSERT_EQ(servidor.BaseDeSesion(), otraBase);
    ASSERT_TRUE(servidor.BorrarBD(otraBase)) << servidor.ErrorDescription.toStdString();
    // There is no database left to connect to, so the connection stays closed, unlike after a
    // restore.
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_FALSE(db::databaseExists(otra(otraBase)));
}

// Uses a company database of its own instead of the fixture's session, so the test has to drop it
// itself.
TEST(GlobalesRespTest, ConnectedWorkstationsListAndComboItems)
{
    db::Connection cnn;
    openCompany(cnn);
    for (const char* equipo : {"CAJA1", "ALMACEN"})
        cnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (1, ?)"),
                    {QString::fromLatin1(equipo)});
    // The same workstation under another user and with a trailing blank. It must be listed once,
    // so the names are compared without that blank.
    cnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (2, 'CAJA1 ')"));
    const QString lista = GlobalesResp::EquiposConectados(QStringLiteral("X"), cnn, false);
    EXPECT_EQ(lista.split(QStringLiteral(", ")).size(), 2);
    // Both orders are accepted: the list promises which workstations it holds, not their sequence.
    EXPECT_TRUE(lista == QStringLiteral("CAJA1, ALMACEN") || lista == QStringLiteral("ALMACEN, CAJA1"))
        << lista.toStdString();
    // The last argument changes the separator to a line break and a blank. Two names have one
    // separator between them, hence the count of 1.
    EXPECT_EQ(GlobalesResp::EquiposConectados(QStringLiteral("X"), cnn, true).count(QStringLiteral("\r\n ")), 1);
    // Copied before closing, because the drop needs the connection data and comes after the
    // connection has ended.
    const db::ConnectionInfo info = cnn.info();
    cnn.close();
    dropFreshDatabase(info);

    // The match is exact: neither a difference in case nor a trailing blank counts as the same
    // item.
    EXPECT_FALSE(GlobalesResp::ExisteEnCombo(QStringLiteral("empresa"), {QStringLiteral("EMPRESA")}));
    EXPECT_FALSE(GlobalesResp::ExisteEnCombo(QStringLiteral("EMPRESA "), {QStringLiteral("EMPRESA")}));
    EXPECT_TRUE(
        GlobalesResp::ExisteEnCombo(QStringLiteral("EMPRESA"), {QStringLiteral("A"), QStringLiteral("EMPRESA")}));
}

// The files are empty, so the listing has to go by file name alone. MASTER is left out whatever
// its case, while Master2 stays, so the whole name is compared and not its beginning.
TEST(GlobalesRespTest, TheServersOwnAndSampleDatabasesAreNotListed)
{
    QTemporaryDir carpeta;
    for (const char* nombre : {"Northwind", "pubs", "MASTER", "Master2", "EMPRESA"}) {
        QFile f(carpeta.filePath(QString::fromLatin1(nombre) + QStringLiteral(".db")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Has no .db extension, so it must appear in neither list.
    QFile(carpeta.filePath(QStringLiteral("notas.txt"))).open(QIODevice::WriteOnly);
    const db::ConnectionInfo servidor = db::ConnectionInfo::fromDataSource(carpeta.path(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(GlobalesResp::ListaBasesDatos(servidor),
              (QStringList{QStringLiteral("EMPRESA"), QStringLiteral("Master2")}));
    // With true the excluded names come back: all five .db files are counted, and the text file
    // still is not.
    EXPECT_EQ(GlobalesResp::ListaBasesDatos(servidor, true).size(), 5);
}

// The edges of the twelve-hour clock are the point: 0:10 becomes 1210AM, 12:05 stays 1205PM and
// 23:59 becomes 1159PM. Month and day have fixed widths, the month as a Spanish abbreviation, and
// BAK follows without a dot.
TEST(NombreRespaldoTest, TheProposedNameCarriesTheMomentOnTheTwelveHourClock)
{
    const struct {
        QDateTime momento;
        const char* nombre;
    } casos[] = {
        {QDateTime(QDate(2024, 1, 5), QTime(9, 30)), "EMPRESA_2024_ene_05_0930AMBAK"},
        {QDateTime(QDate(2024, 12, 31), QTime(12, 5)), "EMPRESA_2024_dic_31_1205PMBAK"},
        {QDateTime(QDate(2025, 9, 1), QTime(0, 10)), "EMPRESA_2025_sep_01_1210AMBAK"},
        {QDateTime(QDate(2025, 5, 20), QTime(23, 59)), "EMPRESA_2025_may_20_1159PMBAK"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SQLServer::NombreRespaldo(QStringLiteral("EMPRESA"), c.momento), QString::fromLatin1(c.nombre));
}

} // namespace
} // namespace talvero::test
