/*
 * Shows one AsignacionSolicitud as a modal form and feeds the user's input back to it. construye()
 * creates the boxes and conecta() wires them, in that order; the values arrive when the dialog is
 * shown. The handlers that apply a rule first call lee() to copy the boxes into datos_, then the
 * rule there, then put the result back with muestra() or with a single setText. Focus requests
 * travel as widget object names in datos_.Foco, so the names given in construye() must match those
 * the rules use.
 */
#include "requests/ui/solmaterial1.h"

#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "requests/asignacion.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

namespace talvero {

namespace {

// The minimum width keeps room for a name while the label is still empty.
QLabel* etiquetaNombre(const QString& objeto, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(objeto);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(180);
    return l;
}

// A key box of `largo` characters and `ancho` pixels that looks its key up in `catalogo`, the
// name found shown in `nombre`.
sText* cajaCatalogo(const QString& objeto, int largo, int ancho, const stext::CatalogoCaja& catalogo, QLabel* nombre,
                    const QString& encabezado, QWidget* padre)
{
    auto* caja = new sText(padre);
    caja->setObjectName(objeto);
    caja->setMaxLength(largo);
    caja->setEdit(1);
    caja->setMaximumWidth(ancho);
    caja->setCatalogo(catalogo, nombre, encabezado);
    return caja;
}

// A key row of `g` at `fila`: its caption, the key box with its catalogue (restricted by `filtro`)
// and the sunken label of the name found, `columnas` wide. The key box and the name's label.
std::pair<sText*, QLabel*> filaClave(QGridLayout* g, int fila, int columnas, const QString& texto,
                                     const QString& objeto, int largo, int ancho, const stext::CatalogoCaja& catalogo,
                                     const QString& filtro, const QString& encabezado, const QString& objetoNombre,
                                     QWidget* padre)
{
    g->addWidget(new QLabel(texto, padre), fila, 0);
    QLabel* nombre = etiquetaNombre(objetoNombre, padre);
    sText* caja = cajaCatalogo(objeto, largo, ancho, catalogo, nombre, encabezado, padre);
    caja->setFiltro(filtro);
    g->addWidget(caja, fila, 1);
    // The name starts in column 2 and `columnas` is its span: 2 for the supplier covers columns 2
    // and 3, 3 for the currency covers columns 2 to 4.
    g->addWidget(nombre, fila, 2, 1, columnas);
    return {caja, nombre};
}

QLineEdit* linea(const QString& objeto, int largo, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(objeto);
    e->setMaxLength(largo);
    return e;
}

} // namespace

// `datos` is kept by reference, so it must outlive the dialog. construye() has to run before
// conecta(), which dereferences the member pointers and indexes the lists that are null or empty
// until then.
SolMaterial1::SolMaterial1(AsignacionSolicitud& datos, QWidget* parent) : QDialog(parent), datos_(datos)
{
    setObjectName(QStringLiteral("SolMaterial1"));
    setWindowTitle(QStringLiteral("ASIGNACIÓN"));
    setModal(true);
    construye();
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
}

void SolMaterial1::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* encabezado = new QLabel(QStringLiteral("ASIGNACIÓN"), this);
    encabezado->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 14pt; }"));
    encabezado->setAlignment(Qt::AlignCenter);
    raiz->addWidget(encabezado);

    auto* datos = new QGridLayout;
    int fila = 0;
    // `fila` advances with the last widget placed on each row, so a new row slots in without
    // renumbering those below.
    datos->addWidget(new QLabel(QStringLiteral("MOTIVO de la ASIGNACIÓN"), this), fila, 0);
    txtMotivoASIGNACION = linea(QStringLiteral("txtMotivoASIGNACION"), 120, this);
    datos->addWidget(txtMotivoASIGNACION, fila++, 1, 1, 3);
    std::tie(txtClavePROVEEDOR, lblNombrePROVEEDOR) =
        filaClave(datos, fila++, 2, QStringLiteral("Proveedor"), QStringLiteral("txtClavePROVEEDOR"), 5, 80,
                  {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5},
                  QStringLiteral("PRO_Clave <> 0"), QStringLiteral("Catálogo de PROVEEDORES"),
                  QStringLiteral("lblNombrePROVEEDOR"), this);
    datos->addWidget(new QLabel(QStringLiteral("Teléfono(s)"), this), fila, 0);
    lblTelPROVEEDOR = etiquetaNombre(QStringLiteral("lblTelPROVEEDOR"), this);
    datos->addWidget(lblTelPROVEEDOR, fila++, 1, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("Monto Total\n(Sin impuestos)"), this), fila, 0);
    txtMONTO = linea(QStringLiteral("txtMONTO"), 20, this);
    // Display only: it takes neither typing nor focus, and lee() does not read it back.
    txtMONTO->setReadOnly(true);
    txtMONTO->setFocusPolicy(Qt::NoFocus);
    txtMONTO->setAlignment(Qt::AlignRight);
    // `fila` is not advanced here because the authorisation group shares this row, in columns 2
    // and 3.
    datos->addWidget(txtMONTO, fila, 1);
    auto* autorizacion = new QGroupBox(QStringLiteral("AUTORIZACION SEGUN MONTO"), this);
    auto* la = new QHBoxLayout(autorizacion);
    lblAUTORIZACION = new QLabel(autorizacion);
    lblAUTORIZACION->setObjectName(QStringLiteral("lblAUTORIZACION"));
    lblAUTORIZACION->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #000080; }"));
    la->addWidget(lblAUTORIZACION);
    datos->addWidget(autorizacion, fila++, 2, 1, 2);
    raiz->addLayout(datos);

    // Form of payment `i` laid out in `g`: its key and name on the first row, its days of credit
    // and periods on row `filaPlazos`.
    auto formaPago = [this](int i, QWidget* padre, QGridLayout* g, int filaPlazos) {
        auto* nombre = etiquetaNombre(QStringLiteral("lblFormaPago%1").arg(i), padre);
        auto* caja = cajaCatalogo(QStringLiteral("txtFormaPago(%1)").arg(i), 1, 40,
                                  {QStringLiteral("COM_FormaPago"), QStringLiteral("PAG_FormaPago"),
                                   QStringLiteral("PAG_Descripcion"), true, 1},
                                  nombre, QStringLiteral("Formas de PAGO"), padre);
        // The index in the four lists is the order of the calls, not `i` itself, so formaPago must
        // be called with 0 and then with 1 for at(i) to find the right box.
        txtFormaPago << caja;
        lblFormaPago << nombre;
        auto* dias = linea(QStringLiteral("txtDias(%1)").arg(i), 2, padre);
        auto* periodos = linea(QStringLiteral("txtPeriodos(%1)").arg(i), 2, padre);
        dias->setMaximumWidth(40);
        periodos->setMaximumWidth(40);
        txtDias << dias;
        txtPeriodos << periodos;
        g->addWidget(new QLabel(QStringLiteral("Forma de Pago"), padre), 0, 0);
        g->addWidget(caja, 0, 1);
        g->addWidget(nombre, 0, 2, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Días de Crédito"), padre), filaPlazos, 0);
        g->addWidget(dias, filaPlazos, 1);
        g->addWidget(new QLabel(QStringLiteral("Periodos"), padre), filaPlazos, 2);
        g->addWidget(periodos, filaPlazos, 3);
    };
    auto* pago = new QGroupBox(QStringLiteral("Forma de Pago"), this);
    auto* lp = new QGridLayout(pago);
    // With the terms on row 2, row 1 of this grid stays free for the percentage and the amount.
    // The remaining balance has neither, so its call below puts the terms on row 1.
    formaPago(0, pago, lp, 2);
    lp->addWidget(new QLabel(QStringLiteral("Porcentaje"), pago), 1, 0);
    txtPorc = linea(QStringLiteral("txtPorc"), 5, pago);
    txtPorc->setMaximumWidth(70);
    lp->addWidget(txtPorc, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Importe"), pago), 1, 2);
    txtImporte = linea(QStringLiteral("txtImporte"), 15, pago);
    lp->addWidget(txtImporte, 1, 3);
    fraSaldoRestante = new QGroupBox(QStringLiteral("Saldo Restante"), pago);
    fraSaldoRestante->setObjectName(QStringLiteral("fraSaldoRestante"));
    auto* ls = new QGridLayout(fraSaldoRestante);
    formaPago(1, fraSaldoRestante, ls, 1);
    lp->addWidget(fraSaldoRestante, 3, 0, 1, 5);
    lp->addWidget(new QLabel(QStringLiteral("Detalle"), pago), 4, 0);
    txtDetalleFormaPago = linea(QStringLiteral("txtDetalleFormaPago"), 200, pago);
    lp->addWidget(txtDetalleFormaPago, 4, 1, 1, 4);
    std::tie(txtMonedaFormaPago, lblMonedaFormaPago) = filaClave(
        lp, 5, 3, QStringLiteral("Moneda"), QStringLiteral("txtMonedaFormaPago"), 2, 40,
        {QStringLiteral("GEN_TipoMoneda"), QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"), true, 2},
        QStringLiteral("TIM_Clave <> 0"), QStringLiteral("Tipos de MONEDA"), QStringLiteral("lblMonedaFormaPago"),
        pago);
    raiz->addWidget(pago);

    auto* botones = new QHBoxLayout;
    btnACEPTAR = BotonDialogo(this, QStringLiteral("btnACEPTAR"), QStringLiteral("Aceptar"));
    btnCANCELAR = BotonDialogo(this, QStringLiteral("btnCANCELAR"), QStringLiteral("Cancelar"));
    btnCORREGIR = BotonDialogo(this, QStringLiteral("btnCORREGIR"), QStringLiteral("Corregir"));
    botones->addStretch();
    for (QPushButton* b : {btnACEPTAR, btnCORREGIR, btnCANCELAR})
        botones->addWidget(b);
    raiz->addLayout(botones);
}

// The rules work on datos_ and not on the widgets, hence the lee() at the start of the handlers
// that consult them. Passing `this` as the context ends each connection with the dialog.
void SolMaterial1::conecta()
{
    for (int i = 0; i < 2; ++i) {
        sText* caja = txtFormaPago.at(i);
        // The veto parameter is ignored, so this handler never holds the user in the box.
        // muestra() and enfoca() then bring back whatever values, enabled states and focus the
        // rule left in datos_.
        connect(caja, &sText::Validar, this, [this, i](int, bool&) {
            lee();
            datos_.AceptaFormaPago(i);
            muestra();
            enfoca();
        });
        // Days and periods share one handler, run on Enter or on loss of focus. From the first
        // payment it goes to the second form of payment if that is enabled; from the first payment
        // without it, or from the second, it goes to the detail.
        for (QLineEdit* plazo : {txtDias.at(i), txtPeriodos.at(i)})
            connect(plazo, &QLineEdit::editingFinished, this, [this, i] {
                lee();
                if (i == 0 && datos_.FormaPago1Habilitada)
                    txtFormaPago.at(1)->setFocus();
                else
                    txtDetalleFormaPago->setFocus();
            });
    }
    // textEdited fires for the user's typing and not for setText, so percentage and amount can
    // each rewrite the other without looping. Only the opposite box is written, which leaves the
    // text and cursor of the box being typed in alone.
    connect(txtPorc, &QLineEdit::textEdited, this, [this] {
        lee();
        datos_.CambiaPorcentaje();
        txtImporte->setText(datos_.Importe);
    });
    connect(txtImporte, &QLineEdit::textEdited, this, [this] {
        lee();
        datos_.CambiaImporte();
        txtPorc->setText(datos_.Porcentaje);
    });
    // Setting `cancelar` to true refuses the key. The phone is refreshed in both cases, so it
    // follows what datos_ holds after the check.
    connect(txtClavePROVEEDOR, &sText::Validar, this, [this](int, bool& cancelar) {
        lee();
        cancelar = !datos_.ValidaProveedor();
        lblTelPROVEEDOR->setText(datos_.TelefonoProveedor);
    });
    // Lets eventFilter() see the keys and focus changes of this box before the box does.
    txtMotivoASIGNACION->installEventFilter(this);
    connect(btnACEPTAR, &QPushButton::clicked, this, [this] {
        lee();
        // A refusal leaves the dialog open with the boxes as typed.
        if (datos_.Acepta()) accept();
    });
    connect(btnCANCELAR, &QPushButton::clicked, this, [this] {
        // The cancellation is recorded before reject() closes the dialog, so the caller finds the
        // answer in datos_ as soon as it regains control.
        datos_.Cancela();
        reject();
    });
    connect(btnCORREGIR, &QPushButton::clicked, this, [this] { txtMotivoASIGNACION->setFocus(); });
}

// Leaving the reason: at least three characters; Esc there closes without an answer.
bool SolMaterial1::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true consumes the key; otherwise it would go on to QDialog, whose own handling of
    // Esc calls reject() as well.
    if (objeto == txtMotivoASIGNACION && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        datos_.Cancela();
        reject();
        return true;
    }
    // `mostrando_` keeps a focus change caused by muestra() from being judged as the user leaving
    // the box.
    if (objeto == txtMotivoASIGNACION && evento->type() == QEvent::FocusOut && !mostrando_) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // When FocusOut is delivered, Qt has already recorded the widget that takes the focus, so
        // a click on Cancelar can be recognised and let through without a reason.
        QWidget* destino = QApplication::focusWidget();
        // Switching to another window or opening a popup, such as the box's context menu, does not
        // count as leaving.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason && destino != btnCANCELAR) {
            lee();
            // The focus is returned through the event queue because the change of focus is still
            // under way here; a direct setFocus() would interfere with it. With the box as
            // context, the call is dropped if the box is destroyed first.
            if (!datos_.ValidaMotivo())
                QMetaObject::invokeMethod(
                    txtMotivoASIGNACION, [this] { txtMotivoASIGNACION->setFocus(); }, Qt::QueuedConnection);
        }
    }
    // The focus event is passed on, not consumed, so the line edit still does its own work on
    // losing the focus.
    return QDialog::eventFilter(objeto, evento);
}

