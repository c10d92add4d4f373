// What the administration windows (users, groups, rights, menu editor, connected users and
// their launcher) share: who may use them, the cipher of a rights row, and a save run as one
// transaction whose retries, when the user asks for them, have a bound.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::db {
class Connection;
}

namespace talvero::Administracion {

// The access words of a rights row (AU_DerechosUsuario.usuario_acceso, before enciphering).
inline constexpr const char* kPermitir = "PERMITIR";
inline constexpr const char* kNegar = "NEGAR";
inline constexpr const char* kBarraVisible = "BARRAVISIBLE";
inline constexpr const char* kBarraOculta = "BARRAOCULTA";

// The access word enciphered for its row: the key is the option number followed directly by
// the user number, so a row is good only for its own option and user.
QString CifraAcceso(const QString& palabra, qint64 menuId, qint64 usuarioId);
// The access word of a stored row; empty for an empty value or one that does not decipher.
QString DescifraAcceso(const QString& guardado, qint64 menuId, qint64 usuarioId);

// Rights rows of one user, written on the company connection (inside the caller's transaction).
// Removes every row of the user.
void BorraDerechos(qint64 usuario);
// Makes the user's rows a copy of the model user's, each enciphered again for the user.
void CopiaDerechos(qint64 modelo, qint64 usuario);
// The options of the administration windows, by internal name: users, groups, rights, the
// menu editor and the launcher of the first three. With them a user could give himself
// anything.
inline const QStringList kOpcionesAdministracion{QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("CATUSUARIOS"),
                                                 QStringLiteral("CAT_GRUPOS"),     QStringLiteral("ID_FRMPERMISOSMENU"),
                                                 QStringLiteral("ID_CATMENU"),     QStringLiteral("FRMADMINUSUARIOS")};
// Gives the user the ordinary options: every bar shown (BARRAVISIBLE), every option allowed
// (PERMITIR) but those of the administration windows, which are denied (NEGAR).
void ConcedeOpcionesOrdinarias(qint64 usuario);
// True when the user has at least one rights row.
bool TieneDerechos(qint64 usuario);

// The text itself, or an empty text (never Null) for a null one: for columns that take no Null.
inline QString Texto(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// The menu module's connection (the company connection when nobody set it yet).
db::Connection& ConexionMenu();

// True for the session of the master passcode (user 0), for a company without users and for a
// member of an administrators' group.
bool EsSuperUsuario();

// True when the session user may use one of the menu options named (internal names, compared
// without regard to case): a super user always; anyone else through a rights row of such an
// option that deciphers to PERMITIR.
bool TienePermiso(const QStringList& opciones);
// The same; a refusal is told to the user.
bool VerificaPermiso(const QStringList& opciones);
inline const QString kSinPermiso =
    QStringLiteral("El usuario no tiene permiso para utilizar esta opción, favor de verificarlo con el "
                   "administrador del sistema");

// The options that open the users window: its menu key and the user-administration launcher's
// tool.
inline const QStringList kOpcionesUsuarios = {QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("CATUSUARIOS")};
// The current users (usuario_vigente) who can open the users window: the members of an
// administrators' group and the users whose rights allow one of its options. Nobody among them
// may be left out: whoever is, has no way back into the administration.
QList<qint64> AdministradoresVigentes();
// True when taking `afectados` out of the administrators would leave none: they hold every
// current administrator (and there is one).
bool SonLosUltimosAdministradores(const QList<qint64>& afectados);
inline const QString kGrupoSinAdministradores =
    QStringLiteral("Con estos cambios ningún usuario vigente podría administrar el sistema; los grupos no "
                   "se grabaron. Deje al menos un usuario vigente en un grupo de administradores");
inline const QString kUltimoAdministrador =
    QStringLiteral("Este usuario es el único administrador vigente del sistema, no puede quedar como "
                   "usuario no vigente ni ser eliminado");
inline const QString kUltimoAdministradorPermisos =
    QStringLiteral("Con estos permisos ningún usuario vigente podría entrar al catálogo de usuarios, "
                   "verifique el permiso de la opción Usuarios");

// Runs `trabajo` inside one transaction of `cnn`. A failure rolls everything back and goes to
// the error handler; when the user asks to reconnect the whole work is tried again, at most
// GLOBALES::kIntentosComando times. True when the work was committed.
// A violated reference (which the handler leaves to its caller) is told with kReferenciaViolada.
// With `reintentaDuplicados`, a duplicate key (another workstation took a number between the
// check and the write) tries the work again without a message, within the same bound.
// The work may throw Rehusado to give up: everything is rolled back, nothing is said (the caller
// tells why) and the answer is false.
struct Rehusado {};
bool Transaccion(db::Connection& cnn, const std::function<void()>& trabajo, bool reintentaDuplicados = false);
inline const QString kReferenciaViolada =
    QStringLiteral("No se llevó a cabo la operación, la información está relacionada con otros registros, "
                   "favor de verificar");

// "Se realizaron cambios, ¿Desea guardarlos?" while `cambios` is set. Yes runs `guarda` and
// answers whether it went through; No drops the changes (`cambios` cleared) and lets the action
// go on; Cancel keeps everything and stops the action. True when the action may go on.
bool PreguntaGuardar(bool& cambios, const std::function<bool()>& guarda);
inline const QString kPreguntaGuardar = QStringLiteral("Se realizaron cambios, ¿Desea guardarlos?");

} // namespace talvero::Administracion
