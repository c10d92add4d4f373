// The frame: its border band, picture sizes and places, caption, gradient points, stored
// settings and mouse events.
#include "controls/framepaint.h"
#include "controls/propertybag.h"
#include "controls/ui/rmframe.h"
#include "windowfixture.h"

#include <QPainter>
#include <QSignalSpy>

using namespace talvero;
using namespace talvero::rmframe;

namespace {

// Checks the frame at two levels. The drawing rules take a Look: render paints it into an image
// whose pixels are sampled, while sizes, places and text flags are compared as numbers. Real
// RmFrame widgets then show how settings are stored and announced and how mouse events come out as
// signals. The four edge colours are fixed and all different, so a sampled pixel tells which line
// was drawn whatever the system's palette.
const EdgeColors kEdges{QColor(255, 255, 254), QColor(227, 227, 227), QColor(160, 160, 160), QColor(105, 105, 105)};

// The image starts transparent, so a pixel that Paint leaves untouched cannot pass for the opaque
// background.
QImage render(const Look& look, QSize size = QSize(100, 60))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Paint(p, look, size, kEdges);
    return image;
}

// Sets the background alone; the border keeps Look's default, so tests that want none set
// borderWidth to 0 themselves.
Look plain()
{
    Look look;
    look.backColor = QColor(10, 20, 30);
    return look;
}

bool uniform(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour) return false;
    return true;
}

} // namespace

TEST(RmFrameBorder, AWidthOfNDrawsNEdgesInward)
{
    // The insets come in pairs that close in from both ends and add up to the width less one: for
    // 4, (0, 3) then (1, 2).
    EXPECT_EQ(BorderInsets(0), QList<int>());
    EXPECT_EQ(BorderInsets(1), QList<int>({0, 0}));
    EXPECT_EQ(BorderInsets(2), QList<int>({0, 1}));
    EXPECT_EQ(BorderInsets(3), QList<int>({0, 2, 1, 1}));
    EXPECT_EQ(BorderInsets(4), QList<int>({0, 3, 1, 2}));

    Look look = plain();
    look.borderWidth = 0;
    EXPECT_TRUE(uniform(render(look), look.backColor)); // no border at all

    // An etched edge is two pixels thick even at width 1: columns 0 and 1 on the left. On the
    // right the sunken outer line shows its light side, hence highlight at 99.
    look.borderWidth = 1;
    look.borderStyle = EDGE_ETCHED;
    const QImage etched = render(look);
    EXPECT_EQ(etched.pixelColor(0, 30), kEdges.shadow);    // sunken outer line
    EXPECT_EQ(etched.pixelColor(1, 30), kEdges.highlight); // raised inner line
    EXPECT_EQ(etched.pixelColor(99, 30), kEdges.highlight);
    EXPECT_EQ(etched.pixelColor(50, 30), look.backColor);

    // The margin moves the top line down to row 15, but the background still fills the rows above
    // it.
    look.borderMarginTop = 15;
    const QImage lowered = render(look);
    EXPECT_EQ(lowered.pixelColor(50, 14), look.backColor);
    EXPECT_EQ(lowered.pixelColor(50, 15), kEdges.shadow);

    look.borderMarginTop = 0;
    look.borderType = BF_LEFT; // one side only
    const QImage left = render(look);
    EXPECT_EQ(left.pixelColor(0, 30), kEdges.shadow);
    EXPECT_EQ(left.pixelColor(50, 0), look.backColor);
}

TEST(RmFrameCaption, AnEmptyCaptionDrawsNothingNotEvenItsShadow)
{
    Look look = plain();
    look.borderWidth = 0;
    look.captionShadow = true;
    // Red differs from the background, so a shadow drawn for an empty caption would break the
    // uniform check.
    look.shadowColor = QColor(255, 0, 0);
    EXPECT_TRUE(uniform(render(look), look.backColor));
    look.caption = QStringLiteral("Empresas");
    EXPECT_FALSE(uniform(render(look), look.backColor));

    EXPECT_EQ(CaptionRect(look, QSize(100, 60)), QRect(0, 0, 100, 60));
    look.borderWidth = 2;
    look.captionMarginLeft = 5;
    // The corners given are inclusive: left 2 + 5 = 7, top 2, right 100 - 2 - 1 = 97, bottom 60 -
    // 2 - 1 = 57.
    EXPECT_EQ(CaptionRect(look, QSize(100, 60)), QRect(QPoint(7, 2), QPoint(97, 57)));
}

