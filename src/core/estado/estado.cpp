/*
 * Holds the session-wide values and fills the report heading from the GEN_Empresa row of
 * gEmpClave, so gCnn and gEmpClave must be set before Leer runs.
 */
#include "core/estado/estado.h"

namespace talvero {

db::Connection gCnn;
int gEmpClave = 0;
QString gDirectorioPrograma;
QStringList gSegmentosProducto;
int gAlmacenUsuario = 0;
db::Connection* gConexionMenu = &gCnn;
QString gImpresora, gFormato;
DatosInstitucion DBINSGRAL;
db::Recordset gRs;

bool DatosInstitucion::Leer()
{
    try {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa WHERE EMP_Clave = ?"), {gEmpClave});
        if (rs.eof()) return false;
        // The columns are read into a copy that is assigned at the end, so a DbError on a later
        // column leaves no half-changed heading.
        DatosInstitucion d = *this;
        d.CIADIR = rs.value(QStringLiteral("EMP_CalleNumero")).toString();
        d.CIACOL = rs.value(QStringLiteral("EMP_Colonia")).toString();
        d.CIACODP = rs.value(QStringLiteral("EMP_CodigoPostal")).toString();
        d.CIAPOB = rs.value(QStringLiteral("EMP_Ciudad")).toString();
        d.CIANOM = rs.value(QStringLiteral("EMP_Nombre")).toString();
        d.ERFC1 = rs.value(QStringLiteral("EMP_RFC")).toString();
        d.MICRO = QStringLiteral("R");
        *this = d;
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace talvero
