// The Excel workbook writer over libxlsxwriter: the sheets live in memory (contents, styles,
// sizes, merges, page set-up) and are written in one pass when the workbook is saved.
#include "core/platform/excel.h"

#include "core/platform/ui.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <xlsxwriter.h>

namespace talvero {

namespace {

// Last row and column of an xlsx sheet, counted from 0: 1,048,576 rows and 16,384 columns.
// ExcelRange::parse uses them as the far ends of whole columns and whole rows, and escribe to
// recognise such a selection.
constexpr int kMaxRow = 1048575;
constexpr int kMaxCol = 16383;
// Style changes over more cells than this (whole columns, whole rows) touch only the cells
// that exist, instead of creating a million empty ones.
constexpr qint64 kMaxCeldasNuevas = 200000;

// Reads the letters as a base-26 number whose digits run from 1 to 26, then shifts it to start at
// 0: "A" gives 0, and "AB" gives 1 * 26 + 2 - 1 = 27. Empty text gives -1, the mark for no column.
// The letters must be A to Z in either case, which the callers check first.
int columnaDeLetras(QStringView letras)
{
    int col = 0;
    for (QChar c : letras)
        col = col * 26 + (c.toUpper().unicode() - u'A' + 1);
    return col - 1;
}

// One end of an address: "B7", "B" or "7", dollar signs already gone.
struct Extremo {
    // Counted from 0; -1 means that the address did not name this part, which is how
    // ExcelRange::parse tells cells, whole columns and whole rows apart.
    int row = -1, col = -1;
};

// Splits the text into leading ASCII letters and the rest, which must be digits: "B7" gives row 6
// and column 1, "B" a column alone, "7" a row alone. More than three letters, or something else
// after them, gives an Extremo with both parts at -1, which the caller refuses.
Extremo leeExtremo(QStringView texto)
{
    Extremo e;
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isLetter() && texto[i].unicode() < 128)
        ++i;
    const QStringView letras = texto.left(i);
    const QStringView digitos = texto.mid(i);
    if (letras.size() > 3) return {};
    bool ok = true;
    for (QChar c : digitos)
        ok = ok && c.isDigit();
    if (!ok) return {};
    if (!letras.isEmpty()) e.col = columnaDeLetras(letras);
    if (!digitos.isEmpty()) e.row = digitos.toInt() - 1;
    return e;
}

// The language's RGB() colour (red in the low byte) as the file's 0xRRGGBB.
lxw_color_t colorArchivo(quint32 rgb)
{
    const quint32 r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    const quint32 color = (r << 16) | (g << 8) | b;
    // The library reads a plain 0 as "no colour set", so black has to go as its own constant or
    // the fill would lose its colour.
    return color == 0 ? lxw_color_t(LXW_COLOR_BLACK) : color;
}

// The language describes a line by style and weight, the file by a single code, so the pair is
// folded here. The weight counts for continuous, dashed and dash-dot lines; dotted, double and
// slanted ones have one form whatever it is. An unknown style gives LXW_BORDER_NONE, which is 0,
// and FormatosLibro::bordes then leaves that side out.
uint8_t bordeArchivo(const ExcelStyle::Side& lado)
{
    const bool grueso = lado.weight == xl::Medium || lado.weight == xl::Thick;
    switch (lado.style) {
    case xl::Continuous:
        if (lado.weight == xl::Hairline) return LXW_BORDER_HAIR;
        if (lado.weight == xl::Medium) return LXW_BORDER_MEDIUM;
        if (lado.weight == xl::Thick) return LXW_BORDER_THICK;
        return LXW_BORDER_THIN;
    case xl::Dash:
        return grueso ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case xl::Dot:
        return LXW_BORDER_DOTTED;
    case xl::Double:
        return LXW_BORDER_DOUBLE;
    case xl::DashDot:
        return grueso ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case xl::DashDotDot:
        return grueso ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case xl::SlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    default:
        return LXW_BORDER_NONE;
    }
}

// An alignment outside the list gives LXW_ALIGN_NONE, which is 0, and FormatosLibro::De then sets
// nothing, so numbers go right and texts left as Excel does by itself.
uint8_t alineacionHorizontal(int h)
{
    switch (h) {
    case xl::Center:
        return LXW_ALIGN_CENTER;
    case xl::Left:
        return LXW_ALIGN_LEFT;
    case xl::Right:
        return LXW_ALIGN_RIGHT;
    case xl::Justify:
        return LXW_ALIGN_JUSTIFY;
    case xl::Distributed:
        return LXW_ALIGN_DISTRIBUTED;
    case xl::CenterAcrossSelection:
        return LXW_ALIGN_CENTER_ACROSS;
    case xl::Fill:
        return LXW_ALIGN_FILL;
    default:
        return LXW_ALIGN_NONE;
    }
}

uint8_t alineacionVertical(int v)
{
    switch (v) {
    case xl::Center:
        return LXW_ALIGN_VERTICAL_CENTER;
    case xl::Top:
        return LXW_ALIGN_VERTICAL_TOP;
    case xl::Justify:
        return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xl::Distributed:
        return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default:
        return LXW_ALIGN_NONE; // bottom, the file's default
    }
}

// The double underline shares its constant with the double border line, hence xl::Double among the
// underline names.
uint8_t subrayadoArchivo(int estilo)
{
    switch (estilo) {
    case xl::UnderlineSingle:
        return LXW_UNDERLINE_SINGLE;
    case xl::Double:
        return LXW_UNDERLINE_DOUBLE;
    case xl::UnderlineSingleAccounting:
        return LXW_UNDERLINE_SINGLE_ACCOUNTING;
    case xl::UnderlineDoubleAccounting:
        return LXW_UNDERLINE_DOUBLE_ACCOUNTING;
    default:
        return LXW_UNDERLINE_NONE;
    }
}

// Spanish function names of the local formula form and the file's own names.
const QHash<QString, QString>& funcionesEspanol()
{
    // The keys are in capitals because formulaArchivo looks names up in capitals. A name that is
    // not listed passes through unchanged, which suits functions spelled alike in both languages,
    // such as MAX, MIN and ABS.
    static const QHash<QString, QString> nombres = {
        {"SUMA", "SUM"},
        {"PROMEDIO", "AVERAGE"},
        {"CONTAR", "COUNT"},
        {"CONTARA", "COUNTA"},
        {"CONTAR.SI", "COUNTIF"},
        {"CONTAR.SI.CONJUNTO", "COUNTIFS"},
        {"SUMAR.SI", "SUMIF"},
        {"SUMAR.SI.CONJUNTO", "SUMIFS"},
        {"SI", "IF"},
        {"SI.ERROR", "IFERROR"},
        {"Y", "AND"},
        {"O", "OR"},
        {"NO", "NOT"},
        {"REDONDEAR", "ROUND"},
        {"REDONDEAR.MAS", "ROUNDUP"},
        {"REDONDEAR.MENOS", "ROUNDDOWN"},
        {"REDONDEA.PAR", "EVEN"},
        {"REDONDEA.IMPAR", "ODD"},
        {"TRUNCAR", "TRUNC"},
        {"ENTERO", "INT"},
        {"RESIDUO", "MOD"},
        {"POTENCIA", "POWER"},
        {"RAIZ", "SQRT"},
        {"PRODUCTO", "PRODUCT"},
        {"SUMAPRODUCTO", "SUMPRODUCT"},
        {"BUSCARV", "VLOOKUP"},
        {"BUSCARH", "HLOOKUP"},
        {"BUSCAR", "LOOKUP"},
        {"INDICE", "INDEX"},
        {"COINCIDIR", "MATCH"},
        {"HOY", "TODAY"},
        {"AHORA", "NOW"},
        {"FECHA", "DATE"},
        {"AÑO", "YEAR"},
        {"MES", "MONTH"},
        {"DIA", "DAY"},
        {"DIASEM", "WEEKDAY"},
        {"CONCATENAR", "CONCATENATE"},
        {"IZQUIERDA", "LEFT"},
        {"DERECHA", "RIGHT"},
        {"EXTRAE", "MID"},
        {"LARGO", "LEN"},
        {"MAYUSC", "UPPER"},
        {"MINUSC", "LOWER"},
        {"ESPACIOS", "TRIM"},
        {"TEXTO", "TEXT"},
        {"VALOR", "VALUE"},
        {"HALLAR", "SEARCH"},
        {"ENCONTRAR", "FIND"},
        {"SUSTITUIR", "SUBSTITUTE"},
        {"REEMPLAZAR", "REPLACE"},
        {"ESBLANCO", "ISBLANK"},
        {"ESNUMERO", "ISNUMBER"},
        {"ESERROR", "ISERROR"},
        {"SUBTOTALES", "SUBTOTAL"},
        {"DESVEST", "STDEV"},
        {"MEDIANA", "MEDIAN"},
        {"MODA", "MODE"},
        {"PI", "PI"},
        {"ALEATORIO", "RAND"},
        {"SIGNO", "SIGN"},
    };
    return nombres;
}

// The dot belongs to a name so that CONTAR.SI is read whole; cut at the dot, it would be
// translated as CONTAR followed by a stray SI.
bool esLetraDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'_';
}

