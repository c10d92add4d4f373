// The payables area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h): the official receipt's load, navigation, header and line writes, budget
// commitment, cancellation and the forms of its commitment-report rows. The program and the
// area's tests call registerPayablesProcedures() once at start.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QVariantList>

namespace talvero {

void registerPayablesProcedures();
// The line sources of the payments' journal entries (cheques, replenishments, chain payments);
// registerPayablesProcedures registers them too.
void registerPagosProcedures();
// One of those sources (by its procedure's name) for a payment's folio, as a statement to go with
// the payment's writes in one batch, and its lines from that statement's result. A procedure
// registered in its place has no statement (sql empty): it is called instead.
class FuenteDePago {
public:
    FuenteDePago(const QString& procedimiento, qint32 folio);
    const db::Connection::Sentencia& Sentencia() const { return sentencia_; }
    db::Recordset Lineas(const db::Recordset& leido) const;

private:
    int fuente_ = -1;
    db::Connection::Sentencia sentencia_;
};
// The lines of a receipt in few statements: each one the values COM_Corvi_CapturaReciboSolicPagoDet
// takes (either of its forms), stored as that procedure stores one.
void EscribeRenglonesRecibo(db::Connection& cnn, const QList<QVariantList>& renglones);

} // namespace talvero
