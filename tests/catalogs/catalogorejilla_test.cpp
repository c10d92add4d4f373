// The grid catalog engine on the genres' table, without widgets, on both engines: each case
// starts from stored rows, does what a user does in the window, and checks the messages shown,
// the rows stored afterwards and what the grid or the procedure calls show.
#include "catalogs/catalogos_definiciones.h"
#include "catalogos_fixture.h"
#include "rejilla_memoria.h"

#include <functional>
#include <memory>

namespace talvero::test {
namespace {

const QString kErrorTitulo = QStringLiteral("ERROR");
// Shown when the server reports error 547, SQL Server's number for a constraint conflict. Messages
// are compared whole, so the double spaces and line breaks count.
const QString kMensaje547 =
    QStringLiteral("El Género de Producto NO PUEDE  ser\r\nmodificada o eliminada  ya  que los\r\n"
                   "o alguno de los PRODUCTOS hacen referencia a él.");

// One genre window over the test company.
struct Escena {
    // Members are initialized in the order they are declared: the engine takes the grid and the
    // window, and the user takes the engine and the grid, so this order has to stay. Of the four
    // columns, 0 is the key, 1 the description, 2 the in-use box and 3 the key as it is stored.
    RejillaMemoria rejilla{4};
    VentanaMemoria ventana;
    CatalogoRejilla cat{Catalogos::TipoProducto(), rejilla, ventana};
    UsuarioRejilla usuario{cat, rejilla};

    // The table is read here, so rows that a case needs at opening must be stored before the scene
    // is built.
    Escena() { cat.Carga(); }
    QString celda(int r, int c) const { return rejilla.Texto(r, c); }
    // The procedure calls that wrote (Accion 3 or 4).
    QList<CatalogoRejilla::Llamada> escrituras() const
    {
        QList<CatalogoRejilla::Llamada> lista;
        for (const auto& l : cat.Llamadas())
            if (l.accion == 3 || l.accion == 4) lista << l;
        return lista;
    }
};

// The test stores tabla and referidos, opens the scene, runs pasos, compares mensajes and
// tablaFinal, and calls verifica last. A case with nothing more to check leaves verifica out and
// gets the empty one.
struct Caso {
    const char* nombre;
    QList<Genero> tabla;  // stored before the window opens
    QList<int> referidos; // genres that products refer to
    std::function<void(Escena&, ScriptedUi&)> pasos;
    QStringList mensajes; // every message shown, in order
    QList<Genero> tablaFinal;
    std::function<void(Escena&)> verifica = [](Escena&) {};
};

// Keys run from 1 without gaps and all are in use, so key k sits on grid row k - 1 and the next
// key proposed is n + 1.
QList<Genero> hasta(int n)
{
    QList<Genero> lista;
    for (int k = 1; k <= n; ++k)
        lista << Genero{k, QStringLiteral("GENERO %1").arg(k), true};
    return lista;
}

// A table of cases, one entry per case: its length is the cases', not logic's.
// NOLINTNEXTLINE(readability-function-size,readability-function-cognitive-complexity)
const QList<Caso>& casos()
{
    // Built on the first call and kept, so the suite's size and each test's index refer to the
    // same list.
    static const QList<Caso> lista = {
        {"tabla vacia: Alta propone 1 y cerrar pregunta; No deja la ventana en 0,0",
         {},
         {},
         [](Escena& e, ScriptedUi& ui) {
             EXPECT_EQ(e.ventana.total, 0);
             EXPECT_EQ(e.ventana.foco, VentanaMemoria::Foco::Rejilla);
             EXPECT_EQ(e.rejilla.Renglon(), 0);
             EXPECT_EQ(e.rejilla.Columna(), 0);
             e.cat.Alta();
             EXPECT_EQ(e.celda(0, 0), QStringLiteral("1"));
             ui.answer(vbNo);
             // Moved away first, so that finding the cursor at 0,0 afterwards proves that
             // answering No put it there.
             e.rejilla.Coloca(5, 1);
             EXPECT_FALSE(e.cat.PuedeCerrar());
             EXPECT_EQ(e.rejilla.Renglon(), 0);
             EXPECT_EQ(e.rejilla.Columna(), 0);
         },
         {QStringLiteral("No se registraron Tipos de Productos, desea SALIR del programa ?")},
         {}},

        {"alta en tabla vacia: la clave propuesta y la descripcion guardan el genero al dejar el renglon",
         {},
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             e.usuario.enter(); // accepts the proposed key: on to the description
             e.usuario.teclea(QStringLiteral("ABARROTES"));
             e.usuario.enter();
             EXPECT_EQ(e.ventana.total, 0); // complete, but the clerk is still on it
             EXPECT_TRUE(e.escrituras().isEmpty());
             // Finishing the description does not save. The row is written when the user leaves
             // it, here with an Enter past its last cell.
             e.usuario.enter(); // past its last cell
             EXPECT_EQ(e.ventana.total, 1);
             // The fourth column takes the key once the row is stored.
             EXPECT_EQ(e.celda(0, 3), QStringLiteral("1"));
         },
         {},
         {{1, QStringLiteral("ABARROTES"), false}},
         [](Escena& e) {
             // A new row's active cell is empty: the row is stored not in use, as the window sends it.
             ASSERT_EQ(e.escrituras().size(), 1);
             // In order: the action, the key, the key the row had before, the description, the
             // in-use flag and a last value that is 0 in a save. A new row sends its own key as
             // the previous one.
             EXPECT_EQ(e.escrituras().first().valores, (QVariantList{3, 1, 1, QStringLiteral("ABARROTES"), false, 0}));
         }},

        {"clave mas alta 98: propone 99",
         {{98, QStringLiteral("GENERO 98"), true}},
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             // The highest key plus one, 98 + 1 = 99, is still within the limit. The row never
             // gets a description, so the table ends as it began.
             EXPECT_EQ(e.celda(1, 0), QStringLiteral("99"));
         },
         {},
         {{98, QStringLiteral("GENERO 98"), true}}},

