// The controls gallery opens offscreen with every control in place.
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/controlsgallery.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/frmtip.h"
#include "controls/ui/modavictrl.h"
#include "controls/ui/rmframe.h"
#include "windowfixture.h"

#include <QLabel>

using namespace talvero;

// Shows the gallery once, then reads it from the toolbar to the animation, the tip and the status
// bar. The tip and the hint are polled for up to two seconds, with events running meanwhile, since
// neither need be there when the window becomes active. The click on Guardar comes last, after the
// hint has been read.
TEST(ControlsGalleryWindow, ShowsEveryControl)
{
    ControlsGallery gallery;
    uitest::showActive(gallery);
    // The cast from int needs the codes from Alta to Cerrar to stay consecutive.
    for (int b = barra::Alta; b <= barra::Cerrar; ++b) {
        EXPECT_TRUE(gallery.BtnBarra1->boton(barra::Boton(b))->isEnabled()) << b;
        EXPECT_TRUE(gallery.BtnBarra1->boton(barra::Boton(b))->isVisible()) << b;
    }
    EXPECT_GE(gallery.findChildren<chameleonButton*>().size(), 12 + 6);
    EXPECT_EQ(gallery.slNivel->value(), 2);
    ASSERT_NE(ModAVICtrl::AnimacionActual(), nullptr);
    EXPECT_TRUE(gallery.fraAnimacion->isAncestorOf(ModAVICtrl::AnimacionActual()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gallery.tip->isVisible(); }, 2000));
    // The toolbar starts with the focus, so the status bar shows its hint.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return gallery.sbStatusBar->text() == QStringLiteral("PARA SALIR OPRIMA LA TECLA <ESC>."); }, 2000));

    QTest::mouseClick(gallery.BtnBarra1->boton(barra::Guardar), Qt::LeftButton);
    EXPECT_TRUE(gallery.lblEvento->text().endsWith(QStringLiteral("btnGUARDARClick")));
}
