// Not a test: a program (movimientos_demo) that opens one of the warehouse's movement windows or
// their listings by its menu key on the movements' test company, with an other entry, an other
// exit and a return stored, so a person can look at them. Run with
//
//     TALVERO_OPCION=Inventario7 [TALVERO_SEGUNDOS=20] build/tests/movimientos_demo
//
// TALVERO_OPCION: Inventario7, Inventario6, RepInvfisico6 or RepInvfisico5. TALVERO_ENLACE=1 links
// the company to a stand-in accounting database (account "XXXX XXX XXX", cost centre "XX XXX"),
// so the return shows its account and cost-centre segments; TALVERO_REJILLA=1 puts the focus
// on the lines grid.
#include "movimientos_fixture.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/parametros.h"
#include "support/contabilidad.h"

#include "inventory/ui/registro_inventario.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"

namespace talvero::test {
namespace {

class MuestraMovimientos : public MovimientosTest {};

TEST_F(MuestraMovimientos, MuestraVentana)
{
    existencia(1, 1, "10", "5");
    existencia(2, 1, "25", "12.5");
    existencia(1, 2, "4", "5");
    guardaOtro(1, QStringLiteral("E"), 1, 1, {{1, "4", "6"}, {2, "2.5", "12.5"}}, QStringLiteral("A"));
    guardaOtro(2, QStringLiteral("S"), 1, 1, {{1, "3", "5"}, {2, "1", "12.5"}, {3, "0", "0"}}, QStringLiteral(""),
               QDate(2024, 3, 21), QStringLiteral("SALIDA A OBRA DEL POZO 14"));
    guarda(50, 1, {{1, "6", "5"}, {2, "3", "12.5"}}, QStringLiteral("A"));
    guardaDevolucion(3, 50, {{1, "2", "5"}, {2, "1", "12.5"}});
    std::unique_ptr<ContabilidadPrueba> conta;
    if (qEnvironmentVariableIntValue("TALVERO_ENLACE") == 1) {
        conta = std::make_unique<ContabilidadPrueba>();
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = conta->enlace();
        gBaseContableDisponible = true;
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 3};
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(QStringLiteral("5121 001 002"), QStringLiteral("LIMPIEZA"));
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 003"), QStringLiteral("TALLERES"));
        for (const char* tabla : {"INV_DetalleRequisicion", "INV_DetalleDEVREQUISICION"})
            gCnn.execute(QStringLiteral("UPDATE %1 SET DRQ_Cuenta = '5121 001 002', DRQ_CCosto = '01 003'")
                             .arg(QLatin1String(tabla)));
    }
    PrincipalDemo demo;
    Inventario::RegistraVentanasInventario();
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Inventario7")));
    // TALVERO_REJILLA=1: the lines grid takes the focus, its cursor on the first line's quantity.
    if (qEnvironmentVariableIntValue("TALVERO_REJILLA") == 1) {
        asienta();
        demo.principal.activateWindow();
        QApplication::setActiveWindow(&demo.principal);
        if (auto* rejilla = demo.principal.findChild<FlexGrid*>(QStringLiteral("FG"))) {
            rejilla->setFocus(Qt::OtherFocusReason);
            rejilla->Select(1, 2);
        }
    }
    PrincipalDemo::Espera();
    gCnnContable.close();
}

} // namespace
} // namespace talvero::test
