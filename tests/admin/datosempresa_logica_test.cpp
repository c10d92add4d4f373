// The company's settings record: what a company without its rows shows and saves, the load's
// rules for odd stored values, the checks that refuse a save before anything is written, the
// one-transaction save (a fault in its middle leaves every table as it was), the account lists,
// the accounting-link text read and written back, and the check of the link after a save.
#include "admin/datosempresa.h"
#include "admin/enlace.h"
#include "admin/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/procedures.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using DatosEmpresa::Registro;

// Each test starts with one company, key 1, linked to the accounting database in `conta`, with the
// real procedures registered. No parameters or names row is added for it, and some tests count on
// those tables starting empty. `carga` reads through the load under test, while `valor`, `cuenta`
// and `parametro` ask the tables by SQL, so a test can tell what is stored from what the load
// shows.
class DatosEmpresaTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        // The base comes first because the link text and the accounts below are taken from
        // `conta`.
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAdminProcedures();
        addCompany(gCnn, 1, QStringLiteral("AGUA POTABLE"));
        // The company links to the test's accounting database, as the settings object says.
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?"),
                     {conta->enlace()});
        gEmpClave = 1;
        // The first test expects this folder back where the company's backup folder is null.
        gRutaApp = QStringLiteral("/opt/talvero");
        // The masks give accounts three levels of 4, 3 and 3 characters. "2117" and "2117 001" are
        // made as upper levels, which the save refuses in its lists; "2117 001 001" and "2117 001
        // 002" are full accounts, which it accepts.
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        conta->cuenta(QStringLiteral("2117"), QStringLiteral("RETENCIONES"), false);
        conta->cuenta(QStringLiteral("2117 001"), QStringLiteral("ISR"), false);
        conta->cuenta(QStringLiteral("2117 001 001"), QStringLiteral("ISR HONORARIOS"));
        conta->cuenta(QStringLiteral("2117 001 002"), QStringLiteral("ISR ARRENDAMIENTOS"));
    }
    void TearDown() override
    {
        // A test that replaced a procedure puts the real ones back.
        registerAdminProcedures();
        EnlaceContableTest::TearDown();
    }
    // Loading is not a pure read: it makes the company's names row when there is none. A load that
    // finds nothing marks the test as failed and hands back an empty record, because an ASSERT
    // cannot be used in a function that returns a value.
    Registro carga()
    {
        const std::optional<Registro> r = DatosEmpresa::Carga(gCnn, 1);
        EXPECT_TRUE(r.has_value());
        return r.value_or(Registro{});
    }
    // Gives an empty QVariant when the query has no row. Through toInt() that reads as 0, the same
    // as a null or a stored 0, so a test that needs the row to exist must count it.
    QVariant valor(const QString& sql)
    {
        db::Recordset rs = gCnn.execute(sql);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    qlonglong cuenta(const QString& tabla)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong();
    }
    // The column name goes into the text of the statement because SQL does not take a column as a
    // bound value.
    QVariant parametro(const QString& columna)
    {
        return valor(QStringLiteral("SELECT %1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1").arg(columna));
    }
    // Positions count from 1 and the list from 0, so PAR_XMLFactura, position 63, sits at index
    // 62. The check stops a name without a position before it indexes the list; it leaves only
    // this helper, and the calling test goes on, already marked as failed.
    static void pon(Registro& r, const QString& columna, const QVariant& v)
    {
        const int p = DatosEmpresa::PosicionParametro(columna);
        ASSERT_GT(p, 0) << columna.toStdString();
        r.parametros[p - 1] = v;
    }
    // Reads with value(), which gives an empty QVariant outside the list, so a misspelt column
    // reads as 0 or as an empty text instead of stopping the test.
    static QVariant de(const Registro& r, const QString& columna)
    {
        return r.parametros.value(DatosEmpresa::PosicionParametro(columna) - 1);
    }
};

