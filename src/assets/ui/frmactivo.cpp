// frmActivo: the window "Mantenimiento de Activos" (menu Act4).
#include "assets/ui/frmactivo.h"

#include "assets/ui/controles_consulta.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/codigobarras.h"
#include "core/documento/localizar_busqueda.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"
#include "core/ui/columnas_rejilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace talvero {

namespace {

using Activos::Campo;

const QString kCaptionActivo = QStringLiteral("Mantenimiento de Activos");
// Shared by writing and reading of both date boxes, so a date put on screen is read back as the
// same date.
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

QLabel* etiquetaActivo(QWidget* padre, const QString& texto, QWidget* companero = nullptr)
{
    auto* l = new QLabel(texto, padre);
    // The buddy makes an access key in the caption, such as Alt+F for "&Fecha", move the focus to
    // the box.
    if (companero) l->setBuddy(companero);
    return l;
}

// A caption and its box, one after the other in a row of boxes.
void conEtiqueta(QHBoxLayout* fila, QWidget* padre, const QString& texto, QWidget* caja)
{
    fila->addWidget(etiquetaActivo(padre, texto, caja));
    fila->addWidget(caja);
}

// Half `mitad` of row `fila`: the caption, then the box over two columns.
void mitadDeFila(QGridLayout* g, QWidget* padre, int fila, int mitad, const QString& texto, QWidget* caja)
{
    // The grid has six columns, three to a half. Half 0 puts its caption in column 0 and its box
    // in 1 and 2; half 1 uses 3, then 4 and 5.
    g->addWidget(etiquetaActivo(padre, texto, caja), fila, mitad * 3);
    g->addWidget(caja, fila, mitad * 3 + 1, 1, 2);
}

// A whole row: the caption of its first box, then the row's boxes.
void filaCompleta(QGridLayout* g, QWidget* padre, int fila, const QString& texto, QWidget* caja, QLayout* cajas)
{
    g->addWidget(etiquetaActivo(padre, texto, caja), fila, 0);
    // The boxes span columns 1 to 5, all that the caption leaves free.
    g->addLayout(cajas, fila, 1, 1, 5);
}

// A row of three boxes: the first one's caption in the caption column, the others' beside them.
void filaDeTres(QGridLayout* g, QWidget* padre, int fila, const QString& texto1, QWidget* caja1, const QString& texto2,
                QWidget* caja2, const QString& texto3, QWidget* caja3)
{
    auto* cajas = new QHBoxLayout;
    cajas->setSpacing(6);
    cajas->addWidget(caja1);
    conEtiqueta(cajas, padre, texto2, caja2);
    conEtiqueta(cajas, padre, texto3, caja3);
    filaCompleta(g, padre, fila, texto1, caja1, cajas);
}

// "'" becomes "´" as it is typed, the cursor staying where it was.
void sinApostrofeAlTeclear(QLineEdit* caja)
{
    // textEdited comes from the user's typing and not from setText, so the replacement does not
    // call this handler again. One character replaces one, which keeps the saved cursor position
    // right.
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& texto) {
        if (!texto.contains(u'\'')) return;
        const int cursor = caja->cursorPosition();
        caja->setText(Activos::SinApostrofe(texto));
        caja->setCursorPosition(cursor);
    });
}

// Text that is empty, not a number or too large for an int reads as 0, which the callers take as
// "no key".
qint32 enteroDe(const QLineEdit* caja)
{
    return caja->text().trimmed().toInt();
}
// The opposite of enteroDe: 0 or a negative key shows as an empty box, and 12 as "12".
QString textoDeClave(qint32 clave)
{
    return clave > 0 ? QString::number(clave) : QString();
}
// An empty date box reads as "//" because of its mask, and gives an invalid QDate, as does an
// impossible day such as 31/02.
QDate fechaDe(const QLineEdit* caja)
{
    return QDate::fromString(caja->text().trimmed(), kFormatoFecha);
}

} // namespace

// Builds and connects the controls only. What needs the database, the account segments and the
// first blank capture, waits for AlCargar.
frmActivo::frmActivo(QWidget* parent) : VentanaDocumento(parent)
{
    setObjectName(QStringLiteral("frmActivo"));
    setWindowTitle(kCaptionActivo);
    setProperty("HelpContextID", 9200);
    construye();
    conecta();
    // Kept because the segment boxes made later by construyeCuentas need the same filter (see
    // conectaCuenta).
    teclaComoTab_ = rGenerales::InstalaTeclaComoTab(this);
    // Esc anywhere asks to leave: watched after the Enter-and-Esc filter, so seen before it.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QPushButton*>(w) || w == FG)
            w->installEventFilter(this);
    resize(sizeHint());
}

frmActivo::~frmActivo() = default;

QLineEdit* frmActivo::cajaFecha(const QString& nombre)
{
    auto* c = new QLineEdit(this);
    c->setObjectName(nombre);
    // The mask keeps both slashes in place, so an empty box still holds "//"; fechaDe turns that
    // into an invalid date.
    c->setInputMask(QStringLiteral("99/99/9999"));
    c->setMaximumWidth(100);
    return c;
}

void frmActivo::construye()
{
    // The bar of the base class is not used here; construyeBotones makes this window's own
    // buttons.
    BtnBarra1->hide();
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(6);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto* Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    TabStrip1->addTab(Frame1, QStringLiteral("Ac&tivo"));
    TabStrip1->addTab(Frame2, QStringLiteral("I&magen"));
    // The tabs change with their access keys (Alt+T, Alt+M); Tab goes from box to box.
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    TabStrip1->tabBar()->setFocusPolicy(Qt::NoFocus);
    construyeDatos(Frame1);
    construyeImagen(Frame2);
    raiz->addWidget(TabStrip1, 1);
    construyeResponsables(raiz);
    construyeBotones(raiz);
    // Both last steps need all the controls: the tab order names the boxes of each section and the
    // buttons, and the catalogs are tied to the name labels.
    ordenaTabulador();
    ponCatalogos();
}

// A key box, of the kind that shows the name it finds beside it (parClave places the pair).
sText* frmActivo::claveConNombre(const QString& nombre, int largo, const QString& pista, QLabel*& etiqueta,
                                 const QString& objetoEtiqueta)
{
    sText* c = caja(nombre, largo, pista, 1);
    c->setMaximumWidth(70);
    etiqueta = EtiquetaNombre(this, objetoEtiqueta);
    return c;
}

// The pair's place in the grid: its caption, then the box with its name, in half `mitad` of row `fila`.
void frmActivo::parClave(QGridLayout* g, int fila, int mitad, const QString& texto, sText* c, QLabel* nombre)
{
    auto* h = new QHBoxLayout;
    h->addWidget(c);
    h->addWidget(nombre, 1);
    g->addWidget(etiquetaActivo(this, texto, c), fila, mitad * 3);
    g->addLayout(h, fila, mitad * 3 + 1, 1, 2);
}

void frmActivo::construyeDatos(QWidget* Frame1)
{
    auto* g = new QGridLayout(Frame1);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // The next free row of the grid. The four builders take it by reference and move it on, so
    // their order here is the order on screen.
    int r = 0;
    construyeIdentidad(g, r);
    construyeClasificacion(g, r);
    construyeResguardo(g, r);
    construyeCompra(g, r);

    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    // Without this, Tab would insert a tab character and hold the focus in the remarks.
    txtObs->setTabChangesFocus(true);
    txtObs->setFixedHeight(54);
    auto* lo = etiquetaActivo(this, QStringLiteral("Observaciones"), txtObs);
    lo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(lo, r, 0);
    g->addWidget(txtObs, r++, 1, 1, 5);

    auto* pie = new QHBoxLayout;
    auto* requeridos = new QLabel(QStringLiteral("< * Requeridos  >"), this);
    lblF3 = new QLabel(QStringLiteral("< F3 Buscar >"), this);
    lblF3->setObjectName(QStringLiteral("lblF3"));
    pie->addWidget(requeridos);
    pie->addStretch();
    pie->addWidget(lblF3);
    g->addLayout(pie, r++, 0, 1, 6);
    // Columns 2 and 5 are where the boxes of each half end, so both halves share the spare width
    // equally.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
}

