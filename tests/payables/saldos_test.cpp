// The balances and their ageing: the ageing rules as tables of cases (columns, headings, limit
// refusals with their focus), the invoices the shared query leaves out, the account filter by
// level, and the golden pages of the summary, the detail and the ageing.
#include "../accounting/polizas_fixture.h"

#include "core/platform/printer.h"
#include "payables/saldos.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

namespace Saldos = SaldosProveedores;

// factura() adds invoices that belong to an owner, which is a goods receipt, an official receipt
// or an order, and the supplier account is reached through that owner. documentos() builds the set
// that the query and golden-page tests share; the ageing rules are tested apart, without a
// database, in the plain TEST cases.
class SaldosTest : public PolizasTest {
protected:
    void SetUp() override
    {
        PolizasTest::SetUp();
        // Supplier 1 is already there and only gets its account; 3 and 4 are new. Each has a
        // different account, so the level filters can tell their invoices apart.
        gCnn.execute(QStringLiteral("UPDATE GEN_Proveedor SET PRO_CuentaContab = '2112 001 001' WHERE PRO_Clave = 1"));
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                                    "(3, 'FERRETERÍA LA LLAVE', '2113 003 001'), (4, 'TALLER EL PISTÓN', "
                                    "'2114 001 001')"));
        conta->cuenta(QStringLiteral("2112 001 001"), QStringLiteral("PAPELERIA CENTRO"), true, "A", false, {},
                      QStringLiteral("PAPELERÍA DEL CENTRO, S.A. DE C.V."));
        // None of the suppliers set up here has this account: it is reached through the official
        // receipt, which stores its account itself.
        conta->cuenta(QStringLiteral("2112 002 001"), QStringLiteral("COMISION ENERGIA"), true, "A");
        conta->cuenta(QStringLiteral("2113 003 001"), QStringLiteral("FERRETERIA LA LLAVE"), true, "A");
        conta->cuenta(QStringLiteral("2114 001 001"), QStringLiteral("TALLER EL PISTON"), true, "A");
    }

    // An invoice of an owner with its dates (a null due date stays Null).
    void factura(int tipo, int folio, const char* numero, const char* importe, const QDate& fechaFac,
                 const QDate& fechaVen, int pagado = 0, const char* estatus = "")
    {
        // An invalid due date is bound as a typed Null, not as an empty date, so the column really
        // holds no value. The defaults, unpaid and with a blank status, make an invoice that is
        // still owed.
        gCnn.execute(QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                    "CXP_FechaFac, CXP_FechaVen, CXP_Importe, CXP_Pagado, CXP_Estatus) VALUES "
                                    "(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {Polizas::EmpresaDeFacturas(tipo, 1), tipo, folio, QString::fromLatin1(numero), dt(fechaFac),
                      fechaVen.isValid() ? QVariant(dt(fechaVen)) : QVariant(QMetaType(QMetaType::QDateTime)),
                      v(importe), pagado, QString::fromLatin1(estatus)});
    }
    void reciboOficial(int folio, const char* cuenta)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_CuentaProv) VALUES (?, ?)"),
                     {folio, QString::fromLatin1(cuenta)});
    }

    // Invoices of every owner kind around 31/03/2020, with the ones the reports leave out.
    void documentos()
    {
        // The last argument is the supplier: receipt 10 is of supplier 1 (2112 001 001) and
        // receipt 11 of supplier 4 (2114 001 001). Order 300 below is of supplier 3 (2113 003
        // 001).
        entrada(10, QDate(2020, 1, 5), std::nullopt, {{"P1", 1, "100", "116"}}, QStringLiteral("A"), 1);
        entrada(11, QDate(2020, 1, 6), std::nullopt, {{"P1", 1, "100", "116"}}, QStringLiteral("A"), 4);
        reciboOficial(5, "2112 002 001");
        orden(300, QDate(2020, 1, 2), {{"P1", "5121 001 001", "01 001", "500", "580"}}, {}, 3);
        // The due dates sit on the edges of the ranges at 31/03/2020: 0, 30, 31 and 91 days. A
        // rule one day off would move an amount to another column.
        factura(1, 10, "A-101", "1160.00", QDate(2020, 2, 1), QDate(2020, 3, 31));      // due today: por vencer
        factura(1, 10, "A-102", "232.50", QDate(2020, 2, 1), QDate(2020, 3, 1));        // 30 days
        factura(1, 10, "A-103", "50.00", QDate(2020, 2, 1), QDate(2020, 3, 1), 1);      // paid
        factura(1, 10, "A-104", "70.00", QDate(2020, 2, 1), QDate(2020, 3, 1), 0, "B"); // cancelled
        factura(2, 5, "CFE-77", "3480.00", QDate(2020, 2, 1), QDate(2020, 2, 29));      // 31 days
        // Without a due date the invoice ages from its own date: 31/12/2019 to 31/03/2020 is 91
        // days, as 2020 is a leap year.
        factura(3, 300, "F-9", "580.00", QDate(2019, 12, 31), {});                      // 91 days by its invoice date
        factura(3, 300, "F-10", "1000.00", QDate(2020, 1, 15), QDate(2020, 4, 30));     // not yet due
        factura(1, 11, "T-1", "99.99", QDate(2019, 11, 1), QDate(2019, 12, 31));        // 91 days
        // The last three name folios that no owner has, one for each type. Each is live and
        // unpaid, so the missing owner is the one reason to leave it out.
        factura(1, 99, "X-1", "10.00", QDate(2020, 1, 1), QDate(2020, 1, 1));           // no receipt
        factura(3, 999, "X-2", "10.00", QDate(2020, 1, 1), QDate(2020, 1, 1));          // no order
        factura(2, 77, "X-3", "10.00", QDate(2020, 1, 1), QDate(2020, 1, 1));           // no official receipt
    }

    ReportesCompras::Filtros filtros() const
    {
        ReportesCompras::Filtros f;
        // The clock is a day later than the ageing date the tests type, 31/03/2020. Ageing by the
        // clock would make A-101 one day overdue instead of not yet due.
        f.ahora = QDateTime(QDate(2020, 4, 1), QTime(9, 30, 0));
        return f;
    }
};

