// frmImprimeREQUISICIONES: the window "Relación de Requisiciones al Almacén" (menu RepInvfisico4).
#include "inventory/ui/listadomovimientos.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/fondo.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_codigos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "inventory/requisicion_listado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero::Inventario {

namespace {

// The options' colours: not chosen, chosen, with the focus or just clicked.
const QColor kGris(245, 245, 245);
const QColor kAmarillo(255, 255, 0);
const QColor kVerde(0, 255, 0);

// Builds the object name of one element of a control array: "sText1" with 7 gives "sText1(7)".
QString nombreArreglo(const char* arreglo, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(i);
}

} // namespace

// The boxes and options are built first, because the defaults further down write into them through
// the maps and lists those two methods fill. The buttons are connected last.
VentanaListado::VentanaListado(const Definicion& definicion, QWidget* parent)
    : VentanaInventario(parent), d_(definicion)
{
    setObjectName(d_.nombre);
    setWindowTitle(d_.caption);
    BotonesReporte(this, IMPRIMIR, SALIR);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->addWidget(construyeCajas());
    cuerpo->addWidget(construyeOpciones());
    MarcoReporte(this, d_.titulo, cuerpo, IMPRIMIR, SALIR);
    FijaTamano(860, 600);
    rGenerales::InstalaTeclaComoTab(this);
    // The filter installed last runs first: the boxes' own keys (F3, and Enter writing the
    // product box's codes in their form) come before Enter moves on as Tab.
    for (QLineEdit* caja : std::as_const(sText1)) {
        caja->removeEventFilter(this);
        caja->installEventFilter(this);
    }

    // Defaults of an opening.
    StatusHint::instance().clear();
    // On 15 March 2003, box 5 opens with 01/3/2003 when inicioDeMes is set and with 15/03/2003
    // when it is not. Box 6 opens with the current day in both cases.
    const QDate hoy = QDate::currentDate();
    FijaTexto(5, d_.inicioDeMes ? QStringLiteral("01/%1/%2").arg(hoy.month()).arg(hoy.year())
                                : hoy.toString(QStringLiteral("dd/MM/yyyy")));
    FijaTexto(6, hoy.toString(QStringLiteral("dd/MM/yyyy")));
    // The colour is set by hand because eventFilter repaints a check box only when the focus comes
    // or goes. setChecked emits toggled but not clicked, so a box tied to a text box enables it
    // here, while DetalleCambiado does not run.
    for (QCheckBox* c : std::as_const(Check2)) {
        c->setChecked(true);
        PintaFondo(c, kAmarillo);
    }
    optEstatus.first()->setChecked(true);
    // Both initial values are positions in the option lists, so a definition has to keep them
    // between 0 and 5.
    OpcAgrupador.at(d_.agrupacionInicial)->setChecked(true);
    OpcOrden.at(d_.ordenInicial)->setChecked(true);
    // A user tied to a warehouse starts with its key in box 3 and grouped by option 1, "Almacén".
    // This comes after the definition's initial grouping so that it overrides it, and before the
    // painting so that the right option turns yellow.
    if (gAlmacenUsuario != 0) {
        FijaTexto(3, QString::number(gAlmacenUsuario));
        OpcAgrupador.at(1)->setChecked(true);
    }
    // Checking an option from code does not colour it. Both groups are painted once their final
    // choice is known, in yellow since none was clicked.
    pintaGrupo(OpcAgrupador, false);
    pintaGrupo(OpcOrden, false);

    connect(IMPRIMIR, &chameleonButton::Click, this, &VentanaListado::Imprime);
    connect(SALIR, &chameleonButton::Click, this, [this] {
        StatusHint::instance().clear();
        Administracion::CierraVentana(this);
    });
}

