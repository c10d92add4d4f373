// A new company installed from the companies list: its database made from the program folder's
// schema script with its first rows, its line in the companies file and the script recorded as
// applied, so that it logs in at once; an existing database with and without its company row;
// a failure that leaves nothing behind; and the checks before anything is made. On SQLite the
// server is a folder of the program folder; with TALVERO_TEST_PG, the test server.
#include "admin/agregarempresa.h"
#include "admin/procedures.h"
#include "core/db/maintenance.h"
#include "core/procedures.h"
#include "core/sesion/clavesupervisor.h"
#include "core/acceso/login.h"
#include "core/sesion/parametros.h"
#include "mainwin/empresa_prueba.h"
#include "support/contabilidad.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Every test starts with a filled-in datos and changes only the state of the database, the script
// or single fields, so that AgregarEmpresa takes the path being tested. No database is made in
// SetUp; each test prepares the one it needs.
class AgregarEmpresaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        registerCoreProcedures();
        registerAdminProcedures();
        empresa = std::make_unique<EmpresaPrueba>();
        gEmpresas.Clear();
        // The program folder is pointed at the test company's folder, so the scripts and the
        // companies file are those of this test.
        gRutaApp = empresa->carpeta();
        // The spaces around the name are deliberate: the tests expect it to be stored trimmed,
        // both in the companies file and in GEN_Empresa.
        datos.nombre = QStringLiteral(" Organismo de Agua de Prueba ");
        datos.nombreCorto = QStringLiteral("NUEVO");
        datos.servidor = empresa->dataSource();
        datos.baseDatos = empresa->nombreBD();
        datos.usuario = empresa->info().user;
        datos.enlace = conta.enlace();
        datos.claveSupervisor = QStringLiteral("Bodega22");
    }
    void TearDown() override
    {
        // A login leaves gCnn open on the test company's database, so it is closed before empresa
        // is destroyed.
        gCnn.close();
        empresa.reset();
        resetSession();
    }
    QString archivoEmpresas() const { return QDir(empresa->carpeta()).filePath(QString::fromLatin1(kArchivoEmpresas)); }
    // The companies file as the companies list reads it.
    EmpresaPtr lineaDelArchivo(const QString& corto)
    {
        // Crea may already have changed the list in memory. Emptying it first means that whatever
        // is found afterwards was really written to the file.
        gEmpresas.Clear();
        ModInicioSesion::LeeEmpresas(archivoEmpresas());
        return gEmpresas.Item(corto);
    }
    QVariant valor(db::Connection& cnn, const QString& sql)
    {
        db::Recordset rs = cnn.execute(sql);
        // A query without rows gives an invalid QVariant, whose text is empty, so a missing row
        // fails against any expected text instead of stopping the test with an error.
        return rs.eof() ? QVariant() : rs.value(0);
    }

    ScriptedUi ui;
    // instalada holds the address of ui, so it is declared after it and is therefore destroyed
    // before it.
    ScopedUi instalada{&ui};
    ContabilidadPrueba conta;
    // A pointer is used so that SetUp can build the company after the session is reset and
    // TearDown can destroy it at a chosen moment.
    std::unique_ptr<EmpresaPrueba> empresa;
    AgregarEmpresa::Datos datos;
};

