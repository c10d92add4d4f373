// The user check of the login and the at-sign cipher form of stored secrets.
//
// Users' passwords are kept as salted slow hashes (libsodium crypto_pwhash_str). A database
// of an existing site still holds them in the old at-sign form ("@" + cipher + "@", keyed by
// the user id): such a value is accepted once and replaced by a hash at that login. Rights and
// group markers keep the at-sign form, written and read through EncriptaClave/DesencriptaClave.
#pragma once

#include "core/db/connection.h"

#include <QString>
#include <QStringList>

namespace talvero {

namespace MenuModulo {

// The five tables of the menu and rights code, in this order: general options, menu entries,
// users, rights, groups (gTablasMenu).
void InicializaTablasMenu();
// Makes `cnn` the menu module's connection gConexionMenu.
void EstableceConexion(db::Connection& cnn);

// "@" + mCrypt::Cifra(texto, llave) + "@"; empty for an empty or blank text (the untrimmed text
// is enciphered).
QString EncriptaClave(const QString& texto, const QString& llave);
// The stored value trimmed, without its first and last character, deciphered; empty for an
// empty or blank value. A one-character value throws std::invalid_argument.
QString DesencriptaClave(const QString& guardado, const QString& llave);

// How the check ended. SinConexion: the company database could not be opened (its message has
// been shown); the login goes back to the company list. Fallida: a lookup of the check failed
// (told as a user that could not be checked, never as a wrong password); the login stays open.
enum class ResultadoUsuario { Aceptado, Rechazado, SinConexion, Fallida };

// The login's user check on a connection of its own to gEmpresa's database: the master
// passcode (a system-wide setting; none unless an administrator configured it), an empty user
// table (anyone, as user 1), or the user's stored password. Sets gUsuarioID, gUsuarioSesion, gAlmacenUsuario,
// gCCostosUsuario, gUsuarioConta, gUsuarioVigente and gRecordarUltimaCaptura. A legacy
// at-sign password that matches is replaced by a hash. The name reaches SQL as a parameter.
ResultadoUsuario VerificaUsuario(const QString& usuario, const QString& clave);
// The same check on a connection the caller gives.
ResultadoUsuario VerificaUsuario(db::Connection& cnn, const QString& usuario, const QString& clave);
// The original's yes/no form of VerificaUsuario.
bool ValidaUsuario(const QString& usuario, const QString& clave);

// True when the user exists and the trimmed password is the user's (on gConexionMenu; a legacy
// at-sign password is upgraded to a hash like at the login).
bool ValidaClaveUsuario(const QString& usuario, const QString& clave);

// 1 super user (user 0, no users, or a member of an administrators' group), 2 the session user
// belongs to `grupoId`, 3 anything else.
int TipoUsuarioActual(int grupoId);

// The markers of a group's kind (grupo_su), before enciphering with the group id: the group
// editor writes them, TipoUsuarioActual and the rights loader read them.
inline constexpr const char* kMarcaAdministradores = "ADMINISTRADORTOTAL";   // 18 letters
inline constexpr const char* kMarcaGrupoOrdinario = "GRUPOORDINARIOUSUARIO"; // 21 letters
// True when grupo_su (as stored) marks an administrators' group for group `grupoId`.
bool EsGrupoAdministradores(const QString& grupoSu, qint64 grupoId);

// A new password as the users table keeps it (a crypto_pwhash_str hash). For the own-password
// window and the user catalogue.
QString HashClaveUsuario(const QString& clave);
// True when `guardado` is a hash made by HashClaveUsuario.
bool EsHashClave(const QString& guardado);
// True when `clave` matches the stored value: a hash, or a legacy at-sign value enciphered
// with `usuarioId` as key.
bool ClaveCoincide(const QString& guardado, const QString& clave, qint64 usuarioId);

// The master passcode: a crypto_pwhash_str hash (as HashClaveUsuario makes) in the system-wide
// settings that only an administrator can write (GetSystemSetting; section "Seguridad", key
// "ClaveMaestra"). Unset by default, and then there is none. The user's own settings are never
// read for it, and a value that is not such a hash counts as none.
inline constexpr const char* kSeccionSeguridad = "Seguridad";
inline constexpr const char* kClaveMaestraSetting = "ClaveMaestra";

} // namespace MenuModulo

} // namespace talvero
