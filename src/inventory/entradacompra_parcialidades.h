// Instalments: a stored purchase receipt that delivered part of its order, marked with a payment
// request (COM_EntradaSolPago) and entered as the order's next instalment
// (COM_OrdenCompraParcialidades) with the receipt's products' subtotal, tax and total. The window
// frmEntSolicPago marks and unmarks; payables read the rows.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// The instalment test: what the order asked for of each of its products (each product once) less
// what the receipt delivered of it, added over the products. The receipt is an instalment when
// this is not 0.
Decimal DiferenciaParcialidad(db::Connection& cnn, qint32 folio, qint32 orden);
Decimal DiferenciaParcialidad(qint32 folio, qint32 orden);

// The receipt's payment-request mark, when it has one.
struct MarcaSolicitudPago {
    QDate fecha;
    QString factura;
};
std::optional<MarcaSolicitudPago> MarcaDeEntrada(qint32 folio);

struct Parcialidad {
    qint32 folio = 0; // the receipt
    qint32 orden = 0;
    QDate fecha; // the request's date
    QString referencia;
    Decimal subtotal, impuestos, total;
};

// Marks the receipt in one transaction: its request row and, while the receipt still differs from
// its order, the order's next instalment (the highest number + 1; a number another workstation
// took meanwhile moves on). A cancelled receipt is refused. Gives the instalment's number (0 when
// only the request row was written), or nullopt after the failure's message. The log follows.
std::optional<int> MarcaEntrada(const Parcialidad& p);
// Unmarks it in one transaction: its request row and its own instalment go; the order's other
// instalments keep their numbers. False after the failure's message.
bool DesmarcaEntrada(const Parcialidad& p);

} // namespace talvero::Inventario
