// The posting rule: a table of cases, each asserting the four rows of both stock tables and
// the kardex line a line leaves; a failing line undoes its whole document.
#include "inventario_fixture.h"
#include "inventory/reproceso.h"

#include <functional>

namespace talvero::test {
namespace {

using namespace Inventario;

// Most cases post on this day, so their rows fall in year period 202400 and month period 202403.
// Cases about a change of month or year pass their own date.
const QDate kMarzo(2024, 3, 15);

// Warehouse 0 stands for the whole company. Its two rows are the current one, period 999999, and
// the year's, such as 202400; a warehouse has the current one and the month's, such as 202403.
struct FilaEsperada {
    int periodo;
    int almacen;
    Posicion posicion;
};

// The warehouse and the consecutive number pick the line to read back. Quantity and amount are the
// line's own, while existence and cost are the running figures after it: an exit of 4 from nothing
// has quantity 4 and existence -4.
struct KardexEsperado {
    int almacen;
    int consecutivo;
    int tipo;
    Decimal cantidad, importe, existencia, costo;
};

// The set-up in antes runs on emptied tables, then the document is posted with its lines. The
// set-up lambdas capture locals of the test by reference, so a case must not outlive the test
// body. The kardex part is optional in type, but the loop requires it.
struct Caso {
    const char* nombre;
    std::function<void()> antes;
    DocumentoExistencias documento;
    QList<RenglonExistencias> renglones;
    QList<FilaEsperada> filas;
    std::optional<KardexEsperado> kardex;
};

// Takes existence, cost and value in that order, then the last kardex number. That number is left
// at 0 except on a warehouse's current row, because the other three rows carry no counter.
Posicion P(const char* e, const char* c, const char* a, int n = 0)
{
    return {D(e), D(c), D(a), n};
}

class Posteo : public InventarioTest {};

TEST_F(Posteo, TablaDeCasos)
{
    // Posts the stock a case starts from. Folio 900 keeps the set-up document apart from the
    // folios the cases name, and passing false for ac makes an entry that leaves the average cost
    // alone.
    const auto entrada = [](int almacen, const char* q, const char* c, QDate f = kMarzo, bool ac = true) {
        postea(documento(kEntrada, f, almacen, 900, ac), {renglon(1, q, c)});
    };
    // Two receipts for the purchase case: 10 for 21.23, then 5 for 12.00. Together 33.23 / 15 =
    // 2.2153, kept as 2.215 because a purchase averages to three decimals where a plain entry uses
    // two.
    RenglonExistencias receta = renglon(1, "10", "2.123", "21.23");
    RenglonExistencias receta2 = renglon(1, "5", "2.40", "12.00");
    // The original amount less the discount gives the line's net amount, 13.00 - 1.00 = 12.00, and
    // it is the net that enters the average.
    receta2.importeOriginal = D("13.00");
    receta2.descuentos = D("1.00");
    receta2.proveedor = 1;

    // The value is recomputed from the rounded cost, not carried over: 10 at 10 plus 5 for 60
    // gives 160 / 15 = 10.67, then 15 x 10.67 = 160.05. An entry of quantity 0 sets the cost
    // instead of averaging, so 10 at 4 becomes 10 at 6, worth 60, though its line says 5.00. An
    // exit from a warehouse without a row leaves -4 at cost 0 there, while the company keeps 6 at
    // 5. In the new year's case, row 202401 starts from the 10 left in December.
    const QList<Caso> casos{
        {"primera entrada de un producto nuevo",
         [] {},
         documento(kEntrada, kMarzo, 3),
         {renglon(1, "10", "2.50", "25.00")},
         {{999999, 0, P("10", "2.50", "25.00")},
          {202400, 0, P("10", "2.50", "25.00")},
          {999999, 3, P("10", "2.50", "25.00", 1)},
          {202403, 3, P("10", "2.50", "25.00")}},
         KardexEsperado{3, 1, kEntrada, D("10"), D("25"), D("10"), D("2.50")}},
        {"salida de un almacén sin renglón",
         [&] { entrada(1, "10", "5"); },
         documento(kSalida, kMarzo, 2),
         {renglon(1, "4", "5")},
         {{999999, 0, P("6", "5", "30")},
          {202400, 0, P("6", "5", "30")},
          {999999, 2, P("-4", "0", "0", 1)},
          {202403, 2, P("-4", "0", "0")}},
         KardexEsperado{2, 1, kSalida, D("4"), D("20"), D("-4"), D("0")}},
        {"salida que deja existencia negativa",
         [&] { entrada(1, "3", "5"); },
         documento(kSalida, kMarzo, 1),
         {renglon(1, "4", "5")},
         {{999999, 0, P("-1", "5", "-5")},
          {202400, 0, P("-1", "5", "-5")},
          {999999, 1, P("-1", "5", "-5", 2)},
          {202403, 1, P("-1", "5", "0")}},
         KardexEsperado{1, 2, kSalida, D("4"), D("20"), D("-1"), D("5")}},
        {"entrada de un tipo que conserva el costo",
         [&] { entrada(1, "10", "10"); },
         documento(kEntrada, kMarzo, 1, 2, false),
         {renglon(1, "5", "12")},
         {{999999, 0, P("15", "10", "150")},
          {202400, 0, P("15", "10", "150")},
          {999999, 1, P("15", "10", "150", 2)},
          {202403, 1, P("15", "10", "150")}},
         KardexEsperado{1, 2, kEntrada, D("5"), D("60"), D("15"), D("10")}},
        {"entrada que promedia el costo",
         [&] { entrada(1, "10", "10"); },
         documento(kEntrada, kMarzo, 1, 2),
         {renglon(1, "5", "12", "60.00")},
         {{999999, 0, P("15", "10.67", "160.05")},
          {202400, 0, P("15", "10.67", "160.05")},
          {999999, 1, P("15", "10.67", "160.05", 2)},
          {202403, 1, P("15", "10.67", "160.05")}},
         KardexEsperado{1, 2, kEntrada, D("5"), D("60"), D("15"), D("10.67")}},
        {"ejemplo con los cuatro renglones en 10 a 5.00",
         [&] { entrada(1, "10", "5"); },
         documento(kEntrada, kMarzo, 1, 2),
         {renglon(1, "4", "6", "24.00")},
         {{999999, 0, P("14", "5.29", "74.06")},
          {202400, 0, P("14", "5.29", "74.06")},
          {999999, 1, P("14", "5.29", "74.06", 2)},
          {202403, 1, P("14", "5.29", "74.06")}},
         KardexEsperado{1, 2, kEntrada, D("4"), D("24"), D("14"), D("5.29")}},
        {"una entrada no redondea la existencia",
         [&] { entrada(1, "10", "4"); },
         documento(kEntrada, kMarzo, 1, 2),
         {renglon(1, "0.125", "4", "0.50")},
         {{999999, 0, P("10.125", "4", "40.50")},
          {202400, 0, P("10.125", "4", "40.50")},
          {999999, 1, P("10.125", "4", "40.50", 2)},
          {202403, 1, P("10.125", "4", "40.50")}},
         KardexEsperado{1, 2, kEntrada, D("0.125"), D("0.50"), D("10.125"), D("4")}},
        {"entrada de cantidad 0 que fija el costo",
         [&] { entrada(1, "10", "4"); },
         documento(kEntrada, kMarzo, 1, 2),
         {renglon(1, "0", "6", "5.00")},
         {{999999, 0, P("10", "6", "60")},
          {202400, 0, P("10", "6", "60")},
          {999999, 1, P("10", "6", "60", 2)},
          {202403, 1, P("10", "6", "60")}},
         KardexEsperado{1, 2, kEntrada, D("0"), D("5"), D("10"), D("6")}},
        {"el renglón del año nuevo parte de la posición anterior",
         [&] { entrada(1, "10", "5", QDate(2023, 12, 20)); },
         documento(kSalida, QDate(2024, 1, 5), 1, 2),
         {renglon(1, "4", "5")},
         {{999999, 0, P("6", "5", "30")},
          {202400, 0, P("6", "5", "30")},
          {999999, 1, P("6", "5", "30", 2)},
          {202401, 1, P("6", "5", "30")}},
         KardexEsperado{1, 2, kSalida, D("4"), D("20"), D("6"), D("5")}},
        {"entrada por compra, promedio a tres decimales sobre el importe",
         [&] { postea(documento(kCompra, kMarzo, 1, 1), {receta}); },
         documento(kCompra, kMarzo, 1, 2),
         {receta2},
         {{999999, 0, P("15", "2.215", "33.23")},
          {202400, 0, P("15", "2.215", "33.23")},
          {999999, 1, P("15", "2.215", "33.23", 2)},
          {202403, 1, P("15", "2.215", "33.23")}},
         KardexEsperado{1, 2, kCompra, D("5"), D("12"), D("15"), D("2.215")}},
        {"ajuste de inventario físico al costo del renglón",
         [&] { entrada(1, "10", "5"); },
         documento(kAjuste, QDate(2024, 4, 2), 1, 7),
         {renglon(1, "-2", "0", "0")},
         {{999999, 0, P("8", "5", "40")},
          {202400, 0, P("8", "5", "40")},
          {999999, 1, P("8", "5", "40", 2)},
          {202404, 1, P("8", "5", "40")}},
         KardexEsperado{1, 2, kAjuste, D("-2"), D("-10"), D("8"), D("5")}},
        {"dos renglones del mismo producto",
         [] {},
         documento(kEntrada, kMarzo, 1),
         {renglon(1, "10", "2"), renglon(1, "10", "4")},
         {{999999, 0, P("20", "3", "60")},
          {202400, 0, P("20", "3", "60")},
          {999999, 1, P("20", "3", "60", 2)},
          {202403, 1, P("20", "3", "60")}},
         KardexEsperado{1, 2, kEntrada, D("10"), D("40"), D("20"), D("3")}},
    };

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Cases share one database, so the stock and kardex rows go before each case. Kardex
        // numbering then starts again at 1, which the expected consecutive numbers rely on; the
        // catalogues stay.
        gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_Existencias"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
        // The set-up has to come first: its line takes number 1 in its warehouse, which is why
        // many cases expect their own line as number 2.
        caso.antes();
        postea(caso.documento, caso.renglones);
        for (const FilaEsperada& f : caso.filas) {
            SCOPED_TRACE(QStringLiteral("renglón %1/%2").arg(f.periodo).arg(f.almacen).toStdString());
            EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, f.periodo, f.almacen), f.posicion);
            // The global table mirrors the stock table row for row, so one expected position
            // serves for both.
            EXPECT_EQ(fila(QStringLiteral("INV_ExiGlobal"), 1, f.periodo, f.almacen), f.posicion);
        }
        // Nothing else: the line touched exactly its four rows (besides those of the set-up).
        EXPECT_LE(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Existencias")), 6);
        // Guards the dereference below. A failed ASSERT leaves the whole test, so the cases after
        // it do not run.
        ASSERT_TRUE(caso.kardex);
        const KardexEsperado& k = *caso.kardex;
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT KAR_Tipo, KAR_Cantidad, KAR_Importe, KAR_Existencia, KAR_Costo, KAR_FechaMinPosterior "
                "FROM INV_Kardex WHERE PRD_Codigo = 'A001' AND ALM_Clave = ? AND KAR_Consecutivo = ?"),
            {k.almacen, k.consecutivo});
        // Without this stop, a kardex line missing under the expected number would have its
        // columns read from an empty recordset.
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(0).toInt(), k.tipo);
        EXPECT_EQ(dec(rs.value(1)), k.cantidad);
        EXPECT_EQ(dec(rs.value(2)), k.importe);
        EXPECT_EQ(dec(rs.value(3)), k.existencia);
        EXPECT_EQ(dec(rs.value(4)), k.costo);
        // The last line's least date from it on is its own.
        EXPECT_EQ(rs.value(5).toDateTime(), QDateTime(caso.documento.fecha, QTime(0, 0)));
    }
}

