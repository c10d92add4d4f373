// The demo company a clerk finds after scripts/prepare-demo.sh, made by talvero_makedemo's own
// routine: its user has the cost centres its requests are written under, and they are postable
// centres of its accounting; the warehouse supervisor has a passcode; each destination's alternate
// item is a postable account with a budget; invoices are captured and suppliers' tax ids
// checked, and every supplier has one; every captured requisition can be processed (its lines
// carry accounts and cost centres of the accounting); request lines are charged to goals and,
// whatever the day the demo is made on, the plant's centre waits for the previous quarter's
// progress while the purchasing department's does not.
#include "demo_prueba.h"

#include "catalogs/proveedores.h"
#include "contracts/contratos_reporte.h"
#include "core/sesion/clavesupervisor.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/recibooficial_datos.h"

#include <QSet>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class EmpresaDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        demo = std::make_unique<DemoPrueba>();
        cnn.open(demo->info());
        conta.open(demo->infoContable());
    }
    void TearDown() override
    {
        cnn.close();
        conta.close();
        demo.reset();
        resetSession();
    }
    // A postable code of the accounting database: an account (CUENTAS) or a cost centre.
    bool postable(const QString& tabla, const QString& columna, const QString& codigo)
    {
        db::Recordset rs =
            conta.execute(QStringLiteral("SELECT NIVELA FROM %1 WHERE %2 = ?").arg(tabla, columna), {codigo});
        return !rs.eof() && rs.value(0).toInt() == 1;
    }
    bool cuentaPostable(const QString& codigo)
    {
        return postable(QStringLiteral("CUENTAS"), QStringLiteral("CCTAS"), codigo);
    }
    bool centroPostable(const QString& codigo)
    {
        return postable(QStringLiteral("\"Centros de Costo\""), QStringLiteral("CCTO_CVE"), codigo);
    }

    std::unique_ptr<DemoPrueba> demo;
    db::Connection cnn;
    db::Connection conta;
};

TEST_F(EmpresaDemoTest, ItsUserWritesRequestsUnderCentresItMayUse)
{
    db::Recordset usuario = cnn.execute(
        QStringLiteral("SELECT Usuario_CCostos FROM AU_Usuario WHERE Usuario_Nombre = ?"), {EmpresaDemo::kUsuario});
    ASSERT_FALSE(usuario.eof());
    const QStringList lista = MenuModulo::NzTexto(usuario.value(0)).split(u'&');
    const QSet<QString> centros(lista.begin(), lista.end());
    // The header of a request builds its centre from the department: function, directorate and
    // department (each padded to its segment of "XX XX XXX"); the budget is checked by account
    // and cost centre, so the header shows and checks that centre.
    EXPECT_EQ(MenuModulo::NzLargo(
                  cnn.execute(QStringLiteral("SELECT EMP_PttosValidarCuentayCCosto FROM GEN_Empresa")).value(0)),
              1);
    int departamentos = 0;
    for (db::Recordset rs = cnn.execute(QStringLiteral(
             "SELECT DYD_ClaveDire, DYD_ClaveDepa, DYD_Funcion FROM GEN_DirecDepa WHERE DYD_ClaveDepa > 0"));
         !rs.eof(); rs.moveNext(), ++departamentos) {
        const QString centro = QStringLiteral("%1 %2 %3")
                                   .arg(rs.value(2).toInt(), 2, 10, QChar(u'0'))
                                   .arg(rs.value(0).toInt(), 2, 10, QChar(u'0'))
                                   .arg(rs.value(1).toInt(), 3, 10, QChar(u'0'));
        EXPECT_TRUE(centroPostable(centro)) << centro.toStdString();
        EXPECT_TRUE(centros.contains(centro)) << centro.toStdString();
    }
    EXPECT_EQ(departamentos, 3);
    // The stored requests name their department's centre in the header, as a saved one does.
    int solicitudes = 0;
    for (db::Recordset rs = cnn.execute(QStringLiteral(
             "SELECT S.SMSC_Consecutivo, S.SMSC_CentroCosto, D.DYD_Funcion, D.DYD_ClaveDire, D.DYD_ClaveDepa FROM "
             "COM_SolicMaterialC S JOIN GEN_DirecDepa D ON D.DYD_ClaveDire = S.DYD_ClaveDire AND "
             "D.DYD_ClaveDepa = S.DYD_ClaveDepa"));
         !rs.eof(); rs.moveNext(), ++solicitudes)
        EXPECT_EQ(MenuModulo::NzTexto(rs.value(1)), QStringLiteral("%1 %2 %3")
                                                        .arg(rs.value(2).toInt(), 2, 10, QChar(u'0'))
                                                        .arg(rs.value(3).toInt(), 2, 10, QChar(u'0'))
                                                        .arg(rs.value(4).toInt(), 3, 10, QChar(u'0')))
            << rs.value(0).toInt();
    EXPECT_GE(solicitudes, 4);
}

