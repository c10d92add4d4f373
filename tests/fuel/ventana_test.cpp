// The fuel order windows driven offscreen inside a main window, by keyboard as a clerk would:
// the menu option opens the order window; a header and two lines typed key by key and saved;
// the order loaded by its folio and printed to the preview through the shipped layout and the
// real chooser; the order cancelled. The layout designer opens from its menu option.
#include "energeticos_fixture.h"

#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/qtui.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/frmvistaprevia.h"
#include "fuel/ui/formato_ordenenergeticos.h"
#include "fuel/ui/frmordenenergeticos.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace talvero {
void RegistraArea_fuel();
}

namespace talvero::test {
namespace {

// Keys typed where the focus is, as on a desktop (a grid cell's editor once it opens).
void escribeOE(const QString& texto)
{
    for (QChar ch : texto)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
}
void teclaOE(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // A button's access key presses it as a click shown on screen, which lands a moment later:
    // the call waits for it.
    pulsaYAsienta(tecla, mod);
}
// A box filled from the keyboard and left with Tab.
void llenaOE(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    escribeOE(texto);
    teclaOE(Qt::Key_Tab);
}

class VentanaEnergeticos : public EnergeticosTest {
protected:
    void SetUp() override
    {
        EnergeticosTest::SetUp();
        gBaseContableDisponible = true;
        gDirectorioPrograma = carpeta.path() + u'/';
        QFile::copy(sourcePath(QStringLiteral("dist/Orden energeticos.OEN")),
                    carpeta.filePath(QStringLiteral("Orden energeticos.OEN")));
        Parametros.EMP_EnlaceContable = true;
        Parametros.PAR_GrupoVehiculos = 5;
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1300, 800);
        muestraActiva(*principal);
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        RegistraArea_fuel();
        instalaSalidasDeImpresion(principal.get());
    }
    void TearDown() override
    {
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->deleteLater();
        sPrinter().setSalida({});
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        principal.reset();
        EnergeticosTest::TearDown();
    }
    frmOrdenEnergeticos* ventana()
    {
        return qobject_cast<frmOrdenEnergeticos*>(Despachador::VentanaAbierta(QStringLiteral("frmOrdenEnergeticos")));
    }
    // A new order from the menu, its header typed (the vehicle and its driver too when asked)
    // up to the grid, which then has the keyboard; null where it does not get there.
    frmOrdenEnergeticos* ordenConEncabezado(bool conVehiculo)
    {
        Despachador::EjecutaOpcion(QStringLiteral("ORDENERGETICO"));
        QApplication::processEvents();
        frmOrdenEnergeticos* w = ventana();
        if (!w) return nullptr;
        w->cboDepartamento->setFocus();
        llenaOE(QStringLiteral("DEPARTAMENTO DE COMPRAS"));
        llenaOE(QStringLiteral("21"));
        if (conVehiculo) {
            w->txtVehiculo->setFocus();
            llenaOE(QStringLiteral("1"));
            llenaOE(QStringLiteral("2"));
        }
        w->txtCentroCOSTO.first()->setFocus();
        for (const QString& segmento : {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("001")})
            llenaOE(segmento);
        EXPECT_EQ(QApplication::focusWidget(), w->FG) << ui.messages().join(u'|').toStdString();
        return QApplication::focusWidget() == w->FG ? w : nullptr;
    }
    static FrmVistaPrevia* vistaPrevia()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<FrmVistaPrevia*>(w); v && v->isVisible()) return v;
        return nullptr;
    }

    QTemporaryDir carpeta;
    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

// The chooser answered as a clerk does: the print preview and the shipped layout.
class EligeVistaPrevia {
public:
    EligeVistaPrevia()
    {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            if (auto* f = qobject_cast<FrmFormatoImpresion*>(QApplication::activeModalWidget())) {
                visto = f->Encabezado->text();
                f->cmbImpresora->setCurrentIndex(f->cmbImpresora->findText(QString::fromLatin1(kVistaPrevia)));
                f->cmbFormato->setCurrentIndex(f->cmbFormato->findText(QStringLiteral("Orden energeticos")));
                f->Aceptar();
            }
        });
        t_.start();
    }
    QString visto;

private:
    QTimer t_;
};

