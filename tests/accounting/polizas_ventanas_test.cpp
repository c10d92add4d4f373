// The posting windows driven offscreen as a user would: Cont_GenPoliza with its warehouse, dates,
// options, "Generar", its messages and a cancel; the entry type named from REGISTRO 'TPOL1'; the
// user box's keys; and the eight windows opened from their menu options.
#include "polizas_fixture.h"

#include "accounting/ui/cont_genpoliza.h"
#include "accounting/ui/cont_polizaro.h"
#include "accounting/ui/registro_polizas.h"
#include "controls/ui/stext.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Adds two helpers to the shared fixture, keyboard input and today's date as the date boxes show
// it, so the tests can work a window through its own controls and then check both its boxes and
// the database.
class VentanasPolizasTest : public PolizasTest {
protected:
    // Keys are sent one by one to the box and nothing is erased first, so a caller that wants a
    // fresh value in a filled box has to clear it beforehand.
    void teclea(QWidget* w, const QString& texto)
    {
        w->setFocus();
        QTest::keyClicks(w, texto);
    }
    // The mask has to match the date boxes, day first and with leading zeros: 4 March 2024 reads
    // 04/03/2024.
    QString hoy() const { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
};

TEST_F(VentanasPolizasTest, GenPolizaPostsTheChosenWarehouseAndResetsItsBoxes)
{
    // Both entries fall inside the March range used below and differ in their warehouse, 7 and 1,
    // so it is the warehouse choice that decides which of them is posted.
    entrada(10, QDate(2024, 3, 4), std::nullopt, {{"P1", 7, "20", "20"}});
    entrada(11, QDate(2024, 3, 5), std::nullopt, {{"P1", 1, "30", "30"}});
    // Set before the window is built, because the user box is expected to show this number on
    // opening and again after the run.
    gUsuarioConta = 3;
    Cont_GenPoliza ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Póliza para Brelith"));
    EXPECT_EQ(ventana.txtTipo->text(), QStringLiteral("D"));
    EXPECT_EQ(ventana.lblTipo->text(), QStringLiteral("DIARIO"));
    EXPECT_EQ(ventana.txtFechaINI->text(), hoy());
    EXPECT_EQ(ventana.txtUsuario->text(), QStringLiteral("3"));
    // An ASSERT, since the checks and the selection below use the item at index 2.
    ASSERT_EQ(ventana.cboAlmacen->count(), 3);
    EXPECT_EQ(ventana.cboAlmacen->itemText(0), QStringLiteral("0000 - Todos"));
    EXPECT_EQ(ventana.cboAlmacen->itemText(2), QStringLiteral("0007 - REFACCIONES"));
    EXPECT_TRUE(ventana.optTipoPolizaEntrada->isChecked());
    EXPECT_FALSE(ventana.chkDescomprometer->isVisible());

    // A refused check sends the focus to its box and changes nothing.
    ventana.herramientaGenerar->trigger();
    // Comparing the whole list also proves that a single message was shown: the empty number stops
    // the run before anything else is reported.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe especificar el número de poliza")});
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtNUMERO);

    // Index 2 is the item "0007 - REFACCIONES" checked above, which leaves entry 10 as the one to
    // post.
    ventana.cboAlmacen->setCurrentIndex(2);
    ventana.txtFechaINI->setText(QStringLiteral("01/03/2024"));
    ventana.txtFechaFIN->setText(QStringLiteral("31/03/2024"));
    teclea(ventana.txtNUMERO, QStringLiteral("12"));
    teclea(ventana.txtConcepto, QStringLiteral("ENTRADAS DE MARZO"));
    // The box already holds "3", so the typed "1" would join it without this. Using a number other
    // than 3 also lets the check after the run tell a reset box from an untouched one.
    ventana.txtUsuario->clear();
    teclea(ventana.txtUsuario, QStringLiteral("1"));
    // Drops the refusal message, so that the next comparison covers this run alone.
    ui.clear();
    ventana.herramientaGenerar->trigger();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("1 Pólizas de entrada generada correctamente")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Póliza para Brelith"));
    // The typed number is checked twice, in the result the window keeps and in the entries found
    // in the database.
    EXPECT_EQ(ventana.UltimoResultado().numeros, QList<qint32>{12});
    EXPECT_EQ(polizas(), QList<int>{12});
    // Entry 11 lies within the dates but belongs to warehouse 1, so its posted flag has to stay 0.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = 11")), 0);
    // Nuevo after the run: today's dates, the user's number, empty number and concept; the
    // warehouse and the options stay.
    EXPECT_EQ(ventana.txtFechaINI->text(), hoy());
    EXPECT_EQ(ventana.txtFechaFIN->text(), hoy());
    EXPECT_EQ(ventana.txtUsuario->text(), QStringLiteral("3"));
    EXPECT_TRUE(ventana.txtNUMERO->text().isEmpty());
    EXPECT_TRUE(ventana.txtConcepto->text().isEmpty());
    EXPECT_EQ(ventana.cboAlmacen->currentIndex(), 2);
    EXPECT_FALSE(ventana.lblMensajeDes->isVisible());
}

