#include "core/platform/settings.h"

#include "core/platform/ui.h"

#include <QSettings>
#include <memory>

namespace talvero {

namespace {

QString& settingsFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openStore()
{
    const QString app = QString::fromUtf8(kAppTitle);
    if (!settingsFile().isEmpty()) return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::UserScope, app, app);
}

// The name as the store already spells it, or the name given when the store has none.
QString storedName(const QStringList& names, const QString& name)
{
    for (const QString& known : names)
        if (known.compare(name, Qt::CaseInsensitive) == 0) return known;
    return name;
}

QString storedSection(QSettings& store, const QString& section)
{
    return storedName(store.childGroups(), section);
}

} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    auto store = openStore();
    store->beginGroup(storedSection(*store, section));
    const QString stored = storedName(store->childKeys(), key);
    return store->contains(stored) ? store->value(stored).toString() : defaultValue;
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    auto store = openStore();
    store->beginGroup(storedSection(*store, section));
    store->setValue(storedName(store->childKeys(), key), value);
    store->endGroup();
    store->sync();
}

void DeleteSetting(const QString& section, const QString& key)
{
    auto store = openStore();
    const QString group = storedSection(*store, section);
    if (key.isEmpty()) {
        store->remove(group);
    } else {
        store->beginGroup(group);
        store->remove(storedName(store->childKeys(), key));
        store->endGroup();
    }
    store->sync();
}

void setSettingsFile(const QString& path)
{
    settingsFile() = path;
}

} // namespace talvero
