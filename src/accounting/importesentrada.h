// What a stored purchase receipt amounts to, read back from its header's figures in cents: the
// same amount the receipt window shows as "TOTAL ENTRADA $" (the products after discounts, their
// tax, the five expenses and their taxes). The entry posting credits it to the supplier, debits
// it to the warehouses (and to VAT, when the company separates it) and releases it from the
// order's commitment, so that the supplier is owed one figure everywhere, to the cent.
#pragma once

#include "accounting/vigenteenhilo.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::Polizas {

struct LecturaDeFolios;

struct ImportesEntrada {
    qint32 folio = 0;
    qint32 orden = 0;  // COC_Folio (0 without order)
    Decimal total;     // TOTAL ENTRADA: the products, the five expenses and their taxes
    Decimal iva;       // the products' and the expenses' taxes in it
    Decimal facturado; // what the supplier invoices: the products and an invoiced freight, with their taxes
    // What the receipt leaves owed to its supplier: the whole receipt, or only what he invoices
    // where the company credits the expenses billed apart (freight to pay, handling, other,
    // import and customs expenses, with their taxes) to an account of their own
    // (PAR_CtaGastosPorPagar, CuentaGastosAparte).
    Decimal adeudoProveedor(bool gastosAparte) const { return gastosAparte ? facturado : total; }
    bool ivaSeparado = false; // PAR_SepararIVA: the stock and the commitments hold no VAT

    // The receipt's value by warehouse (the total less its VAT when the company separates VAT,
    // the whole total otherwise), spread over the warehouses of its lines by their amounts.
    struct Almacen {
        int almacen = 0;
        Decimal importe;
    };
    QList<Almacen> almacenes;

    // What the receipt releases of its order's commitment (the total, or the total less VAT when
    // the company holds commitments without it), spread over the account, cost centre and budget
    // item of the order lines of the same products, with the order's date.
    struct Compromiso {
        QString cuenta, ccosto, partida, cuentaMayor;
        QDate fecha;
        Decimal importe;
    };
    QList<Compromiso> compromisos;
    Decimal liberado() const { return ivaSeparado ? total - iva : total; }
};

// The receipt of the open company with that folio (kind 1); nullopt when there is none.
std::optional<ImportesEntrada> LeeImportesEntrada(db::Connection& cnn, qint32 folio);

// The figures of these receipts read at once and kept, while a RecuerdaImportesEntrada stands
// (they are not read otherwise): a day's receipts in two statements instead of two each.
// `ademas`, other reads over the same folios (ordenesdeldia.h), always run, with the figures
// where none of the receipts was read before (one round trip on a server), on their own otherwise.
void LeeImportesEntradas(db::Connection& cnn, const QList<qint32>& folios, const QList<LecturaDeFolios>& ademas);
// The same without other reads (a default list here would need LecturaDeFolios whole in every file
// that includes this one).
void LeeImportesEntradas(db::Connection& cnn, const QList<qint32>& folios);

// While one stands on this thread (a posting's day, inside its transaction), each receipt's
// figures are read once and kept: the day reads them for its journal lines, for the release of
// the order and for the order's pending commitment, and nothing the day writes changes them.
class RecuerdaImportesEntrada : public VigenteEnHilo<RecuerdaImportesEntrada> {
private:
    friend std::optional<ImportesEntrada> LeeImportesEntrada(db::Connection& cnn, qint32 folio);
    friend void LeeImportesEntradas(db::Connection& cnn, const QList<qint32>& folios,
                                    const QList<LecturaDeFolios>& ademas);
    QHash<QPair<const db::Connection*, qint32>, std::optional<ImportesEntrada>> leidos_;
};

// What an order still holds of the committed budget, per account and cost centre, with the month
// of the order's date: its amounts (without VAT when the company holds commitments without it)
// less what the cancellation of its pending lines released and what its receipts already posted
// to the journal released. May be 0 or below.
struct PendienteOrden {
    QString cuenta, ccosto;
    int aaaamm = 0;
    Decimal importe;
};
QList<PendienteOrden> PendienteDeOrden(db::Connection& cnn, qint32 orden);
// Its first part for many orders at once: what the lines of each commit, less what the
// cancellation of their pending part released.
QHash<qint32, QList<PendienteOrden>> CompromisoDeOrdenes(db::Connection& cnn, const QList<qint32>& ordenes,
                                                         bool sinIVA);
// The processed purchase receipts of each order, and whether each is posted to the journal.
struct EntradaDeOrden {
    qint32 folio = 0;
    bool posteada = false;
};
QHash<qint32, QList<EntradaDeOrden>> EntradasDeOrdenes(db::Connection& cnn, const QList<qint32>& ordenes);
// The account the receipts' postings credit with the expenses billed apart from the supplier's
// invoice (GEN_Empresa_Parametros.PAR_CtaGastosPorPagar); '' where the company names none, and
// the supplier is credited with the whole receipt.
QString CuentaGastosAparte(db::Connection& cnn);
// What the receipts of an order left owed to its supplier: the sum of the amounts their postings
// credit him (ImportesEntrada::adeudoProveedor of each processed receipt, posted or about to be). nullopt
// for an order no processed receipt reached, which is paid by its own lines' total. A payment of
// a received order pays this figure, so that the supplier's account nets to zero once paid.
std::optional<Decimal> AdeudoDeOrden(db::Connection& cnn, qint32 orden);

// An amount spread over weights to the cent: each part in proportion, the last part taking what
// the rounding leaves, so that the parts add up to the amount exactly. Equal parts when every
// weight is 0.
QList<Decimal> Reparte(const Decimal& importe, const QList<Decimal>& pesos);

} // namespace talvero::Polizas
