// The product catalog's test company: the level names of the classification tree, rows of the
// code tables and the tree, and products that name them (so a key cannot change or go by
// itself), written straight into the company schema.
#pragma once

#include "catalogos_fixture.h"
#include "catalogs/catalogorejilla.h"
#include "core/sesion/parametros.h"

#include <QStringList>

namespace talvero::test {

// Gives a test a company whose classification tree has two named levels, with static helpers that
// insert rows and read them back through the shared gCnn connection. SetUp runs the base fixture
// first and then resets the class-wide state of CatalogoRejilla, the level names and two level
// flags. The tree helpers take the whole path of keys, so a test inserts parents before the
// children that name them. Values travel as bound parameters, while table names, column names and
// conditions are pasted into the SQL text, so they must be valid SQL as given.
class ProductosDbTest : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        CatalogoRejilla::OlvidaUltimasClaves();
        // Null names leave levels three and four unnamed; a test that needs a deeper tree calls
        // nombresNiveles again after SetUp.
        nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QString(), QString());
        Parametros.EMP_Linea = Parametros.EMP_Slinea = true;
    }

public:
    static void nombresNiveles(const QString& n1, const QString& n2, const QString& n3, const QString& n4)
    {
        // Each name lives in a global and in Parametros, and both are set together so that code
        // reading either one sees the same level name.
        gNombreLinea = Parametros.EMP_NomLinea = n1;
        gNombreSLinea = Parametros.EMP_NomSLinea = n2;
        gNombreSSLinea = Parametros.EMP_NomSSLinea = n3;
        gNombreSSSLinea = Parametros.EMP_NOMSSSLinea = n4;
    }

    // A row of a code table (prefix "TIP", "AGP", "UNI" ...): key, description, in use.
    static void codigo(const QString& tabla, const QString& prefijo, int clave, const QString& descripcion,
                       bool activo = true)
    {
        // Each %2 takes the prefix: GEN_Linea with LIN gives LIN_Clave, LIN_Descripcion and
        // LIN_Activo, so the table must have those three columns.
        gCnn.execute(
            QStringLiteral("INSERT INTO %1 (%2_Clave, %2_Descripcion, %2_Activo) VALUES (?, ?, ?)").arg(tabla, prefijo),
            {clave, descripcion, activo ? 1 : 0});
    }
    static void linea(int lin, const QString& descripcion = {})
    {
        // An omitted or empty description becomes a numbered one: linea(7) stores "LINEA 7".
        codigo(QStringLiteral("GEN_Linea"), QStringLiteral("LIN"), lin,
               descripcion.isEmpty() ? QStringLiteral("LINEA %1").arg(lin) : descripcion);
    }
    static void sublinea(int lin, int sli, const QString& descripcion = {})
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (?, ?, ?)"),
            {lin, sli, descripcion.isEmpty() ? QStringLiteral("SUBLINEA %1").arg(sli) : descripcion});
    }
    static void subsublinea(int lin, int sli, int ssl, const QString& descripcion = {})
    {
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO GEN_SubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSL_Descripcion) VALUES (?, ?, ?, ?)"),
            {lin, sli, ssl, descripcion.isEmpty() ? QStringLiteral("SSL %1").arg(ssl) : descripcion});
    }
    static void subsubsublinea(int lin, int sli, int ssl, int sss, const QString& descripcion = {})
    {
        gCnn.execute(QStringLiteral(
                         "INSERT INTO GEN_SubSubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, SSS_Descripcion) "
                         "VALUES (?, ?, ?, ?, ?)"),
                     {lin, sli, ssl, sss, descripcion.isEmpty() ? QStringLiteral("SSS %1").arg(sss) : descripcion});
    }
    // A product with its code and the columns given ("TIP_Clave", 3 ...).
    static void producto(const QString& codigo, const QList<QPair<QString, QVariant>>& columnas = {},
                         const QString& descripcion = QStringLiteral("PRODUCTO"))
    {
        // The counter is static and goes on from test to test in the same process, so a test
        // should look a product up by its code and not expect a fixed PRD_Clave.
        static int siguiente = 1000;
        QStringList nombres{QStringLiteral("PRD_Clave"), QStringLiteral("PRD_Codigo"),
                            QStringLiteral("PRD_Descripcion")};
        QVariantList valores{siguiente++, codigo, descripcion};
        // Names and values grow in step, because the placeholders below bind by position. A caller
        // must not repeat one of the three columns already listed.
        for (const auto& [columna, valor] : columnas) {
            nombres << columna;
            valores << valor;
        }
        // The list constructor makes one question mark per name: one extra column gives four names
        // and "?, ?, ?, ?".
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (%1) VALUES (%2)")
                         .arg(nombres.join(QStringLiteral(", ")),
                              QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     valores);
    }
    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        // Reads the first column of the first row, so the query should be one that yields a row,
        // such as a COUNT.
        return gCnn.execute(sql, valores).value(0).toLongLong();
    }
    // The keys of a table's rows, key 0 left out, in key order, under a condition.
    static QList<int> claves(const QString& tabla, const QString& columna,
                             const QString& donde = QStringLiteral("1 = 1"), const QVariantList& valores = {})
    {
        QList<int> lista;
        // The condition follows AND without parentheses, so one that contains OR must bring its
        // own, or key 0 could come back in.
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> 0 AND %3 ORDER BY %1").arg(columna, tabla, donde), valores);
        for (; !rs.eof(); rs.moveNext())
            lista << rs.value(0).toInt();
        return lista;
    }
};

} // namespace talvero::test
