// Not a test: a program (polizas_demo) that shows one posting window inside a main window on a
// small company with processed receipts and requisitions to post, so a person can look at it. It
// reuses the tests' fixture, hence the test form. Run with
//
//     TALVERO_OPCION=mnuPolizaConta [TALVERO_SEGUNDOS=20] build/tests/polizas_demo
//
// TALVERO_OPCION is a posting option: mnuPolizaConta, POLPAGOCAJA, POLRECIBOSOFICIALES,
// POLOCDIRECTAS, POLCOMPROMETIDOS, POLCTASORDEN, POLCTASORDENEJERCIDO or POLPAGADO. With
// TALVERO_GENERAR=1 the window's "Generar" runs over March 2024 once it shows (with
// TALVERO_SALIDA=1 Cont_GenPoliza posts the exits: a captured requisition refuses them).
#include "accounting/ui/cont_genpoliza.h"
#include "accounting/ui/registro_polizas.h"
#include "accounting/ui/ventanapoliza.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/qtui.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "polizas_fixture.h"

#include "support/principal_demo.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

class MuestraPoliza : public PolizasTest {};

TEST_F(MuestraPoliza, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    orden(100, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "1000", "1160"}});
    entrada(10, QDate(2024, 3, 4), 100, {{"P1", 1, "1000", "1160"}});
    entrada(11, QDate(2024, 3, 5), std::nullopt, {{"P2", 7, "250", "290"}});
    requisicion(61, QDate(2024, 3, 6), 1, 100, {{"P1", "5121 001 001", "01 001", "500"}});
    requisicion(62, QDate(2024, 3, 7), 7, std::nullopt, {{"P2", "5121 001 002", "01 002", "80"}}, QStringLiteral(""));
    entrada(12, QDate(2024, 3, 8), std::nullopt, {{"P2", 7, "80", "92.80"}}, QStringLiteral(""));
    gBaseContableDisponible = true;

    PrincipalDemo demo;
    Despachador::RegistraVentanasPolizas();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("mnuPolizaConta"));
    const Despachador::Decision d = Despachador::EjecutaOpcion(opcion);
    auto* ventana = qobject_cast<VentanaPoliza*>(Despachador::VentanaAbierta(d.ventana));
    ASSERT_NE(ventana, nullptr);
    if (auto* inventario = qobject_cast<Cont_GenPoliza*>(ventana);
        inventario && qEnvironmentVariableIntValue("TALVERO_SALIDA") == 1)
        inventario->optTipoPolizaSalida->setChecked(true);
    if (qEnvironmentVariableIntValue("TALVERO_GENERAR") == 1) {
        ventana->txtFechaINI->setText(QStringLiteral("01/03/2024"));
        ventana->txtFechaFIN->setText(QStringLiteral("31/03/2024"));
        ventana->txtNUMERO->setText(QStringLiteral("1"));
        ventana->txtConcepto->setText(QStringLiteral("MOVIMIENTOS DE MARZO"));
        QTimer::singleShot(1500, ventana, [ventana] { ventana->herramientaGenerar->trigger(); });
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
