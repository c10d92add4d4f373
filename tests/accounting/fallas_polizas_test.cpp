// The daily journal posting of each kind failed at each of its statements in turn, in each way
// the engine fails (tests/support/barrido.h): a day is posted whole on both databases or not at
// all, or left as the two-database protocol documents for the next run to settle, and the clerk
// is told which.
#include "polizas_fixture.h"

#include "accounting/dosbases.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

// Sweeps the posting of one day, once for each kind in kPolizas, with failures injected by
// BarreFallas. A kind's function first writes the documents that its window would post on kDia;
// the test then hands the sweep the posting itself, the texts that may be shown for each outcome,
// the settling step and the second database. The failure text spells this date out as 16/09/2024,
// so the two must change together.
const QDate kDia{2024, 9, 16};

// Declared ahead because each needs the other: Poliza takes the fixture in a function pointer, and
// the fixture is parameterized by Poliza.
class FallasPolizasTest;

// One kind of posting: its window's definition and the documents of the day it posts.
struct Poliza {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* nombre;
    const char* ventana;
    const char* operacion;
    // A plain function pointer, so the lambdas in the table can't capture anything; what they need
    // comes through the fixture or globals.
    void (*documentos)(FallasPolizasTest& t);
};

// The table's lambdas and ordenConPresupuesto are not members, so the inherited writers are made
// public here for them to call.
class FallasPolizasTest : public PolizasTest, public ::testing::WithParamInterface<Poliza> {
public:
    // The fixture's writers, for the kinds' documents.
    using PolizasTest::entrada;
    using PolizasTest::factura;
    using PolizasTest::orden;
    using PolizasTest::requisicion;
    // Writes to the company database, while presupuestoDe registers its account through conta, on
    // the accounting side.
    void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }
    void presupuestoDe(const char* cuenta, const char* importe)
    {
        conta->cuenta(QString::fromLatin1(cuenta), QStringLiteral("MATERIALES DE OFICINA"));
        presupuesto(QString::fromLatin1(cuenta), {}, QStringLiteral("P"), cadaMes(QString::fromLatin1(importe)));
    }
    // Gives each budget moment its charge and credit accounts, for the four kinds that post by
    // moment. The moments chain: PAGADO credits 8271, the account that EJERCIDO charges.
    void momentos()
    {
        ejecuta(QStringLiteral(
            "INSERT INTO CON_CuentasMomento (EMP_Clave, CMO_Momento, CMO_CuentaCargo, CMO_CuentaAbono) VALUES "
            "(1, 'COMPROMETIDO', '8251 001', '8241 001'), (1, 'CTASORDEN', '7111', '7211'), "
            "(1, 'EJERCIDO', '8271', '8261'), (1, 'PAGADO', '8281', '8271')"));
    }
};

// The commitment repeats the order's account, cost centre and month (202409) and its 116, so that
// the receipt has a matching row to release.
void ordenConPresupuesto(FallasPolizasTest& t, int folio)
{
    t.orden(folio, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "100", "116"}});
    t.ejecuta(
        QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) "
                       "VALUES ('5121 001 001', '01 001', 202409, 116)"));
}

