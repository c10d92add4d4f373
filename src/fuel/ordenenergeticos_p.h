// Small helpers the fuel order's files share.
#pragma once

#include <QString>
#include <exception>

namespace talvero::oen {

// A failure met by a handler of the window, reported by the program's error handler.
void ReportaError(const std::exception& e);

inline const QString kTituloError = QStringLiteral("ERROR");

} // namespace talvero::oen
