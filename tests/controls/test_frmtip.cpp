// The balloon tip: the icon codes, the layout, SetBalloon's filling, and the ways it closes.
#include "controls/balloonlayout.h"
#include "controls/ui/frmtip.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

using namespace talvero;
using namespace talvero::balloon;

TEST(BalloonRules, IconCodesAreComparedInLowerCase)
{
    struct Case {
        const char* code;
        Icono icono;
    } cases[] = {{"i", InfoXP},       {"x", ErrorXP}, {"!", ExclamacionXP}, {"i9", Info},    {"X9", Error},
                 {"!9", Exclamacion}, {"I", InfoXP},  {"", SinIcono},       {"?", SinIcono}, {"i10", SinIcono}};
    for (const Case& c : cases)
        EXPECT_EQ(IconoDe(QString::fromLatin1(c.code)), c.icono) << c.code;
}

TEST(BalloonRules, ATipOf300By150PixelsLaysItsTextBoxOut)
{
    const int t = 18;
    const Layout layout = LayoutTip(QSize(300, 150), t, QSize(13, 13), QSize(16, 16));
    EXPECT_EQ(layout.text, QRect(8, t + 10, 280, 130 - t));
    EXPECT_EQ(layout.lblX.topLeft(), QPoint(300 - 13 - 13, 5));
    EXPECT_EQ(layout.imgX.topLeft(), QPoint(300 - 13 - 15, 2));
    EXPECT_EQ(layout.icon.topLeft(), QPoint(10, 2));
    EXPECT_EQ(layout.title, QRect(0, 1, 300, t));
    EXPECT_EQ(TwipsToPixels(4500), 300);
}

namespace {

// Fills a tip as the authorisation lists do (300 x 150 pixels at 1500, 750 twips).
void fill(frmTip& tip, const QString& icon, bool showClose, int autoClose = 0)
{
    tip.SetBalloon(QStringLiteral("PRODUCTOS DE LA SOLICITUD : 12"), QStringLiteral("uno\ndos\ntres"), 1500, 750, icon,
                   showClose, autoClose, 2250, 4500, QStringLiteral("Tahoma"));
}

} // namespace

TEST(BalloonTip, SetBalloonFillsAndPlacesWithoutShowing)
{
    frmTip tip;
    fill(tip, QStringLiteral("X9"), true);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.IconCode(), QStringLiteral("x9"));
    EXPECT_FALSE(tip.imgDisplayIcon->isHidden());
    EXPECT_EQ(tip.pos(), QPoint(100, 50));
    EXPECT_EQ(tip.size(), QSize(300, 150));
    const int t = tip.lblTitle->height();
    EXPECT_EQ(tip.TxtTIP->geometry(), QRect(8, t + 10, 280, 130 - t));
    EXPECT_EQ(tip.lblTitle->geometry(), QRect(0, 1, 300, t));
    EXPECT_EQ(tip.lblTitle->text(), QStringLiteral("PRODUCTOS DE LA SOLICITUD : 12"));
    // The caret after the last character: a long text shows its end.
    EXPECT_EQ(tip.TxtTIP->textCursor().position(), tip.TxtTIP->toPlainText().size());
    EXPECT_EQ(tip.TxtTIP->font().family(), tip.lblTitle->font().family());
    EXPECT_FALSE(tip.timAutoClose->isActive());
    EXPECT_FALSE(tip.mask().contains(QPoint(0, 0))); // rounded corners
    EXPECT_TRUE(tip.mask().contains(QPoint(150, 75)));

    fill(tip, QString(), true);
    EXPECT_TRUE(tip.imgDisplayIcon->isHidden());
}

TEST(BalloonTip, TheTimerStartsAtSetBalloonAndClosesTheTip)
{
    frmTip tip;
    fill(tip, QStringLiteral("i"), true, 3000);
    EXPECT_TRUE(tip.timAutoClose->isActive()); // before the tip shows
    EXPECT_EQ(tip.timAutoClose->interval(), 3000);

    fill(tip, QStringLiteral("i"), true, 60);
    QSignalSpy finished(&tip, &QDialog::finished);
    QTimer::singleShot(2000, &tip, [&tip] { tip.done(99); }); // a guard, should the timer fail
    tip.Show(1);                                              // modal: returns when it closes
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(tip.result(), QDialog::Rejected);
}

TEST(BalloonTip, ClicksAndKeysThatClose)
{
    frmTip tip;
    fill(tip, QStringLiteral("i"), true);
    uitest::showActive(tip);
    QTest::mouseClick(tip.lblTitle, Qt::LeftButton);
    EXPECT_TRUE(tip.isVisible()); // a click on the title does nothing
    QTest::mouseClick(tip.TxtTIP->viewport(), Qt::LeftButton);
    EXPECT_TRUE(tip.isVisible()); // with the close button shown a click only places the caret
    QTest::mouseDClick(tip.TxtTIP->viewport(), Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible());

    uitest::showActive(tip);
    tip.TxtTIP->setFocus();
    QTest::keyClick(tip.TxtTIP, Qt::Key_Escape);
    EXPECT_FALSE(tip.isVisible());

    uitest::showActive(tip);
    QTest::mouseClick(tip.lblX, Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible());

    uitest::showActive(tip);
    QTest::mouseClick(&tip, Qt::LeftButton, {}, QPoint(150, tip.lblTitle->height() + 4));
    EXPECT_FALSE(tip.isVisible()); // the background

    fill(tip, QStringLiteral("i"), false);
    uitest::showActive(tip);
    EXPECT_TRUE(tip.imgX->isHidden());
    EXPECT_TRUE(tip.lblX->isHidden());
    QTest::mouseClick(tip.TxtTIP->viewport(), Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible()); // without a close button one click in the text closes
}
