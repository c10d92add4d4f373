/*
 * Gives the administration windows their common parts: builders for buttons, frames and rows, a
 * guard that turns exceptions into a plain false, and a base window that reduces Qt's show,
 * activation and close events to three overridable hooks. Registration constructs no window; it
 * stores a factory under a name, and the rights are checked when the dispatcher runs that factory.
 * The new window is placed in its frame first and shown afterwards, an order showEvent relies on
 * to find the frame. One hint filter and one icon cache, created on first use, serve all callers.
 */
#include "mainwin/ui/administracion_ui.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/rmframe.h"
#include "core/servicios/globales_errores.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "mainwin/administracion.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmadminusuarios.h"
#include "mainwin/ui/frmcatgruposusuarios.h"
#include "mainwin/ui/frmcatmenu.h"
#include "mainwin/ui/frmcatusuarios.h"
#include "mainwin/ui/frmpermisosmenu.h"
#include "mainwin/ui/frmusuariosconectados.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace talvero::Administracion {

namespace {

// Writes a control's hint into the status bar when it gets the focus.
class FiltroAyuda : public QObject {
public:
    using QObject::QObject;

protected:
    // Reads the status tip at the moment of focus, so a hint changed later through PonAyuda needs
    // no further wiring.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn)
            if (auto* w = qobject_cast<QWidget*>(objeto)) StatusHint::instance().setText(w->statusTip());
        // False passes the event on; true would keep the control from handling its own focus.
        return false;
    }
};

// One filter serves all the controls, so it has no parent: it must not be destroyed with a window
// while controls of other windows still use it. Qt keeps a filter once per object, so calling
// PonAyuda again on a control does not double it.
FiltroAyuda* filtroAyuda()
{
    static auto* filtro = new FiltroAyuda;
    return filtro;
}

// A small person: a head and shoulders.
void persona(QPainter& p, QPointF centro, const QColor& color)
{
    // The offsets fit a 16x16 picture. With the centre at (8, 8) the head spans y 1.7 to 7.3, and
    // the shoulders rise from y 14 to about 9.5 between x 3 and 13.
    p.setBrush(color);
    p.drawEllipse(centro + QPointF(0, -3.5), 2.8, 2.8);
    QPainterPath hombros;
    hombros.moveTo(centro + QPointF(-5, 6));
    hombros.cubicTo(centro + QPointF(-5, 0), centro + QPointF(5, 0), centro + QPointF(5, 6));
    hombros.closeSubpath();
    p.drawPath(hombros);
}

// Names are compared exactly, capitals included. A name that matches nothing ends in the last
// branch and gets the green pair of GRUPO.
QIcon dibujaIcono(const QString& nombre)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    if (nombre == QLatin1String("BARRAMENU") || nombre == QLatin1String("BARRAINICIO")) {
        const bool inicio = nombre == QLatin1String("BARRAINICIO");
        p.setBrush(inicio ? QColor(245, 160, 40) : QColor(70, 120, 200));
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        // Boxes start at x 3.5, 7.5 and 11.5; the last ends at 14, just inside the bar's edge at
        // 14.5.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(3.5 + i * 4, 6.5, 2.5, 3));
    } else if (nombre == QLatin1String("CONIMAGEN") || nombre == QLatin1String("SINIMAGEN") ||
               nombre == QLatin1String("MENU")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        if (nombre == QLatin1String("CONIMAGEN")) {
            p.setBrush(QColor(90, 170, 90));
            p.drawRect(QRectF(4.5, 7.5, 7, 5));
            p.setBrush(QColor(240, 200, 60));
            p.drawEllipse(QPointF(6.5, 5), 1.5, 1.5);
        } else {
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(4.5, 4.5 + i * 2.5), QPointF(11.5, 4.5 + i * 2.5));
        }
    } else if (nombre == QLatin1String("USUARIO")) {
        persona(p, QPointF(8, 8), QColor(80, 130, 210));
    } else { // GRUPO, SU
        const QColor color = nombre == QLatin1String("SU") ? QColor(230, 170, 30) : QColor(90, 160, 90);
        // The darker figure goes first so that the lighter one overlaps it and stands in front.
        persona(p, QPointF(5.5, 8), color.darker(120));
        persona(p, QPointF(10.5, 9), color);
    }
    return QIcon(pixmap);
}

