// What the receipt's files share inside the stock area: readers of stored values, the report of a
// failed transaction, the reading of a stored receipt, and the receipt's activity-log lines.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "inventory/entradacompra_datos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <exception>
#include <optional>

namespace talvero::Inventario::entrada {

Decimal Dec(const QVariant& valor);
QDate Fecha(const QVariant& valor);
QVariant Valor(const Decimal& d);        // bound as the exact amount
QVariant Texto(const QString& texto);    // never bound as Null: an empty text is ''
QVariant ValorFecha(const QDate& fecha); // midnight of the day; Null for no date

// What a failed save, cancellation or marking tells the user: the transaction's message, then
// the failure itself ("El registro seleccionado no puede ser eliminado ..." for a violated
// reference while cancelling, "Error número: n, description" for any other).
enum class Operacion { Guardar, Cancelar, Marcar };
void ReportaFallo(const std::exception& e, Operacion operacion);

// The statements that read a stored receipt (header, supplier, lines), to go in one round trip on
// a server, after the caller's own when it has some; and the receipt out of their three results,
// without its invoices (CargaEntrada adds them), nullopt when its header is not stored.
QList<db::Connection::Sentencia> LecturaEntrada(int empresa, qint32 folio);
std::optional<DatosEntrada> EntradaLeida(qint32 folio, db::Recordset& encabezado, db::Recordset& proveedor,
                                         db::Recordset& lineas);

// The activity-log lines of a receipt (document code 6).
void Bitacora(int accion, const QString& encabezado, qint32 folio, const QString& resumen);
// The same line as a statement of the caller's transaction: its failure fails the transaction.
db::Connection::Sentencia LineaBitacora(int accion, const QString& encabezado, qint32 folio, const QString& resumen);

} // namespace talvero::Inventario::entrada
