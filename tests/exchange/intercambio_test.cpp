// The exchange files against real databases: golden bytes, a second database that reads them back,
// the malformed lines, the product keys and the documents already present.
#include "exchange/intercambio.h"

#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::intercambio;

namespace {

// Runs the statements one by one in list order and opens no transaction of its own. The order
// matters: the lists below put each row after the rows whose keys it uses, such as a line before
// its sub-line.
void Ejecuta(db::Connection& cnn, const QStringList& sentencias)
{
    for (const QString& s : sentencias)
        cnn.execute(s);
}

// The catalogs every site shares (also what the office's documents point at).
const QStringList kCatalogos = {
    "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion, UNI_Activo) VALUES (1, 'PIEZA', 1)",
    "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion, UNI_Activo) VALUES (2, 'CAJA, 12 PZAS', 0)",
    "INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion, AGP_Activo) VALUES (1, 'PAPELERÍA', 1)",
    "INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion, TIP_Activo) VALUES (1, 'CONSUMIBLE', 1)",
    "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (1, 'IVA', 16, 1)",
    "INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1)",
    "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (1, 'MATERIAL DE OFICINA, VARIOS', 1)",
    "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (1, 1, 'HOJAS', 1)",
    ("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_Observaciones, PRD_FechaAlta, TIP_Clave,"
     " PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta,"
     " PRD_Factor, PRD_Maximo, AGP_Clave) VALUES (1, '01 01 000123', 'HOJA CARTA \"BOND\", 75g', 'DE D''ARCY',"
     " '2024-03-05 00:00:00', 1, 1, 1, 1, 1, 1, 1, 1, 2, 1.5, 10.25, 1)"),
    ("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, LIN_Clave, TII_Clave, TIM_Clave,"
     " PRD_UnidadCompra, PRD_UnidadVenta) VALUES (2, '01 01 000124', 'LÁPIZ Nº 2', 1, 1, 1, 1, 1)"),
    ("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Ciudad, PRO_RFC, PRO_FechaAlta, PRO_TipoMoneda,"
     " PRO_Descuento1) VALUES (5, 'PAPELERA DEL NORTE, S.A.', 'CD. OBREGÓN', 'PNO010203XY9', '2023-11-30 00:00:00', 1, 2.5)"),
    ("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD) VALUES (1, 10,"
     " 'DIRECCIÓN GENERAL', 'ING. PÉREZ')"),
    ("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_CuentaContab) VALUES (1, 1,"
     " 'ALMACÉN CENTRAL', 'PLANTA ALTA', '115-01')"),
    "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('S', 1, 'SALIDA POR CONSUMO')",
    "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('E', 2, 'DEVOLUCIÓN')",
    ("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Estatus) VALUES (1,"
     " 'PLANTA NORTE', 'NORTE', 'A')"),
};

// Order 100 with one line and its additional data. It brings a comma, an apostrophe and a Null
// ORDC_FechaLib into the site's file, and it uses supplier 5, department 1/10 and currency 1, so
// kCatalogos has to be loaded first.
const QStringList kOrdenes = {
    ("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_HoraELAB, DYD_ClaveDire, DYD_ClaveDepa,"
     " PRO_Clave, TIM_Clave, ORDC_EstatusC, ORDC_FechaLib, ORDC_Liberada, ORDC_FormaPago) VALUES (100,"
     " '2024-04-01 00:00:00', '2024-04-01 13:45:07', 1, 10, 5, 1, 'A', NULL, 1, 'CONTADO')"),
    ("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion,"
     " ORDC_UnidadM, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Total, ORDC_EstatusD) VALUES (100, 1,"
     " '2024-04-01 00:00:00', '01 01 000123', 'HOJA, CARTA', 'PIEZA', 3, 12.5, 37.5, 43.5, 'A')"),
    ("INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, Dependencia, Solicito, FechaCompromiso) VALUES"
     " (100, 3, 'OBRAS', 'JUAN O''NEIL', '2024-05-02 00:00:00')"),
};

// Four documents, each a header with one line: request 7, purchase receipt 40, requisition 3 and
// movement 9. The count of documents already present that a second import must report comes from
// these four headers, so adding one here changes that number.
const QStringList kDocumentos = {
    ("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_HoraSolMA, DYD_ClaveDire,"
     " DYD_ClaveDepa, SMSC_Observaciones, SMSC_Estatus, TOD_Clave, Usuario_ID) VALUES (7, '2024-06-03 00:00:00',"
     " '2024-06-03 09:15:00', 1, 10, '', 'A', 1, NULL)"),
    ("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion,"
     " SMSD_Cantidad, SMSD_Estatus) VALUES (7, 1, '2024-06-03 00:00:00', '01 01 000123', 'HOJA', 2.75, 'A')"),
    ("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, CEC_Referencia, PRO_Clave,"
     " CEC_ImporteProductos, CEC_Estatus) VALUES (1, 1, 40, '2024-06-04 00:00:00', 'FACT. A-12', 5, 37.5, 'A')"),
    ("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, DEC_Consecutivo,"
     " PRD_Codigo, DEC_Cantidad, DEC_CostoUnitario, DEC_Subtotal, ALM_Clave) VALUES (1, 1, 40, '2024-06-04 00:00:00',"
     " 1, '01 01 000123', 3, 12.5, 37.5, 1)"),
    ("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, TOD_Clave,"
     " CRQ_Observaciones, CRQ_Estatus, ALM_Clave) VALUES (1, 1, 3, '2024-06-05 00:00:00', 'S', 1, 1, 'CANCELADA', 'B', 1)"),
    ("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, ALM_Clave,"
     " PRD_Codigo, DRQ_Cantidad, DRQ_TieneLote) VALUES (1, 1, 3, 1, '2024-06-05 00:00:00', 1, '01 01 000124', 4, 1)"),
    ("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, TES_Clave, TOD_Clave,"
     " ALM_Clave, CES_Observaciones) VALUES (1, 1, 9, '2024-06-06 00:00:00', 'S', 1, 1, 1, 'SALIDA DE D''ARCY')"),
    ("INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, CES_Fecha, PRD_Codigo,"
     " DES_Cantidad, DES_Costo) VALUES (1, 1, 9, 1, '2024-06-06 00:00:00', '01 01 000123', 1, 12.5)"),
};

// The site's documents, a request's observations in two lines.
void CargaDocumentos(db::Connection& cnn)
{
    Ejecuta(cnn, kDocumentos);
    // Replaces the empty observations of request 7 with a text that holds both a comma and a CR
    // LF, so a single field tests both codings of the file. The text is bound as a parameter, so
    // its line break does not have to be written inside the SQL.
    cnn.execute("UPDATE COM_SolicMaterialC SET SMSC_Observaciones = ? WHERE SMSC_Consecutivo = 7",
                {QStringLiteral("PRIMERA LÍNEA,\r\nSEGUNDA")});
}

QByteArray Lee(const QString& ruta)
{
    // A file that cannot be opened gives an empty array and not a test failure, so it is the
    // export's own result that tells whether there was anything to read.
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ComparaBytes(const QString& ruta, const QString& nombre)
{
    // The bytes go to the comparison as they lie on disk, with no text decoding, so a changed
    // accent coding or line end counts as a difference.
    test::ComparaConArchivoGolden(QStringLiteral("exchange"), nombre, Lee(ruta));
}

// A second company database (another site), open for the test's life.
class OtraBase {
public:
    // The new database gets company 1 settled but no catalogues: each test loads what its own
    // scenario needs before or through the import.
    OtraBase()
    {
        info_ = test::freshCompanyDatabase();
        cnn.open(info_);
        test::addCompany(cnn);
    }
    // The connection closes before the drop, because PostgreSQL refuses to drop a database that
    // still has a session connected to it.
    ~OtraBase()
    {
        cnn.close();
        test::dropFreshDatabase(info_);
    }
    db::Connection cnn;

private:
    // Kept from the creation of the database, because the destructor needs it to say which one to
    // drop.
    db::ConnectionInfo info_;
};

// Every row of a file's tables, as the export writes them: two databases with the same rows give
// the same bytes.
QByteArray Filas(db::Connection& cnn, Archivo archivo, const QString& ruta)
{
    // The check is an EXPECT because the ASSERT macros return without a value and so cannot stand
    // in a function that answers bytes. After a failed export the test therefore goes on with
    // whatever the file at ruta holds.
    const Resultado r = Exporta(cnn, archivo, ruta);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return Lee(ruta);
}

// Answers the first column of the first row as text. A missing row gives "<ninguno>", which sets
// it apart from an empty value; a Null, however, also reads as empty text, so the tests that care
// about Null ask isNull on the recordset instead.
QString Texto(db::Connection& cnn, const QString& sql)
{
    db::Recordset rs = cnn.execute(sql);
    return rs.eof() ? QStringLiteral("<ninguno>") : rs.value(0).toString();
}

// Adds a company and a temporary folder to the company database of gCnn. QTemporaryDir removes the
// folder with its contents when the fixture is destroyed, so the tests leave their files where
// they wrote them.
class Intercambio : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn);
        // A fatal failure in SetUp keeps the test body from running, so no test writes files
        // without a folder.
        ASSERT_TRUE(dir.isValid());
    }
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
};

} // namespace

