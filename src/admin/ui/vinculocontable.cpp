// The accounting link's frame (see admin/ui/vinculocontable.h).
#include "admin/ui/vinculocontable.h"

#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/db/dberror.h"
#include "core/platform/ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvero {

// Builds the boxes of a database link and keeps their enabled state in step with two check boxes.
// A stored text enters through Muestra, which splits it with EnlaceContable::Lee; it leaves
// through Texto, which gathers the boxes with Campos and hands them to EnlaceContable::Compone.
// AplicaEnlace is the entry to the enabling rules and passes on to AplicaTipo when the link is on,
// so code that sets either check box itself must call it afterwards. The cargando_ flag keeps the
// signal handlers from emitting cambio while a stored link is being shown.
MarcoEnlaceContable::MarcoEnlaceContable(const QString& nombreRuta, QWidget* parent)
    : QGroupBox(QStringLiteral("Enlace a Brelith"), parent)
{
    setObjectName(QStringLiteral("fraEnlace"));
    auto* rejilla = new QGridLayout(this);
    chkEnlaceContable = new QCheckBox(QStringLiteral("Enlace contable"), this);
    chkEnlaceContable->setObjectName(QStringLiteral("chkEnlaceContable"));
    chkEnlaceContable->setChecked(true);
    chkSQL = new QCheckBox(QStringLiteral("SQL Server"), this);
    chkSQL->setObjectName(QStringLiteral("chkSQL"));
    txtRuta = new sText(this);
    txtRuta->setObjectName(nombreRuta);
    txtRuta->setMaxLength(150);
    txtRuta->setPista(QStringLiteral("Ruta de la base de datos del catálogo de cuentas, hasta 50 caracteres."));
    Buscar0 = new QPushButton(QStringLiteral("Buscar"), this);
    Buscar0->setObjectName(QStringLiteral("Buscar(0)"));
    Buscar0->setToolTip(QStringLiteral("Buscar Ruta del catálogo"));
    const auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setMaxLength(150);
        return c;
    };
    txtServidorConta = caja("txtServidorConta");
    txtUsuarioServidorConta = caja("txtUsuarioServidorConta");
    txtPasswordServidorConta = caja("txtPasswordServidorConta");
    txtPasswordServidorConta->setEchoMode(QLineEdit::Password);
    txtBaseDatosServidorConta = new QComboBox(this);
    txtBaseDatosServidorConta->setObjectName(QStringLiteral("txtBaseDatosServidorConta"));
    txtBaseDatosServidorConta->setEditable(true);
    // Enter in an editable combo would otherwise add the typed text to the list, which is meant to
    // hold the names Conectar brought.
    txtBaseDatosServidorConta->setInsertPolicy(QComboBox::NoInsert);
    txtBaseDatosServidorConta->lineEdit()->setMaxLength(150);
    // Keys reach the box or its line edit, as the focus stands.
    txtBaseDatosServidorConta->installEventFilter(this);
    txtBaseDatosServidorConta->lineEdit()->installEventFilter(this);
    cmdConectar = new QPushButton(QStringLiteral("Co&nectar"), this);
    cmdConectar->setObjectName(QStringLiteral("cmdConectar"));

    auto* etiqueta = EtiquetaDe(QStringLiteral("Base de datos de Brelith:"), txtRuta, this);
    rejilla->addWidget(chkEnlaceContable, 0, 0);
    rejilla->addWidget(chkSQL, 0, 1);
    rejilla->addWidget(etiqueta, 1, 0);
    rejilla->addWidget(txtRuta, 1, 1, 1, 2);
    rejilla->addWidget(Buscar0, 1, 3);
    const struct {
        const char* texto;
        QWidget* caja;
    } filas[] = {{"Servidor:", txtServidorConta},
                 {"Usuario:", txtUsuarioServidorConta},
                 {"Contraseña:", txtPasswordServidorConta},
                 {"Base de datos:", txtBaseDatosServidorConta}};
    int fila = 2;
    for (const auto& f : filas) {
        // Read as UTF-8 because of the "ñ" in "Contraseña:"; Latin-1 would show it as two wrong
        // characters.
        auto* l = new QLabel(QString::fromUtf8(f.texto), this);
        l->setBuddy(f.caja);
        rejilla->addWidget(l, fila, 0);
        rejilla->addWidget(f.caja, fila, 1, 1, 2);
        ++fila;
    }
    // The loop starts at row 2 and ends with fila at 6 after four boxes, so the button lands in
    // row 5, beside the database box. Another entry at the end of filas would move it down too.
    rejilla->addWidget(cmdConectar, fila - 1, 3);
    rejilla->setColumnStretch(1, 1);

    const auto avisa = [this] {
        if (!cargando_) emit cambio();
    };
    // The enabling is settled before cambio goes out, so a listener finds the boxes in their new
    // state.
    connect(chkEnlaceContable, &QCheckBox::clicked, this, [this, avisa] {
        AplicaEnlace();
        avisa();
    });
    connect(chkSQL, &QCheckBox::clicked, this, [this, avisa] {
        AplicaTipo();
        avisa();
    });
    // The cast gives the list one element type, since txtRuta is an sText. textEdited fires for
    // typing but not for setText, so code that fills a box has to emit cambio itself.
    for (QLineEdit* c : {static_cast<QLineEdit*>(txtRuta), txtServidorConta, txtUsuarioServidorConta,
                         txtPasswordServidorConta, txtBaseDatosServidorConta->lineEdit()})
        connect(c, &QLineEdit::textEdited, this, avisa);
    connect(txtBaseDatosServidorConta, &QComboBox::activated, this, avisa);
    connect(cmdConectar, &QPushButton::clicked, this, &MarcoEnlaceContable::Conectar);
    connect(Buscar0, &QPushButton::clicked, this, &MarcoEnlaceContable::BuscarArchivo);
    // setChecked emits no clicked, so the starting state is applied here: link on and file kind,
    // with the server boxes disabled.
    AplicaEnlace();
}

