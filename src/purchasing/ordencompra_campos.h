// The purchase order's field routine: what each code of a ".ORD" layout prints, for the three
// windows that print an order: SOrdenCOMPRA (an order from a quotation), SOrdenCOMPRAD (a direct
// order) and SReimprimeOC (an issued order printed again). The three are one routine with three
// variants over one record, ValoresOrden, that each window fills from what it shows (its boxes,
// labels, option buttons, line list and the public members of the additional data); the
// routine turns it into the layout's values by code (Formato::RegistroImpresion) and the layout
// engine prints them page by page (core/formato/formato_impresion.h).
//
// The three windows print through OrdenCompra::ImprimeOrden (ordencompra.h), which fills the
// record from the order they hold (ValoresDeOrden) and calls ImprimeOrdenCompra below.
//
// The routine reads the database for three codes: 38 (the quotation's observations) and 46, 47
// (the request's destination). A failing read stops the print before its job starts, with the
// error in the program's words; a row that is not there prints nothing for its code.
#pragma once

#include "core/formato/formato_impresion.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::OrdenCompra {

// Which window holds the order: SOrdenCOMPRA (from a quotation), SOrdenCOMPRAD (direct) or
// SReimprimeOC (an issued order printed again).
enum class Tipo { Cotizacion, Directa, Reimpresion };

// One row of the window's line list, as the list shows it. A row without product code or with
// quantity 0 is a blank row: an empty line of the detail block.
struct LineaImpresa {
    QString codigo;        // column 0
    QString descripcion;   // 1
    QString cantidad;      // 2
    QString unidad;        // 3
    QString marca;         // 4
    QString tiempoEntrega; // 5
    QString precio;        // 6
    QString importe;       // 7
    QString cuenta;        // the line's account (column 14 of the issue windows, 15 of the reprint)
    QString centroCosto;   // its cost centre
    QString partida;       // its budget item
};

// What an order window shows, as the field routine reads it.
struct ValoresOrden {
    QString consecutivo, grupo, numero;   // the quotation's keys as the boxes show them
    QDate fechaElaboracion;               // the order's date
    QString folioSolicitud;               // lblFolioSol
    QDate fechaSolicitud;                 // lblFechaSol
    QString usoEn;                        // lblUsoEn, the destination's description
    QString personaSol;                   // lblPersonaSol
    QString direccion;                    // lblDIRECCION
    QString subtotal, impuesto, total;    // lblSubTOTAL, lblImpuesto, lblTotal as shown
    qint32 folio = 0;                     // the order's folio
    QString formulo, controlPresupuestal; // the two signature names
    QString autorizo, dependencia;        // lblAutorizo, lblDependencia
    QString claveProg, nombreProg, claveSProg, nombreSProg, claveObra, nombreObra;
    QString numReq, nomUnidad, numReq1, nomUnidad1;
    QDate fechaCompromiso;
    QString tipoMaterial;
    bool laboratorio = false;
    bool chequeUrgente = false;
    QString observaciones; // the request's, up to 1,000 characters
    QString cuenta;        // the account text of the page's code 45
    int tipoSolicitud = 0; // the request's type, 1 to 5 (the reprint's code 45)
    QString centroCosto, nombreCentroCosto;
    QString formaPago; // the payment text
    QString moneda;    // the currency's description
    bool monedaExtranjera = false;
    QString proveedorNombre, proveedorDomicilio, proveedorCiudad, proveedorTelefono, proveedorRFC, proveedorClabe;
    int opcion1 = 0; // the window's chosen Option1, in its own numbering
    int opcion2 = 0; // Option2: 1 "Compra", 2 "Trabajo", 0 none
    QString almacen; // txtAlmacen as it stands
    QList<LineaImpresa> lineas;
};

// The values of the layout by code for that window. Throws (db::DbError) when a read fails.
Formato::RegistroImpresion ImprimeCampoFormato(Tipo variante, const ValoresOrden& valores);

// What the window's own reading of the layout changes: the direct order does not offer the
// month's name (date format 9) for the commitment date, which then prints empty.
void PreparaFormato(Tipo variante, Formato::TablaImpresion& layout);

// Prints the order through the layout on the program's printing control, with the session's
// company. A failing read of the field routine is told under "ERROR" and prints nothing.
Formato::Resultado ImprimeOrdenCompra(Tipo variante, const ValoresOrden& valores, Formato::TablaImpresion layout);

} // namespace talvero::OrdenCompra
