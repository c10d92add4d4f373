// The suppliers on both engines, without widgets: the tax-id check as a table with the user's
// answers scripted, the load and the field checks, the record routine (find, new key, save,
// moves, delete and its refusals) with its log lines, the Guardar checks, a save that another
// workstation's supplier or the database refuses, and the quotation request's hand-over.
#include "catalogos_fixture.h"

#include "catalogs/proveedores.h"
#include "core/sesion/parametros.h"

namespace talvero::test {
namespace {

using namespace cajaProveedor;

// ---- The tax id ---------------------------------------------------------------------------

struct CasoRFC {
    const char* tecleado;
    // Empty when nothing is asked. A plain notice such as kFecha takes no answer, though it does
    // appear in preguntas.
    QList<int> respuestas; // answers to the questions, in order
    // What the caller's string holds afterwards, since VerificaRFC rewrites its argument; it is
    // compared for refused ids too.
    const char* normalizado;
    bool aceptado;
    // Compared as a whole list, so a missing, extra or reordered message fails the row.
    QStringList preguntas; // texts shown
};

const QString kDigito = QStringLiteral("ERROR en Dígito Verificador, ¿Desea dejarlo así?");
const QString kForma = QStringLiteral("Error al Capturar el RFC, ¿Desea dejarlo así?");
const QString kFecha = QStringLiteral("Error en Fecha de nacimiento AAMMDD: Posiciones 5-10, verifique...");
// The blank at the end belongs to the expected text, because messages are compared character for
// character.
const QString kBuey = QStringLiteral("CORREGIR la palabra inconveniente a BXEY, ¿Desea dejarlo así? ");

// The check digit weighs the first twelve characters from 13 down to 2, with A as 10, X as 34 and
// a blank as 37. For " ABC990101XX" the sum is 1175, which leaves 9 when divided by 11, and 11 - 9
// = 2: the id ending in 2 passes silently and the one ending in 1 raises the question. For
// "ABCD990101XY" the sum is 859, which leaves 1, and the resulting 10 is written as A.
TEST(VerificaRFC, TableOfIdsWithTheUsersAnswers)
{
    // A bad date ends the check at once: ABCD990231XX1 has a wrong digit as well (2 would fit),
    // yet only the date notice is expected and no answer is scripted.
    const QList<CasoRFC> casos = {
        // A company's 12 characters get a blank in front that counts 37 at weight 13.
        {"abc-990101-xx1", {vbYes}, " ABC990101XX1", true, {kDigito}},
        {"abc-990101-xx2", {}, " ABC990101XX2", true, {}},
        {"GODE561231GR8", {}, "GODE561231GR8", true, {}},
        {"ABCD990101XYA", {}, "ABCD990101XYA", true, {}},
        {"ABCD9901011", {vbYes}, "ABCD9901011", true, {kForma}},
        {"ABCD990101XYZ1", {vbNo}, "ABCD990101XYZ1", false, {kForma}},
        {"BUEY800101AB2", {vbYes}, "BUEY800101AB2", true, {kBuey}},
        {"BUEY800101AB2", {vbNo}, "BUEY800101AB2", false, {kBuey}},
        // A wrong digit kept still meets the word test.
        {"BUEY800101AB5", {vbYes, vbYes}, "BUEY800101AB5", true, {kDigito, kBuey}},
        {"ABCD990231XX1", {}, "ABCD990231XX1", false, {kFecha}},
        // Letters where the date goes read as year 00: the date passes, the form does not.
        {"ABCDXX0101AB1", {vbNo}, "ABCDXX0101AB1", false, {kForma}},
        {"ABC1990101AB1", {vbYes}, "ABC1990101AB1", true, {kForma}},
    };
    for (const CasoRFC& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        // A new script for each row keeps messages and unused answers from reaching the next one.
        // It is declared before ScopedUi so that it outlives the installation that points to it.
        ScriptedUi ui;
        ScopedUi instalada(&ui);
        for (int r : caso.respuestas)
            ui.answer(r);
        QString rfc = QString::fromUtf8(caso.tecleado);
        EXPECT_EQ(Proveedores::VerificaRFC(rfc), caso.aceptado);
        EXPECT_EQ(rfc, QString::fromUtf8(caso.normalizado));
        EXPECT_EQ(ui.messages(), caso.preguntas);
    }
}

TEST(VerificaRFC, DatesOfTheId)
{
    // February 29 passes for years 00 and 04 but not 01, the four 30-day months refuse day 31, and
    // month 13, day 00 and a short text fail. Blanks around a good date are tolerated.
    const QList<std::pair<const char*, bool>> casos = {{"000229", true},  {"010229", false}, {"040229", true},
                                                       {"990431", false}, {"990631", false}, {"990931", false},
                                                       {"991131", false}, {"990131", true},  {" 990101 ", true},
                                                       {"991301", false}, {"990100", false}, {"9901", false}};
    for (const auto& [fecha, valida] : casos) {
        QString f = QString::fromLatin1(fecha);
        EXPECT_EQ(Proveedores::FechaRFCValida(f), valida) << fecha;
    }
}

// ---- The record ---------------------------------------------------------------------------

class ProveedoresTest : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        // Both switches are set off explicitly so that no test depends on what was left in
        // Parametros. With PAR_RFCProveedor off, an empty tax id is accepted; GuardarChecksInOrder
        // turns it on for its last step.
        Parametros.EMP_EnlaceContable = false;
        Parametros.PAR_RFCProveedor = false;
        gCnn.execute(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
        // Currency 2 is stored as not active, yet the tests below expect it to be accepted when
        // typed and saved.
        gCnn.execute(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (2, 'DOLARES', 17, 0)"));
        gCnn.execute(QStringLiteral(
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (3, 'RETENCION ISR', 10)"));
    }
    // A supplier stored directly, as another workstation would.
    static void proveedor(int clave, const QString& nombre, int pago = 0)
    {
        // The row names currency 1 and tax 3, so it relies on the rows SetUp inserts. The pago
        // argument goes to PRO_TipoPago: -1 loads as credit and 0 as cash.
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Tipo, PRO_Grupo, PRO_EntidadFed, "
                "PRO_Estado, PRO_TipoMoneda, PRO_TipoPago, PRO_Retencion) VALUES (?, ?, 2, 1, 22, 'QUERÉTARO', 1, ?, 3)"),
            {clave, nombre, pago});
    }
    // Types a complete supplier on the screen, as a user does (a change of each field).
    static void teclea(Proveedores& p, const QString& nombre)
    {
        // A reference, so the assignments reach the supplier's own screen. The key, the tax id and
        // the withholding are left alone, which lets the same typing serve a new supplier and a
        // stored one.
        PantallaProveedor& s = p.pantalla;
        s.caja[Nombre] = nombre;
        s.caja[Calle] = QStringLiteral("Av. Juárez");
        s.caja[NumExterior] = QStringLiteral("s/n");
        s.caja[Telefono] = QStringLiteral("442 123 4567");
        s.caja[Fax] = QStringLiteral("442 123 4568");
        s.caja[Ciudad] = QStringLiteral("QUERÉTARO");
        s.caja[CodigoPostal] = QStringLiteral("01000");
        s.caja[Moneda] = QStringLiteral("2");
        s.caja2[2] = QStringLiteral("5.5");
        s.origen = 2;
        s.tipo = 2;
        s.grupo = 3;
        s.estado = 22;
        // Called after estado is set, so that it works from the new value 22 and not from the
        // previous one.
        p.CambiaEstado();
        s.credito = true;
        // Comes last, when the fields already hold their new values; Guardar and Cerrar are then
        // tested as they behave with pending changes.
        p.Cambia();
    }
    static QStringList filas(const QString& sql)
    {
        // Turns each row into one string with its columns joined by a bar, so a whole result can
        // be compared with a short list such as "1|UNO". Row order is whatever the query asks for,
        // so queries that may give several rows need an ORDER BY.
        QStringList lista;
        for (db::Recordset rs = gCnn.execute(sql); !rs.eof(); rs.moveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.fieldCount(); ++i)
                campos << MenuModulo::NzTexto(rs.value(i));
            lista << campos.join(u'|');
        }
        return lista;
    }
    static QStringList bitacora()
    {
        // Ordered by BIT_Id so that entries come in a fixed order. In these tests BIT_Accion is 1
        // for a new supplier, 2 for a deletion and 3 for a change.
        return filas(
            QStringLiteral("SELECT BIT_Documento, BIT_Accion, BIT_Descripcion FROM GEN_Bitacora ORDER BY BIT_Id"));
    }
};

TEST_F(ProveedoresTest, EmptyTableOpensOnANewSupplierWithDefaults)
{
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    const PantallaProveedor& s = p.pantalla;
    EXPECT_TRUE(s.mensajeAlta);
    // With no supplier stored the proposed key is 1.
    EXPECT_EQ(s.caja.at(Clave), QStringLiteral("1"));
    EXPECT_EQ(s.tipo, 1);
    EXPECT_EQ(s.grupo, 1);
    EXPECT_EQ(s.estado, 26);
    EXPECT_EQ(s.label3, QStringLiteral("26"));
    EXPECT_EQ(s.caja.at(Moneda), QStringLiteral("1"));
    EXPECT_EQ(s.label2, QStringLiteral("PESOS"));
    EXPECT_EQ(s.totalReg, QStringLiteral("0"));
    EXPECT_TRUE(p.tablaVacia);
    EXPECT_FALSE(s.barra.inicio);
    EXPECT_TRUE(s.barra.otro);
    EXPECT_EQ(p.estados.size(), 32);
    EXPECT_TRUE(ui.messages().isEmpty());

    // The first supplier is saved with what was typed, logged, and the screen cleared around its key.
    teclea(p, QStringLiteral("ACME"));
    // Of the values typed, origen 2 is expected in PRO_TipoProveedor and credito true in
    // PRO_TipoPago as -1, while the postal code keeps its leading zero.
    p.Guardar();
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT PRO_Clave, PRO_Nombre, PRO_TipoProveedor, PRO_Tipo, PRO_Grupo, PRO_EntidadFed, "
                  "PRO_Estado, PRO_TipoMoneda, PRO_TipoPago, PRO_NumExterior, PRO_CodigoPostal, PRO_Descuento1 "
                  "FROM GEN_Proveedor WHERE PRO_Clave <> 0")),
              QStringList{QStringLiteral("1|ACME|2|2|3|22|QUERÉTARO|2|-1|s/n|01000|5.5")});
    EXPECT_EQ(bitacora(), QStringList{QStringLiteral("25|1|Prov. 1 Nombre: ACME")});
    // After the save the box still shows the key just stored, not the next free one, although the
    // name is cleared.
    EXPECT_EQ(s.caja.at(Clave), QStringLiteral("1"));
    EXPECT_TRUE(s.caja.at(Nombre).isEmpty());
    EXPECT_EQ(s.caja.at(Ciudad), QStringLiteral("QUERÉTARO")); // kept by LimpiaPantalla
    EXPECT_EQ(s.totalReg, QStringLiteral("1"));
    EXPECT_FALSE(p.cambios);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// Moves skip key 0 and say nothing at the ends; the load shows "Crédito" or "Contado" as stored.
