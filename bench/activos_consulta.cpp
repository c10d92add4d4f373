// The asset inquiry, its listing file and the book of assets on an SQLite company of 50,000
// assets (a third held by two people, a third by one, a third by nobody):
//   - Shape: the inquiry (statement, rows and grid texts). Floor: raw sqlite3 reading the same
//     rows and formatting them alike. Goal: at most twice the floor.
//   - Shape: the listing file. Floor: raw sqlite3 reading the listing's rows and writing them as
//     the same comma-separated bytes (checked equal). Goal: at most twice the floor.
//   - Shape: the book's text form. Floor: its statement read and formatted by PrintUSING with
//     the book's asset mask. Goal: at most twice the floor.
// Five rounds alternating inside the program, on the wall clock.
#include "core/platform/proceso.h"
#include "assets/consulta_activos.h"
#include "assets/libro_activos.h"
#include "assets/listado_activos.h"
#include "core/db/connection.h"
#include "core/platform/cp1252.h"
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
#include <string>
#include <string_view>

#include "medicion.h"

using namespace talvero;
using talvero::bench::fuente;

namespace {

// The five programs below work on this one company, so the number also sets the cost of the raw
// reads and is passed to the listing as its second argument.
constexpr int kActivos = 50000;
using Reloj = std::chrono::steady_clock;

// Created on the first call and deleted with its contents when the process ends. The database,
// listado.csv and crudo.csv all live here, which is how listadoCrudo finds the file that listado
// wrote.
QTemporaryDir& carpetaActivos()
{
    static QTemporaryDir c;
    return c;
}
QString rutaEmpresa()
{
    return carpetaActivos().filePath(QStringLiteral("activos.db"));
}

// Called first by each benchmark, before its clock starts. Only the first call builds the company;
// afterwards the open gCnn makes it return at once, so the data stays the same in all rounds.
void abreEmpresa()
{
    if (gCnn.isOpen()) return;
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = rutaEmpresa();
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    // One transaction holds the whole load, about 100,000 inserts. Without it each insert would
    // commit by itself, and the raw connections opened later see the rows only because of the
    // commit at the end.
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
    // The 200 keys made here are the range that the assignments below wrap around with % 200;
    // lowering this count alone would leave assets assigned to people who do not exist.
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
        // Group and subgroup together run through the four pairs inserted above: assets 1, 2, 3
        // and 4 get (2, 1), (1, 2), (2, 2) and (1, 1), then the cycle repeats.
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
        // The remainder by 3 decides the holders: 0 gives none, 2 gives one, 1 gives two. The same
        // remainder 0 leaves ACT_NResguardo NULL above, so an asset without a holder has no number
        // there either.
        if (i % 3 != 0)
            gCnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"),
                         {i, 1 + i % 200});
        // The second holder is 7 places further round the 200 people, so it can never be the first
        // one again: asset 1 goes to persons 2 and 9, asset 193 to persons 194 and 1.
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
    // Stays null if the statement cannot be prepared. The caller owns the result and must finalize
    // it before closing the connection.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, s.sql.toUtf8().constData(), -1, &st, nullptr);
    // SQLite counts parameters from 1 and the list from 0. Values are bound as integers, so this
    // serves only statements whose values are whole numbers.
    for (int i = 0; i < s.valores.size(); ++i)
        sqlite3_bind_int(st, i + 1, s.valores.at(i).toInt());
    return st;
}

// Copies the column out, because SQLite's own text lasts only until the next step. A NULL becomes
// an empty string, like an empty text.
QString texto(sqlite3_stmt* st, int c)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? QString::fromUtf8(t) : QString();
}

