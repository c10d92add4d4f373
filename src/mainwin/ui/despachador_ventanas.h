// Windows of the option dispatcher: how a window that an option opens gets into the program.
// One line per window wires it into the menu:
//
//     Despachador::RegistraVentana<frmCatUsuarios>("frmCatUsuarios");
//     Despachador::RegistraVentana("frmGenAutoSMS_Reporte", [] { return new frmGenAutoSMS_Reporte; });
//
// The name is the window's name in the dispatcher's table (mainwin/despachador.h). Windows of
// core and of this area register in RegistraVentanasPrincipal (despachador_registro.cpp, one
// line each); a later area keeps a RegistraVentanas<Area>() of its own, called by the program
// at start-up. Each window has one instance at a time: a second click brings the open one up
// as it stands. Values of the table arrive as Qt properties of the window (Q_PROPERTY with the
// table's name, e.g. TipoReporte, UsuarioComun). A QDialog shows as a modeless window of its
// own owned by the main window; any other widget opens inside the main window's MDI area.
#pragma once

#include "mainwin/despachador.h"

#include <functional>

class QMdiArea;
class QWidget;

namespace talvero::Despachador {

using FabricaVentana = std::function<QWidget*()>;

void RegistraVentana(const QString& ventana, FabricaVentana fabrica);

template <class Ventana> void RegistraVentana(const QString& ventana)
{
    RegistraVentana(ventana, [] { return static_cast<QWidget*>(new Ventana); });
}

// Opens a registered window modally, by its name, where no menu option opens it (the companies
// list opens the new-company window before any login): the dialog runs modal and is destroyed
// when it closes. False when no dialog of that name is registered.
bool AbreModal(const QString& ventana, QWidget* padre = nullptr);

// The main window and its MDI area, where windows open (frmMAIN sets them; null clears).
void FijaVentanaPrincipal(QWidget* principal, QMdiArea* mdi);

// The open instance of a window, or null.
QWidget* VentanaAbierta(const QString& ventana);

// Leaving the session by the menu bar's Salir: with a window open that holds typed work the clerk
// is asked first (a stray key must not close it all); true to go on.
inline constexpr const char* kPreguntaSalida =
    "Hay ventanas abiertas con datos capturados.\r\n¿Desea SALIR del sistema?";
bool ConfirmaSalida();

// Registers the windows of core and of this area (idempotent; frmMAIN calls it).
void RegistraVentanasPrincipal();

} // namespace talvero::Despachador
