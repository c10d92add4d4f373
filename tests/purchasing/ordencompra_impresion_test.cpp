// What an order prints by field code: the fields that differ between an order from a quotation,
// a direct order and a reprint (the page's account, the request's kind), the marks of the
// order's type and warehouse, the destination, and the lines (a line without quantity prints
// as an empty line).
#include "purchasing/formato_ordencompra.h"
#include "purchasing/ordencompra.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace OC = talvero::OrdenCompra;

QString texto(const Formato::RegistroImpresion& r, int codigo) { return r.valores.value(codigo).text(); }

// Each row feeds the same order through RegistroDeOrden and changes only tipo and tipo1, so a
// wrong mark or suffix can come from nothing else. An order from a quotation prints "1" as its
// account and ignores cuentaTexto, while the other two kinds print that text with a suffix of
// their own.
TEST(RegistroOrden, TheKindOfOrderDecidesTheAccountAndTheRequestMarks)
{
    // Under tipo1, 1 and 4 mark the request as ordinary, 2 marks it as urgent, and 3 marks
    // neither. An unmarked box prints one blank, not an empty text. The spaces in the expected
    // accounts count: in a reprint seven of them fill the place of "-Asig. " so that RI falls in
    // the same column.
    const struct {
        OC::Tipo tipo;
        int tipo1;
        const char *cuenta, *ordinaria, *urgente;
    } casos[] = {
        {OC::Tipo::Cotizacion, 1, "1", "X", " "},
        {OC::Tipo::Cotizacion, 2, "1", " ", "X"},
        {OC::Tipo::Directa, 4, "5121 001 - 01 02 03  - Asig.", "X", " "},
        {OC::Tipo::Directa, 3, "5121 001 - 01 02 03  - Asig.", " ", " "},
        {OC::Tipo::Reimpresion, 2, "5121 001 - 01 02 03       RI", " ", "X"},
        {OC::Tipo::Reimpresion, 4, "5121 001 - 01 02 03-Asig. RI", "X", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        OC::Orden o;
        o.tipo = c.tipo;
        o.tipo1 = c.tipo1;
        o.cuentaTexto = QStringLiteral("5121 001 - 01 02 03");
        const Formato::RegistroImpresion r = OC::RegistroDeOrden(o);
        EXPECT_EQ(texto(r, OC::CuentaContable), QString::fromLatin1(c.cuenta));
        EXPECT_EQ(texto(r, OC::Ordinaria), QString::fromLatin1(c.ordinaria));
        EXPECT_EQ(texto(r, OC::Urgente), QString::fromLatin1(c.urgente));
    }
}

TEST(RegistroOrden, MarksDestinationDatesAndLines)
{
    OC::Orden o;
    o.tipo = OC::Tipo::Directa;
    o.folio = 4521;
    o.tipoOrden = 2;
    o.almacen = QStringLiteral("3");
    o.destino = 7; // not in the catalogue
    o.monedaExtranjera = true;
    o.fechaElaboracion = QStringLiteral("15/03/2024");
    // The 170 characters are cut by position at 100: the first field takes 100 A, the second the
    // remaining 50 A and the 20 B.
    o.observaciones = QString(150, u'A') + QString(20, u'B');
    o.adicionales.laboratorio = true;
    OC::Renglon r;
    r.codigo = QStringLiteral("01 02 003 0004");
    r.descripcion = QStringLiteral("CABLE");
    r.cantidad = Decimal(2);
    r.partida = QStringLiteral("2461");
    o.renglones = {r, OC::Renglon{}};
    const Formato::RegistroImpresion reg = OC::RegistroDeOrden(o);
    EXPECT_EQ(reg.valores.value(OC::FolioOC).number(), Decimal(4521));
    EXPECT_EQ(texto(reg, OC::OrdenDeCompra), QStringLiteral(" "));
    EXPECT_EQ(texto(reg, OC::OrdenDeTrabajo), QStringLiteral("X"));
    // The warehouse is found by offset from Almacen1, so "3" lands on Almacen1 + 2; the warehouse
    // codes must stay consecutive and in order.
    EXPECT_EQ(texto(reg, OC::Almacen1 + 2), QStringLiteral("X"));
    EXPECT_EQ(texto(reg, OC::Almacen1), QStringLiteral(" "));
    EXPECT_EQ(texto(reg, OC::LaboratorioSi), QStringLiteral("X"));
    EXPECT_EQ(texto(reg, OC::LaboratorioNo), QStringLiteral(" "));
    EXPECT_EQ(texto(reg, OC::DescripcionDestino), QStringLiteral("Clave de destino no registrada"));
    EXPECT_EQ(texto(reg, OC::LeyendaDolares), QString::fromLatin1(OC::kLeyendaDolares));
    EXPECT_EQ(texto(reg, OC::ObservacionesSol), QString(100, u'A'));
    EXPECT_EQ(texto(reg, OC::ObservacionesSol2), QString(50, u'A') + QString(20, u'B'));
    EXPECT_EQ(reg.fechas.value(OC::FechaElaboracion), QDate(2024, 3, 15));
    // Stops the test here when the count is wrong, because at(0) and at(1) below need both lines
    // to exist.
    ASSERT_EQ(reg.renglones.size(), 2);
    EXPECT_EQ(reg.renglones.at(0).value(OC::CodigoProducto).text(), QStringLiteral("01 02 003 0004"));
    // The line holds its partida as text, but the record must carry it as a number.
    EXPECT_EQ(reg.renglones.at(0).value(OC::Partida).number(), Decimal(2461));
    EXPECT_TRUE(reg.renglones.at(1).isEmpty());
    // The totals wait for the last line.
    EXPECT_EQ(reg.hastaUltimo.value(OC::Subtotal)->text(), QString::fromLatin1(Formato::kContinua));
}

} // namespace
} // namespace talvero::test
