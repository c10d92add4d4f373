// The programs catalog through its two procedures: the list (all of it, or a cost centre's
// sub-programs with their programs and works), the whole catalog written in one transaction,
// refused whole when a row is wrong, when another session changed it meanwhile, or when a
// purchase order's additional data names a row the save would delete.
#include "presupuesto_fixture.h"

namespace talvero::test {
namespace {

using ProgramasTest = PresupuestoTest;

const QList<Programas::Renglon> kCatalogo{P(1, 0, 0, QStringLiteral("ADMINISTRACIÓN")),
                                          P(1, 1, 0, QStringLiteral("RECURSOS MATERIALES"), QStringLiteral("01")),
                                          P(1, 1, 1, QStringLiteral("OFICINAS")),
                                          P(2, 0, 0, QStringLiteral("AGUA POTABLE")),
                                          P(2, 1, 0, QStringLiteral("REDES"), QStringLiteral("02")),
                                          P(2, 1, 4, QStringLiteral("SECTOR NORTE"))};

TEST_F(ProgramasTest, TheCatalogIsWrittenAndListedThroughItsProcedures)
{
    // Typed out of order, with a blank spare row and a centre typed on a work (works have none).
    QList<Programas::Renglon> tecleados = kCatalogo;
    std::reverse(tecleados.begin(), tecleados.end());
    tecleados[0].centro = QStringLiteral("09");
    tecleados.insert(2, P(0, 0, 0, {}));
    EXPECT_EQ(Programas::Guarda(gCnn, {}, tecleados), QString());
    const QStringList todo{QStringLiteral("1-0-0 ADMINISTRACIÓN"), QStringLiteral("1-1-0 RECURSOS MATERIALES 01"),
                           QStringLiteral("1-1-1 OFICINAS"),       QStringLiteral("2-0-0 AGUA POTABLE"),
                           QStringLiteral("2-1-0 REDES 02"),       QStringLiteral("2-1-4 SECTOR NORTE")};
    EXPECT_EQ(programas(), todo);
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM GEN_Obra WHERE PRG_Clave = 2 AND SPRG_Clave = 1 AND OBR_Clave = 4")),
              1);
    // A centre's list: its sub-programs, their programs and works.
    const QList<Programas::Renglon> del02 = Programas::Lista(gCnn, QStringLiteral("02"));
    ASSERT_EQ(del02.size(), 3);
    EXPECT_EQ(del02.at(0).descripcion, QStringLiteral("AGUA POTABLE"));
    EXPECT_EQ(del02.at(2).descripcion, QStringLiteral("SECTOR NORTE"));
    EXPECT_TRUE(Programas::Lista(gCnn, QStringLiteral("07")).isEmpty());

    // A renamed sub-program with a new centre, and a work taken out.
    QList<Programas::Renglon> nuevos = Programas::Lista(gCnn);
    nuevos[4] = P(2, 1, 0, QStringLiteral("REDES DE AGUA"), QStringLiteral("03"));
    nuevos.removeAt(5);
    EXPECT_EQ(Programas::Guarda(gCnn, Programas::Lista(gCnn), nuevos), QString());
    EXPECT_EQ(programas(), todo.mid(0, 4) << QStringLiteral("2-1-0 REDES DE AGUA 03"));
    // A program taken out with everything under it.
    EXPECT_EQ(Programas::Guarda(gCnn, Programas::Lista(gCnn), Programas::Lista(gCnn).mid(0, 3)), QString());
    EXPECT_EQ(programas(), todo.mid(0, 3));
}

TEST_F(ProgramasTest, AWrongCatalogIsRefusedWhole)
{
    ASSERT_EQ(Programas::Guarda(gCnn, {}, kCatalogo), QString());
    const QStringList antes = programas();
    const struct {
        Programas::Renglon renglon;
        const char* mensaje;
    } casos[] = {
        {P(0, 1, 0, QStringLiteral("SIN PROGRAMA")),
         "Las claves de programa, subprograma y obra deben ser de 1 a 9999"},
        {P(3, 0, 0, QStringLiteral("   ")), "El programa 3 no tiene descripción"},
        {P(1, 1, 0, QStringLiteral("OTRA VEZ")), "El subprograma 1-1 está capturado dos veces"},
        {P(3, 0, 2, QStringLiteral("OBRA SUELTA")), "La obra 2 debe pertenecer a un subprograma"},
        {P(5, 1, 0, QStringLiteral("SIN SU PROGRAMA")),
         "El subprograma 5-1 pertenece al programa 5, que no está capturado"},
        {P(1, 7, 1, QStringLiteral("SIN SUBPROGRAMA")),
         "La obra 1-7-1 pertenece al subprograma 1-7, que no está capturado"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const QString r =
            Programas::Guarda(gCnn, Programas::Lista(gCnn), QList<Programas::Renglon>(kCatalogo) << caso.renglon);
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(caso.mensaje))) << r.toStdString();
        EXPECT_EQ(programas(), antes);
    }
}

