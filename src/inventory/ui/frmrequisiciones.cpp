#include "inventory/ui/frmrequisiciones.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/sesion/session.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/localizar.h"
#include "core/ui/segmentoscontables.h"
#include "inventory/existenciasporalmacen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using namespace rqa;

namespace {

QLabel* etiqueta(const QString& texto, QWidget* padre, const QString& nombre = {})
{
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

// A label that shows a looked-up name.
QLabel* nombre(QWidget* padre, const QString& objeto)
{
    auto* l = new QLabel(padre);
    l->setObjectName(objeto);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(150);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

QLabel* marca(const QString& texto, const QString& objeto, const char* color, QWidget* padre)
{
    auto* l = etiqueta(texto, padre, objeto);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(QLatin1String(color)));
    l->hide();
    return l;
}

QPushButton* boton(const QString& texto, const QString& objeto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(objeto);
    b->setAutoDefault(false);
    return b;
}

} // namespace

VentanaRequisiciones::VentanaRequisiciones(const VarianteRequisicion& variante, QWidget* parent) : VentanaDocumento(parent)
{
    setObjectName(variante.ventana);
    setWindowTitle(Requisicion::kTitulo);
    setProperty("HelpContextID", 8125);
    construye(variante);
    logica_ = std::make_unique<Requisicion>(variante, *this, rejilla(), *this);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    resize(sizeHint());
}

VentanaRequisiciones::~VentanaRequisiciones() = default;

bool VentanaRequisiciones::AlCargar()
{
    if (!logica_->Carga()) return false;
    txtCuentaMAYOR->setMaxLength(gNivelesCuenta.value(0, 4));
    FG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    stxtCES.at(kFolio)->setFocus(Qt::OtherFocusReason);
    return true;
}

sText* VentanaRequisiciones::caja(const QString& objeto, int largo, const QString& pista, int edicion)
{
    auto* c = new sText(this);
    c->setObjectName(objeto);
    if (largo > 0) c->setMaxLength(largo);
    c->setPista(pista);
    c->setEdit(edicion);
    return c;
}

void VentanaRequisiciones::construye(const VarianteRequisicion& v)
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(5);

    stxtCES = QList<sText*>(8, nullptr);
    stxtCES[kTipo] = caja(rqa::stxtCES(kTipo), 3, QString(), 1);
    stxtCES[kDestino] = caja(rqa::stxtCES(kDestino), 4,
                             QStringLiteral("Clave del Tipo de Destino:  de 1 a 999. Catálogo <F2> Alfabético  <F3> "
                                            "Numérico."),
                             1);
    stxtCES[kAlmacen] = caja(rqa::stxtCES(kAlmacen), 4,
                             QStringLiteral("Clave del Almacén a Afectar: Numérico de 1 a 999. Catálogo <F2> Alfabético  "
                                            "<F3> Numérico."),
                             1);
    stxtCES[kRecibe] = caja(rqa::stxtCES(kRecibe), 100, QStringLiteral("Observaciones: Hasta 100 caracteres."));
    stxtCES[kFolio] = caja(rqa::stxtCES(kFolio), 7, QStringLiteral("Indique el folio de la REQUISICION"), 1);
    stxtCES[kFecha] = caja(rqa::stxtCES(kFecha), 10, QStringLiteral("Indique la fecha de la REQUISICION"));
    for (int i : {int(kTipo), int(kDestino), int(kAlmacen), int(kFolio)})
        stxtCES.at(i)->setMaximumWidth(80);
    stxtCES.at(kFecha)->setMaximumWidth(100);
    slblCES = {nombre(this, rqa::slblCES(0)), nombre(this, rqa::slblCES(1)), nombre(this, rqa::slblCES(2))};

