#include "core/sesion/inicio.h"

#include "core/platform/cp1252.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <optional>

namespace talvero {

namespace {

const QString kPreferencias = QStringLiteral("Preferencias");

// The lines of a Windows-1252 text file; nullopt when it cannot be opened.
std::optional<QStringList> LineasArchivo(const QString& ruta)
{
    QFile file(ruta);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString texto = cp1252::decode(file.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lineas = texto.split(u'\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

} // namespace

namespace ModMain {

QLocale LocalePrograma()
{
    QLocale locale(QLocale::Spanish, QLocale::Mexico);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

QString NumeroDePrueba(const QLocale& numeros)
{
    QLocale locale = numeros;
    locale.setNumberOptions(QLocale::DefaultNumberOptions); // "###,###" always groups
    return locale.toString(123456.12, 'f', 2);
}

bool RevisaConfiguracionRegional(const QLocale& numeros, const QString& formatoFechaCorta)
{
    const QString numero = NumeroDePrueba(numeros);
    const bool numerosBien = numero.size() >= 8 && numero.at(7) == u'.' && numero.at(3) == u',';

    const QDate fecha(2004, 12, 31);
    if (fecha.toString(QStringLiteral("dd/MM/yyyy")) != fecha.toString(formatoFechaCorta))
        MsgBox(QString::fromUtf8(kAvisoFecha), vbCritical, QString::fromUtf8(kTituloRegional));
    if (!numerosBien) {
        MsgBox(QString::fromUtf8(kAvisoNumeros), vbCritical, QString::fromUtf8(kTituloRegional));
        return false;
    }
    return true;
}

bool RevisaConfiguracionRegional()
{
    return RevisaConfiguracionRegional(QLocale(), QString::fromLatin1(kFormatoFecha));
}

int PausaAleatoria()
{
    return 100 + int(QRandomGenerator::global()->bounded(200));
}

QStringList TextosSplash()
{
    return {QStringLiteral("Verificando Base de Datos..."), QStringLiteral("Cargando Módulos y Preferencias..."),
            QStringLiteral("Cargando Interfaz de Usuario..."), QStringLiteral("Iniciando...")};
}

void SecuenciaSplash(const std::function<void(const QString&)>& muestra, const std::function<void(int)>& pausa)
{
    pausa(PausaAleatoria());
    for (const QString& texto : TextosSplash()) {
        muestra(texto);
        pausa(PausaAleatoria());
    }
}

} // namespace ModMain

QString CarpetaPrograma()
{
    QString carpeta = qEnvironmentVariable("TALVERO_DIR");
    if (carpeta.isEmpty() && QCoreApplication::instance()) carpeta = QCoreApplication::applicationDirPath();
    if (carpeta.isEmpty()) carpeta = QDir::currentPath();
    carpeta = QDir::cleanPath(QDir(carpeta).absolutePath());
    return carpeta;
}

QString DirectorioPrograma()
{
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(u'/')) carpeta += u'/';
    return carpeta;
}

void FijaCarpetaPrograma()
{
    gRutaApp = CarpetaPrograma();
    gDirectorioPrograma = DirectorioPrograma();
}

QString TextoVersion()
{
    QStringList partes = QCoreApplication::applicationVersion().split(u'.', Qt::SkipEmptyParts);
    while (partes.size() < 3)
        partes << QStringLiteral("0");
    return QStringLiteral("Ver.") + partes.mid(0, 3).join(u'.');
}

QString NotaActualizacion(const QString& carpeta)
{
    const auto lineas = LineasArchivo(QDir(carpeta).filePath(QStringLiteral("versión.dat")));
    if (!lineas) return {};
    return QStringLiteral("Actualización: ") + (lineas->isEmpty() ? QString() : lineas->first());
}

QString EtiquetaUltimaActualizacion(const QString& carpeta)
{
    const auto lineas = LineasArchivo(QDir(carpeta).filePath(QStringLiteral("version.dat")));
    if (lineas && !lineas->isEmpty()) return QStringLiteral("Última Actualización: 28 Feb 2022 : Ver. 2022");
    return QStringLiteral("Última Actualización: No disponible");
}

QString CreditosAcercaDe(const QString& carpeta, bool* leidos)
{
    const auto lineas = LineasArchivo(QDir(carpeta).filePath(QStringLiteral("distribu.ido")));
    if (leidos) *leidos = lineas.has_value();
    QStringList creditos;
    if (lineas) {
        for (const QString& linea : *lineas) {
            const int corte = int(linea.indexOf(QStringLiteral("   ")));
            if (corte < 0) {
                creditos << linea;
            } else {
                creditos << linea.left(corte).trimmed() << linea.mid(corte).trimmed();
            }
        }
    } else {
        creditos << QString() << QStringLiteral("ZEZURID OVUVUVADODED, IVADORO Z ODORAZUZOVO.")
                 << QStringLiteral("Versión 2022") << QString() << QString()
                 << QStringLiteral("Vaxilon Quenmar, S.A. de C.V.")
                 << QStringLiteral("Av. de los Insurgentes 1457, Piso 3")
                 << QStringLiteral("Col. Tlacoquemécatl, C.P. 03200") << QStringLiteral("Ciudad de México, México")
                 << QString() << QStringLiteral("Visitenos en Internet:") << QStringLiteral("www.vaxilonquenmar.com.mx")
                 << QString() << QStringLiteral("ó escríbanos a:") << QStringLiteral("soporte@vaxilonquenmar.com.mx")
                 << QString() << QString();
    }
    QString texto;
    for (const QString& linea : creditos)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

int VistaSiguiente(int vista, bool avanza)
{
    if (vista < 0 || vista > 2) vista = 0;
    if (avanza) vista = (vista + 1) % 3;
    return vista;
}

int ObtenVista()
{
    return VistaSiguiente(GetSetting(kPreferencias, QStringLiteral("UltimaVista"), QStringLiteral("0")).toInt(), false);
}

void GrabaVista(int vista)
{
    SaveSetting(kPreferencias, QStringLiteral("UltimaVista"), QString::number(vista));
}

QString ObtenEmpresa()
{
    return GetSetting(kPreferencias, QStringLiteral("UltimaEmpresa"));
}

void GrabaEmpresa(const QString& nombreCorto)
{
    SaveSetting(kPreferencias, QStringLiteral("UltimaEmpresa"), nombreCorto);
}

} // namespace talvero
