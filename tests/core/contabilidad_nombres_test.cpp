// Names of accounts, cost centres and beneficiaries read from the stand-in accounting database,
// on both engines.
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace ModContabilidad;

class NombresContablesTest : public test::EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        // Four groups for accounts and two for cost centres: the keys below, such as 5121 001 001
        // 002 and 01 002, have to fit these masks.
        conta->mascaras(QStringLiteral("XXXX XXX XXX XXX"), QStringLiteral("XX XXX"));
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES"), false);
        conta->cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false, "D", false, {},
                      QStringLiteral("Materiales de administración, emisión de documentos"));
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"), false);
        // The long name is three blanks, not missing, so that the fallback to the short name HOJAS
        // can be tested.
        conta->cuenta(QStringLiteral("5121 001 001 002"), QStringLiteral("HOJAS"), true, "D", false, {},
                      QStringLiteral("   "));
        conta->ccosto(QStringLiteral("01 002"), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
        // The first tax id is stored with a leading blank and the second without; the directory
        // test looks up both without it.
        conta->ejecuta(QStringLiteral("INSERT INTO Directorio (DIR_CVE, DIR_NOM, DIR_RFC) VALUES "
                                      "(10, 'PAPELERA DEL NORTE SA DE CV', ' PNO010101AB1'), "
                                      "(11, 'JUAN PÉREZ LÓPEZ', 'PELJ800101AB1')"));
    }
};

TEST_F(NombresContablesTest, AccountNamesAtTheCompanysPrintingLevel)
{
    struct Caso {
        // Number of account groups to keep, 0 for the account's own name. Level 2 cuts 5121 001
        // 001 002 to 5121 001; 5121 alone is shorter than that and keeps its own name.
        int nivel;
        const char* cuenta;
        QString nombre;
    } casos[] = {
        {0, "5121 001 001 002", QStringLiteral("HOJAS")},
        {2, "5121 001 001 002", QStringLiteral("MATERIALES DE ADMINISTRACIÓN")},
        {2, "5121 001", QStringLiteral("MATERIALES DE ADMINISTRACIÓN")},
        {2, "5121", QStringLiteral("MATERIALES")},
        {2, " 5121 001 001 ", QStringLiteral("MATERIALES DE ADMINISTRACIÓN")},
        {0, "9999", QString()},
    };
    for (const Caso& c : casos) {
        // The level stays set after the loop: the last case leaves 0, which the long-name checks
        // below run with.
        Parametros.EMP_NivelImprimirNombreCta = c.nivel;
        EXPECT_EQ(NombreCuenta(QString::fromUtf8(c.cuenta)), c.nombre) << c.nivel << " " << c.cuenta;
    }
    EXPECT_FALSE(gCnnContable.isOpen());
    EXPECT_EQ(NombreLargoCuenta(QStringLiteral("5121 001")),
              QStringLiteral("Materiales de administración, emisión de documentos"));
    EXPECT_EQ(NombreLargoCuenta(QStringLiteral("5121 001 001 002")), QStringLiteral("HOJAS")); // blank long name
    EXPECT_EQ(NombreLargoCuenta(QStringLiteral("9999")), QString());
    EXPECT_EQ(NombreCCosto(QStringLiteral("01 002")), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(NombreCCosto(QStringLiteral("01 009")), QString());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(NombresContablesTest, DirectoryByKeyAndByTaxId)
{
    EXPECT_EQ(NombreDirectorio(10), QStringLiteral("PAPELERA DEL NORTE SA DE CV"));
    EXPECT_EQ(NombreDirectorio(99), QString());
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("PNO010101AB1")), 10);  // a company's: stored with a blank
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("PELJ800101AB1")), 11); // a person's: as typed
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("XAXX010101000")), 0);
    // If the quotes ended the SQL literal, the condition could hold for stored rows and bring back
    // a key; 0 shows that the text is compared whole.
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("' OR '1'='1")), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(NombresContablesTest, TwinsOnAnOpenConnectionAnswerTheSameAndLeaveItOpen)
{
    AbreConexionContable();
    ASSERT_TRUE(gCnnContable.isOpen());
    EXPECT_EQ(NombreCuentaEnConexion(QStringLiteral("5121 001 001")), QStringLiteral("PAPELERÍA"));
    // This account was stored without a long name, so the short one is the answer.
    EXPECT_EQ(NombreLargoCuentaEnConexion(QStringLiteral("5121 001 001")), QStringLiteral("PAPELERÍA"));
    EXPECT_EQ(NombreCCostoEnConexion(QStringLiteral("01 002")), QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(NombreDirectorioEnConexion(11), QStringLiteral("JUAN PÉREZ LÓPEZ"));
    EXPECT_TRUE(gCnnContable.isOpen());
    CierraConexionContable();
}

TEST_F(NombresContablesTest, WithoutTheLinkNamesAreEmpty)
{
    // The account and tax id asked for below are both in the database, so the empty answers come
    // from the cleared setting and not from missing rows.
    Parametros.EMP_DBaseContableCta.clear();
    EXPECT_EQ(NombreCuenta(QStringLiteral("5121")), QString());
    EXPECT_EQ(ClaveDirectorioPorRFC(QStringLiteral("PELJ800101AB1")), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
} // namespace talvero
