// The demo company of a program folder: what talvero_makedemo writes, as a routine the
// program's own road tests call too, so that they walk the very company a clerk finds.
//
// Under the program folder it writes datos/ (the company database when it lives in a folder,
// and the stand-in accounting database contabilidad.db), respaldos/, the companies file with
// one line per company database made, and the login's record of the update script applied to
// each, so that the first login finds nothing to update.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::EmpresaDemo {

inline const QString kUsuario = QStringLiteral("ADMIN");
inline const QString kClave = QStringLiteral("talvero2022");
// The warehouse supervisor's passcode (cancellations, process-date changes, budget items).
inline const QString kClaveSupervisor = QStringLiteral("Almacen22");
// The cost centres of the demo's user: every department of the organisation.
inline const QString kCentrosUsuario = QStringLiteral("01 01 001&01 01 002&02 02 001");

// One line of the companies file and the database behind it: a folder (SQLite) or a
// PostgreSQL server "host:port" with its database and user.
struct Base {
    QString nombreCorto;
    QString dataSource;
    QString nombreBD;
    QString usuario;
};

// The demo's database in the program folder's datos/ (SQLite).
Base BaseLocal(const QString& programa);

// The second demo company, the state road board (its name holds "CORVINA"), made beside each
// base: its database on the same place, named after the first's.
inline const QString kNombreCaminos = QStringLiteral("Junta Estatal de Caminos CORVINA");
Base BaseCaminos(const Base& b);

// Makes the stand-in accounting database and each company database anew (dropping one of the
// same name), fills them as of `hoy` and writes the companies file. Throws db::DbError.
void Crea(const QString& programa, const QString& fuente, const QList<Base>& bases, const QDate& hoy);

} // namespace talvero::EmpresaDemo
