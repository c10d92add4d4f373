// frmDatosEMPRESA: the window "Datos de la EMPRESA" (menu DATOSEMPRESA).
// The company settings window (see admin/ui/frmdatosempresa.h).
#include "admin/ui/frmdatosempresa.h"

#include "admin/ui/frmdatosempresa_cuentas.h"
#include "admin/ui/vinculocontable.h"
#include "controls/statushint.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/teclado.h"
#include "core/ui/ventanas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QSet>
#include <QVBoxLayout>
#include "core/base/decimal.h"

namespace talvero {

namespace {

// Read as Latin-1, one byte per character. It serves as the window's title, the title given to the
// link frame and the caption of the load and account-structure messages, so those texts change
// together.
const QString kCaption = QString::fromLatin1(DatosEmpresa::kCaptionDatosEmpresa);
// The name under which the user's last keys of this window are remembered.
const QString kVentanaDatosEmpresa = QStringLiteral("frmDatosEMPRESA");

// Shift+Tab: the user goes back, and the rules that move him on leave him be.
bool haciaAtras(const QKeyEvent* tecla)
{
    // Qt normally reports Shift+Tab as Key_Backtab, but a Tab that still carries the Shift
    // modifier is accepted too, so both forms count as going back. The level boxes and the
    // directorate keys in eventFilter depend on this answer to leave the focus where the user sent
    // it.
    return tecla->key() == Qt::Key_Backtab || (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
}

// A caption and a box on a row of a grid layout.
void fila(QGridLayout* g, int f, const QString& texto, QWidget* caja, int columna = 0, int ancho = 1)
{
    // The label and the box are created without a parent and the layout adopts them. The caption
    // goes in columna and the box in the next column, spanning ancho columns; the buddy link lets
    // a mnemonic in the caption reach the box. With columna 2 the caption lands in column 2 and
    // the box in column 3.
    auto* l = new QLabel(texto);
    l->setBuddy(caja);
    g->addWidget(l, f, columna);
    g->addWidget(caja, f, columna + 1, 1, ancho);
}

// Builds a text box with no parent yet; whoever places it in a layout gives it one. A largo of 0
// or less sets no length limit here, and an empty pista sets no hint.
sText* caja(const QString& nombre, int largo, const QString& pista = {})
{
    auto* c = new sText;
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    if (!pista.isEmpty()) c->setPista(pista);
    return c;
}

// The object name matters beyond looks: construyeCuentas finds chkCtasOrdenGtosXComp by it. A box
// built here is saved only if it is also added to vinculos_ or handled by name in registro.
QCheckBox* marca(const QString& nombre, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(nombre);
    return c;
}

// Radio buttons exclude one another among children of the same parent widget, so each set of
// options built with this must sit in a container of its own or choosing in one set would clear
// the other.
QRadioButton* opcion(const QString& nombre, const QString& texto)
{
    auto* o = new QRadioButton(texto);
    o->setObjectName(nombre);
    return o;
}

// Gives the bare table only; its contents are run by the RejillaRetenciones or ListaCuentas that
// construyeCuentas wraps around it. Tab key navigation is off so that Tab leaves the table instead
// of walking through its cells.
QTableWidget* rejilla(const QString& nombre)
{
    auto* g = new QTableWidget;
    g->setObjectName(nombre);
    g->setMinimumHeight(110);
    g->setTabKeyNavigation(false);
    return g;
}

} // namespace

// A control and the column it shows: 'E' GEN_Empresa, 'P' a parameter, 'L' the names row.
struct frmDatosEMPRESA::Vinculo {
    // Kept as a plain QWidget because the list mixes line edits, check boxes and plain text boxes.
    // muestra, registro and conectaCambios find the real kind with qobject_cast, so a control of
    // another kind put in the list would be neither shown nor read.
    QWidget* control;
    // muestra and registro test for 'E' and 'P' and take whatever else as 'L', so a mistyped
    // letter would send the value to the names row.
    char tabla;
    // For 'E' the name is itself the key in the company record. For 'P' and 'L' it is turned into
    // a position by PosicionParametro or PosicionEtiqueta, so it must be a name those functions
    // know.
    QString columna;
};

// The order of construction carries weight. The tab builders create the controls and fill
// vinculos_; construyeCuentas then looks up the frames those tabs named, and conectaCambios comes
// last because it walks the finished list and uses the link frame and the key boxes. No data is
// read here: that waits for the first showEvent.
frmDatosEMPRESA::frmDatosEMPRESA(QWidget* parent) : QWidget(parent), vinculos_(new QList<Vinculo>)
{
    setObjectName(QStringLiteral("frmDatosEMPRESA"));
    setWindowTitle(kCaption);
    // Closing destroys the window, so nothing may use it after closeEvent has accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    // Makes 17 empty slots, 0 to 16, so the builders can assign by index in whatever order they
    // run. Slots 13 and 15 are not filled by the builders and stay null, so a loop over the list
    // must test each pointer.
    for (int i = 0; i <= 16; ++i)
        RtxtDatosEMPRESA << nullptr;

    sTabStrip1 = new QTabWidget(this);
    sTabStrip1->setObjectName(QStringLiteral("sTabStrip1"));
    // The positions of the tabs are part of the logic: btnMODIFICAR treats index 0 as the general
    // data and index 1 as the products, and Guarda jumps to the tab number a rejection carries.
    // Inserting or reordering a tab means changing those too.
    sTabStrip1->addTab(construyeGenerales(), QStringLiteral("Datos GENERA&LES"));
    sTabStrip1->addTab(construyeProductos(), QStringLiteral("&PRODUCTOS"));
    sTabStrip1->addTab(construyeCuentasInventario(), QStringLiteral("CTAS/&INV"));
    sTabStrip1->addTab(construyePresupuestos(), QStringLiteral("P&RESUPUESTOS"));
    sTabStrip1->addTab(construyeComportamiento(), QStringLiteral("COMP&ORTAMIENTO"));
    sTabStrip1->addTab(construyePolizas(), QStringLiteral("PÓLI&ZAS"));
    sTabStrip1->addTab(construyePersonalizables(), QStringLiteral("PERSONALIZ&ABLES"));

    btnMODIFICAR = new QPushButton(QStringLiteral("&Modificar"), this);
    btnMODIFICAR->setObjectName(QStringLiteral("btnMODIFICAR"));
    btnGUARDAR = new QPushButton(QStringLiteral("&Guardar"), this);
    btnGUARDAR->setObjectName(QStringLiteral("btnGUARDAR"));
    btnCERRAR = new QPushButton(QStringLiteral("&Cerrar"), this);
    btnCERRAR->setObjectName(QStringLiteral("btnCERRAR"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnMODIFICAR);
    botones->addWidget(btnGUARDAR);
    botones->addWidget(btnCERRAR);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(sTabStrip1, 1);
    todo->addLayout(botones);

    connect(btnMODIFICAR, &QPushButton::clicked, this, [this] {
        StatusHint::instance().clear();
        // The tab on show: the general data start at the address, the products at the code's
        // format; any other tab at its first open field on screen.
        QWidget* campo = sTabStrip1->currentIndex() == 0   ? RtxtDatosEMPRESA[2]
                         : sTabStrip1->currentIndex() == 1 ? RtxtDatosEMPRESA[16]
                                                           : nullptr;
        // Disabled fields are passed over because they cannot take the focus, and push buttons
        // because the user wants a field to edit. If the tab has no such field, campo stays null
        // and the focus does not move.
        if (!campo) {
            for (QWidget* w : rGenerales::OrdenEnPantalla(sTabStrip1->currentWidget())) {
                if (w->isEnabled() && !qobject_cast<QPushButton*>(w)) {
                    campo = w;
                    break;
                }
            }
        }
        if (campo) campo->setFocus(Qt::OtherFocusReason);
    });
    // The result of Guarda is dropped here, since a refused save leaves the window as it is;
    // closeEvent is the caller that needs it.
    connect(btnGUARDAR, &QPushButton::clicked, this, [this] { Guarda(); });
    connect(btnCERRAR, &QPushButton::clicked, this, &frmDatosEMPRESA::Cierra);
    // The filter lets eventFilter clear the status hint when the button takes the focus, so the
    // hint of the last box does not linger.
    btnGUARDAR->installEventFilter(this);
    // Must follow the tabs: it finds its frames by object name with findChild, which sees only
    // widgets and layouts already under this window.
    construyeCuentas();
    conectaCambios();
}

frmDatosEMPRESA::~frmDatosEMPRESA()
{
    // Only the list is freed here. The controls it points to belong to their Qt parents, which
    // destroy them.
    delete vinculos_;
}

// Builds the first tab from a table of boxes, then adds the link frame, the logo and the year.
// Each box goes three ways at once: into its slot of RtxtDatosEMPRESA, into vinculos_ for loading
// and saving, and onto a grid row.
QWidget* frmDatosEMPRESA::construyeGenerales()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    auto* datos = new QGroupBox(QStringLiteral("DATOS GENERALES"));
    auto* gd = new QGridLayout(datos);
    // One row per box: indice is the slot in RtxtDatosEMPRESA and also goes into the object name
    // and the box's index, largo is the longest text accepted, and columna is the company column.
    // Captions and hints hold accented letters and are read as UTF-8.
    const struct {
        int indice;
        const char* etiqueta;
        int largo;
        const char* columna;
        const char* pista;
    } cajas[] = {
        {1, "Nombre", 100, "EMP_Nombre", "Nombre de la empresa, hasta 100 caracteres."},
        {2, "Calle y número", 50, "EMP_CalleNumero", "Calle y número, hasta 50 caracteres, ejemplo: AV. JUÁREZ 120"},
        {3, "Referencia", 50, "EMP_Referencia", "Referencia, hasta 50 caracteres,  ejemplo: ENTRE HIDALGO Y MORELOS"},
        {4, "Colonia", 30, "EMP_Colonia", "Colonia, hasta 30 caracteres,  ejemplo: CENTRO"},
        {5, "Código Postal", 5, "EMP_CodigoPostal", "C.P., 5 números, ejemplo: 58000"},
        {6, "Ciudad", 30, "EMP_Ciudad", "Ciudad, hasta 30 caracteres, ejemplo: MORELIA"},
        {7, "Estado", 30, "EMP_Estado", "Estado, hasta 30 caracteres, ejemplo: MICHOACÁN"},
        {8, "Pais", 10, "EMP_Pais", "País, hasta 10 caracteres, ejemplo: MEXICO"},
        {9, "Teléfono(s)", 40, "EMP_Telefono", "Teléfono(s), hasta 40 posiciones, ejemplo: 443 312 0000, 443 312 0001"},
        {10, "F a x", 20, "EMP_Fax", "Fax, hasta 20 Posiciones, ejemplo: 443 312 0002"},
        {11, "Correo (e-mail)", 50, "EMP_Email",
         "Correo electrónico, hasta 50 caractares, ejemplo: contacto@organismo.gob.mx"},
        {12, "R.F.C.", 13, "EMP_RFC", "R.F.C., hasta 13 posiciones sin guiones, ejemplo: OAP010101AB1"},
    };
    int f = 0;
    for (const auto& c : cajas) {
        sText* t = caja(QStringLiteral("RtxtDatosEMPRESA(%1)").arg(c.indice), c.largo, QString::fromUtf8(c.pista));
        t->setIndex(c.indice);
        RtxtDatosEMPRESA[c.indice] = t;
        // Without this entry the box would appear but would neither load, nor save, nor mark the
        // record changed.
        vinculos_->append({t, 'E', QString::fromLatin1(c.columna)});
        fila(gd, f++, QString::fromUtf8(c.etiqueta), t);
    }
    RtxtDatosEMPRESA[5]->setEdit(1);
    RtxtDatosEMPRESA[5]->setAlignment(Qt::AlignRight);
    g->addWidget(datos, 0, 0, 3, 1);

    // The frame brings its own path box, which is published as slot 14 so the required-box check
    // can treat it like the others. It is left out of vinculos_: its path and its on/off state
    // travel through Muestra, Texto and EnlaceActivo instead.
    enlace = new MarcoEnlaceContable(QStringLiteral("RtxtDatosEMPRESA(14)"));
    enlace->setTitulo(kCaption);
    RtxtDatosEMPRESA[14] = enlace->txtRuta;
    enlace->txtRuta->setIndex(14);
    // Hook for the frame's file search. It answers false, after a message and a move to the name
    // box, while the trimmed company name has fewer than 3 characters: "AB " counts as 2 and is
    // refused, "ABC" passes.
    enlace->antesDeBuscar = [this] {
        if (RtxtDatosEMPRESA[1]->text().trimmed().size() >= 3) return true;
        MsgBox(QStringLiteral("Debe de especificar el NOMBRE de la empresa..."), vbInformation,
               QStringLiteral("DATO REQUERIDO"));
        RtxtDatosEMPRESA[1]->setFocus();
        return false;
    };
    g->addWidget(enlace, 0, 1);

    auto* logo = new QGroupBox(QStringLiteral("Logotipo"));
    auto* gl = new QHBoxLayout(logo);
    RtxtDatosEMPRESA[0] =
        caja(QStringLiteral("RtxtDatosEMPRESA(0)"), 150,
             QStringLiteral("Ruta de la base de datos del catálogo de cuentas, hasta 50 caracteres."));
    vinculos_->append({RtxtDatosEMPRESA[0], 'E', QStringLiteral("EMP_Logotipo")});
    auto* buscar2 = new QPushButton(QStringLiteral("Buscar"));
    buscar2->setObjectName(QStringLiteral("Buscar(2)"));
    gl->addWidget(RtxtDatosEMPRESA[0], 1);
    gl->addWidget(buscar2);
    // The logo search keeps the same rule as the link's: a company name of at least 3 characters
    // first. The chooser starts from the path already in the box, and the focus returns to that
    // box whether or not a picture was chosen.
    connect(buscar2, &QPushButton::clicked, this, [this] {
        if (RtxtDatosEMPRESA[1]->text().trimmed().size() < 3) {
            MsgBox(QStringLiteral("Debe de especificar el NOMBRE de la empresa..."), vbInformation,
                   QStringLiteral("DATO REQUERIDO"));
            RtxtDatosEMPRESA[1]->setFocus();
            return;
        }
        const QString archivo = ui().openFileName(
            QStringLiteral("Seleccione el logotipo de la empresa"), RtxtDatosEMPRESA[0]->text().trimmed(),
            QStringLiteral(
                "Todos los Archivos de imagen (*.bmp *.jpg *.jpeg *.jpe *.jfif *.gif *.png);;Archivos de mapas de "
                "bits (*.bmp);;JPEG (*.jpg *.jpeg *.jpe *.jfif);;GIF (*.gif);;Todos los archivos (*)"));
        // Cancelling keeps the logo there was.
        if (!archivo.isEmpty()) {
            // setText does not emit textEdited, the signal conectaCambios listens to, so cambia
            // has to be called by hand for the new logo to count as a change.
            RtxtDatosEMPRESA[0]->setText(archivo);
            cambia();
        }
        RtxtDatosEMPRESA[0]->setFocus();
    });
    g->addWidget(logo, 1, 1);

    auto* anio = new QGroupBox(QStringLiteral("Año Ejercicio"));
    auto* ga = new QHBoxLayout(anio);
    sText* txtAnio = caja(QStringLiteral("txtAnioEjercicio"), 4);
    txtAnio->setEdit(1);
    txtAnio->setAlignment(Qt::AlignRight);
    txtAnio->setMaximumWidth(80);
    vinculos_->append({txtAnio, 'P', QStringLiteral("PAR_AnioEjercicio")});
    ga->addWidget(txtAnio);
    ga->addStretch(1);
    g->addWidget(anio, 2, 1);
    g->setRowStretch(3, 1);
    return pagina;
}

// Builds the products tab: the lock on item changes, the four grouping levels, the kind and format
// of the product code, and the document identifiers. The level boxes and the code kinds have rules
// between them, kept by aplicaNivel and aplicaTipoProducto.
QWidget* frmDatosEMPRESA::construyeProductos()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);

