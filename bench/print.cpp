// Speed of the printing path: the mask formatter over a long listing, the printing control
// laying out a 50-page report, and that report drawn as the print preview shows it.
#include "core/platform/proceso.h"
#include "core/servicios/globales_impresion.h"
#include "core/platform/printer.h"
#include "core/ui/frmvistaprevia.h"
#include "core/platform/ui/printrender.h"

#include <QApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <benchmark/benchmark.h>

using namespace talvero;

namespace {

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

void BM_PrintUsing100000Lineas(benchmark::State& state)
{
    const Decimal importe = *Decimal::parse(u"1234567.891");
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < 100000; ++i) {
            const QString linea = GLOBALES::PrintUSING(kMascara,
                                                       PrintValues{i, QStringLiteral("15/Ene/2024"),
                                                                   QStringLiteral("PROVEEDOR DE PRUEBA"), importe,
                                                                   QStringLiteral("DIR"), QStringLiteral("A")},
                                                       3);
            total += linea.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_PrintUsing100000Lineas)->Unit(benchmark::kMillisecond);

void BM_PrintUsingTextoSeparadoPorComas(benchmark::State& state)
{
    for (auto _ : state) {
        qsizetype total = 0;
        for (int i = 0; i < 100000; ++i)
            total +=
                GLOBALES::PrintUSING(kMascara, QStringLiteral("%1,15/Ene/2024,PROVEEDOR,1234567.891,DIR,A").arg(i), 0)
                    .size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_PrintUsingTextoSeparadoPorComas)->Unit(benchmark::kMillisecond);

void BM_Reporte50Paginas(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reporte50Paginas().pages.size());
}
BENCHMARK(BM_Reporte50Paginas)->Unit(benchmark::kMillisecond);

// The 50 pages drawn at screen resolution, as the preview's pages are.
void BM_Dibuja50Paginas(benchmark::State& state)
{
    const PrintJob job = reporte50Paginas();
    for (auto _ : state) {
        for (const PrintPage& page : job.pages)
            benchmark::DoNotOptimize(printrender::imagenPagina(page, 96).width());
    }
    state.SetItemsProcessed(state.iterations() * job.pages.size());
}
BENCHMARK(BM_Dibuja50Paginas)->Unit(benchmark::kMillisecond);

// The preview window of the 50 pages, built offscreen (all its pages laid out).
void BM_VistaPrevia50Paginas(benchmark::State& state)
{
    const PrintJob job = reporte50Paginas();
    for (auto _ : state) {
        FrmVistaPrevia vista(job);
        benchmark::DoNotOptimize(vista.vista()->pageCount());
    }
}
BENCHMARK(BM_VistaPrevia50Paginas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
