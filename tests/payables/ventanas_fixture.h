// The payables windows' keyboard tests: the demo's procedures registered, and a main window with
// its MDI area where the dispatcher opens the payables windows by their menu options.
#pragma once

#include "accounting/procedures.h"
#include "core/procedures.h"
#include "inventory/procedures.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/procedures.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <memory>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {

// A key where the focus is, and what the window does after it run (the click an Alt key shows
// on screen included).
inline void teclaPago(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    pulsaYAsienta(k, mod);
}
// Typed where the focus is; in a grid the first key opens the cell's editor, which takes the rest.
inline void escribePago(const QString& texto)
{
    QTest::keyClicks(QApplication::focusWidget(), texto.left(1));
    asienta();
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    asienta();
}
inline QString focoPago()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

template <class Base> class ConVentanasPayables : public Base {
protected:
    static void registraProcedimientos()
    {
        registerCoreProcedures();
        registerAccountingProcedures();
        registerInventoryProcedures();
        registerPayablesProcedures();
    }
    // The base's databases and the procedures without the base's own test company, which would
    // clash with the demo company a window test loads after it (the base's SetUp is skipped on
    // purpose).
    void sinEmpresaDePrueba()
    {
        this->EnlaceContableTest::SetUp(); // NOLINT(bugprone-parent-virtual-call)
        registraProcedimientos();
    }
    // A window test's start: sinEmpresaDePrueba, then the demo company at the workstation given.
    void enLaDemo(const QString& estacion)
    {
        sinEmpresaDePrueba();
        cargaDemo(estacion);
    }
    // The demo company on the test's databases (the accounting one too), as user 1 of company 1
    // at the workstation given.
    void cargaDemo(const QString& estacion)
    {
        this->conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = estacion;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    }
    void abrePrincipal()
    {
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1300, 860);
        muestraActiva(*principal);
        Despachador::QuitaAbridores();
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        RegistraArea_payables();
    }
    // The window a menu option opens, by its name.
    template <class V> V* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        asienta();
        return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }
    void cierraPrincipal()
    {
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        principal.reset();
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
