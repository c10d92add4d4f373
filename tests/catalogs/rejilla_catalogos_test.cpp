// The grid catalog's edge cases as one table across genres, units, lines and sub-lines, without
// widgets, on both engines: key limits and proposals, duplicate keys (a refused key waits
// selected in the reopened editor), a key change 7 to 8 that
// sends the old 7, a referenced key change (refused with 547 by the code tables, asked about
// and carried by the tree), and Baja of a row without data.
#include "catalogs/catalogos_definiciones.h"
#include "productos_fixture.h"
#include "rejilla_memoria.h"

#include <functional>
#include <memory>

namespace talvero::test {
namespace {

// One catalog as the table sees it.
struct Catalogo {
    // Becomes the first half of the generated test's name, so it holds only letters, digits or
    // underscores and differs from the other catalogs' names.
    const char* nombre;
    // A function and not a stored definition: each scene calls it and gets its own, at the time
    // the test runs.
    std::function<DefinicionCatalogo()> definicion;
    QString tabla, columnaClave, columnaDescripcion;
    // Handed to FijaPadres before the rows are loaded; empty for a catalog that hangs from
    // nothing.
    QVariantList padres;                              // the rows are listed under these
    std::function<void()> preparaPadres;              // writes the parents' rows
    std::function<void(int clave)> escribe;           // a row of the catalog
    std::function<void(int clave)> refiere;           // a product that names it
    std::function<QList<int>()> clavesGuardadas;      // the keys stored (under the parents)
    std::function<qlonglong(int clave)> productosCon; // products that name the key
    // The highest key accepted, itself included: the first case stores limite and is refused
    // limite + 1.
    int limite;
    QString limiteTexto, duplicado; // duplicado: text before the key
    // False means a key that products name cannot change at all; true means the user is asked, and
    // Yes moves the products along. The case on referenced keys branches on it.
    bool preguntaCambio;            // a referenced key change is asked about (tree)
};

// Both ends are included: rango(1, 3) gives 1, 2, 3. The list is empty when desde is greater than
// hasta.
QList<int> rango(int desde, int hasta)
{
    QList<int> l;
    for (int k = desde; k <= hasta; ++k)
        l << k;
    return l;
}

// Built once, at first use, and then shared by every test. GoogleTest also needs its size and
// names while it registers the tests, so building the list must not touch the database: what reads
// or writes rows stays inside lambdas that run later. lineas() and sublineas() below pick their
// entries by position, so a new catalog goes at the end.
const QList<Catalogo>& catalogos()
{
    static const QList<Catalogo> lista = [] {
        QList<Catalogo> l;
        // Fills an entry for the flat code tables, whose columns share a prefix: TIP gives
        // TIP_Clave and TIP_Descripcion. The product's column comes separately because it need not
        // match: a unit's key is UNI_Clave, but products name it in PRD_UnidadCompra.
        const auto codigos = [](const char* nombre, std::function<DefinicionCatalogo()> def, const QString& tabla,
                                const QString& prefijo, QString columnaProducto, int limite, QString duplicado) {
            Catalogo c;
            c.nombre = nombre;
            c.definicion = std::move(def);
            c.tabla = tabla;
            c.columnaClave = prefijo + QStringLiteral("_Clave");
            c.columnaDescripcion = prefijo + QStringLiteral("_Descripcion");
            c.preparaPadres = [] {};
            // The captures are copies. The lambdas outlive this call, and the strings behind the
            // reference parameters are temporaries that do not.
            c.escribe = [tabla, prefijo](int k) {
                ProductosDbTest::codigo(tabla, prefijo, k, QStringLiteral("RENGLON %1").arg(k));
            };
            c.refiere = [columnaProducto](int k) {
                ProductosDbTest::producto(QStringLiteral("P%1").arg(k), {{columnaProducto, k}});
            };
            c.clavesGuardadas = [tabla, prefijo] {
                return ProductosDbTest::claves(tabla, prefijo + QStringLiteral("_Clave"));
            };
            c.productosCon = [columnaProducto](int k) {
                // The column name is put into the text because a bound parameter can stand only
                // for a value; the key itself is bound.
                return ProductosDbTest::cuenta(
                    QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE %1 = ?").arg(columnaProducto), {k});
            };
            c.limite = limite;
            c.limiteTexto = QStringLiteral("La clave no debe de excederse de %1, Verifique...").arg(limite);
            c.duplicado = std::move(duplicado);
            c.preguntaCambio = false;
            return c;
        };
        l << codigos("generos", &Catalogos::TipoProducto, QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP"),
                     QStringLiteral("TIP_Clave"), 99, QStringLiteral("YA CAPTURO el Género de Producto "));
        l << codigos("unidades", &Catalogos::UnidadINV, QStringLiteral("GEN_Unidad"), QStringLiteral("UNI"),
                     QStringLiteral("PRD_UnidadCompra"), 999, QStringLiteral("YA CAPTURO la unidad "));

        Catalogo lineas;
        lineas.nombre = "lineas";
        lineas.definicion = [] { return Catalogos::NivelLinea(1); };
        lineas.tabla = QStringLiteral("GEN_Linea");
        lineas.columnaClave = QStringLiteral("LIN_Clave");
        lineas.columnaDescripcion = QStringLiteral("LIN_Descripcion");
        lineas.preparaPadres = [] {};
        lineas.escribe = [](int k) { ProductosDbTest::linea(k); };
        lineas.refiere = [](int k) {
            ProductosDbTest::producto(QStringLiteral("L%1").arg(k), {{QStringLiteral("LIN_Clave"), k}});
        };
        lineas.clavesGuardadas = [] {
            return ProductosDbTest::claves(QStringLiteral("GEN_Linea"), QStringLiteral("LIN_Clave"));
        };
        lineas.productosCon = [](int k) {
            return ProductosDbTest::cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE LIN_Clave = ?"),
                                           {k});
        };
        lineas.limite = 9999;
        lineas.limiteTexto = QStringLiteral("La clave no debe de excederse de 9999, Verifique...");
        lineas.duplicado = QStringLiteral("YA CAPTURO el registro de CAPITULO con clave ");
        // With this set, the referenced key case expects the CAMBIO question instead of the
        // rejection, and goes on to answer Yes.
        lineas.preguntaCambio = true;
        l << lineas;

        // Sub-lines of line 5; line 6 holds sub-lines of the same keys, which nothing here touches.
        Catalogo sublineas;
        sublineas.nombre = "sublineas";
        sublineas.definicion = [] { return Catalogos::NivelLinea(2); };
        sublineas.tabla = QStringLiteral("GEN_SubLinea");
        sublineas.columnaClave = QStringLiteral("SLI_Clave");
        sublineas.columnaDescripcion = QStringLiteral("SLI_Descripcion");
        // The same 5 is fixed in escribe, refiere, clavesGuardadas and productosCon below; change
        // them together.
        sublineas.padres = {5};
        sublineas.preparaPadres = [] {
            ProductosDbTest::linea(5);
            ProductosDbTest::linea(6);
            for (int k : {7, 98, 99999})
                ProductosDbTest::sublinea(6, k);
        };
        sublineas.escribe = [](int k) { ProductosDbTest::sublinea(5, k); };
        sublineas.refiere = [](int k) {
            ProductosDbTest::producto(QStringLiteral("S%1").arg(k),
                                      {{QStringLiteral("LIN_Clave"), 5}, {QStringLiteral("SLI_Clave"), k}});
        };
        sublineas.clavesGuardadas = [] {
            return ProductosDbTest::claves(QStringLiteral("GEN_SubLinea"), QStringLiteral("SLI_Clave"),
                                           QStringLiteral("LIN_Clave = 5"));
        };
        sublineas.productosCon = [](int k) {
            return ProductosDbTest::cuenta(
                QStringLiteral("SELECT COUNT(*) FROM GEN_Producto WHERE LIN_Clave = 5 AND SLI_Clave = ?"), {k});
        };
        sublineas.limite = 99999;
        sublineas.limiteTexto = QStringLiteral("La clave no debe de excederse de 99999, Verifique...");
        sublineas.duplicado = QStringLiteral("YA CAPTURO el registro de PARTIDA con clave ");
        sublineas.preguntaCambio = true;
        l << sublineas;
        return l;
    }();
    return lista;
}

// One opened catalog with its grid, window and user. The rows it should show must be in the
// database before it is built, since the constructor loads them; a row written afterwards needs
// another Carga.
struct EscenaRejilla {
    explicit EscenaRejilla(const Catalogo& c) : cat(c.definicion(), rejilla, ventana), usuario(cat, rejilla)
    {
        // The parents go first: Carga lists the rows under whatever parents are set at that
        // moment.
        cat.FijaPadres(c.padres);
        cat.Carga();
    }
    // The grid and the window are declared before the engine and the user because members are
    // built in that order, and the engine and user are given references to them. Column 0 is the
    // key the user edits; column 3 keeps the key as stored, out of reach of the right arrow, which
    // stops at column 2.
    RejillaMemoria rejilla{4};
    VentanaMemoria ventana;
    CatalogoRejilla cat;
    UsuarioRejilla usuario;
    QString celda(int r, int c) const { return rejilla.Texto(r, c); }
    // Picks actions 3 and 4 out of the engine's call log. An empty result says nothing about calls
    // with other actions.
    QList<CatalogoRejilla::Llamada> escrituras() const
    {
        QList<CatalogoRejilla::Llamada> lista;
        for (const auto& l : cat.Llamadas())
            if (l.accion == 3 || l.accion == 4) lista << l;
        return lista;
    }
};

// What a case does on one catalog: its rows before, its steps, and what must hold after.
struct CasoRejilla {
    // Shown only in the failure trace. The test's own name uses the case's index, since a sentence
    // with spaces is not valid there.
    const char* nombre;
    // Runs before the scene exists, so the first load already sees these rows.
    std::function<void(const Catalogo&)> prepara;
    std::function<void(const Catalogo&, EscenaRejilla&, ScriptedUi&)> pasos;
};

// The position of a case is part of its test's name, so inserting one in the middle renames those
// after it.
const QList<CasoRejilla>& casosRejilla()
{
    static const QList<CasoRejilla> lista = {
        {"la clave mas alta bajo el limite propone el limite; en el limite no propone y rechaza el limite + 1",
         [](const Catalogo& c) { c.escribe(c.limite - 1); },
         [](const Catalogo& c, EscenaRejilla& e, ScriptedUi& ui) {
             // The new row takes the highest key plus one: for genres, 98 is stored and 99 is
             // proposed in row 1.
             e.cat.Alta();
             EXPECT_EQ(e.celda(1, 0), QString::number(c.limite));
             // Enter with no editor open takes the proposed key as it stands and moves on to the
             // description.
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("EN EL LIMITE"));
             e.usuario.enter();
             e.usuario.enter(); // leaving the completed row writes it
             EXPECT_EQ(c.clavesGuardadas(), (QList<int>{c.limite - 1, c.limite}));
             e.cat.Alta();
             // The next key would pass the limit (100 for genres), so the cell starts blank and
             // the user has to type one.
             EXPECT_EQ(e.celda(2, 0), QString());
             e.usuario.teclea(QString::number(c.limite + 1));
             e.usuario.enter();
             EXPECT_EQ(ui.messages(), QStringList{c.limiteTexto});
             // The cursor must stay on the key cell: the reopening below happens only if it is
             // still where the refusal left it.
             EXPECT_EQ(e.rejilla.Columna(), 0);
             EXPECT_EQ(c.clavesGuardadas().size(), 2);
             // The key cell's editor opens again on the refused key, all of it selected.
             e.rejilla.abrePendiente();
             EXPECT_TRUE(e.rejilla.editando);
             EXPECT_TRUE(e.rejilla.seleccionada);
             EXPECT_EQ(e.rejilla.edicion, QString::number(c.limite + 1));
             // The refused key lives only in the editor. A cancelled commit stores nothing, so the
             // cell is as blank as before.
             EXPECT_EQ(e.celda(2, 0), QString());
         }},

        {"una clave repetida se rechaza y no se escribe nada",
         [](const Catalogo& c) {
             for (int k : rango(1, 3))
                 c.escribe(k);
         },
         [](const Catalogo& c, EscenaRejilla& e, ScriptedUi& ui) {
             e.cat.Alta();
             EXPECT_EQ(e.celda(3, 0), QStringLiteral("4"));
             // The first character opens the editor empty, so this reads 2 and not 42.
             e.usuario.teclea(QStringLiteral("2"));
             e.usuario.enter();
             EXPECT_EQ(ui.messages(), QStringList{c.duplicado + QStringLiteral("2 anteriormente, Verifique...")});
             EXPECT_TRUE(e.escrituras().isEmpty());
             EXPECT_EQ(c.clavesGuardadas(), rango(1, 3));
             // The proposal survives because the refused commit never reached the cell.
             EXPECT_EQ(e.celda(3, 0), QStringLiteral("4"));
             // The refused key waits selected in the reopened editor: the next key replaces it.
             e.usuario.teclea(QStringLiteral("5"));
             // Had the old text not been selected, the editor would now hold 25.
             EXPECT_EQ(e.rejilla.edicion, QStringLiteral("5"));
             e.usuario.enter();
             e.usuario.teclea(QStringLiteral("NUEVO"));
             e.usuario.enter();
             e.usuario.enter();
             EXPECT_EQ(c.clavesGuardadas(), (QList<int>{1, 2, 3, 5}));
             // Still the one message from the refusal: the accepted key 5 and its description add
             // none.
             EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
         }},

        {"cambiar la clave 7 por 8 envia la anterior 7", [](const Catalogo& c) { c.escribe(7); },
         [](const Catalogo& c, EscenaRejilla& e, ScriptedUi& ui) {
             e.usuario.captura(0, 0, QStringLiteral("8"));
             // Fatal on failure, because first() on an empty list is invalid.
             ASSERT_EQ(e.escrituras().size(), 1);
             // The values go in order: action, new key, previous key, then the parents. For
             // sub-lines that is 3, 8, 7, 5.
             const QVariantList v = e.escrituras().first().valores;
             EXPECT_EQ(v.at(0), 3);
             EXPECT_EQ(v.at(1), 8);
             EXPECT_EQ(v.at(2), 7);
             // Without parents both sides are empty lists, so the same check serves the four
             // catalogs.
             EXPECT_EQ(v.mid(3, c.padres.size()), c.padres);
             EXPECT_EQ(c.clavesGuardadas(), QList<int>{8});
             // The stored key in column 3 follows the change; otherwise a second edit would send 7
             // as the previous key again.
             EXPECT_EQ(e.celda(0, 3), QStringLiteral("8"));
             EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
         }},

        {"una clave que nombran los productos: se rechaza (547) o se pregunta; la clave guardada vuelve",
         [](const Catalogo& c) {
             c.escribe(7);
             c.refiere(7);
         },
         [](const Catalogo& c, EscenaRejilla& e, ScriptedUi& ui) {
             // Answers are queued before the step, as the question comes up inside captura.
             ui.answer(vbNo);
             e.usuario.captura(0, 0, QStringLiteral("8"));
             // Both the visible key and the stored one must be back at 7, or the retry below would
             // start from a key that is not in the table.
             EXPECT_EQ(e.celda(0, 0), QStringLiteral("7"));
             EXPECT_EQ(e.celda(0, 3), QStringLiteral("7"));
             EXPECT_EQ(c.clavesGuardadas(), QList<int>{7});
             EXPECT_EQ(c.productosCon(7), 1);
             ASSERT_EQ(ui.shown().size(), 1) << ui.messages().join(u'|').toStdString();
             // The code tables end here: their one message is the rejection, and there is no Yes
             // to try.
             if (!c.preguntaCambio) {
                 EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("NO PUEDE  ser")));
                 return;
             }
             EXPECT_EQ(ui.shown().first().title, QStringLiteral("CAMBIO"));
             EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("La clave 7 sera cambiada por la clave 8")));
             // Yes carries the new key to the products, in the same transaction.
             ui.answer(vbYes);
             e.usuario.captura(0, 0, QStringLiteral("8"));
             EXPECT_EQ(e.celda(0, 0), QStringLiteral("8"));
             EXPECT_EQ(c.clavesGuardadas(), QList<int>{8});
             // The product count moves from 7 to 8 with the key, so no product is left naming a
             // key that is gone.
             EXPECT_EQ(c.productosCon(8), 1);
             EXPECT_EQ(c.productosCon(7), 0);
         }},

        {"Baja de un renglon sin datos lo quita sin pregunta ni llamada",
         [](const Catalogo& c) {
             for (int k : rango(1, 2))
                 c.escribe(k);
         },
         [](const Catalogo& c, EscenaRejilla& e, ScriptedUi& ui) {
             e.cat.Alta();
             // Alta has proposed 3 here; blanking it leaves a row without data, the condition this
             // case is about.
             e.rejilla.FijaTexto(2, 0, QString());
             e.cat.Baja();
             // Texto also answers an empty string for a row outside the grid, so this holds once
             // row 2 is gone.
             EXPECT_EQ(e.celda(2, 0), QString());
             EXPECT_TRUE(e.escrituras().isEmpty());
             EXPECT_TRUE(ui.messages().isEmpty());
             EXPECT_EQ(c.clavesGuardadas(), rango(1, 2));
         }},
    };
    return lista;
}

