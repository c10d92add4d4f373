// The print-layout files every printed document shares: names and places in the program
// folder, the stored and shown forms of masks, writing and reading the designers' rows, the
// printouts' reading (kind rules, malformed lines, printer control characters) and the page
// loop on the printing control.
#include "core/formato/definicion.h"
#include "core/formato/formato.h"
#include "core/formato/formato_disenador.h"
#include "core/formato/formato_impresion.h"
#include "core/platform/cp1252.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "support/archivos.h"
#include "support/golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

using namespace talvero;
using namespace talvero::Formato;
using talvero::test::PaginaImpresa;

namespace {

// A small field table: page fields 1, 2, 4 (date), 11, 78; line fields 17 to 19.
TablaCampos tablaPrueba(Clase clase)
{
    // TablaComun brings the codes that the kinds share, such as the line end and the block marks;
    // the entries below add the fields. In an entry, the third value marks a date field and the
    // fourth a field of the detail lines.
    TablaCampos t = TablaComun(clase, QStringLiteral("Formato de prueba"), QStringLiteral("Prueba"));
    t.campos[1] = {QStringLiteral("Folio"), QStringLiteral("######")};
    t.campos[2] = {QStringLiteral("Nombre"), QStringLiteral("X20")};
    t.campos[4] = {QStringLiteral("Fecha"), QStringLiteral("X11"), true};
    t.campos[11] = {QStringLiteral("Subtotal"), QStringLiteral("###,###.##")};
    t.campos[17] = {QStringLiteral("Código"), QStringLiteral("X6"), false, true};
    t.campos[18] = {QStringLiteral("Descripción"), QStringLiteral("X10"), false, true};
    t.campos[19] = {QStringLiteral("Cantidad"), QStringLiteral("####"), false, true};
    t.campos[78] = {QStringLiteral("Forma Pago"), QStringLiteral("X10")};
    // The description is the field that gets cut into several lines of the block for the company
    // that prints it so, and this code tells the page loop which field that is.
    t.codigoDescripcion = 18;
    return t;
}

// A layout's bytes from its lines (CR LF after each).
QByteArray formato(const QStringList& lineas)
{
    // Layout files are stored in Windows-1252, so accented letters must be encoded as single bytes
    // and not as UTF-8.
    QByteArray out;
    for (const QString& l : lineas)
        out += cp1252::encode(l) + "\r\n";
    return out;
}

// Builds a designer row in the order code, name, position, date format, mask. The last three may
// be left out, which is how an empty cell looks.
RenglonFormato renglon(int codigo, const QString& nombre, const QString& posicion = {}, const QString& fecha = {},
                       const QString& mascara = {})
{
    return {codigo, nombre, posicion, fecha, mascara};
}

// Points the program folder at a temporary directory, since Lista, Ruta and ImprimeFormato take no
// folder and go by the global.
class FormatoArchivoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The slash at the end matters: the tests build the paths they expect by appending a file
        // name straight to this string.
        carpeta_ = dir_.path() + u'/';
        gDirectorioPrograma = carpeta_;
    }
    // The global is cleared while the directory still exists; dir_ deletes it when the fixture is
    // destroyed, and no later test should be left with a path to a removed folder.
    void TearDown() override { gDirectorioPrograma.clear(); }

    QTemporaryDir dir_;
    QString carpeta_;
};

} // namespace

// ---- Masks and lines ----------------------------------------------------------------------------

TEST(FormatoMascaras, TextMasksHaveAStoredAndAShownForm)
{
    struct Caso {
        const char* mostrada;
        QString guardada;
    };
    // A stored text mask is as long as the width it stands for: X20 becomes a backslash, 18 blanks
    // and a backslash. Width 2 leaves no blanks between them, and width 1 has no room for two
    // marks, so it has a sign of its own.
    const Caso casos[] = {
        {"X1", QStringLiteral("!")},
        {"X2", QStringLiteral("\\\\")},
        {"X20", u'\\' + QString(18, u' ') + u'\\'},
        {"X30", u'\\' + QString(28, u' ') + u'\\'},
    };
    for (const Caso& c : casos) {
        const QString mostrada = QString::fromLatin1(c.mostrada);
        ASSERT_TRUE(AnchoTexto(mostrada).has_value()) << c.mostrada;
        // Goes all the way round: shown form to width, width to stored form, and back to the shown
        // form, so the two functions are held to be each other's inverse.
        EXPECT_EQ(MascaraGuardada(*AnchoTexto(mostrada)), c.guardada) << c.mostrada;
        EXPECT_EQ(MascaraMostrada(c.guardada), mostrada) << c.mostrada;
    }
    // A number mask has no text width, and it is the same in both forms, commas included.
    EXPECT_FALSE(AnchoTexto(QStringLiteral("###,###,###.##")).has_value());
    EXPECT_EQ(MascaraMostrada(QStringLiteral("###,###,###.##")), QStringLiteral("###,###,###.##"));
    // A bare X counts as a text mask of width 0, not as no text mask at all; that difference lets
    // saving refuse it instead of writing it as it stands.
    EXPECT_EQ(AnchoTexto(QStringLiteral("X")), 0);
}

TEST(FormatoEscritura, RowsBecomeTheLinesOfTheFile)
{
    // Twelve rows give ten lines: the row with a blank name and the comment that is just an
    // apostrophe are dropped. The kind line and the end mark then bring the file to twelve lines.
    const QList<RenglonFormato> filas = {
        renglon(0, QStringLiteral("@ Fin de Renglón")),
        renglon(1, QStringLiteral("Folio"), QStringLiteral("5"), QString(), QStringLiteral("######")),
        renglon(2, QStringLiteral("Nombre"), QString(), QString(), QStringLiteral("X1")),
        renglon(4, QStringLiteral("Fecha"), QStringLiteral(" 42 "), QStringLiteral("7"), QStringLiteral("X11")),
        renglon(11, QStringLiteral("Subtotal"), QStringLiteral("120"), QString(), QStringLiteral("###,###,###.##")),
        renglon(52, QStringLiteral("Letra compacta")),
        renglon(98, QStringLiteral("'un comentario, con comas ")),
        renglon(99, QStringLiteral("C o n s t a n t e"), QStringLiteral("3"), QString(),
                QStringLiteral("X30 \"dice\", \\no\\")),
        renglon(17, QStringLiteral(" ")), // an empty row
        renglon(98, QStringLiteral("'")), // a comment chosen from the list, without text
        renglon(77, QStringLiteral("Inicio de DETALLE"), QStringLiteral("10")),
        renglon(88, QStringLiteral("Fin de DETALLE")),
    };
    const QStringList lineas = Lineas(Texto(false, filas));
    // Positions are trimmed and set right in three columns, so 5 is written with two blanks before
    // it, 42 with one, and 120 fills them. A missing date format becomes one blank. The constant
    // loses its inner double quotes, because quotes delimit the mask, but its X30 is text and is
    // not turned into a stored mask.
    const QStringList esperadas = {
        QStringLiteral("MATRIZ"),
        QStringLiteral("@"),
        QStringLiteral("01,  5, ,\"######\""),
        QStringLiteral("02,   , ,\"!\""),
        QStringLiteral("04, 42,7,\"\\         \\\""),
        QStringLiteral("11,120, ,\"###,###,###.##\""),
        QStringLiteral("52,   , ,\"\""),
        QStringLiteral("'un comentario, con comas "),
        QStringLiteral("99,  3, ,\"X30 dice, \\no\\\""),
        QStringLiteral("77, 10, ,\"\""),
        QStringLiteral("88,   , ,\"\""),
        QStringLiteral("/*"),
    };
    EXPECT_EQ(lineas, esperadas);
    // The first argument picks the kind line, LASER for true and MATRIZ for false, and the end
    // mark closes with a line end of its own.
    EXPECT_TRUE(Texto(true, filas).startsWith("LASER\r\n"));
    EXPECT_TRUE(Texto(true, filas).endsWith("\r\n/*\r\n"));
}

