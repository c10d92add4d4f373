// frmCatMenu: the window "Editor de menús" (menu ID_CATMENU).
#include "mainwin/ui/frmcatmenu.h"

#include "controls/ui/filabotones.h"
#include "controls/olecolor.h"
#include "mainwin/ui/administracion_ui.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/rmframe.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "mainwin/menubarra.h"
#include "mainwin/menumodulo_menus.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmadminusuarios.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Lets the user edit menu bars and quick-launch bars as a tree, set the menu's look with a live
// preview, and save the result. The member logica holds nodes, options and the selected key; the
// window draws from it and hands it input. Most tree actions run through Operacion, which redraws
// the tree, while changes of look end in DibujaApariencia, which also refreshes the preview. Both
// drawing paths finish in ActualizaControles, which applies the enabled states. A dialog edits a
// copy of one option's settings and its values count only after Aplicar. After a save, TrasGrabar
// rebuilds the main menu.
QRadioButton* opcion(const QString& texto, const char* nombre, QWidget* padre)
{
    auto* r = new QRadioButton(texto, padre);
    r->setObjectName(QLatin1String(nombre));
    return r;
}

// The position of an entry in elementos is the value the callers read and write through
// currentIndex, so the order of the texts passed in matters.
QComboBox* lista(const char* nombre, const QStringList& elementos, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    c->addItems(elementos);
    return c;
}

// Makes a small framed field that shows a colour. The background must be filled automatically,
// otherwise the palette colour set by pintaMuestra would not be painted.
QLabel* muestra(const char* nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setFixedSize(46, 20);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    return l;
}

// Changes only the Window role in a copy of the label's palette, the role a filled label
// background is painted with. The number is an OLE colour, hence the conversion.
void pintaMuestra(QLabel* l, quint32 color)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, OleColor(color));
    l->setPalette(p);
}

// The index in this list is the value of ConfiguracionOpcion::tipoControl: "Botón" is 0 and
// "Edición" is 3. Llena and Lee pass it on unchanged, so inserting or reordering texts would
// change the meaning of the values.
const QStringList kTiposControl{QStringLiteral("Botón"), QStringLiteral("Botón con lista desplegable"),
                                QStringLiteral("Cuadro combinado"), QStringLiteral("Edición"),
                                QStringLiteral("Estático")};
// The index is the value of ConfiguracionOpcion::estilo, from 0 for "Estándar" to 3 for "Icono y
// texto".
const QStringList kEstilos{QStringLiteral("Estándar"), QStringLiteral("Texto"), QStringLiteral("Icono"),
                           QStringLiteral("Icono y texto")};
// The index is the value of ConfiguracionOpcion::posicionTexto; "Abajo", for example, is 4.
const QStringList kPosiciones{QStringLiteral("Predeterminado"), QStringLiteral("Izquierda"), QStringLiteral("Derecha"),
                              QStringLiteral("Arriba"),         QStringLiteral("Abajo"),     QStringLiteral("Centro")};
// The index is the value of ConfiguracionOpcion::alineacion. The texts run row by row, three to a
// row, so the index is row times 3 plus column: the middle row and middle column give 1 * 3 + 1 =
// 4, "Centro central".
const QStringList kAlineaciones{
    QStringLiteral("Superior izquierdo"), QStringLiteral("Superior central"), QStringLiteral("Superior derecho"),
    QStringLiteral("Izquierda central"),  QStringLiteral("Centro central"),   QStringLiteral("Derecha central"),
    QStringLiteral("Inferior izquierdo"), QStringLiteral("Inferior central"), QStringLiteral("Inferior derecho")};

} // namespace

// ---- frmCatMenu_Configura -------------------------------------------------------------------------

frmCatMenu_Configura::frmCatMenu_Configura(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCatMenu_Configura"));
    setWindowTitle(QStringLiteral("Configurar opción de menú"));
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("color: white; background: #1f4e8c; padding: 6px; font-weight: bold;"));
    txtMenuID = new QLineEdit(this);
    // The key is shown for information only; Lee does not read it back.
    txtMenuID->setReadOnly(true);
    txtMenuNombre = new QLineEdit(this);
    txtMenuNombre->setObjectName(QStringLiteral("txtMenuNombre"));
    txtMenuNombre->setMaxLength(50);
    Administracion::PonAyuda(
        txtMenuNombre,
        QStringLiteral("Este nombre se utiliza para hacer referencia a esta opción del menú en el código"));
    txtToolTipText = new QLineEdit(this);
    txtToolTipText->setMaxLength(100);
    Administracion::PonAyuda(txtToolTipText, QStringLiteral("Texto de ayuda para la opción del menú"));
    Cmb_ControlType = lista("Cmb_ControlType", kTiposControl, this);
    Administracion::PonAyuda(Cmb_ControlType, QStringLiteral("Tipo de botón"));
    Cmb_Style = lista("Cmb_Style", kEstilos, this);
    Administracion::PonAyuda(Cmb_Style, QStringLiteral("Estilo del botón"));
    Cmb_CaptionPos = lista("Cmb_CaptionPos", kPosiciones, this);
    Administracion::PonAyuda(Cmb_CaptionPos, QStringLiteral("Posicion del texto con respecto al icono"));
    Cmb_Alignment = lista("Cmb_Alignment", kAlineaciones, this);
    Administracion::PonAyuda(Cmb_Alignment, QStringLiteral("Alineación del botón"));
    txtWidth = new QLineEdit(this);
    Administracion::PonAyuda(txtWidth, QStringLiteral("Ancho del botón"));
    txtHeight = new QLineEdit(this);
    Administracion::PonAyuda(txtHeight, QStringLiteral("Alto del botón"));
    for (QLineEdit* c : {txtWidth, txtHeight}) {
        // Typing is limited to whole numbers from 0 to 99999, so a sixth digit as in 100000 is
        // refused. An emptied field is possible, and Lee then returns an empty text for it.
        c->setValidator(new QIntValidator(0, 99999, c));
        c->setMaximumWidth(70);
    }
    ChBeginGroup = new QCheckBox(QStringLiteral("Inicio de grupo"), this);
    Administracion::PonAyuda(ChBeginGroup, QStringLiteral("Definir si la opción de menú es inicio de grupo"));
    // A hidden mark that carries the result of the dialog: set by Aplicar, cleared by Llena and by
    // Salir. ConfiguraOpcion reads it after exec.
    ChAplicar = new QCheckBox(QStringLiteral("Aplicar"), this);
    ChAplicar->hide();
    Btn_Aplicar = Administracion::Boton(QStringLiteral("Aplicar"), "Btn_Aplicar", QString(), this);
    Btn_Cancelar = Administracion::Boton(QStringLiteral("Salir"), "Btn_Cancelar", QString(), this);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Clave del menú"), txtMenuID);
    campos->addRow(QStringLiteral("Nombre del menú"), txtMenuNombre);
    campos->addRow(QStringLiteral("Texto del tooltip"), txtToolTipText);
    campos->addRow(QStringLiteral("Tipo de botón"), Cmb_ControlType);
    campos->addRow(QStringLiteral("Estilo"), Cmb_Style);
    campos->addRow(QStringLiteral("Posición del texto"), Cmb_CaptionPos);
    campos->addRow(QStringLiteral("Alineación"), Cmb_Alignment);
    campos->addRow(QStringLiteral("Ancho"), txtWidth);
    campos->addRow(QStringLiteral("Alto"), txtHeight);
    campos->addRow(QString(), ChBeginGroup);
    auto* botones = FilaBotones({Btn_Aplicar, Btn_Cancelar});
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblTitulo);
    raiz->addLayout(campos);
    raiz->addLayout(botones);

    connect(Btn_Aplicar, &chameleonButton::Click, this, [this] {
        // The mark is set before accept closes the dialog, since the caller looks at the mark and
        // not at the return value of exec.
        ChAplicar->setChecked(true);
        accept();
    });
    connect(Btn_Cancelar, &chameleonButton::Click, this, [this] {
        ChAplicar->setChecked(false);
        reject();
    });
}

