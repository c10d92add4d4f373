// The cheque hand-overs: a cheque's road from generated to the cashier to the supplier and back
// as a table of steps, the refusals of Grabar, the list number taken under its key, a shown list
// only reprinted, a row whose cheque changed since it was loaded refused whole, two workstations
// putting one cheque on two lists, and the golden pages of both printouts.
#include "../accounting/polizas_fixture.h"

#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "payables/entregacheques.h"
#include "support/estaciones.h"
#include "support/golden.h"

#include <QMutex>
#include <atomic>

namespace talvero::test {
namespace {

namespace EC = EntregaCheques;

class EntregaChequesTest : public PolizasTest {
protected:
    void cheque(int folio, const char* estatus, const char* total, const char* beneficiario, int noPoliza = 0,
                const QDate& fecha = QDate(2024, 3, 25))
    {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, "
                                    "CHE_CtaBanco, CHE_NoCheque, CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, "
                                    "CHE_Total, CHE_Estatus) VALUES (?, ?, 'E', ?, '1112 001 001', ?, '2112 001 001', "
                                    "'PAGO', ?, ?, ?)"),
                     {folio, dt(fecha), noPoliza ? noPoliza : folio + 100, folio + 900, QString::fromUtf8(beneficiario),
                      v(total), QString::fromLatin1(estatus)});
    }
    // The cheques as the window would hold them: read back from the table.
    QList<EC::Renglon> renglones(const QList<int>& folios)
    {
        QList<EC::Renglon> l;
        const QList<EC::Renglon> todos = EC::CargaChequesGenerados(gCnn, {}) + EC::CargaCheques(gCnn, {});
        for (int f : folios) {
            EC::Renglon r;
            for (const EC::Renglon& x : todos)
                if (x.folio == f) r = x;
            if (r.folio == 0) r.folio = f; // no longer loadable: the window still shows it
            l << r;
        }
        return l;
    }
    // "1G 2C 3E": every cheque with its state, by folio.
    static QString estados()
    {
        QStringList l;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT CHE_Folio, CHE_Estatus FROM CXP_Cheques ORDER BY 1"));
             !rs.eof(); rs.moveNext())
            l << QString::number(MenuModulo::NzLargo(rs.value(0))) + MenuModulo::NzTexto(rs.value(1));
        return l.join(u' ');
    }
    // "1:1 1:2B": list and cheque with the handover row's state when not ''.
    static QString listas()
    {
        QStringList l;
        for (db::Recordset rs = gCnn.execute(QStringLiteral(
                 "SELECT CHC_Folio, CHC_FolioCheque, CHC_Estatus FROM CXP_ChequesEntCaja ORDER BY 1, 2"));
             !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1:%2%3")
                     .arg(MenuModulo::NzLargo(rs.value(0)))
                     .arg(MenuModulo::NzLargo(rs.value(1)))
                     .arg(MenuModulo::NzTexto(rs.value(2)).trimmed());
        return l.join(u' ');
    }
    static qlonglong cuenta(const char* sql)
    {
        return MenuModulo::NzLargo(gCnn.execute(QString::fromLatin1(sql)).value(0));
    }
    static QList<qint32> folios(const QList<EC::Renglon>& l)
    {
        QList<qint32> f;
        for (const EC::Renglon& r : l)
            f << r.folio;
        return f;
    }
};