// Loading here instead of in the constructor picks up values set in datos_ between construction
// and display.
void SolMaterial1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    muestra();
    enfoca();
}

// Copies datos_ into the widgets without consulting any rule. Boxes typed in but not yet read by
// lee() would be overwritten, so handlers call lee() first.
void SolMaterial1::muestra()
{
    mostrando_ = true;
    const AsignacionSolicitud& d = datos_;
    txtMotivoASIGNACION->setText(d.Motivo);
    txtClavePROVEEDOR->setText(d.ClaveProveedor);
    lblNombrePROVEEDOR->setText(d.NombreProveedor);
    lblTelPROVEEDOR->setText(d.TelefonoProveedor);
    txtMONTO->setText(d.Monto.toString(2));
    lblAUTORIZACION->setText(d.Autorizacion);
    for (int i = 0; i < 2; ++i) {
        txtFormaPago.at(i)->setText(d.FormaPago[i]);
        lblFormaPago.at(i)->setText(d.NombreFormaPago[i]);
        txtDias.at(i)->setText(d.Dias[i]);
        txtPeriodos.at(i)->setText(d.Periodos[i]);
        txtDias.at(i)->setEnabled(d.DiasHabilitado[i]);
        txtPeriodos.at(i)->setEnabled(d.PeriodosHabilitado[i]);
    }
    txtFormaPago.at(1)->setEnabled(d.FormaPago1Habilitada);
    // Set again at each redraw because it comes from datos_, unlike the supplier and currency
    // filters, which construye() fixes once.
    txtFormaPago.at(1)->setFiltro(d.FiltroFormaPago1, d.ValoresFiltroFormaPago1);
    // In Qt a disabled group disables its children, so a box of the second payment is usable only
    // when both this flag and its own are on.
    fraSaldoRestante->setEnabled(d.SaldoRestanteHabilitado);
    txtPorc->setText(d.Porcentaje);
    txtImporte->setText(d.Importe);
    txtPorc->setEnabled(d.PorcentajeHabilitado);
    txtImporte->setEnabled(d.ImporteHabilitado);
    txtDetalleFormaPago->setText(d.Detalle);
    txtDetalleFormaPago->setEnabled(d.DetalleHabilitado);
    txtMonedaFormaPago->setText(d.Moneda);
    lblMonedaFormaPago->setText(d.NombreMoneda);
    txtMonedaFormaPago->setEnabled(d.MonedaHabilitada);
    mostrando_ = false;
}

