/*
 * Shows the companies in a window where one can be opened, added, removed or given another
 * picture, and a small second window from which pictures are dragged onto a company. Carga reads
 * the companies into gEmpresas and rebuilds from it one model, which an icon or list view and a
 * details view share along with its selection. Buttons, keys and mouse end in the same action
 * methods, which find the company by the short name stored in its row. The passcode, the opening
 * and the exit are left to the callbacks pideClave, alAbrirEmpresa and alSalir, each tested before
 * it is called.
 */
#include "mainwin/ui/frmempresas.h"

#include "mainwin/ui/despachador_ventanas.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/sesion/empresas.h"
#include "core/sesion/inicio.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/ui/dibujo.h"
#include "mainwin/ui/frmabout.h"
#include "mainwin/ui/frminiciosesion.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace talvero {

namespace {

// The short name is stored under its own role, apart from the text shown, and code that needs the
// company of a row reads it from here.
constexpr int kRolNombreCorto = Qt::UserRole + 1;
const QString kPromptLista = QStringLiteral("Seleccione una Empresa de la lista para Entrar");

// The built-in picture of a company without one of its own: a small building.
QIcon imagenPredeterminada()
{
    return QIcon(Dibujo(48, QPen(QColor(40, 60, 90), 1.5), QColor(120, 150, 190), [](QPainter& p) {
        p.drawRect(QRectF(10, 12, 28, 32));
        p.setBrush(QColor(70, 100, 140));
        p.drawPolygon(QPolygonF({QPointF(6, 13), QPointF(24, 3), QPointF(42, 13)}));
        p.setBrush(QColor(235, 240, 250));
        // The windows start at x 14, 22 and 30 and at y 17, 25 and 33, each 4 by 4. The door is
        // painted after them because its top, at y 36, covers the lower edge of the middle window
        // of the last row.
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(14 + col * 8, 17 + fila * 8, 4, 4));
        p.setBrush(QColor(60, 40, 30));
        p.drawRect(QRectF(21, 36, 6, 8));
    }));
}

} // namespace

// The order at the end matters. The buttons must exist before habilitaBotones, the pictures must
// be loaded before Carga asks for the icon of each row, and vista_ must be read before Carga
// applies it.
FrmEmpresas::FrmEmpresas(FrmInicioSesion* inicio) : QDialog(inicio), inicio_(inicio)
{
    setObjectName(QStringLiteral("FrmEmpresas"));
    setWindowTitle(QStringLiteral("Seleccione la empresa"));
    setModal(false);
    resize(620, 400);

    modelo_ = new QStandardItemModel(0, 2, this);
    modelo_->setHorizontalHeaderLabels(
        {QStringLiteral("Nombre de la Empresa"), QStringLiteral("Servidor / Base de datos")});
    lista_ = new QListView(this);
    lista_->setObjectName(QStringLiteral("ListView1"));
    lista_->setModel(modelo_);
    lista_->setWordWrap(true);
    lista_->setUniformItemSizes(true);
    detalle_ = new QTreeView(this);
    detalle_->setObjectName(QStringLiteral("ListView1Detalle"));
    detalle_->setModel(modelo_);
    // Both views use one selection model, so the chosen company stays chosen when the view changes
    // and code may ask lista_ whichever is visible. This has to follow setModel, which gives the
    // view a selection model of its own.
    detalle_->setSelectionModel(lista_->selectionModel());
    detalle_->setRootIsDecorated(false);
    detalle_->setIconSize(QSize(16, 16));
    detalle_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    vistas_ = new QStackedWidget(this);
    vistas_->addWidget(lista_);
    vistas_->addWidget(detalle_);
    // The filter goes on the view, where the keys arrive, and on its viewport, where drags over
    // the items arrive. eventFilter handles either one.
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(lista_), static_cast<QAbstractItemView*>(detalle_)}) {
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setAcceptDrops(true);
        v->viewport()->setAcceptDrops(true);
        v->setDropIndicatorShown(true);
        v->viewport()->installEventFilter(this);
        v->installEventFilter(this);
        connect(v, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { ModInicioSesion::SeleccionaEmpresa(nombreEn(i)); });
        // Abre works from the selection, so the row is selected first.
        connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
            if (!i.isValid()) return;
            selecciona(nombreEn(i));
            Abre();
        });
    }

    auto* marco = new RmFrame(this);
    marco->setObjectName(QStringLiteral("RmFrame1"));
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(10, 12, 10, 12);
    const QStringList textos = {QStringLiteral("&Agregar"), QStringLiteral("&Eliminar"), QStringLiteral("&Vistas"),
                                QStringLiteral("&Iconos"),  QStringLiteral("&Salir"),    QStringLiteral("In&fo")};
    // A button's position in textos is the number that clicBoton switches on and that
    // habilitaBotones uses for Eliminar (1) and Iconos (3). Reordering the texts means changing
    // both.
    for (int i = 0; i < textos.size(); ++i) {
        auto* b = new chameleonButton(textos.at(i), marco);
        b->setObjectName(QStringLiteral("Sbutton1_%1").arg(i));
        b->setButtonType(3);
        b->setMinimumSize(104, 30);
        connect(b, &chameleonButton::Click, this, [this, i] { clicBoton(i); });
        columna->addWidget(b);
        botones_ << b;
    }
    columna->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(vistas_, 1);
    layout->addWidget(marco);

    ObtenVista();
    habilitaBotones();
    cargaImagenes();
    Carga();
    panel(kPromptLista);
}

