// The debts of earlier years: which documents of the earlier year's database are still to be paid,
// their copies here with the account mapping, the marks there, a second run that moves nothing
// twice, a stale listing refused, a failure half-way that leaves both databases as they were, an
// order delivered in parts carried with its unpaid deliveries and payable by delivery, the
// settlement of marks a stop left pending, the stored password and the account list.
#include "adefas_fixture.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/db/sessionlock.h"
#include "payables/pagos_revision.h"
#include "support/estaciones.h"
#include "support/testdb.h"

namespace talvero::test {
namespace {

TEST_F(AdefasTest, OnlyLiveUnpaidDocumentsOfTheYearAreListedWithTheirUnpaidInvoices)
{
    documentos();
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2023)),
              u"OC 501 - 2112 001 001 1740.00; OC 502 - 2112 001 002 300.00; RO 701 R-701 2112 001 002 3180.00");
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2022)), u"OC 507 - 2112 001 001 80.00");
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2024)), u"");
}

TEST_F(AdefasTest, ATransferCopiesTheDocumentsWithTheMappedAccountAndASecondRunMovesNothing)
{
    documentos();
    ASSERT_FALSE(ADEFAS::GuardaCuentas(gCnn, {{"2112 001 002", "2119 001 001"}}));
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    const ADEFAS::Resultado r = ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion);
    EXPECT_EQ(r.traspasados, 3);
    EXPECT_EQ(r.yaEstaban, 0);
    EXPECT_EQ(copias(),
              u"2023|501|PAPELERÍA DEL CENTRO|2112 001 001|1740.00; 2023|502|QUÍMICOS DEL NORTE|2119 001 001|300.00"
              u" / 701|R-701|2119 001 001|480.00|300.00"
              u" / 1|501|A-501|1740.00|0; 1|502|B-502|300.00|0; 2|701|H-701|3180.00|0");
    EXPECT_EQ(marcas(), u"1|501|T; 1|502|T; 2|701|T");
    // Nothing is listed again, and the same listing carried over once more is refused whole.
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2023)), u"");
    const QString antes = copias();
    try {
        ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion);
        ADD_FAILURE() << "a stale listing was carried over";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), u"La orden de compra 501 de 2023 cambió: ya está pagado, cancelado o traspasado. "
                                   u"Consulte de nuevo.");
    }
    EXPECT_EQ(copias(), antes);
    EXPECT_EQ(marcas(), u"1|501|T; 1|502|T; 2|701|T");
}

TEST_F(AdefasTest, ADocumentPaidSinceItWasListedRefusesTheTransferOnBothSides)
{
    documentos();
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    origen.execute(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1 WHERE CXP_Factura = 'H-701'"));
    EXPECT_THROW(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion), db::DbError);
    EXPECT_EQ(copias(), u" /  / ");
    EXPECT_EQ(marcas(), u"");
}

TEST_F(AdefasTest, AFailureOnThisSideLeavesBothDatabasesAsTheyWereAndTheTransferWorksAfterwards)
{
    documentos();
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    // The last copy's invoice fails: the orders and receipt written before it go too.
    for (const char* tabla : {"CXP_ADEFASDetalleFacturas", "CXP_ADEFASRecibos"}) {
        SCOPED_TRACE(tabla);
        fallaEn(QString::fromLatin1(tabla), QStringLiteral("INSERT"));
        EXPECT_THROW(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion), db::DbError);
        quitaFalla(QString::fromLatin1(tabla), QStringLiteral("INSERT"));
        EXPECT_EQ(copias(), u" /  / ");
        EXPECT_EQ(marcas(), u"");
        EXPECT_EQ(ADEFAS::PorTraspasar(origen, 2023).size(), 3);
    }
    EXPECT_EQ(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion).traspasados, 3);
    EXPECT_EQ(marcas(), u"1|501|T; 1|502|T; 2|701|T");
}