TEST(FormatoEscritura, ATextMaskWithoutWidthIsRefusedBeforeTheFileIsTouched)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Viejo.SOL"));
    // The file holds a valid layout beforehand, so the byte comparison in the loop shows that a
    // refused save neither empties nor partly rewrites it.
    test::escribeBytes(ruta, "MATRIZ\r\n@\r\n/*\r\n");
    // These masks begin with X but give no positive width: no number, zero, a negative number and
    // letters.
    for (const char* mascara : {"X", "X0", "X-3", "Xabc"}) {
        const QList<RenglonFormato> filas = {
            renglon(1, QStringLiteral("Folio"), QStringLiteral("5"), QString(), QStringLiteral("######")),
            renglon(2, QStringLiteral("Nombre"), QStringLiteral("9"), QString(), QString::fromLatin1(mascara)),
        };
        QString error;
        EXPECT_FALSE(Escribe(ruta, true, filas, error)) << mascara;
        // Rows are counted from 1 as the designer shows them; the good row comes first, so the bad
        // one is row 2.
        EXPECT_TRUE(error.contains(QStringLiteral("renglón 2"))) << error.toStdString();
        EXPECT_EQ(test::leeBytes(ruta), QByteArray("MATRIZ\r\n@\r\n/*\r\n"));
    }
    // A constant is text, not a mask: "X" prints as typed.
    QString error;
    EXPECT_TRUE(Escribe(
        ruta, false, {renglon(99, QStringLiteral("C o n s t a n t e"), QStringLiteral("1"), {}, QStringLiteral("X"))},
        error));
    EXPECT_EQ(test::leeBytes(ruta), QByteArray("MATRIZ\r\n99,  1, ,\"X\"\r\n/*\r\n"));
}

// ---- Reading into the designer ------------------------------------------------------------------

TEST(FormatoLectura, AFieldLineSplitsAtItsFirstThreeCommas)
{
    const auto partes = [](const char* posicion, const char* fecha, const char* mascara, int comas) {
        return PartesLinea{QString::fromLatin1(posicion), QString::fromLatin1(fecha), QString::fromLatin1(mascara),
                           comas};
    };
    // comas tells a field that is absent from one that is empty: "01,  5" and "01,  5," both give
    // an empty date, but with 1 and 2 commas. The count stops at 3, so the last case has four
    // commas and still gives 3, its fourth belonging to the mask. Position and date keep their
    // blanks here.
    const std::pair<const char*, PartesLinea> casos[] = {
        {"01", partes("", "", "", 0)},
        {"01,  5", partes("  5", "", "", 1)},
        {"01,  5,", partes("  5", "", "", 2)},
        {"01,  5,8", partes("  5", "8", "", 2)},
        {"01,,,", partes("", "", "", 3)},
        // The mask keeps its commas and loses its quotes and its spaces at either end.
        {"04,12,8, \"#,##0.00\" ", partes("12", "8", "#,##0.00", 3)},
        {"02,  1, ,\"X\",\"Y\"", partes("  1", " ", "X,Y", 3)},
    };
    for (const auto& [linea, esperada] : casos) {
        const PartesLinea p = Separa(QString::fromLatin1(linea));
        EXPECT_EQ(p.posicion, esperada.posicion) << linea;
        EXPECT_EQ(p.fecha, esperada.fecha) << linea;
        EXPECT_EQ(p.mascara, esperada.mascara) << linea;
        EXPECT_EQ(p.comas, esperada.comas) << linea;
    }
}

TEST(FormatoLectura, ASiteFileReadsWhateverItsLineEndsAndStopsAtTheEndMark)
{
    const TablaCampos tabla = tablaPrueba(Clase::Solicitud);
    // LF-only lines, a comment, an unknown code, a constant with a leading backslash, text after "/*".
    const QByteArray sitio = "LASER\n@\n'nota \xe1\n01,  5,0,\"######\"\n04,12,8,\"\\         \\\"\n"
                             "45, 1, ,\"X5\"\n99,  2, ,\"\\ruta\\\"\n/* fin\n02,  1, ,\"!\"\n";
    // Six rows come out. The byte E1 reads as an accented a, a date format of 0 or blank reads as
    // none, and stored text masks turn into their shown form. The line after the end mark must not
    // appear among them.
    const ContenidoFormato c = LeeTexto(sitio, tabla);
    ASSERT_TRUE(c.laser.has_value());
    EXPECT_TRUE(*c.laser);
    // Code 45 is not in the table, yet its row is kept with an empty name, so a site's unknown
    // line is not lost on reading. The constant keeps both of its backslashes, since its text is
    // not taken for a stored mask.
    const QList<RenglonFormato> esperadas = {
        renglon(0, QStringLiteral("@ Fin de Renglón")),
        renglon(98, QStringLiteral("'nota á")),
        renglon(1, QStringLiteral("Folio"), QStringLiteral("5"), QString(), QStringLiteral("######")),
        renglon(4, QStringLiteral("Fecha"), QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("X11")),
        renglon(45, QString(), QStringLiteral("1"), QString(), QStringLiteral("X5")),
        renglon(99, QStringLiteral("C o n s t a n t e"), QStringLiteral("2"), QString(), QStringLiteral("\\ruta\\")),
    };
    EXPECT_EQ(c.renglones, esperadas);

    // Without "/*" the file is read to its end; a first line that is a field line is the kind.
    const ContenidoFormato sinFin = LeeTexto("01,  5, ,\"#\"\r\n@\r\n02,  3, ,\"!\"", tabla);
    // The first line is used up as the kind whatever it says, and as it does not read LASER the
    // layout counts as not laser. That leaves two rows of the three lines, the last one read
    // although no line end follows it.
    EXPECT_FALSE(*sinFin.laser);
    ASSERT_EQ(sinFin.renglones.size(), 2);
    EXPECT_EQ(sinFin.renglones.at(1),
              renglon(2, QStringLiteral("Nombre"), QStringLiteral("3"), {}, QStringLiteral("X1")));
    // Empty bytes give no kind at all instead of a default one, which is how a layout not yet
    // written is told apart.
    EXPECT_FALSE(LeeTexto(QByteArray(), tabla).laser.has_value());
}