TEST_F(AgregarEmpresaTest, ANewCompanyLogsInAndHoldsItsFirstRows)
{
    conta.mascaras(QStringLiteral("XXXX XXX"), QStringLiteral("XX XX"));
    ASSERT_EQ(AgregarEmpresa::Crea(datos, empresa->carpeta()), AgregarEmpresa::Camino::Nueva);

    const EmpresaPtr linea = lineaDelArchivo(QStringLiteral("NUEVO"));
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->Nombre, QStringLiteral("Organismo de Agua de Prueba"));
    EXPECT_EQ(linea->NombreBD, empresa->nombreBD());
    EXPECT_EQ(linea->Clave, 1);
    // The first login finds nothing to update.
    EXPECT_FALSE(empresa->actualizacion().Pendiente());

    // lineaDelArchivo has just reloaded gEmpresas from the file, so the company is chosen from the
    // line that Crea wrote. This has to come before the login, which works on the selected
    // company.
    ASSERT_TRUE(ModInicioSesion::SeleccionaEmpresa(QStringLiteral("NUEVO")));
    Login login;
    ASSERT_EQ(login.Aceptar(QStringLiteral("ADMIN"), QStringLiteral("x")), Login::Resultado::SesionAbierta)
        << ui.messages().join('\n').toStdString();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(gEmpClave, 1);
    EXPECT_TRUE(gBaseContableDisponible);
    EXPECT_TRUE(Parametros.EMP_TipoCodigoProducto);
    EXPECT_EQ(Parametros.EMP_SegmentoProducto, QStringLiteral("999999"));
    EXPECT_EQ(Parametros.EMP_NomLinea, QStringLiteral("CAPITULO"));
    EXPECT_EQ(Parametros.EMP_NomSLinea, QStringLiteral("PARTIDA"));
    // Products are classified by two levels only, the line and the subline; the two deeper levels
    // stay off even though their tables receive a first row.
    EXPECT_TRUE(Parametros.EMP_Linea && Parametros.EMP_Slinea);
    EXPECT_FALSE(Parametros.EMP_SSlinea || Parametros.EMP_SSSlinea);

    struct Renglon {
        const char* consulta;
        const char* esperado;
    };
    // Several columns are joined with slashes so that one comparison covers them all. "INVENTARIO
    // INICIAL/11" means that both cost flags are 1, and "CONSUMO INTERNO/00" that both are 0.
    // Counts are compared as text as well. The queries use gCnn, the connection opened by the
    // login above.
    const Renglon renglones[] = {
        {"SELECT EMP_Nombre FROM GEN_Empresa WHERE EMP_Clave = 1", "Organismo de Agua de Prueba"},
        {"SELECT COUNT(*) FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1", "1"},
        {"SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = 1", "SERVICIOS ADMINISTRATIVOS Quenmar"},
        {"SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = 1", "LINEA 1"},
        {"SELECT SSS_Descripcion FROM GEN_SubSubSubLinea WHERE SSS_Clave = 1", "SubSubSubLINEA 1"},
        {"SELECT PRD_Descripcion || '/' || PRD_Codigo || '/' || LIN_Clave || '/' || SLI_Clave FROM GEN_Producto",
         "PRODUCTO 1/000001/1/1"},
        {"SELECT TES_Descripcion || '/' || TES_CapturaCosto || TES_ActualizaCosto FROM INV_TipoEntradaSalida "
         "WHERE TES_Tipo = 'E' AND TES_Clave = 1",
         "INVENTARIO INICIAL/11"},
        {"SELECT TES_Descripcion || '/' || TES_CapturaCosto || TES_ActualizaCosto FROM INV_TipoEntradaSalida "
         "WHERE TES_Tipo = 'S' AND TES_Clave = 1",
         "CONSUMO INTERNO/00"},
        {"SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = 1", "NOSOTROS MISMOS"},
        {"SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = 1 AND ALM_Clave = 1", "ALMACEN GENERAL"},
        {"SELECT COUNT(*) FROM INV_Clasificacion WHERE CLS_Default = 1", "6"},
        {"SELECT CLS_Descripcion FROM INV_Clasificacion WHERE CLS_Base = 1", "ACTIVO"},
        {"SELECT COUNT(*) FROM INV_Clasificacion WHERE CLS_Restaurable = 1", "2"},
    };
    for (const Renglon& r : renglones)
        EXPECT_EQ(valor(gCnn, QString::fromLatin1(r.consulta)).toString(), QString::fromLatin1(r.esperado))
            << r.consulta;
    // The first supervisor passcode is the one the window asked for; there is no built-in one.
    EXPECT_TRUE(ComparaClaveSupervisor(QStringLiteral("Bodega22")));
    EXPECT_FALSE(ComparaClaveSupervisor(QString::fromLatin1(kLlaveSupervisor)));
}

