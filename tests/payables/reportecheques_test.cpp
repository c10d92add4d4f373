// The cheque reports: which cheques and documents the filters keep (a table of cases), the
// invoices a cheque marked and never a productive-chain payment's of the same number, the golden
// pages of the three forms (bank groups, a one-cheque group, a cancelled cheque out of the
// totals, a document with three invoices, an earlier-year document), nothing found, and the
// report window's message when the accounting database gives no account mask.
#include "../accounting/polizas_fixture.h"

#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "payables/reportecheques.h"
#include "payables/ui/frmreportecheques.h"
#include "support/golden.h"

#include <QLineEdit>

namespace talvero::test {
namespace {

namespace RC = ReporteCheques;

// The cheques, their documents and the paid invoices are inserted straight into the tables by
// cheque(), documento() and facturaPagada(). cheques() combines them into the one data set the
// tests share, and folios() turns a query's result into a short text to compare.
class ReporteChequesTest : public PolizasTest {
protected:
    void SetUp() override
    {
        PolizasTest::SetUp();
        // The two bank accounts differ only in their third segment, 001 and 002, which is what the
        // bank filter case relies on.
        conta->cuenta(QStringLiteral("1112 001 001"), QStringLiteral("BANCO DEL BAJIO"), true, "D", false, {},
                      QStringLiteral("Cuenta de cheques 0123 del Banco del Bajío"));
        conta->cuenta(QStringLiteral("1112 001 002"), QStringLiteral("BANORTE"), true, "D", false, {},
                      QStringLiteral("Cuenta de cheques 4567 de Banorte"));
        // Key 7 is the directory key facturaPagada() writes into each invoice.
        conta->ejecuta(QStringLiteral(
            "INSERT INTO Directorio (DIR_CVE, DIR_NOM) VALUES (7, 'PAPELERÍA DEL CENTRO S.A. DE C.V.')"));
    }

    void cheque(int folio, const QDate& fecha, const char* banco, const char* proveedor, const char* total,
                const char* estatus, const char* concepto)
    {
        // Entry and cheque numbers are derived from the folio: cheque 1 gets entry E 41 and cheque
        // number 1001. An invoice meant to be paid by it has to name that same entry.
        gCnn.execute(QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, "
                                    "CHE_CtaBanco, CHE_NoCheque, CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, "
                                    "CHE_Total, CHE_Estatus) VALUES (?, ?, 'E', ?, ?, ?, ?, ?, 'BENEFICIARIO', ?, ?)"),
                     {folio, dt(fecha), folio + 40, QString::fromLatin1(banco), folio + 1000,
                      QString::fromLatin1(proveedor), QString::fromUtf8(concepto), v(total),
                      QString::fromLatin1(estatus)});
    }
    void documento(int cheque, int tipo, int anio, int folioDoc, const char* nombre, const char* importe)
    {
        // Type 1 is a purchase order, 2 an official receipt and 3 a document of an earlier year,
        // the one kind given a year here. The document's folio is stored twice, as the text
        // reference and as the number.
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, "
                                    "CHD_FolioDoc, CHD_Nombre, CHD_Importe) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {cheque, tipo, anio, QString::number(folioDoc), folioDoc, QString::fromUtf8(nombre), v(importe)});
    }
    // An official receipt's invoice, paid by the payment named (folio, entry type and number, day).
    void facturaPagada(int recibo, const char* numero, const char* importe, int folioPago, const char* tipoPoliza,
                       int noPoliza, const QDate& fechaPoliza)
    {
        // The row is written as already paid, and names its payment by folio, entry type, entry
        // number and date. The folio alone does not identify a payment, since a cheque and a chain
        // payment can both be number 1.
        gCnn.execute(QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                    "CXP_FechaFac, CXP_Importe, CXP_ClaveDirectorio, CXP_Pagado, CXP_NoPoliza, "
                                    "CXP_TipoPoliza, CXP_FechaPoliza, CXP_FolioCheque, CXP_Estatus) VALUES "
                                    "(?, 2, ?, ?, ?, ?, 7, 1, ?, ?, ?, ?, 'P')"),
                     {Polizas::EmpresaDeFacturas(2, 1), recibo, QString::fromLatin1(numero), dt(QDate(2024, 2, 28)),
                      v(importe), noPoliza, QString::fromLatin1(tipoPoliza), dt(fechaPoliza), folioPago});
    }