TEST_F(FormatoArchivoTest, TheExtensionAndNameMatchWithoutRegardToCase)
{
    test::escribeBytes(carpeta_ + QStringLiteral("solicitud especial.sol"), "MATRIZ\r\n@\r\n/*\r\n");
    test::escribeBytes(carpeta_ + QStringLiteral("General.SOL"), "LASER\r\n/*\r\n");
    test::escribeBytes(carpeta_ + QStringLiteral("Copia.vieja.Sol"), "MATRIZ\r\n/*\r\n");
    test::escribeBytes(carpeta_ + QStringLiteral("Orden.ORD"), "MATRIZ\r\n/*\r\n");
    // A layout is listed by its file name up to the first dot, so Copia.vieja.Sol appears as
    // Copia. The extension decides the kind: the .ORD file is missing from this list and is alone
    // in the other.
    EXPECT_EQ(Lista(Clase::Solicitud),
              (QStringList{QStringLiteral("Copia"), QStringLiteral("General"), QStringLiteral("solicitud especial")}));
    EXPECT_EQ(Lista(Clase::OrdenCompra), QStringList{QStringLiteral("Orden")});

    // The path returned has the spelling of the file on disk and not the one typed, which matters
    // where file names are case-sensitive. With no such file, as for Nueva below, the typed name
    // and the kind's extension make the path.
    EXPECT_EQ(Ruta(QStringLiteral("Solicitud Especial"), Clase::Solicitud),
              carpeta_ + QStringLiteral("solicitud especial.sol"));
    EXPECT_EQ(Ruta(QStringLiteral("Nueva"), Clase::Solicitud), carpeta_ + QStringLiteral("Nueva.SOL"));
    const ContenidoFormato c =
        Lee(Ruta(QStringLiteral("SOLICITUD ESPECIAL"), Clase::Solicitud), tablaPrueba(Clase::Solicitud));
    EXPECT_EQ(c.renglones.size(), 1);

    // A layout read while its file is missing is created empty.
    const ContenidoFormato nueva = Lee(Ruta(QStringLiteral("Nueva"), Clase::Solicitud), tablaPrueba(Clase::Solicitud));
    // Reading for the designer leaves an empty file behind and reports no kind. Printing by name
    // differs: a missing layout is refused there and no file is made.
    EXPECT_FALSE(nueva.laser.has_value());
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Nueva.SOL")));
    EXPECT_EQ(QFileInfo(carpeta_ + QStringLiteral("Nueva.SOL")).size(), 0);
}

TEST(FormatoNombres, ATypedNameNamesAFileOfTheProgramFolderOnly)
{
    for (const char* bueno : {"Orden de compra", "Solicitud 2", "Año fiscal"})
        EXPECT_TRUE(RevisaNombre(QString::fromUtf8(bueno)).isEmpty()) << bueno;
    EXPECT_EQ(RevisaNombre(QStringLiteral("  ")), QString::fromUtf8(kSinNombre));
    // Refused are folder separators, the colon, control characters and the dot; a dotted name
    // would not be listed in full, because Lista cuts it at the first dot.
    for (const char* malo : {"../otro", "a/b", "a\\b", "c:formato", "con.punto", "tab\tulador", "con\x01control"})
        EXPECT_FALSE(RevisaNombre(QString::fromUtf8(malo)).isEmpty()) << malo;
}

// ---- Reading for printing -----------------------------------------------------------------------

TEST(FormatoTablaImpresion, AFieldLineWithOneOrTwoCommasRefusesTheLayoutNamingTheLine)
{
    // Both lines lack the third comma, so neither has a mask part. The message counts lines of the
    // file from the kind line, which makes the field line number 3, and quotes the line itself.
    for (const char* linea : {"01,  5", "01,  5, 3"}) {
        const TablaImpresion t = LeeTablaTexto(
            formato({QStringLiteral("MATRIZ"), QStringLiteral("@"), QString::fromLatin1(linea), QStringLiteral("/*")}),
            Clase::Solicitud);
        EXPECT_TRUE(t.error.contains(QStringLiteral("la línea 3"))) << t.error.toStdString();
        EXPECT_TRUE(t.error.contains(QString::fromLatin1(linea).trimmed()));
    }
    // No comma: the code alone; a blank line: a line end.
    const TablaImpresion t =
        LeeTablaTexto(formato({QStringLiteral("MATRIZ"), QStringLiteral("52"), QString(), QStringLiteral("88 fin")}),
                      Clase::Solicitud);
    EXPECT_TRUE(t.error.isEmpty());
    // Three entries for three lines: the kind line and the end mark make none. The words after 88
    // are ignored, so the code is read from the start of the line.
    ASSERT_EQ(t.entradas.size(), 3);
    EXPECT_EQ(t.entradas.at(0).codigo, 52);
    EXPECT_EQ(t.entradas.at(1).codigo, 0);
    EXPECT_EQ(t.entradas.at(2).codigo, 88);
    // A layout without bytes is marked empty and not as an error; Imprime answers it with
    // SinFormato and not with a refusal.
    EXPECT_TRUE(LeeTablaTexto(QByteArray(), Clase::Solicitud).vacio);
}

