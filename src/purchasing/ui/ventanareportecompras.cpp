#include "purchasing/ui/ventanareportecompras.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/ui/activacion.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using ReportesCompras::Reporte;
using ReportesCompras::Resultado;

namespace {

using D = DefinicionReporte;

QString fechaVentana(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

sText* cajaReporte(QWidget* padre, const QString& nombre, int largo, const QString& pista)
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    c->setMaximumWidth(c->fontMetrics().horizontalAdvance(QString(std::max(largo, 6), u'0')) + 16);
    c->setPista(pista);
    c->setToolTip(pista);
    return c;
}

D::Casilla cuentas()
{
    return {QStringLiteral("chkImprimeCuentas"), QStringLiteral("Imprimir importes por cuenta"), false, true};
}

D::Casilla saltoTipo()
{
    return {QStringLiteral("Check2"), QStringLiteral("Salto de hoja por Tipo"), false, false};
}

} // namespace

const QList<DefinicionReporte>& DefinicionesReportesCompras()
{
    static const QList<DefinicionReporte> definiciones = [] {
        QList<D> l;
        {
            D d;
            d.ventana = QStringLiteral("SRepxTipoGLOBAL");
            d.titulo = QStringLiteral("ORDENES DE COMPRA por Tipo GLOBAL");
            d.reporte = Reporte::TipoGlobal;
            d.tipos = d.nombresEmpresa = true;
            d.casillas = {saltoTipo(), cuentas()};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepGlobalxTipoDIRECC");
            d.titulo = QStringLiteral("ORDENES DE COMPRA por DIRECCION y TIPO");
            d.reporte = Reporte::GlobalTipoDireccion;
            d.tipos = d.direccion = true;
            d.casillas = {saltoTipo(), cuentas()};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepGlobalxDIRECCION");
            d.titulo = QStringLiteral("Global de ORDENES DE COMPRA por DIRECCION");
            d.reporte = Reporte::GlobalDireccion;
            d.tipos = true;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepOrdenesREALIZADAS");
            d.titulo = QStringLiteral("Relación de ORDENES DE COMPRA realizadas");
            d.reporte = Reporte::OrdenesRealizadas;
            d.tipos = d.nombresEmpresa = true;
            d.cajas = {{QStringLiteral("txtAlmacen"), QStringLiteral("Almacén"),
                        QStringLiteral("Clave del almacén, Nada o 0 = todos los almacenes."), 3}};
            d.casillas = {cuentas()};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepBitacoraORDENES");
            d.titulo = QStringLiteral("Bitácora de control de ORDENES DE COMPRA");
            d.reporte = Reporte::BitacoraOrdenes;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepPrincPROVEEDORES");
            d.titulo = QStringLiteral("Relación de los principales PROVEEDORES");
            d.reporte = Reporte::PrincipalesProveedores;
            d.tipos = true;
            d.fechas = D::Fechas::InicioAnio;
            d.cajas = {{QStringLiteral("txtNumeroPROV"), QStringLiteral("Se imprimirán"),
                        QStringLiteral("Número de proveedores a imprimir, Nada = todos."), 5}};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("SRepSolicGLOBAL");
            d.titulo = QStringLiteral("SOLICITUDES DE MATS. Y SERV. GLOBAL POR DIRECCION");
            d.reporte = Reporte::SolicitudesGlobal;
            d.tipos = d.nombresEmpresa = true;
            d.fechas = D::Fechas::InicioMes;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("ReporteOrdenesCompra");
            d.titulo = QStringLiteral("Reporte de surtido de ORDENES DE COMPRA");
            d.reporte = Reporte::SurtidoOrdenes;
            d.trampaListado = true;
            d.focoImprimir = false;
            d.fechas = D::Fechas::InicioMes;
            d.cajas = {{QStringLiteral("sText1_0"), QStringLiteral("Ordenes de compra"),
                        QStringLiteral("Folios de las órdenes: rangos con guión o separados por coma, Nada = todas."), 40},
                       {QStringLiteral("txtProv"), QStringLiteral("Proveedores"),
                        QStringLiteral("Claves de proveedor: rangos con guión o separadas por coma, Nada = todos."), 40}};
            d.grupos = {{QStringLiteral("Option1"), QStringLiteral("Imprimir"),
                         {QStringLiteral("TODAS"), QStringLiteral("Surtidas"), QStringLiteral("Pendientes")}}};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("ReporteOrdenesPorProveedor");
            d.titulo = QStringLiteral("Reporte de ORDENES DE COMPRA por proveedor");
            d.reporte = Reporte::OrdenesPorProveedor;
            d.trampaListado = true;
            d.focoImprimir = false;
            d.fechas = D::Fechas::InicioMes;
            d.cajas = {{QStringLiteral("txtProv"), QStringLiteral("Proveedor"),
                        QStringLiteral("Clave del proveedor, Nada = todos los proveedores."), 6}};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("frmRepOCNoLiberadas");
            d.titulo = QStringLiteral("Reporte de ORDENES DE COMPRA no liberadas");
            d.reporte = Reporte::NoLiberadas;
            d.focoImprimir = false;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("frmRepOCCanceladas");
            d.titulo = QStringLiteral("Reporte de ORDENES DE COMPRA Canceladas");
            d.reporte = Reporte::Canceladas;
            d.focoImprimir = false;
            d.segundasFechas = true;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("frmRepProductosCancelados");
            d.titulo = QStringLiteral("Reporte de productos cancelados");
            d.reporte = Reporte::ProductosCancelados;
            d.focoImprimir = false;
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("frmRepOCEntParciales");
            d.titulo = QStringLiteral("Orden de Compra con Entradas Parciales");
            d.reporte = Reporte::EntradasParciales;
            d.focoImprimir = false;
            d.conFechas = false;
            d.cajas = {{QStringLiteral("txtFolioOC"), QStringLiteral("FOLIO OC"),
                        QStringLiteral("Folio de la orden de compra, Nada = todas las órdenes."), 8}};
            l << d;
        }
        {
            D d;
            d.ventana = QStringLiteral("frmRepOCEntregado");
            d.titulo = QStringLiteral("Relación de ORDENES DE COMPRA con lo ENTREGADO");
            d.reporte = Reporte::Entregado;
            d.focoImprimir = false;
            d.trampaListado = true;
            d.conFechas = false;
            const QString pista = QStringLiteral("Escriba los rangos separados por guión       o los  intervalos "
                                                 "separados por coma.     Ejemplo 1,3,5-12,14,20-23");
            d.cajas = {{QStringLiteral("sText1_0"), QStringLiteral("Dirección"), pista, 40},
                       {QStringLiteral("sText1_1"), QStringLiteral("Departamento"), pista, 40},
                       {QStringLiteral("sText1_2"), QStringLiteral("SubDirección"), pista, 40},
                       {QStringLiteral("sText1_3"), QStringLiteral("Almacén"), pista, 40},
                       {QStringLiteral("sText1_4"), QStringLiteral("Orden de Compra"), pista, 40}};
            l << d;
        }
        return l;
    }();
    return definiciones;
}

