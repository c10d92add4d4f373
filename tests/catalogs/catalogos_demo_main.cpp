// Not a test: a program (catalogos_demo) that shows one catalog window inside a main window on
// a small company, so a person can look at it. It reuses the tests' company fixture, hence the
// test form. Run with
//
//     TALVERO_VENTANA=frmTipoProducto [TALVERO_SEGUNDOS=20] build/tests/catalogos_demo
//     TALVERO_OPCION=LINSUB1 build/tests/catalogos_demo
//
// TALVERO_VENTANA is frmTipoProducto (menu GENEROS1) or frmCatTipoProducto (GENEROS2);
// TALVERO_OPCION names any menu option of the catalogs instead.
#include "productos_fixture.h"
#include "catalogs/ui/registro_catalogos.h"
#include "catalogs/ui/ventananivellinea.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_codigos.h"
#include "core/platform/ui/qtui.h"
#include "mainwin/ui/despachador_ventanas.h"

#include "support/principal_demo.h"

#include <QTest>

namespace talvero::test {
namespace {

// Adds nothing to the products' fixture; it only gives the demo its own suite name, while the
// company and the row helpers come from ProductosDbTest.
class MuestraCatalogo : public ProductosDbTest {};

TEST_F(MuestraCatalogo, MuestraVentana)
{
    // Declared before the ScopedUi that takes its address: locals go in reverse order, so qtUi
    // outlives it.
    QtUi qtUi;
    ScopedUi real(&qtUi);
    const char* generos[] = {"ABARROTES", "PAPELERIA", "LIMPIEZA", "COMPUTO", "BLANCOS", "FERRETERIA", "MEDICAMENTOS"};
    // Keys run from 1 to 7. Only i = 2 passes false, so LIMPIEZA (key 3) is the one inactive genre
    // and the list shows both states.
    for (int i = 0; i < 7; ++i)
        genero(i + 1, QString::fromLatin1(generos[i]), i != 2);
    const char* unidades[] = {"PIEZA", "CAJA", "LITRO", "METRO", "KILOGRAMO", "ROLLO"};
    for (int i = 0; i < 6; ++i)
        codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), i + 1, QString::fromLatin1(unidades[i]));
    const char* agrupadores[] = {"FERRETERÍA", "PAPELERÍA", "QUÍMICOS", "REFACCIONES"};
    // These names carry accents, hence fromUtf8 where the plain ASCII lists above use fromLatin1.
    for (int i = 0; i < 4; ++i)
        codigo(QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP"), i + 1,
               QString::fromUtf8(agrupadores[i]));
    linea(2000, QStringLiteral("MATERIALES Y SUMINISTROS"));
    linea(3000, QStringLiteral("SERVICIOS GENERALES"));
    sublinea(2000, 2111, QStringLiteral("MATERIALES, ÚTILES Y EQUIPOS MENORES DE OFICINA"));
    sublinea(2000, 2461, QStringLiteral("MATERIAL ELÉCTRICO Y ELECTRÓNICO"));
    sublinea(3000, 3571, QStringLiteral("REPARACIÓN DE MAQUINARIA"));
    subsublinea(2000, 2111, 1, QStringLiteral("PAPEL"));
    subsublinea(2000, 2111, 2, QStringLiteral("ARTÍCULOS DE ESCRITORIO"));
    subsubsublinea(2000, 2111, 1, 1, QStringLiteral("PAPEL BOND"));
    nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QStringLiteral("SUBPARTIDA"),
                   QStringLiteral("RUBRO"));
    Parametros.EMP_SSlinea = Parametros.EMP_SSSlinea = true;
    Parametros.EMP_SegmentoProducto = QStringLiteral("999 999");
    // Needs the mask assigned just above. The product below has a key of the same shape, "001 001"
    // for "999 999".
    GLOBALES::SeparaSegmentos(Parametros.EMP_SegmentoProducto, gSegmentosProducto);
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA 16%', 16)"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PAPELERA DEL BAJÍO, S.A. DE C.V.')"));
    producto(QStringLiteral("001 001"),
             {{QStringLiteral("TIP_Clave"), 1},
              {QStringLiteral("PRD_UsaTipo"), 1},
              {QStringLiteral("PRD_UsaLinea"), 1},
              {QStringLiteral("LIN_Clave"), 2000},
              {QStringLiteral("PRD_UsaSLinea"), 1},
              {QStringLiteral("SLI_Clave"), 2111},
              {QStringLiteral("TII_Clave"), 1},
              {QStringLiteral("TIM_Clave"), 1},
              {QStringLiteral("PRD_UnidadCompra"), 2},
              {QStringLiteral("PRD_UnidadVenta"), 1},
              {QStringLiteral("PRD_UnidadEXC"), 500},
              {QStringLiteral("PRD_Factor"), 500},
              {QStringLiteral("PRD_Operacion"), 2},
              {QStringLiteral("AGP_Clave"), 2},
              {QStringLiteral("PRO_Clave"), 1},
              {QStringLiteral("PRD_Maximo"), 200},
              {QStringLiteral("PRD_Reorden"), 50},
              {QStringLiteral("PRD_Minimo"), 20},
              {QStringLiteral("PRD_Ubicacion"), QStringLiteral("A-12")},
              {QStringLiteral("PRD_FechaAlta"), QDateTime(QDate(2023, 1, 15), QTime(0, 0))}},
             QStringLiteral("HOJAS BLANCAS TAMAÑO CARTA (PAQUETE DE 500)"));

    PrincipalDemo demo;
    Despachador::RegistraVentanasCatalogos();
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("frmTipoProducto"));
    // TALVERO_OPCION wins when both variables are set; the window name only picks the default, and
    // any name but frmCatTipoProducto gives GENEROS1. A variable set to an empty text counts as
    // set, so the default is not used.
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", ventana == QStringLiteral("frmCatTipoProducto")
                                                                      ? QStringLiteral("GENEROS2")
                                                                      : QStringLiteral("GENEROS1"));
    const auto decision = Despachador::EjecutaOpcion(opcion);
    // A failed ASSERT returns from the test body, so without an open window the demo ends here
    // instead of waiting.
    ASSERT_NE(Despachador::VentanaAbierta(decision.ventana), nullptr);
    // TALVERO_ABAJO=n: opens the classification level n steps below, each for its first row.
    for (int n = 1; n <= qEnvironmentVariableIntValue("TALVERO_ABAJO") && n < 4; ++n) {
        // With TALVERO_ABAJO=2 the first pass opens level 2 from level 1 and the second opens
        // level 3 from level 2. Unset or not a number reads as 0 and skips the loop; 9 still stops
        // after three passes.
        asienta();
        VentanaNivelLinea* nivel = VentanaNivelLinea::Abierta(n);
        // The window is looked up anew on each pass, as the pass before should have opened it; if
        // that level is not open, the descent ends quietly.
        if (!nivel) break;
        nivel->dtb->Select(0, 0);
        nivel->AbreSiguienteNivel();
    }
    // TALVERO_CLIC=name: presses that button of the window (Imprimir shows the print preview).
    if (const QString boton = qEnvironmentVariable("TALVERO_CLIC"); !boton.isEmpty()) {
        // The button is sought by object name in the option's own window, not in a level opened by
        // the loop above. An unknown name does nothing. Emitting Click runs the connected slots
        // without a mouse.
        asienta();
        if (auto* b = Despachador::VentanaAbierta(decision.ventana)->findChild<chameleonButton*>(boton))
            emit b->Click();
    }
    // Comes last because demo and the user interface objects are destroyed when the body returns.
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
