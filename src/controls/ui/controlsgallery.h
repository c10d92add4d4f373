// A window that shows every control of this folder at once (the record toolbar with all its
// buttons enabled, buttons of the styles the windows use, frames, the slider, a balloon tip
// and an animation playing), for looking at them on a real screen. Only the test suite's
// controls_gallery program opens it; no menu option does.
#pragma once

#include <QWidget>

class QLabel;

namespace talvero {

class BtnBarra;
class chameleonButton;
class cpvSlider;
class frmTip;
class RmFrame;

class ControlsGallery : public QWidget {
    Q_OBJECT
public:
    explicit ControlsGallery(QWidget* parent = nullptr);
    ~ControlsGallery() override;

    BtnBarra* BtnBarra1 = nullptr;
    cpvSlider* slNivel = nullptr;
    frmTip* tip = nullptr;
    RmFrame* fraAnimacion = nullptr;
    QLabel* lblEvento = nullptr;
    QLabel* sbStatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildSlider();
    QWidget* buildAnimation();
    void buildTip();
    void logEvent(const QString& name);
};

} // namespace talvero
