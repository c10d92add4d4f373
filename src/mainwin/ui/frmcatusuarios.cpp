// frmCatUsuarios: the window "Catálogo de usuarios" (menu CATUSUARIOSNEW).
#include "mainwin/ui/frmcatusuarios.h"

#include "controls/ui/atajos.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/menumodulo_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValidator>

namespace talvero {

namespace {

// One row for each tool: nombre is its identity in code, texto what the user reads, and atajo its
// key, left empty for a tool that has none.
struct BotonHerramienta {
    const char* nombre;
    const char* texto;
    QKeySequence atajo;
};

// The order here is the order on the bar. A nombre is also the object name that Herramienta
// searches for and the string that Barra_ToolClick compares, so renaming one means changing those
// places and the separator test in construyeBarra too.
const BotonHerramienta kHerramientas[] = {
    {"Nuevo", "Nuevo (Ctrl+N)", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Guardar", "Guardar (Ctrl+G)", QKeySequence(Qt::CTRL | Qt::Key_G)},
    {"Eliminar", "Eliminar (Ctrl+E)", QKeySequence(Qt::CTRL | Qt::Key_E)},
    {"Primero", "Primero", {}},
    {"Anterior", "Anterior", {}},
    {"Siguiente", "Siguiente", {}},
    {"Ultimo", "Ultimo", {}},
    {"Imprimir", "Imprimir (Ctrl+I)", QKeySequence(Qt::CTRL | Qt::Key_I)},
    {"Buscar", "Buscar (Ctrl+B)", QKeySequence(Qt::CTRL | Qt::Key_B)},
    {"Salir", "Salir (Ctrl+S)", QKeySequence(Qt::CTRL | Qt::Key_S)},
};

// The user number box takes only a number from 1 to 32767 (no leading zero).
class ValidaNumeroUsuario : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid refuses the keystroke, while Intermediate lets the box stay empty during editing.
    // The test above 127 is needed because isDigit also accepts digits of other scripts. With the
    // limit at 32767, "3276" is accepted and a further "8" is refused, as 32768 is too large.
    State validate(QString& texto, int&) const override
    {
        if (texto.isEmpty()) return Intermediate;
        for (const QChar c : texto)
            if (!c.isDigit() || c.unicode() > 127) return Invalid;
        if (texto.startsWith(u'0')) return Invalid;
        // toInt gives 0 when the text overflows an int, and 0 would pass this test. The box's
        // maximum length of five characters keeps the text at 99999 or less, so the conversion
        // cannot overflow.
        return texto.toInt() <= CatUsuarios::kUltimoNumero ? Acceptable : Invalid;
    }
};

// What a blank passcode box means for a user that has a passcode.
const QString kClaveSeConserva = QStringLiteral("En blanco se conserva la contraseña guardada");

// Makes a text box owned by padre. The object name must be plain Latin-1, while the help text is
// an ordinary QString and may hold accents.
QLineEdit* caja(const char* nombre, const QString& ayuda, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    Administracion::PonAyuda(c, ayuda);
    return c;
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// The order of the steps matters. dispone measures Barra and places the controls, ordenaTab and
// conecta need them all to exist, and the Accion at the end finishes with Muestra, which touches
// the tools, the boxes and the labels that dispone makes. The warehouses and cost centres come
// from logica, so they are filled in only after Abre.
frmCatUsuarios::frmCatUsuarios(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmCatUsuarios"));
    setWindowTitle(QStringLiteral("Catálogo de usuarios"));

    construyeBarra();
    creaControles();
    dispone();
    ordenaTab();
    conecta();

    Accion([this] {
        logica.Abre();
        // The earlier value is kept and put back, not simply set to false, so that a fill nested
        // in another one does not lift the guard too soon.
        const bool llenandoAntes = llenando_;
        llenando_ = true;
        Cmb_Almacen->clear();
        Cmb_Almacen->addItems(logica.almacenes);
        ListaCCostos->clear();
        for (const QString& c : logica.centros) {
            // The item joins the list as it is constructed, so setting its flags and its check
            // state already emits itemChanged. llenando_ keeps that handler from marking the user
            // as changed.
            auto* item = new QListWidgetItem(c, ListaCCostos);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        llenando_ = llenandoAntes;
        // Without conEnlace the cost centre controls and the last-query mark are hidden, but they
        // still exist, and LeeCampos and Muestra go on reading and writing them.
        lblCCostos->setVisible(logica.conEnlace);
        ListaCCostos->setVisible(logica.conEnlace);
        cmdSeleccionaTodos->setVisible(logica.conEnlace);
        chkRememberLastCaptured->setVisible(logica.conEnlace);
    });
}

// The tool bar, a tool for each action with its key.
void frmCatUsuarios::construyeBarra()
{
    Barra = new QToolBar(QStringLiteral("Botones"), this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const BotonHerramienta& h : kHerramientas) {
        QAction* a = Barra->addAction(QString::fromUtf8(h.texto));
        a->setObjectName(QLatin1String(h.nombre));
        // Tools with an empty sequence, such as the four that move through the users, get no
        // shortcut.
        if (!h.atajo.isEmpty()) AtajoDeVentana(a, h.atajo, this);
        // The lambda outlives this loop, so it captures its own copy of the name.
        const QString nombre = QLatin1String(h.nombre);
        connect(a, &QAction::triggered, this, [this, nombre] { Barra_ToolClick(nombre); });
        // The separators fall after these three, which groups the tools as 3, 4, 2 and 1, with
        // Salir alone at the end.
        if (nombre == QLatin1String("Eliminar") || nombre == QLatin1String("Ultimo") ||
            nombre == QLatin1String("Buscar"))
            Barra->addSeparator();
    }
}

// The user's boxes, marks, warehouse list and cost centres, and the status bar.
void frmCatUsuarios::creaControles()
{
    txtUsuarioID = caja("txtUsuarioID", QStringLiteral("Número del usuario, <F3> para buscar"), this);
    // The validator has the box as its parent and is deleted with it.
    txtUsuarioID->setValidator(new ValidaNumeroUsuario(txtUsuarioID));
    txtUsuarioID->setMaxLength(5);
    txtUsuarioID->setMaximumWidth(80);
    txtUsuarioNombre = caja("txtUsuarioNombre", QStringLiteral("Nombre del usuario"), this);
    txtUsuarioNombre->setMaxLength(50);
    txtUsuarioPassword = caja("txtUsuarioPassword", QStringLiteral("Contraseña del usuario"), this);
    txtUsuarioConfirmarPassword =
        caja("txtUsuarioConfirmarPassword", QStringLiteral("Confirmar contraseña del usuario"), this);
    // Both passcode boxes hide what is typed and share one limit, so that the confirmation can
    // hold whatever the first box holds.
    for (QLineEdit* c : {txtUsuarioPassword, txtUsuarioConfirmarPassword}) {
        c->setEchoMode(QLineEdit::Password);
        c->setMaxLength(50);
    }
    txtNoUsuarioConta = caja("txtNoUsuarioConta", QStringLiteral("Número de usuario en Brelith"), this);
    txtNoUsuarioConta->setValidator(new QIntValidator(0, 32767, txtNoUsuarioConta));
    txtNoUsuarioConta->setMaximumWidth(80);
    btnUsuario = new chameleonButton(QStringLiteral("..."), this);
    btnUsuario->setObjectName(QStringLiteral("btnUsuario"));
    btnUsuario->setToolTip(QStringLiteral("Seleccionar usuario"));
    btnUsuario->setFixedSize(28, 22);
    chSinPassword = new QCheckBox(QStringLiteral("Sin contraseña"), this);
    chSinPassword->setObjectName(QStringLiteral("chSinPassword"));
    Administracion::PonAyuda(chSinPassword, QStringLiteral("Usuario sin contraseña"));
    opcUsuarioVigente = new QRadioButton(QStringLiteral("Usuario vigente"), this);
    opcUsuarioVigente->setObjectName(QStringLiteral("opcUsuarioVigente"));
    Administracion::PonAyuda(opcUsuarioVigente, QStringLiteral("Indica que el usuario esta vigente"));
    opcUsuarioNoVigente = new QRadioButton(QStringLiteral("Usuario no vigente"), this);
    opcUsuarioNoVigente->setObjectName(QStringLiteral("opcUsuarioNoVigente"));
    Administracion::PonAyuda(opcUsuarioNoVigente, QStringLiteral("Indica que el usuario no esta vigente"));
    Cmb_Almacen = new QComboBox(this);
    Cmb_Almacen->setObjectName(QStringLiteral("Cmb_Almacen"));
    chkRememberLastCaptured = new QCheckBox(QStringLiteral("Recordar última consulta"), this);
    chkRememberLastCaptured->setObjectName(QStringLiteral("chkRememberLastCaptured"));
    ListaCCostos = new QListWidget(this);
    ListaCCostos->setObjectName(QStringLiteral("ListaCCostos"));
    lblCCostos = new QLabel(QStringLiteral("Seleccione Centro de Costo"), this);
    cmdSeleccionaTodos = new chameleonButton(QStringLiteral("Seleccionar todos"), this);
    cmdSeleccionaTodos->setObjectName(QStringLiteral("cmdSeleccionaTodos"));
    cmdSeleccionaTodos->setButtonType(3);
    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
}

// The fields at the left, the cost centres at the right, between the tool bar and the status bar.
void frmCatUsuarios::dispone()
{
    lblUsuarioID = etiqueta(QStringLiteral("Número de Usuario:"), this);
    lblUsuarioNombre = etiqueta(QStringLiteral("Nombre de Usuario:"), this);
    auto* campos = new QGridLayout;
    auto* numero = new QHBoxLayout;
    numero->addWidget(txtUsuarioID);
    numero->addWidget(btnUsuario);
    numero->addStretch();
    campos->addWidget(lblUsuarioID, 0, 0);
    campos->addLayout(numero, 0, 1);
    campos->addWidget(lblUsuarioNombre, 1, 0);
    campos->addWidget(txtUsuarioNombre, 1, 1);
    campos->addWidget(etiqueta(QStringLiteral("Contraseña:"), this), 2, 0);
    campos->addWidget(txtUsuarioPassword, 2, 1);
    campos->addWidget(etiqueta(QStringLiteral("Confirmar Contraseña:"), this), 3, 0);
    campos->addWidget(txtUsuarioConfirmarPassword, 3, 1);
    campos->addWidget(chSinPassword, 4, 1);
    auto* vigencia = new QHBoxLayout;
    vigencia->addWidget(opcUsuarioVigente);
    vigencia->addWidget(opcUsuarioNoVigente);
    vigencia->addStretch();
    campos->addLayout(vigencia, 5, 1);
    campos->addWidget(etiqueta(QStringLiteral("Almacén:"), this), 6, 0);
    campos->addWidget(Cmb_Almacen, 6, 1);
    campos->addWidget(etiqueta(QStringLiteral("No. Usuario Brelith:"), this), 7, 0);
    campos->addWidget(txtNoUsuarioConta, 7, 1, Qt::AlignLeft);
    campos->addWidget(chkRememberLastCaptured, 8, 1);
    campos->setColumnStretch(1, 1);

    auto* centros = new QVBoxLayout;
    centros->addWidget(lblCCostos);
    centros->addWidget(ListaCCostos, 1);
    centros->addWidget(cmdSeleccionaTodos, 0, Qt::AlignRight);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(10, 10, 10, 6);
    cuerpo->addLayout(campos, 3);
    cuerpo->addSpacing(12);
    cuerpo->addLayout(centros, 2);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(Barra);
    raiz->addLayout(cuerpo, 1);
    raiz->addWidget(BarraStatus);
    // Wide enough for the whole tool bar: no tool hides behind the bar's overflow button.
    FijaTamano(qMax(900, Barra->sizeHint().width() + 8), 330);
}

// Tab goes down the window as it reads: number, name, passcodes, status, warehouse,
// accounting number, then the cost centres.
void frmCatUsuarios::ordenaTab()
{
    // setTabOrder links two widgets at a time, so the pairs must be chained in sequence: the 13
    // widgets here give 12 calls, each starting where the previous one ended. A new control needs
    // a place in this list as well as in dispone.
    const QList<QWidget*> orden = {txtUsuarioID,
                                   btnUsuario,
                                   txtUsuarioNombre,
                                   txtUsuarioPassword,
                                   txtUsuarioConfirmarPassword,
                                   chSinPassword,
                                   opcUsuarioVigente,
                                   opcUsuarioNoVigente,
                                   Cmb_Almacen,
                                   txtNoUsuarioConta,
                                   chkRememberLastCaptured,
                                   ListaCCostos,
                                   cmdSeleccionaTodos};
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden.at(i - 1), orden.at(i));
}

// Events of the boxes.
void frmCatUsuarios::conecta()
{
    // Needed for F3, which eventFilter catches only on this box.
    txtUsuarioID->installEventFilter(this);
    // textEdited is sent for the user's typing and not for setText, so the Muestra at the end does
    // not start the handler again. The handlers below share the same three steps: read the boxes,
    // tell logica, show the result.
    connect(txtUsuarioID, &QLineEdit::textEdited, this, [this] {
        LeeCampos();
        logica.TeclaEnNumero();
        Muestra();
    });
    // editingFinished comes with Enter and again when the focus leaves. A number that is not
    // positive, or that is already the current one, is left alone: with actual at 7 and "7" in the
    // box nothing happens, so passing through the box does not run SaleDeNumero over the fields.
    // Comparing as text works because the validator allows no leading zero, so "07" cannot be
    // typed.
    connect(txtUsuarioID, &QLineEdit::editingFinished, this, [this] {
        LeeCampos();
        if (MenuModulo::ValLargo(logica.pantalla.numero) <= 0 ||
            logica.pantalla.numero == QString::number(logica.actual))
            return;
        Accion([this] { logica.SaleDeNumero(); });
    });
    for (QLineEdit* c : {txtUsuarioNombre, txtUsuarioPassword, txtUsuarioConfirmarPassword, txtNoUsuarioConta})
        connect(c, &QLineEdit::textEdited, this, [this] {
            LeeCampos();
            logica.Edita();
            Muestra();
        });
    for (QRadioButton* r : {opcUsuarioVigente, opcUsuarioNoVigente})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (llenando_) return;
            LeeCampos();
            logica.Edita();
            Muestra();
        });
    // activated is sent for a choice by the user, not for setCurrentIndex. It is also sent when
    // the same warehouse is picked again, and that too counts as a change.
    connect(Cmb_Almacen, &QComboBox::activated, this, [this] {
        if (llenando_) return;
        LeeCampos();
        logica.cambios = true;
        Muestra();
    });
    // itemChanged, unlike the other signals connected here, also fires when code sets a check
    // state. Without the llenando_ test each Muestra would mark the user as changed and call
    // itself again through this handler.
    connect(ListaCCostos, &QListWidget::itemChanged, this, [this] {
        if (llenando_) return;
        LeeCampos();
        logica.cambios = true;
        Muestra();
    });
    connect(chkRememberLastCaptured, &QCheckBox::clicked, this, [this] {
        LeeCampos();
        logica.cambios = true;
        Muestra();
    });
    connect(chSinPassword, &QCheckBox::clicked, this, [this](bool marcado) {
        LeeCampos();
        // These changes must follow LeeCampos, which would otherwise copy the old passcode text
        // from the boxes back over the cleared values. Muestra then empties and disables both
        // boxes. Taking the mark off enables them again, still empty.
        logica.pantalla.clavesHabilitadas = !marcado;
        if (marcado) logica.pantalla.clave = logica.pantalla.confirmacion = QString();
        logica.Edita();
        Muestra();
    });
    connect(cmdSeleccionaTodos, &chameleonButton::Click, this, [this] {
        // Each item that really changes runs the itemChanged handler. That handler reads the list
        // before it shows it, so the items already checked keep their mark and the loop can go on.
        // If all are checked already, nothing is marked as changed.
        for (int i = 0; i < ListaCCostos->count(); ++i)
            ListaCCostos->item(i)->setCheckState(Qt::Checked);
    });
    connect(btnUsuario, &chameleonButton::Click, this, &frmCatUsuarios::BuscaUsuario);
}

// Finds the action by the object name given in construyeBarra. An unknown name gives null.
QAction* frmCatUsuarios::Herramienta(const QString& nombre) const
{
    return Barra->findChild<QAction*>(nombre);
}

// Copies what the user can enter into logica.pantalla and leaves the rest of it, such as the
// enabled flags and the status text, as logica set it. It has to run before logica acts or Muestra
// draws, because both work from pantalla and not from the boxes.
void frmCatUsuarios::LeeCampos()
{
    PantallaUsuario& p = logica.pantalla;
    p.numero = txtUsuarioID->text();
    p.nombre = txtUsuarioNombre->text();
    p.clave = txtUsuarioPassword->text();
    p.confirmacion = txtUsuarioConfirmarPassword->text();
    p.usuarioConta = txtNoUsuarioConta->text();
    p.vigente = opcUsuarioVigente->isChecked();
    // A position in logica.almacenes, in the order the constructor added them, or -1 when nothing
    // is chosen.
    p.almacen = Cmb_Almacen->currentIndex();
    // The set is rebuilt from nothing so that an unchecked centre drops out. It holds row numbers,
    // which match positions in logica.centros because the list is filled in that order: rows 0 and
    // 2 checked give the set {0, 2}.
    p.centros.clear();
    for (int i = 0; i < ListaCCostos->count(); ++i)
        if (ListaCCostos->item(i)->checkState() == Qt::Checked) p.centros.insert(i);
    p.recordar = chkRememberLastCaptured->isChecked();
    p.sinClave = chSinPassword->isChecked();
}

// The reverse of LeeCampos: pantalla goes into the controls, together with what the user cannot
// edit, namely visibility, enabled states, the hint and the status text. llenando_ is up
// throughout, so that the check states set here are not taken for changes by the user.
void frmCatUsuarios::Muestra()
{
    const PantallaUsuario& p = logica.pantalla;
    const bool antes = llenando_;
    llenando_ = true;
    // setText moves the cursor to the end of the box. Muestra runs after each key typed, so
    // without this comparison a letter inserted in the middle of a name would send the cursor to
    // the end.
    const auto pon = [](QLineEdit* c, const QString& texto) {
        if (c->text() != texto) c->setText(texto);
    };
    pon(txtUsuarioID, p.numero);
    pon(txtUsuarioNombre, p.nombre);
    pon(txtUsuarioPassword, p.clave);
    pon(txtUsuarioConfirmarPassword, p.confirmacion);
    pon(txtNoUsuarioConta, p.usuarioConta);
    (p.vigente ? opcUsuarioVigente : opcUsuarioNoVigente)->setChecked(true);
    Cmb_Almacen->setCurrentIndex(p.almacen);
    for (int i = 0; i < ListaCCostos->count(); ++i)
        ListaCCostos->item(i)->setCheckState(p.centros.contains(i) ? Qt::Checked : Qt::Unchecked);
    chkRememberLastCaptured->setChecked(p.recordar);
    chSinPassword->setChecked(p.sinClave);
    chSinPassword->setVisible(p.sinClaveVisible);
    txtUsuarioID->setEnabled(p.numeroHabilitado);
    lblUsuarioID->setEnabled(p.numeroHabilitado);
    txtUsuarioNombre->setEnabled(p.nombreHabilitado);
    lblUsuarioNombre->setEnabled(p.nombreHabilitado);
    for (QLineEdit* c : {txtUsuarioPassword, txtUsuarioConfirmarPassword}) {
        c->setEnabled(p.clavesHabilitadas);
        // The hint is visible only while the box is empty, which is when it applies.
        c->setPlaceholderText(p.conservaClave ? kClaveSeConserva : QString());
    }
    // Guardar follows logica.cambios, so code that changes that flag has to call Muestra
    // afterwards for the tool to show it.
    Herramienta(QStringLiteral("Guardar"))->setEnabled(logica.cambios);
    if (p.panelEstado.isEmpty())
        BarraStatus->clearMessage();
    else
        BarraStatus->showMessage(p.panelEstado);
    llenando_ = antes;
}

// The common path for actions on logica: run under Protegido, then show pantalla again. It does
// not read the boxes, so the caller runs LeeCampos first when the action depends on them.
void frmCatUsuarios::Accion(const std::function<void()>& accion)
{
    Administracion::Protegido(accion);
    Muestra();
}

// Goes to the name, or to the passcode when pantalla has the name disabled, since a disabled box
// cannot take the focus. The inner calls need the MenuModulo prefix because this method hides the
// function of the same name.
void frmCatUsuarios::PonFoco()
{
    if (txtUsuarioNombre->isEnabled())
        MenuModulo::PonFoco(txtUsuarioNombre, true);
    else
        MenuModulo::PonFoco(txtUsuarioPassword, true);
}

// Receives the tools and their keys alike. A shortcut can fire while a box still has the focus and
// editingFinished has not come, so the boxes are read here first. The five tools that leave the
// current user ask about unsaved changes before they act, and a false answer ends the call with
// nothing moved.
void frmCatUsuarios::Barra_ToolClick(const QString& nombre)
{
    LeeCampos();
    const bool navega = nombre == QLatin1String("Nuevo") || nombre == QLatin1String("Primero") ||
                        nombre == QLatin1String("Anterior") || nombre == QLatin1String("Siguiente") ||
                        nombre == QLatin1String("Ultimo");
    if (navega) {
        bool sigue = true;
        Administracion::Protegido([&] { sigue = logica.PreguntaGuardar(); });
        Muestra();
        if (!sigue) return;
        // PreguntaGuardar may have altered pantalla, and Muestra has put the result in the boxes.
        // Reading them again makes both sides agree before the move.
        LeeCampos();
    }
    if (nombre == QLatin1String("Nuevo"))
        Accion([this] { logica.Nuevo(); });
    else if (nombre == QLatin1String("Guardar")) {
        // Qt stacks override cursors, so this call needs exactly one restore. The restore comes
        // after Accion, and the wait cursor thus lasts until the result is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Accion([this] { logica.GuardaUsuario(); });
        QApplication::restoreOverrideCursor();
    } else if (nombre == QLatin1String("Eliminar"))
        Accion([this] {
            logica.EliminaUsuario();
            // Cleared inside the action, so that the Muestra at the end of Accion already sees it
            // and disables Guardar.
            logica.cambios = false;
        });
    else if (nombre == QLatin1String("Primero"))
        Accion([this] { logica.Primero(); });
    else if (nombre == QLatin1String("Anterior"))
        Accion([this] { logica.Anterior(); });
    else if (nombre == QLatin1String("Siguiente"))
        Accion([this] { logica.Siguiente(); });
    else if (nombre == QLatin1String("Ultimo"))
        Accion([this] { logica.Ultimo(); });
    else if (nombre == QLatin1String("Imprimir"))
        Administracion::Protegido([this] { logica.ImprimeUsuarios(sPrinter()); });
    else if (nombre == QLatin1String("Buscar"))
        BuscaUsuario();
    else if (nombre == QLatin1String("Salir"))
        Administracion::CierraVentana(this);
    PonFoco();
}

// Shared by the Buscar tool, the button beside the number and F3. The key and the description
// found are used only when BuscaClave returns true. The load depends on actual and not on the
// search, so a search that returns false loads the current user again if there is one.
void frmCatUsuarios::BuscaUsuario()
{
    LeeCampos();
    qint32 clave = 0;
    QString descripcion;
    if (Administracion::BuscaClave(this, QStringLiteral("Catálogo de Usuarios"), QStringLiteral("AU_Usuario"),
                                   QStringLiteral("Usuario_ID"), QStringLiteral("Usuario_Nombre"), clave, descripcion))
        logica.UsuarioBuscado(clave, descripcion);
    if (logica.actual != 0) Accion([this] { logica.CargaUsuario(); });
    PonFoco();
}

// F3 is consumed by returning true, so the text box does not see it. Other events go on to the
// base class.
bool frmCatUsuarios::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtUsuarioID && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        BuscaUsuario();
        // BuscaUsuario has already shown its result, so clearing the flag needs another Muestra
        // for Guardar to turn grey.
        logica.cambios = false;
        Muestra();
        return true;
    }
    return VentanaAdministracion::eventFilter(objeto, evento);
}

// The boxes are read first so that the question about saving, and a save that follows from it,
// work with what is on the screen.
bool frmCatUsuarios::PuedeCerrar()
{
    LeeCampos();
    return Administracion::PuedeCerrarSegun([this] { return logica.PreguntaGuardar(); });
}

void frmCatUsuarios::Activada()
{
    PonFoco();
}

} // namespace talvero
