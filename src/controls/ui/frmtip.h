// frmTip: the balloon tip. A small borderless window with rounded corners that shows a title
// on a yellow band, an optional icon, a close button and a multi-line text. The authorisation
// and request listings fill it with SetBalloon and show it modally; the user closes it (or a
// timer does, when the caller asks). Dragging the title moves it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace talvero {

class frmTip : public QDialog {
    Q_OBJECT

public:
    explicit frmTip(QWidget* parent = nullptr);

    // Fills and places the tip without showing it. Position and size in twips (15 to a pixel),
    // the auto-close time in milliseconds (0 never), sIcon "i", "x", "!" (newer icons) or "i9",
    // "x9", "!9" (older ones), any other value no icon. sRTFFilename is kept for the callers'
    // sake; with it empty the text takes the font too.
    void SetBalloon(const QString& sTitle, const QString& sText, int lPosX, int lPosY, const QString& sIcon,
                    bool bShowClose, int lAutoCloseAfter, int lHeight, int lWidth, const QString& sFont,
                    const QString& sRTFFilename = QString());
    void HideBalloon();
    void RoundCorners();
    // Shows the tip; with vbModal (1) it returns when the tip closes.
    void Show(int modal = 0);

    // The icon code as SetBalloon left it (lower case).
    QString IconCode() const { return iconCode_; }

    QLabel* lblTitle = nullptr;
    QLabel* imgDisplayIcon = nullptr;
    QLabel* imgX = nullptr;
    QLabel* lblX = nullptr;
    QPlainTextEdit* TxtTIP = nullptr;
    QTimer* timAutoClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutTip();
    int titleHeight() const;

    QString iconCode_;
    QImage closeUp_, closeDown_;
    bool closeVisible_ = true;
    QPoint dragFrom_; // the pointer's offset while the title is dragged by hand
};

namespace modBalloon {

// Lets the system move the window with the mouse, as a press on a title bar would (unless
// the window is maximised). False when the system cannot: the caller then moves it itself.
bool MueveVentana(QWidget* window);

} // namespace modBalloon

} // namespace talvero
