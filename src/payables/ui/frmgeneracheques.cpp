#include "payables/ui/frmgeneracheques.h"

#include "payables/ui/rejillapagos.h"

#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

using PagosRevision::FilaPago;

const QString kTituloCheques = QStringLiteral("Generación de cheques");

QString hoyGC() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

QLabel* panelGC(QWidget* padre, const char* nombre, int ancho)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    return l;
}

QLabel* marcaGC(const QString& texto, QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    l->hide();
    return l;
}

sText* cajaGC(QWidget* padre, const char* nombre, int largo, const QString& pista, int edit = 0)
{
    auto* c = new sText(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaxLength(largo);
    c->setEdit(edit);
    c->setPista(pista);
    return c;
}

} // namespace

frmGeneraCheques::frmGeneraCheques(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGeneraCheques"));
    setWindowTitle(kTituloCheques);
    construye();
    conecta();
    rGenerales::InstalaTeclaComoTab(this);

    // Form_Load: one box per level of both accounts, the next free folio, a new cheque.
    ModContabilidad::AbreConexionContable();
    if (gCnnContable.isOpen()) {
        const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
        if (mascara.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
                   vbCritical, kTituloCheques);
        } else {
            int siguiente = 0;
            ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, txtCtaBanco, 20, siguiente);
            ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, txtCtaProveedor,
                                                    siguiente + 4, siguiente);
        }
    }
    ModContabilidad::CierraConexionContable();
    conectaCuenta(txtCtaBanco, lblCuentaBanco, true);
    conectaCuenta(txtCtaProveedor, lblCuentaProveedor, false);
    // The tab order on screen: the bank's boxes, the cheque number and the boxes, the supplier's.
    setTabOrder(txtUsuario, txtCtaBanco.first());
    for (int i = 1; i < txtCtaBanco.size(); ++i) setTabOrder(txtCtaBanco[i - 1], txtCtaBanco[i]);
    setTabOrder(txtCtaBanco.last(), txtCheque);
    setTabOrder(txtCheque, chkTransferencia);
    setTabOrder(chkTransferencia, chkParaAbono);
    setTabOrder(chkParaAbono, txtCtaProveedor.first());
    for (int i = 1; i < txtCtaProveedor.size(); ++i) setTabOrder(txtCtaProveedor[i - 1], txtCtaProveedor[i]);
    setTabOrder(txtCtaProveedor.last(), txtBeneficiario);
    setTabOrder(txtBeneficiario, txtConcepto);
    setTabOrder(txtConcepto, fg);

    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    LimpiarCampos();
    HabilitarControles(true);
    lblNuevo->show();
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    resize(sizeHint());
}

frmGeneraCheques::~frmGeneraCheques() = default;

