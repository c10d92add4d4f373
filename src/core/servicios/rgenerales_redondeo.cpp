// Roundings of amounts and the reading of typed amounts. The addends (0.005003, 0.0000503,
// 0.0103, 0.3) are the original's: printed totals and cheques already carry their results.
#include "core/servicios/rgenerales.h"

namespace talvero::rGenerales {
namespace {

Decimal constante(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// Fix((x + addend × Sgn(x)) × 10^decimals) / 10^decimals; the addend's product with the sign
// is the addend itself, its opposite or nothing.
Decimal redondea(Decimal x, const Decimal& addend, int decimals)
{
    const int signo = x.sign();
    return (signo > 0 ? x + addend : signo < 0 ? x - addend : x).truncated(decimals);
}

} // namespace

Decimal Redondea2(Decimal x)
{
    static const Decimal addend = constante("0.005003");
    return redondea(x, addend, 2);
}

Decimal Redondea3(Decimal x)
{
    static const Decimal addend = constante("0.0005003");
    return redondea(x, addend, 3);
}

Decimal Redondea4(Decimal x)
{
    static const Decimal addend = constante("0.0000503");
    return redondea(x, addend, 4);
}

Decimal RedondeaCentavos(Decimal x)
{
    static const Decimal twoCents = constante("0.02");
    static const Decimal addend = constante("0.0103"); // half of two cents and 0.0003
    static const Decimal correction = constante("0.3");
    const Decimal sign(x.sign());
    const Decimal multiples = ((x + addend * sign) / twoCents).truncated(0);
    return (multiples * twoCents * Decimal(100) + correction * sign).truncated(0) / Decimal(100);
}

Decimal AMoneda(Decimal value)
{
    static const Decimal limit = constante("922337203685477.5807");
    const Decimal rounded = value.roundedHalfEven(4);
    return rounded.abs() > limit ? Decimal() : rounded;
}

Decimal QuitaComas(QStringView text)
{
    QString plain = text.toString();
    plain.remove(u',');
    return AMoneda(ValDecimal(plain));
}

} // namespace talvero::rGenerales
