// The exact decimal type of every amount, price, quantity and percentage in the system.
// A signed 128-bit count of units of 10^-10: sums and products of money never pick up the
// binary fractions that a double carries (100.01 at 16 % must give 16.00 cents-exact).
#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <optional>

namespace talvero {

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
    Decimal rounded(int decimals) const;             // halves away from zero
    Decimal roundedHalfEven(int decimals) const;     // halves to the even neighbour
    constexpr int sign() const { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }
    constexpr bool isZero() const { return raw_ == 0; }
    constexpr Decimal abs() const { return fromRaw(raw_ < 0 ? -raw_ : raw_); }

    constexpr Decimal operator-() const { return fromRaw(-raw_); }
    constexpr Decimal operator+(Decimal o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Decimal operator-(Decimal o) const { return fromRaw(raw_ - o.raw_); }
    Decimal operator*(Decimal o) const;  // exact product rounded half away to ten decimals
    Decimal operator/(Decimal o) const;  // throws std::domain_error on division by zero
    Decimal& operator+=(Decimal o) { raw_ += o.raw_; return *this; }
    Decimal& operator-=(Decimal o) { raw_ -= o.raw_; return *this; }
    Decimal& operator*=(Decimal o) { return *this = *this * o; }
    Decimal& operator/=(Decimal o) { return *this = *this / o; }

    constexpr bool operator==(const Decimal&) const = default;
    constexpr std::strong_ordering operator<=>(const Decimal& o) const { return raw_ <=> o.raw_; }

    static constexpr Raw unit() { return Raw(10000000000LL); }
    static constexpr Raw pow10(int n) { Raw r = 1; while (n-- > 0) r *= 10; return r; }

private:
    Raw raw_ = 0;
};

}  // namespace talvero

Q_DECLARE_METATYPE(talvero::Decimal)
