// The fixed-width imports: the cutters, then each import on a real database, with failures
// injected in the middle of a file.
#include "exchange/traspasos.h"
#include "exchange/procedures.h"

#include "core/db/connection.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::traspasos;

// These checks need no database: each cutter gets one literal record, and the blanks in that
// literal are part of the test, since fields are found by column and not by separator.
TEST(CortesTraspaso, CamposPorPosicion)
{
    // Both positions count from 1 and the end is included, so 2 to 4 of ABCDEF is three
    // characters, BCD.
    EXPECT_EQ(Corta(QStringLiteral("ABCDEF"), 2, 4), QStringLiteral("BCD"));
    EXPECT_EQ(Corta(QStringLiteral("ABC"), 2, 9), QStringLiteral("BC"));      // short line, short field
    EXPECT_EQ(Corta(QStringLiteral("ABC"), 5, 9), QString());                 // past the end, empty
    // An end of -1 means the rest of the line, which suits a last field of no fixed width.
    EXPECT_EQ(Corta(QStringLiteral("ABCDEF"), 4, -1), QStringLiteral("DEF")); // to the end

    // A line key that is zero or blank gives no record at all. The imports below rely on this:
    // such lines are passed over without counting as generated or duplicated.
    EXPECT_FALSE(CortaLinea(QStringLiteral("000 00 NADA")));
    EXPECT_FALSE(CortaLinea(QStringLiteral("    00 NADA")));
    // The line key is in columns 1 to 3, the sub-line in 5 and 6, and the description runs from
    // column 8. The apostrophe of D'ARCY is dropped, not replaced by a space.
    const auto linea = CortaLinea(QStringLiteral("001 00 PAPELERIA D'ARCY"));
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->linea, 1);
    EXPECT_EQ(linea->subLinea, 0);
    EXPECT_EQ(linea->descripcion, QStringLiteral("PAPELERIA DARCY"));
    EXPECT_EQ(CortaLinea(QStringLiteral("001 03 HOJAS"))->subLinea, 3);

    // The code 000123 starts at column 8 and is cut by the three segment masks, two digits each,
    // then joined with blanks: 00 01 23. The description starts at column 24, so the ten blanks
    // before CLIP must stay.
    const auto producto = CortaProducto(QStringLiteral("001 02 000123          CLIP GRANDE"), {"99", "99", "99"});
    ASSERT_TRUE(producto);
    EXPECT_EQ(producto->codigo, QStringLiteral("00 01 23"));
    EXPECT_EQ(producto->subLinea, 2);
    EXPECT_EQ(producto->descripcion, QStringLiteral("CLIP GRANDE"));

    // Each padded field is followed by one blank, so the name starts at column 6, the address at
    // 47, the city at 78, the telephone at 104 and the RFC at 121.
    const QString prov =
        QStringLiteral("0012 %1 %2 %3 %4 %5")
            .arg(QStringLiteral("PAPELERA O'HARA").leftJustified(40), QStringLiteral("AV. 5").leftJustified(30),
                 QStringLiteral("CD. OBREGON, LUR.").leftJustified(25), QStringLiteral("6441234567").leftJustified(16),
                 QStringLiteral("ABC-010203-XY9"));
    const auto proveedor = CortaProveedor(prov);
    ASSERT_TRUE(proveedor);
    EXPECT_EQ(proveedor->clave, 12);
    EXPECT_EQ(proveedor->nombre, QStringLiteral("PAPELERA OHARA"));
    // The ending ", LUR." leaves the city and comes back as the full state name, so one field of
    // the record fills two of the result.
    EXPECT_EQ(proveedor->ciudad, QStringLiteral("CD. OBREGON"));
    EXPECT_EQ(proveedor->estado, QStringLiteral("Lurena"));
    // The hyphens go, which leaves 12 characters, and a blank pads the result to 13. The trailing
    // blank is expected, so trimming it would break this check and the stored value tested further
    // down.
    EXPECT_EQ(proveedor->rfc, QStringLiteral("ABC010203XY9 "));
    // Padding to 77 puts the city at column 78. An ending that is not recognised stays in the city
    // and the state is left empty, and the record may stop there without its later fields.
    const auto otro = CortaProveedor(QStringLiteral("0013 X").leftJustified(77) + QStringLiteral("HERMOSILLO, SON."));
    EXPECT_EQ(otro->ciudad, QStringLiteral("HERMOSILLO, SON."));
    EXPECT_EQ(otro->estado, QString());

    // A personnel record and the message expected for it; an empty message means that the record
    // is accepted.
    struct CasoPersonal {
        const char* linea;
        const char* problema;
    };
    // Columns 1 to 4 hold the key, 5 and 6 the directorate, 7 to 12 the department, and the name
    // follows. The second and third records have only eleven characters before the name, so their
    // department reads 00000P, yet the key is what gets reported: it is checked first.
    const CasoPersonal personal[] = {
        {"000701000010PEREZ, JUAN", ""},
        {"00000100000PEREZ", "La clave especificada debe ser numérica y mayor que cero (0)"},
        {"ABCD0100000PEREZ", "La clave especificada debe ser numérica y mayor que cero (0)"},
        {"0007XX000001PEREZ", "La Dirección especificada debe ser numérica"},
        {"000701ABCDEFPEREZ", "El Departamento especificado debe ser numérica"},
    };
    for (const auto& c : personal)
        EXPECT_EQ(RevisaPersonal(CortaPersonal(QString::fromLatin1(c.linea))), QString::fromUtf8(c.problema))
            << c.linea;
    // Commas are taken out of the name with one blank left between words, whether or not the comma
    // had a blank after it.
    EXPECT_EQ(CortaPersonal(QStringLiteral("000701000010PEREZ, JUAN,LUIS")).nombre, QStringLiteral("PEREZ JUAN LUIS"));

    // An asset record shorter than 298 characters has an empty field 14; the date is reformatted.
    const QString activo = QStringLiteral("A-77").leftJustified(10) + QStringLiteral("ESCRITORIO").leftJustified(80) +
                           QStringLiteral("05/03/2021");
    // The record is 100 characters long, 10 + 80 + 10, and still gives 14 fields. The size is
    // asserted before indexing because reading campos[13] of a shorter list would be out of range.
    const QStringList campos = CortaActivo(activo);
    ASSERT_EQ(campos.size(), 14);
    EXPECT_EQ(campos[0], QStringLiteral("A-77"));
    // The day comes first in the file and the year first in the result: 05/03/2021 is the fifth of
    // March.
    EXPECT_EQ(campos[2], QStringLiteral("2021/03/05"));
    EXPECT_EQ(campos[13], QString());
    // The asset's padding is trimmed, but the person's key stays as text with its leading zeros.
    EXPECT_EQ(CortaAsignacion(QStringLiteral("A-77      0007")),
              qMakePair(QStringLiteral("A-77"), QStringLiteral("0007")));
}

