// The reprint of an issued purchase order (SReimprimeOC's logic): what the load leaves of an
// order (and nothing of the one before), the golden pages of an order longer than its layout's
// block (the layout on every page, the block filled with blank lines, "Continua..." until the
// last page, ZORUMAS DE VELASMO's descriptions wrapped), the print's one write, the delivery
// place, and the prints that do not happen.
#include "reimpresion_fixture.h"

namespace talvero::test {
namespace {

using OrdenCompra::Emision;
using OrdenCompra::Orden;

class ReimpresionOCTest : public ReimpresionDbTest {};

TEST_F(ReimpresionOCTest, TheLoadFillsTheOrderFromItsRequestSupplierAndAdditionalData)
{
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    EXPECT_EQ(o.almacen, QStringLiteral("1"));
    EXPECT_EQ(o.tipo1, 1);
    EXPECT_EQ(o.tipoOrden, 1);
    EXPECT_EQ(o.solicitud, kFolio);
    EXPECT_EQ(o.fechaSolicitud, QDate(2024, 5, 6));
    EXPECT_EQ(o.usoEn, QStringLiteral("PLANTA NORTE"));
    EXPECT_EQ(o.direccion, QStringLiteral("OBRAS PUBLICAS"));
    EXPECT_EQ(o.personaSol, QStringLiteral("MANTENIMIENTO / ARQ. ANA RUIZ"));
    EXPECT_EQ(o.ccosto, QStringLiteral("01 02 03"));
    const OrdenCompra::DatosAdicionales& a = o.adicionales;
    EXPECT_EQ(a.claveProg + u'|' + a.nombreProg + u'|' + a.claveSProg + u'|' + a.nombreSProg + u'|' + a.claveObra +
                  u'|' + a.nombreObra,
              QStringLiteral("3|AGUA POTABLE|1|REDES|7|LÍNEA NORTE"));
    EXPECT_EQ(a.solicito, QStringLiteral("ING. LUIS MORA"));
    EXPECT_EQ(a.fechaCompromiso, QDate(2024, 6, 15));
    EXPECT_TRUE(a.laboratorio);
    EXPECT_EQ(o.observaciones, QStringLiteral("ENTREGA EN ALMACEN CENTRAL"));
    EXPECT_EQ(o.proveedor.domicilio, QStringLiteral("CALLE 2 20  CENTRO 76000"));
    // Four lines with quantity; the tax rate kept on each line, or the product's when it kept none.
    ASSERT_EQ(o.renglones.size(), 4);
    EXPECT_EQ(o.renglones.at(2).codigo, QStringLiteral("C-300"));
    EXPECT_EQ(o.renglones.at(0).tasa, std::optional<Decimal>(Decimal(16)));
    EXPECT_EQ(o.renglones.at(1).tasa, std::optional<Decimal>(Decimal(0)));
    EXPECT_EQ(OrdenCompra::TextoTotal(o.totales.subtotal), QStringLiteral("7,425.73"));
    EXPECT_EQ(OrdenCompra::TextoTotal(o.totales.impuesto), QStringLiteral("605.70"));
    EXPECT_EQ(OrdenCompra::TextoTotal(o.totales.total), QStringLiteral("8,031.43"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Nothing of one order is left for the next: an order without additional data, request or
// supplier shows none of the first's, whatever the order holding it showed before.
TEST_F(ReimpresionOCTest, TheNextOrderStartsFromNothing)
{
    orden(4600, 0, 0, 0, 999, 0, 0, 2);
    linea(4600, 1, "B-200", "VARILLA", "1", "TRAMO", "", "0", "100", "100", "0");
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    o.folio = 4600;
    OrdenCompra::MuestraOrden(o);
    for (const QString& texto :
         {o.adicionales.solicito, o.adicionales.nombreProg, o.adicionales.numReq, o.adicionales.tipoMaterial, o.usoEn,
          o.cuentaTexto, o.observaciones, o.proveedor.nombre})
        EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
    EXPECT_FALSE(o.adicionales.fechaCompromiso.isValid());
    EXPECT_FALSE(o.adicionales.laboratorio);
    EXPECT_EQ(o.solicitud, 999);
    EXPECT_EQ(o.renglones.size(), 1);
    EXPECT_EQ(o.formaPago, QStringLiteral("CONTADO"));
}

TEST_F(ReimpresionOCTest, AnOrderLongerThanTheBlockPrintsItsGoldenPages)
{
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Reimpresa);
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("orden_reimpresa.txt"), paginas(trabajos.at(0)));
}

TEST_F(ReimpresionOCTest, ZorumasDeVelasmoWrapsTheDescriptionInsideTheBlock)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR ZORUMAS DE VELASMO");
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Reimpresa);
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("orden_reimpresa_zorumas.txt"), paginas(trabajos.at(0)));
}