// An order delivered in parts carries its deliveries still to be paid, with their receipts'
// invoices, in the same transfer; a failure while they are written leaves both databases as they
// were, and a second run moves nothing twice.
TEST_F(AdefasTest, AnOrderDeliveredInPartsCarriesItsUnpaidDeliveriesWithTheirInvoices)
{
    ordenEnPartes();
    ASSERT_FALSE(ADEFAS::GuardaCuentas(gCnn, {{"2112 001 001", "2119 001 001"}}));
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    EXPECT_EQ(lista(listados), u"OC 520 - 2112 001 001 1160.00");

    for (const char* tabla : {"CXP_ADEFASOrdenesParcialidades", "CXP_ADEFASDetalleFacturas"}) {
        SCOPED_TRACE(tabla);
        fallaEn(QString::fromLatin1(tabla), QStringLiteral("INSERT"));
        EXPECT_THROW(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion), db::DbError);
        quitaFalla(QString::fromLatin1(tabla), QStringLiteral("INSERT"));
        EXPECT_EQ(copias(), u" /  / ");
        EXPECT_EQ(entregas(), u"");
        EXPECT_EQ(marcas(), u"");
        EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2023)), u"OC 520 - 2112 001 001 1160.00");
    }

    EXPECT_EQ(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion).traspasados, 1);
    // The paid delivery and the one whose invoice was cancelled stay behind.
    EXPECT_EQ(entregas(), u"2023|520|1|8101|PAPELERÍA DEL CENTRO|2119 001 001|1160.00");
    EXPECT_EQ(copias(), u"2023|520|PAPELERÍA DEL CENTRO|2119 001 001|1856.00 /  / 3|8101|K-8101|1160.00|0");
    EXPECT_EQ(marcas(), u"1|520|T");

    // Nothing is listed again, and the same listing carried over once more is refused whole.
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2023)), u"");
    EXPECT_THROW(ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion), db::DbError);
    EXPECT_EQ(entregas(), u"2023|520|1|8101|PAPELERÍA DEL CENTRO|2119 001 001|1160.00");
    EXPECT_EQ(copias(), u"2023|520|PAPELERÍA DEL CENTRO|2119 001 001|1856.00 /  / 3|8101|K-8101|1160.00|0");
}

// Carried over, the order is paid as "OC Ant." by delivery, as it was paid there: its delivery
// left to pay is found with its amount, the whole order and the delivery paid there are not.
TEST_F(AdefasTest, ACarriedOverOrderDeliveredInPartsIsPayableByDelivery)
{
    ordenEnPartes();
    ASSERT_EQ(ADEFAS::Traspasa(gCnn, origen, 2023, ADEFAS::PorTraspasar(origen, 2023), gFichaSesion).traspasados, 1);
    using namespace PagosRevision;
    const ContextoRevision c{MiembroRevision::GeneraCheques, QStringLiteral("Generación de cheques"),
                             QStringLiteral("2112 001 001"), false};
    const struct {
        const char* folio;
        bool acepta;
        const char* importe;
        const char* mensaje;
    } casos[] = {
        {"520-1", true, "1,160.00", ""},
        {"520", false, "", "La Orden de Compra indicada tiene parcialidades, Verifique..."},
        {"520-2", false, "", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.folio);
        ui.clear();
        QList<FilaPago> filas(2);
        ASSERT_TRUE(RevisaCelda(c, filas, 0, ColumnaRevision::Tipo, QStringLiteral("OC Ant.")).acepta);
        filas[0].tipo = QStringLiteral("OC Ant.");
        ASSERT_TRUE(RevisaCelda(c, filas, 0, ColumnaRevision::Anio, QStringLiteral("2023")).acepta);
        filas[0].anio = QStringLiteral("2023");
        const auto r = RevisaCelda(c, filas, 0, ColumnaRevision::Folio, QString::fromLatin1(k.folio));
        EXPECT_EQ(r.acepta, k.acepta) << ui.messages().join(u'|').toStdString();
        if (k.acepta) {
            EXPECT_EQ(filas[0].importe, QString::fromLatin1(k.importe));
        }
        if (*k.mensaje) {
            EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(k.mensaje)});
        }
    }
}

