// Commands and procedures run through the handler's protocol, and the one-value lookups of
// the company connection.
#include "core/db/dberror.h"
#include "core/db/procedures.h"
#include "core/globales.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace talvero;
namespace native = talvero::db::native;

namespace {

const QString kTituloAcceso = QStringLiteral("Error de Acceso a la Base de Datos");

class GlobalesComandosTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
        test::addCompany(gCnn, 2, QStringLiteral("OTRA"));
        gEmpClave = 1;
        const QString almacen =
            QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_NombreControlInventarios, "
                           "ALM_NombreAlmacenista) VALUES (?, ?, ?, ?, ?)");
        gCnn.execute(almacen, {1, 1, QStringLiteral("GENERAL"), QStringLiteral("ING. RUTH PÉREZ"),
                               QStringLiteral("JUAN O'NEILL")});
        gCnn.execute(almacen, {1, 3, QStringLiteral("TALLERES"), QStringLiteral("LUIS MEJÍA"), QVariant()});
        gCnn.execute(almacen, {2, 1, QStringLiteral("DE OTRA"), QStringLiteral("NO"), QStringLiteral("NO")});
    }
};

TEST_F(GlobalesComandosTest, RunsAStatementWithItsValuesBound)
{
    const auto rs = GLOBALES::EjecutaComando(
        gCnn, false, QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? AND ALM_Nombre = ?"),
        {1, QStringLiteral("GENERAL' OR '1'='1")});
    ASSERT_TRUE(rs.has_value());
    EXPECT_TRUE(rs->eof());

    const auto fila = GLOBALES::EjecutaComando(
        gCnn, false, QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? AND ALM_Clave = ?"),
        {1, 3});
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->value(QStringLiteral("ALM_Nombre")).toString(), QStringLiteral("TALLERES"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(GlobalesComandosTest, MoreValuesThanMarksFailBeforeTheStatementRuns)
{
    const auto rs = GLOBALES::EjecutaComando(
        gCnn, false, QStringLiteral("DELETE FROM INV_Almacen WHERE ALM_Clave = ? AND ALM_Nombre <> '?'"), {3, 1});
    EXPECT_FALSE(rs.has_value());
    EXPECT_EQ(ui.messages(),
              QStringList({QStringLiteral("Error número: 3265, No se encontró el elemento en la "
                                          "colección correspondiente al nombre o al ordinal solicitado.")}));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Error de ejecución del Programa"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toInt(), 3);
}

TEST_F(GlobalesComandosTest, AFailedStatementIsReportedAndLeftInTheConnection)
{
    const auto rs = GLOBALES::EjecutaComando(
        gCnn, false, QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (?, ?, ?)"),
        {1, 1, QStringLiteral("REPETIDO")});
    EXPECT_FALSE(rs.has_value());
    EXPECT_EQ(ui.messages(), QStringList({QStringLiteral("La clave/código que intenta registrar ya existe, imposible "
                                                         "duplicar el registro.  Favor de verificar su captura")}));
    ASSERT_FALSE(gCnn.errors().isEmpty());
    EXPECT_EQ(gCnn.errors().first().nativeNumber, native::DuplicateKey);

    ui.clear();
    EXPECT_FALSE(GLOBALES::EjecutaComando(gCnn, false, QStringLiteral("SELECT * FROM INV_NoExiste")).has_value());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("Error número: ")));
    EXPECT_EQ(ui.lastMessage().title, kTituloAcceso);
}

TEST_F(GlobalesComandosTest, RunsARegisteredProcedureWithItsValues)
{
    db::registerProcedure(QStringLiteral("TST_Eco"), [](db::Connection&, const QVariantList& args) {
        return db::Recordset({QStringLiteral("Cuantos"), QStringLiteral("Primero")},
                             {{qlonglong(args.size()), args.value(0)}});
    });
    const auto rs = GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("TST_Eco"), {7, QStringLiteral("b")});
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(rs->value(QStringLiteral("cuantos")).toInt(), 2);
    EXPECT_EQ(rs->value(QStringLiteral("PRIMERO")).toInt(), 7);
}

