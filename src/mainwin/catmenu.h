// The menu editor (frmCatMenu, with its settings dialog frmCatMenu_Configura) apart from its
// widgets: the tree of bars and options, the option records, the operations on them, the
// general appearance, the quick-launch bars, and the save into AU_OpcionesMenu and
// AU_OpcionesGenerales. The window draws the tree from here after every operation.
//
// Sessions: the master passcode's session (user 0) may change everything. An administrator
// (a member of an administrators' group, or anyone while the company has no users) may rename,
// move, configure and give images to options and change the appearance, but adds and deletes
// only quick-launch bars and their buttons. Any other user changes quick-launch bars and their
// buttons only: the menu bars and the appearance are shared by everybody.
//
// Two editors saving: a save writes only what this editor changed and deletes only rows it
// read and the user deleted, so rows another workstation added or changed meanwhile stay; a
// new row whose number another workstation took meanwhile gets the next free number.
#pragma once

#include "controls/olecolor.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero {

// One option's record (bars have none). The Clave is emptied when the option is deleted.
struct RegistroOpcion {
    QString Clave;
    QString RutaImagen;
    QString NombreInterno;
    QString Descripcion;
    QString ToolTip;
    quint8 TipoControl = 0;
    quint8 Estilo = 0;
    quint8 PosicionTexto = 0;
    quint8 Alineacion = 4;
    qint16 Ancho = 0;
    qint16 Alto = 0;
    bool InicioGrupo = false;
    bool ImagenCambiada = false;
};

// One node of the tree.
struct NodoMenu {
    QString clave; // "L" + id
    QString texto;
    QString tag;    // bars: their caption when made
    QString imagen; // "BARRAMENU", "BARRAINICIO", "CONIMAGEN", "SINIMAGEN"
    bool negrita = false;
    QString padre; // empty for a bar
    QStringList hijos;
    bool inicio = false; // a quick-launch bar
    int numero = 0;      // a bar's number (the one that ends its caption, or the next free one)
};

// The general options as the tab "Configuración del menú" shows them.
struct OpcionesGeneralesMenu {
    int estiloFuente = 0; // 0 "Sistema", 1 "Personalizado"
    QString fuente = QStringLiteral("Arial");
    quint32 colorFondo = vbButtonFace;
    quint32 colorLetras = vbButtonText;
    quint32 colorResalte = vb3DHighlight;
    quint32 colorSombra = vbButtonShadow;
    bool xmlAutomatico = true;
    QString ancho = QStringLiteral("80"); // txtAncho
    QString alto = QStringLiteral("64");  // txtAlto
};

struct CombinacionColores {
    QString nombre;
    quint32 colorFondo, colorLetras, colorResalte, colorSombra;
    QString tipoLetra;
};
// The eleven colour combinations of "Combinaciones predeterminadas", in order.
const QList<CombinacionColores>& CombinacionesColores();

// Which controls are enabled (ActualizaControles).
struct EstadoEditor {
    bool moverArriba = false, moverAbajo = false;
    bool agregarImagen = false, quitarImagen = false;
    bool configurar = false, insertar = false, agregar = false, eliminar = false;
    bool agregarABarraInicio = false, renombrar = false;
    bool fuente = false; // CmbTipoLetra
    bool grabar = false;
    bool ajustar = false; // btnActualizarBarrasInicio and its two options
    bool opcBarraMenu = false, opcBarraInicio = false, crearBarra = false;
    bool nivel = false;      // the slider and its two buttons
    bool apariencia = false; // colours, fonts, combinations, reset
};

// What the settings dialog shows and gives back.
struct ConfiguracionOpcion {
    QString titulo;        // lblTitulo
    qint64 id = 0;         // txtMenuID
    QString nombreInterno; // txtMenuNombre
    bool nombreHabilitado = false;
    QString toolTip;
    int tipoControl = 0, estilo = 0, posicionTexto = 0, alineacion = 4;
    QString ancho, alto; // txtWidth, txtHeight
    bool inicioGrupo = false;
};

