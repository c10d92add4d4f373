#include "core/platform/proceso.h"

#include <QtGlobal>

namespace talvero {

void FijaZonaHoraria()
{
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
}

} // namespace talvero
