// frmBitacoraFacturasReporte: the window "Reporte de Facturas" (menu REPBITFAC).
#include "payables/ui/frmbitacorafacturasreporte.h"

#include "controls/ui/cajafecha.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/filabotones.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "payables/bitacorafacturas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The window collects the filter of the invoice report and hands it to BitacoraFacturas, which
// checks it and prints. The constructor builds the boxes and sends their key presses through
// eventFilter, which turns Enter and Esc into moves between fields. Imprimir, reached from the
// button or by Enter on a sort option, copies the boxes into one FiltroReporte, lets RevisaFiltro
// judge it and then either puts the focus on the refused field or prints. The window keeps no
// state besides its widgets, so each report is read afresh from them.
const QString kTituloReporte = QStringLiteral("Reporte de Facturas");

} // namespace

frmBitacoraFacturasReporte::frmBitacoraFacturasReporte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBitacoraFacturasReporte"));
    setWindowTitle(kTituloReporte);
    txtFechaIni = CajaFechaMascara();
    txtFechaFin = CajaFechaMascara();
    txtFechaFacIni = CajaFechaMascara();
    txtFechaFacFin = CajaFechaMascara();
    txtProveedores = new QLineEdit;
    txtProveedores->setToolTip(QStringLiteral("Proveedores, por ejemplo 3,7-9"));
    txtFacturas = new QLineEdit;
    txtFacturas->setToolTip(QStringLiteral("Facturas, por ejemplo A-1,B-3"));
    cboEstado = new QComboBox;
    // Each entry carries its key as item data, and Imprimir reads that key, not the text shown.
    // "T" stands for no particular state; the others carry the one-letter clave from Estados().
    cboEstado->addItem(QStringLiteral("Todas"), QStringLiteral("T"));
    for (const BitacoraFacturas::Estado& e : BitacoraFacturas::Estados())
        cboEstado->addItem(QString::fromUtf8(e.nombre), QString(QLatin1Char(e.clave)));
    optFactura = new QRadioButton(QStringLiteral("Factura"));
    optFecha = new QRadioButton(QStringLiteral("Fecha"));
    // Radio buttons under one parent exclude each other, so checking this one makes the invoice
    // order the default, and Imprimir needs to look only at optFecha.
    optFactura->setChecked(true);
    btnIMPRIMIR = new QPushButton(QStringLiteral("&Imprimir"));
    btnSALIR = new QPushButton(QStringLiteral("&Salir"));

    auto* rejilla = new QGridLayout;
    const auto rango = [this, rejilla](int fila, const QString& etiqueta, QLineEdit* desde, QLineEdit* hasta) {
        rejilla->addWidget(EtiquetaDe(etiqueta, desde, this), fila, 0);
        rejilla->addWidget(desde, fila, 1);
        rejilla->addWidget(new QLabel(QStringLiteral("al")), fila, 2);
        rejilla->addWidget(hasta, fila, 3);
    };
    rango(0, QStringLiteral("Fecha recibida del"), txtFechaIni, txtFechaFin);
    rango(1, QStringLiteral("Fecha factura del"), txtFechaFacIni, txtFechaFacFin);
    const auto renglon = [this, rejilla](int fila, const QString& etiqueta, QWidget* campo) {
        rejilla->addWidget(EtiquetaDe(etiqueta, campo, this), fila, 0);
        // The field spans columns 1 to 3, the width that a date range takes with its two boxes and
        // the "al" between them.
        rejilla->addWidget(campo, fila, 1, 1, 3);
    };
    renglon(2, QStringLiteral("Proveedores"), txtProveedores);
    renglon(3, QStringLiteral("Facturas"), txtFacturas);
    renglon(4, QStringLiteral("Estado"), cboEstado);
    auto* orden = new QHBoxLayout;
    orden->addWidget(optFactura);
    orden->addWidget(optFecha);
    orden->addStretch();
    rejilla->addWidget(new QLabel(QStringLiteral("Ordenado por")), 5, 0);
    rejilla->addLayout(orden, 5, 1, 1, 3);
    auto* botones = FilaBotones({btnIMPRIMIR, btnSALIR});
    // The widgets were created without a parent. They become children of the window when their
    // layouts are attached to this one, and Qt then deletes them with it.
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(rejilla);
    raiz->addLayout(botones);
    setMinimumWidth(520);
    // The two buttons are left out, so Enter and Esc pressed on them get their ordinary handling.
    // The list type is spelled out because the pointers are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFechaIni, txtFechaFin, txtFechaFacIni, txtFechaFacFin,
                                                      txtProveedores, txtFacturas, cboEstado, optFactura, optFecha})
        w->installEventFilter(this);
    connect(btnIMPRIMIR, &QPushButton::clicked, this, &frmBitacoraFacturasReporte::Imprimir);
    connect(btnSALIR, &QPushButton::clicked, this, [this] { GLOBALES::Descarga(this); });
    // A zero timer waits for the event loop, so the centring runs after the constructor has
    // returned. With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { GLOBALES::CentraForma(this); });
    txtFechaIni->setFocus();
}

