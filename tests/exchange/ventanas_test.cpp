// The exchange windows driven from the keyboard, offscreen: export and import through the same
// window, "Procesar" and "Salir" held during the run, and a fixed-width import.
#include "exchange/procedures.h"
#include "exchange/ui/frmintercambiodatos.h"
#include "exchange/ui/frmtraspasos.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"

#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Notes, when the closing message shows, whether the window still held its buttons.
class UiQueMira : public ScriptedUi {
public:
    // Window to watch; while it is null, messages are answered but nothing is noted.
    frmIntercambioDatos* ventana = nullptr;
    // One entry per message shown while a window is watched: true if either button was enabled at
    // that moment.
    QList<bool> botonesActivos;
    int msgBox(const QString& text, int style, const QString& title) override
    {
        // Noted before the base class answers, so the entry describes the window while the message
        // is still up.
        if (ventana) botonesActivos << (ventana->btnPROCESAR->isEnabled() || ventana->btnSALIR->isEnabled());
        return ScriptedUi::msgBox(text, style, title);
    }
};

class VentanasIntercambio : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerExchangeProcedures();
        ASSERT_TRUE(dir.isValid());
        // The temporary folder stands in for the program folder, so default paths and CATPROV.TXT
        // resolve inside it.
        gRutaApp = dir.path();
        scoped_ = std::make_unique<ScopedUi>(&mira);
    }
    void TearDown() override
    {
        // The scripted answers are withdrawn before the base class tears down, and while `mira` is
        // still alive.
        scoped_.reset();
        CompanyDbTest::TearDown();
    }
    // First column of the first row as text. No row gives "<ninguno>", which keeps a missing
    // record apart from one holding an empty value.
    QString Valor(const QString& sql)
    {
        db::Recordset rs = gCnn.execute(sql);
        return rs.eof() ? QStringLiteral("<ninguno>") : rs.value(0).toString();
    }
    QTemporaryDir dir;
    UiQueMira mira;

private:
    std::unique_ptr<ScopedUi> scoped_;
};

} // namespace

