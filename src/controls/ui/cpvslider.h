// cpvSlider: the program's slider. A thumb picture dragged along a rail (a picture or a thin
// bevelled groove) chooses a whole value between min and max; a small label shows the value
// beside the thumb. The menu editor and the rights window use it to choose how many levels of
// the menu tree show. The arithmetic lives in controls/slidergeometry.h.
//
// Keyboard (the original had none): the arrow keys move one step, Page Up and Page Down a tenth
// of the range, Home and End to the ends.
#pragma once

#include "controls/slidergeometry.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace talvero {

class cpvSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    explicit cpvSlider(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& colour);
    // A max not above min, a min not below max and a value outside them are refused: the
    // setter returns false and nothing changes (the original raised "invalid property value").
    int max() const { return max_; }
    bool setMax(int maximum);
    int min() const { return min_; }
    bool setMin(int minimum); // also sets the value to the new minimum
    int value() const { return value_; }
    bool setValue(int value);
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    int RailStyle() const { return railStyle_; }
    void setRailStyle(int style);
    QImage SliderIcon() const { return sliderIcon_; }
    void setSliderIcon(const QImage& picture);
    QImage RailPicture() const { return railPicture_; }
    void setRailPicture(const QImage& picture);
    bool ShowValueTip() const { return showValueTip_; }
    void setShowValueTip(bool on);

    // The thumb's place (for the windows' tests and the label).
    QRect ThumbRect() const { return geometry_.thumb; }
    bool IsDragging() const { return dragging_; }

    QSize sizeHint() const override;

signals:
    // The left button was released over the thumb.
    void Click();
    void ArrivedFirst();
    void ArrivedLast();
    void ValueChanged();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage thumbPicture() const;
    QSize thumbSize() const;
    int track() const;
    void relayout();
    void placeThumb(double offset);
    void updateTip();
    bool horizontal() const { return orientation_ == slider::Horizontal; }

    QColor backColor_;
    int max_ = 10;
    int min_ = 0;
    int value_ = 0;
    int orientation_ = slider::Vertical;
    int railStyle_ = slider::Sunken;
    QImage sliderIcon_;
    QImage railPicture_;
    bool showValueTip_ = true;

    slider::Geometry geometry_;
    double thumbOffset_ = 0; // along the rail, exact
    bool dragging_ = false;
    int dragOffset_ = 0;
    int reported_ = 0;
    bool laying_ = false;
    QLabel* lblTip_ = nullptr;
};

} // namespace talvero