namespace {

// Each test gets its own fixture object, and with it a new temporary directory, so files of the
// same name in two tests do not meet.
class Traspasos : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerExchangeProcedures();
        test::addCompany(gCnn);
        ASSERT_TRUE(dir.isValid());
        // These two names are configurable labels; the confirmation question for the lines import
        // is built from them.
        Parametros.EMP_NomLinea = QStringLiteral("CAPITULO");
        Parametros.EMP_NomSLinea = QStringLiteral("PARTIDA");
    }
    // Writes the lines in Latin-1, one byte per character, so columns and bytes agree. Each line
    // ends in CR LF, the last included, so a list with one empty string gives a file holding just
    // a line end. The file is closed when f goes out of scope, before the caller can import it.
    QString Archivo(const QString& nombre, const QStringList& lineas)
    {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return f.fileName();
    }
    // Returns the first column of the first row as text. The marker for no rows keeps a missing
    // row apart from an empty value.
    QString Valor(const QString& sql)
    {
        db::Recordset rs = gCnn.execute(sql);
        return rs.eof() ? QStringLiteral("<ninguno>") : rs.value(0).toString();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Traspasos, LineasYSublineas)
{
    gCnn.execute("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (9, 'ANTERIOR')");
    const QString ruta = Archivo("CATLINEAS.TXT", {"001 00 MATERIAL D'OFICINA", "001 03 HOJAS", "000 00 SALTADA",
                                                   "001 00 REPETIDA", "002 00 LIMPIEZA"});
    EXPECT_EQ(RutaCatalogo(Traspaso::Lineas, dir.path()), ruta);
    // The answer is queued before the call because Ejecuta asks its question while it runs.
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Lineas, ruta, false), Fin::Terminado);
    EXPECT_EQ(ui.messages().first(), QStringLiteral("Realmente desea correr el proceso de CAPITULO Y PARTIDA ? "));
    // The second button, No, is the default, so pressing Enter without reading does not start the
    // import.
    EXPECT_EQ(ui.shown().first().style, vbYesNo + vbQuestion + vbDefaultButton2);
    // Five records: the one with key 000 is not counted, and the repeated 001 00 counts both among
    // the 4 and as the duplicate.
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("FIN DE PROCESO, SE GENERARON 4 REGISTROS,  Duplicados ignorados :1"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("FIN"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Linea WHERE LIN_Clave = 9"), QStringLiteral("0"));
    // The first record for a key wins; REPETIDA does not overwrite it.
    EXPECT_EQ(Valor("SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = 1"), QStringLiteral("MATERIAL DOFICINA"));
    EXPECT_EQ(Valor("SELECT SLI_Descripcion FROM GEN_SubLinea WHERE LIN_Clave = 1 AND SLI_Clave = 3"),
              QStringLiteral("HOJAS"));

    // No answers No: nothing runs.
    ui.clear();
    ui.answer(vbNo);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Lineas, ruta, false), Fin::Declinado);
    // Just the question was shown, with no closing report. The count depends on the messages
    // having been cleared after the first run.
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(Traspasos, FallaAMitadDeArchivoNoDejaNada)
{
    gCnn.execute("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (9, 'ANTERIOR')");
    // A sub-line of a line nobody has: the file as a whole cannot stand.
    const QString ruta = Archivo("CATLINEAS.TXT", {"001 00 UNO", "077 05 HUERFANA", "002 00 DOS"});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Lineas, ruta, false), Fin::Fallido);
    EXPECT_TRUE(ui.lastMessage().text.endsWith(QStringLiteral("No se importó nada.")))
        << ui.lastMessage().text.toStdString();
    EXPECT_EQ(Valor("SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = 9"), QStringLiteral("ANTERIOR"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Linea WHERE LIN_Clave IN (1, 2)"), QStringLiteral("0"));

    // A missing or empty file is reported and runs nothing: the lines stay.
    for (const QString& r : {dir.filePath("NOHAY.TXT"), Archivo("VACIO.TXT", {""})}) {
        ui.answer(vbYes);
        EXPECT_EQ(Ejecuta(gCnn, Traspaso::Lineas, r, false), Fin::Fallido);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Linea WHERE LIN_Clave = 9"), QStringLiteral("1"));
    }
    // Trying to import a path that does not exist must not create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath("NOHAY.TXT")));
}

TEST_F(Traspasos, ProductosConSusSegmentosYFallaDelBorrado)
{
    // The product import takes its masks from this global, so it has to be set before Ejecuta
    // runs.
    gSegmentosProducto = {"99", "99", "99"};
    gCnn.execute("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion) VALUES (1, 'IVA')");
    gCnn.execute("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion) VALUES (1, 'PESOS')");
    gCnn.execute("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')");
    gCnn.execute("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (1, 'PAPELERIA')");
    gCnn.execute("INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (1, 2, 'HOJAS')");
    const QString ruta =
        Archivo("CATPROD.TXT", {"001 02 000123          HOJA O'FICIO", "000 02 000999          SALTADO",
                                "001 02 000124          CLIP", "001 02 000123          REPETIDO"});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Productos, ruta, false), Fin::Terminado);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("FIN DE PROCESO, SE GENERARON 3 PRODUCTOS,  Duplicados ignorados :1"));
    EXPECT_EQ(Valor("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = '00 01 23'"),
              QStringLiteral("HOJA OFICIO"));
    EXPECT_EQ(Valor("SELECT COUNT(DISTINCT PRD_Clave) FROM GEN_Producto WHERE PRD_Codigo IN ('00 01 23', '00 01 24')"),
              QStringLiteral("2"));
    // Each product stored brings one row for supplier 0, and the duplicate adds none.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM INV_ProveedorProducto WHERE PRO_Clave = 0"), QStringLiteral("2"));

    // A product in use cannot be deleted: the second import changes nothing.
    gCnn.execute("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo) VALUES (1)");
    // This row refers to the product by its code, and that is what blocks the delete at the start
    // of the next import.
    gCnn.execute(
        "INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo) VALUES (1, 1, '00 01 24')");
    const QString otra = Archivo("CATPROD2.TXT", {"001 02 000555          NUEVO"});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Productos, otra, false), Fin::Fallido);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("Los registros que se iban a borrar están en uso")))
        << ui.lastMessage().text.toStdString();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Producto WHERE PRD_Codigo <> ''"), QStringLiteral("2"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Producto WHERE PRD_Codigo = '00 05 55'"), QStringLiteral("0"));
}

