// Menus.xml and the menu tables on a real company database: the shipped file, the version check
// at login, the import in both modes with its purge, the export round trip, and the failures
// that must be said (and must leave the tables as they were).
#include "menu_fixture.h"

#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/despachador.h"
#include "mainwin/menumodulo_menus.h"
#include "mainwin/menuxml.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace MenuModulo;

// One entry of a test file.
struct Entrada {
    int id, posicion;
    QString nombre;
    int padre, nivel;
    QString interno;
    // A QVariant, so that a test can also write an entry whose description is null.
    QVariant descripcion = QString();
};

class MenuArchivoTest : public test::MenuDbTest {
protected:
    // Each row has 27 values in the order of MenusXml::Columnas(): 17 for the menu entry, then 10
    // with the version and the appearance, which are repeated in every row. A changed column list
    // needs the same change here. Without nombre each call overwrites the same Menus.xml, so a
    // test that needs two files at once must name one of them.
    QString escribe(const QList<Entrada>& entradas, int version, const QString& nombre = "Menus.xml")
    {
        QList<QVariantList> filas;
        for (const Entrada& e : entradas)
            filas.append({e.id,      e.posicion, e.nombre, e.padre, e.nivel, QVariant(), QVariant(), e.descripcion,
                          e.interno, e.nombre,   0,        0,       0,       0,          0,          0,
                          false,     version,    "Tahoma", 255,     0,       16777215,   8421504,    false,
                          true,      30,         24});
        const QString ruta = dir.filePath(nombre);
        // f is closed when the function returns, so the bytes are on disk before the caller hands
        // the path to the import.
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(MenusXml::Escribe(MenusXml::Columnas(), filas));
        return ruta;
    }

    // Gives the first column of the first row as a number, so it serves for single values such as
    // a position as well as for counts. A null value reads as 0.
    qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return gCnn.execute(sql, valores).value(0).toLongLong();
    }
    int version() { return int(cuenta("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales")); }
    QString caption(int id)
    {
        return gCnn.execute("SELECT Menu_Nombre FROM AU_OpcionesMenu WHERE Menu_ID = ?", {id}).value(0).toString();
    }
    QSet<int> ids()
    {
        QSet<int> s;
        for (db::Recordset rs = gCnn.execute("SELECT Menu_ID FROM AU_OpcionesMenu"); !rs.eof(); rs.moveNext())
            s.insert(rs.value(0).toInt());
        return s;
    }
    // The right is stored encrypted under the menu id followed by the user id: for user 7 and menu
    // 13 the key is "137". The stored text is thus tied to its own row.
    void derecho(int usuario, int menu, const QString& acceso)
    {
        gCnn.execute("INSERT INTO AU_DerechosUsuario (Usuario_ID, Menu_ID, Usuario_Acceso) VALUES (?, ?, ?)",
                     {usuario, menu, EncriptaClave(acceso, QString::number(menu) + QString::number(usuario))});
    }

    // A small menu: bar 1 with the catalogs menu 2 (two options) and the option 20 on the bar.
    QList<Entrada> base()
    {
        // Tests change entries by index: [2] is option 10 and [3] is option 11. Entries added here
        // belong at the end, or those tests would change another option.
        return {{1, 1, "Principal", 0, 0, ""},
                {2, 1, "Catálogos", 1, 1, ""},
                {10, 1, "Productos", 2, 2, "Productos1"},
                {11, 2, "Proveedores", 2, 2, "MantProv1"},
                {20, 2, "Salir", 1, 1, "SALIR"}};
    }
};

