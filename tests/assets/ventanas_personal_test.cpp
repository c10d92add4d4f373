// The classification and custodian windows walked by keyboard offscreen from their menu
// options, both engines: a classification typed into the grid and saved (and the usable and
// restorable refusal on the way), a custodian added with a proposed key in department 7 of
// directorate 3, a name and a department changed, the discharge refused while the employee
// holds an asset, and the custodians' printout from the catalog's print button; then the
// location window prints in the order of its "Responsable" heading.
#include "activos_fixture.h"
#include "ventanas_fixture.h"

#include "assets/ui/catalogos_activos_ui.h"
#include "assets/ui/clasificacion_ui.h"
#include "assets/ui/personal_ui.h"
#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace talvero {
void RegistraArea_assets();
}

namespace talvero::test {
namespace {

class VentanasPersonalTest : public ConVentanasActivos<ActivosTest> {
protected:
    static void todoYTeclea(const QString& texto)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        teclea(texto);
    }
    QString mensajes() const { return ui.messages().join(QStringLiteral(" | ")); }
};

TEST_F(VentanasPersonalTest, UnaClasificacionNuevaPorTeclado)
{
    auto* v = abre<frmActivo_Clasificacion>("Act3", "frmActivo_Clasificacion");
    ASSERT_NE(v, nullptr);
    // The six system rows and the empty one for a new classification; the cursor waits there.
    ASSERT_EQ(v->FG->Rows(), 8);
    EXPECT_EQ(v->FG->Row(), 7);
    EXPECT_EQ(QApplication::focusWidget(), v->FG);

    teclea(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    v->FG->Select(7, 1);
    teclea(QStringLiteral("en reparacion"));
    tecla(Qt::Key_Return);
    v->FG->Select(7, 4);
    tecla(Qt::Key_Space); // Restaurable
    QApplication::processEvents();
    EXPECT_EQ(v->FG->Rows(), 9) << "a complete row gets a new empty row below it";
    v->FG->Select(7, 3);
    tecla(Qt::Key_Space); // Utilizable as well: refused
    QApplication::processEvents();
    EXPECT_EQ(mensajes(), QStringLiteral("Una clasificación no puede establecerse como Restaurable y Utilizable"));
    EXPECT_EQ(v->FG->TextMatrix(7, 3), QStringLiteral("0"));

    alt('g');
    QApplication::processEvents();
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default "
                                    "FROM INV_Clasificacion WHERE CLS_Clave = 7"));
    ASSERT_FALSE(rs.eof()) << mensajes().toStdString();
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("EN REPARACION"));
    EXPECT_EQ((QList<int>{MenuModulo::NzLargo(rs.value(1)), MenuModulo::NzLargo(rs.value(2)),
                          MenuModulo::NzLargo(rs.value(3)), MenuModulo::NzLargo(rs.value(4))}),
              (QList<int>{0, 0, 1, 0}));

    // Supr on it asks and deletes it at once; on a system row it does nothing.
    ui.clear();
    v->FG->Select(1, 0);
    tecla(Qt::Key_Delete);
    EXPECT_TRUE(ui.messages().isEmpty()) << mensajes().toStdString();
    v->FG->Select(7, 1);
    ui.answer(vbYes);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(mensajes(), QStringLiteral("Esta seguro de que desea eliminar la clasificaciónEN REPARACION?"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Clasificacion"), 6);
    EXPECT_EQ(v->FG->Rows(), 8);
}

TEST_F(VentanasPersonalTest, ElCaminoDeUnCustodioPorTeclado)
{
    ejecuta(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (3, 8, 'DEPTO. DE TESORERIA')");
    ejecuta(
        "INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, LIN_Clave, SLI_Clave, CLS_Clave) VALUES (1, 'CPU', 1, 1, 1)");
    ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (1, 1)");
    auto* v = abre<frmActivo_Personal>("Act1", "frmActivo_Personal");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FG->Rows(), 4);
    EXPECT_EQ(QApplication::focusWidget(), v->txtClave);
    EXPECT_FALSE(v->btnGrabar->isEnabled());
    EXPECT_FALSE(v->btnBorrar->isEnabled());

    // A new custodian: Ins proposes the next key, the question is answered Yes, and the name,
    // directorate 3 and department 7 are typed, each with Enter; Enter on Grabar saves.
    ui.answer(vbYes);
    tecla(Qt::Key_Insert);
    EXPECT_EQ(v->txtClave->text(), QStringLiteral("4"));
    EXPECT_EQ(QApplication::focusWidget(), v->txtNombre) << mensajes().toStdString();
    teclea(QStringLiteral("rosa vega"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), v->txtClaveDire);
    teclea(QStringLiteral("3"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(v->lblNomTitDire->text(), QStringLiteral("DIRECCION DE FINANZAS"));
    teclea(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(v->lblNomTitDepa->text(), QStringLiteral("DEPTO. DE CONTABILIDAD"));
    EXPECT_EQ(QApplication::focusWidget(), v->btnGrabar);
    tecla(Qt::Key_Return);
    EXPECT_EQ(valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 4").toString(), QStringLiteral("ROSA VEGA"))
        << mensajes().toStdString();
    EXPECT_EQ(valor("SELECT DYD_ClaveDepa FROM GEN_PersonalDpto WHERE CAT_Clave = 4 AND DYD_ClaveDire = 3").toString(),
              QStringLiteral("000007"));
    EXPECT_EQ(v->FG->Rows(), 5);
    EXPECT_EQ(QApplication::focusWidget(), v->txtClave);
    EXPECT_TRUE(v->txtClave->text().isEmpty());

    // A change: Luis's name with Enter in the name box, then his department with Modificar.
    ui.clear();
    teclea(QStringLiteral("2"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(v->txtNombre->text(), QStringLiteral("LUIS SOTO"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v->txtNombre);
    todoYTeclea(QStringLiteral("luis soto ramos"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 2").toString(),
              QStringLiteral("LUIS SOTO RAMOS"));
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v->txtClaveDepa);
    todoYTeclea(QStringLiteral("8"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), v->btnMODIFICAR);
    ui.answer(vbYes);
    tecla(Qt::Key_Return);
    EXPECT_EQ(valor("SELECT DYD_ClaveDepa FROM GEN_PersonalDpto WHERE CAT_Clave = 2").toString(),
              QStringLiteral("000008"))
        << mensajes().toStdString();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("¿Desea modificar el departamento del empleado?")});

    // Ana holds an asset: her discharge is refused and she stays.
    ui.clear();
    EXPECT_EQ(QApplication::focusWidget(), v->txtClave);
    teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(v->btnBorrar->isEnabled());
    alt('b');
    EXPECT_EQ(mensajes(),
              QStringLiteral("No se puede eliminar el registro del empleado porque tiene activos asignados"));
    EXPECT_EQ(cuenta("SELECT CAT_Eliminado FROM GEN_Personal WHERE CAT_Clave = 1"), 0);

    // The printout of directorate 3 from the print button, sent to the preview.
    QList<PrintJob> trabajos;
    sPrinter().setSalida([&](const PrintJob& t) { trabajos << t; });
    alt('i');
    asienta();
    auto* imp =
        qobject_cast<frmActivo_PersonalImp*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo_PersonalImp")));
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), imp->chkDireccion)
        << QApplication::focusWidget()->objectName().toStdString() << " in "
        << QApplication::focusWidget()->window()->objectName().toStdString();
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), imp->txtClaveDire);
    teclea(QStringLiteral("3"));
    tecla(Qt::Key_Return);
    alt('i');
    sPrinter().setSalida({});
    ASSERT_EQ(trabajos.size(), 1);
    const QString pagina = trabajos.first().pageText(1);
    for (const char* nombre : {"ANA PÉREZ", "LUIS SOTO RAMOS", "ROSA VEGA"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(nombre))) << nombre;
    EXPECT_FALSE(pagina.contains(QStringLiteral("EVA RUIZ")));
    EXPECT_TRUE(pagina.contains(QString(20, u' ') + QStringLiteral("TOTAL DE REGISTROS: 3")));
}

TEST_F(VentanasPersonalTest, LasUbicacionesSeImprimenEnElOrdenDeLaRejilla)
{
    ejecuta("INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (2, 'ALMACEN GENERAL', "
            "'ARQ. CARLA MENA')");
    auto* v = abre<frmUbicaciones>("Activo_Ubicaciones", "frmUbicaciones");
    ASSERT_NE(v, nullptr);
    auto* responsable = v->findChild<QPushButton*>(QStringLiteral("btnParidad"));
    ASSERT_NE(responsable, nullptr);
    responsable->click();
    EXPECT_EQ(v->dtb->TextMatrix(0, 0), QStringLiteral("2"));
    QList<PrintJob> trabajos;
    sPrinter().setSalida([&](const PrintJob& t) { trabajos << t; });
    emit v->btnIMPRIMIR->Click();
    sPrinter().setSalida({});
    ASSERT_EQ(trabajos.size(), 1);
    const QString pagina = trabajos.first().pageText(1);
    EXPECT_LT(pagina.indexOf(QStringLiteral("ARQ. CARLA MENA")), pagina.indexOf(QStringLiteral("LIC. ANA PÉREZ")));
}

// A location wants its person responsible: committed empty, or left empty with Enter, it is
// refused with its own message and nothing is written. Its hints come in three sets: the grid
// taking the focus, the cursor entering a cell of its row, and the cursor coming from another
// row.
TEST_F(VentanasPersonalTest, LaUbicacionPideSuResponsableYDaTresJuegosDePistas)
{
    auto* v = abre<frmUbicaciones>("Activo_Ubicaciones", "frmUbicaciones");
    ASSERT_NE(v, nullptr);
    const auto pista = [] { return StatusHint::instance().text(); };
    // The grid taking the focus (back from the toolbar) on the new row's key.
    v->BtnBarra1->setFocus(Qt::TabFocusReason);
    asienta();
    v->dtb->Select(1, 0);
    v->dtb->setFocus(Qt::TabFocusReason);
    asienta();
    EXPECT_EQ(pista(), QStringLiteral("Clave de 1 a 999999."));
    // The row's cells as the cursor enters them: its key, its description, its person.
    teclea(QStringLiteral("7"));
    pulsaTecla(Qt::Key_Return);
    ASSERT_EQ(v->dtb->Col(), 1);
    EXPECT_EQ(pista(), QStringLiteral("Descripción: de 1 a 20 caracteres."));
    teclea(QStringLiteral("BODEGA NORTE"));
    pulsaTecla(Qt::Key_Return);
    ASSERT_EQ(v->dtb->Col(), 2);
    EXPECT_EQ(pista(), QStringLiteral("Responsable: Capturar el Nombre de la Persona"));
    pulsaTecla(Qt::Key_Left);
    pulsaTecla(Qt::Key_Left);
    ASSERT_EQ(v->dtb->Col(), 0);
    EXPECT_EQ(pista(), QStringLiteral("Clave de 1 a 999 o <F2> Para modificar el contenido de la celda."));

    // The person responsible left empty: by Enter on the cell, and by a commit of blanks.
    const QString falta = QStringLiteral("Debe capturar un Responsable para esta ubicación, verifique...");
    v->dtb->Select(1, 2);
    asienta();
    ui.clear();
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{falta});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_EQ(v->dtb->Col(), 2);
    ui.clear();
    teclea(QStringLiteral("  "));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(), QStringList{falta});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM INV_Ubicaciones WHERE UBI_Clave = 7").toInt(), 0);
    pulsaTecla(Qt::Key_Escape);
    asienta();
    // Typed, the row is written.
    v->dtb->Select(1, 2);
    asienta();
    ui.clear();
    teclea(QStringLiteral("ING. RAÚL SOTO"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << mensajes().toStdString();
    EXPECT_EQ(valor("SELECT UBI_Responsable FROM INV_Ubicaciones WHERE UBI_Clave = 7").toString(),
              QStringLiteral("ING. RAÚL SOTO"));

    // Coming from another row: the stored location's cells.
    v->dtb->Select(1, 0);
    asienta();
    pulsaTecla(Qt::Key_Up);
    ASSERT_EQ(v->dtb->Row(), 0);
    EXPECT_EQ(pista(), QStringLiteral("Clave de 1 a 999999 o <F2> Para modificar el contenido de la celda."));
    v->dtb->Select(1, 1);
    asienta();
    pulsaTecla(Qt::Key_Up);
    ASSERT_EQ(v->dtb->Row(), 0);
    EXPECT_EQ(pista(),
              QStringLiteral("Descripción: de 1 a 20 caracteres o <F2>Para modificar el contenido de la celda."));
}

} // namespace
} // namespace talvero::test
