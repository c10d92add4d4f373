// The printed official receipt: what the receipt window shows (its header boxes, total, state and
// budget lines) as the values of a ".ROF" layout by field code (payables/formato_recibooficial.h),
// printed through the layout chosen in frmFormatoImpresion. Nothing is read from the tables: the
// clerk prints what is on screen.
#pragma once

#include "core/formato/formato_impresion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace talvero::ImpresionRecibo {

// One budget line as the grid shows it.
struct Renglon {
    QString cuenta, ccosto;                                   // read from the key columns
    bool conSegundoSegmento = false;                          // the second account-segment cell is filled
    QString asignado, ejercido, comprometido, importe, saldo; // the figure cells' texts
};

struct Pantalla {
    QString folio, referencia, unidad, concepto, nombre, beneficiario;
    QDate fecha;
    QString total;         // lblTotal's caption
    bool ejercido = false; // "Saldo Ejercido" ticked
    QString poliza, tipoPoliza;
    QDate fechaEjercido;
    QString estatus; // '' committed, 'A' exercised, 'B' cancelled
    QList<Renglon> renglones;
};

// The state's caption the printout shows: "**EJERCIDO**", "**BAJA**" or "**COMPROMETIDO**".
QString TextoEstado(const QString& estatus);

Formato::RegistroImpresion Registro(const Pantalla& pantalla);

// The chooser (eligeFormato fills gImpresora and gFormato; either empty prints nothing), the
// chosen ".ROF" layout, the values, the job on the program's printing control.
Formato::Resultado Imprime(const Pantalla& pantalla, const std::function<void()>& eligeFormato);

} // namespace talvero::ImpresionRecibo
