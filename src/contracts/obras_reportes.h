// The works workbooks: the works-by-contract report (one sheet per program, each contract with
// its movements and running balance), the investment report and the authorised-budget report
// (one line per contract and one for its supervision, summed per program). The three read the
// same filters of COM_Corvi_ControldeObra (one filter frame on the windows), take their amounts
// from the works table and the accounting database, write the workbook through ExcelApp and save
// it in the program folder. A run shows its progress and can be cancelled; a cancelled or failed
// run writes no file.
//
// Typed filters are bound values and compare without trailing blanks; only active rows are read
// or summed; cost centres carry the residence in characters 1-2 and the program in 4-5.
#pragma once

#include "contracts/obras.h"

#include <QDateTime>
#include <functional>
#include <vector>

namespace talvero {
class ExcelApp;
}

namespace talvero::Obras {

struct FiltrosReporte {
    QString cuenta;     // the account boxes joined by single blanks; empty when the first is
    QString residencia; // cost-centre level 1 as typed (zero-filled)
    QString programa;   // cost-centre level 2
    QString contrato, tipoInversion, fondo, numeroObra, oficioAutorizacion, contratista;
    bool soloSupervision = false;
    QDate fechaReporte; // investment and authorised-budget headings
};

// The active rows that match, by program, contract, the contract row first and then its
// movements by date. With soloContratos only the contract ("ALTA") rows.
std::vector<Renglon> RenglonesReporte(db::Connection& cnn, const FiltrosReporte& f, bool soloContratos);

// Sums over the active rows of an account and cost centre: the contract amounts, the
// enlargements ("AM", "RA") and the reductions ("RD", "RR"); 0 when there is none.
Decimal ImporteObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto);
Decimal ImporteAmpliacionObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto);
Decimal ImporteReduccionObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto);
// The released amount the expense report stored for the account and cost centre (the cost
// centre's levels only: a sub-line after them is not compared); 0 when there is none.
Decimal ImporteMinistrado(db::Connection& cnn, const QString& cuenta, const QString& ccosto);
// The exercised budget of the account and cost centre (accounting database).
Decimal ImporteEjercidoCompro(const QString& cuenta, const QString& ccosto);

// Names of the accounting database as the reports show them: the residence ("01"), the
// residence and program ("01", "02"; "01" standing for an empty residence).
QString NombreResidencia(const QString& residencia);
QString NombrePrograma(const QString& residencia, const QString& programa);

// The name of the account the boxes form (each box as typed), empty when it does not exist; and
// whether the first level is one of the accounts coupled with cost centres.
QString NombreCuentaCajas(const QStringList& cajas);
bool AcopladaConCCosto(db::Connection& cnn, const QString& nivel1);

enum class ReporteObra { PorContrato, Inversion, PresupuestoAutorizado };

// The file a report is saved as, in the program folder, for the moment given.
QString ArchivoReporte(ReporteObra reporte, const QDateTime& ahora);

// Fill the workbook from the rows (never empty); false when the user cancelled.
bool LlenaObrasPorContrato(ExcelApp& x, const std::vector<Renglon>& renglones, const QDate& hoy);
bool LlenaInversion(ExcelApp& x, db::Connection& cnn, const std::vector<Renglon>& renglones, const FiltrosReporte& f);
bool LlenaPresupuestoAutorizado(ExcelApp& x, db::Connection& cnn, const std::vector<Renglon>& renglones,
                                const FiltrosReporte& f);

enum class FinReporte { Guardado, SinDatos, Cancelado, Fallo };
struct ResultadoReporte {
    FinReporte fin = FinReporte::Fallo;
    QString archivo; // the workbook saved (Guardado)
};

inline const QString kSinInformacion = QStringLiteral("No se encontro información con los criterios selecionados");

// A whole run: the rows, "No se encontro información ..." (titled `titulo`) when there are none,
// the workbook written with progress, saved and opened. Failures go to the error handler.
// `primerRenglon`, when given, sees the first row before the workbook is filled (the window shows
// its names while the run lasts).
ResultadoReporte GeneraReporteObra(db::Connection& cnn, ReporteObra reporte, const FiltrosReporte& f,
                                   const QString& titulo, const QDateTime& ahora = QDateTime::currentDateTime(),
                                   const std::function<void(const Renglon&)>& primerRenglon = {});

} // namespace talvero::Obras
