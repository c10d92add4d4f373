// The works windows apart from their widgets: the registration's checks in their order, each
// with its message and the box that takes the focus, a registration that reaches the table and
// one whose folio another workstation took meanwhile;
// the changes window's kinds from its ticks and the payments window's balance limit.
#include "obras_fixture.h"

#include "contracts/obras_ventanas.h"

namespace talvero::test {
namespace {

using namespace Obras;

// Every box of a registration filled as a clerk types it.
void llena(PantallaObra& p)
{
    const char* datos[] = {"JC-OP-031/2024",
                           "04/03/2024",
                           "OF-DG-115/2024",
                           "OB-0117",
                           "TRAMO ALAMEDA - SAN FELIPE",
                           "15/03/2024",
                           "30/09/2024",
                           "CONSTRUCTORA PEÑA Y SOTO",
                           "01 CONSERVACIÓN",
                           "FAFEF",
                           "ESTATAL",
                           "6100",
                           "6151",
                           "001",
                           "1,000.00",
                           "OBRA PÚBLICA",
                           "CPS980312K45",
                           "6100",
                           "6107",
                           "001"};
    for (int i = 0; i < 20; ++i)
        p.dato[i] = QString::fromUtf8(datos[i]);
    p.ccosto[0] = p.ccosto[4] = QStringLiteral("01");
    p.ccosto[1] = p.ccosto[5] = QStringLiteral("01");
    p.ccosto[2] = p.ccosto[6] = QStringLiteral("001");
}

TEST_F(ObrasTest, TheRegistrationChecksItsBoxesInOrderAndSaves)
{
    RegistroObra w;
    w.Abre();
    EXPECT_EQ(w.pantalla.folio, QStringLiteral("1"));
    struct Caso {
        int caja;
        const char* valor;
        QString mensaje;
        const char* foco;
    } casos[] = {{0, "", RegistroObra::kDebeCapturar, "txtDato(0)"},
                 {4, " ", RegistroObra::kDebeCapturar, "txtDato(4)"},
                 {9, "", RegistroObra::kDebeCapturar, "cboFondo"},
                 {14, "0.00", RegistroObra::kDebeCapturar, "txtDato(14)"},
                 {6, "15/03/2024", RegistroObra::kFechasIncorrectas, "txtDato(5)"},
                 {14, "999,999,999.00", RegistroObra::kPresupuestoInsuficiente, "txtDato(11)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        llena(w.pantalla);
        w.pantalla.dato[c.caja] = QString::fromLatin1(c.valor);
        ui.clear();
        w.Guardar();
        EXPECT_EQ(ui.messages().join(u'|'), c.mensaje);
        EXPECT_EQ(w.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra")), 0);
    }
    llena(w.pantalla);
    ui.clear();
    w.Guardar();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    const std::optional<Renglon> r = ContratoActivo(gCnn, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->contrato, QStringLiteral("JC-OP-031/2024"));
    EXPECT_EQ(r->cuenta, kCuenta);
    EXPECT_EQ(r->ccosto, kCCosto);
    EXPECT_EQ(r->cuentaSupervision, kCuentaSupervision);
    EXPECT_EQ(r->importe, importe("1000"));
    EXPECT_EQ(r->ejecucionFin, QDate(2024, 9, 30));
    // A new registration follows, under the next folio.
    EXPECT_EQ(w.pantalla.folio, QStringLiteral("2"));
    EXPECT_EQ(w.foco, QStringLiteral("txtFolio"));

    // Another workstation takes folio 2 meanwhile: the window's contract goes under folio 3 and
    // says so.
    EXPECT_EQ(registra("100", QStringLiteral("JC-OP-040/2024")), 2);
    llena(w.pantalla);
    w.pantalla.dato[0] = QStringLiteral("JC-OP-041/2024");
    w.pantalla.dato[14] = QStringLiteral("100.00");
    ui.clear();
    w.Guardar();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El Contrato se Grabo con el Folio 3")});
    const std::optional<Renglon> tercero = ContratoActivo(gCnn, 3);
    ASSERT_TRUE(tercero);
    EXPECT_EQ(tercero->contrato, QStringLiteral("JC-OP-041/2024"));
    EXPECT_EQ(ContratoActivo(gCnn, 2)->contrato, QStringLiteral("JC-OP-040/2024"));
}

TEST_F(ObrasTest, AnAccountBoxLeftEmptyPassesAndAnUnknownAccountIsEmptied)
{
    RegistroObra w;
    w.Abre();
    // The supervision account is optional: leaving its box empty keeps the clerk going.
    w.foco.clear();
    w.AceptaDato(17);
    EXPECT_TRUE(w.foco.isEmpty());
    // An account that does not exist is emptied, without a message, and typed again.
    w.pantalla.dato[11] = QStringLiteral("9999");
    ui.clear();
    w.AceptaDato(11);
    EXPECT_EQ(w.foco, QStringLiteral("txtDato(11)"));
    EXPECT_TRUE(w.pantalla.dato[11].isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ObrasTest, TheChangesWindowNamesItsKindFromTheTicks)
{
    CambioObra w;
    struct Caso {
        std::array<bool, 3> marcas;
        const char* codigo;
    } casos[] = {{{true, false, false}, "RE"}, {{true, true, false}, "RA"},  {{true, false, true}, "RR"},
                 {{false, true, false}, "AM"}, {{false, false, true}, "RD"}, {{false, true, true}, ""}};
    for (const Caso& c : casos) {
        w.pantalla.tipoCambio = c.marcas;
        EXPECT_EQ(w.Tipo().codigo, QString::fromLatin1(c.codigo));
    }
}

// The movement windows save and cancel through their movement routines: the payments window's
// GuardaMovimiento refuses an amount of zero and BajaMovimiento cancels the payment shown only
// on Yes; the changes window's GuardaMovimiento stores a reprogramming alone, without amount.
TEST_F(ObrasTest, TheMovementWindowsSaveAndCancelThroughTheirMovementRoutines)
{
    const qint32 folio = registra();
    ASSERT_TRUE(pago(folio, "200").hecho());
    const auto estatus = [folio](int interno) {
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT OBR_Estatus FROM COM_Corvi_ControldeObra WHERE OBR_Folio = ? AND OBR_FolioInterno = ?"),
            {folio, interno});
        return rs.eof() ? QString() : rs.value(0).toString();
    };
    PagoObra p;
    p.Abre();
    ASSERT_EQ(p.pantalla.folioInterno, QStringLiteral("1")) << ui.messages().join(u'|').toStdString();
    p.pantalla.dato[25].clear();
    ui.clear();
    p.GuardaMovimiento();
    EXPECT_EQ(ui.messages(), QStringList{PagoObra::kImporteCero});

    for (int respuesta : {vbNo, vbYes}) {
        p.Abre(); // No starts a new search: the payment is shown again
        ui.clear();
        ui.answer(respuesta);
        p.BajaMovimiento();
        EXPECT_EQ(ui.messages(), QStringList{PagoObra::kPreguntaBaja});
        EXPECT_EQ(estatus(1), respuesta == vbYes ? QStringLiteral("B") : QStringLiteral("A"));
    }

    CambioObra c;
    c.Abre();
    c.pantalla.tipoCambio = {true, false, false};
    c.pantalla.dato[20] = QStringLiteral("OF-MOD-1");
    c.pantalla.dato[21] = QStringLiteral("ACUERDO RE");
    c.pantalla.dato[22] = QStringLiteral("10/04/2024");
    c.pantalla.dato[23] = QStringLiteral("15/03/2024");
    c.pantalla.dato[24] = QStringLiteral("30/11/2024");
    ui.clear();
    EXPECT_TRUE(c.GuardaMovimiento());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Corvi_ControldeObra WHERE OBR_TipoObra = 'RE'")), 1);
}

} // namespace
} // namespace talvero::test
