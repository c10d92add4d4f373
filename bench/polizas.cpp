// The journal postings.
//   Shape: the entries posting of Cont_GenPoliza over 30 days of 50 processed receipts a day (201
//   journal lines a day: its heading, two warehouses, the VAT and the supplier of each receipt),
//   with its receipts step (each receipt's order released, whole or in part, and the receipt
//   marked), on fresh copies of both databases.
//   Floor: written by hand (posteoCrudo below) as the plainest correct code doing the same rows
//   in both databases, once for both engines: raw sqlite3, and on a server raw libpq in the least
//   round trips (bench::LadoCrudo); the rows both leave are checked alike.
//   Goal: at most three times the floor; with TALVERO_BENCH_PG=host:port the same 30 days with
//   both databases on that PostgreSQL server, at most three times its floor there and twice the
//   SQLite run. All on the wall clock; three rounds, alternating inside the program.
#include "core/platform/proceso.h"
#include "accounting/polizas.h"
#include "accounting/numerospoliza.h"
#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "dos_bases.h"
#include "lado_crudo.h"
#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kDias = 30;
constexpr int kEntradasPorDia = 50;
const QDate kPrimerDia(2024, 3, 1);

using talvero::bench::fuente;

QDateTime dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The accounting database before the postings: its schema.
void generaConta(db::Connection& c)
{
    c.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
}

// The company before the postings: 50 processed receipts a day for 30 days, each of an order.
void generaEmpresa(db::Connection& e)
{
    e.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    e.BeginTrans();
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, "
                             "'ORGANISMO', 'XAXX010101000')"));
    e.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES "
                             "(1, 1, 'GENERAL', '1115 001 001'), (1, 2, 'REFACCIONES', '1115 001 002')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                             "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                             "(1, 'P1', 'HOJAS'), (2, 'P2', 'TÓNER')"));
    // VAT apart: each receipt charges its two warehouses and the VAT account against its supplier,
    // and its order's commitment is released without VAT.
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA, PAR_SepararIVA) "
                             "VALUES (1, '1119 001 001', 1)"));
    int folio = 0;
    for (int d = 0; d < kDias; ++d) {
        const QDate dia = kPrimerDia.addDays(d);
        for (int i = 0; i < kEntradasPorDia; ++i) {
            ++folio;
            // Every other order is received whole; the rest in part.
            const QString totalOrden = i % 2 ? QStringLiteral("290") : QStringLiteral("580");
            e.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, "
                                     "PRO_Clave) VALUES (?, ?, 1)"),
                      {folio, dt(kPrimerDia)});
            e.execute(
                QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Cuenta, "
                               "SMSD_CCostos, ORDC_Importe, ORDC_Total) VALUES (?, 1, 'P1', '5121 001 001', "
                               "'01 001', ?, ?)"),
                {folio, totalOrden, totalOrden});
            // The header's figures as the receipt window stores them (its TOTAL ENTRADA: 290).
            e.execute(
                QStringLiteral(
                    "INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                    "COC_Folio, PRO_Clave, CEC_Estatus, CEC_ImporteProductos, CEC_Impuesto1Productos) VALUES (1, 1, "
                    "?, ?, ?, 1, 'A', 250, 40)"),
                {folio, dt(dia), folio});
            e.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, "
                                     "CEC_Folio, CEC_Fecha, "
                                     "DEC_Consecutivo, PRD_Codigo, ALM_Clave, DEC_Subtotal, DEC_Total) VALUES "
                                     "(1, 1, ?, ?, 0, 'P1', 1, 150, 174), (1, 1, ?, ?, 1, 'P1', 2, 100, 116)"),
                      {folio, dt(dia), folio, dt(dia)});
        }
    }
    e.execute(
        QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) "
                       "VALUES ('5121 001 001', '01 001', 202403, 1000000)"));
    e.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                             "VALUES ('5121 001 001', '01 001', 1000000)"));
    e.CommitTrans();
}

// The two databases as they stand before the postings, on SQLite or on the server.
bench::DosBases& bases(bool postgres = false)
{
    return bench::basesDe<generaEmpresa, generaConta>(QStringLiteral("talvero_polizas"), postgres);
}

ScriptedUi& respuestas()
{
    static ScriptedUi ui;
    return ui;
}

