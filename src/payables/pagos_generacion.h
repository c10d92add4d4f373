// The generation of a payment with its journal entry: one routine for the cheque or transfer
// (frmGeneraCheques), the replenishment of the paying cash office (frmCajaPagadoraReposicion) and
// the payment of productive chains (frmCadenasProductivasPagar). What differs is one table
// (ClasePago, DiferenciasPago):
//
//   class       header / detail                         second account  bank number  payee lines  marks       log entry
//   type Cheque      CXP_Cheques / CXP_ChequesDet            supplier        yes          yes          invoices    9
//   "E" Reposicion  CXP_CajaPagadoraReposicion / ...Det     cash office     yes          yes          cash days   21
//   "E" Cadena      CXP_CadenaProductivaPago / ...Det       none            no           no           invoices    18
//   "D"
//
// A generation is all or nothing across both databases, by the two-database protocol
// (accounting/dosbases.h), whose steps GeneradorPago::Ejecuta takes in turn: after the session lock
// and the settling of what a stop left, the payments' lock (the company row written to itself,
// which also takes SQLite's writer lock), then, in one company transaction, the folio taken under
// its key (one taken meanwhile moves to the next, named in the final message), the payment's rows
// re-checked with its documents' rows held (a document another payment took, cancelled or carried
// over to the prior-year debts meanwhile, a day replenished meanwhile, stops it with its message),
// its rows, the marks and the log line; then, in one accounting transaction, the bank
// number (a counter moved meanwhile gives the next, named; a number a stored payment of that
// account and form carries is refused; counters never go back), the entry's lines and its pending
// row, committed; then the company side, and the pending row goes. A failure anywhere writes
// nothing (the entry is deleted again when the company side fails after the accounting commit; a
// stop between the commits is settled by the next posting). An entry number in use, no lines or no
// accounting connection write nothing and keep what was typed.
//
// A stored payment (loaded by its folio, not cancelled) only posts its entry again.
#pragma once

#include "accounting/dosbases.h"
#include "accounting/facturaspago.h"
#include "accounting/polizas.h"
#include "core/db/connection.h"
#include "payables/pagos_revision.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace talvero::PagosGeneracion {

enum class ClasePago { Cheque, Reposicion, Cadena };

struct DiferenciasPago {
    QString ventana;         // CON_PolizasGeneradas.CPG_Ventana, "Polizas En Proceso".VENTANA
    QString procedimiento;   // the line source
    QString tabla, prefijo;  // header table and its column prefix
    int documentoPoliza = 0; // CPG_TipoDocumento of the payment
    int bitacora = 0;        // activity-log document code
    QString textoBitacora;   // "Cheque No.: "
    bool numeroBanco = true; // a cheque or transfer number of the bank account
    bool lineasBeneficiario = true;
    bool marcaFacturas = true; // invoices of the documents; else the cash days
    QString exito;             // the success message
    QString cancelado;         // check 11/9: the stored payment is cancelled
    QString faltaSegunda;      // check 8
    QString faltanDocumentos;  // check 10
};
const DiferenciasPago& DiferenciasDe(ClasePago clase);

// One row of the payment: a document (cheques, chain payments) or a day (replenishments).
struct RenglonPago {
    int tipo = 0;       // kind 1 to 4
    QString anio;       // Año cell
    QString referencia; // Folio cell as typed
    QString folioDoc;   // the hidden Referencia cell (the document's own folio)
    QString nombre;
    QString importe; // as shown
    QString dia;     // replenishments: the day, DD/MM/YYYY
};

// The window's boxes when "Generar" is pressed.
struct EntradaPago {
    ClasePago clase = ClasePago::Cheque;
    QString titulo; // the window's caption
    QString folio;
    QString fecha;      // DD/MM/YYYY
    QString fechaVence; // chain payments
    QString tipo, nombreTipo;
    QString numero;  // entry number
    QString usuario; // accounting user
    QString cuentaBanco, nombreBanco;
    QString cheque;                       // bank number typed
    qint32 chequePropuesto = 0;           // the number the window proposed from the counter
    QString cuentaSegunda, nombreSegunda; // supplier or cash-office account
    QString concepto;
    QString beneficiario;
    bool transferencia = false;
    bool paraAbono = false;
    bool nuevo = true;      // lblNuevo shown (replenishments and chain payments: the folio is not stored)
    bool cancelado = false; // lblCancelado shown
    QString total;          // lblTotal
    QList<RenglonPago> renglones;
};

struct ResultadoPago {
    bool generado = false;  // the window is cleared for the next payment
    QString foco;           // the box a refusal sends the focus to
    qint32 folio = 0;       // the folio stored (moved when taken meanwhile)
    qint32 numeroBanco = 0; // the bank number used
    qint32 numeroPoliza = 0;
};

