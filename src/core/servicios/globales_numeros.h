// GLOBALES: typed amounts, zero padding and the amount in words printed on cheques and
// purchase orders.
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QVariant>

namespace talvero::GLOBALES {

// A typed amount without "$", "," and blanks, read as a number, as currency (four decimals):
// "$ 1,234.50" is 1234.5. Beyond the currency range it reads as 0.
Decimal ValorMoneda(QStringView text);

// The value read as a number and written back without blanks, left-padded with zeros to the
// width (after the sign of a negative number: "-007"); a longer text comes back as it is, a
// width below 1 gives the empty text.
QString RellenaCeros(const QVariant& value, int width);

// The amount in words: "(CIENTO VEINTITRES PESOS 45/100 M.N.)" for an empty currency text.
// A currency text "DOLARES/USD" gives "(... DOLARES 45/100 USD)"; one without "/" gives
// "(... DOLARES 45/100)". Cents are truncated after adding a fifth of a cent. A negative
// amount reads as its absolute value after "MENOS ". From 10^15 up the amount cannot be put in
// words: the workstation beeps and the text is empty.
QString NumeroALetras(Decimal amount, const QString& currency = {});

} // namespace talvero::GLOBALES
