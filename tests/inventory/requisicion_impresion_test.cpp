// The requisition's printout and the requisitions listing, page by page against golden texts:
// one row, two rows with a fraction (cancelled, of a warehouse without a work), the new window's
// rows of quantity 0 left out; the listing's summary, its detail grouped by date over two
// warehouses, and a cancel in the middle of the detail.
#include "support/golden.h"
#include "requisicion_fixture.h"

#include "inventory/requisicion_listado.h"

namespace talvero::test {
namespace {

using namespace Inventario;

// Each test stores requisitions, prints through the shared sPrinter() and reads the text back with
// ImpresoActual(). The goldens therefore depend on the catalogue texts seeded in SetUp as much as
// on the stored rows.
class Impresion : public RequisicionTest {
protected:
    void SetUp() override
    {
        // The base goes first: the script below updates warehouse 1 and the products without
        // inserting them, and an UPDATE that matches no row changes nothing and raises no error.
        RequisicionTest::SetUp();
        Parametros.PAR_IdDoctoRQ = QStringLiteral("F-ALM-03");
        gCnn.executeScript(QStringLiteral(
            "UPDATE INV_Almacen SET ALM_NombreAlmacenista = 'C. ROBERTO DÍAZ' WHERE ALM_Clave = 1;\n"
            "INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (3, 'AGUA POTABLE');\n"
            "INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) "
            "VALUES (3, 1, 'DISTRIBUCIÓN', '01');\n"
            "INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (3, 1, 1, 'RED NORTE');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES Y SUMINISTROS');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2400, 'MATERIALES DE CONSTRUCCIÓN');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2110, 'MATERIALES DE OFICINA');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2400, 2461, 'MATERIAL ELÉCTRICO');\n"
            "UPDATE GEN_Producto SET LIN_Clave = 2000, SLI_Clave = 2110;\n"
            "UPDATE GEN_Producto SET LIN_Clave = 2400, SLI_Clave = 2461, PRD_Descripcion = 'CABLE THW CAL. 12' "
            "WHERE PRD_Codigo = 'A003';\n"
            "UPDATE GEN_Producto SET PRD_Descripcion = 'HOJAS BLANCAS CARTA' WHERE PRD_Codigo = 'A001';\n"
            "UPDATE GEN_Producto SET PRD_Descripcion = 'CLORO LÍQUIDO' WHERE PRD_Codigo = 'A002';\n"));
        sPrinter().setSalida({});
    }

    // The stored requisition loaded in a window of the variant and printed from it.
    void imprime(const VarianteRequisicion& variante, qint32 folio)
    {
        auto v = abre(variante);
        Requisicion& r = **v;
        r.BuscaFolio(folio);
        // A failed ASSERT leaves only this helper; the calling test still goes on to its golden
        // comparison, so this failure is the one to read first.
        ASSERT_EQ(r.Folio(), folio) << ui.messages().join(u'|').toStdString();
        r.btnIMPRIMIR_Click();
        EXPECT_FALSE(sPrinter().trabajoAbierto());
    }

