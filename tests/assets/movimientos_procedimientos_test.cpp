// The movement procedures on both engines: ACT_InsertaMovimiento chains each place to the one
// before and stores an assignment's unit as numbers; ACT_ListaMovimientos takes its range with
// the end excluded, its asset and inventory filters, and origin and destination units however
// the department is padded.
#include "activos_fixture.h"

#include "assets/reportes_activos.h"

namespace talvero::test {
namespace {

// These tests run the two stored procedures directly through gCnn on rows they set up themselves.
// The first test writes through ACT_InsertaMovimiento and reads the table back; the other two
// insert rows with chosen dates and places, so the list is judged without depending on the insert
// procedure. Filters pass through ReportesActivos::ParametrosMovimientos, which turns them into
// the eight values of the call, and motivos() reduces the answer to the motives. Each inserted row
// therefore carries a motive that tells which rows came back and in what order.
class MovimientosProcedimientosTest : public ActivosTest {
protected:
    // The base fixture goes first, since the assets are stored through it. Storing an asset writes
    // no movement, so the lists below hold exactly the rows that each test adds.
    void SetUp() override
    {
        ActivosTest::SetUp();
        guardaNuevo(activo(1));
        guardaNuevo(activo(2, QStringLiteral("ESCRITORIO METALICO")));
    }
    // Writes the row straight into the table, with no chaining: the caller gives both places and
    // the date. A null anterior is stored as NULL, the state of an asset's first movement.
    void movimiento(qint32 clave, const QDateTime& fecha, const char* anterior, const char* actual, const char* motivo)
    {
        ejecuta(
            "INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo) "
            "VALUES (?, ?, ?, ?, ?)",
            {clave, fecha, anterior ? QVariant(QString::fromUtf8(anterior)) : QVariant(), QString::fromUtf8(actual),
             QString::fromUtf8(motivo)});
    }
    // The parameters must be eight, one for each placeholder, in the order that
    // ParametrosMovimientos builds. Column 5 is the motive, the last of the six that
    // ListaMovimientos also shows. The order of the rows is kept, so comparisons check the sorting
    // too.
    QStringList motivos(const QVariantList& parametros)
    {
        QStringList m;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("{CALL ACT_ListaMovimientos(?, ?, ?, ?, ?, ?, ?, ?)}"), parametros);
             !rs.eof(); rs.moveNext())
            m << rs.value(5).toString();
        return m;
    }
};

TEST_F(MovimientosProcedimientosTest, CadaMovimientoTomaElLugarAnteriorDelUltimo)
{
    // With a number first, the place is a unit: directorate 3 and department "000007" are joined
    // as "3-7", without the padding zeros.
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {1, 3, QStringLiteral("000007"), QStringLiteral("ASIGNACION")});
    // A text first is a place by name, with no department. The calls give that absence in
    // different ways (a literal NULL, a null QString, an empty QVariant), and the name must be
    // stored alone in each one read back. The blanks around the place and the motive in the next
    // call must go as well.
    gCnn.execute(QStringLiteral("EXEC ACT_InsertaMovimiento 1, 'ALMACEN', NULL, 'ELIMINACION DE ASIGNACIONES'"));
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {1, QStringLiteral(" SALA DE JUNTAS "), QString(), QStringLiteral(" PRESTAMO ")});
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {2, QStringLiteral("BODEGA"), QVariant(), QStringLiteral("BAJA")});

    // The previous place is a QVariant so that "no place before" can be told from an empty text.
    struct Esperado {
        QVariant anterior;
        QString actual, motivo;
    };
    // Each previous place repeats the current place of the line above: NULL, then "3-7", then
    // "ALMACEN".
    const QList<Esperado> esperados = {
        {QVariant(), QStringLiteral("3-7"), QStringLiteral("ASIGNACION")},
        {QStringLiteral("3-7"), QStringLiteral("ALMACEN"), QStringLiteral("ELIMINACION DE ASIGNACIONES")},
        {QStringLiteral("ALMACEN"), QStringLiteral("SALA DE JUNTAS"), QStringLiteral("PRESTAMO")}};
    // Sorted by MOV_Serie and not by date, because the three calls run one after another and their
    // dates may be equal.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo, MOV_Fecha FROM INV_Movimiento "
                       "WHERE ACT_Clave = 1 ORDER BY MOV_Serie"));
    for (const Esperado& e : esperados) {
        // An assertion that stops the test, so that a missing row is not read past the end.
        ASSERT_FALSE(rs.eof());
        // Nullness is compared on its own: as text, a NULL and an empty string would look the
        // same.
        EXPECT_EQ(rs.value(0).isNull(), e.anterior.isNull());
        if (!e.anterior.isNull()) {
            EXPECT_EQ(rs.value(0).toString(), e.anterior.toString());
        }
        EXPECT_EQ(rs.value(1).toString(), e.actual);
        EXPECT_EQ(rs.value(2).toString(), e.motivo);
        EXPECT_EQ(MenuModulo::NzFecha(rs.value(3)).date(), QDate::currentDate());
        rs.moveNext();
    }
    // A fourth row would mean that a call wrote twice.
    EXPECT_TRUE(rs.eof());
    // Another asset's movements do not chain into this one's.
    EXPECT_TRUE(valor("SELECT MOV_UbicacionAnterior FROM INV_Movimiento WHERE ACT_Clave = 2").isNull());
}