// The posting over the 30 days, as "Generar" runs it, on the databases as they stand.
void posteo30Dias(benchmark::State& state)
{
    const Polizas::DefinicionPoliza& entradas =
        Polizas::DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaEntradaNueva"));
    Polizas::EntradaPoliza e;
    e.tipo = QStringLiteral("D");
    e.numero = QStringLiteral("1");
    e.usuario = QStringLiteral("1");
    e.concepto = QStringLiteral("ENTRADAS DEL DIA");
    e.fechaInicio = kPrimerDia.toString(QStringLiteral("dd/MM/yyyy"));
    e.fechaFin = kPrimerDia.addDays(kDias - 1).toString(QStringLiteral("dd/MM/yyyy"));
    const Polizas::ResultadoPoliza r = Polizas::GeneraPolizasDiarias(entradas, e);
    if (r.polizas != kDias) state.SkipWithError("the posting did not write an entry a day");
}

// ---- The floor ---------------------------------------------------------------------------------

// The filter of one day's receipts still to post (?1 the day, ?2 the next).
const std::string kDelDia = "C.EMP_Clave = 1 AND C.CEC_ForClave = 1 AND C.CEC_Estatus = 'A' AND "
                            "C.CEC_PolizaGenerada = 0 AND C.CEC_Fecha >= ?1 AND C.CEC_Fecha < ?2";

// "(?, ?...)" `n` times of `columnas` numbered marks from ?1 on.
std::string filasNumeradas(int n, int columnas)
{
    std::string todas;
    for (int f = 0, m = 0; f < n; ++f) {
        todas += f ? ", (" : "(";
        for (int c = 0; c < columnas; ++c)
            todas += (c ? ", ?" : "?") + std::to_string(++m);
        todas += ')';
    }
    return todas;
}

double numero(const std::string& t)
{
    return std::atof(t.c_str());
}

bench::ValorCrudo entero(sqlite3_int64 v)
{
    return bench::ValorCrudo(v);
}

bench::ValorCrudo texto(std::string t)
{
    return bench::ValorCrudo(std::move(t));
}

// One day `n` of the posting written by hand: what it reads of the company, the entry's lines it
// works out and the company's rows it writes, each table one statement. What every day reads
// alike comes from the caller: the VAT account, and the accounts' names read once into `nombres`.
class DiaCrudo {
public:
    DiaCrudo(int n, const std::string& hoy, const std::string& generada)
        : n_(n), dia_(kPrimerDia.addDays(n - 1)), fecha_(dt(dia_).toString(u"yyyy-MM-dd HH:mm:ss").toStdString()),
          siguiente_(dt(dia_.addDays(1)).toString(u"yyyy-MM-dd HH:mm:ss").toStdString()),
          mes_(QString::number(dia_.month()).rightJustified(2, u'0').toStdString()), delDia_{fecha_, siguiente_},
          hoy_(hoy), generada_(generada)
    {
    }

