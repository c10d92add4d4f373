// GLOBALES: date texts of report headings and the length of a month.
#pragma once

#include <QDate>
#include <QString>

namespace talvero::GLOBALES {

// The period in words for report headings: "5 de Marzo de 2024", "5 al 20 de Marzo de 2024",
// "5 de Marzo al 20 de Abril de 2024", "5 de Marzo de 2023 al 20 de Abril de 2024". A missing
// last date (or the same date twice) gives the first alone. A missing first date is reported
// ("No trae la primer fecha para convertir...") and read as the language's zero date,
// 30/12/1899, as the original goes on with it.
QString PeriodoEnLetra(const QDate& primera, const QDate& ultima);

// Days of a month, February always 28 (leap years are not considered); 30 for a month
// outside 1-12.
int DiasDelMes(int mes);

} // namespace talvero::GLOBALES
