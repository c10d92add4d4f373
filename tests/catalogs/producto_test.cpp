// The product window's logic without widgets, both engines: reading, a new product, moving,
// saving and deleting; a changed code that rows of other tables name (asked, carried to them in
// the save's transaction, or put back); the passcode for a new budget item (sub-line); the
// required fields; a key box holding "1A"; a save the database refuses; the account segments.
#include "catalogs/producto.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/globales_codigos.h"
#include "core/sesion/clavesupervisor.h"
#include "productos_fixture.h"
#include "support/contabilidad.h"

namespace talvero::test {
namespace {

// Runs the product window's logic without a window: tests write into p.pantalla what a user would
// type, call the method for the matching event, and check the screen, the focus, the messages and
// the stored rows. SetUp adds the catalogs first and then two products, one complete and one
// nearly bare. Each test calls abre before it works with p, and queues answers in ui before the
// call that will ask. The settings in Parametros are global, so tests that switch one on switch it
// off again.
class ProductoTest : public ProductosDbTest {
protected:
    void SetUp() override
    {
        ProductosDbTest::SetUp();
        Parametros.EMP_SegmentoProducto = QStringLiteral("999999");
        Parametros.EMP_TipoCodigoProducto = true;
        // Codes are six digits in a single segment, so a typed "30" is completed to 000030.
        GLOBALES::SeparaSegmentos(Parametros.EMP_SegmentoProducto, gSegmentosProducto);
        // Catalog keys go in before the products that name them; the database refuses a genre that
        // does not exist, as the refused save below shows.
        codigo(QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP"), 1, QStringLiteral("MATERIALES"));
        codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 1, QStringLiteral("PIEZA"));
        codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), 2, QStringLiteral("CAJA"));
        codigo(QStringLiteral("GEN_TipoImpuesto"), QStringLiteral("TII"), 1, QStringLiteral("IVA 16%"));
        codigo(QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM"), 1, QStringLiteral("PESOS"));
        linea(2000, QStringLiteral("MATERIALES"));
        sublinea(2000, 2111, QStringLiteral("PAPELERIA"));
        sublinea(2000, 2461, QStringLiteral("ELECTRICO"));
        // The complete product: line, sub-line, tax, currency and both units. Tests that break one
        // field start from it.
        producto(QStringLiteral("000010"),
                 {{QStringLiteral("PRD_UsaLinea"), 1},
                  {QStringLiteral("LIN_Clave"), 2000},
                  {QStringLiteral("PRD_UsaSLinea"), 1},
                  {QStringLiteral("SLI_Clave"), 2111},
                  {QStringLiteral("TII_Clave"), 1},
                  {QStringLiteral("TIM_Clave"), 1},
                  {QStringLiteral("PRD_UnidadCompra"), 2},
                  {QStringLiteral("PRD_UnidadVenta"), 1}},
                 QStringLiteral("HOJAS BLANCAS"));
        // The bare product: no line, no sub-line, tax 0 and no currency. It has the highest code,
        // so the window opens on it and Fin returns to it.
        producto(QStringLiteral("000020"),
                 {{QStringLiteral("TII_Clave"), 0},
                  {QStringLiteral("PRD_UnidadCompra"), 1},
                  {QStringLiteral("PRD_UnidadVenta"), 1}},
                 QStringLiteral("ENGRAPADORA"));
        // The passcode is stored as EncriptaClave gives it, while the tests answer the question
        // with the plain text.
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                     {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QLatin1String(kLlaveSupervisor))});
    }

    void abre()
    {
        // Abre takes no arguments, so the levels the company uses are put on the screen
        // beforehand.
        p.pantalla.nivelVisible = {Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea,
                                   Parametros.EMP_SSSlinea};
        p.Abre();
    }
    // What the user types: the box's new text, and its modified event.
    void teclea(QString& caja, const QString& texto, const QString& control = QStringLiteral("caja"))
    {
        // The text changes before the event, as in a real box. Cambio with a control name reports
        // an edited box; Cambio without arguments is something else, the start of a code change.
        caja = texto;
        p.Cambio(control);
    }
    QString columna(const QString& codigo, const QString& columna)
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the code
        // is bound. The result is plain text, so tests that care whether a column is NULL query it
        // directly.
        return MenuModulo::NzTexto(
            gCnn.execute(QStringLiteral("SELECT %1 FROM GEN_Producto WHERE PRD_Codigo = ?").arg(columna), {codigo})
                .value(0));
    }
    QStringList bitacora()
    {
        QStringList lineas;
        // Entries come in the order they were written, as action|description; in these tests
        // action 1 is a new product and 2 a deletion.
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT BIT_Accion, BIT_Descripcion FROM GEN_Bitacora ORDER BY BIT_Id"));
             !rs.eof(); rs.moveNext())
            lineas << rs.value(0).toString() + u'|' + rs.value(1).toString();
        return lineas;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a product window
    // that has not been opened.
    Producto p;
};