// The option list is captured by value because the factory runs long after this call returns. A
// null result makes the dispatcher show nothing. A window that is still open is brought back
// without the factory, hence without a new rights check.
template <class Ventana> void registra(const QString& nombre, const QStringList& opciones)
{
    Despachador::RegistraVentana(nombre, [opciones]() -> QWidget* {
        if (!VerificaPermiso(opciones)) return nullptr;
        return new Ventana;
    });
}

} // namespace

void PonAyuda(QWidget* control, const QString& ayuda)
{
    control->setStatusTip(ayuda);
    control->installEventFilter(filtroAyuda());
}

void CierraVentana(QWidget* ventana)
{
    // Inside the MDI area the direct parent is the frame. Closing the frame also asks the window
    // inside, so closeEvent can still refuse.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
}

bool Protegido(const std::function<void()>& accion)
{
    // Catches what derives from std::exception; anything else passes through to the caller. The
    // action runs once: the retry flag and the code are not looked at after the handler returns,
    // and whatever the action did before it threw is not undone here.
    try {
        accion();
        return true;
    } catch (const std::exception& e) {
        bool reintentar = false;
        int codigo = 0;
        GLOBALES::ManejaErrorADO(e, reintentar, codigo);
        return false;
    }
}

bool PuedeCerrarSegun(const std::function<bool()>& pregunta)
{
    // If pregunta throws, the assignment never happens and this initial true is the answer.
    bool cierra = true;
    Protegido([&] { cierra = pregunta(); });
    return cierra;
}

void ReconstruyeMenuPrincipal(QProgressBar* progreso)
{
    RecargaMenuPrincipal(progreso);
}

QIcon Icono(const QString& nombre)
{
    static QHash<QString, QIcon> iconos;
    auto it = iconos.find(nombre);
    if (it == iconos.end()) it = iconos.insert(nombre, dibujaIcono(nombre));
    return it.value();
}

