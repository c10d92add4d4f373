// The key-to-description lookup of the capture windows: does the typed warehouse, movement
// type or origin/destination exist in its catalogue, and what is it called.
#pragma once

#include <QString>
#include <QVariant>

namespace talvero::db {
class Connection;
}

namespace talvero {

class cBuscaCLAVE {
public:
    // True, with valorDescripcion set to the row's description, when Tabla has a row whose
    // CampoClave equals ValorClave and that meets SqlRestrict (program text, may be empty);
    // false with valorDescripcion emptied when it has none. The key is bound, read as a number
    // when Numerico: a key that is not a number, like any failure of the query, answers false
    // and leaves valorDescripcion as the caller passed it.
    bool BuscaClave(db::Connection& Conexion, const QString& Tabla, const QString& CampoClave,
                    const QString& CampoDescripcion, const QString& SqlRestrict, const QVariant& ValorClave,
                    QString& valorDescripcion, bool Numerico = true) const;
};

} // namespace talvero
