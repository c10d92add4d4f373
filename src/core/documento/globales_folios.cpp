#include "core/documento/globales_folios.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/session.h"

namespace talvero::GLOBALES {
namespace {

// Races lost in a row before giving up: each one means another workstation took the folio
// between the look and the insert, and the next try looks again.
constexpr int kCarrerasPerdidas = 50;

// The lowest folio at or above `desde` that no other workstation holds.
qlonglong primerFolioLibre(db::Connection& cnn, int empresa, const QString& computadora, qlonglong desde, int clase)
{
    const db::Recordset ocupados =
        cnn.execute(QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? "
                                   "AND FOU_NombreComputadora <> ? AND FOU_Folio >= ? ORDER BY FOU_Folio"),
                    {empresa, clase, computadora, desde});
    qlonglong folio = desde;
    for (const QVariantList& fila : ocupados.rows()) {
        const qlonglong ocupado = fila.at(0).toLongLong();
        if (ocupado > folio) break;
        if (ocupado == folio) ++folio;
    }
    return folio;
}

} // namespace

qlonglong ReservaFolio(db::Connection& cnn, int empresa, const QString& computadora, bool reservar, qlonglong folio,
                       int clase)
{
    const QString estacion = computadora.trimmed();
    if (!reservar) {
        cnn.execute(QStringLiteral("DELETE FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? "
                                   "AND FOU_NombreComputadora = ?"),
                    {empresa, clase, estacion});
        return 0;
    }
    for (int carrera = 0;; ++carrera) {
        const qlonglong libre = primerFolioLibre(cnn, empresa, estacion, folio, clase);
        const db::Recordset propio = cnn.execute(
            QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? "
                           "AND FOU_NombreComputadora = ? AND FOU_Folio = ?"),
            {empresa, clase, estacion, libre});
        if (!propio.eof()) return libre;
        try {
            cnn.execute(
                QStringLiteral("INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, "
                               "FOU_Folio) VALUES (?, ?, ?, ?)"),
                {empresa, estacion, clase, libre});
            return libre;
        } catch (const db::DbError& e) {
            // Another workstation inserted the same folio first: look again from there.
            if (e.nativeNumber() != db::native::DuplicateKey || carrera >= kCarrerasPerdidas) throw;
            folio = libre;
        }
    }
}

void ReservaFolio(QString& cajaFolio, bool reservar, qlonglong folio, int clase)
{
    LiberaRecordset();
    if (!reservar) {
        ReservaFolio(gCnn, gEmpClave, gNombreComputadora, false, folio, clase);
        return;
    }
    cajaFolio = QString::number(folio);
    cajaFolio = QString::number(ReservaFolio(gCnn, gEmpClave, gNombreComputadora, true, folio, clase));
    LiberaRecordset();
}

void ReservaFolio(bool& resultado, QString& cajaFolio, bool reservar, qlonglong folio, int clase)
{
    resultado = false;
    ReservaFolio(cajaFolio, reservar, folio, clase);
    resultado = true;
}

} // namespace talvero::GLOBALES