    // Requisitions over two warehouses and two dates, all processed but one cancelled.
    void varias()
    {
        // Amounts are quantity by cost: folio 11 is 10 x 0.85 + 12.5 x 8.40 = 113.50, folio 12 is
        // 37.50, folio 13 is 12.50 and folio 14 is 3.60 + 25.00 = 28.60, in all 192.10.
        guarda(11, 1, {{1, "10", "0.85"}, {3, "12.5", "8.40"}}, QStringLiteral("A"), QStringLiteral("S"), 1,
               QDate(2024, 3, 5));
        guarda(12, 2, {{2, "3", "12.50"}}, QStringLiteral("A"), QStringLiteral("S"), 2, QDate(2024, 3, 5));
        guarda(13, 1, {{2, "1", "12.50"}}, QStringLiteral("A"), QStringLiteral("S"), 2, QDate(2024, 3, 12));
        guarda(14, 2, {{1, "4", "0.90"}, {2, "2", "12.50"}}, QStringLiteral("A"), QStringLiteral("S"), 1,
               QDate(2024, 3, 12));
        // Its date falls within the period of filtros(), so only the status can keep it out;
        // counted by mistake, its 99.00 would raise the 192.10 to 291.10.
        guarda(15, 1, {{1, "99", "1"}}, QStringLiteral("B"), QStringLiteral("S"), 1, QDate(2024, 3, 12));
    }
    static FiltrosListadoRequisiciones filtros(bool detalle, int agrupacion, int orden)
    {
        FiltrosListadoRequisiciones f;
        f.fechaDel = QStringLiteral("01/03/2024");
        f.fechaAl = QStringLiteral("31/03/2024");
        f.estatus = 0;
        f.detalle = detalle;
        f.agrupacion = agrupacion;
        f.orden = orden;
        // A fixed moment, since one taken from the clock could not match a stored golden.
        f.impresion = QDateTime(QDate(2024, 4, 2), QTime(9, 30, 0));
        return f;
    }
};

TEST_F(Impresion, UnRenglonSinTotales)
{
    guarda(10, 1, {{1, "5", "2"}});
    imprime(VarianteRequisicion::Clasica(), 10);
    ComparaConGolden(QStringLiteral("requisicion_un_renglon"));
    // With one row of 5 at 2 a document total would only repeat that row's 10.
    EXPECT_FALSE(ImpresoActual().contains(QStringLiteral("Total Documento:")));
}

TEST_F(Impresion, DosRenglonesConFraccionDadaDeBaja)
{
    guarda(20, 2, {{1, "2", "3.25"}, {2, "1.5", "12.50"}}, QStringLiteral("B"), QStringLiteral("S"), 3);
    imprime(VarianteRequisicion::Clasica(), 20);
    ComparaConGolden(QStringLiteral("requisicion_dos_renglones"));
    const QString pagina = ImpresoActual();
    EXPECT_TRUE(pagina.contains(QStringLiteral(" ESTATUS            : BAJA")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("          2 Renglones.")));
    // SetUp names a warehouse keeper for warehouse 1 only and adds no work for warehouse 2, so
    // folio 20 must print with its programme reported as missing instead of failing.
    EXPECT_TRUE(pagina.contains(QStringLiteral(" Programa           : NO EXISTE")));
}

TEST_F(Impresion, LaVentanaNuevaDejaFueraLaCantidadCero)
{
    guarda(30, 1, {{1, "2", "3"}, {2, "0", "12.50"}, {3, "3", "8.40"}});
    imprime(VarianteRequisicion::Nueva(), 30);
    ComparaConGolden(QStringLiteral("requisicion_nueva"));
    // CLORO comes only from the description SetUp gives A002, the row stored with quantity 0, so
    // its absence shows that this row was dropped.
    EXPECT_FALSE(ImpresoActual().contains(QStringLiteral("CLORO")));
}

TEST_F(Impresion, ListadoResumen)
{
    varias();
    FiltrosListadoRequisiciones f = filtros(false, 4, 1);
    f.almacenes = QStringLiteral("2-1");
    EXPECT_EQ(ImprimeListadoRequisiciones(f), ResultadoListado::Impreso);
    // The listing rewrites the caller's filter: "2-1" comes back as "1-2", so a filter reused
    // after the call no longer holds the text first put in it.
    EXPECT_EQ(f.almacenes, QStringLiteral("1-2"));
    ComparaConGolden(QStringLiteral("listado_requisiciones_resumen"));
}

TEST_F(Impresion, ListadoDetalladoPorFechaEnDosAlmacenes)
{
    varias();
    // With no warehouse named both take part, and each date joins one folio of each: 113.50 +
    // 37.50 = 151.00 on 5 March, 12.50 + 28.60 = 41.10 on 12 March.
    FiltrosListadoRequisiciones f = filtros(true, 0, 0);
    EXPECT_EQ(ImprimeListadoRequisiciones(f), ResultadoListado::Impreso);
    ComparaConGolden(QStringLiteral("listado_requisiciones_fechas"));
    // The cancelled one is not among the processed.
    EXPECT_FALSE(ImpresoActual().contains(QStringLiteral("Baja")));
}

TEST_F(Impresion, ListadoSinFechaNoImprime)
{
    varias();
    FiltrosListadoRequisiciones f = filtros(true, 0, 0);
    f.fechaAl.clear();
    f.destinos = QStringLiteral("2-1");
    EXPECT_EQ(ImprimeListadoRequisiciones(f), ResultadoListado::SinFechaFin);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La fecha de fin de período es dato requerido.  Favor de "
                                                        "verificar su captura...")});
    EXPECT_EQ(f.destinos, QStringLiteral("1-2")); // normalised before the date stopped it
    // The printer is shared, so a refused listing must leave no job open behind it.
    EXPECT_FALSE(sPrinter().trabajoAbierto());
}

// Cancelled while the second page is laid out: the listing stops with its line and still closes.
TEST_F(Impresion, ListadoCancelado)
{
    // Warehouses alternate and the days run from 1 to 20 three times: k = 21 stores folio 121 in
    // warehouse 2 on 2 March.
    for (int k = 0; k < 60; ++k)
        guarda(100 + k, 1 + k % 2, {{1, "1", "2"}, {2, "2", "3"}}, QStringLiteral("A"), QStringLiteral("S"), 1,
               QDate(2024, 3, 1 + k % 20));
    ui.cancelProgressAt(2);
    FiltrosListadoRequisiciones f = filtros(true, 4, 1);
    // A cancelled listing also returns Impreso; the result alone does not tell a caller that it
    // was cut short.
    EXPECT_EQ(ImprimeListadoRequisiciones(f), ResultadoListado::Impreso);
    ui.cancelProgressAt(-1);
    const QString todo = ImpresoActual();
    EXPECT_TRUE(todo.contains(QString::fromLatin1(kImpresionCancelada)));
    // All 60 documents are processed ones within the period, so fewer than 60 marks proves that
    // the detail stopped early.
    EXPECT_LT(todo.count(QStringLiteral("Proc.")), 60);
    EXPECT_TRUE(todo.contains(QStringLiteral("TOTAL DE DOCUMENTOS")));
    EXPECT_FALSE(sPrinter().trabajoAbierto());
}

} // namespace
} // namespace talvero::test
