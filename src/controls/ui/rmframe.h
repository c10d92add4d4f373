// RmFrame: the program's own frame, a container that paints a plain or graded background, an
// optional picture, a caption (straight, shadowed, or turned by an angle) and a bevelled
// border band. The painting rules live in controls/framepaint.h.
#pragma once

#include "controls/framepaint.h"
#include "controls/olecolor.h"

#include <QWidget>

namespace talvero {

// Declared by name only, which is enough because the class takes a bag by reference; code that
// builds or reads one needs its full declaration.
class PropertyBag;

// The look is kept in one struct, look_, which most getters read straight from. Three answers come
// from elsewhere: the background from backColor_ and the palette, the font and the enabled state
// from QWidget itself. Those three can therefore change without a call to any setter declared
// here.
class RmFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit RmFrame(QWidget* parent = nullptr);
    RmFrame(const QString& caption, QWidget* parent = nullptr);

    int BorderType() const { return look_.borderType; }
    void setBorderType(int sides);
    int BorderWidth() const { return look_.borderWidth; }
    void setBorderWidth(int width);
    // Worked out at each call from the stored number and the widget's current palette, so no
    // resolved colour is kept here that could go stale when the palette changes.
    QColor BackColor() const { return OleColor(backColor_, palette()); }
    void setBackColor(const QColor& colour);
    int BorderStyle() const { return look_.borderStyle; }
    void setBorderStyle(int kind);
    // QWidget's own state, so it also answers false while a parent is disabled, even if nobody
    // disabled the frame itself.
    bool Enabled() const { return isEnabled(); }
    QString Caption() const { return look_.caption; }
    void setCaption(const QString& caption);
    int CaptionAlign() const { return look_.captionAlign; }
    void setCaptionAlign(int format);
    QColor ForeColor() const { return look_.foreColor; }
    void setForeColor(const QColor& colour);
    int BorderMarginTop() const { return look_.borderMarginTop; }
    void setBorderMarginTop(int margin);
    QFont Font() const { return font(); }
    // Hides QWidget::setFont, which is not virtual: a call made through a QWidget pointer reaches
    // the base version and skips whatever this one adds.
    void setFont(const QFont& font);
    QColor GradientColor1() const { return look_.gradientColor1; }
    void setGradientColor1(const QColor& colour);
    QColor GradientColor2() const { return look_.gradientColor2; }
    void setGradientColor2(const QColor& colour);
    int BackgroundType() const { return look_.backgroundType; }
    void setBackgroundType(int type);
    bool CaptionShadow() const { return look_.captionShadow; }
    void setCaptionShadow(bool on);
    int ShadowOffsetX() const { return look_.shadowOffsetX; }
    void setShadowOffsetX(int offset);
    int ShadowOffsetY() const { return look_.shadowOffsetY; }
    void setShadowOffsetY(int offset);
    QColor ShadowColor() const { return look_.shadowColor; }
    void setShadowColor(const QColor& colour);
    // Hands out a QImage by value. The pixels are shared until one side writes, so the copy is
    // cheap, but drawing on it does not alter the frame: a changed picture has to go back through
    // setPicture.
    QImage Picture() const { return look_.picture; }
    void setPicture(const QImage& picture);
    int PictureWidth() const { return look_.pictureWidth; }
    void setPictureWidth(int width);
    int PictureHeight() const { return look_.pictureHeight; }
    void setPictureHeight(int height);
    int PictureAlign() const { return look_.pictureAlign; }
    void setPictureAlign(int align);
    int PictureSize() const { return look_.pictureSize; }
    void setPictureSize(int size);
    int PictureMarginLeft() const { return look_.pictureMarginLeft; }
    void setPictureMarginLeft(int margin);
    int PictureMarginTop() const { return look_.pictureMarginTop; }
    void setPictureMarginTop(int margin);
    int PictureMarginRight() const { return look_.pictureMarginRight; }
    void setPictureMarginRight(int margin);
    int PictureMarginBottom() const { return look_.pictureMarginBottom; }
    void setPictureMarginBottom(int margin);
    int CaptionRotationAngle() const { return look_.captionRotationAngle; }
    void setCaptionRotationAngle(int degrees);
    int CaptionMarginLeft() const { return look_.captionMarginLeft; }
    void setCaptionMarginLeft(int margin);
    int CaptionMarginTop() const { return look_.captionMarginTop; }
    void setCaptionMarginTop(int margin);
    // A number rather than a yes or no, unlike CaptionShadow, so callers must not treat it as a
    // flag.
    int CaptionAutoCenter() const { return look_.captionAutoCenter; }
    void setCaptionAutoCenter(int place);

    // The window's stored settings: a value equal to its default is not stored, a missing one
    // reads as its default (BorderStyle's default is 0, though a new frame starts at 6).
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Resize();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Qt reports changes of font, palette and enabled state here, the three things the getters
    // above take from the widget rather than from look_.
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so the
    // sequence is press, release, double click, release.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Stores through a setter: the value, a redraw, the announcement.
    template <typename T> void set(T& field, const T& value, const char* name);
    void redraw();

    rmframe::Look look_;
    // Kept as the raw OLE number, not as a QColor, because a system colour such as the starting
    // vbButtonFace has meaning only together with a palette; BackColor() joins the two.
    quint32 backColor_ = vbButtonFace;
    bool pressed_ = false;
};

} // namespace talvero
