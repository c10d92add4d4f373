// The product catalog's printouts on a large company.
//   Shape: the product printout ("Todos", grouped by supplier) of 20,000 products with two
//   supplier links each (40,000 product lines of three masked lines); the classification tree
//   printout of about 10,000 rows (10 lines, 100 sub-lines, 1,000 sub-sub-lines, 9,000
//   sub-sub-sub-lines), every level ticked.
//   Floor: for each, one plain query of the same rows through Connection, every row formatted
//   with the same masks by GLOBALES::PrintUSING.
//   Goal: each printout at most three times its floor, on the wall clock. Five rounds, the four
//   measures alternating inside the program.
#include "core/platform/proceso.h"
#include "catalogs/impresionlineas.h"
#include "catalogs/impresionproductos.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

#include "medicion.h"

using namespace talvero;

namespace {

using Clock = std::chrono::steady_clock;

// The filler between fields and inside masks. A count of zero gives an empty string, so callers
// can pass a computed width without testing it first.
QString espacios(int n)
{
    return QString(n, u' ');
}

// The company: the schema, the catalogs the products name, the products and the tree.
void preparaEmpresa()
{
    // Static, so the folder and the database in it outlive this call and last until the statics
    // are destroyed after main.
    static QTemporaryDir carpeta;
    static bool lista = false;
    if (lista) return;
    lista = true;
    db::ConnectionInfo info;
    info.path = carpeta.filePath(QStringLiteral("empresa.db"));
    gCnn.open(info);
    QFile guion(QStringLiteral(TALVERO_SOURCE_DIR "/sql/Instalacion.SQL"));
    guion.open(QIODevice::ReadOnly);
    gCnn.executeScript(QString::fromUtf8(guion.readAll()));
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE");
    DBINSGRAL.ERFC1 = QStringLiteral("OOA950316KT4");
    // The mask has three groups of 2, 3 and 4 digits, the pattern the product codes below are
    // built on. It must be assigned before SeparaSegmentos, which receives it together with
    // gSegmentosProducto.
    Parametros.EMP_SegmentoProducto = QStringLiteral("99 999 9999");
    Parametros.EMP_Linea = Parametros.EMP_Slinea = Parametros.EMP_SSlinea = Parametros.EMP_SSSlinea = true;
    Parametros.EMP_NomLinea = QStringLiteral("CAPITULO");
    Parametros.EMP_NomSLinea = QStringLiteral("PARTIDA");
    Parametros.EMP_NomSSLinea = QStringLiteral("SUBPARTIDA");
    Parametros.EMP_NOMSSSLinea = QStringLiteral("RUBRO");
    GLOBALES::SeparaSegmentos(Parametros.EMP_SegmentoProducto, gSegmentosProducto);

    // One transaction holds all the inserts, about 70,000 of them. Without it SQLite would commit
    // each statement on its own and the preparation would take far longer.
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (1, 'MATERIALES')"));
    // The number is padded to two digits so that sorting by name gives the same order as sorting
    // by key: "PROVEEDOR 02" comes before "PROVEEDOR 10".
    for (int p = 1; p <= 50; ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (?, ?)"),
                     {p, QStringLiteral("PROVEEDOR %1 S.A. DE C.V.").arg(p, 2, 10, QLatin1Char('0'))});
    // Builds the tree with 10 x 10 x 10 x 9 branches: 10 + 100 + 1,000 + 9,000 = 10,110 rows, the
    // total both tree measures check. Changing a loop limit means changing those checks too.
    for (int l = 1; l <= 10; ++l) {
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (?, ?)"),
                     {l * 1000, QStringLiteral("CAPITULO %1").arg(l)});
        for (int s = 1; s <= 10; ++s) {
            const int sli = l * 1000 + s * 10;
            gCnn.execute(
                QStringLiteral("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (?, ?, ?)"),
                {l * 1000, sli, QStringLiteral("PARTIDA %1").arg(sli)});
            for (int ss = 1; ss <= 10; ++ss) {
                gCnn.execute(
                    QStringLiteral("INSERT INTO GEN_SubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSL_Descripcion) "
                                   "VALUES (?, ?, ?, ?)"),
                    {l * 1000, sli, ss, QStringLiteral("SUBPARTIDA %1").arg(ss)});
                for (int sss = 1; sss <= 9; ++sss)
                    gCnn.execute(
                        QStringLiteral("INSERT INTO GEN_SubSubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, "
                                       "SSS_Descripcion) VALUES (?, ?, ?, ?, ?)"),
                        {l * 1000, sli, ss, sss, QStringLiteral("RUBRO %1").arg(sss)});
            }
        }
    }
    const QDateTime alta(QDate(2023, 5, 2), QTime(0, 0));
    for (int i = 1; i <= 20000; ++i) {
        // The last part holds the whole of i, which makes each code unique. The widths are
        // minimums, so it grows to five digits from 10,000 on: i = 12345 gives "02 345 12345".
        const QString codigo = QStringLiteral("%1 %2 %3")
                                   .arg(i / 10000 + 1, 2, 10, QLatin1Char('0'))
                                   .arg(i % 1000, 3, 10, QLatin1Char('0'))
                                   .arg(i, 4, 10, QLatin1Char('0'));
        const int l = 1 + i % 10, s = 1 + i % 7;
        gCnn.execute(QStringLiteral(
                         "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, TIP_Clave, "
                         "PRD_UnidadCompra, PRD_UnidadVenta, LIN_Clave, SLI_Clave, PRD_Maximo, PRD_Minimo, "
                         "PRD_CodigoProveedor) VALUES (?, ?, ?, ?, 1, 1, 1, ?, ?, 100, 10, ?)"),
                     {i, codigo, QStringLiteral("PRODUCTO DE PRUEBA NUMERO %1").arg(i), alta, l * 1000,
                      l * 1000 + s * 10, QStringLiteral("P-%1").arg(i)});
        // The two suppliers are 25 apart in a cycle of 50, so they never coincide: i = 30 gives 31
        // and 6. Each product thus has two links, 40,000 in all, and each supplier gets 800
        // products.
        for (int k : {1 + i % 50, 1 + (i + 25) % 50})
            gCnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES (?, ?)"),
                         {codigo, k});
    }
    gCnn.CommitTrans();
}

