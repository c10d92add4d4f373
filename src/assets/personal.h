// The custodians' catalog (frmActivo_Personal) without its widgets: the list of active
// employees, the next key, an employee and its one department link, the add (with the
// reactivation of a discharged namesake), the name and department changes, the discharge, and
// the rows of the custodians' printout. Messages go through the Ui port in the window's words.
#pragma once

#include "catalogs/impresioncatalogo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::PersonalActivos {

struct Empleado {
    qint32 clave = 0;
    QString nombre;
    qint32 direccion = 0; // 0: no link
    QString departamento; // six digits ("000007"); empty: no link
    bool eliminado = false;
    bool existe = false;
};

// The active employees (key above 0, not discharged), by key: key and name.
QList<QPair<qint32, QString>> CargaPersonal();
// Highest key + 1, 1 for an empty table.
qint32 ClaveNueva();
// The employee with its department link (existe false when the key is not stored). Reads only.
Empleado CargaEmpleado(qint32 clave);

// The add. Returns the key the window shows afterwards: the new employee's, a namesake's
// (active: said; discharged: reactivated on Yes), or 0 when nothing was added (its message
// said why); `registrado` tells a new employee from a namesake. A key stored meanwhile by another workstation moves to
// the next free one, said to the user. The link is written only with both a directorate and a department.
qint32 Agrega(const Empleado& e, bool* registrado = nullptr);
// The name change of a stored employee (Enter in the name box).
bool CambiaNombre(qint32 clave, const QString& nombre);
// Moves the employee to another department after the question; false when nothing changed.
bool CambiaDepartamento(qint32 clave, qint32 direccion, qint32 departamento);
// The discharge: refused while the employee holds assets; asked; true when done.
bool DaDeBaja(qint32 clave);

// The printout's rows: key, name, "dire-name", "depa-name" (empty without a link or a name),
// by name; `direccion` / `departamento` 0 for any.
struct FiltroImpresion {
    bool sinDireccion = false, sinDepartamento = false;
    qint32 direccion = 0, departamento = 0;
};
QList<QStringList> RenglonesImpresion(const FiltroImpresion& f);
// The custodians' printout "CATALOGO DE PERSONAL" (frmActivo_PersonalImp): the same rows in
// name order, key and name, and the directorate and department of those that have one; an
// empty list still prints its headings and a total of 0.
DefinicionImpresion ImpresionPersonal();
ImpresionCatalogo::Resultado ImprimePersonal(const FiltroImpresion& f, PrinterControl& impresora,
                                             const QDate& hoy = QDate::currentDate());

} // namespace talvero::PersonalActivos
