// The menu editor's loading from the menu tables, its save, its images and its reset.
#include "mainwin/catmenu.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/administracion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace talvero {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// Texts are cut to these lengths both when a row is loaded and when it is compared at the save, so
// a long text does not look changed merely because of the cut.
constexpr int kLargoNombre = 100;
constexpr int kLargoDescripcion = 250;
constexpr int kLargoNombreInterno = 50;
constexpr int kLargoToolTip = 100;
constexpr int kLargoExtension = 10;

// A stored colour (a signed 32-bit value; system colours are negative), or the default.
quint32 colorGuardado(const QVariant& valor, quint32 defecto)
{
    // The cast through qint32 keeps the bit pattern of a negative value: -2147483633 comes back as
    // 0x8000000F, a system colour. GrabaOpcionesGenerales makes the opposite cast when it writes.
    return valor.isNull() ? defecto : quint32(qint32(valor.toLongLong()));
}

// A width or height for its text box. Null is turned into -1, so it fails the same range test as a
// number outside 0 to 255: with a default of 80, null and 300 both give "80", while a stored 0
// stays "0".
QString medidaGuardada(const QVariant& valor, int defecto)
{
    const qint64 n = valor.isNull() ? -1 : MenuModulo::NzLargo(valor, -1);
    return QString::number(n >= 0 && n <= 255 ? n : defecto);
}

// The extension stored with an image: what follows the first "." of the file name (the whole
// name when it has none), at most 10 characters.
QString extensionDe(const QString& ruta)
{
    // For example, "logo.v2.png" gives "v2.png" and "logo" gives "logo". CargaRegistrosOpciones
    // takes an empty extension as no image.
    const QString nombre = QFileInfo(ruta).fileName();
    const int punto = nombre.indexOf(u'.');
    return (punto < 0 ? nombre : nombre.mid(punto + 1)).left(kLargoExtension);
}

} // namespace

// What one save reads before writing, and what it leaves for the editor's memory once committed.
struct CatMenu::Escritura {
    // GrabaArbol adds the ids it inserts, so the set keeps matching the table while the save goes
    // on.
    QSet<qint64> enTabla;                // ids in the table when the save began
    // GrabaArbol enters just the nodes this session may edit, and GrabaDetalleOpciones skips
    // records missing from here. That is how the session's limits reach the option details too.
    QHash<qint64, FilaCargada> escritas; // rows written or found as the editor holds them
    QSet<qint64> borradas;
    QList<qint64> imagenes; // records whose image was written
};

// ---- Loading ----------------------------------------------------------------------------------

bool CatMenu::Abre()
{
    // Cargando stays on for the whole opening; RefrescaCatMenu restores the value it found, so its
    // end does not switch the flag off early.
    Cargando = true;
    HayCambios = false;
    const bool hayFilas =
        !gCnn.execute(QStringLiteral("SELECT menu_id FROM ") + kTabla + QStringLiteral(" LIMIT 1")).eof();
    if (hayFilas) {
        // The folder must exist before RefrescaCatMenu, which writes the stored images into it.
        // With an empty table CarpetaImagenes is not set here.
        CarpetaImagenes = MenuModulo::CarpetaTemporal(kSubcarpetaImagenes);
        MenuModulo::CreaCarpetaTemporal(kSubcarpetaImagenes);
        BarrasInicio = {QString()};
        RefrescaCatMenu();
    }
    Cargando = false;
    return hayFilas;
}

// Rebuilds the editor's memory from the tables, so edits not yet saved are lost. The order
// matters: ConstruyeArbol looks up the records to choose each node's image mark and bold type, and
// it hands out quick-launch slots, which must have been cleared first.
void CatMenu::RefrescaCatMenu()
{
    const bool antes = Cargando;
    Cargando = true;
    CargaRegistrosOpciones();
    LimpiaListaBarras();
    CargaOpcionesGenerales();
    ConstruyeArbol();
    Cargando = antes;
}

