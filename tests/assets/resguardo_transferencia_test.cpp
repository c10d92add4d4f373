// The custody transfer's rules on both engines: a whole record to a new holder and then on
// to another unit (the chain reaching back), a partial transfer and the number of the other
// assets, a holder taken off, every holder taken off (back to the warehouse under the old
// unit), the "CORVAL" branch against any other company, the naming rules, the refusals, a
// failure at the last step, and two workstations at once.
#include "resguardo_fixture.h"

#include "core/sesion/empresas.h"
#include "support/estaciones.h"

namespace talvero::test {
namespace {

using Resguardos::TransferenciaResguardo;

// The four helpers read the tables back through gCnn after a save, so expectations rest on stored
// rows and not on what the window object holds. They return ordered lists, and a comparison fails
// on a missing, extra or misplaced row alike.
class TransferenciaResguardoTest : public ResguardoTest {
protected:
    // The chain of a number: "index:earlier" in index order.
    QStringList cadena(qint32 numero)
    {
        return pares(
            "SELECT INV_Indice, INV_Anterior FROM INV_ResguardoHistorial WHERE INV_Resguardo = ? ORDER BY INV_Indice",
            {numero});
    }
    // Closed and open lines both appear here, because INV_FechaCambio is not filtered. Tests that
    // care whether a line was closed count that column apart.
    QStringList lineas(qint32 numero)
    {
        return pares(
            "SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = ? ORDER BY INV_Clave, INV_Usuario",
            {numero});
    }
    // Reads the whole of INV_Asigna, not one record's part, so a test with several records sees
    // the holders of them all.
    QStringList asignaciones()
    {
        return pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave, INV_Usuario");
    }
    qint32 numeroDe(qint32 activo)
    {
        return MenuModulo::NzLargo(valor("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = ?", {activo}));
    }
};

// Two transfers in a row, 10 to 11 and 11 to 12, so that the second one has to carry a chain that
// the first one already extended.
TEST_F(TransferenciaResguardoTest, UnResguardoEnteroPasaAOtroTitularYLuegoAOtraUnidad)
{
    resguardo(10, {20, 21}, {1});
    // resguardo() writes no history, so the earlier link 7 is put in by hand. Without it the test
    // could not tell a chain that is carried over from one that is started anew.
    ejecuta("INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Indice, INV_Anterior) VALUES (10, 1, 7)");
    TransferenciaResguardo t;
    EXPECT_EQ(t.numeroNuevo, 11);
    ASSERT_TRUE(t.CargaActivos(10));
    EXPECT_TRUE(t.todos);
    EXPECT_EQ((QList<qint32>{t.direccion, t.departamento}), (QList<qint32>{3, 7}));
    ASSERT_EQ(t.responsables.size(), 1);
    ASSERT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO")));
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();

    // One line per asset and holder: 2 assets x 1 holder = 2. The old lines are dated and stay
    // under 10; they are not deleted.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 10 AND INV_FechaCambio IS NOT NULL"), 2);
    EXPECT_EQ(lineas(11), (QStringList{"20:2", "21:2"}));
    // The row 1:7 changes its number from 10 to 11 and keeps its index; the link to 10 then takes
    // the next index, 2. That is why nothing is left under 10.
    EXPECT_EQ(cadena(11), (QStringList{"1:7", "2:10"})) << "the chain of 10 passed to 11, and 11 links to 10";
    EXPECT_TRUE(cadena(10).isEmpty());
    EXPECT_EQ(asignaciones(), (QStringList{"20:2", "21:2"}));
    EXPECT_EQ(numeroDe(20), 11);
    EXPECT_TRUE(llamados.isEmpty()) << "same unit: no movement";
    EXPECT_EQ(t.numero, 0) << "the window is emptied";
    EXPECT_EQ(t.numeroNuevo, 12);
    // All assets went to 11, so there is no second record to offer and the answer is 0.
    EXPECT_EQ(t.PreguntaSegundoResguardo(), 0);

    // On to the holder of department 9, the unit boxes changed: a reassignment per asset.
    ASSERT_TRUE(t.CargaActivos(11));
    ASSERT_TRUE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
    // Only the department is changed by hand. The direction stays at the 3 that was loaded, which
    // gives the "3", "9" of the movements below.
    t.departamento = 9;
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();
    EXPECT_EQ(cadena(12), (QStringList{"1:7", "2:10", "3:11"})) << "the history of 12 reaches back to 10";
    EXPECT_EQ(asignaciones(), (QStringList{"20:4", "21:4"}));
    // llamados is not cleared between the two saves. The first one added nothing to it, so the
    // list holds just the two movements of the second.
    EXPECT_EQ(llamados, (QList<MovimientoLlamado>{{20, "3", "9", "REASIGNACION"}, {21, "3", "9", "REASIGNACION"}}));
}

// Of assets 20, 21 and 22 only 20 is chosen. It takes the proposed number 11, and the two left
// behind share the next one, 12, so no asset stays on 10.
TEST_F(TransferenciaResguardoTest, UnaTransferenciaParcialDaOtroNumeroALosDemas)
{
    resguardo(10, {20, 21, 22}, {1});
    TransferenciaResguardo t;
    ASSERT_TRUE(t.CargaActivos(10));
    // Rows can be marked one by one only after "all" is turned off, which also leaves every row
    // unmarked. Row 0 is asset 20.
    t.SeleccionaTodos(false);
    ASSERT_TRUE(t.ConmutaActivo(0));
    ASSERT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO")));
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();

    EXPECT_EQ(numeroDe(20), 11);
    EXPECT_EQ(numeroDe(21), 12);
    EXPECT_EQ(numeroDe(22), 12);
    EXPECT_EQ(asignaciones(), (QStringList{"20:2", "21:1", "22:1"})) << "only the chosen asset changes hands";
    EXPECT_EQ(lineas(11), QStringList{"20:2"});
    // INV_Resguardo and INV_Asigna differ here: the lines under 12 carry the new holder 2, while
    // the assignments of 21 and 22 still name holder 1.
    EXPECT_EQ(lineas(12), (QStringList{"21:2", "22:2"}));
    EXPECT_EQ(cadena(11), QStringList{"1:10"});
    // Both new numbers start their own chain at index 1, each pointing to 10.
    EXPECT_EQ(cadena(12), QStringList{"1:10"});
    // All three lines count, that of asset 20 included, although it now belongs to 11. In a whole
    // transfer they would have been dated.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 10 AND INV_FechaCambio IS NULL"), 3)
        << "a partial transfer leaves the old lines open";

    // The answer is queued before the question is asked. With a yes, the call returns the number
    // given to the unchosen assets.
    ui.answer(vbYes);
    ui.clear();
    EXPECT_EQ(t.PreguntaSegundoResguardo(), 12);
    EXPECT_EQ(mensajes(),
              QStringLiteral("Los activos no seleccionados han generado un nuevo resguardo¿Desea ver el registro? "));
}

// The use "COMPARTIDO" marks assets that may have more than one holder. Taking one off is a change
// in itself: the save goes through with nobody new named and still gives the record a new number.
TEST_F(TransferenciaResguardoTest, UnTitularQuitadoDejaALosDemas)
{
    resguardo(10, {20, 21}, {1, 2}, "COMPARTIDO");
    TransferenciaResguardo t;
    ASSERT_TRUE(t.CargaActivos(10));
    ASSERT_EQ(t.responsables.size(), 2);
    // A row of -1 stands for no selection; it is refused with a notice and the list stays as it
    // is.
    EXPECT_FALSE(t.QuitaResponsable(-1));
    EXPECT_EQ(mensajes(), QStringLiteral("Seleccione responsable a eliminar..."));
    ASSERT_TRUE(t.QuitaResponsable(1));
    // The argument above is a row and this is a key: row 1 of the holders {1, 2} is employee 2.
    EXPECT_EQ(t.ultimoQuitado, 2);
    EXPECT_TRUE(t.unidadEditable);
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();
    EXPECT_EQ(asignaciones(), (QStringList{"20:1", "21:1"}));
    EXPECT_EQ(numeroDe(20), 11);
    EXPECT_EQ(cadena(11), QStringList{"1:10"});
    EXPECT_TRUE(llamados.isEmpty());
}

// The only holder is taken off and no other is named, so the save returns the assets to the
// warehouse instead of moving them to a new number.
TEST_F(TransferenciaResguardoTest, SinTitularesVuelvenAlAlmacenConSuUnidad)
{
    resguardo(10, {20, 21}, {1});
    TransferenciaResguardo t;
    ASSERT_TRUE(t.CargaActivos(10));
    ASSERT_TRUE(t.QuitaResponsable(0));
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();
    EXPECT_TRUE(asignaciones().isEmpty());
    // The number is set to NULL, not to 0 or to the 11 that was next in line.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_NResguardo IS NULL"), 2);
    EXPECT_EQ(pares("SELECT ACT_Clave, DYD_ClaveDire FROM INV_ActivoAlmacen ORDER BY ACT_Clave"),
              (QStringList{"20:3", "21:3"}));
    // The warehouse row stores the department as six-character text, 7 becoming '000007'. It needs
    // its own query because pares() turns values into numbers and would hide the zeros.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE DYD_ClaveDepa = '000007'"), 2);
    // A return to the warehouse is recorded even though the unit does not change: the place is the
    // word "ALMACEN" and the second part is empty.
    EXPECT_EQ(llamados, (QList<MovimientoLlamado>{{20, "ALMACEN", "", "ELIMINACION DE ASIGNACIONES"},
                                                  {21, "ALMACEN", "", "ELIMINACION DE ASIGNACIONES"}}));
    EXPECT_TRUE(cadena(11).isEmpty()) << "nobody holds them: no link";
}

// A partial transfer with a holder taken off and another named: the unchosen asset's line of
// the holder taken off moves to the new number, except for "CORVAL", which keeps it and closes it.
TEST_F(TransferenciaResguardoTest, LaRamaCorvalConservaLasLineasAnteriores)
{
    // gEmpresa is a global shared with other tests, so its name is kept here and put back at the
    // end.
    const QString nombre = gEmpresa->Nombre;
    const struct {
        const char* empresa;
        QStringList lineas10, lineas11;
        int cerradas10;
    } casos[] = {
        {"MUNICIPIO DE PRUEBA", {"20:1", "20:2", "21:1"}, {"20:4", "21:2"}, 0},
        {"Junta Local de Caminos corval", {"20:1", "20:2", "21:1", "21:2"}, {"20:4"}, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empresa);
        // Both passes build record 10 with assets 20 and 21 and expect the numbers 11 and 12. Rows
        // left by the first pass would clash with the new ones and push the proposed numbers up.
        ejecuta("DELETE FROM INV_Resguardo");
        ejecuta("DELETE FROM INV_ResguardoHistorial");
        ejecuta("DELETE FROM INV_Asigna");
        ejecuta("DELETE FROM INV_ActivoAlmacen");
        ejecuta("DELETE FROM INV_Activo");
        gEmpresa->Nombre = QString::fromUtf8(caso.empresa);
        resguardo(10, {20, 21}, {1, 2}, "COMPARTIDO");
        TransferenciaResguardo t;
        ASSERT_TRUE(t.CargaActivos(10));
        t.SeleccionaTodos(false);
        ASSERT_TRUE(t.ConmutaActivo(0));
        ASSERT_TRUE(t.QuitaResponsable(1));
        ASSERT_TRUE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
        ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();
        EXPECT_EQ(lineas(10), caso.lineas10);
        EXPECT_EQ(lineas(11), caso.lineas11);
        EXPECT_EQ(lineas(12), QStringList{"21:4"});
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 10 AND INV_Clave = 21 "
                         "AND INV_FechaCambio IS NOT NULL"),
                  caso.cerradas10);
        // The branch affects just the old lines; the unchosen asset gets the second number in both
        // cases.
        EXPECT_EQ(numeroDe(21), 12);
    }
    gEmpresa->Nombre = nombre;
}

