// The accounting link as the settings and new-company windows type it: the stored words of
// EMP_DBaseContable read into their fields and composed again, and the databases of a server
// offered for the link's database box.
//
//   "1 <file>"                                  a database file (an SQLite file here)
//   "2 <server> @user@ @password@ <database>"   a server database, user and password enciphered
//                                               under the link's key (ModContabilidad)
#pragma once

#include <QString>
#include <QStringList>

namespace talvero::EnlaceContable {

struct Campos {
    bool servidor = false; // the server kind ("SQL Server"); otherwise a database file
    QString ruta;
    QString nombreServidor;
    QString usuario;
    QString clave;
    QString baseDatos;
};

// The fields of a stored link. A text of fewer than two words carries no link: every field
// empty and `valido` false. Word 1 of 1 is a file; any other is a server.
Campos Lee(const QString& texto, bool* valido = nullptr);
// The stored text of the fields: "1 " and the trimmed path, or "2 " and the trimmed server,
// user and password (enciphered) and database. Empty when an enciphered word would hold a
// blank (it could not be read back).
QString Compone(const Campos& campos);

// A file link whose database file is not there (nor its folder), as the link will read it
// back (cut at its first blank): opening it would make an empty one. An empty path is not
// missing here: it is told as required.
bool FaltaArchivo(const QString& ruta);

// The databases of a server as the link's database box lists them, in name order: the
// PostgreSQL server's own databases (host[:port], with that login) less "postgres" and the
// templates, or the *.db files of a folder; the names of the original server's own databases
// (MASTER, MODEL, MSDB, NORTHWIND, PUBS, TEMPDB) are always left out. Throws db::DbError when the
// server cannot be reached or refuses the login.
QStringList BasesDelServidor(const QString& servidor, const QString& usuario, const QString& clave);

} // namespace talvero::EnlaceContable
