// The general catalogs' windows driven offscreen as a user would: a warehouse typed into the
// grid and confirmed by its account's name, the movement types' cost flags that exits cannot
// change, a supplier typed into the supplier window and saved with Guardar, the quotation
// request's hand-over, and the directorate window filling a department from its cost centre.
#include "catalogos_generales_fixture.h"

#include "catalogs/ui/catproveedor.h"
#include "catalogs/ui/frmcatalmacen.h"
#include "catalogs/ui/frmalmacen.h"
#include "catalogs/ui/frmcattipoentradasalida.h"
#include "catalogs/ui/frmtipoentradasalida.h"
#include "catalogs/ui/frmtipomoneda.h"
#include "catalogs/ui/mantdirecdepa.h"
#include "catalogs/ui/mantproveedores.h"
#include "catalogs/ui/mantsubdirecdepa.h"
#include "catalogs/ui/registro_catalogos.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/ui/localizar.h"
#include "support/elige_localizar.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <QMdiArea>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

using namespace cajaProveedor;

using VentanasGenerales = CatalogosGeneralesTest;

TEST_F(VentanasGenerales, WarehouseTypedIntoTheGridIsStoredOnceItsAccountIsConfirmed)
{
    frmALMACEN ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("0"));
    emit ventana.BtnBarra1->btnALTAClick();
    EXPECT_EQ(ventana.dtb->TextMatrix(0, 0), QStringLiteral("1"));
    ASSERT_TRUE(ventana.dtb->hasFocus());
    tecla(Qt::Key_Return); // the proposed key: on to the name
    teclea(QStringLiteral("CENTRAL"));
    tecla(Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        tecla(Qt::Key_Return); // location, keeper, warehouseman left empty
    ASSERT_EQ(ventana.dtb->Col(), 5);
    ui.answer(vbYes);
    teclea(QStringLiteral("1150 001"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "El nombre de la cuenta seleccionada es ALMACEN GENERAL\r\n ¿Está correcto?")});
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("0")); // written once the clerk leaves the row
    tecla(Qt::Key_Down);
    EXPECT_EQ(filas(QStringLiteral("SELECT ALM_Clave, ALM_Nombre, ALM_CuentaContab FROM INV_Almacen")),
              QStringList{QStringLiteral("1|CENTRAL|1150 001")});
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("1"));
}

TEST_F(VentanasGenerales, ExitTypesCostFlagsCannotChange)
{
    ejecuta(QStringLiteral(
        "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('S', 1, 'MERMA')"));
    ejecuta(QStringLiteral(
        "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('E', 1, 'DONACION')"));
    frmTipoEntradaSalida ventana;
    muestraActiva(ventana);
    EXPECT_TRUE(ventana.opcSALIDA->isChecked());
    EXPECT_EQ(ventana.dtb->TextMatrix(0, 1), QStringLiteral("MERMA"));
    ventana.dtb->setFocus();
    ventana.dtb->Select(0, 3);
    QTest::keyClick(ventana.dtb, Qt::Key_Space);
    EXPECT_EQ(filas(QStringLiteral("SELECT TES_CapturaCosto FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'S'")),
              QStringList{QStringLiteral("0")});
    ventana.opcENTRADA->click();
    EXPECT_EQ(ventana.dtb->TextMatrix(0, 1), QStringLiteral("DONACION"));
    EXPECT_EQ(ventana.dtb->TextMatrix(0, 2), QStringLiteral("Otras Entradas"));
    ventana.dtb->setFocus();
    ventana.dtb->Select(0, 3);
    QTest::keyClick(ventana.dtb, Qt::Key_Space);
    EXPECT_EQ(
        filas(QStringLiteral("SELECT TES_CapturaCosto, FOR_Clave FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'E'")),
        QStringList{QStringLiteral("1|1")});
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The currency window does not close while currencies exist and none is the base.
TEST_F(VentanasGenerales, CurrencyWindowNeedsABaseCurrencyToClose)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 0)"));
    frmTipoMoneda ventana;
    muestraActiva(ventana);
    EXPECT_FALSE(ventana.close());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "No se ha señalado el tipo de MONEDA BASE para las operaciones del sistema, favor de hacerlo.")});
    EXPECT_EQ(ventana.dtb->Col(), 3);
    QTest::keyClick(ventana.dtb, Qt::Key_Space);
    EXPECT_TRUE(ventana.close());
}