TEST_F(ProductoTest, OpensOnTheLastProductAndMovesWithoutMessagesAtTheEnds)
{
    abre();
    // Of 000010 and 000020, the window opens on the higher code.
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000020"));
    EXPECT_EQ(p.pantalla.totalReg, QStringLiteral("2"));
    EXPECT_FALSE(p.Modificado());
    EXPECT_FALSE(p.pantalla.mensajeAlta);
    // A tax of 0 loads as 1 without a description.
    EXPECT_EQ(p.pantalla.impuesto[0], QStringLiteral("1"));
    EXPECT_EQ(p.pantalla.impuestoDescripcion[0], QString());
    // Already on the last product, so the move stays where it is and says nothing; Anterior on the
    // first one does the same below.
    p.Siguiente();
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000020"));
    p.Inicio();
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));
    // The level arrays count from 0, so index 1 is level 2, the sub-line.
    EXPECT_EQ(p.pantalla.nivel[1], QStringLiteral("2111"));
    EXPECT_EQ(p.pantalla.nivelDescripcion[1], QStringLiteral("PAPELERIA"));
    EXPECT_EQ(p.pantalla.unidadCompraDescripcion, QStringLiteral("CAJA"));
    EXPECT_EQ(p.pantalla.monedaDescripcion, QStringLiteral("PESOS"));
    p.Anterior();
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));
    // Standing on the first of two products leaves the way forward open.
    EXPECT_TRUE(p.pantalla.barra.siguiente);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(ProductoTest, ACodeNoProductHasStartsANewProductAsACopy)
{
    abre();
    p.Inicio();
    p.pantalla.codigo = QStringLiteral("30");
    // Leaving the box is what does the work: it completes the code, looks it up, and either loads
    // the product found or starts a new one.
    p.SaleDeCodigo();
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000030"));
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    // A product just started counts as modified before anything else is typed.
    EXPECT_TRUE(p.Modificado());
    // While a new product is open it can be cancelled, and another cannot be started with Alta.
    EXPECT_TRUE(p.pantalla.barra.cancelar);
    EXPECT_FALSE(p.pantalla.barra.alta);
    EXPECT_TRUE(p.pantalla.barra.otro);
    // The copy leaves the description blank but keeps the rest of 000010, such as purchase unit 2.
    EXPECT_EQ(p.pantalla.descripcion, QString());
    EXPECT_EQ(p.pantalla.unidadCompra, QStringLiteral("2")); // kept from the product shown before
    // Reading an existing code loads it.
    p.pantalla.codigo = QStringLiteral("20");
    p.SaleDeCodigo();
    EXPECT_EQ(p.pantalla.descripcion, QStringLiteral("ENGRAPADORA"));
    EXPECT_FALSE(p.pantalla.mensajeAlta);
}

TEST_F(ProductoTest, AltaProposesTheNextCodeAndTheSaveWritesAndLogsIt)
{
    abre();
    p.Alta();
    // One more than the highest code, 000020, completed to the mask.
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000021"));
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    EXPECT_TRUE(p.pantalla.activo);
    p.pantalla.descripcion = QStringLiteral("CLIP DEL 2");
    // ASSERT rather than EXPECT, since the checks below read the row this save writes; on failure
    // the messages shown explain why.
    ASSERT_TRUE(p.Guardar()) << ui.messages().join(u'|').toStdString();
    EXPECT_FALSE(p.pantalla.mensajeAlta);
    EXPECT_FALSE(p.Modificado());
    EXPECT_EQ(columna(QStringLiteral("000021"), QStringLiteral("PRD_Descripcion")), QStringLiteral("CLIP DEL 2"));
    // The internal key, separate from the code, must be the highest in the table after the save.
    EXPECT_EQ(columna(QStringLiteral("000021"), QStringLiteral("PRD_Clave")),
              QString::number(cuenta(QStringLiteral("SELECT MAX(PRD_Clave) FROM GEN_Producto"))));
    // Levels the product does not use are stored without a key.
    EXPECT_TRUE(gCnn.execute(QStringLiteral("SELECT SLI_Clave FROM GEN_Producto WHERE PRD_Codigo = '000021'"))
                    .value(0)
                    .isNull());
    EXPECT_EQ(p.pantalla.totalReg, QStringLiteral("3"));
    // The level slots in the log entry are empty because the new product uses no levels.
    EXPECT_EQ(bitacora(), QStringList{QStringLiteral("1|Codigo: 000021 Desc: CLIP DEL 2 Lin:  SLi:  SSL:  SSS: ")});
}

