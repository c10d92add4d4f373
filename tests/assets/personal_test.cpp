// The custodians' catalog logic: the add (departments stored with six digits, a namesake
// reactivated or pointed at, a key taken meanwhile), the department and name changes, the
// discharge refused while holding assets, and the printout's rows.
#include "activos_fixture.h"

#include "assets/personal.h"

namespace talvero::test {
namespace {

using PersonalActivos::Empleado;

// A directorate of 0 and an empty department stand for "none given", so most cases need only a key
// and a name. The texts go through fromUtf8 because the names carry accents.
Empleado empleado(qint32 clave, const char* nombre, qint32 direccion = 0, const char* departamento = "")
{
    Empleado e;
    e.clave = clave;
    e.nombre = QString::fromUtf8(nombre);
    e.direccion = direccion;
    e.departamento = QString::fromUtf8(departamento);
    return e;
}

TEST_F(ActivosTest, ElAltaGuardaElDepartamentoConSeisDigitos)
{
    // The fixture's people hold keys 1, 2 and 3, so the next key offered is 4.
    EXPECT_EQ(PersonalActivos::ClaveNueva(), 4);
    // Agrega returns the key really stored, which may differ from the one offered, or 0 when
    // nothing is stored. The name goes in with lower case, accents and an apostrophe: it must come
    // out in capitals, Í included, with the apostrophe intact.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(4, "maría luisa o'neill", 3, "7")), 4);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Se ha registrado el Usuario MARÍA LUISA O'NEILL"));
    // Compared as text: read as a number, "000007" and "7" would look the same and the padding
    // would go unchecked.
    EXPECT_EQ(valor("SELECT DYD_ClaveDepa FROM GEN_PersonalDpto WHERE CAT_Clave = 4").toString(),
              QStringLiteral("000007"));
    EXPECT_EQ(cuenta("SELECT DYD_ClaveDire FROM GEN_PersonalDpto WHERE CAT_Clave = 4"), 3);
    const Empleado cargado = PersonalActivos::CargaEmpleado(4);
    EXPECT_TRUE(cargado.existe);
    EXPECT_EQ(cargado.departamento, QStringLiteral("000007"));

    // Without a department no link is written; loading it then writes nothing either.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(5, "PEDRO SANZ", 3)), 5);
    // Directorate 3 was given but no department, and the directorate is kept only in the link row.
    // It is therefore lost, and loading employee 5 gives 0 for it.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_PersonalDpto WHERE CAT_Clave = 5"), 0);
    EXPECT_EQ(PersonalActivos::CargaEmpleado(5).direccion, 0);

    // Refusals and namesakes.
    ui.clear();
    // A name of blanks counts as empty: 0 comes back and key 6 stays unused.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(6, "   ")), 0);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe ingresar el nombre del Empleado")});
    ui.clear();
    // The namesake is found whatever the case: "pedro sanz" matches PEDRO SANZ, so the answer is
    // his key 5 and not the 6 offered. No row is added, hence three people from the fixture plus
    // two make 5.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(6, "pedro sanz")), 5);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Ese empleado ya se encuentra registrado con la clave 5")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Personal"), 5);
}

TEST_F(ActivosTest, UnHomonimoDadoDeBajaSeReactivaYUnaClaveTomadaPasaALaSiguiente)
{
    // A discharge is a mark on the row, not a deletion, which is why the old key can come back.
    ejecuta("UPDATE GEN_Personal SET CAT_Eliminado = 1 WHERE CAT_Clave = 3");
    // The answer has to be set before the call, since the question is asked inside Agrega. With No
    // nothing changes: 0 is returned and employee 3 stays discharged.
    ui.answer(vbNo);
    EXPECT_EQ(PersonalActivos::Agrega(empleado(4, "EVA RUIZ")), 0);
    EXPECT_EQ(cuenta("SELECT CAT_Eliminado FROM GEN_Personal WHERE CAT_Clave = 3"), 1);
    ui.answer(vbYes);
    // With Yes the old row is used again: key 3 comes back instead of the 4 offered, and the table
    // keeps its 3 rows.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(4, "EVA RUIZ")), 3);
    EXPECT_EQ(cuenta("SELECT CAT_Eliminado FROM GEN_Personal WHERE CAT_Clave = 3"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Personal"), 3);

    // Key 4 was offered here, and another workstation stored it first.
    ejecuta("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (4, 'OTRA ESTACION')");
    ui.clear();
    // The offered key is checked again when saving. As 4 is now taken, the employee goes to 5 and
    // the user is told of the change before anything else.
    EXPECT_EQ(PersonalActivos::Agrega(empleado(4, "NUEVO EMPLEADO", 3, "7")), 5);
    EXPECT_EQ(ui.messages().first(),
              QStringLiteral("La clave 4 fue registrada por otra estación; el empleado se registró con la clave 5."));
    EXPECT_EQ(valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 4").toString(),
              QStringLiteral("OTRA ESTACION"));
    // The department link must follow the final key 5; written with the offered 4 it would land on
    // the other workstation's employee.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_PersonalDpto WHERE CAT_Clave = 5"), 1);
}

TEST_F(ActivosTest, LaBajaSeNiegaConActivosYElCambioDeDepartamentoPregunta)
{
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion) VALUES (1, 'SILLA')");
    // This row alone makes employee 1 a holder; the discharge looks for it.
    ejecuta("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (1, 1)");
    // No answer is prepared here because the refusal comes before the confirmation: the refusal is
    // the one message recorded.
    EXPECT_FALSE(PersonalActivos::DaDeBaja(1));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "No se puede eliminar el registro del empleado porque tiene activos asignados")});
    ui.answer(vbYes);
    EXPECT_TRUE(PersonalActivos::DaDeBaja(2));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CONFIRMAR BAJA"));
    QList<qint32> activos;
    // The list leaves out employee 2, just discharged, though his row is still in the table.
    for (const auto& [clave, nombre] : PersonalActivos::CargaPersonal())
        activos << clave;
    EXPECT_EQ(activos, (QList<qint32>{1, 3}));