TEST_F(VentanasPolizasTest, GenPolizaExitsShowTheReleaseChoiceAndTheUserMayCancel)
{
    // One requisition on each of two consecutive days, so that a cancel between the days leaves
    // exactly one posted.
    requisicion(61, QDate(2024, 3, 4), 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "50"}});
    requisicion(62, QDate(2024, 3, 5), 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "5"}});
    Cont_GenPoliza ventana;
    muestraActiva(ventana);
    ventana.optTipoPolizaSalida->setChecked(true);
    EXPECT_TRUE(ventana.chkDescomprometer->isVisible());
    // Ticked so that the switch back to entries has something to undo: the box must end up
    // unticked as well as hidden.
    ventana.chkDescomprometer->setChecked(true);
    ventana.optTipoPolizaEntrada->setChecked(true);
    EXPECT_FALSE(ventana.chkDescomprometer->isVisible());
    EXPECT_FALSE(ventana.chkDescomprometer->isChecked());
    ventana.optTipoPolizaSalida->setChecked(true);

    ventana.txtFechaINI->setText(QStringLiteral("04/03/2024"));
    ventana.txtFechaFIN->setText(QStringLiteral("05/03/2024"));
    ventana.txtNUMERO->setText(QStringLiteral("1"));
    ui.cancelProgressAt(1); // the user cancels after the first day
    ventana.herramientaGenerar->trigger();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("1 Pólizas de salida generada correctamente.")});
    // What was finished before the cancel is kept and reported: of the two requisitions one is
    // flagged, and the single entry has the number 1 typed above.
    EXPECT_EQ(polizas(), QList<int>{1});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion WHERE CRQ_PolizaGenerada = 1")), 1);
    EXPECT_TRUE(ventana.optTipoPolizaSalida->isChecked());
}

