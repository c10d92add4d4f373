// The fuel order's save of a 500-line order (the folding of repeated lines, the totals and the
// one transaction that rewrites header and lines, OrdenEnergeticos::GuardaDatos) beside raw
// sqlite3 writing the same rows in one transaction (the header updated, the lines deleted and
// inserted through one prepared statement), in the same run on the same kind of file. Goal: the
// save within three times the raw writes.
#include "core/platform/proceso.h"
#include "core/documento/documentocaptura.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "fuel/ordenenergeticos.h"
#include "medicion.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace talvero;

namespace {

constexpr int kRenglones = 500;

class VentanaMudaOE : public VentanaOrdenEnergeticos {
public:
    void AplicaBarra(const EstadoBarra&) override {}
    void FocoABarra() override {}
    void FocoARejilla() override {}
    void Pista(const QString&) override {}
    void Cierra() override {}
    void Ocupado(bool) override {}
    int CreaCajasCentroCosto(const QString&) override { return 1; }
    QString Localiza(const LocalizarCampos&) override { return {}; }
    void FiltraCatalogo(const QString&, const QString&, const QVariantList&) override {}
    void LlenaLista(const QString&, const QStringList&) override {}
    void EligeFormato() override {}
};

QString codigoOE(int i)
{
    return QStringLiteral("COMB-%1").arg(i, 4, 10, QLatin1Char('0'));
}

struct EscenaOE {
    ScriptedUi ui;
    ControlesEnMemoria c;
    RejillaEnMemoria g;
    VentanaMudaOE v;
    std::unique_ptr<OrdenEnergeticos> o;
    QString archivoCrudo;

    EscenaOE()
    {
        setUi(&ui);
        registerCoreProcedures();
        db::ConnectionInfo empresa;
        empresa.path = bench::archivoNuevo();
        gCnn.open(empresa);
        siembra(gCnn);
        gEmpClave = 1;
        gFechaProceso = noDate();
        Parametros.EMP_EnlaceContable = false;
        g.ancho = 16000;
        o = std::make_unique<OrdenEnergeticos>(c, g, v);
        if (!o->Carga()) throw std::runtime_error("la ventana no cargó");
        c.FijaTexto(oen::cboDepartamento, QStringLiteral("PARQUE VEHICULAR"));
        c.FijaTexto(oen::txtClavePROVEEDOR, QStringLiteral("21"));
        llena();
        // The raw side's file: the same schema and rows, made and closed by the database layer,
        // so the file holds all of it (a copy of the open company could miss what its log still
        // holds).
        archivoCrudo = bench::archivoNuevo();
        db::Connection crudo;
        db::ConnectionInfo info;
        info.path = archivoCrudo;
        crudo.open(info);
        siembra(crudo);
        crudo.close();
    }

    // The schema and the catalog rows the order refers to: the company, the tax, the supplier
    // and the products.
    static void siembra(db::Connection& cnn)
    {
        cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
        cnn.BeginTrans();
        cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'BANCO DE PRUEBAS')"));
        cnn.execute(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES "
                                   "(1, 'IVA', 16)"));
        cnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (21, 'GASOLINERA')"));
        for (int i = 1; i <= kRenglones; ++i)
            cnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, "
                                       "PRD_EsProducto, TII_Clave) VALUES (?, ?, ?, 1, 1)"),
                        {i, codigoOE(i), QStringLiteral("COMBUSTIBLE %1").arg(i)});
        cnn.CommitTrans();
    }

    // The lines stored under folio 1: what a save must leave, checked outside the time.
    qlonglong lineasGuardadas()
    {
        return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenEnergeticosDet WHERE OED_Folio = 1"))
            .value(0)
            .toLongLong();
    }

    // 500 lines on screen, all stock products, the last ten repeating earlier ones (folded).
    void llena()
    {
        g.setRows(kRenglones + 1);
        for (int r = 1; r <= kRenglones; ++r) {
            const int p = r > kRenglones - 10 ? r - (kRenglones - 10) : r;
            g.setTextMatrix(r, 0, codigoOE(p));
            g.setTextMatrix(r, o->col.descripcion, QStringLiteral("COMBUSTIBLE %1").arg(p));
            g.setTextMatrix(r, o->col.esprse, QStringLiteral("True"));
            g.setTextMatrix(r, o->col.cantidad, QStringLiteral("%1.00").arg(r % 50 + 1));
            g.setTextMatrix(r, o->col.precio, QStringLiteral("23.5000"));
        }
        o->RenglonesCapturados = kRenglones;
    }
};

