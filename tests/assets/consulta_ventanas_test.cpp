// The inquiry, book and custody printout windows walked by keyboard offscreen from their menu
// options, both engines: "Asignados" ticked with the space bar and the query run with Alt+G
// (the grid, the total, print and file enabled; a changed filter disables them again), the
// printout from Alt+I; the book's year typed and printed; a custody number typed, the name of
// who drew it up typed in small letters and shown in capitals, and the record printed; Esc asks
// before each window closes.
#include "consulta_fixture.h"

#include "assets/ui/frmactivo_resguardoimp.h"
#include "assets/ui/frmactivorep.h"
#include "assets/ui/frmactivos_consulta.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace talvero {
void RegistraArea_assets();
}

namespace talvero::test {
namespace {

class ConsultaVentanasTest : public ConsultaActivosFixture {
protected:
    QMainWindow principal;
    QMdiArea* mdi = nullptr;
    PrinterControl& impresora = sPrinter();
    int trabajos = 0;

    void SetUp() override
    {
        ConsultaActivosFixture::SetUp();
        mdi = new QMdiArea(&principal);
        principal.setCentralWidget(mdi);
        principal.resize(1300, 900);
        muestraActiva(principal);
        Despachador::FijaVentanaPrincipal(&principal, mdi);
        RegistraArea_assets();
        impresora.setSalida([this](const PrintJob&) { ++trabajos; });
    }
    void TearDown() override
    {
        impresora.setSalida({});
        mdi->closeAllSubWindows();
        QApplication::processEvents();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        ConsultaActivosFixture::TearDown();
    }
    template <class V> V* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        asienta();
        return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }
    static void alt(char letra) { QTest::keyClick(QApplication::focusWidget(), letra, Qt::AltModifier); }
    // Esc asks; No keeps the window, Yes closes it.
    void escCierra(const char* ventana, const QString& pregunta)
    {
        ui.answer(vbNo);
        pulsaTecla(Qt::Key_Escape);
        asienta();
        EXPECT_EQ(ui.lastMessage().text, pregunta);
        EXPECT_NE(Despachador::VentanaAbierta(QString::fromLatin1(ventana)), nullptr);
        ui.answer(vbYes);
        pulsaTecla(Qt::Key_Escape);
        asienta();
        EXPECT_EQ(Despachador::VentanaAbierta(QString::fromLatin1(ventana)), nullptr);
    }
};

TEST_F(ConsultaVentanasTest, LaConsultaPorTeclado)
{
    auto* v = abre<frmActivos_Consulta>("Act8", "frmActivos_Consulta");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->btnImprimir->isEnabled());
    EXPECT_FALSE(v->btnExcel->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), v->Check1[5]);
    // Tab walks the screen's order to "Asignados" (the disabled boxes are passed over).
    const QList<QWidget*> camino = {v->Check1[2],  v->Check1[10], v->Check1[11], v->Check1[13],
                                    v->Check1[14], v->Check1[18], v->Check1[19], v->Check1[17],
                                    v->Check1[4],  v->Check1[3],  v->Check1[12], v->Check1[1]};
    for (QWidget* siguiente : camino) {
        pulsaTecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), siguiente) << siguiente->objectName().toStdString();
    }

    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(v->Check1[1]->isChecked());
    alt('g');
    asienta();
    ASSERT_EQ(v->FG->Rows(), 5);
    EXPECT_EQ(v->FG->TextMatrix(2, 14), QStringLiteral("0"));
    EXPECT_EQ(v->lblTotal->text(), QStringLiteral("1,600.50"));
    EXPECT_TRUE(v->btnImprimir->isEnabled());
    EXPECT_TRUE(v->btnExcel->isEnabled());

    alt('i');
    asienta();
    EXPECT_EQ(trabajos, 1);
    EXPECT_TRUE(impresora.trabajo().title.startsWith(QStringLiteral("REPORTE  DE  ACTIVOS al ")));

    // A description filter typed after the query: print and file wait for the next query.
    v->Check1[2]->setFocus();
    pulsaTecla(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), v->txtDato[3]);
    teclea(QStringLiteral("silla  ej"));
    EXPECT_EQ(v->txtDato[3]->text(), QStringLiteral("SILLA EJ"));
    EXPECT_FALSE(v->btnImprimir->isEnabled());
    alt('g');
    asienta();
    EXPECT_EQ(v->FG->Rows(), 2);

    // F3 in the description opens the asset search; the asset chosen there gives its description.
    QTest::keyClick(v->txtDato[3], Qt::Key_F3);
    asienta();
    QWidget* busqueda = Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar"));
    ASSERT_NE(busqueda, nullptr);
    teclea(QStringLiteral("IMPRESORA"));
    asienta();
    pulsaTecla(Qt::Key_Tab);
    pulsaTecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")), nullptr);
    EXPECT_EQ(v->txtDato[3]->text(), QStringLiteral("IMPRESORA LASER"));
    EXPECT_EQ(gClaveActivoBuscado, 0);

    // A department without a directorate leaves the holder box unrestricted; with both it admits
    // that department's people only.
    v->Check1[3]->setChecked(true);
    v->Check1[7]->setChecked(true);
    v->txtClaveDepa->setText(QStringLiteral("7"));
    EXPECT_TRUE(v->txtDato[0]->Filtro().isEmpty());
    v->txtClaveDire->setText(QStringLiteral("3"));
    v->txtClaveDepa->setText(QStringLiteral("07"));
    EXPECT_TRUE(v->txtDato[0]->Filtro().contains(QStringLiteral("GEN_PersonalDpto")));
    EXPECT_EQ(v->txtClaveDepa->Filtro(), QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"));
    v->Check1[3]->setChecked(false);
    EXPECT_FALSE(v->Check1[7]->isEnabled());

    // Brand, then model: model stays on with the text, brand goes off.
    v->Check1[18]->setChecked(true);
    v->txtDato[11]->setText(QStringLiteral("HP"));
    v->Check1[19]->setChecked(true);
    EXPECT_FALSE(v->Check1[18]->isChecked());
    EXPECT_TRUE(v->txtDato[11]->isEnabled());
    EXPECT_EQ(v->txtDato[11]->text(), QStringLiteral("HP"));

    v->FG->setFocus();
    escCierra("frmActivos_Consulta", QStringLiteral("¿Deseas Salir de consulta de activos?  "));
}

