// The shared status-bar panel of the controls (see statushint.h).
#include "controls/statushint.h"

namespace talvero {

StatusHint& StatusHint::instance()
{
    static StatusHint panel;
    return panel;
}

void StatusHint::setText(const QString& text)
{
    text_ = text;
    emit textChanged(text_);
}

} // namespace talvero
