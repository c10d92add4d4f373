// The slider: value to place and back, the layout rules, the value rules and their events,
// dragging with the mouse and the keys.
#include "controls/slidergeometry.h"
#include "controls/ui/cpvslider.h"
#include "windowfixture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>

using namespace talvero;
using namespace talvero::slider;

TEST(SliderGeometry, ValueAndPlaceFollowTheRange)
{
    // min 0, max 10, a horizontal rail 160 wide, a thumb 16 wide: the track is 144.
    EXPECT_DOUBLE_EQ(ThumbOffset(5, 0, 10, 144, Horizontal), 72);
    EXPECT_EQ(ValueAt(75, 0, 10, 144, Horizontal), 5); // 75 / 144 * 10 = 5.21
    EXPECT_EQ(ValueAt(144, 0, 10, 144, Horizontal), 10);
    EXPECT_DOUBLE_EQ(ThumbOffset(3, 0, 10, 144, Horizontal), 43.2);
    // Vertical: the minimum at the bottom.
    EXPECT_DOUBLE_EQ(ThumbOffset(0, 0, 10, 100, Vertical), 100);
    EXPECT_DOUBLE_EQ(ThumbOffset(10, 0, 10, 100, Vertical), 0);
    EXPECT_EQ(ValueAt(25, 0, 10, 100, Vertical), 8); // 7.5 goes to the even 8
    EXPECT_EQ(ValueAt(35, 0, 10, 100, Vertical), 6); // 6.5 goes to 6

    struct Case {
        double in;
        int out;
    } halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.51, 3}, {-0.5, 0}, {-1.5, -2}, {3.49, 3}};
    for (const Case& c : halves)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(SliderGeometry, LayoutSizesTheControlAndCentresTheThumb)
{
    // A picture rail fixes the size: rail width + 4 by the larger height.
    Geometry g = Layout(QSize(300, 300), QSize(12, 20), QSize(160, 8), Horizontal, Picture, 0, 0, 10);
    EXPECT_EQ(g.control, QSize(164, 20));
    EXPECT_EQ(g.thumb.top(), 0); // the rail is not broader than the thumb
    EXPECT_EQ(g.railImage, QRect(2, 6, 160, 8));
    g = Layout(QSize(0, 0), QSize(12, 4), QSize(160, 10), Horizontal, Picture, 0, 0, 10);
    EXPECT_EQ(g.thumb.top(), 3); // centred on the broader rail
    g = Layout(QSize(0, 0), QSize(20, 12), QSize(8, 100), Vertical, Picture, 10, 0, 10);
    EXPECT_EQ(g.control, QSize(20, 104));
    EXPECT_EQ(g.thumb.top(), 0); // max at the top

    // A groove: a zero length becomes the thumb's, the breadth leaves 20 pixels for the label.
    g = Layout(QSize(0, 5), QSize(16, 10), QSize(), Horizontal, Sunken, 0, 0, 10);
    EXPECT_EQ(g.control, QSize(16, 30));
    g = Layout(QSize(160, 5), QSize(16, 10), QSize(), Horizontal, Sunken, 5, 0, 10);
    EXPECT_EQ(g.thumb, QRect(72, 0, 16, 10));
    EXPECT_EQ(g.groove, QRect(6, 3, 148, 4));
}

namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slider = new cpvSlider(&window);
        QImage thumb(16, 10, QImage::Format_ARGB32);
        thumb.fill(Qt::blue);
        slider->setSliderIcon(thumb);
        slider->setOrientation(Horizontal);
        slider->resize(160, 30);
        uitest::showActive(window);
    }

    QWidget window;
    cpvSlider* slider = nullptr;
};

} // namespace

TEST_F(SliderTest, WritingTheValueRaisesItsEventsOnlyWhenItChanges)
{
    QSignalSpy changed(slider, &cpvSlider::ValueChanged);
    QSignalSpy first(slider, &cpvSlider::ArrivedFirst);
    QSignalSpy last(slider, &cpvSlider::ArrivedLast);
    EXPECT_TRUE(slider->setValue(5));
    EXPECT_EQ(slider->ThumbRect().left(), 72);
    EXPECT_TRUE(slider->setValue(5));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(slider->setValue(10));
    EXPECT_EQ(last.count(), 1);
    EXPECT_TRUE(slider->setValue(0));
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(changed.count(), 3);

    EXPECT_FALSE(slider->setValue(11)); // outside the range: refused, nothing changes
    EXPECT_FALSE(slider->setValue(-1));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SliderTest, MinAndMaxRules)
{
    slider->setValue(1);
    QSignalSpy changed(slider, &cpvSlider::ValueChanged);
    QSignalSpy first(slider, &cpvSlider::ArrivedFirst);
    EXPECT_TRUE(slider->setMin(3));
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first.count(), 1);

    slider->setValue(8);
    EXPECT_TRUE(slider->setMax(4));
    EXPECT_EQ(slider->value(), 8); // left above max until next written
    EXPECT_EQ(slider->max(), 4);

    EXPECT_FALSE(slider->setMax(3)); // equal to min
    EXPECT_FALSE(slider->setMin(4)); // equal to max
    EXPECT_EQ(slider->max(), 4);
    EXPECT_EQ(slider->min(), 3);
}

TEST_F(SliderTest, DraggingTheThumbMovesInSteps)
{
    slider->setValue(5);
    QSignalSpy changed(slider, &cpvSlider::ValueChanged);
    QSignalSpy released(slider, &cpvSlider::Click);
    // Grab the thumb at its left edge and move the pointer to 75: value 5.21 rounds to 5.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(72, 5));
    EXPECT_TRUE(slider->IsDragging());
    QTest::mouseMove(slider, QPoint(75, 5));
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(slider->ThumbRect().left(), 72);
    EXPECT_EQ(changed.count(), 0);
    // To 130: 130 / 144 * 10 = 9.03, value 9, the thumb at 129.6.
    QTest::mouseMove(slider, QPoint(130, 5));
    EXPECT_EQ(slider->value(), 9);
    EXPECT_EQ(slider->ThumbRect().left(), 130);
    // Past the end the thumb stays on the rail.
    QTest::mouseMove(slider, QPoint(400, 5));
    EXPECT_EQ(slider->value(), 10);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(released.count(), 1);

    // A press beside the thumb does not start a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(slider->IsDragging());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(10, 5));
}

TEST_F(SliderTest, TheKeysMoveTheValue)
{
    slider->setValue(5);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 6);
    QTest::keyClick(slider, Qt::Key_Down);
    EXPECT_EQ(slider->value(), 5);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 10);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 10);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 0);

    slider->setEnabled(false);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_FALSE(slider->IsDragging());
}

TEST(SliderInAWindow, ARailKeepsTheWidthItsWindowGaveItWhenTheWindowShrinks)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* slider = new cpvSlider(&window);
    slider->setOrientation(Horizontal);
    slider->setMinimumWidth(140);
    layout->addWidget(new QLabel(QStringLiteral("Mostrar:"), &window));
    layout->addWidget(slider);
    window.resize(400, 60);
    window.show();
    window.resize(60, 60); // smaller than its contents: each keeps its minimum
    QApplication::processEvents();
    EXPECT_GE(slider->width(), 140);
    EXPECT_EQ(slider->minimumWidth(), 140);
}
