// The settings a window keeps for each of its placed controls: named values, written in order,
// read back with a default for a missing name. A value written with a default equal to it is
// not kept, so a control saved unchanged stores nothing but what differs from its defaults.
// Names compare without regard to case.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvero {

class PropertyBag {
public:
    // Keeps the value (replacing an earlier one of the same name).
    void WriteProperty(const QString& name, const QVariant& value);
    // Keeps the value unless it equals the default; an equal value also drops an earlier one.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;

    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    QStringList names() const; // in the order first written
    bool isEmpty() const { return entries_.isEmpty(); }

private:
    int indexOf(const QString& name) const;
    QList<QPair<QString, QVariant>> entries_;
};

} // namespace talvero