    // ---- Direction, movement type, folio, date, marks ----
    auto* arriba = new QHBoxLayout;
    if (v.entradasYSalidas) {
        OptSalidas = new QRadioButton(QStringLiteral("Salidas"), this);
        OptSalidas->setObjectName(rqa::OptSalidas);
        OptEntradas = new QRadioButton(QStringLiteral("Entradas"), this);
        OptEntradas->setObjectName(rqa::OptEntradas);
        OptSalidas->setChecked(true);
        arriba->addWidget(OptSalidas);
        arriba->addWidget(OptEntradas);
        arriba->addSpacing(10);
    }
    arriba->addWidget(etiqueta(QStringLiteral("Tipo de Salida:"), this, lblTipoMovimiento));
    arriba->addWidget(stxtCES.at(kTipo));
    arriba->addWidget(slblCES.at(0), 1);
    arriba->addSpacing(10);
    arriba->addWidget(etiqueta(QStringLiteral("Folio:"), this));
    arriba->addWidget(stxtCES.at(kFolio));
    arriba->addWidget(etiqueta(QStringLiteral("Fecha:"), this));
    arriba->addWidget(stxtCES.at(kFecha));
    MensajeALTA = marca(QStringLiteral("ALTA DE DOCUMENTO"), rqa::MensajeALTA, "#B00000", this);
    MensajeACTUALIZADA = marca(QStringLiteral("ACTUALIZADA"), rqa::MensajeACTUALIZADA, "#006000", this);
    MensajeBAJA = marca(QStringLiteral("DADO DE BAJA"), rqa::MensajeBAJA, "#B00000", this);
    arriba->addWidget(MensajeALTA);
    arriba->addWidget(MensajeACTUALIZADA);
    arriba->addWidget(MensajeBAJA);
    raiz->addLayout(arriba);

    // ---- Destination, warehouse, area, receiver, accounts, numbers: two fields to a row ----
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    txtClaveDire = caja(rqa::txtClaveDire, 4, QStringLiteral("Clave de la dirección de área, de 1 a 9999."), 1);
    txtClaveDepa = caja(rqa::txtClaveDepa, 6, QStringLiteral("Clave del  Departamento"), 1);
    txtCuentaMAYOR = caja(rqa::txtCuentaMAYOR, 4, QStringLiteral("Cuenta de mayor del catálogo de contabilidad, 4 posiciones."), 1);
    txtReferencia = caja(rqa::txtReferencia, 15, QString());
    txtOrdenCompra = caja(rqa::txtOrdenCompra, 15, QString(), 1);
    for (sText* c : {txtClaveDire, txtClaveDepa, txtCuentaMAYOR}) c->setMaximumWidth(80);
    txtClaveDire->setCatalogo({QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"),
                               QStringLiteral("DYD_NombreDD"), true, 4},
                              nullptr, QStringLiteral("Catálogo de DIRECCIONES"));
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveDepa->setCatalogo({QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"),
                               QStringLiteral("DYD_NombreDD"), true, 6},
                              nullptr, QStringLiteral("Catálogo de DEPARTAMENTOS"));
    auto campo = [&](int fila, int mitad, const QString& texto, QWidget* c, QWidget* d, const QString& objeto = {}) {
        const int k = mitad * 3;
        g->addWidget(etiqueta(texto, this, objeto), fila, k);
        g->addWidget(c, fila, k + 1);
        if (d) g->addWidget(d, fila, k + 2);
    };
    campo(0, 0, QStringLiteral("Clave DESTINO"), stxtCES.at(kDestino), slblCES.at(1));
    campo(0, 1, QStringLiteral("Almacén"), stxtCES.at(kAlmacen), slblCES.at(2));
    campo(1, 0, QStringLiteral("Area/Dirección"), txtClaveDire, nombre(this, lblNomTitDire));
    campo(1, 1, QStringLiteral("Departamento"), txtClaveDepa, nombre(this, lblNomTitDepa));
    g->addWidget(etiqueta(QStringLiteral("Recibe:"), this), 2, 0);
    g->addWidget(stxtCES.at(kRecibe), 2, 1, 1, 2);
    auto* contable = new QHBoxLayout;
    contable->addWidget(etiqueta(QStringLiteral("Cuenta de Mayor"), this, lblCuentaMAYOR));
    contable->addWidget(txtCuentaMAYOR);
    contable->addSpacing(6);
    contable->addWidget(etiqueta(QStringLiteral("Centro de Costo"), this, lblCentroCosto));
    auto* centro = new QLineEdit(this);
    centro->setObjectName(rqa::txtCentrodeCostos(0));
    centro->setMaximumWidth(40);
    contable->addWidget(centro);
    txtCentrodeCostos = {centro};
    contable->addWidget(nombre(this, lblNOMCTAS), 1);
    g->addLayout(contable, 2, 3, 1, 3);
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(txtReferencia);
    numeros->addSpacing(10);
    numeros->addWidget(etiqueta(QStringLiteral("No. Orden de Compra"), this));
    numeros->addWidget(txtOrdenCompra);
    g->addWidget(etiqueta(QStringLiteral("No. Requisición"), this), 3, 0);
    g->addLayout(numeros, 3, 1, 1, 2);
    ChReqNoProcesadas = new QCheckBox(QStringLiteral("Tomar en cuenta requisiciones no procesadas"), this);
    ChReqNoProcesadas->setObjectName(rqa::ChReqNoProcesadas);
    g->addWidget(ChReqNoProcesadas, 3, 3, 1, 3);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
    raiz->addLayout(g);