// Fills the dialog from c and has to run before exec. It also clears ChAplicar, so closing the
// dialog with Esc or the window's own button counts as not applied.
void frmCatMenu_Configura::Llena(const ConfiguracionOpcion& c)
{
    lblTitulo->setText(c.titulo);
    txtMenuID->setText(QString::number(c.id));
    txtMenuNombre->setText(c.nombreInterno);
    // Some options must keep their internal name; logica decides that in nombreHabilitado and the
    // field is then shown disabled.
    txtMenuNombre->setEnabled(c.nombreHabilitado);
    txtToolTipText->setText(c.toolTip);
    // These four values are used as list positions as they come, so they have to lie within the
    // lists defined above.
    Cmb_ControlType->setCurrentIndex(c.tipoControl);
    Cmb_Style->setCurrentIndex(c.estilo);
    Cmb_CaptionPos->setCurrentIndex(c.posicionTexto);
    Cmb_Alignment->setCurrentIndex(c.alineacion);
    txtWidth->setText(c.ancho);
    txtHeight->setText(c.alto);
    ChBeginGroup->setChecked(c.inicioGrupo);
    ChAplicar->setChecked(false);
}

// Takes c by value and overwrites only what the dialog lets the user edit. The title, the id and
// nombreHabilitado come back as they were passed in, so the caller should pass the same
// configuration it gave to Llena.
ConfiguracionOpcion frmCatMenu_Configura::Lee(ConfiguracionOpcion c) const
{
    c.nombreInterno = txtMenuNombre->text();
    c.toolTip = txtToolTipText->text();
    c.tipoControl = Cmb_ControlType->currentIndex();
    c.estilo = Cmb_Style->currentIndex();
    c.posicionTexto = Cmb_CaptionPos->currentIndex();
    c.alineacion = Cmb_Alignment->currentIndex();
    c.ancho = txtWidth->text();
    c.alto = txtHeight->text();
    c.inicioGrupo = ChBeginGroup->isChecked();
    return c;
}

// ---- frmCatMenu: building ---------------------------------------------------------------------------

frmCatMenu::frmCatMenu(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmCatMenu"));
    setWindowTitle(QStringLiteral("Editor de menús"));

    // Both sheets create the controls that Conecta and the drawing methods use, so they are built
    // before anything else in the window.
    Tabs = new QTabWidget(this);
    Tabs->addTab(CreaCatalogo(), QStringLiteral("Catálogo"));
    Tabs->addTab(CreaConfiguracion(), QStringLiteral("Configuración del menú"));
    Btn_Grabar = Administracion::Boton(QStringLiteral("&Grabar"), "Btn_Grabar", QString(), this);
    Btn_Salir = Administracion::Boton(QStringLiteral("&Salir"), "Btn_Salir", QString(), this);
    for (chameleonButton* b : {Btn_Grabar, Btn_Salir})
        b->setMinimumWidth(90);
    PBMenu = Administracion::BarraProgresoMenu(this);
    auto* pie = Administracion::PieGrabarSalir(PBMenu, Btn_Grabar, Btn_Salir);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Tabs, 1);
    raiz->addLayout(pie);
    // Comes before Conecta, which ties the actions of this menu to the same lambdas as the
    // buttons.
    CreaMenuContextual();
    Conecta();
    FijaTamano(840, 580);

    // Opening: the lists of the appearance tab, then the tables.
    chXMLAutomatico->setEnabled(logica.sesion == CatMenu::Sesion::Maestra);
    // The font families are stored in logica before Abre runs, and the same list fills the combo
    // box, so both start from the same names.
    logica.fuentes = QFontDatabase::families();
    dibujando_ = true;
    CmbTipoLetra->addItems(logica.fuentes);
    dibujando_ = false;
    // The tree and the look are drawn only after Abre, because both drawing methods take
    // everything from logica.
    Administracion::Protegido([this] { logica.Abre(); });
    DibujaArbol();
    DibujaApariencia();
}

// Builds the first sheet: the tree with its level slider on the left, and on the right the bar
// types, the description, the image and the option buttons. It only creates and arranges; signals
// are connected later in Conecta.
QWidget* frmCatMenu::CreaCatalogo()
{
    auto* hoja = new QWidget(this);
    Tree_MenuArbol = new QTreeWidget(hoja);
    Tree_MenuArbol->setObjectName(QStringLiteral("Tree_MenuArbol"));
    Tree_MenuArbol->setHeaderHidden(true);
    // Needed for customContextMenuRequested, the signal that opens Mnu.
    Tree_MenuArbol->setContextMenuPolicy(Qt::CustomContextMenu);
    // Double click is left out on purpose of the edit triggers, because a double click on an
    // option opens its configuration dialog instead.
    Tree_MenuArbol->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    // The helper creates the row with slider, arrows and labels in one go. The members keep the
    // pointers, because PreparaNiveles, AplicaNivel and ActualizaControles work on them later.
    const Administracion::FilaNiveles fila =
        Administracion::CreaFilaNiveles(QStringLiteral("Mostrar"), QString(), QString(), hoja);
    slNivel = fila.deslizador;
    slNivel->setMinimumWidth(120);
    btnNivelAnterior = fila.anterior;
    btnNivelSiguiente = fila.siguiente;
    lblMostrar = fila.mostrar;
    lblNivel = fila.nivel;
    QHBoxLayout* niveles = fila.fila;

    OpcBarraMenu = opcion(QStringLiteral("Barra de menú"), "OpcBarraMenu", hoja);
    OpcBarraInicio = opcion(QStringLiteral("Barra de inicio rápido"), "OpcBarraInicio", hoja);
    OpcBarraMenu->setChecked(true);
    Administracion::PonAyuda(OpcBarraInicio,
                             QStringLiteral("Indica que la barra que se va a crear es de inicio rápido"));
    Btn_CrearBarra = Administracion::Boton(QStringLiteral("&Crear nueva barra"), "Btn_CrearBarra",
                                           QStringLiteral("Crear nueva barra de menú o de inicio rápido"), hoja);
    auto* tipos = new QVBoxLayout;
    tipos->addWidget(OpcBarraMenu);
    tipos->addWidget(OpcBarraInicio);
    tipos->addWidget(Btn_CrearBarra);

    txtDescripcion = new QLineEdit(hoja);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    txtDescripcion->setMaxLength(250);
    Administracion::PonAyuda(
        txtDescripcion, QStringLiteral("Texto de ayuda que se muestra en la barra de estado(Es decir ésta barra)"));

    Pb_Imagen = new QLabel(hoja);
    Pb_Imagen->setObjectName(QStringLiteral("Pb_Imagen"));
    // The fixed size is also the measure for scaling in MuestraImagen.
    Pb_Imagen->setFixedSize(48, 48);
    Pb_Imagen->setFrameShape(QFrame::StyledPanel);
    Pb_Imagen->setAlignment(Qt::AlignCenter);
    lblNoEncuentraImagen = new QLabel(QStringLiteral("No se encontró la imágen en la         ruta"), hoja);
    lblNoEncuentraImagen->setWordWrap(true);
    // Hidden until MuestraImagen meets a path whose file does not exist; it then takes the place
    // of the picture.
    lblNoEncuentraImagen->hide();
    lblImagen = new QLabel(hoja);
    lblImagen->setObjectName(QStringLiteral("lblImagen"));
    lblImagen->setWordWrap(true);
    btnAgregarImagen = Administracion::Boton(QStringLiteral("Agregar"), "btnAgregarImagen",
                                             QStringLiteral("Agregar un ícono a la opción de menú seleccionada"), hoja);
    btnQuitarImagen = Administracion::Boton(QStringLiteral("Quitar"), "btnQuitarImagen",
                                            QStringLiteral("Quitar el ícono de la opción de menú seleccionada"), hoja);
    auto* imagen = new QGridLayout;
    // The picture spans two rows, beside the message and the path. The two image buttons follow
    // below across both columns.
    imagen->addWidget(Pb_Imagen, 0, 0, 2, 1);
    imagen->addWidget(lblNoEncuentraImagen, 0, 1);
    imagen->addWidget(lblImagen, 1, 1);
    auto* botonesImagen = new QHBoxLayout;
    botonesImagen->addWidget(btnAgregarImagen);
    botonesImagen->addWidget(btnQuitarImagen);
    imagen->addLayout(botonesImagen, 2, 0, 1, 2);
    imagen->setColumnStretch(1, 1);

    btnAgregar = Administracion::Boton(QStringLiteral("&Agregar"), "btnAgregar",
                                       QStringLiteral("Agregar un submenú a la opción de menú seleccionada"), hoja);
    btnInsertar = Administracion::Boton(
        QStringLiteral("&Insertar"), "btnInsertar",
        QStringLiteral("Insertar una opción de menú en la posición de la opción de menú seleccionada"), hoja);
    btnEliminar = Administracion::Boton(QStringLiteral("&Eliminar"), "btnEliminar",
                                        QStringLiteral("Eliminar la opción de menú seleccionada"), hoja);
    btnConfigurar =
        Administracion::Boton(QStringLiteral("&Configurar"), "btnConfigurar",
                              QStringLiteral("Configurar parámetros de la opción de menú seleccionada"), hoja);
    BtnMoverArriba = Administracion::Boton(
        QStringLiteral("Mover arriba"), "BtnMoverArriba",
        QStringLiteral("Desplazar una posición hacia arriba la opción de menú seleccionada"), hoja);
    BtnMoverAbajo = Administracion::Boton(
        QStringLiteral("Mover abajo"), "BtnMoverAbajo",
        QStringLiteral("Desplazar una posición hacia abajo la opción de menú seleccionada"), hoja);
    auto* opciones = new QGridLayout;
    opciones->addWidget(btnAgregar, 0, 0);
    opciones->addWidget(btnInsertar, 0, 1);
    opciones->addWidget(btnEliminar, 1, 0);
    opciones->addWidget(btnConfigurar, 1, 1);
    opciones->addWidget(BtnMoverArriba, 2, 0);
    opciones->addWidget(BtnMoverAbajo, 2, 1);

    lblMenuNombre = new QLabel(QStringLiteral("Nombre del menú: "), hoja);
    lblMenuNombre->setObjectName(QStringLiteral("lblMenuNombre"));
    lblInicioGrupo = new QLabel(QStringLiteral(" Inicio de grupo"), hoja);
    lblInicioGrupo->setObjectName(QStringLiteral("lblInicioGrupo"));
    lblInicioGrupo->setStyleSheet(QStringLiteral("color: #1f4e8c; font-weight: bold;"));
    // Shown by MuestraOpcion only for an option that begins a group.
    lblInicioGrupo->hide();

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Administracion::Marco(QStringLiteral("Tipos de barra"), tipos, hoja));
    derecha->addWidget(new QLabel(QStringLiteral("Descripción"), hoja));
    derecha->addWidget(txtDescripcion);
    derecha->addWidget(Administracion::Marco(QStringLiteral("Imagen"), imagen, hoja));
    derecha->addWidget(Administracion::Marco(QStringLiteral("Opcion de menú"), opciones, hoja));
    derecha->addWidget(lblMenuNombre);
    derecha->addWidget(lblInicioGrupo);
    derecha->addStretch();
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Tree_MenuArbol, 1);
    izquierda->addLayout(niveles);
    // Given hoja as parent, this layout becomes the sheet's own, and the nested layouts and their
    // widgets end up under the sheet.
    auto* cuerpo = new QHBoxLayout(hoja);
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(derecha, 2);
    return hoja;
}

