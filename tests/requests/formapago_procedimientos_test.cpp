// The payment terms procedures, both engines: one body writes and reads the terms of a direct
// assignment and of a quotation, a part written again replaces the stored one, and the terms'
// text comes back in R1 and R2 whichever way the call is written.
#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/acceso/login.h"
#include "core/sesion/session.h"
#include "requests/procedures.h"
#include "support/testdb.h"
#include "support/decimales.h"

namespace talvero::test {
namespace {

// Calls ArmaTextoFormaPago without a database. The cases pin the spacing, the accents and the
// number format of the two texts, so a change in any of them fails here before it reaches the
// procedures that return the same wording.
TEST(TextoFormaPagoTest, TheTermsReadAsTheyArePrinted)
{
    ParteFormaPago credito{2, QStringLiteral("CREDITO"), {}, {}, 30, 2};
    // The percentage is printed as given, 30%, while the amount gains its thousands separator and
    // two decimals: 1234.5 reads (1,234.50).
    ParteFormaPago anticipo{5, QStringLiteral("ANTICIPO"), D("30"), D("1234.5"), {}, {}};
    ParteFormaPago contado{4, QStringLiteral("CONTADO"), {}, {}, {}, {}};
    struct Caso {
        ParteFormaPago primera;
        // Empty when the terms have a single part. R2 then depends on the first part: credit or
        // cash leaves it empty, while an advance still prints the "Saldo Restante:" label with
        // nothing after it.
        std::optional<ParteFormaPago> restante;
        QString r1, r2;
    };
    const Caso casos[] = {
        {credito, std::nullopt, QStringLiteral("CREDITO Días: 30 Períodos: 2"), QString()},
        {contado, std::nullopt, QStringLiteral("CONTADO"), QString()},
        {anticipo, credito, QStringLiteral("ANTICIPO 30% (1,234.50)"),
         QStringLiteral("              Saldo Restante:CREDITO Días: 30 Períodos: 2")},
        {anticipo, std::nullopt, QStringLiteral("ANTICIPO 30% (1,234.50)"),
         QStringLiteral("              Saldo Restante:")},
    };
    for (const Caso& c : casos) {
        const TextoFormaPago t = ArmaTextoFormaPago(c.primera, c.restante);
        EXPECT_EQ(t.R1, c.r1);
        EXPECT_EQ(t.R2, c.r2);
    }
}

// Each test gets one request, 1001, whose purchasing number is 57, and one quotation of it, group
// 1 number 2. An assignment is keyed by the request's folio and a quotation by the purchasing
// number, so the two keys cannot be mistaken for each other.
class ProcedimientosFormaPagoTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        // The base goes first: the seeding below runs on gCnn, and the procedures have to be
        // registered before a test calls them.
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerRequestsProcedures();
        Login::SiembraFormasPago();
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, "
            "'PESOS', 1, 1);\n"
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, 'PLANTA');\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PROVEEDOR');\n"
            "INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, TOD_Clave, SMSC_ConsecCOM) VALUES (1001, 1, "
            "57);\n"
            "INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
            "SMSC_Consecutivo) "
            "VALUES (57, 1, 2, 1, 1001);\n"));
    }
    // Part 1 an advance of 30 % of 1,000.00, part 2 the balance on 30 days' credit in 2 periods.
    static void guarda(qint32 primero, qint32 grupo, qint32 numero)
    {
        // An invalid QVariant goes in as NULL, which the tests tell apart from zero when they read
        // the part back.
        const QVariant nada;
        // After the three key values come the part, its form of payment, advance percentage and
        // amount, credit days, periods, payment amount, detail, currency and the total. The order
        // matters, as the values are passed by position.
        gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"),
                           {primero, grupo, numero, 1, 5, QVariant::fromValue(D("30")), QVariant::fromValue(D("300")),
                            nada, nada, nada, QStringLiteral("CONTRA ENTREGA"), 1, QVariant::fromValue(D("1000"))});
        // The balance is 1,000 less the advance of 300, that is 700; in 2 periods each payment is
        // 350.
        gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"),
                           {primero, grupo, numero, 2, 2, nada, nada, 30, 2, QVariant::fromValue(D("350")),
                            QStringLiteral(""), 1, QVariant::fromValue(D("1000"))});
    }
};