    auto* cambios = new QGroupBox(QStringLiteral("Control de Cambios"));
    auto* gc = new QVBoxLayout(cambios);
    sCheckCambioPartida = marca(QStringLiteral("sCheckCambioPartida"), QStringLiteral("Requiere clave para PARTIDA"));
    vinculos_->append({sCheckCambioPartida, 'P', QStringLiteral("PAR_ModificarPartida")});
    gc->addWidget(sCheckCambioPartida);
    g->addWidget(cambios, 0, 0);

    auto* agrupa = new QGroupBox(QStringLiteral("Agrupación o atributos de PRODUCTOS"));
    auto* gg = new QGridLayout(agrupa);
    auto* nota = new QLabel(QStringLiteral(
        "Seleccione la agrupación que tendrán los productos y el nombre con los que desea que los presente el sistema. No es "
        "necesario manejar los 4 niveles, sólo los que necesite utilizar en el orden que aparecen o ninguno si no ocupa "
        "agrupar los productos."));
    nota->setWordWrap(true);
    gg->addWidget(nota, 0, 0, 1, 2);
    gg->addWidget(new QLabel(QStringLiteral("Agrupar productos por:")), 1, 0);
    gg->addWidget(new QLabel(QStringLiteral("Se conocerán como:")), 1, 1);
    // The three arrays start with an empty entry so that n is the level itself, 1 to 4, as in
    // sCheck1, NombreLINSSS and the rules that compare a level with n - 1.
    const char* niveles[] = {"", "Lineas", "Sublineas", "SubSublineas", "SubSubSublineas"};
    const char* columnas[] = {"", "EMP_Linea", "EMP_Slinea", "EMP_SSlinea", "EMP_SSSlinea"};
    const char* nombres[] = {"", "EMP_NomLinea", "EMP_NomSLinea", "EMP_NomSSLinea", "EMP_NOMSSSLinea"};
    for (int n = 1; n <= 4; ++n) {
        sCheck1[n] = marca(QStringLiteral("sCheck1(%1)").arg(n), QString::fromLatin1(niveles[n]));
        sText* nombre = caja(QStringLiteral("NombreLINSSS(%1)").arg(n), 10);
        NombreLINSSS[n] = nombre;
        // Each level stores two values in the names row: whether it is used and what the company
        // calls it.
        vinculos_->append({sCheck1[n], 'L', QString::fromLatin1(columnas[n])});
        vinculos_->append({nombre, 'L', QString::fromLatin1(nombres[n])});
        gg->addWidget(sCheck1[n], n + 1, 0);
        gg->addWidget(nombre, n + 1, 1);
        // Connected to clicked, which setChecked does not emit. Loading the record, or aplicaNivel
        // clearing deeper levels, therefore does not set the rule off again; with toggled it
        // would.
        connect(sCheck1[n], &QCheckBox::clicked, this, [this, n] { aplicaNivel(n, true); });
        sCheck1[n]->installEventFilter(this);
        // A ticked level needs a name. The check runs on leaving the name box and sets cancelar
        // when the trimmed name is empty; if Esc was the last key it is skipped, so the user can
        // get out without filling it in.
        connect(nombre, &sText::Validar, this, [this, n, nombre](int, bool& cancelar) {
            if (nombre->UltimaTecla() == vbKeyEscape) return;
            if (sCheck1[n]->isChecked() && nombre->text().trimmed().isEmpty()) {
                MsgBox(QStringLiteral("Debe de especificar nombre del agrupador, verifique..."), vbCritical,
                       QStringLiteral("ERROR"));
                cancelar = true;
            }
        });
    }
    g->addWidget(agrupa, 1, 0);

    auto* codigo = new QGroupBox(QStringLiteral("Código de PRODUCTOS"));
    auto* gk = new QGridLayout(codigo);
    gk->addWidget(new QLabel(QStringLiteral("Especifique el tipo y la estructura del  código de los productos.")), 0, 0,
                  1, 2);
    // Two check boxes rather than radio buttons because neither may be ticked: that is how a
    // company with no kind stored is shown. They are not in vinculos_, since one column feeds
    // both; muestra and registro convert it.
    TipoPRODUCTO[0] = marca(QStringLiteral("TipoPRODUCTO(0)"), QStringLiteral("Numérica"));
    TipoPRODUCTO[1] = marca(QStringLiteral("TipoPRODUCTO(1)"), QStringLiteral("Alfanumérica"));
    gk->addWidget(TipoPRODUCTO[0], 1, 0);
    gk->addWidget(TipoPRODUCTO[1], 1, 1);
    RtxtDatosEMPRESA[16] =
        caja(QStringLiteral("RtxtDatosEMPRESA(16)"), 24,
             QStringLiteral("Indique el formato para  la clave de los productos. Ejem.  999999 para numéricos o "
                            "XXXXXXX para alfanuméricos. hasta 24 dígitos incluyendo espacios"));
    RtxtDatosEMPRESA[16]->setIndex(16);
    sText::EnMayusculas(RtxtDatosEMPRESA[16]);
    // Lets eventFilter refuse characters that do not fit the chosen kind while the format is being
    // typed.
    RtxtDatosEMPRESA[16]->installEventFilter(this);
    vinculos_->append({RtxtDatosEMPRESA[16], 'E', QStringLiteral("EMP_SegmentoProducto")});
    fila(gk, 2, QStringLiteral("Estructura o formato del código"), RtxtDatosEMPRESA[16]);
    for (int i = 0; i < 2; ++i) {
        connect(TipoPRODUCTO[i], &QCheckBox::clicked, this, [this, i] { aplicaTipoProducto(i); });
        TipoPRODUCTO[i]->installEventFilter(this);
    }
    g->addWidget(codigo, 0, 1);

    auto* ids = new QGroupBox(QStringLiteral("Identificadores de Documentos"));
    auto* gi = new QGridLayout(ids);
    // One row per document type. Those marked soloLectura are shown disabled but are linked like
    // the rest, so a save writes back the value that was loaded.
    const struct {
        const char* nombre;
        const char* etiqueta;
        const char* columna;
        bool soloLectura;
    } docs[] = {
        {"txtIdDoctoSMS", "Solicitud de Mat. y Servicios", "PAR_IdDoctoSMS", true},
        {"txtIdDoctoSCot", "Solicitud de Cotización", "PAR_IdDoctoSolCot", false},
        {"txtIdDoctoCuadrodeCot", "Cuadro de Cotizaciones", "PAR_IdDoctoCuadroCot", false},
        {"txtIdDoctoOrdenCompra", "Ordenes de Compra", "PAR_IdDoctoOC", true},
        {"txtIdDoctoReciboOficial", "Recibos Oficiales", "PAR_IdDoctoRO", true},
        {"txtIdDoctoEntradaxCompra", "Entradas por Compra", "PAR_IdDoctoEC", false},
        {"txtIdDoctoRequisicionAlmacen", "Requisiciones de Almacén", "PAR_IdDoctoRQ", false},
        {"txtIdDoctoDevRequisicionAlmacen", "Dev. de Req. de Almacén", "PAR_IdDoctoDRQ", false},
        {"txtIdDoctoOtrasEntradas", "Otras Entradas", "PAR_IdDoctoOE", false},
        {"txtIdDoctoOtrasSalidas", "Otras Salidas", "PAR_IdDoctoOS", false},
        {"txtIdDoctoResguardos", "Resguardos", "PAR_IdDoctoResguardo", false},
        {"txtIdDoctoEtiquetaActivos", "Etiqueta Activos", "PAR_IdDoctoEtiquetaActivo", false},
    };
    int f = 0;
    for (const auto& d : docs) {
        sText* t = caja(QString::fromLatin1(d.nombre), 50);
        t->setEnabled(!d.soloLectura);
        vinculos_->append({t, 'P', QString::fromLatin1(d.columna)});
        // Lays the documents out two to a row: f / 2 is the row and (f % 2) * 2 the caption's
        // column. Document 0 goes to row 0, columns 0 and 1; document 1 to row 0, columns 2 and 3;
        // document 11 to row 5, columns 2 and 3.
        fila(gi, f / 2, QString::fromUtf8(d.etiqueta), t, (f % 2) * 2);
        ++f;
    }
    g->addWidget(ids, 1, 1, 2, 1);
    g->setRowStretch(2, 1);
    return pagina;
}

