// The bookkeeper's view of the money roads, walked through the areas' own calls: a received order
// (its receipt with a discount and expenses billed apart, the day's entry, its cheque, the run
// that records the cheque's entry against it), an official receipt with a withholding (its
// posting, its cheque) and a direct order (its payment request's posting, its transfer). After
// the roads: the supplier's account nets to zero once each document is paid; a payment, the
// invoices it marked paid and its entry are one amount; every entry balances; the two commitment
// tables agree for every account and cost centre.
#include "pagos_fixture.h"

#include "accounting/procedures.h"
#include "payables/pagarocyro.h"
#include "payables/pagos_generacion.h"
#include "purchasing/procedures.h"
#include "support/compromisos.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using PagosGeneracion::ClasePago;
using PagosGeneracion::EntradaPago;
using PagosGeneracion::GeneraPago;
using PagosGeneracion::RenglonPago;
using PagosGeneracion::ResultadoPago;
using PagosRevision::ColumnaRevision;
using PagosRevision::ContextoRevision;
using PagosRevision::FilaPago;
using PagosRevision::MiembroRevision;

constexpr char kProveedor[] = "2112 001 001";

class LibroTest : public PagosTest {
protected:
    void SetUp() override
    {
        PagosTest::SetUp();
        registerPurchasingProcedures();
        for (const char* c :
             {"1115", "1115 001", "1115 001 001", "1119", "1119 001", "1119 001 001", "2117", "2117 001",
              "2117 001 001", "2119", "2119 001", "2119 001 001", "5121", "5121 001", "5121 001 001"})
            conta->cuenta(QString::fromLatin1(c), QString::fromLatin1(c), QByteArray(c).size() == 12);
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_CtaGastosPorPagar = '2119 001 001'"));
    }

    // The document's payment row as the cheque window's check fills it.
    RenglonPago documento(const QString& tipo, const QString& folio)
    {
        QList<FilaPago> filas(1);
        const ContextoRevision c{MiembroRevision::GeneraCheques, QStringLiteral("Generación de cheques"),
                                 QString::fromLatin1(kProveedor), false};
        EXPECT_TRUE(PagosRevision::RevisaCelda(c, filas, 0, ColumnaRevision::Tipo, tipo).acepta);
        filas[0].tipo = tipo;
        EXPECT_TRUE(PagosRevision::RevisaCelda(c, filas, 0, ColumnaRevision::Folio, folio).acepta)
            << ui.messages().join(u'|').toStdString();
        const FilaPago& f = filas.at(0);
        return {PagosRevision::TipoDocumento(f.tipo), f.anio, f.folio, f.referencia, f.nombre, f.importe, {}};
    }
    // A cheque (or a transfer) of supplier 1 paying one document, with entry E of that number.
    ResultadoPago paga(const RenglonPago& r, int numero, int banco, const QDate& dia, bool transferencia = false)
    {
        EntradaPago e;
        e.clase = ClasePago::Cheque;
        e.titulo = QStringLiteral("Generación de cheques");
        e.folio = QString::number(numero);
        e.fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
        e.tipo = QStringLiteral("E");
        e.nombreTipo = QStringLiteral("EGRESOS");
        e.numero = QString::number(numero);
        e.usuario = QStringLiteral("1");
        e.cuentaBanco = QStringLiteral("1112 001 001");
        e.nombreBanco = QStringLiteral("CUENTA DE CHEQUES");
        e.cheque = QString::number(banco);
        e.chequePropuesto = banco;
        e.transferencia = transferencia;
        e.cuentaSegunda = QString::fromLatin1(kProveedor);
        e.nombreSegunda = QStringLiteral("PAPELERÍA DEL CENTRO");
        e.concepto = QStringLiteral("PAGO ") + r.nombre;
        e.beneficiario = QStringLiteral("PAPELERÍA DEL CENTRO");
        e.total = r.importe;
        e.renglones = {r};
        return GeneraPago(e);
    }
    Decimal montoConta(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzDecimal(conta->ejecuta(sql, valores).value(0));
    }
    Decimal monto(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzDecimal(gCnn.execute(sql, valores).value(0));
    }
    // What an account holds in the journal: its credits less its debits, over the entries named.
    Decimal saldo(const QString& cuenta, const QString& condicion = QStringLiteral("1 = 1"))
    {
        return montoConta(QStringLiteral("SELECT SUM(CASE WHEN PDH = 'H' THEN PIMP ELSE -PIMP END) FROM \"Polizas "
                                         "Diario\" WHERE PCUENTA = ? AND %1")
                              .arg(condicion),
                          {cuenta});
    }
    // The entries whose debits and credits differ, as "type number: debits/credits".
    QStringList descuadres()
    {
        QStringList d;
        for (db::Recordset rs = conta->ejecuta(QStringLiteral(
                 "SELECT PTPOL, PNPOL, SUM(CASE WHEN PDH = 'D' THEN PIMP ELSE 0 END), SUM(CASE WHEN PDH = 'H' THEN "
                 "PIMP ELSE 0 END) FROM \"Polizas Diario\" GROUP BY PTPOL, PNPOL ORDER BY PTPOL, PNPOL"));
             !rs.eof(); rs.moveNext())
            if (MenuModulo::NzDecimal(rs.value(2)) != MenuModulo::NzDecimal(rs.value(3)))
                d << QStringLiteral("%1 %2: %3/%4")
                         .arg(MenuModulo::NzTexto(rs.value(0)))
                         .arg(rs.value(1).toInt())
                         .arg(MenuModulo::NzDecimal(rs.value(2)).toString(2),
                              MenuModulo::NzDecimal(rs.value(3)).toString(2));
        return d;
    }
    // A cheque's own figures: its total, the invoices it marked paid and its entry's supplier line.
    void unMonto(const ResultadoPago& pago, const Decimal& esperado, const Decimal& retenido = Decimal())
    {
        EXPECT_EQ(monto(QStringLiteral("SELECT CHE_Total FROM CXP_Cheques WHERE CHE_Folio = ?"), {pago.folio}),
                  esperado);
        EXPECT_EQ(monto(QStringLiteral("SELECT SUM(CXP_Importe) FROM CXP_DetalleFacturas WHERE CXP_Pagado = 1 AND "
                                       "CXP_FolioCheque = ?"),
                        {pago.folio}),
                  esperado + retenido);
        EXPECT_EQ(montoConta(QStringLiteral("SELECT SUM(PIMP) FROM \"Polizas Diario\" WHERE PTPOL = 'E' AND PNPOL = ? "
                                            "AND PDH = 'D' AND PCUENTA = ?"),
                             {pago.numeroPoliza, QString::fromLatin1(kProveedor)}),
                  esperado);
    }
    // The document's invoice of that amount.
    void facturaDe(int tipo, int folio, const char* numero, const char* importe)
    {
        factura(tipo, folio, numero);
        gCnn.execute(
            QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Importe = ?, CXP_TotalCFDI = ? WHERE CXP_Tipo = ? "
                           "AND CXP_Folio = ?"),
            {v(importe), v(importe), tipo, folio});
    }

    // The day's entry of a posting window, with that number: the numbers it wrote.
    QList<qint32> postea(const char* ventana, int numero, const QString& folioRO = {})
    {
        Polizas::EntradaPoliza e = entradaPoliza(QString::number(numero), dia, dia);
        e.folioRO = folioRO;
        return Polizas::GeneraPolizasDiarias(definicion(ventana, qstrcmp(ventana, "Cont_GenPoliza") == 0
                                                                     ? "GenerarPolizaEntradaNueva"
                                                                     : "GenerarPoliza"),
                                             e)
            .numeros;
    }

    const QDate dia{2024, 9, 5};
};

