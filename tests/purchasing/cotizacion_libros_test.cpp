// The quotation requests as workbooks: one file per supplier named after its quotation, opened in
// the desktop's spreadsheet program; the sheet's cells; the rows that move for the customer
// with the validity line; a folder that cannot be made; and the cells read back by LibreOffice
// when it is installed.
#include "core/platform/excel.h"
#include "cotizaciones_fixture.h"
#include "purchasing/cotizacion_solicitudes.h"
#include "support/libro_leido.h"
#include <QDir>
#include <QFileInfo>

namespace talvero::test {
namespace {

namespace SC = SolicitudesCotizacion;

// The tests share one request for two suppliers, built by generacion(). Some pass it to
// GenerarArchivos, which writes files and opens them; others pass it to LlenaLibro, which fills an
// ExcelApp in memory, so cells can be checked without touching the disk.
class LibrosCotizacionTest : public CotizacionesDbTest {
protected:
    // Loads the stored request and changes it in memory, leaving A-100 and C-300 selected for the
    // sheet.
    SC::Generacion generacion()
    {
        SC::Generacion g;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(SC::CargaSolicitud(kFolio, g.solicitud), SC::Carga::Cargada);
        g.solicitud.renglones[1].cotizar = QStringLiteral("0");
        // A quantity with a fraction, to tell the stored number (12.5) from the text its format
        // shows (12.50).
        g.solicitud.renglones[2].cantidad = QStringLiteral("12.5");
        g.solicitud.renglones[3].cotizar = QStringLiteral("0");
        // Six slots, where 0 is an empty one. Quotations are numbered by the suppliers present,
        // not by slot: supplier 4, in the fourth slot, gets number 2.
        g.proveedores = {1, 0, 0, 4, 0, 0};
        // A fixed moment, since the sheet prints it in F3.
        g.ahora = QDateTime(QDate(2024, 5, 9), QTime(10, 5));
        return g;
    }
    static QString texto(const ExcelApp& x, const char* celda) { return x.cell(QLatin1String(celda)).text; }
    // The folder's name is joined directly to gDirectorioPrograma, which therefore has to end in a
    // separator. The one at the end here lets file names be added the same way.
    QString carpetaLibros() const { return gDirectorioPrograma + QStringLiteral("Solicitudes de Cotizacion/"); }
};

TEST_F(LibrosCotizacionTest, OneWorkbookPerSupplierIsSavedAndOpened)
{
    const SC::Generacion g = generacion();
    ASSERT_TRUE(SC::GenerarArchivos(g, QStringLiteral("ESPECIFICACION")));
    const QString primero = carpetaLibros() + QStringLiteral("Cotizacion No. 57-1-1.xlsx");
    const QString segundo = carpetaLibros() + QStringLiteral("Cotizacion No. 57-1-2.xlsx");
    EXPECT_TRUE(QFile::exists(primero));
    EXPECT_TRUE(QFile::exists(segundo));
    // Hidden files count too, so a temporary file left beside the two workbooks would fail this.
    EXPECT_EQ(QDir(carpetaLibros()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // The list is compared in order: the workbooks open in the order of their suppliers, by
    // absolute path.
    EXPECT_EQ(ui.openedFiles(),
              (QStringList{QFileInfo(primero).absoluteFilePath(), QFileInfo(segundo).absoluteFilePath()}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Without a spreadsheet program each supplier's workbook is named with its folder.
TEST_F(LibrosCotizacionTest, AWorkbookNothingOpensIsNamedWithItsFolder)
{
    ui.sinProgramaQueAbra();
    // Nothing opens, yet the result is true: the files were written, and the messages are how the
    // user finds them.
    ASSERT_TRUE(SC::GenerarArchivos(generacion(), QStringLiteral("ESPECIFICACION")));
    // The path ends in a slash, so absolutePath() gives the folder itself and not its parent.
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(carpetaLibros()).absolutePath());
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("Se generó el archivo Cotizacion No. 57-1-1.xlsx en ") + carpeta,
                           QStringLiteral("Se generó el archivo Cotizacion No. 57-1-2.xlsx en ") + carpeta}));
}

TEST_F(LibrosCotizacionTest, TheSheetCarriesTheHeadTheSelectedRowsAndTheFoot)
{
    const SC::Generacion g = generacion();
    ExcelApp x;
    // Quotation number 2 for supplier 4, the same pair GenerarArchivos reaches for the second
    // file.
    SC::LlenaLibro(x, g, 2, 4, QStringLiteral("MATERIAL DE PRIMERA CALIDAD"));
    EXPECT_EQ(texto(x, "A1"), QStringLiteral("MUNICIPIO DE PRUEBA"));
    EXPECT_TRUE(x.cell(QStringLiteral("A1")).style.bold);
    EXPECT_EQ(x.cell(QStringLiteral("A1")).style.fontSize, 11);
    EXPECT_EQ(x.cell(QStringLiteral("A6")).style.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(texto(x, "A2"), QStringLiteral("SOLICITUD DE COTIZACION"));
    EXPECT_EQ(texto(x, "F3"), QStringLiteral("09/May/2024 10:05"));
    EXPECT_EQ(x.cell(QStringLiteral("B4")).number, 57);
    EXPECT_EQ(x.cell(QStringLiteral("D4")).number, 2);
    EXPECT_EQ(texto(x, "G4"), QStringLiteral("ORDINARIA."));
    EXPECT_EQ(texto(x, "A6"), QStringLiteral("PROVEEDOR NUMERO 4 S.A. DE C.V."));
    EXPECT_EQ(texto(x, "A9"), QStringLiteral("442 100 0004  442 100 0000"));
    EXPECT_EQ(texto(x, "B14"), QStringLiteral("P R O D U C T O"));
    EXPECT_EQ(x.cell(QStringLiteral("C14")).style.bottom.style, xl::Continuous);
    EXPECT_EQ(texto(x, "A15"), QStringLiteral("A-100"));
    EXPECT_EQ(x.cell(QStringLiteral("C15")).number, 10);
    EXPECT_EQ(x.cell(QStringLiteral("C15")).style.numberFormat, QStringLiteral("#,###,##0.00"));
    // Selected rows are written without gaps: C-300 is the request's third line but takes row 16,
    // right under A-100.
    EXPECT_EQ(texto(x, "A16"), QStringLiteral("C-300"));
    EXPECT_EQ(x.cell(QStringLiteral("C16")).number, 12.5);
    EXPECT_EQ(texto(x, "D16"), QStringLiteral("METROS L"));
    // Foot: L = 16.
    EXPECT_EQ(texto(x, "A18"), QStringLiteral("ESPECIFICACIONES:"));
    EXPECT_EQ(texto(x, "B18"), QStringLiteral("MATERIAL DE PRIMERA CALIDAD"));
    EXPECT_EQ(texto(x, "G19"), QStringLiteral("SUBTOTAL :"));
    EXPECT_EQ(texto(x, "G21"), QStringLiteral("T O T A L:"));
    EXPECT_EQ(texto(x, "E23"), QStringLiteral("Fecha y Hora de Cotización:"));
    EXPECT_EQ(texto(x, "A24"), QStringLiteral("OBSERVACIONES:"));
    EXPECT_EQ(texto(x, "A31"),
              QStringLiteral("AV. JUÁREZ 100 ALTOS CENTRO  O VIA FAX AL:   442 212 0001, 442 212 0000"));
    EXPECT_EQ(texto(x, "A34"), QStringLiteral("ELABORO: JUAN PEREZ"));
    EXPECT_EQ(x.columnWidth(1), 36);
    EXPECT_EQ(x.PageSetup().fitWide, 1);

    // Without a selected row the foot starts at row 16.
    SC::Generacion vacia = g;
    for (SC::Renglon& r : vacia.solicitud.renglones)
        r.cotizar = QStringLiteral("0");
    // A new workbook, so that no cell of the first one is taken for part of this sheet.
    ExcelApp y;
    SC::LlenaLibro(y, vacia, 1, 1, QString());
    // Products start at row 15, so with none of them L is 14 and the foot starts at 14 + 2 = 16.
    EXPECT_EQ(texto(y, "A16"), QStringLiteral("ESPECIFICACIONES:"));
    EXPECT_EQ(texto(y, "A15"), QString());
}

TEST_F(LibrosCotizacionTest, TheValidityRowMovesTheRestOneRowDownForZorumasDeVelasmo)
{
    // The customer's name chooses the layout, so it has to be set before LlenaLibro runs.
    DBINSGRAL.CIANOM = QStringLiteral("ZORUMAS DE VELASMO");
    const SC::Generacion g = generacion();
    ExcelApp x;
    SC::LlenaLibro(x, g, 1, 1, QString());
    // The same two products as in the ordinary sheet, where row 24 holds OBSERVACIONES; here the
    // validity line takes that row and pushes it to 25.
    EXPECT_EQ(texto(x, "A24"), QStringLiteral("Vigencia de la cotización:"));
    EXPECT_EQ(texto(x, "A25"), QStringLiteral("OBSERVACIONES:"));
    EXPECT_EQ(
        texto(x, "A28"),
        QStringLiteral("LAS PROPUESTAS QUE NO CONTEMPLEN ALGUN REQUISITO SOLICITADO, NO SE TOMARAN EN CUENTA PARA "
                       "LA PRESENTE COMPRA."));
    EXPECT_EQ(texto(x, "A40"), QStringLiteral("ATENTAMENTE:   DEPARTAMENTO DE COMPRAS."));
    EXPECT_EQ(texto(x, "A41"), QStringLiteral("ELABORO: JUAN PEREZ"));
}

TEST_F(LibrosCotizacionTest, AFolderThatCannotBeMadeIsSaidAndNoFileIsWritten)
{
    // A plain file with the folder's name makes creating the folder fail on any platform, without
    // touching permissions.
    QFile estorbo(gDirectorioPrograma + QStringLiteral("Solicitudes de Cotizacion"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly)); // a file where the folder should be
    estorbo.close();
    EXPECT_FALSE(SC::GenerarArchivos(generacion(), QString()));
    // One message for two suppliers: the folder is settled once, before any workbook is written.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.openedFiles().isEmpty());
    // The obstacle is still the one entry, so no workbook was left in the program's folder
    // instead.
    EXPECT_EQ(QDir(gDirectorioPrograma).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Solicitudes de Cotizacion")});
}

TEST_F(LibrosCotizacionTest, ASpreadsheetProgramReadsTheCellsBack)
{
    // The read-back needs a real program; where there is none the test is reported as skipped, not
    // as passed.
    if (ProgramaHojaCalculo().isEmpty()) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(SC::GenerarArchivos(generacion(), QStringLiteral("ESPECIFICACION")));
    const QString libro = carpetaLibros() + QStringLiteral("Cotizacion No. 57-1-1.xlsx");
    const LibroLeido leido = LeeLibro(libro, carpeta_.path());
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    const QString hoja = leido.primera();
    QStringList renglones;
    for (int i = 0; i < leido.hojas.value(hoja).size(); ++i)
        renglones << leido.renglon(hoja, i);
    // The last row read below is index 33, so the list needs 34. An index is the sheet's row less
    // one: 3 is row 4 and 15 is row 16.
    ASSERT_GE(renglones.size(), 34);
    EXPECT_EQ(renglones.at(0).section(u',', 0, 0), QStringLiteral("MUNICIPIO DE PRUEBA"));
    EXPECT_EQ(renglones.at(3).trimmed(), QStringLiteral("Cotización No.,57,1,1,,Tipo:,ORDINARIA.,"));
    EXPECT_EQ(renglones.at(5).section(u',', 0, 0), QStringLiteral("PROVEEDOR NUMERO 1 S.A. DE C.V."));
    // The shown value of the quantity: its number format gives 12.50.
    EXPECT_EQ(renglones.at(15).trimmed(),
              QStringLiteral("C-300,TUBO DE PVC HIDRAULICO DE 4 PULGADAS CEDULA 40 CON CAMPANA PARA CEMENTAR, NORMA "
                             "NMX, EN TRAMOS DE SEIS METROS DE LARGO,12.50,METROS L,,,,"));
    EXPECT_EQ(renglones.at(17).section(u',', 0, 1), QStringLiteral("ESPECIFICACIONES:,ESPECIFICACION"));
    EXPECT_EQ(renglones.at(33).section(u',', 0, 0), QStringLiteral("ELABORO: JUAN PEREZ"));
}

} // namespace
} // namespace talvero::test