// Places the transfer withholdings grid, the names of the people in charge and the list of
// accounts with a fourth cost centre level. The two tables are empty here; construyeCuentas hands
// them to the objects that fill and read them.
QWidget* frmDatosEMPRESA::construyeCuentasInventario()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    auto* traspasos = new QGroupBox(QStringLiteral("Retenciones traspasos en la póliza de cheques"));
    auto* gt = new QVBoxLayout(traspasos);
    fgRetencionesTraspasos = rejilla(QStringLiteral("fgRetencionesTraspasos"));
    lblCuentaRetTraspasos = new QLabel(QStringLiteral("Nombre de Cuenta o Centro de Costo"));
    lblCuentaRetTraspasos->setObjectName(QStringLiteral("lblCuentaRetTraspasos"));
    gt->addWidget(fgRetencionesTraspasos);
    gt->addWidget(lblCuentaRetTraspasos);
    g->addWidget(traspasos, 0, 0, 1, 2);

    auto* encargados = new QGroupBox(QStringLiteral("Encargados"));
    auto* ge = new QGridLayout(encargados);
    sText* almacenista = caja(QStringLiteral("txtNombreAlmacenista"), 100);
    sText* inventarios = caja(QStringLiteral("txtNombreControldeInventarios"), 100);
    vinculos_->append({almacenista, 'P', QStringLiteral("PAR_NombreAlmacenista")});
    vinculos_->append({inventarios, 'P', QStringLiteral("PAR_NombreControlInventarios")});
    fila(ge, 0, QStringLiteral("Almacenista"), almacenista);
    fila(ge, 1, QStringLiteral("Control de Inventarios"), inventarios);
    g->addWidget(encargados, 1, 0);

    auto* acopladas = new QGroupBox(QStringLiteral("Cuentas - Para las que hay 4to nivel de Centro de Costo"));
    auto* gc = new QVBoxLayout(acopladas);
    FGCuentas = rejilla(QStringLiteral("FGCuentas"));
    gc->addWidget(FGCuentas);
    g->addWidget(acopladas, 1, 1);
    return pagina;
}

// Builds the budgets tab. The radio groups and the two account tables are not in vinculos_, so
// muestra and registro deal with them one by one; the check boxes and level boxes follow the
// common path.
QWidget* frmDatosEMPRESA::construyePresupuestos()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);

    auto* comparar = new QGroupBox(QStringLiteral("Comparar"));
    auto* gc = new QVBoxLayout(comparar);
    gc->addWidget(new QLabel(QStringLiteral("El importe de Orden de Compra contra:")));
    const char* modos[] = {"Presupuesto Mensual", "Presupuesto Acumulado al mes", "Presupuesto Acumulado anual"};
    // The position in the array is the stored value: 0 monthly, 1 accumulated to the month, 2
    // accumulated for the year. Changing the order would change the meaning of what companies
    // already have saved.
    for (int i = 0; i < 3; ++i) {
        optModoComparacionPresupuesto[i] =
            opcion(QStringLiteral("optModoComparacionPresupuesto(%1)").arg(i), QString::fromLatin1(modos[i]));
        gc->addWidget(optModoComparacionPresupuesto[i]);
    }
    g->addWidget(comparar, 0, 0);

    auto* solicitudes = new QGroupBox(QStringLiteral("Validación en solicitudes de material"));
    auto* gs = new QVBoxLayout(solicitudes);
    QCheckBox* sinPpto =
        marca(QStringLiteral("chkCapturaSolicSinPresupuesto"),
              QStringLiteral("Permitir capturar solicitudes de material sin presupuesto. Nota: No podrá "
                             "generarse una orden de compra si no se define un presupuesto."));
    // Its text stands in a label beside it that wraps; clicking the label ticks it too.
    sinPpto->setText(QString());
    auto* lbl =
        new QLabel(QStringLiteral("Permitir capturar solicitudes de material sin presupuesto. Nota: No podrá generarse "
                                  "una orden de compra si no se define un presupuesto."));
    lbl->setObjectName(QStringLiteral("lblCapturaSolicSinPresupuesto"));
    lbl->setWordWrap(true);
    lbl->setBuddy(sinPpto);
    lbl->installEventFilter(this);
    // Stored as a plain QObject pointer because eventFilter reads the property back as exactly
    // that type. A label carrying this property acts as its check box, provided the window is also
    // installed as the label's event filter.
    lbl->setProperty("marcaDe", QVariant::fromValue(static_cast<QObject*>(sinPpto)));
    auto* filaSin = new QHBoxLayout;
    filaSin->addWidget(sinPpto);
    filaSin->addWidget(lbl, 1);
    gs->addLayout(filaSin);
    vinculos_->append({sinPpto, 'E', QStringLiteral("EMP_CapturarSolicitudesSinPresupuesto")});
    g->addWidget(solicitudes, 0, 1);

    auto* formas = new QGroupBox(QStringLiteral("Formas de Validacion de Cuentas y Centros de  Costo en Presupuestos"));
    auto* gf = new QGridLayout(formas);
    CheckSoloCuenta = marca(QStringLiteral("CheckSoloCuenta"), QStringLiteral("Validar solo cuenta contable"));
    CheckCuentayCCosto2 =
        marca(QStringLiteral("CheckCuentayCCosto2"), QStringLiteral("Validar cuenta y centro de costos"));
    CheckMixto = marca(QStringLiteral("CheckMixto"), QStringLiteral("Mixto"));
    QCheckBox* requisiciones =
        marca(QStringLiteral("sCheckValidarRequisiciones"), QStringLiteral("Validar presupuesto en Requisiciones"));
    vinculos_->append({CheckSoloCuenta, 'E', QStringLiteral("EMP_PttosValidarSoloCuenta")});
    vinculos_->append({CheckCuentayCCosto2, 'E', QStringLiteral("EMP_PttosValidarCuentayCCosto")});
    vinculos_->append({CheckMixto, 'E', QStringLiteral("EMP_PttosValidarMixto")});
    vinculos_->append({requisiciones, 'E', QStringLiteral("EMP_PttosValidarRequisiciones")});
    gf->addWidget(CheckSoloCuenta, 0, 0);
    gf->addWidget(CheckCuentayCCosto2, 1, 0);
    gf->addWidget(CheckMixto, 2, 0);
    gf->addWidget(requisiciones, 3, 0);
    // Connected to clicked, so the setChecked calls that clear the other two do not call
    // aplicaValidacion again.
    for (QCheckBox* c : {CheckSoloCuenta, CheckCuentayCCosto2, CheckMixto})
        connect(c, &QCheckBox::clicked, this, [this, c] { aplicaValidacion(c); });
    sText* depto = caja(QStringLiteral("txtNivelContableDepartamento"), 1);
    sText* partida = caja(QStringLiteral("txtNivelContableParaPartida"), 1);
    for (sText* t : {depto, partida}) {
        t->setEdit(1);
        t->setMaximumWidth(40);
    }
    // Columns whose names begin with EMP_PttosNivel are saved by registro as a whole number, or as
    // no value when the box is empty, so a new level column should keep that prefix to be treated
    // alike.
    vinculos_->append({depto, 'E', QStringLiteral("EMP_PttosNivelDeptoenCuenta")});
    vinculos_->append({partida, 'E', QStringLiteral("EMP_PttosNivelPartidaenCuenta")});
    fila(gf, 0, QStringLiteral("Nivel contable del Departamento"), depto, 1);
    fila(gf, 1, QStringLiteral("Nivel de LINEA considerado PARTIDA"), partida, 1);
    chkMetas = marca(QStringLiteral("chkMetas"), QStringLiteral("Utilizar Metas y Actividades"));
    vinculos_->append({chkMetas, 'E', QStringLiteral("EMP_UsaMetas")});
    gf->addWidget(chkMetas, 2, 1, 1, 2);
    g->addWidget(formas, 1, 0, 1, 2);

    auto* trimestres = new QWidget;
    auto* gt = new QHBoxLayout(trimestres);
    gt->setContentsMargins(0, 0, 0, 0);
    auto* captura = new QGroupBox(QStringLiteral("Trimestre a capturar avance"));
    captura->setObjectName(QStringLiteral("fraTrimCaptura"));
    auto* bloqueo = new QGroupBox(QStringLiteral("Trim. bloquedo por no captura"));
    bloqueo->setObjectName(QStringLiteral("fraTrimBlock"));
    auto* gca = new QHBoxLayout(captura);
    auto* gbl = new QHBoxLayout(bloqueo);
    // The index is the stored quarter, with 0 for none. The two sets go into separate group boxes,
    // which is what lets one option be chosen in each: under a common parent, picking a blocked
    // quarter would clear the quarter to capture.
    for (int i = 0; i <= 4; ++i) {
        const QString texto = i == 0 ? QStringLiteral("Ninguno") : QString::number(i);
        optTrim[i] = opcion(QStringLiteral("optTrim%1").arg(i), texto);
        optTrimBlock[i] = opcion(QStringLiteral("optTrim%1Block").arg(i), texto);
        gca->addWidget(optTrim[i]);
        gbl->addWidget(optTrimBlock[i]);
    }
    gt->addWidget(captura);
    gt->addWidget(bloqueo);
    g->addWidget(trimestres, 2, 0, 1, 2);
    // Uses toggled rather than clicked so the groups also follow a change made by loading. Because
    // toggled is silent when the value stays the same, muestra sets both groups once more by
    // itself.
    connect(chkMetas, &QCheckBox::toggled, this, [captura, bloqueo](bool si) {
        captura->setEnabled(si);
        bloqueo->setEnabled(si);
    });

    auto* noValidar = new QGroupBox(QStringLiteral("Cuentas"));
    auto* gn = new QVBoxLayout(noValidar);
    gn->addWidget(new QLabel(QStringLiteral("Para las que no hay validación de presupuesto en la salida de almacén")));
    FGCuentaNoValidar = rejilla(QStringLiteral("FGCuentaNoValidar"));
    gn->addWidget(FGCuentaNoValidar);
    g->addWidget(noValidar, 3, 0);

    auto* lineas = new QGroupBox(QStringLiteral("Lineas en Cuenta Contable"));
    auto* gl = new QGridLayout(lineas);
    const char* nombresNivel[] = {"", "txtNiveldeLINEA", "txtNiveldeSubLINEA", "txtNiveldeSubSubLINEA",
                                  "txtNiveldeSubSubSubLINEA"};
    const char* columnasNivel[] = {"", "EMP_PttosNivelLineaenCuenta", "EMP_PttosNivelSubLineaenCuenta",
                                   "EMP_PttosNivelSubSubLineaenCuenta", "EMP_PttosNivelSubSubSubLineaenCuenta"};
    // One box per grouping level, created disabled. muestraNiveles opens the boxes of the ticked
    // levels after a load and completes each caption with the name the company gave that level.
    for (int n = 1; n <= 4; ++n) {
        sText* t = caja(QString::fromLatin1(nombresNivel[n]), 1);
        t->setEdit(1);
        t->setMaximumWidth(40);
        t->setEnabled(false);
        txtNivelLinea[n] = t;
        lblNivelLinea[n] = new QLabel(QStringLiteral("Nivel contable de"));
        lblNivelLinea[n]->setEnabled(false);
        lblNivelLinea[n]->setBuddy(t);
        gl->addWidget(lblNivelLinea[n], n - 1, 0);
        gl->addWidget(t, n - 1, 1);
        vinculos_->append({t, 'E', QString::fromLatin1(columnasNivel[n])});
    }
    g->addWidget(lineas, 3, 1);
    return pagina;
}

