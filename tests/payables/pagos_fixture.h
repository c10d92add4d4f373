// The payments' fixture: the journal postings' company and stand-in accounting database, with
// the payables procedures, the bank account "1112 001 001" (cheque counter 51, transfer counter
// 7), a supplier account per supplier, and helpers that write the payable documents of every kind
// and the payment channels' rows.
#pragma once

#include "accounting/polizas_fixture.h"
#include "payables/pagos_generacion.h"
#include "payables/pagos_revision.h"
#include "payables/procedures.h"

namespace talvero::test {

// Seeds the accounts and bank counters, then gives each payment test three kinds of helper. Some
// store payable documents and channel rows, others build the EntradaPago that a payment window
// would hand over, and the last read an invoice's paid marks back as one comparable string. The
// builders touch no table, so a test has to store the documents first, generate the payment, and
// then compare the marks. Documents and invoices are stored separately, and a payment reaches an
// invoice only through the type, year and folio under which it was written.
class PagosTest : public PolizasTest {
protected:
    void SetUp() override
    {
        // Runs first because the lines below write through conta, which this class does not
        // create.
        PolizasTest::SetUp();
        registerPayablesProcedures();
        conta->cuenta(QStringLiteral("1112"), QStringLiteral("BANCOS"), false);
        conta->cuenta(QStringLiteral("1112 001"), QStringLiteral("BANCO DEL NORTE"), false);
        conta->cuenta(QStringLiteral("1112 001 001"), QStringLiteral("CUENTA DE CHEQUES"));
        conta->cuenta(QStringLiteral("2112"), QStringLiteral("PROVEEDORES"), false);
        conta->cuenta(QStringLiteral("2112 001"), QStringLiteral("PROVEEDORES LOCALES"), false);
        conta->cuenta(QStringLiteral("2112 001 001"), QStringLiteral("PAPELERÍA DEL CENTRO"));
        // Both counters hold the next number to issue, not the last one issued: a cheque takes 51
        // and leaves FOLIO at 52, and a transfer takes 7 and leaves FOLIOT at 8.
        conta->ejecuta(QStringLiteral("INSERT INTO BANCOS (CUENTA, FOLIO, FOLIOT) VALUES ('1112 001 001', 51, 7)"));
        Parametros.PAR_LimiteCajaPagadora = dec("1000");
    }

    // The payments' day, and a cheque of it.
    const QDate dia{2024, 9, 16};

