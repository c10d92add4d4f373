// The listings of other entries and exits and of requisition returns: golden pages of each
// (summary, detailed, by product, the cancelled ones through "Eliminados"), the clock fixed; the
// refusals of the options; the range boxes written back in their normal form; and the product
// box's splitting of codes.
#include "movimientos_fixture.h"

#include "inventory/movimientos_listado.h"
#include "inventory/ui/listadomovimientos.h"

#include <QRegularExpression>

namespace talvero::test {
namespace {

using namespace Inventario;

// Handed to the listing as its print moment, so the stamp in the headings stays the same from run
// to run and the golden pages can match; it prints as "02/Abr/2024 09:30:15".
const QDateTime kReloj(QDate(2024, 4, 2), QTime(9, 30, 15));

// Stores one small set of documents of both classes for every test here. The expected totals and
// document counts are worked out from these rows, so changing a quantity, cost, date or status
// also changes the golden pages.
class ListadoMovimientos : public MovimientosTest {
protected:
    void SetUp() override
    {
        MovimientosTest::SetUp();
        Parametros.PAR_DecimalesRedondeo = 2;
        Parametros.EMP_SegmentoProducto = QStringLiteral("XXXX");
        // A004 is left without a line on purpose: the line summary has to gather it under key 0.
        // Origin 4 is added because entry 2 below names it.
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES Y SUMINISTROS');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2400, 'MATERIALES DE CONSTRUCCIÓN');\n"
            "UPDATE GEN_Producto SET LIN_Clave = 2000 WHERE PRD_Codigo IN ('A001', 'A002');\n"
            "UPDATE GEN_Producto SET LIN_Clave = 2400 WHERE PRD_Codigo = 'A003';\n"
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (4, 'PROVEEDOR EXTERNO');\n"));
        // Other movements of March: two processed entries, a processed exit, a cancelled and a
        // captured one, and one of April.
        guardaOtro(1, QStringLiteral("E"), 1, 1, {{1, "4", "6"}, {2, "2.5", "12.5"}}, QStringLiteral("A"),
                   QDate(2024, 3, 5), QStringLiteral("COMPRA DE MOSTRADOR"));
        // The one movement of entry type 2, warehouse 2 and origin 4, so a filter on type or
        // warehouse has something to separate from entry 1.
        guardaOtro(2, QStringLiteral("E"), 2, 2, {{3, "10", "3.25"}}, QStringLiteral("A"), QDate(2024, 3, 5),
                   QStringLiteral("SOBRANTE DE OBRA"), 4);
        guardaOtro(3, QStringLiteral("S"), 1, 1, {{1, "3", "5"}, {4, "1", "7"}}, QStringLiteral("A"),
                   QDate(2024, 3, 12), QStringLiteral("CONSUMO DEL TALLER"));
        guardaOtro(4, QStringLiteral("S"), 1, 1, {{2, "1", "12.5"}}, QStringLiteral("B"), QDate(2024, 3, 14),
                   QStringLiteral("SALIDA CANCELADA"));
        // Exit 4, this entry and the next one all carry A002, as entry 1 does. They must stay out
        // of a March listing of processed documents: one is cancelled, one is only captured, and
        // one falls on the day after the range ends.
        guardaOtro(5, QStringLiteral("E"), 1, 1, {{2, "1", "12.5"}}, QStringLiteral(""), QDate(2024, 3, 15));
        guardaOtro(6, QStringLiteral("E"), 1, 1, {{2, "1", "12.5"}}, QStringLiteral("A"), QDate(2024, 4, 1));
        // Returns of requisition 50.
        guarda(50, 1, {{1, "6", "5"}, {2, "3", "12.5"}, {3, "4", "3.25"}}, QStringLiteral("A"));
        guardaDevolucion(1, 50, {{1, "2", "5"}, {2, "1", "12.5"}}, QStringLiteral("A"), QStringLiteral("E"), 2, 1,
                         QDate(2024, 3, 20));
        // A return stored with type 'S', where the other two are 'E', so the returns' listings
        // also meet both types of movement.
        guardaDevolucion(2, 50, {{3, "1.5", "3.25"}}, QStringLiteral("A"), QStringLiteral("S"), 1, 1,
                         QDate(2024, 3, 21));
        guardaDevolucion(3, 50, {{1, "1", "5"}}, QStringLiteral("B"), QStringLiteral("E"), 2, 1, QDate(2024, 3, 22));
    }
    // The March range common to the tests, given as text because the range boxes hold text.
    // Whatever is not set here keeps the struct's defaults, which take in both entries and exits
    // and leave cancelled documents out.
    FiltrosListadoMovimientos filtros(Clase clase)
    {
        FiltrosListadoMovimientos f;
        f.clase = clase;
        f.fechaDel = QStringLiteral("01/03/2024");
        f.fechaAl = QStringLiteral("31/03/2024");
        f.impresion = kReloj;
        return f;
    }
};

TEST_F(ListadoMovimientos, PaginasDoradas)
{
    // The cases below are filled by position, and the last three members are all int: swapping two
    // of them still compiles and merely prints a different listing. An estatus of 1 asks for the
    // cancelled documents.
    struct Caso {
        const char* golden;
        Clase clase;
        bool detalle;
        int agrupacion, orden, estatus;
    };
    const Caso casos[] = {
        {"otras_resumen_fecha", Clase::OtraEntradaSalida, false, 0, 0, 0},
        {"otras_detalle_almacen", Clase::OtraEntradaSalida, true, 1, 1, 0},
        {"otras_producto", Clase::OtraEntradaSalida, true, 5, 5, 0},
        {"otras_eliminados", Clase::OtraEntradaSalida, true, 4, 1, 1},
        {"devoluciones_resumen", Clase::DevRequisicion, false, 4, 1, 0},
        {"devoluciones_detalle_tipo", Clase::DevRequisicion, true, 3, 1, 0},
        {"devoluciones_producto", Clase::DevRequisicion, true, 5, 1, 0},
        {"devoluciones_eliminados", Clase::DevRequisicion, true, 0, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // Built anew for each case because printing takes the filters by reference and rewrites
        // their range boxes.
        FiltrosListadoMovimientos f = filtros(c.clase);
        f.detalle = c.detalle;
        f.agrupacion = c.agrupacion;
        f.orden = c.orden;
        f.estatus = c.estatus;
        // An ASSERT, since without a printout the comparison below would have no page of this case
        // to read; a failure here ends the test and the remaining cases do not run.
        ASSERT_EQ(ImprimeListadoMovimientos(f), ResultadoListado::Impreso);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        Dorada::comparaConGolden(QString::fromLatin1(c.golden));
    }
}

// The line summary keeps every key, so its total is the listing's; a product range takes the
// documents with such lines and sums only those.
TEST_F(ListadoMovimientos, ElResumenPorLineaSumaTodo)
{
    FiltrosListadoMovimientos f = filtros(Clase::OtraEntradaSalida);
    // With entries off, exit 3 is the only document left in March, as exit 4 is cancelled; the
    // heading then names only the exits.
    f.entradas = false;
    f.agrupacion = 4;
    ImprimeListadoMovimientos(f);
    const QString texto = Dorada::impreso();
    // Exit 3: 15.00 of line 2000 and 7.00 of a product without line (key 0).
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\n    0  .{29}          7\\.00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" 2000  MATERIALES Y SUMINISTROS              15.00")));
    // The amounts share a right edge at column 50: 37 blanks and 13 characters here, and 5 for the
    // key, 2 blanks and 43 for description and amount in the rows above. The total is 15.00 +
    // 7.00.
    EXPECT_TRUE(texto.contains(QString(37, u' ') + QStringLiteral("        22.00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VERIFICADOR DE OTRAS SALIDAS Al 02/Abr/2024 09:30:15")));