// Lays the definition's boxes out one per row, in the order of the list, and registers each in
// sText1 under its index. The rest of the class reaches the boxes by that index and not by their
// position on screen.
QWidget* VentanaListado::construyeCajas()
{
    auto* marco = new QGroupBox(this);
    auto* g = new QGridLayout(marco);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int fila = 0;
    for (const Caja& k : std::as_const(d_.cajas)) {
        auto* caja = new QLineEdit(marco);
        caja->setObjectName(nombreArreglo("sText1", k.indice));
        caja->setMaxLength(100);
        // The hint travels with the box as a dynamic property; eventFilter reads it back when the
        // box takes the focus.
        caja->setProperty("pista", k.pista);
        caja->installEventFilter(this);
        sText1.insert(k.indice, caja);
        // Box 6 shares the row of box 5, so it is placed at fila - 1 and skips the increment. This
        // needs box 5 to come directly before it in the list. In the requisitions listing box 5
        // takes row 5 and moves fila to 6, box 6 goes back to row 5, and box 7 gets row 6. Box 6
        // has no entry in Label1.
        if (k.indice == 6) {
            // "Al" sits beside "Del".
            auto* al = new QLabel(QStringLiteral("Al"), marco);
            g->addWidget(al, fila - 1, 3);
            g->addWidget(caja, fila - 1, 4);
            caja->setMaximumWidth(110);
            continue;
        }
        auto* etiqueta = new QLabel(k.etiqueta, marco);
        etiqueta->setObjectName(nombreArreglo("Label1", k.indice));
        Label1.insert(k.indice, etiqueta);
        // Only these labels open their catalogue with the mouse. The others get neither the hand
        // cursor nor the event filter.
        if (k.etiquetaBusca) {
            etiqueta->setCursor(Qt::PointingHandCursor);
            etiqueta->installEventFilter(this);
        }
        g->addWidget(etiqueta, fila, 0);
        if (k.indice == 5) {
            g->addWidget(new QLabel(QStringLiteral("Del"), marco), fila, 1);
            g->addWidget(caja, fila, 2);
            caja->setMaximumWidth(110);
        } else {
            // Other boxes span columns 1 to 4, the width the two dates share with their "Del" and
            // "Al" labels.
            g->addWidget(caja, fila, 1, 1, 4);
        }
        ++fila;
    }
    auto* instruccion =
        new QLabel(QStringLiteral("Escriba los rangos separados por guión       o los  intervalos separados "
                                  "por coma.     Ejemplo 1,3,5-12,14,20-23"),
                   marco);
    instruccion->setObjectName(QStringLiteral("Label8"));
    g->addWidget(instruccion, fila, 0, 1, 5);
    g->setColumnStretch(4, 1);
    return marco;
}

// Builds the three option groups and the print check boxes in one row. The lists are filled in the
// order of the texts, and that position is the value later handed to the listing.
QWidget* VentanaListado::construyeOpciones()
{
    auto* fila = new QWidget(this);
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    // Each group gets a frame of its own as the parent of its buttons. Qt makes radio buttons
    // exclusive among those with the same parent, so the three groups can be chosen independently.
    auto grupo = [&](const QString& titulo, const char* arreglo, const QStringList& textos,
                     QList<QRadioButton*>& lista) {
        auto* marco = new QGroupBox(titulo, fila);
        auto* v = new QVBoxLayout(marco);
        v->setSpacing(2);
        for (int i = 0; i < textos.size(); ++i) {
            auto* o = new QRadioButton(textos.at(i), marco);
            o->setObjectName(nombreArreglo(arreglo, i));
            o->installEventFilter(this);
            PintaFondo(o, kGris);
            v->addWidget(o);
            lista << o;
        }
        v->addStretch();
        h->addWidget(marco);
    };
    grupo(QStringLiteral("Filtro:"), "optEstatus",
          {QStringLiteral("Procesados"), QStringLiteral("Eliminados"), QStringLiteral("Sin Procesar")}, optEstatus);
    // The position of a text is its code: 0 is the date, 1 the warehouse and 5 the product, and
    // other methods refer to these numbers directly. Inserting or reordering a text changes what
    // they select.
    grupo(QStringLiteral("Agrupar por:"), "OpcAgrupador",
          {QStringLiteral("Fecha"), QStringLiteral("Almacén"), d_.opcionDestino, QStringLiteral("Tipo de Movimiento"),
           QStringLiteral("Sin Agrupar"), QStringLiteral("Producto")},
          OpcAgrupador);
    // These positions differ from those of the grouping: "Almacén" is 1 there but 2 here, and
    // "Folio" exists only here. An index of one group must not be used on the other.
    grupo(QStringLiteral("Orden:"), "OpcOrden",
          {QStringLiteral("Fecha"), QStringLiteral("Folio"), QStringLiteral("Almacén"), d_.opcionDestino,
           QStringLiteral("Tipo de Movimiento"), QStringLiteral("Producto")},
          OpcOrden);
    auto* imprimir = new QGroupBox(QStringLiteral("Imprimir:"), fila);
    auto* v = new QVBoxLayout(imprimir);
    for (const Casilla& k : std::as_const(d_.casillas)) {
        auto* c = new QCheckBox(k.texto, imprimir);
        c->setObjectName(nombreArreglo("Check2", k.indice));
        c->setToolTip(k.pista);
        c->installEventFilter(this);
        Check2.insert(k.indice, c);
        v->addWidget(c);
        // Connected to clicked, so only the user's action resets the options; setting the box from
        // code does not.
        if (k.indice == d_.casillaDetalle) connect(c, &QCheckBox::clicked, this, &VentanaListado::DetalleCambiado);
        // A check box can govern one text box: clearing it disables that box and its label. A
        // negative index means it governs none, and an index without a box or label is passed
        // over.
        if (k.caja >= 0)
            connect(c, &QCheckBox::toggled, this, [this, caja = k.caja](bool marcada) {
                if (QLineEdit* t = sText1.value(caja)) t->setEnabled(marcada);
                if (QLabel* l = Label1.value(caja)) l->setEnabled(marcada);
            });
    }
    v->addStretch();
    h->addWidget(imprimir);
    // The lambda holds a pointer to the member list, which lives as long as the window. The
    // connection is made after both groups are filled. optEstatus is left out, so its buttons keep
    // the grey background they were created with.
    for (auto* grupoOpciones : {&OpcAgrupador, &OpcOrden})
        for (QRadioButton* o : std::as_const(*grupoOpciones))
            connect(o, &QRadioButton::clicked, this, [this, grupoOpciones] { pintaGrupo(*grupoOpciones, true); });
    return fila;
}

