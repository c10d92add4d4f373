// A works contract's life through its writes, on both engines: registration, changes, payments
// and their payment-order number, cancellations; the totals, the panel and the information
// frame; the commitments and the commitment report back to zero when everything is cancelled,
// with budgets validated by account and cost centre and by account alone; a fault at any
// procedure call leaving nothing; two workstations registering at once.
#include "obras_fixture.h"

#include "accounting/presupuesto.h"
#include "core/db/procedures.h"
#include "support/estaciones.h"

#include <QSet>
#include <atomic>

namespace talvero::test {
namespace {

using namespace Obras;

TEST_F(ObrasTest, AContractsLifeMovesItsTotalsAndItsCommitmentAndEndsAtZero)
{
    for (const bool soloCuenta : {false, true}) {
        SCOPED_TRACE(soloCuenta ? "por cuenta" : "por cuenta y centro de costo");
        Parametros.EMP_PttosValidarSoloCuenta = soloCuenta;
        const QString numero = soloCuenta ? QStringLiteral("JC-OP-002/2024") : QStringLiteral("JC-OP-001/2024");
        const qint32 folio = registra("1000", numero);
        EXPECT_EQ(folio, soloCuenta ? 2 : 1);
        // The registration commits on the account alone when budgets are validated by account.
        EXPECT_EQ(comprometido(kCuenta, soloCuenta ? QStringLiteral("") : kCCosto), importe("1000"));

        EXPECT_TRUE(cambio(folio, tipo::Ampliacion, "100").hecho());
        EXPECT_TRUE(cambio(folio, tipo::Reduccion, "30").hecho());
        const Escritura re = cambio(folio, tipo::Reprogramacion, "0");
        ASSERT_TRUE(re.hecho());
        EXPECT_EQ(re.folioInterno, 3);
        const Escritura pagado = pago(folio, "200");
        ASSERT_TRUE(pagado.hecho());
        ASSERT_TRUE(pago(folio, "150").hecho());
        EXPECT_TRUE(RegistraOrdenPago(gCnn, folio, pagado.folioInterno, QStringLiteral("OP-551"), contexto()).hecho());

        EXPECT_EQ(TotalContrato(gCnn, folio), importe("1070"));
        EXPECT_EQ(EjercidoContrato(gCnn, folio), importe("200"));
        EXPECT_EQ(Contratado(gCnn, kCuenta, kCCosto), importe("1070"));
        EXPECT_EQ(EjercidoContratado(gCnn, kCuenta, kCCosto), importe("200"));
        // The commitment: the contract, its enlargement and reduction, less the exercised payment.
        EXPECT_EQ(comprometidoCuenta(), importe("870"));
        const Informacion info = CargarInformacion(gCnn, folio);
        EXPECT_EQ(info.reprogramacion, QStringLiteral("10/04/2024"));
        EXPECT_EQ(info.ampliacion, QStringLiteral("10/04/2024"));
        EXPECT_EQ(info.reduccion, QStringLiteral("10/04/2024"));
        EXPECT_EQ(info.movimiento, QStringLiteral("02/05/2024"));

        // The reduction cancelled: the total and the commitment take it back.
        EXPECT_TRUE(BajaCambio(gCnn, folio, 2, contexto()).hecho());
        EXPECT_EQ(TotalContrato(gCnn, folio), importe("1100"));
        EXPECT_EQ(comprometidoCuenta(), importe("900"));
        const Panel p = CalculaPanel(gCnn, kCuenta, kCCosto, folio, TotalContrato(gCnn, folio));
        // By account alone the account's budget; otherwise the cost centre's with its modification.
        EXPECT_EQ(p.presupuestado, soloCuenta ? importe("6000000") : importe("3850000"));
        EXPECT_EQ(p.contratado, importe("1100"));
        EXPECT_EQ(p.disponible, p.presupuestado - importe("1100"));
        EXPECT_EQ(p.ejercidoContrato, importe("200"));
        EXPECT_EQ(p.saldo, importe("900"));

        // Not while a movement is active.
        const Escritura refusal = BajaContrato(gCnn, folio, contexto());
        EXPECT_EQ(refusal.fin, Fin::Rehusado);
        EXPECT_EQ(refusal.rehuso, kConMovimientos);
        for (const qint32 interno : {4, 5})
            EXPECT_TRUE(BajaPago(gCnn, folio, interno, contexto()).hecho());
        for (const qint32 interno : {1, 3})
            EXPECT_TRUE(BajaCambio(gCnn, folio, interno, contexto()).hecho());
        EXPECT_TRUE(BajaContrato(gCnn, folio, contexto()).hecho());

        EXPECT_EQ(comprometidoCuenta(), Decimal());
        const SumaReporte r = reporte(folio);
        EXPECT_EQ(r.comprometido, Decimal());
        EXPECT_EQ(r.ejercido, Decimal());
        EXPECT_EQ(r.renglones,
                  8); // the contract, the two changes with amounts, the numbered payment, and their cancellations
        EXPECT_EQ(TotalContrato(gCnn, folio), Decimal());
        EXPECT_EQ(CargarInformacion(gCnn, folio).movimiento, QStringLiteral(" "));
    }
    Parametros.EMP_PttosValidarSoloCuenta = false;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(ObrasTest, NumbersFoliosAndTheChecksMadeAtTheWrite)
{
    const qint32 folio = registra();
    EXPECT_EQ(folio, 1);
    // One contract number twice is refused; a cancelled contract's number is free again.
    const Escritura otra = GuardaContrato(gCnn, contrato("50"), contexto());
    EXPECT_EQ(otra.fin, Fin::Rehusado);
    EXPECT_EQ(otra.rehuso, kNumeroUsado);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra")), 1);
    // The window showed folio 1; the contract takes the next free one and says so.
    const Escritura segunda = GuardaContrato(gCnn, contrato("50", QStringLiteral("JC-OP-009")), contexto());
    EXPECT_EQ(segunda.folio, 2);
    EXPECT_TRUE(segunda.folioCambiado);
    EXPECT_TRUE(BajaContrato(gCnn, 2, contexto()).hecho());
    EXPECT_EQ(registra("75", QStringLiteral("JC-OP-009")), 3);

    // Payments against the balance; numbering one above the balance is refused too.
    EXPECT_EQ(pago(folio, "1000.01").rehuso, kPagoMayorSaldo);
    const Escritura p1 = pago(folio, "600"), p2 = pago(folio, "600");
    ASSERT_TRUE(p1.hecho() && p2.hecho()); // each fits the balance while neither is exercised
    EXPECT_TRUE(RegistraOrdenPago(gCnn, folio, p1.folioInterno, QStringLiteral("OP-1"), contexto()).hecho());
    const Escritura mayor = RegistraOrdenPago(gCnn, folio, p2.folioInterno, QStringLiteral("OP-2"), contexto());
    EXPECT_EQ(mayor.rehuso, kPagoMayorSaldo);
    // A number is given once, and never to a cancelled payment.
    EXPECT_EQ(RegistraOrdenPago(gCnn, folio, p1.folioInterno, QStringLiteral("OP-3"), contexto()).rehuso,
              kMovimientoCambiado);
    EXPECT_TRUE(BajaPago(gCnn, folio, p2.folioInterno, contexto()).hecho());
    EXPECT_EQ(BajaPago(gCnn, folio, p2.folioInterno, contexto()).rehuso, kMovimientoCambiado);

    // Internal folios continue after cancelled movements.
    EXPECT_EQ(FolioInternoSiguiente(gCnn, folio), 3);
    // Limits of the changes: the balance is 400.
    EXPECT_EQ(cambio(folio, tipo::Reduccion, "400.01").rehuso, kReduccionMayorSaldo);
    EXPECT_TRUE(cambio(folio, tipo::ReprogReduccion, "400").hecho());
    const Decimal disponible = CalculaPanel(gCnn, kCuenta, kCCosto, folio, Decimal()).disponible;
    EXPECT_EQ(cambio(folio, tipo::Ampliacion, (disponible + importe("0.01")).toString(2).toLatin1().constData()).rehuso,
              kAmpliacionSinDisponible);
    const Escritura amplia = cambio(folio, tipo::ReprogAmpliacion, "300");
    ASSERT_TRUE(amplia.hecho());
    // An enlargement larger than the balance cannot be cancelled: the balance is 300 now...
    EXPECT_TRUE(cambio(folio, tipo::Reduccion, "0.01").hecho());
    EXPECT_EQ(BajaCambio(gCnn, folio, amplia.folioInterno, contexto()).rehuso, kNoCancelaAmpliacion);
    // ... and a reprogramming alone stores its period, the others none.
    const std::optional<Renglon> re = Movimiento(gCnn, folio, 3);
    ASSERT_TRUE(re);
    EXPECT_EQ(re->tipoObra, tipo::ReprogReduccion);
    EXPECT_EQ(re->ejecucionFin, QDate(2024, 11, 30));
    EXPECT_EQ(Movimiento(gCnn, folio, amplia.folioInterno + 1)->ejecucionFin, kSinFecha);
    EXPECT_EQ(Movimiento(gCnn, folio, 1, Clase::Cambios), std::nullopt);
}

// The commitment report keeps the keys whole: the contract's cost centre "01 01 001" (longer
// than two-digit segments would make it) and its budget, and a payment order of the report's
// width; a longer payment order is refused before anything is written.
TEST_F(ObrasTest, TheCommitmentReportStoresItsKeysWhole)
{
    const qint32 folio = registra();
    const Escritura p = pago(folio, "100");
    ASSERT_TRUE(p.hecho());
    struct Caso {
        const char* numero;
        bool registrado;
    } casos[] = {{"OP-2026-001", false}, {"OP-2026-01", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const Escritura e = RegistraOrdenPago(gCnn, folio, p.folioInterno, QString::fromLatin1(c.numero), contexto());
        EXPECT_EQ(e.hecho(), c.registrado);
        if (!c.registrado) {
            EXPECT_EQ(e.rehuso, kOrdenPagoLarga);
        }
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Poliza = ?"),
                         {QString::fromLatin1(c.numero)}),
                  c.registrado ? 1 : 0);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ? AND "
                                    "RCO_CCosto <> ?"),
                     {folio, kCCosto}),
              0);
    EXPECT_GE(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ?"), {folio}),
              2);
    // The year's budget of each row is that of the whole cost centre.
    const Decimal anual = ModContabilidad::PresupuestoModificado(kCuenta, kCCosto, 0);
    ASSERT_GT(anual, Decimal());
    EXPECT_EQ(MenuModulo::NzDecimal(gCnn.execute(QStringLiteral("SELECT MIN(RCO_PresupuestoAnual) FROM "
                                                                "COM_CorviReporteCompromiso WHERE RCO_Folio = ?"),
                                                 {folio})
                                        .value(0)),
              anual);
}

