// The journal-entry writer of the eight posting windows: day by day over a date range it asks a
// line source of the company database for the day's lines, writes them as one entry into the
// accounting database ("Polizas Diario", with "Polizas Diario DatosSAT" where the window asks for
// fiscal rows) and runs the window's after-entry step, which marks the day's documents.
//
// A day is all or nothing across both databases, by the two-database protocol (dosbases.h). The
// company side (the line source, the after-entry step and the rows of CON_PolizasGeneradas naming
// the entry and its documents) is one transaction on gCnn. The accounting side (the free entry
// number, the lines, the fiscal rows and a pending row in "Polizas En Proceso") is one transaction
// on gCnnContable, committed first; then the company side commits and the pending row goes. When
// the company side fails the entry is deleted again; a stop between the two commits leaves the
// pending row, which the next run settles before it posts anything: with the company rows there
// only the pending row goes, without them the entry goes too. Sources skip documents already
// posted, so a run over days already posted writes nothing twice.
//
// What differs between the windows is one table (DefinicionesPoliza): the line source, whether
// the lines carry a mark (PBCU) and fiscal rows, the parameters after the day, the check made
// before anything is written, the after-entry step and the success text. The windows
// (accounting/ui/ventanapoliza.h) hand their boxes over as an EntradaPoliza.
#pragma once

#include "accounting/dosbases.h"
#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace talvero::Polizas {

// The boxes of a posting window when "Generar" is pressed.
struct EntradaPoliza {
    QString tipo;                // txtTipo: the entry type ("D")
    QString numero;              // txtNUMERO: the first entry number
    QString usuario;             // txtUsuario: the user's number in the accounting product
    QString concepto;            // txtConcepto
    QString fechaInicio;         // txtFechaINI, DD/MM/YYYY
    QString fechaFin;            // txtFechaFIN
    int almacen = 0;             // Cont_GenPoliza: the chosen warehouse, 0 all
    bool descomprometer = false; // Cont_GenPoliza, exits: release the requisitions' orders
    QString folioRO;             // Cont_PolizaRO: one official receipt, 0 all
    // The progress label of the release of purchase orders (lblMensajeDes): a text to show, or
    // an empty one to hide it. May be empty.
    std::function<void(const QString&)> avisoLiberacion;
};

// How a run ended.
struct ResultadoPoliza {
    bool terminada = false; // ended normally: the window resets its boxes (Nuevo)
    int polizas = 0;        // entries written
    QList<qint32> numeros;  // their numbers, in day order
    QString foco;           // the box a refused check sends the focus to ("txtFechaINI" ...)
};

// A document an entry posted.
struct Documento {
    int tipo = 0; // CON_PolizasGeneradas.CPG_TipoDocumento
    qint32 folio = 0;
    bool operator==(const Documento&) const = default;
};
namespace documento {
inline constexpr int Entrada = 1; // purchase receipt
inline constexpr int Requisicion = 2;
inline constexpr int OrdenCompra = 3;
inline constexpr int ReciboOficial = 4;
inline constexpr int PagoCaja = 10;       // + the payable kind (1 to 4) of a cash-office payment
inline constexpr int Cheque = 20;         // a cheque or transfer (payables)
inline constexpr int ReposicionCaja = 21; // a replenishment of the paying cash office
inline constexpr int PagoCadena = 22;     // a payment of productive chains
} // namespace documento

// A day's entry as the after-entry step receives it.
struct PolizaDelDia {
    QDate dia;
    QString tipo;
    qint32 numero = 0;
    qint32 usuario = 0;
    // The documents its lines came from (sources name them in the columns TipoDocumento and
    // Documento). A step works on these only, so it never marks a document the entry did not
    // post; empty when the source names none.
    QList<Documento> documentos;
    const EntradaPoliza* entrada = nullptr;

    // True when the entry posted this document (or its source names no documents).
    bool Publico(int tipoDocumento, qint32 folio) const;
    // The release label, when the window gave one.
    void Aviso(const QString& texto) const;
};

// What is handed to the line sources after the day.
enum class ParametrosFuente {
    Ninguno,         // the day alone
    Almacenes,       // first and last warehouse (1 and 3200 for all)
    SalidaAlmacenes, // the day again, first and last warehouse, the customer flag
    FolioRO,         // the official receipt's folio (0 all)
};

