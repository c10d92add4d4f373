// Key filters of the capture fields: each answers the key code when the key is accepted and 0
// when it is refused, so a key handler can drop what the field does not take.
#pragma once

#include <QString>

namespace talvero::GLOBALES {

// Digits, backspace (8), Enter (13), and "." while the text has none yet.
int FiltraDecimal(const QString& texto, int KeyAscii);
// Digits, backspace, Enter, or a character of `extras` (letter case aside). The windows pass
// ",-" where ranges of codes are typed and " " in the official receipt's data field.
int FiltraDigitos(int& KeyAscii, const QString& extras = {});
// Capital letters, backspace, Enter, or a character of `extras` (letter case aside).
int FiltraLetras(int& KeyAscii, const QString& extras = {});
// Backspace, Enter and digits always; letters only when `letras`. A refused key is also set to
// 0 in the caller's variable.
int FiltraAlfanumerico(int& KeyAscii, bool letras);

} // namespace talvero::GLOBALES
