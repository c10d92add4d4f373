// SolicAutCOMPRASSub: the window "Autorización COMPRAS" (menu Compras1).
#include "requests/ui/solicautcompras.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/autorizacion_claves.h"
#include "requests/autorizacion_compras.h"
#include "requests/ui/activacion.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/entregasolicitud.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

using Autorizacion::ColAtiende;
using Autorizacion::ColSituacion;
using Autorizacion::ColTipo;

namespace {

FiltroSolicitudes::Config configCompras()
{
    FiltroSolicitudes::Config c;
    c.titulo = QStringLiteral("Seleccione Opciones");
    c.pistaDireccion =
        QStringLiteral("Clave de la dirección de área, de 1 a 9999,  0/Nada y Enter = Todas las direcciones.");
    c.pistaSubDireccion =
        QStringLiteral("Clave de la SubDirección de área, de 1 a 9999,  0/Nada y Enter = Todas las SubDirecciones.");
    c.situaciones = FiltroSolicitudes::CincoSituaciones(true);
    c.situacion5PorDireccion = true;
    c.aceptacion = true;
    c.persona = true;
    c.nombresEmpresa = true;
    return c;
}

// Makes a label that is never meant to be seen and only keeps a text for the window; the parent
// owns and deletes it.
QLabel* oculta(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setVisible(false);
    return l;
}

} // namespace

// ---- The list -----------------------------------------------------------------------------------------

