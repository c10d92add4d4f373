// The official receipts report: the refusals of its fields, the states it lists (an exercised
// receipt without a journal-entry number is left out), its summary, detail and support forms,
// and typed values bound (a "%" in the payee taken literally).
#include "recibos_fixture.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "payables/reporterecibos.h"
#include "support/golden.h"

#include <functional>

namespace talvero::test {
namespace {

class ReporteRecibosTest : public RecibosTest {
protected:
    void SetUp() override
    {
        RecibosTest::SetUp();
        Parametros.PAR_CapturaFacturas = false;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        auto uno = recibo(1, 4, {linea("100")});
        auto dos = recibo(2, 4, {linea("200"), linea("50", "5121 211 001")});
        dos.beneficiario = QStringLiteral("AL 50% DE DESCUENTO");
        auto tres = recibo(3, 4, {linea("300", "5121 211 001", "01 01 002")});
        for (auto* r : {&uno, &dos, &tres})
            ASSERT_TRUE(guarda(*r));
        gCnn.execute(QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'A', SPA_Poliza = '12', "
                                    "SPA_TipoPol = 'D' WHERE SPA_Folio = 2"));
        gCnn.execute(QStringLiteral(
            "UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'A', SPA_Poliza = '' WHERE SPA_Folio = 3"));
        ui.clear();
    }
    static ReporteRecibos::Filtro filtro()
    {
        ReporteRecibos::Filtro f;
        f.comprometidos = f.ejercidos = true;
        f.desde = QDate(2025, 12, 1);
        f.hasta = QDate(2025, 12, 31);
        return f;
    }
    static QString imprime(ReporteRecibos::Filtro f)
    {
        EXPECT_FALSE(ReporteRecibos::RevisaFiltro(f));
        if (!ReporteRecibos::Imprime(gCnn, f)) return {};
        QString todo;
        for (int p = 1; p <= sPrinter().trabajo().pages.size(); ++p)
            todo += sPrinter().trabajo().pageText(p);
        return todo;
    }
};

TEST_F(ReporteRecibosTest, NoStateIsRefusedAndListsAndDatesComeBackAsRead)
{
    using C = ReporteRecibos::Campo;
    ReporteRecibos::Filtro sinEstado = filtro();
    sinEstado.comprometidos = sinEstado.ejercidos = false;
    ReporteRecibos::Filtro sinEstado2 = sinEstado;
    const std::optional<ReporteRecibos::Rechazo> r = ReporteRecibos::RevisaFiltro(sinEstado2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, QStringLiteral("Debe de seleccionar al menos un ESTADO de Recibos Oficiales , Verifique..."));
    EXPECT_EQ(r->titulo, QStringLiteral("ERROR"));
    EXPECT_EQ(r->campo, C::Estado);
    // A folio list is read back normalised.
    ReporteRecibos::Filtro folios = filtro();
    folios.folios = QStringLiteral(" 9-5 , 1");
    EXPECT_FALSE(ReporteRecibos::RevisaFiltro(folios));
    EXPECT_EQ(folios.folios, QStringLiteral("5-9,1"));
    // Dates before 1900: from 01/01/1900, up to today.
    ReporteRecibos::Filtro viejo = filtro();
    viejo.desde = QDate(1899, 5, 1);
    viejo.hasta = QDate(1800, 1, 1);
    EXPECT_FALSE(ReporteRecibos::RevisaFiltro(viejo));
    EXPECT_EQ(viejo.desde, QDate(1900, 1, 1));
    EXPECT_EQ(viejo.hasta, QDate::currentDate());
}

// A list of only commas and hyphens names no value: it is refused naming its list and nothing is
// printed; a list with a value beside the commas is read as the shared list routine reads it.
TEST_F(ReporteRecibosTest, AListThatNamesNoValueIsRefusedNamingItsList)
{
    using C = ReporteRecibos::Campo;
    struct Caso {
        std::function<void(ReporteRecibos::Filtro&)> escribe;
        QString mensaje;
        C campo;
        int indice;
    } casos[] = {
        {[](ReporteRecibos::Filtro& f) { f.folios = QStringLiteral(","); },
         QStringLiteral("La lista de FOLIOS no indica ningún valor, Verifique..."), C::Folios, -1},
        {[](ReporteRecibos::Filtro& f) { f.folios = QStringLiteral(" - , -"); },
         QStringLiteral("La lista de FOLIOS no indica ningún valor, Verifique..."), C::Folios, -1},
        {[](ReporteRecibos::Filtro& f) {
             f.cuentas = {QString(), QStringLiteral("-")};
         },
         QStringLiteral("La lista del nivel 2 de la CUENTA no indica ningún valor, Verifique..."), C::Cuenta, 1},
        {[](ReporteRecibos::Filtro& f) { f.ccostos = {QStringLiteral(",,")}; },
         QStringLiteral("La lista del nivel 1 del CENTRO DE COSTO no indica ningún valor, Verifique..."), C::CCosto, 0},
    };
    for (const Caso& c : casos) {
        ReporteRecibos::Filtro f = filtro();
        c.escribe(f);
        SCOPED_TRACE(c.mensaje.toStdString());
        const std::optional<ReporteRecibos::Rechazo> r = ReporteRecibos::RevisaFiltro(f);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mensaje, c.mensaje);
        EXPECT_EQ(r->campo, c.campo);
        EXPECT_EQ(r->indice, c.indice);
    }
    // Blanks alone are no list at all; a value among commas is a list.
    ReporteRecibos::Filtro blancos = filtro();
    blancos.folios = QStringLiteral("   ");
    EXPECT_FALSE(ReporteRecibos::RevisaFiltro(blancos));
    ReporteRecibos::Filtro conValor = filtro();
    conValor.folios = QStringLiteral(",2,");
    EXPECT_FALSE(ReporteRecibos::RevisaFiltro(conValor));
    EXPECT_EQ(conValor.folios, QStringLiteral("0,2"));
}

