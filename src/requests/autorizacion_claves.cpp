/*
 * Works out the passcode file and the master value for a directorate or for purchasing, and
 * decides whether a passcode dialog can open on them. A caller gets both texts first and hands
 * them to ClaveDisponible, which creates the file if needed and tells the user why nothing opens.
 * One suffix per list names both the file and the setting, so the two cannot drift apart.
 */
#include "requests/autorizacion_claves.h"

#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/archivoclave.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvero::Autorizacion {

namespace {

QString archivoEnPrograma(const QString& nombre)
{
    return QDir(gDirectorioPrograma).filePath(nombre);
}

const char* sufijoDe(ClaveLista lista)
{
    return lista == ClaveLista::SubDireccion ? kSufijoSubDireccion : kSufijoDireccion;
}

} // namespace

QString RutaClaveDireccion(ClaveLista lista, qint32 direccion)
{
    return archivoEnPrograma(QLatin1String(sufijoDe(lista)) + QString::number(direccion) + QStringLiteral(".PSW"));
}

QString MaestraDireccion(ClaveLista lista, qint32 direccion)
{
    const QString sufijo =
        GetSetting(QLatin1String(kSeccionClaves), QLatin1String(sufijoDe(lista)), QString()).trimmed();
    // The key goes in front: directorate 7 with suffix "X" gives "7X". A blank suffix gives an
    // empty text, not the bare "7", because ClaveDisponible takes any non-empty text as a master
    // value.
    return sufijo.isEmpty() ? QString() : QString::number(direccion) + sufijo;
}

QString RutaClaveCompras()
{
    return archivoEnPrograma(QLatin1String(kArchivoAutCompras));
}

QString MaestraCompras()
{
    return ClaveRespaldo(QLatin1String(kArchivoAutCompras), QLatin1String(kRespaldoAutCompras));
}

bool ClaveDisponible(const QString& ruta, const QString& maestra, const QString& quien)
{
    const QString titulo = QStringLiteral("CONTRASEÑA");
    // Has to come before the open test, which would report a file not made yet as unreadable.
    AseguraArchivoClave(ruta);
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No se pudo crear ni leer el archivo de contraseña ") + QFileInfo(ruta).fileName() +
                   QStringLiteral(", verifique que se pueda escribir en la carpeta del programa."),
               vbCritical, titulo);
        return false;
    }
    archivo.close();
    if (!LeeArchivoClave(ruta).isEmpty() || !maestra.isEmpty()) return true;
    MsgBox(QStringLiteral("No se ha establecido la contraseña") + (quien.isEmpty() ? QString() : u' ' + quien) +
               QStringLiteral(" (archivo ") + QFileInfo(ruta).fileName() +
               QStringLiteral("), favor de solicitarla al administrador del sistema."),
           vbInformation, titulo);
    return false;
}

} // namespace talvero::Autorizacion