// What Excel makes of a typed text: a number ("1,234.50", "-7", "16%"), or nothing.
std::optional<double> numeroTecleado(const QString& texto)
{
    // The groups are sign, digits, exponent and percent sign. Thousands commas must separate exact
    // groups of three, so "1,234.50" is a number while "1,23" matches nothing and stays a text. A
    // "$" is accepted after the sign and dropped.
    static const QRegularExpression patron(
        QStringLiteral(R"(^\s*([+-]?)\$?\s*((?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d*)?|\.\d+)((?:[eE][+-]?\d+)?)(%?)\s*$)"));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    QString numero = m.captured(1) + m.captured(2) + m.captured(3);
    numero.remove(u',');
    bool ok = false;
    double valor = numero.toDouble(&ok);
    if (!ok) return std::nullopt;
    // A percentage is stored as its fraction: "16%" becomes 0.16.
    if (!m.captured(4).isEmpty()) valor /= 100;
    return valor;
}

// Day first, then month, then a four-digit year: "05/03/2024" is 5 March. A date the calendar
// lacks, such as "31/02/2024", gives nothing, and FormulaLocal then keeps what was typed as a
// text.
std::optional<QDate> fechaTecleada(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$)"));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const QDate fecha(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!fecha.isValid()) return std::nullopt;
    return fecha;
}

QString nombreHojaValido(QString nombre)
{
    static const QRegularExpression prohibidos(QStringLiteral(R"([:\\/?*\[\]])"));
    nombre.remove(prohibidos);
    nombre = nombre.trimmed().left(31);
    if (nombre.startsWith(u'\'')) nombre.remove(0, 1);
    if (nombre.endsWith(u'\'')) nombre.chop(1);
    return nombre;
}

// The results of the workbook's formulas, stored with them in the file. Excel recomputes on
// opening anyway; other spreadsheet programs (LibreOffice by default) show the stored result,
// which without this would be 0. The arithmetic the reports write is covered: numbers, cell
// references and ranges, + - * / ^, parentheses and the usual functions; a formula outside it
// is stored without a result.
class Evaluador {
public:
    using Celdas = std::map<std::pair<int, int>, ExcelApp::Cell>;
    // Keeps a reference to the cells and remembers the results found, so the map must outlive the
    // evaluator and must not change while it is in use; after a change a new evaluator is needed,
    // as ExcelApp::resultado makes one per call.
    explicit Evaluador(const Celdas& celdas) : celdas_(celdas) {}

    // The value a formula sees in a cell, 0-based. A cell that does not exist or is empty counts
    // as 0, as in Excel, while a text has no numeric value and leaves the formula that refers to
    // it without a result. Formulas are computed on demand through formula(), which comes back
    // here for the cells they name.
    std::optional<double> celda(int row, int col)
    {
        const auto it = celdas_.find({row, col});
        if (it == celdas_.end()) return 0.0;
        const ExcelApp::Cell& c = it->second;
        switch (c.kind) {
        case ExcelApp::CellKind::Empty:
            return 0.0;
        case ExcelApp::CellKind::Number:
        case ExcelApp::CellKind::Date:
            return c.number;
        case ExcelApp::CellKind::Text:
            return std::nullopt;
        case ExcelApp::CellKind::Formula:
            break;
        }
        const auto clave = std::make_pair(row, col);
        // Each formula is computed once per evaluator, failures included. Without this, a column
        // of running totals that refer to one another would be recomputed along its whole length
        // for each of its cells.
        if (const auto m = memo_.find(clave); m != memo_.end()) return m->second;
        // With A1 as "=B1" and B1 as "=A1", asking for A1 enters B1, which asks for A1 again and
        // finds it under way; both end without a result instead of recursing until the stack runs
        // out.
        if (!enCurso_.insert(clave).second) return std::nullopt; // a circular reference
        const std::optional<double> valor = formula(c.text);
        enCurso_.erase(clave);
        memo_[clave] = valor;
        return valor;
    }