// The parameter is a pair of indexes, catalog and case. Parameters are mixed in here and not in
// ProductosDbTest, which the plain TEST_F tests below use directly.
class RejillaCatalogosTest : public ProductosDbTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RejillaCatalogosTest, CasoRejilla)
{
    const Catalogo& c = catalogos().at(std::get<0>(GetParam()));
    const CasoRejilla& caso = casosRejilla().at(std::get<1>(GetParam()));
    SCOPED_TRACE(std::string(c.nombre) + ": " + caso.nombre);
    // Parents, then rows, then the scene: sub-lines need their line in place, and the scene loads
    // on construction.
    c.preparaPadres();
    caso.prepara(c);
    auto escena = std::make_unique<EscenaRejilla>(c);
    caso.pasos(c, *escena, ui);
}

// Range leaves out its end, so the sizes give every valid index: four catalogs by five cases make
// twenty tests, and a new entry in either list is picked up by itself.
INSTANTIATE_TEST_SUITE_P(Catalogos, RejillaCatalogosTest,
                         ::testing::Combine(::testing::Range(0, int(catalogos().size())),
                                            ::testing::Range(0, int(casosRejilla().size()))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // Joins name and index: sublineas_2 is the change of key 7 to 8 on
                             // sub-lines.
                             return std::string(catalogos().at(std::get<0>(info.param)).nombre) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// Relies on lines being the third entry of catalogos().
const Catalogo& lineas()
{
    return catalogos().at(2);
}
const Catalogo& sublineas()
{
    return catalogos().at(3);
}

// A line that products use is not deleted; one with sub-lines goes with them after a second
// question.
TEST_F(ProductosDbTest, DeletingALineAsksTwiceAndTakesItsSubLines)
{
    linea(1);
    linea(2);
    sublinea(2, 5);
    producto(QStringLiteral("P1"), {{QStringLiteral("LIN_Clave"), 1}});
    EscenaRejilla e(lineas());
    e.rejilla.Coloca(0, 0);
    // A single Yes is enough: the second message is the refusal, not another question.
    ui.answer(vbYes);
    e.cat.Baja();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().at(1),
              QStringLiteral("La CAPITULO seleccionada no puede ser eliminada ya que existen productos "
                             "registrados bajo esta CAPITULO. Si desea eliminar la CAPITULO, tendra que "
                             "cambiar o quitar la CAPITULO de los productos relacionados."));
    EXPECT_EQ(e.celda(0, 0), QStringLiteral("1"));

    // Empties the recorded messages, so that at(1) below is again the second one of this deletion.
    ui.clear();
    e.rejilla.Coloca(1, 0);
    // One Yes for the plain question and one for the warning that names the related data.
    ui.answer(vbYes);
    ui.answer(vbYes);
    e.cat.Baja();
    EXPECT_EQ(ui.messages().at(1),
              QStringLiteral("La clave 2 va a ser eliminada incluyendo los datos que se relacionan con dicha "
                             "clave (PARTIDA, , ). ¿DESEA ELIMINAR EL REGISTRO? "));
    EXPECT_EQ(claves(QStringLiteral("GEN_Linea"), QStringLiteral("LIN_Clave")), QList<int>{1});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_SubLinea WHERE LIN_Clave = 2")), 0);
}

// The two lowest levels refuse a row that products carry too, each in its own words.
TEST_F(ProductosDbTest, DeletingALowLevelRowThatProductsCarryIsRefused)
{
    // Set before any scene is opened: the expected messages quote GRUPO and CLASE.
    nombresNiveles(QStringLiteral("CAPITULO"), QStringLiteral("PARTIDA"), QStringLiteral("GRUPO"),
                   QStringLiteral("CLASE"));
    // Each row's key equals its level, 1 to 4, along a single branch. The last check in the loop
    // depends on this.
    linea(1);
    sublinea(1, 2);
    subsublinea(1, 2, 3);
    subsubsublinea(1, 2, 3, 4);
    // One product naming the whole branch is enough to block both levels.
    producto(QStringLiteral("P1"), {{QStringLiteral("LIN_Clave"), 1},
                                    {QStringLiteral("SLI_Clave"), 2},
                                    {QStringLiteral("SSL_Clave"), 3},
                                    {QStringLiteral("SSS_Clave"), 4}});
    // The part both messages share. arg replaces every %1 at once, so one call fills in the
    // level's name in both places; the endings differ and are added per case.
    const QString comun = QStringLiteral(" seleccionado no puede ser eliminado ya que existen productos registrados "
                                         "bajo este(a) %1. Si desea eliminar el registro de %1, tendra que cambiar o "
                                         "quitar ");
    struct Caso {
        int nivel;
        QVariantList padres;
        QString tabla, columna, mensaje;
    };
    const QList<Caso> casos = {
        {3,
         {1, 2},
         QStringLiteral("GEN_SubSubLinea"),
         QStringLiteral("SSL_Clave"),
         QStringLiteral("El registro de GRUPO") + comun.arg(QStringLiteral("GRUPO")) +
             QStringLiteral("el(la) GRUPO de los productos relacionados.")},
        {4,
         {1, 2, 3},
         QStringLiteral("GEN_SubSubSubLinea"),
         QStringLiteral("SSS_Clave"),
         QStringLiteral("El registro de CLASE") + comun.arg(QStringLiteral("CLASE")) +
             QStringLiteral("le registro de CLASE en los productos relacionados.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel);
        // Only definicion and padres are filled in, the two fields EscenaRejilla reads. The other
        // functions stay empty, and calling one would throw.
        Catalogo nivel;
        nivel.definicion = [n = caso.nivel] { return Catalogos::NivelLinea(n); };
        nivel.padres = caso.padres;
        EscenaRejilla e(nivel);
        // Drops the messages of the previous level, so the count of two belongs to this Baja
        // alone.
        ui.clear();
        e.rejilla.Coloca(0, 0);
        ui.answer(vbYes);
        e.cat.Baja();
        ASSERT_EQ(ui.messages().size(), 2);
        EXPECT_EQ(ui.messages().at(1), caso.mensaje);
        // The row is still there: key 3 at level 3, key 4 at level 4.
        EXPECT_EQ(claves(caso.tabla, caso.columna), QList<int>{caso.nivel});
    }
}

// The highest key outlives the window, per parent and only for it.
TEST_F(ProductosDbTest, TheHighestKeyIsKeptPerParent)
{
    linea(40);
    {
        EscenaRejilla e(lineas());
        e.rejilla.Coloca(0, 0);
        ui.answer(vbYes);
        ui.answer(vbYes);
        e.cat.Baja();
        EXPECT_EQ(e.ventana.total, 0);
        // The table is now empty, yet the proposal is 41 and not 1: the deleted 40 still counts as
        // the highest key.
        e.cat.Alta();
        EXPECT_EQ(e.celda(0, 0), QStringLiteral("41"));
    }
    {
        // A new engine and a new grid, so the 41 cannot come from anything the first scene held.
        EscenaRejilla otra(lineas()); // opened again: still 41
        otra.cat.Alta();
        EXPECT_EQ(otra.celda(0, 0), QStringLiteral("41"));
    }
    sublineas().preparaPadres(); // line 6 holds sub-lines up to 99999; line 5 none
    EscenaRejilla seis(sublineas());
    seis.cat.FijaPadres({6});
    seis.cat.Carga();
    EXPECT_EQ(seis.cat.UltimaClave(), 99999);
    EscenaRejilla cinco(sublineas());
    cinco.cat.Alta();
    EXPECT_EQ(cinco.celda(0, 0), QStringLiteral("1"));
}

} // namespace
} // namespace talvero::test
