// The accounting link's fields and the databases of a server (see admin/enlace.h).
#include "admin/enlace.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/servicios/menumodulo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace talvero::EnlaceContable {

Campos Lee(const QString& texto, bool* valido)
{
    Campos c;
    const QStringList palabras = ModContabilidad::PalabrasEnlace(texto.trimmed());
    if (valido) *valido = palabras.size() >= 2;
    if (palabras.size() < 2) return c;
    if (palabras.at(0).toInt() == 1) {
        c.ruta = palabras.at(1);
        return c;
    }
    const QString llave = ModContabilidad::LlaveEnlaceContable();
    c.servidor = true;
    c.nombreServidor = palabras.value(1);
    c.usuario = MenuModulo::DesencriptaClave(palabras.value(2), llave);
    c.clave = MenuModulo::DesencriptaClave(palabras.value(3), llave);
    c.baseDatos = palabras.value(4);
    return c;
}

QString Compone(const Campos& c)
{
    if (!c.servidor) return QStringLiteral("1 ") + c.ruta.trimmed();
    return ModContabilidad::EnlaceServidor(c.nombreServidor.trimmed(), c.usuario.trimmed(), c.clave.trimmed(),
                                           c.baseDatos.trimmed());
}

QStringList BasesDelServidor(const QString& servidor, const QString& usuario, const QString& clave)
{
    static const QStringList propias = {QStringLiteral("MASTER"), QStringLiteral("MODEL"), QStringLiteral("MSDB"),
                                        QStringLiteral("NORTHWIND"), QStringLiteral("PUBS"), QStringLiteral("TEMPDB")};
    QStringList bases;
    db::ConnectionInfo info =
        db::ConnectionInfo::fromDataSource(servidor, QStringLiteral("postgres"), usuario.trimmed(), clave.trimmed());
    if (info.engine == db::Engine::SQLite) {
        const QDir carpeta(QFileInfo(info.path).absolutePath());
        if (!carpeta.exists())
            throw db::DbError(db::native::ServerUnreachable, QStringLiteral("No existe la carpeta ") + servidor.trimmed());
        for (const QFileInfo& f : carpeta.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
            bases << f.completeBaseName();
    } else {
        db::Connection cnn;
        cnn.open(info);
        const db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> ? "
                                       "ORDER BY datname"),
                        {QStringLiteral("postgres")});
        for (const QVariantList& fila : rs.rows())
            bases << fila.value(0).toString();
        cnn.close();
    }
    bases.erase(std::remove_if(bases.begin(), bases.end(),
                               [](const QString& b) { return propias.contains(b.trimmed().toUpper()); }),
                bases.end());
    return bases;
}

} // namespace talvero::EnlaceContable