// Times the inquiry with an empty filter together with the making of the cell texts, since the
// floor also ends with finished texts. Returns seconds, and reports the row count as a counter
// outside the clock.
double consulta(benchmark::State& state)
{
    abreEmpresa();
    double total = 0;
    qsizetype filas = 0;
    {
        const auto t0 = Reloj::now();
        const ConsultaActivos::Resultado r = ConsultaActivos::Genera({});
        qsizetype caracteres = 0;
        // Adding up the lengths forces each cell to be built; otherwise the work to be measured
        // could be optimized away.
        for (const auto& renglon : r.renglones)
            for (const QString& c : renglon.celdas())
                caracteres += c.size();
        benchmark::DoNotOptimize(caracteres);
        filas = r.renglones.size();
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    state.counters["filas"] = double(filas);
    return total;
}

// Raw sqlite3: the inquiry's statement, every column read and made into the grid's texts.
double consultaCruda(benchmark::State& state)
{
    abreEmpresa();
    sqlite3* db = bench::abreCrudo(rutaEmpresa());
    // Built from the same empty filter as the program's inquiry and before the clock starts, so
    // the floor pays for preparing and reading the statement but not for composing it.
    const ConsultaActivos::Sentencia s = ConsultaActivos::ArmaSentencia({}, ConsultaActivos::Columnas::Rejilla);
    double total = 0;
    {
        const auto t0 = Reloj::now();
        sqlite3_stmt* st = preparaCrudo(db, s);
        QList<QStringList> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList celdas;
            // Columns 0 to 16 of the grid statement. The texts are taken by position, so a change
            // in the order of its columns must be followed here and in the two rewrites below.
            for (int c = 0; c < 17; ++c)
                celdas << texto(st, c);
            // The date is rebuilt from fixed positions of the engine's text: one that begins
            // 2025-05-20 becomes 20/05/2025.
            const QString f = celdas[3];
            celdas[3] = f.mid(8, 2) + u'/' + f.mid(5, 2) + u'/' + f.left(4);
            // Replaces the engine's text with two fixed decimals, so 1001 reads 1001.00.
            celdas[14] = QString::number(sqlite3_column_double(st, 14), 'f', 2);
            filas << celdas;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(filas.size());
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    sqlite3_close(db);
    return total;
}

// Times the program's own listing. The file it leaves behind is also the reference that
// listadoCrudo compares its bytes with.
double listado(benchmark::State& state)
{
    abreEmpresa();
    // Stands in for the user while this function runs, so the listing gets its file name without a
    // dialog.
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    const QString ruta = carpetaActivos().filePath(QStringLiteral("listado.csv"));
    double total = 0;
    {
        // The answer has to be waiting before the listing starts, and is given anew in each run.
        guion.answerFile(ruta);
        const auto t0 = Reloj::now();
        if (ListadoActivos::Municipio({}, kActivos) != ListadoActivos::Resultado::Escrito)
            state.SkipWithError("listado");
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    return total;
}

// The floor of the listing file: raw sqlite3 reading the listing's rows and writing the very bytes
// the program writes (its headings, each row's fields as the listing forms them, quoted where
// they hold a comma, a quote or a line break, in the Windows code page), as plain code on the
// engine's texts, into a file written aside and put in place whole.
namespace csv {

// The engine's text of a column, empty for NULL.
std::string_view columna(sqlite3_stmt* st, int c)
{
    // The view points into SQLite's memory and is good only until the next step, so callers copy
    // what they keep. The text is fetched before its byte count, so that the count is that of the
    // UTF-8 form.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? std::string_view(t, size_t(sqlite3_column_bytes(st, c))) : std::string_view();
}

// Narrows the view from both ends without copying; a text of blanks alone ends up empty.
std::string_view recorta(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

// Trimmed, without line breaks (and without quotes when asked).
std::string limpio(std::string_view t, bool sinComillas = false)
{
    // Inner line breaks are dropped, not replaced, so a break between A and B leaves AB. Trimming
    // comes before the quotes are removed, so a blank just inside an outer quote stays.
    std::string s;
    for (char c : recorta(t))
        if (c != '\r' && c != '\n' && !(sinComillas && c == '"')) s += c;
    return s;
}

// A number as the listing writes it: 0 when empty, an integer as digits, an amount without its
// trailing zeros.
std::string numero(sqlite3_stmt* st, int c)
{
    // The storage type is asked before any text is read, because reading a column as text may
    // convert it and make its type meaningless.
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return "0";
    case SQLITE_FLOAT: {
        char texto[40];
        // Four decimals always put a point in the text, so stripping zeros cannot reach the whole
        // part: 1250.5 goes from 1250.5000 to 1250.5, and 1000 from 1000.0000 through "1000." to
        // 1000.
        std::snprintf(texto, sizeof texto, "%.4f", sqlite3_column_double(st, c));
        std::string s = texto;
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    default:
        return std::string(columna(st, c));
    }
}

// The date part of a stored moment, or `nulo`.
std::string fecha(sqlite3_stmt* st, int c, const char* nulo)
{
    // A text shorter than ten bytes, which includes NULL, gives `nulo`: the listing passes
    // 1900-01-01 for one date and an empty text for the warranty's.
    const std::string_view t = columna(st, c);
    return t.size() >= 10 ? std::string(t.substr(0, 10)) : std::string(nulo);
}

bool verdad(sqlite3_stmt* st, int c)
{
    // NULL counts as false, the same as 0.
    return sqlite3_column_type(st, c) != SQLITE_NULL && sqlite3_column_int(st, c) != 0;
}

std::string comasABlancos(std::string_view t)
{
    // With its commas turned into blanks, the field no longer needs quoting on their account, and
    // its length stays the same.
    std::string s(t);
    std::replace(s.begin(), s.end(), ',', ' ');
    return s;
}

// One field of the line, quoted where it must be, in the Windows code page.
void campo(std::string& linea, const std::string& f)
{
    // An empty line is taken to mean the first field, so that field must not be empty or its comma
    // would be lost. The listing starts with the asset's key, which meets this.
    if (!linea.empty()) linea += ',';
    // Testing single bytes is enough in UTF-8, where these four characters never occur inside a
    // longer sequence.
    const bool comillas = f.find_first_of(",\"\r\n") != std::string::npos;
    if (comillas) linea += '"';
    for (size_t i = 0; i < f.size(); ++i) {
        const auto c = static_cast<unsigned char>(f[i]);
        if (c < 0x80) {
            // A quote inside a quoted field is written twice, as comma-separated files require.
            if (comillas && c == '"') linea += '"';
            linea += char(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < f.size()) {
            // Joins the two bytes of a UTF-8 pair: Ú is C3 9A, which gives 3 * 64 + 26 = 218, the
            // single byte DA. Code points above FF become a question mark.
            const unsigned u = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(f[++i]) & 0x3Fu);
            linea += u <= 0xFF ? char(u) : '?';
        } else {
            // A longer sequence yields one question mark for the whole character; the loop skips
            // its continuation bytes so that they add no more.
            linea += '?';
            while (i + 1 < f.size() && (static_cast<unsigned char>(f[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
    }
    if (comillas) linea += '"';
}

} // namespace csv

// Only the reading, forming and writing of the rows is timed. The statement, the headings and the
// connection are made ready before the clock, and the comparison with the program's file comes
// after it.
double listadoCrudo(benchmark::State& state)
{
    using namespace csv;
    abreEmpresa();
    sqlite3* db = bench::abreCrudo(rutaEmpresa());
    const ConsultaActivos::Sentencia s = ConsultaActivos::ArmaSentencia({}, ConsultaActivos::Columnas::Listado);
    const QByteArray ruta = carpetaActivos().filePath(QStringLiteral("crudo.csv")).toLocal8Bit();
    // Written under this name and renamed when complete, so the cost of putting the file in place
    // is part of the floor.
    const QByteArray aparte = ruta + ".nuevo";
    const QByteArray encabezado = cp1252::encode(
        ListadoActivos::Encabezado(QDate::currentDate()).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    sqlite3_stmt* st = preparaCrudo(db, s);
    const double t = bench::cronometra([&] {
        FILE* f = std::fopen(aparte.constData(), "wb");
        std::fwrite(encabezado.constData(), 1, size_t(encabezado.size()), f);
        std::string bloque, linea;
        // Asset keys start at 1, so the first row can never be mistaken for a repetition.
        sqlite3_int64 anterior = -1;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const sqlite3_int64 clave = sqlite3_column_int64(st, 0);
            const bool garantia = verdad(st, 15);
            // NULL reads as 0, and then the field is left empty instead of showing a 0.
            const sqlite3_int64 resguardo = sqlite3_column_int64(st, 11);
            linea.clear();
            // The order of this list is the order of the fields in the file, while the numbers are
            // positions in the statement; the two differ, so move entries with care. Inside the
            // loop f is the field and hides the file f, which the writes below use again.
            for (const std::string& f : {numero(st, 0),
                                         "'" + limpio(columna(st, 1)),
                                         fecha(st, 3, "1900-01-01"),
                                         limpio(columna(st, 2), true),
                                         limpio(columna(st, 4)),
                                         limpio(columna(st, 5), true),
                                         limpio(columna(st, 6)),
                                         numero(st, 7),
                                         std::string(columna(st, 8)),
                                         limpio(columna(st, 9)),
                                         limpio(columna(st, 10)),
                                         resguardo > 0 ? std::to_string(resguardo) : std::string(),
                                         std::string(columna(st, 18)),
                                         std::string(columna(st, 12)),
                                         limpio(columna(st, 28)),
                                         std::string(columna(st, 29)),
                                         std::string(verdad(st, 21) ? "SI" : "NO"),
                                         numero(st, 22),
                                         numero(st, 19),
                                         numero(st, 20),
                                         numero(st, 23),
                                         std::string(columna(st, 24)),
                                         std::string(columna(st, 25)),
                                         std::string(columna(st, 26)),
                                         limpio(columna(st, 27), true),
                                         numero(st, 17),
                                         std::string(columna(st, 13)),
                                         clave == anterior ? std::string("0") : numero(st, 14),
                                         std::string(garantia ? "SI" : "NO"),
                                         garantia ? fecha(st, 16, "") : std::string(),
                                         std::string(columna(st, 30)),
                                         comasABlancos(columna(st, 31)),
                                         std::string(columna(st, 32)),
                                         comasABlancos(columna(st, 33)),
                                         std::string(columna(st, 34))})
                campo(linea, f);
            bloque += linea;
            bloque += "\r\n";
            // Remembered so that a following row of the same asset writes 0 in place of column 14,
            // and adding up that field counts the asset once. It works only while the rows of one
            // asset come together.
            anterior = clave;
            // Rows are gathered into blocks of about 64 KB to save calls. The test comes after a
            // whole row, so a block may pass the limit by one row; the last partial block is
            // written after the loop.
            if (bloque.size() > 65536) {
                std::fwrite(bloque.data(), 1, bloque.size(), f);
                bloque.clear();
            }
        }
        std::fwrite(bloque.data(), 1, bloque.size(), f);
        std::fclose(f);
        // Comes after fclose, which flushes what is still buffered, so the final name receives the
        // complete file.
        std::rename(aparte.constData(), ruta.constData());
    });
    sqlite3_finalize(st);
    sqlite3_close(db);
    // The floor writes what the listing writes, or it bounds nothing.
    QFile programa(carpetaActivos().filePath(QStringLiteral("listado.csv")));
    QFile crudo(QString::fromLocal8Bit(ruta));
    // If either file cannot be opened the comparison is skipped, as when this runs before the
    // program has written listado.csv. Any differing byte marks the run as failed.
    if (programa.open(QIODevice::ReadOnly) && crudo.open(QIODevice::ReadOnly) && programa.readAll() != crudo.readAll())
        state.SkipWithError("el archivo crudo difiere del listado");
    return t;
}

// Times the whole book, from a new printer object to its finished pages; 2025 is also the year of
// the dates given to the assets.
double libro(benchmark::State& state)
{
    abreEmpresa();
    double total = 0;
    {
        const auto t0 = Reloj::now();
        PrinterControl impresora;
        LibroActivos::ReporteNormal(2025, impresora);
        benchmark::DoNotOptimize(impresora.trabajo().pages.size());
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    return total;
}

// The book's statement read through the database layer, each asset through the book's mask.
double libroLectura(benchmark::State& state)
{
    abreEmpresa();
    const auto [sql, valores] = LibroActivos::Sentencia();
    // Six fields for the six values below, and the blanks between them are part of the line. It
    // has to follow the book's own mask, or the floor would format something else.
    const QString mascara = QStringLiteral(
        R"(   ########   \                                                        \ #,###,##0  #,###,##0.00  \               \ ###,###,##0.00 )");
    double total = 0;
    {
        const auto t0 = Reloj::now();
        qsizetype caracteres = 0;
        db::Recordset rs = gCnn.execute(sql, valores);
        for (; !rs.eof(); rs.moveNext()) {
            // Built once for each row because it fills two fields of the mask, the fourth and the
            // sixth.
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
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The names given here are the keys by which sobrePiso finds the times below, so both places
    // must change together. Each floor stands before its program.
    bench::enRondas(5, {{"consulta cruda", consultaCruda},
                        {"consulta", consulta},
                        {"listado crudo", listadoCrudo},
                        {"listado", listado},
                        {"libro lectura", libroLectura},
                        {"libro", libro}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%d assets, a third held by two people:\n", kActivos);
    bench::sobrePiso("consulta", "consulta cruda", "asset inquiry / raw sqlite3 rows formatted alike", 2);
    bench::sobrePiso("listado", "listado crudo", "asset listing file / raw sqlite3 rows written alike", 2);
    bench::sobrePiso("libro", "libro lectura", "book of assets, text form / its rows formatted by PrintUSING", 2);
    // Closed by hand so that the database file is released before the temporary folder is deleted
    // at exit.
    gCnn.close();
    return 0;
}
