// The fuel order's print layouts: the designer's rows write a layout byte for byte (Windows-1252,
// CR LF; tests/fuel/data/Orden de prueba.OEN) and read back unchanged; an order longer than the
// detail block prints its golden pages (repeated header, blank fill, date formats, a constant's
// control character, the logo, the ZORUMAS DE VELASMO wrap); the window prints nothing for a new
// or cancelled order or a cancelled chooser, and the shipped layout prints a saved order.
#include "energeticos_fixture.h"

#include "core/formato/formato_impresion.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_impresion.h"
#include "fuel/formato_energeticos.h"
#include "fuel/impresion_energeticos.h"
#include "support/archivos.h"
#include "support/golden.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

using namespace Formato;
namespace FE = FormatoEnergeticos;

RenglonFormato filaOE(int codigo, const QString& posicion = {}, const QString& fecha = {}, const QString& mascara = {})
{
    return {codigo, FE::TablaFormato().campo(codigo).nombre, posicion, fecha, mascara};
}

QList<RenglonFormato> filasDePruebaOE()
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {
        {Comentario, s("'Orden de energéticos de prueba: fechas, constante de control, logotipo, bloque de 3")},
        filaOE(FE::Logotipo, s("1"), {}, s("X10")),
        filaOE(Constante, s("12"), {}, s("ORDEN DE ENERGÉTICOS")),
        filaOE(FE::Folio, s("40"), {}, s("#####")),
        filaOE(FinRenglon),
        filaOE(FE::FechaOrden, s("1"), s("7"), s("X11")),
        filaOE(FE::FechaOrden, s("14"), s("4"), s("X11")),
        filaOE(FE::FechaOrden, s("26"), s("8"), s("X11")),
        filaOE(FE::FechaOrden, s("40"), s("6"), s("X30")),
        filaOE(FinRenglon),
        filaOE(FE::ProveedorNombre, s("1"), {}, s("X30")),
        filaOE(Constante, s("32"), {}, QString(QChar(15))),
        filaOE(Constante, s("33"), {}, s("Diésel:")),
        filaOE(FE::Diesel, s("41"), {}, s("X1")),
        filaOE(FE::DescripcionVehiculo, s("43"), {}, s("X20")),
        filaOE(FinRenglon),
        filaOE(InicioDetalle, s("3")),
        filaOE(FE::CodigoProducto, s("1"), {}, s("X8")),
        filaOE(FE::Descripcion, s("10"), {}, s("X12")),
        filaOE(FE::Cantidad, s("24"), {}, s("######")),
        filaOE(FE::Importe, s("32"), {}, s("###,###.##")),
        filaOE(FinDetalle),
        filaOE(Constante, s("1"), {}, s("Total:")),
        filaOE(FE::Total, s("10"), {}, s("###,###,###.##")),
        filaOE(FinRenglon),
    };
}

class FormatoEnergeticosTest : public EnergeticosTest {
protected:
    void SetUp() override
    {
        EnergeticosTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        gDirectorioPrograma = dir_.path() + u'/';
        fixture_ = leeBytes(sourcePath(QStringLiteral("tests/fuel/data/Orden de prueba.OEN")));
        ASSERT_FALSE(fixture_.isEmpty());
        sPrinter().setSalida({});
    }

