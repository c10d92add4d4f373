// The record toolbar offscreen: each button's event, the letter keys and Esc, the focus entry
// (the default button, the mouse entry, the status-bar hint) and the properties' rules.
#include "controls/propertybag.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMap>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace talvero;
using namespace talvero::barra;

namespace {

// A document window: a field above the bar.
class BtnBarraTest : public ::testing::Test {
protected:
    // Every test gets its own fixture, so each starts with a new window and bar, all buttons at
    // their defaults and the focus in the field.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The field is created before the bar because Qt's Tab order follows creation order: one
        // Tab from the field must land in the bar, on its first button.
        field = new QLineEdit(&window);
        bar = new BtnBarra(&window);
        layout->addWidget(field);
        layout->addWidget(bar);
        window.resize(700, 100);
        // Keyboard focus needs an active window; without one QApplication::focusWidget() would not
        // answer with the field or a button.
        uitest::showActive(window);
        field->setFocus();
        // The hint is one instance shared by the whole process, so a text left by an earlier test
        // would otherwise still be there.
        StatusHint::instance().clear();
    }

    chameleonButton* b(Boton which) const { return bar->boton(which); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Enters the bar from the field with the keyboard.
    void tabIntoBar()
    {
        // The field takes the focus first, whatever held it before, so that the Tab always comes
        // from outside the bar and counts as an entry.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
    }
    QString hint() const { return StatusHint::instance().text(); }

    // Owns the field and the bar as its children; the two pointers below are never deleted by
    // hand.
    QWidget window;
    QLineEdit* field = nullptr;
    BtnBarra* bar = nullptr;
};

// Counts every click event of the bar by name.
struct ClickLog {
    QStringList raised;
    // The handlers hold this log's address and the connections last as long as the bar, so the log
    // must stay where it was built and outlive the last event it is to count.
    explicit ClickLog(BtnBarra* bar)
    {
        const std::pair<void (BtnBarra::*)(), const char*> events[] = {
            {&BtnBarra::btnALTAClick, "Alta"},         {&BtnBarra::btnBAJAClick, "Baja"},
            {&BtnBarra::btnCambioClick, "Cambio"},     {&BtnBarra::btnINICIOClick, "Inicio"},
            {&BtnBarra::btnANTERIORClick, "Anterior"}, {&BtnBarra::btnSIGUIENTEClick, "Siguiente"},
            {&BtnBarra::btnFINClick, "Fin"},           {&BtnBarra::btnLOCALIZARClick, "Localizar"},
            {&BtnBarra::btnOTROClick, "Otro"},         {&BtnBarra::btnGUARDARClick, "Guardar"},
            {&BtnBarra::btnCERRARClick, "Cerrar"},     {&BtnBarra::btnCANCELARClick, "Cancelar"},
        };
        for (const auto& [signal, name] : events) {
            // The lambda needs a named copy: before C++20 a structured binding such as name cannot
            // be captured.
            const QString text = QString::fromLatin1(name);
            QObject::connect(bar, signal, [this, text] { raised << text; });
        }
    }
};

} // namespace

