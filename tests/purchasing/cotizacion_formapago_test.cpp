// The payment terms frame of the answer, both engines: what each of the five seeded forms opens,
// the advance's percentage and amount both ways, the second form that never repeats the first,
// the checks on accepting, and the parameters with which the save writes each part.
#include "cotizaciones_fixture.h"
#include "purchasing/cotizacion_formapago.h"

namespace talvero::test {
namespace {

using namespace RespuestaCotizacion;
using F = FocoFormaPago;

// Each test works on the one frame held here: it writes a box's texto, then calls the rule for
// that box, CambiaForma for a form, CambiaPorcentaje or CambiaImporte for the advance, CambiaPlazo
// for the days and periods, Acepta for the whole frame. Assigning texto runs no rule by itself, so
// the other boxes stay as they were until the call.
class MarcoFormaPagoTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        // The base goes first because the form lookups read the data it prepares.
        CotizacionesDbTest::SetUp();
        marco.Limpia();
    }
    // Part 0 is the first form and part 1 the form of the balance left after an advance. The key
    // must be in the box before the call, since CambiaForma receives just the part and takes the
    // key from the frame.
    MarcoFormaPago::CambioForma elige(int parte, const QString& forma)
    {
        marco.forma[parte].texto = forma;
        return marco.CambiaForma(parte);
    }
    MarcoFormaPago marco;
};

TEST_F(MarcoFormaPagoTest, EachSeededFormOpensItsOwnBoxes)
{
    // One row per key typed in the first form: whether the catalogue has it, its name, the groups
    // of boxes it opens, and the box that gets the focus.
    struct Caso {
        QString forma;
        bool encontrada;
        QString nombre;
        bool anticipo, plazo, restante, moneda;
        F foco;
    };
    // Forms 2 and 5 need further values, so they send the focus to the first box they open; the
    // rest answer Ninguno. Form 5 is the one that leaves a balance and so opens part 1.
    const Caso casos[] = {
        {QStringLiteral("1"), true, QStringLiteral("NO DEFINIDA"), false, false, false, true, F::Ninguno},
        {QStringLiteral("2"), true, QStringLiteral("CREDITO"), false, true, false, true, F::Dias0},
        {QStringLiteral("3"), true, QStringLiteral("ESTIMACION"), false, false, false, true, F::Ninguno},
        {QStringLiteral("4"), true, QStringLiteral("CONTADO"), false, false, false, true, F::Ninguno},
        {QStringLiteral("5"), true, QStringLiteral("ANTICIPO"), true, false, true, true, F::Porcentaje},
        {QStringLiteral("9"), false, QString(), false, false, false, false, F::Ninguno}, // not in the catalogue
    };
    for (const Caso& c : casos) {
        // Without this the boxes opened by one row would still be open for the next: key 9 follows
        // form 5 and expects the advance closed.
        marco.Limpia();
        const MarcoFormaPago::CambioForma cambio = elige(0, c.forma);
        const std::string id = c.forma.toStdString();
        EXPECT_EQ(cambio.encontrada, c.encontrada) << id;
        EXPECT_EQ(cambio.foco, c.foco) << id;
        EXPECT_EQ(marco.nombreForma[0], c.nombre) << id;
        EXPECT_EQ(marco.porcentaje.habilitada, c.anticipo) << id;
        EXPECT_EQ(marco.importe.habilitada, c.anticipo) << id;
        EXPECT_EQ(marco.dias[0].habilitada, c.plazo) << id;
        EXPECT_EQ(marco.periodos[0].habilitada, c.plazo) << id;
        // Opening a credit term proposes one period; a form without a term leaves the box empty,
        // not at 0.
        EXPECT_EQ(marco.periodos[0].texto, c.plazo ? QStringLiteral("1") : QString()) << id;
        EXPECT_EQ(marco.saldoRestante, c.restante) << id;
        EXPECT_EQ(marco.forma[1].habilitada, c.restante) << id;
        // The balance's catalogue is filtered so that a second advance (5) cannot be picked for
        // what the first advance leaves.
        EXPECT_EQ(marco.restriccionSegunda, c.restante ? QStringLiteral("PAG_FormaPago <> 5") : QString()) << id;
        // The currency follows the form found, so key 9 leaves it closed, while the detail box
        // below opens even for that key.
        EXPECT_EQ(marco.moneda.habilitada, c.moneda) << id;
        EXPECT_TRUE(marco.detalle.habilitada) << id; // any form above 0
    }
}

