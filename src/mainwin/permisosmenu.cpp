/*
 * Loads the menu rights of a user or a group into a tree of ticks, keeps the ticks consistent
 * while they are changed, and writes them back as ciphered rows. CargaSeleccion reads the number
 * typed in the current mode's box and, through CargaUsuario or CargaGrupo, has CargaArbolDerechos
 * fill `nodos`. Marca then applies each change along with its effects on parents, children and
 * entries of the same internal name, and GuardaDerechos stores the result. Nodes refer to one
 * another by their index in `nodos`, so the list is emptied and refilled as a whole. `cambios`
 * tells whether there is something unsaved.
 */
#include "mainwin/permisosmenu.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/administracion.h"

#include <QHash>

namespace talvero {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The trailing space is part of the match.
const QString kTagInicioRapido = QStringLiteral("Barra de inicio rápido ");

void avisa(const QString& texto)
{
    MsgBox(texto, vbCritical);
}

} // namespace

// ---- Mode and selection -----------------------------------------------------------------------------

void PermisosMenu::VaciaArbol()
{
    nodos.clear();
    barrasOcultas.clear();
    etiquetaSu.clear();
    nivelMaximo = 0;
}

// Drops unsaved ticks without asking, so a caller that wants to keep them has to go through
// PreguntaGuardar first.
void PermisosMenu::CambiaModo(Modo nuevo)
{
    modo = nuevo;
    if (modo == Modo::Usuario) {
        cajaGrupo.clear();
        nombreGrupo.clear();
    } else {
        cajaUsuario.clear();
        nombreUsuario.clear();
    }
    VaciaArbol();
    cambios = false;
}

// GuardaDerechos takes the number from the box, so a tree left over from the previous number would
// be saved under the new one. That is why an edit empties it.
void PermisosMenu::EditaCaja()
{
    (modo == Modo::Usuario ? nombreUsuario : nombreGrupo).clear();
    VaciaArbol();
    cambios = false;
}

void PermisosMenu::Buscado(qint32 clave, const QString& descripcion)
{
    if (clave <= 0) return;
    (modo == Modo::Usuario ? cajaUsuario : cajaGrupo) = QString::number(clave);
    // Clears the name as well, so the description has to be set after it. The tree stays empty
    // until CargaSeleccion runs.
    EditaCaja();
    (modo == Modo::Usuario ? nombreUsuario : nombreGrupo) = descripcion;
}

void PermisosMenu::CargaSeleccion()
{
    VaciaArbol();
    if (modo == Modo::Usuario)
        CargaUsuario(MenuModulo::ValLargo(cajaUsuario));
    else
        CargaGrupo(MenuModulo::ValLargo(cajaGrupo));
    cambios = false;
}

void PermisosMenu::CargaUsuario(qint64 usuario)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT usuario_nombre FROM AU_Usuario WHERE usuario_id = ?"), {usuario});
    if (rs.eof()) {
        nombreUsuario.clear();
        nombreGrupo.clear();
        avisa(QStringLiteral("El usuario no existe"));
        return;
    }
    nombreUsuario = NzTexto(rs.value(0));
    // User 1 gets a label in place of a tree, and with no nodes there is nothing to save.
    if (usuario == 1) {
        etiquetaSu = kSuUsuario;
        return;
    }
    // A user without a group gives no row here and so counts as an ordinary user.
    rs = gCnn.execute(QStringLiteral("SELECT grupo_id,grupo_su FROM AU_GrupoUsuarios WHERE grupo_id IN "
                                     "(SELECT grupo_id FROM AU_Usuario WHERE usuario_id = ?)"),
                      {usuario});
    const bool superUsuario =
        !rs.eof() && MenuModulo::EsGrupoAdministradores(NzTexto(rs.value(1)), NzLargo(rs.value(0), 0));
    CargaArbolDerechos(usuario, superUsuario);
}

// Shows a group through the rights rows of one of its members. A member that has rows comes first,
// even in an administrators' group; without such a member, administrators get just the label, and
// another group shows its first member.
void PermisosMenu::CargaGrupo(qint64 grupo)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT grupo_nombre,grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = ?"), {grupo});
    if (rs.eof()) {
        avisa(QStringLiteral("El grupo no existe"));
        return;
    }
    const QString nombre = NzTexto(rs.value(0));
    const bool administradores = MenuModulo::EsGrupoAdministradores(NzTexto(rs.value(1)), grupo);
    // The first member (by number) that has rights rows stands for the group.
    db::Recordset conDerechos =
        gCnn.execute(QStringLiteral("SELECT DISTINCT usuario_id FROM AU_DerechosUsuario WHERE usuario_id IN "
                                    "(SELECT usuario_id FROM AU_Usuario WHERE grupo_id = ?) ORDER BY usuario_id"),
                     {grupo});
    if (!conDerechos.eof()) {
        nombreGrupo = nombre;
        CargaArbolDerechos(NzLargo(conDerechos.value(0)), false);
        return;
    }
    if (administradores) {
        nombreGrupo = nombre;
        etiquetaSu = kSuGrupo;
        return;
    }
    db::Recordset miembros = gCnn.execute(
        QStringLiteral("SELECT DISTINCT usuario_id FROM AU_Usuario WHERE grupo_id = ? ORDER BY usuario_id"), {grupo});
    if (miembros.eof()) {
        nombreUsuario.clear();
        nombreGrupo.clear();
        avisa(kGrupoSinUsuarios);
        return;
    }
    nombreGrupo = nombre;
    // No member has rights rows at this point, so every option comes out unticked; the tree is a
    // blank form to fill in.
    CargaArbolDerechos(NzLargo(miembros.value(0)), false);
}