// Repaints the whole group, because choosing one option also unchecks another that still shows its
// old colour. conFoco decides between green and yellow for the chosen one.
void VentanaListado::pintaGrupo(const QList<QRadioButton*>& grupo, bool conFoco)
{
    for (QRadioButton* o : grupo)
        PintaFondo(o, o->isChecked() ? (conFoco ? kVerde : kAmarillo) : kGris);
}

// Option 5, the product, is available in both groups only while the detail is printed.
void VentanaListado::DetalleCambiado()
{
    const bool detalle = Detalle();
    OpcAgrupador.at(5)->setEnabled(detalle);
    OpcOrden.at(5)->setEnabled(detalle);
    // Without detail both groups go back to option 0, the date, whatever was chosen before.
    // Turning the detail on again enables option 5 but does not restore the earlier choice.
    if (!detalle) {
        OpcAgrupador.at(0)->setChecked(true);
        OpcOrden.at(0)->setChecked(true);
        pintaGrupo(OpcAgrupador, false);
        pintaGrupo(OpcOrden, false);
    }
}

// The result is the position of the chosen option: 0 "Procesados", 1 "Eliminados", 2 "Sin
// Procesar". With none chosen it is -1, as in Agrupacion and Orden.
int VentanaListado::Estatus() const
{
    for (int i = 0; i < optEstatus.size(); ++i)
        if (optEstatus.at(i)->isChecked()) return i;
    return -1;
}

int VentanaListado::Agrupacion() const
{
    for (int i = 0; i < OpcAgrupador.size(); ++i)
        if (OpcAgrupador.at(i)->isChecked()) return i;
    return -1;
}

int VentanaListado::Orden() const
{
    for (int i = 0; i < OpcOrden.size(); ++i)
        if (OpcOrden.at(i)->isChecked()) return i;
    return -1;
}

// A definition without a check box of that index yields null here, which counts as no detail.
bool VentanaListado::Detalle() const
{
    const QCheckBox* c = Check2.value(d_.casillaDetalle);
    return c && c->isChecked();
}

// A box the window does not have reads as empty text. This lets LeeFiltros ask for the common
// boxes without knowing the definition, but a caller cannot tell a missing box from an empty one.
QString VentanaListado::Texto(int caja) const
{
    const QLineEdit* c = sText1.value(caja);
    return c ? c->text() : QString();
}