    ui.answer(vbNo);
    EXPECT_FALSE(PersonalActivos::CambiaDepartamento(3, 3, 7));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_PersonalDpto WHERE CAT_Clave = 3"), 0);
    ui.answer(vbYes);
    EXPECT_TRUE(PersonalActivos::CambiaDepartamento(3, 3, 7)); // no link yet: one is written
    ui.answer(vbYes);
    EXPECT_TRUE(PersonalActivos::CambiaDepartamento(1, 3, 12)); // a link: it moves
    EXPECT_EQ(valor("SELECT DYD_ClaveDepa FROM GEN_PersonalDpto WHERE CAT_Clave = 1").toString(),
              QStringLiteral("000012"));
    // Employees 1 and 2 came with a link and 3 has just received one. A total of 3 shows that the
    // change for employee 1 updated his row instead of adding a second.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_PersonalDpto"), 3);
    // A change of name puts it in capitals just as the add does, accented letters included.
    EXPECT_TRUE(PersonalActivos::CambiaNombre(1, QStringLiteral("ana pérez lópez")));
    EXPECT_EQ(valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 1").toString(),
              QStringLiteral("ANA PÉREZ LÓPEZ"));
}

TEST_F(ActivosTest, LaImpresionDelPersonalFiltraYDejaFueraLasBajas)
{
    // Discharged, so key 9 must be missing from each list expected below.
    ejecuta("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (9, 'ZOE BAJA', 1)");
    ejecuta("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (8, 'BETO SIN DIRECCION')");
    ejecuta(
        "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (3, 5, '000001')"); // no such
                                                                                                           // directorate
    struct Caso {
        const char* nombre;
        // In the order used below: a flag for people without directorate, a second flag left false
        // here, the directorate and the department. A 0 in either key means no filter on it.
        PersonalActivos::FiltroImpresion filtro;
        QStringList claves;
    };
    // The order is by name: ANA (1), BETO (8), EVA (3), LUIS (2). "Sin dirección" goes by the
    // missing link, not the missing name: it finds 8 but not 3, whose link points to directorate
    // 5, and the filter on 5 does find 3.
    const Caso casos[] = {
        {"todos, por nombre", {}, {"1", "8", "3", "2"}},
        {"sin dirección", {true, false, 0, 0}, {"8"}},
        {"departamento 7", {false, false, 0, 7}, {"1", "2"}},
        {"dirección 5", {false, false, 5, 0}, {"3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QStringList claves;
        for (const QStringList& r : PersonalActivos::RenglonesImpresion(c.filtro))
            claves << r.first();
        EXPECT_EQ(claves, c.claves);
    }
    const auto renglones = PersonalActivos::RenglonesImpresion({});
    // The row holds the key, the name, and then directorate and department as "key-name", the
    // department key with its six digits.
    EXPECT_EQ(renglones.first(),
              (QStringList{"1", "ANA PÉREZ", "3-DIRECCION DE FINANZAS", "000007-DEPTO. DE CONTABILIDAD"}));
    EXPECT_EQ(renglones.at(2), (QStringList{"3", "EVA RUIZ", "", ""}))
        << "a directorate without its row prints key and name only";
}

} // namespace
} // namespace talvero::test
