// The warehouse's documents saved and processed from their windows (the logic over a window held
// in memory, typed into as a clerk types), failed at each of their statements in turn, in each
// way the engine fails (tests/support/barrido.h): the requisition of both windows and from a
// warehouse request, the two halves of a transfer between warehouses (an other exit and an other
// entry) and the return of a requisition, each stored and posted whole or not at all; and the
// kardex rebuild, whole or as it was.
#include "movimientos_fixture.h"

#include "inventory/generacionkardex.h"
#include "inventory/solicitudalmacen.h"
#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Inventario;

const QStringList kFracaso{QStringLiteral("No se llevó a cabo"), QStringLiteral("no se realizó ningún cambio"),
                           QStringLiteral("No se guardó"), QStringLiteral("No se procesó")};

class FallasAlmacen : public MovimientosTest {
protected:
    void SetUp() override
    {
        MovimientosTest::SetUp();
        for (int p = 1; p <= 2; ++p)
            existencia(p, 1, "10", "2");
    }

    // The requisition window of a variant on a new requisition with two lines.
    void requisicion(const VarianteRequisicion& variante)
    {
        req = abre(variante);
        Requisicion& r = **req;
        encabezado(*req, 1);
        for (int p = 1; p <= 2; ++p) {
            ASSERT_TRUE(r.TecleaCelda(p, 0, codigo(p))) << ui.messages().join(u'|').toStdString();
            ASSERT_TRUE(r.TecleaCelda(p, r.col.ColCantidad, QStringLiteral("3")));
        }
        ASSERT_TRUE(r.EsNueva());
    }
    Guardado deRequisicion(std::function<void()> prepara)
    {
        Guardado g;
        g.prepara = std::move(prepara);
        g.guarda = [this] { (*req)->ProcesarRequisicion(); };
        g.dijoGuardado = [this] { return (*req)->EsProcesada(); };
        g.exito = {QStringLiteral("se procesó, pero no se pudo mostrar")};
        g.conservaCaptura = [this] {
            const Requisicion& r = **req;
            return r.EsNueva() && req->rejilla.TextMatrix(1, 0).trimmed() == codigo(1) &&
                   req->rejilla.TextMatrix(2, r.col.ColCantidad).trimmed() == u"3";
        };
        g.fracaso = kFracaso;
        g.noComparadas = {QStringLiteral("GEN_FolioUtilizado")};
        // One click saves, then processes.
        g.primerPaso = [this] { ASSERT_TRUE((*req)->btnGUARDARClick()) << ui.messages().join(u'|').toStdString(); };
        g.parcial = {QStringLiteral("quedó guardada con el folio")};
        return g;
    }

    Guardado deMovimiento(std::function<void()> prepara)
    {
        Guardado g;
        g.prepara = std::move(prepara);
        g.guarda = [this] { (*mov)->btnPROCESAR_Click(); };
        g.dijoGuardado = [this] { return (*mov)->EsProcesado(); };
        g.conservaCaptura = [this] {
            return (*mov)->EsNuevo() && mov->rejilla.TextMatrix(1, 0).trimmed() == codigo(1);
        };
        g.fracaso = kFracaso;
        g.noComparadas = {QStringLiteral("GEN_FolioUtilizado")};
        // One click saves, then processes.
        g.primerPaso = [this] { ASSERT_TRUE((*mov)->btnGUARDARClick()) << ui.messages().join(u'|').toStdString(); };
        g.parcial = {QStringLiteral("quedó guardado con el folio")};
        return g;
    }
    // An other movement of product 1 (3 of it at 2) in warehouse `almacen`, its type 1.
    void otro(bool entrada, int almacen)
    {
        mov = abre(VarianteMovimiento::OtrasEntradasSalidas());
        MovimientoAlmacen& m = **mov;
        m.btnALTAClick();
        if (!entrada) {
            mov->controles.Marca(mva::opcSALIDA, true);
            m.TipoMovimiento_Click(false);
        }
        teclea(m, mov->controles, mva::kTipo, QStringLiteral("1"));
        teclea(m, mov->controles, mva::kOrigen, QStringLiteral("1"));
        teclea(m, mov->controles, mva::kAlmacen, QString::number(almacen));
        teclea(m, mov->controles, mva::kObservaciones, QStringLiteral("TRASPASO DEL ALMACÉN 1 AL 2"));
        ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
        ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("3")));
        if (m.CapturaCosto) {
            ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCosto, QStringLiteral("2")));
        }
    }

    std::unique_ptr<VentanaEnMemoria> req;
    std::unique_ptr<VentanaMovimiento> mov;
};

