// The fuel order windows driven offscreen inside a main window, by keyboard as a clerk would:
// the menu option opens the order window; a header and two lines typed key by key and saved;
// the order loaded by its folio and printed to the preview through the shipped layout and the
// real chooser; the order cancelled. The layout designer opens from its menu option.
#include "energeticos_fixture.h"

#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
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