SolicAutCOMPRASSub::SolicAutCOMPRASSub(QWidget* parent)
    : VentanaListaSolicitudes(Autorizacion::Lista::Compras, configCompras(), QStringLiteral("SolicAutCOMPRASSub"),
                              QStringLiteral("Autorización COMPRAS"), 7025, parent)
{
    // The base constructor has already built the filter, the grid and the button area, which the
    // lines below adjust.
    gModoCompras = false;
    filtro->Inicializa({1, 2, 3, 4, 5}, {2, 5});
    // FiltroActual reads this box as sinAceptar, so a newly opened list starts with the requests
    // not yet accepted.
    filtro->Check3->setChecked(true);
    filtro->Check2.value(5)->setVisible(false);
    filtro->RepintaCasillas();
    filtro->AplicaNombresEmpresa();

    // These hidden labels are the state shared with the dialogs. lblPassword turns to "OK" once
    // the passcode was accepted, lblBUSCAR holds the kind of folio sought (1 to 3, 0 for none) and
    // lblBUSCARFOLIO the folio itself, 0 when no search is pending.
    lblPassword = oculta(this, QStringLiteral("lblPassword"), QString());
    lblBUSCAR = oculta(this, QStringLiteral("lblBUSCAR"), QStringLiteral("0"));
    lblBUSCARFOLIO = oculta(this, QStringLiteral("lblBUSCARFOLIO"), QStringLiteral("0"));

    BtnLOCALIZAR = BotonCompras(this, QStringLiteral("BtnLOCALIZAR"), QStringLiteral("&Localizar REGISTRO"));
    BtnLOCALIZAR->setEnabled(false);
    cmdSMS = BotonCompras(this, QStringLiteral("cmdSMS"), QStringLiteral("&Habilitar/Deshabilitar SMS"));
    // The positions depend on the order: the first insertion at 2 puts the search button in place,
    // and the second at 3 lands right after it.
    zonaBotones->insertWidget(2, BtnLOCALIZAR);
    zonaBotones->insertWidget(3, cmdSMS);

    fraSMS = new QGroupBox(QStringLiteral("Permitir elaboración de SMS"), this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    chkNoPermititSMS = new QCheckBox(QStringLiteral("No permitir"), fraSMS);
    chkNoPermititSMS->setObjectName(QStringLiteral("chkNoPermititSMS"));
    txtMensajeNoPermitirSMS = new QPlainTextEdit(fraSMS);
    txtMensajeNoPermitirSMS->setObjectName(QStringLiteral("txtMensajeNoPermitirSMS"));
    txtMensajeNoPermitirSMS->setPlainText(QStringLiteral("Mensaje para cuando no esten permitidas las SMS\n"));
    txtMensajeNoPermitirSMS->setMaximumHeight(70);
    cmdGrabarSMS = BotonCompras(fraSMS, QStringLiteral("cmdGrabarSMS"), QStringLiteral("&Grabar"));
    auto* sms = new QGridLayout(fraSMS);
    sms->addWidget(chkNoPermititSMS, 0, 0);
    sms->addWidget(cmdGrabarSMS, 0, 1);
    sms->addWidget(txtMensajeNoPermitirSMS, 1, 0, 1, 2);
    // The frame takes no room until cmdSMS opens it.
    fraSMS->setVisible(false);
    if (auto* todo = qobject_cast<QVBoxLayout*>(layout())) todo->insertWidget(1, fraSMS);

    // Taken before anything is listed, this is the row count of an empty list. The search button
    // compares against it: were it 2, a grid of 3 rows would enable the button and one of 2 would
    // not.
    renglonesIniciales_ = FG->Rows();

    // After an area is entered the focus skips the subarea box when that area has none.
    connect(filtro, &FiltroSolicitudes::DireccionCambiada, this, [this](qint32, bool tiene) {
        if (tiene)
            filtro->txtClaveSubDire->setFocus(Qt::OtherFocusReason);
        else
            filtro->txtClaveDepa->setFocus(Qt::OtherFocusReason);
    });
    connect(BtnLOCALIZAR, &chameleonButton::Click, this, &SolicAutCOMPRASSub::abreLocalizar);
    connect(cmdSMS, &chameleonButton::Click, this, [this] {
        // The same button opens and closes the frame. Opening reloads both controls from the
        // parameters, so edits that were not saved are dropped.
        if (fraSMS->isVisible()) {
            fraSMS->setVisible(false);
            return;
        }
        fraSMS->setVisible(true);
        chkNoPermititSMS->setChecked(Parametros.PAR_NoPermiteSMS);
        txtMensajeNoPermitirSMS->setPlainText(Parametros.PAR_NoPermiteSMSMensaje);
        chkNoPermititSMS->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdGrabarSMS, &chameleonButton::Click, this, [this] {
        // The frame closes only when the save reports success; otherwise it stays open with what
        // was typed.
        if (Autorizacion::GrabaNoPermiteSMS(gCnn, gEmpClave, chkNoPermititSMS->isChecked(),
                                            txtMensajeNoPermitirSMS->toPlainText()))
            fraSMS->setVisible(false);
    });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& codigo, int) {
        // The row test leaves out the header and the folio test the blank rows. The key code
        // arrives by reference, and setting it to 0 keeps the grid from handling F9 too.
        if (codigo == vbKeyF9 && FG->Row() >= 1 && FolioDe(FG->Row()) >= 1) { // F9
            codigo = 0;
            AbreDialogoPersona(FG->Row(), false);
        }
    });
    connect(FG, &FlexGrid::GotFocus, this, [this] {
        btnGESTIONES->setEnabled(FG->Rows() > 0);
        BtnLOCALIZAR->setEnabled(FG->Rows() > renglonesIniciales_);
    });
    // Mouse presses on a scrolling view reach its viewport, so a filter on the grid object itself
    // would not see them.
    FG->viewport()->installEventFilter(this);
    // Form_Activate thus runs again when the window comes back from a dialog or a request, which
    // is what refreshes the list.
    AlActivarse(this, [this] { Form_Activate(); });
}

// Answers false once after omite_ was raised and lowers it at the same time, so only one search is
// skipped. Form_Activate uses up the same flag, whichever of the two runs first.
bool SolicAutCOMPRASSub::AntesDeBuscar()
{
    if (!omite_) return true;
    omite_ = false;
    return false;
}

Autorizacion::FiltroLista SolicAutCOMPRASSub::FiltroActual() const
{
    // The base fills the criteria common to the lists; accepted and not accepted exist as boxes of
    // this one.
    Autorizacion::FiltroLista f = VentanaListaSolicitudes::FiltroActual();
    f.sinAceptar = filtro->Check3->isChecked();
    f.aceptadas = filtro->Check4->isChecked();
    return f;
}

