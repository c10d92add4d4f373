// The request listing (frmListadoSMS): the requests authorised by the directorate or the
// sub-directorate within a range of authorisation dates, for one unit when chosen, and the
// products of a listed request in a balloon. The consolidation window shows the same balloon
// in its own width.
#pragma once

#include "requests/autorizacion.h"

#include <QDate>
#include <QString>

namespace talvero::ListadoSolicitudes {

struct Filtro {
    qint32 direccion = 0;
    qint32 subDireccion = 0;
    qint64 departamento = 0;
    QDate desde, hasta; // authorisation dates; invalid: open
};

// Folio, request date, observations and the directorate's name of the requests, by folio.
Autorizacion::Consulta Consulta(const Filtro& filtro, const db::Dialect& dialecto);

// The texts of a listed row: folio zero-filled to 6, request date, directorate, observations.
QStringList TextosRenglon(const db::Recordset& rs);

// The balloon of a request's products: the listing's (75 characters, quantities) or the
// consolidation's (102 characters, no quantities). Empty when the request has no line.
enum class Globo { Listado, Concentrado };
QString TextoProductos(db::Connection& cnn, qint32 folio, Globo globo);

} // namespace talvero::ListadoSolicitudes
