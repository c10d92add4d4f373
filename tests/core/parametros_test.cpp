// Company parameters read from a fresh company database, their defaults, the Null that stops
// the read, and the heading data.
#include "core/sesion/parametros.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

// Writes settings rows through gCnn, reads them into the shared Parametros and DBINSGRAL objects
// and compares their members, for full, partial and failing data. The company read is the one
// gEmpClave names, and gRutaApp stands in for an XML folder that no row gives. A read of the
// parameters also fills globals such as the captions and the product mask, which are checked
// beside the members.
class ParametrosTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the company row is then written through gCnn.
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1, QStringLiteral("COMISIÓN DE AGUA"));
        // Set before each test, so a test that points it at another company does not steer the
        // next one.
        gEmpClave = 1;
        gRutaApp = QStringLiteral("/opt/talvero");
    }
};

TEST_F(ParametrosTest, CompanyWithoutSettingsRowsGetsTheDefaults)
{
    // Missing settings rows are no failure: the read succeeds and the members take the values
    // below.
    ASSERT_TRUE(Parametros.LeerParametros()) << Parametros.ultimoError().toStdString();
    const CParametros& p = Parametros;
    EXPECT_TRUE(p.EMP_CambiarPartida);
    EXPECT_EQ(p.PAR_DecimalesRedondeo, 2);
    EXPECT_EQ(p.PAR_RutaXML, QStringLiteral("/opt/talvero"));
    EXPECT_FALSE(p.PAR_CapturaFacturas);
    EXPECT_EQ(p.PAR_AnioEjercicio, 0);
    EXPECT_EQ(p.EMP_NombreAlmacenista, QString());
    EXPECT_TRUE(p.EMP_Linea);
    EXPECT_TRUE(p.EMP_Slinea);
    EXPECT_FALSE(p.EMP_SSlinea);
    EXPECT_FALSE(p.EMP_SSSlinea);
    // Compared as one list, so the order here must follow the expected one. The two empty captions
    // in the middle belong to the third and fourth levels, which are off by default; the two at
    // the end are EMP_CtaNivel1 and EMP_CCNivel5.
    const QStringList captions{p.EMP_NomLinea,
                               p.EMP_NomSLinea,
                               p.EMP_NomSSLinea,
                               p.EMP_NOMSSSLinea,
                               p.EMP_NombreDireccion,
                               p.EMP_NombreSubDireccion,
                               p.EMP_NombreDepartamento,
                               p.EMP_NombreEntregarEn,
                               p.EMP_NombreParaUsarEn,
                               p.EMP_NombreSMSTipoOrdinaria,
                               p.EMP_NombreSMSTipoUrgente,
                               p.EMP_NombreSMSTipoAsignadaOrdinaria,
                               p.EMP_NombreSMSTipoAsignadaUrgente,
                               p.EMP_NombreSMSTipoContrato,
                               p.EMP_CtaNivel1,
                               p.EMP_CCNivel5};
    EXPECT_EQ(captions, (QStringList{"CAPITULO", "PARTIDA", "", "", "Dirección", "SubDirección", "Departamento",
                                     "Entregar en", "Para usar en", "Ordinaria", "Urgente", "Asignada Ordinaria",
                                     "Asignada Urgente", "Contrato", "", ""}));
    EXPECT_FALSE(p.EMP_UsaPptoEgresosXIngresos);
    // The read copies the captions of the first two levels to these globals as well.
    EXPECT_EQ(gNombreLinea, QStringLiteral("CAPITULO"));
    EXPECT_EQ(gNombreSLinea, QStringLiteral("PARTIDA"));
}

