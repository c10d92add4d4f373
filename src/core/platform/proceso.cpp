/*
 * Gives the process a default TZ.
 */
#include "core/platform/proceso.h"

#include <QtGlobal>
#include <QByteArray>

namespace talvero {

void FijaZonaHoraria()
{
    // A TZ set but empty is replaced too.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
}

} // namespace talvero
