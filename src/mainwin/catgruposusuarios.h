// The user groups window (frmCatGruposUsuarios) apart from its widgets: the groups with their
// members as the window's tree shows them, the users without a group as its list shows them,
// the edits made on screen, and the save that writes them all at once.
//
// Tree keys: "G" + group number for a group, "U" + user number for a member. A group's marker
// is the administrators' or the ordinary marker in plain (MenuModulo::kMarcaAdministradores,
// kMarcaGrupoOrdinario), empty for a stored group without one; the save enciphers it with the
// group number.
//
// Rights at the save: only a user who joins a group gets the group's rights, copied from the
// group's first remaining member (by user number) that has rights rows; members that stay keep
// their own rows. A user joining a group whose members have no rights keeps its own. Members of
// an administrators' group need no rows and lose them. Taking the mark off a group grants
// nothing: its members keep the rows they have and one without any gets the group's; only
// when no member has any (so that nobody could work) do they get the ordinary options, never
// the users, groups, rights or menu editor windows (Administracion::ConcedeOpcionesOrdinarias).
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace talvero {

struct MiembroGrupo {
    qint32 usuario = 0;
    QString texto; // "<user number>  <name>"
};

struct GrupoPantalla {
    qint32 id = 0;
    QString nombre;
    QString marca; // the marker in plain; empty for a stored group without one
    QList<MiembroGrupo> miembros;

    QString clave() const { return QStringLiteral("G") + QString::number(id); }
    bool esAdministradores() const;
};

// Which buttons and menu items are enabled (ActualizaBotones).
struct BotonesGrupos {
    bool agregarUsuario = false;
    bool quitarUsuario = false;
    bool eliminarGrupo = false;
    bool establecerPrivilegios = false;
    bool quitarPrivilegios = false;
    bool grabar = false;
};

class CatGruposUsuarios {
public:
    QList<GrupoPantalla> grupos; // the tree's roots, in order
    QList<MiembroGrupo> libres;  // ListUsuarios
    QString seleccionado;        // the tree's selected node
    QString resaltado;           // the drop-highlighted node
    bool cambios = false;
    // Set by every save that went through: the window rebuilds the main window's menu bar (the
    // session user's own group may have changed) and clears it.
    bool guardado = false;

    // Opening and "Actualizar": the list and the tree read again from the database.
    void Lee();

    // Creates a group with the next number; its key is returned and selected.
    QString CreaGrupo();
    // Deletes the selected group after the question; its members go back to the list.
    void EliminaGrupo();
    // Moves list entries (by index) into the highlighted group.
    void AgregaUsuarios(const QList<int>& entradas);
    // Moves the highlighted member back to the list.
    void QuitaUsuario();
    void EstablecePrivilegios();
    void QuitaPrivilegios();
    // Only groups other than group 1 may be renamed.
    bool PuedeRenombrar(const QString& clave) const;
    void Renombra(const QString& clave, const QString& nombre);

    // The save: false when it failed (the handler told the user; nothing was written).
    bool GuardaGrupos();
    // "Se realizaron cambios, ¿Desea guardarlos?" while `cambios` is set: true when the action
    // may go on (No, or Yes and the save went through).
    bool PreguntaGuardar();

    BotonesGrupos ActualizaBotones(bool listaConEntradas);

    // The number a new group gets: 1 + the highest of the tree's groups and the table's, and 2
    // when both are 0.
    qint32 SiguienteClaveGrupo() const;

    GrupoPantalla* Grupo(const QString& clave);
    // The group holding member `clave` ("U" + number).
    GrupoPantalla* GrupoDeMiembro(const QString& clave);
    static qint32 NumeroDeTexto(const QString& texto); // the number before the first two blanks

private:
    // What the tables held when a save began: each group's number with whether it was the
    // administrators', the greatest number, and each user's group (none, or deleted meanwhile).
    struct GruposGuardados {
        QHash<qint32, bool> eraAdministradores;
        qint32 mayor = 0;
        QHash<qint32, std::optional<qint32>> grupoGuardado;
    };
    bool GuardaEnTransaccion();
    GruposGuardados leeGuardados();
    void renumeraNuevos(const GruposGuardados& guardados);
    void guardaMiembros(const GrupoPantalla& g, const GruposGuardados& guardados);
    std::optional<qint32> derechosDeQuienesQuedan(const QList<qint32>& quedan, std::optional<qint32> modelo);
    void borraEliminados(const GruposGuardados& guardados);
    QSet<qint32> cargados_; // the groups read from the table at the last Lee
};

} // namespace talvero