    // Takes every value as window text, so amounts may carry thousands separators ("1,060.00").
    // Types are 1 order, 2 official receipt, 3 prior-year order and 4 prior-year receipt; the year
    // stays "" for the first two. Only the name is read as UTF-8, so accents belong there alone.
    static PagosGeneracion::RenglonPago renglon(int tipo, const char* anio, const char* referencia,
                                                const char* folioDoc, const char* nombre, const char* importe)
    {
        // Filled by position: the text fields share one type, so a swapped pair would still
        // compile. The last field stays empty.
        return {tipo,
                QString::fromLatin1(anio),
                QString::fromLatin1(referencia),
                QString::fromLatin1(folioDoc),
                QString::fromUtf8(nombre),
                QString::fromLatin1(importe),
                {}};
    }
    // Fills in a cheque that passes the window's checks, provided its documents are stored. A
    // second payment in the same test needs its own folio, entry number, cheque and proposed
    // cheque, for example 2, 16, 52 and 52, because entry E-15 is refused once it exists.
    PagosGeneracion::EntradaPago cheque(const QList<PagosGeneracion::RenglonPago>& renglones, const char* total)
    {
        PagosGeneracion::EntradaPago e;
        e.clase = PagosGeneracion::ClasePago::Cheque;
        e.titulo = QStringLiteral("Generación de cheques");
        e.folio = QStringLiteral("1");
        e.fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
        e.tipo = QStringLiteral("E");
        e.nombreTipo = QStringLiteral("EGRESOS");
        e.numero = QStringLiteral("15");
        e.usuario = QStringLiteral("1");
        e.cuentaBanco = QStringLiteral("1112 001 001");
        e.nombreBanco = QStringLiteral("CUENTA DE CHEQUES");
        // The typed number and the proposed one work as a pair. While they are equal, a number
        // taken meanwhile moves on to the next (51 becomes 52). When they differ, the typed one is
        // kept as the user's choice: 52 against a proposed 53 is refused if already used, while a
        // free 40 is issued and the counter stays at 53.
        e.cheque = QStringLiteral("51");
        e.chequePropuesto = 51;
        e.cuentaSegunda = QStringLiteral("2112 001 001");
        e.nombreSegunda = QStringLiteral("PAPELERÍA DEL CENTRO");
        // At 51 characters it spans two journal lines, the first holding 30; tests that count or
        // list entry lines depend on this length.
        e.concepto = QStringLiteral("PAGO DE FACTURAS DE PAPELERÍA DEL MES DE SEPTIEMBRE");
        e.beneficiario = QStringLiteral("PAPELERÍA DEL CENTRO");
        e.paraAbono = true;
        // Not added up from the rows: the caller must pass a total that matches them.
        e.total = QString::fromLatin1(total);
        e.renglones = renglones;
        return e;
    }
    // The productive-chain payment of receipt R-40 (folio 40) for 900.00, on entry D-3.
    PagosGeneracion::EntradaPago pagoDeCadenaR40()
    {
        // Starts from the cheque and overrides what differs, so the bank and supplier accounts
        // stay the same. The receipt, its invoice and a live chain list holding it must be stored
        // by the test.
        PagosGeneracion::EntradaPago e = cheque({renglon(2, "", "R-40", "40", "MARTHA RÍOS", "900.00")}, "900.00");
        e.clase = PagosGeneracion::ClasePago::Cadena;
        e.titulo = QStringLiteral("Pago de Cadenas Productivas");
        e.folio = QStringLiteral("8");
        e.tipo = QStringLiteral("D");
        e.nombreTipo = QStringLiteral("DIARIO");
        e.numero = QStringLiteral("3");
        // A chain payment takes no bank number, so it passes with this blank and leaves the
        // counter at 51; a cheque would be refused.
        e.cheque.clear();
        return e;
    }
    // A small cheque paying order 121 (one invoice).
    PagosGeneracion::EntradaPago chequeSencillo()
    {
        return cheque({renglon(1, "", "121", "121", "PAPELERÍA DEL CENTRO", "116.00")}, "116.00");
    }
    // Stores what chequeSencillo pays. The invoice hangs from goods receipt 23, not from the
    // order, so its mark is read with marcaActual(1, 23).
    void prepara121()
    {
        ordenDe(121, "116");
        entrada(23, QDate(2024, 9, 5), 121, {{"P1", 1, "100", "116"}});
        factura(1, 23, "F-23");
    }

