// The two short silent animations of the program: 102 plays on the splash window, 101 in the
// about box. They are painted frame by frame in code (any clip of the same spirit serves), so
// the program carries no clip files and writes none to disk.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <optional>

class QPainter;

namespace talvero::clips {

inline constexpr int kClipAcercaDe = 101;
inline constexpr int kClipInicio = 102;

struct Clip {
    QSize size;     // the frame size; the player takes it
    int frames = 0; // frames in one loop
    int intervalMs = 0;
    void (*paint)(QPainter& painter, int frame) = nullptr;
};

// The clip of a resource number; none for a number the program does not carry.
std::optional<Clip> ClipDeRecurso(int number);
// One frame as a picture (frames count modulo the loop).
QImage RenderFrame(const Clip& clip, int frame, qreal ratio = 1.0, const QColor& background = Qt::transparent);

} // namespace talvero::clips
