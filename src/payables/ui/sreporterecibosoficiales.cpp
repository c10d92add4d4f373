// SReporteRecibosOficiales: the window "Recibos Oficiales" (menu MNUREPORTERECIBOSOFICIALES).
#include "payables/ui/sreporterecibosoficiales.h"

#include "controls/ui/cajafecha.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/filabotones.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "payables/recibooficial_datos.h"
#include "payables/reporterecibos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Also the title of a refusal message that brings none of its own.
const QString kTituloRO = QStringLiteral("Recibos Oficiales");

} // namespace

// The number of segment boxes is fixed here from gNivelesCuenta and gNivelesCCosto, so a window
// already built does not follow a later change in them. A control added to the window must also go
// into the list `orden` below, which gives both the tab order and the Enter and Esc handling.
SReporteRecibosOficiales::SReporteRecibosOficiales(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SReporteRecibosOficiales"));
    setWindowTitle(kTituloRO);
    auto* raiz = new QVBoxLayout(this);

    auto* estados = new QGroupBox(QStringLiteral("ESTADO DEL  RECIBO"));
    auto* he = new QHBoxLayout(estados);
    // The empty first entry keeps the captions in step with Check1, whose states run from 1 to 3;
    // Check1[0] stays null and must not be used.
    const char* nombres[] = {"", "&Comprometidos", "&Ejercidos", "Cancelados/&Baja"};
    for (int i = 1; i <= 3; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf8(nombres[i]));
        Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        he->addWidget(Check1[i]);
    }
    Check1[1]->setChecked(true);
    raiz->addWidget(estados);

    auto* g = new QGridLayout;
    int fila = 0;
    // Both dates start as today, so an untouched window asks for a single day.
    txtFechaINI = CajaFechaMascara(nullptr, QDate::currentDate());
    txtFechaFIN = CajaFechaMascara(nullptr, QDate::currentDate());
    g->addWidget(EtiquetaDe(QStringLiteral("FECHA  &Del"), txtFechaINI, this), fila, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(txtFechaINI);
    fechas->addWidget(new QLabel(QStringLiteral("al")));
    fechas->addWidget(txtFechaFIN);
    fechas->addStretch();
    // The row number goes up only when the field is placed, after its caption, so that both land
    // on the same row.
    g->addLayout(fechas, fila++, 1);

    // One box per segment of the account and cost-centre structures, each taking a list.
    const auto segmentos = [&](const QString& titulo, const QList<int>& niveles, QList<QLineEdit*>& cajas) {
        auto* l = new QLabel(titulo);
        g->addWidget(l, fila, 0);
        auto* h = new QHBoxLayout;
        for (int i = 0; i < niveles.size(); ++i) {
            auto* c = new QLineEdit;
            // The object name depends on the caption being exactly "CUENTA": the first account box
            // is "sTxtCuenta(0)", and boxes under a different caption are named as cost centres.
            c->setObjectName(
                QStringLiteral("%1(%2)")
                    .arg(titulo == u"CUENTA" ? QStringLiteral("sTxtCuenta") : QStringLiteral("sTxtCentroCosto"))
                    .arg(i));
            // Limits the characters, not the form: "001,003-005" passes, but so does "5-". Whether
            // the list makes sense is left to RevisaFiltro when printing.
            c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,\\-]*")), c));
            c->setToolTip(QStringLiteral("Nivel %1: valores o rangos, por ejemplo 001,003-005").arg(i + 1));
            // Width grows with the level's value but not below 60: a 2 gives 56 and is raised to
            // 60, a 3 gives 84.
            c->setMaximumWidth(std::max(60, niveles.at(i) * 28));
            h->addWidget(c);
            cajas << c;
        }
        h->addStretch();
        // With no levels configured there is no first box to take, and the row is left with its
        // caption alone.
        if (!cajas.isEmpty()) l->setBuddy(cajas.first());
        g->addLayout(h, fila++, 1);
        return l;
    };
    segmentos(QStringLiteral("CUENTA"), gNivelesCuenta, sTxtCuenta);
    QLabel* lcc = segmentos(QStringLiteral("CENTRO DE COSTO"), gNivelesCCosto, sTxtCentroCosto);
    // When budgets are validated by account alone, the cost-centre boxes stay visible but cannot
    // be typed in. Imprimir still reads them, so the filter keeps one entry per box.
    for (QLineEdit* c : sTxtCentroCosto)
        c->setEnabled(!Parametros.EMP_PttosValidarSoloCuenta);
    for (int i = 0; i < sTxtCuenta.size(); ++i)
        connect(sTxtCuenta.at(i), &QLineEdit::editingFinished, this,
                [this, i] { CheckDetalle->setChecked(!sTxtCuenta.at(i)->text().trimmed().isEmpty()); });

    txtFolio = new QLineEdit;
    txtFolio->setObjectName(QStringLiteral("txtFolio"));
    txtFolio->setToolTip(QStringLiteral("Folios, por ejemplo 1,3,5-9"));
    g->addWidget(EtiquetaDe(QStringLiteral("&FOLIOS"), txtFolio, this), fila, 0);
    g->addWidget(txtFolio, fila++, 1);
    txtBeneficiario = new QLineEdit;
    txtBeneficiario->setObjectName(QStringLiteral("txtBeneficiario"));
    g->addWidget(EtiquetaDe(QStringLiteral("BENEFICIA&RIO"), txtBeneficiario, this), fila, 0);
    g->addWidget(txtBeneficiario, fila++, 1);
    cboTipo = new QComboBox;
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // Added first, so it is the initial choice. Each entry carries its key as item data, which is
    // what Imprimir reads; the captions can change without touching the filter.
    cboTipo->addItem(QStringLiteral("Todos"), ReporteRecibos::kTodos);
    for (const Recibos::TipoRecibo& t : Recibos::TiposRecibo())
        cboTipo->addItem(QString::fromUtf8(t.nombre), t.clave);
    g->addWidget(EtiquetaDe(QStringLiteral("&TIPO"), cboTipo, this), fila, 0);
    g->addWidget(cboTipo, fila++, 1);
    CheckDetalle = new QCheckBox(QStringLiteral("Detalle de &movimientos"));
    CheckDetalle->setObjectName(QStringLiteral("CheckDetalle"));
    CheckSoporte = new QCheckBox(QStringLiteral("Soporte &póliza"));
    CheckSoporte->setObjectName(QStringLiteral("CheckSoporte"));
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(CheckDetalle);
    opciones->addWidget(CheckSoporte);
    opciones->addStretch();
    g->addLayout(opciones, fila++, 1);
    raiz->addLayout(g);
    // Only now that the caption stands in the window: shown before, a caption without a parent
    // opens as a window of its own and takes the activation from the main window.
    lcc->setVisible(!gNivelesCCosto.isEmpty());

    btnIMPRIMIR = new QPushButton(QStringLiteral("&Imprimir"));
    btnIMPRIMIR->setObjectName(QStringLiteral("btnIMPRIMIR"));
    btnSALIR = new QPushButton(QStringLiteral("&Salir"));
    btnSALIR->setObjectName(QStringLiteral("btnSALIR"));
    auto* botones = FilaBotones({btnIMPRIMIR, btnSALIR});
    raiz->addLayout(botones);
    setMinimumWidth(560);

    QList<QWidget*> orden{Check1[1], Check1[2], Check1[3], txtFechaINI, txtFechaFIN};
    for (QLineEdit* c : sTxtCuenta)
        orden << c;
    for (QLineEdit* c : sTxtCentroCosto)
        orden << c;
    orden << txtFolio << txtBeneficiario << cboTipo << CheckDetalle << CheckSoporte << btnIMPRIMIR << btnSALIR;
    // setTabOrder needs both widgets in the same window, which holds only now that the layouts
    // have been added to `raiz` and have given the controls their parent.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden.at(i - 1), orden.at(i));
    // Keys go first to the control that has the focus, so the filter sits on each control in the
    // list and not on the window.
    for (QWidget* w : orden)
        w->installEventFilter(this);
    connect(btnIMPRIMIR, &QPushButton::clicked, this, &SReporteRecibosOficiales::Imprimir);
    connect(btnSALIR, &QPushButton::clicked, this, [this] { GLOBALES::Descarga(this); });
    // Centring waits until control is back in the event loop. With `this` as the context, the call
    // is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { GLOBALES::CentraForma(this); });
}

