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

#include "payables/pagos_revision.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;

namespace talvero {

class FlexGrid;

class RejillaPagos : public QObject {
    Q_OBJECT

public:
    static constexpr int kFilasMinimas = 22;

    // Where each value of the check's row lies in the grid (-1: not in this grid).
    struct Columnas {
        int tipo = 0, anio = 1, folio = 2, nombre = 3, importe = 4, cta = -1, referencia = 5;
    };

    struct Opciones {
        PagosRevision::MiembroRevision miembro = PagosRevision::MiembroRevision::GeneraCheques;
        QString titulo;                       // the window's caption, the messages' title
        Columnas columnas;
        QString prefijoAnio;                  // before the year in the delete question ("Año: ")
        std::function<QString()> cuentaProveedor; // the supplier account the check compares
        const bool* llenando = nullptr;       // the window's filling flag
    };

    RejillaPagos(FlexGrid* fg, QLabel* total, Opciones opciones, QObject* parent = nullptr);

    // The headings, widths (twips) and edit lengths of the columns; the first three editable.
    struct Columna {
        QString titulo;
        int ancho = 0;
        int largo = 0;
        bool oculta = false;
    };
    void Configura(const QList<Columna>& columnas);

    // The document rows as the check reads them, and one row written back.
    QList<PagosRevision::FilaPago> Filas() const;
    void EscribeFila(int renglon, const PagosRevision::FilaPago& f);
    // Empties the grid to its 22 rows, cursor on row 1, Tipo.
    void Limpia();
    // Rows enough for `n` documents and the empty row after them, at least 22.
    void Dimensiona(int n);
    void SumaTotal();

    // A Tipo as typed: its text for 1 to 4 or any case of it; anything else unchanged.
    static QString TipoEscrito(const QString& texto);

private:
    void validaCelda(int renglon, int columna, bool& cancelar);
    void teclaEnRejilla(int& tecla);
    void borraRenglon();

    FlexGrid* fg_;
    QLabel* total_;
    Opciones o_;
};

} // namespace talvero