// Goes the whole way round: export, comparison with the golden bytes, import into a company
// without catalogues, and a second export from there. Equal bytes at the end show that what the
// file carries was stored and written again unchanged.
TEST_F(Intercambio, ArchivoDeSitioByteAByteYLeidoEnOtraBase)
{
    Ejecuta(gCnn, kCatalogos);
    Ejecuta(gCnn, kOrdenes);
    // Procesa works on gCnn and reports through ui, as the window does. Importa and Exporta take a
    // connection and answer a Resultado, so the second database is reached through them.
    ASSERT_TRUE(Procesa(Ventana::ExportaSitio, Ruta("sitio.exp")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Proceso terminado con exito."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Exportación de datos para sitios remotos"));
    ComparaBytes(Ruta("sitio.exp"), QStringLiteral("sitio.exp"));

    OtraBase sitio;
    const Resultado r = Importa(sitio.cnn, Archivo::Sitio, Ruta("sitio.exp"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(Filas(sitio.cnn, Archivo::Sitio, Ruta("otra.exp")), Lee(Ruta("sitio.exp")));
    // Equal exports could still hide a fault that both databases share, so these checks read the
    // rows themselves: the comma that travelled as "^", the apostrophe, and the empty field that
    // must come back as Null and not as some date.
    EXPECT_EQ(Texto(sitio.cnn, "SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = 2"),
              QStringLiteral("CAJA, 12 PZAS"));
    EXPECT_EQ(Texto(sitio.cnn, "SELECT Solicito FROM COM_OrdenCompra_Datos"), QStringLiteral("JUAN O'NEIL"));
    EXPECT_TRUE(sitio.cnn.execute("SELECT ORDC_FechaLib FROM COM_OrdenCOMPRA").value(0).isNull());

    // A second reading changes nothing.
    ASSERT_TRUE(Importa(sitio.cnn, Archivo::Sitio, Ruta("sitio.exp")).ok);
    EXPECT_EQ(Filas(sitio.cnn, Archivo::Sitio, Ruta("otra.exp")), Lee(Ruta("sitio.exp")));
}

// A site file read back into the database that wrote it changes nothing: a flag stored as -1
// (written "1") stays -1, and a release date with its time (written as the day) keeps its time;
// a value the file does change still goes in.
TEST_F(Intercambio, ArchivoReleidoEnSuPropiaBaseNoCambiaNada)
{
    Ejecuta(gCnn, kCatalogos);
    Ejecuta(gCnn, kOrdenes);
    gCnn.execute("UPDATE GEN_Proveedor SET PRO_TipoPago = -1 WHERE PRO_Clave = 5");
    gCnn.execute("UPDATE COM_OrdenCOMPRA SET ORDC_FechaLib = '2024-04-03 10:15:00', ORDC_Liberada = -1 "
                 "WHERE SMSC_FolioORC = 100");
    // Reads the columns directly because an export could not show the difference: it writes -1 and
    // 1 both as "1", and the release date without its time.
    const auto estado = [] {
        return Texto(gCnn, "SELECT CAST(PRO_TipoPago AS VARCHAR(10)) FROM GEN_Proveedor WHERE PRO_Clave = 5") + u'|' +
               Texto(gCnn, "SELECT CAST(ORDC_Liberada AS VARCHAR(10)) FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 100") +
               u'|' +
               gCnn.execute("SELECT ORDC_FechaLib FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 100")
                   .value(0)
                   .toDateTime()
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    const QString antes = estado();
    // Pins the starting values, so that the equality after the import cannot come from updates
    // that never took effect.
    ASSERT_EQ(antes, QStringLiteral("-1|-1|2024-04-03 10:15"));
    ASSERT_TRUE(Exporta(gCnn, Archivo::Sitio, Ruta("propio.exp")).ok);
    const Resultado r = Importa(gCnn, Archivo::Sitio, Ruta("propio.exp"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(estado(), antes);

    // What the file says otherwise is still written: a flag false, another day.
    gCnn.execute("UPDATE GEN_Proveedor SET PRO_TipoPago = 0 WHERE PRO_Clave = 5");
    gCnn.execute("UPDATE COM_OrdenCOMPRA SET ORDC_FechaLib = '2024-04-09 08:00:00', ORDC_Liberada = 0 "
                 "WHERE SMSC_FolioORC = 100");
    ASSERT_TRUE(Importa(gCnn, Archivo::Sitio, Ruta("propio.exp")).ok);
    // The same file now disagrees with the rows. Its "1" replaces both 0 flags as a plain 1, not
    // as the earlier -1, and its day replaces 9 April at midnight, since the file never carried
    // the 10:15.
    EXPECT_EQ(estado(), QStringLiteral("1|1|2024-04-03 00:00"));
}

TEST_F(Intercambio, ArchivoDeOficinaByteAByteYLeidoEnOtraBase)
{
    Ejecuta(gCnn, kCatalogos);
    CargaDocumentos(gCnn);
    ASSERT_TRUE(Procesa(Ventana::ExportaOficina, Ruta("oficina.exp")));
    ComparaBytes(Ruta("oficina.exp"), QStringLiteral("oficina.exp"));
    // The observations' CR LF travels as "¬" and LF, inside one record.
    EXPECT_TRUE(Lee(Ruta("oficina.exp")).contains("PRIMERA L\xcdNEA^\xac\nSEGUNDA"));

    OtraBase central;
    // The office's file carries documents and no catalogues, so the receiving database must
    // already hold the products, departments and warehouses they point to.
    Ejecuta(central.cnn, kCatalogos);
    const Resultado r = Importa(central.cnn, Archivo::Oficina, Ruta("oficina.exp"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(Filas(central.cnn, Archivo::Oficina, Ruta("otra.exp")), Lee(Ruta("oficina.exp")));
    EXPECT_EQ(Texto(central.cnn, "SELECT SMSC_Observaciones FROM COM_SolicMaterialC"),
              QStringLiteral("PRIMERA LÍNEA,\r\nSEGUNDA"));
    EXPECT_EQ(Texto(central.cnn, "SELECT CES_Observaciones FROM INV_CuerpoEntradaSalida"),
              QStringLiteral("SALIDA DE D'ARCY"));
    // Usuario_ID was stored as Null and travelled as an empty field; it must not come back as zero
    // or as a user.
    EXPECT_TRUE(central.cnn.execute("SELECT Usuario_ID FROM COM_SolicMaterialC").value(0).isNull());

    // A second reading inserts nothing and counts the documents it found.
    const Resultado otra = Importa(central.cnn, Archivo::Oficina, Ruta("oficina.exp"));
    ASSERT_TRUE(otra.ok);
    // One for each header in kDocumentos. Their lines are not counted: the file's eight records
    // give 4.
    EXPECT_EQ(otra.documentosExistentes, 4);
    EXPECT_EQ(Filas(central.cnn, Archivo::Oficina, Ruta("otra.exp")), Lee(Ruta("oficina.exp")));
}

TEST_F(Intercambio, BytesEscritosAManoComoLosDeUnSitio)
{
    // Windows-1252 accents, "^" for commas, a last line without CR LF, a blank line, a line of the
    // other file, and a lone LF inside a text.
    QFile f(Ruta("mano.exp"));
    // Opened without the Text flag, so the CR LF pairs and the lone LF reach the disk exactly as
    // spelled below on any platform.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accents are given as Windows-1252 bytes, \xd3 for Ó and \xcd for Í, whatever the coding
    // of this source. A hex escape runs on for as long as hex digits follow; here an N ends each
    // one, but a letter from A to F would be taken into the number.
    f.write("1,7,CAJ\xd3N^ GRANDE,1\r\n"
            "\r\n"
            "20,1,2,3\r\n"
            "6,4,L\xcdNEA\nDOS,0\r\n"
            "7,2,4,SUBL\xcdNEA,1");
    f.close();
    // The import must succeed although two lines give it nothing to store: the blank one, and the
    // type 20 record, which belongs to the office's file and is passed over without an error.
    ASSERT_TRUE(Procesa(Ventana::ImportaSitio, Ruta("mano.exp")));
    EXPECT_EQ(Texto(gCnn, "SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = 7"),
              QStringLiteral("CAJÓN, GRANDE"));
    EXPECT_EQ(Texto(gCnn, "SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = 4"), QStringLiteral("LÍNEA\nDOS"));
    EXPECT_EQ(Texto(gCnn, "SELECT LIN_Activo FROM GEN_Linea WHERE LIN_Clave = 4"), QStringLiteral("0"));
    // A type 7 record gives the sub-line's key before its line's, so "7,2,4" is SLI_Clave 2 under
    // LIN_Clave 4, the line that the record before it creates. Finding it also shows that the last
    // record counts without its CR LF.
    EXPECT_EQ(Texto(gCnn, "SELECT SLI_Descripcion FROM GEN_SubLinea WHERE LIN_Clave = 4 AND SLI_Clave = 2"),
              QStringLiteral("SUBLÍNEA"));
}

TEST_F(Intercambio, LineaMalFormadaNoCambiaNada)
{
    Ejecuta(gCnn, kCatalogos);
    // Two valid records, one that changes unit 1 and one that adds unit 30. If a refused file left
    // part of itself behind, either of them would show in the export taken afterwards.
    const QByteArray buenas = "1,1,PIEZA CAMBIADA,1\r\n1,30,NUEVA,1\r\n";
    struct Caso {
        Archivo archivo;
        QByteArray mala;
        const char* dice;
    };
    // Some cases are wrong in the line itself: its field count, a number, a date. Others are well
    // formed and fail only because the row they belong to does not exist. The type 16 record is
    // one of these: four fields are written out and 29 commas add as many empty ones, which makes
    // the 33 that the type requires, so it gets past the field count and is refused for its
    // parent, order 999.
    const Caso casos[] = {
        {Archivo::Sitio, "1,31,CORTA", "Línea 3: el registro de tipo 1 tiene 2 campos y deben ser 3."},
        {Archivo::Sitio, "1,31,LARGA,1,1", "Línea 3: el registro de tipo 1 tiene 4 campos"},
        {Archivo::Sitio, "4,X,IVA,16,1", "Línea 3: el registro de tipo 4, campo 1 (TII_Clave): \"X\" no es un número"},
        {Archivo::Sitio, "4,9,IVA,16..5,1", "campo 3 (TII_Porcentaje): \"16..5\" no es un número"},
        {Archivo::Sitio, "16,999,1,20240101,01 01 000123" + QByteArray(29, ','),
         "Línea 3: el registro de tipo 16 no tiene su registro padre (SMSC_FolioORC = 999)"},
        {Archivo::Sitio, "7,3,77,SIN LINEA,1", "no tiene su registro padre (LIN_Clave = 77)"},
        {Archivo::Oficina, "29,1,20240101,1,55,01 01 000123,1,1,1,A,1,0,0,0",
         "Línea 3: el registro de tipo 29 no tiene su encabezado (EMP_Clave = 1, FOR_Clave = 1, CES_Folio = 55)"},
        {Archivo::Oficina, "28,1,20240132,1,5,S,1,1,,A,1", "campo 2 (CES_Fecha): \"20240132\" no es una fecha"},
    };
    for (const Caso& c : casos) {
        // Both files' tables are exported before and after each case, whichever import runs, so a
        // stray write to the other file's tables would be noticed as well.
        const QByteArray antes = Filas(gCnn, Archivo::Sitio, Ruta("antes.exp"));
        const QByteArray antesOficina = Filas(gCnn, Archivo::Oficina, Ruta("antes2.exp"));
        QFile f(Ruta("malo.exp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bad record is the third line for either file: after the two good site records, or
        // after one movement header and a blank line, which is numbered though it holds nothing.
        // That header has folio 5, so the type 29 case, which asks for folio 55, still finds no
        // header. A further record follows, so the refusal does not depend on the bad one being
        // last.
        f.write((c.archivo == Archivo::Sitio ? buenas : QByteArray("28,1,20240101,1,5,S,1,1,,A,1\r\n\r\n")) + c.mala +
                "\r\n1,32,DESPUES,1\r\n");
        f.close();
        ui.clear();
        EXPECT_FALSE(
            Procesa(c.archivo == Archivo::Sitio ? Ventana::ImportaSitio : Ventana::ImportaOficina, Ruta("malo.exp")));
        EXPECT_TRUE(ui.lastMessage().text.contains(QString::fromUtf8(c.dice))) << ui.lastMessage().text.toStdString();
        EXPECT_TRUE(ui.lastMessage().text.endsWith(QStringLiteral("No se importó ningún registro del archivo.")));
        EXPECT_EQ(Filas(gCnn, Archivo::Sitio, Ruta("despues.exp")), antes) << c.mala.constData();
        EXPECT_EQ(Filas(gCnn, Archivo::Oficina, Ruta("despues2.exp")), antesOficina) << c.mala.constData();
    }
}

TEST_F(Intercambio, RenglonRechazadoEntreOtrosNombraSuLinea)
{
    // New rows go to the database several to a statement: one the database refuses among them
    // is still named by its own line, and nothing stays.
    Ejecuta(gCnn, kCatalogos);
    // linea builds the record for n from 1 to 30, and mala is the n whose record the database
    // refuses. The lambdas below capture nothing, which is what lets them convert to this plain
    // function pointer.
    struct Caso {
        QByteArray (*linea)(int n);
        int mala;
        const char* dice;
    };
    const Caso casos[] = {
        // An empty flag is Null, which the column refuses.
        {[](int n) { return QByteArray("1,") + QByteArray::number(100 + n) + (n == 10 ? ",UNIDAD," : ",UNIDAD,1"); },
         10, "Línea 11: la base de datos rechazó el registro de tipo 1"},
        // A second base currency beside the one the company has.
        {[](int n) {
             // Only record 27 has 1 in its last field, as the company's own currency 1 has in
             // kCatalogos; the others carry 0 and do not conflict with it.
             return QByteArray("5,") + QByteArray::number(100 + n) + (n == 27 ? ",DOLAR,20.5,1" : ",OTRA,1,0");
         },
         27, "Línea 28: la base de datos rechazó el registro de tipo 5"},
    };
    for (const Caso& c : casos) {
        const QByteArray antes = Filas(gCnn, Archivo::Sitio, Ruta("antes.exp"));
        QByteArray contenido = "\r\n";
        // The keys run from 101 to 130, none of them in the catalogues, so every record is a new
        // row. The refused one has good neighbours on both sides, which must neither be blamed for
        // it nor remain stored.
        for (int n = 1; n <= 30; ++n)
            contenido += c.linea(n) + "\r\n";
        QFile f(Ruta("rechazo.exp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        f.close();
        const Resultado r = Importa(gCnn, Archivo::Sitio, Ruta("rechazo.exp"));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.dice))) << r.error.toStdString();
        EXPECT_EQ(Filas(gCnn, Archivo::Sitio, Ruta("despues.exp")), antes) << c.mala;
    }
}

TEST_F(Intercambio, ArchivoFaltanteOVacioNoCorre)
{
    EXPECT_FALSE(Procesa(Ventana::ImportaSitio, Ruta("no-hay.exp")));
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("No existe el archivo ")));
    // Looking for the file must not create it: an empty one left behind would turn the next
    // attempt's message from a missing file into an empty one.
    EXPECT_FALSE(QFile::exists(Ruta("no-hay.exp")));
    QFile f(Ruta("vacio.exp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Four bytes but no record: a file made only of line ends is treated as empty.
    f.write("\r\n\r\n");
    f.close();
    EXPECT_FALSE(Procesa(Ventana::ImportaOficina, Ruta("vacio.exp")));
    EXPECT_TRUE(ui.lastMessage().text.contains(QStringLiteral("está vacío")));
}

// The program folder's own files are named without the folder; a file the clerk put elsewhere by
// its whole path.
TEST_F(Intercambio, LosMensajesNombranElArchivoSinLaCarpetaDelPrograma)
{
    QTemporaryDir programa;
    ASSERT_TRUE(programa.isValid());
    gRutaApp = programa.path();
    // For this window the path is the program folder followed by EnviarASitioRemoto.exp. The
    // folder is new and holds no such file, so the message about a missing file is the one that
    // appears.
    const QString predeterminado = ArchivoPredeterminado(Ventana::ImportaSitio, gRutaApp);
    EXPECT_FALSE(Procesa(Ventana::ImportaSitio, predeterminado));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No existe el archivo EnviarASitioRemoto.exp. No se importó nada."));
    EXPECT_FALSE(Procesa(Ventana::ImportaSitio, Ruta("no-hay.exp")));
    // The message shows the path with the platform's own separators while QTemporaryDir gives
    // forward slashes, so the expected text has to be converted too.
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No existe el archivo ") +
                                         QDir::toNativeSeparators(Ruta("no-hay.exp")) +
                                         QStringLiteral(". No se importó nada."));
    // gRutaApp is global, and programa deletes its folder at the end of this scope, so a later
    // test would be left with a path that no longer exists. The checks made since it was set are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    gRutaApp.clear();
}

// Two workstations import one file at once: the one that writes second finds the other's rows
// where it had found none, and is told so in the program's words; it writes nothing, and a second
// run keeps the rows it finds.
TEST_F(Intercambio, UnaImportacionQueOtraEstacionAdelantaNoEscribeNadaYLoDice)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "a file database lets one import write at a time";
    QFile f(Ruta("carrera.exp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\r\n1,7,METRO,1\r\n2,9,AGRUPADOR,1\r\n");
    f.close();
    db::Connection otra;
    db::ConnectionInfo otraInfo = gCnn.info();
    otraInfo.reuseSession = false; // another workstation's session ends with its connection
    otra.open(otraInfo);
    // When the second type starts, the first type's rows still wait to be written: the other
    // workstation writes one of them first.
    class AvanceQueCorre : public Avance {
    public:
        explicit AvanceQueCorre(db::Connection& otra) : otra_(otra) {}
        void Inicia(int) override {}
        void Paso(int valor, const QString&) override
        {
            // A value of 2 marks the start of the second type. hecho_ limits the INSERT to one
            // run, because a second call with the same value would insert key 7 again and be
            // refused.
            if (valor == 2 && !hecho_)
                otra_.execute(QStringLiteral(
                    "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion, UNI_Activo) VALUES (7, 'DE LA OTRA', 1)"));
            hecho_ = hecho_ || valor == 2;
        }

    private:
        // A connection apart from gCnn, with no transaction opened on it, so its row stands even
        // though the import takes back its own work. It is held by reference and must outlive
        // avance.
        db::Connection& otra_;
        bool hecho_ = false;
    } avance(otra);
    const Resultado r = Importa(gCnn, Archivo::Sitio, Ruta("carrera.exp"), &avance);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Línea 2: otro usuario guardó el registro de tipo 1 (UNI_Clave = 7) mientras se "
                                      "importaba el archivo; vuelva a procesarlo.\nNo se importó ningún registro del "
                                      "archivo."));
    EXPECT_EQ(Texto(gCnn, "SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = 7"), QStringLiteral("DE LA OTRA"));
    EXPECT_EQ(gCnn.execute("SELECT COUNT(*) FROM GEN_AgrupadorProducto WHERE AGP_Clave = 9").value(0).toInt(), 0);
    // Run again, it finds the row and takes the file's values for it.
    const Resultado otraVez = Importa(gCnn, Archivo::Sitio, Ruta("carrera.exp"));
    ASSERT_TRUE(otraVez.ok) << otraVez.error.toStdString();
    EXPECT_EQ(Texto(gCnn, "SELECT UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = 7"), QStringLiteral("METRO"));
    otra.close();
}

TEST_F(Intercambio, ComaEnValorCrudoDetieneLaExportacionYConservaElArchivo)
{
    Ejecuta(gCnn, kCatalogos);
    // This column is written raw. A text field would turn the comma into "^", but here it would
    // split the value into two fields, so the export has to stop.
    gCnn.execute("UPDATE GEN_Producto SET PRD_CodigoAlterno = 'A,B' WHERE PRD_Clave = 2");
    QFile f(Ruta("sitio.exp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Stands for an earlier export at the same path, whose content shows below whether the failed
    // one touched it.
    f.write("ANTERIOR\r\n");
    f.close();
    EXPECT_FALSE(Procesa(Ventana::ExportaSitio, Ruta("sitio.exp")));
    // The message names the row by its product code and not by the PRD_Clave used in the update:
    // product 2 is code 01 01 000124.
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("El valor de PRD_CodigoAlterno en la tabla GEN_Producto (PRD_Codigo = 01 01 000124) "
                             "contiene una coma, que el archivo no puede llevar. No se generó el archivo."));
    EXPECT_EQ(Lee(Ruta("sitio.exp")), QByteArray("ANTERIOR\r\n"));
    // Only the earlier file may be in the folder: a failed export leaves no partial or temporary
    // file next to it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sitio.exp"});
}

TEST_F(Intercambio, ProductoConservaSuClaveYUnoNuevoTomaLaSiguienteLibre)
{
    Ejecuta(gCnn, kCatalogos);
    // The central office numbers its products otherwise: code ...123 is its 7, code ...999 its 2,
    // which the site already uses for code ...124.
    const TipoRegistro& t = *BuscaTipo(Archivo::Sitio, 10);
    // Builds a type 10 record. campos[0] is the first field after the type, so the code at index 6
    // is field 7 and the description at index 7 is field 8. Entries that are never assigned, such
    // as 8 and 19, stay empty but still count, since join puts a comma between all 39.
    auto linea = [&](int clave, const char* codigo, const char* descripcion) {
        QStringList campos(39);
        campos[0] = QString::number(clave);
        for (int i : {1, 2, 4, 5, 13, 30})
            campos[i] = QStringLiteral("1");
        campos[6] = QString::fromLatin1(codigo);
        campos[7] = QString::fromLatin1(descripcion);
        for (int i : {3, 9, 10, 11, 12, 17, 18, 20, 21, 24, 26, 27, 29})
            campos[i] = QStringLiteral("0");
        for (int i : {15, 16})
            campos[i] = QString();
        campos[14] = QStringLiteral("1");
        for (int i : {22, 23, 31, 32, 33, 34, 36, 37, 38})
            campos[i] = QStringLiteral("0");
        return QStringLiteral("10,") + campos.join(u',');
    };
    // Ties the list length used in linea to the type's definition. If the two drifted apart, the
    // records would be refused for their field count, and this check says so first.
    ASSERT_EQ(t.campos.size(), 39u);
    QFile f(Ruta("p.exp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((linea(7, "01 01 000123", "HOJA OFICIO") + "\r\n" + linea(2, "01 01 000999", "CLIP") + "\r\n").toLatin1());
    f.close();
    const Resultado r = Importa(gCnn, Archivo::Sitio, Ruta("p.exp"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The record is matched by its code and not by the key 7 it carries: the row keeps its key 1
    // and takes the new description.
    EXPECT_EQ(Texto(gCnn, "SELECT PRD_Clave FROM GEN_Producto WHERE PRD_Codigo = '01 01 000123'"), QStringLiteral("1"));
    EXPECT_EQ(Texto(gCnn, "SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Clave = 1"),
              QStringLiteral("HOJA OFICIO"));
    EXPECT_EQ(Texto(gCnn, "SELECT PRD_Codigo FROM GEN_Producto WHERE PRD_Clave = 2"), QStringLiteral("01 01 000124"));
    // CLIP arrives with key 2, which stays with code 01 01 000124. Keys 1 and 2 are in use and the
    // file's 7 was never stored, so the next free one is 3.
    EXPECT_EQ(Texto(gCnn, "SELECT PRD_Clave FROM GEN_Producto WHERE PRD_Codigo = '01 01 000999'"), QStringLiteral("3"));
}

TEST_F(Intercambio, DocumentoYaPresenteSeQuedaSinRenglonesAjenos)
{
    // The site holds request 7 with two lines and request 8 with one.
    OtraBase sitio;
    Ejecuta(sitio.cnn, kCatalogos);
    CargaDocumentos(sitio.cnn);
    Ejecuta(sitio.cnn, {"INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion) "
                        "VALUES (7, 2, '01 01 000124', 'DEL SITIO')",
                        "INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, TOD_Clave) VALUES (8, 1)",
                        "INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion) "
                        "VALUES (8, 1, '01 01 000124', 'NUEVA')"});
    ASSERT_TRUE(Exporta(sitio.cnn, Archivo::Oficina, Ruta("o.exp")).ok);

    // The central office already holds a request 7 of its own, with one line.
    Ejecuta(gCnn, kCatalogos);
    Ejecuta(gCnn, {"INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_Observaciones, TOD_Clave) VALUES (7, 'DE LA "
                   "OFICINA', 1)",
                   "INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Cantidad) VALUES "
                   "(7, 1, '01 01 000124', 1)"});
    ASSERT_TRUE(Procesa(Ventana::ImportaOficina, Ruta("o.exp"))) << ui.lastMessage().text.toStdString();
    // Of the documents in the file only request 7 is already there, so the count is 1. Finding it
    // is no error: the import succeeds and adds the count to its closing message.
    EXPECT_TRUE(
        ui.lastMessage().text.startsWith(QStringLiteral("Proceso terminado con exito.\n\n1 documento(s) ya estaban")))
        << ui.lastMessage().text.toStdString();
    EXPECT_EQ(Texto(gCnn, "SELECT SMSC_Observaciones FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 7"),
              QStringLiteral("DE LA OFICINA"));
    EXPECT_EQ(Texto(gCnn, "SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 7"), QStringLiteral("1"));
    EXPECT_EQ(Texto(gCnn, "SELECT SMSD_Descripcion FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 8"),
              QStringLiteral("NUEVA"));
    // Movement 9 comes in with its line, so passing over request 7 does not affect the other
    // documents of the same file.
    EXPECT_EQ(Texto(gCnn, "SELECT COUNT(*) FROM INV_DetalleEntradaSalida"), QStringLiteral("1"));
}
