// Running statements and procedures with the handler's protocol, the shared recordset of the
// original's one-query-at-a-time shape, and the one-value lookups on the company connection.
#pragma once

#include "core/db/recordset.h"
#include "core/servicios/globales_errores.h" // the handler its callers use with it

#include <QString>
#include <QVariantList>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::GLOBALES {

// How many times a command is tried when the user keeps asking to reconnect.
inline constexpr int kIntentosComando = 3;

// Runs a registered procedure (esProcedimiento) or a statement with its values bound in order,
// one per "?" of the statement or per argument of the procedure. On failure the error handler
// reports it and nullopt comes back; the errors stay in the connection for the caller to
// inspect. When the user asks to reconnect the command is tried again, kIntentosComando times
// at most. While a save runs (DuranteGuardado) a failure is thrown to it instead.
std::optional<db::Recordset> EjecutaComando(db::Connection& conexion, bool esProcedimiento, const QString& comando,
                                            const QVariantList& valores = {});

// Closes the shared recordset gRs and leaves an empty one in its place.
void LiberaRecordset();
// Closes a recordset of the caller's own; nothing it raises reaches the caller.
void CierraRecordset(db::Recordset& rs);

// The original turned a table's relations off around a document save. Here relations are
// never switched off: every foreign key is checked when the saving transaction commits (the
// database layer defers them), so header and lines may go in any order and a broken reference
// still fails the save. Kept so callers read as written; it does nothing.
void HabilitaRelacion(db::Connection& conexion, const QString& tabla, bool activar);

// The company name of report headings (DBINSGRAL.CIANOM).
QString NombreEmpresa();
// The company's logical and physical backup folders (GEN_Empresa); empty when not set.
QString RutaRespaldoLogica();
QString RutaRespaldoFisica();
// Signature names of a warehouse (0 stands for warehouse 1): cual 1 the inventory controller,
// 2 the warehouse keeper; empty for any other cual or an unknown warehouse.
QString NombresAlmacen(int almacen, int cual);
// The alternate budget item of a destination; one blank for key 0 or an unknown destination.
QString PartidaAlternaDestino(int claveDestino);

} // namespace talvero::GLOBALES
