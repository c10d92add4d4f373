// The book of fixed assets, both engines: the text form as golden pages (groups and sub-groups
// with their totals, the assets without group under "**NO REGISTRADO**", quantity 0 printed as
// 1), the company that leaves out accounts of "5" (and keeps assets without account), the
// workbook written in Reportes with its logo and read back, and a cancel of either form.
#include "consulta_fixture.h"

#include "assets/libro_activos.h"
#include "core/platform/excel.h"
#include "core/platform/printer.h"
#include "support/golden.h"
#include "support/libro_leido.h"

#include <QDir>
#include <QImage>
#include <QFileInfo>

namespace talvero::test {
namespace {

// Checks the book of fixed assets in its two forms, printed text and Excel workbook, over the
// fixture's five live assets. Both are built from the same grouped rows, which some tests read
// directly through `Consulta` to check order and totals. The printer, the company name and the
// parameters are shared state, so a test that changes them affects what follows unless it is put
// back. The moment is fixed because it reaches the output: 10:05:07 becomes the 100507 in the
// workbook's name.
const QDateTime kAhora(QDate(2026, 12, 18), QTime(10, 5, 7));

class LibroActivosTest : public ConsultaActivosFixture {
protected:
    PrinterControl& impresora = sPrinter();
    void TearDown() override
    {
        impresora.setSalida({});
        // One test renames the company to switch on its account rule; without this line the later
        // books would also lose the accounts of "5".
        DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
        ConsultaActivosFixture::TearDown();
    }
    // A folder that does not exist gives an empty list too, so the check after a cancel holds
    // whether or not Reportes was created.
    QStringList reportes() const { return QDir(carpeta.filePath(QStringLiteral("Reportes"))).entryList(QDir::Files); }
};

TEST_F(LibroActivosTest, ElLibroEnTextoPorGrupoYSubgrupo)
{
    EXPECT_TRUE(LibroActivos::ReporteNormal(2026, impresora, kAhora));
    ComparaConGolden(QStringLiteral("libro_activos"), QStringLiteral("assets"));

    const QList<LibroActivos::Renglon> r = LibroActivos::Consulta();
    QList<int> claves;
    for (const auto& x : r)
        claves << x.clave;
    // Asset 6, without group, comes first; then group 1 with sub-groups 1 and 2 (assets 1 and 5),
    // and group 2 (2 and 3). Asset 4 is deleted and left out.
    EXPECT_EQ(claves, (QList<int>{6, 1, 5, 2, 3}));
    EXPECT_EQ(r[0].descGrupo, QString::fromLatin1(LibroActivos::kNoRegistrado));
    EXPECT_EQ(r[0].descSubgrupo, QString::fromLatin1(LibroActivos::kNoRegistrado));
    // Each row carries the totals of its group and sub-group: 1000 + 400 = 1400 for group 1. The
    // deleted asset 4 shares sub-group 2 with asset 5, but its 300 is not added to the 400.
    EXPECT_EQ(r[1].totalGrupo, Decimal(1400));
    EXPECT_EQ(r[2].totalSubgrupo, Decimal(400));
    EXPECT_EQ(r[1].cantidad, 1);
}

TEST_F(LibroActivosTest, LaEmpresaQueDejaFueraLasCuentasDeCinco)
{
    // A null account matches no comparison in SQL, so a plain "not like 5" condition would drop
    // this asset as well; the rule has to keep it.
    ejecuta("UPDATE INV_Activo SET ACT_Cuenta = NULL WHERE ACT_Clave = 3");
    DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO ZORUMAS DE VELASMO");
    const QList<LibroActivos::Renglon> r = LibroActivos::Consulta();
    QList<int> claves;
    for (const auto& x : r)
        claves << x.clave;
    // 2 and 5 have accounts of "5"; 3 has none and stays.
    EXPECT_EQ(claves, (QList<int>{6, 1, 3}));
    // The totals follow the filter: group 1 falls from 1400 to 1000 without asset 5, and group 2
    // from 250.50 to 50 without asset 2.
    EXPECT_EQ(r[1].totalGrupo, Decimal(1000));
    EXPECT_EQ(r[2].totalGrupo, Decimal(50));
}

TEST_F(LibroActivosTest, ElLibroDeExcelConSuLogotipo)
{
    // The logo must exist on disk before the book is generated, because the parameter holds only
    // its path.
    const QString logo = carpeta.filePath(QStringLiteral("logo.png"));
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    ASSERT_TRUE(imagen.save(logo));
    Parametros.EMP_Logotipo = logo;

    ExcelApp x;
    const QString ruta = LibroActivos::ArchivoExcel(2026, x, kAhora);
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_EQ(
        QFileInfo(ruta).fileName(),
        QStringLiteral("Libro de Inventarios de Bienes Muebles e Inmuebles - Generado el 18 Dic 2026 100507.xlsx"));
    EXPECT_EQ(ui.openedFiles(), QStringList{ruta});
    ASSERT_EQ(x.pictures().size(), 1);
    EXPECT_EQ(x.pictures().first().row, 0);
    EXPECT_EQ(x.pictures().first().col, 0);

    EXPECT_EQ(x.cell(QStringLiteral("A2")).text, QString::fromLatin1(LibroActivos::kTitulo));
    EXPECT_EQ(x.cell(QStringLiteral("A3")).text, QStringLiteral("AL 31 DE DICIEMBRE DE 2026"));
    EXPECT_EQ(x.cell(QStringLiteral("B7")).text, QString::fromLatin1(LibroActivos::kNoRegistrado));
    EXPECT_EQ(x.cell(QStringLiteral("A11")).number, 1);
    EXPECT_EQ(x.cell(QStringLiteral("F11")).number, 1400);
    EXPECT_EQ(x.cell(QStringLiteral("B15")).text, QStringLiteral("MONITOR"));
    EXPECT_EQ(x.cell(QStringLiteral("B22")).text, QStringLiteral("Registros: 5"));
    // The sum of the five live assets: 75 + 1000 + 400 + 200.50 + 50 = 1725.50.
    EXPECT_DOUBLE_EQ(x.cell(QStringLiteral("F22")).number, 1725.5);

    // So far the cells came from the object in memory; from here the saved file is read back with
    // LibreOffice, which also shows the number formats, such as 200.50 as text. Without
    // LibreOffice the test is skipped at this point, after the checks above have run.
    const LibroLeido libro = LeeLibro(ruta, carpeta.filePath(QStringLiteral("leido")));
    if (!libro.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(libro.leido()) << libro.error.toStdString();
    const QString hoja = libro.primera();
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("A1")), QStringLiteral("MUNICIPIO DE PRUEBA"));
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("B20")), QStringLiteral("SILLA EJECUTIVA"));
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("D20")), QStringLiteral("200.50"));
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("F22")), QStringLiteral("1,725.50"));
}

