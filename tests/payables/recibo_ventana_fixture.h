// The official receipt window's tests: the demo company on the test's databases, a main window
// whose dispatcher opens "RECIBO OFICIAL" by its menu option, and the keys a clerk types in it.
#pragma once

#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "core/platform/printer.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/despachador.h"
#include "payables/ui/corvifrmrecibosolpagoalt.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace talvero::test {

// Gives the receipt window's tests their keyboard helpers and a fixture that resets the company
// parameters, prepares a temporary program folder and opens the main window with print outputs
// attached. The helpers act on whatever has the focus, so a test has to check the focus before
// typing. The focused widget is looked up again for each character, because a key may move it, for
// instance into a cell's editor.
inline void escribeRO(const QString& texto)
{
    for (QChar ch : texto)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
}
inline void teclaRO(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    pulsaYAsienta(tecla, mod);
}
// A box filled from the keyboard and left with Tab.
inline void llenaRO(const QString& texto)
{
    // The typed text replaces the box's content, so a proposed folio or date needs no clearing.
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    escribeRO(texto);
    teclaRO(Qt::Key_Tab);
}
inline QString focoRO()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

class VentanaRecibo : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("CAJA-01"));
        // These are globals shared between tests, so each one is set here, even to false. A test
        // that wants another value, such as the goals, changes it before opening the window.
        Parametros.PAR_CapturaFacturas = true;
        Parametros.PAR_XMLFactura = false;
        Parametros.PAR_SepararIVA = false;
        Parametros.PAR_RutaXML = archivo.path();
        Parametros.PAR_CapturaCtasSinRegEnPptos = false;
        Parametros.EMP_PttosValidarSoloCuenta = false;
        Parametros.EMP_PttosValidarCuentayCCosto = true;
        Parametros.EMP_UsaMetas = false;
        Parametros.EMP_ComparaPresupuestoAcumulado = 0;
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        gBaseContableDisponible = true;
        ASSERT_TRUE(carpeta.isValid());
        gDirectorioPrograma = carpeta.path() + u'/';
        // The print chooser offers layouts by name, and the tests pick this one.
        QFile::copy(sourcePath(QStringLiteral("dist/Recibos Oficiales.ROF")),
                    carpeta.filePath(QStringLiteral("Recibos Oficiales.ROF")));
        abrePrincipal();
        // Needs the main window, so it follows abrePrincipal.
        instalaSalidasDeImpresion(principal.get());
    }
    void TearDown() override
    {
        // Previews are top-level windows, so they are looked for apart from the main one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->deleteLater();
        // Empties the printer's output before the main window it was set up with goes away.
        sPrinter().setSalida({});
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    CorvifrmReciboSolPagoAlt* abre()
    {
        Despachador::EjecutaOpcion(QStringLiteral("mnuCapturaSolicPago"));
        QApplication::processEvents();
        return qobject_cast<CorvifrmReciboSolPagoAlt*>(
            Despachador::VentanaAbierta(QStringLiteral("CorvifrmReciboSolPagoAlt")));
    }
    // Finds a label by object name and gives null if there is none.
    QLabel* etiqueta(QWidget* w, const QString& nombre) { return w->findChild<QLabel*>(nombre); }

    QTemporaryDir carpeta;
};

} // namespace talvero::test