    // In the company: the day's receipts with their supplier, their lines with their warehouse's
    // account, and their orders' amounts by account and centre, read together with the invoices
    // and payments of those orders, which would change the entry.
    void lee(bench::LadoCrudo& empresa)
    {
        auto leido = empresa.lee(
            {{"SELECT C.CEC_Folio, C.COC_Folio, C.CEC_ImporteProductos, C.CEC_Impuesto1Productos, P.PRO_CuentaContab, "
              "P.PRO_Nombre FROM INV_CuerpoEntradaCompra C LEFT JOIN GEN_Proveedor P ON P.PRO_Clave = C.PRO_Clave "
              "WHERE " +
                  kDelDia + " ORDER BY C.CEC_Folio",
              delDia_},
             {"SELECT D.CEC_Folio, A.ALM_CuentaContab, D.DEC_Subtotal FROM INV_DetalleEntradaCompra D INNER JOIN "
              "INV_CuerpoEntradaCompra C ON C.EMP_Clave = D.EMP_Clave AND C.CEC_ForClave = D.CEC_ForClave AND "
              "C.CEC_Folio = D.CEC_Folio INNER JOIN INV_Almacen A ON A.EMP_Clave = D.EMP_Clave AND A.ALM_Clave = "
              "D.ALM_Clave WHERE " +
                  kDelDia + " ORDER BY D.CEC_Folio, D.DEC_Consecutivo",
              delDia_},
             {"SELECT O.SMSC_FolioORC, SUM(D.ORDC_Total), SUM(D.ORDC_Importe), D.SMSD_Cuenta, D.SMSD_CCostos, "
              "O.ORDC_FechaELAB FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON D.SMSC_FolioORC = "
              "O.SMSC_FolioORC WHERE O.SMSC_FolioORC IN (SELECT C.COC_Folio FROM INV_CuerpoEntradaCompra C WHERE " +
                  kDelDia + ") GROUP BY O.SMSC_FolioORC, D.SMSD_Cuenta, D.SMSD_CCostos, O.ORDC_FechaELAB",
              delDia_},
             {"SELECT PAG_FolioOC FROM COM_OrdenCompraPagada WHERE PAG_FolioOC IN (SELECT C.COC_Folio FROM "
              "INV_CuerpoEntradaCompra C WHERE " +
                  kDelDia + ")",
              delDia_},
             {"SELECT F.CXP_Folio FROM CXP_DetalleFacturas F WHERE F.EMP_Clave = 1 AND F.CXP_Tipo = 1 AND "
              "F.CXP_Estatus <> 'B' AND F.CXP_UUID <> '' AND F.CXP_Folio IN (SELECT C.CEC_Folio FROM "
              "INV_CuerpoEntradaCompra C WHERE " +
                  kDelDia + ")",
              delDia_}});
        if (!leido.at(3).empty() || !leido.at(4).empty())
            throw std::runtime_error("órdenes ya pagadas o facturas con folio fiscal: el piso no las sigue");
        recibos_ = std::move(leido.at(0));
        lineasRecibo_ = std::move(leido.at(1));
        for (const auto& o : leido.at(2))
            ordenes_[o.at(0)] = {numero(o.at(1)), numero(o.at(2)), o.at(3), o.at(4), o.at(5)};
    }

    // The entry's number checked free in the accounting.
    void exigeNumeroLibre(bench::LadoCrudo& conta) const
    {
        if (!conta
                 .lee({{"SELECT 1 FROM \"Polizas Diario\" WHERE PTPOL = 'D' AND PNPOL = ?1 AND PMUSUARIO = 1",
                        {entero(n_)}}})
                 .front()
                 .empty())
            throw std::runtime_error("el número de póliza está tomado");
    }

    // The entry's lines (its heading, each receipt's two warehouses and VAT charged to its
    // supplier) and, per receipt, the company's rows: its order's payment, its commitment-report
    // row and its posted-entry row, and the budget its order releases.
    void arma(bench::LadoCrudo& conta, const std::string& iva, std::map<std::string, std::string>& nombres)
    {
        linea("", "ENTRADAS DEL DIA", "", 0, "", 0, 1);
        generadas_ = {entero(1),  texto("Cont_GenPoliza"),
                      texto("D"), entero(n_),
                      entero(1),  entero(dia_.month()),
                      fecha_,     entero(0),
                      entero(0),  generada_};
        size_t l = 0;
        for (const auto& r : recibos_) {
            const std::string& folio = r.at(0);
            const std::string concepto =
                (QStringLiteral("ENTRADA ") + QString::fromStdString(folio) + u' ' + QString::fromStdString(r.at(5)))
                    .left(30)
                    .toStdString();
            const std::string referencia = "E" + folio;
            for (; l < lineasRecibo_.size() && lineasRecibo_[l].at(0) == folio; ++l)
                linea(lineasRecibo_[l].at(1), concepto, "D", numero(lineasRecibo_[l].at(2)), referencia, ++renglon_, 0);
            const double productos = numero(r.at(2)), impuesto = numero(r.at(3)), total = productos + impuesto;
            linea(iva, concepto, "D", impuesto, referencia, ++renglon_, 0);
            linea(r.at(4), concepto, "H", total, referencia, ++renglon_, 0);
            const Orden& o = ordenes_.at(r.at(1));
            const bool completa = total >= o.total;
            liberado_[{o.cuenta, o.centro}] += completa ? o.importe : productos;
            pagadas_.insert(pagadas_.end(), {entero(std::stoll(r.at(1))), texto(completa ? "T" : "P"), total, total,
                                             total, entero(n_), texto("D"), fecha_, entero(std::stoll(folio))});
            reporte_.insert(reporte_.end(),
                            {texto("OC"), texto(""), texto(""), nombreDe(conta, nombres, o.cuenta), o.cuenta, o.centro,
                             o.elaborada, fecha_, entero(std::stoll(r.at(1))), std::to_string(n_), texto(""), r.at(5),
                             productos, productos, mes_, entero(0), entero(1), entero(0)});
            generadas_.insert(generadas_.end(),
                              {entero(1), texto("Cont_GenPoliza"), texto("D"), entero(n_), entero(1),
                               entero(dia_.month()), fecha_, entero(1), entero(std::stoll(folio)), generada_});
        }
    }