// Builds the behaviour tab: separate tax, the block on material requests with its message, capture
// options, the direct delivery warehouse and the folders. Nearly everything is a linked control;
// only the tax account is added afterwards.
QWidget* frmDatosEMPRESA::construyeComportamiento()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);

    auto* iva = new QGroupBox(QStringLiteral("Separar el I.V.A."));
    auto* gi = new QGridLayout(iva);
    QCheckBox* separar = marca(QStringLiteral("chkSepararIVA"), QStringLiteral("Si"));
    vinculos_->append({separar, 'P', QStringLiteral("PAR_SepararIVA")});
    gi->addWidget(separar, 0, 0);
    // The name is put on the layout itself: construyeCuentas looks for filaCtaIVA to add the tax
    // account on the next row.
    gi->setObjectName(QStringLiteral("filaCtaIVA"));
    g->addWidget(iva, 0, 0);

    auto* sms = new QGroupBox(QStringLiteral("Permitir elaboración de SMS"));
    auto* gs = new QVBoxLayout(sms);
    QCheckBox* noSms = marca(QStringLiteral("chkNoPermititSMS"), QStringLiteral("No permitir"));
    auto* mensaje = new QPlainTextEdit;
    mensaje->setObjectName(QStringLiteral("txtMensajeNoPermitirSMS"));
    // Tab moves on to the next control instead of being typed into the message.
    mensaje->setTabChangesFocus(true);
    mensaje->setMaximumHeight(60);
    vinculos_->append({noSms, 'P', QStringLiteral("PAR_NoPermiteSMS")});
    vinculos_->append({mensaje, 'P', QStringLiteral("PAR_NoPermiteSMSMensaje")});
    gs->addWidget(noSms);
    gs->addWidget(mensaje);
    g->addWidget(sms, 0, 1);

    auto* varios = new QGroupBox(QStringLiteral("Comportamiento"));
    auto* gv = new QGridLayout(varios);
    QCheckBox* sinPptos =
        marca(QStringLiteral("ChkCapturaCuentasSinPptosEnRO"), QStringLiteral(" En Recibos Oficiales"));
    QCheckBox* rfc = marca(QStringLiteral("chkRFCdelProveedor"), QStringLiteral("RFC del Proveedor"));
    QCheckBox* autoriza =
        marca(QStringLiteral("chkAutorizarPorDireccion"), QStringLiteral("Autorización automática por Dirección"));
    vinculos_->append({sinPptos, 'P', QStringLiteral("PAR_CapturaCtasSinRegEnPptos")});
    vinculos_->append({rfc, 'P', QStringLiteral("PAR_RFCProveedor")});
    vinculos_->append({autoriza, 'E', QStringLiteral("EMP_SolicAutorizaAutomaticoDireccion")});
    gv->addWidget(new QLabel(QStringLiteral("Permitir Capturar Cuentas y/o Ccostos  no registradas en presupuestos")),
                  0, 0);
    gv->addWidget(sinPptos, 0, 1);
    gv->addWidget(new QLabel(QStringLiteral("Requeridos al grabar")), 1, 0);
    gv->addWidget(rfc, 1, 1);
    gv->addWidget(new QLabel(QStringLiteral("Autorizaciones Automáticas")), 2, 0);
    gv->addWidget(autoriza, 2, 1);
    sText* maxRen = caja(QStringLiteral("txtMaxRenCapturaSMS"), 4);
    maxRen->setMaximumWidth(70);
    vinculos_->append({maxRen, 'P', QStringLiteral("PAR_MaxRenCapturaSMS")});
    fila(gv, 3, QStringLiteral("Máximo de renglones en captura, Solicitud de Materiales y Servicios (SMS)"), maxRen);
    sText* almacen = caja(QStringLiteral("txtAlmacen"), 4);
    almacen->setMaximumWidth(70);
    auto* lblUsoEn = new QLabel;
    lblUsoEn->setObjectName(QStringLiteral("lblUsoEn"));
    // Ties the box to the warehouse catalogue by key and name columns, with the label beside it to
    // receive the name.
    almacen->setCatalogo(
        {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), true, 4}, lblUsoEn,
        QStringLiteral("Almacenes"));
    vinculos_->append({almacen, 'P', QStringLiteral("PAR_AlmacenEntregaDirecta")});
    fila(gv, 4, QStringLiteral("Almacén donde se mandan las entregas directas a dependencia"), almacen);
    gv->addWidget(lblUsoEn, 4, 2);
    sText* folio = caja(QStringLiteral("txtFolioInicialSMS"), 9);
    folio->setEdit(1);
    folio->setMaximumWidth(90);
    vinculos_->append({folio, 'P', QStringLiteral("PAR_FolioInicialSMS")});
    fila(gv, 5, QStringLiteral("SMS - Folio inicial"), folio);
    g->addWidget(varios, 1, 0, 1, 2);

    auto* rutas = new QGroupBox(QStringLiteral("Directorios para Respaldo"));
    auto* gr = new QGridLayout(rutas);
    sText* fisica = caja(QStringLiteral("txtRutaFisicaRespaldo"), 255);
    sText* logica = caja(QStringLiteral("txtRutaLogicaRespaldo"), 255);
    sText* xml = caja(QStringLiteral("txtRutaXML"), 255);
    vinculos_->append({fisica, 'E', QStringLiteral("EMP_RutaFisicaRespaldo")});
    vinculos_->append({logica, 'E', QStringLiteral("EMP_RutaLogicaRespaldo")});
    vinculos_->append({xml, 'P', QStringLiteral("PAR_RutaXML")});
    fila(gr, 0, QStringLiteral("Ruta Física de la Carpeta de Respaldo en el Servidor"), fisica);
    fila(gr, 1, QStringLiteral("Ruta Lógica de la Carpeta de Respaldo en el Servidor"), logica);
    fila(gr, 2, QStringLiteral("Ruta de la Carpeta donde se guardaran los XML y PDF de las facturas"), xml);
    g->addWidget(rutas, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    return pagina;
}

// Builds the policies tab. Its frames are given object names because most of the account fields
// are placed into them later by construyeCuentas; renaming a frame here without its row in that
// table would leave its fields off the window.
QWidget* frmDatosEMPRESA::construyePolizas()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    pagina->setObjectName(QStringLiteral("fraPolizas"));

    auto* adefas = new QGroupBox(QStringLiteral("ADEFAS"));
    adefas->setObjectName(QStringLiteral("fraADEFAS"));
    // An empty grid on purpose: the frame has no controls of its own, and construyeCuentas needs a
    // grid layout to put the expense account and its cost centre in.
    new QGridLayout(adefas);
    g->addWidget(adefas, 0, 0);

    auto* orden = new QGroupBox(QStringLiteral("Generación de Pólizas Cuentas de Orden con CC"));
    auto* go = new QVBoxLayout(orden);
    QCheckBox* conCC = marca(QStringLiteral("chkGeneracionPolizaCtasOrdenConCC"), QStringLiteral("Si"));
    QCheckBox* completa = marca(QStringLiteral("chkCtaOrdenCompleta"), QStringLiteral("Cuenta de Orden Completa"));
    vinculos_->append({conCC, 'P', QStringLiteral("PAR_GenPolCtasOrdenConCC")});
    vinculos_->append({completa, 'P', QStringLiteral("PAR_CtaOrdenCompleta")});
    go->addWidget(conCC);
    go->addWidget(completa);
    g->addWidget(orden, 0, 1);

    auto* entradas = new QGroupBox(QStringLiteral("Pólizas de ENTRADAS y SALIDAS"));
    auto* ge = new QVBoxLayout(entradas);
    QCheckBox* almacen = marca(QStringLiteral("chkCuentaAlmacenDeProductos"),
                               QStringLiteral("Tomar la cuenta del ALMACÉN de los productos"));
    QCheckBox* gastos =
        marca(QStringLiteral("chkCuentaGastosEntradas"), QStringLiteral("Cuenta de gastos en la póliza de entrada"));
    vinculos_->append({almacen, 'P', QStringLiteral("PAR_CuentaAlmacenDeProductos")});
    vinculos_->append({gastos, 'P', QStringLiteral("PAR_CtaGastoAlmacen")});
    ge->addWidget(almacen);
    ge->addWidget(gastos);
    g->addWidget(entradas, 0, 2);

    auto* facturas = new QGroupBox(QStringLiteral(" Captura de Facturas - Generación de Pólizas"));
    facturas->setObjectName(QStringLiteral("fraFacturas"));
    auto* gf = new QGridLayout(facturas);
    const struct {
        const char* nombre;
        const char* texto;
        const char* columna;
    } marcas[] = {{"chkCapturaFacturas", "Si", "PAR_CapturaFacturas"},
                  {"chkCarteraCtaProveedor", "Cartera en cta. de Proveedor", "PAR_CarteraCtaProveedor"},
                  {"chkIVARecuperacion", "IVA Recuperación en cuenta IVA", "PAR_IVARecuperacion"},
                  {"chkMomentoPagadoCheques", "Generar momento del Pagado en los Cheques", "PAR_MomentoPagadoCheque"},
                  {"chkXMLFactura", "Requerir XML y PDF en la captura de facturas", "PAR_XMLFactura"}};
    int f = 0;
    for (const auto& m : marcas) {
        QCheckBox* c = marca(QString::fromLatin1(m.nombre), QString::fromUtf8(m.texto));
        vinculos_->append({c, 'P', QString::fromLatin1(m.columna)});
        gf->addWidget(c, f++, 0, 1, 3);
    }
    g->addWidget(facturas, 1, 0);

    auto* retenciones = new QGroupBox(QStringLiteral("Retenciones en la póliza de cheques"));
    retenciones->setObjectName(QStringLiteral("fraRetenciones"));
    auto* gr = new QGridLayout(retenciones);
    QCheckBox* enCheque = marca(QStringLiteral("chkRetencionesCheque"), QStringLiteral("Si"));
    vinculos_->append({enCheque, 'P', QStringLiteral("PAR_RetencionesEnCheque")});
    gr->addWidget(enCheque, 0, 0);
    fgRetenciones = rejilla(QStringLiteral("fgRetenciones"));
    lblCuentaRet = new QLabel(QStringLiteral("Nombre de Cuenta o Centro de Costo"));
    lblCuentaRet->setObjectName(QStringLiteral("lblCuentaRet"));
    gr->addWidget(fgRetenciones, 5, 0, 1, 3);
    gr->addWidget(lblCuentaRet, 6, 0, 1, 3);
    g->addWidget(retenciones, 1, 1, 2, 2);

    auto* gtos = new QGroupBox(QStringLiteral("Generar Cuentas de Orden de Gastos X comprobar"));
    auto* gg = new QVBoxLayout(gtos);
    QCheckBox* ctasOrden = marca(QStringLiteral("chkCtasOrdenGtosXComp"), QStringLiteral("Si"));
    vinculos_->append({ctasOrden, 'P', QStringLiteral("PAR_CtasOrdenGtosXComp")});
    gg->addWidget(ctasOrden);
    g->addWidget(gtos, 2, 0);
    g->setRowStretch(3, 1);
    return pagina;
}

// The helpers share this one grid and each places its own group: labels at row 0 and consolidated
// data at row 1 on the left, the captions on the right over both rows, the footer and the other
// settings side by side on row 2. A new group needs a free cell.
QWidget* frmDatosEMPRESA::construyePersonalizables()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);

    construyeEtiquetasActivos(g);
    construyeNombresSolicitud(g);
    construyeConcentrado(g);

    auto* pie = new QGroupBox(QStringLiteral("Pie de página para Cuadros de Cotización"));
    auto* gp = new QVBoxLayout(pie);
    auto* txtPie = new QPlainTextEdit;
    txtPie->setObjectName(QStringLiteral("txtPiedePaginaCuadroCotizacion"));
    txtPie->setTabChangesFocus(true);
    txtPie->setMaximumHeight(60);
    vinculos_->append({txtPie, 'P', QStringLiteral("PAR_TextoPiePaginaCuadroCot")});
    gp->addWidget(txtPie);
    g->addWidget(pie, 2, 0);

    construyeOtros(g);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    return pagina;
}

// The fixed assets' labels: their two lines and the spaces before the print.
void frmDatosEMPRESA::construyeEtiquetasActivos(QGridLayout* g)
{
    auto* etiquetas = new QGroupBox(QStringLiteral("Etiquetas de Activos fijos"));
    auto* ge = new QGridLayout(etiquetas);
    sText* l1 = caja(QStringLiteral("txtEtiquetasActivosLinea1"), 40);
    sText* l2 = caja(QStringLiteral("txtEtiquetasActivosLinea2"), 40);
    sText* espacios = caja(QStringLiteral("txtEspaciosInicioEtiquetasActivos"), 2);
    espacios->setEdit(1);
    espacios->setMaximumWidth(40);
    vinculos_->append({l1, 'P', QStringLiteral("PAR_EtiquetaActivo1")});
    vinculos_->append({l2, 'P', QStringLiteral("PAR_EtiquetaActivo2")});
    vinculos_->append({espacios, 'P', QStringLiteral("PAR_EspaciosInicioEtiquetaActivo")});
    fila(ge, 0, QStringLiteral("Linea 1"), l1);
    fila(ge, 1, QStringLiteral("Linea 2"), l2);
    fila(ge, 2, QStringLiteral("Espacios para iniciar la impresión"), espacios);
    g->addWidget(etiquetas, 0, 0);
}

// The material request's captions the company names its own way.
void frmDatosEMPRESA::construyeNombresSolicitud(QGridLayout* g)
{
    auto* nombres = new QGroupBox(QStringLiteral("Nombres de Etiquetas personalizables de SMS"));
    auto* gn = new QGridLayout(nombres);
    gn->addWidget(new QLabel(QStringLiteral("Nombre Predefinido")), 0, 0);
    gn->addWidget(new QLabel(QStringLiteral("Nombre Personalizado:")), 0, 1);
    const struct {
        const char* nombre;
        const char* etiqueta;
        const char* columna;
    } lbls[] = {{"txtLblDireccion", "Dirección", "EMP_NombreDireccion"},
                {"txtlblSubDireccion", "SubDirección", "EMP_NombreSubDireccion"},
                {"txtLblDepartamento", "Departamento", "EMP_NombreDepartamento"},
                {"txtlblEntregarEn", "Entregar en", "EMP_NombreEntregarEn"},
                {"txtlblParaUsarEn", "Para usar en", "EMP_NombreParaUsarEn"},
                {"txtlblSMSOrdinaria", "Ordinaria", "EMP_NombreSMSTipoOrdinaria"},
                {"txtlblSMSUrgente", "Urgente", "EMP_NombreSMSTipoUrgente"},
                {"txtlblSMSAsignadaOrdinaria", "Asignada Ordinaria", "EMP_NombreSMSTipoAsignadaOrdinaria"},
                {"txtlblSMSAsignadaUrgente", "Asignada Urgente", "EMP_NombreSMSTipoAsignadaUrgente"},
                {"txtlblSMSPorContrato", "Contrato", "EMP_NombreSMSTipoContrato"}};
    // Starts at 1 because row 0 holds the two column headings.
    int f = 1;
    for (const auto& l : lbls) {
        sText* t = caja(QString::fromLatin1(l.nombre), 20);
        vinculos_->append({t, 'L', QString::fromLatin1(l.columna)});
        fila(gn, f++, QString::fromUtf8(l.etiqueta), t);
    }
    g->addWidget(nombres, 0, 1, 2, 1);
}

