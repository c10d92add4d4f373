// Foreign keys read from the schema catalogue, both engines, over one valid row in every table
// of the company schema: who names a product's code and a sub-line, whether a row is named,
// and a key change carried to every row that names it, committed as one transaction.
#include "core/db/referencias.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

class Referencias : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        QFile file(test::sourcePath(QStringLiteral("tests/core/db_company_rows.sql")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        gCnn.executeScript(QString::fromUtf8(file.readAll()));
    }

    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return gCnn.execute(sql, valores).value(0).toLongLong();
    }
    // Every column of every table that names a product's code, as "TABLE.COLUMN".
    static QStringList nombranCodigo()
    {
        QStringList lista;
        for (const db::ForeignKeyInfo& fk : gCnn.referencingKeys(QStringLiteral("GEN_Producto")))
            if (fk.referencedColumns == QStringList{QStringLiteral("PRD_Codigo")} ||
                fk.referencedColumns == QStringList{QStringLiteral("prd_codigo")})
                lista << (fk.table + u'.' + fk.columns.first()).toUpper();
        return lista;
    }
};

TEST_F(Referencias, CatalogueListsTheKeysThatNameATable)
{
    const QStringList codigo = nombranCodigo();
    EXPECT_TRUE(codigo.contains(QStringLiteral("INV_PROVEEDORPRODUCTO.PRD_CODIGO")));
    EXPECT_GT(codigo.size(), 5) << codigo.join(u' ').toStdString(); // the document lines name it too

    // A composite key keeps its columns paired in key order.
    bool subSubLinea = false;
    for (const db::ForeignKeyInfo& fk : gCnn.referencingKeys(QStringLiteral("GEN_SubLinea"))) {
        if (fk.table.compare(QStringLiteral("GEN_SubSubLinea"), Qt::CaseInsensitive) != 0) continue;
        subSubLinea = true;
        ASSERT_EQ(fk.columns.size(), 2);
        EXPECT_EQ(fk.columns.at(0).toUpper(), QStringLiteral("LIN_CLAVE"));
        EXPECT_EQ(fk.referencedColumns.at(1).toUpper(), QStringLiteral("SLI_CLAVE"));
    }
    EXPECT_TRUE(subSubLinea);
    EXPECT_TRUE(gCnn.referencingKeys(QStringLiteral("GEN_Bitacora")).isEmpty());
}

TEST_F(Referencias, WhetherARowIsNamed)
{
    using V = db::ValorColumna;
    EXPECT_TRUE(db::TieneReferencias(gCnn, QStringLiteral("GEN_Producto"),
                                     {V{QStringLiteral("PRD_Codigo"), QStringLiteral("01 02 003 0004")}}));
    EXPECT_FALSE(db::TieneReferencias(gCnn, QStringLiteral("GEN_Producto"),
                                      {V{QStringLiteral("PRD_Codigo"), QStringLiteral("99")}}));
    EXPECT_TRUE(db::TieneReferencias(gCnn, QStringLiteral("GEN_SubLinea"),
                                     {V{QStringLiteral("LIN_Clave"), 2000}, V{QStringLiteral("SLI_Clave"), 2461}}));
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 7, 'SUELTA')"));
    EXPECT_FALSE(db::TieneReferencias(gCnn, QStringLiteral("GEN_SubLinea"),
                                      {V{QStringLiteral("LIN_Clave"), 2000}, V{QStringLiteral("SLI_Clave"), 7}}));
    // A key the caller gives only in part names nothing it can test.
    EXPECT_FALSE(db::TieneReferencias(gCnn, QStringLiteral("GEN_SubLinea"), {V{QStringLiteral("SLI_Clave"), 2461}}));
}

// A product's new code reaches every row that names the old one; the commit checks them all.
TEST_F(Referencias, ProductCodeChangeReachesEveryReferrer)
{
    const QString viejo = QStringLiteral("01 02 003 0004"), nuevo = QStringLiteral("01 02 003 0009");
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET PRD_Codigo = ? WHERE PRD_Codigo = ?"), {nuevo, viejo});
    const int filas = db::PropagaCambioDeClave(gCnn, QStringLiteral("GEN_Producto"), {},
                                               {db::CambioColumna{QStringLiteral("PRD_Codigo"), viejo, nuevo}});
    gCnn.CommitTrans();
    EXPECT_GT(filas, 5);
    for (const db::ForeignKeyInfo& fk : gCnn.referencingKeys(QStringLiteral("GEN_Producto"))) {
        if (fk.columns.size() != 1) continue;
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(fk.table, fk.columns.first()), {viejo}),
            0)
            << fk.table.toStdString();
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_ProveedorProducto WHERE PRD_Codigo = ?"), {nuevo}), 1);
}

// A sub-line's new key reaches its sub-sub-lines, their sub-sub-sub-lines and the products,
// under its own line only.
TEST_F(Referencias, SubLineKeyChangeReachesTheLevelsBelowAndTheProducts)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (3000, 'OTRA')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (3000, 2461, 'MISMA CLAVE')"));
    gCnn.BeginTrans();
    gCnn.execute(
        QStringLiteral("UPDATE GEN_SubLinea SET SLI_Clave = 40000 WHERE LIN_Clave = 2000 AND SLI_Clave = 2461"));
    db::PropagaCambioDeClave(gCnn, QStringLiteral("GEN_SubLinea"),
                             {db::ValorColumna{QStringLiteral("LIN_Clave"), 2000}},
                             {db::CambioColumna{QStringLiteral("SLI_Clave"), 2461, 40000}});
    gCnn.CommitTrans();
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_SubSubLinea WHERE LIN_Clave = 2000 AND SLI_Clave = 40000")), 1);
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_SubSubSubLinea WHERE LIN_Clave = 2000 AND SLI_Clave = 40000")),
        1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE SLI_Clave = 40000")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_SubLinea WHERE LIN_Clave = 3000 AND SLI_Clave = 2461")),
              1);
}

} // namespace
