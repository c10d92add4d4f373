// GLOBALES print helpers: PrintUSING, the amounts of an order by account, the Code 39 patterns.
#include "core/servicios/globales_impresion.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/estado/estado.h"

#include <QDir>

namespace talvero::GLOBALES {

namespace {

// The mask's own faults, reported as the formatter always did; true when it can be used.
bool mascaraValida(const QString& mascara)
{
    // A usable mask has at least one of the three field marks; plain text alone is refused.
    if (mascara.isEmpty() || !(mascara.contains(u'\\') || mascara.contains(u'#') || mascara.contains(u'!'))) {
        MsgBox(QStringLiteral("La(una) mascarilla especificada NO ES VALIDA, el resultado de impresión se omitirá, "
                              "Verifique......"),
               vbCritical, QStringLiteral("MENSAJE"));
        return false;
    }
    if (mascara.contains(QLatin1String("#\\"))) {
        MsgBox(QStringLiteral("Debe haber al menos un espacio entre una máscara numérica y otra alfanumérica,\n"
                              "el resultado de impresión se omitirá debido a que sería incorrecto, verifique......"),
               vbCritical, QStringLiteral("MENSAJE"));
        return false;
    }
    return true;
}

// Mode 0: the line for proportional type. Runs of blanks before a character are widened
// (n blanks become Fix(n * 1.9)), the last character goes, closing blanks go.
QString ensanchaBlancos(const QString& linea)
{
    // The last character is taken off before widening, so blanks that stood just in front of it
    // become closing blanks and go as well.
    const QString base = linea.left(linea.size() - 1);
    QString out;
    out.reserve(base.size() * 2);
    qsizetype blancos = 0;
    for (QChar c : base) {
        if (c == u' ') {
            ++blancos;
            continue;
        }
        // Whole-number division drops the fraction: 1 blank stays 1, 2 become 3 (38 / 10) and 3
        // become 5 (57 / 10). A run is written only when a character follows it, which is how
        // closing blanks disappear.
        if (blancos > 0) out += QString(qsizetype(blancos * 19 / 10), u' ');
        blancos = 0;
        out += c;
    }
    return out;
}

} // namespace

void PrintUSING(const QString& mascara, const PrintValues& valores, int& modo, QString& resultado)
{
    if (modo < 0 || modo > 3) {
        MsgBox(QStringLiteral("El parámetro de impresión del PrintUSING(penúltimo) debe de ser 0,1,2, ó 3, se tomará "
                              "como 0..."),
               vbCritical, QStringLiteral("ADVERTENCIA"));
        // modo is the caller's own variable, so the correction to 0 goes back to it and the
        // warning is not repeated on the next call with it.
        modo = 0;
    }
    // A refused mask leaves resultado untouched: the caller keeps whatever it held before.
    if (!mascaraValida(mascara)) return;

    const QString linea = printmask::aplica(mascara, valores);
    switch (modo) {
    // Only modes 1 and 2 reach the printer, and only mode 1 follows the text with Salta. Modes 0
    // and 3 just fill resultado, mode 0 with the widened line and mode 3 with the line as
    // formatted.
    case 0:
        resultado = ensanchaBlancos(linea);
        break;
    case 1:
        resultado = linea;
        sPrinter().ImprimeTexto(linea);
        sPrinter().Salta();
        break;
    case 2:
        resultado = linea;
        sPrinter().ImprimeTexto(linea);
        break;
    default:
        resultado = linea;
        break;
    }
}

void PrintUSING(const QString& mascara, const QString& valores, int& modo, QString& resultado)
{
    PrintUSING(mascara, printmask::separaValores(valores), modo, resultado);
}

QString PrintUSING(const QString& mascara, const PrintValues& valores, int modo)
{
    // Starts empty, so a refused mask gives an empty text here. modo is a copy in this form, and a
    // corrected value does not reach the caller.
    QString resultado;
    PrintUSING(mascara, valores, modo, resultado);
    return resultado;
}

QString PrintUSING(const QString& mascara, const QString& valores, int modo)
{
    return PrintUSING(mascara, printmask::separaValores(valores), modo);
}

void ImprimeImportesPorCuenta(int folio, bool imprimir)
{
    if (!imprimir) return;
    const QString margen(15, u' ');
    // The titles, the rule and the mask share this margin, and the mask's fields are spaced to
    // fall under the titles; a change of width in one needs the same in the others.
    const QString titulos =
        margen + QStringLiteral(" Cuenta                       CCosto                     Importe ");
    const QString regla = margen + QString(66, u'=');
    const QString mascara =
        margen + QStringLiteral(" \\                         \\  \\                 \\  ###,###,###.#0");

    std::optional<db::Recordset> rs = EjecutaComando(gCnn, true, QStringLiteral("COM_ImportePorCuenta"), {folio});
    if (!rs) return; // already reported by the error handler
    try {
        PrinterControl& impresora = sPrinter();
        // The heading waits for the first row, so an order without amounts prints nothing at all,
        // not even the closing Salta.
        bool hayRenglones = false;
        // The titles and the rule head the table once; the lines follow under them.
        for (; !rs->eof(); rs->moveNext()) {
            if (!hayRenglones) {
                impresora.ImprimeLinea(titulos);
                impresora.ImprimeLinea(regla);
                hayRenglones = true;
            }
            impresora.ImprimeUsing(mascara, rs->value(QStringLiteral("Cuenta")), rs->value(QStringLiteral("CCosto")),
                                   rs->value(QStringLiteral("Importe")));
        }
        if (hayRenglones) impresora.Salta();
        CierraRecordset(*rs);
    } catch (const std::exception& e) {
        // A failure halfway is reported and goes no further: the lines already sent to the printer
        // stay, and the caller gets no sign of it.
        ManejaErrorADO(e);
    }
}

QString PatronCodigo39(QChar caracter)
{
    static const char* const digitos[] = {"11 221", "21 112", "12 112", "22 111", "11 212",
                                          "21 211", "12 211", "11 122", "21 121", "12 121"};
    static const char* const letras[] = {"211 12", "121 12", "221 11", "112 12", "212 11", "122 11", "111 22",
                                         "211 21", "121 21", "112 21", "2111 2", "1211 2", "2211 1", "1121 2",
                                         "2121 1", "1221 1", "1112 2", "2112 1", "1212 1", "1122 1", "2 1112",
                                         "1 2112", "2 2111", "1 1212", "2 1211", "1 2211"};
    const char16_t c = caracter.unicode();
    // The distance from "0" or "A" is the index into the table, so the patterns must stay in
    // character order: "C" minus "A" is 2, the third letter pattern.
    if (c >= u'0' && c <= u'9') return QString::fromLatin1(digitos[c - u'0']);
    if (c >= u'A' && c <= u'Z') return QString::fromLatin1(letras[c - u'A']);
    static const char* const signos[] = {"1 2121", "1 1122", "2 1121", "1 1 1 11", "11 1 1 1", "1 11 1 1", "1 1 11 1"};
    // The position in this text is the index into signos, so both must keep the same order: "." is
    // at 2 and takes "2 1121". A character not found gives an empty pattern, "*" among them, since
    // ModulosCodigo39 adds the start and stop pattern itself.
    const qsizetype signo = QStringView(u" -.$%+/").indexOf(caracter);
    return signo < 0 ? QString() : QString::fromLatin1(signos[signo]);
}

QString ModulosCodigo39(const QString& texto)
{
    // Writes a pattern as modules, 1 for bar and 0 for gap. Each bar brings its own leading 0, one
    // module wide for "1" and two for "2", and a blank adds one more 0 to widen the gap. "11 221"
    // gives 01 01 0 011 011 01, that is "0101001101101".
    auto modulos = [](const QString& patron) {
        QString out;
        for (QChar p : patron) {
            if (p == u' ')
                out += u'0';
            else if (p == u'1')
                out += QLatin1String("01");
            else if (p == u'2')
                out += QLatin1String("011");
        }
        return out;
    };
    const QString inicioFin = modulos(QString::fromLatin1(kInicioFinCodigo39));
    QString out = inicioFin;
    // Upper case first, because the table has capitals only. A character without a pattern adds no
    // modules, so it is missing from the printed code.
    for (QChar c : texto.toUpper())
        out += modulos(PatronCodigo39(c));
    // As each pattern opens with a gap, neighbouring characters are already apart; only the last
    // bar needs a 0 added to close it.
    return out + inicioFin + u'0';
}

} // namespace talvero::GLOBALES