TEST_F(MenuArchivoTest, ShippedFileGivesANewCompanyTheWholeMenu)
{
    const QString archivo = test::sourcePath("dist/Menus.xml");
    EXPECT_EQ(VerificaVersionMenus("Talvero", archivo), EstadoMenus::Listo);
    EXPECT_TRUE(ui.shown().isEmpty()) << ui.messages().join('\n').toStdString(); // no question on a first login

    MenusXml::Lectura l = MenusXml::Lee(archivo);
    ASSERT_EQ(l.estado, MenusXml::Lectura::Estado::Leido);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AU_OpcionesMenu"), l.filas.recordCount());
    // Any row would do for the version, as each one carries it, but the cursor must stand on a row
    // before a value is read.
    l.filas.moveFirst();
    EXPECT_EQ(version(), l.filas.value("OpcionesMenu_Version").toInt());
    EXPECT_GE(version(), 1);

    // Every option key of the dispatcher sits once in the menu bar, under a caption.
    QMap<QString, int> enMenu;
    // Positive ids are the menu bar. The quick-launch buttons have negative ids and repeat the
    // internal name of the option they start, so counting them too would give 2 for such a key.
    for (db::Recordset rs =
             gCnn.execute("SELECT Menu_NombreInterno, Menu_Nombre FROM AU_OpcionesMenu WHERE Menu_ID > 0 "
                          "AND Menu_NombreInterno <> ''");
         !rs.eof(); rs.moveNext()) {
        ++enMenu[rs.value(0).toString().toUpper()];
        EXPECT_FALSE(rs.value(1).toString().trimmed().isEmpty());
    }
    // A key missing from the menu reads as 0 and a repeated one as 2 or more, so one comparison
    // catches both.
    for (const Despachador::Opcion& o : Despachador::Tabla())
        EXPECT_EQ(enMenu.value(o.clave.toUpper()), 1) << o.clave.toStdString();
    // Besides them, the main window's own items (the cheque-stage reports), once each.
    int propios = 0;
    for (auto it = enMenu.cbegin(); it != enMenu.cend(); ++it)
        if (!Despachador::VentanaDeItemPrincipal(it.key()).isEmpty()) {
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
            ++propios;
        }
    EXPECT_EQ(propios, 2);
    // Together with the checks above this closes the other direction: a menu entry whose internal
    // name neither the dispatcher nor the main window knows would make enMenu larger than the sum.
    EXPECT_EQ(enMenu.size(), Despachador::Tabla().size() + propios);
    // The quick-launch bar's buttons bring their pictures.
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM AU_OpcionesMenu WHERE Menu_ID < 0 AND Menu_Imagen IS NOT NULL"), 0);
}

TEST_F(MenuArchivoTest, ExportAndImportRoundTrip)
{
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", test::sourcePath("dist/Menus.xml")));
    // Texts typed in the menu editor are data, whatever they hold.
    const QString raro = "Recepción d'Almacén & <Compras> \"1\"\tfin'; DROP TABLE AU_OpcionesMenu; --";
    // The tab and the line break are the hard part. An XML reader turns a literal tab or line
    // break inside an attribute into a space, so both come back only if the writer escapes them.
    // The quotes and the semicolon must reach the database as values, not as part of a statement.
    gCnn.execute("UPDATE AU_OpcionesMenu SET Menu_Nombre = ?, Menu_Descripcion = ? WHERE Menu_ID = 2",
                 {raro, "línea 1\nlínea 2"});

    const QString exportado = dir.filePath("exportado.xml");
    ASSERT_EQ(ExportaMenusXML(exportado), ResultadoExportacion::Escrito);
    MenusXml::Lectura antes = MenusXml::Lee(exportado);
    ASSERT_EQ(antes.estado, MenusXml::Lectura::Estado::Leido);

    // Into an empty menu table, then out again: the same file.
    gCnn.execute("DELETE FROM AU_OpcionesMenu");
    // The general options are emptied too, so that the version and appearance in the second export
    // can come only from the imported file.
    gCnn.execute("DELETE FROM AU_OpcionesGenerales");
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", exportado));
    EXPECT_EQ(caption(2), raro);
    const QString otraVez = dir.filePath("otra.xml");
    ASSERT_EQ(ExportaMenusXML(otraVez), ResultadoExportacion::Escrito);
    QFile a(exportado), b(otraVez);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // Comparing bytes also requires that the export writes rows and attributes in a fixed order.
    EXPECT_EQ(a.readAll(), b.readAll());

    // And every value of the shipped file came through.
    MenusXml::Lectura original = MenusXml::Lee(test::sourcePath("dist/Menus.xml"));
    // Rows are paired by Menu_ID, so the shipped file may list them in another order than the
    // export does.
    QMap<int, QVariantList> porId;
    for (antes.filas.moveFirst(); !antes.filas.eof(); antes.filas.moveNext()) {
        QVariantList fila;
        for (const auto& c : MenusXml::Columnas())
            fila.append(antes.filas.value(c.nombre));
        porId.insert(antes.filas.value("Menu_ID").toInt(), fila);
    }
    // A repeated id would overwrite its earlier row in the map and leave the count short.
    ASSERT_EQ(porId.size(), original.filas.recordCount());
    for (original.filas.moveFirst(); !original.filas.eof(); original.filas.moveNext()) {
        const int id = original.filas.value("Menu_ID").toInt();
        // Entry 2 was given new texts above and can no longer match the shipped file.
        if (id == 2) continue;
        for (int i = 0; i < MenusXml::Columnas().size(); ++i) {
            const QString col = MenusXml::Columnas()[i].nombre;
            const QVariant v = original.filas.value(col);
            // An id missing from the export gives a null here instead of an invalid access, and so
            // shows as a mismatch in the columns that hold a value.
            const QVariant w = porId.value(id).value(i);
            if (v.isNull()) // a Null text of the file is kept as an empty text
                EXPECT_TRUE(w.isNull() || w.toString().isEmpty()) << id << ' ' << col.toStdString();
            else
                EXPECT_EQ(v, w) << id << ' ' << col.toStdString();
        }
    }
}

