// ReportesCompras: the purchasing and request statistics printed from the report windows of
// purchasing (release, requests, orders, products, cheque stages, listings, deliveries). Every
// report is one query over the company database and one fixed-width listing on the printing
// control, and they share one frame, written here once:
//   - the filters a window gathers (Filtros) turn into bound conditions: the request types, the
//     date range opened the window's way, code lists and ranges (SQL::CondicionRangos), the
//     account and cost-centre segment slices, the warehouse;
//   - the refusals every window makes the same way (no request type ticked, nothing found), with
//     their messages, before any job starts;
//   - the print recipe: the job's heading (company, title with the period in words, the day and
//     hour lines, the report's own column titles), the walk over the rows with the printing
//     control's cancel read after every detail line ("** IMPRESION CANCELADA POR EL USUARIO **"
//     ends the listing), and the end of the job, which opens in the print preview;
//   - the busy flag: a click that arrives while a report of the window prints starts nothing.
// The reports themselves are the rows of one table (Reporte): each says its query, lines and
// totals. Nothing here touches a widget: the windows (purchasing/ui/ventanareportecompras.h)
// read their boxes into Filtros, call Marco::Imprime and show back what the report rewrote.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

namespace talvero {
class PrinterControl;
}

namespace talvero::ReportesCompras {

// The reports, one per window (the window that prints each is named beside it).
enum class Reporte {
    OrdenesRealizadas,         // SRepOrdenesREALIZADAS
    TipoGlobal,                // SRepxTipoGLOBAL
    GlobalTipoDireccion,       // SRepGlobalxTipoDIRECC
    GlobalDireccion,           // SRepGlobalxDIRECCION
    OrdenesPorDepartamento,    // SRepOrdComPorDeptoProd (with "Sin detalle de productos": one line per order)
    AuxiliarProductos,         // SRepAuxiliarProdPED
    PrincipalesProveedores,    // SRepPrincPROVEEDORES
    BitacoraOrdenes,           // SRepBitacoraORDENES
    SurtidoOrdenes,            // ReporteOrdenesCompra
    SolicitudesRecibidas,      // SRepSolicRECIBIDAS
    SolicitudesRecibidasSinSC, // SRepSolicRECIBIDASSinSC
    SolicitudesGlobal,         // SRepSolicGLOBAL
    CentroCosto,               // SRepCentroCOSTOProd
    OrdenesPorProveedor,       // ReporteOrdenesPorProveedor
    CuentaCCosto,              // frmRepOrdenPorCuentaCCosto
    FechaLiberacion,           // frmRepOrdenPorFechaLibeacion
    SolicitadosEntregados,     // frmProdSolicitadosEntregados
    NoLiberadas,               // frmRepOCNoLiberadas
    EntradasParciales,         // frmRepOCEntParciales
    ProductosCancelados,       // frmRepProductosCancelados
    Entregado,                 // frmRepOCEntregado
    Canceladas,                // frmRepOCCanceladas
    EtapasCheque,              // SRepEstadChequeOC
    SolicitudesCheque,         // SRepSolChequeOC
    OCDirectasSolicPago,       // frmRepOCDirectasSolicPago (the direct orders' payment requests)
    OCDirectasLibSinSolPago,   // frmRepOCDirectasLibSinSolPago (released direct orders without one)
};

// What a report window holds when its print button is pressed. The dates are the boxes' texts
// as typed ("DD/MM/YYYY"); each report opens an empty or early date its window's way. The
// other boxes, check boxes and option groups travel under their control names (txtProv,
// Check2, opTramites, ...), so a window hands over what it shows without knowing the report.
struct Filtros {
    QString fechaIni, fechaFin;       // txtFechaINI / txtFechaFIN (sText1(1) / sText1(2), txtFechadel / txtFechaal)
    QString fechaIniCan, fechaFinCan; // frmRepOCCanceladas: txtFechaINICan / txtFechaFINCan
    QList<int> tipos;                 // the ticked request types, Check1(1) to Check1(5)
    qint32 direccion = 0;             // txtClaveDire / txtClaveDireccion(0)
    qint32 subDireccion = 0;          // txtClaveSubDire
    qint64 departamento = 0;          // txtClaveDepa / txtClaveDepa(1)
    qint64 departamentoHasta = 0;     // txtClaveDepa(2); 0: to the last (999999)
    QString nombreDireccion;          // the directorate's name the window shows (lblNomTitDireccion)
    QStringList cuentas;              // the account segment boxes, level 0 first
    QStringList ccostos;              // the cost-centre segment boxes (or level boxes), level 0 first
    QMap<QString, QString> textos;    // other boxes by name: txtProv, txtOC, sText1_0, txtAlmacen, ...
    QMap<QString, bool> casillas;     // check boxes by name: Check2, chkImprimeCuentas, ChkDetalle, ...
    QMap<QString, int> opciones;      // option groups by name: the chosen index (opTramites, OpEstado, ...)
    // Written by a report that refused: the control the window gives the focus to.
    QString foco;
    // The clock of the print (headings, "today" of open ranges and of the reference dates).
    QDateTime ahora = QDateTime::currentDateTime();

