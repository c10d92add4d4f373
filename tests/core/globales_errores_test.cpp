// The database error handler: what each native number shows and hands back, the run-time
// errors, and the end of the session on 50998.
#include "core/db/dberror.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/servicios/rgenerales.h"
#include "core/ui/aplicacion.h"
#include "core/ui/ventanas.h"
#include "core/db/procedures.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace talvero;
namespace native = talvero::db::native;

namespace {

const QString kTituloErrorAcceso = QStringLiteral("Error de Acceso a la Base de Datos");
const QString kPreguntaConexion =
    QStringLiteral("Se perdio la conexión con la base de datos.  ¿Desea intentar conectarse de nuevo...? ");

class ManejaErrorADOTest : public ::testing::Test {
protected:
    void SetUp() override { gCnn.clearErrors(); }
    void TearDown() override
    {
        gCnn.clearErrors();
        gCnn.close();
        registerMainWindow(nullptr);
    }

    void errores(QList<db::ErrorInfo> lista) { gCnn.setErrors(std::move(lista)); }

    ScriptedUi port;
    ScopedUi installed{&port};
    bool reintentar = false;
    int codigo = 0;
};

struct Caso {
    const char* nombre;
    QList<int> nativos;
    QStringList mensajes; // texts shown, in order
    int estilo;           // style of the last one shown
    QString titulo;       // title of the last one shown
    int codigo;
};

TEST_F(ManejaErrorADOTest, EachNativeNumberAsTheHandlerReportsIt)
{
    const QString duplicado = QStringLiteral("La clave/código que intenta registrar ya existe, imposible "
                                             "duplicar el registro.  Favor de verificar su captura");
    const QList<Caso> casos = {
        {"duplicate then terminated",
         {native::DuplicateKey, native::StatementTerminated},
         {duplicado},
         vbCritical,
         kTituloErrorAcceso,
         0},
        {"reference then terminated", {native::ReferenceViolated, native::StatementTerminated}, {}, 0, {}, 547},
        {"server unreachable",
         {native::ServerUnreachable},
         {QStringLiteral(
             "No se pudo establecer la conexión con el servidor de SQL especificado, favor de verificar  ")},
         vbCritical,
         QStringLiteral("Error de conexión al servidor"),
         0},
        {"quiet numbers", {17, 911, 3701, 4060}, {}, 0, {}, 0},
        {"any other",
         {2812},
         {QStringLiteral("Error número: 2812, descripción 2812")},
         vbCritical,
         kTituloErrorAcceso,
         0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        port.clear();
        QList<db::ErrorInfo> lista;
        for (int n : caso.nativos)
            lista << db::ErrorInfo{n, QStringLiteral("descripción %1").arg(n), {}};
        errores(lista);
        reintentar = false;
        codigo = 0;
        GLOBALES::ManejaErrorADO(gCnn, reintentar, codigo);
        EXPECT_EQ(port.messages(), caso.mensajes);
        EXPECT_EQ(codigo, caso.codigo);
        EXPECT_FALSE(reintentar);
        if (!caso.mensajes.isEmpty()) {
            EXPECT_EQ(port.lastMessage().style, caso.estilo);
            EXPECT_EQ(port.lastMessage().title, caso.titulo);
        }
        // The handler leaves the collection for the caller to inspect.
        EXPECT_EQ(gCnn.errors().size(), caso.nativos.size());
    }
}

TEST_F(ManejaErrorADOTest, TwoLostConnectionsAskTwiceAndTheLastAnswerCounts)
{
    errores({{native::ConnectionLost, QStringLiteral("a"), {}}, {native::ConnectionLost, QStringLiteral("b"), {}}});
    port.answer(vbNo);
    port.answer(vbYes);
    GLOBALES::ManejaErrorADO(reintentar, codigo);
    EXPECT_EQ(port.messages(), QStringList({kPreguntaConexion, kPreguntaConexion}));
    EXPECT_EQ(port.lastMessage().style, vbYesNo);
    EXPECT_EQ(port.lastMessage().title, QStringLiteral("ERROR DE CONEXION"));
    EXPECT_TRUE(reintentar);

    port.clear();
    port.answer(vbYes);
    port.answer(vbNo);
    reintentar = false;
    GLOBALES::ManejaErrorADO(reintentar, codigo);
    EXPECT_FALSE(reintentar);
}

TEST_F(ManejaErrorADOTest, RunTimeErrorsShowTheirNumberUnlessTheyAreTheDataLayers)
{
    GLOBALES::ManejaErrorADO(reintentar, codigo,
                             {91, QStringLiteral("Variable de objeto o bloque With no establecido")});
    ASSERT_EQ(port.messages().size(), 1);
    EXPECT_EQ(port.lastMessage().text,
              QStringLiteral("Error número: 91, Variable de objeto o bloque With no establecido"));
    EXPECT_EQ(port.lastMessage().title, QStringLiteral("Error de ejecución del Programa"));
    EXPECT_EQ(port.lastMessage().style, vbOKOnly);

    port.clear();
    for (int numero : {GLOBALES::ejecucion::FalloNoEspecificado, GLOBALES::ejecucion::ErroresEnComando,
                       GLOBALES::ejecucion::ViolacionIntegridad, GLOBALES::ejecucion::TablaNoEncontrada,
                       GLOBALES::ejecucion::AutenticacionFallida})
        GLOBALES::ManejaErrorADO(reintentar, codigo, {numero, QStringLiteral("x")});
    EXPECT_TRUE(port.messages().isEmpty());
}

TEST_F(ManejaErrorADOTest, AFailureOfTheProgramDoesNotRepeatAnEarlierDatabaseError)
{
    errores({{native::DuplicateKey, QStringLiteral("duplicado"), {}}});
    GLOBALES::ManejaErrorADO(std::runtime_error("sin objeto"), reintentar, codigo);
    EXPECT_EQ(port.messages(), QStringList({QStringLiteral("Error número: 51, sin objeto")}));
}

TEST_F(ManejaErrorADOTest, ACaughtDatabaseErrorIsReportedFromTheConnection)
{
    const db::DbError fallo(native::ReferenceViolated, QStringLiteral("FOREIGN KEY constraint failed"));
    errores(fallo.errors());
    GLOBALES::ManejaErrorADO(fallo, reintentar, codigo);
    EXPECT_TRUE(port.messages().isEmpty());
    EXPECT_EQ(codigo, 547);
}

TEST_F(ManejaErrorADOTest, AnAmountOutOfRangeIsReportedAndTheEventLoopGoesOn)
{
    // What a window's handler does with two figures the user typed.
    const auto producto = [](const char* cantidad, const char* precio) {
        return [=] {
            const Decimal importe = rGenerales::ValDecimal(QString::fromLatin1(cantidad)) *
                                    rGenerales::ValDecimal(QString::fromLatin1(precio));
            return !importe.isZero();
        };
    };
    EXPECT_TRUE(entregaProtegida(producto("12.5", "3")));
    EXPECT_TRUE(port.messages().isEmpty());

    EXPECT_FALSE(entregaProtegida(producto("922337203685477", "922337203685477")));
    EXPECT_EQ(port.messages(), QStringList{QStringLiteral("Error número: 6, importe fuera de rango")});
    EXPECT_EQ(port.lastMessage().title, QStringLiteral("Error de ejecución del Programa"));

    port.clear();
    GLOBALES::ManejaErrorADO(ImporteFueraDeRango(), reintentar, codigo);
    EXPECT_EQ(port.messages(), QStringList{QStringLiteral("Error número: 6, importe fuera de rango")});
    EXPECT_EQ(codigo, 0);
}

// On real connections: the errors reported are those of the statement that failed, on the
// company connection or on the accounting one, never what an earlier failure left behind.
class ManejaErrorADOConexionesTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
        gCnnContable.open(gCnn.info());
    }
    void TearDown() override
    {
        gCnnContable.close();
        CompanyDbTest::TearDown();
    }
    // Adds company 1 again: a duplicate key on `cnn`.
    static db::DbError duplica(db::Connection& cnn)
    {
        try {
            test::addCompany(cnn, 1);
        } catch (const db::DbError& e) {
            return e;
        }
        ADD_FAILURE() << "no duplicate";
        return db::DbError(0, {});
    }
    bool reintentar = false;
    int codigo = 0;
};

