/*
 * Enciphers text by replacing each character with another of a fixed alphabet. A character becomes
 * its position, a shift drawn from its place in the text and the key's sum is added or taken away,
 * and the result wraps round to a character again. Both directions run the same walk, so they undo
 * each other for characters of the alphabet.
 */
#include "core/servicios/mcrypt.h"

#include "core/platform/cp1252.h"

#include <array>

namespace talvero::mCrypt {
namespace {

// Sum of the key's character codes in the workstation's ANSI code page (Windows-1252):
// the cipher depends only on this number.
long long sumaClave(const QString& key)
{
    long long sum = 0;
    // Through unsigned char, codes above 127 count as positive even where char is signed;
    // otherwise an accented key would give another sum.
    for (char byte : cp1252::encode(key))
        sum += static_cast<unsigned char>(byte);
    return sum;
}

// Shift of the i-th character (i from 1) by i modulo 6.
long long desplazamiento(long long i, long long s)
{
    switch (i % 6) {
    case 1:
        return s - 4;
    case 2:
        return 6 - s;
    case 3:
        return s + 1;
    case 4:
        return 7 - s;
    case 5:
        return s;
    default:
        return 2 - s;
    }
}

// Position of each code point 0-255 in the alphabet (0 = absent).
const std::array<int, 256>& posiciones()
{
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        const QString& alphabet = PreparaAlfabeto();
        for (int i = 0; i < alphabet.size(); ++i)
            t[alphabet.at(i).unicode()] = i + 1;
        return t;
    }();
    return table;
}

} // namespace

const QString& PreparaAlfabeto()
{
    static const QString alphabet = [] {
        QString a;
        for (char16_t c = 32; c <= 255; ++c) {
            if ((c > 126 && c < 161) || c == u'%' || c == u'\'') continue;
            a.append(QChar(c));
        }
        Q_ASSERT(a.size() == kLongitudAlfabeto);
        return a;
    }();
    return alphabet;
}

int PosicionEnAlfabeto(QChar c)
{
    const char16_t u = c.unicode();
    const int p = u < 256 ? posiciones()[u] : 0;
    return p == 0 ? 1 : p;
}

QChar CaracterEnPosicion(long long posicion)
{
    // The remainder keeps the dividend's sign, hence the correction: position 0 gives -1, then
    // 187, the last character; position 189 gives 0, the blank.
    long long r = (posicion - 1) % kLongitudAlfabeto;
    if (r < 0) r += kLongitudAlfabeto;
    return PreparaAlfabeto().at(int(r));
}

QString Transforma(const QString& text, const QString& key, int direction)
{
    const long long s = sumaClave(key);
    QString out;
    out.reserve(text.size());
    // With the key "A" (sum 65), a leading "A" at position 32 shifts by 61 to 93, "~"; deciphering
    // takes the 61 away again.
    for (qsizetype i = 0; i < text.size(); ++i)
        out.append(CaracterEnPosicion(PosicionEnAlfabeto(text.at(i)) + direction * desplazamiento(i + 1, s)));
    return out;
}

QString Cifra(const QString& text, const QString& key)
{
    return Transforma(text, key, +1);
}

QString Descifra(const QString& text, const QString& key)
{
    return Transforma(text, key, -1);
}

} // namespace talvero::mCrypt
