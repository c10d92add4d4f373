// The write of a purchase order's issue.
//   Shape: on an SQLite company database, one transaction that takes the folio and writes the
//   header, the additional data, 500 lines, the folio on the request and the quotation, the
//   payment schedule and the commitment (OrdenCompra::GrabaOrden with the purchasing
//   procedures), a new folio every run.
//   Floor: the same rows written straight through the sqlite3 C interface in one transaction on a
//   database made alike (EmisionCruda).
//   Goal: the issue at most three times its floor, on the wall clock. Fifteen rounds of three
//   runs each, alternating inside the program (a save waits on its commit's flush to the disk,
//   which swings most: the more rounds, the steadier the median).
#include "core/platform/proceso.h"
#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/ordencompra.h"
#include "purchasing/procedures.h"
#include "requests/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <vector>

#include "medicion.h"

using namespace talvero;
using talvero::bench::archivoNuevo;
using talvero::bench::fuente;

namespace {

constexpr int kLineas = 500;
// The 500 lines go round these 50 products, so each product appears on ten lines.
constexpr int kProductos = 50;

// Pads the product number to three digits: i = 57 gives 57 % 50 = 7 and "01 02 007 0001". The
// products and the order lines both take their codes from here, so every line names a product that
// exists.
QString codigo(int i)
{
    return QStringLiteral("01 02 %1 0001").arg(i % kProductos, 3, 10, QLatin1Char('0'));
}

// A fresh company: a supplier, the products, request 1001 with its quotation 77-1-1 and terms.
void abreEmpresa()
{
    // The function runs twice in one program, so the connection to the previous company is closed
    // before a new file is opened.
    gCnn.close();
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = archivoNuevo();
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'EMPRESA DE PRUEBA')"));
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Activo) VALUES (1, 'PESOS', 1)"));
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'FERRETERÍA DEL CENTRO')"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion) VALUES (2, 'CREDITO')"));
    for (int i = 0; i < kProductos; ++i)
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (?, ?, ?)"),
            {i + 1, codigo(i), QStringLiteral("ARTÍCULO %1").arg(i)});
    // The keys 1001, 77, 1 and 1 come back in orden() and inside the SQL text of EmisionCruda.
    // Changing them in one place only would make the raw updates match no row, which SQLite does
    // not report as an error.
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_ConsecCOM, SMSC_ParaUsoEn, "
                                "SMSC_Situacion) VALUES (1001, 77, 1, 2)"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                "SMSC_Consecutivo, TIM_Clave) VALUES (77, 1, 1, 1, 1001, 1)"));
    // One payment at 30 days: from 15 June 2024 that is 15 July 2024, the date EmisionCruda writes
    // in the terms and the schedule.
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, "
                       "PAG_Consecutivo, PAG_FormaPago, PAG_DiasCredito, TIM_Clave) VALUES (77, 1, 1, 1, 2, 30, 1)"));
    gCnn.CommitTrans();
    gEmpClave = 1;
}

// The order the window would hold: 500 lines over two accounts.
OrdenCompra::Orden orden()
{
    OrdenCompra::Orden o;
    o.tipo = OrdenCompra::Tipo::Cotizacion;
    o.consecCOM = 77;
    o.grupo = 1;
    o.numero = 1;
    o.solicitud = 1001;
    o.moneda = 1;
    o.proveedor.clave = 1;
    o.almacen = QStringLiteral("1");
    o.fechaElaboracion = QStringLiteral("15/06/2024");
    o.formaPago = QStringLiteral("CREDITO A 30 DIAS");
    o.adicionales.solicito = QStringLiteral("ING. MARTA SOLÍS");
    // The price, unit, cost centre and partida set here are also literals in the raw insert of the
    // lines, so the two must be kept equal by hand.
    for (int i = 0; i < kLineas; ++i) {
        OrdenCompra::Renglon r;
        r.codigo = codigo(i);
        r.descripcion = QStringLiteral("ARTÍCULO %1").arg(i);
        // Quantities cycle from 1 to 7, so the amounts differ from line to line.
        r.cantidad = Decimal(i % 7 + 1);
        r.precio = *Decimal::parse(u"17.35");
        r.tasa = Decimal(16);
        r.unidad = QStringLiteral("PIEZA");
        // Odd positions go to account 001 and even ones to 002, 250 lines each, which gives the
        // commitment two accounts to add up.
        r.cuenta = i % 2 ? QStringLiteral("5121 001 001") : QStringLiteral("5121 001 002");
        r.ccosto = QStringLiteral("01 02 03");
        r.partida = QStringLiteral("2461");
        o.renglones.append(r);
    }
    // Comes after the loop because it needs all the lines. EmisionCruda later reads the amount,
    // tax and total of each line as well as the grand total.
    o.totales = OrdenCompra::CalculaTotales(o.renglones, {2, false, false});
    return o;
}

