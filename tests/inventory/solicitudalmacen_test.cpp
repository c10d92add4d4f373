// Warehouse requests without windows: what a save refuses, the folio taken meanwhile, a save and
// a change of step that fail half-way leaving everything as it was, a change decided on a step
// that changed meanwhile, the cancellation of a request already issued, and a requisition that
// would carry more than the request still owes (one hand-over, the second refused, also when
// two workstations save at the same moment on the server).
#include "solicitudalmacen_fixture.h"

#include "core/platform/printer.h"
#include "core/sesion/session.h"
#include "inventory/formato_solalmacen.h"
#include "inventory/reporte_solalmacen.h"
#include "support/archivos.h"
#include "support/decimales.h"
#include "support/estaciones.h"
#include "support/golden.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

using namespace SolicitudesAlmacen;

TEST_F(SolicitudAlmacenTest, LaCapturaRehusaLoQueNoSePuedePedir)
{
    orden(46, {{1, "10"}}, false);
    orden(47, {{1, "10"}}, true, QStringLiteral("C"));
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "7"}}), momento()).ok);
    struct Caso {
        const char* nombre;
        SolicitudesAlmacen::Solicitud s;
        QString mensaje;
    };
    SolicitudesAlmacen::Solicitud sinDestino = solicitud(2, 45, {{1, "1"}});
    sinDestino.destino = 99;
    const QList<Caso> casos{
        {"orden inexistente", solicitud(2, 99, {{1, "1"}}),
         QStringLiteral("La Orden de Compra 99 no existe, verifique...")},
        {"orden sin liberar", solicitud(2, 46, {{1, "1"}}),
         QStringLiteral("La Orden de Compra 46 no ha sido LIBERADA, verifique...")},
        {"orden cancelada", solicitud(2, 47, {{1, "1"}}),
         QStringLiteral("La Orden de Compra 47 está CANCELADA, verifique...")},
        {"destino inexistente", sinDestino, QStringLiteral("La clave de DESTINO 99 no existe, verifique...")},
        {"sin cantidades", solicitud(2, 45, {{1, "0"}, {2, "0"}}),
         QStringLiteral("La solicitud no tiene productos con cantidad, verifique...")},
        {"producto ajeno a la orden", solicitud(2, 45, {{3, "1"}}),
         QStringLiteral("El producto A003 no está en la Orden de Compra 45, verifique...")},
        // 10 ordered, 7 asked by request 1: 3 remain, asked over two lines of the same product.
        {"más de lo que queda", solicitud(2, 45, {{1, "2"}, {1, "2"}}),
         QStringLiteral("Del producto A001 sólo quedan 3.00 por solicitar de la Orden de Compra 45, verifique...")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const SolicitudesAlmacen::Guardado g = Guarda(gCnn, c.s, momento());
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.error, c.mensaje);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_SolicitudAlmacen")), 1);
    // What remains is what may be asked; a cancelled request gives its quantities back.
    EXPECT_TRUE(Guarda(gCnn, solicitud(2, 45, {{1, "3"}}), momento()).ok);
    EXPECT_EQ(CambiaSituacion(gCnn, 1, QString(), QLatin1String(kCancelada), momento(11)), QString());
    const QList<SolicitudesAlmacen::LineaOrden> lineas = LineasOrden(gCnn, 45);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas.at(0).porSolicitar, D("7"));
    EXPECT_EQ(lineas.at(1).porSolicitar, D("5"));
}

