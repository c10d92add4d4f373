// How the dispatcher's openers show a window: one instance per window name, inside the main
// window's MDI area or, for a dialog, as a modeless window owned by the main window.
#include "mainwin/ui/despachador_ventanas.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "mainwin/menubarra.h"
#include "core/ui/teclado.h"
#include "core/ui/ventanas.h"
#include "core/platform/ui.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace talvero::Despachador {

namespace {

struct Lugar {
    QPointer<QWidget> principal;
    QPointer<QMdiArea> mdi;
    QHash<QString, QPointer<QWidget>> abiertas; // by window name in capitals
    QHash<QString, FabricaVentana> fabricas;    // by window name in capitals
    quint64 aperturas = 0;                      // windows shown so far (a close's return yields to a later one)
};

Lugar& lugar()
{
    static Lugar l;
    return l;
}

// When a window opened from the menu closes (or hides), the hints it left in the main window's
// status bar go with it: the field hint of panel 1 and the tip of the control under the pointer
// (a window closed by its own Salir never sees the pointer leave that button).
class LimpiaAyudas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide) {
            StatusHint::instance().clear();
            if (QWidget* principal = lugar().principal)
                if (auto* barra = principal->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
                    barra->clearMessage();
        }
        return QObject::eventFilter(objeto, evento);
    }
};

// A watcher of one window's own events, which goes with the window.
class FiltroDeVentana : public QObject {
public:
    explicit FiltroDeVentana(QWidget* ventana) : QObject(ventana), ventana_(ventana)
    {
        ventana->installEventFilter(this);
    }

protected:
    QWidget* ventana_;
};

// A window inside the MDI area that closes itself (its own Salir, the end of its work) takes
// its frame with it: the frame never stays behind empty. Once the window's close went through
// (it may refuse it), the frame closes; the window, already closed, is not asked again.
class CierraSuMarco : public FiltroDeVentana {
public:
    using FiltroDeVentana::FiltroDeVentana;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != ventana_ || evento->type() != QEvent::Close) return QObject::eventFilter(objeto, evento);
        if (cerrandoMarco_) { // the frame closing after the window: nothing more to ask it
            evento->accept();
            return true;
        }
        QTimer::singleShot(0, this, [this] {
            auto* marco = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
            // Refused, or the frame itself is what closes.
            if (!marco || ventana_->isVisible() || !marco->isVisible()) return;
            cerrandoMarco_ = true;
            marco->close();
            cerrandoMarco_ = false;
        });
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool cerrandoMarco_ = false;
};

// A window opened while the main window is not the active one (the program just started, or
// another program has the screen) is activated later, and its activation may put the focus on
// its toolbar: once that first activation has run, with what the window asked for itself, the
// window starts on its first field. Later activations are the clerk's coming back: untouched.
class EnCampoAlActivarse : public FiltroDeVentana {
public:
    using FiltroDeVentana::FiltroDeVentana;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == ventana_ && evento->type() == QEvent::ActivationChange && ventana_->isActiveWindow()) {
            ventana_->removeEventFilter(this);
            QWidget* w = ventana_;
            // After the window's own handling of the activation and the focus it queued.
            QTimer::singleShot(0, w, [w] { QTimer::singleShot(0, w, [w] { rGenerales::FocoAlPrimerCampo(w); }); });
            deleteLater();
        }
        return QObject::eventFilter(objeto, evento);
    }
};