    // Two banks: the first with an order-and-receipt cheque, a cancelled one and an earlier-year
    // one; the second with a single cheque of one document.
    void cheques()
    {
        // The four cheques fall on consecutive days, 20 to 23 March 2024, so a date filter can
        // separate them.
        const QDate d(2024, 3, 20);
        cheque(1, d, "1112 001 001", "2112 001 001", "5800.00", "E", "PAGO DE PAPELERÍA Y TÓNER");
        // The amounts agree at every level: 2,320.00 and 3,480.00 make the cheque's 5,800.00, and
        // the three invoices of 1,160.00 make the receipt's 3,480.00.
        documento(1, 1, 0, 300, "PAPELERÍA DEL CENTRO", "2320.00");
        documento(1, 2, 0, 5, "PAPELERÍA DEL CENTRO", "3480.00");
        facturaPagada(5, "A-101", "1160.00", 1, "E", 41, d);
        facturaPagada(5, "A-102", "1160.00", 1, "E", 41, d);
        facturaPagada(5, "A-103", "1160.00", 1, "E", 41, d);
        // Paid by productive-chain payment 1 (its own entry): never this cheque's.
        facturaPagada(5, "Z-999", "50.00", 1, "D", 7, QDate(2024, 3, 21));
        // Status "B" is the cancelled one. Its 999.99 is an amount that would show at once in a
        // total that included it.
        cheque(2, d.addDays(1), "1112 001 001", "2113 003 001", "999.99", "B", "PAGO CANCELADO");
        documento(2, 2, 0, 6, "FERRETERÍA LA LLAVE", "999.99");
        cheque(3, d.addDays(2), "1112 001 001", "2112 002 001", "700.00", "C", "PAGO DEL EJERCICIO ANTERIOR");
        documento(3, 3, 2023, 77, "COMISIÓN DE ENERGÍA", "700.00");
        cheque(4, d.addDays(3), "1112 001 002", "2114 001 001", "1500.00", "G", "REPARACIÓN DE BOMBA");
        documento(4, 1, 0, 301, "TALLER EL PISTÓN", "1500.00");
    }

    // forma picks the printed form: 0 summary, 1 detail, 2 invoices. The clock is fixed so that
    // the golden pages do not change from day to day.
    ReportesCompras::Filtros filtros(int forma = 0) const
    {
        ReportesCompras::Filtros f;
        f.ahora = QDateTime(QDate(2024, 4, 1), QTime(9, 30, 0));
        f.fechaIni = QStringLiteral("01/03/2024");
        f.fechaFin = QStringLiteral("31/03/2024");
        f.opciones.insert(QStringLiteral("optResumen"), forma);
        return f;
    }
    static QString folios(const QList<RC::Cheque>& l)
    {
        // Writes each cheque as its folio with its documents in brackets, for example "1(300,5)
        // 2(6)". The order is kept as received, so the comparisons check the sorting as well as
        // the selection.
        QStringList t;
        for (const RC::Cheque& c : l) {
            QStringList docs;
            for (const RC::Documento& d : c.documentos)
                docs << QString::number(d.folioDoc);
            t << QString::number(c.folio) + u'(' + docs.join(u',') + u')';
        }
        return t.join(u' ');
    }
};

