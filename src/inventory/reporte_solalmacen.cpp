/*
 * Turns the purchasing frame's filters into a warehouse request filter, writes the same criteria
 * as heading lines and lets FormatoSolAlmacen print the listing. The number it returns decides
 * between the notice of no data and a printed or cancelled result.
 */
#include "inventory/reporte_solalmacen.h"

#include "core/platform/ui.h"
#include "core/platform/printer.h"
#include "inventory/formato_solalmacen.h"

namespace talvero::ReporteSolAlmacen {

ReportesCompras::Resultado Imprime(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& impresora)
{
    SolicitudesAlmacen::Filtro filtro;
    filtro.direccion = f.direccion;
    filtro.subDireccion = f.subDireccion;
    filtro.departamento = f.departamento;
    filtro.almacen = f.textos.value(QStringLiteral("stxtCES_2")).trimmed().toInt();
    // Fills desde and hasta, so it has to run before the headings format them.
    ReportesCompras::Rango(ReportesCompras::RangoFechas::Desde1900, f.fechaIni, f.fechaFin, f.hoy(), filtro.desde,
                           filtro.hasta);
    auto todos = [](qlonglong v) { return v > 0 ? QString::number(v) : QStringLiteral("TODOS"); };
    const QStringList encabezados{QStringLiteral("Fechas          : ") +
                                      filtro.desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" al ") +
                                      filtro.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                  QStringLiteral("Dirección       : ") + todos(filtro.direccion),
                                  QStringLiteral("SubDirección    : ") + todos(filtro.subDireccion),
                                  QStringLiteral("Departamento    : ") + todos(filtro.departamento),
                                  QStringLiteral("Almacén         : ") + todos(filtro.almacen)};
    if (FormatoSolAlmacen::ImprimeListado(cnn, filtro, encabezados, f.ahora, impresora) == 0) {
        MsgBox(QString::fromUtf8(kSinDatos), vbInformation, QStringLiteral("AVISO"));
        return ReportesCompras::Resultado::SinDatos;
    }
    // Cancellation is looked at only when something was listed; an empty listing returns SinDatos
    // first.
    return impresora.Cancelado() ? ReportesCompras::Resultado::Cancelado : ReportesCompras::Resultado::Impreso;
}

} // namespace talvero::ReporteSolAlmacen
