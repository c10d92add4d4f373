// The purchase receipt's save, its posting into stock and its cancellation, failed at each of
// their statements in turn, in each way the engine fails (tests/support/barrido.h): each leaves
// the receipt, its order, stock and kardex whole or as they were, and says which.
#include "entradas_fixture.h"

#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Inventario::DatosEntrada;

const QStringList kFracasoGuardado{QStringLiteral("No se llevó a cabo la inserción")};

class FallasEntradas : public EntradasTest {
protected:
    // A logic call told as its window tells it: the result the window shows.
    Guardado deLogica(const std::function<bool()>& hace, const QStringList& fracaso)
    {
        Guardado g;
        g.prepara = [this] { hecho = false; };
        g.guarda = [this, hace] { hecho = hace(); };
        g.dijoGuardado = [this] { return hecho; };
        g.fracaso = fracaso;
        return g;
    }
    // A receipt of order 30 (two products), stored or posted.
    DatosEntrada recepcion()
    {
        orden(30, 1, 1, {{"A001", "10", "12.5"}, {"A002", "5", "100"}});
        DatosEntrada e = deOrden(30, 1, QDate(2024, 3, 5));
        e.referencia = QStringLiteral("FAC-17");
        return e;
    }

    bool hecho = false;
};

TEST_F(FallasEntradas, AReceiptSaved)
{
    const DatosEntrada e = recepcion();
    BarreFallas(ui, deLogica(
                        [e] {
                            DatosEntrada copia = e;
                            return guarda(copia, true);
                        },
                        kFracasoGuardado));
}

TEST_F(FallasEntradas, AReceiptPostedIntoStock)
{
    DatosEntrada e = recepcion();
    ASSERT_TRUE(guarda(e, true));
    BarreFallas(
        ui, deLogica([] { return Inventario::PosteaEntrada(1) == Inventario::Posteo::Posteada; }, kFracasoGuardado));
}

TEST_F(FallasEntradas, APostedReceiptCancelled)
{
    DatosEntrada e = recepcion();
    ASSERT_TRUE(guarda(e, true));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    BarreFallas(ui, deLogica([] { return Inventario::CancelaEntrada(1); },
                             kFracasoGuardado + QStringList{QStringLiteral("no se realizó ningún cambio")}));
}

} // namespace
} // namespace talvero::test
