// The postings of payable documents and of the budget moments through their real line sources:
// the cash office's invoices marked paid, official receipts exercised and reported, direct orders
// paid, the commitment report's budget items and programs, and the moments' accounts.
#include "polizas_fixture.h"

#include "accounting/cont_genpoliza.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

// Seeds payments, receipts, orders and entries in the test database, runs a posting window for one
// fixed day, and compares the resulting journal lines and the marks left on the source documents.
// The helpers insert raw rows, postea runs the window, and marcaFactura flattens an invoice's
// payment mark into one comparable string. Many tests post the same window again under another
// number, because the marks or records left by the first run must keep a document from being
// posted twice. The last test skips the posting and calls the stored procedure behind the paid
// mark directly.
class PolizasPagosTest : public PolizasTest {
protected:
    // Expected texts below spell this date out as 20240916 and its month as 09, so changing it
    // means changing them too.
    const QDate dia{2024, 9, 16};

    // Runs one window for dia and returns the result, whose numeros is empty when nothing was
    // posted. The defaults ask for policy number 1 and for receipt folio 0, which stands for no
    // particular receipt.
    ResultadoPoliza postea(const char* ventana, const QString& numero = QStringLiteral("1"),
                           const QString& folioRO = QStringLiteral("0"))
    {
        // The same day is passed as both dates, so a document dated one day later, such as order
        // 504 below, stays out.
        EntradaPoliza e = entradaPoliza(numero, dia, dia);
        e.folioRO = folioRO;
        return GeneraPolizasDiarias(definicion(ventana), e);
    }
    // Adds one cash office payment dated dia. Type 1 pays an order and type 2 an official receipt,
    // as the CAJA OC and CAJA RO texts of the postings show. An empty status is a live payment and
    // C a cancelled one.
    void pagoCaja(int tipo, int folio, const char* total, const QString& estatus = QStringLiteral(""))
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_FolioDoc, "
                                    "CPD_Beneficiario, CPD_CtaProveedor, CPD_Total, CPD_Estatus) VALUES (?, ?, ?, "
                                    "'PAPELERÍA DEL CENTRO', '2112 001 001', ?, ?)"),
                     {dt(dia), tipo, folio, v(total), estatus});
    }
    // The date matters to the direct orders posting, which picks the orders whose request falls on
    // the posted day.
    void solicitudPago(int orden, const QDate& fecha)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (?, ?)"),
                     {orden, dt(fecha)});
    }
    // Inserts a receipt header and its lines. The lines share cost centre 02 01 and budget item
    // 2111, so tests vary accounts and amounts alone. The defaults give a receipt that can be
    // posted: empty status and type 1.
    void recibo(int folio, const QDate& comprometido, const QList<QPair<const char*, const char*>>& lineas,
                const QString& estatus = QStringLiteral(""), int tipo = 1)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_Beneficiario, "
                                    "SPA_FechaComprometido, SPA_Tipo, SPA_CuentaProv, SPA_Estatus) VALUES (?, "
                                    "'MARTHA RÍOS', ?, ?, '2112 001 009', ?)"),
                     {folio, dt(comprometido), tipo, estatus});
        // An empty list leaves a header without lines, which the receipts test uses for folio 304.
        for (const auto& [cuenta, importe] : lineas)
            gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, "
                                        "SPD_Partida, SPD_ImporteActual) VALUES (?, ?, '02 01', '2111', ?)"),
                         {folio, QString::fromLatin1(cuenta), v(importe)});
    }
    // Returns paid flag, policy type and number, policy date, cheque folio and status, in that
    // order. A posted invoice reads "1 D40 20240916 99999 P"; an untouched one reads "0 0 19000101
    // 0 " with a trailing space, since its type and status are blank.
    QString marcaFactura(int tipo, int folio)
    {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT CXP_Pagado, CXP_NoPoliza, CXP_TipoPoliza, CXP_FechaPoliza, "
                                        "CXP_FolioCheque, CXP_Estatus FROM CXP_DetalleFacturas WHERE "
                                        "CXP_Tipo = ? AND CXP_Folio = ?"),
                         {tipo, folio});
        // A missing invoice gets its own text, so a seeding mistake cannot pass for an unpaid
        // invoice.
        if (rs.eof()) return QStringLiteral("(sin factura)");
        // The type is column 2 and the number column 1, so the arguments are deliberately out of
        // column order to print D40.
        return QStringLiteral("%1 %2%3 %4 %5 %6")
            .arg(rs.value(0).toInt())
            .arg(rs.value(2).toString())
            .arg(rs.value(1).toInt())
            .arg(MenuModulo::NzFecha(rs.value(3)).date().toString(QStringLiteral("yyyyMMdd")))
            .arg(rs.value(4).toInt())
            .arg(rs.value(5).toString());
    }
};

