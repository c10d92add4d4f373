// The printing control: pages with their repeated headings and numbers, line operations and
// attributes, page set-up, cancellation and where a finished job goes.
#include "core/platform/printer.h"
#include "core/platform/ui.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

const QString kEmpresa = QStringLiteral("EMPRESA DE PRUEBA SA DE CV");
const QString kRfc = QStringLiteral("EPR010101AB1");
const QString kMascara = QStringLiteral("#####  \\") + QString(28, u' ') + QStringLiteral("\\ ##,##0.00");

// A listing as the reports print one: company, standard heading, title, two heading lines
// 70 columns wide, then one masked line per row.
void listado(PrinterControl& p, int renglones)
{
    p.IniciaReporte(kEmpresa, kRfc);
    p.EncabezadoEstandar();
    p.Titulo(QStringLiteral("LISTADO DE PRUEBA"), 2);
    p.AgregaEncabezado(QStringLiteral("FOLIO  DESCRIPCION").leftJustified(70));
    p.AgregaEncabezado(QString(70, u'-'));
    for (int i = 1; i <= renglones; ++i)
        p.ImprimeUsing(kMascara, i, QStringLiteral("Producto %1").arg(i), Decimal(i) * *Decimal::parse(u"10.5"));
}

TEST(PrinterControlTest, LongListingRepeatsHeadingsOnEveryPage)
{
    PrinterControl p;
    listado(p, 150);
    p.FinReporte();
    const PrintJob& job = p.trabajo();

    // Portrait letter at six lines per inch holds 61 lines: 5 of heading and 56 rows.
    ASSERT_EQ(job.pages.size(), 3);
    EXPECT_FALSE(job.pages.at(0).landscape);
    const QStringList pagina2 = job.pages.at(1).text();
    ASSERT_EQ(pagina2.size(), 61);
    EXPECT_EQ(pagina2.at(0), QString(22, u' ') + kEmpresa + QString(13, u' ') + QStringLiteral("Página: 2"));
    EXPECT_EQ(pagina2.at(1), QString(25, u' ') + QStringLiteral("R.F.C.: EPR010101AB1"));
    EXPECT_EQ(pagina2.at(2), QString(26, u' ') + QStringLiteral("LISTADO DE PRUEBA"));
    EXPECT_EQ(pagina2.at(3), QStringLiteral("FOLIO  DESCRIPCION").leftJustified(70));
    EXPECT_EQ(pagina2.at(4), QString(70, u'-'));
    EXPECT_EQ(pagina2.at(5), QStringLiteral("   57  Producto 57") + QString(23, u' ') + QStringLiteral("598.50"));
    EXPECT_EQ(pagina2.at(60), QStringLiteral("  112  Producto 112") + QString(20, u' ') + QStringLiteral("1,176.00"));

    EXPECT_TRUE(job.pages.at(0).text().at(0).endsWith(QStringLiteral("Página: 1")));
    const QStringList pagina3 = job.pages.at(2).text();
    EXPECT_TRUE(pagina3.at(0).endsWith(QStringLiteral("Página: 3")));
    EXPECT_EQ(pagina3.at(5).left(7), QStringLiteral("  113  "));
    EXPECT_EQ(pagina3.size(), 5 + 38);
    // The company name and the title print emphasised; the page number does not.
    EXPECT_TRUE(job.pages.at(1).lines.at(0).formatAt(22).bold);
    EXPECT_FALSE(job.pages.at(1).lines.at(0).formatAt(69).bold);
    EXPECT_TRUE(job.pages.at(1).lines.at(2).formatAt(26).bold);
}