    // In the accounting, the entry's in-process mark and its lines.
    void escribePoliza(bench::LadoCrudo& conta, const std::string& base) const
    {
        conta.escribe("INSERT INTO \"Polizas En Proceso\" (PTPOL, PNPOL, PMUSUARIO, PMES, PFEC, BASEEMPRESA, EMPRESA, "
                      "VENTANA, ESTACION, PMFECHA, SESION) VALUES ('D', ?1, 1, ?2, ?3, ?4, 1, 'Cont_GenPoliza', '', "
                      "?5, 'bench')",
                      {entero(n_), entero(dia_.month()), fecha_, base, generada_});
        conta.escribe("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PDH, PIMP, PBCU, "
                      "PCONTAD, PCONCILIA, PCNC1, PCNC2, PMUSUARIO, PMFECHA, PDOLAR, PFLUJOE, PAGADO, FECPAGO, NOIETU, "
                      "REFERENCIA1, REFERENCIA2) VALUES " +
                          filasNumeradas(renglon_ + 1, 22),
                      lineas_);
    }

    // In the company: the committed budget released, the receipts marked posted, each order's
    // payment, its commitment-report row and the posted-entry rows.
    void escribeEmpresa(bench::LadoCrudo& empresa) const
    {
        for (const auto& [llave, importe] : liberado_) {
            empresa.escribe("UPDATE COM_CorviPresupuestoComprometido SET PRE_Importe = PRE_Importe - ?1 WHERE "
                            "PRE_Cuenta = ?2 AND PRE_CCosto = ?3",
                            {importe, llave.first, llave.second});
            empresa.escribe("UPDATE COM_PresupuestoComprometido SET PRE_Importe = PRE_Importe - ?1 WHERE PRE_Cuenta "
                            "= ?2 AND PRE_CCosto = ?3 AND PRE_AAAAMM = ?4",
                            {importe, llave.first, llave.second, entero(dia_.year() * 100 + dia_.month())});
        }
        empresa.escribe("UPDATE INV_CuerpoEntradaCompra SET CEC_PolizaGenerada = 1 WHERE EMP_Clave = 1 AND "
                        "CEC_ForClave = 1 AND CEC_Estatus = 'A' AND CEC_PolizaGenerada = 0 AND CEC_Fecha >= ?1 AND "
                        "CEC_Fecha < ?2",
                        delDia_);
        const int cuantos = int(recibos_.size());
        empresa.escribe("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, "
                        "PAG_ImportePagado, PAG_ImportePago, PAG_NoPoliza, PAG_TipoPoliza, PAG_FechaPoliza, "
                        "PAG_FolioEntrada) VALUES " +
                            filasNumeradas(cuantos, 9),
                        pagadas_);
        empresa.escribe("INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_Programa, RCO_SubPrograma, "
                        "RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto, RCO_FechaDocumento, RCO_FechaPoliza, RCO_Folio, "
                        "RCO_Poliza, RCO_Partida, RCO_Beneficiario, RCO_Importe, RCO_ImporteEjercido, RCO_Mes, "
                        "RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada) VALUES " +
                            filasNumeradas(cuantos, 18),
                        reporte_);
        empresa.escribe("INSERT INTO CON_PolizasGeneradas (EMP_Clave, CPG_Ventana, CPG_TipoPoliza, CPG_NoPoliza, "
                        "CPG_UsuarioConta, CPG_MesPoliza, CPG_FechaPoliza, CPG_TipoDocumento, CPG_Documento, "
                        "CPG_FechaGenerada) VALUES " +
                            filasNumeradas(cuantos + 1, 10) +
                            " ON CONFLICT (EMP_Clave, CPG_Ventana, CPG_TipoDocumento, CPG_Documento) WHERE "
                            "CPG_TipoDocumento > 0 DO NOTHING",
                        generadas_);
    }