TEST_F(MenuArchivoTest, EmptyTablesExportNothing)
{
    const QString ruta = dir.filePath("nada.xml");
    // Having nothing to export is a result of its own, and it leaves no file behind that a later
    // import could pick up.
    EXPECT_EQ(ExportaMenusXML(ruta), ResultadoExportacion::Vacio);
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(MenuArchivoTest, NewerFileIsOfferedAtEachLoginUntilAccepted)
{
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 1)));
    // Stands for a company that arranged its own menu: the update must keep this 7 although the
    // new file says 1.
    gCnn.execute("UPDATE AU_OpcionesMenu SET Menu_Posicion = 7 WHERE Menu_ID = 11");
    QList<Entrada> nuevo = base();
    nuevo[3].nombre = "Proveedores y contratistas";
    nuevo[3].posicion = 1;
    nuevo.append({12, 1, "Unidades", 2, 2, "UNIDINV1"}); // the file's position is not kept in mode 2
    const QString archivo = escribe(nuevo, 2);

    ui.answer(vbNo);
    EXPECT_EQ(VerificaVersionMenus("Talvero", archivo), EstadoMenus::Listo);
    EXPECT_EQ(ui.messages(), QStringList{kPreguntaMenus});
    EXPECT_EQ(ui.lastMessage().style, vbYesNo + vbQuestion);
    // Refusing leaves the stored version at 1, still below the file's 2, and that is why the next
    // check asks again.
    EXPECT_EQ(version(), 1);
    EXPECT_FALSE(ids().contains(12));

    ui.clear();
    ui.answer(vbYes);
    EXPECT_EQ(VerificaVersionMenus("Talvero", archivo), EstadoMenus::Listo);
    EXPECT_EQ(ui.messages(), QStringList{kPreguntaMenus});
    EXPECT_EQ(version(), 2);
    EXPECT_EQ(caption(11), "Proveedores y contratistas");
    // Mode 2 takes the new caption but keeps the company's position. The new option 12 goes after
    // the highest position under its parent: options 10 and 11 stand at 1 and 7, so it gets 8 and
    // not the file's 1.
    EXPECT_EQ(cuenta("SELECT Menu_Posicion FROM AU_OpcionesMenu WHERE Menu_ID = 11"), 7);
    EXPECT_EQ(cuenta("SELECT Menu_Posicion FROM AU_OpcionesMenu WHERE Menu_ID = 12"), 8);
    // The appearance is the company's own in mode 2: only the version changes.
    EXPECT_EQ(gCnn.execute("SELECT OpcionesMenu_FontName FROM AU_OpcionesGenerales").value(0).toString(), "Tahoma");

    // Equal or older files ask nothing.
    ui.clear();
    EXPECT_EQ(VerificaVersionMenus("Talvero", archivo), EstadoMenus::Listo);
    // Written under another name, so that the version 2 file is not overwritten. The tables are at
    // 2 by now: one file is equal, the other lower.
    EXPECT_EQ(VerificaVersionMenus("Talvero", escribe(base(), 1, "viejo.xml")), EstadoMenus::Listo);
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(MenuArchivoTest, ModeOneRestoresTheFileAndItsAppearance)
{
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 3)));
    gCnn.execute("UPDATE AU_OpcionesMenu SET Menu_Nombre = 'Mío', Menu_Posicion = 9 WHERE Menu_ID = 10");
    // The stored version 9 is above the file's 3. Mode 1 imports all the same and sets it back to
    // 3, since it restores the file and does not depend on the file being newer.
    gCnn.execute("UPDATE AU_OpcionesGenerales SET OpcionesMenu_FontName = 'Courier', OpcionesMenu_Version = 9");
    QList<Entrada> conNulo = base();
    // A null description must not stop the import; it reads back as an empty text.
    conNulo[2].descripcion = QVariant();
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(conNulo, 3)));
    EXPECT_EQ(caption(10), "Productos");
    EXPECT_EQ(cuenta("SELECT Menu_Posicion FROM AU_OpcionesMenu WHERE Menu_ID = 10"), 1);
    EXPECT_EQ(gCnn.execute("SELECT Menu_Descripcion FROM AU_OpcionesMenu WHERE Menu_ID = 10").value(0).toString(), "");
    db::Recordset g = gCnn.execute("SELECT * FROM AU_OpcionesGenerales");
    EXPECT_EQ(g.value("OpcionesMenu_Version").toInt(), 3);
    EXPECT_EQ(g.value("OpcionesMenu_FontName").toString(), "Tahoma");
    // The expected values are those that escribe puts in each row: 255, true read back as 1, and
    // 30.
    EXPECT_EQ(g.value("OpcionesMenu_ColorFondo").toLongLong(), 255);
    EXPECT_EQ(g.value("OpcionesMenu_FontStyle").toInt(), 1);
    EXPECT_EQ(g.value("OpcionesMenu_AnchoBarraInicio").toInt(), 30);
    // The second import replaces the general options; another row would leave two versions to
    // choose from.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AU_OpcionesGenerales"), 1);
}

