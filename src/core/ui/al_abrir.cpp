#include "core/ui/al_abrir.h"

#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace talvero {

namespace {

// Lives on the window (its parent) until its first show, one the program asked for rather than
// the clerk's restoring it: runs the loading then and leaves.
class CargaAlAbrir : public QObject {
public:
    CargaAlAbrir(QWidget* ventana, std::function<void()> carga) : QObject(ventana), carga_(std::move(carga))
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != parent() || evento->type() != QEvent::Show || evento->spontaneous()) return false;
        objeto->removeEventFilter(this);
        deleteLater();
        const std::function<void()> carga = std::move(carga_);
        carga();
        return false;
    }

private:
    std::function<void()> carga_;
};

} // namespace

void AlAbrir(QWidget* ventana, std::function<void()> carga)
{
    new CargaAlAbrir(ventana, std::move(carga));
}

void AbreCentrada(QWidget* ventana, std::function<void()> carga)
{
    AlAbrir(ventana, [ventana, carga = std::move(carga)] {
        GLOBALES::CentraForma(ventana);
        carga();
    });
}

void EnfocaAlAbrir(QWidget* ventana, QWidget* campo)
{
    AlAbrir(ventana, [ventana, campo = QPointer<QWidget>(campo)] {
        QTimer::singleShot(0, ventana, [campo] { MenuModulo::PonFoco(campo, true); });
    });
}

} // namespace talvero