// Unlike lines and products, existing suppliers are kept unless the last argument is true.
TEST_F(Traspasos, ProveedoresBorrandoSoloSiSePide)
{
    gCnn.execute("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion) VALUES (1, 'PESOS')");
    gCnn.execute("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (40, 'ANTERIOR')");
    // Each width is the field plus its separating blank: 5 + 41 + 31 puts the city at column 78,
    // as the cutter expects.
    auto linea = [](const char* clave, const char* nombre, const char* ciudad) {
        return QString::fromLatin1(clave).leftJustified(5) + QString::fromLatin1(nombre).leftJustified(41) +
               QStringLiteral("CALLE 1").leftJustified(31) + QString::fromLatin1(ciudad).leftJustified(26) +
               QStringLiteral("555").leftJustified(17) + QStringLiteral("ABC-010203-XY9");
    };
    const QString ruta = Archivo("CATPROV.TXT", {linea("0012", "PAPELERA", "CD. OBREGON, LUR."),
                                                 linea("0000", "NO", "X"), linea("0040", "REPETIDO", "NAVOJOA")});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Proveedores, ruta, false), Fin::Terminado);
    // Here the duplicate is not part of the count: 0012 is the 1, 0000 is skipped, and 0040
    // clashes with the supplier already stored.
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("FIN DE PROCESO, SE GENERARON 1 PROVEEDORES,  Duplicados ignorados :1"));
    EXPECT_EQ(Valor("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = 40"), QStringLiteral("ANTERIOR"));
    // PRO_Pais and PRO_EntidadFed are not in the record; the import fills them in. The blank
    // before the last bar is the padding of the RFC.
    EXPECT_EQ(
        Valor("SELECT PRO_Estado || '|' || PRO_Ciudad || '|' || PRO_Pais || '|' || PRO_RFC || '|' || PRO_EntidadFed "
              "FROM GEN_Proveedor WHERE PRO_Clave = 12"),
        QStringLiteral("Lurena|CD. OBREGON|México|ABC010203XY9 |26"));
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Proveedores, ruta, true), Fin::Terminado);
    // With the old suppliers deleted first, 0040 no longer clashes and the file's name is stored.
    EXPECT_EQ(Valor("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = 40"), QStringLiteral("REPETIDO"));
}

