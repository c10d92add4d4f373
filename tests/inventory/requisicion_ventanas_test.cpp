// The requisition windows offscreen, as the user meets them: the menu keys open the window the
// company's name chooses (capture only under SolMat4); a requisition typed and processed in each
// window; the warehouse desk's hand-over of an authorised request filling the classic window;
// the listing window printed into the print preview.
#include "requisicion_fixture.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/frmvistaprevia.h"
#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/listadomovimientos.h"
#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/solicautalmacen.h"
#include "support/contabilidad.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

using namespace Inventario;

class VentanasRequisicion : public RequisicionTest {
protected:
    void SetUp() override
    {
        RequisicionTest::SetUp();
        principal = std::make_unique<PrincipalDemo>(); // print jobs end in the print preview
        mdi = principal->mdi;
        RegistraVentanasInventario();
        muestraActiva(principal->principal);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->close();
        sPrinter().setSalida({});
        principal.reset();
        QCoreApplication::processEvents();
        RequisicionTest::TearDown();
    }
    template <class T> T* abre(const QString& opcion, const QString& nombre)
    {
        Despachador::EjecutaOpcion(opcion);
        QCoreApplication::processEvents();
        return qobject_cast<T*>(Despachador::VentanaAbierta(nombre));
    }
    // A box typed into and left with Tab, as a user does.
    static void teclea(QLineEdit* caja, const QString& texto)
    {
        caja->setFocus(Qt::MouseFocusReason);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static void pulsa(QWidget* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Every window closed and gone, as the next click of the menu finds them.
    void cierraTodas()
    {
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The company with the accounting link on (accounts "XXXX XXX XXX", cost centres "XX XXX";
    // budgets by account and cost centre when asked), undone when it goes.
    struct ConEnlace {
        ContabilidadPrueba conta;
        explicit ConEnlace(bool cuentaYCCosto = false)
        {
            Parametros.EMP_EnlaceContable = true;
            Parametros.EMP_PttosValidarCuentayCCosto = cuentaYCCosto;
            Parametros.EMP_DBaseContableCta = conta.enlace();
            gBaseContableDisponible = true;
            conta.mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
            gNivelesCuenta = {4, 3, 3};
            gNivelesCCosto = {2, 3};
        }
        ~ConEnlace()
        {
            Parametros.EMP_EnlaceContable = false;
            Parametros.EMP_PttosValidarCuentayCCosto = false;
            gBaseContableDisponible = false;
        }
    };
    // The requisition window from its menu option, a new document begun and its type typed.
    VentanaRequisiciones* nuevaRequisicion()
    {
        Despachador::EjecutaOpcion(QStringLiteral("Inventario5"));
        QCoreApplication::processEvents();
        auto* w =
            qobject_cast<VentanaRequisiciones*>(mdi->activeSubWindow() ? mdi->activeSubWindow()->widget() : nullptr);
        EXPECT_NE(w, nullptr) << ui.messages().join(u'|').toStdString();
        if (!w) return nullptr;
        if (w->BtnBarra1->boton(barra::Alta)->isEnabled()) pulsa(w->BtnBarra1->boton(barra::Alta));
        teclea(w->stxtCES.at(rqa::kTipo), QStringLiteral("1"));
        return w;
    }

    // The header of a new requisition: destination 1, warehouse 1, directorate 10 (its ledger
    // account 5121 comes with it) and its department 101.
    static void tecleaEncabezado(VentanaRequisiciones* w)
    {
        teclea(w->stxtCES.at(rqa::kDestino), QStringLiteral("1"));
        teclea(w->stxtCES.at(rqa::kAlmacen), QStringLiteral("1"));
        teclea(w->txtClaveDire, QStringLiteral("10"));
        teclea(w->txtClaveDepa, QStringLiteral("101"));
    }

    std::unique_ptr<PrincipalDemo> principal;
    QMdiArea* mdi = nullptr;
};

TEST_F(VentanasRequisicion, LasOpcionesAbrenLaVentanaQueEligeElNombre)
{
    struct Caso {
        const char* empresa;
        const char* opcion;
        const char* ventana;
        bool comun;
    };
    const Caso casos[] = {
        {"ORGANISMO OPERADOR DE AGUA DE PRUEBA", "Inventario5", "frmREQUISICIONES", false},
        {"ORGANISMO OPERADOR DE AGUA DE PRAVELIA", "Inventario5", "frmRequisicionesNueva", false},
        {"SISTEMA TORVANEL", "SolMat4", "frmRequisicionesNueva", true},
        {"ORGANISMO OPERADOR DE AGUA DE PRUEBA", "SolMat4", "frmREQUISICIONES", true},
    };
    // SolMat4 asks for the accounting database even when the company keeps no link with it.
    gBaseContableDisponible = false;
    DBINSGRAL.CIANOM = QString::fromLatin1(casos[2].empresa);
    Despachador::EjecutaOpcion(QStringLiteral("SolMat4"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmRequisicionesNueva")), nullptr);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("No se ha definido la base de datos de Brelith")));
    ui.clear();
    gBaseContableDisponible = true;

    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.opcion) + " " + k.empresa);
        DBINSGRAL.CIANOM = QString::fromLatin1(k.empresa);
        auto* w = abre<VentanaRequisiciones>(QLatin1String(k.opcion), QLatin1String(k.ventana));
        ASSERT_NE(w, nullptr) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("REQUISICIONES de ALMACEN"));
        EXPECT_EQ(w->usuarioComun(), k.comun);
        EXPECT_EQ(w->OptEntradas != nullptr, QLatin1String(k.ventana) == QLatin1String("frmREQUISICIONES"));
        if (k.comun) {
            EXPECT_FALSE(w->btnPROCESAR->isEnabled());
        }
        cierraTodas();
    }
    EXPECT_NE(abre<frmImprimeREQUISICIONES>(QStringLiteral("RepInvfisico4"), QStringLiteral("frmImprimeREQUISICIONES")),
              nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The warehouse desk opens its own window.
    Despachador::EjecutaOpcion(QStringLiteral("SOLICITUDESALMACEN"));
    QCoreApplication::processEvents();
    EXPECT_NE(Despachador::VentanaAbierta(QStringLiteral("SolicAutALMACEN")), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    gBaseContableDisponible = false;
}

// Alta, the header typed box by box, two rows, Procesar: saved and posted in one click.
TEST_F(VentanasRequisicion, SeCapturaYSeProcesaEnCadaVentana)
{
    existencia(1, 1, "10", "2");
    existencia(2, 1, "20", "4");
    for (const char* empresa : {"ORGANISMO OPERADOR DE AGUA DE PRUEBA", "ORGANISMO OPERADOR DE AGUA DE PRAVELIA"}) {
        SCOPED_TRACE(empresa);
        DBINSGRAL.CIANOM = QString::fromLatin1(empresa);
        Despachador::EjecutaOpcion(QStringLiteral("Inventario5"));
        QCoreApplication::processEvents();
        auto* w =
            qobject_cast<VentanaRequisiciones*>(mdi->activeSubWindow() ? mdi->activeSubWindow()->widget() : nullptr);
        ASSERT_NE(w, nullptr);
        Requisicion& r = w->Logica();

        // With no requisition yet the window opens on a new one; else Alta starts it.
        if (w->BtnBarra1->boton(barra::Alta)->isEnabled()) {
            EXPECT_TRUE(w->MensajeACTUALIZADA->isVisible()); // the newest, processed above
            ui.answer(vbYes);                                // a user of every warehouse goes on
            pulsa(w->BtnBarra1->boton(barra::Alta));
        }
        EXPECT_TRUE(w->MensajeALTA->isVisible());
        const QString folio = w->stxtCES.at(rqa::kFolio)->text();
        teclea(w->stxtCES.at(rqa::kTipo), QStringLiteral("1"));
        teclea(w->stxtCES.at(rqa::kDestino), QStringLiteral("1"));
        teclea(w->stxtCES.at(rqa::kAlmacen), QStringLiteral("1"));
        teclea(w->stxtCES.at(rqa::kRecibe), QStringLiteral("PEDRO MARTÍNEZ"));
        teclea(w->txtClaveDire, QStringLiteral("10"));
        teclea(w->txtClaveDepa, QStringLiteral("101"));
        EXPECT_EQ(w->slblCES.at(rqa::kDestino)->text().trimmed(), QStringLiteral("TALLER CENTRAL"));
        EXPECT_EQ(w->slblCES.at(rqa::kAlmacen)->text().trimmed(), QStringLiteral("ALMACÉN 1"));
        ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(w->FG->TextMatrix(1, 1).trimmed(), QStringLiteral("PRODUCTO 1"));
        // The new window shows the product's stock in every warehouse beside the lines.
        const bool nueva = w->objectName() == QLatin1String("frmRequisicionesNueva");
        EXPECT_EQ(w->FgALMACEN->isVisible(), nueva);
        if (nueva) {
            EXPECT_EQ(QStringList({w->FgALMACEN->TextMatrix(1, 1).trimmed(), w->FgALMACEN->TextMatrix(1, 2).trimmed()}),
                      QStringList({QStringLiteral("ALMACÉN 1"), QStringLiteral("7")})); // 10 less the first requisition
        }
        ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("3")));
        ASSERT_TRUE(r.TecleaCelda(2, 0, codigo(2)));
        ASSERT_TRUE(r.TecleaCelda(2, r.col.ColCantidad, QStringLiteral("1.5")));

        ui.clear();
        pulsa(w->btnPROCESAR);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(estatus(folio.toInt()), QStringLiteral("A"));
        EXPECT_TRUE(w->MensajeACTUALIZADA->isVisible());
        EXPECT_FALSE(w->MensajeALTA->isVisible());
        EXPECT_FALSE(w->btnPROCESAR->isEnabled());
        EXPECT_FALSE(w->FG->isEnabled());
        const auto* renglones = static_cast<QWidget*>(w)->findChild<QLabel*>(rqa::lblRenglones);
        ASSERT_NE(renglones, nullptr);
        EXPECT_EQ(renglones->text().trimmed(), QStringLiteral("2"));
        cierraTodas();
    }
    // Both requisitions posted: 10 - 3 - 3 and 20 - 1.5 - 1.5.
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("4"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 2, 999999, 1)->existencia, D("17"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3")), 4);
}

// With the accounting link, the name typed in Recibe stays whole: its letters are changes of
// the box, and none of them sends the focus on to the ledger account.
TEST_F(VentanasRequisicion, RecibeKeepsEveryLetterTyped)
{
    const ConEnlace enlace;
    VentanaRequisiciones* w = nuevaRequisicion();
    ASSERT_NE(w, nullptr);
    sText* recibe = w->stxtCES.at(rqa::kRecibe);
    recibe->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(recibe, QStringLiteral("PEDRO MARTÍNEZ"));
    EXPECT_EQ(recibe->text(), QStringLiteral("PEDRO MARTÍNEZ"));
    EXPECT_TRUE(recibe->hasFocus());
}

// With the accounting link, the grid taking the focus looks at the header first: an empty
// ledger account, then (budgets by account and cost centre) an empty cost centre, each told
// and given the focus back.
TEST_F(VentanasRequisicion, LaRejillaPideLaCuentaYElCentroDeCostosDelEncabezado)
{
    const ConEnlace enlace(true);
    VentanaRequisiciones* w = nuevaRequisicion();
    ASSERT_NE(w, nullptr);
    tecleaEncabezado(w);
    // A ledger account left as assigned (its box disabled) is not asked for.
    struct Caso {
        bool cuentaHabilitada;
        QString ccosto, mensaje, foco;
    } casos[] = {
        {true, QStringLiteral("01"), QStringLiteral("Debe capturar una Cuenta de Mayo válida o dejar la asignada"),
         QStringLiteral("txtCuentaMAYOR")},
        {false, QString(), QStringLiteral("Debe capturar un Centro de Costos Válido"),
         QStringLiteral("txtCentrodeCostos(0)")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensaje.toStdString());
        w->stxtCES.at(rqa::kTipo)->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        w->txtCuentaMAYOR->clear();
        w->txtCuentaMAYOR->setEnabled(k.cuentaHabilitada);
        for (QLineEdit* caja : w->txtCentrodeCostos) {
            caja->setEnabled(true);
            caja->clear();
        }
        if (!w->txtCentrodeCostos.isEmpty()) w->txtCentrodeCostos.first()->setText(k.ccosto);
        ui.clear();
        w->FG->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.messages(), QStringList{k.mensaje});
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k.foco);
    }
}

// The classic window's grid taking the focus looks at the header in its order: the ledger account
// (with the link) before any key box; then the date and the movement type, and once both are
// there the destination and the warehouse: the first one left empty takes the focus and its own
// check tells what is missing. Without the link there is no ledger account to ask for.
TEST_F(VentanasRequisicion, LaRejillaDeLaClasicaRevisaElEncabezadoEnSuOrden)
{
    const QString requerido = QStringLiteral("La clave del %1 es dato requerido. Favor de verificar su captura...");
    struct Caso {
        bool enlace;
        QStringList vacias; // header boxes left empty
        QString mensaje, foco;
    };
    const Caso casos[] = {
        {true,
         {QStringLiteral("txtCuentaMAYOR"), QStringLiteral("destino")},
         QStringLiteral("Debe capturar una Cuenta de Mayo válida o dejar la asignada"),
         QStringLiteral("txtCuentaMAYOR")},
        {false,
         {QStringLiteral("txtCuentaMAYOR"), QStringLiteral("destino"), QStringLiteral("almacen")},
         requerido.arg(QStringLiteral("Tipo de ORIGEN/DESTINO")),
         QStringLiteral("stxtCES(1)")},
        {false, {QStringLiteral("almacen")}, requerido.arg(QStringLiteral("ALMACEN")), QStringLiteral("stxtCES(2)")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensaje.toStdString());
        std::unique_ptr<ConEnlace> enlace;
        if (k.enlace) enlace = std::make_unique<ConEnlace>();
        VentanaRequisiciones* w = nuevaRequisicion();
        ASSERT_NE(w, nullptr);
        tecleaEncabezado(w);
        for (const QString& vacia : k.vacias) {
            if (vacia == QLatin1String("txtCuentaMAYOR")) w->txtCuentaMAYOR->clear();
            if (vacia == QLatin1String("destino")) w->stxtCES.at(rqa::kDestino)->clear();
            if (vacia == QLatin1String("almacen")) w->stxtCES.at(rqa::kAlmacen)->clear();
        }
        w->stxtCES.at(rqa::kRecibe)->setFocus(Qt::MouseFocusReason);
        asienta();
        ui.clear();
        w->FG->setFocus(Qt::TabFocusReason);
        asienta();
        EXPECT_EQ(ui.messages().value(0), k.mensaje);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k.foco);
        ui.answer(vbYes);
        cierraTodas();
        ui.clear();
    }
}