// Record 10 has two assets of no particular use and admits one new holder; record 30 has one
// "COMPARTIDO" asset and admits several. The window is reloaded between them to switch rules.
TEST_F(TransferenciaResguardoTest, LasReglasDeNombrarTitulares)
{
    resguardo(10, {20, 21}, {1});
    resguardo(30, {40}, {1}, "COMPARTIDO");
    TransferenciaResguardo t;
    ASSERT_TRUE(t.CargaActivos(10));
    EXPECT_FALSE(t.Asigna(0, QString()));
    ASSERT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO")));
    // Naming the same employee again counts as success but adds no second entry, as the size of 1
    // below shows.
    EXPECT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO"))) << "already new: just emptied";
    EXPECT_EQ(t.nuevos.size(), 1);
    ui.clear();
    EXPECT_FALSE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
    EXPECT_EQ(mensajes(), QStringLiteral("Los activos listados sólo pueden asignarse a un Reponsable"));

    // A holder of the listed assets taken off and named again goes back to the holders.
    ASSERT_TRUE(t.QuitaResponsable(0));
    ASSERT_TRUE(t.Asigna(1, QStringLiteral("ANA PÉREZ")));
    ASSERT_EQ(t.responsables.size(), 1);
    // Taking a holder off opens the unit for editing; putting the same holder back closes it
    // again.
    EXPECT_FALSE(t.unidadEditable);

    // A shared record takes several new holders; one who holds them and is listed as new is refused.
    ASSERT_TRUE(t.CargaActivos(30));
    ASSERT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO")));
    ASSERT_TRUE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
    EXPECT_EQ(t.nuevos.size(), 2);
    // The entry is written straight into the list to make employee 1 both a current holder and a
    // new one, the state this refusal is about.
    t.nuevos.prepend(Resguardos::Titular{1, QStringLiteral("ANA PÉREZ")});
    ui.clear();
    EXPECT_FALSE(t.Asigna(1, QStringLiteral("ANA PÉREZ")));
    EXPECT_EQ(mensajes(), QStringLiteral("El activo ya se encuentra asignado a este usuario"));
    ASSERT_TRUE(t.CargaActivos(10));
    t.nuevos << Resguardos::Titular{1, QStringLiteral("ANA PÉREZ")};
    ui.clear();
    EXPECT_FALSE(t.Asigna(1, QStringLiteral("ANA PÉREZ")));
    EXPECT_EQ(mensajes(), QStringLiteral("Los activos ya se encuentran asignados a este usuario"));

    // A typed new number whose lines belong to another holder than the first new one.
    t.nuevos = {Resguardos::Titular{2, QStringLiteral("LUIS SOTO")}};
    ui.clear();
    // The line of record 30 belongs to employee 1 and the first new holder is 2, so the number is
    // refused. A number with no lines, such as 99, is accepted.
    EXPECT_FALSE(t.ValidaNumeroNuevo(30));
    EXPECT_EQ(mensajes(),
              QStringLiteral("El resguardo que eligió ya existe, pero no pertenece a responsable indicado"));
    EXPECT_TRUE(t.ValidaNumeroNuevo(99));
}

