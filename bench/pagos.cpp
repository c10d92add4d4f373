// The cheque generation.
//   Shape: a day of 100 cheques, each paying 5 purchase orders whose processed receipt carries
//   two invoices, generated one by one as "Generar" runs them (the cheque, its documents, the
//   bank counter, the invoices marked, the log and the journal entry, each cheque all or nothing
//   across the company and the accounting databases), on fresh copies of both databases.
//   Floor: written by hand as the plainest correct raw sqlite3 code doing the same rows in both
//   databases, each statement prepared once: for each cheque the reads it must make (the entries
//   of the accounting left in process, the orders not paid already, the cheque number and the
//   entry number free), then the cheque, its documents, its invoices marked, its two log lines
//   and its two posted-entry lines in the company, the bank's counter, the entry's lines and its
//   in-process mark in the accounting (committed first, the mark taken off after both commits,
//   as two databases that cannot commit together must), each table one statement; the rows both
//   leave are checked alike.
//   Goal: at most three times the floor; with TALVERO_BENCH_PG=host:port the same day with both
//   databases on that PostgreSQL server, at most twice the SQLite day. All on the wall clock;
//   three rounds, alternating inside the program.
#include "core/platform/proceso.h"
#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/pagos_generacion.h"
#include "payables/procedures.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "dos_bases.h"
#include "medicion.h"

using namespace talvero;

namespace {

// With kDocumentos this fixes the company's size: 100 cheques of 5 orders need orders 1 to 500,
// which generaEmpresaPagos inserts and both versions of the day use up once.
constexpr int kCheques = 100;
// Not free to change alone. The floor's SQL spells out five marks for the orders (?1 to ?5 in
// `pagadas`, ?4 to ?8 in `facturas`), and the 580 of a cheque, 5 times 116, is written as a
// literal in both versions of the day.
constexpr int kDocumentos = 5;
// The floor doesn't read this date: diaCrudo writes 2024-03-15 as text, and the month 3 stands as
// a literal in lineasCheque and in the two statements of the in-process mark. They must move
// together.
const QDate kDiaPagos(2024, 3, 15);

using talvero::bench::fuente;

QDateTime dtPagos(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The accounting database before the day: its schema and the bank's counters.
void generaContaPagos(db::Connection& c)
{
    c.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
    // FOLIO starts at 1001, the first cheque number of the day: diaDeCheques counts 1001 + c from
    // c = 0, and the floor 1000 + n from n = 1.
    c.execute(QStringLiteral("INSERT INTO BANCOS (CUENTA, FOLIO, FOLIOT) VALUES ('1112 001 001', 1001, 1)"));
}

// The company before the day: 500 orders, each with a processed receipt of two invoices.
void generaEmpresaPagos(db::Connection& e)
{
    e.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    // One transaction around some 2,500 inserts; without it every statement would commit by itself
    // and the setup would be far slower.
    e.BeginTrans();
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, "
                             "'ORGANISMO', 'XAXX010101000')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                             "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001')"));
    e.execute(
        QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, 'P1', 'HOJAS')"));
    // The same number serves as the order and as its receipt, so order 7 is received by receipt 7
    // and its invoices are F-7-1 and F-7-2.
    for (int folio = 1; folio <= kCheques * kDocumentos; ++folio) {
        e.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES (?, ?, 1)"),
            {folio, dtPagos(QDate(2024, 3, 1))});
        e.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Importe, "
                                 "ORDC_Total) VALUES (?, 1, 'P1', 100, 116)"),
                  {folio});
        e.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                                 "COC_Folio, PRO_Clave, CEC_Estatus) VALUES (1, 1, ?, ?, ?, 1, 'A')"),
                  {folio, dtPagos(QDate(2024, 3, 5)), folio});
        // Two invoices of 58 add up to the order's total of 116. They hang from the receipt's
        // number, not the order's, which is why the floor's update has to go through the receipts
        // to find them.
        for (int f = 1; f <= 2; ++f)
            e.execute(QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                     "CXP_Importe) VALUES (1, 1, ?, ?, 58)"),
                      {folio, QStringLiteral("F-%1-%2").arg(folio).arg(f)});
    }
    e.CommitTrans();
}

