// The official receipt ("Recibo Oficial") as the database keeps it and as its windows show it: an
// expense without purchase order made payable, with its budget lines, withholdings and invoices.
// One header of COM_CorviReciboSolicPago, its budget lines of COM_CorviReciboSolicPagoD, its
// withholdings of COM_CorviReciboSolicPagoRet (types 3 and 5) and its invoices as rows of kind 2
// of CXP_DetalleFacturas. Everything here works on values and on a connection the caller names,
// never on a widget: the receipt window (recibooficial.h), the road-board window, the payables
// and the tests call these routines. The stored procedures they call live in procedures.cpp.
//
// States (SPA_Estatus): '' committed, 'A' exercised (journal entry number, type and date), 'B'
// cancelled (its rows stay). A new receipt is saved committed, which commits its budget, or
// exercised when its journal-entry data are given; a committed one is exercised later by saving
// it with those data; an exercise is undone back to committed; any live receipt is cancelled.
//
// Files by topic: recibooficial_datos.cpp (types, totals, budget item and chapter, budget figures,
// load and navigation, the activity-log summary), recibooficial_guarda.cpp (the save, the undo of
// an exercise and the cancellation, each one transaction).
#pragma once

#include "core/base/decimal.h"
#include "inventory/entradacompra_datos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero {
class cCuerpoDetalle;
namespace db {
class Connection;
}
} // namespace talvero

namespace talvero::Recibos {

inline constexpr char kTitulo[] = "RECIBO OFICIAL";
inline constexpr int kTipoFactura = 2; // CXP_Tipo of a receipt's invoices (no company: EMP_Clave 0)
inline constexpr char kPrefijoArchivo[] = "ROF_";
inline constexpr int kRenglonesIniciales = 28; // budget lines a blank receipt offers
inline constexpr int kRetencionesIniciales = 5;

// ---- Types -------------------------------------------------------------------------------------

// The nine receipt types (SPA_Tipo), in the order of the type list, with what each one changes.
struct TipoRecibo {
    int clave = 1;
    const char* nombre = "";
    bool comparaFacturas = false;   // the invoices must add up to the receipt total
    bool porComprobar = false;      // needs the account of expenses to be accounted for
    bool retenciones = false;       // withholdings are captured and stored
    bool excedePresupuesto = false; // a line may exceed its budget, and go without cost centre
};
const QList<TipoRecibo>& TiposRecibo();
// The type of a key; type 1 for any key outside 1 to 9.
const TipoRecibo& Tipo(int clave);

// The capture modes of a new receipt: previous year (saved exercised, no commitment, its report
// rows through ...Ant), initial balances (no commitment, rows through ...SaldoIni).
enum class Modo { Normal, Anterior, SaldosIniciales };

// ---- The receipt -------------------------------------------------------------------------------

struct RenglonRecibo {
    QString ur, prog, dpto; // the road-board lines' responsible unit, program and department
    QString cuenta;         // SPD_Cuenta
    QString ccosto;         // SPD_CCosto ('' when the line takes none)
    QString partida;        // SPD_Partida: the account's segment at the company's budget-item level
    int meta = 0;           // goal and activity of the cost centre (0 without goals)
    int actividad = 0;
    Decimal asignado, ejercido, comprometido, importe, saldo; // as shown at capture
    QString nombreCuenta; // the account's name for the report rows (looked up before the save)
};

struct RetencionRecibo {
    QString cuenta;
    Decimal importe;
};

struct DatosRecibo {
    qint32 folio = 0;
    QString referencia; // SPA_ReferenciaAlt, digits
    QString unidadResp, concepto, nombre, beneficiario;
    QDate fecha; // SPA_FechaComprometido
    int tipo = 1;
    QString cuentaProv, cuentaXComprobar, cuentaIVA;
    Decimal importeIVA;
    QString estatus; // '', 'A' or 'B'
    QString poliza;  // the journal entry's number as text; '' while not exercised
    QString tipoPol;
    QDate fechaEjercido;
    bool comprometido = false; // SPA_Comprometido: it holds its lines' budget committed
    QString cuenta;            // SPA_Cuenta: the road-board receipt's one account
    QString nombreCuenta;      // that account's name, as the road-board window shows it
    bool acoplada = false;     // the road-board receipt's account keeps its budget per cost centre
    QList<RenglonRecibo> renglones;
    QList<RetencionRecibo> retenciones;
    QList<Inventario::FacturaEntrada> facturas;

