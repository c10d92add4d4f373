// Menus.xml and the menu tables: the version check at login, the import in its two modes with
// the purge of entries the file no longer holds, and the export of the menu editor.
#include "mainwin/menumodulo_menus.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/menuxml.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace talvero::MenuModulo {

// Keeps the menu tables in step with the menu XML file, in both directions. VerificaVersionMenus
// reads the file and starts ImportaMenusXML in mode 1 when the tables hold no entries, or in mode
// 2 when the file is newer and the user agrees. An import writes the general row, purges the
// entries the file no longer holds and then inserts or updates the rest, all in one transaction.
// Mode 1 takes everything from the file, while mode 2 keeps the stored appearance, positions and
// quick-launch buttons, which are the entries with negative ids. ExportaMenusXML writes the tables
// back out in the column layout the import expects. The queries take their connection from
// ConexionMenus, which throws a DbError while none is set.
db::Connection& ConexionMenus()
{
    if (!gConexionMenu)
        throw db::DbError(db::native::Other, QStringLiteral("No hay conexión con la base de datos de la empresa"));
    return *gConexionMenu;
}

namespace {

// The system colours the appearance row falls back on, as 32-bit OLE values.
constexpr qint32 kBotonFondo = qint32(0x8000000F);
// The cast gives the signed form used for the colour columns: 0x80000012 becomes -2147483630.
constexpr qint32 kBotonTexto = qint32(0x80000012);
constexpr qint32 kResalte3D = qint32(0x80000014);
constexpr qint32 kBotonSombra = qint32(0x80000010);

int versionBase()
{
    db::Recordset rs =
        ConexionMenus().execute(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales LIMIT 1"));
    // A missing row reads as version 0, so a file with version 1 or higher counts as newer.
    return rs.eof() ? 0 : NzEntero(rs.value(0), 0);
}

int versionArchivo(db::Recordset& filas)
{
    if (filas.recordCount() == 0) return 0;
    // The general columns are repeated on each row of an exported file, so the first row is
    // enough. The cursor stays there, and later readers rewind for themselves.
    filas.moveFirst();
    return NzEntero(filas.value(QStringLiteral("OpcionesMenu_Version")), 0);
}

// The columns of the file that the import reads and the file lacks (a file of another layout).
QStringList columnasFaltantes(const db::Recordset& filas)
{
    // The import stops when this list is not empty, so the code after that check can read the
    // columns by name.
    QStringList faltan;
    for (const MenusXml::Columna& c : MenusXml::Columnas())
        if (!filas.hasField(c.nombre)) faltan.append(c.nombre);
    return faltan;
}

int bandera(const QVariant& v)
{
    // Yes/no values are bound as 0 or 1, the form the tables hold.
    return NzBooleano(v) ? 1 : 0;
}

// ---- The general row ---------------------------------------------------------------------------

void importaGenerales(db::Recordset& archivo, int modo)
{
    archivo.moveFirst();
    auto campo = [&](const char* nombre) { return archivo.value(QString::fromLatin1(nombre)); };
    const int version = NzEntero(campo("OpcionesMenu_Version"), 0);
    const int automatico = bandera(campo("OpcionesMenu_XMLAutomatico"));
    // Decides between UPDATE and INSERT further down. The table is treated as holding one row,
    // which is why the updates carry no WHERE.
    const bool hayFila =
        !ConexionMenus().execute(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales LIMIT 1")).eof();
    // Outside mode 1 an existing row takes only the new version number; its font, colours and
    // automatic flag stay as they are. A new row also takes the automatic flag from the file.
    if (modo != 1) {
        if (hayFila)
            ConexionMenus().execute(QStringLiteral("UPDATE AU_OpcionesGenerales SET OpcionesMenu_Version = ?"),
                                    {version});
        else
            ConexionMenus().execute(
                QStringLiteral("INSERT INTO AU_OpcionesGenerales (OpcionesMenu_Version, OpcionesMenu_XMLAutomatico) "
                               "VALUES (?, ?)"),
                {version, automatico});
        return;
    }
    // The values must stand in the same order as the names in columnas, because both statements
    // bind them by position.
    const QVariantList valores{version,
                               NzTexto(campo("OpcionesMenu_FontName"), QStringLiteral("Arial")),
                               NzLargo(campo("OpcionesMenu_ColorFondo"), kBotonFondo),
                               NzLargo(campo("OpcionesMenu_ColorLetras"), kBotonTexto),
                               NzLargo(campo("OpcionesMenu_ColorResalte"), kResalte3D),
                               NzLargo(campo("OpcionesMenu_ColorSombra"), kBotonSombra),
                               automatico,
                               bandera(campo("OpcionesMenu_FontStyle")),
                               NzByte(campo("OpcionesMenu_AnchoBarraInicio"), 0),
                               NzByte(campo("OpcionesMenu_AltoBarraInicio"), 0)};
    const QString columnas = QStringLiteral(
        "OpcionesMenu_Version, OpcionesMenu_FontName, OpcionesMenu_ColorFondo, OpcionesMenu_ColorLetras, "
        "OpcionesMenu_ColorResalte, OpcionesMenu_ColorSombra, OpcionesMenu_XMLAutomatico, "
        "OpcionesMenu_FontStyle, "
        "OpcionesMenu_AnchoBarraInicio, OpcionesMenu_AltoBarraInicio");
    if (hayFila) {
        // Turns "A, B" into "A = ?, B = ?": the join puts the mark between the names, and the last
        // name gets its own.
        const QString asignaciones =
            columnas.split(QStringLiteral(", ")).join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
        ConexionMenus().execute(QStringLiteral("UPDATE AU_OpcionesGenerales SET ") + asignaciones, valores);
    } else {
        ConexionMenus().execute(
            QStringLiteral("INSERT INTO AU_OpcionesGenerales (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(columnas),
            valores);
    }
}

// ---- The purge of entries the file no longer holds -----------------------------------------------

struct RegistroArchivo {
    // The zeros matter: they are what Existe compares against for a menu-bar id the file does not
    // hold.
    int padre = 0, nivel = 0;
    QString nombreInterno;
};

// What the file says of each id: parent and level of the menu-bar side, internal name of the
// quick-launch side (by absolute id), and the highest absolute id.
struct EntradasArchivo {
    QHash<int, RegistroArchivo> positivos, negativos;
    int maximo = 0;

    // Reads the whole file once and leaves its cursor at the end. When an id is repeated, the last
    // row wins.
    explicit EntradasArchivo(db::Recordset& archivo)
    {
        for (archivo.moveFirst(); !archivo.eof(); archivo.moveNext()) {
            const int id = NzLargo(archivo.value(QStringLiteral("Menu_ID")), 0);
            // Quick-launch ids count too: an entry beyond the highest menu-bar id is still the file's.
            maximo = std::max(maximo, std::abs(id));
            if (id < 0) {
                negativos[-id].nombreInterno = NzTexto(archivo.value(QStringLiteral("Menu_NombreInterno")));
            } else {
                RegistroArchivo& r = positivos[id];
                r.padre = NzLargo(archivo.value(QStringLiteral("Menu_Padre")), 0);
                r.nivel = NzLargo(archivo.value(QStringLiteral("Menu_Nivel")), 0);
            }
        }
    }

    // An entry of the table is still the file's when the file holds it at the same place (a
    // menu-bar id the file lacks reads as a level-0 bar) or, on the quick-launch side, with the
    // same internal name.
    bool Existe(int id, int padre, int nivel, const QString& nombreInterno) const
    {
        // Without this limit, a level-0 bar with parent 0 that the file lacks would match the
        // blank record below. With a highest id of 300, bar 350 is refused here and so gets
        // purged.
        if (std::abs(id) > maximo) return false;
        if (id > 0) {
            const RegistroArchivo r = positivos.value(id);
            return r.padre == padre && r.nivel == nivel;
        }
        // An id the file lacks reads as an empty name, so a button with a name does not match it.
        return negativos.value(-id).nombreInterno == nombreInterno;
    }
};

// The user rights go together with the entry; a row left behind would apply to any later entry
// that takes the same id.
void borraEntrada(int id)
{
    ConexionMenus().execute(QStringLiteral("DELETE FROM AU_DerechosUsuario WHERE Menu_ID = ?"), {id});
    ConexionMenus().execute(QStringLiteral("DELETE FROM AU_OpcionesMenu WHERE Menu_ID = ?"), {id});
}

void DepuraMenusArchivo(db::Recordset& archivo, int modo)
{
    const EntradasArchivo enArchivo(archivo);
    QString sql = QStringLiteral("SELECT Menu_ID, Menu_Padre, Menu_Nivel, Menu_NombreInterno FROM AU_OpcionesMenu");
    // In mode 2 the quick-launch buttons are not compared with the file. They can still be removed
    // below, along with the option they launch.
    if (modo == 2) sql += QStringLiteral(" WHERE Menu_ID > 0");
    db::Recordset rs = ConexionMenus().execute(sql);
    for (; !rs.eof(); rs.moveNext()) {
        const int id = NzLargo(rs.value(0), 0);
        const QString nombre = NzTexto(rs.value(3));
        // An option that changed parent or level fails this test too. Option 120 moved from parent
        // 10 to parent 11 is deleted with its rights, and importaEntradas then inserts it as a new
        // entry at its new place.
        if (enArchivo.Existe(id, NzLargo(rs.value(1), 0), NzLargo(rs.value(2), 0), nombre)) continue;
        borraEntrada(id);
        // An empty name is left out because it would match all the buttons that have no name. In
        // mode 1 a button deleted here may come up again in the outer loop, where deleting it
        // twice changes nothing.
        if (id <= 0 || nombre.isEmpty()) continue;
        // The quick-launch buttons that launched the removed option go with it.
        db::Recordset botones = ConexionMenus().execute(
            QStringLiteral("SELECT Menu_ID FROM AU_OpcionesMenu WHERE Menu_NombreInterno = ? AND Menu_ID < 0"),
            {nombre});
        for (; !botones.eof(); botones.moveNext())
            borraEntrada(NzLargo(botones.value(0), 0));
    }
}

// ---- The entries -----------------------------------------------------------------------------

struct FilaMenu {
    // One row of the file with its nulls already replaced, so that insert and update bind the same
    // values.
    int id, posicion, padre, nivel;
    QString nombre, extension, descripcion, nombreInterno, tooltip;
    int tipoControl, estilo, posicionCaption, alineacion, ancho, alto, inicioGrupo;
    // Kept as a QVariant so that a row without a picture can be told from one with empty bytes.
    QVariant imagen;

    explicit FilaMenu(const db::Recordset& a)
    {
        auto v = [&](const char* c) { return a.value(QString::fromLatin1(c)); };
        id = NzLargo(v("Menu_ID"), 0);
        posicion = NzLargo(v("Menu_Posicion"), 0);
        padre = NzLargo(v("Menu_Padre"), 0);
        nivel = NzLargo(v("Menu_Nivel"), 0);
        nombre = NzTexto(v("Menu_Nombre"));
        extension = NzTexto(v("Menu_extensionimagen"));
        descripcion = NzTexto(v("Menu_Descripcion"));
        nombreInterno = NzTexto(v("Menu_NombreInterno"));
        tooltip = NzTexto(v("Menu_ToolTip"));
        tipoControl = NzByte(v("Menu_ControlType"), 0);
        estilo = NzByte(v("Menu_Style"), 0);
        posicionCaption = NzByte(v("Menu_CaptionPos"), 0);
        alineacion = NzByte(v("Menu_Alignment"), 0);
        ancho = NzByte(v("Menu_Width"), 0);
        alto = NzByte(v("Menu_Height"), 0);
        inicioGrupo = bandera(v("Menu_BeginGroup"));
        imagen = v("Menu_Imagen");
    }
};

// The position is passed apart from the row because the caller may choose another than the file's.
// The picture is not written here; guardaImagenMenu adds it once the row exists.
void insertaEntrada(const FilaMenu& f, int posicion)
{
    ConexionMenus().execute(
        QStringLiteral("INSERT INTO AU_OpcionesMenu (Menu_ID, Menu_Posicion, Menu_Nombre, Menu_Padre, Menu_Nivel, "
                       "Menu_extensionimagen, Menu_Descripcion, Menu_NombreInterno, Menu_ToolTip, "
                       "Menu_ControlType, Menu_Style, Menu_CaptionPos, Menu_Alignment, Menu_Width, Menu_Height, "
                       "Menu_BeginGroup) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {f.id, posicion, f.nombre, f.padre, f.nivel, f.extension, f.descripcion, f.nombreInterno, f.tooltip,
         f.tipoControl, f.estilo, f.posicionCaption, f.alineacion, f.ancho, f.alto, f.inicioGrupo});
}

void actualizaEntrada(const FilaMenu& f, int modo)
{
    // Parent and level are not among the updated columns. A menu-bar entry that differed in either
    // was deleted by DepuraMenusArchivo, so it arrives as an insert instead.
    if (modo == 1) {
        ConexionMenus().execute(
            QStringLiteral("UPDATE AU_OpcionesMenu SET Menu_Nombre = ?, Menu_Posicion = ?, Menu_extensionimagen = ?, "
                           "Menu_Descripcion = ?, Menu_NombreInterno = ?, Menu_ToolTip = ?, Menu_ControlType = ?, "
                           "Menu_Style = ?, Menu_CaptionPos = ?, Menu_Alignment = ?, Menu_Width = ?, "
                           "Menu_Height = ?, Menu_BeginGroup = ? WHERE Menu_ID = ?"),
            {f.nombre, f.posicion, f.extension, f.descripcion, f.nombreInterno, f.tooltip, f.tipoControl, f.estilo,
             f.posicionCaption, f.alineacion, f.ancho, f.alto, f.inicioGrupo, f.id});
        return;
    }
    // In mode 2 only the texts and the picture's extension follow the file; position, style, size
    // and grouping stay as stored.
    ConexionMenus().execute(
        QStringLiteral("UPDATE AU_OpcionesMenu SET Menu_Nombre = ?, Menu_extensionimagen = ?, Menu_Descripcion = ?, "
                       "Menu_NombreInterno = ?, Menu_ToolTip = ? WHERE Menu_ID = ?"),
        {f.nombre, f.extension, f.descripcion, f.nombreInterno, f.tooltip, f.id});
}

// The file row's image goes to the entry, and to its file in the temporary folder; an entry
// whose row has no image keeps the one it had.
void guardaImagenMenu(const FilaMenu& f, const QString& subcarpeta)
{
    // Without an extension there is no file name to write to, so such a row's picture is not
    // stored either.
    if (f.extension.isEmpty() || f.imagen.isNull() || !f.imagen.isValid()) return;
    const QByteArray bytes = f.imagen.toByteArray();
    ConexionMenus().execute(QStringLiteral("UPDATE AU_OpcionesMenu SET Menu_Imagen = ? WHERE Menu_ID = ?"),
                            {bytes, f.id});
    CreaCarpetaTemporal(subcarpeta);
    QFile archivo(RutaImagenMenu(subcarpeta, f.id, f.extension));
    // The file is only a copy of what the table now holds; CargaImagenesMenu writes it again from
    // there before the bar is built.
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) archivo.write(bytes);
}

void importaEntradas(db::Recordset& archivo, int modo, const QString& subcarpeta)
{
    for (archivo.moveFirst(); !archivo.eof(); archivo.moveNext()) {
        const FilaMenu f(archivo);
        // Mode 2 passes over the quick-launch rows of the file, so the stored buttons are neither
        // updated nor added to.
        if (modo == 2 && f.id <= 0) continue;
        // Asked after the purge, so an entry that was removed for having moved counts as new here.
        const bool existe =
            !ConexionMenus()
                 .execute(QStringLiteral("SELECT Menu_ID FROM AU_OpcionesMenu WHERE Menu_ID = ?"), {f.id})
                 .eof();
        // A new entry takes the file's position in mode 1 and goes after its stored siblings in
        // mode 2. Each insert is seen by the next query, so two new siblings get consecutive
        // positions in file order.
        if (existe)
            actualizaEntrada(f, modo);
        else
            insertaEntrada(f, modo == 1 ? f.posicion : SiguientePosicionMenu(f.padre));
        // Comes last because it updates the entry's row, which has to exist by then.
        guardaImagenMenu(f, subcarpeta);
    }
}

bool menuVacio()
{
    return CuentaRegistros(QStringLiteral("AU_OpcionesMenu")) == 0;
}

} // namespace

QString RutaMenusXML()
{
    // The program folder wins when it is set; otherwise the application path is used.
    QString carpeta = gDirectorioPrograma.isEmpty() ? gRutaApp : gDirectorioPrograma;
    return QDir(carpeta).filePath(kArchivoMenus);
}

QString MensajeSinMenus()
{
    return QStringLiteral("No hay opciones de menú, favor de solicitar a su distribuidor el archivo ") + kArchivoMenus;
}

QString MensajeVersionMenus()
{
    return QStringLiteral("La versión del archivo ") + kArchivoMenus +
           QStringLiteral(" no corresponde con la versión actual del sistema, favor de solicitar a su distribuidor la "
                          "versión actualizada");
}

int SiguientePosicionMenu(int padre)
{
    db::Recordset rs = ConexionMenus().execute(
        QStringLiteral("SELECT MAX(Menu_Posicion) AS MaxPosicion FROM AU_OpcionesMenu WHERE Menu_Padre = ?"), {padre});
    // MAX over no rows still returns one row, holding NULL, so the first child of a parent gets 1.
    // With siblings at 1, 2 and 5 the next position is 6, and gaps are not filled.
    if (rs.eof() || rs.value(0).isNull()) return 1;
    return NzLargo(rs.value(0), 0) + 1;
}

EstadoMenus VerificaVersionMenus(const QString& subcarpeta)
{
    return VerificaVersionMenus(subcarpeta, RutaMenusXML());
}

EstadoMenus VerificaVersionMenus(const QString& subcarpeta, const QString& archivo)
{
    try {
        // Whether the tables hold entries decides most outcomes below: an unusable file ends in
        // SinMenu only when there is no stored menu to fall back on.
        const bool vacio = menuVacio();
        const int enBase = versionBase();
        MenusXml::Lectura l = MenusXml::Lee(archivo);
        if (l.estado != MenusXml::Lectura::Estado::Leido) {
            if (!vacio) return EstadoMenus::Listo; // the menu at hand serves
            MsgBox(MensajeSinMenus(), vbCritical);
            return EstadoMenus::SinMenu;
        }
        // Tested before the version is read, since a file of another layout may lack the column.
        // The user is told in both cases, but a stored menu stays in use.
        if (!l.filas.hasField(QStringLiteral("OpcionesMenu_Version"))) {
            MsgBox(MensajeVersionMenus(), vbCritical);
            return vacio ? EstadoMenus::SinMenu : EstadoMenus::Listo;
        }
        if (l.filas.recordCount() == 0) {
            if (!vacio) return EstadoMenus::Listo;
            MsgBox(MensajeSinMenus(), vbCritical);
            return EstadoMenus::SinMenu;
        }
        // With nothing stored there is nothing to ask about, so the import runs at once. The
        // result is judged by counting the table again, not by what the import returned.
        if (vacio) {
            ImportaMenusXML(1, subcarpeta, archivo);
            return menuVacio() ? EstadoMenus::SinMenu : EstadoMenus::Listo;
        }
        // The question appears only for a newer file: stored 7 and file 8 asks, 8 and 8 does not.
        // A refusal leaves the stored version alone, so the next check asks again.
        if (enBase < versionArchivo(l.filas) && MsgBox(kPreguntaMenus, vbYesNo + vbQuestion) == vbYes)
            ImportaMenusXML(2, subcarpeta, archivo);
        return EstadoMenus::Listo;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo revisar la versión de las opciones de menú:\n") + db::DescripcionDe(e),
               vbCritical);
        // A failed check does not hold back the load; CargaMenuPrincipal goes on to build the bar
        // from the tables.
        return EstadoMenus::Listo;
    }
}

bool ImportaMenusXML(int modo, const QString& subcarpeta)
{
    return ImportaMenusXML(modo, subcarpeta, RutaMenusXML());
}

bool ImportaMenusXML(int modo, const QString& subcarpeta, const QString& archivo)
{
    MenusXml::Lectura l = MenusXml::Lee(archivo);
    if (l.estado != MenusXml::Lectura::Estado::Leido) {
        MsgBox(QStringLiteral("No se pudo leer el archivo %1:\n%2").arg(archivo, l.detalle), vbCritical);
        return false;
    }
    // Checked before the database is touched, because a missing column would otherwise only show
    // up halfway through the import.
    if (!columnasFaltantes(l.filas).isEmpty()) {
        MsgBox(MensajeVersionMenus(), vbCritical);
        return false;
    }
    // An empty file must stop here. Its highest id would be 0, so the purge would find no stored
    // entry in it and delete them all.
    if (l.filas.recordCount() == 0) return false;
    db::Connection& c = ConexionMenus();
    try {
        // The transaction covers all three steps, so the version number cannot advance without the
        // entries that belong to it. An exception skips the commit.
        db::Transaccion transaccion(c);
        importaGenerales(l.filas, modo);
        // The purge goes before the entries so that moved options are gone when importaEntradas
        // looks for them. Empty tables have nothing to purge.
        if (!menuVacio()) DepuraMenusArchivo(l.filas, modo);
        importaEntradas(l.filas, modo, subcarpeta);
        transaccion.commit();
        return true;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudieron importar las opciones de menú de %1; el menú queda como estaba.\n%2")
                   .arg(kArchivoMenus, db::DescripcionDe(e)),
               vbCritical);
        return false;
    }
}