// Fills two views of each row: cargadas_ keeps what the table held, for the save to compare with,
// and RegistrosOpciones gets the record that the user edits. Bars enter just the first, with name
// and position.
void CatMenu::CargaRegistrosOpciones()
{
    RegistrosOpciones.clear();
    cargadas_.clear();
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT "
                       "menu_id,menu_imagen,menu_extensionimagen,menu_descripcion,menu_NombreInterno,menu_tooltip,"
                       "menu_ControlType,menu_Style,menu_CaptionPos,menu_Alignment,menu_Width,menu_Height,menu_"
                       "BeginGroup,"
                       "menu_Padre,menu_nombre,menu_posicion FROM ") +
        kTabla);
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.value(0).toLongLong();
        FilaCargada f;
        // The name goes through the same cut and the same Texto call as in GrabaArbol. If the two
        // differed, untouched rows would be written at each save and could overwrite another
        // workstation's change.
        f.nombre = Administracion::Texto(rs.value(14).toString().left(kLargoNombre));
        f.posicion = NzLargo(rs.value(15));
        const QVariant padre = rs.value(13);
        // A null or zero parent marks a bar here. Its row keeps conDetalle false, since no
        // settings are taken from it.
        if (padre.isNull() || padre.toLongLong() == 0) {
            cargadas_.insert(id, f);
            continue;
        }
        RegistroOpcion r;
        r.Clave = ClaveDeId(id);
        // Both the picture and its extension are needed. Without either, RutaImagen stays empty
        // and the node is shown as SINIMAGEN.
        const QString extension = NzTexto(rs.value(2));
        if (!rs.value(1).isNull() && !extension.isEmpty()) {
            // The stored image becomes a file of the image folder; a failed copy keeps the path.
            r.RutaImagen = MenuModulo::RutaImagenMenu(kSubcarpetaImagenes, qint32(id), extension);
            QFile archivo(r.RutaImagen);
            if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) archivo.write(rs.value(1).toByteArray());
        }
        r.Descripcion = NzTexto(rs.value(3));
        r.NombreInterno = NzTexto(rs.value(4));
        r.ToolTip = NzTexto(rs.value(5));
        r.TipoControl = MenuModulo::NzByte(rs.value(6));
        r.Estilo = MenuModulo::NzByte(rs.value(7));
        r.PosicionTexto = MenuModulo::NzByte(rs.value(8));
        r.Alineacion = MenuModulo::NzByte(rs.value(9));
        r.Ancho = MenuModulo::NzEntero(rs.value(10));
        r.Alto = MenuModulo::NzEntero(rs.value(11));
        r.InicioGrupo = MenuModulo::NzBooleano(rs.value(12));
        RegistrosOpciones.append(r);

        // The record keeps the full texts while the loaded row takes them cut, as the save will do
        // before comparing.
        f.tomaDetalle(r);
        cargadas_.insert(id, f);
    }
}

// Starts from the defaults of OpcionesGeneralesMenu, which stand when the table has no row. A null
// column also keeps its default: Arial for the font, automatic XML on, 80 by 64 for the
// quick-launch bars.
void CatMenu::CargaOpcionesGenerales()
{
    OpcionesGeneralesMenu o;
    const db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT opcionesMenu_ColorFondo,opcionesMenu_ColorLetras,opcionesMenu_ColorResalte,"
        "opcionesMenu_ColorSombra,opcionesMenu_FontName,opcionesMenu_xmlautomatico,opcionesMenu_FontStyle,"
        "opcionesMenu_AnchoBarraInicio,opcionesMenu_AltoBarraInicio FROM AU_OpcionesGenerales"));
    if (!rs.eof()) {
        o.colorFondo = colorGuardado(rs.value(0), vbButtonFace);
        o.colorLetras = colorGuardado(rs.value(1), vbButtonText);
        o.colorResalte = colorGuardado(rs.value(2), vb3DHighlight);
        o.colorSombra = colorGuardado(rs.value(3), vbButtonShadow);
        if (!rs.value(4).isNull()) o.fuente = NzTexto(rs.value(4));
        o.xmlAutomatico = rs.value(5).isNull() || MenuModulo::NzBooleano(rs.value(5));
        o.estiloFuente = MenuModulo::NzBooleano(rs.value(6)) ? 1 : 0;
        o.ancho = medidaGuardada(rs.value(7), 80);
        o.alto = medidaGuardada(rs.value(8), 64);
    }
    // The system style always names Arial; an own font missing from the screen's gives way to
    // the first of them.
    if (o.estiloFuente == 0)
        o.fuente = QStringLiteral("Arial");
    else if (!fuentes.isEmpty() && !fuentes.contains(o.fuente))
        o.fuente = fuentes.first();
    opciones = o;
    // The loaded colours are not matched against the predefined combinations, so none is shown as
    // chosen.
    combinacion = -1;
}