// The first entry's rows carry the entry's stamps; the counter stands on the warehouse row only.
TEST_F(Posteo, PrimeraEntradaSellaLosRenglones)
{
    postea(documento(kEntrada, kMarzo, 3, 41), {renglon(1, "10", "2.50", "25.00")});
    db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT EXI_AAAAMMProceso, ALM_Clave, EXI_CantidadEntrada, EXI_ImporteEntrada, ENS_FolioEntrada, "
        "EXI_CostoUltimaEntrada, EXI_UltimoMovKardex, EXI_CantidadSalida FROM INV_Existencias ORDER BY "
        "EXI_AAAAMMProceso, ALM_Clave"));
    // The loop below would pass on an empty result, so the count is fixed first: two company rows
    // and two for warehouse 3.
    ASSERT_EQ(rs.recordCount(), 4);
    for (; !rs.eof(); rs.moveNext()) {
        EXPECT_EQ(dec(rs.value(2)), D("10"));
        EXPECT_EQ(dec(rs.value(3)), D("25"));
        EXPECT_EQ(rs.value(4).toInt(), 41);
        EXPECT_EQ(dec(rs.value(5)), D("2.5"));
        EXPECT_EQ(rs.value(6).toInt(), rs.value(0).toInt() == 999999 && rs.value(1).toInt() == 3 ? 1 : 0);
        EXPECT_EQ(dec(rs.value(7)), D("0"));
    }
    rs = gCnn.execute(QStringLiteral(
        "SELECT KAR_TipoDocumento, KAR_Folio, KAR_Renglon, KAR_Observacion, KAR_CostoUnitario, KAR_ActualizaCosto "
        "FROM INV_Kardex"));
    // Exactly one line is expected, since one posted line touches four stock rows but writes a
    // single kardex line.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), kDocEntradaSalida);
    EXPECT_EQ(rs.value(1).toInt(), 41);
    EXPECT_EQ(rs.value(2).toInt(), 0);
    EXPECT_EQ(rs.value(3).toString(), QStringLiteral("PRUEBA"));
    EXPECT_EQ(dec(rs.value(4)), D("2.5"));
    EXPECT_EQ(rs.value(5).toInt(), 1);
}

