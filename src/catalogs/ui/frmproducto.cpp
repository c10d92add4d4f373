// frmPRODUCTO: the window "Mantenimiento a PRODUCTOS" (menu Productos1).
#include "catalogs/ui/frmproducto.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/opcionconfoco.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/localizar_busqueda.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The object name matters beyond styling: control() finds widgets by it, and Producto receives it
// in Pista and Cambio.
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// An etiqueta that starts empty, framed like a read-only field; muestraPantalla fills it with the
// name that belongs to the key beside it.
QLabel* descripcion(QWidget* padre, const QString& nombre)
{
    auto* l = etiqueta(padre, nombre, QString());
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(180);
    return l;
}

QRadioButton* opcion(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* o = new QRadioButton(texto, padre);
    o->setObjectName(nombre);
    return o;
}

// A largo of 0 sets no length limit and an ancho of 0 leaves the width to the layout. The code box
// passes 0 for its length because its limit is set each time it gains focus.
sText* caja(QWidget* padre, const QString& nombre, int largo, int ancho = 0)
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    if (ancho > 0) c->setFixedWidth(ancho);
    return c;
}

// These three arrays run in parallel: index n is level n + 1 in each. The captions, lengths,
// tables and prefixes given further down for the four levels follow the same order, so a change of
// order must be made in all of them.
const char* const kNiveles[] = {"RtxtLIN_Clave", "RtxtSLI_Clave", "RtxtSSL_Clave", "RtxtSSS_Clave"};
const char* const kCasillasNivel[] = {"chkPRD_UsaLINEA", "chkPRD_UsaSLinea", "chkPRD_UsaSSLinea", "chkPRD_UsaSSSLinea"};
const char* const kDescripcionesNivel[] = {"lblLIN_Descripcion", "lblSLI_Descripcion", "lblSSL_Descripcion",
                                           "lblSSS_Descripcion"};

} // namespace

// construye must come before conecta, which dereferences the widgets it creates. No product is
// loaded here: that waits for showEvent, where the account boxes are completed.
frmPRODUCTO::frmPRODUCTO(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPRODUCTO"));
    setWindowTitle(QStringLiteral("Mantenimiento a PRODUCTOS"));
    setProperty("HelpContextID", 3700);
    construye();
    conecta();
}

frmPRODUCTO::~frmPRODUCTO() = default;

// Each section receives the row counter by reference and leaves it at the next free row, so the
// order of these calls is the order on screen. preparaCajas goes last because it walks the level
// and key boxes that the sections have created.
void frmPRODUCTO::construye()
{
    auto* g = new QGridLayout;
    rejilla_ = g;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    int r = 0;
    construyeEncabezado(g, r);
    construyeClasificacion(g, r);
    construyeUnidades(g, r);
    construyeImpuestos(g, r);
    construyeDatos(g, r);

    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addStretch();
    todo->addWidget(BtnBarra1);
    todo->setContentsMargins(10, 8, 10, 0);

    preparaCajas();
    resize(920, 720);
}

// The code, product or service, and description rows.
void frmPRODUCTO::construyeEncabezado(QGridLayout* g, int& r)
{
    MensajeALTA = etiqueta(this, QStringLiteral("MensajeALTA"), Producto::kMensajeAlta);
    MensajeALTA->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    MensajeALTA->hide();
    RtxtPRD_Codigo = caja(this, QStringLiteral("RtxtPRD_Codigo"), 0, 200);
    g->addWidget(etiqueta(this, QStringLiteral("lblGEN_Empresa(1)"), QStringLiteral("Código")), r, 0);
    g->addWidget(RtxtPRD_Codigo, r, 1, 1, 2);
    OptProducto = opcion(this, QStringLiteral("OptEsProducto(0)"), QStringLiteral("Producto"));
    OptServicio = opcion(this, QStringLiteral("OptEsProducto(1)"), QStringLiteral("Servicio"));
    auto* tipoFila = new QHBoxLayout;
    tipoFila->addWidget(OptProducto);
    tipoFila->addWidget(OptServicio);
    tipoFila->addWidget(MensajeALTA);
    tipoFila->addStretch();
    g->addLayout(tipoFila, r, 3, 1, 3);
    ++r;
    RtxtPRD_Descripcion = caja(this, QStringLiteral("RtxtPRD_Descripcion"), 100);
    g->addWidget(etiqueta(this, QStringLiteral("lblGEN_Empresa(2)"), QStringLiteral("Descripción")), r, 0);
    g->addWidget(RtxtPRD_Descripcion, r++, 1, 1, 5);
}

// The genre and the four levels of lines, each with its check box, key and name.
void frmPRODUCTO::construyeClasificacion(QGridLayout* g, int& r)
{
    g->addWidget(etiqueta(this, QStringLiteral("sLabel1"), QStringLiteral("Clasificación")), r++, 0);
    chkPRD_UsaTipo = new QCheckBox(this);
    chkPRD_UsaTipo->setObjectName(QStringLiteral("chkPRD_UsaTipo"));
    RtxtTIP_Clave = caja(this, QStringLiteral("RtxtTIP_Clave"), 2, 60);
    lblTIP_Descripcion = descripcion(this, QStringLiteral("lblTIP_Descripcion"));
    g->addWidget(etiqueta(this, QStringLiteral("lbl(0)"), QStringLiteral("Género de producto")), r, 0);
    g->addWidget(chkPRD_UsaTipo, r, 1);
    g->addWidget(RtxtTIP_Clave, r, 2);
    g->addWidget(lblTIP_Descripcion, r++, 3, 1, 3);
    static const char* const disenos[] = {"Línea", "Sublinea", "Sub-Sublinea", "Sub-Sub-Sublinea"};
    // Maximum characters of each level's key, from the first level to the fourth.
    static const int largos[] = {4, 5, 4, 4};
    for (int n = 0; n < 4; ++n) {
        auto* l = etiqueta(this, QStringLiteral("lbl(%1)").arg(n + 1), QString::fromUtf8(disenos[n]));
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QString::fromLatin1(kCasillasNivel[n]));
        auto* c = caja(this, QString::fromLatin1(kNiveles[n]), largos[n], 60);
        auto* d = descripcion(this, QString::fromLatin1(kDescripcionesNivel[n]));
        g->addWidget(l, r, 0);
        g->addWidget(chk, r, 1);
        g->addWidget(c, r, 2);
        g->addWidget(d, r++, 3, 1, 3);
        // The four lists grow together, so one index reaches the label, check box, key and name of
        // the same level. Appending to one of them alone would shift the others out of step.
        lblNivel << l;
        chkNivel << chk;
        RtxtNivel << c;
        lblNivelDescripcion << d;
    }
}

