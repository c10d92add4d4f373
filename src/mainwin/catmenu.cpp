// The menu editor's tree, records, operations and appearance (its loading and save are in
// catmenu_guarda.cpp).
#include "mainwin/catmenu.h"

#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/administracion.h"

namespace talvero {

namespace {

// Keeps the menu editor's model: a tree of nodes by key (nodos_, with raices_ holding the bars in
// order) and a list of option records tied to it by the same key. Bars have a node but get no
// record here, so operations on settings, images and descriptions look up the record and stop when
// there is none. ActualizaControles derives from the selection and the kind of session what is
// permitted, and several operations ask it before acting. The operations that alter tree, records
// or appearance set HayCambios, which enables the save and decides the question on closing.
const QString kConImagen = QStringLiteral("CONIMAGEN");
const QString kSinImagen = QStringLiteral("SINIMAGEN");
const QString kNuevo = QStringLiteral("Nuevo");

} // namespace

// Built once, on the first call, and then shared. EligeCombinacion takes a position in this list,
// so the order of the entries is part of the contract with whoever passes that index.
const QList<CombinacionColores>& CombinacionesColores()
{
    static const QList<CombinacionColores> lista = {
        {QStringLiteral("Sistema"), vbButtonFace, vbButtonText, vb3DHighlight, vbButtonShadow, QStringLiteral("Arial")},
        {QStringLiteral("Aqua marina"), 16250356, 8388608, vb3DHighlight, 13684944, QStringLiteral("Tahoma")},
        {QStringLiteral("Ladrillo"), 12442361, 0, 0, 14671839, QStringLiteral("Tahoma")},
        {QStringLiteral("Cyan"), 16773360, 10485760, 16777215, 16702151, QStringLiteral("Tahoma")},
        {QStringLiteral("Lima"), 15859692, 8421376, 16777215, 831751, QStringLiteral("Tahoma")},
        {QStringLiteral("Plata"), 16053492, 8355711, 16777215, 12566463, QStringLiteral("Tahoma")},
        {QStringLiteral("Naranja"), 14020863, 4210816, 16777215, 3302129, QStringLiteral("Tahoma")},
        {QStringLiteral("Amarillo"), 13828094, 1160419, 16777215, 5095870, QStringLiteral("Tahoma")},
        {QStringLiteral("Azul verde"), 10988848, 15987160, 16775914, 8388608, QStringLiteral("Tahoma")},
        {QStringLiteral("Violeta"), 16773887, 8388736, 16706815, 6160478, QStringLiteral("Tahoma")},
        {QStringLiteral("Azul marino"), 16736866, 16777215, 16768991, 10485760, QStringLiteral("Tahoma")},
    };
    return lista;
}

CatMenu::CatMenu()
{
    // A session whose kind cannot be read gets the narrowest one.
    try {
        // User number 0 is decided without calling EsSuperUsuario, so the master session does not
        // depend on that check succeeding.
        if (gUsuarioID == 0)
            sesion = Sesion::Maestra;
        else
            sesion = Administracion::EsSuperUsuario() ? Sesion::Administrador : Sesion::Restringida;
    } catch (const std::exception&) {
        sesion = Sesion::Restringida;
    }
    // The quick-launch list starts with one blank slot, the same state LimpiaListaBarras restores;
    // RegistraBarraInicio fills or extends it.
    BarrasInicio = {QString()};
}

// ---- Tree access --------------------------------------------------------------------------------

qint64 CatMenu::IdDeClave(const QString& clave)
{
    // A key is one leading character followed by the signed menu number, so the first character is
    // skipped. An empty key yields 0, which NuevaClave never hands out.
    if (clave.isEmpty()) return 0;
    return MenuModulo::ValLargo(QStringView(clave).mid(1));
}

// Returns null for a key that is not in the tree, which callers use as their existence test. The
// pointer leads into the tree's own storage, so copy what is needed from it before adding or
// removing nodes.
const NodoMenu* CatMenu::Nodo(const QString& clave) const
{
    const auto it = nodos_.constFind(clave);
    return it == nodos_.cend() ? nullptr : &it.value();
}

// False for an unknown key as well as for an option, so a false result alone does not prove that
// the node exists.
bool CatMenu::EsBarra(const QString& clave) const
{
    const NodoMenu* n = Nodo(clave);
    return n && n->padre.isEmpty();
}

bool CatMenu::EsBarraInicio(const QString& clave) const
{
    const NodoMenu* n = Nodo(clave);
    return n && n->padre.isEmpty() && n->inicio;
}

// Climbs from parent to parent until a node without one, which is the bar; a bar is its own root.
// An unknown key gives an empty string, which EsBarraInicio then answers with false.
QString CatMenu::Raiz(const QString& clave) const
{
    QString c = clave;
    for (const NodoMenu* n = Nodo(c); n && !n->padre.isEmpty(); n = Nodo(c))
        c = n->padre;
    return Nodo(c) ? c : QString();
}

// Counts the steps up to the bar: a bar is 0, its direct options 1, their suboptions 2. An unknown
// key also gives 0.
int CatMenu::Nivel(const QString& clave) const
{
    int nivel = 0;
    for (const NodoMenu* n = Nodo(clave); n && !n->padre.isEmpty(); n = Nodo(n->padre))
        ++nivel;
    return nivel;
}

// Only nodes without children are measured, since the deepest node is necessarily one of them. A
// tree of bare bars, or an empty one, gives 0.
int CatMenu::Profundidad() const
{
    int maximo = 0;
    for (auto it = nodos_.cbegin(); it != nodos_.cend(); ++it)
        if (it->hijos.isEmpty()) maximo = qMax(maximo, Nivel(it.key()));
    return maximo;
}

RegistroOpcion* CatMenu::Registro(const QString& clave)
{
    // Stops a lookup without a selection from matching a record whose key is blank. The pointer
    // returned leads into RegistrosOpciones and must not be kept across NuevoRegistro, which
    // appends to that list.
    if (clave.isEmpty()) return nullptr;
    for (RegistroOpcion& r : RegistrosOpciones)
        if (r.Clave == clave) return &r;
    return nullptr;
}

const RegistroOpcion* CatMenu::Registro(const QString& clave) const
{
    // The cast only reuses the search above, which alters no record, and the result goes back out
    // as const.
    return const_cast<CatMenu*>(this)->Registro(clave);
}

QString CatMenu::TextoNivel(int nivel, int maximo)
{
    // Level 0 is tested before the maximum, so a tree with nothing but bars, where both are 0,
    // reads as bars only.
    if (nivel == 0) return QStringLiteral("Solo las barras");
    if (nivel == maximo) return QStringLiteral("Todos los niveles");
    return QStringLiteral("Nivel ") + QString::number(nivel);
}

// Reads the number at the end of a bar's caption: fin moves back over the trailing digits, so a
// caption ending in a blank and 12 leaves "12" to convert.
int CatMenu::NumeroDeBarra(const QString& texto) const
{
    int fin = texto.size();
    while (fin > 0 && texto.at(fin - 1).isDigit())
        --fin;
    return MenuModulo::ValLargo(QStringView(texto).mid(fin));
}

// Menu options and menu bars get positive numbers, quick-launch bars and their buttons negative
// ones. Both the tree and the table are searched, because new nodes are not in the table until
// saved. With 40 as the highest in the tree and 57 in the table the result is 58; with -3 and -5
// as the lowest it is -6. Nothing is reserved: a second call before the node is added returns the
// same key.
QString CatMenu::NuevaClave(bool positiva) const
{
    qint64 extremo = 0;
    for (auto it = nodos_.cbegin(); it != nodos_.cend(); ++it)
        extremo = positiva ? qMax(extremo, IdDeClave(it.key())) : qMin(extremo, IdDeClave(it.key()));
    const db::Recordset rs = gCnn.execute((positiva ? QStringLiteral("SELECT MAX(menu_id) AS MaxMinLlave FROM ")
                                                    : QStringLiteral("SELECT MIN(menu_id) AS MaxMinLlave FROM ")) +
                                          kTabla);
    // On an empty table MAX and MIN still return a row, but with a null value; that counts as 0,
    // so the first numbers are 1 and -1.
    const qint64 tabla = rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0), 0);
    extremo = positiva ? qMax(extremo, tabla) : qMin(extremo, tabla);
    return ClaveDeId(positiva ? extremo + 1 : extremo - 1);
}

