// Metas: the goals of a cost centre (PPT_Metas, under the centre's first segment) and the
// activities of each goal (PPT_Actividades), with the progress captured for each quarter
// (0: not captured). The requests, requisitions and fuel orders charge their lines to them, and
// with the company's blocked quarter set they stop until every goal of the centre has the
// progress of the quarter before (requests/renglones_captura.h).
//
// Goals and activities are kept together as one list per centre: a row with activity 0 is a
// goal, any other an activity of its goal. A save writes the whole list in one transaction,
// checking first that the stored rows are still those the clerk was shown; a goal or activity
// that a document names is never deleted. The progress of the quarter open to capture
// (the company's PAR_TrimCapturaAvance) is saved the same way.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QList>
#include <QString>
#include <array>

namespace talvero::Metas {

struct Renglon {
    int meta = 0;
    int actividad = 0; // 0: the goal itself
    QString descripcion;
    QString unidad;                  // an activity's unit of measure
    std::array<Decimal, 4> avance{}; // quarters 1 to 4
    bool operator==(const Renglon&) const = default;
};

// The first segment of a cost-centre code as the goals keep it ("01" of "01 01 001").
QString Centro(const QString& codigo);

// The goals of the centre with their activities, each goal followed by its own, in key order.
QList<Renglon> Lista(db::Connection& cnn, const QString& centro);

// The document that names the goal (activity 0: any of its activities) of the centre, in the
// window's words ("la solicitud 4"); empty when none does.
QString DocumentoQueUsa(db::Connection& cnn, const QString& centro, int meta, int actividad);

// The first fault of a typed list, empty when sound. Blank rows are left out.
QString Revisa(const QList<Renglon>& renglones);
bool EnBlanco(const Renglon& r);

// Writes the goals and activities of `nuevos` over those read as `leidos` in one transaction
// (the progress stays as stored). Empty when done; otherwise the message, nothing written.
QString Guarda(db::Connection& cnn, const QString& centro, const QList<Renglon>& leidos, QList<Renglon> nuevos);

// The quarter open to capture progress, 1 to 4, or 0 when the company opens none.
int TrimestreAbierto();
// Writes the progress of `trimestre` of each row of `nuevos` (the same rows as `leidos`) in one
// transaction, after checking that the stored goals and progress are still those read. A
// negative progress is refused. Empty when done; otherwise the message, nothing written.
QString GuardaAvance(db::Connection& cnn, const QString& centro, int trimestre, const QList<Renglon>& leidos,
                     const QList<Renglon>& nuevos);

// The goals of the centre still without the progress of `trimestre` (what the blocked quarter
// after it waits for).
QList<int> MetasSinAvance(db::Connection& cnn, const QString& centro, int trimestre);

} // namespace talvero::Metas