// The units of entries and exits, the units per purchase and the conversion factor with its options.
void frmPRODUCTO::construyeUnidades(QGridLayout* g, int& r)
{
    RtxtPRD_UnidadCompra = caja(this, QStringLiteral("RtxtPRD_UnidadCompra"), 3, 60);
    lblUNI_DescripcionCompra = descripcion(this, QStringLiteral("lblUNI_DescripcionCompra"));
    RtxtPRD_UnidadVenta = caja(this, QStringLiteral("RtxtPRD_UnidadVenta"), 3, 60);
    lblUNI_DescripcionVenta = descripcion(this, QStringLiteral("lblUNI_DescripcionVenta"));
    g->addWidget(etiqueta(this, QStringLiteral("lbl(5)"), QStringLiteral("Unidad de Entradas")), r, 0);
    g->addWidget(RtxtPRD_UnidadCompra, r, 2);
    g->addWidget(lblUNI_DescripcionCompra, r++, 3, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(6)"), QStringLiteral("Unidad de Salidas")), r, 0);
    g->addWidget(RtxtPRD_UnidadVenta, r, 2);
    g->addWidget(lblUNI_DescripcionVenta, r++, 3, 1, 3);
    RtxtPRD_UnidadEXC = caja(this, QStringLiteral("RtxtPRD_UnidadEXC"), 12, 90);
    RtxtPRD_Factor = caja(this, QStringLiteral("RtxtPRD_Factor"), 12, 90);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(15)"), QStringLiteral("Unids. Ent. x Compra")), r, 0);
    g->addWidget(RtxtPRD_UnidadEXC, r, 1, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(7)"), QStringLiteral("Factor de conversión")), r, 3);
    g->addWidget(RtxtPRD_Factor, r++, 4);
    letrero1 = etiqueta(this, QStringLiteral("letrero1(12)"), QStringLiteral("El factor por la CANTIDAD se..."));
    rdoMultiplicar = opcion(this, QStringLiteral("rdoMultiplicar"), QStringLiteral("Multiplicará"));
    rdoDividir = opcion(this, QStringLiteral("rdoDividir"), QStringLiteral("Dividirá"));
    rdoNada = opcion(this, QStringLiteral("rdoNada"), QStringLiteral("NADA"));
    auto* factorFila = new QHBoxLayout;
    factorFila->addWidget(letrero1);
    for (QRadioButton* o : {rdoMultiplicar, rdoDividir, rdoNada})
        factorFila->addWidget(o);
    factorFila->addStretch();
    // The two option pairs are groups of their own.
    auto* grupoFactor = new QWidget(this);
    // Qt makes radio buttons with the same parent exclude one another. Under a parent of their
    // own, the factor options can be chosen without unchecking Producto or Servicio, which stay
    // children of the window.
    grupoFactor->setLayout(factorFila);
    for (QRadioButton* o : {rdoMultiplicar, rdoDividir, rdoNada})
        o->setParent(grupoFactor);
    letrero1->setParent(grupoFactor);
    g->addWidget(grupoFactor, r++, 0, 1, 6);
}

// The two taxes, the currency, the costing, the grouping and the supplier.
void frmPRODUCTO::construyeImpuestos(QGridLayout* g, int& r)
{
    // Position in these lists is the tax number less one: index 0 is Impuesto1 and index 1 is
    // Impuesto2. leePantalla, muestraPantalla and ValidaImpuesto use the same index.
    for (int i = 0; i < 2; ++i) {
        RtxtTII_Clave << caja(this, QStringLiteral("RtxtTII_Clave(%1)").arg(i), 2, 60);
        lblTII_Descripcion << descripcion(this, QStringLiteral("lblTII_Descripcion(%1)").arg(i));
    }
    g->addWidget(etiqueta(this, QStringLiteral("lbl(9)"), QStringLiteral("Impuesto1")), r, 0);
    g->addWidget(RtxtTII_Clave[0], r, 2);
    g->addWidget(lblTII_Descripcion[0], r++, 3, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(8)"), QStringLiteral("Impuesto2")), r, 0);
    g->addWidget(RtxtTII_Clave[1], r, 2);
    g->addWidget(lblTII_Descripcion[1], r++, 3, 1, 3);
    rtxtTIM_Clave = caja(this, QStringLiteral("rtxtTIM_Clave"), 2, 60);
    lblTIM_Descripcion = descripcion(this, QStringLiteral("lblTIM_Descripcion"));
    g->addWidget(etiqueta(this, QStringLiteral("lbl(12)"), QStringLiteral("Moneda")), r, 0);
    g->addWidget(rtxtTIM_Clave, r, 2);
    g->addWidget(lblTIM_Descripcion, r++, 3, 1, 3);
    RtxtPRD_TipoCosteo = caja(this, QStringLiteral("RtxtPRD_TipoCosteo"), 10, 120);
    // The items are padded with spaces to ten characters, the length limit given to this box.
    for (const char* item : {"Promedio  ", "Compra    ", "UEPS      ", "PEPS      ", "Estandar  ", "Sin costeo"})
        RtxtPRD_TipoCosteo->AddItem(QString::fromLatin1(item));
    // The costing is for display: leePantalla does not read this box, and muestraPantalla fills it
    // from the record or clears it for a service.
    RtxtPRD_TipoCosteo->setEnabled(false);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(13)"), QStringLiteral("Tipo de Costeo")), r, 0);
    g->addWidget(RtxtPRD_TipoCosteo, r++, 1, 1, 3);
    RtxtAGP_Clave = caja(this, QStringLiteral("RtxtAGP_Clave"), 4, 60);
    LblAGP_Descripcion = descripcion(this, QStringLiteral("LblAGP_Descripcion"));
    g->addWidget(etiqueta(this, QStringLiteral("lbl(14)"), QStringLiteral("Agrupar producto en...")), r, 0);
    g->addWidget(RtxtAGP_Clave, r, 2);
    g->addWidget(LblAGP_Descripcion, r++, 3, 1, 3);
    RtxtPRO_Clave = caja(this, QStringLiteral("RtxtPRO_Clave"), 5, 60);
    lblPRO_Nombre = descripcion(this, QStringLiteral("lblPRO_Nombre"));
    g->addWidget(etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Proveedor")), r, 0);
    g->addWidget(RtxtPRO_Clave, r, 2);
    g->addWidget(lblPRO_Nombre, r++, 3, 1, 3);
}

// The supplier's and alternate codes, location, dates, limits, remarks, account and the rows' count.
void frmPRODUCTO::construyeDatos(QGridLayout* g, int& r)
{
    RtxtPRD_CodigoProveedor = caja(this, QStringLiteral("RtxtPRD_CodigoProveedor"), 30);
    RtxtPRD_CodigoAlterno = caja(this, QStringLiteral("RtxtPRD_CodigoAlterno"), 50);
    g->addWidget(etiqueta(this, QStringLiteral("lblGEN_Empresa(0)"), QStringLiteral("Código producto del  proveedor")),
                 r, 0);
    g->addWidget(RtxtPRD_CodigoProveedor, r, 1, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("lblGEN_Empresa(3)"), QStringLiteral("Código Alterno")), r, 4);
    g->addWidget(RtxtPRD_CodigoAlterno, r++, 5);
    RtxtPRD_Ubicacion = caja(this, QStringLiteral("RtxtPRD_Ubicacion"), 10, 120);
    RtxtFechaAlta = caja(this, QStringLiteral("RtxtFechaAlta"), 10, 100);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(16)"), QStringLiteral("Ubicación en el almacén principal")), r, 0);
    g->addWidget(RtxtPRD_Ubicacion, r, 1, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("lblGEN_Empresa(4)"), QStringLiteral("Fecha de Alta")), r, 4);
    g->addWidget(RtxtFechaAlta, r++, 5);
    // This order fixes the meaning of the MaxReoMin index: 0 maximum, 1 reorder, 2 minimum.
    // cajasDeTexto maps the boxes to their fields by it and ValidaMaxReoMin receives it.
    static const char* const limites[] = {"Máximo", "Reorden", "Mínimo"};
    auto* limitesFila = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* c = caja(this, QStringLiteral("MaxReoMin(%1)").arg(i), 14, 100);
        c->setEdit(2);
        MaxReoMin << c;
        limitesFila->addWidget(etiqueta(this,
                                        i == 0   ? QStringLiteral("Label1(0)")
                                        : i == 1 ? QStringLiteral("Label3")
                                                 : QStringLiteral("Label4"),
                                        QString::fromUtf8(limites[i])));
        limitesFila->addWidget(c);
    }
    chkACTIVO = new QCheckBox(QStringLiteral("Activo"), this);
    chkACTIVO->setObjectName(QStringLiteral("chkACTIVO"));
    limitesFila->addStretch();
    limitesFila->addWidget(chkACTIVO);
    g->addLayout(limitesFila, r++, 0, 1, 6);
    TxtPRD_Observaciones = caja(this, QStringLiteral("TxtPRD_Observaciones"), 250);
    g->addWidget(etiqueta(this, QStringLiteral("lbl(10)"), QStringLiteral("Observaciones:")), r, 0);
    g->addWidget(TxtPRD_Observaciones, r++, 1, 1, 5);
    lblObservaciones = etiqueta(this, QStringLiteral("lblObservaciones"), QString());
    lblObservaciones->setWordWrap(true);
    g->addWidget(lblObservaciones, r++, 1, 1, 5);
    g->addWidget(etiqueta(this, QStringLiteral("Label1(30)"), QStringLiteral("Cuenta Contable Inventaros")), r, 0);
    // Box 0 of the account exists in either case. When the accounting link is on, construyeCuentas
    // passes the list on from showEvent so that it can be extended with one box per segment.
    auto* cuenta = new QLineEdit(this);
    cuenta->setObjectName(QStringLiteral("txtCuentaContable(0)"));
    txtCuentaContable << cuenta;
    auto* cuentaFila = new QHBoxLayout;
    cuentaFila->setSpacing(0);
    cuentaFila->addWidget(cuenta);
    cuentaFila->addStretch();
    g->addLayout(cuentaFila, r++, 1, 1, 3);
    lblCuenta = descripcion(this, QStringLiteral("lblCuenta"));
    // The row counter has already moved past the account boxes, so r - 1 puts the account's name
    // on their row, to their right.
    g->addWidget(lblCuenta, r - 1, 4, 1, 2);
    auto* cuentaFila2 = new QHBoxLayout;
    TotalREG = etiqueta(this, QStringLiteral("TotalREG"), QStringLiteral("0"));
    cuentaFila2->addStretch();
    cuentaFila2->addWidget(etiqueta(this, QStringLiteral("sLabel4"), QStringLiteral("Registros:")));
    cuentaFila2->addWidget(TotalREG);
    g->addLayout(cuentaFila2, r++, 0, 1, 6);
    // The last column takes the spare width, which keeps the key boxes and their captions together
    // when the window is widened.
    g->setColumnStretch(5, 1);
}

// The levels the company uses, with its names (the others stay hidden), and each key box's catalog.
void frmPRODUCTO::preparaCajas()
{
    // The levels the company uses, with its names; the others stay hidden.
    const bool usa[] = {Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea, Parametros.EMP_SSSlinea};
    for (int n = 0; n < 4; ++n) {
        // Visibility is also stored in the screen data, where muestraPantalla later uses it to
        // decide whether a level's check box may be enabled. leePantalla does not overwrite it.
        producto_.pantalla.nivelVisible[n] = usa[n];
        for (QWidget* w : {static_cast<QWidget*>(lblNivel[n]), static_cast<QWidget*>(chkNivel[n]),
                           static_cast<QWidget*>(RtxtNivel[n]), static_cast<QWidget*>(lblNivelDescripcion[n])})
            w->setVisible(usa[n]);
        if (!usa[n]) continue;
        // Level names are numbered from 1, so index 2 asks for level 3. The first level's caption
        // goes without a colon, the others with one.
        lblNivel[n]->setText(n == 0 ? Parametros.NombreNivelProducto(n + 1)
                                    : Parametros.NombreNivelProducto(n + 1) + u':');
        chkNivel[n]->setText(QStringLiteral("Asignar ") + Parametros.NombreNivelProducto(n + 1));
    }
    // Each key box offers its catalog's own lookup list (F2 / F3).
    using stext::CatalogoCaja;
    RtxtTIP_Clave->setCatalogo(
        {QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP_Clave"), QStringLiteral("TIP_Descripcion"), true, 2},
        nullptr, QStringLiteral("Catálogo de Géneros de Productos"));
    static const char* const tablasNivel[] = {"GEN_Linea", "GEN_SubLinea", "GEN_SubSubLinea", "GEN_SubSubSubLinea"};
    static const char* const prefijos[] = {"LIN", "SLI", "SSL", "SSS"};
    // The column names are built from the prefix: for n = 1 the list reads GEN_SubLinea with
    // SLI_Clave and SLI_Descripcion. The restriction to the levels above is not set here but on
    // each key press, in conectaNiveles.
    for (int n = 0; n < 4; ++n)
        RtxtNivel[n]->setCatalogo({QString::fromLatin1(tablasNivel[n]),
                                   QString::fromLatin1(prefijos[n]) + QStringLiteral("_Clave"),
                                   QString::fromLatin1(prefijos[n]) + QStringLiteral("_Descripcion"), true, 5},
                                  nullptr, QStringLiteral("Catálogo de ") + Parametros.NombreNivelProducto(n + 1));
    for (sText* c : {RtxtPRD_UnidadCompra, RtxtPRD_UnidadVenta})
        c->setCatalogo(
            {QStringLiteral("GEN_Unidad"), QStringLiteral("UNI_Clave"), QStringLiteral("UNI_Descripcion"), true, 3},
            nullptr, QStringLiteral("Catálogo de Unidades de Inventario"));
    for (sText* c : RtxtTII_Clave)
        c->setCatalogo({QStringLiteral("GEN_TipoImpuesto"), QStringLiteral("TII_Clave"),
                        QStringLiteral("TII_Descripcion"), true, 2});
    rtxtTIM_Clave->setCatalogo(
        {QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"), true, 2});
    RtxtAGP_Clave->setCatalogo({QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP_Clave"),
                                QStringLiteral("AGP_Descripcion"), true, 4},
                               nullptr, QStringLiteral("Catálogo de Agrupadores de Productos"));
    RtxtPRO_Clave->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5}, nullptr,
        QStringLiteral("Catálogo de Proveedores"));
}

// With the accounting link, one box per segment of the account mask; without it, box 0 alone.
void frmPRODUCTO::construyeCuentas()
{
    // Both early returns leave the single box made by construyeDatos. After an empty mask,
    // showEvent notices the case and passes false to Abre.
    if (!producto_.ConEnlace()) return;
    const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
    if (mascara.isEmpty()) return;
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara.trimmed(), txtCuentaContable, 0,
                                            siguiente);
    // The names are set over the whole list, so that a segment can be found by its index: the
    // third box is "txtCuentaContable(2)".
    for (int i = 0; i < txtCuentaContable.size(); ++i)
        txtCuentaContable[i]->setObjectName(QStringLiteral("txtCuentaContable(%1)").arg(i));
}

// Turns the name that Producto leaves in foco into a widget. findChild searches nested children
// too, so it also reaches the options inside the factor's own widget; an unknown name gives null,
// which the caller must test.
QWidget* frmPRODUCTO::control(const QString& nombre) const
{
    if (nombre == QStringLiteral("BtnBarra1")) return BtnBarra1;
    return findChild<QWidget*>(nombre);
}

// One table serves both directions: leePantalla copies the boxes into these fields and
// muestraPantalla copies them back. A plain text box added here takes part in both; check boxes,
// options, levels, taxes and account segments are handled one by one in those two methods.
CajasDe<PantallaProducto> frmPRODUCTO::cajasDeTexto() const
{
    using P = PantallaProducto;
    return {{RtxtPRD_Codigo, &P::codigo},
            {RtxtPRD_Descripcion, &P::descripcion},
            {TxtPRD_Observaciones, &P::observaciones},
            {RtxtTIP_Clave, &P::tipo},
            {RtxtPRD_UnidadCompra, &P::unidadCompra},
            {RtxtPRD_UnidadVenta, &P::unidadVenta},
            {RtxtPRD_UnidadEXC, &P::unidadEXC},
            {RtxtPRD_Factor, &P::factor},
            {rtxtTIM_Clave, &P::moneda},
            {RtxtAGP_Clave, &P::agrupador},
            {RtxtPRO_Clave, &P::proveedor},
            {RtxtPRD_CodigoProveedor, &P::codigoProveedor},
            {RtxtPRD_CodigoAlterno, &P::codigoAlterno},
            {RtxtPRD_Ubicacion, &P::ubicacion},
            {RtxtFechaAlta, &P::fechaAlta},
            {MaxReoMin[0], &P::maximo},
            {MaxReoMin[1], &P::reorden},
            {MaxReoMin[2], &P::minimo}};
}

// Copies into the screen data what the user can type or tick. Descriptions, enabled flags and
// toolbar states are not read back, so they keep the values Producto gave them.
void frmPRODUCTO::leePantalla()
{
    PantallaProducto& p = producto_.pantalla;
    LeeCajas(cajasDeTexto(), p);
    p.esProducto = OptProducto->isChecked();
    p.activo = chkACTIVO->isChecked();
    p.usaTipo = chkPRD_UsaTipo->isChecked();
    for (int n = 0; n < 4; ++n) {
        p.usaNivel[n] = chkNivel[n]->isChecked();
        p.nivel[n] = RtxtNivel[n]->text();
    }
    // The number stands for the chosen option: 1 divide, 2 multiply, 3 nothing, 0 when none is
    // checked. muestraPantalla decodes the same numbers, so both places must change together.
    p.operacion = rdoDividir->isChecked() ? 1 : rdoMultiplicar->isChecked() ? 2 : rdoNada->isChecked() ? 3 : 0;
    for (int i = 0; i < 2; ++i)
        p.impuesto[i] = RtxtTII_Clave[i]->text();
    // The account is rebuilt by appending, one entry per box; without clearing it first, each
    // event would add all the segments again.
    p.cuenta.clear();
    for (QLineEdit* c : txtCuentaContable)
        p.cuenta << c->text();
}

// Writes the whole screen data back to the widgets. While mostrando_ is set, evento returns at
// once, so signals raised by these writes neither read a half-filled screen nor count as edits by
// the user. The flag must be cleared on each way out of this method, or the window would stop
// responding to events.
void frmPRODUCTO::muestraPantalla()
{
    mostrando_ = true;
    const PantallaProducto& p = producto_.pantalla;
    MuestraCajas(cajasDeTexto(), p);
    lblObservaciones->setText(p.lblObservaciones);
    OptProducto->setChecked(p.esProducto);
    OptServicio->setChecked(!p.esProducto);
    chkACTIVO->setChecked(p.activo);
    chkPRD_UsaTipo->setChecked(p.usaTipo);
    RtxtTIP_Clave->setEnabled(p.tipoHabilitado);
    lblTIP_Descripcion->setText(p.tipoDescripcion);
    for (int n = 0; n < 4; ++n) {
        chkNivel[n]->setChecked(p.usaNivel[n]);
        // A visible first level can always be ticked. A deeper one needs its enabling flag, or to
        // be ticked already, so that the user can still untick it: level 3 with its flag off but
        // in use stays enabled.
        chkNivel[n]->setEnabled(p.nivelVisible[n] && (n == 0 || p.casillaNivelHabilitada[n] || p.usaNivel[n]));
        PonTexto(RtxtNivel[n], p.nivel[n]);
        RtxtNivel[n]->setEnabled(p.nivelHabilitado[n]);
        lblNivelDescripcion[n]->setText(p.nivelDescripcion[n]);
    }
    lblUNI_DescripcionCompra->setText(p.unidadCompraDescripcion);
    lblUNI_DescripcionVenta->setText(p.unidadVentaDescripcion);
    for (QWidget* w : {static_cast<QWidget*>(RtxtPRD_UnidadCompra), static_cast<QWidget*>(RtxtPRD_UnidadVenta),
                       static_cast<QWidget*>(RtxtPRD_Factor)})
        w->setEnabled(p.unidadesHabilitadas);
    for (QWidget* w : {static_cast<QWidget*>(RtxtPRD_UnidadEXC), static_cast<QWidget*>(RtxtPRD_CodigoProveedor),
                       static_cast<QWidget*>(RtxtPRD_Ubicacion)})
        w->setEnabled(p.extrasHabilitados);
    rdoDividir->setChecked(p.operacion == 1);
    rdoMultiplicar->setChecked(p.operacion == 2);
    rdoNada->setChecked(p.operacion == 3);
    for (QWidget* w : {static_cast<QWidget*>(rdoDividir), static_cast<QWidget*>(rdoMultiplicar),
                       static_cast<QWidget*>(rdoNada), static_cast<QWidget*>(letrero1)})
        w->setEnabled(p.opcionesHabilitadas);
    for (int i = 0; i < 2; ++i) {
        PonTexto(RtxtTII_Clave[i], p.impuesto[i]);
        lblTII_Descripcion[i]->setText(p.impuestoDescripcion[i]);
    }
    lblTIM_Descripcion->setText(p.monedaDescripcion);
    RtxtPRD_TipoCosteo->setValor(p.costeo);
    // A service shows no costing, whatever value the record carries; the clearing has to follow
    // setValor.
    if (!p.esProducto) RtxtPRD_TipoCosteo->clear();
    LblAGP_Descripcion->setText(p.agrupadorDescripcion);
    lblPRO_Nombre->setText(p.proveedorNombre);
    // value(i) gives an empty string past the end of the list, so an account with fewer segments
    // than boxes blanks the remaining ones.
    for (int i = 0; i < txtCuentaContable.size(); ++i)
        PonTexto(txtCuentaContable[i], p.cuenta.value(i));
    lblCuenta->setText(p.cuentaNombre);
    MensajeALTA->setVisible(p.mensajeAlta);
    TotalREG->setText(p.totalReg);

    const BarraProducto& b = p.barra;
    BtnBarra1->setUpALTA(b.alta);
    BtnBarra1->setUpBAJA(b.baja);
    BtnBarra1->setUpCAMBIO(b.cambio);
    BtnBarra1->setUpINICIO(b.inicio);
    BtnBarra1->setUpANTERIOR(b.anterior);
    BtnBarra1->setUpSIGUIENTE(b.siguiente);
    BtnBarra1->setUpFIN(b.fin);
    BtnBarra1->setUpBUSCAR(b.buscar);
    BtnBarra1->setUpOTRO(b.otro);
    BtnBarra1->setUpGUARDAR(b.guardar);
    if (BtnBarra1->viCANCELAR() != b.cancelar) BtnBarra1->setViCANCELAR(b.cancelar);
    if (BtnBarra1->btnDEFAULT() != b.defecto) {
        // The bar moves the focus to its default button when that changes: the box the user is in
        // keeps it unless the call names another.
        QWidget* enfocado = QApplication::focusWidget();
        BtnBarra1->setBtnDEFAULT(b.defecto);
        // When Producto has named a control in foco, the focus is not restored here, because
        // evento moves it there afterwards.
        if (enfocado && enfocado != QApplication::focusWidget() && producto_.foco.isEmpty())
            enfocado->setFocus(Qt::OtherFocusReason);
    }
    mostrando_ = false;
}

// The path nearly all user actions take: read the widgets into the screen data, let Producto run
// one step on it, write the result back, then carry out its requests to close or to move the
// focus. A step can therefore rely on current data and need not touch widgets. Calls that arrive
// during a redraw or after closing has begun are dropped without running the step.
template <typename F> void frmPRODUCTO::evento(F&& paso)
{
    if (mostrando_ || cerrando_) return;
    // A request left from an earlier step must not move the focus after this one.
    producto_.foco.clear();
    leePantalla();
    paso();
    muestraPantalla();
    if (producto_.cerrar) {
        producto_.cerrar = false;
        // Set before the close is queued, so that focus changes and edits arriving in the
        // meantime, or caused by the closing itself, no longer reach Producto.
        cerrando_ = true;
        // The zero timer puts the close off until control is back in the event loop, since evento
        // is usually running inside a signal of one of the window's own boxes. Inside an MDI area
        // the frame is closed, and this widget with it.
        QTimer::singleShot(0, this, [this] {
            if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
                marco->close();
            else
                close();
        });
        return;
    }
    if (producto_.foco.isEmpty()) return;
    // The name is taken out of the shared field and copied into the lambda, so a later step can
    // clear or set foco without changing this pending move.
    const QString nombre = std::exchange(producto_.foco, QString());
    // Deferred as well: a step often runs while a box is losing the focus, and that change has to
    // finish before another one starts.
    QTimer::singleShot(0, this, [this, nombre] {
        if (nombre == QStringLiteral("BtnBarra1")) {
            BtnBarra1->SetFocus();
            return;
        }
        // An unknown, disabled or hidden control is passed over and the focus stays where it is.
        // The test runs after muestraPantalla, so it sees the enabled states the step has just
        // set.
        if (QWidget* w = control(nombre); w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    });
}

// Runs a checking step through evento and brings its answer out by reference, as evento returns
// nothing. If evento drops the call, the answer stays true, so a window that is closing does not
// hold the user in a box. Steps that take an index repeat this pattern in their own handlers.
bool frmPRODUCTO::valida(bool (Producto::*paso)())
{
    bool bien = true;
    evento([&] { bien = (producto_.*paso)(); });
    return bien;
}

void frmPRODUCTO::conecta()
{
    conectaCodigo();
    conectaNiveles();
    conectaClaves();
    conectaCambios();
    conectaBarra();
}

// The code and description boxes.
void frmPRODUCTO::conectaCodigo()
{
    // The filter sees the box's FocusOut before the box itself handles it, which lets eventFilter
    // tell Producto about a move to the toolbar first.
    RtxtPRD_Codigo->installEventFilter(this);
    connect(RtxtPRD_Codigo, &sText::GotFocus, this, [this] {
        evento([this] { producto_.CodigoEnfocado(); });
        // The limit is the length of the company's product segment, taken again on each focus: a
        // five-character segment allows five characters. An empty one would give 0 and block
        // typing, hence the minimum of 1.
        RtxtPRD_Codigo->setMaxLength(std::max(1, int(Parametros.EMP_SegmentoProducto.size())));
        StatusHint::instance().setText(producto_.Pista(RtxtPRD_Codigo->objectName()));
    });
    // A key press does not go through evento, so the boxes are not rewritten at each keystroke.
    // The key is passed by reference and Producto may change it. If the step asks to close, an
    // empty step is run so that evento carries that out.
    connect(RtxtPRD_Codigo, &sText::KeyPress, this, [this](int& c) {
        leePantalla();
        producto_.TeclaEnCodigo(c);
        if (producto_.cerrar) evento([] {});
    });
    connect(RtxtPRD_Codigo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF2 && tecla != vbKeyF3) return;
        tecla = 0;
        LocalizaProducto();
    });
    // The checking step answers true when the value is acceptable, while Validar expects true to
    // cancel the leave, hence the negation here and in the other handlers of this signal.
    connect(RtxtPRD_Codigo, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !valida(&Producto::ValidaCodigo); });
    connect(RtxtPRD_Codigo, &sText::LostFocus, this, [this] { evento([this] { producto_.SaleDeCodigo(); }); });

    // The description: no apostrophe; Esc and Up keep the next leave step quiet.
    connect(RtxtPRD_Descripcion, &sText::KeyPress, this, [](int& c) {
        if (c == '\'') c = 0;
    });
    // The description's key and leave steps call Producto directly, so they neither read the
    // screen nor redraw it.
    connect(RtxtPRD_Descripcion, &sText::KeyDown, this,
            [this](int& tecla, int) { producto_.TeclaEnDescripcion(tecla); });
    connect(RtxtPRD_Descripcion, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !valida(&Producto::ValidaDescripcion); });
    connect(RtxtPRD_Descripcion, &sText::LostFocus, this, [this] { producto_.SaleDeDescripcion(); });
}

