// The expense report of the works: for the budget lines of the accounting database that match an
// account and a cost centre typed segment by segment, one line each with its assigned,
// exercised, committed and available amounts, grouped by budget item with a sum per group and a
// grand total, under a heading that carries the typed works data. Each run first stores that
// data for the account and cost centre (COM_CorviDatosRepGastos), where the investment report
// reads the released amount.
//
// The run holds the accounting connection open from the first line to the last. A line whose
// lookups fail is reported; after a lost connection answered Yes it runs once more, otherwise
// the run stops with no file. A cancelled run writes no file either.
#pragma once

#include "contracts/obras_reportes.h"

#include <QStringList>

namespace talvero::Obras {

struct DatosGastos {
    QStringList segmentosCuenta; // the boxes as typed (zero-filled), one per level
    QStringList segmentosCCosto;
    QString cuenta, ccosto;             // the codes the boxes form (text form, trimmed)
    QString nombreCuenta, nombreCCosto; // as the window shows them
    QString acuerdo, tipoInversion, oficioAutorizacion;
    QDate fechaIni, fechaFin;       // invalid: 01/01/1900
    QDate fechaIniRep, fechaFinRep; // invalid: no date
    Decimal ministrado;
    QDate fechaImpresion;
};

// One budget row of the accounting database.
struct LineaPresupuesto {
    QString cuenta, ccosto;
};

// The figures of a detail line.
struct ImportesLinea {
    QString cuenta, concepto;
    Decimal asignado, ejercido, comprometido, disponible;
};

// The title of a budget-item key at the family level the company's accounts carry (lines,
// sub-lines or sub-sub-lines); "No Registrado" when there is none.
QString BuscaTituloPartida(db::Connection& cnn, qint64 clave);

// Inserts or updates the heading row of the account and cost centre, in one statement.
void GuardaDatosRepGastos(db::Connection& cnn, const DatosGastos& d);

// The budget rows that match the typed segments, on an open accounting connection, by account
// and cost centre (every matching row, duplicates kept).
std::vector<LineaPresupuesto> LineasPresupuesto(db::Connection& contable, const DatosGastos& d);

// The group key of an account: the segment before the budget item's (or, for the VELASMO
// company, the budget item's first digit in its place: "2110" gives 2000).
qint64 ClaveGrupo(const QString& cuenta);

QString ArchivoGastos(const QString& cuenta, const QString& ccosto, const QDateTime& ahora);

class ReporteGastos {
public:
    explicit ReporteGastos(db::Connection& cnn) : cnn_(cnn) {}
    virtual ~ReporteGastos() = default;

    ResultadoReporte Genera(const DatosGastos& d, const QString& titulo,
                            const QDateTime& ahora = QDateTime::currentDateTime());
    // Writes the workbook of the lines; false when cancelled or a line failed for good.
    bool Llena(ExcelApp& x, const DatosGastos& d, const std::vector<LineaPresupuesto>& lineas);

protected:
    // The amounts of one line, on the open accounting connection.
    virtual ImportesLinea Importes(const LineaPresupuesto& linea);

private:
    db::Connection& cnn_;
    bool cancelado_ = false;
};

} // namespace talvero::Obras
