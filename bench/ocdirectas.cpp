// The two reports of the orders delivered straight to a department.
//   Shape: an SQLite company database of 40,000 direct orders of 5 lines: 20,000 with a payment
//   request of 2024 ("OC Directas con Solicitud de pago") and 20,000 released ones without ("OC
//   Directas Liberadas SIN Solicitud de pago"), each report printed whole.
//   Floor: one bare read of the same rows through Connection and the same lines printed through
//   the same mask.
//   Goal: each report at most twice its floor, on the wall clock. Five rounds, the four measures
//   alternating inside the program.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "medicion.h"

using namespace talvero;
using talvero::bench::fuente;

namespace {

// Half the orders written by abreEmpresa, and the row count lectura demands of each bare query.
// The labels in main spell out 20,000 and 5 as plain text, so they must be changed along with
// these constants.
constexpr int kOrdenes = 20000;
constexpr int kLineas = 5;

// Fills gCnn on the first call and returns at once while it stays open, so whichever measure runs
// first builds the data. Both reporte and lectura call it before they read the clock, which keeps
// the setup out of every time.
void abreEmpresa()
{
    // Static, so the folder and the database file in it last until the program exits instead of
    // vanishing when this function returns.
    static QTemporaryDir carpeta;
    if (gCnn.isOpen()) return;
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = carpeta.filePath(QStringLiteral("ocdirectas.db"));
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    // One transaction holds the 40,000 headers, 200,000 lines and 20,000 requests; without it each
    // insert would be committed by itself.
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA', 'EMP010101AB1')"));
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, "
                       "'PESOS', 1, 1)"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, "
                                "'01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA')"));
    // The keys run from 1 to 50, the same range as 1 + folio % 50 below. An order pointing outside
    // it would drop out of the inner joins with the supplier.
    for (int p = 1; p <= 50; ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (?, ?)"),
                     {p, QStringLiteral("PROVEEDOR NÚMERO %1 S.A. DE C.V.").arg(p)});
    // Folios 1 .. 20,000 have a request; 20,001 .. 40,000 are released and have none.
    for (int folio = 1; folio <= 2 * kOrdenes; ++folio) {
        // The remainder runs from 0 to 359, so orders are dated 1 January to 25 December 2024.
        // Release is a day later and the payment request two days later, at the latest on 27
        // December, which leaves every order inside the range of anio and kRango.
        const QDate hecha = QDate(2024, 1, 1).addDays(folio % 360);
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_FechaLib, PRO_Clave, "
                           "ORDC_EntregarEN, ORDC_EstatusC, TIM_Clave) VALUES (?, ?, ?, ?, 4, '', 1)"),
            {folio, QDateTime(hecha, QTime(10, 0)), QDateTime(hecha.addDays(1), QTime(0, 0)), 1 + folio % 50});
        for (int r = 1; r <= kLineas; ++r)
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                        "ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) "
                                        "VALUES (?, ?, '01 01 001 0001', 2, ?, ?, ?, ?)"),
                         {folio, r, 50 + r, 100 + 2 * r, 16 + r, 116 + 3 * r});
        // This split decides which query finds an order: the first half joins to its request, the
        // second half is found by the lack of one.
        if (folio <= kOrdenes)
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha, SPA_Factura) VALUES "
                               "(?, ?, ?)"),
                {folio, QDateTime(hecha.addDays(2), QTime(0, 0)), QStringLiteral("F-%1").arg(folio)});
    }
    gCnn.CommitTrans();
    // The tables read once, so neither side of a comparison pays for the first read of the file.
    for (const char* tabla : {"COM_OrdenCOMPRA", "COM_OrdenCOMPRAD", "COM_OrdenCompraSolPago", "GEN_Proveedor"})
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabla)));
    DBINSGRAL.CIANOM = QStringLiteral("EMPRESA");
    DBINSGRAL.ERFC1 = QStringLiteral("EMP010101AB1");
    // The same 4 is written in ORDC_EntregarEN of the orders above and tested in the query of
    // lecturaSinSolicitud; keep them equal.
    Parametros.PAR_AlmacenEntregaDirecta = 4;
}

// Both ends are dd/MM/yyyy text and the last day is 31/12/2025. kRango states the same span with
// an open end, 1 January 2026, so a change here needs one there.
ReportesCompras::Filtros anio()
{
    ReportesCompras::Filtros f;
    f.fechaIni = QStringLiteral("01/01/2024");
    f.fechaFin = QStringLiteral("31/12/2025");
    return f;
}

using Reloj = std::chrono::steady_clock;

// Returns the seconds one report takes, from creating the printer to destroying it. A report that
// does not end as Impreso marks the run as failed.
double reporte(benchmark::State& state, ReportesCompras::Reporte cual)
{
    abreEmpresa();
    qsizetype paginas = 0;
    const auto t0 = Reloj::now();
    {
        // The inner block makes the printer, the filters and the report object end before the
        // clock is read again, so their destruction is part of the time, as it is in lectura.
        PrinterControl impresora;
        // The output callback discards the job, so no device or file weighs on the measure.
        impresora.setSalida([](const PrintJob&) {});
        ReportesCompras::Filtros f = anio();
        ReportesCompras::Marco marco;
        if (marco.Imprime(cual, gCnn, f, impresora) != ReportesCompras::Resultado::Impreso)
            state.SkipWithError("el reporte no se imprimió");
        // Read here because impresora is gone after the block; DoNotOptimize then keeps the count
        // as a used result.
        paginas = impresora.trabajo().pages.size();
    }
    const double t = bench::segundos(t0);
    benchmark::DoNotOptimize(paginas);
    return t;
}

