// The generation of a payment with its journal entry: a cheque paying one document of each kind
// (rows, marks equal to what its cancel releases, the bank counter, the log and the entry's
// lines), the folio and bank number taken meanwhile, the refusals that write nothing, a fault at
// each write and a stop between the two commits, the cash office's replenishment by day states
// and the payment of productive chains.
#include "pagos_fixture.h"

#include "accounting/facturaspago.h"
#include "core/db/dberror.h"
#include "core/db/procedures.h"
#include "core/db/trozos.h"
#include "payables/cajapagadora.h"
#include "payables/pagos_generacion.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace talvero::test {
namespace {

using PagosGeneracion::CancelaPago;
using PagosGeneracion::ClasePago;
using PagosGeneracion::EntradaPago;
using PagosGeneracion::GeneradorPago;
using PagosGeneracion::GeneraPago;
using PagosGeneracion::RenglonPago;
using PagosGeneracion::ResultadoPago;

class PagosGeneracionTest : public PagosTest {
protected:
    // Journal lines as "cnc1,cnc2 PDH|account|amount|text|PCONCILIA".
    QStringList lineas()
    {
        QStringList l;
        for (db::Recordset rs = conta->ejecuta(QStringLiteral(
                 "SELECT PCNC1, PCNC2, PDH, PCUENTA, PIMP, PCONC, PCONCILIA, PTPOL, PNPOL, PMES FROM \"Polizas "
                 "Diario\" ORDER BY PNPOL, PCNC1, PCNC2"));
             !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1,%2 %3|%4|%5|%6|%7")
                     .arg(rs.value(0).toInt())
                     .arg(rs.value(1).toInt())
                     .arg(MenuModulo::NzTexto(rs.value(2)), rs.value(3).toString(),
                          MenuModulo::NzDecimal(rs.value(4)).toString(2), rs.value(5).toString(),
                          rs.value(6).toString());
        return l;
    }
    int folioBanco(const char* columna = "FOLIO")
    {
        return cuentaConta(
            QStringLiteral("SELECT %1 FROM BANCOS WHERE CUENTA = '1112 001 001'").arg(QLatin1String(columna)));
    }
    // Nothing of a payment anywhere: rows, marks, log lines, entry, pending rows, counters.
    void nadaEscrito(int folioEsperado = 51)
    {
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_Cheques")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_ChequesDet")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Pagado <> 0")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 9")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas")), 0);
        EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\"")), 0);
        EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
        EXPECT_EQ(folioBanco(), folioEsperado);
    }
};