void MarcoEnlaceContable::Muestra(const QString& texto, bool enlaceActivo)
{
    cargando_ = true;
    bool valido = false;
    const EnlaceContable::Campos c = EnlaceContable::Lee(texto, &valido);
    txtRuta->setText(c.ruta);
    txtServidorConta->setText(c.nombreServidor);
    txtUsuarioServidorConta->setText(c.usuario);
    txtPasswordServidorConta->setText(c.clave);
    txtBaseDatosServidorConta->setEditText(c.baseDatos);
    // A text that Lee does not accept leaves the kind as it was, though the boxes still take the
    // fields it returned.
    if (valido) chkSQL->setChecked(c.servidor);
    // A switch fixed by FijaEnlaceSiempre is disabled, so enlaceActivo is ignored and it stays on.
    if (chkEnlaceContable->isEnabled()) chkEnlaceContable->setChecked(enlaceActivo);
    AplicaEnlace();
    cargando_ = false;
}

// Takes the boxes of both kinds as typed, untrimmed and even when disabled; servidor tells which
// kind is chosen.
EnlaceContable::Campos MarcoEnlaceContable::Campos() const
{
    EnlaceContable::Campos c;
    c.servidor = chkSQL->isChecked();
    c.ruta = txtRuta->text();
    c.nombreServidor = txtServidorConta->text();
    c.usuario = txtUsuarioServidorConta->text();
    c.clave = txtPasswordServidorConta->text();
    // For an editable combo this is the text in its line edit, so a name missing from the list
    // counts too.
    c.baseDatos = txtBaseDatosServidorConta->currentText();
    return c;
}

// The text is composed whether or not the link is on; a caller that stores it needs EnlaceActivo
// as well.
QString MarcoEnlaceContable::Texto() const
{
    return EnlaceContable::Compone(Campos());
}

bool MarcoEnlaceContable::EnlaceActivo() const
{
    return chkEnlaceContable->isChecked();
}

void MarcoEnlaceContable::FijaEnlaceSiempre()
{
    // From here on, a search by object name finds the switch as "Check6" and no longer by its
    // first name.
    chkEnlaceContable->setObjectName(QStringLiteral("Check6"));
    chkEnlaceContable->setChecked(true);
    chkEnlaceContable->setEnabled(false);
    AplicaEnlace();
}

