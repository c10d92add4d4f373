#include "core/ui/aplicacion.h"

#include "core/servicios/globales_errores.h"

#include <QApplication>
#include <exception>

namespace talvero {

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    return entregaProtegida([&] { return QApplication::notify(receptor, evento); });
}

bool entregaProtegida(const std::function<bool()>& entrega)
{
    try {
        return entrega();
    } catch (const std::exception& e) {
        // The pointer may be held by the handler that failed: give it back.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        bool reintentar = false;
        int codigo = 0;
        GLOBALES::ManejaErrorADO(e, reintentar, codigo);
        return false;
    }
}

} // namespace talvero
