// The rebuild of committed budget balances (frmRegenerarSaldos, apart from its widgets): the
// commitment report rows of payment requests get their amounts recomputed, and the two
// committed-budget tables are written again from them, for one account, one cost centre, both
// or everything. One transaction: a failure or a cancel leaves every table as it was.
#pragma once

#include <QString>
#include <functional>

namespace talvero {

namespace db {
class Connection;
}

namespace RegenerarSaldos {

// Which report rows: an empty field takes every value.
struct Filtro {
    QString cuenta;
    QString ccosto;
    QString partida;
};

// Told after each row: the rows done and to do, and the group's account, cost centre and item;
// false cancels the run.
using Avance =
    std::function<bool(int hechos, int total, const QString& cuenta, const QString& ccosto, const QString& partida)>;

enum class Resultado { Hecho, Cancelado };

// Runs the rebuild on `cnn` for the account and cost centre typed (either may be empty), with
// the company's settings of Parametros. Throws db::DbError on a failure (nothing written).
Resultado Ejecuta(db::Connection& cnn, const QString& cuenta, const QString& ccosto, const Avance& avance = {});

// Registers COM_CorviReprocesarSaldos: the report rows within a filter (account, cost centre,
// item; empty takes all), the rows of one account, cost centre and item together in date order.
void registraProcedimiento();

inline const QString kCancelacion = QStringLiteral("* * CANCELACIÓN * *");
inline const QString kChequeCancelado = QStringLiteral("* * CHEQUE CANCELADO * *");

} // namespace RegenerarSaldos

} // namespace talvero