// Builds the tree in one pass. Ordering by level brings each parent before its children, which
// AgregaNodo needs to hang them; position orders the siblings and the id settles ties.
void CatMenu::ConstruyeArbol()
{
    nodos_.clear();
    raices_.clear();
    seleccionado.clear();
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT Menu_ID,Menu_Posicion,Menu_Nombre,Menu_Padre,Menu_Nivel,Menu_BeginGroup FROM ") +
        kTabla + QStringLiteral(" ORDER BY Menu_Nivel, Menu_Posicion, Menu_ID"));
    // Parents of the rows below level 0, gathered beforehand because a bar is read before its
    // options and the test for an empty bar needs to know whether any will follow.
    QSet<qint64> conHijos;
    for (const QVariantList& fila : rs.rows())
        if (NzLargo(fila.value(4)) > 0) conHijos.insert(fila.value(3).toLongLong());
    // These bars wait until the whole table is read, so that one without a usable number cannot
    // take the slot of a later bar whose caption names it.
    QList<QString> barrasSinNumero;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.value(0).toLongLong();
        const QString clave = ClaveDeId(id);
        const QString nombre = rs.value(2).isNull() ? QString() : rs.value(2).toString();
        if (NzLargo(rs.value(4)) == 0) {
            // A bar: a quick-launch bar by its caption or its negative number, a menu bar by its
            // caption. A level-0 row that is neither and holds nothing is not shown (the next
            // save drops it); one that holds options is shown as a bar, so that a save never
            // takes a whole menu with it.
            const bool inicio = nombre.contains(kPrefijoBarraInicio) || id < 0;
            if (!inicio && !nombre.contains(kPrefijoBarraMenu) && !conHijos.contains(id)) continue;
            // Menu bars first, then the quick-launch bars, each in their order.
            int lugar = -1;
            // Finds the first quick-launch bar and puts the menu bar in its place. With roots A
            // (menu) and Q (quick-launch), a menu bar B gets place 1, giving A, B, Q.
            if (!inicio)
                for (int i = 0; i < raices_.size() && lugar < 0; ++i)
                    if (EsBarraInicio(raices_.at(i))) lugar = i;
            AgregaNodo(QString(), clave, nombre, inicio ? QStringLiteral("BARRAINICIO") : QStringLiteral("BARRAMENU"),
                       lugar);
            NodoMenu& barra = nodos_[clave];
            barra.tag = nombre;
            barra.inicio = inicio;
            barra.numero = NumeroDeBarra(nombre);
            if (!inicio) continue;
            // A number past the end of BarrasInicio counts as free. If two captions both end in 2,
            // the first one read keeps slot 2 and the other waits for a free one.
            if (barra.numero < 1 ||
                (barra.numero <= BarrasInicio.size() && !BarrasInicio.at(barra.numero - 1).isEmpty()))
                barrasSinNumero.append(clave);
            else
                RegistraBarraInicio(barra.numero, clave);
            continue;
        }
        // A row whose parent is not in the tree cannot be placed; it is left out.
        const QString padre = ClaveDeId(rs.value(3).toLongLong());
        if (!Nodo(padre) || rs.value(3).isNull()) continue;
        const RegistroOpcion* r = Registro(clave);
        AgregaNodo(padre, clave, nombre,
                   r && !r->RutaImagen.isEmpty() ? QStringLiteral("CONIMAGEN") : QStringLiteral("SINIMAGEN"));
        nodos_[clave].negrita = r && r->InicioGrupo;
    }
    // Quick-launch bars whose caption ends in no free number take the next free ones.
    for (const QString& clave : barrasSinNumero) {
        // With slots 1 and 3 taken, the bar gets 2; with no gap, it gets the number after the last
        // slot. Registering it at once makes the next waiting bar see the slot as used.
        int n = 1;
        while (n <= BarrasInicio.size() && !BarrasInicio.at(n - 1).isEmpty())
            ++n;
        nodos_[clave].numero = n;
        RegistraBarraInicio(n, clave);
    }
    if (!raices_.isEmpty()) seleccionado = raices_.first();
}

