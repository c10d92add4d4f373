// Consolidations of requests: purchasing merges two or more authorised requests into one new
// request, already authorised by the directorate and received by purchasing, and marks its
// sources (SMSC_Concentrado 1, SMSC_FolioConcentra the new folio). Here: the candidates, the
// summed products against the stock, the generation, the printout of a consolidation (what its
// sources asked for beside what it orders) and its cancellation, which deletes it and frees its
// sources.
#pragma once

#include "core/base/decimal.h"
#include "core/platform/printmask.h"
#include "requests/autorizacion.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace talvero {
class PrinterControl;
namespace db {
class Connection;
}
} // namespace talvero

namespace talvero::Concentrado {

// What the windows show of a consolidation named by its folio.
struct Datos {
    QDate fechaCaptura;
    QString observaciones;
};

// The folio check of both windows: the request must exist and be a consolidation (some request
// points to it). The message (under the window's caption) is shown otherwise and false comes back.
bool RevisaFolio(db::Connection& cnn, qint32 folio, const QString& titulo, Datos* datos = nullptr);

// Prints, product by product, what the sources asked for and what the consolidation orders.
// With nothing to print, "No existe información para imprimir, Verifique...." and false.
bool Imprime(db::Connection& cnn, qint32 folio, PrinterControl& impresora, const QString& titulo);

enum class Cancelacion { Cancelada, NoConfirmada, FolioInvalido, ConOrdenes, ConCotizaciones, Fallo };

// The cancellation: asks, checks the folio, refuses a consolidation with active purchase orders
// or with quotation requests, then in one transaction deletes its lines and header and frees
// its sources, writes the activity log and tells the user. `folioTecleado` is the folio as the
// user typed it (the log's text). A failure undoes everything and is reported.
Cancelacion Cancela(db::Connection& cnn, qint32 folio, const QString& folioTecleado, const QString& titulo);

// ---- The generation -------------------------------------------------------------------------

// The candidate list's filter: authorised requests (directorate or sub-directorate), without
// order and not consolidated, of the ticked types (none: all), changed within the dates and
// hours, of the unit when a directorate is given, attended by the person (a prefix of the name,
// without regard to case) and of the grouper when given.
struct FiltroCandidatos {
    qint32 direccion = 0;
    qint32 subDireccion = 0;
    qint64 departamento = 0;
    QList<int> tipos;
    QDate desde, hasta;           // of the last change of situation; invalid: open
    QString horaDesde, horaHasta; // the hour boxes as typed
    QString persona;
    qint32 agrupador = 0;
};
Autorizacion::Consulta ConsultaCandidatos(const FiltroCandidatos& filtro, const db::Dialect& dialecto);

// Columns of the candidate list: folio zero-filled to 6, request date, situation date and hour,
// type, situation, purchasing number, "Incluir" ("0"), attending person, observations.
enum ColumnaCandidato {
    CanSolicitud,
    CanFecha,
    CanFechaAut,
    CanHora,
    CanTipo,
    CanSituacion,
    CanConsecCompras,
    CanIncluir,
    CanAtiende,
    CanObservaciones
};
QStringList TextosCandidato(const db::Recordset& rs);
QStringList EncabezadosCandidatos();
QList<int> AnchosCandidatos();

// A product of the chosen requests: what they ask for in all, the stock of all warehouses and
// what to order (what the stock does not cover; the user may change it).
struct Producto {
    QString codigo;
    QString descripcion;
    QString unidad;
    Decimal solicitados;
    Decimal existencia;
    Decimal pedir;
    Decimal Diferencia() const { return existencia - solicitados; }
};
// The products of the requests, by code (those without a catalogue row or a unit are left out).
QList<Producto> Productos(db::Connection& cnn, const QList<qint32>& fuentes);
// "(12, 15)".
QString ListaElegida(const QList<qint32>& fuentes);
// The product list's printout. With no product, "Aviso: No se encontraron registros por
// mostrar" under `titulo` and false.
bool ImprimeProductos(const QList<Producto>& productos, PrinterControl& impresora, const QString& titulo);

// The frame both product printouts share, "PRODUCTOS DEL CONCENTRADO A GENERAR": the
// quantities' heading over the columns' and a rule, a line per product (its code, description
// `anchoDescripcion` wide and unit, then its quantities by `mascaraCantidades`), the count.
void ImprimeLista(PrinterControl& impresora, const QString& encabezadoCantidades, const QString& encabezadoColumnas,
                  int anchoDescripcion, const QString& mascaraCantidades, const QList<PrintValues>& renglones);

// The folio the generation proposes: the first folio of requests or one above the highest stored
// from it.
qint32 FolioPropuesto(db::Connection& cnn);
// A failure reading that folio, told to the clerk (the request window's words): true when the
// company's tables are missing and the window that asked must close.
bool AvisaFalloDeFolio(const std::exception& e);

struct Generacion {
    QList<qint32> fuentes;     // the requests summed at "Procesar": those marked
    QList<Producto> productos; // a row of the new request for each product with something to order
    qint32 agrupador = 0;
    QDateTime momento; // the request's and elaboration's hour
};

struct Resultado {
    enum Estado { Generada, FuenteTomada, Fallo };
    Estado estado = Fallo;
    qint32 folio = 0;              // the consolidation's folio (moved past one stored meanwhile)
    qint32 consecutivoCompras = 0; // its purchasing number
    qint32 fuenteTomada = 0;       // the source another workstation consolidated or ordered meanwhile
};

// Writes the consolidation in one transaction of `cnn`: the request under `folio` (the next free
// one when another workstation stored it meanwhile; `avisoFolio` is told), its rows, its
// purchasing number (the request save's routine) and the marks of its sources. A source that is
// no longer an authorised, unordered, unconsolidated request stops it: nothing is written and
// FuenteTomada names it. Any other failure is rolled back and reported by the save's routine.
// Neither the activity log nor a message of its own: the caller's (GeneraConcentrado).
Resultado Genera(db::Connection& cnn, const Generacion& generacion, qint32 folio,
                 const std::function<void(qint32 anterior, qint32 nuevo)>& avisoFolio);

// The window's generation after its own questions: releases this workstation's request folio,
// moves the folio past those stored (telling the user), generates, and tells the user the folio
// kept (with the activity log) or the source taken.
Resultado GeneraConcentrado(const Generacion& generacion, qint32 folioPropuesto, const QString& titulo);

} // namespace talvero::Concentrado
