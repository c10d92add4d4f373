// The quotation windows offscreen, both engines: SGenSolCOT from a request handed over by its
// folio to a generated group (answers scripted), its hand-overs to the request and supplier
// windows (stand-ins registered under their names), SolCotizacion loading by its three keys
// where a price and the terms are typed and saved, and SCuadroCot with its signatures dialog.
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "cotizaciones_fixture.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

namespace talvero::test {
namespace {

// A window of another issue, registered under its name: it keeps what it was handed.
struct Recibido {
    // The struct is filled positionally from the opening's window name and three globals, so these
    // first four fields must keep their order.
    QString ventana;
    qint32 folio = 0;
    bool contrato = false;
    bool compras = false;
    // Stays an invalid QVariant, whose toInt is 0, unless the opening carried a value for the
    // property rtxtbox1.
    QVariant clave;
};

// Puts the window layer on top of the quotations' company: the real purchasing windows are
// registered, the two they hand over to are replaced by recorders, and the helpers drive widgets
// with real key and mouse events, so that the handlers for leaving a box run as they do at work.
class VentanasCotizacionTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        // The company, its catalogs and the request must exist first, because the windows read
        // them as soon as they load.
        CotizacionesDbTest::SetUp();
        // The openers are cleared before anything is registered, so each test starts with just the
        // ones set here.
        Despachador::QuitaAbridores();
        Despachador::RegistraVentanasCompras();
        for (const QString& nombre : {QStringLiteral("Solmaterial"), QStringLiteral("MantProveedores")})
            Despachador::RegistraAbridor(nombre, [this](const Despachador::Apertura& a) {
                // The globals are copied at the moment of opening, since they are shared and a
                // later opening may change them. Without the copy, the first hand-over could not
                // be told from the second.
                Recibido r{a.ventana, gFolioAbrir, gModoContrato, gModoCompras};
                for (const Despachador::Valor& v : a.valores)
                    if (v.propiedad == QStringLiteral("rtxtbox1")) r.clave = v.valor;
                // Appended in the order of opening, so first() and last() in a test tell one
                // hand-over from the next.
                abiertas << r;
            });
    }
    void TearDown() override
    {
        // Windows still open are destroyed while the database of the test is up. One that was
        // never opened, or is already gone, gives null and is skipped.
        for (const char* nombre : {"SGenSolCOT", "SolCotizacion", "SCuadroCot"})
            if (QWidget* w = Despachador::VentanaAbierta(QLatin1String(nombre))) delete w;
        // The recorders capture this fixture, so they have to be dropped before it is destroyed;
        // otherwise the dispatcher would keep lambdas pointing at a dead object.
        Despachador::QuitaAbridores();
        CotizacionesDbTest::TearDown();
    }

    // Qt gives keyboard focus to a widget only in the active window, so typing before this wait
    // could go nowhere. The same pointer is returned, which lets a test cast, check and activate
    // in one expression; the checks are EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    template <class V> V* activa(V* w)
    {
        EXPECT_NE(w, nullptr);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        asienta();
        return w;
    }
    // Types into a box that has the focus and leaves it with Tab.
    static void teclea(sText* caja, const QString& texto)
    {
        // The focus has to arrive before typing, because the box's checks run when it is left by
        // Tab. Selecting everything makes the typed text replace the old; an empty texto types
        // nothing, so it only stands for an empty box if the box was empty already.
        caja->setFocus(Qt::OtherFocusReason);
        asienta();
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
        asienta();
    }
    // Types a grid cell: the editor opens, takes the text and Enter stores it.
    static bool escribeCelda(FlexGrid* g, int fila, int col, const QString& texto)
    {
        // Two row counts meet here: Select and TextMatrix call the first data row 1, while item
        // calls it 0. Row 3 of a test is therefore item row 2.
        g->setFocus(Qt::OtherFocusReason);
        g->Select(fila, col);
        g->editItem(g->item(fila - 1, col));
        QLineEdit* editor = nullptr;
        // The open editor is a child of the viewport, as in every Qt item view. Only a visible one
        // counts, since editors of earlier cells may linger hidden until they are deleted.
        for (QLineEdit* l : g->viewport()->findChildren<QLineEdit*>())
            if (l->isVisible()) editor = l;
        // False means that the cell did not open for editing, which is why callers assert on the
        // result before looking at the cell.
        if (!editor) return false;
        editor->setText(texto);
        QTest::keyClick(editor, Qt::Key_Return);
        asienta();
        return true;
    }
    static void clic(QWidget* boton)
    {
        // The click goes through the event system rather than calling the handler, and the wait
        // lets whatever it posted finish before the caller checks.
        QTest::mouseClick(boton, Qt::LeftButton);
        asienta();
    }