TEST_F(LibroTest, EachRoadLeavesTheSupplierAtZeroAndOneFigurePerPayment)
{
    // ---- A received order: 5 % off the goods, freight to pay and other expenses apart ---------------
    orden(7101, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "9499.20", "11019.07"}});
    gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {7101});
    entrada(8004, dia, 7101, {{"P1", 1, "9024.24", "10468.12"}});
    // Received whole, as the stock posting leaves it.
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'T' WHERE SMSC_FolioORC = 7101"));
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_FleteXPagar = 350, CEC_IVAFleteXPagar = 56, "
                                "CEC_OtrosGastos = 120, CEC_IVAOtrosGastos = 19.20 WHERE CEC_Folio = 8004"));
    facturaDe(1, 8004, "A-20931", "10468.12");
    ASSERT_EQ(postea("Cont_GenPoliza", 1), QList<qint32>{1});
    // The supplier is owed what he invoiced; the freight and expenses others bill, on their account.
    EXPECT_EQ(saldo(QString::fromLatin1(kProveedor)), dec("10468.12"));
    EXPECT_EQ(saldo(QStringLiteral("2119 001 001")), dec("545.20"));
    const RenglonPago recibida = documento(QStringLiteral("Orden de Compra"), QStringLiteral("7101"));
    EXPECT_EQ(recibida.importe, QStringLiteral("10,468.12"));
    const ResultadoPago cheque = paga(recibida, 1, 51, dia.addDays(3));
    ASSERT_TRUE(cheque.generado) << ui.messages().join(u'|').toStdString();
    unMonto(cheque, dec("10468.12"));
    EXPECT_EQ(saldo(QString::fromLatin1(kProveedor)), Decimal());
    // The cheque's entry, once the accounting side names the order in it, is the order's payment.
    conta->ejecuta(QStringLiteral("INSERT INTO \"Polizas Ejercicio\" (PMES, PTPOL, PNPOL, PFEC, PCONC, PCNC1, PCNC2, "
                                  "PMUSUARIO) VALUES (9, 'E', ?, ?, 'OC=7101', 0, 21, 1)"),
                   {cheque.numeroPoliza, dt(dia.addDays(3))});
    const int reportadas =
        cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 7101"));
    const QString fecha = dia.addDays(3).toString(QStringLiteral("dd/MM/yyyy"));
    ASSERT_EQ(PagarOCyRO::Procesa(fecha, fecha, QStringLiteral("E")).marcados, 1);
    const db::Recordset pago = gCnn.execute(QStringLiteral(
        "SELECT PAG_Estatus, PAG_NoPoliza, PAG_TipoPoliza, PAG_ImportePagado FROM COM_OrdenCompraPagada WHERE "
        "PAG_FolioOC = 7101"));
    EXPECT_EQ(MenuModulo::NzTexto(pago.value(0)), u"T");
    EXPECT_EQ(pago.value(1).toInt(), cheque.numeroPoliza);
    EXPECT_EQ(MenuModulo::NzTexto(pago.value(2)), u"E");
    EXPECT_EQ(MenuModulo::NzDecimal(pago.value(3)), dec("10468.12"));
    // Its receipt released and reported it already: the payment adds no report row.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 7101")),
              reportadas);
    EXPECT_EQ(PagarOCyRO::Procesa(fecha, fecha, QStringLiteral("E")).marcados, 0);

    // ---- An official receipt of 1,160.00 + 870.00 with a withholding of 19.99 ------------------------
    gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_Referencia, "
                                "SPA_Nombre, SPA_Beneficiario, SPA_CuentaProv, SPA_Estatus, SPA_Tipo, "
                                "SPA_FechaComprometido) VALUES (3, '1003', 1003, 'PAPELERÍA DEL CENTRO', "
                                "'PAPELERÍA DEL CENTRO', ?, '', 1, ?)"),
                 {QString::fromLatin1(kProveedor), dt(dia)});
    for (const char* linea : {"1160", "870"})
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, "
                                    "SPD_ImporteActual) VALUES (3, '5121 001 001', '01 001', ?)"),
                     {v(linea)});
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoRet (SPA_Folio, SPA_CuentaRet, SPA_Importe) VALUES "
                       "(3, '2117 001 001', 19.99)"));
    facturaDe(2, 3, "FB-3", "2030");
    ASSERT_EQ(postea("Cont_PolizaRO", 2, QStringLiteral("3")), QList<qint32>{2});
    EXPECT_EQ(saldo(QString::fromLatin1(kProveedor), QStringLiteral("PNPOL = 2 AND PTPOL = 'D'")), dec("2010.01"));
    EXPECT_EQ(saldo(QStringLiteral("2117 001 001")), dec("19.99"));
    const ResultadoPago chequeRO =
        paga(documento(QStringLiteral("Recibo Oficial"), QStringLiteral("1003")), 2, 52, dia.addDays(4));
    ASSERT_TRUE(chequeRO.generado) << ui.messages().join(u'|').toStdString();
    // The invoice holds the withholding the cheque does not pay.
    unMonto(chequeRO, dec("2010.01"), dec("19.99"));
    EXPECT_EQ(saldo(QString::fromLatin1(kProveedor)), Decimal());

    // ---- A direct order: its payment request posted, then paid by transfer ---------------------------
    orden(7201, QDate(2024, 9, 3), {{"P1", "5121 001 001", "01 001", "1500", "1740"}});
    gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {7201});
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (7201, ?)"),
                 {dt(dia)});
    facturaDe(3, 7201, "OC-7201", "1740");
    ASSERT_EQ(postea("Cont_PolizaOCDirecta", 3), QList<qint32>{3});
    EXPECT_EQ(pagada(7201), u"T");
    const ResultadoPago transferencia =
        paga(documento(QStringLiteral("Orden de Compra"), QStringLiteral("7201")), 3, 7, dia.addDays(5), true);
    ASSERT_TRUE(transferencia.generado) << ui.messages().join(u'|').toStdString();
    unMonto(transferencia, dec("1740"));

    // ---- The ledger after the roads --------------------------------------------------------------------
    EXPECT_EQ(saldo(QString::fromLatin1(kProveedor)), Decimal());
    EXPECT_EQ(descuadres(), QStringList{});
    EXPECT_EQ(CompromisosDesiguales(), QStringList{});
    // What each order committed went back: received and paid, or posted and paid.
    EXPECT_EQ(comprometidoDe(QStringLiteral("COM_CorviPresupuestoComprometido"), QStringLiteral("5121 001 001"),
                             QStringLiteral("01 001")),
              Decimal());
}

} // namespace
} // namespace talvero::test
