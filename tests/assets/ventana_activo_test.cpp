// The asset record window driven offscreen inside a main window, by keyboard as a clerk would:
// the menu option opens it on a new key; an asset typed box by box is saved with a picture,
// typed back by its key (its picture written to the program folder and shown), changed, found
// again through the search window (F3), and deleted. Further roads: the refusals and their
// focus, a custody record joined from the number box, and the label printed to the preview.
#include "activos_fixture.h"

#include "assets/ui/frmactivo.h"
#include "assets/ui/frmactivo_buscar.h"
#include "assets/ui/frmactivo_resguardo.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmvistaprevia.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/contabilidad.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace talvero {
// Declared by hand in the outer namespace, because SetUp calls it. Inside talvero::test the same
// line would declare a different function, and the link would fail.
void RegistraArea_assets();
}

namespace talvero::test {
namespace {

// Text printed beside a failed focus check. Qt returns a null focus widget when nothing holds the
// focus, so that case gives "(nada)" and is not dereferenced.
std::string nombreDelFoco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                       : std::string("(nada)");
}

// Fixture for every test here: it puts a demo main window on top of the asset fixture and opens
// the asset window inside it. GoogleTest builds a fresh instance for each test, but the printer
// and the g* and Parametros globals are not members and keep their values unless something resets
// them.
class VentanaActivoTest : public ActivosTest {
protected:
    void SetUp() override
    {
        ActivosTest::SetUp();
        gUsuarioID = 1;
        // Unit 1 is what the first test types in the unit box; its label must then read PIEZA.
        ejecuta("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')");
        principal = std::make_unique<PrincipalDemo>();
        // QApplication::focusWidget() answers only for the active window, so the main window is
        // made active by hand. The focus checks depend on it.
        QApplication::setActiveWindow(&principal->principal);
        // Has to run before a test asks for a window by option or by name. The lookup test
        // registers its own class under frmActivo after this point, so that later registration is
        // the one its window comes from.
        RegistraArea_assets();
    }
    void TearDown() override
    {
        // The MDI children are closed and the resulting events handled while the main window still
        // exists.
        principal->mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        // Previews are top-level windows, so closing the MDI children does not reach them.
        // deleteLater keeps every pointer in the list valid until the loop ends; an immediate
        // delete could take another listed window along with it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->deleteLater();
        // The printer outlives the fixture, so the output picked by the label test is put back to
        // an empty value before the next test.
        sPrinter().setSalida({});
        // Released by hand because members are destroyed only with the fixture, which happens
        // after TearDown; without this the window would outlive what the base tears down.
        principal.reset();
        ActivosTest::TearDown();
    }
    // Opens the window by its menu option and gets it back by name. The result is null when the
    // window did not open, so callers assert on it before use.
    frmActivo* abre()
    {
        Despachador::EjecutaOpcion(QStringLiteral("Act4"));
        QApplication::processEvents();
        // The cast also accepts a class derived from frmActivo, which lets the lookup test reuse
        // this helper with its own subclass.
        auto* w = qobject_cast<frmActivo*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo")));
        if (w) asienta();
        return w;
    }
    // Types a key into the key box and leaves it, as a clerk loads an asset.
    void cargaClave(frmActivo* w, qint32 clave)
    {
        // A disabled widget cannot take the focus in Qt, and llenaConTab is given no target: it
        // types where the focus is. Without this line the key could land in another box.
        w->txtClave->setEnabled(true);
        w->txtClave->setFocus();
        QApplication::processEvents();
        llenaConTab(QString::number(clave));
    }
    // Writes a small PNG and returns its path. The name has two dots on purpose: the save is
    // expected to store everything after the first one, "frente.png", as the extension.
    QString imagenPrueba()
    {
        const QString ruta = fotos.filePath(QStringLiteral("impresora.frente.png"));
        QImage imagen(40, 30, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        imagen.fill(Qt::darkCyan);
        imagen.save(ruta, "PNG");
        return ruta;
    }

    // Held by pointer so that TearDown can destroy the window before the base fixture is torn
    // down.
    std::unique_ptr<PrincipalDemo> principal;
    // Removes its folder and the test picture when the fixture is destroyed.
    QTemporaryDir fotos;
};

// One long run, because each stage needs the row the previous one left: save, load, change,
// search, delete. The fatal ASSERTs on focus and messages stop it early, since later keys would go
// to the wrong box.
TEST_F(VentanaActivoTest, NuevoConImagenCargaCambioBusquedaYBorradoConElTeclado)
{
    frmActivo* w = abre();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mantenimiento de Activos"));
    // The table holds no assets yet, so the key offered is 1. After the save it must be 2.
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->lblNuevo->isVisible());
    EXPECT_TRUE(w->btnGrabar->isEnabled());
    EXPECT_FALSE(w->btnMODIFICAR->isEnabled());
    EXPECT_FALSE(w->btnBorrar->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), w->txtClave) << nombreDelFoco();

