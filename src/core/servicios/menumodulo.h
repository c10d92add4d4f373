// MenuModulo: the small shared operations of the menu module that the whole program calls —
// range-checked readings of typed numbers, null-safe readers of database fields, recordset
// closing and row counting, path joining, the session user's warehouse check and the temporary
// folder of the menu images.
//
// The module is split by topic: each menumodulo_<topic>.cpp implements one section of this
// header. To add a topic, append a section below (a heading comment naming its .cpp) with its
// declarations inside namespace talvero::MenuModulo; keep widget types out (forward-declare a
// widget class when a helper of the ui library takes one) so the logic stays widget-free.
#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace talvero::db {
class Recordset;
}

namespace talvero::MenuModulo {

// ---- Field readers and small helpers (menumodulo_lectores.cpp) ------------------------------

// Typed texts to numbers. The text is read by the one leading-number reading
// (rGenerales::ValTexto: "." as decimal point, blanks skipped, 0 when it is not a number); a
// number outside the result's range gives the default. Whole numbers round halves to even.
qint16 ValEntero(QStringView text, qint16 defecto = 0);
quint8 ValByte(QStringView text, quint8 defecto = 0);
qint32 ValLargo(QStringView text, qint32 defecto = 0);
double ValDoble(QStringView text, double defecto = 0);

// Null-safe readers of field values (a Recordset gives Null as an invalid QVariant): Null gives
// the default; any other value is read as below.
// The value as text, trimmed (the default comes back untrimmed). Dates read dd/MM/yyyy.
QString NzTexto(const QVariant& valor, const QString& defecto = {});
// A date or date-time as it is; a text as a date (dd/MM/yyyy or yyyy-MM-dd, with an optional
// time); the default when the text is no date.
QDateTime NzFecha(const QVariant& valor, const QDateTime& defecto = {});
// The value's trimmed text through ValLargo / ValEntero / ValByte / ValDoble with the default.
qint32 NzLargo(const QVariant& valor, qint32 defecto = 0);
qint16 NzEntero(const QVariant& valor, qint16 defecto = 0);
quint8 NzByte(const QVariant& valor, quint8 defecto = 0);
double NzDoble(const QVariant& valor, double defecto = 0);
// An amount: a Decimal as it is, other numbers exactly, a text by the leading-number reading.
Decimal NzDecimal(const QVariant& valor, const Decimal& defecto = Decimal());
// Yes/no columns are SMALLINT 0/1 in our schema: true for a bool true and for the numbers -1
// and 1 (the original's yes/no true value is -1); false for Null, 0 and anything else.
bool NzBooleano(const QVariant& valor);
// 1 when NzBooleano is true, else 0.
qint32 NzBandera(const QVariant& valor);

// Closes the recordset when it is open.
void CierraRecordset(db::Recordset& rs);
// SELECT COUNT(*) of a table on the menu module's connection (gConexionMenu). The table name is
// program text, never user input. Database errors (an unknown table) reach the caller as DbError.
qint32 CuentaRegistros(const QString& tabla);

// The folder, a separator when it does not end in one, and the file name. A folder written with
// "\" gets "\" (as the original writes paths), any other gets "/". An empty folder stands for the
// program folder.
QString CombinaRuta(const QString& archivo, const QString& carpeta);

// True for warehouse 0 and when the session user's warehouse (gAlmacenUsuario) is 0 or this
// one; otherwise tells the user "El usuario no esta autorizado para modificar, consultar o
// procesar documentos en este almacén" and gives false.
bool ValidaAlmacenUsuario(qint16 almacen);

// The temporary folder of the menu images: the sub-folder inside a private folder of this
// process, made fresh under the temporary folder (the environment variable "temp", the
// system's when it is not set) and readable by its owner only; never a fixed path that another
// user could have prepared. Empty when the private folder cannot be made.
QString CarpetaTemporal(const QString& subcarpeta);
// Creates that folder (it may already exist); true when it exists afterwards.
bool CreaCarpetaTemporal(const QString& subcarpeta);
// The image file of a menu entry in that folder: "<id>.<extension>" ("-3.bmp"); empty when
// there is no folder.
QString RutaImagenMenu(const QString& subcarpeta, qint32 id, const QString& extension);

// ---- At-sign cipher form of stored secrets (usuariosesion.cpp) -----------------------------
// The user check, the password hashes and the group markers are in core/sesion/usuariosesion.h.

// "@" + mCrypt::Cifra(texto, llave) + "@"; empty for an empty or blank text.
QString EncriptaClave(const QString& texto, const QString& llave);
// The trimmed value without its first and last character, deciphered; empty for an empty or
// blank value; a one-character value throws std::invalid_argument.
QString DesencriptaClave(const QString& guardado, const QString& llave);

} // namespace talvero::MenuModulo
