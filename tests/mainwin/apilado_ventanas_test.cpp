// The windows inside the main window behave as one program: a window that closes gives the
// keyboard back to the window it came from, never to the next one in the main window's order; a
// message box gives it back to the box the clerk was typing in; Esc and Ctrl+F4 close; Tab leaves
// a grid from its last cell; every button carries an access key of its own.
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/qtui.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace talvero {
namespace {

// A window of two boxes one under the other.
class VentanaDosCajas : public QWidget {
public:
    VentanaDosCajas()
    {
        auto* l = new QVBoxLayout(this);
        for (QLineEdit** c : {&uno, &dos}) {
            *c = new QLineEdit(this);
            l->addWidget(*c);
        }
        resize(240, 120);
    }
    QLineEdit* uno;
    QLineEdit* dos;
};

class ApiladoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        Despachador::QuitaAbridores();
        mdi = new QMdiArea(&principal);
        principal.setCentralWidget(mdi);
        principal.resize(900, 600);
        principal.show();
        QApplication::setActiveWindow(&principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
        Despachador::FijaVentanaPrincipal(&principal, mdi);
        for (const char* nombre : {"A", "B", "C"})
            Despachador::RegistraVentana(QString::fromLatin1(nombre), [] { return new VentanaDosCajas; });
    }
    void TearDown() override
    {
        mdi->closeAllSubWindows();
        asienta();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        resetSession();
    }
    static void asienta()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    VentanaDosCajas* abre(const char* nombre)
    {
        Despachador::AbreVentana(QString::fromLatin1(nombre));
        asienta();
        return static_cast<VentanaDosCajas*>(Despachador::VentanaAbierta(QString::fromLatin1(nombre)));
    }
    static QMdiSubWindow* marco(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    void cierra(QWidget* w)
    {
        marco(w)->close();
        asienta();
    }
    QWidget* activa() const
    {
        QMdiSubWindow* s = mdi->activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    ScriptedUi ui;
    ScopedUi instalada{&ui};
    QMainWindow principal;
    QMdiArea* mdi;
};

TEST_F(ApiladoTest, AClosedWindowGivesTheKeyboardBackWhereItCameFrom)
{
    // B opened over A: closing B brings A back, with its box.
    VentanaDosCajas* a = abre("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(activa(), a);
    EXPECT_EQ(QApplication::focusWidget(), a->uno); // it opens on its first field
    a->dos->setFocus();
    VentanaDosCajas* b = abre("B");
    EXPECT_EQ(activa(), b);
    cierra(b);
    EXPECT_EQ(activa(), a);
    EXPECT_EQ(QApplication::focusWidget(), a->dos);

    // C opened from the main window itself (no window active): closing it brings none of the
    // others forward, where the main window's order would have brought A.
    mdi->setActiveSubWindow(nullptr);
    asienta();
    VentanaDosCajas* c = abre("C");
    EXPECT_EQ(activa(), c);
    cierra(c);
    EXPECT_EQ(activa(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &principal);

    // A window opened right after another closed keeps the front.
    a->setFocus();
    marco(abre("B"))->close();
    VentanaDosCajas* nueva = abre("C");
    EXPECT_EQ(activa(), nueva);

    // A window closed behind the active one changes nothing in front.
    b = nueva;
    a->setFocus();
    mdi->setActiveSubWindow(marco(b));
    asienta();
    cierra(a);
    EXPECT_EQ(activa(), b);
}

TEST_F(ApiladoTest, AMessageBoxGivesTheKeyboardBackToTheBoxItCameFrom)
{
    QtUi qt;
    ScopedUi real{&qt};
    VentanaDosCajas* recibo = abre("A");
    VentanaDosCajas* poliza = abre("B");
    mdi->setActiveSubWindow(marco(recibo));
    recibo->dos->setFocus();
    asienta();
    ASSERT_EQ(QApplication::focusWidget(), recibo->dos);
    // While the box shows, the main window's frames change hands (as when the box takes the
    // activation from the main window); the box is answered with its default button.
    QTimer::singleShot(0, [&] {
        // The box not shown by then answers nothing, and the test's checks after it fail.
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000);
        mdi->setActiveSubWindow(marco(poliza));
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) caja->defaultButton()->click();
    });
    MsgBox(QStringLiteral("No hay presupuesto Disponible para esta Cuenta"), vbExclamation);
    asienta();
    EXPECT_EQ(activa(), recibo);
    EXPECT_EQ(QApplication::focusWidget(), recibo->dos);
}

TEST_F(ApiladoTest, EscAndCtrlF4Close)
{
    struct Caso {
        const char* como;
        bool enElSegundo;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
    } casos[] = {
        {"Esc on the first box", false, Qt::Key_Escape, Qt::NoModifier},
        {"Esc on a box that leaves it alone", true, Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+F4 on any box", true, Qt::Key_F4, Qt::ControlModifier},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        QPointer<VentanaDosCajas> w = abre("A");
        ASSERT_NE(w, nullptr);
        QLineEdit* caja = c.enElSegundo ? w->dos : w->uno;
        caja->setFocus();
        QTest::keyClick(caja, c.tecla, c.mods);
        asienta();
        EXPECT_TRUE(w.isNull()) << "the window is still open";
    }
    // A box whose Esc goes back a field keeps doing so; on the first box Esc closes.
    QPointer<VentanaDosCajas> w = abre("A");
    rGenerales::InstalaTeclaComoTab(w);
    w->dos->setFocus();
    QTest::keyClick(w->dos, Qt::Key_Escape);
    asienta();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(QApplication::focusWidget(), w->uno);
    QTest::keyClick(w->uno, Qt::Key_Escape);
    asienta();
    EXPECT_TRUE(w.isNull());
}

// A header box, the lines' grid, a box after it.
class VentanaConRejilla : public QWidget {
public:
    VentanaConRejilla()
    {
        auto* l = new QVBoxLayout(this);
        antes = new QLineEdit(this);
        rejilla = new FlexGrid(this);
        rejilla->setRows(3);
        rejilla->setCols(3);
        despues = new QLineEdit(this);
        for (QWidget* w :
             {static_cast<QWidget*>(antes), static_cast<QWidget*>(rejilla), static_cast<QWidget*>(despues)})
            l->addWidget(w);
        resize(400, 300);
    }
    QLineEdit* antes;
    FlexGrid* rejilla;
    QLineEdit* despues;
};

TEST_F(ApiladoTest, TabLeavesAGridFromItsLastCellForTheNextControlOnScreen)
{
    Despachador::RegistraVentana(QStringLiteral("Rejilla"), [] { return new VentanaConRejilla; });
    Despachador::AbreVentana(QStringLiteral("Rejilla"));
    asienta();
    auto* w = static_cast<VentanaConRejilla*>(Despachador::VentanaAbierta(QStringLiteral("Rejilla")));
    ASSERT_NE(w, nullptr);
    QAbstractItemModel* m = w->rejilla->model();
    struct Caso {
        int fila, columna;
        Qt::Key tecla;
        QWidget* destino;
    } casos[] = {
        {m->rowCount() - 1, m->columnCount() - 1, Qt::Key_Tab, w->despues},
        {0, 0, Qt::Key_Backtab, w->antes},
        {0, 0, Qt::Key_Tab, w->rejilla}, // inside the grid Tab goes from cell to cell
    };
    for (const Caso& c : casos) {
        w->rejilla->setFocus();
        w->rejilla->setCurrentIndex(m->index(c.fila, c.columna));
        QTest::keyClick(w->rejilla, c.tecla, c.tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        asienta();
        EXPECT_EQ(QApplication::focusWidget(), c.destino) << c.fila << "," << c.columna;
    }
    EXPECT_EQ(w->rejilla->currentIndex(), m->index(0, 1));
}

TEST_F(ApiladoTest, EveryButtonOfAWindowGetsAnAccessKeyOfItsOwn)
{
    QStringList captions{QStringLiteral("&Imprimir"), QStringLiteral("&Inicio"), QStringLiteral("Salir"),
                         QStringLiteral("Guardar"),   QStringLiteral("Grabar"),  QStringLiteral("...")};
    Despachador::RegistraVentana(QStringLiteral("Botones"), [captions] {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLineEdit(w));
        for (const QString& c : captions)
            l->addWidget(new QPushButton(c, w));
        return w;
    });
    Despachador::AbreVentana(QStringLiteral("Botones"));
    asienta();
    QWidget* w = Despachador::VentanaAbierta(QStringLiteral("Botones"));
    ASSERT_NE(w, nullptr);
    QStringList vistos;
    QSet<QString> teclas;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        vistos << b->text();
        const QKeySequence tecla = QKeySequence::mnemonic(b->text());
        if (b->text() == QStringLiteral("...")) {
            EXPECT_TRUE(tecla.isEmpty()); // no letter to carry one
            continue;
        }
        ASSERT_FALSE(tecla.isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(teclas.contains(tecla.toString())) << b->text().toStdString();
        teclas.insert(tecla.toString());
    }
    // The first button keeps its own key; the text of every caption stays as it was.
    EXPECT_EQ(vistos.first(), QStringLiteral("&Imprimir"));
    for (qsizetype i = 0; i < captions.size(); ++i)
        EXPECT_EQ(QString(vistos.at(i)).remove(u'&'), QString(captions.at(i)).remove(u'&'));
}

// Enter in a field presses the window's default button, once; a window without one keeps its
// Enter as the next field. A window without fields starts on its first button, and one with
// neither fields nor buttons takes the focus itself.
TEST_F(ApiladoTest, EnterPressesTheDefaultButtonAndAWindowWithoutFieldsTakesTheFocus)
{
    int pulsados = 0;
    for (bool conDefecto : {true, false}) {
        SCOPED_TRACE(conDefecto);
        const QString nombre = conDefecto ? QStringLiteral("ConDefecto") : QStringLiteral("SinDefecto");
        Despachador::RegistraVentana(nombre, [conDefecto, &pulsados] {
            auto* w = new VentanaDosCajas;
            auto* aceptar = new chameleonButton(QStringLiteral("&Aceptar"), w);
            aceptar->setDefault(conDefecto);
            QObject::connect(aceptar, &chameleonButton::Click, w, [&pulsados] { ++pulsados; });
            w->layout()->addWidget(aceptar);
            return w;
        });
        Despachador::AbreVentana(nombre);
        asienta();
        auto* w = static_cast<VentanaDosCajas*>(Despachador::VentanaAbierta(nombre));
        ASSERT_NE(w, nullptr);
        rGenerales::InstalaTeclaComoTab(w);
        pulsados = 0;
        w->uno->setFocus();
        QTest::keyClick(w->uno, Qt::Key_Return);
        asienta();
        EXPECT_EQ(pulsados, conDefecto ? 1 : 0);
        if (!conDefecto) {
            EXPECT_EQ(QApplication::focusWidget(), w->dos);
        }
        cierra(w);
    }

    Despachador::RegistraVentana(QStringLiteral("SoloBotones"), [] {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(QStringLiteral("Elija una opción"), w));
        for (const char* c : {"&Usuarios", "&Grupos"})
            l->addWidget(new QPushButton(QString::fromLatin1(c), w));
        return w;
    });
    Despachador::RegistraVentana(QStringLiteral("SinControles"), [] {
        auto* w = new QWidget;
        (new QVBoxLayout(w))->addWidget(new QLabel(QStringLiteral("Elija en el menú"), w));
        return w;
    });
    Despachador::AbreVentana(QStringLiteral("SoloBotones"));
    asienta();
    QWidget* botones = Despachador::VentanaAbierta(QStringLiteral("SoloBotones"));
    ASSERT_NE(botones, nullptr);
    auto* primero = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(primero->text(), QStringLiteral("&Usuarios"));
    Despachador::AbreVentana(QStringLiteral("SinControles"));
    asienta();
    QWidget* vacia = Despachador::VentanaAbierta(QStringLiteral("SinControles"));
    ASSERT_NE(vacia, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), vacia);
}

} // namespace
} // namespace talvero