    // The asset, box after box.
    pulsaTecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtInven) << nombreDelFoco();
    llenaConTab(QStringLiteral("imp-0001"));
    // Typed in lower case, kept in capitals.
    EXPECT_EQ(w->txtInven->text(), QStringLiteral("IMP-0001"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFecha) << nombreDelFoco();
    // The date box starts on today, and the eight digits typed next replace it without any
    // slashes.
    EXPECT_EQ(w->txtFecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    llenaConTab(QStringLiteral("15032026"));
    llenaConTab(QStringLiteral("impresora laser d'oficina"));
    // The apostrophe is turned into an acute accent as well as the text into capitals; the row is
    // later expected to hold exactly this form.
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("IMPRESORA LASER D´OFICINA"));
    llenaConTab(QStringLiteral("hp"));
    llenaConTab(QStringLiteral("m404"));
    llenaConTab(QStringLiteral("sn-77"));
    llenaConTab(QStringLiteral("laser"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtGpo) << nombreDelFoco();
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(w->lblgrupo->text(), QStringLiteral("EQUIPO DE COMPUTO"));
    llenaConTab(QStringLiteral("2"));
    EXPECT_EQ(w->lblsubgrupo->text(), QStringLiteral("MONITOR"));
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(w->lblClasificacion->text(), QStringLiteral("ACTIVO"));
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(w->lblUbicacion->text(), QStringLiteral("OFICINAS CENTRALES"));
    ASSERT_EQ(QApplication::focusWidget(), w->sCheck1) << nombreDelFoco();
    // Space ticks the set box, and the next Tab reaches the pieces box, which takes the 2.
    pulsaTecla(Qt::Key_Space);
    pulsaTecla(Qt::Key_Tab);
    llenaConTab(QStringLiteral("2"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtResg) << nombreDelFoco();
    // The custody number is left blank, so the asset has no holder and must get a warehouse row
    // when saved.
    pulsaTecla(Qt::Key_Tab);
    llenaConTab(QStringLiteral("7250.40"));
    // Without the accounting link a single Tab leaves the account and lands on the supplier. With
    // the link there is one box per mask segment, as a later test shows.
    ASSERT_EQ(QApplication::focusWidget(), w->txtCuenta.first()) << nombreDelFoco();
    llenaConTab(QStringLiteral("1241"));
    pulsaTecla(Qt::Key_Tab); // supplier
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(w->lblUnidadMedida->text(), QStringLiteral("PIEZA"));
    llenaConTab(QStringLiteral("f-88"));
    // Checked before the save, so a refusal raised by one of the boxes is not mistaken for one
    // raised by saving.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // The picture tab: Agregar takes the file the clerk chooses.
    ui.answerFile(imagenPrueba());
    pulsaTecla(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(w->TabStrip1->currentIndex(), 1);
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w->lblNombreArchivo->text(), fotos.filePath(QStringLiteral("impresora.frente.png")));
    EXPECT_FALSE(w->Pb_Imagen->pixmap().isNull());
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(w->TabStrip1->currentIndex(), 0);

    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    // Fatal, because after a refused save the column checks below would only repeat the same
    // failure.
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT ACT_Descripcion FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("IMPRESORA LASER D´OFICINA"));
    EXPECT_EQ(valor("SELECT ACT_Inventario FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("IMP-0001"));
    // For "impresora.frente.png" the extension starts at the first dot, giving "frente.png" and
    // not "png".
    EXPECT_EQ(valor("SELECT ACT_ExtensionImagen FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("frente.png"));
    // Compares sizes only: the stored picture must be as long as the file that was chosen.
    EXPECT_EQ(valor("SELECT ACT_Imagen FROM INV_Activo WHERE ACT_Clave = 1").toByteArray().size(),
              QFile(fotos.filePath(QStringLiteral("impresora.frente.png"))).size());
    EXPECT_EQ(cuenta("SELECT ACT_Cantidad FROM INV_Activo WHERE ACT_Clave = 1"), 2);
    // No custodian was given, so the asset is in the warehouse. The custody test expects 0 here
    // for an asset with holders.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);
    // The digits 15032026 are read as day, month, year and stored at midnight, so an exact
    // comparison with 2026-03-15 00:00 finds the row.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Clave = 1 AND ACT_Fecha = ?",
                     {QDateTime(QDate(2026, 3, 15), QTime(0, 0))}),
              1);
    // Back to a new capture on the next key, the picture gone.
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->txtInven->text().isEmpty());
    EXPECT_TRUE(w->txtDesc->text().isEmpty());
    EXPECT_TRUE(w->lblNombreArchivo->text().isEmpty());
    // The heading counts as a row: 1 means an empty grid, and 3 would mean two holders.
    EXPECT_EQ(w->FG->Rows(), 1);

    // Typed back by its key: every box, the picture written next to the program and shown.
    ejecuta("UPDATE INV_Activo SET ACT_Uso = 'PERSONAL' WHERE ACT_Clave = 1");
    cargaClave(w, 1);
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("IMPRESORA LASER D´OFICINA"));
    EXPECT_EQ(w->txtSGpo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblsubgrupo->text(), QStringLiteral("MONITOR"));
    EXPECT_EQ(w->txtImporte->text(), QStringLiteral("7250.40"));
    EXPECT_EQ(w->txtPzas->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->sCheck1->isChecked());
    EXPECT_EQ(w->txtCuenta.first()->text(), QStringLiteral("1241"));
    // The extracted name is "Imagen ", the key, a dot and the stored extension: key 1 with
    // "frente.png" gives "Imagen 1.frente.png".
    const QString extraida = QDir(gDirectorioPrograma).filePath(QStringLiteral("Imagen 1.frente.png"));
    EXPECT_TRUE(QFile::exists(extraida));
    EXPECT_EQ(w->lblNombreArchivo->text(), extraida);
    EXPECT_FALSE(w->Pb_Imagen->pixmap().isNull());
    EXPECT_FALSE(w->lblNuevo->isVisible());
    // The reverse of a new capture: an existing key can be changed or deleted but not saved again
    // as new.
    EXPECT_FALSE(w->btnGrabar->isEnabled());
    EXPECT_TRUE(w->btnMODIFICAR->isEnabled());
    EXPECT_TRUE(w->btnBorrar->isEnabled());

    // Changed: a new make, the set undone; the stored usage stays.
    w->txtMarca->setFocus();
    QApplication::processEvents();
    llenaConTab(QStringLiteral("hp inc"));
    w->sCheck1->setFocus();
    // Clearing the set box disables the pieces box, and the quantity is then stored as 0 even
    // though 2 had been loaded.
    pulsaTecla(Qt::Key_Space);
    EXPECT_FALSE(w->txtPzas->isEnabled());
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT ACT_Marca FROM INV_Activo WHERE ACT_Clave = 1").toString(), QStringLiteral("HP INC"));
    EXPECT_EQ(cuenta("SELECT ACT_Cantidad FROM INV_Activo WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(valor("SELECT ACT_Uso FROM INV_Activo WHERE ACT_Clave = 1").toString(), QStringLiteral("PERSONAL"));
    EXPECT_EQ(valor("SELECT ACT_ExtensionImagen FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("frente.png"));
    // Two log rows after one save and one change; loading the asset in between adds none.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora"), 2);
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("2"));

    // The search: F3 in the description, a word of it, Enter on the row; the asset comes back loaded.
    w->txtDesc->setFocus();
    QApplication::processEvents();
    pulsaTecla(Qt::Key_F3);
    auto* busqueda = qobject_cast<frmActivo_Buscar*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")));
    ASSERT_NE(busqueda, nullptr);
    EXPECT_EQ(busqueda->windowTitle(), QStringLiteral("Búsqueda de  Activos"));
    ASSERT_EQ(QApplication::focusWidget(), busqueda->txtBuscar) << nombreDelFoco();
    // No Enter is sent: the list has to follow the text as it is typed.
    for (QChar c : QStringLiteral("LASER"))
        QTest::keyClick(busqueda->txtBuscar, c.toLatin1());
    ASSERT_EQ(busqueda->FG->Rows(), 2);
    EXPECT_EQ(busqueda->FG->TextMatrix(1, 1), QStringLiteral("IMP-0001"));
    // Down moves from the search text into the grid, where Enter picks the row.
    pulsaTecla(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), busqueda->FG) << nombreDelFoco();
    pulsaTecla(Qt::Key_Return);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")), nullptr);
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtMarca->text(), QStringLiteral("HP INC"));
    EXPECT_TRUE(w->btnMODIFICAR->isEnabled());
    // The two windows pass the chosen asset through these globals. They must be empty again once
    // it is loaded, or the old choice would still be there for the next search.
    EXPECT_EQ(gClaveActivoBuscado, 0);
    EXPECT_TRUE(gTextoActivoBuscado.isEmpty());

    // Deleted after its question: the row stays, marked, dated today.
    w->btnBorrar->setFocus();
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(), QStringLiteral("¿Esta seguro que desea eliminar el activo?"));
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 1);
    // The delete replaces the purchase date: the row held 15 March 2026 until now.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Clave = 1 AND ACT_Fecha = ?",
                     {QDateTime(QDate::currentDate(), QTime(0, 0))}),
              1);
    // Still 2, since the row marked as deleted keeps key 1 taken.
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->lblNuevo->isVisible());
}