TEST_F(ReporteChequesTest, TheFiltersKeepTheChequesAndDocumentsTheyName)
{
    cheques();
    // A document list narrows the documents inside a cheque too: orders "300-301" leave cheque 1
    // as 1(300), without receipt 5. With both lists, a document that matches either one stays.
    // Folio 5 sought as an order finds nothing because it belongs to a receipt, and a quote inside
    // a segment simply matches no account.
    const struct {
        const char* caso;
        QString inicio, fin;
        QStringList proveedor, banco;
        const char* ordenes;
        const char* recibos;
        const char* esperado;
    } casos[] = {
        {"todo marzo", "01/03/2024", "31/03/2024", {}, {}, "", "", "1(300,5) 2(6) 3(77) 4(301)"},
        {"un día", "21/03/2024", "21/03/2024", {}, {}, "", "", "2(6)"},
        {"sin inicio: desde 1900", "", "20/03/2024", {}, {}, "", "", "1(300,5)"},
        {"sin fin: hasta hoy", "22/03/2024", "", {}, {}, "", "", "3(77) 4(301)"},
        {"lista de órdenes", "", "", {}, {}, "300-301", "", "1(300) 4(301)"},
        {"lista de recibos", "", "", {}, {}, "", "5,6", "1(5) 2(6)"},
        {"ambas listas: cualquiera", "", "", {}, {}, "301", "6", "2(6) 4(301)"},
        {"recibo no es orden", "", "", {}, {}, "5", "", ""},
        {"proveedor nivel 2", "", "", {"2112", "001-002"}, {}, "", "", "1(300,5) 3(77)"},
        {"banco", "", "", {}, {"", "", "002"}, "", "", "4(301)"},
        {"texto raro", "", "", {"21'12"}, {}, "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ReportesCompras::Filtros f = filtros();
        // Here today is 31 March, so the case without an end date still reaches the cheques of 22
        // and 23 March.
        f.ahora = QDateTime(QDate(2024, 3, 31), QTime(9, 0));
        f.fechaIni = c.inicio;
        f.fechaFin = c.fin;
        // One entry per account level: {"2112", "001-002"} keeps 2112 001 001 and 2112 002 001,
        // the suppliers of cheques 1 and 3.
        f.cuentas = c.proveedor;
        // The bank's segments travel as numbered texts counted from zero. {"", "", "002"} leaves
        // the first two levels open and keeps 1112 001 002, the account of cheque 4.
        for (int i = 0; i < c.banco.size(); ++i)
            f.textos.insert(QStringLiteral("txtBanco_%1").arg(i), c.banco.at(i));
        f.textos.insert(QStringLiteral("txtOrdenCompra"), QString::fromLatin1(c.ordenes));
        f.textos.insert(QStringLiteral("txtReciboOficial"), QString::fromLatin1(c.recibos));
        EXPECT_EQ(folios(RC::Cheques(gCnn, f)), QString::fromLatin1(c.esperado));
    }
}

TEST_F(ReporteChequesTest, TheThreeFormsPrintTheirGoldenPages)
{
    cheques();
    const struct {
        int forma;
        const char* golden;
    } casos[] = {{0, "cheques_resumen"}, {1, "cheques_detalle"}, {2, "cheques_facturas"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        ReportesCompras::Filtros f = filtros(c.forma);
        ReportesCompras::Marco marco;
        // Fatal on purpose: without a printed job the golden comparison below would have nothing
        // of this form to read.
        ASSERT_EQ(marco.Imprime(RC::Imprime, gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("payables"));
    }
    // The invoices of the receipt this cheque marked, never the chain payment's.
    const QString facturas = ImpresoActual();
    // The text is what the loop printed last, so the invoices form must stay the last case. A
    // count of three means A-101, A-102 and A-103 appear once each; a repeated invoice would fail
    // too.
    EXPECT_EQ(facturas.count(u"A-10"), 3);
    EXPECT_FALSE(facturas.contains(u"Z-999"));
    // The cancelled cheque is listed, its amount in no total: 5,800.00 + 700.00 and 1,500.00.
    EXPECT_TRUE(facturas.contains(u"CANCELADO"));
    // 6,500.00 is the first bank and 8,000.00 both banks together. Had the cancelled cheque been
    // added they would be 7,499.99 and 8,999.99.
    EXPECT_TRUE(facturas.contains(u"6,500.00"));
    EXPECT_TRUE(facturas.contains(u"8,000.00"));
}

TEST_F(ReporteChequesTest, NothingFoundShowsTheMessageAndStartsNoJob)
{
    cheques();
    ReportesCompras::Filtros f = filtros();
    // A single day well before the first cheque, 20 March, so the filter is valid but matches
    // nothing.
    f.fechaIni = f.fechaFin = QStringLiteral("01/01/2024");
    // The printer's job is shared, so the page count is taken beforehand and compared afterwards
    // instead of expecting zero.
    const int trabajos = sPrinter().trabajo().pages.size();
    ReportesCompras::Marco marco;
    EXPECT_EQ(marco.Imprime(RC::Imprime, gCnn, f, sPrinter()), ReportesCompras::Resultado::SinDatos);
    EXPECT_EQ(ui.lastMessage().text, u"No se encontraron informacón con esos criterios, Verifique...");
    EXPECT_EQ(ui.lastMessage().title, u"Reporte de cheques");
    EXPECT_EQ(sPrinter().trabajo().pages.size(), trabajos);
}

// The report frame's windows say why they have no segment boxes when the accounting database
// gives no account mask, once, and still print unnarrowed.
TEST_F(ReporteChequesTest, AWindowWithoutAccountMaskSaysSoOnceAndStillPrints)
{
    cheques();
    {
        // The inner block destroys this window before the mask is emptied. It shows the normal
        // case: no message, and three boxes each for account and bank, one per segment of the
        // mask.
        VentanaReporteCompras conMascara(DefinicionReporteCheques());
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(conMascara.txtCuenta.size(), 3);
        EXPECT_EQ(conMascara.txtBanco.size(), 3);
        EXPECT_TRUE(conMascara.findChild<QLineEdit*>(QStringLiteral("txtBanco_2")));
    }
    // Emptying the stored mask has to come before the second window is built, since the boxes are
    // made when a window is constructed.
    conta->ejecuta(QStringLiteral("UPDATE \"Configuracion de Empresa\" SET VALOR = '' WHERE ID = 'RCTA'"));
    VentanaReporteCompras sinMascara(DefinicionReporteCheques());
    // Comparing the whole list proves the message came exactly once, although two sets of boxes,
    // account and bank, are missing.
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta")});
    EXPECT_EQ(ui.lastMessage().title, QString::fromLatin1(kAppTitle));
    EXPECT_TRUE(sinMascara.txtCuenta.isEmpty());
    EXPECT_TRUE(sinMascara.txtBanco.isEmpty());
    // The filters come from the window itself, without segments. Only the dates are replaced, to
    // take in March 2024, and all four cheques come back.
    ReportesCompras::Filtros f = sinMascara.FiltrosActuales();
    f.fechaIni = QStringLiteral("01/03/2024");
    f.fechaFin = QStringLiteral("31/03/2024");
    EXPECT_EQ(folios(RC::Cheques(gCnn, f)), u"1(300,5) 2(6) 3(77) 4(301)");
}

} // namespace
} // namespace talvero::test