TEST_F(VentanasPolizasTest, TheEntryTypeIsNamedFromTheAccountingProductAndTheUserBoxTakesDigits)
{
    VentanaPoliza ventana(QStringLiteral("Cont_PolizaPagosCaja"));
    muestraActiva(ventana);
    ventana.txtTipo->setFocus();
    // Selecting the old "D" makes the typed key replace it. The lower-case "i" stays as typed, yet
    // its name is found.
    ventana.txtTipo->selectAll();
    QTest::keyClicks(ventana.txtTipo, QStringLiteral("i"));
    EXPECT_EQ(ventana.txtTipo->text(), QStringLiteral("i"));
    EXPECT_EQ(ventana.lblTipo->text(), QStringLiteral("INGRESOS"));
    ventana.txtTipo->setText(QStringLiteral("X")); // not listed: the name stays
    EXPECT_EQ(ventana.lblTipo->text(), QStringLiteral("INGRESOS"));
    ventana.txtTipo->clear(); // emptied: "D" comes back, and its name
    EXPECT_EQ(ventana.txtTipo->text(), QStringLiteral("D"));
    EXPECT_EQ(ventana.lblTipo->text(), QStringLiteral("DIARIO"));

    ventana.txtUsuario->clear();
    // Of the five keys, "A" and "-" leave nothing in the box, while "7", "i" and "2" arrive in
    // their order.
    teclea(ventana.txtUsuario, QStringLiteral("A-7i2"));
    EXPECT_EQ(ventana.txtUsuario->text(), QStringLiteral("7i2"));
    // Nuevo keeps the type.
    ventana.txtTipo->setText(QStringLiteral("E"));
    ventana.herramientaNuevo->trigger();
    EXPECT_EQ(ventana.txtTipo->text(), QStringLiteral("E"));
    EXPECT_EQ(ventana.txtUsuario->text(), QStringLiteral("1"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasPolizasTest, EachPostingOptionOpensItsWindow)
{
    gBaseContableDisponible = true;
    // Registration has to come before EjecutaOpcion, which reaches the windows through their
    // option names.
    Despachador::RegistraVentanasPolizas();
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(1200, 800);
    principal.show();
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    struct Caso {
        const char* opcion;
        const char* ventana;
        const char* titulo;
    };
    // Two rows share the title "Generación de póliza de Pagado", so a title alone does not
    // identify a window; the lookup goes by the window name.
    const QList<Caso> casos{
        {"mnuPolizaConta", "Cont_GenPoliza", "Póliza para Brelith"},
        {"POLPAGOCAJA", "Cont_PolizaPagosCaja", "Generación de póliza de Pagos en Caja"},
        {"POLRECIBOSOFICIALES", "Cont_PolizaRO", "Generación de póliza de Recibos Oficiales"},
        {"POLOCDIRECTAS", "Cont_PolizaOCDirecta", "Generación de póliza de O.C. Directas"},
        {"POLCOMPROMETIDOS", "Cont_PolizaCompromiso", "Generación de póliza de Compromiso"},
        {"POLCTASORDEN", "Cont_PolizaCtasOrden", "Generación de póliza de Pagado"},
        {"POLCTASORDENEJERCIDO", "Cont_PolizaCtasOrdenEjercido", "Generación de póliza de Cuentas de Orden"},
        {"POLPAGADO", "Cont_PolizaPagado", "Generación de póliza de Pagado"},
    };
    for (const Caso& c : casos) {
        Despachador::EjecutaOpcion(QString::fromLatin1(c.opcion));
        QWidget* w = Despachador::VentanaAbierta(QString::fromLatin1(c.ventana));
        ASSERT_NE(w, nullptr) << c.opcion;
        // The titles hold accents, which take two bytes each in UTF-8; read as Latin-1, "ó" would
        // become two characters and the comparison would fail.
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo)) << c.opcion;
        auto* poliza = qobject_cast<VentanaPoliza*>(w);
        ASSERT_NE(poliza, nullptr) << c.opcion;
        EXPECT_EQ(poliza->Barra->actions().size(), 3);
        // Comparing two truth values checks both directions: Cont_PolizaRO must have the box and
        // the other seven must lack it.
        EXPECT_EQ(poliza->findChild<sText*>(QStringLiteral("txtFolioRO")) != nullptr,
                  QString::fromLatin1(c.ventana) == QStringLiteral("Cont_PolizaRO"));
    }
    // The window is still open here, because no turn of the loop closes the one it opened.
    EXPECT_EQ(
        qobject_cast<Cont_PolizaRO*>(Despachador::VentanaAbierta(QStringLiteral("Cont_PolizaRO")))->txtFolioRO->text(),
        QStringLiteral("0"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    mdi->closeAllSubWindows();
    QApplication::processEvents();
    // The main window and its area end with this test, so the dispatcher must let go of both
    // pointers before they dangle. The windows are closed first, while the area still exists.
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
}

// The journal run's own Salir, pressed with the focus in its first box, closes the window and its
// frame inside the main window: no empty frame stays behind.
TEST_F(VentanasPolizasTest, TheJournalRunsSalirClosesItsFrame)
{
    gBaseContableDisponible = true;
    Despachador::RegistraVentanasPolizas();
    PrincipalDemo demo;
    muestraActiva(demo.principal);
    Despachador::EjecutaOpcion(QStringLiteral("mnuPolizaConta"));
    asienta();
    auto* w = qobject_cast<VentanaPoliza*>(Despachador::VentanaAbierta(QStringLiteral("Cont_GenPoliza")));
    ASSERT_NE(w, nullptr);
    // Exactly one frame before the click, so an empty list afterwards means that this frame is
    // gone.
    ASSERT_EQ(demo.mdi->subWindowList().size(), 1);
    // The toolbar's own button is clicked instead of triggering the action, so the mouse event
    // takes the path a user's click takes.
    QWidget* salir = w->Barra->widgetForAction(w->herramientaSalir);
    ASSERT_NE(salir, nullptr);
    QTest::mouseClick(salir, Qt::LeftButton);
    asienta();
    EXPECT_TRUE(demo.mdi->subWindowList().isEmpty());
    // The frame and the dispatcher's record are separate things, so both are checked: the window
    // must no longer be found by name either.
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("Cont_GenPoliza")), nullptr);
}

} // namespace
} // namespace talvero::test
