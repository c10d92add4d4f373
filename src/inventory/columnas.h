// The columns of INV_Existencias and INV_Kardex as the posting and the replay read and write
// them: which columns each kind of line touches, and the conversion between a row of the
// tables and the in-memory rows of posicion.h. Internal to the stock area.
#pragma once

#include "core/db/trozos.h"
#include "inventory/posicion.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace talvero::db {
class Connection;
class Recordset;
class Cursor;
} // namespace talvero::db

namespace talvero::Inventario::columnas {

// The columns of INV_Existencias this area reads or writes (the key columns apart).
enum Columna : int {
    Existencia,
    Costo,
    Importe,
    UltimoMov,
    CantidadEntrada,
    ImporteEntrada,
    FechaEntrada,
    FolioEntrada,
    ForClaveEntrada,
    CostoUltimaEntrada,
    CantidadSalida,
    ImporteSalida,
    FechaSalida,
    FolioSalida,
    ForClaveSalida,
    CostoUltimaSalida,
    CantidadRecibida,
    ImporteOriginal,
    Descuentos,
    Gastos,
    // Nine columns per purchase slot, slot 1 first.
    Compra1Fecha,
    Compra1Folio,
    Compra1ForClave,
    Compra1Proveedor,
    Compra1Cantidad,
    Compra1Original,
    Compra1Descuentos,
    Compra1Gastos,
    Compra1Neto,
    Compra3Neto = Compra1Neto + 18,
    FechaInvFisico,
    FolioInvFisico,
    ForClaveInvFisico,
    CantidadAjustada,
    ImporteAjustado,
    kColumnas
};

QString Nombre(int columna);
QVariant Valor(const FilaExistencia& fila, int columna);
void Asigna(FilaExistencia& fila, int columna, const QVariant& valor);

// The columns a line of this kind writes on each of its rows (the position first).
const QList<int>& DeTipo(int tipoKardex);
// Every column: the replay writes whole rows.
const QList<int>& Todas();
// The columns the replay recomputes; the others (purchases, counts, those no posting writes)
// stay as they stood.
const QList<int>& Recalculadas();

// " EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, <columns>" for a SELECT, and the row
// read back from the current record of such a SELECT.
QString ListaSelect(const QList<int>& columnas);
FilaExistencia LeeFila(const db::Recordset& rs, const QList<int>& columnas);

// The columns of a row over the given columns, the key first, and a row's values in that order:
// what db::InsertaFilas and db::ActualizaFilas (core/db/trozos.h) take. AlCoincidir: the clause
// that makes an insert of those columns update a row that is there already.
QStringList Nombres(const QList<int>& columnas);
QStringList ColumnasFila(const QList<int>& columnas);
const QStringList& Llave();
QVariantList ValoresFila(int empresa, const QString& producto, const FilaExistencia& fila, const QList<int>& columnas);
QString AlCoincidir(const QList<int>& columnas);
// Whether a column holds another value in one row than in the other.
bool Cambia(const FilaExistencia& antes, const FilaExistencia& despues, int columna);

// Rows and lines go to the database in statements of several rows (core/db/trozos.h).
using db::Trozos;

// The columns of INV_ExiGlobal, the mirror of the position.
const QList<int>& Espejo();

// INV_Kardex: the full column list, the values of a line in that order (one of them by its place
// in the list), and a line read back.
const QStringList& ColumnasKardex();
QVariantList ValoresKardex(const LineaKardex& linea);
QVariant ValorKardex(const LineaKardex& linea, int columna);
LineaKardex LeeKardex(const db::Recordset& rs);
LineaKardex LeeKardex(const db::Cursor& rs);

} // namespace talvero::Inventario::columnas