// A receipt shifts the last-purchase slots of every row it touches.
TEST_F(Posteo, CompraRecorreLasUltimasCompras)
{
    // Four receipts against three slots: after the last one the slots hold folios 4, 3 and 2, and
    // folio 1 has dropped out. All share one date, so the order of posting alone decides the
    // slots.
    for (int folio = 1; folio <= 4; ++folio) {
        RenglonExistencias r = renglon(1, "2", "10", "20");
        r.proveedor = 1;
        r.importeOriginal = D("22");
        r.descuentos = D("2");
        postea(documento(kCompra, kMarzo, 1, folio), {r});
    }
    db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT EXI_Folio1, EXI_Folio2, EXI_Folio3, EXI_CantidadRecibida, EXI_ImporteOriginal, EXI_Descuentos, "
        "EXI_ImporteNeto1, PRO_Clave1 FROM INV_Existencias WHERE EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), 4);
    EXPECT_EQ(rs.value(1).toInt(), 3);
    EXPECT_EQ(rs.value(2).toInt(), 2);
    // Quantity, original amount and discounts add up over the four receipts: 4 x 2 = 8, 4 x 22 =
    // 88 and 4 x 2 = 8.
    EXPECT_EQ(dec(rs.value(3)), D("8"));
    EXPECT_EQ(dec(rs.value(4)), D("88"));
    EXPECT_EQ(dec(rs.value(5)), D("8"));
    // The net amount belongs to the newest slot, so it is the last receipt's 20 and not the sum of
    // 80.
    EXPECT_EQ(dec(rs.value(6)), D("20"));
    EXPECT_EQ(rs.value(7).toInt(), 1);
}