TEST_F(Traspasos, PersonalSeDetieneEnElRegistroMaloSinDejarNada)
{
    gCnn.execute("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (1, 10, 'DIRECCION')");
    QStringList lineas;
    // Six good records, keys 0001 to 0006, come before the bad one, so the failure arrives with
    // valid work ahead of it.
    for (int i = 1; i <= 6; ++i)
        lineas << QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')) + "01000010EMPLEADO " + QString::number(i);
    lineas << "ABCD01000010MALO";
    const QString ruta = Archivo("personal.txt", lineas);
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Personal, ruta, false), Fin::Fallido);
    // The line number counts from 1: six good records, then the bad one at 7.
    EXPECT_TRUE(
        ui.lastMessage().text.startsWith(QStringLiteral("Se encontró un error en el archivo, línea 7\r\nLa clave "
                                                        "especificada debe ser numérica y mayor que cero (0)")));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM GEN_Personal"), QStringLiteral("0"));

    // A directorate and department nobody has, and a repeated key, fail alone.
    const QString buena =
        Archivo("personal2.txt", {"000701000010PEREZ, JUAN", "000802000099SIN DEPTO", "000701000010OTRA VEZ"});
    ui.answer(vbYes);
    // A malformed field stops the whole file, but a well-formed record that the database refuses
    // is only counted as failed, and the rest goes on.
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Personal, buena, false), Fin::Terminado);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("FIN DE PROCESO, SE GENERARON 1 REGISTROS. FALLIDOS 2"));
    EXPECT_EQ(Valor("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = 7"), QStringLiteral("PEREZ JUAN"));
    // The department is stored as the six characters of the file, although the catalogue row was
    // given as 10.
    EXPECT_EQ(Valor("SELECT DYD_ClaveDepa FROM GEN_PersonalDpto WHERE CAT_Clave = 7"), QStringLiteral("000010"));
}