// Where a window came from: the window that was active when it opened (another window inside
// the main window, a window of its own), or the main window itself. When the window closes while
// it is the active one, that window is the active one again, never the next in the MDI area's
// order, which would put another window in front of the clerk.
class VuelveAlQueAbrio : public QObject {
public:
    VuelveAlQueAbrio(QWidget* ventana, QWidget* vigilado) : QObject(vigilado), vigilado_(vigilado)
    {
        Lugar& l = lugar();
        if (l.mdi) origen_ = l.mdi->activeSubWindow();
        QWidget* activa = QApplication::activeWindow();
        if (activa && activa != l.principal && activa != ventana && activa != vigilado) origen_ = activa;
        vigilado->installEventFilter(this);
    }
    // Goes with the window it watches, once that has closed.
    ~VuelveAlQueAbrio() override
    {
        // Once the close has gone its way; a window shown since the close keeps the front.
        if (activa_)
            QTimer::singleShot(0, [origen = origen_, apertura = aperturaAlCerrar_] {
                if (lugar().aperturas == apertura) Vuelve(origen);
            });
        activa_ = false;
    }

    static void Vuelve(const QPointer<QWidget>& origen)
    {
        Lugar& l = lugar();
        if (!l.principal) return;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(origen.data()); marco && marco->isVisible() && l.mdi) {
            l.principal->activateWindow();
            l.mdi->setActiveSubWindow(marco);
            return;
        }
        if (origen && origen->isVisible() && origen->isWindow()) {
            origen->activateWindow();
            return;
        }
        l.principal->activateWindow();
        if (l.mdi) {
            l.mdi->setActiveSubWindow(nullptr);
            l.mdi->setFocus(Qt::OtherFocusReason);
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != vigilado_) return QObject::eventFilter(objeto, evento);
        auto* marco = qobject_cast<QMdiSubWindow*>(vigilado_);
        if (evento->type() == QEvent::Close) {
            Lugar& l = lugar();
            activa_ = marco ? (l.mdi && l.mdi->activeSubWindow() == marco) : vigilado_->isActiveWindow();
            aperturaAlCerrar_ = l.aperturas;
        } else if (evento->type() == QEvent::Hide && !marco) {
            // A dialog of its own that hides (its Esc, its Cancelar) leaves the keyboard to
            // nobody: it goes back where the dialog came from, unless the clerk is elsewhere.
            QTimer::singleShot(0, [origen = origen_, apertura = lugar().aperturas] {
                QWidget* activa = QApplication::activeWindow();
                if (lugar().aperturas == apertura && (!activa || activa == lugar().principal)) Vuelve(origen);
            });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QWidget* vigilado_;
    QPointer<QWidget> origen_;
    bool activa_ = false;
    quint64 aperturaAlCerrar_ = 0;
};

// The frame of a window inside the MDI area: Tab from a control of the window goes to the next
// control on screen.
class MarcoVentana : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    bool focusNextPrevChild(bool siguiente) override
    {
        return rGenerales::TabEnPantalla(widget(), siguiente) || QMdiSubWindow::focusNextPrevChild(siguiente);
    }
};

// ---- Access keys -------------------------------------------------------------------------------

// A control whose access key is no concern of the window: a tool of the menu editor's preview
// bar, a calendar's own month and year, a tool bar's overflow arrow.
bool ajenoALaVentana(const QWidget* w)
{
    if (w->objectName() == QLatin1String("qt_toolbar_ext_button")) return true;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("talvero::ActiveBar") || p->inherits("QCalendarWidget")) return true;
    return false;
}

// One holder of an access key in a window, with the way to give it another caption.
struct Pieza {
    PiezaConTecla tecla; // its action flag set by piezasDe
    std::function<void(const QString&)> pon;
    // A holder the keyboard reaches only once it stands in the Tab chain (a tool bar's action).
    QWidget* alTab = nullptr;
};

// Marks a holder that already got its key: when the window shows more controls later, those
// keep theirs and the newcomers take what is left.
constexpr const char* kConTecla = "talveroTeclaDada";

