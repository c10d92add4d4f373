#include "requests/ui/activacion.h"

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
            if (evento->type() == QEvent::WindowActivate) avisa();
            if (evento->type() == QEvent::Show) enlazaMdi();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Inside the MDI area the window itself is never activated: its frame is.
    void enlazaMdi()
    {
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
        if (!marco || !marco->mdiArea() || enlazado_) return;
        enlazado_ = true;
        connect(marco->mdiArea(), &QMdiArea::subWindowActivated, this, [this, marco](QMdiSubWindow* activa) {
            if (activa == marco) avisa();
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
    bool enlazado_ = false;
    bool avisando_ = false;
};

} // namespace

void AlActivarse(QWidget* ventana, std::function<void()> alActivarse)
{
    new Vigia(ventana, std::move(alActivarse));
}

} // namespace talvero