TEST_F(AgregarEmpresaTest, AnExistingCompanyOnlyHasItsNameServerAndLinkBroughtUpToDate)
{
    empresa->crea();
    // The users are counted before the call, so the comparison at the end does not depend on how
    // many the test database starts with.
    const qlonglong usuarios = empresa->cuenta(QStringLiteral("AU_Usuario"));
    ASSERT_EQ(AgregarEmpresa::Crea(datos, empresa->carpeta()), AgregarEmpresa::Camino::ExistenteConEmpresa);
    // No login takes place here and gCnn is not opened, so the test reads through a connection of
    // its own.
    db::Connection cnn;
    empresa->abre(cnn);
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa WHERE EMP_Clave = 1")).toString(),
              QStringLiteral("Organismo de Agua de Prueba"));
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT EMP_DBaseContable FROM GEN_Empresa WHERE EMP_Clave = 1")).toString(),
              conta.enlace());
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT EMP_EnlaceContable FROM GEN_Empresa WHERE EMP_Clave = 1")).toInt(), 1);
    // The second company in the same database must keep its name, which shows that the update is
    // limited to company 1.
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa WHERE EMP_Clave = 2")).toString(),
              QStringLiteral("SEGUNDA EMPRESA"));
    // Products and classifications are still empty: on this path the first rows are not inserted,
    // because the company is already in use.
    EXPECT_EQ(empresa->cuenta(QStringLiteral("GEN_Producto")), 0);
    EXPECT_EQ(empresa->cuenta(QStringLiteral("INV_Clasificacion")), 0);
    EXPECT_EQ(empresa->cuenta(QStringLiteral("AU_Usuario")), usuarios);
    // The database existed, but the companies file had no line for it, so the line is still added.
    EXPECT_TRUE(lineaDelArchivo(QStringLiteral("NUEVO")));
}