// "Generar": checks, stores (new payments), posts; shows its own messages.
ResultadoPago GeneraPago(const EntradaPago& entrada);

// The steps of a generation, for the tests that stop between them.
class GeneradorPago {
public:
    explicit GeneradorPago(const EntradaPago& entrada);
    virtual ~GeneradorPago() = default;
    ResultadoPago Ejecuta();

    // A range run: no message of its own but failures; an entry number in use passes over.
    bool silencioso = false;

protected:
    // Called after each write of the company side ("cabecera", "renglones", "marcas", "bitacora",
    // "polizas": they go in one batch, and are called in turn after it) and of the accounting side
    // ("banco", "lineas"); a test throws here.
    virtual void DespuesDe(const QString& /*paso*/) {}
    // The company side's commit (a test stops here).
    virtual void ConfirmaEmpresa();

private:
    struct Previas;
    struct Curso;
    bool verifica(ResultadoPago& r);
    // The steps of Ejecuta between the protocol's (accounting/dosbases.h), in order.
    void leeGuardado(Curso& c);
    void reservaNumeros(Curso& c);
    void escribeEmpresa(Curso& c);
    void escribeAsiento(Curso& c, Polizas::ProtocoloDosBases& protocolo);
    QList<Polizas::LineaDiario> lineasDelAsiento(const QString& tipo, db::Recordset fuente) const;
    QList<FacturasPago::DocumentoPagable> documentosPagables() const;
    QList<PagosRevision::DocumentoPagado> documentosPagados() const;
    void exigeVigentes(const Curso& c) const;
    db::Connection::Sentencia usoDeNumero(qint32 numero) const;
    QString revisaRenglones();
    QList<db::Connection::Sentencia> escriturasEmpresa(qint32 folio, qint32 banco,
                                                       const QList<QList<FacturasPago::GrupoFacturas>>& grupos);
    qint32 numeroBancoLibre(qint32 numero, const db::Recordset& contador, std::optional<bool> usadoTecleado,
                            QString& aviso, QString& rechazo, db::Connection::Sentencia& nuevoContador);

    const EntradaPago& e_;
    const DiferenciasPago& d_;
    QDate fecha_;
    qint32 numero_ = 0, usuario_ = 0;
    Decimal total_;
    QList<RenglonPago> pagados_; // rows above 0
};

// Cancels a stored payment after the questions: under the lock reads its state again, refuses a
// cheque handed to the cashier or delivered, sets 'B', and releases only what names it: the
// invoices whose marks carry its entry and folio (cheques, chain payments), or the stored days of a
// replenishment still marked with its entry (back to pending). Logs; one transaction. Shows its
// own messages. True when cancelled.
bool CancelaPago(ClasePago clase, qint32 folio, const QString& titulo);

// A stored payment as its window shows it (the folio box left on a stored folio).
struct PagoGuardado {
    QDate fecha;
    QDate fechaVence; // chain payments
    QString tipo;
    qint32 numero = 0;
    QString cuentaBanco;
    qint32 noCheque = 0;
    QString cuentaSegunda; // supplier (cheques) or cash office (replenishments)
    QString concepto, beneficiario;
    bool transferencia = false, paraAbono = false;
    QString estatus;
    Decimal total;
    QList<RenglonPago> renglones; // Importe as "#,###,###,###.#0"; replenishments: the days
};
std::optional<PagoGuardado> LeePago(ClasePago clase, qint32 folio);

// The cash-office days waiting for a replenishment (neither 'P' nor 'C'), oldest first: the
// day in `dia` and its total in `importe` as "#,###,###,###.#0".
QList<RenglonPago> DiasPorReponer();

// btnRango: posts again, one entry per cheque and each all or nothing, the stored cheques (not
// cancelled) dated from `desde` to `hasta`, with progress and a cancel between cheques. A cheque
// whose entry number is in use is passed over. Answers how many entries were written.
int PolizasDeRango(const QDate& desde, const QDate& hasta, const QString& usuario, const QString& titulo);

// The lock every payment save, generation and cancel takes first, inside its transaction; with
// it, the statement whose answer the caller reads first, and that answer (none without one).
db::Recordset BloqueaPagos(const db::Connection::Sentencia& despues = {});
// The same with several statements after the lock, and the answer of each.
QList<db::Recordset> BloqueaPagos(const QList<db::Connection::Sentencia>& despues);
// The highest folio of the class (BuscaUltimo), 0 when none.
qint32 UltimoFolio(ClasePago clase);

} // namespace talvero::PagosGeneracion
