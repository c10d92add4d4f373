// The server database helpers of the administration windows: the databases of a company's
// server, the workstations registered in one, and a text among a list's items.
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/servicios/globales_archivos.h"

namespace talvero::GlobalesResp {

QStringList ListaBasesDatos(const db::ConnectionInfo& servidor, bool todas)
{
    static const QStringList propias{QStringLiteral("MASTER"),    QStringLiteral("MODEL"), QStringLiteral("MSDB"),
                                     QStringLiteral("NORTHWIND"), QStringLiteral("PUBS"),  QStringLiteral("TEMPDB")};
    QStringList nombres;
    for (const QString& nombre : db::listDatabases(servidor))
        if (todas || !propias.contains(nombre.toUpper())) nombres << nombre;
    return nombres;
}

QString EquiposConectados(const QString& baseDatos, db::Connection& cnn, bool unoPorRenglon)
{
    Q_UNUSED(baseDatos); // the rows live in the database itself: `cnn` is open on it
    if (!cnn.tableExists(QStringLiteral("AU_Usuario_Hostname"))) return {};
    QStringList equipos;
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT HostName FROM AU_Usuario_Hostname")); !rs.eof();
         rs.moveNext()) {
        const QString equipo = rs.value(0).toString().trimmed();
        if (!equipo.isEmpty() && !equipos.contains(equipo)) equipos << equipo;
    }
    return equipos.join(unoPorRenglon ? QStringLiteral("\r\n ") : QStringLiteral(", "));
}

bool ExisteEnCombo(const QString& texto, const QStringList& elementos)
{
    return elementos.contains(texto, Qt::CaseSensitive);
}

} // namespace talvero::GlobalesResp