// ---- Saving -----------------------------------------------------------------------------------------

void CatMenu::CambiaClave(const QString& anterior, const QString& nueva)
{
    // Gives a node another key without moving it. The key is repeated in the children's parent
    // field, the sibling list, the option record, the quick-launch slots and the selection, and
    // all must change together. cargadas_ is left alone, so this suits just nodes that have no
    // loaded row, as Grabar ensures.
    NodoMenu n = nodos_.take(anterior);
    n.clave = nueva;
    for (const QString& h : n.hijos)
        nodos_[h].padre = nueva;
    QStringList& lista = n.padre.isEmpty() ? raices_ : nodos_[n.padre].hijos;
    lista.replace(lista.indexOf(anterior), nueva);
    nodos_.insert(nueva, n);
    if (RegistroOpcion* r = Registro(anterior)) r->Clave = nueva;
    for (QString& b : BarrasInicio)
        if (b == anterior) b = nueva;
    if (seleccionado == anterior) seleccionado = nueva;
}

// Writes the appearance into a table used as a single row: it is inserted when there is none, and
// the update has no condition. The version number is written in the master session alone.
void CatMenu::GrabaOpcionesGenerales()
{
    const bool maestra = sesion == Sesion::Maestra;
    int version = 1;
    if (maestra) {
        const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT opcionesmenu_version FROM AU_OpcionesGenerales"));
        if (!rs.eof()) {
            // The version is kept within a signed 16-bit number and wraps to 1: 7 becomes 8, 32767
            // becomes 1, and a null or out-of-range value counts as 0 and also becomes 1.
            const qint64 actual = rs.value(0).isNull() ? 0 : NzLargo(rs.value(0), 0);
            const qint64 guardada = actual >= -32768 && actual <= 32767 ? actual : 0;
            version = guardada + 1 > 32767 ? 1 : int(guardada + 1);
        }
    }
    // Names and values are matched by position, so a column added here needs its value at the same
    // place in the next list.
    QStringList columnas{QStringLiteral("opcionesmenu_FontStyle"),      QStringLiteral("opcionesmenu_FontName"),
                         QStringLiteral("opcionesmenu_ColorFondo"),     QStringLiteral("opcionesmenu_ColorLetras"),
                         QStringLiteral("opcionesmenu_ColorResalte"),   QStringLiteral("opcionesmenu_ColorSombra"),
                         QStringLiteral("opcionesmenu_XMLAutomatico"),  QStringLiteral("opcionesmenu_AnchoBarraInicio"),
                         QStringLiteral("opcionesmenu_AltoBarraInicio")};
    QVariantList valores{opciones.estiloFuente,          opciones.fuente,
                         qint32(opciones.colorFondo),    qint32(opciones.colorLetras),
                         qint32(opciones.colorResalte),  qint32(opciones.colorSombra),
                         opciones.xmlAutomatico ? 1 : 0, int(Medida(opciones.ancho)),
                         int(Medida(opciones.alto))};
    if (maestra) {
        columnas.prepend(QStringLiteral("opcionesmenu_version"));
        valores.prepend(version);
    }
    if (gCnn.execute(QStringLiteral("SELECT * FROM AU_OpcionesGenerales")).eof()) {
        gCnn.execute(QStringLiteral("INSERT INTO AU_OpcionesGenerales(") + columnas.join(u',') +
                         QStringLiteral(") VALUES(") + QStringList(columnas.size(), QStringLiteral("?")).join(u',') +
                         u')',
                     valores);
    } else {
        // The join puts the marks between the names and the last one is added after it: columns a
        // and b give "a = ?,b = ?".
        gCnn.execute(QStringLiteral("UPDATE AU_OpcionesGenerales SET ") + columnas.join(QStringLiteral(" = ?,")) +
                         QStringLiteral(" = ?"),
                     valores);
    }
}

