// What a write that follows what a clerk saw relies on, on both engines: the held row's values as
// stored (none once it is gone), rows held without a read making another writer wait, and a
// fingerprint of rows that changes with any of their values and with nothing else.
#include "core/db/vigencia.h"
#include "core/sesion/session.h"
#include "support/estaciones.h"
#include "support/testdb.h"

#include <functional>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

class DbVigencia : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
        for (int almacen : {1, 2})
            gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, ?)"),
                         {almacen, QStringLiteral("ALMACÉN %1").arg(almacen)});
    }
    static QString huella()
    {
        return db::Huella(gCnn, QStringLiteral("SELECT * FROM INV_Almacen WHERE EMP_Clave = ? ORDER BY ALM_Clave"),
                          {1});
    }
};

TEST_F(DbVigencia, RetieneFilaAnswersTheStoredColumnsUntilTheRowIsGone)
{
    const QString tabla = QStringLiteral("INV_Almacen");
    const QStringList columnas{QStringLiteral("ALM_Nombre"), QStringLiteral("ALM_Clave")};
    const QString donde = QStringLiteral("EMP_Clave = ? AND ALM_Clave = ?");
    gCnn.BeginTrans();
    const std::optional<QVariantList> fila = db::RetieneFila(gCnn, tabla, columnas, donde, {1, 2});
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value(0).toString(), QStringLiteral("ALMACÉN 2"));
    EXPECT_EQ(fila->value(1).toLongLong(), 2);
    EXPECT_FALSE(db::RetieneFila(gCnn, tabla, columnas, donde, {1, 3}));
    gCnn.CommitTrans();
    // The hold writes the column over with itself: the row reads as it was.
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = 2")).value(0).toString(),
        QStringLiteral("ALMACÉN 2"));

    db::Connection otra;
    otra.open(gCnn.info());
    otra.execute(QStringLiteral("DELETE FROM INV_Almacen WHERE ALM_Clave = 2"));
    otra.close();
    gCnn.BeginTrans();
    EXPECT_FALSE(db::RetieneFila(gCnn, tabla, columnas, donde, {1, 2}));
    gCnn.RollbackTrans();
}

TEST_F(DbVigencia, BloqueaHoldsEveryRowItSelectsUntilTheCommit)
{
    // Both forms hold the rows of a condition that selects two; the batch's answers behind the
    // hold are its own statements', wherever the hold runs nothing.
    const QString tabla = QStringLiteral("INV_Almacen");
    const QString donde = QStringLiteral("EMP_Clave = ? AND ALM_Clave >= ?");
    struct Forma {
        const char* nombre;
        std::function<void(db::Connection&)> bloquea;
    };
    const Forma formas[] = {
        {"Bloquea",
         [&](db::Connection& cnn) {
             db::Bloquea(cnn, tabla, donde, {1, 1});
         }},
        {"SentenciasDeBloqueo",
         [&](db::Connection& cnn) {
             const QList<db::Connection::Sentencia> bloqueo = db::SentenciasDeBloqueo(cnn, tabla, donde, {1, 1});
             const QList<db::Recordset> respuestas = cnn.executeBatchAll(
                 bloqueo + QList<db::Connection::Sentencia>{
                               {QStringLiteral("SELECT COUNT(*) FROM INV_Almacen WHERE EMP_Clave = ?"), {1}}});
             ASSERT_EQ(respuestas.size(), bloqueo.size() + 1);
             EXPECT_EQ(respuestas.constLast().value(0).toLongLong(), 2);
         }},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        for (int almacen : {1, 2}) {
            gCnn.BeginTrans();
            f.bloquea(gCnn);
            // On a server the other workstation's write of either row waits for this commit.
            test::OtraEstacionMientras(gCnn, [&](db::Connection& otra) {
                otra.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE EMP_Clave = 1 AND "
                                            "ALM_Clave = ?"),
                             {QString::fromLatin1(f.nombre), almacen});
            });
            EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen})
                          .value(0)
                          .toString(),
                      QString::fromLatin1(f.nombre));
        }
    }
}

TEST_F(DbVigencia, TheFingerprintChangesWithAnyValueAndOnlyThen)
{
    // Each change runs at another workstation after the one before it.
    struct Caso {
        const char* cambio;
        bool cambia;
    };
    const Caso casos[] = {
        {"UPDATE INV_Almacen SET ALM_Nombre = ALM_Nombre", false},
        {"UPDATE INV_Almacen SET ALM_Nombre = 'ALMACÉN 2 ' WHERE ALM_Clave = 2", true},
        {"UPDATE INV_Almacen SET ALM_Nombre = '' WHERE ALM_Clave = 2", true},
        // A Null is not an empty text, either way.
        {"UPDATE INV_Almacen SET ALM_Ubicacion = '' WHERE ALM_Clave = 2", true},
        {"UPDATE INV_Almacen SET ALM_Ubicacion = NULL WHERE ALM_Clave = 2", true},
        {"INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 3, 'ALMACÉN 3')", true},
        {"DELETE FROM INV_Almacen WHERE ALM_Clave = 1", true},
        {"INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (2, 9, 'OTRA EMPRESA')", false},
    };
    test::addCompany(gCnn, 2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cambio);
        const QString antes = huella();
        EXPECT_EQ(huella(), antes);
        db::Connection otra;
        otra.open(gCnn.info());
        otra.execute(QString::fromUtf8(c.cambio));
        otra.close();
        EXPECT_EQ(huella() != antes, c.cambia);
    }
}

TEST_F(DbVigencia, ARefusalCarriesItsWordsAndOnlyWhenSomethingChanged)
{
    EXPECT_NO_THROW(db::ExigeSinCambio(true, QStringLiteral("no se dice")));
    try {
        db::ExigeSinCambio(false, QStringLiteral("El documento 7 fue cancelado por otro usuario"));
        ADD_FAILURE() << "a change must refuse";
    } catch (const db::CambioDeOtraEstacion& c) {
        EXPECT_EQ(c.mensaje, QStringLiteral("El documento 7 fue cancelado por otro usuario"));
    }
}

} // namespace
