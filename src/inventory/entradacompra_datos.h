// The purchase receipt ("Entrada por Compra") as the database keeps it and as its window shows it:
// one header of INV_CuerpoEntradaCompra, its lines of INV_DetalleEntradaCompra and its invoices of
// CXP_DetalleFacturas (kind 1). Everything here works on values, never on a widget: the receipt
// window (ui/entradaxcompra.h, logic entradacompra.h), the instalment window and the tests call
// these routines; the window only turns its boxes and grid cells into a DatosEntrada and back.
//
// Files by topic: entradacompra_datos.cpp (totals, order intake, supplier, load, navigation,
// activity-log summary), entradacompra_guarda.cpp (the save in one transaction and the order's
// remaining quantities), entradacompra_facturas.cpp (invoice checks and the invoice archive),
// entradacompra_baja.cpp (cancellation), entradacompra_posteo.cpp (posting into stock, supplier
// totals and sale prices), entradacompra_impresion.cpp (printout), entradacompra_reporte.cpp (the
// receipts report), entradacompra_parcialidades.cpp (instalments and payment-request marks);
// the CFDI reader is cfdi.h.
#pragma once

#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

inline constexpr int kFormaEntradaCompra = 1; // CEC_ForClave of every purchase receipt
inline constexpr int kRenglonesEntrada = 100; // lines a receipt offers
inline constexpr char kNoExiste[] = "** NO EXISTE **";

// ---- The receipt -----------------------------------------------------------------------------

// One line of the receipt grid (dtb); the grid column in brackets.
struct RenglonEntrada {
    int almacen = 0;                 // [0] 0: an empty row
    QString producto;                // [1]
    QString descripcion;             // [2]
    Decimal porRecibir;              // [3] pending on the order line before this receipt
    Decimal recibido;                // [4] received now
    Decimal costo;                   // [5] unit cost before discounts
    Decimal importe;                 // [6] amount before discounts
    Decimal porIva;                  // [7] tax percentage
    QString unidad;                  // [8]
    int claveIva = 0;                // [9] tax type
    Decimal importeIva;              // [10] tax on the discounted amount
    QString estatus;                 // [11]
    Decimal acumulado;               // [12] received on the order line before this receipt
    Decimal porDescuento;            // [13] the line's own discount percentage
    Decimal importeDescuento;        // [14] the line's discount amount (supplier's six, then its own)
    Decimal prorrateo;               // [15] share of the expenses, in percent
    Decimal precioVenta;             // [16]
    QString cuenta, ccosto, partida; // [17] [18] [19] the order line's
};

// The five expenses, in this order: freight, handling, other expenses, import expenses, customs
// agency; each with its tax. The freight is either invoiced by the supplier or payable apart.
enum class ClaseFlete { Ninguna, Facturado, PorPagar };
struct GastosEntrada {
    std::array<Decimal, 5> importe{};
    std::array<Decimal, 5> impuesto{};
    ClaseFlete flete = ClaseFlete::Ninguna;
    Decimal suma() const;          // the five amounts
    Decimal sumaImpuestos() const; // their five taxes
};
inline constexpr std::array<const char*, 5> kNombresGastos{"Fletes ", "Maniobras ", "Otros Gastos ",
                                                           "Gastos Importación ", "Agencia Aduanal "};

// One invoice of the receipt (a row of fgFacturas); the grid column in brackets.
struct FacturaEntrada {
    QString factura;       // [0]
    QDate fecha;           // [1]
    QDate vencimiento;     // [2]
    QString porIva;        // [3] as typed or read
    Decimal importe;       // [4]
    qint32 directorio = 0; // [5] supplier key of the accounting directory
    QString uuid;          // [6]
    bool xml = false;      // [7]
    bool pdf = false;      // [8]
    QString rutaXml;       // [9] the file chosen, or the archived one
    QString rutaPdf;       // [10]
    QString moneda;        // [11]
    Decimal tipoCambio;    // [12]
    QString rfc;           // [13]
    Decimal totalCfdi;     // [14]
    bool retIsr = false;   // income-tax withholding (official receipts' "Ret. ISR")
    bool pagada = false;   // as stored: a payment names it
    bool vacia() const { return factura.trimmed().isEmpty(); }
};