// Without classifications the asset window does not open: it says why.
TEST_F(VentanaActivoTest, SinClasificacionesLaVentanaNoAbre)
{
    // Assets let go of their classification first, so that no reference can hold up the DELETE.
    ejecuta("UPDATE INV_Activo SET CLS_Clave = NULL");
    ejecuta("DELETE FROM INV_Clasificacion");
    // Empties the message list, because the check below expects exactly one entry.
    ui.clear();
    Despachador::EjecutaOpcion(QStringLiteral("Act4"));
    // The window may still be closing when the option returns, so its absence is waited for.
    // abre() is not used, as it is meant for a window that stays open.
    EXPECT_TRUE(llegaA([] { return Despachador::VentanaAbierta(QStringLiteral("frmActivo")) == nullptr; },
                       "la ventana cerrada"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se puede dar de alta activos si no se establecen las clasificaciones "
                                         "primero")});
    EXPECT_EQ(ui.lastMessage().style, vbInformation);
}

// Runs four refused saves on the same window. Each must show one message, move the focus to the
// box at fault, keep the typed text and write no row.
TEST_F(VentanaActivoTest, LasNegativasDejanLaVentanaComoEstabaYLlevanElFoco)
{
    frmActivo* w = abre();
    ASSERT_NE(w, nullptr);
    struct Caso {
        const char* descripcion;
        const char* grupo;
        const char* subgrupo;
        bool garantia;
        const char* mensaje;
    };
    // The cases follow the order in which the boxes are checked. The second lacks both group and
    // subgroup, and the focus must go to the group, the first one missing.
    const Caso casos[] = {
        {"", "1", "1", false, "Favor de completar datos..."},
        {"SILLA", "", "", false, "Favor de completar datos..."},
        {"SILLA", "1", "", false, "Favor de completar datos..."},
        {"SILLA", "1", "1", true, "Debe indicar la Vigencia de la Garantía."},
    };
    // Matched to casos by position; a new case needs its box here and a higher limit in the loop.
    QWidget* focos[] = {w->txtDesc, w->txtGpo, w->txtSGpo, w->txtVigencia};
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[i];
        // The index is added because the first three cases share one message.
        SCOPED_TRACE(c.mensaje + std::string(" ") + std::to_string(i));
        ui.clear();
        w->txtDesc->setText(QString::fromLatin1(c.descripcion));
        w->txtGpo->setText(QString::fromLatin1(c.grupo));
        w->txtSGpo->setText(QString::fromLatin1(c.subgrupo));
        w->chkGarantia->setChecked(c.garantia);
        // Starts from the save button, so finding the focus on the expected box proves that the
        // refusal moved it there.
        w->btnGrabar->setFocus();
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        asienta();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().first(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), focos[i]) << nombreDelFoco();
        EXPECT_EQ(w->txtDesc->text(), QString::fromLatin1(c.descripcion));
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo"), 0);
    }

    // Esc asks before leaving: No keeps the window and what it holds, Yes closes it.
    ui.clear();
    w->txtDesc->setFocus();
    QApplication::processEvents();
    ui.answer(vbNo);
    pulsaTecla(Qt::Key_Escape);
    // The two spaces at the end belong to the expected text, which is compared exactly.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("¿Deseas Salir de activos?  ")});
    ASSERT_NE(Despachador::VentanaAbierta(QStringLiteral("frmActivo")), nullptr);
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("SILLA"));
    // The second Esc closes the window, so w is not used after this.
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo")), nullptr);
}