// With the roles turned round (this test's company database is the earlier year's), a failure on
// that side writes nothing here, and a mark left pending after both commits is settled later.
TEST_F(AdefasTest, AFailureOnTheEarlierYearsSideWritesNothingAndAPendingMarkIsSettledLater)
{
    fuente = &gCnn;
    ordenOrigen(601, QDate(2023, 4, 1), 1, {"116.00"});
    facturaOrigen(3, 601, "J-601", "116.00");
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(gCnn, 2023);
    ASSERT_EQ(listados.size(), 1);
    const auto copiadas = [this] {
        return origen.execute(QStringLiteral("SELECT COUNT(*) FROM CXP_ADEFASOrdenes")).value(0).toInt();
    };
    const auto marca = [] {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT TRA_Estatus FROM CXP_ADEFASTraspasos WHERE TRA_Folio = 601"));
        return rs.eof() ? QString() : rs.value(0).toString();
    };
    fallaEn(QStringLiteral("CXP_ADEFASTraspasos"), QStringLiteral("INSERT"));
    EXPECT_THROW(ADEFAS::Traspasa(origen, gCnn, 2023, listados, gFichaSesion), db::DbError);
    quitaFalla(QStringLiteral("CXP_ADEFASTraspasos"), QStringLiteral("INSERT"));
    EXPECT_EQ(copiadas(), 0);
    EXPECT_EQ(marca(), QString());

    // The last step (the marks made final) fails: the copies stand, the mark waits as pending and
    // the next listing settles it.
    fallaEn(QStringLiteral("CXP_ADEFASTraspasos"), QStringLiteral("UPDATE"));
    EXPECT_EQ(ADEFAS::Traspasa(origen, gCnn, 2023, listados, gFichaSesion).traspasados, 1);
    quitaFalla(QStringLiteral("CXP_ADEFASTraspasos"), QStringLiteral("UPDATE"));
    EXPECT_EQ(copiadas(), 1);
    EXPECT_EQ(marca(), u"P");
    EXPECT_TRUE(ADEFAS::PorTraspasar(gCnn, 2023).isEmpty());
    ADEFAS::SaldaPendientes(origen, gCnn, gFichaSesion);
    EXPECT_EQ(marca(), u"T");
}

TEST_F(AdefasTest, PendingMarksAreSettledByWhatThisDatabaseHolds)
{
    documentos();
    // A stop after the copies of 501 were committed here; 502 was marked but never copied; a live
    // session's own pending mark is left alone.
    gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio) VALUES (2023, 501)"));
    const QString destino = Polizas::IdentidadBaseEmpresa(gCnn);
    for (int folio : {501, 502})
        origen.execute(QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Destino, "
                                      "TRA_Sesion) VALUES (1, 2023, ?, ?, ?)"),
                       {folio, destino, gFichaSesion});
    origen.execute(QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Destino, "
                                  "TRA_Sesion) VALUES (2, 2023, 701, 'OTRA BASE', ?)"),
                   {gFichaSesion});
    ADEFAS::SaldaPendientes(gCnn, origen, gFichaSesion);
    EXPECT_EQ(marcas(), u"1|501|T; 2|701|P");
    EXPECT_EQ(lista(ADEFAS::PorTraspasar(origen, 2023)), u"OC 502 - 2112 001 002 300.00");
}

TEST_F(AdefasTest, ADocumentAlreadyHereIsOnlyMarkedThere)
{
    documentos();
    gCnn.execute(
        QStringLiteral("INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio, OCE_ProvNombre) VALUES (2023, 502, "
                       "'CAPTURADA ANTES')"));
    QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    listados.removeIf([](const ADEFAS::Documento& d) { return d.folio != 502; });
    const ADEFAS::Resultado r = ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion);
    EXPECT_EQ(r.traspasados, 0);
    EXPECT_EQ(r.yaEstaban, 1);
    EXPECT_EQ(copias(), u"2023|502|CAPTURADA ANTES||0.00 /  / ");
    EXPECT_EQ(marcas(), u"1|502|T");
}

