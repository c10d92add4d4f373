// The rules of a document's lines that the material and service request and the fuel order keep
// alike: the same grid of product, account and cost-centre segments, goal and activity,
// quantity, price and amounts; the account a product proposes; the budget a line's account must
// have; the quarter's goal progress that locks product entry; the user's cost centres; the
// minimum process date of a new document; the totals with their one-cent rule; and the folding of
// repeated lines at save. Both windows' logic call these, so a rule is mended once.
//
// Everything here reads and writes through the document-window interfaces
// (core/documento/documentocaptura.h) and the session; nothing touches a widget.
#pragma once

#include "core/db/recordset.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"
#include "requests/impresion_solicitud.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

namespace talvero {

// The names of the controls both lines windows (the request's and the fuel order's) carry, which
// the rules here read and write.
namespace rcap {
inline const QString FG = QStringLiteral("FG");
inline const QString MensajeALTA = QStringLiteral("MensajeALTA");
inline const QString txtClavePROVEEDOR = QStringLiteral("txtClavePROVEEDOR");
inline const QString lblNombrePROVEEDOR = QStringLiteral("lblNombrePROVEEDOR");
inline const QString txtObservaciones = QStringLiteral("txtObservaciones");
inline const QString lblCCosto = QStringLiteral("lblCCosto");
inline const QString lblNOMCTAS = QStringLiteral("lblNOMCTAS");
inline const QString lblSUBTOTAL = QStringLiteral("lblSUBTOTAL");
inline const QString lblIMPUESTO = QStringLiteral("lblIMPUESTO");
inline const QString lblTOTAL = QStringLiteral("lblTOTAL");
inline QString txtCentroCOSTO(int i)
{
    return ControlDeArreglo(QStringLiteral("txtCentroCOSTO"), i);
}
} // namespace rcap

// The column of each role of the lines grid, set when the grid is laid out.
struct ColumnasSolicitud {
    int nivelesCuenta = 1; // A
    int nivelesCCosto = 1; // C
    int cuenta = 1;        // first account level
    int ccosto = 2;        // first cost-centre level (-1: none)
    int meta = -1, actividad = -1;
    int descripcion = 0, cantidad = 0, precio = 0, importe = 0, impuesto = 0, esprse = 0, unidad = 0, estatus = 0;
    int total = 0; // number of columns
    int ultimaCuenta() const { return cuenta + nivelesCuenta - 1; }
    int ultimoCCosto() const { return ccosto < 0 ? ultimaCuenta() : ccosto + nivelesCCosto - 1; }
};

namespace RenglonesCaptura {

// The colours of the grid: a cell the user changed or the window filled for a product (bold,
// dark blue), and the headings.
inline constexpr quint32 kAzulCambio = 0x0000C0;
inline constexpr quint32 kAzulMarino = 0x000080;

// Lays the grid out from the accounting structure (col.nivelesCuenta and col.nivelesCCosto set
// by the caller): product code (headed `tituloCodigo`), the account's segments, the cost
// centre's (shown only in the mixed mode or with no budget check), goal and activity (accounting
// link and goals on), description, quantity, price, amount, and the hidden tax, product flag and
// status around the unit. The grid keeps at least `renglonesMinimos` rows under its heading.
void PreparaRejilla(RejillaDocumento& FG, ColumnasSolicitud& col, const QString& tituloCodigo, int renglonesMinimos);

// The row's account (tipo 1) or cost centre (tipo 2) read from its segment cells; empty without
// the accounting link.
QString CodigoRenglon(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, int tipo);
// The code's segments into the row's cells of its kind.
void MuestraCodigoRenglon(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, const QString& codigo,
                          int tipo);

// The accounting structure the grid is laid out from, read on the accounting database: the
// header's cost-centre boxes made for its mask (`creaCajas` answers how many; none without a
// mask) into `cajasCentro`, and the levels of account and cost centre into `col`. False after
// its message when the accounting database cannot be opened (the window then closes); throws
// when the account structure has no levels.
bool LeeEstructuraContable(ColumnasSolicitud& col, int& cajasCentro,
                           const std::function<int(const QString&)>& creaCajas);

// The product a code names into the row's hidden cells: its stock-or-service flag ("True" or
// "False") and its purchase unit's name (8 characters, empty without one). False, nothing
// written, when no product has that code.
bool MuestraProducto(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, const QString& codigo);
// A product refused after MuestraProducto wrote it: its code, kind and unit go from the row.
void QuitaProducto(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon);

// The row's accounting data as the company's validation mode asks it before a quantity: an
// account of the last level, and the cost centre the mode needs named in the accounting
// database (always, with account and cost centre; when the account uses one, in the mixed mode).
bool DatosContablesCompletos(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon);
// Entering a row's quantity with the accounting link: when its accounting data is not complete,
// the message, the cursor back to the row's account and the entry refused; a failed lookup is
// reported and refuses it too.
void ExigeDatosContables(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, bool& cancelar);

// What F3 looks up in column `columna`: 0 the product catalogue, 1 to 5 the accounts of that
// level (with the accounting link), -1 nothing.
int NivelDeBusqueda(const ColumnasSolicitud& col, int columna);

// The question before a line is deleted with Supr: true when the user answers yes.
bool ConfirmaBorrarRenglon();
// The question when the header's cost centre changes from `anterior` to `nuevo` with lines
// captured, which then move to the new one: false when the user answers no.
bool ConfirmaCambioCentroCosto(const QString& anterior, const QString& nuevo);

// The lookup of F3 in the grid's account columns: the accounts of level `nivel` (from 1) under
// the row's upper levels, on the accounting database (the product column's is the core's
// BusquedaProducto). Empty fields for a level outside the account structure.
LocalizarCampos BusquedaCuenta(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon, int nivel);
// The same lookup for level `nivel` of an account typed in segment boxes: `arriba` holds the
// segments typed before it, which narrow the list as bound values.
LocalizarCampos BusquedaCuenta(int nivel, const QStringList& arriba);

// The texts of grid row `renglon` that the prints take, as the grid shows them.
ImpresionSolicitud::TextosRenglon TextosDe(const RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon);

// The header's cost centre joined from its boxes txtCentroCOSTO(0..cajas-1).
QString CentroCostoDeCajas(const ControlesDocumento& c, int cajas);
// Box i's text remembered for the window `ventana`'s next opening ("NivCCto" after the index).
void RecuerdaCentroCosto(const QString& ventana, const ControlesDocumento& c, int i);
// Leaving cost-centre box i: the cost centre's name into lblNOMCTAS and the box remembered; an
// unknown one is refused ("Centro de Costos no existe", the box emptied, the focus to the first
// box) and a complete one not of the user's sends the focus back to the first box. Nothing
// while nothing is typed.
void SaleDeCentroCosto(ControlesDocumento& c, int i, int cajas, const QString& ventana);

// A complete cost centre must be one of the user's (the session's list; "00" admits any only to
// the session of user id 0, opened with the built-in master passcode). False after its message.
bool CentroCostoDelUsuario(const QString& codigo);

// Line `renglon`'s goal and activity must be the cost centre `centro`'s: the refusal's text when
// either is missing, empty when both stand.
QString FaltaMetaActividad(const QString& centro, int renglon, qlonglong meta, qlonglong actividad);

// The account a product proposes, by level from 1 (a level missing stays as it is): the
// product's classification keys placed in the levels the company's settings name, then level 1
// from the budget item ("5", "2" for an item of chapter 4 and "1" otherwise, the item's first
// two characters); for ZORUMAS DE VELASMO only level 1, emptied. `departamento`, when given, goes
// into the level the company places the department in. `producto` holds LIN_Clave, SLI_Clave,
// SSL_Clave and SSS_Clave of GEN_Producto.
QMap<int, QString> CuentaPropuesta(const db::Recordset& producto, const std::optional<QString>& departamento = {});

// The budget a line's account (of the last level) must have in the accounting database, by the
// company's validation mode: account only, a budget row of an account that begins with it;
// account and cost centre, or mixed with an account that requires a cost centre, a row of
// "Presupuestos Adicionales" of such an account and that cost centre (nothing asked while the
// centre is empty); mixed with an account without cost centre, the line's centre is dropped
// (vaciaCentro) and the account-only row asked. A missing budget is refused with its message
// ("NO EXISTE PRESUPUESTO para la cuenta", or the cost centre's), unless the company captures
// without budget (EMP_CapturarSolicitudesSinPresupuesto), which accepts it without a word.
enum class Presupuesto { Hay, FaltaCuenta, FaltaCentro };
Presupuesto RevisaPresupuesto(const QString& cuenta, const QString& centro, bool& vaciaCentro);

// The account identifies exactly one account of the chart: it exists and nothing hangs below
// it (a parent account is no line's account).
bool CuentaUnica(const QString& cuenta);
// The row's account needs no cost centre (its cost-centre cells are then emptied), or the row's
// cost centre is of the last level.
bool CentroDelRenglon(RejillaDocumento& FG, const ColumnasSolicitud& col, int renglon);

// The quarter's goal progress must be captured before products are asked in the quarter the
// company's setting PAR_TrimBlock names (2 to 4): true, after its message under `titulo`, when a
// goal of the cost centre (its first segment) lacks the previous quarter's progress. The first
// quarter has no earlier progress, so setting 1 locks nothing.
bool AvanceTrimestralPendiente(const QDate& fecha, const QString& centro, const QString& titulo);

// A new document dated before the company's minimum process date: true after its message.
bool FechaAntesDeProceso(const QDate& fecha);

// The tax rate of a product (its GEN_TipoImpuesto percentage), 0 without one.
Decimal TasaImpuesto(const QString& codigo);
// The same for many products, read together: each code's rate.
QHash<QString, Decimal> TasasImpuesto(const QStringList& codigos);
// The one-cent rule: amount and tax so that their sum loses a stray cent (.01 or .99) into the
// tax. A tax of zero is never moved.
void AjustaCentavo(Decimal& base, Decimal& impuesto);

// Recomputes every line with a product (tax at the product's rate, quantity, price through
// `mascaraPrecio`, amount; with ajustaRenglones the line's stray cent goes into its tax), then
// the document's totals with their stray cent into the taxes, into lblSUBTOTAL, lblIMPUESTO and
// lblTOTAL. Answers the subtotal and taxes shown. `impuestoFijo`, when given, names the lines
// whose tax stands as it is (a stored line not changed since it was loaded) and that tax.
// `mascaraTotales` shows the three totals (the request's ".00" for a zero; the fuel order's "0.00").
struct Totales {
    Decimal subtotal, impuesto;
};
using ImpuestoFijo = std::function<std::optional<Decimal>(int renglon)>;
Totales CalculaTotales(RejillaDocumento& FG, ControlesDocumento& c, const ColumnasSolicitud& col, bool ajustaRenglones,
                       const char* mascaraPrecio, const ImpuestoFijo& impuestoFijo = {},
                       const char* mascaraTotales = "###,###.#0");

// Lines of the same stock product charged alike (account, cost centre, goal, activity and
// price) are one: their quantities go into the first and the others are removed. Services never
// fold. `capturados` (the lines captured) falls by one per line removed within it; the grid
// keeps `renglonesMinimos` rows.
void AgrupaRenglones(RejillaDocumento& FG, const ColumnasSolicitud& col, int& capturados, int renglonesMinimos);

// A line as a save writes it: every grid row with a product and a quantity above zero, its row
// number, its code through the product code's levels, its account and cost centre ("SC" each
// without the accounting link), its amount (quantity by price), tax and total (the amount shown
// plus the tax), and its goal and activity (0 without those columns).
struct LineaCapturada {
    int renglon = 0;
    QString codigo, descripcion, unidad, cuenta, centro;
    Decimal cantidad, precio, importe, impuesto, total;
    qlonglong meta = 0, actividad = 0;
};
QList<LineaCapturada> LineasAGuardar(const RejillaDocumento& FG, const ColumnasSolicitud& col);

// The message of a new document's folio moved off one another workstation took.
QString MensajeFolioCambiado(qint32 anterior, qint32 nuevo);

// A line's check run once more when it fails: each failure reported as a database error (the
// accounting connection's, when it holds one), `alFallar` run after it to reset the window's
// flags; a second failure ends it.
void ValidaConReintento(const std::function<void()>& paso, const std::function<void()>& alFallar);

} // namespace RenglonesCaptura
} // namespace talvero
