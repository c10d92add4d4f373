// The test programs' own templates: a build that finds files an earlier build kept for a
// template removes those alone, never the files of another template of the same program (its
// pooled copies' lock files, held by the processes that use them, among them); on a server, the
// same holds for the databases.
#include "support/testdb.h"

#include "core/db/maintenance.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

TEST(Plantillas, OnlyAnEarlierBuildsFilesOfTheSameTemplateGo)
{
    const QString prefijo = QStringLiteral("tvtpl_test_catalogs_instalacion_");
    const QString actual = prefijo + QStringLiteral("0123456789ab");
    struct Caso {
        const char* archivo;
        bool deOtra;
    };
    const Caso casos[] = {
        {"tvtpl_test_catalogs_instalacion_ffffffffffff.db", true},
        {"tvtpl_test_catalogs_instalacion_ffffffffffff.estado", true},
        {"tvtpl_test_catalogs_instalacion_ffffffffffff_p3@127.0.0.1_5432.lock", true},
        {"tvtpl_test_catalogs_instalacion_0123456789ab.db", false},
        {"tvtpl_test_catalogs_instalacion_0123456789ab_p0@127.0.0.1_5432.lock", false},
        // The template of the same first script with more scripts after it, any build of it.
        {"tvtpl_test_catalogs_instalacion_a298f0_495664b0e7cf_p0@127.0.0.1_5432.lock", false},
        {"tvtpl_test_catalogs_instalacion_a298f0_495664b0e7cf.estado", false},
        {"tvtpl_test_catalogs_contabilidad_ffffffffffff.db", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(esDeOtraCompilacion(QString::fromLatin1(c.archivo), prefijo, actual), c.deOtra) << c.archivo;
}

// A server kept between runs would otherwise gather every build's templates and pooled copies.
TEST(Plantillas, OnAServerAnEarlierBuildsDatabasesOfTheTemplateGo)
{
    if (!usingPostgres()) GTEST_SKIP() << "SQLite's templates are files";
    const QString prefijo = templatePrefix({QStringLiteral("sql/Instalacion.SQL")});
    const db::ConnectionInfo servidor = freshDatabase();
    const auto base = [&](const QString& nombre) {
        db::ConnectionInfo info = servidor;
        info.database = nombre;
        info.schema.clear();
        return info;
    };
    const QStringList anteriores{prefijo + QStringLiteral("ffffffffffff"), prefijo + QStringLiteral("ffffffffffff_p0")};
    const QString otra = prefijo + QStringLiteral("a298f0_495664b0e7cf");
    // An earlier build of another build folder on the same server: in use there, it stays.
    const QString deOtraCarpeta = prefijo + QStringLiteral("eeeeeeeeeeee");
    for (const QString& nombre : anteriores + QStringList{otra, deOtraCarpeta}) {
        if (!db::databaseExists(base(nombre))) db::createDatabase(base(nombre));
        markAsBuildFolders(nombre, nombre == deOtraCarpeta ? QStringLiteral("/otra/carpeta/tests") : QString());
    }
    dropEarlierTemplateDatabases({QStringLiteral("sql/Instalacion.SQL")});
    for (const QString& nombre : anteriores)
        EXPECT_FALSE(db::databaseExists(base(nombre))) << nombre.toStdString();
    EXPECT_TRUE(db::databaseExists(base(otra)));
    EXPECT_TRUE(db::databaseExists(base(deOtraCarpeta)));
    db::dropDatabase(base(otra));
    db::dropDatabase(base(deOtraCarpeta));
    dropFreshDatabase(servidor);
}

} // namespace
} // namespace talvero::test