TEST_F(FallasAlmacen, ARequisitionOfTheClassicWindow)
{
    BarreFallas(ui, deRequisicion([this] { requisicion(VarianteRequisicion::Clasica()); }));
}

TEST_F(FallasAlmacen, ARequisitionOfTheNewWindow)
{
    BarreFallas(ui, deRequisicion([this] { requisicion(VarianteRequisicion::Nueva()); }));
}

// A warehouse request handed to the classic window, which issues what it still owes.
TEST_F(FallasAlmacen, ARequisitionFromAWarehouseRequest)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, "
                       "SOL_Departamento, SOL_Recibe, SOL_OrdenCompra, SOL_Estatus) VALUES (501, 2, 1, 10, 101, "
                       "'ROSA DÍAZ', 45, 'D')"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, "
                       "SAD_Unidad, SAD_Cuenta, SAD_CCostos) VALUES (501, 1, 'A001', 4, 'PZA', 'SC', 'SC'), "
                       "(501, 2, 'A002', 3, 'PZA', 'SC', 'SC')"));
    Guardado g = deRequisicion([this] {
        req = abre(VarianteRequisicion::Clasica());
        if (gAlmacenUsuario == 0) ui.answer(vbYes);
        const std::optional<SolicitudesAlmacen::Entrega> entrega = SolicitudesAlmacen::LeeEntrega(gCnn, gEmpClave, 501);
        ASSERT_TRUE(entrega);
        (*req)->CargaSolAlmacen(*entrega);
        ASSERT_EQ((*req)->FolioSolAlmacen, 501);
        ASSERT_EQ(req->rejilla.TextMatrix(1, 0).trimmed(), codigo(1));
    });
    g.conservaCaptura = [this] {
        return (*req)->EsNueva() && (*req)->FolioSolAlmacen == 501 &&
               req->rejilla.TextMatrix(2, 0).trimmed() == codigo(2);
    };
    BarreFallas(ui, g);
}

TEST_F(FallasAlmacen, TheExitOfATransferBetweenWarehouses)
{
    BarreFallas(ui, deMovimiento([this] { otro(false, 1); }));
}

TEST_F(FallasAlmacen, TheEntryOfATransferBetweenWarehouses)
{
    BarreFallas(ui, deMovimiento([this] { otro(true, 2); }));
}

// Part of processed requisition 50 given back to the warehouse.
TEST_F(FallasAlmacen, AReturnOfARequisition)
{
    guarda(50, 1, {{1, "5", "2"}, {2, "3", "2"}}, QStringLiteral("A"));
    BarreFallas(ui, deMovimiento([this] {
                    mov = abre(VarianteMovimiento::DevRequisiciones());
                    MovimientoAlmacen& m = **mov;
                    m.btnALTAClick();
                    teclea(m, mov->controles, mva::kTipo, QStringLiteral("2"));
                    mov->controles.FijaTexto(mva::stxtCES(mva::kFolio), QStringLiteral("1"));
                    mov->controles.FijaTexto(mva::txtFolREQUISICION, QStringLiteral("50"));
                    bool cancelar = false;
                    m.txtFolREQUISICION_Validar(cancelar);
                    ASSERT_FALSE(cancelar) << ui.messages().join(u'|').toStdString();
                    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
                    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("2")));
                }));
}

} // namespace
} // namespace talvero::test