    // ---- The lines, and the stock per warehouse beside them (new window) ----
    FG->setToolTip(QStringLiteral("Oprima la tecla <Tab> para salir de la captura de producto, <Supr> para suprimir un "
                                  "renglon, <Ins> para insertar un renglon."));
    auto* lineas = new QHBoxLayout;
    lineas->addWidget(FG, 1);
    FgALMACEN = new FlexGrid(this);
    FgALMACEN->setObjectName(QStringLiteral("FgALMACEN"));
    FgALMACEN->setCols(3);
    FgALMACEN->setRows(5);
    for (int k = 0; k < 3; ++k) {
        FgALMACEN->setTextMatrix(0, k, Inventario::kTitulosFgAlmacen.at(k));
        FgALMACEN->setColWidth(k, Inventario::kAnchosFgAlmacen.at(k));
    }
    FgALMACEN->setFocusPolicy(Qt::NoFocus);
    FgALMACEN->setFixedWidth((450 + 2280 + 600) / FlexGrid::kTwipsPorPixel + 8);
    FgALMACEN->hide();
    lineas->addWidget(FgALMACEN);
    raiz->addLayout(lineas, 1);

    // ---- Totals and buttons ----
    auto* pie = new QHBoxLayout;
    btnIMPRIMIR = boton(QStringLiteral("Impimir"), rqa::btnIMPRIMIR, this);
    btnPROCESAR = boton(QStringLiteral("Procesar"), rqa::btnPROCESAR, this);
    pie->addWidget(btnIMPRIMIR);
    pie->addWidget(btnPROCESAR);
    pie->addStretch();
    pie->addWidget(etiqueta(QStringLiteral("Renglones:"), this));
    auto* renglones = nombre(this, lblRenglones);
    renglones->setMinimumWidth(50);
    renglones->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    renglones->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(renglones);
    pie->addSpacing(20);
    for (const QString& objeto : {lblTCant, TOTAL}) {
        if (objeto == TOTAL) pie->addWidget(etiqueta(QStringLiteral("  T O T A L"), this));
        auto* l = nombre(this, objeto);
        l->setMinimumWidth(120);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pie->addWidget(l);
    }
    raiz->addLayout(pie);
    raiz->addWidget(BtnBarra1);
}

void VentanaRequisiciones::conecta()
{
    Requisicion& l = *logica_;
    for (int i : {int(kTipo), int(kDestino), int(kAlmacen), int(kRecibe), int(kFolio), int(kFecha)}) {
        sText* c = stxtCES.at(i);
        connect(c, &sText::Validar, this, [&l, i](int, bool& cancelar) { l.stxtCES_Validar(i, cancelar); });
        connect(c, &sText::Modificado, this, [&l, i] { l.stxtCES_Cambio(i); });
        connect(c, &sText::LostFocus, this, [&l, i] { l.stxtCES_LostFocus(i); });
        if (i <= kAlmacen)
            connect(c, &sText::KeyDown, this, [&l, i](int& tecla, int) {
                if (tecla != 113 && tecla != 114) return;
                tecla = 0;
                l.stxtCES_Buscar(i);
            });
    }
    connect(stxtCES.at(kFolio), &sText::GotFocus, this,
            [this] { QTimer::singleShot(0, stxtCES.at(kFolio), [this] { stxtCES.at(kFolio)->selectAll(); }); });
    if (OptEntradas) {
        connect(OptEntradas, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(true); });
        connect(OptSalidas, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(false); });
    }
    connect(txtClaveDire, &sText::Validar, this, [&l](int, bool& cancelar) { l.txtClaveDire_Validar(cancelar); });
    connect(txtClaveDire, &sText::LostFocus, this, [this, &l] { l.txtClaveDire_LostFocus(txtClaveDire->UltimaTecla()); });
    connect(txtClaveDepa, &sText::GotFocus, this, [&l] { l.txtClaveDepa_GotFocus(); });
    connect(txtClaveDepa, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtClaveDepa_Validar(cancelar, txtClaveDepa->UltimaTecla()); });
    connect(txtClaveDepa, &sText::LostFocus, this, [&l] { l.txtClaveDepa_LostFocus(); });
    connect(txtCuentaMAYOR, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtCuentaMAYOR_Validar(cancelar, txtCuentaMAYOR->UltimaTecla()); });
    connect(txtCuentaMAYOR, &sText::Modificado, this, [&l] { l.txtCuentaMAYOR_Cambio(); });
    connect(txtReferencia, &sText::Modificado, this, [&l] { l.txtReferencia_Cambio(); });
    connect(txtOrdenCompra, &sText::Modificado, this, [&l] { l.txtOrdenCompra_Cambio(); });
    connect(txtOrdenCompra, &sText::LostFocus, this, [&l] { l.txtOrdenCompra_LostFocus(); });
    conectaCentroCosto(txtCentrodeCostos.first(), 0);
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [&l] { l.btnIMPRIMIR_Click(); });
    connect(btnPROCESAR, &QPushButton::clicked, this, [&l] { l.ProcesarRequisicion(); });
}

