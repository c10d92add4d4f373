// frmBitacoraFacturas: the window "Bitácora de Facturas" (menu BITFAC).
#include "payables/ui/frmbitacorafacturas.h"

#include "controls/ui/filabotones.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "payables/bitacorafacturas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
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

// Captures the log of received invoices, one entry at a time, over the queries and rules of
// BitacoraFacturas. Fields are checked when left forward with Tab or Enter, and Grabar repeats the
// checks before it saves. Whether the entry is new or stored is kept in the visibility of
// lblNuevo, which EsNueva reads. facturaRevisada_ remembers the supplier and invoice already
// looked up, and revisando_ stops a check from starting another one.
const QString kTitulo = QStringLiteral("Bitácora de Facturas");

// Used for the supplier and the order, whose validators allow at most nine digits: the largest,
// 999999999, fits in a qint32.
qint32 Numero(const QLineEdit* caja)
{
    return MenuModulo::ValLargo(caja->text().trimmed());
}

} // namespace

frmBitacoraFacturas::frmBitacoraFacturas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBitacoraFacturas"));
    setWindowTitle(kTitulo);
    const auto fecha = [](const QString& ayuda) {
        auto* f = new QDateEdit;
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        f->setCalendarPopup(true);
        f->setToolTip(ayuda);
        return f;
    };
    txtFecha = fecha(QStringLiteral("Fecha de recepción de las facturas"));
    txtProveedor = new QLineEdit;
    txtProveedor->setToolTip(QStringLiteral("Código del Proveedor"));
    txtProveedor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), txtProveedor));
    txtProveedor->setMaximumWidth(90);
    lblProveedor = new QLabel;
    lblProveedor->setMinimumWidth(300);
    txtFactura = new QLineEdit;
    txtFactura->setMaxLength(20);
    txtFactura->setToolTip(QStringLiteral("Serie y Folio de la Factura"));
    txtFechaFac = fecha(QStringLiteral("Fecha de la Factura"));
    txtTotalFac = new QLineEdit;
    txtTotalFac->setAlignment(Qt::AlignRight);
    // Accepts "$1,234.50" and refuses a third decimal or a minus sign. The place of the commas is
    // not checked here; the text becomes a number in Grabar, through ValorMoneda.
    txtTotalFac->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,$]*\\.?\\d{0,2}")), txtTotalFac));
    txtObservaciones = new QLineEdit;
    txtObservaciones->setMaxLength(255);
    txtEstado = new QComboBox;
    txtEstado->setToolTip(QStringLiteral("Estado de la Factura"));
    // The key goes in as a QString because RevisaFactura looks it up with findData against the
    // stored state, and Grabar reads it back with toString.
    for (const BitacoraFacturas::Estado& e : BitacoraFacturas::Estados())
        txtEstado->addItem(QString::fromUtf8(e.nombre), QString(QLatin1Char(e.clave)));
    txtOC = new QLineEdit;
    txtOC->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), txtOC));
    txtOC->setMaximumWidth(90);
    lblFechaSolPago = new QLabel;
    lblNuevo = new QLabel(QStringLiteral("* * N U E V O * *"));
    lblNuevo->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    btnGrabar = new QPushButton(QStringLiteral("&Grabar"));
    btnNuevo = new QPushButton(QStringLiteral("&Nuevo"));
    btnSALIR = new QPushButton(QStringLiteral("&Salir"));

    auto* rejilla = new QGridLayout;
    int fila = 0;
    // A field without a companion on its right spans the whole row when it is wide.
    const auto renglon = [&](const QString& etiqueta, QWidget* campo, QWidget* extra = nullptr, bool ancho = false) {
        auto* l = new QLabel(etiqueta);
        l->setBuddy(campo);
        rejilla->addWidget(l, fila, 0);
        // A wide field also fills column 2, the place of extra, so a row should ask for one or the
        // other but not both.
        rejilla->addWidget(campo, fila, 1, 1, ancho ? 2 : 1);
        if (extra) rejilla->addWidget(extra, fila, 2);
        ++fila;
    };
    renglon(QStringLiteral("Fecha"), txtFecha, lblNuevo);
    renglon(QStringLiteral("Proveedor"), txtProveedor, lblProveedor);
    renglon(QStringLiteral("Factura"), txtFactura);
    renglon(QStringLiteral("Fecha Fac"), txtFechaFac);
    renglon(QStringLiteral("Total Fac"), txtTotalFac);
    renglon(QStringLiteral("Observaciones"), txtObservaciones, nullptr, true);
    renglon(QStringLiteral("Estado"), txtEstado);
    renglon(QStringLiteral("Orden compra"), txtOC, lblFechaSolPago);
    rejilla->setColumnStretch(2, 1);
    setMinimumWidth(640);
    auto* botones = FilaBotones({btnGrabar, btnNuevo, btnSALIR});
    auto* raiz = new QVBoxLayout(this);
    // The controls were made without a parent; joining the window's layout makes them its
    // children, and the window then deletes them.
    raiz->addLayout(rejilla);
    raiz->addLayout(botones);
    // Enter and Esc follow this chain too, since eventFilter moves with focusNextChild and
    // focusPreviousChild.
    setTabOrder(txtFecha, txtProveedor);
    setTabOrder(txtProveedor, txtFactura);
    setTabOrder(txtFactura, txtFechaFac);
    setTabOrder(txtFechaFac, txtTotalFac);
    setTabOrder(txtTotalFac, txtObservaciones);
    setTabOrder(txtObservaciones, txtEstado);
    setTabOrder(txtEstado, txtOC);
    setTabOrder(txtOC, btnGrabar);
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, txtProveedor, txtFactura, txtFechaFac, txtTotalFac,
                                                      txtObservaciones, txtEstado, txtOC})
        w->installEventFilter(this);

    connect(btnGrabar, &QPushButton::clicked, this, &frmBitacoraFacturas::Grabar);
    connect(btnNuevo, &QPushButton::clicked, this, &frmBitacoraFacturas::Nuevo);
    connect(btnSALIR, &QPushButton::clicked, this, [this] { GLOBALES::Descarga(this); });
    // Looks the name up at each keystroke of the user. Text set from code does not emit
    // textEdited, which is why LimpiarCampos clears the label itself.
    connect(txtProveedor, &QLineEdit::textEdited, this,
            [this] { lblProveedor->setText(BitacoraFacturas::NombreProveedor(gCnn, Numero(txtProveedor))); });
    LimpiarCampos();
    lblNuevo->show();
    btnNuevo->setEnabled(false);
    // Centred once it stands in the main window.
    QTimer::singleShot(0, this, [this] { GLOBALES::CentraForma(this); });
    txtFecha->setFocus();
}

