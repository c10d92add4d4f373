// The commitment report of a purchase order's budget (COM_CorviReporteCompromiso, written through
// COM_Corvi_ActualizaReporteCompromisoOC): one row per account and cost centre of the order each
// time its commitment moves. The posting that pays an order, the manual paid mark and its
// withdrawal, and the cancellation of a whole order walk the order's accounts the same way; the
// cancellation of order lines writes a row per line. What the accounting database knows of the
// accounts (names, the year's budget) is read before the writing transaction opens, once per
// account, so that a save only writes the company database.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace talvero::db {
class Connection;
}

namespace talvero::Polizas {

// One account row of an order (COM_Corvi_ListaCuentasOC): what it still commits there.
struct CuentaOC {
    QString cuenta; // trimmed
    QString ccosto; // CCosto
    QString partida;
    QString soloCCosto; // the cost centre as the report keeps it
    Decimal importe;
    QDate fecha; // the order's
};
QList<CuentaOC> CuentasDeOC(db::Connection& cnn, qint32 orden);

// Account names and the year's authorised and modified budgets, by account and cost centre.
class NombresCuentas {
public:
    // Read from the accounting database (opened and closed here; nothing is read when `leer`
    // is false, and a failed reading is reported once and leaves names empty, budgets 0).
    static NombresCuentas Lee(const QList<std::pair<QString, QString>>& cuentas, bool leer = true);
    // The same on an accounting connection the caller holds open (a posting); while a day's
    // receipts step stands, each account is read once that day.
    static NombresCuentas LeeEnConexion(const QList<std::pair<QString, QString>>& cuentas);
    // Reads on that connection the accounts not read yet.
    void CompletaEnConexion(const QList<std::pair<QString, QString>>& cuentas);
    // The accounts and cost centres of a list of account rows.
    static QList<std::pair<QString, QString>> De(const QList<CuentaOC>& cuentas);

    QString nombre(const QString& cuenta) const { return nombres_.value(cuenta.trimmed()); }
    Decimal presupuesto(const QString& cuenta, const QString& ccosto) const
    {
        return presupuestos_.value(llave(cuenta, ccosto));
    }

private:
    static QString llave(const QString& cuenta, const QString& ccosto) { return cuenta.trimmed() + u'|' + ccosto; }
    QHash<QString, QString> nombres_;
    QHash<QString, Decimal> presupuestos_;
};

// One row of the report, as COM_Corvi_ActualizaReporteCompromisoOC takes its seventeen values.
struct RenglonCompromisoOC {
    QString programa, subprograma, nombreCuenta, cuenta, ccosto;
    QDate fecha;       // the order's; the month goes with it
    QDate fechaPoliza; // the day of the payment's entry; invalid: none
    qint32 orden = 0;
    QString poliza = QStringLiteral(" ");
    QString partida, beneficiario;
    Decimal importe; // negative: a release
    Decimal presupuesto;
    int conPoliza = 0;
    int marca = 0;
};
void EscribeRenglonCompromisoOC(db::Connection& cnn, const RenglonCompromisoOC& r);

// The program and sub-program that a cost-centre code names (COM_Corvi_NombreProgSProg); read
// once a day while a day's receipts step stands.
std::optional<std::pair<QString, QString>> ProgramaDeCodigo(db::Connection& cnn, const QString& codigo);
// The alternate budget item of a request's destination, when the destination has one.
std::optional<QString> PartidaAlternaDeSolicitud(db::Connection& cnn, qint32 solicitud);

// How an order's accounts move in the report: sign of the amounts, the payment's entry (none for
// a cancellation), the beneficiary text, the two last values, and the budget item of every row
// (each row's own when empty). Program names come from characters 4 and 5 of each cost centre;
// a cost centre that names none keeps the previous row's.
struct MovimientoCompromisoOC {
    int signo = 1;
    QDate fechaPoliza;
    QString poliza = QStringLiteral(" ");
    QString beneficiario;
    int conPoliza = 1;
    int marca = 0;
    std::optional<QString> partida;
};
// One row per account row given (an order's, in the order COM_Corvi_ListaCuentasOC gives them,
// or a receipt's); with no rows nothing is written. Failures reach the caller.
void ReportaCuentasOC(db::Connection& cnn, qint32 orden, const QList<CuentaOC>& cuentas,
                      const MovimientoCompromisoOC& m, const NombresCuentas& nombres);

} // namespace talvero::Polizas