TEST_F(PagosGeneracionTest, AChequePayingOneDocumentOfEachKindMarksWhatItsCancelReleases)
{
    // An order with a payment request and two posted receipts (a third only captured).
    ordenDe(200, "116");
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (200, ?)"),
                 {dt(QDate(2024, 9, 3))});
    entrada(20, QDate(2024, 9, 5), 200, {{"P1", 1, "50", "58"}});
    entrada(21, QDate(2024, 9, 6), 200, {{"P1", 1, "50", "58"}});
    entrada(22, QDate(2024, 9, 7), 200, {{"P1", 1, "50", "58"}}, QStringLiteral(""));
    factura(3, 200, "OC-200");
    factura(1, 20, "F-20");
    factura(1, 21, "F-21");
    factura(1, 22, "F-22");
    // Partial delivery 2 of order 125: only its receipt's invoices.
    ordenDe(125, "500");
    parcialidad(125, 1, 30, "200");
    parcialidad(125, 2, 31, "300");
    entrada(30, QDate(2024, 9, 8), 125, {{"P1", 1, "200", "200"}});
    entrada(31, QDate(2024, 9, 9), 125, {{"P1", 1, "300", "300"}});
    factura(1, 30, "F-30");
    factura(1, 31, "F-31");
    reciboDe(40, QStringLiteral("R-40"), "1000", "100", "160");
    factura(2, 40, "R-40");
    factura(1, 41, "OTRA", true); // paid by someone else: stays as it is
    ordenAnterior(2021, 5, "250");
    facturaAnterior(1, 2021, 5, "A-5");
    facturaAnterior(1, 2020, 5, "OTRO AÑO");
    parcialidadAnterior(2021, 6, 1, 61, "150");
    facturaAnterior(3, 2021, 61, "A-61");
    reciboAnterior(2022, 9, QStringLiteral("RA-9"), "300", "30", "48");
    facturaAnterior(2, 2022, 9, "RA-9");

    const EntradaPago e =
        cheque({renglon(1, "", "200", "200", "PAPELERÍA DEL CENTRO", "116.00"),
                renglon(1, "", "125-2", "125", "PAPELERÍA DEL CENTRO", "300.00"),
                renglon(2, "", "R-40", "40", "MARTHA RÍOS", "1,060.00"),
                renglon(3, "2021", "5", "5", "PAPELERÍA DEL CENTRO", "250.00"),
                renglon(3, "2021", "6-1", "6-1", "PAPELERÍA DEL CENTRO", "150.00"),
                renglon(4, "2022", "RA-9", "9", "JUAN PÉREZ", "318.00"), renglon(1, "", "", "", "", "")},
               "2,194.00");
    const ResultadoPago r = GeneraPago(e);
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    EXPECT_EQ(r.folio, 1);
    EXPECT_EQ(r.numeroBanco, 51);
    EXPECT_EQ(folioBanco(), 52);

    db::Recordset che = gCnn.execute(QStringLiteral("SELECT CHE_NoCheque, CHE_Estatus, CHE_Transferencia, "
                                                    "CHE_ParaAbono, CHE_Total, CHE_CtaBanco FROM CXP_Cheques"));
    ASSERT_FALSE(che.eof());
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(che.value(0).toInt())
                  .arg(che.value(1).toString())
                  .arg(che.value(2).toInt())
                  .arg(che.value(3).toInt())
                  .arg(MenuModulo::NzDecimal(che.value(4)).toString(2), che.value(5).toString()),
              QStringLiteral("51 G 0 1 2194.00 1112 001 001"));
    QStringList detalle;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, "
                                         "CHD_Importe FROM CXP_ChequesDet ORDER BY CHD_Tipo, CHD_Referencia"));
         !rs.eof(); rs.moveNext())
        detalle << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rs.value(0).toInt())
                       .arg(rs.value(1).toInt())
                       .arg(rs.value(2).toString())
                       .arg(rs.value(3).toInt())
                       .arg(MenuModulo::NzDecimal(rs.value(4)).toString(2));
    EXPECT_EQ(detalle, (QStringList{"1 0 125-2 125 300.00", "1 0 200 200 116.00", "2 0 R-40 40 1060.00",
                                    "3 2021 5 5 250.00", "3 2021 6-1 6 150.00", "4 2022 RA-9 9 318.00"}));

    const QString pagada = QStringLiteral("1 E15 20240916 1 P");
    const QString abierta = QStringLiteral("0 0 19000101 0 ");
    auto marcas = [&] {
        return QStringList{marcaActual(3, 200),       marcaActual(1, 20),         marcaActual(1, 21),
                           marcaActual(1, 22),        marcaActual(1, 30),         marcaActual(1, 31),
                           marcaActual(2, 40),        marcaActual(1, 41),         marcaAnterior(1, 2021, 5),
                           marcaAnterior(1, 2020, 5), marcaAnterior(3, 2021, 61), marcaAnterior(2, 2022, 9)};
    };
    const QString otra = QStringLiteral("1 0 19000101 0 ");
    EXPECT_EQ(marcas(), (QStringList{pagada, pagada, pagada, abierta, abierta, pagada, pagada, otra, pagada, abierta,
                                     pagada, pagada}));

    // The entry: concept pieces, payee lines from 11 (PDH '1': payee's account only), a charge
    // per document and the bank's credit, numbered in the source's order.
    EXPECT_EQ(lineas(), (QStringList{
                            "0,1 ||0.00|PAGO DE FACTURAS DE PAPELERÍA |0",
                            "0,2 ||0.00|DEL MES DE SEPTIEMBRE|0",
                            "0,11 1||0.00|PAPELERÍA DEL CENTRO|0",
                            "1,0 D|2112 001 001|300.00|OC 125-2 PAPELERÍA DEL CENTRO|0",
                            "2,0 D|2112 001 001|116.00|OC 200 PAPELERÍA DEL CENTRO|0",
                            "3,0 D|2112 001 001|1060.00|RO R-40 MARTHA RÍOS|0",
                            "4,0 D|2112 001 001|250.00|OC ANT. 5 PAPELERÍA DEL CENTRO|0",
                            "5,0 D|2112 001 001|150.00|OC ANT. 6-1 PAPELERÍA DEL CENT|0",
                            "6,0 D|2112 001 001|318.00|RO ANT. RA-9 JUAN PÉREZ|0",
                            "7,0 H|1112 001 001|2194.00|PAGO DE FACTURAS DE PAPELERÍA |0",
                        }));
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_Ventana = 'frmGeneraCheques' "
                                    "AND CPG_TipoDocumento = 20 AND CPG_Documento = 1 AND CPG_NoPoliza = 15")),
              1);
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT BIT_Accion, BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 9 "
                                    "ORDER BY BIT_Id"))
            .rows(),
        (QList<QVariantList>{{1, QStringLiteral("Cheque No.: 1 Total: 2,194.00")},
                             {4, QStringLiteral("Cheque No.: 1 Total: 2,194.00")}}));

    // The cancel releases exactly those marks; the entry and the counter stay.
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    ASSERT_TRUE(CancelaPago(ClasePago::Cheque, 1, e.titulo));
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Cheque cancelado con éxito.\n\nDebe cancelar la póliza E-15 16/09/2024 en Brelith."));
    EXPECT_EQ(marcas(), (QStringList{abierta, abierta, abierta, abierta, abierta, abierta, abierta, otra, abierta,
                                     abierta, abierta, abierta}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_Cheques WHERE CHE_Estatus = 'B'")), 1);
    EXPECT_EQ(folioBanco(), 52);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\"")), 10);
    // Cancelled already: nothing happens.
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_FALSE(CancelaPago(ClasePago::Cheque, 1, e.titulo));
}