// The genre and the levels' boxes.
void frmPRODUCTO::conectaNiveles()
{
    // clicked is raised by the user's action and not by setChecked, so the ticks written by
    // muestraPantalla do not come back as clicks. The options and the other check boxes are
    // connected the same way.
    connect(chkPRD_UsaTipo, &QCheckBox::clicked, this, [this] { evento([this] { producto_.ClickTipo(); }); });
    connect(RtxtTIP_Clave, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !valida(&Producto::ValidaTipo); });
    for (int n = 0; n < 4; ++n) {
        connect(chkNivel[n], &QCheckBox::clicked, this,
                [this, n] { evento([this, n] { producto_.ClickNivel(n + 1); }); });
        sText* c = RtxtNivel[n];
        // The first level is handled once the focus has left and cannot refuse the move; the
        // deeper levels are checked on Validar and can keep the user in the box.
        if (n == 0) {
            connect(c, &sText::LostFocus, this, [this] { evento([this] { producto_.SaleDeNivel1(); }); });
        } else {
            connect(c, &sText::Validar, this, [this, n](int, bool& cancelar) {
                bool bien = true;
                evento([&] { bien = producto_.ValidaNivel(n + 1); });
                cancelar = !bien;
            });
            // The box's own list shows only the rows under the levels above.
            connect(c, &sText::KeyDown, this, [this, n, c](int&, int) {
                // Indexed by level; entry 0 is a placeholder, as this handler is connected for n
                // of 1 and above. The filter is renewed at each key press, so the list opened by
                // F2 or F3 reflects what the upper boxes hold at that moment.
                static const char* const filtros[] = {
                    nullptr, "SLI_CLAVE <> 0 AND LIN_CLAVE = ?", "SSL_CLAVE <> 0 AND SLI_CLAVE = ? AND LIN_CLAVE = ?",
                    "SSS_CLAVE <> 0 AND SSL_CLAVE = ? AND SLI_CLAVE = ? AND LIN_CLAVE = ?"};
                QVariantList valores;
                // The values run from the nearest level up to the first, in the order of the
                // placeholders. For n = 2 with 12 in the first level and 3 in the second, they are
                // 3 for SLI_CLAVE and 12 for LIN_CLAVE. A blank box counts as 0.
                for (int i = n - 1; i >= 0; --i)
                    valores << RtxtNivel[i]->text().trimmed().toInt();
                c->setFiltro(QString::fromLatin1(filtros[n]), valores);
            });
        }
    }
}

