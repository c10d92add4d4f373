// The reading of the accounting database's budget and balance tables shared by the budget
// position (presupuesto.h) and the availability checks (validapresupuesto.h): one row of
// twelve months read into exact amounts, the months a comparison counts, and the exercised
// term of each month by the account's nature and the customer's rules. Everything here runs on
// an open gCnnContable and lets failures reach its caller.
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <array>
#include <exception>
#include <optional>

namespace talvero::ModContabilidad::tablas {

// Twelve monthly amounts, index 1 to 12 (0 unused).
using Meses = std::array<Decimal, 13>;

// Which budget rows: the source (per account, or per account and cost centre), the type ('P',
// 'R', or empty for any) and whether only registered rows ('S') count.
struct FiltroPresupuesto {
    QString cuenta;
    QString ccosto;
    bool porCCosto = false;
    QString tipo;
    bool soloRegistrados = false;
};

// The first (lowest-keyed) budget row of the filter; nullopt without one.
std::optional<Meses> primeraFila(const FiltroPresupuesto& filtro);
// Every budget row of the filter, summed month by month; nullopt without any row.
std::optional<Meses> sumaFilas(const FiltroPresupuesto& filtro);

// The months a comparison counts: the month alone (acumulado 0 or less), months 1 to ultimo.
// ultimo is the month itself, or 12 when the comparison takes the whole year.
struct Periodo {
    int mes = 12;
    int ultimo = 12;
    bool acumulado = false;
};
// The period of a month (1 to 12) under Parametros.EMP_ComparaPresupuestoAcumulado: 2 takes
// months 1 to 12 whatever the month.
Periodo periodoDe(int mes);
// The period's amount of a row: its month, or the months 1 to ultimo summed.
Decimal delPeriodo(const Meses& meses, const Periodo& periodo);

// Debits and credits of the months of one balances row.
struct Saldos {
    Meses debe{};
    Meses haber{};
};
// The balances row of the account (and cost centre); nullopt without one.
std::optional<Saldos> leeSaldos(const QString& cuenta, const QString& ccosto, bool porCCosto,
                                bool soloRegistrados = false);

// Nature (CNAT) and type (CTIPO) of an account, upper-cased; nullopt when it is not in CUENTAS.
struct DatosCuenta {
    QString naturaleza;
    QString tipo;
};
std::optional<DatosCuenta> leeCuenta(const QString& cuenta);

// What one month adds to the exercised amount.
enum class Termino { DebeMenosHaber, HaberMenosDebe, SoloDebe, SoloHaber, Ninguno };
// The lookups whose customer rules differ.
enum class Consulta { Basica, Ejercido, Datos, Filtrado };
// The term of an account for a lookup: by nature, and for the customers whose company name
// holds "ORQUILO" (tested first) or "ZORUMAS" also by account type in some comparisons.
// Ninguno for a nature other than "D" or "A".
Termino terminoEjercido(Consulta consulta, bool acumulado, const DatosCuenta& cuenta);
// The exercised amount of the period.
Decimal ejercidoDelPeriodo(const Saldos& saldos, const Periodo& periodo, Termino termino);

// The budget of the period: the first 'P' row plus the first 'R' row of the filter (its type
// is replaced).
Decimal presupuestoDelPeriodo(FiltroPresupuesto filtro, const Periodo& periodo);

// Shows "Error: " and the failure's text under a lookup's own title (critical icon), keeping a
// database failure's errors in gCnnContable.errors(). Called while the failure is handled:
// during a save (GLOBALES::EnGuardado) it closes the accounting connection and throws the failure
// on to the save, which stops and tells it, instead of the lookup answering its default.
void muestraError(const std::exception& e, const QString& titulo);

// The text of a failed nature lookup ("No se ha podido determinar la naturaleza de la cuenta").
QString textoSinNaturaleza();

} // namespace talvero::ModContabilidad::tablas
