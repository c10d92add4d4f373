// The listing of warehouse requests (frmRepSolicitudAlmacen) on the purchasing report frame:
// the directorate, sub-directorate, department, warehouse and date boxes read into the
// frame's filters, the listing printed with them.
#pragma once

#include "purchasing/reportescompras.h"

namespace talvero::ReporteSolAlmacen {

inline constexpr char kTitulo[] = "Relación de Solicitudes de Almacén";
inline constexpr char kSinDatos[] = "No se encontraron SOLICITUDES DE ALMACEN con los criterios aplicados...";

// The frame's body: every request of the filters whose last change falls in the dates, with
// its lines; nothing found: kSinDatos under "AVISO" and no job.
ReportesCompras::Resultado Imprime(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& impresora);

} // namespace talvero::ReporteSolAlmacen
