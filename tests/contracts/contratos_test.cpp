// Supplier contracts and the works' investment types through their windows' logic, on both
// engines: the contract's round trip ("," stored as "^"), its checks in order, the requests'
// checks, regeneration keeping what was typed (without a limit on how much), the delete, and a
// failing rewrite that leaves the stored contract as it was.
#include "contratos_fixture.h"

#include "contracts/tiposinversion.h"

namespace talvero::test {
namespace {

using Contratos::FilaProducto;
using Contratos::Registro;

// Only column 0 is read, so each query passed here selects a single value.
QString texto(const QString& sql, const QVariantList& valores = {})
{
    return MenuModulo::NzTexto(gCnn.execute(sql, valores).value(0));
}

// ---- Supplier contracts -----------------------------------------------------------------------

TEST_F(ContratosTest, AContractByProductRoundTripsWithCommasStoredAsCarets)
{
    // The whole round trip is covered: typed on the screen data, totalled, saved, checked in the
    // tables with plain SQL, then loaded by a second Registro and saved again as a change.
    Registro r(gCnn);
    // The flag picks the kind of contract: true builds product lines, false cost centre amounts.
    // The list holds the requests, one per row. The detail is already generated when empieza
    // returns, which is why the product lines can be checked right away.
    empieza(r, 501, true, {1001, 1002});
    // The apostrophe is deliberate: it would end a quoted SQL text, so getting it back unchanged
    // after the load shows that the value travels whole.
    r.pantalla.observaciones = QStringLiteral("ENTREGA EN BODEGA DE O'HIGGINS");
    r.pantalla.fechaLib.clear();
    // One line per product, the requests' quantities summed, the tax rate of each product.
    ASSERT_EQ(r.pantalla.productos.size(), 3);
    // This reference points into the product list, which Grabar later replaces with one blank row,
    // so it must not be read after the save.
    const FilaProducto& cemento = r.pantalla.productos[0];
    EXPECT_EQ(cemento.codigo, QStringLiteral("A-100"));
    EXPECT_EQ(cemento.descripcion, QStringLiteral("CEMENTO GRIS, SACO 50 KG"));
    // Cement is asked for by both requests: 1001 brings 10 and 1002 brings 4, so the single line
    // holds 14.
    EXPECT_EQ(cemento.cantidad, QStringLiteral("14"));
    EXPECT_EQ(cemento.iva, QStringLiteral("16"));
    EXPECT_EQ(r.pantalla.productos[2].iva, QStringLiteral("0"));
    // Generating takes the clerk to the detail: tab 1 holds the generated lines, tab 0 the
    // requests.
    EXPECT_EQ(r.pantalla.pestana, 1);
    EXPECT_EQ(r.foco, QStringLiteral("fgProductos"));

    const char* precios[] = {"86.207", "120", "350"};
    for (int i = 0; i < 3; ++i) {
        r.pantalla.productos[i].marca = QStringLiteral("TOLTECA, SA");
        r.pantalla.productos[i].dias = QStringLiteral("5");
        r.pantalla.productos[i].precio = QString::fromLatin1(precios[i]);
    }
    // Writing the price fields directly computes nothing. Amounts, taxes and the total change only
    // when this is called, so it has to come after the prices and before the checks and the save.
    r.TotalizaProductos();
    // 14 x 86.207 = 1,206.898 -> 1,206.90 and its 16 %; 5 x 120 = 600; 2 x 350 = 700 without tax.
    EXPECT_EQ(r.pantalla.productos[0].importe, QStringLiteral("1,206.90"));
    // 1,206.90 x 0.16 = 193.104, which becomes 193.10. The tax is taken on the amount already
    // rounded. Both sides go through importe, so the check is on the value and not on how the text
    // is written.
    EXPECT_EQ(importe(r.pantalla.productos[0].impuesto.toLatin1().constData()), importe("193.10"));
    // A line with a rate of 0 leaves its tax empty instead of showing a zero.
    EXPECT_EQ(r.pantalla.productos[2].impuesto, QString());
    // 1,206.90 + 600.00 + 700.00 = 2,506.90. The contract's total adds the amounts alone; the
    // taxes are not part of it.
    EXPECT_EQ(r.pantalla.total, QStringLiteral("2,506.90"));
    EXPECT_EQ(r.DatosBITContrato(),
              QStringLiteral("Por Producto con SMS = 2 y Productos = 3 Importe Total = $ 2,506.90"));

    ASSERT_TRUE(r.Grabar()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Contrato guardado con éxito."));
    // A successful save empties the detail down to one blank row but leaves the number in place,
    // with the focus on it, so the same contract can be loaded again at once.
    EXPECT_EQ(r.pantalla.folio, QStringLiteral("501"));
    EXPECT_TRUE(r.pantalla.productos.size() == 1 && r.pantalla.productos[0].codigo.isEmpty());
    EXPECT_EQ(r.foco, QStringLiteral("txtFolio"));

    // Read straight from the table, past the conversion that loading applies, because only here
    // can the stored caret be seen.
    EXPECT_EQ(texto(QStringLiteral("SELECT COP_DescripcionP FROM COM_ContratosProd WHERE COP_Producto = 'A-100'")),
              QStringLiteral("CEMENTO GRIS^ SACO 50 KG"));
    EXPECT_EQ(texto(QStringLiteral("SELECT COP_Marca FROM COM_ContratosProd WHERE COP_Producto = 'A-100'")),
              QStringLiteral("TOLTECA^ SA"));
    // Requests are stored in the order of the screen with line numbers counted from 1. Each pair
    // of line and request must match for the count to reach 2.
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_Folio = 501 AND "
                  "((COD_Renglon = 1 AND COD_FolioSMS = 1001) OR (COD_Renglon = 2 AND COD_FolioSMS = 1002))")),
              2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosCC")), 0);
    // The log tells the operations apart by BIT_Accion: 1 for the first save, 3 for saving a
    // change and 2 for a delete. Its text is the contract's number followed by what
    // DatosBITContrato returned.
    EXPECT_EQ(
        texto(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 26 AND BIT_Accion = 1")),
        QStringLiteral("Contrato No. 501 Por Producto con SMS = 2 y Productos = 3 Importe Total = $ 2,506.90"));

    // Loaded again: commas back, no release date shown, the same totals; a changed save logs 3.
    Registro c(gCnn);
    // A fresh Registro carries nothing over from the one that saved, so every value checked from
    // here on has come from the tables.
    c.pantalla.folio = QStringLiteral("501");
    ASSERT_TRUE(c.CargaContrato());
    EXPECT_FALSE(c.pantalla.nuevo);
    // Generating is off after a load and is turned on when a request is accepted; deleting is
    // possible because the contract is already stored.
    EXPECT_TRUE(c.pantalla.cancelarHabilitado && c.pantalla.nuevoHabilitado && !c.pantalla.generarHabilitado);
    EXPECT_EQ(c.pantalla.nombreProveedor, QStringLiteral("MATERIALES DEL NORTE, SA"));
    EXPECT_EQ(c.pantalla.observaciones, QStringLiteral("ENTREGA EN BODEGA DE O'HIGGINS"));
    EXPECT_EQ(c.pantalla.fechaLib, QString());
    EXPECT_EQ(c.pantalla.fecha, QStringLiteral("15/02/2024"));
    ASSERT_EQ(c.pantalla.solicitudes.size(), 2);
    EXPECT_EQ(c.pantalla.solicitudes[1].observaciones, QStringLiteral("SEÑALAMIENTO DEL CAMINO"));
    ASSERT_EQ(c.pantalla.productos.size(), 3);
    EXPECT_EQ(c.pantalla.productos[0].descripcion, QStringLiteral("CEMENTO GRIS, SACO 50 KG"));
    EXPECT_EQ(c.pantalla.productos[0].marca, QStringLiteral("TOLTECA, SA"));
    EXPECT_EQ(c.pantalla.total, QStringLiteral("2,506.90"));
    // The date left empty in the first save is filled in now, so the second save covers the other
    // case of the optional date.
    c.pantalla.fechaLib = QStringLiteral("01/03/2024");
    ASSERT_TRUE(c.Grabar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 26 AND BIT_Accion = 3")),
              1);
    c.pantalla.folio = QStringLiteral("501");
    ASSERT_TRUE(c.CargaContrato());
    EXPECT_EQ(c.pantalla.fechaLib, QStringLiteral("01/03/2024"));
    // Still 3 and not 6: saving a change replaces the old lines instead of adding to them.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd WHERE COP_Folio = 501")), 3);
}

// The amounts are typed per cost centre here, and the total is their sum. The tests on the tables
// make sure that a contract by amount leaves no product lines behind.
TEST_F(ContratosTest, AContractByAmountKeepsItsCostCentresAndNothingOfTheOtherKind)
{
    Registro r(gCnn);
    empieza(r, 502, false, {1001, 1002});
    ASSERT_EQ(r.pantalla.centros.size(), 2);
    EXPECT_EQ(r.pantalla.centros[0].ccosto, QStringLiteral("01 01 001"));
    EXPECT_EQ(r.pantalla.centros[0].nombre, QStringLiteral("CARRETERA ALAMEDA - SAN FELIPE"));
    // A generated cost centre starts at the text "0", a value that ImporteCentroValido refuses, so
    // the clerk has to type an amount.
    EXPECT_EQ(r.pantalla.centros[1].importe, QStringLiteral("0"));
    // An amount typed for a cost centre must be above 0.
    for (const char* monto : {"0", "", "-5"}) {
        // The messages pile up between calls. Clearing them each turn lets the check demand
        // exactly one message for this amount.
        ui.clear();
        EXPECT_FALSE(Registro::ImporteCentroValido(QString::fromLatin1(monto))) << monto;
        EXPECT_EQ(ui.messages(),
                  QStringList{QStringLiteral("Debe de especificar un Importe para el Centro de Costos...")});
    }
    // The thousands separator is accepted, so an amount can be validated in the same form in which
    // the screen shows it.
    EXPECT_TRUE(Registro::ImporteCentroValido(QStringLiteral("1,000.00")));
    r.pantalla.centros[0].importe = QStringLiteral("1,000.00");
    // Typed without separators on purpose: the total must still add it (1,000.00 + 2,500.00 =
    // 3,500.00), and the load further down returns it formatted as "2,500.00".
    r.pantalla.centros[1].importe = QStringLiteral("2500");
    r.TotalizaCentrosCostos();
    EXPECT_EQ(r.pantalla.total, QStringLiteral("3,500.00"));
    ASSERT_TRUE(r.Grabar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd")), 0);
    // The sum is brought to two decimals before it is compared, so the number of digits with which
    // an engine returns it does not decide the result.
    EXPECT_EQ(MenuModulo::NzDecimal(gCnn.execute(QStringLiteral("SELECT SUM(CCC_Importe) FROM COM_ContratosCC WHERE "
                                                                "CCC_Folio = 502"))
                                        .value(0))
                  .rounded(2),
              importe("3500"));
    // Here cuenta reads a column and not a count: type 0 marks a contract by amount.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CON_Tipo FROM COM_Contratos WHERE CON_Folio = 502")), 0);
    // The Registro that saved is used again for the load. The kind of contract and the amounts
    // must come back from the stored rows.
    r.pantalla.folio = QStringLiteral("502");
    ASSERT_TRUE(r.CargaContrato());
    EXPECT_FALSE(r.pantalla.porProducto);
    EXPECT_EQ(r.pantalla.centros[1].importe, QStringLiteral("2,500.00"));
    EXPECT_EQ(r.pantalla.total, QStringLiteral("3,500.00"));
}

TEST_F(ContratosTest, SaveChecksStopAtTheFirstRefusalWithItsFocus)
{
    // Each case takes a contract that could be saved and breaks one thing in it through prepara,
    // then names the one message and the control that must receive the focus.
    struct Caso {
        const char* nombre;
        std::function<void(Registro&)> prepara;
        const char* mensaje;
        const char* foco;
    };
    // 31/02/2024 is not a calendar date and counts as missing. The supplier is judged by its name,
    // so clearing the name is enough even with the key still typed. Request 1001 yields two
    // products, hence index 1 exists for the missing price. A blank line added after generated
    // ones is refused for its price, not skipped.
    const QList<Caso> casos{
        {"sin folio", [](Registro& r) { r.pantalla.folio = QStringLiteral("0"); }, "Debe indicar el folio.",
         "txtFolio"},
        {"sin fecha", [](Registro& r) { r.pantalla.fecha = QStringLiteral("31/02/2024"); },
         "Debe indicar la Fecha del Contrato.", "txtFecha"},
        {"sin proveedor", [](Registro& r) { r.pantalla.nombreProveedor.clear(); }, "Debe indicar el Proveedor.",
         "txtProveedor"},
        {"sin solicitud", [](Registro& r) { r.pantalla.solicitudes = {Contratos::FilaSolicitud{}}; },
         "Debe indicar minimo una Solicitud.", "fgSMS"},
        {"sin precio", [](Registro& r) { r.pantalla.productos[1].precio.clear(), r.TotalizaProductos(); },
         "Debe indicar el Precio unitario.", "fgProductos"},
        {"renglón en blanco", [](Registro& r) { r.pantalla.productos.append(FilaProducto{}); },
         "Debe indicar el Precio unitario.", "fgProductos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case needs its own Registro, since prepara leaves the screen data damaged for the
        // next one.
        Registro r(gCnn);
        empieza(r, 503, true, {1001});
        for (FilaProducto& p : r.pantalla.productos)
            p.precio = QStringLiteral("10");
        // With every price at 10 and the totals computed, nothing is left to refuse except what
        // prepara changes next.
        r.TotalizaProductos();
        caso.prepara(r);
        // Drops whatever was said while the contract was being set up, so that the list compared
        // below holds the refusal alone.
        ui.clear();
        EXPECT_FALSE(r.Grabar());
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(caso.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, Contratos::kTitulo);
        EXPECT_EQ(r.foco, QString::fromLatin1(caso.foco));
        // The checks run before anything is written. The count covers the whole table, so a row
        // left by an earlier case would show up too.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Contratos")), 0);
    }
    // The refused price selects its row's price cell on the detail tab.
    Registro r(gCnn);
    empieza(r, 503, true, {1001});
    // Only the first of the two products gets a price. The refusal must therefore point at the
    // second, which is row 1 because the selected row counts from 0, like the list.
    r.pantalla.productos[0].precio = QStringLiteral("10");
    r.TotalizaProductos();
    EXPECT_FALSE(r.Grabar());
    EXPECT_EQ(r.pantalla.pestana, 1);
    EXPECT_EQ(r.pantalla.filaSeleccionada, 1);
    EXPECT_EQ(r.pantalla.columnaSeleccionada, Contratos::ColPrecio);

    // A new contract whose detail was never generated.
    Registro s(gCnn);
    // The steps are done by hand instead of through empieza, which would also generate the detail
    // that has to be missing here. Loading a number that is not stored starts a new contract and
    // succeeds.
    s.pantalla.folio = QStringLiteral("504");
    ASSERT_TRUE(s.CargaContrato());
    s.pantalla.proveedor = QStringLiteral("1");
    ASSERT_TRUE(s.ValidaProveedor());
    ASSERT_TRUE(s.ValidaSolicitud(0, QStringLiteral("1001")));
    ui.clear();
    EXPECT_FALSE(s.Grabar());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe generar los detalles.")});
    EXPECT_EQ(s.foco, QStringLiteral("btnGenerarDetalle"));
    // The refusal goes back to the requests' tab, unlike the one for a missing price, which opens
    // the detail.
    EXPECT_EQ(s.pantalla.pestana, 0);
}

TEST_F(ContratosTest, ANumberAndASupplierAreCheckedWhenLeftAndANewNumberIsNeverTakenTwice)
{
    Registro r(gCnn);
    r.pantalla.folio = QStringLiteral("0");
    EXPECT_FALSE(r.CargaContrato());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe indicar el folio."));
    EXPECT_EQ(r.foco, QStringLiteral("txtFolio"));
    r.pantalla.proveedor = QStringLiteral("77");
    EXPECT_FALSE(r.ValidaProveedor());
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No existe el PROVEEDOR registrado con la clave 77. Favor de verificar su captura..."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    // A supplier of 0 passes when its box is left, although an unknown key such as 77 does not. A
    // contract without a supplier is stopped later, by the save.
    r.pantalla.proveedor = QStringLiteral("0");
    EXPECT_TRUE(r.ValidaProveedor());

    // Two windows start contract 505; the second to save is refused with the first's data.
    Registro primero(gCnn), segundo(gCnn);
    // Both windows must be set up before either saves. Each then takes 505 for a free number, and
    // only the check inside Grabar can discover that it was used in between.
    empieza(primero, 505, false, {1001});
    // The second window carries a different request, so rows written by the refused save can be
    // told from those of the first.
    empieza(segundo, 505, false, {1002}, 2);
    primero.pantalla.centros[0].importe = QStringLiteral("100");
    segundo.pantalla.centros[0].importe = QStringLiteral("200");
    ASSERT_TRUE(primero.Grabar());
    ui.clear();
    EXPECT_FALSE(segundo.Grabar());
    // The message shows the stored contract, not the window's own data, with its parts separated
    // by carriage returns.
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Ya existe un Contrato registrado con ese Folio.\rContrato: 505\r"
                                         "Fecha: 15/02/2024\rProveedor: 1 MATERIALES DEL NORTE, SA")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_FolioSMS = 1002")), 0);
}

TEST_F(ContratosTest, ARequestTakenMeanwhileByAnotherContractIsRefusedAtSave)
{
    // Both windows type request 1001 while no contract holds it; the first to save keeps it.
    Registro primero(gCnn), segundo(gCnn);
    // The check made while typing passes in both windows because it can only see saved contracts.
    // That is why the save has to repeat it.
    empieza(primero, 510, false, {1001});
    empieza(segundo, 511, false, {1001});
    primero.pantalla.centros[0].importe = QStringLiteral("100");
    segundo.pantalla.centros[0].importe = QStringLiteral("200");
    ASSERT_TRUE(primero.Grabar());
    ui.clear();
    EXPECT_FALSE(segundo.Grabar());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "La Solicitud 1001 Ya fue registrada en el contrato: 510  15/02/2024, Verifique...")});
    // The focus returns to the requests' grid on its own tab, where the clerk can remove the
    // request that was taken.
    EXPECT_EQ(segundo.foco, QStringLiteral("fgSMS"));
    EXPECT_EQ(segundo.pantalla.pestana, 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Contratos WHERE CON_Folio = 511")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_FolioSMS = 1001")), 1);

    // The contract that holds it saves again over its own lines.
    Registro otraVez(gCnn);
    // At the save, a contract's own stored lines must not count as a request taken by another.
    // Otherwise no stored contract could be saved again without changing its requests.
    otraVez.pantalla.folio = QStringLiteral("510");
    ASSERT_TRUE(otraVez.CargaContrato());
    ASSERT_TRUE(otraVez.Grabar()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_FolioSMS = 1001 AND COD_Folio = 510")),
        1);
}

