/*
 * Keeps the list of registered sessions and passes short messages to workstations, both through
 * the table AU_Usuario_Hostname. The list and the removal work on the global connection gCnn,
 * while the two message methods take the connection from their caller. Desconecta ends by calling
 * CargarDatos, so the list and count in memory follow a removal.
 */
#include "mainwin/usuariosconectados.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

namespace talvero {

void UsuariosConectados::CargarDatos()
{
    sesiones.clear();
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Usuario_Nombre, HostName FROM AU_Usuario_Hostname UH "
                                                   "INNER JOIN AU_Usuario U ON UH.Usuario_ID = U.Usuario_ID "
                                                   "ORDER BY Usuario_Nombre, HostName"));
    // Both columns go through NzTexto before they are stored, user first, as Sesion declares them.
    for (; !rs.eof(); rs.moveNext())
        sesiones.append({MenuModulo::NzTexto(rs.value(0)), MenuModulo::NzTexto(rs.value(1))});
    total = sesiones.size();
}

// A second message overwrites one not yet taken.
void UsuariosConectados::EnviaMensaje(db::Connection& cnn, const QString& computadora, const QString& mensaje)
{
    cnn.execute(QStringLiteral("UPDATE AU_Usuario_Hostname SET Mensaje = ? WHERE HostName = ?"),
                {mensaje, computadora});
}

QString UsuariosConectados::TomaMensaje(db::Connection& cnn, const QString& computadora)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT Mensaje FROM AU_Usuario_Hostname WHERE HostName = ? AND Mensaje IS NOT NULL "
                                   "AND Mensaje <> ''"),
                    {computadora});
    if (rs.eof()) return {};
    const QString mensaje = rs.value(0).toString();
    // Clears all rows of the workstation, although only the first message found is answered.
    cnn.execute(QStringLiteral("UPDATE AU_Usuario_Hostname SET Mensaje = NULL WHERE HostName = ?"), {computadora});
    return mensaje;
}

QString UsuariosConectados::Etiqueta() const
{
    return QStringLiteral("Total de usuarios conectados: ") + QString::number(total);
}

// An empty name is refused before any query.
bool UsuariosConectados::Desconecta(const QString& computadora)
{
    if (computadora.isEmpty()) return false;
    // The server's sessions of that workstation, on any of its databases. An engine without a
    // register of sessions (a database file) cannot tell: only this workstation is known alive.
    const int activas = db::workstationSessions(gCnn, computadora);
    // The comparison ignores case, so PC1 matches pc1.
    if (activas > 0 || computadora.compare(gNombreComputadora, Qt::CaseInsensitive) == 0) {
        MsgBox(QStringLiteral("No se puede desconetar."), vbInformation, kTitulo);
        return false;
    }
    gCnn.execute(QStringLiteral("DELETE FROM AU_Usuario_Hostname WHERE HostName = ?"), {computadora});
    CargarDatos();
    return true;
}

} // namespace talvero