TEST_F(ConsultaVentanasTest, ElLibroPorTeclado)
{
    Parametros.PAR_AnioEjercicio = 2026;
    auto* v = abre<frmActivoRep>("Activo_Reporte", "frmActivoRep");
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), v->txtAnioEjercicio);
    EXPECT_EQ(v->txtAnioEjercicio->text(), QStringLiteral("2026"));
    EXPECT_TRUE(v->Option1_0->isChecked());
    teclea(QStringLiteral("2025"));
    pulsaTecla(Qt::Key_Return);
    alt('i');
    asienta();
    EXPECT_EQ(trabajos, 1);
    EXPECT_TRUE(impresora.trabajo().pageText(1).contains(QStringLiteral("AL 31 DE DICIEMBRE DE 2025")));

    pulsaTecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivoRep")), nullptr);
}

TEST_F(ConsultaVentanasTest, ElResguardoPorTeclado)
{
    const EmpresaPtr anterior = gEmpresa;
    gEmpresa = std::make_shared<CEmpresa>();
    auto* v = abre<frmActivo_ResguardoImp>("Act52", "frmActivo_ResguardoImp");
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), v->txtDato0);
    EXPECT_FALSE(v->btnImprimir->isEnabled());

    teclea(QStringLiteral("10"));
    pulsaTecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(v->FGActivos->Rows(), 2);
    EXPECT_EQ(v->FGResp->Rows(), 3);
    EXPECT_TRUE(v->Option1[0]->isChecked());
    EXPECT_EQ(v->lblNomTitDepa->text(), QStringLiteral("DEPTO. DE CONTABILIDAD"));
    ASSERT_EQ(QApplication::focusWidget(), v->txtElaboro);

    teclea(QStringLiteral("marta diaz"));
    EXPECT_EQ(v->txtElaboro->text(), QStringLiteral("MARTA DIAZ"));
    EXPECT_TRUE(v->btnImprimir->isEnabled());
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), v->btnImprimir);
    pulsaTecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(trabajos, 1);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("RESGUARDO DE BIENES"));

    // Erasing the name disables the print button.
    v->txtElaboro->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    pulsaTecla(Qt::Key_Backspace);
    EXPECT_FALSE(v->btnImprimir->isEnabled());

    // An unknown number empties the box and the grids.
    v->txtDato0->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    teclea(QStringLiteral("99"));
    pulsaTecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No existe el resguardo especificado"));
    EXPECT_EQ(v->txtDato0->text(), QString());
    EXPECT_EQ(v->FGActivos->Rows(), 1);

    // An asset chosen in the asset search while the clerk was in another window goes into the
    // first asset row on coming back.
    auto* otra = abre<frmActivos_Consulta>("Act8", "frmActivos_Consulta");
    ASSERT_NE(otra, nullptr);
    ASSERT_TRUE(otra->isAncestorOf(QApplication::focusWidget()));
    gClaveActivoBuscado = 5;
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
    v->txtDato0->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(v->FGActivos->TextMatrix(1, 0), QStringLiteral("5"));
    EXPECT_EQ(gClaveActivoBuscado, 0);

    escCierra("frmActivo_ResguardoImp", QStringLiteral("¿Deseas Salir de Impresión de resguardos?  "));
    gEmpresa = anterior;
}

} // namespace
} // namespace talvero::test