// The reference points into the list and is only good until the next record is appended. Appending
// can also move existing records, so pointers from Registro taken earlier must not be used
// afterwards.
RegistroOpcion& CatMenu::NuevoRegistro(const QString& clave)
{
    RegistroOpcion r;
    r.Clave = clave;
    RegistrosOpciones.append(r);
    return RegistrosOpciones.last();
}

// The parent must already be in the tree, because indexing nodos_ with an unknown key would create
// a blank node. Creates no record; callers that need one call NuevoRegistro.
QString CatMenu::AgregaNodo(const QString& padre, const QString& clave, const QString& texto, const QString& imagen,
                            int posicion)
{
    NodoMenu n;
    n.clave = clave;
    n.texto = texto;
    n.imagen = imagen;
    n.padre = padre;
    nodos_.insert(clave, n);
    // Taken after the insertion above, so that adding the new node cannot disturb the reference to
    // the parent's list.
    QStringList& lista = padre.isEmpty() ? raices_ : nodos_[padre].hijos;
    // A negative or too large position means the end of the list; a valid one puts the node before
    // the sibling now standing there.
    if (posicion < 0 || posicion > lista.size())
        lista.append(clave);
    else
        lista.insert(posicion, clave);
    return clave;
}

void CatMenu::QuitaNodo(const QString& clave)
{
    const NodoMenu* n = Nodo(clave);
    if (!n) return;
    // Copied because each recursive call removes its key from this node's list, which would
    // otherwise change under the loop.
    const QStringList hijos = n->hijos;
    for (const QString& h : hijos)
        QuitaNodo(h);
    if (n->padre.isEmpty())
        raices_.removeAll(clave);
    else
        nodos_[n->padre].hijos.removeAll(clave);
    nodos_.remove(clave);
}

