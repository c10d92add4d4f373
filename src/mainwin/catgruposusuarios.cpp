/*
 * Keeps an editable picture of the user groups in memory and writes it back in one transaction.
 * Lee fills the groups, their members and the users without a group; the edit methods change those
 * lists and set `cambios`, and GuardaGrupos compares them with the table as it stands at that
 * moment. Nodes are addressed by keys, "G" plus a group number or "U" plus a user number, held in
 * `seleccionado` and `resaltado`. The set cargados_ remembers which groups came from the table, so
 * that groups of other workstations are neither overwritten nor deleted. Group 1 and user 1 are
 * protected throughout.
 */
#include "mainwin/catgruposusuarios.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/administracion.h"

#include <QHash>
#include <optional>

namespace talvero {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// Applied when saving: a longer name is cut to its first 100 characters on its way to the table.
constexpr int kLargoNombreGrupo = 100;

// The two blanks are what NumeroDeTexto looks for to get the number back, so both must change
// together.
QString textoMiembro(qint32 usuario, const QString& nombre)
{
    return QString::number(usuario) + QStringLiteral("  ") + nombre.trimmed();
}

// Skips the key's letter: "U12" gives 12 and "G3" gives 3. Callers check the letter themselves
// when it matters.
qint32 numeroDeClave(const QString& clave)
{
    return MenuModulo::ValLargo(QStringView(clave).mid(1));
}

// The plain marker a stored grupo_su stands for: the administrators' marker only when it
// deciphers to it with the group's own number.
QString marcaGuardada(const QVariant& grupoSu, qint32 grupo)
{
    // Null gives an empty marker, which counts as not being administrators; other content gives
    // one of the two known markers.
    if (grupoSu.isNull()) return {};
    return MenuModulo::EsGrupoAdministradores(NzTexto(grupoSu), grupo)
               ? QLatin1String(MenuModulo::kMarcaAdministradores)
               : QLatin1String(MenuModulo::kMarcaGrupoOrdinario);
}

} // namespace

bool GrupoPantalla::esAdministradores() const
{
    return marca == QLatin1String(MenuModulo::kMarcaAdministradores);
}

// Cuts at the first pair of blanks: "12  CAJA" gives 12, and a blank pair further on in the name
// does no harm. Without a pair the whole text is taken as the number.
qint32 CatGruposUsuarios::NumeroDeTexto(const QString& texto)
{
    const int blancos = texto.indexOf(QStringLiteral("  "));
    return MenuModulo::ValLargo(blancos < 0 ? texto : texto.left(blancos));
}

// ---- Reading ------------------------------------------------------------------------------------

void CatGruposUsuarios::Lee()
{
    // Starts from nothing, selection included, so edits not yet saved are lost; callers that care
    // ask through PreguntaGuardar first.
    grupos.clear();
    libres.clear();
    cargados_.clear();
    seleccionado.clear();
    resaltado.clear();
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT usuario_id, usuario_nombre FROM AU_Usuario WHERE grupo_id IS NULL ORDER BY usuario_id"));
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 usuario = NzLargo(rs.value(0));
        libres.append({usuario, textoMiembro(usuario, NzTexto(rs.value(1)))});
    }
    rs = gCnn.execute(
        QStringLiteral("SELECT grupo_id,grupo_nombre,grupo_su FROM AU_GrupoUsuarios ORDER BY grupo_nombre"));
    for (; !rs.eof(); rs.moveNext()) {
        GrupoPantalla g;
        g.id = NzLargo(rs.value(0));
        g.nombre = NzTexto(rs.value(1));
        // The marker is kept in plain form in memory and enciphered again on saving, because its
        // key is the group number and that may still change.
        g.marca = marcaGuardada(rs.value(2), g.id);
        db::Recordset m = gCnn.execute(QStringLiteral("SELECT usuario_id,usuario_nombre FROM AU_Usuario "
                                                      "WHERE grupo_id = ? ORDER BY usuario_nombre"),
                                       {g.id});
        for (; !m.eof(); m.moveNext()) {
            const qint32 usuario = NzLargo(m.value(0));
            g.miembros.append({usuario, textoMiembro(usuario, NzTexto(m.value(1)))});
        }
        // The mark of having been read from the table. On saving it tells a group deleted on this
        // screen from one created elsewhere, and a known number from a provisional one.
        cargados_.insert(g.id);
        grupos.append(g);
    }
    cambios = false;
}

