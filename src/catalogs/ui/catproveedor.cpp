// CatProveedor: the window "Catálogo de Proveedores" (menu MantProv2).
#include "catalogs/ui/catproveedor.h"

#include "controls/ui/filabotones.h"
#include "catalogs/ui/controlesimpresion.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/opcionconfoco.h"
#include "controls/ui/stext.h"
#include "core/globales.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/punteroespera.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>
#include <tuple>

namespace talvero {

namespace {

// A single number (whose code a label names), a list of numbers and ranges, or neither.
enum class Lista { Numero, Varios, Invalida };
// Sorts a text by its form: "12" is Numero, "1,3,5-12" is Varios, "1,a" is Invalida. An empty text
// is Varios, because the second pattern also matches nothing at all. The number is written only
// for Numero; one too large for an int arrives as 0, which callers treat as no valid code.
Lista tipoDeLista(const QString& texto, int* numero = nullptr)
{
    static const QRegularExpression uno(QStringLiteral("^\\s*(\\d+)\\s*$"));
    static const QRegularExpression varios(QStringLiteral("^[\\d\\s,\\-]*$"));
    // The single number is tried first, since the wider pattern would match it too.
    if (const auto m = uno.match(texto); m.hasMatch()) {
        if (numero) *numero = m.captured(1).toInt();
        return Lista::Numero;
    }
    return varios.match(texto).hasMatch() ? Lista::Varios : Lista::Invalida;
}

QDate fecha(const sText* caja)
{
    // An empty box or an impossible day such as 31/02/2024 gives an invalid QDate, not an error.
    return QDate::fromString(caja->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A frame of buttons one under another, each with the hint it writes while it has the focus and
// its events sent to the window.
template <class Boton>
QGroupBox* marco(QWidget* ventana, const QString& titulo, const QList<std::pair<QString, QString>>& textosYPistas,
                 QList<Boton*>& botones)
{
    auto* caja = new QGroupBox(titulo, ventana);
    auto* columna = new QVBoxLayout(caja);
    for (const auto& [texto, pista] : textosYPistas) {
        auto* boton = new Boton(texto, caja);
        // The hint travels with the button as a property; the window's eventFilter reads it by
        // this same name when the focus arrives.
        boton->setProperty("pista", pista);
        boton->installEventFilter(ventana);
        // The order of the texts becomes the index in this list, and Filtros reads the buttons by
        // that index.
        botones << boton;
        columna->addWidget(boton);
    }
    return caja;
}

} // namespace

// The focus leaves a box while QWidget's own destruction runs, after this one: the box's
// "editing finished" must not reach a window that is no longer there.
CatProveedor::~CatProveedor()
{
    // Only the numbered boxes are walked, as they are the ones whose end of editing is connected
    // to CajaEditada.
    for (sText* caja : RtxtBox1)
        caja->disconnect(this);
}

CatProveedor::CatProveedor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CatProveedor"));
    setWindowTitle(QStringLiteral("Catálogo de Proveedores"));
    setProperty("HelpContextID", 2200);

    auto* ayuda =
        new QLabel(QStringLiteral("Si deja los recuadros de abajo vacios, se asumirá que quiere imprimir todos los "
                                  "proveedores. O puede imprimir solo algunos seleccionándolos de acuerdo a la "
                                  "opción que más le convenga"),
                   this);
    ayuda->setObjectName(QStringLiteral("Label2"));
    ayuda->setWordWrap(true);

    // Qt's default tab order is the order of creation, so building filters, options and buttons in
    // this sequence makes the focus go down the window as the eye does.
    QGridLayout* filtros = construyeFiltros();
    QHBoxLayout* opciones = construyeOpciones();
    QHBoxLayout* botones = construyeBotones();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(ayuda);
    todo->addLayout(filtros);
    todo->addLayout(opciones);
    todo->addLayout(botones);
    setMinimumWidth(600);
    resize(640, 560);
}

// The boxes of the filters: one for each field, the range of dates and how to write a list.
QGridLayout* CatProveedor::construyeFiltros()
{
    auto* filtros = new QGridLayout;
    // The position of a title is the row in the grid and the index in RtxtBox1. CajaEditada,
    // Filtros and ImprimeListado use those numbers directly (4 state, 8 kind of person, 9 group),
    // so a title added in the middle means changing them as well.
    const QStringList titulos{QStringLiteral("Clave"),           QStringLiteral("Nombre"),
                              QStringLiteral("Ciudad"),          QStringLiteral("Municipio"),
                              QStringLiteral("Entidad Fed."),    QStringLiteral("País"),
                              QStringLiteral("Código Postal"),   QStringLiteral("Fecha de Alta"),
                              QStringLiteral("Tipo de Persona"), QStringLiteral("Grupo")};
    lblEntidad = new QLabel(this);
    lblTipoPersona = new QLabel(this);
    lblGrupo = new QLabel(this);
    for (int i = 0; i < 10; ++i) {
        auto* caja = new sText(this);
        caja->setObjectName(QStringLiteral("RtxtBox1_%1").arg(i));
        caja->setIndex(i);
        RtxtBox1 << caja;
        filtros->addWidget(new QLabel(titulos.at(i), this), i, 0);
        filtros->addWidget(caja, i, 1);
        // The index is captured by value, so each box keeps its own number after the loop has
        // ended.
        connect(caja, &sText::editingFinished, this, [this, i] { CajaEditada(i); });
    }
    // Rows 4, 8 and 9 take a code, and the label beside each shows the name that CajaEditada finds
    // for it.
    filtros->addWidget(lblEntidad, 4, 2);
    filtros->addWidget(lblTipoPersona, 8, 2);
    filtros->addWidget(lblGrupo, 9, 2);
    // The key comes by reference; setting it to 0 marks it as used before the search opens.
    connect(RtxtBox1[4], &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF3) return;
        tecla = 0;
        BuscaEstado();
    });
    // Esc in the first box closes the window. It is the end of the way back: SALIR goes to
    // Imprimir, Imprimir to this box.
    connect(RtxtBox1[0], &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        GLOBALES::Descarga(this);
    });
    auto* rango = new QHBoxLayout;
    stFecha1 = new sText(this);
    stFecha1->setObjectName(QStringLiteral("stFecha1"));
    stFecha2 = new sText(this);
    stFecha2->setObjectName(QStringLiteral("stFecha2"));
    for (sText* f : {stFecha1, stFecha2})
        f->setPlaceholderText(QStringLiteral("DD/MM/AAAA"));
    rango->addWidget(stFecha1);
    rango->addWidget(new QLabel(QStringLiteral("a"), this));
    rango->addWidget(stFecha2);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha de alta"), this), 10, 0);
    filtros->addLayout(rango, 10, 1);
    QLabel* label5 = AyudaRangos(
        this, QStringLiteral("Escriba los rangos separados por guión       ó los  intervalos separados por coma.     "
                             "Ejemplo 1,3,5-12,14,20-23"));
    filtros->addWidget(label5, 11, 1, 1, 2);
    // Only the column of the boxes grows with the window; titles and names keep their width.
    filtros->setColumnStretch(1, 1);
    return filtros;
}