// The consolidated request's unit and destination, each key with the name it finds.
void frmDatosEMPRESA::construyeConcentrado(QGridLayout* g)
{
    auto* concentrado = new QGroupBox(QStringLiteral("Datos SMS Concentrado"));
    auto* gc = new QGridLayout(concentrado);
    txtClaveDire =
        caja(QStringLiteral("txtClaveDire"), 4, QStringLiteral("Clave de la dirección de área, de 1 a 9999."));
    txtClaveSubDire =
        caja(QStringLiteral("txtClaveSubDire"), 4, QStringLiteral("Clave de la dirección de área, de 1 a 9999."));
    txtClaveDepa = caja(QStringLiteral("txtClaveDepa"), 6, QStringLiteral("Clave del centro de costo, de 1 a 9999."));
    txtEntregarEn = caja(QStringLiteral("txtEntregarEn"), 4,
                         QStringLiteral("Especifique en donde se utilizará lo solicitado, hasta 250 caracteres."));
    txtParaUsarEn =
        caja(QStringLiteral("txtParaUsarEn"), 4,
             QStringLiteral("Clave del Tipo de Destino:  de 1 a 999. Catálogo <F2> Alfabético  <F3> Numérico."));
    lblNomTitDire = new QLabel;
    lblNomTitDire->setObjectName(QStringLiteral("lblNomTitDire"));
    lblNomTitSubDire = new QLabel;
    lblNomTitSubDire->setObjectName(QStringLiteral("lblNomTitSubDire"));
    lblNomTitDepa = new QLabel;
    lblNomTitDepa->setObjectName(QStringLiteral("lblNomTitDepa"));
    auto* lblEntregarEn = new QLabel;
    lblEntregarEn->setObjectName(QStringLiteral("lblEntregarEn"));
    auto* lblParaUsarEn = new QLabel;
    lblParaUsarEn->setObjectName(QStringLiteral("lblParaUsarEn"));
    txtClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        lblNomTitDire, QStringLiteral("Direcciones"));
    // GEN_DirecDepa holds directorates and departments together. A row with department key 0 is a
    // directorate, so this filter keeps departments out of the list; the department box uses the
    // opposite condition.
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveSubDire->setCatalogo({QStringLiteral("GEN_SubDirecDepa"), QStringLiteral("SDD_ClaveSubDire"),
                                  QStringLiteral("SDD_NombreSD"), true, 4},
                                 lblNomTitSubDire, QStringLiteral("SubDirecciones"));
    txtClaveDepa->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 10},
        lblNomTitDepa, QStringLiteral("Departamentos"));
    // A department of another directorate names nothing: the name shown stays.
    txtClaveDepa->setConservaNombre(true);
    txtEntregarEn->setCatalogo(
        {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), true, 4},
        lblEntregarEn, QStringLiteral("Almacenes"));
    txtParaUsarEn->setCatalogo({QStringLiteral("INV_TipoOrigenDestino"), QStringLiteral("TOD_Clave"),
                                QStringLiteral("TOD_Descripcion"), true, 4},
                               lblParaUsarEn, QStringLiteral("Tipos de destino"));
    const struct {
        const char* etiqueta;
        sText* caja;
        QLabel* nombre;
        const char* columna;
    } claves[] = {{"Dirección", txtClaveDire, lblNomTitDire, "PAR_CONClaveDire"},
                  {"SubDirección", txtClaveSubDire, lblNomTitSubDire, "PAR_CONClaveSubDire"},
                  {"Departamento", txtClaveDepa, lblNomTitDepa, "PAR_CONClaveDepa"},
                  {"Entregar en", txtEntregarEn, lblEntregarEn, "PAR_CONEntregarEn"},
                  {"Para usar en", txtParaUsarEn, lblParaUsarEn, "PAR_CONUsarEn"}};
    int f = 0;
    // The caption, the box and the found name share one row, so f moves on only in the last call.
    // Each box is linked to its parameter here as well, which is what loads and saves the key; the
    // name is looked up and not stored.
    for (const auto& c : claves) {
        c.caja->setMaximumWidth(80);
        vinculos_->append({c.caja, 'P', QString::fromLatin1(c.columna)});
        fila(gc, f, QString::fromUtf8(c.etiqueta), c.caja);
        gc->addWidget(c.nombre, f++, 2);
    }
    gc->setColumnStretch(2, 1);
    g->addWidget(concentrado, 1, 0);
}

// The grouping mark, the rounding, the vehicles' group and the cash office's limit.
void frmDatosEMPRESA::construyeOtros(QGridLayout* g)
{
    auto* otros = new QGroupBox(QStringLiteral("Otros"));
    auto* go = new QGridLayout(otros);
    QCheckBox* agrupador = marca(QStringLiteral("chkAgrupadorEnSMS"), QStringLiteral("Si"));
    vinculos_->append({agrupador, 'P', QStringLiteral("PAR_AgrupadorEnSMS")});
    go->addWidget(new QLabel(QStringLiteral("Pedir Agrupador de Productos en SMS")), 0, 0);
    go->addWidget(agrupador, 0, 1);
    opt2Decimales = opcion(QStringLiteral("opt2Decimales"), QStringLiteral("2 Decimales"));
    opt4Decimales = opcion(QStringLiteral("opt4Decimales"), QStringLiteral("4 Decimales"));
    // The two rounding options get a small widget of their own so they form one exclusive pair,
    // apart from any other radio button on the tab.
    auto* redondeo = new QWidget;
    auto* gre = new QHBoxLayout(redondeo);
    gre->setContentsMargins(0, 0, 0, 0);
    gre->addWidget(opt2Decimales);
    gre->addWidget(opt4Decimales);
    go->addWidget(new QLabel(QStringLiteral("Redondeo a")), 1, 0);
    go->addWidget(redondeo, 1, 1);
    sText* gpo = caja(QStringLiteral("txtGpo"), 4,
                      QStringLiteral("Clasificación de Primer nivel; Grupo, Ej. 1 = EQUIPO DE COMPUTO  "));
    gpo->setMaximumWidth(70);
    auto* lblgrupo = new QLabel;
    lblgrupo->setObjectName(QStringLiteral("lblgrupo"));
    gpo->setCatalogo(
        {QStringLiteral("GEN_Grupo"), QStringLiteral("LIN_Clave"), QStringLiteral("LIN_Descripcion"), true, 4},
        lblgrupo, QStringLiteral("Grupos"));
    vinculos_->append({gpo, 'P', QStringLiteral("PAR_GrupoVehiculos")});
    fila(go, 2, QStringLiteral("Ordenes de energéticos - Grupo"), gpo);
    go->addWidget(lblgrupo, 2, 2);
    sText* limite = caja(QStringLiteral("txtLimiteCajaPagadora"), 18);
    limite->setMaximumWidth(120);
    limite->setAlignment(Qt::AlignRight);
    vinculos_->append({limite, 'P', QStringLiteral("PAR_LimiteCajaPagadora")});
    fila(go, 3, QStringLiteral("Caja pagadora - Limite de importe de los documentos"), limite);
    // Named so that construyeCuentas can add the cash office account under the limit: the limit is
    // on row 3, so the account takes row 4.
    go->setObjectName(QStringLiteral("filaCaja"));
    go->setColumnStretch(2, 1);
    g->addWidget(otros, 2, 1);
}

// The single account fields, each beside its caption, in the frames of their tabs.
void frmDatosEMPRESA::construyeCuentas()
{
    // One row per account field: its object names, the frame it goes in, its caption, its type and
    // its parameter column. The cost centre, type 2, must stay last, because construyeEstructura
    // gives the cost centre mask to the last field and the account mask to the others.
    const struct {
        const char* nombre;
        const char* etiqueta;
        const char* marco;
        const char* texto;
        int tipo;
        const char* columna;
    } campos[] = {
        {"txtCtaIVA", "lblCuentaIVA", "filaCtaIVA", "Cta I.V.A.:", 1, "PAR_CuentaIVA"},
        {"txtCtaIVARecuperacion", "lblCuentaIVARecuperacion", "fraFacturas", "Cta I.V.A. 16%:", 1,
         "PAR_CtaIVARecuperacion"},
        {"txtCtaIVARecuperacion0", "lblCuentaIVARecuperacion0", "fraFacturas", "Cta I.V.A. 0%:", 1,
         "PAR_CtaIVARecuperacion0"},
        {"txtCtaIVARecuperacionE", "lblCuentaIVARecuperacionE", "fraFacturas", "Cta I.V.A. Exc:", 1,
         "PAR_CtaIVARecuperacionE"},
        {"txtCtaIVARecuperacionAbono", "lblCuentaIVARecuperacionAbono", "fraFacturas", "Cta Abono I.V.A.:", 1,
         "PAR_CtaIVARecuperacionAbono"},
        {"txtCtaGastosPorPagar", "lblCuentaGastosPorPagar", "fraFacturas", "Cta Gtos. por Pagar:", 1,
         "PAR_CtaGastosPorPagar"},
        {"txtCtaISRHonorarios", "lblCuentaISRHonorarios", "fraRetenciones", "ISR Honorarios", 1,
         "PAR_CtaISRHonorarios"},
        {"txtCtaISRArrendamientos", "lblCuentaISRArrendamientos", "fraRetenciones", "ISR Arrendamientos", 1,
         "PAR_CtaISRArrendamientos"},
        {"txtCtaAsimilableSueldo", "lblCuentaAsimilableSueldo", "fraRetenciones", "Asimilable a Sueldo", 1,
         "PAR_CtaAsimilableSueldo"},
        {"txtCtaOtrasRetenciones", "lblCuentaOtrasRetenciones", "fraRetenciones", "Otras retenciones", 1,
         "PAR_CtaOtrasRetenciones"},
        {"txtCtaCaja", "lblCuentaCajaPagadora", "filaCaja", "Cta. Caja:", 1, "PAR_CtaCajaPagadora"},
        {"txtCtaADEFAS", "lblCuentaADEFAS", "fraADEFAS", "Cta. gasto:", 1, "PAR_CtaGastoADEFAS"},
        {"txtCCADEFAS", "lblCCADEFAS", "fraADEFAS", "C.C.:", 2, "PAR_CCGastoADEFAS"},
    };
    for (const auto& c : campos) {
        auto* campo =
            new CampoCuentaEmpresa(QString::fromLatin1(c.nombre), QString::fromLatin1(c.etiqueta), c.tipo, this);
        // These fields are not in vinculos_, so the column travels with the field as a property;
        // muestra and registro read it from there.
        campo->setProperty("columna", QString::fromLatin1(c.columna));
        // Added before its frame is looked up, so the order of the list matches the table even if
        // a frame is not found, and such a field would still be loaded and saved.
        cuentas << campo;
        // The frame name may belong to a grid layout, as with filaCaja, or to a group box, as with
        // fraFacturas. The layout is tried first; failing that, the widget's own layout is used if
        // it is a grid.
        QGridLayout* g = findChild<QGridLayout*>(QString::fromLatin1(c.marco));
        if (!g) {
            if (auto* marco = findChild<QWidget*>(QString::fromLatin1(c.marco)))
                g = qobject_cast<QGridLayout*>(marco->layout());
        }
        if (!g) continue;
        // Read before anything is added, so caption, account and name go together on the first row
        // after those in use. In fraFacturas the five check boxes fill rows 0 to 4, so the first
        // account goes to row 5 and the next to row 6.
        const int f = g->rowCount();
        auto* l = new QLabel(QString::fromUtf8(c.texto));
        // The field must already have at least one box when it is constructed, since first() may
        // not be called on an empty list.
        l->setBuddy(campo->cajas.first());
        g->addWidget(l, f, 0);
        g->addWidget(campo->contenedor, f, 1);
        g->addWidget(campo->etiqueta, f, 2);
        connect(campo, &CampoCuentaEmpresa::cambio, this, &frmDatosEMPRESA::cambia);
    }
    // The two grids differ in what a row holds. registro takes one account from each row of the
    // first and a charge and credit pair from each row of the second.
    retenciones_ = new RejillaRetenciones(fgRetenciones, lblCuentaRet, 1);
    traspasos_ = new RejillaRetenciones(fgRetencionesTraspasos, lblCuentaRetTraspasos, 2);
    retenciones_->setSalida(findChild<QCheckBox*>(QStringLiteral("chkCtasOrdenGtosXComp")));
    traspasos_->setSalida(FGCuentas);
    acopladas_ = new ListaCuentas(FGCuentas, QStringLiteral("Cuenta"));
    noValidar_ = new ListaCuentas(FGCuentaNoValidar, QStringLiteral("Cuenta"));
    for (QObject* o : {static_cast<QObject*>(retenciones_), static_cast<QObject*>(traspasos_)})
        connect(static_cast<RejillaRetenciones*>(o), &RejillaRetenciones::cambio, this, &frmDatosEMPRESA::cambia);
    for (ListaCuentas* l : {acopladas_, noValidar_})
        connect(l, &ListaCuentas::cambio, this, &frmDatosEMPRESA::cambia);
}

