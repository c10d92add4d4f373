/*
 * Turns a quotation's key, a supplier's row, the company's parameters and a footer file into the
 * SQL fragments and texts that the printed page and the workbook share. The functions keep no
 * state of their own; the data is read from the connection, the session's parameters or the
 * program folder at each call. CondicionLlave and ValoresLlave belong together: one gives the
 * placeholders, the other their values in the same order. PartesDeTexto and Medio cut texts into
 * pieces and leave the placing to the caller.
 */
#include "purchasing/cotizacion_comun.h"

#include "core/db/connection.h"
#include "core/platform/cp1252.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QFile>

namespace talvero::Cotizaciones {

QString LlaveCotizacion::texto() const
{
    return QStringLiteral("%1-%2-%3").arg(consecutivo).arg(grupo).arg(numero);
}

QString CondicionLlave(const QString& prefijo)
{
    return prefijo + QStringLiteral("SMSC_ConsecCOM = ? AND ") + prefijo + QStringLiteral("SCOC_Grupo = ? AND ") +
           prefijo + QStringLiteral("SCOC_Numero = ?");
}

QVariantList ValoresLlave(const LlaveCotizacion& llave)
{
    return {llave.consecutivo, llave.grupo, llave.numero};
}

QString FechaReporte(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd")) + u'/' + rGenerales::Mes2Letra(fecha.month(), 1) + u'/' +
           fecha.toString(QStringLiteral("yyyy"));
}

QString FechaHoraReporte(const QDateTime& momento)
{
    return FechaReporte(momento.date()) + u' ' + momento.time().toString(QStringLiteral("HH:mm"));
}

bool HayFecha(const QDateTime& fecha)
{
    // The hour is ignored: 1 January 2000 at 23:59 still counts as no date.
    return fecha.isValid() && fecha.date() > QDate(2000, 1, 1);
}

bool EmpresaEs(const QString& texto)
{
    // This is a containment test, so a company that matches kZorumasDeVelasmo matches kZorumas as
    // well, and an empty text matches any name.
    return GLOBALES::NombreEmpresa().toUpper().contains(texto.toUpper());
}

DatosProveedor LeeProveedor(qint32 clave)
{
    DatosProveedor p;
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
    if (rs.eof()) return p;
    const auto texto = [&rs](const char* columna) { return MenuModulo::NzTexto(rs.value(QLatin1String(columna))); };
    p.existe = true;
    p.nombre = rs.value(QStringLiteral("PRO_Nombre")).toString();
    // Empty parts keep their separators: a supplier without any address part gives four blanks,
    // not an empty text, so a caller that skips blank lines has to trim first.
    p.domicilio = QStringList{texto("PRO_Domicilio"), texto("PRO_NumExterior"), texto("PRO_NumInterior"),
                              texto("PRO_Colonia"), texto("PRO_CodigoPostal")}
                      .join(u' ');
    p.ciudad = QStringList{texto("PRO_Ciudad"), texto("PRO_Municipio"), texto("PRO_Estado")}.join(u' ');
    p.telefono = texto("PRO_Telefono");
    p.telefonos = p.telefono + QStringLiteral("  ") + texto("PRO_Fax");
    return p;
}

QString DomicilioEmpresa()
{
    return Parametros.EMP_CalleNumero.trimmed() + u' ' + Parametros.EMP_Referencia.trimmed() + u' ' +
           Parametros.EMP_Colonia.trimmed() + QStringLiteral("  O VIA FAX AL:   ") + Parametros.EMP_Fax.trimmed() +
           QStringLiteral(", ") + Parametros.EMP_Telefono.trimmed();
}

QStringList PieDePagina()
{
    QFile archivo(gDirectorioPrograma + kArchivoPieDePagina);
    // WriteOnly truncates, so the file is opened that way only while it does not exist.
    if (!archivo.exists() && archivo.open(QIODevice::WriteOnly)) archivo.close();
    QStringList lineas;
    if (archivo.open(QIODevice::ReadOnly)) {
        QString texto = cp1252::decode(archivo.readAll());
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        lineas = texto.split(u'\n');
        if (!lineas.isEmpty() && texto.endsWith(u'\n')) lineas.removeLast();
    }
    while (lineas.size() < 10)
        lineas << QString();
    return lineas.mid(0, 10);
}

QString CampoTexto(int n)
{
    return u'\\' + QString(std::max(n - 2, 0), u' ') + u'\\';
}

QStringList PartesDeTexto(const QString& texto, int primera, int siguientes)
{
    QStringList partes;
    QString resto = texto.trimmed();
    while (!resto.isEmpty()) {
        // A width of at least 1 makes every turn consume something, so the loop ends even for a
        // width of 0.
        const int ancho = std::max(1, partes.isEmpty() ? primera : siguientes);
        if (resto.size() <= ancho) {
            partes << resto;
            break;
        }
        // The last blank that leaves the line within its width (the blank itself may fall just past it).
        qsizetype corte = resto.lastIndexOf(u' ', ancho);
        // Without a blank in reach lastIndexOf gives -1 and the word is cut at the width:
        // "ABCDEFGH" at width 5 becomes "ABCDE" and "FGH".
        if (corte <= 0) corte = ancho;
        partes << resto.left(corte).trimmed();
        resto = resto.mid(corte).trimmed();
    }
    return partes;
}

QString Medio(const QString& texto, int desde, int n)
{
    // A position outside the text gives an empty text; Medio("ABCDE", 2, 3) is "BCD".
    if (desde < 1 || desde > texto.size()) return {};
    return texto.mid(desde - 1, n);
}

Decimal ValorCelda(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

} // namespace talvero::Cotizaciones
