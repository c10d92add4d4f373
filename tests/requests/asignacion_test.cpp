// The direct assignment: the dialog's rules (authorisation by amount, payment forms and what
// they open, the advance's two bases, completeness), the stored assignment it shows again, the
// payment-terms procedures, and what a save does with an assignment.
#include "solicitudes_fixture.h"

namespace talvero::test {
namespace {

using namespace sms;

class AsignacionTest : public SolicitudesTest {
protected:
    AsignacionSolicitud a;
};

TEST_F(AsignacionTest, AuthorisationByAmount)
{
    EXPECT_EQ(AsignacionSolicitud::TextoAutorizacion(D("50000.99")), QStringLiteral("DIRECCION ADMINISTRATIVA."));
    EXPECT_EQ(AsignacionSolicitud::TextoAutorizacion(D("50001")), QStringLiteral("COMITE DE COMPRAS."));
    EXPECT_EQ(AsignacionSolicitud::TextoAutorizacion(D("0")), QString());
    EXPECT_EQ(AsignacionSolicitud::TextoAutorizacion(D("0.001")), QString());
}

TEST_F(AsignacionTest, PaymentFormsOpenTheirBoxesAndDecideCompleteness)
{
    a.Carga();
    a.Moneda = QStringLiteral("1");
    // "ANTICIPO": percentage, amount and a remaining balance that cannot take ANTICIPO itself.
    a.FormaPago[0] = QStringLiteral("5");
    a.AceptaFormaPago(0);
    EXPECT_EQ(a.NombreFormaPago[0], QStringLiteral("ANTICIPO"));
    EXPECT_TRUE(a.PorcentajeHabilitado && a.ImporteHabilitado && a.FormaPago1Habilitada && a.DetalleHabilitado);
    EXPECT_EQ(a.FiltroFormaPago1, QStringLiteral("PAG_FormaPago <> ?"));
    EXPECT_EQ(a.ValoresFiltroFormaPago1, QVariantList{5});
    a.Porcentaje = QStringLiteral("30");
    EXPECT_FALSE(a.Completa()); // a percentage but no remaining-balance form
    a.FormaPago[1] = QStringLiteral("5");
    a.AceptaFormaPago(1);
    EXPECT_TRUE(a.NombreFormaPago[1].isEmpty());
    a.FormaPago[1] = QStringLiteral("2");
    a.AceptaFormaPago(1);
    EXPECT_EQ(a.NombreFormaPago[1], QStringLiteral("CREDITO"));
    EXPECT_TRUE(a.DiasHabilitado[1]);
    EXPECT_EQ(a.Periodos[1], QStringLiteral("1"));
    EXPECT_FALSE(a.Completa()); // credit without days
    a.Dias[1] = QStringLiteral("30");
    EXPECT_TRUE(a.Completa());
    EXPECT_TRUE(a.Acepta());
    EXPECT_TRUE(a.chAplicar);

    // Changing the first form empties everything that hangs on it.
    a.FormaPago[0] = QStringLiteral("2");
    a.AceptaFormaPago(0);
    EXPECT_TRUE(a.Porcentaje.isEmpty() && a.FormaPago[1].isEmpty() && a.Dias[1].isEmpty());
    EXPECT_FALSE(a.FormaPago1Habilitada || a.PorcentajeHabilitado);
    a.Dias[0] = QStringLiteral("0");
    EXPECT_FALSE(a.Completa());
    a.chAplicar = false;
    EXPECT_FALSE(a.Acepta());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Los datos estan incompletos. Verifique"));
    EXPECT_FALSE(a.chAplicar);
}

// The advance: a percentage of the total with taxes gives the amount; an amount typed gives the
// percentage of the amount without taxes.
TEST_F(AsignacionTest, AdvanceRulesUseTheirOwnBases)
{
    a.Monto = D("1000");
    a.TotalSolicitud = D("1160");
    a.Porcentaje = QStringLiteral("50");
    a.CambiaPorcentaje();
    EXPECT_EQ(a.Importe, QStringLiteral("580.00"));
    a.Importe = QStringLiteral("580");
    a.CambiaImporte();
    EXPECT_EQ(a.Porcentaje, QStringLiteral("58.00"));
    a.Importe = QStringLiteral("0");
    a.CambiaImporte();
    EXPECT_EQ(a.Porcentaje, QStringLiteral("0.00"));
}

TEST_F(AsignacionTest, ProceduresStoreAndReturnThePaymentTerms)
{
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo) VALUES (7)"));
    a.Carga();
    a.Motivo = QStringLiteral("ÚNICO PROVEEDOR");
    a.ClaveProveedor = QStringLiteral("2");
    a.Moneda = QStringLiteral("1");
    a.Detalle = QStringLiteral("CONTRA ENTREGA");
    a.FormaPago[0] = QStringLiteral("5");
    a.AceptaFormaPago(0);
    a.Porcentaje = QStringLiteral("25");
    a.Importe = QStringLiteral("290");
    a.FormaPago[1] = QStringLiteral("2");
    a.AceptaFormaPago(1);
    a.Dias[1] = QStringLiteral("30");
    a.Periodos[1] = QStringLiteral("0");
    const Decimal total = D("1160");
    gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), a.ParametrosFormaPago(1, 7, total));
    gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), a.ParametrosFormaPago(2, 7, total));
    // No periods, no amount per period; the parts come back in order.
    db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerFormaPago"), {false, 7});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("PAG_Descripcion")).toString(), QStringLiteral("ANTICIPO"));
    EXPECT_EQ(rs.value(QStringLiteral("PAG_PorcAnticipo")).value<Decimal>(), Decimal(25));
    EXPECT_FALSE(rs.value(QStringLiteral("PAG_DiasCredito")).isValid());
    rs.moveNext();
    EXPECT_EQ(rs.value(QStringLiteral("PAG_DiasCredito")).toInt(), 30);
    EXPECT_FALSE(rs.value(QStringLiteral("PAG_ImportePago")).isValid());
    const db::Recordset texto = gCnn.execute(QStringLiteral("COM_ObtenerTextoFormaPago 7"));
    ASSERT_FALSE(texto.eof());
    // The text the printed answer and request show: the advance, then the balance's terms.
    EXPECT_EQ(texto.value(QStringLiteral("R1")).toString(), QStringLiteral("ANTICIPO 25% (290.00)"));
    EXPECT_EQ(texto.value(QStringLiteral("R2")).toString(),
              QStringLiteral("              Saldo Restante:CREDITO Días: 30"));

    // The stored assignment shows again in a new dialog.
    ejecuta(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto) VALUES "
                           "(7, 'ÚNICO PROVEEDOR', 2, 1000)"));
    AsignacionSolicitud otra;
    otra.Carga();
    otra.Monto = D("1000");
    otra.Activa(7);
    EXPECT_EQ(otra.Motivo, QStringLiteral("ÚNICO PROVEEDOR"));
    EXPECT_EQ(otra.TelefonoProveedor, QStringLiteral("442 212 02"));
    EXPECT_EQ(otra.FormaPago[0], QStringLiteral("5"));
    EXPECT_EQ(otra.Porcentaje, QStringLiteral("25"));
    EXPECT_EQ(otra.FormaPago[1], QStringLiteral("2"));
    EXPECT_EQ(otra.Dias[1], QStringLiteral("30"));
    EXPECT_EQ(otra.Autorizacion, QStringLiteral("DIRECCION ADMINISTRATIVA."));
    EXPECT_EQ(otra.Foco, QStringLiteral("btnACEPTAR"));
}

