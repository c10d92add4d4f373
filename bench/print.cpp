// The printing path: the mask formatter, the printing control's layout, the drawing of its pages
// and the print preview.
//   - Shape: 100,000 lines of a listing's mask formatted by PrintUSING (six values: a number, a
//     date, a name, an amount and two short texts). Floor: the very same lines built by hand with
//     QString (each value padded or cut to its field, the amount grouped by thousands with two
//     decimals), checked equal to the formatter's. Goal: at most three times the floor.
//   - Shape: the same lines formatted from comma-separated text. Floor: the text split at its
//     commas, then the same lines built by hand. Goal: at most three times the floor.
//   - Shape: a condensed landscape report of 50 pages (46 lines a page, 6 of heading) laid out by
//     the printing control. Floor: its lines formatted by PrintUSING and gathered into pages of
//     the same lines under the same heading, by hand. Goal: at most twice the floor.
//   - Shape: those 50 pages drawn at screen resolution, as the preview draws them. Floor: each
//     line's text drawn in one monospaced type at its place on a page of the same size, by plain
//     QPainter calls. Goal: at most 1.5 times the floor.
//   - Shape: the preview window of those 50 pages built offscreen (all its pages laid out).
//     Floor: each page's lines drawn plainly into a recorded picture, as a preview records its
//     pages. Goal: at most twice the floor.
// All on the wall clock; seven rounds of three runs each, alternating inside the program.
#include "core/platform/proceso.h"
#include "core/servicios/globales_impresion.h"
#include "core/platform/printer.h"
#include "core/ui/frmvistaprevia.h"
#include "core/platform/ui/printrender.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kLineas = 100000;

const QString kMascara =
    QStringLiteral("###### \\          \\ \\                                                          \\ "
                   "#,###,###.#0   \\     \\ \\    \\");

// A condensed landscape report of about 50 pages (46 lines a page, 6 of heading).
PrintJob reporte50Paginas()
{
    PrinterControl p;
    p.IniciaReporte(QStringLiteral("ORGANISMO OPERADOR DE AGUA"), QStringLiteral("OOA010101AB1"));
    p.EncabezadoEstandar();
    p.ConfiguraPagina(-1, -1, 2, 1);
    p.Titulo(QStringLiteral("RELACION DE ORDENES DE COMPRA"), 2);
    p.AgregaEncabezado(QStringLiteral("LUN - 15/Ene/2024"), 1);
    p.AgregaEncabezado(QString(130, u'-'));
    p.AgregaEncabezado(QStringLiteral(" FOLIO FECHA       PROVEEDOR").leftJustified(130));
    for (int i = 1; p.Pagina() <= 50; ++i)
        p.ImprimeUsing(kMascara, i, QStringLiteral("15/Ene/2024"), QStringLiteral("PROVEEDOR %1 S.A. DE C.V.").arg(i),
                       Decimal(i) * Decimal(137), QStringLiteral("DIR."), QStringLiteral("Canc."));
    p.FinReporte();
    return p.trabajo();
}

const PrintJob& trabajo()
{
    static const PrintJob job = reporte50Paginas();
    return job;
}

// ---- Formatting -----------------------------------------------------------------------------------

// An amount as "#,###,###.#0" writes it: two decimals, thousands grouped, right-aligned in 12.
QString importeAMano(double importe)
{
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.2f", importe);
    QString cifra = QString::fromLatin1(texto);
    for (qsizetype i = cifra.indexOf(u'.') - 3; i > 0; i -= 3)
        cifra.insert(i, u',');
    return cifra.rightJustified(12);
}

// The mask's line by hand: a number in 6, one blank, a text in 12, one, a text in 60, one, the
// amount in 12, three, a text in 7, one, a text in 6, one.
QString lineaAMano(qint64 numero, QStringView fecha, QStringView nombre, double importe, QStringView a, QStringView b)
{
    QString l;
    l.reserve(110);
    l += QString::number(numero).rightJustified(6);
    l += u' ';
    l += fecha.left(12).toString().leftJustified(12);
    l += u' ';
    l += nombre.left(60).toString().leftJustified(60);
    l += u' ';
    l += importeAMano(importe);
    l += QStringLiteral("   ");
    l += a.left(7).toString().leftJustified(7);
    l += u' ';
    l += b.left(6).toString().leftJustified(6);
    l += u' '; // the formatter keeps the blank after the mask
    return l;
}

