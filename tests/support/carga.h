// A busy day on one company: many workstations at once, each a process of its own
// (support/procesos.h) under one workstation name, as the sessions of one terminal server, each
// doing a fixed number of rounds of the warehouse's and the treasury's work: an order's budget
// committed and the order received and posted, a requisition typed in its window, saved and
// processed, a transfer from one warehouse to the other (an other exit and an other entry typed
// in their window), and a cheque paying an order with its journal entry; over the same 20
// products and the same 5 budget lines, or each workstation over products of its own. Then the
// figures are checked: folios, stock against kardex and documents, both commitment tables,
// every document told saved stored and every refusal told in the program's words.
//
// No test framework here: the test (tests/payables/carga_estaciones_test.cpp) and the benchmark
// (bench/estaciones.cpp) run the same load.
#pragma once

#include "core/db/connection.h"
#include "payables/pagos_generacion.h"

#include <QDate>

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::test::carga {

struct Plan {
    int estaciones = 4;          // workstations, each a process
    int rondas = 2;              // rounds each
    bool mismosProductos = true; // the same 20 products for all; else three of its own each
    // The one workstation name every session shares: sessions of one terminal server.
    QString computadora = QStringLiteral("TERMINAL-01");
};

inline constexpr int kProductos = 20;
inline constexpr int kPartidas = 5;

// The company of the load on gCnn (a new company database) and its accounting database on
// `contable` (a new one, linked by Parametros.EMP_DBaseContableCta): catalogs, the five budget
// lines (accounts with a budget, destinations whose alternate budget item each one is), the
// stock the requisitions issue, and for each workstation and round an order to receive and an
// order received and invoiced to pay. Sets the session values the workstations inherit.
void PreparaEmpresa(db::Connection& contable, const Plan& plan);

struct Corrida {
    QList<QStringList> reportes; // each workstation's lines
    QStringList fallas;          // workstations that did not end well
    qint64 milisegundos = 0;     // from the start of all to the end of the last
    int guardados = 0;           // documents told saved (receipts and their postings count one)
};

// The cheque window's boxes as a clerk leaves them to pay order `orden` (one line of 116.00 to the
// supplier "2112 001 001" from the bank account "1112 001 001") on `dia`: the folio, entry number
// and cheque number the window proposes.
PagosGeneracion::EntradaPago ChequeDeOrden(qint32 orden, const QDate& dia);

// Forks the workstations (the parent's links let go, taken again after), lets them start
// together once all are connected with their windows open, and waits for them all. Each one
// reports each document as "GUARDADA <clase> <folio>" or "RECHAZADA <clase> <what the clerk was
// told>", and "MOVIDA <clase> <folio>" when the clerk was told its folio moved.
Corrida Corre(const db::ConnectionInfo& empresa, const Plan& plan);

// What the day left, checked: each disagreement as text (none: the figures hold).
QStringList Revisa(const Plan& plan, const Corrida& corrida);

} // namespace talvero::test::carga
