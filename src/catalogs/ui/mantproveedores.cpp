// MantProveedores: the window "Mantenimiento a Proveedores" (menu MantProv1).
#include "catalogs/ui/mantproveedores.h"

#include "catalogs/catalogos_generales.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/cajaspantalla.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/opcionconfoco.h"
#include "controls/ui/rmframe.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/localizar_busqueda.h"
#include "core/sesion/parametros.h"
#include "core/ui/localizar.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

using namespace cajaProveedor;

// Characters each box of rtxtbox1 takes, by index.
const int kLargos[Cajas] = {5,  100, 50, 30, 30, 20, 50, 20, 50, 70, 15, 70, 5,  50, 2,  60, 50,
                            30, 30,  20, 30, 20, 70, 15, 70, 5,  50, 10, 10, 10, 18, 50, 50, 2};

// Right-aligned captions end next to the box that colocaCajas puts in the following column.
QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// An empty framed label for text filled in later, such as the currency's description or the
// account's name. The frame and the minimum width keep its place visible while it has no text;
// paginaTerminos narrows the one for the key to 70.
QLabel* descripcion(QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(140);
    return l;
}

// The grid's way to place a box of `cajas`: its label at (fila, columna), the box beside it
// `ancho` columns wide.
auto colocaCajas(QGridLayout* rejilla, QWidget* marco, const QList<sText*>& cajas)
{
    // `cajas` is captured by reference, so the list must outlive the returned function; the
    // callers pass the member rtxtbox1. A box takes two grid columns plus any extra width: caja(2,
    // 2, ...) puts the label in column 2 and the box in column 3, and the name with ancho 5 spans
    // columns 1 to 5.
    return [rejilla, marco, &cajas](int fila, int columna, const QString& titulo, int indice, int ancho = 1) {
        rejilla->addWidget(etiqueta(titulo, marco), fila, columna);
        rejilla->addWidget(cajas[indice], fila, columna + 1, 1, ancho);
    };
}

} // namespace

// construye must come before conecta, which connects to the controls it creates. No records are
// read here: logica_.Abre() waits for the first showEvent.
MantProveedores::MantProveedores(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MantProveedores"));
    setWindowTitle(QStringLiteral("Mantenimiento a Proveedores"));
    setProperty("HelpContextID", 2100);
    construye();
    conecta();
}

// ---- Building -------------------------------------------------------------------------------