bool frmBitacoraFacturas::EsNueva() const
{
    // isHidden looks at the label's own state. isVisible would also be false while the window
    // itself is not on screen, and a new entry would then pass for a stored one.
    return !lblNuevo->isHidden();
}

// Leaves lblNuevo and btnNuevo alone: whoever calls it sets them afterwards.
void frmBitacoraFacturas::LimpiarCampos()
{
    txtFecha->setDate(QDate::currentDate());
    txtFechaFac->setDate(QDate::currentDate());
    for (QLineEdit* c : {txtProveedor, txtFactura, txtTotalFac, txtObservaciones, txtOC})
        c->clear();
    lblProveedor->clear();
    lblFechaSolPago->clear();
    txtEstado->setCurrentIndex(0);
    // Forgets the last lookup, so the same invoice typed again is searched again.
    facturaRevisada_.clear();
}

// The name is the test: it is read again from the database, and an empty one means the supplier is
// missing or unknown. The focus then returns to the box.
bool frmBitacoraFacturas::RevisaProveedor()
{
    lblProveedor->setText(BitacoraFacturas::NombreProveedor(gCnn, Numero(txtProveedor)));
    if (!lblProveedor->text().isEmpty()) return true;
    MsgBox(QStringLiteral("Debe indicar el Proveedor de la factura."), vbInformation, kTitulo);
    txtProveedor->setFocus();
    return false;
}