TEST_F(BtnBarraTest, ANewBarShowsSalirWithEveryButtonEnabled)
{
    // The loop relies on the buttons from Alta to Cerrar having consecutive values. Cancelar is
    // outside it and is checked apart.
    for (int i = Alta; i <= Cerrar; ++i)
        EXPECT_TRUE(b(Boton(i))->isEnabled()) << i;
    EXPECT_TRUE(b(Cerrar)->isVisible());
    EXPECT_FALSE(b(Cancelar)->isVisible());
    EXPECT_FALSE(bar->viCANCELAR());
    EXPECT_TRUE(bar->viCERRAR());
    // Default values count the buttons from 1 in the order Alta, Baja, Cambio, Inicio, Anterior,
    // Siguiente, Fin, Localizar, Otro: 9 is Otro, as 1 is Alta, 4 Inicio and 7 Fin in the tests
    // below.
    EXPECT_EQ(bar->btnDEFAULT(), 9);
    // The ampersand marks the access letter, which need not be the first one: N for Anterior here,
    // R for Localizar next.
    EXPECT_EQ(b(Anterior)->Caption(), QStringLiteral("a&Nt"));
    EXPECT_EQ(b(Localizar)->Caption(), QStringLiteral("busca&R"));
    // Eleven places share the width: Salir ends 20 pixels short of the bar's right edge.
    EXPECT_EQ(b(Alta)->x(), 0);
    // Cancelar lies exactly over Salir, so twelve buttons fit in eleven places and the swap moves
    // nothing.
    EXPECT_EQ(b(Cancelar)->geometry(), b(Cerrar)->geometry());
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. The tolerance of one
    // pixel leaves room for rounding when the width is divided.
    EXPECT_NEAR(b(Cerrar)->geometry().right() + 1, bar->width() - 20, 1);
}

TEST_F(BtnBarraTest, EachButtonRaisesItsClick)
{
    ClickLog log(bar);
    for (int i = Alta; i <= Cerrar; ++i)
        QTest::mouseClick(b(Boton(i)), Qt::LeftButton);
    // Cancelar starts hidden, so it is brought up in Salir's place before it can be clicked. Its
    // event therefore closes the list.
    bar->setViCANCELAR(true);
    QTest::mouseClick(b(Cancelar), Qt::LeftButton);
    EXPECT_EQ(log.raised, QStringList({"Alta", "Baja", "Cambio", "Inicio", "Anterior", "Siguiente", "Fin", "Localizar",
                                       "Otro", "Guardar", "Cerrar", "Cancelar"}));
}

TEST_F(BtnBarraTest, ClicksOnBajaCambioAndSalirWriteTheHintBeforeTheirEvent)
{
    // Each handler reads the hint while its event is being raised, so the map keeps the text of
    // that moment. Reading it after the click would not show which of the two came first.
    QMap<QString, QString> hintAtEvent;
    QObject::connect(bar, &BtnBarra::btnBAJAClick, [&] { hintAtEvent["Baja"] = hint(); });
    QObject::connect(bar, &BtnBarra::btnCambioClick, [&] { hintAtEvent["Cambio"] = hint(); });
    QObject::connect(bar, &BtnBarra::btnCERRARClick, [&] { hintAtEvent["Cerrar"] = hint(); });
    QObject::connect(bar, &BtnBarra::btnALTAClick, [&] { hintAtEvent["Alta"] = hint(); });
    QObject::connect(bar, &BtnBarra::btnSIGUIENTEClick, [&] { hintAtEvent["Siguiente"] = hint(); });
    for (Boton which : {Baja, Cambio, Cerrar, Alta, Siguiente}) {
        b(which)->setFocus(); // already focused, so the click itself is what writes
        // Taking the focus writes the hint for most buttons, Siguiente among them, so that text is
        // wiped before the click is measured.
        StatusHint::instance().clear();
        QTest::mouseClick(b(which), Qt::LeftButton);
    }
    const QString salir = QString::fromLatin1(kHintSalir);
    EXPECT_EQ(hintAtEvent["Baja"], salir);
    EXPECT_EQ(hintAtEvent["Cambio"], salir);
    EXPECT_EQ(hintAtEvent["Cerrar"], salir);
    EXPECT_EQ(hintAtEvent["Alta"], QString());
    EXPECT_EQ(hintAtEvent["Siguiente"], QString());
}

