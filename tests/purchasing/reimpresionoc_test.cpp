// The reprint of an issued purchase order: what the load leaves on the window (and clears of
// the order before), the golden pages of an order longer than its layout's block (the layout on
// every page, the block filled with blank lines, "Continua..." until the last page, ZORUMAS DE
// VELASMO's descriptions wrapped), and the print's one write, the delivery place.
#include "purchasing/reimpresionoc.h"
#include "reimpresion_fixture.h"

namespace talvero::test {
namespace {

class ReimpresionOCTest : public ReimpresionDbTest {};

TEST_F(ReimpresionOCTest, TheLoadFillsTheWindowFromTheOrderItsRequestAndItsSupplier)
{
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    const OrdenCompra::ValoresOrden& v = r.Valores;
    EXPECT_EQ(r.lblCotizacion, QStringLiteral("57 - 1 - 2"));
    EXPECT_EQ(r.lblFechaOrdenCompra, QStringLiteral("20/May/2024"));
    EXPECT_EQ(r.lblAlmacen, QStringLiteral("ALMACÉN CENTRAL"));
    EXPECT_EQ(r.lblProveedor, QStringLiteral("Proveedor : 2 - PROVEEDOR NUMERO 2 S.A. DE C.V."));
    EXPECT_EQ(v.almacen, QStringLiteral("1"));
    EXPECT_EQ(v.opcion1, 1);
    EXPECT_EQ(v.opcion2, 1);
    EXPECT_EQ(v.folioSolicitud, QStringLiteral("1001"));
    EXPECT_EQ(v.fechaSolicitud, QDate(2024, 5, 6));
    EXPECT_EQ(v.usoEn, QStringLiteral("PLANTA NORTE"));
    EXPECT_EQ(v.direccion, QStringLiteral("OBRAS PUBLICAS"));
    EXPECT_EQ(v.personaSol, QStringLiteral("MANTENIMIENTO / ARQ. ANA RUIZ"));
    EXPECT_EQ(v.cuenta, QStringLiteral("5101"));
    EXPECT_EQ(v.centroCosto, QStringLiteral("01 02 03"));
    EXPECT_EQ(v.claveProg + u'|' + v.nombreProg + u'|' + v.claveSProg + u'|' + v.nombreSProg + u'|' + v.claveObra +
                  u'|' + v.nombreObra,
              QStringLiteral("3|AGUA POTABLE|1|REDES|7|LÍNEA NORTE"));
    EXPECT_EQ(v.autorizo, QStringLiteral("ING. LUIS MORA"));
    EXPECT_EQ(v.fechaCompromiso, QDate(2024, 6, 15));
    EXPECT_TRUE(v.laboratorio);
    EXPECT_FALSE(v.chequeUrgente);
    EXPECT_EQ(v.observaciones, QStringLiteral("ENTREGA EN ALMACEN CENTRAL"));
    EXPECT_EQ(v.proveedorDomicilio, QStringLiteral("CALLE 2 20  CENTRO 76000"));
    // Four lines with quantity; the tax rate kept on each line, or the product's when it kept none.
    ASSERT_EQ(v.lineas.size(), 4);
    EXPECT_EQ(v.lineas.at(2).codigo, QStringLiteral("C-300"));
    EXPECT_EQ(v.lineas.at(1).importe, QStringLiteral("3,640.13"));
    EXPECT_EQ(v.lineas.at(0).precio, QStringLiteral("185.50"));
    EXPECT_EQ(r.Renglones.at(0).tasa, std::optional<Decimal>(Decimal(16)));
    EXPECT_EQ(r.Renglones.at(1).tasa, std::optional<Decimal>(Decimal(0)));
    EXPECT_EQ(v.subtotal, QStringLiteral("7,425.73"));
    EXPECT_EQ(v.impuesto, QStringLiteral("605.70"));
    EXPECT_EQ(v.total, QStringLiteral("8,031.43"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Nothing of one order is left for the next: an order without additional data, request or
// supplier shows none.
TEST_F(ReimpresionOCTest, TheNextOrderStartsFromNothing)
{
    orden(4600, 0, 0, 0, 999, 0, 0, 2);
    linea(4600, 1, "B-200", "VARILLA", "1", "TRAMO", "", "0", "100", "100", "0");
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    ASSERT_TRUE(r.MuestraOrden(4600));
    const OrdenCompra::ValoresOrden& v = r.Valores;
    EXPECT_EQ(r.lblProveedor, QStringLiteral("Proveedor : 0 - "));
    for (const QString& texto : {v.autorizo, v.nombreProg, v.numReq, v.tipoMaterial, v.folioSolicitud, v.usoEn,
                                 v.cuenta, v.observaciones, v.proveedorNombre, v.almacen, r.lblAlmacen})
        EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
    EXPECT_FALSE(v.fechaCompromiso.isValid());
    EXPECT_FALSE(v.laboratorio);
    EXPECT_EQ(v.opcion2, 2);
    EXPECT_EQ(v.lineas.size(), 1);
    EXPECT_EQ(v.formaPago, QStringLiteral("CONTADO"));
    EXPECT_FALSE(r.MuestraOrden(4700));
    EXPECT_TRUE(r.Valores.lineas.isEmpty());
    EXPECT_EQ(r.Valores.folio, 0);
}

TEST_F(ReimpresionOCTest, AnOrderLongerThanTheBlockPrintsItsGoldenPages)
{
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    ASSERT_TRUE(r.btnIMPRIMIR_Click(elige()));
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("orden_reimpresa.txt"), paginas(trabajos.at(0)));
    EXPECT_EQ(r.ConSMS, kFolio);
    EXPECT_EQ(r.FolioOrden, kOrden);
    EXPECT_EQ(r.Proveedor, QStringLiteral("Proveedor : 2 - PROVEEDOR NUMERO 2 S.A. DE C.V."));
}

TEST_F(ReimpresionOCTest, ZorumasDeVelasmoWrapsTheDescriptionInsideTheBlock)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR ZORUMAS DE VELASMO");
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    ASSERT_TRUE(r.btnIMPRIMIR_Click(elige()));
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("orden_reimpresa_zorumas.txt"), paginas(trabajos.at(0)));
}

// The print writes the order's delivery place from its request as it stands, a whole number
// only; a print that does not happen writes nothing.
TEST_F(ReimpresionOCTest, TheDeliveryPlaceIsWrittenFromTheRequestOnlyAsANumber)
{
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = -3 WHERE SMSC_Consecutivo = ?"),
                 {kFolio});
    // Cancelled chooser: nothing printed, nothing written.
    EXPECT_FALSE(r.btnIMPRIMIR_Click(elige(QString())));
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_EQ(entregaDe(kOrden), 1);
    ASSERT_TRUE(r.btnIMPRIMIR_Click(elige()));
    EXPECT_EQ(entregaDe(kOrden), -3);
    EXPECT_TRUE(r.CargoDirecto);

    // An order whose request is gone keeps what its delivery box holds: a number is written,
    // a text never becomes 0.
    orden(4601, 57, 1, 2, 998, 2, 2);
    linea(4601, 1, "A-100", "CEMENTO", "1", "BULTO", "", "0", "10", "10", "0");
    ASSERT_TRUE(r.MuestraOrden(4601));
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = 5 WHERE SMSC_FolioORC = 4601"));
    ASSERT_TRUE(r.btnIMPRIMIR_Click(elige()));
    EXPECT_EQ(entregaDe(4601), 2);
    r.Valores.almacen = QStringLiteral("ALMACÉN");
    ASSERT_TRUE(r.btnIMPRIMIR_Click(elige()));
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
    ReimpresionOC r;
    ASSERT_TRUE(r.MuestraOrden(kOrden));
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = 2 WHERE SMSC_Consecutivo = ?"), {kFolio});
    gCnn.execute(QStringLiteral("ALTER TABLE COM_SolicCOTC RENAME TO COM_SolicCOTC_Fuera"));
    EXPECT_FALSE(r.btnIMPRIMIR_Click(elige()));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_EQ(entregaDe(kOrden), 1);
}

} // namespace
} // namespace talvero::test
