// The asset register's procedures and search: classifications (list, save, the system rows, the
// refusals of the schema), reclassification, the group and sub-group procedures with a key
// change carried to the assets, and the order of the asset search.
#include "activos_fixture.h"

#include "core/db/dberror.h"

namespace talvero::test {
namespace {

TEST_F(ActivosTest, LasClasificacionesSeListanYSeActualizanRespetandoLasDelSistema)
{
    db::Recordset rs = gCnn.execute(QStringLiteral("EXEC ACT_ListaClasificaciones"));
    // The six rows are the system classifications the schema starts with; the counts further down
    // build on them.
    ASSERT_EQ(rs.recordCount(), 6);
    EXPECT_EQ(rs.fieldCount(), 6);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("ACTIVO"));
    // The same procedure adds and changes: key 7 does not exist yet, so this call inserts it, and
    // the next one, with the same key, renames it.
    gCnn.callProcedure(QStringLiteral("ACT_ActualizaClasificaciones"),
                       {7, QStringLiteral("EN REPARACION"), false, false, true});
    gCnn.callProcedure(QStringLiteral("ACT_ActualizaClasificaciones"),
                       {7, QStringLiteral("EN TALLER"), false, false, true});
    // Key 1 is a system row. The call raises no error and simply leaves the row as it was, so a
    // caller gets no sign that nothing was saved.
    gCnn.callProcedure(QStringLiteral("ACT_ActualizaClasificaciones"),
                       {1, QStringLiteral("CAMBIADO"), false, false, true});
    EXPECT_EQ(valor("SELECT CLS_Descripcion FROM INV_Clasificacion WHERE CLS_Clave = 7").toString(),
              QStringLiteral("EN TALLER"));
    EXPECT_EQ(valor("SELECT CLS_Descripcion FROM INV_Clasificacion WHERE CLS_Clave = 1").toString(),
              QStringLiteral("ACTIVO"))
        << "a system row is never changed";

    struct Caso {
        const char* nombre;
        // A std::function lets one case capture the fixture, whose helpers it needs, while the
        // other captures nothing.
        std::function<void()> accion;
    };
    const Caso rechazos[] = {
        {"usable and restorable at once",
         [] {
             gCnn.callProcedure(QStringLiteral("ACT_ActualizaClasificaciones"),
                                {8, QStringLiteral("X"), false, true, true});
         }},
        {"a classification assets carry",
         [this] {
             ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, CLS_Clave) VALUES (1, 'SILLA', 7)");
             ejecuta("DELETE FROM INV_Clasificacion WHERE CLS_Clave = 7");
         }},
    };
    for (const Caso& c : rechazos) {
        SCOPED_TRACE(c.nombre);
        // A try block instead of EXPECT_THROW, because the native number has to be read from the
        // error. The broken rule on the flags and the broken reference both arrive under the same
        // number, on either engine.
        try {
            c.accion();
            ADD_FAILURE() << "not refused";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::native::ReferenceViolated);
        }
    }
    // Six system rows plus key 7: row 8 was not stored and row 7 was not deleted.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Clasificacion"), 7);
}

TEST_F(ActivosTest, LaReclasificacionSigueLaClasificacionActual)
{
    // Asset n carries classification n; asset 7 is held by someone.
    for (int c = 1; c <= 6; ++c)
        ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, CLS_Clave) VALUES (?, 'SILLA', ?)", {c, c});
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, CLS_Clave) VALUES (7, 'MESA', 1)");
    // Asset 7 has the same classification as asset 1, which may be reclassified, so the holder is
    // what makes the difference.
    ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (7, 1)");
    // Likewise asset 8 differs from asset 1 in being deleted.
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, CLS_Clave, ACT_Eliminado) VALUES (8, 'BAJA', 1, 1)");
    // Each case gives the asset, whether it may be reclassified, and the condition expected. A
    // null condition skips the second check for assets that may not change at all.
    const std::tuple<int, bool, const char*> casos[] = {
        {1, true, "CLS_Clave IN (1, 2, 3, 4, 5, 6)"}, // usable: any
        {4, true, "CLS_Clave IN (1, 4, 5, 6)"},       // restorable: usable or restorable
        {2, true, "CLS_Clave IN (2)"},                // sold: stays
        {7, false, nullptr},                          // held
        {8, false, nullptr},                          // deleted
    };
    for (const auto& [activo, habilitada, restriccion] : casos) {
        SCOPED_TRACE(activo);
        // The procedure answers by rows: one or more means the asset may be reclassified, none
        // means it may not.
        EXPECT_EQ(!gCnn.execute(QStringLiteral("EXEC ACT_HabilitarReclasificacion ?"), {activo}).eof(), habilitada);
        if (restriccion) {
            // The result is the text of an SQL condition, compared letter by letter, so the order
            // of the keys and the spaces count.
            EXPECT_EQ(gCnn.callProcedure(QStringLiteral("ACT_ClasificacionesPermitidas"), {activo})
                          .value(QStringLiteral("Restriccion"))
                          .toString(),
                      QString::fromUtf8(restriccion));
        }
    }
}

