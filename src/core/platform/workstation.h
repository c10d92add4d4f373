// The workstation's name as the rest of the program knows it (folio reservations, session
// rows, the activity log): the machine's host name, at most 30 characters like the columns
// that keep it.
#pragma once

#include <QString>

namespace talvero {

inline constexpr int kWorkstationNameLength = 30;

QString workstationName();

} // namespace talvero