TEST_F(VentanasIntercambio, ExportaEImportaDesdeElTeclado)
{
    // The comma in the description is deliberate: commas separate the fields of the exported file,
    // so this value shows whether one survives the round trip.
    gCnn.execute("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion, UNI_Activo) VALUES (5, 'PAQUETE, 10', 1)");
    {
        frmIntercambioDatos exporta(intercambio::Ventana::ExportaSitio);
        mira.ventana = &exporta;
        test::muestraActiva(exporta);
        EXPECT_EQ(exporta.windowTitle(), QStringLiteral("Exportación de datos para sitios remotos"));
        EXPECT_EQ(exporta.txtArchivo->objectName(), QStringLiteral("txtDestino"));
        EXPECT_EQ(exporta.txtArchivo->text(), dir.filePath("EnviarASitioRemoto.exp"));
        EXPECT_EQ(QApplication::focusWidget(), exporta.txtArchivo);
        // One or two characters leave "Procesar" off.
        exporta.txtArchivo->selectAll();
        test::teclea(QStringLiteral("ab"));
        EXPECT_FALSE(exporta.btnPROCESAR->isEnabled());
        exporta.txtArchivo->selectAll();
        test::teclea(dir.filePath("sitio.exp"));
        EXPECT_TRUE(exporta.btnPROCESAR->isEnabled());
        // Return runs the whole export before the call comes back, so the message and the button
        // states can be checked straight away.
        test::pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(mira.lastMessage().text, QStringLiteral("Proceso terminado con exito."));
        // Compares the full list: exactly one message appeared, with both buttons disabled during
        // it.
        EXPECT_EQ(mira.botonesActivos, QList<bool>{false});
        EXPECT_TRUE(exporta.btnPROCESAR->isEnabled());
        EXPECT_TRUE(exporta.btnSALIR->isEnabled());
        EXPECT_TRUE(exporta.PBMenu->isVisible());
        EXPECT_TRUE(exporta.lblProceso->text().startsWith(QStringLiteral("Proceso: Exportando ")));
        test::pulsaTecla(Qt::Key_Escape);
        EXPECT_FALSE(exporta.isVisible());
        // Cleared before `exporta` goes out of scope, since the import's message below would
        // otherwise query a destroyed window.
        mira.ventana = nullptr;
    }
    QFile f(dir.filePath("sitio.exp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comma travels as a caret: 'PAQUETE, 10' is written as PAQUETE^ 10, between the key 5 and
    // the active flag 1. The surrounding line breaks make the match a whole line.
    EXPECT_TRUE(f.readAll().contains("\r\n1,5,PAQUETE^ 10,1\r\n"));

    // With the row gone, finding it again at the end can only be the import's work.
    gCnn.execute("DELETE FROM GEN_Unidad WHERE UNI_Clave = 5");
    frmIntercambioDatos importa(intercambio::Ventana::ImportaSitio);
    test::muestraActiva(importa);
    EXPECT_EQ(importa.txtArchivo->objectName(), QStringLiteral("txtOrigen"));
    importa.txtArchivo->selectAll();
    test::teclea(dir.filePath("sitio.exp"));
    test::pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(mira.lastMessage().title, QStringLiteral("Importación de datos en sitios remotos"));
    EXPECT_EQ(Valor("SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = 5"), QStringLiteral("PAQUETE, 10"));
}

TEST_F(VentanasIntercambio, TraspasoDePersonalDesdeElTeclado)
{
    test::addCompany(gCnn);
    gCnn.execute("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (1, 10, 'DIRECCION')");
    QFile f(dir.filePath("personal.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Fields go by position: the name starts after twelve digits, so its comma separates nothing.
    // It is stored without it, as PEREZ JUAN, under key 7.
    f.write("000701000010PEREZ, JUAN\r\n");
    f.close();
    frmTraspasoProcedimiento ventana(traspasos::Traspaso::Personal);
    test::muestraActiva(ventana);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("TRASPASO DEL CATALOGO DE PERSONAL"));
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtRuta);
    test::teclea(dir.filePath("personal.txt"));
    // Queued before the key press, because the confirmation is asked while Return is still being
    // handled.
    mira.answer(vbYes);
    test::pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(mira.lastMessage().text, QStringLiteral("FIN DE PROCESO, SE GENERARON 1 REGISTROS. FALLIDOS 0"));
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(Valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 7"), QStringLiteral("PEREZ JUAN"));
}

// The clerk's road on the demo company: both files exported and read back through the windows
// (a second reading changes nothing), then the demo's files of an earlier system imported.
TEST_F(VentanasIntercambio, CaminoEnLaEmpresaDemo)
{
    test::loadDemoCompany(gCnn);
    // One full run in a fresh window, closed with Escape. Only the start of the message is
    // compared, because an import may add a remark after it.
    auto corre = [&](intercambio::Ventana v, const QString& archivo) {
        frmIntercambioDatos ventana(v);
        test::muestraActiva(ventana);
        ventana.txtArchivo->selectAll();
        test::teclea(dir.filePath(archivo));
        test::pulsaTecla(Qt::Key_Return);
        EXPECT_TRUE(mira.lastMessage().text.startsWith(QStringLiteral("Proceso terminado con exito.")))
            << mira.lastMessage().text.toStdString();
        test::pulsaTecla(Qt::Key_Escape);
    };
    // An unreadable file gives an empty array; the counts above zero checked below keep the later
    // comparisons from passing on two empty results.
    auto lee = [&](const QString& archivo) {
        QFile f(dir.filePath(archivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // What the office's rows are before reading its own files back.
    const auto filas = [] {
        // Each row becomes one text such as key=value, ordered by key, so two snapshots can be
        // compared as plain lists.
        QStringList l;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT PRO_Clave, PRO_TipoPago FROM GEN_Proveedor ORDER BY 1"));
             !rs.eof(); rs.moveNext())
            l << rs.value(0).toString() + u'=' + rs.value(1).toString();
        for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SMSC_FolioORC, ORDC_FechaLib, ORDC_Liberada FROM "
                                                            "COM_OrdenCOMPRA ORDER BY 1"));
             !rs.eof(); rs.moveNext())
            l << rs.value(0).toString() + u'=' + rs.value(1).toDateTime().toString(Qt::ISODate) + u'/' +
                     rs.value(2).toString();
        return l;
    };
    const QStringList antes = filas();
    corre(intercambio::Ventana::ExportaSitio, "sitio.exp");
    corre(intercambio::Ventana::ExportaOficina, "oficina.exp");
    EXPECT_GT(lee("sitio.exp").count("\r\n10,"), 0);
    // The orders travel with their lines and the additional data the demo's orders carry.
    EXPECT_GT(lee("sitio.exp").count("\r\n17,"), 0);
    // The count needs a line break before the 20, so a first line is added separately: a lone 20
    // row opening the file gives 0 + 1.
    EXPECT_GT(lee("oficina.exp").count("\r\n20,") + lee("oficina.exp").startsWith("20,"), 0);
    corre(intercambio::Ventana::ImportaSitio, "sitio.exp");
    corre(intercambio::Ventana::ImportaOficina, "oficina.exp");
    EXPECT_TRUE(mira.lastMessage().text.contains(QStringLiteral("ya estaban en la base de datos")));
    EXPECT_EQ(filas(), antes);
    // Exporting again under new names and comparing bytes extends the check to everything the
    // files carry, beyond the columns in `filas`.
    corre(intercambio::Ventana::ExportaSitio, "sitio2.exp");
    corre(intercambio::Ventana::ExportaOficina, "oficina2.exp");
    EXPECT_EQ(lee("sitio2.exp"), lee("sitio.exp"));
    EXPECT_EQ(lee("oficina2.exp"), lee("oficina.exp"));

    // The demo's personnel, assets and assignments of an earlier system.
    const QString carpeta = test::sourcePath(QStringLiteral("dist/demo/traspasos/"));
    // Order matters: the assignments come last because they refer to assets, as the join below
    // checks.
    for (auto [t, archivo] : {std::pair{traspasos::Traspaso::Personal, "personal.txt"},
                              std::pair{traspasos::Traspaso::Activos, "activos.txt"},
                              std::pair{traspasos::Traspaso::Asignaciones, "asignaciones.txt"}}) {
        frmTraspasoProcedimiento ventana(t);
        test::muestraActiva(ventana);
        test::teclea(carpeta + QString::fromLatin1(archivo));
        mira.answer(vbYes);
        test::pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(mira.lastMessage().text, QStringLiteral("FIN DE PROCESO, SE GENERARON 2 REGISTROS. FALLIDOS 0"))
            << archivo;
    }
    // The join counts only assignments whose asset exists and carries an ANT- inventory number, so
    // both must have been linked to the right records.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM INV_Asigna A JOIN INV_Activo V ON V.ACT_Clave = A.INV_Clave "
                    "WHERE V.ACT_Inventario LIKE 'ANT-%'"),
              QStringLiteral("2"));
    // The supplier file, copied into the program folder.
    QFile::copy(carpeta + QStringLiteral("CATPROV.TXT"), dir.filePath("CATPROV.TXT"));
    frmTraspasoCatalogo proveedores(traspasos::Traspaso::Proveedores);
    test::muestraActiva(proveedores);
    mira.answer(vbYes);
    test::pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(mira.lastMessage().text,
              QStringLiteral("FIN DE PROCESO, SE GENERARON 2 PROVEEDORES,  Duplicados ignorados :0"));
    // The message only proves the count; this reads one field back to show that it reached its
    // column.
    EXPECT_EQ(Valor("SELECT PRO_Estado FROM GEN_Proveedor WHERE PRO_Clave = 501"), QStringLiteral("Lurena"));
}
