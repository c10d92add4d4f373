// The payables area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h): the official receipt's load, navigation, header and line writes, budget
// commitment, cancellation and the forms of its commitment-report rows. The program and the
// area's tests call registerPayablesProcedures() once at start.
#pragma once

#include <QList>
#include <QVariantList>

namespace talvero {

namespace db {
class Connection;
}

void registerPayablesProcedures();
// The line sources of the payments' journal entries (cheques, replenishments, chain payments);
// registerPayablesProcedures registers them too.
void registerPagosProcedures();
// The lines of a receipt in few statements: each one the values COM_Corvi_CapturaReciboSolicPagoDet
// takes (either of its forms), stored as that procedure stores one.
void EscribeRenglonesRecibo(db::Connection& cnn, const QList<QVariantList>& renglones);

} // namespace talvero
