// The warehouse desk's hand-over of an authorised warehouse request to a requisition
// (SolicAutALMACEN): what the desk does when the warehouse picks a request to issue. The desk's
// own list of requests is not in this version (its menu key answers that it is not available);
// this is the part the requisitions need.
#pragma once

#include <QtGlobal>

namespace talvero::SolicAutALMACEN {

inline constexpr const char* kTitulo = "Solicitudes de Almacén";

// When the request still owes products with free stock: opens the classic requisition window,
// lets it show, hands it the request (frmREQUISICIONES::CargaSolAlmacen) and puts the focus on
// its date box; true then. Otherwise "No hay existencias para los productos de la Solicitud de
// Almacén: " and the folio, and false. A database failure is reported by the error handler.
bool SurteSolicitud(qint32 folio);

} // namespace talvero::SolicAutALMACEN