TEST_F(ObrasTest, TheKindsOfAChangeAndTheBudgetItem)
{
    struct Caso {
        int re, am, rd;
        const char* codigo;
        const char* nombre;
    } casos[] = {{1, 0, 0, "RE", "REPROGRAMACION"},
                 {1, 1, 0, "RA", "REPROG-AMPLIACION"},
                 {1, 0, 1, "RR", "REPROG-REDUCCION"},
                 {0, 1, 0, "AM", "AMPLIACION"},
                 {0, 0, 1, "RD", "REDUCCION"},
                 {0, 1, 1, "", ""},
                 {1, 1, 1, "", ""},
                 {0, 0, 0, "", ""}};
    for (const Caso& c : casos) {
        const TipoCambio t = TipoMovto(c.re, c.am, c.rd);
        EXPECT_EQ(t.codigo, QString::fromLatin1(c.codigo)) << c.re << c.am << c.rd;
        EXPECT_EQ(t.nombre, QString::fromLatin1(c.nombre));
    }
    EXPECT_EQ(PartidaPresupuestal(kCuenta, kCCosto, false), QStringLiteral("6151"));
    EXPECT_EQ(PartidaPresupuestal(kCuenta, QStringLiteral("01 01 01 2110"), true), QStringLiteral("2110"));
    EXPECT_EQ(FormatoImporte(importe("1234567.5")), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(LeeImporte(QStringLiteral("$ 1,234.567")), importe("1234.57"));
}

TEST_F(ObrasTest, AFaultAtAnyProcedureCallLeavesNothing)
{
    const qint32 folio = registra();
    const Escritura p = pago(folio, "300");
    ASSERT_TRUE(p.hecho());
    const Decimal antes = comprometidoCuenta();
    const int reportes = reporte(folio).renglones;
    const int renglones = cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra"));
    for (const char* procedimiento : {"COM_Corvi_SPCapturaControldeObra", "COM_Corvi_ComprometePresupuestoObra",
                                      "COM_Corvi_ActualizaReporteCompromisoObra", "GEN_CuentaAcoplada"}) {
        SCOPED_TRACE(procedimiento);
        db::registerProcedure(QString::fromLatin1(procedimiento),
                              [](db::Connection&, const QVariantList&) -> db::Recordset {
                                  throw db::DbError(db::native::Other, QStringLiteral("falla de prueba"));
                              });
        ui.clear();
        EXPECT_EQ(GuardaContrato(gCnn, contrato("10", QStringLiteral("JC-FALLA")), contexto()).fin, Fin::Fallo);
        EXPECT_EQ(ui.messages().size(), 1); // the handler's report
        // Each write that calls the procedure fails whole.
        if (QLatin1String(procedimiento) != QLatin1String("COM_Corvi_SPCapturaControldeObra")) {
            EXPECT_EQ(RegistraOrdenPago(gCnn, folio, p.folioInterno, QStringLiteral("OP-9"), contexto()).fin,
                      Fin::Fallo);
            EXPECT_EQ(cambio(folio, tipo::Ampliacion, "50").fin, Fin::Fallo);
        }
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra")), renglones);
        EXPECT_EQ(
            cuenta(QStringLiteral(
                "SELECT COUNT(*) FROM COM_Corvi_ControldeObra WHERE OBR_TipoObra = 'PG' AND TRIM(OBR_NoOrdendePago) <> ''")),
            0);
        EXPECT_EQ(comprometidoCuenta(), antes);
        EXPECT_EQ(reporte(folio).renglones, reportes);
        registerAccountingProcedures();
        registerContractsProcedures();
    }
    // With the procedures back the same writes go through.
    EXPECT_TRUE(RegistraOrdenPago(gCnn, folio, p.folioInterno, QStringLiteral("OP-9"), contexto()).hecho());
}

TEST_F(ObrasTest, TwoWorkstationsRegisteringAtOnceGetTwoFolios)
{
    if (!usingPostgres()) GTEST_SKIP() << "two connections at once: the PostgreSQL run";
    qint32 folios[2] = {0, 0};
    Contexto c = contexto();
    c.presupuestoAnual = importe("3850000"); // each workstation has it from its panel
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const Escritura e = GuardaContrato(cnn, contrato("500", QStringLiteral("JC-EST-%1").arg(n)), c);
        if (!e.hecho()) throw std::runtime_error("no se grabó");
        folios[n] = e.folio;
    });
    EXPECT_EQ(QSet<qint32>({folios[0], folios[1]}), QSet<qint32>({1, 2}));
    EXPECT_EQ(comprometido(kCuenta, kCCosto), importe("1000"));
    // The same contract number from both: one of them is refused.
    std::atomic<int> grabados{0};
    DosEstacionesALaVez([&](int, db::Connection& cnn) {
        if (GuardaContrato(cnn, contrato("500", QStringLiteral("JC-MISMO")), c).hecho()) ++grabados;
    });
    EXPECT_EQ(grabados.load(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra WHERE OBR_Contrato = 'JC-MISMO'")),
              1);
}

} // namespace
} // namespace talvero::test