TEST_F(DatosEmpresaTest, ACompanyWithoutItsRowsShowsTheDefaultsGetsItsNamesRowAndSavesThem)
{
    // Company 2 was never added: the load answers with nothing, not with a record of defaults.
    EXPECT_FALSE(DatosEmpresa::Carga(gCnn, 2).has_value());
    // Counted before the load, so that the single row found afterwards can only come from it.
    ASSERT_EQ(cuenta(QStringLiteral("GEN_Empresa_EtiquetasNombres")), 0);
    Registro r = carga();
    // Merely opening makes the names row, with its defaults.
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Empresa_EtiquetasNombres")), 1);
    EXPECT_EQ(r.etiquetas.at(5).toString(), QStringLiteral("CAPITULO"));
    EXPECT_EQ(r.etiquetas.at(9).toString(), QStringLiteral("Dirección"));
    EXPECT_FALSE(r.hayParametros);
    // The blank at the end of this default, and the one at the start of the next, belong to the
    // text. The save below must store both as they are, without trimming.
    EXPECT_EQ(de(r, QStringLiteral("PAR_NombreAlmacenista")).toString(), QStringLiteral("Nombre Almacenista "));
    EXPECT_EQ(de(r, QStringLiteral("PAR_NombreControlInventarios")).toString(),
              QStringLiteral(" Nombre del Encargado de Inventarios"));
    // Without a parameters row the decimals show as 2. A row whose column is null shows 4 instead,
    // as the next test checks.
    EXPECT_EQ(de(r, QStringLiteral("PAR_DecimalesRedondeo")).toInt(), 2);
    EXPECT_EQ(de(r, QStringLiteral("PAR_TrimCapturaAvance")).toInt(), 0);
    // Null backup folders show as the program folder.
    EXPECT_EQ(r.empresa.value(QStringLiteral("EMP_RutaFisicaRespaldo")).toString(), QStringLiteral("/opt/talvero"));

    // A save needs a way of validating the budget, and the company just added has none. Without
    // this line the save would be refused.
    r.empresa[QStringLiteral("EMP_PttosValidarSoloCuenta")] = 1;
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false)) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(parametro(QStringLiteral("PAR_NombreAlmacenista")).toString(), QStringLiteral("Nombre Almacenista "));
    EXPECT_EQ(parametro(QStringLiteral("PAR_NombreControlInventarios")).toString(),
              QStringLiteral(" Nombre del Encargado de Inventarios"));
    EXPECT_EQ(parametro(QStringLiteral("PAR_DecimalesRedondeo")).toInt(), 2);
    EXPECT_EQ(parametro(QStringLiteral("PAR_MaxRenCapturaSMS")).toInt(), 0);
    EXPECT_EQ(parametro(QStringLiteral("PAR_CtaOrdenCompleta")).toInt(), 0);
    // The settings object reads the saved values at once.
    EXPECT_EQ(Parametros.EMP_NombreAlmacenista, QStringLiteral("Nombre Almacenista "));
    EXPECT_TRUE(Parametros.EMP_PttosValidarSoloCuenta);
}

// Each case goes full circle: the odd value is stored, loaded, saved back untouched and read from
// the table. A stored 3 for the decimals shows as 4, and after the save the column itself holds 4.
TEST_F(DatosEmpresaTest, OddStoredValuesLoadAsTheirOptionAndSaveBackAsShown)
{
    // `mostrado` is checked twice, as the option the load shows and as the value in the column
    // after the save.
    struct Caso {
        const char* columna;
        QVariant guardado;
        int mostrado;
    };
    // For the decimals 2 is kept, while 3 and null both become 4. A 7 in PAR_TrimCapturaAvance
    // falls back to 0, but the 3 in PAR_TrimBlock is a value it knows and stays.
    const Caso casos[] = {
        {"PAR_DecimalesRedondeo", 3, 4}, {"PAR_DecimalesRedondeo", QVariant(), 4},
        {"PAR_DecimalesRedondeo", 2, 2}, {"PAR_TrimCapturaAvance", 7, 0},
        {"PAR_TrimBlock", 3, 3},         {"PAR_CONClaveDire", QVariant(), 0},
    };
    // The row must exist beforehand, because the loop only updates it: without a row the updates
    // would change nothing and the load would show the defaults for a missing row.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa) VALUES (1)"));
    // The mixed mode is there so that the saves are accepted. The -2 must load as 2, its sign
    // dropped.
    gCnn.execute(
        QStringLiteral("UPDATE GEN_Empresa SET EMP_PttosValidarMixto = 1, EMP_ComparaPresupuestoAcumulado = -2"));
    for (const Caso& c : casos) {
        const QString columna = QString::fromLatin1(c.columna);
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET %1 = ?").arg(columna), {c.guardado});
        Registro r = carga();
        EXPECT_EQ(de(r, columna).toInt(), c.mostrado) << c.columna;
        EXPECT_EQ(r.empresa.value(QStringLiteral("EMP_ComparaPresupuestoAcumulado")).toInt(), 2);
        ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
        EXPECT_EQ(parametro(columna).toInt(), c.mostrado) << c.columna;
    }
}