// The other catalog keys, the limits and the remarks.
void frmPRODUCTO::conectaClaves()
{
    for (int i = 0; i < 2; ++i)
        connect(RtxtTII_Clave[i], &sText::Validar, this, [this, i](int, bool& cancelar) {
            bool bien = true;
            evento([&] { bien = producto_.ValidaImpuesto(i); });
            cancelar = !bien;
        });
    connect(rtxtTIM_Clave, &sText::LostFocus, this, [this] { evento([this] { producto_.SaleDeMoneda(); }); });
    connect(RtxtPRD_UnidadCompra, &sText::LostFocus, this,
            [this] { evento([this] { producto_.SaleDeUnidadCompra(); }); });
    connect(RtxtPRD_UnidadVenta, &sText::GotFocus, this, [this] { evento([this] { producto_.EntraAUnidadVenta(); }); });
    connect(RtxtPRD_UnidadVenta, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !valida(&Producto::ValidaUnidadVenta); });
    connect(RtxtPRD_UnidadEXC, &sText::GotFocus, this, [this] { evento([this] { producto_.EntraAUnidadEXC(); }); });
    // Producto is told whether the box was left with Esc, so the last key has to be read at the
    // moment the step runs.
    connect(RtxtPRD_Factor, &sText::LostFocus, this,
            [this] { evento([this] { producto_.SaleDeFactor(RtxtPRD_Factor->UltimaTecla() == vbKeyEscape); }); });
    connect(RtxtAGP_Clave, &sText::LostFocus, this, [this] { evento([this] { producto_.SaleDeAgrupador(); }); });
    connect(RtxtPRO_Clave, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !valida(&Producto::ValidaProveedor); });
    for (int i = 0; i < 3; ++i) {
        connect(MaxReoMin[i], &sText::Validar, this, [this, i](int, bool& cancelar) {
            bool bien = true;
            evento([&] { bien = producto_.ValidaMaxReoMin(i); });
            cancelar = !bien;
        });
        // The limits report their edits to a step of their own, which is why they are missing from
        // the list in conectaCambios.
        connect(MaxReoMin[i], &sText::Modificado, this, [this] { evento([this] { producto_.CambioMaxReoMin(); }); });
    }
    // Long remarks are repeated in the wrapped label below the box: at 76 characters the whole
    // text appears there, at 75 the label is empty. This follows typing directly; after a step,
    // muestraPantalla sets the label from the screen data.
    connect(TxtPRD_Observaciones, &QLineEdit::textEdited, this,
            [this](const QString& t) { lblObservaciones->setText(t.size() >= 76 ? t : QString()); });
}