// An assigned request asks for its assignment at save until it is given or the user leaves; a
// different supplier on the request gives way to the assignment's; a later save of another type
// removes the assignment.
TEST_F(AsignacionTest, SaveOfAnAssignedRequest)
{
    abre(false);
    nueva();
    encabezado();
    c.Marca(Option1(AsignadaUrgente), true);
    renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("10"), QStringLiteral("100"));
    c.FijaTexto(txtClavePROVEEDOR, QStringLiteral("1"));
    const QString salir = QStringLiteral("No ha proporcionado los datos del CUADRO de ASIGNACION, desea SALIR de la "
                                         "solicitud SIN GRABAR los cambios ?");
    // The dialog cancelled, then leaving: nothing saved.
    ui.answer(vbYes);
    s->ValidaSolicitud();
    EXPECT_EQ(v.asignacionesMostradas, 1);
    EXPECT_EQ(ui.messages(), QStringList{salir});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")), 0);

    v.asignacion = [](AsignacionSolicitud& a) {
        a.Motivo = QStringLiteral("PROVEEDOR EXCLUSIVO");
        a.ClaveProveedor = QStringLiteral("2");
        a.ValidaProveedor();
        a.FormaPago[0] = QStringLiteral("2");
        a.AceptaFormaPago(0);
        a.Dias[0] = QStringLiteral("15");
        a.Periodos[0] = QStringLiteral("2");
        a.Moneda = QStringLiteral("2");
        ASSERT_TRUE(a.Acepta());
    };
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("Aviso: el Proveedor de la asignación difiere del proveedor de la "
                                                     "solicitud. Se tomará la clave definida en esta asignacion"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PRO_Clave FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CUAA_TipoMoneda FROM COM_CuadroASIG WHERE SMSC_Consecutivo = 1")), 2);
    const db::Recordset pago =
        gCnn.execute(QStringLiteral("SELECT PAG_FormaPago, PAG_ImportePago, PAG_ImporteTotal FROM "
                                    "COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = 1"));
    ASSERT_EQ(pago.recordCount(), 1);
    EXPECT_EQ(pago.value(0).toInt(), 2);
    EXPECT_EQ(pago.value(1).value<Decimal>(), D("580")); // 1,160.00 in 2 periods
    EXPECT_EQ(pago.value(2).value<Decimal>(), D("1160"));

    // Saved again as an ordinary request, the assignment and its supplier go.
    folio(QStringLiteral("1"));
    c.Marca(Option1(Ordinaria), true);
    s->Option1_Click(Ordinaria);
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CuadroASIG")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoCuadroAsignacion")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PRO_Clave FROM COM_SolicMaterialC")), 0);
}

} // namespace
} // namespace talvero::test
