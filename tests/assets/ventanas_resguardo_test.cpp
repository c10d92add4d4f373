// The custody windows walked by keyboard offscreen from their menu options, both engines: a
// new shared record typed in the capture (Act54) for two holders and two assets, then a
// transfer (Act51) of part of a record to a new holder, answering Yes to see the number the
// other assets took; the stored figures checked after each step. The personal form opens by
// name with its holder box.
#include "resguardo_fixture.h"
#include "ventanas_fixture.h"

#include "assets/ui/frmactivo_resguardo.h"
#include "assets/ui/frmactivo_resguardomtto.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/elige_localizar.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

namespace talvero::test {
namespace {

class VentanasResguardoTest : public ConVentanasActivos<ResguardoTest> {
protected:
    void SetUp() override
    {
        ConVentanasActivos<ResguardoTest>::SetUp();
        registraMovimientoDePrueba(); // again over the procedures the area registered
    }
    static void alt(char letra)
    {
        ConVentanasActivos<ResguardoTest>::alt(letra);
        asienta();
    }
    static void enter()
    {
        tecla(Qt::Key_Return);
        asienta();
    }
};

TEST_F(VentanasResguardoTest, UnResguardoCompartidoNuevoPorTeclado)
{
    for (qint32 a : {30, 31})
        activoLibre(a);
    auto* v = abre<frmActivo_ResguardoMttoCompartidos>("Act54", "frmActivo_ResguardoMttoCompartidos");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), v->txtResguardo);
    EXPECT_EQ(v->txtResguardo->text(), QStringLiteral("1")) << "no record yet: a new one numbered 1";
    EXPECT_TRUE(v->lblNuevo->isVisible());

    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v->txtFecha);
    enter();
    ASSERT_EQ(QApplication::focusWidget(), v->txtClaveResp);
    teclea(QStringLiteral("1"));
    enter();
    EXPECT_EQ(v->lblDepartamento->text(), QStringLiteral("DEPTO. DE CONTABILIDAD"));
    alt('r');
    ASSERT_EQ(v->FG->Rows(), 2) << mensajes().toStdString();
    v->txtClaveResp->setFocus();
    teclea(QStringLiteral("4"));
    enter();
    alt('r');
    ASSERT_EQ(v->FG->Rows(), 3);
    EXPECT_EQ(v->FG->TextMatrix(2, 3), QStringLiteral("DEPTO. DE COMPRAS"));

    ASSERT_EQ(QApplication::focusWidget(), v->txtActivo);
    teclea(QStringLiteral("30"));
    enter();
    teclea(QStringLiteral("31"));
    enter();
    ASSERT_EQ(v->FGActivos->Rows(), 3) << mensajes().toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion WHERE RTM_Resguardo = 1"), 2);

    alt('g');
    EXPECT_TRUE(ui.messages().isEmpty()) << mensajes().toStdString();
    EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave, INV_Usuario"),
              (QStringList{"30:1", "30:4", "31:1", "31:4"}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 1"), 4);
    EXPECT_EQ(llamados, (QList<MovimientoLlamado>{{30, "3", "7", "ASIGNACION"}, {31, "3", "7", "ASIGNACION"}}));
    EXPECT_EQ(v->txtResguardo->text(), QStringLiteral("2"));
    EXPECT_EQ(v->FGActivos->Rows(), 1);
    EXPECT_EQ(QApplication::focusWidget(), v->txtFecha);

    // Esc closes it, its held number let go.
    tecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_ResguardoMttoCompartidos")), nullptr);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_NombreComputadora = 'ESTACION-A'"), 0);
}