// What marks the record modified, the options' look and the hints.
void frmPRODUCTO::conectaCambios()
{
    // An edit in one of these boxes is reported with the box's object name, so renaming a widget
    // changes what Producto receives. The code box is left out: it has its own steps in
    // conectaCodigo. A new editable box must be added here for its edits to be reported.
    for (sText* c : {RtxtFechaAlta,
                     RtxtAGP_Clave,
                     RtxtTII_Clave[0],
                     RtxtTII_Clave[1],
                     RtxtPRD_CodigoAlterno,
                     RtxtPRD_Descripcion,
                     RtxtPRD_CodigoProveedor,
                     RtxtPRD_Ubicacion,
                     RtxtPRD_UnidadCompra,
                     RtxtPRD_UnidadVenta,
                     RtxtPRD_UnidadEXC,
                     RtxtPRO_Clave,
                     RtxtNivel[0],
                     RtxtNivel[1],
                     RtxtNivel[2],
                     RtxtNivel[3],
                     RtxtPRD_Factor,
                     TxtPRD_Observaciones,
                     RtxtTIP_Clave,
                     rtxtTIM_Clave})
        connect(c, &sText::Modificado, this, [this, c] { evento([this, c] { producto_.Cambio(c->objectName()); }); });
    for (QRadioButton* o : {rdoMultiplicar, rdoDividir, rdoNada})
        connect(o, &QRadioButton::clicked, this, [this] { evento([this] { producto_.ClickOpcion(); }); });
    connect(chkACTIVO, &QCheckBox::clicked, this, [this] { evento([this] { producto_.ClickOpcion(); }); });
    for (QRadioButton* o : {OptProducto, OptServicio})
        connect(o, &QRadioButton::clicked, this, [this] { evento([this] { producto_.ClickProductoServicio(); }); });
    // The window passes itself along because its eventFilter does the painting and the Enter and
    // Esc steps for these buttons.
    for (QRadioButton* o : {rdoMultiplicar, rdoDividir, rdoNada, OptProducto, OptServicio})
        PreparaOpcion(o, this);
    // Hints.
    for (sText* c : findChildren<sText*>())
        if (c != RtxtPRD_Codigo) c->setPista(producto_.Pista(c->objectName()));
}

