// The print-mask formatter GLOBALES::PrintUSING: text and numeric fields, overflow, the four
// modes and the masks it refuses; and the Code 39 patterns of the asset labels.
#include "core/servicios/globales_impresion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace talvero;

namespace {

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

struct Caso {
    QString mascara;
    PrintValues valores;
    QString esperado; // mode 3: the line as built, with the blank the walk appends at the end
};

TEST(PrintUsingTest, FieldsOfEveryKindInModeThree)
{
    const QString t5 = QStringLiteral("\\   \\"); // a five-character text field
    const QList<Caso> casos = {
        // Text fields are cut and padded to their width, both backslashes counted.
        {t5, {"ABCDEFG"}, "ABCDE "},
        {t5, {"AB"}, "AB    "},
        {QStringLiteral("\\\\"), {"XYZ"}, "XY "},
        {QStringLiteral("!-") + t5, {"XYZ", "AB"}, "X-AB    "},
        // Numbers: whole values get their decimals, zero prints blank without a "0" in the field,
        // an overflow becomes "%" and the first (width - 1) characters.
        {"###.##", {5}, "  5.00 "},
        {"###.##", {0}, "       "},
        {"###.##", {dec("1234.5")}, "%1234. "},
        {"###.##", {dec("5.1")}, "  5.10 "},
        {"#,##0.00", {0}, "    0.00 "},
        {"#,##0.00", {dec("1234.567")}, "1,234.57 "},
        {"##0.00", {dec("2.345")}, "  2.35 "},
        {"##0.00", {dec("-2.345")}, " -2.35 "},
        {"###,###,###.#0", {dec("1234.5")}, "      1,234.50 "},
        {"###,###,###.#0", {-7}, "         -7.00 "},
        {"###,###,##0.00", {dec("1234567.005")}, "  1,234,567.01 "},
        {"#000000", {12}, " 000012 "},
        {"#####", {dec("5.6")}, "    6 "},
        {"#0.00%", {dec("0.165")}, "16.50% "},
        // Numbers given as text are read by their leading number.
        {"###.##", {"12abc"}, " 12.00 "},
        {"###.##", {"abc"}, "       "},
        // Literal text stays; fields take the values in order; missing values are blank or 0.
        {"Folio: ##### Total: #,##0.00", {17, dec("1500.5")}, "Folio:    17 Total: 1,500.50 "},
        {t5 + " ###", {"AB"}, "AB        "},
        {t5 + " #,##0.00", {}, "          0.00 "},
        // A text field directly followed by a numeric one is allowed.
        {t5 + "##0.00", {"AB", 3}, "AB     3.00 "},
        // One value per field in the list form: commas inside a text are kept.
        {QStringLiteral("\\      \\"), {"A,B"}, "A,B      "},
    };
    for (const Caso& c : casos) {
        int modo = 3;
        QString resultado;
        GLOBALES::PrintUSING(c.mascara, c.valores, modo, resultado);
        EXPECT_EQ(resultado, c.esperado) << c.mascara.toStdString();
    }
}

TEST(PrintUsingTest, OneTextOfValuesIsCutAtEveryComma)
{
    EXPECT_EQ(GLOBALES::PrintUSING(QStringLiteral("\\   \\ ###.##"), QStringLiteral("AB,12.5"), 3),
              QStringLiteral("AB     12.50 "));
    EXPECT_EQ(GLOBALES::PrintUSING(QStringLiteral("\\      \\ \\  \\"), QStringLiteral("A,B"), 3),
              QStringLiteral("A        B    "));
}

TEST(PrintUsingTest, ModeZeroWidensBlankRunsForProportionalType)
{
    const QString t4 = QStringLiteral("\\  \\");
    // Ten blanks between two values become nineteen; the last character goes.
    EXPECT_EQ(GLOBALES::PrintUSING(t4 + QString(10, u' ') + t4, QStringLiteral("ABCD,WXYZ"), 0),
              QStringLiteral("ABCD") + QString(19, u' ') + QStringLiteral("WXYZ"));
    // A single blank stays single; blanks at the end disappear.
    EXPECT_EQ(GLOBALES::PrintUSING(t4 + u' ' + t4, QStringLiteral("ABCD,WX"), 0), QStringLiteral("ABCD WX"));
    // Leading runs widen too: three blanks become five.
    EXPECT_EQ(GLOBALES::PrintUSING(QStringLiteral("   ") + t4, QStringLiteral("ABCD"), 0), QStringLiteral("     ABCD"));
}

TEST(PrintUsingTest, RefusedMasksAndModesAreReported)
{
    ScriptedUi ui;
    ScopedUi instalado(&ui);

    int modo = 7;
    QString resultado = QStringLiteral("previo");
    GLOBALES::PrintUSING(QStringLiteral("\\  \\  \\  \\"), QStringLiteral("AB,CD"), modo, resultado);
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(resultado, QStringLiteral("AB       CD"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El parámetro de impresión del PrintUSING(penúltimo) debe de ser "
                                                    "0,1,2, ó 3, se tomará como 0..."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(ui.lastMessage().style, vbCritical);

    const QString invalida =
        QStringLiteral("La(una) mascarilla especificada NO ES VALIDA, el resultado de impresión se "
                       "omitirá, Verifique......");
    for (const QString& mascara : {QString(), QStringLiteral("SIN CAMPOS")}) {
        ui.clear();
        modo = 3;
        resultado = QStringLiteral("previo");
        GLOBALES::PrintUSING(mascara, QStringLiteral("1"), modo, resultado);
        EXPECT_EQ(resultado, QStringLiteral("previo"));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.lastMessage().text, invalida);
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("MENSAJE"));
    }

    ui.clear();
    resultado = QStringLiteral("previo");
    GLOBALES::PrintUSING(QStringLiteral("###.##\\   \\"), QStringLiteral("1,AB"), modo, resultado);
    EXPECT_EQ(resultado, QStringLiteral("previo"));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Debe haber al menos un espacio entre una máscara numérica y otra alfanumérica,\n"
                             "el resultado de impresión se omitirá debido a que sería incorrecto, verifique......"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("MENSAJE"));
}