TEST_F(BtnBarraTest, KeyboardEntryWritesTheHintAndFocusesTheDefaultButton)
{
    // The Tab lands on Alta and the bar then passes the focus on to Otro, yet the window must hear
    // of a single entry.
    QSignalSpy got(bar, &BtnBarra::GotFocus);
    tabIntoBar();
    EXPECT_EQ(focused(), b(Otro));
    EXPECT_EQ(hint(), QString::fromLatin1(kHintSalir));
    EXPECT_EQ(got.count(), 1);

    // Leaving the bar empties the hint.
    QSignalSpy lost(bar, &BtnBarra::LostFocus);
    field->setFocus();
    EXPECT_EQ(hint(), QString());
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(BtnBarraTest, DefaultValuesThatFocusNoButton)
{
    for (int value : {0, 13}) {
        bar->setBtnDEFAULT(value);
        field->setFocus();
        // Wiped just before the entry, so the text checked below can come only from entering the
        // bar, even though the focus rests on Alta, a button that writes no hint of its own.
        StatusHint::instance().clear();
        tabIntoBar();
        EXPECT_EQ(focused(), b(Alta)) << value; // where the Tab put it: the bar moved nothing
        EXPECT_EQ(hint(), QString::fromLatin1(kHintSalir)) << value;
    }
    // Value 4 is Inicio, a real button but now disabled, so it cannot take the focus and Alta
    // keeps it.
    bar->setUpINICIO(false);
    bar->setBtnDEFAULT(4);
    field->setFocus();
    tabIntoBar();
    EXPECT_EQ(focused(), b(Alta));
}

TEST_F(BtnBarraTest, DefaultElevenFocusesGrabarWhileCancelarShows)
{
    // Value 11 is Salir, which is hidden while Cancelar shows; Guardar takes the focus in its
    // stead.
    bar->setViCANCELAR(true);
    bar->setBtnDEFAULT(11);
    field->setFocus();
    tabIntoBar();
    EXPECT_EQ(focused(), b(Guardar));
    bar->setViCANCELAR(false);
    // No second Tab follows: the focus is still inside the bar, so writing the same value again is
    // what moves it from Guardar to Salir.
    bar->setBtnDEFAULT(11);
    EXPECT_EQ(focused(), b(Cerrar));
}

TEST_F(BtnBarraTest, WritingTheDefaultMovesTheFocusAtOnce)
{
    // The focus must be in the bar already; it starts on Otro, then goes to Fin and to Alta with
    // no key pressed between.
    tabIntoBar();
    bar->setBtnDEFAULT(7);
    EXPECT_EQ(focused(), b(Fin));
    bar->setBtnDEFAULT(1);
    EXPECT_EQ(focused(), b(Alta));
}

TEST_F(BtnBarraTest, AMousePressFromOutsideRaisesEntradaConMouseAfterTheMouseDown)
{
    QStringList order;
    // The three handlers add to one list, which is what proves their relative order. The 1 in the
    // expected text is the left button's number.
    QObject::connect(bar, &BtnBarra::btnSIGUIENTEMouseDown,
                     [&](int button, int, float, float) { order << QStringLiteral("MouseDown %1").arg(button); });
    QObject::connect(bar, &BtnBarra::EntradaConMouse, [&] { order << "EntradaConMouse"; });
    QObject::connect(bar, &BtnBarra::btnSIGUIENTEClick, [&] { order << "Click"; });
    QTest::mouseClick(b(Siguiente), Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"MouseDown 1", "EntradaConMouse", "Click"}));
    EXPECT_EQ(focused(), b(Siguiente)); // the button under the mouse keeps the focus
    EXPECT_EQ(hint(), QString::fromLatin1(kHintSalir));

    // A pending press makes the next write of btnDEFAULT raise the event instead of focusing.
    QSignalSpy entries(bar, &BtnBarra::EntradaConMouse);
    QTest::mousePress(b(Inicio), Qt::LeftButton); // within the bar: no entry, the flag stays
    QTest::mouseRelease(b(Inicio), Qt::LeftButton);
    EXPECT_EQ(entries.count(), 0);
    // 7 names Fin, which would take the focus if no press were pending; here Inicio keeps it and
    // the window gets the event.
    bar->setBtnDEFAULT(7);
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(focused(), b(Inicio));
}