TEST_F(Traspasos, ActivosYAsignacionesConClavesSeguidas)
{
    // New assets are numbered on from the highest key present, so this row makes the first one
    // 121.
    gCnn.execute("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion) VALUES (120, 'ANTERIOR')");
    gCnn.execute("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (7, 'PEREZ')");
    auto activo = [](const char* clave, const char* descripcion, const char* grupo) {
        return QString::fromLatin1(clave).leftJustified(10) + QString::fromLatin1(descripcion).leftJustified(80) +
               QStringLiteral("05/03/2021") + QStringLiteral("1500.50").leftJustified(11) + QString::fromLatin1(grupo);
    };
    // The first record names a group nobody has: it fails and the next takes key 121.
    const QString ruta = Archivo(
        "activos.txt", {activo("A-1", "SILLA", "0909"), activo("A-2", "ESCRITORIO", ""), activo("A-3", "MESA", "")});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Activos, ruta, false), Fin::Terminado);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("FIN DE PROCESO, SE GENERARON 2 REGISTROS. FALLIDOS 1"));
    EXPECT_EQ(Valor("SELECT ACT_Inventario FROM INV_Activo WHERE ACT_Clave = 121"), QStringLiteral("A-2"));
    EXPECT_EQ(Valor("SELECT ACT_Inventario FROM INV_Activo WHERE ACT_Clave = 122"), QStringLiteral("A-3"));
    EXPECT_EQ(Valor("SELECT ACT_Importe FROM INV_Activo WHERE ACT_Clave = 121"), QStringLiteral("1500.5"));
    // Each imported asset gets a row here; asset 120 was inserted directly and has none.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM INV_ActivoAlmacen"), QStringLiteral("2"));

    // One good record, one asset that does not exist, and one person who does not exist.
    const QString asignaciones = Archivo("asigna.txt", {"A-2       0007", "A-9       0007", "A-3       0099"});
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Asignaciones, asignaciones, false), Fin::Terminado);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("FIN DE PROCESO, SE GENERARON 1 REGISTROS. FALLIDOS 2"));
    // The file gives the inventory code A-2, which is resolved to asset key 121, and 0007 is
    // stored as 7.
    EXPECT_EQ(Valor("SELECT INV_Usuario FROM INV_Asigna WHERE INV_Clave = 121"), QStringLiteral("7"));
    // Assigning an asset to a person takes it out of the warehouse table.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 121"), QStringLiteral("0"));

    // Deleting first, when the clerk confirms it: the assignments go, and the file's come back.
    ui.answer(vbYes);
    // Two answers are needed, one for running the process and one for the deletion.
    ui.answer(vbYes);
    EXPECT_EQ(Ejecuta(gCnn, Traspaso::Asignaciones, asignaciones, true), Fin::Terminado);
    // The deletion question is the last but one message, just before the closing report.
    EXPECT_EQ(ui.messages().at(ui.messages().size() - 2), QStringLiteral("¿Desea eliminar los registros existentes?"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM INV_Asigna"), QStringLiteral("1"));
}
