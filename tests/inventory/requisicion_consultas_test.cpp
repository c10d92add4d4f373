// The requisition's queries as tables of cases: what a warehouse request still owes with free
// stock (the proposal), the stock of a product in every warehouse at a date (the grid beside the
// new window's lines), and what the captured exits of a warehouse still hold.
#include "requisicion_fixture.h"

#include "inventory/existenciasporalmacen.h"
#include "inventory/solicitudalmacen.h"

namespace talvero::test {
namespace {

using namespace Inventario;

// The tests write rows straight into the tables through solicitud and guarda, move stock through
// existencia and postea, and then call the query under test. Storing a requisition with guarda
// moves no stock by itself, even with status A, so a case that needs the goods gone must also post
// the exit.
class Consultas : public RequisicionTest {
protected:
    // A warehouse request of warehouse 1: its lines (product, quantity).
    void solicitud(qint32 folio, const QList<std::pair<int, const char*>>& lineas, int almacen = 1)
    {
        // The destination, department, recipient and purchase order are the same for every
        // request; folio and warehouse vary.
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, "
                           "SOL_Departamento, SOL_Recibe, SOL_OrdenCompra) VALUES (?, 2, ?, 10, 101, 'ROSA DÍAZ', "
                           "45)"),
            {folio, almacen});
        // Request lines are numbered from 1, unlike the requisition lines of guardaLineas, which
        // start at 0. All of them get the same unit, account and cost centre.
        for (int i = 0; i < lineas.size(); ++i)
            gCnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, "
                                        "SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos) VALUES (?, ?, ?, ?, 'PZA', "
                                        "'5121 001 001', '01 01 001')"),
                         {folio, i + 1, codigo(lineas.at(i).first), QVariant::fromValue(D(lineas.at(i).second))});
    }
    QString propuesta(qint32 folio)
    {
        // Reads the lines of the request, reduces them to what can be offered and writes each as
        // text, for example "A001:6 (faltan 6, libres 16)". A failed comparison thus shows the
        // quantity offered and both figures it came from. With nothing to offer the result is
        // empty, which compares equal to QString().
        QStringList l;
        for (const SolicitudesAlmacen::LineaSurtido& p :
             SolicitudesAlmacen::Propuesta(SolicitudesAlmacen::LineasSurtido(gCnn, 1, folio)))
            l << QStringLiteral("%1:%2 (faltan %3, libres %4)")
                     .arg(p.producto, p.cantidad().toString(), p.porSurtir.toString(), p.existencia.toString());
        return l.join(u' ');
    }
};

