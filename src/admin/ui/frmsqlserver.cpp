// SQLServer: the window "Respaldar/Restaurar/Eliminar base de datos" (menu ID_RESPALDO).
#include "admin/ui/frmsqlserver.h"

#include "controls/ui/chameleonbutton.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_archivos.h"
#include "core/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Backs up, restores or deletes a database from one window with three modes, leaving the database
// work to servidor. Modo stores the mode in servidor.bytAccion and shows, clears and enables the
// controls to suit; the change handlers read that value to know what to refresh. In backup mode,
// choosing a database proposes a file path. The action handlers check the input, call servidor
// under a wait cursor and turn its ErrorNumber, ErrorDescription and Aviso into messages. The list
// of databases is loaded once and afterwards kept in step by hand.
const QString kRespaldoDestino = QStringLiteral("Respaldo &destino");
const QString kRespaldoOrigen = QStringLiteral("Respal&do origen");
const QString kFiltroRespaldos = QStringLiteral("Archivos de respaldo (*.BAK)|*.BAK|Todos los archivos (*.*)|*.*");

// The backup file's name as the label shows it: blanks and dashes as "_", no dots.
QString nombreMostrado(const QString& ruta)
{
    QString nombre = GlobalesResp::NombreArchivo(ruta);
    // Only the dot goes, not the letters after it: "MI-BASE 1.BAK" becomes "MI_BASE_1BAK".
    // cbExaminar_Click counts on this when it cuts the last three characters.
    nombre.replace(u' ', u'_').replace(u'-', u'_').remove(u'.');
    return nombre;
}

// The database chosen in the list; with none, the clerk is told and the list opens.
QString baseElegida(QComboBox* lista, const char* accion)
{
    // An empty result means that nothing was chosen and the user already knows, so the callers
    // just return.
    const QString nombre = lista->currentText().trimmed();
    if (nombre.isEmpty()) {
        MsgBox(QStringLiteral("Seleccione la base de datos a %1.").arg(QLatin1String(accion)), vbInformation,
               frmSQLServer::kCaption);
        lista->setFocus();
        lista->showPopup();
    }
    return nombre;
}

} // namespace

frmSQLServer::frmSQLServer(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("SQLServer"));
    setWindowTitle(kCaption);

    optRespaldar = new QRadioButton(QStringLiteral("Respaldar"), this);
    optRestaurar = new QRadioButton(QStringLiteral("Restaurar"), this);
    optEliminar = new QRadioButton(QStringLiteral("Eliminar"), this);
    optRespaldar->setObjectName(QStringLiteral("optRespaldar"));
    optRestaurar->setObjectName(QStringLiteral("optRestaurar"));
    optEliminar->setObjectName(QStringLiteral("optEliminar"));
    auto* opciones = new QHBoxLayout;
    for (QRadioButton* o : {optRespaldar, optRestaurar, optEliminar})
        opciones->addWidget(o);
    opciones->addStretch();

    auto* campos = construyeCampos();
    auto* botones = construyeBotones();

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(opciones);
    raiz->addLayout(campos);
    raiz->addStretch();
    raiz->addLayout(botones);
    FijaTamano(620, 260);

    // Both calls use the widgets made by construyeCampos and construyeBotones, so they come after
    // them. The signals are connected before the first mode is set, so the changes made below
    // already reach their handlers.
    ponAyudasYOrden();
    conecta();

    // The first activation's work, done at once so the window opens ready: backup mode on the
    // session's database.
    optRespaldar->setChecked(true);
    Modo(SQLServer::Respaldar);
    // findText gives -1 when the session's database is not in the list, and index -1 leaves
    // nothing chosen. eligeBase is called directly because the combo box signals only a change of
    // index.
    const int propia = stBaseDeDatos->findText(servidor.BaseDeSesion(), Qt::MatchExactly);
    stBaseDeDatos->setCurrentIndex(propia);
    eligeBase();
}