class VentanaProveedores : public CatalogosGeneralesTest {
protected:
    void SetUp() override
    {
        CatalogosGeneralesTest::SetUp();
        conta->cuenta(QStringLiteral("2112"), QStringLiteral("PROVEEDORES"), false);
        conta->cuenta(QStringLiteral("2112 001"), QStringLiteral("PROVEEDORES NACIONALES"));
        ModContabilidad::CargaEstructuraCuenta();
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
    }
    void TearDown() override
    {
        if (principal) {
            mdi->closeAllSubWindows();
            QApplication::processEvents();
            Despachador::FijaVentanaPrincipal(nullptr, nullptr);
            principal.reset();
        }
        CatalogosGeneralesTest::TearDown();
    }
    // The window opened from its menu option inside a main window, as the program opens it.
    MantProveedores* abreEnPrincipal()
    {
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1200, 800);
        muestraActiva(*principal);
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        Despachador::RegistraVentanasCatalogos();
        Despachador::EjecutaOpcion(QStringLiteral("MantProv1"));
        asienta();
        return qobject_cast<MantProveedores*>(Despachador::VentanaAbierta(QStringLiteral("MantProveedores")));
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

TEST_F(VentanaProveedores, SupplierTypedIntoTheWindowIsSavedWithGuardar)
{
    MantProveedores ventana;
    muestraActiva(ventana);
    EXPECT_TRUE(ventana.MensajeALTA->isVisible());
    EXPECT_EQ(ventana.rtxtbox1[Clave]->text(), QStringLiteral("1"));
    EXPECT_EQ(ventana.combo1[2]->text(), QStringLiteral("SONORA"));
    EXPECT_EQ(ventana.txtCuentaContable.size(), 2); // one box per segment of "XXXX XXX"
    const QList<std::pair<int, const char*>> campos = {
        {Nombre, "REFACCIONES DEL NORTE"}, {Calle, "Av. Hidalgo"}, {NumExterior, "S/N"},
        {Telefono, "81 1234 5678"},        {Fax, "81 1234 5679"},  {Ciudad, "MONTERREY"}};
    for (const auto& [caja, texto] : campos) {
        ventana.rtxtbox1[caja]->setFocus();
        teclea(QString::fromUtf8(texto));
    }
    EXPECT_TRUE(ventana.BtnBarra1->viCANCELAR()); // editing: Cancelar shown
    EXPECT_FALSE(ventana.BtnBarra1->upINICIO());
    ventana.txtCuentaContable[0]->setFocus();
    teclea(QStringLiteral("2112"));
    ventana.txtCuentaContable[1]->setFocus();
    teclea(QStringLiteral("1"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(ventana.txtCuentaContable[1]->text(), QStringLiteral("001"));
    EXPECT_EQ(ventana.lblCuenta->text(), QStringLiteral("PROVEEDORES NACIONALES"));
    emit ventana.BtnBarra1->btnGUARDARClick();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(
        filas(QStringLiteral("SELECT PRO_Clave, PRO_Nombre, PRO_EntidadFed, PRO_Estado, PRO_CuentaContab, PRO_Tipo "
                             "FROM GEN_Proveedor WHERE PRO_Clave <> 0")),
        QStringList{QStringLiteral("1|REFACCIONES DEL NORTE|26|SONORA|2112 001|1")});
    EXPECT_TRUE(ventana.rtxtbox1[Nombre]->text().isEmpty());
    EXPECT_EQ(ventana.TOTALREG->text(), QStringLiteral("1"));

    // Alta (its letter on the toolbar) proposes the next key and puts the focus on "Local".
    QApplication::processEvents();
    ventana.BtnBarra1->SetFocus();
    tecla(Qt::Key_A);
    QApplication::processEvents();
    asienta();
    EXPECT_EQ(ventana.rtxtbox1[Clave]->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), ventana.Option1[0]);
}

// Inside the main window, Tab goes through the address as it reads on screen, and the state
// list finds the state whose name begins with what is typed.
TEST_F(VentanaProveedores, TabFollowsTheAddressAndTheStateListFindsWhatIsTyped)
{
    MantProveedores* ventana = abreEnPrincipal();
    ASSERT_NE(ventana, nullptr);
    // It opens on a field of its own, not on its toolbar.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(ventana->BtnBarra1->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    const QList<QWidget*> orden{ventana->rtxtbox1[Nombre],      ventana->rtxtbox1[Calle],
                                ventana->rtxtbox1[NumExterior], ventana->rtxtbox1[NumInterior],
                                ventana->rtxtbox1[Colonia],     ventana->rtxtbox1[Ciudad],
                                ventana->rtxtbox1[Municipio],   ventana->combo1[2]};
    orden.first()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    for (int i = 1; i < orden.size(); ++i) {
        tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), orden.at(i)) << i;
    }
    ventana->combo1[2]->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(ventana->combo1[2], QStringLiteral("jal"));
    EXPECT_EQ(ventana->combo1[2]->text(), QStringLiteral("JALISCO"));
}