    // The entry's in-process mark taken off, committed by itself.
    void quitaMarca(bench::LadoCrudo& conta) const
    {
        conta.escribeSolo("DELETE FROM \"Polizas En Proceso\" WHERE PTPOL = 'D' AND PNPOL = ?1 AND PMUSUARIO = 1 AND "
                          "PMES = ?2",
                          {entero(n_), entero(dia_.month())});
    }

private:
    struct Orden {
        double total = 0, importe = 0;
        std::string cuenta, centro, elaborada;
    };

    void linea(const std::string& cuenta, const std::string& concepto, const char* dh, double importe,
               const std::string& referencia, int pcnc1, int pcnc2)
    {
        lineas_.insert(lineas_.end(), {cuenta,
                                       entero(dia_.month()),
                                       texto("D"),
                                       entero(n_),
                                       fecha_,
                                       concepto,
                                       texto(dh),
                                       importe,
                                       referencia,
                                       texto(""),
                                       texto(""),
                                       entero(pcnc1),
                                       entero(pcnc2),
                                       entero(1),
                                       hoy_,
                                       entero(0),
                                       texto(""),
                                       entero(0),
                                       texto("1900-01-01 00:00:00"),
                                       entero(0),
                                       entero(0),
                                       texto("")});
    }

    // The name of `cuenta`, read from the accounting the first time it is asked.
    static const std::string& nombreDe(bench::LadoCrudo& conta, std::map<std::string, std::string>& nombres,
                                       const std::string& cuenta)
    {
        auto nombre = nombres.find(cuenta);
        if (nombre == nombres.end()) {
            const auto c = conta.lee({{"SELECT CNOM FROM CUENTAS WHERE CCTAS = ?1", {cuenta}}}).front();
            nombre = nombres.emplace(cuenta, c.empty() ? std::string() : c.at(0).at(0)).first;
        }
        return nombre->second;
    }

    int n_;
    QDate dia_;
    std::string fecha_, siguiente_, mes_;
    std::vector<bench::ValorCrudo> delDia_;
    const std::string& hoy_;
    const std::string& generada_;
    bench::LadoCrudo::Filas recibos_, lineasRecibo_;
    std::map<std::string, Orden> ordenes_;
    std::vector<bench::ValorCrudo> lineas_, pagadas_, reporte_, generadas_;
    std::map<std::pair<std::string, std::string>, double> liberado_;
    int renglon_ = 0;
};

// The journal posting of the 30 days written by hand, for either engine (bench::LadoCrudo): the
// least a correct posting reads, works out and writes for the same rows. For each day, the
// company's reads (DiaCrudo::lee) and, in the accounting, the entry's number checked free; then
// the entry's lines and its in-process mark, committed first; the company's rows, committed next;
// then the mark taken off. What every day reads alike (the VAT account, the account's name and
// budget, the centre's program, the entries left in process) is read once.
void posteoCrudo(bench::LadoCrudo& empresa, bench::LadoCrudo& conta, const std::string& base)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const std::string hoy = QDateTime(ahora.date(), QTime(0, 0)).toString(u"yyyy-MM-dd HH:mm:ss").toStdString(),
                      generada = ahora.toString(u"yyyy-MM-dd HH:mm:ss.zzz").toStdString();
    if (!conta.lee({{"SELECT PTPOL, PNPOL FROM \"Polizas En Proceso\" WHERE BASEEMPRESA = ?1 AND EMPRESA = 1", {base}}})
             .front()
             .empty())
        throw std::runtime_error("una póliza en proceso");
    const std::string iva =
        empresa.lee({{"SELECT PAR_CuentaIVA FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1", {}}})
            .front()
            .at(0)
            .at(0);
    std::map<std::string, std::string> nombres; // of the accounts, read once
    for (int n = 1; n <= kDias; ++n) {
        DiaCrudo dia(n, hoy, generada);
        empresa.comienza();
        dia.lee(empresa);
        conta.comienza();
        dia.exigeNumeroLibre(conta);
        dia.arma(conta, iva, nombres);
        dia.escribePoliza(conta, base);
        conta.confirma();
        dia.escribeEmpresa(empresa);
        empresa.confirma();
        dia.quitaMarca(conta);
    }
}

