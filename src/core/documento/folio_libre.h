// The folio a new document takes when the one it proposed is gone: the lowest free one, that no
// stored document of its kind has and no other session holds (globales_folios.h).
#pragma once

#include <QString>
#include <QVariantList>

namespace talvero::db {
class Connection;
}

namespace talvero::GLOBALES {

// Where a kind's documents are stored: the table, its folio column, and what picks the kind's
// rows in it (a condition with its values; empty: every row).
struct FoliosGuardados {
    QString tabla, columna;
    QString condicion = {};
    QVariantList valores = {};
};

// The lowest folio from `desde` that no document of `guardados` has and no other session holds
// for the kind `clase` of the company gEmpClave.
qint32 FolioLibre(db::Connection& cnn, const FoliosGuardados& guardados, int clase, qint32 desde);

} // namespace talvero::GLOBALES
