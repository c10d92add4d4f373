// Typed amounts, zero padding and amounts in words.
#include "core/servicios/globales_numeros.h"

#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"

#include <QVarLengthArray>
#include <array>

namespace talvero::GLOBALES {

// Drops the marks wherever they stand, so "-$ 1,234.50" leaves "-1234.50"; whatever else the text
// holds goes on to ValDecimal, and AMoneda then takes the number to currency.
Decimal ValorMoneda(QStringView text)
{
    // Most texts carry no sign, comma or blank to drop: read as they are. The others are
    // kept on the stack: a long document reads thousands of these in one save.
    qsizetype i = 0;
    while (i < text.size() && text[i] != u'$' && text[i] != u',' && text[i] != u' ')
        ++i;
    if (i == text.size()) return rGenerales::AMoneda(rGenerales::ValDecimal(text));
    // Up to 64 characters fit in the array itself; a longer text moves to the heap, so length sets
    // no limit. The prefix already scanned is copied whole and filtering starts at the first mark:
    // for "1,234" the prefix is "1".
    QVarLengthArray<QChar, 64> kept;
    kept.append(text.constData(), i);
    for (; i < text.size(); ++i)
        if (text[i] != u'$' && text[i] != u',' && text[i] != u' ') kept.append(text[i]);
    return rGenerales::AMoneda(rGenerales::ValDecimal(QStringView(kept.constData(), kept.size())));
}

QString RellenaCeros(const QVariant& value, int width)
{
    if (width < 1) return QString();
    const QString text = rGenerales::ValDecimal(value).toString();
    // Returning here when the text already fills the width keeps the count of zeros below
    // positive. The minus sign counts in the width: "-7" in four places has two characters and
    // takes two zeros.
    if (text.size() >= width) return text;
    // The zeros go after a minus sign: -7 in four places is "-007".
    const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
    return text.left(sign) + QString(width - text.size(), u'0') + text.mid(sign);
}

namespace {

// Indexed by the number itself, 0 to 29. Every entry but the first ends in a blank, so words join
// without separators, and the empty first one adds nothing after a round hundred. One is "UN"
// because a suffix or the currency name follows it.
const std::array<const char*, 30> kUnidades = {"",
                                               "UN ",
                                               "DOS ",
                                               "TRES ",
                                               "CUATRO ",
                                               "CINCO ",
                                               "SEIS ",
                                               "SIETE ",
                                               "OCHO ",
                                               "NUEVE ",
                                               "DIEZ ",
                                               "ONCE ",
                                               "DOCE ",
                                               "TRECE ",
                                               "CATORCE ",
                                               "QUINCE ",
                                               "DIECISEIS ",
                                               "DIECISIETE ",
                                               "DIECIOCHO ",
                                               "DIECINUEVE ",
                                               "VEINTE ",
                                               "VEINTIUN ",
                                               "VEINTIDOS ",
                                               "VEINTITRES ",
                                               "VEINTICUATRO ",
                                               "VEINTICINCO ",
                                               "VEINTISEIS ",
                                               "VEINTISIETE ",
                                               "VEINTIOCHO ",
                                               "VEINTINUEVE "};
// Indexed by the tens digit. Numbers up to 29 come whole from kUnidades, so only entries 3 to 9
// are reached; the earlier ones keep index and digit equal.
const std::array<const char*, 10> kDecenas = {"",           "DIEZ ",    "VEINTE ",  "TREINTA ", "CUARENTA ",
                                              "CINCUENTA ", "SESENTA ", "SETENTA ", "OCHENTA ", "NOVENTA "};
const std::array<const char*, 10> kCentenas = {"",
                                               "CIENTO ",
                                               "DOSCIENTOS ",
                                               "TRESCIENTOS ",
                                               "CUATROCIENTOS ",
                                               "QUINIENTOS ",
                                               "SEISCIENTOS ",
                                               "SETECIENTOS ",
                                               "OCHOCIENTOS ",
                                               "NOVECIENTOS "};
// Suffix of each group of three digits, from the billions down to the units.
const std::array<const char*, 5> kSufijos = {"BILLONES ", "MIL ", "MILLONES ", "MIL ", ""};

// Words of one group of three digits (not "000"), without its suffix.
QString palabrasDeGrupo(const QString& grupo)
{
    // Exactly one hundred is "CIEN"; 101 to 199 take "CIENTO" from the table.
    if (grupo == u"100") return QStringLiteral("CIEN ");
    QString words = QLatin1String(kCentenas[grupo.at(0).digitValue()]);
    const int b = grupo.mid(1).toInt();
    if (b > 29) {
        words += QLatin1String(kDecenas[b / 10]);
        if (b % 10 != 0) words += QStringLiteral("Y ") + QLatin1String(kUnidades[b % 10]);
    } else {
        words += QLatin1String(kUnidades[b]);
    }
    return words;
}

// The whole part, 0 to 10^15 - 1, in words.
QString palabrasDeEntero(long long whole)
{
    // Zero is answered here because the loop skips groups of "000" and would return no words.
    if (whole == 0) return QStringLiteral("CERO ");
    // Fifteen digits fill the five groups of kSufijos: 1234567 becomes 000 000 001 234 567 and
    // reads "UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE ".
    const QString digits = QString::number(whole).rightJustified(15, u'0');
    QString words;
    for (int g = 0; g < 5; ++g) {
        const QString grupo = digits.mid(3 * qsizetype(g), 3);
        QString suffix = QLatin1String(kSufijos[g]);
        if (grupo == u"000") {
            // "CINCO MIL MILLONES": the millions group names the thousands of millions before it.
            if (g == 2 && digits.mid(3, 3) != u"000") words += suffix;
            continue;
        }
        // One billion, one million: BILLON, MILLON; but after some thousands of millions the
        // million is one more of them, "UN MIL UN MILLONES".
        const bool milesDeMillones = g == 2 && digits.mid(3, 3) != u"000";
        // The first six letters of "BILLONES " and "MILLONES " are their singulars, so one cut
        // serves both groups.
        if (grupo == u"001" && (g == 0 || g == 2) && !milesDeMillones) suffix = suffix.left(6) + u' ';
        words += palabrasDeGrupo(grupo) + suffix;
    }
    return words;
}

} // namespace

QString NumeroALetras(Decimal amount, const QString& currency)
{
    static const Decimal limit(1000000000000000LL);
    static const Decimal fifthOfCent = *Decimal::parse(u"0.002");
    const QString sign = amount.sign() < 0 ? QStringLiteral("MENOS ") : QString();
    amount = amount.abs();
    // The whole part gets the same fifth of a cent as the cents, so a carry reaches both: 9.998
    // becomes 10.000 and gives 10, while its fraction gives 100 cents, which the remainder below
    // turns into 00. 9.995 stays at 9 with 99 cents.
    const Decimal wholePart = (amount + fifthOfCent).truncated(0);
    // The carry can itself reach the limit: 999999999999999.999 is below it, but its whole part
    // becomes 10^15, whose sixteen digits would put the groups out of step.
    if (amount >= limit || wholePart >= limit) {
        ui().beep();
        return QString();
    }
    const long long whole = wholePart.toLongLong();
    const long long cents =
        (((amount - amount.truncated(0) + fifthOfCent) * Decimal(100)).truncated(0).toLongLong() + 100) % 100;
    const QString centsText = QString::number(cents).rightJustified(2, u'0');
    // The words end in a blank, so the currency name follows directly; each return below closes
    // the parenthesis.
    const QString words = u'(' + sign + palabrasDeEntero(whole);

    if (currency.isEmpty()) return words + QStringLiteral("PESOS ") + centsText + QStringLiteral("/100 M.N.)");
    const qsizetype slash = currency.indexOf(u'/');
    if (slash >= 0)
        return words + currency.left(slash) + u' ' + centsText + QStringLiteral("/100 ") + currency.mid(slash + 1) +
               u')';
    return words + currency + u' ' + centsText + QStringLiteral("/100)");
}

} // namespace talvero::GLOBALES
