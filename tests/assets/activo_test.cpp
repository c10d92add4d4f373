// The asset record's logic on a real company database: keys, the checks of the saves in their
// order, what a save and a change write (in one transaction), the load, the delete, the picture
// file and the label.
#include "activos_fixture.h"

#include "core/base/decimal.h"

#include <QDir>
#include <QFile>

namespace talvero::test {
namespace {

using Activos::Campo;
using Activos::EstadoCarga;

// Both counters are read from what the tables hold, and deleting an asset leaves its numbers in
// use. After assets 1 and 2 are saved and deleted the next key is 3, and custody number 40 on the
// second still makes the next one 41.
TEST_F(ActivosTest, LaClaveNuevaCuentaLosEliminadosYElResguardoEsElMayorMasUno)
{
    // With no assets stored both counters start at 1, not at 0.
    EXPECT_EQ(Activos::SiguienteClave(), 1);
    EXPECT_EQ(Activos::SiguienteResguardo(), 1);
    guardaNuevo(activo(1));
    auto segundo = activo(2);
    segundo.resguardo = 40;
    guardaNuevo(segundo, responsables({1}));
    // Answers are queued before the call that asks. This Yes is for the confirmation inside
    // Elimina.
    ui.answer(vbYes);
    ASSERT_TRUE(Activos::Elimina(activo(1)));
    ui.answer(vbYes);
    // Elimina refuses an asset that still has holders, and asset 2 was saved with holder 1, so the
    // holding has to go before the delete can succeed.
    ejecuta("DELETE FROM INV_Asigna WHERE INV_Clave = 2");
    ASSERT_TRUE(Activos::Elimina(activo(2)));
    EXPECT_EQ(Activos::SiguienteClave(), 3) << "the deleted asset with the highest key still counts";
    EXPECT_EQ(Activos::SiguienteResguardo(), 41);
}

// The custody part of a save, step by step: without holders the asset stands in the warehouse
// (once); with holders it leaves it, and each holder not yet assigned gets the holding and the
// record's line, a holder listed twice or saved again getting nothing more.
TEST_F(ActivosTest, GuardaResguardoDejaElAlmacenOAsignaALosQueFaltan)
{
    // The row is inserted directly, with no custody data, so the two custody functions can be run
    // on their own without Guarda adding a warehouse row first.
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion) VALUES (7, 'SILLA')");
    // The three counts are joined in one list so that a single comparison checks the whole state
    // and a failure prints all of it. Record lines count only under number 40, the one passed to
    // GuardaResguardo below.
    const auto estado = [this] {
        return QStringList{
            QString::number(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 7")),
            QString::number(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Clave = 7")),
            QString::number(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Clave = 7 AND INV_Resguardo = 40"))};
    };
    // The steps run on the same asset without a reset, so their order matters: each expected state
    // builds on the one before. The last step passes only holder 3 and ends with three holdings,
    // because saving a list adds the missing holders and does not remove 1 and 2.
    struct Paso {
        QList<qint32> titulares;
        bool enAlmacen;
        QStringList despues; // warehouse rows, holdings, record lines
    } pasos[] = {{{}, true, {"1", "0", "0"}},
                 {{}, true, {"1", "0", "0"}},
                 {{1, 2, 2}, false, {"0", "2", "2"}},
                 {{1, 2}, false, {"0", "2", "2"}},
                 {{3}, false, {"0", "3", "3"}}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.titulares.size());
        QList<Activos::Responsable> lista;
        for (qint32 t : p.titulares)
            lista << Activos::Responsable{t, {}, {}, {}};
        // The second argument tells whether the asset has holders. The result says whether it
        // stands in the warehouse, not whether a row was added: the second step returns true as
        // well, although the row was already there.
        EXPECT_EQ(Activos::ActualizaAlmacen(7, !lista.isEmpty()), p.enAlmacen);
        Activos::GuardaResguardo(7, 40, lista);
        EXPECT_EQ(estado(), p.despues);
    }
}

// Each refusal must show exactly one message and name the field to focus. Cases that break two
// fields at once fix the order of the checks, since only the first failure may be reported.
TEST_F(ActivosTest, LasNegativasVanEnOrdenYNoEscribenNada)
{
    // cambia spoils a complete asset in one or two places; mensaje and foco are what the first
    // failing check must give back.
    struct Caso {
        const char* nombre;
        std::function<void(Activos::DatosActivo&)> cambia;
        QList<Activos::Responsable> resp;
        QString mensaje;
        Campo foco;
    };
    const QString completar = QStringLiteral("Favor de completar datos...");
    // The first case lacks both the custody number and the description, and the custody check
    // wins. The messages of date, description, group and sub-group are the same text, so for those
    // only the focus tells which check fired.
    const std::vector<Caso> casos = {
        {"responsables sin resguardo y sin descripción", [](auto& a) { a.descripcion.clear(); }, responsables({1}),
         QStringLiteral("Debe indicar el numero de resguardo"), Campo::Resguardo},
        {"sin fecha ni descripción",
         [](auto& a) {
             // Date and description are both missing, and the focus goes to the date: it is
             // checked before the description.
             a.fecha = {};
             a.descripcion.clear();
         },
         {},
         completar,
         Campo::Fecha},
        {"sin descripción", [](auto& a) { a.descripcion = QStringLiteral("   "); }, {}, completar, Campo::Descripcion},
        {"sin grupo",
         [](auto& a) {
             // A missing group also leaves no sub-group. The group must be reported first, as a
             // sub-group is chosen within a group.
             a.grupo = 0;
             a.subgrupo = 0;
         },
         {},
         completar,
         Campo::Grupo},
        {"sin subgrupo", [](auto& a) { a.subgrupo = 0; }, {}, completar, Campo::SubGrupo},
        {"garantía sin vigencia",
         [](auto& a) { a.garantia = true; },
         {},
         QStringLiteral("Debe indicar la Vigencia de la Garantía."),
         Campo::Vigencia},
    };
    // The same refusals hold for a new asset and for a change. Asset 7 is not stored in either
    // pass, so the checks must answer before anything looks for the row.
    for (const bool cambio : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            // The message list is emptied for each case, otherwise the comparison with a single
            // message would also see those of earlier cases.
            ui.clear();
            auto a = activo(7);
            c.cambia(a);
            const auto r = Activos::Guarda(a, c.resp, {}, cambio);
            EXPECT_FALSE(r.guardado);
            EXPECT_EQ(r.foco, c.foco);
            EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
            // Neither the asset nor a log entry may remain. The counts take in the whole tables,
            // so a row written under another key would show up too.
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo"), 0);
            EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora"), 0);
        }
    }
}

// Follows one asset without holders through a new save and a change, checking how typed values are
// turned into stored ones and that the change does not repeat the work of the first save.
TEST_F(ActivosTest, ElNuevoSinResponsablesQuedaEnElAlmacenUnaSolaVez)
{
    auto a = activo(1);
    a.ubicacion = 1;
    a.observacion = QStringLiteral("con teclado y ratón d'origen");
    // The number of pieces is stored only while conjunto is set: 3 pieces are written now, and the
    // change below writes 0 although piezas is still 3.
    a.conjunto = true;
    a.piezas = 3;
    guardaNuevo(a);
    EXPECT_EQ(valor("SELECT ACT_Uso FROM INV_Activo WHERE ACT_Clave = 1").toString(), QString());
    // The fixture types the amount as "18,500.50". Comparing decimals checks that the thousands
    // separator was understood, whatever form the column returns.
    EXPECT_EQ(MenuModulo::NzDecimal(valor("SELECT ACT_Importe FROM INV_Activo WHERE ACT_Clave = 1")),
              *Decimal::parse(QStringLiteral("18500.50")));
    // An asset without a warranty date stores 1 January 1900 instead of Null, so a reader of this
    // column must treat that date as empty.
    EXPECT_EQ(valor("SELECT ACT_Vigencia FROM INV_Activo WHERE ACT_Clave = 1").toDateTime().date(), QDate(1900, 1, 1));
    EXPECT_TRUE(valor("SELECT ACT_Unidad FROM INV_Activo WHERE ACT_Clave = 1").isNull())
        << "an empty key box stores Null";
    EXPECT_TRUE(valor("SELECT ACT_Proveedor FROM INV_Activo WHERE ACT_Clave = 1").isNull());
    // Text is stored in capitals and the apostrophe is replaced by an acute accent: "d'origen"
    // becomes "D´ORIGEN".
    EXPECT_EQ(valor("SELECT ACT_Observacion FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("CON TECLADO Y RATÓN D´ORIGEN"));
    EXPECT_EQ(cuenta("SELECT ACT_Cantidad FROM INV_Activo WHERE ACT_Clave = 1"), 3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);
    // In the log, document 12 is the asset; action 1 is written by a new save, 3 by a change and 2
    // by a delete.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 12 AND BIT_Accion = 1"), 1);

    // A change: no second warehouse row; the pieces go with "Conjunto"; the stored usage stays.
    ejecuta("UPDATE INV_Activo SET ACT_Uso = 'PERSONAL' WHERE ACT_Clave = 1");
    a.conjunto = false;
    ASSERT_TRUE(Activos::Guarda(a, {}, {}, true).guardado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);
    EXPECT_EQ(cuenta("SELECT ACT_Cantidad FROM INV_Activo WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(valor("SELECT ACT_Uso FROM INV_Activo WHERE ACT_Clave = 1").toString(), QStringLiteral("PERSONAL"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 12 AND BIT_Accion = 3"), 1);
}

TEST_F(ActivosTest, LosResponsablesSacanDelAlmacenYNoSeDuplican)
{
    // Saved first without holders, so that there is a warehouse row for the next save to remove.
    guardaNuevo(activo(1));
    auto a = activo(1);
    a.resguardo = 15;
    // Holder 1 is listed twice, yet only two holdings and two record lines may result.
    ASSERT_TRUE(Activos::Guarda(a, responsables({1, 2, 1}), {}, true).guardado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Clave = 1"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = 15 AND INV_Clave = 1"), 2);
    // The same holders in another order add nothing: they are matched by key, not by position in
    // the list.
    ASSERT_TRUE(Activos::Guarda(a, responsables({2, 1}), {}, true).guardado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Clave = 1"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo"), 2);
}

// A repeated serial number alone is accepted. Only when the description matches too does Guarda
// ask, and a No leaves the asset unsaved with the focus on the serial number.
TEST_F(ActivosTest, LaSerieRepetidaPreguntaSoloConLaMismaDescripcion)
{
    auto a = activo(1);
    a.serie = QStringLiteral("SN-100");
    guardaNuevo(a);
    struct Caso {
        const char* descripcion;
        int respuesta; // 0: no question expected
        bool guardado;
    };
    // The first case is saved as asset 2 without a question. The second is refused, so the third
    // tries key 3 again and is saved, which makes three assets with the original one.
    const Caso casos[] = {{"MONITOR DE 24 PULGADAS", 0, true},
                          {"COMPUTADORA DE ESCRITORIO", vbNo, false},
                          {"COMPUTADORA DE ESCRITORIO", vbYes, true}};
    qint32 clave = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        ui.clear();
        auto b = activo(clave, QString::fromUtf8(c.descripcion));
        b.serie = QStringLiteral("SN-100");
        // An answer is queued only where a question is expected, so none is left over for the next
        // case.
        if (c.respuesta) ui.answer(c.respuesta);
        const auto r = Activos::Guarda(b, {}, {}, false);
        EXPECT_EQ(r.guardado, c.guardado);
        EXPECT_EQ(ui.messages().size(), c.respuesta ? 1 : 0);
        if (c.respuesta) {
            EXPECT_EQ(ui.messages().first(),
                      QStringLiteral(" El Activo con descripción: COMPUTADORA DE ESCRITORIO, y Serie: SN-100 ya "
                                     "se encuentra registrado con la clave: 1 ¿Desea continuar? "));
        }
        if (!c.guardado) {
            EXPECT_EQ(r.foco, Campo::Serie);
        }
        // The key advances only after a real save; a refused asset leaves its key free.
        if (r.guardado) ++clave;
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo"), 3);
}

// The asset passes all the checks on its fields and fails only in the database, so this covers the
// rollback and the translation of the database error into a message.
TEST_F(ActivosTest, UnInsertRechazadoNoEscribeNadaYLoDice)
{
    auto a = activo(1);
    // Group 1 has only sub-groups 1 and 2 in the fixture.
    a.subgrupo = 9; // no such sub-group: the foreign key refuses at the commit
    const auto r = Activos::Guarda(a, responsables({}), {}, false);
    EXPECT_FALSE(r.guardado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El activo no se guardó: el grupo, subgrupo, clasificación, ubicación, "
                                         "proveedor o unidad que indica no existe.")});
    // The refusal comes after the rows were written, so the warehouse row and the log entry must
    // be undone together with the asset.
    for (const char* tabla : {"INV_Activo", "INV_ActivoAlmacen", "GEN_Bitacora"})
        EXPECT_EQ(cuenta((QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabla)).toUtf8().constData()),
                  0)
            << tabla;
}