// The two databases before the day's cheques, on SQLite or on the server.
bench::DosBases& basesPagos(bool postgres = false)
{
    return bench::basesDe<generaEmpresaPagos, generaContaPagos>(QStringLiteral("talvero_pagos"), postgres);
}

// Built on the first call and alive until the program exits, so it outlasts the ScopedUi in main
// that is given its address.
ScriptedUi& respuestasPagos()
{
    static ScriptedUi ui;
    return ui;
}

// The day's 100 cheques, one "Generar" each, from a window that keeps the accounting link open
// for the day.
void diaDeCheques(benchmark::State& state)
{
    // Opening the accounting link falls inside the measured time, since dia starts the clock
    // around this whole function; closing it falls outside.
    ModContabilidad::AbreConexionContable();
    gConexionContablePermanente = true;
    // A cheque that fails doesn't stop the loop. The count is compared once at the end, and a
    // single miss marks the whole measurement as failed.
    int generados = 0;
    for (int c = 0; c < kCheques; ++c) {
        PagosGeneracion::EntradaPago e;
        e.titulo = QStringLiteral("Generación de cheques");
        e.folio = QString::number(c + 1);
        e.fecha = kDiaPagos.toString(QStringLiteral("dd/MM/yyyy"));
        e.tipo = QStringLiteral("E");
        e.nombreTipo = QStringLiteral("EGRESOS");
        e.numero = QString::number(c + 1);
        e.usuario = QStringLiteral("1");
        e.cuentaBanco = QStringLiteral("1112 001 001");
        e.nombreBanco = QStringLiteral("BANCO");
        e.cheque = QString::number(1001 + c);
        // The same number goes in twice, as text in `cheque` and as an integer here. It runs from
        // 1001 for c = 0 to 1100 for c = 99, in step with the bank's counter.
        e.chequePropuesto = 1001 + c;
        e.cuentaSegunda = QStringLiteral("2112 001 001");
        e.nombreSegunda = QStringLiteral("PROVEEDORES");
        e.concepto = QStringLiteral("PAGO DE FACTURAS DE PAPELERÍA DEL MES DE MARZO");
        e.beneficiario = QStringLiteral("PAPELERÍA DEL CENTRO");
        e.paraAbono = true;
        e.total = QStringLiteral("580.00");
        for (int d = 1; d <= kDocumentos; ++d) {
            // Consecutive blocks with no overlap: c = 0 pays orders 1 to 5, c = 2 pays 11 to 15,
            // and c = 99 pays 496 to 500. An order repeated here would already be paid.
            const QString orden = QString::number(c * kDocumentos + d);
            e.renglones.append(
                {1, {}, orden, orden, QStringLiteral("PAPELERÍA DEL CENTRO"), QStringLiteral("116.00"), {}});
        }
        if (PagosGeneracion::GeneraPago(e).generado) ++generados;
    }
    if (generados != kCheques) state.SkipWithError("not every cheque was generated");
}

// What a day leaves in both databases, counted: the floor must leave the same.
std::vector<qlonglong> cuentaFilas(db::Connection& empresa, db::Connection& conta)
{
    // The position of a count is its meaning, as the two vectors are compared element by element.
    // For the floor, the day adds 100 cheques, 500 documents, 200 log lines and 900 journal lines,
    // takes off the in-process marks it put, and leaves FOLIO at 1101.
    std::vector<qlonglong> n;
    for (const char* sql : {"SELECT COUNT(*) FROM CXP_Cheques", "SELECT COUNT(*) FROM CXP_ChequesDet",
                            "SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1",
                            "SELECT COUNT(*) FROM GEN_Bitacora", "SELECT COUNT(*) FROM CON_PolizasGeneradas"})
        n.push_back(empresa.execute(QString::fromLatin1(sql)).value(0).toLongLong());
    // The last query reads a value, not a count: the FOLIO of the one bank that generaContaPagos
    // inserts.
    for (const char* sql : {"SELECT COUNT(*) FROM \"Polizas Diario\"", "SELECT COUNT(*) FROM \"Polizas En Proceso\"",
                            "SELECT FOLIO FROM BANCOS"})
        n.push_back(conta.execute(QString::fromLatin1(sql)).value(0).toLongLong());
    return n;
}