// Percentage and amount are two views of one advance: each rule derives the other box from the
// total and returns Forma1 when that box changed, or Ninguno when there is nowhere to go. The
// check for a change is what stops the two rules from setting each other off without end.
TEST_F(MarcoFormaPagoTest, PercentageAndAmountFollowEachOtherFromTheTotal)
{
    const Decimal total(1000);
    elige(0, QStringLiteral("5"));
    marco.porcentaje.texto = QStringLiteral("30");
    EXPECT_EQ(marco.CambiaPorcentaje(total), F::Forma1); // the amount changed: on to the balance's form
    EXPECT_EQ(marco.importe.texto, QStringLiteral("300.00"));
    // The amount's own rule then finds the percentage as it is: nothing moves.
    EXPECT_EQ(marco.CambiaImporte(total), F::Ninguno);
    EXPECT_EQ(marco.porcentaje.texto, QStringLiteral("30"));

    marco.importe.texto = QStringLiteral("250");
    // 250 of 1,000 is 25 %, which differs from the 30 in the box, so the focus moves on.
    EXPECT_EQ(marco.CambiaImporte(total), F::Forma1);
    EXPECT_EQ(marco.porcentaje.texto, QStringLiteral("25"));
    marco.importe.texto = QStringLiteral("1,234.50"); // typed with a thousands comma
    // The comma has to be dropped before the text is read as a number: 1,234.50 of 2,469 is 50 %.
    marco.CambiaImporte(Decimal(2469));
    EXPECT_EQ(marco.porcentaje.texto, QStringLiteral("50"));

    marco.porcentaje.texto = QStringLiteral("0");
    // The amount does change here, from 1,234.50 to 0.00, yet a percentage of zero is no advance
    // and keeps the focus where it is.
    EXPECT_EQ(marco.CambiaPorcentaje(total), F::Ninguno);
    EXPECT_EQ(marco.importe.texto, QStringLiteral("0.00"));
    marco.importe.texto = QString();
    EXPECT_EQ(marco.CambiaImporte(total), F::Ninguno); // an empty amount does nothing

    // A quotation without a total: the percentage stays 0, no division by zero.
    marco.importe.texto = QStringLiteral("100");
    marco.CambiaImporte(Decimal());
    EXPECT_EQ(marco.porcentaje.texto, QStringLiteral("0"));
}

TEST_F(MarcoFormaPagoTest, TheBalancesFormNeverRepeatsTheFirstAndGoesWhenTheFirstChanges)
{
    elige(0, QStringLiteral("5"));
    // Form 5 exists in the catalogue, so what refuses it here is the rule against repeating the
    // advance, and its name stays empty.
    EXPECT_FALSE(elige(1, QStringLiteral("5")).encontrada);
    EXPECT_TRUE(marco.nombreForma[1].isEmpty());
    const MarcoFormaPago::CambioForma credito = elige(1, QStringLiteral("2"));
    EXPECT_TRUE(credito.encontrada);
    EXPECT_EQ(credito.foco, F::Dias1);
    EXPECT_TRUE(marco.dias[1].habilitada);
    EXPECT_EQ(marco.periodos[1].texto, QStringLiteral("1"));
    EXPECT_EQ(marco.CambiaPlazo(1), F::Detalle);
    // After the first part's days comes the balance's form while a balance is open.
    EXPECT_EQ(marco.CambiaPlazo(0), F::Forma1);

    // CONTADO leaves no balance, so the second part has to be emptied as well as closed; a form
    // left behind would otherwise belong to an advance that is gone.
    elige(0, QStringLiteral("4"));
    EXPECT_TRUE(marco.forma[1].texto.isEmpty());
    EXPECT_FALSE(marco.forma[1].habilitada);
    EXPECT_FALSE(marco.dias[1].habilitada);
    EXPECT_TRUE(marco.periodos[1].texto.isEmpty());
    EXPECT_FALSE(marco.saldoRestante);
    // The same call as before now skips the closed balance and goes to the detail.
    EXPECT_EQ(marco.CambiaPlazo(0), F::Detalle);
}