void VentanaListado::FijaTexto(int caja, const QString& texto)
{
    if (QLineEdit* c = sText1.value(caja)) c->setText(texto);
}

// A box that is missing or disabled by its check box is passed over, and the focus stays where it
// was.
void VentanaListado::Foco(int caja)
{
    if (QLineEdit* c = sText1.value(caja); c && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
}

// ---- Lookups -------------------------------------------------------------------------------------

void VentanaListado::Busca(Busqueda busqueda, int caja)
{
    // Adds the filter to the fields CamposBusqueda prepares. Catalogues that pass no filter get an
    // empty one.
    auto campos = [](const QString& encabezado, const QString& tabla, const QString& clave, const QString& nombre,
                     int largo, const QString& filtro = {}) {
        LocalizarCampos k = CamposBusqueda(encabezado, tabla, clave, nombre, largo);
        k.FldFiltro = filtro;
        return k;
    };
    LocalizarCampos k;
    switch (busqueda) {
    case Busqueda::Departamentos:
        // Departments and directions come from the same table and share the name column. Only the
        // key column and the condition on DYD_ClaveDepa separate the two catalogues.
        k = campos(QStringLiteral("Catálogo de DEPARTAMENTOS"), QStringLiteral("GEN_DirecDepa"),
                   QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), 6,
                   QStringLiteral("DYD_ClaveDepa <> 0"));
        break;
    case Busqueda::Direcciones:
        k = campos(QStringLiteral("Catálogo de DIRECCIONES"), QStringLiteral("GEN_DirecDepa"),
                   QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), 6,
                   QStringLiteral("DYD_ClaveDepa = 0"));
        break;
    case Busqueda::Destinos:
        k = campos(d_.encabezadoDestinos, QStringLiteral("INV_TipoOrigenDestino"), QStringLiteral("TOD_Clave"),
                   QStringLiteral("TOD_Descripcion"), 3);
        break;
    case Busqueda::Almacenes:
        k = campos(QStringLiteral("Catálogo de Almacenes"), QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"),
                   QStringLiteral("ALM_Nombre"), 4);
        break;
    case Busqueda::Productos:
        k = campos(QStringLiteral("Catálogo de Productos"), QStringLiteral("GEN_Producto"),
                   QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                   int(Parametros.EMP_SegmentoProducto.size()) + 1);
        break;
    case Busqueda::Entradas:
        k = campos(QStringLiteral("Catálogo de ENTRADAS"), QStringLiteral("INV_TipoEntradaSalida"),
                   QStringLiteral("TES_Clave"), QStringLiteral("TES_Descripcion"), 3, QStringLiteral("TES_Tipo = 'E'"));
        break;
    case Busqueda::Salidas:
        k = campos(QStringLiteral("Catálogo de SALIDAS"), QStringLiteral("INV_TipoEntradaSalida"),
                   QStringLiteral("TES_Clave"), QStringLiteral("TES_Descripcion"), 3, QStringLiteral("TES_Tipo = 'S'"));
        break;
    // Boxes without a catalogue, such as the folios and the dates, end here when F3 is pressed:
    // the method returns before a search window opens.
    case Busqueda::Ninguna:
        return;
    }
    k.FldFind = 1;
    const QString elegido = talvero::Localizar::Elige(this, k);
    // An empty result or "0" counts as no choice, and the box keeps its text.
    if (elegido.isEmpty() || elegido == QLatin1String("0")) return;
    QLineEdit* c = sText1.value(caja);
    if (!c) return;
    // A choice is added to the list and does not replace it. With "1,3" in the box, choosing 7
    // gives "1,3,7"; with an empty box it gives "7".
    c->setText(c->text().trimmed().isEmpty() ? elegido : c->text() + u',' + elegido);
    c->setFocus(Qt::OtherFocusReason);
    // The cursor goes to the end with nothing selected, so the next key typed extends the list and
    // does not overwrite it.
    c->end(false);
}

// ---- The product box ---------------------------------------------------------------------------

