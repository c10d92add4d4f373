// Programas: the budget programs, their sub-programs (each tied to the two-digit cost-centre
// code of its departments) and the works of a sub-program, kept together in one list. A row
// with sub-program 0 is a program, one with work 0 a sub-program, any other a work. The list is
// read through the procedure GEN_ObtenerListaProgramas and written through
// GEN_ActualizaProgramas, one call a row, the whole save in one transaction: it checks first
// that the stored catalog is still the one the clerk was shown, and writes nothing when another
// session changed it meanwhile, or when a row the save would delete is named by a purchase
// order's additional data.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QString>

namespace talvero::Programas {

struct Renglon {
    int programa = 0;
    int subprograma = 0;
    int obra = 0;
    QString descripcion;
    QString centro; // the sub-program's cost-centre code; empty for programs and works
    bool operator==(const Renglon&) const = default;
};

// Registers GEN_ObtenerListaProgramas (arguments: a cost-centre code, empty for all; the
// programs, sub-programs and works in key order, a program listed when one of its sub-programs
// is the centre's) and GEN_ActualizaProgramas (Accion 3 writes the row of the keys, Accion 4
// deletes it; then the program, sub-program and work keys, the description and the centre).
void RegistraProcedimientos();

// The catalog as the procedure lists it, for one cost centre or (empty) all of them.
QList<Renglon> Lista(db::Connection& cnn, const QString& centro = {});

// The first fault of a list typed by the clerk, in the window's words; empty when sound.
// Blank rows (no key and no description) are left out before the check.
QString Revisa(const QList<Renglon>& renglones);

// Writes `nuevos` over the whole catalog that was read as `leidos` in one transaction: rows gone
// from the list are deleted (works first), the others written. Empty when done; otherwise the
// message, and nothing written.
QString Guarda(db::Connection& cnn, const QList<Renglon>& leidos, QList<Renglon> nuevos);

// A row without keys nor description: what the grid's spare rows hold.
bool EnBlanco(const Renglon& r);

} // namespace talvero::Programas