// An asset of custody record 4 held by two custodians; a new asset typed with that number is
// offered its holders, takes them, and is saved out of the warehouse with both; asked whether to
// check the record, Yes opens the transfer window on it.
TEST_F(VentanaActivoTest, ElNumeroDeResguardoOfreceSusResponsablesYLosGuarda)
{
    // Key 1 is stored directly with custody number 4 and two custodians, so the window opens on
    // key 2.
    auto retenido = activo(1);
    retenido.resguardo = 4;
    guardaNuevo(retenido, responsables({1, 2}));
    frmActivo* w = abre();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("2"));
    // These boxes are filled without typing, since only leaving the custody box is under test
    // here.
    w->txtDesc->setText(QStringLiteral("ESCRITORIO EJECUTIVO"));
    w->txtGpo->setText(QStringLiteral("2"));
    w->txtSGpo->setText(QStringLiteral("1"));
    w->txtResg->setFocus();
    QApplication::processEvents();
    ui.answer(vbYes);
    llenaConTab(QStringLiteral("4"));
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("¿Desea agregar el activo a este resguardo?")});
    // The heading plus the two holders copied from record 4.
    ASSERT_EQ(w->FG->Rows(), 3);
    EXPECT_EQ(w->FG->TextMatrix(1, 1), QStringLiteral("ANA PÉREZ"));
    // Leaving the custody box and accepting sets this state; the save must clear it again, as
    // checked further down, so that the next asset does not start out joined.
    EXPECT_TRUE(w->Unido());

    ui.clear();
    // Answers the question that follows the save, whether to check the record, and not the earlier
    // one about joining it.
    ui.answer(vbYes);
    w->btnGrabar->setFocus();
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El activo ha generado un nuevo resguardo. ¿Desea verificarlo?")});
    auto* transferencia =
        qobject_cast<frmActivo_Resguardo*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Resguardo")));
    ASSERT_NE(transferencia, nullptr);
    EXPECT_EQ(transferencia->Logica().numero, 4);
    EXPECT_EQ(transferencia->FGActivos->Rows(), 3) << "both assets of the record";
    EXPECT_EQ(transferencia->FGResp->Rows(), 3) << "both holders";
    // The transfer window is closed before the tables are read, and the asset window is then used
    // again.
    GLOBALES::Descarga(transferencia);
    asienta();
    // One row per custodian for asset 2: two holders give two assignments and two custody rows.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Clave = 2"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Clave = 2 AND INV_Resguardo = 4"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 2"), 0);
    EXPECT_FALSE(w->Unido());

    // A number no other asset holds leaves the grid as it was; 0 empties it.
    cargaClave(w, 2);
    // Loading asset 2 by its key fills the grid from what was saved, which gives the next two
    // entries something to keep or to empty.
    ASSERT_EQ(w->FG->Rows(), 3);
    ui.clear();
    w->txtResg->setFocus();
    QApplication::processEvents();
    llenaConTab(QStringLiteral("99"));
    EXPECT_EQ(w->FG->Rows(), 3);
    EXPECT_TRUE(ui.messages().isEmpty());
    w->txtResg->setFocus();
    QApplication::processEvents();
    llenaConTab(QStringLiteral("0"));
    EXPECT_EQ(w->FG->Rows(), 1);
}