TEST(PrinterControlTest, PageAndLinesLeftTellWhereTheNextLineGoes)
{
    PrinterControl p;
    EXPECT_EQ(p.Pagina(), 0);
    listado(p, 0);
    EXPECT_EQ(p.Pagina(), 1);
    EXPECT_EQ(p.RenglonActual(), 6);
    EXPECT_EQ(p.RenglonesRestantes(), 56);
    for (int i = p.RenglonesRestantes(); i > 0; --i)
        p.ImprimeLinea(QStringLiteral("renglón"));
    // The page is full: the next line starts page 2, under its headings.
    EXPECT_EQ(p.Pagina(), 2);
    EXPECT_EQ(p.RenglonesRestantes(), 56);
    p.ImprimeLinea(QStringLiteral("primero de la 2"));
    EXPECT_EQ(p.RenglonActual(), 7);
    EXPECT_EQ(p.RenglonesRestantes(), 55);
    // Eight lines per inch fit more lines on the rest of the page.
    p.Atributo(4);
    EXPECT_EQ((1224 - 6 * 20) / 15, p.RenglonesRestantes());
    p.FinReporte();
    EXPECT_EQ(p.trabajo().pages.size(), 2);
    EXPECT_EQ(p.trabajo().pages.at(1).lines.last().text, QStringLiteral("primero de la 2"));
}

TEST(PrinterControlTest, AHeadingLineWithASizePrintsInATypeOfItsOwn)
{
    PrinterControl p;
    p.IniciaReporte(kEmpresa, kRfc);
    p.EncabezadoEstandar(false, false, true);
    p.AgregaEncabezado(QString(70, u'-'));
    p.AgregaEncabezado(QStringLiteral("10:30:00"), 1, 0, 20); // narrow type, at the right
    p.AgregaEncabezado(QString(120, u'='), 0, 0, 20);         // 6 inches: the page stays portrait
    p.AgregaEncabezado(QStringLiteral("GRANDE"), 2, 0, 5);    // wide type, centred
    p.AgregaEncabezado(QStringLiteral("propio"), 0, 0, 0);    // no size: the job's type
    p.ImprimeLinea(QStringLiteral("x"));
    p.FinReporte();
    const PrintPage& pagina = p.trabajo().pages.at(0);
    EXPECT_FALSE(pagina.landscape);
    ASSERT_EQ(pagina.lines.size(), 6);
    const PrintLine& hora = pagina.lines.at(1);
    EXPECT_EQ(hora.charsPerInch, 20);
    // The headings are 70 columns of the job's type wide: 140 of a type twice as narrow.
    EXPECT_EQ(hora.text, QStringLiteral("10:30:00").rightJustified(140));
    EXPECT_EQ(hora.height, 20);
    const PrintLine& grande = pagina.lines.at(3);
    EXPECT_EQ(grande.text, QString(14, u' ') + QStringLiteral("GRANDE")); // centred over 35 columns
    EXPECT_EQ(grande.charsPerInch, 5);
    EXPECT_EQ(grande.height, 40); // twice as wide, twice as tall
    EXPECT_EQ(pagina.lines.at(4).charsPerInch, 0);
    EXPECT_EQ(pagina.lines.at(4).height, 20);

    // The narrow heading counts as 60 columns of the job's type when the page is laid out;
    // the same 120 characters in the job's type would turn it landscape.
    p.IniciaReporte(kEmpresa, kRfc);
    p.AgregaEncabezado(QString(120, u'='));
    p.ImprimeLinea(QStringLiteral("x"));
    p.FinReporte();
    EXPECT_TRUE(p.trabajo().pages.at(0).landscape);
}

TEST(PrinterControlTest, TheAdditionalTextGoesAtTheFootOrTheHeadOfEveryPage)
{
    for (const int posicion : {1, 0, 7}) {
        SCOPED_TRACE(posicion);
        PrinterControl p;
        p.IniciaReporte(kEmpresa, kRfc);
        p.TextoAdicional(QStringLiteral("SOL-01"), posicion);
        for (int i = 0; i < 120; ++i)
            p.ImprimeLinea(QStringLiteral("renglón"));
        p.FinReporte();
        const PrintJob& job = p.trabajo();
        ASSERT_EQ(job.pages.size(), 3);
        for (const PrintPage& pagina : job.pages) {
            EXPECT_EQ(pagina.header, posicion == 0 ? QStringLiteral("SOL-01") : QString());
            EXPECT_EQ(pagina.footer, posicion == 0 ? QString() : QStringLiteral("SOL-01"));
        }
        // Its quarter inch is kept at either end: 59 lines of the 61 of a page.
        EXPECT_EQ(job.pages.at(0).lines.size(), 59);
    }
}