// The toolbar.
void frmPRODUCTO::conectaBarra()
{
    // This notice goes straight to Producto, without reading the boxes or redrawing them.
    connect(BtnBarra1, &BtnBarra::EntradaConMouse, this, [this] { producto_.BarraConRaton(); });
    connect(BtnBarra1, &BtnBarra::btnALTAClick, this, [this] { evento([this] { producto_.Alta(); }); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { evento([this] { producto_.Anterior(); }); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { evento([this] { producto_.Siguiente(); }); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { evento([this] { producto_.Inicio(); }); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { evento([this] { producto_.Fin(); }); });
    connect(BtnBarra1, &BtnBarra::btnBAJAClick, this, [this] { evento([this] { producto_.Baja(); }); });
    connect(BtnBarra1, &BtnBarra::btnCambioClick, this, [this] {
        StatusHint::instance().clear();
        // The overload without arguments is the toolbar's change command; the one that takes a
        // name reports an edit in a box.
        evento([this] { producto_.Cambio(); });
    });
    connect(BtnBarra1, &BtnBarra::btnGUARDARClick, this, [this] { evento([this] { producto_.Guardar(); }); });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] { evento([this] { producto_.Otro(); }); });
    connect(BtnBarra1, &BtnBarra::btnCANCELARClick, this, [this] { evento([this] { producto_.Cancelar(); }); });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] {
        bool cierra = false;
        // Cerrar decides whether the window may go. evento has redrawn the screen by the time the
        // answer is tested, so a refusal leaves the window open and up to date.
        evento([&] { cierra = producto_.Cerrar(); });
        if (!cierra) return;
        cerrando_ = true;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
            marco->close();
        else
            close();
    });
    // Esc on the toolbar returns to the description box; the key is set to 0 so that it is not
    // acted on again.
    connect(BtnBarra1, &BtnBarra::KeyDown, this, [this](int& tecla, int&) {
        if (tecla != vbKeyEscape) return;
        tecla = 0;
        RtxtPRD_Descripcion->setFocus(Qt::OtherFocusReason);
    });
}