TEST_F(DatosEmpresaTest, ProductCodeKindNeitherTickedLeavesTheColumnAsItWas)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_TipoCodigoProducto = 1, EMP_PttosValidarSoloCuenta = 1"));
    Registro r = carga();
    EXPECT_EQ(r.empresa.value(QStringLiteral("EMP_TipoCodigoProducto")).toInt(), 1);
    // Taking the key out of the record is how "neither ticked" is told to the save, which must
    // then skip the column instead of writing null or 0. The new name saved with it proves that
    // the rest of the company row was written.
    r.empresa.remove(QStringLiteral("EMP_TipoCodigoProducto"));
    r.empresa[QStringLiteral("EMP_Nombre")] = QStringLiteral("AGUA POTABLE Y ALCANTARILLADO");
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_TipoCodigoProducto FROM GEN_Empresa")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(),
              QStringLiteral("AGUA POTABLE Y ALCANTARILLADO"));
}

// A refused save writes nothing at all, not even the company's name.
TEST_F(DatosEmpresaTest, ARefusedSaveWritesNothing)
{
    // `que` names the case when a check fails, `cambia` spoils a record that would otherwise be
    // saved, and `pestana` is the tab number the refusal must hand back along with the message.
    struct Caso {
        const char* que;
        std::function<void(Registro&)> cambia;
        const char* mensaje;
        int pestana;
    };
    // The messages number rows in two ways. "Estan incorrectos" gives the place in the list plus
    // one: the second withholding is told as row 3 and the first transfer as row 2. "Incompletos ó
    // incorrectos" gives the place itself, so the first row is 1.
    const Caso casos[] = {
        {"no validation mode", [](Registro&) {},
         "Debe seleccionar el metodo de validación del presupuesto. En la pestaña PRESUPUESTOS", 3},
        {"withholding account that does not exist",
         [](Registro& r) {
             r.retenciones = {QStringLiteral("2117 001 001"), QStringLiteral("2117 009 001")};
         },
         "Los datos contables del renglon 3 estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, sino "
         "favor de corregir",
         5},
        {"withholding account not of the last level", [](Registro& r) { r.retenciones = {QStringLiteral("2117 001")}; },
         "El renglon 1 Tiene los datos de Cuenta incompletos ó incorrectos ", 5},
        {"transfer whose credit does not exist",
         [](Registro& r) {
             r.traspasos = {{QStringLiteral("2117 001 001"), QStringLiteral("2117 001 009")}};
         },
         "Los datos contables del abono en el renglon 2 estan incorrectos!!, \n Si el renglon es un error, favor de "
         "eliminarlo, sino favor de corregir",
         2},
        {"transfer whose charge is not of the last level",
         [](Registro& r) {
             r.traspasos = {{QStringLiteral("2117"), QStringLiteral("2117 001 001")}};
         },
         "El renglon 1 en la cuenta del cargo tiene los datos de Cuenta incompletos ó incorrectos ", 2},
    };
    for (const Caso& c : casos) {
        // Messages pile up in `ui`, and each case expects exactly one.
        ui.clear();
        Registro r = carga();
        // The first case is about the missing mode. The others get one, so that they pass that
        // check and reach the refusal of their own account.
        if (QByteArray(c.que) != "no validation mode") r.empresa[QStringLiteral("EMP_PttosValidarSoloCuenta")] = 1;
        // The name and the parameter change in every case, so that a save which wrote something
        // before refusing would show in the checks below.
        r.empresa[QStringLiteral("EMP_Nombre")] = QStringLiteral("OTRO NOMBRE");
        pon(r, QStringLiteral("PAR_NombreAlmacenista"), QStringLiteral("JUAN"));
        c.cambia(r);
        std::optional<DatosEmpresa::Rechazo> rechazo;
        // The lists of withholdings and transfers are checked only when the fourth argument is
        // true, so the account cases depend on it.
        EXPECT_FALSE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, true, &rechazo)) << c.que;
        ASSERT_TRUE(rechazo.has_value()) << c.que;
        EXPECT_EQ(rechazo->pestana, c.pestana) << c.que;
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)}) << c.que;
        EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(),
                  QStringLiteral("AGUA POTABLE"))
            << c.que;
        // The names table is left out of these counts because `carga` has already made its row.
        EXPECT_EQ(cuenta(QStringLiteral("GEN_Empresa_Parametros")), 0) << c.que;
        EXPECT_EQ(cuenta(QStringLiteral("GEN_Empresa_CuentasRetenciones")), 0) << c.que;
    }
}