// One row of the posting table.
struct DefinicionPoliza {
    QString operacion;    // GenerarPolizaEntradaNueva, GenerarPolizaSalida, GenerarPoliza
    QString ventana;      // Cont_GenPoliza ...; also CON_PolizasGeneradas.CPG_Ventana
    QString opcion;       // the menu option that opens the window
    QString titulo;       // the window's caption, the title of its messages
    QString fuente;       // classified source; or the debit source of a two-source posting
    QString fuenteAbonos; // the credit source of a two-source posting; empty otherwise
    ParametrosFuente parametros = ParametrosFuente::Ninguno;
    bool conSenal = false;    // Senal goes into PBCU
    bool conDatosSAT = false; // fiscal rows for DatosSAT
    // Made after the common checks, before anything is written; false stops the run (its
    // messages shown, the focus named in the result).
    bool (*verificaPrevia)(const EntradaPoliza&, ResultadoPoliza&) = nullptr;
    // After each day's entry, on gCnn inside the day's company transaction; a failure fails
    // the day.
    void (*despuesDePoliza)(const PolizaDelDia&) = nullptr;
    QString textoExito;

    bool dosFuentes() const { return !fuenteAbonos.isEmpty(); }
};

// The nine postings of the eight windows (Cont_GenPoliza has two), in menu order.
const QList<DefinicionPoliza>& DefinicionesPoliza();
// The posting of an operation of a window ("Cont_GenPoliza", "GenerarPolizaSalida"), or the
// window's only one when operacion is empty. Throws std::out_of_range for an unknown name.
const DefinicionPoliza& DefinicionPolizaDe(const QString& ventana, const QString& operacion = {});

// The run of "Generar": checks the boxes, opens the accounting connection (held open for the
// run), settles the entries a stop left pending, then posts day by day with its progress through
// the Ui port (the user may cancel between days). Shows its own messages.
ResultadoPoliza GeneraPolizasDiarias(const DefinicionPoliza& definicion, const EntradaPoliza& entrada);

// The steps of one day, for the run above and for tests that stop between them.
class GeneradorPolizas {
public:
    GeneradorPolizas(const DefinicionPoliza& definicion, const EntradaPoliza& entrada);
    virtual ~GeneradorPolizas() = default;

    // The whole run (GeneraPolizasDiarias).
    ResultadoPoliza Ejecuta();

    // The common checks and the window's own, with their messages. The values read are kept.
    bool Verifica(ResultadoPoliza& resultado);

    // One line of a source.
    struct Linea {
        QString cuenta;
        QString centroCosto;
        QString concepto;
        QString tipo;                 // classified sources: "C" or "A"
        std::optional<Decimal> total; // Null stays Null
        QString senal;
        QString datosSAT;
        bool abono = false; // two-source postings: a line of the credit source
    };
    struct LineasDelDia {
        QList<Linea> lineas;
        QList<Documento> documentos;
        bool vacio() const { return lineas.isEmpty(); }
    };
    // The day's lines on gCnn (empty when the day is passed over: no row, or a Null first total).
    LineasDelDia LeeLineas(const QDate& dia);
    // The accounting side of the day, committed: the entry at the first free number from `desde`,
    // with its pending row. Answers the number written. mientras(numero), when given, runs before
    // the entry's commit, and otraVez() undoes it before another number is tried (without one, the
    // day's company transaction PosteaDia began is begun again:
    // ProtocoloDosBases::EscribeConNumeroLibre).
    qint32 EscribeEnContabilidad(const QDate& dia, qint32 desde, const LineasDelDia& lineas,
                                 const std::function<void(qint32 numero)>& mientras = {},
                                 const std::function<void()>& otraVez = {});
    // The company side of the day, inside the caller's transaction on gCnn: the after-entry step
    // and the rows of CON_PolizasGeneradas.
    void MarcaEnEmpresa(const QDate& dia, qint32 numero, const LineasDelDia& lineas);
    // Removes the pending row of a day whose company side was committed.
    void TerminaPendiente(const QDate& dia, qint32 numero);
    // One day, all or nothing, by the steps above: the number written, or nullopt for a day
    // passed over. The company side runs before the entry's commit, so a failure of either
    // leaves nothing; a failure of the company's commit, which comes after the entry's, deletes
    // the entry again. The failure reaches the caller. A link lost during the company's commit
    // leaves the entry pending: the commit may have been taken, and the next run settles it by
    // what is stored.
    std::optional<qint32> PosteaDia(const QDate& dia, qint32 desde);

    const DefinicionPoliza& definicion() const { return definicion_; }
    QDate primerDia() const { return inicio_; }
    QDate ultimoDia() const { return fin_; }
    qint32 primerNumero() const { return numero_; }
    qint32 usuario() const { return usuario_; }

protected:
    // Called once the entry's number is taken, before its lines go in (a test makes another
    // workstation take the number here).
    virtual void NumeroTomado(qint32 /*numero*/) {}
    // The company side's commit (a test loses the link's answer here).
    virtual void ConfirmaEmpresa();

private:
    void escribeLineas(const QDate& dia, qint32 numero, const LineasDelDia& lineas);
    void MuestraFallaDelDia(const std::exception& e, const QDate& dia, int posteadas);

