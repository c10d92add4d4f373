#include "core/ui/foco_al_abrir.h"

#include "core/ui/menumodulo_ui.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace talvero {

namespace {

// Lives on the window until its first show, then leaves.
class FocoAlAbrir : public QObject {
public:
    FocoAlAbrir(QWidget* ventana, QWidget* campo) : QObject(ventana), ventana_(ventana), campo_(campo)
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != ventana_ || evento->type() != QEvent::Show) return false;
        ventana_->removeEventFilter(this);
        QTimer::singleShot(0, ventana_, [campo = campo_] { MenuModulo::PonFoco(campo, true); });
        deleteLater();
        return false;
    }

private:
    QWidget* ventana_;
    QPointer<QWidget> campo_;
};

} // namespace

void EnfocaAlAbrir(QWidget* ventana, QWidget* campo)
{
    new FocoAlAbrir(ventana, campo);
}

} // namespace talvero
