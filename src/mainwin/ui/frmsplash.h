// frmSplash: the window shown while the program starts, with its animation and the progress
// text that the start-up sequence changes. Any key closes it early; the sequence goes on.
#pragma once

#include <QWidget>

class QLabel;

namespace talvero {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    // Label1(3): the progress text.
    void setProgreso(const QString& texto);
    QString progreso() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* progreso_;
    QWidget* picture1_;
};

} // namespace talvero
