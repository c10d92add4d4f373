// Leaving an sText, with message boxes that take the focus as real ones do: two cost-centre-like
// boxes whose leave check and lost-focus handler each show a message and send the focus back to
// the first box. A leave shows one message and the messages never call each other again; Esc
// (turned into Shift+Tab by the window's Enter-as-Tab) lets go without a word; the window's
// Salir leaves without the check. Also: a box given the focus to be typed again has its text
// selected, and a box used as a list finds what is typed.
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/segmentoscontables.h"
#include "support/mensajes_foco.h"
#include "windowfixture.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace talvero;

namespace {

class sTextSalidaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < 3; ++i) {
            auto* c = new sText(&window);
            c->setObjectName(QStringLiteral("txtCentroCOSTO(%1)").arg(i));
            c->setIndex(i);
            layout->addWidget(c);
            cajas << c;
        }
        salir = new chameleonButton(&window);
        salir->setObjectName(QStringLiteral("btnSALIR"));
        salir->setCaption(QStringLiteral("&Salir"));
        salir->setMinimumSize(80, 24);
        layout->addWidget(salir);
        QObject::connect(salir, &chameleonButton::Click, salir, [this] { ++salidas; });
        // As the request window's cost-centre boxes do: the check refuses an unknown centre and
        // sends the focus to the first box (Esc lets go, keeping the focus); the lost-focus
        // handler looks the name up, says it does not exist, empties the box and goes back too.
        for (sText* c : cajas) {
            QObject::connect(c, &sText::Validar, c, [this, c](int, bool& cancelar) {
                if (!comprueba) return;
                if (c->UltimaTecla() == 27) {
                    cancelar = true;
                    return;
                }
                if (!valido(c)) {
                    MsgBox(QStringLiteral("Debe de especificar un CENTRO de COSTO válido."), vbInformation);
                    cajas[0]->setFocus(Qt::OtherFocusReason);
                }
            });
            QObject::connect(c, &sText::LostFocus, c, [this, c] {
                if (!comprueba || valido(c)) return;
                MsgBox(QStringLiteral("Centro de Costos no existe"), vbInformation,
                       QStringLiteral("Válida Centros de Costos"));
                c->clear();
                cajas[0]->setFocus(Qt::OtherFocusReason);
            });
        }
        rGenerales::InstalaTeclaComoTab(&window);
        window.resize(300, 200);
        uitest::showActive(window);
    }

    static bool valido(const sText* c) { return c->text() == QStringLiteral("02"); }
    // The focus put in a box without its neighbours' checks (the test's own moves).
    void enfoca(sText* c)
    {
        comprueba = false;
        c->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        comprueba = true;
    }

    test::UiQueTomaElFoco mensajes;
    ScopedUi instalada{&mensajes};
    QWidget window;
    QList<sText*> cajas;
    chameleonButton* salir = nullptr;
    int salidas = 0;
    bool comprueba = true;
};