// Reads back only what the user or a catalogue box can change; amount, authorisation, phone and
// enabled states belong to datos_. The names of the forms of payment are not read either, so the
// next muestra() replaces those labels with the names in datos_. Keys and figures are trimmed (" 3
// " becomes "3"), while reason and detail keep their spaces.
void SolMaterial1::lee()
{
    AsignacionSolicitud& d = datos_;
    d.Motivo = txtMotivoASIGNACION->text();
    d.ClaveProveedor = txtClavePROVEEDOR->text().trimmed();
    d.NombreProveedor = lblNombrePROVEEDOR->text();
    for (int i = 0; i < 2; ++i) {
        d.FormaPago[i] = txtFormaPago.at(i)->text().trimmed();
        d.Dias[i] = txtDias.at(i)->text().trimmed();
        d.Periodos[i] = txtPeriodos.at(i)->text().trimmed();
    }
    d.Porcentaje = txtPorc->text().trimmed();
    d.Importe = txtImporte->text().trimmed();
    d.Detalle = txtDetalleFormaPago->text();
    d.Moneda = txtMonedaFormaPago->text().trimmed();
    d.NombreMoneda = lblMonedaFormaPago->text();
}

// A focus request is served once: it is copied and cleared first, so a later call does not repeat
// it. Without a request, a blank reason gets the focus; otherwise the focus stays where it is.
void SolMaterial1::enfoca()
{
    const QString foco = datos_.Foco;
    datos_.Foco.clear();
    if (foco.isEmpty()) {
        if (txtMotivoASIGNACION->text().trimmed().isEmpty()) txtMotivoASIGNACION->setFocus();
        return;
    }
    // Looks the name up among all descendants, for instance "txtFormaPago(1)". An unknown name or
    // a disabled widget leaves the focus unchanged, with no message.
    if (auto* w = findChild<QWidget*>(foco); w && w->isEnabled()) w->setFocus();
}

} // namespace talvero