TEST(FormatoTablaImpresion, KindRulesAndConstantsAreReadAsDecided)
{
    // The same lines are read for two kinds of document below, as whether 78 is a field and which
    // mask 11 gets depend on the kind and not on the file.
    const QStringList lineas = {
        QStringLiteral("MATRIZ"),
        QStringLiteral("78,  1"), // no fields in a request: not refused
        QStringLiteral("11,  5, ,\"######\""),
        QStringLiteral("99,  7, ,\"\\12 de mayo\""),
        QStringLiteral("99,  1, ,\"") + QChar(27) + QStringLiteral("M") + QChar(15) + QStringLiteral("\""),
        QStringLiteral("77,  4"),
    };
    const TablaImpresion sol = LeeTablaTexto(formato(lineas), Clase::Solicitud);
    ASSERT_TRUE(sol.error.isEmpty()) << sol.error.toStdString();
    // Five lines follow the kind line but give six entries, because the constant made of two
    // printer controls turns into two type changes.
    ASSERT_EQ(sol.entradas.size(), 6);
    EXPECT_EQ(sol.entradas.at(0).codigo, 78);
    // In a request the subtotal's own mask gives way to a text mask, which also has room for a
    // wording in place of the amount.
    EXPECT_EQ(sol.entradas.at(1).mascara, QStringLiteral("X22"));
    // The backslash that opens this constant belongs to its text and must survive the reading.
    EXPECT_EQ(sol.entradas.at(2).mascara, QStringLiteral("\\12 de mayo"));
    // SI and ESC "M" become condensed and semi-condensed type, in the table's order.
    EXPECT_EQ(sol.entradas.at(3).codigo, LetraCompacta);
    EXPECT_EQ(sol.entradas.at(4).codigo, LetraSemicompacta);
    EXPECT_EQ(sol.entradas.at(5).codigo, InicioDetalle);
    // On the line that opens the block the position is no column but the number of detail lines a
    // page holds.
    EXPECT_EQ(sol.entradas.at(5).posicion, 4);

    // In a purchase order 78 is a field (its line must be whole) and 11 keeps its mask.
    const TablaImpresion ord = LeeTablaTexto(formato(lineas), Clase::OrdenCompra);
    // The line "78,  1" passed above because a request has no field 78. Here it is one, so its
    // single comma refuses the whole layout.
    EXPECT_TRUE(ord.error.contains(QStringLiteral("la línea 2")));
    QStringList sinSetenta = lineas;
    // Without that line the subtotal moves up to the first entry, which is why index 0 is checked
    // below.
    sinSetenta.removeAt(1);
    const TablaImpresion ord2 = LeeTablaTexto(formato(sinSetenta), Clase::OrdenCompra);
    EXPECT_EQ(ord2.entradas.at(0).mascara, QStringLiteral("######"));
}

TEST(FormatoFechas, EachKindPrintsItsDateFormats)
{
    // Day and month both have one digit, so the cases show the leading zero: formats 1, 2 and 7
    // print 05, 09 and 05/09/2004, while the long form of format 6 says 5 without it.
    const QDate fecha(2004, 9, 5);
    struct Caso {
        Clase clase;
        int codigo;
        int formato;
        const char* texto;
        const char* mascara;
    };
    // One number can mean different things by kind and by field: format 4 gives the full month
    // name for code 4 of an order but Sep for its code 7. A number outside a field's list, such as
    // 0 or 9 in a request and 10 in an order, prints no text.
    const Caso casos[] = {
        {Clase::Solicitud, 16, 1, "05", "\\  \\"},
        {Clase::Solicitud, 16, 2, "09", "\\  \\"},
        {Clase::Solicitud, 16, 3, "04", "\\  \\"},
        {Clase::Solicitud, 16, 4, "Septiembre", "\\   \\"},
        {Clase::Solicitud, 16, 5, "2004", "\\    \\"},
        {Clase::Solicitud, 16, 6, "5 de Septiembre de 2004", ""},
        {Clase::Solicitud, 16, 7, "05/09/2004", ""},
        {Clase::Solicitud, 16, 8, "05/Sep/2004", ""},
        {Clase::Solicitud, 16, 9, "", ""},
        {Clase::Solicitud, 16, 0, "", "\\  \\"},
        {Clase::OrdenCompra, 4, 4, "Septiembre", ""},
        {Clase::OrdenCompra, 7, 4, "Sep", "\\   \\"},
        {Clase::OrdenCompra, 41, 9, "Septiembre", ""},
        {Clase::OrdenCompra, 4, 10, "", ""},
    };
    for (const Caso& c : casos) {
        const FechaImpresa f = FormateaFecha(c.clase, c.codigo, c.formato, fecha);
        EXPECT_EQ(f.texto, QString::fromUtf8(c.texto)) << c.codigo << " " << c.formato;
        EXPECT_EQ(f.mascara, QString::fromUtf8(c.mascara)) << c.codigo << " " << c.formato;
    }
    // Format 9 fills the month name up to 10 characters, the length of Septiembre: Mayo is
    // followed by six blanks.
    EXPECT_EQ(FormateaFecha(Clase::OrdenCompra, 4, 9, QDate(2004, 5, 1)).texto, QStringLiteral("Mayo      "));
}

// ---- The page loop -------------------------------------------------------------------------------

namespace {

// The tests below replace entries 6 (the subtotal) and 12 (the description) by index, and insert
// lines just before the closing mark. A line added or moved here changes what they alter.
const QStringList kLayout = {
    QStringLiteral("MATRIZ"),
    QStringLiteral("99,  1, ,\"FOLIO:\""),
    QStringLiteral("01,  8, ,\"######\""),
    QStringLiteral("04, 20,7,\"X11\""),
    QStringLiteral("@"),
    QStringLiteral("02,  1, ,\"\\        \\\""), // 10 wide outside the block
    QStringLiteral("11, 15, ,\"###,###.##\""),
    QStringLiteral("@"),
    QStringLiteral("77,  3, ,\"\""),
    QStringLiteral("17,  1, ,\"\\    \\\""), // X6: 8 wide inside the block
    QStringLiteral("99, 12, ,\"|\""),
    QStringLiteral("19, 14, ,\"####\""),
    QStringLiteral("18, 20, ,\"\""), // no mask: the one in force (####)
    QStringLiteral("88,   , ,\"\""),
    QStringLiteral("99,  1, ,\"-- fin --\""),
    QStringLiteral("@"),
    QStringLiteral("/*"),
};

// Makes a document with the given number of detail lines: line i has the code P followed by i, a
// quantity of ten times i, and a plain number as its description, which shows which mask is in
// force.
RegistroImpresion registroPrueba(int renglones)
{
    RegistroImpresion r;
    r.valores.insert(1, 123);
    r.valores.insert(2, QStringLiteral("Juan Pérez Ruiz"));
    r.valores.insert(11, *Decimal::parse(u"1234.5"));
    r.fechas.insert(4, QDate(2024, 3, 7));
    // This value stands in for the subtotal as long as the block has lines left to print; the
    // amount in valores takes over after the last one.
    r.hastaUltimo.insert(11, PrintValue(QString::fromLatin1(kContinua)));
    for (int i = 1; i <= renglones; ++i) {
        QHash<int, PrintValue> fila;
        // The empty line still goes into the list, so it takes up a line of the block and counts
        // toward the total.
        if (i != 2) { // the second line is blank
            fila.insert(17, QStringLiteral("P%1").arg(i));
            fila.insert(19, i * 10);
            fila.insert(18, 7);
        }
        r.renglones.append(fila);
    }
    return r;
}

} // namespace

