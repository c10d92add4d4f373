// The date box of the report windows that take a period typed over a mask: "99/99/9999", the
// places still to type shown as "_", read back as day, month and year.
#pragma once

#include <QDate>

class QLineEdit;
class QWidget;

namespace talvero {

// The box, 110 pixels at the most, showing `fecha` when one is given.
QLineEdit* CajaFechaMascara(QWidget* padre = nullptr, const QDate& fecha = {});
// The date typed into it: invalid while it holds none.
QDate FechaDeCaja(const QLineEdit* caja);

} // namespace talvero
