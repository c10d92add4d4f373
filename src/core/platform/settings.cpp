#include "core/platform/settings.h"

#include "core/platform/ui.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace talvero {

namespace {

QString& settingsFile()
{
    static QString path;
    return path;
}

QString& systemSettingsFile()
{
    static QString path;
    return path;
}

// True when only the administrator (or, for a file a test named, the user running the
// program) can write `path`: no write permission for its group or for others, and the right
// owner. Checked for the file and for its folder, which could otherwise swap the file.
bool onlyOwnerMayWrite(const QString& path, bool userMayOwn)
{
#ifdef Q_OS_UNIX
    for (const QFileInfo& info : {QFileInfo(path), QFileInfo(QFileInfo(path).absolutePath())}) {
        if (!info.exists()) return false;
        if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) return false;
        const uint owner = info.ownerId();
        if (owner != 0 && !(userMayOwn && owner == uint(::geteuid()))) return false;
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(userMayOwn);
#endif
    return true;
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

QString GetSystemSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const QString app = QString::fromUtf8(kAppTitle);
    const bool named = !systemSettingsFile().isEmpty();
    const QString path =
        named ? systemSettingsFile() : QSettings(QSettings::IniFormat, QSettings::SystemScope, app, app).fileName();
    if (!onlyOwnerMayWrite(path, named)) return defaultValue;
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(storedSection(store, section));
    const QString stored = storedName(store.childKeys(), key);
    if (!store.contains(stored)) return defaultValue;
    // A value written by hand with commas in it (a passcode hash) reads as a list.
    const QVariant value = store.value(stored);
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
}

void setSystemSettingsFile(const QString& path)
{
    systemSettingsFile() = path;
}

} // namespace talvero
