// The purchase receipt's save, its posting into stock and its cancellation, failed at each of
// their statements in turn, in each way the engine fails (tests/support/barrido.h): each leaves
// the receipt, its order, stock and kardex whole or as they were, and says which; the receipt
// window's Grabar keeps what the clerk typed when it was not saved.
#include "entradas_fixture.h"
#include "principal_inventario.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "inventory/ui/entradaxcompra.h"
#include "support/barrido.h"
#include "support/ventanas.h"

#include <QTest>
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

// The receipt window, typed into as the clerk types a receipt of order 30, and its Grabar.
class FallasEntradaVentana : public ConPrincipalInventario<EntradasTest> {
protected:
    // The window opened afresh on a new receipt, the order and the invoice typed.
    void captura()
    {
        mdi->closeAllSubWindows();
        asienta();
        w = abre<EntradaXCompra>(QStringLiteral("Inventario4"), QStringLiteral("EntradaXCompra"));
        ASSERT_NE(w, nullptr);
        asienta();
        tecleaEn(w->rtxtbox1[exc::kFecha], QStringLiteral("05/03/2024"), w->rtxtbox1[exc::kOrden]);
        tecleaEn(w->rtxtbox1[exc::kOrden], QStringLiteral("30"), w->rtxtbox1[exc::kReferencia]);
        tecleaEn(w->rtxtbox1[exc::kReferencia], QStringLiteral("FAC 17"), w->rtxtbox1[exc::kObservaciones]);
        ASSERT_EQ(w->FG->TextMatrix(2, exc::cProd), QStringLiteral("A002"));
    }
    // Still the new receipt as typed, and its folio still held by this session: no other
    // workstation takes the folio the clerk sees while the save is tried again.
    bool capturaIntacta() const
    {
        db::Connection otra;
        otra.open(gCnn.info());
        const bool retenido =
            !otra.execute(QStringLiteral("SELECT 1 FROM GEN_FolioUtilizado WHERE FOU_ForClave = ? AND "
                                         "FOU_Folio = 1 AND FOU_Sesion = ?"),
                          {GLOBALES::folio::EntradaPorCompra, gFichaSesion})
                 .eof();
        return retenido && w->MensajeALTA->isVisible() && w->rtxtbox1[exc::kFolio]->text() == u"1" &&
               w->rtxtbox1[exc::kOrden]->text() == u"30" && w->rtxtbox1[exc::kReferencia]->text() == u"FAC 17" &&
               w->FG->TextMatrix(1, exc::cProd) == u"A001" && w->FG->TextMatrix(2, exc::cProd) == u"A002" &&
               w->FG->TextMatrix(2, exc::cRecibido) == u"5";
    }

    EntradaXCompra* w = nullptr;
};

TEST_F(FallasEntradaVentana, AReceiptSavedFromItsWindow)
{
    orden(30, 1, 1, {{"A001", "10", "12.5"}, {"A002", "5", "100"}});
    Guardado g;
    g.prepara = [this] { captura(); };
    g.guarda = [this] {
        QTest::mouseClick(w->BtnBarra1->boton(barra::Guardar), Qt::LeftButton);
        asienta();
    };
    // Stored, the window shows the receipt under its folio, no longer a new one.
    g.dijoGuardado = [this] { return !w->MensajeALTA->isVisible() && w->rtxtbox1[exc::kFolio]->text() == u"1"; };
    g.conservaCaptura = [this] { return capturaIntacta(); };
    g.fracaso = kFracasoGuardado;
    // The folio's hold is the window's working state, looked at where the save was refused: a
    // stored receipt whose hold could not be let go keeps it until the session's next release.
    g.noComparadas = {QStringLiteral("GEN_FolioUtilizado")};
    g.cierra = [this] {
        mdi->closeAllSubWindows();
        asienta();
    };
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.corridas, 10);
}

} // namespace
} // namespace talvero::test
