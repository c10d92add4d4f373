// The checks before an official receipt's save: a table of refusals (message, focus, nothing
// written) and the negative amount's authorisation.
#include "recibos_fixture.h"

#include "core/platform/ui.h"

namespace talvero::test {
namespace {

using Recibos::DatosRecibo;
using Recibos::Foco;

// Adds nothing to RecibosTest; the separate name puts these tests in a suite of their own.
class RevisaRecibo : public RecibosTest {};

// One refusal: an edit that spoils the starting receipt built in the loop, and what RevisaRecibo
// must then report.
struct CasoRechazo {
    const char* nombre;
    std::function<void(DatosRecibo&)> cambia;
    const char* mensaje;
    Foco foco;
    // Zero-based position in the list that foco points to, or -1 for a header field. The message
    // counts differently: a withholding or expense line at index 0 is "renglon 2", while an
    // invoice at index 1 is "renglón 2".
    int indice;
};

// Runs every case against a fresh receipt, so no edit leaks into the next one, and looks at the
// tables once at the end.
TEST_F(RevisaRecibo, RefusalsNameTheFieldAndWriteNothing)
{
    const QList<CasoRechazo> casos{
        {"sin fecha", [](DatosRecibo& r) { r.fecha = QDate(); }, "Es necesario capturar la fecha", Foco::Fecha, -1},
        {"sin cuenta de proveedor", [](DatosRecibo& r) { r.cuentaProv.clear(); },
         "Es necesario capturar la Cuenta del proveedor.", Foco::CuentaProv, -1},
        {"por comprobar sin cuenta", [](DatosRecibo& r) { r.tipo = 2; },
         "Es necesario capturar la Cuenta de Gastos por Comprobar.", Foco::CuentaXComprobar, -1},
        {"retención sin cuenta tras un renglón vacío",
         [](DatosRecibo& r) {
             r.tipo = 3;
             // The first row has neither account nor amount, so it is passed over but still holds
             // its place: the 5.00 without an account is reported at index 1.
             r.retenciones = {{QString(), Decimal()}, {QString(), D("5")}};
         },
         "El renglon con importe de $ 5.00 Tiene los datos de Cuenta incompletos ó incorrectos ", Foco::Retenciones, 1},
        {"retención de cuenta inexistente",
         [](DatosRecibo& r) {
             r.tipo = 5;
             r.retenciones = {{QStringLiteral("2117 009 009"), D("5")}};
         },
         "Los datos contables del renglon 2 estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, sino "
         "favor de corregir",
         Foco::Retenciones, 0},
        {"retención sin importe",
         [](DatosRecibo& r) {
             r.tipo = 3;
             // An account with a zero amount is refused; only a row lacking both is passed over.
             r.retenciones = {{QStringLiteral("2117 001 001"), Decimal()}};
         },
         "El renglon con cuenta 2117 001 001 No tiene Importe ", Foco::Retenciones, 0},
        {"renglón de cuenta inexistente tras un renglón negativo",
         [](DatosRecibo& r) {
             // A negative line asks for the key only once every line is checked.
             r.renglones = {linea("-5"), linea("10", "5999 999 999")};
         },
         "Los datos contables del renglon 3 estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, sino "
         "favor de corregir",
         Foco::Renglones, 1},
        {"centro de costo inexistente",
         [](DatosRecibo& r) { r.renglones = {linea("10", "5131 311 001", "09 09 009")}; },
         "Los datos contables del renglon 2 estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, sino "
         "favor de corregir",
         Foco::Renglones, 0},
        {"importe sin cuenta tras un renglón vacío",
         [](DatosRecibo& r) {
             // The middle row is blank and skipped, so the 7.00 keeps index 2.
             r.renglones = {linea("10"), linea("0", "", ""), linea("7", "", "")};
         },
         "El renglon con importe de $ 7.00 Tiene los datos de Cuenta o Centro de costo Incompletos ó incorrectos ",
         Foco::Renglones, 2},
        {"renglón sin importe", [](DatosRecibo& r) { r.renglones = {linea("0")}; },
         "El renglon con cuenta 5131 311 001 01 01 001 No tiene Importe ", Foco::Renglones, 0},
        {"factura incompleta",
         [](DatosRecibo& r) {
             Inventario::FacturaEntrada f;
             f.factura = QStringLiteral("X-1");
             f.importe = D("100");
             // A default-constructed invoice counts as blank and is skipped. The second has just a
             // number and an amount, which is not enough, and it is refused for that before its
             // 100 is compared with the receipt's 100.01.
             r.facturas = {Inventario::FacturaEntrada(), f};
         },
         "Los datos de la factura en el renglón 2 estan incorrectos!!, \n Si el renglon es un error, favor de eliminarlo, "
         "de lo contrario corregir.",
         Foco::Facturas, 1},
        {"facturas 0.02 por debajo del total", [this](DatosRecibo& r) { r.facturas = {factura("Y-1", "99.99")}; },
         "El total del recibo no es igual al total de las facturas indicadas. Verifique...", Foco::Facturas, 0},
    };
    for (const CasoRechazo& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.clear();
        // Line and invoice both come to 100.01, so the totals agree until cambia runs. Cases that
        // swap the line for one of 10 no longer match the invoice, yet expect the line's own
        // message: lines are checked before totals are compared.
        DatosRecibo r = recibo(1, 1, {linea("100.01")});
        r.facturas = {factura("Z-1", "100.01")};
        c.cambia(r);
        const std::optional<Recibos::Rechazo> rechazo =
            Recibos::RevisaRecibo(r, Recibos::Modo::Normal, [] { return true; });
        // Stops the test here when nothing was refused, since the checks below dereference the
        // optional.
        ASSERT_TRUE(rechazo);
        EXPECT_EQ(rechazo->mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(int(rechazo->foco), int(c.foco));
        EXPECT_EQ(rechazo->indice, c.indice);
    }
    // One count covers the whole table of cases: a row written by any of them would show here.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
}

TEST_F(RevisaRecibo, InvoicesAreComparedOnlyForTheTypesThatCarryThem)
{
    for (int tipo = 1; tipo <= 9; ++tipo) {
        SCOPED_TRACE(tipo);
        // The line exceeds the invoice by 0.01, the smallest difference in centavos, and that is
        // already enough for a refusal.
        DatosRecibo r = recibo(1, tipo, {linea("1000.01")});
        // Type 2 is refused without this account, which would look like a failed invoice
        // comparison, as only has_value() is examined below.
        if (tipo == 2) r.cuentaXComprobar = QStringLiteral("2112 001 002");
        r.facturas = {factura("T-1", "1000")};
        const bool compara = tipo == 1 || tipo == 3 || tipo == 6;
        EXPECT_EQ(Recibos::RevisaRecibo(r, Recibos::Modo::Normal, {}).has_value(), compara);
    }
    // Withholdings lower the total the invoices must reach.
    DatosRecibo r = recibo(1, 3, {linea("1100")});
    // 1100 - 99.99 = 1000.01, exactly the invoice, so the receipt is accepted.
    r.retenciones = {{QStringLiteral("2117 001 001"), D("99.99")}};
    r.facturas = {factura("T-2", "1000.01")};
    EXPECT_FALSE(Recibos::RevisaRecibo(r, Recibos::Modo::Normal, {}).has_value());
}

// Two gates in sequence: the user must agree to continue, and then the callback must accept the
// key. Failing either one refuses the receipt.
TEST_F(RevisaRecibo, ANegativeLineNeedsTheKey)
{
    DatosRecibo r = recibo(1, 4, {linea("100"), linea("-20", "5121 211 001", "01 01 002")});
    int pedidas = 0;
    // Builds a callback that returns a fixed verdict and counts its calls in pedidas, which it
    // holds by reference.
    const auto clave = [&pedidas](bool valida) {
        return [&pedidas, valida] {
            ++pedidas;
            return valida;
        };
    };
    // Answering No refuses at once, with the focus on the lines, and the key is never requested.
    ui.answer(vbNo);
    std::optional<Recibos::Rechazo> rechazo = Recibos::RevisaRecibo(r, Recibos::Modo::Normal, clave(true));
    ASSERT_TRUE(rechazo);
    EXPECT_EQ(int(rechazo->foco), int(Foco::Renglones));
    EXPECT_EQ(pedidas, 0);
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("Hay un importe negativo en el recibo \n Para grabarlo así, requiere "
                             "Autorización \n\nContinuar  ??"));
    // Each call to RevisaRecibo asks again, so an answer is set before each one. Here the user
    // agrees but the key is rejected: one request, still refused.
    ui.answer(vbYes);
    EXPECT_TRUE(Recibos::RevisaRecibo(r, Recibos::Modo::Normal, clave(false)).has_value());
    EXPECT_EQ(pedidas, 1);
    ui.answer(vbYes);
    EXPECT_FALSE(Recibos::RevisaRecibo(r, Recibos::Modo::Normal, clave(true)).has_value());
}

TEST_F(RevisaRecibo, APreviousYearReceiptNeedsItsJournalEntry)
{
    DatosRecibo r = recibo(1, 4, {linea("10")});
    // Checks r as it stands at each call, since it is captured by reference; an empty string means
    // the receipt was accepted. The callback is left empty because no line is negative.
    const auto mensaje = [&r] {
        const std::optional<Recibos::Rechazo> x = Recibos::RevisaRecibo(r, Recibos::Modo::Anterior, {});
        return x ? x->mensaje : QString();
    };
    // With type and number both missing, one message covers the pair; the date, also missing, is
    // not mentioned until both are present.
    EXPECT_EQ(mensaje(),
              QStringLiteral("Debe indicar los datos  de la póliza con el que se ejercio el recibo oficial"));
    r.tipoPol = QStringLiteral("D");
    EXPECT_EQ(mensaje(), QStringLiteral("Debe indicar el no. de póliza con el que se ejercio el recibo oficial"));
    r.poliza = QStringLiteral("8");
    r.tipoPol.clear();
    EXPECT_EQ(mensaje(), QStringLiteral("Debe indicar el tipo de póliza con el que se ejercio el recibo oficial"));
    r.tipoPol = QStringLiteral("D");
    EXPECT_EQ(mensaje(), QStringLiteral("Debe indicar la fecha ejercido con el que se ejercio el recibo oficial"));
    r.fechaEjercido = QDate(2025, 12, 31);
    EXPECT_EQ(mensaje(), QString());
}

} // namespace
} // namespace talvero::test
