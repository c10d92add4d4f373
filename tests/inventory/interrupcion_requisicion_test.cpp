// A requisition typed in its window, saved and processed, killed at a random moment two hundred
// times: after each kill the database opens soundly and holds the state before it, the
// requisition stored, or the requisition processed, never a part of one; the stock equals the
// kardex.
#include "requisicion_fixture.h"

#include "support/cuadre.h"
#include "support/interrupcion.h"

namespace talvero::test {
namespace {

class InterrupcionRequisicion : public RequisicionTest {
protected:
    std::unique_ptr<VentanaEnMemoria> ventana;
};

TEST_F(InterrupcionRequisicion, UnaRequisicionInterrumpidaQuedaEnteraONoQueda)
{
    for (int p = 1; p <= 3; ++p)
        existencia(p, 1, "5000", p == 2 ? "3.75" : "12.4");
    Interrupcion como;
    como.prepara = [](int) {};
    // The workstation opens the window before the clock starts.
    como.abre = [this](Reporte&) { ventana = abre(VarianteRequisicion::Nueva()); };
    // What the clerk does: Alta, the header, three lines, Guardar, Procesar.
    como.guarda = [this](int i, const std::function<void()>& estable) {
        if (!ventana) ventana = abre(VarianteRequisicion::Nueva());
        Requisicion& r = **ventana;
        encabezado(*ventana, 1);
        for (int p = 1; p <= 3; ++p)
            if (!r.TecleaCelda(p, 0, codigo(p)) ||
                !r.TecleaCelda(p, r.col.ColCantidad, QString::number(1 + (i + p) % 4)))
                throw std::runtime_error(ui.messages().join(u'|').toStdString());
        if (!r.btnGUARDARClick()) throw std::runtime_error(ui.messages().join(u'|').toStdString());
        estable();
        r.ProcesarRequisicion();
        if (!r.EsProcesada()) throw std::runtime_error(ui.messages().join(u'|').toStdString());
    };
    como.revisa = [] { EXPECT_EQ(DescuadresDeExistencias(gCnn), QStringList()); };
    InterrumpeYRevisa(gCnn.info(), como,
                      {QStringLiteral("before"), QStringLiteral("stored"), QStringLiteral("processed")},
                      QStringLiteral("INV_Kardex"));
}

} // namespace
} // namespace talvero::test
