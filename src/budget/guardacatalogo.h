// The save of the area's grids written whole (the programs, a centre's goals and activities).
#pragma once

#include <QString>
#include <functional>

namespace talvero::db {
class Connection;
}

namespace talvero {

// Runs `escribe` in one transaction, committed when it answers no refusal (its refusal undoes
// everything). A key another session took meanwhile, the first rows written under the same key,
// answers `cambiado`; any other failure `fallo` followed by the engine's words.
QString GuardaCatalogo(db::Connection& cnn, const std::function<QString()>& escribe, const QString& cambiado,
                       const QString& fallo);

} // namespace talvero