// Builds a PrintUSING mask from field widths: a left margin of 10, then the fields one space
// apart. A width counts the two backslashes that delimit the field, so it must be at least 2. The
// widths 30, 32, 30 and 32 give a mask of 10 + 124 + 3 = 137 characters.
QString campos(const QList<int>& anchos)
{
    QStringList partes;
    for (int a : anchos)
        partes << u'\\' + espacios(a - 2) + u'\\';
    return espacios(10) + partes.join(u' ');
}

// Times the product printout alone: the options and the printer are made before the clock starts,
// and the checks come after it stops. Returns the seconds taken.
double productos(benchmark::State& state)
{
    preparaEmpresa();
    OpcionesCatalogoProductos o;
    o.todos = true;
    o.agrupacion = AgrupacionProductos::Proveedor;
    double total = 0;
    {
        // A printer of its own for each run, so the page counter below reports this run's job.
        PrinterControl impresora;
        const auto t0 = Clock::now();
        const auto r = ImpresionProductos().Imprime(o, impresora);
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        // A product counts once under each of its suppliers, so 20,000 products give 40,000. A
        // printout that dropped rows would look fast; this marks the run as failed instead.
        if (r.productos != 40000) state.SkipWithError("productos");
        state.counters["paginas"] = double(impresora.trabajo().pages.size());
    }
    return total;
}