        {"clave mas alta 99: no propone; 100 se rechaza y una libre se acepta",
         {{99, QStringLiteral("GENERO 99"), true}},
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             // 99 + 1 = 100 would pass the limit, so the cell stays empty and the user has to type
             // a free key.
             EXPECT_EQ(e.celda(1, 0), QString());
             e.usuario.teclea(QStringLiteral("100"));
             e.usuario.enter();
             EXPECT_EQ(e.rejilla.Columna(), 0); // refused: the user stays in the key cell
             EXPECT_EQ(e.celda(1, 0), QString());
             e.usuario.teclea(QStringLiteral("50"));
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("LIBRE"));
             e.usuario.enter();
             e.usuario.enter();
         },
         {QStringLiteral("La clave no debe de excederse de 99, Verifique...")},
         {{50, QStringLiteral("LIBRE"), false}, {99, QStringLiteral("GENERO 99"), true}}},

        {"clave repetida 5 se rechaza",
         hasta(6),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta(); // proposes 7 on row 6
             e.usuario.teclea(QStringLiteral("5"));
             e.usuario.enter();
             // The refused 5 gives way to what the cell held before, the proposed 7, and not to an
             // empty cell.
             EXPECT_EQ(e.celda(6, 0), QStringLiteral("7"));
             EXPECT_TRUE(e.escrituras().isEmpty());
         },
         {QStringLiteral("YA CAPTURO el Género de Producto 5 anteriormente, Verifique...")},
         hasta(6)},

        {"clave sin descripcion no se guarda; el renglon completo guarda ambas en una llamada al dejarlo",
         hasta(2),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             // The proposed 3 is only a suggestion: any free key up to 99 will do, and gaps are
             // allowed.
             e.usuario.teclea(QStringLiteral("40"));
             e.usuario.enter();
             EXPECT_TRUE(e.escrituras().isEmpty());
             // The quotes and the semicolon must come back from the table exactly as typed.
             e.usuario.teclea(QStringLiteral("Niño's \"mix\"; DROP"));
             e.usuario.enter();
             EXPECT_TRUE(e.escrituras().isEmpty());
             e.usuario.tecla(40); // Down leaves it
         },
         {},
         hasta(2) << Genero{40, QStringLiteral("Niño's \"mix\"; DROP"), false},
         [](Escena& e) {
             // One call for the whole row, not one per cell.
             ASSERT_EQ(e.escrituras().size(), 1);
             EXPECT_EQ(e.escrituras().first().valores.at(1), 40);
         }},

        {"cambio de clave 7 a 8 envia la anterior 7",
         {{7, QStringLiteral("SIETE"), true}},
         {},
         [](Escena& e, ScriptedUi&) { e.usuario.captura(0, 0, QStringLiteral("8")); },
         {},
         {{8, QStringLiteral("SIETE"), true}},
         [](Escena& e) {
             ASSERT_EQ(e.escrituras().size(), 1);
             // Both keys travel: 8 is the new one and 7 tells which stored row to change.
             EXPECT_EQ(e.escrituras().first().valores, (QVariantList{3, 8, 7, QStringLiteral("SIETE"), true, 0}));
             EXPECT_EQ(e.celda(0, 0), QStringLiteral("8"));
             // The stored-key column follows the change only when the save succeeds. In the next
             // case the server refuses it and the column still says 7.
             EXPECT_EQ(e.celda(0, 3), QStringLiteral("8"));
         }},

        {"un 547 al cambiar la clave devuelve la clave guardada",
         {{7, QStringLiteral("SIETE"), true}},
         {7},
         [](Escena& e, ScriptedUi&) { e.usuario.captura(0, 0, QStringLiteral("8")); },
         {kMensaje547},
         {{7, QStringLiteral("SIETE"), true}},
         [](Escena& e) {
             EXPECT_EQ(e.celda(0, 0), QStringLiteral("7"));
             EXPECT_EQ(e.celda(0, 3), QStringLiteral("7"));
             // The failure does not stay flagged once the message was shown and the key put back.
             EXPECT_FALSE(e.cat.ErrorGuardar());
         }},

        {"la casilla de un renglon guardado envia el inverso; sin descripcion no envia nada",
         {{3, QStringLiteral("TRES"), true}},
         {},
         [](Escena& e, ScriptedUi&) {
             // A stored row is written as soon as its box is clicked, with the opposite of its
             // current value: true is sent as false.
             e.usuario.marca(0, 2);
             EXPECT_EQ(e.celda(0, 2), QStringLiteral("0"));
             e.cat.Alta();
             e.usuario.teclea(QStringLiteral("4"));
             e.usuario.enter();
             // This row has a key and no description, so the click sends nothing and the write
             // count checked below stays at one.
             e.usuario.marca(1, 2);
         },
         {},
         {{3, QStringLiteral("TRES"), false}},
         [](Escena& e) {
             ASSERT_EQ(e.escrituras().size(), 1);
             EXPECT_EQ(e.escrituras().first().valores.at(4), false);
         }},

        {"Baja de un genero que usan productos: 547 y el renglon se queda",
         hasta(2),
         {2},
         [](Escena& e, ScriptedUi& ui) {
             e.rejilla.Coloca(1, 0);
             ui.answer(vbYes);
             // The question is answered Yes and the server then refuses, so two messages are
             // expected in that order and the row may leave the grid only after the delete
             // succeeds.
             e.cat.Baja();
             EXPECT_EQ(e.celda(1, 0), QStringLiteral("2"));
         },
         {QStringLiteral(
              "¿Desea ELIMINAR el Género de Producto 2 ?\r\n    \r\nUna vez eliminado el registro no se podrá "
              "recuperar "),
          kMensaje547},
         hasta(2)},

        {"Baja con Si borra el genero de la tabla y de la rejilla",
         hasta(3),
         {},
         [](Escena& e, ScriptedUi& ui) {
             // Any cell of the row will do: the cursor is on the description here and on the key
             // in the case before.
             e.rejilla.Coloca(1, 1);
             ui.answer(vbYes);
             e.cat.Baja();
             // Genre 3 moves up from row 2 to fill the gap, and the total drops from 3 to 2.
             EXPECT_EQ(e.celda(1, 0), QStringLiteral("3"));
             EXPECT_EQ(e.ventana.total, 2);
         },
         {QStringLiteral(
             "¿Desea ELIMINAR el Género de Producto 2 ?\r\n    \r\nUna vez eliminado el registro no se podrá "
             "recuperar ")},
         {{1, QStringLiteral("GENERO 1"), true}, {3, QStringLiteral("GENERO 3"), true}}},

        {"Baja de un renglon sin clave ni descripcion lo quita sin pregunta ni llamada",
         hasta(2),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             // Clears the proposed 3 directly in the grid, which leaves a row with neither key nor
             // description. No answer is prepared because no question may be asked.
             e.rejilla.FijaTexto(2, 0, QString());
             e.cat.Baja();
             EXPECT_EQ(e.celda(2, 0), QString());
             EXPECT_TRUE(e.escrituras().isEmpty());
         },
         {},
         hasta(2)},

        {"una letra en la clave se descarta; digitos y retroceso pasan",
         {},
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             // Step by step the editor holds 1, still 1 after the A, then 12, 1 after the
             // backspace, and 13.
             e.usuario.teclea(QStringLiteral("1A2\b3"));
             EXPECT_EQ(e.rejilla.edicion, QStringLiteral("13"));
         },
         {},
         {}},

        {"Esc en cualquier celda cierra; al cerrar con un renglon nuevo tecleado pregunta y No se queda",
         hasta(1),
         {},
         [](Escena& e, ScriptedUi& ui) {
             for (int c : {0, 1}) {
                 e.rejilla.Coloca(0, c);
                 e.usuario.tecla(27);
             }
             // The window in memory only counts the requests to close, so the scene goes on after
             // each Esc.
             EXPECT_EQ(e.ventana.cierres, 2);
             EXPECT_TRUE(e.cat.PuedeCerrar()); // nothing typed: no question
             e.cat.Alta();
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("NUEVO"));
             // The row is now complete but the user is still on it, so it is unsaved and closing
             // has to ask.
             e.usuario.enter();
             ui.answer(vbNo);
             EXPECT_FALSE(e.cat.PuedeCerrar());
             ui.answer(vbYes);
             EXPECT_TRUE(e.cat.PuedeCerrar());
             // Answering Yes drops the typed row without writing it.
             EXPECT_TRUE(e.escrituras().isEmpty());
         },
         {QString(26, u' ') + QStringLiteral("\r\nDesea SALIR del programa ?"),
          QString(26, u' ') + QStringLiteral("\r\nDesea SALIR del programa ?")},
         hasta(1)},

        {"la clave que otra estacion escribio mientras tanto no se sobreescribe",
         hasta(2),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta(); // proposes 3
             // Inserted behind the grid's back: its rows do not show key 3, so only a check
             // against the table at saving time can find the duplicate.
             gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion, TIP_Activo) "
                                         "VALUES (3, 'DE OTRA ESTACION', 1)"));
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("NUEVO"));
             e.usuario.enter();
             e.usuario.enter();
             EXPECT_EQ(e.rejilla.Renglon(), 2); // refused: the clerk stays on his row
             // What was typed stays on the row, so the user can choose another key and save again.
             EXPECT_EQ(e.celda(2, 1), QStringLiteral("NUEVO"));
         },
         {QStringLiteral("YA CAPTURO el Género de Producto 3 anteriormente, Verifique...")},
         hasta(2) << Genero{3, QStringLiteral("DE OTRA ESTACION"), true}},

        {"la clave propuesta y cambiada de un renglon nuevo no se lleva la fila de otra estacion",
         hasta(2),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta(); // proposes 3, which another workstation takes meanwhile
             gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion, TIP_Activo) "
                                         "VALUES (3, 'DE OTRA ESTACION', 1)"));
             // The row was never stored under the proposed 3, so 3 must not be sent as its
             // previous key. If it were, the save would turn the other workstation's row into
             // genre 7, just as changing 7 to 8 does above.
             e.usuario.teclea(QStringLiteral("7"));
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("SIETE"));
             e.usuario.enter();
             e.usuario.enter();
         },
         {},
         hasta(2) << Genero{3, QStringLiteral("DE OTRA ESTACION"), true} << Genero{7, QStringLiteral("SIETE"), false}},

        {"la busqueda pone el cursor en la clave elegida; cancelada no lo mueve",
         hasta(5),
         {},
         [](Escena& e, ScriptedUi&) {
             // The answer is the key chosen in the search, and 4 is on row 3 because rows count
             // from 0. An answer of 0 stands for a cancelled search.
             e.ventana.respuestaLocaliza = 4;
             e.cat.Localizar();
             EXPECT_EQ(e.rejilla.Renglon(), 3);
             EXPECT_EQ(e.rejilla.Columna(), 0);
             EXPECT_EQ(e.ventana.camposLocaliza.DabaseName, QStringLiteral("GEN_TipoProducto"));
             EXPECT_EQ(e.ventana.camposLocaliza.FldFind, 1);
             e.ventana.respuestaLocaliza = 0;
             e.cat.Localizar();
             EXPECT_EQ(e.rejilla.Renglon(), 3);
         },
         {},
         hasta(5)},

        {"dejar el renglon nuevo con solo la clave lo quita sin llamada",
         hasta(2),
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.Alta();
             EXPECT_EQ(e.celda(2, 0), QStringLiteral("3"));
             // Leaving a row that has only its key removes it silently, while leaving a complete
             // one saves it.
             e.usuario.tecla(38); // Up
             EXPECT_EQ(e.celda(2, 0), QString());
             // Taking the row out does not shrink the grid: it keeps the 20 rows it also has with
             // an empty table.
             EXPECT_EQ(e.rejilla.Renglones(), 20);
             EXPECT_TRUE(e.escrituras().isEmpty());
         },
         {},
         hasta(2)},

        {"descripcion vacia: aviso, se queda en la celda y la edicion vuelve a abrirse",
         hasta(1),
         {},
         [](Escena& e, ScriptedUi&) {
             e.rejilla.Coloca(0, 1);
             // Blanks alone count as an empty description.
             e.usuario.teclea(QStringLiteral("   "));
             e.usuario.enter();
             EXPECT_EQ(e.rejilla.Columna(), 1);
             EXPECT_EQ(e.celda(0, 1), QStringLiteral("GENERO 1"));
             // The editor opens again on what was typed, selected; Esc leaves the description.
             e.rejilla.abrePendiente();
             EXPECT_TRUE(e.rejilla.editando);
             EXPECT_TRUE(e.rejilla.seleccionada);
             EXPECT_EQ(e.rejilla.edicion, QStringLiteral("   "));
             // With the editor open, Esc drops the edit and the stored text stays. With no editor
             // open, as in the closing case above, it asks the window to close.
             e.usuario.tecla(27);
             EXPECT_FALSE(e.rejilla.editando);
             EXPECT_EQ(e.celda(0, 1), QStringLiteral("GENERO 1"));
         },
         {QString(38, u' ') + QStringLiteral("\r\nDebe teclear descripción, verifique...")},
         hasta(1)},

        {"ordenar por descripcion y por clave vuelve a leer la tabla",
         {{1, QStringLiteral("ZAPATOS"), true}, {2, QStringLiteral("ABARROTES"), true}},
         {},
         [](Escena& e, ScriptedUi&) {
             e.cat.OrdenaPorDescripcion();
             EXPECT_EQ(e.celda(0, 1), QStringLiteral("ABARROTES"));
             e.cat.OrdenaPorClave();
             EXPECT_EQ(e.celda(0, 1), QStringLiteral("ZAPATOS"));
             QList<QPair<int, int>> listas;
             for (const auto& l : e.cat.Llamadas())
                 if (l.accion == 10) listas << qMakePair(l.valores.at(0).toInt(), l.valores.at(5).toInt());
             // Each sort reads the table again through action 10, whose sixth value is the order:
             // 1 by description, 0 by key. The load made on opening is not among these calls.
             EXPECT_EQ(listas, (QList<QPair<int, int>>{{10, 1}, {10, 0}}));
         },
         {},
         {{1, QStringLiteral("ZAPATOS"), true}, {2, QStringLiteral("ABARROTES"), true}}},
    };
    return lista;
}

