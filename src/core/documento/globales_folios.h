// Folio reservation: while a workstation captures a new document, the folio it proposes is held
// for it in GEN_FolioUtilizado, so other workstations capturing the same kind propose others.
// A folio of a kind is held by one workstation at a time: the table's key says so and a
// reservation that loses a race to another workstation moves on to the next folio.
#pragma once

#include <QString>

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

// The work itself, on a given connection, company and workstation. Reserving: the lowest
// folio at or above the one proposed that no other workstation holds becomes this
// workstation's (kept when it already was) and is returned. Releasing: every folio of the
// kind this workstation holds is let go, whatever the folio; 0 is returned.
// Database failures reach the caller.
qlonglong ReservaFolio(db::Connection& conexion, int empresa, const QString& computadora, bool reservar,
                       qlonglong folio, int clase);

// The windows' call, on gCnn for gEmpClave and gNombreComputadora: the folio box (its text)
// gets the folio proposed and then the folio held.
void ReservaFolio(QString& cajaFolio, bool reservar, qlonglong folio, int clase);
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

} // namespace talvero::GLOBALES