void frmGeneraCheques::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);
    auto etiqueta = [&](const QString& texto, QWidget* socio) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(socio);
        return l;
    };

    txtFolio = cajaGC(this, "txtFolio", 9, QStringLiteral("Folio del cheque"), 1);
    lblNuevo = marcaGC(QStringLiteral("* * N U E V O * *"), this, "lblNuevo");
    lblCancelado = marcaGC(QStringLiteral("* * CANCELADO * *"), this, "lblCancelado");
    txtFecha = cajaGC(this, "txtFecha", 10, QStringLiteral("Fecha del cheque (DD/MM/AAAA)"));
    txtTipo = cajaGC(this, "txtTipo", 1, QStringLiteral("Tipo de póliza"));
    sText::EnMayusculas(txtTipo);
    lblTipo = panelGC(this, "lblTipo", 110);
    txtNumero = cajaGC(this, "txtNumero", 9, QStringLiteral("Número de póliza"), 1);
    txtUsuario = cajaGC(this, "txtUsuario", 9, QStringLiteral("Número de usuario en Brelith"), 1);

    int fila = 0;
    cabeza->addWidget(etiqueta(QStringLiteral("&Folio"), txtFolio), fila, 0);
    cabeza->addWidget(txtFolio, fila, 1);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(lblNuevo);
    marcas->addWidget(lblCancelado);
    marcas->addStretch();
    cabeza->addLayout(marcas, fila++, 2, 1, 6);
    cabeza->addWidget(etiqueta(QStringLiteral("F&echa"), txtFecha), fila, 0);
    cabeza->addWidget(txtFecha, fila, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("&Tipo"), txtTipo), fila, 2);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(txtTipo);
    tipo->addWidget(lblTipo, 1);
    cabeza->addLayout(tipo, fila, 3);
    cabeza->addWidget(etiqueta(QStringLiteral("No. póli&za"), txtNumero), fila, 4);
    cabeza->addWidget(txtNumero, fila, 5);
    cabeza->addWidget(etiqueta(QStringLiteral("&Usuario"), txtUsuario), fila, 6);
    cabeza->addWidget(txtUsuario, fila++, 7);

    auto* banco = new QLineEdit(this);
    banco->setObjectName(QStringLiteral("txtCtaBanco(0)"));
    txtCtaBanco = {banco};
    lblCuentaBanco = panelGC(this, "lblCuentaBanco", 220);
    txtCheque = cajaGC(this, "txtCheque", 9, QStringLiteral("Número de cheque o transferencia"), 1);
    chkTransferencia = new QCheckBox(QStringLiteral("Transfe&rencia"), this);
    chkTransferencia->setObjectName(QStringLiteral("chkTransferencia"));
    chkParaAbono = new QCheckBox(QStringLiteral("Para abono en cuenta del beneficiario"), this);
    chkParaAbono->setObjectName(QStringLiteral("chkParaAbono"));
    auto* filaBanco = new QHBoxLayout;
    filaBanco->setSpacing(0);
    filaBanco->addWidget(banco);
    filaBanco->addSpacing(6);
    filaBanco->addWidget(lblCuentaBanco, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("&Banco"), banco), fila, 0);
    cabeza->addLayout(filaBanco, fila, 1, 1, 3);
    cabeza->addWidget(etiqueta(QStringLiteral("C&heque"), txtCheque), fila, 4);
    cabeza->addWidget(txtCheque, fila, 5);
    cabeza->addWidget(chkTransferencia, fila++, 6, 1, 2);
    cabeza->addWidget(chkParaAbono, fila++, 1, 1, 5);

    auto* proveedor = new QLineEdit(this);
    proveedor->setObjectName(QStringLiteral("txtCtaProveedor(0)"));
    txtCtaProveedor = {proveedor};
    lblCuentaProveedor = panelGC(this, "lblCuentaProveedor", 220);
    auto* filaProveedor = new QHBoxLayout;
    filaProveedor->setSpacing(0);
    filaProveedor->addWidget(proveedor);
    filaProveedor->addSpacing(6);
    filaProveedor->addWidget(lblCuentaProveedor, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("&Proveedor"), proveedor), fila, 0);
    cabeza->addLayout(filaProveedor, fila++, 1, 1, 7);

    txtBeneficiario = cajaGC(this, "txtBeneficiario", 300, QStringLiteral("Beneficiario del cheque"));
    txtConcepto = cajaGC(this, "txtConcepto", 1000, QStringLiteral("Concepto del cheque"));
    cabeza->addWidget(etiqueta(QStringLiteral("Be&neficiario"), txtBeneficiario), fila, 0);
    cabeza->addWidget(txtBeneficiario, fila++, 1, 1, 7);
    cabeza->addWidget(etiqueta(QStringLiteral("C&oncepto"), txtConcepto), fila, 0);
    cabeza->addWidget(txtConcepto, fila++, 1, 1, 7);
    cabeza->setColumnStretch(3, 1);
    for (auto [caja, ancho] : {std::pair<QWidget*, int>{txtFolio, 90}, {txtFecha, 90}, {txtTipo, 28}, {txtNumero, 80},
                               {txtUsuario, 60}, {txtCheque, 100}})
        caja->setFixedWidth(ancho);

    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    raiz->addWidget(fg, 1);

    auto* pie = new QHBoxLayout;
    lblTotal = panelGC(this, "lblTotal", 140);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnNuevo = new chameleonButton(QStringLiteral("&Nuevo"), this);
    btnNuevo->setObjectName(QStringLiteral("btnNuevo"));
    btnGenerar = new chameleonButton(QStringLiteral("&Generar"), this);
    btnGenerar->setObjectName(QStringLiteral("btnGenerar"));
    btnRango = new chameleonButton(QStringLiteral("&Rango"), this);
    btnRango->setObjectName(QStringLiteral("btnRango"));
    btnCancelar = new chameleonButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnSalir = new chameleonButton(QStringLiteral("&Salir"), this);
    btnSalir->setObjectName(QStringLiteral("btnSalir"));
    for (chameleonButton* b : {btnNuevo, btnGenerar, btnRango, btnCancelar, btnSalir}) pie->addWidget(b);
    pie->addStretch();
    pie->addWidget(new QLabel(QStringLiteral("Total"), this));
    pie->addWidget(lblTotal);
    raiz->addLayout(pie);

    RejillaPagos::Opciones opciones;
    opciones.miembro = PagosRevision::MiembroRevision::GeneraCheques;
    opciones.titulo = kTituloCheques;
    opciones.prefijoAnio = QStringLiteral("Año: ");
    opciones.cuentaProveedor = [this] { return cuentaDe(txtCtaProveedor); };
    opciones.llenando = &llenando_;
    rejilla_ = new RejillaPagos(fg, lblTotal, opciones, this);
    rejilla_->Configura({{QStringLiteral("Tipo"), 1700, 15},
                         {QStringLiteral("Año"), 700, 4},
                         {QStringLiteral("Folio"), 1400, 20},
                         {QStringLiteral("Nombre"), 7400, 0},
                         {QStringLiteral("Importe"), 1600, 0},
                         {QStringLiteral("Referencia"), 0, 0, true}});
}