EscenaOE& escenaOE()
{
    static EscenaOE e;
    return e;
}

void BM_GuardaOrden500(benchmark::State& estado)
{
    EscenaOE& e = escenaOE();
    std::vector<double> corridas;
    for (auto _ : estado) {
        estado.PauseTiming();
        e.llena();
        estado.ResumeTiming();
        const double t0 = bench::cpu();
        if (!e.o->GuardaDatos()) estado.SkipWithError("no se guardó");
        corridas.push_back(bench::cpu() - t0);
        estado.PauseTiming();
        if (e.lineasGuardadas() != kRenglones - 10) estado.SkipWithError("la orden no quedó con sus renglones");
        estado.ResumeTiming();
    }
    bench::tiempos()["guarda"] = bench::mediana(corridas);
}
BENCHMARK(BM_GuardaOrden500)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Sqlite3Crudo500(benchmark::State& estado)
{
    EscenaOE& e = escenaOE();
    sqlite3* db = bench::abreCrudo(e.archivoCrudo);
    bench::ejecutaCrudo(
        db, "INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor) VALUES (1, '2024-03-01', 21)");
    std::vector<double> corridas;
    for (auto _ : estado) {
        const double t0 = bench::cpu();
        bench::ejecutaCrudo(db, "BEGIN");
        bench::ejecutaCrudo(db,
                            "UPDATE COM_OrdenEnergeticos SET OEN_SubTotal = 1, OEN_Impuestos = 0.16, OEN_Total = 1.16, "
                            "OEN_Estatus = 'G' WHERE OEN_Folio = 1");
        bench::ejecutaCrudo(db, "DELETE FROM COM_OrdenEnergeticosDet WHERE OED_Folio = 1");
        sqlite3_stmt* st = bench::preparaCrudo(
            db, "INSERT INTO COM_OrdenEnergeticosDet (OED_Folio, OED_Renglon, OED_Producto, OED_Descripcion, "
                "OED_Unidad, OED_Cuenta, OED_CCostos, OED_Cantidad, OED_PrecioUnitario, OED_Importe, "
                "OED_Impuesto, OED_Total, OED_Meta, OED_Actividad) VALUES (1, ?, ?, ?, '', 'SC', 'SC', ?, "
                "23.5, ?, ?, ?, 0, 0)");
        for (int r = 1; r <= kRenglones - 10; ++r) {
            const QByteArray codigo = codigoOE(r).toUtf8();
            const QByteArray descripcion = QStringLiteral("COMBUSTIBLE %1").arg(r).toUtf8();
            const double cantidad = r % 50 + 1;
            sqlite3_bind_int(st, 1, r);
            sqlite3_bind_text(st, 2, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, descripcion.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 4, cantidad);
            sqlite3_bind_double(st, 5, cantidad * 23.5);
            sqlite3_bind_double(st, 6, cantidad * 23.5 * 0.16);
            sqlite3_bind_double(st, 7, cantidad * 23.5 * 1.16);
            bench::pasoCrudo(st);
        }
        sqlite3_finalize(st);
        bench::ejecutaCrudo(db, "COMMIT");
        corridas.push_back(bench::cpu() - t0);
    }
    sqlite3_close(db);
    bench::tiempos()["crudo"] = bench::mediana(corridas);
}
BENCHMARK(BM_Sqlite3Crudo500)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Processor time of the two medians: the disk's and the busy machine's waits count for neither.
    bench::razon("guarda", "crudo",
                 "500-line fuel order save (fold, totals, one transaction) / raw sqlite3, processor time", 3);
    return 0;
}
