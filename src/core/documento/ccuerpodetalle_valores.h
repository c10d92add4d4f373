// How the document engine reads the values a window left in its fields before they reach the
// database: numbers typed with thousands commas, dates typed or stored in any of the forms the
// windows use. Shared by the key conditions and the save.
#pragma once

#include "core/servicios/globales_comandos.h"
#include "core/documento/ccampo.h"
#include "core/db/connection.h"

#include <QDateTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace talvero::documento {

// True for a value that already is a number: whole and floating types, bool, and Decimal.
bool esNumero(const QVariant& valor);

// A number field's value as the number typed: "1,234.50" is 1234.50 (commas and "$" are
// dropped, then the leading number is read; a text without one is 0). Null stays Null.
// entero: rounded to a whole number (integer columns).
QVariant comoNumero(const QVariant& valor, bool entero);

// A date field's value as a date and time: date values as they are; texts "dd/mm/yyyy",
// "dd/mm/yyyy hh:mm[:ss]", "yyyymmdd", "yyyymmdd hh:mm:ss" and "yyyy-mm-dd[ hh:mm:ss]" of
// any year; an empty text or the number 0 is 01/01/1900 (no date); Null stays Null. Any
// other text throws GLOBALES::FalloEjecucion with a message that names the column.
QVariant comoFecha(const QVariant& valor, const QString& columna);

// The value of a field ready for a statement, by its tipo and the column's type.
QVariant valorParaGuardar(const cCampo& campo, db::ColumnInfo::Type tipoColumna);
// True when the field's value already is what valorParaGuardar would give (a document saved
// again: its values were converted by the last save), so it needs no conversion.
bool listoParaGuardar(const cCampo& campo, db::ColumnInfo::Type tipoColumna);

// The value of a field as a key of a condition: by tipo (0 leaves the column out: nullopt).
std::optional<QVariant> valorDeLlave(const cCampo& campo);

// Runs a step with the program's error protocol: a failure goes to the error handler, and the
// step is run again, from its beginning, while the user asks to retry (a few times at most:
// `intentos` runs in all). True when the step ran to its end.
bool conReintentos(const std::function<void()>& paso, int intentos = GLOBALES::kIntentosComando);

// The field's tipo from the column's type.
unsigned char tipoDeColumna(db::ColumnInfo::Type tipo);

} // namespace talvero::documento
