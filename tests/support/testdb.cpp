#include "testdb.h"

#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

namespace talvero::test {
namespace {

// PostgreSQL: the connection that creates and drops the test schemas.
db::Connection& admin()
{
    static db::Connection* cnn = new db::Connection;   // outlives the test environment's teardown
    if (!cnn->isOpen()) {
        const db::ConnectionInfo info =
            db::ConnectionInfo::fromDataSource(qEnvironmentVariable("TALVERO_TEST_PG"), QStringLiteral("postgres"),
                                               QStringLiteral("postgres"));
        cnn->open(info);
        // A schema still in use by a forgotten connection must not hang the run.
        cnn->execute(QStringLiteral("SET lock_timeout = '10s'"));
    }
    return *cnn;
}

QList<db::ConnectionInfo>& liveDatabases()
{
    static QList<db::ConnectionInfo> made;   // not dropped yet
    return made;
}

// The same database: the same file, schema or PostgreSQL database.
bool sameDatabase(const db::ConnectionInfo& a, const db::ConnectionInfo& b)
{
    return a.engine == b.engine && a.path == b.path && a.schema == b.schema && a.database == b.database;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Drops what a test left behind, at the end of the test program.
class Cleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        const QList<db::ConnectionInfo> left = liveDatabases();
        for (const db::ConnectionInfo& info : left) {
            try {
                dropFreshDatabase(info);
            } catch (const std::exception&) {
            }
        }
        if (usingPostgres() && admin().isOpen()) admin().close();
    }
};
[[maybe_unused]] ::testing::Environment* const cleanup = ::testing::AddGlobalTestEnvironment(new Cleanup);

int nextNumber()
{
    static int counter = 0;
    return ++counter;
}

// Names carry the process id, a random part and a counter, so test programs may run in parallel.
QString newDatabaseName()
{
    static const QString run = QStringLiteral("%1_%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QChar(u'0'));
    return QStringLiteral("tvtest_%1_%2").arg(run).arg(nextNumber());
}

}  // namespace

bool usingPostgres() { return !qEnvironmentVariableIsEmpty("TALVERO_TEST_PG"); }

QString sourcePath(const QString& relative)
{
    const QString root = qEnvironmentVariableIsEmpty("TALVERO_SOURCE_DIR") ? QStringLiteral(TALVERO_SOURCE_DIR)
                                                                        : qEnvironmentVariable("TALVERO_SOURCE_DIR");
    return QDir(root).filePath(relative);
}

void loadDemoCompany(db::Connection& cnn)
{
    QFile lista(sourcePath(QStringLiteral("dist/demo/guiones.txt")));
    if (!lista.open(QIODevice::ReadOnly)) throw std::runtime_error("dist/demo/guiones.txt is missing");
    for (const QString& linea : QString::fromUtf8(lista.readAll()).split(u'\n')) {
        const QString nombre = linea.trimmed();
        if (nombre.isEmpty() || nombre.startsWith(u'#')) continue;
        QFile guion(sourcePath(QStringLiteral("dist/demo/") + nombre));
        if (!guion.open(QIODevice::ReadOnly)) throw std::runtime_error(("missing demo script " + nombre).toStdString());
        cnn.executeScript(QString::fromUtf8(guion.readAll()));
    }
}

db::ConnectionInfo freshDatabase()
{
    if (usingPostgres()) {
        db::ConnectionInfo info = admin().info();
        info.schema = newDatabaseName();
        admin().execute(QStringLiteral("CREATE SCHEMA ") + quoted(info.schema));
        liveDatabases() << info;
        return info;
    }
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("talvero-test-XXXXXX")));
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = folder.filePath(QStringLiteral("empresa_%1.db").arg(nextNumber()));
    liveDatabases() << info;
    return info;
}

void dropFreshDatabase(const db::ConnectionInfo& info)
{
    liveDatabases().removeIf([&](const db::ConnectionInfo& made) { return sameDatabase(made, info); });
    if (info.engine == db::Engine::PostgreSQL) {
        if (!info.schema.isEmpty())
            admin().execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(quoted(info.schema)));
        else if (info.database.startsWith(QStringLiteral("tvtest_")))   // a company copied from the template
            admin().execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(info.database)));
        return;
    }
    if (info.path.isEmpty()) return;
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(info.path + suffix);
}