// The database, the file's boxes, the replace mark, the warning and the progress, in their grid.
QGridLayout* frmSQLServer::construyeCampos()
{
    lblBaseDeDatos = new QLabel(QStringLiteral("&Base de datos:"), this);
    stBaseDeDatos = new QComboBox(this);
    stBaseDeDatos->setObjectName(QStringLiteral("stBaseDeDatos"));
    stBaseDeDatos->setMinimumWidth(260);
    stBaseDeDatosNueva = new QLineEdit(this);
    stBaseDeDatosNueva->setObjectName(QStringLiteral("stBaseDeDatosNueva"));
    stBaseDeDatosNueva->setMaxLength(60);
    // A name is made of letters, digits and "_". A digit typed first stays where the clerk put it:
    // Restaurar refuses a name that starts with one and says why, rather than the box dropping it
    // without a word ("2024COPIA" would become "COPIA").
    stBaseDeDatosNueva->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_]*")), stBaseDeDatosNueva));
    slblAccion = new QLabel(kRespaldoDestino, this);
    stDestino = new QLineEdit(this);
    stDestino->setObjectName(QStringLiteral("stDestino"));
    slblAccion->setBuddy(stDestino);
    cbExaminar = Administracion::Boton(QStringLiteral("E&xaminar"), "cbExaminar",
                                       QStringLiteral("Examinar archivos de respaldos"), this);
    lblDatos = new QLabel(QStringLiteral("Archivo de datos:"), this);
    stDatos = new QLineEdit(this);
    stDatos->setObjectName(QStringLiteral("stDatos"));
    // Filled by eligeBase and nuevaCambiada from servidor.DevuelveDatos; the user can read it but
    // not type in it.
    stDatos->setEnabled(false);
    chkReemplazar = new QCheckBox(QStringLiteral("Reemplazar base de datos existente"), this);
    chkReemplazar->setObjectName(QStringLiteral("chkReemplazar"));
    slblRespaldo = new QLabel(this);
    slblRespaldo->setObjectName(QStringLiteral("slblRespaldo"));
    lblPrecaucion = new QLabel(SQLServer::kPrecaucion, this);
    lblPrecaucion->setObjectName(QStringLiteral("lblPrecaucion"));
    lblPrecaucion->setWordWrap(true);
    lblPrecaucion->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    pgbProgreso = new QProgressBar(this);
    pgbProgreso->setObjectName(QStringLiteral("pgbProgreso"));
    // Matches AvanceEspera, which reports seconds and caps them at 60.
    pgbProgreso->setRange(0, 60);
    pgbProgreso->setVisible(false);

    auto* campos = new QGridLayout;
    campos->addWidget(lblBaseDeDatos, 0, 0);
    // The list and the box for a new name share this cell. Modo shows one and hides the other, so
    // the layout does not shift between modes.
    campos->addWidget(stBaseDeDatos, 0, 1, 1, 2);
    campos->addWidget(stBaseDeDatosNueva, 0, 1, 1, 2);
    campos->addWidget(slblAccion, 1, 0);
    campos->addWidget(stDestino, 1, 1);
    campos->addWidget(cbExaminar, 1, 2);
    campos->addWidget(lblDatos, 2, 0);
    campos->addWidget(stDatos, 2, 1, 1, 2);
    campos->addWidget(slblRespaldo, 3, 1, 1, 2);
    campos->addWidget(chkReemplazar, 4, 1, 1, 2);
    campos->addWidget(lblPrecaucion, 5, 0, 1, 3);
    campos->setColumnStretch(1, 1);
    return campos;
}

