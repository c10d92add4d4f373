// Test databases for every area's tests.
//
// The same suite runs on SQLite always and on PostgreSQL when the environment variable
// TALVERO_TEST_PG names a server as "host:port" (user postgres, trust authentication):
//
//     TALVERO_TEST_PG=127.0.0.1:55432 ./build/tests/test_core
//
// What a test can use:
//   - usingPostgres(): true when the run targets the PostgreSQL server.
//   - freshDatabase(): a new, empty database: an SQLite file in a folder of this process, or a
//     schema of its own (search_path) in the server's database "postgres". Names carry the
//     process id, a random part and a counter, so test programs may run in parallel.
//   - freshCompanyDatabase(): a new company database, as sql/Instalacion.SQL makes it: a copy of
//     a template the test program makes once (an SQLite file, or on the server a database of
//     its own rather than a schema).
//   - freshDatabaseFromScript(script): the same for another script of the source tree (the
//     accounting database of sql/Contabilidad.SQL); freshDatabaseFromScripts(scripts) for
//     several run one after the other (a test folder's own tables after the company's). On the
//     server the copies are pooled: a test takes one that no other test holds, brought back to
//     its template's state (see testdb.cpp). The information handed out there has
//     reuseSession on, so that the test's first opening takes the session that restored the
//     copy; a test that needs a session which ends when its connection closes (another
//     workstation's) turns it off on its copy of the information.
//   - openCompany(cnn): opens `cnn` on a fresh company database.
//   - dropFreshDatabase(info): removes a fresh database (the fixture does it at TearDown; anything
//     left is dropped when the test program ends).
//   - addCompany(cnn, clave, nombre): the GEN_Empresa row most tests need.
//   - CompanyDbTest: a gtest fixture: resetSession(), gCnn opened on a fresh company (made by
//     scripts(): sql/Instalacion.SQL, and tables of its own a fixture adds to them), a
//     ScriptedUi `ui` installed for the test (assert on ui.messages()), everything undone in
//     TearDown. Other connections a test opens on gCnn.info() must be closed by the test.
#pragma once

#include "core/db/connection.h"
#include "core/platform/ui.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace talvero::test {

bool usingPostgres();
db::ConnectionInfo freshDatabase();
db::ConnectionInfo freshCompanyDatabase();
db::ConnectionInfo freshDatabaseFromScript(const QString& script);
db::ConnectionInfo freshDatabaseFromScripts(const QStringList& scripts);
void dropFreshDatabase(const db::ConnectionInfo& info);
void openCompany(db::Connection& cnn);
void addCompany(db::Connection& cnn, int clave = 1, const QString& nombre = QStringLiteral("EMPRESA DE PRUEBA"));
// Makes every `operacion` (INSERT, UPDATE, DELETE, or "UPDATE OF column") on the table of gCnn's
// database fail from now on, refused by the engine itself with "falla inyectada"; quitaFalla lets
// it work again.
void fallaEn(const QString& tabla, const QString& operacion);
void quitaFalla(const QString& tabla, const QString& operacion);
// On a server, whether another session waits for a lock that `cnn`'s session holds (read afresh
// inside a transaction too): the state two workstations' tests wait for. A file shows no such thing.
bool otraSesionEsperaA(db::Connection& cnn);
// A file of the source tree (TALVERO_SOURCE_DIR), e.g. sourcePath("sql/Instalacion.SQL").
QString sourcePath(const QString& relative);
// The demo company's rows (dist/demo/guiones.txt, in its order) on a company database made from
// the schema script, as the demo maker writes them.
void loadDemoCompany(db::Connection& cnn);
// Whether a file beside the templates, `archivo`, is one that an earlier build kept for the
// template `actual` (whose names start with `prefijo` and its build's digest): another build's
// digest right after the prefix, not the files of another template whose prefix starts the same.
bool esDeOtraCompilacion(const QString& archivo, const QString& prefijo, const QString& actual);
// What the names of the scripts' templates of this program start with, whatever the build.
QString templatePrefix(const QStringList& scripts);
// PostgreSQL: drops the databases that earlier builds of this program in this build folder made
// for the scripts' template (the templates and their pooled copies), as a build that makes the
// template does. Another build folder's, on the same server, stay.
void dropEarlierTemplateDatabases(const QStringList& scripts);
// PostgreSQL: marks a database as made by this build folder (its comment), which the drop above
// reads; a build folder of another name marks with another text.
void markAsBuildFolders(const QString& database, const QString& folder = {});

class CompanyDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The scripts of the source tree that make the fixture's company, in order. A fixture whose
    // every test needs tables of its own adds their script here, so that they are made once in
    // the template instead of by each test.
    virtual QStringList scripts() const;

    ScriptedUi ui;

private:
    std::unique_ptr<ScopedUi> installed_;
    db::ConnectionInfo database_;
};

} // namespace talvero::test

// Failed assertions on texts print the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