// The classic window by keys, with the accounting link: an account left on an empty segment
// while it is not of the last level is refused there ("NO es de ultimo NIVEL") and the cursor
// stays; with requisitions checked against the budget, the last segment of a cost centre
// without a budget row for the account is refused, emptied, the cursor sent to the centre's
// first segment and Guardar turned off.
TEST_F(VentanasRequisicion, LaClasicaRehusaLaCuentaQueNoEsDeUltimoNivelYElCentroSinPresupuesto)
{
    existencia(1, 1, "10", "2");
    ConEnlace enlace;
    enlace.conta.cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
    enlace.conta.cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE OFICINA"), false);
    enlace.conta.cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERIA"), true, QStringLiteral("D"), true);
    enlace.conta.ccosto(QStringLiteral("01"), QStringLiteral("DIRECCION GENERAL"), false);
    enlace.conta.ccosto(QStringLiteral("01 001"), QStringLiteral("OFICINA"), true);
    enlace.conta.ejecuta(QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, PPREG, "
                                        "PPVAL01) VALUES ('5121 001 001', '02 001', 'P', 'S', 100)"));
    Parametros.EMP_PttosValidarRequisiciones = true;
    VentanaRequisiciones* w = nuevaRequisicion();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), QStringLiteral("frmREQUISICIONES"));
    Requisicion& r = w->Logica();
    tecleaEncabezado(w);
    ASSERT_EQ(w->txtCuentaMAYOR->text(), QStringLiteral("5121"));
    w->FG->setFocus(Qt::TabFocusReason);
    w->FG->Select(1, 0);
    asienta();
    ui.clear();
    test::teclea(codigo(1));
    tecla(Qt::Key_Return);
    asienta();
    ASSERT_EQ(w->FG->TextMatrix(1, 1).trimmed(), QStringLiteral("PRODUCTO 1"))
        << ui.messages().join(u'|').toStdString();
    // The classification proposes no postable account: its segments are the clerk's.
    ASSERT_EQ(w->FG->Col(), r.col.ColCuenta1);
    test::teclea(QStringLiteral("5121"));
    tecla(Qt::Key_Return);
    asienta();
    ASSERT_EQ(w->FG->Col(), r.col.ColCuenta1 + 1);
    const QString noEsUltimo =
        QStringLiteral("La cuenta 5121 NO es de ultimo NIVEL debe captura otro nivel, verifique....");
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Right}) {
        SCOPED_TRACE(int(k));
        ui.clear();
        tecla(k); // left empty
        asienta();
        EXPECT_EQ(ui.messages(), QStringList{noEsUltimo});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
        EXPECT_EQ(w->FG->Col(), r.col.ColCuenta1 + 1);
    }
    // Going back to the segment before is no leaving.
    ui.clear();
    tecla(Qt::Key_Left);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    tecla(Qt::Key_Right);
    asienta();
    ui.clear();
    test::teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    test::teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.CodigoRenglon(1, ModContabilidad::tipoCuenta), QStringLiteral("5121 001 001"));

    // The account takes a cost centre of its own: the centre typed has no budget row for it.
    ASSERT_EQ(w->FG->Col(), r.col.ColCCosto1) << ui.messages().join(u'|').toStdString();
    test::teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    test::teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "No existe el presupuesto para este CENTRO DE COSTO  01 001 y cuenta 5121 001 001, "
                                 "Verifique...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CENTRO DE COSTO"));
    EXPECT_TRUE(w->FG->TextMatrix(1, r.col.ColCCosto1 + 1).trimmed().isEmpty());
    EXPECT_EQ(w->FG->Col(), r.col.ColCCosto1);
    EXPECT_FALSE(w->BtnBarra1->boton(barra::Guardar)->isEnabled());
    Parametros.EMP_PttosValidarRequisiciones = false;
}