chameleonButton* Boton(const QString& caption, const char* nombre, const QString& ayuda, QWidget* padre)
{
    auto* b = new chameleonButton(caption, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setButtonType(3);
    // Without a hint the button gets no filter, so focusing it leaves the previous control's hint
    // on the panel, whereas PonAyuda with an empty text would clear it.
    if (!ayuda.isEmpty()) {
        b->setToolTip(ayuda);
        PonAyuda(b, ayuda);
    }
    return b;
}

cpvSlider* DeslizadorNiveles(QWidget* padre)
{
    auto* s = new cpvSlider(padre);
    s->setObjectName(QStringLiteral("slNivel"));
    s->setOrientation(slider::Horizontal);
    s->setBackColor(QColor(243, 245, 253));
    s->setToolTip(QStringLiteral("Seleccionar el número de niveles a mostrar"));
    return s;
}

FilaNiveles CreaFilaNiveles(const QString& mostrar, const QString& ayudaAnterior, const QString& ayudaSiguiente,
                            QWidget* padre)
{
    // The widgets belong to padre, but the row layout has no parent until the caller adds it to
    // another layout. No signals are connected here; the caller wires the buttons and the slider.
    FilaNiveles n{};
    n.deslizador = DeslizadorNiveles(padre);
    n.anterior = Boton(QStringLiteral("<"), "btnNivelAnterior", ayudaAnterior, padre);
    n.siguiente = Boton(QStringLiteral(">"), "btnNivelSiguiente", ayudaSiguiente, padre);
    for (chameleonButton* b : {n.anterior, n.siguiente})
        b->setFixedSize(26, 22);
    n.mostrar = new QLabel(mostrar, padre);
    n.nivel = new QLabel(padre);
    n.nivel->setObjectName(QStringLiteral("lblNivel"));
    n.fila = new QHBoxLayout;
    n.fila->addWidget(n.mostrar);
    n.fila->addWidget(n.anterior);
    n.fila->addWidget(n.deslizador, 1);
    n.fila->addWidget(n.siguiente);
    n.fila->addWidget(n.nivel);
    return n;
}

RmFrame* Marco(const QString& caption, QLayout* contenido, QWidget* padre)
{
    auto* f = new RmFrame(caption, padre);
    f->setCaptionAlign(0);
    f->setCaptionMarginLeft(8);
    f->setCaptionMarginTop(4);
    f->setForeColor(QColor(31, 78, 140));
    // The top margin of 24 keeps the content below the caption, which is placed 4 from the top.
    contenido->setContentsMargins(8, 24, 8, 8);
    // The frame takes over the layout, and Qt reparents the layout's widgets to the frame,
    // whatever parent they were created with.
    f->setLayout(contenido);
    return f;
}

QProgressBar* BarraProgresoMenu(QWidget* padre)
{
    auto* progreso = new QProgressBar(padre);
    progreso->setObjectName(QStringLiteral("PBMenu"));
    // An explicit hide is needed: otherwise the bar would appear together with its parent.
    progreso->hide();
    return progreso;
}

QHBoxLayout* PieGrabarSalir(QProgressBar* progreso, QWidget* grabar, QWidget* salir)
{
    auto* pie = new QHBoxLayout;
    pie->addWidget(progreso, 1);
    // While the progress bar is hidden it takes no room in the layout; this stretch then holds the
    // two buttons at the right.
    pie->addStretch();
    pie->addWidget(grabar);
    pie->addWidget(salir);
    return pie;
}

bool BuscaClave(QWidget* padre, const QString& encabezado, const QString& tabla, const QString& campoClave,
                const QString& campoNombre, qint32& clave, QString& descripcion)
{
    Localizar dialogo(padre);
    // Replaces the whole LocalizarCampos part of the dialog, so the individual fields must be set
    // after it.
    static_cast<LocalizarCampos&>(dialogo) = CamposBusqueda(encabezado, tabla, campoClave, campoNombre, 4);
    dialogo.FldFind = 0;
    dialogo.TipoFldCve = 1;
    const qint32 elegida = dialogo.EligeCodigo().toInt();
    // A result that does not convert gives 0, so no choice, 0 and negative keys all count as
    // nothing chosen. The caller's clave and descripcion are then left as they were.
    if (elegida <= 0) return false;
    clave = elegida;
    descripcion = dialogo.Descripcion;
    return true;
}

VentanaAdministracion::VentanaAdministracion(QWidget* parent) : QWidget(parent) {}

QSize VentanaAdministracion::sizeHint() const
{
    // Until FijaTamano is called the stored size is invalid, and the layout's own hint applies.
    return tamano_.isValid() ? tamano_ : QWidget::sizeHint();
}

void VentanaAdministracion::FijaTamano(int ancho, int alto)
{
    tamano_ = QSize(ancho, alto);
    // An explicit resize also marks the widget as sized, which keeps the dispatcher from adjusting
    // a window of its own to its contents.
    resize(tamano_);
}

void VentanaAdministracion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows stop here: the window stays where the user left it, and the frame's signal is
    // not connected twice, which would double each Activada.
    if (mostrada_) return;
    mostrada_ = true;
    GLOBALES::CentraForma(this);
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(marco, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                    // Reacts to the step into the active state. Maximising a frame that is already
                    // active has the flag both before and after, so nothing runs. The queued call
                    // below can follow this one at opening, so Activada must bear being repeated.
                    if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive)) Activada();
                });
    // Once the window system has given the new window its first focus.
    QTimer::singleShot(0, this, [this] { Activada(); });
}

void VentanaAdministracion::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Covers a window of its own; one inside a frame is told through the frame's signal instead.
    // The event also arrives on losing activation, hence the isActiveWindow test.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) Activada();
}

void VentanaAdministracion::closeEvent(QCloseEvent* event)
{
    // The question comes before AlCerrar, so a refused close leaves the window untouched by its
    // closing work.
    if (!PuedeCerrar()) {
        event->ignore();
        return;
    }
    AlCerrar();
    event->accept();
}

void RegistraVentanasAdministracion()
{
    // The first text is the name the dispatcher opens the window by, the list holds the options
    // whose rights are checked. Each type must be a QWidget that can be constructed without
    // arguments.
    registra<frmCatUsuarios>(QStringLiteral("frmCatUsuarios"),
                             {QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("CATUSUARIOS")});
    registra<frmCatGruposUsuarios>(QStringLiteral("frmCatGruposUsuarios"), {QStringLiteral("CAT_GRUPOS")});
    registra<frmPermisosMenu>(QStringLiteral("frmPermisosMenu"), {QStringLiteral("ID_FRMPERMISOSMENU")});
    registra<frmCatMenu>(QStringLiteral("frmCatMenu"), {QStringLiteral("ID_CATMENU")});
    registra<frmUsuariosConectados>(QStringLiteral("frmUsuariosConectados"), {QStringLiteral("USUARIOSCONECTADO")});
    registra<frmAdminUsuarios>(QStringLiteral("frmAdminUsuarios"), {QStringLiteral("FRMADMINUSUARIOS")});
}

} // namespace talvero::Administracion