// The states of the cheques and of the handover rows through every hand-over and its undoing.
TEST_F(EntregaChequesTest, AChequeGoesToTheCashierToTheSupplierAndBack)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO");
    cheque(2, "G", "250.50", "QUÍMICOS DEL NORTE");
    cheque(3, "G", "75.00", "TALLER EL PISTÓN");
    const QDate dia(2024, 3, 27);
    using E = EC::Escritura::Estado;

    ASSERT_EQ(EC::GuardaLista(gCnn, 1, QDate(2024, 3, 26), renglones({1, 2}), false, "1,250.50").estado, E::Escrita);
    EXPECT_EQ(estados(), u"1C 2C 3G");
    EXPECT_EQ(listas(), u"1:1 1:2");
    EXPECT_EQ(folios(EC::CargaChequesGenerados(gCnn, {})), QList<qint32>{3});
    EXPECT_EQ(folios(EC::CargaCheques(gCnn, {})), (QList<qint32>{1, 2}));
    // The handover row copies the cheque as stored.
    const std::optional<EC::Lista> lista = EC::LeeLista(gCnn, 1);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->fecha, QDate(2024, 3, 26));
    EXPECT_EQ(lista->renglones.at(1).beneficiario, u"QUÍMICOS DEL NORTE");
    EXPECT_EQ(lista->renglones.at(1).importe, dec("250.50"));
    EXPECT_EQ(lista->renglones.at(1).numero, 102);

    ASSERT_EQ(EC::GuardaDia(gCnn, dia, renglones({1}), "1,000.00").estado, E::Escrita);
    EXPECT_EQ(estados(), u"1E 2C 3G");
    EXPECT_EQ(listas(), u"1:1E 1:2");
    EXPECT_EQ(folios(EC::CargaCheques(gCnn, {})), QList<qint32>{2});
    // A delivered cheque blocks the cancel of its list: nothing moves.
    EXPECT_EQ(EC::CancelaListaGuardada(gCnn, 1, "1,250.50"), EC::Cancelacion::ConEntregados);
    EXPECT_EQ(estados(), u"1E 2C 3G");

    // The day reopened without cheque 1 and with cheque 2: 1 back at the cashier, 2 delivered.
    ASSERT_EQ(EC::GuardaDia(gCnn, dia, renglones({2}), "250.50").estado, E::Escrita);
    EXPECT_EQ(estados(), u"1C 2E 3G");
    EXPECT_EQ(listas(), u"1:1 1:2E");
    EXPECT_EQ(folios(EC::LeeDia(gCnn, dia)), QList<qint32>{2});
    EXPECT_EQ(folios(EC::CargaCheques(gCnn, {})), QList<qint32>{1});

    // Emptied, the day frees both; the list's cancel returns its cheques to generated.
    ASSERT_EQ(EC::GuardaDia(gCnn, dia, {}, "0.00").estado, E::Escrita);
    EXPECT_EQ(estados(), u"1C 2C 3G");
    EXPECT_EQ(EC::CancelaListaGuardada(gCnn, 1, "1,250.50"), EC::Cancelacion::Cancelada);
    EXPECT_EQ(estados(), u"1G 2G 3G");
    EXPECT_EQ(listas(), u"1:1B 1:2B");
    EXPECT_TRUE(EC::LeeLista(gCnn, 1)->cancelada);
    EXPECT_EQ(EC::CancelaListaGuardada(gCnn, 1, "1,250.50"), EC::Cancelacion::YaCancelada);
    EXPECT_EQ(EC::CancelaListaGuardada(gCnn, 9, "0.00"), EC::Cancelacion::SinLista);
    // A cheque of a cancelled list is not at the cashier any more.
    EXPECT_TRUE(EC::CargaCheques(gCnn, {}).isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento IN (10, 11)"), 5);
}

// The filter boxes narrow the cheques; a number of 0 sets no condition.
TEST_F(EntregaChequesTest, TheFiltersNarrowTheChequesThatCanBeAdded)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO", 501);
    cheque(2, "G", "250.50", "QUÍMICOS DEL NORTE", 502);
    cheque(3, "C", "75.00", "TALLER EL PISTÓN");
    const struct {
        EC::Filtro filtro;
        QList<qint32> esperados;
    } casos[] = {
        {{}, {1, 2}},
        {{"E", "0", "0", "", ""}, {1, 2}},
        {{"D", "", "", "", ""}, {}},
        {{"", "502", "", "", ""}, {2}},
        {{"", "", "901", "", ""}, {1}},
        {{"", "", "", "", "NORTE"}, {2}},
        {{"", "", "", "AG", ""}, {1, 2}},
        {{"", "", "", "PAGO'; DROP", ""}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.filtro.tipo + u'|' + c.filtro.numero + u'|' + c.filtro.cheque + u'|' + c.filtro.beneficiario)
                         .toStdString());
        EXPECT_EQ(folios(EC::CargaChequesGenerados(gCnn, c.filtro)), c.esperados);
    }
}

