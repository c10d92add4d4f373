// The two-database protocol: how a journal entry is written into the accounting database
// (gCnnContable) together with the company rows that name it (gCnn), all or nothing across both.
// The journal writer (polizas.h) and the payments' generation (cheques, replenishments, chain
// payments: payables/pagos_generacion.h) take the same steps, in this order:
//
//   AbreEnlace           the accounting link, held open for the whole use; none: its message
//   BloqueaYSalda        this session's lock on the company database, then the entries a stop
//                        left pending are settled (SaldaPolizasEnProceso)
//   IniciaEmpresa        the company transaction
//   IniciaContable       the accounting transaction (or EscribeConNumeroLibre, which begins,
//                        writes and commits it under the first free entry number)
//   RegistraPendiente    the entry's pending row, to go with its lines in that transaction
//   ConfirmaContable     the accounting side commits first
//   ConfirmaEmpresa      then the company side; when that fails the entry is deleted again, and
//                        the bank counter its payment moved on goes back (the number was never
//                        issued), unless the link went during the commit (whether it was taken is
//                        unknown: the pending row stays for the next settling to decide by what is
//                        stored)
//   TerminaPendiente     both sides stand: the pending row goes
//   Deshace              a failure before the accounting commit: both transactions rolled back
//
// A stop anywhere between the two commits leaves the pending row, which the next BloqueaYSalda
// of any session settles: the company rows there, only the pending row goes; none, the entry too,
// and the bank counter the row names goes back with it.
// Each step works on the open connections alone, so a test may take them one by one.
#pragma once

#include "core/db/connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace talvero::Polizas {

// A bank counter an entry moved on: the account's cheque (or transfer) number `numero` was taken,
// and the counter left at numero + 1.
struct ContadorBanco {
    QString cuenta; // empty: the entry moved none
    bool transferencia = false;
    qint32 numero = 0;
};

// An entry as its pending row in "Polizas En Proceso" names it.
struct AsientoPendiente {
    QString ventana; // the writing window (VENTANA)
    QString tipo;
    qint32 numero = 0;
    qint32 usuario = 0;
    QDate dia;
    ContadorBanco banco = {}; // the bank counter the entry's payment moved on, undone with it
};

class ProtocoloDosBases {
public:
    ProtocoloDosBases() = default;
    // Whatever is still open is rolled back, and the link is left as AbreEnlace found it.
    ~ProtocoloDosBases();
    ProtocoloDosBases(const ProtocoloDosBases&) = delete;
    ProtocoloDosBases& operator=(const ProtocoloDosBases&) = delete;

    // Opens gCnnContable (a no-op when open) and holds it open until CierraEnlace: the lookups
    // inside an entry run on it. False when it does not open: a failed opening has said so, a
    // company without a link is told MensajeSinEnlace here.
    bool AbreEnlace();
    // Gives the link back: open or held as it was before AbreEnlace (a range of payments keeps
    // it), otherwise closed.
    void CierraEnlace();

    // This session's lock first (taken again after a lost link, it also waits for the former
    // link's last commit to be settled on the server), then the pending rows of this company that
    // are this session's own or whose session is gone. Failures reach the caller.
    void BloqueaYSalda();

    // The company transaction on gCnn.
    void IniciaEmpresa(db::Connection::Guard guard = db::Connection::Guard::EachStatement);
    // Rolled back and begun again alike (an entry tried again under another number).
    void ReiniciaEmpresa();
    // The accounting transaction on gCnnContable.
    void IniciaContable();

    // The entry's pending row, under this session's token, to be written inside the accounting
    // transaction with the entry's lines. The entry is the one the later steps settle.
    db::Connection::Sentencia RegistraPendiente(const AsientoPendiente& asiento);

    // The accounting side of an entry that takes the first free number from `desde`, in one
    // transaction of its own (ModContabilidad::EscribePolizaConNumero): escribe(numero) sends its
    // lines with RegistraPendiente's row; mientras(numero), before the commit, is the company
    // side, done while a server writes the lines. A number another workstation took meanwhile:
    // otraVez() undoes mientras's work (by default the company transaction IniciaEmpresa began
    // is begun again) and the next number is tried. Committed; answers the number written. Takes
    // this session's lock first: the pending row is left only under it.
    qint32 EscribeConNumeroLibre(const QString& tipo, qint32 desde, qint32 usuario,
                                 const std::function<void(qint32 numero)>& escribe,
                                 const std::function<void(qint32 numero)>& mientras = {},
                                 const std::function<void()>& otraVez = {});

    // The accounting side commits, first.
    void ConfirmaContable();
    // Then the company side (`confirma`, when given, is the commit itself: a test loses its
    // answer there). A failure rolls the company side back and deletes the entry again, unless it
    // is a link lost during the commit: then the entry and its pending row stay. The failure
    // reaches the caller.
    void ConfirmaEmpresa(const std::function<void()>& confirma = {});
    // Both sides stand: the pending row goes. A failure here is swallowed: the entry is complete
    // on both sides, and the next settling drops the row.
    void TerminaPendiente();

    // A failure before the accounting commit: the transactions still open are rolled back,
    // accounting first. Nothing is thrown (a link already lost has undone them).
    void Deshace();

    // The entry the pending row names (none before RegistraPendiente, or after it is settled).
    const std::optional<AsientoPendiente>& asiento() const { return asiento_; }

private:
    bool enlace_ = false;     // AbreEnlace opened or held the link
    bool permanente_ = false; // gConexionContablePermanente as AbreEnlace found it
    bool enEmpresa_ = false;
    bool enContable_ = false;
    db::Connection::Guard guardaEmpresa_ = db::Connection::Guard::EachStatement;
    std::optional<AsientoPendiente> asiento_;
};

// ---- The pending rows the steps write and settle ---------------------------------------------

// Settles the pending rows of this company database that a stop left: an entry whose company
// rows were committed keeps its lines and loses its pending row; any other is deleted whole.
// A row belongs to the session whose token it carries: this session settles its own, and
// another session's only once that session no longer holds its lock on the company database
// (a run of theirs may be between its two commits), whatever workstation name the two share;
// a row without a token only once a day old. On an open gCnnContable (or the connections given,
// with the token of the session settling); failures reach the caller.
void SaldaPolizasEnProceso();
void SaldaPolizasEnProceso(db::Connection& empresa, db::Connection& contable, const QString& fichaSesion);
// Deletes one entry (lines, fiscal rows and pending row) in one transaction on the open
// gCnnContable (or the accounting connection given); the bank counter its pending row names goes
// back in the same transaction (ModContabilidad::RegresaFolioBanco).
void BorraPoliza(const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia);
void BorraPoliza(db::Connection& contable, const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia);
// The pending row of an entry written on gCnnContable whose company side is not committed yet,
// under this session's token (written inside the entry's accounting transaction), with the bank
// counter its payment moved on; and its removal once the company side has committed.
db::Connection::Sentencia Pendiente(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                                    const QDate& dia, const ContadorBanco& banco = {});
void TerminaPendiente(const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia);

} // namespace talvero::Polizas