// Runs at each showing, not just the first, so the button is enabled and the focus returns to the
// starting box every time. That is the first account segment, although the tab order begins at the
// state boxes; without account segments it is the first state box.
void SReporteRecibosOficiales::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    btnIMPRIMIR->setEnabled(true);
    QWidget* primero = sTxtCuenta.isEmpty() ? static_cast<QWidget*>(Check1[1]) : sTxtCuenta.first();
    // Deferred so that the activation that comes with showing the window does not move the focus
    // afterwards. The timer belongs to the box and dies with it.
    QTimer::singleShot(0, primero, [primero] { primero->setFocus(Qt::OtherFocusReason); });
}

// Returning true consumes the key, so the control never sees an Enter or Esc that moved the focus.
// Other keys take the base class path unchanged.
bool SReporteRecibosOficiales::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // While the type list is open, Enter and Esc belong to it, to choose or dismiss. Enter on
        // a button is likewise left to the button.
        const bool lista = watched == cboTipo && cboTipo->view()->isVisible();
        const bool boton = watched == btnIMPRIMIR || watched == btnSALIR;
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !lista && !boton) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Escape && !lista) {
            // On the window's first field there is no field to go back to: Esc closes.
            if (rGenerales::EscSaleDe(static_cast<QWidget*>(watched))) return false;
            if (watched == btnIMPRIMIR)
                txtFechaFIN->setFocus();
            else if (watched == btnSALIR)
                btnIMPRIMIR->setFocus();
            else
                focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gathers the boxes into a filter, lets RevisaFiltro accept or refuse it, writes the accepted
// values back to the boxes and prints. A refusal returns before anything is printed or disabled,
// with the focus on the box to correct.
void SReporteRecibosOficiales::Imprimir()
{
    // The disabled button stops clicks during a print; this flag also stops a direct call, as the
    // method is public.
    if (imprimiendo_) return;
    ReporteRecibos::Filtro f;
    f.comprometidos = Check1[1]->isChecked();
    f.ejercidos = Check1[2]->isChecked();
    f.cancelados = Check1[3]->isChecked();
    f.desde = FechaDeCaja(txtFechaINI);
    f.hasta = FechaDeCaja(txtFechaFIN);
    // Empty boxes are added too, so position i in the list is box i. The refusal's index and the
    // writing back below both rely on that.
    for (QLineEdit* c : sTxtCuenta)
        f.cuentas << c->text();
    for (QLineEdit* c : sTxtCentroCosto)
        f.ccostos << c->text();
    f.folios = txtFolio->text();
    f.beneficiario = txtBeneficiario->text();
    f.tipo = cboTipo->currentData().toInt();
    f.detalle = CheckDetalle->isChecked();
    f.soporte = CheckSoporte->isChecked();
    if (const std::optional<ReporteRecibos::Rechazo> r = ReporteRecibos::RevisaFiltro(f)) {
        MsgBox(r->mensaje, r->campo == ReporteRecibos::Campo::Estado ? vbCritical : vbInformation,
               r->titulo.isEmpty() ? kTituloRO : r->titulo);
        using C = ReporteRecibos::Campo;
        // value() gives null for an index outside the list, where at() would assert; the focus is
        // moved only if a box was found. A refusal about anything other than state, account or
        // cost centre lands on the folio box.
        QWidget* campo = r->campo == C::Estado   ? static_cast<QWidget*>(Check1[1])
                         : r->campo == C::Cuenta ? sTxtCuenta.value(r->indice)
                         : r->campo == C::CCosto ? sTxtCentroCosto.value(r->indice)
                                                 : txtFolio;
        // Ticks a state for the clerk, so the next try does not fail for lack of one.
        if (r->campo == C::Estado) Check1[1]->setChecked(true);
        if (campo) campo->setFocus();
        return;
    }
    // The lists and dates as the report read them.
    for (int i = 0; i < sTxtCuenta.size(); ++i)
        sTxtCuenta[i]->setText(f.cuentas.value(i));
    for (int i = 0; i < sTxtCentroCosto.size(); ++i)
        sTxtCentroCosto[i]->setText(f.ccostos.value(i));
    txtFolio->setText(f.folios);
    txtFechaINI->setText(f.desde.toString(QStringLiteral("dd/MM/yyyy")));
    txtFechaFIN->setText(f.hasta.toString(QStringLiteral("dd/MM/yyyy")));
    // Set only after the filter is accepted, so the refusal path has nothing to undo.
    imprimiendo_ = true;
    btnIMPRIMIR->setEnabled(false);
    try {
        ReporteRecibos::Imprime(gCnn, f);
    } catch (const std::exception& e) {
        // The exception stops here, so the two lines after the block run after a failed print as
        // well, and the window can print again.
        MsgBox(QString::fromUtf8(e.what()), vbCritical, QStringLiteral("ERROR"));
    }
    btnIMPRIMIR->setEnabled(true);
    imprimiendo_ = false;
}

} // namespace talvero