// The key, inventory number and date; the description; brand, model, serial and type.
void frmActivo::construyeIdentidad(QGridLayout* g, int& r)
{
    txtClave = caja(QStringLiteral("txtClave"), 8, {}, 1);
    txtClave->setAlignment(Qt::AlignRight);
    txtClave->setMaximumWidth(90);
    btnBuscaCLAVE = new QPushButton(QStringLiteral("..."), this);
    btnBuscaCLAVE->setObjectName(QStringLiteral("btnBuscaCLAVE"));
    txtInven = caja(QStringLiteral("txtInven"), 15,
                    QStringLiteral("Número de inventario asignado al activo / F3 Buscar / Alfanumerico"));
    btnBuscaINV = new QPushButton(QStringLiteral("..."), this);
    btnBuscaINV->setObjectName(QStringLiteral("btnBuscaINV"));
    for (QPushButton* b : {btnBuscaCLAVE, btnBuscaINV}) {
        b->setFixedWidth(28);
        b->setAutoDefault(false);
        // Without a focus policy a click leaves the focus in the key box, so that box's LostFocus
        // handler does not run before the lookup opens.
        b->setFocusPolicy(Qt::NoFocus);
    }
    txtFecha = cajaFecha(QStringLiteral("txtFecha"));
    lblNuevo = new QLabel(QStringLiteral("Nuevo"), this);
    // The label member is lblNuevo, but its object name is Label1; a search by object name has to
    // use the latter.
    lblNuevo->setObjectName(QStringLiteral("Label1"));
    lblNuevo->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    auto* fila0 = new QHBoxLayout;
    fila0->setSpacing(6);
    fila0->addWidget(txtClave);
    fila0->addWidget(btnBuscaCLAVE);
    fila0->addSpacing(12);
    conEtiqueta(fila0, this, QStringLiteral("No. de Inventario"), txtInven);
    fila0->addWidget(btnBuscaINV);
    fila0->addSpacing(12);
    conEtiqueta(fila0, this, QStringLiteral("&Fecha"), txtFecha);
    fila0->addSpacing(12);
    fila0->addWidget(lblNuevo);
    fila0->addStretch();
    filaCompleta(g, this, r++, QStringLiteral("C&lave*"), txtClave, fila0);

    txtDesc = caja(QStringLiteral("txtDesc"), 80, QStringLiteral("Descripción del Activo"));
    g->addWidget(etiquetaActivo(this, QStringLiteral("&Descripción*"), txtDesc), r, 0);
    g->addWidget(txtDesc, r++, 1, 1, 5);

    txtMarca = caja(QStringLiteral("txtMarca"), 30, QStringLiteral("Marca, Ej. COMPAQ"));
    txtModelo = caja(QStringLiteral("txtModelo"), 30, QStringLiteral("Modelo, Ej. MV-157"));
    txtSerie = caja(QStringLiteral("txtSerie"), 30, QStringLiteral("No. de Serie"));
    txtTipo = caja(QStringLiteral("txtTipo"), 30, QStringLiteral("Tipo, Ej. PICK UP"));
    mitadDeFila(g, this, r, 0, QStringLiteral("Marca"), txtMarca);
    // Only the second half moves the row on, so the pair shares one row. The same pattern returns
    // in the other sections.
    mitadDeFila(g, this, r++, 1, QStringLiteral("Modelo"), txtModelo);
    mitadDeFila(g, this, r, 0, QStringLiteral("Serie"), txtSerie);
    mitadDeFila(g, this, r++, 1, QStringLiteral("Tipo"), txtTipo);
}

// The group and sub-group, the classification and the location.
void frmActivo::construyeClasificacion(QGridLayout* g, int& r)
{
    // The label argument is the member itself, still null here; claveConNombre fills it, and
    // parClave below then places it.
    txtGpo = claveConNombre(QStringLiteral("txtGpo"), 4,
                            QStringLiteral("Clasificación de Primer nivel; Grupo, Ej. 1 = EQUIPO DE COMPUTO  "),
                            lblgrupo, QStringLiteral("lblgrupo"));
    txtSGpo = claveConNombre(QStringLiteral("txtSGpo"), 4,
                             QStringLiteral("Clasificación de Segundo nivel; Subgrupo, Ej. 1 = CPU"), lblsubgrupo,
                             QStringLiteral("lblsubgrupo"));
    parClave(g, r, 0, QStringLiteral("Gr&upo*"), txtGpo, lblgrupo);
    parClave(g, r++, 1, QStringLiteral("Sub Grupo*"), txtSGpo, lblsubgrupo);
    txtClasificacion =
        claveConNombre(QStringLiteral("txtClasificacion"), 4, {}, lblClasificacion, QStringLiteral("lblClasificacion"));
    txtUbicacion = claveConNombre(QStringLiteral("txtUbicacion"), 6, {}, lblUbicacion, QStringLiteral("lblUbicacion"));
    parClave(g, r, 0, QStringLiteral("Clasificacion*"), txtClasificacion, lblClasificacion);
    parClave(g, r++, 1, QStringLiteral("Ubicacion"), txtUbicacion, lblUbicacion);
}

// Set, pieces, custody and amount; the accounting account.
void frmActivo::construyeResguardo(QGridLayout* g, int& r)
{
    // The tick decides whether pieces apply: conecta empties and disables txtPzas when it is taken
    // off.
    sCheck1 = new QCheckBox(QStringLiteral("&Conjunto"), this);
    sCheck1->setObjectName(QStringLiteral("sCheck1"));
    txtPzas = caja(QStringLiteral("txtPzas"), 4, {}, 1);
    txtPzas->setMaximumWidth(60);
    txtResg = caja(QStringLiteral("txtResg"), 8,
                   QStringLiteral("Clave de Resguardo a Asignar / F3 Consultar Resguardos "), 1);
    txtResg->setMaximumWidth(90);
    txtImporte = caja(QStringLiteral("txtImporte"), 16, {}, 2);
    txtImporte->setAlignment(Qt::AlignRight);
    txtImporte->setMaximumWidth(130);
    auto* fila6 = new QHBoxLayout;
    fila6->setSpacing(6);
    fila6->addWidget(sCheck1);
    conEtiqueta(fila6, this, QStringLiteral("&Piezas"), txtPzas);
    fila6->addSpacing(12);
    conEtiqueta(fila6, this, QStringLiteral("No. &Resguardo"), txtResg);
    fila6->addSpacing(12);
    conEtiqueta(fila6, this, QStringLiteral("Importe"), txtImporte);
    fila6->addStretch();
    g->addLayout(fila6, r++, 0, 1, 6);

    // The account: box 0 here, the others made from the mask when the window loads.
    auto* cuenta0 = new sText(this);
    cuenta0->setObjectName(QStringLiteral("txtCuenta(0)"));
    cuenta0->setMaxLength(20);
    txtCuenta = {cuenta0};
    lblCuenta = EtiquetaNombre(this, QStringLiteral("lblCuenta"));
    auto* filaCuenta = new QHBoxLayout;
    // No gap between the boxes, so segments added later read as one account number.
    filaCuenta->setSpacing(0);
    filaCuenta->addWidget(cuenta0);
    filaCuenta->addSpacing(6);
    filaCuenta->addWidget(lblCuenta, 1);
    filaCompleta(g, this, r++, QStringLiteral("Cuenta Contable"), cuenta0, filaCuenta);
}

// The supplier and the unit; the invoice, order and colour; plates, insurance and policy; the guarantee.
void frmActivo::construyeCompra(QGridLayout* g, int& r)
{
    txtProveedor = claveConNombre(QStringLiteral("txtProveedor"), 5, {}, lblProveedor, QStringLiteral("lblProveedor"));
    txtUnidadMedida =
        claveConNombre(QStringLiteral("txtUnidadMedida"), 3, {}, lblUnidadMedida, QStringLiteral("lblUnidadMedida"));
    parClave(g, r, 0, QStringLiteral("Proveedor*"), txtProveedor, lblProveedor);
    parClave(g, r++, 1, QStringLiteral("Unidad medida"), txtUnidadMedida, lblUnidadMedida);

    txtFactura = caja(QStringLiteral("txtFactura"), 20);
    txtOrdenCompra = caja(QStringLiteral("txtOrdenCompra"), 20);
    txtColor = caja(QStringLiteral("txtColor"), 20);
    filaDeTres(g, this, r++, QStringLiteral("# Factura"), txtFactura, QStringLiteral("Orden C."), txtOrdenCompra,
               QStringLiteral("Color"), txtColor);

    txtPlacas = caja(QStringLiteral("txtPlacas"), 30);
    txtAseguradora = caja(QStringLiteral("txtAseguradora"), 100);
    mitadDeFila(g, this, r, 0, QStringLiteral("Placas"), txtPlacas);
    mitadDeFila(g, this, r++, 1, QStringLiteral("Aseguradora"), txtAseguradora);
    txtPoliza = caja(QStringLiteral("txtPoliza"), 50);
    txtCobertura = caja(QStringLiteral("txtCobertura"), 50);
    txtTelAsignado = caja(QStringLiteral("txtTelAsignado"), 50);
    filaDeTres(g, this, r++, QStringLiteral("No. Póliza"), txtPoliza, QStringLiteral("Cobertura"), txtCobertura,
               QStringLiteral("Tel. Asignado"), txtTelAsignado);

    chkGarantia = new QCheckBox(QStringLiteral("Garantía"), this);
    chkGarantia->setObjectName(QStringLiteral("chkGarantia"));
    // Holds a date only for an asset with a guarantee: muestraActivo leaves it blank for the
    // others.
    txtVigencia = cajaFecha(QStringLiteral("txtVigencia"));
    auto* fila12 = new QHBoxLayout;
    fila12->setSpacing(6);
    fila12->addWidget(chkGarantia);
    fila12->addSpacing(12);
    conEtiqueta(fila12, this, QStringLiteral("Vigencia"), txtVigencia);
    fila12->addStretch();
    g->addLayout(fila12, r++, 0, 1, 6);
}

