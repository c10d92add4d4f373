// The exact decimal type of every amount, price, quantity and percentage in the system.
// A signed 128-bit count of units of 10^-10: sums and products of money never pick up the
// binary fractions that a double carries (100.01 at 16 % must give 16.00 cents-exact).
// Arithmetic whose result does not fit (about 1.7E28) throws ImporteFueraDeRango rather than
// hand back a wrapped figure; every result that fits is exact.
#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <optional>
#include <stdexcept>

namespace talvero {

// The text every caller shows for an amount out of range.
inline constexpr char kImporteFueraDeRango[] = "importe fuera de rango";

// An amount too large for the type: a sum, difference, product, quotient or rounding whose
// result leaves the range. Traps that show an exception's text show kImporteFueraDeRango.
class ImporteFueraDeRango : public std::overflow_error {
public:
    ImporteFueraDeRango() : std::overflow_error(kImporteFueraDeRango) {}
};

// 10^0 to 10^19, every power of ten a 64-bit count holds.
inline constexpr unsigned long long kPotenciasDeDiez[20] = {1ULL,
                                                            10ULL,
                                                            100ULL,
                                                            1000ULL,
                                                            10000ULL,
                                                            100000ULL,
                                                            1000000ULL,
                                                            10000000ULL,
                                                            100000000ULL,
                                                            1000000000ULL,
                                                            10000000000ULL,
                                                            100000000000ULL,
                                                            1000000000000ULL,
                                                            10000000000000ULL,
                                                            100000000000000ULL,
                                                            1000000000000000ULL,
                                                            10000000000000000ULL,
                                                            100000000000000000ULL,
                                                            1000000000000000000ULL,
                                                            10000000000000000000ULL};

class Decimal {
public:
    static constexpr int kScale = 10;
    using Raw = __int128;

    constexpr Decimal() = default;
    constexpr Decimal(int v) { pon(Raw(v) * unit()); }
    constexpr Decimal(long v) { pon(Raw(v) * unit()); }
    constexpr Decimal(long long v) { pon(Raw(v) * unit()); }

    static constexpr Decimal fromRaw(Raw raw)
    {
        Decimal d;
        d.pon(raw);
        return d;
    }
    // Strict reading of "-1234.5678", "+7", ".5" or "1.5E3"; more than ten decimals are
    // rounded half away from zero. Anything else (blanks, commas, letters) gives nullopt.
    static std::optional<Decimal> parse(QStringView text);
    // The value of the double to 15 significant digits: what SQLite's REAL storage of a
    // NUMERIC column holds exactly.
    static Decimal fromDouble(double d);

    constexpr Raw raw() const
    {
        return Raw((static_cast<unsigned __int128>(static_cast<quint64>(alto_)) << 64) | bajo_);
    }
    double toDouble() const;
    long long toLongLong() const; // truncated toward zero
    // decimals < 0: shortest form (no trailing zeros); otherwise exactly that many decimals,
    // rounded half away from zero. Always "." as the decimal point, no thousands separator.
    QString toString(int decimals = -1) const;
    // The same characters, for decimals up to kScale, written into `out` (room for kMaxChars)
    // rather than a new string; answers how many. For formatters that lay out their own text
    // around the digits.
    static constexpr int kMaxChars = 1 + 40 + 1 + kScale;
    int toChars(char16_t* out, int decimals = -1) const;

    Decimal truncated(int decimals = 0) const; // the language's Fix at that scale
    // Halves away from zero / to the even neighbour; ImporteFueraDeRango only when rounding up
    // the very edge of the range leaves it.
    Decimal rounded(int decimals) const;
    Decimal roundedHalfEven(int decimals) const;
    constexpr int sign() const { return alto_ < 0 ? -1 : ((alto_ | qint64(bajo_)) != 0 ? 1 : 0); }
    constexpr bool isZero() const { return (alto_ | qint64(bajo_)) == 0; }
    constexpr Decimal abs() const { return alto_ < 0 ? -*this : *this; }

    // The sign's change, sum and difference: exact, or ImporteFueraDeRango.
    constexpr Decimal operator-() const
    {
        Raw r = 0;
        return enRango(r, __builtin_sub_overflow(Raw(0), raw(), &r));
    }
    constexpr Decimal operator+(Decimal o) const
    {
        Raw r = 0;
        return enRango(r, __builtin_add_overflow(raw(), o.raw(), &r));
    }
    constexpr Decimal operator-(Decimal o) const
    {
        Raw r = 0;
        return enRango(r, __builtin_sub_overflow(raw(), o.raw(), &r));
    }
    // Exact product rounded half away to ten decimals; ImporteFueraDeRango when it does not fit.
    Decimal operator*(Decimal o) const;
    // Quotient to ten decimals, rounded half away; std::domain_error on division by zero,
    // ImporteFueraDeRango when it does not fit.
    Decimal operator/(Decimal o) const;
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }
    Decimal& operator*=(Decimal o) { return *this = *this * o; }
    Decimal& operator/=(Decimal o) { return *this = *this / o; }

    constexpr bool operator==(const Decimal&) const = default;
    constexpr std::strong_ordering operator<=>(const Decimal& o) const { return raw() <=> o.raw(); }

    static constexpr Raw unit() { return Raw(10000000000LL); }
    // From a table up to 10^19: roundings and readings ask for a power of ten at every call.
    static constexpr Raw pow10(int n)
    {
        if (n >= 0 && n < 20) return Raw(kPotenciasDeDiez[n]);
        Raw r = 1;
        while (n-- > 0)
            r *= 10;
        return r;
    }
    // The range is symmetric, so a value's sign can always change: -kMaxRaw to kMaxRaw.
    static constexpr Raw kMaxRaw = Raw(~static_cast<unsigned __int128>(0) >> 1);

private:
    // The result of a checked step: itself when in range, ImporteFueraDeRango otherwise.
    static constexpr Decimal enRango(Raw r, bool desbordo)
    {
        if (desbordo || r < -kMaxRaw) throw ImporteFueraDeRango();
        return fromRaw(r);
    }

    constexpr void pon(Raw r)
    {
        bajo_ = static_cast<quint64>(r);
        alto_ = static_cast<qint64>(static_cast<quint64>(static_cast<unsigned __int128>(r) >> 64));
    }

    // The 128-bit count kept as two 64-bit halves: the type then asks no more alignment than a
    // double, so a QVariant holds an amount in place. One __int128 member (16-byte alignment)
    // made every amount in a field, a result row or a bound value an allocation of its own.
    quint64 bajo_ = 0;
    qint64 alto_ = 0;
};

} // namespace talvero

// Plain bytes: copied and moved as such, and held inside a QVariant (see the members above).
Q_DECLARE_TYPEINFO(talvero::Decimal, Q_PRIMITIVE_TYPE);
Q_DECLARE_METATYPE(talvero::Decimal)
