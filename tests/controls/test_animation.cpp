// The animation player and its two clips.
#include "controls/clips.h"
#include "controls/ui/modavictrl.h"
#include "windowfixture.h"

#include <QDir>
#include <QPointer>

using namespace talvero;

TEST(AnimationClips, TheProgramCarriesTwoLoopingClips)
{
    for (int number : {clips::kClipAcercaDe, clips::kClipInicio}) {
        const auto clip = clips::ClipDeRecurso(number);
        ASSERT_TRUE(clip.has_value()) << number;
        EXPECT_GT(clip->frames, 1);
        const QImage first = clips::RenderFrame(*clip, 0);
        EXPECT_EQ(first.size(), clip->size);
        EXPECT_NE(first, clips::RenderFrame(*clip, clip->frames / 2)) << number; // it moves
        EXPECT_EQ(first, clips::RenderFrame(*clip, clip->frames)) << number;     // and loops
        EXPECT_EQ(clips::RenderFrame(*clip, 1, 2.0).size(), clip->size * 2);     // sharp when scaled
    }
    EXPECT_FALSE(clips::ClipDeRecurso(100).has_value());
}

TEST(AnimationPlayer, OneAnimationPlaysAtATimeAndStops)
{
    QWidget window;
    auto* splash = new QWidget(&window);
    auto* about = new QWidget(&window);
    splash->setGeometry(0, 0, 200, 80);
    about->setGeometry(0, 100, 80, 80);
    uitest::showActive(window);
    const QStringList tempBefore = QDir::temp().entryList({"ANI*.tmp"});

    ModAVICtrl::ReproduceAnimacionRecurso(splash, clips::kClipInicio);
    QPointer<AnimacionVentana> first = ModAVICtrl::AnimacionActual();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), splash);
    EXPECT_EQ(first->geometry(), QRect(QPoint(0, 0), clips::ClipDeRecurso(clips::kClipInicio)->size));
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->frame() > 0; }, 2000));

    ModAVICtrl::ReproduceAnimacionRecurso(about, clips::kClipAcercaDe);
    EXPECT_TRUE(first.isNull()); // the first window went before the second came
    ASSERT_TRUE(ModAVICtrl::AnimacionActual());
    EXPECT_EQ(ModAVICtrl::AnimacionActual()->parentWidget(), about);

    ModAVICtrl::ReproduceAnimacionRecurso(splash, 100); // a clip the program lacks: nothing
    EXPECT_EQ(ModAVICtrl::AnimacionActual()->parentWidget(), about);

    ModAVICtrl::DetieneAnimacion();
    EXPECT_EQ(ModAVICtrl::AnimacionActual(), nullptr);
    ModAVICtrl::DetieneAnimacion(); // with nothing playing: harmless
    // The clips are painted, never written out: no temporary files appear.
    EXPECT_EQ(QDir::temp().entryList({"ANI*.tmp"}), tempBefore);
}