// The header and lines under the folio, with the order's unit and warehouse and the capture's
// moment; a folio another workstation stored meanwhile moves the request to the next free one.
TEST_F(SolicitudAlmacenTest, SeGuardaConElSiguienteFolioLibre)
{
    gCnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_OrdenCompra, SOL_Estatus) VALUES "
                                "(5, 45, 'C'), (6, 45, 'C')"));
    const SolicitudesAlmacen::Guardado g = Guarda(gCnn, solicitud(5, 45, {{1, "4"}, {2, "0"}, {2, "2.5"}}), momento());
    ASSERT_TRUE(g.ok) << g.error.toStdString();
    EXPECT_EQ(g.folio, 7);
    EXPECT_TRUE(g.folioMovido);
    const std::optional<SolicitudesAlmacen::Solicitud> s = Lee(gCnn, 7);
    ASSERT_TRUE(s);
    EXPECT_EQ(
        QStringList({QString::number(s->direccion), QString::number(s->departamento), QString::number(s->subDireccion),
                     QString::number(s->almacen), QString::number(s->destino), s->recibe, s->estatus}),
        QStringList({"10", "101", "1", "1", "2", "ROSA DÍAZ", ""}));
    EXPECT_EQ(s->fechaSituacion, QDateTime(QDate(2024, 3, 20), QTime(0, 0)));
    EXPECT_EQ(s->horaSituacion, momento());
    ASSERT_EQ(s->renglones.size(), 2); // the line without quantity is not stored
    EXPECT_EQ(s->renglones.at(1).producto, QStringLiteral("A002"));
    EXPECT_EQ(s->renglones.at(1).cantidad, D("2.5"));
    EXPECT_EQ(SiguienteFolio(gCnn), 8);
}

// A write the engine refuses half-way leaves nothing of the save, and nothing of a change of step.
TEST_F(SolicitudAlmacenTest, UnaFallaAMitadDejaTodoComoEstaba)
{
    fallaEn(QStringLiteral("INV_SolicitudAlmacenDet"), QStringLiteral("INSERT"));
    EXPECT_THROW(Guarda(gCnn, solicitud(1, 45, {{1, "4"}, {2, "1"}}), momento()), std::exception);
    quitaFalla(QStringLiteral("INV_SolicitudAlmacenDet"), QStringLiteral("INSERT"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_SolicitudAlmacen")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_SolicitudAlmacenDet")), 0);

    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "4"}}), momento()).ok);
    fallaEn(QStringLiteral("INV_SolicitudAlmacen"), QStringLiteral("UPDATE"));
    EXPECT_THROW(CambiaSituacion(gCnn, 1, QString(), QLatin1String(kAutSubDireccion), momento(12)), std::exception);
    quitaFalla(QStringLiteral("INV_SolicitudAlmacen"), QStringLiteral("UPDATE"));
    const std::optional<SolicitudesAlmacen::Solicitud> s = Lee(gCnn, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->estatus, QString());
    EXPECT_EQ(s->horaSituacion, momento());
}

// Each step is written only from the step the clerk saw, with the moment of the change; a
// request issued in a requisition is not cancelled.
TEST_F(SolicitudAlmacenTest, CadaPasoSeEscribeDesdeElQueSeVio)
{
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "4"}}), momento()).ok);
    struct Paso {
        const char* visto;
        const char* nuevo;
        bool escribe;
    };
    const QList<Paso> pasos{{"", "S", true}, {"", "D", false}, {"S", "D", true}, {"S", "R", false}};
    int hora = 11;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(std::string(p.visto) + "->" + p.nuevo);
        const QString antes = estatusSolicitud(1);
        const QString r = CambiaSituacion(gCnn, 1, QLatin1String(p.visto), QLatin1String(p.nuevo), momento(++hora));
        if (p.escribe) {
            EXPECT_EQ(r, QString());
            EXPECT_EQ(estatusSolicitud(1), QLatin1String(p.nuevo));
            EXPECT_EQ(Lee(gCnn, 1)->horaSituacion, momento(hora));
        } else {
            EXPECT_EQ(r, QStringLiteral(
                             "La Solicitud de Almacén 1 fue modificada en otra estación, vuelva a consultarla..."));
            EXPECT_EQ(estatusSolicitud(1), antes);
        }
    }
    guarda(40, 1, {{1, "2", "2"}}, QString(), QStringLiteral("S"), 2, QDate(2024, 3, 21), 1);
    EXPECT_EQ(CambiaSituacion(gCnn, 1, QStringLiteral("D"), QLatin1String(kCancelada), momento(18)),
              QStringLiteral("La Solicitud de Almacén 1 ya fue surtida en la requisición 40, no puede cancelarse..."));
    EXPECT_EQ(estatusSolicitud(1), QStringLiteral("D"));
}