// Carries the program's counts from dia to diaCrudo. It stays empty until a SQLite run of the
// program has finished, and diaCrudo then makes no comparison.
std::vector<qlonglong>& filasDelPrograma()
{
    static std::vector<qlonglong> n;
    return n;
}

// Restores both databases, measures the cheques alone, and then, off the clock, closes the link
// and counts the rows. The time it returns is that of diaDeCheques, without the restore or the
// counting.
double dia(benchmark::State& state, bool pg)
{
    bench::DosBases& b = basesPagos(pg);
    b.restaura();
    const double t = bench::cronometra([&] { diaDeCheques(state); });
    // Lowers the flag that diaDeCheques raised before closing the link, so that neither carries
    // over into the next run in the same process.
    gConexionContablePermanente = false;
    ModContabilidad::CierraConexionContable();
    // The floor of this benchmark runs on SQLite, so the counts it is held against come from the
    // SQLite run.
    if (!pg) {
        db::Connection conta;
        conta.open(b.conta());
        filasDelPrograma() = cuentaFilas(gCnn, conta);
    }
    return t;
}

// Widens an int to sqlite3_int64 before the value is built, so that literals and loop counters
// reach ValorCrudo as one integer type.
bench::ValorCrudo entero(sqlite3_int64 v)
{
    return bench::ValorCrudo(v);
}

// The account is also written out in the SQL of `cheque` and `banco`, in the bank's row and in
// diaDeCheques, so a change here must be made there too.
const std::string kProveedor = "PAPELERÍA DEL CENTRO", kBanco = "1112 001 001";

// Cheque `n`'s journal lines, dated `dia` and stamped `hoy`: its three heading lines, one per
// document charged to the supplier, and the bank's.
std::vector<bench::ValorCrudo> lineasCheque(sqlite3_int64 n, const std::string& dia, const std::string& hoy)
{
    // First order of the cheque: 1 for n = 1, 11 for n = 3. diaCrudo works out the same number for
    // the documents, and the two must agree.
    const sqlite3_int64 primera = (n - 1) * kDocumentos + 1;
    std::vector<bench::ValorCrudo> l;
    const auto linea = [&](const std::string& cuenta, const std::string& texto, const std::string& dh, double importe,
                           sqlite3_int64 orden, sqlite3_int64 pcnc2) {
        // These 22 values follow the column order of the `lineas` insert in diaCrudo. The rows lie
        // end to end in one flat list, so a value added or dropped here would shift every later
        // one into the wrong column.
        l.insert(l.end(), {cuenta,
                           entero(3),
                           std::string("E"),
                           entero(n),
                           dia,
                           texto,
                           dh,
                           importe,
                           std::string(),
                           std::string(),
                           std::string("0"),
                           entero(orden),
                           entero(pcnc2),
                           entero(1),
                           hoy,
                           entero(0),
                           std::string(),
                           entero(0),
                           std::string("1900-01-01 00:00:00"),
                           entero(0),
                           entero(0),
                           std::string()});
    };
    // The 46-character concept is cut after 30 characters, the trailing space included, and its
    // other 16 go to the second heading line. The bank's line below carries just the first piece.
    linea("", "PAGO DE FACTURAS DE PAPELERÍA ", "", 0, 0, 1);
    linea("", "DEL MES DE MARZO", "", 0, 0, 2);
    linea("", kProveedor, "1", 0, 0, 11);
    for (sqlite3_int64 d = 1; d <= kDocumentos; ++d)
        linea("2112 001 001", "OC " + std::to_string(primera + d - 1) + " " + kProveedor, "D", 116, d, 0);
    // The bank's 580 balances the five charges of 116, and its order number, 6, follows theirs.
    linea(kBanco, "PAGO DE FACTURAS DE PAPELERÍA ", "H", 580, kDocumentos + 1, 0);
    return l;
}