// Grabar's refusals, each with its message and the control it sends the focus to; nothing written.
TEST_F(EntregaChequesTest, GrabarRefusesWhatCannotBeSaved)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO");
    const QList<EC::Renglon> uno = renglones({1});
    const struct {
        EC::Entrega entrega;
        const char* folio;
        const char* fecha;
        bool cancelada;
        QList<EC::Renglon> renglones;
        const char* total;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {EC::Entrega::Caja, "0", "26/03/2024", false, uno, "1,000.00", "Debe indicar el folio.", "txtFolio"},
        {EC::Entrega::Caja, "1", "31/02/2024", false, uno, "1,000.00",
         "Debe indicar la fecha de la entrega de los cheques a caja.", "txtFecha"},
        {EC::Entrega::Caja, "1", "26/03/2024", false, {}, "0.00", "Debe seleccionar por lo menos un cheque.", "fg"},
        {EC::Entrega::Caja, "1", "26/03/2024", true, uno, "1,000.00",
         "El listado de cheques entregados a caja está cancelado.", "txtFolio"},
        {EC::Entrega::Proveedor, "", "", false, uno, "1,000.00",
         "Debe indicar la fecha de la entrega de los cheques al proveedor.", "txtFecha"},
        {EC::Entrega::Proveedor, "", "27/03/2024", false, {}, "0.00", "Debe seleccionar por lo menos un cheque.", "fg"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ui.clear();
        const EC::Captura captura{c.entrega, c.folio, c.fecha, false, c.cancelada, c.renglones, c.total};
        const EC::Resultado r = EC::Graba(gCnn, captura, sPrinter());
        EXPECT_FALSE(r.hecho);
        EXPECT_EQ(r.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, EC::DiferenciasDe(c.entrega).titulo);
    }
    EXPECT_EQ(estados(), u"1G");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja"), 0);
}

// A stored delivery day's only cheque is taken off through Grabar: the day is saved empty and the
// cheque is back at the cashier, listed again.
TEST_F(EntregaChequesTest, TheOnlyChequeOfADeliveryDayCanBeTakenOff)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO");
    using E = EC::Escritura::Estado;
    ASSERT_EQ(EC::GuardaLista(gCnn, 1, QDate(2024, 3, 26), renglones({1}), false, "1,000.00").estado, E::Escrita);
    const EC::Captura entregado{EC::Entrega::Proveedor, "", "27/03/2024", false, false, renglones({1}), "1,000.00"};
    ASSERT_TRUE(EC::Graba(gCnn, entregado, sPrinter()).hecho);
    ASSERT_EQ(estados(), u"1E");
    EXPECT_TRUE(EC::CargaCheques(gCnn, {}).isEmpty());
    ui.clear();
    const EC::Captura vaciado{EC::Entrega::Proveedor, "", "27/03/2024", false, false, {}, "0.00"};
    EXPECT_TRUE(EC::Graba(gCnn, vaciado, sPrinter()).hecho);
    EXPECT_FALSE(ui.messages().contains(QStringLiteral("Debe seleccionar por lo menos un cheque.")));
    EXPECT_EQ(estados(), u"1C");
    EXPECT_EQ(listas(), u"1:1");
    EXPECT_TRUE(EC::LeeDia(gCnn, QDate(2024, 3, 27)).isEmpty());
    EXPECT_EQ(folios(EC::CargaCheques(gCnn, {})), QList<qint32>{1});
}