// A new save whose key is already in use does not fail and does not overwrite the stored asset; it
// takes the next key and tells the user.
TEST_F(ActivosTest, UnaClaveTomadaEntretantoPasaALaSiguienteLibre)
{
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion) VALUES (5, 'GUARDADO EN OTRA ESTACION')");
    const auto r = Activos::Guarda(activo(5), {}, {}, false);
    ASSERT_TRUE(r.guardado);
    // The result carries the key really used. A caller must go on with this one and not with the 5
    // it asked for.
    EXPECT_EQ(r.clave, 6);
    EXPECT_EQ(valor("SELECT ACT_Descripcion FROM INV_Activo WHERE ACT_Clave = 6").toString(),
              QStringLiteral("COMPUTADORA DE ESCRITORIO"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "La clave 5 fue ocupada por otra estación; el activo se guardó con la clave 6.")});
}

// The extension is all that follows the first dot of the file name, reduced to letters, digits and
// inner dots.
TEST_F(ActivosTest, LaExtensionGuardaLetrasDigitosYPuntosInteriores)
{
    // "foto.final.jpeg" gives "final.jpeg", since the first dot counts and not the last. A long
    // extension is cut and must not end in a dot, leading dots are dropped, and the case of the
    // letters is kept. In "C:\a.b\foto" the dot belongs to a folder, so there is no extension;
    // both kinds of slash separate folders.
    const std::pair<const char*, const char*> casos[] = {
        {"C:\\fotos\\equipo.jpg", "jpg"},
        {"/tmp/foto.final.jpeg", "final.jpeg"},
        {"foto.muy.larga.extension", "muy.larga"},
        {"sin_extension", ""},
        {"foto...png", "png"},
        {"foto.bmp;rm -rf", "bmprmrf"},
        {"C:\\a.b\\foto", ""},
        {"foto.JPG ", "JPG"},
    };
    for (const auto& [archivo, esperada] : casos)
        EXPECT_EQ(Activos::ExtensionImagen(QString::fromUtf8(archivo)), QString::fromUtf8(esperada)) << archivo;
}

