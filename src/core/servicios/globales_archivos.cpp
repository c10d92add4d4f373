/*
 * Builds, splits and creates paths, and rewrites a text file as UTF-8. CreaRuta walks the list
 * made by CarpetasDeRuta, parents first, and stops with a message at the first failure, whereas
 * CreaCarpeta scans the path itself and carries on silently. The functions that cut a path at a
 * separator work on the text alone and don't look at the disk.
 */
#include "core/servicios/globales_archivos.h"

#include "core/platform/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace talvero::GLOBALES {
namespace {

bool esSeparador(QChar c)
{
    return c == u'\\' || c == u'/';
}

void muestraError(int numero, const QString& descripcion)
{
    MsgBox(QStringLiteral("Error: %1\nDescripción: %2").arg(numero).arg(descripcion), vbCritical);
}

// The error numbers and texts of the original's file statements.
constexpr int kArchivoNoEncontrado = 53;
constexpr int kErrorDeAcceso = 75;

} // namespace

// "C:\a\b" gives "C:/a/" and "C:/a/b/"; "\\srv\datos\x" gives "//srv/datos/" and "//srv/datos/x/".
// The last part counts as a folder even without a closing separator, so a path passed here must
// not end in a file name.
QStringList CarpetasDeRuta(const QString& ruta)
{
    QStringList carpetas;
    const bool red = ruta.size() >= 2 && esSeparador(ruta[0]) && esSeparador(ruta[1]);
    const bool absoluta = !red && !ruta.isEmpty() && esSeparador(ruta[0]);
    QStringList partes;
    QString parte;
    for (const QChar c : ruta) {
        if (esSeparador(c)) {
            partes << parte;
            parte.clear();
        } else {
            parte += c;
        }
    }
    // The last part has no separator after it to store it in the loop.
    partes << parte;

    QString prefijo = absoluta ? QStringLiteral("/") : QString();
    bool servidorPendiente = red;
    for (const QString& p : partes) {
        // Leading, doubled and closing separators leave empty parts, which name no folder.
        if (p.isEmpty()) continue;
        if (servidorPendiente) { // \\server: kept, never created
            prefijo = QStringLiteral("//") + p + u'/';
            servidorPendiente = false;
            continue;
        }
        prefijo += p + u'/';
        // The drive stays in prefijo, so the folders after it hang from "C:/".
        if (p.endsWith(u':')) continue; // a drive
        carpetas << prefijo;
    }
    return carpetas;
}

void CreaRuta(const QString& ruta)
{
    for (const QString& carpeta : CarpetasDeRuta(ruta)) {
        // mkdir also returns false for a folder that already exists, which would otherwise be
        // shown as an error. It makes a single level, hence the parents-first order.
        if (QFileInfo(carpeta).isDir()) continue;
        if (!QDir().mkdir(carpeta)) {
            muestraError(kErrorDeAcceso, QStringLiteral("Error de acceso a la ruta o al archivo"));
            return;
        }
    }
}

QString RutaDeArchivo(const QString& texto, const QString& separador)
{
    if (texto.isEmpty() || separador.isEmpty()) return {};
    const qsizetype posicion = texto.lastIndexOf(separador);
    if (posicion < 0) return {};
    return texto.left(posicion + separador.size());
}

QString NombreDeArchivo(const QString& ruta, const QString& separador)
{
    if (separador.isEmpty()) return ruta;
    const qsizetype posicion = ruta.lastIndexOf(separador);
    if (posicion < 0) return separador == QStringLiteral(".") ? QString() : ruta;
    // Skips the whole separator, which may be longer than one character; "a.b.xml" with "." gives
    // "xml".
    return ruta.mid(posicion + separador.size());
}

QString ArchivoParaMensaje(const QString& ruta, const QString& carpetaPrograma)
{
    if (carpetaPrograma.trimmed().isEmpty()) return QDir::toNativeSeparators(ruta);
    // A relative ruta is resolved against the process's current folder, not against
    // carpetaPrograma.
    const QString dentro = QDir(QDir::fromNativeSeparators(carpetaPrograma))
                               .relativeFilePath(QFileInfo(QDir::fromNativeSeparators(ruta)).absoluteFilePath());
    // A path outside the program folder comes back climbing with "..", or absolute when it lies on
    // another Windows drive.
    if (dentro.isEmpty() || dentro.startsWith(QStringLiteral("../")) || dentro == QStringLiteral("..") ||
        QDir::isAbsolutePath(dentro))
        return QDir::toNativeSeparators(ruta);
    return QDir::toNativeSeparators(dentro);
}

bool ConvierteArchivoTexto(const QString& origen, const QString& destino)
{
    QFile entrada(origen);
    if (!entrada.exists()) {
        muestraError(kArchivoNoEncontrado, QStringLiteral("No se ha encontrado el archivo"));
        return false;
    }
    if (!entrada.open(QIODevice::ReadOnly)) {
        muestraError(kErrorDeAcceso, QStringLiteral("Error de acceso a la ruta o al archivo"));
        return false;
    }
    // Bytes that aren't valid UTF-8 become replacement characters. Line breaks inside the source
    // are kept; the write below only adds one at the end.
    const QString texto = QString::fromUtf8(entrada.readAll());
    QFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        salida.write((texto + QStringLiteral("\r\n")).toUtf8()) < 0) {
        muestraError(kErrorDeAcceso, QStringLiteral("Error de acceso a la ruta o al archivo"));
        return false;
    }
    return true;
}

} // namespace talvero::GLOBALES

namespace talvero::uFiles {

void CreaCarpeta(const QString& ruta)
{
    const bool red = ruta.size() >= 2 && (ruta[0] == u'\\' || ruta[0] == u'/') && (ruta[1] == u'\\' || ruta[1] == u'/');
    QString normal = ruta;
    normal.replace(u'\\', u'/');
    // Starting at 2 passes over the double separator of a network path. "C:\a\b" tries "C:/" and
    // "C:/a/" but not b; folders already there simply fail in mkdir.
    for (qsizetype i = red ? 2 : 0; i < normal.size(); ++i) {
        if (normal[i] != u'/' || i == 0) continue;
        QDir().mkdir(normal.left(i + 1)); // errors ignored, as always
    }
}

} // namespace talvero::uFiles

namespace talvero::GlobalesResp {

namespace {
qsizetype ultimoSeparador(const QString& ruta)
{
    // Takes the later of the two kinds, so "C:\a/b.txt" is cut at the "/"; -1 when neither occurs.
    return std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
}
} // namespace

QString CarpetaDeRuta(const QString& ruta)
{
    const qsizetype corte = ultimoSeparador(ruta);
    // Drops the separator itself, unlike RutaDeArchivo: "C:\x.bak" gives "C:".
    return corte < 0 ? ruta : ruta.left(corte);
}

QString NombreArchivo(const QString& ruta)
{
    const qsizetype corte = ultimoSeparador(ruta);
    return corte < 0 ? ruta : ruta.mid(corte + 1);
}

} // namespace talvero::GlobalesResp
