// The hand-over from the purchasing windows to the request window Solmaterial (and from the
// purchasing list to the quotation-request window SGenSolCOT). The windows are opened by name
// through the dispatcher's openers: the session's mode values (gModoSubDireccion,
// gModoDireccion, gModoCompras, gSolicitudPorAbrir) are set first, the request window shows,
// and the authorisation lists then load the request into it (Solmaterial::AbreSolicitud). The
// quotation-request window belongs to purchasing, a later area: it is reached by name only and
// takes the folio in its property txtConsecutivo.
#pragma once

#include <QString>

namespace talvero {
class Solmaterial;
}

namespace talvero::EntregaSolicitud {

enum class Modo { SubDireccion, Direccion, Compras };

// Opens the request window on the folio in the mode. The sub-directorate and directorate lists
// then load it; purchasing lets the window's load open gSolicitudPorAbrir, and the purchasing
// list, hidden meanwhile, shows again when the request window goes. False when the request
// window is not available (the user has been told).
bool AbreEnModo(qint32 folio, Modo modo);

// Opens the request window read-only on the folio with the product's row marked (the reorder
// reports). False when it is not available.
bool MuestraInhabilitada(qint32 folio, const QString& codigo);

// Opens the quotation-request window on the request.
bool AbreCotizacion(qint32 folio);

// The request window, opening it when it is not open (nullptr when it cannot open).
Solmaterial* VentanaSolicitud();

inline constexpr const char* kVentanaSolicitud = "Solmaterial";
inline constexpr const char* kVentanaCotizacion = "SGenSolCOT";

} // namespace talvero::EntregaSolicitud
