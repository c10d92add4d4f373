// The supplier listing.
//   Shape: the listing "Completo" of 20,000 suppliers on an SQLite company database.
//   Floor: the listing's statement read through Connection, each row's fields formatted through
//   the listing's masks by PrintUSING, without a listing around them.
//   Goal: at most twice its floor, on the wall clock (the listing's own work, its layout on
//   pages, costs no more than reading and formatting the rows once more). Five rounds,
//   alternating inside the program.
#include "core/platform/proceso.h"
#include "catalogs/catproveedor.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

#include "medicion.h"

using namespace talvero;
using talvero::bench::fuente;

namespace {

// Fills a company database once and times two ways of turning its suppliers into printed lines.
// The floor, lectura, runs the listing's own statement and formats each row itself, while listado
// hands the same filter to the catalogue and lets it lay out pages on a printing control. Both get
// their data through the global connection gCnn, which whichever runs first opens and fills before
// starting its clock. Each returns its seconds, and main compares the two once the rounds have
// run.
constexpr int kProveedores = 20000;

// Only the first call does the work: later ones find gCnn open and return, so every round reads
// the same rows and none is inserted twice.
void abreEmpresa()
{
    // Static, so the folder and the database in it outlive this call and last until the program
    // exits.
    static QTemporaryDir carpeta;
    if (gCnn.isOpen()) return;
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = carpeta.filePath(QStringLiteral("proveedores.db"));
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    // One transaction holds all the inserts; without it SQLite would commit each of the 20,000
    // rows by itself and the setup would be far slower.
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA', 'EMP010101AB1')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)"));
    const QDateTime alta(QDate(2024, 1, 15), QTime(0, 0));
    // The remainders vary the fields in a repeatable way: row 20,000 gets supplier type 3, street
    // number 300, PRO_Tipo 1 and group 3.
    for (int i = 1; i <= kProveedores; ++i)
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, "
                "PRO_Colonia, PRO_Ciudad, PRO_Municipio, PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, "
                "PRO_Telefono, PRO_Fax, PRO_Correo, PRO_WEB, PRO_RFC, PRO_Tipo, PRO_Grupo, PRO_FechaAlta, "
                "PRO_ClabeBancaria, PRO_Banco, PRO_Sucursal, PRO_TipoMoneda) VALUES (?, ?, ?, 'Av. Constituyentes', ?, "
                "'Centro', 'QUERÉTARO', 'QUERÉTARO', 'QUERÉTARO', 22, 'MÉXICO', '76000', '442 212 3400', "
                "'442 212 3401', ?, 'www.proveedor.mx', 'PRO990101AB1', ?, ?, ?, '012680001234567890', "
                "'BANCO DEL BAJÍO', 'CENTRO', 1)"),
            {i, 1 + i % 3, QStringLiteral("PROVEEDOR NÚMERO %1 S.A. DE C.V.").arg(i), QString::number(100 + i % 900),
             QStringLiteral("ventas%1@proveedor.mx").arg(i), 1 + i % 2, 1 + i % 3, alta});
    gCnn.CommitTrans();
    DBINSGRAL.CIANOM = QStringLiteral("EMPRESA");
    DBINSGRAL.ERFC1 = QStringLiteral("EMP010101AB1");
}

using Reloj = std::chrono::steady_clock;

double listado(benchmark::State& state)
{
    abreEmpresa();
    double total = 0;
    int registros = 0;
    {
        // The clock covers the control's construction, the query and the layout. It is read again
        // before the block ends, so destroying the control is not counted.
        const auto t0 = Reloj::now();
        PrinterControl impresora;
        FiltrosProveedores f;
        f.completo = true;
        registros = CatalogoProveedores::Imprime(f, impresora).registros;
        benchmark::DoNotOptimize(impresora.trabajo().pages.size());
        total += std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    // Checked off the clock: a listing that skipped rows, or counted the key-0 row too, would not
    // be comparable with the floor.
    if (registros != kProveedores) state.SkipWithError("cuenta de proveedores");
    return total;
}

// The same statement, each row's fields read by name and formatted through the listing's
// masks by PrintUSING, without a listing around them.
double lectura(benchmark::State& state)
{
    abreEmpresa();
    FiltrosProveedores f;
    f.completo = true;
    const auto consulta = CatalogoProveedores::ConsultaDe(f);
    QStringList mascaras;
    {
        // The masks are taken from one sample row before the clock starts, then applied to every
        // row, so building them is not part of the floor.
        db::Recordset rs = gCnn.execute(consulta.sql, consulta.valores);
        rs.moveNext(); // the key-0 row
        for (const auto& linea : CatalogoProveedores::Lineas(rs, true))
            mascaras << linea.mascara;
    }
    double total = 0;
    {
        const auto t0 = Reloj::now();
        qsizetype caracteres = 0;
        db::Recordset rs = gCnn.execute(consulta.sql, consulta.valores);
        // Starts at the first row, so the key-0 row passed over above is read and formatted here
        // too.
        for (; !rs.eof(); rs.moveNext()) {
            const auto t = [&rs](const char* c) { return MenuModulo::NzTexto(rs.value(QString::fromLatin1(c))); };
            // One inner list per mask, in the order Lineas gives them, since the two are paired by
            // index. For supplier 1 the second list holds the single text "Av. Constituyentes 101
            // Centro".
            const QList<PrintValues> valores = {
                {PrintValue(rs.value(QStringLiteral("PRO_Clave"))), PrintValue(t("PRO_Nombre")),
                 PrintValue(QStringLiteral("Nacional"))},
                {PrintValue(t("PRO_Domicilio") + u' ' + t("PRO_NumExterior") + u' ' + t("PRO_Colonia"))},
                {PrintValue(t("PRO_CodigoPostal")), PrintValue(t("PRO_Ciudad")), PrintValue(t("PRO_Municipio")),
                 PrintValue(t("PRO_Estado")), PrintValue(t("PRO_Pais"))},
                {PrintValue(t("PRO_RFC")),
                 PrintValue(MenuModulo::NzFecha(rs.value(QStringLiteral("PRO_FechaAlta"))).date()),
                 PrintValue(QStringLiteral("Persona")), PrintValue(QStringLiteral("Varios"))},
                {PrintValue(t("PRO_ClabeBancaria")), PrintValue(t("PRO_Banco")), PrintValue(t("PRO_Sucursal"))},
                {PrintValue(t("PRO_Telefono")), PrintValue(t("PRO_Fax")), PrintValue(t("PRO_Correo")),
                 PrintValue(t("PRO_WEB"))},
            };
            // Stops at the shorter list: a mask without values, or values without a mask, is not
            // formatted and adds nothing to the time.
            for (int i = 0; i < mascaras.size() && i < valores.size(); ++i)
                caracteres += GLOBALES::PrintUSING(mascaras.at(i), valores.at(i), 3).size();
        }
        // Using the sum of lengths keeps the compiler from discarding the formatting as unused.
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
    // The names given here are the ones sobrePiso uses below to pick the measurement and its
    // floor, so they must change together.
    bench::enRondas(5, {{"lectura", lectura}, {"listado", listado}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("listado", "lectura",
                     "supplier listing \"Completo\" of 20,000 suppliers / rows read and formatted by PrintUSING", 2);
    // Closed before main returns, because the static temporary folder is removed at exit and the
    // database file should no longer be open then.
    gCnn.close();
    return 0;
}