// ---- Sessions -----------------------------------------------------------------------------------

// Whether the node's caption, order, settings and image may change in this session: a
// restricted session keeps its hands off the menu bars, which everybody shares.
bool CatMenu::EditableEnSesion(const QString& clave) const
{
    return sesion != Sesion::Restringida || EsBarraInicio(Raiz(clave));
}

// Computes everything afresh from the selection, the session and the change flags, and alters
// nothing. Besides feeding the window it is the permission check of nuevaOpcion, Eliminar,
// CreaBarra and AgregaABarraInicio, so a change here also changes what those will do.
EstadoEditor CatMenu::ActualizaControles() const
{
    EstadoEditor e;
    const bool maestra = sesion == Sesion::Maestra;
    if (const NodoMenu* n = Nodo(seleccionado)) {
        const bool barra = n->padre.isEmpty();
        const QStringList& hermanos = barra ? raices_ : Nodo(n->padre)->hijos;
        const int lugar = hermanos.indexOf(n->clave);
        // Bars never move; an option moves only among the children of its own parent, so the first
        // cannot go up nor the last down.
        e.moverArriba = !barra && lugar > 0;
        e.moverAbajo = !barra && lugar < hermanos.size() - 1;
        if (barra) {
            const bool inicio = EsBarraInicio(n->clave);
            e.agregar = maestra && !inicio;
            e.eliminar = maestra || inicio;
        } else {
            const bool padreInicio = EsBarraInicio(n->padre);
            const RegistroOpcion* r = Registro(n->clave);
            e.agregarImagen = true;
            e.quitarImagen = r && !r->RutaImagen.isEmpty();
            e.configurar = true;
            e.renombrar = true;
            // Only an option without children can be copied, and not one that already sits on a
            // quick-launch bar. This stays on for a restricted session, which may not edit the
            // menu bars but may copy their options.
            e.agregarABarraInicio = !padreInicio && n->hijos.isEmpty();
            e.agregar = e.insertar = maestra && !padreInicio;
            e.eliminar = maestra || EsBarraInicio(Raiz(n->clave));
            // Runs after the general values are set and takes back the editing ones for an option
            // of a shared menu bar; agregarABarraInicio is deliberately not in the list.
            if (!EditableEnSesion(n->clave))
                e.moverArriba = e.moverAbajo = e.agregarImagen = e.quitarImagen = e.configurar = e.renombrar = false;
        }
    }
    e.apariencia = sesion != Sesion::Restringida;
    e.fuente = e.apariencia && opciones.estiloFuente == 1;
    e.grabar = HayCambios;
    e.ajustar = altoCambiado || anchoCambiado;
    if (!raices_.isEmpty()) {
        e.opcBarraMenu = maestra;
        e.opcBarraInicio = true;
        e.crearBarra = true;
    } else {
        e.opcBarraMenu = maestra;
        // With an empty tree only the master session may make the first bar; once there is a bar,
        // the other sessions may add quick-launch bars.
        e.crearBarra = maestra;
    }
    e.nivel = !raices_.isEmpty();
    return e;
}

