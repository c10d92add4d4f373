// Requests from reorder points. The calculation lives in the company database's PSR_
// procedures (here C++ bodies registered by name, reorden_procedimientos.cpp): a process of a
// warehouse prepares, for the workstation that runs it, one pre-request per product line with
// the products whose present stock in that warehouse is at or below their reorder point, asking
// the maximum less the stock (the reorder point less the stock for a product without a
// maximum). The generation window hands each pre-request to the request window; the save of the
// request records it back (RegistroGenerado). The history kept per warehouse feeds three
// reports and can be cleared.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <utility>

namespace talvero {
class PrinterControl;
namespace db {
class Connection;
class Recordset;
} // namespace db
} // namespace talvero

namespace talvero::Reorden {

// Registers the twelve PSR_ procedures (registerRequestsProcedures calls it).
void RegistraProcedimientos();

// ---- The generation window's steps -------------------------------------------------------------
// Each step is one transaction on the connection; a failure undoes it and reaches the caller
// (db::DbError, its errors left in the connection).

// A row of the pre-request list: number, use (the warehouse), product line, generate mark.
struct PreSolicitud {
    qint32 numero = 0;
    QString paraUsoEn;
    QString linea;
    bool generar = true;
};

// "Generar": when requests were generated in the running process, the products that went into
// none are recorded first; an earlier process of this window is dropped; the warehouse's
// pre-requests are prepared for this workstation. Returns the new list.
QList<PreSolicitud> IniciaProceso(db::Connection& cnn, qint32 almacen, bool procesoIniciado, bool huboGeneradas);
// The pre-requests of this workstation's process.
QList<PreSolicitud> PreSolicitudes(db::Connection& cnn);
// The product window's "Procesar": every product's generate mark, all or none.
void EnviaMarcas(db::Connection& cnn, const QList<std::pair<QString, bool>>& marcas);
// What a pre-request hands to the request window: ALM_Clave, PRD_Codigo and PRD_Cantidad of
// each product to request.
db::Recordset ProductosParaSolicitud(db::Connection& cnn, qint32 numero);
// The product window's list of a pre-request: the nine columns it shows, by product code.
db::Recordset ProductosDePreSolicitud(db::Connection& cnn, qint32 numero);
// RegistroGenerado: the request saved from the pre-request goes into the history and what of
// the pre-request it holds leaves the working data. True when nothing of the pre-request is left
// (its row leaves the list).
bool RegistraGenerada(db::Connection& cnn, qint32 numero, qint32 folio, qint32 almacen);
// Closing the window after a process: the products that went into no request are recorded
// (only when some request was generated), and the working data go.
void CierraProceso(db::Connection& cnn, qint32 almacen, bool huboGeneradas);

// A procedure's value as the grids show it: Null empty, amounts in their shortest form, a flag
// "1" or "0", dates dd/MM/yyyy (with the hour when there is one).
QString TextoCelda(const QVariant& valor);

// A failed step told: each error the connection holds as "Error número: " + number + ", " +
// text under "ERROR"; without any, the failure's own number and text under `titulo`.
void ReportaErrores(db::Connection& cnn, const std::exception& falla, const QString& titulo = QStringLiteral("ERROR"));

// ---- The three reports of the history ---------------------------------------------------------

// What each kind of report is: menu options ReordenReporte0, 1 and 2 set TipoReporte 0 to 2.
struct TipoReporte {
    QString tituloVentana; // the window's title
    QString marco;         // the frame's caption
    QString procedimiento; // the procedure that gives its rows
    struct Columna {
        QString encabezado;
        int alineacion = 1; // FlexGrid alignment: 1 left, 4 centre, 7 right
        int ancho = 0;      // twips; 0 hidden
    };
    QList<Columna> columnas; // "Fecha" last
    QString tituloImpreso;
    QString encabezadoImpreso;
    int guiones = 0;
    QString mascara;
    QList<int> columnasImpresas; // the grid columns the mask takes, in order
    bool muestraSolicitud = false;
    int columnaFolio = -1;  // the request folio's column (kind 0 and 1)
    int columnaCodigo = -1; // the product code's column (kind 1)
};
// Kind 0, 1 or 2 (any other value reads as 0).
const TipoReporte& Reporte(int tipo);

// The rows of the kind's procedure for a warehouse, as the grid shows them (texts).
QList<QStringList> FilasReporte(db::Connection& cnn, int tipo, int almacen);

// The printout of the rows on the control: set-up, heading, one masked line per row, the total.
void ImprimeReporte(int tipo, const QList<QStringList>& filas, PrinterControl& impresora);

// Clears the warehouse's history (PSR_LimpiarHistorialPSR). "Listo" (under `titulo`) only once
// the clearing succeeded; then, or instead when it failed, each message the procedure left on
// the connection as "Error número: " + number + ", " + text under "ERROR". Warehouse 0 does
// nothing. True when cleared.
bool LimpiaHistorial(db::Connection& cnn, int almacen, const QString& titulo);

} // namespace talvero::Reorden