// The summary, detail and support forms as whole pages, with the heading's clock fixed.
TEST_F(ReporteRecibosTest, TheThreeFormsPrintTheirGoldenPages)
{
    struct Caso {
        const char* golden;
        bool detalle, soporte;
    } casos[] = {{"recibos_resumen", false, false}, {"recibos_detalle", true, false}, {"recibos_soporte", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        ReporteRecibos::Filtro f = filtro();
        f.detalle = c.detalle;
        f.soporte = c.soporte;
        f.ahora = QDateTime(QDate(2026, 1, 8), QTime(9, 30, 15));
        ASSERT_FALSE(ReporteRecibos::RevisaFiltro(f));
        ASSERT_TRUE(ReporteRecibos::Imprime(gCnn, f)) << ui.messages().join(u'|').toStdString();
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("payables"));
    }
}

TEST_F(ReporteRecibosTest, TheThreeFormsListTheReceiptsByState)
{
    // Summary: one entry per receipt, grouped; receipt 3, exercised without an entry number, is left out.
    const QString resumen = imprime(filtro());
    EXPECT_TRUE(resumen.contains(QStringLiteral("REPORTE DE RECIBOS OFICIALES del"))) << resumen.toStdString();
    EXPECT_LT(resumen.indexOf(QStringLiteral("COMPROMETIDOS")), resumen.indexOf(QStringLiteral("EJERCIDOS")));
    EXPECT_TRUE(resumen.contains(QStringLiteral("     1 101")));
    EXPECT_TRUE(resumen.contains(QStringLiteral("     2 102")));
    EXPECT_FALSE(resumen.contains(QStringLiteral("     3 103")));
    EXPECT_FALSE(resumen.contains(QStringLiteral("Total General")));
    EXPECT_EQ(resumen.count(QStringLiteral("     2 102")), 1);

    // Detail: the lines with their figures; receipt 2's two lines get their total.
    ReporteRecibos::Filtro d = filtro();
    d.detalle = true;
    const QString detalle = imprime(d);
    EXPECT_TRUE(detalle.contains(QStringLiteral("5131 311 001"))) << detalle.toStdString();
    EXPECT_EQ(detalle.count(QStringLiteral(" Total Recibo ")), 1);
    EXPECT_TRUE(detalle.contains(QStringLiteral(" Total General ")));
    EXPECT_TRUE(detalle.contains(QStringLiteral("350.00")));

    // Support, by the second account segment: only receipt 2's line of 5121 211 001.
    ReporteRecibos::Filtro s = filtro();
    s.soporte = true;
    s.cuentas = {QString(), QStringLiteral("211")};
    const QString soporte = imprime(s);
    EXPECT_TRUE(soporte.contains(QStringLiteral("5121 211 001"))) << soporte.toStdString();
    EXPECT_FALSE(soporte.contains(QStringLiteral("5131 311 001")));
    EXPECT_FALSE(soporte.contains(QStringLiteral("T - Poliza")));

    // Cancelled alone, then a payee with "%": the value is bound and the "%" literal.
    ReporteRecibos::Filtro b = filtro();
    b.comprometidos = b.ejercidos = false;
    b.cancelados = true;
    EXPECT_EQ(imprime(b), QString());
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("No se encontraron RECIBOS OFICIALES con esos criterios, Verifique..."));
    ReporteRecibos::Filtro p = filtro();
    p.beneficiario = QStringLiteral("50%");
    const QString porBeneficiario = imprime(p);
    EXPECT_TRUE(porBeneficiario.contains(QStringLiteral("     2 102")));
    EXPECT_FALSE(porBeneficiario.contains(QStringLiteral("     1 101")));
    ReporteRecibos::Filtro t = filtro();
    t.tipo = 8;
    EXPECT_EQ(imprime(t), QString());
}

} // namespace
} // namespace talvero::test
