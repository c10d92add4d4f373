// One receipt, one figure: a receipt of a whole order with the supplier's 5 % discount and
// invoiced freight, saved and posted through the receipt's logic and then posted to the journal.
// What the window shows as TOTAL ENTRADA is what the journal entry credits the supplier and what
// the posting releases of the order's commitment, to the cent; the order fully received keeps no
// commitment; the stock value follows the cost rule on the discounted amounts (with the taxes
// when the company does not separate VAT, without them when it does).
#include "entradas_fixture.h"

#include "accounting/polizas.h"
#include "accounting/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "support/contabilidad.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class TotalesEntradaTest : public EntradasTest {
protected:
    void SetUp() override
    {
        EntradasTest::SetUp();
        registerAccountingProcedures();
        conta = std::make_unique<ContabilidadPrueba>();
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        conta->ejecuta(QStringLiteral("INSERT INTO REGISTRO (CLAVE, VALOR) VALUES ('TPOL1', ?)"),
                       {QStringLiteral("DDIARIO        IINGRESOS      EEGRESOS       ")});
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = conta->enlace();
        gUsuarioConta = 1;
        ejecuta(QStringLiteral("UPDATE INV_Almacen SET ALM_CuentaContab = '1115 001 001' WHERE ALM_Clave = 1"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Descuento1, PRO_CuentaContab) "
                               "VALUES (4, 'PAPELERÍA Y SERVICIOS DEL BAJÍO', 5, '2112 001 001')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA) VALUES "
                               "(1, '1119 001 001')"));
    }
    void TearDown() override
    {
        gConexionContablePermanente = false;
        gCnnContable.close();
        conta.reset();
        EntradasTest::TearDown();
    }

    // The order's commitment as the order's issue writes it: with or without VAT.
    void compromete(qint32 orden, bool sinIVA)
    {
        const Decimal importe = dec(QStringLiteral("SELECT SUM(%1) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?")
                                        .arg(sinIVA ? QStringLiteral("ORDC_Importe") : QStringLiteral("ORDC_Total")),
                                    {orden});
        ejecuta(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET SMSD_CCostos = '01 01 001' WHERE SMSC_FolioORC = ?"),
                {orden});
        ejecuta(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                               "PRE_Importe) VALUES ('5121 001 001', '01 01 001', 202403, ?)"),
                {QVariant::fromValue(importe)});
        ejecuta(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                               "VALUES ('5121 001 001', '01 01 001', ?)"),
                {QVariant::fromValue(importe)});
    }
    Decimal sumaDiario(const char* lado)
    {
        return MenuModulo::NzDecimal(
            conta
                ->ejecuta(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PDH = ?"),
                          {QString::fromLatin1(lado)})
                .value(0));
    }
    Decimal cargoA(const char* cuenta)
    {
        return MenuModulo::NzDecimal(
            conta
                ->ejecuta(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PDH = 'D' AND PCUENTA = ?"),
                          {QString::fromLatin1(cuenta)})
                .value(0));
    }

    std::unique_ptr<ContabilidadPrueba> conta;
};

TEST_F(TotalesEntradaTest, TheReceiptsTotalIsTheJournalsCreditAndTheCommitmentReleased)
{
    struct Caso {
        bool separaIVA;
    };
    for (const Caso c : {Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.separaIVA ? "separa IVA" : "IVA en el costo");
        const qint32 oc = c.separaIVA ? 7202 : 7201;
        const qint32 folio = c.separaIVA ? 8202 : 8201;
        const QDate dia(2024, 3, c.separaIVA ? 12 : 11);
        Parametros.PAR_SepararIVA = c.separaIVA;
        ejecuta(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = ?"), {c.separaIVA ? 1 : 0});
        ejecuta(QStringLiteral("DELETE FROM COM_PresupuestoComprometido"));
        ejecuta(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido"));
        orden(oc, 1, 4,
              {{"A001", "10", "120.50", "5121 001 001"},
               {"A002", "4", "310", "5121 001 001"},
               {"A004", "25", "8.75", "5121 001 001"}});
        compromete(oc, c.separaIVA);

        // The whole order received, the supplier's 5 % taken, the freight invoiced with its tax.
        Inventario::DatosEntrada e = deOrden(oc, folio, dia);
        e.descuentos[0] = D("5");
        e.gastos.flete = Inventario::ClaseFlete::Facturado;
        e.gastos.importe[0] = D("150");
        e.gastos.impuesto[0] = D("24");
        const Inventario::TotalesEntrada t = Inventario::CalculaTotales(e, true);
        const Decimal enPantalla = t.totalEntrada(e.gastos);
        const Decimal iva = rGenerales::Redondea2(t.impuestos) + D("24");
        ASSERT_TRUE(Inventario::GuardaEntrada(e, true).guardada);
        ASSERT_EQ(Inventario::PosteaEntrada(folio), Inventario::Posteo::Posteada);
        EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {oc}),
                  QStringLiteral("T"));

        Polizas::EntradaPoliza p;
        p.tipo = QStringLiteral("D");
        p.numero = QString::number(folio);
        p.usuario = QStringLiteral("1");
        p.concepto = QStringLiteral("ENTRADAS DEL DIA");
        p.fechaInicio = p.fechaFin = dia.toString(QStringLiteral("dd/MM/yyyy"));
        const Polizas::ResultadoPoliza r = Polizas::GeneraPolizasDiarias(
            Polizas::DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaEntradaNueva")),
            p);
        ASSERT_EQ(r.polizas, 1) << ui.messages().join(u'|').toStdString();

        // The supplier is owed one figure: on screen, in the entry, in the release.
        const Decimal abono = MenuModulo::NzDecimal(
            conta
                ->ejecuta(QStringLiteral("SELECT PIMP FROM \"Polizas Diario\" WHERE PDH = 'H' AND PCUENTA = "
                                         "'2112 001 001' AND PNPOL = ?"),
                          {folio})
                .value(0));
        EXPECT_EQ(abono, enPantalla);
        EXPECT_EQ(sumaDiario("D"), sumaDiario("H"));
        EXPECT_EQ(
            dec(QStringLiteral("SELECT PAG_ImportePagado FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {oc}),
            enPantalla);
        EXPECT_EQ(texto(QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {oc}),
                  QStringLiteral("T"));
        const Decimal liberado = c.separaIVA ? enPantalla - iva : enPantalla;
        EXPECT_EQ(
            dec(QStringLiteral("SELECT SUM(RCO_Importe) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ?"), {oc}),
            liberado);
        // Fully received: the order keeps nothing committed, what the discount saved included.
        EXPECT_EQ(dec(QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido")), Decimal());
        EXPECT_EQ(dec(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido")), Decimal());

        // The stock holds the discounted goods and the freight (with their taxes when VAT is
        // part of the cost); the journal debits the warehouse with that value.
        const Decimal almacen = c.separaIVA ? enPantalla - iva : enPantalla;
        EXPECT_EQ(cargoA("1115 001 001"), almacen);
        EXPECT_EQ(cargoA("1119 001 001"), c.separaIVA ? iva : Decimal());
        const Decimal kardex = dec(
            QStringLiteral("SELECT SUM(KAR_Importe) FROM INV_Kardex WHERE KAR_Folio = ? AND KAR_Tipo = 1"), {folio});
        EXPECT_LE((kardex - almacen).abs(), D("0.05")) << kardex.toString().toStdString();
        conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Diario\""));
    }
}

} // namespace
} // namespace talvero::test
