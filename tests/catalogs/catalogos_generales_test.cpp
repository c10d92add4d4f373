// The general grid catalogs on both engines, without widgets: each window's own rules over the
// grid catalog pattern — the warehouse's account against the chart, the movement types' kinds,
// the single base currency, the number columns' limits and formats, the destinations' fixed
// values — and the texts of a refused delete.
#include "catalogos_generales_fixture.h"

#include "catalogs/catalogos_generales.h"

namespace talvero::test {
namespace {

using CatalogosGenerales = CatalogosGeneralesTest;

const QString kSinCuenta = QStringLiteral("La cuenta no esta registrada");
const QString kPreguntaCuenta =
    QStringLiteral("El nombre de la cuenta seleccionada es ALMACEN GENERAL\r\n ¿Está correcto?");

// ---- Warehouses ---------------------------------------------------------------------------

// A warehouse reaches the table only once it has a key, a name and an account of the chart that
// the user confirmed by its name; "%" or an account the user does not confirm is never stored.
TEST_F(CatalogosGenerales, WarehouseIsWrittenOnceItHasKeyNameAndConfirmedAccount)
{
    EscenaRejilla e(Catalogos::Almacen());
    EXPECT_EQ(e.ventana.total, 0);
    e.cat.Alta();
    EXPECT_EQ(e.celda(0, 0), QStringLiteral("1"));
    e.escribe(0, 1, QStringLiteral("CENTRAL"));
    EXPECT_TRUE(e.escrituras().isEmpty()); // no account yet

    e.escribe(0, 5, QStringLiteral("%"));
    EXPECT_EQ(e.celda(0, 5), QString());
    ui.answer(vbNo);
    e.escribe(0, 5, QStringLiteral("1150 001"));
    EXPECT_EQ(e.celda(0, 5), QString());
    EXPECT_TRUE(e.escrituras().isEmpty());

    ui.answer(vbYes);
    e.escribe(0, 5, QStringLiteral("1150 001 "));
    EXPECT_TRUE(e.escrituras().isEmpty()); // complete and confirmed: written once the clerk leaves it
    e.deja();
    ASSERT_EQ(e.escrituras().size(), 1);
    EXPECT_EQ(e.escrituras().first().valores, (QVariantList{3, 1, 1, QStringLiteral("CENTRAL"), QString(), QString(),
                                                            QString(), false, 1, 0, QStringLiteral("1150 001")}));
    EXPECT_EQ(ui.messages(), (QStringList{kSinCuenta, kPreguntaCuenta, kPreguntaCuenta}));
    EXPECT_EQ(filas(QStringLiteral("SELECT EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab FROM INV_Almacen")),
              QStringList{QStringLiteral("1|1|CENTRAL|1150 001")});
    EXPECT_EQ(e.ventana.total, 1);
    EXPECT_EQ(e.celda(0, 6), QStringLiteral("1")); // the stored key

    // The person names are written with the row, but typing them marks nothing.
    e.rejilla.Coloca(0, 3);
    e.usuario.teclea(QStringLiteral("ANA"));
    EXPECT_FALSE(e.cat.Tecleo());
    EXPECT_TRUE(e.ventana.barra);
    e.usuario.enter();
    EXPECT_EQ(filas(QStringLiteral("SELECT ALM_NombreControlInventarios FROM INV_Almacen")),
              QStringList{QStringLiteral("ANA")});
}

// F3 on the account column picks an account of the chart and commits it as if typed: the same
// confirmation, and the cell shows it once written.
TEST_F(CatalogosGenerales, WarehouseAccountPickedWithF3IsConfirmedAndWritten)
{
    ejecuta(QStringLiteral(
        "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES (1, 4, 'NORTE', '')"));
    EscenaRejilla e(Catalogos::Almacen());
    e.rejilla.Coloca(0, 5);
    e.ventana.cuenta = QStringLiteral("1150 001");
    ui.answer(vbYes);
    int f3 = 114;
    e.cat.TeclaEnRejilla(f3);
    EXPECT_EQ(f3, 0);
    EXPECT_EQ(e.ventana.camposLocaliza.DabaseName, QStringLiteral("CUENTAS"));
    EXPECT_EQ(e.ventana.camposLocaliza.BDConta, 1);
    EXPECT_EQ(e.celda(0, 5), QStringLiteral("1150 001"));
    EXPECT_EQ(filas(QStringLiteral("SELECT ALM_CuentaContab FROM INV_Almacen")),
              QStringList{QStringLiteral("1150 001")});
    EXPECT_EQ(ui.messages(), QStringList{kPreguntaCuenta});
}

// Without the accounting link there is no chart: the account is taken as typed.
TEST_F(CatalogosGenerales, WarehouseAccountWithoutTheLinkIsTakenAsTyped)
{
    Parametros.EMP_EnlaceContable = false;
    EscenaRejilla e(Catalogos::Almacen());
    e.cat.Alta();
    e.escribe(0, 1, QStringLiteral("SUR"));
    e.escribe(0, 5, QStringLiteral("1150 009"));
    e.deja();
    EXPECT_EQ(filas(QStringLiteral("SELECT ALM_CuentaContab FROM INV_Almacen")),
              QStringList{QStringLiteral("1150 009")});
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The refused delete and key change of a warehouse that others name, with the window's words;
// a duplicate key in the grid is refused with the plain message.
TEST_F(CatalogosGenerales, WarehouseReferencedCannotGoNorChangeItsKey)
{
    ejecuta(QStringLiteral(
        "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES (1, 1, 'CENTRAL', '1150 001')"));
    ejecuta(QStringLiteral(
        "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES (1, 2, 'NORTE', '1150 001')"));
    uso({QStringLiteral("EMP_Clave"), QStringLiteral("ALM_Clave")}, {1, 1});
    EscenaRejilla e(Catalogos::Almacen());
    const QString k547 =
        QStringLiteral("El Almacen  NO PUEDE  ser\r\nmodificado o eliminado  ya  que \r\n alguno de los "
                       "PRODUCTOS hacen referencia a él.");
    e.rejilla.Coloca(0, 0);
    ui.answer(vbYes);
    e.cat.Baja();
    EXPECT_EQ(e.celda(0, 1), QStringLiteral("CENTRAL"));
    e.escribe(0, 0, QStringLiteral("7"));
    EXPECT_EQ(e.celda(0, 0), QStringLiteral("1")); // the stored key is back
    e.escribe(1, 0, QStringLiteral("1"));
    EXPECT_EQ(
        ui.messages(),
        (QStringList{QStringLiteral("¿Desea ELIMINAR el Almacen 1 ?\r\n    \r\nUna vez eliminado el "
                                    "registro no se podrá recuperar "),
                     k547, k547, QStringLiteral("YA CAPTURO el almacén con clave 1 anteriormente, Verifique...")}));
    EXPECT_EQ(ui.shown().at(1).style, vbOKOnly);
    EXPECT_EQ(filas(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen ORDER BY ALM_Clave")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The blank new-row position has nothing to delete.
    ui.clear();
    e.rejilla.Coloca(2, 0);
    e.cat.Baja();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El renglón que trata de ELIMINAR NO TIENE DATOS...")});
}

// ---- Origins and destinations -------------------------------------------------------------

TEST_F(CatalogosGenerales, OriginDestinationTakesAKeyAbove999AndItsDirectorateAsANumber)
{
    EscenaRejilla e(Catalogos::TipoOrigenDestino());
    e.cat.Alta();
    e.escribe(0, 0, QStringLiteral("1500"));
    e.escribe(0, 1, QStringLiteral("TALLER"));
    e.escribe(0, 3, QStringLiteral("07"));
    e.deja();
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT TOD_Clave, TOD_Descripcion, TOD_Direccion FROM INV_TipoOrigenDestino WHERE TOD_Clave <> 0")),
              QStringList{QStringLiteral("1500|TALLER|7")});
    EXPECT_EQ(e.celda(0, 3), QStringLiteral("7"));
    uso({QStringLiteral("TOD_Clave")}, {1500});
    ui.answer(vbYes);
    e.rejilla.Coloca(0, 0);
    e.cat.Baja();
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("El Origen/Destino  NO PUEDE  ser modificado o eliminado ya que alguno "
                             "de los movimientos de inventario hacen referencia a él."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
}

// ---- Movement types -------------------------------------------------------------------------

// Entry and exit types share keys; every statement stays within the kind listed, and every
// write sends format 1.
TEST_F(CatalogosGenerales, MovementTypesOfBothKindsShareKeys)
{
    ejecuta(QStringLiteral(
        "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, FOR_Clave) VALUES ('S', 5, 'MERMA', 7)"));
    EscenaRejilla e(Catalogos::TipoEntradaSalida(u'S'));
    EXPECT_EQ(e.celda(0, 2), QStringLiteral("Otras Salidas"));
    Catalogos::AplicaTipoEntradaSalida(e.cat.definicionVariable(), u'E');
    e.rejilla.FijaRenglones(0);
    e.cat.Inicializa();
    e.cat.Carga();
    EXPECT_EQ(e.ventana.total, 0);
    e.cat.Alta();
    e.escribe(0, 0, QStringLiteral("5"));
    e.escribe(0, 1, QStringLiteral("DONACION"));
    EXPECT_EQ(e.celda(0, 2), QStringLiteral("Otras Entradas"));
    e.usuario.marca(0, 4); // A.C.: the new row takes the click, and goes whole as the clerk leaves it
    e.deja();
    EXPECT_EQ(filas(QStringLiteral("SELECT TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto, "
                                   "FOR_Clave FROM INV_TipoEntradaSalida ORDER BY TES_Tipo")),
              (QStringList{QStringLiteral("E|5|DONACION|0|1|1"), QStringLiteral("S|5|MERMA|0|0|7")}));
    // A duplicate is told by the kind; a delete leaves the other kind's type.
    e.cat.Alta();
    e.escribe(1, 0, QStringLiteral("5"));
    ui.answer(vbYes);
    e.rejilla.Coloca(0, 0);
    e.cat.Baja();
    EXPECT_EQ(ui.messages().first(),
              QStringLiteral("YA CAPTURO el  tipo de ENTRADA con clave 5 anteriormente, Verifique..."));
    EXPECT_EQ(filas(QStringLiteral("SELECT TES_Tipo, TES_Clave, FOR_Clave FROM INV_TipoEntradaSalida")),
              QStringList{QStringLiteral("S|5|7")});

    // Back on the exits: a save of the type written before this window existed gets format 1.
    Catalogos::AplicaTipoEntradaSalida(e.cat.definicionVariable(), u'S');
    e.rejilla.FijaRenglones(0);
    e.cat.Inicializa();
    e.cat.Carga();
    e.escribe(0, 1, QStringLiteral("MERMAS"));
    uso({QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave")}, {QStringLiteral("S"), 5});
    ui.clear();
    ui.answer(vbYes);
    e.rejilla.Coloca(0, 0);
    e.cat.Baja();
    EXPECT_EQ(filas(QStringLiteral("SELECT TES_Descripcion, FOR_Clave FROM INV_TipoEntradaSalida")),
              QStringList{QStringLiteral("MERMAS|1")});
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("El Tipo de SALIDA NO PUEDE  ser\r\nmodificado o eliminado  ya  que \r\n "
                             "algun documento de SALIDA hace referencia a él."));
    // The cost flags of exits cannot change; the count is of the kind listed.
    EXPECT_TRUE(e.cat.definicion().columnas.at(3).soloLectura);
    EXPECT_EQ(e.ventana.total, 1);
}

// Changing the key of a written type moves its row within its kind.
TEST_F(CatalogosGenerales, MovementTypeKeyChangeUpdatesTheRowOfTheOldKey)
{
    ejecuta(QStringLiteral(
        "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('S', 2, 'CONSUMO')"));
    EscenaRejilla e(Catalogos::TipoEntradaSalida(u'S'));
    e.escribe(0, 0, QStringLiteral("9"));
    EXPECT_EQ(filas(QStringLiteral("SELECT TES_Tipo, TES_Clave, TES_Descripcion FROM INV_TipoEntradaSalida")),
              QStringList{QStringLiteral("S|9|CONSUMO")});
    EXPECT_EQ(e.celda(0, 6), QStringLiteral("9"));
}

// ---- Currencies and taxes ------------------------------------------------------------------

class Monedas : public CatalogosGeneralesTest {
protected:
    void SetUp() override
    {
        CatalogosGeneralesTest::SetUp();
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (2, 'DOLARES', 17.5, 0)"));
    }
    static QStringList monedas()
    {
        return filas(
            QStringLiteral("SELECT TIM_Clave, TIM_Paridad, TIM_Activo FROM GEN_TipoMoneda WHERE TIM_Clave <> 0 "
                           "ORDER BY TIM_Clave"));
    }
};

// One base currency: a second mark is refused; once the only mark goes, the window does not
// close until a currency is marked again.
TEST_F(Monedas, SecondBaseCurrencyIsRefusedAndTheWindowNeedsOne)
{
    EscenaRejilla e(Catalogos::TipoMoneda());
    EXPECT_EQ(e.celda(1, 2), QStringLiteral("17.50"));
    EXPECT_TRUE(Catalogos::HayMonedaBase(e.cat));
    e.usuario.marca(1, 3);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No PUEDE señalar 2 tipos de moneda base, Verifique...")});
    EXPECT_EQ(e.celda(1, 3), QStringLiteral("0"));
    e.usuario.marca(0, 3); // the base currency unmarked
    EXPECT_FALSE(Catalogos::HayMonedaBase(e.cat));
    ui.clear();
    e.rejilla.Coloca(5, 1);
    EXPECT_FALSE(e.cat.PuedeCerrar());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "No se ha señalado el tipo de MONEDA BASE para las operaciones del sistema, favor de hacerlo.")});
    EXPECT_EQ(e.rejilla.Renglon(), 0);
    EXPECT_EQ(e.rejilla.Columna(), 3);
    e.usuario.marca(1, 3);
    EXPECT_TRUE(e.cat.PuedeCerrar());
    EXPECT_EQ(monedas(), (QStringList{QStringLiteral("1|1|0"), QStringLiteral("2|17.5|1")}));
}

// The mark follows only a save that succeeded: another workstation marked its own base
// currency meanwhile, the table refuses the second one, and the window still has none.
TEST_F(Monedas, BaseMarkFollowsOnlyASuccessfulSave)
{
    EscenaRejilla e(Catalogos::TipoMoneda());
    e.usuario.marca(0, 3);
    ASSERT_FALSE(Catalogos::HayMonedaBase(e.cat));
    ejecuta(QStringLiteral("UPDATE GEN_TipoMoneda SET TIM_Activo = 1 WHERE TIM_Clave = 1"));
    ui.clear();
    e.usuario.marca(1, 3);
    EXPECT_TRUE(e.cat.ErrorGuardar());
    EXPECT_FALSE(Catalogos::HayMonedaBase(e.cat));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Error número: 2627, ")))
        << ui.messages().first().toStdString();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Operación cancelada, el registro NO SERA ACTUALIZADO..."));
    EXPECT_EQ(monedas(), (QStringList{QStringLiteral("1|1|1"), QStringLiteral("2|17.5|0")}));
}

// Rates up to 9,999.99, typed with digits and a point only, shown with the window's format;
// a row without rate reaches no procedure, the first row too.
TEST_F(Monedas, RateLimitFormatAndIncompleteRows)
{
    EscenaRejilla e(Catalogos::TipoMoneda());
    e.rejilla.Coloca(1, 2);
    e.usuario.teclea(QStringLiteral("1a,0000"));
    EXPECT_EQ(e.rejilla.edicion, QStringLiteral("10000"));
    e.usuario.enter();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El tipo de cambio no debe de ser mayor a 9,999.99, verifique...")});
    e.usuario.tecla(27);
    e.escribe(1, 2, QStringLiteral("9999.99"));
    EXPECT_EQ(e.celda(1, 2), QStringLiteral("9,999.99"));
    EXPECT_EQ(e.escrituras().last().valores.at(4).value<Decimal>().toString(2), QStringLiteral("9999.99"));

    ui.clear();
    e.rejilla.FijaTexto(0, 2, QString());
    ui.answer(vbYes);
    e.rejilla.Coloca(0, 0);
    const int escritas = int(e.escrituras().size());
    e.cat.Baja();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Los datos estan incompletos"));
    EXPECT_EQ(e.escrituras().size(), escritas); // no call reached the procedure
    EXPECT_EQ(monedas().size(), 2);
}

TEST_F(CatalogosGenerales, TaxPercentageUpTo9999HundredthsShownWithTwoDecimals)
{
    EscenaRejilla e(Catalogos::TipoImpuesto());
    e.cat.Alta();
    e.escribe(0, 1, QStringLiteral("IVA"));
    e.escribe(0, 2, QStringLiteral("100"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "El porcentaje del impuesto aplicado no debe de ser mayor a 99.99, verifique...")});
    e.usuario.tecla(27);
    e.escribe(0, 2, QStringLiteral("16"));
    EXPECT_EQ(e.celda(0, 2), QStringLiteral("16.00"));
    e.deja();
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT TII_Clave, TII_Descripcion, TII_Porcentaje FROM GEN_TipoImpuesto WHERE TII_Clave <> 0")),
              QStringList{QStringLiteral("1|IVA|16")});
}

// ---- Destinations with an alternate budget item ---------------------------------------------

TEST_F(CatalogosGenerales, DestinationIsWrittenWithItsItemAndTheFixedValues)
{
    EscenaRejilla e(Catalogos::PartidasAlternas());
    e.cat.Alta();
    e.escribe(0, 1, QStringLiteral("PLANTA NORTE"));
    EXPECT_TRUE(e.escrituras().isEmpty());
    e.rejilla.Coloca(0, 2);
    e.ventana.cuenta = QStringLiteral("5121 002");
    e.cat.BuscaEnColumna();
    e.deja();
    ASSERT_EQ(e.escrituras().size(), 1);
    EXPECT_EQ(e.escrituras().first().valores, (QVariantList{3, 1, QStringLiteral("PLANTA NORTE"), QStringLiteral(" "),
                                                            QStringLiteral("5121 002"), QStringLiteral("A"), 1}));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT EMP_Clave, INV_DestinoClave, INV_DestinoCuentaMayor, INV_DestinoPartidaAlterna, "
                             "INV_DestinoTipo FROM INV_DestinosPartidas")),
        QStringList{QStringLiteral("1|1||5121 002|A")});
    EXPECT_EQ(e.ventana.camposLocaliza.FldCveMaxLen, 15);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A catalog with no stored-key column (the destinations') rewrites a written row under its own
// key: renaming it is no duplicate of itself.
TEST_F(CatalogosGenerales, WrittenDestinationIsRenamedUnderItsOwnKey)
{
    EscenaRejilla e(Catalogos::PartidasAlternas());
    e.cat.Alta();
    e.escribe(0, 1, QStringLiteral("PLANTA NORTE"));
    e.rejilla.Coloca(0, 2);
    e.ventana.cuenta = QStringLiteral("5121 002");
    e.cat.BuscaEnColumna();
    e.deja();
    ASSERT_EQ(e.escrituras().size(), 1);
    e.escribe(0, 1, QStringLiteral("PLANTA SUR"));
    EXPECT_EQ(e.escrituras().size(), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT INV_DestinoClave, INV_DestinoNombre FROM INV_DestinosPartidas")),
              QStringList{QStringLiteral("1|PLANTA SUR")});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