TEST_F(ProgramasTest, ARowAnOrderNamesIsNotDeletedNorAStaleCatalogWritten)
{
    ASSERT_EQ(Programas::Guarda(gCnn, {}, kCatalogo), QString());
    ejecuta(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC) VALUES (6904)"));
    ejecuta(
        QStringLiteral("INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, NombreSprog, NombreObra) VALUES "
                       "(6904, 2, 1, 4)"));
    const QStringList antes = programas();
    const QList<Programas::Renglon> leidos = Programas::Lista(gCnn);
    // The work the order names, and its program with everything under it.
    for (const QList<Programas::Renglon>& lista : {leidos.mid(0, 5), leidos.mid(0, 3)}) {
        const QString r = Programas::Guarda(gCnn, leidos, lista);
        EXPECT_EQ(r, QStringLiteral(
                         "La obra 2-1-4 no puede ser eliminado(a) ya que lo utiliza la orden de compra 6904. No se "
                         "guardó nada."));
        EXPECT_EQ(programas(), antes);
    }
    // Program 1 no order names: it goes.
    EXPECT_EQ(Programas::Guarda(gCnn, leidos, leidos.mid(3)), QString());
    EXPECT_EQ(programas(), antes.mid(3));

    // Another session renames a program after this one read the catalog.
    const QList<Programas::Renglon> vista = Programas::Lista(gCnn);
    ejecuta(QStringLiteral("UPDATE GEN_Programa SET PRG_Descripcion = 'DE OTRA SESIÓN' WHERE PRG_Clave = 2"));
    QList<Programas::Renglon> nuevos = vista;
    nuevos << P(3, 0, 0, QStringLiteral("NUEVO"));
    const QString r = Programas::Guarda(gCnn, vista, nuevos);
    EXPECT_TRUE(r.startsWith(QStringLiteral("El catálogo de programas fue modificado en otra sesión")))
        << r.toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Programa WHERE PRG_Clave = 3")), 0);
}

TEST_F(ProgramasTest, AFailureMidwayLeavesTheCatalogAsItWas)
{
    ASSERT_EQ(Programas::Guarda(gCnn, {}, kCatalogo.mid(0, 3)), QString());
    fallaEn(QStringLiteral("GEN_Obra"), QStringLiteral("INSERT"));
    const QString r = Programas::Guarda(gCnn, Programas::Lista(gCnn), kCatalogo);
    quitaFalla(QStringLiteral("GEN_Obra"), QStringLiteral("INSERT"));
    EXPECT_TRUE(r.startsWith(QStringLiteral("No se guardó el catálogo de programas"))) << r.toStdString();
    EXPECT_EQ(programas().size(), 3);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Programa WHERE PRG_Clave = 2")), 0);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
}

} // namespace
} // namespace talvero::test
