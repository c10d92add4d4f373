/*
 * Decides who may use the administration options, maintains the rights rows behind that decision,
 * and runs saves as bounded, repeatable transactions. A right is an access word enciphered with
 * its option and user numbers, so rows are read and written through CifraAcceso and DescifraAcceso
 * and cannot be compared in SQL. Permission checks go through the menu connection, while writes
 * and the search for current administrators use gCnn and so see the uncommitted work of a
 * transaction open there. The functions that write rights open no transaction themselves: callers
 * wrap them in Transaccion.
 */
#include "mainwin/administracion.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

#include <QSet>
#include <stdexcept>

namespace talvero::Administracion {

// The two numbers are joined without a separator: menu 12 and user 3 give the key "123".
// DescifraAcceso must build the key in the same way, or the stored rows stop being readable.
QString CifraAcceso(const QString& palabra, qint64 menuId, qint64 usuarioId)
{
    return MenuModulo::EncriptaClave(palabra, QString::number(menuId) + QString::number(usuarioId));
}

QString DescifraAcceso(const QString& guardado, qint64 menuId, qint64 usuarioId)
{
    try {
        return MenuModulo::DesencriptaClave(guardado, QString::number(menuId) + QString::number(usuarioId));
    } catch (const std::invalid_argument&) {
        // A row that cannot be deciphered turns into an empty word, which differs from PERMITIR,
        // so damage in a row denies the option rather than granting it.
        return {};
    }
}

void BorraDerechos(qint64 usuario)
{
    gCnn.execute(QStringLiteral("DELETE FROM AU_DerechosUsuario WHERE usuario_id = ?"), {usuario});
}

namespace {

// Takes the plain word and enciphers it for the user who receives the row; passing an enciphered
// one would cipher it twice.
void insertaDerecho(qint64 usuario, qint64 menu, const QString& palabra)
{
    gCnn.execute(QStringLiteral("INSERT INTO AU_DerechosUsuario(usuario_id,menu_id,usuario_acceso) VALUES(?,?,?)"),
                 {usuario, menu, CifraAcceso(palabra, menu, usuario)});
}

} // namespace

void CopiaDerechos(qint64 modelo, qint64 usuario)
{
    // For the same user there is nothing to copy, and the rows are spared a delete and a rewrite.
    if (modelo == usuario) return;
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT menu_id,usuario_acceso FROM AU_DerechosUsuario WHERE usuario_id = ? ORDER BY menu_id"),
        {modelo});
    BorraDerechos(usuario);
    for (const QVariantList& fila : rs.rows()) {
        const qint64 menu = fila.value(0).toLongLong();
        // The stored text cannot be copied as it is, because its key includes the user. For menu
        // 12, a row of model 3 is read with "123" and written for user 7 with "127".
        insertaDerecho(usuario, menu, DescifraAcceso(MenuModulo::NzTexto(fila.value(1)), menu, modelo));
    }
}

void ConcedeOpcionesOrdinarias(qint64 usuario)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT menu_id, menu_nivel, menu_nombreinterno FROM AU_OpcionesMenu ORDER BY menu_id"));
    BorraDerechos(usuario);
    for (const QVariantList& fila : rs.rows()) {
        const bool administracion =
            kOpcionesAdministracion.contains(MenuModulo::NzTexto(fila.value(2)).trimmed(), Qt::CaseInsensitive);
        // The level is tested first, so an entry of level 0 becomes a visible bar whatever its
        // name. Below that the name decides: "catusuarios" at level 1 gets NEGAR, and an option
        // outside the administration list gets PERMITIR.
        const char* palabra = MenuModulo::NzLargo(fila.value(1)) == 0 ? kBarraVisible
                              : administracion                        ? kNegar
                                                                      : kPermitir;
        insertaDerecho(usuario, fila.value(0).toLongLong(), QLatin1String(palabra));
    }
}

// Asks for the existence of a row, not for its content: a user whose rows all say NEGAR has rights
// in this sense.
bool TieneDerechos(qint64 usuario)
{
    return !gCnn.execute(QStringLiteral("SELECT usuario_id FROM AU_DerechosUsuario WHERE usuario_id = ? LIMIT 1"),
                         {usuario})
                .eof();
}

// Also reconnects when the menu connection was closed. The dereference relies on EstableceConexion
// leaving gConexionMenu set.
db::Connection& ConexionMenu()
{
    if (!gConexionMenu || !gConexionMenu->isOpen()) MenuModulo::EstableceConexion(gCnn);
    return *gConexionMenu;
}

bool EsSuperUsuario()
{
    // User 0 is answered before the database is touched.
    if (gUsuarioID == 0) return true;
    // Called for its effect: the menu module needs its connection in place before it is asked for
    // the user's type.
    ConexionMenu();
    return MenuModulo::TipoUsuarioActual(0) == 1;
}

// All rows of the user are fetched and filtered here, since the access word has to be deciphered
// row by row. One PERMITIR among the named options is enough, even if another of them is denied;
// an empty list gives an ordinary user false.
bool TienePermiso(const QStringList& opciones)
{
    if (EsSuperUsuario()) return true;
    QStringList nombres;
    for (const QString& o : opciones)
        nombres << o.trimmed().toUpper();
    db::Recordset rs = ConexionMenu().execute(
        QStringLiteral("SELECT d.menu_id, d.usuario_acceso, m.menu_nombreinterno FROM AU_DerechosUsuario d "
                       "INNER JOIN AU_OpcionesMenu m ON m.menu_id = d.menu_id WHERE d.usuario_id = ?"),
        {gUsuarioID});
    for (; !rs.eof(); rs.moveNext()) {
        if (!nombres.contains(MenuModulo::NzTexto(rs.value(2)).toUpper())) continue;
        const qint64 menu = rs.value(0).toLongLong();
        if (DescifraAcceso(MenuModulo::NzTexto(rs.value(1)), menu, gUsuarioID) == QLatin1String(kPermitir)) return true;
    }
    return false;
}