TEST_F(ProveedoresTest, MovesSkipKeyZeroAndLoadThePaymentTerms)
{
    proveedor(3, QStringLiteral("TRES"), -1);
    proveedor(5, QStringLiteral("CINCO"), 0);
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // Opening shows the supplier with the highest key, here 5 and not 3.
    EXPECT_EQ(p.pantalla.caja.at(Nombre), QStringLiteral("CINCO"));
    EXPECT_FALSE(p.pantalla.credito);
    EXPECT_EQ(p.pantalla.label10, QStringLiteral("RETENCION ISR"));
    EXPECT_EQ(p.pantalla.totalReg, QStringLiteral("2"));
    p.Anterior();
    EXPECT_EQ(p.pantalla.caja.at(Nombre), QStringLiteral("TRES"));
    EXPECT_TRUE(p.pantalla.credito);
    p.Anterior(); // the first: nothing changes (key 0 is not a supplier)
    EXPECT_EQ(p.NumeroClave(), 3);
    // The first call goes from 3 to 5; the second is made at the last supplier and must leave it
    // in place.
    p.Siguiente();
    p.Siguiente();
    EXPECT_EQ(p.NumeroClave(), 5);
    p.Inicio();
    EXPECT_EQ(p.NumeroClave(), 3);
    p.Fin();
    EXPECT_EQ(p.NumeroClave(), 5);
    EXPECT_EQ(p.pantalla.barra.btnDefault, 7);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ProveedoresTest, OnlyKeyZeroMeansNoSupplier)
{
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // With no supplier to go to, both Inicio and Fin must end on a new supplier with key 1 and
    // never show the row of key 0.
    p.Inicio();
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("1"));
    p.Fin();
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("1"));
    EXPECT_TRUE(p.pantalla.barra.otro);
    EXPECT_FALSE(p.pantalla.barra.viCancelar);
}