void MarcoEnlaceContable::AplicaEnlace()
{
    const bool activo = chkEnlaceContable->isChecked();
    chkSQL->setEnabled(activo);
    if (activo) {
        AplicaTipo();
        return;
    }
    // Only the enabling changes: chkSQL keeps its mark and the boxes their text, so turning the
    // link on again brings back the same kind and data.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRuta, Buscar0, txtServidorConta, txtUsuarioServidorConta,
                                                      txtPasswordServidorConta, txtBaseDatosServidorConta, cmdConectar})
        w->setEnabled(false);
}

// Expects the link to be on, as it enables one group without looking at the switch. A click cannot
// break this, because chkSQL is disabled while the link is off.
void MarcoEnlaceContable::AplicaTipo()
{
    const bool servidor = chkSQL->isChecked();
    txtRuta->setEnabled(!servidor);
    Buscar0->setEnabled(!servidor);
    for (QWidget* w : std::initializer_list<QWidget*>{txtServidorConta, txtUsuarioServidorConta,
                                                      txtPasswordServidorConta, txtBaseDatosServidorConta, cmdConectar})
        w->setEnabled(servidor);
}

void MarcoEnlaceContable::Conectar()
{
    if (txtServidorConta->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar el nombre del Servidor"), vbInformation, titulo_);
        txtServidorConta->setFocus();
        return;
    }
    if (txtUsuarioServidorConta->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar el usuario del Servidor"), vbInformation, titulo_);
        txtUsuarioServidorConta->setFocus();
        return;
    }
    // Kept because clear() empties the edit text and addItems would then show the first database;
    // it is put back after the list is filled, even when empty.
    const QString escrito = txtBaseDatosServidorConta->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList bases;
    bool ok = true;
    try {
        bases = EnlaceContable::BasesDelServidor(txtServidorConta->text(), txtUsuarioServidorConta->text(),
                                                 txtPasswordServidorConta->text());
    } catch (const db::DbError& e) {
        ok = false;
        // The wait cursor goes before the message, so the user does not answer it under an
        // hourglass.
        QApplication::restoreOverrideCursor();
        if (e.nativeNumber() == db::native::ServerUnreachable)
            MsgBox(QStringLiteral("El servidor con nombre ") + txtServidorConta->text().trimmed() +
                       QStringLiteral(" no fué localizado. Imposible terminar la operación, verifique..."),
                   vbCritical, QStringLiteral("Error de Acceso a la Base de Datos"));
        else
            MsgBox(QStringLiteral("Error número: %1, %2").arg(e.nativeNumber()).arg(e.description()), vbCritical,
                   QStringLiteral("Error de Acceso a la Base de Datos"));
        txtServidorConta->setFocus();
    }
    // After a failure the earlier list and the typed name stay, since clearing comes later.
    if (!ok) return;
    txtBaseDatosServidorConta->clear();
    txtBaseDatosServidorConta->addItems(bases);
    txtBaseDatosServidorConta->setEditText(escrito);
    QApplication::restoreOverrideCursor();
    txtBaseDatosServidorConta->setFocus();
}

void MarcoEnlaceContable::BuscarArchivo()
{
    // An empty antesDeBuscar counts as consent; calling it unset would throw.
    if (antesDeBuscar && !antesDeBuscar()) return;
    const QString archivo = ui().saveFileName(QStringLiteral("Base de datos de Brelith"), txtRuta->text().trimmed(),
                                              QStringLiteral("Brelith (*.db *.mdb)"));
    // Cancelling keeps the path there was.
    if (!archivo.isEmpty()) {
        txtRuta->setText(archivo);
        // setText does not emit textEdited, so the change is told here.
        emit cambio();
    }
    txtRuta->setFocus();
}

bool MarcoEnlaceContable::eventFilter(QObject* objeto, QEvent* evento)
{
    // The database box takes letters and "_" only; a database whose name holds digits is chosen
    // from the list.
    if ((objeto == txtBaseDatosServidorConta || objeto == txtBaseDatosServidorConta->lineEdit()) &&
        evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        // Backspace, Enter, Tab and the arrows carry no text or a control character, so they pass
        // through.
        if (!t.isEmpty() && t.at(0).isPrint()) {
            const QChar c = t.at(0);
            const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
            // Returning true swallows the key: "a" and "_" reach the box, while "7", a space and
            // "ñ" do not.
            if (!letra) return true;
        }
    }
    return QGroupBox::eventFilter(objeto, evento);
}

} // namespace talvero
