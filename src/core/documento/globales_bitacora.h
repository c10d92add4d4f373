// The activity log and the remembered values: what the program keeps of what its users did.
//   GLOBALES::RecordTrace writes one line of the log through the procedure
//   BIT_InsertarRegistroBitacora (table GEN_Bitacora); a failure of the log never stops the
//   document operation that called it.
//   GLOBALES::RecuerdaValor keeps, per user, window and key, the last value typed into a field
//   (GEN_RememberLastCaptured).
#pragma once

#include "core/db/connection.h"
#include "core/db/recordset.h"

#include <QString>
#include <QVariantList>

namespace talvero::GLOBALES {

// Document codes of the log (first argument of RecordTrace).
namespace bitacora {
inline constexpr int SolicitudMaterial = 1;
inline constexpr int ReciboOficial = 2;
inline constexpr int Requisicion = 3;
inline constexpr int OrdenConSolicitudPago = 4;
inline constexpr int Producto = 5;
inline constexpr int EntradaPorCompra = 6;
inline constexpr int GeneracionKardex = 7;
inline constexpr int ConcentradoSolicitudes = 8;
inline constexpr int Cheque = 9;
inline constexpr int RelacionChequesCaja = 10;
inline constexpr int ChequesEntregadosProveedor = 11;
inline constexpr int Activo = 12;
inline constexpr int Usuario = 13;
inline constexpr int OtraEntradaSalida = 14;
inline constexpr int OrdenCompra = 15;
inline constexpr int Resguardo = 16;
inline constexpr int CadenaProductiva = 17;
inline constexpr int PagoCadenaProductiva = 18;
inline constexpr int CajaPagadoraEnvio = 19;
inline constexpr int CajaPagadoraPago = 20;
inline constexpr int CajaPagadoraReposicion = 21;
inline constexpr int OrdenEnergeticos = 22;
inline constexpr int EntradaConSolicitudPago = 23;
inline constexpr int SolicitudAlmacen = 24;
inline constexpr int Proveedor = 25;
inline constexpr int Contrato = 26;
inline constexpr int InventarioFisico = 30;
// Actions (second argument).
inline constexpr int Alta = 1;
inline constexpr int Baja = 2; // cancel or delete
inline constexpr int Cambio = 3;
inline constexpr int Impresion = 4; // print or posting
inline constexpr int Proceso = 5;
} // namespace bitacora

// Writes one line of the activity log with the current date and time, gUsuarioID and the
// workstation's name. A failure shows its description under "Error in  RecordTrace" and
// returns: a lost log line never stops the caller.
void RecordTrace(int documento, int accion, const QString& texto);
// The same line written on `cnn`, inside the transaction of a save that keeps its log line with
// its rows: a failure reaches the caller (db::DbError), which rolls the whole save back.
void RecordTrace(db::Connection& cnn, int documento, int accion, const QString& texto);
// The statement that writes the same line, to go with a save's other writes in one batch
// (db::Connection::executeBatch) instead of a round trip of its own.
db::Connection::Sentencia LineaBitacora(int documento, int accion, const QString& texto);

// Remembered values. Modo 1 writes the value (the date of the write goes with it), modo 4
// reads it back (empty when never written); any other modo does nothing. Always returns the
// empty text except when reading. A failure goes to the error handler and gives the empty text.
QString RecuerdaValor(const QString& ventana, const QString& clave, int modo, const QString& valor = {});

// The body of the procedure BIT_InsertarRegistroBitacora: arguments code, date and time, user
// id, action, text, workstation; appends one row to GEN_Bitacora and returns no rows.
db::Recordset procBitInsertarRegistroBitacora(db::Connection& cnn, const QVariantList& args);

} // namespace talvero::GLOBALES
