// Every test starts from the template's database, whatever the test before it did to the copy
// it used: on the PostgreSQL server copies are handed from test to test and brought back to the
// template's state, so a copy given back changed must come back whole.
#include "support/contabilidad.h"
#include "support/testdb.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

int cuenta(db::Connection& cnn, const QString& sql)
{
    return cnn.execute(sql).value(0).toInt();
}

// A database of the script, changed by `cambia`, given back; then the next one, checked by `revisa`.
template <typename Cambia, typename Revisa> void devueltaCambiada(const QString& guion, Cambia cambia, Revisa revisa)
{
    const db::ConnectionInfo primera = freshDatabaseFromScript(guion);
    {
        db::Connection cnn;
        cnn.open(primera);
        cambia(cnn);
    }
    dropFreshDatabase(primera);
    const db::ConnectionInfo segunda = freshDatabaseFromScript(guion);
    {
        db::Connection cnn;
        cnn.open(segunda);
        revisa(cnn);
    }
    dropFreshDatabase(segunda);
}

void bitacora(db::Connection& cnn)
{
    cnn.execute(QStringLiteral("INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion) "
                               "VALUES (1, ?, 1, 1)"),
                {QDateTime(QDate(2026, 1, 2), QTime(10, 0))});
}

TEST(PlantillaEmpresaTest, RowsAddedChangedOrDeletedAndNumbersTakenAreUndone)
{
    const QString instalacion = QStringLiteral("sql/Instalacion.SQL");
    devueltaCambiada(
        instalacion,
        [](db::Connection& cnn) {
            addCompany(cnn);
            bitacora(cnn);
            bitacora(cnn);
            // Rows the script itself puts in: one changed, one gone, one more.
            cnn.execute(QStringLiteral("UPDATE GEN_Estado SET ESA_Descripcion = 'CAMBIADO' WHERE ESA_Clave = 1"));
            cnn.execute(QStringLiteral("DELETE FROM GEN_Estado WHERE ESA_Clave = 2"));
            cnn.execute(QStringLiteral("INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (99, 'OTRO')"));
        },
        [](db::Connection& cnn) {
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Empresa")), 0);
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Estado")), 32);
            EXPECT_EQ(cnn.execute(QStringLiteral("SELECT ESA_Descripcion FROM GEN_Estado WHERE ESA_Clave = 1"))
                          .value(0)
                          .toString(),
                      QStringLiteral("AGUASCALIENTES"));
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Estado WHERE ESA_Clave IN (2, 99)")), 1);
            // The first number of a numbered table is the first again.
            bitacora(cnn);
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT MAX(BIT_Id) FROM GEN_Bitacora")), 1);
        });
}

TEST(PlantillaEmpresaTest, TablesAndColumnsATestAddedOrDroppedAreBack)
{
    devueltaCambiada(
        QStringLiteral("sql/Instalacion.SQL"),
        [](db::Connection& cnn) {
            cnn.execute(QStringLiteral("CREATE TABLE ZZ_Prueba (A INTEGER)"));
            cnn.execute(QStringLiteral("ALTER TABLE GEN_Bitacora ADD COLUMN BIT_Extra INTEGER"));
            cnn.execute(QStringLiteral("DROP TABLE GEN_FechaProceso"));
        },
        [](db::Connection& cnn) {
            EXPECT_FALSE(cnn.tableExists(QStringLiteral("ZZ_Prueba")));
            EXPECT_TRUE(cnn.tableExists(QStringLiteral("GEN_FechaProceso")));
            bool extra = false;
            for (const db::ColumnInfo& columna : cnn.columns(QStringLiteral("GEN_Bitacora")))
                extra = extra || columna.name.compare(QStringLiteral("BIT_Extra"), Qt::CaseInsensitive) == 0;
            EXPECT_FALSE(extra);
        });
}

// A table a test made, alone, goes with its rows and what hangs on it; the template's own tables
// keep their rows.
TEST(PlantillaEmpresaTest, ATableATestMadeIsGoneAndTheRestIsTheTemplates)
{
    devueltaCambiada(
        QStringLiteral("sql/Instalacion.SQL"),
        [](db::Connection& cnn) {
            cnn.execute(QStringLiteral(
                "CREATE TABLE ZZ_Sola (A INTEGER NOT NULL PRIMARY KEY, ESA_Clave INTEGER REFERENCES GEN_Estado (ESA_Clave))"));
            cnn.execute(QStringLiteral("CREATE INDEX ZZ_Sola_Estado ON ZZ_Sola (ESA_Clave)"));
            cnn.execute(QStringLiteral("INSERT INTO ZZ_Sola (A, ESA_Clave) VALUES (1, 3)"));
            addCompany(cnn);
        },
        [](db::Connection& cnn) {
            EXPECT_FALSE(cnn.tableExists(QStringLiteral("ZZ_Sola")));
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Estado")), 32);
            EXPECT_EQ(cuenta(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Empresa")), 0);
            // The name is free again, for a test that makes it once more.
            EXPECT_NO_THROW(cnn.execute(QStringLiteral("CREATE TABLE ZZ_Sola (A INTEGER)")));
        });
}

TEST(PlantillaEmpresaTest, TheAccountingStandInStartsEmptyEveryTime)
{
    for (int vez = 0; vez < 2; ++vez) {
        ContabilidadPrueba conta;
        EXPECT_EQ(conta.ejecuta(QStringLiteral("SELECT COUNT(*) FROM CUENTAS")).value(0).toInt(), 0) << vez;
        conta.mascaras(QStringLiteral("9-9"), QStringLiteral("9"));
        conta.cuenta(QStringLiteral("1 1"), QStringLiteral("CAJA"));
    }
}

} // namespace
} // namespace talvero::test