// The warehouse desk hands an authorised request to the classic window: a new exit of the
// request's warehouse, destination and area with what is still owed and in stock; the date box
// takes the focus. A request whose products have no stock opens nothing.
TEST_F(VentanasRequisicion, LaEntregaDeUnaSolicitudLlenaLaVentanaClasica)
{
    DBINSGRAL.CIANOM =
        QStringLiteral("ORGANISMO OPERADOR DE AGUA DE PRAVELIA"); // the desk opens the classic one always
    existencia(1, 1, "10", "2");
    existencia(2, 1, "1", "4");
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, "
                       "SOL_Departamento, SOL_Recibe, SOL_OrdenCompra) VALUES (?, 2, 1, 10, 101, 'ROSA DÍAZ', 45)"),
        {501});
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, "
                       "SAD_Unidad, SAD_Cuenta, SAD_CCostos) VALUES (501, 1, 'A001', 4, 'PZA', 'SC', 'SC'), "
                       "(501, 2, 'A002', 3, 'PZA', 'SC', 'SC'), (501, 3, 'A003', 2, 'PZA', 'SC', 'SC')"));
    guarda(40, 1, {{1, "1", "2"}}, QStringLiteral("A"), QStringLiteral("S"), 2, QDate(2024, 3, 15), 501);

    ASSERT_TRUE(SolicAutALMACEN::SurteSolicitud(501)) << ui.messages().join(u'|').toStdString();
    auto* w = qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmRequisicionesNueva")), nullptr);
    EXPECT_TRUE(w->MensajeALTA->isVisible());
    EXPECT_TRUE(w->OptSalidas->isChecked());
    EXPECT_EQ(w->stxtCES.at(rqa::kDestino)->text(), QStringLiteral("2"));
    EXPECT_EQ(w->stxtCES.at(rqa::kAlmacen)->text(), QStringLiteral("1"));
    EXPECT_EQ(w->stxtCES.at(rqa::kRecibe)->text(), QStringLiteral("ROSA DÍAZ"));
    EXPECT_EQ(w->txtClaveDire->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtClaveDepa->text(), QStringLiteral("101"));
    EXPECT_EQ(w->txtReferencia->text(), QStringLiteral("501"));
    EXPECT_EQ(w->txtOrdenCompra->text(), QStringLiteral("45"));
    EXPECT_EQ(QApplication::focusWidget(), w->stxtCES.at(rqa::kFecha));
    // Owed 3 of A001 (one issued), 1 of A002 (all its stock); A003 has none.
    const Requisicion& r = w->Logica();
    QStringList filas;
    for (int f = 1; !r.EsRenglonVacio(f); ++f)
        filas << w->FG->TextMatrix(f, 0).trimmed() + u' ' + w->FG->TextMatrix(f, r.col.ColCantidad).trimmed();
    EXPECT_EQ(filas, (QStringList{QStringLiteral("A001 3"), QStringLiteral("A002 1")}));
    EXPECT_EQ(r.FolioSolAlmacen, 501);

    ui.clear();
    gCnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, "
                                "SOL_Departamento) VALUES (502, 2, 1, 10, 101)"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad) "
                       "VALUES (502, 1, 'A003', 2)"));
    EXPECT_FALSE(SolicAutALMACEN::SurteSolicitud(502));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No hay existencias para los productos de la Solicitud de Almacén: 502")});
}