// Builds the second sheet from the four construye methods, which return layouts without a parent.
// They get their owner here, when they are added to the columns or put into a frame.
QWidget* frmCatMenu::CreaConfiguracion()
{
    auto* hoja = new QWidget(this);
    auto* apariencia = construyeApariencia(hoja);
    auto* tamano = construyeTamano(hoja);
    auto* reestablece = construyeReestablece(hoja);
    Btn_ExportarXML = Administracion::Boton(QStringLiteral("&Exportar archivo de menú"), "Btn_ExportarXML",
                                            QStringLiteral("Generar archivo de configuración del menú"), hoja);

    auto* vista = construyeVistaPrevia(hoja);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(apariencia);
    // The preview takes the spare height of the left column.
    izquierda->addWidget(Administracion::Marco(QStringLiteral("Vista previa"), vista, hoja), 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Administracion::Marco(QStringLiteral("Ajustar tamaño de la(s) barra(s)"), tamano, hoja));
    derecha->addWidget(Administracion::Marco(QStringLiteral("Reestablecer configuración"), reestablece, hoja));
    derecha->addWidget(Btn_ExportarXML);
    derecha->addStretch();
    auto* cuerpo = new QHBoxLayout(hoja);
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(derecha, 2);
    return hoja;
}

// The menu's look: its fonts, the colour combinations, each colour with its sample and button, and the menu file's
// mark.
QGridLayout* frmCatMenu::construyeApariencia(QWidget* hoja)
{
    // The positions are the values of opciones.estiloFuente: 0 is the system's font and 1 a font
    // of the user's choice.
    cmbFuentesEstilo = lista("cmbFuentesEstilo", {QStringLiteral("Sistema"), QStringLiteral("Personalizado")}, hoja);
    Administracion::PonAyuda(cmbFuentesEstilo,
                             QStringLiteral("Indicar si el tipo de letra será el definido por el sistema, o "
                                            "personalizado(definido por el usuario)"));
    // Left empty here; the constructor adds the font families once both sheets exist.
    CmbTipoLetra = lista("CmbTipoLetra", {}, hoja);
    Administracion::PonAyuda(CmbTipoLetra,
                             QStringLiteral("Seleccionar tipo de letra. Para utilizar esta opción es necesario "
                                            "seleccionar la opción personalizada en fuentes de estilo"));
    QStringList combinaciones;
    // The names keep the order of CombinacionesColores, since the chosen position goes to
    // logica.EligeCombinacion as it is. Sorting this list would select the wrong colours.
    for (const CombinacionColores& c : CombinacionesColores())
        combinaciones << c.nombre;
    cmbCombinacionesPredeterminadas = lista("cmbCombinacionesPredeterminadas", combinaciones, hoja);
    // A combo box with entries selects the first one by itself. With -1 no combination appears
    // chosen until DibujaApariencia sets the one logica holds.
    cmbCombinacionesPredeterminadas->setCurrentIndex(-1);
    Administracion::PonAyuda(
        cmbCombinacionesPredeterminadas,
        QStringLiteral("Seleccionar combinaciones de colores(Color de fondo del menú, letras, resalte y "
                       "sombra) predefinidas"));
    lblColorFondo = muestra("lblColorFondo", hoja);
    lblColorLetras = muestra("lblColorLetras", hoja);
    lblColorResalte = muestra("lblColorResalte", hoja);
    lblColorSombra = muestra("lblColorSombra", hoja);
    btnColorFondo = Administracion::Boton(QStringLiteral("..."), "btnColorFondo",
                                          QStringLiteral("Seleccionar color de fondo del menú"), hoja);
    btnColorLetras = Administracion::Boton(QStringLiteral("..."), "btnColorLetras",
                                           QStringLiteral("Seleccionar color de las letras"), hoja);
    btnColorResalte = Administracion::Boton(QStringLiteral("..."), "btnColorResalte",
                                            QStringLiteral("Seleccionar color de resalte del menú"), hoja);
    btnColorSombra = Administracion::Boton(QStringLiteral("..."), "btnColorSombra",
                                           QStringLiteral("Seleccionar color de la sombra del menú"), hoja);
    for (chameleonButton* b : {btnColorFondo, btnColorLetras, btnColorResalte, btnColorSombra})
        b->setFixedSize(28, 22);
    chXMLAutomatico = new QCheckBox(QStringLiteral("Generar archivo de menú automáticamente al grabar"), hoja);
    chXMLAutomatico->setObjectName(QStringLiteral("chXMLAutomatico"));
    Administracion::PonAyuda(
        chXMLAutomatico,
        QStringLiteral("Indica si el archivo de configuración del menú se generará automáticamente al grabar"));

    auto* apariencia = new QGridLayout;
    apariencia->addWidget(new QLabel(QStringLiteral("Fuentes de estilos del menú"), hoja), 0, 0);
    apariencia->addWidget(cmbFuentesEstilo, 0, 1, 1, 2);
    apariencia->addWidget(new QLabel(QStringLiteral("Tipo de letra"), hoja), 1, 0);
    apariencia->addWidget(CmbTipoLetra, 1, 1, 1, 2);
    apariencia->addWidget(new QLabel(QStringLiteral("Combinaciones predeterminadas"), hoja), 2, 0);
    apariencia->addWidget(cmbCombinacionesPredeterminadas, 2, 1, 1, 2);
    // Pairs a caption with its colour sample and its button, so that one loop can lay out the
    // rows. The captions are plain UTF-8 char texts, which is why the loop converts them with
    // fromUtf8.
    const std::pair<const char*, std::pair<QLabel*, chameleonButton*>> colores[] = {
        {"Color de fondo del menú", {lblColorFondo, btnColorFondo}},
        {"Color de las letras", {lblColorLetras, btnColorLetras}},
        {"Color de resalte", {lblColorResalte, btnColorResalte}},
        {"Color de la sombra", {lblColorSombra, btnColorSombra}},
    };
    // Rows 0 to 2 hold the font style, the font and the combinations. The four colours therefore
    // take rows 3 to 6, and fila ends at 7, the row of the check box. A colour added to the array
    // moves the check box down by itself.
    int fila = 3;
    for (const auto& [texto, controles] : colores) {
        apariencia->addWidget(new QLabel(QString::fromUtf8(texto), hoja), fila, 0);
        apariencia->addWidget(controles.first, fila, 1);
        apariencia->addWidget(controles.second, fila, 2, Qt::AlignLeft);
        ++fila;
    }
    apariencia->addWidget(chXMLAutomatico, fila, 0, 1, 3);
    // The last column takes the spare width, so the samples stay narrow and the buttons sit next
    // to them.
    apariencia->setColumnStretch(2, 1);
    return apariencia;
}

