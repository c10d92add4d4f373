// Directorates with their departments and the sub-directorates, on both engines: the rewrite of
// a directorate in one transaction, the cost-centre check of a department against the
// accounting database, a directorate without departments (not stored, shown as new, written
// again by the next save), the keys that begin with zeros, and the sub-directorate's save and
// delete with their failures said.
#include "catalogos_generales_fixture.h"

#include "catalogs/direcciones.h"
#include "catalogs/subdirecciones.h"

namespace talvero::test {
namespace {

class DireccionesTest : public CatalogosGeneralesTest {
protected:
    void SetUp() override
    {
        CatalogosGeneralesTest::SetUp();
        conta->cuenta(QStringLiteral("5101"), QStringLiteral("SERVICIOS PERSONALES"), false);
        conta->ccosto(QStringLiteral("01 01 001"),
                      QStringLiteral("DEPARTAMENTO DE COMPRAS Y ADQUISICIONES DEL ORGANISMO"));
        conta->ccosto(QStringLiteral("01 01 002"), QStringLiteral("DEPARTAMENTO DE ALMACENES"));
        gCaracteresNivelCCosto1 = 2;
        gCaracteresNivelCCosto2 = 2;
        gCaracteresNivelCCosto3 = 3;
        gCaracteresNivelCCosto4 = 0;
        gNivelesCCosto = {2, 2, 3};
    }
    static QStringList direcDepa()
    {
        return filas(
            QStringLiteral("SELECT DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor, "
                           "DYD_Funcion FROM GEN_DirecDepa ORDER BY DYD_ClaveDire, DYD_ClaveDepa"));
    }
};

// A new directorate is stored when its first department gets a responsible person, with the
// department's cost centre checked and named from the accounting database.
TEST_F(DireccionesTest, NewDirectorateIsStoredWithItsFirstDepartment)
{
    DireccionesDepartamentos d;
    d.Abre();
    d.Alta();
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("1"));
    EXPECT_TRUE(d.pantalla.mensajeAlta);
    d.pantalla.nombre = QStringLiteral("DIRECCIÓN GENERAL");
    d.pantalla.titular = QStringLiteral("LIC. ANA PÉREZ");
    d.pantalla.cuentaMayor = QStringLiteral("5101");
    d.CambiaEncabezado();
    EXPECT_TRUE(d.ValidaCuentaMayor(9));
    EXPECT_EQ(d.pantalla.nombreCuenta, QStringLiteral("SERVICIOS PERSONALES"));

    // A cost centre the accounting database does not have is refused and the cell emptied.
    ASSERT_TRUE(d.PuedeEditar(1, 0));
    ASSERT_TRUE(d.ValidaCelda(1, 0, QStringLiteral("0101009")));
    d.AceptaCelda(1, 0, QStringLiteral("0101009"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El CENTRO DE COSTO no EXISTE en el catálogo de contabilidad, Verifique...")});
    EXPECT_EQ(d.pantalla.renglon(1).clave, QString());
    EXPECT_FALSE(d.PuedeEditar(1, 1)); // a row without key is edited only in its key

    d.AceptaCelda(1, 0, QStringLiteral("010100199")); // cut to the levels' 7 digits
    EXPECT_EQ(d.pantalla.renglon(1).clave, QStringLiteral("0101001"));
    EXPECT_EQ(d.pantalla.renglon(1).nombre, QStringLiteral("DEPARTAMENTO DE COMPRAS Y ADQUISICIONES"));
    EXPECT_TRUE(direcDepa().isEmpty()); // nothing stored before a responsible person
    ASSERT_FALSE(d.ValidaCelda(1, 2, QStringLiteral("AB")));
    d.AceptaCelda(1, 2, QStringLiteral("ING. LUIS MORA"));
    d.AceptaCelda(1, 3, QStringLiteral("7"));
    EXPECT_EQ(direcDepa(),
              (QStringList{QStringLiteral("1|0|DIRECCIÓN GENERAL|LIC. ANA PÉREZ|5101|0"),
                           QStringLiteral("1|101001|DEPARTAMENTO DE COMPRAS Y ADQUISICIONES|ING. LUIS MORA|0|7")}));
    EXPECT_FALSE(d.pantalla.mensajeAlta);
    EXPECT_EQ(d.pantalla.cuenta, 1);

    // Loaded again, the key shows its zeros.
    DireccionesDepartamentos otra;
    otra.Abre();
    EXPECT_EQ(otra.pantalla.clave, QStringLiteral("1"));
    EXPECT_EQ(otra.pantalla.renglon(1).clave, QStringLiteral("0101001"));
    EXPECT_EQ(otra.pantalla.cuenta, 1);
}

// The last department removed: the directorate goes with it, the user is told it is not stored,
// it shows as new, and the next department writes its row again.
TEST_F(DireccionesTest, DirectorateWithoutDepartmentsIsNotStoredAndIsWrittenAgain)
{
    ejecuta(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, "
                           "DYD_CuentaMayor) VALUES (4, 0, 'OPERACION', 'ING. SOTO', 5101)"));
    ejecuta(
        QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) VALUES "
                       "(4, 101002, 'ALMACENES', 'C.P. RUIZ')"));
    DireccionesDepartamentos d;
    d.Abre();
    ASSERT_EQ(d.pantalla.cuenta, 1);
    ui.answer(vbYes);
    d.BorraDepartamento(1);
    EXPECT_TRUE(direcDepa().isEmpty());
    EXPECT_TRUE(d.pantalla.mensajeAlta);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("NO HAN REGISTRADO centros de costo, los datos de la DIRECCION NO SE GRABARON."));
    d.AceptaCelda(1, 0, QStringLiteral("0101002"));
    d.AceptaCelda(1, 2, QStringLiteral("C.P. RUIZ"));
    EXPECT_EQ(direcDepa(), (QStringList{QStringLiteral("4|0|OPERACION|ING. SOTO|5101|0"),
                                        QStringLiteral("4|101002|DEPARTAMENTO DE ALMACENES|C.P. RUIZ|0|0")}));
}