    FiltrosListadoMovimientos p = filtros(Clase::OtraEntradaSalida);
    p.detalle = false;
    p.agrupacion = 4;
    p.productos = QStringLiteral("A002");
    ImprimeListadoMovimientos(p);
    const QString solo = Dorada::impreso();
    // A002 stands in four other movements, but only entry 1 is both processed and dated in March.
    // Without the product range that entry would add 4 x 6 = 24.00 of A001 and show 55.25.
    EXPECT_TRUE(solo.contains(QStringLiteral("TOTAL DE DOCUMENTOS: 1"))) << solo.toStdString();
    EXPECT_TRUE(solo.contains(QStringLiteral("31.25"))); // only product A002's 2.5 x 12.5 of entry 1
    EXPECT_EQ(p.productos, QStringLiteral("A002"));
}

TEST_F(ListadoMovimientos, LoQueLasOpcionesRehusan)
{
    struct Caso {
        const char* nombre;
        bool entradas, salidas;
        const char* del;
        const char* al;
        ResultadoListado resultado;
        QString mensaje;
    };
    // Each case spoils a single thing, so the expected message can have no other cause. An empty
    // box and an impossible date such as 31/02/2024 give the same refusal.
    const Caso casos[] = {
        {"sin tipo", false, false, "01/03/2024", "31/03/2024", ResultadoListado::SinTipo,
         QStringLiteral(
             "No ha seleccionado Tipo de movimiento (Entrada y/o Salida).  Favor de verificar su captura...")},
        {"sin inicio", true, true, "", "31/03/2024", ResultadoListado::SinFechaInicio,
         QStringLiteral("La fecha de inicio de período es dato requerido.  Favor de verificar su captura...")},
        {"inicio que no es fecha", true, true, "31/02/2024", "31/03/2024", ResultadoListado::SinFechaInicio,
         QStringLiteral("La fecha de inicio de período es dato requerido.  Favor de verificar su captura...")},
        {"fin que no es fecha", true, false, "01/03/2024", "marzo", ResultadoListado::SinFechaFin,
         QStringLiteral("La fecha de fin de período es dato requerido.  Favor de verificar su captura...")},
    };
    for (Clase clase : {Clase::OtraEntradaSalida, Clase::DevRequisicion})
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            // Messages pile up in the fixture's interface, and the check below compares the whole
            // list, so those of the previous case must go first. That exact comparison also proves
            // that a refusal shows one message and no more.
            ui.clear();
            FiltrosListadoMovimientos f = filtros(clase);
            f.entradas = c.entradas;
            f.salidas = c.salidas;
            f.fechaDel = QString::fromLatin1(c.del);
            f.fechaAl = QString::fromLatin1(c.al);
            EXPECT_EQ(ImprimeListadoMovimientos(f), c.resultado);
            EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        }
}

