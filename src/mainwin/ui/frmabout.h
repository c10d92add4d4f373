// FrmAbout ("Acerca de Brelith 2003"): the about box with its animation, the last-update label
// and the credits that scroll up inside their viewing box every 40 ms.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace talvero {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);
    ~FrmAbout() override;

    QString ultimaActualizacion() const;
    QString creditos() const;
    // The credits' top inside the viewing box (one pixel up per tick, starting again below).
    int posicion() const { return posicion_; }
    void avanza(); // one tick of Timer1

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* ultima_;
    QWidget* picture2_; // the viewing box
    QLabel* label1_;    // the credits
    QTimer* timer1_;
    int posicion_ = 0;
};

} // namespace talvero
