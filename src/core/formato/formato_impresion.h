// Printing a document through its layout: the layout read as a table of entries, the record of
// the values a document prints (by field code), and the page loop that walks the layout once
// per page on the printing control (so each page repeats everything outside the detail block,
// while the block takes the next N document lines and is filled with blank lines to N).
//
// The kinds differ in a few rules, all decided by the table's kind:
//   - requests, warehouse requests, fuel orders, official receipts: lines "78" and "79" carry
//     no fields and print nothing; code 11 with a mask beginning "#" prints as "X22"; a
//     constant inside the detail block prints nothing; the logo prints only for companies
//     other than ZORUMAS DE VELASMO;
//   - purchase orders: 78 and 79 are fields; date format 9 (the month's name) exists; constants
//     inside the detail block print on every line; for ZORUMAS DE VELASMO a page break of the
//     layout starts the order's lines again (several copies of a short order on one sheet) and
//     the logo prints wide.
// Text fields print n characters wide outside the detail block and n + 2 inside it; a field
// whose mask holds neither "X" nor "#" prints through the mask of the entry before it.
// For ZORUMAS DE VELASMO the description field is cut into pieces as wide as its field, the
// rest on lines of their own that take lines of the block.
#pragma once

#include <functional>

#include "core/formato/formato.h"
#include "core/platform/printmask.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

namespace talvero {
class PrinterControl;
}

namespace talvero::Formato {

// One line of the layout as the printouts keep it.
struct EntradaFormato {
    int codigo = 0;
    int posicion = 0; // the column (0 when blank); for 77 the lines per page
    int fecha = 0;    // date format, 0 when none
    QString mascara;  // as shown ("X20", "#,###.##") or a constant's text
    int linea = 0;    // its line in the file, from 1
    // The print masks made from `mascara` once: outside and inside the detail block; empty
    // when the mask is neither a text nor a numeric mask (the mask in force stays).
    QString mascaraEncabezado;
    QString mascaraDetalle;
};

struct TablaImpresion {
    QList<EntradaFormato> entradas;
    bool vacio = true; // an empty file: nothing is printed, no job is started
    QString error;     // the layout cannot be printed: the message, naming the line
};

// Reads a layout for printing: the kind line is skipped, every line up to "/*" becomes an
// entry. A field line with one or two commas, or a layout without a detail block that has
// lines per page, refuses the layout (error), so no job starts on it. A constant holding the
// printer control characters SI, DC2, ESC "2", ESC "0", ESC "M" or SO becomes the attributes
// they stand for (52, 50, 58, 59, 51, 53), in that order.
TablaImpresion LeeTablaTexto(const QByteArray& bytes, Clase clase);
TablaImpresion LeeTabla(const QString& ruta, Clase clase);

// The values a document prints, by field code. A code without a value prints nothing (its
// column and mask still count for the entries after it, as on paper).
struct RegistroImpresion {
    QHash<int, PrintValue> valores; // the page's fields (outside the detail block)
    QHash<int, QDate> fechas;       // the date fields, formatted by each entry's date format
    // Fields that print otherwise until the detail block has reached the document's last line
    // ("Continua..." for a subtotal on every page but the last); nullopt prints nothing.
    QHash<int, std::optional<PrintValue>> hastaUltimo;
    // The document's lines, in order; a line without values prints as an empty line.
    QList<QHash<int, PrintValue>> renglones;
    QString logotipo; // the picture the logo code prints; empty: none
};

// The text of a date field in a date format (1 "DD" ... 9 the month's name padded to ten, only
// for purchase orders) and the print mask it goes through: the short forms through a field of
// their own width, the long ones through the entry's mask. `codigo` matters only for
// purchase orders, whose order date prints format 4 whole and other dates cut to three letters.
struct FechaImpresa {
    QString texto;
    QString mascara; // empty: the entry's mask
};
FechaImpresa FormateaFecha(Clase clase, int codigo, int formato, const QDate& fecha);

enum class Resultado {
    Impreso,    // the job ended and went to the output
    SinFormato, // empty (or missing) layout: nothing printed, no job started
    Rechazado,  // the layout cannot print this document: told the user, no job started
    Cancelado,  // the job stopped halfway: told the user, the job ended as cancelled
};

// Prints the document on the control: starts the job with the company's name and tax id,
// walks the layout page by page and ends the job. The company name also decides the rules of
// ZORUMAS DE VELASMO. Refusals and stops are told through the Ui port under "ERROR".
Resultado Imprime(const TablaCampos& tabla, const TablaImpresion& layout, const RegistroImpresion& registro,
                  const QString& empresa, const QString& rfc, PrinterControl& impresora);
// Reads the named layout of the program folder (the name as frmFormatoImpresion returns it)
// and prints the document on the program's printing control, with the company of the session.
Resultado ImprimeFormato(const TablaCampos& tabla, const QString& nombre, const RegistroImpresion& registro);
// The print of a document window: the printer and layout chooser (`eligeFormato` fills gImpresora
// and gFormato; either empty prints nothing), the chosen layout of the table's kind from the
// program folder (empty or missing: nothing), the values gathered by `registro` only then, and
// the job on the program's printing control. A failing read is told under "ERROR" and prints
// nothing.
Resultado ImprimeElegido(const TablaCampos& tabla, const std::function<void()>& eligeFormato,
                         const std::function<RegistroImpresion()>& registro);

// ---- Helpers for the windows that fill a record ----------------------------------------------

// A long text over several fields of 100 characters: the first code takes characters 1 to 100,
// each further code the next hundred (an empty text when the text ends before).
void PonPorPartes(RegistroImpresion& registro, const QString& texto, const QList<int>& codigos, int largo = 100);
// "X" when the mark is set, a blank otherwise (the order's boxes to tick).
inline PrintValue Marca(bool marcada)
{
    return PrintValue(marcada ? QStringLiteral("X") : QStringLiteral(" "));
}

// The box of a print stopped by a failure before its job: the error's number, a blank and its
// description, under "ERROR" with the stop icon.
void AvisaError(const std::exception& e);

inline constexpr char kContinua[] = "Continua...";
inline constexpr char kZorumas[] = "ZORUMAS DE VELASMO";

} // namespace talvero::Formato
