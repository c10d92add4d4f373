// OrdenCompra: the purchase order, from the window that shows it to the rows that commit the
// budget. Three windows share it: SOrdenCOMPRA (an order from an awarded quotation),
// SOrdenCOMPRAD (a direct order from an assigned or contract request) and SReimprimeOC (an
// issued order printed again). Each holds one `Orden`, which the loaders below fill from the
// database and the window shows; the user's edits go back into it, and the issue reads it.
//
// The issue of a new order runs in this order: the window's checks (warehouse, stock-purchase
// budget, contract, quantities, prices), the additional-data dialog, the layout chooser and the
// layout file; only then one transaction writes header, additional data, lines, the folio on
// the request and the quotation, the payment schedule, the commitment and its report and the
// activity log's line, the folio taken inside it under the order table's unique key (a folio
// taken meanwhile by another workstation moves the order to the next one). After the commit the
// order prints and the signature file changes; a failure writes and prints nothing. A lookup the
// checks or the save need that fails stops the issue, told, and is never read as a refusal, a
// zero or an empty name.
#pragma once

#include "core/db/connection.h"
#include "core/formato/formato_impresion.h"
#include "core/base/decimal.h"
#include "purchasing/ordencompra_campos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero::OrdenCompra {

inline constexpr char kTituloCotizacion[] = "Generación / Impresión de Orden de Compra";
inline constexpr char kTituloDirecta[] = "Orden de COMPRA DIRECTA";
inline constexpr char kTituloReimpresion[] = "REIMPRIMIR ORDEN DE COMPRA";
inline constexpr char kArchivoFirmas[] = "FolioORC.FOL";
inline constexpr char kFolioUtilizado[] = "El folio de orden de compra ya ha sido utilizado. Se cambiará por ";

// ---- Lines and totals (ordencompra_totales.cpp) ------------------------------------------------

// One line of the order as the grids show it (the grid column in brackets).
struct Renglon {
    QString codigo;              // [0]
    QString descripcion;         // [1]
    Decimal cantidad;            // [2]
    QString unidad;              // [3]
    QString marca;               // [4]
    Decimal tiempoEntrega;       // [5]
    Decimal precio;              // [6]
    Decimal importe;             // [7]
    Decimal impuesto;            // [9]
    Decimal total;               // [10]
    QString estatus;             // [11]
    std::optional<Decimal> tasa; // [12] per cent; empty when unknown
    Decimal cantidadCotizada;    // [13] of an order from a quotation: the upper bound of [2]
    QString cuenta, ccosto, partida;
    // The follow-up windows: the line's number within the order (ORDC_Renglon) and, in the line
    // cancellation, its cancellation mark ([8]; [2] then holds what is still pending).
    qint32 numero = 0;
    bool marcado = false;
};

// How the lines' amounts are worked out:
//   Orden: the order windows' rule (below), each line's amount taken to cents first;
//   Simple: amount = quantity x price, tax = that amount at its rate to cents, no cent rule;
//   Redondeada: the order's rule over the amount kept to four decimals, as the release and
//     paid-mark windows show an issued order;
//   Remanente: what is left of an order once its marked lines are cancelled: each unmarked line's
//     amount = quantity (what it still has pending) x price to cents, its tax kept as the line
//     holds it; marked lines keep their figures and are left out of the totals.
enum class Calculo { Orden, Simple, Redondeada, Remanente };

// What the totals depend on besides the lines: the company's tax decimals and its name.
struct Reglas {
    int decimalesRedondeo = 2;         // Parametros.PAR_DecimalesRedondeo: 2, else four decimals
    bool sinAjustePorRenglon = false;  // "ZORUMAS DE VELASMO": the cent adjustment of the totals only
    bool lineasEnCeroImprimen = false; // "TECNOLOGICA DE TORVANEL": a direct order's zero lines print
    Calculo calculo = Calculo::Orden;
    static Reglas Sesion(Calculo calculo = Calculo::Orden);
};

struct Totales {
    Decimal subtotal;           // lblSubTOTAL
    Decimal impuesto;           // lblImpuesto
    Decimal total;              // lblTotal
    Decimal sumaTotales;        // sum of the lines' totals (below 0.001: the quotation has no prices)
    bool renglonEnCero = false; // some line's total is below 0.001
};

