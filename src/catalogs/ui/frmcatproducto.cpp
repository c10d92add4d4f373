// frmcatproducto: the window "Catálogo de Productos" (menu Productos2).
#include "catalogs/ui/frmcatproducto.h"

#include "controls/ui/filabotones.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"
#include "catalogs/ui/controlesimpresion.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/ui/punteroespera.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <tuple>

namespace talvero {

namespace {

// Drives the product catalog window from one table: each row of kFiltros supplies a filter's
// control names, its grouping option and its lookup columns. The row number f is the shared key:
// chk, cajas, botones and etiquetas use it directly, and agrupaciones uses f + 1 because its first
// entry is the ungrouped option. The constructor builds the filters and options before
// muestraNiveles fits the level rows to the company's settings. Ticks, keys and lookups then edit
// the boxes, and ImprimeCatalogo prints from the snapshot taken by Opciones() and puts the
// returned lists back.
struct Filtro {
    const char* casilla;
    const char* caja;
    const char* boton;
    const char* etiqueta;
    const char* texto;      // the label's design text
    const char* agrupacion; // the grouping option's name and text
    const char* textoAgrupacion;
    // The lookup: heading, table, description and key columns (no lookup when the table is empty).
    const char* encabezado;
    const char* tabla;
    const char* descripcion;
    const char* clave;
};

// Row order is part of the logic: the ImpresionProductos filter constants index these rows, and
// the position also selects the grouping. Moving a row means moving its constant and its
// AgrupacionProductos value too.
const Filtro kFiltros[] = {
    {"chkLIP", "sTxtLIP", "btnBuscaLIP", "lblLIP", "Proveedor", "OpcLIP", "Proveedor", "Catálogo de Proveedores",
     "GEN_Proveedor", "PRO_Nombre", "PRO_clave"},
    {"chkREG", "sTxtREG", "btnBuscaREG", "lblREG", "Ubicacion", "OpcREG", "Ubicacion", "", "", "", ""},
    {"chkZON", "sTxtZON", "btnBuscaZON", "lblZON", "Agrup.de Produc.", "OpcZON", "Agrup.Prod.",
     "Catálogo de Agrupador de Productos", "GEN_AgrupadorProducto", "AGP_descripcion", "AGP_Clave"},
    {"ChkRUT", "sTxtRUT", "btnBuscaRUT", "lblLIN", "Linea", "OpcRUT", "Linea", "", "GEN_linea", "LIN_Descripcion",
     "LIN_Clave"},
    {"ChkVEN", "sTxtVEN", "btnBuscaVEN", "lblSLI", "Sublinea", "OpcVEN", "Sublinea", "Catálogo de Sublineas",
     "GEN_Sublinea", "SLI_Descripcion", "SLI_Clave"},
    {"ChkCOB", "stxtCOB", "btnBuscaCOB", "lblSSL", "Sub Sublinea", "OpcCOB", "SSublinea", "Catálogo de SubSublineas",
     "GEN_SubSublinea", "SSL_Descripcion", "SSL_Clave"},
    {"ChkTIL", "stxtTIL", "btnBuscaTIL", "LblSSS", "Sub Sub Sublinea", "OpcTIL", "SSSublinea",
     "Catálogo de SubSubSublineas", "GEN_SubSubSublinea", "SSS_Descripcion", "SSS_Clave"},
    {"ChkAGC", "stxtAGC", "btnBuscaAGC", "lblAGC", "Tipo de Producto", "OpcAGC", "Tipo Producto",
     "Catálogo de Géneros de Productos", "GEN_TipoProducto", "TIP_Descripcion", "TIP_Clave"},
};

// The table holds accented text as narrow literals, so it is decoded as UTF-8 rather than Latin-1.
QString u8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// First of the four classification levels; the code reaches the others as kRUT + 1 to kRUT + 3, so
// their constants have to stay consecutive.
constexpr int kRUT = ImpresionProductos::Linea;

} // namespace

frmcatproducto::frmcatproducto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmcatproducto"));
    setWindowTitle(QStringLiteral("Catálogo de Productos"));
    setProperty("HelpContextID", 3750);

    QVBoxLayout* izquierda = construyeFiltros();
    QVBoxLayout* derecha = construyeOpciones();
    derecha->addLayout(construyeBotones());
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 3);
    todo->addLayout(derecha, 2);
    // Runs last because it changes the labels, boxes and buttons made by construyeFiltros and the
    // options made by construyeOpciones; before either, its list accesses would be out of range.
    muestraNiveles();
    resize(820, 420);
}

