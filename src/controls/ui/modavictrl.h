// ModAVICtrl: plays one of the program's short silent animations inside a picture box of a
// window (the splash and the about box) and stops it again. One animation plays at a time in
// the whole program: starting another replaces it. The clips are painted in code
// (controls/clips.h), so nothing is written to disk and nothing has to be cleaned up.
#pragma once

#include "controls/clips.h"

#include <QTimer>
#include <QWidget>

namespace talvero {

// The animation window: a child of the picture box at its top-left corner, the size of the
// clip's frames, playing in a loop as soon as it is made.
class AnimacionVentana : public QWidget {
    Q_OBJECT
public:
    AnimacionVentana(const clips::Clip& clip, QWidget* pictureBox);

    int frame() const { return frame_; }
    bool playing() const { return timer_.isActive(); }
    void stop() { timer_.stop(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    clips::Clip clip_;
    QTimer timer_;
    int frame_ = 0;
};

namespace ModAVICtrl {

// Plays the clip of that number in the picture box, replacing any animation that plays; a
// number with no clip (or no picture box) leaves the box empty. Failures are silent.
void ReproduceAnimacionRecurso(QWidget* pictureBox, int resource);
// Stops and removes the current animation, if any.
void DetieneAnimacion();
// The animation playing now, or none.
AnimacionVentana* AnimacionActual();

} // namespace ModAVICtrl

} // namespace talvero
