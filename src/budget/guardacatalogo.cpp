/*
 * Turns the ways a grid save can end into one returned string: empty after the commit, the
 * callback's own refusal, or a message for a caught DbError, with a rollback before either kind of
 * message.
 */
#include "budget/guardacatalogo.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"

namespace talvero {

QString GuardaCatalogo(db::Connection& cnn, const std::function<QString()>& escribe, const QString& cambiado,
                       const QString& fallo)
{
    db::Transaccion transaccion(cnn);
    try {
        if (const QString rehuso = escribe(); !rehuso.isEmpty()) {
            transaccion.rollback();
            return rehuso;
        }
        transaccion.commit();
    } catch (const db::DbError& e) {
        transaccion.rollback();
        if (db::EsLlaveTomada(e)) return cambiado;
        return fallo + e.description();
    }
    return {};
}

} // namespace talvero