    // Computes a formula text with or without its leading "=". The parse has to reach the end of
    // the text: in "=A1>3" the reading stops at ">", which the grammar lacks, and the leftover
    // means no result rather than the value of A1. Infinite and undefined values are refused too.
    std::optional<double> formula(const QString& texto)
    {
        Lectura l{texto, texto.startsWith(u'=') ? 1 : 0};
        const std::optional<double> v = expresion(l);
        l.blancos();
        if (!v || l.pos != l.t.size() || !std::isfinite(*v)) return std::nullopt;
        return v;
    }

private:
    // The reading position shared by the parsing methods below. They move it forward as they
    // consume text, and it refers to the caller's string, which must stay alive during the parse.
    struct Lectura {
        const QString& t;
        qsizetype pos = 0;
        void blancos()
        {
            while (pos < t.size() && t[pos] == u' ')
                ++pos;
        }
        // Skips blanks, then consumes the character if it comes next. When it does not, the blanks
        // stay consumed but nothing else is, so callers can try one operator after another.
        bool toma(QChar c)
        {
            blancos();
            if (pos < t.size() && t[pos] == c) {
                ++pos;
                return true;
            }
            return false;
        }
    };
    // A cell reference at the reading position ("$B$12"), 0-based.
    static std::optional<std::pair<int, int>> referencia(Lectura& l)
    {
        l.blancos();
        qsizetype i = l.pos;
        if (i < l.t.size() && l.t[i] == u'$') ++i;
        const qsizetype letras = i;
        while (i < l.t.size() && l.t[i].isLetter() && l.t[i].unicode() < 128)
            ++i;
        // Columns have at most three letters (XFD is the last), so a longer word is a name and not
        // a reference. On failure the position has moved past blanks alone, and the caller can try
        // another reading.
        if (i == letras || i - letras > 3) return std::nullopt;
        const int col = columnaDeLetras(QStringView(l.t).mid(letras, i - letras));
        if (i < l.t.size() && l.t[i] == u'$') ++i;
        const qsizetype digitos = i;
        while (i < l.t.size() && l.t[i].isDigit())
            ++i;
        // What follows the digits decides whether this was a cell: "LOG10(" is a function and
        // "H2!B3" names another sheet, whose cells this evaluator does not hold. Both give
        // nothing.
        if (i == digitos || (i < l.t.size() && (l.t[i].isLetterOrNumber() || l.t[i] == u'(' || l.t[i] == u'!')))
            return std::nullopt;
        l.pos = i;
        return std::make_pair(QStringView(l.t).mid(digitos, i - digitos).toInt() - 1, col);
    }