TEST_F(ContratosTest, ARequestIsCheckedInOrderWhenTyped)
{
    // Stores contract 506 holding request 1002, which makes 1002 a taken request for the new
    // contract 507.
    contratoPorMonto(506, {1002});
    Registro r(gCnn);
    r.pantalla.folio = QStringLiteral("507");
    ASSERT_TRUE(r.CargaContrato());
    ASSERT_TRUE(r.ValidaSolicitud(0, QStringLiteral("1001")));
    EXPECT_TRUE(r.pantalla.generarHabilitado);
    EXPECT_EQ(r.pantalla.solicitudes[0].fecha, QStringLiteral("05/02/2024"));
    EXPECT_EQ(r.pantalla.solicitudes[0].observaciones, QStringLiteral("MATERIAL PARA BACHEO"));
    struct Caso {
        const char* numero;
        const char* mensaje;
        const char* titulo;
    };
    // The cases depend on what was set up above: 1001 already sits in row 0 of this window, and
    // 1002 belongs to the stored contract 506. A repeat within the window has its own title,
    // DUPLICADO, while a request held by another contract names that contract and its date.
    const Caso casos[] = {
        {"0", "Debe de especificar el Folio de la Solicitud, Verifique...", "ERROR"},
        {"1001", "La Solicitud 1001 ya esta Registrado, Verifique...", "DUPLICADO"},
        {"1002", "La Solicitud 1002 Ya fue registrada en el contrato: 506  15/02/2024, Verifique...",
         "Registro de Contratos"},
        {"9999", "La Solicitud capturada de no existe.", "Registro de Contratos"},
        {"1004", "La Solicitud esta rechazada, Verifique...", "Registro de Contratos"},
        {"1005", "La Solicitud esta cancelada, Verifique...", "Registro de Contratos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        ui.clear();
        // Row 1 is the first free one after the accepted request. A refused number must not leave
        // a row there, so the size stays at 1.
        EXPECT_FALSE(r.ValidaSolicitud(1, QString::fromLatin1(c.numero)));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, QString::fromLatin1(c.titulo));
        EXPECT_EQ(r.pantalla.solicitudes.size(), 1);
    }

    // A saved request cannot be typed back into its own contract until it is saved without it.
    Registro propio(gCnn);
    propio.pantalla.folio = QStringLiteral("506");
    ASSERT_TRUE(propio.CargaContrato());
    // Queues the clerk's reply to the confirmation that EliminaSolicitud asks; it has to be
    // waiting before the call.
    ui.answer(vbYes);
    ASSERT_TRUE(propio.EliminaSolicitud(0));
    EXPECT_TRUE(ui.lastMessage().text.startsWith(
        QStringLiteral("¿Desea ELIMINAR el Registro?\rSolicitud: 1002\rFecha: 09/02/2024")));
    // The only request was removed, yet the size is 1: a blank row stays so that there is
    // somewhere to type.
    EXPECT_EQ(propio.pantalla.solicitudes.size(), 1);
    // The check while typing looks at the stored lines, those of this same contract included, and
    // the removal has not been saved yet. In this it differs from the check made by the save.
    EXPECT_FALSE(propio.ValidaSolicitud(0, QStringLiteral("1002")));
}