TEST(SaldosAntiguedad, EachNumberOfDaysFallsInExactlyOneColumn)
{
    // Column 0 takes zero days or fewer, columns 1 to 3 each run up to and including their limit,
    // and column 4 takes the rest. With 30, 30 and 90 the second range is empty: day 30 stays in
    // column 1 and day 31 goes straight to column 3.
    struct Caso {
        Saldos::Limites l;
        // Columns of the days -1, 0, 1, V1, V1+1, V2, V2+1, V3, V3+1.
        std::array<int, 9> columnas;
    } casos[] = {
        {{30, 60, 90}, {0, 0, 1, 1, 2, 2, 3, 3, 4}},
        {{30, 30, 90}, {0, 0, 1, 1, 3, 1, 3, 3, 4}},
    };
    for (const Caso& c : casos) {
        const Saldos::Limites& l = c.l;
        // The days are worked out from the limits, each limit and the day after it, so a new case
        // needs only its limits and the nine expected columns.
        const std::array<int, 9> dias{-1, 0, 1, l.v1, l.v1 + 1, l.v2, l.v2 + 1, l.v3, l.v3 + 1};
        for (size_t i = 0; i < dias.size(); ++i)
            EXPECT_EQ(Saldos::ColumnaAntiguedad(dias[i], l), c.columnas[i])
                << l.v1 << "," << l.v2 << "," << l.v3 << " días " << dias[i];
    }
}