TEST_F(ActivosTest, ElCambioDeClaveDeGrupoLlegaASubgruposYActivos)
{
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, LIN_Clave, SLI_Clave) VALUES (1, 'CPU', 1, 2)");
    gCnn.BeginTrans();
    // Action 3 is the change, with the new key before the old one: group 1 becomes 10. Its two
    // sub-groups and the asset must follow, or they would point to a group that no longer exists.
    gCnn.callProcedure(QStringLiteral("GEN_SP_Grupo"), {3, 10, 1, QStringLiteral("EQUIPO DE CÓMPUTO"), true, 0});
    gCnn.CommitTrans();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_SubGrupo WHERE LIN_Clave = 10"), 2);
    EXPECT_EQ(cuenta("SELECT LIN_Clave FROM INV_Activo WHERE ACT_Clave = 1"), 10);
    EXPECT_EQ(valor("SELECT LIN_Descripcion FROM GEN_Grupo WHERE LIN_Clave = 10").toString(),
              QStringLiteral("EQUIPO DE CÓMPUTO"));

    // A sub-group's key change under its group reaches the assets too.
    gCnn.BeginTrans();
    // Here too the new key (20) goes before the old (2). The group is given as 10, because the
    // change above has already done away with key 1.
    gCnn.callProcedure(QStringLiteral("GEN_SP_SGrupo"), {3, 20, 2, 10, QStringLiteral("MONITOR"), true, 0});
    gCnn.CommitTrans();
    EXPECT_EQ(cuenta("SELECT SLI_Clave FROM INV_Activo WHERE ACT_Clave = 1"), 20);

    // The list leaves key 0 out and orders by description on request.
    ejecuta("INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion) VALUES (0, '')");
    // Action 10 lists. Groups 2 and 10 remain once key 0 is left out, and 10 comes first by its
    // description; by key it would come second.
    db::Recordset rs = gCnn.callProcedure(QStringLiteral("GEN_SP_Grupo"), {10, 0, 0, QString(), false, 1});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("EQUIPO DE CÓMPUTO"));

    // A group whose sub-groups assets carry cannot go.
    gCnn.BeginTrans();
    // Action 4 deletes. The call itself passes and the refusal comes at the commit, so code that
    // deletes a group has to handle the error there. The group is still in place afterwards.
    gCnn.callProcedure(QStringLiteral("GEN_SP_Grupo"), {4, 10, 10, QString(), false, 0});
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Grupo WHERE LIN_Clave = 10"), 1);
    // One that nobody uses goes with its sub-groups.
    gCnn.BeginTrans();
    gCnn.callProcedure(QStringLiteral("GEN_SP_Grupo"), {4, 2, 2, QString(), false, 0});
    gCnn.CommitTrans();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_SubGrupo WHERE LIN_Clave = 2"), 0);
}

TEST_F(ActivosTest, LaBusquedaVaPorClaveLuegoInventarioLuegoDescripcion)
{
    // The digits 12 appear on purpose in a key, in two inventory numbers and in a description, so
    // the cases show which column is searched first.
    const std::tuple<int, const char*, const char*> activos[] = {{12, "A-0500", "ESCRITORIO 100% MADERA"},
                                                                 {13, "B-1200", "SILLA GIRATORIA"},
                                                                 {14, "C-1201", "MESA DE JUNTAS 12 PERSONAS"},
                                                                 {15, "D_77", "ARCHIVERO"}};
    for (const auto& [clave, inventario, descripcion] : activos)
        ejecuta(
            "INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_NResguardo) VALUES (?, ?, ?, 3)",
            {clave, QString::fromUtf8(inventario), QString::fromUtf8(descripcion)});
    // Asset 13 is deleted yet still expected in three of the cases: the search does not hide
    // deleted assets.
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = 13");
    struct Caso {
        const char* texto;
        QStringList claves;
        const char* caja;
    };
    // The first column with a match ends the search: "12" gives asset 12 alone, though B-1200,
    // C-1201 and "12 PERSONAS" contain it too. "silla giratoria" cut to 9 is "silla gir". Taken as
    // a wildcard, "_" would match all four inventory numbers instead of just D_77. An empty text
    // finds nothing rather than everything.
    const Caso casos[] = {
        {"12", {"12"}, "12"},         // the key
        {"120", {"13", "14"}, "120"}, // no key 120: the inventory numbers, deleted ones too
        {"juntas", {"14"}, "juntas"}, // the descriptions
        {"b-1200", {"13"}, "b-1200"},
        {"silla giratoria", {"13"}, "silla giratoria"}, // cut to 9 for key and inventory, whole for descriptions
        {"100%", {"12"}, "100%"},                       // "%" taken literally
        {"_", {"15"}, "_"},                             // "_" taken literally
        {"", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto r = Activos::BuscaActivos(QString::fromUtf8(c.texto));
        QStringList claves;
        for (const QStringList& renglon : r.renglones)
            claves << renglon.first();
        // The lists are compared in order, so 13 has to come before 14 for "120".
        EXPECT_EQ(claves, c.claves);
        EXPECT_EQ(r.textoCaja, QString::fromUtf8(c.caja));
    }
    // The columns are key, inventory number, custody number and description; the number goes
    // before the description.
    EXPECT_EQ(Activos::BuscaActivos(QStringLiteral("12")).renglones.first(),
              (QStringList{"12", "A-0500", "3", "ESCRITORIO 100% MADERA"}));
}

} // namespace
} // namespace talvero::test
