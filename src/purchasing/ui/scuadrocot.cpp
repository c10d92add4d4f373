// SCuadroCot: the window "Cuadro de COTIZACIONES" (menu Compras3).
#include "purchasing/ui/scuadrocot.h"

#include "controls/statushint.h"
#include "controls/stext.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/stext.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/ventanas.h"
#include "purchasing/ui/cotizacion_controles.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using namespace ControlesCotizacion;
using namespace CuadroCotizaciones;

namespace {

// Looks up a consecutive number and then a quotation group, shows the group's lines, and prints
// them once a second dialog has settled the names and remarks. Leaving a box drives the flow, so
// focus moves are queued with a zero timer until the current focus event is over, and a control
// disabled by then is skipped. The flags cerrando_, cancelando_ and mensajePropio_ silence the
// focus handlers while a window closes or shows its own message. The dialog writes into hidden
// labels of the main window, and printing reads them from there.
void enfocaLuego(QWidget* control)
{
    QTimer::singleShot(0, control, [control] {
        if (control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace

SCuadroCot::SCuadroCot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SCuadroCot"));
    setWindowTitle(kTitulo);
    setProperty("HelpContextID", 7075);

    txtConsecutivo = Caja(this, "txtConsecutivo", 6,
                          QStringLiteral("Número del consecutivo asignado por el departamento de COMPRAS"), 1);
    txtGRUPO = Caja(this, "txtGRUPO", 6, QStringLiteral("Número del grupo de cotización"), 1);
    txtGRUPO->setEnabled(false);
    lblFechaELAB = Valor(this, "lblFechaELAB", 11);
    lblFolioSol = Valor(this, "lblFolioSol", 7);
    lblFechaSol = Valor(this, "lblFechaSol", 11);
    lblDireccion = Valor(this, "lblDireccion", 50);
    lblDepartamento = Valor(this, "lblDepartamento", 50);
    lblUsoEn = Valor(this, "lblUsoEn", 30);
    OpcionesUrgencia(this, Option1, true);
    lblElaboro = Etiqueta(this, QString(), "lblElaboro");
    lblAutorizo = Etiqueta(this, QString(), "lblAutorizo");
    lblObsCuadro = Etiqueta(this, QString(), "lblObsCuadro");
    for (QLabel* l : {lblElaboro, lblAutorizo, lblObsCuadro})
        l->hide();

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setCols(11);
    FG->setRows(2);
    const QString titulos[] = {QStringLiteral("Código Producto"), QStringLiteral("D e s c r i p c i ó n"),
                               QStringLiteral("Cantidad"), QStringLiteral("Unidad")};
    const int anchos[] = {1900, 6600, 1300, 1800};
    // Only the first four of the eleven columns have a heading and a width; the rest exist but
    // stay hidden.
    for (int c = 0; c < 11; ++c) {
        if (c < 4) {
            FG->setTextMatrix(0, c, titulos[c]);
            FG->setColWidth(c, anchos[c]);
        } else {
            FG->setColumnHidden(c, true);
        }
    }
    FG->setColAlignment(2, flexAlignRightCenter);
    FG->horizontalHeader()->setStretchLastSection(true);
    EncabezadosEditables(FG, 3);

    btnIMPRIMIR = Boton(this, "btnIMPRIMIR", QStringLiteral("Imprimir Cuadro de Cotizaciones"));
    btnOTRO = Boton(this, "btnOTRO", QStringLiteral("Otro"));
    btnSALIR = Boton(this, "btnSALIR", QStringLiteral("Salir"));

    auto* g = new QGridLayout;
    FilaRotulada(g, this, 0,
                 {"Consec.Compras", txtConsecutivo, "Grupo Cotización", txtGRUPO, "Fecha del Cuadro", lblFechaELAB});
    FilaRotulada(g, this, 1, {"Solicitud", lblFolioSol, "Fecha", lblFechaSol, Option1[0], Option1[1]});
    FilaRotulada(g, this, 2, {"Dirección:", {lblDireccion, 6}});
    FilaRotulada(g, this, 3, {"Solicitó:", {lblDepartamento, 6}});
    FilaRotulada(g, this, 4, {"Para uso:", {lblUsoEn, 6}});
    g->setColumnStretch(6, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (chameleonButton* b : {btnIMPRIMIR, btnOTRO, btnSALIR})
        botones->addWidget(b);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(g);
    principal->addWidget(FG, 1);
    principal->addLayout(botones);

    // Coming back to this box starts a new lookup and wipes the group shown. The guard matters
    // because the focus also returns here when one of the window's own messages closes, and that
    // must not count as a new start.
    connect(txtConsecutivo, &sText::GotFocus, this, [this] {
        if (mensajePropio_) return;
        txtGRUPO->setEnabled(false);
        LimpiaPantalla();
    });
    // Refusing here keeps the focus in the box. Esc passes unchecked so that the LostFocus handler
    // can close the window even with the box empty.
    connect(txtConsecutivo, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cerrando_ || txtConsecutivo->UltimaTecla() == vbKeyEscape) return;
        if (MenuModulo::NzLargo(txtConsecutivo->text()) < 1) {
            ui().beep();
            cancelar = true;
        }
    });
    connect(txtConsecutivo, &sText::LostFocus, this, [this] {
        StatusHint::instance().clear();
        if (cerrando_ || txtConsecutivo->UltimaTecla() == vbKeyEscape) {
            close();
            return;
        }
        if (mensajePropio_) return;
        // The lookup runs inside ConMensajePropio because it may show a message; the focus changes
        // that message causes are then ignored by the handlers of this window.
        const bool existe = ControlesCotizacion::ConMensajePropio(
            this, mensajePropio_, [&] { return ConsecutivoExiste(MenuModulo::NzLargo(txtConsecutivo->text())); });
        if (!existe) {
            enfocaLuego(txtConsecutivo);
            return;
        }
        // The group box must be enabled before the queued focus move runs, since enfocaLuego
        // passes over a disabled control.
        txtGRUPO->setEnabled(true);
        enfocaLuego(txtGRUPO);
    });
    connect(txtGRUPO, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cerrando_ || txtGRUPO->UltimaTecla() == vbKeyEscape) return;
        if (MenuModulo::NzLargo(txtGRUPO->text()) < 1) {
            ui().beep();
            cancelar = true;
        }
    });
    connect(txtGRUPO, &sText::LostFocus, this, &SCuadroCot::txtGRUPO_LostFocus);
    connect(btnIMPRIMIR, &chameleonButton::Click, this, &SCuadroCot::btnIMPRIMIR_Click);
    // Moving the focus is enough: the GotFocus handler of txtConsecutivo does the clearing and
    // closes the group box.
    connect(btnOTRO, &chameleonButton::Click, this, [this] { enfocaLuego(txtConsecutivo); });
    // The flag goes up on the press, without waiting for the release that completes the click, so
    // box handlers that run in between let the window close instead of asking for a number.
    connect(btnSALIR, &chameleonButton::MouseDown, this, [this](int, int, float, float) { cerrando_ = true; });
    connect(btnSALIR, &chameleonButton::Click, this, [this] {
        cerrando_ = true;
        close();
    });

    // The dialog sits behind a replaceable callable, so btnIMPRIMIR_Click depends only on its
    // answer: true to print, false when it was cancelled. The window is passed twice, once as the
    // place the names are written to and once as the parent.
    muestraDialogo = [](SCuadroCot& cuadro) {
        SCuadroCot1 dialogo(&cuadro, &cuadro);
        dialogo.exec();
        return !dialogo.SWCancelar;
    };
    LimpiaPantalla();
    resize(900, 560);
    GLOBALES::CentraForma(this);
}

// Goes through ConMensajePropio so that the focus lost to the message box does not set off the
// validation of the box being left.
int SCuadroCot::mensaje(const QString& texto, int estilo, const QString& titulo)
{
    const int respuesta =
        ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return MsgBox(texto, estilo, titulo); });
    return respuesta;
}