// The cent adjustment: the tax loses a cent when the two-decimal reference ends in .01 and gains
// one when it ends in .99 (a zero tax stays).
Decimal AjusteCentavo(Decimal impuesto, Decimal referencia);
// Amount, tax and total of every line and the order's totals: each line's amount is quantity x
// price to two decimals, its tax that amount at its rate (to two or four decimals), the line's
// amount and tax moved by the cent adjustment, and the totals rounded to two decimals with the
// tax adjusted once more against their sum. 100.01 at 16 %: the line shows 100.00 + 15.99, the
// totals 100.00 + 16.00 = 116.00.
Totales CalculaTotales(QList<Renglon>& renglones, const Reglas& reglas);
// The arrows beside the subtotal and the tax: one cent up (sentido > 0) or down, never below
// 0.00; the total follows. The lines are not touched.
void AjustaSubtotal(Totales& totales, int sentido);
void AjustaImpuesto(Totales& totales, int sentido);
// The totals' labels ("###,###.#0").
QString TextoTotal(Decimal importe);
// The activity-log summary of the lines with a code: their count, their quantities added as a
// whole number (the running total rounded, halves to even, after each line) and their amounts
// with tax.
QString DatosBITdeOC(const QList<Renglon>& renglones);

// ---- The order a window holds (ordencompra.cpp) -------------------------------------------------

struct DatosProveedor {
    qint32 clave = 0;
    QString nombre, domicilio, ciudad, telefono, rfc, clabe;
};

// The additional data of SOrdenCOMPRA1, kept in COM_OrdenCompra_Datos.
struct DatosAdicionales {
    QString claveProg, claveSProg, claveObra;
    QString nombreProg, nombreSProg, nombreObra; // first 30 characters
    QString numReq, nomUnidad, numReq1, nomUnidad1;
    QDate fechaCompromiso;
    QString tipoMaterial;
    bool laboratorio = false;
    bool chequeUrgente = false;
    QString solicito;    // lblAutorizo
    QString dependencia; // lblDependencia
};

struct Orden {
    Tipo tipo = Tipo::Cotizacion;
    // The quotation's keys (a direct order: the request's purchasing number, 0, 0).
    qint32 consecCOM = 0, grupo = 0, numero = 0;
    qint32 solicitud = 0; // SMSC_Consecutivo
    qint32 folio = 0;     // SMSC_FolioORC: 0 before the issue
    bool nueva = true;    // no order yet: the print button issues one
    QString estatus;      // ORDC_EstatusC of an issued order
    qint32 moneda = 0;    // TIM_Clave
    QString monedaDescripcion;
    bool monedaExtranjera = false;
    QString formaPago;  // the payment text printed and stored
    QString obseCuadro; // observations of the comparison table
    QString observacionesCot;
    QString observaciones; // of the request
    DatosProveedor proveedor;
    qint32 direccionClave = 0;
    qint64 departamento = 0;
    int tipo1 = 0, tipo2 = 0; // SMSC_Tipo1SolMA, SMSC_Tipo2SolMA
    QString ccosto, nombreCCosto, cuentaTexto;
    QDate fechaSolicitud;
    QString usoEn, direccion, personaSol; // lblUsoEn, lblDireccion, lblPersonaSol
    DatosAdicionales adicionales;
    QString formulo, controlPresupuestal; // lblFirma1, lblFirma2
    QString fechaElaboracion;             // txtFechaElab / lblFechaELAB, "DD/MM/YYYY"
    QString almacen;                      // txtAlmacen as typed
    bool almacenFijo = false;             // the request's warehouse procedure fixed it
    bool cargoDirecto = false;
    int tipoOrden = 1;          // 1 "Compra", 2 "Trabajo", 0 neither
    QString terminosAsignacion; // label10 of the direct order
    QList<Renglon> renglones;
    Totales totales;

    QString titulo() const;
    // The request's kind as the option buttons show it.
    bool ordinaria() const { return tipo1 == 1 || tipo1 == 4; }
};

// ---- Loading (ordencompra_carga.cpp) ------------------------------------------------------------

