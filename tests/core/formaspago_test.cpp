// The payment forms every company starts with, seeded at login into an empty COM_FormaPago.
#include "core/db/dberror.h"
#include "core/acceso/login.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

class FormasPagoTest : public test::CompanyDbTest {
protected:
    QStringList formas()
    {
        QStringList out;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT PAG_Descripcion FROM COM_FormaPago ORDER BY PAG_FormaPago"));
             !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
};

TEST_F(FormasPagoTest, AllFiveOrNone)
{
    // A rule of the site's database that the third form breaks: the first two must not stay.
    gCnn.execute(QStringLiteral("CREATE UNIQUE INDEX FormaPago_Unica ON COM_FormaPago (PAG_Porcentaje, PAG_Plazo)"));
    EXPECT_THROW(Login::SiembraFormasPago(), db::DbError);
    EXPECT_TRUE(formas().isEmpty());
    EXPECT_EQ(gCnn.transactionLevel(), 0);

    gCnn.execute(QStringLiteral("DROP INDEX FormaPago_Unica"));
    Login::SiembraFormasPago();
    EXPECT_EQ(formas(),
              (QStringList{QStringLiteral("NO DEFINIDA"), QStringLiteral("CREDITO"), QStringLiteral("ESTIMACION"),
                           QStringLiteral("CONTADO"), QStringLiteral("ANTICIPO")}));
    // A table with rows is left alone.
    gCnn.execute(QStringLiteral("DELETE FROM COM_FormaPago WHERE PAG_FormaPago > 1"));
    Login::SiembraFormasPago();
    EXPECT_EQ(formas(), QStringList{QStringLiteral("NO DEFINIDA")});
}

} // namespace
} // namespace talvero
