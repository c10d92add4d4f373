// The push button's events, offscreen: clicks by mouse, Space, Enter and access key, what a
// right press and a disabled button do, the hover and pressed drawing, and its stored settings.
#include "controls/propertybag.h"
#include "controls/ui/chameleonbutton.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace talvero;
using talvero::chameleon::StateDown;
using talvero::chameleon::StateUp;

namespace {

// Each test gets a new window holding a line edit and two buttons, so the focus has a place to
// start outside the button and a neighbour to move to.
class ChameleonButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        button = new chameleonButton(QStringLiteral("&Procesar"), &window);
        other = new chameleonButton(QStringLiteral("&Salir"), &window);
        layout->addWidget(field);
        layout->addWidget(button);
        layout->addWidget(other);
        // Only the first button gets style 3 and scheme 2; the second keeps its defaults, as it
        // serves mainly as a target for the focus.
        button->setButtonType(3);
        button->setColorScheme(2);
        window.resize(200, 140);
        uitest::showActive(window);
        // The focus must start outside the button. Were the button already focused, a click would
        // bring no GotFocus and the order test would miss one entry.
        field->setFocus();
    }

    // The window is a plain member and the parent of the three widgets, so it deletes them when
    // the fixture goes; the raw pointers below own nothing.
    QWidget window;
    QLineEdit* field = nullptr;
    chameleonButton* button = nullptr;
    chameleonButton* other = nullptr;
};

} // namespace

TEST_F(ChameleonButtonTest, LeftClickRaisesDownUpAndClickAndTakesTheFocus)
{
    QStringList order;
    QObject::connect(button, &chameleonButton::MouseDown,
                     [&](int b, int, float, float) { order << QStringLiteral("down %1").arg(b); });
    QObject::connect(button, &chameleonButton::MouseUp,
                     [&](int b, int, float, float) { order << QStringLiteral("up %1").arg(b); });
    QObject::connect(button, &chameleonButton::Click, [&] { order << "click"; });
    QObject::connect(button, &chameleonButton::GotFocus, [&] { order << "focus"; });
    QTest::mouseClick(button, Qt::LeftButton);
    // The whole sequence is fixed, not just the set of events: MouseDown reaches its handler
    // before GotFocus, and Click comes last, after MouseUp. The left button is reported as 1.
    EXPECT_EQ(order, QStringList({"down 1", "focus", "up 1", "click"}));
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(ChameleonButtonTest, RightPressNeitherDrawsDownNorClicks)
{
    QSignalSpy clicks(button, &chameleonButton::Click);
    QSignalSpy downs(button, &chameleonButton::MouseDown);
    QTest::mousePress(button, Qt::RightButton);
    // The state has to be read between press and release, because after the release an up face
    // would prove nothing.
    EXPECT_EQ(button->DrawnState(), StateUp);
    QTest::mouseRelease(button, Qt::RightButton);
    // The right press is still reported through MouseDown; what it lacks is the pressed drawing
    // and the click.
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ChameleonButtonTest, DisabledButtonRaisesNoClick)
{
    QSignalSpy clicks(button, &chameleonButton::Click);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    // Alt+P is the access key of "&Procesar". It goes to the window, not the button, so the
    // shortcut route is tried as well as the mouse.
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ChameleonButtonTest, SpaceEnterAndTheAccessKeyClick)
{
    QSignalSpy clicks(button, &chameleonButton::Click);
    button->setFocus();
    // Press and release are sent apart so that the pressed face can be seen in between; keyClick
    // would send both at once.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(button->DrawnState(), StateDown);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);

    // Alt and the access letter press it from another control of the window.
    field->setFocus();
    // The caption marks a capital P, but the key is kept in lower case.
    EXPECT_EQ(button->AccessKey(), QChar('p'));
    QTest::keyClick(field, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 3);
    // The access key does more than click: it also takes the focus away from the line edit.
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(ChameleonButtonTest, KeyDownHandlerSeesTheCodeAndArrowsMoveTheFocus)
{
    // Both start at -1, a value the checks below do not expect, so a KeyDown that never arrives
    // makes them fail.
    int seen = -1, seenShift = -1;
    // Code and shift arrive by reference, so a handler can change what the button acts on
    // afterwards. This one only reads them.
    QObject::connect(button, &chameleonButton::KeyDown, [&](int& code, int& shift) { seen = code, seenShift = shift; });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Escape, Qt::ShiftModifier);
    // The handler gets 27 for Escape and 1 for Shift, not Qt's own key and modifier values, so the
    // button translates them before raising the event.
    EXPECT_EQ(seen, 27);
    EXPECT_EQ(seenShift, 1);
    QTest::keyClick(button, Qt::Key_Down);
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Up);
    EXPECT_TRUE(button->hasFocus());

    // A handler that zeroes the code swallows the key: Space then does not press.
    QSignalSpy clicks(button, &chameleonButton::Click);
    // This handler joins the first one, and Qt calls them in the order they were connected. The
    // code is therefore already zero when the button looks at it again.
    QObject::connect(button, &chameleonButton::KeyDown, [](int& code, int&) { code = 0; });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(button->DrawnState(), StateUp);
}

