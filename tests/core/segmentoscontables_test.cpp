// Segment boxes and grid columns of account and cost-centre codes: the boxes built from a mask
// (side by side in a layout or at fixed places, stacked with level labels), typing and reading
// a code, showing a stored one, and the grid forms, against the stand-in accounting database.
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"
#include "support/contabilidad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

TEST(SegmentosContables, WidthsAndCompletion)
{
    // Up to five characters the width grows by 200 twips each, with 0 treated as 1. After that it
    // goes in steps, 1000 up to 8, 1500 up to 12, 1900 up to 16, 2200 up to 20 and 3000 up to 24,
    // and the rows test the edges. Above 24 or below zero it is 0.
    struct Ancho {
        int caracteres;
        double twips;
    } anchos[] = {{0, 200},   {1, 200},   {2, 400},   {3, 600},   {4, 800},   {5, 1000},
                  {8, 1000},  {9, 1500},  {12, 1500}, {13, 1900}, {16, 1900}, {17, 2200},
                  {20, 2200}, {21, 3000}, {24, 3000}, {25, 0},    {-1, 0}};
    for (const Ancho& a : anchos)
        EXPECT_EQ(AnchoSegmento(segmentosEnLinea, a.caracteres), a.twips) << a.caracteres;
    // Stacked boxes have a fixed width: three characters would be 600 side by side.
    EXPECT_EQ(AnchoSegmento(segmentosApilados, 3), 2800);

    // A number is trimmed and filled with zeros on the left, so " 12 " in a segment of 4 gives
    // "0012". Empty text stays empty, so an unused segment doesn't turn into "000"; letters are
    // not padded, and text that is too long is not cut.
    struct Caso {
        const char* texto;
        int caracteres;
        const char* completo;
    } casos[] = {{"5", 3, "005"}, {" 12 ", 4, "0012"}, {"123", 3, "123"}, {"1234", 3, "1234"},
                 {"", 3, ""},     {"A", 3, "A"},       {"0", 2, "00"}};
    for (const Caso& c : casos)
        EXPECT_EQ(CompletaSegmento(QString::fromLatin1(c.texto), c.caracteres), QString::fromLatin1(c.completo))
            << c.texto;
}

class CajasSegmentosTest : public test::EnlaceContableTest {
protected:
    void SetUp() override
    {
        // The base runs first, since conta is used straight after it.
        EnlaceContableTest::SetUp();
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
        conta->cuenta(QStringLiteral("1101"), QStringLiteral("CAJA"), false);
        conta->cuenta(QStringLiteral("1101 001"), QStringLiteral("CAJA GENERAL"), false);
        conta->cuenta(QStringLiteral("1101 005 001"), QStringLiteral("FONDO FIJO"));
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 002"), QStringLiteral("COMPRAS"));
        // Set by hand to the group sizes of the masks above; the two must agree, or codes would be
        // split at the wrong places.
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 3};
    }

    // The next widget that Tab reaches from w.
    static QWidget* siguienteEnTab(QWidget* w)
    {
        QWidget* siguiente = w->nextInFocusChain();
        // The focus chain is a ring, so the walk ends at w itself when no other widget accepts
        // Tab. The bit test also accepts StrongFocus, which includes TabFocus.
        while (siguiente != w && !(siguiente->focusPolicy() & Qt::TabFocus))
            siguiente = siguiente->nextInFocusChain();
        return siguiente;
    }

    QWidget ventana;
};