// The quick-launch buttons' default size and how the bars adjust to it.
QGridLayout* frmCatMenu::construyeTamano(QWidget* hoja)
{
    txtAncho = new QLineEdit(hoja);
    txtAncho->setObjectName(QStringLiteral("txtAncho"));
    Administracion::PonAyuda(txtAncho,
                             QStringLiteral("Ancho predeterminado de los botones de la barra de inicio (al agregar "
                                            "un botón a la barra de inicio se hará con este ancho) "));
    txtAlto = new QLineEdit(hoja);
    txtAlto->setObjectName(QStringLiteral("txtAlto"));
    Administracion::PonAyuda(txtAlto,
                             QStringLiteral("Alto predeterminado de los botones de la barra de inicio (al agregar un "
                                            "botón a la barra de inicio se hará con este alto) "));
    for (QLineEdit* c : {txtAncho, txtAlto}) {
        // Only whole numbers from 0 to 99999 can be typed. The field may still be emptied while
        // typing, and the handler in Conecta passes that empty text on to logica.opciones.
        c->setValidator(new QIntValidator(0, 99999, c));
        c->setMaximumWidth(60);
    }
    OpcAltoBarra = opcion(QStringLiteral("Ajustar solo el alto de la barra"), "OpcAltoBarra", hoja);
    Administracion::PonAyuda(OpcAltoBarra,
                             QStringLiteral("Definir si se ajustarán los botones de la(s) barra(s) de inicio "
                                            "rápido conforme al alto predeterminado"));
    OpcAnchoyAltoBarra = opcion(QStringLiteral("Ajustar alto y ancho de los botones"), "OpcAnchoyAltoBarra", hoja);
    Administracion::PonAyuda(OpcAnchoyAltoBarra,
                             QStringLiteral("Definir si se ajustarán los botones de la(s) barra(s) de "
                                            "inicio rápido conforme al ancho y alto predeterminado"));
    OpcAltoBarra->setChecked(true);
    btnActualizarBarrasInicio = Administracion::Boton(
        QStringLiteral("&Ajustar"), "btnActualizarBarrasInicio",
        QStringLiteral("Ajustar todos los botones de la(s) barra(s) de inicio rápido conforme al alto o ancho y alto "
                       "predeterminado"),
        hoja);
    auto* tamano = new QGridLayout;
    tamano->addWidget(new QLabel(QStringLiteral("Ancho:"), hoja), 0, 0);
    tamano->addWidget(txtAncho, 0, 1);
    tamano->addWidget(new QLabel(QStringLiteral("Alto :"), hoja), 0, 2);
    tamano->addWidget(txtAlto, 0, 3);
    tamano->addWidget(OpcAltoBarra, 1, 0, 1, 4);
    tamano->addWidget(OpcAnchoyAltoBarra, 2, 0, 1, 4);
    tamano->addWidget(btnActualizarBarrasInicio, 3, 3);
    return tamano;
}

// What restoring the default configuration restores.
QVBoxLayout* frmCatMenu::construyeReestablece(QWidget* hoja)
{
    opcColoresyTiposLetra =
        opcion(QStringLiteral("Solo los colores y el tipo de letra"), "opcColoresyTiposLetra", hoja);
    opcAgregarOpciones =
        opcion(QStringLiteral("Agregar las nuevas opciones del archivo de menú"), "opcAgregarOpciones", hoja);
    opcMenuPredeterminado = opcion(QStringLiteral("Menú predeterminado"), "opcMenuPredeterminado", hoja);
    opcColoresyTiposLetra->setChecked(true);
    btnReestablecer = Administracion::Boton(
        QStringLiteral("&Reestablecer"), "btnReestablecer",
        QStringLiteral("Reestablecer configuración predeterminada(combinación de colores y tipos de letra)"), hoja);
    btnReestablecer->setToolTip(QStringLiteral("Reestablecer configuración predeterminada"));
    auto* reestablece = new QVBoxLayout;
    reestablece->addWidget(opcColoresyTiposLetra);
    reestablece->addWidget(opcAgregarOpciones);
    reestablece->addWidget(opcMenuPredeterminado);
    reestablece->addWidget(btnReestablecer, 0, Qt::AlignRight);
    return reestablece;
}