// ---- Finding nodes ----------------------------------------------------------------------------------

GrupoPantalla* CatGruposUsuarios::Grupo(const QString& clave)
{
    // The pointer leads into `grupos`, so it must not be used after the list grows, shrinks or is
    // replaced.
    for (GrupoPantalla& g : grupos)
        if (g.clave() == clave) return &g;
    return nullptr;
}

// Answers null for a group's key as well as for a user in no group, which is how ActualizaBotones
// tells a member node from the rest.
GrupoPantalla* CatGruposUsuarios::GrupoDeMiembro(const QString& clave)
{
    if (!clave.startsWith(u'U')) return nullptr;
    const qint32 usuario = numeroDeClave(clave);
    for (GrupoPantalla& g : grupos)
        for (const MiembroGrupo& m : g.miembros)
            if (m.usuario == usuario) return &g;
    return nullptr;
}

// Takes the highest number of both the screen and the table, since groups created here are not
// stored yet. With 5 as the highest on screen and 4 in the table the answer is 6. With no groups
// anywhere it is 2, leaving 1 for the Supervisores group.
qint32 CatGruposUsuarios::SiguienteClaveGrupo() const
{
    qint32 mayor = 0;
    for (const GrupoPantalla& g : grupos)
        mayor = qMax(mayor, g.id);
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(grupo_id) AS MaxLlave FROM AU_GrupoUsuarios"));
    if (!rs.eof()) mayor = qMax(mayor, NzLargo(rs.value(0), 0));
    return mayor == 0 ? 2 : mayor + 1;
}

// ---- Edits on screen --------------------------------------------------------------------------------

QString CatGruposUsuarios::CreaGrupo()
{
    // Nothing is written yet. The number is provisional: renumeraNuevos replaces it if another
    // workstation stores a group under it before this one is saved.
    GrupoPantalla g;
    g.id = SiguienteClaveGrupo();
    g.nombre = QStringLiteral("Nuevo grupo");
    g.marca = QLatin1String(MenuModulo::kMarcaGrupoOrdinario);
    grupos.append(g);
    seleccionado = resaltado = g.clave();
    cambios = true;
    return g.clave();
}

void CatGruposUsuarios::EliminaGrupo()
{
    GrupoPantalla* g = Grupo(seleccionado);
    if (!g) return;
    if (MsgBox(QStringLiteral("¿Desea eliminar el grupo ") + g->nombre + u'?', vbOKCancel + vbQuestion) != vbOK) return;
    if (g->id == 1) {
        MsgBox(QStringLiteral("El grupo Supervisores no puede ser eliminado"), vbCritical);
        return;
    }
    // The members move to the free list before the group goes, otherwise they would vanish from
    // the screen with it.
    libres.append(g->miembros);
    // The key is copied because `g` points into the list about to be altered.
    const QString clave = g->clave();
    grupos.erase(
        std::remove_if(grupos.begin(), grupos.end(), [&](const GrupoPantalla& x) { return x.clave() == clave; }),
        grupos.end());
    // The old selection names a group that no longer exists, so it passes to the first one left,
    // or to none.
    seleccionado = resaltado = grupos.isEmpty() ? QString() : grupos.first().clave();
    cambios = true;
}

// `entradas` are positions in `libres`, not user numbers, and the receiving group is the
// highlighted one. With three free users and positions 2 and 0, the first and third join in list
// order and the second stays. Repeated positions count once and those outside the list match
// nothing.
void CatGruposUsuarios::AgregaUsuarios(const QList<int>& entradas)
{
    GrupoPantalla* g = Grupo(resaltado);
    if (!g) return;
    QList<int> orden = entradas;
    std::sort(orden.begin(), orden.end());
    QList<MiembroGrupo> quedan;
    for (int i = 0; i < libres.size(); ++i) {
        if (orden.contains(i))
            g->miembros.append(libres.at(i));
        else
            quedan.append(libres.at(i));
    }
    // Same size means nobody moved, so `cambios` is not set without reason.
    if (quedan.size() == libres.size()) return;
    libres = quedan;
    cambios = true;
}