// Returning true consumes the key, so the field never sees it; every other event goes on to
// QWidget.
bool frmBitacoraFacturasReporte::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // While the state list is open, Enter and Esc belong to it, to choose an entry or to close
        // it, and must not move the focus.
        const bool lista = watched == cboEstado && cboEstado->view()->isVisible();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !lista) {
            // The sort options end the chain of fields, so Enter on either one prints instead of
            // moving on.
            if (watched == optFactura || watched == optFecha)
                Imprimir();
            else
                focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Escape && !lista) {
            // There is no field before the first one, so Esc there closes the window.
            if (watched == txtFechaIni)
                GLOBALES::Descarga(this);
            else
                focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBitacoraFacturasReporte::Imprimir()
{
    BitacoraFacturas::FiltroReporte f;
    f.desde = FechaDeCaja(txtFechaIni);
    f.hasta = FechaDeCaja(txtFechaFin);
    f.facturaDesde = FechaDeCaja(txtFechaFacIni);
    f.facturaHasta = FechaDeCaja(txtFechaFacFin);
    f.proveedores = txtProveedores->text();
    f.facturas = txtFacturas->text();
    f.estado = cboEstado->currentData().toString();
    f.porFecha = optFecha->isChecked();
    // An empty answer means the filter is accepted. Otherwise it carries the message and the field
    // to correct, and nothing is printed.
    if (const std::optional<BitacoraFacturas::RechazoReporte> r = BitacoraFacturas::RevisaFiltro(f)) {
        MsgBox(r->mensaje, vbInformation, kTituloReporte);
        using C = BitacoraFacturas::CampoReporte;
        // A field not named in this chain falls through to txtProveedores, so a new CampoReporte
        // value needs its own branch here.
        QWidget* campo = r->campo == C::Hasta          ? txtFechaFin
                         : r->campo == C::Desde        ? txtFechaIni
                         : r->campo == C::FacturaHasta ? txtFechaFacFin
                         : r->campo == C::FacturaDesde ? txtFechaFacIni
                         : r->campo == C::Facturas     ? static_cast<QWidget*>(txtFacturas)
                                                       : txtProveedores;
        campo->setFocus();
        return;
    }
    // The lists as the report read them.
    txtProveedores->setText(f.proveedores);
    txtFacturas->setText(f.facturas);
    // An end date without a valid start is blanked on screen. Only the box changes: f was filled
    // earlier and goes to the report as it stands.
    if (!f.desde.isValid()) txtFechaFin->clear();
    if (!f.facturaDesde.isValid()) txtFechaFacFin->clear();
    // The button stays disabled while the report runs, so it can't be clicked again for a second
    // one.
    btnIMPRIMIR->setEnabled(false);
    BitacoraFacturas::ImprimeReporte(gCnn, f);
    btnIMPRIMIR->setEnabled(true);
}

} // namespace talvero