// Paying an order marks the order's own invoice and those of its entries, but skips an entry
// without status and an invoice paid earlier. Paying a receipt marks the receipt's invoice.
TEST_F(PolizasPagosTest, TheCashOfficeMarksTheUnpaidInvoicesOfEachDocumentItPaid)
{
    // The order, its request and its entries are dated before dia; the payment is the row that
    // carries the posted day.
    orden(200, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "116", "116"}});
    solicitudPago(200, QDate(2024, 9, 3));
    entrada(20, QDate(2024, 9, 5), 200, {{"P1", 1, "50", "58"}});
    entrada(21, QDate(2024, 9, 6), 200, {{"P1", 1, "50", "58"}});
    entrada(22, QDate(2024, 9, 7), 200, {{"P1", 1, "50", "58"}}, QStringLiteral("")); // captured
    // Invoice types are numbered differently from payment types: here 3 is an order, 1 an entry
    // and 2 a receipt, while in pagoCaja 1 is an order and 2 a receipt.
    factura(3, 200, "OC-1");
    factura(1, 20, "E-20");
    factura(1, 21, "E-21", true); // paid before: keeps its payment
    factura(1, 22, "E-22");
    factura(2, 300, "RO-1");
    // Order 201 has an invoice and a request just like 200, so the cancelled payment is what keeps
    // its invoice unmarked.
    orden(201, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "10", "10"}});
    factura(3, 201, "OC-2");
    solicitudPago(201, QDate(2024, 9, 3));
    pagoCaja(1, 200, "116");
    pagoCaja(2, 300, "50");
    pagoCaja(1, 201, "10", QStringLiteral("C")); // cancelled payment

    ASSERT_EQ(postea("Cont_PolizaPagosCaja", QStringLiteral("40")).numeros, QList<qint32>{40});
    const QString pagada = QStringLiteral("1 D40 20240916 99999 P");
    EXPECT_EQ(marcaFactura(3, 200), pagada);
    EXPECT_EQ(marcaFactura(1, 20), pagada);
    // Still flagged paid, but with no policy number or date: the posting did not claim a payment
    // it had not made.
    EXPECT_EQ(marcaFactura(1, 21), QStringLiteral("1 0 19000101 0 "));
    EXPECT_EQ(marcaFactura(1, 22), QStringLiteral("0 0 19000101 0 "));
    EXPECT_EQ(marcaFactura(2, 300), pagada);
    EXPECT_EQ(marcaFactura(3, 201), QStringLiteral("0 0 19000101 0 "));
    // Each live payment gives a debit to the supplier and a credit to cash for its total, numbered
    // on within one policy. The text is cut at 30 characters: "CAJA OC 200 " takes 12, which
    // leaves 18 for "PAPELERÍA DEL CENT".
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")),
              (QStringList{QStringLiteral("40 1,0 D|2112 001 001||116.00|CAJA OC 200 PAPELERÍA DEL CENT"),
                           QStringLiteral("40 2,0 H|1111 001 001||116.00|CAJA OC 200 PAPELERÍA DEL CENT"),
                           QStringLiteral("40 3,0 D|2112 001 001||50.00|CAJA RO 300 PAPELERÍA DEL CENT"),
                           QStringLiteral("40 4,0 H|1111 001 001||50.00|CAJA RO 300 PAPELERÍA DEL CENT")}));
    // The payments of the day are posted once.
    EXPECT_TRUE(postea("Cont_PolizaPagosCaja", QStringLiteral("41")).numeros.isEmpty());
}

