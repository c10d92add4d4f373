// EntregaCheques: the two hand-overs of a generated cheque. The treasury hands generated cheques
// ('G') to the cashier on a numbered list (frmChequesEntregaCaja: the cheques go to 'C', the list
// is printed for the cashier's signature and can be cancelled while none of its cheques was
// delivered); the cashier then records, day by day, which cheques went to the suppliers
// (frmChequesEntregaProv: the cheques go to 'E'; a day is reopened and saved again as a whole,
// and a cheque taken off it returns to 'C').
//
// Both windows are one shape; what differs is a small table (DiferenciasDe). Every save and
// cancel is one transaction on the company connection, behind the lock the cheque generation and
// cancel take, so a cheque is never on two live lists: a row whose cheque is no longer in the
// state the window loaded it in is refused (the window empties it) and nothing is written. A new
// list takes its folio under its key; one taken meanwhile moves to the next, named.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero {
class PrinterControl;
}

namespace talvero::EntregaCheques {

enum class Entrega { Caja, Proveedor };

struct DiferenciasEntrega {
    QString ventana;         // the window's name, its dispatcher key
    QString titulo;          // its caption, the messages' title
    QString atajoPendientes; // caption of the upper grid, with its Alt key
    QString tituloImpresion; // the printout's title before the date in words
    QString exito;           // the save's message
    int bitacora = 0;        // activity-log document code
    bool numerada = false;   // a numbered list (folio box, cancel, "Recibió" line)
};
const DiferenciasEntrega& DiferenciasDe(Entrega entrega);

// One cheque as both grids show it.
struct Renglon {
    qint32 folio = 0;  // CHE_Folio
    QString tipo;      // journal-entry type
    qint32 numero = 0; // journal-entry number
    QDate fecha;       // cheque date
    QString beneficiario;
    Decimal importe;
};
// The six cells of a grid row and back: folio, type, number, date "dd/mm/yyyy", payee, amount
// "#,###,###,###.#0". A row whose folio cell is not a number above 0 is empty (folio 0).
QStringList Celdas(const Renglon& r);
Renglon DeCeldas(const QStringList& celdas);
Decimal Total(const QList<Renglon>& renglones);
// lblTotal's text: "###,###,##0.00".
QString TextoTotal(const Decimal& total);

// The filter boxes over the cheques that can be added. A number of 0 (or none) sets no condition.
struct Filtro {
    QString tipo, numero, cheque, concepto, beneficiario;
};
// The generated cheques ('G'), by folio (frmChequesEntregaCaja's Buscar).
QList<Renglon> CargaChequesGenerados(db::Connection& cnn, const Filtro& f);
// The cheques at the cashier: on a live handover list, not delivered (frmChequesEntregaProv).
QList<Renglon> CargaCheques(db::Connection& cnn, const Filtro& f);

// The highest handover list number, 0 when none.
qint32 BuscaUltimo(db::Connection& cnn);

// A stored handover list.
struct Lista {
    QDate fecha;
    bool cancelada = false;
    QList<Renglon> renglones;
};
std::optional<Lista> LeeLista(db::Connection& cnn, qint32 folio);
// The cheques delivered on a day (empty when the day has no list).
QList<Renglon> LeeDia(db::Connection& cnn, const QDate& dia);

// What a window holds when Grabar is pressed.
struct Captura {
    Entrega entrega = Entrega::Caja;
    QString folio;            // the handover list's number (cashier window)
    QString fecha;            // DD/MM/YYYY
    bool mostrada = false;    // a stored list is shown (cashier window)
    bool cancelada = false;   // lblCancelado shown
    QList<Renglon> renglones; // fgEntregados' filled rows
    QString total;            // lblTotal
};

struct Resultado {
    bool hecho = false;     // saved (or a shown list reprinted): the window starts anew
    QString foco;           // the control a refusal sends the focus to
    qint32 folio = 0;       // the list's number as stored
    QList<qint32> quitados; // cheques refused: the window empties their rows
};

// The writes of a save, without messages nor printout: one transaction behind the lock. A
// database failure is rolled back and thrown.
struct Escritura {
    enum class Estado { Escrita, YaGuardada, Rechazada };
    Estado estado = Estado::Escrita;
    qint32 folio = 0;       // the list's number as stored (moved when taken meanwhile)
    QString aviso;          // the folio moved: the sentence that names the new one
    QString rechazo;        // the refusal's message
    QList<qint32> quitados; // the cheques refused
};
// A cashier list: a shown list (`mostrada`) already stored is not written again (YaGuardada).
Escritura GuardaLista(db::Connection& cnn, qint32 folio, const QDate& fecha, const QList<Renglon>& renglones,
                      bool mostrada, const QString& total);
// A delivery day, replacing the day's former rows.
Escritura GuardaDia(db::Connection& cnn, const QDate& dia, const QList<Renglon>& renglones, const QString& total);

enum class Cancelacion { Cancelada, SinLista, YaCancelada, ConEntregados };
// The writes of a cancel, without questions nor messages.
Cancelacion CancelaListaGuardada(db::Connection& cnn, qint32 folio, const QString& total);

// Grabar of either window. Checks in the window's order (their messages under its caption);
// the cashier list is then printed on `imp` (a shown list only reprinted), the day list is not.
Resultado Graba(db::Connection& cnn, const Captura& c, PrinterControl& imp);

// Cancelar of the cashier window, after the two questions (asked here): the list's rows go to 'B'
// and the cheques stored on it back to 'G'; refused while any of them was delivered. True when
// cancelled (the window starts anew).
bool CancelaLista(db::Connection& cnn, qint32 folio, const QString& total);

// The printout of a list (Imprimir of both windows).
void Imprime(PrinterControl& imp, Entrega entrega, qint32 folio, const QDate& fecha, bool cancelada,
             const QList<Renglon>& renglones);

} // namespace talvero::EntregaCheques