// The key boxes of SOrdenCOMPRA. A key below 1 or one without a quotation is refused (with the
// messages of the window); true lets the next box open.
bool ValidaConsecutivo(qint32 consecutivo);
bool ValidaGrupo(qint32 consecutivo, qint32 grupo);
enum class Numero { Valido, NoExiste, Cancelada };
Numero ValidaNumero(qint32 consecutivo, qint32 grupo, qint32 numero);

struct Carga {
    enum Estado {
        NoEncontrada,   // nothing loaded
        Cargada,        // ready: a new order, or a reprint the user asked for
        SinPrecios,     // loaded, but the quotation has no prices: it cannot be issued
        NoReimprimir,   // the order exists and the user does not want it printed again
        SinPresupuesto, // a direct order's budget check refused it (already told)
    };
    Estado estado = NoEncontrada;
};

// Loads the awarded quotation of the three keys into an order from a quotation.
Carga CargaCotizacion(Orden& orden, qint32 consecutivo, qint32 grupo, qint32 numero);
// Loads the request (or contract) into a direct order.
Carga CargaSolicitud(Orden& orden, qint32 solicitud);
// The payment terms of an assigned request ("CONTADO ", "CREDITO 30", "ANT. 50 %", ...); empty
// when the request has no assignment row.
QString TerminosAsignacion(qint32 solicitud);

// The texts of a folio box's refusals (the follow-up windows' own ones among them), and whether
// an order without lines is refused.
struct TextosFolio {
    const char* sinFolio = "Debe de especificar el folio de la ORDEN DE COMPRA...";
    const char* noExiste = "NO EXISTE esa ORDEN DE COMPRA, Verifique...";
    bool exigeRenglones = true;
};
// The folio box of SReimprimeOC: refuses a folio below 1, one without order and one without
// lines; otherwise fills the header of the order. An order charged directly (a negative
// delivery place) or whose warehouse left the catalogue loads as well.
bool ValidaFolioOrden(Orden& orden, qint32 folio, QString* nombreAlmacen = nullptr, const TextosFolio& textos = {});
// How an issued order is shown: which lines (those with a quantity, or every line with what it
// still has pending in [2] and its cancellation mark), the totals' rule, and whether a supplier
// gone from the catalogue is told (under `titulo`, the order's own title when empty).
struct ComoMostrar {
    bool todasLasLineas = false;
    Calculo calculo = Calculo::Orden;
    bool avisaProveedorBorrado = true;
    QString titulo;
    // The tax rate of a line stored with its tax as that tax over the amount, unrounded (the
    // direct order's payment request: the stored figures come back to the cent).
    bool tasaExacta = false;
};
// The issued order's lines, request, supplier, additional data and totals, after its folio's
// check: nothing of an order loaded before stays but the header that check read.
void MuestraOrden(Orden& orden, const ComoMostrar& como = {});

// ---- The additional data dialog (ordencompra_datos.cpp) -------------------------------------------

// The name of a program, sub-program or work: the catalogue's description of the keys (text
// keys compared as numbers; blank when a key is blank or not in the catalogue).
QString DescripcionClave(const QString& tabla, const QString& columnaDescripcion,
                         const QList<std::pair<QString, QString>>& claves);
QString NombreDePrograma(const QString& programa);
QString NombreDeSubPrograma(const QString& programa, const QString& subprograma);
QString NombreDeObra(const QString& programa, const QString& subprograma, const QString& obra);
// The stored additional data of an order; nullopt when it has none.
std::optional<DatosAdicionales> DatosGuardados(qint32 folio);
// The program and sub-program a request's cost centre belongs to (COM_ObtenerClavePrgSPrg).
std::optional<std::pair<QString, QString>> ProgramaDeSolicitud(qint32 solicitud);
// Whether the additional-data dialog asks "No ha especificado el programa, subprograma o la
// obra, ¿desea continuar?": the names found for the program and sub-program are needed; a work
// is named only for orders of a public work, so only a work key that names no work is asked
// about.
bool FaltaProgramaUObra(const QString& programa, const QString& subprograma, const QString& claveObra,
                        const QString& obra);

// What the window hands the dialog and what the dialog hands back.
struct Dialogo {
    bool directa = false;
    QString folio;   // txtFolioORDEN
    QString fecha;   // txtFecha
    QString formulo; // txtDireccion
    QString control; // txtAutorizacion
    qint32 solicitud = 0;
    DatosAdicionales datos; // results
};