TEST(PrinterControlTest, PageBreakTakesTheHeadingsDeclaredAfterIt)
{
    PrinterControl p;
    p.IniciaReporte(kEmpresa, kRfc);
    p.EncabezadoEstandar(false, true, true);
    p.Titulo(QStringLiteral("PROVEEDOR UNO"));
    p.ImprimeLinea(QStringLiteral("cotización 1"));
    p.SaltoPagina();
    p.LimpiaCabeceras();
    p.Titulo(QStringLiteral("PROVEEDOR DOS"));
    p.AgregaEncabezado(QStringLiteral("renglones"));
    p.ImprimeLinea(QStringLiteral("cotización 2"));
    p.SaltoPagina(); // a break at the end leaves no empty page
    p.FinReporte();
    const PrintJob& job = p.trabajo();
    ASSERT_EQ(job.pages.size(), 2);
    EXPECT_EQ(job.pages.at(0).text(), (QStringList{QStringLiteral("Página: 1").rightJustified(77),
                                                   QStringLiteral("PROVEEDOR UNO"), QStringLiteral("cotización 1")}));
    EXPECT_EQ(job.pages.at(1).text(), (QStringList{QStringLiteral("Página: 2"), QStringLiteral("PROVEEDOR DOS"),
                                                   QStringLiteral("renglones"), QStringLiteral("cotización 2")}));
}

TEST(PrinterControlTest, TextColumnsMaskedValuesAndLineFeeds)
{
    PrinterControl p;
    p.IniciaReporte(QString(), QString());
    p.EncabezadoEstandar(false, false, false);
    p.ModoForma(true);
    p.Columna(10);
    p.ImprimeTexto(QStringLiteral("FOLIO:"));
    p.ValorMascara(QStringLiteral(" #####"), 42);
    p.Columna(30);
    p.ValorMascara(QStringLiteral("\\        \\"), QDate(2024, 1, 15));
    p.Salta();
    p.ImprimeLinea(QStringLiteral("ABCDEFGH"), 4, 3);
    p.ImprimeTexto(QStringLiteral("XXXXXX"));
    p.Columna(3); // back over the text: it is overwritten
    p.ImprimeTexto(QStringLiteral("yy"));
    p.SaltaLineas(2);
    p.ImprimeLinea(QStringLiteral("uno\r\ndos"));
    p.ImprimeLinea();
    p.FinReporte();
    EXPECT_EQ(
        p.trabajo().pages.at(0).text(),
        (QStringList{QStringLiteral("         FOLIO:    42        15/01/2024"), QStringLiteral("  ABCD"),
                     QStringLiteral("XXyyXX"), QString(), QStringLiteral("uno"), QStringLiteral("dos"), QString()}));
}

TEST(PrinterControlTest, AttributesStayWithTheirCharacters)
{
    PrinterControl p;
    p.IniciaReporte(QString(), QString());
    p.EncabezadoEstandar(false, false, false);
    p.ImprimeTexto(QStringLiteral("a"));
    p.Atributo(11);
    p.Atributo(8);
    p.ImprimeTexto(QStringLiteral("bb"));
    p.Atributo(12);
    p.Atributo(9);
    p.Atributo(2);
    p.Atributo(6);
    p.ImprimeTexto(QStringLiteral("c"));
    p.Atributo(7);
    p.Atributo(99); // not an attribute: nothing changes
    p.ImprimeLinea(QStringLiteral("d"));
    p.FinReporte();
    const QList<PrintSpan> tramos = p.trabajo().pages.at(0).lines.at(0).spans();
    ASSERT_EQ(tramos.size(), 4);
    EXPECT_EQ(tramos.at(0).format, PrintFormat());
    EXPECT_EQ(tramos.at(1).length, 2);
    EXPECT_TRUE(tramos.at(1).format.bold && tramos.at(1).format.underline);
    EXPECT_EQ(tramos.at(2).format, (PrintFormat{PrintFormat::Condensed, true, false, false}));
    EXPECT_EQ(tramos.at(3).format, (PrintFormat{PrintFormat::Condensed, false, false, false}));
}