// The floor of the product printout: one query with the joins for the names, and three PrintUSING
// calls per row, 120,000 in all. The clock covers the query, the walk through the recordset and
// the formatting.
double productosConsulta(benchmark::State& state)
{
    preparaEmpresa();
    // The masks are built before the clock starts, since they are the same for every row. Each
    // one's fields must match, in number and order, the values passed to it in the loop.
    const QString m1 = campos({90, 14, 14, 20, 32}), m2 = campos({30, 32, 30, 32, 32}), m3 = campos({30, 32, 30, 32});
    double total = 0;
    {
        const auto t0 = Clock::now();
        qsizetype caracteres = 0;
        // The join with INV_ProveedorProducto is what doubles the rows, one per supplier link. The
        // order by supplier name and then code is that of a listing grouped by supplier. The loop
        // reads columns by position, so a change in the select list must be carried to the indexes
        // below.
        db::Recordset rs = gCnn.execute(QStringLiteral(
            "SELECT CLI.PRD_Codigo, CLI.PRD_Descripcion, CLI.PRD_FechaAlta, CLI.PRD_CodigoProveedor, CLI.PRD_TipoCosteo, "
            "CLI.PRD_Factor, CLI.PRD_Minimo, CLI.PRD_Maximo, UNI.UNI_Descripcion, RUT.LIN_Descripcion, VEN.SLI_Descripcion, "
            "PRO.PRO_Nombre FROM GEN_Producto CLI "
            "LEFT JOIN INV_ProveedorProducto PRP ON PRP.PRD_Codigo = CLI.PRD_Codigo "
            "LEFT JOIN GEN_Proveedor PRO ON PRO.PRO_Clave = PRP.PRO_Clave "
            "LEFT JOIN GEN_Unidad UNI ON UNI.UNI_Clave = CLI.PRD_UnidadCompra "
            "LEFT JOIN GEN_Linea RUT ON RUT.LIN_Clave = CLI.LIN_Clave "
            "LEFT JOIN GEN_SubLinea VEN ON VEN.LIN_Clave = CLI.LIN_Clave AND VEN.SLI_Clave = CLI.SLI_Clave "
            "ORDER BY PRO.PRO_Nombre, CLI.PRD_Codigo"));
        int filas = 0;
        for (; !rs.eof(); rs.moveNext(), ++filas) {
            // Code and description go into one field, 13 spaces apart, as a single text.
            caracteres +=
                GLOBALES::PrintUSING(m1, {PrintValue(rs.value(0).toString() + espacios(13) + rs.value(1).toString()),
                                          PrintValue(rs.value(8)), PrintValue(rs.value(2)), PrintValue(rs.value(3)),
                                          PrintValue(rs.value(11))})
                    .size();
            caracteres +=
                GLOBALES::PrintUSING(m2, {PrintValue(rs.value(4)), PrintValue(rs.value(5)), PrintValue(rs.value(8)),
                                          PrintValue(rs.value(6)), PrintValue(rs.value(7))})
                    .size();
            // The two empty values fill the mask's last two fields, for which the query brings no
            // column.
            caracteres += GLOBALES::PrintUSING(
                              m3, {PrintValue(rs.value(9)), PrintValue(rs.value(10)), PrintValue(), PrintValue()})
                              .size();
        }
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        // The lengths are added up and handed to the benchmark library so that the compiler cannot
        // discard the formatting as unused work.
        benchmark::DoNotOptimize(caracteres);
        if (filas != 40000) state.SkipWithError("filas");
    }
    return total;
}

// Times the tree printout in the same way as the product one, with the three optional levels
// switched on.
double arbol(benchmark::State& state)
{
    preparaEmpresa();
    OpcionesCatalogoLineas o;
    o.sublineas = o.subsublineas = o.subsubsublineas = true;
    double total = 0;
    {
        PrinterControl impresora;
        const auto t0 = Clock::now();
        const auto r = ImpresionLineas().Imprime(o, impresora);
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        // The four totals are one per level: 10 + 100 + 1,000 + 9,000. Only their sum is checked.
        if (r.totales[0] + r.totales[1] + r.totales[2] + r.totales[3] != 10110) state.SkipWithError("renglones");
        state.counters["paginas"] = double(impresora.trabajo().pages.size());
    }
    return total;
}

