// RejillaPagos: the document grid `fg` of the payment windows (cheques, dispatches to the paying
// cash office, productive chains, chain payments), written once. It puts the grid's columns on
// the rows the entry check reads (PagosRevision::RevisaCelda) and answers the grid's events alike
// in every window: an edit of Año or Folio on a row without Tipo is refused and the cursor goes
// to row 1; a Tipo typed as its number 1 to 4 or in any case becomes its text; a committed cell
// goes through the entry check, which fills the row and the total; Enter moves right through
// Tipo, Año (earlier years only) and Folio and then to the next row's Tipo, adding a row at the
// end; Supr on a filled Tipo asks the delete question and removes the row, the grid never below
// its 22 rows. The window keeps its own filling flag, and tells here where it is.
#pragma once

#include "core/ui/columnas_rejilla.h"
#include "payables/pagos_revision.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QBoxLayout;
class QLabel;
class QWidget;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

// Which grid column holds each field of a payment row (-1: not in this grid).
struct ColumnasPago {
    int tipo = 0, anio = 1, folio = 2, nombre = 3, importe = 4, cta = -1, referencia = 5, cancelado = -1;
};

// The document rows (from row 1) as the entry check reads them.
QList<PagosRevision::FilaPago> FilasDeRejilla(const FlexGrid& fg, const ColumnasPago& c);
// One row written back, only the cells that changed.
void EscribeFilaRejilla(FlexGrid& fg, int renglon, const PagosRevision::FilaPago& f, const ColumnasPago& c);
// The check of the edit of one cell: a kind typed by its number or in any case becomes its text in
// the editor; the row takes what the check loaded, or on a refusal the typed text where the check
// keeps it, and `cancelar` is set. The caller shows the total and moves the focus as it needs.
PagosRevision::ResultadoRevision ValidaEdicionPago(FlexGrid& fg, const ColumnasPago& c,
                                                   const PagosRevision::ContextoRevision& contexto, int renglon,
                                                   int columna, bool& cancelar);

// The small pieces every payment window lays out alike.
namespace PiezasPago {
// A text box with its name, length, input kind (sText::Edit) and status-bar hint.
sText* Caja(QWidget* padre, const char* nombre, int largo, const QString& pista, int edit = 0);
// A sunken label that shows a value (a name, a total).
QLabel* Panel(QWidget* padre, const char* nombre, int ancho);
// A red mark, hidden until shown ("* * CANCELADO * *").
QLabel* Marca(const QString& texto, QWidget* padre, const char* nombre);
// The day's date as the boxes show it.
QString Hoy();
// The folio typed in `caja`; 0 when it holds none, said under `titulo` with the focus back in the box.
qint32 FolioTecleado(sText* caja, const QString& titulo);
// The day typed in `caja`; not a date when it holds none, said the same way.
QDate DiaTecleado(sText* caja, const QString& titulo);
// Closes the window (its MDI frame when it has one).
void Cierra(QWidget* ventana);
// The footer under the grid: the buttons (caption, name) from the left, "Total" and its panel
// `lblTotal` on the right. The buttons are set in `botones` in the order given.
struct BotonPie {
    chameleonButton** boton;
    QString texto;
    const char* nombre;
};
QLabel* Pie(QWidget* padre, QBoxLayout* raiz, const QList<BotonPie>& botones);
// Enter in the grid's editor commits the cell: a refused cell keeps its editor for the correction,
// an accepted one goes on as Enter on the grid, given to `enter` (which may consume the key).
void EnterTerminaEdicion(FlexGrid* fg, QObject* contexto, std::function<void(int& tecla)> enter);
} // namespace PiezasPago

class RejillaPagos : public QObject {
    Q_OBJECT

public:
    static constexpr int kFilasMinimas = 22;

    using Columnas = ColumnasPago;

    struct Opciones {
        PagosRevision::MiembroRevision miembro = PagosRevision::MiembroRevision::GeneraCheques;
        QString titulo; // the window's caption, the messages' title
        Columnas columnas;
        QString prefijoAnio;                      // before the year in the delete question ("Año: ")
        std::function<QString()> cuentaProveedor; // the supplier account the check compares
        const bool* llenando = nullptr;           // the window's filling flag
    };

    RejillaPagos(FlexGrid* fg, QLabel* total, Opciones opciones, QObject* parent = nullptr);

    // The columns where the options put them: Tipo, Año and Folio typed, the name `anchoNombre`
    // twips wide, the account, the reference and the withdrawn flag hidden.
    using Columna = ColumnaRejilla;
    void Configura(int anchoNombre);

    // The document rows as the check reads them, and one row written back.
    QList<PagosRevision::FilaPago> Filas() const;
    void EscribeFila(int renglon, const PagosRevision::FilaPago& f);
    // Empties the grid to its 22 rows, cursor on row 1, Tipo.
    void Limpia();
    // Rows enough for `n` documents and the empty row after them, at least 22.
    void Dimensiona(int n);
    void SumaTotal();

private:
    void validaCelda(int renglon, int columna, bool& cancelar);
    void teclaEnRejilla(int& tecla);
    void borraRenglon();

    FlexGrid* fg_;
    QLabel* total_;
    Opciones o_;
};

} // namespace talvero