TEST_F(ChameleonButtonTest, LeavingWithTheButtonHeldDrawsUpAndComingBackDrawsDown)
{
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button->DrawnState(), StateDown);
    // The move is built by hand to control both button fields: no button caused the event, but the
    // left one is held during it. That combination is what makes it a drag out of the button.
    QMouseEvent away(QEvent::MouseMove, QPointF(-30, -30), button->mapToGlobal(QPointF(-30, -30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &away);
    EXPECT_EQ(button->DrawnState(), StateUp);
    QMouseEvent back(QEvent::MouseMove, QPointF(10, 10), button->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &back);
    EXPECT_EQ(button->DrawnState(), StateDown);

    // Released outside: no click.
    QSignalSpy clicks(button, &chameleonButton::Click);
    // The press from the start of the test is still in force, so the pointer is taken outside
    // again before the release.
    QApplication::sendEvent(button, &away);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ChameleonButtonTest, HoverRaisesOverAndOutAndRedrawsOnlyWhatChanged)
{
    // Enter and leave are sent directly: where the pointer stands between tests is not ours.
    QEvent leave(QEvent::Leave);
    // This first leave clears any hover left by the real pointer. The spies are created after it,
    // so a MouseOut it might raise is not counted.
    QApplication::sendEvent(button, &leave);
    QSignalSpy over(button, &chameleonButton::MouseOver);
    QSignalSpy out(button, &chameleonButton::MouseOut);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->IsOver());
    EXPECT_EQ(over.count(), 1);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->IsOver());
    EXPECT_EQ(out.count(), 1);

    // A second draw of the same state and caption paints nothing unless forced.
    EXPECT_TRUE(button->Redraw(StateDown));
    // Redraw tells whether it painted. The state is already down from the line before, so this
    // call has nothing to do; the forced one after it paints all the same.
    EXPECT_FALSE(button->Redraw(StateDown));
    EXPECT_TRUE(button->Redraw(StateDown, true));
    button->DisableRefresh();
    // DisableRefresh wins even over a forced draw. The refused StateUp leaves no trace: after
    // Refresh the drawn state is still the last one painted before the block.
    EXPECT_FALSE(button->Redraw(StateUp, true));
    button->Refresh();
    EXPECT_EQ(button->DrawnState(), StateDown);
}

TEST_F(ChameleonButtonTest, CheckBoxBehaviourTogglesAndStaysDown)
{
    button->setCheckBoxBehaviour(true);
    QTest::mouseClick(button, Qt::LeftButton);
    // With this behaviour a click flips the value, and the face follows the value instead of
    // springing back up after the release.
    EXPECT_TRUE(button->value());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->DrawnState(), StateDown); // down while hovered
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->value());
    EXPECT_EQ(button->DrawnState(), StateUp);
}

