// The program's reversible scrambler for the secrets it stores as text: database credentials
// of the companies file, users' passcodes, menu rights and group markers, the supervisor
// passcode, the accounting link's credentials. The cipher text must match, character for
// character, what existing databases and files hold, so the arithmetic below never changes.
// Callers store through MenuModulo.EncriptaClave / DesencriptaClave, which add the "@" marks.
#pragma once

#include <QString>

namespace talvero::mCrypt {

// The cipher text, as long as the text. Characters outside the alphabet are taken as blanks.
QString Cifra(const QString& text, const QString& key);
// The inverse of Cifra with the same key.
QString Descifra(const QString& text, const QString& key);

// The pieces of the cipher, open for the tests.
//
// The alphabet: code points 32-126 and 161-255 in ascending order, without "%" and the
// apostrophe, so cipher text can sit inside an SQL text literal unchanged: 188 characters.
inline constexpr int kLongitudAlfabeto = 188;
const QString& PreparaAlfabeto();
// 1-based position of the character in the alphabet; 1 (the blank) when absent.
int PosicionEnAlfabeto(QChar c);
// The character at a position taken cyclically, for any integer however large or negative.
QChar CaracterEnPosicion(long long posicion);
// The enciphering walk; direction +1 enciphers, -1 deciphers.
QString Transforma(const QString& text, const QString& key, int direction);

} // namespace talvero::mCrypt