// Inserts the nodes the table lacks and updates those whose name or position changed. Positions
// count all siblings from 1, including those this session may not edit, so a written position is
// the place in the full list.
void CatMenu::GrabaArbol(Escritura& e)
{
    // Each node with its place: position among its siblings, level, parent id (0 for bars).
    struct Lugar {
        QString clave;
        int posicion, nivel;
        qint64 padre;
    };
    QList<Lugar> lugares;
    std::function<void(const QStringList&, int, qint64)> recorre = [&](const QStringList& hermanos, int nivel,
                                                                       qint64 padre) {
        for (int i = 0; i < hermanos.size(); ++i) {
            lugares.append({hermanos.at(i), i + 1, nivel, padre});
            recorre(Nodo(hermanos.at(i))->hijos, nivel + 1, IdDeClave(hermanos.at(i)));
        }
    };
    // The walk lists a parent before its children, so a new bar or submenu is inserted before the
    // options that carry its id.
    recorre(raices_, 0, 0);

    for (const Lugar& l : lugares) {
        // Skipped nodes stay out of e.escritas as well, so their details and images are not
        // written later.
        if (!EditableEnSesion(l.clave)) continue;
        const qint64 id = IdDeClave(l.clave);
        const QString nombre = Administracion::Texto(Nodo(l.clave)->texto.left(kLargoNombre));
        // For a node that was not loaded this is an empty row with conDetalle false.
        FilaCargada f = cargadas_.value(id);
        if (!e.enTabla.contains(id)) {
            gCnn.execute(
                QStringLiteral("INSERT INTO AU_OpcionesMenu(Menu_ID,Menu_Posicion,Menu_Nombre,Menu_Padre,Menu_Nivel,"
                               "Menu_extensionimagen,Menu_Descripcion,Menu_NombreInterno,Menu_ToolTip,Menu_ControlType,"
                               "Menu_Style,Menu_CaptionPos,Menu_Alignment,Menu_Width,Menu_Height,Menu_BeginGroup) "
                               "VALUES (?,?,?,?,?,'','','','',0,0,0,0,0,0,0)"),
                {id, l.posicion, nombre, l.padre, l.nivel});
            e.enTabla.insert(id);
            // The inserted row holds blanks and zeros, so details loaded earlier no longer
            // describe it. This also covers a row that another workstation deleted after it was
            // loaded here: clearing conDetalle makes GrabaDetalleOpciones write its settings
            // again.
            f = FilaCargada();
        } else if (!cargadas_.contains(id) || f.nombre != nombre || f.posicion != l.posicion) {
            // Parent and level are not written for an existing row. When name and position are as
            // loaded, no statement is sent, and a change made to them elsewhere stays.
            gCnn.execute(
                QStringLiteral("UPDATE AU_OpcionesMenu SET menu_nombre = ?, Menu_posicion = ? WHERE menu_id = ?"),
                {nombre, l.posicion, id});
        }
        f.nombre = nombre;
        f.posicion = l.posicion;
        // Unchanged nodes are entered too, because their details or image may still need writing.
        e.escritas.insert(id, f);
    }
}

// Deletes rows that were loaded, have no node now and are still in the table. That includes rows
// ConstruyeArbol left out of the tree. A row added by another workstation is not in cargadas_, so
// it is not considered.
void CatMenu::BorraOpcionesEliminadas(Escritura& e)
{
    for (auto it = cargadas_.cbegin(); it != cargadas_.cend(); ++it) {
        const qint64 id = it.key();
        if (Nodo(ClaveDeId(id)) || !e.enTabla.contains(id)) continue;
        if (sesion == Sesion::Restringida && id > 0) continue; // the menu bars are not this session's
        // The option's rows in AU_DerechosUsuario go first, so that none is left naming a deleted
        // menu_id.
        gCnn.execute(QStringLiteral("DELETE FROM AU_DerechosUsuario WHERE menu_id = ?"), {id});
        gCnn.execute(QStringLiteral("DELETE FROM AU_OpcionesMenu WHERE menu_id = ?"), {id});
        e.borradas.insert(id);
    }
}