    QString texto(const QString& nombre) const { return textos.value(nombre); }
    bool casilla(const QString& nombre) const { return casillas.value(nombre); }
    int opcion(const QString& nombre) const { return opciones.value(nombre); }
    QDate hoy() const { return ahora.date(); }
};

enum class Resultado {
    Impreso,   // the job ended (printed or shown)
    Cancelado, // the user cancelled the job: it ended with the cancellation line
    SinDatos,  // nothing found: the report's message, no job
    Rechazado, // a filter refused with its message (no type ticked, no warehouse, ...): no job
    Ocupado,   // a report of the window was already printing: nothing happened
    Error,     // a database failure, reported: no job
};

// A report of another area printed on this frame (the payables' balances and ageing): its body
// gets the window's filters and the printing control, and answers as the reports here do.
using CuerpoReporte = std::function<Resultado(db::Connection& cnn, Filtros& filtros, PrinterControl& impresora)>;

// The frame of one report window: its busy flag, and the one-shot flag of the main-suppliers
// window (after its nothing-found message, the next press only clears the flag, so the key that
// closed the message does not start the report again).
class Marco {
public:
    // Prints the report with the window's filters. Refusals and the nothing-found message are
    // shown here; a database failure goes to the error handler (or, with trampaListado, as the
    // listing windows report theirs: the error's number, a blank and its description under
    // "ERROR"). What a report normalises is written back into `filtros` (the typed lists, the
    // type box ticked again after the missing-type message).
    Resultado Imprime(Reporte reporte, db::Connection& cnn, Filtros& filtros, PrinterControl& impresora,
                      bool trampaListado = false);
    // The same frame (busy flag, error handling) around a body of another area.
    Resultado Imprime(const CuerpoReporte& cuerpo, db::Connection& cnn, Filtros& filtros, PrinterControl& impresora,
                      bool trampaListado = false);
    bool Ocupado() const { return ocupado_; }

private:
    bool ocupado_ = false;
    bool sinDatosMostrado_ = false;
};

// ---- The frame's rules, for the windows and their tests -----------------------------------------

// A statement and its bound values, in order.
struct Consulta {
    QString sql;
    QVariantList valores;
};

// The request-type condition: (col = ? OR col = ? ...) over the ticked types in the order 1 to 5.
// With none ticked: the message "Debe de seleccionar al menos UN TIPO DE SOLICITUD,
// Verifique..." (error icon, "ERROR"), type 1 ticked again in `tipos`, and false.
bool CondicionTipos(QString& condicion, QVariantList& valores, const QString& columna, QList<int>& tipos);

// How a window opens its date range when a box holds no date.
enum class RangoFechas {
    Abierto,       // before 01/01/2000 or none: from 01/01/1899, to 31/12/2099 (the SRep windows)
    Desde1900,     // before 01/01/1900 or none: from 01/01/1900, to today
    SoloConInicio, // no start: no date condition at all; a start without end: up to today
};
// The range the window prints with: false (no condition) only for SoloConInicio without a start.
bool Rango(RangoFechas regla, const QString& inicio, const QString& fin, const QDate& hoy, QDate& desde, QDate& hasta);
// A date condition on the column over a range: from the first day's start to the end of the last,
// bound (a moment with its hour still counts on its day).
void CondicionFechas(QString& condicion, QVariantList& valores, const QString& columna, const QDate& desde,
                     const QDate& hasta);

// A segment box's text as the report reads it: every item of a list or range filled with zeros
// on its left to the level's width ("1-3,7" in a level of 3 is "001-003,007"); other text as typed.
QString RellenaSegmento(const QString& texto, int ancho);
// The conditions of the segment boxes (level 0 first) on their slices of the stored code: the
// slice of level i starts one place after the end of level i-1 (one separator between levels)
// and is as long as the level; each non-empty box goes through SQL::CondicionRangos (texts) on
// SUBSTR(columna, start, length), the boxes' conditions joined by " AND ". Empty when every box
// is empty. The boxes' items are zero-filled to their level (RellenaSegmento) unless `comoSeTeclea`:
// the payables' reports compare each slice with the text as typed.
enum class TextoSegmento { Rellenado, ComoSeTeclea };
QString CondicionSegmentos(QVariantList& valores, const QString& columna, const QStringList& cajas,
                           const QList<int>& niveles, TextoSegmento texto = TextoSegmento::Rellenado);

// The captions over the segment boxes of an account (tipo 1) or a cost centre (tipo 2) of
// `niveles` levels: "Nivel" each, or the company's captions of the levels. The first level
// takes its own caption when set; the deeper ones take theirs only while the company names the
// second account level (accounts) or the first cost-centre level (cost centres).
QStringList EtiquetasNiveles(int tipo, int niveles);

// The captions of the five request-type boxes: the company's name of each type when set, else
// the window's design caption.
QStringList EtiquetasTipos();

// The entries of the stage report's lists: each stage as its number, "_" and its description
// ("5_CHEQUE"), in stage order; the states of a stage after "0_TODAS".
QStringList Etapas(db::Connection& cnn);
QStringList EstadosDeEtapa(db::Connection& cnn, int etapa);

// A product box of the by-product report: the typed code fitted to the company's product levels,
// and its description when the product exists (nullopt when it does not). An empty box is no
// product (nullopt, empty code).
std::optional<QString> DescripcionProducto(db::Connection& cnn, QString& codigo);

// The printed request-type names of the order reports (1 "ORDINARIAS" ... 5 "ASIGNADAS URGENTES").
QString NombreTipo(int tipo);

// ---- The direct orders' payment requests (reportescompras_directas.cpp) --------------------------

// One payment request of the report "OC Directas con Solicitud de pago", as its chooser lists it.
struct SolicitudDirecta {
    qint32 folio = 0;
    QDate fechaElaboracion, fechaSolicitud;
    QString factura, proveedor;
    Decimal importe; // ImporteSolicitud of the order's total
};
// The amount a request prints: its order's total to cents, except that a total whose cents are
// .01 or .99 prints as the whole unit (1,234.01 and 1,233.99 both 1,234.00).
Decimal ImporteSolicitud(const Decimal& totalOrden);
// The requests dated in the window's range (from 01/01/1900 when the start is before it or
// none, to today when the end is), by date and folio.
QList<SolicitudDirecta> SolicitudesDirectas(db::Connection& cnn, const Filtros& filtros);
// The chooser's print: the rows the clerk left ticked, each as the chooser's seven texts (Sel,
// Folio, Fecha Elab., Fecha Solic., Factura, Proveedor, Importe; the first is not printed), under
// the chooser's heading; the total adds the printed amounts. The period comes from `filtros`.
Resultado ImprimeSolicitudesElegidas(PrinterControl& impresora, const Filtros& filtros,
                                     const QList<QStringList>& filas);

} // namespace talvero::ReportesCompras