// Every control the user changes marks the record changed.
void frmDatosEMPRESA::conectaCambios()
{
    // Line edits use textEdited and check boxes clicked, which react to the user and not to
    // setText or setChecked. A plain text box offers only textChanged, which also fires when
    // muestra fills it, so that one has to look at cargando_.
    for (const Vinculo& v : *vinculos_) {
        if (auto* t = qobject_cast<QLineEdit*>(v.control))
            connect(t, &QLineEdit::textEdited, this, &frmDatosEMPRESA::cambia);
        else if (auto* c = qobject_cast<QCheckBox*>(v.control))
            connect(c, &QCheckBox::clicked, this, &frmDatosEMPRESA::cambia);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(v.control))
            connect(p, &QPlainTextEdit::textChanged, this, [this] {
                if (!cargando_) cambia();
            });
    }
    // Radio buttons are not in vinculos_, so they are collected by type from the whole window.
    // This relies on the tabs being built already.
    for (QRadioButton* o : findChildren<QRadioButton*>())
        connect(o, &QRadioButton::clicked, this, &frmDatosEMPRESA::cambia);
    connect(enlace, &MarcoEnlaceContable::cambio, this, &frmDatosEMPRESA::cambia);

    // The required boxes: name and code format (and the file link's path) of at least 3 characters.
    const auto requerido = [this](sText* t, const QString& mensaje) {
        // Runs when the box is left and refuses fewer than 3 characters after trimming by setting
        // cancelar. For the path box the rule holds only with the link on and pointing to a file;
        // with a server link or no link it returns at once.
        connect(t, &sText::Validar, this, [this, t, mensaje](int, bool& cancelar) {
            if (t == RtxtDatosEMPRESA[14] && (enlace->chkSQL->isChecked() || !enlace->EnlaceActivo())) return;
            if (t->text().trimmed().size() < 3) {
                MsgBox(mensaje, vbInformation, QStringLiteral("DATO REQUERIDO"));
                cancelar = true;
            }
        });
    };
    requerido(RtxtDatosEMPRESA[1], QStringLiteral("Debe de especificar el NOMBRE de la empresa..."));
    requerido(RtxtDatosEMPRESA[14],
              QStringLiteral("Debe de especificar la ruta de la base de datos del CATALOGO DE CUENTAS..."));
    requerido(RtxtDatosEMPRESA[16], QStringLiteral("Debe de especificar el formato para la clave del producto..."));

    // The organisational keys of consolidated requests.
    connect(txtClaveDire, &QLineEdit::textEdited, this, [this] {
        // A sub-directorate belongs to one directorate, so typing another key makes the one shown
        // meaningless. Only typing does this; filling the box from the record leaves the
        // sub-directorate loaded with it.
        txtClaveSubDire->clear();
        lblNomTitSubDire->clear();
    });
    connect(txtClaveDire, &sText::Validar, this, [this](int, bool& cancelar) {
        // Esc must let the user out. Otherwise only a key he has changed is tested, so a company
        // with no directorate can be passed through. An empty or non-numeric text converts to 0
        // and is refused like 0 itself.
        if (txtClaveDire->UltimaTecla() == vbKeyEscape) return;
        if (txtClaveDire->isModified() && txtClaveDire->text().trimmed().toLongLong() < 1) {
            MsgBox(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION del área solicitante..."),
                   vbInformation, QStringLiteral("ERROR"));
            cancelar = true;
        }
    });
    connect(txtClaveDire, &sText::LostFocus, this, &frmDatosEMPRESA::saleDireccion);
    const struct {
        sText* caja;
        const char* clave;
    } recordadas[] = {{txtClaveDire, "DirClave"}, {txtClaveSubDire, "SubDirClave"}, {txtClaveDepa, "DepaClave"}};
    for (const auto& r : recordadas) {
        // The box and its key name are captured by value because the recordadas array is gone when
        // the signal arrives.
        connect(r.caja, &sText::GotFocus, this,
                [this, caja = r.caja, clave = QString::fromLatin1(r.clave)] { ofreceClave(caja, clave); });
        r.caja->installEventFilter(this);
    }
    connect(txtClaveSubDire, &sText::LostFocus, this, &frmDatosEMPRESA::saleSubDireccion);
    connect(txtClaveDepa, &sText::Validar, this, [this](int, bool& cancelar) {
        // Same rule as for the directorate: Esc passes, an untouched box passes, and a changed one
        // must hold a number of at least 1.
        if (txtClaveDepa->UltimaTecla() == vbKeyEscape) return;
        if (txtClaveDepa->isModified() && txtClaveDepa->text().trimmed().toLongLong() < 1) {
            MsgBox(QStringLiteral("Debe de especificar la CLAVE del CENTRO de COSTO..."), vbCritical,
                   QStringLiteral("ERROR"));
            cancelar = true;
        }
    });
    connect(txtClaveDepa, &sText::LostFocus, this, &frmDatosEMPRESA::saleDepartamento);
    // Where to deliver comes after the department: entered without one, the window beeps and
    // sends the user to the department.
    connect(txtEntregarEn, &sText::GotFocus, this, [this] {
        // A loading window is left alone, and so is a box entered with a department in place. If
        // the department box is disabled the user only hears the beep and stays, as there is
        // nowhere to send him.
        if (cargando_ || txtClaveDepa->text().trimmed().toLongLong() >= 1) return;
        ui().beep();
        if (txtClaveDepa->isEnabled()) txtClaveDepa->setFocus();
    });
    connect(txtEntregarEn, &sText::Validar, this, [this](int, bool& cancelar) {
        if (txtEntregarEn->isModified() && txtEntregarEn->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Debe de especificar en donde se entregara lo solicitado..."), vbCritical,
                   QStringLiteral("ERROR"));
            cancelar = true;
        }
    });
    connect(txtParaUsarEn, &sText::Validar, this, [this](int, bool& cancelar) {
        // Checked only when changed, in three steps: a key above 0, a key that exists in the
        // destination table, and a destination that fits the directorate. Each failure tells the
        // user and sets cancelar.
        if (!txtParaUsarEn->isModified()) return;
        const qlonglong clave = txtParaUsarEn->text().trimmed().toLongLong();
        if (clave <= 0) {
            MsgBox(QStringLiteral("Debe especificar [Para uso en:]  "), vbInformation,
                   QStringLiteral("Valida para Uso en "));
            cancelar = true;
            return;
        }
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT TOD_Clave, TOD_Descripcion, TOD_Direccion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"),
            {clave});
        if (rs.eof()) {
            MsgBox(
                QStringLiteral(
                    "El valor capturado en el campo de [ Para Usar en ] no existe o es incorrecto!!  favor de corregir "),
                vbInformation);
            cancelar = true;
            return;
        }
        const qlonglong direccion = MenuModulo::NzLargo(rs.value(QStringLiteral("TOD_Direccion")));
        // Directorate 0 on the destination means it is open to any of them. With directorate 5 in
        // the box, a destination of directorate 3 is refused, while one of directorate 5 or 0 is
        // accepted.
        if (direccion != 0 && direccion != txtClaveDire->text().trimmed().toLongLong()) {
            MsgBox(QStringLiteral(
                       "El valor capturado en el campo de [ Para Usar en ] no pertenece a la Dirección indicada, favor "
                       "de corregir "),
                   vbInformation);
            cancelar = true;
        }
    });
}

// Common end of the change signals: marks the record changed and decides whether it can be saved.
// Code that sets a value without a user signal, such as the logo search, must call it itself.
void frmDatosEMPRESA::cambia()
{
    // While muestra fills the controls nothing counts as a change; otherwise a window just opened
    // would ask to save on closing.
    if (cargando_) return;
    modificado_ = true;
    // A file link needs its path; a server link or no link does not.
    const bool faltaRuta =
        enlace->EnlaceActivo() && !enlace->chkSQL->isChecked() && enlace->txtRuta->text().trimmed().size() < 3;
    // The record counts as changed even when saving is held back. With a file link whose path is
    // "C:", 2 characters, the button is disabled; a third character enables it again.
    btnGUARDAR->setEnabled(!faltaRuta);
}

// A grouping level clicked (or left): a level is ticked only under a ticked level above it;
// unticking a level clears and disables its name and every deeper level.
void frmDatosEMPRESA::aplicaNivel(int n, bool porClic)
{
    // Tells a click from a run caused by leaving the box, because the two end differently when the
    // level is unticked.
    if (porClic) clicNivel_ = true;
    // Leaving a box must not turn an untouched record into a changed one, so here the save button
    // is only reconsidered for a record already changed. A real click is marked by the connection
    // conectaCambios makes later, which runs after this one.
    if (modificado_) cambia();
    if (sCheck1[n]->isChecked()) {
        // A level without the one above it is not allowed, so the tick is taken back. setChecked
        // does not emit clicked, hence no second run.
        if (n > 1 && !sCheck1[n - 1]->isChecked()) {
            sCheck1[n]->setChecked(false);
            return;
        }
        NombreLINSSS[n]->setEnabled(true);
        // Opens just the next level, and its box only: its name opens when it is ticked in turn.
        if (n < 4) sCheck1[n + 1]->setEnabled(true);
        NombreLINSSS[n]->setFocus();
        return;
    }
    // Clears from the level itself down to the fourth. Unticking level 2 empties and disables
    // names 2, 3 and 4, and unticks and disables boxes 3 and 4.
    for (int m = n; m <= 4; ++m) {
        NombreLINSSS[m]->clear();
        NombreLINSSS[m]->setEnabled(false);
        // The level's own box stays enabled, so the user can tick it again.
        if (m > n) {
            sCheck1[m]->setChecked(false);
            sCheck1[m]->setEnabled(false);
        }
    }
    // The untick of a click stays where it is; a level box left unticked by the user sends him
    // back to the first tab, on the company's name.
    if (clicNivel_) {
        clicNivel_ = false;
        return;
    }
    sTabStrip1->setCurrentIndex(0);
    RtxtDatosEMPRESA[1]->setFocus();
}

// A level box left: the level's rule runs again when the user moved on from it (Tab, or a click
// elsewhere on the window). Esc, Shift+Tab going back, a message or another window taking the
// focus and a change of tab leave it alone.
void frmDatosEMPRESA::saleNivel(int n, Qt::FocusReason razon)
{
    // teclaNivel_ holds the last key pressed since the box took the focus, so leaving by Esc or
    // Shift+Tab can be told apart. aplicandoNivel_ stops the rule from answering the focus changes
    // it causes itself when it sends the user to a name or to another tab.
    if (cargando_ || aplicandoNivel_ || teclaNivel_[n] == Qt::Key_Escape || teclaNivel_[n] == Qt::Key_Backtab) return;
    if (razon != Qt::TabFocusReason && razon != Qt::MouseFocusReason) return;
    // Put off until the current focus change is finished, because the rule moves the focus again.
    // By then the user may have changed tab, hence the visibility test; tying the timer to the
    // window drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this, n] {
        if (!sCheck1[n]->isVisible()) return;
        aplicandoNivel_ = true;
        aplicaNivel(n, false);
        aplicandoNivel_ = false;
    });
}