// The same rows written straight with sqlite3, as little as it can cost: one transaction
// (foreign keys on, checked at commit) with prepared statements for the header, the additional
// data, the lines (sixteen a statement), the two folio marks, the schedule, the terms' date and
// the four committed rows; the order's values computed beforehand.
class EmisionCruda {
public:
    // Prepares the statements and turns the order into UTF-8 bytes and doubles once, so that emite
    // has only to bind and step. Nothing keeps a reference to the order afterwards.
    EmisionCruda(const QString& archivo, const OrdenCompra::Orden& o)
        : db_(bench::abreCrudo(archivo)),
          lineas(db_,
                 "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, "
                 "SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_SubCta, SMSD_SSubCta, "
                 "SMSD_SSSubCta, ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_Cantidad, ORDC_PrecioUNITARIO, "
                 "ORDC_Importe, ORDC_Impuesto, ORDC_Total, ORDC_EstatusD, DOC_CantEntrada, DOC_FolioUltEntrada, "
                 "DOC_CantDevuelta, DOC_FolioUltDevol, DOC_CantCancelada, DOC_FolioUltCancel, DOC_CantDevueltaDef, "
                 "DOC_FolioUltDevolDef, DOC_CantSaldo) VALUES ",
                 "(?, ?, '2024-06-15 00:00:00', ?, ?, ?, '01 02 03', '2461', 0, 0, 0, 'PIEZA', '', 0, ?, 17.35, ?, "
                 "?, ?, '', 0, 0, 0, 0, 0, 0, 0, 0, ?)",
                 "")
    {
        lineas.preparaTodas();
        // The folio is parameter 1 and the only one here, as in each statement that emite runs
        // through conFolio; the rest of the row is fixed text.
        prepara(encabezado_,
                "INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_HoraELAB, DYD_ClaveDire, "
                "DYD_ClaveDepa, SDD_ClaveSubDire, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, "
                "SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo, PRO_Clave, ORDC_FormaPago, TIM_Clave, "
                "ORDC_EstatusC, ORDC_SinValidarPpto) VALUES (?, '2024-06-15 00:00:00', '2024-06-15 10:30:00', 0, 0, "
                "-1, 1, 0, 1, 1, 77, 1, 1, 1001, 1, 'CREDITO A 30 DIAS', 1, '', 0)");
        prepara(datos_, "INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, NombreSprog, NombreObra, "
                        "Solicito, Dependencia, Unidad, NumReq, Unidad1, NumReq1, FechaCompromiso, TipoMaterial, "
                        "Laboratorio, ChequeUrgente) VALUES (?, 0, 0, 0, 'ING. MARTA SOLÍS', '', '', '', '', '', NULL, "
                        "'', 0, 0)");
        prepara(solicitud_, "UPDATE COM_SolicMaterialC SET SMSC_FolioORC = ? WHERE SMSC_Consecutivo = 1001");
        prepara(cotizacion_, "UPDATE COM_SolicCOTC SET SMSC_FolioORC = ? WHERE SMSC_ConsecCOM = 77 AND SCOC_Grupo = 1 "
                             "AND SCOC_Numero = 1");
        prepara(terminos_, "UPDATE COM_FormaPagoCotizacion SET PAG_FechaEstimada = '2024-07-15 00:00:00' WHERE "
                           "SMSC_ConsecCOM = 77 AND SCOC_Grupo = 1 AND SCOC_Numero = 1 AND PAG_Consecutivo = 1");
        prepara(calendario_,
                "INSERT INTO COM_FormaPagoOC (SMSC_FolioORC, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo, "
                "SCOC_Numero, PAG_FormaPago, PAG_Consecutivo, PAG_ImportePago, PAG_ImporteDcto, "
                "PAG_FechaEstimada, PAG_Generada, PAG_ImportePagado, PAG_PermiteActualizarPago, SCH_Folio) "
                "VALUES (?, 1001, 77, 1, 1, 2, 1, ?, ?, '2024-07-15 00:00:00', 0, 0, 0, 0)");
        // The key is account, cost centre and month, 202406 for an order of June 2024. The first
        // run inserts a row per account and later runs add to it, so the table stays at two rows
        // however many folios are written.
        prepara(comprometido_, "INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                               "PRE_Importe) VALUES (?, '01 02 03', 202406, ?) ON CONFLICT (PRE_Cuenta, PRE_CCosto, "
                               "PRE_AAAAMM) DO UPDATE SET PRE_Importe = PRE_Importe + excluded.PRE_Importe");
        // The same accumulation without the month in the key.
        prepara(corvi_, "INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES (?, "
                        "'01 02 03', ?) ON CONFLICT (PRE_Cuenta, PRE_CCosto) DO UPDATE SET PRE_Importe = "
                        "PRE_Importe + excluded.PRE_Importe");
        prepara(entrega_, "UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = 1 WHERE SMSC_FolioORC = ?");
        // Besides copying the lines, the loop adds each total to one of two sums by the last digit
        // of the account: "5121 001 001" goes to comprometido1_ and anything else to
        // comprometido2_. A third account would be added silently to the second sum.
        for (const OrdenCompra::Renglon& r : o.renglones) {
            lineas_.push_back({r.codigo.toUtf8(), r.descripcion.toUtf8(), r.cuenta.toUtf8(), r.cantidad.toDouble(),
                               r.importe.toDouble(), r.impuesto.toDouble(), r.total.toDouble()});
            (r.cuenta.endsWith(u'1') ? comprometido1_ : comprometido2_) += r.total.toDouble();
        }
        total_ = o.totales.total.toDouble();
    }
    ~EmisionCruda()
    {
        // sqlite3_finalize does nothing on a null pointer, so a statement that was not prepared
        // needs no test.
        for (sqlite3_stmt* s :
             {encabezado_, datos_, solicitud_, cotizacion_, terminos_, calendario_, comprometido_, corvi_, entrega_})
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Writes one whole order under the given folio and returns true only if every step and the
    // commit succeeded. A failed step does not stop the rest; it is remembered in bien. The folio
    // must be new to this database.
    bool emite(int folio)
    {
        // IMMEDIATE takes the write lock at the start instead of at the first write. SQLite
        // switches defer_foreign_keys off at the end of each transaction, so it has to be set
        // again here, after BEGIN.
        bool bien = exec("BEGIN IMMEDIATE") && exec("PRAGMA defer_foreign_keys = ON");
        // paso stands to the left of && so that the statement runs even when an earlier one
        // failed; the other steps below follow the same order.
        const auto conFolio = [&](sqlite3_stmt* s) {
            sqlite3_bind_int(s, 1, folio);
            bien = paso(s) && bien;
        };
        conFolio(encabezado_);
        conFolio(datos_);
        try {
            // Ten is the number of placeholders in one row of the VALUES text, and m is the first
            // of them for the row being bound: with m = 11 the row uses 11 to 20. Adding a
            // placeholder means changing this number and the offsets below.
            lineas.escribe(10, int(lineas_.size()), [&](sqlite3_stmt* st, int m, int i) {
                const Linea& l = lineas_[size_t(i)];
                sqlite3_bind_int(st, m, folio);
                // i counts from zero, while the lines of an order are numbered from 1.
                sqlite3_bind_int(st, m + 1, i + 1);
                // SQLITE_STATIC makes SQLite read the bytes in place without copying them. This
                // holds because lineas_ is not touched after the constructor.
                sqlite3_bind_text(st, m + 2, l.codigo.constData(), int(l.codigo.size()), SQLITE_STATIC);
                sqlite3_bind_text(st, m + 3, l.descripcion.constData(), int(l.descripcion.size()), SQLITE_STATIC);
                sqlite3_bind_text(st, m + 4, l.cuenta.constData(), int(l.cuenta.size()), SQLITE_STATIC);
                // Fills m + 5 to m + 9. The quantity goes in twice, first as ordered and last as
                // DOC_CantSaldo, the balance, since the row starts with no entries, returns or
                // cancellations.
                bench::ligaReales(st, m + 5, {l.cantidad, l.importe, l.impuesto, l.total, l.cantidad});
            });
        } catch (const std::exception&) {
            // An exception from the line writer becomes a false result, so the transaction is
            // still ended below.
            bien = false;
        }
        conFolio(solicitud_);
        conFolio(cotizacion_);
        // Has no placeholders, so it is stepped without binding a folio.
        bien = paso(terminos_) && bien;
        sqlite3_bind_int(calendario_, 1, folio);
        // The single payment covers the whole order, so the total fills both PAG_ImportePago and
        // PAG_ImporteDcto.
        sqlite3_bind_double(calendario_, 2, total_);
        sqlite3_bind_double(calendario_, 3, total_);
        bien = paso(calendario_) && bien;
        // Two tables by two accounts make the four committed rows. Both statements take the
        // account as parameter 1 and the amount as parameter 2, which lets one loop serve them.
        for (sqlite3_stmt* s : {comprometido_, corvi_}) {
            for (const auto& [cuenta, importe] :
                 {std::pair{"5121 001 001", comprometido1_}, std::pair{"5121 001 002", comprometido2_}}) {
                // The length -1 tells SQLite to read up to the terminating zero; the text is a
                // string literal, so it outlives the step.
                sqlite3_bind_text(s, 1, cuenta, -1, SQLITE_STATIC);
                sqlite3_bind_double(s, 2, importe);
                bien = paso(s) && bien;
            }
        }
        conFolio(entrega_);
        // COMMIT is on the left so that it is attempted even when bien is already false.
        return exec("COMMIT") && bien;
    }

private:
    struct Linea {
        // Owns the bytes that emite binds without copying.
        QByteArray codigo, descripcion, cuenta;
        double cantidad, importe, impuesto, total;
    };
    void prepara(sqlite3_stmt*& s, const char* sql) { s = bench::preparaCrudo(db_, sql); }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The result is taken before the reset, which readies the statement for its next run.
    // sqlite3_reset leaves bound values in place, so each caller binds again whatever changes. A
    // statement that returned a row would count as failed.
    static bool paso(sqlite3_stmt* s)
    {
        const bool hecho = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return hecho;
    }

    // Must stay declared before lineas: members are initialised in order of declaration, and
    // lineas is constructed with this handle.
    sqlite3* db_ = nullptr;
    bench::VariasFilas lineas;
    sqlite3_stmt *encabezado_ = nullptr, *datos_ = nullptr, *solicitud_ = nullptr, *cotizacion_ = nullptr,
                 *terminos_ = nullptr, *calendario_ = nullptr, *comprometido_ = nullptr, *corvi_ = nullptr,
                 *entrega_ = nullptr;
    std::vector<Linea> lineas_;
    double comprometido1_ = 0, comprometido2_ = 0, total_ = 0;
};

// The program's issues and the raw ones, each a new folio every time, on two databases made alike.
struct Emisiones {
    OrdenCompra::Orden base = orden();
    std::unique_ptr<EmisionCruda> crudo;
    // Two counters, because each database numbers its own orders from 1.
    int folio = 0, folioCrudo = 0;

