// The asset inquiry, its listing file and the book of assets on an SQLite company of 50,000
// assets (a third held by two people, a third by one, a third by nobody), each beside a bare
// baseline in the same run:
//   - the inquiry (statement, rows and grid texts) against raw sqlite3 reading the same rows and
//     formatting them alike (goal at most 2);
//   - the listing file against raw sqlite3 reading the listing's rows and writing them as
//     comma-separated lines (goal at most 2);
//   - the book's text form against its statement read and formatted by PrintUSING with the
//     book's asset mask (goal at most 2).
#include "core/platform/proceso.h"
#include "assets/consulta_activos.h"
#include "assets/libro_activos.h"
#include "assets/listado_activos.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "medicion.h"

using namespace talvero;
using talvero::bench::fuente;
using talvero::bench::tiempos;

namespace {

constexpr int kActivos = 50000;
using Reloj = std::chrono::steady_clock;

QTemporaryDir& carpetaActivos()
{
    static QTemporaryDir c;
    return c;
}
QString rutaEmpresa()
{
    return carpetaActivos().filePath(QStringLiteral("activos.db"));
}

void abreEmpresa()
{
    if (gCnn.isOpen()) return;
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = rutaEmpresa();
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA', 'EMP010101AB1')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Utilizable) VALUES (1, 'ACTIVO', 1)"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion) VALUES (1, 'EQUIPO DE COMPUTO'), (2, 'MOBILIARIO')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (1, 1, 'CPU'), (1, 2, 'MONITOR'), "
        "(2, 1, 'ESCRITORIO'), (2, 2, 'SILLA')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (1, 'OFICINAS', 'ANA')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (3, 0, 'DIRECCION DE FINANZAS'), "
        "(3, 7, 'DEPTO. DE CONTABILIDAD')"));
    for (int p = 1; p <= 200; ++p) {
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (?, ?)"),
                     {p, QStringLiteral("EMPLEADO NÚMERO %1").arg(p)});
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, 3, '000007')"),
            {p});
    }
    const QDateTime fecha(QDate(2025, 5, 20), QTime(0, 0));
    for (int i = 1; i <= kActivos; ++i) {
        const int grupo = 1 + i % 2;
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, "
                "CLS_Clave, ACT_Marca, ACT_Modelo, ACT_Serie, ACT_NResguardo, ACT_Cantidad, ACT_Importe, ACT_Cuenta, "
                "ACT_Ubicacion, ACT_FechaCaptura, ACT_Garantia, ACT_Vigencia, ACT_Observacion, ACT_Uso) "
                "VALUES (?, ?, ?, ?, ?, ?, 1, 'MARCA', 'MODELO 2025', ?, ?, 1, ?, '1241-01', 1, ?, ?, ?, "
                "'SIN DETALLE', 'PERSONAL')"),
            {i, QStringLiteral("INV-%1").arg(i), QStringLiteral("ACTIVO DE PRUEBA NÚMERO %1").arg(i), fecha, grupo,
             1 + (i / 2) % 2, QStringLiteral("SN%1").arg(i), i % 3 == 0 ? QVariant() : QVariant(1000 + i / 10),
             QVariant::fromValue(Decimal(1000 + i % 5000)), fecha, i % 4 == 0 ? 1 : 0, fecha});
        if (i % 3 != 0)
            gCnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"),
                         {i, 1 + i % 200});
        if (i % 3 == 1)
            gCnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"),
                         {i, 1 + (i + 7) % 200});
    }
    gCnn.CommitTrans();
    DBINSGRAL.CIANOM = QStringLiteral("EMPRESA");
}

// The statement's text with its values bound by position on a raw connection.
sqlite3_stmt* preparaCrudo(sqlite3* db, const ConsultaActivos::Sentencia& s)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, s.sql.toUtf8().constData(), -1, &st, nullptr);
    for (int i = 0; i < s.valores.size(); ++i)
        sqlite3_bind_int(st, i + 1, s.valores.at(i).toInt());
    return st;
}

QString texto(sqlite3_stmt* st, int c)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? QString::fromUtf8(t) : QString();
}

void BM_Consulta(benchmark::State& state)
{
    abreEmpresa();
    double total = 0;
    qsizetype filas = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        const ConsultaActivos::Resultado r = ConsultaActivos::Genera({});
        qsizetype caracteres = 0;
        for (const auto& renglon : r.renglones)
            for (const QString& c : renglon.celdas())
                caracteres += c.size();
        benchmark::DoNotOptimize(caracteres);
        filas = r.renglones.size();
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    state.counters["filas"] = double(filas);
    tiempos()["consulta"] = total / double(state.iterations());
}

