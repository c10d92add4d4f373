// The small texts every request list, narrative and report of purchasing shares: the dates as
// lists and reports show them, the hour boxes' "HHMM" reading, the short names of request types
// and situations, and the reading of a date typed into a filter box.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace talvero::TextosSolicitud {

// "05/Mar/2024": the day, the month's three letters and the year.
QString FechaMes(const QDate& fecha);
// "05/Mar/2024 14:07".
QString FechaHora(const QDateTime& momento);
// "14:07".
QString Hora(const QDateTime& momento);

// A date counts as present when its "YYYYMMDD" form is above 20000101 (the day after the
// program's "no date" era): Null, 01/01/1900 and 01/01/2000 itself are absent.
bool FechaPresente(const QVariant& valor);
bool FechaPresente(const QDate& fecha);

// A date typed into a filter box: "dd/mm/yyyy" (one-digit day and month allowed), "ddmmyyyy" or
// "ddmmyy"; an invalid date for anything else (an empty box included).
QDate LeeFecha(const QString& texto);
// The open range of the reports: a from-date that is absent or before 01/01/2000 becomes
// 01/01/1899, such a to-date 31/12/2099.
QDate DesdeAbierto(const QDate& desde);
QDate HastaAbierto(const QDate& hasta);

// What an hour box hands over, as hour × 100 + minute: "7" is 0700, "23:59" 2359, "730" 0730,
// "0700" 0700; an empty box gives `siVacio`. Figures beyond 23:59 are kept as read.
int HoraHHMM(const QString& texto, int siVacio);

// The short names of the lists: request types 1 to 5 ("Ord.", "Urg.", "Cont.", "As.Ord.",
// "As.Urg.") and situations 1 to 5 ("Valor.", "Autor.", "Rech.", "Canc.", "Aut.S."); empty for
// any other value.
QString TipoCorto(int tipo);
QString SituacionCorta(int situacion);

} // namespace talvero::TextosSolicitud