void MantProveedores::construye()
{
    // One index serves as the list position, the box's Index(), the entry of kLargos and the slot
    // of pantalla.caja. Adding or moving a box means changing all of them together, or lee and
    // muestra would exchange texts with the wrong field.
    for (int i = 0; i < Cajas; ++i) {
        auto* t = new sText(this);
        t->setObjectName(QStringLiteral("rtxtbox1_%1").arg(i));
        t->setIndex(i);
        t->setMaxLength(kLargos[i]);
        rtxtbox1 << t;
    }
    for (int i : {Clave, CodigoPostal, ContactoCodigoP, Moneda, Retencion})
        rtxtbox1[i]->setEdit(1);
    for (int i : {Clave, Moneda, Retencion, CodigoPostal, ContactoCodigoP})
        rtxtbox1[i]->setAlignment(Qt::AlignRight);
    // The user cannot type the registration date; its text comes from pantalla through muestra.
    rtxtbox1[FechaAlta]->setReadOnly(true);
    rtxtbox1[Clave]->setPista(QStringLiteral("Indique la clave del Proveedor 1-99999."));
    rtxtbox1[Nombre]->setPista(QStringLiteral("Indique el nombre del proveedor, hasta 100 caracteres."));
    rtxtbox1[Moneda]->setPista(QStringLiteral("Indique el tipo de moneda que utiliza el proveedor"));
    rtxtbox1[Retencion]->setPista(QStringLiteral("Indique el tipo de retención que utiliza el proveedor"));
    // Boxes 0 and 1 are the days of credit and of delivery, three characters each, so up to 999.
    // Boxes 2 to 7 are the discount percentages, five characters each, enough for 99.99.
    for (int i = 0; i < 8; ++i) {
        auto* t = new sText(this);
        t->setObjectName(QStringLiteral("RtxtBox2_%1").arg(i));
        t->setIndex(i);
        t->setEdit(i < 2 ? 1 : 2);
        t->setMaxLength(i < 2 ? 3 : 5);
        t->setAlignment(Qt::AlignRight);
        RtxtBox2 << t;
    }
    RtxtBox2[0]->setPista(QStringLiteral("Plazo en días que da el proveedor para pagar las facturas de crédito."));
    RtxtBox2[1]->setPista(QStringLiteral("Dias promedio que tarda en entregar la mercancia."));
    // List 0 is the type, 1 the group and 2 the state. The first two are filled just below from
    // fixed tables, while the states come from logica_ and are added in showEvent once Abre has
    // run.
    for (int i = 0; i < 3; ++i) {
        auto* l = new sText(this);
        l->setObjectName(QStringLiteral("combo1_%1").arg(i));
        l->setIndex(i);
        combo1 << l;
    }
    for (const QString& t : Proveedores::kTipos)
        combo1[0]->AddItem(t);
    for (const QString& t : Proveedores::kGrupos)
        combo1[1]->AddItem(t);
    // Own lookups: the key among the suppliers (new keys allowed), the currency and the
    // withholding in their catalogues, key 0 never offered.
    rtxtbox1[Clave]->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5}, nullptr,
        QStringLiteral("Catálogo de PROVEEDORES"));
    rtxtbox1[Clave]->setFiltro(QStringLiteral("PRO_Clave <> ?"), {0});

    // The two description labels must exist before the setCatalogo calls for currency and
    // withholding, which receive them as arguments.
    Label2 = descripcion(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label10 = descripcion(this);
    Label10->setObjectName(QStringLiteral("Label10"));
    // Never shown and never placed in a layout: it only holds the text of pantalla.label3, which
    // muestra writes and lee reads back.
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();
    rtxtbox1[Moneda]->setCatalogo(
        {QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"), true, 2},
        Label2, QStringLiteral("Catálogo de Tipos de Monedas"));
    rtxtbox1[Moneda]->setFiltro(QStringLiteral("TIM_Clave <> ?"), {0});
    rtxtbox1[Retencion]->setCatalogo(
        {QStringLiteral("GEN_TipoImpuesto"), QStringLiteral("TII_Clave"), QStringLiteral("TII_Descripcion"), true, 2},
        Label10, QStringLiteral("Catálogo de Tipos de Impuestos"));
    rtxtbox1[Retencion]->setFiltro(QStringLiteral("TII_Clave <> ?"), {0});

    // Tabs and pages.
    auto* pestanas = new QHBoxLayout;
    const QStringList titulos{QStringLiteral("Datos Generales"), QStringLiteral("Políticas de pagos/descuentos"),
                              QStringLiteral("Familias de Productos")};
    // Tab i opens page i of paginas_, so the order of the titles must match the order of the
    // addWidget calls below. A click changes the page without running a step of the logic.
    for (int i = 0; i < 3; ++i) {
        auto* b = new RmFrame(titulos.at(i), this);
        b->setObjectName(QStringLiteral("BTNX_%1").arg(i));
        b->setForeColor(Qt::white);
        b->setBackgroundType(2);
        b->setGradientColor2(QColor(0x10, 0x10, 0x60));
        b->setMinimumSize(200, 26);
        b->setMaximumHeight(28);
        connect(b, &RmFrame::Click, this, [this, i] { SeleccionaPagina(i); });
        BTNX << b;
        pestanas->addWidget(b);
    }
    pestanas->addStretch();
    paginas_ = new QStackedWidget(this);
    // Both page builders place boxes made earlier in this method, so they cannot run before those
    // loops. Adding a box to a page's layout also makes it a child of the group it sits in.
    paginas_->addWidget(paginaDatos());
    paginas_->addWidget(paginaTerminos());
    paginas_->addWidget(new QWidget(this));

    TOTALREG = new QLabel(QStringLiteral("0"), this);
    TOTALREG->setObjectName(QStringLiteral("TOTALREG"));
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Registros:"), this));
    pie->addWidget(TOTALREG);
    pie->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(6, 6, 6, 0);
    todo->addLayout(pestanas);
    todo->addWidget(paginas_, 1);
    todo->addLayout(pie);
    todo->addWidget(BtnBarra1);
    // Needs paginas_ and the tabs in place, since it selects the page and paints the chosen tab.
    // It also sets pantalla.pagina to 0, so the first muestra finds both in agreement.
    SeleccionaPagina(0);
    resize(1000, 640);
}

// Fills three groups: the supplier's own data, the optional bank and account data, and the
// contact. The boxes already exist in rtxtbox1; what is created here are the captions, the origin
// options, the lookup button, the notice and the first account box.
QWidget* MantProveedores::paginaDatos()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("FRAME_0"));
    auto* datos = new QGroupBox(QStringLiteral("DATOS DEL PROVEEDOR"), pagina);
    auto* g = new QGridLayout(datos);
    g->setVerticalSpacing(2);
    g->setContentsMargins(6, 4, 6, 4);
    const auto caja = colocaCajas(g, datos, rtxtbox1);
    // Origin, key, lookup and the new-record notice.
    auto* origen = new QHBoxLayout;
    // The order gives the stored value: lee turns option i into origin i + 1, so Local is 1,
    // Nacional 2 and Extranjero 3, with 0 left for none chosen. Option1.size() is read before the
    // append, which names them Option1_0 to Option1_2.
    for (const QString& t : {QStringLiteral("Local"), QStringLiteral("Nacional"), QStringLiteral("Extranjero")}) {
        auto* o = new QRadioButton(t, datos);
        o->setObjectName(QStringLiteral("Option1_%1").arg(Option1.size()));
        PreparaOpcion(o, this, ConMarca::Si);
        Option1 << o;
        origen->addWidget(o);
    }
    g->addLayout(origen, 0, 0, 1, 3);
    g->addWidget(etiqueta(QStringLiteral("Clave"), datos), 0, 3);
    auto* clave = new QHBoxLayout;
    clave->addWidget(rtxtbox1[Clave]);
    btnPROVEEDOR = new chameleonButton(datos);
    btnPROVEEDOR->setObjectName(QStringLiteral("btnPROVEEDOR"));
    btnPROVEEDOR->setCaption(QStringLiteral("..."));
    btnPROVEEDOR->setFixedSize(30, 24);
    // The mouse's way to the lookup (the toolbar's Localizar is the keyboard's): out of Tab's
    // way between the key and the name, so a blank typed on the name never presses it.
    btnPROVEEDOR->setFocusPolicy(Qt::NoFocus);
    clave->addWidget(btnPROVEEDOR);
    MensajeALTA = new QLabel(QStringLiteral("* ALTA de PROVEEDOR *"), datos);
    MensajeALTA->setObjectName(QStringLiteral("MensajeALTA"));
    MensajeALTA->setStyleSheet(
        QStringLiteral("QLabel { background: yellow; color: red; font-weight: bold; padding: 2px; }"));
    clave->addWidget(MensajeALTA);
    clave->addStretch();
    g->addLayout(clave, 0, 4, 1, 2);
    caja(1, 0, QStringLiteral("Nombre"), Nombre, 5);
    caja(2, 0, QStringLiteral("Calle"), Calle);
    caja(2, 2, QStringLiteral("No.Exterior"), NumExterior);
    caja(2, 4, QStringLiteral("No.Interior"), NumInterior);
    caja(3, 0, QStringLiteral("Colonia"), Colonia);
    caja(3, 2, QStringLiteral("Ciudad"), Ciudad);
    caja(3, 4, QStringLiteral("Mpio."), Municipio);
    g->addWidget(etiqueta(QStringLiteral("Estado"), datos), 4, 0);
    // The state is a list from combo1 and not a box of rtxtbox1, so the placing function, which
    // looks up rtxtbox1 by index, cannot be used. The same holds for type and group below.
    g->addWidget(combo1[2], 4, 1);
    caja(4, 2, QStringLiteral("País"), Pais);
    caja(4, 4, QStringLiteral("C.P."), CodigoPostal);
    caja(5, 0, QStringLiteral("Teléfono"), Telefono);
    caja(5, 2, QStringLiteral("Fax"), Fax, 3);
    caja(6, 0, QStringLiteral("Correo"), Correo);
    caja(6, 2, QStringLiteral("Pág. Web"), Web, 3);
    caja(7, 0, QStringLiteral("R.F.C."), RFC);
    caja(7, 2, QStringLiteral("C.U.R.P."), CURP);
    caja(7, 4, QStringLiteral("Fecha Alta"), FechaAlta);
    g->addWidget(etiqueta(QStringLiteral("Tipo"), datos), 8, 0);
    g->addWidget(combo1[0], 8, 1);
    g->addWidget(etiqueta(QStringLiteral("Grupo"), datos), 8, 2);
    g->addWidget(combo1[1], 8, 3);
    caja(9, 0, QStringLiteral("Moneda"), Moneda);
    g->addWidget(Label2, 9, 2, 1, 2);

    auto* opcionales = new QGroupBox(QStringLiteral("Información NO Requerida"), pagina);
    auto* o = new QGridLayout(opcionales);
    o->setVerticalSpacing(3);
    const auto opcional = colocaCajas(o, opcionales, rtxtbox1);
    opcional(0, 0, QStringLiteral("Clabe Bancaria"), Clabe, 2);
    opcional(1, 0, QStringLiteral("Banco"), Banco, 2);
    opcional(2, 0, QStringLiteral("Sucursal"), Sucursal, 2);
    o->addWidget(etiqueta(QStringLiteral("Cuenta Contable"), opcionales), 3, 0);
    zonaCuenta_ = new QWidget(opcionales);
    auto* cuenta = new QHBoxLayout(zonaCuenta_);
    cuenta->setContentsMargins(0, 0, 0, 0);
    cuenta->setSpacing(0);
    // This single box holds the whole account as free text when there is no accounting link. With
    // the link and a mask, creaSegmentos hands the list to CreaControlesSegmentos and this box
    // stays in it as segment 0, so txtCuentaContable.first() is valid in both cases.
    auto* caja0 = new QLineEdit(zonaCuenta_);
    caja0->setObjectName(QStringLiteral("txtCuentaContable_0"));
    caja0->installEventFilter(this);
    txtCuentaContable << caja0;
    cuenta->addWidget(caja0);
    cuenta->addStretch();
    o->addWidget(zonaCuenta_, 3, 1, 1, 2);
    lblCuenta = descripcion(opcionales);
    lblCuenta->setObjectName(QStringLiteral("lblCuenta"));
    o->addWidget(lblCuenta, 4, 1, 1, 2);
    opcional(5, 0, QStringLiteral("Retención"), Retencion);
    o->addWidget(Label10, 5, 2);
    o->setColumnStretch(2, 1);

    auto* contacto = new QGroupBox(QStringLiteral("DATOS DEL CONTACTO"), pagina);
    auto* c = new QGridLayout(contacto);
    c->setVerticalSpacing(3);
    const auto deContacto = colocaCajas(c, contacto, rtxtbox1);
    deContacto(0, 0, QStringLiteral("Nombre"), ContactoNombre, 3);
    deContacto(1, 0, QStringLiteral("Domicilio"), ContactoDomicilio, 3);
    deContacto(2, 0, QStringLiteral("Colonia"), ContactoColonia);
    deContacto(2, 2, QStringLiteral("C.P."), ContactoCodigoP);
    deContacto(3, 0, QStringLiteral("Ciudad"), ContactoCiudad);
    deContacto(3, 2, QStringLiteral("Municipio"), ContactoMunicipio);
    deContacto(4, 0, QStringLiteral("Estado"), ContactoEstado);
    deContacto(4, 2, QStringLiteral("País"), ContactoPais);
    deContacto(5, 0, QStringLiteral("Teléfono"), ContactoTel);
    deContacto(5, 2, QStringLiteral("Fax"), ContactoFax);
    deContacto(6, 0, QStringLiteral("Correo"), ContactoCorreo);
    deContacto(6, 2, QStringLiteral("R.F.C."), ContactoRFC);

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(datos);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(opcionales, 1);
    abajo->addWidget(contacto, 1);
    v->addLayout(abajo);
    v->addStretch();
    return pagina;
}