TEST_F(sTextSalidaTest, ALeaveShowsOneMessageAndItsFocusMovesFireNothingMore)
{
    enfoca(cajas[0]);
    QTest::keyClicks(cajas[0], QStringLiteral("99"));
    QTest::keyClick(cajas[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages(), QStringList{QStringLiteral("Debe de especificar un CENTRO de COSTO válido.")});
    EXPECT_TRUE(cajas[0]->hasFocus());

    // Enter (the window's Tab) on the same wrong value: again one message, no more.
    mensajes.clear();
    QTest::keyClick(cajas[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages().size(), 1);
    EXPECT_TRUE(cajas[0]->hasFocus());
}

TEST_F(sTextSalidaTest, EscAndSalirAlwaysGetOut)
{
    for (sText* c : cajas)
        c->setText(QStringLiteral("02"));
    enfoca(cajas[1]);
    QTest::keyClicks(cajas[1], QStringLiteral("99"));
    // Esc: the window's Enter-as-Tab makes it Shift+Tab, and the box still knows it was Esc.
    QTest::keyClick(cajas[1], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(cajas[1]->UltimaTecla(), 27);
    EXPECT_TRUE(mensajes.messages().isEmpty()) << mensajes.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(cajas[1]->hasFocus());
    // Salir clicked from the wrong box: no check, no message, the click acts.
    QTest::mouseClick(salir, Qt::LeftButton, {}, QPoint(salir->width() / 2, salir->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(mensajes.messages().isEmpty()) << mensajes.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(salidas, 1);
}

// A message box shown while a box has the focus is no leaving of the box, and its closing no
// entering: neither the check, nor the lost-focus handler, nor the got-focus handler runs.
TEST_F(sTextSalidaTest, AMessageBoxIsNoLeavingOfTheBox)
{
    int entradas = 0;
    QObject::connect(cajas[2], &sText::GotFocus, cajas[2], [&] { ++entradas; });
    cajas[2]->setText(QStringLiteral("99"));
    enfoca(cajas[2]);
    entradas = 0;
    MsgBox(QStringLiteral("Aviso de otra parte de la ventana"));
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages(), QStringList{QStringLiteral("Aviso de otra parte de la ventana")});
    EXPECT_EQ(entradas, 0);
    EXPECT_TRUE(cajas[2]->hasFocus());
    EXPECT_EQ(cajas[2]->text(), QStringLiteral("99"));
}

// A box given the focus from code to be typed again (a proposed figure) or entered with Tab has
// its text selected: typing replaces it.
TEST_F(sTextSalidaTest, ABoxFocusedForTypingSelectsItsText)
{
    for (Qt::FocusReason razon : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
        comprueba = false;
        cajas[2]->setText(QStringLiteral("16"));
        enfoca(cajas[1]);
        comprueba = false;
        cajas[2]->setFocus(razon);
        QApplication::processEvents();
        QTest::keyClicks(cajas[2], QStringLiteral("16"));
        EXPECT_EQ(cajas[2]->text(), QStringLiteral("16")) << razon;
    }
}

TEST(sTextLista, TypingChoosesTheItemThatBeginsWithIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* estados = new sText(&window);
    layout->addWidget(estados);
    for (const char* e : {"AGUASCALIENTES", "CHIAPAS", "CHIHUAHUA", "JALISCO", "MÉXICO", "MICHOACÁN"})
        estados->AddItem(QString::fromUtf8(e));
    int cambios = 0;
    QObject::connect(estados, &sText::Modificado, estados, [&] { ++cambios; });
    uitest::showActive(window);
    estados->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(estados, Qt::Key_J);
    EXPECT_EQ(estados->text(), QStringLiteral("JALISCO"));
    EXPECT_EQ(estados->Valor(), 4);
    // Letters typed together: "chih" is Chihuahua; "me" finds México without its accent.
    QTest::keyClicks(estados, QStringLiteral("chih"));
    EXPECT_EQ(estados->text(), QStringLiteral("CHIHUAHUA"));
    // A user's pause: the box tells letters typed together from a new search by the clock
    // (a second), so the test pauses as a clerk does.
    QTest::qWait(1100);
    QTest::keyClicks(estados, QStringLiteral("me"));
    EXPECT_EQ(estados->text(), QString::fromUtf8("MÉXICO"));
    // The same letter again after a pause goes on to the next item that begins with it (the
    // clerk's pause, again by the clock).
    QTest::qWait(1100);
    QTest::keyClick(estados, Qt::Key_M);
    EXPECT_EQ(estados->text(), QString::fromUtf8("MICHOACÁN"));
    EXPECT_EQ(cambios, 5);
}

} // namespace

namespace {

// The segment boxes of an account or cost centre are made after box 0: when box 0 is the
// program's box, so is each of them, with its leave check (one message for one leave).
TEST(sTextSegmentos, SegmentBoxesAreTheProgramsBoxes)
{
    test::UiQueTomaElFoco mensajes;
    ScopedUi instalada{&mensajes};
    QWidget window;
    auto* fila = new QHBoxLayout(&window);
    auto* caja0 = new sText(&window);
    caja0->setObjectName(QStringLiteral("txtCentroCOSTO(0)"));
    fila->addWidget(caja0);
    auto* otra = new QLineEdit(&window);
    fila->addWidget(otra);
    QList<QLineEdit*> cajas{caja0};
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, QStringLiteral("99 99 999"), cajas, 1,
                                            siguiente);
    ASSERT_EQ(cajas.size(), 3);
    for (QLineEdit* c : cajas)
        EXPECT_NE(qobject_cast<sText*>(c), nullptr) << c->objectName().toStdString();
    auto* segunda = qobject_cast<sText*>(cajas.at(1));
    ASSERT_NE(segunda, nullptr);
    QObject::connect(segunda, &sText::Validar, segunda, [&](int, bool&) {
        MsgBox(QStringLiteral("Centro de Costos no existe"));
        segunda->setFocus(Qt::OtherFocusReason);
    });
    uitest::showActive(window);
    segunda->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(segunda, QStringLiteral("99"));
    QTest::keyClick(segunda, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages(), QStringList{QStringLiteral("Centro de Costos no existe")});
}

} // namespace
