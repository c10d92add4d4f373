// The supplier contract report (frmContratosRep): for each selected contract what was contracted
// against what its covered requests have bought through orders that are not cancelled, and what
// remains; a summary (one line per contract with totals) or a detail (per cost centre of a
// contract by amount, per product of a contract by product). Only orders of the contract's own
// supplier count, as the purchase-order check against the contract counts them.
//
// The rows are read whole before any job starts: nothing found says so and starts no job. The
// printing control's cancel is read after every line; a cancelled listing ends with the
// control's cancellation line.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace talvero {
class PrinterControl;
}
namespace talvero::db {
class Connection;
}

namespace talvero::Contratos {

inline const QString kTituloReporte = QStringLiteral("Reporte de Contratos");

struct FiltrosReporte {
    QString desde, hasta;               // sText1(1), sText1(2): DD/MM/YYYY as typed
    qint32 proveedor = 0;               // txtProv: 0 all
    qint32 contrato = 0;                // sText1(0): above 0, that contract and no other filter
    bool producto = true, monto = true; // chkProducto, chkMonto
    bool resumen = true;                // chkResumen (else chkDetalle)
    QDateTime ahora = QDateTime::currentDateTime();
};

enum class ResultadoReporte {
    Impreso,   // the job ended
    Cancelado, // the user cancelled: the listing ended with the cancellation line
    SinDatos,  // "No se encontraron Contratos con esos criterios, Verifique...": no job
    Rechazado, // "Debe indicar el Tipo de Contrato": no job
};

struct RenglonResumen {
    qint32 folio = 0;
    QDate fecha;
    qint32 proveedor = 0;
    QString nombre;
    Decimal contrato, comprado;
};

struct RenglonDetalle {
    qint32 folio = 0;
    QDate fecha;
    bool porProducto = false;
    qint32 proveedor = 0;
    QString nombre;
    QString ccosto; // a contract by amount
    Decimal importeContratoCC, importeCompraCC;
    QString producto, descripcion; // a contract by product (description with "," back)
    Decimal cantidadContrato, importeContrato, cantidadCompra, importeCompra;
};

// The rows of each report, in contract order (the detail: contracts by amount first).
QList<RenglonResumen> LeeResumen(db::Connection& cnn, const FiltrosReporte& f);
QList<RenglonDetalle> LeeDetalle(db::Connection& cnn, const FiltrosReporte& f);

// Imprimir: refuses without a kind, reads the rows, prints them on the control.
ResultadoReporte ImprimeReporte(db::Connection& cnn, const FiltrosReporte& f, PrinterControl& impresora);

} // namespace talvero::Contratos