// The key and name at the top are plain copies, filled by SeleccionaPagina each time it is called
// for page 1; the editable ones stay on page 0.
QWidget* MantProveedores::paginaTerminos()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("FRAME_1"));
    auto* proveedor = new QGroupBox(QStringLiteral("Proveedor"), pagina);
    auto* p = new QHBoxLayout(proveedor);
    lblClaveProveedor = descripcion(proveedor);
    lblClaveProveedor->setMinimumWidth(70);
    lblNombreProveeor = descripcion(proveedor);
    p->addWidget(lblClaveProveedor);
    p->addWidget(lblNombreProveeor, 1);

    auto* pago = new QGroupBox(QStringLiteral("Forma de pago/Otros"), pagina);
    auto* f = new QGridLayout(pago);
    // Both options are children of `pago`, and Qt makes radio buttons exclusive among siblings.
    // The origin options belong to another group box, so choosing a term here does not clear the
    // origin.
    Option2 = new QRadioButton(QStringLiteral("Contado"), pago);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Crédito"), pago);
    Option3->setObjectName(QStringLiteral("Option3"));
    for (QRadioButton* o : {Option2, Option3})
        PreparaOpcion(o, this, ConMarca::Si);
    f->addWidget(Option2, 0, 0);
    f->addWidget(Option3, 0, 1);
    f->addWidget(etiqueta(QStringLiteral("Días de crédito"), pago), 1, 0);
    f->addWidget(RtxtBox2[0], 1, 1);
    f->addWidget(etiqueta(QStringLiteral("Tiempo de entrega"), pago), 2, 0);
    f->addWidget(RtxtBox2[1], 2, 1);

    auto* descuentos = new QGroupBox(QStringLiteral("Descuentos"), pagina);
    auto* d = new QGridLayout(descuentos);
    // The discounts are not numbered in the order of their boxes. With i = 2 the label is "%
    // Descuento 3", at row 2, column 0, and its box is RtxtBox2[6]; with i = 3 it is "% Descuento
    // 4", at row 0, column 2, and its box is RtxtBox2[4]. Reordering this table would show stored
    // percentages under other numbers.
    const int orden[] = {2, 3, 6, 4, 5, 7};
    for (int i = 0; i < 6; ++i) {
        d->addWidget(etiqueta(QStringLiteral("% Descuento %1").arg(i + 1), descuentos), i % 3, (i / 3) * 2);
        d->addWidget(RtxtBox2[orden[i]], i % 3, (i / 3) * 2 + 1);
    }
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(proveedor);
    auto* fila = new QHBoxLayout;
    fila->addWidget(pago);
    fila->addWidget(descuentos);
    v->addLayout(fila);
    v->addStretch();
    return pagina;
}

