// The initialisation of a company database (frmInicializaBase, apart from its widgets): its
// operational data emptied so the company starts again with its catalogs. It refuses while
// another workstation is connected, backs the database up first, and empties everything in one
// transaction: all or nothing. Tables this database does not have are passed over.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

namespace db {
class Connection;
}

namespace InicializaBase {

inline const QString kTitulo = QStringLiteral("Inicializar Base de Datos");

// The access word typed into the window: the workstation's system-wide setting
// "Seguridad"/"PalabraInicializarBase", "VaciarBaseXZ" when unset.
QString PalabraAcceso();

// The groups of the run: the text shown while each runs and its tables, in order.
struct Grupo {
    QString texto;
    QStringList tablas;
};
const QList<Grupo>& Grupos();

// Runs the initialisation on `cnn` (the session's database): the check of other workstations,
// the backup, then the deletions. `avance` is told the progress (0 to 100) and the group's
// text. False, with the reason shown, when it was refused or failed: nothing was deleted then.
bool Ejecuta(db::Connection& cnn, const std::function<void(int, const QString&)>& avance = {});

} // namespace InicializaBase

} // namespace talvero
