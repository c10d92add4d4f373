#include "requests/ui/activacion.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace talvero {

namespace {

class Vigia : public QObject {
public:
    Vigia(QWidget* ventana, std::function<void()> llamada)
        : QObject(ventana), ventana_(ventana), llamada_(std::move(llamada))
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == ventana_) {
            if (evento->type() == QEvent::Show) enlazaMdi();
            // Inside the MDI area every widget of the main window hears the main window's own
            // activation (after each message box, whichever child showed it): only the frame's
            // activation counts there. As a window of its own, coming back from one of its own
            // message boxes or dialogs is no new activation either.
            if (evento->type() == QEvent::WindowDeactivate && !enMdi())
                volviendoDeDialogo_ = QApplication::activeModalWidget() != nullptr;
            if (evento->type() == QEvent::WindowActivate && !enMdi()) {
                if (!volviendoDeDialogo_) avisa();
                volviendoDeDialogo_ = false;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QMdiSubWindow* marco() const { return qobject_cast<QMdiSubWindow*>(ventana_->parentWidget()); }
    bool enMdi() const { return marco() && marco()->mdiArea(); }

    // The frame becomes the active child coming from another child (a message box or the main
    // window's return from another program leaves the active child as it was: no activation).
    void enlazaMdi()
    {
        QMdiSubWindow* m = marco();
        if (!m || !m->mdiArea() || enlazado_) return;
        enlazado_ = true;
        ultimaActiva_ = m->mdiArea()->activeSubWindow();
        connect(m->mdiArea(), &QMdiArea::subWindowActivated, this, [this, m](QMdiSubWindow* activa) {
            if (!activa) return;
            const bool vuelve = activa == m && ultimaActiva_ != m;
            ultimaActiva_ = activa;
            if (vuelve) avisa();
        });
    }

    // One call per activation, however many signals announce it.
    void avisa()
    {
        if (avisando_) return;
        avisando_ = true;
        QTimer::singleShot(0, this, [this] { avisando_ = false; });
        llamada_();
    }

    QWidget* ventana_;
    std::function<void()> llamada_;
    QPointer<QMdiSubWindow> ultimaActiva_;
    bool enlazado_ = false;
    bool avisando_ = false;
    bool volviendoDeDialogo_ = false;
};

} // namespace

void AlActivarse(QWidget* ventana, std::function<void()> alActivarse)
{
    new Vigia(ventana, std::move(alActivarse));
}

} // namespace talvero
