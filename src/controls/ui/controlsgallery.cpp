// The controls gallery (see controlsgallery.h).
#include "controls/ui/controlsgallery.h"

#include "controls/pictures.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/frmtip.h"
#include "controls/ui/modavictrl.h"
#include "controls/ui/rmframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// A frame holding a group of controls, with its caption at the top left.
RmFrame* groupFrame(const QString& caption, int borderStyle, QWidget* parent)
{
    // The caption margins set here and the contents margins in frameLayout belong together: the
    // caption starts 3 pixels from the top, and the contents start at 26.
    auto* frame = new RmFrame(caption, parent);
    frame->setBorderStyle(borderStyle);
    frame->setCaptionAlign(0);
    frame->setCaptionMarginLeft(6);
    frame->setCaptionMarginTop(3);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    frame->setForeColor(QColor(0, 60, 115));
    return frame;
}

QVBoxLayout* frameLayout(RmFrame* frame)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 26, 10, 10);
    layout->setSpacing(8);
    return layout;
}

} // namespace

// Builds the window from top to bottom: heading, a middle row with the buttons beside the slider
// and the animation, the toolbar and the status row. The functions that build the middle row
// return frames which a layout here still has to place. Button clicks are connected in
// buildButtons before lblEvento exists; that works because clicks arrive only once the constructor
// has ended and the event loop runs.
ControlsGallery::ControlsGallery(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Controles de Talvero"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 4);
    root->setSpacing(8);

    auto* heading = new RmFrame(QStringLiteral("Controles de Talvero"), this);
    heading->setObjectName(QStringLiteral("fraEncabezado"));
    heading->setBackgroundType(2);
    heading->setGradientColor1(QColor(70, 110, 200));
    heading->setGradientColor2(QColor(20, 45, 110));
    heading->setForeColor(QColor(255, 255, 255));
    heading->setCaptionShadow(true);
    heading->setShadowColor(QColor(0, 0, 0));
    heading->setBorderStyle(5);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    heading->setMinimumHeight(44);
    root->addWidget(heading);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    // Stretch factors 3 and 2 share the spare width between the two columns. The middle row's own
    // stretch of 1 gives it the window's spare height, as the other rows have none.
    middle->addWidget(buildButtons(), 3);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(buildSlider());
    right->addWidget(buildAnimation());
    middle->addLayout(right, 2);
    root->addLayout(middle, 1);

    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    BtnBarra1->setMinimumHeight(42);
    root->addWidget(BtnBarra1);

    // The status bar the main window will have: the controls' hint shows on the left, the
    // last event raised on the right.
    auto* status = new QHBoxLayout;
    sbStatusBar = new QLabel(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setFrameShape(QFrame::StyledPanel);
    sbStatusBar->setFrameShadow(QFrame::Sunken);
    lblEvento = new QLabel(this);
    lblEvento->setObjectName(QStringLiteral("lblEvento"));
    lblEvento->setFrameShape(QFrame::StyledPanel);
    lblEvento->setFrameShadow(QFrame::Sunken);
    status->addWidget(sbStatusBar, 3);
    status->addWidget(lblEvento, 2);
    root->addLayout(status);
    connect(&StatusHint::instance(), &StatusHint::textChanged, sbStatusBar, &QLabel::setText);
    // The signal reports only later changes, so the hint already in force is copied once by hand.
    // The label is the receiver of the connection, so Qt drops it when the label is destroyed.
    sbStatusBar->setText(StatusHint::instance().text());

    // These signals take no arguments, so one member pointer type fits them and a single loop can
    // connect them. KeyDown carries two ints and is connected apart.
    const std::pair<void (BtnBarra::*)(), const char*> events[] = {
        {&BtnBarra::btnALTAClick, "btnALTAClick"},         {&BtnBarra::btnBAJAClick, "btnBAJAClick"},
        {&BtnBarra::btnCambioClick, "btnCambioClick"},     {&BtnBarra::btnINICIOClick, "btnINICIOClick"},
        {&BtnBarra::btnANTERIORClick, "btnANTERIORClick"}, {&BtnBarra::btnSIGUIENTEClick, "btnSIGUIENTEClick"},
        {&BtnBarra::btnFINClick, "btnFINClick"},           {&BtnBarra::btnLOCALIZARClick, "btnLOCALIZARClick"},
        {&BtnBarra::btnOTROClick, "btnOTROClick"},         {&BtnBarra::btnGUARDARClick, "btnGUARDARClick"},
        {&BtnBarra::btnCERRARClick, "btnCERRARClick"},     {&BtnBarra::btnCANCELARClick, "btnCANCELARClick"},
        {&BtnBarra::EntradaConMouse, "EntradaConMouse"},
    };
    for (const auto& [signal, name] : events) {
        const QString text = QString::fromLatin1(name);
        connect(BtnBarra1, signal, this, [this, text] { logEvent(text); });
    }
    // The key code comes by reference; the handler only reads it, so the gallery leaves the key as
    // it was.
    connect(BtnBarra1, &BtnBarra::KeyDown, this,
            [this](int& code, int&) { logEvent(QStringLiteral("KeyDown %1").arg(code)); });

    buildTip();
    resize(780, 470);
}

ControlsGallery::~ControlsGallery()
{
    // This body runs before QWidget's destructor deletes the children, so the animation is told to
    // stop while Picture1, the widget it plays in, still exists.
    ModAVICtrl::DetieneAnimacion();
}

QWidget* ControlsGallery::buildButtons()
{
    auto* frame = groupFrame(QStringLiteral("Botones"), 6, this);
    frame->setObjectName(QStringLiteral("fraBotones"));
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    auto* layout = frameLayout(frame);
    layout->addLayout(grid);
    layout->addStretch(1);

    // The looks the windows give their buttons: the toolbar's light blue (style 3) with a
    // picture beside or above the caption, the rounded light face (style 4), the standard
    // bevel (style 2) and the thin edge (style 7).
    struct Sample {
        int style, scheme, position;
        const char* caption;
        barra::Boton picture;
        bool enabled;
    };
    const Sample samples[] = {
        {3, 2, 0, "&Aceptar", barra::Guardar, true},    {3, 2, 2, "&Imprimir", barra::Localizar, true},
        {4, 2, 0, "&Procesar", barra::Otro, true},      {4, 2, 0, "Ca&ncelar", barra::Cancelar, true},
        {2, 1, 0, "&Buscar", barra::Localizar, true},   {7, 1, 0, "&Salir", barra::Cerrar, true},
        {3, 2, 0, "Deshabilitado", barra::Alta, false}, {2, 1, 0, "Deshabilitado", barra::Alta, false},
    };
    int i = 0;
    for (const Sample& s : samples) {
        auto* button = new chameleonButton(frame);
        button->setButtonType(s.style);
        button->setColorScheme(s.scheme);
        // Only the scheme 2 samples get colours here; the style 2 and style 7 ones use scheme 1
        // and keep what the control gives them.
        if (s.scheme == 2) {
            button->setBackColor(QColor(192, 204, 237));
            button->setBackOver(QColor(255, 224, 192));
            button->setForeColor(QColor(0, 0, 255));
            button->setForeOver(QColor(255, 0, 0));
            button->setSoftBevel(true);
            button->setSpecialEffect(1);
        }
        button->setMaskColor(QColor(255, 0, 255));
        button->setPicturePosition(s.position);
        // The picture is asked for at a ratio of at least 2: a screen at 1 or 1.25 gets 2, one at
        // 3 gets 3. The ratio is read once, while the window is being built.
        button->setPictureNormal(pictures::BarraPicture(s.picture, std::max<qreal>(2.0, devicePixelRatioF())));
        button->setCaption(QString::fromUtf8(s.caption));
        button->setEnabled(s.enabled);
        button->setMinimumSize(s.position == 2 ? QSize(110, 46) : QSize(110, 30));
        // The handler reads the caption at click time and drops the access key mark, so
        // "Ca&ncelar" is logged as "Cancelar_Click".
        connect(button, &chameleonButton::Click, this,
                [this, button] { logEvent(button->Caption().remove(QLatin1Char('&')) + QStringLiteral("_Click")); });
        // Two columns filled row by row: sample 5 goes to row 2, column 1, and the eight samples
        // take four rows.
        grid->addWidget(button, i / 2, i % 2);
        ++i;
    }
    return frame;
}

QWidget* ControlsGallery::buildSlider()
{
    auto* frame = groupFrame(QStringLiteral("Niveles del menú"), 9, this);
    frame->setObjectName(QStringLiteral("fraNivel"));
    auto* layout = frameLayout(frame);
    auto* row = new QHBoxLayout;
    auto* mostrar = new QLabel(QStringLiteral("Mostrar:"), frame);
    slNivel = new cpvSlider(frame);
    slNivel->setObjectName(QStringLiteral("slNivel"));
    slNivel->setOrientation(slider::Horizontal);
    slNivel->setBackColor(QColor(243, 245, 253));
    slNivel->setSliderIcon(pictures::SliderThumb(std::max<qreal>(2.0, devicePixelRatioF())));
    slNivel->setRailPicture(pictures::SliderRail(160, std::max<qreal>(2.0, devicePixelRatioF())));
    // The style is chosen once the rail picture is in place, so the layout it triggers can take
    // the slider's fixed size from that picture.
    slNivel->setRailStyle(slider::Picture);
    // The maximum is set before the value because setValue refuses anything above it. The minimum
    // stays at 0, so the slider offers the six values 0 to 5.
    slNivel->setMax(5);
    slNivel->setValue(2);
    slNivel->setToolTip(QStringLiteral("Seleccionar el número de niveles a mostrar"));
    auto* nivel = new QLabel(frame);
    nivel->setObjectName(QStringLiteral("lblNivel"));
    // setValue(2) raised ValueChanged before the connection below was made, so the first text has
    // to be written directly.
    nivel->setText(QStringLiteral("Nivel %1").arg(slNivel->value()));
    connect(slNivel, &cpvSlider::ValueChanged, nivel,
            [this, nivel] { nivel->setText(QStringLiteral("Nivel %1").arg(slNivel->value())); });
    row->addWidget(mostrar);
    row->addWidget(slNivel);
    row->addWidget(nivel);
    row->addStretch(1);
    layout->addLayout(row);

    // The plain sunken groove, with the value under the thumb.
    auto* row2 = new QHBoxLayout;
    auto* plain = new cpvSlider(frame);
    plain->setObjectName(QStringLiteral("slRanura"));
    plain->setOrientation(slider::Horizontal);
    plain->setRailStyle(slider::Sunken);
    plain->setMinimumWidth(180);
    plain->setMax(20);
    plain->setValue(7);
    row2->addWidget(new QLabel(QStringLiteral("Ranura:"), frame));
    row2->addWidget(plain, 1);
    layout->addLayout(row2);
    return frame;
}

QWidget* ControlsGallery::buildAnimation()
{
    fraAnimacion = groupFrame(QStringLiteral("Animación de inicio"), 4, this);
    fraAnimacion->setObjectName(QStringLiteral("fraAnimacion"));
    auto* layout = frameLayout(fraAnimacion);
    auto* picture = new QWidget(fraAnimacion);
    picture->setObjectName(QStringLiteral("Picture1"));
    const auto clip = clips::ClipDeRecurso(clips::kClipInicio);
    // When no clip is found the widget still gets a size, 160 x 48, so the frame does not
    // collapse.
    picture->setFixedSize(clip ? clip->size : QSize(160, 48));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    ModAVICtrl::ReproduceAnimacionRecurso(picture, clips::kClipInicio);
    return fraAnimacion;
}

// Prepares the balloon without showing it; showEvent places and shows it once the window has a
// position on the screen.
void ControlsGallery::buildTip()
{
    tip = new frmTip(this);
    tip->SetBalloon(QStringLiteral("PRODUCTOS DE LA SOLICITUD : 125"),
                    QStringLiteral("2 CAJA  HOJAS BLANCAS TAMAÑO CARTA\n5 PZA   TÓNER PARA IMPRESORA LÁSER\n"
                                   "10 PZA  FOLDER TAMAÑO OFICIO"),
                    0, 0, QStringLiteral("i"), true, 0, 1800, 5000, QStringLiteral("Tahoma"));
}

void ControlsGallery::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tip stands in the buttons' frame, as a listing places it under the mouse; the
    // toolbar starts with the focus, so its hint shows in the status bar.
    QTimer::singleShot(0, this, [this] {
        // This runs from the event loop, after the show has been handled. The window may have been
        // hidden meanwhile, hence the test; with the window as the timer's context, the call is
        // dropped if the window is destroyed first. Each show event starts it again.
        if (!tip || !isVisible()) return;
        tip->move(mapToGlobal(QPoint(40, 270)));
        tip->Show(0);
        // The tip has just been shown, so the window is made active again before the toolbar asks
        // for the focus; keyboard focus takes effect only in the active window.
        activateWindow();
        BtnBarra1->SetFocus();
    });
}

void ControlsGallery::logEvent(const QString& name)
{
    // Each event replaces the one before it; no list is kept.
    lblEvento->setText(QStringLiteral("Último evento: ") + name);
}

} // namespace talvero
