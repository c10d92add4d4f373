#include "core/servicios/decimal.h"

#include <QMetaType>
#include <cmath>
#include <stdexcept>

namespace talvero {
namespace {

using Raw = Decimal::Raw;

// Divides and rounds half away from zero.
Raw divRoundHalfAway(Raw num, Raw den)
{
    Raw q = num / den;
    Raw r = num % den;
    if (r < 0) r = -r;
    Raw d = den < 0 ? -den : den;
    if (2 * r >= d) q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

// Registers the conversions QVariant needs, so a Decimal in a field reads as text or number.
const bool registered = [] {
    qRegisterMetaType<Decimal>();
    QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toString(); });
    QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
    QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal& d) { return qlonglong(d.toLongLong()); });
    return true;
}();

}  // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    // All the digits are gathered into one integer mantissa and the decimal point and exponent
    // applied together at the end, so "1.23456789012E2" keeps its last decimals.
    constexpr Raw limit = Raw(1) << 120;
    constexpr int kMaxSignificant = 36;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    int i = 0;
    const int n = int(text.size());
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    Raw mantissa = 0;
    int significant = 0;
    int scaleShift = 0;     // power of ten the mantissa stands below the value
    bool anyDigit = false;
    bool dropped = false;   // a digit past the significant ones was 5 or more (first one only)
    bool droppedSeen = false;
    auto take = [&](int digit, bool fraction) {
        anyDigit = true;
        if (significant < kMaxSignificant) {
            mantissa = mantissa * 10 + digit;
            if (mantissa != 0) ++significant;
            if (fraction) --scaleShift;
        } else {
            if (!droppedSeen) dropped = digit >= 5;
            droppedSeen = true;
            if (!fraction) ++scaleShift;
        }
    };
    while (i < n && isDigit(text[i])) take(text[i++].digitValue(), false);
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) take(text[i++].digitValue(), true);
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) expNegative = text[i++] == u'-';
        if (i >= n || !isDigit(text[i])) return std::nullopt;
        // A long exponent is read in full; a value it pushes beyond the range is refused
        // below, one it pushes under the last decimal rounds to 0.
        while (i < n && isDigit(text[i])) {
            exponent = exponent * 10 + text[i++].digitValue();
            if (exponent > 1000) exponent = 1000;
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    if (dropped) ++mantissa;

    Raw raw = mantissa;
    const int shift = scaleShift + exponent + kScale;
    if (shift > 0 && raw != 0) {
        for (int k = 0; k < shift; ++k) {
            if (raw > limit / 10) return std::nullopt;
            raw *= 10;
        }
    } else if (shift < 0) {
        raw = -shift > 38 ? 0 : divRoundHalfAway(raw, pow10(-shift));
    }
    if (raw > limit) return std::nullopt;
    return fromRaw(negative ? -raw : raw);
}

Decimal Decimal::fromDouble(double d)
{
    if (!std::isfinite(d) || d == 0.0) return Decimal();
    // Scientific notation with 14 decimals is exactly 15 significant digits, wherever the
    // value sits against a power of ten.
    return parse(QString::number(d, 'e', 14)).value_or(Decimal());
}

double Decimal::toDouble() const
{
    Raw whole = raw_ / unit();
    Raw frac = raw_ % unit();
    return double(whole) + double(frac) / 1e10;
}

long long Decimal::toLongLong() const { return static_cast<long long>(raw_ / unit()); }

QString Decimal::toString(int decimals) const
{
    Raw value = raw_;
    int shown = decimals;
    if (decimals >= 0 && decimals < kScale) value = divRoundHalfAway(raw_, pow10(kScale - decimals)) * pow10(kScale - decimals);
    const bool negative = value < 0;
    unsigned __int128 mag = negative ? static_cast<unsigned __int128>(-value) : static_cast<unsigned __int128>(value);
    unsigned __int128 whole = mag / static_cast<unsigned __int128>(unit());
    unsigned __int128 frac = mag % static_cast<unsigned __int128>(unit());

    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(whole % 10)));
        whole /= 10;
    } while (whole != 0);

    QString fracText(kScale, u'0');
    for (int k = kScale - 1; k >= 0; --k) {
        fracText[k] = QChar(u'0' + int(frac % 10));
        frac /= 10;
    }
    if (shown < 0) {
        while (fracText.endsWith(u'0')) fracText.chop(1);
    } else if (shown <= kScale) {
        fracText.truncate(shown);
    } else {
        fracText += QString(shown - kScale, u'0');
    }
    QString out = digits;
    if (!fracText.isEmpty()) out += u'.' + fracText;
    if (negative) out.prepend(u'-');
    return out;
}

Decimal Decimal::truncated(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    return fromRaw((raw_ / step) * step);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    return fromRaw(divRoundHalfAway(raw_, step) * step);
}

Decimal Decimal::roundedHalfEven(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    Raw q = raw_ / step;
    Raw r = raw_ % step;
    Raw absR = r < 0 ? -r : r;
    if (2 * absR > step || (2 * absR == step && (q % 2 != 0))) q += raw_ < 0 ? -1 : 1;
    return fromRaw(q * step);
}

Decimal Decimal::operator*(Decimal o) const
{
    // Split each factor at the unit so no partial product leaves 128 bits.
    const Raw u = unit();
    Raw a1 = raw_ / u, a0 = raw_ % u;
    Raw b1 = o.raw_ / u, b0 = o.raw_ % u;
    Raw result = a1 * b1 * u + a1 * b0 + a0 * b1 + divRoundHalfAway(a0 * b0, u);
    return fromRaw(result);
}

Decimal Decimal::operator/(Decimal o) const
{
    if (o.raw_ == 0) throw std::domain_error("division by zero");
    const bool negative = (raw_ < 0) != (o.raw_ < 0);
    Raw num = raw_ < 0 ? -raw_ : raw_;
    Raw den = o.raw_ < 0 ? -o.raw_ : o.raw_;
    Raw q = num / den;
    Raw r = num % den;
    for (int k = 0; k < kScale; ++k) {
        r *= 10;
        q = q * 10 + r / den;
        r %= den;
    }
    if (2 * r >= den) ++q;
    return fromRaw(negative ? -q : q);
}

}  // namespace talvero
