// The table of a purchase order's amounts by account and cost centre printed under the order
// in the purchase-order listings (procedure COM_ImportePorCuenta), on both engines.
#include "core/servicios/globales_impresion.h"
#include "core/sesion/parametros.h"
#include "core/platform/printer.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Checks the account and cost-centre table by seeding purchase orders in the company test database
// and comparing the text that reaches the page. SetUp must run first because it registers the
// procedures and inserts the products and orders that the lines refer to. Each test then calls
// imprime, which runs one whole report on the shared printer control and returns its first page as
// lines. The expected rows come from renglon, so the column layout is kept in one place.
class ImportesPorCuentaTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        // The lines name their order and their products.
        for (int clave : {1, 2, 3})
            gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo) VALUES (?, ?)"),
                         {clave, QStringLiteral("P%1").arg(clave)});
        for (int folio : {501, 502})
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC) VALUES (?)"), {folio});
        agregaRenglon(501, 1, "5 1 01", "01 02", "100", "116");
        agregaRenglon(501, 2, "5 1 01", "01 02", "50", "58");
        agregaRenglon(501, 3, "5 1 02", "01 02", "10.25", "11.89");
        // A row from this second order would show up in the results for 501 if the filter by order
        // were lost.
        agregaRenglon(502, 1, "5 9 99", "09 09", "1", "1.16");
    }

    // The product code is built from the line number, so renglon must stay within 1 to 3, the
    // products seeded. Both amounts must parse as decimals, since the result is dereferenced
    // unchecked.
    void agregaRenglon(int folio, int renglon, const char* cuenta, const char* ccosto, const char* importe,
                       const char* total)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Cuenta, "
                           "SMSD_CCostos, ORDC_Cantidad, ORDC_Importe, ORDC_Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {folio, renglon, QStringLiteral("P%1").arg(renglon), QString::fromLatin1(cuenta),
             QString::fromLatin1(ccosto), QVariant::fromValue(Decimal(1)),
             QVariant::fromValue(*Decimal::parse(QString::fromLatin1(importe))),
             QVariant::fromValue(*Decimal::parse(QString::fromLatin1(total)))});
    }

    // What the listing prints for one order.
    QStringList imprime(int folio, bool imprimir)
    {
        PrinterControl& p = sPrinter();
        p.IniciaReporte(QString(), QString());
        // With the standard heading off, the page holds nothing but the table.
        p.EncabezadoEstandar(false, false, false);
        GLOBALES::ImprimeImportesPorCuenta(folio, imprimir);
        p.FinReporte();
        return p.trabajo().pages.at(0).text();
    }

    static QString renglon(const QString& cuenta, const QString& ccosto, const QString& importe)
    {
        // The amount ends at column 80: 16 + 27 + 2 + 19 + 2 + 14.
        return QString(16, u' ') + cuenta.leftJustified(27) + QStringLiteral("  ") + ccosto.leftJustified(19) +
               QStringLiteral("  ") + importe.rightJustified(14);
    }
};

TEST_F(ImportesPorCuentaTest, TitlesOnceThenOneLinePerAccountAndCostCentre)
{
    const QString margen(15, u' ');
    EXPECT_EQ(imprime(501, true),
              (QStringList{margen + QStringLiteral(" Cuenta                       CCosto                     Importe "),
                           margen + QString(66, u'='), renglon("5 1 01", "01 02", "174.00"),
                           renglon("5 1 02", "01 02", "11.89"), QString()}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ImportesPorCuentaTest, TaxKeptApartLeavesItOutOfTheAmounts)
{
    // The row amounts now come from ORDC_Importe instead of ORDC_Total.
    Parametros.PAR_SepararIVA = true;
    const QStringList lineas = imprime(501, true);
    ASSERT_EQ(lineas.size(), 5);
    EXPECT_EQ(lineas.at(2), renglon("5 1 01", "01 02", "150.00"));
    EXPECT_EQ(lineas.at(3), renglon("5 1 02", "01 02", "10.25"));
}

TEST_F(ImportesPorCuentaTest, NothingWhenNotAskedOrWithoutLines)
{
    EXPECT_TRUE(imprime(501, false).isEmpty());
    EXPECT_TRUE(imprime(999, true).isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
