// ModContabilidad: the budget position of an account (and cost centre), read from the
// accounting database: the authorised and modified budget up to a month, the year's
// assignment, the exercised amount, the position record and the twelve-month table, and the
// small lookups of the company database that go with them.
//
// Which figures: per account ("Presupuestos", "Saldos Mensuales") when the company validates
// by account only (Parametros.EMP_PttosValidarSoloCuenta); per account and cost centre
// ("Presupuestos Adicionales", "Saldos Mensuales CA") when it validates by both
// (EMP_PttosValidarCuentayCCosto); otherwise per account and cost centre only for accounts that
// require a cost centre. Which months: Parametros.EMP_ComparaPresupuestoAcumulado 0 the month
// alone, 1 months 1 to the month, 2 the whole year. A budget is the first (lowest-keyed) 'P'
// row plus the first 'R' row; the exercised amount of a month is debits minus credits for a
// debit ('D') account and credits minus debits for a credit ('A') one ("d" counts as "D").
// Amounts are exact (Decimal).
//
// Unless a lookup says otherwise it opens the accounting connection on entry and closes it on
// exit; the EnConexion forms and the position records run on a connection the caller holds
// open (core/contabilidad/contabilidad_enlace.h).
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <array>

namespace talvero::ModContabilidad {

// The position of one account and cost centre.
struct DatosPresupuestoCuenta {
    bool Valido = false; // the lookup ended without an error
    QString Cuenta;
    QString CCosto;
    Decimal Presupuesto; // 'P' and 'R' budget of registered rows
    Decimal Ejercido;
    Decimal Importe;    // the requested amount the caller gave
    Decimal Disponible; // Presupuesto - (Ejercido + Importe); committed amounts are not in it
};

// Twelve months of budget and exercised amounts: index 1 to 12 the months, 13 the year's
// total, 0 unused.
struct PresupuestoMensualCuenta {
    bool Valido = false; // balances were found
    QString Cuenta;
    QString NomCuenta;
    QString CCosto;
    QString NomCCosto;
    std::array<Decimal, 14> Presupuesto{};
    std::array<Decimal, 14> Ejercido{};
};

// Budget ('P' first row + 'R' first row) of the months up to mes (0 or less: the whole year).
// Failures are reported and answer 0.
Decimal PresupuestoModificado(const QString& cuenta, const QString& ccosto, int mes);
// The same on the accounting connection the caller holds open, inside a posting or a save: a
// failure reaches the caller (db::DbError), which stops and writes nothing, since a budget that
// could not be read is no budget of 0.
Decimal PresupuestoModificadoEnConexion(const QString& cuenta, const QString& ccosto, int mes);
// The same over every 'P' row and every 'R' row (sums). Failures reach the caller (db::DbError).
Decimal PresupuestoModificadoTotal(const QString& cuenta, const QString& ccosto, int mes);
// The same over every row of any type. Failures are reported and answer 0.
Decimal PresupuestoTotal(const QString& cuenta, const QString& ccosto, int mes);
// The assignment (the first 'P' row) as the budget checks read it under
// Parametros.EMP_ComparaPresupuestoAcumulado: index 1 to 12 what a document of that month is
// compared with (0: the month's column, which holds the budget up to that month; 1: the months 1
// to it summed; 2: the twelve months summed), 13 the year's (0: December's column; 1 and 2: the
// twelve months summed, December's figure in every setting), 0 unused. The one reading of the
// assignment for every report that shows it beside its commitments. Failures show "Error: ..."
// ("ASIGNACION ANUAL") and answer zeros.
using Asignacion = std::array<Decimal, 14>;
Asignacion Asignaciones(const QString& cuenta, const QString& ccosto);
// The year's assignment: Asignaciones(cuenta, ccosto)[13].
Decimal AsignacionAnual(const QString& cuenta, const QString& ccosto);
// True when a 'P' or an 'R' row exists. Failures are reported and answer false.
bool ExistePresupuesto(const QString& cuenta, const QString& ccosto);
// The exercised amount up to the current month (the system date); 0 when the account is not in
// CUENTAS. Failures show "Error: ..." ("PRESUPUESTO EJERCIDO") and answer 0.
Decimal PresupuestoEjercido(const QString& cuenta, const QString& ccosto);

// The position record for the month mes (0: the current month) and the requested amount; on an
// open connection. Failures show "Error: ..." ("DatosPresupuesto") and answer the record with
// Valido false and the fields filled so far.
DatosPresupuestoCuenta DatosPresupuesto(const QString& cuenta, const QString& ccosto, const Decimal& importe,
                                        int mes = 0);
// The same with the budget of a cumulated comparison restricted to the months the cost
// centre's funding counts: characters 4 and 5 of the cost centre "01" state-funded
// (Parametros.EMP_Estatal), "02" federally funded (EMP_Federal). Title of failures
// "DatosPresupuestoFiltradoXIngresos".
DatosPresupuestoCuenta DatosPresupuestoFiltradoXIngresos(const QString& cuenta, const QString& ccosto,
                                                         const Decimal& importe, int mes = 0);
// The twelve months of registered budget and balances, with the names. Keeps the connection
// open for its own lookups (the keep-open flag is put back as it was on exit). A failure shows
// "Error: ..." ("VALIDACION DE PRESUPUESTO"); the failing step is tried once more, then the
// record comes back with Valido false.
PresupuestoMensualCuenta PresupuestoMensual(const QString& cuenta, const QString& ccosto);

// The account level that carries the product family of level 1 to 4 (the company settings
// EMP_PttosNivelLineaenCuenta ... EMP_PttosNivelSubSubSubLineaenCuenta); 0 for any other level.
int NivelFamiliaEnCuenta(int nivel);
// The amount already committed to the account and cost centre (column Importe of the company
// procedure COM_CuentasImportes); 0 when it answers no row. Failures go to the error handler
// and answer 0.
Decimal ImporteCuenta(const QString& cuenta, const QString& ccosto);

// The figures source of an account under the company settings: true per account and cost
// centre. EnConexion asks CUENTAS on an open connection.
bool PresupuestoPorCCosto(const QString& cuenta);
bool PresupuestoPorCCostoEnConexion(const QString& cuenta);

} // namespace talvero::ModContabilidad