TEST_F(AgregarEmpresaTest, AnExistingDatabaseWithoutItsCompanyGetsTheFirstRowsKeepingWhatItHolds)
{
    // The database gets its tables from the real installation script but no row in GEN_Empresa,
    // and that missing row is what separates this path from the previous one.
    db::createDatabase(empresa->info());
    {
        db::Connection cnn;
        empresa->abre(cnn);
        cnn.executeScript(EmpresaPrueba::leeFuente(QStringLiteral("sql/Instalacion.SQL")));
        // Both rows use keys that the first rows also use. Inserting without looking would break
        // on the duplicate key, and overwriting would lose the company's own descriptions.
        cnn.execute(QStringLiteral(
            "INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion) VALUES (2, 'VENDIDO A TERCEROS')"));
        cnn.execute(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PROVEEDOR DE SIEMPRE')"));
    }
    // The inner block has ended, so the preparing connection is already closed when Crea opens the
    // database.
    ASSERT_EQ(AgregarEmpresa::Crea(datos, empresa->carpeta()), AgregarEmpresa::Camino::ExistenteSinEmpresa);
    db::Connection cnn;
    empresa->abre(cnn);
    EXPECT_EQ(
        valor(cnn, QStringLiteral("SELECT CLS_Descripcion FROM INV_Clasificacion WHERE CLS_Clave = 2")).toString(),
        QStringLiteral("VENDIDO A TERCEROS"));
    // The total is six, not seven: the row that already held key 2 takes the place of the default
    // one, and five more are added around it.
    EXPECT_EQ(empresa->cuenta(QStringLiteral("INV_Clasificacion")), 6);
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = 1")).toString(),
              QStringLiteral("PROVEEDOR DE SIEMPRE"));
    EXPECT_EQ(valor(cnn, QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(),
              QStringLiteral("Organismo de Agua de Prueba"));
}

TEST_F(AgregarEmpresaTest, AFailureDropsTheNewDatabaseAndChangesNoFile)
{
    // A script whose second batch cannot run.
    empresa->escribeScript(QStringLiteral("Instalacion.SQL"),
                           QStringLiteral("CREATE TABLE GEN_Empresa (EMP_Clave INTEGER NOT NULL PRIMARY KEY);\nGO\n"
                                          "CREATE TABLE Rota (;\nGO\n"));
    // The first batch succeeds and creates a table, so the database really exists when the second
    // one fails. The error must still reach the caller after the cleaning up.
    EXPECT_THROW(AgregarEmpresa::Crea(datos, empresa->carpeta()), db::DbError);
    EXPECT_FALSE(db::databaseExists(empresa->info()));
    // Neither the list in memory nor the file may mention a company whose database is gone, and
    // the script must not be recorded as applied.
    EXPECT_EQ(gEmpresas.Count(), 0);
    EXPECT_FALSE(QFile::exists(archivoEmpresas()));
    EXPECT_TRUE(empresa->actualizacion().Pendiente());

    // A script that builds the tables but not every one the first rows need: the rows roll back
    // and the database goes too.
    empresa->escribeScript(
        QStringLiteral("Instalacion.SQL"),
        QStringLiteral("CREATE TABLE GEN_TipoImpuesto (TII_Clave INTEGER NOT NULL PRIMARY KEY, "
                       "TII_Descripcion VARCHAR(50), TII_Porcentaje NUMERIC(18,4), TII_Activo SMALLINT);\nGO\n"));
    // This second attempt is a new installation again only because the first failure removed its
    // database. Had it stayed, Crea would have found an existing database and taken another path.
    EXPECT_THROW(AgregarEmpresa::Crea(datos, empresa->carpeta()), db::DbError);
    EXPECT_FALSE(db::databaseExists(empresa->info()));
    EXPECT_FALSE(QFile::exists(archivoEmpresas()));
}

TEST_F(AgregarEmpresaTest, TheChecksRefuseBeforeAnythingIsMade)
{
    // The list needs one registered company for the duplicate check to find. Its short name
    // differs from the one in datos, so only the first case collides with it.
    gEmpresas.Add(QStringLiteral("Otra"), QStringLiteral("PRUEBA"), QStringLiteral("srv"), QStringLiteral("BD"), 1,
                  QStringLiteral("default"), {}, {}, QStringLiteral("PRUEBA"));
    struct Caso {
        std::function<void(AgregarEmpresa::Datos&)> cambia;
        const char* mensaje;
        const char* campo;
    };
    // " prueba " matches PRUEBA, so the comparison ignores outer spaces and capitals, while the
    // message shows the name trimmed but in the letters typed. A server of spaces only counts as
    // empty, and a passcode of four characters is one short of the minimum.
    const Caso casos[] = {
        {[](AgregarEmpresa::Datos& d) { d.nombreCorto = QStringLiteral(" prueba "); },
         "Ya existe una empresa registrada bajo el nombre prueba en el menú de empresas.  Favor de verificar",
         "RtxtNombreCORTO"},
        {[](AgregarEmpresa::Datos& d) { d.servidor = QStringLiteral("  "); },
         "Favor de especificar el nombre del servidor de datos SQL para generar la instalación de la empresa",
         "RTxtServerNAME"},
        {[](AgregarEmpresa::Datos& d) { d.baseDatos.clear(); },
         "Favor de especificar el nombre de la base de datos a generar", "CmBBD"},
        {[](AgregarEmpresa::Datos& d) { d.claveSupervisor = QStringLiteral("1234"); },
         "La contraseña debe tener un mínimo de 5 caracteres y un máximo de 15", "txtClaveSupervisor"},
    };
    for (const Caso& c : casos) {
        // Each case alters a fresh copy, so exactly one field is wrong and the answer cannot come
        // from a change made by an earlier case.
        AgregarEmpresa::Datos d = datos;
        c.cambia(d);
        const std::optional<AgregarEmpresa::Falta> falta = AgregarEmpresa::Revisa(d);
        ASSERT_TRUE(falta.has_value()) << c.mensaje;
        EXPECT_EQ(falta->mensaje, QString::fromUtf8(c.mensaje));
        // Besides the message, Revisa names the field at fault, so each case also checks that the
        // right one is pointed out.
        EXPECT_EQ(falta->campo, QString::fromLatin1(c.campo));
    }
    // The unchanged data must pass with the other company still in the list, which shows that the
    // refusals above came from the altered fields alone.
    EXPECT_FALSE(AgregarEmpresa::Revisa(datos).has_value());
}

} // namespace
} // namespace talvero::test