TEST_F(Consultas, PropuestaDeUnaSolicitudDeAlmacen)
{
    struct Caso {
        const char* nombre;
        std::function<void(RequisicionTest&)> antes;
        QString esperado;
    };
    // The fixture's helpers are protected, and C++ lets a derived class reach them through a
    // pointer of its own type but not through a RequisicionTest reference. The lambdas therefore
    // use t and leave their parameter unnamed.
    auto* t = this;
    const QList<Caso> casos{
        {"debe 10, lleva 4, hay 20 libres",
         [t](RequisicionTest&) {
             // Owed: 10 - 4 = 6. Free: 20 - 4 = 16, once the exit below is posted. The smaller of
             // the two, 6, is offered.
             t->existencia(1, 1, "20", "5");
             t->guarda(1, 1, {{1, "4", "5"}}, QStringLiteral("A"), QStringLiteral("S"), 1, QDate(2024, 3, 15), 500);
             // The processed requisition took its 4 out of stock: 16 remain.
             t->postea(t->documento(kSalida, QDate(2024, 3, 15), 1, 1), {t->renglon(1, "4", "5")});
         },
         QStringLiteral("A001:6 (faltan 6, libres 16)")},
        {"solo 3 libres",
         [t](RequisicionTest&) {
             // Requisition 1 is cancelled, so its 4 neither lower the debt nor hold stock, and 10
             // are still owed. Requisition 2 belongs to no request but is pending, so it holds 7
             // of the 10 in stock; the 3 that are free limit the offer.
             t->existencia(1, 1, "10", "5");
             t->guarda(1, 1, {{1, "4", "5"}}, QStringLiteral("B"), QStringLiteral("S"), 1, QDate(2024, 3, 15), 500);
             t->guarda(2, 1, {{1, "7", "5"}});
         },
         QStringLiteral("A001:3 (faltan 10, libres 3)")},
        {"las pendientes de la solicitud cuentan dos veces",
         [t](RequisicionTest&) {
             // A pending requisition of this same request counts on both sides: it lowers the debt
             // to 10 - 4 = 6 and holds stock, which leaves 20 - 4 = 16 free.
             t->existencia(1, 1, "20", "5");
             t->guarda(1, 1, {{1, "4", "5"}}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 15), 500);
         },
         QStringLiteral("A001:6 (faltan 6, libres 16)")},
        {"ya surtida toda",
         [t](RequisicionTest&) {
             // The processed requisition carries all 10, so nothing is owed and the product drops
             // out although there is stock.
             t->existencia(1, 1, "20", "5");
             t->guarda(1, 1, {{1, "10", "5"}}, QStringLiteral("A"), QStringLiteral("S"), 1, QDate(2024, 3, 15), 500);
         },
         QString()},
        {"sin existencia libre",
         [t](RequisicionTest&) {
             // The 10 are still owed, but the pending exit holds all 5 in stock; a product with
             // nothing free is left out rather than offered at zero.
             t->existencia(1, 1, "5", "5");
             t->guarda(1, 1, {{1, "5", "5"}});
         },
         QString()},
        {"sin renglón de existencia en el almacén", [t](RequisicionTest&) { t->existencia(1, 2, "50", "5"); },
         QString()},
        {"una requisición de otro almacén no es pendiente de este",
         [t](RequisicionTest&) {
             // The 8 pending in warehouse 2 hold nothing in warehouse 1, and as they belong to no
             // request the debt stays at 10.
             t->existencia(1, 1, "10", "5");
             t->existencia(1, 2, "10", "5");
             t->guarda(1, 2, {{1, "8", "5"}});
         },
         QStringLiteral("A001:10 (faltan 10, libres 10)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases reuse folios 1, 2 and 500, so rows left by one would be counted in the next.
        // Lines are deleted before their headers.
        for (const char* tabla : {"INV_Kardex", "INV_Existencias", "INV_ExiGlobal", "INV_DetalleRequisicion",
                                  "INV_CuerpoRequisicion", "INV_SolicitudAlmacenDet", "INV_SolicitudAlmacen"})
            gCnn.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        // The request comes first in each case, and antes then adds the stock and the requisitions
        // around it.
        solicitud(500, {{1, "10"}});
        c.antes(*this);
        EXPECT_EQ(propuesta(500), c.esperado);
    }
}

// A product on two lines of a request is owed their sum, less what its requisitions carry,
// once; it comes back once, with the unit, account and cost centre of its first line.
TEST_F(Consultas, UnProductoEnDosRenglonesSePideUnaVez)
{
    existencia(1, 1, "30", "5");
    existencia(2, 1, "30", "2");
    // Product 1 is asked for as 5 + 5 = 10 and its requisition carries 4, so 6 are owed. Taking
    // the 4 off each line separately would give 1 + 1 = 2. Product 2 is fully covered, 3 of 3, and
    // must not appear, which leaves one line.
    solicitud(600, {{1, "5"}, {2, "3"}, {1, "5"}});
    guarda(1, 1, {{1, "4", "5"}, {2, "3", "2"}}, QStringLiteral("A"), QStringLiteral("S"), 1, QDate(2024, 3, 15), 600);
    postea(documento(kSalida, QDate(2024, 3, 15), 1, 1), {renglon(1, "4", "5"), renglon(2, "3", "2")});
    const QList<SolicitudesAlmacen::LineaSurtido> p =
        SolicitudesAlmacen::Propuesta(SolicitudesAlmacen::LineasSurtido(gCnn, 1, 600));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().producto, codigo(1));
    EXPECT_EQ(p.first().porSurtir, D("6"));
    EXPECT_EQ(p.first().cantidad(), D("6"));
    EXPECT_EQ(p.first().costo, D("5"));
    EXPECT_EQ(p.first().unidad, QStringLiteral("PZA"));
    EXPECT_EQ(p.first().cuenta, QStringLiteral("5121 001 001"));
    EXPECT_EQ(p.first().ccosto, QStringLiteral("01 01 001"));
}

