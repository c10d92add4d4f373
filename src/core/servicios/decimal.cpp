#include "core/servicios/decimal.h"

#include <QMetaType>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace talvero {
namespace {

using Raw = Decimal::Raw;
using URaw = unsigned __int128;

// The magnitude of a raw value, the most negative one included.
constexpr URaw magnitud(Raw v) { return v < 0 ? URaw(0) - URaw(v) : URaw(v); }

// Divides and rounds half away from zero (den > 0, as every caller passes a power of ten).
Raw divRoundHalfAway(Raw num, Raw den)
{
    // Amounts and their steps fit 64 bits nearly always: there the division is the machine's
    // own, not the wide one (a grid's totals round thousands of amounts).
    constexpr Raw kCorto = Raw(std::numeric_limits<qint64>::max() / 2);
    if (num > -kCorto && num < kCorto && den > 0 && den < kCorto) {
        const qint64 n = qint64(num), d = qint64(den);
        qint64 q = n / d, r = n % d;
        if (r < 0) r = -r;
        if (r >= d - r) q += n < 0 ? -1 : 1;
        return q;
    }
    Raw q = num / den;
    Raw r = num % den;
    if (r < 0) r = -r;
    if (r >= den - r) q += num < 0 ? -1 : 1;
    return q;
}

// q * step back at the scale, or ImporteFueraDeRango when rounding up left the range.
Decimal escalado(Raw q, Raw step)
{
    Raw r = 0;
    if (__builtin_mul_overflow(q, step, &r) || r < -Decimal::kMaxRaw) throw ImporteFueraDeRango();
    return Decimal::fromRaw(r);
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
    // A digit's value straight from its code: only '0' to '9' get here.
    while (i < n && isDigit(text[i])) take(text[i++].unicode() - u'0', false);
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) take(text[i++].unicode() - u'0', true);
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
    // On the magnitude, unsigned: rounding up at the edge of the range still has room.
    URaw mag = magnitud(raw_);
    const int shown = decimals;
    // Amounts fit 64 bits nearly always: there the rounding and the split at the point take the
    // machine's division, not the wide one (grids and printouts write thousands of amounts).
    const bool corto = mag < (URaw(1) << 62);
    if (decimals >= 0 && decimals < kScale) {
        if (corto) {
            const quint64 m = quint64(mag), step = quint64(pow10(kScale - decimals));
            const quint64 r = m % step;
            mag = URaw((m / step + (r >= step - r ? 1 : 0)) * step);
        } else {
            const URaw step = URaw(pow10(kScale - decimals));
            const URaw r = mag % step;
            mag = (mag / step + (r >= step - r ? 1 : 0)) * step;
        }
    }
    const bool negative = raw_ < 0 && mag != 0;
    URaw whole;
    quint64 frac;
    if (mag < (URaw(1) << 63)) {
        const quint64 m = quint64(mag), u = quint64(unit());
        whole = m / u;
        frac = m % u;
    } else {
        whole = mag / URaw(unit());
        frac = quint64(mag % URaw(unit()));
    }

    // Written into one buffer: grids and printouts turn thousands of amounts into text.
    char16_t entero[40];
    int n = 0;
    // The wide division only while the whole part needs more than 64 bits.
    while (whole > URaw(std::numeric_limits<quint64>::max())) {
        entero[n++] = char16_t(u'0' + int(whole % 10));
        whole /= 10;
    }
    quint64 w = quint64(whole);
    do {
        entero[n++] = char16_t(u'0' + int(w % 10));
        w /= 10;
    } while (w != 0);

    char16_t fraccion[kScale];
    for (int k = kScale - 1; k >= 0; --k) {
        fraccion[k] = char16_t(u'0' + int(frac % 10));
        frac /= 10;
    }
    int decimalesEscritos = kScale;
    if (shown < 0) {
        while (decimalesEscritos > 0 && fraccion[decimalesEscritos - 1] == u'0') --decimalesEscritos;
    } else if (shown <= kScale) {
        decimalesEscritos = shown;
    }
    const int ceros = shown > kScale ? shown - kScale : 0;