// The kinds of supplier, the order and the format.
QHBoxLayout* CatProveedor::construyeOpciones()
{
    QGroupBox* clases = marco(
        this, QStringLiteral("Proveedores"),
        {{QStringLiteral("Local"), QStringLiteral("Habilite esta opción si desea imprimir los proveedores locales")},
         {QStringLiteral("Nacional"),
          QStringLiteral("Habilite esta opción si desea imprimir los proveedores Nacionales")},
         {QStringLiteral("Extranjero"),
          QStringLiteral("Habilite esta opción si desea imprimir los proveedores Extranjeros")}},
        Check1);
    // All three kinds start checked, so a user who touches nothing asks for local, national and
    // foreign suppliers alike.
    for (int i = 0; i < Check1.size(); ++i) {
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(true);
    }
    QGroupBox* orden = marco(
        this, QStringLiteral("Orden"),
        {{QStringLiteral("Numérico"),
          QStringLiteral(
              "Habilite esta opción si desea imprimir el catálogo de proveedores en orden ascendente numérico")},
         {QStringLiteral("Alfabético"),
          QStringLiteral(
              "Habilite esta opción si desea imprimir el catálogo de proveedores en orden ascendente alfabético")}},
        Option1);
    // The window opens with numeric order here and with the short format, key and name, further
    // down.
    Option1[0]->setChecked(true);
    QGroupBox* formato = marco(
        this, QStringLiteral("Formato"),
        {{QStringLiteral("Completo"),
          QStringLiteral("Habilite esta opción si desea imprimir todos los datos del proveedor.")},
         {QStringLiteral("Clave y   Nombre"),
          QStringLiteral("Habilite esta opción si desea que se imprima solo la clave y el nombre del proveedor")}},
        Option2);
    Option2[1]->setChecked(true);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(clases);
    opciones->addWidget(orden);
    opciones->addWidget(formato);
    return opciones;
}