TEST_F(VentanasResguardoTest, UnaTransferenciaParcialPorTeclado)
{
    resguardo(10, {20, 21, 22}, {1});
    auto* v = abre<frmActivo_Resguardo>("Act51", "frmActivo_Resguardo");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), v->txtDato0);
    EXPECT_EQ(v->txtDato6->text(), QStringLiteral("11"));
    teclea(QStringLiteral("10"));
    enter();
    ASSERT_EQ(v->FGActivos->Rows(), 4) << mensajes().toStdString();
    ASSERT_EQ(v->FGResp->Rows(), 2);
    EXPECT_TRUE(v->chkSelActivos->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), v->FGActivos);

    // Only the first asset moves: "Seleccionar Todos" off, the first row chosen with Space.
    alt('t'); // a check box's Alt key clicks it as an animated click, which alt() waits for
    EXPECT_FALSE(v->chkSelActivos->isChecked());
    v->FGActivos->setFocus();
    v->FGActivos->Select(1, 0);
    tecla(Qt::Key_Space);
    EXPECT_EQ(v->FGActivos->CellBackColor(1, 0), QColor(0, 0, 255)) << "the chosen row blue";
    EXPECT_EQ(v->FGActivos->CellBackColor(2, 0), QColor(255, 255, 255));

    v->txtClaveResp->setFocus();
    teclea(QStringLiteral("2"));
    enter();
    ASSERT_EQ(v->FGNvoResp->Rows(), 2) << mensajes().toStdString();
    EXPECT_EQ(v->FGNvoResp->TextMatrix(1, 1), QStringLiteral("LUIS SOTO"));

    ui.answer(vbYes);
    alt('g');
    EXPECT_EQ(mensajes(),
              QStringLiteral("Los activos no seleccionados han generado un nuevo resguardo¿Desea ver el registro? "));
    EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave"),
              (QStringList{"20:2", "21:1", "22:1"}));
    EXPECT_EQ(MenuModulo::NzLargo(valor("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = 20")), 11);
    // Yes showed the record of the other two assets.
    EXPECT_EQ(v->txtDato0->text(), QStringLiteral("12"));
    EXPECT_EQ(v->FGActivos->Rows(), 3);

    // Esc asks before closing.
    ui.clear();
    ui.answer(vbNo);
    v->txtDato0->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensajes(), QStringLiteral("¿Deseas Salir de Mantenimiento de resguardos?  "));
    ASSERT_NE(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Resguardo")), nullptr);
    ui.answer(vbYes);
    tecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Resguardo")), nullptr);
}

// The record search of the transfer (F3 in the number box): a word typed, the arrows down to a
// row, Enter; the record of the highlighted row is the one that loads.
TEST_F(VentanasResguardoTest, LaBusquedaCargaElResguardoResaltado)
{
    resguardo(10, {20}, {1});     // ANA PÉREZ
    resguardo(11, {21}, {2});     // LUIS SOTO
    resguardo(12, {22, 23}, {3}); // EVA RUIZ
    auto* v = abre<frmActivo_Resguardo>("Act51", "frmActivo_Resguardo");
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), v->txtDato0);
    EligeEnLocalizar clerk;
    clerk.elige(QStringLiteral("A"), 1); // ANA PÉREZ and EVA RUIZ; the second row
    tecla(Qt::Key_F3);
    asienta();
    EXPECT_EQ(clerk.listados, (QStringList{"12", "10"})) << "newest first";
    EXPECT_EQ(clerk.resaltado, QStringLiteral("10"));
    EXPECT_EQ(v->txtDato0->text(), QStringLiteral("10")) << mensajes().toStdString();
    ASSERT_EQ(v->FGActivos->Rows(), 2) << mensajes().toStdString();
    EXPECT_EQ(v->FGActivos->TextMatrix(1, 0), QStringLiteral("20"));
    ASSERT_EQ(v->FGResp->Rows(), 2);
    EXPECT_EQ(v->FGResp->TextMatrix(1, 1), QStringLiteral("ANA PÉREZ"));
    EXPECT_TRUE(ui.messages().isEmpty()) << mensajes().toStdString();
}

