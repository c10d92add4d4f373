// What a load does with a stored request: the requests that are not reopened (ordered,
// concluded, quoted, another user's), the lock of a request that left capture, and the
// hand-over to purchasing with its number.
#include "solicitudes_fixture.h"

namespace talvero::test {
namespace {

using namespace sms;

class ModosTest : public SolicitudesTest {
protected:
    void guardada(qint32 folio, int situacion = 1, int tipo = 1, qint32 ordenCompra = 0, int usuario = 5)
    {
        ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, DYD_ClaveDire, "
                               "DYD_ClaveDepa, SMSC_Situacion, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, SMSC_FolioORC, "
                               "TOD_Clave, SMSC_ParaUsoEn) VALUES (?, ?, 10, 101001, ?, ?, 2, ?, 1, 1)"),
                {folio, usuario, situacion, tipo, ordenCompra});
        ejecuta(
            QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                           "SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe) VALUES (?, 1, 'PAP-001', 4, 25, 100)"),
            {folio});
    }
};

TEST_F(ModosTest, RequestsThatAreNotReopened)
{
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        QString mensaje;
    };
    const QList<Caso> casos{
        {"ordered", [this] { guardada(40, 2, 1, 123); },
         QStringLiteral("Ya se hizo la ORDEN DE COMPRA número 123 para esta solicitud...")},
        {"petty cash", [this] { guardada(40, 2, 1, kFolioCajaChica); },
         QStringLiteral("Ya se hizo la ORDEN DE COMPRA número 9999999 para esta solicitud...")},
        {"quoted",
         [this] {
             guardada(40, 2);
             ejecuta(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                    "SMSC_Consecutivo, SCOC_HoraELAB) VALUES (3, 1, 1, 1, 40, '2024-03-05 10:30:00')"));
         },
         QStringLiteral("Ya se elaboraron las COTIZACIONES para esta solicitud el 05/Mar/2024  10:30:00...")},
        {"another user's", [this] { guardada(40, 1, 1, 0, 9); },
         QStringLiteral("La Solicitud Indicada no corresponde al Usuario, no esta autorizado para visualizarla y/o "
                        "modificarla")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuta(QStringLiteral("DELETE FROM COM_SolicCOTC"));
        ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialD"));
        ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialC"));
        caso.prepara();
        gUsuarioID = 5;
        abre(false);
        ui.clear();
        folio(QStringLiteral("40"));
        EXPECT_EQ(ui.messages().value(0), caso.mensaje);
        EXPECT_NE(s->Folio(), 40);
        EXPECT_TRUE(g.TextMatrix(1, 0).isEmpty());
        s.reset();
    }
    // The same request of another user is shown to the directorate's list.
    gUsuarioID = 5;
    gModoDireccion = true;
    gSolicitudPorAbrir = 40;
    abre(false);
    s->AbreSolicitud(40);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("PAP-001"));
}

// Outside the authorising modes a request that left capture is looked at, not changed; one
// authorised by the directorate offers its print, No starts a new request.
TEST_F(ModosTest, RequestThatLeftCaptureIsLocked)
{
    guardada(41, Rechazada);
    guardada(42, AutorizadaDireccion);
    abre(false);
    folio(QStringLiteral("41"));
    EXPECT_FALSE(g.Habilitada());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(c.Habilitado(Option3(i))) << i;
    EXPECT_FALSE(c.Habilitado(txtClaveDire));

    ui.answer(vbNo);
    folio(QStringLiteral("42"));
    EXPECT_TRUE(
        ui.lastMessage().text.startsWith(QStringLiteral("La solicitud ya ha sido autorizada por el DIRECTOR del")));
    EXPECT_EQ(v.impresiones, 0);
    EXPECT_TRUE(s->EsNueva());
    ui.answer(vbYes);
    folio(QStringLiteral("42"));
    EXPECT_EQ(v.impresiones, 1);
    EXPECT_EQ(s->Folio(), 42);
}