void CatGruposUsuarios::QuitaUsuario()
{
    GrupoPantalla* g = GrupoDeMiembro(resaltado);
    if (!g) return;
    const qint32 usuario = numeroDeClave(resaltado);
    // User 1 stays in its group, as group 1 stays in the list.
    if (usuario == 1) {
        MsgBox(QStringLiteral("El usuario Supervisor no puede dejar de pertenecer al grupo Supervisores"), vbCritical);
        return;
    }
    for (int i = 0; i < g->miembros.size(); ++i)
        if (g->miembros.at(i).usuario == usuario) {
            // takeAt shortens the list being walked, so the loop has to stop here.
            libres.append(g->miembros.takeAt(i));
            break;
        }
    // The member's key no longer belongs to any group, so the selection passes to the group it
    // left.
    seleccionado = resaltado = g->clave();
    cambios = true;
}

// Changes the marker in memory alone; the members' rights rows are removed on saving, in
// guardaMiembros. Group 1 is left as it is without a message.
void CatGruposUsuarios::EstablecePrivilegios()
{
    GrupoPantalla* g = Grupo(seleccionado);
    if (!g || g->id == 1) return;
    g->marca = QLatin1String(MenuModulo::kMarcaAdministradores);
    cambios = true;
}

void CatGruposUsuarios::QuitaPrivilegios()
{
    if (seleccionado.isEmpty()) return;
    GrupoPantalla* g = Grupo(seleccionado);
    if (!g || g->id == 1) {
        MsgBox(QStringLiteral("No se pueden quitar los privilegios de administrador al grupo Supervisores"),
               vbCritical);
        return;
    }
    // What the members may do afterwards is settled on saving, when guardaMiembros notices that
    // the stored group was an administrators' one.
    g->marca = QLatin1String(MenuModulo::kMarcaGrupoOrdinario);
    cambios = true;
}

// "G3" may be renamed; "G1" may not, nor may "U3", which is a member.
bool CatGruposUsuarios::PuedeRenombrar(const QString& clave) const
{
    return clave.startsWith(u'G') && numeroDeClave(clave) != 1;
}

void CatGruposUsuarios::Renombra(const QString& clave, const QString& nombre)
{
    GrupoPantalla* g = Grupo(clave);
    if (!g || !PuedeRenombrar(clave)) return;
    g->nombre = nombre;
    cambios = true;
}

// Besides answering which buttons apply, it brings the highlight to the selection, which
// AgregaUsuarios and QuitaUsuario act on. With a member selected, removal is the one edit offered;
// with a group selected, exactly one of the two privilege buttons is on. Saving depends on
// `cambios` alone, selection or not.
BotonesGrupos CatGruposUsuarios::ActualizaBotones(bool listaConEntradas)
{
    BotonesGrupos b;
    b.grabar = cambios;
    if (grupos.isEmpty() || seleccionado.isEmpty()) return b;
    resaltado = seleccionado;
    const GrupoPantalla* g = Grupo(seleccionado);
    b.agregarUsuario = listaConEntradas && g;
    b.quitarUsuario = GrupoDeMiembro(seleccionado) != nullptr;
    b.eliminarGrupo = g != nullptr;
    b.establecerPrivilegios = g && !g->esAdministradores();
    b.quitarPrivilegios = g && g->esAdministradores();
    return b;
}

// Relies on GuardaGrupos clearing `cambios` when the save goes through.
bool CatGruposUsuarios::PreguntaGuardar()
{
    return Administracion::PreguntaGuardar(cambios, [this] { return GuardaGrupos(); });
}

// ---- Saving -----------------------------------------------------------------------------------------

