// A save made to fail at each of its statements in turn, in each way its engine fails (the
// failure switch of core/db/pruebas/fallas.h), with what the clerk relies on checked after every
// run: the save is whole or absent, and the clerk is told which.
//
//   BarreFallas(ui, {.prepara = [&] { /* the window opened, the data typed */ },
//                    .guarda = [&] { /* Grabar */ },
//                    .exito = {"se guardó"}, .fracaso = {"No se guardó"}});
//
// The save runs once as it would (its statements counted, the rows it leaves taken as the
// reference), then once per statement and way of failing, each time from the state before it:
// - the databases compared (the company's, and the accounting one where the save posts) hold
//   exactly what they held before the save, table by table over every table the save or the
//   failed run wrote, or exactly the reference (a save its own retry carried through), or, for a
//   save of two steps, exactly what its first step leaves (`primerPaso`, told as `parcial`);
//   where the two-database protocol leaves a pending entry for the next start to settle, `salda`
//   settles it as the next start does, and then the same holds;
// - the messages shown say which: absent, a message with one of `fracaso` (the program's words,
//   never an engine's text alone; or the busy database's alone, db::kBaseOcupada) and none with
//   `exito`; whole, one with `exito` (or, for a window that says it without a message,
//   `dijoGuardado`: a new blank document after the save), the
//   last of them being the one that counts (a document saved on the try the clerk asked for once
//   the link was back says so, in the document engine's words, whatever the save); where whether
//   the commit went through cannot be known, one with `incierto`;
// - absent, what the clerk typed is still there (`conservaCaptura`), and saving again goes
//   through whole and leaves the reference's rows;
// - no transaction is left open on the company's or the accounting connection.
// Dates and times written from the minute of the sweep's start on count as one ("now").
// TALVERO_BARRIDO_LISTA=1 in the environment lists the save's statements as they were counted. The failure is named
// in every assertion: the way, the statement's number, its database and its text.
#pragma once

#include "core/db/connection.h"
#include "core/db/pruebas/fallas.h"
#include "core/platform/ui.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace talvero::test {

struct Guardado {
    std::function<void()> prepara;
    std::function<void()> guarda;
    std::function<void()> cierra = {};
    std::function<bool()> conservaCaptura = {};
    QStringList exito;
    std::function<bool()> dijoGuardado = {};
    QStringList fracaso;
    QStringList incierto = {};
    std::function<void()> salda = {};
    // The databases compared: the company's (gCnn) always, these besides.
    QList<db::ConnectionInfo> otras = {};
    // Tables put back between runs but never compared: a window's own working state, not the
    // document's (a folio reserved for the next one, which the window lets go and takes again as it
    // goes), or a log that records every attempt by design (a kardex rebuild's start and end).
    QStringList noComparadas = {};
    // What must hold besides after every run, asserted in it (no database left over under a
    // working name, the session connected again).
    std::function<void()> revisa = {};
    // The save replaces the company's database whole (a restore over it): the sweep reads it on
    // connections it lets go after each reading, so that none of its own holds the database.
    bool reemplazaBase = false;
    // The statements made to fail (numbered from 1 among all the save's), and in which way, where
    // failing every one costs more than the suite's time (a save that builds a whole database): the
    // statement of one loop over tables fails at some of its turns, where the rest go the same way.
    // Every one with TALVERO_BARRIDO_COMPLETO=1 in the environment.
    std::function<bool(db::pruebas::Falla falla, qint64 numero, const QList<db::pruebas::Contada>& todas)> elige = {};
    // The company's database, where the session's connection is not open on it before the save
    // (a login, which opens it).
    std::optional<db::ConnectionInfo> empresa = {};
    // A save of two steps, each in its own transaction, as one click of its window runs them (a
    // requisition saved, then processed): the first step alone, and what the clerk is told when
    // only it went through. That state is one the next click completes.
    std::function<void()> primerPaso = {};
    QStringList parcial = {};
};

struct Barrido {
    int sentencias = 0; // of the save, as it runs without failing
    int corridas = 0;   // runs with a failure
};

Barrido BarreFallas(ScriptedUi& ui, const Guardado& g);

} // namespace talvero::test