TEST(PrintUsingTest, ModesOneAndTwoPrintOnTheControl)
{
    PrinterControl& impresora = sPrinter();
    impresora.IniciaReporte(QString(), QString());
    impresora.EncabezadoEstandar(false, false, false);
    EXPECT_EQ(GLOBALES::PrintUSING(QStringLiteral("\\  \\ ##0.00"), QStringLiteral("ABCD,5"), 1),
              QStringLiteral("ABCD   5.00 "));
    GLOBALES::PrintUSING(QStringLiteral("\\  \\"), QStringLiteral("WXYZ"), 2);
    impresora.ImprimeLinea(QStringLiteral("FIN"));
    impresora.FinReporte();
    EXPECT_EQ(impresora.trabajo().pageText(1), QStringLiteral("ABCD   5.00 \nWXYZ FIN"));
}

struct CasoFormato {
    const char* valor;
    const char* formato;
    const char* esperado;
};

const QList<CasoFormato>& casosDeFormato()
{
    static const QList<CasoFormato> casos = {
        {"5", "###.##", "5."},
        {"0", "###.##", "."},
        {"5.1", "#.##", "5.1"},
        {"5", "#.#0", "5.00"},
        {"0.5", "#.##", ".5"},
        {"0.5", "0.##", "0.5"},
        {"1234567", "#,##0", "1,234,567"},
        {"-1234.5", "#,##0.00", "-1,234.50"},
        {"-0.001", "0.00", "0.00"},
        {"0.16", "#0.00%", "16.00%"},
        {"7", "#000", "007"},
        {"1234.5", "###,###.#0", "1,234.50"},
        {"23.5", "#,##0.0000", "23.5000"},
        {"1.5", "$#,##0.00 MXN", "$1.50 MXN"},
        {"2.5", "0.000000000000", "2.500000000000"},
        // Prefixes, suffixes and decimals longer than a mask keeps in place: their room is
        // taken, and given back, as the masks come and go.
        {"1.5", "Importe total $#,##0.00", "Importe total $1.50"},
        {"2", "#0.00 pesos moneda nacional", "2.00 pesos moneda nacional"},
        {"0.25", "0.0000000000000000000", "0.2500000000000000000"},
    };
    return casos;
}

void compruebaFormatos(const QList<int>& orden, const char* vuelta = "")
{
    for (int i : orden) {
        const CasoFormato& c = casosDeFormato().at(i);
        EXPECT_EQ(printmask::formatoNumero(dec(c.valor), QString::fromLatin1(c.formato)),
                  QString::fromLatin1(c.esperado))
            << c.valor << " " << c.formato << vuelta;
    }
}

QList<int> enOrden()
{
    QList<int> orden;
    for (int i = 0; i < casosDeFormato().size(); ++i)
        orden << i;
    return orden;
}

TEST(NumberFormatTest, PlatformFormatsOfTheMaskNumbers)
{
    compruebaFormatos(enOrden());
}

// Grids and reports format thousands of amounts with a few masks, which are read once and
// kept: more masks than are kept, taken in one order and then in others, each still formats
// as it did the first time.
TEST(NumberFormatTest, ManyMasksInTurnEachKeepItsFormat)
{
    QList<int> orden = enOrden();
    for (const char* vuelta : {" (first)", " (backwards)", " (turned)"}) {
        compruebaFormatos(orden, vuelta);
        std::reverse(orden.begin(), orden.end());
        if (std::string_view(vuelta) == " (backwards)") std::rotate(orden.begin(), orden.begin() + 4, orden.end());
    }
}

TEST(Code39Test, SymbolIsStartTextAndStopUpperCased)
{
    // Each "1" is a narrow gap and a bar, each "2" a narrow gap and a wide bar, each blank the
    // extra white of a wide space.
    const QString inicio = QStringLiteral("0100101101101"); // "1 1221"
    const QString a = QStringLiteral("0110101001011");      // "211 12"
    const QString uno = QStringLiteral("0110100101011");    // "21 112"
    const QString dos = QStringLiteral("0101100101011");    // "12 112"
    const QString esperado = inicio + a + uno + dos + inicio + u'0';
    EXPECT_EQ(GLOBALES::ModulosCodigo39(QStringLiteral("A12")), esperado);
    EXPECT_EQ(GLOBALES::ModulosCodigo39(QStringLiteral("a12")), esperado);
    // Characters outside the table draw nothing.
    EXPECT_EQ(GLOBALES::ModulosCodigo39(QStringLiteral("A#1@2*é")), esperado);
    // The four characters with three wide spaces.
    EXPECT_EQ(GLOBALES::PatronCodigo39(u'$'), QStringLiteral("1 1 1 11"));
    EXPECT_EQ(GLOBALES::PatronCodigo39(u'/'), QStringLiteral("1 1 11 1"));
    EXPECT_TRUE(GLOBALES::PatronCodigo39(u'*').isEmpty());
}

} // namespace
