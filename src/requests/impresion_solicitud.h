// The printed request: what the request window (or the reprint window) shows, joined to the
// stored header, the direct assignment with its supplier and payment terms and the capturing
// user, as the values of a ".SOL" layout by field code, printed through the layout chosen in
// frmFormatoImpresion.
//
// The window's side, reading its boxes, labels and grid into a Pantalla, is
// SolicitudMaterial::ImprimeSolicitud (solicitudmaterial_impresion.cpp). This side reads the
// database and knows the layout's codes (formato_solicitud.h), whose namespace shares the name
// of the request logic's class: the two meet only through the plain structures below.
//
// Every value is gathered before the print job starts, so a failing read prints nothing and
// leaves no job half made.
#pragma once

#include "core/formato/formato_impresion.h"
#include "core/base/decimal.h"

#include <QList>
#include <QString>
#include <functional>

namespace talvero::ImpresionSolicitud {

// The texts of a line of the capture grid that the request's and the fuel order's prints both
// take, as the grid shows them (RenglonesCaptura::TextosDe reads them).
struct TextosRenglon {
    QString codigo; // column 0
    QString unidad;
    QString cantidad; // "1,234.00"
    QString precio;
    QString importe;
    QString descripcion;
};

// One row of the capture grid, as the grid shows it.
struct RenglonPantalla : TextosRenglon {
    QString subCuenta, subSubCuenta, subSubSubCuenta; // the account's second to fourth segment
    QString aplicacion;                               // the row's whole account (empty without the accounting link)
};

// What the window shows of the request.
struct Pantalla {
    QString folio;                               // txtConsecutivo as typed
    QString entregarEn;                          // TxtSolicitud(1)
    QString nombreAlmacen;                       // its name label
    QString nombreDireccion, nombreDepartamento; // lblNomTitDire, lblNomTitDepa
    QString cuentaMayor;                         // txtCuentaMAYOR
    QString centroCosto;                         // the header's cost-centre boxes joined
    QString claveDestino, nombreDestino;         // stxtCES(1), slblCES(1)
    QString observaciones;                       // TxtSolicitud(2)
    QString fechaSituacion, horaSituacion;
    QString consecutivoCompras;
    QString subtotal, impuesto, total; // the total labels as shown
    QString tipoSolicitud;             // "Ordinaria - Comprar"
    QList<RenglonPantalla> renglones;  // grid rows 1 to the last
    // The reprint window prints every grid row (a row without product is an empty line of
    // the block); the request window passes such rows over.
    bool todosLosRenglones = false;
};

// The request's direct assignment as the printout names it; all empty (supplier 0) without one.
struct Asignacion {
    QString motivo;
    qint32 proveedor = 0;
    Decimal monto;
    QString montoTexto; // "1,234.50/M.N. (antes de impuestos)."
    QString formaPago;  // the payment terms' text
    QString proveedorNombre, proveedorTelefono;
    QString firma; // who signs by the amount
};
inline constexpr char kFirmaDireccion[] = "DIRECCION ADMINISTRATIVA.";
inline constexpr char kFirmaComite[] = "COMITE DE COMPRAS.";

// The assignment of the request of that folio (as typed in the folio box).
Asignacion LeeAsignacion(const QString& folio);

// The values of the layout: the stored header and its user, the window's texts, the grid's
// rows with their budget item. A failing read throws (db::DbError).
Formato::RegistroImpresion Registro(const Pantalla& pantalla, const Asignacion& asignacion);

struct Resultado {
    Formato::Resultado impresion = Formato::Resultado::SinFormato;
    int renglonesPorHoja = 0; // the layout's detail lines per page, once it was read
};

// The print: the assignment, the chooser (eligeFormato fills gImpresora and gFormato; both
// empty print nothing), the chosen ".SOL" layout, the values, the job on the program's printing
// control. A failing read is told under "ERROR" and prints nothing.
Resultado Imprime(const Pantalla& pantalla, const std::function<void()>& eligeFormato);

} // namespace talvero::ImpresionSolicitud