// The preview: a sample menu bar with a submenu and a sample quick-launch bar.
QVBoxLayout* frmCatMenu::construyeVistaPrevia(QWidget* hoja)
{
    // A real ActiveBar with made-up contents, so the preview is painted by the same control as
    // other bars of this type. It has its own model, so AplicaVistaPrevia can change the look here
    // without touching another bar.
    abVistaPrevia = new ActiveBar(hoja);
    abVistaPrevia->setObjectName(QStringLiteral("abVistaPrevia"));
    BarraMenu& muestraBarra = abVistaPrevia->modelo();
    Banda& menu = muestraBarra.AgregaBanda(QStringLiteral("1"));
    // The three tools of the sample menu get the ids 2, 3 and 4 and the names "Muestra2" to
    // "Muestra4". The texts go through fromUtf8 because of their accents.
    for (const auto& [id, texto] : {std::pair{2, "Catálogos"}, std::pair{3, "Compras"}, std::pair{4, "Reportes"}}) {
        Herramienta& h = menu.AgregaHerramienta(id, QStringLiteral("Muestra%1").arg(id));
        h.caption = QString::fromUtf8(texto);
        // Only "Reportes" opens a submenu. The link is by name: its subBanda "4" is the name of
        // the popup band added next, which receives the tools 5, 6 and 7.
        if (id == 4) {
            h.subBanda = QStringLiteral("4");
            Banda& sub = muestraBarra.AgregaBanda(h.subBanda);
            sub.tipo = Banda::Emergente;
            for (const auto& [idSub, textoSub] :
                 {std::pair{5, "Existencias"}, std::pair{6, "Kardex"}, std::pair{7, "Órdenes de compra"}}) {
                Herramienta& s = sub.AgregaHerramienta(idSub, QStringLiteral("Muestra%1").arg(idSub));
                s.caption = QString::fromUtf8(textoSub);
            }
        }
    }
    // The sample quick-launch bar uses negative numbers: band "-1" with the tools -2, -3 and -4.
    // The sign is turned for the name, so tool -2 is called "Muestra2".
    Banda& inicio = muestraBarra.AgregaBanda(QStringLiteral("-1"));
    for (const auto& [id, texto] : {std::pair{-2, "Solicitud"}, std::pair{-3, "Orden"}, std::pair{-4, "Entrada"}}) {
        Herramienta& h = inicio.AgregaHerramienta(id, QStringLiteral("Muestra%1").arg(-id));
        // The quick-launch samples get the same text in both captions, while the menu tools above
        // set only the first.
        h.caption = h.caption2 = QString::fromUtf8(texto);
    }
    // Done once after the bands are filled, so that the positions take account of every sample
    // tool.
    muestraBarra.RecalculaLayout();
    auto* vista = new QVBoxLayout;
    vista->addWidget(abVistaPrevia);
    vista->addStretch();
    return vista;
}

// Creates the context menu of the tree. Most actions are connected in Conecta; only the submenu of
// quick-launch bars is handled here, because its entries change.
void frmCatMenu::CreaMenuContextual()
{
    Mnu = new QMenu(this);
    Mnu->setObjectName(QStringLiteral("Mnu"));
    Agregar = Mnu->addAction(QStringLiteral("&Agregar submenú"));
    InsertarMenu = Mnu->addAction(QStringLiteral("&Insertar opción de menú"));
    Eliminar = Mnu->addAction(QStringLiteral("&Eliminar opción de menú"));
    Renombrar = Mnu->addAction(QStringLiteral("&Renombrar"));
    Mnu->addSeparator();
    Seleccionar_Imagen = Mnu->addAction(QStringLiteral("&Agregar Imagen"));
    Quitar_Imagen = Mnu->addAction(QStringLiteral("&Quitar Imagen"));
    Mnu->addSeparator();
    AgregaraBarraInicio = Mnu->addMenu(QStringLiteral("&Agregar a barra de inicio rápido"));
    Configurar = Mnu->addAction(QStringLiteral("&Configurar"));
    // Item n of the submenu adds the selected option to quick-launch bar n.
    connect(AgregaraBarraInicio, &QMenu::aboutToShow, this, [this] {
        // The entries are made anew each time the submenu opens, since bars can be added, renamed
        // or deleted in between. Clearing deletes the old actions together with their connections,
        // so one click cannot trigger an entry twice.
        AgregaraBarraInicio->clear();
        const auto barras = logica.ListaBarrasInicio();
        if (barras.isEmpty()) {
            // With no quick-launch bar the submenu shows one disabled line instead of opening
            // empty.
            AgregaraBarraInicio->addAction(QStringLiteral("(Vacio)"))->setEnabled(false);
            return;
        }
        // The number n belongs to the bar and need not be its place in the submenu. It is copied
        // into the lambda, because the loop's binding is gone by the time the user clicks.
        for (const auto& [n, caption] : barras)
            connect(AgregaraBarraInicio->addAction(caption), &QAction::triggered, this,
                    [this, n = n] { Operacion([this, n] { logica.AgregaABarraInicio(n); }); });
    });
}