VentanaReporteCompras::VentanaReporteCompras(DefinicionReporte definicion, QWidget* parent)
    : QWidget(parent), def_(std::move(definicion))
{
    setObjectName(def_.ventana);
    setWindowTitle(def_.titulo);

    FiltroSolicitudes::Config config;
    config.tipos = def_.tipos;
    config.direccion = def_.direccion;
    config.subDireccion = false;
    config.departamento = def_.departamento;
    config.etiquetaDireccion = QStringLiteral("Dirección");
    config.fechas = def_.conFechas;
    config.horas = false;
    config.vaciaFinSinInicio = true;
    filtro = new FiltroSolicitudes(config, this);
    // A report of code lists only has nothing to show in the panel.
    filtro->setVisible(def_.tipos || def_.direccion || def_.conFechas);

    auto* propios = new QGroupBox(this);
    auto* rejilla = new QGridLayout(propios);
    int fila = 0;
    if (def_.segundasFechas) {
        txtFechaINICan = cajaReporte(propios, QStringLiteral("txtFechaINICan"), 10,
                                     QStringLiteral("Fecha inicial de cancelación, Nada = desde la primer fecha."));
        txtFechaFINCan = cajaReporte(propios, QStringLiteral("txtFechaFINCan"), 10,
                                     QStringLiteral("Fecha final de cancelación, Nada = hasta hoy."));
        rejilla->addWidget(new QLabel(QStringLiteral("Cancelación del"), propios), fila, 0);
        auto* dos = new QHBoxLayout;
        dos->addWidget(txtFechaINICan);
        dos->addWidget(new QLabel(QStringLiteral("al"), propios));
        dos->addWidget(txtFechaFINCan);
        dos->addStretch();
        rejilla->addLayout(dos, fila++, 1);
    }
    for (const D::Caja& c : def_.cajas) {
        sText* caja = cajaReporte(propios, c.nombre, c.ancho, c.pista);
        rejilla->addWidget(new QLabel(c.etiqueta, propios), fila, 0);
        rejilla->addWidget(caja, fila++, 1);
        cajas.insert(c.nombre, caja);
    }
    for (const D::Casilla& c : def_.casillas) {
        if (c.soloConEnlace && !Parametros.EMP_EnlaceContable) continue;
        auto* casilla = new QCheckBox(c.texto, propios);
        casilla->setObjectName(c.nombre);
        casilla->setChecked(c.marcada);
        casilla->installEventFilter(this);
        rejilla->addWidget(casilla, fila++, 0, 1, 2);
        casillas.insert(c.nombre, casilla);
    }
    for (const D::Grupo& g : def_.grupos) {
        auto* marco = new QGroupBox(g.titulo, propios);
        auto* fila2 = new QHBoxLayout(marco);
        QList<QRadioButton*> botones;
        for (int i = 0; i < g.opciones.size(); ++i) {
            auto* b = new QRadioButton(g.opciones.at(i), marco);
            b->setObjectName(g.nombre + u'_' + QString::number(i));
            b->setChecked(i == 0);
            fila2->addWidget(b);
            botones << b;
        }
        rejilla->addWidget(marco, fila++, 0, 1, 2);
        grupos.insert(g.nombre, botones);
    }
    propios->setVisible(fila > 0);

    btnIMPRIMIR = BotonCompras(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnIMPRIMIR);
    botones->addWidget(btnSALIR);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(filtro);
    todo->addWidget(propios);
    todo->addStretch();
    todo->addLayout(botones);

    filtro->Inicializa({1, 2, 3, 4, 5}, {});
    if (def_.nombresEmpresa) filtro->AplicaNombresEmpresa();
    const QDate hoy = QDate::currentDate();
    if (filtro->txtFechaINI) {
        switch (def_.fechas) {
        case D::Fechas::Hoy:
            break;
        case D::Fechas::InicioMes:
            filtro->txtFechaINI->setText(fechaVentana(QDate(hoy.year(), hoy.month(), 1)));
            break;
        case D::Fechas::InicioAnio:
            filtro->txtFechaINI->setText(fechaVentana(QDate(hoy.year(), 1, 1)));
            break;
        case D::Fechas::Vacias:
            filtro->txtFechaINI->clear();
            filtro->txtFechaFIN->clear();
            break;
        }
    }
    for (QCheckBox* c : filtro->Check1) c->installEventFilter(this);

    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(btnIMPRIMIR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo == 27 && filtro->txtFechaFIN) filtro->txtFechaFIN->setFocus(Qt::BacktabFocusReason);
    });
    connect(btnSALIR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo == 27) btnIMPRIMIR->setFocus(Qt::BacktabFocusReason);
    });
    connect(filtro, &FiltroSolicitudes::CierrePedido, this, [this] { CierraVentana(this); });
    AlActivarse(this, [this] { Form_Activate(); });
    resize(760, def_.direccion || !def_.cajas.isEmpty() ? 420 : 340);
}