// Raw sqlite3: the inquiry's statement, every column read and made into the grid's texts.
void BM_ConsultaCruda(benchmark::State& state)
{
    abreEmpresa();
    sqlite3* db = bench::abreCrudo(rutaEmpresa());
    const ConsultaActivos::Sentencia s = ConsultaActivos::ArmaSentencia({}, ConsultaActivos::Columnas::Rejilla);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        sqlite3_stmt* st = preparaCrudo(db, s);
        QList<QStringList> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList celdas;
            for (int c = 0; c < 17; ++c)
                celdas << texto(st, c);
            const QString f = celdas[3];
            celdas[3] = f.mid(8, 2) + u'/' + f.mid(5, 2) + u'/' + f.left(4);
            celdas[14] = QString::number(sqlite3_column_double(st, 14), 'f', 2);
            filas << celdas;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(filas.size());
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    sqlite3_close(db);
    tiempos()["consulta cruda"] = total / double(state.iterations());
}

void BM_Listado(benchmark::State& state)
{
    abreEmpresa();
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    const QString ruta = carpetaActivos().filePath(QStringLiteral("listado.csv"));
    double total = 0;
    for (auto _ : state) {
        guion.answerFile(ruta);
        const auto t0 = Reloj::now();
        if (ListadoActivos::Municipio({}, kActivos) != ListadoActivos::Resultado::Escrito)
            state.SkipWithError("listado");
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    tiempos()["listado"] = total / double(state.iterations());
}

// Raw sqlite3: the listing's statement, every column read and written as a comma-separated line.
void BM_ListadoCrudo(benchmark::State& state)
{
    abreEmpresa();
    sqlite3* db = bench::abreCrudo(rutaEmpresa());
    const ConsultaActivos::Sentencia s = ConsultaActivos::ArmaSentencia({}, ConsultaActivos::Columnas::Listado);
    const QString ruta = carpetaActivos().filePath(QStringLiteral("crudo.csv"));
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        sqlite3_stmt* st = preparaCrudo(db, s);
        const int columnas = sqlite3_column_count(st);
        QString bloque;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList campos;
            for (int c = 0; c < columnas; ++c)
                campos << texto(st, c).trimmed();
            bloque += campos.join(u',') + QStringLiteral("\r\n");
            if (bloque.size() > 65536) {
                f.write(bloque.toLatin1());
                bloque.clear();
            }
        }
        f.write(bloque.toLatin1());
        sqlite3_finalize(st);
        f.close();
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    sqlite3_close(db);
    tiempos()["listado crudo"] = total / double(state.iterations());
}

void BM_Libro(benchmark::State& state)
{
    abreEmpresa();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        PrinterControl impresora;
        LibroActivos::ReporteNormal(2025, impresora);
        benchmark::DoNotOptimize(impresora.trabajo().pages.size());
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    tiempos()["libro"] = total / double(state.iterations());
}

// The book's statement read through the database layer, each asset through the book's mask.
void BM_LibroLecturaYPrintUsing(benchmark::State& state)
{
    abreEmpresa();
    const auto [sql, valores] = LibroActivos::Sentencia();
    const QString mascara = QStringLiteral(
        R"(   ########   \                                                        \ #,###,##0  #,###,##0.00  \               \ ###,###,##0.00 )");
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        qsizetype caracteres = 0;
        db::Recordset rs = gCnn.execute(sql, valores);
        for (; !rs.eof(); rs.moveNext()) {
            const PrintValue importe(MenuModulo::NzDecimal(rs.value(7)));
            caracteres +=
                GLOBALES::PrintUSING(
                    mascara,
                    PrintValues{PrintValue(rs.value(4)), PrintValue(rs.value(5)), PrintValue(rs.value(6)), importe,
                                PrintValue(MenuModulo::NzTexto(rs.value(8)) + u' ' + MenuModulo::NzTexto(rs.value(9))),
                                importe},
                    3)
                    .size();
        }
        benchmark::DoNotOptimize(caracteres);
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    tiempos()["libro lectura"] = total / double(state.iterations());
}

} // namespace

BENCHMARK(BM_ConsultaCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Consulta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListadoCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Listado)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibroLecturaYPrintUsing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Libro)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%d assets, a third held by two people:\n", kActivos);
    bench::razon("consulta", "consulta cruda", "asset inquiry / raw sqlite3 rows formatted alike", 2);
    bench::razon("listado", "listado crudo", "asset listing file / raw sqlite3 rows written alike", 2);
    bench::razon("libro", "libro lectura", "book of assets, text form / its rows formatted by PrintUSING", 2);
    gCnn.close();
    return 0;
}
