// The asset register's grid catalogs through the grid-catalog engine with a grid in memory:
// groups (limits, proposals, duplicates, a key change with and without referrers, delete
// refusals), sub-groups under their group, and locations (both texts required, referrers).
#include "activos_fixture.h"

#include "assets/catalogos_activos.h"
#include "catalogs/rejilla_memoria.h"

namespace talvero::test {
namespace {

// Drives the grid catalogs as a clerk would: a scene binds one catalog definition to a grid and
// window in memory, loads it, and sends keystrokes through the catalog into the database. The
// tests then compare three things: the tables, the grid cells and the messages collected by `ui`.
// Answers to questions are queued before the action that asks them, and `ui` is cleared wherever
// an exact message list is expected. A scene shows the rows found when it was built, so records
// inserted by SQL need a new scene to appear in its grid.
struct Escena {
    explicit Escena(DefinicionCatalogo d, const QVariantList& padres = {})
        : rejilla(int(d.columnas.size())), cat(std::move(d), rejilla, ventana), usuario(cat, rejilla)
    {
        // The parent keys go in before the load, because they decide which rows belong to the
        // catalog: with {1} the sub-group catalog loads the two rows of group 1.
        cat.FijaPadres(padres);
        cat.Carga();
    }
    // Declaration order matters here. The grid is built first and reads `d.columnas` before `d` is
    // moved into `cat`, while `cat` and `usuario` take references to members that must already
    // exist.
    RejillaMemoria rejilla;
    VentanaMemoria ventana;
    CatalogoRejilla cat;
    UsuarioRejilla usuario;
    QString celda(int r, int c) const { return rejilla.Texto(r, c); }
    // A new row: the proposed key is taken (or `clave` typed over it), then the texts.
    void alta(const QStringList& textos, const QString& clave = {})
    {
        // `Alta` opens the new row with the cursor on its key, so the first Enter accepts either
        // the proposal or the typed key. After that, one text and one Enter go to each following
        // column, in column order.
        cat.Alta();
        if (!clave.isEmpty()) usuario.teclea(clave);
        usuario.enter();
        for (const QString& t : textos) {
            usuario.teclea(t);
            usuario.enter();
        }
        usuario.tecla(40); // Down: the completed row is written as the clerk leaves it
    }
    // Types a new key over the key cell of row r.
    void cambiaClave(int r, const QString& clave)
    {
        // Column 0 holds the key. The change is decided during the Enter, so an answer to its
        // question must be queued before this call.
        rejilla.Coloca(r, 0);
        usuario.teclea(clave);
        usuario.enter();
    }
};

class CatalogosActivosTest : public ActivosTest {
protected:
    // Reads the first column of each record as an integer. The lists are compared in order, so a
    // query that can return several rows needs its own ORDER BY.
    QList<int> claves(const char* sql)
    {
        QList<int> lista;
        for (db::Recordset rs = gCnn.execute(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            lista << rs.value(0).toInt();
        return lista;
    }
};

TEST_F(CatalogosActivosTest, GruposProponenRechazanYGuardan)
{
    Escena e(CatalogosActivos::Grupo());
    EXPECT_EQ(e.ventana.total, 2);
    // With groups 1 and 2 loaded and no key typed, the row takes the proposed key 3.
    e.alta({QStringLiteral("HERRAMIENTA")});
    EXPECT_EQ(claves("SELECT LIN_Clave FROM GEN_Grupo ORDER BY LIN_Clave"), (QList<int>{1, 2, 3}));
    struct Caso {
        const char* clave;
        QString mensaje;
    };
    // One key just above the limit and one already taken. Both are refused at the Enter on the
    // key, before a description is asked for.
    const Caso rechazos[] = {
        {"10000", QStringLiteral("La clave no debe de excederse de 9999, Verifique...")},
        {"2", QStringLiteral("YA CAPTURO el registro de Grupos de Activos con clave 2 anteriormente, Verifique...")},
    };
    for (const Caso& c : rechazos) {
        SCOPED_TRACE(c.clave);
        ui.clear();
        e.cat.Alta();
        e.usuario.teclea(QString::fromLatin1(c.clave));
        e.usuario.enter();
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        // The refused key leaves its row in edition; cancelling it lets the next case open a row
        // of its own.
        e.rejilla.CancelaEdicion();
    }
    // Still the three keys from before the loop: neither refusal left a record behind.
    EXPECT_EQ(claves("SELECT LIN_Clave FROM GEN_Grupo ORDER BY LIN_Clave"), (QList<int>{1, 2, 3}));
}

TEST_F(CatalogosActivosTest, ElCambioDeClaveDeUnGrupoUsadoPreguntaYLoLlevaATodo)
{
    // Makes group 1 a group in use, both by this asset and by its sub-groups, so changing its key
    // has to ask first.
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, LIN_Clave, SLI_Clave) VALUES (1, 'CPU', 1, 2)");
    // The question names the company's captions of the product levels below the first.
    Parametros.EMP_NomSLinea = QStringLiteral("Sublíneas");
    Parametros.EMP_NomSSLinea = QStringLiteral("Familias");
    Parametros.EMP_NOMSSSLinea = QStringLiteral("Subfamilias");
    {
        Escena e(CatalogosActivos::Grupo());
        // Answering No must leave both sides alone: the asset keeps group 1 and the key cell goes
        // back from the typed 10 to 1.
        ui.answer(vbNo);
        e.cambiaClave(0, QStringLiteral("10"));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CAMBIO"));
        EXPECT_EQ(ui.messages().first(),
                  QStringLiteral(
                      "La clave 1 sera cambiada por la clave 10 y todos los datos que se relacionen "
                      "con dicha clave (Sublíneas, Familias, Subfamilias y Productos). ¿DESEA REALIZAR EL CAMBIO? "));
        EXPECT_EQ(cuenta("SELECT LIN_Clave FROM INV_Activo WHERE ACT_Clave = 1"), 1);
        EXPECT_EQ(e.celda(0, 0), QStringLiteral("1"));
    }
    // Inserted before the next scene is built, so that it loads as row 2, below groups 1 and 2.
    ejecuta("INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion) VALUES (3, 'SIN SUBGRUPOS')");
    {
        Escena e(CatalogosActivos::Grupo());
        ui.clear();
        ui.answer(vbYes);
        e.cambiaClave(0, QStringLiteral("10"));
        // The Yes carries the new key to the referrers: the asset moves to group 10, and
        // sub-groups 1 and 2 keep their own keys under it.
        EXPECT_EQ(cuenta("SELECT LIN_Clave FROM INV_Activo WHERE ACT_Clave = 1"), 10);
        EXPECT_EQ(claves("SELECT SLI_Clave FROM GEN_SubGrupo WHERE LIN_Clave = 10 ORDER BY SLI_Clave"),
                  (QList<int>{1, 2}));
        // A group nobody uses changes without a question.
        ui.clear();
        // Row 2 is still group 3, because the grid keeps its order after 1 became 10: it reads 10,
        // 2, 3. Had it been sorted again, row 2 would hold 10 and the keys would end as 2, 3, 30.
        e.cambiaClave(2, QStringLiteral("30"));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(claves("SELECT LIN_Clave FROM GEN_Grupo ORDER BY LIN_Clave"), (QList<int>{2, 10, 30}));
    }
}

TEST_F(CatalogosActivosTest, UnGrupoConActivosNoSeBorraYUnoLibreSeVaConSusSubgrupos)
{
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, LIN_Clave, SLI_Clave) VALUES (1, 'CPU', 1, 1)");
    Escena e(CatalogosActivos::Grupo());
    e.rejilla.Coloca(0, 0);
    // One answer is enough: the first message is the confirmation, and the second is the refusal,
    // which comes even after a Yes.
    ui.answer(vbYes);
    e.cat.Baja();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().at(1),
              QStringLiteral("El Grupo seleccionado no puede ser eliminado ya que existen productos registrados en "
                             "este grupo. Si desea eliminarlo, tendra que cambiar o quitar el Grupo de los "
                             "productos relacionados."));
    EXPECT_EQ(claves("SELECT LIN_Clave FROM GEN_Grupo ORDER BY LIN_Clave"), (QList<int>{1, 2}));