const Poliza kPolizas[] = {
    {"Entradas", "Cont_GenPoliza", "GenerarPolizaEntradaNueva",
     [](FallasPolizasTest& t) {
         // The receipt releases its order's commitment, whose report names the account's budget.
         t.presupuestoDe("5121 001 001", "1000");
         Parametros.EMP_PttosValidarSoloCuenta = true;
         // Order 100 is dated the 2nd, leaving only receipt 10, which names it, on the day posted.
         ordenConPresupuesto(t, 100);
         t.entrada(10, kDia, 100, {{"P1", 1, "100", "116"}});
         t.factura(1, 10, "F-10");
     }},
    {"Salidas", "Cont_GenPoliza", "GenerarPolizaSalida",
     [](FallasPolizasTest& t) {
         t.requisicion(61, kDia, 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "50"}});
     }},
    {"PagosCaja", "Cont_PolizaPagosCaja", "",
     [](FallasPolizasTest& t) {
         // Folio 200 ties the order, its payment request and the cash payment together; only the
         // payment falls on kDia.
         t.orden(200, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "116", "116"}});
         t.ejecuta(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (200, ?)"),
                   {dt(QDate(2024, 9, 3))});
         t.factura(3, 200, "OC-1");
         t.ejecuta(QStringLiteral("INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_FolioDoc, "
                                  "CPD_Beneficiario, CPD_CtaProveedor, CPD_Total, CPD_Estatus) VALUES (?, 1, 200, "
                                  "'PAPELERÍA DEL CENTRO', '2112 001 001', 116, '')"),
                   {dt(kDia)});
     }},
    {"RecibosOficiales", "Cont_PolizaRO", "",
     [](FallasPolizasTest& t) {
         t.presupuestoDe("5121 001 001", "1000");
         t.ejecuta(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_Beneficiario, "
                                  "SPA_FechaComprometido, SPA_Tipo, SPA_CuentaProv, SPA_Estatus) VALUES (300, "
                                  "'MARTHA RÍOS', ?, 1, '2112 001 009', '')"),
                   {dt(kDia)});
         t.ejecuta(
             QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, "
                            "SPD_Partida, SPD_ImporteActual) VALUES (300, '5121 001 001', '02 01', '2111', 100)"));
     }},
    {"OrdenesDirectas", "Cont_PolizaOCDirecta", "",
     [](FallasPolizasTest& t) {
         t.presupuestoDe("5121 001 001", "1000");
         Parametros.EMP_PttosValidarSoloCuenta = true;
         // The order is from the 2nd, and it is the payment request, dated kDia, that brings it
         // into the day. In the Compromiso kind the order itself carries kDia.
         t.orden(500, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "100", "116"}});
         t.ejecuta(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (500, ?)"),
                   {dt(kDia)});
     }},
    {"Compromiso", "Cont_PolizaCompromiso", "",
     [](FallasPolizasTest& t) {
         t.momentos();
         t.orden(700, kDia, {{"P1", "5121 001 001", "01 001", "100", "116"}});
     }},
    {"CuentasDeOrden", "Cont_PolizaCtasOrden", "",
     [](FallasPolizasTest& t) {
         // Same documents as Compromiso: only the window differs.
         t.momentos();
         t.orden(700, kDia, {{"P1", "5121 001 001", "01 001", "100", "116"}});
     }},
    {"Ejercido", "Cont_PolizaCtasOrdenEjercido", "",
     [](FallasPolizasTest& t) {
         t.momentos();
         // This receipt names no order, unlike the one in Entradas, which gives 100.
         t.entrada(80, kDia, std::nullopt, {{"P1", 1, "100", "116"}});
     }},
    {"Pagado", "Cont_PolizaPagado", "",
     [](FallasPolizasTest& t) {
         t.momentos();
         t.ejecuta(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImportePagado, "
                                  "PAG_FechaPoliza) VALUES (810, 'T', 300, ?)"),
                   {dt(kDia)});
     }},
};

// The documents are written before the sweep begins and prepara is empty, so the statements made
// to fail belong to the posting and not to the seeding.
TEST_P(FallasPolizasTest, ADayIsPostedWholeOrNotAtAll)
{
    const Poliza& p = GetParam();
    p.documentos(*this);
    const DefinicionPoliza& d = definicion(p.ventana, p.operacion);
    // With a range of a single day, losing that day also means that no entry was generated, which
    // is why both failure texts are listed below.
    const EntradaPoliza e = entradaPoliza(QStringLiteral("1"), kDia, kDia);
    Guardado g;
    g.prepara = [] {};
    // The result is dropped: the outcome is judged by the messages and by what the databases hold.
    // d and e are captured by reference and must outlive the sweep.
    g.guarda = [&] { GeneraPolizasDiarias(d, e); };
    g.exito = {d.textoExito};
    g.fracaso = {QStringLiteral("No se generó la póliza del día 16/09/2024; no se guardó nada de ese día."),
                 QStringLiteral("No se generó ninguna póliza; no se guardó nada.")};
    g.incierto = {QStringLiteral("la siguiente generación de pólizas la deja completa o la deshace")};
    // Does what the next posting would do first with an entry left pending. It opens and closes
    // the link itself because the settling works on the open accounting connection.
    g.salda = [] {
        ModContabilidad::AbreConexionContable();
        SaldaPolizasEnProceso();
        ModContabilidad::CierraConexionContable();
    };
    // The posting writes to two databases, so the accounting one is named here to be covered along
    // with the company's.
    g.otras = {conta->info()};
    const Barrido b = BarreFallas(ui, g);
    // Guards against an empty pass: if the documents were not picked up, the posting would have
    // little to run and the sweep would prove nothing.
    EXPECT_GT(b.sentencias, 5);
}

INSTANTIATE_TEST_SUITE_P(CadaPoliza, FallasPolizasTest, ::testing::ValuesIn(kPolizas),
                         [](const ::testing::TestParamInfo<Poliza>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace talvero::test
