#include "core/base/decimal.h"

#include <QMetaType>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace talvero {
namespace {

using Raw = Decimal::Raw;
using URaw = unsigned __int128;

// The magnitude of a raw value, the most negative one included.
constexpr URaw magnitud(Raw v)
{
    return v < 0 ? URaw(0) - URaw(v) : URaw(v);
}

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

// Whether a raw value lies strictly within a signed 64-bit integer: there the machine's own
// division serves (amounts and their steps nearly always do).
constexpr bool cabe64(Raw v)
{
    return v > Raw(std::numeric_limits<qint64>::min()) && v < Raw(std::numeric_limits<qint64>::max());
}

// q * step back at the scale, or ImporteFueraDeRango when rounding up left the range.
Decimal escalado(Raw q, Raw step)
{
    // Within 64 bits the machine's checked product (the wide check is a library call).
    if (cabe64(q) && cabe64(step)) {
        qint64 corto = 0;
        if (!__builtin_mul_overflow(qint64(q), qint64(step), &corto)) return Decimal::fromRaw(corto);
    }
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

} // namespace

namespace {

// The plain forms nearly every amount is written in ("-1234.5678", "+7", ".5", "5."), with at
// most 17 digits and 28 decimals: read in 64 bits. Anything else (an exponent, longer digits,
// no digit, a stray character) is nullopt here and goes to the full reading, which gives such
// texts the same value.
std::optional<Raw> leeCorto(QStringView text)
{
    constexpr quint64 kTope = 100000000000000000ULL; // 10^17
    const char16_t* p = text.utf16();
    const char16_t* const fin = p + text.size();
    bool negativo = false;
    if (p < fin && (*p == u'+' || *p == u'-')) negativo = *p++ == u'-';
    quint64 mantisa = 0;
    const char16_t* const inicio = p;
    const char16_t* punto = nullptr;
    for (; p < fin; ++p) {
        const unsigned cifra = unsigned(*p) - unsigned(u'0');
        if (cifra <= 9) {
            if (mantisa >= kTope) return std::nullopt;
            mantisa = mantisa * 10 + cifra;
        } else if (*p == u'.' && !punto) {
            punto = p;
        } else {
            return std::nullopt;
        }
    }
    const int decimales = punto ? int(fin - punto - 1) : 0;
    const bool digito = (fin - inicio) > (punto ? 1 : 0);
    if (!digito || decimales > 28) return std::nullopt;
    Raw raw;
    if (decimales <= Decimal::kScale) {
        raw = Raw(mantisa) * Decimal::pow10(Decimal::kScale - decimales);
    } else {
        // Decimals past the tenth round half away from zero, as the full reading does.
        raw = divRoundHalfAway(Raw(mantisa), Decimal::pow10(decimales - Decimal::kScale));
    }
    return negativo ? -raw : raw;
}

// Any other reading, kept out of parse so the common one stays small.
[[gnu::noinline]] std::optional<Raw> leeLargo(QStringView text);

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    if (const std::optional<Raw> corto = leeCorto(text)) return fromRaw(*corto);
    if (const std::optional<Raw> largo = leeLargo(text)) return fromRaw(*largo);
    return std::nullopt;
}

namespace {

bool esDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The long reading's digits gathered into one integer mantissa: the power of ten it stands below
// the value, and whether the first digit past the significant ones rounds it up.
struct MantisaLarga {
    static constexpr int kMaxSignificant = 36;
    Raw mantissa = 0;
    int significant = 0;
    int scaleShift = 0; // power of ten the mantissa stands below the value
    bool anyDigit = false;
    bool dropped = false; // a digit past the significant ones was 5 or more (first one only)
    bool droppedSeen = false;

    void take(int digit, bool fraction)
    {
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
    }
};

// The digits from `i` on, with those after a decimal point; `i` ends past them.
MantisaLarga leeMantisa(QStringView text, int& i)
{
    MantisaLarga m;
    const int n = int(text.size());
    // A digit's value straight from its code: only '0' to '9' get here.
    while (i < n && esDigito(text[i]))
        m.take(text[i++].unicode() - u'0', false);
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && esDigito(text[i]))
            m.take(text[i++].unicode() - u'0', true);
    }
    return m;
}

// The exponent from `i` on ("e" or "E", a sign, digits); 0 where there is none, nothing for an
// "e" without digits. A long exponent is read in full; a value it pushes beyond the range is
// refused later, one it pushes under the last decimal rounds to 0.
std::optional<int> leeExponente(QStringView text, int& i)
{
    const int n = int(text.size());
    if (i >= n || (text[i] != u'e' && text[i] != u'E')) return 0;
    ++i;
    bool negativo = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negativo = text[i++] == u'-';
    if (i >= n || !esDigito(text[i])) return std::nullopt;
    int exponente = 0;
    while (i < n && esDigito(text[i])) {
        exponente = exponente * 10 + text[i++].digitValue();
        if (exponente > 1000) exponente = 1000;
    }
    return negativo ? -exponente : exponente;
}