    ui.clear();
    e.rejilla.Coloca(1, 0);
    // A group without assets asks twice, first the usual confirmation and then the warning that
    // its sub-groups go too, so two answers are queued.
    ui.answer(vbYes);
    ui.answer(vbYes);
    e.cat.Baja();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().at(1),
              QStringLiteral("La clave 2 va a ser eliminada incluyendo los datos de Sub Grupos que se relacionan "
                             "con dicha clave. ¿DESEA ELIMINAR EL REGISTRO? "));
    EXPECT_EQ(claves("SELECT LIN_Clave FROM GEN_Grupo ORDER BY LIN_Clave"), QList<int>{1});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_SubGrupo WHERE LIN_Clave = 2"), 0);
}

TEST_F(CatalogosActivosTest, LosSubgruposVivenBajoSuGrupo)
{
    // The parent key 1 restricts the catalog to the sub-groups of group 1; the new one is
    // therefore proposed as 3 and stored with LIN_Clave 1.
    Escena e(CatalogosActivos::SubGrupo(), {1});
    EXPECT_EQ(e.ventana.total, 2);
    EXPECT_EQ(e.celda(1, 1), QStringLiteral("MONITOR"));
    e.alta({QStringLiteral("TECLADO")});
    EXPECT_EQ(valor("SELECT SLI_Descripcion FROM GEN_SubGrupo WHERE LIN_Clave = 1 AND SLI_Clave = 3").toString(),
              QStringLiteral("TECLADO"));
    // Key 1 exists under group 2 too: only this group's keys count as duplicates.
    ui.clear();
    e.cat.Alta();
    e.usuario.teclea(QStringLiteral("2"));
    e.usuario.enter();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "YA CAPTURO el registro de SubGrupos de Activos con clave 2 anteriormente, Verifique...")});

    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, LIN_Clave, SLI_Clave) VALUES (1, 'CPU', 1, 1)");
    // A fresh scene, since the refused key above is still in edition in `e`. Row 0 is sub-group 1,
    // which the asset just inserted uses.
    Escena otra(CatalogosActivos::SubGrupo(), {1});
    otra.rejilla.Coloca(0, 0);
    ui.clear();
    ui.answer(vbYes);
    otra.cat.Baja();
    EXPECT_EQ(ui.messages().size(), 2);
    // The Yes confirmed the delete, yet the sub-group stays because an asset refers to it.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_SubGrupo WHERE LIN_Clave = 1 AND SLI_Clave = 1"), 1);
}

