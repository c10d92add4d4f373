// The goals' printed reports, on the purchasing report frame (purchasing/reportescompras.h):
// the goals and activities of each cost centre (frmMetasYActividadesReporte, REPMETASYACT), and
// their quarterly progress with what was spent on each in the period (frmMetasYActividades-
// AvanceRep, AVANCEMETASYACTREP). The box "txtCCostos" narrows both to one cost centre (its first
// segment); empty, every centre.
//
// What was spent: the official receipts' budget lines charged to the goal and activity (not
// cancelled, committed in the period), and the purchase orders issued in the period for requests
// whose lines carry the goal: each order line shares its total among the request's goal lines of
// its product in proportion to their quantities, the cents left by rounding going to the last,
// so the shares of a line add up to its total. A goal's row adds up its activities' figures and
// what was charged to the goal without an activity.
#pragma once

#include "budget/metas.h"
#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "purchasing/reportescompras.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::ReportesMetas {

inline constexpr char kTituloMetas[] = "Reporte de metas y actividades";
inline constexpr char kTituloAvance[] = "Reporte de avance de metas";

// A goal or activity with what was spent on it.
struct Ejercido {
    QString centro;
    Metas::Renglon renglon;
    Decimal recibos, ordenes;
};

// The goals and activities of the centre (empty: every centre) in centre and key order, with what
// was spent on each from `desde` to `hasta` (both days included).
QList<Ejercido> Ejercidos(db::Connection& cnn, const QString& centro, const QDate& desde, const QDate& hasta);

ReportesCompras::Resultado ImprimeMetas(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ImprimeAvance(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);

} // namespace talvero::ReportesMetas