void frmActivo::construyeImagen(QWidget* Frame2)
{
    auto* gi = new QVBoxLayout(Frame2);
    auto* botonesImagen = new QHBoxLayout;
    btnAgregarImagen = new QPushButton(QStringLiteral("&Agregar"), this);
    btnAgregarImagen->setObjectName(QStringLiteral("btnAgregarImagen"));
    btnQuitarImagen = new QPushButton(QStringLiteral("   &Quitar"), this);
    btnQuitarImagen->setObjectName(QStringLiteral("btnQuitarImagen"));
    lblNombreArchivo = new QLabel(this);
    lblNombreArchivo->setObjectName(QStringLiteral("lblNombreArchivo"));
    botonesImagen->addWidget(btnAgregarImagen);
    botonesImagen->addWidget(btnQuitarImagen);
    botonesImagen->addWidget(lblNombreArchivo, 1);
    gi->addLayout(botonesImagen);
    lblNoEncontrada = new QLabel(QStringLiteral("No se encontró la imágen en la ruta"), this);
    lblNoEncontrada->setObjectName(QStringLiteral("lblNoEncontrada"));
    // Shown by MuestraImagen when the path is known but no file is there.
    lblNoEncontrada->hide();
    gi->addWidget(lblNoEncontrada);
    Pb_Imagen = new QLabel(this);
    Pb_Imagen->setObjectName(QStringLiteral("Pb_Imagen"));
    Pb_Imagen->setAlignment(Qt::AlignCenter);
    Pb_Imagen->setFrameShape(QFrame::Panel);
    Pb_Imagen->setFrameShadow(QFrame::Sunken);
    // The same 320 by 240 that MuestraImagen uses as the smallest area for a picture.
    Pb_Imagen->setMinimumSize(320, 240);
    gi->addWidget(Pb_Imagen, 1);
}

void frmActivo::construyeResponsables(QVBoxLayout* raiz)
{
    auto* responsables = new QGroupBox(QStringLiteral("Responsables"), this);
    auto* gr = new QVBoxLayout(responsables);
    // The holders are shown here and not typed: they come with the asset or from a custody record.
    // responsablesEnRejilla reads them back for saving.
    FG->setEditable(false);
    EncabezaRejilla(FG,
                    {QStringLiteral("Clave"), QStringLiteral("Responsables"), QStringLiteral("Dirección"),
                     QStringLiteral("Departamento")},
                    {1005, 4005, 2205, 1995});
    FG->setFixedHeight(120);
    gr->addWidget(FG);
    raiz->addWidget(responsables);
}

void frmActivo::construyeBotones(QVBoxLayout* raiz)
{
    auto* botones = new QHBoxLayout;
    // The hint goes into the tooltip, and eventFilter copies that to the status bar. A button
    // without a hint, such as btnIMPRIMIR, leaves the status bar alone.
    auto boton = [this, botones](const QString& texto, const QString& objeto, const QString& pista = {}) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(objeto);
        b->setAutoDefault(false);
        b->setToolTip(pista);
        botones->addWidget(b);
        return b;
    };
    btnNuevo = boton(QStringLiteral("&Nuevo"), QStringLiteral("btnNuevo"), QStringLiteral("Capturar Activo Nuevo"));
    btnGrabar =
        boton(QStringLiteral("&Grabar"), QStringLiteral("btnGrabar"), QStringLiteral("Guarda el Nuevo registro"));
    btnMODIFICAR =
        boton(QStringLiteral("M&odificar"), QStringLiteral("btnMODIFICAR"), QStringLiteral("Guarda los cambios "));
    btnBorrar = boton(QStringLiteral("&Borrar"), QStringLiteral("btnBorrar"), QStringLiteral("Elimina el Activo"));
    btnIMPRIMIR = boton(QStringLiteral("&Imprimir etiqueta"), QStringLiteral("btnIMPRIMIR"));
    // The printer label and list stay hidden until a label is asked for: AlCargar and Nuevo hide
    // them, btnIMPRIMIR_Click shows them.
    lblImpresora = new QLabel(QStringLiteral("Impresora"), this);
    cboImpresoras = new QComboBox(this);
    cboImpresoras->setObjectName(QStringLiteral("cboImpresoras"));
    cboImpresoras->setMinimumWidth(180);
    lblImpresora->setBuddy(cboImpresoras);
    botones->addWidget(lblImpresora);
    botones->addWidget(cboImpresoras);
    botones->addStretch();
    btnSALIR =
        boton(QStringLiteral("&Salir"), QStringLiteral("btnSALIR"), QStringLiteral("Salir de Captura / Corrección"));
    raiz->addLayout(botones);
    // Never shown; btnIMPRIMIR_Click hands it to the barcode drawing with a set height and font.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
}

// Tab order as the boxes stand on screen.
void frmActivo::ordenaTabulador()
{
    QWidget* anterior = txtClave;
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtInven,          txtFecha,     txtDesc,         txtMarca,   txtModelo,
                                         txtSerie,          txtTipo,      txtGpo,          txtSGpo,    txtClasificacion,
                                         txtUbicacion,      sCheck1,      txtPzas,         txtResg,    txtImporte,
                                         txtCuenta.first(), txtProveedor, txtUnidadMedida, txtFactura, txtOrdenCompra,
                                         txtColor,          txtPlacas,    txtAseguradora,  txtPoliza,  txtCobertura,
                                         txtTelAsignado,    chkGarantia,  txtVigencia,     txtObs,     btnAgregarImagen,
                                         btnQuitarImagen,   FG,           btnNuevo,        btnGrabar,  btnMODIFICAR,
                                         btnBorrar,         btnIMPRIMIR,  cboImpresoras,   btnSALIR}) {
        // Links each control to the one before it, so a new control must enter the list at its
        // place on screen. Only account box 0 exists by now; construyeCuentas inserts the rest.
        setTabOrder(anterior, w);
        anterior = w;
    }
}

void frmActivo::ponCatalogos()
{
    txtGpo->setCatalogo(
        {QStringLiteral("GEN_Grupo"), QStringLiteral("LIN_Clave"), QStringLiteral("LIN_Descripcion"), true, 4},
        lblgrupo, QStringLiteral("GRUPOS"));
    // Leaves the group with key 0 out of the lookup.
    txtGpo->setFiltro(QStringLiteral("LIN_Clave <> 0"));
    txtSGpo->setCatalogo(
        {QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI_Clave"), QStringLiteral("SLI_Descripcion"), true, 4},
        lblsubgrupo, QStringLiteral("SUBGRUPOS"));
    // The filter on negative keys stands for "no group chosen yet". Nuevo and grupoCambiado return
    // to it whenever the group is missing.
    txtSGpo->setFiltro(QStringLiteral("SLI_Clave < 0"));
    txtClasificacion->setCatalogo(
        {QStringLiteral("INV_Clasificacion"), QStringLiteral("CLS_Clave"), QStringLiteral("CLS_Descripcion"), true, 4},
        lblClasificacion, QStringLiteral("CLASIFICACIONES"));
    txtUbicacion->setCatalogo(
        {QStringLiteral("INV_Ubicaciones"), QStringLiteral("UBI_Clave"), QStringLiteral("UBI_Descripcion"), true, 6},
        lblUbicacion, QStringLiteral("UBICACIONES"));
    txtProveedor->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5},
        lblProveedor, QStringLiteral("Catálogo de PROVEEDORES"));
    // The last number of each catalog repeats the length given to its box: 3 digits for the unit,
    // 5 for the supplier.
    txtUnidadMedida->setCatalogo(
        {QStringLiteral("GEN_Unidad"), QStringLiteral("UNI_Clave"), QStringLiteral("UNI_Descripcion"), true, 3},
        lblUnidadMedida, QStringLiteral("Catálogo de Unidades"));
}

