#include "testdb.h"

#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QLockFile>
#include <cctype>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <stdexcept>

namespace talvero::test {
namespace {

// PostgreSQL: the test server's maintenance database.
db::ConnectionInfo serverInfo()
{
    return db::ConnectionInfo::fromDataSource(qEnvironmentVariable("TALVERO_TEST_PG"), QStringLiteral("postgres"),
                                              QStringLiteral("postgres"));
}

// PostgreSQL: the connection that creates and drops the test schemas and databases, opened
// the first time one is needed (a test handed a pooled company needs none).
db::Connection& adminConnection()
{
    static db::Connection* cnn = new db::Connection; // outlives the test environment's teardown
    return *cnn;
}

db::Connection& admin()
{
    db::Connection* cnn = &adminConnection();
    if (!cnn->isOpen()) {
        cnn->open(serverInfo());
        // A schema still in use by a forgotten connection must not hang the run.
        cnn->execute(QStringLiteral("SET lock_timeout = '10s'"));
    }
    return *cnn;
}

QList<db::ConnectionInfo>& liveDatabases()
{
    static QList<db::ConnectionInfo> made; // not dropped yet
    return made;
}

// The same database: the same file, schema or PostgreSQL database.
bool sameDatabase(const db::ConnectionInfo& a, const db::ConnectionInfo& b)
{
    return a.engine == b.engine && a.path == b.path && a.schema == b.schema && a.database == b.database;
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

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
        if (adminConnection().isOpen()) adminConnection().close();
    }
};
[[maybe_unused]] ::testing::Environment* const cleanup = ::testing::AddGlobalTestEnvironment(new Cleanup);

// A company of a template's pool, and giving one back (defined with the pool, below).
bool isPooledDatabase(const QString& database);
void releasePooledDatabase(const QString& database);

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

} // namespace

bool usingPostgres()
{
    return !qEnvironmentVariableIsEmpty("TALVERO_TEST_PG");
}

bool otraSesionEsperaA(db::Connection& cnn)
{
    // The server keeps one picture of its sessions per transaction: dropped before each look.
    cnn.execute(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    return cnn.execute(QStringLiteral(
                           "SELECT COUNT(*) FROM pg_stat_activity WHERE pg_backend_pid() = ANY(pg_blocking_pids(pid))"))
               .value(0)
               .toInt() > 0;
}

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
        else if (info.database.startsWith(QStringLiteral("tvtest_"))) // a company copied from the template
            admin().execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(info.database)));
        else if (isPooledDatabase(info.database)) // back to the pool: the next test restores it
            releasePooledDatabase(info.database);
        return;
    }
    if (info.path.isEmpty()) return;
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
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

// A script of the source tree (sql/Instalacion.SQL, sql/Contabilidad.SQL), read once.
const QString& scriptText(const QString& script)
{
    static QHash<QString, QString> texts;
    auto found = texts.constFind(script);
    if (found != texts.constEnd()) return *found;
    QFile file(sourcePath(script));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(script.toStdString() + " cannot be read");
    return *texts.insert(script, QString::fromUtf8(file.readAll()));
}

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The hexadecimal digits of a build's digest in a template's name.
constexpr qsizetype kDigitosCompilacion = 12;

QString templateName(const QStringList& scripts)
{
    static QHash<QStringList, QString> names;
    auto found = names.constFind(scripts);
    if (found != names.constEnd()) return *found;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString& script : scripts)
        digest.addData(scriptText(script).toUtf8());
    digest.addData(program.filePath().toUtf8());
    digest.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
    digest.addData(QByteArray::number(program.size()));
    return *names.insert(scripts, templatePrefix(scripts) +
                                      QString::fromLatin1(digest.result().toHex().left(kDigitosCompilacion)));
}

// The scripts one after the other on a new database.
void runScripts(db::Connection& cnn, const QStringList& scripts)
{
    for (const QString& script : scripts)
        cnn.executeScript(scriptText(script));
}

QDir templateFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/plantillas"));
    folder.mkpath(QStringLiteral("."));
    return folder;
}

