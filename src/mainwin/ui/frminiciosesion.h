// FrmInicioSesion: the full-screen background that stays behind the company list, the login
// and the database update until the main window opens. It shows the product name, the version
// and the note of the last update; its status bar carries the company list's prompts.
#pragma once

#include <QMainWindow>

class QLabel;
class QPainter;

namespace talvero {

class FrmInicioSesion : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmInicioSesion(QWidget* parent = nullptr);

    // Panel 1 of the status bar (the company list's prompts) and panel 2 (the version).
    void setPanel1(const QString& text);
    QString panel1() const;
    QString panel2() const;
    QString notaActualizacion() const { return nota_; }

    // The window that takes the focus when this one gets it (the company list).
    void setVentanaLista(QWidget* lista) { lista_ = lista; }

    // Where the drawn lines end (the update note the last of them), in this window's
    // coordinates: the windows over this one stay below it.
    int finTextos() const;

signals:
    // The user closed the window: the program ends.
    void cerrada();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Draws the three lines when given a painter; answers where they end either way.
    int textos(QPainter* painter) const;

    QLabel* panel1_;
    QLabel* panel2_;
    QString nota_;
    QWidget* lista_ = nullptr;
};

} // namespace talvero
