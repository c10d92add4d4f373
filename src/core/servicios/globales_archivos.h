// Folder and file-name helpers of the invoice and workbook archives, and the UTF-8 reading of
// electronic-invoice files. Paths may use "\" (as the company settings store them) or "/".
#pragma once

#include <QString>
#include <QStringList>

namespace talvero::GLOBALES {

// Creates every missing folder of the path. A path that starts with two separators is a
// network path: its first part (the server) is never created. A drive ("C:") is never created.
// A folder that cannot be created shows "Error: ", the number, a line feed, "Descripción: "
// and the description (error icon, no title) and ends the work.
void CreaRuta(const QString& ruta);
// The folders CreaRuta goes through, in order ("/" between parts).
QStringList CarpetasDeRuta(const QString& ruta);

// The text up to and including the last separator; empty when the separator does not occur or
// either argument is empty. RutaDeArchivo("C:\x\y.xml", "\") is "C:\x\".
QString RutaDeArchivo(const QString& texto, const QString& separador);
// The text after the last separator; the whole text when it does not occur, except for the
// separator "." where a name without extension gives the empty text.
QString NombreDeArchivo(const QString& ruta, const QString& separador);

// A file as a message names it: inside the program folder its path from there
// ("EnviarASitioRemoto.exp", "Respaldos/EMPRESA.BAK"), so that no message shows where the
// program lives on the machine; elsewhere, where only the clerk could have put it, the whole
// path as he wrote it. An empty program folder names every file by its whole path.
QString ArchivoParaMensaje(const QString& ruta, const QString& carpetaPrograma);

// Reads the source's bytes as UTF-8 and writes the text to the target as one line ending in
// carriage return and line feed (an empty source writes an empty line). The target is read
// back by the XML reader, which takes the document's own UTF-8 declaration: it is written in
// UTF-8 too. A missing or unreadable source, or a target that cannot be written, shows the
// error message above and gives false.
bool ConvierteArchivoTexto(const QString& origen, const QString& destino);

} // namespace talvero::GLOBALES

namespace talvero::uFiles {

// Creates each folder of the path that ends in a separator, ignoring every error; the last
// part only when the path ends in a separator.
void CreaCarpeta(const QString& ruta);

} // namespace talvero::uFiles

namespace talvero::db {
class Connection;
struct ConnectionInfo;
} // namespace talvero::db

namespace talvero::GlobalesResp {

// The databases of the server a connection information names (its folder of SQLite files, or
// its PostgreSQL server), by name. Unless `todas`, the names the original server keeps for
// itself or for its samples (MASTER, MODEL, MSDB, NORTHWIND, PUBS, TEMPDB, in any case) are
// left out. Throws db::DbError when the server cannot be reached.
QStringList ListaBasesDatos(const db::ConnectionInfo& servidor, bool todas = false);

// The workstations registered in a database's session rows (AU_Usuario_Hostname) that `cnn`
// is open on, each once, trimmed, in the order of the rows, joined by ", " (by CR LF and a
// blank when `unoPorRenglon`). Empty when nobody is registered or the database has no such
// table.
QString EquiposConectados(const QString& baseDatos, db::Connection& cnn, bool unoPorRenglon);

// Whether the text is one of the items exactly (case and blanks count).
bool ExisteEnCombo(const QString& texto, const QStringList& elementos);

// The folder and the file of a path, split at its last "\" or "/": "C:\Respaldos\EMPRESA.BAK"
// gives "C:\Respaldos" and "EMPRESA.BAK". A path without a separator is returned whole by both.
QString CarpetaDeRuta(const QString& ruta);
QString NombreArchivo(const QString& ruta);

} // namespace talvero::GlobalesResp