// A payment of many documents marks their invoices set by set in few statements, across the
// statements' boundaries on either engine: each open invoice once, none that was paid or cancelled
// already; its cancel releases exactly those, and another payment's release none of them.
TEST_F(PagosGeneracionTest, TheMarksOfManyDocumentsAreWrittenAndReleasedTogether)
{
    using FacturasPago::DocumentoPagable;
    constexpr int kOrdenes = 150, kRecibos = 150;
    QList<QVariantList> entradas, facturas;
    QList<DocumentoPagable> documentos;
    for (int k = 1; k <= kOrdenes; ++k) {
        entradas.append({1, 1, 1000 + k, dt(QDate(2024, 9, 5)), k, 1, QStringLiteral("A")});
        facturas.append({1, 1, 1000 + k, QStringLiteral("F-%1").arg(k), k == 7 ? 1 : 0, QStringLiteral("")});
        documentos.append({1, 0, QString::number(k), k});
    }
    for (int k = 1; k <= kRecibos; ++k) {
        facturas.append({0, 2, 5000 + k, QStringLiteral("R-%1").arg(k), 0, k == 9 ? QStringLiteral("B") : QString("")});
        documentos.append({2, 0, QStringLiteral("R-%1").arg(k), 5000 + k});
    }
    db::InsertaFilas(
        gCnn, QStringLiteral("INV_CuerpoEntradaCompra"),
        QStringLiteral("EMP_Clave CEC_ForClave CEC_Folio CEC_Fecha COC_Folio PRO_Clave CEC_Estatus").split(u' '),
        entradas);
    db::InsertaFilas(gCnn, QStringLiteral("CXP_DetalleFacturas"),
                     QStringLiteral("EMP_Clave CXP_Tipo CXP_Folio CXP_Factura CXP_Pagado CXP_Estatus").split(u' '),
                     facturas);
    auto marcadas = [&](const char* estado) {
        return cuenta(
            QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1 AND CXP_Estatus = ? AND "
                           "CXP_FolioCheque = ?"),
            {QString::fromLatin1(estado), 12});
    };

    const FacturasPago::MarcaPago marca{QStringLiteral("E"), 15, dia, 12};
    EXPECT_EQ(FacturasPago::MarcaFacturasPagadas(gCnn, documentos, marca), kOrdenes + kRecibos - 2);
    EXPECT_EQ(marcadas("P"), kOrdenes + kRecibos - 2);
    EXPECT_EQ(marcaActual(1, 1150), QStringLiteral("1 E15 20240916 12 P"));
    EXPECT_EQ(marcaActual(2, 5150), QStringLiteral("1 E15 20240916 12 P"));
    EXPECT_EQ(marcaActual(1, 1007), QStringLiteral("1 0 19000101 0 "));
    EXPECT_EQ(marcaActual(2, 5009), QStringLiteral("0 0 19000101 0 B"));
    EXPECT_EQ(FacturasPago::MarcaFacturasPagadas(gCnn, documentos, marca), 0);

    EXPECT_EQ(FacturasPago::LiberaFacturas(gCnn, documentos, {QStringLiteral("E"), 15, dia, 13}), 0);
    EXPECT_EQ(FacturasPago::LiberaFacturas(gCnn, documentos, marca), kOrdenes + kRecibos - 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1")), 1);
    EXPECT_EQ(marcaActual(1, 1150), QStringLiteral("0 0 19000101 0 "));
}

// On a server a new cheque costs the same few round trips whatever its documents: on the company
// side the lock with what the save reads, its writes with the entry's source, the commit; on the
// accounting side the pending entries (with the former cheque's pending row's removal), the
// entry's check with the counter's lock, the lines with the counter and the pending row, and the
// commit; its own pending row goes with the next statement there.
TEST_F(PagosGeneracionTest, ANewChequeCostsAFewRoundTripsOnAServer)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    prepara121();
    for (int k = 122; k <= 126; ++k) {
        ordenDe(k, "116");
        entrada(k - 98, QDate(2024, 9, 5), k, {{"P1", 1, "100", "116"}});
        factura(1, k - 98, ("F-" + QByteArray::number(k - 98)).constData());
    }
    ModContabilidad::AbreConexionContable();
    gConexionContablePermanente = true;
    // The first cheque of the connections also reads the tables' column types once.
    ASSERT_TRUE(GeneraPago(chequeSencillo()).generado) << ui.messages().join(u'|').toStdString();
    QList<RenglonPago> renglones;
    for (int k = 122; k <= 126; ++k)
        renglones.append(renglon(1, "", QByteArray::number(k).constData(), QByteArray::number(k).constData(),
                                 "PAPELERÍA DEL CENTRO", "116.00"));
    EntradaPago e = cheque(renglones, "580.00");
    e.folio = QStringLiteral("2");
    e.numero = QStringLiteral("16");
    e.cheque = QStringLiteral("52");
    e.chequePropuesto = 52;
    const quint64 empresa = gCnn.roundTrips(), contable = gCnnContable.roundTrips();
    ui.clear();
    const ResultadoPago r = GeneraPago(e);
    const quint64 enEmpresa = gCnn.roundTrips() - empresa, enContable = gCnnContable.roundTrips() - contable;
    gConexionContablePermanente = false;
    ModContabilidad::CierraConexionContable();
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(enEmpresa, 3u);
    EXPECT_EQ(enContable, 4u);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1 AND "
                                    "CXP_FolioCheque = 2")),
              5);
    // Two pieces of the concept, the payee's, a charge for each order and the bank's credit.
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 16")), 9);
}

