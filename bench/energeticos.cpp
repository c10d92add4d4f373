// The fuel order's save.
//   Shape: a stored 500-line order saved again (OrdenEnergeticos::GuardaDatos: the ten repeated
//   lines folded, the totals, the one transaction that rewrites header and lines).
//   Floor: raw sqlite3 writing the same rows in one transaction on a file made alike: the header
//   updated, the lines deleted and the 490 inserted sixteen rows a statement, every statement
//   prepared once beforehand.
//   Goal: the save at most three times its floor, on the wall clock. Fifteen rounds of three
//   runs each, alternating inside the program (a save waits on its commit's flush to the disk,
//   which swings most: the more rounds, the steadier the median).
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

double guarda(benchmark::State& estado)
{
    EscenaOE& e = escenaOE();
    e.llena();
    const double t = bench::cronometra([&] {
        if (!e.o->GuardaDatos()) estado.SkipWithError("no se guardó");
    });
    if (e.lineasGuardadas() != kRenglones - 10) estado.SkipWithError("la orden no quedó con sus renglones");
    return t;
}

// The floor's connection and statements, made once.
struct CrudoOE {
    sqlite3* db;
    sqlite3_stmt* encabezado;
    sqlite3_stmt* borra;
    bench::VariasFilas lineas;

    explicit CrudoOE(const QString& archivo)
        : db(bench::abreCrudo(archivo)),
          encabezado(bench::preparaCrudo(db, "UPDATE COM_OrdenEnergeticos SET OEN_SubTotal = ?, OEN_Impuestos = ?, "
                                             "OEN_Total = ?, OEN_Estatus = 'G' WHERE OEN_Folio = 1")),
          borra(bench::preparaCrudo(db, "DELETE FROM COM_OrdenEnergeticosDet WHERE OED_Folio = 1")),
          lineas(db,
                 "INSERT INTO COM_OrdenEnergeticosDet (OED_Folio, OED_Renglon, OED_Producto, OED_Descripcion, "
                 "OED_Unidad, OED_Cuenta, OED_CCostos, OED_Cantidad, OED_PrecioUnitario, OED_Importe, OED_Impuesto, "
                 "OED_Total, OED_Meta, OED_Actividad) VALUES ",
                 "(1, ?, ?, ?, '', 'SC', 'SC', ?, 23.5, ?, ?, ?, 0, 0)", "")
    {
        bench::ejecutaCrudo(
            db, "INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor) VALUES (1, '2024-03-01', 21)");
        lineas.preparaTodas();
    }
};

double crudo(benchmark::State&)
{
    static CrudoOE c(escenaOE().archivoCrudo);
    std::vector<QByteArray> codigos, descripciones;
    for (int r = 1; r <= kRenglones - 10; ++r) {
        codigos.push_back(codigoOE(r).toUtf8());
        descripciones.push_back(QStringLiteral("COMBUSTIBLE %1").arg(r).toUtf8());
    }
    return bench::cronometra([&] {
        bench::ejecutaCrudo(c.db, "BEGIN IMMEDIATE");
        double subtotal = 0;
        for (int r = 1; r <= kRenglones - 10; ++r)
            subtotal += (r % 50 + 1) * 23.5;
        bench::ligaReales(c.encabezado, 1, {subtotal, subtotal * 0.16, subtotal * 1.16});
        bench::pasoCrudo(c.encabezado);
        bench::pasoCrudo(c.borra);
        c.lineas.escribe(7, kRenglones - 10, [&](sqlite3_stmt* st, int m, int i) {
            const double cantidad = (i + 1) % 50 + 1;
            sqlite3_bind_int(st, m, i + 1);
            sqlite3_bind_text(st, m + 1, codigos[size_t(i)].constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, m + 2, descripciones[size_t(i)].constData(), -1, SQLITE_STATIC);
            bench::ligaReales(st, m + 3, {cantidad, cantidad * 23.5, cantidad * 23.5 * 0.16, cantidad * 23.5 * 1.16});
        });
        bench::ejecutaCrudo(c.db, "COMMIT");
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(15, {{"crudo", crudo}, {"guarda", guarda}}, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("guarda", "crudo", "500-line fuel order save (fold, totals, one transaction) / raw sqlite3", 3);
    return 0;
}
