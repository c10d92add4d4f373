/*
 * Decides key by key what a capture field takes, each filter combining shared character tests with
 * its own rule. Only FiltraAlfanumerico writes to the caller's variable; when another filter
 * refuses a key, the returned 0 is the only sign of it.
 */
#include "core/servicios/globales_teclado.h"

namespace talvero::GLOBALES {
namespace {

constexpr int kRetroceso = 8;
constexpr int kEnter = 13;

bool esControl(int key)
{
    return key == kRetroceso || key == kEnter;
}
bool esDigito(int key)
{
    return key >= '0' && key <= '9';
}

bool enExtras(int key, const QString& extras)
{
    // The range is checked before the narrowing to 16 bits, where 0x10041 would turn into "A".
    if (key <= 0 || key > 0xFFFF || extras.isEmpty()) return false;
    return extras.contains(QChar(char16_t(key)), Qt::CaseInsensitive);
}

} // namespace

int FiltraDecimal(const QString& texto, int KeyAscii)
{
    if (esDigito(KeyAscii) || esControl(KeyAscii)) return KeyAscii;
    if (KeyAscii == '.' && !texto.contains(u'.')) return KeyAscii;
    return 0;
}

int FiltraDigitos(int& KeyAscii, const QString& extras)
{
    if (esDigito(KeyAscii) || esControl(KeyAscii) || enExtras(KeyAscii, extras)) return KeyAscii;
    return 0;
}

int FiltraLetras(int& KeyAscii, const QString& extras)
{
    // With "A" in extras, "a" passes too and comes back in lower case.
    if ((KeyAscii >= 'A' && KeyAscii <= 'Z') || esControl(KeyAscii) || enExtras(KeyAscii, extras)) return KeyAscii;
    return 0;
}

int FiltraAlfanumerico(int& KeyAscii, bool letras)
{
    const bool letra = (KeyAscii >= 'a' && KeyAscii <= 'z') || (KeyAscii >= 'A' && KeyAscii <= 'Z');
    if (esDigito(KeyAscii) || esControl(KeyAscii) || (letras && letra)) return KeyAscii;
    KeyAscii = 0;
    return 0;
}

} // namespace talvero::GLOBALES