TEST_F(ProductoTest, RequiredFieldsStopTheSaveInOrder)
{
    abre();
    p.Inicio();
    struct Caso {
        // Spoils one field of the complete product; the other two members are the message and the
        // control that should get the focus.
        std::function<void(PantallaProducto&)> deja;
        const char* mensaje;
        const char* control;
    };
    // The first case uses two spaces, so a description made only of blanks must count as missing.
    const Caso casos[] = {
        {[](PantallaProducto& s) { s.descripcion = QStringLiteral("  "); },
         "La descripción del producto es dato requerido. Favor de verificar su captura...", "RtxtPRD_Descripcion"},
        {[](PantallaProducto& s) { s.nivel[1].clear(); },
         "El campo PARTIDA es dato requerido. Favor de verificar su captura...", "RtxtSLI_Clave"},
        {[](PantallaProducto& s) { s.moneda.clear(); },
         "El tipo de moneda es dato requerido. Favor de verificar su captura...", "rtxtTIM_Clave"},
        {[](PantallaProducto& s) { s.unidadVenta.clear(); },
         "La unidad de venta es dato requerido, Favor de verificar su captura...", "RtxtPRD_UnidadVenta"},
    };
    for (const Caso& c : casos) {
        // Loads the stored product again, so each case has only its own fault. After the first
        // pass the screen is still modified and this move asks to save, which the vbNo queued at
        // the end of the previous pass answers.
        p.Inicio();
        // Drops the move's question, so that the list compared below holds only the save's
        // message.
        ui.clear();
        c.deja(p.pantalla);
        p.Cambio(QStringLiteral("caja"));
        EXPECT_FALSE(p.Guardar());
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(p.foco, QString::fromLatin1(c.control));
        EXPECT_TRUE(p.Modificado());
        ui.answer(vbNo); // the move's save question
    }
    // A service needs no units; a level not ticked needs no key.
    p.Inicio();
    ui.clear();
    p.pantalla.esProducto = false;
    // Changing to a service empties the units, and the save then accepts them empty.
    p.ClickProductoServicio();
    EXPECT_EQ(p.pantalla.unidadCompra, QString());
    p.pantalla.usaNivel[1] = false;
    // ClickNivel counts levels from 1 while usaNivel counts from 0: both lines speak of the
    // sub-line.
    p.ClickNivel(2);
    EXPECT_TRUE(p.Guardar()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("000010"), QStringLiteral("PRD_EsProducto")), QStringLiteral("0"));
    EXPECT_TRUE(gCnn.execute(QStringLiteral("SELECT SLI_Clave FROM GEN_Producto WHERE PRD_Codigo = '000010'"))
                    .value(0)
                    .isNull());
}

TEST_F(ProductoTest, ANamedCodeChangeIsAskedAndCarriedInOneTransaction)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PROVEEDOR')"));
    // This link names 000010, which is what makes the change of code a question instead of a plain
    // save.
    gCnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('000010', 1)"));
    abre();
    p.Inicio();
    // Without arguments Cambio enters the mode in which an edited code renames the product shown,
    // instead of looking up another one.
    p.Cambio();
    EXPECT_TRUE(p.ModoCambio());
    p.pantalla.codigo = QStringLiteral("20");
    p.SaleDeCodigo(); // another product has it
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Ya existe un registro con clave 000020. Favor de verificar su captura..."));
    // A code already taken is refused on leaving the box, and the product's own code comes back.
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));

    ui.clear();
    // Completed to 000011, which no product has, so the question waits until the save.
    p.pantalla.codigo = QStringLiteral("11");
    p.SaleDeCodigo();
    ui.answer(vbNo);
    // Answering no makes the save fail and undoes the change: the old code is back, nothing is
    // left modified and no row has the new code.
    EXPECT_FALSE(p.Guardar());
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CAMBIO DE CODIGO"));
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("El código 000010 sera cambiado por el 000011")));
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));
    EXPECT_FALSE(p.Modificado());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE PRD_Codigo = '000011'")), 0);

    // The refusal ended the attempt, so the change mode is entered again before another code is
    // typed.
    p.Cambio();
    p.pantalla.codigo = QStringLiteral("000011");
    ui.answer(vbYes);
    ASSERT_TRUE(p.Guardar());
    EXPECT_EQ(columna(QStringLiteral("000011"), QStringLiteral("PRD_Descripcion")), QStringLiteral("HOJAS BLANCAS"));
    // The link row follows the product to its new code, and below no product is left under the old
    // one.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_ProveedorProducto WHERE PRD_Codigo = '000011'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE PRD_Codigo = '000010'")), 0);

    // A code nothing names changes without a question.
    ui.clear();
    // Goes to 000020, which no link names.
    p.Fin();
    p.Cambio();
    p.pantalla.codigo = QStringLiteral("000025");
    ASSERT_TRUE(p.Guardar());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("000025"), QStringLiteral("PRD_Descripcion")), QStringLiteral("ENGRAPADORA"));
}

