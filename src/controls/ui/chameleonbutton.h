// chameleonButton: the program's own push button. It paints its face in one of fourteen styles
// (style 3, the light-blue rounded face of the record toolbar, and style 4 are the ones the
// windows use most), shows a caption with an access key and an optional picture, follows the
// mouse with a hover look, and raises the events the windows handle under their original names
// (Click, MouseDown, KeyDown, ...). The painting rules live in controls/chameleonface.h.
//
// Keyboard: Tab reaches it; Space or Enter presses it; Alt and the access letter press it from
// anywhere in its window; the arrow keys move the focus to the previous or next control.
#pragma once

#include "controls/chameleonface.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QShortcut;

namespace talvero {

class PropertyBag;

class chameleonButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool value READ value WRITE setValue)
    // Read by the keyboard rules of the windows: Enter in a field presses the default button.
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)

public:
    // The access key answers only while the button can be seen in its window: the buttons of a
    // hidden bar take no key from the window's own buttons. Its bar calls it when shown or hidden.
    void updateShortcutState();

    explicit chameleonButton(QWidget* parent = nullptr);
    chameleonButton(const QString& caption, QWidget* parent = nullptr);
    ~chameleonButton() override;

    // Colours (scheme 2 uses them; scheme 1 takes the platform's).
    QColor BackColor() const { return look_.backColor; }
    void setBackColor(const QColor& colour);
    QColor BackOver() const { return look_.backOver; }
    void setBackOver(const QColor& colour);
    QColor ForeColor() const { return look_.foreColor; }
    void setForeColor(const QColor& colour);
    QColor ForeOver() const { return look_.foreOver; }
    void setForeOver(const QColor& colour);
    QColor MaskColor() const { return look_.maskColor; }
    void setMaskColor(const QColor& colour);

    int ButtonType() const { return look_.buttonType; }
    void setButtonType(int style);
    QString Caption() const { return look_.caption; }
    void setCaption(const QString& caption);
    bool Enabled() const { return isEnabled(); }
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool on);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool on);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool on);
    int FontSize() const;
    void setFontSize(double points);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    int ColorScheme() const { return look_.colorScheme; }
    void setColorScheme(int scheme);
    bool ShowFocusRect() const { return look_.showFocusRect; }
    void setShowFocusRect(bool on);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& icon);
    bool HandPointer() const { return handPointer_; }
    void setHandPointer(bool on);
    bool SoftBevel() const { return look_.softBevel; }
    void setSoftBevel(bool on);
    QImage PictureNormal() const { return look_.pictureNormal; }
    void setPictureNormal(const QImage& picture);
    QImage PictureOver() const { return look_.pictureOver; }
    void setPictureOver(const QImage& picture);
    int PicturePosition() const { return look_.picturePosition; }
    void setPicturePosition(int position);
    bool UseMaskColor() const { return look_.useMaskColor; }
    void setUseMaskColor(bool on);
    bool UseGreyscale() const { return look_.useGreyscale; }
    void setUseGreyscale(bool on);
    int SpecialEffect() const { return look_.specialEffect; }
    void setSpecialEffect(int effect);
    bool CheckBoxBehaviour() const { return checkBox_; }
    void setCheckBoxBehaviour(bool on);
    bool value() const { return value_; }
    void setValue(bool on);
    static QString Version() { return QStringLiteral("2.0.5"); }

    // Marks the window's default button (drawn with the default mark by styles 2 and 3); Enter
    // in a field of the window presses it (core/ui/teclado.h).
    bool isDefault() const { return isDefault_; }
    void setDefault(bool on);
    // A press from the keyboard (an access key, Enter): the button takes the focus, so the field
    // it comes from is left as by a click, and then clicks.
    Q_INVOKABLE void pressAsClick();

    // Stops drawing until Refresh.
    void DisableRefresh();
    void Refresh();

    // The design-time settings: all 23 keys written, in their order; missing keys read as
    // their defaults.
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    QChar AccessKey() const { return accessKey_; }
    // The state last drawn (up 0, down 2), the mouse over flag.
    int DrawnState() const { return drawnState_; }
    bool IsOver() const { return over_; }
    // Draws a state: returns false when nothing was drawn (drawing off, no height, or the same
    // state and caption as last time unless forced).
    bool Redraw(int state, bool force = false);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void KeyPress(int& KeyAscii);
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseOver();
    void MouseOut();
    // The focus events the windows handle on the placed control.
    void GotFocus();
    void LostFocus();
    // A property was written (under its stored key).
    void PropertyChanged(const QString& key);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void initProperties();
    void announce(const QString& key, bool redraw = true);
    void colorsChanged();
    void layoutChanged();
    void updateAccessKey();
    void updateCursor();
    void click();
    int restingState() const;
    bool designTime() const { return !shownOnce_; }

    chameleon::Look look_;
    chameleon::Colors colors_, colorsOver_;
    chameleon::Layout layout_;
    int mousePointer_ = 0;
    QPixmap mouseIcon_;
    bool handPointer_ = false;
    bool checkBox_ = false;
    bool value_ = false;
    bool isDefault_ = false;

    bool drawing_ = false;
    bool shownOnce_ = false;
    int drawnState_ = chameleon::StateUp;
    QString drawnCaption_;
    bool over_ = false;
    bool focused_ = false;
    bool leftPressed_ = false; // a left press that may still become a click
    int lastButton_ = 0;
    int lastKey_ = 0;
    QChar accessKey_;
    QPointer<QShortcut> shortcut_;
};

} // namespace talvero
