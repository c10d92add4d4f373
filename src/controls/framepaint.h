// How the program's own frame paints itself: the background (plain or graded), the picture's
// size and place, the caption (straight in a text format of the platform's text routine, with
// an optional shadow, or turned by an angle) and the bevelled border drawn as a band of edges.
// The widget (ui/rmframe.h) keeps the properties and calls Paint.
#pragma once

#include "controls/edge.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace talvero::rmframe {

// The frame's properties that painting reads, with the values of a new frame.
struct Look {
    int borderType = BF_RECT;
    int borderWidth = 1;
    QColor backColor; // the button face of the palette when not valid
    int borderStyle = EDGE_ETCHED;
    QString caption;
    int captionAlign = 37;
    QColor foreColor = QColor(0, 0, 0);
    int borderMarginTop = 0;
    QFont font;
    QColor gradientColor1 = QColor(0, 255, 0); // 65280
    QColor gradientColor2 = QColor(0, 192, 0); // 49152
    int backgroundType = 0;                    // 0 solid, 1 left to right, 2 top to bottom
    bool captionShadow = false;
    int shadowOffsetX = 1, shadowOffsetY = 1;
    QColor shadowColor = QColor(128, 128, 128); // 8421504
    QImage picture;
    int pictureWidth = 32, pictureHeight = 32;
    int pictureAlign = 2; // 0 centre, 1 left, 2 right, 3 top, 4 bottom
    int pictureSize = 32; // 16, 20, 32 square; 99 width by height; 100 the frame less the margins
    int pictureMarginLeft = 0, pictureMarginTop = 0, pictureMarginRight = 0, pictureMarginBottom = 0;
    int captionRotationAngle = 0; // degrees
    int captionMarginLeft = 0, captionMarginTop = 0;
    int captionAutoCenter = 0;
};

// The picture's size for a frame of the given size; empty when the PictureSize value shows no
// picture.
QSize PictureSizeFor(const Look& look, const QSize& frame);
// The picture's place; empty without a picture.
QRect PictureRect(const Look& look, const QSize& frame);

// A gradient colour as the platform's gradient fill takes it: each channel c becomes the whole
// number nearest c × 65534 / 255 (16 bits); an invalid colour counts as white.
QColor GradientPoint(const QColor& colour);

// The Qt text flags for a text format of the platform's text routine (37: one line, centred
// both ways; 0: left and top; 36: one line, left, centred vertically).
int TextFlags(int format);

// The straight caption's rectangle.
QRect CaptionRect(const Look& look, const QSize& frame);
// The point a turned caption is centred on, on its base line.
QPointF TurnedCaptionAnchor(const Look& look, const QSize& frame);

// The insets of the border's edges in the order they are drawn: for i from 1 to
// int(width / 2 + 0.99), i − 1 and width − i.
QList<int> BorderInsets(int borderWidth);

void Paint(QPainter& painter, const Look& look, const QSize& frame, const EdgeColors& edges);

} // namespace talvero::rmframe
