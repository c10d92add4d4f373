// The menu bar of the session user: rights over each entry, the appearance row, the entries'
// images in the temporary folder, and the bands and tools built from the menu tables.
#include "mainwin/menumodulo_menus.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/menubarra.h"

#include <QFile>

namespace talvero::MenuModulo {

namespace {

// Turns the rows of the menu tables into the bands and tools of a BarraMenu for one session.
// CargaMenuPrincipal readies the connection, the tables and the temporary folder, has the file
// version checked, and then hands over to ConstruyeBarra. That function sets the appearance, loads
// the entries with their access words into a TablaMenu, writes the pictures to disk, and adds
// bands and tools in the order the entries were read. The order by level in kOrdenMenu is what
// makes this work: a tool can only be placed once the band named after its parent's id exists.
const QString kOrdenMenu = QStringLiteral(" ORDER BY Menu_Nivel, Menu_Posicion, Menu_ID");

// The access word of a rights row; an empty or unreadable value denies.
QString accesoDe(const QVariant& guardado, int menuId, int usuarioId)
{
    // The key text is the two ids written one after the other, so menu 12 and user 3 give "123". A
    // value that cannot be decrypted denies this one entry and the rest of the menu still loads.
    try {
        const QString acceso =
            DesencriptaClave(NzTexto(guardado), QString::number(menuId) + QString::number(usuarioId));
        return acceso.isEmpty() ? kNegar : acceso;
    } catch (const std::exception&) {
        return kNegar;
    }
}

// The tool of an entry, in the band of its parent.
void agregaHerramienta(BarraMenu& barra, int id, const EntradaMenu& e, const QString& subcarpeta,
                       QStringList& problemas)
{
    // Bands are named after the id of the entry that made them. An entry whose parent made none is
    // reported by caption and id and skipped, and the build goes on.
    Banda* banda = barra.BuscaBanda(QString::number(e.padre));
    if (!banda) {
        problemas.append(
            QStringLiteral("La opción «%1» (%2) no tiene barra ni menú al cual pertenecer.").arg(e.caption).arg(id));
        return;
    }
    Herramienta& h = banda->AgregaHerramienta(id, e.nombreInterno);
    h.caption = e.caption;
    h.caption2 = e.caption;
    h.descripcion = e.descripcion;
    if (!e.extension.isEmpty()) {
        // A picture that is not in the temporary folder leaves the tool without one.
        const QString ruta = RutaImagenMenu(subcarpeta, id, e.extension);
        if (QFile::exists(ruta)) h.imagen = ruta;
    }
    h.estilo = e.estilo;
    h.inicioGrupo = e.inicioGrupo;
    h.tipoControl = e.tipoControl;
    h.posicionCaption = e.posicionCaption;
    h.alineacion = e.alineacion;
    if (e.ancho != 0) h.ancho = e.ancho;
    if (e.alto != 0) h.alto = e.alto;
    // Only the exact word kPermitir enables the tool; with any other word it is still added, but
    // disabled.
    h.habilitada = e.acceso == kPermitir;
    // The pop-up band must exist before the children are reached: tool 12 with children makes band
    // "12", and a later entry with parent 12 finds it there. The reference h survives this call
    // because the bar holds its bands through pointers, so a growing list does not move the tools.
    if (e.tieneHijos) {
        Banda& sub = barra.AgregaBanda(QString::number(id));
        sub.tipo = Banda::Emergente;
        sub.visible = true;
        h.subBanda = sub.nombre;
    }
}

void agregaBanda(BarraMenu& barra, int id, const EntradaMenu& e)
{
    Banda& b = barra.AgregaBanda(QString::number(id));
    b.tipo = Banda::Acoplada;
    b.ajusteAcoplada = true;
    // Only kBarraOculta hides a bar; a denied one stays visible.
    b.visible = e.acceso != kBarraOculta;
}

} // namespace

// Ids of either sign are kept apart, each under its absolute value, so 5 and -5 are two entries.
// The pointer leads into the hash and must not be kept across a later Guarda.
const EntradaMenu* TablaMenu::entrada(int id) const
{
    const QHash<int, EntradaMenu>& h = id < 0 ? negativos_ : positivos_;
    const auto it = h.constFind(std::abs(id));
    return it == h.constEnd() ? nullptr : &it.value();
}

void TablaMenu::Guarda(int id, EntradaMenu e)
{
    QHash<int, EntradaMenu>& h = mitad(id);
    // The parent is marked before the reference to this entry is taken, since inserting into a
    // QHash can invalidate references into it. A parent not read yet gets a blank record that
    // holds only the mark.
    if (e.padre != 0) h[std::abs(e.padre)].tieneHijos = true;
    EntradaMenu& destino = h[std::abs(id)];
    e.tieneHijos = e.tieneHijos || destino.tieneHijos; // children read before their parent keep the mark
    destino = std::move(e);
    // The list keeps the order of reading, which ConstruyeBarra follows.
    ids_.append(id);
}

void GuardaOpcionMenu(TablaMenu& tabla, const db::Recordset& rs, const QString& acceso)
{
    auto v = [&](const char* c) { return rs.value(QString::fromLatin1(c)); };
    EntradaMenu e;
    e.nivel = NzLargo(v("Menu_Nivel"), 0);
    e.posicion = NzLargo(v("Menu_Posicion"), 0);
    e.caption = NzTexto(v("Menu_Nombre"));
    e.extension = NzTexto(v("Menu_extensionimagen"));
    e.descripcion = NzTexto(v("Menu_Descripcion"));
    e.nombreInterno = NzTexto(v("Menu_NombreInterno"));
    e.tooltip = NzTexto(v("Menu_ToolTip"));
    e.tipoControl = NzByte(v("Menu_ControlType"), 0);
    e.estilo = NzByte(v("Menu_Style"), 0);
    e.posicionCaption = NzByte(v("Menu_CaptionPos"), 0);
    e.alineacion = NzByte(v("Menu_Alignment"), 0);
    e.ancho = NzByte(v("Menu_Width"), 0);
    e.alto = NzByte(v("Menu_Height"), 0);
    e.inicioGrupo = NzBooleano(v("Menu_BeginGroup"));
    e.padre = NzLargo(v("Menu_Padre"), 0);
    e.acceso = acceso;
    tabla.Guarda(NzLargo(v("Menu_ID"), 0), std::move(e));
}

bool EsSuperUsuario(int usuarioId)
{
    if (usuarioId == 0) return true;
    db::Connection& c = ConexionMenus();
    if (c.execute(QStringLiteral("SELECT Usuario_ID FROM AU_Usuario LIMIT 1")).eof()) return true;
    db::Recordset rs = c.execute(QStringLiteral("SELECT grupo_id, grupo_su FROM AU_GrupoUsuarios WHERE grupo_id IN "
                                                "(SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = ?)"),
                                 {usuarioId});
    // A user without a row, or whose group does not exist, is no superuser.
    if (rs.eof()) return false;
    return EsGrupoAdministradores(NzTexto(rs.value(QStringLiteral("grupo_su"))),
                                  NzLargo(rs.value(QStringLiteral("grupo_id")), 0));
}

TablaMenu CargaDerechosMenu(int usuarioId)
{
    TablaMenu tabla;
    db::Connection& c = ConexionMenus();
    // A superuser gets every entry as permitted, and the rights table is not consulted.
    if (EsSuperUsuario(usuarioId)) {
        for (db::Recordset rs = c.execute(QStringLiteral("SELECT * FROM AU_OpcionesMenu") + kOrdenMenu); !rs.eof();
             rs.moveNext())
            GuardaOpcionMenu(tabla, rs, kPermitir);
        return tabla;
    }
    // The user condition belongs in the ON clause. In a WHERE it would drop the entries without a
    // rights row for this user, and those must come back with a null access word.
    db::Recordset rs =
        c.execute(QStringLiteral("SELECT AU_OpcionesMenu.*, AU_DerechosUsuario.Usuario_ID, "
                                 "AU_DerechosUsuario.Usuario_Acceso FROM AU_OpcionesMenu LEFT JOIN "
                                 "AU_DerechosUsuario ON AU_OpcionesMenu.Menu_ID = AU_DerechosUsuario.Menu_ID "
                                 "AND AU_DerechosUsuario.Usuario_ID = ?") +
                      kOrdenMenu,
                  {usuarioId});
    for (; !rs.eof(); rs.moveNext()) {
        const int id = NzLargo(rs.value(QStringLiteral("Menu_ID")), 0);
        GuardaOpcionMenu(tabla, rs, accesoDe(rs.value(QStringLiteral("Usuario_Acceso")), id, usuarioId));
    }
    return tabla;
}

void CargaOpcionesMenu(BarraMenu& barra)
{
    BarraMenu::Apariencia a;
    db::Recordset rs =
        ConexionMenus().execute(QStringLiteral("SELECT OpcionesMenu_ColorFondo, OpcionesMenu_ColorLetras, "
                                               "OpcionesMenu_ColorResalte, OpcionesMenu_ColorSombra, "
                                               "OpcionesMenu_FontName, OpcionesMenu_XMLAutomatico, "
                                               "OpcionesMenu_FontStyle FROM AU_OpcionesGenerales LIMIT 1"));
    if (!rs.eof()) {
        // The index is the column's place in the SELECT above. Colours are stored as signed
        // numbers, so -2147483633 becomes 0x8000000F again after the cast.
        auto color = [&](int i, quint32 defecto) {
            return rs.value(i).isNull() ? defecto : quint32(NzLargo(rs.value(i), qint32(defecto)));
        };
        a.fuente = NzTexto(rs.value(4), a.fuente);
        if (a.fuente.isEmpty()) a.fuente = QStringLiteral("Arial");
        a.estiloFuente = NzBooleano(rs.value(6)) ? 1 : 0;
        a.fondo = color(0, a.fondo);
        a.letras = color(1, a.letras);
        a.resalte = color(2, a.resalte);
        a.sombra = color(3, a.sombra);
    }
    barra.apariencia = a;
    barra.AplicaApariencia();
}

bool CargaImagenesMenu(const QString& subcarpeta, AvanceMenu* avance, int& contador)
{
    bool todas = true;
    db::Recordset rs = ConexionMenus().execute(
        QStringLiteral("SELECT Menu_ID, Menu_extensionimagen, Menu_Imagen FROM AU_OpcionesMenu") + kOrdenMenu);
    for (; !rs.eof(); rs.moveNext()) {
        // Rows without a picture count as well, so this pass advances one step for each entry.
        if (avance) avance->avanza(++contador);
        const QString extension = NzTexto(rs.value(1));
        if (extension.isEmpty()) continue;
        QFile archivo(RutaImagenMenu(subcarpeta, NzLargo(rs.value(0), 0), extension));
        const QByteArray bytes = rs.value(2).toByteArray();
        if (bytes.isEmpty()) {
            // No picture stored: an older file of the same entry must not stand in for it.
            if (archivo.exists()) archivo.remove();
            continue;
        }
        // A short write counts as a failure like a failed open, but the loop goes on with the
        // remaining pictures.
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || archivo.write(bytes) != bytes.size())
            todas = false;
    }
    return todas;
}

