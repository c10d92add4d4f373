/*
 * Asks for the key that authorises one folio and turns the judge's answers into dialog behaviour.
 * The key judge clave_ is built with the key file and folio, and activated with the current time
 * on each showing. Aceptar and Modificar hand it the typed text, and its verdict closes the
 * dialog, leaves it open for another try or ends it as a cancel. The hidden check box carries the
 * result: it is cleared on showing and ticked just before a successful close, and callers read it
 * through ClaveValida.
 */
#include "payables/ui/corvifrmclavedeautorizacion.h"

#include "controls/ui/boton.h"
#include "core/sesion/inicio.h"
#include "core/sesion/session.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

CorviFrmClavedeAutorizacion::CorviFrmClavedeAutorizacion(const QString& folio, QWidget* parent, const QString& ruta)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CorviFrmClavedeAutorizacion"));
    setWindowTitle(QStringLiteral("Clave de Autorización"));
    setModal(true);
    // An explicit path wins over this folder; without one, the key file is looked for in
    // gDirectorioPrograma, or in CarpetaPrograma() while that is empty.
    const QString carpeta = gDirectorioPrograma.isEmpty() ? CarpetaPrograma() : gDirectorioPrograma;
    const QString archivo =
        ruta.isEmpty() ? QDir(carpeta).filePath(QString::fromLatin1(Recibos::kArchivoClavePresupuesto)) : ruta;
    clave_ = std::make_unique<Recibos::ClaveAutorizacion>(archivo, folio);

    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Folio:"), this), 0, 0);
    lblFolio = new QLabel(folio.trimmed(), this);
    lblFolio->setObjectName(QStringLiteral("lblFolio"));
    lblFolio->setFrameShape(QFrame::Panel);
    lblFolio->setFrameShadow(QFrame::Sunken);
    g->addWidget(lblFolio, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Clave:"), this), 1, 0);
    sTxtClave = new QLineEdit(this);
    sTxtClave->setObjectName(QStringLiteral("sTxtClave"));
    sTxtClave->setEchoMode(QLineEdit::Password);
    g->addWidget(sTxtClave, 1, 1);
    auto* lblNueva = new QLabel(QStringLiteral("Clave nueva:"), this);
    g->addWidget(lblNueva, 2, 0);
    txtClaveNueva = new QLineEdit(this);
    txtClaveNueva->setObjectName(QStringLiteral("txtClaveNueva"));
    txtClaveNueva->setEchoMode(QLineEdit::Password);
    g->addWidget(txtClaveNueva, 2, 1);
    txtClaveNueva->hide();
    lblNueva->hide();
    // The caption travels with its box as a dynamic property, so modificar can reveal both without
    // a member for the label. It is stored as QObject*, and modificar casts it back to a widget.
    txtClaveNueva->setProperty("etiqueta", QVariant::fromValue<QObject*>(lblNueva));
    raiz->addLayout(g);
    CheckClaveValida = new QCheckBox(this);
    CheckClaveValida->setObjectName(QStringLiteral("CheckClaveValida"));
    CheckClaveValida->hide();
    auto* botones = new QHBoxLayout;
    btnAceptar = CreaBoton<QPushButton>(QStringLiteral("&Aceptar"), QStringLiteral("btnAceptar"), this);
    btnModificar = CreaBoton<QPushButton>(QStringLiteral("&Modificar"), QStringLiteral("btnModificar"), this);
    btnCancelar = CreaBoton<QPushButton>(QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"), this);
    for (QPushButton* b : {btnAceptar, btnModificar, btnCancelar})
        botones->addWidget(b);
    raiz->addLayout(botones);
    // Enter in a key box presses Aceptar. The other two buttons give up autoDefault so that
    // receiving the focus does not make them the default button.
    btnAceptar->setDefault(true);
    btnAceptar->setAutoDefault(true);
    btnModificar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    connect(btnAceptar, &QPushButton::clicked, this, &CorviFrmClavedeAutorizacion::aceptar);
    connect(btnModificar, &QPushButton::clicked, this, &CorviFrmClavedeAutorizacion::modificar);
    connect(btnCancelar, &QPushButton::clicked, this, &CorviFrmClavedeAutorizacion::cancelar);
    txtClaveNueva->installEventFilter(this);
    setTabOrder(sTxtClave, txtClaveNueva);
    setTabOrder(txtClaveNueva, btnAceptar);
    setTabOrder(btnAceptar, btnModificar);
    setTabOrder(btnModificar, btnCancelar);
    resize(360, 150);
}

CorviFrmClavedeAutorizacion::~CorviFrmClavedeAutorizacion() = default;

// The answer is the tick, not the dialog's result code, so it can still be read after exec has
// returned.
bool CorviFrmClavedeAutorizacion::ClaveValida() const
{
    return CheckClaveValida->isChecked();
}

// Clearing the tick here means a dialog closed with Esc or the title bar answers false, since
// those ways out never reach aceptar.
void CorviFrmClavedeAutorizacion::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    CheckClaveValida->setChecked(false);
    clave_->Activa(QDateTime::currentDateTime());
    sTxtClave->setFocus(Qt::OtherFocusReason);
}

