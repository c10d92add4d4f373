// sText in a window offscreen: a check that keeps the focus in the box also keeps the button
// clicked to leave it from acting (a plain push button, which takes the focus before it sees
// the press, and the maker's button, which takes it on its press); once the box is right the
// same click goes through.
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "windowfixture.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace talvero;

namespace {

class sTextVentanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        caja = new sText(&window);
        boton = new QPushButton(QStringLiteral("Aceptar"), &window);
        camaleon = new chameleonButton(&window);
        camaleon->setMinimumSize(80, 24);
        for (QWidget* w : {static_cast<QWidget*>(caja), static_cast<QWidget*>(boton), static_cast<QWidget*>(camaleon)})
            layout->addWidget(w);
        QObject::connect(caja, &sText::Validar, caja, [this](int, bool& cancelar) {
            ++validaciones;
            cancelar = caja->text() == QStringLiteral("mal");
        });
        QObject::connect(boton, &QPushButton::clicked, boton, [this] { ++clics; });
        QObject::connect(camaleon, &chameleonButton::Click, camaleon, [this] { ++clics; });
        window.resize(300, 160);
        uitest::showActive(window);
    }

    // The box holds `texto` and has the focus; the user clicks `w`.
    void clicDesde(const QString& texto, QWidget* w)
    {
        caja->setText(texto);
        caja->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(caja->hasFocus());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }

    QWidget window;
    sText* caja = nullptr;
    QPushButton* boton = nullptr;
    chameleonButton* camaleon = nullptr;
    int validaciones = 0;
    int clics = 0;
};

TEST_F(sTextVentanaTest, ACancelledCheckSwallowsTheClickThatLeftTheBox)
{
    for (QWidget* w : {static_cast<QWidget*>(boton), static_cast<QWidget*>(camaleon)}) {
        SCOPED_TRACE(w->metaObject()->className());
        validaciones = clics = 0;
        clicDesde(QStringLiteral("mal"), w);
        EXPECT_EQ(validaciones, 1);
        EXPECT_EQ(clics, 0);
        EXPECT_TRUE(caja->hasFocus());
        EXPECT_FALSE(boton->isDown());
        // Clicked again while the box is still wrong: swallowed again.
        clicDesde(QStringLiteral("mal"), w);
        EXPECT_EQ(clics, 0);
        // Right now: the click acts, once.
        clicDesde(QStringLiteral("bien"), w);
        EXPECT_EQ(validaciones, 3);
        EXPECT_EQ(clics, 1);
        EXPECT_TRUE(w->hasFocus());
        // The click after that one is the user's: nothing of the swallowing is left.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        EXPECT_EQ(clics, 2);
    }
}

// A box whose check was cancelled on a Tab keeps the focus and swallows nothing of the next
// click.
TEST_F(sTextVentanaTest, ACheckCancelledByTheKeyboardLeavesTheNextClickAlone)
{
    caja->setText(QStringLiteral("mal"));
    caja->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(caja, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(caja->hasFocus());
    caja->setText(QStringLiteral("bien"));
    QTest::mouseClick(boton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(validaciones, 2);
}

} // namespace

// A control marked as not asking for the check takes the focus and its click from a wrong box:
// the box is not checked on the way (a kind option that empties the box it leaves).
TEST_F(sTextVentanaTest, AControlThatAsksNoCheckTakesTheClickFromAWrongBox)
{
    sText::NoCausaValidacion(boton);
    clicDesde(QStringLiteral("mal"), boton);
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(boton->hasFocus());
    // Any other control still asks for it.
    clicDesde(QStringLiteral("mal"), camaleon);
    EXPECT_EQ(validaciones, 1);
    EXPECT_EQ(clics, 1);
}
