// MenuModulo, the menu's part: the menu definition file Menus.xml (version check at login,
// import in its two modes, purge of entries the file no longer holds, export), the rights of
// the session user over each entry, and the construction of the menu bar from the menu tables.
// The rest of the module (field readers, the user check, the at-sign cipher) is in core.
//
// Every statement runs on the menu module's connection (gConexionMenu, the company connection)
// with its values bound as parameters: captions and names typed in the menu editor never change
// what a statement does.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace talvero {

class BarraMenu;
namespace db {
class Connection;
class Recordset;
} // namespace db

namespace MenuModulo {

// The menu module's connection (gConexionMenu); a DbError when the login has not set it yet.
db::Connection& ConexionMenus();

// ---- Menus.xml (menumodulo_importa.cpp) -------------------------------------------------------

inline const QString kArchivoMenus = QStringLiteral("Menus.xml");
// The program folder's Menus.xml.
QString RutaMenusXML();

// How the login's menu step ended. SinMenu: the company has no menu and none could be read;
// the session cannot go on (its message has been shown).
enum class EstadoMenus { Listo, SinMenu };

// The login-time check: imports the file in full into an empty menu table, or, when the file's
// version is newer, asks whether to add its new options (mode 2).
EstadoMenus VerificaVersionMenus(const QString& subcarpeta);
EstadoMenus VerificaVersionMenus(const QString& subcarpeta, const QString& archivo);

// Imports the file: modo 1 restores the file's full definition, modo 2 adds the options the
// file has and the tables lack. All of it in one transaction: a failure leaves the tables as
// they were and says so. True when the import went through.
bool ImportaMenusXML(int modo, const QString& subcarpeta);
bool ImportaMenusXML(int modo, const QString& subcarpeta, const QString& archivo);

// Writes the menu tables to `ruta` (the menu editor's export). Vacio: no menu rows, nothing
// written. Error: the file could not be written (said to the user).
enum class ResultadoExportacion { Escrito, Vacio, Error };
ResultadoExportacion ExportaMenusXML(const QString& ruta);

// The next free position under a parent: its entries' highest position plus 1, or 1.
int SiguientePosicionMenu(int padre);

QString MensajeSinMenus();
QString MensajeVersionMenus();
inline const QString kPreguntaMenus = QStringLiteral("Las opciones de menú han cambiado, ¿desea actualizarlas?");

// ---- Rights and the menu bar (menumodulo_barra.cpp) --------------------------------------------

// The access words of the rights rows.
inline const QString kPermitir = QStringLiteral("PERMITIR");
inline const QString kNegar = QStringLiteral("NEGAR");
inline const QString kBarraVisible = QStringLiteral("BARRAVISIBLE");
inline const QString kBarraOculta = QStringLiteral("BARRAOCULTA");

// One menu entry as the bar builder reads it.
struct EntradaMenu {
    int nivel = 0, posicion = 0, padre = 0;
    QString caption, extension, descripcion, nombreInterno, tooltip;
    quint8 tipoControl = 0, estilo = 0, posicionCaption = 0, alineacion = 0, ancho = 0, alto = 0;
    bool inicioGrupo = false;
    bool tieneHijos = false;
    QString acceso; // PERMITIR / NEGAR for options, BARRAVISIBLE / BARRAOCULTA for bars
};

// The menu entries with the session user's access word, in the order of the menu table (level,
// then position). Quick-launch entries (negative ids) are kept apart from menu-bar entries of
// the same absolute id.
class TablaMenu {
public:
    const QList<int>& ids() const { return ids_; }
    const EntradaMenu* entrada(int id) const;
    // Stores an entry (appending its id to the list) and marks its parent, in the same half,
    // as having children.
    void Guarda(int id, EntradaMenu entrada);

private:
    QHash<int, EntradaMenu>& mitad(int id) { return id < 0 ? negativos_ : positivos_; }
    QHash<int, EntradaMenu> positivos_, negativos_;
    QList<int> ids_;
};

// Stores the current row of a recordset over AU_OpcionesMenu with its access word.
void GuardaOpcionMenu(TablaMenu& tabla, const db::Recordset& rs, const QString& acceso);

// True for user 0, for a company without users, and for a member of an administrators' group.
bool EsSuperUsuario(int usuarioId);
// The menu with the user's rights: every entry PERMITIR for a super user; otherwise each
// entry's rights row deciphered (no row, an empty or an unreadable value: NEGAR).
TablaMenu CargaDerechosMenu(int usuarioId);

// Progress of a build, shown by the caller (the login's progress bar).
class AvanceMenu {
public:
    virtual ~AvanceMenu() = default;
    virtual void inicia(int maximo) {}
    virtual void avanza(int valor) {} // also lets the window breathe
    virtual void termina() {}
};

// Applies the appearance row of AU_OpcionesGenerales to the bar (defaults when there is none).
void CargaOpcionesMenu(BarraMenu& barra);
// Writes each entry's image to the temporary folder (<temp>/<subcarpeta>/<id>.<ext>); an entry
// without image bytes leaves no file behind. Advances `contador` once per menu row. False when
// some image could not be written.
bool CargaImagenesMenu(const QString& subcarpeta, AvanceMenu* avance, int& contador);
// Builds the bands and tools of an empty bar from the menu tables with the rights of gUsuarioID
// (the user argument is kept for the callers' form). A failure is said to the user.
void ConstruyeBarra(BarraMenu& barra, const QString& subcarpeta, int usuarioId, AvanceMenu* avance = nullptr);
// The main window's first build after login: connection, temporary folder, version check of
// Menus.xml, then the bar. Does nothing when the bar is already built.
EstadoMenus CargaMenuPrincipal(BarraMenu& barra, const QString& subcarpeta, int usuarioId,
                               AvanceMenu* avance = nullptr);
// Clears the bar and builds it again (after the menu editor, the group editor or the rights
// window saves).
void RecargaMenu(BarraMenu& barra, const QString& subcarpeta, int usuarioId, AvanceMenu* avance = nullptr);
void LimpiaBarra(BarraMenu& barra);
bool BarraVacia(const BarraMenu& barra);

} // namespace MenuModulo

} // namespace talvero