// Connects the controls to logica. Where a button and a menu action do the same thing they share
// one lambda. The combo boxes use activated, the check box uses clicked and the text fields use
// textEdited: these come only from the user, so values set by the drawing methods do not return as
// input.
void frmCatMenu::Conecta()
{
    connect(Tree_MenuArbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
        // Clearing and refilling the tree changes the current item. Without this guard the redraw
        // would empty logica.seleccionado, the key DibujaArbol needs to restore the selection.
        if (dibujando_) return;
        // The key is stored first, because both MuestraOpcion and ActualizaControles start from
        // logica.seleccionado.
        logica.seleccionado = actual ? actual->data(0, kRolClave).toString() : QString();
        MuestraOpcion();
        ActualizaControles();
    });
    connect(Tree_MenuArbol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (dibujando_) return;
        const QString clave = item->data(0, kRolClave).toString();
        const NodoMenu* n = logica.Nodo(clave);
        // Icons and fonts also trigger itemChanged. Only a text that differs from the node's
        // stored one is a finished rename.
        if (!n || n->texto == item->text(0)) return;
        // The tree is not redrawn here, as that would delete the item that is just reporting its
        // change.
        logica.TerminaEdicion(clave, item->text(0));
        ActualizaControles();
    });
    connect(Tree_MenuArbol, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Bars have no configuration dialog, so a double click on one does nothing beyond the
        // tree's normal reaction.
        if (!logica.EsBarra(item->data(0, kRolClave).toString())) ConfiguraOpcion();
    });
    connect(Tree_MenuArbol, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        if (!Tree_MenuArbol->currentItem()) return;
        ActualizaControles();
        // The point is relative to the tree's viewport, so it is the viewport that converts it to
        // screen coordinates.
        Mnu->popup(Tree_MenuArbol->viewport()->mapToGlobal(punto));
    });

    // The second argument true makes Operacion open the new option for typing its name. Deleting
    // and the image actions leave it out.
    const auto agrega = [this] { Operacion([this] { logica.Agregar(); }, true); };
    const auto inserta = [this] { Operacion([this] { logica.InsertarMenu(); }, true); };
    const auto elimina = [this] { Operacion([this] { logica.Eliminar(); }); };
    const auto eligeImagen = [this] { Operacion([this] { logica.EligeImagen(); }); };
    const auto quitaImagen = [this] { Operacion([this] { logica.QuitaImagen(); }); };
    connect(btnAgregar, &chameleonButton::Click, this, agrega);
    connect(Agregar, &QAction::triggered, this, agrega);
    connect(btnInsertar, &chameleonButton::Click, this, inserta);
    connect(InsertarMenu, &QAction::triggered, this, inserta);
    connect(btnEliminar, &chameleonButton::Click, this, elimina);
    connect(Eliminar, &QAction::triggered, this, elimina);
    connect(btnAgregarImagen, &chameleonButton::Click, this, eligeImagen);
    connect(Seleccionar_Imagen, &QAction::triggered, this, eligeImagen);
    connect(btnQuitarImagen, &chameleonButton::Click, this, quitaImagen);
    connect(Quitar_Imagen, &QAction::triggered, this, quitaImagen);
    connect(btnConfigurar, &chameleonButton::Click, this, &frmCatMenu::ConfiguraOpcion);
    connect(Configurar, &QAction::triggered, this, &frmCatMenu::ConfiguraOpcion);
    connect(Renombrar, &QAction::triggered, this, [this] {
        // The node and the permission are checked at the moment of the click, because editItem
        // needs a real node that may be edited.
        if (QTreeWidgetItem* n = Nodo(logica.seleccionado); n && logica.PuedeRenombrar(logica.seleccionado))
            Tree_MenuArbol->editItem(n);
    });
    connect(BtnMoverArriba, &chameleonButton::Click, this, [this] { Operacion([this] { logica.MoverArriba(); }); });
    connect(BtnMoverAbajo, &chameleonButton::Click, this, [this] { Operacion([this] { logica.MoverAbajo(); }); });
    connect(OpcBarraMenu, &QRadioButton::clicked, this,
            [] { StatusHint::instance().setText(QStringLiteral("Indica que la barra que se va a crear es de menú")); });
    connect(Btn_CrearBarra, &chameleonButton::Click, this, [this] {
        // CreaBarra takes no arguments, so the two choices have to be in logica before it runs.
        logica.opcBarraMenu = OpcBarraMenu->isChecked();
        logica.opcBarraInicio = OpcBarraInicio->isChecked();
        Operacion([this] { logica.CreaBarra(); });
    });
    connect(txtDescripcion, &QLineEdit::textEdited, this, [this] {
        // Typing only reports that the description is being changed. The text itself is handed
        // over by editingFinished below or, at the latest, by PuedeCerrar.
        logica.EscribeDescripcion();
        ActualizaControles();
    });
    connect(txtDescripcion, &QLineEdit::editingFinished, this, [this] {
        // Comes with Enter or when the field loses the focus. The key is the one the text was
        // loaded for, not logica.seleccionado, so the text reaches its own option even if the
        // selection has meanwhile moved.
        logica.GuardaDescripcion(claveDescripcion_, txtDescripcion->text());
        ActualizaControles();
    });
    connect(slNivel, &cpvSlider::ValueChanged, this, &frmCatMenu::AplicaNivel);
    connect(btnNivelAnterior, &chameleonButton::Click, this,
            [this] { slNivel->setValue(qMax(slNivel->min(), slNivel->value() - 1)); });
    connect(btnNivelSiguiente, &chameleonButton::Click, this,
            [this] { slNivel->setValue(qMin(slNivel->max(), slNivel->value() + 1)); });

    // Appearance.
    connect(cmbFuentesEstilo, &QComboBox::activated, this, [this](int i) {
        // logica may change further options as a result of a choice, so the whole look is drawn
        // again rather than the one control.
        logica.EligeEstiloFuente(i);
        DibujaApariencia();
    });
    connect(CmbTipoLetra, &QComboBox::activated, this, [this] {
        logica.EligeFuente(CmbTipoLetra->currentText());
        DibujaApariencia();
    });
    connect(cmbCombinacionesPredeterminadas, &QComboBox::activated, this, [this](int i) {
        logica.EligeCombinacion(i);
        DibujaApariencia();
    });
    connect(chXMLAutomatico, &QCheckBox::clicked, this, [this](bool marcado) {
        // The check box already shows its new state, so only the enabled states are refreshed,
        // without a redraw of the look.
        logica.CambiaXMLAutomatico(marcado);
        ActualizaControles();
    });
    connect(btnColorFondo, &chameleonButton::Click, this, [this] { EligeColor(CatMenu::Fondo); });
    connect(btnColorLetras, &chameleonButton::Click, this, [this] { EligeColor(CatMenu::Letras); });
    connect(btnColorResalte, &chameleonButton::Click, this, [this] { EligeColor(CatMenu::Resalte); });
    connect(btnColorSombra, &chameleonButton::Click, this, [this] { EligeColor(CatMenu::Sombra); });
    connect(txtAncho, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // The new text is stored before EditaTamano is called, so that it already sees the current
        // value. Its argument tells which field was typed in: false for the width, true for the
        // height.
        logica.opciones.ancho = texto;
        logica.EditaTamano(false);
        ActualizaControles();
    });
    connect(txtAlto, &QLineEdit::textEdited, this, [this](const QString& texto) {
        logica.opciones.alto = texto;
        logica.EditaTamano(true);
        ActualizaControles();
    });
    connect(btnActualizarBarrasInicio, &chameleonButton::Click, this, [this] {
        // The choice is passed through a member of logica before the action runs. Anything other
        // than OpcAnchoyAltoBarra checked means height only.
        logica.ajustarAnchoYAlto = OpcAnchoyAltoBarra->isChecked();
        Operacion([this] { logica.AjustaBarrasInicio(); });
    });
    connect(btnReestablecer, &chameleonButton::Click, this, [this] {
        // The two options that touch the menu's contents are tested by name; colours and font are
        // the case that remains.
        const CatMenu::Reestablece opcion = opcAgregarOpciones->isChecked()      ? CatMenu::Reestablece::AgregaOpciones
                                            : opcMenuPredeterminado->isChecked() ? CatMenu::Reestablece::Predeterminado
                                                                                 : CatMenu::Reestablece::ColoresYLetra;
        // Starts as false, so nothing is rebuilt unless Reestablecer returns true.
        bool hecho = false;
        Administracion::Protegido([&] { hecho = logica.Reestablecer(opcion); });
        // Restoring colours and font leaves the options alone. Only the other two choices can
        // change the menu's contents, so only they need a new main menu and a new tree.
        if (hecho && opcion != CatMenu::Reestablece::ColoresYLetra) {
            Administracion::Protegido([this] { Administracion::ReconstruyeMenuPrincipal(PBMenu); });
            DibujaArbol();
        }
        // Drawn in every case, after the tree if that was rebuilt, so the controls show what
        // logica holds even when nothing was restored.
        DibujaApariencia();
    });
    connect(Btn_ExportarXML, &chameleonButton::Click, this,
            [] { Administracion::Protegido([] { CatMenu::ExportaArchivo(); }); });
    connect(Btn_Grabar, &chameleonButton::Click, this, &frmCatMenu::Graba);
    connect(Btn_Salir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
}

// ---- frmCatMenu: drawing ------------------------------------------------------------------------------

QTreeWidgetItem* frmCatMenu::Nodo(const QString& clave) const
{
    // Visits the tree at any depth, since options can be nested, and returns the first node with
    // the key or null. DibujaArbol deletes the nodes, so a pointer from here must not be kept
    // across a redraw.
    QTreeWidgetItemIterator it(Tree_MenuArbol);
    for (; *it; ++it)
        if ((*it)->data(0, kRolClave).toString() == clave) return *it;
    return nullptr;
}

// Has logica refresh its data and then draws both sheets. The drawing follows in any case, so the
// window shows the state logica was left in.
void frmCatMenu::RefrescaCatMenu()
{
    Administracion::Protegido([this] { logica.RefrescaCatMenu(); });
    DibujaArbol();
    DibujaApariencia();
}

// Draws the tree anew from logica. The open nodes and the selection are remembered by key, because
// the nodes themselves are deleted. Afterwards the level slider, the details of the selected
// option and the enabled states are brought up to date.
void frmCatMenu::DibujaArbol()
{
    // What was open stays open; a node the operation added shows with its ancestors open.
    QSet<QString> abiertos;
    for (QTreeWidgetItemIterator it(Tree_MenuArbol); *it; ++it)
        if ((*it)->isExpanded()) abiertos.insert((*it)->data(0, kRolClave).toString());
    // Measured before the tree is cleared. An empty tree has no open nodes to remember, so the
    // first drawing opens everything.
    const bool primeraVez = Tree_MenuArbol->topLevelItemCount() == 0;
    // Stays set until the selection is restored, so that the handlers in Conecta take neither the
    // clearing nor the filling for actions of the user.
    dibujando_ = true;
    Tree_MenuArbol->setUpdatesEnabled(false);
    Tree_MenuArbol->clear();
    // Adds one level of keys under padre and calls itself for the children. It is a std::function
    // because a lambda held in auto cannot name itself. A null padre means the top level.
    std::function<void(const QStringList&, QTreeWidgetItem*)> agrega = [&](const QStringList& claves,
                                                                           QTreeWidgetItem* padre) {
        for (const QString& clave : claves) {
            // The keys in Raices and in hijos must belong to nodes of logica, since the result is
            // used without a test.
            const NodoMenu* n = logica.Nodo(clave);
            auto* item =
                padre ? new QTreeWidgetItem(padre, {n->texto}) : new QTreeWidgetItem(Tree_MenuArbol, {n->texto});
            item->setData(0, kRolClave, clave);
            item->setData(0, Qt::UserRole, n->tag);
            item->setIcon(0, Administracion::Icono(n->imagen));
            QFont f = item->font(0);
            f.setBold(n->negrita);
            item->setFont(0, f);
            // Items are not editable unless this flag is set, so it decides both typing in the
            // tree and the effect of editItem.
            if (logica.PuedeRenombrar(clave)) item->setFlags(item->flags() | Qt::ItemIsEditable);
            agrega(n->hijos, item);
            // An option that was closed before stays closed, and so does a new one, whose key is
            // not in abiertos. The loop over the ancestors below opens the path to the selected
            // node.
            item->setExpanded(primeraVez || abiertos.contains(clave));
        }
    };
    agrega(logica.Raices(), nullptr);
    // If the selected key has no node, nothing becomes current and no branch is opened.
    if (QTreeWidgetItem* elegido = Nodo(logica.seleccionado)) {
        for (QTreeWidgetItem* p = elegido->parent(); p; p = p->parent())
            p->setExpanded(true);
        Tree_MenuArbol->setCurrentItem(elegido);
        Tree_MenuArbol->scrollToItem(elegido);
    }
    Tree_MenuArbol->setUpdatesEnabled(true);
    dibujando_ = false;
    // These three calls replace the signals held back above. They come after dibujando_ is cleared
    // and read logica, not the tree's signals.
    PreparaNiveles();
    MuestraOpcion();
    ActualizaControles();
}