TEST(RmFrameCaption, TextFormatsOfTheWindows)
{
    // The formats are sums of bits: 37 is 32 + 4 + 1, and without the 1 (36) the text goes back to
    // the left.
    EXPECT_EQ(TextFlags(37), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic);
    EXPECT_EQ(TextFlags(0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic);
    EXPECT_EQ(TextFlags(36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic);
    EXPECT_EQ(TextFlags(4), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic); // centring needs one line
}

TEST(RmFramePicture, SizeAndPlaceFollowTheirSettings)
{
    Look look;
    look.picture = QImage(8, 8, QImage::Format_ARGB32);
    const QSize frame(200, 100);
    look.pictureSize = 50;
    EXPECT_TRUE(PictureRect(look, frame).isEmpty());
    look.pictureSize = 20;
    EXPECT_EQ(PictureSizeFor(look, frame), QSize(20, 20));
    look.pictureSize = 100;
    look.pictureMarginLeft = 5, look.pictureMarginRight = 15, look.pictureMarginTop = 4, look.pictureMarginBottom = 6;
    // At 100 the picture fills the frame less its margins, whatever its own 8 x 8: 200 - 5 - 15 =
    // 180 by 100 - 4 - 6 = 90.
    EXPECT_EQ(PictureSizeFor(look, frame), QSize(180, 90));

    look.pictureSize = 32;
    // Centred gives (200 - 32) / 2 = 84 and (100 - 32) / 2 = 34. Against a side, that side's
    // margin counts alone; on the other axis the difference of the two margins enters, which gives
    // y = 35 for 1 and 2, and x = 89 for 3 and 4.
    struct Case {
        int align;
        QPoint at;
    } cases[] = {
        {0, {84, 34}}, // centred, margins ignored
        {1, {5, (100 - 32 - (4 - 6)) / 2}},
        {2, {200 - 15 - 32, (100 - 32 - (4 - 6)) / 2}},
        {3, {(200 - 32 - (5 - 15)) / 2, 4}},
        {4, {(200 - 32 - (5 - 15)) / 2, 100 - 6 - 32}},
    };
    for (const Case& c : cases) {
        look.pictureAlign = c.align;
        EXPECT_EQ(PictureRect(look, frame), QRect(c.at, QSize(32, 32))) << c.align;
    }
}

TEST(RmFrameGradient, ChannelsBecomeSixteenBitsOutOf65534)
{
    // Read at 16 bits, because 8 would hide the scale: Qt's own widening of 255 gives 65535, and
    // of 128 gives 32896.
    const QRgba64 point = GradientPoint(QColor(255, 128, 0)).rgba64();
    EXPECT_EQ(point.red(), 65534);
    EXPECT_EQ(point.green(), 32895); // 128 * 65534 / 255 = 32895.498
    EXPECT_EQ(point.blue(), 0);
    EXPECT_EQ(GradientPoint(QColor()).rgba64().red(), 65534); // an invalid colour counts as white

    Look look = plain();
    look.borderWidth = 0;
    look.backgroundType = 2; // top to bottom
    look.gradientColor1 = QColor(0, 0, 0);
    look.gradientColor2 = QColor(0, 0, 255);
    const QImage graded = render(look);
    // Only the direction is checked, bluer towards the bottom; equal colours at both ends of row
    // 30 show that nothing changes sideways.
    EXPECT_LT(graded.pixelColor(50, 2).blue(), graded.pixelColor(50, 57).blue());
    EXPECT_EQ(graded.pixelColor(2, 30), graded.pixelColor(97, 30));
}

TEST(RmFrameSettings, ANewFrameStoresItsEtchedBorderAndWidthSwitchesTheSize)
{
    RmFrame frame;
    PropertyBag bag;
    frame.WriteProperties(bag);
    // Only a setting that differs from its stored default is written. A new frame has style 6
    // while the default for reading is 0, so the style must be stored.
    EXPECT_EQ(bag.names(), QStringList({"BorderStyle"}));
    EXPECT_EQ(bag.ReadProperty("BorderStyle").toInt(), 6);

    frame.setBorderStyle(0);
    PropertyBag none;
    frame.WriteProperties(none);
    EXPECT_TRUE(none.isEmpty());
    RmFrame loaded;
    // An empty bag must bring back the defaults, so the style 6 that the new frame was made with
    // becomes 0.
    loaded.ReadProperties(none);
    EXPECT_EQ(loaded.BorderStyle(), 0);
    EXPECT_EQ(loaded.BorderWidth(), 1);
    EXPECT_EQ(loaded.GradientColor1(), QColor(0, 255, 0));

    // The spy starts after setBorderStyle, so it records just what setPictureWidth announces: the
    // width, and the size that it switches to 99.
    QSignalSpy changed(&frame, &RmFrame::PropertyChanged);
    frame.setPictureWidth(48);
    EXPECT_EQ(frame.PictureSize(), 99);
    QStringList names;
    for (const auto& args : changed)
        names << args.at(0).toString();
    EXPECT_TRUE(names.contains("PictureWidth"));
    EXPECT_TRUE(names.contains("PictureSize"));
}

TEST(RmFrameEvents, ClickDoubleClickAndResize)
{
    QWidget window;
    auto* frame = new RmFrame(QStringLiteral("Empresas"), &window);
    frame->setGeometry(10, 10, 120, 60);
    uitest::showActive(window);
    // The spies are attached once the window is showing, so the first layout is not counted.
    QSignalSpy clicks(frame, &RmFrame::Click);
    QSignalSpy doubles(frame, &RmFrame::DblClick);
    QSignalSpy downs(frame, &RmFrame::MouseDown);
    QSignalSpy resizes(frame, &RmFrame::Resize);
    QTest::mouseClick(frame, Qt::LeftButton);
    QTest::mouseDClick(frame, Qt::LeftButton);
    frame->resize(150, 70);
    // A double click also sends ordinary presses and releases, so clicks and presses have only a
    // lower bound, while DblClick must come exactly once.
    EXPECT_GE(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_GE(downs.count(), 1);
    EXPECT_EQ(downs.first().at(0).toInt(), 1);
    EXPECT_GE(resizes.count(), 1);
}