// The code kinds act as a pair of options, and the format follows the kind.
void frmDatosEMPRESA::aplicaTipoProducto(int cual)
{
    // The other box takes the opposite of the one clicked, so after a click exactly one is ticked.
    // Unticking "Numérica" therefore ticks "Alfanumérica", rather than leaving neither.
    TipoPRODUCTO[1 - cual]->setChecked(!TipoPRODUCTO[cual]->isChecked());
    QString formato = RtxtDatosEMPRESA[16]->text();
    // Only the format characters are swapped and spaces stay: "999 99" becomes "XXX XX" when the
    // code turns alphanumeric, and back again. The length and the grouping of the code are kept.
    if (TipoPRODUCTO[0]->isChecked())
        formato.replace(u'X', u'9');
    else
        formato.replace(u'9', u'X');
    RtxtDatosEMPRESA[16]->setText(formato);
    RtxtDatosEMPRESA[16]->setFocus();
    // Needed because setText emits no textEdited and the kind boxes are not among the linked
    // controls, so nothing else would mark the change.
    cambia();
}

// Allows at most one of the three forms of validation. Ticking one clears the others; unticking it
// touches nothing, so having none ticked is also possible.
void frmDatosEMPRESA::aplicaValidacion(QCheckBox* marcada)
{
    if (marcada->isChecked())
        for (QCheckBox* c : {CheckSoloCuenta, CheckCuentayCCosto2, CheckMixto})
            if (c != marcada) c->setChecked(false);
}

// Sets the state of the levels from the ticks just loaded. With levels 1 and 2 ticked, boxes 1 to
// 3 are enabled and 4 is not, and the names and account levels of 1 and 2 are open. It must run
// after the linked controls are filled, since it reads their ticks and names.
void frmDatosEMPRESA::muestraNiveles()
{
    for (int n = 1; n <= 4; ++n) {
        const bool marcado = sCheck1[n]->isChecked();
        // A ticked level stays enabled even if the one above is not ticked, so a record stored
        // that way can still be corrected.
        sCheck1[n]->setEnabled(n == 1 || marcado || sCheck1[n - 1]->isChecked());
        NombreLINSSS[n]->setEnabled(marcado);
        txtNivelLinea[n]->setEnabled(marcado);
        lblNivelLinea[n]->setEnabled(marcado);
        lblNivelLinea[n]->setText(QStringLiteral("Nivel contable de ") + NombreLINSSS[n]->text().trimmed());
    }
}

// Prepares the keys below the directorate when its box is left: finds its name, restricts the
// sub-directorate and department lists to it, remembers the key, opens the boxes and sends the
// user on. Esc skips the whole of it.
void frmDatosEMPRESA::saleDireccion()
{
    if (txtClaveDire->UltimaTecla() == vbKeyEscape) return;
    const qlonglong dire = txtClaveDire->text().trimmed().toLongLong();
    bool conSub = false;
    if (dire > 0) {
        txtClaveDire->BuscaClave();
        // Asks only whether the directorate has a sub-directorate. The answer decides whether that
        // box opens and so where the focus goes next.
        conSub = !gCnn.execute(QStringLiteral("SELECT 1 FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ?"), {dire}).eof();
        txtClaveSubDire->setFiltro(QStringLiteral("SDD_ClaveDire = ?"), {dire});
    } else {
        txtClaveSubDire->setFiltro(QString());
    }
    txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {dire});
    // Mode 1 hands the value over to be remembered under this window's name; ofreceClave reads it
    // back with mode 4 and the same key name.
    GLOBALES::RecuerdaValor(kVentanaDatosEmpresa, QStringLiteral("DirClave"), 1, txtClaveDire->text());
    // The boxes are enabled before the focus is moved, because a disabled box cannot take it and
    // the choice below looks at isEnabled.
    txtClaveSubDire->setEnabled(conSub);
    txtClaveDepa->setEnabled(true);
    txtEntregarEn->setEnabled(true);
    // Set by eventFilter when the last key pressed here was Shift+Tab. The lists and boxes are
    // ready by now; only the jump forward is skipped, so the user can go back.
    if (txtClaveDire->property("haciaAtras").toBool()) return;
    // Example: leaving directorate 5 goes to the sub-directorate if 5 has one, and straight to the
    // department if it has none.
    if (txtClaveSubDire->isEnabled())
        txtClaveSubDire->setFocus();
    else
        txtClaveDepa->setFocus();
}

// Leaving the sub-directorate is allowed with no key, as it is optional: the name is cleared, the
// value is remembered, and the focus goes to the department unless the user is going back.
void frmDatosEMPRESA::saleSubDireccion()
{
    if (txtClaveSubDire->text().trimmed().toLongLong() <= 0) lblNomTitSubDire->clear();
    GLOBALES::RecuerdaValor(kVentanaDatosEmpresa, QStringLiteral("SubDirClave"), 1, txtClaveSubDire->text());
    txtEntregarEn->setEnabled(true);
    if (!txtClaveSubDire->property("haciaAtras").toBool() && txtClaveDepa->isEnabled()) txtClaveDepa->setFocus();
}

void frmDatosEMPRESA::saleDepartamento()
{
    // The name of a department of the directorate comes from the box's lookup (restricted to it).
    if (txtClaveDepa->UltimaTecla() == vbKeyEscape) return;
    // Only the key is remembered here; the focus follows its normal path, so no going-back mark is
    // needed.
    GLOBALES::RecuerdaValor(kVentanaDatosEmpresa, QStringLiteral("DepaClave"), 1, txtClaveDepa->text());
}

// The key the user last typed in the box is offered when he enters it with no key in it (while
// his capture windows remember what he types): selected, so typing replaces it and moving on
// takes it. A sub-directorate or department is offered only under the directorate it was typed
// under.
void frmDatosEMPRESA::ofreceClave(sText* caja, const QString& clave)
{
    // Offers nothing when the user does not want entries remembered, while the record is loading,
    // or when the box already holds a key, so a stored key is not replaced.
    if (!gRecordarUltimaCaptura || cargando_ || caja->text().trimmed().toLongLong() > 0) return;
    const QString recordada = GLOBALES::RecuerdaValor(kVentanaDatosEmpresa, clave, 4).trimmed();
    if (recordada.toLongLong() <= 0) return;
    // The remembered keys are compared with the directorate on screen. If the last one typed was 5
    // and the box now shows 7, a remembered department belongs to 5 and is not offered.
    if (caja != txtClaveDire &&
        GLOBALES::RecuerdaValor(kVentanaDatosEmpresa, QStringLiteral("DirClave"), 4).trimmed().toLongLong() !=
            txtClaveDire->text().trimmed().toLongLong())
        return;
    caja->setText(recordada);
    // setText leaves a line edit unmodified. Marking it modified makes the checks on leaving treat
    // the offered key as if the user had typed it.
    caja->setModified(true);
    caja->selectAll();
    cambia();
}

// One filter for several controls: it notes how level boxes and key boxes are left, limits what
// the format box accepts, clears the hint and makes a label act as its check box. Returning true
// swallows the event; the rest goes on to the base class and then to the control.
bool frmDatosEMPRESA::eventFilter(QObject* objeto, QEvent* evento)
{
    for (int n = 1; n <= 4; ++n) {
        if (objeto != sCheck1[n]) continue;
        // Forgets the key of an earlier visit; otherwise an old Esc would still exempt the box
        // when it is left by mouse.
        if (evento->type() == QEvent::FocusIn) teclaNivel_[n] = 0;
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            // Both forms of Shift+Tab are stored as Key_Backtab, so saleNivel has a single value
            // to test.
            teclaNivel_[n] = haciaAtras(tecla) ? int(Qt::Key_Backtab) : tecla->key();
        }
        if (evento->type() == QEvent::FocusOut) saleNivel(n, static_cast<QFocusEvent*>(evento)->reason());
    }
    // Shift+Tab out of a key box goes back, not on to the next key.
    if ((objeto == txtClaveDire || objeto == txtClaveSubDire) && evento->type() == QEvent::FocusIn)
        objeto->setProperty("haciaAtras", false);
    // Each key press overwrites the mark, so only the last one counts: Shift+Tab sets it, and
    // typing or a plain Tab clears it.
    if ((objeto == txtClaveDire || objeto == txtClaveSubDire) && evento->type() == QEvent::KeyPress)
        objeto->setProperty("haciaAtras", haciaAtras(static_cast<QKeyEvent*>(evento)));
    // Only printable characters are judged; arrows and Backspace pass. With "Numérica" ticked only
    // 9 and space get through, otherwise only X and space. The letter is compared in upper case,
    // so a typed x is accepted.
    if (objeto == RtxtDatosEMPRESA[16] && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString t = tecla->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            const QChar c = t.at(0).toUpper();
            const QChar permitida = TipoPRODUCTO[0]->isChecked() ? u'9' : u'X';
            if (c != permitida && c != u' ') return true;
        }
    }
    if ((objeto == btnGUARDAR || objeto == TipoPRODUCTO[0] || objeto == TipoPRODUCTO[1]) &&
        evento->type() == QEvent::FocusIn)
        StatusHint::instance().clear();
    // A label that stands for its check box: a click on it ticks or clears the box.
    if (evento->type() == QEvent::MouseButtonRelease)
        if (auto* caja = qobject_cast<QCheckBox*>(objeto->property("marcaDe").value<QObject*>())) {
            // click() emits clicked as a real click would, so the change is marked by the usual
            // connection; setChecked would change the box without marking the record.
            caja->click();
            return true;
        }
    return QWidget::eventFilter(objeto, evento);
}

// The base handler runs first. A window can be shown more than once, for instance after being
// hidden, and abierta_ keeps a later showing from reloading over what the user has typed.
void frmDatosEMPRESA::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (abierta_) return;
    abierta_ = true;
    // The load runs once the window stands (its message closes it when there is no record).
    QTimer::singleShot(0, this, [this] {
        // Must come before Carga: the account fields and grids have to be built, and
        // conEstructura_ settled, before muestra puts codes into them.
        construyeEstructura();
        if (!Carga()) GLOBALES::Descarga(this);
    });
}

// Reads the company's record and shows it. False means there is nothing to work with, either a
// database error or no company, and the user has been told; on opening, the window is then closed.
bool frmDatosEMPRESA::Carga()
{
    // An empty value means the read went well but found no company; a failed read arrives as
    // DbError. The two get different messages.
    std::optional<DatosEmpresa::Registro> r;
    try {
        r = DatosEmpresa::Carga(gCnn, gEmpClave);
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("Error número: %1: %2").arg(e.nativeNumber()).arg(e.description()), vbInformation,
               kCaption);
        return false;
    }
    if (!r) {
        MsgBox(QStringLiteral("No hay empresas dadas de alta, favor de hacerlo...."), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    muestra(*r);
    return true;
}

// With the link on, the account boxes and the withholding grids follow the accounting
// database's account structure, read once when the window opens.
void frmDatosEMPRESA::construyeEstructura()
{
    // Stays false when the link is off or the account mask comes back blank. The fields and grids
    // are told so, and Guarda passes it on to the save.
    conEstructura_ = false;
    if (Parametros.EMP_EnlaceContable) {
        const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
        if (mascara.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
                   vbCritical, kCaption);
        } else {
            // The levels are shared beyond this window and are worked out only if nobody has
            // filled them yet.
            if (gNivelesCuenta.isEmpty()) gNivelesCuenta = ModContabilidad::NivelesDeMascara(mascara.trimmed());
            const QString mascaraCC = ModContabilidad::MascaraContable(ModContabilidad::tipoCCosto);
            if (gNivelesCCosto.isEmpty() && !mascaraCC.trimmed().isEmpty())
                gNivelesCCosto = ModContabilidad::NivelesDeMascara(mascaraCC.trimmed());
            for (CampoCuentaEmpresa* c : cuentas)
                c->Construye(c == cuentas.last() ? mascaraCC : mascara);
            conEstructura_ = true;
        }
    }
    // The grids are built with or without a structure, since muestra fills them in both cases.
    retenciones_->Construye(conEstructura_);
    traspasos_->Construye(conEstructura_);
}