// Fits the slider to the depth of the tree and puts it at the deepest level. With depth 3 the
// range ends at 3 and the value is 3. With depth 0 the maximum is 1, the value is 0, the slider is
// disabled and the labels are hidden.
void frmCatMenu::PreparaNiveles()
{
    const int profundidad = logica.Profundidad();
    // Without blocking, each change of value would call AplicaNivel and undo the open and closed
    // branches DibujaArbol has just restored.
    slNivel->blockSignals(true);
    // Going to 0 first keeps the old value from standing above a smaller maximum: from level 5 to
    // a tree of depth 2 the steps are 0, maximum 2, value 2.
    slNivel->setValue(0);
    slNivel->setMax(qMax(1, profundidad));
    slNivel->setValue(profundidad);
    slNivel->blockSignals(false);
    slNivel->setEnabled(profundidad > 0);
    lblNivel->setVisible(profundidad > 0);
    lblMostrar->setVisible(profundidad > 0);
    // Set by hand, because the blocked signals did not reach AplicaNivel, which normally writes
    // this text.
    lblNivel->setText(CatMenu::TextoNivel(slNivel->value(), slNivel->max()));
}

// Opens the nodes above the chosen level and closes the rest. At value 2 a node of level 1 is
// opened, while a node of level 2 is closed and its children disappear.
void frmCatMenu::AplicaNivel()
{
    lblNivel->setText(CatMenu::TextoNivel(slNivel->value(), slNivel->max()));
    if (logica.ArbolVacio()) return;
    // Painting is held back so that the tree changes in one step instead of branch by branch.
    Tree_MenuArbol->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(Tree_MenuArbol); *it; ++it)
        (*it)->setExpanded(logica.Nivel((*it)->data(0, kRolClave).toString()) < slNivel->value());
    Tree_MenuArbol->setUpdatesEnabled(true);
}

// Shows the details of the selected option. A bar has no such record, so for a bar, and when
// nothing is selected, the fields are emptied.
void frmCatMenu::MuestraOpcion()
{
    const RegistroOpcion* r = logica.EsBarra(logica.seleccionado) ? nullptr : logica.Registro(logica.seleccionado);
    // Remembers whose description the field now holds. It is set together with the text, because
    // GuardaDescripcion later writes the text back under this key.
    claveDescripcion_ = r ? logica.seleccionado : QString();
    MuestraImagen(r ? r->RutaImagen : QString());
    txtDescripcion->setText(r ? r->Descripcion : QString());
    lblInicioGrupo->setVisible(r && r->InicioGrupo);
    lblMenuNombre->setText(QStringLiteral("Nombre del menú: ") + (r ? r->NombreInterno : QString()));
}

