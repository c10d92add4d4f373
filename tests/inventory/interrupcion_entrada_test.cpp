// A purchase receipt's save and posting killed at a random moment, two hundred times: after each
// kill the database opens soundly and holds the state before the receipt, the receipt stored, or
// the receipt posted, never a part of one; the stock equals the kardex.
#include "entradas_fixture.h"

#include "core/documento/globales_folios.h"
#include "support/cuadre.h"
#include "support/interrupcion.h"

namespace talvero::test {
namespace {

class InterrupcionEntrada : public EntradasTest {};

TEST_F(InterrupcionEntrada, UnaEntradaInterrumpidaQuedaEnteraONoQueda)
{
    Interrupcion como;
    // Each kill its own order: three lines of the same products, their costs moving, so that
    // each posting averages anew.
    como.prepara = [](int i) {
        orden(100 + i, 1, 1,
              {{"A001", "4", i % 2 ? "12.5" : "13.75"}, {"A002", "2.5", "40"}, {"A003", "1", i % 3 ? "7.1" : "8"}});
    };
    // What the receipt window does: Alta proposes and holds the folio, Guardar stores the order's
    // lines as proposed, Procesar posts.
    como.guarda = [this](int i, const std::function<void()>& estable) {
        QString folio;
        GLOBALES::ReservaFolio(folio, true, Inventario::SiguienteFolioEntrada(), GLOBALES::folio::EntradaPorCompra,
                               Inventario::EntradaGuardada);
        Inventario::DatosEntrada e = deOrden(100 + i, folio.toInt(), QDate(2024, 3, 5));
        if (!guarda(e, true)) throw std::runtime_error(ui.messages().join(u'|').toStdString());
        estable();
        if (Inventario::PosteaEntrada(e.folio) != Inventario::Posteo::Posteada)
            throw std::runtime_error(ui.messages().join(u'|').toStdString());
    };
    como.revisa = [] { EXPECT_EQ(DescuadresDeExistencias(gCnn), QStringList()); };
    InterrumpeYRevisa(gCnn.info(), como, {QStringLiteral("before"), QStringLiteral("stored"), QStringLiteral("posted")},
                      QStringLiteral("INV_Kardex"));
}

} // namespace
} // namespace talvero::test
