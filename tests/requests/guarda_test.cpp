// The request's save and load: a request typed in the window is stored with its header, lines,
// goals and assignment, and comes back as it was; the save is all or nothing; amounts keep their
// cents and the one-cent rule holds.
#include "solicitudes_fixture.h"

#include "core/db/procedures.h"
#include "core/servicios/globales_numeros.h"

namespace talvero::test {
namespace {

using namespace sms;

class GuardaTest : public SolicitudesTest {
protected:
    // A request of two rows typed into the window without the accounting link.
    void capturaSinEnlace()
    {
        abre(false);
        nueva();
        encabezado();
        c.FijaTexto(TxtSolicitud(2), QStringLiteral("PARA EL CIERRE DE MES"));
        renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("10"));
        renglon(2, QStringLiteral("SER-001"), {}, QStringLiteral("1"));
    }

    db::Recordset fila(const QString& sql, const QVariantList& valores = {}) { return gCnn.execute(sql, valores); }
};

TEST_F(GuardaTest, RequestTypedIsStoredAndLoadsAsItWas)
{
    capturaSinEnlace();
    const qint32 folio = s->Folio();
    ASSERT_EQ(folio, 1);
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Deseas Imprimir la Solicitud ")});

    const db::Recordset c1 = fila(QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1"));
    ASSERT_FALSE(c1.eof());
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_Situacion")).toInt(), 1);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_Tipo1SolMA")).toInt(), 1);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_Tipo2SolMA")).toInt(), 2);
    EXPECT_EQ(c1.value(QStringLiteral("DYD_ClaveDire")).toInt(), 10);
    EXPECT_EQ(c1.value(QStringLiteral("DYD_ClaveDepa")).toLongLong(), 101001);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_TitularDire")).toString(), QStringLiteral("LIC. ANA RUIZ"));
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_TitularDepa")).toString(), QStringLiteral("ING. LUIS MORA"));
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_ParaUsoEn")).toInt(), 1);
    EXPECT_EQ(c1.value(QStringLiteral("TOD_Clave")).toInt(), 1);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_Observaciones")).toString(), QStringLiteral("PARA EL CIERRE DE MES"));
    EXPECT_EQ(c1.value(QStringLiteral("Usuario_ID")).toInt(), 0);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_ValidaPresupuesto")).toInt(), 1);
    EXPECT_EQ(c1.value(QStringLiteral("SMSC_CentroCosto")).toString(), QString());
    const db::Recordset d =
        fila(QStringLiteral("SELECT * FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 1 ORDER BY SMSD_Renglon"));
    ASSERT_EQ(d.recordCount(), 2);
    EXPECT_EQ(d.value(QStringLiteral("PRD_Codigo")).toString(), QStringLiteral("PAP-001"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_Descripcion")).toString(), QStringLiteral("HOJAS BOND CARTA"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_Cuenta")).toString(), QStringLiteral("SC"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_CCostos")).toString(), QStringLiteral("SC"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_UnidadM")).toString(), QStringLiteral("PIEZAS S"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_Estatus")).toString(), QStringLiteral("X"));
    EXPECT_EQ(d.value(QStringLiteral("SMSD_Cantidad")).value<Decimal>(), Decimal(10));
    // The activity log has the save, after its commit.
    const db::Recordset log = fila(QStringLiteral("SELECT BIT_Accion, BIT_Descripcion FROM GEN_Bitacora"));
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.value(0).toInt(), 1);
    EXPECT_EQ(log.value(1).toString(),
              QStringLiteral("SMS No. 1 del tipo Ordinaria con Productos/Servicios = 2 Cantidad Total SMS = 11.0000  "
                             "Importe Total SMS = $ 0.00"));
    // The window is cleared; the folio box proposes the next folio when it is entered.
    EXPECT_TRUE(c.Texto(txtConsecutivo).isEmpty());
    s->txtConsecutivo_GotFocus();
    EXPECT_EQ(s->Folio(), 2);

    // Loaded again through the folio box.
    c.FijaTexto(txtConsecutivo, QStringLiteral("1"));
    s->txtConsecutivo_LostFocus();
    EXPECT_FALSE(s->EsNueva());
    EXPECT_EQ(c.Texto(txtClaveDire), QStringLiteral("10"));
    EXPECT_EQ(c.Texto(lblNomTitDire), QStringLiteral("LIC. ANA RUIZ - ADMINISTRACIÓN"));
    EXPECT_EQ(c.Texto(lblNomTitDepa), QStringLiteral("ING. LUIS MORA - COMPRAS"));
    EXPECT_EQ(c.Texto(slblCES1), QStringLiteral("PLANTA NORTE"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("PAP-001"));
    EXPECT_EQ(g.TextMatrix(2, s->col.descripcion), QStringLiteral("SERVICIO DE FOTOCOPIADO"));
    EXPECT_EQ(g.TextMatrix(2, s->col.esprse), QStringLiteral("False"));
    EXPECT_EQ(s->UltimoRenglonCapturado, 2);
    EXPECT_TRUE(c.Marcado(Option3(EnValoracion)));
    EXPECT_TRUE(c.Marcado(Option1(Ordinaria)));
}

