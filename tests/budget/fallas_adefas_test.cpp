// The carry-over of the earlier year's debts failed at each of its statements in turn, in each way
// the engine fails (tests/support/barrido.h), from its window: the earlier year's database and
// this company's hold the transfer whole or not at all, or, stopped between their commits, the
// marks the window's next listing settles; the clerk is told which, and keeps the documents ticked.
#include "adefas_configuracion.h"
#include "adefas_fixture.h"

#include "budget/ui/frmadefas.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "support/barrido.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvero::test {
namespace {

class FallasAdefas : public AdefasTest {
protected:
    void SetUp() override
    {
        AdefasTest::SetUp();
        ADEFAS::GuardaConfiguracion(gCnn, ConfiguracionAdefasDe(infoOrigen, 2023));
        ASSERT_FALSE(ADEFAS::GuardaCuentas(gCnn, {{"2112 001 002", "2119 001 001"}}));
    }
    void TearDown() override
    {
        ventana.reset();
        AdefasTest::TearDown();
    }
    // The ticked rows, as the grid shows them.
    QStringList marcados() const
    {
        QStringList l;
        for (int r = 1; r < ventana->fg->Rows(); ++r)
            if (ventana->fg->TextMatrix(r, 0) == u"1")
                l << ventana->fg->TextMatrix(r, 1) + u' ' + ventana->fg->TextMatrix(r, 2);
        return l;
    }

    std::unique_ptr<frmADEFAS_Documentos> ventana;
};

// Two of the three documents of 2023 ticked (an order and a receipt), the third left for later.
TEST_F(FallasAdefas, TheCarryOverOfTheTickedDocuments)
{
    documentos();
    Guardado g;
    g.prepara = [this] {
        ventana = std::make_unique<frmADEFAS_Documentos>();
        ventana->txtAnio->setText(QStringLiteral("2023"));
        ASSERT_TRUE(ventana->btnConsultar_Click());
        ASSERT_EQ(marcados(),
                  (QStringList{QStringLiteral("OC 501"), QStringLiteral("OC 502"), QStringLiteral("RO 701")}));
        ventana->fg->setTextMatrix(2, 0, QStringLiteral("0"));
    };
    g.guarda = [this] {
        ui.answer(vbYes); // ¿Desea traspasar 2 documento(s) de 2023 a ADEFAS?
        ventana->btnTraspasar_Click();
    };
    g.cierra = [this] { ventana.reset(); };
    g.conservaCaptura = [this] {
        return ventana->txtAnio->text() == u"2023" &&
               marcados() == QStringList({QStringLiteral("OC 501"), QStringLiteral("RO 701")});
    };
    g.exito = {QStringLiteral("Se traspasaron 2 documento(s) a ADEFAS.")};
    g.fracaso = {QStringLiteral("No se traspasó ningún documento a ADEFAS."),
                 QStringLiteral("no se guardó nada del traspaso")};
    g.incierto = {QStringLiteral("consulte la lista"), QStringLiteral("verifique si quedó guardado")};
    g.otras = {infoOrigen};
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 10);
}

} // namespace
} // namespace talvero::test
