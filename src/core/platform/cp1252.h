// Windows-1252, the code page of every text file an existing site holds (companies file,
// passcode files, print layouts, exchange files) and of the character codes the cipher sums.
// Qt 6 ships no codec for it, so the core keeps this small one.
#pragma once

#include <QByteArray>
#include <QString>

namespace talvero::cp1252 {

// Every byte has a character: 0x80-0x9F follow the Windows table, and the five codes that
// table leaves empty (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same number,
// as Windows itself decodes them.
QString decode(const QByteArray& bytes);

// Characters without a code in the page become "?", one per character (a surrogate pair
// counts as one character).
QByteArray encode(const QString& text);

// The code of one character, or '?' (63) when the page has none.
unsigned char code(QChar c);

} // namespace talvero::cp1252