TEST_F(DatosEmpresaTest, TheListsAreRewrittenWholeAndWithholdingsOnlyWithTheAccountStructure)
{
    // An account stored beforehand, to see that saving an empty list removes it.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentaNoValidar (EMP_Cuenta) VALUES ('5111')"));
    Registro r = carga();
    EXPECT_EQ(r.noValidar, QStringList{QStringLiteral("5111")});
    r.empresa[QStringLiteral("EMP_PttosValidarCuentayCCosto")] = 1;
    // The free lists stop at their first blank row and keep each account once.
    r.acopladas = {QStringLiteral(" 5121 "), QStringLiteral("5122"), QStringLiteral("5121"), QString(),
                   QStringLiteral("5999")};
    r.noValidar = {};
    // The blank row lies between two accounts on purpose: here the account after it is kept,
    // unlike in the free lists above.
    r.retenciones = {QStringLiteral("2117 001 001"), QString(), QStringLiteral("2117 001 002")};
    r.traspasos = {{QStringLiteral("2117 001 001"), QStringLiteral("2117 001 002")},
                   {QStringLiteral("2117 001 002"), QString()}};

    // Opened without the link: the withholding lists are neither checked nor written.
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    Registro leido = carga();
    // Of the five rows given, " 5121 " is stored without its blanks, "5122" follows, the second
    // "5121" is a repeat, and the blank row ends the list before "5999" is reached.
    EXPECT_EQ(leido.acopladas, (QStringList{QStringLiteral("5121"), QStringLiteral("5122")}));
    EXPECT_TRUE(leido.noValidar.isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Empresa_CuentasRetenciones")), 0);

    // With it: a blank withholding row ends the check, and every filled row is stored; a
    // transfer without its credit is not.
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, true)) << ui.messages().join('\n').toStdString();
    leido = carga();
    EXPECT_EQ(leido.retenciones, (QStringList{QStringLiteral("2117 001 001"), QStringLiteral("2117 001 002")}));
    ASSERT_EQ(leido.traspasos.size(), 1);
    EXPECT_EQ(leido.traspasos.first().second, QStringLiteral("2117 001 002"));
}

// A fault in the middle of the save (the names procedure fails after the company row, the lists
// and the parameters were written) leaves every table as it was.
TEST_F(DatosEmpresaTest, AFallaMidSaveLeavesEveryTable)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_PttosValidarSoloCuenta = 1"));
    // The stored accounts differ from the ones saved below, so the test sees both an old row that
    // was deleted and a new one that stayed.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES ('5121')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasRetenciones (EMP_Cuenta) VALUES ('2117 001 001')"));
    Registro r = carga();
    r.empresa[QStringLiteral("EMP_Nombre")] = QStringLiteral("NOMBRE NUEVO");
    r.acopladas = {QStringLiteral("5999")};
    r.retenciones = {QStringLiteral("2117 001 002")};
    pon(r, QStringLiteral("PAR_NombreAlmacenista"), QStringLiteral("JUAN"));
    // Registering under the same name replaces the real procedure, so the fault comes from inside
    // the save's own call.
    db::registerProcedure(QStringLiteral("GEN_ActualizaNombresLabels"),
                          [](db::Connection&, const QVariantList&) -> db::Recordset {
                              throw db::DbError(db::native::Other, QStringLiteral("falla de prueba"));
                          });
    // The database error does not reach the caller: the save catches it, tells it and answers
    // false.
    EXPECT_FALSE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, true));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Error número: 50000: falla de prueba")});
    // The transaction must be closed as well as undone. Left open, the next statements on this
    // shared connection would still run inside it.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(), QStringLiteral("AGUA POTABLE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto")).toString(),
              QStringLiteral("5121"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasRetenciones")).toString(),
              QStringLiteral("2117 001 001"));
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Empresa_Parametros")), 0);
}