void frmGeneraCheques::conecta()
{
    connect(txtFolio, &sText::Validar, this, [this](int, bool&) { txtFolio_Salir(); });
    connect(txtTipo, &QLineEdit::textChanged, this, [this] {
        if (!llenando_) txtTipo_Modificado();
    });
    connect(chkTransferencia, &QCheckBox::clicked, this, [this](bool marcado) { proponeCheque(marcado); });
    connect(btnNuevo, &chameleonButton::Click, this, &frmGeneraCheques::btnNuevo_Click);
    connect(btnGenerar, &chameleonButton::Click, this, &frmGeneraCheques::btnGenerar_Click);
    connect(btnRango, &chameleonButton::Click, this, &frmGeneraCheques::btnRango_Click);
    connect(btnCancelar, &chameleonButton::Click, this, &frmGeneraCheques::btnCancelar_Click);
    connect(btnSalir, &chameleonButton::Click, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

void frmGeneraCheques::conectaCuenta(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco)
{
    for (int i = 0; i < cajas.size(); ++i) {
        QLineEdit* caja = cajas[i];
        // Enter, or leaving the box however the focus goes, accepts its entry once.
        auto acepta = [this, caja, &cajas, nombre, banco, i] {
            if (!caja->isModified() || llenando_) return;
            caja->setModified(false);
            revisaSegmento(cajas, nombre, banco, i);
        };
        connect(caja, &QLineEdit::editingFinished, this, acepta);
        aceptaCaja_.insert(caja, acepta);
        caja->installEventFilter(this);
    }
}

void frmGeneraCheques::revisaSegmento(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco, int i)
{
    QStringList segmentos;
    for (QLineEdit* c : cajas) segmentos << c->text();
    const ModContabilidad::RevisionSegmento r = ModContabilidad::RevisaSegmentoCuenta(segmentos, i);
    for (int j = 0; j < cajas.size(); ++j) {
        const QSignalBlocker bloqueo(cajas[j]);
        if (cajas[j]->text() != segmentos.value(j)) cajas[j]->setText(segmentos.value(j));
    }
    if (r.foco >= 0) enfoca(cajas[r.foco]);
    if (!r.valida) {
        if (r.foco == 0 && segmentos.value(0).isEmpty()) nombre->clear();
        return;
    }
    const QString codigo = cuentaDe(cajas);
    nombre->setText(banco ? r.nombre : ModContabilidad::NombreLargoCuenta(codigo));
    const bool ultimo = ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCuenta);
    if (banco) {
        // The cheque counter, whatever the transfer box shows.
        chequePropuesto_ = ultimo ? ModContabilidad::FolioBanco(codigo, false) : 0;
        txtCheque->setText(ultimo ? QString::number(chequePropuesto_) : QString());
    } else {
        txtBeneficiario->setText(ultimo ? nombre->text().toUpper() : QString());
    }
}

QString frmGeneraCheques::cuentaDe(const QList<QLineEdit*>& cajas) const
{
    return ModContabilidad::LeeCodigoDeControles(cajas, ModContabilidad::tipoCuenta).trimmed();
}

void frmGeneraCheques::proponeCheque(bool transferencia)
{
    const QString cuenta = cuentaDe(txtCtaBanco);
    if (cuenta.isEmpty()) return;
    chequePropuesto_ = ModContabilidad::FolioBanco(cuenta, transferencia);
    txtCheque->setText(QString::number(chequePropuesto_));
}

qint32 frmGeneraCheques::BuscaUltimo()
{
    return PagosGeneracion::UltimoFolio(PagosGeneracion::ClasePago::Cheque);
}

void frmGeneraCheques::LimpiarCampos()
{
    llenando_ = true;
    txtFecha->setText(hoyGC());
    txtTipo->setText(QStringLiteral("E"));
    lblTipo->setText(QStringLiteral("EGRESOS"));
    txtNumero->setText(QString::number(ModContabilidad::SiguienteNumeroPoliza(QStringLiteral("E"), QDate::currentDate())));
    proponeCheque(chkTransferencia->isChecked());
    chkParaAbono->setChecked(!GLOBALES::NombreEmpresa().contains(QStringLiteral("DE PRAVELIA")));
    for (QLineEdit* c : txtCtaProveedor) {
        c->setEnabled(true);
        c->clear();
    }
    lblCuentaProveedor->clear();
    txtConcepto->clear();
    txtBeneficiario->clear();
    lblTotal->setText(QStringLiteral("0.00"));
    rejilla_->Limpia();
    txtUsuario->setText(QString::number(gUsuarioConta));
    lblCancelado->hide();
    llenando_ = false;
}

void frmGeneraCheques::HabilitarControles(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, txtTipo, txtNumero, txtUsuario, txtCheque,
                                                      txtConcepto, txtBeneficiario, chkTransferencia, chkParaAbono, fg})
        w->setEnabled(habilitar);
    for (QLineEdit* c : txtCtaBanco) c->setEnabled(habilitar);
    for (QLineEdit* c : txtCtaProveedor) c->setEnabled(habilitar);
}

