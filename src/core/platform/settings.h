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

// The workstation's system-wide settings, which only an administrator can write (the system
// scope: /etc/xdg/Talvero 2022/Talvero 2022.conf on Linux), for what an ordinary user must not
// be able to set, such as the master passcode. Read only. The file counts only while neither it
// nor its folder can be written by anyone but their owner, and that owner is the
// administrator (root); otherwise, or when it is absent, every key has its default.
QString GetSystemSetting(const QString& section, const QString& key, const QString& defaultValue = {});

// Reads the system-wide settings from this file instead (tests); an empty path goes back to
// the system scope. A file named here may also belong to the user running the program.
void setSystemSettingsFile(const QString& path);

} // namespace talvero