// The holders of access keys of a window, in the order they keep their own: the record
// toolbar's letters; then those shown before, then those shown since, each time by kind: the
// tabs, the options and check boxes, the captions that lead to a field, the buttons and tool bar
// actions. What is hidden now gets its key when it shows.
QList<Pieza> piezasDe(QWidget* forma)
{
    enum { Pestanas, Opciones, Etiquetas, Botones, Clases };
    QList<Pieza> fijas, viejas[Clases], nuevas[Clases];
    const auto pon = [&](QWidget* w, int clase, Pieza p) {
        p.tecla.boton = clase == Botones;
        (w->property(kConTecla).toBool() ? viejas : nuevas)[clase].append(std::move(p));
    };
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(forma) || ajenoALaVentana(w)) continue;
        if (auto* c = qobject_cast<chameleonButton*>(w)) {
            if (w->parentWidget() && w->parentWidget()->inherits("talvero::BtnBarra"))
                fijas.append(Pieza{{QStringLiteral("&") + c->AccessKey().toLower(), true}, {}});
            else
                pon(w, Botones, {{c->Caption()}, [c](const QString& t) { c->setCaption(t); }});
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            if (t->text().isEmpty()) continue;
            pon(w, Botones,
                {{t->text()},
                 [t](const QString& texto) {
                     if (QAction* a = t->defaultAction())
                         a->setIconText(texto);
                     else
                         t->setText(texto);
                 },
                 t});
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            pon(w, Botones, {{b->text()}, [b](const QString& t) { b->setText(t); }});
        } else if (auto* o = qobject_cast<QAbstractButton*>(w); o && o->isEnabled()) {
            pon(w, Opciones, {{o->text()}, [o](const QString& t) { o->setText(t); }});
        } else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && l->buddy()->isEnabled()) {
            // (A caption of a field that waits disabled, as a header does under a panel shown
            // over its window, leads nowhere: its letter is free for the panel.)
            pon(w, Etiquetas, {{l->text()}, [l](const QString& t) { l->setText(t); }});
        } else if (auto* p = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < p->count(); ++i)
                pon(w, Pestanas, {{p->tabText(i)}, [p, i](const QString& t) { p->setTabText(i, t); }});
        }
    }
    QList<Pieza> todas = fijas;
    for (const QList<Pieza>* grupo : {viejas, nuevas})
        for (int clase = 0; clase < Clases; ++clase)
            todas += grupo[clase];
    return todas;
}

// Every action of a window gets an access key, and no key stands twice (TeclasDeVentana); each
// holder whose caption that changes is given its new one.
void daTeclasDeAcceso(QWidget* forma)
{
    const QList<Pieza> piezas = piezasDe(forma);
    QList<PiezaConTecla> teclas;
    for (const Pieza& p : piezas)
        teclas << p.tecla;
    const QStringList captions = TeclasDeVentana(teclas);
    for (qsizetype i = 0; i < piezas.size(); ++i)
        if (captions.at(i) != piezas.at(i).tecla.caption) piezas.at(i).pon(captions.at(i));
    // A tool bar's action is pressed by the keyboard too: it stands in the Tab chain.
    for (const Pieza& p : piezas)
        if (p.alTab && !(p.alTab->focusPolicy() & Qt::TabFocus)) p.alTab->setFocusPolicy(Qt::TabFocus);
    for (QWidget* w : forma->findChildren<QWidget*>())
        if (w->isVisibleTo(forma)) w->setProperty(kConTecla, true);
}

