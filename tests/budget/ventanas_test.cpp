// The budget windows driven offscreen from the keyboard: a goal and its activity typed under a
// cost centre and saved with Alt+G, their progress typed in the open quarter's column only, and
// a program with a sub-program and a work typed into the catalog; Supr takes a row out before
// the save, and closing with typed changes asks first.
#include "presupuesto_fixture.h"

#include "budget/ui/frmcapturaprogramas.h"
#include "budget/ui/frmmetasyactividades.h"
#include "budget/ui/frmmetasyactividadesavance.h"
#include "core/platform/ui/grid.h"
#include "support/ventanas.h"

#include <QLabel>
#include <QLineEdit>

namespace talvero::test {
namespace {

class VentanasPresupuestoTest : public PresupuestoTest {
protected:
    // Text typed into the current cell (the first key opens its editor), then Enter.
    static void celda(const QString& texto)
    {
        if (!texto.isEmpty()) teclea(texto);
        tecla(Qt::Key_Return);
    }
};

TEST_F(VentanasPresupuestoTest, AGoalAndItsActivityTypedAreSaved)
{
    meta(QStringLiteral("02"), 1, QStringLiteral("OTRO CENTRO"));
    frmMetasYActividades w;
    muestraActiva(w);
    ASSERT_TRUE(w.txtCentroCOSTO->hasFocus());
    teclea(QStringLiteral("03 01 001"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(w.txtCentroCOSTO->text(), QStringLiteral("03"));
    ASSERT_TRUE(w.fg->hasFocus());
    ASSERT_EQ(w.fg->Row(), 1);
    ASSERT_EQ(w.fg->Col(), 0);
    // The goal: its number, no activity, its description; its row has no unit, so Enter goes
    // on to the next row's goal.
    celda(QStringLiteral("1"));
    celda({});
    celda(QStringLiteral("ATENDER LAS FUGAS"));
    EXPECT_EQ(w.fg->Row(), 2);
    EXPECT_EQ(w.fg->Col(), 0);
    celda(QStringLiteral("1"));
    celda(QStringLiteral("1"));
    celda(QStringLiteral("REPARAR TOMAS"));
    celda(QStringLiteral("TOMA"));
    // A third row typed and taken out again with Supr.
    celda(QStringLiteral("9"));
    w.fg->Select(3, 0);
    tecla(Qt::Key_Delete);
    EXPECT_TRUE(w.fg->TextMatrix(3, 0).isEmpty());
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Las metas y actividades del centro de costos 03 se guardaron.")});
    EXPECT_EQ(metas(QStringLiteral("03")),
              (QStringList{QStringLiteral("1/0 ATENDER LAS FUGAS"), QStringLiteral("1/1 REPARAR TOMAS TOMA")}));
    EXPECT_EQ(metas(QStringLiteral("02")), QStringList{QStringLiteral("1/0 OTRO CENTRO")});
    EXPECT_FALSE(w.Modificada());
}

TEST_F(VentanasPresupuestoTest, ClosingWithTypedChangesAsksFirst)
{
    meta(QStringLiteral("03"), 1, QStringLiteral("ATENDER"));
    frmMetasYActividades w;
    muestraActiva(w);
    teclea(QStringLiteral("03"));
    tecla(Qt::Key_Return);
    w.fg->Select(1, 2);
    celda(QStringLiteral("X"));
    ui.answer(vbNo);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se han guardado los cambios. ¿Desea SALIR sin guardarlos?")});
    EXPECT_EQ(metas(QStringLiteral("03")), QStringList{QStringLiteral("1/0 ATENDER")});
}

TEST_F(VentanasPresupuestoTest, ProgressIsTypedInTheOpenQuarterOnly)
{
    meta(QStringLiteral("03"), 1, QStringLiteral("ATENDER"));
    actividad(QStringLiteral("03"), 1, 1, QStringLiteral("REPARAR"));
    ejecuta(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim1 = 10"));
    Parametros.PAR_TrimCapturaAvance = 2;
    frmMetasYActividadesAvance w;
    muestraActiva(w);
    EXPECT_EQ(w.lblTrimestre->text(), QStringLiteral("Trimestre a capturar: 2"));
    teclea(QStringLiteral("03"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(w.fg->hasFocus());
    EXPECT_EQ(w.fg->TextMatrix(1, 3), QStringLiteral("10.00"));
    ASSERT_EQ(w.fg->Row(), 1);
    ASSERT_EQ(w.fg->Col(), 4);
    celda(QStringLiteral("35.5"));
    ASSERT_EQ(w.fg->Row(), 2); // Enter goes down the quarter's column
    EXPECT_EQ(w.fg->Col(), 4);
    teclea(QStringLiteral("x")); // letters are not progress
    celda(QStringLiteral("12"));
    // Another quarter's cell takes nothing.
    w.fg->Select(1, 3);
    EXPECT_FALSE(w.fg->EditCell());
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El avance del trimestre 2 se guardó.")});
    EXPECT_EQ(avances(QStringLiteral("03"), 2), (QStringList{QStringLiteral("35.50"), QStringLiteral("12.00")}));
    EXPECT_EQ(avances(QStringLiteral("03"), 1), (QStringList{QStringLiteral("10.00"), QStringLiteral("0.00")}));
}

TEST_F(VentanasPresupuestoTest, WithNoQuarterOpenTheProgressIsOnlyShown)
{
    meta(QStringLiteral("03"), 1, QStringLiteral("ATENDER"));
    Parametros.PAR_TrimCapturaAvance = 0;
    frmMetasYActividadesAvance w;
    muestraActiva(w);
    EXPECT_EQ(w.lblTrimestre->text(), QStringLiteral("No hay trimestre abierto para capturar avance"));
    teclea(QStringLiteral("03"));
    tecla(Qt::Key_Return);
    for (int c = 0; c < w.fg->Cols(); ++c) {
        w.fg->Select(1, c);
        EXPECT_FALSE(w.fg->EditCell()) << c;
    }
}

TEST_F(VentanasPresupuestoTest, AProgramWithItsSubProgramAndWorkTypedIsSaved)
{
    frmCapturaProgramas w;
    muestraActiva(w);
    w.fg->setFocus();
    w.fg->Select(1, 0);
    // The program; its row takes no centre, so Enter after the description goes to the next row.
    celda(QStringLiteral("4"));
    celda({});
    celda({});
    celda(QStringLiteral("DRENAJE"));
    ASSERT_EQ(w.fg->Row(), 2);
    celda(QStringLiteral("4"));
    celda(QStringLiteral("1"));
    celda({});
    celda(QStringLiteral("COLECTORES"));
    celda(QStringLiteral("05"));
    celda(QStringLiteral("4"));
    celda(QStringLiteral("1"));
    celda(QStringLiteral("2"));
    celda(QStringLiteral("COLECTOR PONIENTE"));
    EXPECT_EQ(w.fg->Row(), 4);
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El catálogo de programas se guardó.")});
    EXPECT_EQ(programas(), (QStringList{QStringLiteral("4-0-0 DRENAJE"), QStringLiteral("4-1-0 COLECTORES 05"),
                                        QStringLiteral("4-1-2 COLECTOR PONIENTE")}));
}

} // namespace
} // namespace talvero::test
