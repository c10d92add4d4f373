// What the purchasing reports share inside the area: the pieces of their masks, the job's
// heading, the walk with the cancel read after every row, the nothing-found path, the caches of
// names filled once per print, and one printing routine per report (reportescompras_*.cpp).
#pragma once

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "purchasing/reportescompras.h"

#include <QHash>
#include <functional>

namespace talvero::ReportesCompras::detalle {

// ---- Mask pieces -------------------------------------------------------------------------------

// A text of the program's own (masks, headings, titles).
inline QString T(const char* texto)
{
    return QString::fromUtf8(texto);
}
// A text field `ancho` characters wide, both backslashes counted.
QString Campo(int ancho);
QString Blancos(int n);
// A date as the reports print it, "DD/MMM/YYYY"; empty for Null and for 01/01/1900 or earlier
// (the program's "no date").
QString FechaRep(const QVariant& valor);
QString FechaRep(const QDate& fecha);
// A date as the windows show it, "DD/MM/YYYY"; empty for none.
QString FechaCorta(const QVariant& valor);
// A field read as an exact number (Null 0).
Decimal Num(const QVariant& valor);
// A whole quantity: halves to the even number.
qint64 Entero(const Decimal& cantidad);
// part ÷ whole × 100, 0 when the whole is 0.
Decimal Porcentaje(const Decimal& parte, const Decimal& todo);

// ---- The print run ----------------------------------------------------------------------------

struct Contexto {
    db::Connection& cnn;
    Filtros& f;
    PrinterControl& imp;
};

// The heading of a job.
struct Encabezado {
    QString titulo;
    int alineacion = 2;
    // The period in words after the title (GLOBALES::PeriodoEnLetra of the two dates); an
    // invalid first date leaves the title alone.
    QDate desde, hasta;
    bool diaHora = true;    // the day line and the hour line, right-aligned
    QDateTime ahora;        // the clock of those lines
    QString rfc;            // empty: the company's tax id
    QList<int> pagina;      // ConfiguraPagina's numbers; empty: no call
    QStringList lineas;     // the report's own heading lines, left-aligned
    QString anchosColumnas; // AnchoColumnas, when given
};
// The usual heading: the title with the period in words, the day and hour lines of the print's clock.
Encabezado EncabezadoPeriodo(const Contexto& c, const QString& titulo, const QDate& desde, const QDate& hasta);
// Starts the job: IniciaReporte, EncabezadoEstandar, the page set-up, the title, the day and
// hour lines, the report's lines.
void IniciaTrabajo(PrinterControl& imp, const Encabezado& e);
// The day line: today's short weekday in capitals, "-" and the date "DD/MMM/YYYY".
QString LineaDia(const QDate& hoy);

// The ticked request types as a condition on `columna` (CondicionTipos); with none ticked the
// focus goes back to the first type box, and false.
bool CondicionTiposFiltro(Contexto& c, const QString& columna, QString& condicion, QVariantList& valores);

// A typed list of codes and ranges in the box `caja` as a bound condition on `columna`, joined
// to `condicion` with " AND "; the box shows the list as the report read it. Nothing for an
// empty box.
void CondicionLista(Contexto& c, const QString& caja, const QString& columna, QString& condicion,
                    QVariantList& valores);
// The account segment boxes as a bound condition on `columnaCuenta` and, `conCCostos`, the
// cost-centre ones on `columnaCCosto`, each joined to `condicion` with " AND "; nothing for
// empty boxes.
void CondicionCuentas(Contexto& c, const QString& columnaCuenta, const QString& columnaCCosto, bool conCCostos,
                      QString& condicion, QVariantList& valores);

// The walk: `porFila` for every row from the first; after each the printing control's cancel is
// read, and a cancelled job prints the cancellation line and ends at once (the totals are not
// printed). Otherwise `alFinal` prints the totals and the job ends.
Resultado Recorre(PrinterControl& imp, db::Recordset& rs, const std::function<void(const db::Recordset&)>& porFila,
                  const std::function<void()>& alFinal);
// The same over a list of items (rows a report read and arranged itself).
Resultado RecorreLista(PrinterControl& imp, int cuantos, const std::function<void(int)>& porFila,
                       const std::function<void()>& alFinal);

// The checks of the windows with a warehouse box, both made before refusing: the warehouse
// required (when asked) and the end of the range not before its start; the focus goes to the
// first box that failed. False when either failed.
bool VerificaAlmacenYFechas(Contexto& c, bool conAlmacen, const QDate& desde, const QDate& hasta, int estilo);

// The closing lines of the order listings: the hyphens under the amounts' column and, emphasised,
// "TOTAL GENERAL" with the sum, each behind the listing's margin.
void PieTotalGeneral(PrinterControl& imp, const QString& margen, const Decimal& total);
// The order listings' walk: a line per order under `mascara` (its folio, its date of making,
// with `conLiberacion` its release date, its supplier and its amount, TotalOC) and the closing
// PieTotalGeneral.
Resultado ListaOrdenes(Contexto& c, db::Recordset& rs, const QString& mascara, const QString& margen,
                       bool conLiberacion);

// The nothing-found path: the message, and no job.
Resultado SinDatos(const QString& mensaje, int estilo, const QString& titulo);
inline constexpr char kSinOrdenes[] = "No se encontraron ORDENES DE COMPRA con esos criterios, Verifique...";
inline constexpr char kSinInformacion[] = "No se encontraron informacón con esos criterios, Verifique...";
inline constexpr char kSinRegistros[] = "No se encontraron REGISTROS con los criterios seleccionados, verifique...";

// Names filled once per print: directorates (department 0) and departments of GEN_DirecDepa.
class NombresUnidades {
public:
    explicit NombresUnidades(db::Connection& cnn);
    // The name of a directorate (its own row), empty when there is none.
    QString Direccion(qint32 direccion) const;
    // The name of a department of a directorate; empty when there is none.
    QString Departamento(qint32 direccion, qint64 departamento) const;

private:
    QHash<QString, QString> nombres_;
};

// Names of the accounting database, each asked once per print.
class NombresContables {
public:
    QString Cuenta(const QString& cuenta);
    QString CCosto(const QString& ccosto);

private:
    QHash<QString, QString> cuentas_, ccostos_;
};

// A user may see a cost centre: while the company validates budgets by account and cost centre,
// only the centres of gCCostosUsuario (trimmed; "00" every one for user 0).
bool CCostoVisible(const QString& ccosto);

// ---- One routine per report ---------------------------------------------------------------------

Resultado OrdenesRealizadas(Contexto& c);
Resultado BitacoraOrdenes(Contexto& c);
Resultado PrincipalesProveedores(Contexto& c);
Resultado TipoGlobal(Contexto& c);
Resultado GlobalTipoDireccion(Contexto& c);
Resultado GlobalDireccion(Contexto& c);
// The orders of a directorate's departments line by line, or with "Sin detalle de productos"
// ticked one line per order (SinDetalleProducto).
Resultado OrdenesPorDepartamento(Contexto& c);
Resultado SinDetalleProducto(Contexto& c);
Resultado CentroCosto(Contexto& c);
Resultado AuxiliarProductos(Contexto& c);
// The orders by account and cost centre; the query step, ConsultaOrdenes, answers the open
// recordset of their lines (and the period it read) to the print.
Resultado CuentaCCosto(Contexto& c);
db::Recordset ConsultaOrdenes(Contexto& c, QDate& desde, QDate& hasta);
Resultado SolicitudesRecibidas(Contexto& c);
Resultado SolicitudesRecibidasSinSC(Contexto& c);
Resultado SolicitudesGlobal(Contexto& c);
Resultado NoLiberadas(Contexto& c);
Resultado FechaLiberacion(Contexto& c);
Resultado EtapasCheque(Contexto& c);
Resultado SolicitudesCheque(Contexto& c);
Resultado SurtidoOrdenes(Contexto& c);
Resultado OrdenesPorProveedor(Contexto& c);
Resultado Canceladas(Contexto& c);
Resultado SolicitadosEntregados(Contexto& c);
Resultado Entregado(Contexto& c);
Resultado EntradasParciales(Contexto& c);
Resultado ProductosCancelados(Contexto& c);
Resultado OCDirectasSolicPago(Contexto& c);
Resultado OCDirectasLibSinSolPago(Contexto& c);

} // namespace talvero::ReportesCompras::detalle
