// Not a test: a program (catalogos_generales_demo) that shows one window of the general
// catalogs inside a main window on the demo company (dist/demo) with its accounting database,
// so a person can look at it. It reuses the tests' fixtures, hence the test form. Run with
//
//     TALVERO_OPCION=MantProv1 [TALVERO_SEGUNDOS=20] build/tests/catalogos_generales_demo
//
// TALVERO_OPCION is a menu key: Inventario1, Inventario2, Inventario3, Inventario9, TipoMon1,
// TipoMon2, TipoIMP1, TipoIMP2, MantProv1, MantProv2, DIRECCDEPA, SUBDIR; or a window's name
// (frmCatAlmacen, frmCatTipoOrigenDestino, frmCatTipoEntradaSalida). With TALVERO_IMPRIME=1 a
// printout window prints at once.
#include "catalogs/procedures.h"
#include "catalogs/ui/registro_catalogos.h"
#include "controls/ui/chameleonbutton.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/qtui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/contabilidad.h"
#include "support/principal_demo.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraCatalogoGeneral : public EnlaceContableTest {};

TEST_F(MuestraCatalogoGeneral, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    registerCoreProcedures();
    registerCatalogsProcedures();
    QFile guion(sourcePath(QStringLiteral("dist/demo/empresa.SQL")));
    ASSERT_TRUE(guion.open(QIODevice::ReadOnly));
    gCnn.executeScript(QString::fromUtf8(guion.readAll()));
    conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
    gEmpClave = 1;
    DBINSGRAL.Leer();
    gBaseContableDisponible = true;
    ModContabilidad::CargaEstructuraCCosto();
    ModContabilidad::CargaEstructuraCuenta();

    PrincipalDemo demo(QSize(1340, 760));
    // Under a display without a window manager nobody activates the window: it does itself.
    demo.principal.activateWindow();
    QApplication::setActiveWindow(&demo.principal);
    Despachador::RegistraVentanasCatalogos();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Inventario1"));
    if (Despachador::BuscaOpcion(opcion))
        Despachador::EjecutaOpcion(opcion);
    else
        Despachador::AbreVentana(opcion);
    // TALVERO_IMPRIME=1: the printout window prints at once (the preview shows its pages).
    if (qEnvironmentVariableIsSet("TALVERO_IMPRIME")) {
        asienta();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<chameleonButton*>(w);
                b && b->objectName().compare(QStringLiteral("Imprimir"), Qt::CaseInsensitive) == 0) {
                emit b->Click();
                break;
            }
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