// The account's segment boxes, one per segment of the account mask (with the accounting link).
void MantProveedores::creaSegmentos()
{
    // Without the link, or with a blank mask, the one box made in paginaDatos is left as it is and
    // gets no segment handlers. Must run after logica_.Abre(), as showEvent does.
    if (!logica_.conEnlace || logica_.mascaraCuenta.trimmed().isEmpty()) return;
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, logica_.mascaraCuenta.trimmed(),
                                            txtCuentaContable, 0, siguiente);
    // One flag per box, sized before the handlers below are connected because they index it by
    // segment. A flag means the user typed in that segment and it has not been checked yet.
    segmentoEditado_ = QList<bool>(txtCuentaContable.size(), false);
    for (int n = 0; n < txtCuentaContable.size(); ++n) {
        QLineEdit* caja = txtCuentaContable.at(n);
        caja->setObjectName(QStringLiteral("txtCuentaContable_%1").arg(n));
        // The first box already has this filter from paginaDatos. Installing it again is harmless,
        // since Qt keeps one registration per filter object.
        caja->installEventFilter(this);
        // textEdited comes from the user's typing and not from setText, so loading a record does
        // not mark a segment as edited. Typing only marks the record as changed; the segment is
        // checked on leaving the box.
        connect(caja, &QLineEdit::textEdited, this, [this, n] {
            if (sincronizando_) return;
            segmentoEditado_[n] = true;
            logica_.Cambia();
            muestraBarra();
        });
        // editingFinished comes on Enter and again on losing the focus, typed in or not. The flag
        // limits the check to a segment that was really edited, and it is cleared before
        // CambiaSegmento so that a focus change during that call does not check the same text
        // twice.
        connect(caja, &QLineEdit::editingFinished, this, [this, n] {
            if (sincronizando_ || !segmentoEditado_.value(n)) return;
            segmentoEditado_[n] = false;
            lee();
            logica_.CambiaSegmento(n);
            muestra();
            // Leaving the last box goes to the toolbar.
            if (n == txtCuentaContable.size() - 1 && logica_.pantalla.foco == PantallaProveedor::kSinFoco)
                BtnBarra1->SetFocus();
        });
    }
}