TEST_F(ProductoTest, ANewSubLineNeedsTheSupervisorPasscode)
{
    // The passcode is asked only while this setting is on; the end of the test repeats the edit
    // with it off.
    Parametros.EMP_CambiarPartida = true;
    abre();
    p.Inicio();
    teclea(p.pantalla.nivel[1], QStringLiteral("2461"));
    ui.answerInput(QStringLiteral("mala"));
    EXPECT_FALSE(p.Guardar());
    // Two messages in order: why the passcode is needed, then that the one given is wrong.
    EXPECT_EQ(ui.messages(),
              (QStringList{
                  QStringLiteral("Para modificar la PARTIDA debe ingresar la contraseña del Supervisor de Almacenes"),
                  QStringLiteral("La clave especificada es incorrecta. Verifique")}));
    EXPECT_EQ(p.foco, QStringLiteral("RtxtPRD_Codigo"));
    // The wrong passcode stops the whole save, so the stored sub-line is still the old one.
    EXPECT_EQ(columna(QStringLiteral("000010"), QStringLiteral("SLI_Clave")), QStringLiteral("2111"));
    // The new sub-line is still in its box after the refusal, so a second save asks again and this
    // time goes through.
    ui.answerInput(QStringLiteral("Bodega1"));
    ASSERT_TRUE(p.Guardar());
    EXPECT_EQ(columna(QStringLiteral("000010"), QStringLiteral("SLI_Clave")), QStringLiteral("2461"));
    // Without the setting no passcode is asked.
    Parametros.EMP_CambiarPartida = false;
    ui.clear();
    teclea(p.pantalla.nivel[1], QStringLiteral("2111"));
    ASSERT_TRUE(p.Guardar());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A new product takes the sub-line it is given: the sub-line remembered is the product shown
// before, which a new product does not change.
TEST_F(ProductoTest, ANewProductInANewSubLineNeedsNoPasscode)
{
    Parametros.EMP_CambiarPartida = true;
    abre();
    p.Inicio();
    // The case needs a product with a sub-line on screen before Alta; otherwise 2461 would not
    // differ from a remembered one.
    ASSERT_EQ(p.pantalla.nivel[1], QStringLiteral("2111"));
    p.Alta();
    // Replaces the proposed 000021 with a free code of the test's own.
    p.pantalla.codigo = QStringLiteral("000030");
    teclea(p.pantalla.descripcion, QStringLiteral("CABLE THW CALIBRE 12"));
    teclea(p.pantalla.nivel[1], QStringLiteral("2461"));
    ASSERT_TRUE(p.Guardar()) << ui.messages().join(u'|').toStdString();
    // No passcode was queued, and the empty list shows that the window did not ask for one.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("000030"), QStringLiteral("SLI_Clave")), QStringLiteral("2461"));
    Parametros.EMP_CambiarPartida = false;
}

TEST_F(ProductoTest, DeletingAProductAndARefusedDelete)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PROVEEDOR')"));
    // The link row makes the database refuse to delete 000010.
    gCnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('000010', 1)"));
    abre();
    p.Inicio();
    // The user confirms, so what stops the deletion is the related row and not the answer.
    ui.answer(vbYes);
    p.Baja();
    EXPECT_EQ(
        ui.messages().last(),
        QStringLiteral(
            "El producto seleccionado no puede ser eliminado ya que tiene relaciones con otros archivos dentro del "
            "sistema. Si desea eliminar el producto, tendrá que eliminar primero los registros relacionados."));
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));
    // A deletion that was refused must leave no trace in the log.
    EXPECT_TRUE(bitacora().isEmpty());

    ui.clear();
    p.Fin();
    ui.answer(vbNo);
    p.Baja();
    // Answering no leaves the product alone and returns the focus to the description; both rows
    // are still there.
    EXPECT_EQ(p.foco, QStringLiteral("RtxtPRD_Descripcion"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto")), 2);
    ui.answer(vbYes);
    p.Baja();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto")), 1);
    // After deleting the last product the window shows the one that remains.
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000010"));
    EXPECT_EQ(bitacora(), QStringList{QStringLiteral("2|Codigo: 000020 Desc: ENGRAPADORA Lin:  SLi:  SSL:  SSS: ")});

    // The only product gone: the window waits on the first one, with only Guardar.
    gCnn.execute(QStringLiteral("DELETE FROM INV_ProveedorProducto"));
    // With the link row gone nothing names 000010 any more, so this deletion goes through.
    ui.answer(vbYes);
    p.Baja();
    EXPECT_EQ(p.pantalla.totalReg, QStringLiteral("0"));
    // An empty table gives the first code of the mask, already as a new product.
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000001"));
    EXPECT_TRUE(p.pantalla.mensajeAlta);
    EXPECT_TRUE(p.pantalla.barra.guardar);
    EXPECT_FALSE(p.pantalla.barra.alta || p.pantalla.barra.otro || p.pantalla.barra.siguiente);
}

TEST_F(ProductoTest, KeyBoxesLookTheirKeysUpAsNumbers)
{
    abre();
    struct Caso {
        // The check to run, the box it reads and the message expected when it finds nothing.
        std::function<bool()> valida;
        QString* caja;
        const char* mensaje;
    };
    p.Inicio();
    // ValidaNivel counts from 1, so 2 goes with nivel[1], while ValidaImpuesto counts from 0 like
    // its array.
    const Caso casos[] = {
        {[&] { return p.ValidaUnidadVenta(); }, &p.pantalla.unidadVenta,
         "No existe la Unidad de inventario registrada con la clave 1A. Favor de verificar su captura..."},
        {[&] { return p.ValidaNivel(2); }, &p.pantalla.nivel[1],
         "No existe PARTIDA con la clave 1A. Favor de verificar su captura..."},
        {[&] { return p.ValidaImpuesto(0); }, &p.pantalla.impuesto[0],
         "No existe el Tipo de Impuesto registrado con la clave 1A. Favor de verificar su captura..."},
        {[&] { return p.ValidaProveedor(); }, &p.pantalla.proveedor,
         "No existe el PROVEEDOR registrado con la clave 1A. Favor de verificar su captura..."},
    };
    for (const Caso& c : casos) {
        ui.clear();
        *c.caja = QStringLiteral("1A");
        // Unit 1 and tax 1 exist, so reading only the leading digit of "1A" would find them by
        // mistake; the check must fail and name the key as typed.
        EXPECT_FALSE(c.valida());
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
    }
    // A sub-line of another line is not found under this one.
    ui.clear();
    linea(3000);
    sublinea(3000, 7);
    p.pantalla.nivel[1] = QStringLiteral("7");
    EXPECT_FALSE(p.ValidaNivel(2));
    p.pantalla.nivel[1] = QStringLiteral("2461");
    EXPECT_TRUE(p.ValidaNivel(2));
    // A key that is found also fills in the description beside its box.
    EXPECT_EQ(p.pantalla.nivelDescripcion[1], QStringLiteral("ELECTRICO"));
    // Ticking level 2 with no level-1 key names both levels.
    ui.clear();
    p.pantalla.nivel[0].clear();
    p.pantalla.usaNivel[1] = true;
    p.ClickNivel(2);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Es necesario tener capturado el campo CAPITULO  para poder seleccionar un "
                                         "registro de PARTIDA. Favor de verificar su captura...")});
    // The tick is taken back, since a sub-line means nothing without its line.
    EXPECT_FALSE(p.pantalla.usaNivel[1]);
    // Unticking level 1 clears the levels below it.
    p.pantalla.usaNivel[0] = false;
    // The sub-line box is emptied and disabled together with its parent, so no orphan key can
    // reach the save.
    p.ClickNivel(1);
    EXPECT_TRUE(p.pantalla.nivel[1].isEmpty());
    EXPECT_FALSE(p.pantalla.nivelHabilitado[1]);
    // Reorder point above the maximum is reset to 0.
    ui.clear();
    p.pantalla.maximo = QStringLiteral("10");
    p.pantalla.reorden = QStringLiteral("11");
    // The reorder point 11 is above the maximum of 10, so the check fails and clears it.
    EXPECT_FALSE(p.ValidaMaxReoMin(1));
    EXPECT_EQ(p.pantalla.reorden, QStringLiteral("0"));
}