TEST_F(GlobalesComandosTest, ReconnectingIsTriedAtMostThreeTimes)
{
    int llamadas = 0;
    int fallos = 0;
    db::registerProcedure(QStringLiteral("TST_Intermitente"), [&](db::Connection&, const QVariantList&) {
        ++llamadas;
        if (llamadas <= fallos) throw db::DbError(native::ConnectionLost, QStringLiteral("enlace caído"));
        return db::Recordset({QStringLiteral("Ok")}, {{1}});
    });

    fallos = 2; // the third attempt succeeds
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_TRUE(GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("TST_Intermitente")).has_value());
    EXPECT_EQ(llamadas, 3);

    llamadas = 0;
    fallos = 100; // never comes back: three attempts, then the empty answer
    ui.clear();
    for (int i = 0; i < GLOBALES::kIntentosComando; ++i)
        ui.answer(vbYes); // the last Yes no longer retries
    EXPECT_FALSE(GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("TST_Intermitente")).has_value());
    EXPECT_EQ(llamadas, GLOBALES::kIntentosComando);
    EXPECT_EQ(ui.messages().size(), GLOBALES::kIntentosComando);

    llamadas = 0;
    ui.clear();
    ui.answer(vbNo); // no reconnect: one attempt
    EXPECT_FALSE(GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("TST_Intermitente")).has_value());
    EXPECT_EQ(llamadas, 1);
}

TEST_F(GlobalesComandosTest, AProcedureEndingTheSessionClosesTheCompanyConnection)
{
    db::registerProcedure(QStringLiteral("TST_FinSesion"), [](db::Connection&, const QVariantList&) -> db::Recordset {
        throw db::DbError(native::SessionEnded, QStringLiteral("Su sesión ha sido terminada."));
    });
    EXPECT_FALSE(GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("TST_FinSesion"), {gUsuarioID}).has_value());
    EXPECT_EQ(ui.messages(), QStringList({QStringLiteral("Su sesión ha sido terminada.")}));
    EXPECT_FALSE(gCnn.isOpen());
}

TEST_F(GlobalesComandosTest, WarehouseSignatureNames)
{
    EXPECT_EQ(GLOBALES::NombresAlmacen(0, 1), QStringLiteral("ING. RUTH PÉREZ")); // 0 reads warehouse 1
    EXPECT_EQ(GLOBALES::NombresAlmacen(1, 2), QStringLiteral("JUAN O'NEILL"));
    EXPECT_EQ(GLOBALES::NombresAlmacen(3, 1), QStringLiteral("LUIS MEJÍA"));
    EXPECT_EQ(GLOBALES::NombresAlmacen(3, 2), QString()); // Null
    EXPECT_EQ(GLOBALES::NombresAlmacen(1, 3), QString()); // neither signature
    EXPECT_EQ(GLOBALES::NombresAlmacen(9, 1), QString()); // no such warehouse
    gEmpClave = 2;
    EXPECT_EQ(GLOBALES::NombresAlmacen(1, 1), QStringLiteral("NO"));
}

TEST_F(GlobalesComandosTest, AlternateItemOfADestination)
{
    const QString destino = QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, "
                                           "INV_DestinoPartidaAlterna) VALUES (?, ?, ?)");
    gCnn.execute(destino, {1, 5, QStringLiteral("5110")});
    gCnn.execute(destino, {1, 6, QVariant()});
    EXPECT_EQ(GLOBALES::PartidaAlternaDestino(5), QStringLiteral("5110"));
    EXPECT_EQ(GLOBALES::PartidaAlternaDestino(6), QString());
    EXPECT_EQ(GLOBALES::PartidaAlternaDestino(7), QStringLiteral(" "));
    gCnn.close(); // key 0 asks nothing of the database
    EXPECT_EQ(GLOBALES::PartidaAlternaDestino(0), QStringLiteral(" "));
}

TEST_F(GlobalesComandosTest, BackupFoldersOfTheSessionCompany)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_RutaLogicaRespaldo = ?, EMP_RutaFisicaRespaldo = ? "
                                "WHERE EMP_Clave = ?"),
                 {QStringLiteral("  \\\\servidor\\respaldos  "), QStringLiteral("D:\\Respaldos"), 1});
    EXPECT_EQ(GLOBALES::RutaRespaldoLogica(), QStringLiteral("\\\\servidor\\respaldos"));
    EXPECT_EQ(GLOBALES::RutaRespaldoFisica(), QStringLiteral("D:\\Respaldos"));
    gEmpClave = 2;
    EXPECT_EQ(GLOBALES::RutaRespaldoLogica(), QString()); // Null
    gEmpClave = 9;
    EXPECT_EQ(GLOBALES::RutaRespaldoFisica(), QString()); // no row
}

TEST_F(GlobalesComandosTest, LiberaRecordsetLeavesAnEmptySharedRecordset)
{
    gRs = gCnn.execute(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen"));
    ASSERT_TRUE(gRs.isOpen());
    GLOBALES::LiberaRecordset();
    EXPECT_FALSE(gRs.isOpen());
    EXPECT_EQ(gRs.recordCount(), 0);
}

} // namespace