// ---- Events -------------------------------------------------------------------------------------

void MantProveedores::conecta()
{
    for (sText* t : rtxtbox1) {
        const int i = t->Index();
        // Typing a key chooses a supplier and does not change the record on screen, so the key box
        // is left out. Without that exception, looking for another supplier would count as an
        // unsaved change.
        connect(t, &sText::Modificado, this, [this, i] {
            if (sincronizando_ || i == Clave) return;
            logica_.Cambia();
            muestraBarra();
        });
        // Runs when the box is being left. lee passes the typed text to the logic, which also gets
        // the last key pressed, and its answer decides whether the box may be left. muestra
        // follows on refusal too, so what the logic changed in pantalla reaches the controls.
        connect(t, &sText::Validar, this, [this, i, t](int, bool& cancelar) {
            if (sincronizando_) return;
            lee();
            cancelar = !logica_.ValidaCaja(i, t->UltimaTecla());
            // A refused box takes the keyboard back itself, as the leave it refused: moved there
            // again from the box Tab had reached, that box would run its own check too (two
            // empty required boxes then refused each other, message after message).
            if (cancelar && logica_.pantalla.foco == i) logica_.pantalla.foco = PantallaProveedor::kSinFoco;
            muestra();
        });
    }
    // Esc in the key box closes the window.
    connect(rtxtbox1[Clave], &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        logica_.cerrando = true;
        GLOBALES::Descarga(this);
    });
    // The terms and discounts have no check of their own on leaving; an edit just marks the record
    // as changed and updates the toolbar.
    for (sText* t : RtxtBox2)
        connect(t, &sText::Modificado, this, [this] {
            if (sincronizando_) return;
            logica_.Cambia();
            muestraBarra();
        });
    for (sText* l : combo1) {
        const int i = l->Index();
        // A new choice is read at once, because CambiaEstado works from pantalla.estado and would
        // otherwise see the previous state. Type and group just mark the change. The guard at the
        // top keeps muestra's own setValor from coming back through here.
        connect(l, &sText::Modificado, this, [this, i] {
            if (sincronizando_) return;
            lee();
            if (i == 2) logica_.CambiaEstado();
            logica_.Cambia();
            muestra();
        });
        connect(l, &sText::Validar, this, [this, i](int, bool& cancelar) {
            if (sincronizando_) return;
            lee();
            cancelar = !logica_.ValidaLista(i);
            muestra();
        });
        connect(l, &sText::GotFocus, this, [] { StatusHint::instance().clear(); });
    }
    // Enter runs CambiaEstado even when the choice is the same as before, a case in which
    // Modificado would not announce anything. The key is not set to 0, so its usual effect
    // remains.
    connect(combo1[2], &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        lee();
        logica_.CambiaEstado();
        muestra();
    });
    // `clicked` is emitted for the user's action and not for setChecked, so showing another
    // supplier's payment term does not count as a change.
    for (QRadioButton* o : {Option2, Option3})
        connect(o, &QRadioButton::clicked, this, [this] {
            if (sincronizando_) return;
            logica_.Cambia();
            muestraBarra();
        });
    // Serves the free-text account. conEnlace is tested at each edit and not here, because conecta
    // runs in the constructor, before Abre. With the link, the handlers from creaSegmentos do this
    // work.
    connect(txtCuentaContable.first(), &QLineEdit::textEdited, this, [this] {
        if (sincronizando_ || logica_.conEnlace) return;
        logica_.Cambia();
        muestraBarra();
    });
    connect(btnPROVEEDOR, &chameleonButton::Click, this, [this] { BuscaProveedor(); });

    connect(BtnBarra1, &BtnBarra::btnALTAClick, this, [this] { paso(&Proveedores::Alta); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { paso(&Proveedores::Anterior); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { paso(&Proveedores::Siguiente); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { paso(&Proveedores::Inicio); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { paso(&Proveedores::Fin); });
    connect(BtnBarra1, &BtnBarra::btnBAJAClick, this, [this] { paso(&Proveedores::Baja); });
    connect(BtnBarra1, &BtnBarra::btnCambioClick, this, [this] { paso(&Proveedores::Cambio); });
    connect(BtnBarra1, &BtnBarra::btnLOCALIZARClick, this, [this] { paso(&Proveedores::Localizar); });
    // The refusal mark lasts for this one step: Guardar and the muestra after it can still see it,
    // and it is cleared before the next event.
    connect(BtnBarra1, &BtnBarra::btnGUARDARClick, this, [this] {
        paso(&Proveedores::Guardar);
        logica_.guardadoRehusado = false;
    });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] { paso(&Proveedores::Otro); });
    connect(BtnBarra1, &BtnBarra::btnCANCELARClick, this, [this] { paso(&Proveedores::Cancelar); });
    // Not done through paso because the answer of Cerrar is needed. Keeping it in cierreAprobado_
    // lets closeEvent go ahead without asking a second time; when the answer is no, the window
    // stays open with the result shown.
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] {
        lee();
        cierreAprobado_ = logica_.Cerrar();
        muestra();
        if (cierreAprobado_) GLOBALES::Descarga(this);
    });
    connect(BtnBarra1, &BtnBarra::KeyDown, this, [this](int& tecla, int&) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        paso(&Proveedores::EscEnBarra);
    });
}

