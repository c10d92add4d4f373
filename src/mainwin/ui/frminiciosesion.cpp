/*
 * Paints a flat background with three centred lines and keeps two labels in the status bar.
 * Drawing and measuring share one routine, so the end reported to other windows comes from the
 * same arithmetic as the painted text. The note is read at construction and again on activation,
 * and focus that lands here is handed on to the registered list window.
 */
#include "mainwin/ui/frminiciosesion.h"

#include "core/sesion/inicio.h"
#include "core/sesion/session.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>

namespace talvero {

FrmInicioSesion::FrmInicioSesion(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmInicioSesion"));
    setWindowTitle(QString::fromUtf8(kTituloSistema));
    setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(new QWidget(this));
    // Clicks pass through the central widget to this window, whose strong focus policy then leads
    // to focusInEvent.
    centralWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(fondo);
    setAutoFillBackground(true);

    panel1_ = new QLabel(this);
    panel2_ = new QLabel(TextoVersion(), this);
    panel1_->setObjectName(QStringLiteral("StatusBar1Panel1"));
    panel2_->setObjectName(QStringLiteral("StatusBar1Panel2"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(panel1_, 1);
    statusBar()->addPermanentWidget(panel2_);
    nota_ = NotaActualizacion(CarpetaPrograma());
}

void FrmInicioSesion::setPanel1(const QString& text)
{
    panel1_->setText(text);
}
QString FrmInicioSesion::panel1() const
{
    return panel1_->text();
}
QString FrmInicioSesion::panel2() const
{
    return panel2_->text();
}

void FrmInicioSesion::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The base class decides first, so a refused close does not emit the signal.
    if (event->isAccepted()) emit cerrada();
}

void FrmInicioSesion::changeEvent(QEvent* event)
{
    // Every activation reads the update note again (the file may change while the list waits).
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        const QString nota = NotaActualizacion(CarpetaPrograma());
        // The stored note is also what paintEvent draws, so only a different text needs a repaint.
        if (nota != nota_) {
            nota_ = nota;
            update();
        }
    }
    QMainWindow::changeEvent(event);
}

void FrmInicioSesion::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    // The pointer is null until setVentanaLista is called, and a hidden or maximized list does not
    // take the focus.
    if (lista_ && isVisible() && lista_->isVisible() && !lista_->isMaximized()) {
        lista_->activateWindow();
        lista_->setFocus();
    }
}

void FrmInicioSesion::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    textos(&painter);
}

int FrmInicioSesion::finTextos() const
{
    return textos(nullptr);
}

int FrmInicioSesion::textos(QPainter* painter) const
{
    if (painter) painter->setPen(QColor(144, 144, 144));
    // The original places the lines in twips (1440 an inch); a substitute font may be taller
    // than Times New Roman, so a line never starts above the end of the one before.
    int abajo = 0;
    auto centrado = [&](const QString& texto, int puntos, int arriba) {
        QFont font(QStringLiteral("Times New Roman"), puntos, QFont::Bold);
        const QFontMetrics fm(font);
        const int x = width() / 2 - fm.horizontalAdvance(texto) / 2;
        // At 96 dpi the second line's 700 twips give 46 pixels; if the first line ends at 62, the
        // second starts at 62.
        const int y = qMax(arriba * logicalDpiY() / 1440, abajo);
        if (painter) {
            painter->setFont(font);
            painter->drawText(x, y + fm.ascent(), texto);
        }
        // Advances without a painter too, and an empty note still takes up one line height.
        abajo = y + fm.height();
    };
    centrado(QString::fromUtf8(kFabricante), 35, 30);
    centrado(QString::fromUtf8(kTituloSistema), 35, 700);
    centrado(nota_, 15, 1400);
    return abajo;
}

} // namespace talvero