// Leaves the two number boxes as they are, because it runs when txtConsecutivo takes the focus.
// Printing stays off until txtGRUPO_LostFocus has loaded another group.
void SCuadroCot::LimpiaPantalla()
{
    btnIMPRIMIR->setEnabled(false);
    btnOTRO->setEnabled(false);
    grupo_ = Grupo();
    for (QRadioButton* o : Option1)
        PintaOpcion(o, false);
    lblFechaELAB->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    for (QLabel* l : {lblDireccion, lblDepartamento, lblUsoEn, lblFolioSol, lblFechaSol})
        l->clear();
    // Going down to the heading row first discards the old lines; going straight to two rows would
    // leave the first line's text in place.
    FG->setRows(1);
    FG->setRows(2);
    renglonesCargados_ = 0;
}

void SCuadroCot::txtGRUPO_LostFocus()
{
    if (cerrando_ || txtGRUPO->UltimaTecla() == vbKeyEscape || mensajePropio_) return;
    StatusHint::instance().clear();
    const qint32 grupo = MenuModulo::NzLargo(txtGRUPO->text());
    if (grupo <= 0) return;
    // CargaGrupo fills grupo_ itself, the same object that muestraGrupo shows and Imprime later
    // receives.
    const Carga carga = ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] {
        return CargaGrupo(MenuModulo::NzLargo(txtConsecutivo->text()), grupo, QDate::currentDate(), grupo_);
    });
    if (carga != Carga::Cargado) {
        // Only a group that does not exist has its number erased; after any other result the
        // number stays, to be corrected or tried again. Either way the focus returns to the box.
        if (carga == Carga::NoExiste) txtGRUPO->clear();
        enfocaLuego(txtGRUPO);
        return;
    }
    muestraGrupo();
    // The buttons go on before the focus move is queued, as a disabled btnIMPRIMIR would not
    // receive it.
    btnIMPRIMIR->setEnabled(true);
    btnOTRO->setEnabled(true);
    enfocaLuego(btnIMPRIMIR);
}