    // What the recorders received in this test; the fixture object is new for each test, so it
    // starts empty.
    QList<Recibido> abiertas;
};

TEST_F(VentanasCotizacionTest, AFolioHandedOverBecomesAGeneratedGroup)
{
    // The request's folio, 1001, is handed over as a property value; the window finds the request
    // by it and shows the purchasing number, 57, which is a different number.
    Despachador::AbreVentana(QStringLiteral("SGenSolCOT"), {{QStringLiteral("txtConsecutivo"), kFolio}});
    auto* w = activa(qobject_cast<SGenSolCOT*>(Despachador::VentanaAbierta(QStringLiteral("SGenSolCOT"))));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Generación de SOLICITUDES de COTIZACION"));
    EXPECT_EQ(w->lblConsecCOMPRAS->text(), QStringLiteral("57"));
    // The request has no quotations yet, so its first group is 1.
    EXPECT_EQ(w->txtGRUPO->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->txtConsecutivo->isEnabled());
    ASSERT_EQ(w->RenglonesCargados(), 4);
    // Row 3 is C-300, whose unit is METROS LINEALES; the grid shows its first eight characters.
    EXPECT_EQ(w->FG->TextMatrix(3, SGenSolCOT::ColUnidad), QStringLiteral("METROS L"));
    EXPECT_TRUE(w->btnGENERAR->isEnabled()); // handed over: all rows marked, generation ready
    // Supplier boxes open one at a time: each is enabled once the one before it holds a supplier,
    // so at the start only the first accepts typing.
    EXPECT_TRUE(w->txtProveedor[0]->isEnabled());
    EXPECT_FALSE(w->txtProveedor[1]->isEnabled());

    // The key is looked up when Tab leaves the box; the name shown and the next box being enabled
    // are both results of that lookup.
    teclea(w->txtProveedor[0], QStringLiteral("1"));
    EXPECT_EQ(w->lblNombreProveedor[0]->text(), QStringLiteral("PROVEEDOR NUMERO 1 S.A. DE C.V."));
    ASSERT_TRUE(w->txtProveedor[1]->isEnabled());
    teclea(w->txtProveedor[1], QStringLiteral("3"));
    teclea(w->txtProveedor[2], QStringLiteral("5"));
    teclea(w->txtProveedor[3], QString()); // an empty box ends the suppliers
    EXPECT_FALSE(w->txtProveedor[4]->isEnabled());

    // Row 2 is not quoted; row 1 asks for more than requested and gets the request's quantity.
    w->FG->Select(2, SGenSolCOT::ColMarca);
    // Space acts on the current cell, so the selection must be on the mark column and the grid
    // must have the focus. The mark goes to 0 and the row is left out of the quotations.
    w->FG->setFocus();
    QTest::keyClick(w->FG, Qt::Key_Space);
    EXPECT_EQ(w->FG->TextMatrix(2, SGenSolCOT::ColMarca), QStringLiteral("0"));
    // Earlier messages are dropped so that the one read below can only come from this edit.
    ui.clear();
    ASSERT_TRUE(escribeCelda(w->FG, 1, SGenSolCOT::ColCantidad, QStringLiteral("12")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La cantidad no debe ser mayor a la solicitada..."));
    // The refused edit may leave the cell open again with the corrected quantity; Enter closes it
    // so that the value reaches the grid. The request asked for 10 and 12 was typed, so the cell
    // ends at 10.
    if (w->FG->editando()) QTest::keyClick(w->FG->viewport()->focusWidget(), Qt::Key_Return);
    asienta();
    EXPECT_EQ(w->FG->TextMatrix(1, SGenSolCOT::ColCantidad), QStringLiteral("10."));

    // Answers are scripted before the click, because the questions are asked while it is being
    // handled: first the confirmation, then the specifications, which must turn up in the printed
    // text.
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("ENTREGA EN OBRA"));
    clic(w->btnGENERAR);
    // One quotation is written for each of the three suppliers typed.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1")),
              3);
    // Four rows were loaded and one was unmarked, so each quotation has three lines.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTD WHERE SCOC_Numero = 3")), 3);
    // Quotations are numbered in the order of the supplier boxes, not by supplier key: the keys 1,
    // 3 and 5 become numbers 1, 2 and 3, so number 3 belongs to supplier 5.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PRO_Clave FROM COM_SolicCOTC WHERE SCOC_Numero = 3")), 5);
    // Only the rows actually quoted are flagged in the request; the unmarked one keeps its status.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSD_Estatus = '*'")), 3);
    ASSERT_EQ(trabajos.size(), 1);
    // All suppliers go out in a single print job, with one page for each.
    EXPECT_EQ(trabajos.first().pages.size(), 3);
    EXPECT_TRUE(trabajos.first().pageText(1).contains(QStringLiteral("ESPECIFICACIONES: ENTREGA EN OBRA")));
    // Once generated, the group can be neither generated again nor modified from this window.
    EXPECT_FALSE(w->btnGENERAR->isEnabled());
    EXPECT_FALSE(w->btnMODIFICAR->isEnabled());
    EXPECT_TRUE(ui.openedFiles().isEmpty()); // no workbooks without the box ticked
}

