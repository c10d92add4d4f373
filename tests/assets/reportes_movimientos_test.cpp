// The situation query and the asset listings' pages, both engines: every asset is listed (once
// per holder), its unit from its own directorate and department or else its holder's, the
// filters, "No existen registros"; and the storage, movement and situation pages as golden texts
// with the day fixed, an empty storage list printing a total of 0.
#include "activos_fixture.h"

#include "assets/movimientos.h"
#include "assets/reportes_activos.h"
#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

using namespace ReportesActivos;

// The day is passed to the pages that print it, so the titles and golden texts do not change with
// the day of the run.
const QDate kHoy(2026, 4, 7);

// The four assets cover the ways a unit is found: asset 1 takes it from its two holders, 2 has its
// own, 3 has a holder without department, and 4 has neither unit nor holder.
class ReportesMovimientosTest : public ActivosTest {
protected:
    // The printer is shared by the whole program, so what a test leaves in it would reach the next
    // one.
    PrinterControl& impresora = sPrinter();

    void SetUp() override
    {
        ActivosTest::SetUp();
        // Department 0 is the row that names the directorate itself; (5, 12) is a department under
        // it.
        ejecuta(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (5, 0, 'DIRECCION DE OBRAS'), "
            "(5, 12, 'DEPTO. DE PROYECTOS')");
        Activos::DatosActivo compartido = activo(1);
        compartido.resguardo = 8;
        guardaNuevo(compartido, responsables({1, 2}));
        Activos::DatosActivo propio = activo(2, QStringLiteral("PLOTTER"));
        propio.ubicacion = 1;
        guardaNuevo(propio);
        // The unit is written straight to the row after saving. Asset 2 has no holder, so the
        // names listed for it can come only from these two columns.
        ejecuta("UPDATE INV_Activo SET DYD_ClaveD = 5, CAT_Departamento = 12 WHERE ACT_Clave = 2");
        Activos::DatosActivo archivero = activo(3, QStringLiteral("ARCHIVERO"));
        archivero.resguardo = 8;
        guardaNuevo(archivero, responsables({3}));
        guardaNuevo(activo(4, QStringLiteral("SILLA")));
        // The tests compare the whole list of messages, so those left by the saves must go first.
        ui.clear();
    }
    // The output is put back before the base class takes down the rest.
    void TearDown() override
    {
        impresora.setSalida({});
        ActivosTest::TearDown();
    }
    // Order and repeats are kept, so an asset with two holders shows up as 1, 1.
    static QList<int> claves(const QList<QStringList>& renglones)
    {
        QList<int> c;
        for (const QStringList& r : renglones)
            c << r.first().toInt();
        return c;
    }
};