TEST(FormatoPaginas, EveryPageRepeatsTheLayoutAndTheBlockTakesItsLines)
{
    PrinterControl p;
    const TablaImpresion layout = LeeTablaTexto(formato(kLayout), Clase::Solicitud);
    ASSERT_TRUE(layout.error.isEmpty());
    EXPECT_EQ(Imprime(tablaPrueba(Clase::Solicitud), layout, registroPrueba(7), QStringLiteral("EMPRESA"),
                      QStringLiteral("RFC"), p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    EXPECT_FALSE(job.cancelled);
    EXPECT_EQ(job.company, QStringLiteral("EMPRESA"));
    ASSERT_EQ(job.pages.size(), 3);
    // No heading of the control's own; a constant in the block prints nothing in a request;
    // the subtotal says "Continua..." until the block has printed the last line.
    EXPECT_EQ(PaginaImpresa(job, 1), (QStringList{
                                         QStringLiteral("FOLIO:    123      07/03/2024"),
                                         QStringLiteral("Juan Pérez    Continua..."),
                                         QStringLiteral("P1             10     7"),
                                         QString(),
                                         QStringLiteral("P3             30     7"),
                                         QStringLiteral("-- fin --"),
                                     }));
    EXPECT_EQ(PaginaImpresa(job, 2).at(0), PaginaImpresa(job, 1).at(0));
    // The block keeps its height with a single line left, so two blank lines follow and the
    // closing text stays where it is on the other pages. The heading still says the amount
    // continues, because it prints before the last line does.
    EXPECT_EQ(PaginaImpresa(job, 3), (QStringList{
                                         QStringLiteral("FOLIO:    123      07/03/2024"),
                                         QStringLiteral("Juan Pérez    Continua..."),
                                         QStringLiteral("P7             70     7"),
                                         QString(),
                                         QString(),
                                         QStringLiteral("-- fin --"),
                                     }));
}

TEST(FormatoPaginas, AnOrderPrintsConstantsOfTheBlockAndItsTotalsOnTheLastPage)
{
    PrinterControl p;
    QStringList lineas = kLayout;
    // The subtotal gets an amount mask and is printed a second time after the block, by the two
    // lines inserted ahead of the closing mark. That puts both of its forms on one page.
    lineas[6] = QStringLiteral("11, 15, ,\"###,###,###.##\"");
    lineas.insert(lineas.size() - 1, QStringLiteral("11, 15, ,\"###,###,###.##\""));
    lineas.insert(lineas.size() - 1, QStringLiteral("@"));
    const TablaImpresion layout = LeeTablaTexto(formato(lineas), Clase::OrdenCompra);
    ASSERT_EQ(Imprime(tablaPrueba(Clase::OrdenCompra), layout, registroPrueba(3), QStringLiteral("EMPRESA"), {}, p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    // Three lines fill the block of three exactly, and no further page may follow.
    ASSERT_EQ(job.pages.size(), 1);
    // Before the block the last line is not yet reached; after it the subtotal is the amount.
    EXPECT_EQ(PaginaImpresa(job, 1), (QStringList{
                                         QStringLiteral("FOLIO:    123      07/03/2024"),
                                         QStringLiteral("Juan Pérez    Continua..."),
                                         QStringLiteral("P1         |   10     7"),
                                         QString(),
                                         QStringLiteral("P3         |   30     7"),
                                         QStringLiteral("-- fin --"),
                                         QString(20, u' ') + QStringLiteral("1,234.50"),
                                     }));
}

TEST(FormatoPaginas, ZorumasDeVelasmoCutsTheDescriptionIntoLinesOfTheBlock)
{
    PrinterControl p;
    QStringList lineas = kLayout;
    lineas[12] = QStringLiteral("18, 20, ,\"\\    \\\""); // X6: pieces of 6
    RegistroImpresion r = registroPrueba(3);
    // Cut every 6 characters without regard to words, the text falls into TORNIL, LO DE, ACERO and
    // 1/4; the second and third pieces end in a blank that does not show in the output.
    r.renglones[0].insert(18, QStringLiteral("TORNILLO DE ACERO 1/4"));
    const TablaImpresion layout = LeeTablaTexto(formato(lineas), Clase::Solicitud);
    ASSERT_EQ(Imprime(tablaPrueba(Clase::Solicitud), layout, r, QStringLiteral("ZORUMAS DE VELASMO SA"), {}, p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    ASSERT_EQ(job.pages.size(), 2);
    // 21 characters in pieces of 6: the line and three more, which fill the block of 3 lines.
    EXPECT_EQ(PaginaImpresa(job, 1).mid(2, 5), (QStringList{
                                                   QStringLiteral("P1             10  TORNIL"),
                                                   QString(19, u' ') + QStringLiteral("LO DE"),
                                                   QString(19, u' ') + QStringLiteral("ACERO"),
                                                   QString(19, u' ') + QStringLiteral("1/4"),
                                                   QStringLiteral("-- fin --"),
                                               }));
    EXPECT_EQ(PaginaImpresa(job, 2).at(2), QString());
    // The description now has a text mask of its own, so the 7 stands at the left, in column 20,
    // and no longer at the right of a number mask.
    EXPECT_EQ(PaginaImpresa(job, 2).at(3), QStringLiteral("P3             30  7"));
}

TEST(FormatoPaginas, ALayoutThatCannotTakeTheLinesIsRefusedBeforeTheJob)
{
    // Four ways to have no usable block: none at all, one of zero lines, one that is opened but
    // not closed, and one closed before it is opened. With detail lines to print, none of them
    // could move the document forward.
    const QList<QStringList> malos = {
        {QStringLiteral("MATRIZ"), QStringLiteral("01,  1, ,\"#\""), QStringLiteral("@")},
        {QStringLiteral("MATRIZ"), QStringLiteral("77,  0, ,\"\""), QStringLiteral("88,   , ,\"\"")},
        {QStringLiteral("MATRIZ"), QStringLiteral("77,  5, ,\"\""), QStringLiteral("17,  1, ,\"X6\"")},
        {QStringLiteral("MATRIZ"), QStringLiteral("88,   , ,\"\""), QStringLiteral("77,  5, ,\"\"")},
    };
    for (const QStringList& lineas : malos) {
        // Each layout gets its own scripted interface, so the count of one message below belongs
        // to that layout alone.
        ScriptedUi guion;
        ScopedUi instalado(&guion);
        PrinterControl p;
        EXPECT_EQ(Imprime(tablaPrueba(Clase::Solicitud), LeeTablaTexto(formato(lineas), Clase::Solicitud),
                          registroPrueba(2), {}, {}, p),
                  Resultado::Rechazado)
            << lineas.join(u'|').toStdString();
        // The refusal comes before the job is opened: there is nothing to cancel and no page.
        EXPECT_FALSE(p.trabajoAbierto());
        EXPECT_TRUE(p.trabajo().pages.isEmpty());
        ASSERT_EQ(guion.messages().size(), 1);
        EXPECT_TRUE(guion.messages().first().contains(QStringLiteral("bloque de detalle")));
        EXPECT_EQ(guion.lastMessage().title, QStringLiteral("ERROR"));
    }
    // A document without lines needs no block; it prints no page: the job starts and ends.
    PrinterControl p;
    // The same layout was refused above for a document with lines; here the record is empty and
    // there is nothing for a block to take.
    EXPECT_EQ(Imprime(tablaPrueba(Clase::Solicitud), LeeTablaTexto(formato(malos.first()), Clase::Solicitud),
                      RegistroImpresion(), {}, {}, p),
              Resultado::Impreso);
    EXPECT_FALSE(p.trabajoAbierto());
    // An empty layout prints nothing and starts no job.
    PrinterControl vacio;
    EXPECT_EQ(
        Imprime(tablaPrueba(Clase::Solicitud), LeeTablaTexto({}, Clase::Solicitud), registroPrueba(2), {}, {}, vacio),
        Resultado::SinFormato);
    EXPECT_TRUE(vacio.trabajo().pages.isEmpty());
}

TEST(FormatoPaginas, ZorumasCopiesOfAShortOrderEndAndALongOneStopsSayingSo)
{
    // Two copies of the order on one sheet: a page break of the layout starts the lines again.
    const QStringList copias = {
        QStringLiteral("MATRIZ"),        QStringLiteral("01,  1, ,\"####\""), QStringLiteral("@"),
        QStringLiteral("77,  2, ,\"\""), QStringLiteral("17,  1, ,\"X6\""),   QStringLiteral("88,   , ,\"\""),
        QStringLiteral("60,   , ,\"\""), QStringLiteral("01,  1, ,\"####\""), QStringLiteral("@"),
        QStringLiteral("77,  2, ,\"\""), QStringLiteral("17,  1, ,\"X6\""),   QStringLiteral("88,   , ,\"\""),
        QStringLiteral("60,   , ,\"\""),
    };
    const TablaCampos tabla = tablaPrueba(Clase::OrdenCompra);
    const TablaImpresion layout = LeeTablaTexto(formato(copias), Clase::OrdenCompra);
    {
        // Each copy has room for two lines and the order has two, so both sheets show the same
        // content and the job ends in the normal way.
        PrinterControl p;
        ScriptedUi guion;
        ScopedUi instalado(&guion);
        EXPECT_EQ(Imprime(tabla, layout, registroPrueba(2), QStringLiteral("ZORUMAS DE VELASMO"), {}, p),
                  Resultado::Impreso);
        ASSERT_EQ(p.trabajo().pages.size(), 2);
        // The folio is set right in a mask of 4, the first line follows, and the last entry is the
        // blank second line.
        EXPECT_EQ(PaginaImpresa(p.trabajo(), 2),
                  (QStringList{QStringLiteral(" 123"), QStringLiteral("P1"), QString()}));
        EXPECT_TRUE(guion.messages().isEmpty());
    }
    {
        // Three lines never fit a copy: the second pass prints no new line and the job stops.
        PrinterControl p;
        ScriptedUi guion;
        ScopedUi instalado(&guion);
        EXPECT_EQ(Imprime(tabla, layout, registroPrueba(3), QStringLiteral("ZORUMAS DE VELASMO"), {}, p),
                  Resultado::Cancelado);
        EXPECT_TRUE(p.trabajo().cancelled);
        EXPECT_FALSE(p.trabajoAbierto());
        ASSERT_EQ(guion.messages().size(), 1);
        EXPECT_TRUE(guion.messages().first().contains(QStringLiteral("hoja 2")))
            << guion.messages().first().toStdString();
        EXPECT_TRUE(guion.messages().first().contains(QStringLiteral("2 de 3")));
    }
    {
        // Other companies: the page break is only a page break, and the lines go on.
        PrinterControl p;
        // The same layout and the same three lines get through to the end for another company: the
        // third line is printed, on page 3.
        EXPECT_EQ(Imprime(tabla, layout, registroPrueba(3), QStringLiteral("OTRA"), {}, p), Resultado::Impreso);
        EXPECT_EQ(PaginaImpresa(p.trabajo(), 3).at(1), QStringLiteral("P3"));
    }
}

TEST(FormatoPaginas, CancellingInTheProgressEndsTheJobAsCancelled)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    guion.cancelProgressAt(2);
    PrinterControl p;
    EXPECT_EQ(Imprime(tablaPrueba(Clase::Solicitud), LeeTablaTexto(formato(kLayout), Clase::Solicitud),
                      registroPrueba(30), {}, {}, p),
              Resultado::Cancelado);
    EXPECT_TRUE(p.trabajo().cancelled);
    EXPECT_FALSE(p.trabajoAbierto());
    // Thirty lines in blocks of three would need ten pages, so fewer than ten shows that the loop
    // stopped at the cancellation and did not just mark a finished job.
    EXPECT_LT(p.trabajo().pages.size(), 10);
}

TEST_F(FormatoArchivoTest, PrintingByNameReadsTheProgramFolderOnly)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    // ImprimeFormato prints on the shared printer control, so its output is set here and its job
    // is read from sPrinter() at the end.
    sPrinter().setSalida({});
    // A name that leads out of the program folder is refused with an error message.
    EXPECT_EQ(ImprimeFormato(tablaPrueba(Clase::Solicitud), QStringLiteral("../fuera"), registroPrueba(1)),
              Resultado::Rechazado);
    EXPECT_EQ(guion.lastMessage().title, QStringLiteral("ERROR"));
    // A layout gone since it was chosen is named in a message; nothing prints, no file is made.
    EXPECT_EQ(ImprimeFormato(tablaPrueba(Clase::Solicitud), QStringLiteral("Falta"), registroPrueba(1)),
              Resultado::Rechazado);
    EXPECT_TRUE(guion.lastMessage().text.contains(QStringLiteral("Falta.SOL")));
    EXPECT_FALSE(QFile::exists(carpeta_ + QStringLiteral("Falta.SOL")));
    // The file is in small letters and is asked for with a capital, so printing finds layouts
    // without regard to case, as the designer does.
    test::escribeBytes(carpeta_ + QStringLiteral("prueba.sol"), formato(kLayout));
    EXPECT_EQ(ImprimeFormato(tablaPrueba(Clase::Solicitud), QStringLiteral("Prueba"), registroPrueba(1)),
              Resultado::Impreso);
    EXPECT_EQ(sPrinter().trabajo().pages.size(), 1);
}

// ---- Designer rules ------------------------------------------------------------------------------

TEST(FormatoDisenador, RowsAreCompleteAndCellsEditableByTheirCode)
{
    const TablaCampos t = tablaPrueba(Clase::OrdenCompra);
    struct Caso {
        RenglonFormato r;
        bool completo;
    };
    // What makes a row complete depends on its code. Line ends, type changes and the end of the
    // block need nothing more, the start of the block needs its number of lines, constants and
    // fields need a position, and a date field needs its format too. A comment row does not count
    // as complete.
    const Caso casos[] = {
        {renglon(0, QStringLiteral("@ Fin de Renglón")), true},
        {renglon(52, QStringLiteral("Letra compacta")), true},
        {renglon(88, QStringLiteral("Fin de DETALLE")), true},
        {renglon(77, QStringLiteral("Inicio de DETALLE")), false},
        {renglon(77, QStringLiteral("Inicio de DETALLE"), QStringLiteral("10")), true},
        {renglon(99, QStringLiteral("C o n s t a n t e"), {}, {}, QStringLiteral("TEXTO")), false},
        {renglon(99, QStringLiteral("C o n s t a n t e"), QStringLiteral("4"), {}, QStringLiteral("TEXTO")), true},
        {renglon(4, QStringLiteral("Fecha"), QStringLiteral("4"), {}, QStringLiteral("X11")), false},
        {renglon(4, QStringLiteral("Fecha"), QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("X11")), true},
        {renglon(2, QStringLiteral("Nombre"), QStringLiteral("4"), {}, {}), false},
        {renglon(98, QStringLiteral("'nota")), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RenglonCompleto(t, c.r), c.completo) << c.r.codigo << " " << c.r.posicion.toStdString();

    // The name cell stays closed for a field, and the date cell opens just for fields marked as
    // dates: code 4 has it and code 2 does not.
    EXPECT_FALSE(CeldaEditable(t, 2, ColNombre));
    EXPECT_TRUE(CeldaEditable(t, 2, ColPosicion));
    EXPECT_FALSE(CeldaEditable(t, 2, ColFecha));
    EXPECT_TRUE(CeldaEditable(t, 4, ColFecha));
    EXPECT_TRUE(CeldaEditable(t, 99, ColMascara));
    // These codes have no use for a column, so their position cell is closed.
    for (int codigo : {0, 50, 59, 60, 98})
        EXPECT_FALSE(CeldaEditable(t, codigo, ColPosicion)) << codigo;
    EXPECT_EQ(AyudaColumna(t, 77, ColPosicion), QStringLiteral("No. de Renglones de Detalle de FACTURA"));
    EXPECT_TRUE(AyudaColumna(t, 2, ColFecha).isEmpty());
    EXPECT_TRUE(AyudaColumna(t, 4, ColFecha).startsWith(QStringLiteral("1=DD, 2=MM")));

    const QStringList lista = EntradasLista(t);
    // A list entry is the name filled with blanks up to 30 characters, then the two-digit code: 16
    // characters of name and 14 blanks here. CodigoDeEntrada gets the code back from that text, so
    // the layout of the entry must not change on one side alone.
    EXPECT_EQ(lista.first(), QStringLiteral("@ Fin de Renglón") + QString(14, u' ') + QStringLiteral("00"));
    EXPECT_EQ(CodigoDeEntrada(lista.at(1)), 1);
    // The eight fields that tablaPrueba defines and sixteen entries shared by the kinds.
    EXPECT_EQ(lista.size(), 8 + 16);
    // A cell of zeros counts as empty, in line with a date format of 0 being read as none.
    EXPECT_TRUE(EsVacio(QStringLiteral("000")));
    EXPECT_FALSE(EsVacio(QStringLiteral("Folio")));
}

// ---- Kinds' definitions --------------------------------------------------------------------------

// A definition becomes the kind's table: its fields with their flags, a series one code after
// another under its numbers, the company logo, and the rest of the codes left empty.
TEST(FormatoDefinicion, ADefinitionBecomesTheFieldTableItDescribes)
{
    using enum TipoCampo;
    // The last entry is a series: code 40 with the numbers 2 to 4 makes Parte 2, Parte 3 and Parte
    // 4 under codes 40, 41 and 42. An entry without a flag is an ordinary page field.
    static constexpr DefinicionCampo kCampos[] = {
        {1, "Folio", "######"},
        {4, "Fecha de elaboración", "X11", Fecha},
        {17, "Código", "X6", Renglon},
        {40, "Parte %1", "X100", Pagina, 2, 4},
    };
    // The codes listed here get one more blank before the code in their list entry: 15 after the
    // line end's 16 characters and 25 after the 6 of Código, so 31 in all. Folio is not listed and
    // keeps to 30.
    static constexpr int kUnBlancoMas[] = {FinRenglon, 17};
    const TablaCampos t = Construye({.clase = Clase::ReciboOficial,
                                     .titulo = "Formato de prueba",
                                     .formatoInicial = "Prueba",
                                     .campos = kCampos,
                                     .codigoLogotipo = 36,
                                     .codigoDescripcion = 17,
                                     .unBlancoMas = kUnBlancoMas});
    EXPECT_EQ(t.clase, Clase::ReciboOficial);
    EXPECT_EQ(t.titulo, QStringLiteral("Formato de prueba"));
    EXPECT_EQ(t.formatoInicial, QStringLiteral("Prueba"));
    struct Caso {
        int codigo;
        const char* nombre;
        const char* mascara;
        bool fecha;
        bool detalle;
    };
    // Code 43 comes right after the series and must be empty, which shows that the series stops at
    // its last number. Code 36 gets its name and mask from the logo setting, and 77 from the
    // shared codes; neither is among the fields given.
    const Caso casos[] = {
        {1, "Folio", "######", false, false},
        {4, "Fecha de elaboración", "X11", true, false},
        {17, "Código", "X6", false, true},
        {40, "Parte 2", "X100", false, false},
        {41, "Parte 3", "X100", false, false},
        {42, "Parte 4", "X100", false, false},
        {43, "", "", false, false},
        {36, "Logotipo de la Empresa", "X10", false, false},
        {77, "Inicio de DETALLE", "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(t.campo(c.codigo).nombre, QString::fromUtf8(c.nombre));
        EXPECT_EQ(t.campo(c.codigo).mascara, QString::fromUtf8(c.mascara));
        EXPECT_EQ(t.esFecha(c.codigo), c.fecha);
        EXPECT_EQ(t.esDetalle(c.codigo), c.detalle);
    }
    EXPECT_EQ(t.codigoLogotipo, 36);
    EXPECT_EQ(t.codigoDescripcion, 17);
    const QStringList lista = EntradasLista(t);
    EXPECT_TRUE(lista.contains(QStringLiteral("@ Fin de Renglón") + QString(15, u' ') + QStringLiteral("00")));
    EXPECT_TRUE(lista.contains(QStringLiteral("Código") + QString(25, u' ') + QStringLiteral("17")));
    EXPECT_TRUE(lista.contains(QStringLiteral("Folio") + QString(25, u' ') + QStringLiteral("01")));

    // Without a logo code the kind offers none; the parts of a long text come first code first.
    const TablaCampos sinLogo = Construye({.clase = Clase::Solicitud, .campos = kCampos});
    // The logo code is -1 when a kind names none, and the place it would take stays empty.
    EXPECT_TRUE(sinLogo.campo(36).nombre.isEmpty());
    EXPECT_EQ(sinLogo.codigoLogotipo, -1);
    // The first part of a long text may have a code away from the rest: 33 comes first, then the
    // run from 37 to 39.
    EXPECT_EQ(CodigosPorPartes(33, 37, 39), (QList<int>{33, 37, 38, 39}));
}

// ---- Bounds -------------------------------------------------------------------------------------

// A mask of a billion letters or a column of a billion would make every print (and the
// designer's file) gigabytes of blanks: such a row is refused when the layout is read for the
// designer, read for printing and saved, naming the row; nothing is written.
TEST(FormatoLimites, AnOversizedMaskColumnOrBlockIsRefusedAtReadAndAtSave)
{
    const TablaCampos tabla = tablaPrueba(Clase::Solicitud);
    const int ancho = ColumnaMaxima();
    ASSERT_GE(ancho, 213); // the widest reports still fit
    struct Caso {
        QString linea;       // the third line of the file
        RenglonFormato fila; // the second row of the designer
        QString dice;        // what the message names
    };
    const QString grande = QStringLiteral("1000000000");
    // Each case writes the same excess twice, as a line of the file and as a designer row: a text
    // mask too wide, a column too far for a field and for a constant, a number mask one character
    // over the limit, and too many lines in the block.
    const QList<Caso> casos = {
        {QStringLiteral("02,  1, ,\"X999999999\""),
         renglon(2, QStringLiteral("Nombre"), QStringLiteral("1"), {}, QStringLiteral("X999999999")),
         QStringLiteral("mascarilla")},
        {QStringLiteral("02, %1, ,\"X20\"").arg(grande),
         renglon(2, QStringLiteral("Nombre"), grande, {}, QStringLiteral("X20")),
         QStringLiteral("posición 1000000000")},
        {QStringLiteral("99, %1, ,\"TEXTO\"").arg(grande),
         renglon(99, QStringLiteral("C o n s t a n t e"), grande, {}, QStringLiteral("TEXTO")),
         QStringLiteral("posición")},
        {QStringLiteral("01,  1, ,\"%1\"").arg(QString(ancho + 1, u'#')),
         renglon(1, QStringLiteral("Folio"), QStringLiteral("1"), {}, QString(ancho + 1, u'#')),
         QStringLiteral("mascarilla")},
        {QStringLiteral("77, %1, ,\"\"").arg(grande), renglon(77, QStringLiteral("Inicio de DETALLE"), grande),
         QStringLiteral("renglones por hoja")},
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Viejo.SOL"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        const QByteArray bytes =
            formato({QStringLiteral("MATRIZ"), QStringLiteral("@"), c.linea, QStringLiteral("/*")});
        const ContenidoFormato leido = LeeTexto(bytes, tabla);
        // A refused layout gives no rows at all, so the good first row is not handed over as if it
        // were the whole file.
        EXPECT_TRUE(leido.renglones.isEmpty());
        EXPECT_TRUE(leido.error.contains(QStringLiteral("renglón 2"))) << leido.error.toStdString();
        EXPECT_TRUE(leido.error.contains(c.dice)) << leido.error.toStdString();
        const TablaImpresion impresion = LeeTablaTexto(bytes, Clase::Solicitud);
        EXPECT_TRUE(impresion.error.startsWith(QStringLiteral("El formato no se puede imprimir: ")))
            << impresion.error.toStdString();
        EXPECT_TRUE(impresion.error.contains(QStringLiteral("línea 3"))) << impresion.error.toStdString();
        PrinterControl p;
        // A table that carries an error can be handed to Imprime as it is, and the result is a
        // refusal.
        EXPECT_EQ(Imprime(tabla, impresion, registroPrueba(1), {}, {}, p), Resultado::Rechazado);

        test::escribeBytes(ruta, "MATRIZ\r\n@\r\n/*\r\n");
        QString error;
        EXPECT_FALSE(Escribe(ruta, false, {renglon(0, QStringLiteral("@ Fin de Renglón")), c.fila}, error));
        EXPECT_TRUE(error.contains(QStringLiteral("renglón 2"))) << error.toStdString();
        EXPECT_EQ(test::leeBytes(ruta), QByteArray("MATRIZ\r\n@\r\n/*\r\n"));
    }
    // The widest line itself is a layout like any other.
    QString error;
    // Column and width are each held to the limit on their own: a mask of the full width that
    // starts in the last column is still accepted, saved and read back.
    EXPECT_TRUE(Escribe(
        ruta, false,
        {renglon(2, QStringLiteral("Nombre"), QString::number(ancho), {}, QStringLiteral("X%1").arg(ancho))}, error))
        << error.toStdString();
    EXPECT_TRUE(LeeTexto(test::leeBytes(ruta), tabla).error.isEmpty());
}

// The printing control writes nothing past its widest line, whatever column or width it is
// handed.
TEST(FormatoLimites, ThePrintingControlWritesNothingPastItsWidestLine)
{
    PrinterControl p;
    p.IniciaReporte(QStringLiteral("EMPRESA"), {});
    p.EncabezadoEstandar(false, false, false);
    // The second argument is the width and the third the column. One call asks for a column far
    // outside the line, the other for a width far beyond it from column 1.
    p.ImprimeLinea(QStringLiteral("LEJOS"), 0, 1000000000);
    p.ImprimeLinea(QStringLiteral("ANCHO"), 1000000000, 1);
    p.FinReporte();
    for (const QString& l : p.trabajo().pages.first().text())
        EXPECT_LE(l.size(), printgeom::widestLine());
}

// A document without lines prints its heading, an empty block and its totals on one page.
TEST(FormatoPaginas, ADocumentWithoutLinesPrintsItsHeadingAndTotals)
{
    PrinterControl p;
    const TablaImpresion layout = LeeTablaTexto(formato(kLayout), Clase::Solicitud);
    ASSERT_EQ(Imprime(tablaPrueba(Clase::Solicitud), layout, registroPrueba(0), QStringLiteral("EMPRESA"), {}, p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    ASSERT_EQ(job.pages.size(), 1);
    // With no lines to wait for, the amount shows at once in the heading. It reads 1234.5 because
    // a request gives the subtotal a text mask; the order above printed 1,234.50 through its
    // number mask. The block still takes its three lines, left blank.
    EXPECT_EQ(PaginaImpresa(job, 1), (QStringList{
                                         QStringLiteral("FOLIO:    123      07/03/2024"),
                                         QStringLiteral("Juan Pérez    1234.5"), // the subtotal, no "Continua..."
                                         QString(),
                                         QString(),
                                         QString(),
                                         QStringLiteral("-- fin --"),
                                     }));
}