// A failure while checking counts as a refusal. The handler has already spoken then, so the
// permission message is left out, and its offer to retry is not taken up.
bool VerificaPermiso(const QStringList& opciones)
{
    bool permitido = false;
    try {
        permitido = TienePermiso(opciones);
    } catch (const std::exception& e) {
        bool reintentar = false;
        int codigo = 0;
        GLOBALES::ManejaErrorADO(e, reintentar, codigo);
        return false;
    }
    if (!permitido) MsgBox(kSinPermiso, vbInformation);
    return permitido;
}

// Gathers the administrators' groups, then the users with an allowed users option, and finally
// walks the users to join both. It reads through gCnn, so a call inside an open transaction judges
// the state being saved, which CatGruposUsuarios::GuardaGrupos depends on.
QList<qint64> AdministradoresVigentes()
{
    QSet<qint64> gruposAdministradores;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT grupo_id, grupo_su FROM AU_GrupoUsuarios"));
    for (; !rs.eof(); rs.moveNext())
        if (MenuModulo::EsGrupoAdministradores(MenuModulo::NzTexto(rs.value(1)), rs.value(0).toLongLong()))
            gruposAdministradores.insert(rs.value(0).toLongLong());

    QSet<qint64> conPermiso;
    rs = gCnn.execute(QStringLiteral("SELECT d.usuario_id, d.menu_id, d.usuario_acceso FROM AU_DerechosUsuario d "
                                     "INNER JOIN AU_OpcionesMenu m ON m.menu_id = d.menu_id "
                                     "WHERE UPPER(m.menu_nombreinterno) IN (?, ?)"),
                      {kOpcionesUsuarios.at(0), kOpcionesUsuarios.at(1)});
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 usuario = rs.value(0).toLongLong();
        if (DescifraAcceso(MenuModulo::NzTexto(rs.value(2)), rs.value(1).toLongLong(), usuario) ==
            QLatin1String(kPermitir))
            conPermiso.insert(usuario);
    }

    QList<qint64> administradores;
    rs = gCnn.execute(
        QStringLiteral("SELECT usuario_id, usuario_vigente, grupo_id FROM AU_Usuario ORDER BY usuario_id"));
    for (; !rs.eof(); rs.moveNext()) {
        if (!MenuModulo::NzBooleano(rs.value(1))) continue;
        const qint64 usuario = rs.value(0).toLongLong();
        // The null test comes first so that a user without a group is not looked up under a number
        // converted from null.
        const bool enGrupo = !rs.value(2).isNull() && gruposAdministradores.contains(rs.value(2).toLongLong());
        if (enGrupo || conPermiso.contains(usuario)) administradores << usuario;
    }
    return administradores;
}

// With current administrators 1 and 4, the list {4} gives false because 1 remains, and {1, 4, 9}
// gives true. With no administrator at all the answer is false, so nothing is blocked on that
// account.
bool SonLosUltimosAdministradores(const QList<qint64>& afectados)
{
    const QList<qint64> administradores = AdministradoresVigentes();
    if (administradores.isEmpty()) return false;
    for (const qint64 u : administradores)
        if (!afectados.contains(u)) return false;
    return true;
}

// The work can run several times, so it must tolerate a second run over whatever it changed in
// memory; the rollback covers just the database. One counter serves both kinds of retry. If the
// bound were 3, a first pass could run the work three times, and a duplicate key followed by a
// reconnection would leave one run.
bool Transaccion(db::Connection& cnn, const std::function<void()>& trabajo, bool reintentaDuplicados)
{
    for (int intento = 1;; ++intento) {
        try {
            // A duplicate key, when asked, runs the work again; those runs count with the
            // handler's retries.
            db::ConReintento(cnn, trabajo,
                             {.intentos = reintentaDuplicados ? GLOBALES::kIntentosComando - intento + 1 : 1,
                              .antesDeRepetir = [&](const db::DbError&, int) { ++intento; }});
            return true;
        } catch (const Rehusado&) {
            return false;
        } catch (const std::exception& e) {
            // Nothing stays half written: the handler speaks once everything is undone.
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            if (codigo == db::native::ReferenceViolated) MsgBox(kReferenciaViolada, vbCritical);
            // Goes round again when the user asked for it and the shared count still allows it.
            if (!reintentar || intento >= GLOBALES::kIntentosComando) return false;
        }
    }
}

bool PreguntaGuardar(bool& cambios, const std::function<bool()>& guarda)
{
    if (!cambios) return true;
    switch (MsgBox(kPreguntaGuardar, vbYesNoCancel + vbQuestion)) {
    case vbNo:
        cambios = false;
        return true;
    case vbYes:
        // `cambios` is not cleared here: the save function has to do it when it succeeds, as
        // CatGruposUsuarios::GuardaGrupos does.
        return guarda();
    default:
        return false;
    }
}

} // namespace talvero::Administracion