// ---- Operations -----------------------------------------------------------------------------------

QString CatMenu::nuevaOpcion(bool dentro)
{
    const NodoMenu* n = Nodo(seleccionado);
    if (!n) return {};
    const EstadoEditor controles = ActualizaControles();
    if (!(dentro ? controles.agregar : controles.insertar)) return {};
    const QString clave = NuevaClave(true);
    NuevoRegistro(clave);
    if (dentro) {
        // The lookup comes after NuevoRegistro because appending may move the records. It finds
        // nothing when the selected node is a bar without a record.
        if (RegistroOpcion* r = Registro(seleccionado)) r->NombreInterno.clear(); // a submenu dispatches nothing
        AgregaNodo(seleccionado, clave, kNuevo, kSinImagen);
    } else {
        const QString padre = n->padre;
        // Using the selected node's own index places the new option before it: with the selection
        // at 2, the new one takes 2 and the selection moves to 3.
        AgregaNodo(padre, clave, kNuevo, kSinImagen, Nodo(padre)->hijos.indexOf(seleccionado));
    }
    HayCambios = true;
    seleccionado = clave;
    return clave;
}

QString CatMenu::Agregar()
{
    return nuevaOpcion(true);
}

QString CatMenu::InsertarMenu()
{
    return nuevaOpcion(false);
}

// Swaps the selected option with the sibling at the given distance. At either end, on a bar or
// without the right to edit it returns before HayCambios is set.
void CatMenu::Intercambia(int desplazamiento)
{
    const NodoMenu* n = Nodo(seleccionado);
    if (!n || n->padre.isEmpty() || !EditableEnSesion(seleccionado)) return;
    QStringList& hermanos = nodos_[n->padre].hijos;
    const int lugar = hermanos.indexOf(seleccionado);
    const int otro = lugar + desplazamiento;
    if (otro < 0 || otro >= hermanos.size()) return;
    hermanos.swapItemsAt(lugar, otro);
    HayCambios = true;
}

void CatMenu::MoverArriba()
{
    Intercambia(-1);
}
void CatMenu::MoverAbajo()
{
    Intercambia(+1);
}

// Blanks the records of a whole branch, children first. They stay in the list as default records
// instead of being removed, so other records keep their positions. It walks the tree, so it has to
// run before QuitaNodo takes the branch out.
void CatMenu::ReiniciaRegistros(const QString& clave)
{
    const NodoMenu* n = Nodo(clave);
    if (!n) return;
    for (const QString& h : n->hijos)
        ReiniciaRegistros(h);
    if (RegistroOpcion* r = Registro(clave)) *r = RegistroOpcion();
}