    // Order 7, stored, for the vehicle 2 and supplier 21: eight rows on screen, the fifth a row
    // without product (neither printed nor counted).
    ImpresionEnergeticos::Pantalla pantalla()
    {
        ejecuta(QStringLiteral("INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor, OEN_Vehiculo, "
                               "OEN_Conductor, OEN_Tipo, OEN_Cuenta) VALUES (7, ?, 21, 2, 1, 3, 1)"),
                {QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
        ImpresionEnergeticos::Pantalla p;
        p.folio = QStringLiteral("7");
        p.tipo = 3;
        p.cuenta = 1;
        p.total = QStringLiteral("12,345.60");
        for (int i = 1; i <= 8; ++i) {
            ImpresionEnergeticos::Renglon r;
            if (i != 5) {
                r.codigo = QStringLiteral("GAS-00%1").arg(i);
                r.descripcion = QStringLiteral("COMBUSTIBLE NÚMERO %1").arg(i);
                r.cantidad = QString::number(i * 10);
                r.importe = QStringLiteral("%1.50").arg(i * 100);
            }
            p.renglones << r;
        }
        return p;
    }

    QTemporaryDir dir_;
    QByteArray fixture_;
};

TEST_F(FormatoEnergeticosTest, DesignerRowsWriteTheLayoutByteForByteAndReadBack)
{
    const QString ruta = Ruta(QStringLiteral("Orden de prueba"), Clase::OrdenEnergeticos);
    EXPECT_TRUE(ruta.endsWith(QStringLiteral("Orden de prueba.OEN")));
    QString error;
    ASSERT_TRUE(Escribe(ruta, true, filasDePruebaOE(), error)) << error.toStdString();
    EXPECT_EQ(leeBytes(ruta), fixture_);
    const ContenidoFormato leido = Lee(ruta, FE::TablaFormato());
    EXPECT_TRUE(*leido.laser);
    EXPECT_EQ(leido.renglones, filasDePruebaOE());
    ASSERT_TRUE(Escribe(ruta, *leido.laser, leido.renglones, error));
    EXPECT_EQ(leeBytes(ruta), fixture_);
}

// Three pages of three lines (seven lines counted, the blank row skipped): the header on each,
// the last page's block filled with blank lines, the dates in formats 7, 4, 8 and 6, the control
// character printing no text, the logo; for ZORUMAS DE VELASMO the description wraps onto
// continuation lines and the logo prints nothing.
TEST_F(FormatoEnergeticosTest, GoldenPages)
{
    escribeBytes(gDirectorioPrograma + QStringLiteral("Orden de prueba.OEN"), fixture_);
    Parametros.EMP_EnlaceContable = false;
    Parametros.EMP_Logotipo = gDirectorioPrograma + QStringLiteral("logo.png");
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
    const RegistroImpresion registro = ImpresionEnergeticos::Registro(pantalla());
    ASSERT_EQ(ImprimeFormato(FE::TablaFormato(), QStringLiteral("Orden de prueba"), registro), Resultado::Impreso);
    EXPECT_EQ(sPrinter().trabajo().pages.size(), 3);
    ComparaConGolden(QStringLiteral("orden_paginas"), QStringLiteral("fuel"));

    DBINSGRAL.CIANOM = QStringLiteral("ZORUMAS DE VELASMO");
    RegistroImpresion largo = registro;
    largo.renglones[0].insert(FE::Descripcion, QStringLiteral("GASOLINA PREMIUM DE ALTO OCTANAJE PARA PIPAS"));
    ASSERT_EQ(ImprimeFormato(FE::TablaFormato(), QStringLiteral("Orden de prueba"), largo), Resultado::Impreso);
    ComparaConGolden(QStringLiteral("orden_paginas_zorumas"), QStringLiteral("fuel"));
}

// Layouts the page loop cannot end on are refused before any job starts: one without a detail
// block, and one whose block takes no line per page. A layout name typed to leave the program
// folder finds no file there and prints nothing.
TEST_F(FormatoEnergeticosTest, LayoutsThatCannotPrintAreRefusedBeforeTheJob)
{
    const RegistroImpresion registro = ImpresionEnergeticos::Registro(pantalla());
    struct Caso {
        const char* nombre;
        QList<RenglonFormato> filas;
    };
    const Caso casos[] = {
        {"sin detalle", {filaOE(FE::Folio, QStringLiteral("1"), {}, QStringLiteral("#####")), filaOE(FinRenglon)}},
        {"cero renglones",
         {filaOE(InicioDetalle, QStringLiteral("0")),
          filaOE(FE::CodigoProducto, QStringLiteral("1"), {}, QStringLiteral("X8")), filaOE(FinDetalle)}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        QString error;
        ASSERT_TRUE(Escribe(Ruta(QString::fromLatin1(k.nombre), Clase::OrdenEnergeticos), false, k.filas, error));
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO %1").arg(QString::fromLatin1(k.nombre));
        ui.clear();
        EXPECT_EQ(ImprimeFormato(FE::TablaFormato(), QString::fromLatin1(k.nombre), registro), Resultado::Rechazado);
        EXPECT_EQ(ui.messages().size(), 1);
        EXPECT_NE(sPrinter().trabajo().company, DBINSGRAL.CIANOM); // no job started
    }

    QDir(dir_.path()).mkpath(QStringLiteral("sub"));
    escribeBytes(dir_.filePath(QStringLiteral("Fuera.OEN")), fixture_);
    gDirectorioPrograma = dir_.filePath(QStringLiteral("sub")) + u'/';
    gImpresora = QStringLiteral("Vista previa");
    gFormato = QStringLiteral("../Fuera");
    EXPECT_TRUE(GLOBALES::ArchivoFormatoElegido(QStringLiteral(".OEN")).isEmpty());
}

// The window prints nothing for a new order, a cancelled one, or when the chooser is cancelled;
// a saved order prints through the shipped layout.
TEST_F(FormatoEnergeticosTest, WindowPrintsOnlyASavedOrderThroughAChosenLayout)
{
    QFile::copy(sourcePath(QStringLiteral("dist/Orden energeticos.OEN")),
                gDirectorioPrograma + QStringLiteral("Orden energeticos.OEN"));
    abre(false);
    encabezado();
    renglon(1, QStringLiteral("GAS-001"), {}, QStringLiteral("40.5"), QStringLiteral("23.50"));
    v.impresora = QStringLiteral("Vista previa");
    v.formato = QStringLiteral("Orden energeticos");
    o->cmdImprimir_Click(); // new: nothing
    EXPECT_EQ(v.elecciones, 0);
    ASSERT_TRUE(o->cmdGrabar_Click());
    folio(1);
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO QUE NO IMPRIME");
    v.formato.clear(); // the chooser cancelled
    o->cmdImprimir_Click();
    EXPECT_EQ(v.elecciones, 1);
    EXPECT_NE(sPrinter().trabajo().company, DBINSGRAL.CIANOM);
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
    v.formato = QStringLiteral("Orden energeticos");
    o->cmdImprimir_Click();
    ASSERT_EQ(sPrinter().trabajo().pages.size(), 1);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("GASOLINA MAGNA"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("CAMIONETA NP300")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("MIGUEL ÁNGEL SOTO")));
    // The litres keep their half beside the price and the amount they make.
    EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("40\\.50 .*23\\.50 .*951\\.75"))))
        << pagina.toStdString();
    ui.answer(vbYes);
    ui.answer(vbYes);
    o->cmdEliminar_Click();
    o->cmdImprimir_Click(); // cancelled: nothing
    EXPECT_EQ(v.elecciones, 2);
}

} // namespace
} // namespace talvero::test
