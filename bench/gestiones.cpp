// The steps report (the printed steps narrative of every selected request) over 2,000 requests
// received by purchasing, each with two lines and three quotations of two lines (one of them
// ordered), on an SQLite company database. It is measured against a baseline in the same run:
// one join reading the same rows through the database layer, and the same lines printed through
// the printing control. The program ends with one line giving the report's time over the
// baseline's (goal: at most 3).
#include "core/platform/proceso.h"
#include "requests/gestiones.h"
#include "comun_requests.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "requests/reportes_solicitud.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "medicion.h"

using namespace talvero;
using bench::mediana;
using bench::tiempos;

namespace {

constexpr int kSolicitudes = 2000;

void abreEmpresa()
{
    bench::abreEmpresaNueva(QStringLiteral("gestiones.db"));
    DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion) VALUES (1, 'PESOS')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')"));
    for (int p = 1; p <= 3; ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (?, ?)"),
                     {p, QStringLiteral("PROVEEDOR NÚMERO %1").arg(p)});
    for (int p = 1; p <= 2; ++p)
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UnidadCompra) "
                           "VALUES (?, ?, ?, 1)"),
            {p, QStringLiteral("0%1 01 001 0001").arg(p), QStringLiteral("PRODUCTO DE PRUEBA %1").arg(p)});
    const QDateTime dia(QDate(2024, 3, 1), QTime(9, 0));
    for (int s = 1; s <= kSolicitudes; ++s) {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_FechaElab, "
                           "SMSC_HoraElab, SMSC_FechaSituac, SMSC_HoraSituac, SMSC_Situacion, SMSC_ConsecCOM, "
                           "SMSC_Recibio, DYD_ClaveDire) VALUES (?, ?, ?, ?, ?, ?, 2, ?, 'JUAN PÉREZ', 10)"),
            {s, dia, dia, dia.addSecs(s), dia, dia, s});
        for (int r = 1; r <= 2; ++r)
            gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                                        "SMSD_Descripcion, SMSD_Cantidad, SMSD_Estatus) VALUES (?, ?, ?, ?, 10, ?)"),
                         {s, r, QStringLiteral("0%1 01 001 0001").arg(r),
                          QStringLiteral("PRODUCTO DE PRUEBA %1").arg(r),
                          r == 2 ? QStringLiteral("X") : QStringLiteral("*")});
        for (int n = 1; n <= 3; ++n) {
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                               "SMSC_Consecutivo, SCOC_HoraELAB, SCOC_SenCuadro, SCOC_FechaCuadro, SCOC_HoraCuadro, "
                               "SMSC_FolioORC) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {s, n, n, s, dia, n < 3 ? 1 : 0, dia, dia, n == 1 ? 100000 + s : 0});
            for (int r = 1; r <= 2; ++r)
                gCnn.execute(
                    QStringLiteral("INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, "
                                   "SCOC_Renglon, PRD_Codigo, SMSD_Descripcion, SCOC_Cantidad, SCOC_PrecioUNITARIO, "
                                   "SCOC_Importe, SCOC_Impuesto, SCOC_Total) VALUES (?, 1, ?, ?, ?, ?, 10, 5, 50, 8, "
                                   "58)"),
                    {s, n, r, QStringLiteral("0%1 01 001 0001").arg(r),
                     QStringLiteral("PRODUCTO DE PRUEBA %1").arg(r)});
        }
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_HoraELAB, ORDC_TipoORDEN, "
                                    "ORDC_EntregarEN, SMSC_Consecutivo) VALUES (?, ?, 1, 1, ?)"),
                     {100000 + s, dia, s});
    }
    gCnn.CommitTrans();
}

ReportesSolicitud::Filtro todas()
{
    ReportesSolicitud::Filtro f;
    f.sinTramitar = f.conTramites = true;
    return f;
}

// The baseline: the same rows in one join, read through the layer, and the report's lines
// printed as they are.
int linea(PrinterControl& impresora, const QStringList& lineas)
{
    db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT C.*, D.*, Q.*, QD.*, O.* FROM COM_SolicMaterialC C "
        "INNER JOIN COM_SolicMaterialD D ON D.SMSC_Consecutivo = C.SMSC_Consecutivo AND D.SMSD_Renglon = 1 "
        "LEFT JOIN COM_SolicCOTC Q ON Q.SMSC_ConsecCOM = C.SMSC_ConsecCOM "
        "LEFT JOIN COM_SolicCOTD QD ON QD.SMSC_ConsecCOM = Q.SMSC_ConsecCOM AND QD.SCOC_Grupo = Q.SCOC_Grupo "
        "AND QD.SCOC_Numero = Q.SCOC_Numero "
        "LEFT JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = Q.SMSC_FolioORC ORDER BY C.SMSC_HoraElab"));
    int filas = 0;
    for (; !rs.eof(); rs.moveNext())
        for (int c = 0; c < rs.fieldCount(); ++c)
            if (rs.value(c).isValid()) ++filas;
    impresora.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
    impresora.EncabezadoEstandar();
    impresora.Titulo(QStringLiteral("RELACION DE GESTIONES DE SOLICITUDES DE MATERIALES Y SERVICIOS."));
    for (const QString& l : lineas)
        impresora.ImprimeLinea(l);
    impresora.FinReporte();
    return filas;
}

void BM_ReporteGestiones2000(benchmark::State& state)
{
    abreEmpresa();
    PrinterControl impresora;
    if (ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, QDate(2024, 3, 10)) !=
        ReportesSolicitud::Resultado::Impreso)
        state.SkipWithError("the report printed nothing");
    QStringList lineas;
    for (const PrintPage& p : impresora.trabajo().pages)
        for (const PrintLine& l : p.lines)
            lineas << l.text;
    std::vector<double> reporte, base;
    using Reloj = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Reloj::now();
        ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, QDate(2024, 3, 10));
        reporte.push_back(std::chrono::duration<double>(Reloj::now() - t0).count());
        state.PauseTiming();
        t0 = Reloj::now();
        PrinterControl otra;
        benchmark::DoNotOptimize(linea(otra, lineas));
        base.push_back(std::chrono::duration<double>(Reloj::now() - t0).count());
        state.ResumeTiming();
    }
    tiempos()["reporte"] = mediana(reporte);
    tiempos()["base"] = mediana(base);
    state.counters["base_ms"] = tiempos()["base"] * 1000;
    state.counters["ratio"] = tiempos()["base"] > 0 ? tiempos()["reporte"] / tiempos()["base"] : 0;
    state.counters["lineas"] = double(lineas.size());
}
BENCHMARK(BM_ReporteGestiones2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    ScriptedUi silencioso;
    ScopedUi instalado(&silencioso);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCnn.close();
    const auto& t = tiempos();
    if (t.count("reporte") && t.count("base") && t.at("base") > 0) {
        std::printf("Steps report of %d requests, medians: baseline (one join + the same lines printed) %.1f ms, "
                    "report %.1f ms\n",
                    kSolicitudes, t.at("base") * 1000, t.at("reporte") * 1000);
        bench::veredicto("steps report / baseline", t.at("reporte") / t.at("base"), 3);
    }
    return 0;
}