TEST_F(VentanasCotizacionTest, TheRequestAndSupplierWindowsAreHandedTheirValues)
{
    Despachador::AbreVentana(QStringLiteral("SGenSolCOT"), {{QStringLiteral("txtConsecutivo"), kFolio}});
    // The window may be destroyed when it closes, so a QPointer is held: it turns null by itself,
    // where a plain pointer would dangle by the last check.
    QPointer<SGenSolCOT> w =
        activa(qobject_cast<SGenSolCOT*>(Despachador::VentanaAbierta(QStringLiteral("SGenSolCOT"))));
    ASSERT_TRUE(w);
    // A supplier not registered: Yes opens the supplier window with the key, and the box keeps it.
    ui.answer(vbYes);
    // The catalog holds suppliers 1 to 6, so 77 is unknown and leaving the box asks whether to
    // register it.
    teclea(w->txtProveedor[0], QStringLiteral("77"));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El Proveedor 77 no está dado de alta, desea darlo de ALTA ? "));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas.first().ventana, QStringLiteral("MantProveedores"));
    EXPECT_EQ(abiertas.first().clave.toInt(), 77);
    // The window remembers that a registration is under way, and the key stays in the box although
    // no such supplier exists yet.
    EXPECT_TRUE(w->SWDandoAltaProv);
    EXPECT_EQ(w->txtProveedor[0]->text(), QStringLiteral("77"));

    // "Es Contrato": the request window opens as a contract request and this one closes.
    clic(w->btnEsCONTRATO);
    asienta();
    ASSERT_EQ(abiertas.size(), 2);
    EXPECT_EQ(abiertas.last().ventana, QStringLiteral("Solmaterial"));
    // The request window receives the request's folio, 1001, not the purchasing number 57 that
    // this window shows.
    EXPECT_EQ(abiertas.last().folio, kFolio);
    EXPECT_TRUE(abiertas.last().contrato);
    EXPECT_FALSE(abiertas.last().compras);
    // Either outcome counts as closed: the window already destroyed, or only hidden.
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST_F(VentanasCotizacionTest, AnAnswerIsLoadedByItsKeysTypedAndSaved)
{
    // The group is written directly, without the generation window, so this test depends only on
    // the answers window.
    generaGrupo();
    Despachador::EjecutaOpcion(QStringLiteral("Compras2"));
    auto* w = activa(qobject_cast<SolCotizacion*>(Despachador::VentanaAbierta(QStringLiteral("SolCotizacion"))));
    ASSERT_NE(w, nullptr);
    // The keys open in order: a purchasing number enables the group, and a group enables the
    // quotation number. Each step needs the Tab that leaves the box.
    teclea(w->txtConsecutivo, QStringLiteral("57"));
    ASSERT_TRUE(w->txtGRUPO->isEnabled());
    teclea(w->txtGRUPO, QStringLiteral("1"));
    ASSERT_TRUE(w->txtNUMERO->isEnabled());
    teclea(w->txtNUMERO, QStringLiteral("2"));
    // In this group the suppliers are 1, 2 and 3 in order, so quotation 2 belongs to supplier 2.
    EXPECT_EQ(w->lblNombreProveedor->text(), QStringLiteral("PROVEEDOR NUMERO 2 S.A. DE C.V."));
    EXPECT_EQ(w->lblSolicitud->text(), QStringLiteral("1001"));
    ASSERT_EQ(w->respuesta().renglones.size(), 3);
    EXPECT_TRUE(w->chkGenCuadro->isChecked()); // not answered yet

    ASSERT_TRUE(escribeCelda(w->FG, 1, SolCotizacion::ColPrecio, QStringLiteral("86.207")));
    EXPECT_EQ(w->FG->TextMatrix(1, SolCotizacion::ColImporte), QStringLiteral("862.07"));
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,000.00"));
    for (int fila = 1; fila <= 3; ++fila)
        ASSERT_TRUE(escribeCelda(w->FG, fila, SolCotizacion::ColMarca, QStringLiteral("MARCA %1").arg(fila)));
    EXPECT_TRUE(w->Modificado());
    // This first box is who quoted; it is saved as SCOC_Cotizo, which the query after the save
    // looks for.
    w->txtDatos[0]->setText(QStringLiteral("MARIO SOTO"));
    w->txtDatos[1]->setText(QStringLiteral("1"));
    w->txtDatos[2]->setText(QStringLiteral("CONTADO"));
    w->txtDatos[4]->setText(QStringLiteral("10/05/2024"));
    w->txtDatos[5]->setText(QStringLiteral("09:30"));

    // Without terms the save is refused and the frame opens.
    ui.clear();
    // Called directly here to see the result it returns; the save that succeeds goes through the
    // toolbar button further down.
    EXPECT_FALSE(w->Guardar());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe de especificar la forma de pago que se cotizó..."));
    EXPECT_TRUE(w->fraFormaPago->isVisible());
    // Form 4 is cash: its name appears as the key is set, the currency can be entered and the
    // percentage stays closed.
    w->txtFormaPago[0]->setText(QStringLiteral("4"));
    EXPECT_EQ(w->lblFormaPago0->text(), QStringLiteral("CONTADO"));
    EXPECT_TRUE(w->txtMonedaFormaPago->isEnabled());
    EXPECT_FALSE(w->txtPorc->isEnabled());
    w->txtMonedaFormaPago->setText(QStringLiteral("1"));
    clic(w->btnFormaPagoOK);
    EXPECT_FALSE(w->fraFormaPago->isVisible());
    // Accepting the frame marks the terms as defined, and that is what lets the next save go
    // through.
    EXPECT_TRUE(w->marco().definida);

    clic(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SCOC_Numero = 2 AND SCOC_Cotizo = "
                                    "'MARIO SOTO'")),
              1);
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SCOC_PrecioUNITARIO, SCOC_Total FROM COM_SolicCOTD WHERE "
                                    "SCOC_Numero = 2 AND SCOC_Renglon = 1"));
    // The unit price keeps its three decimals in the table, while the line total is stored rounded
    // to 1000. Comparing as Decimal avoids the error a binary floating value would bring.
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(0)), *Decimal::parse(u"86.207"));
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(1)), Decimal(1000));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PAG_FormaPago FROM COM_FormaPagoCotizacion WHERE SCOC_Numero = 2")), 4);
    // Saved, the window is cleared for the next quotation.
    EXPECT_TRUE(w->txtConsecutivo->text().isEmpty());
    // The cleared window must not count its own clearing as a change by the user.
    EXPECT_FALSE(w->Modificado());
}

