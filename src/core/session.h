// The session state: the values the login sets and every window reads. The original keeps
// them as globals, and so do we, under the same names, in this one place. Tests reset them
// through resetSession().
#pragma once

#include "core/db/connection.h"

#include <QDateTime>
#include <QString>

namespace talvero {

extern db::Connection gCnn;           // the company database
extern db::Connection gCnnContable;   // the accounting product's database, opened around each use
extern int gEmpClave;                 // company key
extern int gUsuarioID;                // user id
extern QString gUsuarioSesion;        // user name
extern QDateTime gFechaProceso;       // process date; 01/01/1900 when none
extern QString gNombreComputadora;    // workstation name
extern bool gBaseContableDisponible;  // the accounting database is reachable
extern QString gDirectorioPrograma;   // program folder, with a trailing separator

// Puts every value back to its state before a login (closes the connections).
void resetSession();

// 01/01/1900, the date that means "no date".
QDateTime noDate();

}  // namespace talvero