TEST_F(MenuArchivoTest, RemovedOptionsGoWithTheirRightsAndQuickLaunchButtons)
{
    QList<Entrada> conRapida = base();
    conRapida.append({13, 3, "Almacenes", 2, 2, "Inventario1"});
    conRapida.append({-1, 1, "Barra de inicio rápido ", 0, 0, ""});
    // A button is tied to its option by the internal name, not by the id: -2 belongs to option 13
    // through Inventario1, and -3 to option 10 through Productos1.
    conRapida.append({-2, 1, "Almacenes", -1, 1, "Inventario1"});
    conRapida.append({-3, 2, "Productos", -1, 1, "Productos1"});
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(conRapida, 1)));
    // Rights for a removed option, for its button and for an option that stays; the last one shows
    // that the purge does not take too much.
    derecho(7, 13, "PERMITIR");
    derecho(7, -2, "PERMITIR");
    derecho(7, 10, "PERMITIR");
    // A local entry the file never had, placed where the file has nothing (a level-0 bar).
    gCnn.execute("INSERT INTO AU_OpcionesMenu (Menu_ID, Menu_Nombre, Menu_Padre, Menu_Nivel) VALUES (5, "
                 "'Local', 0, 0)");

    // The new file drops option 13 and moves option 11 under the bar: mode 2 looks only at the
    // menu bar, and takes with it the quick-launch buttons of what it removes.
    QList<Entrada> sin13 = base();
    // Index 3 is option 11, which passes from menu 2 at level 2 to the bar at level 1.
    sin13[3].padre = 1;
    sin13[3].nivel = 1;
    ASSERT_TRUE(ImportaMenusXML(2, "Talvero", escribe(sin13, 2)));
    // Option 13 goes, and button -2 with it. Buttons -1 and -3 stay although the new file has no
    // negative ids, because option 10 is still there. The local entry 5 also stays, as the file
    // has nothing to set against it.
    EXPECT_EQ(ids(), (QSet<int>{1, 2, 5, 10, 11, 20, -1, -3}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AU_DerechosUsuario WHERE Menu_ID IN (13, -2)"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AU_DerechosUsuario WHERE Menu_ID = 10"), 1);
    // Option 11 came back at its new place (mode 2 adds it after the bar's last entry).
    EXPECT_EQ(cuenta("SELECT Menu_Padre FROM AU_OpcionesMenu WHERE Menu_ID = 11"), 1);
    // The bar already holds menu 2 at position 1 and option 20 at position 2, so option 11 gets 3;
    // its position in the file is 2.
    EXPECT_EQ(cuenta("SELECT Menu_Posicion FROM AU_OpcionesMenu WHERE Menu_ID = 11"), 3);

    // Mode 1 also weighs the quick-launch side: a button the file holds with another option goes.
    QList<Entrada> otraRapida = sin13;
    otraRapida.append({-1, 1, "Barra de inicio rápido ", 0, 0, ""});
    // The id -3 is kept but now starts SALIR instead of Productos1, so it counts as another
    // button.
    otraRapida.append({-3, 1, "Salir", -1, 1, "SALIR"});
    // A button only this company has. Its option still exists, so it is the file's lack of the
    // button that removes it in mode 1.
    gCnn.execute("INSERT INTO AU_OpcionesMenu (Menu_ID, Menu_Nombre, Menu_Padre, Menu_Nivel, Menu_NombreInterno) "
                 "VALUES (-40, 'Lejana', -1, 1, 'Productos1')");
    derecho(7, -3, "PERMITIR");
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(otraRapida, 2)));
    EXPECT_EQ(caption(-3), "Salir");
    // The right was granted for Productos1. Had it stayed on the id, user 7 would hold it for
    // SALIR without anyone granting it.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AU_DerechosUsuario WHERE Menu_ID = -3"), 0);
    EXPECT_FALSE(ids().contains(-40));
}