TEST_F(CatalogosActivosTest, LasUbicacionesPidenAmbosTextosYRespetanASusActivos)
{
    Escena e(CatalogosActivos::Ubicaciones());
    e.alta({QStringLiteral("ALMACÉN GENERAL"), QStringLiteral("C.P. MARÍA RUIZ")});
    EXPECT_EQ(valor("SELECT UBI_Responsable FROM INV_Ubicaciones WHERE UBI_Clave = 2").toString(),
              QStringLiteral("C.P. MARÍA RUIZ"));
    // The Enter accepts the proposed key, and the description is then completed, but the edition
    // is cancelled while the responsible person is still empty.
    e.cat.Alta();
    e.usuario.enter();
    e.usuario.teclea(QStringLiteral("SIN RESPONSABLE"));
    e.usuario.enter();
    e.rejilla.CancelaEdicion();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Ubicaciones"), 2)
        << "a row without its responsible person is not written";

    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, ACT_Ubicacion) VALUES (1, 'SILLA', 1)");
    Escena otra(CatalogosActivos::Ubicaciones());
    ui.clear();
    // Unlike a group, a location in use is refused outright instead of offering to carry the
    // change to its assets, so no answer is queued.
    otra.cambiaClave(0, QStringLiteral("7"));
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().first(),
              QStringLiteral("LA Ubicación NO PUEDE  ser\r\nmodificado o eliminado  ya  que \r\n algun documento "
                             "hace referencia a ella."));
    EXPECT_EQ(claves("SELECT UBI_Clave FROM INV_Ubicaciones ORDER BY UBI_Clave"), (QList<int>{1, 2}));
}

// A new location is proposed the highest key + 1 only below 999; from 999 on the clerk types
// the key, which is taken up to 999999.
TEST_F(CatalogosActivosTest, LasUbicacionesProponenClaveSoloHasta999)
{
    // `mayor` is the highest key stored before the new row opens, and `propuesta` the text
    // expected in its key cell. The pairs 998 and 999 sit on both sides of the limit: 998 still
    // gives 999, while 999 gives an empty cell.
    struct Caso {
        int mayor;
        const char* propuesta;
    } casos[] = {{1, "2"}, {998, "999"}, {999, ""}, {5000, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mayor);
        // Clears what the previous case inserted, so that `mayor` really is the highest key; 998
        // left behind would not matter to 999, but the cases must not depend on their order.
        ejecuta("DELETE FROM INV_Ubicaciones WHERE UBI_Clave > 1");
        // Location 1 comes with the fixture and survives the delete, so the first case inserts
        // nothing; a second key 1 would be a duplicate.
        if (c.mayor > 1)
            gCnn.execute(QStringLiteral("INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) "
                                        "VALUES (?, 'PATIO', 'ING. LUIS MORA')"),
                         {c.mayor});
        Escena e(CatalogosActivos::Ubicaciones());
        e.cat.Alta();
        EXPECT_EQ(e.celda(e.rejilla.Renglon(), 0), QString::fromLatin1(c.propuesta));
        e.rejilla.CancelaEdicion();
    }
    // Typed past the proposals, a key is stored up to the limit and refused above it.
    Escena e(CatalogosActivos::Ubicaciones());
    // The last case left key 5000 in the table, so nothing is proposed and `alta` has to be given
    // its key. 1000 is free and within the limit; 1000000, one past 999999, is refused.
    ui.clear();
    e.alta({QStringLiteral("BODEGA NORTE"), QStringLiteral("ING. LUIS MORA")}, QStringLiteral("1000"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Ubicaciones WHERE UBI_Clave = 1000"), 1);
    e.cat.Alta();
    e.usuario.teclea(QStringLiteral("1000000"));
    e.usuario.enter();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La clave no debe de excederse de 999999, Verifique...")});
}

} // namespace
} // namespace talvero::test