struct DatosEntrada {
    qint32 folio = 0;
    QDate fecha;
    QString referencia;
    QString observaciones;
    qint32 orden = 0;
    qint32 proveedor = 0;
    QString nombreProveedor; // as the window shows it ("** NO EXISTE **" for a missing supplier)
    int tipoProveedor = 0;   // 3: foreign
    std::array<Decimal, 6> descuentos{};
    GastosEntrada gastos;
    Decimal porcentajeVenta;
    QString estatus; // '' captured, 'A' posted, 'B' cancelled
    QList<RenglonEntrada> renglones;
    QList<FacturaEntrada> facturas;
};

// ---- Totals (entradacompra_datos.cpp) ------------------------------------------------------------

struct TotalesEntrada {
    Decimal subtotal;   // SubTotal: the products after every discount
    Decimal impuestos;  // Impuestos
    Decimal descuento;  // the discounts of every line
    Decimal unidades;   // lblTCant(0): received
    Decimal pendientes; // lblTCant(1): pending
    // The figures in cents as the receipt stores them (CEC_ImporteProductos, CEC_Impuesto1Productos
    // and the expense columns): each part rounded to cents before it is added, so that the labels
    // add up and whoever reads the stored receipt later finds the same sum.
    Decimal total() const;
    // "TOTAL ENTRADA $": the products, the five expenses and their taxes. It is what the supplier
    // is owed: the journal entry credits it and the posting releases it from the order's
    // commitment, to the cent (accounting/importesentrada.h reads it back from the stored header).
    Decimal totalEntrada(const GastosEntrada& gastos) const;
};

// CalculaTotales: every line with an amount takes the supplier's six discounts one after another
// and then its own, its tax on what is left and, when the receipt has expenses, its share of them
// (the first line takes the shares' rounding so that they add up to 100; all 0 when every line
// is discounted to nothing). A new receipt (nueva) has no received-before figures. 10 then 5 on
// 1,000.00: net 855.000, discount 145.
TotalesEntrada CalculaTotales(QList<RenglonEntrada>& renglones, const std::array<Decimal, 6>& descuentos,
                              const GastosEntrada& gastos, bool nueva);
TotalesEntrada CalculaTotales(DatosEntrada& entrada, bool nueva);

// The cascade of discounts on one amount: what is left, and the discount taken.
Decimal Descuenta(Decimal importe, const std::array<Decimal, 6>& descuentos, Decimal propio, Decimal* descuento);

// The receipt's figures as its labels show them: "###,###.00" (0.5 shows ".50") and the units.
QString TextoImporte(Decimal importe);
QString TextoCantidad(Decimal cantidad);

// The invoices' side of the comparison with the receipt: the products' total, and the freight
// with its tax when the supplier invoices it with the goods.
Decimal TotalAFacturar(const TotalesEntrada& totales, const GastosEntrada& gastos);

// ---- Supplier and order intake (entradacompra_datos.cpp) -------------------------------------------

struct ProveedorEntrada {
    qint32 clave = 0;
    QString nombre;
    std::array<Decimal, 6> descuentos{};
    int tipo = 0;
    QString domicilio, numExterior, numInterior, colonia, ciudad, municipio, estado, pais;
};
std::optional<ProveedorEntrada> LeeProveedor(qint32 clave);
// The address the printout shows under the supplier.
QString DireccionProveedor(const ProveedorEntrada& p);

// The expense tax rate (tax type 1), 0 when the row is missing.
Decimal TasaGastos();

// An order checked for the intake: the header tests in the window's order, each refusal shown
// with its message (the text of the order box in the first one). A refused order gives nullopt;
// `noExiste` tells the caller the order is missing (the window then skips its next check).
struct OrdenEntrada {
    qint32 folio = 0;
    int almacen = 0; // ORDC_EntregarEN
    qint32 proveedor = 0;
    std::optional<QString> nombreProveedor; // empty when the supplier is missing
};
// `propia`: the order is the one the stored receipt on screen was saved with; that receipt may be
// what filled it, so a fully received order is no refusal there (its order box can be left).
std::optional<OrdenEntrada> ValidaOrdenCompra(qint32 orden, const QString& textoCaja, bool* noExiste = nullptr,
                                              bool propia = false);
