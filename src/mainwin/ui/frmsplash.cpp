/*
 * Shows a borderless start-up window with a title, an animation and a line of progress text. The
 * constructor builds the layout, centres the window on the primary screen and starts the clip
 * inside picture1_; the destructor stops it. The window deletes itself on closing, so a caller
 * must not use its pointer after a key press has closed it.
 */
#include "mainwin/ui/frmsplash.h"

#include "controls/ui/modavictrl.h"
#include "core/sesion/inicio.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace talvero {

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(480, 300);
    setStyleSheet(QStringLiteral("#frmSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #16324f, "
                                 "stop:1 #2f6690); border: 1px solid #0b1a2a; } QLabel { color: white; }"));
    // A QWidget subclass needs this attribute to paint the background given in its style sheet.
    setAttribute(Qt::WA_StyledBackground);

    auto* titulo = new QLabel(QString::fromUtf8(kTituloSistema), this); // Label1(0)
    QFont grande = titulo->font();
    grande.setPointSize(26);
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);

    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    // When the clip is not found the widget gets no fixed size and the layout decides.
    if (const auto clip = clips::ClipDeRecurso(clips::kClipInicio)) picture1_->setFixedSize(clip->size);

    progreso_ = new QLabel(QStringLiteral("Cargando el Sistema..."), this); // Label1(3)
    progreso_->setObjectName(QStringLiteral("Label1_3"));
    progreso_->setAlignment(Qt::AlignCenter);
    auto* servidor = new QLabel(QStringLiteral("SQL Server"), this); // Label1(4)
    servidor->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addWidget(titulo);
    layout->addWidget(picture1_, 1, Qt::AlignCenter);
    layout->addWidget(progreso_);
    layout->addWidget(servidor);

    // Without a screen the window keeps its default position.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    ModAVICtrl::ReproduceAnimacionRecurso(picture1_, clips::kClipInicio);
}

frmSplash::~frmSplash()
{
    ModAVICtrl::DetieneAnimacion();
}

void frmSplash::setProgreso(const QString& texto)
{
    progreso_->setText(texto);
}
QString frmSplash::progreso() const
{
    return progreso_->text();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

} // namespace talvero