TEST_F(PagosGeneracionTest, ATransferTakesItsOwnCounterAndAnotherTipoLeavesAGap)
{
    prepara121();
    db::registerProcedure(QStringLiteral("CON_SP_PolizaCheques"), [](db::Connection&, const QVariantList&) {
        return db::Recordset({QStringLiteral("Cuenta"), QStringLiteral("CentroCosto"), QStringLiteral("Concepto"),
                              QStringLiteral("tipo"), QStringLiteral("TOTAL"), QStringLiteral("Senal")},
                             {{QStringLiteral(" 2112 001 001 "), QStringLiteral(" 01 001 "), QVariant(),
                               QStringLiteral("C"), QVariant::fromValue(dec("116.004")), QStringLiteral("S")},
                              {QStringLiteral("9999"), QString(), QString(), QStringLiteral("X"),
                               QVariant::fromValue(dec("1")), QString()},
                              {QStringLiteral("1112 001 001"), QString(), QStringLiteral("BANCO"), QStringLiteral("A"),
                               QVariant::fromValue(dec("116")), QString()}});
    });
    EntradaPago e = chequeSencillo();
    e.transferencia = true;
    e.paraAbono = false;
    e.cheque = QStringLiteral("7");
    e.chequePropuesto = 7;
    e.concepto = QStringLiteral("PAGO");
    const ResultadoPago r = GeneraPago(e);
    registerPagosProcedures();
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(folioBanco("FOLIOT"), 8);
    EXPECT_EQ(folioBanco(), 51);
    EXPECT_EQ(lineas(), (QStringList{"0,1 ||0.00|PAGO|1", "0,11 ||0.00|PAPELERÍA DEL CENTRO|1",
                                     "1,0 D|2112 001 001|116.00|PAGO|1", "3,0 H|1112 001 001|116.00|BANCO|1"}));
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT PCONTAD, PBCU FROM \"Polizas Diario\" WHERE PCNC1 = 1")).rows(),
              (QList<QVariantList>{{QStringLiteral("01 001"), QStringLiteral("S")}}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CHE_Transferencia FROM CXP_Cheques")), 1);
}

TEST_F(PagosGeneracionTest, RefusalsWriteNothingAndKeepWhatWasTyped)
{
    prepara121();
    // The checks, in order, each with its focus.
    struct Caso {
        std::function<void(EntradaPago&)> cambia;
        const char* mensaje;
        const char* foco;
    };
    const Caso casos[] = {
        {[](EntradaPago& e) { e.folio = QStringLiteral("0"); }, "Debe indicar el folio.", "txtFolio"},
        {[](EntradaPago& e) { e.fecha = QStringLiteral("31/02/2024"); }, "Debe indicar la fecha del cheque.",
         "txtFecha"},
        {[](EntradaPago& e) { e.nombreTipo.clear(); }, "Debe indicar el tipo de póliza.", "txtTipo"},
        {[](EntradaPago& e) { e.numero = QStringLiteral("x"); }, "Debe indicar el número de póliza.", "txtNumero"},
        {[](EntradaPago& e) { e.usuario = QStringLiteral("1;"); }, "Debe indicar el número de usuario en Brelith.",
         "txtUsuario"},
        {[](EntradaPago& e) { e.nombreBanco.clear(); }, "Debe indicar la cuenta contable del banco.", "txtCtaBanco"},
        {[](EntradaPago& e) { e.cheque.clear(); }, "Debe indicar el número de cheque o transferencia.", "txtCheque"},
        {[](EntradaPago& e) { e.cuentaSegunda.clear(); }, "Debe indicar la cuenta contable del proveedor.",
         "txtCtaProveedor"},
        {[](EntradaPago& e) { e.beneficiario = QStringLiteral(" "); }, "Debe indicar el beneficiario del cheque.",
         "txtBeneficiario"},
        {[](EntradaPago& e) { e.total = QStringLiteral("0.00"); }, "Debe indicar los documentos que va a pagar.", "fg"},
        {[](EntradaPago& e) { e.cancelado = true; }, "El cheque está cancelado.", "txtFolio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        EntradaPago e = chequeSencillo();
        c.cambia(e);
        ui.clear();
        const ResultadoPago r = GeneraPago(e);
        EXPECT_FALSE(r.generado);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(r.foco, QString::fromLatin1(c.foco));
    }
    nadaEscrito();

    // An entry number in use: that message only, nothing written.
    conta->ejecuta(
        QStringLiteral(
            "INSERT INTO \"Polizas Diario\" (PMES, PTPOL, PNPOL, PFEC, PMUSUARIO) VALUES (3, 'E', 15, ?, 1)"),
        {dt(QDate(2024, 3, 1))});
    ui.clear();
    EXPECT_FALSE(GeneraPago(chequeSencillo()).generado);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Ya existe la póliza. No se genero. Verifique...")});
    conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Diario\""));
    nadaEscrito();

    // No accounting connection: nothing written.
    const QString enlace = Parametros.EMP_DBaseContableCta;
    Parametros.EMP_DBaseContableCta.clear();
    ui.clear();
    EXPECT_FALSE(GeneraPago(chequeSencillo()).generado);
    Parametros.EMP_DBaseContableCta = enlace;
    nadaEscrito();
}

// A generation that fails at one write, or stops between its two commits.
class GeneradorQueFalla : public GeneradorPago {
public:
    GeneradorQueFalla(const EntradaPago& e, QString paso, bool perdida = false)
        : GeneradorPago(e), paso_(std::move(paso)), perdida_(perdida)
    {
    }

protected:
    void DespuesDe(const QString& paso) override
    {
        if (paso == paso_) throw db::DbError(db::native::Other, QStringLiteral("falla en ") + paso);
    }
    void ConfirmaEmpresa() override
    {
        if (paso_ != u"confirma") return GeneradorPago::ConfirmaEmpresa();
        // The link's answer is lost: the company side never commits.
        throw db::DbError(perdida_ ? db::native::ConnectionLost : db::native::Other, QStringLiteral("sin respuesta"));
    }

private:
    QString paso_;
    bool perdida_;
};