// Another workstation carried order 501 over after this one listed it: this one's transfer is
// refused in the program's words, naming the order and who moved it, and writes nothing more. Two
// workstations carrying the same order at the same moment: one carries it, the other is told so
// (on the server each holds the order's row while it re-reads it, so the second reads the first's
// mark instead of colliding with it).
TEST_F(AdefasTest, AnOrderAnotherWorkstationCarriedOverIsToldInTheProgramsWords)
{
    documentos();
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023);
    const QString yaTraspasada =
        QStringLiteral("La orden de compra 501 de 2023 ya fue traspasada por otro usuario. Consulte de nuevo.");
    {
        db::Connection otraEmpresa, otroOrigen;
        otraEmpresa.open(gCnn.info());
        otroOrigen.open(infoOrigen);
        ASSERT_EQ(ADEFAS::Traspasa(otraEmpresa, otroOrigen, 2023, listados.mid(0, 1), QStringLiteral("FICHA-OTRA"))
                      .traspasados,
                  1);
        otroOrigen.close();
        otraEmpresa.close();
    }
    const QString antes = copias();
    try {
        ADEFAS::Traspasa(gCnn, origen, 2023, listados, gFichaSesion);
        ADD_FAILURE() << "an order carried over elsewhere was carried again";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), yaTraspasada);
    }
    EXPECT_EQ(copias(), antes);
    EXPECT_EQ(marcas(), u"1|501|T");

    // At the same moment: order 502, both workstations.
    QString respuestas[2];
    const QList<ADEFAS::Documento> otra = listados.mid(1, 1);
    DosEstacionesALaVez([&](int n, db::Connection& empresa) {
        // Each workstation's session holds its lock, as a logged-in one does: its pending marks are
        // its own while it works.
        db::SessionLock candado;
        const QString ficha = db::newSessionToken();
        candado.hold(empresa, ficha);
        db::Connection suOrigen;
        suOrigen.open(infoOrigen);
        try {
            ADEFAS::Traspasa(empresa, suOrigen, 2023, otra, ficha);
        } catch (const db::DbError& e) {
            respuestas[n] = e.description();
        }
        suOrigen.close();
        candado.release();
    });
    const QString yaTraspasada502 =
        QStringLiteral("La orden de compra 502 de 2023 ya fue traspasada por otro usuario. Consulte de nuevo.");
    EXPECT_EQ(QStringList({respuestas[0], respuestas[1]}).count(QString()), 1)
        << respuestas[0].toStdString() << " / " << respuestas[1].toStdString();
    EXPECT_EQ(QStringList({respuestas[0], respuestas[1]}).count(yaTraspasada502), 1)
        << respuestas[0].toStdString() << " / " << respuestas[1].toStdString();
    EXPECT_EQ(marcas(), u"1|501|T; 1|502|T");
}

// A payment of order 501 at the earlier year's database holds the order's row (as every payment
// does) and marks its invoice paid; a transfer meanwhile waits for it and then finds the order
// paid: nothing is carried over, so the order is never both paid there and payable here. SQLite
// lets one writer at a time: there the transfer comes after the payment's commit.
TEST_F(AdefasTest, ATransferWaitsForAPaymentOfItsDocumentAndFindsItPaid)
{
    documentos();
    const QList<ADEFAS::Documento> listados = ADEFAS::PorTraspasar(origen, 2023).mid(0, 1);
    ASSERT_EQ(listados.constFirst().folio, 501);
    db::Connection pago;
    pago.open(infoOrigen);
    pago.BeginTrans();
    pago.executeBatchAll(PagosRevision::VigenciaDocumentos({{1, 0, QStringLiteral("501"), 501}}).Sentencias());
    pago.execute(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Tipo = 3 "
                                "AND CXP_Folio = 501"));
    QString respuesta;
    OtraEstacionMientras(pago, [&](db::Connection& suOrigen) {
        db::Connection empresa;
        empresa.open(gCnn.info());
        try {
            ADEFAS::Traspasa(empresa, suOrigen, 2023, listados, QStringLiteral("FICHA-OTRA"));
        } catch (const db::DbError& e) {
            respuesta = e.description();
        }
        empresa.close();
    });
    pago.close();
    EXPECT_EQ(respuesta, QStringLiteral("La orden de compra 501 de 2023 cambió: ya está pagado, cancelado o "
                                        "traspasado. Consulte de nuevo."));
    EXPECT_EQ(copias(), u" /  / ");
    EXPECT_EQ(marcas(), u"");
}

