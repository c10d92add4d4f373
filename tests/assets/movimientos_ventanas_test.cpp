// The movement and storage roads driven offscreen by keyboard from their menu keys, both engines:
// Act6 sends an asset typed by key to storage (Alt keys choose the destination and save) and
// the window starts over; Act7 lists it, takes its key typed in the box, and sends it back to
// the warehouse; the stored rows are checked after each step. The history (Act53) and the two
// reports (Act9 and the situation's own entry) open from their keys and fill their grids.
#include "activos_fixture.h"

#include "assets/movimientos.h"
#include "assets/ui/frmactivo_historial.h"
#include "assets/ui/frmactivo_movimientos.h"
#include "assets/ui/frmactivo_reportesmov.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"
#include "support/elige_localizar.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace talvero {
void RegistraArea_assets();
}

namespace talvero::test {
namespace {

class MovimientosVentanasTest : public ActivosTest {
protected:
    std::unique_ptr<PrincipalDemo> principal;

    void SetUp() override
    {
        ActivosTest::SetUp();
        guardaNuevo(activo(1));
        guardaNuevo(activo(2, QStringLiteral("SILLA SECRETARIAL")));
        principal = std::make_unique<PrincipalDemo>();
        QApplication::setActiveWindow(&principal->principal);
        RegistraArea_assets();
        sPrinter().setSalida([](const PrintJob&) {});
        ui.clear();
    }
    void TearDown() override
    {
        principal->mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        sPrinter().setSalida({});
        principal.reset();
        ActivosTest::TearDown();
    }
    template <typename T> T* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        QApplication::processEvents();
        asienta();
        return qobject_cast<T*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }
    static void espera()
    {
        asienta();
        QApplication::processEvents();
    }
};

TEST_F(MovimientosVentanasTest, UnActivoABodegaYDeRegresoConElTeclado)
{
    auto* mov = abre<frmActivo_Movimientos>("Act6", "frmActivo_Movimientos");
    ASSERT_NE(mov, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), mov->txtClave);
    teclea(QStringLiteral("1"));
    pulsaTecla(Qt::Key_Return);
    espera();
    EXPECT_EQ(mov->lblDescripcion->text(), QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_EQ(mov->txtInven->text(), QStringLiteral("INV-1"));
    EXPECT_TRUE(mov->optDestino[0]->isEnabled()); // never moved: the warehouse may be its first place
    pulsaTecla(Qt::Key_B, Qt::AltModifier);
    espera();
    EXPECT_TRUE(mov->optDestino[1]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), mov->txtObservaciones);
    teclea(QStringLiteral("SIN USO"));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    espera();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega WHERE ACT_Clave = 1 AND BOD_Motivo = 'SIN USO'"), 1);
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 1);
    EXPECT_EQ(valor("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = 1").toString(),
              QStringLiteral("BODEGA"));
    // The window starts over, the focus on the key.
    EXPECT_TRUE(mov->txtClave->text().isEmpty());
    EXPECT_TRUE(mov->lblDescripcion->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), mov->txtClave);

    // The asset now in storage is refused by the movement window.
    teclea(QStringLiteral("1"));
    pulsaTecla(Qt::Key_Return);
    espera();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El activo especificado no puede ser enviado a otra ubicacion")});
    EXPECT_TRUE(mov->txtClave->text().isEmpty());
    ui.clear();

    auto* bodega = abre<frmActivo_Bodega>("Act7", "frmActivo_Bodega");
    ASSERT_NE(bodega, nullptr);
    ASSERT_EQ(bodega->FG->Rows(), 2);
    EXPECT_EQ(bodega->FG->TextMatrix(1, 10), QStringLiteral("SIN USO"));
    // It opens on its first asset, chosen; the key typed over it chooses the same one.
    EXPECT_EQ(bodega->txtClave->text(), QStringLiteral("1"));
    bodega->txtClave->setFocus();
    QApplication::processEvents();
    llenaConTab(QStringLiteral("1"));
    espera();
    EXPECT_EQ(bodega->lblDescripcion->text(), QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_EQ(bodega->FG->Row(), 1);
    EXPECT_TRUE(bodega->chkEnviar->isEnabled());
    EXPECT_FALSE(bodega->btnModificar->isEnabled());
    pulsaTecla(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(bodega->chkEnviar->isChecked());
    EXPECT_TRUE(bodega->btnModificar->isEnabled());
    pulsaTecla(Qt::Key_M, Qt::AltModifier);
    espera();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega"), 0);
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);
    EXPECT_EQ(valor("SELECT MOV_Motivo FROM INV_Movimiento WHERE ACT_Clave = 1 AND MOV_UbicacionActual = 'ALMACEN'")
                  .toString(),
              QStringLiteral("REACTIVADO PARA REASIGNACION"));
    EXPECT_EQ(bodega->FG->Rows(), 1);
    EXPECT_TRUE(bodega->txtClave->text().isEmpty());
    EXPECT_FALSE(bodega->chkEnviar->isEnabled());

    // Esc asks before the storage window closes; Yes closes it.
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_Escape);
    espera();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("¿Deseas Salir del Módulo de Bodega?  "));
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Bodega")), nullptr);
}

