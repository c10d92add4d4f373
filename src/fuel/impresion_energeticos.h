// The printed fuel order: the order as saved (its folio, date, directorate, sub-directorate,
// department, vehicle, driver and supplier, with their names) joined to what the window shows
// (the lines, totals, observations, cost centre, funding and fuel kind), as the values of a
// ".OEN" layout by field code (fuel/formato_energeticos.h), printed through the layout chosen
// in frmFormatoImpresion.
//
// The window's side, reading its boxes and grid into a Pantalla, is
// OrdenEnergeticos::cmdImprimir_Click; this side reads the database and knows the layout's codes.
// Every value is gathered before the print job starts, so a failing read prints nothing.
#pragma once

#include "core/formato/formato_impresion.h"
#include "requests/impresion_solicitud.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::ImpresionEnergeticos {

// One line of the order, as the window shows it.
struct Renglon : ImpresionSolicitud::TextosRenglon {
    QStringList segmentos;   // the account's segments as typed, level 1 first (none without the link)
    QString cuenta;          // the account read from them (empty without the link)
    QString centro;          // the line's cost centre
    QString meta, actividad; // empty without goals
};

// What the window shows of the order.
struct Pantalla {
    QString folio;
    QString subtotal, impuesto, total; // the totals as shown
    QString observaciones1, observaciones2, observaciones3;
    QString centroCosto;  // the order's cost centre
    int cuenta = 0;       // funding: 1 ESTADO, 2 FEDERACION, 4 RECURSOS PROPIOS
    int tipo = 0;         // fuel: 1 GASOLINA ... 5 GAS BUT.
    bool cuentas = false; // the grid has the account and cost-centre columns (accounting link)
    bool metas = false;   // the grid has the goal columns
    QList<Renglon> renglones;
};

// The values of the layout: the stored order with its names and supplier, the window's texts,
// its lines with their budget item. A failing read throws (db::DbError).
Formato::RegistroImpresion Registro(const Pantalla& pantalla);

// The print: the chooser (eligeFormato fills gImpresora and gFormato; either empty prints
// nothing), the chosen ".OEN" layout, the values, the job on the program's printing control.
// A failing read is told under "ERROR" and prints nothing.
Formato::Resultado Imprime(const Pantalla& pantalla, const std::function<void()>& eligeFormato);

} // namespace talvero::ImpresionEnergeticos
