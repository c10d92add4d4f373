// Obras: the road board's works let by contract (table COM_Corvi_ControldeObra) as the three
// works windows and the works reports share them: the row of a contract or of one of its
// movements, the movement kinds, the contract totals, the budget panel "Control Presupuestal"
// and the information frame, the budget item of the commitment report, and the writes — a
// contract's registration and cancellation, a payment's capture, its payment-order number and
// its cancellation, a change and its cancellation — each one transaction through the company
// procedures of contracts/procedures.h.
//
// A contract is its row of internal folio 0 (kind "ALTA"); every later event is a further row
// of the same folio: "RE" reprogramming (a new execution period), "RA"/"RR" reprogramming with
// enlargement or reduction, "AM" enlargement, "RD" reduction, "PG" advance or estimate payment.
// Rows are cancelled ('B'), never deleted. The total of a contract adds its amount and its
// enlargements and takes its reductions away; a payment is exercised once it has a payment-order
// number. Accounts and cost centres are in their text form (segments joined by one blank).
//
// Folios are taken when the row is written, under the table's key: the highest + 1, tried again
// on a duplicate (another workstation wrote that folio meanwhile) a bounded number of times.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

namespace talvero::db {
class Connection;
class Recordset;
} // namespace talvero::db

namespace talvero::Obras {

// The movement kinds (OBR_TipoObra).
namespace tipo {
inline const QString Alta = QStringLiteral("ALTA");
inline const QString Reprogramacion = QStringLiteral("RE");
inline const QString ReprogAmpliacion = QStringLiteral("RA");
inline const QString ReprogReduccion = QStringLiteral("RR");
inline const QString Ampliacion = QStringLiteral("AM");
inline const QString Reduccion = QStringLiteral("RD");
inline const QString Pago = QStringLiteral("PG");
} // namespace tipo

// "No date" of the table.
inline const QDate kSinFecha = QDate(1900, 1, 1);

// One row of COM_Corvi_ControldeObra.
struct Renglon {
    qint32 folio = 0;
    qint32 folioInterno = 0;
    QString tipoObra;
    QString estatus = QStringLiteral("A");
    QString contrato;
    QDate fecha;
    QString oficioAutorizacion, oficioModificatorio;
    QString numeroObra, nombreObra;
    QDate ejecucionIni, ejecucionFin;
    QString rfcContratista, contratista;
    QString programa, fondo, origen, tipoInversion;
    QString cuenta, ccosto, cuentaSupervision, ccostoSupervision;
    Decimal importe;    // the contract row's amount
    Decimal importeMov; // a movement's amount, always positive
    QDate fechaMov;
    QString noReferencia, noOrdenPago, conceptoMov;