void VentanaListado::SeparaCodigos(const QString& texto, QStringList& codigos, QStringList& separadores)
{
    codigos.clear();
    separadores.clear();
    // A code is stored only when its separator arrives. Text after the last separator is dropped,
    // so the caller has to end the string with one: "A1-B2" followed by a carriage return gives
    // two codes, with "-" and an empty text as separators.
    QString juntado;
    for (const QChar ch : texto) {
        if (ch != u'-' && ch != u',' && ch != u'\r') {
            juntado += ch;
            continue;
        }
        // The mode is set again for each code, so nothing carries over from the previous one. What
        // goes into the list is the code as ValidaCodigoNiveles leaves it.
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(juntado, modo);
        codigos << juntado;
        // The carriage return only marks the end and is stored as an empty separator. Both lists
        // keep the same length, and no mark is written after the last code.
        separadores << (ch == u'\r' ? QString() : QString(ch));
        juntado.clear();
    }
}

// Handles a key in the product box and returns true when the key must go no further. Box 7 has to
// exist, as it is used without a test; eventFilter ensures this by calling only when the key came
// from that box.
bool VentanaListado::teclaProducto(QKeyEvent* tecla)
{
    QLineEdit* c = sText1.value(7);
    // With an empty box there is nothing to rewrite, so the key follows its normal course, Enter
    // included.
    if (c->text().trimmed().isEmpty()) return false;
    const QString t = tecla->text();
    const QChar ch = t.isEmpty() ? QChar() : t.at(0);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Plain ASCII letters and digits are typed as usual. A letter such as ñ, beyond 127, is not
    // let through here and is dropped further down with the other printable keys.
    if (!enter && (ch.isLetterOrNumber() && ch.unicode() < 128)) return false;
    if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Escape || ch == u' ') return false;
    if (!enter && ch != u'-' && ch != u',') {
        // Other printable keys are dropped; moving keys pass.
        return !t.isEmpty();
    }
    QStringList codigos, separadores;
    // The separator just typed has not reached the box yet, so it is added here at the end of the
    // text, wherever the cursor stood. On Enter a carriage return takes its place to close the
    // last code.
    SeparaCodigos(c->text().trimmed() + (enter ? QStringLiteral("\r") : QString(ch)), codigos, separadores);
    QString nuevo;
    for (int i = 0; i < codigos.size(); ++i) {
        // The rebuilding stops at the first blank code and leaves out its separator and what
        // follows it.
        if (codigos.at(i).trimmed().isEmpty()) break;
        nuevo += codigos.at(i) + separadores.at(i);
    }
    c->setText(nuevo);
    c->end(false);
    // A hyphen or comma is already part of the rewritten text, so letting the key through would
    // write it twice. Enter is let through so that it can still move on to the next field.
    return !enter;
}

// Serves four kinds of control, told apart by their class. Returning true consumes the event;
// returning false lets the filters installed earlier and the control itself see it.
bool VentanaListado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
        if (evento->type() == QEvent::FocusIn) StatusHint::instance().setText(caja->property("pista").toString());
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            const int indice = sText1.key(caja, -1);
            // F3 is consumed in each of the boxes, including those without a catalogue. The
            // definition is searched by index because it is what says which catalogue belongs to
            // the box.
            if (tecla->key() == Qt::Key_F3) {
                for (const Caja& k : std::as_const(d_.cajas))
                    if (k.indice == indice) Busca(k.busqueda, indice);
                return true;
            }
            if (indice == 7 && teclaProducto(tecla)) return true;
        }
        // The event goes on, so Enter still reaches the filter that turns it into Tab, and
        // ordinary keys reach the box.
        return false;
    }
    // A press on a label does the same as F3 in its box, using the index both share.
    if (auto* etiqueta = qobject_cast<QLabel*>(objeto); etiqueta && evento->type() == QEvent::MouseButtonPress) {
        const int indice = Label1.key(etiqueta, -1);
        for (const Caja& k : std::as_const(d_.cajas))
            if (k.indice == indice && k.etiquetaBusca) Busca(k.busqueda, indice);
        return true;
    }
    if (auto* opcion = qobject_cast<QRadioButton*>(objeto)) {
        const bool agrupador = OpcAgrupador.contains(opcion);
        const QList<QRadioButton*>& grupo = agrupador ? OpcAgrupador : OpcOrden;
        // The status options belong to neither group and leave here, before the painting. Without
        // this test they would be treated as part of OpcOrden.
        if (!agrupador && !OpcOrden.contains(opcion)) return false;
        if (evento->type() == QEvent::FocusIn) PintaFondo(opcion, kVerde);
        // The whole group is repainted on leaving, so an option that had the focus but was not
        // chosen goes back to grey and the chosen one shows yellow.
        if (evento->type() == QEvent::FocusOut) pintaGrupo(grupo, false);
        return false;
    }
    if (auto* casilla = qobject_cast<QCheckBox*>(objeto)) {
        if (evento->type() == QEvent::FocusIn) {
            StatusHint::instance().setText(casilla->toolTip());
            PintaFondo(casilla, kVerde);
        }
        // While it has the focus the box stays green whether ticked or not; its state shows in the
        // colour only once the focus leaves.
        if (evento->type() == QEvent::FocusOut) PintaFondo(casilla, casilla->isChecked() ? kAmarillo : kGris);
        return false;
    }
    return VentanaInventario::eventFilter(objeto, evento);
}

