// The orders a day's receipts step reaches (Cont_GenPoliza::PasoEntradas), read together and
// written together. The step releases each receipt's order in turn: it asks whether the order is
// open, reads and writes its paid row, what it commits and which of its receipts were posted, its
// alternate budget item, the names and budgets of its accounts, and writes commitment-report rows,
// releases of committed budget and the receipt's mark. Asked and written receipt by receipt, each
// of those would cost a round trip on a server. While an OrdenesDelDia stands on this thread, the
// routines the step calls (the open order, COM_DefineOCPagada, PendienteDeOrden, the report's
// procedures, the releases) answer from what it read when it was made and from what the step
// changed since, and their writes wait in it until Escribe(), which the step calls at its end,
// inside the day's transaction: the day stays all or nothing, and the rows written are those the
// routines wrote one by one (each row's changes in the same order). Outside one, the routines
// read and write as they are called.
#pragma once

#include "accounting/compromisooc.h"
#include "accounting/importesentrada.h"
#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/base/decimal.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace talvero::Polizas {

// The kind of every purchase receipt (CEC_ForClave): the receipts' key begins with company and kind.
inline constexpr int kFormaEntradaCompra = 1;

// A read over a list of folios (receipts, orders) for PorGruposDeFolios: its statement, where the
// lowest "%n" left takes the condition that `columna` (an integer column) is one of the folios;
// the values before the folios; and what sees every row (nothing for a statement that only locks).
struct LecturaDeFolios {
    QString sql;
    QString columna;
    QVariantList antes;
    std::function<void(const db::Recordset&)> fila;
};
// Reads over the same folios, run together (db::SentenciasEnLista): on a server one statement
// each for the whole list, the folios bound as one array, so one text serves every day's list
// and the server may plan it once; on SQLite a statement each per group of folios. A group's
// reads go together, in one round trip on a server inside a transaction.
void PorGruposDeFolios(db::Connection& cnn, const QList<qint32>& folios, const QList<LecturaDeFolios>& lecturas);

// The open order a posting releases: not cancelled and not paid in total, with its supplier, the
// sum of its lines and whether it is fully received.
struct OrdenAbierta {
    Decimal total;
    QString proveedor;
    bool recibida = false;
};
// Those of the orders given that are open (none of an order without lines or supplier). With
// `pagadas` false an order paid in total is among them: for a reader that holds the orders' paid
// rows and tells those by them (the day's step), which spares the server a search of every paid
// row for each order.
QHash<qint32, OrdenAbierta> LeeOrdenesAbiertas(db::Connection& cnn, const QList<qint32>& ordenes, bool pagadas = true);

// An order's row of COM_OrdenCompraPagada.
struct OrdenPagada {
    QString estatus;
    Decimal importeOC, pagado, pago;
    qint32 poliza = 0;
    QString tipo;
    QVariant fecha;
    qint32 entrada = 0;
};

// The alternate budget item of each order's request's destination, for the orders that have one.
QHash<qint32, QString> LeePartidasAlternas(db::Connection& cnn, const QList<qint32>& ordenes);

// The reads above and those of CompromisoDeOrdenes and EntradasDeOrdenes, each filling the list
// given, to go with others over the same orders (the day's step reads them together).
LecturaDeFolios LecturaOrdenesAbiertas(QHash<qint32, OrdenAbierta>& abiertas, bool pagadas);
LecturaDeFolios LecturaPartidasAlternas(QHash<qint32, QString>& partidas);
LecturaDeFolios LecturaCompromisoDeOrdenes(QHash<qint32, QList<PendienteOrden>>& compromisos, bool sinIVA);
LecturaDeFolios LecturaEntradasDeOrdenes(QHash<qint32, QList<EntradaDeOrden>>& entradas);

// The names and budgets of accounts and the programs of cost-centre codes read so far.
struct CatalogosLeidos {
    NombresCuentas nombres;
    QHash<QString, std::optional<std::pair<QString, QString>>> programas;
};
// Those of the days of a journal posting run: while one stands on this thread (the run of
// GeneradorPolizas), a day's step reads only those no earlier day of the run read, where each
// day read them all again (on a server, a round trip each). They are the catalogues' figures,
// which nothing the run writes changes.
class CatalogosDelProceso : public VigenteEnHilo<CatalogosDelProceso> {
private:
    friend class OrdenesDelDia;
    CatalogosLeidos leidos_;
};