TEST_F(ContratosTest, RegeneratingKeepsWhatWasTypedForWhatRemains)
{
    // By product: the cement keeps its brand, days and price (and so its amount); the sign, new, starts empty.
    Registro r(gCnn);
    empieza(r, 508, true, {1001});
    r.pantalla.productos[0].marca = QStringLiteral("TOLTECA");
    r.pantalla.productos[0].dias = QStringLiteral("3");
    r.pantalla.productos[0].precio = QStringLiteral("86");
    r.TotalizaProductos();
    // Adds a second request to a contract whose detail is already priced. Nothing in the detail
    // changes until it is generated again.
    ASSERT_TRUE(r.ValidaSolicitud(1, QStringLiteral("1002")));
    r.GenerarDetalle();
    ASSERT_EQ(r.pantalla.productos.size(), 3);
    EXPECT_EQ(r.pantalla.productos[0].marca, QStringLiteral("TOLTECA"));
    EXPECT_EQ(r.pantalla.productos[0].precio, QStringLiteral("86"));
    // The price survives but the amount is worked out again: request 1002 raises the cement from
    // 10 to 14, so 10 x 86 = 860 becomes 14 x 86 = 1,204.00. No separate call to TotalizaProductos
    // is needed after generating.
    EXPECT_EQ(r.pantalla.productos[0].importe, QStringLiteral("1,204.00"));
    EXPECT_EQ(r.pantalla.productos[2].codigo, QStringLiteral("C-300"));
    EXPECT_EQ(r.pantalla.productos[2].precio, QString());

    // By amount: the first cost centre keeps its amount, the new one starts at 0.
    Registro m(gCnn);
    empieza(m, 509, false, {1001});
    m.pantalla.centros[0].importe = QStringLiteral("750");
    ASSERT_TRUE(m.ValidaSolicitud(1, QStringLiteral("1002")));
    m.GenerarDetalle();
    ASSERT_EQ(m.pantalla.centros.size(), 2);
    // The amount keeps its text just as it was typed, without being put into the format with
    // decimals.
    EXPECT_EQ(m.pantalla.centros[0].importe, QStringLiteral("750"));
    EXPECT_EQ(m.pantalla.centros[1].importe, QStringLiteral("0"));

    // A request without observations is covered but builds nothing: alone, nothing is generated.
    Registro v(gCnn);
    v.pantalla.folio = QStringLiteral("510");
    ASSERT_TRUE(v.CargaContrato());
    // The request is valid when typed; it is only when generating that it turns out to contribute
    // nothing.
    ASSERT_TRUE(v.ValidaSolicitud(0, QStringLiteral("1003")));
    ui.clear();
    v.GenerarDetalle();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar minimo una Solicitud.")});
    EXPECT_TRUE(v.pantalla.productos.size() == 1 && v.pantalla.productos[0].codigo.isEmpty());
    // The supplier is filled in directly so that its check passes and the refusal below can only
    // come from the detail. A single blank product row counts as a detail not generated, whereas a
    // blank row after real ones is a missing price.
    v.pantalla.proveedor = QStringLiteral("1");
    v.pantalla.nombreProveedor = QStringLiteral("MATERIALES DEL NORTE, SA");
    ui.clear();
    EXPECT_FALSE(v.Grabar());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe generar los detalles.")});
}