namespace {

// The columns a face's caption spans (pixels of the caption colour, red on a white face).
int captionWidth(const QImage& face)
{
    // Keeps the first and last columns holding a caption pixel, so gaps between letters and words
    // count too: columns 10 to 49 give 49 - 10 + 1 = 40. With no such pixel the result is 0, which
    // needs its own case because -1 and -1 would give 1.
    int first = -1, last = -1;
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y) {
            const QColor c = face.pixelColor(x, y);
            // A range instead of an exact match lets slightly blended edge pixels count as
            // caption, while the paler ones drop out.
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST_F(ChameleonButtonTest, ShownDisabledThenEnabledLooksLikeAButtonShownEnabled)
{
    // The windows' own buttons (style 3, the platform's colours): one enabled from the start,
    // one shown disabled and enabled afterwards.
    QWidget pair;
    auto* layout = new QVBoxLayout(&pair);
    auto* focus = new QLineEdit(&pair); // the focus mark would tell them apart
    layout->addWidget(focus);
    auto* always = new chameleonButton(QStringLiteral("Agregar >"), &pair);
    auto* later = new chameleonButton(QStringLiteral("Agregar >"), &pair);
    for (chameleonButton* b : {always, later}) {
        b->setButtonType(3);
        // Both buttons need the same size, or the images compared below could never be equal.
        b->setFixedSize(120, 28);
        layout->addWidget(b);
    }
    // Disabling comes before the window is shown, so the button's first appearance on screen is
    // the disabled one.
    later->setEnabled(false);
    uitest::showActive(pair);
    focus->setFocus();
    const QImage disabled = later->grab().toImage();
    later->setEnabled(true);
    EXPECT_EQ(later->grab().toImage(), always->grab().toImage());
    // Guards the check above: if disabling changed nothing in the picture, the equality would hold
    // without proving anything.
    EXPECT_NE(disabled, always->grab().toImage());
}

TEST_F(ChameleonButtonTest, ACaptionOfTwoWordsStaysOnOneLineWhenItFits)
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* wide = new chameleonButton(QStringLiteral("&Actualizar permisos"), &holder);
    wide->setColorScheme(2);
    // captionWidth looks for red, so the caption must be red and the face a colour it cannot
    // mistake for it.
    wide->setBackColor(QColor(255, 255, 255));
    wide->setForeColor(QColor(255, 0, 0));
    layout->addWidget(wide);
    holder.resize(400, 60);
    holder.show();
    // Drawn on one line, the caption is as wide as its text; wrapped, as its longer word.
    const int text = QFontMetrics(wide->font()).horizontalAdvance(QStringLiteral("Actualizar permisos"));
    // The measured text has no ampersand, since the mark is not drawn. The text's advance includes
    // blank margins beside the letters, so the painted columns may be a few less, hence the 4
    // pixels.
    for (int style : {3, 7}) {
        wide->setButtonType(style);
        EXPECT_GE(captionWidth(wide->grab().toImage()), text - 4) << style;
    }
}

TEST(ChameleonButtonSettings, SavingWritesAllKeysInOrderAndReadingAppliesDefaults)
{
    chameleonButton button(QStringLiteral("&Aceptar"));
    button.setButtonType(4);
    button.setBackColor(QColor(192, 204, 237));
    PropertyBag bag;
    button.WriteProperties(bag);
    // The comparison covers order as well as content, and it includes keys whose values were never
    // set here, such as the pictures.
    EXPECT_EQ(bag.names(), QStringList({"BTYPE", "TX",     "ENAB",  "FONT", "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                                        "FCOL",  "FCOLO",  "MCOL",  "MPTR", "MICON",   "PICN",   "PICH", "UMCOL",
                                        "SOFT",  "PICPOS", "NGREY", "FX",   "HAND",    "CHECK",  "VALUE"}));
    // Red sits in the low byte: 192 + 204 * 256 + 237 * 65536 = 15584448.
    EXPECT_EQ(bag.ReadProperty("BCOL").toUInt(), 15584448u);
    // At design time (before the button shows) the hover face follows the face.
    EXPECT_EQ(bag.ReadProperty("BCOLO").toUInt(), 15584448u);

    // Only three keys are stored, so whatever else is checked on the loaded button comes from the
    // defaults used while reading.
    PropertyBag stored;
    stored.WriteProperty("BTYPE", 3);
    stored.WriteProperty("TX", QStringLiteral("Sa&Lir"));
    stored.WriteProperty("FCOL", 16711680u);
    chameleonButton loaded;
    loaded.ReadProperties(stored);
    EXPECT_EQ(loaded.ButtonType(), 3);
    EXPECT_EQ(loaded.AccessKey(), QChar('l'));
    // 16711680 is 255 * 65536, which fills the high byte alone and so reads as pure blue.
    EXPECT_EQ(loaded.ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(loaded.ForeOver(), QColor(0, 0, 255)); // a missing hover colour reads as the colour
    EXPECT_EQ(loaded.MaskColor(), QColor(192, 192, 192));
    EXPECT_EQ(loaded.MousePointer(), 1); // the hand pointer's setter leaves the arrow
    EXPECT_TRUE(loaded.ShowFocusRect());
    EXPECT_EQ(chameleonButton::Version(), QStringLiteral("2.0.5"));
}