// What a requisition made from a request may carry: the request authorised by the directorate,
// and with the other requisitions made from it (cancelled ones aside) no more than it asks.
TEST_F(SolicitudAlmacenTest, UnaRequisicionNoLlevaMasDeLoQueSeDebe)
{
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}, {2, "2"}}), momento()).ok);
    const QList<SolicitudesAlmacen::Cantidad> todo{{QStringLiteral("A001"), D("6")}, {QStringLiteral("A002"), D("2")}};
    EXPECT_EQ(Excedente(gCnn, 1, 1, 40, todo),
              QStringLiteral("La Solicitud de Almacén 1 ya no está AUTORIZADA, verifique..."));
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    EXPECT_EQ(Excedente(gCnn, 1, 1, 40, todo), QString());
    guarda(40, 1, {{1, "4", "2"}}, QString(), QStringLiteral("S"), 2, QDate(2024, 3, 21), 1);
    guarda(41, 1, {{1, "6", "2"}}, QStringLiteral("B"), QStringLiteral("S"), 2, QDate(2024, 3, 21), 1);
    // Requisition 40 itself is left out when it is saved again; a second one meets its 4.
    EXPECT_EQ(Excedente(gCnn, 1, 1, 40, todo), QString());
    EXPECT_EQ(Excedente(gCnn, 1, 1, 42, {{QStringLiteral("A001"), D("2")}}), QString());
    EXPECT_EQ(Excedente(gCnn, 1, 1, 42, {{QStringLiteral("A001"), D("3")}}),
              QStringLiteral(
                  "De la Solicitud de Almacén 1 sólo quedan 2.00 del producto A001 por surtir (otra requisición ya "
                  "lo surtió), verifique..."));
    EXPECT_EQ(Excedente(gCnn, 1, 9, 42, todo), QStringLiteral("La Solicitud de Almacén 9 no existe, verifique..."));
}

// Two workstations saving a requisition of the whole request at the same moment: the request's
// row is held by the first, so the second reads the first's lines and is refused.
TEST_F(SolicitudAlmacenTest, DosEstacionesALaVezSurtenUnaVez)
{
    if (!usingPostgres()) GTEST_SKIP() << "two workstations share a database only on the server";
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        SCOPED_TRACE(vuelta);
        gCnn.execute(QStringLiteral("DELETE FROM INV_DetalleRequisicion"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_CuerpoRequisicion"));
        QString respuestas[2];
        DosEstacionesALaVez([&](int n, db::Connection& cnn) {
            const qint32 folio = 60 + n;
            cnn.BeginTrans();
            respuestas[n] = Excedente(cnn, 1, 1, folio, {{QStringLiteral("A001"), D("6")}});
            if (respuestas[n].isEmpty()) {
                cnn.execute(
                    QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                   "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus, CRQ_SolAlmacen) VALUES "
                                   "(1, 1, ?, ?, 'S', 1, 2, 1, '', 1)"),
                    {folio, QDateTime(QDate(2024, 3, 21), QTime(0, 0))});
                cnn.execute(
                    QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                   "ALM_Clave, PRD_Codigo, DRQ_Consecutivo, DRQ_Cantidad) VALUES (1, 1, ?, ?, 1, "
                                   "'A001', 1, 6)"),
                    {folio, QDateTime(QDate(2024, 3, 21), QTime(0, 0))});
                cnn.CommitTrans();
            } else {
                cnn.RollbackTrans();
            }
        });
        EXPECT_EQ(int(respuestas[0].isEmpty()) + int(respuestas[1].isEmpty()), 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion WHERE CRQ_SolAlmacen = 1")), 1);
    }
}