// A required field left empty is refused when it is left, and the focus stays there.
TEST_F(VentanaProveedores, EmptiedNameIsRefusedOnLeavingIt)
{
    ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda) VALUES (7, 'SIETE', 1)"));
    MantProveedores ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.rtxtbox1[Nombre]->text(), QStringLiteral("SIETE"));
    ventana.rtxtbox1[Nombre]->setFocus();
    ventana.rtxtbox1[Nombre]->selectAll();
    tecla(Qt::Key_Delete);
    tecla(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El nombre es dato requerido. Favor de verificar su captura...")});
    EXPECT_EQ(QApplication::focusWidget(), ventana.rtxtbox1[Nombre]);
}

// Inside the main window the window opens on the key of the last supplier; Tab from it, the key
// unchanged, goes on into that supplier's boxes. A stored supplier without its street nor its
// number: Tab from the empty street tells it once and keeps the clerk there (the number's own
// check, on the box Tab had reached, does not answer back, message after message).
TEST_F(VentanaProveedores, TheKeyOpensOnTheLastSupplierAndAnEmptyStreetIsToldOnce)
{
    ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda) VALUES (7, 'SIETE', 1)"));
    MantProveedores* ventana = abreEnPrincipal();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Clave]);
    EXPECT_EQ(ventana->rtxtbox1[Clave]->text(), QStringLiteral("7"));
    tecla(Qt::Key_Tab);
    asienta();
    EXPECT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Nombre]);
    tecla(Qt::Key_Tab);
    asienta();
    ASSERT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Calle]);
    ui.clear();
    tecla(Qt::Key_Tab);
    asienta();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El campo calle es dato requerido. Favor de verificar su captura...")});
    EXPECT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Calle]);
}

TEST_F(VentanaProveedores, QuotationRequestHandsOverAMissingSupplier)
{
    ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda) VALUES (7, 'SIETE', 1)"));
    MantProveedores ventana;
    muestraActiva(ventana);
    ventana.rtxtbox1[Clave]->setText(QStringLiteral("40"));
    ventana.setSWDandoAltaProv(true);
    ventana.Activa();
    QApplication::processEvents();
    EXPECT_TRUE(ventana.MensajeALTA->isVisible());
    EXPECT_EQ(ventana.rtxtbox1[Clave]->text(), QStringLiteral("40"));
    EXPECT_EQ(QApplication::focusWidget(), ventana.rtxtbox1[Nombre]);
}