// Imprimir and Salir.
QHBoxLayout* CatProveedor::construyeBotones()
{
    // Both members get their button here, so the connections below must come after this line.
    std::tie(Imprimir, SALIR) = BotonesImpresion(this, QStringLiteral("Imprimir"), QStringLiteral("SALIR"));
    connect(Imprimir, &chameleonButton::Click, this, [this] { ImprimeListado(); });
    connect(Imprimir, &chameleonButton::GotFocus, this, [] { StatusHint::instance().clear(); });
    connect(SALIR, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    connect(Imprimir, &chameleonButton::KeyDown, this, [this](int& tecla, int&) {
        if (tecla == vbKeyEscape) RtxtBox1[0]->setFocus();
    });
    connect(SALIR, &chameleonButton::KeyDown, this, [this](int& tecla, int&) {
        if (tecla == vbKeyEscape) Imprimir->setFocus();
    });

    return FilaBotones({Imprimir, SALIR});
}

// Copies the window into plain values without judging them: lists go as typed, in the same index
// order as the titles of construyeFiltros.
FiltrosProveedores CatProveedor::Filtros() const
{
    FiltrosProveedores f;
    f.claves = RtxtBox1[0]->text();
    f.nombre = RtxtBox1[1]->text();
    f.ciudad = RtxtBox1[2]->text();
    f.municipio = RtxtBox1[3]->text();
    f.estados = RtxtBox1[4]->text();
    f.pais = RtxtBox1[5]->text();
    f.codigosPostales = RtxtBox1[6]->text();
    f.fechas = RtxtBox1[7]->text();
    f.tipos = RtxtBox1[8]->text();
    f.grupos = RtxtBox1[9]->text();
    // A date that is blank or cannot be read goes on as an invalid QDate.
    f.desde = fecha(stFecha1);
    f.hasta = fecha(stFecha2);
    f.local = Check1[0]->isChecked();
    f.nacional = Check1[1]->isChecked();
    f.extranjero = Check1[2]->isChecked();
    // One button of each pair is enough: numerico false means alphabetical, completo false means
    // key and name only.
    f.numerico = Option1[0]->isChecked();
    f.completo = Option2[0]->isChecked();
    return f;
}

// Runs the listing with the buttons off and then brings the boxes up to date with the lists as
// they stand in the filters after printing.
CatalogoProveedores::Resultado CatProveedor::ImprimeListado()
{
    // A local copy that can change, because its lists are read again after Imprime.
    FiltrosProveedores f = Filtros();
    // With both buttons disabled, a second click can neither start another listing nor close the
    // window through SALIR during this one.
    Imprimir->setEnabled(false);
    SALIR->setEnabled(false);
    CatalogoProveedores::Resultado r;
    try {
        // The guard lasts until the try block ends, so it is also released when Imprime throws,
        // before the handler runs.
        const PunteroEspera espera;
        r = CatalogoProveedores::Imprime(f, sPrinter());
    } catch (...) {
        // The buttons must come back on the failing path too, or the window would stay without
        // them; the exception then goes on to the caller.
        Imprimir->setEnabled(true);
        SALIR->setEnabled(true);
        throw;
    }
    Imprimir->setEnabled(true);
    SALIR->setEnabled(true);
    // Pairs each list with the index of its box. Name, city, municipality and country are free
    // text and are not written back.
    const QList<std::pair<int, QString>> limpias{{0, f.claves}, {4, f.estados}, {6, f.codigosPostales},
                                                 {7, f.fechas}, {8, f.tipos},   {9, f.grupos}};
    // A box the user left blank stays blank, whatever its list holds now; the others show the list
    // from the filters.
    for (const auto& [i, texto] : limpias)
        if (!RtxtBox1[i]->text().trimmed().isEmpty()) RtxtBox1[i]->setText(texto);
    // This comes after the buttons are enabled, because a disabled widget cannot take the focus.
    // After a printed listing the focus is not moved.
    if (!r.impreso) Imprimir->setFocus();
    return r;
}

// Checks the three coded boxes when their editing ends and names a single code. In box 8, "2"
// shows EMPRESA, "3" is cleared as out of range, and "1-2" stays with an empty label, since a list
// has no single name.
void CatProveedor::CajaEditada(int i)
{
    if (i != 4 && i != 8 && i != 9) return;
    sText* caja = RtxtBox1[i];
    int numero = 0;
    const Lista lista = tipoDeLista(caja->text(), &numero);
    // Text that is neither a number nor a list is removed at once, so it does not reach the
    // filters.
    if (lista == Lista::Invalida) caja->clear();
    if (i == 4) {
        // The state's name comes from the database, unlike the two fixed lists below, so only a
        // single positive code is worth a query.
        if (lista != Lista::Numero || numero <= 0) return;
        try {
            db::Recordset rs =
                gCnn.execute(QStringLiteral("SELECT ESA_Descripcion FROM GEN_Estado WHERE ESA_Clave = ?"), {numero});
            if (!rs.eof()) lblEntidad->setText(MenuModulo::NzTexto(rs.value(0)));
        } catch (const std::exception& e) {
            GLOBALES::ManejaErrorADO(e);
        }
        return;
    }
    // The codes count from 1 and follow the order of these names, hence the numero - 1 below. Box
    // 9 accepts 1 to 3, box 8 only 1 and 2.
    const QStringList nombres = i == 8 ? QStringList{QStringLiteral("PERSONA"), QStringLiteral("EMPRESA")}
                                       : QStringList{QStringLiteral("Prov. de BIENES"),
                                                     QStringLiteral("Prov. de SERVICIOS"), QStringLiteral("Varios")};
    QLabel* etiqueta = i == 8 ? lblTipoPersona : lblGrupo;
    if (lista == Lista::Numero && numero >= 1 && numero <= nombres.size()) {
        etiqueta->setText(nombres.at(numero - 1));
    } else if (lista == Lista::Numero || lista == Lista::Invalida) {
        caja->clear();
        etiqueta->clear();
    } else {
        // Reached by a list and by an empty box: the text stays, and the name of an earlier code
        // goes.
        etiqueta->clear();
    }
}

void CatProveedor::BuscaEstado()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LocalizarCampos busca = CamposBusqueda(QStringLiteral("ENTIDAD FEDERATIVA"), QStringLiteral("GEN_Estado"),
                                           QStringLiteral("ESA_Clave"), QStringLiteral("ESA_Descripcion"), 10);
    busca.OrderBy = QStringLiteral("ESA_DEscripcion ASC");
    busca.TipoFldCve = 1;
    busca.FldFind = 1;
    // Override cursors stack, so this undoes the one set above, and does it before the search
    // opens and waits for the user.
    QApplication::restoreOverrideCursor();
    const int clave = Localizar::Elige(this, busca).toInt();
    // A choice that does not convert to a positive number, as when nothing was picked, leaves the
    // box and its label untouched.
    if (clave <= 0) return;
    RtxtBox1[4]->setText(QString::number(clave));
    // Text set from code is not an edit by the user, so the name of the state is looked up here at
    // once.
    CajaEditada(4);
    RtxtBox1[4]->end(false);
}

void CatProveedor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // centring then would move the window and take the focus from where the user left it.
    if (event->spontaneous()) return;
    GLOBALES::CentraForma(this);
    RtxtBox1[0]->setFocus(Qt::OtherFocusReason);
}

// The kinds and options write their hint while they have the focus; Enter and Esc move on and back.
bool CatProveedor::eventFilter(QObject* watched, QEvent* event)
{
    // A watched widget without the property gives an empty text, which clears the previous hint.
    // The event is not consumed here and goes on to the widget.
    if (event->type() == QEvent::FocusIn) StatusHint::instance().setText(watched->property("pista").toString());
    // No value means the event is not a step; otherwise true goes forward and false back.
    if (const std::optional<bool> adelante = PasoEnterEsc(event)) {
        focusNextPrevChild(*adelante);
        // Returning true keeps the key from the button, which therefore does not act on it as well
        // as losing the focus.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CatProveedor::closeEvent(QCloseEvent* event)
{
    // The hint line is a single shared instance, so the last hint would outlive this window if it
    // were not cleared.
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

} // namespace talvero
