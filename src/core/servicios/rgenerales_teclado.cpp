/*
 * Turns Enter and Esc into focus moves and sends the Tab through a function pointer held in an
 * atomic.
 */
#include "core/servicios/rgenerales_teclado.h"

#include <atomic>

namespace talvero::rGenerales {
namespace {

std::atomic<EnviaTeclaTab> envioTab{nullptr};

constexpr int kEnter = 13;
constexpr int kEsc = 27;

} // namespace

void instalaEnvioTab(EnviaTeclaTab envio)
{
    envioTab.store(envio);
}

void EnviaTab()
{
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // installs one in between.
    if (const EnviaTeclaTab envio = envioTab.load()) envio(false);
}

void EnviaShiftTab()
{
    if (const EnviaTeclaTab envio = envioTab.load()) envio(true);
}

MovimientoFoco TeclaComoTab(int& KeyAscii)
{
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        EnviaTab();
        return FocoSiguiente;
    }
    if (KeyAscii == kEsc) {
        KeyAscii = 0;
        EnviaShiftTab();
        return FocoAnterior;
    }
    return FocoQuieto;
}

} // namespace talvero::rGenerales