// The common round of a toolbar step: controls to pantalla, the logic's action, pantalla back to
// controls. Skipping lee would lose recent typing, because muestra writes the old values of
// pantalla over it.
void MantProveedores::paso(void (Proveedores::*accion)())
{
    lee();
    (logica_.*accion)();
    muestra();
}

void MantProveedores::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window reappears, but loading happens once. The flag
    // goes up before the work, so a show arriving in the middle of it does not load again;
    // changeEvent also uses it to ignore activations that come before loading starts.
    if (cargada_) return;
    cargada_ = true;
    GLOBALES::CentraForma(this);
    lee();
    // Abre comes first because the list of states, the link and the account mask are taken from
    // logica_ below it. The segment boxes must exist before muestra, which fills one box per
    // segment, and Activa closes the sequence with the record already on screen.
    logica_.Abre();
    combo1[2]->ClearItems();
    for (const QString& estado : logica_.estados)
        combo1[2]->AddItem(estado);
    creaSegmentos();
    muestra();
    Activa();
}

void MantProveedores::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // activando_ covers the time Activa is running: a message opened from it takes the activation
    // and gives it back, and without this test that return would start Activa again.
    if (event->type() != QEvent::ActivationChange || !cargada_ || activando_) return;
    if (!isActiveWindow()) {
        // Coming back from a message or lookup of the window itself is no new activation.
        inactivaPorDialogo_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    // The mark is read and cleared together, so it skips one activation. When a lookup opens, the
    // window goes inactive with a modal widget present and the mark is set; when the lookup
    // closes, Activa is skipped. If the user later goes to another window with no modal open,
    // coming back does run Activa.
    if (!std::exchange(inactivaPorDialogo_, false)) Activa();
}

void MantProveedores::Activa()
{
    if (logica_.pantalla.cerrar) return; // closing already: said once
    activando_ = true;
    lee();
    logica_.Activa();
    muestra();
    activando_ = false;
    // The logic has asked to close, so approval is given here and closeEvent does not ask again.
    // The unloading waits for the event loop because this can run inside a show or activation
    // event. With `this` as context, Qt drops the call if the window is destroyed first.
    if (logica_.pantalla.cerrar) {
        cierreAprobado_ = true;
        QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); });
    }
}

void MantProveedores::closeEvent(QCloseEvent* event)
{
    // Covers closes that nobody approved yet, such as the window's own close button. The controls
    // are read first so that Cerrar judges what is really on screen. On refusal the event is
    // ignored, which keeps the window open, and muestra applies whatever text or focus the logic
    // left.
    if (!cierreAprobado_) {
        lee();
        if (!logica_.Cerrar()) {
            muestra();
            event->ignore();
            return;
        }
    }
    // The hint line is shared through one instance, so a hint from this window would stay there
    // after it has gone.
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

// Options: green while focused; Enter and Esc move on and back; Esc on the chosen payment term
// goes back to page 0 and the toolbar.
bool MantProveedores::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* opcion = qobject_cast<QRadioButton*>(watched)) {
        PintaOpcion(opcion, event, ConMarca::Si);
        const bool plazo = opcion == Option2 || opcion == Option3;
        // A payment term that receives the focus brings its page to the front, and pantalla.pagina
        // follows, so the keyboard does not stay on a page out of sight.
        if (event->type() == QEvent::FocusIn && plazo) SeleccionaPagina(1);
        // An empty result means the event is not one of these keys and goes on to the normal
        // handling; true is forward and false is back. Returning true afterwards keeps the key
        // from the button itself. A payment term that is not the chosen one steps back like any
        // other option.
        if (const std::optional<bool> adelante = PasoEnterEsc(event)) {
            if (!*adelante && plazo && opcion->isChecked()) {
                SeleccionaPagina(0);
                BtnBarra1->SetFocus();
            } else {
                focusNextPrevChild(*adelante);
            }
            return true;
        }
    }
    // F3 opens the account lookup from whichever segment has the keyboard. Without the accounting
    // link the account is free text, and the key follows its normal course.
    if (auto* caja = qobject_cast<QLineEdit*>(watched); caja && txtCuentaContable.contains(caja) && logica_.conEnlace &&
                                                        event->type() == QEvent::KeyPress &&
                                                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        buscaCuenta();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Lookups and pages ----------------------------------------------------------------------

void MantProveedores::BuscaProveedor()
{
    LocalizarCampos busca = CamposBusqueda(QStringLiteral("Catálogo de PROVEEDORES"), QStringLiteral("GEN_Proveedor"),
                                           QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), 5);
    busca.FldFind = 1;
    busca.TipoFldCve = 1;
    const int clave = Localizar::Elige(this, busca).toInt();
    // An abandoned lookup gives no number, which toInt turns into 0, so the screen is left alone.
    // lee comes after this test and before the logic acts, so pantalla starts from what the
    // controls hold now.
    if (clave <= 0) return;
    lee();
    logica_.ProveedorBuscado(clave);
    muestra();
}

