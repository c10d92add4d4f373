/*
 * Fills and reads a masked date box through one shared format, so both directions agree.
 */
#include "controls/ui/cajafecha.h"

#include <QLineEdit>

namespace talvero {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

} // namespace

QLineEdit* CajaFechaMascara(QWidget* padre, const QDate& fecha)
{
    auto* c = new QLineEdit(padre);
    c->setInputMask(QStringLiteral("99/99/9999;_"));
    c->setMaximumWidth(110);
    if (fecha.isValid()) c->setText(fecha.toString(kFormato));
    return c;
}

QDate FechaDeCaja(const QLineEdit* caja)
{
    // An untouched box reads as "//", which does not parse and so gives an invalid date.
    return QDate::fromString(caja->text(), kFormato);
}

} // namespace talvero