// A new list whose number another workstation took meanwhile is stored under the next one, named;
// a shown list is only printed again, without the success message.
TEST_F(EntregaChequesTest, ANewListTakesTheNextNumberAndAShownListIsOnlyReprinted)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO");
    cheque(2, "G", "250.50", "QUÍMICOS DEL NORTE");
    ASSERT_EQ(EC::GuardaLista(gCnn, 1, QDate(2024, 3, 26), renglones({1}), false, "1,000.00").folio, 1);

    const EC::Captura nueva{EC::Entrega::Caja, "1", "26/03/2024", false, false, renglones({2}), "250.50"};
    EC::Resultado r = EC::Graba(gCnn, nueva, sPrinter());
    EXPECT_TRUE(r.hecho);
    EXPECT_EQ(r.folio, 2);
    EXPECT_EQ(ui.lastMessage().text, u"Listado de cheques entregados a caja guardado con éxito.\rEl folio 1 ya ha sido "
                                     u"utilizado por otro listado. El listado se guardó con el folio: 2");
    EXPECT_EQ(listas(), u"1:1 2:2");
    EXPECT_TRUE(ImpresoActual().contains(u"  Folio: 2\n")) << ImpresoActual().toStdString();

    ui.clear();
    const EC::Captura mostrada{EC::Entrega::Caja, "1", "26/03/2024", true, false, renglones({1}), "1,000.00"};
    r = EC::Graba(gCnn, mostrada, sPrinter());
    EXPECT_TRUE(r.hecho);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(listas(), u"1:1 2:2");
    EXPECT_TRUE(ImpresoActual().contains(u"PAPELERÍA DEL CENTRO"));
}

// A row whose cheque is no longer in the state it was loaded in is refused and named; the save
// writes nothing at all.
TEST_F(EntregaChequesTest, AChequeChangedSinceItWasLoadedRefusesTheWholeSave)
{
    cheque(1, "G", "1000.00", "PAPELERÍA DEL CENTRO");
    cheque(2, "G", "250.50", "QUÍMICOS DEL NORTE");
    const QList<EC::Renglon> ambos = renglones({1, 2});
    gCnn.execute(QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'B' WHERE CHE_Folio = 2"));

    const EC::Captura c{EC::Entrega::Caja, "1", "26/03/2024", false, false, ambos, "1,250.50"};
    const EC::Resultado r = EC::Graba(gCnn, c, sPrinter());
    EXPECT_FALSE(r.hecho);
    EXPECT_EQ(r.quitados, QList<qint32>{2});
    EXPECT_TRUE(ui.lastMessage().text.startsWith(u"Ya no están como generados los cheques: 2 "));
    EXPECT_EQ(estados(), u"1G 2B");
    EXPECT_EQ(listas(), QString());

    // On the delivery side: a cheque whose list was cancelled after the day was loaded.
    ASSERT_EQ(EC::GuardaLista(gCnn, 1, QDate(2024, 3, 26), renglones({1}), false, "1,000.00").estado,
              EC::Escritura::Estado::Escrita);
    const QList<EC::Renglon> enCaja = renglones({1});
    ASSERT_EQ(EC::CancelaListaGuardada(gCnn, 1, "1,000.00"), EC::Cancelacion::Cancelada);
    const EC::Escritura e = EC::GuardaDia(gCnn, QDate(2024, 3, 27), enCaja, "1,000.00");
    EXPECT_EQ(e.estado, EC::Escritura::Estado::Rechazada);
    EXPECT_EQ(e.quitados, QList<qint32>{1});
    EXPECT_EQ(estados(), u"1G 2B");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntProv"), 0);
}

// A list or a day costs the same few round trips on a server for three cheques as for forty,
// every cheque's rows written; a cheque named twice is refused as one another list took.
TEST_F(EntregaChequesTest, AListOfManyChequesIsWrittenInTheRoundTripsOfAFew)
{
    QList<int> pocos, muchos;
    for (int f = 1; f <= 43; ++f) {
        cheque(f, "G", "100.00", "PAPELERÍA DEL CENTRO");
        (f <= 3 ? pocos : muchos) << f;
    }
    const auto guarda = [&](qint32 lista, const QList<int>& cheques, const QDate& dia) {
        const QList<EC::Renglon> l = renglones(cheques);
        const QString total = EC::TextoTotal(EC::Total(l));
        const quint64 antes = gCnn.roundTrips();
        const EC::Escritura caja = EC::GuardaLista(gCnn, lista, QDate(2024, 3, 26), l, false, total);
        EXPECT_EQ(caja.estado, EC::Escritura::Estado::Escrita) << caja.rechazo.toStdString();
        const EC::Escritura entrega = EC::GuardaDia(gCnn, dia, renglones(cheques), total);
        EXPECT_EQ(entrega.estado, EC::Escritura::Estado::Escrita) << entrega.rechazo.toStdString();
        return gCnn.roundTrips() - antes;
    };
    const quint64 viajesPocos = guarda(1, pocos, QDate(2024, 3, 27));
    EXPECT_EQ(guarda(2, muchos, QDate(2024, 3, 28)), viajesPocos);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_Cheques WHERE CHE_Estatus = 'E'"), 43);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja WHERE CHC_Folio = 2 AND CHC_Estatus = 'E'"), 40);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntProv WHERE CHP_Fecha = '2024-03-28 00:00:00'"), 40);

    cheque(50, "G", "10.00", "QUÍMICOS DEL NORTE");
    const EC::Escritura doble = EC::GuardaLista(gCnn, 3, QDate(2024, 3, 26), renglones({50, 50}), false, "20.00");
    EXPECT_EQ(doble.estado, EC::Escritura::Estado::Rechazada);
    EXPECT_EQ(doble.quitados, QList<qint32>{50});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja WHERE CHC_Folio = 3"), 0);
}