// Puts a loaded record on screen: linked controls first, then the options, code kind and link,
// then the accounts and grids, and last the consolidated keys. Later steps read controls filled by
// earlier ones, so the order must hold. It ends with the record unchanged and the save button off.
void frmDatosEMPRESA::muestra(const DatosEmpresa::Registro& r)
{
    // Raised for the whole fill so that signals from the controls are not taken for the user's
    // edits.
    cargando_ = true;
    const auto valorDe = [&r](const Vinculo& v) -> QVariant {
        if (v.tabla == 'E') return r.empresa.value(v.columna);
        // Positions count from 1 and the values from 0, hence the - 1: a parameter in position 7
        // is read at index 6. value() gives an empty QVariant where nothing is held.
        if (v.tabla == 'P') return r.parametros.value(DatosEmpresa::PosicionParametro(v.columna) - 1);
        return r.etiquetas.value(DatosEmpresa::PosicionEtiqueta(v.columna) - 1);
    };
    for (const Vinculo& v : *vinculos_) {
        const QVariant valor = valorDe(v);
        if (auto* t = qobject_cast<QLineEdit*>(v.control)) {
            // Decimal amounts are shown with 2 decimals, a null as an empty box, and the rest as
            // their plain text.
            t->setText(valor.typeId() == qMetaTypeId<Decimal>() ? valor.value<Decimal>().toString(2)
                       : valor.isNull()                         ? QString()
                                                                : valor.toString());
            // The checks on leaving look at isModified, so a key that came from the record is not
            // questioned until the user edits it.
            t->setModified(false);
        } else if (auto* c = qobject_cast<QCheckBox*>(v.control)) {
            c->setChecked(valor.toInt() != 0);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(v.control)) {
            p->setPlainText(valor.toString());
        }
    }
    const auto parametro = [&r](const char* c) {
        return r.parametros.value(DatosEmpresa::PosicionParametro(QLatin1String(c)) - 1).toInt();
    };
    // The bounds keep an odd stored value from indexing past the options: 7 shows as option 2, -1
    // as option 0, and a null reads as 0. Checking one option clears its companions.
    optModoComparacionPresupuesto[qBound(0, r.empresa.value(QStringLiteral("EMP_ComparaPresupuestoAcumulado")).toInt(),
                                         2)]
        ->setChecked(true);
    optTrim[qBound(0, parametro("PAR_TrimCapturaAvance"), 4)]->setChecked(true);
    optTrimBlock[qBound(0, parametro("PAR_TrimBlock"), 4)]->setChecked(true);
    (parametro("PAR_DecimalesRedondeo") == 2 ? opt2Decimales : opt4Decimales)->setChecked(true);
    // Null and 0 mean different things: null leaves both boxes clear, 0 is alphanumeric and any
    // other number is numeric. Reading it straight as an integer would turn "not chosen" into
    // alphanumeric.
    const QVariant tipo = r.empresa.value(QStringLiteral("EMP_TipoCodigoProducto"));
    TipoPRODUCTO[0]->setChecked(!tipo.isNull() && tipo.toInt() != 0);
    TipoPRODUCTO[1]->setChecked(!tipo.isNull() && tipo.toInt() == 0);
    enlace->Muestra(r.empresa.value(QStringLiteral("EMP_DBaseContable")).toString(),
                    r.empresa.value(QStringLiteral("EMP_EnlaceContable")).toInt() != 0);
    sCheckCambioPartida->setText(QStringLiteral("Requiere clave para cambiar  ") + Parametros.EMP_NomSLinea);
    // Comes after the loop over vinculos_, which is what ticks the levels and fills in their
    // names.
    muestraNiveles();
    // The quarter groups follow the goals switch.
    for (const char* grupo : {"fraTrimCaptura", "fraTrimBlock"})
        if (QWidget* g = findChild<QWidget*>(QLatin1String(grupo))) g->setEnabled(chkMetas->isChecked());

    for (CampoCuentaEmpresa* c : cuentas) {
        // With no parameters row there are no account codes to show, so the fields are emptied
        // rather than left with what they held before.
        if (!r.hayParametros) {
            c->Limpia();
            continue;
        }
        const QString codigo =
            r.parametros.value(DatosEmpresa::PosicionParametro(c->property("columna").toString()) - 1).toString();
        c->Muestra(codigo, conEstructura_);
    }
    QList<QStringList> filas;
    for (const QString& c : r.retenciones)
        filas << QStringList{c};
    retenciones_->Muestra(filas);
    // The same list serves both grids, so the withholding rows must go before the transfer pairs
    // are added.
    filas.clear();
    for (const auto& [cargo, abono] : r.traspasos)
        filas << QStringList{cargo, abono};
    traspasos_->Muestra(filas);
    acopladas_->Muestra(r.acopladas);
    noValidar_->Muestra(r.noValidar);

    // The consolidation keys with their names (the department's among its directorate's);
    // sub-directorate and department open from the directorate.
    const qlonglong dire = txtClaveDire->text().trimmed().toLongLong();
    // The filters go in before the names are looked up, so a sub-directorate or department is
    // searched only within its own directorate.
    txtClaveSubDire->setFiltro(QStringLiteral("SDD_ClaveDire = ?"), {dire});
    txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {dire});
    for (QLabel* nombre : {lblNomTitDire, lblNomTitSubDire, lblNomTitDepa})
        nombre->clear();
    for (sText* t : {txtClaveDire, txtClaveSubDire, txtClaveDepa, txtEntregarEn, txtParaUsarEn})
        if (t->text().trimmed().toLongLong() > 0) t->BuscaClave();
    // Closed until the directorate box is left: saleDireccion opens them again with the right
    // filters.
    txtClaveSubDire->setEnabled(false);
    txtClaveDepa->setEnabled(false);
    txtEntregarEn->setEnabled(false);

    // Kept as the base of the next save; registro starts from this copy.
    cargado_ = r;
    modificado_ = false;
    btnGUARDAR->setEnabled(false);
    // Lowered only after the marks are reset and before the focus moves, so the handlers that
    // answer to the focus below already work normally.
    cargando_ = false;
    if (RtxtDatosEMPRESA[2]->text().trimmed().isEmpty())
        RtxtDatosEMPRESA[2]->setFocus();
    else
        RtxtDatosEMPRESA[1]->setFocus();
}

// Builds the record to save by reversing muestra, without touching the window or the database.
// What muestra splits over several controls is put together again here, so a change to one needs
// its counterpart in the other.
DatosEmpresa::Registro frmDatosEMPRESA::registro() const
{
    // Starting from the loaded record keeps the values that have no control in this window; a
    // blank record would lose them on saving.
    DatosEmpresa::Registro r = cargado_;
    static const QSet<QString> recortados = {QStringLiteral("PAR_NoPermiteSMSMensaje"), QStringLiteral("PAR_RutaXML")};
    for (const Vinculo& v : *vinculos_) {
        QVariant valor;
        if (auto* t = qobject_cast<QLineEdit*>(v.control)) {
            // Text is kept as typed, with two exceptions: columns beginning with EMP_PttosNivel
            // become a number or no value, so "3" gives 3 and an empty box gives null rather than
            // 0, and the columns in recortados are trimmed.
            valor = t->text();
            // A level left empty stores nothing.
            if (v.columna.startsWith(QLatin1String("EMP_PttosNivel")))
                valor = t->text().trimmed().isEmpty() ? QVariant() : QVariant(t->text().trimmed().toInt());
        } else if (auto* c = qobject_cast<QCheckBox*>(v.control)) {
            valor = c->isChecked() ? 1 : 0;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(v.control)) {
            valor = p->toPlainText();
        }
        if (recortados.contains(v.columna)) valor = valor.toString().trimmed();
        if (v.tabla == 'E')
            r.empresa[v.columna] = valor;
        else if (v.tabla == 'P')
            r.parametros[DatosEmpresa::PosicionParametro(v.columna) - 1] = valor;
        else
            r.etiquetas[DatosEmpresa::PosicionEtiqueta(v.columna) - 1] = valor;
    }
    // Turns a group of options into its stored value, the position of the checked one. If none is
    // checked it gives 0, which is the first option.
    const auto indice = [](QRadioButton* const* opciones, int cuantas) {
        for (int i = 0; i < cuantas; ++i)
            if (opciones[i]->isChecked()) return i;
        return 0;
    };
    r.empresa[QStringLiteral("EMP_ComparaPresupuestoAcumulado")] = indice(optModoComparacionPresupuesto, 3);
    r.parametros[DatosEmpresa::PosicionParametro(QStringLiteral("PAR_TrimCapturaAvance")) - 1] = indice(optTrim, 5);
    r.parametros[DatosEmpresa::PosicionParametro(QStringLiteral("PAR_TrimBlock")) - 1] = indice(optTrimBlock, 5);
    // muestra ticks the 4 decimals option for whatever is not 2, so a company with no value stored
    // is saved with 4.
    r.parametros[DatosEmpresa::PosicionParametro(QStringLiteral("PAR_DecimalesRedondeo")) - 1] =
        opt2Decimales->isChecked() ? 2 : 4;
    // With neither box ticked the column is taken out of the record, which keeps "not chosen"
    // apart from 0, alphanumeric.
    if (TipoPRODUCTO[0]->isChecked() || TipoPRODUCTO[1]->isChecked())
        r.empresa[QStringLiteral("EMP_TipoCodigoProducto")] = TipoPRODUCTO[0]->isChecked() ? 1 : 0;
    else
        r.empresa.remove(QStringLiteral("EMP_TipoCodigoProducto"));
    r.empresa[QStringLiteral("EMP_DBaseContable")] = enlace->Texto();
    r.empresa[QStringLiteral("EMP_EnlaceContable")] = enlace->EnlaceActivo() ? 1 : 0;
    for (CampoCuentaEmpresa* c : cuentas)
        r.parametros[DatosEmpresa::PosicionParametro(c->property("columna").toString()) - 1] = c->Codigo();
    r.acopladas = acopladas_->Cuentas();
    r.noValidar = noValidar_->Cuentas();
    // r began as a copy of the loaded record, so the old rows must go first; otherwise each save
    // would add the grid's rows to those already there.
    r.retenciones.clear();
    r.traspasos.clear();
    // value() returns an empty text if a row has fewer cells than expected, where direct indexing
    // would fail.
    for (const QStringList& f : retenciones_->Cuentas())
        r.retenciones << f.value(0);
    for (const QStringList& f : traspasos_->Cuentas())
        r.traspasos << qMakePair(f.value(0), f.value(1));
    return r;
}

// Saves what is on screen and answers whether it went through; closeEvent uses the answer to
// decide if the window may go. A refusal leaves the controls as they are, so nothing typed is
// lost.
bool frmDatosEMPRESA::Guarda()
{
    std::optional<DatosEmpresa::Rechazo> rechazo;
    if (!DatosEmpresa::GuardaYRelee(gCnn, gEmpClave, registro(), conEstructura_, &rechazo)) {
        // A failed save does not always name a place. When it does, the user is taken to the tab
        // and, for the two withholding grids, to the row; the tab must be on show before a row is
        // selected.
        if (rechazo) {
            sTabStrip1->setCurrentIndex(rechazo->pestana);
            if (rechazo->rejilla == DatosEmpresa::Rechazo::Retenciones) retenciones_->Selecciona(rechazo->renglon);
            if (rechazo->rejilla == DatosEmpresa::Rechazo::Traspasos) traspasos_->Selecciona(rechazo->renglon);
        }
        return false;
    }
    // What the database holds now is what the window shows.
    Carga();
    // Has to come after the reload: muestra disables the save button and puts the focus on the
    // name or the address, and this moves it to closing.
    btnCERRAR->setFocus();
    return true;
}

// Takes a grid row and looks its account up through DatosEmpresa. Row 2 is the first account, so
// RenCheck 2 reads index 0 and 3 reads index 1; an index outside the list gives an empty code
// instead of failing. A tipo other than 1 is answered false without looking.
bool frmDatosEMPRESA::ValidarSiExisteCuentaRet(int RenCheck, int tipo)
{
    if (tipo != 1) return false;
    const QList<QStringList> filas = retenciones_->Cuentas();
    return DatosEmpresa::ExisteCuentaRetencion(filas.value(RenCheck - 2).value(0));
}

// Common way out for the close button and Esc. It does not ask about changes itself; that question
// is in closeEvent, which any close of the window goes through.
void frmDatosEMPRESA::Cierra()
{
    StatusHint::instance().clear();
    GLOBALES::Descarga(this);
}

void frmDatosEMPRESA::closeEvent(QCloseEvent* evento)
{
    StatusHint::instance().clear();
    // The order of the conditions is the logic. An unchanged record closes without a question, and
    // "No" closes without saving. "Yes" runs Guarda, and the window stays only if that fails.
    if (modificado_ &&
        MsgBox(QStringLiteral("Desea GUARDAR los cambios ?..."), vbYesNo + vbQuestion, QStringLiteral("GUARDAR")) ==
            vbYes &&
        !Guarda()) {
        // A save that did not go through keeps the window, and what was typed, open.
        evento->ignore();
        return;
    }
    evento->accept();
}

void frmDatosEMPRESA::keyPressEvent(QKeyEvent* evento)
{
    // Only a plain Esc closes; with a modifier it goes to the base class like the other keys. An
    // Esc that a control takes for itself does not reach the window.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        Cierra();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace talvero
