// The invoice frame the purchase receipt and the official receipt share, under each one's table:
// the repeated-invoice check, and a row written and read back as each frame lays it out.
#include "inventory/entradacompra.h"
#include "inventory/marcofacturas.h"
#include "payables/recibocaptura.h"
#include "support/decimales.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Inventario::DiferenciasMarcoFacturas;
using Inventario::FacturaEntrada;
using Inventario::MarcoFacturas;

// Runs the invoice frame with no window: an in-memory grid and control set stand under it, and the
// table passed in decides which document's columns it uses. The frame asks for its grid through
// the lambda, which reaches g through this, so a Marco has to stay where it was built. Rows go in
// through MuestraFactura and are read back by Factura or judged by FacturaDuplicada, with the grid
// as the state between them.
struct Marco {
    explicit Marco(const DiferenciasMarcoFacturas& d)
        : marco(
              c, [this]() -> RejillaDocumento& { return g; }, d, QStringLiteral("RECIBO OFICIAL"), [] {})
    {
        // Row 0 alone remains, so the first invoice lands on row 1.
        g.setCols(d.col.columnas);
        g.setRows(1);
    }
    // One row a (number, VAT, directory).
    void filas(const QList<std::tuple<const char*, const char*, int>>& filas)
    {
        // Rows() is one past the last row, so each invoice is appended: the first on row 1, the
        // second on row 2.
        for (const auto& [numero, iva, directorio] : filas) {
            FacturaEntrada f;
            f.factura = QString::fromLatin1(numero);
            f.porIva = QString::fromLatin1(iva);
            f.directorio = directorio;
            marco.MuestraFactura(g.Rows(), f);
        }
    }
    // c and g are declared before marco so that they exist when it is built and outlive it.
    ControlesEnMemoria c;
    RejillaEnMemoria g;
    MarcoFacturas marco;
};

TEST(MarcoFacturas, AnInvoiceIsDuplicatedOnlyByAnEarlierRowWithItsNumberVatAndDirectory)
{
    using Filas = QList<std::tuple<const char*, const char*, int>>;
    struct Caso {
        const char* nombre;
        Filas filas;
        int fila;
        bool duplicada;
    };
    // In the last two cases the grid is the same: row 3 repeats row 1 with F2 between them, so row
    // 3 is a duplicate although its neighbour differs, and row 1 is not, since its twin lies
    // below.
    const Caso casos[] = {
        {"a single row", {{"F1", "16", 7}}, 1, false},
        {"the first row of two alike", {{"F1", "16", 7}, {"F1", "16", 7}}, 1, false},
        {"the second row of two alike", {{"F1", "16", 7}, {"F1", "16", 7}}, 2, true},
        {"another VAT", {{"F1", "16", 7}, {"F1", "8", 7}}, 2, false},
        {"another directory", {{"F1", "16", 7}, {"F1", "16", 8}}, 2, false},
        {"another number", {{"F1", "16", 7}, {"F2", "16", 7}}, 2, false},
        {"alike two rows above", {{"F1", "16", 7}, {"F2", "16", 7}, {"F1", "16", 7}}, 3, true},
        {"alike only to a row below", {{"F1", "16", 7}, {"F2", "16", 7}, {"F1", "16", 7}}, 1, false},
    };
    // The two tables place their columns differently, so the check has to find number, VAT and
    // directory through the table.
    for (const DiferenciasMarcoFacturas* d : {&DiferenciasMarcoFacturas::Entrada(), &rof::DiferenciasFacturas()}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            Marco m(*d);
            m.filas(caso.filas);
            EXPECT_EQ(m.marco.FacturaDuplicada(caso.fila), caso.duplicada);
        }
    }
}

TEST(MarcoFacturas, EachFrameWritesAndReadsARowInItsOwnLayout)
{
    FacturaEntrada f;
    f.factura = QStringLiteral("A-120");
    f.fecha = QDate(2024, 3, 5);
    f.vencimiento = QDate(2024, 4, 4);
    f.porIva = QStringLiteral("16");
    f.retIsr = true;
    f.importe = D("1160.5");
    f.directorio = 42;
    f.uuid = QStringLiteral("6F1E2D3C-0000-4000-8000-000000000001");
    f.xml = f.pdf = true; // marked, but without their files

    // The purchase receipt: no Ret. ISR column, the marks as they stand.
    Marco entrada(DiferenciasMarcoFacturas::Entrada());
    entrada.marco.MuestraFactura(1, f);
    EXPECT_EQ(entrada.g.TextMatrix(1, exc::fImporte), QStringLiteral("1,160.50"));
    EXPECT_EQ(entrada.g.TextMatrix(1, exc::fDirectorio), QStringLiteral("42"));
    FacturaEntrada leida = entrada.marco.Factura(1);
    // f carried true, but this layout has no column to hold it, so it is lost on the way through
    // the grid.
    EXPECT_FALSE(leida.retIsr);
    EXPECT_TRUE(leida.xml);
    EXPECT_TRUE(leida.pdf);
    EXPECT_EQ(leida.importe, f.importe);
    EXPECT_EQ(leida.fecha, f.fecha);

    // The official receipt: Ret. ISR in column 4, a mark counts only with its file.
    Marco recibo(rof::DiferenciasFacturas());
    recibo.marco.MuestraFactura(1, f);
    EXPECT_EQ(recibo.g.TextMatrix(1, rof::fRetIsr), QStringLiteral("Si"));
    EXPECT_EQ(recibo.g.TextMatrix(1, rof::fDirectorio), QStringLiteral("42"));
    // The mark is already dropped when the row is written, because rutaXml is still empty.
    EXPECT_EQ(recibo.g.TextMatrix(1, rof::fXML), QStringLiteral("0"));
    leida = recibo.marco.Factura(1);
    EXPECT_TRUE(leida.retIsr);
    EXPECT_FALSE(leida.xml);
    EXPECT_EQ(leida.importe, f.importe);
    EXPECT_EQ(leida.vencimiento, f.vencimiento);
    EXPECT_EQ(leida.uuid, f.uuid);
    // f.xml is still true from above; adding the path is what lets the mark through when row 1 is
    // written again.
    f.rutaXml = QStringLiteral("/facturas/A-120.xml");
    recibo.marco.MuestraFactura(1, f);
    EXPECT_TRUE(recibo.marco.Factura(1).xml);
}

} // namespace
} // namespace talvero::test
