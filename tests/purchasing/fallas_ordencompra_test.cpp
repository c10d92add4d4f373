// The purchase order's issue and its cancellation failed at each of their statements in turn, in
// each way the engine fails (tests/support/barrido.h), with the accounting link on: the order
// from a quotation with its budget checked against the accounting's, the direct order, and the
// whole cancellation of an issued order are each whole or absent, and the clerk is told which.
#include "ordencompra_fixture.h"

#include "purchasing/seguimientoorden.h"
#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using OrdenCompra::Carga;
using OrdenCompra::Orden;

class FallasOrdenTest : public OrdenCompraEnlaceTest {
protected:
    void SetUp() override
    {
        OrdenCompraEnlaceTest::SetUp();
        gFechaProceso = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        // The stock purchase's budget is checked against the accounting's, and is enough.
        gCnn.execute(
            QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ValidaPresupuesto = 0 WHERE SMSC_Consecutivo = 1001"));
        for (const char* cuenta : {"5121 001 001", "5121 001 002"}) {
            QString sql = QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, PPREG");
            QString marcas = QStringLiteral("?, ?, 'P', 'S'");
            QVariantList valores{QString::fromLatin1(cuenta), QString::fromLatin1(cuenta).endsWith(u'1')
                                                                  ? QStringLiteral("01 02 03")
                                                                  : QStringLiteral("01 02 04")};
            for (int m = 1; m <= 12; ++m) {
                sql += QStringLiteral(", PPVAL%1").arg(m, 2, 10, QLatin1Char('0'));
                marcas += QStringLiteral(", ?");
                valores << QVariant::fromValue(dec("100000"));
            }
            conta->ejecuta(sql + QStringLiteral(") VALUES (") + marcas + u')', valores);
        }
    }
    void TearDown() override
    {
        gFechaProceso = {};
        OrdenCompraEnlaceTest::TearDown();
    }

    // The issue of `orden_` as its window sends it, loaded afresh by `carga` before each run.
    Guardado emision(const std::function<void(Orden&)>& carga)
    {
        Guardado g;
        g.prepara = [this, carga] {
            orden_ = Orden();
            carga(orden_);
            impresas.clear();
        };
        g.guarda = [this] { OrdenCompra::Emite(orden_, interaccion()); };
        // An issued order says so by being printed; a new one is still the one typed.
        g.dijoGuardado = [this] { return !impresas.isEmpty(); };
        g.conservaCaptura = [this] { return orden_.nueva && impresas.isEmpty() && !orden_.renglones.isEmpty(); };
        g.exito = {};
        g.fracaso = {QStringLiteral("No se llevó a cabo la inserción"), QStringLiteral("No se emitió la orden")};
        g.otras = {conta->info()};
        return g;
    }

    Orden orden_;
};

TEST_F(FallasOrdenTest, AnOrderFromAQuotation)
{
    const Barrido b = BarreFallas(
        ui, emision([](Orden& o) { ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::Cargada); }));
    EXPECT_GT(b.sentencias, 10);
}

TEST_F(FallasOrdenTest, ADirectOrder)
{
    BarreFallas(ui, emision([](Orden& o) { ASSERT_EQ(OrdenCompra::CargaSolicitud(o, 2001).estado, Carga::Cargada); }));
}

TEST_F(FallasOrdenTest, TheWholeCancellationOfAnIssuedOrder)
{
    namespace SO = SeguimientoOrden;
    Orden o;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::Cargada);
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, OrdenCompra::Emision::Emitida)
        << ui.messages().join(u'|').toStdString();
    SO::Vista v;
    SO::Resultado r = SO::Resultado::Abandonado;
    Guardado g;
    g.prepara = [&] {
        v = SO::Vista();
        v.ventana = SO::Ventana::Cancelacion;
        ASSERT_TRUE(SO::ValidaFolio(v, 1));
        SO::MuestraOrden(v);
        r = SO::Resultado::Abandonado;
    };
    g.guarda = [&] {
        ui.answer(vbYes); // REALMENTE DESEA CANCELAR ...
        r = SO::CancelaOrden(v, QStringLiteral("PROVEEDOR SIN EXISTENCIA"), {});
    };
    // The window clears itself once the order is cancelled; refused, it still shows the order.
    g.dijoGuardado = [&] { return r == SO::Resultado::Hecho; };
    g.conservaCaptura = [&] { return v.mostrada(); };
    g.fracaso = {QStringLiteral("No se canceló la orden de compra")};
    g.otras = {conta->info()};
    BarreFallas(ui, g);
}

} // namespace
} // namespace talvero::test