TEST_F(ReportesMovimientosTest, LaSituacionListaCadaActivoConSuUnidad)
{
    const QList<QStringList> todos = ConsultaSituacion({});
    EXPECT_EQ(claves(todos), (QList<int>{1, 1, 2, 3, 4}));
    // Twelve columns: the asset's data in 0 to 5, the holder's key and name in 6 and 7,
    // directorate and department in 8 and 9, then custody number and location. The checks below
    // cut the rows by these positions.
    EXPECT_EQ(todos.at(0),
              (QStringList{QStringLiteral("1"), QStringLiteral("INV-1"), QStringLiteral("COMPUTADORA DE ESCRITORIO"),
                           QStringLiteral("DELL"), QStringLiteral("OPTIPLEX 7010"), QString(), QStringLiteral("1"),
                           QStringLiteral("ANA PÉREZ"), QStringLiteral("DIRECCION DE FINANZAS"),
                           QStringLiteral("DEPTO. DE CONTABILIDAD"), QStringLiteral("8"), QString()}));
    // Its own unit and location; a holder without a department link and an asset without holder
    // are listed with empty names.
    EXPECT_EQ(todos.at(2).mid(8),
              (QStringList{QStringLiteral("DIRECCION DE OBRAS"), QStringLiteral("DEPTO. DE PROYECTOS"), QString(),
                           QStringLiteral("OFICINAS CENTRALES")}));
    EXPECT_EQ(todos.at(3).mid(6, 4),
              (QStringList{QStringLiteral("3"), QStringLiteral("EVA RUIZ"), QString(), QString()}));
    // QStringList(6) is a list of six empty strings: holder, unit, custody number and location are
    // all blank for asset 4.
    EXPECT_EQ(todos.at(4).mid(6, 6), QStringList(6));

    struct Caso {
        const char* nombre;
        // In order: directorate, department, employee, asset, and whether only assets with a
        // location are wanted. A 0 leaves that filter out.
        FiltroSituacion filtro;
        QList<int> claves;
    };
    // The employee filter works on the rows, not on the assets: asset 1 has two holders, but for
    // employee 2 it is listed once, with his row.
    const Caso casos[] = {
        {"dirección 3", {3, 0, 0, 0, false}, {1, 1}}, {"departamento 12", {5, 12, 0, 0, false}, {2}},
        {"empleado 2", {0, 0, 2, 0, false}, {1}},     {"activo 3", {0, 0, 0, 3, false}, {3}},
        {"con ubicación", {0, 0, 0, 0, true}, {2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(claves(ConsultaSituacion(c.filtro)), c.claves);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
    // Nothing belongs to directorate 9. The query itself gives the notice and returns an empty
    // list, so a caller need not warn again.
    EXPECT_TRUE(ConsultaSituacion({9, 0, 0, 0, false}).isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existen registros")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("VERIFICAR SELECCIÓN"));
}

TEST_F(ReportesMovimientosTest, LasPaginasDeSituacionMovimientosYBodega)
{
    // The situation page counts grid rows: the asset with two holders counts twice.
    EXPECT_EQ(ImprimeSituacion(ConsultaSituacion({}), QStringLiteral("  "), impresora, kHoy), 5);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("REPORTE  DE  ACTIVOS al 07/Abr/2026"));
    // The comparison takes the job now in the printer, so it has to come before the next page is
    // printed.
    ComparaConGolden(QStringLiteral("situacion_activos"), QStringLiteral("assets"));

    // Six columns: inventory number, description, origin, destination, date and reason. The first
    // row has no origin, as with an asset that is placed for the first time.
    const QList<QStringList> movimientos = {
        {QStringLiteral("INV-1"), QStringLiteral("COMPUTADORA DE ESCRITORIO"), QString(), QStringLiteral("3-7"),
         QStringLiteral("02/04/2026 09:30"), QStringLiteral("ASIGNACION")},
        {QStringLiteral("INV-4"), QStringLiteral("SILLA"), QStringLiteral("ALMACEN"), QStringLiteral("BODEGA"),
         QStringLiteral("03/04/2026 12:00"), QStringLiteral("RESPALDO ROTO, SIN REPARACION POSIBLE")}};
    // The two dates arrive as text and go into the title as they are; the rows are printed as
    // given, and the count returned is theirs.
    EXPECT_EQ(ImprimeMovimientos(movimientos, QStringLiteral("01/04/2026"), QStringLiteral("07/04/2026"), impresora),
              2);
    EXPECT_EQ(impresora.trabajo().title,
              QStringLiteral("REPORTE DE MOVIMIENTOS DE ACTIVOS DEL 01/04/2026 AL 07/04/2026"));
    ComparaConGolden(QStringLiteral("movimientos_activos"), QStringLiteral("assets"));

    MovimientosActivos::RenglonBodega b;
    b.clave = 4;
    // This number and the description below are long on purpose, so the golden text also fixes how
    // the page fits them into their columns.
    b.inventario = QStringLiteral("INV-4-0000000000-XYZ");
    b.descripcion = QStringLiteral("SILLA GIRATORIA CON DESCANSABRAZOS Y RESPALDO ALTO DE MALLA");
    b.linea = 2;
    b.sublinea = 1;
    b.marca = QStringLiteral("OFFIHO");
    b.modelo = QStringLiteral("SG-200");
    b.serie = QStringLiteral("A1");
    b.tipo = QStringLiteral("GIRATORIA");
    b.ingreso = QDateTime(QDate(2026, 4, 3), QTime(12, 0));
    b.motivo = QStringLiteral("RESPALDO ROTO");
    EXPECT_EQ(MovimientosActivos::ImprimeBodega({b}, impresora, kHoy), 1);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("REPORTE  DE  ACTIVOS EN BODEGA 07/Abr/2026"));
    ComparaConGolden(QStringLiteral("bodega_activos"), QStringLiteral("assets"));

    // An empty list still prints its headings and a total of 0.
    EXPECT_EQ(MovimientosActivos::ImprimeBodega({}, impresora, kHoy), 0);
    // The total is the last line of the last page, and its 13 leading spaces are part of the
    // layout checked.
    EXPECT_EQ(impresora.trabajo().pages.last().text().last(),
              QString(13, u' ') + QStringLiteral("TOTAL DE REGISTROS: 0"));
}

} // namespace
} // namespace talvero::test
