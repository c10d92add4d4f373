// The user check of the login, the users' password hashes and the at-sign cipher form.
#include "core/sesion/usuariosesion.h"

#include "core/servicios/globales_errores.h"
#include "core/servicios/mcrypt.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <sodium.h>
#include <stdexcept>

namespace talvero::MenuModulo {

namespace {

const QString kTablaUsuarios = QStringLiteral("AU_Usuario");

// sodium_init runs once, at the first call; it answers 1 when the library was already started,
// hence the test for 0 or more. A failure is remembered, and later calls throw again.
void iniciaSodium()
{
    static const bool listo = sodium_init() >= 0;
    if (!listo) throw std::runtime_error("libsodium no pudo iniciarse");
}

// The values of a session without a user of its own (master passcode, no users) and of a
// rejected check.
void valoresSinUsuario(int usuarioId, int usuarioSesion, bool vigente)
{
    gUsuarioID = usuarioId;
    gUsuarioSesion = usuarioSesion;
    gAlmacenUsuario = 0;
    gCCostosUsuario = QStringList{QStringLiteral("00")};
    gUsuarioConta = 1;
    gUsuarioVigente = vigente;
}

// Replaces a legacy at-sign password that has just been accepted by its hash.
void actualizaAHash(db::Connection& cnn, qint64 usuarioId, const QString& clave)
{
    // Once this is stored EsHashClave recognises the value, so the replacement does not run again
    // for this user.
    cnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Password = ? WHERE Usuario_ID = ?"),
                {HashClaveUsuario(clave), usuarioId});
}

// Reads the user's row by name; checks the password, upgrading a legacy value. nullopt when
// there is no such user.
struct FilaUsuario {
    // The whole row is kept so that VerificaUsuario can read the user's other columns without a
    // second query.
    db::Recordset rs;
    qint64 id = 0;
    bool coincide = false;
};
// An unknown name gives nullopt, while a wrong password gives the row with coincide false.
// VerificaUsuario needs the difference to keep the Usuario_Vigente flag of a user that exists.
std::optional<FilaUsuario> compruebaUsuario(db::Connection& cnn, const QString& usuario, const QString& clave)
{
    FilaUsuario f;
    f.rs = cnn.execute(QStringLiteral("SELECT * FROM AU_Usuario WHERE Usuario_Nombre = ?"), {usuario});
    if (f.rs.eof()) return std::nullopt;
    f.id = f.rs.value(QStringLiteral("Usuario_ID")).toLongLong();
    const QString guardado = NzTexto(f.rs.value(QStringLiteral("Usuario_Password")));
    // HashClaveUsuario does not trim, so code that stores a new password must trim it first or
    // this comparison will not match it.
    const QString tecleada = clave.trimmed();
    f.coincide = ClaveCoincide(guardado, tecleada, f.id);
    // The replacement has to wait for a match, because only then is the typed text known to be the
    // password to hash.
    if (f.coincide && !EsHashClave(guardado)) actualizaAHash(cnn, f.id, tecleada);
    return f;
}

// The master passcode lives only in the system-wide settings, which an ordinary user cannot
// write, and only as a hash: a line in the user's own settings gives nobody a super-user login.
bool esClaveMaestra(const QString& clave)
{
    const QString hash =
        GetSystemSetting(QLatin1String(kSeccionSeguridad), QLatin1String(kClaveMaestraSetting)).trimmed();
    // Requiring a hash here keeps ClaveCoincide out of its at-sign branch, so the 0 passed as user
    // id is not used as a key. The passcode is compared as typed, without the trim that user
    // passwords get.
    if (clave.isEmpty() || !EsHashClave(hash)) return false;
    return ClaveCoincide(hash, clave, 0);
}

} // namespace

void InicializaTablasMenu()
{
    gTablasMenu = {QStringLiteral("AU_OpcionesGenerales"), QStringLiteral("AU_OpcionesMenu"), kTablaUsuarios,
                   QStringLiteral("AU_DerechosUsuario"), QStringLiteral("AU_GrupoUsuarios")};
}

void EstableceConexion(db::Connection& cnn)
{
    // Only the address is kept: the connection must live as long as the menu module uses it.
    gConexionMenu = &cnn;
}

QString EncriptaClave(const QString& texto, const QString& llave)
{
    if (texto.trimmed().isEmpty()) return {};
    return u'@' + mCrypt::Cifra(texto, llave) + u'@';
}

QString DesencriptaClave(const QString& guardado, const QString& llave)
{
    const QString t = guardado.trimmed();
    if (t.isEmpty()) return {};
    if (t.size() < 2) throw std::invalid_argument("valor cifrado de un solo carácter");
    // Drops the two wrapping characters without checking that they are at-signs: "@abc@" has 5
    // characters, so 3 are taken from position 1, giving "abc".
    return mCrypt::Descifra(t.mid(1, t.size() - 2), llave);
}

