// The stock position of one product in memory, and the valuation of one kardex line against it.
// This is the arithmetic of the posting rule, written once: the posting (existencias.h) loads
// the four rows a line touches from INV_Existencias, applies the line here and writes them
// back; the replay (reproceso.h) applies a product's whole kardex here from nothing and writes
// only what changed. Nothing in this file touches the database.
//
// A line touches four rows, in this order:
//   company current    period 999999, warehouse 0
//   company year       period YYYY00 of the line's date, warehouse 0
//   warehouse current  period 999999, the line's warehouse (its counter numbers the kardex)
//   warehouse month    period YYYYMM of the line's date, the line's warehouse
// and INV_ExiGlobal receives the same values as INV_Existencias.
#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace talvero::Inventario {

inline constexpr int kPeriodoActual = 999999;

// Kardex movement kinds (KAR_Tipo).
enum TipoKardex : int { kCompra = 1, kEntrada = 2, kSalida = 12, kAjuste = 99 };

// The documents a kardex line comes from (KAR_TipoDocumento).
enum TipoDocumento : int {
    kDocEntradaCompra = 1,
    kDocEntradaSalida = 2,
    kDocRequisicion = 3,
    kDocDevRequisicion = 4,
    kDocInventarioFisico = 5,
};

// Every quantity, cost and amount of the stock tables is kept with four decimals.
Decimal Almacenable(Decimal valor);

// One of the last three purchases a stock row remembers.
struct Compra {
    QDateTime fecha;
    int folio = 0;
    int forClave = 0;
    int proveedor = 0;
    Decimal cantidad, importeOriginal, descuentos, gastos, importeNeto;
    bool operator==(const Compra&) const = default;
};

// One row of INV_Existencias as the posting and the replay see it.
struct FilaExistencia {
    int periodo = 0;
    int almacen = 0;
    bool existe = false;

    Decimal existencia, costo, importe;
    int ultimoMovKardex = 0;

    Decimal cantidadEntrada, importeEntrada, cantidadSalida, importeSalida;
    QDateTime fechaEntrada;
    int folioEntrada = 0, forClaveEntrada = 0;
    Decimal costoUltimaEntrada;
    QDateTime fechaSalida;
    int folioSalida = 0, forClaveSalida = 0;
    Decimal costoUltimaSalida;

    // Written by purchase receipts only; the replay keeps them as they stood.
    Decimal cantidadRecibida, importeOriginal, descuentos, gastos;
    std::array<Compra, 3> compras{};

    // Written by the physical-inventory adjustment; the replay keeps them as they stood.
    QDateTime fechaInvFisico;
    int folioInvFisico = 0, forClaveInvFisico = 0;
    Decimal cantidadAjustada, importeAjustado;

    bool operator==(const FilaExistencia&) const = default;
};

// One kardex line: what the document gives (the movement) and what the posting computes (the
// number and the warehouse's position after the line).
struct LineaKardex {
    int empresa = 0;
    QString producto;
    int almacen = 0;
    QDateTime fecha;
    int forClave = 0;
    int folio = 0;
    int tipo = kEntrada;   // TipoKardex
    int tipoDocumento = 0; // TipoDocumento
    int renglon = 0;       // the line's consecutive in its document
    int tesClave = 0;
    int todClave = 0;    // origin or destination; the supplier of a receipt
    QString observacion; // at most 120 characters
    QString vendidoA;    // the supplier's name, or the document's observations
    QDateTime fechaProcesada;
    Decimal cantidad;            // the adjustment's is signed: physical - theoretical
    Decimal importe;             // a receipt's net amount
    Decimal costoUnitario;       // the line's own unit cost (a receipt's net unit cost)
    bool actualizaCosto = false; // an entry of a type that averages the cost

    // Receipts: the purchase as the rows' last-purchases slots keep it.
    int proveedor = 0;
    Decimal importeOriginal, descuentos, gastos;

    // Computed by the posting.
    int consecutivo = 0;
    Decimal costo, existencia;
    QDateTime fechaMinPosterior; // the least date of this line and the later ones

    bool esEntrada() const { return tipo == kCompra || tipo == kEntrada; }
};

// The periods a line dated `fecha` posts into.
int PeriodoAnio(const QDate& fecha);
int PeriodoMes(const QDate& fecha);

// Whether a line posts anything: a product code that is empty or "0", a receipt of quantity 0
// and an adjustment of 0 that finds no row post nothing (an adjustment of 0 still stamps the
// rows that exist).
bool LineaSinEfecto(const LineaKardex& linea);

// The four rows of a line, keys already set (existe false for a row that is not there yet).
struct NivelesLinea {
    FilaExistencia* actual = nullptr;
    FilaExistencia* anio = nullptr;
    FilaExistencia* almacen = nullptr;
    FilaExistencia* mes = nullptr;
};

// Posts the line into its four rows: new position, accumulators and stamps, the warehouse
// counter; fills the line's number, cost and existence (the warehouse current row's after the
// line). Returns false when the line writes no kardex line (an adjustment of 0). Values are
// rounded to four decimals exactly as the database keeps them, so a replay in memory and a
// posting through the database give the same figures.
bool AplicaLinea(const NivelesLinea& niveles, LineaKardex& linea);

// Fills each line's least date of itself and the later lines of its product and warehouse, the
// lines being in posting order.
void FijaFechasMinimas(QList<LineaKardex>& lineas);

} // namespace talvero::Inventario