TEST_F(VentanasCotizacionTest, TheComparisonTablePrintsAfterItsSignatures)
{
    generaGrupo();
    // With no WHERE, all three quotations are marked for the table. The preparer is stored in
    // lower case and registered below in capitals, so finding key 4 shows that the match ignores
    // case.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_SenCuadro = 1, SCOC_ElabCuadro = 'juan perez'"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 4, "
                                "'JUAN PEREZ')"));
    Despachador::EjecutaOpcion(QStringLiteral("Compras3"));
    auto* w = activa(qobject_cast<SCuadroCot*>(Despachador::VentanaAbierta(QStringLiteral("SCuadroCot"))));
    ASSERT_NE(w, nullptr);
    teclea(w->txtConsecutivo, QStringLiteral("57"));
    ASSERT_TRUE(w->txtGRUPO->isEnabled());
    teclea(w->txtGRUPO, QStringLiteral("1"));
    EXPECT_EQ(w->lblFolioSol->text(), QStringLiteral("1001"));
    // The address line joins the directorate's name from the catalog with its head as written in
    // the request.
    EXPECT_EQ(w->lblDireccion->text(), QStringLiteral("OBRAS PUBLICAS / ING. LUIS MORA"));
    // Row 2 is B-200, with the quantity asked for in the request.
    EXPECT_EQ(w->FG->TextMatrix(2, 2), QStringLiteral("25.5"));
    ASSERT_TRUE(w->btnIMPRIMIR->isEnabled());

    // The dialog, driven as its user would: the stored preparer is recognised, a new authoriser
    // is registered.
    w->muestraDialogo = [this](SCuadroCot& cuadro) {
        // This hook stands where the window would show its dialog and wait for the user; running
        // the dialog here, without a modal loop, lets the test act on it. Its result tells the
        // window whether to go on printing.
        SCuadroCot1 dialogo(&cuadro, &cuadro);
        dialogo.show();
        asienta();
        EXPECT_EQ(dialogo.txtClavePERSONA->text(), QStringLiteral("4"));
        EXPECT_TRUE(dialogo.btnACEPTAR->isEnabled());
        dialogo.txtObservaciones->setText(QStringLiteral("SIN OBSERVACIONES"));
        // Setting text moves no focus, so the handler for leaving the box is called by hand below,
        // once the answer to its question is scripted.
        dialogo.txtClaveAutorizo->setText(QStringLiteral("2"));
        ui.answer(vbYes);
        dialogo.ClaveAutorizoPerdioFoco();
        EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No existe esa CLAVE de PERSONA, desea darla de ALTA ? "));
        // The name box is shown after the Yes, because a new key needs a name to be registered.
        EXPECT_TRUE(dialogo.txtPersonaAutorizo->isVisible());
        dialogo.txtPersonaAutorizo->setText(QStringLiteral("Lic. Ana Ríos"));
        dialogo.Aceptar();
        return !dialogo.SWCancelar;
    };
    clic(w->btnIMPRIMIR);
    // The name reaches the window's label, and the printed table carries it too.
    EXPECT_EQ(w->lblAutorizo->text(), QStringLiteral("Lic. Ana Ríos"));
    // Preparers are stored as type 1 and authorisers as type 2, so key 2 is looked for under type
    // 2.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_PersonalCOMPRAS WHERE PCO_Tipo = 2 AND PCO_Clave = 2")),
              1);
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_TRUE(trabajos.first().pageText(1).contains(QStringLiteral("Lic. Ana Ríos")));
    // The observations belong to the group, so they are written on each of its three quotations.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SCOC_ObseCuadro = 'SIN OBSERVACIONES'")),
              3);

    // Cancelled, nothing prints and nothing is written.
    w->muestraDialogo = [](SCuadroCot& cuadro) {
        SCuadroCot1 dialogo(&cuadro, &cuadro);
        dialogo.show();
        dialogo.txtObservaciones->setText(QStringLiteral("OTRA"));
        // Cancelling sets the flag, so the hook returns false and the window stops before it
        // prints or saves.
        dialogo.Cancelar();
        return !dialogo.SWCancelar;
    };
    clic(w->btnIMPRIMIR);
    // Still the one job of the accepted dialog.
    EXPECT_EQ(trabajos.size(), 1);
    EXPECT_EQ(w->lblObsCuadro->text(), QStringLiteral("OTRA")); // what was typed stays on the carrier
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SCOC_ObseCuadro = 'OTRA'")), 0);
}

