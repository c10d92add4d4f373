// The key-to-description lookup of the capture windows: does the typed warehouse, movement
// type or origin/destination exist in its catalogue, and what is it called.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace talvero::db {
class Connection;
}

namespace talvero {

class cBuscaCLAVE {
public:
    enum class Resultado { Existe, NoExiste, Error };

    // Existe, with valorDescripcion set to the row's description, when Tabla has a row whose
    // CampoClave equals ValorClave and that meets SqlRestrict (program text, may be empty, its
    // "?" marks bound to ValoresRestrict in order);
    // NoExiste with valorDescripcion emptied when it has none. The key is bound, read as a
    // number when Numerico: a key that is not a number cannot be there (NoExiste, the
    // description left as the caller passed it). A failure of the query (a table or column
    // that is not there, a lost connection) is no answer about the key: the error handler
    // reports it (and offers to reconnect) and Busca answers Error, the description untouched.
    Resultado Busca(db::Connection& Conexion, const QString& Tabla, const QString& CampoClave,
                    const QString& CampoDescripcion, const QString& SqlRestrict, const QVariant& ValorClave,
                    QString& valorDescripcion, bool Numerico = true, const QVariantList& ValoresRestrict = {}) const;
    // The callers' form: true only when the key is there. After a failure the person has
    // already seen the error, so a window that says "does not exist" on false says it after
    // the real reason; a caller that must tell them apart calls Busca.
    bool BuscaClave(db::Connection& Conexion, const QString& Tabla, const QString& CampoClave,
                    const QString& CampoDescripcion, const QString& SqlRestrict, const QVariant& ValorClave,
                    QString& valorDescripcion, bool Numerico = true, const QVariantList& ValoresRestrict = {}) const
    {
        return Busca(Conexion, Tabla, CampoClave, CampoDescripcion, SqlRestrict, ValorClave, valorDescripcion, Numerico,
                     ValoresRestrict) == Resultado::Existe;
    }
};

} // namespace talvero