void SCuadroCot::muestraGrupo()
{
    lblElaboro->setText(grupo_.elaboro);
    lblObsCuadro->setText(grupo_.observaciones);
    lblFechaELAB->setText(grupo_.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    lblFolioSol->setText(QString::number(grupo_.solicitud));
    lblFechaSol->setText(grupo_.fechaSolicitud.toString(QStringLiteral("dd/MM/yyyy")));
    PintaOpcion(Option1[0], !grupo_.urgente);
    PintaOpcion(Option1[1], grupo_.urgente);
    lblUsoEn->setText(grupo_.paraUsoEn);
    lblDireccion->setText(grupo_.direccion);
    lblDepartamento->setText(grupo_.departamento);
    renglonesCargados_ = int(grupo_.renglones.size());
    // One extra row is for the headings, and a blank line remains when the group is empty: 3 lines
    // give 4 rows, 0 lines give 2.
    FG->setRows(std::max(renglonesCargados_ + 1, 2));
    for (int i = 0; i < renglonesCargados_; ++i) {
        const Renglon& r = grupo_.renglones.at(i);
        FG->setTextMatrix(i + 1, 0, r.codigo);
        FG->setTextMatrix(i + 1, 1, r.descripcion);
        FG->setTextMatrix(i + 1, 2, printmask::formatoNumero(r.cantidad, u"##,###.##"));
        FG->setTextMatrix(i + 1, 3, r.unidad);
    }
    // Selects the last line, or the blank row 1 when there is none: 3 lines select row 3.
    FG->Select(std::max(renglonesCargados_, 1), 0);
}

void SCuadroCot::btnIMPRIMIR_Click()
{
    if (!muestraDialogo(*this)) {
        enfocaLuego(btnSALIR);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The names are read only after the dialog has been accepted, because Aceptar writes their
    // final text into these labels.
    const Firmas firmas{lblElaboro->text(), lblAutorizo->text(), lblObsCuadro->text()};
    Imprime(grupo_, firmas, QDateTime::currentDateTime());
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore; an early
    // return added between the two would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

// ---- SCuadroCot1 ------------------------------------------------------------------------------------

SCuadroCot1::SCuadroCot1(SCuadroCot* cuadro, QWidget* parent) : QDialog(parent), cuadro_(cuadro)
{
    // cuadro_ is borrowed, not owned, and the dialog writes to its labels while the user types, so
    // the main window must outlive it.
    setObjectName(QStringLiteral("SCuadroCot1"));
    setWindowTitle(kTitulo);
    setModal(true);
    const QString pista = QStringLiteral("Clave de la persona de 1 a 999, Nada y enter = Todas");
    txtClavePERSONA = Caja(this, "txtClavePERSONA", 3, pista, 1);
    lblPERSONA = Valor(this, "lblPERSONA", 30);
    txtClavePERSONA->setCatalogo(
        {QStringLiteral("COM_PersonalCOMPRAS"), QStringLiteral("PCO_Clave"), QStringLiteral("PCO_Nombre"), true, 3},
        lblPERSONA, QStringLiteral("Personal de compras"));
    // Type 1 lists the preparers and type 2, further down, the authorisers. NombrePersona is
    // called with the same numbers, so filter and lookup have to change together.
    txtClavePERSONA->setFiltro(QStringLiteral("PCO_Clave <> 0 AND PCO_Tipo = 1"));
    txtELABORO = Caja(this, "txtELABORO", 40, QStringLiteral("Nombre de la persona que elabora el cuadro"));
    txtClaveAutorizo = Caja(this, "txtClaveAutorizo", 3, pista, 1);
    lblAutorizo = Valor(this, "lblAutorizo", 30);
    lblAutorizo->setToolTip(QStringLiteral("CLIC para poder corregir el nombre..."));
    // No label is tied to this catalogue: ClaveAutorizoPerdioFoco writes the name itself, since it
    // must also choose between the label and the edit box that share the cell.
    txtClaveAutorizo->setCatalogo(
        {QStringLiteral("COM_PersonalCOMPRAS"), QStringLiteral("PCO_Clave"), QStringLiteral("PCO_Nombre"), true, 3},
        nullptr, QStringLiteral("Personal que autoriza"));
    txtClaveAutorizo->setFiltro(QStringLiteral("PCO_Clave <> 0 AND PCO_Tipo = 2"));
    txtPersonaAutorizo = Caja(this, "txtPersonaAutorizo", 40, QStringLiteral("Nombre de la persona que autoriza"));
    txtPersonaAutorizo->hide();
    txtObservaciones = Caja(this, "txtObservaciones", 250, QStringLiteral("Observaciones del cuadro de cotizaciones"));
    btnACEPTAR = Boton(this, "btnACEPTAR", QStringLiteral("Aceptar"));
    btnCANCELAR = Boton(this, "btnCANCELAR", QStringLiteral("Cancelar"));
    btnCORREGIR = Boton(this, "btnCORREGIR", QStringLiteral("Corregir"));

    auto* g = new QGridLayout(this);
    g->addWidget(Etiqueta(this, QStringLiteral("Elaboró cuadro :")), 0, 0);
    g->addWidget(txtClavePERSONA, 0, 1);
    g->addWidget(lblPERSONA, 0, 2);
    g->addWidget(txtELABORO, 1, 1, 1, 2);
    g->addWidget(Etiqueta(this, QStringLiteral("Autorizó cuadro :")), 2, 0);
    g->addWidget(txtClaveAutorizo, 2, 1);
    // The name box lies under the label; Corregir brings it in front.
    g->addWidget(lblAutorizo, 2, 2);
    g->addWidget(txtPersonaAutorizo, 2, 2);
    g->addWidget(Etiqueta(this, QStringLiteral("Observaciones :")), 3, 0);
    g->addWidget(txtObservaciones, 3, 1, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (chameleonButton* b : {btnACEPTAR, btnCANCELAR, btnCORREGIR})
        botones->addWidget(b);
    g->addLayout(botones, 4, 0, 1, 3);
    g->setColumnStretch(2, 1);

    txtELABORO->setText(cuadro_->lblElaboro->text());
    txtObservaciones->setText(cuadro_->lblObsCuadro->text());

    // A key below 1 keeps the focus here. A cancelled dialog, an open message or Esc passes
    // without the check, otherwise the user could not get away from an empty box.
    connect(txtClavePERSONA, &sText::Validar, this, [this](int, bool& cancelar) {
        if (cancelando_ || mensajePropio_ || txtClavePERSONA->UltimaTecla() == vbKeyEscape) return;
        if (MenuModulo::NzLargo(txtClavePERSONA->text()) < 1) {
            mensaje(
                QStringLiteral("Debe de especificar la clave de la persona que elabora el cuadro de cotizaciones..."),
                vbCritical, QStringLiteral("ERROR"));
            cancelar = true;
        }
    });
    connect(txtClavePERSONA, &sText::LostFocus, this, &SCuadroCot1::ClavePersonaPerdioFoco);
    // salidaSinRevisar comes first because Esc makes it cancel the whole dialog; the name is
    // checked only on an ordinary exit.
    connect(txtELABORO, &sText::Validar, this, [this](int, bool& cancelar) {
        if (!salidaSinRevisar(txtELABORO)) cancelar = !ValidaElaboro();
    });
    connect(txtClaveAutorizo, &sText::LostFocus, this, &SCuadroCot1::ClaveAutorizoPerdioFoco);
    // The authoriser's name: left on (Tab, Enter) empty, it is refused and keeps the focus; left
    // back towards the key, or without the check, empty, the key and the name are asked for and
    // the key takes the focus.
    connect(txtPersonaAutorizo, &sText::Validar, this, [this](int, bool& cancelar) {
        if (salidaSinRevisar(txtPersonaAutorizo)) return;
        if (ValidaAutorizo() || QApplication::focusWidget() == txtClaveAutorizo) return;
        mensaje(QStringLiteral("Debe de especificar el nombre de la persona que Autoriza el cuadro de cotizaciones..."),
                vbCritical, QStringLiteral("ERROR"));
        cancelar = true;
    });
    connect(txtPersonaAutorizo, &sText::LostFocus, this, &SCuadroCot1::PersonaAutorizoPerdioFoco);
    // The remarks reach the main window at each keystroke, not just on Aceptar, so text typed
    // before a cancel is there when the dialog opens again for the same group.
    connect(txtObservaciones, &QLineEdit::textChanged, this,
            [this](const QString& texto) { cuadro_->lblObsCuadro->setText(texto); });
    // Leaving the observations goes on to Aceptar; the name box that a new authoriser's key opens
    // takes the focus from there (Tab from the key passes over the hidden box) and keeps it.
    connect(txtObservaciones, &sText::LostFocus, this, [this] {
        if (QApplication::focusWidget() != txtPersonaAutorizo) enfoca(btnACEPTAR);
    });
    connect(btnCORREGIR, &chameleonButton::Click, this, &SCuadroCot1::Corregir);
    connect(btnACEPTAR, &chameleonButton::Click, this, &SCuadroCot1::Aceptar);
    // With the mouse the dialog cancels on the press; Click serves the keyboard. A second call
    // sets the same flags and rejects again.
    connect(btnCANCELAR, &chameleonButton::MouseDown, this, [this](int, int, float, float) { Cancelar(); });
    connect(btnCANCELAR, &chameleonButton::Click, this, &SCuadroCot1::Cancelar);
    for (chameleonButton* b : {btnACEPTAR, btnCANCELAR, btnCORREGIR})
        connect(b, &chameleonButton::KeyDown, this, [this](int& tecla, int&) {
            // Esc on a button goes back to the preparer's name. The key is zeroed as used, because
            // QDialog by default takes Esc as a rejection.
            if (tecla == vbKeyEscape) {
                tecla = 0;
                enfoca(txtELABORO);
            }
        });
    // QLabel has no click signal, so the press on the name is caught in eventFilter.
    lblAutorizo->installEventFilter(this);
    // Only Cancelar is live at first; the other two wait until Activa or one of the name checks
    // turns them on.
    habilitaBotones(false);
    btnCANCELAR->setEnabled(true);
}

// Activa runs after the base handler and again at every showing, so SWCancelar starts each time as
// false.
void SCuadroCot1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Activa();
}

bool SCuadroCot1::eventFilter(QObject* objeto, QEvent* evento)
{
    // A click on the authoriser's name brings its box in front, to correct the name.
    if (objeto == lblAutorizo && evento->type() == QEvent::MouseButtonPress) {
        txtPersonaAutorizo->setText(lblAutorizo->text());
        lblAutorizo->hide();
        txtPersonaAutorizo->show();
        // Returning true ends the press here, so the label, already hidden, does not handle it as
        // well.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

int SCuadroCot1::mensaje(const QString& texto, int estilo, const QString& titulo)
{
    const int respuesta =
        ControlesCotizacion::ConMensajePropio(this, mensajePropio_, [&] { return MsgBox(texto, estilo, titulo); });
    return respuesta;
}

void SCuadroCot1::enfoca(QWidget* control)
{
    enfocaLuego(control);
}

void SCuadroCot1::habilitaBotones(bool habilitar)
{
    for (chameleonButton* b : {btnACEPTAR, btnCANCELAR, btnCORREGIR})
        b->setEnabled(habilitar);
}

// A preparer's name that is already known opens the dialog ready to accept, with the focus on
// Aceptar; otherwise the user starts at the preparer's key.
void SCuadroCot1::Activa()
{
    SWCancelar = false;
    // The stored preparer's name names the staff member (the letter case does not matter).
    if (const auto persona = PreparadorPorNombre(txtELABORO->text())) {
        txtClavePERSONA->setText(QString::number(persona->first));
        lblPERSONA->setText(persona->second);
        habilitaBotones(true);
        enfoca(btnACEPTAR);
        return;
    }
    enfoca(txtClavePERSONA);
}

void SCuadroCot1::ClavePersonaPerdioFoco()
{
    if (cancelando_ || mensajePropio_ || txtClavePERSONA->UltimaTecla() == vbKeyEscape) return;
    const std::optional<qint32> clave = claveTecleada(txtClavePERSONA);
    if (!clave) return;
    // An unknown key changes nothing: the name box keeps its text and can be filled in by hand,
    // and ValidaElaboro then turns the buttons on.
    if (const auto nombre = NombrePersona(*clave, 1)) {
        txtELABORO->setText(*nombre);
        cuadro_->lblElaboro->setText(*nombre);
        habilitaBotones(true);
    }
}

// Tells whether a box may be left without checking its content. It has a side effect: Esc cancels
// the dialog from here. The flags are tested first, so a dialog already being cancelled is not
// cancelled again.
bool SCuadroCot1::salidaSinRevisar(sText* caja)
{
    if (cancelando_ || mensajePropio_) return true;
    if (caja->UltimaTecla() != vbKeyEscape) return false;
    Cancelar();
    return true;
}

// Gives the key typed, or nothing when it is below 1, such as 0; in that case the focus has
// already been sent back to the box and the caller just returns.
std::optional<qint32> SCuadroCot1::claveTecleada(sText* caja)
{
    const qint32 clave = MenuModulo::NzLargo(caja->text());
    if (clave >= 1) return clave;
    enfoca(caja);
    return std::nullopt;
}

bool SCuadroCot1::ValidaElaboro()
{
    // The label and the buttons are updated before the test, so they follow the box even when a
    // blank name is refused.
    cuadro_->lblElaboro->setText(txtELABORO->text());
    habilitaBotones(true);
    if (!txtELABORO->text().trimmed().isEmpty()) return true;
    mensaje(QStringLiteral("Debe de especificar el nombre de la persona que elabora el cuadro de cotizaciones..."),
            vbCritical, QStringLiteral("ERROR"));
    return false;
}

void SCuadroCot1::ClaveAutorizoPerdioFoco()
{
    if (cancelando_ || mensajePropio_) return;
    const std::optional<qint32> clave = claveTecleada(txtClaveAutorizo);
    if (!clave) return;
    // A known authoriser's name goes to the label, to the hidden edit box and to the main window,
    // so that all three agree whichever one is read next.
    if (const auto nombre = NombrePersona(*clave, 2)) {
        lblAutorizo->setText(*nombre);
        lblAutorizo->show();
        lblAutorizo->setToolTip(QStringLiteral("CLIC para poder corregir el nombre..."));
        txtPersonaAutorizo->setText(*nombre);
        txtPersonaAutorizo->hide();
        cuadro_->lblAutorizo->setText(*nombre);
        btnCORREGIR->setEnabled(true);
        btnACEPTAR->setEnabled(true);
        enfoca(btnACEPTAR);
        return;
    }
    // Answering yes only opens an empty name box; the new person is passed on for storing when
    // Aceptar calls GuardaAutorizador. Answering no goes back to the preparer's key.
    if (mensaje(QStringLiteral("No existe esa CLAVE de PERSONA, desea darla de ALTA ? "), vbYesNo + vbQuestion,
                QStringLiteral("ALTA")) == vbYes) {
        lblAutorizo->hide();
        lblAutorizo->setToolTip(QString());
        txtPersonaAutorizo->clear();
        txtPersonaAutorizo->show();
        enfoca(txtPersonaAutorizo);
    } else {
        enfoca(txtClavePERSONA);
    }
}

// Copies the name to both labels and then tells whether it has any text; a name of spaces alone
// counts as empty. It shows no message, because its callers respond differently to a blank name.
bool SCuadroCot1::ValidaAutorizo()
{
    const QString nombre = txtPersonaAutorizo->text();
    cuadro_->lblAutorizo->setText(nombre);
    lblAutorizo->setText(nombre);
    habilitaBotones(true);
    return !nombre.trimmed().isEmpty();
}

void SCuadroCot1::PersonaAutorizoPerdioFoco()
{
    // Esc needs nothing more here, as the Validar handler has already cancelled the dialog through
    // salidaSinRevisar.
    if (cancelando_ || mensajePropio_ || txtPersonaAutorizo->UltimaTecla() == vbKeyEscape) return;
    if (ValidaAutorizo()) return;
    mensaje(QStringLiteral("Debe de especificar la clave y el nombre de la persona que Autoriza el cuadro de "
                           "cotizaciones..."),
            vbCritical, QStringLiteral("ERROR"));
    enfoca(txtClaveAutorizo);
}

// The key is left alone, so Aceptar passes the corrected name to GuardaAutorizador under the same
// key.
void SCuadroCot1::Corregir()
{
    txtPersonaAutorizo->setText(lblAutorizo->text());
    lblAutorizo->hide();
    txtPersonaAutorizo->show();
    enfoca(txtPersonaAutorizo);
}

void SCuadroCot1::Aceptar()
{
    habilitaBotones(false);
    // While the edit box is visible, the name in it may not have reached the label yet. Copying it
    // first matters because the next line reads only the label.
    if (txtPersonaAutorizo->isVisible()) ValidaAutorizo();
    const QString nombre = lblAutorizo->text().trimmed();
    const qint32 clave = MenuModulo::NzLargo(txtClaveAutorizo->text());
    if (nombre.isEmpty() || clave < 1) {
        mensaje(QStringLiteral("Debe seleccionar o capturar la clave de la persona que autoriza"), vbOKOnly, QString());
        // Cancelar must work again so that there is a way out; entering a known key turns Aceptar
        // and Corregir back on in ClaveAutorizoPerdioFoco.
        btnCANCELAR->setEnabled(true);
        enfoca(txtClaveAutorizo);
        return;
    }
    // If the authoriser is not stored, the dialog stays open with what was typed and the buttons
    // live, and nothing is printed.
    if (!GuardaAutorizador(clave, nombre)) {
        habilitaBotones(true);
        return;
    }
    // The name is read back by key after storing, so the printout carries the stored one; the
    // typed name is used only when the lookup finds none.
    cuadro_->lblAutorizo->setText(NombrePersona(clave, 2).value_or(nombre));
    cuadro_->lblElaboro->setText(txtELABORO->text());
    cuadro_->lblObsCuadro->setText(txtObservaciones->text());
    SWCancelar = false;
    accept();
}

void SCuadroCot1::Cancelar()
{
    // The flag must be up before reject(), because hiding the dialog takes the focus from the
    // current box, and its handlers would otherwise validate it and show their messages.
    cancelando_ = true;
    SWCancelar = true;
    StatusHint::instance().clear();
    reject();
}

} // namespace talvero
