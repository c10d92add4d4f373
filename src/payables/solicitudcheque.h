// SolicitudCheque: the printed request that asks the treasury for a cheque to the supplier of a
// purchase order (payee, amount in figures and in words, concept, order and request numbers,
// date), on pre-printed paper without heading. Its folio is the last printed one + 1, kept in
// "SolChe.FOL" in the program folder, which every workstation of that folder shares: printing
// reads it again and writes it under a lock file, and a folio another workstation printed
// meanwhile moves to the next before the page is made. The order is found by its folio
// (SChequeLocalizar); direct orders get their request (SChequeD) from the direct-order window.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace talvero {
class PrinterControl;
}

namespace talvero::SolicitudCheque {

inline constexpr char kArchivoFolios[] = "SolChe.FOL";
// The file in the program folder.
QString RutaFolios();

// ---- The folio file --------------------------------------------------------------------------------

// The last printed folio in the file, created empty when missing: 0 for an empty file (or one
// whose first field is no number).
qint32 UltimoFolio(const QString& ruta);

// The folio printed: the typed one, unless another workstation printed one at least as high
// since the window read `ultimoLeido` (then the file's last + 1). nullopt (with the message shown)
// when the file cannot be locked, read or written; otherwise the folio, already written as the
// last one. `imprime` makes the page with the folio while the file stays locked.
struct Impresion {
    qint32 folio = 0;
    bool movido = false; // the typed folio was taken meanwhile
};
// `espera`: how long another workstation's lock is waited for (milliseconds).
std::optional<Impresion> TomaFolio(const QString& ruta, qint32 tecleado, qint32 ultimoLeido,
                                   const std::function<void(qint32 folio)>& imprime, int espera = 5000);

// ---- The amount -------------------------------------------------------------------------------------

// The amount asked for an order of total `total` made from request `solicitud`: by the award of
// the request's comparison table (1 cash: the total; 2 credit: the order's line total; 3 advance:
// its percentage of the total, or its fixed amount when above 0), or without award by the
// order's payment form (an advance "ANT" of the percentage its digits make, anything with "CONT"
// or without digits the whole line total). To the cent.
Decimal ImporteSolicitado(db::Connection& cnn, qint32 solicitud, qint32 folioOrden, const Decimal& total);

// ---- The page ---------------------------------------------------------------------------------------

struct Datos {
    QString folio;        // the folio box as typed
    QString beneficiario; // the supplier's name
    Decimal importe;
    QString letras;   // the amount in words
    QString concepto; // the order's observations
    QString orden;    // the purchase-order folio
    QDate fecha;
};
// The amount as the window and the page show it ("#,###,###.#0" / "##,###,###.#0").
QString ImporteVentana(const Decimal& importe);
// Prints the request: a job without company nor tax id, the lines at their places on the form,
// a page break.
void Imprime(PrinterControl& imp, const Datos& d);

// ---- Finding the order ---------------------------------------------------------------------------

struct OrdenSolicitud {
    enum class Tipo { Ninguna, Directa, Grupo } tipo = Tipo::Ninguna;
    qint32 solicitud = 0; // SMSC_Consecutivo
    qint32 consecCom = 0, grupo = 0, numero = 0;
    QString formaPago;
};
// The order of a typed folio: nothing for 0; "NO Existe Folio de Orden de Compra" when there is
// none; a cancelled order only when the user confirms. An order of a quotation group or a direct
// one otherwise.
OrdenSolicitud Localiza(db::Connection& cnn, const QString& folioTecleado);

// The payment form of the order the locator found last (shown on the request).
QString& FormaPago();

} // namespace talvero::SolicitudCheque
