// The demo company's requests: its scripts apply on a fresh company database of either engine,
// and its requests load in the request window as they were written, the assigned one with its
// assignment.
#include "solicitudes_fixture.h"

#include <QFile>

namespace talvero::test {
namespace {

using namespace sms;

class DemoSolicitudesTest : public SolicitudesTest {
protected:
    void SetUp() override
    {
        // SolicitudesTest's own SetUp is skipped on purpose: it adds a test company of its own, which would
        // clash with the demo company loaded below.
        EnlaceContableTest::SetUp(); // NOLINT(bugprone-parent-virtual-call)
        registerCoreProcedures();
        registerRequestsProcedures();
        gDemoConta();
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    }
    void gDemoConta()
    {
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        Parametros.EMP_PttosValidarCuentayCCosto = true;
    }
};

TEST_F(DemoSolicitudesTest, DemoRequestsLoadInTheWindow)
{
    // Its three, the one purchasing quoted, the one of the follow-up orders (dist/demo/compras.SQL)
    // and the one of the cheque request's order (dist/demo/pagos_seguimiento.SQL).
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")), 6);
    abre(true);
    folio(QStringLiteral("1"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(c.Texto(lblNomTitDepa), QStringLiteral("LIC. PATRICIA GÓMEZ RÍOS - DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(g.TextMatrix(2, s->col.descripcion), QStringLiteral("FOLDER TAMAÑO CARTA COLOR CREMA"));
    EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 3)}),
              (QStringList{QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")}));

    folio(QStringLiteral("3"));
    EXPECT_TRUE(c.Marcado(Option1(AsignadaOrdinaria)));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("9,860.00"));
    s->Asignacion.Carga();
    s->Asignacion.Monto = s->SubtotalSolicitud;
    s->Asignacion.Activa(3);
    EXPECT_EQ(s->Asignacion.NombreProveedor, QStringLiteral("JUAN CARLOS HERNÁNDEZ LÓPEZ"));
    EXPECT_EQ(s->Asignacion.NombreFormaPago[0], QStringLiteral("ANTICIPO"));
    EXPECT_EQ(s->Asignacion.Dias[1], QStringLiteral("30"));
    EXPECT_EQ(s->Asignacion.Autorizacion, QStringLiteral("DIRECCION ADMINISTRATIVA."));
}

} // namespace
} // namespace talvero::test