    // Sums and differences, the loosest level of the grammar: expresion calls termino for
    // products, termino calls factor for signs, powers and percentages, and factor calls primario
    // for numbers, parentheses, functions and references. The loop works from left to right, so
    // 10-4-3 gives 3, and it stops at the first operand without a value.
    std::optional<double> expresion(Lectura& l)
    {
        std::optional<double> v = termino(l);
        while (v) {
            if (l.toma(u'+'))
                v = suma(v, termino(l), 1);
            else if (l.toma(u'-'))
                v = suma(v, termino(l), -1);
            else
                break;
        }
        return v;
    }
    static std::optional<double> suma(std::optional<double> a, std::optional<double> b, int signo)
    {
        if (!a || !b) return std::nullopt;
        return *a + signo * *b;
    }
    std::optional<double> termino(Lectura& l)
    {
        std::optional<double> v = factor(l);
        while (v) {
            if (l.toma(u'*')) {
                const auto b = factor(l);
                v = b ? std::optional<double>(*v * *b) : std::nullopt;
            } else if (l.toma(u'/')) {
                const auto b = factor(l);
                // A division by zero leaves the formula without a stored result; Excel shows its
                // own error when it recomputes.
                v = b && *b != 0 ? std::optional<double>(*v / *b) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> factor(Lectura& l)
    {
        if (l.toma(u'-')) {
            const auto v = factor(l);
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (l.toma(u'+')) return factor(l);
        std::optional<double> v = primario(l);
        if (v && l.toma(u'^')) {
            // The exponent is read by factor, so it may carry a sign: 2^-1 gives 0.5.
            const auto e = factor(l);
            v = e ? std::optional<double>(std::pow(*v, *e)) : std::nullopt;
        }
        // The percent sign comes after its number and binds tighter than a product: 200*16% is 200
        // * 0.16 = 32.
        if (v && l.toma(u'%')) *v /= 100;
        return v;
    }
    // The smallest pieces: a parenthesis, a number, a function or a cell. The order matters
    // because a function name and a reference both begin with letters; the name is scanned ahead
    // without moving the position, and only a "(" right after it makes it a function. Otherwise
    // referencia reads from the same place.
    std::optional<double> primario(Lectura& l)
    {
        l.blancos();
        if (l.pos >= l.t.size()) return std::nullopt;
        if (l.toma(u'(')) {
            const auto v = expresion(l);
            return v && l.toma(u')') ? v : std::nullopt;
        }
        const QChar c = l.t[l.pos];
        if (c.isDigit() || c == u'.') {
            qsizetype i = l.pos;
            while (i < l.t.size() && (l.t[i].isDigit() || l.t[i] == u'.'))
                ++i;
            if (i < l.t.size() && (l.t[i] == u'E' || l.t[i] == u'e')) {
                ++i;
                if (i < l.t.size() && (l.t[i] == u'+' || l.t[i] == u'-')) ++i;
                while (i < l.t.size() && l.t[i].isDigit())
                    ++i;
            }
            bool ok = false;
            const double v = QStringView(l.t).mid(l.pos, i - l.pos).toDouble(&ok);
            l.pos = i;
            return ok ? std::optional<double>(v) : std::nullopt;
        }
        // A function: its name and its arguments.
        qsizetype i = l.pos;
        while (i < l.t.size() && (l.t[i].isLetterOrNumber() || l.t[i] == u'.'))
            ++i;
        if (i < l.t.size() && l.t[i] == u'(') {
            const QString nombre = l.t.mid(l.pos, i - l.pos).toUpper();
            l.pos = i + 1;
            return funcion(nombre, l);
        }
        if (const auto ref = referencia(l)) return celda(ref->first, ref->second);
        return std::nullopt;
    }
    // The numbers of one argument: a range gives those of its cells that hold numbers.
    bool argumento(Lectura& l, QList<double>& valores)
    {
        // A reference may begin a range or an expression, and only the next character tells. For
        // "A1:A9" the range is read; for "A1*2" the position goes back here, and the argument is
        // read again from the start as an expression.
        const qsizetype inicio = l.pos;
        if (const auto a = referencia(l)) {
            if (l.toma(u':')) {
                const auto b = referencia(l);
                if (!b) return false;
                // The corners may come in either order, so B9:A1 covers the same cells as A1:B9.
                const ExcelRange r{std::min(a->first, b->first), std::min(a->second, b->second),
                                   std::max(a->first, b->first), std::max(a->second, b->second)};
                // Walks the cells that exist instead of the positions in the range, so the cost
                // depends on what the sheet holds and not on the size of the range. Texts and
                // empty cells are passed over, so a heading inside a SUM does no harm, but one
                // formula without a result leaves the whole function without one.
                for (const auto& [pos, cell] : celdas_) {
                    if (!r.contains(pos.first, pos.second) || cell.kind == ExcelApp::CellKind::Text ||
                        cell.kind == ExcelApp::CellKind::Empty)
                        continue;
                    const auto v = celda(pos.first, pos.second);
                    if (!v) return false;
                    valores.append(*v);
                }
                return true;
            }
            l.pos = inicio;
        }
        const auto v = expresion(l);
        if (!v) return false;
        valores.append(*v);
        return true;
    }
    // The opening parenthesis has been consumed already. The arguments are flattened into one
    // list, so SUM(A1:A3,5) adds up to four numbers. Names are compared in English because
    // FormulaLocal stores formulas already translated by formulaArchivo. A function that is not
    // handled here gives no result.
    std::optional<double> funcion(const QString& nombre, Lectura& l)
    {
        QList<double> v;
        if (!l.toma(u')')) {
            do {
                if (!argumento(l, v)) return std::nullopt;
            } while (l.toma(u','));
            if (!l.toma(u')')) return std::nullopt;
        }
        // The tiny factor makes up for decimals that binary cannot hold: 1.005 * 100 comes out
        // just under 100.5 and would round to 1.00, while with the factor it reaches the half and
        // gives 1.01. Negative decimals work too: 1234 with -2 is scaled to 12.34, rounded to 12
        // and returned as 1200.
        auto redondea = [](double x, double decimales, double (*f)(double)) {
            const double escala = std::pow(10.0, decimales);
            return f(x * escala * (1 + 1e-15)) / escala;
        };
        if (nombre == QLatin1String("SUM")) return std::accumulate(v.begin(), v.end(), 0.0);
        if (nombre == QLatin1String("PRODUCT"))
            return std::accumulate(v.begin(), v.end(), 1.0, std::multiplies<double>());
        if (nombre == QLatin1String("COUNT")) return double(v.size());
        // The functions below need at least one number. SUM and COUNT stand above this check
        // because a range without numbers still gives them 0.
        if (v.isEmpty()) return std::nullopt;
        if (nombre == QLatin1String("AVERAGE")) return std::accumulate(v.begin(), v.end(), 0.0) / v.size();
        if (nombre == QLatin1String("MIN")) return *std::min_element(v.begin(), v.end());
        if (nombre == QLatin1String("MAX")) return *std::max_element(v.begin(), v.end());
        if (nombre == QLatin1String("ABS") && v.size() == 1) return std::fabs(v[0]);
        if (nombre == QLatin1String("INT") && v.size() == 1) return std::floor(v[0]);
        if (nombre == QLatin1String("ROUND") && v.size() == 2)
            return v[0] < 0 ? -redondea(-v[0], v[1], std::round) : redondea(v[0], v[1], std::round);
        // The second argument is optional: value(1) gives 0 when it is missing, so TRUNC(2.7) is
        // 2.
        if (nombre == QLatin1String("TRUNC") && v.size() <= 2) return redondea(v[0], v.value(1), std::trunc);
        return std::nullopt;
    }

    const Celdas& celdas_;
    std::map<std::pair<int, int>, std::optional<double>> memo_;
    std::set<std::pair<int, int>> enCurso_;
};

// One opener for the whole program, created on first use and empty until setAbridor fills it;
// every workbook shares it.
ExcelApp::Abridor& abridor()
{
    static ExcelApp::Abridor instalado;
    return instalado;
}

} // namespace

// ---- Ranges and styles ----------------------------------------------------------------------------

ExcelRange ExcelRange::parse(const QString& address)
{
    // Turns an address into a 0-based rectangle with its corners in order: "B7" is one cell,
    // "D9:B2" the same as "B2:D9", "B:D" whole columns and "3:5" whole rows (2 to 4). Dollar signs
    // do not count. A mixed pair such as "B2:D", a lone column or row, or a place beyond the sheet
    // throws std::invalid_argument.
    QString limpio = address;
    limpio.remove(u'$');
    limpio = limpio.trimmed();
    const QStringList partes = limpio.split(u':');
    if (partes.isEmpty() || partes.size() > 2 || partes.first().isEmpty())
        throw std::invalid_argument("dirección de celdas no válida");
    const Extremo a = leeExtremo(partes.first());
    const Extremo b = partes.size() == 2 ? leeExtremo(partes.last()) : a;
    // A single end must be a cell; a pair may be two cells, two columns or two rows.
    const bool celdas = a.row >= 0 && a.col >= 0 && b.row >= 0 && b.col >= 0;
    const bool columnas = partes.size() == 2 && a.row < 0 && b.row < 0 && a.col >= 0 && b.col >= 0;
    const bool renglones = partes.size() == 2 && a.col < 0 && b.col < 0 && a.row >= 0 && b.row >= 0;
    if (!celdas && !columnas && !renglones) throw std::invalid_argument("dirección de celdas no válida");
    ExcelRange r;
    r.firstRow = columnas ? 0 : std::min(a.row, b.row);
    r.lastRow = columnas ? kMaxRow : std::max(a.row, b.row);
    r.firstCol = renglones ? 0 : std::min(a.col, b.col);
    r.lastCol = renglones ? kMaxCol : std::max(a.col, b.col);
    if (r.lastRow > kMaxRow || r.lastCol > kMaxCol) throw std::invalid_argument("dirección de celdas fuera de la hoja");
    return r;
}

QString ExcelStyle::key() const
{
    // The key stands for the whole style in FormatosLibro, which gives cells with equal keys the
    // same format. A new field of ExcelStyle that shows in the file must be added here too, or
    // cells differing only in it would come out alike. The fill colour counts only when the style
    // is filled.
    auto lado = [](const Side& s) { return QStringLiteral("%1/%2").arg(s.style).arg(s.weight); };
    return QStringList{fontName,
                       QString::number(fontSize),
                       QString::number(bold),
                       QString::number(italic),
                       QString::number(underline),
                       numberFormat,
                       filled ? QString::number(fillColor) : QString(),
                       QString::number(horizontal),
                       QString::number(vertical),
                       QString::number(wrap),
                       lado(left),
                       lado(top),
                       lado(bottom),
                       lado(right)}
        .join(u'|');
}

// ---- The workbook ----------------------------------------------------------------------------------

struct ExcelApp::Sheet {
    QString name;
    // Keyed by row and then column, so walking the map goes row by row. A cell exists once it has
    // had a content or a style; widths and heights likewise hold only what was set.
    std::map<std::pair<int, int>, Cell> cells;
    std::map<int, double> widths;
    std::map<int, double> heights;
    QList<ExcelRange> merges;
    ExcelPageSetup page;
    bool gridlines = true;
    ExcelRange selection;
    QList<Picture> pictures;
};

ExcelApp::ExcelApp()
{
    WorkbooksAdd();
}
// Defined here because the sheets are held through unique_ptr, which needs the complete Sheet type
// to destroy them.
ExcelApp::~ExcelApp() = default;

ExcelApp::Sheet& ExcelApp::hoja()
{
    return *hojas_.at(activa_);
}
const ExcelApp::Sheet& ExcelApp::hoja() const
{
    return *hojas_.at(activa_);
}

// Starts over with one empty sheet. The saved path is cleared as well, so Visible cannot open the
// previous workbook's file in place of this one.
void ExcelApp::WorkbooksAdd()
{
    hojas_.clear();
    hojas_.push_back(std::make_unique<Sheet>());
    hojas_.back()->name = QStringLiteral("Hoja1");
    activa_ = 0;
    guardado_.clear();
}

// Puts the new sheet right after the active one and makes it active, so sheets further on move up
// one index and an index kept for them goes stale. The activation comes before the naming because
// ActiveSheetName works on the active sheet. Without a name it takes its number from the new
// count, such as "Hoja2" for the second.
int ExcelApp::SheetsAdd(const QString& nombre)
{
    auto hojaNueva = std::make_unique<Sheet>();
    hojas_.insert(hojas_.begin() + activa_ + 1, std::move(hojaNueva));
    activa_ += 1;
    ActiveSheetName(nombre.isEmpty() ? QStringLiteral("Hoja%1").arg(hojas_.size()) : nombre);
    return activa_;
}

void ExcelApp::SheetsSelect(int indice)
{
    if (indice < 0 || indice >= int(hojas_.size())) throw std::out_of_range("la hoja no existe");
    activa_ = indice;
}

// Excel refuses two sheets whose names differ only in case, so a taken name gets a number: a
// second "Ventas" becomes "Ventas (2)". The base is cut to leave room for the suffix, 27
// characters for " (2)", so the total stays within 31. Each try starts again from the base, so
// suffixes do not pile up, and the sheet's own present name does not count as taken.
void ExcelApp::ActiveSheetName(const QString& nombre)
{
    QString base = nombreHojaValido(nombre);
    if (base.isEmpty()) base = QStringLiteral("Hoja%1").arg(activa_ + 1);
    QString candidato = base;
    for (int n = 2;; ++n) {
        bool repetido = false;
        for (size_t i = 0; i < hojas_.size(); ++i)
            if (int(i) != activa_ && hojas_[i]->name.compare(candidato, Qt::CaseInsensitive) == 0) repetido = true;
        if (!repetido) break;
        const QString sufijo = QStringLiteral(" (%1)").arg(n);
        candidato = base.left(31 - sufijo.size()) + sufijo;
    }
    hoja().name = candidato;
}

int ExcelApp::SheetsCount() const
{
    return int(hojas_.size());
}
QString ExcelApp::SheetName(int indice) const
{
    return hojas_.at(indice)->name;
}
void ExcelApp::DisplayGridlines(bool mostrar)
{
    hoja().gridlines = mostrar;
}
void ExcelApp::RangeSelect(const QString& rango)
{
    hoja().selection = ExcelRange::parse(rango);
}
const ExcelRange& ExcelApp::Selection() const
{
    return hoja().selection;
}
ExcelPageSetup& ExcelApp::PageSetup()
{
    return hoja().page;
}

bool ExcelApp::PicturesInsert(const QString& archivo)
{
    // The formats the file writer embeds; anything else is refused before the save.
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The kind is told by the first bytes (PNG, JPEG, BMP, GIF) and not by the extension, so a
    // renamed file of another kind is refused.
    const QByteArray cabeza = f.read(8);
    const bool conocido = cabeza.startsWith("\x89PNG") || cabeza.startsWith("\xFF\xD8\xFF") ||
                          cabeza.startsWith("BM") || cabeza.startsWith("GIF8");
    if (!conocido) return false;
    Sheet& h = hoja();
    // Anchored at the top left cell of the selection, so RangeSelect comes first. The sheet keeps
    // the path and not the picture, and the file must still be there when the workbook is saved.
    h.pictures << Picture{h.selection.firstRow, h.selection.firstCol, QFileInfo(archivo).absoluteFilePath()};
    return true;
}

QList<ExcelApp::Picture> ExcelApp::pictures() const
{
    return hoja().pictures;
}

// Interprets a text as Excel does on typing, into the top left cell of the selection. The order of
// the tests matters: a leading apostrophe is checked before numbers, so "'0012" keeps its zeros as
// a text while "0012" becomes 12. The cell keeps its style, also when an empty text clears it.
void ExcelApp::FormulaLocal(const QString& texto)
{
    Sheet& h = hoja();
    Cell& c = h.cells[{h.selection.firstRow, h.selection.firstCol}];
    c.text.clear();
    c.number = 0;
    if (texto.isEmpty()) {
        c.kind = CellKind::Empty;
        c.text.clear();
    } else if (texto.startsWith(u'=') && texto.size() > 1) {
        c.kind = CellKind::Formula;
        c.text = formulaArchivo(texto);
    } else if (texto.startsWith(u'\'')) {
        c.kind = CellKind::Text;
        c.text = texto.mid(1);
    } else if (const auto numero = numeroTecleado(texto)) {
        c.kind = CellKind::Number;
        c.number = *numero;
    } else if (const auto fecha = fechaTecleada(texto)) {
        c.kind = CellKind::Date;
        // Counting from 30 December 1899 gives Excel's serial days for dates from 1 March 1900 on:
        // 01/01/2024 is stored as 45292. Without a date format the cell would show that number, so
        // one is set unless the cell has its own.
        c.number = double(QDate(1899, 12, 30).daysTo(*fecha));
        if (c.style.numberFormat.isEmpty()) c.style.numberFormat = QStringLiteral("dd/mm/yyyy");
    } else {
        c.kind = CellKind::Text;
        c.text = texto;
    }
}

// Applies the change to the style of the selected cells, creating the missing ones so that borders
// and fills also show where there is no content. Over the limit only existing cells change: a
// style given to a whole column does not reach cells written afterwards, so the contents have to
// come first.
void ExcelApp::ConEstilo(const std::function<void(ExcelStyle&)>& cambio)
{
    Sheet& h = hoja();
    const ExcelRange& r = h.selection;
    // Computed in 64 bits because a whole sheet has 2^34 cells, more than an int holds.
    const qint64 area = qint64(r.lastRow - r.firstRow + 1) * (r.lastCol - r.firstCol + 1);
    if (area > kMaxCeldasNuevas) {
        for (auto& [pos, cell] : h.cells)
            if (r.contains(pos.first, pos.second)) cambio(cell.style);
        return;
    }
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        for (int col = r.firstCol; col <= r.lastCol; ++col)
            cambio(h.cells[{row, col}].style);
}

void ExcelApp::Borde(int lado, int estilo, int grosor)
{
    // A copy and not a reference, because sobre changes the selection while these corners are
    // still being read.
    const ExcelRange r = hoja().selection;
    const ExcelStyle::Side linea{estilo, grosor};
    const ExcelRange previa = r;
    // ConEstilo works on the selection, so the strip of cells to draw on is selected for a moment
    // and the caller's selection put back afterwards.
    auto sobre = [&](ExcelRange parte, const std::function<void(ExcelStyle&)>& cambio) {
        hoja().selection = parte;
        ConEstilo(cambio);
        hoja().selection = previa;
    };
    switch (lado) {
    case xl::EdgeLeft:
        sobre({r.firstRow, r.firstCol, r.lastRow, r.firstCol}, [&](ExcelStyle& s) { s.left = linea; });
        break;
    case xl::EdgeRight:
        sobre({r.firstRow, r.lastCol, r.lastRow, r.lastCol}, [&](ExcelStyle& s) { s.right = linea; });
        break;
    case xl::EdgeTop:
        sobre({r.firstRow, r.firstCol, r.firstRow, r.lastCol}, [&](ExcelStyle& s) { s.top = linea; });
        break;
    case xl::EdgeBottom:
        sobre({r.lastRow, r.firstCol, r.lastRow, r.lastCol}, [&](ExcelStyle& s) { s.bottom = linea; });
        break;
    // An inner line belongs to two cells, and both get it: on B2:D5, columns B and C take it on
    // the right and C and D on the left. Neighbours then agree on the line they share. A range one
    // column wide has no inner vertical line and is left alone.
    case xl::InsideVertical:
        if (r.lastCol > r.firstCol) {
            sobre({r.firstRow, r.firstCol, r.lastRow, r.lastCol - 1}, [&](ExcelStyle& s) { s.right = linea; });
            sobre({r.firstRow, r.firstCol + 1, r.lastRow, r.lastCol}, [&](ExcelStyle& s) { s.left = linea; });
        }
        break;
    case xl::InsideHorizontal:
        if (r.lastRow > r.firstRow) {
            sobre({r.firstRow, r.firstCol, r.lastRow - 1, r.lastCol}, [&](ExcelStyle& s) { s.bottom = linea; });
            sobre({r.firstRow + 1, r.firstCol, r.lastRow, r.lastCol}, [&](ExcelStyle& s) { s.top = linea; });
        }
        break;
    default:
        break; // the diagonals are never drawn
    }
}

void ExcelApp::ColumnWidth(double ancho)
{
    const ExcelRange& r = hoja().selection;
    for (int col = r.firstCol; col <= r.lastCol; ++col)
        hoja().widths[col] = ancho;
}

void ExcelApp::RowHeight(double alto)
{
    const ExcelRange& r = hoja().selection;
    // A selection of whole columns would store a height for a million rows, so it changes nothing.
    if (r.lastRow - r.firstRow > kMaxCeldasNuevas) return;
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        hoja().heights[row] = alto;
}

void ExcelApp::UnMerge()
{
    Sheet& h = hoja();
    // A merge that touches the selection goes away whole, even when it only partly overlaps it.
    h.merges.removeIf([&](const ExcelRange& m) { return m.intersects(h.selection); });
}

void ExcelApp::Merge()
{
    // The file cannot hold overlapping merges, so older ones in the way go first. A single cell
    // makes no merge.
    UnMerge();
    const ExcelRange& r = hoja().selection;
    if (r.firstRow != r.lastRow || r.firstCol != r.lastCol) hoja().merges.append(r);
}

ExcelApp::Cell ExcelApp::cell(const QString& celda) const
{
    const ExcelRange r = ExcelRange::parse(celda);
    const auto it = hoja().cells.find({r.firstRow, r.firstCol});
    return it == hoja().cells.end() ? Cell() : it->second;
}

std::optional<double> ExcelApp::resultado(const QString& celda) const
{
    // Computed anew from the cells as they are now. A position without a cell gives 0; a text, or
    // a formula outside what Evaluador covers, gives nothing.
    const ExcelRange r = ExcelRange::parse(celda);
    return Evaluador(hoja().cells).celda(r.firstRow, r.firstCol);
}

QList<ExcelRange> ExcelApp::merges() const
{
    return hoja().merges;
}

double ExcelApp::columnWidth(int col) const
{
    const auto it = hoja().widths.find(col);
    // -1 means that no width was set and the column keeps the default one; rowHeight answers in
    // the same way.
    return it == hoja().widths.end() ? -1 : it->second;
}

double ExcelApp::rowHeight(int row) const
{
    const auto it = hoja().heights.find(row);
    return it == hoja().heights.end() ? -1 : it->second;
}

// Turns the local form into the one the file stores, with English names and commas: "=SUMA(A1;B2)"
// becomes "=SUM(A1,B2)". It goes token by token because a plain replacement would also change
// quoted texts and parts of longer names.
QString ExcelApp::formulaArchivo(const QString& formulaLocal)
{
    QString out;
    out.reserve(formulaLocal.size());
    const qsizetype n = formulaLocal.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formulaLocal[i];
        if (c == u'"') { // a quoted text goes as it is, doubled quotes included
            // A doubled quote inside the text stands for one quote and does not end it, so the
            // scan steps over the pair. In a text that is not closed, the scan reaches the end of
            // the formula and the rest is copied as it is.
            qsizetype j = i + 1;
            while (j < n) {
                if (formulaLocal[j] == u'"') {
                    if (j + 1 < n && formulaLocal[j + 1] == u'"')
                        j += 2;
                    else
                        break;
                } else {
                    ++j;
                }
            }
            out += formulaLocal.mid(i, j - i + 1);
            i = j + 1;
        } else if (esLetraDeNombre(c) && (c.isLetter() || c == u'_')) {
            qsizetype j = i;
            while (j < n && esLetraDeNombre(formulaLocal[j]))
                ++j;
            const QString nombre = formulaLocal.mid(i, j - i);
            const QString mayusculas = nombre.toUpper();
            // Only a "(" right after the name makes it a function, so a column Y or O in a
            // reference such as Y5 is not taken for the functions Y and O. References reach this
            // branch as names, find no translation and pass unchanged.
            const bool esFuncion = j < n && formulaLocal[j] == u'(';
            if (esFuncion && funcionesEspanol().contains(mayusculas))
                out += funcionesEspanol().value(mayusculas);
            else if (!esFuncion && mayusculas == QLatin1String("VERDADERO"))
                out += QLatin1String("TRUE");
            else if (!esFuncion && mayusculas == QLatin1String("FALSO"))
                out += QLatin1String("FALSE");
            else
                out += nombre;
            i = j;
        } else if (c.isDigit()) { // numbers (and the digits of a reference) pass untouched
            qsizetype j = i;
            while (j < n && (formulaLocal[j].isDigit() || formulaLocal[j] == u'.'))
                ++j;
            out += formulaLocal.mid(i, j - i);
            i = j;
        } else {
            out += c == u';' ? QChar(u',') : c;
            ++i;
        }
    }
    return out;
}

// ---- Saving ---------------------------------------------------------------------------------------

namespace {

// The workbook's formats, one for each style the cells use, made the first time a style is met.
class FormatosLibro {
public:
    explicit FormatosLibro(lxw_workbook* libro) : libro_(libro) {}

    // None for the default style.
    lxw_format* De(const ExcelStyle& s)
    {
        // Without a format the library writes the cell in its default one, and escribeCeldas
        // leaves out empty cells that get none.
        if (s == ExcelStyle()) return nullptr;
        const QString clave = s.key();
        // The formats belong to the workbook, which frees them on closing, so these pointers are
        // good until workbook_close and no longer.
        if (lxw_format* f = formatos_.value(clave)) return f;
        lxw_format* f = workbook_add_format(libro_);
        letra(f, s);
        if (!s.numberFormat.isEmpty()) format_set_num_format(f, s.numberFormat.toUtf8().constData());
        if (s.filled) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, colorArchivo(s.fillColor));
        }
        if (const uint8_t h = alineacionHorizontal(s.horizontal)) format_set_align(f, h);
        if (const uint8_t v = alineacionVertical(s.vertical)) format_set_align(f, v);
        if (s.wrap) format_set_text_wrap(f);
        bordes(f, s);
        formatos_.insert(clave, f);
        return f;
    }

private:
    static void letra(lxw_format* f, const ExcelStyle& s)
    {
        if (!s.fontName.isEmpty()) format_set_font_name(f, s.fontName.toUtf8().constData());
        if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (const uint8_t u = subrayadoArchivo(s.underline)) format_set_underline(f, u);
    }
    static void bordes(lxw_format* f, const ExcelStyle& s)
    {
        if (const uint8_t b = bordeArchivo(s.left)) format_set_left(f, b);
        if (const uint8_t b = bordeArchivo(s.top)) format_set_top(f, b);
        if (const uint8_t b = bordeArchivo(s.bottom)) format_set_bottom(f, b);
        if (const uint8_t b = bordeArchivo(s.right)) format_set_right(f, b);
    }

    lxw_workbook* libro_;
    QHash<QString, lxw_format*> formatos_;
};

// The merged ranges, then every cell: a formula with the result it computes to where it computes.
void escribeCeldas(lxw_worksheet* ws, const Evaluador::Celdas& celdas, const QList<ExcelRange>& uniones,
                   FormatosLibro& formatos)
{
    // One evaluator for the whole sheet, so a formula that others refer to is computed once.
    Evaluador resultados(celdas);
    for (const ExcelRange& m : uniones) {
        const auto it = celdas.find({m.firstRow, m.firstCol});
        // Before the cells, because merging writes a blank into the range's first cell; done
        // afterwards it would wipe the content. The merged area takes the style of its top left
        // cell, and the loop below then writes that cell's content over the blank.
        worksheet_merge_range(ws, lxw_row_t(m.firstRow), lxw_col_t(m.firstCol), lxw_row_t(m.lastRow),
                              lxw_col_t(m.lastCol), "", it == celdas.end() ? nullptr : formatos.De(it->second.style));
    }
    for (const auto& [pos, c] : celdas) {
        const auto row = lxw_row_t(pos.first);
        const auto col = lxw_col_t(pos.second);
        lxw_format* f = formatos.De(c.style);
        switch (c.kind) {
        case ExcelApp::CellKind::Text:
            worksheet_write_string(ws, row, col, c.text.toUtf8().constData(), f);
            break;
        case ExcelApp::CellKind::Number:
        case ExcelApp::CellKind::Date:
            worksheet_write_number(ws, row, col, c.number, f);
            break;
        case ExcelApp::CellKind::Formula:
            if (const auto valor = resultados.celda(pos.first, pos.second))
                worksheet_write_formula_num(ws, row, col, c.text.toUtf8().constData(), f, *valor);
            else
                worksheet_write_formula(ws, row, col, c.text.toUtf8().constData(), f);
            break;
        case ExcelApp::CellKind::Empty:
            // An empty cell is written only for its style, such as a border or a fill.
            if (f) worksheet_write_blank(ws, row, col, f);
            break;
        }
    }
}

// The sheet's page set-up, where one was made.
void configuraPagina(lxw_worksheet* ws, const ExcelPageSetup& p)
{
    // Without a ConfiguraPagina call the sheet keeps the library's own page set-up.
    if (!p.set) return;
    if (p.orientation == xl::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_paper(ws, uint8_t(p.paperSize));
    worksheet_set_margins(ws, p.leftMargin, p.rightMargin, p.topMargin, p.bottomMargin);
    // The library's setter refuses a zero header margin; the file takes it.
    ws->margin_header = p.headerMargin;
    ws->margin_footer = p.footerMargin;
    if (p.centerHorizontally) worksheet_center_horizontally(ws);
    if (p.centerVertically) worksheet_center_vertically(ws);
    // A 0 in one direction means as many pages as needed, so 1 and 0 fit the width on one page and
    // let the length run. With both at 0 the call is left out, because it would turn fitting on.
    if (p.fitWide > 0 || p.fitTall > 0) worksheet_fit_to_pages(ws, uint16_t(p.fitWide), uint16_t(p.fitTall));
    if (!p.titleRows.isEmpty()) {
        // Title rows come as an address of whole rows: "1:3" repeats rows 0 to 2 on each printed
        // page.
        const ExcelRange filas = ExcelRange::parse(p.titleRows);
        worksheet_repeat_rows(ws, lxw_row_t(filas.firstRow), lxw_row_t(filas.lastRow));
    }
}

} // namespace

// Builds the whole workbook in the library and leaves the real writing to workbook_close, so most
// failures of the disk show only in its result. On failure `error` holds the reason for the
// message in SaveAs, which also removes the file left behind.
bool ExcelApp::escribe(const QString& archivo, QString& error) const
{
    lxw_workbook* libro = workbook_new(QFile::encodeName(archivo).constData());
    if (!libro) {
        error = QStringLiteral("No se pudo crear el archivo.");
        return false;
    }
    FormatosLibro formatos(libro);
    for (size_t indice = 0; indice < hojas_.size(); ++indice) {
        const Sheet& h = *hojas_[indice];
        lxw_worksheet* ws = workbook_add_worksheet(libro, h.name.toUtf8().constData());
        if (!ws) {
            error = QStringLiteral("El nombre de la hoja \"%1\" no es válido.").arg(h.name);
            // Closing is also what frees the workbook, so it is needed on this way out too.
            workbook_close(libro);
            return false;
        }
        worksheet_gridlines(ws, h.gridlines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
        for (const auto& [col, ancho] : h.widths)
            worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), ancho, nullptr);
        for (const auto& [row, alto] : h.heights)
            worksheet_set_row(ws, lxw_row_t(row), alto, nullptr);
        escribeCeldas(ws, h.cells, h.merges, formatos);
        configuraPagina(ws, h.page);
        for (const Picture& img : h.pictures)
            worksheet_insert_image(ws, lxw_row_t(img.row), lxw_col_t(img.col), QFile::encodeName(img.file).constData());
        const ExcelRange& s = h.selection;
        // A selection of whole columns or whole rows, usually left over from setting widths or
        // heights, is not stored, and the sheet opens with the library's default selection.
        if (s.lastRow - s.firstRow < kMaxRow && s.lastCol - s.firstCol < kMaxCol)
            worksheet_set_selection(ws, lxw_row_t(s.firstRow), lxw_col_t(s.firstCol), lxw_row_t(s.lastRow),
                                    lxw_col_t(s.lastCol));
        // The sheet that is active when saving is the one shown on opening.
        if (int(indice) == activa_) worksheet_activate(ws);
    }
    const lxw_error resultado = workbook_close(libro);
    if (resultado != LXW_NO_ERROR) {
        error =
            resultado == LXW_ERROR_CREATING_XLSX_FILE || resultado == LXW_ERROR_CREATING_TMPFILE
                ? QStringLiteral("No se pudo crear el archivo.")
                : QStringLiteral("Falló la escritura del libro (%1).").arg(QString::fromUtf8(lxw_strerror(resultado)));
        return false;
    }
    return true;
}

