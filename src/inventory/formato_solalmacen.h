// The warehouse request's print layouts (".SAL"): the field table its designer offers, the
// values a stored request prints through the layout chosen in frmFormatoImpresion, and the
// listing of requests with their lines.
#pragma once

#include "core/formato/formato_impresion.h"
#include "inventory/solicitudalmacen.h"

#include <functional>

namespace talvero::FormatoSolAlmacen {

// The data codes of a warehouse-request layout.
enum CampoFormato : int {
    Folio = 1,
    FechaSituacion = 2,
    OrdenCompra = 3,
    ClaveDireccion = 4,
    NombreDireccion = 5,
    ClaveDepartamento = 6,
    NombreDepartamento = 7,
    ClaveSubdireccion = 8,
    NombreSubdireccion = 9,
    ClaveAlmacen = 10,
    NombreAlmacen = 12,
    ClaveDestino = 13,
    NombreDestino = 14,
    Recibe = 15,
    Situacion = 16,
    HoraSituacion = 17,
    CodigoProducto = 20,
    Descripcion = 21,
    Unidad = 22,
    Cantidad = 23,
    Cuenta = 24,
    CentroCosto = 25,
    NumeroRenglon = 26, // its number
    Logotipo = 36,
};

// The field table of ".SAL" layouts ("Formato de solicitud de almacén").
const Formato::TablaCampos& TablaFormato();

// The values of a stored request, with the names of its units. A failing read throws.
Formato::RegistroImpresion Registro(db::Connection& cnn, const SolicitudesAlmacen::Solicitud& s);

// The print of the request: the chooser (eligeFormato fills gImpresora and gFormato; either
// empty prints nothing), the chosen ".SAL" layout, the job on the program's printing control.
Formato::Resultado Imprime(qint32 folio, const std::function<void()>& eligeFormato);

// The listing of requests with their lines, filtered, on the program's printing control:
// "RELACION DE SOLICITUDES DE ALMACEN" with the filter in the heading, each request's header
// line and its lines; printed at `momento`. The requests printed (0: no job was started).
int ImprimeListado(db::Connection& cnn, const SolicitudesAlmacen::Filtro& filtro, const QStringList& encabezados,
                   const QDateTime& momento, PrinterControl& p);

} // namespace talvero::FormatoSolAlmacen