TEST_F(ContratosTest, RegeneratingAContractOfManyProductsKeepsEveryPrice)
{
    // More products than the old window could remember while it regenerated.
    constexpr int kProductos = 300;
    // One transaction holds all 600 inserts instead of a commit for each, and it ends before the
    // contract reads them.
    gCnn.BeginTrans();
    for (int i = 0; i < kProductos; ++i) {
        // The number is padded to three digits, from Z-000 to Z-299. The byte array is a named
        // variable because the pointers passed to producto and linea are valid only while it
        // lives.
        const QByteArray codigo = QStringLiteral("Z-%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        producto(100 + i, codigo.constData(), "TORNILLO", 1);
        linea(1001, 10 + i, codigo.constData(), "TORNILLO", "PIEZA", "2");
    }
    gCnn.CommitTrans();
    Registro r(gCnn);
    empieza(r, 511, true, {1001});
    // The 2 are the products that request 1001 already had, so 302 lines are generated.
    ASSERT_EQ(r.pantalla.productos.size(), kProductos + 2);
    // Each line gets a different price, from 1 to 302, so a price that is lost or moves to another
    // product is noticed.
    for (int i = 0; i < r.pantalla.productos.size(); ++i)
        r.pantalla.productos[i].precio = QString::number(i + 1);
    r.TotalizaProductos();
    r.GenerarDetalle();
    // Counting the matches gives one failure that tells how many prices were kept, instead of up
    // to 302 separate ones.
    int conPrecio = 0;
    for (int i = 0; i < r.pantalla.productos.size(); ++i)
        if (r.pantalla.productos[i].precio == QString::number(i + 1)) ++conPrecio;
    EXPECT_EQ(conPrecio, kProductos + 2);
    ASSERT_TRUE(r.Grabar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd WHERE COP_Folio = 511")), kProductos + 2);
}

TEST_F(ContratosTest, DeletingAsksTwiceAndRemovesEveryRow)
{
    contratoPorProducto(512, {1001});
    Registro r(gCnn);
    r.pantalla.folio = QStringLiteral("512");
    ASSERT_TRUE(r.CargaContrato());
    // The replies are taken in order: yes to the first question, no to the second. One refusal is
    // enough to keep the contract.
    ui.answer(vbYes);
    ui.answer(vbNo);
    EXPECT_FALSE(r.Cancelar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd WHERE COP_Folio = 512")), 2);
    ui.answer(vbYes);
    ui.answer(vbYes);
    ASSERT_TRUE(r.Cancelar());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Contrato eliminado con éxito."));
    // Whole tables are counted, without a filter by number, because 512 is the only contract
    // stored in this test.
    for (const char* sql : {"SELECT COUNT(*) FROM COM_Contratos", "SELECT COUNT(*) FROM COM_ContratosDet",
                            "SELECT COUNT(*) FROM COM_ContratosProd", "SELECT COUNT(*) FROM COM_ContratosCC"})
        EXPECT_EQ(cuenta(QString::fromLatin1(sql)), 0) << sql;
    // The log entry carries the kind, the numbers of lines and the total, which could no longer be
    // read from the tables once the rows are gone.
    EXPECT_EQ(
        texto(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 26 AND BIT_Accion = 2")),
        QStringLiteral("Contrato No. 512 Por Producto con SMS = 1 y Productos = 2 Importe Total = $ 157.50"));
    // A new contract has nothing to delete.
    r.pantalla.folio = QStringLiteral("512");
    // The deleted number is free again: loading it succeeds as a new contract, and Cancelar then
    // refuses without any reply having been queued.
    ASSERT_TRUE(r.CargaContrato());
    EXPECT_TRUE(r.pantalla.nuevo);
    EXPECT_FALSE(r.Cancelar());
}

TEST_F(ContratosTest, AFailingRewriteLeavesTheStoredContractAndTheWindowAsTheyWere)
{
    contratoPorProducto(513, {1001});
    Registro r(gCnn);
    r.pantalla.folio = QStringLiteral("513");
    ASSERT_TRUE(r.CargaContrato());
    // A line whose product no longer exists fails after the old rows were deleted.
    FilaProducto fantasma = r.pantalla.productos[0];
    // Only the code is altered on a copy of a good line. Its price and quantity still pass the
    // screen's checks, so the failure comes from the database, midway through the save.
    fantasma.codigo = QStringLiteral("NO-EXISTE");
    r.pantalla.productos.append(fantasma);
    r.pantalla.observaciones = QStringLiteral("CAMBIADO");
    // Taken after the setup, whose own save may already have written to the log; what matters is
    // that the failed save adds nothing.
    const int bitacora = cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora"));
    ui.clear();
    EXPECT_FALSE(r.Grabar());
    EXPECT_FALSE(ui.messages().isEmpty());
    // What the clerk typed stays on the screen, the faulty line included, so it can be corrected
    // and saved without typing it all again.
    EXPECT_EQ(r.pantalla.observaciones, QStringLiteral("CAMBIADO"));
    EXPECT_EQ(r.pantalla.productos.size(), 3);
    // The two original lines are back although they had been deleted, which requires the delete
    // and the inserts to share one transaction.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosProd WHERE COP_Folio = 513")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_Folio = 513")), 1);
    // The contract was stored without observations, so an empty text means that the header was not
    // updated either.
    EXPECT_EQ(texto(QStringLiteral("SELECT CON_Observaciones FROM COM_Contratos WHERE CON_Folio = 513")), QString());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), bitacora);
}

// A window loaded contract 514; another workstation deleted or changed it before the window saved
// a change or deleted it. Nothing of the stale window is written, a deleted contract stays
// deleted, and the clerk is told which contract and how it changed.
TEST_F(ContratosTest, AStaleWindowNeitherRevivesNorOverwritesAContractAnotherWorkstationChanged)
{
    struct Caso {
        const char* nombre;
        bool otraBorra;    // the other workstation deletes it (else it saves a change)
        bool ventanaBorra; // the stale window deletes it (else it saves a change)
        const char* mensaje;
    };
    // The message depends on what the other workstation did, not on what this window was trying: a
    // deleted contract is reported as deleted for a save and for a delete alike.
    const Caso casos[] = {
        {"borrado allá, cambiado aquí", true, false, "El Contrato 514 fue eliminado por otro usuario, Verifique..."},
        {"cambiado allá, cambiado aquí", false, false,
         "El Contrato 514 fue modificado por otro usuario; vuelva a cargarlo, Verifique..."},
        {"borrado allá, borrado aquí", true, true, "El Contrato 514 fue eliminado por otro usuario, Verifique..."},
        {"cambiado allá, borrado aquí", false, true,
         "El Contrato 514 fue modificado por otro usuario; vuelva a cargarlo, Verifique..."},
    };
    // A picture of the stored state to compare before and after. Counts alone would miss an
    // overwrite that keeps the number of rows, so the observations are included; '-' stands for a
    // table without contracts.
    const auto filas = [this] {
        QStringList l;
        for (const char* sql : {"SELECT COUNT(*) FROM COM_Contratos", "SELECT COUNT(*) FROM COM_ContratosDet",
                                "SELECT COUNT(*) FROM COM_ContratosProd", "SELECT COUNT(*) FROM GEN_Bitacora"})
            l << QString::number(cuenta(QString::fromLatin1(sql)));
        l << texto(QStringLiteral("SELECT COALESCE(MAX(CON_Observaciones), '-') FROM COM_Contratos"));
        return l;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Contract 514 is created anew on each turn, so each turn must end with it deleted: either
        // by the other workstation or by the last step below.
        contratoPorProducto(514, {1001});
        Registro ventana(gCnn);
        ventana.pantalla.folio = QStringLiteral("514");
        // The window has to load before the other workstation acts; that order is what makes its
        // copy stale.
        ASSERT_TRUE(ventana.CargaContrato());
        ASSERT_FALSE(ventana.pantalla.nuevo);

        // A second connection to the same database plays the other workstation, with its own
        // Registro.
        db::Connection otraCnn;
        otraCnn.open(gCnn.info());
        Registro otra(otraCnn);
        otra.pantalla.folio = QStringLiteral("514");
        ASSERT_TRUE(otra.CargaContrato());
        if (c.otraBorra) {
            ui.answer(vbYes);
            ui.answer(vbYes);
            ASSERT_TRUE(otra.Cancelar());
        } else {
            otra.pantalla.observaciones = QStringLiteral("DE LA OTRA ESTACIÓN");
            ASSERT_TRUE(otra.Grabar()) << ui.messages().join(u'|').toStdString();
        }
        // The other connection is finished before the stale window acts, so the window meets a
        // change already stored and not one in progress.
        otraCnn.close();

        // Taken after the other workstation's change and before the stale attempt, so any
        // difference comes from the stale window alone.
        const QStringList antes = filas();
        ui.clear();
        if (c.ventanaBorra) {
            ui.answer(vbYes);
            ui.answer(vbYes);
            EXPECT_FALSE(ventana.Cancelar());
        } else {
            ventana.pantalla.observaciones = QStringLiteral("DE ESTA VENTANA");
            EXPECT_FALSE(ventana.Grabar());
        }
        // Only the last message is compared, because a delete may ask its questions before it is
        // refused.
        EXPECT_EQ(ui.lastMessage().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(filas(), antes) << "nothing of the stale window is written";
        EXPECT_EQ(ventana.foco, QStringLiteral("txtFolio"));

        // Loaded again, the contract as stored saves (or is gone for good).
        ventana.pantalla.folio = QStringLiteral("514");
        ASSERT_TRUE(ventana.CargaContrato());
        // A number deleted elsewhere loads as a new contract; one changed elsewhere loads as a
        // stored one.
        EXPECT_EQ(ventana.pantalla.nuevo, c.otraBorra);
        if (!c.otraBorra) {
            EXPECT_EQ(ventana.pantalla.observaciones, QStringLiteral("DE LA OTRA ESTACIÓN"));
            ui.answer(vbYes);
            ui.answer(vbYes);
            // Deleting now succeeds, which shows that loading again is enough to make the window
            // current, and it frees 514 for the next turn.
            ASSERT_TRUE(ventana.Cancelar()) << ui.messages().join(u'|').toStdString();
        }
    }
}

// ---- Investment types and funds ---------------------------------------------------------------

class TiposInversionTest : public ContratosTest {};

TEST_F(TiposInversionTest, ATypeWithItsFundsIsShownDeletedAndSavedWhole)
{
    Obras::TiposInversion t(gCnn);
    t.pantalla.clave = QStringLiteral("3");
    // Accepting a key that has no rows is not an error: the description stays empty and the focus
    // remains on the key.
    t.AceptaClave();
    EXPECT_EQ(t.pantalla.descripcion, QString());
    EXPECT_EQ(t.foco, QStringLiteral("txtClaveInversion"));
    t.pantalla.descripcion = QStringLiteral("OBRA PÚBLICA DEL ESTADO'S");
    // Four texts are entered and three kept: the one made of spaces is ignored and uses up no
    // number.
    for (const char* f : {"FAFEF", "   ", "RECURSOS PROPIOS", "FISE"}) {
        t.pantalla.fondoNuevo = QString::fromLatin1(f);
        t.AgregaFondo();
    }
    ASSERT_EQ(t.pantalla.fondos.size(), 3);
    EXPECT_EQ(t.pantalla.fondos[2].numero, 3);
    EXPECT_EQ(t.foco, QStringLiteral("TxtFondo"));
    // Fund 2 goes: the third takes number 2.
    ui.answer(vbYes);
    // The argument is the position in the list, counted from 0, so 1 is the fund with number 2.
    // FISE then moves from number 3 to 2, leaving no gap.
    ASSERT_TRUE(t.EliminaFondo(1));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Seguro de Eliminar FONDO [ RECURSOS PROPIOS ] Puede haber registros con este FONDO"));
    ASSERT_EQ(t.pantalla.fondos.size(), 2);
    EXPECT_EQ(t.pantalla.fondos[1].numero, 2);
    EXPECT_EQ(t.pantalla.fondos[1].descripcion, QStringLiteral("FISE"));
    ASSERT_TRUE(t.Grabar());
    // Two funds make three rows: each type has a row of its own with TII_Renglon 0, besides one
    // for each fund.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 3")), 3);
    EXPECT_EQ(
        texto(QStringLiteral("SELECT TII_FondoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 3 AND "
                             "TII_Renglon = 2")),
        QStringLiteral("FISE"));

    // Renamed and saved: every row of the key carries the new name; a type without funds keeps its row alone.
    Obras::TiposInversion otra(gCnn);
    // Loading the key from the tables brings the funds along; they have to be in memory because
    // the save writes the type whole.
    ASSERT_TRUE(otra.CargarDatos(3));
    EXPECT_EQ(otra.foco, QStringLiteral("TxtFondo"));
    otra.pantalla.descripcion = QStringLiteral("INVERSIÓN ESTATAL");
    ASSERT_TRUE(otra.Grabar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 3 AND "
                                    "TII_TipoDescripcion = 'INVERSIÓN ESTATAL'")),
              3);
    // The same object is turned into another type by changing its key. The rows of key 3 must stay
    // as they are.
    otra.pantalla.clave = QStringLiteral("4");
    otra.pantalla.descripcion = QStringLiteral("SIN FONDOS");
    otra.pantalla.fondos.clear();
    ASSERT_TRUE(otra.Grabar());
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 4 AND TII_Renglon = 0")),
              1);
    // Loading the type without funds after one with funds empties the list.
    ASSERT_TRUE(otra.CargarDatos(3));
    // Loading succeeds even though there are no funds, since the type's own row is found. The
    // funds of type 3 must not remain in the list, or the next save would give them to type 4.
    ASSERT_TRUE(otra.CargarDatos(4));
    EXPECT_TRUE(otra.pantalla.fondos.isEmpty());
    // A key of 0 or nothing saves nothing.
    for (const char* clave : {"0", ""}) {
        // The description is still filled in, so the key is the only reason to refuse.
        otra.pantalla.clave = QString::fromLatin1(clave);
        EXPECT_FALSE(otra.Grabar());
    }
    // Three rows of type 3 and one of type 4; the refused saves added none.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo")), 4);
}