// A request the desk handed over (its requisition saved, another workstation's, after the window
// that changes its step was loaded) keeps its step: it is not rejected, sent back nor cancelled,
// and the clerk is told which requisition serves it. Once that requisition is cancelled the
// request may change again.
TEST_F(SolicitudAlmacenTest, UnaSolicitudSurtidaNoSeRechazaRegresaNiCancela)
{
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    guarda(40, 1, {{1, "6", "2"}}, QString(), QStringLiteral("S"), 2, QDate(2024, 3, 21), 1);
    struct Caso {
        const char* nuevo;
        const char* verbo;
    };
    const Caso casos[] = {{"R", "rechazarse"}, {"", "regresarse"}, {"C", "cancelarse"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo);
        EXPECT_EQ(CambiaSituacion(gCnn, 1, QStringLiteral("D"), QLatin1String(c.nuevo), momento(12)),
                  QStringLiteral("La Solicitud de Almacén 1 ya fue surtida en la requisición 40, no puede %1...")
                      .arg(QLatin1String(c.verbo)));
        EXPECT_EQ(estatusSolicitud(1), QStringLiteral("D"));
        EXPECT_EQ(Lee(gCnn, 1)->horaSituacion, momento());
    }
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoRequisicion SET CRQ_Estatus = 'B' WHERE CRQ_Folio = 40"));
    EXPECT_EQ(CambiaSituacion(gCnn, 1, QStringLiteral("D"), QLatin1String(kRechazada), momento(13)), QString());
    EXPECT_EQ(estatusSolicitud(1), QLatin1String(kRechazada));
}

// A cancel while the desk's requisition of the request is being saved: on the server the cancel
// holds the request's row, so it waits for the requisition's commit and then finds it; SQLite
// lets one writer at a time, so there the cancel comes after that commit. Either way the request
// stays authorised, its requisition stands, and its 6 units stay asked of the order.
TEST_F(SolicitudAlmacenTest, UnaCancelacionEsperaALaRequisicionQueSeGuarda)
{
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    db::Connection escritorio;
    escritorio.open(gCnn.info());
    escritorio.BeginTrans();
    ASSERT_EQ(Excedente(escritorio, 1, 1, 60, {{QStringLiteral("A001"), D("6")}}), QString());
    const QDateTime dia(QDate(2024, 3, 21), QTime(0, 0));
    escritorio.execute(QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                      "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus, CRQ_SolAlmacen) VALUES "
                                      "(1, 1, 60, ?, 'S', 1, 2, 1, '', 1)"),
                       {dia});
    escritorio.execute(QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                      "ALM_Clave, PRD_Codigo, DRQ_Consecutivo, DRQ_Cantidad) VALUES (1, 1, 60, ?, 1, "
                                      "'A001', 1, 6)"),
                       {dia});
    QString respuesta;
    OtraEstacionMientras(escritorio, [&](db::Connection& cnn) {
        respuesta = CambiaSituacion(cnn, 1, QStringLiteral("D"), QLatin1String(kCancelada), momento(13));
    });
    escritorio.close();
    EXPECT_EQ(respuesta,
              QStringLiteral("La Solicitud de Almacén 1 ya fue surtida en la requisición 60, no puede cancelarse..."));
    EXPECT_EQ(estatusSolicitud(1), QStringLiteral("D"));
    const SolicitudesAlmacen::Guardado otraSolicitud = Guarda(gCnn, solicitud(2, 45, {{1, "6"}}), momento(14));
    EXPECT_FALSE(otraSolicitud.ok);
    EXPECT_EQ(
        otraSolicitud.error,
        QStringLiteral("Del producto A001 sólo quedan 4.00 por solicitar de la Orden de Compra 45, verifique..."));
}