// What the 30 days leave in both databases, counted and summed: the floor must leave the same.
std::vector<double> resultado(db::Connection& empresa, db::Connection& conta)
{
    std::vector<double> r;
    for (const char* sql :
         {"SELECT COUNT(*) FROM COM_OrdenCompraPagada", "SELECT SUM(PAG_ImportePagado) FROM COM_OrdenCompraPagada",
          "SELECT COUNT(*) FROM COM_CorviReporteCompromiso", "SELECT SUM(RCO_Importe) FROM COM_CorviReporteCompromiso",
          "SELECT COUNT(*) FROM CON_PolizasGeneradas",
          "SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_PolizaGenerada = 1",
          "SELECT SUM(PRE_Importe) FROM COM_PresupuestoComprometido",
          "SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido"})
        r.push_back(empresa.execute(QString::fromLatin1(sql)).value(0).toDouble());
    for (const char* sql :
         {"SELECT COUNT(*) FROM \"Polizas Diario\"", "SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PDH = 'D'",
          "SELECT COUNT(*) FROM \"Polizas En Proceso\""})
        r.push_back(conta.execute(QString::fromLatin1(sql)).value(0).toDouble());
    return r;
}

std::vector<double>& resultadoDelPrograma(bool pg)
{
    static std::vector<double> r[2];
    return r[pg];
}

double poliza(benchmark::State& state, bool pg)
{
    bench::DosBases& b = bases(pg);
    b.restaura();
    const double t = bench::cronometra([&] { posteo30Dias(state); });
    gConexionContablePermanente = false;
    gCnnContable.close();
    db::Connection conta;
    conta.open(b.conta());
    resultadoDelPrograma(pg) = resultado(gCnn, conta);
    return t;
}

double polizaCruda(benchmark::State& state, bool pg)
{
    bench::DosBases& b = bases(pg);
    b.restaura();
    gCnn.close();
    const std::string base =
        pg ? b.empresa().database.toStdString() : QFileInfo(b.empresa().path).completeBaseName().toStdString();
    double t = 0;
    if (pg) {
        bench::LadoPG empresa(b.empresa()), conta(b.conta());
        t = bench::cronometra([&] { posteoCrudo(empresa, conta, base); });
    } else {
        sqlite3* e = bench::abreCrudo(b.empresa().path);
        sqlite3* c = bench::abreCrudo(b.conta().path);
        {
            bench::LadoSqlite empresa(e), conta(c);
            t = bench::cronometra([&] { posteoCrudo(empresa, conta, base); });
        }
        sqlite3_close(e);
        sqlite3_close(c);
    }
    // The floor leaves what the program left, or it bounds nothing.
    if (!resultadoDelPrograma(pg).empty()) {
        db::Connection empresa, conta;
        empresa.open(b.empresa());
        conta.open(b.conta());
        if (resultado(empresa, conta) != resultadoDelPrograma(pg))
            state.SkipWithError("the floor left other rows than the program");
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerAccountingProcedures();
    ScopedUi ui(&respuestas());
    benchmark::Initialize(&argc, argv);
    const bool conPostgres = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    std::vector<bench::Medida> medidas = {{"poliza", [](benchmark::State& s) { return poliza(s, false); }},
                                          {"crudo", [](benchmark::State& s) { return polizaCruda(s, false); }}};
    if (conPostgres) {
        medidas.push_back({"poliza_pg", [](benchmark::State& s) { return poliza(s, true); }});
        medidas.push_back({"crudo_pg", [](benchmark::State& s) { return polizaCruda(s, true); }});
    }
    bench::enRondas(3, medidas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("poliza", "crudo", "30 days of journal postings / raw sqlite3 written by hand, reads included", 3);
    bench::sobrePiso("poliza_pg", "crudo_pg", "the same 30 days, PostgreSQL / raw libpq written by hand", 3);
    bench::razon("poliza_pg", "poliza", "the same 30 days, both databases on PostgreSQL / both on SQLite", 2);
    bench::DosBases::borraTodas();
    return 0;
}
