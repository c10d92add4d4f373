/*
 * Keeps a smaller set of session globals, with the user held as text; resetSession closes both
 * connections and clears the rest, setting the process date to noDate() rather than a null date.
 */
#include "core/session.h"

namespace talvero {

db::Connection gCnn;
db::Connection gCnnContable;
int gEmpClave = 0;
int gUsuarioID = 0;
QString gUsuarioSesion;
QDateTime gFechaProceso;
QString gNombreComputadora;
bool gBaseContableDisponible = false;
QString gDirectorioPrograma;

QDateTime noDate() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }

void resetSession()
{
    gCnn.close();
    gCnnContable.close();
    gEmpClave = 0;
    gUsuarioID = 0;
    gUsuarioSesion.clear();
    gFechaProceso = noDate();
    gNombreComputadora.clear();
    gBaseContableDisponible = false;
    gDirectorioPrograma.clear();
}

}  // namespace talvero