// The same rows read bare through Connection and printed, line by line, through the same mask.
double lectura(benchmark::State& state, const QString& sql, const QVariantList& valores, const QString& mascara)
{
    abreEmpresa();
    int filas = 0;
    const auto t0 = Reloj::now();
    {
        PrinterControl impresora;
        impresora.setSalida([](const PrintJob&) {});
        impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
        filas = 0;
        // The query runs inside the timed part. Its columns are taken by position, so any SQL
        // passed in must yield folio, two dates, supplier name and amount in that order, matching
        // the five fields of the mask.
        for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext(), ++filas)
            impresora.ImprimeUsing(mascara, rs.value(0),
                                   MenuModulo::NzFecha(rs.value(1)).date().toString(u"dd/MM/yyyy"),
                                   MenuModulo::NzFecha(rs.value(2)).date().toString(u"dd/MM/yyyy"),
                                   MenuModulo::NzTexto(rs.value(3)), MenuModulo::NzDecimal(rs.value(4)));
        impresora.FinReporte();
    }
    const double t = bench::segundos(t0);
    // One row per order is expected. A join that lost orders, or a grouping that let their five
    // lines through, would make the floor measure other work, so the run is marked as failed.
    if (filas != kOrdenes) state.SkipWithError("cuenta de órdenes");
    return t;
}

// Bound as "from the first, before the second", so an order stamped 10:00 on the last day still
// counts.
const QVariantList kRango{QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 1, 1), QTime(0, 0))};
// %1 becomes 57 blanks between two backslashes, the field of the supplier name, and %2 becomes 18
// blanks before the amount.
const QString kMascara = QStringLiteral("   ########   \\         \\  \\         \\\\%1\\%2###,###,##0.00        ")
                             .arg(QString(57, u' '), QString(18, u' '));

double conSolicitud(benchmark::State& state)
{
    return reporte(state, ReportesCompras::Reporte::OCDirectasSolicPago);
}
double sinSolicitud(benchmark::State& state)
{
    return reporte(state, ReportesCompras::Reporte::OCDirectasLibSinSolPago);
}

// The join with the lines gives five rows an order, and GROUP BY folds them back into one with the
// sum, 625. Rows come by request date and then folio, so folio 360, requested on 3 January, is the
// first.
double lecturaConSolicitud(benchmark::State& state)
{
    return lectura(state,
                   QStringLiteral("SELECT SP.SPA_FolioOC, OC.ORDC_FechaELAB, SP.SPA_Fecha, P.PRO_Nombre, "
                                  "SUM(OCD.ORDC_Importe + OCD.ORDC_Impuesto) FROM COM_OrdenCompraSolPago SP "
                                  "INNER JOIN COM_OrdenCOMPRA OC ON SP.SPA_FolioOC = OC.SMSC_FolioORC "
                                  "INNER JOIN COM_OrdenCOMPRAD OCD ON OC.SMSC_FolioORC = OCD.SMSC_FolioORC "
                                  "INNER JOIN GEN_Proveedor P ON P.PRO_Clave = OC.PRO_Clave "
                                  "WHERE SP.SPA_Fecha >= ? AND SP.SPA_Fecha < ? "
                                  "GROUP BY SP.SPA_FolioOC, SP.SPA_Fecha, OC.ORDC_FechaELAB, P.PRO_Nombre "
                                  "ORDER BY SP.SPA_Fecha, SP.SPA_FolioOC"),
                   kRango, kMascara);
}

// The LEFT JOIN with SPA_FolioOC IS NULL keeps only orders without a request, folios 20,001 to
// 40,000. The first placeholder is the lower bound of the release date, hence the 1900 date is put
// ahead of kRango; it also leaves out orders whose release date is null.
double lecturaSinSolicitud(benchmark::State& state)
{
    return lectura(state,
                   QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.ORDC_FechaLib, PR.PRO_Nombre, "
                                  "SUM(OCD.ORDC_Importe + OCD.ORDC_Impuesto) FROM COM_OrdenCOMPRA O "
                                  "INNER JOIN COM_OrdenCOMPRAD OCD ON O.SMSC_FolioORC = OCD.SMSC_FolioORC "
                                  "INNER JOIN GEN_Proveedor PR ON O.PRO_Clave = PR.PRO_Clave "
                                  "LEFT JOIN COM_OrdenCompraSolPago P ON O.SMSC_FolioORC = P.SPA_FolioOC "
                                  "WHERE O.ORDC_FechaLib >= ? AND O.ORDC_EstatusC <> 'C' AND O.ORDC_EntregarEN = 4 AND "
                                  "P.SPA_FolioOC IS NULL AND O.ORDC_FechaELAB >= ? AND O.ORDC_FechaELAB < ? "
                                  "GROUP BY O.SMSC_FolioORC, O.ORDC_FechaELAB, O.ORDC_FechaLib, PR.PRO_Nombre "
                                  "ORDER BY O.SMSC_FolioORC"),
                   QVariantList{QDateTime(QDate(1900, 1, 2), QTime(0, 0))} + kRango, kMascara);
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Each floor stands just before its report. The names given here are the ones sobrePiso uses
    // below, so rename them together.
    bench::enRondas(5, {{"lectura_con", lecturaConSolicitud},
                        {"con", conSolicitud},
                        {"lectura_sin", lecturaSinSolicitud},
                        {"sin", sinSolicitud}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the benchmarks because it needs their times; the 2 is the goal stated at the top.
    bench::sobrePiso("con", "lectura_con",
                     "direct orders with a payment request (20,000 orders of 5 lines) / bare read "
                     "and print",
                     2);
    bench::sobrePiso("sin", "lectura_sin",
                     "released direct orders without a request (20,000 orders of 5 lines) / bare "
                     "read and print",
                     2);
    // Closed before main returns, since the static temporary folder is destroyed after it.
    gCnn.close();
    return 0;
}
