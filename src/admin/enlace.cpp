// The accounting link's fields and the databases of a server (see admin/enlace.h).
#include "admin/enlace.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/servicios/globales_archivos.h"
#include "core/servicios/menumodulo.h"

#include <QDir>
#include <QFileInfo>

namespace talvero::EnlaceContable {

Campos Lee(const QString& texto, bool* valido)
{
    Campos c;
    const QStringList palabras = ModContabilidad::PalabrasEnlace(texto.trimmed());
    // This tells only that two words are there. A server link cut short still counts as valid, and
    // a missing database name comes back empty, because value() answers an empty string past the
    // end.
    if (valido) *valido = palabras.size() >= 2;
    if (palabras.size() < 2) return c;
    // toInt gives 0 for a word that is no number, so such a text is read as a server link below.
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

bool FaltaArchivo(const QString& ruta)
{
    Campos archivo;
    archivo.ruta = ruta;
    // Composing the link and splitting it again tests the path as the link will open it:
    // "/datos/mi base.db" is looked for as "/datos/mi". The default Campos is of the file kind, so
    // ruta is all it needs.
    const QString texto = Compone(archivo);
    if (ModContabilidad::PalabrasEnlace(texto).value(1).isEmpty()) return false;
    try {
        return db::probe(ModContabilidad::ConexionDeEnlace(texto)) != db::Reach::Ok;
    } catch (const db::DbError&) {
        return false;
    }
}

QStringList BasesDelServidor(const QString& servidor, const QString& usuario, const QString& clave)
{
    // The login is trimmed here as Compone trims it, so the list is asked for with the login the
    // link will store. On a server, "postgres" is the database named for the connection, as the
    // link's own is not chosen yet.
    const db::ConnectionInfo info =
        db::ConnectionInfo::fromDataSource(servidor, QStringLiteral("postgres"), usuario.trimmed(), clave.trimmed());
    // A folder that is not there is told, not listed as a server without databases.
    if (info.engine == db::Engine::SQLite && !QFileInfo(info.path).absoluteDir().exists())
        throw db::DbError(db::native::ServerUnreachable, QStringLiteral("No existe la carpeta ") + servidor.trimmed());
    return GlobalesResp::ListaBasesDatos(info, false);
}

} // namespace talvero::EnlaceContable
