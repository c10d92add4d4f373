/*
 * Turns the window's texts into numbers, amounts and dates, and turns values back into the texts
 * that the screen and the document need. The functions keep no state, so they can be called in any
 * order. fechaDeTexto is the one reader of dates, and fechaDocumento builds on it, putting today
 * in place of a missing date. PatronInicio belongs to the SQL searches by beginning and needs a
 * backslash as the query's ESCAPE character.
 */
#include "requests/solicitudmaterial_p.h"

#include "core/platform/printmask.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QVarLengthArray>

namespace talvero::sms {

void ReportaError(const std::exception& e)
{
    GLOBALES::ManejaErrorADO(e);
}

// Grouping commas and the currency sign are dropped first: "$1,250" gives 1250.
qlonglong Numero(const QString& texto)
{
    QString limpio = texto;
    limpio.remove(u',').remove(u'$');
    return rGenerales::ValDecimal(limpio.trimmed()).toLongLong();
}

Decimal Importe(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

QString textoFecha(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate fechaDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    // The first form that fits wins, day before month: 03/04/2024 is 3 April.
    for (const QString& forma : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd"),
                                 QStringLiteral("yyyyMMdd")}) {
        const QDate d = QDate::fromString(t, forma);
        if (d.isValid()) return d;
    }
    return {};
}

QString fechaDocumento(const QString& texto)
{
    QDate d = fechaDeTexto(texto);
    // 1 January 1900 and earlier count as no date.
    if (!d.isValid() || d <= QDate(1900, 1, 1)) d = QDate::currentDate();
    return d.toString(QStringLiteral("yyyyMMdd"));
}

QString momentoDocumento(const QDateTime& momento)
{
    const QDateTime m =
        momento.isValid() && momento.date() > QDate(1900, 1, 1) ? momento : QDateTime::currentDateTime();
    return m.toString(QStringLiteral("yyyyMMdd HH:mm:00"));
}

QString fechaLarga(const QDateTime& momento)
{
    if (!momento.isValid()) return {};
    return momento.toString(QStringLiteral("dd/")) + rGenerales::Mes2Letra(momento.date().month(), 1) +
           momento.toString(QStringLiteral("/yyyy  HH:mm:ss"));
}

QString formato(const Decimal& valor, const char* mascara)
{
    // The mask widened on the stack: the totals format every line's amounts with it.
    QVarLengthArray<char16_t, 32> ancha;
    for (const char* c = mascara; *c; ++c)
        ancha.append(char16_t(uchar(*c)));
    return printmask::formatoNumero(valor, QStringView(ancha.constData(), ancha.size()));
}

QString PatronInicio(const QString& codigo)
{
    QString escapado = codigo;
    // The backslash goes first, or those added for % and _ would be doubled: 5_1 ends as 5\_1%.
    escapado.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return escapado + u'%';
}

// The sign is dropped: 12.34 gives 34, and -7.05 gives 5.
int centavos(const Decimal& valor)
{
    const Decimal redondo = rGenerales::Redondea2(valor).abs();
    return int(((redondo - redondo.truncated(0)) * Decimal(100)).truncated(0).toLongLong());
}

} // namespace talvero::sms