TEST_F(VentanaEnergeticos, OrderTypedSavedPrintedAndCancelledByKeyboard)
{
    Despachador::EjecutaOpcion(QStringLiteral("ORDENERGETICO"));
    QApplication::processEvents();
    frmOrdenEnergeticos* w = ventana();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Orden de Energéticos"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFolio);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->findChild<QLabel*>(oen::MensajeALTA)->isVisible());

    // The header, box after box with Tab.
    teclaOE(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtFecha);
    teclaOE(Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget() == w->cboDepartamento ||
                QApplication::focusWidget() == w->cboDepartamento->lineEdit())
        << QApplication::focusWidget()->objectName().toStdString();
    llenaOE(QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtClavePROVEEDOR);
    llenaOE(QStringLiteral("21"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombrePROVEEDOR)->text(), QStringLiteral("GASOLINERA LOS ARCOS"));
    ASSERT_EQ(QApplication::focusWidget(), w->chkParticular);
    teclaOE(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtVehiculo);
    llenaOE(QStringLiteral("1"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombreVehiculo)->text(), QStringLiteral("CAMIONETA NP300"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtConductor);
    llenaOE(QStringLiteral("2"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombreConductor)->text(), QStringLiteral("MIGUEL ÁNGEL SOTO"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtTipo);
    llenaOE(QStringLiteral("1"));
    EXPECT_EQ(w->txtTipo->currentText(), QStringLiteral("1 GASOLINA"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtCuenta);
    llenaOE(QStringLiteral("4"));
    EXPECT_EQ(w->txtCuenta->currentText(), QStringLiteral("4 RECURSOS PROPIOS"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtObservaciones);
    llenaOE(QStringLiteral("RECORRIDO A POZOS"));
    teclaOE(Qt::Key_Tab);
    teclaOE(Qt::Key_Tab);
    for (const QString& segmento : {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("001")}) {
        ASSERT_NE(w->txtCentroCOSTO.indexOf(qobject_cast<QLineEdit*>(QApplication::focusWidget())), -1);
        llenaOE(segmento);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(QApplication::focusWidget(), w->FG);

    // Two lines: product, account's segments, quantity, price, each confirmed with Enter.
    const ColumnasSolicitud& col = w->Logica().col;
    for (const auto& [codigo, cantidad, precio] :
         {std::tuple{"GAS-001", "40", "23.50"}, std::tuple{"GAS-002", "10", "24.60"}}) {
        SCOPED_TRACE(codigo);
        const int r = w->FG->Row();
        EXPECT_EQ(w->FG->Col(), 0);
        escribeOE(QString::fromLatin1(codigo));
        teclaOE(Qt::Key_Return);
        EXPECT_EQ(w->FG->Col(), col.cuenta);
        for (const QString& s : {QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")}) {
            escribeOE(s);
            teclaOE(Qt::Key_Return);
        }
        EXPECT_EQ(w->FG->Col(), col.cantidad);
        escribeOE(QString::fromLatin1(cantidad));
        teclaOE(Qt::Key_Return);
        EXPECT_EQ(w->FG->Col(), col.precio);
        escribeOE(QString::fromLatin1(precio));
        teclaOE(Qt::Key_Return);
        EXPECT_EQ(w->FG->Row(), r + 1);
        EXPECT_EQ(w->FG->Col(), 0);
    }
    EXPECT_EQ(w->FG->TextMatrix(2, col.descripcion), QStringLiteral("DIÉSEL"));
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,375.76"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // Saved with Alt+G; the print is declined and a new order waits under folio 2.
    teclaOE(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Deseas Imprimir la Solicitud ")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticosDet WHERE OED_Folio = 1")), 2);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFolio);

    // Folio 1 typed over the proposed one loads the order.
    llenaOE(QStringLiteral("1"));
    EXPECT_FALSE(w->findChild<QLabel*>(oen::MensajeALTA)->isVisible());
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("GAS-001"));
    EXPECT_EQ(w->txtVehiculo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombrePROVEEDOR)->text(), QStringLiteral("GASOLINERA LOS ARCOS"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombreVehiculo)->text(), QStringLiteral("CAMIONETA NP300"));
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNombreConductor)->text(), QStringLiteral("MIGUEL ÁNGEL SOTO"));
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,375.76"));

    // Printed to the preview with Alt+I through the chooser.
    {
        EligeVistaPrevia elige;
        teclaOE(Qt::Key_I, Qt::AltModifier);
        asienta();
        EXPECT_EQ(elige.visto, QStringLiteral("Impresión de orden de energéticos"));
    }
    FrmVistaPrevia* vista = vistaPrevia();
    ASSERT_NE(vista, nullptr);
    const QString pagina = vista->trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("ORDEN DE ENERGÉTICOS"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("GASOLINA MAGNA")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("CAMIONETA NP300")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("1,375.76")));
    vista->close();
    QApplication::setActiveWindow(principal.get());
    w->activateWindow();
    QApplication::processEvents();

    // Cancelled with Alt+C, the letter its caption shows underlined, answering both questions Yes.
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    w->cmdEliminar->setFocus();
    teclaOE(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT OEN_Estatus FROM COM_OrdenEnergeticos WHERE OEN_Folio = 1")).toString(),
              QStringLiteral("C"));
    EXPECT_TRUE(w->findChild<QLabel*>(oen::MensajeCANCELA)->isVisible());
    EXPECT_FALSE(w->cmdGrabar->isEnabled());

    // Esc on the folio box closes the window.
    w->txtFolio->setFocus();
    teclaOE(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(ventana(), nullptr);
}

