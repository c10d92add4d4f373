// ModContabilidad: journal-entry numbers and bank folios of the accounting database.
//
// Entries ("pólizas") are numbered per entry type; the payment windows show the next number and
// the bank account's next cheque or transfer number, and write the bank counter back after
// generating. The posting run takes its numbers with EscribePolizaConNumero: the entry's lines
// go in under the journal's unique key (type, number, user, month, line counters), so two
// workstations never write one number; the one that finds its number taken meanwhile takes the
// next free one.
#pragma once

#include "core/db/connection.h"

#include <QDate>
#include <QString>
#include <functional>

namespace talvero::ModContabilidad {

// The next entry number of a type in the month of fecha: 1 + the highest number of that type and
// month in "Polizas Diario" or "Polizas Ejercicio", whichever is higher (entries of the same
// month of other years count too). 0 after a failure (reported).
qint32 SiguienteNumeroPoliza(const QString& tipo, const QDate& fecha);
// True when "Polizas Ejercicio" holds the entry of that number and type on that day (any time
// of the day). The amount the callers pass is not read. False after a failure (reported).
bool ExistePoliza(qint32 numero, const QString& tipo, const QDate& fecha, double importe = 0);
// The bank account's next transfer number (FOLIOT) or cheque number (FOLIO); 1 when the account
// is not in BANCOS; 0 after a failure (reported).
qint32 FolioBanco(const QString& cuenta, bool transferencia);
// The statement that stores folio + 1, the number after the one a payment took, as the account's
// next transfer (FOLIOT) or cheque (FOLIO) number; an account not in BANCOS is left as it is.
// Every payment that moves a bank counter sends it with its entry's lines, in the entry's
// transaction on the accounting database: the counter moves with the entry, and goes back with
// it (RegresaFolioBanco).
db::Connection::Sentencia ActualizaFolioBanco(const QString& cuenta, qint32 folio, bool transferencia);
// Its undoing, when the entry that took `folio` is deleted again: the counter goes back to folio
// only while it still stands at folio + 1, where that entry left it (a counter moved on since is
// left as it is).
db::Connection::Sentencia RegresaFolioBanco(const QString& cuenta, qint32 folio, bool transferencia);

// The statement that answers a row when an entry of that type, number and accounting user is in
// "Polizas Diario", in any month, or is being written by another session. On a server it also
// takes the number for the caller's open transaction, without waiting: an entry's rows are
// written under the number before the commit while the company side of its posting takes its
// own locks, and a session that waited for them meanwhile, holding company locks of its own,
// could wait for ever.
db::Connection::Sentencia NumeroPolizaOcupado(const db::Connection& contable, const QString& tipo, qint32 numero,
                                              qint32 usuario);
// The first number from `desde` that NumeroPolizaOcupado leaves free, taken for the open
// transaction. On an open gCnnContable; failures reach the caller.
qint32 NumeroPolizaLibreEnConexion(const QString& tipo, qint32 desde, qint32 usuario);

// How many numbers a posting tries when other workstations keep taking them first.
inline constexpr int kIntentosNumeroPoliza = 20;
// Writes one entry on an open gCnnContable, in one transaction: takes the first free number
// from `desde` (NumeroPolizaLibreEnConexion) and calls escribe(numero), which inserts the
// entry's lines; then, before the commit, mientras(numero) when given: the work the entry's
// commit waits for (the company side of a posting, in the caller's own transaction), done while
// a server writes the lines. When the journal's unique key refuses a line because another
// workstation took that number meanwhile (at once, or at the commit where the lines went without
// waiting), the transaction is rolled back, otraVez() undoes what mientras did, and the next free
// number is tried, at most kIntentosNumeroPoliza times. Commits and answers the number written.
// Any other failure (and the last refusal), and whatever mientras throws, rolls back and reaches
// the caller (db::DbError).
qint32 EscribePolizaConNumero(const QString& tipo, qint32 desde, qint32 usuario,
                              const std::function<void(qint32 numero)>& escribe,
                              const std::function<void(qint32 numero)>& mientras = {},
                              const std::function<void()>& otraVez = {});

} // namespace talvero::ModContabilidad