double arbolConsulta(benchmark::State& state)
{
    preparaEmpresa();
    // One mask per level, each with key, description and SI/NO. The key moves 5 columns to the
    // right per level and the gaps shrink to match, so the last field starts after 97 characters
    // in all four: 34 + 4 + 3 + 41 + 15 in the first, 34 + 15 + 5 + 1 + 40 + 2 in the fourth.
    const QString mascaras[] = {
        espacios(34) + QStringLiteral("####") + espacios(3) + u'\\' + espacios(39) + u'\\' + espacios(15) +
            QStringLiteral("\\  \\"),
        espacios(34) + espacios(5) + QStringLiteral("#####") + espacios(2) + u'\\' + espacios(38) + u'\\' +
            espacios(11) + QStringLiteral("\\  \\"),
        espacios(34) + espacios(10) + QStringLiteral("#####") + espacios(2) + u'\\' + espacios(37) + u'\\' +
            espacios(7) + QStringLiteral("\\  \\"),
        espacios(34) + espacios(15) + QStringLiteral("#####") + espacios(1) + u'\\' + espacios(38) + u'\\' +
            espacios(2) + QStringLiteral("\\  \\"),
    };
    double total = 0;
    {
        const auto t0 = Clock::now();
        qsizetype caracteres = 0;
        int filas = 0;
        // The constant in the first column is the level, which picks the mask. UNION ALL is
        // needed: keys and descriptions of the lower levels repeat under each parent, and a plain
        // UNION would fold the 1,000 sub-sub-lines into 10. Nothing is sorted, so the floor does
        // not pay for arranging the rows as a tree.
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT 1, LIN_Clave, LIN_Descripcion, LIN_Activo FROM GEN_Linea WHERE LIN_Clave <> 0 "
                           "UNION ALL SELECT 2, SLI_Clave, SLI_Descripcion, SLI_Activo FROM GEN_SubLinea "
                           "UNION ALL SELECT 3, SSL_Clave, SSL_Descripcion, SSL_Activo FROM GEN_SubSubLinea "
                           "UNION ALL SELECT 4, SSS_Clave, SSS_Descripcion, SSS_Activo FROM GEN_SubSubSubLinea"));
        // Levels run from 1 to 4 and the array from 0, hence the subtraction.
        for (; !rs.eof(); rs.moveNext(), ++filas)
            caracteres += GLOBALES::PrintUSING(mascaras[rs.value(0).toInt() - 1],
                                               {PrintValue(rs.value(1)), PrintValue(rs.value(2)),
                                                PrintValue(MenuModulo::NzBooleano(rs.value(3)) ? QStringLiteral("SI")
                                                                                               : QStringLiteral("NO"))})
                              .size();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(caracteres);
        if (filas != 10110) state.SkipWithError("filas");
    }
    return total;
}

} // namespace

// The measures are handed over first, then run, and only then compared, because the ratios need
// the times of all the rounds.
int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(5, {{"productos consulta", productosConsulta},
                        {"productos", productos},
                        {"arbol consulta", arbolConsulta},
                        {"arbol", arbol}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The two names must be spelled as in the list given to enRondas; the last argument is the
    // goal, three times the floor.
    bench::sobrePiso(
        "productos", "productos consulta",
        "product printout, 20,000 products x 2 suppliers (Todos, by supplier) / plain query with PrintUSING", 3);
    bench::sobrePiso("arbol", "arbol consulta",
                     "classification tree printout, 10,110 rows / plain query with PrintUSING", 3);
    // Closed here, while the database file still exists: the static temporary folder is removed
    // after main returns.
    gCnn.close();
    return 0;
}