bool CatGruposUsuarios::GuardaGrupos()
{
    // Saving may renumber groups in memory, and the rollback of the transaction does not undo
    // that; this copy does.
    const QList<GrupoPantalla> antes = grupos;
    // Whoever can administer the system now must still be able to after the save: taking the last
    // administrators out of their group, or the mark off it, would lock everybody out.
    const bool habiaAdministradores = !Administracion::AdministradoresVigentes().isEmpty();
    // Transaccion answers false for a refusal and for a failure alike. This flag carries the
    // difference out, so the refusal gets its own message and a failure is not told twice.
    bool sinAdministradores = false;
    if (!Administracion::Transaccion(gCnn, [&] {
            GuardaEnTransaccion();
            // Asked after the writes but before the commit, on the same connection, so it sees the
            // groups as they would be. Where nobody was an administrator beforehand the test is
            // skipped, or no save could ever pass.
            if (habiaAdministradores && Administracion::AdministradoresVigentes().isEmpty()) {
                sinAdministradores = true;
                throw Administracion::Rehusado();
            }
        })) {
        grupos = antes; // the numbers given to new groups in the failed attempt are dropped
        if (sinAdministradores) MsgBox(Administracion::kGrupoSinAdministradores, vbExclamation);
        return false;
    }
    // From here on the groups created on screen count as read from the table, so the next save
    // keeps their numbers and may delete them.
    cargados_.clear();
    for (const GrupoPantalla& g : grupos)
        cargados_.insert(g.id);
    cambios = false;
    guardado = true;
    return true;
}

// The order matters: numbers are settled before anything is written under them, groups are stored
// before users refer to them, and deletions come last, once the members have been moved. A failed
// statement throws, which is what makes the transaction roll back.
bool CatGruposUsuarios::GuardaEnTransaccion()
{
    const GruposGuardados guardados = leeGuardados();
    renumeraNuevos(guardados);
    for (const GrupoPantalla& g : grupos) {
        const QString nombre = Administracion::Texto(g.nombre.left(kLargoNombreGrupo));
        // The group number is the key, so enciphering has to wait until renumeraNuevos has run.
        const QString tipo = MenuModulo::EncriptaClave(g.marca, QString::number(g.id));
        // The table as just read decides between update and insert, not cargados_: a group read
        // here and deleted elsewhere in the meantime is inserted again.
        if (guardados.eraAdministradores.contains(g.id))
            gCnn.execute(
                QStringLiteral("UPDATE AU_GrupoUsuarios SET grupo_nombre = ?, grupo_su = ? WHERE grupo_id = ?"),
                {nombre, tipo, g.id});
        else
            gCnn.execute(QStringLiteral("INSERT INTO AU_GrupoUsuarios(grupo_id,grupo_nombre,grupo_su) VALUES(?,?,?)"),
                         {g.id, nombre, tipo});
    }
    for (const GrupoPantalla& g : grupos)
        guardaMiembros(g, guardados);
    // Touches just the users who are stored in a group. For a user deleted meanwhile the lookup
    // yields an empty optional, so no update is sent.
    for (const MiembroGrupo& m : libres)
        if (guardados.grupoGuardado.value(m.usuario).has_value())
            gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = NULL WHERE usuario_id = ?"), {m.usuario});
    borraEliminados(guardados);
    return true;
}

// What the table held when this save began.
CatGruposUsuarios::GruposGuardados CatGruposUsuarios::leeGuardados()
{
    GruposGuardados guardados;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT grupo_id, grupo_su FROM AU_GrupoUsuarios"));
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 id = NzLargo(rs.value(0));
        // Each stored group gets an entry, administrators or not: the key's presence says that the
        // group exists, and the value says whether it was marked.
        guardados.eraAdministradores.insert(id, MenuModulo::EsGrupoAdministradores(NzTexto(rs.value(1)), id));
        guardados.mayor = qMax(guardados.mayor, id);
    }
    // Three cases come out of this map: no entry means the user no longer exists, an empty
    // optional means no group, and a number is the stored group.
    rs = gCnn.execute(QStringLiteral("SELECT usuario_id, grupo_id FROM AU_Usuario"));
    for (; !rs.eof(); rs.moveNext())
        guardados.grupoGuardado.insert(
            NzLargo(rs.value(0)), rs.value(1).isNull() ? std::nullopt : std::optional<qint32>(NzLargo(rs.value(1))));
    return guardados;
}

// A group created here whose number another workstation took meanwhile gets a free one.
void CatGruposUsuarios::renumeraNuevos(const GruposGuardados& guardados)
{
    // The free numbers start above both the table and the screen. If a new group here is 6 and
    // another workstation has stored its own 6, the highest of both, this one becomes 7.
    qint32 mayor = guardados.mayor;
    for (const GrupoPantalla& g : grupos)
        mayor = qMax(mayor, g.id);
    for (GrupoPantalla& g : grupos)
        if (!cargados_.contains(g.id) && guardados.eraAdministradores.contains(g.id)) {
            // The selection is compared with the old key, so this must come before the number
            // changes; mayor + 1 is the value the next line assigns.
            if (seleccionado == g.clave()) seleccionado = QStringLiteral("G") + QString::number(mayor + 1);
            g.id = ++mayor;
        }
}