void SolicAutCOMPRASSub::FiltroRechazado(Autorizacion::Falta falta)
{
    // Raised before the base handles the rejection, so that an activation arriving meanwhile
    // already finds it.
    omite_ = true;
    VentanaListaSolicitudes::FiltroRechazado(falta);
}

void SolicAutCOMPRASSub::SinResultados()
{
    // Closing the message activates this window again. Without the flag, Form_Activate could
    // reload the list for a remembered row and, with nothing found, show the same message once
    // more.
    omite_ = true;
    BtnLOCALIZAR->setEnabled(false);
    MsgBox(QStringLiteral("No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con esos criterios, Verifique..."),
           vbInformation, QStringLiteral("AVISO"));
    filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
}

void SolicAutCOMPRASSub::ColocaCursor()
{
    // A remembered row is used once and then forgotten, so a later search starts at the top.
    if (renglonRecordado > 0) {
        // The new list can be shorter than the old one. With row 12 remembered and only 10 rows,
        // the grid grows to 13, since rows count from 0, and row 12 can be chosen.
        if (FG->Rows() <= renglonRecordado) FG->setRows(renglonRecordado + 1);
        EligeRenglon(renglonRecordado);
        renglonRecordado = 0;
    } else {
        FG->setTopRow(1);
    }
    FG->setFocus(Qt::OtherFocusReason);
}

QWidget* SolicAutCOMPRASSub::AnclaGestiones() const
{
    return filtro->lblPERSONA;
}

bool SolicAutCOMPRASSub::DireccionTieneSubdirecciones(qint32 folio) const
{
    return Autorizacion::DireccionTieneSubdirecciones(gCnn, folio);
}

void SolicAutCOMPRASSub::Form_Activate()
{
    // While a contract request is in progress the activation does nothing at all, and a raised
    // omite_ is kept for a later one.
    if (gSolicitudDeContrato) return;
    // This activation comes from closing one of the window's own messages, so it neither reloads
    // nor searches.
    if (omite_) {
        omite_ = false;
        return;
    }
    NegritaEncabezado();
    // Only the paths that open a request or the person dialog remember a row, so an ordinary
    // return to the window does not query again.
    if (renglonRecordado > 0) CargaLista();
    BtnLOCALIZAR->setEnabled(renglonRecordado > renglonesIniciales_);
    // The search comes after the reload so that it looks through the fresh rows. It is repeated at
    // each activation that gets this far until the folio label goes back to 0.
    if (MenuModulo::ValLargo(lblBUSCARFOLIO->text()) > 0) LocalizaFolio();
}