void frmActivo::conecta()
{
    for (sText* c : {txtInven, txtDesc, txtMarca, txtModelo, txtSerie, txtTipo, txtFactura, txtOrdenCompra, txtColor})
        sText::EnMayusculas(c);
    // These six boxes replace the apostrophe while typing; the remarks do so when they are left
    // and again in leePantalla.
    for (sText* c : {txtInven, txtDesc, txtMarca, txtModelo, txtSerie, txtTipo})
        sinApostrofeAlTeclear(c);

    // Key, inventory and custody number act once the entry is complete (the box is left).
    connect(txtClave, &sText::Modificado, this, [this] { claveTocada_ = true; });
    connect(txtClave, &sText::LostFocus, this, [this] {
        // The exchange lowers the mark before acting, so leaving the box again without typing does
        // nothing, and a focus change caused by the load does not start a second one.
        if (std::exchange(claveTocada_, false)) claveTecleada();
    });
    connect(txtInven, &sText::Modificado, this, [this] { inventarioTocado_ = true; });
    connect(txtInven, &sText::LostFocus, this, [this] {
        if (std::exchange(inventarioTocado_, false)) inventarioTecleado();
    });
    connect(txtResg, &sText::Modificado, this, [this] { resguardoTocado_ = true; });
    connect(txtResg, &sText::LostFocus, this, [this] {
        if (std::exchange(resguardoTocado_, false)) resguardoTecleado();
    });
    // F3 in the description or inventory box: the asset search; in the custody number: the records.
    for (sText* c : {txtDesc, txtInven, txtResg}) {
        connect(c, &sText::KeyDown, this, [this, c](int& tecla, int) {
            txtSGpo->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {enteroDe(txtGpo)});
            if (tecla != vbKeyF3) return;
            // The key comes by reference; zeroing it marks F3 as used here.
            tecla = 0;
            if (c == txtResg)
                BuscaResguardo();
            else
                AbreBusqueda();
        });
        connect(c, &sText::GotFocus, this, [this] { lblF3->show(); });
        connect(c, &sText::LostFocus, this, [this] { lblF3->hide(); });
    }
    connect(txtGpo, &sText::LostFocus, this, [this] { grupoCambiado(); });
    // The filter is built anew when the box gains the focus, with the group key as it stands then,
    // so F3 there lists that group's sub-groups.
    connect(txtSGpo, &sText::GotFocus, this,
            [this] { txtSGpo->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {enteroDe(txtGpo)}); });
    connect(sCheck1, &QCheckBox::toggled, this, [this](bool marcado) {
        // Pieces belong to a set only. The handler runs when the tick changes, not when it is set
        // to the value it already has.
        if (!marcado) txtPzas->clear();
        txtPzas->setEnabled(marcado);
    });
    connect(txtObs, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = txtObs->toPlainText();
        if (texto == texto.toUpper()) return;
        QTextCursor cursor = txtObs->textCursor();
        const int posicion = cursor.position();
        // setPlainText would raise textChanged again from inside this handler. It also sends the
        // cursor back to the start, so the position is saved and restored, kept within the length
        // of the text.
        const QSignalBlocker bloqueo(txtObs);
        txtObs->setPlainText(texto.toUpper());
        cursor = txtObs->textCursor();
        cursor.setPosition(std::min(posicion, int(texto.size())));
        txtObs->setTextCursor(cursor);
    });

    connect(btnNuevo, &QPushButton::clicked, this, [this] { Nuevo(); });
    connect(btnGrabar, &QPushButton::clicked, this, [this] { btnGrabar_Click(); });
    connect(btnMODIFICAR, &QPushButton::clicked, this, [this] { btnMODIFICAR_Click(); });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { btnBorrar_Click(); });
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [this] { btnIMPRIMIR_Click(); });
    connect(btnSALIR, &QPushButton::clicked, this, [this] {
        // Drops an asset still waiting from the search, so that a later activation does not load
        // it.
        gClaveActivoBuscado = 0;
        Cierra();
    });
    connect(btnBuscaCLAVE, &QPushButton::clicked, this, [this] { btnBuscaCLAVE_Click(); });
    connect(btnBuscaINV, &QPushButton::clicked, this, [this] { btnBuscaINV_Click(); });
    connect(btnAgregarImagen, &QPushButton::clicked, this, [this] { SeleccionaImagen(); });
    // Mode 1 asks first; the calls from this window's own clean-up use 2 and do not ask.
    connect(btnQuitarImagen, &QPushButton::clicked, this, [this] { QuitaImagen(1); });
    // Buttons that blank or leave the window take no check of the box they are pressed from.
    for (QWidget* b : {static_cast<QWidget*>(btnNuevo), static_cast<QWidget*>(btnSALIR)})
        sText::NoCausaValidacion(b);
    // Button hints in the status bar while they have the focus.
    for (QPushButton* b : {btnNuevo, btnGrabar, btnMODIFICAR, btnBorrar, btnSALIR})
        b->installEventFilter(this);
}

bool frmActivo::conEnlace() const
{
    return Parametros.EMP_EnlaceContable;
}

// The window has no separate mode flag: a capture is new while the key box holds the number
// SiguienteClave last gave. With 120 given, 120 is new and 85 is an existing key. Compare before
// anything rewrites txtClave or claveNueva_.
bool frmActivo::EsNuevo() const
{
    return claveNueva_ > 0 && enteroDe(txtClave) == claveNueva_;
}

// ---- Opening and activation ----------------------------------------------------------------------

bool frmActivo::AlCargar()
{
    GLOBALES::CentraForma(this);
    try {
        if (gCnn.callProcedure(QStringLiteral("ACT_ListaClasificaciones"), {}).eof()) {
            MsgBox(QStringLiteral("No se puede dar de alta activos si no se establecen las clasificaciones primero"),
                   vbInformation);
            return false;
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
    lblF3->hide();
    lblImpresora->hide();
    cboImpresoras->hide();
    // Before Nuevo, which clears and enables the boxes in txtCuenta and so must find them all
    // there.
    construyeCuentas();
    Nuevo();
    if (claveNueva_ <= 0) return false;
    // Nuevo has just disabled this button along with those that need a loaded asset.
    btnNuevo->setEnabled(true);
    return true;
}

// With the link, one box per segment of the account mask; a mask that cannot be read leaves the
// single free box (its message said why).
void frmActivo::construyeCuentas()
{
    // segmentos_ becomes true only with the link on and a mask that could be read. Reading,
    // showing, checking and key filtering of the account all follow it, so it must be settled
    // before conectaCuenta runs below.
    segmentos_ = false;
    if (conEnlace()) {
        const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
        if (mascara.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
                   vbInformation, kCaptionActivo);
        } else {
            int siguiente = 0;
            // Adds the further segment boxes to txtCuenta, after the box 0 made by
            // construyeResguardo.
            ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara.trimmed(), txtCuenta, 0,
                                                    siguiente);
            segmentos_ = true;
        }
    }
    for (int i = 0; i < txtCuenta.size(); ++i) {
        txtCuenta[i]->setObjectName(QStringLiteral("txtCuenta(%1)").arg(i));
        if (i > 0) setTabOrder(txtCuenta[i - 1], txtCuenta[i]);
        conectaCuenta(txtCuenta[i], i);
    }
    // ordenaTabulador had tied box 0 straight to the supplier. Now the last segment leads there;
    // with a single box the order stays the same.
    setTabOrder(txtCuenta.last(), txtProveedor);
}

void frmActivo::conectaCuenta(QLineEdit* caja, int indice)
{
    // The number serves eventFilter twice: its presence marks an account box, and its value picks
    // the segment length.
    caja->setProperty("indiceCuenta", indice);
    // Box 0 got this filter in the constructor; the later boxes did not exist then.
    if (indice > 0)
        rGenerales::InstalaTeclaComoTabEn(caja, static_cast<rGenerales::TeclaComoTabFiltro*>(teclaComoTab_));
    // Installed after the Enter filter so that it runs before it. For box 0, which already had it,
    // installing again moves it to the front.
    caja->installEventFilter(this);
    if (!segmentos_) return;
    connect(caja, &QLineEdit::editingFinished, this, [this, caja, indice] {
        // Text set by the program is not marked as modified, so only typed entries are checked.
        // editingFinished comes on Enter and on leaving the box; clearing the mark first makes one
        // entry cause one check.
        if (!caja->isModified() || ocupado_) return;
        caja->setModified(false);
        revisaSegmento(indice);
    });
}

// A segment's entry completed: later boxes emptied, this one zero-filled, the account checked
// and named in the accounting database.
void frmActivo::revisaSegmento(int i)
{
    const QSignalBlocker bloqueo(this);
    const auto r = RevisaSegmentosCuenta(txtCuenta, i);
    // No value means the check failed and the user has already been told, so the screen stays as
    // it is.
    if (!r) return;
    // The name changes when the account is valid, or when the first segment was emptied and the
    // old name no longer applies. In other cases the earlier name stays.
    if (r->valida || (r->foco == 0 && txtCuenta.first()->text().isEmpty())) lblCuenta->setText(r->nombre);
    // A negative `foco` means the cursor need not move.
    if (r->foco >= 0) enfoca(txtCuenta[r->foco]);
}