TEST(PrinterControlTest, PageSetUpLandscapeAndItsScope)
{
    PrinterControl p;
    // Set up before the job starts: it applies to that job.
    p.ConfiguraPagina(-1, -1, 2, 1);
    p.IniciaReporte(kEmpresa, kRfc);
    p.EncabezadoEstandar();
    p.ImprimeLinea(QString(213, u'X'));
    p.FinReporte();
    const PrintPage& horizontal = p.trabajo().pages.at(0);
    EXPECT_TRUE(horizontal.landscape);
    EXPECT_EQ(horizontal.lines.last().formatAt(0).pitch, PrintFormat::Condensed);
    EXPECT_GE(printgeom::columnsAcross(true, horizontal.charsPerInch, PrintFormat::Condensed), 213);
    EXPECT_EQ(horizontal.text().size(), 3); // company line, tax id, the row

    // The next job starts from the defaults again.
    p.IniciaReporte(kEmpresa, kRfc);
    p.ImprimeLinea(QStringLiteral("x"));
    p.FinReporte();
    EXPECT_FALSE(p.trabajo().pages.at(0).landscape);
    EXPECT_EQ(p.trabajo().pages.at(0).lines.last().formatAt(0).pitch, PrintFormat::Normal);

    // Column headings wider than a portrait line turn the job landscape by themselves.
    p.IniciaReporte(kEmpresa, kRfc);
    p.AgregaEncabezado(QString(120, u'='));
    p.ImprimeLinea(QStringLiteral("x"));
    p.FinReporte();
    EXPECT_TRUE(p.trabajo().pages.at(0).landscape);
    EXPECT_EQ(p.trabajo().pages.at(0).text().size(), 4);
}

TEST(PrinterControlTest, CancelledJobEndsWithItsLine)
{
    ScriptedUi ui;
    ScopedUi instalado(&ui);
    ui.cancelProgressAt(2);
    PrinterControl p;
    listado(p, 0);
    int impresos = 0;
    for (int i = 1; i <= 500; ++i) {
        if (p.Cancelado()) {
            p.ImprimeCancelacion();
            break;
        }
        p.ImprimeUsing(kMascara, i, QStringLiteral("Producto"), Decimal(i));
        ++impresos;
    }
    p.FinReporte();
    EXPECT_EQ(impresos, 57); // the first row of page 2 started the page where the user cancelled
    EXPECT_TRUE(p.trabajo().cancelled);
    EXPECT_EQ(p.trabajo().pages.size(), 2);
    EXPECT_EQ(p.trabajo().pages.at(1).text().last(), QStringLiteral("** IMPRESION CANCELADA POR EL USUARIO **"));
}

TEST(PrinterControlTest, EndedJobGoesToTheOutputAndAnAbandonedOneNever)
{
    PrinterControl p;
    QList<PrintJob> salidas;
    p.setSalida([&](const PrintJob& job) { salidas.append(job); });
    p.IniciaReporte(kEmpresa, kRfc);
    p.ImprimeLinea(QStringLiteral("sin terminar"));
    p.IniciaReporte(kEmpresa, kRfc); // the first job was never ended: it is dropped
    p.Titulo(QStringLiteral("SOLO ENCABEZADOS"));
    p.TextoAdicional(QStringLiteral("SOL-01"), 1);
    p.Imagen(QStringLiteral("logo.png"), 1.5f, 0.15f, 1.5f, 1.5f, true);
    p.FinReporte();
    p.FinReporte(); // a second end changes nothing
    ASSERT_EQ(salidas.size(), 1);
    const PrintPage& pagina = salidas.first().pages.at(0);
    EXPECT_EQ(salidas.first().pages.size(), 1);
    EXPECT_EQ(pagina.text().last(), QStringLiteral("SOLO ENCABEZADOS"));
    EXPECT_EQ(pagina.footer, QStringLiteral("SOL-01"));
    ASSERT_EQ(pagina.pictures.size(), 1);
    EXPECT_EQ(pagina.pictures.at(0).line, 3);
    EXPECT_DOUBLE_EQ(pagina.pictures.at(0).width, 1.5);
    EXPECT_FALSE(p.trabajoAbierto());
}

} // namespace
