// ModContabilidad: the budget availability checks that refuse a document which would overspend
// an account. Before a purchase order is issued, and before a warehouse requisition is saved or
// processed, every account (and cost centre) the document charges must still have budget for
// it: budget ("Presupuestos" / "Presupuestos Adicionales", first 'P' row + first 'R' row of the
// compared months), exercised amount (balances, by the account's nature) and the amount earlier
// documents committed (company table COM_CorviPresupuestoComprometido, every month). Sources
// and months follow the company settings as in accounting/presupuesto.h.
//
// A refused document gets "No hay suficiente presupuesto para una o mas de las cuentas. La orden
// de compra no puede ser generada." and the printed reclassification notice, which lists every
// failing account with its shortfall.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::ModContabilidad {

// The check of one account: "SI" or "NO", a comma, and a plain number (point as decimal sign,
// no thousands separator, "-" when negative): the shortfall requested + exercised + committed
// - budget (0 or negative with "SI"); the requested amount itself when the account has no
// budget ("No existe un registro de presupuesto para la cuenta especificada") or no nature
// ("No se ha podido determinar la naturaleza de la cuenta"), each shown under "PRESUPUESTOS".
// fecha is the document's date (its month is compared); codes in text form, trimmed. Opens and
// closes the accounting connection. A failure shows "Error: ..." under "VALIDACION DE IMPORTE
// POR CUENTA" and answers the empty text, which every document check takes as a refusal.
QString ValidaImporteCuenta(const QDate& fecha, const QString& cuenta, const Decimal& importe, const QString& ccosto);
// The same for the lines a caller gathered (requisitions, quotations): single quotes in the
// codes are dropped, and a check per account counts only the committed rows without cost
// centre. A failure is shown and the check tried once more before it answers the empty text.
QString ValidaImporteCuentaLista(const QDate& fecha, const QString& cuenta, const Decimal& importe,
                                 const QString& ccosto);

// The result text split at its first comma: "SI"/"NO" and the number after it.
struct ResultadoPresupuesto {
    bool valido = false; // the text was well formed
    bool suficiente = false;
    Decimal faltante;
};
ResultadoPresupuesto LeeResultadoPresupuesto(const QString& resultado);

// An account whose budget falls short, as the notice prints it.
struct CuentaSinPresupuesto {
    QString cuenta;
    QString ccosto;
    Decimal faltante;
};

// The purchase-order check: the order's charged accounts come from the company procedure
// COM_CuentasImportesOC (solicitud, clave2, clave3: columns Cuenta, CCosto, Importe) and each is
// checked with ValidaImporteCuenta, with its cost centre when the company validates by account
// and cost centre (or the account requires one) and without otherwise. True lets the order go
// on. Any failing account: the refusal message and the notice ("Consecutivo de Compras: "
// consecutivoCompras), false. A failure of the check itself shows "Error: ..." under "VALIDAR
// PRESUPUESTO" and answers false. `faltantes`, when given, receives every failing account.
bool ValidaPresupuestoOC(const QDate& fecha, qint32 solicitud, qint32 clave2, qint32 clave3, double consecutivoCompras,
                         QList<CuentaSinPresupuesto>* faltantes = nullptr);

// A line the caller gathered: account, cost centre (empty for none), amount.
struct RenglonPresupuesto {
    QString cuenta;
    QString ccosto;
    Decimal importe;
};
// The check of lines the caller gives (the purchase-order windows with the quotation's keys,
// the requisition with its lines added up per account and cost centre and zeros for the four
// numbers), each by ValidaImporteCuentaLista. cotizacion, grupo, numero and solicitud are only
// printed. Refusal, notice and failures as ValidaPresupuestoOC.
bool ValidaPresupuestoSolicitud(const QDate& fecha, qint32 cotizacion, qint32 grupo, qint32 numero, qint32 solicitud,
                                const QList<RenglonPresupuesto>& renglones,
                                QList<CuentaSinPresupuesto>* faltantes = nullptr);

// The older purchase-order check, which no window calls: refuses ("Una o mas de las cuentas no
// esta registrada en Presupuestos. La orden de compra no puede ser generada.") when an account
// of the order has no budget row at all, and prints those accounts under "Cuentas sin Registro
// en Presupuesto " clave1 ", grupo " clave2 " y numero " clave3, without amounts.
bool ValidaRegistroPresupuestoOC(qint32 clave1, qint32 clave2, qint32 clave3);

// The reclassification notice's kinds: after the purchase-order check, after the lines check.
enum class AvisoPresupuesto { OrdenCompra, Solicitud, SinRegistro };
// Prints the notice on the printing control (core/platform/printer.h). titulo is the request
// number (or, without registry, the keys' text); encabezado the line under it ("Consecutivo de
// Compras: ..." or "Cotización: ..."). The customers whose company name holds "ZORUMAS" get the
// title "AVISO DE RECLASIFICACIÓN SMS " and a closing note.
void ImprimeAvisoReclasificacion(AvisoPresupuesto tipo, const QString& titulo, const QString& encabezado,
                                 const QList<CuentaSinPresupuesto>& cuentas);

} // namespace talvero::ModContabilidad