TEST_F(MenuArchivoTest, MissingOrForeignFile)
{
    // With a menu at hand a missing file is harmless; without one the session cannot go on.
    EXPECT_EQ(VerificaVersionMenus("Talvero", dir.filePath("no-existe.xml")), EstadoMenus::SinMenu);
    EXPECT_EQ(ui.messages(),
              QStringList{"No hay opciones de menú, favor de solicitar a su distribuidor el archivo Menus.xml"});
    EXPECT_EQ(ui.lastMessage().style, vbCritical);

    const QString ajeno = dir.filePath("ajeno.xml");
    // The first 17 columns describe the entry. Without the rest the file has no version to
    // compare, and it is refused as belonging to another version of the system.
    QList<MenusXml::Columna> columnas = MenusXml::Columnas().mid(0, 17); // no general options
    QFile f(ajeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MenusXml::Escribe(columnas, {{1, 1, "Principal", 0, 0}}));
    // f lives until the end of the test, so it must be closed here for the check to find the whole
    // content.
    f.close();
    const QString mensaje =
        "La versión del archivo Menus.xml no corresponde con la versión actual del sistema, favor de "
        "solicitar a su distribuidor la versión actualizada";
    ui.clear();
    EXPECT_EQ(VerificaVersionMenus("Talvero", ajeno), EstadoMenus::SinMenu);
    EXPECT_EQ(ui.messages(), QStringList{mensaje});

    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 1)));
    ui.clear();
    // The same missing file as at the start, now with a menu in the tables: nothing is said and
    // the session goes on. The foreign file is still reported, but it no longer stops the login.
    EXPECT_EQ(VerificaVersionMenus("Talvero", dir.filePath("no-existe.xml")), EstadoMenus::Listo);
    EXPECT_TRUE(ui.shown().isEmpty());
    EXPECT_EQ(VerificaVersionMenus("Talvero", ajeno), EstadoMenus::Listo);
    EXPECT_EQ(ui.messages(), QStringList{mensaje});
    EXPECT_EQ(ids().size(), 5);
}