    // The journal entry's number (0 when none).
    qint32 numeroPoliza() const;
};

// ---- The two windows' receipts ---------------------------------------------------------------

// What sets the road-board window's receipts apart from the general window's when they are saved,
// exercised, undone and cancelled; the rest is one routine for both.
struct VarianteRecibo {
    QString encabezado;       // the header procedure
    QString compromiso;       // the commitment procedure
    bool porUnidad = false;   // header of 13 values (numeric reference, SPA_Cuenta); lines sent as
                              // U.R., Prog, Dpto and Partida with the line account
    bool conAcoplada = false; // the receipt's coupled flag goes with its lines, commitment and rows
    bool programas = false;   // the report rows name the program of each line's Prog
    bool retencionesYFacturas = true;
    bool bitacora = true; // the activity-log line
    static const VarianteRecibo& General();
    static const VarianteRecibo& Caminos();
};

// ---- Totals ------------------------------------------------------------------------------------

Decimal SumaRenglones(const QList<RenglonRecibo>& renglones);
Decimal SumaRetenciones(const QList<RetencionRecibo>& retenciones);
// The receipt total: the lines plus the separated VAT less the withholdings (of the types that
// carry them): what the window shows, what the invoices are compared with and what is paid.
Decimal TotalRecibo(const DatosRecibo& recibo);
// Figures as the budget grid shows them ("#,###,###,###.#0": 0.5 shows ".50"), as the totals
// show them ("#,##0.00") and the balance ("#,###,###,###.#0" above zero, a plain number else).
QString TextoCifra(const Decimal& d);
QString TextoTotal(const Decimal& d);
QString TextoSaldo(const Decimal& d);

// ---- Budget item, chapter, archive -------------------------------------------------------------

// The account segment that holds the budget item (the company's EMP_PttosNivelPartidaenCuenta
// chooses the line, sub-line, ... level); 0 when none is set.
int NivelPartida();
// The account's budget item ('' when the company sets no level).
QString PartidaDeCuenta(const QString& cuenta);
// The budget chapter of a budget item: 1000 times its first digit; "Error" without a level.
QString Capitulo(const QString& partida);
// "\2025\12 Diciembre\Cap 3000\": the archive folder of a receipt's invoices, by its date and the
// chapter of its last budget line.
QString CarpetaFacturas(const DatosRecibo& recibo);

// ---- Budget figures ----------------------------------------------------------------------------

struct FigurasPresupuesto {
    Decimal asignado, ejercido, comprometido;
};
// The figures of a line when its keys are complete: the modified budget up to the receipt's month
// (the whole year when the company compares the whole year), the exercised amount of the
// accounting database and the amount committed in the company's database. The accounting
// connection is opened and closed around each figure unless the caller keeps it open.
FigurasPresupuesto Figuras(const QString& cuenta, const QString& ccosto, const QDate& fechaRecibo);

// ---- Load and navigation -----------------------------------------------------------------------

// The stored receipt of a folio, or, with a reference, the live receipt that carries it; with its
// lines, withholdings and live invoices (the archive's folder put before their paths). nullopt
// when there is none.
std::optional<DatosRecibo> CargaRecibo(db::Connection& cnn, qint32 folio, const QString& referencia = {});
// The stored withholdings' total of a receipt.
Decimal RetencionesGuardadas(db::Connection& cnn, qint32 folio);

enum class Navegacion { Primero = 1, Anterior = 2, Siguiente = 3, Ultimo = 4 };
// The folio of the first, previous, next or last receipt; nullopt when there is none.
std::optional<qint32> FolioVecino(db::Connection& cnn, Navegacion donde, qint32 actual);
// The highest folio + 1 (1 for an empty table).
qint32 SiguienteFolio(db::Connection& cnn);

// ---- Activity log ------------------------------------------------------------------------------

// DatosBITdeRO: " con Renglones = n  Importe Total RO = $ s" over the lines with an account.
QString DatosBITdeRO(const QList<RenglonRecibo>& renglones);
// The whole log line: "Recibo Oficial Folio/Ref.  f/r Status  <state> ... Tipo t".
QString TextoBitacora(const DatosRecibo& recibo, const QString& estado);

// ---- The checks before a save (recibooficial_revisa.cpp) ---------------------------------------

// Where a refused receipt puts the cursor.
enum class Foco {
    Fecha,
    CuentaProv,
    CuentaXComprobar,
    CuentaIVA,
    Retenciones,
    Renglones,
    Facturas,
    Ejercer,
    Poliza,
    TipoPoliza,
    FechaEjercido
};
struct Rechazo {
    QString mensaje;
    QString titulo; // '' for the window's caption
    Foco foco = Foco::Fecha;
    int indice = -1; // the line, withholding or invoice at fault (from 0), -1 for none
};
// The checks of the save in the window's order, each row of every list examined (an empty row
// is passed over, never the end of the list). A negative line amount asks "Hay un importe
// negativo ..." (Ui port) and, on Yes, `pideClave` (the budget authorisation key dialog); without
// a valid key the receipt is refused after the invoice checks. The invoices must add up to the
// receipt total (types 1, 3 and 6) to the cent, both recomputed from the amounts. In the
// previous-year mode the journal-entry data must be given. nullopt when it may be saved.
std::optional<Rechazo> RevisaRecibo(const DatosRecibo& recibo, Modo modo, const std::function<bool()>& pideClave);

// ---- Saving, undoing an exercise, cancelling (recibooficial_guarda.cpp) -----------------------

// The receipt engine of a connection: the header table with its folio column, as the document
// window's save (DocumentoCaptura::GuardaEnTransaccion) takes it.
void PreparaDocumento(cCuerpoDetalle& documento, db::Connection& cnn);

// Called with the name of each write of a save, undo or cancellation before it runs
// ("COM_CorviReciboSolicPago", "COM_CorviReciboSolicPagoD", "COM_Corvi_ComprometePresupuestoAlt",
// "COM_CorviReporteCompromiso", "COM_CorviReciboSolicPagoRet", "GEN_Bitacora"; the invoices'
// "CXP_DetalleFacturas" is the receipts' write point, Inventario::FijaPuntoDeEscrituraEntrada);
// what it throws fails that write. Empty in the program.
void FijaPuntoDeEscrituraRecibo(std::function<void(const QString& paso)> punto);

// What a save stores and how.
struct OpcionesGuardado {
    bool nuevo = true; // a receipt never stored (else a committed one saved exercised)
    Modo modo = Modo::Normal;
    QString estado; // the log line's state word (" Comprometido", " Ejercido")
    const VarianteRecibo* variante = &VarianteRecibo::General();
};
// Looks up, before a save, undo or cancellation, what its report rows name: each line's
// account name. Runs outside any transaction (on the accounting connection); run as a save
// (GLOBALES::DuranteGuardado, as the window's Grabar and Baja run), a name that cannot be
// read throws, and the receipt is not stored with its report rows naming no account.
void NombresDeCuentas(DatosRecibo& recibo);
// The save in one transaction of `cnn` (through the document window's save, with its messages
// and retries): header (a new receipt whose folio another one took meanwhile moves to the next
// free folio), lines, the commitment of a new committed receipt, the commitment-report rows,
// withholdings, invoices with their archived files (copied under temporary names, renamed once
// committed) and the log line. A stored receipt is saved only while it is still committed: one
// exercised or cancelled meanwhile fails the save. True when committed; `recibo.folio` then holds
// the folio stored and the invoices' paths are the archived ones. A failure leaves nothing.
bool GuardaRecibo(db::Connection& cnn, cCuerpoDetalle& documento, DatosRecibo& recibo,
                  const OpcionesGuardado& opciones);

// The journal entry a receipt was exercised with when its change began.
struct PolizaPrevia {
    qint32 numero = 0;
    QString tipo;
    QDate fecha;
};
// Undoes the exercise of a stored receipt in one transaction: one report row per line that takes
// the exercise back, the header committed again with its journal-entry columns emptied, and the
// log line. The rows' figures are the stored receipt's, read inside the transaction: the undo is
// refused, with nothing written and the reason in `motivo`, when the stored receipt is no longer
// exercised, was exercised with another entry than `previa` or has other line amounts than
// `recibo` (the window's). A failure is reported and leaves nothing.
enum class Resultado { Hecho, Rechazado, Fallido };
Resultado DesejerceRecibo(db::Connection& cnn, const DatosRecibo& recibo, const PolizaPrevia& previa,
                          const VarianteRecibo& variante = VarianteRecibo::General(), QString* motivo = nullptr);

// Cancels a stored receipt in one transaction: state 'B' (its commitment taken back), one report
// row per line with its amounts negated, its invoices 'B' (their archived files stay), the log
// line. The rows' figures are the stored receipt's, read inside the transaction. Refused, with
// nothing written and the reason in `motivo`, when another workstation cancelled it, exercised
// it, undid its exercise or changed its entry or line amounts since the window (`recibo`, its
// `estatus` as shown) loaded it, or when one of its invoices is paid. A failure is reported and
// leaves nothing.
Resultado CancelaRecibo(db::Connection& cnn, const DatosRecibo& recibo, QString* motivo = nullptr,
                        const VarianteRecibo& variante = VarianteRecibo::General());

inline constexpr char kYaNoComprometido[] =
    "El recibo oficial ya fue ejercido o dado de baja en otra estación, Verifique...";
inline constexpr char kYaNoEjercido[] = "El recibo oficial ya no está ejercido, Verifique...";
inline constexpr char kYaCancelado[] = "El recibo oficial ya fue dado de baja en otra estación, Verifique...";
inline constexpr char kFacturasPagadas[] =
    "El recibo oficial tiene facturas pagadas, primero debe cancelar su pago, Verifique...";

} // namespace talvero::Recibos