double printUsing(benchmark::State&)
{
    static const Decimal importe = *Decimal::parse(u"1234567.891");
    return bench::cronometra([] {
        qsizetype total = 0;
        for (int i = 0; i < kLineas; ++i)
            total += GLOBALES::PrintUSING(kMascara,
                                          PrintValues{i, QStringLiteral("15/Ene/2024"),
                                                      QStringLiteral("PROVEEDOR DE PRUEBA"), importe,
                                                      QStringLiteral("DIR"), QStringLiteral("A")},
                                          3)
                         .size();
        benchmark::DoNotOptimize(total);
    });
}

double printUsingAMano(benchmark::State& state)
{
    static const bool igual = [] {
        const QString formateada = GLOBALES::PrintUSING(
            kMascara,
            PrintValues{7, QStringLiteral("15/Ene/2024"), QStringLiteral("PROVEEDOR DE PRUEBA"),
                        *Decimal::parse(u"1234567.891"), QStringLiteral("DIR"), QStringLiteral("A")},
            3);
        return formateada == lineaAMano(7, u"15/Ene/2024", u"PROVEEDOR DE PRUEBA", 1234567.891, u"DIR", u"A");
    }();
    if (!igual) state.SkipWithError("the line by hand differs from PrintUSING's");
    return bench::cronometra([] {
        qsizetype total = 0;
        for (int i = 0; i < kLineas; ++i)
            total += lineaAMano(i, u"15/Ene/2024", u"PROVEEDOR DE PRUEBA", 1234567.891, u"DIR", u"A").size();
        benchmark::DoNotOptimize(total);
    });
}

double printUsingComas(benchmark::State&)
{
    return bench::cronometra([] {
        qsizetype total = 0;
        for (int i = 0; i < kLineas; ++i)
            total +=
                GLOBALES::PrintUSING(kMascara, QStringLiteral("%1,15/Ene/2024,PROVEEDOR,1234567.891,DIR,A").arg(i), 0)
                    .size();
        benchmark::DoNotOptimize(total);
    });
}

double printUsingComasAMano(benchmark::State&)
{
    return bench::cronometra([] {
        qsizetype total = 0;
        for (int i = 0; i < kLineas; ++i) {
            const QString texto = QStringLiteral("%1,15/Ene/2024,PROVEEDOR,1234567.891,DIR,A").arg(i);
            const QList<QStringView> v = QStringView(texto).split(u',');
            total += lineaAMano(v.at(0).toLongLong(), v.at(1), v.at(2), v.at(3).toDouble(), v.at(4), v.at(5)).size();
        }
        benchmark::DoNotOptimize(total);
    });
}

// ---- Layout ---------------------------------------------------------------------------------------

double reporte(benchmark::State&)
{
    return bench::cronometra([] { benchmark::DoNotOptimize(reporte50Paginas().pages.size()); });
}

// The same lines formatted and gathered by hand into pages of 40 under the six heading lines.
double reporteAMano(benchmark::State&)
{
    return bench::cronometra([] {
        const QStringList encabezado = {QStringLiteral("ORGANISMO OPERADOR DE AGUA"),
                                        QStringLiteral("OOA010101AB1"),
                                        QStringLiteral("RELACION DE ORDENES DE COMPRA"),
                                        QStringLiteral("LUN - 15/Ene/2024"),
                                        QString(130, u'-'),
                                        QStringLiteral(" FOLIO FECHA       PROVEEDOR").leftJustified(130)};
        QList<QStringList> paginas;
        const int porPagina = 46 - int(encabezado.size());
        for (int i = 1; paginas.size() <= 50; ++i) {
            if ((i - 1) % porPagina == 0) paginas.append(encabezado);
            paginas.last() << GLOBALES::PrintUSING(
                kMascara,
                PrintValues{i, QStringLiteral("15/Ene/2024"), QStringLiteral("PROVEEDOR %1 S.A. DE C.V.").arg(i),
                            Decimal(i) * Decimal(137), QStringLiteral("DIR."), QStringLiteral("Canc.")},
                3);
        }
        benchmark::DoNotOptimize(paginas.size());
    });
}

