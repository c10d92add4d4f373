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

// Names compare without regard to case. Registering a name again replaces the procedure.
void registerProcedure(const QString& name, Procedure procedure);
const Procedure* findProcedure(const QString& name);


}  // namespace talvero::db