    // A purchase order of supplier 1 ("2112 001 001") with one line of that total.
    void ordenDe(int folio, const char* total, const QString& estatus = {})
    {
        orden(folio, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", total, total}}, estatus);
    }
    // Links one delivery of an order to its goods receipt; order and receipt are stored apart.
    // Paying "125-2" follows this row to receipt 31 and marks only that receipt's invoices,
    // leaving those of delivery 1 open.
    void parcialidad(int orden, int numero, int entradaFolio, const char* total)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCompraParcialidades (OCP_Folio, OCP_Parcialidad, OCP_Entrada, "
                           "OCP_Total) VALUES (?, ?, ?, ?)"),
            {orden, numero, entradaFolio, v(total)});
    }
    // An official receipt of supplier 1 with one line, a withholding and its VAT.
    void reciboDe(int folio, const QString& referencia, const char* linea, const char* retencion, const char* iva,
                  const QString& estatus = QStringLiteral(""), const QString& cuenta = QStringLiteral("2112 001 001"))
    {
        // A reference such as "R-40" is not a number, so toInt() stores 0 in SPA_Referencia and
        // the full text survives only in SPA_ReferenciaAlt.
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_Referencia, "
                           "SPA_Nombre, SPA_CuentaProv, SPA_ImporteIVA, SPA_Estatus) VALUES (?, ?, ?, "
                           "'  MARTHA RÍOS  ', ?, ?, ?)"),
            {folio, referencia, referencia.toInt(), cuenta, v(iva), estatus});
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_ImporteActual) VALUES (?, ?)"),
            {folio, v(linea)});
        // A zero withholding stores no row at all, so receipts without any are covered too. With
        // 1000, 100 and 160 the receipt pays 1000 - 100 + 160 = 1,060.00.
        if (dec(retencion) > Decimal())
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoRet (SPA_Folio, SPA_Importe) VALUES (?, ?)"),
                {folio, v(retencion)});
    }
    void ordenAnterior(int anio, int folio, const char* total, const QString& cuenta = QStringLiteral("2112 001 001"))
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio, OCE_ProvNombre, OCE_CtaProv) "
                                    "VALUES (?, ?, 'PAPELERÍA DEL CENTRO', ?)"),
                     {anio, folio, cuenta});
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenesD (OCD_Anio, OCD_Folio, OCD_Total) VALUES (?, ?, ?)"),
                     {anio, folio, v(total)});
    }
    // Carries its own supplier name and account, so it can be paid without a matching
    // ordenAnterior. Its invoice is stored as type 3 under the goods receipt's folio (61), not the
    // order's (6).
    void parcialidadAnterior(int anio, int orden, int numero, int entradaFolio, const char* total)
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenesParcialidades (OCP_Anio, OCP_Folio, OCP_Parcialidad, "
                                    "OCP_Entrada, OCP_ProvNombre, OCP_CtaProv, OCP_Total) VALUES (?, ?, ?, ?, "
                                    "'PAPELERÍA DEL CENTRO', '2112 001 001', ?)"),
                     {anio, orden, numero, entradaFolio, v(total)});
    }
    void reciboAnterior(int anio, int folio, const QString& referencia, const char* linea, const char* retencion,
                        const char* iva)
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio, ROE_Nombre, ROE_Referencia, "
                                    "ROE_CtaProv, ROE_ImporteIVA) VALUES (?, ?, 'JUAN PÉREZ', ?, '2112 001 001', ?)"),
                     {anio, folio, referencia, v(iva)});
        gCnn.execute(
            QStringLiteral("INSERT INTO CXP_ADEFASRecibosD (ROD_Anio, ROD_Folio, ROD_Importe) VALUES (?, ?, ?)"),
            {anio, folio, v(linea)});
        if (dec(retencion) > Decimal())
            gCnn.execute(
                QStringLiteral("INSERT INTO CXP_ADEFASRecibosRet (ROR_Anio, ROR_Folio, ROR_Importe) VALUES (?, ?, ?)"),
                {anio, folio, v(retencion)});
    }
    // The type here is not the payment row's: prior-year orders are 1 here but 3 in renglon,
    // prior-year receipts 2 but 4, and 3 means a partial delivery. The year is part of the key, so
    // paying order 5 of 2021 leaves the invoice of order 5 of 2020 open.
    void facturaAnterior(int tipo, int anio, int folio, const char* numero)
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc, "
                                    "FAC_Factura) VALUES (?, ?, ?, ?)"),
                     {tipo, anio, folio, QString::fromLatin1(numero)});
    }
    // A channel row holding a document: "cheque", "cadena", "caja", "pagocadena".
    void enCanal(const char* canal, int folio, const QString& estatus, int tipo, int anio, const QString& referencia,
                 const char* total = "100", const QString& estatusDet = QStringLiteral("G"))
    {
        // Each call writes a header and a single detail row, and neither checks that the document
        // exists nor marks its invoices.
        const QDateTime f = dt(QDate(2024, 9, 10));
        const QString c = QString::fromLatin1(canal);
        if (c == u"cheque") {
            gCnn.execute(QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, "
                                        "CHE_Estatus) VALUES (?, ?, 'E', 15, ?)"),
                         {folio, f, estatus});
            gCnn.execute(QStringLiteral("INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, "
                                        "CHD_Importe) VALUES (?, ?, ?, ?, ?)"),
                         {folio, tipo, anio, referencia, v(total)});
        } else if (c == u"cadena") {
            gCnn.execute(
                QStringLiteral("INSERT INTO CXP_CadenaProductiva (CAP_Folio, CAP_Fecha, CAP_Estatus) VALUES (?, ?, ?)"),
                {folio, f, estatus});
            // The document folio is the number before the first dash: "125-2" gives 125, while
            // "R-40" gives 0. The detail status is separate from the header's: paying turns it
            // from 'G' to 'P', and cancelling that payment turns it back.
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CadenaProductivaDet (CPD_Folio, CPD_TipoDoc, CPD_Anio, "
                                        "CPD_Referencia, CPD_FolioDoc, CPD_Beneficiario, CPD_CtaProveedor, CPD_Total, "
                                        "CPD_Estatus) VALUES (?, ?, ?, ?, ?, ' CADENA PROV ', '2112 001 001', ?, ?)"),
                         {folio, tipo, anio, referencia, referencia.section(u'-', 0, 0).toInt(), v(total), estatusDet});
        } else if (c == u"caja") {
            gCnn.execute(
                QStringLiteral("INSERT INTO CXP_CajaPagadora (CAJ_Folio, CAJ_Fecha, CAJ_Estatus) VALUES (?, ?, ?)"),
                {folio, f, estatus});
            gCnn.execute(
                QStringLiteral("INSERT INTO CXP_CajaPagadoraDet (CJD_Folio, CJD_TipoDoc, CJD_Anio, CJD_Referencia, "
                               "CJD_Total) VALUES (?, ?, ?, ?, ?)"),
                {folio, tipo, anio, referencia, v(total)});
        } else {
            // Reached by any channel name other than the three above.
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CadenaProductivaPago (CPP_Folio, CPP_Fecha, CPP_TipoPoliza, "
                                        "CPP_NoPoliza, CPP_Estatus) VALUES (?, ?, 'D', 4, ?)"),
                         {folio, f, estatus});
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CadenaProductivaPagoDet (CPPD_Folio, CPPD_Tipo, CPPD_Anio, "
                                        "CPPD_Referencia, CPPD_Importe) VALUES (?, ?, ?, ?, ?)"),
                         {folio, tipo, anio, referencia, v(total)});
        }
    }
    // An invoice's paid marks as "paid type+number yyyymmdd folio status".
    QString marcasDe(const QString& sql, const QVariantList& valores)
    {
        // Columns are read by position, so both callers must select paid, number, type, date,
        // folio and status in that order; the text then puts the type before the number, as in "1
        // E15 20240916 1 P".
        db::Recordset rs = gCnn.execute(sql, valores);
        if (rs.eof()) return QStringLiteral("(sin factura)");
        // An open invoice reads "0 0 19000101 0 ", with a trailing blank because its status is
        // empty; expected strings must keep it.
        return QStringLiteral("%1 %2%3 %4 %5 %6")
            .arg(rs.value(0).toInt())
            .arg(rs.value(2).toString())
            .arg(rs.value(1).toInt())
            .arg(MenuModulo::NzFecha(rs.value(3)).date().toString(QStringLiteral("yyyyMMdd")))
            .arg(rs.value(4).toInt())
            .arg(rs.value(5).toString());
    }
    // Type 1 goes with a goods receipt's folio, 2 with an official receipt's and 3 with that of an
    // order paid on request.
    QString marcaActual(int tipo, int folio)
    {
        return marcasDe(QStringLiteral("SELECT CXP_Pagado, CXP_NoPoliza, CXP_TipoPoliza, CXP_FechaPoliza, "
                                       "CXP_FolioCheque, CXP_Estatus FROM CXP_DetalleFacturas WHERE CXP_Tipo = ? AND "
                                       "CXP_Folio = ?"),
                        {tipo, folio});
    }
    QString marcaAnterior(int tipo, int anio, int folio)
    {
        return marcasDe(
            QStringLiteral("SELECT FAC_Pagado, FAC_NoPoliza, FAC_TipoPoliza, FAC_FechaPoliza, "
                           "FAC_FolioCheque, FAC_Estatus FROM CXP_ADEFASDetalleFacturas WHERE FAC_TipoDoc = "
                           "? AND FAC_Anio = ? AND FAC_FolioDoc = ?"),
            {tipo, anio, folio});
    }
};

} // namespace talvero::test
