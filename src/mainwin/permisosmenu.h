// The rights window (frmPermisosMenu) apart from its widgets: the menu as a tree of ticks for
// one user or group, the tick rules, hiding quick-launch bars, and the save into
// AU_DerechosUsuario.
//
// A user's rows are always written as a whole, in one transaction: a failure leaves the rows
// the user had. A group's rights are written into every member in one transaction.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace talvero {

struct NodoPermiso {
    qint64 id = 0;
    QString texto;
    QString nombreInterno; // trimmed Menu_NombreInterno (options)
    int nivel = 0;         // 0 a bar
    int padre = -1;        // index of the parent node; -1 for a bar
    QList<int> hijos;      // indices, in the order shown
    bool marcado = false;
    bool inicioRapido = false;

    bool esBarra() const { return nivel == 0; }
    QString clave() const { return QStringLiteral("L") + QString::number(id); }
};

class PermisosMenu {
public:
    enum class Modo { Usuario, Grupo };

    Modo modo = Modo::Usuario;
    QString cajaUsuario;            // Txt_Usuario
    QString cajaGrupo;              // txtGrupos
    QString nombreUsuario;          // lblUsuarioDescripcion
    QString nombreGrupo;            // lblGrupoDescripcion
    QString etiquetaSu;             // lblSu; empty: hidden
    bool seleccionSubMenus = false; // Ch_SeleccionSubMenus

    QList<NodoPermiso> nodos; // in the order added: bars, then level by level
    QSet<qint64> barrasOcultas;
    int nivelMaximo = 0; // the slider's maximum; 0 with an empty tree
    bool cambios = false;
    // Set by a save that changed the rights of the session user: the main window's menu bar
    // must be built again. The window clears it.
    bool reconstruirMenu = false;

    void CambiaModo(Modo nuevo);
    // The box of the mode was edited: the tree and the name label are emptied.
    void EditaCaja();
    // Loads the rights of the typed user or group (Enter, the lookup buttons).
    void CargaSeleccion();
    // The lookup's answer for the box of the mode.
    void Buscado(qint32 clave, const QString& descripcion);

    // Ticks or unticks node `indice` by the tick rules.
    void Marca(int indice, bool marcado);
    bool EsBarraInicioRapido(int indice) const;
    bool EstaOculta(int indice) const;
    void OcultaBarra(int indice);
    void MuestraBarra(int indice);

    // The save ("&Actualizar permisos"); false when nothing was written.
    bool GuardaDerechos();
    // "Se realizaron cambios, ¿Desea guardarlos?" while `cambios` is set; true when the window
    // may close (No, or Yes and the save went through: a refused save keeps the ticks on screen).
    bool PreguntaGuardar();

    void VaciaArbol();
    int Indice(qint64 id) const;
    // The bar (root) of a node.
    int Barra(int indice) const;

    static inline const QString kSuUsuario = QStringLiteral("   Usuario administrador");
    static inline const QString kSuGrupo = QStringLiteral("Grupo de administradores");
    static inline const QString kGrupoSinUsuarios = QStringLiteral("El grupo no tiene usuarios agregados");

private:
    void CargaArbolDerechos(qint64 usuario, bool superUsuario);
    void CargaUsuario(qint64 usuario);
    void CargaGrupo(qint64 grupo);
    void GuardaDerechosUsuario(qint64 usuario) const;
    // The tree allows an option of the users window.
    bool ConcedeUsuarios() const;
    // True (after a message) when the tree written for `usuarios` would leave no current user
    // able to open the users window.
    bool DejaSinAdministrador(const QList<qint64>& usuarios) const;
    void MarcaAncestros(int indice);
    void DesmarcaPadres(int indice);
    void MarcaDescendientes(int indice, bool marcado);
    void Duplicados(int indice);
    void EvaluaBarra(int indice);
    bool TodosMarcados(int indice) const;
};

} // namespace talvero