// Files that earlier builds of this program kept for the script's templates are of no more use.
// Only theirs: the templates of the same first script with more scripts after it have names that
// start the same, and their pooled copies' lock files are held by the processes using them.
void removeEarlierTemplateFiles(const QStringList& scripts)
{
    const QDir folder = templateFolder();
    const QString prefix = templatePrefix(scripts);
    const QString current = templateName(scripts);
    for (const QString& old : folder.entryList({prefix + u'*'}, QDir::Files))
        if (esDeOtraCompilacion(old, prefix, current)) QFile::remove(folder.filePath(old));
}

// SQLite: the template file in the test programs' folder, made under a lock file so that the
// test processes ctest starts together wait for the first one instead of each making its own.
QString sqliteTemplate(const QStringList& scripts)
{
    const QString path = templateFolder().filePath(templateName(scripts) + QStringLiteral(".db"));
    if (QFileInfo::exists(path)) return path;
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) throw std::runtime_error("the template's lock file cannot be taken");
    if (QFileInfo::exists(path)) return path;
    removeEarlierTemplateFiles(scripts);
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    {
        db::ConnectionInfo info;
        info.engine = db::Engine::SQLite;
        info.path = making;
        db::Connection cnn;
        cnn.open(info);
        runScripts(cnn, scripts);
        cnn.close();
    }
    if (!QFile::rename(making, path)) throw std::runtime_error("the template cannot be put in place");
    return path;
}

bool postgresDatabaseExists(const QString& name)
{
    db::Recordset rs = admin().execute(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name});
    return !rs.eof();
}

// The advisory lock of the admin connection under which a template is made (or read), for the
// making only.
class TemplateLock {
public:
    explicit TemplateLock(const QString& name) : name_(name)
    {
        admin().execute(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"), {name_});
    }
    ~TemplateLock()
    {
        try {
            admin().execute(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {name_});
        } catch (const std::exception&) {
        }
    }
    TemplateLock(const TemplateLock&) = delete;
    TemplateLock& operator=(const TemplateLock&) = delete;

private:
    QString name_;
};

// Whatever a test creates, alters or drops in a pooled company marks it: an event trigger that
// every template gets (the test server's user is a superuser) takes a number of a sequence of
// its own, which the restoring gives back with the other sequences. A number is never given back
// by a rollback, so a change undone still marks the copy, which only makes the next test compare
// the whole schema. The schema compared is the template's, these three objects included.
const char* const kChangeMark[] = {
    "CREATE SCHEMA tvtest",
    "CREATE SEQUENCE tvtest.cambio",
    "CREATE FUNCTION tvtest.marca() RETURNS event_trigger LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog"
    " AS $$ BEGIN PERFORM nextval('tvtest.cambio'); END $$",
    "CREATE EVENT TRIGGER tvtest_cambio ON ddl_command_end EXECUTE FUNCTION tvtest.marca()",
};
const char* const kChanged = "SELECT is_called FROM tvtest.cambio";

} // namespace

// "tvtpl_<program>_<script>_": what the names of a script's templates of this program start with,
// whatever the build; scripts run after the first add a digest of their names.
QString templatePrefix(const QStringList& scripts)
{
    QString variant = QFileInfo(scripts.value(0)).completeBaseName().toLower();
    if (scripts.size() > 1)
        variant += u'_' + QString::fromLatin1(
                              QCryptographicHash::hash(scripts.mid(1).join(u'\n').toUtf8(), QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(6));
    return QStringLiteral("tvtpl_%1_%2_").arg(programName(), variant);
}

namespace {

// The build folder a template or pooled copy belongs to, as the database's comment: two build
// folders (a plain and a sanitized build, two checkouts) may share a test server, and each must
// drop only its own earlier builds' databases, never those the other is using.
QString folderMark(const QString& folder)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(kDigitosCompilacion));
}

QString buildFolderMark()
{
    static const QString mark = folderMark(QCoreApplication::applicationDirPath());
    return mark;
}

} // namespace

// The mark is hexadecimal digits only, so its literal is safe in the statement (COMMENT takes no
// bound value).
void markAsBuildFolders(const QString& database, const QString& folder)
{
    admin().execute(QStringLiteral("COMMENT ON DATABASE %1 IS '%2'")
                        .arg(quoted(database), folder.isEmpty() ? buildFolderMark() : folderMark(folder)));
}