void frmGeneraCheques::txtTipo_Modificado()
{
    if (txtTipo->text().trimmed().isEmpty()) {
        const QSignalBlocker bloqueo(txtTipo);
        txtTipo->setText(QStringLiteral("E"));
    } else if (const std::optional<QString> nombre =
                   Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), txtTipo->text().trimmed())) {
        lblTipo->setText(*nombre);
    }
    QDate fecha = Polizas::LeeFechaPoliza(txtFecha->text());
    if (!fecha.isValid()) fecha = QDate::currentDate();
    txtNumero->setText(QString::number(ModContabilidad::SiguienteNumeroPoliza(txtTipo->text().trimmed(), fecha)));
}

void frmGeneraCheques::txtFolio_Salir()
{
    const qint32 folio = MenuModulo::ValLargo(txtFolio->text().trimmed());
    if (folio <= 0) {
        MsgBox(QStringLiteral("Debe indicar el folio."), vbInformation, kTituloCheques);
        enfoca(txtFolio);
        return;
    }
    const std::optional<PagosGeneracion::ChequeGuardado> cheque = PagosGeneracion::LeeCheque(folio);
    if (!cheque) {
        btnNuevo->setEnabled(false);
        btnCancelar->setEnabled(false);
        HabilitarControles(true);
        LimpiarCampos();
        lblNuevo->show();
        return;
    }
    muestraCheque(*cheque);
}

void frmGeneraCheques::muestraCheque(const PagosGeneracion::ChequeGuardado& c)
{
    llenando_ = true;
    txtFecha->setText(c.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    txtTipo->setText(c.tipo);
    if (const std::optional<QString> nombre = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), c.tipo))
        lblTipo->setText(*nombre);
    txtNumero->setText(QString::number(c.numero));
    ModContabilidad::MuestraCodigoEnControles(c.cuentaBanco, txtCtaBanco, ModContabilidad::tipoCuenta);
    lblCuentaBanco->setText(ModContabilidad::NombreCuenta(c.cuentaBanco));
    txtCheque->setText(QString::number(c.noCheque));
    ModContabilidad::MuestraCodigoEnControles(c.cuentaProveedor, txtCtaProveedor, ModContabilidad::tipoCuenta);
    lblCuentaProveedor->setText(ModContabilidad::NombreCuenta(c.cuentaProveedor));
    txtConcepto->setText(c.concepto);
    txtBeneficiario->setText(c.beneficiario);
    chkTransferencia->setChecked(c.transferencia);
    chkParaAbono->setChecked(c.paraAbono);
    lblCancelado->setVisible(c.estatus == u"B");
    rejilla_->Dimensiona(int(c.renglones.size()));
    for (int i = 0; i < c.renglones.size(); ++i) {
        const PagosGeneracion::RenglonPago& r = c.renglones.at(i);
        rejilla_->EscribeFila(i + 1, {PagosRevision::TextoTipo(r.tipo), r.anio, r.referencia, r.nombre, r.importe, {}, r.folioDoc, {}});
    }
    rejilla_->SumaTotal();
    btnCancelar->setEnabled(true);
    btnNuevo->setEnabled(true);
    HabilitarControles(false);
    llenando_ = false;
    lblNuevo->hide();
}

