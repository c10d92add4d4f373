#include "requests/ui/entregasolicitud.h"

#include "controls/ui/stext.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/solmaterial.h"

namespace talvero::EntregaSolicitud {

Solmaterial* VentanaSolicitud()
{
    if (!Despachador::AbreVentana(QLatin1String(kVentanaSolicitud), {}, Despachador::Modo::AlFrente)) return nullptr;
    return qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QLatin1String(kVentanaSolicitud)));
}

bool AbreEnModo(qint32 folio, Modo modo)
{
    gModoSubDireccion = modo == Modo::SubDireccion;
    gModoDireccion = modo == Modo::Direccion;
    if (modo == Modo::Compras) gModoCompras = true;
    gSolicitudPorAbrir = folio;
    Solmaterial* w = VentanaSolicitud();
    if (!w) return false;
    // Purchasing lets the window's load open the request; the window hides the purchasing list
    // while it works on it and shows it again when it unloads.
    if (modo != Modo::Compras) w->AbreSolicitud(folio);
    return true;
}

bool MuestraInhabilitada(qint32 folio, const QString& codigo)
{
    Solmaterial* w = VentanaSolicitud();
    if (!w) return false;
    w->Logica().MuestraSolicitudInhabilitada(folio, codigo);
    return true;
}

bool AbreCotizacion(qint32 folio)
{
    return Despachador::AbreVentana(QLatin1String(kVentanaCotizacion),
                                    {{QStringLiteral("txtConsecutivo"), folio, false}}, Despachador::Modo::AlFrente);
}

} // namespace talvero::EntregaSolicitud