void frmPRODUCTO::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The rest runs on the first show alone. Repeating it would connect the account boxes twice
    // and open the record again over the user's work.
    if (cargada_) return;
    cargada_ = true;
    GLOBALES::CentraForma(this);
    // With the link the account goes in one box per segment; a mask that cannot be read leaves
    // the window without a product.
    bool cuentas = true;
    if (producto_.ConEnlace()) {
        // The segment boxes must exist before the loop below, which installs the filter and the
        // signals on every box in the list.
        construyeCuentas();
        // More than one box proves that a mask was read. A mask with a single segment also leaves
        // one box, so in that case the mask itself is asked for, to tell it from an empty one.
        cuentas =
            txtCuentaContable.size() > 1 || !ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta).isEmpty();
    }
    for (int i = 0; i < txtCuentaContable.size(); ++i) {
        QLineEdit* c = txtCuentaContable[i];
        c->installEventFilter(this);
        connect(c, &QLineEdit::editingFinished, this, [this, c, i] {
            // editingFinished is raised on leaving the box even without an edit, and may come
            // twice, on Enter and again on losing the focus. The modified flag lets one check
            // through per edit, and it is cleared before the step runs.
            if (!c->isModified()) return;
            c->setModified(false);
            evento([this, i] { producto_.RevisaSegmento(i); });
        });
        // Without the link the account is free text, so typing itself reports the change, with no
        // box name. With the link, the segment check at the end of the edit takes that role.
        if (!producto_.ConEnlace())
            connect(c, &QLineEdit::textEdited, this, [this] { evento([this] { producto_.Cambio(QString()); }); });
    }
    // Opening comes last, so that reading and showing the screen cover all the account boxes.
    evento([this, cuentas] { producto_.Abre(cuentas); });
}