// Prints the label in two presses: the first only offers the printers, the second sends the page
// to the preview, whose text and picture are then read back.
TEST_F(VentanaActivoTest, LaEtiquetaPideImpresoraYSaleALaVistaPrevia)
{
    Parametros.PAR_IdDoctoEtiquetaActivo = QStringLiteral("CONTROL PATRIMONIAL");
    // One leading space, which is why the lines checked below start with a blank.
    Parametros.PAR_EspaciosInicioEtiquetaActivo = 1;
    guardaNuevo(activo(1));
    frmActivo* w = abre();
    ASSERT_NE(w, nullptr);
    cargaClave(w, 1);
    ASSERT_TRUE(w->btnIMPRIMIR->isEnabled());
    // The printer is shared by the tests and may still hold an earlier job, so its state is noted
    // before the press and compared after it.
    const int trabajos = sPrinter().trabajo().pages.isEmpty() ? 0 : 1;
    // With no output chosen the first press has to ask for a printer; one left over would skip the
    // list.
    sPrinter().setSalida({});

    // The first press shows the printer list with nothing chosen and prints nothing.
    w->btnIMPRIMIR->setFocus();
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(w->cboImpresoras->isVisible());
    EXPECT_TRUE(w->cboImpresoras->currentText().isEmpty());
    EXPECT_EQ(sPrinter().trabajo().pages.isEmpty() ? 0 : 1, trabajos);
    EXPECT_FALSE(w->Picture1->pixmap().isNull());

    // With the preview chosen, the label goes out: bar code and seven lines.
    w->cboImpresoras->setCurrentIndex(w->cboImpresoras->findText(QString::fromLatin1(kVistaPrevia)));
    w->btnIMPRIMIR->setFocus();
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    const PrintJob& job = sPrinter().trabajo();
    ASSERT_EQ(job.pages.size(), 1);
    const QStringList lineas = job.pages.first().text();
    // Fatal, because the lines are then read by index up to 6.
    ASSERT_GE(lineas.size(), 7);
    // Trimmed, so the title's placement on the line is not fixed by this test.
    EXPECT_EQ(lineas.at(0).trimmed(), QStringLiteral("CONTROL PATRIMONIAL"));
    // The description is cut to 13 characters before the comma and the make: COMPUTADORA DE
    // ESCRITORIO becomes "COMPUTADORA D".
    EXPECT_EQ(lineas.at(3), QStringLiteral(" COMPUTADORA D,DELL"));
    EXPECT_EQ(lineas.at(6), QStringLiteral(" INV-1"));
    ASSERT_EQ(job.pages.first().pictures.size(), 1);
    // The page refers to its picture by file, so that file must still be there after printing.
    EXPECT_TRUE(QFile::exists(job.pages.first().pictures.first().file));
    // Under the seventh line, never over it.
    EXPECT_EQ(job.pages.first().pictures.first().line, 7);
}