// The directorate authorises an ordinary request: it goes to purchasing with the next
// purchasing number, once; the situation's date and hour are the authorisation's.
TEST_F(ModosTest, DirectorateAuthorisationHandsTheRequestToPurchasing)
{
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_ConsecCOM) VALUES (1, 7)"));
    guardada(43, EnValoracion);
    gModoDireccion = true;
    gSolicitudPorAbrir = 43;
    abre(false);
    s->AbreSolicitud(43);
    ASSERT_TRUE(c.Habilitado(Option3(AutorizadaDireccion)));
    c.Marca(Option3(AutorizadaDireccion), true);
    s->Option3_Click(AutorizadaDireccion);
    EXPECT_TRUE(s->EnviaACompras);
    s->ValidaSolicitud();
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SMSC_Situacion, SMSC_ConsecCOM, SMSC_FechaREC FROM "
                                                         "COM_SolicMaterialC WHERE SMSC_Consecutivo = 43"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
    EXPECT_EQ(rs.value(1).toInt(), 8);
    EXPECT_EQ(rs.value(2).toDateTime().date(), QDate::currentDate());
    // Cleared after Guardar: the directorate's mode ended with it.
    EXPECT_FALSE(gModoDireccion);

    // Handed in again it keeps its number.
    gModoDireccion = true;
    gSolicitudPorAbrir = 43;
    s->AbreSolicitud(43);
    c.Marca(Option3(AutorizadaDireccion), true);
    s->Option3_Click(AutorizadaDireccion);
    s->ValidaSolicitud();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 43")), 8);
}

// The cost centre the capture writes is the one the authorisation checks. With the budget
// checked by account alone the header's cost-centre boxes are neither shown nor checked, in the
// capture as in the directorate's mode, so a department whose function code gives a centre the
// accounting does not have is authorised like any other.
TEST_F(ModosTest, TheDirectorateAuthorisesTheCentreTheCaptureWrote)
{
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_ConsecCOM) VALUES (1, 7)"));
    gUsuarioID = 5;
    abre(true);
    EXPECT_FALSE(c.Visible(txtCentroCOSTO(0)));
    nueva();
    encabezado(10, 101001, 1, 1);
    renglon(1, QStringLiteral("PAP-001"), {QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("4"));
    const qint32 folio = s->Folio();
    ui.answer(vbNo); // no print
    s->ValidaSolicitud();
    ASSERT_EQ(
        cuenta(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio}), 1)
        << ui.messages().join(u'|').toStdString();
    s.reset();

    ui.clear();
    gModoDireccion = true;
    gSolicitudPorAbrir = folio;
    abre(true);
    s->AbreSolicitud(folio);
    EXPECT_FALSE(c.Visible(txtCentroCOSTO(0)));
    c.Marca(Option3(AutorizadaDireccion), true);
    s->Option3_Click(AutorizadaDireccion);
    s->ValidaSolicitud();
    EXPECT_FALSE(ui.messages().contains(QStringLiteral("Debe indicar el centro de costos completo.")));
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio}), 2)
        << ui.messages().join(u'|').toStdString();
}

// A generated request from reorder points: its products and the warehouse it restocks, the
// rows it fills beyond the capture limit, and its save booked back.
TEST_F(ModosTest, RequestGeneratedFromReorderPoints)
{
    abre(false);
    nueva();
    QList<RenglonPreSolicitud> pre;
    for (int i = 0; i < 25; ++i)
        pre.append({2, i % 2 ? QStringLiteral("PAP-002") : QStringLiteral("PAP-001"), Decimal(i + 1)});
    s->GeneraSolicitud(pre, 9);
    EXPECT_EQ(s->UltimoRenglonCapturado, 25);
    EXPECT_GE(g.Rows(), 26);
    EXPECT_EQ(c.Texto(TxtSolicitud(1)), QStringLiteral("2"));
    EXPECT_EQ(c.Texto(lblNombreAlmacen), QStringLiteral("REFACCIONES - Máximos, mínimos y reorden"));
    EXPECT_FALSE(c.Habilitado(TxtSolicitud(1)));
    // Its products and quantities are not edited.
    bool cancelar = false;
    s->AntesDeEditar(1, 0, cancelar);
    EXPECT_TRUE(cancelar);
}

} // namespace
} // namespace talvero::test
