// Not a test: a program (movimientos_demo) that opens one of the warehouse's movement windows or
// their listings by its menu key on the movements' test company, with an other entry, an other
// exit and a return stored, so a person can look at them. Run with
//
//     TALVERO_OPCION=Inventario7 [TALVERO_SEGUNDOS=20] build/tests/movimientos_demo
//
// TALVERO_OPCION: Inventario7, Inventario6, RepInvfisico6 or RepInvfisico5.
#include "movimientos_fixture.h"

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
    PrincipalDemo demo;
    Inventario::RegistraVentanasInventario();
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Inventario7")));
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
