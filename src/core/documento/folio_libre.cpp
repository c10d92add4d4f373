/*
 * Walks the stored folios and those other sessions hold, merged in ascending order, to the first
 * gap at or above the starting folio; it reserves nothing.
 */
#include "core/documento/folio_libre.h"

#include "core/db/connection.h"
#include "core/documento/globales_folios.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::GLOBALES {

qint32 FolioLibre(db::Connection& cnn, const FoliosGuardados& guardados, int clase, qint32 desde)
{
    // The condition sits before the folio comparison, so its values must be bound first, and the
    // other-session pair last.
    const QString sql =
        QStringLiteral("SELECT %1 AS Folio FROM %2 WHERE %3%1 >= ? UNION SELECT FOU_Folio FROM GEN_FolioUtilizado "
                       "WHERE EMP_Clave = ? AND FOU_ForClave = ? AND FOU_Folio >= ? AND ")
            .arg(guardados.columna, guardados.tabla,
                 guardados.condicion.isEmpty() ? QString() : guardados.condicion + QStringLiteral(" AND ")) +
        ReservadoPorOtraSesion() + QStringLiteral(" ORDER BY 1");
    qint32 folio = desde;
    // With 10, 11 and 13 taken and desde 10, the first pass stops at 12; the query runs again from
    // 12, and a pass that moves nothing ends the loop.
    for (bool movio = true; movio;) {
        movio = false;
        db::Recordset rs = cnn.execute(sql, guardados.valores + QVariantList{folio, gEmpClave, clase, folio} +
                                                ValoresReservadoPorOtraSesion());
        for (; !rs.eof(); rs.moveNext()) {
            const qint32 ocupado = MenuModulo::NzLargo(rs.value(0));
            if (ocupado > folio) break;
            if (ocupado == folio) {
                ++folio;
                movio = true;
            }
        }
    }
    return folio;
}

} // namespace talvero::GLOBALES