// ---- The tree -------------------------------------------------------------------------------------

int PermisosMenu::Indice(qint64 id) const
{
    for (int i = 0; i < nodos.size(); ++i)
        if (nodos.at(i).id == id) return i;
    return -1;
}

// Climbs to the root of the branch. An index of -1 comes back as -1, which EvaluaBarra ignores.
int PermisosMenu::Barra(int indice) const
{
    while (indice >= 0 && nodos.at(indice).padre >= 0)
        indice = nodos.at(indice).padre;
    return indice;
}

void PermisosMenu::CargaArbolDerechos(qint64 usuario, bool superUsuario)
{
    const db::Recordset maximo =
        gCnn.execute(QStringLiteral("SELECT MAX(menu_nivel) AS MaxNivel FROM AU_OpcionesMenu"));
    // MAX over an empty table still returns one row, holding Null, so it is the isNull test that
    // detects a company without a menu.
    if (maximo.eof() || maximo.value(0).isNull()) return;
    VaciaArbol();
    nivelMaximo = NzLargo(maximo.value(0));

    // One read of the user's rows stands for the original's read per option: the same ticks.
    QHash<qint64, QString> palabras;
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT menu_id, usuario_acceso FROM AU_DerechosUsuario WHERE usuario_id = ?"), {usuario});
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 menu = rs.value(0).toLongLong();
        // The menu and user numbers take part in the cipher, so they must be the same pair that
        // CifraAcceso received on saving.
        palabras.insert(menu, Administracion::DescifraAcceso(NzTexto(rs.value(1)), menu, usuario));
    }

    // Ordering by level puts parents ahead of their children. Indice can then find the parent
    // among the nodes already added; in another order the option would be left out. In a tie of
    // level and position, negative ids go last.
    rs = gCnn.execute(QStringLiteral("SELECT Menu_ID,Menu_Nombre,Menu_Padre,Menu_Nivel,Menu_NombreInterno "
                                     "FROM AU_OpcionesMenu ORDER BY Menu_Nivel, Menu_Posicion, CASE WHEN "
                                     "Menu_ID < 0 THEN 1 ELSE 0 END, Menu_ID"));
    for (; !rs.eof(); rs.moveNext()) {
        NodoPermiso n;
        n.id = rs.value(0).toLongLong();
        n.texto = NzTexto(rs.value(1));
        n.nivel = NzLargo(rs.value(3));
        n.nombreInterno = NzTexto(rs.value(4));
        if (n.nivel == 0) {
            // Either sign is enough: an entry with id -3 counts as quick launch whatever its
            // caption.
            n.inicioRapido = n.texto.contains(kTagInicioRapido) || n.id < 0;
            if (n.inicioRapido && palabras.value(n.id) == QLatin1String(Administracion::kBarraOculta))
                barrasOcultas.insert(n.id);
        } else {
            // An option whose parent is missing cannot be placed; it is left out.
            n.padre = Indice(rs.value(2).toLongLong());
            if (n.padre < 0) continue;
            // A stored row wins over the default: a super user with a NEGAR row sees the option
            // unticked, and without a row sees it ticked. A word other than PERMITIR leaves it
            // unticked.
            n.marcado = palabras.contains(n.id) ? palabras.value(n.id) == QLatin1String(Administracion::kPermitir)
                                                : superUsuario;
        }
        nodos.append(n);
        // Children are kept as indexes, which stay valid when the list grows and moves its
        // elements. If the node just added is number 7 and its parent is number 2, node 2 gets a 7
        // among its children.
        if (n.padre >= 0) nodos[n.padre].hijos.append(nodos.size() - 1);
    }
    // Bars wait until all nodes are in, since their tick depends on the whole branch.
    for (int i = 0; i < nodos.size(); ++i)
        if (nodos.at(i).esBarra()) EvaluaBarra(i);
}