void ConstruyeBarra(BarraMenu& barra, const QString& subcarpeta, int /*usuarioId*/, AvanceMenu* avance)
{
    // A bar that already holds something is left as it is, so a rebuild has to empty it first.
    if (!BarraVacia(barra)) return;
    QStringList problemas;
    try {
        CargaOpcionesMenu(barra);
        const TablaMenu tabla = CargaDerechosMenu(gUsuarioID);
        int contador = 0;
        // Two steps for each entry: with 40 entries, the pictures take 1 to 40 and the tools 41 to
        // 80, on the same counter.
        if (avance) avance->inicia(int(tabla.ids().size()) * 2);
        // The pictures go to disk before the tools are built, because agregaHerramienta only
        // assigns a file that exists.
        if (!CargaImagenesMenu(subcarpeta, avance, contador))
            problemas.append(QStringLiteral("Algunas imágenes del menú no se pudieron escribir en ") +
                             CarpetaTemporal(subcarpeta));
        for (const int id : tabla.ids()) {
            if (avance) avance->avanza(++contador);
            const EntradaMenu* e = tabla.entrada(id);
            if (!e) continue;
            if (e->nivel == 0)
                agregaBanda(barra, id, *e);
            else
                agregaHerramienta(barra, id, *e, subcarpeta, problemas);
        }
    } catch (const std::exception& e) {
        problemas.append(db::DescripcionDe(e));
    }
    // This runs after a failure too, so the bands built up to that point are laid out and shown.
    if (avance) avance->termina();
    barra.RecalculaLayout();
    if (!problemas.isEmpty())
        MsgBox(QStringLiteral("El menú no se pudo construir completo:\n") + problemas.join(u'\n'), vbExclamation);
}