// The authoriser's name of the signatures dialog, left empty: going on (Tab) refuses it and
// keeps the focus; going back (Shift+Tab) asks for the key and the name and gives the key the
// focus. Each time one message.
TEST_F(VentanasCotizacionTest, TheAuthorisersNameLeftEmptyIsRefusedTwoWays)
{
    gCnn.execute(QStringLiteral("INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 4, "
                                "'JUAN PEREZ')"));
    // Nothing is loaded into this window and it is not shown; it only carries the labels that the
    // dialog reads and writes.
    SCuadroCot cuadro;
    cuadro.lblElaboro->setText(QStringLiteral("JUAN PEREZ")); // the preparer known: Aceptar takes the focus
    // Declared after its parent so that it is destroyed first; a child on the stack that outlived
    // its parent would be deleted twice.
    SCuadroCot1 dialogo(&cuadro, &cuadro);
    muestraActiva(dialogo);
    // The opening focus has to settle before the test moves it, or it could arrive late and take
    // the focus away from the key box.
    ASSERT_TRUE(llegaA([&] { return dialogo.btnACEPTAR->hasFocus(); }, "Aceptar con el foco"));
    dialogo.txtClaveAutorizo->setFocus(Qt::TabFocusReason);
    asienta();
    // Qualified because the fixture's own teclea, which takes a box, hides this one, which types
    // into whatever has the focus.
    test::teclea(QStringLiteral("7"));
    ui.answer(vbYes); // a key nobody has: register it
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(ui.lastMessage().text, QStringLiteral("No existe esa CLAVE de PERSONA, desea darla de ALTA ? "));
    ASSERT_TRUE(llegaA([&] { return dialogo.txtPersonaAutorizo->hasFocus(); }, "el nombre con el foco"));
    // Each case gives the key pressed, the message expected and the box that must end with the
    // focus.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        const char* mensaje;
        QWidget* foco;
    } casos[] = {
        {Qt::Key_Tab, Qt::NoModifier,
         "Debe de especificar el nombre de la persona que Autoriza el cuadro de cotizaciones...",
         dialogo.txtPersonaAutorizo},
        {Qt::Key_Backtab, Qt::ShiftModifier,
         "Debe de especificar la clave y el nombre de la persona que Autoriza el cuadro de cotizaciones...",
         dialogo.txtClaveAutorizo},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mensaje);
        // Both cases start from the empty name, wherever the one before left the focus.
        dialogo.txtPersonaAutorizo->setFocus(Qt::OtherFocusReason);
        asienta();
        // Cleared only after the focus has settled, so anything said on leaving the previous box
        // is not counted against this case.
        ui.clear();
        pulsaTecla(k.tecla, k.mod);
        // The whole list is compared, not just the last message, so a second one raised by the
        // focus moving would fail here.
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(k.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
        EXPECT_TRUE(llegaA([&] { return k.foco->hasFocus(); }, "el foco donde se pide el dato"));
    }
    // A name typed goes on to the observations without a word, and is the authoriser's.
    dialogo.txtPersonaAutorizo->setFocus(Qt::OtherFocusReason);
    asienta();
    ui.clear();
    test::teclea(QStringLiteral("ANA RIOS"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The name is on the window's label as soon as its box is left, before the dialog is accepted.
    EXPECT_EQ(cuadro.lblAutorizo->text(), QStringLiteral("ANA RIOS"));
    EXPECT_TRUE(llegaA([&] { return dialogo.txtObservaciones->hasFocus(); }, "las observaciones"));
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// Inside the main window: the suppliers typed with Tab, and Tab out of the first empty one goes
// on to "Generar archivos de Excel", which Space ticks; Tab from there reaches the rows to quote.
TEST_F(VentanasCotizacionTest, TabFromTheFirstEmptySupplierReachesTheWorkbooksBox)
{
    QMainWindow principal;
    // The area belongs to the main window, which is on the stack and destroys it at the end of the
    // test.
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(1300, 760);
    muestraActiva(principal);
    // Set before the window is opened, so that it opens inside the area, where Tab has to work
    // within a subwindow.
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    Despachador::AbreVentana(QStringLiteral("SGenSolCOT"), {{QStringLiteral("txtConsecutivo"), kFolio}});
    asienta();
    auto* w = qobject_cast<SGenSolCOT*>(Despachador::VentanaAbierta(QStringLiteral("SGenSolCOT")));
    ASSERT_NE(w, nullptr);
    // With the request handed over, the first supplier box is where typing starts, without any
    // click.
    ASSERT_TRUE(llegaA([w] { return QApplication::focusWidget() == w->txtProveedor[0]; }, "el proveedor 1"));
    for (const char* clave : {"1", "3", "5"}) {
        // Keys go to whatever has the focus rather than to a named box, so a Tab that landed
        // elsewhere would send the next supplier astray and fail below.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(clave));
        pulsaTecla(Qt::Key_Tab);
        asienta();
    }
    ASSERT_EQ(QApplication::focusWidget(), w->txtProveedor[3])
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    // The fourth box is empty, which ends the list: the fifth stays disabled and the focus goes to
    // the workbooks box.
    pulsaTecla(Qt::Key_Tab);
    asienta();
    EXPECT_EQ(QApplication::focusWidget(), w->chkExcel)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    EXPECT_FALSE(w->txtProveedor[4]->isEnabled());
    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(w->chkExcel->isChecked());
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->FG);
    // The grid is entered on the mark column, where Space marks or unmarks a row.
    EXPECT_EQ(w->FG->Col(), SGenSolCOT::ColMarca);
    // The subwindows are closed while the main window still exists, and the dispatcher then
    // forgets both pointers, since the objects die when this function returns.
    mdi->closeAllSubWindows();
    asienta();
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
}

} // namespace
} // namespace talvero::test