// ---- Drawing --------------------------------------------------------------------------------------

double dibuja(benchmark::State&)
{
    return bench::cronometra([] {
        for (const PrintPage& page : trabajo().pages)
            benchmark::DoNotOptimize(printrender::imagenPagina(page, 96).width());
    });
}

// A page's lines drawn plainly on `dispositivo`: each line's text once, in one monospaced type,
// at its place.
void dibujaLineas(QPaintDevice& dispositivo, const PrintPage& page, const QFont& tipo)
{
    QPainter p(&dispositivo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(tipo);
    p.setPen(Qt::black);
    double y = printgeom::kMargin * 96;
    for (const PrintLine& line : page.lines) {
        y += double(line.height) / printgeom::kUnitsPerInch * 96;
        if (!line.text.trimmed().isEmpty()) p.drawText(QPointF(printgeom::kMargin * 96, y), line.text);
    }
}

QFont tipoMonoespaciado()
{
    QFont tipo(QStringLiteral("DejaVu Sans Mono"));
    tipo.setStyleHint(QFont::Monospace);
    tipo.setPixelSize(9);
    return tipo;
}

// Each page at the same size, white, its lines drawn plainly.
double dibujaAMano(benchmark::State&)
{
    return bench::cronometra([] {
        const QFont tipo = tipoMonoespaciado();
        for (const PrintPage& page : trabajo().pages) {
            const QSizeF papel = page.landscape ? QSizeF(printgeom::kPaperHeight, printgeom::kPaperWidth)
                                                : QSizeF(printgeom::kPaperWidth, printgeom::kPaperHeight);
            QImage imagen((papel * 96).toSize(), QImage::Format_RGB32);
            imagen.fill(Qt::white);
            dibujaLineas(imagen, page, tipo);
            benchmark::DoNotOptimize(imagen.width());
        }
    });
}

// Each page's lines drawn plainly into a recorded picture, as a preview records its pages.
double grabaAMano(benchmark::State&)
{
    return bench::cronometra([] {
        const QFont tipo = tipoMonoespaciado();
        for (const PrintPage& page : trabajo().pages) {
            QPicture pagina;
            dibujaLineas(pagina, page, tipo);
            benchmark::DoNotOptimize(pagina.size());
        }
    });
}

// The preview window of the 50 pages, built offscreen (all its pages laid out).
double vistaPrevia(benchmark::State&)
{
    return bench::cronometra([] {
        FrmVistaPrevia vista(trabajo());
        benchmark::DoNotOptimize(vista.vista()->pageCount());
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::enRondas(7,
                    {{"printusing_a_mano", printUsingAMano},
                     {"printusing", printUsing},
                     {"comas_a_mano", printUsingComasAMano},
                     {"comas", printUsingComas},
                     {"reporte_a_mano", reporteAMano},
                     {"reporte", reporte},
                     {"dibuja_a_mano", dibujaAMano},
                     {"dibuja", dibuja},
                     {"graba_a_mano", grabaAMano},
                     {"vista", vistaPrevia}},
                    3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("printusing", "printusing_a_mano", "100,000 lines through PrintUSING / the same lines by hand", 3);
    bench::sobrePiso("comas", "comas_a_mano",
                     "100,000 lines through PrintUSING from comma-separated text / split and built by hand", 3);
    bench::sobrePiso("reporte", "reporte_a_mano",
                     "50-page report laid out by the printing control / its lines gathered by hand", 2);
    bench::sobrePiso("dibuja", "dibuja_a_mano", "50 pages drawn at screen resolution / their lines drawn plainly", 1.5);
    bench::sobrePiso("vista", "graba_a_mano", "preview window of 50 pages built / their lines recorded plainly", 2);
    return 0;
}