// The windows' small rules: "Otro" keeps the reason closed until a new classification is typed;
// a storage row without reason is not taken from the list, though its key typed is; a start
// date after the end date becomes the end date too.
TEST_F(MovimientosVentanasTest, OtroLugarBodegaSinMotivoYFechas)
{
    auto* mov = abre<frmActivo_Movimientos>("Act6", "frmActivo_Movimientos");
    ASSERT_NE(mov, nullptr);
    teclea(QStringLiteral("2"));
    pulsaTecla(Qt::Key_Return);
    espera();
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    espera();
    EXPECT_EQ(QApplication::focusWidget(), mov->txtNuevaUbicacion);
    EXPECT_TRUE(mov->chkClasificacion->isChecked());
    EXPECT_FALSE(mov->txtObservaciones->isEnabled());
    teclea(QStringLiteral("TALLER"));
    mov->txtClasificacion->setFocus();
    QApplication::processEvents();
    teclea(QStringLiteral("6"));
    EXPECT_TRUE(mov->txtObservaciones->isEnabled());
    mov->txtObservaciones->setFocus();
    teclea(QStringLiteral("REPARACION"));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    espera();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = 2").toString(),
              QStringLiteral("TALLER"));
    EXPECT_EQ(cuenta("SELECT CLS_Clave FROM INV_Activo WHERE ACT_Clave = 2"), 6);

    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {1, QStringLiteral("BODEGA"), QVariant(), QStringLiteral("X")});
    ejecuta("INSERT INTO INV_Bodega (ACT_Clave, BOD_FechaIngreso, BOD_Motivo, BOD_Sirve) VALUES (1, ?, '', 0)",
            {QDateTime::currentDateTime()});
    auto* bodega = abre<frmActivo_Bodega>("Act7", "frmActivo_Bodega");
    ASSERT_NE(bodega, nullptr);
    ASSERT_EQ(bodega->FG->Rows(), 2);
    EXPECT_TRUE(bodega->txtClave->text().isEmpty());
    EXPECT_FALSE(bodega->chkEnviar->isEnabled());
    bodega->txtClave->setFocus();
    QApplication::processEvents();
    teclea(QStringLiteral("1"));
    EXPECT_TRUE(bodega->chkEnviar->isEnabled());

    auto* reporte = abre<frmActivo_Rep_Mov>("Act9", "frmActivo_Rep_Mov");
    ASSERT_NE(reporte, nullptr);
    reporte->txtFecha[0]->setFocus();
    QApplication::processEvents();
    reporte->txtFecha[0]->selectAll();
    teclea(QStringLiteral("01012099"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(reporte->txtFecha[1]->text(), QStringLiteral("01/01/2099"));
}

// The history's asset look-ups: F3 in the key box or in the inventory box, or a search button,
// puts the value of the asset chosen in its box (the inventory box keeping the focus) and loads
// the asset.
TEST_F(MovimientosVentanasTest, HistorialBuscaPorClaveYPorInventario)
{
    ejecuta("UPDATE INV_Activo SET ACT_Inventario = 'SIL-0002' WHERE ACT_Clave = 2");
    auto* historial = abre<frmActivos_Historial>("Act53", "frmActivos_Historial");
    ASSERT_NE(historial, nullptr);
    EligeEnLocalizar clerk;
    const auto elige = [&](const char* palabra) { clerk.elige(QString::fromLatin1(palabra)); };
    // The dialog closed, the main window is the active one again (offscreen nobody gives it back).
    const auto vuelve = [&] {
        QApplication::setActiveWindow(&principal->principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principal->principal));
    };

    ASSERT_EQ(QApplication::focusWidget(), historial->txtClave);
    elige("SILLA");
    pulsaTecla(Qt::Key_F3);
    espera();
    vuelve();
    EXPECT_EQ(historial->txtClave->text(), QStringLiteral("2"));
    EXPECT_EQ(historial->lblDescripcion->text(), QStringLiteral("SILLA SECRETARIAL"));
    EXPECT_EQ(QApplication::focusWidget(), historial->txtClave);

    historial->txtInventario->setFocus();
    QApplication::processEvents();
    elige("SILLA");
    pulsaTecla(Qt::Key_F3);
    espera();
    vuelve();
    EXPECT_EQ(historial->txtInventario->text(), QStringLiteral("SIL-0002"));
    EXPECT_EQ(historial->txtInventario->cursorPosition(), 8);
    EXPECT_EQ(QApplication::focusWidget(), historial->txtInventario);

    elige("COMPUTADORA");
    emit historial->btnBuscaClave->Click();
    espera();
    EXPECT_EQ(historial->txtClave->text(), QStringLiteral("1"));
    EXPECT_EQ(historial->lblDescripcion->text(), QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// The history shows the use only as stored: "PERSONAL" in capitals shows none. Assets 1 and 2
// take turns, each case a new asset entered.
TEST_F(MovimientosVentanasTest, HistorialMuestraElUsoTalComoSeGuardo)
{
    auto* historial = abre<frmActivos_Historial>("Act53", "frmActivos_Historial");
    ASSERT_NE(historial, nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"Compartido", "Compartido"}, {"PERSONAL", ""}, {"Personal ", "Personal"}, {"colectivo", ""}};
    int clave = 1;
    for (const auto& [guardado, visto] : casos) {
        SCOPED_TRACE(guardado);
        ejecuta("UPDATE INV_Activo SET ACT_Uso = ? WHERE ACT_Clave = ?", {QString::fromLatin1(guardado), clave});
        historial->txtClave->setFocus();
        QApplication::processEvents();
        historial->txtClave->selectAll();
        teclea(QString::number(clave));
        pulsaTecla(Qt::Key_Return);
        espera();
        EXPECT_EQ(historial->txtClave->text(), QString::number(clave));
        EXPECT_EQ(historial->lblUso->text(), QString::fromLatin1(visto));
        clave = 3 - clave;
    }
}

TEST_F(MovimientosVentanasTest, HistorialYReportesAbrenDesdeSusOpciones)
{
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {2, QStringLiteral("BODEGA"), QVariant(), QStringLiteral("BAJA")});
    ejecuta("UPDATE INV_Activo SET ACT_NResguardo = 5 WHERE ACT_Clave = 1");
    ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (1, 2)");

    auto* historial = abre<frmActivos_Historial>("Act53", "frmActivos_Historial");
    ASSERT_NE(historial, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), historial->txtClave);
    teclea(QStringLiteral("1"));
    pulsaTecla(Qt::Key_Return);
    espera();
    EXPECT_EQ(historial->lblDescripcion->text(), QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_EQ(historial->lblResguardo->text(), QStringLiteral("5"));
    ASSERT_EQ(historial->FGResponsables->Rows(), 2);
    EXPECT_EQ(historial->FGResponsables->TextMatrix(1, 1), QStringLiteral("LUIS SOTO"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(sPrinter().trabajo().title, QStringLiteral("HISTORIAL DE RESGUARDO DE ACTIVOS"));

    auto* reporte = abre<frmActivo_Rep_Mov>("Act9", "frmActivo_Rep_Mov");
    ASSERT_NE(reporte, nullptr);
    EXPECT_FALSE(reporte->btnImprimir->isEnabled());
    // Tab goes through the frames as they stand on screen: the asset, the origin, the dates.
    EXPECT_EQ(QApplication::focusWidget(), reporte->txtClave);
    for (QWidget* siguiente :
         std::initializer_list<QWidget*>{reporte->txtInven, reporte->txtClaveDire[0], reporte->txtClaveDepa[0],
                                         reporte->txtFecha[0], reporte->txtFecha[1]}) {
        pulsaTecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << QApplication::focusWidget()->objectName().toStdString();
    }
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(reporte->FG->Rows(), 2);
    EXPECT_EQ(reporte->FG->TextMatrix(1, 3), QStringLiteral("BODEGA"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(sPrinter().trabajo().title.startsWith(QStringLiteral("REPORTE DE MOVIMIENTOS DE ACTIVOS DEL ")));

    auto* situacion = abre<frmActivo_Rep_Ubc>("frmActivo_Rep_Ubc", "frmActivo_Rep_Ubc");
    ASSERT_NE(situacion, nullptr);
    situacion->txtUsuario->setFocus();
    QApplication::processEvents();
    teclea(QStringLiteral("2"));
    EXPECT_EQ(situacion->txtNombre->text(), QStringLiteral("LUIS SOTO"));
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(situacion->FG->Rows(), 2);
    EXPECT_EQ(situacion->FG->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(situacion->FG->TextMatrix(1, 10), QStringLiteral("5"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