void frmGeneraCheques::btnNuevo_Click()
{
    LimpiarCampos();
    HabilitarControles(true);
    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    lblNuevo->show();
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    enfoca(txtFolio);
}

void frmGeneraCheques::btnGenerar_Click()
{
    if (fg->editando()) fg->TerminaEdicion();
    PagosGeneracion::EntradaPago e;
    e.clase = PagosGeneracion::ClasePago::Cheque;
    e.titulo = kTituloCheques;
    e.folio = txtFolio->text();
    e.fecha = txtFecha->text();
    e.tipo = txtTipo->text();
    e.nombreTipo = lblTipo->text();
    e.numero = txtNumero->text();
    e.usuario = txtUsuario->text();
    e.cuentaBanco = cuentaDe(txtCtaBanco);
    e.nombreBanco = lblCuentaBanco->text();
    e.cheque = txtCheque->text();
    e.chequePropuesto = chequePropuesto_;
    e.cuentaSegunda = cuentaDe(txtCtaProveedor);
    e.nombreSegunda = lblCuentaProveedor->text();
    e.concepto = txtConcepto->text();
    e.beneficiario = txtBeneficiario->text();
    e.transferencia = chkTransferencia->isChecked();
    e.paraAbono = chkParaAbono->isChecked();
    e.nuevo = !lblNuevo->isHidden();
    e.cancelado = !lblCancelado->isHidden();
    e.total = lblTotal->text();
    for (const FilaPago& f : rejilla_->Filas())
        e.renglones.append({PagosRevision::TipoDocumento(f.tipo), f.anio, f.folio, f.referencia, f.nombre, f.importe, {}});
    const PagosGeneracion::ResultadoPago r = PagosGeneracion::GeneraPago(e);
    if (!r.generado) {
        QWidget* foco = findChild<QWidget*>(r.foco);
        if (r.foco == u"txtCtaBanco") foco = txtCtaBanco.first();
        if (r.foco == u"txtCtaProveedor") foco = txtCtaProveedor.first();
        if (foco) enfoca(foco);
        return;
    }
    LimpiarCampos();
    HabilitarControles(true);
    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    lblNuevo->show();
    enfoca(txtFolio);
}

void frmGeneraCheques::btnCancelar_Click()
{
    if (!lblCancelado->isHidden()) return;
    const qint32 folio = MenuModulo::ValLargo(txtFolio->text().trimmed());
    if (!PagosGeneracion::CancelaPago(PagosGeneracion::ClasePago::Cheque, folio, kTituloCheques)) return;
    btnNuevo_Click();
}

void frmGeneraCheques::btnRango_Click()
{
    QDate fecha = Polizas::LeeFechaPoliza(txtFecha->text());
    if (!fecha.isValid()) fecha = QDate::currentDate();
    const QDate primero(fecha.year(), fecha.month(), 1);
    const std::optional<QString> desde =
        InputBox(QStringLiteral("Fecha inicial de los cheques (DD/MM/AAAA):"), kTituloCheques,
                 primero.toString(QStringLiteral("dd/MM/yyyy")));
    if (!desde) return;
    const std::optional<QString> hasta =
        InputBox(QStringLiteral("Fecha final de los cheques (DD/MM/AAAA):"), kTituloCheques,
                 primero.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    if (!hasta) return;
    const QDate inicio = Polizas::LeeFechaPoliza(*desde), fin = Polizas::LeeFechaPoliza(*hasta);
    if (!inicio.isValid() || !fin.isValid() || inicio > fin) {
        MsgBox(QStringLiteral("Debe especificar las fechas de inicio y final"), vbInformation, kTituloCheques);
        return;
    }
    PagosGeneracion::PolizasDeRango(inicio, fin, txtUsuario->text(), kTituloCheques);
}

bool frmGeneraCheques::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut)
        if (auto it = aceptaCaja_.constFind(objeto); it != aceptaCaja_.constEnd()) (*it)();
    return QWidget::eventFilter(objeto, evento);
}

void frmGeneraCheques::enfoca(QWidget* w)
{
    if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void frmGeneraCheques::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (activado_) return;
    activado_ = true;
    if (Parametros.EMP_DBaseContableCta.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("NO EXISTE el registro de CONTABILIDAD o no se ha definido la BASE DE DATOS de Brelith, "
                              "entre a DATOS GENERALES - EMPRESA y registre la base de datos..."),
               vbCritical, QStringLiteral("ERROR"));
        QTimer::singleShot(0, this, [this] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        });
        return;
    }
    QTimer::singleShot(0, this, [this] { enfoca(txtFolio); });
}

} // namespace talvero