// Shows the image at ruta, with three special cases: an empty path leaves the field blank, a
// missing file shows the message in place of the picture, and a file that is not an image is taken
// off the option.
void frmCatMenu::MuestraImagen(const QString& ruta)
{
    lblNoEncuentraImagen->hide();
    // An earlier call may have hidden the picture for a missing file, so the normal state is
    // restored first.
    Pb_Imagen->show();
    lblImagen->setText(QStringLiteral("Ruta de la imagen: ") + ruta);
    Pb_Imagen->clear();
    if (ruta.isEmpty()) return;
    // A missing file is only reported and the option keeps its path. That is tested before
    // loading, because QPixmap gives the same null result for a missing file and for one it cannot
    // read.
    if (!QFileInfo::exists(ruta)) {
        lblNoEncuentraImagen->show();
        Pb_Imagen->hide();
        return;
    }
    const QPixmap imagen(ruta);
    if (imagen.isNull()) {
        // Not a picture: the option loses it without a question.
        logica.QuitaImagen(true);
        // The one node is changed directly, without a new drawing of the tree. This triggers
        // itemChanged, but the handler stops there because the text is the same.
        if (QTreeWidgetItem* n = Nodo(logica.seleccionado))
            n->setIcon(0, Administracion::Icono(QStringLiteral("SINIMAGEN")));
        lblImagen->setText(QStringLiteral("Ruta de la imagen: "));
        return;
    }
    // Fitted into 44 by 44, the 48 by 48 field less 4 for its border, keeping the proportions: an
    // image of 88 by 44 is shown as 44 by 22. Smaller images are enlarged.
    Pb_Imagen->setPixmap(imagen.scaled(Pb_Imagen->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// logica works out what is allowed and this method only applies it. A button and its menu action
// get the same value, so a new action with both needs two lines here.
void frmCatMenu::ActualizaControles()
{
    const EstadoEditor e = logica.ActualizaControles();
    BtnMoverArriba->setEnabled(e.moverArriba);
    BtnMoverAbajo->setEnabled(e.moverAbajo);
    btnAgregarImagen->setEnabled(e.agregarImagen);
    Seleccionar_Imagen->setEnabled(e.agregarImagen);
    btnQuitarImagen->setEnabled(e.quitarImagen);
    Quitar_Imagen->setEnabled(e.quitarImagen);
    btnConfigurar->setEnabled(e.configurar);
    Configurar->setEnabled(e.configurar);
    btnInsertar->setEnabled(e.insertar);
    InsertarMenu->setEnabled(e.insertar);
    btnAgregar->setEnabled(e.agregar);
    Agregar->setEnabled(e.agregar);
    btnEliminar->setEnabled(e.eliminar);
    Eliminar->setEnabled(e.eliminar);
    Renombrar->setEnabled(e.renombrar);
    AgregaraBarraInicio->setEnabled(e.agregarABarraInicio);
    // The description stays readable where it cannot be edited, which is why the field becomes
    // read-only and not disabled.
    txtDescripcion->setReadOnly(!e.configurar);
    CmbTipoLetra->setEnabled(e.fuente);
    Btn_Grabar->setEnabled(e.grabar);
    btnActualizarBarrasInicio->setEnabled(e.ajustar);
    OpcAltoBarra->setEnabled(e.ajustar);
    OpcAnchoyAltoBarra->setEnabled(e.ajustar);
    OpcBarraMenu->setEnabled(e.opcBarraMenu);
    OpcBarraInicio->setEnabled(e.opcBarraInicio);
    // When only one kind of bar can be created, its radio button is also checked. Otherwise the
    // checked one could be the disabled one, and Btn_CrearBarra would pass that kind to CreaBarra.
    if (!e.opcBarraMenu && e.opcBarraInicio) OpcBarraInicio->setChecked(true);
    if (e.opcBarraMenu && !e.opcBarraInicio) OpcBarraMenu->setChecked(true);
    Btn_CrearBarra->setEnabled(e.crearBarra);
    // Repeats the test on depth from PreparaNiveles, because this method runs after it and would
    // otherwise enable a slider that has no levels to show.
    slNivel->setEnabled(e.nivel && logica.Profundidad() > 0);
    btnNivelAnterior->setEnabled(e.nivel);
    btnNivelSiguiente->setEnabled(e.nivel);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFuentesEstilo, cmbCombinacionesPredeterminadas, btnColorFondo,
                                                      btnColorLetras, btnColorResalte, btnColorSombra, btnReestablecer})
        w->setEnabled(e.apariencia);
    // Not part of EstadoEditor: whether the menu file may be generated automatically depends only
    // on the kind of session.
    chXMLAutomatico->setEnabled(logica.sesion == CatMenu::Sesion::Maestra);
}

// Copies the look from logica.opciones to the controls of the second sheet, then to the preview,
// and finishes with the enabled states.
void frmCatMenu::DibujaApariencia()
{
    dibujando_ = true;
    const OpcionesGeneralesMenu& o = logica.opciones;
    cmbFuentesEstilo->setCurrentIndex(o.estiloFuente);
    // "Arial" stands for the system's font even where the screen has no font of that name.
    if (CmbTipoLetra->findText(o.fuente) < 0 && !o.fuente.isEmpty()) CmbTipoLetra->insertItem(0, o.fuente);
    // Searched again because the line above may have inserted the name. If it is still not found,
    // as with an empty name, the result -1 leaves the list without a choice.
    CmbTipoLetra->setCurrentIndex(CmbTipoLetra->findText(o.fuente));
    cmbCombinacionesPredeterminadas->setCurrentIndex(logica.combinacion);
    pintaMuestra(lblColorFondo, o.colorFondo);
    pintaMuestra(lblColorLetras, o.colorLetras);
    pintaMuestra(lblColorResalte, o.colorResalte);
    pintaMuestra(lblColorSombra, o.colorSombra);
    chXMLAutomatico->setChecked(o.xmlAutomatico);
    // setText moves the cursor to the end and drops the undo history, so a text that is already
    // right is left alone.
    if (txtAncho->text() != o.ancho) txtAncho->setText(o.ancho);
    if (txtAlto->text() != o.alto) txtAlto->setText(o.alto);
    dibujando_ = false;
    AplicaVistaPrevia();
    ActualizaControles();
}

// Copies the look chosen in logica to the model of the sample bar, so that unsaved choices can be
// seen.
void frmCatMenu::AplicaVistaPrevia()
{
    BarraMenu& barra = abVistaPrevia->modelo();
    barra.apariencia.fondo = logica.opciones.colorFondo;
    barra.apariencia.letras = logica.opciones.colorLetras;
    barra.apariencia.resalte = logica.opciones.colorResalte;
    barra.apariencia.sombra = logica.opciones.colorSombra;
    // The preview gets style 1 whatever opciones.estiloFuente holds, and the font named in
    // opciones.fuente is passed along with it.
    barra.apariencia.estiloFuente = 1;
    barra.apariencia.fuente = logica.opciones.fuente;
    barra.AplicaApariencia();
    // Comes after the look is applied, since a different font changes the space the captions need.
    barra.RecalculaLayout();
}

// ---- frmCatMenu: actions --------------------------------------------------------------------------------

void frmCatMenu::Operacion(const std::function<void()>& accion, bool editar)
{
    // The key from before the action is the only way to tell afterwards whether it selected
    // something new, as Agregar and InsertarMenu are expected to do.
    const QString antes = logica.seleccionado;
    Administracion::Protegido(accion);
    DibujaArbol();
    // Editing starts only if the selection moved; an action that added nothing leaves the old
    // option alone. It has to follow DibujaArbol, because the node of the new key exists only
    // after that.
    if (editar && logica.seleccionado != antes)
        if (QTreeWidgetItem* nuevo = Nodo(logica.seleccionado)) Tree_MenuArbol->editItem(nuevo);
}

// Opens the colour dialog on the current colour of the part named by cual and passes the result to
// logica in OLE form.
void frmCatMenu::EligeColor(CatMenu::Color cual)
{
    const QColor elegido = QColorDialog::getColor(OleColor(logica.ColorDe(cual)), this);
    // Cancelling the dialog returns an invalid colour. It is passed on as nullopt, so logica can
    // tell it from a real choice such as black, whose value is 0.
    logica.EligeColor(cual, elegido.isValid() ? std::optional<quint32>(OleValue(elegido)) : std::nullopt);
    DibujaApariencia();
}

// Edits the settings of the selected option in a modal dialog. The dialog works on a copy, so
// until Aplicar nothing in logica is changed by what the user types.
void frmCatMenu::ConfiguraOpcion()
{
    // Stops when the selection has no option record, for example when nothing is selected.
    if (!logica.Registro(logica.seleccionado)) return;
    const ConfiguracionOpcion actual = logica.PreparaConfiguracion();
    frmCatMenu_Configura dialogo(this);
    dialogo.Llena(actual);
    GLOBALES::CentraForma(&dialogo);
    dialogo.exec();
    // Only the button Aplicar sets this mark, so leaving the dialog in another way ends here
    // without changes.
    if (!dialogo.ChAplicar->isChecked()) return;
    // actual goes in again as the base, so the values the dialog does not edit are returned
    // unchanged.
    logica.AplicaConfiguracion(dialogo.Lee(actual));
    DibujaArbol();
}

// Saves under a wait cursor, which also covers the rebuild of the main menu. The tree is drawn
// again whether or not the save succeeded.
void frmCatMenu::Graba()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts as false, so the main menu is rebuilt only when Grabar reports success.
    bool grabado = false;
    Administracion::Protegido([&] { grabado = logica.Grabar(); });
    if (grabado) TrasGrabar();
    QApplication::restoreOverrideCursor();
    DibujaArbol();
}

// Brings what is on screen into line with a saved menu: first the main menu, then the bar of the
// user administration launcher.
void frmCatMenu::TrasGrabar()
{
    Administracion::Protegido([this] {
        Administracion::ReconstruyeMenuPrincipal(PBMenu);
        // The launcher is updated only if it is open. qobject_cast gives null for a null pointer
        // as well as for a window of another class, so one test covers both.
        if (auto* lanzador =
                qobject_cast<frmAdminUsuarios*>(Despachador::VentanaAbierta(QStringLiteral("frmAdminUsuarios"))))
            MenuModulo::CargaOpcionesMenu(lanzador->ActiveBar1->modelo());
    });
}

// Decides whether the window may close, asking about pending changes, and follows up a save made
// from that question.
bool frmCatMenu::PuedeCerrar()
{
    // Closing need not take the focus from the field, so editingFinished may not have come yet.
    // The text is handed over first, so that it counts when logica is asked about changes.
    logica.GuardaDescripcion(claveDescripcion_, txtDescripcion->text());
    const bool habiaCambios = logica.HayCambios;
    const bool cierra = Administracion::PuedeCerrarSegun([this] { return logica.PreguntaAlCerrar(); });
    // There were changes before the question and there are none after it: that is taken as a save,
    // and the menu is rebuilt as after Btn_Grabar. If the window stays open or changes remain
    // marked, nothing is rebuilt.
    if (cierra && habiaCambios && !logica.HayCambios) TrasGrabar();
    return cierra;
}

void frmCatMenu::AlCerrar()
{
    logica.Cierra();
}

// Puts the focus on the tree and clears the hint left in the status bar. The details and states
// are read again from logica, but the tree is not redrawn, so its open branches stay as they are.
void frmCatMenu::Activada()
{
    MenuModulo::PonFoco(Tree_MenuArbol, true);
    StatusHint::instance().clear();
    MuestraOpcion();
    ActualizaControles();
}

} // namespace talvero
