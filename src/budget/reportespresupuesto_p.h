// What the budget reports share inside the area: the account and cost-centre filter, the
// accounting connection held open for a report, its date range and the printed table.
#pragma once

#include "budget/reportespresupuesto.h"
#include "core/platform/printer.h"

namespace talvero::ReportesPresupuesto::detalle {

// Every line of the tables starts after this margin.
extern const QString kMargen;
// The amounts' mask.
QString Numero();

// The conditions of the segment boxes on the account and cost-centre columns, " AND " first;
// empty when every box is empty.
QString FiltroCuentas(QVariantList& valores, const QString& columnaCuenta, const QString& columnaCCosto,
                      const QStringList& cuentas, const QStringList& ccostos);

// Holds gCnnContable open while a report reads its figures and names (each lookup would open and
// close it otherwise); the keep-open flag goes back as it was.
class ContableAbierta {
public:
    ContableAbierta();
    ~ContableAbierta();
    ContableAbierta(const ContableAbierta&) = delete;
    ContableAbierta& operator=(const ContableAbierta&) = delete;

private:
    bool permanente_ = false;
};

// The window's range (from 01/01/1900 when the start is before it or none, to today when the end
// is); an end before the start is refused with its message, the focus on the end box.
bool LeeRango(ReportesCompras::Filtros& f, QDate& desde, QDate& hasta, const QString& titulo);
// The nothing-found message, and no job.
ReportesCompras::Resultado SinRenglones(const QString& titulo);

// One line per account and cost centre (the account's name from the accounting database when it
// is open) with the amount columns under their headings, and the TOTAL GENERAL of each column.
ReportesCompras::Resultado ImprimeTabla(PrinterControl& imp, const ReportesCompras::Filtros& f, const QString& titulo,
                                        const QDate& desde, const QDate& hasta, const QStringList& columnas,
                                        const QList<FilaCuenta>& filas);

} // namespace talvero::ReportesPresupuesto::detalle