class OrdenesDelDia {
public:
    // Reads what the step needs of the orders of these receipts, holding the orders' paid rows and
    // their accounts' committed rows until the transaction ends (a payment or a commitment of
    // another workstation waits for this day's).
    OrdenesDelDia(db::Connection& cnn, const QList<qint32>& entradas);
    ~OrdenesDelDia();
    OrdenesDelDia(const OrdenesDelDia&) = delete;
    OrdenesDelDia& operator=(const OrdenesDelDia&) = delete;

    // The one standing on this thread for that connection, or nullptr.
    static OrdenesDelDia* De(const db::Connection& cnn);
    // Whether the order was read: the answers below are for such orders only.
    bool Conoce(qint32 orden) const { return conocidas_.contains(orden); }

    // nullopt when it is not open, also when this day paid it in total.
    std::optional<OrdenAbierta> Abierta(qint32 orden) const;
    // Its paid row as the day has left it so far; nullopt without one.
    std::optional<OrdenPagada> Pagada(qint32 orden) const { return pagadas_.value(orden); }
    void FijaPagada(qint32 orden, const std::optional<OrdenPagada>& fila)
    {
        pagadas_[orden] = fila;
        cambiadas_.insert(orden);
    }
    std::optional<QString> PartidaAlterna(qint32 orden) const;

    bool SeparaIVA() const { return separaIVA_; }
    // What the order's lines commit (PendienteDeOrden before its receipts), and its receipts
    // posted so far, this day's marks among them.
    QList<PendienteOrden> Compromete(qint32 orden) const { return compromete_.value(orden); }
    QList<qint32> Posteadas(qint32 orden) const;
    // A receipt marked posted.
    void Marca(qint32 entrada);

    // The names and budgets of the accounts (read once a day on the accounting connection, once
    // a run while a CatalogosDelProceso stands), and the program of a cost-centre code.
    NombresCuentas& Nombres() { return catalogos_->nombres; }
    QHash<QString, std::optional<std::pair<QString, QString>>>& Programas() { return catalogos_->programas; }

    // Lowers the committed rows of an account, cost centre and month of the day's orders (the
    // month's and the overall one) as LiberaComprometido does; false for rows the day did not read.
    bool BajaComprometido(const QString& cuenta, const QString& ccosto, int aaaamm, const Decimal& monto,
                          bool hastaCero);
    // A commitment-report row with the values of EscribeReporteCompromiso, written by Escribe().
    void AgregaReporte(const QVariantList& valores, const QString& origen);
    // Everything the day changed, written: paid rows, report rows, committed rows, marks.
    void Escribe();

private:
    void leeComprometido();

    db::Connection& cnn_;
    OrdenesDelDia* anterior_;
    QSet<qint32> conocidas_;
    QHash<qint32, OrdenAbierta> abiertas_;
    QHash<qint32, std::optional<OrdenPagada>> pagadas_, pagadasLeidas_;
    QSet<qint32> cambiadas_;
    QHash<qint32, QString> partidas_;
    bool separaIVA_ = false;
    QHash<qint32, QList<PendienteOrden>> compromete_;
    QHash<qint32, QList<EntradaDeOrden>> entradas_;
    QList<qint32> marcadas_;
    // The run's, or the day's own where no run stands.
    CatalogosLeidos propios_;
    CatalogosLeidos* catalogos_;
    // The committed rows of the day's accounts (the overall one's month -1), held since they were
    // read; those not found are absent.
    using LlaveComprometido = std::tuple<QString, QString, int>;
    QMap<LlaveComprometido, std::optional<Decimal>> comprometido_;
    std::set<LlaveComprometido> comprometidoCambiado_;
    std::set<LlaveComprometido> comprometidoNuevo_; // rows the day makes
    QList<std::pair<QString, QVariantList>> reportes_;
};

} // namespace talvero::Polizas