void MantProveedores::buscaCuenta()
{
    LocalizarCampos busca = BusquedaCuentas(15);
    busca.FldFind = 1;
    const QString codigo = Localizar::Elige(this, busca);
    // Both an empty code and "0" count as no choice. Otherwise the code goes whole to
    // CuentaElegida, and muestra then puts the resulting segments in their boxes.
    if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
    lee();
    logica_.CuentaElegida(codigo);
    muestra();
}

void MantProveedores::SeleccionaPagina(int pagina)
{
    // The page is stored as well as shown: muestra compares the two and goes to the stored one. If
    // only the stack moved, the next step would throw the user back to the previous page.
    logica_.pantalla.pagina = pagina;
    paginas_->setCurrentIndex(pagina);
    if (pagina == 1) {
        // Taken from the boxes and not from pantalla, so a name typed and not yet read by lee
        // already appears here.
        lblClaveProveedor->setText(rtxtbox1[Clave]->text());
        lblNombreProveeor->setText(rtxtbox1[Nombre]->text());
    }
    for (int i = 0; i < BTNX.size(); ++i) {
        RmFrame* b = BTNX.at(i);
        const bool elegida = i == pagina;
        b->setBorderStyle(elegida ? 9 : 2);
        b->setBorderType(elegida ? 15 : 3);
        b->setGradientColor1(elegida ? QColor(0x80, 0x80, 0xFF) : QColor(0x23, 0x23, 0xC8));
    }
}

// ---- Controls and the screen ----------------------------------------------------------------------

void MantProveedores::lee()
{
    // Brings pantalla up to date with the controls before the logic works on it. The toolbar
    // state, the record count, the new-record notice and the focus request are not read, since
    // they travel only from the logic to the screen.
    PantallaProveedor& s = logica_.pantalla;
    for (int i = 0; i < Cajas; ++i)
        s.caja[i] = rtxtbox1.at(i)->text();
    for (int i = 0; i < 8; ++i)
        s.caja2[i] = RtxtBox2.at(i)->text();
    // Starts from 0 so that no option checked gives 0 and not the origin of the previous record.
    // With Nacional checked, i is 1 and the origin is 2.
    s.origen = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1.at(i)->isChecked()) s.origen = i + 1;
    s.credito = Option3->isChecked();
    s.tipo = combo1[0]->Valor();
    s.grupo = combo1[1]->Valor();
    s.estado = combo1[2]->Valor();
    s.label3 = Label3->text();
    if (logica_.conEnlace) {
        // The list is emptied and rebuilt from the boxes, so it ends with one entry per box, blank
        // ones included, and position n is segment n for CambiaSegmento(n).
        s.segmentos.clear();
        for (QLineEdit* c : txtCuentaContable)
            s.segmentos << c->text();
    } else {
        s.cuentaTexto = txtCuentaContable.first()->text();
    }
    // Descriptions are read back as well because muestra rewrites these labels from pantalla. A
    // text placed in a label without passing through the logic would otherwise vanish at the next
    // step.
    s.lblCuenta = lblCuenta->text();
    s.label2 = Label2->text();
    s.label10 = Label10->text();
}

// Separate from muestra so that a keystroke can update the buttons without rewriting the boxes or
// moving the focus.
void MantProveedores::muestraBarra()
{
    const PantallaProveedor::Barra& b = logica_.pantalla.barra;
    BtnBarra1->setUpALTA(b.alta);
    BtnBarra1->setUpANTERIOR(b.anterior);
    BtnBarra1->setUpBAJA(b.baja);
    BtnBarra1->setUpBUSCAR(b.buscar);
    BtnBarra1->setUpCAMBIO(b.cambio);
    BtnBarra1->setUpFIN(b.fin);
    BtnBarra1->setUpINICIO(b.inicio);
    BtnBarra1->setUpSIGUIENTE(b.siguiente);
    BtnBarra1->setUpOTRO(b.otro);
    BtnBarra1->setUpGUARDAR(b.guardar);
    BtnBarra1->setUpCERRAR(b.cerrar);
    if (BtnBarra1->viCANCELAR() != b.viCancelar) BtnBarra1->setViCANCELAR(b.viCancelar);
    if (BtnBarra1->btnDEFAULT() != b.btnDefault) BtnBarra1->setBtnDEFAULT(b.btnDefault);
}