// The parameter is an index into casos(), so every case runs as a test of its own with its own
// fixture.
class CatalogoRejillaTest : public CatalogosDbTest, public ::testing::WithParamInterface<int> {};

TEST_P(CatalogoRejillaTest, Generos)
{
    const Caso& caso = casos().at(GetParam());
    SCOPED_TRACE(caso.nombre);
    // Genres go in before the products that refer to them, and both before the scene, which reads
    // the table as it is built.
    for (const Genero& g : caso.tabla)
        genero(g.clave, g.descripcion, g.activo);
    for (int clave : caso.referidos)
        productoDeGenero(clave);
    auto escena = std::make_unique<Escena>();
    caso.pasos(*escena, ui);
    EXPECT_EQ(ui.messages(), caso.mensajes);
    // Read from the database and not from the grid, so a grid that shows a change it never stored
    // fails here.
    EXPECT_EQ(generos(), caso.tablaFinal);
    caso.verifica(*escena);
}

// The end of the range is exclusive, so the indexes run from 0 to size - 1 and a case added to the
// list gets its test with no change here. Tests are numbered by position; the trace gives the
// case's name when one fails.
INSTANTIATE_TEST_SUITE_P(Casos, CatalogoRejillaTest, ::testing::Range(0, int(casos().size())));

// Row counts and the key the next Alta proposes follow every save and delete.
TEST_F(CatalogosDbTest, GridCatalogCountFollowsEverySave)
{
    Escena e;
    EXPECT_EQ(e.rejilla.Renglones(), 20);
    for (int i = 0; i < 3; ++i) {
        // Each pass accepts the proposed key: 1, 2 and 3. If the proposal did not follow the last
        // save, the second pass would repeat key 1 and raise the duplicate message that the last
        // check rules out.
        e.cat.Alta();
        e.usuario.enter();
        e.usuario.teclea(QStringLiteral("G%1").arg(i));
        e.usuario.enter();
        e.usuario.enter(); // past the row's last cell: it is written
    }
    EXPECT_EQ(e.ventana.total, 3);
    EXPECT_EQ(e.cat.UltimaClave(), 3);
    EXPECT_EQ(generos().size(), 3);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
} // namespace talvero::test