void CatMenu::FilaCargada::tomaDetalle(const RegistroOpcion& r)
{
    // Marks the row as holding settings; without the mark GrabaDetalleOpciones does not trust a
    // comparison and writes them.
    conDetalle = true;
    descripcion = r.Descripcion.left(kLargoDescripcion);
    nombreInterno = r.NombreInterno.left(kLargoNombreInterno);
    toolTip = r.ToolTip.left(kLargoToolTip);
    tipoControl = r.TipoControl;
    estilo = r.Estilo;
    posicionTexto = r.PosicionTexto;
    alineacion = r.Alineacion;
    ancho = r.Ancho;
    alto = r.Alto;
    inicioGrupo = r.InicioGrupo;
}

// Leaves out name and position, which GrabaArbol compares, and the image, which has its own flag
// in the record.
bool CatMenu::FilaCargada::mismoDetalle(const FilaCargada& o) const
{
    return descripcion == o.descripcion && nombreInterno == o.nombreInterno && toolTip == o.toolTip &&
           tipoControl == o.tipoControl && estilo == o.estilo && posicionTexto == o.posicionTexto &&
           alineacion == o.alineacion && ancho == o.ancho && alto == o.alto && inicioGrupo == o.inicioGrupo;
}

// Must run after GrabaArbol, which inserts the new rows and fills e.escritas. It brings each entry
// there up to the record's values and sends an update when they differ from what the table held.
void CatMenu::GrabaDetalleOpciones(Escritura& e)
{
    for (const RegistroOpcion& r : RegistrosOpciones) {
        const qint64 id = IdDeClave(r.Clave);
        // Passes over the records of deleted options, whose Clave is empty, and those whose node
        // was not written in this session.
        if (id == 0 || !Nodo(r.Clave) || !e.escritas.contains(id)) continue;
        FilaCargada& f = e.escritas[id];
        // A copy, because f is overwritten on the next line and the old values are still needed
        // for the comparison.
        const FilaCargada antes = f;
        f.tomaDetalle(r);
        const bool igual = antes.conDetalle && antes.mismoDetalle(f);
        if (!igual)
            gCnn.execute(
                QStringLiteral("UPDATE AU_OpcionesMenu SET Menu_Descripcion = ?, Menu_NombreInterno = ?, "
                               "Menu_ToolTip = ?, "
                               "Menu_Controltype = ?, Menu_style = ?, Menu_CaptionPos = ?, Menu_Alignment = ?, "
                               "Menu_Width = ?, Menu_Height = ?, Menu_Begingroup = ? WHERE menu_Id = ?"),
                {Administracion::Texto(f.descripcion), Administracion::Texto(f.nombreInterno),
                 Administracion::Texto(f.toolTip), f.tipoControl, f.estilo, f.posicionTexto, f.alineacion, f.ancho,
                 f.alto, f.inicioGrupo ? 1 : 0, id});
        // The flag is tested apart from the settings, so changing just the picture writes no
        // texts, and changing just the texts does not send the picture again.
        if (r.ImagenCambiada) {
            GrabaImagen(id, r.RutaImagen);
            e.imagenes.append(id);
        }
    }
}

void CatMenu::GrabaImagen(qint64 id, const QString& ruta)
{
    // A changed image without a path is one that was taken away. Clearing both columns makes the
    // next load find no image.
    if (ruta.isEmpty()) {
        gCnn.execute(QStringLiteral(
                         "UPDATE AU_OpcionesMenu SET menu_imagen = NULL, Menu_extensionimagen = '' WHERE menu_id = ?"),
                     {id});
        return;
    }
    // A file that cannot be read leaves the row with the image it had.
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return;
    gCnn.execute(
        QStringLiteral("UPDATE AU_OpcionesMenu SET menu_imagen = ?, Menu_extensionimagen = ? WHERE menu_id = ?"),
        {archivo.readAll(), extensionDe(ruta), id});
}