void VentanaRequisiciones::conectaCentroCosto(QLineEdit* caja, int indice)
{
    connect(caja, &QLineEdit::editingFinished, this, [this, caja, indice] {
        if (!caja->isModified()) return;
        caja->setModified(false);
        logica_->txtCentrodeCostos_Cambio(indice);
        if (!caja->hasFocus()) logica_->txtCentrodeCostos_LostFocus(indice);
    });
}

void VentanaRequisiciones::Cerrar()
{
    if (logica_->Barra().viCANCELAR)
        logica_->btnCANCELARClick();
    else
        logica_->btnCERRARClick();
}

// ---- What the logic asks of the window ------------------------------------------------------------

int VentanaRequisiciones::CreaCajasCentroCosto(const QString& mascara)
{
    QList<QLineEdit*> cajas{txtCentrodeCostos.first()};
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, cajas, 0, siguiente);
    for (int i = 1; i < cajas.size(); ++i) {
        cajas.at(i)->setObjectName(rqa::txtCentrodeCostos(i));
        conectaCentroCosto(cajas.at(i), i);
    }
    txtCentrodeCostos = cajas;
    return int(cajas.size());
}

QString VentanaRequisiciones::Localiza(const LocalizarCampos& campos)
{
    talvero::Localizar dialogo(this);
    static_cast<LocalizarCampos&>(dialogo) = campos;
    dialogo.CodigoSalida = 0;
    dialogo.exec();
    dialogo.Unload();
    const QString codigo = dialogo.CodigoSalida.toString().trimmed();
    return codigo == QLatin1String("0") ? QString() : codigo;
}

void VentanaRequisiciones::MuestraExistencias(const QList<QStringList>& renglones)
{
    if (renglones.isEmpty()) {
        FgALMACEN->hide();
        return;
    }
    FgALMACEN->setRows(std::max(int(renglones.size()) + 1, 5));
    for (int r = 1; r < FgALMACEN->Rows(); ++r)
        for (int k = 0; k < 3; ++k)
            FgALMACEN->setTextMatrix(r, k, r - 1 < renglones.size() ? renglones.at(r - 1).value(k) : QString());
    FgALMACEN->show();
}

void VentanaRequisiciones::CambiaFechaProceso()
{
    frmCambiaFechaProceso dialogo(this);
    dialogo.exec();
}

void VentanaRequisiciones::FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores)
{
    if (auto* c = qobject_cast<sText*>(VentanaDocumento::control(control))) c->setFiltro(filtro, valores);
}

// ---- The two windows -------------------------------------------------------------------------------

frmREQUISICIONES::frmREQUISICIONES(QWidget* parent) : VentanaRequisiciones(VarianteRequisicion::Clasica(), parent) {}

frmRequisicionesNueva::frmRequisicionesNueva(QWidget* parent)
    : VentanaRequisiciones(VarianteRequisicion::Nueva(), parent)
{
}

} // namespace talvero