// The signature file FolioORC.FOL of the program folder: the two names of its one line (both
// empty for a missing or empty file, which is created), and its rewrite after an issue.
std::pair<QString, QString> LeeFirmas();
void EscribeFirmas(qint32 folio, const QString& formulo, const QString& control);

// ---- The issue (ordencompra_emision.cpp) ------------------------------------------------------

// The window's part of an issue: the additional-data dialog (false when cancelled) and the
// layout chooser (fills gImpresora and gFormato; both empty when cancelled).
struct Interaccion {
    std::function<bool(Dialogo&)> datosAdicionales;
    std::function<void()> eligeFormato;
};

struct Emision {
    enum Estado {
        FaltaAlmacen, // refused: the focus goes to the warehouse
        Rechazada,    // a check refused it; the window stays as it is
        Limpiar,      // a budget or contract check refused it; the window is cleared
        Cancelada,    // the dialog or the chooser was cancelled, or the layout is empty
        Fallida,      // the write failed (told): nothing written, nothing printed
        Emitida,      // a new order written and printed
        Reimpresa,    // an issued order printed again
    };
    Estado estado = Rechazada;
    qint32 folio = 0;
};

// The print button of SOrdenCOMPRA and SOrdenCOMPRAD.
Emision Emite(Orden& orden, const Interaccion& interaccion);
// The print button of SReimprimeOC (the released-orders report runs it without the window, after
// ValidaFolioOrden and MuestraOrden): the delivery place read again from the request, the
// signature names, the chooser, the layout, the payment text and currency, the print; only a
// print that happened writes the delivery place back into the order, and only as a whole number.
Emision Reimprime(Orden& orden, const Interaccion& interaccion);

// The checks of a new order, in the window's order; each tells the user why it refuses. A check
// that cannot run (the database failed) refuses too; during an issue its failure goes to the
// issue, which tells it.
bool ValidaCantidadSolicitud(const Orden& orden); // no line exceeds the request
// The direct order's name for the same check (SOrdenCOMPRAD.VerificarCantidadPedida): its
// message ends without the period the order from a quotation puts.
inline bool VerificarCantidadPedida(const Orden& orden)
{
    return ValidaCantidadSolicitud(orden);
}
bool ValidaImportesCero(const Orden& orden);      // no line has a quantity without a price
bool ValidaHayProductos(const Orden& orden);      // some line carries a product code
bool ValidaPresupuestoCompra(const Orden& orden); // a stock purchase's accounts have budget
bool ValidaContrato(const Orden& orden);          // no cost centre exceeds its contract

// The proposed folio: the highest folio of every order, cancelled ones too, + 1.
qint32 FolioPropuesto(db::Connection& cnn);

// Writes a new order in one transaction on the connection, starting from the folio chosen: a
// folio taken by another order moves it to the highest + 1 (a few times at most); any failure
// rolls everything back and reaches the caller as db::DbError. The order's folio and payment
// text are set; `sinTerminos` tells that the quotation had no payment terms.
struct Grabacion {
    qint32 folio = 0;
    bool folioCambiado = false;
    bool sinTerminos = false;
};
Grabacion GrabaOrden(db::Connection& cnn, Orden& orden, qint32 folioElegido);

// ---- Printing ---------------------------------------------------------------------------------

// What the order's window shows, as the layout's field routine reads it (ordencompra_campos.h):
// the keys, labels, options, additional data, totals as shown and the line list.
ValoresOrden ValoresDeOrden(const Orden& orden);
// Prints the order through a layout already read: the field routine of its window over its
// values, the engine on the program's printing control (a failing read stops the print, told).
// The windows go through the hook, which the tests replace with a recorder; FijaImpresion({})
// puts the program's printing back.
using Impresion = std::function<void(const Orden& orden, const Formato::TablaImpresion& tabla)>;
Formato::Resultado ImprimeOrden(const Orden& orden, const Formato::TablaImpresion& tabla);
void FijaImpresion(Impresion impresion);

// ---- For the tests ----------------------------------------------------------------------------

// Called with the name of each write of an issue before it runs ("COM_OrdenCOMPRA",
// "COM_ComprometePresupuesto", ...); what it throws fails that write. Empty in the program.
void FijaPuntoDeEscritura(std::function<void(const QString& paso)> punto);

} // namespace talvero::OrdenCompra