// Each receipt is debited once per line and credited once for the sum, so receipt 300 gives 100
// and 50 against 150. Posting also sets the receipt's status to A and copies its lines to the
// commitment report.
TEST_F(PolizasPagosTest, OfficialReceiptsAreExercisedAndReportedLineByLine)
{
    // Folios 300 and 301 can be posted; each of the next three breaks one condition, so a failure
    // points at the condition concerned.
    recibo(300, dia, {{"5121 001 001", "100"}, {"5121 002 001", "50"}});
    recibo(301, dia, {{"5121 001 001", "10"}});
    recibo(302, dia, {{"5121 001 001", "10"}}, QStringLiteral("B"));   // cancelled
    recibo(303, dia, {{"5121 001 001", "10"}}, QStringLiteral(""), 2); // a kind never posted here
    recibo(304, dia, {});                                              // no lines
    ASSERT_EQ(postea("Cont_PolizaRO", QStringLiteral("7")).numeros, QList<qint32>{7});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")),
              (QStringList{QStringLiteral("7 1,0 D|5121 001 001|02 01|100.00|R.O. 300 MARTHA RÍOS"),
                           QStringLiteral("7 2,0 D|5121 002 001|02 01|50.00|R.O. 300 MARTHA RÍOS"),
                           QStringLiteral("7 3,0 H|2112 001 009||150.00|R.O. 300 MARTHA RÍOS"),
                           QStringLiteral("7 4,0 D|5121 001 001|02 01|10.00|R.O. 301 MARTHA RÍOS"),
                           QStringLiteral("7 5,0 H|2112 001 009||10.00|R.O. 301 MARTHA RÍOS")}));
    QStringList marcas;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT SPA_Folio, SPA_Estatus, SPA_Poliza, SPA_TipoPol, "
                                         "SPA_FechaEjercido FROM COM_CorviReciboSolicPago ORDER BY SPA_Folio"));
         !rs.eof(); rs.moveNext())
        marcas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(rs.value(0).toInt())
                      .arg(rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                           MenuModulo::NzFecha(rs.value(4)).date().toString(QStringLiteral("yyyyMMdd")));
    // The three skipped receipts keep the status they were seeded with and have no policy, type or
    // date. The missing date prints as nothing here, unlike the 19000101 of an untouched invoice.
    EXPECT_EQ(marcas, (QStringList{QStringLiteral("300 A 7 D 20240916"), QStringLiteral("301 A 7 D 20240916"),
                                   QStringLiteral("302 B   "), QStringLiteral("303    "), QStringLiteral("304    ")}));
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT RCO_Origen, RCO_Cuenta, RCO_Mes, RCO_Importe, RCO_Poliza, "
                                                   "RCO_Partida, RCO_Beneficiario FROM COM_CorviReporteCompromiso "
                                                   "ORDER BY RCO_Id"));
    // Stops the test if the report is empty, since the reads below need a current row.
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("RO"));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("5121 001 001"));
    // The month is kept as two-digit text, so September is "09" and not "9".
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("09"));
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(3)), dec("100"));
    EXPECT_EQ(rs.value(4).toString(), QStringLiteral("7"));
    EXPECT_EQ(rs.value(5).toString(), QStringLiteral("2111"));
    // One row per receipt line: two from 300 and one from 301.
    EXPECT_EQ(rs.recordCount(), 3);
    // A second run marks and reports nothing again.
    EXPECT_TRUE(postea("Cont_PolizaRO", QStringLiteral("8")).numeros.isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), 3);
}

