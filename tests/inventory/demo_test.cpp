// The demo company's stock, requisitions and purchase receipts: its movements post through the
// rule on both engines, a replay of every product finds nothing to change, the reorder report
// has products to show, a warehouse request still owes what its captured requisition did not
// take, and the receipts leave one order to take in, one received and posted, one in part.
#include "inventory/demoentradas.h"
#include "inventory/demoexistencias.h"
#include "inventory/demorequisiciones.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_parcialidades.h"
#include "inventory/requisicion_datos.h"
#include "inventory/reproceso.h"
#include "inventory/solicitudalmacen.h"

#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "inventory/procedures.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DemoExistencias : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerInventoryProcedures();
        loadDemoCompany(gCnn);
        Inventario::CargaExistenciasDemo(gCnn, hoy);
    }
    // Replays every product of the kardex, expecting nothing to change; how many were replayed.
    int reprocesaTodo()
    {
        gCnn.BeginTrans();
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT DISTINCT PRD_Codigo FROM INV_Kardex ORDER BY PRD_Codigo"));
        int productos = 0;
        for (; !rs.eof(); rs.moveNext(), ++productos)
            EXPECT_EQ(Inventario::ReprocesaProducto(gCnn, 1, rs.value(0).toString()), 0)
                << rs.value(0).toString().toStdString();
        gCnn.CommitTrans();
        return productos;
    }

    const QDate hoy{2025, 3, 14};
};

TEST_F(DemoExistencias, MovimientosDeCuatroMesesQueUnReprocesoNoCambia)
{
    EXPECT_EQ(gCnn.transactionLevel(), 0);

    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT COUNT(*), MIN(KAR_Fecha), MAX(KAR_Fecha) FROM INV_Kardex"));
    EXPECT_GT(rs.value(0).toLongLong(), 100);
    EXPECT_EQ(rs.value(1).toDateTime().date(), hoy.addDays(-120));
    EXPECT_LE(rs.value(2).toDateTime().date(), hoy);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaSalida WHERE CES_Estatus <> 'A'"))
                  .value(0)
                  .toLongLong(),
              0);

    // Products under their reorder point in some warehouse, none below zero.
    EXPECT_GT(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Existencias X INNER JOIN GEN_Producto P ON "
                                          "P.PRD_Codigo = X.PRD_Codigo WHERE X.EXI_AAAAMMProceso = 999999 AND "
                                          "X.ALM_Clave > 0 AND X.EXI_ExistenciaActual < P.PRD_Reorden"))
                  .value(0)
                  .toLongLong(),
              0);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Existencias WHERE EXI_ExistenciaActual < 0"))
                  .value(0)
                  .toLongLong(),
              0);

    EXPECT_EQ(reprocesaTodo(), 12);
}

// The demo's requisitions: one processed into stock and kardex (a replay agrees), one captured
// from part of an authorised warehouse request that still owes the rest.
TEST_F(DemoExistencias, UnaRequisicionProcesadaYUnaSolicitudDeAlmacenPorSurtir)
{
    Inventario::CargaRequisicionesDemo(gCnn, hoy);
    EXPECT_EQ(gCnn.transactionLevel(), 0);

    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT CRQ_Folio, CRQ_Estatus, CRQ_SolAlmacen FROM INV_CuerpoRequisicion WHERE CRQ_Fecha = ? ORDER BY CRQ_Folio"),
        {QDateTime(hoy, QTime(0, 0))});
    QStringList requisiciones;
    QList<qint32> folios;
    for (; !rs.eof(); rs.moveNext()) {
        folios << rs.value(0).toInt();
        requisiciones << rs.value(1).toString().trimmed() + u'/' + rs.value(2).toString();
    }
    ASSERT_EQ(folios.size(), 2);
    const qint32 solicitud =
        gCnn.execute(QStringLiteral("SELECT MAX(SOL_Folio) FROM INV_SolicitudAlmacen")).value(0).toInt();
    EXPECT_EQ(requisiciones, (QStringList{QStringLiteral("A/0"), QStringLiteral("/%1").arg(solicitud)}));
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3 AND KAR_Folio = ?"),
                     {folios.first()})
            .value(0)
            .toInt(),
        2);
    // The request still owes 14 of its first product (10 captured) and all of the others.
    const auto propuesta = SolicitudesAlmacen::Propuesta(SolicitudesAlmacen::LineasSurtido(gCnn, 1, solicitud));
    ASSERT_FALSE(propuesta.isEmpty());
    EXPECT_EQ(propuesta.first().producto, QStringLiteral("02 02 001 0002"));
    EXPECT_EQ(propuesta.first().porSurtir, *Decimal::parse(u"14"));

    EXPECT_EQ(reprocesaTodo(), 12);
}

// The demo's purchase receipts: one order left to receive, one received in full and posted.
TEST_F(DemoExistencias, UnaOrdenPorRecibirYUnaEntradaProcesada)
{
    gEmpClave = 1;
    gUsuarioID = 1;
    // As the demo is made: the requisitions first, then the receipts.
    Inventario::CargaRequisicionesDemo(gCnn, hoy);
    const qint32 folio = Inventario::CargaEntradasDemo(hoy);
    ASSERT_GT(folio, 0) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty());
    const std::optional<Inventario::DatosEntrada> e = Inventario::CargaEntrada(folio);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->estatus, QStringLiteral("A"));
    EXPECT_EQ(e->renglones.size(), 3);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 7101"))
                  .value(0)
                  .toString(),
              QStringLiteral("T"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_ForClave = 1 AND KAR_Folio = ?"),
                           {folio})
                  .value(0)
                  .toLongLong(),
              3);
    // A stored receipt delivered part of another order: the instalment window shows it.
    EXPECT_NE(Inventario::DiferenciaParcialidad(folio + 1, 7103), Decimal());
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 7103"))
                  .value(0)
                  .toString(),
              QStringLiteral("P"));
    // The other order is there to take in.
    EXPECT_TRUE(Inventario::ValidaOrdenCompra(7102, QStringLiteral("7102")).has_value());
    EXPECT_EQ(Inventario::RenglonesDeOrden(7102, 1).size(), 2);
}

} // namespace
} // namespace talvero::test