void CatMenu::Eliminar()
{
    const NodoMenu* n = Nodo(seleccionado);
    if (!n || !ActualizaControles().eliminar) return;
    if (MsgBox(QStringLiteral("¿Desea elminar ") + n->texto + u'?', vbOKCancel + vbQuestion) != vbOK) return;
    if (!n->hijos.isEmpty() &&
        MsgBox(n->texto + QStringLiteral(" contiene Submenus, ¿Desea eliminarlo?"), vbOKCancel + vbQuestion) != vbOK)
        return;
    const QString clave = seleccionado;
    // Frees the bar's slot while the node, and with it its number, can still be read.
    if (EsBarraInicio(clave)) QuitaBarraInicio(n->numero);
    ReiniciaRegistros(clave);
    // The node the tree selects next: the next sibling, else the previous one, else the parent.
    const QString padre = n->padre;
    const QStringList& hermanos = padre.isEmpty() ? raices_ : Nodo(padre)->hijos;
    const int lugar = hermanos.indexOf(clave);
    // Chosen before QuitaNodo, while the siblings are still in place. Of A, B and C, deleting B
    // selects C, deleting C selects B, and an only child passes the selection to its parent.
    // Deleting the last bar leaves an empty selection.
    QString siguiente = padre;
    if (lugar + 1 < hermanos.size())
        siguiente = hermanos.at(lugar + 1);
    else if (lugar > 0)
        siguiente = hermanos.at(lugar - 1);
    QuitaNodo(clave);
    seleccionado = siguiente;
    HayCambios = true;
}

bool CatMenu::PuedeRenombrar(const QString& clave) const
{
    // Bars keep the caption CreaBarra built from prefix and number. The separate Nodo test is
    // needed because EsBarra is also false for an unknown key.
    return !EsBarra(clave) && Nodo(clave) && EditableEnSesion(clave);
}

void CatMenu::TerminaEdicion(const QString& clave, const QString& texto)
{
    // Besides the rights, this ensures that the key exists, since indexing nodos_ below would
    // otherwise add a node.
    if (!PuedeRenombrar(clave)) return;
    nodos_[clave].texto = texto;
    HayCambios = true;
}

// Only flags the change and stores no text; GuardaDescripcion is what writes the description into
// the record.
void CatMenu::EscribeDescripcion()
{
    if (Registro(seleccionado) && EditableEnSesion(seleccionado)) HayCambios = true;
}

void CatMenu::GuardaDescripcion(const QString& clave, const QString& texto)
{
    RegistroOpcion* r = Registro(clave);
    // An unchanged text returns here, so storing the same description again does not raise
    // HayCambios.
    if (!r || !EditableEnSesion(clave) || r->Descripcion == texto) return;
    r->Descripcion = texto;
    HayCambios = true;
}

// Turns typed text into a size from 0 to 255. Anything outside becomes 0 and is not clamped: "255"
// gives 255, while "300" and "-3" give 0.
qint16 CatMenu::Medida(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return 0;
    const qint32 valor = MenuModulo::ValLargo(texto, -1);
    return valor >= 0 && valor <= 255 ? qint16(valor) : 0;
}

ConfiguracionOpcion CatMenu::PreparaConfiguracion() const
{
    ConfiguracionOpcion c;
    const NodoMenu* n = Nodo(seleccionado);
    const RegistroOpcion* r = Registro(seleccionado);
    // Without a selected record, as with a bar, the caller gets a default configuration.
    if (!n || !r) return c;
    c.titulo = QStringLiteral("Configurar opción de menú ") + n->texto;
    c.id = IdDeClave(n->clave);
    c.nombreInterno = r->NombreInterno;
    // The internal name is open only to the master session, and only on an option without children
    // that is not a quick-launch button.
    c.nombreHabilitado = sesion == Sesion::Maestra && !EsBarraInicio(n->padre) && n->hijos.isEmpty();
    c.toolTip = r->ToolTip;
    c.tipoControl = r->TipoControl;
    c.estilo = r->Estilo;
    c.posicionTexto = r->PosicionTexto;
    c.alineacion = r->Alineacion;
    c.ancho = QString::number(r->Ancho);
    c.alto = QString::number(r->Alto);
    c.inicioGrupo = r->InicioGrupo;
    return c;
}