// A save the database refuses keeps the product modified: a move still asks to save it.
TEST_F(ProductoTest, ARefusedSaveFailsWithAMessageAndStaysModified)
{
    abre();
    p.Inicio();
    // The genre is ticked first and its click handled, and only then is the key typed. The box's
    // own check is not called, so 77 gets as far as the database.
    p.pantalla.usaTipo = true;
    p.ClickTipo();
    p.pantalla.tipo = QStringLiteral("77"); // no such genre
    EXPECT_FALSE(p.Guardar());
    ASSERT_FALSE(ui.messages().isEmpty());
    // Only the opening words are compared, not whatever follows them in the message.
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("El producto no se guardó")));
    EXPECT_TRUE(p.Modificado());
    EXPECT_TRUE(p.pantalla.barra.cancelar);
    // The refused save wrote nothing: the stored genre is still 0.
    EXPECT_EQ(columna(QStringLiteral("000010"), QStringLiteral("TIP_Clave")), QStringLiteral("0"));
    ui.clear();
    // The edits are still pending, so the move asks about them; answering no drops them and the
    // move goes on to 000020.
    ui.answer(vbNo);
    p.Siguiente();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("¿Desea guardar los cambios?")});
    EXPECT_EQ(p.pantalla.codigo, QStringLiteral("000020"));
}