TEST_F(MenuArchivoTest, FailingImportSaysSoAndChangesNothing)
{
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 1)));
    // The rights table gone: the purge of option 11 cannot finish.
    gCnn.execute("DROP TABLE AU_DerechosUsuario");
    QList<Entrada> sin11 = base();
    // Leaves option 11 out and does not move option 10, which is still at index 2 for the next
    // line.
    sin11.removeAt(3);
    sin11[2].nombre = "Productos nuevos";
    EXPECT_FALSE(ImportaMenusXML(1, "Talvero", escribe(sin11, 5)));
    ASSERT_EQ(ui.messages().size(), 1);
    // Only the start is compared, so the test does not depend on any detail that follows it.
    EXPECT_TRUE(ui.messages()[0].startsWith(
        "No se pudieron importar las opciones de menú de Menus.xml; el menú queda como estaba."))
        << ui.messages()[0].toStdString();
    // The import is all or nothing. The version, the new caption of option 10 and the removal of
    // option 11 belong to one change, and the failing step has to undo whatever was done before
    // it.
    EXPECT_EQ(version(), 1);
    EXPECT_EQ(caption(10), "Productos");
    EXPECT_TRUE(ids().contains(11));
}

TEST_F(MenuArchivoTest, ARowBeforeItsColumnsIsRefusedAndChangesNothing)
{
    // The smallest such file, and one whose row comes before the general options' columns.
    const QByteArray minimo =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:z='#RowsetSchema'><s:Schema/><z:row/>"
        "<s:AttributeType name='OpcionesMenu_Version'/></xml>";
    // With no rows the writer gives just the columns. The row is then put in when the menu columns
    // are declared but the general options are not, so Menu_ID and Menu_Nombre are known and only
    // the order is wrong.
    QByteArray adelantado = MenusXml::Escribe(MenusXml::Columnas(), {});
    adelantado.replace("<s:AttributeType name='OpcionesMenu_Version'",
                       "<z:row Menu_ID='99' Menu_Nombre='Intrusa'/><s:AttributeType name='OpcionesMenu_Version'");
    // If the replacement found nothing, the text would be an ordinary file without rows and the
    // loop would test something else.
    ASSERT_TRUE(adelantado.contains("Intrusa"));

    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 1)));
    for (const QByteArray& contenido : {minimo, adelantado}) {
        const MenusXml::Lectura l = MenusXml::LeeTexto(contenido);
        EXPECT_EQ(l.estado, MenusXml::Lectura::Estado::NoAbre);
        EXPECT_EQ(l.detalle, "hay registros antes de la declaración de sus columnas");

        const QString ruta = dir.filePath("Menus.xml");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        f.close();
        // Messages accumulate, and the comparison below expects exactly one for each content.
        ui.clear();
        // At login the menu at hand serves; the restore button says why the file is refused.
        EXPECT_EQ(VerificaVersionMenus("Talvero", ruta), EstadoMenus::Listo);
        EXPECT_TRUE(ui.shown().isEmpty());
        EXPECT_FALSE(ImportaMenusXML(1, "Talvero", ruta));
        EXPECT_EQ(ui.messages(), QStringList{"No se pudo leer el archivo " + ruta +
                                             ":\nhay registros antes de la declaración de sus columnas"});
        EXPECT_EQ(version(), 1);
        // Entry 99 of the second content must not have come in: the file is refused as a whole,
        // not row by row.
        EXPECT_EQ(ids(), (QSet<int>{1, 2, 10, 11, 20}));
    }
    // Columns declared again after the rows are refused too.
    QByteArray tardio = MenusXml::Escribe(MenusXml::Columnas(), {{1, 1, "Principal", 0, 0}});
    tardio.replace("</rs:data>", "</rs:data><s:Schema><s:AttributeType name='Otra'/></s:Schema>");
    EXPECT_EQ(MenusXml::LeeTexto(tardio).estado, MenusXml::Lectura::Estado::NoAbre);
}