TEST_F(ProcedimientosFormaPagoTest, OneBodyServesTheAssignmentAndTheQuotation)
{
    // Group and number 0 make this an assignment, stored in COM_FormaPagoCuadroAsignacion; the
    // next call, with group 1 and number 2, lands in COM_FormaPagoCotizacion.
    guarda(1001, 0, 0);
    guarda(57, 1, 2);
    const db::Recordset asignacion = gCnn.execute(QStringLiteral(
        "SELECT PAG_Consecutivo, PAG_FormaPago, PAG_DiasCredito, PAG_ImportePago, PAG_FechaEstimada FROM "
        "COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = 1001 ORDER BY PAG_Consecutivo"));
    ASSERT_EQ(asignacion.recordCount(), 2);
    EXPECT_FALSE(asignacion.rows().at(0).at(2).isValid()); // days not given: NULL
    EXPECT_EQ(MenuModulo::NzDecimal(asignacion.rows().at(1).at(3)), D("350"));
    EXPECT_EQ(asignacion.rows().at(0).at(4).toDateTime().date(), QDate::currentDate());
    // The estimated date is today plus the credit days: 30 for the balance, none for the advance,
    // which falls due today.
    EXPECT_EQ(asignacion.rows().at(1).at(4).toDateTime().date(), QDate::currentDate().addDays(30));

    // Read back by the procedure, first part first, for each kind.
    for (const QVariantList& llamada : {QVariantList{0, 1001, 0, 0}, QVariantList{1, 57, 1, 2}}) {
        // The leading 0 or 1 says which kind is read, the assignment or the quotation; the other
        // three values are the key used when storing.
        db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerFormaPago"), llamada);
        ASSERT_EQ(rs.recordCount(), 2);
        EXPECT_EQ(MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_FormaPago"))), 5);
        EXPECT_EQ(MenuModulo::NzDecimal(rs.value(QStringLiteral("PAG_PorcAnticipo"))), D("30"));
        EXPECT_EQ(MenuModulo::NzDecimal(rs.value(QStringLiteral("PAG_ImporteAnticipo"))), D("300"));
        EXPECT_EQ(rs.value(QStringLiteral("PAG_Detalle")).toString(), QStringLiteral("CONTRA ENTREGA"));
        EXPECT_EQ(MenuModulo::NzLargo(rs.value(QStringLiteral("TIM_Clave"))), 1);
        rs.moveNext();
        EXPECT_EQ(MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_FormaPago"))), 2);
        EXPECT_EQ(MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_DiasCredito"))), 30);
        EXPECT_EQ(MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_Periodos"))), 2);
        // The credit part was stored without a percentage and reads back as NULL, not as 0.
        EXPECT_FALSE(rs.value(QStringLiteral("PAG_PorcAnticipo")).isValid());
    }

    // A part written again replaces the stored one.
    gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"),
                       {57, 1, 2, 2, 4, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral(""),
                        1, QVariant::fromValue(D("1000"))});
    const db::Recordset cot =
        gCnn.execute(QStringLiteral("SELECT PAG_FormaPago FROM COM_FormaPagoCotizacion WHERE PAG_Consecutivo = 2"));
    // One row, not two, shows that the second write of part 2 took the place of the credit stored
    // by guarda; its form is now 4.
    ASSERT_EQ(cot.recordCount(), 1);
    EXPECT_EQ(MenuModulo::NzLargo(cot.value(0)), 4);
}

TEST_F(ProcedimientosFormaPagoTest, TheTextComesBackWhicheverWayTheCallIsWritten)
{
    // Both kinds hold the same terms, so one pair of expected texts serves each call below.
    guarda(1001, 0, 0);
    guarda(57, 1, 2);
    const QString r1 = QStringLiteral("ANTICIPO 30% (300.00)");
    const QString r2 = QStringLiteral("              Saldo Restante:CREDITO Días: 30 Períodos: 2");
    struct Llamada {
        QString sql;
        QVariantList valores;
    };
    // The number of arguments picks the kind: three values find the quotation, one value finds the
    // request's assignment. Bare name, EXEC, quoted numbers, bound values and the CALL escape must
    // all reach the same procedure.
    const Llamada llamadas[] = {
        {QStringLiteral("COM_ObtenerTextoFormaPago 57, 1, 2"), {}},
        {QStringLiteral("EXEC COM_ObtenerTextoFormaPago '57', '1', '2'"), {}},
        {QStringLiteral("EXEC COM_ObtenerTextoFormaPago ?, ?, ?"), {57, 1, 2}},
        {QStringLiteral("COM_ObtenerTextoFormaPago 1001"), {}},
        {QStringLiteral("{CALL COM_ObtenerTextoFormaPago(?)}"), {1001}},
    };
    for (const Llamada& l : llamadas) {
        const db::Recordset rs = gCnn.execute(l.sql, l.valores);
        ASSERT_EQ(rs.recordCount(), 1) << l.sql.toStdString();
        EXPECT_EQ(rs.value(QStringLiteral("R1")).toString(), r1) << l.sql.toStdString();
        EXPECT_EQ(rs.value(QStringLiteral("R2")).toString(), r2) << l.sql.toStdString();
    }
    // Without terms no row comes back.
    EXPECT_EQ(gCnn.execute(QStringLiteral("COM_ObtenerTextoFormaPago 57, 1, 3")).recordCount(), 0);
    // No terms were stored for 1002, nor for number 3 above; the answer is an empty recordset, not
    // a row with empty texts.
    EXPECT_EQ(gCnn.execute(QStringLiteral("COM_ObtenerTextoFormaPago 1002")).recordCount(), 0);
}

} // namespace
} // namespace talvero::test