TEST_F(Consultas, ExistenciaPorAlmacenALaFecha)
{
    // The cut includes its own day: asking at dia20 counts the entries dated dia20, and asking at
    // dia10 does not.
    const QDate dia1(2024, 3, 1), dia10(2024, 3, 10), dia20(2024, 3, 20);
    postea(documento(kEntrada, dia1, 1, 1), {renglon(1, "10", "5")});
    postea(documento(kEntrada, dia1, 3, 2), {renglon(1, "4", "5")});
    postea(documento(kEntrada, dia1, 3, 3), {renglon(1, "2.5", "5")}); // same date, later number
    postea(documento(kEntrada, dia20, 1, 4), {renglon(1, "7", "5")});  // after the cut
    postea(documento(kEntrada, dia20, 2, 5), {renglon(1, "9", "5")});  // warehouse 2 only later
    postea(documento(kEntrada, dia1, 1, 6), {renglon(2, "1", "5")});   // another product
    struct Caso {
        QDate fecha;
        QList<QStringList> renglones;
    };
    // One row per warehouse with movements up to the date, then a blank row and the total: 10 +
    // 6.5 = 16.5 at dia10, and 17 + 9 + 6.5 = 32.5 at dia20. Warehouse 3 adds up its two entries
    // of the same day, 4 + 2.5. Before the first movement there is a single blank row and no
    // total.
    const QList<Caso> casos{
        {dia10,
         {{QStringLiteral("1"), QStringLiteral("ALMACÉN 1"), QStringLiteral("10")},
          {QStringLiteral("3"), QStringLiteral("ALMACÉN 3"), QStringLiteral("6.5")},
          {QString(), QString(), QString()},
          {QString(), QStringLiteral("Total "), QStringLiteral("16.5")}}},
        {dia20,
         {{QStringLiteral("1"), QStringLiteral("ALMACÉN 1"), QStringLiteral("17")},
          {QStringLiteral("2"), QStringLiteral("ALMACÉN 2"), QStringLiteral("9")},
          {QStringLiteral("3"), QStringLiteral("ALMACÉN 3"), QStringLiteral("6.5")},
          {QString(), QString(), QString()},
          {QString(), QStringLiteral("Total "), QStringLiteral("32.5")}}},
        {QDate(2024, 2, 1), {{QString(), QString(), QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString());
        EXPECT_EQ(RenglonesFgAlmacen(ExistenciasPorAlmacen(gCnn, 1, codigo(1), c.fecha)), c.renglones);
    }
}

TEST_F(Consultas, LoQueTienenPendienteLasSalidasCapturadas)
{
    // The quantities are chosen so that any sum tells which requisitions went into it: 69 can only
    // be 5 + 64, and a processed, cancelled or entry requisition counted by mistake would show in
    // the figure.
    guarda(1, 1, {{1, "2", "1"}, {1, "3", "1"}});                   // captured exit: 5
    guarda(2, 1, {{1, "4", "1"}}, QStringLiteral("A"));             // processed
    guarda(3, 1, {{1, "8", "1"}}, QStringLiteral("B"));             // cancelled
    guarda(4, 1, {{1, "16", "1"}}, QString(), QStringLiteral("E")); // an entry
    guarda(5, 2, {{1, "32", "1"}});                                 // another warehouse
    guarda(6, 1, {{1, "64", "1"}});                                 // the one on screen
    struct Caso {
        int almacen;
        qint32 excluida;
        const char* esperado;
    };
    // Excluding folio 0 excludes none, giving 5 + 64 = 69. Leaving out 6 gives 5, and leaving out
    // 1 gives 64. Warehouse 3 has no exits and returns zero.
    const QList<Caso> casos{{1, 0, "69"}, {1, 6, "5"}, {1, 1, "64"}, {2, 0, "32"}, {3, 0, "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("almacén %1 sin %2").arg(c.almacen).arg(c.excluida).toStdString());
        EXPECT_EQ(PendienteDeSalida(gCnn, 1, c.almacen, codigo(1), c.excluida), D(c.esperado));
    }
    // A list of products at once: each its own, and none for a product no exit holds.
    guarda(7, 1, {{2, "1.5", "1"}});
    const QHash<QString, Decimal> pendientes = PendientesDeSalida(gCnn, 1, 1, {codigo(1), codigo(2), codigo(3)}, 6);
    // Product 3 is absent from the hash rather than present with zero, so a caller should read it
    // with value(), which gives a default for a missing key. Product 1 shows 5 because requisition
    // 6 is excluded here too.
    EXPECT_EQ(pendientes, (QHash<QString, Decimal>{{codigo(1), D("5")}, {codigo(2), D("1.5")}}));
}

// A grid's reads cost a server a round trip each, not one per row: its 200 codes take one
// statement.
TEST_F(Consultas, LasLecturasDeUnaListaSonUnViaje)
{
    if (!usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    guarda(1, 1, {{1, "2", "1"}});
    // One real code and 199 that match no product, which makes a list of 200.
    QStringList codigos{codigo(1)};
    for (int i = 1; i < 200; ++i)
        codigos << QStringLiteral("Z%1").arg(i);
    // The counter is read after the data is stored, so the difference covers the query alone; it
    // is read again before the second query for the same reason.
    quint64 antes = gCnn.roundTrips();
    EXPECT_EQ(PendientesDeSalida(gCnn, 1, 1, codigos).value(codigo(1)), D("2"));
    EXPECT_EQ(gCnn.roundTrips() - antes, 1u);
    antes = gCnn.roundTrips();
    // guarda stored a requisition but no stock was entered, so the result is empty, and even then
    // it takes one trip.
    EXPECT_TRUE(ExistenciasDeAlmacen(gCnn, 1, 1, codigos).isEmpty());
    EXPECT_EQ(gCnn.roundTrips() - antes, 1u);
}

} // namespace
} // namespace talvero::test