// Product code 0 posts nothing; a receipt line of quantity 0 neither.
TEST_F(Posteo, LineasSinEfecto)
{
    RenglonExistencias cero = renglon(1, "5", "1");
    cero.producto = QStringLiteral("0");
    postea(documento(kEntrada, kMarzo, 1), {cero});
    // The cost of 3 must not take effect here. A plain entry of quantity 0 does set the cost, as
    // the table of cases shows, so the two document types differ on this point.
    postea(documento(kCompra, kMarzo, 1), {renglon(1, "0", "3", "0")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Existencias")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_ExiGlobal")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 0);
}

// A document whose last line fails leaves nothing of any of its lines.
TEST_F(Posteo, UnRenglonQueFallaDeshaceElDocumento)
{
    // The product code is in no catalogue. The line goes last so that two valid lines stand before
    // it and there is something to undo.
    RenglonExistencias malo = renglon(1, "1", "1");
    malo.producto = QStringLiteral("NO EXISTE");
    EXPECT_THROW(postea(documento(kEntrada, kMarzo, 1), {renglon(1, "10", "2"), renglon(2, "5", "3"), malo}),
                 db::DbError);
    // The failed posting must also have closed its transaction; otherwise the counts below would
    // be read inside one still open.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Existencias")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_ExiGlobal")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 0);

    // The document names warehouse 0 and this line gives none of its own, so it has nowhere to
    // post. The line before it names warehouse 1 and would be valid alone.
    RenglonExistencias sinAlmacen = renglon(1, "1", "1");
    EXPECT_THROW(postea(documento(kEntrada, kMarzo, 0), {renglon(1, "10", "2", std::nullopt, 1), sinAlmacen}),
                 db::DbError);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 0);
}

