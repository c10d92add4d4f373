#include "core/documento/globales_folios.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/sessionlock.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/session.h"

#include <optional>

namespace talvero::GLOBALES {
namespace {

// Races lost in a row before giving up: each one means another session took the folio between
// the look and the insert, and the next try looks again.
constexpr int kCarrerasPerdidas = 50;

// The rows this session holds: its token's, and those of its workstation name written without a
// token. An empty token matches no row of its own.
const QString kPropia =
    QStringLiteral("((FOU_Sesion = ? AND FOU_Sesion <> '') OR (FOU_Sesion = '' AND FOU_NombreComputadora = ?))");

// The kind whose documents number one sequence with those of `clase` (other entries and exits),
// or `clase` itself.
int hermana(int clase)
{
    if (clase == folio::OtraEntrada) return folio::OtraSalida;
    if (clase == folio::OtraSalida) return folio::OtraEntrada;
    return clase;
}

// The lowest folio at or above `desde` that no other session holds, under the kind or under the
// kind that numbers one sequence with it.
qlonglong primerFolioLibre(db::Connection& cnn, int empresa, const QString& computadora, const QString& ficha,
                           qlonglong desde, int clase)
{
    const db::Recordset ocupados =
        cnn.execute(QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave "
                                   "IN (?, ?) AND FOU_Folio >= ? AND NOT ") +
                        kPropia + QStringLiteral(" ORDER BY FOU_Folio"),
                    {empresa, clase, hermana(clase), desde, ficha, computadora});
    qlonglong folio = desde;
    for (const QVariantList& fila : ocupados.rows()) {
        const qlonglong ocupado = fila.at(0).toLongLong();
        if (ocupado > folio) break;
        if (ocupado == folio) ++folio;
    }
    return folio;
}

// Lets go what this session holds of the kind: the folio `uno` alone, or every one without it.
void sueltaPropios(db::Connection& cnn, int empresa, int clase, const QString& ficha, const QString& estacion,
                   std::optional<qlonglong> uno = std::nullopt)
{
    QVariantList valores{empresa, clase};
    if (uno) valores << *uno;
    valores << ficha << estacion;
    cnn.execute(QStringLiteral("DELETE FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? AND ") +
                    (uno ? QStringLiteral("FOU_Folio = ? AND ") : QString()) + kPropia,
                valores);
}

} // namespace

qlonglong ReservaFolio(db::Connection& cnn, int empresa, const QString& computadora, const QString& ficha,
                       bool reservar, qlonglong folio, int clase)
{
    const QString estacion = computadora.trimmed();
    if (!reservar) {
        sueltaPropios(cnn, empresa, clase, ficha, estacion);
        return 0;
    }
    for (int carrera = 0;; ++carrera) {
        const qlonglong libre = primerFolioLibre(cnn, empresa, estacion, ficha, folio, clase);
        const db::Recordset propio = cnn.execute(
            QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? AND "
                           "FOU_Folio = ? AND ") +
                kPropia,
            {empresa, clase, libre, ficha, estacion});
        if (!propio.eof()) return libre;
        try {
            cnn.execute(
                QStringLiteral("INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, "
                               "FOU_Folio, FOU_Sesion) VALUES (?, ?, ?, ?, ?)"),
                {empresa, estacion, clase, libre, ficha});
            return libre;
        } catch (const db::DbError& e) {
            // Another session inserted the same folio first: look again from there.
            if (e.nativeNumber() != db::native::DuplicateKey || carrera >= kCarrerasPerdidas) throw;
            folio = libre;
        }
    }
}

void ReservaFolio(QString& cajaFolio, bool reservar, qlonglong folio, int clase,
                  const std::function<bool(qlonglong)>& guardado)
{
    LiberaRecordset();
    if (!reservar) {
        ReservaFolio(gCnn, gEmpClave, gNombreComputadora, gFichaSesion, false, folio, clase);
        return;
    }
    // A folio is held under this session's token while its lock stands: another session takes
    // back only what a session that is gone held.
    AseguraCandadoSesion();
    cajaFolio = QString::number(folio);
    qlonglong tomado = ReservaFolio(gCnn, gEmpClave, gNombreComputadora, gFichaSesion, true, folio, clase);
    // A folio proposed from the stored ones read a moment before may have been stored since by a
    // session that held it and let it go after its commit: once held here, a folio stored
    // meanwhile shows, and the next one is held instead.
    while (guardado && guardado(tomado)) {
        sueltaPropios(gCnn, gEmpClave, clase, gFichaSesion, gNombreComputadora.trimmed(), tomado);
        tomado = ReservaFolio(gCnn, gEmpClave, gNombreComputadora, gFichaSesion, true, tomado + 1, clase);
    }
    cajaFolio = QString::number(tomado);
    LiberaRecordset();
}

void ReservaFolio(bool& resultado, QString& cajaFolio, bool reservar, qlonglong folio, int clase)
{
    resultado = false;
    ReservaFolio(cajaFolio, reservar, folio, clase);
    resultado = true;
}

qlonglong FolioDeEstaSesion(int clase)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MIN(FOU_Folio) FROM GEN_FolioUtilizado WHERE EMP_Clave = ? AND FOU_ForClave = ? AND ") +
            kPropia,
        {gEmpClave, clase, gFichaSesion, gNombreComputadora.trimmed()});
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

void SueltaFoliosDeSesionesTerminadas(db::Connection& cnn, const QString& ficha)
{
    const db::Recordset duenas = cnn.execute(
        QStringLiteral("SELECT DISTINCT FOU_Sesion FROM GEN_FolioUtilizado WHERE FOU_Sesion <> '' AND FOU_Sesion <> ?"),
        {ficha});
    for (const QVariantList& fila : duenas.rows()) {
        const QString duena = fila.at(0).toString().trimmed();
        if (!db::sessionAlive(cnn, duena))
            cnn.execute(QStringLiteral("DELETE FROM GEN_FolioUtilizado WHERE FOU_Sesion = ?"), {duena});
    }
}

QString ReservadoPorOtraSesion()
{
    return QStringLiteral("NOT ") + kPropia;
}

QVariantList ValoresReservadoPorOtraSesion()
{
    return {gFichaSesion, gNombreComputadora.trimmed()};
}

} // namespace talvero::GLOBALES