// Looks at the descendants and not at the node itself. Without children it returns true, which is
// why EvaluaBarra tests for an empty bar separately.
bool PermisosMenu::TodosMarcados(int indice) const
{
    for (const int h : nodos.at(indice).hijos)
        if (!nodos.at(h).marcado || !TodosMarcados(h)) return false;
    return true;
}

// A bar's tick is derived, not stored: it means that everything below is ticked. With one option
// ticked and another not, the bar stays unticked.
void PermisosMenu::EvaluaBarra(int indice)
{
    if (indice < 0) return;
    NodoPermiso& barra = nodos[indice];
    barra.marcado = !barra.hijos.isEmpty() && TodosMarcados(indice);
}

// ---- Tick rules -----------------------------------------------------------------------------------

void PermisosMenu::MarcaAncestros(int indice)
{
    for (int p = nodos.at(indice).padre; p >= 0 && !nodos.at(p).esBarra(); p = nodos.at(p).padre)
        nodos[p].marcado = true;
}

// Unticks a submenu once none of its children is ticked, then tries the level above. The node at
// `indice` must already be unticked, or it would count as a ticked child and stop the climb at
// once.
void PermisosMenu::DesmarcaPadres(int indice)
{
    for (int n = indice; n >= 0;) {
        const int p = nodos.at(n).padre;
        if (p < 0 || nodos.at(p).esBarra()) return;
        for (const int hermano : nodos.at(p).hijos)
            if (nodos.at(hermano).marcado) return;
        nodos[p].marcado = false;
        n = p;
    }
}

void PermisosMenu::MarcaDescendientes(int indice, bool marcado)
{
    for (const int h : nodos.at(indice).hijos) {
        nodos[h].marcado = marcado;
        Duplicados(h);
        MarcaDescendientes(h, marcado);
    }
}

// Entries with the same internal name share one right, so the others follow the tick of this one,
// and their submenus and bars are brought up to date. The children of such an entry keep their
// ticks.
void PermisosMenu::Duplicados(int indice)
{
    const NodoPermiso& n = nodos.at(indice);
    // Without the empty-name test, all unnamed entries would be taken for copies of one another.
    if (n.esBarra() || n.nombreInterno.isEmpty()) return;
    for (int i = 0; i < nodos.size(); ++i) {
        NodoPermiso& otro = nodos[i];
        if (i == indice || otro.esBarra() || otro.nombreInterno != n.nombreInterno || otro.marcado == n.marcado)
            continue;
        otro.marcado = n.marcado;
        if (otro.marcado)
            MarcaAncestros(i);
        else
            DesmarcaPadres(i);
        EvaluaBarra(Barra(i));
    }
}

// The two directions differ: unticking clears the whole branch below, while ticking goes down just
// for a bar or when seleccionSubMenus is on. Ticking a submenu otherwise permits it and its
// parents and leaves its options as they were.
void PermisosMenu::Marca(int indice, bool marcado)
{
    if (indice < 0 || indice >= nodos.size()) return;
    NodoPermiso& n = nodos[indice];
    n.marcado = marcado;
    if (marcado) {
        MarcaAncestros(indice);
        if (n.esBarra() || seleccionSubMenus) MarcaDescendientes(indice, true);
    } else {
        DesmarcaPadres(indice);
        MarcaDescendientes(indice, false);
    }
    Duplicados(indice);
    // Comes last because it reads the final ticks. It also overrides a direct click: a bar without
    // options goes back to unticked.
    EvaluaBarra(Barra(indice));
    cambios = true;
}

// Checks the bounds too, so the bar methods below accept an index of -1 when nothing is selected.
bool PermisosMenu::EsBarraInicioRapido(int indice) const
{
    return indice >= 0 && indice < nodos.size() && nodos.at(indice).esBarra() && nodos.at(indice).inicioRapido;
}

bool PermisosMenu::EstaOculta(int indice) const
{
    return EsBarraInicioRapido(indice) && barrasOcultas.contains(nodos.at(indice).id);
}

// The set holds menu ids, not indexes. Hiding leaves the ticks of the bar's options alone; it
// changes just the word saved for the bar.
void PermisosMenu::OcultaBarra(int indice)
{
    if (!EsBarraInicioRapido(indice)) return;
    barrasOcultas.insert(nodos.at(indice).id);
    cambios = true;
}

void PermisosMenu::MuestraBarra(int indice)
{
    if (!EsBarraInicioRapido(indice)) return;
    barrasOcultas.remove(nodos.at(indice).id);
    cambios = true;
}

// ---- Saving ---------------------------------------------------------------------------------------