// A folio other than 0 narrows the posting to that receipt, even though 310 is equally ready on
// the same day.
TEST_F(PolizasPagosTest, OneOfficialReceiptMayBePostedAlone)
{
    recibo(310, dia, {{"5121 001 001", "100"}});
    recibo(311, dia, {{"5121 001 001", "20"}});
    ASSERT_EQ(postea("Cont_PolizaRO", QStringLiteral("1"), QStringLiteral("311")).numeros, QList<qint32>{1});
    // The count shows that a single receipt was exercised, and the next check that it was 311.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago WHERE SPA_Estatus = 'A'")), 1);
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT SPA_Poliza FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 311")).value(0),
        QStringLiteral("1"));
}

// The company name switches on a confirmation when no folio is given. Answering No must leave the
// data untouched, so that the same posting can be run again and answered Yes.
TEST_F(PolizasPagosTest, TheCustomerOrquiloIsAskedBeforePostingEveryReceipt)
{
    DBINSGRAL.CIANOM = QStringLiteral("JUNTA DE ORQUILO");
    recibo(320, dia, {{"5121 001 001", "100"}});
    // The answer is queued before the posting runs, because the question is asked in the middle of
    // the call.
    ui.answer(vbNo);
    ResultadoPoliza r = postea("Cont_PolizaRO");
    // A refusal is reported as not finished, and foco names the field where the user can enter a
    // folio.
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(r.foco, QStringLiteral("txtFolioRO"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No selecciono ningún Recibo Oficial. ¿Desea generar la póliza de "
                                         "todos los recibos?")});
    // The second button, No, is the default, so pressing Enter by habit does not post all the
    // receipts.
    EXPECT_EQ(ui.lastMessage().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Generación de póliza de Recibos Oficiales"));
    EXPECT_TRUE(polizas().isEmpty());
    ui.answer(vbYes);
    r = postea("Cont_PolizaRO");
    // The refused run used up nothing: the same number 1 is still free.
    EXPECT_EQ(r.numeros, QList<qint32>{1});
}

// An order is paid when its request falls on dia, it is not cancelled and it has no total payment
// yet. Of the five seeded, 500 and 501 qualify.
TEST_F(PolizasPagosTest, DirectOrdersWithAPaymentRequestOfTheDayArePaidInFolioOrder)
{
    // Folios are inserted out of order, so the ascending order expected below has to come from the
    // posting and not from the insertion.
    for (int folio : {502, 500, 501, 503, 504}) {
        orden(folio, QDate(2024, 9, 2),
              {{"P1", "5121 001 001", "01 001", "100", "116"}, {"P2", "5121 002 001", "02 01", "50", "58"}},
              folio == 502 ? QStringLiteral("C") : QString());
        solicitudPago(folio, folio == 504 ? dia.addDays(1) : dia);
    }
    // Order 503 already has a total payment. Its row must come out unchanged, with amount 0.00 and
    // policy 0.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus) VALUES (503, 'T')"));
    ASSERT_EQ(postea("Cont_PolizaOCDirecta", QStringLiteral("3")).numeros, QList<qint32>{3});
    QStringList pagadas;
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, PAG_NoPoliza "
                                                        "FROM COM_OrdenCompraPagada ORDER BY PAG_FolioOC"));
         !rs.eof(); rs.moveNext())
        pagadas << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.value(0).toInt())
                       .arg(rs.value(1).toString(), MenuModulo::NzDecimal(rs.value(2)).toString(2))
                       .arg(rs.value(3).toInt());
    // The amount includes tax: 116 + 58 = 174.
    EXPECT_EQ(pagadas, (QStringList{QStringLiteral("500 T 174.00 3"), QStringLiteral("501 T 174.00 3"),
                                    QStringLiteral("503 T 0.00 0")}));
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0 AND PCONC LIKE 'O.C. 500%'")),
              (QStringList{QStringLiteral("3 1,0 D|5121 001 001|01 001|100.00|O.C. 500 PAPELERÍA DEL CENTRO"),
                           QStringLiteral("3 2,0 D|5121 002 001|02 01|50.00|O.C. 500 PAPELERÍA DEL CENTRO"),
                           QStringLiteral("3 3,0 D|1119 001 001||24.00|O.C. 500 PAPELERÍA DEL CENTRO"),
                           QStringLiteral("3 4,0 H|2112 001 001||174.00|O.C. 500 PAPELERÍA DEL CENTRO")}));
    // Each paid order's accounts went to the commitment report, in folio order.
    QList<int> reportadas;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT RCO_Folio FROM COM_CorviReporteCompromiso ORDER BY RCO_Id"));
         !rs.eof(); rs.moveNext())
        reportadas << rs.value(0).toInt();
    // Two rows per order, one for each account; the tax and supplier lines are not reported.
    EXPECT_EQ(reportadas, (QList<int>{500, 500, 501, 501}));
    EXPECT_TRUE(postea("Cont_PolizaOCDirecta", QStringLiteral("4")).numeros.isEmpty());
}

