// The request's print layouts: a layout written from the designer's rows is byte for byte the
// site format (tests/requests/data/Solicitud de prueba.SOL), reads back to the same rows and
// is written again unchanged; a site's copy of it with other line ends and letters reads the
// same; and a request longer than the detail block prints its golden pages.
#include "core/formato/formato_impresion.h"
#include "core/platform/printer.h"
#include "core/sesion/session.h"
#include "requests/formato_solicitud.h"
#include "support/archivos.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::Formato;
using talvero::test::PaginaImpresa;
namespace SM = talvero::FormatoSolicitud;

namespace {

// Relative to the source tree; sourcePath resolves it in SetUp.
const QString kFixture = QStringLiteral("tests/requests/data/Solicitud de prueba.SOL");

// A row as the designer fills it when the field is chosen from its list.
RenglonFormato fila(int codigo, const QString& posicion = {}, const QString& fecha = {}, const QString& mascara = {})
{
    // The name comes from the request's field table, as it does when a layout is read, so these
    // rows can be compared whole with what Lee returns.
    return {codigo, SM::TablaFormato().campo(codigo).nombre, posicion, fecha, mascara};
}

// The rows stand in printing order, and FinRenglon closes each printed line. Positions count from
// 1: the heading constant at 40 has 39 blanks before it. The comment row is built by hand because
// its text takes the place of the field name. InicioDetalle carries 4, the number of lines in the
// detail block, which the page tests below depend on.
QList<RenglonFormato> filasDePrueba()
{
    return {
        {Comentario, QStringLiteral("'Formato de prueba: solicitud de materiales (año 2024) – uso interno")},
        fila(Sextos),
        fila(LetraCompacta),
        fila(Constante, QStringLiteral("40"), {}, QStringLiteral("SOLICITUD DE MATERIALES Y SERVICIOS")),
        fila(SM::Consecutivo, QStringLiteral("110"), {}, QStringLiteral("##########")),
        fila(FinRenglon),
        fila(SM::FechaSolicitud, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("X30")),
        fila(SM::ConsecutivoCompras, QStringLiteral("110"), {}, QStringLiteral("########")),
        fila(FinRenglon),
        fila(SM::NombreDireccion, QStringLiteral("5"), {}, QStringLiteral("X30")),
        fila(SM::NombreDepartamento, QStringLiteral("45"), {}, QStringLiteral("X30")),
        fila(FinRenglon),
        fila(Constante, QStringLiteral("5"), {},
             QStringLiteral("Código               Cant.  Descripción             Importe")),
        fila(FinRenglon),
        fila(InicioDetalle, QStringLiteral("4")),
        fila(SM::CodigoProducto, QStringLiteral("5"), {}, QStringLiteral("X20")),
        fila(SM::Cantidad, QStringLiteral("27"), {}, QStringLiteral("######")),
        fila(SM::Descripcion, QStringLiteral("35"), {}, QStringLiteral("X20")),
        fila(SM::Importe, QStringLiteral("60"), {}, QStringLiteral("###,###,###.##")),
        fila(FinDetalle),
        fila(SM::SubTotal, QStringLiteral("60"), {}, QStringLiteral("###,###,###.##")),
        fila(FinRenglon),
        fila(SM::Observaciones, QStringLiteral("5"), {}, QStringLiteral("X60")),
        fila(FinRenglon),
        fila(SM::Recibio, QStringLiteral("5"), {}, QStringLiteral("X40")),
        fila(FinRenglon),
        fila(LetraNormal),
    };
}

// A request of seven lines, the fourth without description.
RegistroImpresion solicitud()
{
    // Values are keyed by the same field codes the layout rows use.
    RegistroImpresion r;
    r.valores.insert(SM::Consecutivo, 1234);
    r.valores.insert(SM::ConsecutivoCompras, 87);
    r.valores.insert(SM::NombreDireccion, QStringLiteral("DIRECCIÓN DE OBRAS PÚBLICAS"));
    r.valores.insert(SM::NombreDepartamento, QStringLiteral("DEPTO. DE MANTENIMIENTO"));
    // The subtotal is given, not computed here. It matches the seven amounts below: 850 + 96.40 +
    // 1,480.50 + 12,000 + 420 + 183.85 + 200 = 15,230.75. Keep both in step when a line changes.
    r.valores.insert(SM::SubTotal, *Decimal::parse(u"15230.75"));
    r.valores.insert(SM::Recibio, QStringLiteral("María Elena Ruíz"));
    PonPorPartes(r, QStringLiteral("Para la obra de la calle Hidalgo"), SM::CodigosObservaciones());
    // Dates go in their own map, apart from the values; the layout row's date format, 6 here,
    // turns this one into "9 de Mayo de 2024".
    r.fechas.insert(SM::FechaSolicitud, QDate(2024, 5, 9));
    // Amounts are kept as text and parsed as Decimal, so no binary rounding gets in. Some lack
    // decimals on purpose of the mask: "12000" has to print as 12,000.00 and "1480.5" as 1,480.50.
    const struct {
        const char* codigo;
        int cantidad;
        const char* descripcion;
        const char* importe;
    } lineas[] = {
        {"PAP-001", 10, "Papel bond carta", "850.00"},
        {"PAP-002", 4, "Sobres manila tamaño oficio con broche", "96.40"},
        {"TIN-010", 2, "Tinta negra", "1480.5"},
        {"HER-100", 1, "", "12000"},
        {"LIM-003", 12, "Jabón líquido", "420"},
        {"LIM-004", 6, "Cloro", "183.85"},
        {"ELE-020", 5, "Foco LED 9 W", "200"},
    };
    for (const auto& l : lineas) {
        QHash<int, PrintValue> v;
        v.insert(SM::CodigoProducto, QString::fromUtf8(l.codigo));
        v.insert(SM::Cantidad, l.cantidad);
        // With no description the field is left out of the line altogether. The printed HER-100
        // line must still keep its amount in column 60.
        if (*l.descripcion) v.insert(SM::Descripcion, QString::fromUtf8(l.descripcion));
        v.insert(SM::Importe, *Decimal::parse(QString::fromLatin1(l.importe)));
        r.renglones.append(v);
    }
    return r;
}

// Gives each test an empty program directory of its own, where Ruta and Lista look for layouts,
// and the raw bytes of the site format to compare with or print from.
class FormatoSolicitudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The closing slash is needed: a test builds a file path by appending the name directly to
        // this global.
        gDirectorioPrograma = dir_.path() + u'/';
        fixture_ = test::leeBytes(test::sourcePath(kFixture));
        ASSERT_FALSE(fixture_.isEmpty());
    }
    // The global must not outlive the test, since the temporary directory is deleted together with
    // the fixture.
    void TearDown() override { gDirectorioPrograma.clear(); }

    QTemporaryDir dir_;
    QByteArray fixture_;
};

} // namespace