// On a server kept between runs, every build of a test program would leave its templates and
// their pooled copies behind (thousands of databases within days). A build that makes the
// script's template drops those of earlier builds in its own build folder; one still open
// elsewhere is left to a later build.
void dropEarlierTemplateDatabases(const QStringList& scripts)
{
    const QString prefix = templatePrefix(scripts);
    const QString current = templateName(scripts);
    QStringList earlier;
    const QString sql = QStringLiteral("SELECT datname FROM pg_database WHERE left(datname, length(?)) = ? "
                                       "AND shobj_description(oid, 'pg_database') = ?");
    for (db::Recordset rs = admin().execute(sql, {prefix, prefix, buildFolderMark()}); !rs.eof(); rs.moveNext())
        if (esDeOtraCompilacion(rs.value(0).toString(), prefix, current)) earlier << rs.value(0).toString();
    for (const QString& name : earlier) {
        try {
            admin().execute(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted(name));
        } catch (const db::DbError&) {
        }
    }
}

namespace {

// PostgreSQL: the template database, made under an advisory lock of the admin connection (held
// for the making only) for the same reason. It is filled under another name and renamed when
// whole, so a test program stopped halfway leaves nothing that looks like a template.
QString postgresTemplate(const QStringList& scripts)
{
    const QString name = templateName(scripts);
    if (postgresDatabaseExists(name)) return name;
    const TemplateLock lock(name);
    if (postgresDatabaseExists(name)) return name;
    const QString making = name + QStringLiteral("_m");
    admin().execute(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted(making));
    admin().execute(QStringLiteral("CREATE DATABASE ") + quoted(making));
    {
        db::ConnectionInfo info = admin().info();
        info.database = making;
        db::Connection cnn;
        cnn.open(info);
        runScripts(cnn, scripts);
        for (const char* statement : kChangeMark)
            cnn.execute(QString::fromLatin1(statement));
        cnn.close();
    }
    admin().execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(making), quoted(name)));
    markAsBuildFolders(name);
    dropEarlierTemplateDatabases(scripts);
    return name;
}

// PostgreSQL: copying the template per test and dropping the copy afterwards costs the server
// far more than most tests do (CREATE DATABASE copies every file of the schema, the first
// session of a new database builds its catalogue cache from nothing, and each DROP DATABASE
// waits for a checkpoint). So each template keeps a pool of copies. A test takes a free one
// under a lock on a file beside the templates (let go at the drop, or when the test program
// ends however it ends) and first brings it back to the template's state: the schema must be
// the template's (compared whole only when something marked the copy changed, see kChangeMark;
// tables a test added are dropped), the
// tables the template leaves empty are emptied, the tables it fills get its rows back when a
// test changed them, and the sequences are set back. A copy whose schema a test changed in
// any other way is dropped and copied again, so each test still starts from exactly the
// template's database.
//
// Every server process costs: starting it, building its catalogue caches, and ending it take
// more of the server than a short test's statements. So the session that brought the copy back
// is the one the test's first connection gets (the test's openings reuse sessions, see
// ConnectionInfo::reuseSession), and a test handed a copy opens no other session.
constexpr int kPooledDatabases = 16;

