// Stored settings of placed controls (see propertybag.h).
#include "controls/propertybag.h"

namespace talvero {

// Keeps named values in a list searched from the front by indexOf, which reading, replacing and
// removing all go through. Replacing a value leaves the name's first spelling and position as they
// were.
void PropertyBag::WriteProperty(const QString& name, const QVariant& value)
{
    const int at = indexOf(name);
    if (at >= 0)
        entries_[at].second = value;
    else
        entries_.append({name, value});
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    if (value == defaultValue) {
        const int at = indexOf(name);
        // Without this removal, a setting put back to its default would still read as its earlier
        // value.
        if (at >= 0) entries_.removeAt(at);
        return;
    }
    WriteProperty(name, value);
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const int at = indexOf(name);
    return at >= 0 ? entries_[at].second : defaultValue;
}

QStringList PropertyBag::names() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result << entry.first;
    return result;
}

int PropertyBag::indexOf(const QString& name) const
{
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace talvero