TEST_F(FormatoSolicitudTest, TheDesignersRowsWriteTheSiteFormatByteForByte)
{
    const QString ruta = Ruta(QStringLiteral("Solicitud de prueba"), Clase::Solicitud);
    QString error;
    // The false is the laser flag; reading the file back below has to return it as a value present
    // and false.
    ASSERT_TRUE(Escribe(ruta, false, filasDePrueba(), error)) << error.toStdString();
    EXPECT_EQ(test::leeBytes(ruta), fixture_);

    const ContenidoFormato leido = Lee(ruta, SM::TablaFormato());
    ASSERT_TRUE(leido.laser.has_value());
    EXPECT_FALSE(*leido.laser);
    // Compares whole rows, names, positions, date formats and masks included, so a field lost in
    // reading shows here even if the file itself was right.
    EXPECT_EQ(leido.renglones, filasDePrueba());

    // Written from what was read, not from filasDePrueba, to prove that opening and storing a
    // layout leaves its bytes alone.
    ASSERT_TRUE(Escribe(ruta, *leido.laser, leido.renglones, error));
    EXPECT_EQ(test::leeBytes(ruta), fixture_);
}

TEST_F(FormatoSolicitudTest, ASitesCopyWithOtherLineEndsAndLettersReadsTheSame)
{
    QByteArray sitio = fixture_;
    // Only the line ends change here; the bytes of the accented letters stay as they are in the
    // fixture.
    sitio.replace("\r\n", "\n");
    // The tail comes after the layout's last entry. Its second line is shaped like an entry, yet
    // neither may turn up among the rows.
    sitio += "notas del sitio que nadie lee\n01,  1";
    test::escribeBytes(gDirectorioPrograma + QStringLiteral("solicitud de prueba.sol"), sitio);

    // The name is listed as the file spells it, without its extension.
    EXPECT_EQ(Lista(Clase::Solicitud), QStringList{QStringLiteral("solicitud de prueba")});
    // Asked for with capitals the file does not have, and after the file is written, because Ruta
    // has to find the stored one whatever its letters.
    const QString ruta = Ruta(QStringLiteral("Solicitud de Prueba"), Clase::Solicitud);
    EXPECT_EQ(Lee(ruta, SM::TablaFormato()).renglones, filasDePrueba());

    PrinterControl deSitio, original;
    const TablaCampos& tabla = SM::TablaFormato();
    // One side goes through the file on disk and the other through the fixture's bytes. Equal
    // pages show that neither the line ends, the tail nor the file name affects what is printed.
    ASSERT_EQ(Imprime(tabla, LeeTabla(ruta, Clase::Solicitud), solicitud(), {}, {}, deSitio), Resultado::Impreso);
    ASSERT_EQ(Imprime(tabla, LeeTablaTexto(fixture_, Clase::Solicitud), solicitud(), {}, {}, original),
              Resultado::Impreso);
    EXPECT_EQ(deSitio.trabajo().pageText(1), original.trabajo().pageText(1));
    EXPECT_EQ(deSitio.trabajo().pageText(2), original.trabajo().pageText(2));
}