// A window taller or wider than the work area (a 1366x768 screen) keeps the control the clerk
// reaches in view: the work area scrolls to it, its buttons at the foot included.
void MantieneALaVista(QWidget* control)
{
    QMdiArea* area = lugar().mdi;
    if (!area || !control || !area->viewport()->isAncestorOf(control)) return;
    const QRect vista = area->viewport()->rect();
    const QRect r(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    constexpr int kMargen = 8;
    const auto desplaza = [](QScrollBar* barra, int inicio, int fin, int desde, int hasta) {
        int paso = 0;
        if (fin > hasta) paso = fin - hasta + kMargen;
        if (inicio - paso < desde) paso = inicio - desde - kMargen;
        if (paso) barra->setValue(barra->value() + paso);
    };
    desplaza(area->verticalScrollBar(), r.top(), r.bottom(), vista.top(), vista.bottom());
    desplaza(area->horizontalScrollBar(), r.left(), r.right(), vista.left(), vista.right());
}

// A control a window shows later (a panel, a button that appears once a choice is made, the
// page of a tab) gets its access key as it shows, as the window's first controls got theirs.
class TeclasAlMostrarse : public QObject {
public:
    static void Instala()
    {
        static TeclasAlMostrarse* filtro = nullptr;
        if (filtro || !qApp) return;
        filtro = new TeclasAlMostrarse;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        if (w->isWindow()) return false;
        QWidget* forma = abiertaQueTiene(w);
        if (!forma || pendientes_.contains(forma)) return false;
        pendientes_.insert(forma);
        QTimer::singleShot(0, this, [this, f = QPointer<QWidget>(forma)] {
            pendientes_.remove(f.data());
            if (f && f->isVisible()) daTeclasDeAcceso(f);
        });
        return false;
    }

private:
    static QWidget* abiertaQueTiene(QWidget* w)
    {
        const auto& abiertas = lugar().abiertas;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            for (const QPointer<QWidget>& a : abiertas)
                if (a == p) return p;
            if (p->isWindow()) return nullptr;
        }
        return nullptr;
    }

    QSet<QWidget*> pendientes_;
};

void aplica(QWidget* w, const QList<Valor>& valores, bool despues)
{
    for (const Valor& v : valores)
        if (v.despues == despues) w->setProperty(v.propiedad.toLatin1().constData(), v.valor);
}

// Places a new window: an MDI child, or a window of its own owned by the main window.
void coloca(QWidget* w, Modo modo)
{
    Lugar& l = lugar();
    const bool propia = modo == Modo::PropiedadPrincipal || qobject_cast<QDialog*>(w) != nullptr || !l.mdi;
    if (propia) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (l.principal) w->setParent(l.principal, qobject_cast<QDialog*>(w) ? Qt::Dialog : Qt::Window);
        // Centred in the main window at its own size (its load centred it before it had one).
        if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
        GLOBALES::CentraForma(w);
        return;
    }
    auto* marco = new MarcoVentana;
    marco->setWidget(w);
    l.mdi->addSubWindow(marco);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    new CierraSuMarco(w);
    marco->setWindowIcon(w->windowIcon());
    // A small window still shows its whole caption (and the frame's three buttons).
    marco->adjustSize();
    const int ancho = marco->fontMetrics().horizontalAdvance(w->windowTitle()) + 4 * marco->fontMetrics().height() + 40;
    if (marco->width() < ancho) marco->resize(ancho, marco->height());
    // A window larger than the work area is fitted to it (its grid gives up the room), so the
    // toolbar at its foot stays on a 1366x768 screen; one whose fields need more room than the
    // area has keeps what they need, and the main window's work area scrolls to its foot.
    const QSize area = l.mdi->viewport()->size();
    if (!area.isEmpty() && (marco->width() > area.width() || marco->height() > area.height())) {
        const QSize minimo = marco->minimumSizeHint();
        marco->resize(std::max(minimo.width(), std::min(marco->width(), area.width())),
                      std::max(minimo.height(), std::min(marco->height(), area.height())));
    }
}

void muestra(QWidget* w, Modo modo)
{
    Lugar& l = lugar();
    ++l.aperturas;
    auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (marco && l.mdi) {
        marco->show();
        w->show();
        l.mdi->setActiveSubWindow(marco);
    } else {
        w->show();
        w->activateWindow();
    }
    if (modo == Modo::AlFrente) (marco ? static_cast<QWidget*>(marco) : w)->raise();
}

