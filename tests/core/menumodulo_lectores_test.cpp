// Typed-number conversions, null-safe field readers and the small path and warehouse helpers.
#include "core/db/dberror.h"
#include "core/db/recordset.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "support/testdb.h"
#include "support/decimales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace talvero;
using namespace talvero::MenuModulo;

namespace {

using talvero::test::D;

// Sets an environment variable for one test.
class ScopedEnv {
public:
    // The old value is saved in the initialisers, before the body changes anything. A null string
    // removes the variable, while an empty one that is not null sets it to nothing.
    ScopedEnv(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    // Puts back the earlier state, removing the variable if it did not exist, so that a later test
    // does not find it set to an empty value.
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers pass a literal.
    const char* name_;
    // Needed because qgetenv returns an empty array both for a missing variable and for an empty
    // one.
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(MenuModuloLectoresTest, TypedTextsToNumbersWithinRange)
{
    struct Case {
        const char* text;
        int entero;
        int byte;
        qint64 largo;
    };
    // Inside this test the name hides the decimal helper D of the other tests.
    constexpr int D = 99; // the default, when the number is out of range
    // Halves go to the even number: 12.5 gives 12 and 13.5 gives 14. The range is checked before
    // rounding, so 32767.4 is already too large for ValEntero although it would round to 32767.
    // Text that is no number gives 0 and not the default, blanks between digits are skipped, and
    // &HFFFF is read as a signed 16-bit value, -1.
    const Case cases[] = {
        {"12.5", 12, 12, 12},     {"13.5", 14, 14, 14},
        {"abc", 0, 0, 0},         {"32767", 32767, D, 32767},
        {"32768", D, D, 32768},   {"-32768", -32768, D, -32768},
        {"-32769", D, D, -32769}, {"32767.4", D, D, 32767},
        {"32767.6", D, D, 32768}, {"-1", -1, D, -1},
        {"255", 255, 255, 255},   {"256", 256, D, 256},
        {"0.5", 0, 0, 0},         {"7 5", 75, 75, 75},
        {"&HFFFF", -1, D, -1},    {"2147483647", D, D, 2147483647},
        {"2147483648", D, D, D},  {"-2147483648", D, D, -2147483648LL},
        {"1E40", D, D, D},        {"1E-70", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ValEntero(text, D), c.entero);
        EXPECT_EQ(ValByte(text, D), c.byte);
        EXPECT_EQ(ValLargo(text, D), c.largo);
    }
    EXPECT_EQ(ValDoble(u"1.25", -1), 1.25);
    EXPECT_EQ(ValDoble(u"1.7976931348623E+308", -1), 1.7976931348623E+308);
    // Still a valid double, but beyond the limit that ValDoble accepts, so the default comes back;
    // the line above holds the largest value tried that passes.
    EXPECT_EQ(ValDoble(u"1.79769313486231E+308", -1), -1);
    EXPECT_EQ(ValDoble(u"-1E400", -1), -1);
    EXPECT_EQ(ValDoble(u"x", -1), 0);
}

TEST(MenuModuloLectoresTest, NullSafeReaders)
{
    const QVariant null;
    // The default is returned as given, blanks included; only a value that was read is trimmed.
    EXPECT_EQ(NzTexto(null, QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(NzTexto(QStringLiteral("  abc ")), QStringLiteral("abc"));
    EXPECT_EQ(NzTexto(QVariant::fromValue(D("115.9900"))), QStringLiteral("115.99"));
    EXPECT_EQ(NzTexto(QVariant(qlonglong(5))), QStringLiteral("5"));
    // A date at midnight is written without its time.
    EXPECT_EQ(NzTexto(QDateTime(QDate(2024, 1, 31), QTime(0, 0))), QStringLiteral("31/01/2024"));

    const QDateTime fallback(QDate(1900, 1, 1), QTime(0, 0));
    const QDateTime jan31(QDate(2024, 1, 31), QTime(0, 0));
    EXPECT_EQ(NzFecha(null, fallback), fallback);
    EXPECT_EQ(NzFecha(jan31, fallback), jan31);
    // A date with no time is taken as midnight, so it equals the date-time of the line above.
    EXPECT_EQ(NzFecha(QDate(2024, 1, 31), fallback), jan31);
    EXPECT_EQ(NzFecha(QStringLiteral(" 31/01/2024 "), fallback), jan31);
    EXPECT_EQ(NzFecha(QStringLiteral("2024-01-31 10:30:00"), fallback), QDateTime(QDate(2024, 1, 31), QTime(10, 30)));
    EXPECT_EQ(NzFecha(QStringLiteral("no es fecha"), fallback), fallback);

    EXPECT_EQ(NzLargo(null, 9), 9);
    EXPECT_EQ(NzLargo(QStringLiteral("7 5"), 9), 75);
    EXPECT_EQ(NzLargo(QVariant::fromValue(D("12.5")), 9), 12);
    // 3000000000 is above 2147483647, the largest 32-bit value, so the default is returned instead
    // of a wrapped number.
    EXPECT_EQ(NzLargo(QVariant(qlonglong(3000000000LL)), 9), 9);
    EXPECT_EQ(NzEntero(QStringLiteral("40000"), 9), 9);
    EXPECT_EQ(NzEntero(QVariant(qlonglong(-7)), 9), -7);
    EXPECT_EQ(NzByte(QVariant(300), 9), 9);
    EXPECT_EQ(NzDoble(QStringLiteral("1.25"), 9), 1.25);
    EXPECT_EQ(NzDoble(QVariant(1e20), 9), 1e20);

    EXPECT_EQ(NzDecimal(null, Decimal(3)), Decimal(3));
    EXPECT_EQ(NzDecimal(QVariant::fromValue(D("115.99"))), D("115.99"));
    // The double becomes the decimal one would write, 0.1, and not the long expansion of its
    // binary value.
    EXPECT_EQ(NzDecimal(QVariant(0.1)), D("0.1"));
    // Reading stops at the comma, so a thousands separator cuts the number to 1.
    EXPECT_EQ(NzDecimal(QStringLiteral("1,234")), Decimal(1));
}

TEST(MenuModuloLectoresTest, YesNoValuesReadTrueForMinusOneAndOne)
{
    struct Case {
        QVariant value;
        bool expected;
    };
    // Only true, 1 and -1 count as yes, whatever the numeric type. Any other number is no, and so
    // is the text "1".
    const Case cases[] = {
        {QVariant(true), true},
        {QVariant(-1), true},
        {QVariant(1), true},
        {QVariant(qlonglong(1)), true},
        {QVariant::fromValue(Decimal(-1)), true},
        {QVariant(false), false},
        {QVariant(0), false},
        {QVariant(2), false},
        {QVariant(), false},
        {QVariant(QStringLiteral("1")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(NzBooleano(c.value), c.expected);
        // The flag is 1 for yes even when the value read was -1, so it can be stored or added up
        // directly.
        EXPECT_EQ(NzBandera(c.value), c.expected ? 1 : 0);
    }
}

TEST(MenuModuloLectoresTest, JoinsPathsWithEitherSeparator)
{
    resetSession();
    // The separator follows the one the folder already uses, and none is added when the folder
    // ends in one.
    EXPECT_EQ(CombinaRuta(QStringLiteral("a.txt"), QStringLiteral("C:\\datos")), QStringLiteral("C:\\datos\\a.txt"));
    EXPECT_EQ(CombinaRuta(QStringLiteral("a.txt"), QStringLiteral("C:\\datos\\")), QStringLiteral("C:\\datos\\a.txt"));
    EXPECT_EQ(CombinaRuta(QStringLiteral("a.txt"), QStringLiteral("/srv/talvero")),
              QStringLiteral("/srv/talvero/a.txt"));
    EXPECT_EQ(CombinaRuta(QStringLiteral("a.txt"), QStringLiteral("/srv/talvero/")),
              QStringLiteral("/srv/talvero/a.txt"));
    gDirectorioPrograma = QStringLiteral("/opt/talvero/");
    // Without a folder the path is built on the program's own directory, which is why that global
    // is set just above.
    EXPECT_EQ(CombinaRuta(QStringLiteral("a.txt"), QString()), QStringLiteral("/opt/talvero/a.txt"));
    resetSession();
}

TEST(MenuModuloLectoresTest, WarehouseOfTheSessionUser)
{
    resetSession();
    ScriptedUi ui;
    ScopedUi scoped(&ui);
    gAlmacenUsuario = 3;
    // Warehouse 0 is accepted for a user tied to warehouse 3, and so is his own.
    EXPECT_TRUE(ValidaAlmacenUsuario(0));
    EXPECT_TRUE(ValidaAlmacenUsuario(3));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(ValidaAlmacenUsuario(4));
    ASSERT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "El usuario no esta autorizado para modificar, consultar o procesar documentos en este almacén")});
    EXPECT_EQ(ui.lastMessage().style, vbInformation);
    // A user with warehouse 0 is tied to none, so the warehouse refused a moment ago is now
    // accepted.
    gAlmacenUsuario = 0;
    EXPECT_TRUE(ValidaAlmacenUsuario(4));
    // Still the one message from the refusal: an accepted warehouse says nothing.
    EXPECT_EQ(ui.messages().size(), 1);
    resetSession();
}

TEST(MenuModuloLectoresTest, TemporaryFolderOfTheMenuImagesIsPrivateAndFresh)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Moves the temporary folder into one that this test owns, so the real one is neither read nor
    // written.
    ScopedEnv temp("temp", dir.path());
    // Another user prepares the fixed path the pictures once went to: a link to his own folder.
    QTemporaryDir ajena;
    ASSERT_TRUE(ajena.isValid());
    ASSERT_TRUE(QFile::link(ajena.path(), dir.filePath(QStringLiteral("Talvero"))));

    const QString carpeta = CarpetaTemporal(QStringLiteral("Talvero"));
    // The layout is the temporary folder, then a folder whose name starts with "Talvero-", then
    // the one asked for. The middle one carries the permissions.
    const QString privada = QFileInfo(carpeta).path();
    EXPECT_EQ(QFileInfo(privada).path(), dir.path());
    EXPECT_TRUE(QFileInfo(privada).fileName().startsWith(QStringLiteral("Talvero-")));
    EXPECT_EQ(QFileInfo(carpeta).fileName(), QStringLiteral("Talvero"));
    EXPECT_FALSE(QFileInfo(carpeta).isSymLink());
    // Masks out the owner's bits, so that only reading and writing by the group or by others can
    // make this differ from empty.
    EXPECT_EQ(QFile::permissions(privada) &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(CreaCarpetaTemporal(QStringLiteral("Talvero")));
    EXPECT_TRUE(CreaCarpetaTemporal(QStringLiteral("Talvero"))); // already there
    const QString imagen = RutaImagenMenu(QStringLiteral("Talvero"), -3, QStringLiteral("bmp"));
    EXPECT_EQ(imagen, carpeta + QStringLiteral("/-3.bmp"));
    QFile archivo(imagen);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("BM");
    archivo.close();
    // The picture was written under the same name as the link, so an empty folder behind the link
    // proves that it was not followed.
    EXPECT_TRUE(QDir(ajena.path()).isEmpty());
    // The menu editor's folder is a sub-folder of the same private folder.
    EXPECT_EQ(QFileInfo(CarpetaTemporal(QStringLiteral("TempImagenesCatMenu"))).path(), privada);
}

TEST(MenuModuloLectoresTest, ClosesAnOpenRecordset)
{
    // Built in memory with one column and one row, so no database is needed to have an open
    // recordset.
    db::Recordset rs({QStringLiteral("a")}, {{QVariant(1)}});
    ASSERT_TRUE(rs.isOpen());
    CierraRecordset(rs);
    EXPECT_FALSE(rs.isOpen());
    CierraRecordset(rs); // closing twice is harmless
    // A recordset that was never opened has to be accepted as well, so callers can close without
    // asking first.
    db::Recordset never;
    CierraRecordset(never);
    EXPECT_FALSE(never.isOpen());
}

// These tests need the open gCnn that the company fixture provides, which the plain tests above do
// without.
class MenuModuloLectoresDbTest : public test::CompanyDbTest {};

TEST_F(MenuModuloLectoresDbTest, CountsTheRowsOfATable)
{
    gCnn.execute(QStringLiteral("CREATE TABLE cuenta_prueba (n INTEGER)"));
    EXPECT_EQ(CuentaRegistros(QStringLiteral("cuenta_prueba")), 0);
    for (int i = 0; i < 3; ++i)
        gCnn.execute(QStringLiteral("INSERT INTO cuenta_prueba (n) VALUES (?)"), {i});
    EXPECT_EQ(CuentaRegistros(QStringLiteral("cuenta_prueba")), 3);
    // A missing table raises the database error instead of counting as 0, so the caller can tell
    // it from an empty one.
    EXPECT_THROW(CuentaRegistros(QStringLiteral("no_existe")), db::DbError);
}
