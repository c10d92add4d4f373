#include "testdb.h"

#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <QRandomGenerator>
#include <QTemporaryDir>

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

QStringList& liveDatabases()
{
    static QStringList names;   // schema names or SQLite files not dropped yet
    return names;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Drops what a test left behind, at the end of the test program.
class Cleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        const QStringList left = liveDatabases();
        for (const QString& name : left) {
            db::ConnectionInfo info;
            info.engine = usingPostgres() ? db::Engine::PostgreSQL : db::Engine::SQLite;
            (usingPostgres() ? info.schema : info.path) = name;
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
    static const QString run = QStringLiteral("%1_%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QChar(u'0'));
    if (usingPostgres()) {
        db::ConnectionInfo info = admin().info();
        info.schema = QStringLiteral("tvtest_%1_%2").arg(run).arg(nextNumber());
        admin().execute(QStringLiteral("CREATE SCHEMA ") + quoted(info.schema));
        liveDatabases() << info.schema;
        return info;
    }
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("talvero-test-XXXXXX")));
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = folder.filePath(QStringLiteral("empresa_%1.db").arg(nextNumber()));
    liveDatabases() << info.path;
    return info;
}

void dropFreshDatabase(const db::ConnectionInfo& info)
{
    if (info.engine == db::Engine::PostgreSQL) {
        if (info.schema.isEmpty()) return;
        admin().execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(quoted(info.schema)));
        liveDatabases().removeAll(info.schema);
        return;
    }
    if (info.path.isEmpty()) return;
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(info.path + suffix);
    liveDatabases().removeAll(info.path);
}

void openCompany(db::Connection& cnn)
{
    static const QString script = [] {
        QFile file(sourcePath(QStringLiteral("sql/Instalacion.SQL")));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("sql/Instalacion.SQL cannot be read");
        return QString::fromUtf8(file.readAll());
    }();
    cnn.open(freshDatabase());
    cnn.executeScript(script);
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
