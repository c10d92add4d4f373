// The label beside a key box that shows the name the key finds: sunken, as wide as the row lets
// it be. Capture windows of every area place one after each catalog box.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace talvero {

QLabel* EtiquetaNombre(QWidget* padre, const QString& objeto);

} // namespace talvero