// With segments the boxes are joined into one account code; without them the single box is the
// whole code. muestraActivo is the way back.
QString frmActivo::cuentaDePantalla() const
{
    if (!segmentos_) return txtCuenta.first()->text().trimmed();
    return ModContabilidad::LeeCodigoDeControles(txtCuenta, ModContabilidad::tipoCuenta).trimmed();
}

void frmActivo::AlActivar()
{
    if (gClaveActivoBuscado != 0) {
        // Taken into a local and zeroed before the load, so an activation that comes while it runs
        // finds nothing waiting.
        const qint32 clave = gClaveActivoBuscado;
        gClaveActivoBuscado = 0;
        gTextoActivoBuscado.clear();
        txtClave->setEnabled(true);
        txtClave->setText(QString::number(clave));
        claveTecleada();
        // An asset that could not be loaded leaves the window as a new capture, since
        // claveTecleada then calls Nuevo. Only a loaded one gets its key box locked and the change
        // and delete buttons.
        if (!EsNuevo()) {
            txtClave->setEnabled(false);
            lblNuevo->hide();
            btnGrabar->setEnabled(false);
            for (QPushButton* b : {btnMODIFICAR, btnBorrar, btnNuevo})
                b->setEnabled(true);
            btnIMPRIMIR->setEnabled(false);
            enfoca(txtInven);
        }
        QWidget* foco = QApplication::focusWidget();
        // The F3 note follows the focus through signals; after a load the focus may have stayed
        // where it was, so it is set here directly.
        lblF3->setVisible(foco == txtDesc || foco == txtInven || foco == txtResg);
    } else {
        // Without an asset waiting, the buttons follow the capture as it stands: saving for a new
        // one, printing for an existing one.
        btnGrabar->setEnabled(EsNuevo());
        btnIMPRIMIR->setEnabled(!EsNuevo());
    }
    btnNuevo->setEnabled(true);
    btnNuevo->show();
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
    llenaImpresoras();
}

// An empty entry, the installed printers by device name, and the print preview the printing
// control always offers (print or PDF from there).
void frmActivo::llenaImpresoras()
{
    cboImpresoras->clear();
    // The blank entry is chosen at first, which lets btnIMPRIMIR_Click tell "no printer chosen
    // yet" from a choice.
    cboImpresoras->addItem(QString());
    cboImpresoras->addItems(QPrinterInfo::availablePrinterNames());
    cboImpresoras->addItem(QString::fromLatin1(kVistaPrevia));
    cboImpresoras->setCurrentIndex(0);
}

void frmActivo::AlDescargar()
{
    // The hints are written to an instance shared with other windows, so the last one has to be
    // taken away here.
    StatusHint::instance().clear();
}

// ---- Blank capture, load and clearing ------------------------------------------------------------

qint32 frmActivo::SiguienteClave()
{
    try {
        claveNueva_ = Activos::SiguienteClave();
        return claveNueva_;
    } catch (const std::exception&) {
        MsgBox(
            QStringLiteral(
                "Ocurrió un error al intentar generar la clave para el Activo.\r\nSi los problemas persisten, reinicie el "
                "programa y contacte al administrador"),
            vbCritical);
        Cierra();
        return 0;
    }
}