// With the accounting link the account goes in one box per segment of the mask: letters are
// dropped, a short segment is zero-filled when left, the account's name shows, an account the
// chart lacks is refused with the focus on the first box, and the save stores the joined code.
TEST_F(VentanaActivoTest, LaCuentaVaPorSegmentosDeLaMascara)
{
    ContabilidadPrueba conta;
    // The account mask has groups of 4, 3 and 3, hence the three boxes expected below.
    conta.mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX"));
    // All three levels are in the chart, because the name is looked up at each step: 1241 alone
    // already shows its own name.
    conta.cuenta(QStringLiteral("1241"), QStringLiteral("MOBILIARIO Y EQUIPO"), false);
    conta.cuenta(QStringLiteral("1241 001"), QStringLiteral("EQUIPO DE COMPUTO"), false);
    conta.cuenta(QStringLiteral("1241 001 003"), QStringLiteral("COMPUTADORAS"));
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta.enlace();
    gBaseContableDisponible = true;
    // The mask is read before the window is opened, since the window has one account box per
    // segment.
    ModContabilidad::CargaEstructuraCuenta();
    frmActivo* w = abre();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtCuenta.size(), 3);

    w->txtCuenta[0]->setFocus();
    QApplication::processEvents();
    // The letter is dropped and the digits close up: 12a41 becomes 1241.
    llenaConTab(QStringLiteral("12a41"));
    EXPECT_EQ(w->txtCuenta[0]->text(), QStringLiteral("1241"));
    EXPECT_EQ(w->lblCuenta->text(), QStringLiteral("MOBILIARIO Y EQUIPO"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtCuenta[1]) << nombreDelFoco();
    // Padded to the width of the segment on leaving it: 1 becomes 001.
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(w->txtCuenta[1]->text(), QStringLiteral("001"));
    llenaConTab(QStringLiteral("3"));
    EXPECT_EQ(w->txtCuenta[2]->text(), QStringLiteral("003"));
    EXPECT_EQ(w->lblCuenta->text(), QStringLiteral("COMPUTADORAS"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    w->txtDesc->setText(QStringLiteral("LAPTOP"));
    w->txtGpo->setText(QStringLiteral("1"));
    w->txtSGpo->setText(QStringLiteral("1"));
    w->btnGrabar->setFocus();
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The segments are joined with the blanks of the mask, just as the chart stores them.
    EXPECT_EQ(valor("SELECT ACT_Cuenta FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("1241 001 003"));

    w->txtCuenta[0]->setFocus();
    QApplication::processEvents();
    // The chart has no account starting with 9999, so leaving the box must bring the focus back to
    // it.
    llenaConTab(QStringLiteral("9999"));
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La cuenta especificada no existe")});
    EXPECT_EQ(QApplication::focusWidget(), w->txtCuenta[0]) << nombreDelFoco();
    // The accounting connection is global while conta is local, so it is closed here, before conta
    // goes out of scope.
    gConexionContablePermanente = false;
    gCnnContable.close();
}

// The lookups of the key, inventory and custody-number boxes: each runs on both engines and
// lists what it should (live assets; custody records of assets whose usage this window keeps
// empty), and the code chosen is loaded as if typed.
class frmActivoConBusqueda : public frmActivo {
public:
    // Each call to Localiza adds one entry to this list and one to listas, so the same index in
    // both belongs to the same lookup.
    QList<LocalizarCampos> pedidas;
    QList<QStringList> listas;
    // Set by the test before each lookup; it is returned as the chosen code without being compared
    // with the list.
    QString respuesta;

protected:
    // Stands in for the lookup dialog. It builds the query from the window's own request, runs it
    // on the open connection, records the first column of every row, and returns the prepared
    // answer.
    QString Localiza(const LocalizarCampos& campos) override
    {
        pedidas << campos;
        const ConsultaLocalizar consulta = ConsultaLocalizarLista(campos, {});
        QStringList claves;
        for (db::Recordset rs = gCnn.execute(consulta.sql, consulta.valores); !rs.eof(); rs.moveNext())
            claves << rs.value(0).toString().trimmed();
        listas << claves;
        return respuesta;
    }
};

TEST_F(VentanaActivoTest, LasBusquedasDeClaveInventarioYResguardo)
{
    // Three assets tell the filters apart: 1 is live under custody 3, 2 gets marked as deleted,
    // and 3 is live under custody 8 with its usage filled in.
    auto retenido = activo(1);
    retenido.resguardo = 3;
    guardaNuevo(retenido, responsables({1}));
    guardaNuevo(activo(2));
    auto compartido = activo(3);
    compartido.resguardo = 8;
    guardaNuevo(compartido, responsables({2}));
    ejecuta("UPDATE INV_Activo SET ACT_Uso = 'COMPARTIDO' WHERE ACT_Clave = 3");
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = 2");
    // Done before abre(), so that the menu option creates this subclass under the usual name.
    Despachador::RegistraVentana<frmActivoConBusqueda>(QStringLiteral("frmActivo"));
    // frmActivoConBusqueda has no Q_OBJECT macro, so qobject_cast cannot tell it from frmActivo.
    // The static cast holds because the line above registered this very class.
    auto* w = static_cast<frmActivoConBusqueda*>(abre());
    ASSERT_NE(w, nullptr);

    w->respuesta = QStringLiteral("1");
    w->btnBuscaCLAVE_Click();
    ASSERT_EQ(w->pedidas.size(), 1);
    EXPECT_EQ(w->pedidas.last().FldEnca, QStringLiteral("INVENTARIOS"));
    // Asset 2 is left out because it is marked as deleted.
    EXPECT_EQ(w->listas.last(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_TRUE(w->btnMODIFICAR->isEnabled());

    w->respuesta = QStringLiteral("INV-3");
    w->btnBuscaINV_Click();
    EXPECT_EQ(w->listas.last(), (QStringList{QStringLiteral("INV-1"), QStringLiteral("INV-3")}));
    // The answer was an inventory code, INV-3, and the window must load the asset that carries it,
    // key 3.
    EXPECT_EQ(w->txtClave->text(), QStringLiteral("3"));

    w->respuesta = QStringLiteral("3");
    // Asset 3 is still loaded from the previous lookup; a new capture clears it before the custody
    // number is chosen.
    w->btnNuevo->click();
    ui.answer(vbYes);
    w->BuscaResguardo();
    EXPECT_EQ(w->pedidas.last().FldEnca, QStringLiteral("RESGUARDOS"));
    // Record 8 is missing because its only asset has the usage COMPARTIDO.
    EXPECT_EQ(w->listas.last(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(w->txtResg->text(), QStringLiteral("3"));
    ASSERT_EQ(w->FG->Rows(), 2);
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(w->Unido());
}

// The search window alone: a text longer than nine characters is cut to the nine the key and
// inventory searches read; nothing found shows its label; Enter with no asset row hands nothing
// over and keeps the window; Esc closes it without a question.
TEST_F(VentanaActivoTest, LaBusquedaCortaElTextoYSinRenglonNoEntregaNada)
{
    auto a = activo(1);
    // Exactly nine characters, so the cut text still matches the whole inventory code.
    a.inventario = QStringLiteral("ABC-12345");
    guardaNuevo(a);
    // Opened by its own name, with no asset window behind it to receive a choice.
    ASSERT_TRUE(Despachador::AbreVentana(QStringLiteral("frmActivo_Buscar")));
    QApplication::processEvents();
    auto* b = qobject_cast<frmActivo_Buscar*>(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")));
    ASSERT_NE(b, nullptr);
    b->txtBuscar->setFocus();
    QApplication::processEvents();

    // Thirteen characters are typed and the last four must be dropped, leaving ABC-12345.
    for (QChar c : QStringLiteral("ABC-123456789"))
        QTest::keyClick(b->txtBuscar, c.toLatin1());
    EXPECT_EQ(b->txtBuscar->text(), QStringLiteral("ABC-12345"));
    ASSERT_EQ(b->FG->Rows(), 2);
    EXPECT_EQ(b->FG->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_FALSE(b->lblNoEncontrado->isVisible());

    // Selects the old text so that the first key replaces it. The new text has eight characters
    // and is not cut.
    b->txtBuscar->selectAll();
    for (QChar c : QStringLiteral("NADA ASI"))
        QTest::keyClick(b->txtBuscar, c.toLatin1());
    EXPECT_EQ(b->txtBuscar->text(), QStringLiteral("NADA ASI"));
    EXPECT_EQ(b->FG->Rows(), 1);
    EXPECT_TRUE(b->lblNoEncontrado->isVisible());
    b->FG->setFocus();
    // Tries both ways of choosing, the key in the grid and the direct call, while the grid holds
    // only its heading.
    pulsaTecla(Qt::Key_Return);
    b->Elige();
    EXPECT_EQ(gClaveActivoBuscado, 0);
    EXPECT_NE(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")), nullptr);

    b->txtBuscar->setFocus();
    pulsaTecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")), nullptr);
    // Covers the whole test: neither the empty search nor Esc may show a message.
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
} // namespace talvero::test