// The icon chooser has the start-up window as its parent, so Qt does not delete it along with this
// one. Deleting a null pointer does nothing.
FrmEmpresas::~FrmEmpresas()
{
    delete iconos_;
}

// ---------------------------------------------------------------------------------------------
// Loading

void FrmEmpresas::cargaImagenes()
{
    imagenes_.clear();
    llavesImagenes_.clear();
    const QDir carpeta(CarpetaPrograma());
    for (const QString& archivo :
         carpeta.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QPixmap pixmap(carpeta.filePath(archivo));
        if (pixmap.isNull()) break; // a picture that fails ends the loading
        // Keys are lower case, as icono looks them up: "Logo.JPG" is kept as "logo.jpg".
        // llavesImagenes_ holds the same keys in the order of the folder listing, which is the
        // order the chooser shows.
        const QString llave = archivo.toLower();
        imagenes_.insert(llave, QIcon(pixmap));
        llavesImagenes_ << llave;
    }
}

// Any key that was not loaded gets the built-in picture. It is drawn once, at the first call: a
// pixmap needs the running application, so it could not be made as a global before that exists.
QIcon FrmEmpresas::icono(const QString& llave) const
{
    static const QIcon predeterminada = imagenPredeterminada();
    return imagenes_.value(llave.toLower(), predeterminada);
}

// Can be run again, as Agrega does: gEmpresas is emptied before the file is read, so companies do
// not pile up. The rows must exist before the remembered company can be selected in them. The
// prefix talvero:: reaches the function that returns the stored name, which the method
// ObtenEmpresa hides.
void FrmEmpresas::Carga()
{
    FijaCarpetaPrograma();
    gEmpresas.Clear();
    ModInicioSesion::LeeEmpresas(QDir(gRutaApp).filePath(QString::fromLatin1(kArchivoEmpresas)));
    llenaLista();
    ObtenEmpresa();
    // Nothing remembered yet (the first run): the first company, so that Enter opens it.
    if (talvero::ObtenEmpresa().isEmpty() && modelo_->rowCount() > 0) {
        const QString primera = nombreEn(modelo_->index(0, 0));
        ModInicioSesion::SeleccionaEmpresa(primera);
        selecciona(primera);
    }
    habilitaBotones();
    aplicaVista();
}

void FrmEmpresas::llenaLista()
{
    // Removing the rows keeps the column headings, which clearing the model would drop. appendRow
    // hands the new items over to the model, which deletes them with their row.
    modelo_->removeRows(0, modelo_->rowCount());
    for (const EmpresaPtr& e : gEmpresas.lista()) {
        auto* nombre = new QStandardItem(icono(e->ImageFile), e->NombreCorto);
        nombre->setData(e->NombreCorto, kRolNombreCorto);
        nombre->setToolTip(e->NombreCorto);
        auto* servidor = new QStandardItem(e->NombreBD + QStringLiteral(" / ") + e->DataSource);
        modelo_->appendRow({nombre, servidor});
    }
}

// Removing a company and changing its picture need at least one row. Whatever changes the number
// of rows has to call this afterwards.
void FrmEmpresas::habilitaBotones()
{
    const bool hay = modelo_->rowCount() > 0;
    botones_.at(1)->setEnabled(hay);
    botones_.at(3)->setEnabled(hay);
}

