// The animation player (see modavictrl.h).
#include "controls/ui/modavictrl.h"

#include <QPainter>
#include <QPointer>

namespace talvero {

AnimacionVentana::AnimacionVentana(const clips::Clip& clip, QWidget* pictureBox) : QWidget(pictureBox), clip_(clip)
{
    setObjectName(QStringLiteral("Animacion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(QPoint(0, 0), clip_.size));
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % std::max(1, clip_.frames);
        update();
    });
    timer_.start(clip_.intervalMs);
    show();
}

void AnimacionVentana::paintEvent(QPaintEvent*)
{
    // Painted at the screen's own resolution each frame, so the clip stays sharp when scaled.
    QPainter painter(this);
    clip_.paint(painter, frame_);
}

namespace ModAVICtrl {

namespace {

// The one animation window of the program.
QPointer<AnimacionVentana>& current()
{
    static QPointer<AnimacionVentana> window;
    return window;
}

} // namespace

void ReproduceAnimacionRecurso(QWidget* pictureBox, int resource)
{
    const std::optional<clips::Clip> clip = clips::ClipDeRecurso(resource);
    if (!pictureBox || !clip) return;
    DetieneAnimacion(); // the first window goes before the second is made
    current() = new AnimacionVentana(*clip, pictureBox);
}

void DetieneAnimacion()
{
    if (AnimacionVentana* window = current()) {
        window->stop();
        delete window;
    }
    current() = nullptr;
}

AnimacionVentana* AnimacionActual()
{
    return current();
}

} // namespace ModAVICtrl

} // namespace talvero
