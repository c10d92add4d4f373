// The test programs' own templates: a build that finds files an earlier build kept for a
// template removes those alone, never the files of another template of the same program (its
// pooled copies' lock files, held by the processes that use them, among them).
#include "support/testdb.h"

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

} // namespace
} // namespace talvero::test