// Another number typed in the capture shows that record, or a new one, with nothing left on
// screen of what the clerk had typed for the record before it.
TEST_F(VentanasResguardoTest, OtroNumeroNoDejaEnPantallaLoDelResguardoAnterior)
{
    resguardo(5, {20}, {1});
    auto* v = abre<frmActivo_ResguardoMttoCompartidos>("Act54", "frmActivo_ResguardoMttoCompartidos");
    ASSERT_NE(v, nullptr);
    const auto numero = [&](const char* texto) {
        v->txtResguardo->setFocus();
        v->txtResguardo->selectAll();
        teclea(QString::fromLatin1(texto));
        enter();
    };
    const auto holderTecleado = [&] {
        v->txtClaveResp->setEnabled(true);
        v->txtClaveResp->setFocus();
        teclea(QStringLiteral("4"));
        enter();
        EXPECT_EQ(v->lblDepartamento->text(), QStringLiteral("DEPTO. DE COMPRAS"));
    };
    const auto sinLoTecleado = [&] {
        EXPECT_TRUE(v->txtClaveResp->text().isEmpty());
        EXPECT_TRUE(v->lblPersonal->text().isEmpty());
        EXPECT_TRUE(v->lblDepartamento->text().isEmpty());
        EXPECT_TRUE(v->txtActivo->text().isEmpty());
    };
    holderTecleado();
    numero("5");
    EXPECT_EQ(v->FGActivos->Rows(), 2) << mensajes().toStdString();
    EXPECT_EQ(v->FG->Rows(), 2);
    sinLoTecleado();

    holderTecleado();
    ui.clear();
    numero("99");
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existe el resguardo especificado.")});
    EXPECT_TRUE(v->lblNuevo->isVisible());
    EXPECT_EQ(v->FGActivos->Rows(), 1);
    EXPECT_EQ(v->FG->Rows(), 1);
    sinLoTecleado();
}

// Another number typed and the box left without Enter, by Tab or by Grabar's access key: the
// record of the number shown is the one on screen, and what is saved goes under it. The window
// opens on the most recent record (2, asset 20 for holder 1; then 3, saved by the first case)
// and the next number is typed over it.
TEST_F(VentanasResguardoTest, ElNumeroSalidoConTabOGrabarEsElQueSeGuarda)
{
    resguardo(2, {20}, {1});
    struct Caso {
        bool conTab;
        qint32 anterior, numero, activo;
        const char* antes;
    } casos[] = {{true, 2, 3, 30, "20:1"}, {false, 3, 4, 31, "30:4"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conTab ? "Tab" : "Alt+G");
        activoLibre(c.activo);
        auto* v = abre<frmActivo_ResguardoMttoCompartidos>("Act54", "frmActivo_ResguardoMttoCompartidos");
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->txtResguardo->text(), QString::number(c.anterior));
        ASSERT_EQ(v->FGActivos->Rows(), 2);
        ui.clear();

        v->txtResguardo->setFocus();
        v->txtResguardo->selectAll();
        teclea(QString::number(c.numero));
        if (c.conTab) {
            tecla(Qt::Key_Tab);
            asienta();
        } else {
            alt('g');
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = ?", {c.numero}), 0);
        }
        EXPECT_EQ(v->txtResguardo->text(), QString::number(c.numero));
        EXPECT_TRUE(v->lblNuevo->isVisible()) << mensajes().toStdString();
        EXPECT_EQ(v->FGActivos->Rows(), 1) << "nothing of the record before on screen";
        EXPECT_EQ(v->FG->Rows(), 1);

        // Typed for the new record and saved: it holds them, the record before stays as it was.
        v->txtClaveResp->setFocus();
        teclea(QStringLiteral("4"));
        enter();
        alt('r');
        v->txtActivo->setFocus();
        teclea(QString::number(c.activo));
        enter();
        ASSERT_EQ(v->FGActivos->Rows(), 2) << mensajes().toStdString();
        alt('g');
        EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = ?", {c.numero}),
                  QStringList{QStringLiteral("%1:4").arg(c.activo)})
            << mensajes().toStdString();
        EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = ?", {c.anterior}),
                  QStringList{QString::fromLatin1(c.antes)});
        v->close();
        asienta();
    }
}

TEST_F(VentanasResguardoTest, LaFormaPersonalAbrePorSuNombre)
{
    resguardo(5, {20}, {1});
    ASSERT_TRUE(Despachador::AbreVentana(QStringLiteral("frmActivo_ResguardoMtto")));
    asienta();
    auto* v =
        qobject_cast<frmActivo_ResguardoMtto*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo_ResguardoMtto")));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FG, nullptr);
    EXPECT_EQ(v->txtResguardo->text(), QStringLiteral("5")) << "the most recent record";
    EXPECT_EQ(v->txtClaveResp->text(), QStringLiteral("1"));
    EXPECT_FALSE(v->txtClaveResp->isEnabled()) << "a personal record keeps its holder";
    EXPECT_EQ(v->DatosBITResguardo(), QStringLiteral(" con Activos = 1 Anterior = 1 Nuevos 0"));
}

} // namespace
} // namespace talvero::test