TEST_F(PagosGeneracionTest, FallaAtEachWriteLeavesNoPaymentWithoutEntryNorEntryWithoutPayment)
{
    prepara121();
    for (const char* paso : {"banco", "cabecera", "renglones", "marcas", "bitacora", "polizas", "lineas", "confirma"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        const EntradaPago e = chequeSencillo();
        GeneradorQueFalla generador(e, QString::fromLatin1(paso));
        EXPECT_FALSE(generador.Ejecuta().generado);
        EXPECT_EQ(ui.messages().size(), 1);
        // The cheque number 51 was never issued: the counter stays there, or goes back to it with
        // the entry when the company's commit fails after the accounting side's.
        nadaEscrito(51);
    }
    // A stop between the commits with the link's answer lost: the entry waits as pending, and the
    // next posting deletes it, the company having nothing of it, and gives the number back.
    ui.clear();
    const EntradaPago e = chequeSencillo();
    GeneradorQueFalla generador(e, QStringLiteral("confirma"), true);
    EXPECT_FALSE(generador.Ejecuta().generado);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 1);
    EXPECT_EQ(folioBanco(), 52);
    ModContabilidad::AbreConexionContable();
    Polizas::SaldaPolizasEnProceso();
    ModContabilidad::CierraConexionContable();
    nadaEscrito(51);
    // Then the same cheque goes through whole.
    ui.clear();
    EXPECT_TRUE(GeneraPago(chequeSencillo()).generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(marcaActual(1, 23), QStringLiteral("1 E15 20240916 1 P"));
}

// A generation whose link to the company's database is cut after its first writes.
class GeneradorSinEnlace : public GeneradorPago {
public:
    GeneradorSinEnlace(const EntradaPago& e, std::function<void()> corta) : GeneradorPago(e), corta_(std::move(corta))
    {
    }

protected:
    void DespuesDe(const QString& paso) override
    {
        if (paso == u"renglones") corta_();
    }

private:
    std::function<void()> corta_;
};

// A link cut on the way is told in the program's words, never the driver's, and leaves no payment
// and, once the next posting has settled what waited, no entry.
TEST_F(PagosGeneracionTest, ALinkCutOnTheWayIsToldInTheProgramsWords)
{
    prepara121();
    const QString delControlador = QStringLiteral(
        "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally");
    const QString antes = QStringLiteral("Se perdió la conexión con la base de datos y no se guardó nada del pago. "
                                         "Verifique la conexión e intente de nuevo.");
    const QString alGuardar =
        QStringLiteral("Se perdió la conexión con la base de datos mientras se guardaba el pago. "
                       "Cuando se restablezca, verifique si quedó guardado antes de intentarlo de nuevo.");
    struct Caso {
        const char* caso;
        std::function<void()> corta;
        QString mensaje;
    };
    std::vector<Caso> casos{
        {"a statement that finds the link cut", [&] { throw db::DbError(db::native::ConnectionLost, delControlador); },
         antes},
    };
    db::Connection otra;
    if (usingPostgres()) {
        db::ConnectionInfo info = gCnn.info();
        info.reuseSession = false;
        otra.open(info);
        // The server ends the company session under the open transaction: its commit finds it gone.
        casos.push_back({"the server ending the session",
                         [&] {
                             const QVariant pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0);
                             otra.execute(QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {pid});
                         },
                         alGuardar});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ui.clear();
        const EntradaPago e = chequeSencillo();
        GeneradorSinEnlace generador(e, c.corta);
        EXPECT_FALSE(generador.Ejecuta().generado);
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        ModContabilidad::AbreConexionContable();
        Polizas::SaldaPolizasEnProceso();
        ModContabilidad::CierraConexionContable();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_Cheques")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_ChequesDet")), 0);
        EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\"")), 0);
        EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
    }
    // A commit whose answer the link lost.
    ui.clear();
    const EntradaPago e = chequeSencillo();
    GeneradorQueFalla generador(e, QStringLiteral("confirma"), true);
    EXPECT_FALSE(generador.Ejecuta().generado);
    EXPECT_EQ(ui.messages(), QStringList{alGuardar});
}

TEST_F(PagosGeneracionTest, DosEstacionesALaVez)
{
    prepara121();
    ordenDe(126, "50");
    // Another workstation, after this one proposed folio 1 and cheque 51, stores cheque 1 with
    // number 51 (paying order 126) and moves the counter.
    db::Connection otra;
    otra.open(gCnn.info());
    otra.execute(
        QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, "
                       "CHE_NoCheque, CHE_Estatus) VALUES (1, ?, 'E', 14, '1112 001 001', 51, 'G')"),
        {dt(dia)});
    otra.execute(
        QStringLiteral("INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_Importe) "
                       "VALUES (1, 1, 0, '126', 50)"));
    conta->ejecuta(QStringLiteral("UPDATE BANCOS SET FOLIO = 52"));
    ResultadoPago r = GeneraPago(chequeSencillo());
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.folio, 2);
    EXPECT_EQ(r.numeroBanco, 52);
    EXPECT_EQ(folioBanco(), 53);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "Póliza de cheques generada con éxito.\nEl folio 1 ya ha sido utilizado por otro cheque. "
                  "El folio actual se cambiará a: 2\nEl número 51 ya ha sido utilizado. El número actual se "
                  "cambiará a: 52")});

    // Two paying one document: the second finds it paid inside its own save and writes nothing.
    conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Diario\""));
    ui.clear();
    EntradaPago e = cheque({renglon(1, "", "126", "126", "PAPELERÍA DEL CENTRO", "50.00")}, "50.00");
    e.folio = QStringLiteral("3");
    e.cheque = QStringLiteral("53");
    e.chequePropuesto = 53;
    EXPECT_FALSE(GeneraPago(e).generado);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Este Documento Orden de Compra - 126 Ya fue pagado. E 14 16/09/2024, Verifique...")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_Cheques")), 2);
    // A number a stored cheque of that account carries is refused; a lower free one is used and
    // the counter does not go back.
    ui.clear();
    e = chequeSencillo();
    e.renglones = {renglon(2, "", "R-77", "77", "X", "10.00")};
    reciboDe(77, QStringLiteral("R-77"), "10", "0", "0");
    e.total = QStringLiteral("10.00");
    e.folio = QStringLiteral("3");
    e.cheque = QStringLiteral("52");
    e.chequePropuesto = 53;
    EXPECT_FALSE(GeneraPago(e).generado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El número 52 ya fue utilizado en la cuenta 1112 001 001, Verifique...")});
    ui.clear();
    e.cheque = QStringLiteral("40");
    r = GeneraPago(e);
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.numeroBanco, 40);
    EXPECT_EQ(folioBanco(), 53);
    otra.close();
}

