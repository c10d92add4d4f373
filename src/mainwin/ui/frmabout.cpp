/*
 * Builds the about box in its constructor and then runs two things side by side: a clip playing in
 * one widget and credits moved by a timer. The scroll state is a single number, the top of the
 * credits label, which avanza lowers and wraps. Closing destroys the dialog, and the destructor
 * stops both the timer and the clip.
 */
#include "mainwin/ui/frmabout.h"

#include "controls/ui/modavictrl.h"
#include "core/sesion/inicio.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("Acerca de Brelith 2003"));
    // The dialog deletes itself when closed, so it must be created with new and its pointer not
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString carpeta = CarpetaPrograma();

    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    // Without the clip's resource the widget gets no fixed size and the layout decides.
    if (const auto clip = clips::ClipDeRecurso(clips::kClipAcercaDe)) picture1->setFixedSize(clip->size);
    auto* titulo = new QLabel(QString::fromUtf8(kTituloSistema), this);
    QFont grande = titulo->font();
    grande.setPointSize(16);
    grande.setBold(true);
    titulo->setFont(grande);
    ultima_ = new QLabel(EtiquetaUltimaActualizacion(carpeta), this);

    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setFixedSize(360, 150);
    picture2_->setAutoFillBackground(true);
    label1_ = new QLabel(picture2_);
    QFont diez = label1_->font();
    diez.setPointSize(10);
    label1_->setFont(diez);
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setText(CreditosAcercaDe(carpeta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label1_->setFixedWidth(picture2_->width());
    label1_->adjustSize();
    // A quarter more height leaves a blank tail under the text: 160 pixels become 200.
    label1_->resize(picture2_->width(), label1_->height() + label1_->height() / 4);

    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::close);

    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(picture1);
    auto* textos = new QVBoxLayout;
    textos->addWidget(titulo);
    textos->addWidget(ultima_);
    textos->addStretch();
    cabeza->addLayout(textos, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabeza);
    layout->addWidget(picture2_, 0, Qt::AlignHCenter);
    layout->addWidget(aceptar, 0, Qt::AlignRight);
    aceptar->setFocus();
    aceptar->setDefault(true);

    // Starts just below the visible box, so the credits enter from its bottom edge.
    posicion_ = picture2_->height();
    label1_->move(0, posicion_);
    timer1_ = new QTimer(this);
    timer1_->setInterval(40);
    connect(timer1_, &QTimer::timeout, this, &FrmAbout::avanza);
    timer1_->start();
    ModAVICtrl::ReproduceAnimacionRecurso(picture1, clips::kClipAcercaDe);

    // The size must be settled first, since the centring uses rect().
    adjustSize();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

// The body runs before the child widgets are destroyed, so the clip stops while its widget still
// exists.
FrmAbout::~FrmAbout()
{
    timer1_->stop();
    ModAVICtrl::DetieneAnimacion();
}

QString FrmAbout::ultimaActualizacion() const
{
    return ultima_->text();
}
QString FrmAbout::creditos() const
{
    return label1_->text();
}

// Wraps once the whole label has left through the top: with a 150-pixel box and a 200-pixel label,
// the position runs from 150 down to -200 and returns to 150, 350 ticks or 14 seconds.
void FrmAbout::avanza()
{
    --posicion_;
    if (posicion_ <= -label1_->height()) posicion_ = picture2_->height();
    label1_->move(0, posicion_);
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace talvero