TEST_F(AdefasTest, ThePasswordIsStoredEncipheredAndKeptWhenLeftEmpty)
{
    ADEFAS::Configuracion c;
    c.anio = 2023;
    c.servidor = QStringLiteral("127.0.0.1:5432");
    c.usuario = QStringLiteral("tesoreria");
    c.clave = QStringLiteral("s3creta");
    c.baseDatos = QStringLiteral("TALVERO2023");
    EXPECT_FALSE(ADEFAS::RevisaConfiguracion(c));
    ADEFAS::GuardaConfiguracion(gCnn, c);
    const QString guardada =
        gCnn.execute(QStringLiteral("SELECT ADC_Password FROM CXP_ADEFASConfiguracion WHERE EMP_Clave = ?"),
                     {gEmpClave})
            .value(0)
            .toString();
    EXPECT_FALSE(guardada.contains(u"s3creta"));
    EXPECT_TRUE(guardada.startsWith(u'@') && guardada.endsWith(u'@')) << guardada.toStdString();
    EXPECT_EQ(MenuModulo::DesencriptaClave(guardada, ModContabilidad::LlaveEnlaceContable()), u"s3creta");

    c.clave.clear();
    c.baseDatos = QStringLiteral("TALVERO2023B");
    ADEFAS::GuardaConfiguracion(gCnn, c);
    const std::optional<ADEFAS::Configuracion> leida = ADEFAS::LeeConfiguracion(gCnn);
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->clave, u"s3creta");
    EXPECT_TRUE(leida->claveGuardada);
    EXPECT_EQ(leida->baseDatos, u"TALVERO2023B");
    EXPECT_EQ(leida->anio, 2023);

    struct Caso {
        int anio;
        const char* base;
        const char* foco;
    } casos[] = {{0, "X", "txtAnio"}, {23, "X", "txtAnio"}, {2023, " ", "txtBaseDatos"}};
    for (const Caso& k : casos) {
        ADEFAS::Configuracion mala = c;
        mala.anio = k.anio;
        mala.baseDatos = QString::fromLatin1(k.base);
        const auto r = ADEFAS::RevisaConfiguracion(mala);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->foco, QString::fromLatin1(k.foco));
    }
}

TEST_F(AdefasTest, TheAccountListIsSavedWholeOrNotAtAll)
{
    ASSERT_FALSE(ADEFAS::GuardaCuentas(gCnn, {{"2112 001 001", "2119 001 001"}, {"2112 001 002", "2119 001 002"}}));
    EXPECT_EQ(ADEFAS::CuentaDeTraspaso(gCnn, QStringLiteral("2112 001 002")), u"2119 001 002");
    EXPECT_EQ(ADEFAS::CuentaDeTraspaso(gCnn, QStringLiteral("2113 001 001")), u"2113 001 001");
    struct Caso {
        QList<ADEFAS::Cuenta> cuentas;
        const char* mensaje;
    } casos[] = {
        {{{"2112 001 001", "2119 001 001"}, {"2112 001 001", "2119 001 003"}},
         "La cuenta 2112 001 001 está dos veces."},
        {{{"2112 001 003", ""}}, "Debe indicar las dos cuentas de cada renglón."},
    };
    for (const Caso& k : casos) {
        const auto r = ADEFAS::GuardaCuentas(gCnn, k.cuentas);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mensaje, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(ADEFAS::Cuentas(gCnn).size(), 2);
    }
    ASSERT_FALSE(ADEFAS::GuardaCuentas(gCnn, {}));
    EXPECT_TRUE(ADEFAS::Cuentas(gCnn).isEmpty());
}

} // namespace
} // namespace talvero::test