// A stored request saved again is updated in place: header kept, lines rewritten.
TEST_F(GuardaTest, StoredRequestSavedAgainIsUpdated)
{
    capturaSinEnlace();
    s->ValidaSolicitud();
    c.FijaTexto(txtConsecutivo, QStringLiteral("1"));
    s->txtConsecutivo_LostFocus();
    ASSERT_TRUE(edita(1, s->col.cantidad, QStringLiteral("25")));
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")), 1);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT SMSD_Cantidad FROM COM_SolicMaterialD WHERE SMSD_Renglon = 1"))
                  .value(0)
                  .value<Decimal>(),
              Decimal(25));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT BIT_Accion FROM GEN_Bitacora ORDER BY BIT_Accion DESC")), 3);
}

// A statement failing in the middle of the save undoes everything written before it: header,
// lines and goals of the request stay unwritten, and the request stays on screen.
TEST_F(GuardaTest, FailureMidSaveLeavesEveryTableAsItWas)
{
    abre(false);
    nueva();
    encabezado();
    c.Marca(Option1(AsignadaOrdinaria), true);
    renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("10"), QStringLiteral("12.50"));
    v.asignacion = [](AsignacionSolicitud& a) {
        a.Motivo = QStringLiteral("PROVEEDOR ÚNICO");
        a.ClaveProveedor = QStringLiteral("2");
        a.FormaPago[0] = QStringLiteral("4");
        a.AceptaFormaPago(0);
        a.Moneda = QStringLiteral("1");
        ASSERT_TRUE(a.Acepta());
    };
    const db::Procedure* guarda = db::findProcedure(QStringLiteral("COM_GuardaFormaPago"));
    ASSERT_NE(guarda, nullptr);
    const db::Procedure original = *guarda;
    db::registerProcedure(
        QStringLiteral("COM_GuardaFormaPago"), [](db::Connection&, const QVariantList&) -> db::Recordset {
            throw db::DbError(db::native::Other, QStringLiteral("La forma de pago no se pudo escribir"));
        });
    s->ValidaSolicitud();
    db::registerProcedure(QStringLiteral("COM_GuardaFormaPago"), original);

    EXPECT_TRUE(
        ui.messages().contains(QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                              "No se llevó a cabo la inserción, favor de verificar")));
    for (const char* tabla : {"COM_SolicMaterialC", "COM_SolicMaterialD", "COM_CuadroASIG",
                              "COM_FormaPagoCuadroAsignacion", "COM_SolicMaterialDxMetas", "GEN_Bitacora"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabla)), 0) << tabla;
    // Nothing lost on screen: the same new request, its row, its folio still held.
    EXPECT_TRUE(s->EsNueva());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("PAP-001"));
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado WHERE FOU_NombreComputadora = 'ESTACION1'")),
        1);

    // Once the failure is gone the same request saves whole.
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Deseas Imprimir la Solicitud ")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoCuadroAsignacion")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CUAA_TipoMoneda FROM COM_CuadroASIG")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PRO_Clave FROM COM_SolicMaterialC")), 2);
}

} // namespace
} // namespace talvero::test