// A requisition made from a request that was rejected or cancelled while the requisition waited
// (as the requests of an earlier release could be) is not processed: the request is re-read with
// its row held, the clerk is told, and nothing leaves the warehouse.
TEST_F(SolicitudAlmacenTest, UnaRequisicionDeUnaSolicitudRetiradaNoSeProcesa)
{
    existencia(1, 1, "20", "2");
    ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    guarda(40, 1, {{1, "6", "2"}}, QString(), QStringLiteral("S"), 2, QDate(2024, 3, 21), 1);
    for (const char* retirada : {"R", "C"}) {
        SCOPED_TRACE(retirada);
        db::Connection otra;
        otra.open(gCnn.info());
        otra.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = ?"), {QLatin1String(retirada)});
        otra.close();
        const Inventario::ResultadoProceso r =
            Inventario::ProcesaRequisicion(gCnn, {1, 1, 40, 1}, QDateTime(QDate(2024, 3, 22), QTime(9, 0)));
        EXPECT_EQ(r.estado, Inventario::ResultadoProceso::SolicitudRetirada);
        EXPECT_EQ(r.mensaje, QStringLiteral("La Solicitud de Almacén 1 ya no está AUTORIZADA, verifique..."));
        EXPECT_EQ(estatus(40), QString());
        EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("20"));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3")), 0);
    }
    // Authorised again, it is issued.
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    EXPECT_EQ(Inventario::ProcesaRequisicion(gCnn, {1, 1, 40, 1}, QDateTime(QDate(2024, 3, 22), QTime(9, 0))).estado,
              Inventario::ResultadoProceso::Procesada);
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("14"));
}

// The printed request through the sample layout the program folder ships, and the listing of the
// month's requests with their lines: their pages as a clerk gets them.
class ImpresionSolicitudAlmacen : public SolicitudAlmacenTest {
protected:
    void SetUp() override
    {
        SolicitudAlmacenTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        gDirectorioPrograma = dir.path() + u'/';
        ASSERT_TRUE(QFile::copy(sourcePath(QStringLiteral("dist/Solicitud de almacen.SAL")),
                                dir.filePath(QStringLiteral("Solicitud de almacen.SAL"))));
        sPrinter().setSalida({});
        ASSERT_TRUE(Guarda(gCnn, solicitud(1, 45, {{1, "6"}, {2, "2.5"}}), momento()).ok);
        ASSERT_TRUE(Guarda(gCnn, solicitud(2, 45, {{1, "1"}}), momento(12)).ok);
        ASSERT_EQ(CambiaSituacion(gCnn, 1, QString(), QLatin1String(kAutSubDireccion), momento(11)), QString());
    }
    QTemporaryDir dir;
};

TEST_F(ImpresionSolicitudAlmacen, LaSolicitudSeImprimeConElFormatoDeMuestra)
{
    const Formato::Resultado r = FormatoSolAlmacen::Imprime(1, [] {
        gImpresora = QString::fromLatin1(kVistaPrevia);
        gFormato = QStringLiteral("Solicitud de almacen");
    });
    EXPECT_EQ(r, Formato::Resultado::Impreso) << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("solicitud_almacen"));
    // Nothing chosen in the chooser: nothing printed.
    sPrinter().setSalida({});
    EXPECT_EQ(FormatoSolAlmacen::Imprime(1, [] { gFormato.clear(); }), Formato::Resultado::SinFormato);
}

TEST_F(ImpresionSolicitudAlmacen, ElListadoLlevaCadaSolicitudConSusRenglones)
{
    ReportesCompras::Filtros f;
    f.fechaIni = QStringLiteral("01/03/2024");
    f.fechaFin = QStringLiteral("31/03/2024");
    f.direccion = 10;
    f.ahora = QDateTime(QDate(2024, 3, 31), QTime(9, 0));
    EXPECT_EQ(ReporteSolAlmacen::Imprime(gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("listado_solicitudes_almacen"));
    // Another sub-directorate's requests: none, the clerk is told, no job.
    f.subDireccion = 2;
    ui.clear();
    EXPECT_EQ(ReporteSolAlmacen::Imprime(gCnn, f, sPrinter()), ReportesCompras::Resultado::SinDatos);
    EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(ReporteSolAlmacen::kSinDatos)});
}

} // namespace
} // namespace talvero::test