TEST_F(ManejaErrorADOConexionesTest, AFailureOnTheAccountingConnectionIsTheOneReported)
{
    duplica(gCnn); // left in the company connection's collection
    const db::DbError contable = [] {
        try {
            gCnnContable.execute(QStringLiteral("SELECT * FROM TABLA_QUE_NO_EXISTE"));
        } catch (const db::DbError& e) {
            return e;
        }
        return db::DbError(0, {});
    }();
    ASSERT_EQ(contable.nativeNumber(), native::Other);
    const QString esperado = QStringLiteral("Error número: 50000, ") + contable.description();
    GLOBALES::ManejaErrorADO(contable, reintentar, codigo);
    EXPECT_EQ(ui.messages(), QStringList{esperado});
    ui.clear();
    GLOBALES::ManejaErrorADO(gCnnContable, reintentar, codigo);
    EXPECT_EQ(ui.messages(), QStringList{esperado});
}

TEST_F(ManejaErrorADOConexionesTest, ASuccessfulStatementClearsTheConnectionsErrors)
{
    const db::DbError duplicado = duplica(gCnn);
    EXPECT_EQ(gCnn.errors().size(), 2);
    gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM GEN_Empresa"));
    EXPECT_TRUE(gCnn.errors().isEmpty());
    // A later failure of the program's own shows only itself.
    GLOBALES::ManejaErrorADO(reintentar, codigo, {GLOBALES::ejecucion::ErroresEnComando, QStringLiteral("x")});
    EXPECT_TRUE(ui.messages().isEmpty());
    // The failure itself still reports what it was, wherever it is handled.
    GLOBALES::ManejaErrorADO(duplicado, reintentar, codigo);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("La clave/código que intenta registrar ya existe")));
    // A procedure that succeeds clears them too.
    duplica(gCnn);
    db::registerProcedure(QStringLiteral("TV_NadaQueHacer"),
                          [](db::Connection&, const QVariantList&) { return db::Recordset(); });
    gCnn.execute(QStringLiteral("EXEC TV_NadaQueHacer"));
    EXPECT_TRUE(gCnn.errors().isEmpty());
}