QString HashClaveUsuario(const QString& clave)
{
    iniciaSodium();
    const QByteArray texto = clave.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The interactive limits keep a login under a second on a modest workstation.
    if (crypto_pwhash_str(hash, texto.constData(), quint64(texto.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("No hay memoria suficiente para cifrar la contraseña");
    // The text ends at its null and carries its own salt and limits. Two hashes of one password
    // therefore differ, and must be compared through ClaveCoincide, not as strings.
    return QString::fromLatin1(hash);
}

bool EsHashClave(const QString& guardado)
{
    return guardado.trimmed().startsWith(QLatin1String("$argon2"));
}

bool ClaveCoincide(const QString& guardado, const QString& clave, qint64 usuarioId)
{
    if (EsHashClave(guardado)) {
        iniciaSodium();
        const QByteArray hash = guardado.trimmed().toLatin1();
        const QByteArray texto = clave.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), texto.constData(), quint64(texto.size())) == 0;
    }
    // A value that cannot be deciphered, such as one of a single character, counts as a mismatch
    // instead of stopping the login.
    try {
        return DesencriptaClave(guardado, QString::number(usuarioId)) == clave;
    } catch (const std::exception&) {
        return false;
    }
}

bool EsGrupoAdministradores(const QString& grupoSu, qint64 grupoId)
{
    // Deciphered with the group's id as key; a marker that cannot be read means an ordinary group,
    // not an error.
    try {
        return DesencriptaClave(grupoSu, QString::number(grupoId)) == QLatin1String(kMarcaAdministradores);
    } catch (const std::exception&) {
        return false;
    }
}

ResultadoUsuario VerificaUsuario(const QString& usuario, const QString& clave)
{
    db::Connection cnn;
    try {
        // Only the opening is covered here. A query that fails later is handled by the other
        // overload and ends as Fallida, so the login can tell the two cases apart.
        cnn.open(gEmpresa->conexion());
    } catch (const db::DbError&) {
        MsgBox(QStringLiteral("Puede ser que no haya conexion de red  o No hay acceso al servidor de Datos, "
                              "verifiquelo e intentelo de nuevo "),
               vbCritical);
        return ResultadoUsuario::SinConexion;
    }
    return VerificaUsuario(cnn, usuario, clave);
}

ResultadoUsuario VerificaUsuario(db::Connection& cnn, const QString& usuario, const QString& clave)
{
    InicializaTablasMenu();
    gUsuarioSesion = 0;
    // Tested before any query, so the master passcode is accepted even if the users table cannot
    // be read.
    if (esClaveMaestra(clave)) {
        valoresSinUsuario(0, 0, true);
        return ResultadoUsuario::Aceptado;
    }
    try {
        if (cnn.execute(QStringLiteral("SELECT Usuario_ID FROM AU_Usuario LIMIT 1")).eof()) {
            // The session acts as user 1, but gUsuarioSesion stays 0 to show that no stored user
            // was checked.
            valoresSinUsuario(1, 0, true);
            return ResultadoUsuario::Aceptado;
        }
        const std::optional<FilaUsuario> fila = compruebaUsuario(cnn, usuario, clave);
        if (!fila) {
            valoresSinUsuario(0, -1, false);
            return ResultadoUsuario::Rechazado;
        }
        const db::Recordset& rs = fila->rs;
        // Read before the password result because a rejected user also keeps this flag. It does
        // not change the answer: a user who is not current still gets Aceptado with the right
        // password, and callers must look at gUsuarioVigente.
        gUsuarioVigente = NzBooleano(rs.value(QStringLiteral("Usuario_Vigente")));
        if (!fila->coincide) {
            valoresSinUsuario(0, -1, gUsuarioVigente);
            return ResultadoUsuario::Rechazado;
        }
        gUsuarioID = int(fila->id);
        gUsuarioSesion = int(fila->id);
        gAlmacenUsuario = NzEntero(rs.value(QStringLiteral("Usuario_Almacen")), 0);
        const QVariant centros = rs.value(QStringLiteral("Usuario_CCostos"));
        // "01&05" becomes the two codes 01 and 05. Only a null column admits every centre; an
        // empty text gives a list with one empty code.
        gCCostosUsuario = centros.isNull() ? QStringList{QStringLiteral("00")} : centros.toString().split(u'&');
        gRecordarUltimaCaptura = NzBooleano(rs.value(QStringLiteral("Usuario_RememberLastCaptured")));
        const QVariant conta = rs.value(QStringLiteral("Usuario_NoUserConta"));
        gUsuarioConta = conta.isNull() ? 1 : NzByte(conta);
        return ResultadoUsuario::Aceptado;
    } catch (const std::exception& e) {
        // A failure before the row is read leaves gUsuarioSesion at 0, as the master passcode
        // does, so callers must go by the returned result.
        GLOBALES::MuestraFallaConMotivo(e,
                                        QStringLiteral("No se pudo verificar el usuario y su clave; intente de nuevo."),
                                        QStringLiteral("MenuModulo"));
        return ResultadoUsuario::Fallida;
    }
}

bool ValidaUsuario(const QString& usuario, const QString& clave)
{
    return VerificaUsuario(usuario, clave) == ResultadoUsuario::Aceptado;
}

bool ValidaClaveUsuario(const QString& usuario, const QString& clave)
{
    InicializaTablasMenu();
    // Neither the master passcode nor an empty table is accepted here, the session's user values
    // stay untouched, and exceptions reach the caller.
    const std::optional<FilaUsuario> fila = compruebaUsuario(*gConexionMenu, usuario, clave);
    return fila && fila->coincide;
}

int TipoUsuarioActual(int grupoId)
{
    db::Connection& cnn = *gConexionMenu;
    if (gUsuarioID == 0 || cnn.execute(QStringLiteral("SELECT Usuario_ID FROM AU_Usuario LIMIT 1")).eof()) return 1;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT grupo_id, grupo_su FROM AU_GrupoUsuarios WHERE grupo_id IN "
                                                  "(SELECT grupo_id FROM AU_Usuario WHERE usuario_id = ?)"),
                                   {gUsuarioID});
    if (rs.eof()) return 3;
    const qint64 grupo = NzLargo(rs.value(QStringLiteral("grupo_id")), 0);
    // Tested before membership, so an administrator gets 1 even when asking about their own group.
    // For a user in ordinary group 4, asking about 4 gives 2 and about 7 gives 3.
    if (EsGrupoAdministradores(NzTexto(rs.value(QStringLiteral("grupo_su"))), grupo)) return 1;
    return grupo == grupoId ? 2 : 3;
}

} // namespace talvero::MenuModulo