void frmActivo::SiguienteResguardo()
{
    // A number already in the box is kept; a new one is proposed only when it is empty or 0.
    if (enteroDe(txtResg) != 0) return;
    try {
        txtResg->setText(QString::number(Activos::SiguienteResguardo()));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

// Returns the window to a blank new capture with a fresh key. It leaves txtInven alone, so
// claveTecleada and the save and delete handlers clear it afterwards, while inventarioTecleado
// keeps the number just typed.
void frmActivo::Nuevo()
{
    // While ocupado_ is set, grupoCambiado and the segment check return at once, so a focus change
    // caused by the clearing cannot start them.
    ocupado_ = true;
    txtFecha->setText(QDate::currentDate().toString(kFormatoFecha));
    for (sText* c : {txtDesc,      txtMarca,     txtModelo,      txtSerie,         txtTipo,      txtGpo,
                     txtSGpo,      txtResg,      txtPzas,        txtClasificacion, txtUbicacion, txtImporte,
                     txtProveedor, txtFactura,   txtOrdenCompra, txtColor,         txtPlacas,    txtAseguradora,
                     txtPoliza,    txtCobertura, txtTelAsignado, txtUnidadMedida})
        c->clear();
    for (QLabel* l : {lblgrupo, lblsubgrupo, lblClasificacion, lblUbicacion, lblProveedor, lblUnidadMedida, lblCuenta})
        l->clear();
    txtVigencia->clear();
    txtObs->clear();
    sCheck1->setChecked(false);
    chkGarantia->setChecked(false);
    txtSGpo->setFiltro(QStringLiteral("SLI_Clave < 0"));
    // The remembered group goes with the filter, so the next group entered counts as a change.
    txtSGpo->setProperty("grupoDeFiltro", QString());
    // Removes the restriction that a loaded asset may have put on the classification.
    txtClasificacion->setFiltro({});
    for (QWidget* w : {static_cast<QWidget*>(txtImporte), static_cast<QWidget*>(txtClasificacion),
                       static_cast<QWidget*>(txtClave), static_cast<QWidget*>(txtFecha)})
        w->setEnabled(true);
    for (QLineEdit* c : txtCuenta) {
        c->clear();
        c->setEnabled(true);
    }
    LimpiaResponsables();
    // Mode 2, so the user is not asked about the picture.
    QuitaImagen(2);
    TabStrip1->setCurrentIndex(0);
    lblNuevo->show();
    for (QPushButton* b : {btnMODIFICAR, btnBorrar, btnNuevo, btnIMPRIMIR})
        b->setEnabled(false);
    btnGrabar->setEnabled(true);
    // The custody number can be typed in a new capture too: it is how a new asset joins a
    // custody record that already has holders.
    txtResg->setEnabled(true);
    lblImpresora->hide();
    cboImpresoras->hide();
    // uso_ has no box on screen; left as it was, it would pass from the last asset shown to the
    // new one.
    uso_.clear();
    // After an error this is 0 and the key box stays empty, so EsNuevo is false.
    const qint32 clave = SiguienteClave();
    txtClave->setText(textoDeClave(clave));
    // Lowered after the boxes are filled, so nothing written here passes for typing when a box is
    // left.
    claveTocada_ = inventarioTocado_ = resguardoTocado_ = false;
    ocupado_ = false;
    enfoca(txtClave);
}

// Empties the screen before an asset is shown. Unlike Nuevo it leaves the classification,
// location, unit and guarantee boxes, which muestraActivo writes right afterwards. It also enables
// Grabar, so estadoCargado has to come later.
void frmActivo::LimpiaCaptura()
{
    ocupado_ = true;
    // With an empty description the key is renewed and the inventory number dropped; in a load,
    // muestraActivo then puts the asset's own in their place.
    if (txtDesc->text().isEmpty()) {
        txtClave->setText(textoDeClave(SiguienteClave()));
        txtInven->clear();
    }
    txtFecha->setText(QDate::currentDate().toString(kFormatoFecha));
    txtFecha->setEnabled(true);
    for (sText* c :
         {txtDesc, txtMarca, txtModelo, txtSerie, txtTipo, txtResg, txtPzas, txtGpo, txtSGpo, txtImporte, txtProveedor,
          txtFactura, txtOrdenCompra, txtColor, txtPlacas, txtAseguradora, txtPoliza, txtCobertura, txtTelAsignado})
        c->clear();
    txtObs->clear();
    txtImporte->setEnabled(true);
    for (QLineEdit* c : txtCuenta) {
        c->clear();
        c->setEnabled(true);
    }
    lblCuenta->clear();
    sCheck1->setChecked(false);
    LimpiaResponsables();
    btnGrabar->setEnabled(true);
    for (QPushButton* b : {btnNuevo, btnMODIFICAR, btnBorrar, btnIMPRIMIR})
        b->setEnabled(false);
    // The mark is lowered here, so a caller that goes on filling boxes must raise it again, as
    // CargaActivo does.
    ocupado_ = false;
}

void frmActivo::claveTecleada()
{
    // Typing the number of the new capture itself starts it afresh.
    if (EsNuevo()) {
        Nuevo();
        txtInven->clear();
        return;
    }
    // The load takes both the key and the inventory number. An old inventory number left here
    // could belong to another asset than the key just typed.
    txtInven->clear();
    if (!CargaActivo()) Nuevo();
}

void frmActivo::inventarioTecleado()
{
    txtInven->setText(Activos::SinApostrofe(txtInven->text()));
    // A new capture keeps what was typed when its inventory number belongs to no asset: the
    // number is the new asset's own.
    const bool eraNuevo = EsNuevo();
    if (!CargaActivo() && !eraNuevo) Nuevo();
}

// Loads by key or inventory number and returns true when the screen can stay as it is: an asset
// was loaded, or the inventory number is free for the new one. On false the screen was not filled,
// and the caller decides whether to blank it with Nuevo.
bool frmActivo::CargaActivo()
{
    Activos::ResultadoCarga r;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        r = Activos::CargaActivo(enteroDe(txtClave), txtInven->text(), claveNueva_);
        // The hourglass goes before anything else is shown; the catch block does the same before
        // its message.
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        GLOBALES::ManejaErrorADO(e);
        return false;
    }
    switch (r.estado) {
    case Activos::EstadoCarga::NoEncontrado:
        // The proposed custody number lasts only if the caller does not go on to Nuevo: that is a
        // new capture in which an inventory number was typed.
        if (r.resguardoPropuesto > 0) {
            txtResg->clear();
            txtResg->setText(QString::number(r.resguardoPropuesto));
            txtClave->setText(textoDeClave(SiguienteClave()));
        }
        return false;
    case Activos::EstadoCarga::InventarioNuevo:
        // No asset has this inventory number: nothing is filled in, and what the user typed stays.
        return true;
    case Activos::EstadoCarga::Eliminado:
    case Activos::EstadoCarga::EnBodega:
        // A deleted asset, or one held in the store, is not shown: the key goes back to that of
        // the new capture and the inventory number is cleared.
        txtClave->setText(textoDeClave(claveNueva_));
        txtInven->clear();
        return false;
    case Activos::EstadoCarga::Cargado:
        break;
    }
    // Clears first, then fills, then sets the buttons: LimpiaCaptura empties what muestraActivo
    // writes and sets buttons that estadoCargado must set the other way.
    LimpiaCaptura();
    // Raised again because LimpiaCaptura lowered it. It stays up until the holders are listed, so
    // that disabling a box which has the focus starts no check.
    ocupado_ = true;
    muestraActivo(r.activo);
    // An asset with limited editing keeps its account, amount and date. LimpiaCaptura has just
    // enabled all of them, so the lock must come after it.
    if (r.edicionLimitada) {
        for (QLineEdit* c : txtCuenta)
            c->setEnabled(false);
        txtImporte->setEnabled(false);
        txtFecha->setEnabled(false);
    }
    MuestraImagen(r.archivoImagen);
    txtClasificacion->setEnabled(r.clasificacionHabilitada);
    // After muestraActivo, which empties this filter to look up the asset's own classification.
    txtClasificacion->setFiltro(r.restriccionClasificacion);
    muestraResponsables(r.responsables);
    ocupado_ = false;
    // An asset without holders but with a custody number is offered that record's holders.
    if (r.responsables.isEmpty() && r.activo.resguardo > 0) resguardoTecleado();
    // Last, after any question about the holders: Grabar goes off, and the change, delete and
    // print buttons go on.
    estadoCargado();
    return true;
}

void frmActivo::estadoCargado()
{
    lblNuevo->hide();
    btnGrabar->setEnabled(false);
    for (QPushButton* b : {btnNuevo, btnMODIFICAR, btnBorrar, btnIMPRIMIR})
        b->setEnabled(true);
    txtResg->setEnabled(true);
}

void frmActivo::muestraActivo(const Activos::DatosActivo& a)
{
    txtClave->setText(textoDeClave(a.clave));
    txtInven->setText(a.inventario);
    txtFecha->setText(a.fecha.isValid() ? a.fecha.toString(kFormatoFecha) : QString());
    txtDesc->setText(a.descripcion);
    txtMarca->setText(a.marca);
    txtModelo->setText(a.modelo);
    txtSerie->setText(a.serie);
    txtTipo->setText(a.tipo);
    txtGpo->setText(textoDeClave(a.grupo));
    // setText puts in the key alone; BuscaClave fetches the name for the label, which
    // grupoCambiado later reads to know whether the group exists.
    txtGpo->BuscaClave();
    // The filter must name this group before the sub-group is looked up; otherwise that of the
    // previous asset, or the one for "no group", would still be in force.
    txtSGpo->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {a.grupo});
    txtSGpo->setText(textoDeClave(a.subgrupo));
    txtSGpo->BuscaClave();
    // Records the group this sub-group belongs to. With "3" recorded, leaving the group box at 3
    // keeps the sub-group, and changing it to 5 empties it.
    txtSGpo->setProperty("grupoDeFiltro", textoDeClave(a.grupo));
    txtUbicacion->setText(textoDeClave(a.ubicacion));
    txtUbicacion->BuscaClave();
    txtResg->setText(textoDeClave(a.resguardo));
    txtImporte->setText(a.importe);
    // Set before the pieces, since taking the tick off empties txtPzas.
    sCheck1->setChecked(a.conjunto);
    txtPzas->setText(a.piezas > 0 ? QString::number(a.piezas) : QString());
    txtObs->setPlainText(a.observacion);
    // A restriction left by the previous asset must not apply while this one's classification is
    // looked up.
    txtClasificacion->setFiltro({});
    txtClasificacion->setText(textoDeClave(a.clasificacion));
    txtClasificacion->BuscaClave();
    chkGarantia->setChecked(a.garantia);
    // The date appears only with the guarantee ticked and a valid date stored.
    txtVigencia->setText(a.garantia && a.vigencia.isValid() ? a.vigencia.toString(kFormatoFecha) : QString());
    txtUnidadMedida->setText(textoDeClave(a.unidad));
    txtUnidadMedida->BuscaClave();
    if (segmentos_) {
        ModContabilidad::MuestraCodigoEnControles(a.cuenta, txtCuenta, ModContabilidad::tipoCuenta);
        // Read back from the boxes, so the name belongs to the account as the segments now hold
        // it.
        const QString cuenta = cuentaDePantalla();
        try {
            lblCuenta->setText(cuenta.isEmpty() ? QString() : ModContabilidad::NombreCuenta(cuenta));
        } catch (const std::exception&) {
            lblCuenta->clear();
        }
    } else {
        txtCuenta.first()->setText(a.cuenta);
    }
    txtProveedor->setText(textoDeClave(a.proveedor));
    txtProveedor->BuscaClave();
    txtFactura->setText(a.factura);
    txtOrdenCompra->setText(a.ordenCompra);
    txtColor->setText(a.color);
    txtPlacas->setText(a.placas);
    txtAseguradora->setText(a.aseguradora);
    txtPoliza->setText(a.poliza);
    txtCobertura->setText(a.cobertura);
    txtTelAsignado->setText(a.telefono);
    // Kept aside for leePantalla, which returns it unchanged when the asset is saved.
    uso_ = a.uso;
}

// Collects the screen into one record without checking it: empty or unreadable numbers arrive as 0
// and such dates as invalid. The save, delete and label handlers all start from this record.
Activos::DatosActivo frmActivo::leePantalla() const
{
    Activos::DatosActivo a;
    a.clave = enteroDe(txtClave);
    a.inventario = txtInven->text();
    a.fecha = fechaDe(txtFecha);
    a.descripcion = txtDesc->text();
    a.marca = txtMarca->text();
    a.modelo = txtModelo->text();
    a.serie = txtSerie->text();
    a.tipo = txtTipo->text();
    a.grupo = enteroDe(txtGpo);
    a.subgrupo = enteroDe(txtSGpo);
    a.clasificacion = enteroDe(txtClasificacion);
    a.ubicacion = enteroDe(txtUbicacion);
    a.unidad = enteroDe(txtUnidadMedida);
    a.proveedor = enteroDe(txtProveedor);
    a.resguardo = enteroDe(txtResg);
    a.conjunto = sCheck1->isChecked();
    a.piezas = enteroDe(txtPzas);
    // The amount goes on as text, just as typed, and is not converted here.
    a.importe = txtImporte->text();
    a.cuenta = cuentaDePantalla();
    a.factura = txtFactura->text();
    a.ordenCompra = txtOrdenCompra->text();
    a.color = txtColor->text();
    a.placas = txtPlacas->text();
    a.aseguradora = txtAseguradora->text();
    a.poliza = txtPoliza->text();
    a.cobertura = txtCobertura->text();
    a.telefono = txtTelAsignado->text();
    a.garantia = chkGarantia->isChecked();
    a.vigencia = fechaDe(txtVigencia);
    // Applied here too, so the record does not depend on the remarks box having been left first.
    a.observacion = Activos::SinApostrofe(txtObs->toPlainText());
    a.uso = uso_;
    return a;
}

// ---- Holders ---------------------------------------------------------------------------------------

void frmActivo::LimpiaResponsables()
{
    // Row 0 is the heading, so one row means an empty list.
    FG->setRows(1);
    unido_ = false;
}