// Prepares the statements off the clock, runs the 100 cheques on it, then closes the raw handles
// and reopens both databases through db::Connection to count the rows as the program's were
// counted.
double diaCrudo(benchmark::State& state)
{
    using bench::filasCrudas;
    using bench::ValorCrudo;
    bench::DosBases& b = basesPagos();
    b.restaura();
    // The program's own connection to the company is let go before the raw handle takes the file
    // over.
    gCnn.close();
    sqlite3* empresa = bench::abreCrudo(b.empresa().path);
    sqlite3* conta = bench::abreCrudo(b.conta().path);
    double t = 0;
    {
        // The enclosing block ends these two holders before sqlite3_close, which refuses with
        // SQLITE_BUSY while a prepared statement is not finalized.
        bench::SentenciasCrudas e(empresa), c(conta);
        sqlite3_stmt* enProceso =
            c.prepara("SELECT PTPOL, PNPOL FROM \"Polizas En Proceso\" WHERE BASEEMPRESA = ? AND EMPRESA = ?");
        // Looks for a live payment of any of the five orders in three places: cheques,
        // CXP_CadenaProductiva and CXP_CajaPagadora. Numbered marks let five bound values serve
        // all three IN lists, and LIMIT 1 stops at the first hit.
        sqlite3_stmt* pagadas = e.prepara(
            "SELECT 1 FROM CXP_ChequesDet D INNER JOIN CXP_Cheques C ON C.CHE_Folio = D.CHD_Folio WHERE D.CHD_Tipo = 1 "
            "AND D.CHD_Anio = 0 AND D.CHD_Referencia IN (?1, ?2, ?3, ?4, ?5) AND C.CHE_Estatus <> 'B' UNION ALL SELECT "
            "1 FROM CXP_CadenaProductivaDet D INNER JOIN CXP_CadenaProductiva C ON C.CAP_Folio = D.CPD_Folio WHERE "
            "D.CPD_TipoDoc = 1 AND D.CPD_Anio = 0 AND D.CPD_Referencia IN (?1, ?2, ?3, ?4, ?5) AND C.CAP_Estatus <> "
            "'B' UNION ALL SELECT 1 FROM CXP_CajaPagadoraDet D INNER JOIN CXP_CajaPagadora C ON C.CAJ_Folio = "
            "D.CJD_Folio WHERE D.CJD_TipoDoc = 1 AND D.CJD_Anio = 0 AND D.CJD_Referencia IN (?1, ?2, ?3, ?4, ?5) AND "
            "C.CAJ_Estatus <> 'B' LIMIT 1");
        sqlite3_stmt* chequeUsado = e.prepara(
            "SELECT 1 FROM CXP_Cheques WHERE CHE_CtaBanco = ?1 AND CHE_NoCheque = ?2 AND CHE_Transferencia = 0 UNION "
            "ALL SELECT 1 FROM CXP_CajaPagadoraReposicion WHERE CPR_CtaBanco = ?1 AND CPR_NoCheque = ?2 AND "
            "CPR_Transferencia = 0");
        sqlite3_stmt* polizaUsada =
            c.prepara("SELECT 1 FROM \"Polizas Diario\" WHERE PTPOL = 'E' AND PNPOL = ? AND PMUSUARIO = 1");
        sqlite3_stmt* cheque = e.prepara(
            "INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque, "
            "CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, "
            "CHE_ParaAbono) VALUES (?, ?, 'E', ?, '1112 001 001', ?, '2112 001 001', ?, ?, 580, 'G', 0, 1)");
        sqlite3_stmt* documentos =
            e.prepara("INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_FolioDoc, CHD_Nombre, CHD_Importe, "
                      "CHD_Referencia, CHD_Anio) VALUES " +
                      filasCrudas(kDocumentos, 7));
        // Goes from the orders to their receipts in status A and from there to the invoices. The
        // closing conditions leave alone those already paid or in status B.
        sqlite3_stmt* facturas = e.prepara(
            "UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_NoPoliza = ?1, CXP_TipoPoliza = 'E', CXP_FechaPoliza "
            "= ?2, CXP_FolioCheque = ?3, CXP_Estatus = 'P' WHERE EMP_Clave = 1 AND CXP_Tipo = 1 AND CXP_Folio IN "
            "(SELECT CEC_Folio FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = 1 AND CEC_Estatus = 'A' AND COC_Folio "
            "IN (?4, ?5, ?6, ?7, ?8)) AND CXP_Pagado = 0 AND CXP_Estatus <> 'B'");
        sqlite3_stmt* bitacora = e.prepara("INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, "
                                           "BIT_Accion, BIT_Descripcion, BIT_NombreComputadora) VALUES " +
                                           filasCrudas(2, 6));
        // The WHERE after the conflict columns limits the rule to rows with CPG_TipoDocumento
        // above 0. The row of type 0 and document 0 that comes with each cheque therefore repeats
        // 100 times without being dropped.
        sqlite3_stmt* generadas = e.prepara(
            "INSERT INTO CON_PolizasGeneradas (EMP_Clave, CPG_Ventana, CPG_TipoPoliza, CPG_NoPoliza, "
            "CPG_UsuarioConta, CPG_MesPoliza, CPG_FechaPoliza, CPG_TipoDocumento, CPG_Documento, CPG_FechaGenerada) "
            "VALUES " +
            filasCrudas(2, 10) +
            " ON CONFLICT (EMP_Clave, CPG_Ventana, CPG_TipoDocumento, CPG_Documento) WHERE CPG_TipoDocumento > 0 DO "
            "NOTHING");
        sqlite3_stmt* banco = c.prepara("UPDATE BANCOS SET FOLIO = ? WHERE CUENTA = '1112 001 001'");
        // Nine rows for a cheque: three of heading, five documents and the bank, 198 marks in all.
        // The list lineasCheque returns must have exactly that length.
        sqlite3_stmt* lineas = c.prepara(
            "INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PDH, PIMP, PBCU, PCONTAD, "
            "PCONCILIA, PCNC1, PCNC2, PMUSUARIO, PMFECHA, PDOLAR, PFLUJOE, PAGADO, FECPAGO, NOIETU, REFERENCIA1, "
            "REFERENCIA2) VALUES " +
            filasCrudas(3 + kDocumentos + 1, 22));
        sqlite3_stmt* marca =
            c.prepara("INSERT INTO \"Polizas En Proceso\" (PTPOL, PNPOL, PMUSUARIO, PMES, PFEC, BASEEMPRESA, "
                      "EMPRESA, VENTANA, ESTACION, PMFECHA, SESION) VALUES ('E', ?, 1, 3, ?, ?, 1, "
                      "'frmGeneraCheques', '', ?, ?)");
        sqlite3_stmt* quitaMarca = c.prepara(
            "DELETE FROM \"Polizas En Proceso\" WHERE PTPOL = 'E' AND PNPOL = ? AND PMUSUARIO = 1 AND PMES = 3");
        const std::string dia = "2024-03-15 00:00:00", base = b.empresa().database.toStdString();
        // The clock is read once, so the three texts made from it share one date even if the day's
        // cheques run past midnight.
        const QDateTime ahora = QDateTime::currentDateTime();
        const std::string hoy = QDateTime(ahora.date(), QTime(0, 0)).toString(u"yyyy-MM-dd HH:mm:ss").toStdString(),
                          momento = ahora.toString(u"yyyy-MM-dd HH:mm:ss").toStdString(),
                          generada = ahora.toString(u"yyyy-MM-dd HH:mm:ss.zzz").toStdString(),
                          concepto = "PAGO DE FACTURAS DE PAPELERÍA DEL MES DE MARZO";
        t = bench::cronometra([&] {
            for (sqlite3_int64 n = 1; n <= kCheques; ++n) {
                const sqlite3_int64 primera = (n - 1) * kDocumentos + 1;
                std::vector<ValorCrudo> ordenes, referencias;
                for (sqlite3_int64 o = primera; o < primera + kDocumentos; ++o) {
                    // The same five orders in two types: integers for COC_Folio in `facturas`,
                    // text for the document references in `pagadas`.
                    ordenes.emplace_back(o);
                    referencias.emplace_back(std::to_string(o));
                }
                if (bench::corre(enProceso, {base, entero(1)})) throw std::runtime_error("una póliza en proceso");
                // IMMEDIATE takes the write lock before the checks. With a plain BEGIN another
                // writer could pay one of these orders or use the cheque number between the check
                // and the insert.
                bench::ejecutaCrudo(empresa, "BEGIN IMMEDIATE");
                if (bench::corre(pagadas, referencias) || bench::corre(chequeUsado, {kBanco, entero(1000 + n)}))
                    throw std::runtime_error("una orden pagada o un cheque usado");
                // The accounting is locked second, and its check for a free entry number also runs
                // under the lock.
                bench::ejecutaCrudo(conta, "BEGIN IMMEDIATE");
                if (bench::corre(polizaUsada, {entero(n)})) throw std::runtime_error("una póliza tomada");
                bench::corre(cheque, {entero(n), dia, entero(n), entero(1000 + n), concepto, kProveedor});
                std::vector<ValorCrudo> docs;
                for (int d = 0; d < kDocumentos; ++d)
                    docs.insert(docs.end(), {entero(n), entero(1), entero(primera + d), kProveedor, 116.0,
                                             std::to_string(primera + d), entero(0)});
                bench::corre(documentos, docs);
                // The order of the list is that of the marks: ?1 the entry number, ?2 its date, ?3
                // the cheque's folio, then the orders as ?4 to ?8.
                std::vector<ValorCrudo> factura = {entero(n), dia, entero(n)};
                factura.insert(factura.end(), ordenes.begin(), ordenes.end());
                bench::corre(facturas, factura);
                const std::string descripcion = "Cheque No.: " + std::to_string(n) + " Total: 580.00";
                bench::corre(bitacora, {entero(9), momento, entero(0), entero(1), descripcion, std::string("vm"),
                                        entero(9), momento, entero(0), entero(4), descripcion, std::string("vm")});
                std::vector<ValorCrudo> polizas;
                // Two rows per cheque: type 0 with document 0, and type 20 with the cheque's
                // folio. For n = 7 they are (0, 0) and (20, 7).
                for (int documento : {0, 20})
                    polizas.insert(polizas.end(),
                                   {entero(1), std::string("frmGeneraCheques"), std::string("E"), entero(n), entero(1),
                                    entero(3), dia, entero(documento), entero(documento ? n : 0), generada});
                bench::corre(generadas, polizas);
                // Leaves the counter at the next number: cheque 1 uses 1001 and sets 1002, and
                // cheque 100 sets 1101.
                bench::corre(banco, {entero(1001 + n)});
                bench::corre(lineas, lineasCheque(n, dia, hoy));
                // Written in the same transaction as the journal lines, so neither is ever
                // committed without the other. If the run stopped between the two commits, the
                // mark would remain and `enProceso` would find it.
                bench::corre(marca, {entero(n), dia, base, generada, std::string("bench")});
                bench::ejecutaCrudo(conta, "COMMIT");
                bench::ejecutaCrudo(empresa, "COMMIT");
                // Runs outside any transaction and so commits by itself, a third commit per cheque
                // that counts in the measured time.
                bench::corre(quitaMarca, {entero(n)});
            }
        });
    }
    sqlite3_close(empresa);
    sqlite3_close(conta);
    // The floor leaves what the program left, or it bounds nothing.
    if (!filasDelPrograma().empty()) {
        db::Connection e, c;
        e.open(b.empresa());
        c.open(b.conta());
        // Compares row counts and the bank's counter, not the contents of the rows.
        if (cuentaFilas(e, c) != filasDelPrograma()) state.SkipWithError("the floor left other rows than the program");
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
    registerPayablesProcedures();
    ScopedUi ui(&respuestasPagos());
    benchmark::Initialize(&argc, argv);
    // A variable that is set but empty counts as not set, and the PostgreSQL day is left out.
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    // The program comes before the floor because the floor is checked against the counts the
    // program's run leaves.
    std::vector<bench::Medida> medidas = {{"cheques", [](benchmark::State& s) { return dia(s, false); }},
                                          {"crudo", diaCrudo}};
    if (pg) medidas.push_back({"cheques_pg", [](benchmark::State& s) { return dia(s, true); }});
    bench::enRondas(3, medidas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The names given here and below must match those in `medidas` letter for letter, as they tell
    // which measurements to compare.
    bench::sobrePiso("cheques", "crudo",
                     "a day of 100 cheques of 5 documents / raw sqlite3 written by hand, reads included", 3);
    bench::razon("cheques_pg", "cheques", "the same day of cheques, PostgreSQL / SQLite", 2);
    // Both global connections are closed before borraTodas, so that the program holds neither
    // database open by then.
    gCnn.close();
    gCnnContable.close();
    bench::DosBases::borraTodas();
    return 0;
}