// The schema of a database as one digest: whatever a test could create, alter or drop.
const char* const kSchemaDigest = R"SQL(
WITH ns AS (SELECT oid, nspname, nspacl FROM pg_namespace WHERE nspname NOT LIKE 'pg\_%' AND nspname <> 'information_schema')
SELECT md5(coalesce(string_agg(x, chr(10) ORDER BY x), '')) FROM (
  SELECT 'n ' || nspname || ' ' || coalesce(nspacl::text, '') FROM ns
  UNION ALL
  SELECT 'c ' || c.oid::regclass::text || ' ' || c.relkind::text || c.relpersistence::text || ' ' || coalesce(c.relacl::text, '')
    || ' ' || c.relrowsecurity FROM pg_class c JOIN ns ON ns.oid = c.relnamespace
  UNION ALL
  SELECT 'a ' || a.attrelid::regclass::text || ' ' || a.attnum || ' ' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod)
    || ' ' || a.attnotnull || ' ' || a.attisdropped || ' ' || coalesce(pg_get_expr(d.adbin, d.adrelid), '')
    FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN ns ON ns.oid = c.relnamespace
    LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum WHERE a.attnum > 0
  UNION ALL
  SELECT 'k ' || k.conrelid::regclass::text || ' ' || k.conname || ' ' || pg_get_constraintdef(k.oid)
    FROM pg_constraint k JOIN ns ON ns.oid = k.connamespace
  UNION ALL
  SELECT 'i ' || pg_get_indexdef(i.indexrelid) FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid
    JOIN ns ON ns.oid = c.relnamespace
  UNION ALL
  SELECT 'v ' || c.oid::regclass::text || ' ' || pg_get_viewdef(c.oid) FROM pg_class c JOIN ns ON ns.oid = c.relnamespace
    WHERE c.relkind IN ('v', 'm')
  UNION ALL
  SELECT 'p ' || p.oid::regprocedure::text || ' ' || md5(coalesce(p.prosrc, '')) || ' ' || coalesce(p.proconfig::text, '')
    FROM pg_proc p JOIN ns ON ns.oid = p.pronamespace
  UNION ALL
  SELECT 't ' || pg_get_triggerdef(t.oid) || ' ' || t.tgenabled::text FROM pg_trigger t WHERE NOT t.tgisinternal
  UNION ALL
  SELECT 'y ' || t.oid::regtype::text || ' ' || t.typtype::text FROM pg_type t JOIN ns ON ns.oid = t.typnamespace
  UNION ALL
  SELECT 'q ' || s.seqrelid::regclass::text || ' ' || s.seqtypid || ' ' || s.seqstart || ' ' || s.seqincrement || ' '
    || s.seqmax || ' ' || s.seqmin || ' ' || s.seqcycle FROM pg_sequence s
  UNION ALL
  SELECT 'g ' || array_to_string(setconfig, ',') FROM pg_db_role_setting
    WHERE setdatabase = (SELECT oid FROM pg_database WHERE datname = current_database())
  UNION ALL
  SELECT 'd ' || coalesce(datacl::text, '') || ' ' || datallowconn || ' ' || datconnlimit FROM pg_database
    WHERE datname = current_database()
  UNION ALL
  SELECT 'e ' || evtname || ' ' || evtenabled::text FROM pg_event_trigger
  UNION ALL
  SELECT 'x ' || extname || ' ' || extversion FROM pg_extension
  UNION ALL
  SELECT 'r ' || polrelid::regclass::text || ' ' || polname FROM pg_policy
  UNION ALL
  SELECT 'o ' || count(*) FROM pg_largeobject_metadata
  UNION ALL
  SELECT 'm ' || md5(coalesce(string_agg(d.objoid::regclass::text || d.objsubid || d.description, ',' ORDER BY d.objoid, d.objsubid), ''))
    FROM pg_description d JOIN pg_class c ON c.oid = d.objoid JOIN ns ON ns.oid = c.relnamespace
) s(x)
)SQL";