TEST_F(ActivosTest, LaImagenSeGuardaYSeExtraeSoloEnLaCarpetaDelPrograma)
{
    // The source lies in a subfolder, so it cannot be confused with the copy that the load writes
    // directly into the program folder.
    const QString foto = carpeta.filePath(QStringLiteral("origen/foto.final.jpeg"));
    QDir().mkpath(carpeta.filePath(QStringLiteral("origen")));
    QFile f(foto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given explicitly: 3 raw bytes and 17 characters of text make 20. The bytes are
    // not valid text, so a picture handled as a string on its way through the database would come
    // back changed.
    f.write(QByteArray("\xFF\xD8\xFF imagen de prueba", 20));
    f.close();
    ASSERT_TRUE(Activos::Guarda(activo(1), {}, foto, false).guardado);
    EXPECT_EQ(valor("SELECT ACT_ExtensionImagen FROM INV_Activo WHERE ACT_Clave = 1").toString(),
              QStringLiteral("final.jpeg"));

    // Loading an asset also writes its picture to the program folder, under a name made of "Imagen
    // ", the key, a dot and the stored extension.
    const auto carga = Activos::CargaActivo(1, {}, 2);
    ASSERT_EQ(carga.estado, EstadoCarga::Cargado);
    EXPECT_EQ(carga.archivoImagen, QDir(carpeta.path()).filePath(QStringLiteral("Imagen 1.final.jpeg")));
    QFile escrito(carga.archivoImagen);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), QByteArray("\xFF\xD8\xFF imagen de prueba", 20));

    // An unreadable file fails the save with its message and writes nothing.
    ui.clear();
    const auto r = Activos::Guarda(activo(2), {}, carpeta.filePath(QStringLiteral("no-existe.png")), false);
    EXPECT_FALSE(r.guardado);
    EXPECT_EQ(r.foco, Campo::Imagen);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se pudo leer la imagen \"no-existe.png\". El activo no se guardó.")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Clave = 2"), 0);

    // A stored extension crafted to leave the folder writes nothing at all.
    const QString fuera = QDir(carpeta.path()).filePath(QStringLiteral("../q7z"));
    // This path is next to the temporary folder, not in it, so the folder's own cleanup does not
    // cover it. A file left there by an earlier run would make the last check fail.
    QFile::remove(fuera);
    // Joined to the usual name this gives "Imagen 1./../../q7z": the first ".." cancels the
    // "Imagen 1." part and the second leaves the program folder, which leads exactly to fuera.
    ejecuta("UPDATE INV_Activo SET ACT_ExtensionImagen = '/../../q7z' WHERE ACT_Clave = 1");
    // The copy from the first load is removed before the folder is listed, so any file that
    // ExtraeImagen writes, even under the old name, shows up as a difference.
    QFile::remove(carga.archivoImagen);
    const QStringList antes = QDir(carpeta.path()).entryList(QDir::Files);
    EXPECT_TRUE(Activos::ExtraeImagen(1).isEmpty());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), antes);
    EXPECT_FALSE(QFile::exists(fuera));

    // Removing the picture clears both columns on the next change.
    ASSERT_TRUE(Activos::Guarda(activo(1), {}, {}, true).guardado);
    // The change was saved with an empty picture path, and that is what clears the stored picture.
    EXPECT_TRUE(valor("SELECT ACT_Imagen FROM INV_Activo WHERE ACT_Clave = 1").isNull());
    EXPECT_TRUE(valor("SELECT ACT_ExtensionImagen FROM INV_Activo WHERE ACT_Clave = 1").isNull());
}

