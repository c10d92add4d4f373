// PagarOCyRO: the purchase orders and official receipts that journal entries posted in the
// accounting database name in their concept ("OC=120,121", "RO=7,8" in concept lines 21 to 30)
// are marked paid (orders, through the accounting link's PagarOC) or exercised (receipts,
// PagarRO) with the entry that names them. An order already paid in total, a receipt that already
// carries an entry, cancelled documents and unknown folios are skipped, so a run over the same
// range marks nothing twice. Each document is marked in one company transaction that holds it
// and reads it again: one another workstation cancelled, paid or exercised since it was read is
// not marked, counted apart and named in the closing message, so that nothing is exercised or
// released twice. A failure rolls that document back whole and the run goes on with the next;
// the closing message names what could not be marked. An order its receipts' posting concluded
// (recorded paid in total with the receipt, PAG_FolioEntrada) is still to be paid: the entry of its
// payment is recorded against it, with the payment's amount, and nothing more is released. The run reports each entry
// through the Ui port's progress and can be cancelled between entries.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvero::PagarOCyRO {

// The caption of the window, the title of its messages.
inline constexpr char kTitulo[] = "Pagar ordenes de compra y recibos oficiales";

// The type box on leaving: blank becomes "D" (true, nothing asked); otherwise the type's name
// from the accounting database's list of entry types, or nullopt-like false with the message
// "El tipo de póliza que está indicando no existe, favor de verificar". `nombre` is emptied first.
bool ValidaTipo(QString& tipo, QString& nombre);

// The folios a concept names: the pieces after "OC=" and after "RO=" split at commas, each list
// ending where the other marker begins (either order); a piece that is not a whole number above
// zero is no folio.
struct Referencias {
    QList<qint32> ordenes, recibos;
};
Referencias LeeReferencias(const QString& concepto);

// One entry read from the accounting database: concept lines 21 to 30 joined in line order.
struct Poliza {
    QString tipo;
    qint32 numero = 0;
    QDate fecha;
    QString concepto;
};

// What the window shows while the run goes (its progress labels).
struct Avance {
    std::function<void(const Poliza&)> poliza;                            // entry being read
    std::function<void(const QString& tipoDoc, qint32 numero)> documento; // "O.C." / "R.O."
    // A document read as one to mark, before its transaction opens: the point where another
    // workstation may change it ("O.C. 120", "R.O. 7" as named in the closing message).
    std::function<void(const QString& documento)> leido;
};

struct Resultado {
    bool procesado = false; // the run went through the entries (or was cancelled among them)
    bool cancelado = false; // the user cancelled between entries
    QString foco;           // the box a refusal sends the focus to
    int marcados = 0;       // documents marked
    QStringList fallidos;   // "O.C. 121: <reason>" per document that failed and was rolled back
    QStringList cambiados;  // "R.O. 7: <what>" per document another workstation changed after it was read
};

// The run (btnPROCESAR): checks the dates and the type (messages with the window's caption,
// the focus in `foco`), reads the entries of the type between the two days on the accounting
// connection (kept open for the run and released on every way out), and marks what they name.
// Ends with "Proceso terminado con exito." (or the cancellation) followed by the documents
// that could not be marked; "No se encontraron registros con el criterio seleccionado." when no
// entry matches.
Resultado Procesa(const QString& fechaIni, const QString& fechaFin, const QString& tipo, const Avance& avance = {});

} // namespace talvero::PagarOCyRO