    const DefinicionPoliza& definicion_;
    const EntradaPoliza& entrada_;
    // The run's link and lock, and each day's two transactions.
    ProtocoloDosBases protocolo_;
    QDate inicio_, fin_;
    qint32 numero_ = 0;
    qint32 usuario_ = 0;
    bool confirmando_ = false; // the company side's commit is on its way
};

// One line of "Polizas Diario", as every writer inserts it on gCnnContable (the entry's month
// is its date's; PMFECHA today; the columns the writers leave alone at their defaults).
struct LineaDiario {
    QString cuenta;
    QDate fecha;
    QString tipo;
    qint32 numero = 0;
    QString concepto;
    QString lado; // PDH
    Decimal importe;
    QString senal;
    QString centroCosto;
    QString concilia; // PCONCILIA
    int cnc1 = 0;
    int cnc2 = 0;
    qint32 usuario = 0;
};
// An entry's lines as one write of many rows, to go in one batch on gCnnContable inside the
// entry's transaction (a statement per line would cost a round trip each on a server).
db::Connection::Sentencia LineasDiario(const QList<LineaDiario>& lineas);
// The concept lines of a text: at most 30 characters give one piece, the text as typed cut to 30;
// a longer one, trimmed and cut to 300, pieces of 30 (ten at most).
QStringList PiezasConcepto(const QString& texto);
// The company rows of an entry on gCnn, inside the company transaction: the entry's row and one
// per document it posted (CON_PolizasGeneradas); a document already posted by that window is
// refused (a duplicate key), or, with `conservaRegistrados` (a stored payment posted again),
// keeps the row of its former posting. RegistraPolizaGenerada sends them without waiting, for a
// transaction that stands or falls whole: a refusal is thrown by the next call, the commit at
// the latest.
void RegistraPolizaGenerada(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                            const QDate& dia, const QList<Documento>& documentos, bool conservaRegistrados = false);
db::Connection::Sentencia PolizaGenerada(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                                         const QDate& dia, const QList<Documento>& documentos,
                                         bool conservaRegistrados = false);

// The message of a failed posting or payment: what was not saved, in the program's words, then on
// a line of its own the error's description, " - " and its number (an engine's text alone tells
// the clerk nothing of what became of the work).
void MuestraFalla(const std::exception& e, const QString& titulo, const QString& queNoSeGuardo);
// The message of a failed save of `que` ("pago", "traspaso"), in the program's words, never the
// driver's, when a link to a database was lost on the way: before the commits nothing was kept;
// `alConfirmar`, at a commit, whether it was kept is settled from what is stored once the link is
// back. Any other failure as MuestraFalla, with `queNoSeGuardo`.
void MuestraFallaGuardado(const std::exception& e, const QString& titulo, const QString& que, bool alConfirmar,
                          const QString& queNoSeGuardo);

// The name of this company database in the pending rows.
QString IdentidadBaseEmpresa();
QString IdentidadBaseEmpresa(const db::Connection& empresa);

// The company column of a payable document's invoice rows (CXP_DetalleFacturas.EMP_Clave): the
// receipt's company for a purchase receipt's invoices (kind 1), 0 for the other kinds, whose
// documents (official receipts, orders) belong to no company.
inline int EmpresaDeFacturas(int tipoFactura, int empresa)
{
    return tipoFactura == 1 ? empresa : 0;
}

// Midnight of a day: a day's documents are those from InicioDelDia(d) to before
// InicioDelDia(d + 1), whatever their time.
inline QDateTime InicioDelDia(const QDate& dia)
{
    return QDateTime(dia, QTime(0, 0));
}
// A text bound as '' when it is null (a null text would be bound as Null).
inline QString TextoNoNulo(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

// A date typed in a posting window's box (DD/MM/YYYY); invalid when it holds no date.
QDate LeeFechaPoliza(const QString& texto);

// The entry types the accounting product lists in REGISTRO 'TPOL1' (VALOR; empty when there is
// no row or no link; failures reported).
QString TiposPolizaRegistrados();
// The entry types of the accounting product's table TIPOPOL (the first row's TIPPOL1, slots of
// 12 characters; empty when there is no row or no link; failures reported).
QString TiposPolizaTipoPol();
inline constexpr int kRanuraTPOL1 = 15, kRanuraTIPPOL1 = 12;
// The name of an entry type in such a list: slots of `ancho` characters, each the type letter
// followed by its name (in its first 11 characters); nullopt when no slot matches the whole type
// (upper case).
std::optional<QString> NombreTipoPoliza(const QString& valor, const QString& tipo, int ancho = kRanuraTPOL1);

} // namespace talvero::Polizas