// Writes to a temporary file and renames it over the target once it is complete, so a failed write
// leaves an earlier workbook as it was. A failure of these steps is told to the user here and
// returned as false, so callers need no message of their own.
bool ExcelApp::SaveAs(const QString& archivo)
{
    QString destino = archivo;
    // The content is xlsx, and Excel warns when the extension does not match it: "ventas.xls" is
    // saved as "ventas.xlsx".
    if (destino.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) destino += u'x';
    const QFileInfo info(destino);
    const QDir carpeta = info.absoluteDir();
    QString motivo;
    bool ok = false;
    if (info.fileName().isEmpty()) {
        motivo = QStringLiteral("Falta el nombre del archivo.");
    } else if (!carpeta.exists()) {
        motivo = QStringLiteral("La carpeta no existe.");
    } else if (info.isDir()) {
        motivo = QStringLiteral("Ya existe una carpeta con ese nombre.");
    } else {
        // In the target's own folder, so the rename stays within one file system. The random
        // number, eight hexadecimal digits, keeps two saves of the same name from sharing a
        // temporary file.
        const QString temporal = carpeta.filePath(QStringLiteral(".%1.%2.tmp")
                                                      .arg(info.fileName())
                                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        ok = escribe(temporal, motivo);
        // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses
        // a name that is taken.
        if (ok && std::rename(QFile::encodeName(temporal).constData(),
                              QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
            motivo = QStringLiteral("No se pudo reemplazar el archivo.");
            ok = false;
        }
        if (!ok) QFile::remove(temporal);
    }
    if (!ok) {
        MsgBox(QStringLiteral("No se pudo guardar el libro de Excel en:\n%1\n\n%2\n\nVerifique que la carpeta exista, "
                              "que tenga permiso de escritura y que el archivo no esté abierto en otro programa.")
                   .arg(QDir::toNativeSeparators(info.absoluteFilePath()), motivo),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // Recorded only after a successful save; after a failed one it still names the last file that
    // was written.
    guardado_ = info.absoluteFilePath();
    return true;
}

QString ExcelApp::savedPath() const
{
    return guardado_;
}

void ExcelApp::Visible(bool mostrar)
{
    // Opens the saved file and not the workbook in memory, so SaveAs has to come first, and
    // changes made since the last save do not show.
    if (!mostrar || guardado_.isEmpty()) return;
    // Without an opener of its own the workbook opens through the Ui port, as any written file
    // does (and a test's port records it); the clerk is told where it is when nothing opens it.
    if (abridor())
        abridor()(guardado_);
    else
        AbreArchivoGenerado(guardado_);
}

void ExcelApp::setAbridor(Abridor nuevo)
{
    // An empty function brings back the opening through the Ui port.
    abridor() = std::move(nuevo);
}

// ---- The helpers ------------------------------------------------------------------------------------

namespace ModAppExcel {

void TextoCelda(ExcelApp& excel, const QString& rango, const QString& texto, float tamano, bool negrita, bool cursiva,
                int subrayado)
{
    // The text goes into the first cell of the range, but the font goes to the whole range. Number
    // format, fill, borders and alignment stay as they were. Like the other helpers that take a
    // range, it leaves that range selected.
    excel.RangeSelect(rango);
    excel.FormulaLocal(texto);
    excel.ConEstilo([&](ExcelStyle& s) {
        s.fontName = QStringLiteral("Arial");
        s.fontSize = tamano;
        s.underline = subrayado;
        s.italic = cursiva;
        s.bold = negrita;
    });
}

void AnchoColumna(ExcelApp& excel, const QString& rango, double ancho)
{
    excel.RangeSelect(rango);
    excel.ColumnWidth(ancho);
}

void AltoRenglon(ExcelApp& excel, const QString& rango, double alto)
{
    excel.RangeSelect(rango);
    excel.RowHeight(alto);
}

void FormatoNumero(ExcelApp& excel, const QString& rango, const QString& formato)
{
    excel.RangeSelect(rango);
    excel.ConEstilo([&](ExcelStyle& s) { s.numberFormat = formato; });
}

void ColorRango(ExcelApp& excel, const QString& rango, long color)
{
    excel.RangeSelect(rango);
    excel.ConEstilo([&](ExcelStyle& s) {
        s.filled = true;
        // The colour is in the language's RGB() order, red in the low byte; the mask drops
        // whatever lies above the three colour bytes. colorArchivo turns the order round on
        // saving.
        s.fillColor = quint32(color) & 0xFFFFFF;
    });
}

void AlineaRango(ExcelApp& excel, const QString& rango, int horizontal, int vertical, bool ajustarTexto)
{
    excel.RangeSelect(rango);
    excel.ConEstilo([&](ExcelStyle& s) {
        s.horizontal = horizontal;
        s.vertical = vertical;
        s.wrap = ajustarTexto;
    });
    // Aligning also undoes the merges that touch the range, so aligning a merged range again
    // splits it; use CombinaCeldas to align and keep it merged.
    excel.UnMerge();
}

void CombinaCeldas(ExcelApp& excel, const QString& rango, int horizontal, int vertical)
{
    // The alignment has to come first, because AlineaRango ends by removing merges and would undo
    // this one.
    AlineaRango(excel, rango, horizontal, vertical, false);
    excel.Merge();
}

void BordeLado(ExcelApp& excel, const QString& rango, int estilo, int grosor, int lado)
{
    excel.RangeSelect(rango);
    excel.Borde(lado, estilo, grosor);
}

void BordesRango(ExcelApp& excel, const QString& rango, int estilo, int grosor, int estiloInteriorHorizontal,
                 int estiloInteriorVertical)
{
    excel.RangeSelect(rango);
    for (int lado : {xl::EdgeLeft, xl::EdgeTop, xl::EdgeBottom, xl::EdgeRight})
        excel.Borde(lado, estilo, grosor);
    // The inner lines are thin whatever the outline's weight. Borde ignores them when the range
    // has a single column or a single row.
    excel.Borde(xl::InsideVertical, estiloInteriorVertical, xl::Thin);
    excel.Borde(xl::InsideHorizontal, estiloInteriorHorizontal, xl::Thin);
}

void ConfiguraPagina(ExcelApp& excel, bool centrarHorizontal, bool centrarVertical, int orientacion, int papel,
                     int paginasAncho, int paginasAlto, const QString& filasTitulo)
{
    ExcelPageSetup& p = excel.PageSetup();
    // Marks the set-up as made, without which configuraPagina would write none of it.
    p.set = true;
    p.titleRows = filasTitulo;
    // The margins are in inches, the file's unit: 2 / 2.54 = 0.787401575.
    p.leftMargin = p.rightMargin = 0.787401575; // 2 cm
    p.topMargin = p.bottomMargin = 0.984251969; // 2.5 cm
    p.headerMargin = p.footerMargin = 0;
    p.centerHorizontally = centrarHorizontal;
    p.centerVertically = centrarVertical;
    p.orientation = orientacion;
    p.paperSize = papel;
    p.fitWide = paginasAncho;
    p.fitTall = paginasAlto;
}

} // namespace ModAppExcel
} // namespace talvero