// Follows how a report row gets its program, account name, yearly budget and budget item, first
// from the order itself and then with the destination's alternate item.
TEST_F(PolizasPagosTest, TheCommitmentReportNamesTheBudgetItemAndProgramOfEachAccount)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'AGUA POTABLE')"));
    // The subprogram is tied to cost centre 01, the first part of the first line's 01 01 001. The
    // second line's 02 09 001 matches nothing.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) "
                                "VALUES (1, 1, 'DISTRIBUCIÓN', '01')"));
    conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"));
    // The budget is stored without a cost centre, while the order line has one. A hundred a month
    // gives the 1200.00 expected for the year.
    presupuesto(QStringLiteral("5121 001 001"), {}, QStringLiteral("P"), cadaMes(QStringLiteral("100")));
    Parametros.EMP_PttosValidarSoloCuenta = true;
    Parametros.EMP_ComparaPresupuestoAcumulado = 1; // month 0: the whole year
    // The second account's cost centre names no program: it keeps the first one's.
    orden(600, QDate(2024, 9, 2),
          {{"P1", "5121 001 001", "01 01 001", "10", "10", "2111"},
           {"P2", "5121 002 001", "02 09 001", "5", "5", "2112"}});
    solicitudPago(600, dia);
    ASSERT_EQ(postea("Cont_PolizaOCDirecta").numeros, QList<qint32>{1});
    QStringList filas;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT RCO_Programa, RCO_SubPrograma, RCO_NombreCuenta, RCO_Cuenta, "
                                         "RCO_CCosto, RCO_Partida, RCO_PresupuestoAnual, RCO_Mes, "
                                         "RCO_FechaDocumento FROM COM_CorviReporteCompromiso ORDER BY RCO_Id"));
         !rs.eof(); rs.moveNext())
        filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                          rs.value(3).toString(), rs.value(4).toString(), rs.value(5).toString(),
                          MenuModulo::NzDecimal(rs.value(6)).toString(2), rs.value(7).toString(),
                          MenuModulo::NzFecha(rs.value(8)).date().toString(QStringLiteral("yyyyMMdd")));
    // The second account was given neither name nor budget, so it shows a blank name and 0.00. The
    // document date is the order's, 2 September, not the posted day.
    EXPECT_EQ(filas,
              (QStringList{QStringLiteral("AGUA POTABLE|DISTRIBUCIÓN|PAPELERÍA|5121 001 001||2111|1200.00|09|20240902"),
                           QStringLiteral("AGUA POTABLE|DISTRIBUCIÓN||5121 002 001||2112|0.00|09|20240902")}));

    // An order whose request goes to a destination with an alternate budget item reports it.
    gCnn.execute(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                                "INV_DestinoPartidaAlterna) VALUES (1, 1, 'PLANTA NORTE', '5101')"));
    // The chain runs from order 601 to request 9001, from there to destination 1, and so to its
    // alternate item 5101, which replaces the line's 2111.
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, TOD_Clave, SMSC_FolioORC) "
                                "VALUES (9001, 1, 601)"));
    orden(601, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 01 001", "10", "10", "2111"}}, {}, 1, 9001);
    solicitudPago(601, dia);
    // Order 600 was paid by the first run, so this one takes up 601 alone.
    ASSERT_EQ(postea("Cont_PolizaOCDirecta", QStringLiteral("2")).numeros, QList<qint32>{2});
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT RCO_Partida FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 601"))
                  .value(0),
              QStringLiteral("5101"));
}

