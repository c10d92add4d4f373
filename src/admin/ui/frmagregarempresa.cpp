// The new-company window (see admin/ui/frmagregarempresa.h).
#include "admin/ui/frmagregarempresa.h"

#include "admin/agregarempresa.h"
#include "admin/enlace.h"
#include "admin/ui/vinculocontable.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace talvero {

namespace {

// The window's stop messages on a box: their blanks widen the message box as the users know it.
QString avisoDeCampo(const QString& texto)
{
    return QString(33, u' ') + QStringLiteral("\n \n") + texto;
}

// Where the other companies of this program folder live: the server the clerk most likely
// means (the first company's, else the program folder's datos).
QString servidorPropuesto()
{
    for (const EmpresaPtr& e : gEmpresas.lista())
        if (e && !e->DataSource.trimmed().isEmpty()) return e->DataSource.trimmed();
    return QDir(gRutaApp).filePath(QStringLiteral("datos"));
}

} // namespace

frmAgregarEmpresa::frmAgregarEmpresa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAgregarEmpresa"));
    setWindowTitle(QStringLiteral("Instalación de EMPRESA"));
    setModal(true);

    auto* marco = new QGroupBox(QStringLiteral("Generar EMPRESA"), this);
    auto* g = new QGridLayout(marco);
    const auto fila = [g](int f, const QString& texto, QWidget* caja) {
        auto* l = new QLabel(texto);
        l->setBuddy(caja);
        g->addWidget(l, f, 0);
        g->addWidget(caja, f, 1);
    };
    const auto clave = [](const char* nombre) {
        auto* t = new QLineEdit;
        t->setObjectName(QString::fromLatin1(nombre));
        t->setMaxLength(15);
        t->setEchoMode(QLineEdit::Password);
        return t;
    };
    RTxtServerNAME = NuevaCaja(
        nullptr, QStringLiteral("RTxtServerNAME"),
        {.largo = 255,
         .pista = QStringLiteral("Carpeta de las bases de datos, o servidor de PostgreSQL (equipo[:puerto])")});
    RTxtServerNAME->setText(servidorPropuesto());
    txtUsuario = NuevaCaja(nullptr, QStringLiteral("txtUsuario"), {.largo = 15});
    txtContrasena = clave("txtContrasena");
    CmBBD = new QComboBox;
    CmBBD->setObjectName(QStringLiteral("CmBBD"));
    CmBBD->setEditable(true);
    CmBBD->setInsertPolicy(QComboBox::NoInsert);
    CmBBD->lineEdit()->setMaxLength(50);
    RtxtNombreEMPRESA = NuevaCaja(nullptr, QStringLiteral("RtxtNombreEMPRESA"), {.largo = 100});
    RtxtNombreCORTO = NuevaCaja(nullptr, QStringLiteral("RtxtNombreCORTO"), {.largo = 40});
    txtClaveSupervisor = clave("txtClaveSupervisor");
    txtConfirmaClave = clave("txtConfirmaClave");

    // The login first: leaving the server box lists its databases with it.
    fila(0, QStringLiteral("Usuario"), txtUsuario);
    fila(1, QStringLiteral("Contraseña"), txtContrasena);
    fila(2, QStringLiteral("Conexión de la BASE DE DATOS en el servidor:"), RTxtServerNAME);
    fila(3, QStringLiteral("Nombre de la base de datos:"), CmBBD);
    fila(4, QStringLiteral("Nombre completo de la empresa:"), RtxtNombreEMPRESA);
    fila(5, QStringLiteral("Nombre corto: "), RtxtNombreCORTO);
    fila(6, QStringLiteral("Clave del supervisor de almacén:"), txtClaveSupervisor);
    fila(7, QStringLiteral("Confirme la clave:"), txtConfirmaClave);

    enlace = new MarcoEnlaceContable(QStringLiteral("Rtxt(1)"), this);
    enlace->FijaEnlaceSiempre();
    enlace->chkSQL->setChecked(false);
    enlace->AplicaEnlace();

    LblMENSAJE = new QLabel(QStringLiteral("ESPERE...Buscando el servidor de datos...."), this);
    LblMENSAJE->setObjectName(QStringLiteral("LblMENSAJE"));
    LblMENSAJE->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Generar = new QPushButton(QStringLiteral("&Generar"), this);
    Generar->setObjectName(QStringLiteral("Generar(0)"));
    Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Cancelar->setObjectName(QStringLiteral("Cancelar(0)"));
    sText::NoCausaValidacion(Cancelar);
    Generar->setAutoDefault(false);
    Cancelar->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addWidget(ProgressBar1, 1);
    botones->addWidget(Generar);
    botones->addWidget(Cancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addWidget(enlace);
    todo->addWidget(LblMENSAJE);
    todo->addLayout(botones);
    resize(620, 520);
    txtUsuario->setFocus();

    connect(RTxtServerNAME, &sText::LostFocus, this, &frmAgregarEmpresa::RevisaServidor);
    // An empty server is told and the box keeps the focus, with the server proposed again.
    connect(RTxtServerNAME, &sText::Validar, this, [this](int, bool& cancelar) {
        if (RTxtServerNAME->UltimaTecla() == vbKeyEscape || haciaCancelar() || haciaBuscar()) return;
        if (!RTxtServerNAME->text().trimmed().isEmpty()) return;
        MsgBox(
            avisoDeCampo(QStringLiteral("Debe de especificar el NOMBRE del EQUIPO donde estará la BASE DE DATOS...")),
            vbCritical, QStringLiteral("ERROR"));
        RTxtServerNAME->setText(servidorPropuesto());
        cancelar = true;
    });
    connect(RTxtServerNAME, &sText::GotFocus, this, [this] {
        if (RTxtServerNAME->text().trimmed().isEmpty()) RTxtServerNAME->setText(servidorPropuesto());
    });
    // The database name is checked when its box is left (see eventFilter) or a name is chosen.
    // (The box takes the focus for its line, and sees the focus leave.)
    CmBBD->installEventFilter(this);
    connect(CmBBD, &QComboBox::activated, this, &frmAgregarEmpresa::RevisaBaseDatos);
    // The short name is required; leaving it for the accounting link's path or its chooser
    // (the skip mark) does not ask for it yet.
    connect(RtxtNombreCORTO, &sText::Validar, this, [this](int, bool& cancelar) {
        if (haciaCancelar() || haciaBuscar() || QApplication::focusWidget() == enlace->txtRuta) return;
        if (!RtxtNombreCORTO->text().trimmed().isEmpty()) return;
        ui().beep();
        cancelar = true;
    });
    // The short name follows the company's name: its first word, each time the name is typed
    // (passing through the name box keeps a short name the clerk made his own).
    connect(RtxtNombreEMPRESA, &sText::LostFocus, this, [this] {
        if (!RtxtNombreEMPRESA->isModified()) return;
        RtxtNombreEMPRESA->setModified(false);
        const QString nombre = RtxtNombreEMPRESA->text().trimmed();
        if (!nombre.isEmpty()) RtxtNombreCORTO->setText(nombre.section(u' ', 0, 0));
    });
    // A database file that is not there is told and the clerk stays to correct the path; leaving
    // again with the path told goes on with it (the file may be put there before the first login,
    // and the link is stored as typed).
    // (A press on the file chooser checks nothing: the clerk goes there to correct the path;
    // Tab onto it is a leaving like any other.)
    enlace->txtRuta->installEventFilter(this);
    connect(enlace->txtRuta, &sText::Validar, this, [this](int, bool& cancelar) {
        if (haciaCancelar() || (haciaBuscar() && razonSalidaRuta_ == Qt::MouseFocusReason)) return;
        if (!RevisaArchivo()) cancelar = true;
    });
    connect(Generar, &QPushButton::clicked, this, [this] { Genera(); });
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAgregarEmpresa::haciaCancelar() const
{
    return QApplication::focusWidget() == Cancelar;
}

bool frmAgregarEmpresa::haciaBuscar() const
{
    return QApplication::focusWidget() == enlace->Buscar0;
}

void frmAgregarEmpresa::RevisaServidor()
{
    // Esc closes the window; the way out and the file chooser list nothing.
    if (RTxtServerNAME->UltimaTecla() == vbKeyEscape || haciaCancelar() || haciaBuscar()) return;
    servidorConectado_ = false;
    if (RTxtServerNAME->text().trimmed().isEmpty()) return;
    LblMENSAJE->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString escrito = CmBBD->currentText();
    QStringList bases;
    QString error;
    try {
        bases = EnlaceContable::BasesDelServidor(RTxtServerNAME->text(), txtUsuario->text(), txtContrasena->text());
    } catch (const db::DbError& e) {
        error = e.description();
    }
    QApplication::restoreOverrideCursor();
    LblMENSAJE->hide();
    CmBBD->clear();
    CmBBD->addItems(bases);
    CmBBD->setEditText(escrito);
    servidorConectado_ = error.isEmpty();
    // A folder that does not exist yet is made with the first database; a server that cannot
    // be reached is told now.
    if (!error.isEmpty() &&
        db::ConnectionInfo::fromDataSource(RTxtServerNAME->text(), {}).engine == db::Engine::PostgreSQL)
        MsgBox(QStringLiteral("El servidor con nombre ") + RTxtServerNAME->text().trimmed() +
                   QStringLiteral(" no fué localizado. Imposible terminar la operación, favor de rectificar....") +
                   QStringLiteral("\n") + error,
               vbCritical, QStringLiteral("ERROR"));
}

bool frmAgregarEmpresa::RevisaArchivo()
{
    const QString ruta = enlace->txtRuta->text().trimmed();
    const QString avisada = std::exchange(archivoAvisado_, QString());
    if (enlace->chkSQL->isChecked() || ruta.isEmpty() || ruta == avisada || !EnlaceContable::FaltaArchivo(ruta))
        return true;
    MsgBox(avisoDeCampo(QStringLiteral("NO EXISTE La BASE de DATOS, Verifique...")), vbCritical,
           QStringLiteral("ERROR"));
    archivoAvisado_ = ruta;
    return false;
}

void frmAgregarEmpresa::RevisaBaseDatos()
{
    const QString nombre = CmBBD->currentText().trimmed();
    if (nombre.isEmpty() || RTxtServerNAME->text().trimmed().isEmpty()) return;
    const db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(
        RTxtServerNAME->text(), nombre, txtUsuario->text().trimmed(), txtContrasena->text().trimmed());
    try {
        if (!db::databaseExists(info)) return;
        db::Connection cnn;
        cnn.open(info);
        if (!cnn.tableExists(QStringLiteral("GEN_Empresa"))) return;
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT EMP_Nombre, EMP_DBaseContable FROM GEN_Empresa ORDER BY EMP_Clave"));
        if (rs.eof()) return;
        // An existing company: its name, a short name from it, and its link.
        const QString empresa = MenuModulo::NzTexto(rs.value(0)).trimmed();
        RtxtNombreEMPRESA->setText(empresa);
        RtxtNombreCORTO->setText(empresa.section(u' ', 0, 0));
        enlace->Muestra(MenuModulo::NzTexto(rs.value(1)), true);
    } catch (const db::DbError&) {
        // A database that cannot be read is reported by the creation.
    }
}

bool frmAgregarEmpresa::Genera()
{
    // Generar by its access key leaves the path box without the box's own check: it runs first,
    // as leaving the box for the button would have run it.
    if (QApplication::focusWidget() == enlace->txtRuta && !RevisaArchivo()) {
        enlace->txtRuta->setFocus();
        return false;
    }
    AgregarEmpresa::Datos d;
    d.nombre = RtxtNombreEMPRESA->text();
    d.nombreCorto = RtxtNombreCORTO->text();
    d.servidor = RTxtServerNAME->text();
    d.baseDatos = CmBBD->currentText();
    d.usuario = txtUsuario->text();
    d.contrasena = txtContrasena->text();
    d.claveSupervisor = txtClaveSupervisor->text();
    d.enlace = enlace->Texto();
    const auto enfoca = [this](const QString& nombre) {
        if (QWidget* w = findChild<QWidget*>(nombre)) w->setFocus();
    };
    if (const std::optional<AgregarEmpresa::Falta> falta = AgregarEmpresa::Revisa(d)) {
        MsgBox(falta->mensaje, vbCritical, falta->titulo);
        enfoca(falta->campo);
        return false;
    }
    if (txtClaveSupervisor->text() != txtConfirmaClave->text()) {
        MsgBox(QStringLiteral("La nueva contraseña y la confirmación no coinciden"), vbCritical,
               QStringLiteral("ERROR"));
        txtConfirmaClave->setFocus();
        return false;
    }
    // The accounting link: a file, or a server with its login and database.
    const EnlaceContable::Campos c = enlace->Campos();
    const struct {
        bool falta;
        const char* mensaje;
        QWidget* campo;
    } faltas[] = {
        {!c.servidor && c.ruta.trimmed().isEmpty(), "Debe de especificar la ruta y la BASE de DATOS de Brelith...",
         enlace->txtRuta},
        {c.servidor && c.nombreServidor.trimmed().isEmpty(),
         "Debe de especificar el nombre del SERVIDOR de la BASE de DATOS de Brelith...", enlace->txtServidorConta},
        {c.servidor && c.usuario.trimmed().isEmpty(),
         "Debe de especificar el nombre de USUARIO del SERVIDOR de la BASE de DATOS de Brelith...",
         enlace->txtUsuarioServidorConta},
        {c.servidor && c.baseDatos.trimmed().isEmpty(), "Debe de especificar la BASE de DATOS de Brelith...",
         enlace->txtBaseDatosServidorConta},
    };
    for (const auto& f : faltas)
        if (f.falta) {
            MsgBox(QString::fromUtf8(f.mensaje), vbCritical, QStringLiteral("ERROR"));
            f.campo->setFocus();
            return false;
        }
    if (d.enlace.isEmpty()) {
        MsgBox(QStringLiteral("El usuario o la contraseña de Brelith no se pueden guardar así, favor de rectificar"),
               vbCritical, QStringLiteral("ERROR"));
        enlace->txtUsuarioServidorConta->setFocus();
        return false;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        AgregarEmpresa::Crea(d, gRutaApp);
    } catch (const db::DbError& e) {
        QApplication::restoreOverrideCursor();
        ProgressBar1->setValue(0);
        MsgBox(QStringLiteral("Error número: %1, %2").arg(e.nativeNumber()).arg(e.description()), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    QApplication::restoreOverrideCursor();
    ProgressBar1->setValue(100);
    MsgBox(QStringLiteral("La base de datos fué creada"), vbInformation, QStringLiteral("MENSAJE DEL SISTEMA"));
    MsgBox(QStringLiteral("El menú de empresas ha sido actualizado"), vbInformation,
           QStringLiteral("MENSAJE DEL SISTEMA"));
    ProgressBar1->setValue(0);
    accept();
    return true;
}

// Leaving the database box: the way out, a message or the box's own list taking the focus check
// nothing; an empty name (once the server's databases are listed) beeps and keeps the focus,
// unless the clerk goes back to the server with Shift+Tab. The path box's leaving is noted for
// its own check.
bool frmAgregarEmpresa::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == enlace->txtRuta && evento->type() == QEvent::FocusOut)
        razonSalidaRuta_ = static_cast<QFocusEvent*>(evento)->reason();
    // A database is named with letters, digits and "_".
    if (objeto == CmBBD && evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0).isLetterOrNumber() && t.at(0).unicode() < 128) &&
            t.at(0) != u'_')
            return true;
    }
    if (objeto == CmBBD && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        const QWidget* destino = QApplication::focusWidget();
        const bool propio = destino == CmBBD || (CmBBD->view() && CmBBD->view()->isAncestorOf(destino));
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason || propio || haciaCancelar() ||
            !servidorConectado_)
            return QDialog::eventFilter(objeto, evento);
        if (CmBBD->currentText().trimmed().isEmpty()) {
            if (razon == Qt::BacktabFocusReason) return QDialog::eventFilter(objeto, evento);
            ui().beep();
            QTimer::singleShot(0, CmBBD, [this] { CmBBD->setFocus(Qt::OtherFocusReason); });
            return QDialog::eventFilter(objeto, evento);
        }
        RevisaBaseDatos();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmAgregarEmpresa::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves on between the boxes; the creation is Generar's own.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && evento->modifiers() == Qt::NoModifier &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace talvero