// The order's lines with an amount, as the intake proposes them: everything still pending
// (DOC_CantSaldo, or ordered - received + returned - cancelled - definitively returned when
// nothing is pending nor received) as received, the order's price, tax and account.
// `hayRenglones` tells whether the order has any line at all.
QList<RenglonEntrada> RenglonesDeOrden(qint32 orden, int almacen, bool* hayRenglones = nullptr);

// ---- Load and navigation (entradacompra_datos.cpp) -------------------------------------------------

// The stored receipt of the folio (of gEmpClave): header, supplier name, lines on their rows,
// and its live invoices (cancelled ones too with todasLasFacturas); nullopt when there is none.
std::optional<DatosEntrada> CargaEntrada(qint32 folio, bool todasLasFacturas = false);
std::optional<DatosEntrada> CargaEntrada(db::Connection& cnn, int empresa, qint32 folio, bool todasLasFacturas = false);
// The invoices of a company's receipt, live ones only unless todas.
QList<FacturaEntrada> FacturasDeEntrada(db::Connection& cnn, int empresa, qint32 folio, bool todas);
// The same of any payable document: its company (0 for the kinds that belong to none), kind and
// folio, in the order stored.
QList<FacturaEntrada> FacturasDeDocumento(db::Connection& cnn, int empresa, int tipo, qint32 folio, bool todas);

enum class Navegacion { Primero, Anterior, Siguiente, Ultimo };
// The folio of the first, previous, next or last receipt of the company; nullopt when none.
std::optional<qint32> FolioVecino(Navegacion donde, qint32 actual);
// The highest folio of the company + 1, or 1.
qint32 SiguienteFolioEntrada();
// Whether a receipt of the company is stored under the folio.
bool EntradaGuardada(qlonglong folio);

// ---- Checks and summaries ------------------------------------------------------------------------

// RenglonesCompletos: every line down to the first one without a warehouse has its quantity
// (`vacios` tells which rows have an empty quantity cell); false after "Los datos están incompletos".
bool RenglonesCompletos(const QList<RenglonEntrada>& renglones, const QList<bool>& cantidadVacia);
// Every line's warehouse is one the user may work in (MenuModulo::ValidaAlmacenUsuario).
bool AlmacenesDelUsuario(const QList<RenglonEntrada>& renglones);
// DatosBITdeEXC: " con Renglones = n Cantidad de Prods: Q  Importe Total ENT = $ S + Impuestos: ..."
QString DatosBITdeEXC(const DatosEntrada& entrada, const QString& textoImpuestos);

// ---- The order's remaining quantities (entradacompra_guarda.cpp) -----------------------------------

// Recomputes the order's lines from its receipts that are not cancelled: the receipts' quantities
// of each product fill its lines in ORDC_Renglon order (pending by the intake's formula), with the
// latest receipt's date and folio; the order becomes '' (nothing received), 'P' or 'T' (every
// line with an amount fully received). A cancelled order keeps its status. Runs on `cnn`.
void ActualizaRestantesOrden(db::Connection& cnn, qint32 orden);

// ---- Save (entradacompra_guarda.cpp) ----------------------------------------------------------------

struct Guardado {
    bool guardada = false;
    qint32 folio = 0;           // the folio stored
    qint32 folioAnterior = 0;   // the folio the receipt had before another workstation took it (0 none)
    bool yaNoCapturada = false; // refused: another workstation posted or cancelled it meanwhile
};
// Writes the receipt in one transaction: header (a new one under a free folio: one another
// workstation stored meanwhile moves it to the next, told after the commit), lines with a
// quantity numbered from 0, the invoices and their files (copied under temporary names, renamed
// once committed), and the remaining quantities of its order and of the order it replaced. The
// lines' unit costs are written back as stored. A stored receipt is written only while it is
// still captured (its row held to the commit); one posted or cancelled meanwhile is refused with
// "La Entrada por Compra ya fue actualizada o dada de baja por otro usuario." and the status is
// never written by a save. A failure rolls everything back and is reported; nothing stays.
// The activity log's line is written with the receipt, in its transaction.
Guardado GuardaEntrada(DatosEntrada& entrada, bool nueva, qint32 ordenAnterior = 0);

// ---- Cancellation (entradacompra_baja.cpp) ------------------------------------------------------------