// The print writes the order's delivery place from its request as it stands, a whole number
// only, after the print; a print that does not happen writes nothing.
TEST_F(ReimpresionOCTest, TheDeliveryPlaceIsWrittenFromTheRequestOnlyAsANumber)
{
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = -3 WHERE SMSC_Consecutivo = ?"),
                 {kFolio});
    // Cancelled chooser: nothing printed, nothing written.
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige(QString())).estado, Emision::Cancelada);
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_EQ(entregaDe(kOrden), 1);
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Reimpresa);
    EXPECT_EQ(entregaDe(kOrden), -3);
    EXPECT_TRUE(o.cargoDirecto);

    // An order whose request is gone keeps what its delivery box holds: a number is written,
    // a text never becomes 0.
    orden(4601, 57, 1, 2, 998, 2, 2);
    linea(4601, 1, "A-100", "CEMENTO", "1", "BULTO", "", "0", "10", "10", "0");
    ASSERT_TRUE(carga(o, 4601));
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = 5 WHERE SMSC_FolioORC = 4601"));
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Reimpresa);
    EXPECT_EQ(entregaDe(4601), 2);
    o.almacen = QStringLiteral("ALMACÉN");
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Reimpresa);
    EXPECT_EQ(entregaDe(4601), 2);
}

// The payment text a reprint prints: its quotation's terms, a direct order's assignment terms,
// nothing for an order that is not stored.
TEST_F(ReimpresionOCTest, ThePaymentTextOfAnOrder)
{
    orden(4602, kConsecutivo, 0, 0, kFolio, 2, 1);
    gCnn.execute(QStringLiteral("INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, "
                                "PAG_FormaPago, TIM_Clave) VALUES (?, 1, 4, 1)"),
                 {kFolio});
    auto texto = [](qint32 folio) {
        const db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerTextoFormaPagoOC"), {folio});
        return rs.eof() ? QStringLiteral("<none>") : MenuModulo::NzTexto(rs.value(QStringLiteral("R1")));
    };
    EXPECT_EQ(texto(kOrden), QStringLiteral("CREDITO Días: 30"));
    EXPECT_EQ(texto(4602), QStringLiteral("CONTADO"));
    EXPECT_EQ(texto(4700), QStringLiteral("<none>"));
}

// A failing read of the field routine stops the print before its job, in the program's words,
// and nothing is written.
TEST_F(ReimpresionOCTest, AFailingReadStopsThePrint)
{
    Orden o;
    ASSERT_TRUE(carga(o, kOrden));
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = 2 WHERE SMSC_Consecutivo = ?"),
                 {kFolio});
    gCnn.execute(QStringLiteral("ALTER TABLE COM_SolicCOTC RENAME TO COM_SolicCOTC_Fuera"));
    EXPECT_EQ(OrdenCompra::Reimprime(o, elige()).estado, Emision::Fallida);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_EQ(entregaDe(kOrden), 1);
}

} // namespace
} // namespace talvero::test