void CatMenu::AplicaConfiguracion(const ConfiguracionOpcion& c)
{
    RegistroOpcion* r = Registro(seleccionado);
    if (!r || !EditableEnSesion(seleccionado)) return;
    // The right to change the name is worked out again from the current selection; the flag that
    // comes back inside c is ignored.
    if (PreparaConfiguracion().nombreHabilitado) r->NombreInterno = c.nombreInterno;
    // The bounds are applied before narrowing to quint8, since -1 would otherwise turn into 255.
    // Here 9 becomes 4, unlike Medida, which turns values out of range into 0.
    r->TipoControl = quint8(qBound(0, c.tipoControl, 4));
    r->ToolTip = c.toolTip;
    r->Estilo = quint8(qBound(0, c.estilo, 3));
    r->PosicionTexto = quint8(qBound(0, c.posicionTexto, 5));
    r->Alineacion = quint8(qBound(0, c.alineacion, 8));
    r->Ancho = Medida(c.ancho);
    r->Alto = Medida(c.alto);
    r->InicioGrupo = c.inicioGrupo;
    // Bold in the tree mirrors InicioGrupo, so the two have to be set together.
    nodos_[seleccionado].negrita = r->InicioGrupo;
    HayCambios = true;
}

// Record and tree icon change together: an image goes with Estilo 3 and kConImagen, and
// QuitaImagen puts back 0 and kSinImagen. An empty path is ignored.
void CatMenu::SeleccionaImagen(const QString& ruta)
{
    RegistroOpcion* r = Registro(seleccionado);
    if (!r || ruta.isEmpty() || !EditableEnSesion(seleccionado)) return;
    r->RutaImagen = ruta;
    r->Estilo = 3;
    r->ImagenCambiada = true;
    nodos_[seleccionado].imagen = kConImagen;
    HayCambios = true;
}

bool CatMenu::EligeImagen()
{
    const NodoMenu* n = Nodo(seleccionado);
    // Checked before the dialog opens, so that the user is not asked for a file that
    // SeleccionaImagen would then refuse.
    if (!n || !Registro(seleccionado) || !EditableEnSesion(seleccionado)) return false;
    const QString ruta = ui().openFileName(
        QStringLiteral("Seleccionar imagen para el menu de ") + n->texto,
        MenuModulo::CombinaRuta(QStringLiteral("Imagenes"), QString()),
        QStringLiteral("Todos los archivos de imágenes "
                       "(*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.wmf;*.emf;*.ico;*.cur)|"
                       "*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.wmf;*.emf;*.ico;*.cur|Mapa de bits "
                       "(*.bmp;*.dib)|*.bmp;*.dib|"
                       "Imágenes GIF (*.gif)|*.gif|Imágenes JPEG (*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|"
                       "Metarchivos (*.wmf;*.emf)|*.wmf;*.emf|Iconos (*.ico;*.cur)|*.ico;*.cur"));
    if (ruta.isEmpty()) return false;
    SeleccionaImagen(ruta);
    return true;
}

void CatMenu::QuitaImagen(bool sinPreguntar)
{
    RegistroOpcion* r = Registro(seleccionado);
    if (!r || !EditableEnSesion(seleccionado)) return;
    // Passing sinPreguntar skips the confirmation, because the message box is the second operand
    // and is not reached.
    if (!sinPreguntar && MsgBox(QStringLiteral("¿Desea quitar la imagen de menú ") + Nodo(seleccionado)->texto + u'?',
                                vbOKCancel + vbQuestion) != vbOK)
        return;
    r->RutaImagen.clear();
    r->Estilo = 0;
    r->ImagenCambiada = true;
    nodos_[seleccionado].imagen = kSinImagen;
    HayCambios = true;
}

// ---- Bars ---------------------------------------------------------------------------------------

QString CatMenu::CreaBarra()
{
    if (!ActualizaControles().crearBarra) return {};
    // Only the master session makes menu bars; the others make quick-launch bars.
    const bool inicio = sesion != Sesion::Maestra || opcBarraInicio;
    const QString prefijo = inicio ? kPrefijoBarraInicio : kPrefijoBarraMenu;
    // Each kind of bar is numbered on its own, from the highest number in use: with menu bars 1
    // and 2 and quick-launch bars 1 and 3, the next are menu bar 3 and quick-launch bar 4. Gaps
    // are not filled.
    int mayor = 0;
    for (const QString& r : raices_) {
        const NodoMenu* n = Nodo(r);
        if (n->inicio == inicio) mayor = qMax(mayor, n->numero);
    }
    const QString texto = prefijo + QString::number(mayor + 1);
    const QString clave = NuevaClave(!inicio);
    AgregaNodo(QString(), clave, texto, inicio ? QStringLiteral("BARRAINICIO") : QStringLiteral("BARRAMENU"));
    NodoMenu& barra = nodos_[clave];
    barra.tag = texto;
    barra.inicio = inicio;
    barra.numero = mayor + 1;
    // The slot must follow the bar's number, because ListaBarrasInicio and AgregaABarraInicio find
    // the bar by it.
    if (inicio) RegistraBarraInicio(mayor + 1, clave);
    HayCambios = true;
    return clave;
}

