// The activity log and the remembered values.
#include "core/documento/globales_bitacora.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDateTime>

namespace talvero::test {
namespace {

// Checks the activity log and the remembered values by calling GLOBALES and reading the tables
// back through gCnn. Both take the user from gUsuarioID, which SetUp fixes at 17 once the base
// fixture has prepared the database and the core procedures are registered. A test changes that
// variable to act as another user. The scripted interface shows whether a call reported an error.
class BitacoraTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        gUsuarioID = 17;
    }
};

TEST_F(BitacoraTest, RecordTraceWritesOneLineWithTheSessionValues)
{
    // Two seconds of slack at each end, so a stored time with less precision than the clock still
    // falls inside the range.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    GLOBALES::RecordTrace(GLOBALES::bitacora::Requisicion, GLOBALES::bitacora::Proceso,
                          QStringLiteral("Requisicion de Almacen - Procesar -  Folio.  15 Camión 'norte'"));
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, "
                                    "BIT_Descripcion, BIT_NombreComputadora "
                                    "FROM GEN_Bitacora"));
    ASSERT_EQ(rs.recordCount(), 1);
    // The bare 3 here and the 5 below pin the stored numbers of the two constants: renumbering
    // either would change the meaning of rows already saved.
    EXPECT_EQ(rs.value(0).toInt(), 3);
    EXPECT_GE(rs.value(1).toDateTime(), antes);
    EXPECT_LE(rs.value(1).toDateTime(), QDateTime::currentDateTime().addSecs(2));
    EXPECT_EQ(rs.value(2).toInt(), 17);
    EXPECT_EQ(rs.value(3).toInt(), 5);
    EXPECT_EQ(rs.value(4).toString(), QStringLiteral("Requisicion de Almacen - Procesar -  Folio.  15 Camión 'norte'"));
    // The computer name depends on the machine that runs the test, so only its presence is
    // checked.
    EXPECT_FALSE(rs.value(5).toString().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(BitacoraTest, AFailedLogLineIsShownOnceAndTheCallerGoesOn)
{
    // Without its table the insert has to fail; RecordTrace must turn that into one message and
    // return normally.
    gCnn.execute(QStringLiteral("DROP TABLE GEN_Bitacora"));
    GLOBALES::RecordTrace(1, 1, QStringLiteral("Solicitud 5"));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().at(0).title, QStringLiteral("Error in  RecordTrace"));
    // Masked because the style may carry other flags beside the icon.
    EXPECT_EQ(ui.shown().at(0).style & vbCritical, vbCritical);
    EXPECT_FALSE(ui.shown().at(0).text.isEmpty());
}

TEST_F(BitacoraTest, RememberedValuesAreKeptPerUserWindowAndKey)
{
    // The third argument picks the operation: 4 reads, and gives empty text when nothing is
    // stored; 1 stores the value and also returns empty text.
    EXPECT_EQ(GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 4), QString());
    EXPECT_EQ(
        GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 1, QStringLiteral("12")),
        QString());
    // Same user, window and key as the call before, so this replaces "12" instead of adding a row.
    GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 1, QStringLiteral("O'Brien 14"));
    GLOBALES::RecuerdaValor(QStringLiteral("SolAlmacen"), QStringLiteral("DirClave"), 1, QStringLiteral("3"));
    EXPECT_EQ(GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 4),
              QStringLiteral("O'Brien 14"));
    EXPECT_EQ(
        GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 2, QStringLiteral("x")),
        QString());
    gUsuarioID = 18;
    EXPECT_EQ(GLOBALES::RecuerdaValor(QStringLiteral("Solmaterial"), QStringLiteral("DirClave"), 4), QString());

    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT REM_DateLastCaptured FROM GEN_RememberLastCaptured WHERE REM_Form = 'Solmaterial'"));
    // Two values were stored under this window and one row is left, which shows the second
    // overwrote the first.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toDateTime().date(), QDate::currentDate());
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
} // namespace talvero::test
