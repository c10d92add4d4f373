// The companies file: byte-exact reading and rewriting, the reading's edge cases, the backup
// copy and the deletion of a company.
#include "core/sesion/empresas.h"
#include "core/platform/cp1252.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "support/archivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using test::escribeBytes;
using test::leeBytes;

// Runs the reader and writer of the companies file on a temporary folder and compares the result
// byte for byte. Lines are encoded in Windows-1252, loaded into the global list gEmpresas, then
// written back by a save or a deletion. The fixture resets the session around each test because
// gEmpresas and the selected gEmpresa are global. Where questions or messages matter, a ScriptedUi
// is installed first and its answers are queued before the call that asks. This helper builds the
// encrypted user and password fields with the key the file itself uses.
QString cifrado(const QString& texto)
{
    return MenuModulo::EncriptaClave(texto, QLatin1String(kLlaveArchivoEmpresas));
}

class ArchivoEmpresasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Companies left in the global list by an earlier test would change the counts and
        // positions checked here.
        resetSession();
        ASSERT_TRUE(dir.isValid());
        ruta = dir.filePath(QLatin1String(kArchivoEmpresas));
    }
    void TearDown() override { resetSession(); }

    // Writes lines (CR LF) in Windows-1252 and reads them into gEmpresas.
    void lee(const QStringList& lineas)
    {
        // The last line gets its CR LF too, which is the form the writer produces, so whole files
        // can be compared.
        escribeBytes(ruta, cp1252::encode(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        ModInicioSesion::LeeEmpresas(ruta);
    }

    QTemporaryDir dir;
    QString ruta;
};

TEST_F(ArchivoEmpresasTest, ReadingAndRewritingKeepsEveryByte)
{
    // Fields go by position: name, short name, data source, database, numeric key, image, user and
    // password, each closed by a semicolon. The four encrypted texts go into one arg call, which
    // replaces the markers in a single pass; chained calls could take a percent sign inside an
    // encrypted text for a marker.
    const QString lineas =
        QStringLiteral("Comisión de Agua Potable de Peñasco;CAPP;C:\\Datos;capp;3;capp.jpg;%1;%2;\r\n"
                       "Junta Estatal de Caminos;JEC;192.168.0.10:5432;jec;1;default;%3;%4;\r\n")
            .arg(cifrado(QStringLiteral("sa")), cifrado(QStringLiteral("Contraseña#1")),
                 cifrado(QStringLiteral("talvero")), cifrado(QStringLiteral("x'y%z")));
    const QByteArray original = cp1252::encode(lineas);
    ASSERT_TRUE(original.contains("\xF3")); // "ó" as the code page writes it
    escribeBytes(ruta, original);

    ModInicioSesion::LeeEmpresas(ruta);
    ASSERT_EQ(gEmpresas.Count(), 2);
    // The file has CAPP; the lower-case key finds it because keys compare without case.
    const EmpresaPtr capp = gEmpresas.Item(QStringLiteral("capp"));
    ASSERT_TRUE(capp);
    EXPECT_EQ(capp->Nombre, QStringLiteral("Comisión de Agua Potable de Peñasco"));
    EXPECT_EQ(capp->DataSource, QStringLiteral("C:\\Datos"));
    EXPECT_EQ(capp->Clave, 3);
    EXPECT_EQ(capp->Usuario, QStringLiteral("sa"));
    EXPECT_EQ(capp->Contrasena, QStringLiteral("Contraseña#1"));
    // The apostrophe and the percent sign are outside the cipher's alphabet: they come back blank.
    EXPECT_EQ(gEmpresas.Item(2)->Contrasena, QStringLiteral("x y z"));

    ASSERT_TRUE(ModInicioSesion::GrabaEmpresas(ruta));
    // The bytes match even though the second password came back with blanks: encrypting "x y z"
    // gives the same text as encrypting "x'y%z".
    EXPECT_EQ(leeBytes(ruta), original);
    EXPECT_EQ(leeBytes(dir.filePath(QLatin1String(kRespaldoEmpresas))), original);
}

TEST_F(ArchivoEmpresasTest, ShortLinesTakeTheDefaultsAndComeBackCompleted)
{
    // Five fields are the least a line needs here. Image, user and password are absent, so they
    // become "default", "SA" and an empty text.
    lee({QStringLiteral("  Empresa Uno ; UNO ;/srv/datos; uno ;7;")});
    ASSERT_EQ(gEmpresas.Count(), 1);
    const EmpresaPtr e = gEmpresas.Item(1);
    EXPECT_EQ(e->Nombre, QStringLiteral("Empresa Uno"));
    EXPECT_EQ(e->NombreBD, QStringLiteral("uno"));
    EXPECT_EQ(e->ImageFile, QStringLiteral("default"));
    EXPECT_EQ(e->Usuario, QStringLiteral("SA"));
    EXPECT_EQ(e->Contrasena, QString());

    ASSERT_TRUE(ModInicioSesion::GrabaEmpresas(ruta));
    // Rewriting makes the defaults explicit: the user SA is stored encrypted, while the empty
    // password stays an empty field and is not encrypted.
    EXPECT_EQ(
        leeBytes(ruta),
        cp1252::encode(
            QStringLiteral("Empresa Uno;UNO;/srv/datos;uno;7;default;%1;;\r\n").arg(cifrado(QStringLiteral("SA")))));
}

TEST_F(ArchivoEmpresasTest, KeyFieldReadsTheLeadingNumber)
{
    struct Caso {
        const char* campo;
        // Blanks inside the number are skipped, so " 1 2 " gives 12, and reading stops at the
        // first other character, so "9x" gives 9. No leading digit, a minus sign included, gives
        // 0. 32767 is the largest 16-bit signed value; 40000 makes a line unreadable in the next
        // test.
        int clave;
    } casos[] = {{"12", 12}, {" 1 2 ", 12}, {"abc", 0}, {"", 0}, {"-5", 0}, {"9x", 9}, {"32767", 32767}};
    QStringList lineas;
    int n = 0;
    // Short names E1, E2 and so on must differ, or the later lines would be refused as repeated
    // and the positions would no longer match casos.
    for (const Caso& c : casos)
        lineas << QStringLiteral("E;E%1;d;b;%2;").arg(++n).arg(QLatin1String(c.campo));
    lee(lineas);
    ASSERT_EQ(gEmpresas.Count(), int(std::size(casos)));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(gEmpresas.Item(i + 1)->Clave, casos[i].clave) << casos[i].campo;
}

TEST_F(ArchivoEmpresasTest, LinesThatCannotBeReadAreReportedAndKeptInTheirPlaces)
{
    const QStringList lineas{QStringLiteral("Primera;ABC;d;b;1;"),
                             QString(),
                             QStringLiteral("comentario sin separador"),
                             QStringLiteral("Repetida;abc;d;b;2;"),
                             QStringLiteral("Segunda;DEF;d;b;3;"),
                             QStringLiteral("Incompleta;GHI;d;b"),
                             QStringLiteral("Tercera;JKL;d;b;4;"),
                             QStringLiteral("Fuera de rango;MNO;d;b;40000;") + cifrado(QStringLiteral("sa")),
                             QStringLiteral("Cuarta;PQR;d;b;5;")};
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    escribeBytes(ruta, cp1252::encode(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_EQ(ModInicioSesion::LeeEmpresas(ruta), (QList<int>{4, 6, 8}));
    // Reading goes on past them.
    ASSERT_EQ(gEmpresas.Count(), 4);
    EXPECT_EQ(gEmpresas.Item(QStringLiteral("abc"))->Nombre, QStringLiteral("Primera"));
    EXPECT_EQ(gEmpresas.Item(4)->NombreCorto, QStringLiteral("PQR"));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("El archivo Talvero.MNU tiene líneas que no se pudieron leer; se conservan en el "
                             "archivo tal como están:\r\nLínea 4: Repetida (nombre corto repetido)\r\n"
                             "Línea 6: Incompleta\r\nLínea 8: Fuera de rango"));
    EXPECT_EQ(ui.lastMessage().style, vbExclamation);

    // An icon change rewrites the companies and puts every other line back where it stood.
    gEmpresas.Item(QStringLiteral("DEF"))->ImageFile = QStringLiteral("def.jpg");
    ASSERT_TRUE(ModInicioSesion::GrabaEmpresas(ruta));
    QStringList esperadas = lineas;
    // Indexes 0, 4, 6 and 8 are the good lines counted from 0. Section 1 is the short name, which
    // finds the company whose completed line is expected; the other lines must come back as they
    // were.
    for (int i : {0, 4, 6, 8})
        esperadas[i] = ModInicioSesion::LineaEmpresa(*gEmpresas.Item(esperadas[i].section(u';', 1, 1)));
    EXPECT_EQ(cp1252::decode(leeBytes(ruta)), esperadas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(esperadas[4].contains(QStringLiteral(";def.jpg;")));

    // So does a deletion.
    ASSERT_TRUE(ModInicioSesion::SeleccionaEmpresa(QStringLiteral("JKL")));
    // One answer for each of the two questions a deletion asks.
    ui.answer(vbYes);
    ui.answer(vbYes);
    ASSERT_TRUE(ModInicioSesion::EliminaEmpresa(ruta, QStringLiteral("Tercera")));
    esperadas.removeAt(6);
    EXPECT_EQ(cp1252::decode(leeBytes(ruta)), esperadas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(ArchivoEmpresasTest, AFileReadInPartIsNeverWrittenOver)
{
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    // A file that exists but cannot be read (here a folder under its name).
    QDir().mkpath(ruta);
    EXPECT_TRUE(ModInicioSesion::LeeEmpresas(ruta).isEmpty());
    EXPECT_EQ(gEmpresas.Count(), 0);
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("No se pudo leer completo el archivo Talvero.MNU")));
    // The mark belongs to the list, so it outlasts the failed reading and blocks later writes.
    EXPECT_TRUE(gEmpresas.lecturaIncompleta());
    // With a company in the list, the refusal below comes from the mark and not from there being
    // nothing to write. Adding does not lift the mark.
    gEmpresas.Add(QStringLiteral("Nueva"), QStringLiteral("NUEVA"), {}, {}, 1, {}, {}, {}, QStringLiteral("NUEVA"));
    EXPECT_FALSE(ModInicioSesion::GrabaEmpresas(ruta));
    EXPECT_TRUE(QFileInfo(ruta).isDir());
    EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(kRespaldoEmpresas))));

    // A list marked so is refused for a file that reads well too, and for a deletion.
    QDir().rmdir(ruta);
    escribeBytes(ruta, "Primera;UNO;d;b;1;\r\nSegunda;DOS;d;b;2;\r\n");
    const QByteArray antes = leeBytes(ruta);
    ModInicioSesion::SeleccionaEmpresa(QStringLiteral("NUEVA"));
    // Both answers are Yes, so the failure cannot be put down to the clerk declining.
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_FALSE(ModInicioSesion::EliminaEmpresa(ruta, QStringLiteral("Nueva")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se puede Eliminar la Empresa. Contacte a su proveedor"));
    EXPECT_FALSE(ModInicioSesion::GrabaEmpresas(ruta));
    EXPECT_EQ(leeBytes(ruta), antes);
    // The refusal comes before the backup step too: no copy is left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(kRespaldoEmpresas))));
    // Reading afresh lifts it.
    gEmpresas.Clear();
    ModInicioSesion::LeeEmpresas(ruta);
    EXPECT_TRUE(ModInicioSesion::GrabaEmpresas(ruta));
}

TEST_F(ArchivoEmpresasTest, FieldsLoseTheirBlanksButNotTheirTabs)
{
    // Trimming takes spaces from the ends and stops at a tab: "  \tEmpresa Tab\t " becomes
    // "\tEmpresa Tab\t".
    lee({QStringLiteral("  \tEmpresa Tab\t ; TAB\t;\t/srv/datos ; b\t;1; \tlogo.jpg ;")});
    ASSERT_EQ(gEmpresas.Count(), 1);
    const EmpresaPtr e = gEmpresas.Item(1);
    EXPECT_EQ(e->Nombre, QStringLiteral("\tEmpresa Tab\t"));
    EXPECT_EQ(e->NombreCorto, QStringLiteral("TAB\t"));
    EXPECT_EQ(e->DataSource, QStringLiteral("\t/srv/datos"));
    EXPECT_EQ(e->NombreBD, QStringLiteral("b\t"));
    EXPECT_EQ(e->ImageFile, QStringLiteral("\tlogo.jpg"));
    // The tab is part of the key as well, so the plain short name finds nothing and Item returns a
    // null pointer.
    EXPECT_FALSE(gEmpresas.Item(QStringLiteral("TAB")));
}

TEST_F(ArchivoEmpresasTest, AbsentFileGivesNoCompanies)
{
    ModInicioSesion::LeeEmpresas(dir.filePath(QStringLiteral("no-existe.MNU")));
    EXPECT_EQ(gEmpresas.Count(), 0);
    // A failed selection still leaves gEmpresa pointing to a blank company, so callers can read
    // its fields without a null check.
    EXPECT_FALSE(ModInicioSesion::SeleccionaEmpresa(QStringLiteral("X")));
    ASSERT_TRUE(gEmpresa);
    EXPECT_EQ(gEmpresa->Nombre, QString());
    EXPECT_EQ(gEmpresa->Clave, 0);
}

TEST_F(ArchivoEmpresasTest, DeletingAsksTwiceAndRewritesTheRest)
{
    lee({QStringLiteral("Primera;UNO;d;b;1;"), QStringLiteral("Segunda;DOS;d;b;2;"),
         QStringLiteral("Tercera;TRES;d;b;3;")});
    const QByteArray antes = leeBytes(ruta);
    // The company is selected before it is deleted; the selection is checked again afterwards.
    ASSERT_TRUE(ModInicioSesion::SeleccionaEmpresa(QStringLiteral("dos")));

    ScriptedUi ui;
    ScopedUi instalada(&ui);
    ui.answer(vbYes);
    // No to the second question is enough to cancel: list and file stay as they were.
    ui.answer(vbNo);
    EXPECT_FALSE(ModInicioSesion::EliminaEmpresa(ruta, QStringLiteral("Segunda")));
    EXPECT_EQ(gEmpresas.Count(), 3);
    EXPECT_EQ(leeBytes(ruta), antes);
    ASSERT_EQ(ui.shown().size(), 2);
    EXPECT_EQ(ui.shown().at(0).text, QStringLiteral("Desea eliminar: Segunda?"));
    EXPECT_EQ(ui.shown().at(0).title, QStringLiteral("Eliminar empresa"));
    // The second button, No, is the default, so pressing Enter by habit does not delete.
    EXPECT_EQ(ui.shown().at(0).style, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(ui.shown().at(1).text, QStringLiteral("Realmente desea eliminar la empresa del menú ?"));
    EXPECT_EQ(ui.shown().at(1).title, QStringLiteral("Eliminar Empresa"));

    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_TRUE(ModInicioSesion::EliminaEmpresa(ruta, QStringLiteral("Segunda")));
    EXPECT_EQ(gEmpresas.Count(), 2);
    // The deleted company is no longer selected; gEmpresa is blank rather than null.
    EXPECT_EQ(gEmpresa->NombreCorto, QString());
    // The backup holds the file as it was before the deletion, with Segunda still in it.
    EXPECT_EQ(leeBytes(dir.filePath(QLatin1String(kRespaldoEmpresas))), antes);
    const QString ahora = cp1252::decode(leeBytes(ruta));
    // Only the beginnings are compared, because rewriting completes these short lines with the
    // default image and user.
    EXPECT_TRUE(ahora.startsWith(QStringLiteral("Primera;UNO;")));
    EXPECT_TRUE(ahora.contains(QStringLiteral("\r\nTercera;TRES;")));
    EXPECT_FALSE(ahora.contains(QStringLiteral("DOS")));
}

TEST_F(ArchivoEmpresasTest, DeletingWithoutTheFileChangesNothing)
{
    // The company exists in memory only; nothing was written at ruta.
    gEmpresas.Add(QStringLiteral("Sola"), QStringLiteral("SOLA"), {}, {}, 1, {}, {}, {}, QStringLiteral("SOLA"));
    ModInicioSesion::SeleccionaEmpresa(QStringLiteral("SOLA"));
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_FALSE(ModInicioSesion::EliminaEmpresa(ruta, QStringLiteral("Sola")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se puede Eliminar la Empresa. Contacte a su proveedor"));
    // This title ends in a period, unlike that of the second question.
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Eliminar Empresa."));
    // The failed deletion leaves both the list and the selection as they were, so memory does not
    // run ahead of the file.
    EXPECT_EQ(gEmpresas.Count(), 1);
    EXPECT_EQ(gEmpresa->NombreCorto, QStringLiteral("SOLA"));
}

TEST(CollEmpresasTest, KeysCompareWithoutCaseAndIndexesCountFromOne)
{
    CollEmpresas c;
    ASSERT_TRUE(c.Add(QStringLiteral("A"), QStringLiteral("Abc"), {}, {}, 1, {}, {}, {}, QStringLiteral("Abc")));
    // A repeated key is refused whatever its case, and the first company stays.
    EXPECT_FALSE(c.Add(QStringLiteral("B"), QStringLiteral("ABC"), {}, {}, 2, {}, {}, {}, QStringLiteral("ABC")));
    ASSERT_TRUE(c.Add(QStringLiteral("C"), {}, {}, {}, 3, {}, {}, {}, QString())); // no key
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1)->Nombre, QStringLiteral("A"));
    // A company added without a key can still be reached by its position.
    EXPECT_EQ(c.Item(2)->Nombre, QStringLiteral("C"));
    EXPECT_FALSE(c.Item(3));
    // Positions outside 1 to Count give a null pointer, 0 included.
    EXPECT_FALSE(c.Item(0));
    EXPECT_TRUE(c.Remove(QStringLiteral("aBC")));
    EXPECT_FALSE(c.Remove(QStringLiteral("abc")));
    // Removing closes the gap: C moves from position 2 to 1.
    EXPECT_EQ(c.Item(1)->Nombre, QStringLiteral("C"));
}

} // namespace
} // namespace talvero