TEST_F(EmpresaDemoTest, ItsWarehouseSupervisorHasAPasscode)
{
    gCnn.open(demo->info());
    gEmpClave = 1;
    EXPECT_TRUE(HayClaveSupervisor());
    EXPECT_TRUE(ComparaClaveSupervisor(EmpresaDemo::kClaveSupervisor));
    EXPECT_FALSE(ComparaClaveSupervisor(QStringLiteral("otra")));
}

TEST_F(EmpresaDemoTest, DestinationsNamePostableAccountsWithABudget)
{
    int destinos = 0;
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT INV_DestinoPartidaAlterna FROM INV_DestinosPartidas"));
         !rs.eof(); rs.moveNext(), ++destinos) {
        const QString cuenta = MenuModulo::NzTexto(rs.value(0)).trimmed();
        EXPECT_TRUE(cuentaPostable(cuenta)) << cuenta.toStdString();
        EXPECT_FALSE(
            conta.execute(QStringLiteral("SELECT 1 FROM \"Presupuestos Adicionales\" WHERE PCTAS = ?"), {cuenta}).eof())
            << cuenta.toStdString();
    }
    EXPECT_GE(destinos, 3);
}

TEST_F(EmpresaDemoTest, InvoicesAreCapturedAndEverySupplierHasATaxId)
{
    db::Recordset p =
        cnn.execute(QStringLiteral("SELECT PAR_CapturaFacturas, PAR_RFCProveedor FROM GEN_Empresa_Parametros WHERE "
                                   "PAR_ClaveEmpresa = 1"));
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(p.value(0).toInt(), 1);
    EXPECT_EQ(p.value(1).toInt(), 1);
    // Each tax id passes the check the supplier window makes (its check digit included).
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    for (db::Recordset rs =
             cnn.execute(QStringLiteral("SELECT PRO_Clave, PRO_RFC FROM GEN_Proveedor WHERE PRO_Clave > 0"));
         !rs.eof(); rs.moveNext()) {
        QString rfc = MenuModulo::NzTexto(rs.value(1)).trimmed();
        EXPECT_GE(rfc.size(), 12) << rs.value(0).toInt();
        EXPECT_TRUE(Proveedores::VerificaRFC(rfc)) << rs.value(0).toInt();
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The receipts carry their invoices.
    EXPECT_EQ(
        cnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra C WHERE NOT EXISTS (SELECT 1 FROM "
                                   "CXP_DetalleFacturas F WHERE F.CXP_Tipo = 1 AND F.CXP_Folio = C.CEC_Folio)"))
            .value(0)
            .toInt(),
        0);
}