// Finding a key: a stored one is shown; one not stored prepares a new supplier with that key.
TEST_F(ProveedoresTest, KeyBoxFindsOrPreparesANewSupplier)
{
    proveedor(4, QStringLiteral("CUATRO"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // Key 9 leaves a gap after 4 and is still taken as typed, not replaced by the next free key.
    // The second argument of ValidaCaja is the code of the key that left the box: 9 is Tab, 13 is
    // Enter.
    p.pantalla.caja[Clave] = QStringLiteral("9");
    EXPECT_TRUE(p.ValidaCaja(Clave, 9));
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("9"));
    EXPECT_TRUE(p.pantalla.caja.at(Nombre).isEmpty());
    p.pantalla.caja[Clave] = QStringLiteral("4");
    EXPECT_TRUE(p.ValidaCaja(Clave, 13));
    EXPECT_FALSE(p.pantalla.mensajeAlta);
    EXPECT_EQ(p.pantalla.caja.at(Nombre), QStringLiteral("CUATRO"));
    EXPECT_EQ(p.pantalla.barra.btnDefault, 9);
    // A negative key is refused outright and prepares no new supplier. Its message is the only one
    // expected in the whole test, so the two searches before it must have been silent.
    p.pantalla.caja[Clave] = QStringLiteral("-5");
    EXPECT_FALSE(p.ValidaCaja(Clave, 9));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La clave del Proveedor NO es VALIDA...")});
}

// The checks made when a field is left, and none while the key box holds nothing.
TEST_F(ProveedoresTest, FieldChecksOnLeaving)
{
    proveedor(4, QStringLiteral("CUATRO"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    struct Caso {
        int caja;
        const char* texto;
        bool acepta;
        // Null means that no message may appear, not that the message goes unchecked.
        const char* mensaje;
    };
    const QList<Caso> casos = {
        {NumExterior, "S/N", true, nullptr},
        {NumExterior, "s/n", true, nullptr},
        {NumExterior, "12A", true, nullptr},
        {NumExterior, "0", false, "El campo número exterior es dato requerido. Favor de verificar su captura..."},
        {NumExterior, "A12", false, "El campo número exterior es dato requerido. Favor de verificar su captura..."},
        {Fax, " ", false, "El campo fax es dato requerido. Favor de verificar su captura..."},
        {Telefono, "", false, "El campo teléfono es dato requerido. Favor de verificar su captura..."},
        {Moneda, "0", false, "El Tipo de Moneda es dato requerido. Favor de verificar su captura..."},
        {Moneda, "7", false, "NO Existe el Tipo de Moneda"},
        {Moneda, "2", true, nullptr},
        {Retencion, "0", true, nullptr}, // key 0 is the table's "none"
        {Retencion, "9", false, "NO Existe el Tipo de Impuesto"},
        {RFC, "", true, nullptr}, // not required by this company
    };
    // The rows share one supplier, so a text set by one row stays in its box for the following
    // ones; each result must depend on the box being checked alone.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(caso.caja).arg(QString::fromUtf8(caso.texto)).toStdString());
        // Forgets the previous row's messages, since the comparison below takes the full list.
        ui.clear();
        p.pantalla.caja[caso.caja] = QString::fromUtf8(caso.texto);
        EXPECT_EQ(p.ValidaCaja(caso.caja, 9), caso.acepta);
        EXPECT_EQ(ui.messages(), caso.mensaje ? QStringList{QString::fromUtf8(caso.mensaje)} : QStringList{});
    }
    // The label comes from the accepted "2"; the retention and tax id rows that follow it must not
    // disturb it.
    EXPECT_EQ(p.pantalla.label2, QStringLiteral("DOLARES"));
    // Esc, or an empty key box, checks nothing.
    ui.clear();
    // An empty fax is refused on Tab, as the blank one was above, so passing here is due to Esc
    // and then to the empty key box.
    p.pantalla.caja[Fax].clear();
    EXPECT_TRUE(p.ValidaCaja(Fax, 27));
    p.pantalla.caja[Clave].clear();
    EXPECT_TRUE(p.ValidaCaja(Fax, 9));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Guardar refuses, in order, what is missing; nothing is written.
TEST_F(ProveedoresTest, GuardarChecksInOrder)
{
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    teclea(p, QStringLiteral("ACME"));
    struct Paso {
        // Spoils one field of a complete screen, so that the message and the focus can be due to
        // that field alone.
        std::function<void(PantallaProveedor&)> quita;
        const char* mensaje;
        // Where the focus must land: a text box is given by its own index, and the three lists by
        // numbers counted from kLista.
        int foco;
    };
    const QList<Paso> pasos = {
        {[](PantallaProveedor& s) { s.tipo = 0; }, "Seleccione un Tipo de Proveedor, por favor...",
         PantallaProveedor::kLista},
        {[](PantallaProveedor& s) { s.grupo = 0; }, "Seleccione un Grupo, por favor...", PantallaProveedor::kLista + 1},
        {[](PantallaProveedor& s) { s.estado = 0; }, "Seleccione un Estado, por favor...",
         PantallaProveedor::kLista + 2},
        {[](PantallaProveedor& s) { s.caja[Clave] = QStringLiteral("0"); },
         "La clave es dato requerido. Favor de verificar su captura...", Clave},
        {[](PantallaProveedor& s) { s.caja[Nombre].clear(); },
         "El nombre es dato requerido. Favor de verificar su captura...", Nombre},
        {[](PantallaProveedor& s) { s.caja[Calle].clear(); },
         "El campo calle es dato requerido. Favor de verificar su captura...", Calle},
        {[](PantallaProveedor& s) { s.caja[NumExterior] = QStringLiteral("0"); },
         "El campo numero exterior es dato requerido. Favor de verificar su captura...", NumExterior},
        {[](PantallaProveedor& s) { s.caja[Telefono].clear(); },
         "El teléfono es dato requerido. Favor de verificar su captura...", Telefono},
        {[](PantallaProveedor& s) { s.caja[Fax].clear(); },
         "El campo fax es dato requerido. Favor de verificar su captura...", Fax},
        {[](PantallaProveedor& s) { s.caja[Ciudad].clear(); },
         "La Ciudad es dato requerido. Favor de verificar su captura...", Ciudad},
    };
    for (const Paso& paso : pasos) {
        // A copy and not a reference, because the next line alters the screen. It is put back at
        // the end of the round, so one row's gap is not still there when the next field is tested.
        const PantallaProveedor completa = p.pantalla;
        paso.quita(p.pantalla);
        ui.clear();
        p.Guardar();
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(paso.mensaje)});
        EXPECT_EQ(p.pantalla.foco, paso.foco) << paso.mensaje;
        // Reads the flag and clears it in one step. It belongs to the supplier object and not to
        // the screen, so restoring the screen would not reset it, and a stale true would hide a
        // row that failed to set it.
        EXPECT_TRUE(std::exchange(p.guardadoRehusado, false));
        p.pantalla = completa;
    }
    // teclea never types a tax id, so making it mandatory leaves the restored screen with just
    // this one thing missing.
    Parametros.PAR_RFCProveedor = true;
    ui.clear();
    p.Guardar();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El campo RFC es dato requerido. Favor de verificar su captura...")});
    EXPECT_EQ(filas(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave <> 0")), QStringList{});
}

// A change to a stored supplier updates it and logs a change.
TEST_F(ProveedoresTest, ChangeOfAStoredSupplierIsUpdatedAndLogged)
{
    proveedor(57, QStringLiteral("ACME"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    teclea(p, QStringLiteral("ACME DEL CENTRO"));
    // teclea switches credit on, so it is turned off again to see a cash supplier stored as 0. The
    // withholding must remain 3, because nothing typed touches it.
    p.pantalla.credito = false;
    p.Guardar();
    EXPECT_EQ(
        filas(QStringLiteral("SELECT PRO_Nombre, PRO_TipoPago, PRO_Retencion FROM GEN_Proveedor WHERE PRO_Clave = 57")),
        QStringList{QStringLiteral("ACME DEL CENTRO|0|3")});
    EXPECT_EQ(bitacora(), QStringList{QStringLiteral("25|3|Prov. 57 Nombre: ACME DEL CENTRO")});
}

// A new supplier whose key another workstation stored meanwhile takes the next free key; the
// supplier stored there is left as it was.
TEST_F(ProveedoresTest, NewSupplierNeverOverwritesOneStoredMeanwhile)
{
    proveedor(1, QStringLiteral("UNO"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // Alta proposes 2, one above the stored 1. The other workstation's row must be inserted after
    // this and before Guardar, or the proposal would already step over it.
    p.Alta();
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("2"));
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    teclea(p, QStringLiteral("NUEVO"));
    proveedor(2, QStringLiteral("DE OTRA ESTACION"));
    p.Guardar();
    // This is a notice and not a question: no answer is scripted, and the save goes on with key 3.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La clave 2 ya fue registrada en otra estación de trabajo, el "
                                                        "proveedor se registrará con la clave 3")});
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT PRO_Clave, PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave <> 0 ORDER BY PRO_Clave")),
              (QStringList{QStringLiteral("1|UNO"), QStringLiteral("2|DE OTRA ESTACION"), QStringLiteral("3|NUEVO")}));
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("3"));
}

// A save the database refuses says so and keeps what was typed; Cerrar then stays open.
TEST_F(ProveedoresTest, RefusedSaveKeepsWhatWasTypedAndTheWindowOpen)
{
    proveedor(1, QStringLiteral("UNO"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    teclea(p, QStringLiteral("UNO CAMBIADO"));
    // The delete itself is allowed because the stored supplier names currency 1. The screen names
    // currency 2, so it is the update that breaks the reference.
    gCnn.execute(QStringLiteral("DELETE FROM GEN_TipoMoneda WHERE TIM_Clave = 2")); // gone meanwhile
    p.Guardar();
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("No se llevó a cabo la inserción, favor de verificar"),
                                          QStringLiteral("Operación cancelada, el registro no será actualizado")}));
    // The typed name and the pending-change mark must survive the failure, so the user can correct
    // the currency and save again.
    EXPECT_EQ(p.pantalla.caja.at(Nombre), QStringLiteral("UNO CAMBIADO"));
    EXPECT_TRUE(p.cambios);
    EXPECT_TRUE(p.pantalla.barra.viCancelar);
    ui.clear();
    // Yes makes Cerrar save again, which fails for the same reason, so it returns false and the
    // window stays.
    ui.answer(vbYes);
    EXPECT_FALSE(p.Cerrar());
    EXPECT_EQ(ui.messages().first(), QStringLiteral("¿Desea guardar los cambios?"));
    EXPECT_EQ(filas(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = 1")),
              QStringList{QStringLiteral("UNO")});
    // A refused save must leave no log entry, even after two attempts.
    EXPECT_TRUE(bitacora().isEmpty());
    // No discards the changes and closes.
    ui.answer(vbNo);
    // Answering No skips the save, so the missing currency no longer matters and the window can
    // close.
    EXPECT_TRUE(p.Cerrar());
}

// Deletion: refused while a document names the supplier (a request too), refused by the
// database while another table names it, done and logged otherwise, then the last supplier.
TEST_F(ProveedoresTest, DeleteRefusalsAndDelete)
{
    proveedor(1, QStringLiteral("UNO"));
    proveedor(2, QStringLiteral("DOS"));
    proveedor(3, QStringLiteral("TRES"));
    // Supplier 3 is named by a quotation request, which the supplier code looks for itself, with a
    // message that says so.
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, PRO_Clave) VALUES (1, 3)"));
    // Supplier 2 is named by a table made just for this test, so only the foreign key can stop its
    // deletion. Being initially immediate, it is checked at the DELETE statement unless the
    // transaction defers it.
    gCnn.executeScript(
        QStringLiteral("CREATE TABLE PRB_UsaProveedor (PRO_Clave INTEGER NOT NULL REFERENCES GEN_Proveedor "
                       "(PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE);\n"));
    gCnn.execute(QStringLiteral("INSERT INTO PRB_UsaProveedor (PRO_Clave) VALUES (2)"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // The window opened on 3, the highest key, so this first deletion is aimed at the supplier
    // with the request.
    ui.answer(vbYes);
    p.Baja();
    p.pantalla.caja[Clave] = QStringLiteral("2");
    // Brings up the supplier whose key was just put in the box, so that Baja acts on 2 and not on
    // the one shown before.
    p.EjecutaProveedor(1);
    ui.answer(vbYes);
    p.Baja();
    EXPECT_EQ(
        ui.messages().mid(1),
        (QStringList{QStringLiteral("No se puede dar de baja porque ya tiene Solicitud de cotización, "
                                    "Ordenes de compra o Entradas por compra."),
                     QStringLiteral("¿Desea eliminar el PROVEEDOR 2  ?. Una vez eliminado no se podrá recuperar "),
                     QStringLiteral("El Proveedor seleccionado no puede ser eliminado ya que tiene relaciones "
                                    "con otros archivos dentro del sistema."),
                     QStringLiteral("Operación cancelada, el registro no será actualizado")}));
    EXPECT_EQ(p.NumeroClave(), 2); // still on screen
    p.pantalla.caja[Clave] = QStringLiteral("1");
    p.EjecutaProveedor(1);
    ui.clear();
    ui.answer(vbYes);
    p.Baja();
    EXPECT_EQ(filas(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave <> 0 ORDER BY PRO_Clave")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(bitacora(), QStringList{QStringLiteral("25|2|Prov. 1 Nombre: UNO")});
    // After the deletion the screen goes to the last supplier, 3, and not to 2, the neighbour of
    // the deleted key.
    EXPECT_EQ(p.NumeroClave(), 3);
    EXPECT_EQ(p.pantalla.totalReg, QStringLiteral("2"));
    // No keeps the supplier.
    ui.clear();
    // The answer applies to supplier 3, now on screen; declining sends the focus back to the name.
    ui.answer(vbNo);
    p.Baja();
    EXPECT_EQ(p.pantalla.foco, Nombre);
}

// The quotation request hands a key over: a stored supplier is shown, another key prepares a
// new supplier with the focus on its name.
TEST_F(ProveedoresTest, QuotationRequestHandsAKeyOver)
{
    proveedor(8, QStringLiteral("OCHO"));
    proveedor(9, QStringLiteral("NUEVE"));
    Proveedores p;
    ASSERT_TRUE(p.Abre());
    // Set before Activa, which then takes the key from the box instead of keeping the supplier
    // that Abre showed, 9.
    p.dandoAltaProv = true;
    p.pantalla.caja[Clave] = QStringLiteral("8");
    p.Activa();
    EXPECT_EQ(p.pantalla.caja.at(Nombre), QStringLiteral("OCHO"));
    // No supplier has key 120, and it must be kept as handed over, not replaced by 10, the next
    // after the highest.
    p.pantalla.caja[Clave] = QStringLiteral("120");
    p.Activa();
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    EXPECT_EQ(p.pantalla.caja.at(Clave), QStringLiteral("120"));
    EXPECT_EQ(p.pantalla.foco, Nombre);
    EXPECT_FALSE(p.pantalla.cerrar);
}

TEST_F(ProveedoresTest, WithoutCurrenciesTheWindowCloses)
{
    // Key 0 is kept, so the test also shows that this row alone does not count as a currency. No
    // supplier is stored here that could block the delete.
    gCnn.execute(QStringLiteral("DELETE FROM GEN_TipoMoneda WHERE TIM_Clave <> 0"));
    Proveedores p;
    // Opening still succeeds without currencies; it is Activa that shows the message and asks for
    // the window to close.
    ASSERT_TRUE(p.Abre());
    p.Activa();
    EXPECT_TRUE(p.pantalla.cerrar);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("NO Existen Tipos de Moneda, Verifique en Catálogos-Tipos de Moneda")});
}

} // namespace
} // namespace talvero::test