enum class Cancelacion { Cancelada, YaCancelada, FacturasPagadas, ConSolicitudPago, Fallida };
// Refuses (with its message) a receipt with a paid invoice or marked with a payment request.
bool PuedeCancelarse(qint32 folio);
// Cancels the stored receipt of the folio in one transaction on `cnn`: its row is held and its
// status, paid invoices and payment-request mark are checked again inside it (a receipt
// cancelled meanwhile, or paid, or marked, is refused with the reason); then status 'B', the
// order's remaining quantities, the invoices 'B', the stock of its products recalculated and the
// activity log's line. The archived files stay. No message of its own but the recalculation's;
// `fallo` receives what failed a Fallida one.
Cancelacion CancelaEntrada(db::Connection& cnn, int empresa, qint32 folio, std::exception_ptr* fallo = nullptr);
// The same on gCnn with the messages of a refusal or failure ("La Entrada por Compra ya fue
// actualizada o dada de baja por otro usuario." for one cancelled meanwhile). False after the
// message.
bool CancelaEntrada(qint32 folio);

// ---- Posting (entradacompra_posteo.cpp) -----------------------------------------------------------------

enum class Posteo { Posteada, SinRenglones, NoCapturada, Fallida };
// Posts the stored receipt as its load shows it (unit cost, amount, the totals' discounts and
// shares): stock, kardex, the supplier's purchase totals and the sale prices of its lines, and
// status 'A' with the posting's moment, in one transaction that requires the receipt captured
// ('', or 'A' for a re-posting the caller has authorised). The receipt is claimed first and read
// after the claim, inside the transaction, so a save committed by another workstation before it
// is what gets posted. The activity log's line is written with the posting's rows, in its
// transaction. A receipt without a line to post keeps its status; on gCnn its log line follows.
Posteo PosteaEntrada(qint32 folio, bool reposteo = false);
// `fallo` receives what failed a Fallida posting; `resumenBitacora` the log line's summary of a
// receipt without a line to post (SinRenglones), for the caller to write.
Posteo PosteaEntrada(db::Connection& cnn, int empresa, qint32 folio, bool reposteo = false,
                     QString* resumenBitacora = nullptr, std::exception_ptr* fallo = nullptr);

// ---- Invoices (entradacompra_facturas.cpp) --------------------------------------------------------

// FacturaCompleta: number, dates and tax percentage given, an amount above 0, a directory key;
// with electronic invoices (conArchivos) its XML and PDF.
bool FacturaCompleta(const FacturaEntrada& factura, bool conArchivos);
// The lookup of the accounting directory's suppliers an invoice row's F3 opens.
LocalizarCampos BusquedaDirectorio();
// The clerk's choice of an invoice row's XML or PDF file, the row's present one proposed; a
// returned path shorter than 3 characters means none was chosen.
QString EligeXmlFactura(const QString& actual);
QString EligePdfFactura(const QString& actual);
// FacturaRepetida: an earlier row with the same number, tax percentage and directory key.
bool FacturaRepetida(const QList<FacturaEntrada>& facturas, int indice);
// TotalFacturas: the sum of the amounts.
Decimal TotalFacturas(const QList<FacturaEntrada>& facturas);
// A fiscal folio on a live invoice of any other document (or on another row of this receipt).
// The document is a purchase receipt of gEmpClave unless its kind (and company) are given.
bool FacturaRegistrada(const QString& uuid, qint32 folioPropio, int tipo = 1, int empresa = -1);

// ---- The archive of invoice files (entradacompra_facturas.cpp) ---------------------------------

// "\2024\03 Marzo\Cap 2000\": year, month with its name and the order's budget chapter ("Cap Error"
// for an order without lines).
QString CarpetaFacturas(const QDate& fecha, qint32 orden);
// The same folder for a chapter already known ("3000", or "Error").
QString CarpetaFacturas(const QDate& fecha, const QString& capitulo);
QString CapituloOrden(qint32 orden);
// "ENT_00001234_002"; with another prefix ("ROF_") another kind's.
QString NombreFactura(qint32 folio, int numero, const QString& prefijo = QStringLiteral("ENT_"));
// A stored relative path made a path on this disk under the company's root (PAR_RutaXML).
QString RutaEnDisco(const QString& raiz, const QString& relativa);

} // namespace talvero::Inventario