TEST_F(EmpresaDemoTest, CapturedRequisitionsCarryAccountsTheirProcessingAccepts)
{
    int lineas = 0;
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT D.CRQ_Folio, D.DRQ_Cuenta, D.DRQ_CCosto FROM INV_DetalleRequisicion D INNER JOIN "
                            "INV_CuerpoRequisicion C ON C.EMP_Clave = D.EMP_Clave AND C.FOR_Clave = D.FOR_Clave AND "
                            "C.CRQ_Folio = D.CRQ_Folio WHERE C.CRQ_Estatus = ''"));
         !rs.eof(); rs.moveNext(), ++lineas) {
        EXPECT_TRUE(cuentaPostable(MenuModulo::NzTexto(rs.value(1)))) << rs.value(0).toInt();
        EXPECT_TRUE(centroPostable(MenuModulo::NzTexto(rs.value(2)))) << rs.value(0).toInt();
    }
    EXPECT_GE(lineas, 2);
}

// The documents stand as the windows would have written them: an order issued from a request
// carries the request's directorate and department; a warehouse request asks a released order of
// its own directorate and department for products of that order; a requisition line's amount is
// its quantity times its cost, and a captured one's cost is the warehouse's; the company names the
// budget-item level an official receipt's invoices are filed by (the chapter of the account's first
// level, not "Error").
TEST_F(EmpresaDemoTest, ItsDocumentsStandAsTheWindowsWriteThem)
{
    const auto cuenta = [this](const char* sql) {
        return MenuModulo::NzLargo(cnn.execute(QString::fromLatin1(sql)).value(0));
    };
    const struct {
        const char* que;
        const char* sql;
    } casos[] = {
        {"orders that differ from their request's directorate or department",
         "SELECT COUNT(*) FROM COM_OrdenCOMPRA O INNER JOIN COM_SolicMaterialC S ON S.SMSC_Consecutivo = "
         "O.SMSC_Consecutivo WHERE O.SMSC_Consecutivo > 0 AND (O.DYD_ClaveDire <> S.DYD_ClaveDire OR O.DYD_ClaveDepa "
         "<> S.DYD_ClaveDepa)"},
        {"direct orders without their request's sub-directorate",
         "SELECT COUNT(*) FROM COM_OrdenCOMPRA O INNER JOIN COM_SolicMaterialC S ON S.SMSC_Consecutivo = "
         "O.SMSC_Consecutivo WHERE O.SMSC_FolioORC BETWEEN 6910 AND 6912 AND O.SDD_ClaveSubDire <> S.SDD_ClaveSubDire"},
        {"warehouse requests without a released order of their directorate and department",
         "SELECT COUNT(*) FROM INV_SolicitudAlmacen S LEFT JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = "
         "S.SOL_OrdenCompra WHERE O.SMSC_FolioORC IS NULL OR O.ORDC_Liberada <> 1 OR O.DYD_ClaveDire <> "
         "S.SOL_Direccion OR O.DYD_ClaveDepa <> S.SOL_Departamento OR O.SDD_ClaveSubDire = 0"},
        {"warehouse request lines of a product their order does not have",
         "SELECT COUNT(*) FROM INV_SolicitudAlmacenDet D INNER JOIN INV_SolicitudAlmacen S ON S.SOL_Folio = "
         "D.SAD_Folio WHERE NOT EXISTS (SELECT 1 FROM COM_OrdenCOMPRAD L WHERE L.SMSC_FolioORC = S.SOL_OrdenCompra "
         "AND L.PRD_Codigo = D.SAD_Producto)"},
        {"requisition lines whose amount is not quantity times cost",
         "SELECT COUNT(*) FROM INV_DetalleRequisicion WHERE ABS(DRQ_Importe - ROUND(DRQ_Cantidad * DRQ_Costo, 2)) > "
         "0.005"},
        {"captured requisition lines at another cost than their warehouse's",
         "SELECT COUNT(*) FROM INV_DetalleRequisicion D INNER JOIN INV_CuerpoRequisicion C ON C.EMP_Clave = "
         "D.EMP_Clave AND C.FOR_Clave = D.FOR_Clave AND C.CRQ_Folio = D.CRQ_Folio INNER JOIN INV_Existencias E ON "
         "E.EMP_Clave = D.EMP_Clave AND E.PRD_Codigo = D.PRD_Codigo AND E.ALM_Clave = D.ALM_Clave AND "
         "E.EXI_AAAAMMProceso = 999999 WHERE C.CRQ_Estatus = '' AND ABS(D.DRQ_Costo - E.EXI_CostoActual) > 0.005"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        EXPECT_EQ(cuenta(k.sql), 0);
    }
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM INV_SolicitudAlmacen"), 3);
    // The budget item is the sub-line, on the account's first level: an official receipt of
    // 5121 001 001 files its invoices under chapter 5000.
    ASSERT_TRUE(Parametros.LeerParametros(cnn, 1)) << Parametros.ultimoError().toStdString();
    gNivelesCuenta = {4, 3, 3};
    const QString partida = Recibos::PartidaDeCuenta(QStringLiteral("5121 001 001"));
    EXPECT_EQ(partida, QStringLiteral("5121"));
    EXPECT_EQ(Recibos::Capitulo(partida), QStringLiteral("5000"));
}

TEST_F(EmpresaDemoTest, ItsSupplierContractShowsWhatTheStationersOrdersBought)
{
    Contratos::FiltrosReporte f;
    f.desde = QStringLiteral("01/02/2024");
    f.hasta = QStringLiteral("29/02/2024");
    const QList<Contratos::RenglonResumen> resumen = Contratos::LeeResumen(cnn, f);
    ASSERT_EQ(resumen.size(), 1);
    EXPECT_EQ(resumen[0].folio, 1);
    EXPECT_EQ(resumen[0].proveedor, 901);
    EXPECT_EQ(resumen[0].contrato, *Decimal::parse(u"9420"));
    // Orders 6901, 6902 and 6904 of the stationer, and the direct orders 6910 and 6911 over the
    // same request; 6903 is cancelled and of another supplier.
    EXPECT_EQ(resumen[0].comprado, *Decimal::parse(u"7060"));
    f.resumen = false;
    const QList<Contratos::RenglonDetalle> detalle = Contratos::LeeDetalle(cnn, f);
    ASSERT_EQ(detalle.size(), 3);
    EXPECT_EQ(detalle[0].descripcion, QStringLiteral("HOJAS BLANCAS TAMAÑO CARTA, PAQUETE DE 500"));
    // Requests 1 and 2 are free for a new contract.
    EXPECT_EQ(
        MenuModulo::NzLargo(
            cnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_ContratosDet WHERE COD_FolioSMS IN (1, 2)")).value(0)),
        0);
}

// What a clerk reopens and saves again passes the goals' checks: each line of a request on its
// way (in valuation or with purchasing, no order yet), of the committed receipt and of the
// registered fuel order names an activity of its cost centre (the first segment).
TEST_F(EmpresaDemoTest, DocumentsAClerkReopensNameAnActivityOfTheirCentre)
{
    const struct {
        const char* documento;
        const char* lineas;
    } casos[] = {
        {"solicitud",
         "SELECT D.SMSC_Consecutivo, D.SMSD_CCostos, X.SMSD_Meta, X.SMSD_Actividad FROM COM_SolicMaterialD D "
         "INNER JOIN COM_SolicMaterialC C ON C.SMSC_Consecutivo = D.SMSC_Consecutivo LEFT JOIN "
         "COM_SolicMaterialDxMetas X ON X.SMSC_Consecutivo = D.SMSC_Consecutivo AND X.SMSD_Renglon = "
         "D.SMSD_Renglon WHERE C.SMSC_Situacion IN (1, 2) AND C.SMSC_FolioORC = 0"},
        {"recibo",
         "SELECT D.SPA_Folio, D.SPD_CCosto, D.SPD_Meta, D.SPD_Actividad FROM COM_CorviReciboSolicPagoD D INNER JOIN "
         "COM_CorviReciboSolicPago R ON R.SPA_Folio = D.SPA_Folio WHERE R.SPA_Estatus = ''"},
        {"orden de energéticos",
         "SELECT D.OED_Folio, D.OED_CCostos, D.OED_Meta, D.OED_Actividad FROM COM_OrdenEnergeticosDet D "
         "INNER JOIN COM_OrdenEnergeticos O ON O.OEN_Folio = D.OED_Folio WHERE O.OEN_Estatus = 'G'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        int lineas = 0;
        for (db::Recordset rs = cnn.execute(QString::fromUtf8(c.lineas)); !rs.eof(); rs.moveNext()) {
            ++lineas;
            const QString centro = MenuModulo::NzTexto(rs.value(1)).trimmed().section(u' ', 0, 0);
            EXPECT_FALSE(
                cnn.execute(QStringLiteral("SELECT 1 FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? AND "
                                           "ACT_Clave = ?"),
                            {centro, MenuModulo::NzLargo(rs.value(2)), MenuModulo::NzLargo(rs.value(3))})
                    .eof())
                << MenuModulo::NzLargo(rs.value(0)) << " " << centro.toStdString();
        }
        EXPECT_GT(lineas, 0);
    }
}

// The goals' lock follows the quarter of the day the demo is made: that quarter blocked, the one
// before it open to capture, no progress of a quarter not yet closed, and only the plant's centre
// (02) without the previous quarter's; in the first quarter nothing is blocked.
TEST(EmpresaDemoMetas, TheLockShowsInTheQuarterTheDemoIsMadeIn)
{
    const struct {
        QDate hoy;
        int captura, bloqueo;
    } casos[] = {{QDate(2026, 2, 10), 1, 0},
                 {QDate(2026, 5, 10), 1, 2},
                 {QDate(2026, 8, 10), 2, 3},
                 {QDate(2026, 11, 10), 3, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        resetSession();
        DemoPrueba demo(c.hoy);
        db::Connection cnn;
        cnn.open(demo.info());
        const auto entero = [&cnn](const QString& sql) { return MenuModulo::NzLargo(cnn.execute(sql).value(0)); };
        EXPECT_EQ(entero(QStringLiteral("SELECT EMP_UsaMetas FROM GEN_Empresa WHERE EMP_Clave = 1")), 1);
        EXPECT_EQ(entero(QStringLiteral(
                      "SELECT PAR_TrimCapturaAvance FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1")),
                  c.captura);
        EXPECT_EQ(entero(QStringLiteral("SELECT PAR_TrimBlock FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1")),
                  c.bloqueo);
        const int trimestre = (c.hoy.month() + 2) / 3;
        for (int t = 1; t <= 4; ++t) {
            SCOPED_TRACE(t);
            const QString conAvance =
                QStringLiteral("SELECT COUNT(*) FROM PPT_Metas WHERE MET_CCostos = '%1' AND MET_AvanceTrim%2 > 0");
            const QString actividades = QStringLiteral(
                "SELECT COUNT(*) FROM PPT_Actividades WHERE ACT_CCostos = '%1' AND ACT_AvanceTrim%2 > 0");
            // The purchasing department has every closed quarter; the plant all but the last.
            EXPECT_EQ(entero(conAvance.arg(u"01").arg(t)) > 0, t < trimestre);
            EXPECT_EQ(entero(actividades.arg(u"01").arg(t)) > 0, t < trimestre);
            EXPECT_EQ(entero(conAvance.arg(u"02").arg(t)) > 0, t < trimestre - 1);
            EXPECT_EQ(entero(actividades.arg(u"02").arg(t)) > 0, t < trimestre - 1);
        }
        cnn.close();
    }
    resetSession();
}

} // namespace
} // namespace talvero::test