// A payment window filled in before another workstation cancelled one of its documents or carried
// it over to the prior-year debts (its mark there, or its copy here gone): the generation re-reads
// each document as stored with its row held, names the one that changed, and writes nothing. A
// cheque and a chain payment alike.
TEST_F(PagosGeneracionTest, AStaleWindowPaysNoDocumentCancelledOrCarriedOverMeanwhile)
{
    prepara121();
    reciboDe(40, QStringLiteral("R-40"), "1000", "100", "160");
    factura(2, 40, "R-40");
    ordenAnterior(2023, 45, "250");
    facturaAnterior(1, 2023, 45, "A-45");
    const RenglonPago orden = renglon(1, "", "121", "121", "PAPELERÍA DEL CENTRO", "116.00");
    const RenglonPago recibo = renglon(2, "", "R-40", "40", "MARTHA RÍOS", "1,060.00");
    const RenglonPago anterior = renglon(3, "2023", "45", "45", "PAPELERÍA DEL CENTRO", "250.00");
    const auto traspaso = [](int tipo, int folio) {
        return QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Estatus, "
                              "TRA_Sesion) VALUES (%1, 2024, %2, 'T', 'OTRA-ESTACION')")
            .arg(tipo)
            .arg(folio);
    };
    struct Caso {
        const char* que;
        bool cadena; // a chain payment (else a cheque)
        RenglonPago renglon;
        QString otraEstacion, deshace;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"orden traspasada", false, orden, traspaso(1, 121), QStringLiteral("DELETE FROM CXP_ADEFASTraspasos"),
         "Este Documento Orden de Compra - 121 fue traspasado a ADEFAS, páguelo como OC Ant., Verifique..."},
        {"orden cancelada", false, orden,
         QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C' WHERE SMSC_FolioORC = 121"),
         QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = '' WHERE SMSC_FolioORC = 121"),
         "Este Documento Orden de Compra - 121 fue cancelado, Verifique..."},
        {"recibo traspasado", false, recibo, traspaso(2, 40), QStringLiteral("DELETE FROM CXP_ADEFASTraspasos"),
         "Este Documento Recibo Oficial - R-40 fue traspasado a ADEFAS, páguelo como RO Ant., Verifique..."},
        {"recibo cancelado", false, recibo,
         QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'B' WHERE SPA_Folio = 40"),
         QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = '' WHERE SPA_Folio = 40"),
         "Este Documento Recibo Oficial - R-40 fue cancelado, Verifique..."},
        {"copia de año anterior borrada",
         false,
         anterior,
         QStringLiteral("DELETE FROM CXP_ADEFASOrdenesD WHERE OCD_Folio = 45; DELETE FROM CXP_ADEFASOrdenes WHERE "
                        "OCE_Folio = 45"),
         {},
         "Este Documento OC Ant. - 2023 - 45 ya no existe, Verifique..."},
        {"recibo de una cadena traspasado", true, recibo, traspaso(2, 40),
         QStringLiteral("DELETE FROM CXP_ADEFASTraspasos"),
         "Este Documento Recibo Oficial - R-40 fue traspasado a ADEFAS, páguelo como RO Ant., Verifique..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EntradaPago e = cheque({c.renglon}, c.renglon.importe.toLatin1().constData());
        if (c.cadena) {
            enCanal("cadena", 5, QStringLiteral("G"), c.renglon.tipo, 0, c.renglon.referencia, "1060");
            e.clase = ClasePago::Cadena;
            e.titulo = QStringLiteral("Pago de Cadenas Productivas");
            e.tipo = QStringLiteral("D");
            e.nombreTipo = QStringLiteral("DIARIO");
            e.cheque.clear();
        }
        {
            db::Connection otra;
            otra.open(gCnn.info());
            for (const QString& sql : c.otraEstacion.split(QStringLiteral("; ")))
                otra.execute(sql);
            otra.close();
        }
        ui.clear();
        const ResultadoPago r = GeneraPago(e);
        EXPECT_FALSE(r.generado);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(r.foco, QStringLiteral("fg"));
        nadaEscrito();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductivaPago")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_ADEFASDetalleFacturas WHERE FAC_Pagado <> 0")), 0);
        if (!c.deshace.isEmpty()) gCnn.execute(c.deshace);
    }
    // As stored again, the same window pays.
    ui.clear();
    EXPECT_TRUE(GeneraPago(chequeSencillo()).generado) << ui.messages().join(u'|').toStdString();
}

