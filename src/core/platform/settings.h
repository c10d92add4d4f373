// The settings store: what the original keeps in the registry under "Talvero 2022" (last
// company chosen, remembered values, passcodes), with the same sections and keys. Sections
// and keys compare without regard to case, as the registry's do.
#pragma once

#include <QString>

namespace talvero {

// The stored value, or defaultValue when the section or key has none.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {});
void SaveSetting(const QString& section, const QString& key, const QString& value);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& section, const QString& key = {});

// Keeps the settings in this file (INI form) instead of the user's store; an empty path
// goes back to the user's store. Tests point it at a temporary folder.
void setSettingsFile(const QString& path);

} // namespace talvero
