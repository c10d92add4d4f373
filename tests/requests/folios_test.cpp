// Request folios: the proposal from the stored requests and the company's start, the hold of a
// workstation that moves another workstation's proposal, and the folio moved at save when
// another workstation stored it first.
#include "solicitudes_fixture.h"

#include "core/db/sessionlock.h"

namespace talvero::test {
namespace {

using namespace sms;

class FoliosTest : public SolicitudesTest {
protected:
    void guardada(qint32 folio)
    {
        ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, DYD_ClaveDire, DYD_ClaveDepa) VALUES "
                               "(?, 10, 101001)"),
                {folio});
    }
};

TEST_F(FoliosTest, ProposalFollowsStoredFoliosAtOrAboveTheStart)
{
    struct Caso {
        qint32 inicio;
        QList<qint32> guardados;
        qint32 propuesto;
    };
    const QList<Caso> casos{{0, {}, 1}, {500, {}, 500}, {500, {498, 499, 500}, 501}, {0, {3, 7}, 8}, {500, {120}, 500}};
    for (const Caso& caso : casos) {
        ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialC"));
        for (qint32 f : caso.guardados)
            guardada(f);
        Parametros.PAR_FolioInicialSMS = caso.inicio;
        abre(false);
        EXPECT_EQ(s->Folio(), caso.propuesto) << "inicio " << caso.inicio;
        s.reset();
    }
}

// With the request table empty a load answering "no last document" puts folio 1 in the box; the
// toolbar's Fin, which marks its own activation, leaves the window as it is.
TEST_F(FoliosTest, EmptyTableGivesFolioOne)
{
    abre(false);
    folio();
    c.FijaTexto(txtConsecutivo, QStringLiteral("9"));
    s->btnFINClick();
    EXPECT_EQ(c.Texto(txtConsecutivo), QStringLiteral("9"));
    s->Documento_DatosNuevos(3);
    EXPECT_TRUE(s->EsNueva());
    EXPECT_EQ(c.Texto(txtConsecutivo), QStringLiteral("1"));
}

// Two workstations starting a request one after the other get 501 and 502; the first one's
// hold is released at every activation of its window.
TEST_F(FoliosTest, TwoWorkstationsGetConsecutiveFolios)
{
    Parametros.PAR_FolioInicialSMS = 500;
    guardada(500);
    abre(false);
    nueva();
    EXPECT_EQ(s->Folio(), 501);

    // Another workstation: another session, which holds folios apart.
    const QString primera = gFichaSesion;
    gNombreComputadora = QStringLiteral("ESTACION2");
    gFichaSesion = db::newSessionToken();
    ControlesEnMemoria c2;
    RejillaEnMemoria g2;
    VentanaPrueba v2;
    SolicitudMaterial otra(c2, g2, v2);
    v2.logica = &otra;
    ASSERT_TRUE(otra.Carga());
    otra.Activa();
    otra.txtConsecutivo_GotFocus();
    otra.txtConsecutivo_LostFocus();
    EXPECT_EQ(otra.Folio(), 502);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado")), 2);

    gNombreComputadora = QStringLiteral("ESTACION1");
    gFichaSesion = primera;
    s->Activa();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT FOU_Folio FROM GEN_FolioUtilizado")), 502);
}

// A folio another workstation stored meanwhile moves the new request to the next free one, and
// the user is told which.
TEST_F(FoliosTest, FolioStoredElsewhereMovesTheRequestAtSave)
{
    abre(false);
    nueva();
    encabezado();
    renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("3"));
    ASSERT_EQ(s->Folio(), 1);
    guardada(1);
    guardada(2);
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("Este Documento se registrará con el folio [ 3 ] debido a que el folio Anterior [ 1 ] ya "
                             "fue utilizado por otro usuario"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 3")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 1")), 0);
}

// A typed folio that does not exist never becomes the new request's: the next free one does.
TEST_F(FoliosTest, TypedFolioThatDoesNotExistProposesTheNextFree)
{
    guardada(1);
    abre(false);
    folio(QStringLiteral("77"));
    EXPECT_TRUE(s->EsNueva());
    EXPECT_EQ(s->Folio(), 2);
}

} // namespace
} // namespace talvero::test
