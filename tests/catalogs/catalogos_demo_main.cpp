// Not a test: a program (catalogos_demo) that shows one catalog window inside a main window on
// a small company, so a person can look at it. It reuses the tests' company fixture, hence the
// test form. Run with
//
//     TALVERO_VENTANA=frmTipoProducto [TALVERO_SEGUNDOS=20] build/tests/catalogos_demo
//
// TALVERO_VENTANA is frmTipoProducto (menu GENEROS1) or frmCatTipoProducto (GENEROS2).
#include "catalogos_fixture.h"
#include "catalogs/ui/registro_catalogos.h"
#include "core/platform/ui/qtui.h"
#include "mainwin/ui/despachador_ventanas.h"

#include "support/principal_demo.h"

#include <QTest>

namespace talvero::test {
namespace {

class MuestraCatalogo : public CatalogosDbTest {};

TEST_F(MuestraCatalogo, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    const char* generos[] = {"ABARROTES", "PAPELERIA", "LIMPIEZA", "COMPUTO", "BLANCOS", "FERRETERIA", "MEDICAMENTOS"};
    for (int i = 0; i < 7; ++i) genero(i + 1, QString::fromLatin1(generos[i]), i != 2);

    PrincipalDemo demo;
    Despachador::RegistraVentanasCatalogos();
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("frmTipoProducto"));
    Despachador::EjecutaOpcion(ventana == QStringLiteral("frmCatTipoProducto") ? QStringLiteral("GENEROS2")
                                                                              : QStringLiteral("GENEROS1"));
    ASSERT_NE(Despachador::VentanaAbierta(ventana), nullptr);
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