// Guardar with no department writes nothing and says so; a duplicate department is refused.
TEST_F(DireccionesTest, GuardarWithoutDepartmentsAndDuplicates)
{
    DireccionesDepartamentos d;
    d.Abre();
    d.Alta();
    d.pantalla.nombre = QStringLiteral("FINANZAS");
    d.pantalla.titular = QStringLiteral("C.P. LOPEZ");
    d.Guardar();
    EXPECT_TRUE(direcDepa().isEmpty());
    EXPECT_TRUE(d.pantalla.mensajeAlta);
    d.AceptaCelda(1, 0, QStringLiteral("0101001"));
    d.AceptaCelda(1, 2, QStringLiteral("ING. MORA"));
    ui.clear();
    EXPECT_FALSE(d.ValidaCelda(2, 0, QStringLiteral("101001")));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Ese CENTRO DE COSTO ya se registró con anterioridad, Verifique...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DUPLICADO"));
    EXPECT_EQ(direcDepa().size(), 2);
}

// With "NO validar en Contabilidad" a short key is completed with zeros and not looked up.
TEST_F(DireccionesTest, WithoutValidationAShortKeyIsCompletedWithZeros)
{
    gCaracteresNivelCCosto3 = 2;
    DireccionesDepartamentos d;
    d.Abre();
    d.Alta();
    d.pantalla.noValidar = true;
    d.AceptaCelda(1, 0, QStringLiteral("101"));
    EXPECT_EQ(d.pantalla.renglon(1).clave, QStringLiteral("000101"));
    d.AceptaCelda(2, 0, QStringLiteral("123456"));
    EXPECT_EQ(d.pantalla.renglon(2).clave, QStringLiteral("123456"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A save the database refuses leaves the table as it was: the whole rewrite is one transaction.
TEST_F(DireccionesTest, FailedRewriteLeavesTheTableAsItWas)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (4, 0, 'OPERACION')"));
    ejecuta(
        QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) VALUES "
                       "(4, 101002, 'ALMACENES', 'C.P. RUIZ')"));
    gCnn.executeScript(
        QStringLiteral("CREATE TABLE PRB_UsaDepto (DYD_ClaveDire INTEGER, DYD_ClaveDepa BIGINT, FOREIGN KEY "
                       "(DYD_ClaveDire, DYD_ClaveDepa) REFERENCES GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa) "
                       "DEFERRABLE INITIALLY IMMEDIATE);\n"));
    ejecuta(QStringLiteral("INSERT INTO PRB_UsaDepto VALUES (4, 101002)"));
    const QStringList antes = direcDepa();
    DireccionesDepartamentos d;
    d.Abre();
    ui.answer(vbYes);
    d.Baja();
    EXPECT_EQ(direcDepa(), antes);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\nNo se "
                             "llevó a cabo la inserción, favor de verificar"));
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("4")); // still on screen
}

TEST_F(DireccionesTest, MovesAndClosingWithoutDepartments)
{
    for (int k : {3, 7, 9})
        ejecuta(
            QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (?, 0, ?)"),
            {k, QStringLiteral("DIRECCION %1").arg(k)});
    DireccionesDepartamentos d;
    d.Abre();
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("9"));
    d.Anterior();
    EXPECT_EQ(d.pantalla.nombre, QStringLiteral("DIRECCION 7"));
    d.Inicio();
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("3"));
    d.Anterior();
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("3"));
    d.Fin();
    EXPECT_EQ(d.pantalla.clave, QStringLiteral("9"));
    EXPECT_FALSE(d.cambios);
    d.pantalla.cuentaMayor = QStringLiteral("5101");
    ui.answer(vbNo);
    EXPECT_FALSE(d.PuedeCerrar());
    d.pantalla.cuentaMayor = QStringLiteral("1000");
    EXPECT_TRUE(d.PuedeCerrar());
    EXPECT_EQ(ui.messages().size(), 1);
}