// Replaces the listed holders but leaves unido_ alone; a caller that joins a custody record sets
// it afterwards.
void frmActivo::muestraResponsables(const QList<Activos::Responsable>& lista)
{
    FG->setRows(1);
    for (const Activos::Responsable& p : lista)
        FG->AddItem(QString::number(p.clave) + u'\t' + p.nombre + u'\t' + p.direccion + u'\t' + p.departamento);
}

QList<Activos::Responsable> frmActivo::responsablesEnRejilla() const
{
    QList<Activos::Responsable> lista;
    // Starts after the heading and skips rows without a positive key, so a blank row never counts
    // as a holder.
    for (int f = 1; f < FG->Rows(); ++f)
        if (const qint32 clave = FG->TextMatrix(f, 0).trimmed().toInt(); clave > 0)
            lista << Activos::Responsable{clave, FG->TextMatrix(f, 1), FG->TextMatrix(f, 2), FG->TextMatrix(f, 3)};
    return lista;
}

void frmActivo::CargaResponsables()
{
    try {
        muestraResponsables(Activos::CargaResponsables(enteroDe(txtClave)));
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("Error número: %1, %2").arg(e.nativeNumber()).arg(e.description()), vbCritical,
               QStringLiteral("ERROR"));
    }
}

// The custody number typed: 0 empties the holders; a record held by other assets offers its
// holders (the joined flag says the user took them).
void frmActivo::resguardoTecleado()
{
    const qint32 numero = enteroDe(txtResg);
    // An empty box reads as 0 and empties the list too.
    if (numero <= 0) {
        LimpiaResponsables();
        return;
    }
    QList<Activos::Responsable> lista;
    try {
        // The asset's own key goes along, so the search can tell it from the other assets under
        // this number.
        lista = Activos::ResponsablesDelResguardo(numero, enteroDe(txtClave));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    // With nothing to offer, no question is asked and the list stays as it was.
    if (lista.isEmpty()) return;
    if (MsgBox(QStringLiteral("¿Desea agregar el activo a este resguardo?"), vbYesNo + vbQuestion) == vbYes) {
        muestraResponsables(lista);
        // Remembered until the save: btnGrabar_Click offers to open the transfer window only for a
        // record joined here.
        unido_ = true;
    } else {
        unido_ = false;
    }
}

void frmActivo::grupoCambiado()
{
    // A load or a clearing sets group and sub-group itself; acting here meanwhile could empty the
    // sub-group just written.
    if (ocupado_) return;
    // The name label tells whether the group was found: empty means no such group, so the
    // sub-group is cleared and its filter goes back to "no group".
    if (!lblgrupo->text().isEmpty()) {
        // Read before it is overwritten below. The sub-group is emptied only if the group differs,
        // so passing through the box without a change keeps it.
        const QString anterior = txtSGpo->property("grupoDeFiltro").toString();
        txtSGpo->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {enteroDe(txtGpo)});
        if (anterior != txtGpo->text().trimmed()) {
            txtSGpo->clear();
            lblsubgrupo->clear();
        }
        txtSGpo->setProperty("grupoDeFiltro", txtGpo->text().trimmed());
    } else {
        txtSGpo->setFiltro(QStringLiteral("SLI_Clave < 0"));
        txtSGpo->clear();
        lblsubgrupo->clear();
        txtSGpo->setProperty("grupoDeFiltro", QString());
    }
}

// ---- Saves and delete ------------------------------------------------------------------------------

void frmActivo::enfocaCampo(Campo campo)
{
    if (campo == Campo::Imagen) {
        // The picture has no box to focus; showing its tab points the user there.
        TabStrip1->setCurrentIndex(1);
        return;
    }
    // A serial number another asset holds is typed again from nothing.
    if (campo == Campo::Serie) txtSerie->clear();
    const std::pair<Campo, QWidget*> cajas[] = {
        {Campo::Clave, txtClave}, {Campo::Fecha, txtFecha},      {Campo::Descripcion, txtDesc},
        {Campo::Grupo, txtGpo},   {Campo::SubGrupo, txtSGpo},    {Campo::Vigencia, txtVigencia},
        {Campo::Serie, txtSerie}, {Campo::Inventario, txtInven}, {Campo::Resguardo, txtResg}};
    for (const auto& [campoCaja, caja] : cajas)
        if (campoCaja == campo) enfoca(caja);
}

void frmActivo::btnGrabar_Click()
{
    // Read once before saving, because the custody number is needed afterwards.
    const Activos::DatosActivo datos = leePantalla();
    const Activos::ResultadoGuardado r = Activos::Guarda(datos, responsablesEnRejilla(), archivoImagen_, false);
    // The screen keeps all that was typed, and the cursor goes to the field the save names.
    if (!r.guardado) {
        enfocaCampo(r.foco);
        return;
    }
    // The custody record the asset joined can be checked at once in the transfer window.
    const QString transferencia = QStringLiteral("frmActivo_Resguardo");
    // HayAbridor comes first, so the user is not asked about a window that cannot be opened. The
    // conditions run from left to right and stop at the first that fails.
    if (unido_ && datos.resguardo > 0 && Despachador::HayAbridor(transferencia) &&
        MsgBox(QStringLiteral("El activo ha generado un nuevo resguardo. ¿Desea verificarlo?"),
               vbYesNo + vbInformation) == vbYes &&
        Despachador::AbreVentana(transferencia)) {
        if (QWidget* w = Despachador::VentanaAbierta(transferencia))
            QMetaObject::invokeMethod(w, "VerResguardo", Q_ARG(qint32, datos.resguardo));
    }
    Nuevo();
    // Nuevo keeps the inventory number, which now belongs to the asset just saved.
    txtInven->clear();
}

void frmActivo::btnMODIFICAR_Click()
{
    // muestraActivo can show a number of pieces for an asset that is not a set, without the tick
    // changing afterwards; it is removed here before the record is read.
    if (!sCheck1->isChecked()) txtPzas->clear();
    // The last argument tells a change (true) from a new asset (false, in btnGrabar_Click).
    const Activos::ResultadoGuardado r = Activos::Guarda(leePantalla(), responsablesEnRejilla(), archivoImagen_, true);
    if (!r.guardado) {
        enfocaCampo(r.foco);
        return;
    }
    Nuevo();
    txtInven->clear();
}

void frmActivo::btnBorrar_Click()
{
    // When nothing was deleted, the asset stays on screen.
    if (!Activos::Elimina(leePantalla())) return;
    Nuevo();
    txtInven->clear();
}

// ---- Picture ---------------------------------------------------------------------------------------

