// The print-layout files of the printed documents: the users design, line by line, where each
// datum of a request (".SOL"), purchase order (".ORD"), warehouse request (".SAL"), fuel order
// (".OEN") or official receipt (".ROF") goes on the page. This header holds the file format
// the five kinds share: names and places in the program folder, the field tables each kind's
// designer offers, and the writing and reading of a layout as the designers' rows. Printing a
// document through a layout is formato_impresion.h; the designer's rules formato_disenador.h.
//
// The file, as every site keeps it (Windows-1252, CR LF; readers also take LF alone):
//     LASER | MATRIZ                 printer kind, always the first line
//     @                              end of a printed line (code 00)
//     'any text                      comment (code 98)
//     05,  7,1,"\        \"         code, column (3 wide), date format (or a blank), mask
//     77, 10, ,""                    detail block opens; its column is the lines per page
//     88,   , ,""                    detail block closes
//     /*                             end of the layout; nothing after it is read
// A text mask of width n is stored as "\" + (n - 2) blanks + "\" ("!" for 1) and shown as "X"
// and n; numeric masks are stored as typed; a constant (99) keeps its text in the mask's place.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvero::Formato {

// ---- Kinds -------------------------------------------------------------------------------------

enum class Clase { Solicitud, OrdenCompra, SolicitudAlmacen, OrdenEnergeticos, ReciboOficial };

// ".SOL", ".ORD", ".SAL", ".OEN", ".ROF": the extension as the designers write it.
QString Extension(Clase clase);

// The codes every kind shares.
enum Codigo : int {
    FinRenglon = 0,
    LetraNormal = 50,
    LetraSemicompacta = 51,
    LetraCompacta = 52,
    LetraDobleAncho = 53,
    Resaltado = 54,
    Subrayado = 55,
    CancelarResaltado = 56,
    CancelarSubrayado = 57,
    Sextos = 58,
    Octavos = 59,
    SaltoHoja = 60,
    InicioDetalle = 77,
    FinDetalle = 88,
    Comentario = 98,
    Constante = 99,
};

// The printing control's attribute of codes 50 to 59; -1 for any other code.
int AtributoDeCodigo(int codigo);
inline bool EsAtributo(int codigo)
{
    return codigo >= LetraNormal && codigo <= Octavos;
}

// ---- Field tables ------------------------------------------------------------------------------

// One code of a kind's field table.
struct CampoFormato {
    QString nombre{};     // as the designer lists it; empty: the kind has no such code
    QString mascara{};    // the mask a row takes when the field is chosen
    bool fecha = false;   // takes a date format
    bool detalle = false; // printed once per document line, inside the detail block only
};

// What a kind's designer offers and what its printouts need to know of the codes. Each
// document area describes its own as data (definicion.h), which Formato::Tabla turns into
// this; TablaComun gives the codes all kinds share.
struct TablaCampos {
    Clase clase = Clase::Solicitud;
    QString titulo;         // the designer's caption
    QString formatoInicial; // the layout the designer creates when the folder holds none
    std::array<CampoFormato, 100> campos;
    int codigoLogotipo = -1;    // prints the company logo
    int codigoDescripcion = -1; // the line description, cut into pieces for ZORUMAS DE VELASMO
    QList<int> unBlancoMas;     // codes whose list entry carries one blank more before the code

    const CampoFormato& campo(int codigo) const;
    bool esFecha(int codigo) const { return campo(codigo).fecha; }
    bool esDetalle(int codigo) const { return campo(codigo).detalle; }
};

// A table with only the shared codes: 00, 50 to 60, 77, 88, 98 and 99.
TablaCampos TablaComun(Clase clase, const QString& titulo, const QString& formatoInicial);

// ---- Names and places --------------------------------------------------------------------------

inline constexpr char kSinNombre[] = "Favor de especificar el nombre del formato";

// Empty when the typed name can name a layout of the program folder; otherwise the message
// that refuses it (an empty name, or one holding a separator, a dot or a control character,
// which would reach another folder or another file).
QString RevisaNombre(const QString& nombre);

// The layout's file in the folder (the program folder when empty): an existing file whose name
// matches name and extension without regard to case, else the name with the kind's extension.
// The name must have passed RevisaNombre.
QString Ruta(const QString& nombre, Clase clase, const QString& carpeta = {});
// The file of the folder (the program folder when empty) whose name is `archivo` without regard
// to case; empty when the folder holds none.
QString ArchivoExistente(const QString& archivo, const QString& carpeta = {});
// Says that the layout file chosen for a print is not in the program folder (deleted or renamed
// after it was chosen): the document is not printed.
void AvisaFormatoFaltante(const QString& archivo);

// The layouts of a kind in the folder, in name order: each file whose extension matches
// without regard to case, by its name up to the first "." (each name once).
QStringList Lista(Clase clase, const QString& carpeta = {});
// The same by the extension with its dot (".ORD"), as the printer and layout chooser asks.
QStringList Lista(const QString& extensionConPunto, const QString& carpeta = {});

// ---- Masks -------------------------------------------------------------------------------------

