// Stored procedures that the program calls but that live in no database here: C++ functions
// registered under the procedure's name. Each area registers its own from its procedures.cpp, in a function
// (registerCoreProcedures, ...) that the program and the area's tests call at start.
#pragma once

#include "core/db/recordset.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace talvero::db {

class Connection;

using Procedure = std::function<Recordset(Connection&, const QVariantList& args)>;

// How a call's arguments arrive: "EXEC X 5, -2.5, 'O''Brien', NULL, Tabla" gives qlonglong 5,
// Decimal -2.5, "O'Brien", Null and the text "Tabla" (a bare word is a text, as the original
// server reads it); "?" takes the next value given with the statement; a call that names no
// argument receives the values given with it. EXEC or CALL of an unregistered name fails
// with native 2812. A DbError a procedure throws (50998 ends the session) is kept in the
// connection's errors().
//
// Names compare without regard to case. Registering a name again replaces the procedure.
void registerProcedure(const QString& name, Procedure procedure);
const Procedure* findProcedure(const QString& name);

} // namespace talvero::db