// The lines the desk hands over show their amounts as the save keeps them (to the cent) and the
// total is the sum of what they show, before Grabar and once the saved requisition is loaded.
TEST_F(VentanasRequisicion, LaEntregaMuestraLosImportesComoSeGuardan)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA DE PRAVELIA");
    existencia(1, 1, "10", "84.585");
    existencia(2, 1, "10", "70.788");
    gCnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, "
                                "SOL_Departamento, SOL_Recibe, SOL_OrdenCompra, SOL_Estatus) VALUES (?, 2, 1, 10, 101, "
                                "'ROSA DÍAZ', 45, 'D')"),
                 {503});
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, "
                       "SAD_Unidad, SAD_Cuenta, SAD_CCostos) VALUES (503, 1, 'A001', 3, 'PZA', 'SC', 'SC'), "
                       "(503, 2, 'A002', 2, 'PZA', 'SC', 'SC')"));
    ASSERT_TRUE(SolicAutALMACEN::SurteSolicitud(503)) << ui.messages().join(u'|').toStdString();
    auto* w = qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
    ASSERT_NE(w, nullptr);
    const Requisicion& r = w->Logica();
    auto* total = static_cast<QWidget*>(w)->findChild<QLabel*>(rqa::TOTAL);
    ASSERT_NE(total, nullptr);
    const auto muestra = [&] {
        return QStringList{w->FG->TextMatrix(1, r.col.ColImporte).trimmed(),
                           w->FG->TextMatrix(2, r.col.ColImporte).trimmed(), total->text().trimmed()};
    };
    // 3 x 84.585 = 253.755 and 2 x 70.788 = 141.576, kept to the cent.
    const QStringList esperado{QStringLiteral("253.76"), QStringLiteral("141.58"), QStringLiteral("395.34")};
    EXPECT_EQ(muestra(), esperado);
    const QString folio = w->stxtCES.at(rqa::kFolio)->text().trimmed();

    ui.clear();
    pulsa(w->BtnBarra1->boton(barra::Guardar));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion WHERE CRQ_SolAlmacen = 503"))
                  .value(0)
                  .toInt(),
              1)
        << ui.messages().join(u'|').toStdString();
    QList<Decimal> guardados;
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT DRQ_Importe FROM INV_DetalleRequisicion WHERE "
                                                        "CRQ_Folio = ? ORDER BY DRQ_Consecutivo"),
                                         {folio.toInt()});
         !rs.eof(); rs.moveNext())
        guardados << MenuModulo::NzDecimal(rs.value(0));
    EXPECT_EQ(guardados, (QList<Decimal>{D("253.76"), D("141.58")}));

    // Loaded again by its folio: the same figures.
    w->stxtCES.at(rqa::kFolio)->setFocus();
    w->stxtCES.at(rqa::kFolio)->selectAll();
    QTest::keyClicks(w->stxtCES.at(rqa::kFolio), folio);
    QTest::keyClick(w->stxtCES.at(rqa::kFolio), Qt::Key_Tab);
    asienta();
    EXPECT_EQ(muestra(), esperado);
}