// The width of a text mask as the designers show it ("X20" is 20), or nullopt when the mask
// is no text mask (it does not begin with "X"). A width below 1 comes back as it is: such a
// mask has no stored form.
std::optional<int> AnchoTexto(const QString& mascara);
// The stored form of a text mask of that width: "!" for 1, "\" + (n - 2) blanks + "\" else.
QString MascaraGuardada(int ancho);
// The shown form of a stored mask: "X" and the length for one beginning with "\", "X1" for one
// beginning with "!", any other unchanged.
QString MascaraMostrada(const QString& guardada);

// ---- Bounds ------------------------------------------------------------------------------------

// A layout names no column and prints no text wider than the widest line the printing control
// lays out, and its detail block takes no more lines than a page holds: a mask "X999999999" or
// a column of 10^9 would otherwise make each print (and the designer's file) gigabytes of
// blanks. A file larger than kBytesMaximos is no layout.
int ColumnaMaxima();
int RenglonesMaximos();
inline constexpr qint64 kBytesMaximos = qint64(4) * 1024 * 1024;
// The characters a mask prints: a numeric mask (with "#") its length, a text mask the number
// after its "X"; 0 for any other text.
int AnchoImpreso(const QString& mascaraMostrada);
// The message refusing a file beyond kBytesMaximos.
QString MensajeDemasiadoGrande(qint64 bytes);
// The message refusing a row that goes beyond the bounds, or empty: `donde` names the row in
// the message ("del renglón 3 (Proveedor)"). For 77 the column is the lines per page;
// constants and codes without a field are checked for their column only.
QString FueraDeLimites(const QString& donde, int codigo, int posicion, const QString& mascaraMostrada);

// ---- Designer rows -----------------------------------------------------------------------------

// One row of a designer: one line of the file.
struct RenglonFormato {
    int codigo = 0;
    QString descripcion{}; // the field's name (the whole line for a comment)
    QString posicion{};    // column; for 77 the lines per page
    QString fecha{};       // date format 1 to 9, or empty
    QString mascara{};     // as shown: "X20", "###,###.##", or a constant's text

    bool operator==(const RenglonFormato&) const = default;
};

struct ContenidoFormato {
    std::optional<bool> laser; // the printer kind; nullopt for an empty file
    QList<RenglonFormato> renglones;
    QString error; // the file is refused (a row beyond the bounds, named): no rows
};

// The first row written that has a text mask without a width of at least 1, or a column, lines
// per page or width beyond the bounds: the message that names it, or empty when every row can
// be written. Rows that are not written (no name) are not looked at; constants only for their
// column.
QString RevisaRenglones(const QList<RenglonFormato>& renglones);

// The file's bytes for the designer's rows: the printer kind, each row with a name of two
// characters or more, "/*". The rows must have passed RevisaRenglones.
QByteArray Texto(bool laser, const QList<RenglonFormato>& renglones);

// Writes the layout whole: the rows are checked first (nothing is opened when one is refused),
// then the file is replaced in one step, so a failed write leaves the old layout as it was.
// False with the message of the failure.
bool Escribe(const QString& ruta, bool laser, const QList<RenglonFormato>& renglones, QString& error);

// The rows of a layout's text, as the designer shows them: each line up to "/*" with the
// name of its code in the table (empty for a code the kind does not list). A row beyond the
// bounds, or a file beyond kBytesMaximos, refuses the whole layout (error, no rows).
ContenidoFormato LeeTexto(const QByteArray& bytes, const TablaCampos& tabla);
// The same from the file; a missing file is created empty first, as every reader of the
// layouts does, and reads as an empty layout.
ContenidoFormato Lee(const QString& ruta, const TablaCampos& tabla);

// The parts of a field line: the column between the first and second comma, the date format
// between the second and third, the mask after the third with its double quotes removed and
// trimmed (commas in it kept). A line with fewer commas leaves the missing parts empty;
// comas says how many separating commas it had (0 to 3).
struct PartesLinea {
    QString posicion;
    QString fecha;
    QString mascara;
    int comas = 0;
};
PartesLinea Separa(const QString& linea);
// The code of a line: 0 for "@", 98 for "'", otherwise the number its first two characters
// read as (a blank line is 0, a line end).
int CodigoDeLinea(const QString& linea);

// The leading number of a text as a whole number ("  5" 5, " 10, ,\"\"" 10, "" 0), as every
// number of a layout is read.
int Numero(QStringView texto);

// The lines of a layout's bytes: Windows-1252, lines ended by CR LF, LF or CR.
QStringList Lineas(const QByteArray& bytes);
// The file's bytes, creating it empty when it is missing (empty when it cannot be read).
QByteArray LeeBytes(const QString& ruta);

} // namespace talvero::Formato

// The layout files of the print chooser live with the layouts; the routine keeps the name its
// callers know it by.
namespace talvero::GLOBALES {

// The file of the layout chosen in frmFormatoImpresion, looked for when the print starts:
// gFormato with that extension in the program folder, its letters in any case. Empty when the
// chooser was cancelled (gImpresora or gFormato empty: nothing is printed, nothing said) and
// when the file is gone since it was chosen, which is said naming it. Only a file the folder
// holds is ever returned, whatever gFormato holds.
QString ArchivoFormatoElegido(const QString& extensionConPunto);

} // namespace talvero::GLOBALES
