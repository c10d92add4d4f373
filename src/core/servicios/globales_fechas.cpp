// Date texts of report headings.
#include "core/servicios/globales_fechas.h"

#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"

namespace talvero::GLOBALES {
namespace {

// The language's zero date: a date at or before it counts as no date.
const QDate kFechaCero(1899, 12, 30);

bool hayFecha(const QDate& d)
{
    // The comparison is strict, so 30/12/1899 itself counts as no date.
    return d.isValid() && d > kFechaCero;
}

QString diaDeMes(const QDate& d)
{
    return QString::number(d.day()) + QStringLiteral(" de ") + rGenerales::Mes2Letra(d.month(), 2);
}

QString diaMesAnio(const QDate& d)
{
    return diaDeMes(d) + QStringLiteral(" de ") + QString::number(d.year());
}

} // namespace

QString PeriodoEnLetra(const QDate& primera, const QDate& ultima)
{
    QDate d1 = primera;
    if (!hayFecha(d1)) {
        MsgBox(QStringLiteral("No trae la primer fecha para convertir..."), vbCritical, QStringLiteral("MENSAJE"));
        // Only an invalid date is replaced. A valid one at or before the zero date is reported
        // too, but goes into the text as it stands.
        if (!d1.isValid()) d1 = kFechaCero;
    }
    const QDate& d2 = ultima;
    if (!hayFecha(d2) || d2 == d1) return diaMesAnio(d1);
    const QString anio = QStringLiteral(" de ") + QString::number(d2.year());
    // Years are compared before months, so the short forms below are reached only within one year.
    // 5/3/2023 to 20/3/2024 shares the month but is written in full; 5/3/2024 to 20/3/2024 becomes
    // "5 al 20 de Marzo de 2024".
    if (d1.year() != d2.year()) return diaMesAnio(d1) + QStringLiteral(" al ") + diaMesAnio(d2);
    if (d1.month() == d2.month()) return QString::number(d1.day()) + QStringLiteral(" al ") + diaDeMes(d2) + anio;
    return diaDeMes(d1) + QStringLiteral(" al ") + diaDeMes(d2) + anio;
}

int DiasDelMes(int mes)
{
    switch (mes) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return 28;
    default:
        return 30;
    }
}

} // namespace talvero::GLOBALES