TEST_F(VentanasGenerales, SupplierListingWindowPrintsWithItsFilters)
{
    ejecuta(
        QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoProveedor) VALUES (3, 'TRES', 1)"));
    ejecuta(
        QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoProveedor) VALUES (5, 'CINCO', 2)"));
    CatProveedor ventana;
    muestraActiva(ventana);
    ventana.RtxtBox1[0]->setText(QStringLiteral("9-1"));
    ventana.Check1[1]->setChecked(false);
    ventana.RtxtBox1[8]->setText(QStringLiteral("3"));
    ventana.CajaEditada(8);
    EXPECT_TRUE(ventana.RtxtBox1[8]->text().isEmpty()); // no such person kind
    ventana.RtxtBox1[4]->setText(QStringLiteral("22"));
    ventana.CajaEditada(4);
    EXPECT_EQ(ventana.lblEntidad->text(), QStringLiteral("QUERÉTARO"));
    ventana.RtxtBox1[4]->clear();
    const auto r = ventana.ImprimeListado();
    EXPECT_EQ(r.registros, 1);
    EXPECT_EQ(ventana.RtxtBox1[0]->text(), QStringLiteral("1-9"));
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("TRES")));
}

TEST_F(VentanasGenerales, DirectorateWindowFillsADepartmentFromItsCostCentre)
{
    conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    gCaracteresNivelCCosto1 = 2;
    gCaracteresNivelCCosto2 = 2;
    gCaracteresNivelCCosto3 = 3;
    gNivelesCCosto = {2, 2, 3};
    MantDirecDepa ventana;
    muestraActiva(ventana);
    emit ventana.BtnBarra1->btnALTAClick();
    EXPECT_EQ(ventana.ClaveDire->text(), QStringLiteral("1"));
    EXPECT_TRUE(ventana.MensajeALTA->isVisible());
    ventana.FG->setFocus();
    ventana.FG->Select(1, 0);
    teclea(QStringLiteral("0101001"));
    tecla(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ventana.FG->TextMatrix(1, 1), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

TEST_F(VentanasGenerales, SubDirectorateWindowFindsItsDirectorateAndSubDirectorate)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 0, 'OPERACION')"));
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD) VALUES "
        "(10, 1, 'REDES', 'ING. GOMEZ')"));
    MantSubDirecDepa ventana;
    muestraActiva(ventana);
    ventana.ClaveDire->setFocus();
    teclea(QStringLiteral("10"));
    tecla(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ventana.NombreDire->text(), QStringLiteral("OPERACION"));
    ventana.ClaveSubDire->setFocus();
    teclea(QStringLiteral("1"));
    tecla(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ventana.TitularDire->text(), QStringLiteral("ING. GOMEZ"));
    EXPECT_TRUE(ventana.btnBaja->isEnabled());
    EXPECT_FALSE(ventana.btnGuardar->isEnabled());
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// The print buttons open their printouts: by the printout's menu option, or by its name when
// only the print button opens it; the menu options open their windows.
TEST_F(VentanasGenerales, PrintButtonsAndMenuOptionsOpenTheirWindows)
{
    Despachador::RegistraVentanasCatalogos();
    gBaseContableDisponible = true;
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
    for (const char* opcion : {"Inventario1", "Inventario2", "Inventario3", "Inventario9", "TipoMon1", "TipoMon2",
                               "TipoIMP1", "TipoIMP2", "MantProv1", "MantProv2", "DIRECCDEPA", "SUBDIR"}) {
        const Despachador::Decision d = Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        ASSERT_EQ(d.tipo, Despachador::Decision::Tipo::Abre) << opcion;
        EXPECT_NE(Despachador::VentanaAbierta(d.ventana), nullptr) << opcion;
    }
    auto* almacenes = qobject_cast<frmALMACEN*>(Despachador::VentanaAbierta(QStringLiteral("frmALMACEN")));
    ASSERT_NE(almacenes, nullptr);
    emit almacenes->btnIMPRIMIR->Click();
    EXPECT_NE(Despachador::VentanaAbierta(QStringLiteral("frmCatAlmacen")), nullptr);
    auto* tipos =
        qobject_cast<frmTipoEntradaSalida*>(Despachador::VentanaAbierta(QStringLiteral("frmTipoEntradaSalida")));
    ASSERT_NE(tipos, nullptr);
    emit tipos->btnIMPRIMIR->Click();
    EXPECT_NE(Despachador::VentanaAbierta(QStringLiteral("frmCatTipoEntradaSalida")), nullptr);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// A warehouse chosen in the printout's lookup joins the typed list.
TEST_F(VentanasGenerales, WarehousePrintoutLookupAddsTheChosenKeyToTheList)
{
    frmCatAlmacen ventana;
    muestraActiva(ventana);
    ASSERT_NE(ventana.BotonBusqueda, nullptr);
    EXPECT_EQ(ventana.BotonBusqueda->objectName(), QStringLiteral("btnBuscaALM"));
    ventana.AgregaClave(QStringLiteral("4"));
    EXPECT_EQ(ventana.RtxtClaves->text(), QStringLiteral("4"));
    ventana.RtxtClaves->setText(QStringLiteral("1-3"));
    ventana.AgregaClave(QStringLiteral("4"));
    EXPECT_EQ(ventana.RtxtClaves->text(), QStringLiteral("1-3,4"));
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// A message of the window itself takes the activation for a moment; the row being typed stays.
// Another window taking it lists the catalog again when the user comes back.
TEST_F(VentanasGenerales, MessageOfTheWindowIsNoNewActivation)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
    frmTipoMoneda ventana;
    muestraActiva(ventana);
    const auto listas = [&] {
        int n = 0;
        for (const auto& l : ventana.catalogo().Llamadas())
            n += l.accion == 0;
        return n;
    };
    const int antes = listas();
    ventana.dtb->setTextMatrix(1, 1, QStringLiteral("DOLARES"));
    QDialog mensaje(&ventana);
    QTimer::singleShot(100, &mensaje, &QDialog::accept); // the clerk's read of the box: a pause on purpose
    mensaje.exec();
    muestraActiva(ventana); // the activation comes back to the window
    EXPECT_EQ(listas(), antes);
    EXPECT_EQ(ventana.dtb->TextMatrix(1, 1), QStringLiteral("DOLARES"));

    QWidget otra;
    muestraActiva(otra);
    muestraActiva(ventana);
    EXPECT_EQ(listas(), antes + 1);
    EXPECT_EQ(ventana.dtb->TextMatrix(1, 1), QString());
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// Inside the main window, a window's own close button closes its frame too.
TEST_F(VentanasGenerales, OwnCloseButtonsCloseTheFrameInTheMainWindow)
{
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    muestraActiva(principal);
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    Despachador::RegistraVentanasCatalogos();
    Despachador::EjecutaOpcion(QStringLiteral("SUBDIR"));
    Despachador::EjecutaOpcion(QStringLiteral("MantProv2"));
    ASSERT_EQ(mdi->subWindowList().size(), 2);
    emit qobject_cast<MantSubDirecDepa*>(Despachador::VentanaAbierta(QStringLiteral("MantSubDirecDepa")))
        ->btnCerrar->Click();
    emit qobject_cast<CatProveedor*>(Despachador::VentanaAbierta(QStringLiteral("CatProveedor")))->SALIR->Click();
    QApplication::processEvents();
    EXPECT_TRUE(mdi->subWindowList().isEmpty());
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// Inside the main window, the key box's lookup button "..." stands out of Tab's way: Tab from
// the key goes on to the name, and a name with blanks typed there is the name (no lookup opens
// with it). The lookup, opened by its button, closes with Esc where its focus starts; pressing
// the button leaves the keyboard in the key, unchecked, so the name typed stays; a supplier
// chosen there is shown.
TEST_F(VentanaProveedores, TheKeysLookupButtonIsOutOfTabsWayAndItsLookupClosesWithEsc)
{
    MantProveedores* ventana = abreEnPrincipal();
    ASSERT_NE(ventana, nullptr);
    ventana->rtxtbox1[Clave]->setFocus(Qt::TabFocusReason);
    asienta();
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Nombre])
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    teclea(QStringLiteral("REFACCIONES DEL NORTE"));
    asienta();
    EXPECT_EQ(ventana->rtxtbox1[Nombre]->text(), QStringLiteral("REFACCIONES DEL NORTE"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    pulsaTecla(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Clave]);

    // The button by the mouse: the lookup, and Esc where its focus starts.
    bool cerro = false;
    QString encabezado;
    QTimer::singleShot(0, ventana, [&] {
        (void)QTest::qWaitFor([] { return qobject_cast<Localizar*>(QApplication::activeModalWidget()) != nullptr; });
        auto* d = qobject_cast<Localizar*>(QApplication::activeModalWidget());
        if (!d) return;
        encabezado = d->FldEnca;
        QApplication::setActiveWindow(d);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape);
        cerro = !d->isVisible();
        if (!cerro) d->reject();
    });
    QTest::mouseClick(ventana->btnPROVEEDOR, Qt::LeftButton, {}, ventana->btnPROVEEDOR->rect().center());
    asienta();
    EXPECT_EQ(encabezado, QStringLiteral("Catálogo de PROVEEDORES"));
    EXPECT_TRUE(cerro);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Pressing the button is no leaving of the key: nothing typed is cleared, no message comes,
    // and the keyboard is back in the key.
    EXPECT_EQ(ventana->rtxtbox1[Nombre]->text(), QStringLiteral("REFACCIONES DEL NORTE"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(principal->focusWidget(), ventana->rtxtbox1[Clave]);

    // From the name being typed: the lookup closed with nothing chosen gives the name back as it
    // was left, not selected, so what is typed next goes on from the cursor.
    QApplication::setActiveWindow(principal.get());
    asienta();
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Nombre]);
    teclea(QStringLiteral("REFACCIONES DEL NORTE"));
    QTimer::singleShot(0, ventana, [] {
        (void)QTest::qWaitFor([] { return qobject_cast<Localizar*>(QApplication::activeModalWidget()) != nullptr; });
        if (auto* d = qobject_cast<Localizar*>(QApplication::activeModalWidget())) d->reject();
    });
    QTest::mouseClick(ventana->btnPROVEEDOR, Qt::LeftButton, {}, ventana->btnPROVEEDOR->rect().center());
    asienta();
    QApplication::setActiveWindow(principal.get());
    asienta();
    EXPECT_EQ(QApplication::focusWidget(), ventana->rtxtbox1[Nombre]);
    teclea(QStringLiteral(" SA"));
    asienta();
    EXPECT_EQ(ventana->rtxtbox1[Nombre]->text(), QStringLiteral("REFACCIONES DEL NORTE SA"));

    // A supplier chosen there is the one the window shows.
    ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda) VALUES (7, 'SIETE', 1)"));
    EligeEnLocalizar clerk;
    clerk.elige(QStringLiteral("SIETE"));
    QTest::mouseClick(ventana->btnPROVEEDOR, Qt::LeftButton, {}, ventana->btnPROVEEDOR->rect().center());
    asienta();
    EXPECT_EQ(clerk.resaltado, QStringLiteral("7"));
    EXPECT_EQ(ventana->rtxtbox1[Clave]->text(), QStringLiteral("7"));
    EXPECT_EQ(ventana->rtxtbox1[Nombre]->text(), QStringLiteral("SIETE"));
    EXPECT_FALSE(ventana->MensajeALTA->isVisible());
}

} // namespace
} // namespace talvero::test