void PermisosMenu::GuardaDerechosUsuario(qint64 usuario) const
{
    Administracion::BorraDerechos(usuario);
    for (const NodoPermiso& n : nodos) {
        QLatin1String palabra(Administracion::kBarraVisible);
        if (!n.esBarra())
            palabra = QLatin1String(n.marcado ? Administracion::kPermitir : Administracion::kNegar);
        else if (n.inicioRapido && barrasOcultas.contains(n.id))
            palabra = QLatin1String(Administracion::kBarraOculta);
        // The user's number goes into the cipher, so the word is ciphered anew for each member of
        // a group and one member's rows can't be copied to another.
        gCnn.execute(QStringLiteral("INSERT INTO AU_DerechosUsuario(menu_id,usuario_id,usuario_acceso) VALUES (?,?,?)"),
                     {n.id, usuario, Administracion::CifraAcceso(palabra, n.id, usuario)});
    }
}

bool PermisosMenu::ConcedeUsuarios() const
{
    // The name is upper-cased before the lookup, so kOpcionesUsuarios has to hold upper-case
    // names.
    for (const NodoPermiso& n : nodos)
        if (!n.esBarra() && n.marcado && Administracion::kOpcionesUsuarios.contains(n.nombreInterno.toUpper()))
            return true;
    return false;
}

// True means the save must stop, with the message already shown. It judges the ticks about to be
// saved, not the stored rows; if they grant one of the user administration options there is
// nothing further to check.
bool PermisosMenu::DejaSinAdministrador(const QList<qint64>& usuarios) const
{
    if (ConcedeUsuarios() || !Administracion::SonLosUltimosAdministradores(usuarios)) return false;
    avisa(Administracion::kUltimoAdministradorPermisos);
    return true;
}

// Returns false whenever nothing was saved, and then leaves `cambios` as it was, so the ticks
// still count as unsaved.
bool PermisosMenu::GuardaDerechos()
{
    // Saving an empty tree would delete the user's rows and insert none.
    if (nodos.isEmpty()) return false;
    if (modo == Modo::Usuario) {
        const qint64 usuario = MenuModulo::ValLargo(cajaUsuario);
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE usuario_id = ?"), {usuario});
        if (rs.eof()) return false;
        if (DejaSinAdministrador({usuario})) return false;
        const QVariant grupo = rs.value(0);
        // Rights edited for one user no longer match those of the group, so saving takes the user
        // out of it, and Cancel abandons the save. A user without a group is not asked.
        if (!grupo.isNull()) {
            rs = gCnn.execute(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = ?"), {grupo});
            const QString nombre = rs.eof() ? QString() : NzTexto(rs.value(0));
            if (MsgBox(QStringLiteral("Este usuario pertenece al grupo ") + nombre +
                           QStringLiteral(" si modifica los permisos, el usuario dejara de pertenecer al grupo, "
                                          "¿desea modificarlos? "),
                       vbOKCancel + vbQuestion) != vbOK)
                return false;
        }
        // Leaving the group and the new rights go in one transaction, so neither takes effect
        // without the other.
        const bool guardado = Administracion::Transaccion(gCnn, [&] {
            if (!grupo.isNull())
                gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = NULL WHERE usuario_id = ?"), {usuario});
            GuardaDerechosUsuario(usuario);
        });
        if (!guardado) return false;
        if (usuario == gUsuarioID) reconstruirMenu = true;
        cambios = false;
        return true;
    }

    const qint64 grupo = MenuModulo::ValLargo(cajaGrupo);
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = ?"), {grupo});
    if (rs.eof()) return false;
    // Needed here as well as on loading: CargaGrupo does show a tree for administrators when a
    // member has rights rows.
    if (MenuModulo::EsGrupoAdministradores(NzTexto(rs.value(0)), grupo)) {
        avisa(QStringLiteral("No se pueden modificar los permisos de un grupo de administradores"));
        return false;
    }
    rs = gCnn.execute(QStringLiteral("SELECT usuario_id FROM AU_Usuario WHERE grupo_id = ? ORDER BY usuario_id"),
                      {grupo});
    if (rs.eof()) {
        avisa(kGrupoSinUsuarios);
        return false;
    }
    QList<qint64> miembros;
    for (; !rs.eof(); rs.moveNext())
        miembros << rs.value(0).toLongLong();
    // The members are checked together because they all receive the same rights at once.
    if (DejaSinAdministrador(miembros)) return false;
    // One transaction covers all members, so a failure can't leave the group with differing
    // rights.
    if (!Administracion::Transaccion(gCnn, [&] {
            for (const qint64 u : miembros)
                GuardaDerechosUsuario(u);
        }))
        return false;
    Administracion::ConexionMenu();
    if (MenuModulo::TipoUsuarioActual(int(grupo)) == 2) reconstruirMenu = true;
    cambios = false;
    return true;
}

// The save goes along as a callback, so GuardaDerechos keeps its own questions and refusals when
// it is run from here.
bool PermisosMenu::PreguntaGuardar()
{
    return Administracion::PreguntaGuardar(cambios, [this] { return GuardaDerechos(); });
}

} // namespace talvero