// Runs the whole save in one transaction, while the memory of loaded rows is updated after it
// succeeds. The steps depend on each other: ids in the table, new numbers for clashes, tree,
// deletions, then details.
bool CatMenu::Grabar()
{
    Escritura e;
    const bool grabado = Administracion::Transaccion(
        gCnn,
        [&] {
            // Begins empty, so a repeated run of the lambda would not carry over ids noted by an
            // earlier one.
            e = Escritura();
            if (sesion != Sesion::Restringida) GrabaOpcionesGenerales();
            db::Recordset rs = gCnn.execute(QStringLiteral("SELECT menu_id FROM AU_OpcionesMenu"));
            for (; !rs.eof(); rs.moveNext())
                e.enTabla.insert(rs.value(0).toLongLong());
            // A new row whose number another workstation took since this editor read the table.
            const QList<QString> claves = nodos_.keys();
            // Goes through a copy of the keys, because CambiaClave removes and inserts entries in
            // nodos_.
            for (const QString& clave : claves) {
                const qint64 id = IdDeClave(clave);
                // A loaded id is this editor's own row, and an id missing from the table is free.
                // What remains is a new node whose number was taken meanwhile.
                if (cargadas_.contains(id) || !e.enTabla.contains(id)) continue;
                qint64 libre = id;
                // The number must be free in the table and in the tree, and it moves away from
                // zero to keep its sign, since a negative id marks a quick-launch bar. If 57 and
                // 58 are in the table and the tree has L59, a new L57 becomes L60; a clashing -3
                // tries -4 next.
                while (e.enTabla.contains(libre) || Nodo(ClaveDeId(libre)))
                    libre += id > 0 ? 1 : -1;
                CambiaClave(clave, ClaveDeId(libre));
            }
            GrabaArbol(e);
            BorraOpcionesEliminadas(e);
            GrabaDetalleOpciones(e);
        },
        true);
    // On failure cargadas_, the image flags and HayCambios keep their values, so another save
    // compares with the rows as last known and tries the changes again.
    if (!grabado) return false;

    // Takes the written rows as the new basis for comparison, so a second save without changes
    // finds nothing to update in them.
    for (auto it = e.escritas.cbegin(); it != e.escritas.cend(); ++it)
        cargadas_.insert(it.key(), it.value());
    for (const qint64 id : std::as_const(e.borradas))
        cargadas_.remove(id);
    for (RegistroOpcion& r : RegistrosOpciones)
        if (e.imagenes.contains(IdDeClave(r.Clave))) r.ImagenCambiada = false;
    // Comes after the transaction because the export reads the tables as saved, not the editor's
    // tree.
    if (sesion == Sesion::Maestra && opciones.xmlAutomatico) ExportaAutomatico();
    HayCambios = false;
    altoCambiado = anchoCambiado = false;
    seleccionado.clear();
    return true;
}

// ---- Reset and closing ----------------------------------------------------------------------------

bool CatMenu::Reestablecer(Reestablece opcion)
{
    if (sesion == Sesion::Restringida) return false;
    // Indexed by the value of Reestablece, so the questions must stay in the order of that
    // enumeration.
    static const QString preguntas[] = {
        QStringLiteral("¿Desea reestablecer los colores y tipos de letra predeterminados?"),
        QStringLiteral("¿Desea agregar las nuevas opciones de menú?"),
        QStringLiteral("¿Desea reestablecer la configuración del menú predeterminada?"),
    };
    if (MsgBox(preguntas[int(opcion)], vbYesNo + vbQuestion) != vbYes) return false;
    if (opcion == Reestablece::ColoresYLetra) {
        RestableceApariencia();
        return true;
    }
    // The two imports change the tables, so the editor is loaded again afterwards; the reset of
    // colours and font returns earlier and needs no reload.
    ImportaMenus(opcion == Reestablece::Predeterminado ? 1 : 2);
    RefrescaCatMenu();
    return true;
}

void CatMenu::Cierra()
{
    // The test matters: an empty path given to QDir means the current directory, and that would be
    // removed with all it holds. The path is empty when Abre found no rows.
    if (!CarpetaImagenes.isEmpty()) QDir(CarpetaImagenes).removeRecursively();
}

} // namespace talvero