// Lines in date order keep their own dates; a back-dated one lowers the least date of the
// earlier lines that lay after it, and only theirs.
TEST_F(Posteo, FechaMinimaDeLineasAtrasadas)
{
    postea(documento(kEntrada, QDate(2024, 3, 1), 1, 1), {renglon(1, "1", "1")});
    postea(documento(kEntrada, QDate(2024, 3, 20), 1, 2), {renglon(1, "1", "1")});
    postea(documento(kEntrada, QDate(2024, 3, 25), 1, 3), {renglon(1, "1", "1")});
    // Reads the least dates in kardex order, which is the order of posting and not of the
    // documents' dates. No filter is needed, as the test uses one product in one warehouse.
    const auto fechas = [] {
        QList<QDate> f;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT KAR_FechaMinPosterior FROM INV_Kardex ORDER BY KAR_Consecutivo"));
             !rs.eof(); rs.moveNext())
            f << rs.value(0).toDateTime().date();
        return f;
    };
    EXPECT_EQ(fechas(), (QList<QDate>{QDate(2024, 3, 1), QDate(2024, 3, 20), QDate(2024, 3, 25)}));
    postea(documento(kEntrada, QDate(2024, 3, 10), 1, 4), {renglon(1, "1", "1")});
    EXPECT_EQ(fechas(), (QList<QDate>{QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 10), QDate(2024, 3, 10)}));
}

// Every kardex line's least date is the least date of the line and the later lines of its
// product and warehouse.
void esperaFechasMinimas()
{
    // Works the least date out afresh from the stored dates, within the same company, product and
    // warehouse. The comparison by >= includes the line itself, so the minimum is never null.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT K.PRD_Codigo, K.ALM_Clave, K.KAR_Consecutivo, K.KAR_FechaMinPosterior, "
                                    "(SELECT MIN(L.KAR_Fecha) FROM INV_Kardex L WHERE L.EMP_Clave = K.EMP_Clave "
                                    "AND L.PRD_Codigo = K.PRD_Codigo AND L.ALM_Clave = K.ALM_Clave "
                                    "AND L.KAR_Consecutivo >= K.KAR_Consecutivo) FROM INV_Kardex K"));
    // An empty kardex would satisfy the loop without checking anything. Here ASSERT leaves this
    // helper only, and the calling test goes on.
    ASSERT_FALSE(rs.eof());
    for (; !rs.eof(); rs.moveNext()) {
        EXPECT_EQ(rs.value(3).toDateTime(), rs.value(4).toDateTime())
            << rs.value(0).toString().toStdString() << " " << rs.value(1).toInt() << " " << rs.value(2).toInt();
    }
}