namespace talvero {
namespace {

// Options side by side whose chosen one the window keeps closed (a situation the clerk may not
// give): Tab still stops once in the group, at its first open option, and leaves it for the next
// control; Shift+Tab comes back to the same option.
class VentanaDeOpciones : public QWidget {
public:
    VentanaDeOpciones()
    {
        auto* l = new QVBoxLayout(this);
        antes = new QLineEdit(this);
        l->addWidget(antes);
        auto* grupo = new QGroupBox(QStringLiteral("Situación"), this);
        auto* g = new QVBoxLayout(grupo);
        for (const char* texto : {"En valoración", "Autorizada", "Cancelada"}) {
            auto* o = new QRadioButton(QString::fromUtf8(texto), grupo);
            g->addWidget(o);
            opciones << o;
        }
        l->addWidget(grupo);
        despues = new QLineEdit(this);
        l->addWidget(despues);
        opciones.at(0)->setChecked(true);
        opciones.at(0)->setEnabled(false);
        resize(260, 200);
    }
    QLineEdit* antes;
    QList<QRadioButton*> opciones;
    QLineEdit* despues;
};

TEST_F(ApiladoTest, TabReachesAGroupOfOptionsWhoseChosenOneIsClosed)
{
    Despachador::RegistraVentana(QStringLiteral("Opciones"), [] { return new VentanaDeOpciones; });
    Despachador::AbreVentana(QStringLiteral("Opciones"));
    asienta();
    auto* w = static_cast<VentanaDeOpciones*>(Despachador::VentanaAbierta(QStringLiteral("Opciones")));
    ASSERT_NE(w, nullptr);
    w->antes->setFocus(Qt::TabFocusReason);
    asienta();
    struct Paso {
        Qt::Key tecla;
        QWidget* destino;
    } pasos[] = {
        {Qt::Key_Tab, w->opciones.at(1)},
        {Qt::Key_Tab, w->despues},
        {Qt::Key_Backtab, w->opciones.at(1)},
        {Qt::Key_Backtab, w->antes},
    };
    for (const Paso& p : pasos) {
        QTest::keyClick(QApplication::focusWidget(), p.tecla,
                        p.tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        asienta();
        EXPECT_EQ(QApplication::focusWidget(), p.destino);
    }
}

} // namespace
} // namespace talvero
