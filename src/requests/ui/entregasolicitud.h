// The hand-over from the purchasing windows to the request window Solmaterial (and from the
// purchasing list to the quotation-request window SGenSolCOT). The windows are reached by name,
// through the dispatcher's openers, so that no window here depends on another's class:
//   - the request window takes the folio in its property txtConsecutivo before it shows, and
//     offers the invokable methods Buscar(QString condition), which loads the request that
//     matches ("SMSC_Consecutivo = " and the folio), and MuestraSolicitudInhabilitada(int
//     folio, QString product code), which shows a request read-only with that product's row
//     marked;
//   - the quotation-request window takes the folio in its property txtConsecutivo.
// The session's hand-over values (gModoSubDireccion, gModoDireccion, gSolicitudModoCompras,
// gSolicitudPorAbrir) are set here before the request window opens; it clears them.
#pragma once

#include <QString>

namespace talvero::EntregaSolicitud {

enum class Modo { SubDireccion, Direccion, Compras };

// Opens the request window on the folio in the mode. The sub-directorate and directorate lists
// then load it (Buscar); purchasing lets the window's load open gSolicitudPorAbrir. False when
// the request window is not available (the user has been told).
bool AbreEnModo(qint32 folio, Modo modo);

// Opens the request window read-only on the folio with the product's row marked (the reorder
// reports). False when it is not available.
bool MuestraInhabilitada(qint32 folio, const QString& codigo);

// Opens the quotation-request window on the request.
bool AbreCotizacion(qint32 folio);

inline constexpr const char* kVentanaSolicitud = "Solmaterial";
inline constexpr const char* kVentanaCotizacion = "SGenSolCOT";

} // namespace talvero::EntregaSolicitud
