// The stock of one product in every warehouse at a date: what the small grid FgALMACEN beside
// the lines of a stock document shows while a product is being entered (the requisitions' new
// window; the other entries and exits window shows the same grid). Written once for both.
//
//     const auto filas = Inventario::ExistenciasPorAlmacen(gCnn, gEmpClave, codigo, QDate::currentDate());
//     ventana.MuestraExistencias(Inventario::RenglonesFgAlmacen(filas));
//
// Which kardex line counts for a warehouse: of the product's lines in that warehouse dated on
// or before the date, the one with the latest date, and of several on that date the one with
// the highest running number; its KAR_Existencia is the stock. A warehouse without such a line
// is not listed. Everything is read for the one company; a warehouse of key 0 or below is never
// listed.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

struct ExistenciaAlmacen {
    int almacen = 0;
    QString nombre;     // "ALM.S/NOMBRE" when the warehouse has no name
    Decimal existencia; // rounded to four decimals (rGenerales::Redondea4)
};

// One row per warehouse with a line at or before the date, in warehouse order: one portable
// query (the product's index on the kardex serves each warehouse with one seek).
QList<ExistenciaAlmacen> ExistenciasPorAlmacen(db::Connection& cnn, int empresa, const QString& producto,
                                               const QDate& fecha);

// The grid's text rows, columns "Alm.", "Nombre", "Exist.": one per warehouse, then a blank
// row and, when any warehouse was listed, "Total " with the sum of the stock column. Stock is
// written as plain number text.
QList<QStringList> RenglonesFgAlmacen(const QList<ExistenciaAlmacen>& existencias);

// The grid's column titles and widths in twips, as the windows lay it out.
inline const QStringList kTitulosFgAlmacen{QStringLiteral("Alm."), QStringLiteral("Nombre"), QStringLiteral("Exist.")};
inline const QList<int> kAnchosFgAlmacen{450, 2280, 600};

} // namespace talvero::Inventario