// Each order line gives a debit and a credit for its amount with tax, 116 and 58, under the line's
// own cost centre. The cancelled order 701 gives none.
TEST_F(PolizasPagosTest, BudgetMomentsPostTheirDocumentsOnceWithTheMomentsAccounts)
{
    orden(700, dia, {{"P1", "5121 001 001", "01 001", "100", "116"}, {"P2", "5121 002 001", "02 01", "50", "58"}});
    orden(701, dia, {{"P1", "5121 001 001", "01 001", "10", "10"}}, QStringLiteral("C"));
    // Without the moment's accounts there is nothing to post.
    EXPECT_TRUE(postea("Cont_PolizaCompromiso").numeros.isEmpty());
    // A run with nothing to post tells the user so, under the window's own title, instead of
    // ending in silence.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se encontro información que procesar.")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Generación de póliza de Compromiso"));

    // Both moments are set up together, so the next two windows differ by their accounts and not
    // by their orders.
    gCnn.execute(
        QStringLiteral("INSERT INTO CON_CuentasMomento (EMP_Clave, CMO_Momento, CMO_CuentaCargo, CMO_CuentaAbono) "
                       "VALUES (1, 'COMPROMETIDO', '8251 001', '8241 001'), (1, 'CTASORDEN', '7111', '7211')"));
    ASSERT_EQ(postea("Cont_PolizaCompromiso").numeros, QList<qint32>{1});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")),
              (QStringList{
                  QStringLiteral("1 1,0 D|8251 001|01 001|116.00|COMPROMISO O.C. 700"),
                  QStringLiteral("1 2,0 H|8241 001|01 001|116.00|COMPROMISO O.C. 700"),
                  QStringLiteral("1 3,0 D|8251 001|02 01|58.00|COMPROMISO O.C. 700"),
                  QStringLiteral("1 4,0 H|8241 001|02 01|58.00|COMPROMISO O.C. 700"),
              }));
    EXPECT_TRUE(postea("Cont_PolizaCompromiso", QStringLiteral("2")).numeros.isEmpty());
    // The memorandum accounts post the same orders under their own window.
    ASSERT_EQ(postea("Cont_PolizaCtasOrden", QStringLiteral("2")).numeros, QList<qint32>{2});
    // Order 700 was already posted by the commitment window, yet it is posted here: having been
    // posted counts per window, not per order.
    EXPECT_EQ(diario(QStringLiteral("PNPOL = 2 AND PCNC1 = 1")),
              QStringList{QStringLiteral("2 1,0 D|7111|01 001|116.00|CTAS. ORDEN O.C. 700")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Generación de póliza de Pagado"));
}

// The exercised moment takes entries and the paid moment takes orders paid in total. Account 8271
// is debited by the first and credited by the second.
TEST_F(PolizasPagosTest, TheExercisedAndPaidMomentsFollowReceiptsAndPaidOrders)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO CON_CuentasMomento (EMP_Clave, CMO_Momento, CMO_CuentaCargo, CMO_CuentaAbono) "
                       "VALUES (1, 'EJERCIDO', '8271', '8261'), (1, 'PAGADO', '8281', '8271')"));
    entrada(80, dia, std::nullopt, {{"P1", 1, "100", "116"}});
    // An entry with an empty status is not exercised, so no line for 81 appears below.
    entrada(81, dia, std::nullopt, {{"P1", 1, "100", "116"}}, QStringLiteral(""));
    // The paid marks are inserted directly, without a posting. Order 811 has status P, a payment
    // in part, and so stays out of the paid moment although its date matches.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImportePagado, "
                                "PAG_FechaPoliza) VALUES (810, 'T', 300, ?), (811, 'P', 50, ?)"),
                 {dt(dia), dt(dia)});
    ASSERT_EQ(postea("Cont_PolizaCtasOrdenEjercido").numeros, QList<qint32>{1});
    ASSERT_EQ(postea("Cont_PolizaPagado", QStringLiteral("2")).numeros, QList<qint32>{2});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")), (QStringList{
                                                       QStringLiteral("1 1,0 D|8271||116.00|EJERCIDO ENTRADA 80"),
                                                       QStringLiteral("1 2,0 H|8261||116.00|EJERCIDO ENTRADA 80"),
                                                       QStringLiteral("2 1,0 D|8281||300.00|PAGADO O.C. 810"),
                                                       QStringLiteral("2 2,0 H|8271||300.00|PAGADO O.C. 810"),
                                                   }));
    // The exercised moment marks nothing: the entries posting still posts the receipt.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = 80")), 0);
    // With the entry's flag still 0, something other than that flag must keep the exercised moment
    // from posting entry 80 again.
    EXPECT_TRUE(postea("Cont_PolizaCtasOrdenEjercido", QStringLiteral("3")).numeros.isEmpty());
}