// The program's own message boxes, answered Aceptar by a clerk once they are up; their texts
// recorded. A box comes up from inside the grid's commit, as on the desktop.
class AceptaMensajes {
public:
    AceptaMensajes()
    {
        t_.setInterval(10);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            textos << box->text();
            box->buttons().first()->click(); // Aceptar, the only button of these boxes
        });
        t_.start();
    }
    QStringList textos;

private:
    QtUi port_;
    ScopedUi instalado_{&port_};
    QTimer t_;
};

// A product code the catalogue does not know typed over a line's code: the real message box
// says so, the whole line goes (description, account, goal, quantity, amount) and the total with
// it, and the keyboard stays in that code cell, where a space starts a new code instead of
// pressing Salir and closing the window. With goals, Tab goes from the account to the goal and
// the activity, as they stand on screen, and then on to the quantity.
TEST_F(VentanaEnergeticos, ARefusedCodeEmptiesItsLineAndTabWalksTheGoalCells)
{
    Parametros.EMP_UsaMetas = true;
    Parametros.EMP_PttosValidarCuentayCCosto = true; // the cost centre is the order's, as on the demo
    frmOrdenEnergeticos* w = ordenConEncabezado(true);
    ASSERT_NE(w, nullptr);
    const ColumnasSolicitud& col = w->Logica().col;
    ASSERT_GT(col.meta, 0);

    // The line: product, the account's segments (the last one left with Tab), goal and activity
    // (each left with Tab), quantity and price.
    escribeOE(QStringLiteral("GAS-001"));
    teclaOE(Qt::Key_Return);
    ASSERT_EQ(w->FG->Col(), col.cuenta);
    for (const char* segmento : {"5126", "001"}) {
        escribeOE(QString::fromLatin1(segmento));
        teclaOE(Qt::Key_Return);
    }
    escribeOE(QStringLiteral("001"));
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(w->FG->Col(), col.meta);
    escribeOE(QStringLiteral("1"));
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(w->FG->Col(), col.actividad);
    escribeOE(QStringLiteral("1"));
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(w->FG->Col(), col.cantidad);
    EXPECT_EQ(w->findChild<QLabel*>(oen::lblNOMCTAS)->text(), QStringLiteral("RECORRIDOS DE SUPERVISIÓN"));
    escribeOE(QStringLiteral("40"));
    teclaOE(Qt::Key_Return);
    escribeOE(QStringLiteral("23.50"));
    teclaOE(Qt::Key_Return);
    ASSERT_EQ(w->FG->Row(), 2);
    EXPECT_EQ(w->FG->TextMatrix(1, col.meta), QStringLiteral("1"));
    EXPECT_EQ(w->FG->TextMatrix(1, col.actividad), QStringLiteral("1"));
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,090.40"));

    // Back to the line's code, a code no product has.
    AceptaMensajes mensajes;
    teclaOE(Qt::Key_Up);
    ASSERT_EQ(w->FG->Row(), 1);
    ASSERT_EQ(w->FG->Col(), 0);
    escribeOE(QStringLiteral("XYZ-999"));
    teclaOE(Qt::Key_Return);
    ASSERT_TRUE(llegaA([&] { return !mensajes.textos.isEmpty() && !QApplication::activeModalWidget(); },
                       "the message answered"));
    asienta();
    EXPECT_EQ(mensajes.textos, QStringList{QStringLiteral("No existe el producto con el código XYZ-999...")});
    for (int k : {0, col.descripcion, col.cuenta, col.ultimaCuenta(), col.meta, col.actividad, col.cantidad, col.precio,
                  col.importe, col.unidad}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(w->FG->TextMatrix(1, k).trimmed().isEmpty()) << w->FG->TextMatrix(1, k).toStdString();
    }
    for (QLabel* total : {w->lblSUBTOTAL, w->lblIMPUESTO, w->lblTOTAL})
        EXPECT_EQ(GLOBALES::ValorMoneda(total->text()), Decimal(0)) << total->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->FG)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() +
                                              (u' ' + QApplication::focusWidget()->objectName()).toStdString()
                                        : "none");
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), 0);

    // A space and a code typed there: the window stays, the line takes the product.
    teclaOE(Qt::Key_Space);
    ASSERT_NE(ventana(), nullptr);
    ASSERT_TRUE(w->FG->editando());
    w->FG->setEditText(QString());
    escribeOE(QStringLiteral("GAS-002"));
    teclaOE(Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, col.descripcion), QStringLiteral("DIÉSEL"));
    EXPECT_EQ(mensajes.textos.size(), 1) << mensajes.textos.join(u'|').toStdString();
}

