// Small helpers the stock documents' logic files share (requisitions, other movements and
// returns): reading typed numbers and dates, the formats the windows show, the company-name
// tests, the date rule of the date box, the toolbar of a stored
// document and the totals of the activity log.
#pragma once

#include "core/base/decimal.h"
#include "core/servicios/globales_errores.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>

namespace talvero {
class ControlesDocumento;
class RejillaDocumento;
class VentanaDocumentoLogica;
class VentanaRequisicion;
struct EstadoBarra;
} // namespace talvero

namespace talvero::rqa {

// A failed save, processing or cancellation transaction: the busy pointer off, its message
// ("ERROR") and the error handler's report.
void FallaTransaccion(VentanaDocumentoLogica& ventana, const std::exception& e);

// The questions before a cancellation: "BORRAR" (No puts the focus on the toolbar), then the
// notice titled `titulo` (empty: the program's title) and the supervisor's passcode. True to go on.
bool ConfirmaBaja(VentanaDocumentoLogica& ventana, const QString& titulo);

// The date box's rule: on a document not processed, a date before the process date asks to
// lower the process date (the supervisor's passcode) and becomes today unless it was lowered
// that far; a date after today becomes today. Nothing is done to a text that is not a date.
void RevisaFechaDocumento(ControlesDocumento& c, VentanaRequisicion& ventana, const QString& caja, bool procesado);

// Runs `paso` (the document engine's news shown on the window) with the busy pointer on and the
// window's own events off (`omitir`, set back as it was after); a failure is reported by the
// error handler.
void SinEventos(VentanaDocumentoLogica& ventana, bool& omitir, const std::function<void()>& paso);

// The toolbar where no document is found at all: only Cerrar.
void BarraSinDocumentos(EstadoBarra& b);

// What a header box's key must also meet in its catalogue, for its check and its lookup alike:
// movement types of the kind (`entradas`), the destination restriction the window gives (empty:
// none), the company's warehouses (its key bound, never in the text).
struct RestriccionCaja {
    QString texto;
    QVariantList valores;
};
RestriccionCaja RestriccionDeCatalogo(const QString& tabla, bool entradas, const QString& restriccionDestino);

// The movement type's flags: whether its cost is captured and whether it averages the cost
// (both false for a type that is not stored).
void LeeBanderasTipo(const QString& tipo, int clave, bool& capturaCosto, bool& actualizaCosto);

// The toolbar of a document just loaded or stored: browsing, new, cancel, change and close on;
// find and save off; Cancelar hidden; the default button the ninth.
void BarraDeDocumentoGuardado(EstadoBarra& b);

// The rows with a product (column 0), their quantities (each step of the sum rounded to a whole
// number, halves to even, as the activity log always showed them) and amounts.
struct TotalesBitacora {
    int renglones = 0;
    Decimal cantidad, importe;
};
TotalesBitacora TotalesDeRejilla(const RejillaDocumento& rejilla, int columnaCantidad, int columnaImporte);

// Takes row `renglon` off a lines grid (an edit in progress is dropped), keeping at least
// `minimos` rows under the heading and an empty row at the end for the next product.
void QuitaFilaDeRejilla(RejillaDocumento& rejilla, int renglon, int minimos);

// A typed whole number: its leading number (blanks, "$" and thousands commas dropped); 0 for a
// text without one.
qlonglong Numero(const QString& texto);
// A date as the windows show it ("dd/MM/yyyy") and read back (also "d/M/yyyy", "yyyy-MM-dd").
QString textoFecha(const QDate& fecha);
QDate fechaDeTexto(const QString& texto);
// A number through a format of the mask language ("###,##0.00").
QString formato(const Decimal& valor, const char* mascara);
// A unit cost in its cell: with the decimals the stock keeps it in (115.506, not 115.51), since
// the line's amount, its kardex line and the stock's value are all worked from the cell.
QString FormatoCosto(const Decimal& costo);
// The company name of report headings contains the text (capitals count).
bool EmpresaContiene(const char* texto);

// The colours the windows paint (0xRRGGBB).
inline constexpr quint32 kAmarillo = 0xFFFF00;      // the chosen direction option
inline constexpr quint32 kGrisClaro = 0xF5F5F5;     // the other
inline constexpr quint32 kCeldaCambiada = 0x00FFFF; // an accepted cell (16776960, blue-green-red)

} // namespace talvero::rqa