class CatMenu {
public:
    enum class Sesion { Maestra, Administrador, Restringida };
    enum Color { Fondo, Letras, Resalte, Sombra };
    enum class Reestablece { ColoresYLetra, AgregaOpciones, Predeterminado };

    static inline const QString kTabla = QStringLiteral("AU_OpcionesMenu");
    static inline const QString kPrefijoBarraMenu = QStringLiteral("Barra de menú ");
    static inline const QString kPrefijoBarraInicio = QStringLiteral("Barra de inicio rápido ");
    static inline const QString kSubcarpetaImagenes = QStringLiteral("TempImagenesCatMenu");

    CatMenu();

    Sesion sesion = Sesion::Restringida;
    bool HayCambios = false;
    bool Cargando = false;
    QList<RegistroOpcion> RegistrosOpciones;
    QStringList BarrasInicio; // slot n - 1: the key of quick-launch bar n, or empty
    QString CarpetaImagenes;
    bool altoCambiado = false, anchoCambiado = false;
    OpcionesGeneralesMenu opciones;
    int combinacion = -1; // the combination shown; -1 none
    QStringList fuentes;  // the screen's fonts, given by the window before opening
    QString seleccionado; // the selected node
    bool opcBarraMenu = true, opcBarraInicio = false;
    bool ajustarAnchoYAlto = false; // OpcAnchoyAltoBarra (else OpcAltoBarra)

    // ---- Loading -------------------------------------------------------------------------------
    // Opening: false when the menu table has no row (the editor stays empty).
    bool Abre();
    void RefrescaCatMenu();

    // ---- The tree --------------------------------------------------------------------------------
    const QStringList& Raices() const { return raices_; }
    const NodoMenu* Nodo(const QString& clave) const;
    bool EsBarra(const QString& clave) const;
    bool EsBarraInicio(const QString& clave) const; // a quick-launch bar
    QString Raiz(const QString& clave) const;
    int Nivel(const QString& clave) const; // bars 0
    int Profundidad() const;               // the deepest level; 0 for no tree
    bool ArbolVacio() const { return raices_.isEmpty(); }
    static qint64 IdDeClave(const QString& clave);
    static QString ClaveDeId(qint64 id) { return QStringLiteral("L") + QString::number(id); }
    RegistroOpcion* Registro(const QString& clave);
    const RegistroOpcion* Registro(const QString& clave) const;
    // Slider caption: "Solo las barras", "Todos los niveles" or "Nivel " and the number.
    static QString TextoNivel(int nivel, int maximo);

    // ---- Operations on the selected node --------------------------------------------------------
    EstadoEditor ActualizaControles() const;
    QString Agregar();      // a submenu "Nuevo" under the selection; its key
    QString InsertarMenu(); // an option "Nuevo" before the selection; its key
    void MoverArriba();
    void MoverAbajo();
    void Eliminar(); // after its questions
    bool PuedeRenombrar(const QString& clave) const;
    void TerminaEdicion(const QString& clave, const QString& texto);
    void EscribeDescripcion();                                          // a key typed in txtDescripcion
    void GuardaDescripcion(const QString& clave, const QString& texto); // leaving txtDescripcion
    ConfiguracionOpcion PreparaConfiguracion() const;
    void AplicaConfiguracion(const ConfiguracionOpcion& c);
    void SeleccionaImagen(const QString& ruta);
    // "Agregar Imagen": the file chooser, then SeleccionaImagen; false when none was chosen.
    bool EligeImagen();
    // Removes the selection's image; asks first unless `sinPreguntar` (an unloadable picture).
    void QuitaImagen(bool sinPreguntar = false);
    QString CreaBarra();
    // Copies the selected option into quick-launch bar n as a new button; its key.
    QString AgregaABarraInicio(int n);
    // The quick-launch bars listed: (number, caption).
    QList<QPair<int, QString>> ListaBarrasInicio() const;
    void EditaTamano(bool alto); // a key typed in txtAlto (true) or txtAncho
    void AjustaBarrasInicio();   // "&Ajustar", after its question