// Tab on the price ends the line as Enter does: the amount and the totals computed, the save
// enabled and the cursor on the next row's code, not back on the line's own code. The only line
// deleted, the totals show zero as the blank order does ("0.00", not ".00").
TEST_F(VentanaEnergeticos, TabOnThePriceGoesToTheNextLineAndTotalsOfNothingShowZero)
{
    frmOrdenEnergeticos* w = ordenConEncabezado(false);
    ASSERT_NE(w, nullptr);
    const ColumnasSolicitud& col = w->Logica().col;
    escribeOE(QStringLiteral("GAS-001"));
    teclaOE(Qt::Key_Return);
    for (const char* segmento : {"5126", "001", "001"}) {
        escribeOE(QString::fromLatin1(segmento));
        teclaOE(Qt::Key_Return);
    }
    escribeOE(QStringLiteral("40"));
    teclaOE(Qt::Key_Tab);
    ASSERT_EQ(w->FG->Col(), col.precio);
    escribeOE(QStringLiteral("23.50"));
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(w->FG->Row(), 2);
    EXPECT_EQ(w->FG->Col(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->FG);
    EXPECT_EQ(w->FG->TextMatrix(1, col.importe), QStringLiteral("940.00"));
    EXPECT_EQ(w->lblTOTAL->text(), QStringLiteral("1,090.40"));
    EXPECT_TRUE(w->cmdGrabar->isEnabled());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // Tab on a price not typed is refused as Enter is, and the cursor stays.
    teclaOE(Qt::Key_Up);
    w->FG->Select(1, col.precio);
    w->FG->setTextMatrix(1, col.precio, QString());
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto...")});
    EXPECT_EQ(w->FG->Row(), 1);
    EXPECT_EQ(w->FG->Col(), col.precio);

    ui.clear();
    ui.answer(vbYes);
    w->FG->Select(1, 0);
    teclaOE(Qt::Key_Delete);
    EXPECT_TRUE(w->FG->TextMatrix(1, 0).trimmed().isEmpty());
    for (QLabel* total : {w->lblSUBTOTAL, w->lblIMPUESTO, w->lblTOTAL})
        EXPECT_EQ(total->text(), QStringLiteral("0.00"));
}

// Until the department and the supplier are typed the grid, which refuses the keyboard, is out of
// Tab: from the header's last box Tab goes on to the buttons, and Shift+Tab back. Once they are
// typed the header's last box passes Tab into the grid.
TEST_F(VentanaEnergeticos, TheGridJoinsTheTabChainOnceItsHeaderIsTyped)
{
    Despachador::EjecutaOpcion(QStringLiteral("ORDENERGETICO"));
    QApplication::processEvents();
    frmOrdenEnergeticos* w = ventana();
    ASSERT_NE(w, nullptr);
    // Through the header by Tab, the department left empty.
    w->cboDepartamento->setFocus(Qt::TabFocusReason);
    asienta();
    for (int i = 0; i < 20 && QApplication::focusWidget() != w->txtCentroCOSTO.last(); ++i)
        teclaOE(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCentroCOSTO.last());
    ASSERT_TRUE(w->FG->isEnabled());
    teclaOE(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdNuevo);
    teclaOE(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->txtCentroCOSTO.last());
    EXPECT_NE(ordenConEncabezado(false), nullptr);
}

TEST_F(VentanaEnergeticos, DesignerOpensFromItsMenuOption)
{
    Despachador::EjecutaOpcion(QStringLiteral("FORMATO_OE"));
    QApplication::processEvents();
    auto* d = qobject_cast<Formato_OrdenEnergeticos*>(
        Despachador::VentanaAbierta(QStringLiteral("Formato_OrdenEnergeticos")));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Formato de orden de energéticos"));
}

} // namespace
} // namespace talvero::test