void abre(const QString& nombre, const FabricaVentana& fabrica, const Apertura& a)
{
    Lugar& l = lugar();
    const QString llave = nombre.toUpper();
    QWidget* w = l.abiertas.value(llave);
    bool nueva = false;
    if (!w) {
        w = fabrica();
        if (!w) return;
        if (w->objectName().isEmpty()) w->setObjectName(nombre);
        w->installEventFilter(new LimpiaAyudas(w));
        coloca(w, a.modo);
        auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        new VuelveAlQueAbrio(w, marco ? static_cast<QWidget*>(marco) : w);
        l.abiertas.insert(llave, w);
        rGenerales::SigueOrdenEnPantalla(w);
        nueva = true;
    }
    aplica(w, a.valores, false);
    muestra(w, a.modo);
    aplica(w, a.valores, true);
    // A window opens on its first field or grid (its load may have chosen another field).
    if (nueva) {
        QTimer::singleShot(0, w, [w] {
            daTeclasDeAcceso(w);
            // Centred by its load, a window taller or wider than the work area would start
            // above or left of it: it starts at the area's corner, and the area scrolls to the rest.
            if (auto* m = qobject_cast<QMdiSubWindow*>(w->parentWidget()); m && (m->x() < 0 || m->y() < 0))
                m->move(std::max(0, m->x()), std::max(0, m->y()));
            // Unless another window came in front meanwhile (one this window's load opened):
            // a focus given here would bring this one forward over it.
            auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            const QMdiArea* area = marco ? marco->mdiArea() : nullptr;
            if (marco ? (area && area->activeSubWindow() == marco) : w->isActiveWindow())
                rGenerales::FocoAlPrimerCampo(w);
        });
        if (!w->isActiveWindow()) new EnCampoAlActivarse(w);
    }
}

} // namespace

void RegistraVentana(const QString& ventana, FabricaVentana fabrica)
{
    lugar().fabricas.insert(ventana.toUpper(), fabrica);
    RegistraAbridor(ventana, [ventana, fabrica = std::move(fabrica)](const Apertura& a) { abre(ventana, fabrica, a); });
}

bool AbreModal(const QString& ventana, QWidget* padre)
{
    const FabricaVentana fabrica = lugar().fabricas.value(ventana.toUpper());
    if (!fabrica) return false;
    QWidget* w = fabrica();
    if (!w) return false;
    if (w->objectName().isEmpty()) w->setObjectName(ventana);
    if (padre) w->setParent(padre, w->windowFlags() | Qt::Dialog);
    rGenerales::SigueOrdenEnPantalla(w);
    auto* dialogo = qobject_cast<QDialog*>(w);
    if (dialogo) {
        dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogo->exec();
    }
    delete w;
    return dialogo != nullptr;
}

void FijaVentanaPrincipal(QWidget* principal, QMdiArea* mdi)
{
    Lugar& l = lugar();
    l.principal = principal;
    l.mdi = mdi;
    if (principal) {
        rGenerales::InstalaTecladoComun();
        TeclasAlMostrarse::Instala();
        static QMetaObject::Connection vigilaFoco;
        if (!vigilaFoco)
            vigilaFoco = QObject::connect(qApp, &QApplication::focusChanged, qApp,
                                          [](QWidget*, QWidget* ahora) { MantieneALaVista(ahora); });
    }
}

QWidget* VentanaAbierta(const QString& ventana)
{
    return lugar().abiertas.value(ventana.toUpper());
}

bool ConfirmaSalida()
{
    const auto& abiertas = lugar().abiertas;
    const bool conCaptura = std::any_of(abiertas.cbegin(), abiertas.cend(), [](const QPointer<QWidget>& w) {
        return w && w->isVisible() && rGenerales::HayCaptura(w);
    });
    if (!conCaptura) return true;
    return MsgBox(QString::fromUtf8(kPreguntaSalida), vbYesNo + vbQuestion + vbDefaultButton2,
                  QStringLiteral("SALIR")) == vbYes;
}

} // namespace talvero::Despachador
