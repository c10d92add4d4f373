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
#include "core/platform/ui/grid.h"
#include "controls/statushint.h"
#include "core/platform/ui/qtui.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraCatalogo : public ProductosDbTest {};

TEST_F(MuestraCatalogo, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    const char* generos[] = {"ABARROTES", "PAPELERIA", "LIMPIEZA", "COMPUTO", "BLANCOS", "FERRETERIA", "MEDICAMENTOS"};
    for (int i = 0; i < 7; ++i) genero(i + 1, QString::fromLatin1(generos[i]), i != 2);
    const char* unidades[] = {"PIEZA", "CAJA", "LITRO", "METRO", "KILOGRAMO", "ROLLO"};
    for (int i = 0; i < 6; ++i) codigo(QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"), i + 1, QString::fromLatin1(unidades[i]));
    const char* agrupadores[] = {"FERRETERÍA", "PAPELERÍA", "QUÍMICOS", "REFACCIONES"};
    for (int i = 0; i < 4; ++i)
        codigo(QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP"), i + 1, QString::fromUtf8(agrupadores[i]));
    linea(2000, QStringLiteral("MATERIALES Y SUMINISTROS"));
    linea(3000, QStringLiteral("SERVICIOS GENERALES"));
    sublinea(2000, 2111, QStringLiteral("MATERIALES, ÚTILES Y EQUIPOS MENORES DE OFICINA"));
    sublinea(2000, 2461, QStringLiteral("MATERIAL ELÉCTRICO Y ELECTRÓNICO"));
    sublinea(3000, 3571, QStringLiteral("REPARACIÓN DE MAQUINARIA"));
    subsublinea(2000, 2111, 1, QStringLiteral("PAPEL"));
    subsublinea(2000, 2111, 2, QStringLiteral("ARTÍCULOS DE ESCRITORIO"));
    subsubsublinea(2000, 2111, 1, 1, QStringLiteral("PAPEL BOND"));
    nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QStringLiteral("SUBPARTIDA"), QStringLiteral("RUBRO"));
    Parametros.EMP_SSlinea = Parametros.EMP_SSSlinea = true;

    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("Talvero 2022 - Demostración"));
    auto* mdi = new QMdiArea(&principal);
    mdi->setBackground(QColor(171, 171, 171));
    principal.setCentralWidget(mdi);
    auto* panel = new QLabel(&principal);
    principal.statusBar()->addWidget(panel, 1);
    QObject::connect(&StatusHint::instance(), &StatusHint::textChanged, panel, &QLabel::setText);
    principal.resize(1300, 740);
    principal.show();
    instalaSalidasDeImpresion(&principal);
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    Despachador::RegistraVentanasCatalogos();
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("frmTipoProducto"));
    const QString opcion = qEnvironmentVariable(
        "TALVERO_OPCION", ventana == QStringLiteral("frmCatTipoProducto") ? QStringLiteral("GENEROS2") : QStringLiteral("GENEROS1"));
    const auto decision = Despachador::EjecutaOpcion(opcion);
    ASSERT_NE(Despachador::VentanaAbierta(decision.ventana), nullptr);
    // TALVERO_ABAJO=n: opens the classification level n steps below, each for its first row.
    for (int n = 1; n <= qEnvironmentVariableIntValue("TALVERO_ABAJO") && n < 4; ++n) {
        QTest::qWait(300);
        VentanaNivelLinea* nivel = VentanaNivelLinea::Abierta(n);
        if (!nivel) break;
        nivel->dtb->Select(0, 0);
        nivel->AbreSiguienteNivel();
    }
    QTest::qWait(qEnvironmentVariableIntValue("TALVERO_SEGUNDOS") > 0
                     ? qEnvironmentVariableIntValue("TALVERO_SEGUNDOS") * 1000
                     : 8000);
    mdi->closeAllSubWindows();
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
}

} // namespace
} // namespace talvero::test