// Works through the states of one order's paid mark: payments in part add up, a total replaces the
// sum, and withdrawal removes the row. Each step builds on the previous one, so their order
// matters.
TEST_F(PolizasPagosTest, ThePaidMarkAddsUpPaymentsInPartAndIsWithdrawn)
{
    // Mode 1 records a payment and mode 0 withdraws the mark. The same amount fills three
    // parameters, so these checks cannot tell them apart.
    auto define = [&](int modo, const char* estado, const char* importe, int poliza, int entrada) {
        gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"),
                           {modo, 900, QString::fromLatin1(estado), v(importe), v(importe), v(importe), poliza,
                            QStringLiteral("D"), dt(dia), entrada});
    };
    // Prints status, amount paid so far, last payment, policy and entry. With no row it returns an
    // empty string, which is how the withdrawal is recognised.
    auto marca = [&] {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT PAG_Estatus, PAG_ImportePagado, PAG_ImportePago, PAG_NoPoliza, "
                                        "PAG_FolioEntrada FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = 900"));
        if (rs.eof()) return QString();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(rs.value(0).toString(), MenuModulo::NzDecimal(rs.value(1)).toString(2),
                 MenuModulo::NzDecimal(rs.value(2)).toString(2))
            .arg(rs.value(3).toInt())
            .arg(rs.value(4).toInt());
    };
    define(1, "P", "100", 1, 10);
    EXPECT_EQ(marca(), QStringLiteral("P 100.00 100.00 1 10"));
    // The sum grows to 100 + 50.25 = 150.25, while the last payment, policy and entry are replaced
    // by the new ones.
    define(1, "P", "50.25", 2, 11);
    EXPECT_EQ(marca(), QStringLiteral("P 150.25 50.25 2 11"));
    // A total sets the amount paid to 400 instead of adding to the earlier 150.25.
    define(1, "T", "400", 3, 0);
    EXPECT_EQ(marca(), QStringLiteral("T 400.00 400.00 3 0"));
    define(1, "P", "10", 4, 12); // a payment in total is final
    // The later part is still added, 400 + 10 = 410, but the status stays T.
    EXPECT_EQ(marca(), QStringLiteral("T 410.00 10.00 4 12"));
    define(0, "", "0", 0, 0);
    EXPECT_EQ(marca(), QString());
    // A status other than those used above is refused with a database error rather than stored.
    EXPECT_THROW(define(1, "X", "1", 1, 0), db::DbError);
}

} // namespace
} // namespace talvero::test
