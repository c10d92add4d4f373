// The engine of the stock documents' listings (inventory/listado_almacen.h): the steps every
// listing takes alike. A listing derives from it, reads its rows with its own statement and
// prints its documents through these steps: the range boxes into conditions with their heading
// lines, the two dates, the heading's moment and period, a group's title, the status mark, the
// user's cancel, a line of totals and the summary of amounts by product line (by product grouper
// for the customers whose company name holds "ZORUMAS").
#pragma once

#include "core/base/decimal.h"
#include "inventory/impresion.h"
#include "inventory/listado_almacen.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>

namespace talvero {
class PrinterControl;
namespace db {
class Recordset;
}
} // namespace talvero

namespace talvero::Inventario {

class ListadoAlmacen {
public:
    virtual ~ListadoAlmacen() = default;
    // The listing: its conditions (a refusal stops it with its message, nothing printed), its
    // rows read, the heading, the rows printed and the close. A failure reported by the error
    // handler closes the job as it stands.
    ResultadoListado Imprime();

protected:
    // `muestraDescripcion`: a failure's own text is shown before the error handler's (ReintentoListado).
    ListadoAlmacen(FiltrosListado& filtros, bool muestraDescripcion);

    // The listing's own steps, in the order Imprime takes them.
    virtual ResultadoListado condiciones() = 0;
    virtual db::Recordset consulta() = 0;
    virtual void encabezados() = 0;
    virtual void lee(db::Recordset& rs) = 0;
    virtual void cierre() = 0;

    // A range box of the window: its text (written back in its normal form), the column it
    // selects, whether it holds product codes, the label of its heading line (empty: none) and
    // what that line says for an empty box.
    struct Caja {
        QString* texto;
        const char* columna;
        bool producto;
        QString titulo;
        const char* vacio = "TODOS";
    };
    // Each box typed into its condition, " AND " one, appended to `condicion` (a product box's to
    // `condicionProducto` when given), and the heading lines of the boxes with a label.
    void rangos(const QList<Caja>& cajas, QString& condicion, QString* condicionProducto = nullptr);
    // The two dates into del_ and al_; a box blank or not a date stops the listing with its message.
    ResultadoListado fechas();
    // The stored status the listing asks for ('A', 'B' or '').
    QString estatus() const;
    // The moment of the heading ("02/Abr/2024 09:30:15") and the period ("DEL 01/Mar/2024 AL ...").
    QString cuando() const;
    QString periodo() const;
    // The heading lines of the boxes after a blank one, and the rule.
    void encabezadosDeFiltro(const QString& regla);
    // A group's title, bold between blank lines.
    void tituloGrupo(const QString& texto);
    // "Proc.", "Baja" or "S/Pr." of a stored status.
    static QString marca(const QString& estatus);
    // True, after printing the cancellation line, when the user cancelled the printout.
    bool cancelado();

    // A line of totals: a rule (and, when `columnaReglaProducto` is above 0, a product's rule
    // beside it), the text at its column (-1: where the line stands) and each figure through its
    // mask at its column.
    struct Cifra {
        int columna;
        const char* mascara;
        Decimal valor;
    };
    void totales(const QString& regla, int columnaRegla, const QString& texto, int columnaTexto,
                 const QList<Cifra>& cifras, int columnaReglaProducto = 0);

    // The summary by line: an amount summed under its product line (or grouper) key, and the
    // summary printed in the listing's form (every key with more than 0.001, its name and amount,
    // and their total), the sums emptied.
    void sumaLinea(qlonglong clave, const Decimal& importe) { lineas_[clave] += importe; }
    struct FormaResumen {
        QString titulo;     // the heading line, as printed
        QString columnas;   // the names' heading
        int sangria = 0;    // blanks before the names' heading, the rule, the lines and the total
        int relleno = 0;    // blanks after them
        const char* clave;  // the mask of a line's key
        bool blancoImpreso; // its blank lines printed empty (else skipped)
    };
    void resumenPorLinea(const FormaResumen& forma);
    // "R E S U M E N   P O R   L I N E A" or "... A G R U P A D O R".
    QString tituloResumen() const;

    FiltrosListado& filtros_;
    PrinterControl& p_;
    ReintentoListado reintento_;
    const bool agrupador_;
    bool agrupa_ = false; // a grouping is chosen ("Sin Agrupar" is none)
    QStringList titulos_;
    QDate del_, al_;
    int documentos_ = 0;
    bool cancelado_ = false;

private:
    QMap<qlonglong, Decimal> lineas_;
};

} // namespace talvero::Inventario