void CatMenu::LimpiaListaBarras()
{
    BarrasInicio = {QString()};
}

// Slot n - 1 holds the key of bar n. Missing slots are filled with blanks: registering bar 4 in a
// list of one adds three and writes the last. Numbers below 1 are ignored.
void CatMenu::RegistraBarraInicio(int n, const QString& clave)
{
    if (n < 1) return;
    while (BarrasInicio.size() < n)
        BarrasInicio.append(QString());
    BarrasInicio[n - 1] = clave;
}

// Blanks the slot instead of removing it; removal would shift the later bars away from their
// numbers.
void CatMenu::QuitaBarraInicio(int n)
{
    if (n >= 1 && n <= BarrasInicio.size()) BarrasInicio[n - 1].clear();
}

// Pairs each bar's number with its caption, skipping slots whose key is not in the tree. The
// number, not the place in the returned list, is what AgregaABarraInicio expects.
QList<QPair<int, QString>> CatMenu::ListaBarrasInicio() const
{
    QList<QPair<int, QString>> lista;
    for (int i = 0; i < BarrasInicio.size(); ++i)
        if (const NodoMenu* n = Nodo(BarrasInicio.at(i))) lista.append({i + 1, n->texto});
    return lista;
}

QString CatMenu::AgregaABarraInicio(int n)
{
    const NodoMenu* origen = Nodo(seleccionado);
    const RegistroOpcion* r = Registro(seleccionado);
    // The range of n is tested before the slot is read, and the slot must lead to a bar still in
    // the tree.
    if (!origen || !r || n < 1 || n > BarrasInicio.size() || !Nodo(BarrasInicio.at(n - 1))) return {};
    if (!ActualizaControles().agregarABarraInicio) return {};
    // Copied because NuevoRegistro appends to the list that r points into.
    const RegistroOpcion copia = *r;
    const QString texto = origen->texto;
    const QString clave = NuevaClave(false);
    RegistroOpcion& nuevo = NuevoRegistro(clave);
    nuevo.NombreInterno = copia.NombreInterno;
    nuevo.Descripcion = copia.Descripcion;
    // The button takes its size from the appearance options, not from the option it is copied
    // from.
    nuevo.Ancho = Medida(opciones.ancho);
    nuevo.Alto = Medida(opciones.alto);
    nuevo.PosicionTexto = 4;
    QString imagen = kSinImagen;
    // The source's Estilo is carried over only along with an image; without one the button keeps
    // the record's default style.
    if (!copia.RutaImagen.isEmpty()) {
        nuevo.RutaImagen = copia.RutaImagen;
        nuevo.Estilo = copia.Estilo;
        nuevo.ImagenCambiada = true;
        imagen = kConImagen;
    }
    AgregaNodo(BarrasInicio.at(n - 1), clave, texto, imagen);
    HayCambios = true;
    return clave;
}

// Marks one dimension as edited, which enables the adjust command in ActualizaControles; existing
// buttons keep their size until AjustaBarrasInicio runs.
void CatMenu::EditaTamano(bool alto)
{
    (alto ? altoCambiado : anchoCambiado) = true;
    HayCambios = true;
}