// The group's members as stored: those who stay, and those who arrive with the rights the group
// gives (none for administrators, a staying member's otherwise).
void CatGruposUsuarios::guardaMiembros(const GrupoPantalla& g, const GruposGuardados& guardados)
{
    const bool administradores = g.esAdministradores();
    // True for a group stored with the administrators' mark and shown without it; a new group has
    // no entry and gives false.
    const bool dejaDeSerlo = !administradores && guardados.eraAdministradores.value(g.id, false);
    // A member whose stored group is this one stays; one stored in another group or in none
    // arrives. An empty optional differs from any number, so free users land among the arrivals.
    QList<qint32> quedan, llegan;
    for (const MiembroGrupo& m : g.miembros) {
        if (!guardados.grupoGuardado.contains(m.usuario)) continue; // deleted meanwhile
        (guardados.grupoGuardado.value(m.usuario) == g.id ? quedan : llegan).append(m.usuario);
    }
    // Sorting makes the choice of model repeatable: the lowest user number among those with rights
    // rows.
    std::sort(quedan.begin(), quedan.end());
    // Administrators need no rows of their own, so those of the staying members are removed.
    if (administradores)
        for (const qint32 u : quedan)
            Administracion::BorraDerechos(u);
    std::optional<qint32> modelo;
    for (const qint32 u : quedan)
        if (!administradores && Administracion::TieneDerechos(u)) {
            modelo = u;
            break;
        }
    // Must precede the arrivals: it makes sure the staying members have rows and supplies a model
    // for the newcomers to copy.
    if (dejaDeSerlo) modelo = derechosDeQuienesQuedan(quedan, modelo);
    // In an ordinary group with no model, an arrival keeps the rights rows it brought.
    for (const qint32 u : llegan) {
        if (administradores)
            Administracion::BorraDerechos(u);
        else if (modelo)
            Administracion::CopiaDerechos(*modelo, u);
        gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = ? WHERE usuario_id = ?"), {g.id, u});
    }
}

// Taking the mark off grants nothing: members keep the rows they have, and one without any gets
// the group's, as a joining member would. Only when nobody in the group has any (they were
// administrators) do they get the ordinary options. Answers whose rights the arrivals copy.
std::optional<qint32> CatGruposUsuarios::derechosDeQuienesQuedan(const QList<qint32>& quedan,
                                                                 std::optional<qint32> modelo)
{
    // If 3 has rows and 5 has none, 5 gets a copy of those of 3. If neither has any, both get the
    // ordinary options and the answer is 3.
    for (const qint32 u : quedan) {
        if (Administracion::TieneDerechos(u)) continue;
        if (modelo)
            Administracion::CopiaDerechos(*modelo, u);
        else
            Administracion::ConcedeOpcionesOrdinarias(u);
    }
    // The first one was given rows in the loop above, so it can serve as the model.
    if (!modelo && !quedan.isEmpty()) modelo = quedan.first();
    return modelo;
}

// Groups this window read and the user deleted; a group another workstation created since is not
// this window's to delete.
void CatGruposUsuarios::borraEliminados(const GruposGuardados& guardados)
{
    QSet<qint32> enPantalla;
    for (const GrupoPantalla& g : grupos)
        enPantalla.insert(g.id);
    for (auto it = guardados.eraAdministradores.cbegin(); it != guardados.eraAdministradores.cend(); ++it) {
        // Skips what is still on screen, what this window did not read, and group 1, which is not
        // deleted in any case.
        if (enPantalla.contains(it.key()) || !cargados_.contains(it.key()) || it.key() == 1) continue;
        // Releases whoever is still stored in the group, including users placed there by another
        // workstation since the reading, so that no user keeps the number of a deleted group.
        gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = NULL WHERE grupo_id = ?"), {it.key()});
        gCnn.execute(QStringLiteral("DELETE FROM AU_GrupoUsuarios WHERE grupo_id = ?"), {it.key()});
    }
}

} // namespace talvero