// The mantissa moved `shift` powers of ten, to the decimal's own units; nothing past the range.
std::optional<Raw> escalaMantisa(Raw raw, int shift)
{
    constexpr Raw limit = Raw(1) << 120;
    if (shift > 0 && raw != 0) {
        for (int k = 0; k < shift; ++k) {
            if (raw > limit / 10) return std::nullopt;
            raw *= 10;
        }
    } else if (shift < 0) {
        raw = -shift > 38 ? 0 : divRoundHalfAway(raw, Decimal::pow10(-shift));
    }
    if (raw > limit) return std::nullopt;
    return raw;
}

std::optional<Raw> leeLargo(QStringView text)
{
    // All the digits are gathered into one integer mantissa and the decimal point and exponent
    // applied together at the end, so "1.23456789012E2" keeps its last decimals.
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    MantisaLarga m = leeMantisa(text, i);
    if (!m.anyDigit) return std::nullopt;
    const std::optional<int> exponent = leeExponente(text, i);
    if (!exponent || i != text.size()) return std::nullopt;
    if (m.dropped) ++m.mantissa;
    const std::optional<Raw> raw = escalaMantisa(m.mantissa, m.scaleShift + *exponent + Decimal::kScale);
    if (!raw) return std::nullopt;
    return negative ? -*raw : *raw;
}

} // namespace

Decimal Decimal::fromDouble(double d)
{
    if (!std::isfinite(d) || d == 0.0) return Decimal();
    // Scientific notation with 14 decimals is exactly 15 significant digits, wherever the
    // value sits against a power of ten.
    return parse(QString::number(d, 'e', 14)).value_or(Decimal());
}

double Decimal::toDouble() const
{
    const Raw v = raw();
    if (cabe64(v)) {
        const qint64 c = qint64(v), u = qint64(unit());
        const qint64 entero = c / u;
        return double(entero) + double(c % u) / 1e10;
    }
    Raw whole = v / unit();
    Raw frac = v % unit();
    return double(whole) + double(frac) / 1e10;
}

long long Decimal::toLongLong() const
{
    const Raw v = raw();
    if (cabe64(v)) return qint64(v) / qint64(unit());
    return static_cast<long long>(v / unit());
}

int Decimal::toChars(char16_t* out, int decimals) const
{
    // On the magnitude, unsigned: rounding up at the edge of the range still has room.
    const Raw v = raw();
    URaw mag = magnitud(v);
    if (decimals > kScale) decimals = kScale;
    // Amounts fit 64 bits nearly always: there the rounding and the split at the point take the
    // machine's division, not the wide one (grids and printouts write thousands of amounts).
    const bool corto = mag < (URaw(1) << 62);
    if (decimals >= 0 && decimals < kScale) {
        if (corto) {
            const quint64 m = quint64(mag), step = quint64(pow10(kScale - decimals));
            const quint64 r = m % step;
            mag = URaw(m / step + (r >= step - r ? 1 : 0)) * URaw(step);
        } else {
            const URaw step = URaw(pow10(kScale - decimals));
            const URaw r = mag % step;
            mag = (mag / step + (r >= step - r ? 1 : 0)) * step;
        }
    }
    const bool negative = v < 0 && mag != 0;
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

    // Only the decimals written are worked out: those asked for (the rest are zeros after the
    // rounding above), or those up to the last that is not zero.
    int decimalesEscritos = decimals;
    if (decimals < 0) {
        decimalesEscritos = kScale;
        while (decimalesEscritos > 0 && frac % 10 == 0) {
            frac /= 10;
            --decimalesEscritos;
        }
    } else {
        frac /= quint64(pow10(kScale - decimals));
    }
    char16_t fraccion[kScale];
    for (int k = decimalesEscritos - 1; k >= 0; --k) {
        fraccion[k] = char16_t(u'0' + int(frac % 10));
        frac /= 10;
    }

    int largo = 0;
    if (negative) out[largo++] = u'-';
    while (n > 0)
        out[largo++] = entero[--n];
    if (decimalesEscritos > 0) {
        out[largo++] = u'.';
        for (int k = 0; k < decimalesEscritos; ++k)
            out[largo++] = fraccion[k];
    }
    return largo;
}

