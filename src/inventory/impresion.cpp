#include "inventory/impresion.h"

#include "core/platform/printer.h"
#include "core/servicios/rgenerales.h"

namespace talvero::Inventario {

QString FechaReporte(const QDate& fecha)
{
    if (!fecha.isValid()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QChar(u'0'))
        .arg(rGenerales::Mes2Letra(fecha.month(), 1))
        .arg(fecha.year());
}

bool ImpresionCancelada()
{
    if (!sPrinter().Cancelado()) return false;
    sPrinter().ImprimeCancelacion();
    return true;
}

} // namespace talvero::Inventario
