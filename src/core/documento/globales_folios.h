// Folio reservation: while a session captures a new document, the folio it proposes is held
// for it in GEN_FolioUtilizado, so other sessions capturing the same kind propose others.
// A folio of a kind is held by one session at a time: the table's key says so and a
// reservation that loses a race to another session moves on to the next folio. Sessions are
// told apart by their token (gFichaSesion), not by the workstation's name, which two sessions
// of one terminal server share; a row without a token belongs to its workstation name, as rows
// written before the token was kept do.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace talvero::db {
class Connection;
}

namespace talvero::GLOBALES {

// Document kinds (FOU_ForClave).
namespace folio {
inline constexpr int EntradaPorCompra = 1;
inline constexpr int OtraEntrada = 2;
inline constexpr int OtraSalida = 3;
inline constexpr int Requisicion = 4;
inline constexpr int ReciboOficial = 5;
inline constexpr int SolicitudMaterial = 6;
inline constexpr int OrdenEnergeticos = 10;
inline constexpr int SolicitudAlmacen = 11;
inline constexpr int Resguardo = 16; // custody record numbers (not a document table's folio)
} // namespace folio

// The work itself, on a given connection, company and session (its workstation name and token;
// an empty token: the workstation name alone, as before tokens). Reserving: the lowest folio at
// or above the one proposed that no other session holds becomes this session's (kept when it
// already was) and is returned; other entries and exits number one sequence, so a folio another
// session holds for either kind is held for both. Releasing: every folio of the kind this session
// holds is let go, whatever the folio; 0 is returned. Database failures reach the caller.
qlonglong ReservaFolio(db::Connection& conexion, int empresa, const QString& computadora, const QString& ficha,
                       bool reservar, qlonglong folio, int clase);
// The same by the workstation name alone (no token).
inline qlonglong ReservaFolio(db::Connection& conexion, int empresa, const QString& computadora, bool reservar,
                              qlonglong folio, int clase)
{
    return ReservaFolio(conexion, empresa, computadora, QString(), reservar, folio, clase);
}

// The windows' call, on gCnn for gEmpClave, gNombreComputadora and this session's token (its
// lock taken first, as the postings take it): the folio box (its text) gets the folio proposed
// and then the folio held. `guardado`, when given, tells whether a document of the kind is
// stored under a folio: a folio held that turns out stored (by a session that held it and let it
// go after its commit, since the proposal was read) is let go and the next free one is held.
void ReservaFolio(QString& cajaFolio, bool reservar, qlonglong folio, int clase,
                  const std::function<bool(qlonglong)>& guardado = {});
// The same with the result flag some windows pass first (true once done).
void ReservaFolio(bool& resultado, QString& cajaFolio, bool reservar, qlonglong folio, int clase);

// The same on a window's own folio box: any control with text() and setText(QString).
template <class Caja> void ReservaFolio(Caja* caja, bool reservar, qlonglong folio, int clase)
{
    QString texto = caja->text();
    ReservaFolio(texto, reservar, folio, clase);
    caja->setText(texto);
}

template <class Caja> void ReservaFolio(bool& resultado, Caja* caja, bool reservar, qlonglong folio, int clase)
{
    resultado = false;
    ReservaFolio(caja, reservar, folio, clase);
    resultado = true;
}

// At a session's start: the folios held by sessions that are gone (a program that stopped
// without releasing them: its lock is gone) are let go, whatever their company or kind; the
// session `ficha` is not looked at. Rows without a token stay with their workstation name.
void SueltaFoliosDeSesionesTerminadas(db::Connection& conexion, const QString& ficha);

// The lowest folio of the kind this session holds on gCnn for gEmpClave (0 when none).
qlonglong FolioDeEstaSesion(int clase);

// For a save that looks for a free folio itself: the condition on GEN_FolioUtilizado's rows
// that another session than this one (gFichaSesion, gNombreComputadora) holds, and its values.
QString ReservadoPorOtraSesion();
QVariantList ValoresReservadoPorOtraSesion();

} // namespace talvero::GLOBALES