TEST_F(ProductoTest, AccountSegmentsAreCompletedAndChecked)
{
    ContabilidadPrueba conta;
    // Accounts have segments of 4, 3 and 3 characters. One account is added for each depth, so
    // every partial account the test types can be looked up.
    conta.mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX"));
    conta.cuenta(QStringLiteral("1150"), QStringLiteral("ALMACEN"), false);
    conta.cuenta(QStringLiteral("1150 005"), QStringLiteral("MATERIALES"), false);
    conta.cuenta(QStringLiteral("1150 005 001"), QStringLiteral("PAPELERIA"));
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta.enlace();
    // The same segment lengths as the mask above; the two have to agree for "5" to be completed to
    // 005.
    gNivelesCuenta = {4, 3, 3};
    abre();
    p.Inicio();
    p.pantalla.cuenta = {QStringLiteral("1150"), QStringLiteral("5"), QString()};
    // Completes the segment typed and looks up the account made of the segments so far: 1150 005
    // gives MATERIALES.
    p.RevisaSegmento(1);
    EXPECT_EQ(p.pantalla.cuenta.at(1), QStringLiteral("005"));
    EXPECT_EQ(p.pantalla.cuentaNombre, QStringLiteral("MATERIALES"));
    p.pantalla.cuenta[2] = QStringLiteral("1");
    p.RevisaSegmento(2);
    // The boxes are joined by single spaces, which is also how the account is stored.
    EXPECT_EQ(p.CuentaDePantalla(), QStringLiteral("1150 005 001"));
    EXPECT_EQ(p.pantalla.cuentaNombre, QStringLiteral("PAPELERIA"));
    ASSERT_TRUE(p.Guardar());
    EXPECT_EQ(columna(QStringLiteral("000010"), QStringLiteral("PRD_CuentaContab")), QStringLiteral("1150 005 001"));
    // A first segment no account has.
    p.pantalla.cuenta = {QStringLiteral("9999"), QString(), QString()};
    p.RevisaSegmento(0);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("La cuenta especificada no existe"));
    // The focus returns to the box that was wrong, numbered from 0.
    EXPECT_EQ(p.foco, QStringLiteral("txtCuentaContable(0)"));
    // Reading the product back spreads the stored account over the boxes.
    p.Fin();
    p.Inicio();
    // 9999 was never saved, so reading the product again brings back the stored account, one
    // segment to a box.
    EXPECT_EQ(p.pantalla.cuenta, (QStringList{QStringLiteral("1150"), QStringLiteral("005"), QStringLiteral("001")}));
    // The setting and the accounting connection are both global; they are put away so that later
    // tests run without the link.
    Parametros.EMP_EnlaceContable = false;
    gCnnContable.close();
}

} // namespace
} // namespace talvero::test