// The boxes that listings share, with fixed indices. LeeFiltros, Devuelve, the constructor and the
// product key handling use the numbers 3 to 7 directly, so these cannot be renumbered here alone.
// Box 6 must stay right after box 5 for the layout.
QList<VentanaListado::Caja> VentanaListado::CajasComunes()
{
    using B = Busqueda;
    return {
        {3, QStringLiteral("Almacen(es):"),
         QStringLiteral("Teclee la clave o rango de claves de Almacenes. Numérico hasta 999 VACIO para indicar TODOS. "
                        "<F3> Catálogo"),
         B::Almacenes, true},
        {4, QStringLiteral("Folios:"),
         QStringLiteral("Teclee el folio o rango de Folios. Numérico hasta 9999999 Vacio para indicar TODOS."),
         B::Ninguna, false},
        {5, QStringLiteral("Fecha:"), QStringLiteral("Fecha Inicial del reporte DD/MM/AAAA Ej. 24/03/2003"), B::Ninguna,
         false},
        {6, QStringLiteral("Al"), QStringLiteral("Fecha Final del reporte DD/MM/AAAA Ej. 24/03/2003"), B::Ninguna,
         false},
        {7, QStringLiteral("Producto(s):"),
         QStringLiteral(
             "Teclee el codigo o rango de codigos de Productos. Alfanumerico hasta 24 caracteres, VACIO para "
             "indicar TODOS. <F3> Catálogo"),
         B::Productos, true},
    };
}

// The index 2 given here is the one a definition has to repeat in casillaDetalle.
VentanaListado::Casilla VentanaListado::CasillaDetalle()
{
    return {2, QStringLiteral("Detalle de Productos"),
            QStringLiteral("active esta opcion para  imprimir por detalle o desactive para imprimir por resumen")};
}

// Copies the shared boxes and options into the filters. The texts go as typed, with no check of
// ranges or dates here, and an option group without a choice gives -1.
void VentanaListado::LeeFiltros(FiltrosListado& f) const
{
    f.almacenes = Texto(3);
    f.folios = Texto(4);
    f.fechaDel = Texto(5);
    f.fechaAl = Texto(6);
    f.productos = Texto(7);
    f.estatus = Estatus();
    f.agrupacion = Agrupacion();
    f.orden = Orden();
    f.detalle = Detalle();
}

// Puts the filter texts back in the boxes, as f holds them after the run, so the user sees any
// rewriting the listing made. The window's own boxes come as pairs of index and text. The dates
// are not written back; a missing one only moves the focus to its box, 5 or 6.
void VentanaListado::Devuelve(const FiltrosListado& f, const QList<std::pair<int, QString>>& propias,
                              ResultadoListado resultado)
{
    for (const auto& [caja, texto] : propias)
        FijaTexto(caja, texto);
    FijaTexto(3, f.almacenes);
    FijaTexto(4, f.folios);
    FijaTexto(7, f.productos);
    if (resultado == ResultadoListado::SinFechaInicio) Foco(5);
    if (resultado == ResultadoListado::SinFechaFin) Foco(6);
}