// ---- Sub-directorates ----------------------------------------------------------------------

TEST_F(DireccionesTest, SubDirectorateIsSavedUnderAnExistingDirectorateOnly)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 0, 'OPERACION')"));
    Subdirecciones s;
    s.Abre();
    EXPECT_FALSE(s.pantalla.guardar);
    s.pantalla.claveDire = QStringLiteral("11");
    s.SaleDeClaveDire();
    s.pantalla.claveSubDire = QStringLiteral("1");
    s.SaleDeClaveSubDire();
    s.pantalla.titular = QStringLiteral("ING. GOMEZ");
    s.Guardar();
    const QString sinDireccion = QStringLiteral("Aviso: No existe la dirección especificada, favor de verificar");
    EXPECT_EQ(ui.messages(), (QStringList{sinDireccion, sinDireccion}));
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM GEN_SubDirecDepa")).isEmpty());

    s.pantalla.claveDire = QStringLiteral("10");
    s.SaleDeClaveDire();
    EXPECT_EQ(s.pantalla.nombreDire, QStringLiteral("OPERACION"));
    EXPECT_EQ(s.pantalla.filtroSubDire, QStringLiteral("SDD_ClaveDire = 10"));
    s.pantalla.claveSubDire = QStringLiteral("1");
    s.SaleDeClaveSubDire();
    EXPECT_TRUE(s.pantalla.mensajeAlta);
    EXPECT_TRUE(s.pantalla.guardar);
    EXPECT_FALSE(s.pantalla.baja);
    s.pantalla.nombreSub = QStringLiteral("REDES");
    s.pantalla.titular = QStringLiteral("GO");
    EXPECT_FALSE(s.ValidaTitular());
    s.pantalla.titular = QStringLiteral("ING. GOMEZ");
    s.Cambio();
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD FROM GEN_SubDirecDepa")),
              QStringList{QStringLiteral("10|1|REDES|ING. GOMEZ")});
    // Found again by its keys: Cambio and Borrar; a change is updated.
    s.Nuevo();
    s.pantalla.claveDire = QStringLiteral("10");
    s.SaleDeClaveDire();
    s.pantalla.claveSubDire = QStringLiteral("1");
    s.SaleDeClaveSubDire();
    EXPECT_TRUE(s.pantalla.cambio);
    EXPECT_TRUE(s.pantalla.baja);
    EXPECT_EQ(s.pantalla.titular, QStringLiteral("ING. GOMEZ"));
    s.pantalla.titular = QStringLiteral("LIC. PAZ");
    s.CambiaTitular();
    s.Cambio();
    EXPECT_EQ(filas(QStringLiteral("SELECT SDD_TitularSD FROM GEN_SubDirecDepa")),
              QStringList{QStringLiteral("LIC. PAZ")});
}

// A delete the database refuses is said, and nothing is deleted.
TEST_F(DireccionesTest, FailedSubDirectorateDeleteIsSaid)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 0, 'OPERACION')"));
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES (10, 1, 'REDES')"));
    gCnn.executeScript(
        QStringLiteral("CREATE TABLE PRB_UsaSub (SDD_ClaveDire INTEGER, SDD_ClaveSubDire INTEGER, FOREIGN KEY "
                       "(SDD_ClaveDire, SDD_ClaveSubDire) REFERENCES GEN_SubDirecDepa (SDD_ClaveDire, "
                       "SDD_ClaveSubDire) DEFERRABLE INITIALLY IMMEDIATE);\n"));
    ejecuta(QStringLiteral("INSERT INTO PRB_UsaSub VALUES (10, 1)"));
    Subdirecciones s;
    s.Abre();
    s.pantalla.claveDire = QStringLiteral("10");
    s.SaleDeClaveDire();
    s.pantalla.claveSubDire = QStringLiteral("1");
    s.SaleDeClaveSubDire();
    ui.answer(vbYes);
    s.Borrar();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(
        ui.messages().last().startsWith(QStringLiteral("No se pudo eliminar la SUBDIRECCION, favor de verificar")));
    EXPECT_EQ(ui.shown().first().style, vbYesNo + vbQuestion); // Yes is the default answer
    EXPECT_EQ(s.pantalla.claveSubDire, QStringLiteral("1"));
    EXPECT_EQ(filas(QStringLiteral("SELECT SDD_NombreSD FROM GEN_SubDirecDepa")), QStringList{QStringLiteral("REDES")});
    ejecuta(QStringLiteral("DELETE FROM PRB_UsaSub"));
    ui.answer(vbYes);
    s.Borrar();
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM GEN_SubDirecDepa")).isEmpty());
    EXPECT_TRUE(s.pantalla.claveDire.isEmpty());
}

} // namespace
} // namespace talvero::test