ResultadoExportacion ExportaMenusXML(const QString& ruta)
{
    try {
        // The cross join repeats the general row beside each entry, which is where versionArchivo
        // finds the version. If the general table has no row the join is empty as well, and the
        // result is Vacio even when entries exist.
        db::Recordset rs =
            ConexionMenus().execute(QStringLiteral("SELECT * FROM AU_OpcionesMenu CROSS JOIN AU_OpcionesGenerales "
                                                   "ORDER BY Menu_Nivel, Menu_Posicion, Menu_ID"));
        if (rs.eof()) return ResultadoExportacion::Vacio;
        const QList<MenusXml::Columna>& columnas = MenusXml::Columnas();
        QList<QVariantList> filas;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList fila;
            // Cells follow the order of Columnas, the same list the import checks a file against,
            // so an exported file passes that check.
            for (const MenusXml::Columna& col : columnas) {
                QVariant v = rs.value(col.nombre);
                // Yes/no columns are 0/1 in the tables and True/False in the file.
                if (col.tipo == MenusXml::Tipo::SiNo && !v.isNull()) v = NzBooleano(v);
                fila.append(v);
            }
            filas.append(fila);
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // export leaves an earlier file at that path intact.
        QSaveFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(MenusXml::Escribe(columnas, filas)) < 0 || !f.commit()) {
            MsgBox(QStringLiteral("No se pudo escribir el archivo %1:\n%2").arg(ruta, f.errorString()), vbCritical);
            return ResultadoExportacion::Error;
        }
        return ResultadoExportacion::Escrito;
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudieron exportar las opciones de menú:\n") + db::DescripcionDe(e), vbCritical);
        return ResultadoExportacion::Error;
    }
}

} // namespace talvero::MenuModulo