void SolicAutCOMPRASSub::LocalizaFolio()
{
    // A negative column means that the kind of folio has none in this list; the loop is then
    // skipped and the message below appears.
    const int columna = Autorizacion::ColumnaDeBusqueda(MenuModulo::ValLargo(lblBUSCAR->text()));
    const qint32 buscado = MenuModulo::ValLargo(lblBUSCARFOLIO->text());
    for (int r = 1; columna >= 0 && r < FG->Rows(); ++r) {
        // Both sides are compared as numbers, so a cell showing 000123 matches folio 123. Row 0,
        // the header, is not looked at.
        if (MenuModulo::ValLargo(FG->TextMatrix(r, columna)) != buscado) continue;
        EligeRenglon(r);
        // The grid takes the focus only if this window is the active one, so that a search does
        // not pull it away from another.
        if (isActiveWindow() && FG->isEnabled()) FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Without this, closing the message would activate the window, repeat the search and show the
    // message again.
    omite_ = true;
    MsgBox(QStringLiteral("El folio que especificó no se encontró, verifique si es el folio que busca o si es de otro "
                          "tipo de documento..."),
           vbExclamation, QStringLiteral("NO ENCONTRADO"));
}

// Checks the chosen request in order and then opens it by its type. Each refusal gives the focus
// back to the grid so that the user can go on from the same row.
void SolicAutCOMPRASSub::AbreSolicitud()
{
    const std::optional<Elegida> elegida = SolicitudElegida();
    if (!elegida) return;
    const auto& [renglon, fila, folio] = *elegida;
    const bool tieneSubdirecciones = DireccionTieneSubdirecciones(folio);
    // The comparison is by part of the text and ignores case: "Autorizada" passes because it
    // contains AUTO, "Valor." does not and stops here.
    if (!fila.value(ColSituacion).toUpper().contains(QStringLiteral("AUTO"))) {
        MsgBox(QStringLiteral("Esa solicitud NO está marcada como AUTORIZADA por la Dirección del Area..."),
               vbExclamation, QStringLiteral("NO ESTA AUTORIZADA"));
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This rule applies to a single company, recognised by its name. For the others a request
    // without an assigned person goes on.
    if (GLOBALES::NombreEmpresa().contains(QStringLiteral("ZORUMAS DE VELASMO")) &&
        fila.value(ColAtiende).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Esa solicitud NO tiene PERSONA ASIGNDA para que la atienda..."), vbExclamation,
               QStringLiteral("PERSONA ASIGNADA"));
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (folio <= 0) {
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString tipo = fila.value(ColTipo).trimmed();
    if (tipo == QStringLiteral("Ord.") || tipo == QStringLiteral("Urg.")) {
        // The row is remembered before the request opens; on the way back Form_Activate reloads
        // the list because of it and ColocaCursor returns to it.
        renglonRecordado = renglon;
        EntregaSolicitud::AbreCotizacion(folio);
        return;
    }
    // Contract and assignment types are matched by part of the text, unlike the two exact types
    // above.
    if (tipo.toUpper().contains(QStringLiteral("CONT.")) || tipo.toUpper().contains(QStringLiteral("AS."))) {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
        // No record, or no order number, counts as 0 and gives no notice. An existing order is
        // only announced: the request opens all the same.
        const qint32 orden = rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
        if (orden > 0)
            MsgBox(QStringLiteral("AVISO...Ya se elaboró la orden de COMPRA ") + QString::number(orden) +
                       QStringLiteral(" para esa solicitud..."),
                   vbInformation, QStringLiteral("AVISO"));
        // A search still pending would run at the next activation and move the cursor away from
        // the row remembered below.
        lblBUSCARFOLIO->setText(QStringLiteral("0"));
        renglonRecordado = renglon;
        EntregaSolicitud::AbreEnModo(folio, EntregaSolicitud::Modo::Compras);
        return;
    }
    if (filtro->SubDireccionesVisible() && tieneSubdirecciones &&
        fila.value(ColSituacion).trimmed().toUpper() != QStringLiteral("AUT.S."))
        MsgBox(QStringLiteral("Esa solicitud aún no ha sido autorizada por Subdirección..."), vbCritical,
               QStringLiteral("AUTORIZADA"));
    FG->setFocus(Qt::OtherFocusReason);
}

void SolicAutCOMPRASSub::AbreDialogoPersona(int renglon, bool porRaton)
{
    const QStringList fila = Fila(renglon);
    const qint32 folio = FolioDe(renglon);
    if (folio < 1) return;
    // With no passcode available the dialog is not opened. The row is remembered only after this
    // test, so a refusal causes no reload later.
    if (!Autorizacion::ClaveDisponible(Autorizacion::RutaClaveCompras(), Autorizacion::MaestraCompras(), QString()))
        return;
    renglonRecordado = renglon;
    const QString nombre = fila.value(ColAtiende).trimmed();
    // show() returns at once, so the dialog lives on the heap and deletes itself when closed.
    auto* dialogo = new SolicAutCOMPRAS1(this, this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    // The fields are filled before show(), because the dialog's showEvent looks at the person key
    // and puts 1 in it when it is still blank.
    dialogo->lblSolicitud->setText(QString::number(folio));
    dialogo->lblPERSONA->setText(nombre);
    dialogo->txtPERSONA->setText(nombre);
    // When the name matches nobody the key stays empty; the name itself is shown in either case.
    if (const auto persona = Autorizacion::PersonaPorNombre(gCnn, nombre, porRaton))
        dialogo->txtClavePERSONA->setText(QString::number(persona->clave));
    dialogo->show();
}

bool SolicAutCOMPRASSub::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == FG->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() == Qt::RightButton) {
            // rowAt leaves out the fixed rows, while TextMatrix counts them. With one header row,
            // the first request is 0 + 1 = 1, and a click below the last row gives -1 + 1 = 0,
            // which the test on renglon refuses.
            const int renglon = FG->rowAt(raton->position().toPoint().y()) + FG->FixedRows();
            const QString situacion = FG->TextMatrix(renglon, ColSituacion).trimmed();
            if (renglon >= 1 && FolioDe(renglon) >= 1 && situacion != QStringLiteral("Valor.") &&
                situacion != QStringLiteral("Aut.S."))
                AbreDialogoPersona(renglon, true);
            // Every right press on the grid ends here, even when no dialog opens, so the grid does
            // not act on it.
            return true;
        }
    }
    return VentanaListaSolicitudes::eventFilter(objeto, evento);
}

void SolicAutCOMPRASSub::abreLocalizar()
{
    // Like the person dialog it is not modal: the list stays usable, and the dialog deletes itself
    // on closing.
    auto* dialogo = new SolicAUTCOMPRASLocalizar(this, this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

void SolicAutCOMPRASSub::closeEvent(QCloseEvent* event)
{
    // The purchasing mode and the request to open are globals, and the next window must not
    // inherit them.
    gModoCompras = false;
    gSolicitudPorAbrir = 0;
    VentanaListaSolicitudes::closeEvent(event);
}

// ---- The person dialog --------------------------------------------------------------------------------

SolicAutCOMPRAS1::SolicAutCOMPRAS1(SolicAutCOMPRASSub* lista, QWidget* parent)
    : FrmAutUsuarioCaja(Autorizacion::RutaClaveCompras(), Autorizacion::MaestraCompras(), parent), lista_(lista)
{
    setObjectName(QStringLiteral("SolicAutCOMPRAS1"));
    setWindowTitle(QStringLiteral("Persona que atenderá la solicitud"));
    setModal(false);
    lblSolicitud = new QLabel(this);
    lblSolicitud->setObjectName(QStringLiteral("lblSolicitud"));
    txtClavePERSONA = new sText(this);
    txtClavePERSONA->setObjectName(QStringLiteral("txtClavePERSONA"));
    // Three digits bound the key to 999, the upper limit that the hint gives.
    txtClavePERSONA->setMaxLength(3);
    txtClavePERSONA->setEdit(1);
    txtClavePERSONA->setPista(QStringLiteral("Clave de la persona de 1 a 999"));
    // The key cannot be typed until the passcode is accepted, now or earlier in the same list
    // window.
    txtClavePERSONA->setEnabled(false);
    txtClavePERSONA->setMaximumWidth(txtClavePERSONA->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    lblPERSONA = new QLabel(this);
    lblPERSONA->setObjectName(QStringLiteral("lblPERSONA"));
    lblPERSONA->setFrameShape(QFrame::StyledPanel);
    // A label has no click signal, so eventFilter turns a press on it into the correction of the
    // name.
    lblPERSONA->installEventFilter(this);
    txtPERSONA = new QLineEdit(this);
    txtPERSONA->setObjectName(QStringLiteral("txtPERSONA"));
    txtPERSONA->setMaxLength(40);
    btnCORREGIR = BotonDialogo(this, QStringLiteral("btnCORREGIR"), QStringLiteral("Corregir"));
    btnCORREGIR->setEnabled(false);

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Solicitud No."), this), 0, 0);
    datos->addWidget(lblSolicitud, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Persona que atenderá la solicitud."), this), 1, 0, 1, 3);
    datos->addWidget(txtClavePERSONA, 2, 0);
    datos->addWidget(lblPERSONA, 2, 1, 1, 2);
    datos->addWidget(txtPERSONA, 3, 1, 1, 2);
    datos->addWidget(btnCORREGIR, 4, 2);
    // The data goes above the passcode controls that the base dialog has already laid out.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertLayout(0, datos);

    // Aceptar writes the assignment instead of closing with the passcode.
    disconnect(btnACEPTAR, &QPushButton::clicked, this, nullptr);
    connect(btnACEPTAR, &QPushButton::clicked, this, &SolicAutCOMPRAS1::Aceptar);
    connect(btnCORREGIR, &QPushButton::clicked, this, [this] { txtClavePERSONA->setFocus(Qt::OtherFocusReason); });
    connect(txtClavePERSONA, &sText::Validar, this, [this](int, bool& cancelar) {
        // Cancelar must work with an empty key, so validation lets the focus go there. In other
        // cases a key below 1 sets cancelar, which holds the focus in the box.
        if (btnCANCELAR->hasFocus() || MenuModulo::ValLargo(txtClavePERSONA->text()) >= 1) return;
        MsgBox(QStringLiteral("Debe de especificar la CLAVE de PERSONA que atenderá la Solicitud..."), vbCritical,
               QStringLiteral("PERSONA"));
        cancelar = true;
    });
    connect(txtClavePERSONA, &sText::LostFocus, this, &SolicAutCOMPRAS1::dejaClave);
    // Enter only moves the focus on; leaving the box is what validates the key and looks it up.
    connect(txtClavePERSONA, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(txtPERSONA, &QLineEdit::editingFinished, this, &SolicAutCOMPRAS1::dejaNombre);
}

void SolicAutCOMPRAS1::showEvent(QShowEvent* event)
{
    FrmAutUsuarioCaja::showEvent(event);
    // Set after the base's own showEvent, so that Aceptar starts disabled until muestraNombre has
    // a name to save.
    btnACEPTAR->setEnabled(false);
    // The "OK" is kept in the list window, so the passcode is asked once for as long as that
    // window lives and not for each request.
    if (!omiteClave_ && lista_ && lista_->lblPassword->text() == QStringLiteral("OK")) {
        txtCONTRASENA->setEnabled(false);
        txtClavePERSONA->setEnabled(true);
        if (txtClavePERSONA->text().trimmed().isEmpty()) txtClavePERSONA->setText(QStringLiteral("1"));
        btnCONTRASENA->setEnabled(true);
        txtClavePERSONA->setFocus(Qt::OtherFocusReason);
    }
}

void SolicAutCOMPRAS1::ClaveAceptada()
{
    // Stored for the next dialogs of the same list; this one opens its key box directly below.
    if (lista_) lista_->lblPassword->setText(QStringLiteral("OK"));
    txtCONTRASENA->setEnabled(false);
    txtClavePERSONA->setEnabled(true);
    btnCONTRASENA->setEnabled(true);
    txtClavePERSONA->setFocus(Qt::OtherFocusReason);
}

// Both ways to a name end here, a key that was found and a name typed by hand. It shows the label
// again, which may have been hidden for typing, and makes Aceptar available.
void SolicAutCOMPRAS1::muestraNombre(const QString& nombre)
{
    lblPERSONA->setText(nombre);
    lblPERSONA->setVisible(true);
    lblPERSONA->setToolTip(QStringLiteral("CLIC para poder corregir el nombre..."));
    btnCORREGIR->setEnabled(true);
    btnACEPTAR->setEnabled(true);
    btnACEPTAR->setFocus(Qt::OtherFocusReason);
}

void SolicAutCOMPRAS1::dejaClave()
{
    // The flag skips a single focus loss, the one caused by the question asked further down.
    if (omiteClave_) {
        omiteClave_ = false;
        return;
    }
    // Nothing is looked up when the user is cancelling or when the focus is lost because the
    // dialog is closing.
    if (btnCANCELAR->hasFocus() || !isVisible()) return;
    const qint32 clave = MenuModulo::ValLargo(txtClavePERSONA->text());
    if (clave < 1) return; // its validation keeps the focus
    if (const auto persona = Autorizacion::PersonaPorClave(gCnn, clave)) {
        txtPERSONA->setText(persona->nombre);
        muestraNombre(persona->nombre);
        return;
    }
    // The question takes the focus from the key box; raising the flag first keeps that loss from
    // asking again.
    omiteClave_ = true;
    if (MsgBox(QStringLiteral("No existe esa CLAVE de PERSONA, desea darla de ALTA ? "), vbYesNo + vbQuestion,
               QStringLiteral("ALTA")) == vbYes) {
        lblPERSONA->setToolTip(QString());
        // With the label hidden, dejaNombre no longer accepts a short name quietly, so a new
        // person must be given one.
        lblPERSONA->setVisible(false);
        txtPERSONA->clear();
        txtPERSONA->setFocus(Qt::OtherFocusReason);
    } else {
        txtClavePERSONA->setFocus(Qt::OtherFocusReason);
    }
}

void SolicAutCOMPRAS1::dejaNombre()
{
    if (btnCANCELAR->hasFocus() || !isVisible()) return;
    const QString nombre = txtPERSONA->text().trimmed();
    // A name needs three characters once trimmed: two are refused, three are accepted.
    if (nombre.size() < 3) {
        // If the label still shows a name and the user has moved elsewhere, a short text in the
        // box is let pass without a message.
        if (!txtPERSONA->hasFocus() && !lblPERSONA->isHidden()) return;
        MsgBox(QStringLiteral("Debe de especificar el NOMBRE de la persona que atenderá la solicitud..."), vbCritical,
               QStringLiteral("ERROR"));
        txtPERSONA->setFocus(Qt::OtherFocusReason);
        return;
    }
    muestraNombre(nombre);
}

bool SolicAutCOMPRAS1::eventFilter(QObject* objeto, QEvent* evento)
{
    // The label gives way to the text box only when that box holds more than two characters, the
    // same minimum that dejaNombre asks for.
    if (objeto == lblPERSONA && evento->type() == QEvent::MouseButtonPress && txtPERSONA->text().trimmed().size() > 2) {
        lblPERSONA->setVisible(false);
        txtPERSONA->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return FrmAutUsuarioCaja::eventFilter(objeto, evento);
}

void SolicAutCOMPRAS1::Aceptar()
{
    if (lblPERSONA->text().trimmed().isEmpty()) return;
    // The typed name comes first, so a correction wins over the name in the label; a blank box
    // falls back on the label.
    const QString nombre = txtPERSONA->text().trimmed().isEmpty() ? lblPERSONA->text() : txtPERSONA->text();
    // The dialog closes only if the assignment was written. Closing brings the list back to the
    // front, and the row remembered when the dialog opened makes it reload and show the new
    // person.
    if (Autorizacion::AsignaPersona(gCnn, MenuModulo::ValLargo(lblSolicitud->text()),
                                    MenuModulo::ValLargo(txtClavePERSONA->text()), nombre))
        close();
}

// ---- The search box -----------------------------------------------------------------------------------

namespace {

const QColor kElegida(255, 255, 0);
// The hexadecimal form has blue first, FF 80 80, which in red, green, blue order is 128, 128, 255.
const QColor kOtra(128, 128, 255); // &HFF8080

void pinta(QWidget* w, const QColor& color)
{
    // Without automatic filling a plain widget does not paint the palette's Window colour behind
    // itself.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

} // namespace

SolicAUTCOMPRASLocalizar::SolicAUTCOMPRASLocalizar(SolicAutCOMPRASSub* lista, QWidget* parent)
    : QDialog(parent), lista_(lista)
{
    setObjectName(QStringLiteral("SolicAUTCOMPRASLocalizar"));
    setWindowTitle(QStringLiteral("LOCALIZAR por..."));
    setModal(false);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("LOCALIZAR por..."), this));
    static const char* const textos[] = {"Consecutivo de compras.", "Solicitud de materiales y servicios.",
                                         "Orden de compra."};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        todo->addWidget(Option1[i]);
        // The index is captured by value, since the loop variable is gone when the click arrives.
        // clicked comes from the user alone, so the setChecked below does not run elige and the
        // first colours are painted by hand.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { elige(i); });
    }
    // Purchase orders can be sought only while the list includes accepted requests.
    Option1[2]->setEnabled(lista_ && lista_->filtro->Check4->isChecked());
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("FOLIO"), this));
    stxtFOLIO = new sText(this);
    stxtFOLIO->setObjectName(QStringLiteral("stxtFOLIO"));
    stxtFOLIO->setMaxLength(8);
    stxtFOLIO->setEdit(1);
    stxtFOLIO->setAlignment(Qt::AlignRight);
    stxtFOLIO->setText(QStringLiteral("0"));
    fila->addWidget(stxtFOLIO);
    todo->addLayout(fila);
    btnACEPTAR = BotonDialogo(this, QStringLiteral("btnACEPTAR"), QStringLiteral("Aceptar"));
    btnACEPTAR->setEnabled(false);
    btnCANCELAR = BotonDialogo(this, QStringLiteral("btnCANCELAR"), QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnACEPTAR);
    botones->addWidget(btnCANCELAR);
    todo->addLayout(botones);

    Option1[0]->setChecked(true);
    pinta(Option1[0], kElegida);
    pinta(Option1[1], kOtra);
    pinta(Option1[2], kOtra);
    // Enter and leaving the box do the same check: Aceptar is enabled and focused for a folio
    // above 0, and disabled otherwise.
    const auto revisaFolio = [this] {
        const bool hay = MenuModulo::ValLargo(stxtFOLIO->text()) > 0;
        btnACEPTAR->setEnabled(hay);
        if (hay) btnACEPTAR->setFocus(Qt::OtherFocusReason);
    };
    connect(stxtFOLIO, &sText::LostFocus, this, revisaFolio);
    connect(stxtFOLIO, &QLineEdit::returnPressed, this, revisaFolio);
    connect(btnACEPTAR, &QPushButton::clicked, this, &SolicAUTCOMPRASLocalizar::Aceptar);
    connect(btnCANCELAR, &QPushButton::clicked, this, [this] {
        stxtFOLIO->setText(QStringLiteral("0"));
        close();
        // close() only schedules the deletion asked for by WA_DeleteOnClose, so lista_ can still
        // be read here.
        if (lista_) lista_->FG->setFocus(Qt::OtherFocusReason);
    });
}

void SolicAUTCOMPRASLocalizar::elige(int opcion)
{
    for (int i = 0; i < 3; ++i)
        pinta(Option1[i], i == opcion ? kElegida : kOtra);
    // The number belonged to the kind chosen before, so changing the kind starts again from 0.
    stxtFOLIO->setText(QStringLiteral("0"));
    stxtFOLIO->setFocus(Qt::OtherFocusReason);
}

void SolicAUTCOMPRASLocalizar::Aceptar()
{
    if (!lista_) return;
    const qint32 folio = MenuModulo::ValLargo(stxtFOLIO->text());
    // The kind is the option's index plus one, 1 to 3, which leaves 0 for no choice.
    int tipo = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked()) tipo = i + 1;
    if (folio > 0) {
        // Both labels are written before close(), because the list reads them when it becomes
        // active again. If no row matches in the loop below, the cursor stays put and
        // LocalizaFolio gives the message.
        lista_->lblBUSCAR->setText(QString::number(tipo));
        lista_->lblBUSCARFOLIO->setText(QString::number(folio));
    } else {
        lista_->lblBUSCAR->setText(QStringLiteral("0"));
        lista_->lblBUSCARFOLIO->setText(QStringLiteral("0"));
    }
    // The row is sought by its whole text, as the list shows it (a request folio zero-filled).
    FlexGrid* fg = lista_->FG;
    const int columna = Autorizacion::ColumnaDeBusqueda(tipo);
    // For folio 123 the text sought is "000123" among requests and "123" for the other two kinds;
    // the comparison is exact, so the zeros matter.
    const QString buscado = tipo == 2 ? GLOBALES::RellenaCeros(folio, 6) : QString::number(folio);
    // Painting is suspended while the row is sought and must be turned on again afterwards, or the
    // grid would stay frozen.
    fg->setUpdatesEnabled(false);
    for (int r = 1; columna >= 0 && r < fg->Rows(); ++r)
        if (fg->TextMatrix(r, columna).compare(buscado, Qt::CaseInsensitive) == 0) {
            fg->setRow(r);
            break;
        }
    fg->setUpdatesEnabled(true);
    fg->setFocus(Qt::OtherFocusReason);
    close();
}

} // namespace talvero