TEST(SaldosAntiguedad, TheRangeHeadingsStandOverTheirColumns)
{
    // Each range starts one day after the previous limit. Equal limits still print their heading,
    // "31-30 días", over the column where no day falls, so the columns keep their places.
    struct Caso {
        Saldos::Limites l;
        QStringList encabezados;
    } casos[] = {
        {{30, 60, 90}, {"1-30 días", "31-60 días", "61-90 días", "Más de 90 días"}},
        {{30, 30, 90}, {"1-30 días", "31-30 días", "31-90 días", "Más de 90 días"}},
        {{15, 45, 120}, {"1-15 días", "16-45 días", "46-120 días", "Más de 120 días"}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Saldos::EncabezadosRangos(c.l), c.encabezados);
        const QString linea = Saldos::LineaEncabezadoAntiguedad(c.l);
        // "Por vencer" ends over the first amount column (31 + 14), each range heading over its
        // own (two blanks apart), "Total" over the total column.
        EXPECT_EQ(linea.indexOf(u"Por vencer") + 10, 45);
        // Every amount column is 14 wide plus two blanks, so the range headings end at 61, 77, 93
        // and 109. "31-30 días" contains "1-30 días", but indexOf() gives the leftmost match,
        // which is the first range's own heading. A heading that is missing gives -1 and fails as
        // well.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(linea.indexOf(c.encabezados.at(i)) + c.encabezados.at(i).size(), 45 + 16 * (i + 1))
                << c.encabezados.at(i).toStdString();
        EXPECT_EQ(linea.indexOf(u"Total") + 5, 126);
    }
}