// The range boxes come back in their normal form, and select what they say.
TEST_F(ListadoMovimientos, LasCajasDeRangos)
{
    FiltrosListadoMovimientos f = filtros(Clase::OtraEntradaSalida);
    f.detalle = false;
    f.agrupacion = 4;
    // The reversed bounds come back swapped, as 1-3, and 9 is kept although no movement has that
    // folio. The folios alone would let entries 1 and 2 through; the type and warehouse boxes are
    // what remove them.
    f.folios = QStringLiteral("3-1,9");
    f.almacenes = QStringLiteral("1");
    f.tiposEntrada = QStringLiteral("2");
    f.tiposSalida = QStringLiteral("1");
    ImprimeListadoMovimientos(f);
    EXPECT_EQ(f.folios, QStringLiteral("1-3,9"));
    EXPECT_EQ(f.almacenes, QStringLiteral("1"));
    const QString texto = Dorada::impreso();
    // Entry 1 is of type 1 (left out), entry 2 of warehouse 2 (left out): only exit 3.
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL DE DOCUMENTOS: 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0000003")));
    // The listing also prints the ranges it was asked for, so a reader can tell what was left out.
    EXPECT_TRUE(texto.contains(QStringLiteral("Entrada(s)           : 2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Almacen(es)          : 1")));
}

// Each code is paired with the separator that follows it, so both lists have the same length. A
// code counts only once something ends it: "a001" alone yields nothing, while a carriage return
// closes the last code and leaves its separator empty. Two commas in a row keep an empty code
// between them, and letters come back in upper case.
TEST_F(ListadoMovimientos, SeparaCodigos)
{
    struct Caso {
        const char* texto;
        QStringList codigos, separadores;
    };
    const Caso casos[] = {
        {"a001-a003,", {QStringLiteral("A001"), QStringLiteral("A003")}, {QStringLiteral("-"), QStringLiteral(",")}},
        {"a001,,a002\r",
         {QStringLiteral("A001"), QString(), QStringLiteral("A002")},
         {QStringLiteral(","), QStringLiteral(","), QString()}},
        {"a001", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QStringList codigos, separadores;
        VentanaListado::SeparaCodigos(QString::fromLatin1(c.texto), codigos, separadores);
        EXPECT_EQ(codigos, c.codigos);
        EXPECT_EQ(separadores, c.separadores);
    }
}

} // namespace
} // namespace talvero::test
