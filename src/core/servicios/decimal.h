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

class Decimal {
public:
    static constexpr int kScale = 10;
    using Raw = __int128;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : raw_(Raw(v) * unit()) {}
    constexpr Decimal(long v) : raw_(Raw(v) * unit()) {}
    constexpr Decimal(long long v) : raw_(Raw(v) * unit()) {}

    static constexpr Decimal fromRaw(Raw raw) { Decimal d; d.raw_ = raw; return d; }
    // Strict reading of "-1234.5678", "+7", ".5" or "1.5E3"; more than ten decimals are
    // rounded half away from zero. Anything else (blanks, commas, letters) gives nullopt.
    static std::optional<Decimal> parse(QStringView text);
    // The value of the double to 15 significant digits: what SQLite's REAL storage of a
    // NUMERIC column holds exactly.
    static Decimal fromDouble(double d);

    constexpr Raw raw() const { return raw_; }
    double toDouble() const;
    long long toLongLong() const;  // truncated toward zero
    // decimals < 0: shortest form (no trailing zeros); otherwise exactly that many decimals,
    // rounded half away from zero. Always "." as the decimal point, no thousands separator.
    QString toString(int decimals = -1) const;

    Decimal truncated(int decimals = 0) const;       // the language's Fix at that scale
    // Halves away from zero / to the even neighbour; ImporteFueraDeRango only when rounding up
    // the very edge of the range leaves it.
    Decimal rounded(int decimals) const;
    Decimal roundedHalfEven(int decimals) const;
    constexpr int sign() const { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }
    constexpr bool isZero() const { return raw_ == 0; }
    constexpr Decimal abs() const { return raw_ < 0 ? -*this : *this; }

    // The sign's change, sum and difference: exact, or ImporteFueraDeRango.
    constexpr Decimal operator-() const
    {
        Raw r = 0;
        return enRango(r, __builtin_sub_overflow(Raw(0), raw_, &r));
    }
    constexpr Decimal operator+(Decimal o) const
    {
        Raw r = 0;
        return enRango(r, __builtin_add_overflow(raw_, o.raw_, &r));
    }
    constexpr Decimal operator-(Decimal o) const
    {
        Raw r = 0;
        return enRango(r, __builtin_sub_overflow(raw_, o.raw_, &r));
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
    constexpr std::strong_ordering operator<=>(const Decimal& o) const { return raw_ <=> o.raw_; }

    static constexpr Raw unit() { return Raw(10000000000LL); }
    static constexpr Raw pow10(int n) { Raw r = 1; while (n-- > 0) r *= 10; return r; }
    // The range is symmetric, so a value's sign can always change: -kMaxRaw to kMaxRaw.
    static constexpr Raw kMaxRaw = Raw(~static_cast<unsigned __int128>(0) >> 1);

private:
    // The result of a checked step: itself when in range, ImporteFueraDeRango otherwise.
    static constexpr Decimal enRango(Raw r, bool desbordo)
    {
        if (desbordo || r < -kMaxRaw) throw ImporteFueraDeRango();
        return fromRaw(r);
    }

    // Eight-byte aligned (the integer's own alignment is sixteen): a QVariant then keeps the
    // value inside itself instead of allocating a block for each amount that crosses the
    // database layer, and every statement's values and every row read carry many amounts.
    Raw raw_ __attribute__((packed, aligned(8))) = 0;
};

}  // namespace talvero

Q_DECLARE_METATYPE(talvero::Decimal)