TEST_F(ParametrosTest, StoredValuesAndTheirNullDefaults)
{
    // The blanks around the values show which members are trimmed: the accounting database loses
    // its outer blanks and keeps the inner one, while the telephone keeps them all. The Null level
    // must read as 0.
    gCnn.execute(
        QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = '  1 /datos/conta.db  ', "
                       "EMP_SegmentoProducto = '999 99 XXXX', EMP_PttosNivelLineaenCuenta = NULL, "
                       "EMP_Telefono = ' 55 1234 ' WHERE EMP_Clave = 1"));
    // The three Nulls must give the same defaults as a missing row: 2 decimals, the application
    // folder and false. PAR_ModificarPartida ends in EMP_CambiarPartida, where its 0 overrides the
    // default of true.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_ModificarPartida, "
                                "PAR_DecimalesRedondeo, PAR_RutaXML, PAR_CapturaFacturas, PAR_LimiteCajaPagadora, "
                                "PAR_AnioEjercicio, PAR_FolioInicialSMS, PAR_NombreAlmacenista) "
                                "VALUES (1, 0, NULL, NULL, NULL, ?, 2022, 1500, 'Juan Pérez')"),
                 {QVariant::fromValue(*Decimal::parse(QStringLiteral("12345.6789")))});
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_EtiquetasNombres (EMP_Clave, EMP_NomLinea, EMP_SSlinea, "
                                "EMP_CtaNivel2) VALUES (1, '  CAPÍTULO  ', 1, ' SUBCUENTA ')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_PptoEgresosXIngresos (EMP_Clave, EMP_UsaPptoEgresosXIngresos, "
                                "EMP_Estatal3, EMP_Federal12, EMP_UsuariosNO) VALUES (1, 1, 1, 1, '3,7')"));

    ASSERT_TRUE(Parametros.LeerParametros()) << Parametros.ultimoError().toStdString();
    const CParametros& p = Parametros;
    EXPECT_TRUE(p.EMP_EnlaceContable);
    EXPECT_EQ(p.EMP_DBaseContableCta, QStringLiteral("1 /datos/conta.db"));
    EXPECT_EQ(p.EMP_PttosNivelLineaenCuenta, 0);
    EXPECT_EQ(p.EMP_Telefono, QStringLiteral(" 55 1234 ")); // not a trimmed member
    EXPECT_FALSE(p.EMP_CambiarPartida);
    EXPECT_EQ(p.PAR_DecimalesRedondeo, 2);
    EXPECT_EQ(p.PAR_RutaXML, QStringLiteral("/opt/talvero"));
    EXPECT_FALSE(p.PAR_CapturaFacturas);
    // Compared as a Decimal, so all four decimals must come back exactly.
    EXPECT_EQ(p.PAR_LimiteCajaPagadora, *Decimal::parse(QStringLiteral("12345.6789")));
    EXPECT_EQ(p.PAR_AnioEjercicio, 2022);
    EXPECT_EQ(p.PAR_FolioInicialSMS, 1500);
    EXPECT_EQ(p.EMP_NombreAlmacenista, QStringLiteral("Juan Pérez"));
    EXPECT_EQ(p.EMP_NomLinea, QStringLiteral("CAPÍTULO"));
    EXPECT_EQ(p.EMP_NombreSMSTipoContrato, QStringLiteral("Contrato")); // the column's default
    EXPECT_TRUE(p.EMP_SSlinea);
    EXPECT_EQ(p.EMP_CtaNivel2, QStringLiteral("SUBCUENTA"));
    EXPECT_TRUE(p.EMP_UsaPptoEgresosXIngresos);
    // The number in the column name is the index itself, with no shift: EMP_Estatal3 lands in
    // element 3, and element 4 stays false.
    EXPECT_TRUE(p.EMP_Estatal[3]);
    EXPECT_FALSE(p.EMP_Estatal[4]);
    EXPECT_TRUE(p.EMP_Federal[12]);
    EXPECT_EQ(p.EMP_UsuariosNO, QStringLiteral("3,7"));
    EXPECT_EQ(gNombreLinea, QStringLiteral("CAPÍTULO"));
    // The mask '999 99 XXXX' is split at its blanks into three segments.
    EXPECT_EQ(gSegmentosProducto, (QStringList{"999", "99", "XXXX"}));

    // A new mask replaces the old one whole.
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_SegmentoProducto = 'XX' WHERE EMP_Clave = 1"));
    ASSERT_TRUE(Parametros.LeerParametros());
    // Adding to the earlier three segments would give four here instead of one.
    EXPECT_EQ(gSegmentosProducto, QStringList{"XX"});
}