class SessionEndTest : public ManejaErrorADOTest {
protected:
    void SetUp() override
    {
        ManejaErrorADOTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        db::ConnectionInfo info;
        info.engine = db::Engine::SQLite;
        info.path = dir.filePath(QStringLiteral("sesion.db"));
        gCnn.open(info);
        errores({{native::SessionEnded, QStringLiteral("La sesión fue terminada por el administrador"), {}}});
    }
    QTemporaryDir dir;
};

TEST_F(SessionEndTest, ClosesTheConnectionOnlyWhileNoMainWindowIsLoaded)
{
    GLOBALES::ManejaErrorADO(reintentar, codigo);
    EXPECT_EQ(port.messages(), QStringList({QStringLiteral("La sesión fue terminada por el administrador")}));
    EXPECT_EQ(port.lastMessage().style, vbOKOnly);
    EXPECT_EQ(port.lastMessage().title, QString::fromUtf8(kAppTitle));
    EXPECT_FALSE(gCnn.isOpen());
}

TEST_F(SessionEndTest, UnloadsTheRegisteredMainWindow)
{
    int descargas = 0;
    {
        QWidget principal;
        principal.setObjectName(QStringLiteral("frmMAIN"));
        registerMainWindow(&principal, [&] { ++descargas; });
        GLOBALES::ManejaErrorADO(reintentar, codigo);
        EXPECT_FALSE(gCnn.isOpen());
        EXPECT_EQ(descargas, 1);
    }
    // Once the window is gone, a new session end only closes the connection.
    errores({{native::SessionEnded, QStringLiteral("otra vez"), {}}});
    GLOBALES::ManejaErrorADO(reintentar, codigo);
    EXPECT_EQ(descargas, 1);
}

} // namespace