void CatMenu::AjustaBarrasInicio()
{
    if (MsgBox(QStringLiteral("¿Desea ajustar el tamaño de las barra(s) de inicio?"), vbYesNo + vbQuestion) != vbYes)
        return;
    // Blank slots and buttons without a record are skipped. Height is applied to every button
    // found, width only when ajustarAnchoYAlto is set.
    for (const QString& barra : BarrasInicio) {
        const NodoMenu* n = Nodo(barra);
        if (!n) continue;
        for (const QString& boton : n->hijos) {
            RegistroOpcion* r = Registro(boton);
            if (!r) continue;
            r->Alto = Medida(opciones.alto);
            if (ajustarAnchoYAlto) r->Ancho = Medida(opciones.ancho);
            HayCambios = true;
        }
    }
    // Both flags are cleared, even when only the height was applied. Answering no returns earlier
    // and leaves them set, so the command stays enabled.
    altoCambiado = anchoCambiado = false;
}

// ---- Appearance -----------------------------------------------------------------------------------

quint32& CatMenu::ColorDe(Color cual)
{
    switch (cual) {
    case Fondo:
        return opciones.colorFondo;
    case Letras:
        return opciones.colorLetras;
    case Resalte:
        return opciones.colorResalte;
    case Sombra:
        break;
    }
    return opciones.colorSombra;
}

void CatMenu::EligeColor(Color cual, std::optional<quint32> elegido)
{
    // No value means that no colour was chosen, and choosing the current one changes nothing;
    // neither raises HayCambios.
    if (sesion == Sesion::Restringida || !elegido || *elegido == ColorDe(cual)) return;
    HayCambios = true;
    // A colour picked by hand no longer belongs to a predefined combination, so none stays
    // selected.
    combinacion = -1;
    ColorDe(cual) = *elegido;
}

void CatMenu::EligeCombinacion(int indice)
{
    // While Cargando is set, a selection must neither overwrite the options nor count as a user's
    // change. The range test also rejects -1, the value for no combination.
    if (Cargando || sesion == Sesion::Restringida || indice < 0 || indice >= CombinacionesColores().size()) return;
    const CombinacionColores& c = CombinacionesColores().at(indice);
    HayCambios = true;
    combinacion = indice;
    opciones.colorFondo = c.colorFondo;
    opciones.colorLetras = c.colorLetras;
    opciones.colorResalte = c.colorResalte;
    opciones.colorSombra = c.colorSombra;
    // The style follows from the font: Arial gives 0 and any other font 1, and 1 is what enables
    // the font choice in ActualizaControles.
    opciones.estiloFuente = c.tipoLetra == QLatin1String("Arial") ? 0 : 1;
    opciones.fuente = c.tipoLetra;
}

void CatMenu::EligeEstiloFuente(int estilo)
{
    if (Cargando || sesion == Sesion::Restringida) return;
    // Any value other than 1 counts as 0. Style 0 forces Arial, while style 1 keeps the current
    // font until EligeFuente changes it.
    opciones.estiloFuente = estilo == 1 ? 1 : 0;
    if (opciones.estiloFuente == 0) opciones.fuente = QStringLiteral("Arial");
    HayCambios = true;
}

void CatMenu::EligeFuente(const QString& fuente)
{
    if (Cargando || sesion == Sesion::Restringida) return;
    opciones.fuente = fuente;
    HayCambios = true;
}

void CatMenu::CambiaXMLAutomatico(bool marcado)
{
    if (Cargando || sesion == Sesion::Restringida) return;
    opciones.xmlAutomatico = marcado;
    HayCambios = true;
}

void CatMenu::RestableceApariencia()
{
    if (sesion == Sesion::Restringida) return;
    opciones.fuente = QStringLiteral("Arial");
    opciones.estiloFuente = 0;
    opciones.xmlAutomatico = true;
    opciones.colorFondo = vbButtonFace;
    opciones.colorLetras = vbButtonText;
    opciones.colorResalte = vb3DHighlight;
    opciones.colorSombra = vbButtonShadow;
    // The colours and font set here equal those of the first predefined combination, but none is
    // marked as selected.
    combinacion = -1;
    HayCambios = true;
}

bool CatMenu::PreguntaAlCerrar()
{
    // No leaves HayCambios set: the window tells a save from a discard by it.
    bool pendientes = HayCambios;
    return Administracion::PreguntaGuardar(pendientes, [this] { return Grabar(); });
}

} // namespace talvero