// Making a company from sql/Instalacion.SQL statement by statement costs a tenth of a second on
// SQLite and most of a second on PostgreSQL, and nearly every test wants a fresh one. So the
// first test of a test program makes it once, as a template (an SQLite file beside the test
// programs, a database on the PostgreSQL test server), and each test starts from a copy of it:
// a file copy, or CREATE DATABASE ... TEMPLATE. The template's name carries a digest of the
// script and of the test program's build, so an edited script or a rebuilt program (whose
// database layer may translate the script differently) never starts from a stale one.
namespace {

const QString& installationScript()
{
    static const QString script = [] {
        QFile file(sourcePath(QStringLiteral("sql/Instalacion.SQL")));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("sql/Instalacion.SQL cannot be read");
        return QString::fromUtf8(file.readAll());
    }();
    return script;
}

QString programName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

QString templateName()
{
    static const QString name = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(installationScript().toUtf8());
        digest.addData(program.filePath().toUtf8());
        digest.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
        digest.addData(QByteArray::number(program.size()));
        return QStringLiteral("tvtpl_%1_%2").arg(programName(), QString::fromLatin1(digest.result().toHex().left(12)));
    }();
    return name;
}

// SQLite: the template file in the test programs' folder, made under a lock file so that the
// test processes ctest starts together wait for the first one instead of each making its own.
QString sqliteTemplate()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/plantillas"));
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(templateName() + QStringLiteral(".db"));
    if (QFileInfo::exists(path)) return path;
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) throw std::runtime_error("the company template's lock file cannot be taken");
    if (QFileInfo::exists(path)) return path;
    // Templates of earlier builds of this program are of no more use.
    for (const QString& old : folder.entryList({QStringLiteral("tvtpl_%1_*.db").arg(programName())}, QDir::Files))
        QFile::remove(folder.filePath(old));
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    {
        db::ConnectionInfo info;
        info.engine = db::Engine::SQLite;
        info.path = making;
        db::Connection cnn;
        cnn.open(info);
        cnn.executeScript(installationScript());
        cnn.close();
    }
    if (!QFile::rename(making, path)) throw std::runtime_error("the company template cannot be put in place");
    return path;
}

bool postgresDatabaseExists(const QString& name)
{
    db::Recordset rs = admin().execute(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name});
    return !rs.eof();
}

// PostgreSQL: the template database, made under an advisory lock of the admin connection (held
// for the making only) for the same reason. It is filled under another name and renamed when
// whole, so a test program stopped halfway leaves nothing that looks like a template.
QString postgresTemplate()
{
    const QString name = templateName();
    if (postgresDatabaseExists(name)) return name;
    admin().execute(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"), {name});
    struct Unlock {
        QString name;
        ~Unlock()
        {
            try {
                admin().execute(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {name});
            } catch (const std::exception&) {
            }
        }
    } unlock{name};
    if (postgresDatabaseExists(name)) return name;
    const QString making = name + QStringLiteral("_m");
    admin().execute(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted(making));
    admin().execute(QStringLiteral("CREATE DATABASE ") + quoted(making));
    {
        db::ConnectionInfo info = admin().info();
        info.database = making;
        db::Connection cnn;
        cnn.open(info);
        cnn.executeScript(installationScript());
        cnn.close();
    }
    admin().execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(making), quoted(name)));
    return name;
}

}  // namespace

db::ConnectionInfo freshCompanyDatabase()
{
    if (usingPostgres()) {
        const QString plantilla = postgresTemplate();
        db::ConnectionInfo info = admin().info();
        info.database = newDatabaseName();
        admin().execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(quoted(info.database), quoted(plantilla)));
        liveDatabases() << info;
        return info;
    }
    const QString plantilla = sqliteTemplate();
    db::ConnectionInfo info = freshDatabase();
    if (!QFile::copy(plantilla, info.path)) throw std::runtime_error("the company template cannot be copied");
    QFile(info.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return info;
}

void openCompany(db::Connection& cnn)
{
    cnn.open(freshCompanyDatabase());
}

void addCompany(db::Connection& cnn, int clave, const QString& nombre)
{
    cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (?, ?, ?)"),
                {clave, nombre, QStringLiteral("XAXX010101000")});
}

void CompanyDbTest::SetUp()
{
    resetSession();
    openCompany(gCnn);
    database_ = gCnn.info();
    installed_ = std::make_unique<ScopedUi>(&ui);
}

void CompanyDbTest::TearDown()
{
    installed_.reset();
    resetSession();
    dropFreshDatabase(database_);
}

}  // namespace talvero::test