EstadoMenus CargaMenuPrincipal(BarraMenu& barra, const QString& subcarpeta, int usuarioId, AvanceMenu* avance)
{
    if (!BarraVacia(barra)) return EstadoMenus::Listo;
    EstableceConexion(gCnn);
    InicializaTablasMenu();
    CreaCarpetaTemporal(subcarpeta);
    // The check may import entries, so it comes before the build. Without a menu the bar stays
    // empty.
    if (VerificaVersionMenus(subcarpeta) == EstadoMenus::SinMenu) return EstadoMenus::SinMenu;
    ConstruyeBarra(barra, subcarpeta, usuarioId, avance);
    return EstadoMenus::Listo;
}

void RecargaMenu(BarraMenu& barra, const QString& subcarpeta, int usuarioId, AvanceMenu* avance)
{
    // Without this, ConstruyeBarra would find a filled bar and return at once.
    LimpiaBarra(barra);
    ConstruyeBarra(barra, subcarpeta, usuarioId, avance);
}

void LimpiaBarra(BarraMenu& barra)
{
    // Both kinds have to go, since a single tool left on the bar itself keeps it from counting as
    // empty.
    barra.QuitaBandas();
    barra.QuitaHerramientas();
}

bool BarraVacia(const BarraMenu& barra)
{
    return barra.Vacia();
}

} // namespace talvero::MenuModulo