TEST_F(DatosEmpresaTest, ParametersTakeTheirKindsAndTheProceduresRefuseAWrongCount)
{
    Registro r = carga();
    r.empresa[QStringLiteral("EMP_PttosValidarSoloCuenta")] = 1;
    // A whole-number parameter takes the number at the start of the text, here 12, and the amount
    // below loses its "$", blank and comma to become 12500.50.
    pon(r, QStringLiteral("PAR_MaxRenCapturaSMS"), QStringLiteral("12 renglones"));
    pon(r, QStringLiteral("PAR_LimiteCajaPagadora"), QStringLiteral("$ 12,500.50"));
    pon(r, QStringLiteral("PAR_XMLFactura"), true);
    pon(r, QStringLiteral("PAR_RutaXML"), QStringLiteral("/srv/facturas"));
    pon(r, QStringLiteral("PAR_CtaGastosPorPagar"), QStringLiteral("2119 001 001"));
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_EQ(parametro(QStringLiteral("PAR_CtaGastosPorPagar")).toString(), QStringLiteral("2119 001 001"));
    EXPECT_EQ(parametro(QStringLiteral("PAR_MaxRenCapturaSMS")).toInt(), 12);
    // Compared as Decimal, so the cents are checked exactly and not through a rounded
    // floating-point number.
    EXPECT_EQ(parametro(QStringLiteral("PAR_LimiteCajaPagadora")).value<Decimal>(),
              Decimal::parse(QStringLiteral("12500.50")).value());
    EXPECT_EQ(parametro(QStringLiteral("PAR_XMLFactura")).toInt(), 1);
    EXPECT_EQ(Parametros.PAR_RutaXML, QStringLiteral("/srv/facturas"));
    // These pin the order of the parameters list. A column put in before them would move all three
    // positions, and with them the values that go by position.
    EXPECT_EQ(DatosEmpresa::PosicionParametro(QStringLiteral("PAR_XMLFactura")), 63);
    EXPECT_EQ(DatosEmpresa::PosicionParametro(QStringLiteral("PAR_RutaXML")), 64);
    EXPECT_EQ(DatosEmpresa::PosicionParametro(QStringLiteral("PAR_CtaGastosPorPagar")), 65);

    // Both procedures must throw when they get too few values, instead of filling in the rest.
    // Here one gets two values and the other a single one.
    EXPECT_THROW(gCnn.callProcedure(QStringLiteral("GEN_ActualizaParametros"), {1, 0}), db::DbError);
    EXPECT_THROW(gCnn.callProcedure(QStringLiteral("GEN_ActualizaNombresLabels"), {1}), db::DbError);
}