    // The order matters. The raw writer opens the file of the first company while gCnn still names
    // it, and the second call then moves gCnn to a new file. Without that second call both sides
    // would write to the same database and their folios would collide.
    Emisiones()
    {
        abreEmpresa();
        crudo = std::make_unique<EmisionCruda>(gCnn.info().path, base);
        abreEmpresa();
    }
};

// Built on the first call and shared by both measures. They call it before starting the clock, so
// creating the two companies is not timed.
Emisiones& emisiones()
{
    static Emisiones e;
    return e;
}

double emision(benchmark::State& state)
{
    Emisiones& e = emisiones();
    // Each run gives GrabaOrden its own copy, made outside the timed part, so base stays as it was
    // built.
    OrdenCompra::Orden o = e.base;
    const int folio = ++e.folio;
    return bench::cronometra([&] {
        try {
            // GrabaOrden takes the folio itself, and the run checks it against its own count: 1 on
            // the new database, then 2, and so on. A different number or an exception marks the
            // run as failed.
            if (OrdenCompra::GrabaOrden(gCnn, o, 0).folio != folio) state.SkipWithError("unexpected folio");
        } catch (const std::exception& ex) {
            state.SkipWithError(ex.what());
        }
    });
}

double emisionCruda(benchmark::State& state)
{
    Emisiones& e = emisiones();
    // Here the counter supplies the folio, whereas in emision it only checks the one taken.
    const int folio = ++e.folioCrudo;
    return bench::cronometra([&] {
        if (!e.crudo->emite(folio)) state.SkipWithError("a raw write failed");
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    // Declared before instalado, which holds its address, so it is also destroyed after it.
    ScriptedUi silencioso;
    ScopedUi instalado(&silencioso);
    // The procedures are registered before any benchmark runs, as the measured issue works through
    // the purchasing ones.
    registerCoreProcedures();
    registerAccountingProcedures();
    registerRequestsProcedures();
    registerPurchasingProcedures();
    benchmark::Initialize(&argc, argv);
    // Fifteen rounds, with 3 as the runs in each; the two names are repeated in the comparison
    // below.
    bench::enRondas(15, {{"emision", emision}, {"sqlite3", emisionCruda}}, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The last 3 is the allowed ratio, not the runs per round. The "500-line" label is plain text
    // and does not follow kLineas.
    bench::sobrePiso("emision", "sqlite3", "500-line purchase order issue / raw sqlite3", 3);
    gCnn.close();
    return 0;
}