// Views 0 and 1 are two layouts of lista_, and any other value shows detalle_. Because the two
// layouts share a widget, each sets again what the other changed.
void FrmEmpresas::aplicaVista()
{
    switch (vista_) {
    case 0:
        lista_->setViewMode(QListView::IconMode);
        lista_->setIconSize(QSize(48, 48));
        lista_->setGridSize(QSize(120, 84));
        // Icon mode lets the user move the items about by default. Static keeps them in their
        // places.
        lista_->setMovement(QListView::Static);
        lista_->setResizeMode(QListView::Adjust);
        vistas_->setCurrentWidget(lista_);
        break;
    case 1:
        lista_->setViewMode(QListView::ListMode);
        lista_->setIconSize(QSize(16, 16));
        // An empty size turns off the 120 by 84 grid that the icon view leaves behind.
        lista_->setGridSize(QSize());
        lista_->setFlow(QListView::TopToBottom);
        vistas_->setCurrentWidget(lista_);
        break;
    default:
        vistas_->setCurrentWidget(detalle_);
        break;
    }
    // The change of layout can leave the current company out of sight.
    if (const QModelIndex actual = lista_->currentIndex(); actual.isValid()) vistaActiva()->scrollTo(actual);
}

// ---------------------------------------------------------------------------------------------
// Remembered choices

void FrmEmpresas::GrabaVista()
{
    talvero::GrabaVista(vista_);
}
void FrmEmpresas::ObtenVista()
{
    vista_ = talvero::ObtenVista();
}
void FrmEmpresas::GrabaEmpresa()
{
    // Reads gEmpresa, so a company must have been selected before. Abre does that just ahead of
    // this call.
    talvero::GrabaEmpresa(gEmpresa->NombreCorto);
}

// Looks for the stored company first in gEmpresas and then in the rows. If SeleccionaEmpresa
// returns false, the selection in the list is left as it is.
void FrmEmpresas::ObtenEmpresa()
{
    const QString guardada = talvero::ObtenEmpresa();
    if (guardada.isEmpty()) return;
    if (ModInicioSesion::SeleccionaEmpresa(guardada)) selecciona(guardada);
}