// The listing window: its options read at IMPRIMIR, the page in the print preview.
TEST_F(VentanasRequisicion, ElListadoSeVeEnLaVistaPrevia)
{
    guarda(11, 1, {{1, "10", "0.85"}}, QStringLiteral("A"), QStringLiteral("S"), 1, QDate(2024, 3, 5));
    guarda(12, 2, {{2, "3", "12.50"}}, QStringLiteral(""), QStringLiteral("S"), 2, QDate(2024, 3, 6));
    auto* w = abre<frmImprimeREQUISICIONES>(QStringLiteral("RepInvfisico4"), QStringLiteral("frmImprimeREQUISICIONES"));
    ASSERT_NE(w, nullptr);
    w->sText1[5]->setText(QStringLiteral("01/03/2024"));
    w->sText1[6]->setText(QStringLiteral("31/03/2024"));
    w->sText1[3]->setText(QStringLiteral("2-1"));
    w->optEstatus.at(0)->click();
    if (!w->Check2[2]->isChecked()) w->Check2[2]->click();
    w->OpcAgrupador.at(1)->click();
    QTest::mouseClick(w->IMPRIMIR, Qt::LeftButton);
    asienta();
    EXPECT_EQ(w->sText1[3]->text(), QStringLiteral("1-2"));
    FrmVistaPrevia* vista = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<FrmVistaPrevia*>(t); v && v->isVisible()) vista = v;
    ASSERT_NE(vista, nullptr);
    const QString pagina = vista->trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("RELACION DE REQUISICIONES AL ALMACEN")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Almacén:  1 ALMACÉN 1"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("HOJAS BLANCAS")) || pagina.contains(QStringLiteral("PRODUCTO 1")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("PRODUCTO 2"))); // captured, not processed
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// Enter in the folio box of the requisition on screen (a new one with its header and a line
// typed, or a stored one) looks nothing up and empties nothing; another folio typed there is
// looked up.
TEST_F(VentanasRequisicion, EnterEnElFolioNoVaciaLaVentana)
{
    existencia(1, 1, "10", "2");
    for (const char* empresa : {"ORGANISMO OPERADOR DE AGUA DE PRUEBA", "ORGANISMO OPERADOR DE AGUA DE PRAVELIA"}) {
        SCOPED_TRACE(empresa);
        DBINSGRAL.CIANOM = QString::fromLatin1(empresa);
        VentanaRequisiciones* w = nuevaRequisicion();
        ASSERT_NE(w, nullptr);
        Requisicion& r = w->Logica();
        teclea(w->stxtCES.at(rqa::kDestino), QStringLiteral("1"));
        teclea(w->stxtCES.at(rqa::kAlmacen), QStringLiteral("1"));
        ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
        const QString folio = w->stxtCES.at(rqa::kFolio)->text();
        sText* caja = w->stxtCES.at(rqa::kFolio);
        caja->setFocus(Qt::TabFocusReason);
        asienta();
        pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(caja->text(), folio);
        EXPECT_EQ(w->stxtCES.at(rqa::kDestino)->text(), QStringLiteral("1"));
        EXPECT_EQ(w->FG->TextMatrix(1, 0).trimmed(), codigo(1));
        EXPECT_TRUE(w->MensajeALTA->isVisible());
        cierraTodas();
    }
    // A stored one, as the window opens on it.
    guarda(60, 1, {{1, "2", "2"}});
    for (const char* empresa : {"ORGANISMO OPERADOR DE AGUA DE PRUEBA", "ORGANISMO OPERADOR DE AGUA DE PRAVELIA"}) {
        SCOPED_TRACE(empresa);
        DBINSGRAL.CIANOM = QString::fromLatin1(empresa);
        Despachador::EjecutaOpcion(QStringLiteral("Inventario5"));
        asienta();
        auto* w =
            qobject_cast<VentanaRequisiciones*>(mdi->activeSubWindow() ? mdi->activeSubWindow()->widget() : nullptr);
        ASSERT_NE(w, nullptr);
        asienta();
        sText* caja = w->stxtCES.at(rqa::kFolio);
        caja->setFocus(Qt::TabFocusReason);
        asienta();
        pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(caja->text(), QStringLiteral("60"));
        EXPECT_EQ(w->FG->TextMatrix(1, 0).trimmed(), codigo(1));
        cierraTodas();
    }
}

} // namespace
} // namespace talvero::test