TEST_F(MenuArchivoTest, NextPositionUnderAParent)
{
    // With no entries under a parent the first position is 1. After the import, menu 2 holds
    // positions 1 and 2, and so does bar 1, so both give 3. Parent 99 does not exist and is
    // treated like an empty one.
    EXPECT_EQ(SiguientePosicionMenu(2), 1);
    ASSERT_TRUE(ImportaMenusXML(1, "Talvero", escribe(base(), 1)));
    EXPECT_EQ(SiguientePosicionMenu(2), 3);
    EXPECT_EQ(SiguientePosicionMenu(1), 3);
    EXPECT_EQ(SiguientePosicionMenu(99), 1);
}

// Needs no fixture: the reader works on bytes alone, without a database.
TEST(MenusXmlFormato, ReadsWhatAnotherWriterPersists)
{
    // Double quotes, a pending insert block, base64 data, an encoded name and absent values.
    const QByteArray xml =
        R"(<xml xmlns:s="uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882" xmlns:dt="uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"
 xmlns:rs="urn:schemas-microsoft-com:rowset" xmlns:z="#RowsetSchema">
<s:Schema id="RowsetSchema"><s:ElementType name="row" content="eltOnly">
 <s:AttributeType name="Menu_ID" rs:number="1"><s:datatype dt:type="int" dt:maxLength="4"/></s:AttributeType>
 <s:AttributeType name="c1" rs:name="Menu Nombre" rs:number="2"><s:datatype dt:type="string" dt:maxLength="100"/></s:AttributeType>
 <s:AttributeType name="Menu_Imagen" rs:number="3"><s:datatype dt:type="bin.base64"/></s:AttributeType>
 <s:AttributeType name="Menu_BeginGroup" rs:number="4"><s:datatype dt:type="boolean"/></s:AttributeType>
 <s:extends type="rs:rowbase"/></s:ElementType></s:Schema>
<rs:data><z:row Menu_ID="-3" c1="Salir &amp; cerrar" Menu_BeginGroup="True"/>
<rs:insert><z:row Menu_ID="4" Menu_Imagen="QUJD" Menu_BeginGroup="False"/></rs:insert></rs:data></xml>)";
    MenusXml::Lectura l = MenusXml::LeeTexto(xml);
    ASSERT_EQ(l.estado, MenusXml::Lectura::Estado::Leido);
    // The row inside rs:insert counts like the one outside it, and they keep the order of the
    // text.
    ASSERT_EQ(l.filas.recordCount(), 2);
    // Columns are found in any case, and an int column gives a 64-bit number.
    EXPECT_EQ(l.filas.value("menu_id"), QVariant(qlonglong(-3)));
    // The attribute is called c1, but its column goes by rs:name, and the entity &amp; comes back
    // as a plain &.
    EXPECT_EQ(l.filas.value("Menu Nombre"), QVariant("Salir & cerrar"));
    // The first row has no such attribute, and an absent attribute is read as null, not as empty
    // data.
    EXPECT_TRUE(l.filas.value("Menu_Imagen").isNull());
    EXPECT_EQ(l.filas.value("Menu_BeginGroup"), QVariant(true));
    l.filas.moveNext();
    // The bytes arrive decoded: base64 QUJD is the three bytes ABC.
    EXPECT_EQ(l.filas.value("Menu_Imagen"), QVariant(QByteArray("ABC")));
    EXPECT_EQ(l.filas.value("Menu_BeginGroup"), QVariant(false));

    // A well-formed text without a schema and one cut off inside a tag both end in the same state,
    // which the caller can test without handling an exception.
    for (const char* malo : {"", "<xml>sin esquema</xml>", "<xml><s:Schema"})
        EXPECT_EQ(MenusXml::LeeTexto(malo).estado, MenusXml::Lectura::Estado::NoAbre) << malo;
}

} // namespace
} // namespace talvero