// Two workstations at once: one cheque put on two lists is stored by one only; two new lists
// proposed the same number get two numbers.
TEST_F(EntregaChequesTest, DosEstacionesALaVez)
{
    for (int f = 1; f <= 5; ++f)
        cheque(f, "G", "100.00", "PAPELERÍA DEL CENTRO");
    const QList<EC::Renglon> todos = renglones({1, 2, 3, 4, 5});
    std::atomic<int> escritas{0};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const EC::Escritura e =
            EC::GuardaLista(cnn, 10 + n, QDate(2024, 3, 26), {todos.at(0), todos.at(1 + n)}, false, "200.00");
        if (e.estado == EC::Escritura::Estado::Escrita) ++escritas;
    });
    EXPECT_EQ(escritas.load(), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja WHERE CHC_FolioCheque = 1"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja"), 2);

    QMutex mutex;
    QList<qint32> numeros;
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const EC::Escritura e = EC::GuardaLista(cnn, 20, QDate(2024, 3, 26), {todos.at(3 + n)}, false, "100.00");
        QMutexLocker l(&mutex);
        numeros << e.folio;
    });
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (QList<qint32>{20, 21}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXP_ChequesEntCaja WHERE CHC_Folio IN (20, 21)"), 2);
}

TEST_F(EntregaChequesTest, BothListsPrintTheirGoldenPages)
{
    cheque(1, "G", "18560.00", "TUBOS Y CONEXIONES DEL BAJÍO S.A. DE C.V.");
    cheque(2, "G", "1234567.89",
           "MEDIDORES Y VÁLVULAS DE OCCIDENTE S.A. DE C.V., SUCURSAL GUADALAJARA Y ZONA METROPOLITANA");
    cheque(3, "G", "0.50", "AGREGADOS EL CERRITO");
    const QList<EC::Renglon> tres = renglones({1, 2, 3});
    EC::Imprime(sPrinter(), EC::Entrega::Caja, 7, QDate(2024, 3, 26), true, tres);
    ComparaConGolden(QStringLiteral("entrega_caja"), QStringLiteral("payables"));
    EC::Imprime(sPrinter(), EC::Entrega::Proveedor, 0, QDate(2024, 3, 27), false, tres.mid(0, 2));
    ComparaConGolden(QStringLiteral("entrega_proveedor"), QStringLiteral("payables"));
}

} // namespace
} // namespace talvero::test