void VentanaListado::Imprime()
{
    StatusHint::instance().clear();
    // Both buttons stay disabled until the listing returns, so the user can neither start a second
    // one nor close the window from SALIR in the meantime.
    IMPRIMIR->setEnabled(false);
    SALIR->setEnabled(false);
    ConReloj([&] { d_.imprime(*this); });
    IMPRIMIR->setEnabled(true);
    SALIR->setEnabled(true);
}

// ---- The requisitions listing -----------------------------------------------------------------------

namespace {

// The boxes 0, 1, 2, 8 and 9 exist only in this listing, so they are read here, after LeeFiltros
// has filled the shared part of the same structure.
void imprimeRequisiciones(VentanaListado& v)
{
    FiltrosListadoRequisiciones f;
    v.LeeFiltros(f);
    f.departamentos = v.Texto(0);
    f.direcciones = v.Texto(1);
    f.destinos = v.Texto(2);
    f.referencias = v.Texto(8);
    f.ordenes = v.Texto(9);
    const ResultadoListado r = ImprimeListadoRequisiciones(f);
    // The pairs are built after the listing has run, so they carry the texts as f holds them by
    // then. Building them before the call would put the typed texts back.
    v.Devuelve(f, {{0, f.departamentos}, {1, f.direcciones}, {2, f.destinos}, {8, f.referencias}, {9, f.ordenes}}, r);
}

VentanaListado::Definicion definicionRequisiciones()
{
    using B = VentanaListado::Busqueda;
    VentanaListado::Definicion d;
    d.nombre = QStringLiteral("frmImprimeREQUISICIONES");
    d.caption = QStringLiteral("Relación de Requisiciones al Almacén");
    d.titulo = QStringLiteral("RELACION DE REQUISICIONES AL ALMACEN");
    d.cajas = {
        {0, QStringLiteral("Clave(s) de Centro Costo(s):"),
         QStringLiteral("Teclee la clave o rango de claves de Departamentos. Numérico, VACIO para indicar TODOS. <F3> "
                        "Catálogo"),
         B::Departamentos, false},
        {1, QStringLiteral("Clave(s) de Direcciones(s):"),
         QStringLiteral("Teclee la clave o rango de claves de Direcciones. Numérico, VACIO para indicar TODOS. <F3> "
                        "Catálogo"),
         B::Direcciones, false},
        {2, QStringLiteral("Clave(s) de Destino(s):"),
         QStringLiteral(
             "Teclee la clave o rango de claves de Destinos. Numérico hasta 999 VACIO para indicar TODOS. <F3> "
             "Catálogo"),
         B::Destinos, true},
    };
    // The order of the list is the order on screen: the window's own boxes 0 to 2, the common ones
    // 3 to 7, then 8 and 9.
    d.cajas.append(VentanaListado::CajasComunes());
    d.cajas += QList<VentanaListado::Caja>{
        {8, QStringLiteral("No. Requisiciones:"),
         QStringLiteral("Teclee el número o rango de números de Requisición. VACIO para indicar TODAS."), B::Ninguna,
         false},
        {9, QStringLiteral("Orden de compra:"),
         QStringLiteral("Teclee el número o rango de números de Orden de Compra. VACIO para indicar TODAS."),
         B::Ninguna, false},
    };
    d.casillas = {VentanaListado::CasillaDetalle()};
    // Must equal the index of the box from CasillaDetalle. With another number Detalle would find
    // no box and report false, and clicking the box would not update the product options.
    d.casillaDetalle = 2;
    d.opcionDestino = QStringLiteral("Clave de Destino");
    d.encabezadoDestinos = QStringLiteral("Catálogo de Tipos de Destinos");
    // The window opens grouped by date (0) and ordered by folio (1). For a user with a warehouse
    // the constructor changes the grouping to 1, but not the order.
    d.agrupacionInicial = 0;
    d.ordenInicial = 1;
    // Imprime calls this function with the window as its argument, which is how the shared window
    // runs a listing it knows nothing about.
    d.imprime = imprimeRequisiciones;
    return d;
}

} // namespace

frmImprimeREQUISICIONES::frmImprimeREQUISICIONES(QWidget* parent) : VentanaListado(definicionRequisiciones(), parent) {}

} // namespace talvero::Inventario