QString Decimal::toString(int decimals) const
{
    // Written on the stack and made a string once: grids and printouts turn thousands of
    // amounts into text. Decimals past the tenth are zeros.
    char16_t texto[kMaxChars];
    const int largo = toChars(texto, decimals);
    const int ceros = decimals > kScale ? decimals - kScale : 0;
    if (ceros == 0) return QString(reinterpret_cast<const QChar*>(texto), largo);
    QString out;
    out.reserve(largo + ceros);
    out.append(reinterpret_cast<const QChar*>(texto), largo);
    out += QString(ceros, u'0');
    return out;
}

Decimal Decimal::truncated(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    const Raw v = raw();
    if (cabe64(v)) return fromRaw(Raw(qint64(v) / qint64(step)) * step);
    return fromRaw((v / step) * step);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    return escalado(divRoundHalfAway(raw(), step), step);
}

Decimal Decimal::roundedHalfEven(int decimals) const
{
    if (decimals >= kScale) return *this;
    Raw step = pow10(kScale - decimals);
    // As divRoundHalfAway: the machine's division where the amount fits 64 bits.
    constexpr Raw kCorto = Raw(std::numeric_limits<qint64>::max() / 2);
    const Raw valor = raw();
    if (valor > -kCorto && valor < kCorto && step < kCorto) {
        const qint64 v = qint64(valor), d = qint64(step);
        qint64 q = v / d;
        const qint64 r = v % d;
        if (r == 0) return *this; // already at that many decimals (most amounts read)
        const qint64 absR = r < 0 ? -r : r;
        if (absR > d - absR || (absR == d - absR && (q % 2 != 0))) q += v < 0 ? -1 : 1;
        return escalado(q, step);
    }
    Raw q = valor / step;
    Raw r = valor % step;
    Raw absR = r < 0 ? -r : r;
    if (absR > step - absR || (absR == step - absR && (q % 2 != 0))) q += valor < 0 ? -1 : 1;
    return escalado(q, step);
}

Decimal Decimal::operator*(Decimal o) const
{
    // Split each factor at the unit so that the product of the fractions fits. The four
    // partial products all carry the product's sign, so each partial sum lies between 0 and
    // the product: a step overflows exactly when the product does not fit.
    const Raw a = raw(), b = o.raw();
    if (cabe64(a) && cabe64(b)) {
        // Factors of 64 bits (every price, quantity and rate): the same partial products
        // without the wide divisions. The product of the fractions (under 10^20) is divided
        // by the unit in two halves of 10^5 that each fit 64 bits.
        constexpr quint64 kMitad = 100000; // 10^5: the unit is kMitad squared
        const bool negativo = (a < 0) != (b < 0);
        const quint64 ma = a < 0 ? quint64(0) - quint64(qint64(a)) : quint64(qint64(a));
        const quint64 mb = b < 0 ? quint64(0) - quint64(qint64(b)) : quint64(qint64(b));
        const quint64 u = quint64(unit());
        const quint64 a1 = ma / u, a0 = ma % u, b1 = mb / u, b0 = mb % u;
        const quint64 t = a0 * (b0 % kMitad);              // under 10^15
        const quint64 s = a0 * (b0 / kMitad) + t / kMitad; // under 10^15 + 10^10
        quint64 fraccion = s / kMitad;                     // (a0 b0) / unit, truncated
        const quint64 resto = (s % kMitad) * kMitad + t % kMitad;
        if (resto >= u - resto) ++fraccion; // half away from zero
        // a1 b1 unit + a1 b0 + a0 b1 + fraccion, on the magnitudes, wide only where needed.
        const URaw magnitudProducto =
            URaw(a1) * URaw(b1) * URaw(u) + URaw(a1) * URaw(b0) + URaw(a0) * URaw(b1) + URaw(fraccion);
        if (magnitudProducto > URaw(kMaxRaw)) throw ImporteFueraDeRango();
        return fromRaw(negativo ? -Raw(magnitudProducto) : Raw(magnitudProducto));
    }
    const Raw u = unit();
    const Raw a1 = a / u, a0 = a % u;
    const Raw b1 = b / u, b0 = b % u;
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
    const Raw a = raw(), b = o.raw();
    if (b == 0) throw std::domain_error("division by zero");
    const bool negative = (a < 0) != (b < 0);
    const URaw num = magnitud(a);
    const URaw den = magnitud(b);
    const URaw limite = URaw(kMaxRaw);
    constexpr URaw k64 = URaw(1) << 64;
    if (num < k64 && den < k64) {
        // Both of 64 bits: num times the unit fits 128 bits, so the quotient and its remainder
        // come from one division instead of ten digits of long division.
        const URaw escalado = num * URaw(unit());
        URaw q = escalado / den;
        const URaw r = escalado % den;
        if (r >= den - r) ++q; // q stays far under the limit: it is at most num times the unit
        return fromRaw(negative ? -Raw(q) : Raw(q));
    }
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

} // namespace talvero