void VentanaReporteCompras::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Inside the main window the frame is activated before the window is shown: the first
    // activation is the showing itself.
    if (!mostrada_) {
        mostrada_ = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void VentanaReporteCompras::Form_Activate()
{
    btnIMPRIMIR->setEnabled(true);
    // After the missing-type message the type box keeps the focus it was given.
    if (sinTipoMostrado_)
        sinTipoMostrado_ = false;
    else if (def_.focoImprimir)
        // After the window's own first-field focus, which a new window gets once it is shown.
        QTimer::singleShot(0, btnIMPRIMIR, [this] { btnIMPRIMIR->setFocus(Qt::OtherFocusReason); });
}

bool VentanaReporteCompras::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter and Esc move through the check boxes as Tab and Shift+Tab; Esc on the first type box
    // of the windows that open on it closes the window.
    if (evento->type() == QEvent::KeyPress && qobject_cast<QCheckBox*>(objeto)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape && objeto == filtro->Check1.value(1) && def_.nombresEmpresa) {
            CierraVentana(this);
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            focusNextPrevChild(false);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

ReportesCompras::Filtros VentanaReporteCompras::FiltrosActuales() const
{
    ReportesCompras::Filtros f;
    if (filtro->txtFechaINI) f.fechaIni = filtro->txtFechaINI->text();
    if (filtro->txtFechaFIN) f.fechaFin = filtro->txtFechaFIN->text();
    if (txtFechaINICan) f.fechaIniCan = txtFechaINICan->text();
    if (txtFechaFINCan) f.fechaFinCan = txtFechaFINCan->text();
    if (def_.tipos) f.tipos = filtro->Tipos();
    f.direccion = filtro->Direccion();
    f.departamento = filtro->Departamento();
    if (filtro->lblNomTitDire) f.nombreDireccion = filtro->lblNomTitDire->text();
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it) f.textos.insert(it.key(), it.value()->text());
    for (auto it = casillas.cbegin(); it != casillas.cend(); ++it)
        f.casillas.insert(it.key(), it.value()->isChecked());
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            if (it.value().at(i)->isChecked()) f.opciones.insert(it.key(), i);
    return f;
}

void VentanaReporteCompras::muestraFiltros(const ReportesCompras::Filtros& f)
{
    if (def_.tipos)
        for (auto it = filtro->Check1.cbegin(); it != filtro->Check1.cend(); ++it)
            it.value()->setChecked(f.tipos.contains(it.key()));
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it)
        if (f.textos.contains(it.key())) it.value()->setText(f.texto(it.key()));
    filtro->RepintaCasillas();
}

Resultado VentanaReporteCompras::btnIMPRIMIR_Click()
{
    if (marco_.Ocupado()) return Resultado::Ocupado;
    ReportesCompras::Filtros f = FiltrosActuales();
    const QList<int> tiposAntes = f.tipos;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Resultado r = marco_.Imprime(def_.reporte, gCnn, f, sPrinter(), def_.trampaListado);
    QApplication::restoreOverrideCursor();
    muestraFiltros(f);
    if (def_.tipos && tiposAntes.isEmpty() && r == Resultado::Rechazado) {
        sinTipoMostrado_ = true;
        filtro->Check1.value(1)->setFocus(Qt::OtherFocusReason);
    } else if (!f.foco.isEmpty()) {
        if (auto* w = findChild<QWidget*>(f.foco)) w->setFocus(Qt::OtherFocusReason);
    }
    return r;
}

} // namespace talvero