void frmPRODUCTO::closeEvent(QCloseEvent* event)
{
    // The status hint is shared by the application and would otherwise stay on view after the
    // window has gone.
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

bool frmPRODUCTO::eventFilter(QObject* objeto, QEvent* e)
{
    // Leaving the code box for the toolbar with the mouse reads nothing.
    if (objeto == RtxtPRD_Codigo && e->type() == QEvent::FocusOut) {
        const auto* f = static_cast<QFocusEvent*>(e);
        // Qt has already recorded the new focus widget when it sends FocusOut, so this is the
        // destination and not the code box. It is null when the focus leaves the application.
        QWidget* nuevo = QApplication::focusWidget();
        if (f->reason() == Qt::MouseFocusReason && nuevo && BtnBarra1->isAncestorOf(nuevo)) producto_.BarraConRaton();
    }
    if (auto* opcion = qobject_cast<QRadioButton*>(objeto)) {
        PintaOpcion(opcion, e);
        if (e->type() == QEvent::FocusOut) StatusHint::instance().clear();
        // An empty result means the key is not one of the stepping keys and the event goes on.
        // Otherwise true moves to the next control and false to the previous one, and the event is
        // consumed.
        if (const std::optional<bool> adelante = PasoEnterEsc(e)) return focusNextPrevChild(*adelante), true;
    }
    // The account boxes: F3 opens the chart of accounts (with the link); leaving the last box
    // goes to the toolbar.
    const int i = txtCuentaContable.indexOf(qobject_cast<QLineEdit*>(objeto));
    // The index is -1 for an object that is not an account box, which excludes it from both tests
    // below. Without the link F3 is not intercepted.
    if (i >= 0 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3 &&
        producto_.ConEnlace()) {
        // The lookup finishes before evento starts, so the boxes are read after the choice has
        // been made. Its result goes to CuentaElegida as it comes, without a test here.
        const QString codigo = EligeCuenta();
        evento([this, codigo] { producto_.CuentaElegida(codigo); });
        return true;
    }
    // With a single box this does not apply, and Enter and Tab keep their usual effect.
    if (i >= 0 && i == txtCuentaContable.size() - 1 && txtCuentaContable.size() > 1 && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
            // Dropping the focus first makes the box raise editingFinished, so the last segment is
            // checked before the toolbar takes over.
            txtCuentaContable[i]->clearFocus();
            BtnBarra1->SetFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

QString frmPRODUCTO::EligeProducto()
{
    return Localizar::Elige(this, BusquedaProducto());
}

QString frmPRODUCTO::EligeCuenta()
{
    return Localizar::Elige(this, BusquedaCuentas(15));
}

void frmPRODUCTO::LocalizaProducto()
{
    // Override cursors form a stack, so each one set needs its restore. It is restored before
    // evento, and the step that loads the product runs with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString codigo = EligeProducto();
    QApplication::restoreOverrideCursor();
    evento([this, codigo] { producto_.ProductoElegido(codigo); });
}

void frmPRODUCTO::RecibeCodigo(const QString& codigo)
{
    // Going through evento means the code is ignored if the window is already closing.
    evento([this, codigo] { producto_.RecibeCodigo(codigo); });
}

// Reuses the open product window or, if there is none, runs its menu option and looks for the
// window again. Where the option opens nothing, the code is dropped silently. An open window is
// brought forward through its MDI frame when it has one, or by itself.
void AbreProductoConCodigo(const QString& codigo)
{
    auto* ventana = qobject_cast<frmPRODUCTO*>(Despachador::VentanaAbierta(QStringLiteral("frmPRODUCTO")));
    if (!ventana) {
        Despachador::EjecutaOpcion(QStringLiteral("Productos1"));
        ventana = qobject_cast<frmPRODUCTO*>(Despachador::VentanaAbierta(QStringLiteral("frmPRODUCTO")));
    } else if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        marco->show();
        marco->raise();
        // A subwindow can be without an area, in which case showing and raising the frame has to
        // be enough.
        if (marco->mdiArea()) marco->mdiArea()->setActiveSubWindow(marco);
    } else {
        ventana->show();
        ventana->raise();
    }
    if (ventana) ventana->RecibeCodigo(codigo);
}

} // namespace talvero