// The help, the progress and the action buttons.
QHBoxLayout* frmSQLServer::construyeBotones()
{
    sbRespaldar = Administracion::Boton(QStringLiteral("&Respaldar"), "sbRespaldar",
                                        QStringLiteral("Presione este botón para respaldar una base de datos"), this);
    sbRestaurar = Administracion::Boton(QStringLiteral("Res&taurar"), "sbRestaurar",
                                        QStringLiteral("Presione este botón para restaurar una base de datos"), this);
    sbEliminar = Administracion::Boton(QStringLiteral("&Eliminar"), "sbEliminar",
                                       QStringLiteral("Presione este botón para eliminar una base de datos"), this);
    sbSalir = Administracion::Boton(QStringLiteral("&Salir"), "sbSalir", QStringLiteral("Cerrar la ventana"), this);
    // The original's help picture; here a button, and F1, so the keyboard reaches it too.
    imgHelp = Administracion::Boton(QStringLiteral("Ay&uda"), "imgHelp",
                                    QStringLiteral("Ayuda acerca de esta ventana (F1)"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(imgHelp);
    botones->addWidget(pgbProgreso, 1);
    botones->addStretch();
    for (chameleonButton* b : {sbRespaldar, sbRestaurar, sbEliminar, sbSalir}) {
        b->setMinimumWidth(96);
        botones->addWidget(b);
    }
    return botones;
}

// The help texts, the tab order and the boxes' keys.
void frmSQLServer::ponAyudasYOrden()
{
    Administracion::PonAyuda(optRespaldar, QStringLiteral("Seleccione esta opción para respaldar bases de datos"));
    Administracion::PonAyuda(optRestaurar,
                             QStringLiteral("Seleccione esta opción para restaurar bases de datos desde un respaldo"));
    Administracion::PonAyuda(optEliminar, QStringLiteral("Seleccione esta opción para eliminar bases de datos"));
    Administracion::PonAyuda(stBaseDeDatos, QStringLiteral("Base de datos a respaldar/restaurar/eliminar"));
    Administracion::PonAyuda(stBaseDeDatosNueva, QStringLiteral("Nombre de la base de datos a restaurar"));
    Administracion::PonAyuda(stDatos, QStringLiteral("Nombre del archivo de datos"));
    Administracion::PonAyuda(chkReemplazar,
                             QStringLiteral("Seleccione esta opción si desea reemplazar la base de datos existente"));
    Administracion::PonAyuda(stDestino, QStringLiteral("Nombre del archivo de respaldo destino"));

    // One chain serves the three modes, since Qt passes over hidden and disabled widgets when
    // tabbing. The data file's box is left out because it is never enabled here.
    setTabOrder(optRespaldar, optRestaurar);
    setTabOrder(optRestaurar, optEliminar);
    setTabOrder(optEliminar, stBaseDeDatos);
    setTabOrder(stBaseDeDatos, stBaseDeDatosNueva);
    setTabOrder(stBaseDeDatosNueva, stDestino);
    setTabOrder(stDestino, cbExaminar);
    setTabOrder(cbExaminar, chkReemplazar);
    setTabOrder(chkReemplazar, sbRespaldar);
    setTabOrder(sbRespaldar, sbRestaurar);
    setTabOrder(sbRestaurar, sbEliminar);
    setTabOrder(sbEliminar, sbSalir);
    setTabOrder(sbSalir, imgHelp);
    // These are the boxes where eventFilter turns Enter into a move to the next field.
    stBaseDeDatos->installEventFilter(this);
    stBaseDeDatosNueva->installEventFilter(this);
    stDestino->installEventFilter(this);
}

// The wait's progress, the options, boxes and buttons, F1 and Esc.
void frmSQLServer::conecta()
{
    // Called by servidor with the seconds waited so far. The bar stays hidden until the first
    // call, and the restore and delete handlers reset and hide it afterwards. Pumping events keeps
    // the window painted during the wait.
    servidor.AvanceEspera = [this](int segundos) {
        pgbProgreso->setVisible(true);
        pgbProgreso->setValue(qMin(segundos, 60));
        QApplication::processEvents();
    };

    // A change of option fires toggled twice, once for the button going off and once for the one
    // coming on. Testing on makes Modo run for the new mode only.
    connect(optRespaldar, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Modo(SQLServer::Respaldar);
    });
    connect(optRestaurar, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Modo(SQLServer::Restaurar);
    });
    connect(optEliminar, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Modo(SQLServer::Eliminar);
    });
    connect(stBaseDeDatos, &QComboBox::currentIndexChanged, this, [this] { eligeBase(); });
    // textChanged also fires when code sets the text, so a path put there by eligeBase or
    // cbExaminar_Click updates the buttons just as typing does.
    connect(stDestino, &QLineEdit::textChanged, this, [this] { destinoCambiado(); });
    connect(stBaseDeDatosNueva, &QLineEdit::textChanged, this, [this] { nuevaCambiada(); });
    connect(cbExaminar, &chameleonButton::Click, this, [this] { cbExaminar_Click(); });
    connect(sbRespaldar, &chameleonButton::Click, this, [this] { sbRespaldar_Click(); });
    connect(sbRestaurar, &chameleonButton::Click, this, [this] { sbRestaurar_Click(); });
    connect(sbEliminar, &chameleonButton::Click, this, [this] { sbEliminar_Click(); });
    connect(sbSalir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
    connect(imgHelp, &chameleonButton::Click, this, [this] { imgHelp_Click(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] { imgHelp_Click(); });
    // Esc closes the window from any of its controls.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Administracion::CierraVentana(this); });
}

void frmSQLServer::imgHelp_Click()
{
    MsgBox(SQLServer::TextoAyuda(), vbQuestion, QStringLiteral("Ayuda acerca de ") + windowTitle());
}

void frmSQLServer::Activada()
{
    // The constructor has already filled the window, so only the initial focus is left for the
    // first activation.
    if (!primeraActivacion_) return;
    primeraActivacion_ = false;
    optRespaldar->setFocus();
}

// Fills the list at most once. The mark is set only after the names have been added, so a load
// that failed is tried again the next time the backup or delete mode is entered.
void frmSQLServer::cargaLista()
{
    if (listaCargada_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        stBaseDeDatos->addItems(servidor.ListaBasesDatos());
        listaCargada_ = true;
    } catch (const db::DbError& e) {
        MsgBox(e.description(), vbCritical);
    }
    // Adding items to an empty combo box selects the first one. Clearing the selection keeps a
    // database nobody chose from becoming the target of a backup or a deletion.
    stBaseDeDatos->setCurrentIndex(-1);
    QApplication::restoreOverrideCursor();
}

void frmSQLServer::Modo(int accion)
{
    // Stored before anything else because the clear() calls below can fire nuevaCambiada and
    // destinoCambiado, which read the mode from here.
    servidor.bytAccion = accion;
    const bool respaldo = accion == SQLServer::Respaldar;
    const bool restaura = accion == SQLServer::Restaurar;
    const bool elimina = accion == SQLServer::Eliminar;
    stBaseDeDatos->setVisible(!restaura);
    stBaseDeDatos->setEnabled(!restaura);
    stBaseDeDatosNueva->setVisible(restaura);
    stBaseDeDatosNueva->clear();
    lblBaseDeDatos->setText(restaura ? QStringLiteral("Nueva &base de datos:") : QStringLiteral("&Base de datos:"));
    // The label's Alt key follows whichever of the two boxes is visible.
    lblBaseDeDatos->setBuddy(restaura ? static_cast<QWidget*>(stBaseDeDatosNueva) : stBaseDeDatos);
    for (QWidget* w :
         {static_cast<QWidget*>(slblAccion), static_cast<QWidget*>(stDestino), static_cast<QWidget*>(cbExaminar)})
        w->setVisible(!elimina);
    stDestino->clear();
    slblAccion->setText(respaldo ? kRespaldoDestino : kRespaldoOrigen);
    stDestino->setStatusTip(respaldo ? QStringLiteral("Nombre del archivo de respaldo destino")
                                     : QStringLiteral("Nombre del archivo de respaldo origen"));
    stDatos->clear();
    // Deletion names no file: where the database lives shows for backup and restore.
    lblDatos->setVisible(!elimina);
    stDatos->setVisible(!elimina);
    slblRespaldo->setVisible(respaldo);
    slblRespaldo->clear();
    lblPrecaucion->setVisible(elimina);
    chkReemplazar->setVisible(restaura);
    chkReemplazar->setChecked(false);
    // Set after the clearing above, whose signals may have switched these buttons off. Restore is
    // enabled by the mode alone, even with an empty source, so its handler has to check for
    // missing fields itself.
    sbRespaldar->setEnabled(respaldo && !stBaseDeDatos->currentText().isEmpty());
    sbRestaurar->setEnabled(restaura);
    sbEliminar->setEnabled(elimina);
    // A restore takes a typed name and needs no list.
    if (!restaura) cargaLista();
    // The destination was cleared above, but the list keeps its selection. Returning to backup
    // mode therefore proposes a path again for the same database.
    if (respaldo) eligeBase();
}

// Shows the chosen database's data file and, in backup mode, proposes the destination. The
// proposal replaces whatever path was in the box, including one typed by hand, and is built from
// the current date and time on every call.
void frmSQLServer::eligeBase()
{
    const QString nombre = stBaseDeDatos->currentText().trimmed();
    stDatos->setText(servidor.DevuelveDatos(nombre));
    if (servidor.bytAccion != SQLServer::Respaldar || nombre.isEmpty()) return;
    const QString archivo = SQLServer::NombreRespaldo(nombre, QDateTime::currentDateTime());
    QString carpeta = servidor.CarpetaRespaldos();
    // Adds a separator only where one is missing: on Windows "D:\Respaldos" gains a "\", while
    // "D:/Respaldos/" stays as it is.
    if (!carpeta.endsWith(u'/') && !carpeta.endsWith(u'\\')) carpeta += QDir::separator();
    stDestino->setText(carpeta + archivo);
    slblRespaldo->setText(archivo);
    // Said outright because textChanged does not fire when the new path equals the old one.
    sbRespaldar->setEnabled(true);
}

// The same box holds the destination of a backup and the source of a restore, so the mode decides
// which button follows it. A path made only of blanks counts as empty, and in delete mode neither
// button is touched.
void frmSQLServer::destinoCambiado()
{
    const bool hay = !stDestino->text().trimmed().isEmpty();
    if (servidor.bytAccion == SQLServer::Respaldar) sbRespaldar->setEnabled(hay);
    if (servidor.bytAccion == SQLServer::Restaurar) sbRestaurar->setEnabled(hay);
}

void frmSQLServer::nuevaCambiada()
{
    // Modo clears this box in the other modes too. Without the test, that would overwrite the data
    // file shown for the database chosen in the list.
    if (servidor.bytAccion == SQLServer::Restaurar)
        stDatos->setText(servidor.DevuelveDatos(stBaseDeDatosNueva->text()));
}

void frmSQLServer::cbExaminar_Click()
{
    const QString actual = stDestino->text().trimmed();
    // The dialog opens in the folder of the path already in the box, or in the backup folder if
    // the box is empty.
    const QString carpeta = actual.isEmpty() ? servidor.CarpetaRespaldos() : GlobalesResp::CarpetaDeRuta(actual);
    // A backup may name a file that does not exist yet, so it asks through a save dialog; a
    // restore has to pick one to read.
    const QString elegido = servidor.bytAccion == SQLServer::Respaldar
                                ? ui().saveFileName(QStringLiteral("Respaldo destino"), carpeta, kFiltroRespaldos)
                                : ui().openFileName(QStringLiteral("Respaldo origen"), carpeta, kFiltroRespaldos);
    // No file was picked, so the path and the proposed name stay as they were.
    if (elegido.isEmpty()) return;
    stDestino->setText(QDir::toNativeSeparators(elegido));
    slblRespaldo->setText(nombreMostrado(elegido));
    stDestino->setFocus();
    if (servidor.bytAccion != SQLServer::Restaurar) return;
    // The restored database is proposed under the backup's name.
    if (stBaseDeDatosNueva->text().isEmpty()) {
        QString propuesto = slblRespaldo->text();
        // Cuts the extension that nombreMostrado left joined to the name: "VENTAS_2024BAK" gives
        // "VENTAS_2024". This holds for an extension of three letters. A name the user has already
        // typed is not replaced.
        propuesto.chop(3);
        stBaseDeDatosNueva->setText(propuesto);
    }
    // The result is not tested here. sbRestaurar_Click asks again and stops on failure, since the
    // path can still be edited after browsing.
    servidor.DevuelveFileList(elegido);
}

void frmSQLServer::sbRespaldar_Click()
{
    const QString nombre = baseElegida(stBaseDeDatos, "respaldar");
    if (nombre.isEmpty()) return;
    const QString destino = stDestino->text().trimmed();
    if (destino.isEmpty()) {
        MsgBox(QStringLiteral("Especifique el nombre del archivo de respaldo."), vbInformation, kCaption);
        stDestino->setFocus();
        return;
    }
    // Only an explicit Yes goes on to overwrite the file; No and Cancel both leave it alone.
    if (QFileInfo::exists(destino) &&
        MsgBox(QStringLiteral("Esta carpeta ya contiene un archivo con el nombre\r\n") + destino +
                   QStringLiteral(".\r\n\r\n¿Desea reemplazar el archivo existente?"),
               vbYesNoCancel + vbQuestion) != vbYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hecho = servidor.RespaldarBD(nombre, destino);
    // Restored before the messages, so they do not show under the wait cursor.
    QApplication::restoreOverrideCursor();
    // On failure, error 76 asks the user to check the path and returns to that box, a cancellation
    // ends without a message, and the rest show servidor's own description.
    if (hecho) {
        MsgBox(QStringLiteral("La base de datos ") + nombre + QStringLiteral(" fue respaldada satisfactoriamente."),
               vbInformation, kCaption);
    } else if (servidor.ErrorNumber == 76) {
        MsgBox(QStringLiteral("No se ha encontrado la ruta del archivo de destino.\r\nFavor de verificar."),
               vbInformation, kCaption);
        stDestino->setFocus();
    } else if (servidor.ErrorNumber != db::kCancelled) {
        MsgBox(servidor.ErrorDescription, vbOKOnly);
    }
}

void frmSQLServer::sbRestaurar_Click()
{
    const QString origen = stDestino->text().trimmed();
    const QString nueva = stBaseDeDatosNueva->text().trimmed();
    // isFile is false for a folder as well as for a path that does not exist, so both stop here.
    // An empty path is left to its own message further down.
    if (!origen.isEmpty() && !QFileInfo(origen).isFile()) {
        MsgBox(QStringLiteral("No se ha encontrado el archivo\r\n") + origen +
                   QStringLiteral(".\r\n\r\nFavor de verificar."),
               vbInformation, kCaption);
        stDestino->setFocus();
        return;
    }
    // The empty test has to come first, because front() needs at least one character.
    if (!nueva.isEmpty() && nueva.front().isDigit()) {
        MsgBox(QStringLiteral("El nombre de la base de datos no puede ser sólo numérico ni empezar con un número.\r\n"
                              "Favor de verificar."),
               vbInformation, kCaption);
        stBaseDeDatosNueva->setFocus();
        return;
    }
    if (origen.isEmpty()) {
        MsgBox(QStringLiteral("Especifique el archivo de respaldo origen."), vbInformation, kCaption);
        stDestino->setFocus();
        return;
    }
    if (nueva.isEmpty()) {
        MsgBox(QStringLiteral("Especifique el nombre la base de datos a restaurar."), vbInformation, kCaption);
        stBaseDeDatosNueva->setFocus();
        return;
    }
    // Read again from the path as it stands now, which may differ from the one browsed to. On
    // failure this handler adds no message of its own and only returns the focus to the source.
    if (!servidor.DevuelveFileList(origen)) {
        stDestino->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hecho = servidor.RestaurarBD(nueva, origen, chkReemplazar->isChecked());
    QApplication::restoreOverrideCursor();
    // AvanceEspera may have left the bar visible and part full, whether the restore succeeded or
    // not.
    pgbProgreso->setValue(0);
    pgbProgreso->setVisible(false);
    if (hecho) {
        MsgBox(QStringLiteral("La base de datos ") + nueva + QStringLiteral(" fue restaurada satisfactoriamente.") +
                   servidor.Aviso,
               vbInformation, kCaption);
        // The list is not loaded a second time, so a new database is added by hand. The search
        // avoids a duplicate when an existing one was replaced.
        if (listaCargada_ && stBaseDeDatos->findText(nueva, Qt::MatchExactly) < 0) stBaseDeDatos->addItem(nueva);
        return;
    }
    // Already told: the existence message, a Cancel of the workstations' question, a cancel.
    if (servidor.ErrorNumber == SQLServer::kYaExiste || servidor.ErrorNumber == db::kCancelled ||
        servidor.ErrorDescription.isEmpty()) {
        // Aviso is normally appended to another message, as in the success text above. Here it
        // stands alone and is shown without its first two characters.
        if (!servidor.Aviso.isEmpty()) MsgBox(servidor.Aviso.mid(2), vbInformation, kCaption);
        return;
    }
    MsgBox(servidor.ErrorDescription + servidor.Aviso, vbInformation, kCaption);
}

void frmSQLServer::sbEliminar_Click()
{
    const QString nombre = baseElegida(stBaseDeDatos, "eliminar");
    if (nombre.isEmpty()) return;
    // vbDefaultButton3 makes Cancel the default answer, so a stray Enter deletes nothing.
    if (MsgBox(QStringLiteral("Está a punto de eliminar físicamente la base de datos ") + nombre +
                   QStringLiteral("\r\ny no podrá deshacer esta operación.\r\n¿Está usted seguro de eliminar la base "
                                  "de datos?"),
               vbYesNoCancel + vbQuestion + vbDefaultButton3, kCaption) != vbYes)
        return;
    // Worked out before the deletion, so the answer does not depend on what BorrarBD does to the
    // session.
    const bool propia = nombre == servidor.BaseDeSesion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hecho = servidor.BorrarBD(nombre);
    QApplication::restoreOverrideCursor();
    pgbProgreso->setValue(0);
    pgbProgreso->setVisible(false);
    const int indice = stBaseDeDatos->findText(nombre, Qt::MatchExactly);
    if (hecho) {
        if (indice >= 0) stBaseDeDatos->removeItem(indice);
        // Removing the current entry makes the combo box select a neighbour. Clearing the
        // selection keeps a second click on Eliminar from aiming at a database the user did not
        // choose.
        stBaseDeDatos->setCurrentIndex(-1);
        MsgBox(QStringLiteral("La base de datos ") + nombre + QStringLiteral(" fue eliminada satisfactoriamente."),
               vbInformation, kCaption);
        // Without its database the session ends.
        if (propia)
            if (QWidget* principal = registeredMainWindow()) principal->close();
        return;
    }
    // The list can be out of date, for example if the database was removed elsewhere since it was
    // loaded. The entry is dropped, but the main window is not closed on this path.
    if (servidor.ErrorNumber == SQLServer::kNoExiste) {
        if (indice >= 0) stBaseDeDatos->removeItem(indice);
        stBaseDeDatos->setCurrentIndex(-1);
        MsgBox(QStringLiteral("La base de datos ") + nombre +
                   QStringLiteral(" no existe, sólo se quitará de la lista de bases de datos."),
               vbInformation, kCaption);
        return;
    }
    // An empty description means there is nothing more to tell, and the handler ends without a
    // message.
    if (!servidor.ErrorDescription.isEmpty())
        MsgBox(servidor.ErrorDescription + servidor.Aviso, propia ? vbInformation : vbOKOnly,
               propia ? kCaption : QString());
}

bool frmSQLServer::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a box moves on to the next field.
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier &&
            (watched == stBaseDeDatos || watched == stBaseDeDatosNueva || watched == stDestino)) {
            // Enter on the list proposes the path afresh, with the current time, before moving on.
            if (watched == stBaseDeDatos) eligeBase();
            focusNextChild();
            // Returning true consumes the key, so the box itself does not also act on Enter. Other
            // keys and events go to the base class.
            return true;
        }
    }
    return VentanaAdministracion::eventFilter(watched, event);
}

} // namespace talvero
