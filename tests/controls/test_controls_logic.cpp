// The controls' arithmetic without widgets: the push button's colours, access keys,
// outline and faces, and the record toolbar's layout, letters and default button.
#include "controls/chameleonface.h"
#include "controls/olecolor.h"
#include "controls/propertybag.h"
#include "controls/recordbar.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::chameleon;

TEST(ControlsOleColor, StoredValuesAreRedInTheLowByte)
{
    // 192 + 204 * 256 + 237 * 65536 = 15584448. The next value goes the other way: 12640511 is 255
    // + 224 * 256 + 192 * 65536. Its red and blue differ, so swapping the bytes would show.
    EXPECT_EQ(RGB(192, 204, 237), 15584448u);
    EXPECT_EQ(OleColor(12640511), QColor(255, 224, 192));
    EXPECT_EQ(OleValue(QColor(255, 0, 255)), 16711935u);
}

TEST(ControlsPropertyBag, ValuesEqualToTheirDefaultAreNotKept)
{
    PropertyBag bag;
    // The third argument is the default, and a value equal to it is left out. BTYPE below is
    // written without one and is kept.
    bag.WriteProperty("upALTA", true, true);
    bag.WriteProperty("viCANCELAR", true, false);
    bag.WriteProperty("BTYPE", 3);
    EXPECT_EQ(bag.names(), QStringList({"viCANCELAR", "BTYPE"}));
    EXPECT_EQ(bag.ReadProperty("btype", 2).toInt(), 3); // names compare without case
    // The key is absent, so the answer is the default passed here. Reader and writer must
    // therefore name the same default, or a dropped value comes back changed.
    EXPECT_EQ(bag.ReadProperty("upALTA", true).toBool(), true);
    // Leaving the key out is not enough here: the true stored earlier has to be removed, or it
    // would be read back.
    bag.WriteProperty("viCANCELAR", false, false); // back to its default: dropped
    EXPECT_FALSE(bag.contains("viCANCELAR"));
}