TEST_F(TransferenciaResguardoTest, LosRechazos)
{
    resguardo(10, {20, 21}, {1});
    TransferenciaResguardo t;
    EXPECT_FALSE(t.CargaActivos(77));
    EXPECT_EQ(mensajes(), QStringLiteral("No existe el resguardo especificado"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("RESGUARDO"));
    EXPECT_TRUE(t.activos.isEmpty());

    ASSERT_TRUE(t.CargaActivos(10));
    ui.clear();
    // With no holder added or taken off the save returns false silently, unlike the refusals
    // below, which each show a notice.
    EXPECT_FALSE(t.Guarda()) << "nothing changed";
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(t.ConmutaActivo(0));
    EXPECT_EQ(mensajes(), QStringLiteral("Debe cancelar la opción 'Seleccionar Todos'"));

    t.SeleccionaTodos(false);
    ASSERT_TRUE(t.Asigna(2, QStringLiteral("LUIS SOTO")));
    ui.clear();
    EXPECT_FALSE(t.Guarda());
    EXPECT_EQ(mensajes(), QStringLiteral("Debe seleccionar al menos un activo."));
    EXPECT_EQ(asignaciones(), (QStringList{"20:1", "21:1"}));

    // Marking every row one by one is "Seleccionar Todos".
    ASSERT_TRUE(t.ConmutaActivo(0));
    ASSERT_TRUE(t.ConmutaActivo(1));
    ASSERT_TRUE(t.Guarda()) << mensajes().toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 10 AND INV_FechaCambio IS NOT NULL"), 2);
    // With both rows marked, no asset is left behind, so the save follows the whole-transfer path:
    // the old lines are closed and no second number is used.
    EXPECT_EQ(t.segundoNumero, 0);
}

// The last movement fails: every step of the transfer is undone, history and lines included.
TEST_F(TransferenciaResguardoTest, UnaFallaAlFinalNoCambiaNada)
{
    resguardo(10, {20, 21, 22}, {1});
    ejecuta("INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Indice, INV_Anterior) VALUES (10, 1, 7)");
    TransferenciaResguardo t;
    ASSERT_TRUE(t.CargaActivos(10));
    t.SeleccionaTodos(false);
    ASSERT_TRUE(t.ConmutaActivo(0));
    ASSERT_TRUE(t.ConmutaActivo(1));
    ASSERT_TRUE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
    t.departamento = 9;
    // Two assets are chosen, so call 1 (asset 20) succeeds and call 2 (asset 21) throws, after the
    // earlier steps have already written.
    fallaEnLlamado = 2;
    EXPECT_FALSE(t.Guarda());
    EXPECT_TRUE(mensajes().contains(QStringLiteral("movimiento rechazado"))) << mensajes().toStdString();
    EXPECT_EQ(lineas(10), (QStringList{"20:1", "21:1", "22:1"}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo <> 10 OR INV_FechaCambio IS NOT NULL"), 0);
    EXPECT_EQ(pares("SELECT INV_Resguardo, INV_Anterior FROM INV_ResguardoHistorial"), QStringList{"10:7"});
    EXPECT_EQ(asignaciones(), (QStringList{"20:1", "21:1", "22:1"}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_NResguardo = 10"), 3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Movimiento"), 0);
    EXPECT_EQ(t.numero, 10) << "the window keeps the record to try again";
    fallaEnLlamado = 0;
    EXPECT_TRUE(t.Guarda()) << mensajes().toStdString();
    EXPECT_EQ(asignaciones(), (QStringList{"20:4", "21:4", "22:1"}));
}

// A window loaded record 10; another workstation transferred it to another holder before the
// window named its holder (or after, before it saved). The window says so in its own words and
// writes nothing; the other workstation's transfer stands.
TEST_F(TransferenciaResguardoTest, UnaVentanaViejaNoTransfiereLoQueOtraEstacionYaTransfirio)
{
    struct Caso {
        const char* nombre;
        bool asignaAntes; // the window named its new holder before the other workstation saved
        // Each case has its own record and assets, as the rows of the first case are still there
        // when the second one runs.
        qint32 numero, activo;
    };
    for (const Caso& c : {Caso{"asigna después", false, 10, 20}, Caso{"asigna antes, guarda después", true, 30, 40}}) {
        SCOPED_TRACE(c.nombre);
        resguardo(c.numero, {c.activo, c.activo + 1}, {1});
        TransferenciaResguardo ventana;
        ASSERT_TRUE(ventana.CargaActivos(c.numero));
        if (c.asignaAntes) {
            ASSERT_TRUE(ventana.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
        }
        {
            db::Connection otraCnn;
            // The second workstation needs a connection of its own. Its transfer is complete and
            // the connection closed before the old window goes on.
            otraCnn.open(gCnn.info());
            TransferenciaResguardo otra(otraCnn, QStringLiteral("ESTACION-B"));
            ASSERT_TRUE(otra.CargaActivos(c.numero));
            ASSERT_TRUE(otra.Asigna(2, QStringLiteral("LUIS SOTO")));
            ASSERT_TRUE(otra.Guarda()) << mensajes().toStdString();
            otraCnn.close();
        }
        // Gathers assignments, lines, history, asset numbers and the movement count in a fixed
        // order, so two calls can be compared as a whole.
        const auto estado = [this] {
            return QStringList{
                asignaciones().join(u','),
                pares("SELECT INV_Resguardo, INV_Clave FROM INV_Resguardo ORDER BY 1, 2").join(u','),
                pares("SELECT INV_Resguardo, INV_Anterior FROM INV_ResguardoHistorial ORDER BY 1, 2").join(u','),
                pares("SELECT ACT_Clave, ACT_NResguardo FROM INV_Activo ORDER BY 1").join(u','),
                QString::number(cuenta("SELECT COUNT(*) FROM INV_Movimiento"))};
        };
        // Taken after the other workstation's transfer, so the comparison at the end also proves
        // that this transfer was not undone.
        const QStringList antes = estado();
        // The lower bound leaves out assets 20 and 21 of the first case when the second one checks
        // 40 and 41.
        EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna WHERE INV_Clave >= ? ORDER BY 1, 2", {c.activo}),
                  (QStringList{QStringLiteral("%1:2").arg(c.activo), QStringLiteral("%1:2").arg(c.activo + 1)}));
        const QString aviso =
            QStringLiteral("El resguardo %1 fue modificado por otro usuario; vuelva a cargarlo, Verifique...")
                .arg(c.numero);
        ui.clear();
        if (!c.asignaAntes) {
            EXPECT_FALSE(ventana.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
            EXPECT_EQ(mensajes(), aviso);
            ui.clear();
        }
        // In the first case the window has no new holder, since naming one was refused. The save
        // still reports the stale record rather than ending silently as it does for an unchanged
        // window.
        EXPECT_FALSE(ventana.Guarda());
        EXPECT_EQ(mensajes(), aviso);
        EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(Resguardos::kTituloTransferencia));
        EXPECT_EQ(estado(), antes) << "the stale window wrote nothing";
    }
}

// Two workstations transferring two records at the same moment propose the same new number;
// each record ends under a number of its own.
TEST_F(TransferenciaResguardoTest, DosEstacionesALaVez)
{
    resguardo(10, {20}, {1});
    // The highest number is now 11, so both windows start from the same proposal, 12.
    resguardo(11, {21}, {2});
    QMutex mutex;
    QList<qint32> numeros;
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        TransferenciaResguardo t(cnn, QStringLiteral("ESTACION-%1").arg(n));
        ASSERT_TRUE(t.CargaActivos(10 + n));
        ASSERT_TRUE(t.Asigna(4, QStringLiteral("RAÚL DÍAZ")));
        ASSERT_TRUE(t.Guarda());
        // The lock protects only the shared list. It is taken after the save, so the two transfers
        // are free to overlap.
        QMutexLocker l(&mutex);
        numeros << MenuModulo::NzLargo(
            cnn.execute(QStringLiteral("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = ?"), {20 + n})
                .value(0));
    });
    // Either workstation may win 12, so the order of arrival says nothing.
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (QList<qint32>{12, 13}));
    // The old lines stay under 10 and 11 while their assets already carry 12 or 13; the condition
    // above 11 keeps those pairs out of the comparison.
    EXPECT_EQ(
        pares(
            "SELECT R.INV_Resguardo, A.ACT_NResguardo FROM INV_Resguardo R JOIN INV_Activo A ON A.ACT_Clave = R.INV_Clave "
            "WHERE R.INV_Resguardo > 11 ORDER BY R.INV_Resguardo"),
        (QStringList{"12:12", "13:13"}));
    // Each new number links to the record its asset came from.
    EXPECT_EQ(pares("SELECT H.INV_Anterior, A.ACT_Clave FROM INV_ResguardoHistorial H JOIN INV_Activo A "
                    "ON A.ACT_NResguardo = H.INV_Resguardo ORDER BY H.INV_Anterior"),
              (QStringList{"10:20", "11:21"}));
}

} // namespace
} // namespace talvero::test