// Sin un programa que abra el libro, el mensaje dice su nombre y su carpeta.
TEST_F(LibroActivosTest, ElLibroQueNadaAbreDiceDondeQuedo)
{
    ui.sinProgramaQueAbra();
    ExcelApp x;
    const QString ruta = LibroActivos::ArchivoExcel(2026, x, kAhora);
    // Failing to open the book is not failing to write it: the path is still returned, and the
    // message tells the user where to look.
    ASSERT_FALSE(ruta.isEmpty());
    const QFileInfo archivo(ruta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Se generó el archivo ") + archivo.fileName() +
                                         QStringLiteral(" en ") + QDir::toNativeSeparators(archivo.absolutePath())});
}

TEST_F(LibroActivosTest, UnaCancelacionNoGuardaElLibro)
{
    // Set once for both forms: the workbook run stops and leaves no file, and the text run below
    // is cancelled as well, with 2 records counted.
    ui.cancelProgressAt(2);
    ExcelApp x;
    EXPECT_TRUE(LibroActivos::ArchivoExcel(2026, x, kAhora).isEmpty());
    EXPECT_TRUE(reportes().isEmpty());
    EXPECT_TRUE(ui.openedFiles().isEmpty());

    // The text form stops where it was and still closes with the count printed.
    EXPECT_FALSE(LibroActivos::ReporteNormal(2026, impresora, kAhora));
    const QString texto = ImpresoActual();
    EXPECT_TRUE(texto.contains(QString::fromLatin1(kImpresionCancelada)));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("REGISTROS: +2 +TOTAL"))));
}

TEST_F(LibroActivosTest, SinActivosNoHayLibro)
{
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1");
    ExcelApp x;
    EXPECT_TRUE(LibroActivos::ArchivoExcel(2026, x, kAhora).isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se encontro información.")});
    // True here although nothing was listed: the text form returns false when cancelled, and an
    // empty register still prints its closing line with zeros. The workbook form gives a message
    // and an empty path instead.
    EXPECT_TRUE(LibroActivos::ReporteNormal(2026, impresora, kAhora));
    EXPECT_TRUE(ImpresoActual().contains(QRegularExpression(QStringLiteral("REGISTROS: +0 +TOTAL +0.00"))));
}

} // namespace
} // namespace talvero::test