TEST(SaldosAntiguedad, TheLimitsAreRefusedInOrderWithTheBoxAtFault)
{
    // The cases follow the order of the checks: the first limit against 1, then against the
    // second, then against the third, and last the second against the third. The box counts from
    // zero and is the one holding the larger limit, so {60, 90, 30} points at box 0 and {30, 90,
    // 60} at box 1.
    struct Caso {
        Saldos::Limites l;
        const char* mensaje;
        int caja;
    } casos[] = {
        {{0, 60, 90}, "El primer vencimiento no puede ser menor a 1.", 0},
        {{60, 30, 90}, "El primer vencimiento no puede ser mayor al segundo.", 0},
        {{60, 90, 30}, "El primer vencimiento no puede ser mayor al tercero.", 0},
        {{30, 90, 60}, "El segundo vencimiento no puede ser mayor al tercero.", 1},
    };
    for (const Caso& c : casos) {
        const std::optional<Saldos::RechazoLimites> r = Saldos::RevisaLimites(c.l);
        ASSERT_TRUE(r) << c.mensaje;
        EXPECT_EQ(r->mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(r->caja, c.caja);
    }
    // Equal limits are accepted; a limit is refused only when it is greater than a later one.
    EXPECT_FALSE(Saldos::RevisaLimites({30, 30, 30}));
}

TEST_F(SaldosTest, TheWindowsRefusalsNameTheirBoxAndPrintNothing)
{
    // A day that does not exist, 31/02/2020, is refused like a missing date, and an empty first
    // limit like one below 1. Each case has a single fault, so message and focus can only come
    // from it.
    struct Caso {
        const char *fecha, *v0, *v1, *v2, *mensaje, *foco;
    } casos[] = {
        {"31/02/2020", "30", "60", "90", "Debe indicar la fecha.", "txtFecha"},
        {"31/03/2020", "", "60", "90", "El primer vencimiento no puede ser menor a 1.", "txtVencimientos_0"},
        {"31/03/2020", "30", "90", "60", "El segundo vencimiento no puede ser mayor al tercero.", "txtVencimientos_1"},
    };
    for (const Caso& c : casos) {
        ReportesCompras::Filtros f = filtros();
        f.textos = {{"txtFecha", c.fecha},
                    {"txtVencimientos_0", c.v0},
                    {"txtVencimientos_1", c.v1},
                    {"txtVencimientos_2", c.v2}};
        EXPECT_EQ(Saldos::ImprimeAntiguedad(gCnn, f, sPrinter()), ReportesCompras::Resultado::Rechazado);
        // The report writes the name of the box to focus back into the filters it was given, which
        // is why each case works on its own copy.
        EXPECT_EQ(f.foco, QString::fromUtf8(c.foco));
        EXPECT_EQ(ui.lastMessage().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(ui.lastMessage().title, u"Reporte de antigüedad de saldos");
    }
    // Nothing to age: the message, no job.
    ReportesCompras::Filtros f = filtros();
    // The date and limits are valid now, and documentos() has not been called, so the report
    // passes its checks and finds no invoices.
    f.textos = {{"txtFecha", "31/03/2020"},
                {"txtVencimientos_0", "30"},
                {"txtVencimientos_1", "60"},
                {"txtVencimientos_2", "90"}};
    EXPECT_EQ(Saldos::ImprimeAntiguedad(gCnn, f, sPrinter()), ReportesCompras::Resultado::SinDatos);
    EXPECT_EQ(ui.lastMessage().text, u"No se encontraron informacón con esos criterios, Verifique...");
}

TEST_F(SaldosTest, OnlyLiveUnpaidInvoicesOfExistingOwnersAreOwedAndTheLevelsNarrowTogether)
{
    documentos();
    // Keeps the query's order, so the lists below check it too: F-9 comes before F-10, which a
    // plain text sort would reverse.
    const auto facturas = [](const QStringList& segmentos) {
        QStringList l;
        for (const Saldos::FacturaSaldo& f : Saldos::FacturasPorPagar(gCnn, segmentos, gNivelesCuenta))
            l << f.factura;
        return l;
    };
    // Five of the eleven invoices are gone: A-103 is paid, A-104 is cancelled, and X-1, X-2 and
    // X-3 have no owner.
    EXPECT_EQ(facturas({}), (QStringList{"A-101", "A-102", "CFE-77", "F-9", "F-10", "T-1"}));
    // A range in level 1 with a list in level 2; each segment is compared with the text as typed,
    // with no zeros put in front ("2" is not "002").
    EXPECT_EQ(facturas({"2112-2113", "001,003"}), (QStringList{"A-101", "A-102", "F-9", "F-10"}));
    EXPECT_EQ(facturas({"2112-2113", "1,3"}), QStringList());
    // An empty segment leaves its level open, so this asks for any first segment with 002 in the
    // second: only the official receipt's account, 2112 002 001.
    EXPECT_EQ(facturas({"", "002"}), (QStringList{"CFE-77"}));
    EXPECT_EQ(facturas({"", "2"}), QStringList());
    EXPECT_EQ(facturas({"2115"}), QStringList());

    // The limits are left at their defaults, which put 30 days in column 1, 31 in column 2 and 91
    // in column 4.
    const Saldos::TotalesAntiguedad t =
        Saldos::Totaliza(Saldos::FacturasPorPagar(gCnn, {}, gNivelesCuenta), QDate(2020, 3, 31), {});
    // A-101, due that very day, and F-10, due in April, are not overdue: 1,160.00 + 1,000.00.
    EXPECT_EQ(t.columnas[0], dec("2160.00"));
    EXPECT_EQ(t.columnas[1], dec("232.50"));
    EXPECT_EQ(t.columnas[2], dec("3480.00"));
    EXPECT_EQ(t.columnas[3], Decimal());
    // The two invoices of 91 days, F-9 with 580.00 and T-1 with 99.99. The five columns add up to
    // the total: 2,160.00 + 232.50 + 3,480.00 + 0 + 679.99 = 6,552.49.
    EXPECT_EQ(t.columnas[4], dec("679.99"));
    EXPECT_EQ(t.total, dec("6552.49"));
}

TEST_F(SaldosTest, TheBalancesAndTheAgeingPrintTheirGoldenPages)
{
    documentos();
    // detalle goes into the filters as optResumen, 0 for the summary and 1 for the detail; the
    // ageing case passes 0 and is chosen by antiguedad.
    struct Caso {
        const char* golden;
        bool antiguedad;
        int detalle;
    } casos[] = {{"saldos_resumen", false, 0}, {"saldos_detalle", false, 1}, {"saldos_antiguedad", true, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        ReportesCompras::Filtros f = filtros();
        f.opciones.insert(QStringLiteral("optResumen"), c.detalle);
        f.textos = {{"txtFecha", "31/03/2020"},
                    {"txtVencimientos_0", "30"},
                    {"txtVencimientos_1", "60"},
                    {"txtVencimientos_2", "90"}};
        const ReportesCompras::Resultado r =
            c.antiguedad ? Saldos::ImprimeAntiguedad(gCnn, f, sPrinter()) : Saldos::ImprimeSaldos(gCnn, f, sPrinter());
        // A refusal or an empty result stops the test here, before pages that were not printed are
        // compared.
        ASSERT_EQ(r, ReportesCompras::Resultado::Impreso);
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("payables"));
    }
    // Checked after all three forms: none of them may leave the accounting connection open.
    EXPECT_FALSE(gCnnContable.isOpen());
}

} // namespace
} // namespace talvero::test