TEST_F(MovimientosProcedimientosTest, LaListaFiltraPorFechasActivoEInventario)
{
    const QDate dia(2026, 5, 10);
    // Four rows on the edges of one day: the last second of the 9th, midnight opening the 10th,
    // the last second of the 10th and midnight opening the 11th. With both dates on the 10th, only
    // the middle two belong.
    movimiento(1, QDateTime(dia.addDays(-1), QTime(23, 59, 59)), nullptr, "ALMACEN", "ANTES");
    movimiento(1, QDateTime(dia, QTime(0, 0)), "ALMACEN", "3-7", "ABRE");
    movimiento(2, QDateTime(dia, QTime(23, 59, 59)), nullptr, "BODEGA", "CIERRA");
    movimiento(2, QDateTime(dia.addDays(1), QTime(0, 0)), "BODEGA", "ALMACEN", "DESPUES");

    ReportesActivos::FiltroMovimientos f;
    f.desde = dia;
    f.hasta = dia;
    EXPECT_EQ(motivos(ReportesActivos::ParametrosMovimientos(f)),
              (QStringList{QStringLiteral("ABRE"), QStringLiteral("CIERRA")}));
    // The dates still apply: of the two rows of that day, ABRE belongs to asset 1 and drops out.
    // The blanks around the key must not matter.
    f.clave = QStringLiteral(" 2 ");
    EXPECT_EQ(motivos(ReportesActivos::ParametrosMovimientos(f)), QStringList{QStringLiteral("CIERRA")});
    // The filter is emptied first; with the dates left in, ANTES, from the day before, would be
    // missing.
    f = {};
    f.inventario = QStringLiteral("INV-1");
    EXPECT_EQ(motivos(ReportesActivos::ParametrosMovimientos(f)),
              (QStringList{QStringLiteral("ANTES"), QStringLiteral("ABRE")}));
    // One date alone sends no range; every value empty lists everything in date order.
    f = {};
    f.desde = dia;
    EXPECT_EQ(motivos(ReportesActivos::ParametrosMovimientos(f)).size(), 4);
    // Eight empty values skip ParametrosMovimientos and test the procedure's own reading of "no
    // filter".
    EXPECT_EQ(motivos(QVariantList(8)), (QStringList{QStringLiteral("ANTES"), QStringLiteral("ABRE"),
                                                     QStringLiteral("CIERRA"), QStringLiteral("DESPUES")}));

    // The columns a row gives, in order.
    const QList<QStringList> renglones =
        ReportesActivos::ListaMovimientos({dia, dia, QStringLiteral("1"), {}, {}, {}, {}, {}});
    ASSERT_EQ(renglones.size(), 1);
    // The date is shown day first and without seconds, so midnight of 10 May gives "10/05/2026
    // 00:00".
    EXPECT_EQ(renglones.first(), (QStringList{QStringLiteral("INV-1"), QStringLiteral("COMPUTADORA DE ESCRITORIO"),
                                              QStringLiteral("ALMACEN"), QStringLiteral("3-7"),
                                              QStringLiteral("10/05/2026 00:00"), QStringLiteral("ABRE")}));
}