// The visibility test keeps the box out of play until modificar has opened it. The event is always
// passed on, because the line edit needs its own focus-out handling.
bool CorviFrmClavedeAutorizacion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving the new-key box stores what it holds (a blank box keeps the stored key).
    if (objeto == txtClaveNueva && evento->type() == QEvent::FocusOut && txtClaveNueva->isVisible()) grabaNueva();
    return QDialog::eventFilter(objeto, evento);
}

void CorviFrmClavedeAutorizacion::grabaNueva()
{
    // The text is cleared only when GrabaNueva reports success; otherwise it stays in the box for
    // the user to correct.
    if (clave_->GrabaNueva(txtClaveNueva->text())) txtClaveNueva->clear();
}

void CorviFrmClavedeAutorizacion::aceptar()
{
    // Enter pressed inside the new-key box leaves the focus there, so its text has not gone
    // through grabaNueva yet; that is why both boxes are passed.
    switch (clave_->Acepta(sTxtClave->text(), txtClaveNueva->text())) {
    case Recibos::ClaveAutorizacion::Juicio::Aceptada:
        CheckClaveValida->setChecked(true);
        accept();
        break;
    case Recibos::ClaveAutorizacion::Juicio::Reintentar:
        CheckClaveValida->setChecked(false);
        // The rejected key is left selected, so the next keystroke replaces it whole.
        sTxtClave->selectAll();
        sTxtClave->setFocus(Qt::OtherFocusReason);
        break;
    case Recibos::ClaveAutorizacion::Juicio::Agotada:
        cancelar();
        break;
    }
}

// Judges the current key before letting a new one be typed. Acceptance here only opens the second
// box: the tick is untouched and the dialog stays open, so the user still has to press Aceptar to
// obtain the authorisation.
void CorviFrmClavedeAutorizacion::modificar()
{
    switch (clave_->Modifica(sTxtClave->text(), QDateTime::currentDateTime())) {
    case Recibos::ClaveAutorizacion::Juicio::Aceptada: {
        txtClaveNueva->show();
        if (auto* l = qobject_cast<QWidget*>(txtClaveNueva->property("etiqueta").value<QObject*>())) l->show();
        txtClaveNueva->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Recibos::ClaveAutorizacion::Juicio::Reintentar:
        sTxtClave->setFocus(Qt::OtherFocusReason);
        break;
    case Recibos::ClaveAutorizacion::Juicio::Agotada:
        cancelar();
        break;
    }
}

void CorviFrmClavedeAutorizacion::cancelar()
{
    CheckClaveValida->setChecked(false);
    reject();
}

// exec blocks until the dialog closes, and its return value is ignored in favour of the tick.
bool CorviFrmClavedeAutorizacion::Pide(const QString& folio, QWidget* padre)
{
    CorviFrmClavedeAutorizacion dialogo(folio, padre);
    dialogo.exec();
    return dialogo.ClaveValida();
}

} // namespace talvero
