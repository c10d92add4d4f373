// frmCatMenu, "Editor de menús", and its settings dialog frmCatMenu_Configura. The rules are
// CatMenu's (mainwin/catmenu.h); the tree and the appearance are drawn again from it after
// every action.
#pragma once

#include "mainwin/catmenu.h"
#include "mainwin/ui/administracion_ui.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace talvero {

class ActiveBar;
class chameleonButton;
class cpvSlider;

class frmCatMenu_Configura : public QDialog {
    Q_OBJECT
public:
    explicit frmCatMenu_Configura(QWidget* parent = nullptr);

    void Llena(const ConfiguracionOpcion& c);
    ConfiguracionOpcion Lee(ConfiguracionOpcion c) const;

    QLabel* lblTitulo = nullptr;
    QLineEdit* txtMenuID = nullptr;
    QLineEdit* txtMenuNombre = nullptr;
    QLineEdit* txtToolTipText = nullptr;
    QComboBox* Cmb_ControlType = nullptr;
    QComboBox* Cmb_Style = nullptr;
    QComboBox* Cmb_CaptionPos = nullptr;
    QComboBox* Cmb_Alignment = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QCheckBox* ChBeginGroup = nullptr;
    QCheckBox* ChAplicar = nullptr;
    chameleonButton* Btn_Aplicar = nullptr;
    chameleonButton* Btn_Cancelar = nullptr;
};

class frmCatMenu : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmCatMenu(QWidget* parent = nullptr);

    // Reloads the editor from the tables.
    void RefrescaCatMenu();

    CatMenu logica;

    QTabWidget* Tabs = nullptr;
    QTreeWidget* Tree_MenuArbol = nullptr;
    cpvSlider* slNivel = nullptr;
    chameleonButton* btnNivelAnterior = nullptr;
    chameleonButton* btnNivelSiguiente = nullptr;
    QLabel* lblMostrar = nullptr;
    QLabel* lblNivel = nullptr;
    QRadioButton* OpcBarraMenu = nullptr;
    QRadioButton* OpcBarraInicio = nullptr;
    chameleonButton* Btn_CrearBarra = nullptr;
    QLineEdit* txtDescripcion = nullptr;
    QLabel* Pb_Imagen = nullptr;
    QLabel* lblNoEncuentraImagen = nullptr;
    QLabel* lblImagen = nullptr;
    chameleonButton* btnAgregarImagen = nullptr;
    chameleonButton* btnQuitarImagen = nullptr;
    chameleonButton* btnAgregar = nullptr;
    chameleonButton* btnInsertar = nullptr;
    chameleonButton* btnEliminar = nullptr;
    chameleonButton* btnConfigurar = nullptr;
    chameleonButton* BtnMoverArriba = nullptr;
    chameleonButton* BtnMoverAbajo = nullptr;
    QLabel* lblMenuNombre = nullptr;
    QLabel* lblInicioGrupo = nullptr;
    chameleonButton* Btn_Grabar = nullptr;
    chameleonButton* Btn_Salir = nullptr;
    QProgressBar* PBMenu = nullptr;
    QMenu* Mnu = nullptr;
    QAction* Agregar = nullptr;
    QAction* InsertarMenu = nullptr;
    QAction* Eliminar = nullptr;
    QAction* Renombrar = nullptr;
    QAction* Seleccionar_Imagen = nullptr;
    QAction* Quitar_Imagen = nullptr;
    QMenu* AgregaraBarraInicio = nullptr;
    QAction* Configurar = nullptr;
    // "Configuración del menú"
    QComboBox* cmbFuentesEstilo = nullptr;
    QComboBox* CmbTipoLetra = nullptr;
    QComboBox* cmbCombinacionesPredeterminadas = nullptr;
    QLabel* lblColorFondo = nullptr;
    QLabel* lblColorLetras = nullptr;
    QLabel* lblColorResalte = nullptr;
    QLabel* lblColorSombra = nullptr;
    chameleonButton* btnColorFondo = nullptr;
    chameleonButton* btnColorLetras = nullptr;
    chameleonButton* btnColorResalte = nullptr;
    chameleonButton* btnColorSombra = nullptr;
    QCheckBox* chXMLAutomatico = nullptr;
    QLineEdit* txtAncho = nullptr;
    QLineEdit* txtAlto = nullptr;
    QRadioButton* OpcAltoBarra = nullptr;
    QRadioButton* OpcAnchoyAltoBarra = nullptr;
    chameleonButton* btnActualizarBarrasInicio = nullptr;
    QRadioButton* opcColoresyTiposLetra = nullptr;
    QRadioButton* opcAgregarOpciones = nullptr;
    QRadioButton* opcMenuPredeterminado = nullptr;
    chameleonButton* btnReestablecer = nullptr;
    chameleonButton* Btn_ExportarXML = nullptr;
    ActiveBar* abVistaPrevia = nullptr;

    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool PuedeCerrar() override;
    void AlCerrar() override;
    void Activada() override;

private:
    QWidget* CreaCatalogo();
    QWidget* CreaConfiguracion();
    QGridLayout* construyeApariencia(QWidget* hoja);
    QGridLayout* construyeTamano(QWidget* hoja);
    QVBoxLayout* construyeReestablece(QWidget* hoja);
    QVBoxLayout* construyeVistaPrevia(QWidget* hoja);
    void CreaMenuContextual();
    void Conecta();
    void DibujaArbol();
    void DibujaApariencia();
    void ActualizaControles();
    void MuestraOpcion();
    void MuestraImagen(const QString& ruta);
    void AplicaVistaPrevia();
    void PreparaNiveles();
    void AplicaNivel();
    void Operacion(const std::function<void()>& accion, bool editar = false);
    void EligeColor(CatMenu::Color cual);
    void ConfiguraOpcion();
    void Graba();
    void TrasGrabar();

    bool dibujando_ = false;
    QString claveDescripcion_; // the option whose description txtDescripcion shows
};

} // namespace talvero