TEST_F(CajasSegmentosTest, SideBySideBoxesJoinTheLayoutOfTheFirstOne)
{
    auto* fila = new QHBoxLayout(&ventana);
    auto* etiqueta = new QLabel(QStringLiteral("Cuenta"));
    auto* caja0 = new QLineEdit;
    caja0->setObjectName(QStringLiteral("txtCuenta"));
    caja0->setToolTip(QStringLiteral("Cuenta contable"));
    auto* nombre = new QLabel;
    fila->addWidget(etiqueta);
    fila->addWidget(caja0);
    fila->addWidget(nombre);
    QList<QLineEdit*> cajas{caja0};
    int siguiente = 0;
    // Starts numbering at 5, so three boxes take 5 to 7 and siguiente comes back as 8.
    CreaControlesSegmentos(segmentosEnLinea, QStringLiteral("XXXX XXX XXX"), cajas, 5, siguiente);
    ventana.show();

    ASSERT_EQ(cajas.size(), 3);
    EXPECT_EQ(siguiente, 8);
    // The new boxes go in right after the first one, at 2 and 3, which pushes the name label from
    // 2 to 4. Appending them would have put them behind the name.
    EXPECT_EQ(fila->indexOf(cajas.at(1)), 2);
    EXPECT_EQ(fila->indexOf(cajas.at(2)), 3);
    EXPECT_EQ(fila->indexOf(nombre), 4);
    const int maximos[] = {4, 3, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cajas.at(i)->maxLength(), maximos[i]);
        EXPECT_EQ(cajas.at(i)->property("TabIndex").toInt(), 5 + i);
        EXPECT_EQ(cajas.at(i)->toolTip(), QStringLiteral("Cuenta contable"));
        EXPECT_TRUE(cajas.at(i)->isVisible());
        // Twips become pixels at 15 to one: four characters are 800 twips, at least 53 pixels. The
        // layout may make the box wider, so this is a lower bound.
        EXPECT_GE(cajas.at(i)->width(), int(AnchoSegmento(segmentosEnLinea, maximos[i]) / 15));
    }
    EXPECT_EQ(cajas.at(1)->objectName(), QStringLiteral("txtCuenta_1"));
    EXPECT_EQ(siguienteEnTab(caja0), cajas.at(1));
    EXPECT_EQ(siguienteEnTab(cajas.at(1)), cajas.at(2));

    // Built again (another mask): the earlier boxes go.
    CreaControlesSegmentos(segmentosEnLinea, QStringLiteral("XX XX"), cajas, 5, siguiente);
    // Deferred deletions wait for an event loop, which this test doesn't run. Delivering them here
    // removes the old boxes from the layout before its items are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cajas.size(), 2);
    EXPECT_EQ(siguiente, 7);
    // The label, two boxes and the name; an old box left behind would make it more.
    EXPECT_EQ(fila->count(), 4);
}

TEST_F(CajasSegmentosTest, StackedBoxesWithLevelLabelsAtFixedPlaces)
{
    auto* caja0 = new QLineEdit(&ventana);
    auto* etiqueta0 = new QLabel(&ventana);
    // No layout here, so the places of the added boxes and labels must be worked out from the
    // geometry of the first pair.
    caja0->setGeometry(120, 10, 100, 24);
    etiqueta0->setGeometry(10, 10, 100, 24);
    QList<QLineEdit*> cajas{caja0};
    QList<QLabel*> etiquetas{etiqueta0};
    int siguiente = 0;
    CreaControlesSegmentos(segmentosApilados, QStringLiteral("XXXX XXX XXX"), cajas, etiquetas, 0, siguiente);

    ASSERT_EQ(cajas.size(), 3);
    ASSERT_EQ(etiquetas.size(), 3);
    EXPECT_EQ(siguiente, 3);
    // Stacked boxes take 20 characters for each one in the mask, 4 × 20 = 80 and 3 × 20 = 60, so
    // there is room for more than the code's own digits.
    const int maximos[] = {80, 60, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cajas.at(i)->maxLength(), maximos[i]);
        EXPECT_EQ(cajas.at(i)->width(), 187); // 2800 twips
        EXPECT_EQ(cajas.at(i)->x(), 120);
        EXPECT_EQ(etiquetas.at(i)->x(), 10);
        EXPECT_EQ(etiquetas.at(i)->text(), QStringLiteral("Nivel %1").arg(i + 1));
        if (i > 0) {
            EXPECT_EQ(cajas.at(i)->y(), cajas.at(i - 1)->y() + cajas.at(i - 1)->height() + 1);
            // Labels step by the height of the boxes, not by their own, which keeps each label
            // level with its box.
            EXPECT_EQ(etiquetas.at(i)->y(), etiquetas.at(i - 1)->y() + cajas.at(i - 1)->height() + 1);
        }
    }
}