void frmActivo::MuestraImagen(const QString& archivo)
{
    lblNoEncontrada->hide();
    Pb_Imagen->show();
    lblNombreArchivo->setText(archivo);
    // archivoImagen_ is what the save receives. It is set before the file is looked for, so a path
    // whose file cannot be found now is still kept with the asset.
    archivoImagen_ = archivo;
    if (archivo.isEmpty()) {
        Pb_Imagen->clear();
        return;
    }
    if (!QFileInfo::exists(archivo)) {
        lblNoEncontrada->show();
        Pb_Imagen->clear();
        Pb_Imagen->hide();
        return;
    }
    QImageReader lector(archivo);
    // Turns the picture as its own orientation data says, as with photographs taken upright.
    lector.setAutoTransform(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        // A file that exists but cannot be read as a picture also loses its path. This calls
        // MuestraImagen again with an empty name, which returns early, so it goes no deeper.
        QuitaImagen(2);
        return;
    }
    // The label's size held between 320 by 240 and 800 by 600. A label of 1000 by 500 gives 800 by
    // 500, and a picture of 1000 by 500 then shrinks to 800 by 400, keeping its proportions.
    const QSize caja = Pb_Imagen->size().boundedTo(QSize(800, 600)).expandedTo(QSize(320, 240));
    Pb_Imagen->setPixmap(QPixmap::fromImage(imagen.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmActivo::QuitaImagen(int modo)
{
    // Only mode 2 skips the question; on any answer but OK the picture stays.
    if (modo != 2 && MsgBox(QStringLiteral("¿Desea quitar la imagen del Activo?"), vbOKCancel + vbQuestion) != vbOK)
        return;
    MuestraImagen(QString());
}

void frmActivo::SeleccionaImagen()
{
    // Caption and pattern alternate, separated by "|", so entries must be added in pairs.
    const QString filtro = QStringLiteral(
        "Todos los archivos de imágenes (*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.jfif;*.wmf;*.emf;*.ico;*.cur)|*.bmp;*.dib;*.gif;*.jpg;"
        "*.jpeg;*.jpe;*.jfif;*.wmf;*.emf;*.ico;*.cur|Mapa de bits (*.bmp;*.dib)|*.bmp;*.dib|Imágenes GIF (*.gif)|*.gif|Imágenes JPEG "
        "(*.jpg;*.jpeg;*.jpe;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jfif|Metarchivos (*.wmf;*.emf)|*.wmf;*.emf|Iconos (*.ico;*.cur)|*.ico;*.cur");
    const QString archivo =
        ui().openFileName(QStringLiteral("Seleccionar imagen para Activo"), gDirectorioPrograma, filtro);
    // An empty name means no file was chosen, and the present picture stays.
    if (!archivo.isEmpty()) MuestraImagen(archivo);
}

// ---- Label -----------------------------------------------------------------------------------------

void frmActivo::btnIMPRIMIR_Click()
{
    Picture1->setFixedHeight(56);
    QFont tipo = Picture1->font();
    tipo.setPointSize(8);
    Picture1->setFont(tipo);
    // Encodes the key as shown. Picture1 has to have its height and font by now, since it is
    // passed to the drawing.
    const QImage codigo = GLOBALES::DibujaCodigoBarras(txtClave->text().trimmed(), Picture1);
    lblImpresora->show();
    cboImpresoras->show();
    const QString elegida = cboImpresoras->currentText().trimmed();
    // The first press usually ends here: it reveals the printer list, whose blank entry is
    // selected, and waits for a choice. The next press prints.
    if (elegida.isEmpty()) {
        enfoca(cboImpresoras);
        return;
    }
    // The printer by its device name, compared without regard to case; the preview otherwise.
    QString impresora = QString::fromLatin1(kVistaPrevia);
    for (const QString& nombre : QPrinterInfo::availablePrinterNames())
        if (nombre.compare(elegida, Qt::CaseInsensitive) == 0) impresora = nombre;
    const QString archivo =
        QDir(QDir::tempPath()).filePath(QStringLiteral("Etiqueta activo %1.png").arg(enteroDe(txtClave)));
    if (!codigo.save(archivo, "PNG")) {
        MsgBox(QStringLiteral("No se pudo preparar el código de barras de la etiqueta."), vbExclamation,
               kCaptionActivo);
        return;
    }
    // At 96 pixels to the inch, and 2.54 cm to the inch, an image 192 pixels wide prints 5.08 cm
    // wide.
    constexpr double kCmPorPixel = 2.54 / 96.0;
    Activos::ImprimeEtiqueta(leePantalla(), archivo, codigo.width() * kCmPorPixel, codigo.height() * kCmPorPixel,
                             impresora);
}

// ---- Lookups ---------------------------------------------------------------------------------------

QString frmActivo::Localiza(const LocalizarCampos& campos)
{
    return EligeConEspera(this, campos);
}

void frmActivo::AbreBusqueda()
{
    if (!Despachador::AbreVentana(QStringLiteral("frmActivo_Buscar"))) return;
    // The chosen asset is loaded when this window is active again; a search closed while the
    // focus never comes back here still hands its asset over.
    if (QWidget* busqueda = Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")))
        connect(busqueda, &QObject::destroyed, this, [this] {
            // destroyed is sent while the search window is still being torn down, so the load
            // waits for that to end. If the activation has already taken the asset, the key is 0
            // and nothing is loaded twice.
            QTimer::singleShot(0, this, [this] {
                if (gClaveActivoBuscado != 0) AlActivar();
            });
        });
}

// The lookups of the register's live assets, by key or by inventory number.
LocalizarCampos frmActivo::camposInventarios(const QString& clave, int largo)
{
    LocalizarCampos c = CamposBusqueda(QStringLiteral("INVENTARIOS"), QStringLiteral("INV_Activo"), clave,
                                       QStringLiteral("ACT_Descripcion"), largo);
    c.FldFiltro = QStringLiteral("ACT_Eliminado = 0 ");
    c.OrderBy = clave + QStringLiteral(" ASC");
    // 1 for the numeric key, 2 for the inventory number, which may hold letters.
    c.TipoFldCve = clave == QStringLiteral("ACT_Clave") ? 1 : 2;
    return c;
}

void frmActivo::btnBuscaCLAVE_Click()
{
    const QString codigo = Localiza(camposInventarios(QStringLiteral("ACT_Clave"), 10)).trimmed();
    // Empty or non-numeric text converts to 0, so a lookup left without a choice changes nothing.
    if (codigo.toLongLong() <= 0) return;
    // AlActivar locks the key box once an asset is loaded; choosing another one opens it again.
    txtClave->setEnabled(true);
    txtClave->setText(codigo);
    // Called directly, since text set by the program does not wait for the box to be left.
    claveTecleada();
}

void frmActivo::btnBuscaINV_Click()
{
    const QString codigo = Localiza(camposInventarios(QStringLiteral("ACT_Inventario"), 15)).trimmed();
    // The number may hold letters, so it is compared as text; empty or "0" means nothing was
    // chosen.
    if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
    txtInven->setText(codigo);
    inventarioTecleado();
}

// The custody records of assets this window keeps (their usage empty), with a holder's name.
void frmActivo::BuscaResguardo()
{
    LocalizarCampos c;
    c.FldEnca = QStringLiteral("RESGUARDOS");
    c.DabaseName = QStringLiteral(
        "INV_Activo INNER JOIN INV_Asigna ON ACT_Clave = INV_Clave INNER JOIN GEN_Personal ON INV_Usuario = "
        "CAT_Clave");
    c.FldCve = QStringLiteral("ACT_NResguardo");
    c.FldName = QStringLiteral("ACT_Descripcion");
    c.FldCveMaxLen = 8;
    c.FldFiltro = QStringLiteral("ACT_NResguardo > 0 AND UPPER(COALESCE(ACT_Uso, '')) = ''");
    c.OrderBy = QStringLiteral("ACT_NResguardo ASC");
    c.TipoFldCve = 1;
    const QString codigo = Localiza(c).trimmed();
    if (codigo.toLongLong() <= 0) return;
    txtResg->setText(codigo);
    // Goes on as if the number had been typed, including the question about joining its holders.
    resguardoTecleado();
}

// ---- Keys ------------------------------------------------------------------------------------------

void frmActivo::enfoca(QWidget* w)
{
    // Put off to the end of the current event: these calls often come from a box losing the focus,
    // and Qt would still be moving it.
    EnfocaLuego(w);
}

void frmActivo::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        if (MsgBox(QStringLiteral("¿Deseas Salir de activos?  "), vbYesNo + vbQuestion,
                   QStringLiteral("CONFIRMAR SALIDA")) == vbYes)
            Cierra();
        // Esc ends here even when the answer is no, so the base class does not handle it as well.
        return;
    }
    VentanaDocumento::keyPressEvent(evento);
}

bool frmActivo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            // Esc goes to the window's own handler and stops here; otherwise the Enter-and-Esc
            // filter and the box would see it too.
            keyPressEvent(tecla);
            return true;
        }
        // The account segment boxes take digits and blanks; other characters are dropped.
        if (segmentos_ && objeto->property("indiceCuenta").isValid()) {
            const QString texto = tecla->text();
            // Only printable characters are tested: "a" is dropped, while arrows, Backspace and
            // Ctrl combinations carry no printable text and pass.
            if (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit() && texto.at(0) != u' ') return true;
        }
    }
    // Leaving a segment box zero-fills a number shorter than its segment.
    if (evento->type() == QEvent::FocusOut && segmentos_ && objeto->property("indiceCuenta").isValid()) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        const int largo = gNivelesCuenta.value(objeto->property("indiceCuenta").toInt());
        const QString t = caja->text().trimmed();
        // In a segment of 4 digits "12" becomes "0012"; an empty box or a plain 0 is left alone.
        if (t.toLongLong() > 0 && t.size() < largo) {
            // The entry's check still runs on what the user typed.
            const bool modificada = caja->isModified();
            caja->setText(GLOBALES::RellenaCeros(t, largo));
            caja->setModified(modificada);
        }
    }
    // The date box's hint; the remarks lose their apostrophes when left.
    if (objeto == txtFecha && evento->type() == QEvent::FocusIn)
        StatusHint::instance().setText(QStringLiteral("Fecha de alta del Activo"));
    if (objeto == txtFecha && evento->type() == QEvent::FocusOut) StatusHint::instance().clear();
    if (objeto == txtObs && evento->type() == QEvent::FocusOut && txtObs->toPlainText().contains(u'\'')) {
        // Keeps the capitals handler of textChanged from running on this replacement.
        const QSignalBlocker bloqueo(txtObs);
        txtObs->setPlainText(Activos::SinApostrofe(txtObs->toPlainText()));
    }
    // The buttons' hints in the status bar while they have the focus.
    if (auto* b = qobject_cast<QPushButton*>(objeto); b && !b->toolTip().isEmpty()) {
        if (evento->type() == QEvent::FocusIn) StatusHint::instance().setText(b->toolTip());
        if (evento->type() == QEvent::FocusOut) StatusHint::instance().clear();
    }
    // The focus events above are only watched, not consumed, so the controls still receive them.
    return VentanaDocumento::eventFilter(objeto, evento);
}

} // namespace talvero
