// The two purchasing reports over a selection of requests: the steps report (SImpGestiones:
// "RELACION DE GESTIONES DE SOLICITUDES DE MATERIALES Y SERVICIOS.", the steps narrative of
// every request) and the times report (SImpTiemposG: one line per quotation with the dates of
// each step and two day counts). Both select their requests the same way, print on the printing
// control, show their progress and can be cancelled.
#pragma once

#include "requests/autorizacion.h"
#include "requests/gestiones.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero {
class PrinterControl;
}

namespace talvero::ReportesSolicitud {

enum class Reporte { Gestiones, Tiempos };

// What the selection panel holds.
struct Filtro {
    qint32 solicitud = 0; // one request: it alone, whatever else is chosen
    qint32 direccion = 0;
    qint32 subDireccion = 0;
    qint64 departamento = 0;
    QList<int> tipos;         // ticked request types
    QList<int> situaciones;   // ticked situations (the times report offers 1 to 4)
    QDate desde, hasta;       // creation date (steps) or request date (times); invalid: open
    bool sinTramitar = false; // not yet received by purchasing
    bool conTramites = false; // received
    QString persona;          // times report: the attending person shown by the filter
};

// The selection: the requests of the filter in order of creation.
Autorizacion::Consulta Seleccion(const Filtro& filtro, Reporte reporte);
// The selection's condition alone (what the preloading of the narratives repeats).
Autorizacion::Condicion CondicionSeleccion(const Filtro& filtro, Reporte reporte);

enum class Resultado { Impreso, SinTramite, SinSolicitudes, Cancelado };

// The steps report. Refuses, with its message, a panel without "SIN TRAMITAR" and "CON
// TRAMITES", and a selection that finds nothing (no job starts); a cancel in the progress ends
// the job with the cancel line.
Resultado ImprimeGestiones(db::Connection& cnn, const Filtro& filtro, const Gestiones::Opciones& opciones,
                           PrinterControl& impresora, const QDate& hoy = QDate::currentDate());

// The times report, with the same refusals.
Resultado ImprimeTiempos(db::Connection& cnn, const Filtro& filtro, PrinterControl& impresora,
                         const QDate& hoy = QDate::currentDate());

// The lines of one request in the times report (its quotations, or its one line), without the
// closing blank line: what SImpTiemposG.ImprimeTiempos prints. Exposed for its tests.
QStringList LineasTiempos(db::Connection& cnn, const db::Recordset& solicitud, const QDate& hoy);

} // namespace talvero::ReportesSolicitud
