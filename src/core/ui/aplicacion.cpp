/*
 * Passes each event delivery through entregaProtegida, which turns a std::exception into an error
 * message and a false answer, and separately installs Qt's own translations.
 */
#include "core/ui/aplicacion.h"

#include "core/servicios/globales_errores.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

namespace talvero {

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    return entregaProtegida([&] { return QApplication::notify(receptor, evento); });
}

bool CargaTraduccionesQt()
{
    static QTranslator* traductor = nullptr;
    if (traductor) return true;
    auto* t = new QTranslator(qApp);
    // Mexican Spanish where Qt has it, else Spanish.
    if (!t->load(QLocale(QLocale::Spanish, QLocale::Mexico), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    // Remembered only after a successful load, so a failed call can be tried again and a repeated
    // one installs nothing twice. The translator is a child of qApp, so the application object
    // must exist first.
    QCoreApplication::installTranslator(t);
    traductor = t;
    return true;
}

bool entregaProtegida(const std::function<bool()>& entrega)
{
    try {
        return entrega();
    } catch (const std::exception& e) {
        // The pointer may be held by the handler that failed: give it back.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
}

} // namespace talvero