TEST(ChameleonColors, DesplazaColorShiftsClampsAndHalvesForTheSoftBevel)
{
    const QColor face(192, 204, 237);
    // With soft set, the amount is halved before it is used. With scaleBlue, the blue step is
    // multiplied by blue / 192, so strong blues move further than red and green. Results are held
    // between 0 and 255.
    struct Case {
        int amount;
        bool scaleBlue, soft;
        QColor expected;
    } cases[] = {
        {48, true, true, QColor(216, 228, 255)}, // the toolbar's tinted face: blue 237 + 24*237/192 clamps
        {48, true, false, QColor(240, 252, 255)},  {-64, false, false, QColor(128, 140, 173)},
        {-192, false, false, QColor(0, 12, 45)},   {-192, false, true, QColor(96, 108, 141)},
        {-25, false, true, QColor(180, 192, 225)}, // -25 halves to -12, towards zero
        {-104, true, false, QColor(88, 100, 109)}, // blue 237 - 104*237/192 = 237 - 128
        {-250, false, false, QColor(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesplazaColor(face, c.amount, c.scaleBlue, c.soft), c.expected) << c.amount << " " << c.soft;
}

TEST(ChameleonColors, IluminaColorLightensTowardsWhite)
{
    // A zero channel rises to 176 itself, and 128 becomes 176 + 128 * 79 / 255 = 215 with the
    // fraction dropped. White stays as it is, so the result cannot pass 255.
    EXPECT_EQ(IluminaColor(QColor(0, 0, 128), 176), QColor(176, 176, 215));
    EXPECT_EQ(IluminaColor(QColor(255, 255, 255), 176), QColor(255, 255, 255));
}

// The record toolbar's buttons: soft-bevelled type 3 in colour scheme 2.
Look schemeLook()
{
    // The colour test uses this look directly and the painting tests through toolbarLook, so
    // changing a colour here shifts expected numbers in both.
    Look look;
    look.buttonType = 3;
    look.colorScheme = 2;
    look.backColor = QColor(192, 204, 237);
    look.backOver = QColor(255, 224, 192);
    look.foreColor = QColor(0, 0, 255);
    look.foreOver = QColor(255, 0, 0);
    look.softBevel = true;
    return look;
}

TEST(ChameleonColors, SchemesDeriveTheirColours)
{
    Look look = schemeLook();
    // Scheme 1, at the end of the test, is where these show: its face is the first entry, gray,
    // and its light highlight is worked out from the last, blue.
    const SystemColors system{Qt::gray, Qt::black, Qt::darkGray, Qt::lightGray, Qt::white, Qt::black, Qt::blue};

    const Colors up = DeriveColors(look, system, false);
    EXPECT_EQ(up.face, QColor(192, 204, 237));
    // Half of -64 is -32, taken from each channel of the face: 192 - 32 = 160, 204 - 32 = 172, 237
    // - 32 = 205.
    EXPECT_EQ(up.shadow, QColor(160, 172, 205));    // -64 halved
    EXPECT_EQ(up.darkShadow, QColor(96, 108, 141)); // -192 halved
    EXPECT_EQ(up.hot, QColor(128, 140, 173));       // -128 halved
    EXPECT_EQ(up.lightHot, up.face);
    EXPECT_EQ(up.tinted, QColor(216, 228, 255));

    // The mouse over: the hover face stands in for the face and everything follows it.
    const Colors over = DeriveColors(look, system, true);
    EXPECT_EQ(over.face, QColor(255, 224, 192));
    EXPECT_EQ(over.shadow, QColor(223, 192, 160));
    // From 48 halved to 24: red 255 + 24 stops at 255, green 224 + 24 = 248, and blue moves by 24
    // * 192 / 192 = 24 to 216.
    EXPECT_EQ(over.tinted, QColor(255, 248, 216));

    // Only the scheme changes. The look still carries its own face colour, but scheme 3 ignores it
    // and uses fixed greys and a dark blue.
    look.colorScheme = 3;
    const Colors grey = DeriveColors(look, system, false);
    EXPECT_EQ(grey.face, QColor(192, 192, 192));
    EXPECT_EQ(grey.hot, QColor(0, 0, 128));
    EXPECT_EQ(grey.lightHot, QColor(173, 173, 209));

    look.colorScheme = 1;
    // Over is passed as true on purpose, to show that the look's hover face is not picked up in
    // this scheme.
    const Colors platform = DeriveColors(look, system, true);
    EXPECT_EQ(platform.face, QColor(Qt::gray)); // no hover face outside scheme 2
    EXPECT_EQ(platform.lightHot, IluminaColor(QColor(Qt::blue), 176));
}

TEST(ChameleonAccessKey, TheLetterAfterTheFirstSingleAmpersand)
{
    // Ampersands are taken in pairs from the left, a pair being a literal one. In "&&&A" the first
    // two pair off and the third marks the A; in "&&b&" the last has no letter after it, so there
    // is no key. Keys come back in lower case, and a null QChar means none.
    struct Case {
        const char* caption;
        QChar key;
    } cases[] = {
        {"&Alta", 'a'},      {"a&Nt", 'n'},           {"busca&R", 'r'},  {"Sa&Lir", 'l'},
        {"&&", QChar()},     {"Uno && dos", QChar()}, {"&&x", QChar()},  {"x&&", QChar()},
        {"A && B &Cd", 'c'}, {"&&&A", 'a'},           {"&&&&", QChar()}, {"X", QChar()},
        {"&", QChar()},      {"ab&", QChar()},        {"&&b&", QChar()}, {"", QChar()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessKey(QString::fromLatin1(c.caption)), c.key) << c.caption;
}

TEST(ChameleonLayout, FocusMarksAndOutlinesFollowTheStyle)
{
    Look look;
    look.font = QFont();
    const QSize size(80, 30);
    look.buttonType = 3;
    // An inset of 4 on every side: 80 - 8 = 72 wide and 30 - 8 = 22 high.
    EXPECT_EQ(LayoutFace(look, size).focusRect, QRect(4, 4, 72, 22));
    look.buttonType = 7;
    EXPECT_EQ(LayoutFace(look, size).focusRect, QRect(3, 3, 74, 24));
    look.buttonType = 14;
    // This mark is off centre: it leaves 6 pixels at the left and top but 4 at the right and
    // bottom (80 - 6 - 70 and 30 - 6 - 20).
    EXPECT_EQ(LayoutFace(look, size).focusRect, QRect(6, 6, 70, 20));

    // At 80 by 30 the last column is 79 and the last row 29. Style 3 loses three pixels at a
    // corner: the corner itself and its neighbour along each edge.
    const QRegion rounded = FaceRegion(3, size);
    for (QPoint cut : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(79, 0), QPoint(78, 0), QPoint(79, 1),
                       QPoint(0, 29), QPoint(1, 29), QPoint(0, 28), QPoint(79, 28)})
        EXPECT_FALSE(rounded.contains(cut)) << cut.x() << "," << cut.y();
    // The first three points lie right next to the top left cut, so a cut that grew by one pixel
    // would be noticed.
    for (QPoint kept : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(40, 15)})
        EXPECT_TRUE(rounded.contains(kept));
    // Style 5 is not symmetrical: of the two top corners, it loses the right one and keeps the
    // left.
    const QRegion cut5 = FaceRegion(5, size);
    EXPECT_FALSE(cut5.contains(QPoint(79, 0)));
    EXPECT_TRUE(cut5.contains(QPoint(0, 0)));
    EXPECT_FALSE(FaceRegion(13, size).contains(QPoint(1, 1)));
    EXPECT_TRUE(FaceRegion(2, size).contains(QPoint(0, 0)));
}

TEST(ChameleonLayout, PictureAboveTheCaptionSitsTwoPixelsOverIt)
{
    Look look;
    look.caption = "&Grabar";
    look.pictureNormal = QImage(32, 32, QImage::Format_ARGB32);
    look.pictureNormal.setDevicePixelRatio(2); // 16 x 16 in the control's units
    look.picturePosition = 2;
    const Layout layout = LayoutFace(look, QSize(60, 40));
    EXPECT_EQ(layout.pictureRect.size(), QSize(16, 16));
    // QRect's bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it and adding 2 more gives the gap.
    EXPECT_EQ(layout.pictureRect.bottom() + 1 + 2, layout.captionRect.top());
    EXPECT_EQ(layout.pictureRect.left(), (60 - 16) / 2);

    // Position 0 puts the picture to the left of the caption, with a gap of 4 instead of 2. The
    // extra 1 is there because right() is also an inside pixel.
    look.picturePosition = 0;
    const Layout beside = LayoutFace(look, QSize(100, 30));
    EXPECT_EQ(beside.pictureRect.right() + 1 + 4, beside.captionRect.left());
}

namespace {

// Paints a face into an image the size of the button.
QImage paint(const Look& look, const Moment& moment, QSize size = QSize(60, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    // Magenta marks what PaintFace leaves untouched, which is how a test can tell a pixel cut away
    // by the outline from a painted one.
    image.fill(Qt::magenta);
    QPainter p(&image);
    const SystemColors system{QColor(240, 240, 240), Qt::black, QColor(160, 160, 160),
                              QColor(227, 227, 227), Qt::white, QColor(105, 105, 105),
                              QColor(0, 120, 215)};
    PaintFace(p, look, DeriveColors(look, system, moment.over), LayoutFace(look, size), size, moment);
    return image;
}

Look toolbarLook()
{
    Look look = schemeLook();
    look.caption = "&Sig";
    return look;
}

// The match is exact, so letter edges blended with the face do not count. That is why callers ask
// for none or for more than zero, not for a fixed number.
int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

TEST(ChameleonFace, Style3DrawsItsFrameCornersAndStates)
{
    const Look look = toolbarLook();
    const QImage up = paint(look, Moment{});
    // The expected colours are stored values with red in the low byte: 7552000 is 60 * 256 + 115 *
    // 65536, that is red 0, green 60, blue 115.
    EXPECT_EQ(up.pixelColor(0, 20), OleColor(7552000)); // the frame
    EXPECT_EQ(up.pixelColor(30, 39), OleColor(7552000));
    EXPECT_EQ(up.pixelColor(1, 1), OleColor(8080656));                                     // a corner pixel inside it
    EXPECT_EQ(up.pixelColor(0, 0), QColor(Qt::magenta));                                   // cut away by the outline
    // The bevel starts from the tinted face, not the plain one. 16 halves to 8, giving 216 + 8 =
    // 224 and 228 + 8 = 236, while blue stays at its limit of 255.
    EXPECT_EQ(up.pixelColor(30, 1), DesplazaColor(QColor(216, 228, 255), 16, true, true)); // the bevel's top row

    Moment hovered;
    hovered.over = true;
    EXPECT_EQ(paint(look, hovered).pixelColor(30, 2), OleColor(13562879));

    Moment focused;
    focused.focused = true;
    // The focus shows in the same row that holds the bevel's top in the plain state; 65280 is 255
    // * 256, pure green.
    EXPECT_EQ(paint(look, focused).pixelColor(30, 1), OleColor(65280));

    Moment disabled;
    disabled.enabled = false;
    const QImage off = paint(look, disabled);
    const QColor tinted(216, 228, 255);
    // When disabled, the frame, corner and caption are all shades of the tinted face: for the
    // frame -84 halves to -42, so red is 216 - 42 = 174.
    EXPECT_EQ(off.pixelColor(0, 20), DesplazaColor(tinted, -84, true, true));
    EXPECT_EQ(off.pixelColor(1, 1), DesplazaColor(tinted, -72, true, true));
    EXPECT_GT(countColour(off, DesplazaColor(tinted, -104, true, true)), 0); // the caption
    // The caption's usual blue must be gone entirely, not merely joined by the disabled shade.
    EXPECT_EQ(countColour(off, QColor(0, 0, 255)), 0);
}

TEST(ChameleonFace, CaptionColoursFollowTheStateAndStyle10HasNone)
{
    Look look = toolbarLook();
    look.specialEffect = 0;
    EXPECT_GT(countColour(paint(look, Moment{}), QColor(0, 0, 255)), 0);
    Moment down;
    // The pointer is not over the button here, so being pressed is enough by itself to bring the
    // hover text colour.
    down.state = StateDown;
    const QImage pressed = paint(look, down);
    EXPECT_GT(countColour(pressed, QColor(255, 0, 0)), 0);
    EXPECT_EQ(countColour(pressed, QColor(0, 0, 255)), 0);

    look.buttonType = 10;
    // The same look gave blue caption pixels in style 3 above, so finding none here is due to the
    // style.
    EXPECT_EQ(countColour(paint(look, Moment{}), QColor(0, 0, 255)), 0);
}

TEST(ChameleonFace, MaskColourPixelsOfAPictureAreNotDrawn)
{
    // RGB32 carries no transparency, so the prepared picture has to be in a format that does
    // before masked pixels can vanish.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    picture.setPixelColor(1, 1, QColor(0, 128, 0));
    const QImage masked = PreparePicture(picture, QColor(255, 0, 255), true);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixelColor(1, 1), QColor(0, 128, 0));
    // With the last argument false the mask colour is ignored and the same pixel stays fully
    // opaque.
    EXPECT_EQ(qAlpha(PreparePicture(picture, QColor(255, 0, 255), false).pixel(0, 0)), 255);
}

TEST(RecordBarLayout, ElevenPlacesShareTheWidthWithAOneUnitGap)
{
    // Eleven widths and ten gaps of 1 take 11 * 805.909 + 10 = 8875, leaving 290 of the 9165 free
    // at the right. Each place starts 806.909 after the one before, so Guardar, nine steps in, is
    // at 7262.18.
    const auto places = barra::Layout(9165, 600);
    EXPECT_NEAR(places[barra::Alta].left(), 0, 1e-9);
    EXPECT_NEAR(places[barra::Alta].width(), 805.909, 0.001);
    EXPECT_NEAR(places[barra::Baja].left(), 806.909, 0.001);
    EXPECT_NEAR(places[barra::Guardar].left(), 7262.18, 0.01);
    EXPECT_NEAR(places[barra::Cerrar].left(), 8069.09, 0.01);
    // These two buttons share the eleventh place, which is why eleven places serve more than
    // eleven buttons.
    EXPECT_EQ(places[barra::Cancelar], places[barra::Cerrar]);
    for (const QRectF& r : places)
        EXPECT_EQ(r.height(), 600);

    // On the screen: whole pixels, left to right, never overlapping, ending inside the bar.
    const auto pixels = barra::LayoutPixels(611, 40);
    // Stepping back with b - 1 relies on the enum running from Alta to Cerrar in screen order.
    // Rounding may leave one pixel between neighbours but must never make them overlap.
    for (int b = barra::Baja; b <= barra::Cerrar; ++b) {
        EXPECT_GE(pixels[b].left(), pixels[b - 1].left() + pixels[b - 1].width()) << b;
        EXPECT_LE(pixels[b].left(), pixels[b - 1].left() + pixels[b - 1].width() + 1) << b;
    }
    EXPECT_LE(pixels[barra::Cerrar].right(), 611 - 20);
    EXPECT_EQ(pixels[barra::Cancelar], pixels[barra::Cerrar]);
}

TEST(RecordBarKeys, LettersStandForButtonsWhateverTheirState)
{
    // The flag matters for L, which means Cerrar when it is true and Cancelar when it is false. O
    // finds no button even though the bar has an Otro, and neither do Escape (27) and Enter (13).
    struct Case {
        int key;
        bool viCERRAR;
        barra::Boton boton;
    } cases[] = {
        {'A', true, barra::Alta},    {'B', true, barra::Baja},      {'C', true, barra::Cambio},
        {'I', true, barra::Inicio},  {'N', true, barra::Anterior},  {'S', true, barra::Siguiente},
        {'U', true, barra::Fin},     {'R', true, barra::Localizar}, {'G', true, barra::Guardar},
        {'L', true, barra::Cerrar},  {'L', false, barra::Cancelar}, {'O', true, barra::Ninguno},
        {'F', true, barra::Ninguno}, {27, true, barra::Ninguno},    {13, true, barra::Ninguno},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barra::BotonDeTecla(c.key, c.viCERRAR), c.boton) << c.key;
}

TEST(RecordBarDefault, TheButtonsEachValueFocuses)
{
    using L = QList<barra::Boton>;
    EXPECT_EQ(barra::BotonesDefault(1, false, true), L{barra::Alta});
    EXPECT_EQ(barra::BotonesDefault(9, false, true), L{barra::Otro});
    EXPECT_EQ(barra::BotonesDefault(10, false, true), L{barra::Guardar});
    EXPECT_EQ(barra::BotonesDefault(12, false, true), L{barra::Cancelar});
    // For value 11 the two flags choose the result: the first adds Guardar, the second Cerrar, and
    // both together give both in that order.
    EXPECT_EQ(barra::BotonesDefault(11, true, false), L{barra::Guardar});
    EXPECT_EQ(barra::BotonesDefault(11, false, true), L{barra::Cerrar});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(barra::BotonesDefault(11, true, true), (L{barra::Guardar, barra::Cerrar})); // the second wins
    // 0 and 13 lie just outside the values that name a button, and they give an empty list instead
    // of a fallback.
    EXPECT_TRUE(barra::BotonesDefault(0, false, true).isEmpty());
    EXPECT_TRUE(barra::BotonesDefault(13, false, true).isEmpty());
}
