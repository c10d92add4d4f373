// A save killed at a random moment, again and again: the parent prepares a document, works out
// every state the save may rightly leave (before it, and after each of its transactions: the
// save run in the parent inside transactions it rolls back), then runs the save in a workstation
// of its own (support/procesos.h) and kills it (SIGKILL) at a random moment within the time the
// save takes. After each kill the database must open soundly (SQLite's integrity check), the next
// session's start settles what a two-database save left between its commits, and the tables the
// save touches must hold exactly one of those states.
#pragma once

#include "support/procesos.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace talvero::test {

struct Interrupcion {
    // The i-th document to save, written in the parent (committed).
    std::function<void(int i)> prepara;
    // The save of the i-th document, as a workstation runs it; `estable()` is called between its
    // transactions (a receipt stored and not yet posted), and the end is a state of its own.
    std::function<void(int i, const std::function<void()>& estable)> guarda;
    // In the workstation, before the save: what it opens besides gCnn (the accounting link), each
    // server session reported ("SESION " and its process id) so that the parent waits for it.
    std::function<void(Reporte&)> abre;
    // In the parent, the save's transactions nest in these (gCnnContable for a two-database save)
    // and the volcados read them: company first.
    bool dosBases = false;
    // The next session's start, in the parent after each kill (settles a two-database save).
    std::function<void()> iniciaSesion;
    // Checks that hold whatever the state (stock equals the kardex).
    std::function<void()> revisa;
    // Tables never compared: the activity log, written after the save's commit, and the folios
    // held while capturing.
    QStringList fuera{QStringLiteral("GEN_Bitacora"), QStringLiteral("GEN_FolioUtilizado")};
};

struct ResultadoInterrupcion {
    QList<int> porEstado; // kills that left each state: before, then each transaction's
    QStringList tablas;   // the tables compared
};

// Runs the save once whole in a workstation (its time is the span of the kills), then `veces`
// times killed. `info` is the company's connection information; gCnn is open on it before and
// after.
ResultadoInterrupcion Interrumpe(const db::ConnectionInfo& info, const Interrupcion& como, int veces);

// Interrumpe with what each such test asks besides: the save has the states named (the state
// before it first), it changes `tabla`, and the kills left both the state before and the whole
// save at least once. Prints how the kills fell.
void InterrumpeYRevisa(const db::ConnectionInfo& info, const Interrupcion& como, const QStringList& estados,
                       const QString& tabla, int veces = 200);

} // namespace talvero::test