    QString out;
    out.reserve(1 + n + 1 + decimalesEscritos + ceros);
    if (negative) out += u'-';
    while (n > 0) out += QChar(entero[--n]);
    if (decimalesEscritos + ceros > 0) {
        out += u'.';
        out.append(reinterpret_cast<const QChar*>(fraccion), decimalesEscritos);
        if (ceros > 0) out += QString(ceros, u'0');
    }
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
    return escalado(divRoundHalfAway(raw_, step), step);
}

Decimal Decimal::roundedHalfEven(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    // As divRoundHalfAway: the machine's division where the amount fits 64 bits.
    constexpr Raw kCorto = Raw(std::numeric_limits<qint64>::max() / 2);
    if (raw_ > -kCorto && raw_ < kCorto && step < kCorto) {
        const qint64 v = qint64(raw_), d = qint64(step);
        qint64 q = v / d;
        const qint64 r = v % d;
        const qint64 absR = r < 0 ? -r : r;
        if (absR > d - absR || (absR == d - absR && (q % 2 != 0))) q += v < 0 ? -1 : 1;
        return escalado(q, step);
    }
    Raw q = raw_ / step;
    Raw r = raw_ % step;
    Raw absR = r < 0 ? -r : r;
    if (absR > step - absR || (absR == step - absR && (q % 2 != 0))) q += raw_ < 0 ? -1 : 1;
    return escalado(q, step);
}

Decimal Decimal::operator*(Decimal o) const
{
    // Split each factor at the unit so that the product of the fractions fits. The four
    // partial products all carry the product's sign, so each partial sum lies between 0 and
    // the product: a step overflows exactly when the product does not fit.
    const Raw u = unit();
    const Raw a1 = raw_ / u, a0 = raw_ % u;
    const Raw b1 = o.raw_ / u, b0 = o.raw_ % u;
    Raw enteros = 0, cruzado1 = 0, cruzado2 = 0, suma = 0;
    bool desbordo = __builtin_mul_overflow(a1, b1, &enteros);
    desbordo = desbordo || __builtin_mul_overflow(enteros, u, &enteros);
    desbordo = desbordo || __builtin_mul_overflow(a1, b0, &cruzado1);
    desbordo = desbordo || __builtin_mul_overflow(a0, b1, &cruzado2);
    desbordo = desbordo || __builtin_add_overflow(enteros, cruzado1, &suma);
    desbordo = desbordo || __builtin_add_overflow(suma, cruzado2, &suma);
    desbordo = desbordo || __builtin_add_overflow(suma, divRoundHalfAway(a0 * b0, u), &suma);
    return enRango(suma, desbordo);
}

Decimal Decimal::operator/(Decimal o) const
{
    if (o.raw_ == 0) throw std::domain_error("division by zero");
    const bool negative = (raw_ < 0) != (o.raw_ < 0);
    const URaw num = magnitud(raw_);
    const URaw den = magnitud(o.raw_);
    const URaw limite = URaw(kMaxRaw);
    URaw q = num / den;
    URaw r = num % den;
    for (int k = 0; k < kScale; ++k) {
        // The next digit is 10r / den. The divisor may be close to 2^127, so 10r is built by
        // ten additions reduced modulo den as they go (each sum stays under 2 den <= 2^128).
        URaw digito = 0, resto = 0;
        for (int i = 0; i < 10; ++i) {
            resto += r;
            if (resto >= den) {
                resto -= den;
                ++digito;
            }
        }
        if (q > (limite - digito) / 10) throw ImporteFueraDeRango();
        q = q * 10 + digito;
        r = resto;
    }
    if (r >= den - r) {
        if (q == limite) throw ImporteFueraDeRango();
        ++q;
    }
    return fromRaw(negative ? -Raw(q) : Raw(q));
}

}  // namespace talvero
