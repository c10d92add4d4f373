// The wait pointer while a piece of work runs: shown when it is made, given back when it goes,
// however the work ends (a failure that leaves it would keep the pointer waiting over the
// whole program).
#pragma once

#include <QGuiApplication>

namespace talvero {

class PunteroEspera {
public:
    PunteroEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PunteroEspera() { QGuiApplication::restoreOverrideCursor(); }
    PunteroEspera(const PunteroEspera&) = delete;
    PunteroEspera& operator=(const PunteroEspera&) = delete;
};

} // namespace talvero