// Each table's rows as a digest (the digest of no text for an empty table).
const char* const kTableDigests = R"SQL(
SELECT c.oid::regclass::text AS tabla,
       (xpath('/row/h/text()', query_to_xml(format(
           'SELECT md5(coalesce(string_agg(t::text, chr(10) ORDER BY t::text), '''')) AS h FROM %s t', c.oid::regclass),
           false, true, '')))[1]::text AS huella
FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
WHERE c.relkind = 'r' AND n.nspname NOT LIKE 'pg\_%' AND n.nspname <> 'information_schema'
)SQL";

const char* const kSequenceStates = R"SQL(
SELECT quote_ident(schemaname) || '.' || quote_ident(sequencename) AS secuencia,
       coalesce(last_value, start_value) AS valor, last_value IS NOT NULL AS llamada
FROM pg_sequences
)SQL";

// What of a database the event trigger does not see (it is the server's, not the database's):
// the database itself (a rename puts another in its place), its settings and its large objects.
const char* const kDatabaseMark = R"SQL(
SELECT concat_ws('|', d.oid, d.xmin,
  (SELECT string_agg(setrole || ':' || array_to_string(setconfig, ','), ',' ORDER BY setrole) FROM pg_db_role_setting
     WHERE setdatabase = d.oid),
  (SELECT count(*) FROM pg_largeobject_metadata))
FROM pg_database d WHERE d.datname = current_database()
)SQL";

const QString kEmptyDigest = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"); // md5 of no text

// What a company copied from the template holds, to bring a pooled one back to it.
struct TemplateState {
    QString schema;
    QHash<QString, QString> tables;   // table -> digest of its rows
    QHash<QString, QStringList> rows; // the rows of the tables it fills, in the server's row syntax
    struct Sequence {
        QString name;
        qint64 value = 0;
        bool called = false;
    };
    QList<Sequence> sequences;
};

TemplateState readTemplateState(db::Connection& cnn)
{
    TemplateState state;
    state.schema = cnn.execute(QString::fromLatin1(kSchemaDigest)).value(0).toString();
    for (db::Recordset rs = cnn.execute(QString::fromLatin1(kTableDigests)); !rs.eof(); rs.moveNext())
        state.tables.insert(rs.value(0).toString(), rs.value(1).toString());
    for (auto it = state.tables.cbegin(); it != state.tables.cend(); ++it) {
        if (it.value() == kEmptyDigest) continue;
        QStringList& rows = state.rows[it.key()];
        // The catalogue's own name, quoted by it where it needs it.
        for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT CAST(t AS text) FROM %1 t").arg(it.key()));
             !rs.eof(); rs.moveNext())
            rows << rs.value(0).toString();
    }
    for (db::Recordset rs = cnn.execute(QString::fromLatin1(kSequenceStates)); !rs.eof(); rs.moveNext())
        state.sequences.append({rs.value(0).toString(), rs.value(1).toLongLong(), rs.value(2).toBool()});
    return state;
}

db::ConnectionInfo serverDatabase(const QString& database)
{
    db::ConnectionInfo info = serverInfo();
    info.database = database;
    return info;
}

// Reads the template's state from the template itself and keeps it in the file `path`.
void writeTemplateState(const QString& plantilla, const QString& path, TemplateState& state)
{
    db::Connection cnn;
    cnn.open(serverDatabase(plantilla));
    state = readTemplateState(cnn);
    cnn.close();
    QStringList lines{QStringLiteral("E\t") + state.schema};
    for (auto it = state.tables.cbegin(); it != state.tables.cend(); ++it)
        lines << QStringLiteral("T\t%1\t%2").arg(it.value(), it.key());
    for (const TemplateState::Sequence& s : state.sequences)
        lines << QStringLiteral("S\t%1\t%2\t%3").arg(s.value).arg(s.called ? 1 : 0).arg(s.name);
    for (auto it = state.rows.cbegin(); it != state.rows.cend(); ++it)
        for (const QString& row : it.value())
            lines << QStringLiteral("R\t%1\t%2").arg(it.key(), QString::fromLatin1(row.toUtf8().toBase64()));
    const QString making = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile out(making);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write((lines.join(u'\n') + u'\n').toUtf8());
        out.close();
        QFile::remove(path);
        QFile::rename(making, path);
    }
}

// The template's state, read from the template itself once per build of the test program and
// kept in a file beside the SQLite templates, so that a test program's processes do not each
// open a session on the template (CREATE DATABASE waits while the template has sessions).
const TemplateState& templateState(const QStringList& scripts, const QString& plantilla)
{
    static QHash<QString, TemplateState> states;
    auto found = states.constFind(plantilla);
    if (found != states.constEnd()) return *found;
    const QString path = templateFolder().filePath(plantilla + QStringLiteral(".estado"));
    const auto readFile = [&path] {
        TemplateState state;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return state;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList f = line.split(u'\t');
            if (f.value(0) == u"E" && f.size() == 2)
                state.schema = f[1];
            else if (f.value(0) == u"T" && f.size() == 3)
                state.tables.insert(f[2], f[1]);
            else if (f.value(0) == u"S" && f.size() == 4)
                state.sequences.append({f[3], f[1].toLongLong(), f[2] == u"1"});
            else if (f.value(0) == u"R" && f.size() == 3)
                state.rows[f[1]] << QString::fromUtf8(QByteArray::fromBase64(f[2].toLatin1()));
        }
        return state;
    };
    TemplateState state = readFile();
    if (state.schema.isEmpty()) {
        // One process reads the template; the others wait for its file.
        const TemplateLock lock(plantilla);
        state = readFile();
        if (state.schema.isEmpty()) {
            removeEarlierTemplateFiles(scripts);
            writeTemplateState(plantilla, path, state);
        }
    }
    return *states.insert(plantilla, state);
}

// Files beside the templates that belong to one pooled copy on this server.
QString pooledFile(const QString& database, const QString& suffix)
{
    const db::ConnectionInfo server = serverInfo();
    return templateFolder().filePath(
        QStringLiteral("%1@%2_%3%4").arg(database, server.host).arg(server.port).arg(suffix));
}

// What kDatabaseMark gave when the copy was last brought back.
QString databaseMarkFile(const QString& database)
{
    return pooledFile(database, QStringLiteral(".marca"));
}

QString schemaDigest(db::Connection& cnn)
{
    return cnn.execute(QString::fromLatin1(kSchemaDigest)).value(0).toString();
}

// A schema that differs from the template's only by tables a test made is the template's again
// once they are dropped (with whatever of theirs hangs on them).
bool dropAddedTables(db::Connection& cnn, const TemplateState& state)
{
    QStringList added;
    for (
        db::Recordset rs = cnn.execute(QStringLiteral(
            "SELECT CAST(CAST(c.oid AS regclass) AS text) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
            " WHERE c.relkind = 'r' AND n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"));
        !rs.eof(); rs.moveNext())
        if (!state.tables.contains(rs.value(0).toString())) added << rs.value(0).toString();
    if (added.isEmpty()) return false;
    // The names are the catalogue's own, quoted by it where they need it.
    cnn.execute(QStringLiteral("DROP TABLE %1 CASCADE").arg(added.join(QStringLiteral(", "))));
    return schemaDigest(cnn) == state.schema;
}

// The tables whose rows are not the template's: those the template leaves empty that hold a
// row, and those it fills whose rows differ.
QStringList changedTables(db::Connection& cnn, const TemplateState& state)
{
    // A table that never held a row has an empty file, which the server tells without opening
    // the table; the others are asked.
    QStringList probes;
    for (
        db::Recordset rs = cnn.execute(QStringLiteral(
            "SELECT CAST(CAST(c.oid AS regclass) AS text) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
            " WHERE c.relkind = 'r' AND n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"
            " AND (pg_stat_file(pg_relation_filepath(c.oid))).size > 0"));
        !rs.eof(); rs.moveNext()) {
        const QString table = rs.value(0).toString();
        if (state.tables.value(table, kEmptyDigest) == kEmptyDigest)
            probes << QStringLiteral("SELECT '%1' WHERE EXISTS (SELECT 1 FROM %1)").arg(table);
    }
    for (auto it = state.tables.cbegin(); it != state.tables.cend(); ++it)
        if (it.value() != kEmptyDigest)
            probes
                << QStringLiteral(
                       "SELECT '%1' FROM %1 t HAVING md5(coalesce(string_agg(t::text, chr(10) ORDER BY t::text), '')) <> '%2'")
                       .arg(it.key(), it.value());
    QStringList changed;
    if (!probes.isEmpty())
        for (db::Recordset rs = cnn.execute(probes.join(QStringLiteral(" UNION ALL "))); !rs.eof(); rs.moveNext())
            changed << rs.value(0).toString();
    return changed;
}

// Brings a pooled company back to the template's state on `cnn`, a session of its own on it;
// false when only a new copy can.
bool restorePooledDatabase(db::Connection& cnn, const QString& database, const TemplateState& state)
{
    // Sessions a finished test left open (its process may still be ending) would hold locks:
    // each is ended, and waited for.
    cnn.execute(
        QStringLiteral(
            "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid()"),
        {database});
    cnn.execute(QStringLiteral("SET lock_timeout = '10s'"));
    QFile markFile(databaseMarkFile(database));
    const QString known = markFile.open(QIODevice::ReadOnly) ? QString::fromLatin1(markFile.readAll()) : QString();
    markFile.close();
    const QString mark = cnn.execute(QString::fromLatin1(kDatabaseMark)).value(0).toString();
    const bool changed = mark != known || cnn.execute(QString::fromLatin1(kChanged)).value(0).toBool();
    if (changed && schemaDigest(cnn) != state.schema && !dropAddedTables(cnn, state)) return false;
    const QStringList tables = changedTables(cnn, state);
    if (!tables.isEmpty()) {
        // Emptied and refilled in one transaction without the foreign keys' triggers (every
        // table ends as the template has it, so nothing is left to check), by DELETE rather
        // than TRUNCATE, which would give each table new files and new catalogue rows.
        cnn.execute(QStringLiteral("BEGIN"));
        cnn.execute(QStringLiteral("SET LOCAL session_replication_role = replica"));
        for (const QString& table : tables) {
            cnn.execute(QStringLiteral("DELETE FROM ") + table);
            const QStringList rows = state.rows.value(table);
            if (rows.isEmpty()) continue;
            QStringList values;
            QVariantList params;
            for (const QString& row : rows) {
                values << QStringLiteral("(?)");
                params << row;
            }
            cnn.execute(QStringLiteral("INSERT INTO %1 SELECT (CAST(x AS %1)).* FROM (VALUES %2) v(x)")
                            .arg(table, values.join(u',')),
                        params);
        }
        cnn.execute(QStringLiteral("COMMIT"));
    }
    if (!state.sequences.isEmpty()) {
        QStringList calls;
        QVariantList params;
        for (const TemplateState::Sequence& s : state.sequences) {
            calls << QStringLiteral("setval(CAST(? AS regclass), CAST(? AS bigint), CAST(? AS boolean))");
            params << s.name << s.value << (s.called ? QStringLiteral("true") : QStringLiteral("false"));
        }
        cnn.execute(QStringLiteral("SELECT ") + calls.join(QStringLiteral(", ")), params);
    }
    if (mark != known && markFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) markFile.write(mark.toLatin1());
    return true;
}

QString pooledName(const QString& plantilla, int slot)
{
    return QStringLiteral("%1_p%2").arg(plantilla).arg(slot);
}

// The locks this process holds on pooled copies, by copy: the descriptor of the locked file.
QHash<QString, int>& heldPooledDatabases()
{
    static QHash<QString, int> held;
    return held;
}

// Takes the copy's lock unless another process (or this one) holds it. The lock is the file's,
// so it goes with the process however it ends.
bool lockPooledDatabase(const QString& database)
{
    if (heldPooledDatabases().contains(database)) return false;
    const QByteArray path = QFile::encodeName(pooledFile(database, QStringLiteral(".lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("the pooled database's lock file cannot be opened");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    heldPooledDatabases().insert(database, fd);
    return true;
}

bool isPooledDatabase(const QString& database)
{
    return database.startsWith(QStringLiteral("tvtpl_")) && database.contains(QStringLiteral("_p"));
}

// A new copy of the template under the pooled copy's name, in place of whatever had it.
void recopyPooledDatabase(const QStringList& scripts, const QString& name)
{
    QFile::remove(databaseMarkFile(name));
    const QString plantilla = postgresTemplate(scripts);
    admin().execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(name)));
    admin().execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(quoted(name), quoted(plantilla)));
    markAsBuildFolders(name);
}

// A free pooled company of the template, taken and brought back to the template's state, and
// its session kept for the test's first opening; none when every one is in use (the test then
// gets a copy of its own).
std::optional<db::ConnectionInfo> claimPooledDatabase(const QStringList& scripts, const QString& plantilla)
{
    for (int slot = 0; slot < kPooledDatabases; ++slot) {
        const QString name = pooledName(plantilla, slot);
        if (!lockPooledDatabase(name)) continue;
        db::ConnectionInfo info = serverDatabase(name);
        info.reuseSession = true;
        try {
            db::Connection cnn;
            try {
                cnn.open(info);
            } catch (const db::DbError&) {
                // Not made yet on this server (or left half made).
                recopyPooledDatabase(scripts, name);
                return info;
            }
            if (restorePooledDatabase(cnn, name, templateState(scripts, plantilla))) return info;
        } catch (const std::exception&) {
        }
        // Changed past restoring (or left half made): a new copy in its place.
        recopyPooledDatabase(scripts, name);
        return info;
    }
    return std::nullopt;
}

void releasePooledDatabase(const QString& database)
{
    // Sessions this process keeps idle on it must not outlive the test.
    db::releaseIdleSessions();
    const auto held = heldPooledDatabases().constFind(database);
    if (held == heldPooledDatabases().constEnd()) return;
    ::close(held.value());
    heldPooledDatabases().erase(held);
}

} // namespace

bool esDeOtraCompilacion(const QString& archivo, const QString& prefijo, const QString& actual)
{
    if (!archivo.startsWith(prefijo) || archivo.startsWith(actual)) return false;
    // A build's digest: its hexadecimal digits, then the end of the name or what follows it.
    const QStringView resto = QStringView(archivo).mid(prefijo.size());
    if (resto.size() < kDigitosCompilacion) return false;
    for (qsizetype i = 0; i < kDigitosCompilacion; ++i)
        if (!isxdigit(resto.at(i).toLatin1())) return false;
    return resto.size() == kDigitosCompilacion || !isxdigit(resto.at(kDigitosCompilacion).toLatin1());
}

db::ConnectionInfo freshDatabaseFromScript(const QString& script)
{
    return freshDatabaseFromScripts({script});
}

db::ConnectionInfo freshDatabaseFromScripts(const QStringList& scripts)
{
    if (usingPostgres()) {
        const QString plantilla = templateName(scripts);
        std::optional<db::ConnectionInfo> pooled = claimPooledDatabase(scripts, plantilla);
        if (!pooled) {
            pooled = serverDatabase(newDatabaseName());
            admin().execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                                .arg(quoted(pooled->database), quoted(postgresTemplate(scripts))));
        }
        liveDatabases() << *pooled;
        return *pooled;
    }
    const QString plantilla = sqliteTemplate(scripts);
    db::ConnectionInfo info = freshDatabase();
    if (!QFile::copy(plantilla, info.path)) throw std::runtime_error("the template cannot be copied");
    QFile(info.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return info;
}

db::ConnectionInfo freshCompanyDatabase()
{
    return freshDatabaseFromScript(QStringLiteral("sql/Instalacion.SQL"));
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

namespace {

// The trigger (and, on a server, its function) that fallaEn makes for the table and operation.
QString nombreFalla(const QString& tabla, const QString& operacion)
{
    return QStringLiteral("falla_") + tabla.toLower() + u'_' + operacion.toLower().replace(u' ', u'_');
}

} // namespace

void fallaEn(const QString& tabla, const QString& operacion)
{
    const QString nombre = nombreFalla(tabla, operacion);
    if (usingPostgres()) {
        gCnn.execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN "
                                    "RAISE EXCEPTION 'falla inyectada'; END $$ LANGUAGE plpgsql")
                         .arg(nombre));
        gCnn.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                         .arg(nombre, operacion, tabla));
    } else {
        gCnn.execute(
            QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END")
                .arg(nombre, operacion, tabla));
    }
}

void quitaFalla(const QString& tabla, const QString& operacion)
{
    const QString nombre = nombreFalla(tabla, operacion);
    if (usingPostgres()) {
        gCnn.execute(QStringLiteral("DROP TRIGGER %1 ON %2").arg(nombre, tabla));
        gCnn.execute(QStringLiteral("DROP FUNCTION %1()").arg(nombre));
    } else {
        gCnn.execute(QStringLiteral("DROP TRIGGER %1").arg(nombre));
    }
}

QStringList CompanyDbTest::scripts() const
{
    return {QStringLiteral("sql/Instalacion.SQL")};
}

void CompanyDbTest::SetUp()
{
    resetSession();
    gCnn.open(freshDatabaseFromScripts(scripts()));
    database_ = gCnn.info();
    installed_ = std::make_unique<ScopedUi>(&ui);
}

void CompanyDbTest::TearDown()
{
    installed_.reset();
    resetSession();
    dropFreshDatabase(database_);
}

} // namespace talvero::test
