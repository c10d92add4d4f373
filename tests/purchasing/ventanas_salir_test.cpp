// The purchasing windows inside the main window's MDI area, offscreen, both engines: each one's
// own Salir, clicked from the first box before anything is typed (a box whose value is still
// missing), closes the window and its frame; no empty frame stays behind.
#include "controls/ui/chameleonbutton.h"
#include "cotizaciones_fixture.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/registro_compras.h"

#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <optional>

namespace talvero::test {
namespace {

class SalirComprasTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        CotizacionesDbTest::SetUp();
        demo.emplace();
        muestraActiva(demo->principal);
        Despachador::QuitaAbridores();
        Despachador::RegistraVentanasCompras();
    }
    void TearDown() override
    {
        demo.reset();
        asienta();
        Despachador::QuitaAbridores();
        CotizacionesDbTest::TearDown();
    }

    // The frames still shown in the MDI area, by their window's name.
    QStringList marcos() const
    {
        QStringList nombres;
        for (QMdiSubWindow* m : demo->mdi->subWindowList())
            if (m->isVisible()) nombres << (m->widget() ? m->widget()->objectName() : QStringLiteral("(vacío)"));
        return nombres;
    }

    std::optional<PrincipalDemo> demo;
};

TEST_F(SalirComprasTest, TheWindowsOwnSalirClosesItsFrame)
{
    // Quotation generation, the comparison table and the purchase order from a quotation.
    for (const char* nombre : {"SGenSolCOT", "SCuadroCot", "SOrdenCOMPRA"}) {
        SCOPED_TRACE(nombre);
        Despachador::AbreVentana(QLatin1String(nombre));
        asienta();
        QWidget* w = Despachador::VentanaAbierta(QLatin1String(nombre));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(marcos(), QStringList{QLatin1String(nombre)});
        auto* salir = w->findChild<chameleonButton*>(QStringLiteral("btnSALIR"));
        ASSERT_NE(salir, nullptr);
        QTest::mouseClick(salir, Qt::LeftButton, {}, QPoint(salir->width() / 2, salir->height() / 2));
        asienta();
        EXPECT_TRUE(marcos().isEmpty()) << marcos().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(Despachador::VentanaAbierta(QLatin1String(nombre)), nullptr);
    }
}

} // namespace
} // namespace talvero::test