TEST_F(TiposInversionTest, AFailedSaveChangesNothingAndSaysSo)
{
    Obras::TiposInversion t(gCnn);
    t.pantalla.clave = QStringLiteral("5");
    t.pantalla.descripcion = QStringLiteral("CARRETERAS");
    t.pantalla.fondos = {{1, QStringLiteral("FAFEF")}};
    ASSERT_TRUE(t.Grabar());
    // A fund numbered below 0 breaks the table's rule after the type's rows were deleted.
    t.pantalla.descripcion = QStringLiteral("CAMBIADA");
    // The first fund is valid and the second is not, so part of the new data may have been
    // inserted when the failure comes. That part has to be undone together with the delete.
    t.pantalla.fondos = {{1, QStringLiteral("FONDO NUEVO")}, {-1, QStringLiteral("ROTO")}};
    ui.clear();
    EXPECT_FALSE(t.Grabar());
    EXPECT_EQ(ui.messages(), QStringList{Obras::TiposInversion::kFalloGrabar});
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    // The screen keeps the new description while the table keeps the old rows, so the clerk can
    // correct the fund and try again.
    EXPECT_EQ(t.pantalla.descripcion, QStringLiteral("CAMBIADA"));
    EXPECT_EQ(
        texto(QStringLiteral("SELECT TII_FondoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 5 AND "
                             "TII_Renglon = 1")),
        QStringLiteral("FAFEF"));
    // The type's own row plus its single fund, as first saved.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_TipoInversionFondo WHERE TII_Clave = 5")), 2);
}

} // namespace
} // namespace talvero::test