TEST_F(MarcoFormaPagoTest, AcceptingSaysTheFirstMissingValue)
{
    // An empty mensaje marks a row that is accepted. Each refused row lacks a single value, so its
    // message can come from that check alone.
    struct Caso {
        QString forma, porcentaje, dias, segunda, diasSegunda, moneda;
        QString mensaje;
        F foco;
    };
    const QString pct = QStringLiteral("Debe especificar el porcentaje de la forma de pago");
    const QString dias = QStringLiteral("Debe especificar los días de la forma de pago");
    const QString saldo = QStringLiteral("Debe especificar los días de la forma de pago del saldo restante");
    const QString moneda = QStringLiteral("Debe especificar el tipo de moneda de la forma de pago");
    const Caso casos[] = {
        {QStringLiteral("5"),
         QString(),
         {},
         QStringLiteral("2"),
         QStringLiteral("30"),
         QStringLiteral("1"),
         pct,
         F::Porcentaje},
        {QStringLiteral("5"),
         QStringLiteral("30"),
         {},
         QStringLiteral("2"),
         QString(),
         QStringLiteral("1"),
         saldo,
         F::Dias1},
        {QStringLiteral("2"), {}, QString(), {}, {}, QStringLiteral("1"), dias, F::Dias0},
        {QStringLiteral("4"), {}, {}, {}, {}, QString(), moneda, F::Moneda},
        {QString(),
         {},
         {},
         {},
         {},
         QStringLiteral("1"),
         QStringLiteral("Debe especificar la forma de pago"),
         F::Forma0},
        {QStringLiteral("4"), {}, {}, {}, {}, QStringLiteral("1"), QString(), F::Observaciones},
        {QStringLiteral("5"),
         QStringLiteral("30"),
         {},
         QStringLiteral("2"),
         QStringLiteral("30"),
         QStringLiteral("2"),
         QString(),
         F::Observaciones},
    };
    for (const Caso& c : casos) {
        marco.Limpia();
        ui.clear();
        // Order matters: the first form empties the second when it changes, so the second is
        // chosen after it, and the days are written once their form has been chosen.
        elige(0, c.forma);
        marco.porcentaje.texto = c.porcentaje;
        marco.dias[0].texto = c.dias;
        if (!c.segunda.isEmpty()) elige(1, c.segunda);
        marco.dias[1].texto = c.diasSegunda;
        marco.moneda.texto = c.moneda;
        EXPECT_EQ(marco.Acepta(), c.foco) << c.forma.toStdString() << " " << c.mensaje.toStdString();
        // ValidaCotizacion refuses an answer whose frame has this flag down, so a failed Acepta
        // must not raise it.
        EXPECT_EQ(marco.definida, c.mensaje.isEmpty());
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(ui.messages().isEmpty());
        } else {
            EXPECT_EQ(ui.lastMessage().text, c.mensaje);
            EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DATOS"));
        }
    }
}

TEST_F(MarcoFormaPagoTest, TheSaveParametersOfEachPart)
{
    // The key is consecutive 57, group 1, number 2.
    const Cotizaciones::LlaveCotizacion llave{57, 1, 2};
    elige(0, QStringLiteral("5"));
    marco.porcentaje.texto = QStringLiteral("30");
    // Fills the advance's amount, 300.00, from which the balance's payment is worked out below.
    marco.CambiaPorcentaje(Decimal(1000));
    elige(1, QStringLiteral("2"));
    marco.dias[1].texto = QStringLiteral("30");
    marco.periodos[1].texto = QStringLiteral("2");
    marco.detalle.texto = QStringLiteral("CONTRA ENTREGA");
    marco.moneda.texto = QStringLiteral("1");
    const QVariantList p1 = marco.ParametrosGuardado(0, llave, Decimal(1000));
    // Stops the test here if the list is short, before at() reads past its end.
    ASSERT_EQ(p1.size(), 13);
    // The part goes out counted from 1, though the frame's arrays count from 0.
    EXPECT_EQ(p1.at(3).toInt(), 1);
    EXPECT_EQ(p1.at(4).toInt(), 5);
    EXPECT_EQ(p1.at(5).value<Decimal>(), Decimal(30));
    EXPECT_EQ(p1.at(6).value<Decimal>(), Decimal(300));
    // An unset variant, not a zero, marks a value the form does not use; the column is then stored
    // as NULL.
    EXPECT_FALSE(p1.at(7).isValid()); // no days for an advance
    EXPECT_FALSE(p1.at(8).isValid());
    EXPECT_FALSE(p1.at(9).isValid());
    EXPECT_EQ(p1.at(10).toString(), QStringLiteral("CONTRA ENTREGA"));
    const QVariantList p2 = marco.ParametrosGuardado(1, llave, Decimal(1000));
    EXPECT_EQ(p2.at(3).toInt(), 2);
    EXPECT_EQ(p2.at(4).toInt(), 2);
    EXPECT_FALSE(p2.at(5).isValid());
    EXPECT_EQ(p2.at(7).toInt(), 30);
    EXPECT_EQ(p2.at(8).toInt(), 2);
    EXPECT_EQ(p2.at(9).value<Decimal>(), Decimal(350)); // (1,000.00 - 300.00) / 2

    // Part 1 alone in 4 periods: 1,000.00 / 4.
    marco.Limpia();
    elige(0, QStringLiteral("2"));
    marco.dias[0].texto = QStringLiteral("15");
    marco.periodos[0].texto = QStringLiteral("4");
    EXPECT_EQ(marco.ParametrosGuardado(0, llave, Decimal(1000)).at(9).value<Decimal>(), Decimal(250));
    EXPECT_EQ(marco.ParametrosGuardado(0, llave, Decimal(1000)).at(7).toInt(), 15);
}

} // namespace
} // namespace talvero::test