    // ---- Appearance ------------------------------------------------------------------------------
    quint32& ColorDe(Color cual);
    // The colour dialog returned `elegido` (nullopt: cancelled).
    void EligeColor(Color cual, std::optional<quint32> elegido);
    void EligeCombinacion(int indice);
    void EligeEstiloFuente(int estilo);
    void EligeFuente(const QString& fuente);
    void CambiaXMLAutomatico(bool marcado);
    void RestableceApariencia();
    // The reset of "Reestablecer configuración" after its question; true when it acted.
    bool Reestablecer(Reestablece opcion);

    // ---- Saving and closing ----------------------------------------------------------------------
    // The save (Btn_Grabar); false when nothing was written.
    bool Grabar();
    // Closing: the question while there are changes. True when the window may close.
    bool PreguntaAlCerrar();
    // Deletes the image folder.
    void Cierra();

    // The export of the menu definition file (the tables as saved, not the screen): false, and
    // "No hay opciones de menú registradas", when the tables give no row; false when the file
    // could not be written (said by the export).
    static bool ExportaMenusXML(const QString& ruta);
    // "&Exportar archivo de menú" once the file was chosen: the export and its message.
    static bool Exporta(const QString& ruta);
    // "&Exportar archivo de menú": the file chooser, then Exporta.
    static bool ExportaArchivo();
    // Whole numbers of a width or height box: the box's number when it is 0 to 255, else 0.
    static qint16 Medida(const QString& texto);

private:
    // A new option "Nuevo": under the selection (`dentro`) or before it; its key.
    QString nuevaOpcion(bool dentro);
    struct FilaCargada {
        QString nombre;
        int posicion = 0;
        QString descripcion, nombreInterno, toolTip;
        int tipoControl = 0, estilo = 0, posicionTexto = 0, alineacion = 0, ancho = 0, alto = 0;
        bool inicioGrupo = false;
        bool conDetalle = false; // an option row (its eight settings were read)
        // Takes the option's settings as the table holds them (texts cut to the columns).
        void tomaDetalle(const RegistroOpcion& r);
        bool mismoDetalle(const FilaCargada& otra) const;
    };
    struct Escritura;

    void CargaRegistrosOpciones();
    void CargaOpcionesGenerales();
    void ConstruyeArbol();
    void LimpiaListaBarras();
    void RegistraBarraInicio(int n, const QString& clave);
    void QuitaBarraInicio(int n);
    int NumeroDeBarra(const QString& texto) const;
    QString NuevaClave(bool positiva) const;
    RegistroOpcion& NuevoRegistro(const QString& clave);
    QString AgregaNodo(const QString& padre, const QString& clave, const QString& texto, const QString& imagen,
                       int posicion = -1);
    void QuitaNodo(const QString& clave);
    void Intercambia(int desplazamiento);
    void ReiniciaRegistros(const QString& clave);
    bool EditableEnSesion(const QString& clave) const;
    void CambiaClave(const QString& anterior, const QString& nueva);
    void GrabaOpcionesGenerales();
    void GrabaArbol(Escritura& e);
    void BorraOpcionesEliminadas(Escritura& e);
    void GrabaDetalleOpciones(Escritura& e);
    void GrabaImagen(qint64 id, const QString& ruta);
    void ExportaAutomatico();
    // The menu module's import of the definition file (mode 1 replaces, 2 adds).
    static void ImportaMenus(int modo);

    QHash<QString, NodoMenu> nodos_;
    QStringList raices_;
    QHash<qint64, FilaCargada> cargadas_; // the rows read at the last refresh (and written since)
};

} // namespace talvero