void MantProveedores::muestra()
{
    // While this is true the controls' handlers return at once. Otherwise filling the boxes would
    // look like typing, and just showing a supplier would mark it as changed. It goes back to
    // false before aplicaFoco, so checks caused by the later focus move do run.
    sincronizando_ = true;
    PantallaProveedor& s = logica_.pantalla;
    for (int i = 0; i < Cajas; ++i)
        PonTexto(rtxtbox1.at(i), s.caja.at(i));
    for (int i = 0; i < 8; ++i)
        PonTexto(RtxtBox2.at(i), s.caja2.at(i));
    for (int i = 0; i < 3; ++i) {
        if (s.origen == i + 1) Option1.at(i)->setChecked(true);
    }
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted from each button while it is cleared and then restored. For origins 1 to 3 this is
    // not needed, as checking one clears its siblings.
    if (s.origen == 0) {
        for (QRadioButton* o : Option1) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    (s.credito ? Option3 : Option2)->setChecked(true);
    if (combo1[0]->Valor() != s.tipo) combo1[0]->setValor(s.tipo);
    if (combo1[1]->Valor() != s.grupo) combo1[1]->setValor(s.grupo);
    if (combo1[2]->Valor() != s.estado) combo1[2]->setValor(s.estado);
    Label3->setText(s.label3);
    if (logica_.conEnlace) {
        // value(n) gives an empty text when pantalla has fewer segments than there are boxes, so
        // the boxes left over are blanked and no index goes out of range.
        for (int n = 0; n < txtCuentaContable.size(); ++n)
            PonTexto(txtCuentaContable.at(n), s.segmentos.value(n));
    } else {
        PonTexto(txtCuentaContable.first(), s.cuentaTexto);
    }
    lblCuenta->setText(s.lblCuenta);
    Label2->setText(s.label2);
    Label10->setText(s.label10);
    TOTALREG->setText(s.totalReg);
    MensajeALTA->setVisible(s.mensajeAlta);
    // The tax id is required and checked only when the company says so.
    QPalette p = rtxtbox1[RFC]->palette();
    // The usual background when PAR_RFCProveedor is on, and light cyan when it is off. It is
    // worked out at each muestra, so a change in the parameter shows at the next step.
    p.setColor(QPalette::Base,
               Parametros.PAR_RFCProveedor ? palette().color(QPalette::Base) : QColor(0xC0, 0xFF, 0xFF));
    rtxtbox1[RFC]->setPalette(p);
    muestraBarra();
    // The comparison matters here: a step that keeps the page does not repaint the tabs, while one
    // that changes pantalla.pagina, as when an error lies on another page, moves the user there.
    if (paginas_->currentIndex() != s.pagina) SeleccionaPagina(s.pagina);
    sincronizando_ = false;
    aplicaFoco();
}

// Turns the logic's focus code into a control. Codes from 0 are boxes of rtxtbox1, and the other
// groups start at a base: kCaja2 + 3 is RtxtBox2[3] and kLista + 2 is the state list. Null means
// no control matches; the toolbar's code is handled by aplicaFoco before it gets here.
QWidget* MantProveedores::control(int foco) const
{
    if (foco >= 0 && foco < Cajas) return rtxtbox1.at(foco);
    if (foco >= PantallaProveedor::kCaja2 && foco < PantallaProveedor::kCaja2 + 8)
        return RtxtBox2.at(foco - PantallaProveedor::kCaja2);
    if (foco >= PantallaProveedor::kLista && foco < PantallaProveedor::kLista + 3)
        return combo1.at(foco - PantallaProveedor::kLista);
    if (foco == PantallaProveedor::kLocal) return Option1.first();
    // The upper limit is the number of account boxes at this moment: one until creaSegmentos has
    // run, and then as many as the list holds.
    if (foco >= PantallaProveedor::kCuenta && foco - PantallaProveedor::kCuenta < txtCuentaContable.size())
        return txtCuentaContable.at(foco - PantallaProveedor::kCuenta);
    return nullptr;
}

// The focus the last step asked for, once the events of this step are over.
void MantProveedores::aplicaFoco()
{
    // The request is taken and erased at once, so it is served one time. If it stayed, each later
    // muestra would pull the keyboard back to the same control.
    const int foco = std::exchange(logica_.pantalla.foco, PantallaProveedor::kSinFoco);
    if (foco == PantallaProveedor::kSinFoco) return;
    QTimer::singleShot(0, this, [this, foco] {
        if (foco == PantallaProveedor::kBarra) {
            BtnBarra1->SetFocus();
            return;
        }
        // Looked up and tested when the timer fires, since the page or the control's state may
        // have changed since the request. A hidden or disabled control is passed over and the
        // focus stays where it was.
        if (QWidget* w = control(foco); w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    });
}

// Opens the supplier window, or finds it already open, and starts a new supplier with the given
// key. Gives null when the window does not open or is not found under its name, so the caller must
// test the result.
MantProveedores* MantProveedores::AltaDesdeCotizacion(int clave)
{
    if (!Despachador::AbreVentana(QStringLiteral("MantProveedores"))) return nullptr;
    auto* ventana = qobject_cast<MantProveedores*>(Despachador::VentanaAbierta(QStringLiteral("MantProveedores")));
    if (!ventana) return nullptr;
    // The key and the flag are set before Activa, whose lee carries the key into pantalla for the
    // logic. Writing the key this way does not mark the record as changed, because the Modificado
    // handler ignores that box.
    ventana->rtxtbox1[Clave]->setText(QString::number(clave));
    ventana->setSWDandoAltaProv(true);
    ventana->Activa();
    return ventana;
}

} // namespace talvero