TEST_F(PagosGeneracionTest, ARangePostsTheStoredChequesEntriesOneByOneAndStopsWhenCancelled)
{
    prepara121();
    ordenDe(126, "50");
    ASSERT_TRUE(GeneraPago(chequeSencillo()).generado);
    EntradaPago e = cheque({renglon(1, "", "126", "126", "PAPELERÍA DEL CENTRO", "50.00")}, "50.00");
    e.folio = QStringLiteral("2");
    e.numero = QStringLiteral("16");
    e.cheque = QStringLiteral("52");
    e.chequePropuesto = 52;
    ASSERT_TRUE(GeneraPago(e).generado);
    // Their entries lost in the accounting product: the range writes them again, the counters
    // and marks untouched.
    conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Diario\""));
    ui.clear();
    ui.cancelProgressAt(1);
    EXPECT_EQ(PagosGeneracion::PolizasDeRango(dia, dia, QStringLiteral("1"), e.titulo), 1);
    EXPECT_EQ(polizas(), QList<int>{15});
    ui.cancelProgressAt(-1);
    EXPECT_EQ(PagosGeneracion::PolizasDeRango(dia.addDays(-3), dia, QStringLiteral("1"), e.titulo), 1);
    EXPECT_EQ(polizas(), (QList<int>{15, 16}));
    EXPECT_EQ(folioBanco(), 53);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_Cheques")), 2);
    EXPECT_EQ(marcaActual(1, 23), QStringLiteral("1 E15 20240916 1 P"));
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
}

