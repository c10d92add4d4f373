// The demo company's official receipts, invoice log and sample receipt layout: what a clerk
// finds on the first login.
#include "recibos_fixture.h"

#include "core/formato/formato.h"
#include "payables/bitacorafacturas.h"
#include "payables/formato_recibooficial.h"

namespace talvero::test {
namespace {

class DemoRecibos : public CompanyDbTest {};

TEST_F(DemoRecibos, TheDemoHoldsTwoReceiptsALogEntryAndALayout)
{
    loadDemoCompany(gCnn);
    registerCoreProcedures();
    registerPayablesProcedures();
    const std::optional<Recibos::DatosRecibo> uno = Recibos::CargaRecibo(gCnn, 1);
    // Stops the test here if the receipt is missing, since the lines below read through the
    // optional.
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->estatus, QString());
    EXPECT_EQ(Recibos::TotalRecibo(*uno), D("2320"));
    ASSERT_EQ(uno->facturas.size(), 1);
    // The receipt's total and the sum of its only invoice must both be 2320.
    EXPECT_EQ(Inventario::TotalFacturas(uno->facturas), D("2320"));
    // With folio 0 the receipt is looked up by the text given, and 1002 leads to folio 2.
    const std::optional<Recibos::DatosRecibo> dos = Recibos::CargaRecibo(gCnn, 0, QStringLiteral("1002"));
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->folio, 2);
    EXPECT_EQ(dos->estatus, QStringLiteral("A"));
    EXPECT_EQ(dos->numeroPoliza(), 12);
    // Receipts 1 and 2 are taken, so the next folio is 3.
    EXPECT_EQ(Recibos::SiguienteFolio(gCnn), 3);
    EXPECT_TRUE(BitacoraFacturas::Busca(gCnn, 2, QStringLiteral("QR-5512")).has_value());

    // The layout is read from the source tree's dist folder and parsed against the receipts' own
    // table of fields.
    const Formato::ContenidoFormato rof = Formato::LeeTexto(
        Formato::LeeBytes(sourcePath(QStringLiteral("dist/Recibos Oficiales.ROF"))), Recibos::TablaFormato());
    EXPECT_EQ(rof.error, QString());
    EXPECT_EQ(rof.laser, std::optional<bool>(true));
    EXPECT_GT(rof.renglones.size(), 20);
}

} // namespace
} // namespace talvero::test