// A document that names a product twice and has lines in another warehouse posts as its lines
// would one after another: the replay finds nothing to change, the least dates hold, and
// a back-dated document moves them.
TEST_F(Posteo, DocumentoConProductoRepetidoYVariosAlmacenes)
{
    postea(documento(kEntrada, QDate(2024, 3, 1), 1, 1), {renglon(1, "10", "2"), renglon(2, "5", "3")});
    postea(documento(kSalida, QDate(2024, 3, 5), 1, 2),
           {renglon(1, "3", "0"), renglon(1, "2", "0"), renglon(2, "1", "0", std::nullopt, 2)});
    // Called directly rather than through the fixture, to examine the result given for each line.
    // The two lines of product 1 in warehouse 1 are kept apart by lines of another product and
    // another warehouse.
    const QList<ResultadoRenglon> r =
        AfectaExistenciasRenglon(gCnn, documento(kEntrada, QDate(2024, 3, 10), 1, 3),
                                 {renglon(1, "4", "5"), renglon(3, "1", "1", std::nullopt, 2),
                                  renglon(1, "1", "1", std::nullopt, 2), renglon(1, "2", "4")});
    ASSERT_EQ(r.size(), 4);
    // Numbers run per product and warehouse: product 1 in warehouse 1 goes on with 4 and 5, at 5 +
    // 4 = 9 and 9 + 2 = 11, while the two lines in warehouse 2 each start at 1.
    EXPECT_EQ(r.at(0).consecutivo, 4);
    EXPECT_EQ(r.at(0).existencia, D("9"));
    EXPECT_EQ(r.at(1).consecutivo, 1);
    EXPECT_EQ(r.at(2).consecutivo, 1);
    EXPECT_EQ(r.at(3).consecutivo, 5);
    EXPECT_EQ(r.at(3).existencia, D("11"));
    // The replay returns how many statements it had to write, so 0 means the posted figures
    // already agree with a line-by-line recalculation.
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(ReprocesaProducto(gCnn, 1, codigo(p)), 0) << p;
    esperaFechasMinimas();
    // The company current row holds both warehouses; the mirror follows.
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 0)->existencia, D("12"));
    // Company existence of product 1 is 11 in warehouse 1 plus 1 in warehouse 2.
    EXPECT_EQ(fila(QStringLiteral("INV_ExiGlobal"), 1, 999999, 0)->existencia, D("12"));
    EXPECT_EQ(fila(QStringLiteral("INV_ExiGlobal"), 1, 999999, 2)->existencia, D("1"));

    postea(documento(kEntrada, QDate(2024, 3, 3), 1, 4), {renglon(1, "1", "1"), renglon(1, "1", "1")});
    esperaFechasMinimas();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE PRD_Codigo = 'A001' AND ALM_Clave = 1 "
                                    "AND KAR_FechaMinPosterior = ?"),
                     {QDateTime(QDate(2024, 3, 3), QTime(0, 0))}),
              6);
}

// Needs no fixture, since the text is built from the arguments alone. Type and area are trimmed,
// and requisitions and their returns put a fixed text in place of the type given, here X.
TEST(ObservacionKardex, TextosPorDocumento)
{
    EXPECT_EQ(ObservacionKardex(kDocEntradaCompra, kCompra, {}, {}), QStringLiteral("Entrada por Compra"));
    EXPECT_EQ(ObservacionKardex(kDocEntradaSalida, kEntrada, QStringLiteral(" DONACIÓN "), QStringLiteral("PLANTA ")),
              QStringLiteral("Entrada:DONACIÓN/PLANTA"));
    EXPECT_EQ(ObservacionKardex(kDocDevRequisicion, kEntrada, QStringLiteral("X"), QStringLiteral("TALLER")),
              QStringLiteral("Entrada:Dev.Requisición/TALLER"));
    EXPECT_EQ(ObservacionKardex(kDocEntradaSalida, kSalida, QStringLiteral("MERMA"), QStringLiteral("POZO")),
              QStringLiteral("Salida:MERMA/POZO"));
    EXPECT_EQ(ObservacionKardex(kDocRequisicion, kSalida, QStringLiteral("X"), QStringLiteral("CUADRILLA")),
              QStringLiteral("Salida:Requisición/CUADRILLA"));
    EXPECT_EQ(ObservacionKardex(kDocInventarioFisico, kAjuste, {}, {}), QStringLiteral("Ajuste Inventario Físico"));
    // The prefix and 200 letters exceed the limit, so the text is cut to 120 characters.
    EXPECT_EQ(ObservacionKardex(kDocEntradaSalida, kSalida, QString(200, u'M'), QStringLiteral("X")).size(), 120);
}

} // namespace
} // namespace talvero::test
