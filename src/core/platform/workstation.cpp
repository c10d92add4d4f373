/*
 * Cuts the host name, so long names alike in their first 30 characters coincide.
 */
#include "core/platform/workstation.h"

#include <QSysInfo>

namespace talvero {

QString workstationName()
{
    return QSysInfo::machineHostName().left(kWorkstationNameLength);
}

} // namespace talvero