// Makes the first row with exactly this name, capitals included, the current one in both views. It
// touches only the list: callers that also need the company selected for the session call
// SeleccionaEmpresa themselves. A name that is not found changes nothing.
void FrmEmpresas::selecciona(const QString& nombreCorto)
{
    for (int fila = 0; fila < modelo_->rowCount(); ++fila) {
        if (modelo_->item(fila)->data(kRolNombreCorto).toString() != nombreCorto) continue;
        const QModelIndex i = modelo_->index(fila, 0);
        lista_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        vistaActiva()->scrollTo(i);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// State

int FrmEmpresas::cuenta() const
{
    return modelo_->rowCount();
}
QString FrmEmpresas::textoElemento(int fila) const
{
    return modelo_->item(fila, 0)->text();
}
QString FrmEmpresas::subElemento(int fila) const
{
    return modelo_->item(fila, 1)->text();
}
chameleonButton* FrmEmpresas::boton(int indice) const
{
    // value gives null for an index out of range, where at would stop a debug build.
    return botones_.value(indice);
}

// Must agree with aplicaVista about which widget is on top, since focus and scrolling go to the
// view returned here.
QAbstractItemView* FrmEmpresas::vistaActiva() const
{
    return vista_ == 2 ? static_cast<QAbstractItemView*>(detalle_) : static_cast<QAbstractItemView*>(lista_);
}

// Goes by the row alone, so a click on the server column of the details still gives the company's
// name. An invalid index, such as the one for empty space, gives an empty name.
QString FrmEmpresas::nombreEn(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    return modelo_->item(index.row(), 0)->data(kRolNombreCorto).toString();
}

QString FrmEmpresas::seleccionado() const
{
    // The list view selects the name only, the details view the whole row.
    const QModelIndexList elegidos = lista_->selectionModel()->selectedIndexes();
    return elegidos.isEmpty() ? QString() : nombreEn(elegidos.first());
}

void FrmEmpresas::panel(const QString& texto)
{
    if (inicio_) inicio_->setPanel1(texto);
}

// ---------------------------------------------------------------------------------------------
// Actions

void FrmEmpresas::Abre()
{
    const QString nombre = seleccionado();
    if (nombre.isEmpty()) return;
    // Selecting comes before GrabaEmpresa, which stores the name found in gEmpresa, so the company
    // opened is the one remembered for the next start.
    ModInicioSesion::SeleccionaEmpresa(nombre);
    GrabaEmpresa();
    panel(QStringLiteral("Teclee la clave para Abrir la Empresa"));
    if (iconos_) iconos_->close();
    if (alAbrirEmpresa) alAbrirEmpresa();
}

// Goes on only if pideClave is set and returns true. The list is read again after the modal window
// however that was closed, and Carga then restores the remembered company.
void FrmEmpresas::Agrega()
{
    if (iconos_) iconos_->close();
    if (!pideClave || !pideClave()) return;
    panel(QStringLiteral("Teclee los datos de la Nueva Empresa"));
    // The new-company window belongs to the company administration, a later area: it is found
    // by its name among the registered windows.
    Despachador::AbreModal(QStringLiteral("frmAgregarEmpresa"), this);
    panel(QString());
    // An empty company replaces the previous one, so that nothing of it stays in gEmpresa if Carga
    // selects none.
    gEmpresa = std::make_shared<CEmpresa>();
    Carga();
}

// The name is taken once at the start and used to the end, since the selection can change while
// the passcode is asked for and moves when rows go. The rows are removed only after EliminaEmpresa
// returns true, so a failed removal leaves the list as it was.
void FrmEmpresas::Elimina()
{
    const QString nombre = seleccionado();
    if (nombre.isEmpty()) return;
    ModInicioSesion::SeleccionaEmpresa(nombre);
    if (iconos_) iconos_->close();
    if (!pideClave || !pideClave()) return;
    if (ModInicioSesion::EliminaEmpresa(QDir(gRutaApp).filePath(QString::fromLatin1(kArchivoEmpresas)), nombre)) {
        // Removing a row moves the next one into its place. With row 2 removed, fila-- passes 2
        // and leaves 1, and the loop's increment comes back to 2, where the former row 3 now is.
        for (int fila = 0; fila < modelo_->rowCount(); ++fila)
            if (modelo_->item(fila)->data(kRolNombreCorto).toString() == nombre) modelo_->removeRow(fila--);
    }
    habilitaBotones();
}

void FrmEmpresas::CambiaVista()
{
    vista_ = VistaSiguiente(vista_, true);
    aplicaVista();
    GrabaVista();
}

// Called when a picture is dropped on a company. The change is made in memory and in the list
// before the file is written, so if writing fails the new picture stays on show while the program
// runs and the user is only told. An unknown company is ignored.
void FrmEmpresas::CambiaIcono(const QString& nombreCorto, const QString& llaveImagen)
{
    const EmpresaPtr empresa = gEmpresas.Item(nombreCorto);
    if (!empresa) return;
    empresa->ImageFile = llaveImagen;
    gEmpresa = empresa;
    for (int fila = 0; fila < modelo_->rowCount(); ++fila)
        if (modelo_->item(fila)->data(kRolNombreCorto).toString() == nombreCorto)
            modelo_->item(fila)->setIcon(icono(llaveImagen));
    if (!ModInicioSesion::GrabaEmpresas(QDir(gRutaApp).filePath(QString::fromLatin1(kArchivoEmpresas))))
        MsgBox(QStringLiteral("No se puede grabar el cambio de Icono, el archivo .MNU se esta "
                              "utilizando.\r\nPuede continuar "
                              "normalmente."),
               vbExclamation, QStringLiteral("Cambiar Icono"));
    aplicaVista();
}

// Works as a switch: with the chooser open, a second press closes it. The pictures are passed in
// the order of llavesImagenes_, and the window opens at the top right corner of this one.
void FrmEmpresas::MuestraFrmCambiaIcono(chameleonButton*)
{
    if (iconos_) {
        iconos_->close();
        return;
    }
    QList<QPair<QString, QIcon>> imagenes;
    for (const QString& llave : llavesImagenes_)
        imagenes.append({llave, imagenes_.value(llave)});
    iconos_ = new FrmCambiaIcono(this, inicio_, imagenes);
    iconos_->move(frameGeometry().topRight());
    iconos_->show();
}

// Disabling the button makes it give up the focus. It is enabled again before the action and not
// after, because Elimina may leave the list empty and habilitaBotones then has to have the last
// word on it. At the end the list takes the focus, except after Iconos, whose chooser keeps it, or
// if the action has hidden this window.
void FrmEmpresas::clicBoton(int indice)
{
    chameleonButton* b = botones_.at(indice);
    b->setEnabled(false);
    b->setEnabled(true);
    switch (indice) {
    case 0:
        Agrega();
        break;
    case 1:
        Elimina();
        break;
    case 2:
        CambiaVista();
        break;
    case 3:
        MuestraFrmCambiaIcono(b);
        break;
    case 4:
        if (alSalir) alSalir();
        break;
    case 5: {
        if (iconos_) iconos_->close();
        auto* acerca = new FrmAbout(inicio_);
        acerca->show();
        return; // the about box keeps the focus
    }
    }
    // The keys of the list (Enter, Delete, F2) work again at once.
    if (indice != 3 && isVisible()) vistaActiva()->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Events

void FrmEmpresas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    panel(kPromptLista);
    // Every time the list shows (the end of a session brings it back) it takes the keys at once.
    vistaActiva()->setFocus();
    // What follows is for the first showing only, so a window that comes back stays where the user
    // left it.
    if (activada_) return;
    activada_ = true;
    if (inicio_) CentraEnInicio();
    // With no companies the window goes straight to adding one. The call is queued so that the
    // modal windows it opens wait until this event has ended.
    if (modelo_->rowCount() == 0)
        QMetaObject::invokeMethod(
            this, [this] { Agrega(); }, Qt::QueuedConnection);
}

// Centred on the start-up window, but never over its lines (the update note the last): the
// window goes down as far as needed, up to the bottom of the screen.
void FrmEmpresas::CentraEnInicio()
{
    // Needs inicio_, which the caller checks. Example: a height of 400 not yet framed counts as
    // 432, so with the start-up window's centre at y 500 the top falls at 284. If its texts end so
    // that libre is 300, the top moves to 300. On a screen whose usable area runs from 0 to 699,
    // the limit is 700 - 432 = 268, and the window goes up to 268, over the texts.
    const QRect marco = frameGeometry();
    // Before the window system has framed the window its title bar is not counted yet.
    const int titulo = marco.height() > height() ? marco.height() - height() : 32;
    const int alto = height() + titulo;
    QPoint lugar = inicio_->geometry().center() - QPoint(marco.width(), alto) / 2;
    const int libre = inicio_->mapToGlobal(QPoint(0, inicio_->finTextos())).y() + 12;
    if (lugar.y() < libre) lugar.setY(libre);
    if (const QScreen* pantalla = inicio_->screen()) {
        const QRect disponible = pantalla->availableGeometry();
        // The outer qMax decides last, so a window taller than the screen keeps its title bar in
        // view. The 1 is there because QRect's bottom is the last row inside the area.
        lugar.setY(qMax(disponible.top(), qMin(lugar.y(), disponible.bottom() + 1 - alto)));
    }
    move(lugar);
}

void FrmEmpresas::changeEvent(QEvent* event)
{
    // Another window may have left its own text in the panel, so the prompt is put back whenever
    // this one becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) panel(kPromptLista);
    QDialog::changeEvent(event);
}

// Reached from Qt when the window itself has the key, and called by eventFilter when a view has
// it. Enter and Escape must not go on to QDialog, which would press a default button or hide the
// window without calling alSalir.
void FrmEmpresas::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Abre();
        return;
    case Qt::Key_Insert:
        Agrega();
        return;
    case Qt::Key_Delete:
        // Without a selection the panel must not ask for a passcode that nobody will request.
        if (seleccionado().isEmpty()) return;
        panel(QStringLiteral("Teclee la clave para Eliminar la Empresa"));
        Elimina();
        return;
    case Qt::Key_F2:
        CambiaVista();
        return;
    case Qt::Key_Escape:
        if (alSalir) alSalir();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The arrows step through the companies in the list's order whatever the view: in the icons,
// laid out in one row, Up and Down would do nothing, and the company Enter opens is the one the
// arrows chose.
bool FrmEmpresas::mueveConFlecha(int tecla)
{
    int paso = 0;
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Left) paso = -1;
    if (tecla == Qt::Key_Down || tecla == Qt::Key_Right) paso = 1;
    if (paso == 0 || modelo_->rowCount() == 0) return false;
    const QModelIndex actual = lista_->selectionModel()->currentIndex();
    // The ends hold: with 3 rows, Down on row 2 gives 3, which is cut back to 2. With no current
    // row any arrow goes to row 0. The empty list has already been turned away above, as clamp
    // needs an upper bound not below the lower one.
    const int fila = actual.isValid() ? std::clamp(actual.row() + paso, 0, modelo_->rowCount() - 1) : 0;
    const QString nombre = nombreEn(modelo_->index(fila, 0));
    selecciona(nombre);
    ModInicioSesion::SeleccionaEmpresa(nombre);
    return true;
}

void FrmEmpresas::closeEvent(QCloseEvent* event)
{
    // The chooser belongs to the start-up window and would stay open by itself.
    if (iconos_) iconos_->close();
    panel(QString());
    QDialog::closeEvent(event);
    // Closed by its title bar the list would leave the empty start-up window with no way back:
    // it ends the program as Salir and Esc do.
    if (event->isAccepted() && alSalir) alSalir();
}

// Returning true keeps the event from the view, and returning false lets the view have it. A
// viewport's parent is its view, and when the view itself is watched its parent is the stack, so
// the second cast finds it. vista is therefore the view in both cases.
bool FrmEmpresas::eventFilter(QObject* watched, QEvent* event)
{
    auto* vista = qobject_cast<QAbstractItemView*>(watched->parent());
    if (!vista) vista = qobject_cast<QAbstractItemView*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The list's own keys: Enter opens instead of editing, Delete, Insert and F2 act.
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Delete ||
            tecla->key() == Qt::Key_Insert || tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_Escape) {
            keyPressEvent(tecla);
            return true;
        }
        // Only the view's own key events count here. The keypad flag is ignored because arrow keys
        // may carry it, while arrows with Shift, Ctrl or Alt go on to the view.
        if (vista && watched == vista && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            mueveConFlecha(tecla->key()))
            return true;
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. Drags that
        // do not start in the chooser are left to the view.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!iconos_ || drag->source() != iconos_->lista() || !vista) return false;
        const QModelIndex i = vista->indexAt(drag->position().toPoint());
        // The current row follows the pointer, which shows the company that would receive the
        // picture. Over empty space the last one stays marked.
        if (i.isValid() && i != vista->currentIndex())
            vista->selectionModel()->setCurrentIndex(i,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!iconos_ || drop->source() != iconos_->lista() || !vista) return false;
        const QModelIndex i = vista->indexAt(drop->position().toPoint());
        // A drop on empty space is accepted but changes no company. The picture is the chooser's
        // current one, not something read from the drag's data.
        if (i.isValid()) CambiaIcono(nombreEn(i), iconos_->llaveSeleccionada());
        // Copy, because after a move the view where the drag began removes the item, and the
        // chooser would lose the picture.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The icon chooser

FrmCambiaIcono::FrmCambiaIcono(FrmEmpresas* empresas, FrmInicioSesion* inicio,
                               const QList<QPair<QString, QIcon>>& imagenes)
    : QDialog(inicio), inicio_(inicio)
{
    setObjectName(QStringLiteral("FrmCambiaIcono"));
    setWindowTitle(QStringLiteral("Iconos"));
    // Closing destroys the window, and its destructor then clears the panel. Each opening builds a
    // new chooser.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lista = new QListWidget(this);
    lista->setViewMode(QListView::IconMode);
    lista->setIconSize(QSize(48, 48));
    lista->setGridSize(QSize(64, 64));
    lista->setMovement(QListView::Static);
    // Must come after setMovement(Static), which turns dragging off.
    lista->setDragEnabled(true);
    lista->setDragDropMode(QAbstractItemView::DragOnly);
    for (const auto& [llave, icono] : imagenes) {
        auto* item = new QListWidgetItem(icono, QString(), lista);
        // The key travels with the item, as the icon has no text. It is the string that
        // CambiaIcono stores in ImageFile.
        item->setData(Qt::UserRole, llave);
        item->setToolTip(llave);
    }
    lista_ = lista;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista);
    resize(220, empresas->height());
    if (inicio_)
        inicio_->setPanel1(QStringLiteral("Para cambiar icono, seleccione y arrastre la imágen en la empresa deseada"));
}

FrmCambiaIcono::~FrmCambiaIcono()
{
    if (inicio_) inicio_->setPanel1(QString());
}

// Pressing on a picture to drag it makes it current, so during a drop this is the key of the
// dragged one. It is empty when there is no current item.
QString FrmCambiaIcono::llaveSeleccionada() const
{
    const QModelIndex i = lista_->currentIndex();
    return i.isValid() ? i.data(Qt::UserRole).toString() : QString();
}

void FrmCambiaIcono::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace talvero
