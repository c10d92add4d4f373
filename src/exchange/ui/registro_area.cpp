// The exchange area at program start: its procedures and the windows its menu options open.
#include "exchange/procedures.h"
#include "exchange/ui/frmintercambiodatos.h"
#include "exchange/ui/frmtraspasos.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_exchange()
{
    registerExchangeProcedures();
    using intercambio::Ventana;
    // The registered name is the one the constructor sets as object name, both from Datos. The
    // lambda copies v, so it stays valid after the loop.
    for (Ventana v : {Ventana::ExportaSitio, Ventana::ImportaSitio, Ventana::ExportaOficina, Ventana::ImportaOficina})
        Despachador::RegistraVentana(intercambio::Datos(v).nombre, [v] { return new frmIntercambioDatos(v); });
    using traspasos::Traspaso;
    // The list decides the window class: these three read a fixed file of the program folder,
    // while the three below ask for a path.
    for (Traspaso t : {Traspaso::Lineas, Traspaso::Productos, Traspaso::Proveedores})
        Despachador::RegistraVentana(traspasos::NombreVentana(t), [t] { return new frmTraspasoCatalogo(t); });
    for (Traspaso t : {Traspaso::Personal, Traspaso::Activos, Traspaso::Asignaciones})
        Despachador::RegistraVentana(traspasos::NombreVentana(t), [t] { return new frmTraspasoProcedimiento(t); });
}
} // namespace talvero