TEST_F(PagosGeneracionTest, ReplenishmentMarksOnlyDaysStillWaiting)
{
    const struct {
        QDate dia;
        const char* total;
        const char* estatus;
    } dias[] = {{{2024, 9, 10}, "100", ""}, {{2024, 9, 11}, "50", "P"}, {{2024, 9, 12}, "70", ""}};
    for (const auto& d : dias)
        gCnn.execute(
            QStringLiteral("INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_Total, CJP_Estatus) VALUES (?, ?, ?)"),
            {dt(d.dia), v(d.total), QString::fromLatin1(d.estatus)});
    conta->cuenta(QStringLiteral("1111 001 001"), QStringLiteral("CAJA PAGADORA"));
    auto reposicion = [&](QList<RenglonPago> renglones, const char* total, const char* folio) {
        EntradaPago e = cheque({}, total);
        e.clase = ClasePago::Reposicion;
        e.titulo = QStringLiteral("Reposición de Caja Pagadora");
        e.folio = QString::fromLatin1(folio);
        e.cuentaSegunda = QStringLiteral("1111 001 001");
        e.nombreSegunda = QStringLiteral("CAJA PAGADORA");
        e.concepto = QStringLiteral("REPOSICIÓN");
        e.renglones = std::move(renglones);
        return e;
    };
    auto diaPago = [](const char* fecha, const char* importe) {
        RenglonPago r;
        r.dia = QString::fromLatin1(fecha);
        r.importe = QString::fromLatin1(importe);
        return r;
    };
    ResultadoPago r = GeneraPago(reposicion(
        {diaPago("10/09/2024", "100.00"), diaPago("12/09/2024", "70.00"), diaPago("13/09/2024", "0")}, "170.00", "1"));
    ASSERT_TRUE(r.generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CJP_Estatus, CJP_TipoPoliza, CJP_NoPoliza, CJP_CtaCaja FROM "
                                          "CXP_CajaPagadoraPago ORDER BY CJP_Fecha"))
                  .rows(),
              (QList<QVariantList>{{QStringLiteral("P"), QStringLiteral("E"), 15, QStringLiteral("1111 001 001")},
                                   {QStringLiteral("P"), QStringLiteral(""), 0, QStringLiteral("")},
                                   {QStringLiteral("P"), QStringLiteral("E"), 15, QStringLiteral("1111 001 001")}}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraReposicionDet WHERE CPRD_Folio = 1")), 2);
    EXPECT_EQ(folioBanco(), 52);
    EXPECT_EQ(lineas().mid(2),
              (QStringList{"1,0 D|1111 001 001|100.00|CAJA 10/09/2024|0", "2,0 D|1111 001 001|70.00|CAJA 12/09/2024|0",
                           "3,0 H|1112 001 001|170.00|REPOSICIÓN|0"}));
    // A replenished day is not replenished again.
    ui.clear();
    EntradaPago otra = reposicion({diaPago("12/09/2024", "70.00")}, "70.00", "2");
    otra.numero = QStringLiteral("16");
    otra.cheque = QStringLiteral("52");
    otra.chequePropuesto = 52;
    EXPECT_FALSE(GeneraPago(otra).generado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El día 12/09/2024 ya fue repuesto o no está pagado, Verifique...")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraReposicion")), 1);
    // Of several days the first refused in row order is named (11/09, replenished by another,
    // before 13/09, never paid), and the waiting one stays as it was.
    gCnn.execute(
        QStringLiteral("INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_Total, CJP_Estatus) VALUES (?, 40, '')"),
        {dt(QDate(2024, 9, 15))});
    ui.clear();
    otra.renglones = {diaPago("15/09/2024", "40.00"), diaPago("11/09/2024", "50.00"), diaPago("13/09/2024", "10.00")};
    otra.total = QStringLiteral("100.00");
    EXPECT_FALSE(GeneraPago(otra).generado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El día 11/09/2024 ya fue repuesto o no está pagado, Verifique...")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPago WHERE CJP_Estatus = ''")), 1);
    gCnn.execute(QStringLiteral("DELETE FROM CXP_CajaPagadoraPago WHERE CJP_Fecha = ?"), {dt(QDate(2024, 9, 15))});

    // The cancel gives back only the stored days still marked with its entry: the day another
    // replenishment marked (11/09) keeps its marks. A day in 'C' is never listed.
    gCnn.execute(
        QStringLiteral("INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_Total, CJP_Estatus) VALUES (?, 30, 'C')"),
        {dt(QDate(2024, 9, 9))});
    EXPECT_TRUE(PagosGeneracion::DiasPorReponer().isEmpty());
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    ASSERT_TRUE(CancelaPago(ClasePago::Reposicion, 1, QStringLiteral("Reposición de Caja Pagadora")));
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("¿Está seguro que desea cancelar el Cheque?"),
                           QStringLiteral("Sí cancela el Cheque ya no podrá recuperarlo, ¿Aun así desea cancelarlo?"),
                           QStringLiteral("Cheque cancelado con éxito.\n\nDebe cancelar la póliza E-15 "
                                          "16/09/2024 en Brelith.")}));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CJP_Estatus, CJP_TipoPoliza, CJP_NoPoliza, CJP_CtaCaja FROM "
                                          "CXP_CajaPagadoraPago WHERE CJP_Estatus <> 'C' ORDER BY CJP_Fecha"))
                  .rows(),
              (QList<QVariantList>{{QStringLiteral(""), QStringLiteral(""), 0, QStringLiteral("")},
                                   {QStringLiteral("P"), QStringLiteral(""), 0, QStringLiteral("")},
                                   {QStringLiteral(""), QStringLiteral(""), 0, QStringLiteral("")}}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 21")), 3);
    QStringList pendientes;
    for (const RenglonPago& p : PagosGeneracion::DiasPorReponer())
        pendientes << p.dia + u' ' + p.importe;
    EXPECT_EQ(pendientes, (QStringList{QStringLiteral("10/09/2024 100.00"), QStringLiteral("12/09/2024 70.00")}));
    // Shown again it is cancelled, with its stored days; the bank counter stays where it went.
    const std::optional<PagosGeneracion::PagoGuardado> guardada = PagosGeneracion::LeePago(ClasePago::Reposicion, 1);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->estatus, QStringLiteral("B"));
    EXPECT_EQ(guardada->cuentaSegunda, QStringLiteral("1111 001 001"));
    EXPECT_EQ(guardada->noCheque, 51);
    ASSERT_EQ(guardada->renglones.size(), 2);
    EXPECT_EQ(guardada->renglones.at(1).dia + u' ' + guardada->renglones.at(1).importe,
              QStringLiteral("12/09/2024 70.00"));
    EXPECT_EQ(folioBanco(), 52);
    // A cancelled one is not cancelled again.
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_FALSE(CancelaPago(ClasePago::Reposicion, 1, QStringLiteral("Reposición de Caja Pagadora")));
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(PagosGeneracionTest, AChainPaymentMarksWithItsFolioAndItsCancelReleases)
{
    reciboDe(40, QStringLiteral("R-40"), "1000", "100", "160");
    factura(2, 40, "R-40");
    // The same receipt on a cancelled list, and a list holding another document: neither is touched.
    enCanal("cadena", 2, QStringLiteral("B"), 2, 0, QStringLiteral("R-40"), "900");
    enCanal("cadena", 3, QStringLiteral("G"), 2, 0, QStringLiteral("R-40"), "900");
    enCanal("cadena", 4, QStringLiteral("G"), 2, 0, QStringLiteral("R-41"), "300");
    const auto marcasCadena = [] {
        QStringList m;
        for (int folio : {2, 3, 4})
            m << MenuModulo::NzTexto(
                gCnn.execute(
                        QStringLiteral("SELECT CAP_Estatus || '/' || CPD_Estatus FROM CXP_CadenaProductiva INNER JOIN "
                                       "CXP_CadenaProductivaDet ON CPD_Folio = CAP_Folio WHERE CAP_Folio = %1")
                            .arg(folio))
                    .value(0));
        return m;
    };
    EntradaPago e = pagoDeCadenaR40();
    e.transferencia = true; // no such box here: never PCONCILIA '1'
    ASSERT_TRUE(GeneraPago(e).generado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza generada con éxito.")});
    EXPECT_EQ(marcaActual(2, 40), QStringLiteral("1 D3 20240916 8 P"));
    EXPECT_EQ(folioBanco(), 51);
    EXPECT_EQ(lineas(),
              (QStringList{"0,1 ||0.00|PAGO DE FACTURAS DE PAPELERÍA |0", "0,2 ||0.00|DEL MES DE SEPTIEMBRE|0",
                           "1,0 D|2112 001 001|900.00|RO R-40 MARTHA RÍOS|0",
                           "2,0 H|1112 001 001|900.00|PAGO DE FACTURAS DE PAPELERÍA |0"}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductivaPago WHERE CPP_FechaVen IS NULL")), 1);
    // Paid: its row on the live list turns 'P'.
    EXPECT_EQ(marcasCadena(), (QStringList{"B/G", "G/P", "G/G"}));
    // The list of a paid document can no longer be cancelled (and its document paid elsewhere).
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_FALSE(CajaPagadora::CancelaLista(CajaPagadora::ClaseLista::Cadena, 3));
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("No puede cancelar la cadena productiva por que ya se pago algún documento."));
    // A second payment of the same document is refused by the chain's own mark.
    e.folio = QStringLiteral("9");
    e.numero = QStringLiteral("4");
    ui.clear();
    EXPECT_FALSE(GeneraPago(e).generado);
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().join(u'|').contains(QStringLiteral("Ya fue pagado")))
        << ui.messages().join(u'|').toStdString();
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    ASSERT_TRUE(CancelaPago(ClasePago::Cadena, 8, e.titulo));
    EXPECT_EQ(marcaActual(2, 40), QStringLiteral("0 0 19000101 0 "));
    // Cancelled, the document waits on its list again.
    EXPECT_EQ(marcasCadena(), (QStringList{"B/G", "G/G", "G/G"}));
}

} // namespace
} // namespace talvero::test
