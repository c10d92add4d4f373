// The debts of earlier years' fixture: the journal postings' company with a fresh company
// database of its own standing for the earlier year's (`origen`), its suppliers and product, and
// helpers that write that year's orders, receipts, invoices and deliveries and read back the
// copies here and the marks there.
#pragma once

#include "../accounting/polizas_fixture.h"

#include "budget/adefas.h"
#include "support/testdb.h"

namespace talvero::test {

// Gives each test two databases: the company one behind gCnn, prepared by the base fixture, and a
// second one opened as origen. The writers insert raw rows through fuente, which starts at origen
// but may be pointed at gCnn to swap the roles of the two. The readers are fixed instead: copias
// and entregas query gCnn, marcas queries origen. Rows are tied together only by the folios the
// caller passes, so an invoice or delivery must repeat the number of its document. The readers
// flatten rows into one string, so a test compares a whole state at once.
class AdefasTest : public PolizasTest {
protected:
    void SetUp() override
    {
        PolizasTest::SetUp();
        infoOrigen = freshCompanyDatabase();
        origen.open(infoOrigen);
        // Reset for each test, so a redirection never outlives it. The seed rows below go to
        // origen directly and do not follow fuente.
        fuente = &origen;
        // Orders take their account from these rows. Supplier 2 has the same account that
        // reciboOrigen writes on its receipts, so one mapping of 2112 001 002 changes both order
        // 502 and receipt 701.
        origen.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                                      "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001'), (2, 'QUÍMICOS DEL NORTE', "
                                      "'2112 001 002')"));
        origen.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                                      "(1, 'P1', 'HOJAS BLANCAS')"));
        // The token the tests hand to the transfer and to the settling of pending marks. It is set
        // after the base SetUp, so this value stands.
        gFichaSesion = QStringLiteral("FICHA-ESTA-SESION");
    }
    void TearDown() override
    {
        // Closed before the drop, because PostgreSQL refuses to drop a database that still has a
        // session connected.
        origen.close();
        dropFreshDatabase(infoOrigen);
        PolizasTest::TearDown();
    }

    void ordenOrigen(int folio, const QDate& fecha, int proveedor, const QList<const char*>& totales,
                     const QString& estatus = QStringLiteral(""))
    {
        fuente->execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                       "ORDC_EstatusC) VALUES (?, ?, ?, ?)"),
                        {folio, dt(fecha), proveedor, estatus});
        int renglon = 0;
        for (const char* t : totales)
            fuente->execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                           "ORDC_Total) VALUES (?, ?, 'P1', ?)"),
                            {folio, ++renglon, v(t)});
    }
    // Spreads a receipt's amount over three tables. What is payable is linea plus iva less
    // retencion: for 701, 3000.00 + 480.00 - 300.00 = 3180.00, which its invoice must match. The
    // reference is read as Latin-1, so keep it to ASCII.
    void reciboOrigen(int folio, const QDate& fecha, const char* referencia, const char* linea, const char* iva,
                      const char* retencion, const QString& estatus = QStringLiteral(""))
    {
        fuente->execute(
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_Nombre, "
                           "SPA_FechaComprometido, SPA_CuentaProv, SPA_ImporteIVA, SPA_Estatus) VALUES "
                           "(?, ?, 'JUAN PÉREZ MORALES', ?, '2112 001 002', ?, ?)"),
            {folio, QString::fromLatin1(referencia), dt(fecha), v(iva), estatus});
        fuente->execute(
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_ImporteActual) VALUES (?, ?)"),
            {folio, v(linea)});
        // A null retencion writes no row at all, which is not the same as a withholding of zero.
        if (retencion)
            fuente->execute(
                QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoRet (SPA_Folio, SPA_Importe) VALUES (?, ?)"),
                {folio, v(retencion)});
    }
    // The meaning of folio depends on tipo: 3 is an order, 2 a payment receipt, 1 the purchase
    // receipt of a delivery. The copies number these differently: 3 becomes 1, 2 stays 2 and 1
    // becomes 3, as copias shows them.
    void facturaOrigen(int tipo, int folio, const char* numero, const char* importe, int pagado = 0,
                       const char* estatus = "")
    {
        fuente->execute(
            QStringLiteral("INSERT INTO CXP_DetalleFacturas (CXP_Tipo, CXP_Folio, CXP_Factura, CXP_Importe, "
                           "CXP_Pagado, CXP_Estatus) VALUES (?, ?, ?, ?, ?, ?)"),
            {tipo, folio, QString::fromLatin1(numero), v(importe), pagado, QString::fromLatin1(estatus)});
    }

    // A delivery of an order, by the purchase receipt `entrada`.
    void entregaOrigen(int orden, int parcialidad, int entrada, const char* total)
    {
        // OCP_Entrada is the only link to the delivery's invoice, which is written with tipo 1 and
        // this same number as its folio.
        fuente->execute(
            QStringLiteral("INSERT INTO COM_OrdenCompraParcialidades (OCP_Folio, OCP_Parcialidad, OCP_Entrada, "
                           "OCP_Total) VALUES (?, ?, ?, ?)"),
            {orden, parcialidad, entrada, v(total)});
    }
    // Order 520 of 2023 delivered in three parts, invoiced by their receipts: the first unpaid, the
    // second paid, the third's invoice cancelled; the order itself has no invoice of its own.
    void ordenEnPartes()
    {
        // The lines add up to 1856.00, the total the copied order keeps, while the listing shows
        // only the 1160.00 of the unpaid delivery.
        ordenOrigen(520, QDate(2023, 9, 1), 1, {"1160.00", "580.00", "116.00"});
        entregaOrigen(520, 1, 8101, "1160.00");
        facturaOrigen(1, 8101, "K-8101", "1160.00");
        entregaOrigen(520, 2, 8102, "580.00");
        facturaOrigen(1, 8102, "K-8102", "580.00", 1);
        entregaOrigen(520, 3, 8103, "116.00");
        // Left unpaid on purpose, so that only the status B keeps this delivery out.
        facturaOrigen(1, 8103, "K-8103", "116.00", 0, "B");
    }
    QString entregas()
    {
        // Sorted by delivery alone, which is a fixed order only while a test carries over a single
        // order.
        return filas(gCnn,
                     QStringLiteral("SELECT OCP_Anio, OCP_Folio, OCP_Parcialidad, OCP_Entrada, OCP_ProvNombre, "
                                    "OCP_CtaProv, OCP_Total FROM CXP_ADEFASOrdenesParcialidades ORDER BY "
                                    "OCP_Parcialidad"),
                     {6});
    }

    // The documents of 2023 in every state a listing must tell apart.
    void documentos()
    {
        ordenOrigen(501, QDate(2023, 5, 2), 1, {"1160.00", "580.00"});
        facturaOrigen(3, 501, "A-501", "1740.00");
        ordenOrigen(502, QDate(2023, 6, 1), 2, {"300.00"});
        facturaOrigen(3, 502, "B-502", "300.00");
        // Its invoice is live and unpaid, so the order's own status is the only reason to leave it
        // out.
        ordenOrigen(503, QDate(2023, 6, 2), 1, {"99.00"}, QStringLiteral("C")); // cancelled
        facturaOrigen(3, 503, "C-503", "99.00");
        ordenOrigen(504, QDate(2023, 6, 3), 1, {"50.00"}); // its invoice paid
        facturaOrigen(3, 504, "D-504", "50.00", 1);
        ordenOrigen(505, QDate(2023, 6, 4), 1, {"60.00"}); // its invoice cancelled
        facturaOrigen(3, 505, "E-505", "60.00", 0, "B");
        ordenOrigen(506, QDate(2023, 6, 5), 1, {"70.00"}); // paid in total
        facturaOrigen(3, 506, "F-506", "70.00");
        // The invoice of 506 stays unpaid, so this row alone excludes the order.
        fuente->execute(
            QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus) VALUES (506, 'T')"));
        // Dated one day before 2023 begins, it checks the edge of the year and is the one document
        // listed for 2022.
        ordenOrigen(507, QDate(2022, 12, 31), 1, {"80.00"}); // another year
        facturaOrigen(3, 507, "G-507", "80.00");
        ordenOrigen(508, QDate(2023, 7, 1), 1, {"90.00"}); // no invoice yet
        reciboOrigen(701, QDate(2023, 8, 9), "R-701", "3000.00", "480.00", "300.00");
        facturaOrigen(2, 701, "H-701", "3180.00");
        // As with order 503, the invoice is live and only the receipt's status excludes it.
        reciboOrigen(702, QDate(2023, 8, 10), "R-702", "10.00", "0", nullptr, QStringLiteral("B")); // cancelled
        facturaOrigen(2, 702, "I-702", "10.00");
    }

    // Gives one entry per document, such as "OC 501 - 2112 001 001 1740.00". An empty reference
    // becomes a dash, so the fields keep their places.
    static QString lista(const QList<ADEFAS::Documento>& docs)
    {
        QStringList l;
        for (const ADEFAS::Documento& d : docs)
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(d.tipo == ADEFAS::Tipo::Orden ? u"OC" : u"RO")
                     .arg(d.folio)
                     .arg(d.referencia.isEmpty() ? QStringLiteral("-") : d.referencia, d.cuenta, d.importe.toString(2));
        return l.join(QStringLiteral("; "));
    }
    // The rows as texts; the columns in `importes` are amounts, shown with two decimals.
    static QString filas(db::Connection& cnn, const QString& sql, const QList<int>& importes = {})
    {
        QStringList l;
        for (db::Recordset rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
            QStringList campos;
            // Columns count from zero, as do the positions in importes. A NULL amount prints as
            // 0.00, for instance the sum of an order without lines.
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const QVariant valor = rs.value(i);
                campos << (importes.contains(i) ? MenuModulo::NzDecimal(valor).toString(2)
                                                : MenuModulo::NzTexto(valor).trimmed());
            }
            l << campos.join(u'|');
        }
        return l.join(QStringLiteral("; "));
    }
    // Joins orders, receipts and invoices with " / ", so a database without copies gives " /  / ".
    // The amount of an order is summed from its copied lines, which also proves that they arrived.
    QString copias()
    {
        return filas(gCnn,
                     QStringLiteral("SELECT O.OCE_Anio, O.OCE_Folio, O.OCE_ProvNombre, O.OCE_CtaProv, "
                                    "(SELECT SUM(D.OCD_Total) FROM CXP_ADEFASOrdenesD D WHERE D.OCD_Anio = "
                                    "O.OCE_Anio AND D.OCD_Folio = O.OCE_Folio) FROM CXP_ADEFASOrdenes O ORDER BY "
                                    "O.OCE_Folio"),
                     {4}) +
               QStringLiteral(" / ") +
               filas(gCnn,
                     QStringLiteral("SELECT ROE_Folio, ROE_Referencia, ROE_CtaProv, ROE_ImporteIVA, (SELECT "
                                    "SUM(ROR_Importe) FROM CXP_ADEFASRecibosRet WHERE ROR_Folio = ROE_Folio) FROM "
                                    "CXP_ADEFASRecibos ORDER BY ROE_Folio"),
                     {3, 4}) +
               QStringLiteral(" / ") +
               filas(gCnn,
                     QStringLiteral("SELECT FAC_TipoDoc, FAC_FolioDoc, FAC_Factura, FAC_Importe, FAC_Pagado FROM "
                                    "CXP_ADEFASDetalleFacturas ORDER BY FAC_TipoDoc, FAC_FolioDoc"),
                     {3});
    }
    // Each mark reads type|folio|status, as in "1|501|T", where T is final and P still pending. It
    // reads origen even when fuente points elsewhere, so a test with swapped roles needs its own
    // query.
    QString marcas()
    {
        return filas(origen,
                     QStringLiteral("SELECT TRA_TipoDoc, TRA_Folio, TRA_Estatus FROM CXP_ADEFASTraspasos ORDER BY "
                                    "TRA_TipoDoc, TRA_Folio"));
    }

    // Kept beyond SetUp because TearDown drops the database by it and tests open further
    // connections with it.
    db::ConnectionInfo infoOrigen;
    db::Connection origen;
    db::Connection* fuente = nullptr; // where the helpers write the earlier year's documents
};

} // namespace talvero::test