    bool activo() const { return estatus != QStringLiteral("B"); }
    // A payment whose payment-order number holds a character other than blanks.
    bool ejercido() const { return tipoObra == tipo::Pago && !noOrdenPago.trimmed().isEmpty(); }
};

Renglon LeeRenglon(const db::Recordset& rs);

// ---- Reading -----------------------------------------------------------------------------------
// The contract row of a folio, whatever its status; only when active; by contract number among
// the active contracts.
std::optional<Renglon> Contrato(db::Connection& cnn, qint32 folio);
std::optional<Renglon> ContratoActivo(db::Connection& cnn, qint32 folio);
std::optional<Renglon> ContratoPorNumero(db::Connection& cnn, const QString& contrato);
// A movement row (internal folio above 0) of any kind and status; with soloPagos only a "PG"
// row, with sinPagos only a row of another kind.
enum class Clase { Cualquiera, Pagos, Cambios };
std::optional<Renglon> Movimiento(db::Connection& cnn, qint32 folio, qint32 folioInterno,
                                  Clase clase = Clase::Cualquiera);
// Active rows of the folio, the contract row counted.
int RenglonesActivos(db::Connection& cnn, qint32 folio);

// The folio a new contract takes (the highest of every row + 1, 1 for an empty table) and the
// internal folio a new movement of the folio takes (cancelled rows counted).
qint32 FolioSiguiente(db::Connection& cnn);
qint32 FolioInternoSiguiente(db::Connection& cnn, qint32 folio);
// The highest folio of a row that is not cancelled (0 for none): where the movement windows open.
qint32 UltimoFolioActivo(db::Connection& cnn);

// ---- Totals (active rows only) -------------------------------------------------------------------
// The contract's current amount: its "ALTA" amount, plus "RA" and "AM", less "RR" and "RD".
Decimal TotalContrato(db::Connection& cnn, qint32 folio);
// The payments of the contract that carry a payment-order number.
Decimal EjercidoContrato(db::Connection& cnn, qint32 folio);
// The same over every contract of an account and cost centre.
Decimal Contratado(db::Connection& cnn, const QString& cuenta, const QString& ccosto);
Decimal EjercidoContratado(db::Connection& cnn, const QString& cuenta, const QString& ccosto);

// The information frame: the movement date of the active row with the highest internal folio
// of each group of kinds ("DD/MM/YYYY"; " " when there is none): last reprogramming (RE, RA, RR),
// enlargement (AM, RA), reduction (RD, RR) and payment (PG).
struct Informacion {
    QString reprogramacion = QStringLiteral(" "), ampliacion = QStringLiteral(" "), reduccion = QStringLiteral(" "),
            movimiento = QStringLiteral(" ");
};
Informacion CargarInformacion(db::Connection& cnn, qint32 folio);

// The kind of a change from its three ticks (1 ticked): code and the name kept in capitals;
// an empty code for any other combination.
struct TipoCambio {
    QString codigo;
    QString nombre;
};
TipoCambio TipoMovto(int re, int am, int rd);
// The name of a change kind's code ("REPROG-AMPLIACION"); empty for another code.
QString NombreTipo(const QString& codigo);
// True for the kinds that raise the contract's total (RA, AM) and lower it (RR, RD).
bool Amplia(const QString& codigo);
bool Reduce(const QString& codigo);

// The budget panel of an account and cost centre, for a contract folio and the amount its box
// shows. Presupuestado: the year's authorised and modified budget (accounting database);
// Ejercido / Contratado: of every contract of the account and cost centre; Disponible:
// Presupuestado - Contratado; Ejercido Contrato: of the folio; Saldo: the amount shown less it.
struct Panel {
    Decimal presupuestado, ejercido, contratado, disponible, ejercidoContrato, saldo;
};
Panel CalculaPanel(db::Connection& cnn, const QString& cuenta, const QString& ccosto, qint32 folio,
                   const Decimal& importeContrato);

// Amounts as the works windows show them ("###,###,##0.00") and read them back (the typed
// text without "$", "," and blanks, to the cent).
QString FormatoImporte(const Decimal& importe);
Decimal LeeImporte(const QString& texto);
// Dates as the boxes show them ("DD/MM/YYYY"; empty for no date) and read them (invalid when the
// text is no date).
QString FormatoFecha(const QDate& fecha);
QDate LeeFecha(const QString& texto);

// The budget item of the commitment report: 4 characters of the cost centre from position 10
// when the account is coupled, else 4 characters of the account from position 6.
QString PartidaPresupuestal(const QString& cuenta, const QString& ccosto, bool acoplada);
// True when the account's first segment is coupled (GEN_CuentaAcoplada).
bool CuentaAcoplada(db::Connection& cnn, const QString& cuenta);

// ---- Writing ----------------------------------------------------------------------------------
// The 35 values of COM_Corvi_SPCapturaControldeObra for a row; positions 19 to 21 carry the panel
// texts a registration or change passes (empty: 0).
QVariantList ValoresCaptura(const Renglon& r, const QStringList& textosPanel = {});

// What a write needs beside the row: the account name the window shows (commitment report).
struct Contexto {
    QString nombreCuenta;
    QStringList textosPanel; // "Presupuestado", "Ejercido" and "Saldo del Cotrato:" as shown
    // The account's budget for the year that the report row carries; when not given it is read
    // from the accounting database inside the write (a caller that has it already, or that
    // must keep off the accounting connection, gives it).
    std::optional<Decimal> presupuestoAnual;
};

// How a write ended. Rehusado: a check made inside the transaction refused it (`rehuso` says
// why, for the window to show); Fallo: the database refused it (reported by the error handler
// already). Either way no table changed.
enum class Fin { Hecho, Rehusado, Fallo };
struct Escritura {
    Fin fin = Fin::Fallo;
    QString rehuso;
    qint32 folio = 0;        // the folio written
    qint32 folioInterno = 0; // the internal folio written
    bool folioCambiado = false;
    bool hecho() const { return fin == Fin::Hecho; }
};

// Registers a contract: the row, its commitment (on the account alone when the company
// validates budgets by account only) and its commitment-report row. `r.folio` is the folio the
// window showed; folioCambiado tells that the contract took another. A contract number already
// active is refused (kNumeroUsado).
Escritura GuardaContrato(db::Connection& cnn, const Renglon& r, const Contexto& contexto);

// Cancels an active contract without active movements: status 'B', the commitment released on
// the key it was made on, a report row "** C A N C E L A D A **" with minus its amount.
// Refused with kConMovimientos while a movement is active.
Escritura BajaContrato(db::Connection& cnn, qint32 folio, const Contexto& contexto);

// A new payment (advance or estimate) of an active contract, without payment-order number; the
// amount may not exceed the contract's balance (kPagoMayorSaldo). Its internal folio is taken
// here. Only the movement fields of `pago` are read; the rest comes from the contract row.
Escritura GuardaPago(db::Connection& cnn, const Renglon& pago);
// The payment-order number of an active payment that has none: the amount becomes exercised
// (report row in the exercised column, commitment lowered by it). A payment above the
// contract's balance is refused with kPagoMayorSaldo.
Escritura RegistraOrdenPago(db::Connection& cnn, qint32 folio, qint32 folioInterno, const QString& numero,
                            const Contexto& contexto);
// Cancels an active payment; one with a payment-order number gives its exercise back (report
// row with minus the amount, commitment raised by it).
Escritura BajaPago(db::Connection& cnn, qint32 folio, qint32 folioInterno, const Contexto& contexto);

// A change of an active contract (its kind in tipoObra): the row and, when it carries an amount,
// the commitment (plus for an enlargement, minus for a reduction) and its report row. An
// enlargement above the budget still available (kAmpliacionSinDisponible) or a reduction above
// the contract's balance (kReduccionMayorSaldo) is refused. Only the movement fields of `cambio`
// are read.
Escritura GuardaCambio(db::Connection& cnn, const Renglon& cambio, const Contexto& contexto);
// Cancels an active change, reversing its budget effects; an enlargement larger than the
// contract's balance cannot be cancelled (kNoCancelaAmpliacion).
Escritura BajaCambio(db::Connection& cnn, qint32 folio, qint32 folioInterno, const Contexto& contexto);

// Messages of the writes.
inline const QString kNumeroUsado = QStringLiteral("El Numero de Contrato ya fue utilizado ");
inline const QString kFolioCambiado = QStringLiteral("El Contrato se Grabo con el Folio ");
inline const QString kConMovimientos =
    QStringLiteral("El Contrato Tiene Movimientos Registrados, Debe darlos de Baja Primero");
inline const QString kPagoMayorSaldo =
    QStringLiteral("No se puede aplicar el Pago, debido a que el saldo comprometido del contrato es menor al Importe ");
inline const QString kReduccionMayorSaldo = QStringLiteral(
    "No se puede aplicar la Reduccion, debido a que el saldo comprometido del contrato es menor al Importe ");
inline const QString kAmpliacionSinDisponible =
    QStringLiteral("No hay suficiente Saldo Disponible, para el Importe Capturado");
inline const QString kNoCancelaAmpliacion =
    QStringLiteral("No se puede cancelar la Ampliacion debido a que el saldo del Contrato es menor al Requerido");
inline const QString kFolioNoRegistrado = QStringLiteral("El Numero de Folio no Registrado o Esta dado de BAJA");
inline const QString kContratoNoRegistrado = QStringLiteral("El Numero de Contrato no Registrado o Esta dado de BAJA");
inline const QString kMovimientoCambiado =
    QStringLiteral("El movimiento ya fue modificado en otra estación, verifique");
// The payment order's number: the commitment report keeps it as its document, of this width.
inline constexpr int kLargoOrdenPago = 10;
inline const QString kOrdenPagoLarga =
    QStringLiteral("El No. de Orden de Pago no puede tener más de 10 caracteres, verifique");

} // namespace talvero::Obras