TEST_F(FormatoSolicitudTest, ARequestLongerThanTheBlockPrintsItsGoldenPages)
{
    PrinterControl p;
    ASSERT_EQ(Imprime(SM::TablaFormato(), LeeTablaTexto(fixture_, Clase::Solicitud), solicitud(),
                      QStringLiteral("MUNICIPIO DE PRUEBA"), QStringLiteral("MPR010101AAA"), p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    // Seven request lines in a block of 4 make two pages, 4 and 3.
    ASSERT_EQ(job.pages.size(), 2);
    // The constant takes columns 40 to 74, so 35 blanks lead to column 110. There the ten-place
    // mask sets 1234 to the right, after six blanks.
    const QString encabezado1 = QString(39, u' ') + QStringLiteral("SOLICITUD DE MATERIALES Y SERVICIOS") +
                                QString(35, u' ') + QStringLiteral("      1234");
    // Four blanks and the 17 letters of the date reach column 21; 88 blanks more lead to column
    // 110, where the eight-place mask holds 87.
    const QString encabezado2 =
        QStringLiteral("    9 de Mayo de 2024") + QString(88, u' ') + QStringLiteral("      87");
    const QString encabezado3 = QStringLiteral("    DIRECCIÓN DE OBRAS PÚBLICAS") + QString(13, u' ') +
                                QStringLiteral("DEPTO. DE MANTENIMIENTO");
    const QString titulos = QStringLiteral("    Código               Cant.  Descripción             Importe");
    // What follows the block prints on both pages, with the subtotal of the whole request and not
    // of the page.
    const QString subtotal = QString(59, u' ') + QStringLiteral("     15,230.75");
    const QString observaciones = QStringLiteral("    Para la obra de la calle Hidalgo");
    const QString recibio = QStringLiteral("    María Elena Ruíz");
    EXPECT_EQ(PaginaImpresa(job, 1),
              (QStringList{
                  encabezado1,
                  encabezado2,
                  encabezado3,
                  titulos,
                  QStringLiteral("    PAP-001                   10  Papel bond carta                 850.00"),
                  QStringLiteral("    PAP-002                    4  Sobres manila tamaño o            96.40"),
                  QStringLiteral("    TIN-010                    2  Tinta negra                    1,480.50"),
                  QStringLiteral("    HER-100                    1                                12,000.00"),
                  subtotal,
                  observaciones,
                  recibio,
              }));
    // The last page: the layout again, three lines and one blank line to fill the block.
    EXPECT_EQ(PaginaImpresa(job, 2),
              (QStringList{
                  encabezado1,
                  encabezado2,
                  encabezado3,
                  titulos,
                  QStringLiteral("    LIM-003                   12  Jabón líquido                    420.00"),
                  QStringLiteral("    LIM-004                    6  Cloro                            183.85"),
                  QStringLiteral("    ELE-020                    5  Foco LED 9 W                     200.00"),
                  QString(),
                  subtotal,
                  observaciones,
                  recibio,
              }));
    // Condensed type from the second entry on; the control draws no heading of its own.
    EXPECT_EQ(job.pages.at(0).lines.at(0).formatAt(45).pitch, PrintFormat::Condensed);
}

// The layout and the request are those of the golden pages; the company name passed to Imprime is
// what brings the wrapped description.
TEST_F(FormatoSolicitudTest, ZorumasDeVelasmoPrintsTheWholeDescriptionOnLinesOfTheBlock)
{
    PrinterControl p;
    ASSERT_EQ(Imprime(SM::TablaFormato(), LeeTablaTexto(fixture_, Clase::Solicitud), solicitud(),
                      QStringLiteral("ORGANISMO ZORUMAS DE VELASMO"), {}, p),
              Resultado::Impreso);
    const PrintJob& job = p.trabajo();
    // Still two pages: seven lines and one continuation make 8, exactly two blocks of 4, so the
    // last page has no blank line to fill.
    ASSERT_EQ(job.pages.size(), 2);
    // "Sobres manila tamaño oficio con broche" in pieces of 20: its second line takes one of
    // the block's 4 lines, so the fourth request line goes to the next page.
    EXPECT_EQ(PaginaImpresa(job, 1).mid(4, 5),
              (QStringList{
                  QStringLiteral("    PAP-001                   10  Papel bond carta                 850.00"),
                  QStringLiteral("    PAP-002                    4  Sobres manila tamaño              96.40"),
                  QStringLiteral("                                   oficio con broche"),
                  QStringLiteral("    TIN-010                    2  Tinta negra                    1,480.50"),
                  QString(59, u' ') + QStringLiteral("     15,230.75"),
              }));
    // Index 4 is the first line of the block, after the four heading lines, and index 7 its last.
    EXPECT_EQ(PaginaImpresa(job, 2).at(4),
              QStringLiteral("    HER-100                    1                                12,000.00"));
    EXPECT_EQ(PaginaImpresa(job, 2).at(7),
              QStringLiteral("    ELE-020                    5  Foco LED 9 W                     200.00"));
}

TEST_F(FormatoSolicitudTest, TheShippedRequestLayoutPrints)
{
    // Read from dist, so an edit to the shipped layout is checked here as well.
    const QByteArray muestra = test::leeBytes(test::sourcePath(QStringLiteral("dist/Solicitud de materiales.SOL")));
    ASSERT_FALSE(muestra.isEmpty());
    const TablaImpresion layout = LeeTablaTexto(muestra, Clase::Solicitud);
    ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
    // Every line names a field of the request's table, and the designer writes it back as it is.
    const ContenidoFormato filas = LeeTexto(muestra, SM::TablaFormato());
    for (const RenglonFormato& r : filas.renglones)
        EXPECT_FALSE(r.descripcion.isEmpty()) << r.codigo;
    // Compares bytes, so spacing and line ends of the shipped file must be just what Texto
    // produces; a hand edit that reads well can still fail.
    EXPECT_EQ(Texto(*filas.laser, filas.renglones), muestra);
    PrinterControl p;
    EXPECT_EQ(Imprime(SM::TablaFormato(), layout, solicitud(), QStringLiteral("MUNICIPIO DE PRUEBA"), {}, p),
              Resultado::Impreso);
    // Only the printing is checked, not the text of the pages, which leaves the shipped layout
    // free to change its design.
    EXPECT_GE(p.trabajo().pages.size(), 1);
}