TEST_F(CajasSegmentosTest, TypingReadingAndShowingACode)
{
    auto* fila = new QHBoxLayout(&ventana);
    auto* caja0 = new QLineEdit;
    fila->addWidget(caja0);
    // A box outside the list, placed after the segments, to show that a code written to them
    // doesn't spill into the next field.
    auto* otra = new QLineEdit;
    fila->addWidget(otra);
    QList<QLineEdit*> cajas{caja0};
    int siguiente = 0;
    CreaControlesSegmentos(segmentosEnLinea, QStringLiteral("XXXX XXX XXX"), cajas, 0, siguiente);
    ventana.show();
    // Completion depends on focus leaving a box, so the window must be on screen before keys are
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    // "5" typed in a box of 3 is completed to "005" when the box is left.
    caja0->setFocus();
    QTest::keyClicks(caja0, QStringLiteral("1101"));
    QTest::keyClick(caja0, Qt::Key_Tab);
    QTest::keyClicks(cajas.at(1), QStringLiteral("5"));
    QTest::keyClick(cajas.at(1), Qt::Key_Tab);
    EXPECT_EQ(cajas.at(1)->text(), QStringLiteral("005"));
    QTest::keyClicks(cajas.at(2), QStringLiteral("1"));
    // The last box was given "1" and no Tab, yet the code ends in "001": reading completes each
    // segment itself and doesn't rely on the box having been left.
    EXPECT_EQ(LeeCodigoDeControles(cajas, tipoCuenta), QStringLiteral("1101 005 001"));

    // The first row reads "1101 005" although only "1101 005 001" is registered, so a partial code
    // needs no entry of its own. With 9999 nothing matches, and the whole code reads as empty.
    struct Caso {
        QStringList textos;
        QString codigo;
    } casos[] = {
        {{"1101", "5", ""}, "1101 005"},
        {{"1101", "", "001"}, "1101"}, // reading stops at the first empty box
        {{"", "", ""}, ""},
        {{"9999", "001", "001"}, ""}, // no account under the first segment
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i)
            cajas.at(i)->setText(c.textos.at(i));
        EXPECT_EQ(LeeCodigoDeControles(cajas, tipoCuenta), c.codigo) << c.textos.join(u'|').toStdString();
    }

    // The boxes still hold 9999, 001 and 001 from the last case, so the shorter code must also
    // empty the third one.
    MuestraCodigoEnControles(QStringLiteral("1101 001"), cajas, tipoCuenta);
    EXPECT_EQ(cajas.at(0)->text(), QStringLiteral("1101"));
    EXPECT_EQ(cajas.at(1)->text(), QStringLiteral("001"));
    EXPECT_EQ(cajas.at(2)->text(), QString());
    EXPECT_EQ(otra->text(), QString());
    // Reading and showing codes must not leave the shared accounting connection open.
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(CajasSegmentosTest, GridColumnsOfBothKindsOfGrid)
{
    FlexGrid flex;
    flex.setRows(3);
    flex.setCols(7);
    QTableWidget tabla(3, 7);
    // Both grids go through the same steps as plain QWidget pointers, so the functions must tell
    // the kind apart themselves.
    for (QWidget* grid : QList<QWidget*>{&flex, &tabla}) {
        MuestraCodigoEnGrid(grid, QStringLiteral("1101 005 001"), 1, 1, tipoCuenta);
        // The account fills columns 1 to 3, so the two segments of the cost centre start at 4 and
        // end at 5.
        MuestraCodigoEnGrid(grid, QStringLiteral("01 002"), 1, 4, tipoCCosto);
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCuenta, 1, 1), QStringLiteral("1101 005 001"));
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCCosto, 1, 4), QStringLiteral("01 002"));

        // A segment of zeros ends the code there.
        MuestraCodigoEnGrid(grid, QStringLiteral("1101 000 001"), 1, 1, tipoCuenta);
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCuenta, 1, 1), QStringLiteral("1101"));

        // A shorter code empties the later columns, or leaves them with sinLimpiar.
        MuestraCodigoEnGrid(grid, QStringLiteral("1101 005 001"), 1, 1, tipoCuenta);
        MuestraCodigoEnGrid(grid, QStringLiteral("1101"), 1, 1, tipoCuenta, true);
        // Only the first column was rewritten, with the same 1101; the 005 and 001 left beside it
        // make the old code read back whole.
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCuenta, 1, 1), QStringLiteral("1101 005 001"));
        MuestraCodigoEnGrid(grid, QStringLiteral("1101"), 1, 1, tipoCuenta);
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCuenta, 1, 1), QStringLiteral("1101"));
        // Row 2 has not been written yet. In the QTableWidget its cells have no items at all, and
        // reading them must still give an empty code.
        EXPECT_EQ(LeeCodigoDeGrid(grid, tipoCuenta, 2, 1), QString());
    }
    EXPECT_EQ(flex.TextMatrix(1, 5), QStringLiteral("002"));

    // Numbers typed short in the cells are completed like the boxes'.
    flex.setTextMatrix(2, 1, QStringLiteral("1101"));
    flex.setTextMatrix(2, 2, QStringLiteral("5"));
    // The blank is trimmed before the zeros are added, so " 1" becomes "001".
    flex.setTextMatrix(2, 3, QStringLiteral(" 1"));
    EXPECT_EQ(LeeCodigoDeGrid(&flex, tipoCuenta, 2, 1), QStringLiteral("1101 005 001"));

    // Any other widget reads as empty and is never written.
    QLabel etiqueta(QStringLiteral("sin rejilla"));
    EXPECT_EQ(LeeCodigoDeGrid(&etiqueta, tipoCuenta, 1, 1), QString());
    MuestraCodigoEnGrid(&etiqueta, QStringLiteral("1101"), 1, 1, tipoCuenta);
    EXPECT_EQ(etiqueta.text(), QStringLiteral("sin rejilla"));
}

} // namespace
} // namespace talvero