// Needs a valid supplier, as the search is by supplier and invoice. An unknown pair is taken as
// new; a stored one is loaded if the user agrees, and a refusal returns false.
bool frmBitacoraFacturas::RevisaFactura()
{
    const QString factura = txtFactura->text().trimmed();
    if (factura.isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar la Factura."), vbInformation, kTitulo);
        txtFactura->setFocus();
        return false;
    }
    // The bar keeps pairs apart: supplier 1 with invoice 23 gives "1|23", and supplier 12 with
    // invoice 3 gives "12|3".
    const QString clave = txtProveedor->text().trimmed() + u'|' + factura;
    // Without this exit Grabar would ask again about a loaded invoice, and accepting would
    // overwrite the user's changes with the stored values.
    if (clave == facturaRevisada_) return true;
    const std::optional<BitacoraFacturas::Entrada> e = BitacoraFacturas::Busca(gCnn, Numero(txtProveedor), factura);
    if (!e) {
        facturaRevisada_ = clave;
        // The mark may be hidden from an entry loaded before; it has to return for Grabar to save
        // this one as new.
        lblNuevo->show();
        return true;
    }
    if (MsgBox(BitacoraFacturas::YaRegistrada(*e) + QStringLiteral(". ¿Desea cargarla?"),
               vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) != vbYes) {
        // facturaRevisada_ is not set on a refusal, so the question comes up again if the same
        // invoice is kept.
        txtFactura->setFocus();
        return false;
    }
    facturaRevisada_ = clave;
    // From here EsNueva answers false, and Grabar will tell Guarda that the entry already exists.
    lblNuevo->hide();
    btnNuevo->setEnabled(true);
    txtFecha->setDate(e->fecha);
    // With no valid stored date the box keeps the one it had, as the others are replaced.
    if (e->fechaFactura.isValid()) txtFechaFac->setDate(e->fechaFactura);
    txtTotalFac->setText(BitacoraFacturas::TextoTotal(e->total));
    txtObservaciones->setText(e->observaciones);
    // findData gives -1 for a state that is not in the list; max turns it into 0, the first state.
    txtEstado->setCurrentIndex(std::max(0, txtEstado->findData(e->estado)));
    txtOC->setText(e->orden > 0 ? QString::number(e->orden) : QString());
    const QDate solicitud = e->orden > 0 ? BitacoraFacturas::FechaSolicitudPago(gCnn, e->orden) : QDate();
    lblFechaSolPago->setText(solicitud.isValid() ? solicitud.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    return true;
}

// An order can be refused without a message; the focus still comes back, with the text selected so
// that typing replaces it.
bool frmBitacoraFacturas::RevisaOrden()
{
    QString mensaje;
    if (BitacoraFacturas::OrdenValida(gCnn, Numero(txtOC), Numero(txtProveedor), &mensaje)) return true;
    if (!mensaje.isEmpty()) MsgBox(mensaje, vbInformation, kTitulo);
    txtOC->setFocus();
    txtOC->selectAll();
    return false;
}

bool frmBitacoraFacturas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // While the list of states is open, Enter and Esc belong to it. The cast is reached only
        // when watched is the combo itself.
        const bool lista = watched == txtEstado && static_cast<QComboBox*>(watched)->view()->isVisible();
        // A date box would walk its day, month and year with Tab: here Tab leaves it.
        if ((watched == txtFecha || watched == txtFechaFac) && (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab)) {
            if (tecla == Qt::Key_Tab)
                focusNextChild();
            else
                focusPreviousChild();
            return true;
        }
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !lista) {
            // The order is the last field, so Enter there saves instead of moving on.
            if (watched == txtOC) {
                if (RevisaOrden()) Grabar();
                return true;
            }
            // focusNextChild moves with the Tab reason, so Enter sets off the same check on
            // leaving as Tab does.
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Escape && !lista) {
            if (watched == txtFecha)
                GLOBALES::Descarga(this);
            else
                focusPreviousChild();
            return true;
        }
    }
    // Leaving a field forward checks it; a check's own message never checks it again.
    if (event->type() == QEvent::FocusOut && !revisando_) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(event)->reason();
        // Going back, clicking elsewhere or switching windows does not check, so the user is free
        // to return and correct.
        if (razon == Qt::TabFocusReason) {
            revisando_ = true;
            if (watched == txtProveedor)
                RevisaProveedor();
            else if (watched == txtFactura && RevisaProveedor())
                RevisaFactura();
            else if (watched == txtOC)
                RevisaOrden();
            revisando_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Checks everything again, since a field left with the mouse was not checked. The first failure
// stops the rest and keeps the focus on its field. revisando_ stays on meanwhile, so focus changes
// caused by the checks start no others.
void frmBitacoraFacturas::Grabar()
{
    revisando_ = true;
    const bool bien = RevisaProveedor() && RevisaFactura() && RevisaOrden();
    revisando_ = false;
    if (!bien) return;
    BitacoraFacturas::Entrada e;
    e.fecha = txtFecha->date();
    e.proveedor = Numero(txtProveedor);
    e.factura = txtFactura->text().trimmed();
    e.fechaFactura = txtFechaFac->date();
    e.total = GLOBALES::ValorMoneda(txtTotalFac->text());
    e.observaciones = txtObservaciones->text().trimmed();
    e.estado = txtEstado->currentData().toString();
    e.orden = Numero(txtOC);
    // If saving fails the captured data stay in the window for another attempt; only success goes
    // on to Nuevo, which empties it.
    if (!BitacoraFacturas::Guarda(gCnn, e, EsNueva())) {
        txtFactura->setFocus();
        return;
    }
    Nuevo();
}

// Returns to the state the constructor leaves. btnNuevo stays disabled until RevisaFactura loads a
// stored entry.
void frmBitacoraFacturas::Nuevo()
{
    LimpiarCampos();
    lblNuevo->show();
    btnNuevo->setEnabled(false);
    txtFecha->setFocus();
}

} // namespace talvero