TEST_F(ParametrosTest, NullWhereTheCompanyMustHaveAValueStopsTheReadAndChangesNothing)
{
    // A good read first, so there are known values for the failed one to leave alone.
    ASSERT_TRUE(Parametros.LeerParametros());
    Parametros.EMP_NivelesCuenta = 3; // the accounting link's, kept across reads
    // This row is valid by itself. Its 2023 shows whether a read that fails on another table still
    // lets part of its data through.
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_AnioEjercicio) VALUES (1, 2023)"));
    // Unlike the Null decimals or XML folder, which fall back to a default, a Null in this caption
    // makes the whole read fail.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_EtiquetasNombres (EMP_Clave, EMP_NomLinea) VALUES (1, NULL)"));

    EXPECT_FALSE(Parametros.LeerParametros());
    // The error text names the column, which tells the user where the Null is.
    EXPECT_TRUE(Parametros.ultimoError().contains(QStringLiteral("EMP_NomLinea")));
    EXPECT_EQ(Parametros.PAR_AnioEjercicio, 0); // the table read before the failure left no trace
    EXPECT_EQ(Parametros.EMP_NomLinea, QStringLiteral("CAPITULO"));
    EXPECT_EQ(Parametros.EMP_NivelesCuenta, 3);

    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_EtiquetasNombres SET EMP_NomLinea = 'RUBRO'"));
    // With the caption filled in, the same read now delivers the 2023 that was held back, and
    // EMP_NivelesCuenta still keeps its 3 because a successful read does not touch it either.
    ASSERT_TRUE(Parametros.LeerParametros());
    EXPECT_EQ(Parametros.PAR_AnioEjercicio, 2023);
    EXPECT_EQ(Parametros.EMP_NivelesCuenta, 3);
}

TEST_F(ParametrosTest, MissingCompanyRowFails)
{
    // No company has this key. A missing settings row gives defaults, but a missing company row is
    // an error with a text.
    gEmpClave = 9;
    EXPECT_FALSE(Parametros.LeerParametros());
    EXPECT_FALSE(Parametros.ultimoError().isEmpty());
}

TEST_F(ParametrosTest, LevelLengthsOutsideTheStructureAreReportedAndAnswerZero)
{
    // Level 0 answers zero silently; level 1, outside the structure at this point, answers zero
    // too but leaves one message.
    EXPECT_EQ(Parametros.EMP_LongitudCCosto(0), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(Parametros.EMP_LongitudCCosto(1), 0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Error número: 9, El subíndice está fuera del intervalo"));
    // Three levels are now in place, so level 2 is inside the structure and answers its length, 3.
    gNivelesCuenta = {4, 3, 3};
    EXPECT_EQ(Parametros.EMP_LongitudCuenta(2), 3);
}

TEST_F(ParametrosTest, HeadingDataAndTheBackupFolderOfTheChosenCompany)
{
    test::addCompany(gCnn, 2, QStringLiteral("JUNTA DE CAMINOS"));
    gCnn.execute(
        QStringLiteral("UPDATE GEN_Empresa SET EMP_RutaFisicaRespaldo = '/respaldos/uno' WHERE EMP_Clave = 1"));
    gCnn.execute(
        QStringLiteral("UPDATE GEN_Empresa SET EMP_RutaFisicaRespaldo = '/respaldos/dos', EMP_Ciudad = 'Tepic', "
                       "EMP_CalleNumero = 'Av. México 10', EMP_Colonia = 'Centro', EMP_CodigoPostal = '63000' "
                       "WHERE EMP_Clave = 2"));
    // The key passed in decides, not gEmpClave, which is still 1 and would give '/respaldos/uno'.
    // An unknown key gives an empty string.
    EXPECT_EQ(RutaFisicaRespaldoEmpresa(gCnn, 2), QStringLiteral("/respaldos/dos"));
    EXPECT_EQ(RutaFisicaRespaldoEmpresa(gCnn, 5), QString());

    // Leer takes no key, so the company has to be chosen here before the call.
    gEmpClave = 2;
    ASSERT_TRUE(DBINSGRAL.Leer());
    EXPECT_EQ(DBINSGRAL.CIANOM, QStringLiteral("JUNTA DE CAMINOS"));
    EXPECT_EQ(DBINSGRAL.CIADIR, QStringLiteral("Av. México 10"));
    EXPECT_EQ(DBINSGRAL.CIACOL, QStringLiteral("Centro"));
    EXPECT_EQ(DBINSGRAL.CIACODP, QStringLiteral("63000"));
    EXPECT_EQ(DBINSGRAL.CIAPOB, QStringLiteral("Tepic"));
    EXPECT_EQ(DBINSGRAL.ERFC1, QStringLiteral("XAXX010101000"));
    EXPECT_EQ(DBINSGRAL.MICRO, QStringLiteral("R"));
    gEmpClave = 7;
    // A failed read leaves the heading of company 2 in place while gEmpClave is already 7, so only
    // the returned value tells that the members are not those of the chosen company.
    EXPECT_FALSE(DBINSGRAL.Leer());
    EXPECT_EQ(DBINSGRAL.CIANOM, QStringLiteral("JUNTA DE CAMINOS"));
}

} // namespace
} // namespace talvero