TEST_F(MovimientosProcedimientosTest, OrigenYDestinoPorDireccionYDepartamento)
{
    const QDateTime t(QDate(2026, 5, 10), QTime(9, 0));
    movimiento(1, t, nullptr, "3-7", "ASIGNACION");
    movimiento(1, t.addSecs(60), "3-7", "4-12", "REASIGNACION");
    movimiento(1, t.addSecs(120), "4-12", "ALMACEN", "ELIMINACION DE ASIGNACIONES");
    // 3-70 begins like 3-7: a search by prefix for department 7 would wrongly bring this row. The
    // rows are a minute apart so that their order by date is fixed.
    movimiento(2, t.addSecs(180), "ALMACEN", "3-70", "ASIGNACION");

    struct Caso {
        const char* nombre;
        ReportesActivos::FiltroMovimientos filtro;
        QStringList motivos;
    };
    using F = ReportesActivos::FiltroMovimientos;
    // The filters are filled by position: two dates, two fields for the asset, then directorate
    // and department of the origin, and the same pair for the destination. Moving a field in the
    // struct would change the meaning of these cases without a compile error.
    const Caso casos[] = {
        {"origen dirección 3", F{{}, {}, {}, {}, QStringLiteral("3"), {}, {}, {}}, {QStringLiteral("REASIGNACION")}},
        {"origen 3-7 (seis dígitos)",
         F{{}, {}, {}, {}, QStringLiteral("3"), QStringLiteral("7"), {}, {}},
         {QStringLiteral("REASIGNACION")}},
        {"destino 4 depto 12",
         F{{}, {}, {}, {}, {}, {}, QStringLiteral("4"), QStringLiteral("012")},
         {QStringLiteral("REASIGNACION")}},
        {"destino dirección 3",
         F{{}, {}, {}, {}, {}, {}, QStringLiteral("3"), {}},
         {QStringLiteral("ASIGNACION"), QStringLiteral("ASIGNACION")}},
        {"destino 3-7 no es 3-70",
         F{{}, {}, {}, {}, {}, {}, QStringLiteral("3"), QStringLiteral("7")},
         {QStringLiteral("ASIGNACION")}},
        {"de 3 a 4",
         F{{}, {}, {}, {}, QStringLiteral("3"), {}, QStringLiteral("4"), {}},
         {QStringLiteral("REASIGNACION")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(motivos(ReportesActivos::ParametrosMovimientos(c.filtro)), c.motivos);
    }
    // A department without its directorate is not sent: everything is listed.
    const QVariantList sinDireccion =
        ReportesActivos::ParametrosMovimientos(F{{}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("7"), {}, {}});
    // A directorate typed as "0" counts as none, and it takes department 7 with it.
    EXPECT_TRUE(sinDireccion.at(4).isNull());
    EXPECT_TRUE(sinDireccion.at(5).isNull());
    EXPECT_EQ(motivos(sinDireccion).size(), 4);
    // What is sent: the origin department widened to six digits, the destination's as typed,
    // the end date plus one day.
    const QVariantList p = ReportesActivos::ParametrosMovimientos({QDate(2026, 5, 1),
                                                                   QDate(2026, 5, 1),
                                                                   {},
                                                                   {},
                                                                   QStringLiteral("3"),
                                                                   QStringLiteral("7"),
                                                                   QStringLiteral("4"),
                                                                   QStringLiteral(" 12 ")});
    // The widened "000007" must still find the row stored as "3-7", as the case of origin 3-7
    // shows.
    EXPECT_EQ(p.at(5).toString(), QStringLiteral("000007"));
    EXPECT_EQ(p.at(7).toString(), QStringLiteral("12"));
    // The end is excluded, so a range of 1 May alone has to stop at midnight of 2 May to take in
    // the whole day.
    EXPECT_EQ(p.at(1).toDateTime(), QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
}

} // namespace
} // namespace talvero::test