TEST_F(ActivosTest, LaCargaRechazaEliminadosYBodegaYNoEscribeNada)
{
    guardaNuevo(activo(1));
    guardaNuevo(activo(2));
    auto tercero = activo(3);
    tercero.resguardo = 9;
    guardaNuevo(tercero, responsables({1}));
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave IN (1, 2)");
    // Asset 2 is both deleted and in the storeroom. The storeroom has to be checked first, or the
    // user would be told only that the asset was deleted.
    ejecuta("INSERT INTO INV_Bodega (ACT_Clave, BOD_FechaIngreso, BOD_Motivo) VALUES (2, CURRENT_TIMESTAMP, 'DAÑADO')");
    struct Caso {
        qint32 clave;
        const char* inventario;
        EstadoCarga estado;
        const char* mensaje;
    };
    // An asset is found by its inventory number if one is given, and by its key otherwise: key 0
    // with "INV-3" loads asset 3. Unknown keys give NoEncontrado without a message, since the user
    // may be typing a new asset.
    const Caso casos[] = {
        {1, "", EstadoCarga::Eliminado, "El activo ha sido eliminado"},
        {2, "", EstadoCarga::EnBodega, "El activo se encuentra actualmente en la bodega"},
        {4, "", EstadoCarga::NoEncontrado, nullptr}, // the new-record key loads nothing
        {99, "", EstadoCarga::NoEncontrado, nullptr},
        {3, "0", EstadoCarga::Cargado, nullptr}, // "0" in the inventory box searches by key
        {0, "INV-3", EstadoCarga::Cargado, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        ui.clear();
        // The third argument is the key the next new asset would get, 4 after the three saved
        // above.
        const auto r = Activos::CargaActivo(c.clave, QString::fromUtf8(c.inventario), 4);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(ui.messages(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
    // Holders of an asset without custody number are shown, never deleted by a load.
    ejecuta("UPDATE INV_Activo SET ACT_NResguardo = NULL WHERE ACT_Clave = 3");
    const auto r = Activos::CargaActivo(3, {}, 4);
    ASSERT_EQ(r.estado, EstadoCarga::Cargado);
    ASSERT_EQ(r.responsables.size(), 1);
    // The holder was saved with nothing but a key. Name, directorate and department are looked up
    // in the staff tables on each load.
    EXPECT_EQ(r.responsables.first().nombre, QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(r.responsables.first().direccion, QStringLiteral("DIRECCION DE FINANZAS"));
    EXPECT_EQ(r.responsables.first().departamento, QStringLiteral("DEPTO. DE CONTABILIDAD"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Clave = 3"), 1);
    // The amount comes back with a decimal point and without the thousands separator it was typed
    // with.
    EXPECT_EQ(r.activo.importe, QStringLiteral("18500.50"));
    EXPECT_EQ(r.activo.clasificacion, 1);
}

// Key 1 exists but the typed inventory number belongs to no asset, so the load cannot tell a
// renumbering from a new asset and asks. Yes means a new number for this asset; No means the start
// of a new one.
TEST_F(ActivosTest, UnInventarioNuevoSobreUnActivoPreguntaSiSeCambia)
{
    guardaNuevo(activo(1));
    ejecuta("UPDATE INV_Activo SET ACT_NResguardo = 12 WHERE ACT_Clave = 1");
    ui.answer(vbYes);
    EXPECT_EQ(Activos::CargaActivo(1, QStringLiteral("NUEVO-1"), 2).estado, EstadoCarga::InventarioNuevo);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Desea modificar la clave de Inventario del Activo?")});
    ui.answer(vbNo);
    const auto r = Activos::CargaActivo(1, QStringLiteral("NUEVO-1"), 2);
    EXPECT_EQ(r.estado, EstadoCarga::NoEncontrado);
    // The highest custody number stored is 12, so 13 is proposed for the new asset.
    EXPECT_EQ(r.resguardoPropuesto, 13);
    // Neither answer writes anything; a new inventory number reaches the table only through a
    // save.
    EXPECT_EQ(valor("SELECT ACT_Inventario FROM INV_Activo WHERE ACT_Clave = 1").toString(), QStringLiteral("INV-1"));
}

TEST_F(ActivosTest, LasRamasDeEmpresaDeLaCarga)
{
    guardaNuevo(activo(1));
    // The capture date is moved to the past because limited editing depends on it; asset 2 keeps
    // the one its own save gave it.
    ejecuta("UPDATE INV_Activo SET ACT_FechaCaptura = ? WHERE ACT_Clave = 1",
            {QDateTime(QDate(2020, 1, 2), QTime(0, 0))});
    auto a = activo(2);
    a.resguardo = 3;
    guardaNuevo(a, responsables({1})); // held: its classification stays unless the company allows it
    struct Caso {
        const char* encabezado;
        const char* lista;
        bool enlace;
        bool limitadaAyer, limitadaHoy, clasificacionRetenido;
    };
    // Editing is limited only for the older asset, with VELASMO in the heading and the accounting
    // link on; turning the link off in the second case lifts the limit. Reclassifying a held asset
    // depends on the list name instead, which must contain the whole "DE PRAVELIA": "Pravelia Agua
    // Potable" does not qualify.
    const Caso casos[] = {
        {"MUNICIPIO DE VELASMO", "Velasmo", true, true, false, false},
        {"MUNICIPIO DE VELASMO", "Velasmo", false, false, false, false},
        {"MUNICIPIO DE PRUEBA", "Pravelia Agua Potable", true, false, false, false},
        {"MUNICIPIO DE PRUEBA", "Sistema de Agua de Pravelia", true, false, false, true}, // "DE PRAVELIA"
        {"MUNICIPIO DE PRUEBA", "Municipio de Orquilo", false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.encabezado) + " / " + c.lista);
        // The heading and the name in the company list are separate values and decide different
        // branches, so each case sets both.
        DBINSGRAL.CIANOM = QString::fromUtf8(c.encabezado);
        gEmpresa->Nombre = QString::fromUtf8(c.lista);
        Parametros.EMP_EnlaceContable = c.enlace;
        EXPECT_EQ(Activos::CargaActivo(1, {}, 3).edicionLimitada, c.limitadaAyer);
        EXPECT_EQ(Activos::CargaActivo(2, {}, 3).edicionLimitada, c.limitadaHoy);
        EXPECT_EQ(Activos::CargaActivo(2, {}, 3).clasificacionHabilitada, c.clasificacionRetenido);
        EXPECT_TRUE(Activos::CargaActivo(1, {}, 3).clasificacionHabilitada)
            << "an asset in the warehouse may be reclassified";
    }
}

// A delete only marks the row. It needs an asset without holders and a confirmed question, and it
// replaces the asset's date with the day of the delete.
TEST_F(ActivosTest, ElBorradoSeNiegaConResponsablesYGuardaLaFecha)
{
    auto a = activo(1);
    a.resguardo = 4;
    guardaNuevo(a, responsables({2}));
    // Holder 2 still has the asset, so the delete is refused whatever the user would answer.
    EXPECT_FALSE(Activos::Elimina(a));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("VERIFICAR ACCIÓN"));
    ejecuta("DELETE FROM INV_Asigna");
    ui.answer(vbNo);
    EXPECT_FALSE(Activos::Elimina(a));
    // After a No the asset must remain unmarked.
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 0);
    ui.answer(vbYes);
    EXPECT_TRUE(Activos::Elimina(a));
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 1);
    EXPECT_EQ(valor("SELECT ACT_Fecha FROM INV_Activo WHERE ACT_Clave = 1").toDateTime().date(), QDate::currentDate());
    // The log text is built from the key, the custody number and the description, so the entry can
    // be read without the asset.
    EXPECT_EQ(valor("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 12 AND BIT_Accion = 2").toString(),
              QStringLiteral("Activo 1 Resg: 4 Desc: COMPUTADORA DE ESCRITORIO"));
}

// Offers the holders already registered under a custody number when another asset is given the
// same one.
TEST_F(ActivosTest, LosResponsablesDeUnResguardoVienenDeOtrosActivos)
{
    auto a = activo(1);
    a.resguardo = 8;
    guardaNuevo(a, responsables({1, 2}));
    // Asset 1 is the only one with number 8. Asked for asset 1 itself the list is empty, as its
    // own holders do not count; asked for asset 2 it returns both.
    EXPECT_TRUE(Activos::ResponsablesDelResguardo(8, 1).isEmpty());
    // Custody number 0 means none, so it matches no holders.
    EXPECT_TRUE(Activos::ResponsablesDelResguardo(0, 2).isEmpty());
    const auto lista = Activos::ResponsablesDelResguardo(8, 2);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.at(0).clave, 1);
    EXPECT_EQ(lista.at(1).nombre, QStringLiteral("LUIS SOTO"));
}

TEST_F(ActivosTest, LaEtiquetaLlevaSieteLineasConElMargen)
{
    Parametros.PAR_EspaciosInicioEtiquetaActivo = 2;
    Parametros.PAR_IdDoctoEtiquetaActivo = QStringLiteral("INV-ACT");
    Parametros.PAR_EtiquetaActivo1 = QStringLiteral("MUNICIPIO");
    Parametros.PAR_EtiquetaActivo2 = QStringLiteral("PATRIMONIO");
    auto a = activo(1);
    a.serie = QStringLiteral("SN1");
    // The lines run from the document id through the two fixed texts, description with brand,
    // model and serial number to the inventory number, each after a margin of 2 spaces. The
    // description is cut to fit: here 13 characters, "COMPUTADORA D", remain before ",DELL".
    EXPECT_EQ(Activos::LineasEtiqueta(a),
              (QStringList{"  INV-ACT", "  MUNICIPIO", "  PATRIMONIO", "  COMPUTADORA D,DELL", "  OPTIPLEX 7010",
                           "  S/N: SN1", "  INV-1"}));
    // A short description is neither cut nor padded; the comma follows it directly.
    a.descripcion = QStringLiteral("SILLA");
    EXPECT_EQ(Activos::LineasEtiqueta(a).at(3), QStringLiteral("  SILLA,DELL"));
}

} // namespace
} // namespace talvero::test
