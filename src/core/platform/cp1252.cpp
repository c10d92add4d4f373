#include "core/platform/cp1252.h"

#include <array>

namespace talvero::cp1252 {
namespace {

// Code points of 0x80-0x9F. The unassigned codes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr unsigned char kUnmappable = '?';

} // namespace

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kHighControls[b - 0x80]) : QChar(b));
    }
    return out;
}

unsigned char code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < int(kHighControls.size()); ++i)
        if (kHighControls[i] == u) return static_cast<unsigned char>(0x80 + i);
    return kUnmappable;
}

QByteArray encode(const QString& text)
{
    // Written into a buffer of the text's size (a pair of surrogates is one byte, so the result
    // is never longer): a listing of tens of thousands of lines encodes a byte at a time.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* escrito = out.data();
    const QChar* c = text.constData();
    const QChar* const fin = c + text.size();
    for (; c != fin; ++c) {
        if (c->isHighSurrogate() && c + 1 != fin && c[1].isLowSurrogate()) {
            *escrito++ = char(kUnmappable);
            ++c;
            continue;
        }
        *escrito++ = char(c->unicode() < 0x80 ? c->unicode() : code(*c));
    }
    out.truncate(escrito - out.constData());
    return out;
}

} // namespace talvero::cp1252
