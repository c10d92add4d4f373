// The request window's print from a stored request: the golden pages of a request longer than
// its layout's block (the layout on every page, the block filled with blank lines, ZORUMAS DE
// VELASMO's descriptions wrapped), the limit of capture rows the layout sets, what the window
// does after a print, and the prints that do not happen.
#include "impresion_fixture.h"

namespace talvero::test {
namespace {

using namespace sms;

const QList<LineaGuardada> kSeisLineas{
    {"PAP-001", "10", "85", "HOJAS BOND CARTA"},
    {"PAP-002", "4", "24.1", "CARPETAS TAMAÑO OFICIO CON BROCHE METÁLICO"},
    {"SER-001", "1", "1480.5", "SERVICIO DE FOTOCOPIADO"},
    {"EXE-001", "2", "350", "LIBRO EXENTO"},
    {"LIM-003", "12", "35", "JABÓN LÍQUIDO"},
    {"LIM-004", "6", "30.64", "CLORO"},
};

class ImpresionSolicitudTest : public ImpresionTest {
protected:
    // The request of the golden pages, on the window.
    void carga()
    {
        guardada(50, EnValoracion, AsignadaOrdinaria, kSeisLineas);
        asignada(50, "1234.5");
        abre(true);
        folio(QStringLiteral("50"));
        ASSERT_EQ(g.TextMatrix(6, 0), QStringLiteral("LIM-004"));
    }
};

TEST_F(ImpresionSolicitudTest, AStoredRequestLongerThanTheBlockPrintsItsGoldenPages)
{
    carga();
    imprime();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(paginas(trabajos.at(0)), dorado(QStringLiteral("solicitud_impresa.txt")));
    EXPECT_EQ(trabajos.at(0).company, QStringLiteral("ORGANISMO DE PRUEBA"));
    // A request being captured stays on the window after its print.
    EXPECT_EQ(s->Folio(), 50);
}

TEST_F(ImpresionSolicitudTest, ZorumasDeVelasmoWrapsTheDescriptionInsideTheBlock)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR ZORUMAS DE VELASMO");
    carga();
    imprime();
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(paginas(trabajos.at(0)), dorado(QStringLiteral("solicitud_impresa_zorumas.txt")));
}

// The layout's four lines per page are the request's limit of capture rows until the window is
// activated again.
TEST_F(ImpresionSolicitudTest, TheLayoutsBlockLimitsTheCaptureRowsUntilTheNextActivation)
{
    carga();
    ASSERT_EQ(s->MaxRenglonesCaptura, 20);
    imprime();
    EXPECT_EQ(s->MaxRenglonesCaptura, 4);
    s->Activa();
    EXPECT_EQ(s->MaxRenglonesCaptura, 20);
}

// A request authorised by the directorate leaves the window after its print: the request
// window begins a new request, the reprint window stays blank.
TEST_F(ImpresionSolicitudTest, AnAuthorisedRequestLeavesTheWindowAfterItsPrint)
{
    for (const bool reimpresion : {false, true}) {
        SCOPED_TRACE(reimpresion ? "reprint window" : "request window");
        s.reset();
        g = RejillaEnMemoria();
        c = ControlesEnMemoria();
        ejecuta(QStringLiteral("DELETE FROM COM_CuadroASIG"));
        ejecuta(QStringLiteral("DELETE FROM COM_FormaPagoCuadroAsignacion"));
        ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialD"));
        ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialC"));
        guardada(50, EnValoracion, Ordinaria, kSeisLineas);
        abre(false);
        s->Reimpresion = reimpresion;
        folio(QStringLiteral("50"));
        c.Marca(Option3(AutorizadaDireccion), true);
        imprime();
        EXPECT_EQ(trabajos.size(), reimpresion ? 2 : 1);
        EXPECT_TRUE(g.TextMatrix(1, 0).isEmpty());
        EXPECT_EQ(s->EsNueva(), !reimpresion);
        EXPECT_EQ(s->Folio(), reimpresion ? 0 : 51);
    }
}

TEST_F(ImpresionSolicitudTest, PrintsThatDoNotHappen)
{
    carga();
    // The chooser cancelled: nothing, and nothing said.
    ui.clear();
    imprime(QString());
    EXPECT_TRUE(trabajos.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    // A layout gone since it was chosen is named; an empty one prints nothing.
    imprime(QStringLiteral("Borrado"));
    EXPECT_TRUE(ui.lastMessage().text.contains(QStringLiteral("Borrado.SOL"))) << ui.lastMessage().text.toStdString();
    escribeBytes(gDirectorioPrograma + QStringLiteral("Vacio.SOL"), {});
    ui.clear();
    imprime(QStringLiteral("Vacio"));
    EXPECT_TRUE(ui.messages().isEmpty());
    // A failing read stops the print before its job, in the program's words.
    ejecuta(QStringLiteral("ALTER TABLE COM_CuadroASIG RENAME TO COM_CuadroASIG_Fuera"));
    imprime();
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_TRUE(trabajos.isEmpty());
}

} // namespace
} // namespace talvero::test