TEST_F(DatosEmpresaTest, TheLinkTextRoundTrips)
{
    using EnlaceContable::Campos;
    struct Caso {
        const char* guardado;
        bool servidor;
        const char* ruta;
    };
    // The file kind, and the texts that carry no link.
    const Caso casos[] = {{"1 /datos/conta.db", false, "/datos/conta.db"}, {"1", false, ""}, {"", false, ""}};
    for (const Caso& c : casos) {
        // Starts as true, so that the texts without a link pass only if the reading itself sets it
        // to false.
        bool valido = true;
        const Campos campos = EnlaceContable::Lee(QString::fromUtf8(c.guardado), &valido);
        EXPECT_EQ(campos.servidor, c.servidor) << c.guardado;
        EXPECT_EQ(campos.ruta, QString::fromUtf8(c.ruta)) << c.guardado;
        EXPECT_EQ(valido, QByteArray(c.ruta).size() > 0) << c.guardado;
        // Only a text that carries a link is composed again, and it must come back character by
        // character.
        if (valido) {
            EXPECT_EQ(EnlaceContable::Compone(campos), QString::fromUtf8(c.guardado));
        }
    }
    // A path with a blank is read back only up to the blank.
    Campos conBlanco;
    conBlanco.ruta = QStringLiteral("/mis datos/conta.db");
    EXPECT_EQ(EnlaceContable::Lee(EnlaceContable::Compone(conBlanco)).ruta, QStringLiteral("/mis"));
    // A server link with an empty passcode keeps its empty word and loads back the same.
    Campos servidor;
    // The blanks around the server and the user are there to be dropped; the text read back must
    // have neither.
    servidor.servidor = true;
    servidor.nombreServidor = QStringLiteral(" conta.local:5432 ");
    servidor.usuario = QStringLiteral(" contador ");
    servidor.baseDatos = QStringLiteral("BRELITH");
    const QString texto = EnlaceContable::Compone(servidor);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("2 conta.local:5432 @"))) << texto.toStdString();
    // The words are told apart by single blanks, so the two blanks before the database name
    // enclose the empty passcode. With only one of them, the name would be read in the passcode's
    // place.
    EXPECT_TRUE(texto.endsWith(QStringLiteral("  BRELITH"))) << texto.toStdString();
    const Campos leido = EnlaceContable::Lee(texto);
    EXPECT_TRUE(leido.servidor);
    EXPECT_EQ(leido.nombreServidor, QStringLiteral("conta.local:5432"));
    EXPECT_EQ(leido.usuario, QStringLiteral("contador"));
    EXPECT_EQ(leido.clave, QString());
    EXPECT_EQ(leido.baseDatos, QStringLiteral("BRELITH"));

    // Through the save: the stored text and the switch come back as they were written.
    Registro r = carga();
    r.empresa[QStringLiteral("EMP_PttosValidarSoloCuenta")] = 1;
    r.empresa[QStringLiteral("EMP_DBaseContable")] = texto;
    r.empresa[QStringLiteral("EMP_EnlaceContable")] = 0;
    // Set to true beforehand, since a check that ran in spite of the switch could turn it off, and
    // the last line would show it.
    gBaseContableDisponible = true;
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_EQ(carga().empresa.value(QStringLiteral("EMP_DBaseContable")).toString(), texto);
    // With the link off the save checks nothing and leaves the flag alone.
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(gBaseContableDisponible);
}

TEST_F(DatosEmpresaTest, TheLinkIsAvailableAfterASaveOnlyWithANonBlankAccountMask)
{
    Registro r = carga();
    r.empresa[QStringLiteral("EMP_PttosValidarSoloCuenta")] = 1;
    r.empresa[QStringLiteral("EMP_EnlaceContable")] = 1;
    r.empresa[QStringLiteral("EMP_DBaseContable")] = conta->enlace();
    // Starts as false, so that the true found afterwards can only come from the save.
    gBaseContableDisponible = false;
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_TRUE(gBaseContableDisponible);
    EXPECT_TRUE(ui.messages().isEmpty());
    // The check of the link must not leave the accounting connection open behind it.
    EXPECT_FALSE(gCnnContable.isOpen());

    // The account mask becomes a single blank: the row is still there, but its value is as good as
    // missing.
    conta->ejecuta(QStringLiteral("UPDATE \"Configuracion de Empresa\" SET VALOR = ' ' WHERE ID = 'RCTA'"));
    // A link that fails its check does not undo the save, which still answers true. The clerk is
    // told, and the flag, true since the save before, goes to false.
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_FALSE(gBaseContableDisponible);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "La base de datos de contabilidad no contiene los datos requeridos por el sistema")});

    // A link of one word names nothing: the setting is emptied and the link is not available.
    ui.clear();
    r.empresa[QStringLiteral("EMP_DBaseContable")] = QStringLiteral("1");
    ASSERT_TRUE(DatosEmpresa::GuardaYRelee(gCnn, 1, r, false));
    EXPECT_FALSE(gBaseContableDisponible);
    // The emptied setting is the one in memory, which the save reads again after writing.
    EXPECT_TRUE(Parametros.EMP_DBaseContableCta.isEmpty());
    EXPECT_EQ(ui.messages().size(), 1);
}

} // namespace
} // namespace talvero::test
