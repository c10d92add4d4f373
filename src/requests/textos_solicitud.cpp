/*
 * Turns dates, hours and request codes into short display text, and reads typed dates and hours
 * back into values. The functions keep no state and report bad input through their result, an
 * empty string or an invalid date, so callers test that. The date and time texts build on one
 * another.
 */
#include "requests/textos_solicitud.h"

#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"

#include <QRegularExpression>

namespace talvero::TextosSolicitud {

QString FechaMes(const QDate& fecha)
{
    if (!fecha.isValid()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(rGenerales::Mes2Letra(fecha.month(), 1))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString FechaHora(const QDateTime& momento)
{
    // Without this check an invalid moment would come out as a lone space, since both halves are
    // empty.
    if (!momento.isValid()) return {};
    return FechaMes(momento.date()) + u' ' + Hora(momento);
}

QString Hora(const QDateTime& momento)
{
    if (!momento.isValid()) return {};
    return momento.time().toString(QStringLiteral("HH:mm"));
}

bool FechaPresente(const QDate& fecha)
{
    return fecha.isValid() && fecha > QDate(2000, 1, 1);
}

bool FechaPresente(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return false;
    return FechaPresente(MenuModulo::NzFecha(valor).date());
}

QDate LeeFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression conBarras(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    if (const auto m = conBarras.match(t); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    static const QRegularExpression digitos(QStringLiteral("^\\d{6}(\\d{2})?$"));
    if (digitos.match(t).hasMatch()) {
        int anio = t.mid(4).toInt();
        // Two-digit years pivot at 30: "050329" gives 2029 and "050330" gives 1930.
        if (t.size() == 6) anio += anio < 30 ? 2000 : 1900;
        // An impossible day such as "31022024" passes the pattern, but QDate makes it invalid.
        return QDate(anio, t.mid(2, 2).toInt(), t.left(2).toInt());
    }
    return {};
}

QDate DesdeAbierto(const QDate& desde)
{
    // Unlike in FechaPresente, 01/01/2000 itself counts as a real limit here.
    return desde.isValid() && desde >= QDate(2000, 1, 1) ? desde : QDate(1899, 1, 1);
}

QDate HastaAbierto(const QDate& hasta)
{
    return hasta.isValid() && hasta >= QDate(2000, 1, 1) ? hasta : QDate(2099, 12, 31);
}

int HoraHHMM(const QString& texto, int siVacio)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return siVacio;
    int horas = 0, minutos = 0;
    if (const qsizetype dos = t.indexOf(u':'); dos >= 0) {
        horas = MenuModulo::ValLargo(t.left(dos));
        minutos = MenuModulo::ValLargo(t.mid(dos + 1));
    } else {
        // Without a colon only the digits count, so "7.30" reads as 730, and text with no digits
        // gives 0 rather than `siVacio`.
        QString d;
        for (QChar c : t)
            if (c.isDigit()) d += c;
        if (d.size() <= 2) {
            horas = d.toInt();
        } else {
            horas = d.left(d.size() - 2).toInt();
            minutos = d.right(2).toInt();
        }
    }
    return horas * 100 + minutos;
}

QString TipoCorto(int tipo)
{
    static const char* const textos[] = {"Ord.", "Urg.", "Cont.", "As.Ord.", "As.Urg."};
    // The range test must come before the indexing, as codes start at 1 and the array at 0.
    return tipo >= 1 && tipo <= 5 ? QString::fromLatin1(textos[tipo - 1]) : QString();
}

QString SituacionCorta(int situacion)
{
    static const char* const textos[] = {"Valor.", "Autor.", "Rech.", "Canc.", "Aut.S."};
    return situacion >= 1 && situacion <= 5 ? QString::fromLatin1(textos[situacion - 1]) : QString();
}

} // namespace talvero::TextosSolicitud