// The products' box and a check box, box and lookup button for each filter, with how to write a list.
QVBoxLayout* frmcatproducto::construyeFiltros()
{
    auto* filtros = new QGridLayout;
    auto* Label1 = new QLabel(QStringLiteral("Productos"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    sTxtCLI = new sText(this);
    sTxtCLI->setObjectName(QStringLiteral("sTxtCLI"));
    btnBuscaCLI = new QPushButton(QStringLiteral("..."), this);
    btnBuscaCLI->setObjectName(QStringLiteral("btnBuscaCLI"));
    btnBuscaCLI->setFixedWidth(28);
    filtros->addWidget(Label1, 0, 1);
    filtros->addWidget(sTxtCLI, 0, 2);
    filtros->addWidget(btnBuscaCLI, 0, 3);
    // Filter f sits in grid row f + 1, since row 0 holds the products. The four lists are appended
    // together in each pass, which keeps their indexes aligned.
    for (int f = 0; f < 8; ++f) {
        const Filtro& d = kFiltros[f];
        auto* casilla = new QCheckBox(this);
        casilla->setObjectName(u8(d.casilla));
        auto* etiqueta = new QLabel(u8(d.texto), this);
        etiqueta->setObjectName(u8(d.etiqueta));
        auto* caja = new sText(this);
        caja->setObjectName(u8(d.caja));
        auto* boton = new QPushButton(QStringLiteral("..."), this);
        boton->setObjectName(u8(d.boton));
        boton->setFixedWidth(28);
        filtros->addWidget(casilla, f + 1, 0);
        filtros->addWidget(etiqueta, f + 1, 1);
        filtros->addWidget(caja, f + 1, 2);
        filtros->addWidget(boton, f + 1, 3);
        chk << casilla;
        etiquetas << etiqueta;
        cajas << caja;
        botones << boton;
        // f is captured by value, so each connection keeps its own row number after the loop has
        // moved on.
        connect(casilla, &QCheckBox::toggled, this, [this, f](bool marcada) { casillaCambiada(f, marcada); });
        connect(boton, &QPushButton::clicked, this, [this, f] {
            if (f != ImpresionProductos::Ubicacion) Busca(f);
        });
        connect(caja, &sText::KeyDown, this, [this, f](int& tecla, int) {
            if ((tecla == vbKeyF2 || tecla == vbKeyF3) && f != ImpresionProductos::Ubicacion) {
                tecla = 0;
                Busca(f);
            }
            // Runs for every key pressed in a box of the second to fourth level, so a lower list
            // cannot be started while a level above it is blank.
            if (f >= ImpresionProductos::SLinea && f <= ImpresionProductos::SSSLinea) nivelesSuperioresCapturados(f);
        });
    }
    connect(btnBuscaCLI, &QPushButton::clicked, this, [this] { Busca(-1); });
    connect(sTxtCLI, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyF2 || tecla == vbKeyF3) {
            tecla = 0;
            Busca(-1);
        }
    });
    // Has to follow the loop, because it looks up the genre box in cajas.
    filtraTeclas();

    auto* Label2 = new QLabel(
        QStringLiteral(
            "Nota: El 0 (cero) indica selección de Productos que no tienen registrado el criterio seleccionado"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    QLabel* Label5 = AyudaRangos(this);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(filtros);
    izquierda->addWidget(Label2);
    izquierda->addWidget(Label5);
    izquierda->addStretch();
    return izquierda;
}

// The products' and the genres' boxes take digits, "-", ",", blanks and the editing keys; "-", ","
// and Enter fit each code typed in the products' box to the code mask.
void frmcatproducto::filtraTeclas()
{
    for (sText* caja : {sTxtCLI, cajas.at(ImpresionProductos::Genero)}) {
        connect(caja, &sText::KeyPress, this, [this, caja](int& c) {
            const bool admitido = (c >= '0' && c <= '9') || c == '-' || c == ',' || c == vbKeyBack ||
                                  c == vbKeyEscape || c == ' ' || c == vbKeyReturn;
            if (!admitido) {
                // c is a reference; zeroing it discards the character before it reaches the box.
                c = 0;
                return;
            }
            // From here on only the products' box is concerned, and only when a code has just been
            // ended by a separator or Enter.
            if (caja != sTxtCLI || !(c == '-' || c == ',' || c == vbKeyReturn)) return;
            // The key has not been inserted yet, so caja->text() is the list without it. A
            // separator is handed to FormateaCodigos along with the text, while Enter passes a
            // null QChar because it adds no character.
            caja->setText(ImpresionProductos::FormateaCodigos(caja->text(), c == vbKeyReturn ? QChar() : QChar(c)));
            caja->setCursorPosition(int(caja->text().size()));
            // The separator was already given to FormateaCodigos, so letting it through as well
            // would enter it a second time. Enter is left in c and continues on its normal way.
            if (c != vbKeyReturn) c = 0;
        });
    }
}

// The order, the data and the grouping.
QVBoxLayout* frmcatproducto::construyeOpciones()
{
    QGroupBox* orden = MarcoOrden(this, QStringLiteral("Orden "), OptionNumerico, OptionAlfabetico);
    QGroupBox* datos = MarcoDosOpciones(this, QStringLiteral("Datos "),
                                        {QStringLiteral("Básicos"), QStringLiteral("optDatos_0"), optBasicos},
                                        {QStringLiteral("Todos"), QStringLiteral("optDatos_1"), optTodos});
    auto* agrupar = new QGroupBox(QStringLiteral("Agrupar por "), this);
    auto* columnaAgrupar = new QGridLayout(agrupar);
    auto* sinAgrupar = new QRadioButton(QStringLiteral("Sin Agrupar"), agrupar);
    sinAgrupar->setObjectName(QStringLiteral("OpcSinAgrupar"));
    sinAgrupar->setChecked(true);
    // Goes in first so that index 0 means no grouping; Opciones() turns the list position directly
    // into an AgrupacionProductos value.
    agrupaciones << sinAgrupar;
    columnaAgrupar->addWidget(sinAgrupar, 0, 0);
    for (int f = 0; f < 8; ++f) {
        auto* opcion = new QRadioButton(u8(kFiltros[f].textoAgrupacion), agrupar);
        opcion->setObjectName(u8(kFiltros[f].agrupacion));
        agrupaciones << opcion;
        // Fills columns of five, counting the ungrouped option as cell 0: f = 3 gives row 4,
        // column 0, and f = 4 starts the second column at row 0.
        columnaAgrupar->addWidget(opcion, (f + 1) % 5, (f + 1) / 5);
    }
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(orden);
    derecha->addWidget(datos);
    derecha->addWidget(agrupar);
    derecha->addStretch();
    return derecha;
}

// Imprimir and Salir.
QHBoxLayout* frmcatproducto::construyeBotones()
{
    std::tie(Imprimir, SALIR) = BotonesImpresion(this, QStringLiteral("Imprimir"), QStringLiteral("SALIR"));
    connect(Imprimir, &chameleonButton::Click, this, [this] { ImprimeCatalogo(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { close(); });
    return FilaBotones({Imprimir, SALIR});
}

void frmcatproducto::muestraNiveles()
{
    // The level captions; the first level the company does not use and the ones below it go.
    const bool usa[] = {Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea, Parametros.EMP_SSSlinea};
    bool usado = true;
    for (int n = 0; n < 4; ++n) {
        // Once one level is off, usado stays false for the rest. With the first level on, the
        // second off and the third on, only the first is shown, whatever the third flag says.
        usado = usado && usa[n];
        const int f = kRUT + n;
        if (usado) {
            etiquetas.at(f)->setText(n == 0 ? Parametros.NombreNivelProducto(n + 1)
                                            : Parametros.NombreNivelProducto(n + 1) + u':');
            // The option is one place further on than the filter, because of the ungrouped entry
            // at index 0.
            agrupaciones.at(f + 1)->setText(Parametros.NombreNivelProducto(n + 1));
            continue;
        }
        for (QWidget* w : {static_cast<QWidget*>(etiquetas.at(f)), static_cast<QWidget*>(cajas.at(f)),
                           static_cast<QWidget*>(chk.at(f))}) {
            // The check box is hidden while still unticked, so the user cannot turn this filter on
            // and Opciones() reports it as inactive.
            w->setEnabled(false);
            w->setVisible(false);
        }
        botones.at(f)->setVisible(false);
        agrupaciones.at(f + 1)->setVisible(false);
    }
    // The check boxes all start unticked, so the boxes and lookup buttons start closed;
    // casillaCambiada opens them one filter at a time.
    for (int f = 0; f < 8; ++f) {
        cajas.at(f)->setEnabled(false);
        botones.at(f)->setEnabled(false);
    }
}

void frmcatproducto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimized
    // window; skipping it leaves the window where the user put it.
    if (!event->spontaneous()) GLOBALES::CentraForma(this);
}

void frmcatproducto::casillaCambiada(int f, bool marcada)
{
    cajas.at(f)->setEnabled(marcada);
    botones.at(f)->setEnabled(marcada);
    // Unticking discards the list, so ticking the filter again starts from an empty box.
    if (!marcada) cajas.at(f)->clear();
}

// A lower level's list needs the lists of the levels above it.
bool frmcatproducto::nivelesSuperioresCapturados(int f)
{
    // Checks from the top level down to the one just above f and stops at the first blank list, so
    // a single message appears even when several are missing. For the fourth level, three boxes
    // are checked.
    for (int arriba = kRUT; arriba < f; ++arriba) {
        if (!cajas.at(arriba)->text().trimmed().isEmpty()) continue;
        MsgBox(f == ImpresionProductos::SLinea ? QStringLiteral("! HAY QUE CAPTURAR EL NIVEL SUPERIOR PRIMERO ! ")
                                               : QStringLiteral("! HAY QUE CAPTURAR LOS NIVELES SUPERIOR PRIMERO ! "),
               vbOKOnly);
        cajas.at(f)->clear();
        // Raises toggled, so casillaCambiada also disables the box and its lookup button.
        chk.at(f)->setChecked(false);
        return false;
    }
    return true;
}

void frmcatproducto::agregaClave(sText* caja, const QString& clave)
{
    // A box holding "12" that receives 7 becomes "12,7"; a box with only blanks counts as empty,
    // and its content is replaced rather than extended.
    caja->setText(caja->text().trimmed().isEmpty() ? clave : caja->text() + u',' + clave);
    if (caja->isEnabled()) caja->setFocus(Qt::OtherFocusReason);
    caja->setCursorPosition(int(caja->text().size()));
}

void frmcatproducto::Busca(int f)
{
    if (f < 0) {
        QString codigo = LocalizaProducto().trimmed();
        // An empty text and "0" both mean that no product was chosen, and the box is left
        // untouched.
        if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        agregaClave(sTxtCLI, codigo);
        return;
    }
    const Filtro& d = kFiltros[f];
    // Tests the first character of the table name, so an empty string ends the call here.
    if (!*d.tabla) return;
    // The heading for the first level is made from the company's own name for it, which is known
    // only at run time; that is why its row in kFiltros has none.
    LocalizarCampos campos =
        CamposBusqueda(f == kRUT ? QStringLiteral("Catálogo de ") + Parametros.EMP_NomLinea : u8(d.encabezado),
                       u8(d.tabla), u8(d.clave), u8(d.descripcion), 5);
    campos.FldFind = 1;
    campos.TipoFldCve = 1;
    if (f > kRUT && f <= ImpresionProductos::SSSLinea) {
        // The lower levels list the rows under the lines typed.
        QString condicion;
        // The condition is built from the first level's box even when looking up the third or
        // fourth level; the levels in between do not narrow the search. The text returned by the
        // call replaces what was typed in that box, and the condition and its values travel
        // together in campos.
        cajas.at(kRUT)->setText(SQL::CondicionRangos(condicion, campos.FldFiltroValores, QStringLiteral("LIN_Clave"),
                                                     cajas.at(kRUT)->text(), false));
        campos.FldFiltro = condicion;
    }
    const int clave = Localiza(campos);
    // Only a positive key is added, so a lookup that ends with 0 changes nothing.
    if (clave > 0) agregaClave(cajas.at(f), QString::number(clave));
}

int frmcatproducto::Localiza(const LocalizarCampos& campos)
{
    // toInt() yields 0 for an empty or non-numeric answer, which Busca treats as no choice.
    return Localizar::Elige(this, campos).toInt();
}

QString frmcatproducto::LocalizaProducto()
{
    return LocalizarProd::Elige(this);
}

OpcionesCatalogoProductos frmcatproducto::Opciones() const
{
    OpcionesCatalogoProductos o;
    o.productos = sTxtCLI->text();
    for (int f = 0; f < 8; ++f)
        o.filtros[f] = {chk.at(f)->isChecked(), cajas.at(f)->text()};
    o.numerico = OptionNumerico->isChecked();
    o.todos = optTodos->isChecked();
    // The options share one parent, so the radio buttons exclude each other and one match is
    // found. Index 0 is no grouping, 1 the supplier and 4 the first classification level, each one
    // above its row in kFiltros.
    for (int i = 0; i < agrupaciones.size(); ++i)
        if (agrupaciones.at(i)->isChecked()) o.agrupacion = AgrupacionProductos(i);
    return o;
}

ImpresionProductos::Resultado frmcatproducto::ImprimeCatalogo()
{
    // Taken before printing and used again afterwards, so the decision on which boxes to rewrite
    // rests on the choices that were printed.
    const OpcionesCatalogoProductos o = Opciones();
    // The inner scope ends espera's life as soon as Imprime returns, before the boxes are touched.
    const ImpresionProductos::Resultado r = [&o] {
        const PunteroEspera espera;
        return ImpresionProductos().Imprime(o, sPrinter());
    }();
    // Filters that were off or blank keep their box as it is. The products' box is not rewritten
    // here; its codes are fitted while they are typed.
    for (int f = 0; f < 8; ++f)
        if (o.filtros[f].activo && !o.filtros[f].lista.trimmed().isEmpty()) cajas.at(f)->setText(r.listas[f]);
    return r;
}

} // namespace talvero
