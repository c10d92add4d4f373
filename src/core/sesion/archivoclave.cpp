// Passcode files (*.PSW) and the judging of a passcode dialog's entries.
#include "core/sesion/archivoclave.h"

#include "core/platform/cp1252.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace talvero {

namespace {
constexpr int kDesplazamiento = 100;
} // namespace

QByteArray CodificaClave(const QString& clave)
{
    QByteArray linea;
    for (QChar c : clave) {
        const unsigned char codigo = cp1252::code(c);
        // Only codes 32 to 155 fit in a byte after the shift; "?" stands for a character the
        // code page lacks, so it is refused too unless it was typed.
        if (codigo < 32 || codigo + kDesplazamiento > 255 || (codigo == '?' && c != u'?')) return {};
        linea.append(char(codigo + kDesplazamiento));
    }
    return linea;
}

QString DecodificaClave(const QByteArray& linea)
{
    // As many characters as the line has without the blanks around it, taken from the start of
    // the line (only the blank counts: a stored 0xA0 is the passcode character "<").
    qsizetype inicio = 0, fin = linea.size();
    while (inicio < fin && linea.at(inicio) == ' ')
        ++inicio;
    while (fin > inicio && linea.at(fin - 1) == ' ')
        --fin;
    QByteArray codigos = linea.left(fin - inicio);
    for (char& c : codigos)
        c = char(quint8(c) - kDesplazamiento);
    return cp1252::decode(codigos);
}

QString LeeArchivoClave(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return {};
    QByteArray linea = archivo.readLine();
    while (linea.endsWith('\n') || linea.endsWith('\r'))
        linea.chop(1);
    return DecodificaClave(linea);
}

bool GrabaArchivoClave(const QString& ruta, const QString& clave)
{
    const QString limpia = rGenerales::Trim(clave);
    const QByteArray linea = CodificaClave(limpia);
    if (linea.isEmpty() && !limpia.isEmpty()) return false;
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    archivo.write(linea + "\r\n");
    return archivo.commit();
}

void AseguraArchivoClave(const QString& ruta)
{
    if (QFile::exists(ruta)) return;
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly)) archivo.close();
}

QString ClaveRespaldo(const QString& archivo, const QString& defecto)
{
    return GetSetting(QLatin1String(kSeccionClaves), QFileInfo(archivo).completeBaseName(), defecto);
}

bool IntentosClave::Falla()
{
    ++fallidos_;
    ui().beep();
    if (fallidos_ < kMaximo) return false;
    MsgBox(QStringLiteral("Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"),
           vbInformation, kTituloContrasena);
    return true;
}

ValidacionClave::ValidacionClave(QString ruta, QString respaldo)
    : ruta_(std::move(ruta)), respaldo_(std::move(respaldo))
{
}

void ValidacionClave::Activa()
{
    AseguraArchivoClave(ruta_);
    actual_ = LeeArchivoClave(ruta_);
    if (actual_.isEmpty()) actual_ = respaldo_;
}

ValidacionClave::Juicio ValidacionClave::Evalua(const QString& entrada)
{
    const bool aceptada = (!actual_.isEmpty() && rGenerales::Trim(entrada) == actual_) ||
                          (!respaldo_.isEmpty() && entrada.toUpper() == respaldo_);
    if (aceptada) return Juicio::Aceptada;
    return intentos_.Falla() ? Juicio::Agotada : Juicio::Reintentar;
}

bool ValidacionClave::ValidaNueva(const QString& nueva)
{
    if (!rGenerales::Trim(nueva).isEmpty()) return true;
    MsgBox(QStringLiteral("Debe de especificar CONTRASEÑA, Verifique..."), vbCritical, kTituloContrasena);
    return false;
}

bool ValidacionClave::ValidaConfirmacion(const QString& nueva, const QString& confirmacion)
{
    if (rGenerales::Trim(confirmacion).isEmpty()) {
        MsgBox(QStringLiteral("Debe de especificar CONTRASEÑA para comprobar, Verifique..."), vbCritical,
               kTituloContrasena);
        return false;
    }
    if (confirmacion == nueva) return true;
    MsgBox(QStringLiteral("La contraseña NO ES IGUAL a la que dió inicialmente, intente de nuevo..."), vbCritical,
           kTituloContrasena);
    return false;
}

bool ValidacionClave::CambiaClave(const QString& nueva)
{
    if (GrabaArchivoClave(ruta_, nueva)) return true;
    const QString limpia = rGenerales::Trim(nueva);
    if (!limpia.isEmpty() && CodificaClave(limpia).isEmpty()) {
        // Characters beyond the file's range (accented letters, "ñ") cannot be stored: say so
        // rather than keep a passcode nobody can type back.
        MsgBox(QStringLiteral("La contraseña no se pudo guardar: use letras sin acento, números y signos comunes."),
               vbCritical, kTituloContrasena);
    } else {
        // The folder refused the file (no right to write in it, a full disk).
        MsgBox(QStringLiteral("La contraseña no se pudo guardar en el archivo ") + QFileInfo(ruta_).fileName() +
                   QStringLiteral(", verifique que se pueda escribir en la carpeta del programa."),
               vbCritical, kTituloContrasena);
    }
    return false;
}

} // namespace talvero