TEST_F(BtnBarraTest, LettersRaiseTheirButtonsEvenWhenDisabled)
{
    ClickLog log(bar);
    bar->setUpBAJA(false);
    b(Inicio)->setFocus();
    // Nine of these twelve letters have a button; O, F and X raise nothing. N stands for Anterior,
    // U for Fin and R for Localizar, and B still raises Baja although it is disabled.
    for (Qt::Key key : {Qt::Key_B, Qt::Key_A, Qt::Key_C, Qt::Key_I, Qt::Key_N, Qt::Key_S, Qt::Key_U, Qt::Key_R,
                        Qt::Key_G, Qt::Key_O, Qt::Key_F, Qt::Key_X})
        QTest::keyClick(b(Inicio), key);
    // Shift makes no difference, so this adds a second Siguiente at the end of the list.
    QTest::keyClick(b(Inicio), Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(log.raised, QStringList({"Baja", "Alta", "Cambio", "Inicio", "Anterior", "Siguiente", "Fin", "Localizar",
                                       "Guardar", "Siguiente"}));
}

TEST_F(BtnBarraTest, LetterLFollowsViCERRARNotTheVisibleButton)
{
    ClickLog log(bar);
    b(Otro)->setFocus();
    bar->setViCANCELAR(true); // Cancelar shows, viCERRAR still reads true
    EXPECT_TRUE(bar->viCERRAR());
    QTest::keyClick(b(Otro), Qt::Key_L);
    // Cancelar was showing before this write and still is. Only the property changes, and with it
    // the same letter goes from Cerrar to Cancelar.
    bar->setViCERRAR(false);
    QTest::keyClick(b(Otro), Qt::Key_L);
    EXPECT_EQ(log.raised, QStringList({"Cerrar", "Cancelar"}));
}

// Esc reaches the window once; a window that takes the focus elsewhere with it (back to its
// grid) keeps the bar from acting. Left in the bar, Esc does what the status bar promises:
// Salir, or Cancelar while Cancelar shows.
TEST_F(BtnBarraTest, EscRaisesKeyDownOnceAndThenSalirWhenTheFocusStaysInTheBar)
{
    ClickLog log(bar);
    QList<int> codes;
    // Read by reference in the handler, so changing it later switches the window's behaviour
    // without connecting again.
    bool alCampo = true;
    QObject::connect(bar, &BtnBarra::KeyDown, [&](int& code, int& shift) {
        codes << code << shift;
        if (alCampo) field->setFocus();
    });
    b(Guardar)->setFocus();
    QTest::keyClick(b(Guardar), Qt::Key_Escape);
    // Exactly one pair, the key code 27 with no modifiers: a second KeyDown for the same press
    // would make the list longer.
    EXPECT_EQ(codes, QList<int>({27, 0}));
    EXPECT_TRUE(log.raised.isEmpty());

    // From here on the handler leaves the focus alone, so each Esc goes on to act: first as Salir,
    // then, with Cancelar showing, as Cancelar.
    alCampo = false;
    b(Guardar)->setFocus();
    QTest::keyClick(b(Guardar), Qt::Key_Escape);
    bar->setViCANCELAR(true);
    b(Guardar)->setFocus();
    QTest::keyClick(b(Guardar), Qt::Key_Escape);
    EXPECT_EQ(log.raised, QStringList({"Cerrar", "Cancelar"}));
}

TEST_F(BtnBarraTest, AltAndTheAccessLetterClickTheVisibleEnabledButton)
{
    ClickLog log(bar);
    // The key goes to the field, not to a button: access letters must work while the clerk is
    // typing outside the bar.
    QTest::keyClick(field, Qt::Key_G, Qt::AltModifier);
    // Cambio and Cancelar share the letter C: the one that shows and is enabled takes it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
    bar->setViCANCELAR(true);
    // With Cancelar showing, both owners of the letter C would be eligible; disabling Cambio
    // leaves one.
    bar->setUpCAMBIO(false);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(log.raised, QStringList({"Guardar", "Cambio", "Cancelar"}));
}

TEST_F(BtnBarraTest, ViCANCELARSwapsSalirAndEnablesGrabarWithoutTouchingUpGUARDAR)
{
    bar->setUpGUARDAR(false);
    EXPECT_FALSE(b(Guardar)->isEnabled());
    bar->setViCANCELAR(true);
    // Grabar is enabled for as long as Cancelar shows, while upGUARDAR keeps the window's own
    // false. That stored value is what disables the button again below.
    EXPECT_TRUE(b(Guardar)->isEnabled());
    EXPECT_FALSE(bar->upGUARDAR());
    EXPECT_TRUE(b(Cancelar)->isVisible());
    EXPECT_FALSE(b(Cerrar)->isVisible());
    bar->setViCANCELAR(false);
    EXPECT_FALSE(b(Guardar)->isEnabled());
    EXPECT_TRUE(b(Cerrar)->isVisible());

    // The property is called upBUSCAR but the button it governs is Localizar.
    bar->setUpBUSCAR(false);
    EXPECT_FALSE(b(Localizar)->isEnabled());
    EXPECT_FALSE(bar->upBUSCAR());
}

TEST_F(BtnBarraTest, FocusOnButtonsWritesTheHintExceptAltaAndCancelar)
{
    bar->setViCERRAR(false); // Cancelar shows
    // Entering the bar writes the hint by itself, so the entry is done here and the loop measures
    // only moves between buttons.
    b(Inicio)->setFocus();
    for (Boton which : {Alta, Cancelar, Baja, Guardar}) {
        // Each round starts from Inicio, because setFocus() on a button that already has the focus
        // would raise no focus event.
        b(Inicio)->setFocus();
        StatusHint::instance().clear();
        b(which)->setFocus();
        const bool writes = which != Alta && which != Cancelar;
        EXPECT_EQ(hint().isEmpty(), !writes) << which;
    }
}

TEST(BtnBarraSettings, StoredValuesDifferFromDefaultsAndLoadingAppliesOnlyTheUpValues)
{
    // A bar left at its defaults stores nothing; only values that differ reach the bag.
    BtnBarra fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    PropertyBag stored;
    stored.WriteProperty("upALTA", false);
    stored.WriteProperty("viCANCELAR", true);
    stored.WriteProperty("btnDEFAULT", 1);
    BtnBarra loaded;
    loaded.ReadProperties(stored);
    EXPECT_FALSE(loaded.boton(Alta)->isEnabled());
    EXPECT_TRUE(loaded.viCANCELAR());
    // These bars are never shown, so isVisible() would be false for both buttons; isHidden() tells
    // which one was hidden explicitly.
    EXPECT_TRUE(loaded.boton(Cancelar)->isHidden()); // only remembered: Salir still shows
    EXPECT_FALSE(loaded.boton(Cerrar)->isHidden());
    EXPECT_EQ(loaded.btnDEFAULT(), 1);
    PropertyBag again;
    loaded.WriteProperties(again);
    // Only the three loaded values come back, in the order the bar writes them; properties absent
    // from the bag kept their defaults.
    EXPECT_EQ(again.names(), QStringList({"upALTA", "viCANCELAR", "btnDEFAULT"}));
}

TEST(StatusHintHook, TheMainWindowLearnsEveryWrite)
{
    QStringList shown;
    auto connection = QObject::connect(&StatusHint::instance(), &StatusHint::textChanged,
                                       [&](const QString& text) { shown << text; });
    StatusHint::instance().setText(QString::fromLatin1(kHintSalir));
    // The same text again must still be announced: three writes give three signals, the clearing
    // included.
    StatusHint::instance().setText(QString::fromLatin1(kHintSalir));
    StatusHint::instance().clear();
    // The hint outlives this test while the handler refers to the local list, so the connection
    // has to be cut before returning.
    QObject::disconnect(connection);
    EXPECT_EQ(shown, QStringList({"PARA SALIR OPRIMA LA TECLA <ESC>.", "PARA SALIR OPRIMA LA TECLA <ESC>.", ""}));
    EXPECT_EQ(StatusHint::instance().text(), QString());
}

TEST(BtnBarraPlacement, AccessKeysWorkInTheWindowTheBarIsPlacedInLater)
{
    auto* bar = new BtnBarra; // built before its window, as a window's code may do
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    // The layout makes the window the bar's parent at this point, so access keys tied to whatever
    // window the bar had when built would not work here.
    layout->addWidget(bar);
    uitest::showActive(window);
    field->setFocus();
    QSignalSpy saves(bar, &BtnBarra::btnGUARDARClick);
    QTest::keyClick(field, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(BtnBarraTest, KeysReachTheBarItselfWhenNoButtonCanTakeTheFocus)
{
    // setProperty() returns true only for a declared property that accepts the value, so the loop
    // also checks that all eleven names exist.
    for (const char* up : {"upALTA", "upBAJA", "upCAMBIO", "upINICIO", "upANTERIOR", "upSIGUIENTE", "upFIN", "upBUSCAR",
                           "upOTRO", "upGUARDAR", "upCERRAR"})
        ASSERT_TRUE(bar->setProperty(up, false)) << up;
    for (int i = Alta; i <= Cerrar; ++i)
        ASSERT_FALSE(b(Boton(i))->isEnabled()) << i;
    QList<int> codes;
    QObject::connect(bar, &BtnBarra::KeyDown, [&](int& code, int&) { codes << code; });
    QObject::connect(bar, &BtnBarra::KeyPress, [&](int& ascii) { codes << ascii; });
    // Disabled widgets cannot hold the focus, so the bar takes it itself and still reports keys to
    // its window.
    bar->SetFocus();
    EXPECT_EQ(focused(), bar);
    QTest::keyClick(bar, Qt::Key_X);
    // KeyDown comes first with the key's code, 88 for X whatever the case; KeyPress follows with
    // the character typed, a lower-case x.
    EXPECT_EQ(codes, QList<int>({88, 'x'}));
}

TEST(BtnBarraPlacement, AccessKeysWorkFromAnyFieldOfADocumentWindowInsideTheMainWindow)
{
    // Two document windows inside one main window, each with its bar: Alt and a letter reach the
    // bar of the window that holds the focus, from any of its fields, and only that bar.
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    QList<BtnBarra*> barras;
    QList<QLineEdit*> campos;
    for (int i = 0; i < 2; ++i) {
        // Created without a parent: addSubWindow() below wraps it in a subwindow of the MDI area,
        // which then owns it.
        auto* documento = new QWidget;
        auto* layout = new QVBoxLayout(documento);
        campos << new QLineEdit(documento);
        layout->addWidget(campos.last());
        barras << new BtnBarra(documento);
        layout->addWidget(barras.last());
        mdi->addSubWindow(documento)->resize(700, 160);
    }
    principal.resize(900, 500);
    uitest::showActive(principal);
    QSignalSpy primera(barras[0], &BtnBarra::btnGUARDARClick);
    QSignalSpy segunda(barras[1], &BtnBarra::btnGUARDARClick);
    // subWindowList() gives creation order by default, so index 1 is the window holding campos[1]
    // and barras[1].
    mdi->setActiveSubWindow(mdi->subWindowList().at(1));
    campos[1]->setFocus();
    // Both bars answer to the letter G within one top-level window, so a key that held for that
    // whole window could not tell them apart.
    QTest::keyClick(campos[1], Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(segunda.count(), 1);
    EXPECT_EQ(primera.count(), 0);
}
