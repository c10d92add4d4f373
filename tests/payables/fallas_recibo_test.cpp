// The official receipt's save and its cancellation through the "RECIBO OFICIAL" window, failed
// at each of their statements in turn, in each way the engine fails (tests/support/barrido.h):
// the receipt is stored whole (with its commitment and its report's rows) or not at all, the
// window says which and keeps what the clerk typed.
#include "recibo_ventana_fixture.h"

#include "support/barrido.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class FallasRecibo : public VentanaRecibo {
protected:
    // The window on a new receipt (opened once, then a new receipt as Nuevo gives it), typed as a
    // clerk types it: header, supplier account, one line.
    void tecleaRecibo()
    {
        if (!w) {
            w = abre();
            ASSERT_NE(w, nullptr);
        } else {
            w->Logica().Alta();
        }
        ASSERT_EQ(w->txtFolio->text(), QStringLiteral("3"));
        w->txtFolio->setFocus();
        teclaRO(Qt::Key_Tab);
        for (const char* dato :
             {"1003", "SUBDIRECCION ADMINISTRATIVA", "MATERIAL DE OFICINA", "PAPELERIA DEL NORTE", "20/03/2024"})
            llenaRO(QString::fromLatin1(dato));
        teclaRO(Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            teclaRO(Qt::Key_Down); // "Normal - Sin factura"
        teclaRO(Qt::Key_Tab);
        for (const char* s : {"2112", "001", "001"})
            llenaRO(QString::fromLatin1(s));
        for (const char* s : {"5121", "1", "1", "1", "1", "2", "500"}) {
            escribeRO(QString::fromLatin1(s));
            teclaRO(Qt::Key_Return);
        }
        ASSERT_EQ(w->lblTotal->text(), QStringLiteral("500.00"));
    }
    // What the clerk typed is on screen still: the folio, the header and the line.
    bool tecleado() const
    {
        return w && w->txtFolio->text() == u"3" && w->txtDato[rof::dConcepto]->text() == u"MATERIAL DE OFICINA" &&
               w->txtDato[rof::dBeneficiario]->text() == u"PAPELERIA DEL NORTE" &&
               w->FG->TextMatrix(1, w->Logica().colImporte) == u"500.00" && w->lblTotal->text() == u"500.00";
    }
    // The stored receipt on screen shows committed.
    bool comprometido() { return w && etiqueta(w, rof::lblComprometido)->isVisibleTo(w); }
    void TearDown() override
    {
        if (w) w->close();
        asienta();
        VentanaRecibo::TearDown();
    }

    QPointer<CorvifrmReciboSolPagoAlt> w;
};

// The receipt saved: its rows, its commitment, the commitment report's rows with the account's name.
TEST_F(FallasRecibo, AnOfficialReceiptSavedFromItsWindow)
{
    Guardado g;
    g.prepara = [this] { tecleaRecibo(); };
    g.guarda = [] { teclaRO(Qt::Key_G, Qt::AltModifier); };
    g.conservaCaptura = [this] { return tecleado(); };
    // Saved, the window shows the next new receipt (or says it was saved when it could not).
    g.exito = {QStringLiteral("El recibo se guardó")};
    g.dijoGuardado = [this] {
        return w && w->txtFolio->text() == u"4" && w->txtDato[rof::dConcepto]->text().isEmpty();
    };
    g.fracaso = {QStringLiteral("No se llevó a cabo la inserción"), QStringLiteral("No se guardó el recibo")};
    g.otras = {conta->info()};
    g.noComparadas = {QStringLiteral("GEN_FolioUtilizado")};
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 5);
}

// The demo's committed receipt 1 cancelled: its state, its commitment released, its report's rows.
TEST_F(FallasRecibo, AnOfficialReceiptCancelledFromItsWindow)
{
    Guardado g;
    // The window opened afresh on the stored receipt, as the clerk finds it by its folio.
    g.prepara = [this] {
        if (w) w->close();
        asienta();
        w = abre();
        ASSERT_NE(w, nullptr);
        w->txtFolio->setFocus();
        llenaRO(QStringLiteral("1"));
        ASSERT_TRUE(comprometido());
    };
    g.guarda = [this] {
        ui.answer(vbYes); // "Esta seguro de que desea eliminar el documento?"
        teclaRO(Qt::Key_B, Qt::AltModifier);
    };
    g.conservaCaptura = [this] { return w && w->txtFolio->text() == u"1" && comprometido(); };
    g.exito = {QStringLiteral("El recibo 1 se canceló")};
    g.dijoGuardado = [this] {
        return w && w->txtFolio->text() == u"3" && w->txtDato[rof::dConcepto]->text().isEmpty();
    };
    g.fracaso = {QStringLiteral("No se canceló el recibo"), QStringLiteral("no se canceló"),
                 QStringLiteral("No se llevó a cabo")};
    g.otras = {conta->info()};
    g.noComparadas = {QStringLiteral("GEN_FolioUtilizado")};
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 3);
}

} // namespace
} // namespace talvero::test
