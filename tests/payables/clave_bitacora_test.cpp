// The budget authorisation key and the capture modes' codes (rules as tables), and the invoice
// log: its entries, the duplicate caught by the key, the order check and the report.
#include "recibos_fixture.h"

#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "payables/bitacorafacturas.h"
#include "payables/claveautorizacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

using Recibos::ClaveAutorizacion;
using Juicio = Recibos::ClaveAutorizacion::Juicio;

// Fixture for the key tests: the key file lives in a temporary folder of each test's own, so no
// stored key passes from one test to the next.
class ClaveTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        // A fatal failure here ends SetUp, and the framework then skips the test body, so no test
        // runs with a path built on a folder that could not be made.
        ASSERT_TRUE(carpeta.isValid());
        ruta = carpeta.filePath(QString::fromLatin1(Recibos::kArchivoClavePresupuesto));
        // Most rules below depend on whether a user is logged in; every test starts with one, and
        // the table sets 0 for the cases without.
        gUsuarioID = 1;
    }
    QTemporaryDir carpeta;
    QString ruta;
    // A fixed moment keeps the expected key constant: minute 15 and day 07 enter it, hour 10 and
    // second 30 do not.
    const QDateTime alas1015 = QDateTime(QDate(2025, 12, 7), QTime(10, 15, 30));
};

TEST_F(ClaveTest, TheOneTimeKeyIsTheFolioMinutesAndDay)
{
    // Folio 40, minute 15 and day 07 joined as text give 401507.
    EXPECT_EQ(Recibos::ClaveDelMomento(QStringLiteral("40"), alas1015), QStringLiteral("401507"));
    // The folio loses its blanks but is not padded, while minute and day take two digits: 7, 05
    // and 31 give 70531.
    EXPECT_EQ(Recibos::ClaveDelMomento(QStringLiteral(" 7 "), QDateTime(QDate(2025, 1, 31), QTime(9, 5, 0))),
              QStringLiteral("70531"));
}

TEST_F(ClaveTest, AcceptRulesAsATable)
{
    struct Caso {
        const char* guardada; // '' none stored
        int usuario;
        const char* entrada;
        bool aceptada;
    };
    // The same one-time entry changes its result with the other two columns: accepted with no
    // stored key, refused for user 1 once a key is stored, accepted again when the user is 0.
    const Caso casos[] = {
        {"", 1, "401507", true},    // nothing stored: the one-time key
        {"", 1, "  401507 ", true}, // blanks around are not compared
        {"", 1, "", false},         // an empty key never matches
        {"", 0, "", false},
        {"SECRETA", 1, "401507", false}, // stored key and a user: only the stored one
        {"SECRETA", 1, "SECRETA", true},
        {"SECRETA", 0, "401507", true}, // nobody logged in: either
        {"SECRETA", 1, "secreta", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3")
                         .arg(QLatin1String(c.guardada))
                         .arg(c.usuario)
                         .arg(QLatin1String(c.entrada))
                         .toStdString());
        // Activa leaves a file behind even when no key is stored, so the previous case's file has
        // to go before this one is set up.
        QFile::remove(ruta);
        if (*c.guardada) {
            ASSERT_TRUE(GrabaArchivoClave(ruta, QString::fromLatin1(c.guardada)));
        }
        gUsuarioID = c.usuario;
        ui.clear();
        // A new object for every case starts the count of failures afresh. A refused case spends
        // two of the three, one in Acepta and one in Modifica, so the closing answer is never
        // reached here.
        ClaveAutorizacion clave(ruta, QStringLiteral("40"));
        clave.Activa(alas1015);
        EXPECT_EQ(clave.Acepta(QString::fromLatin1(c.entrada)) == Juicio::Aceptada, c.aceptada);
        // Checked before Modifica runs, so the list holds only what Acepta said; an accepted key
        // says nothing.
        EXPECT_EQ(ui.messages(),
                  c.aceptada ? QStringList() : QStringList{QStringLiteral("La Clave Capturada es Incorrecta.")});
        // Modificar follows the same rule.
        EXPECT_EQ(clave.Modifica(QString::fromLatin1(c.entrada), alas1015) == Juicio::Aceptada, c.aceptada);
    }
}

TEST_F(ClaveTest, ThreeFailuresCloseAndANewKeyReplacesTheStoredOne)
{
    ClaveAutorizacion clave(ruta, QStringLiteral("40"));
    clave.Activa(alas1015);
    // Activation alone creates the key file, although no key has been set yet.
    EXPECT_TRUE(QFile::exists(ruta));
    // Acepta and Modifica share one count of failures: X is the first, Y the second through the
    // other method, and Z the third, which answers Agotada instead of Reintentar.
    EXPECT_EQ(clave.Acepta(QStringLiteral("X")), Juicio::Reintentar);
    EXPECT_EQ(clave.Modifica(QStringLiteral("Y"), alas1015), Juicio::Reintentar);
    EXPECT_EQ(clave.Acepta(QStringLiteral("Z")), Juicio::Agotada);
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"));

    // The count belongs to the object, not to the file: a second object on the same path accepts
    // the key after the first one was exhausted.
    ClaveAutorizacion otra(ruta, QStringLiteral("40"));
    otra.Activa(alas1015);
    // A blank new key leaves the stored one; Aceptar with a new key stores it.
    EXPECT_EQ(otra.Acepta(QStringLiteral("401507"), QStringLiteral("  ")), Juicio::Aceptada);
    // The file exists but reads as no key, so the two blanks were not stored as one.
    EXPECT_EQ(LeeArchivoClave(ruta), QString());
    EXPECT_EQ(otra.Acepta(QStringLiteral("401507"), QStringLiteral("NUEVA1")), Juicio::Aceptada);
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("NUEVA1"));
    // Later the one-time key no longer opens it for a user, and "Aceptar" keeps the key built
    // at activation until "Modificar" builds another.
    ClaveAutorizacion tercera(ruta, QStringLiteral("40"));
    tercera.Activa(alas1015);
    // NUEVA1 is now stored and user 1 is logged in, so the entry that opened the previous object
    // is refused.
    EXPECT_EQ(tercera.Acepta(QStringLiteral("401507")), Juicio::Reintentar);
    // One failure does not close the object; the right key is still accepted before the third.
    EXPECT_EQ(tercera.Acepta(QStringLiteral("NUEVA1")), Juicio::Aceptada);
}

TEST_F(ClaveTest, ModeCodesAreSettingsWithTheirDefaults)
{
    using Recibos::ModoClave;
    EXPECT_TRUE(Recibos::ClaveDeModo(ModoClave::Anterior, QStringLiteral("QVEmz")));
    // The comparison minds upper and lower case.
    EXPECT_FALSE(Recibos::ClaveDeModo(ModoClave::Anterior, QStringLiteral("qvemz")));
    EXPECT_TRUE(Recibos::ClaveDeModo(ModoClave::SaldosIniciales, QStringLiteral("QVTirela")));
    EXPECT_TRUE(Recibos::ClaveDeModo(ModoClave::NoValidar, QStringLiteral("QVxKJ")));
    // An empty entry opens no mode.
    EXPECT_FALSE(Recibos::ClaveDeModo(ModoClave::NoValidar, QString()));
}

// The codes are the administrator's: words a clerk writes into his own settings open no mode,
// whichever section he writes them in; the system-wide settings change them, key by key.
TEST_F(ClaveTest, ModeCodesComeOnlyFromTheSystemWideSettings)
{
    using Recibos::ModoClave;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The destructor resets both settings paths even when an ASSERT leaves the test early.
    // Declared after the temporary folder, it runs before that folder is deleted, so later tests
    // are not left pointing at a path that is gone.
    struct Restaura {
        ~Restaura()
        {
            setSettingsFile(QString());
            setSystemSettingsFile(QString());
        }
    } restaura;
    // Must come before the SaveSetting calls, so that they write to the temporary file and not to
    // the settings of whoever runs the tests.
    setSettingsFile(dir.filePath(QStringLiteral("usuario.ini")));
    // Two sections by three keys make six entries, so a lookup that fell back to the user's
    // settings in either section would show up below.
    for (const char* seccion : {"Claves", "Seguridad"})
        for (const char* clave : {"ReciboOficialAnterior", "ReciboOficialSaldosIniciales", "ReciboOficialNoValidar"})
            SaveSetting(QString::fromLatin1(seccion), QString::fromLatin1(clave), QStringLiteral("MIA"));
    struct Caso {
        ModoClave modo;
        const char* entrada;
        bool abre;
    };
    // With the user's entries in place and no system-wide file set, his word is refused for all
    // three modes and the defaults still open them.
    const Caso sinArchivo[] = {
        {ModoClave::Anterior, "MIA", false},        {ModoClave::Anterior, "QVEmz", true},
        {ModoClave::SaldosIniciales, "MIA", false}, {ModoClave::SaldosIniciales, "QVTirela", true},
        {ModoClave::NoValidar, "MIA", false},       {ModoClave::NoValidar, "QVxKJ", true},
    };
    for (const auto& c : sinArchivo)
        EXPECT_EQ(Recibos::ClaveDeModo(c.modo, QString::fromLatin1(c.entrada)), c.abre) << c.entrada;

    // The administrator's file, which only its owner may write, sets the no-validation code.
    QDir(dir.path()).mkdir(QStringLiteral("sistema"));
    const QString carpeta = dir.filePath(QStringLiteral("sistema"));
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("Talvero 2022.conf"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Seguridad]\nReciboOficialNoValidar=Admin#7\n");
    // Closing writes the buffered text out before the file is handed to the settings.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    // The folder follows the same rule as the file: its owner writes, the others only read and
    // enter it. On Unix the execute bits are what allow entering.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
    setSystemSettingsFile(archivo);
    // The file names one key only: that mode takes the new code and drops its default, Anterior
    // keeps its own default, and the new code does not open Anterior.
    const Caso conArchivo[] = {
        {ModoClave::NoValidar, "Admin#7", true}, {ModoClave::NoValidar, "QVxKJ", false},
        {ModoClave::NoValidar, "MIA", false},    {ModoClave::Anterior, "QVEmz", true},
        {ModoClave::Anterior, "Admin#7", false},
    };
    for (const auto& c : conArchivo)
        EXPECT_EQ(Recibos::ClaveDeModo(c.modo, QString::fromLatin1(c.entrada)), c.abre) << c.entrada;
}

// Fixture for the invoice log: one company, three suppliers and two purchase orders, enough to
// tell suppliers apart in the key, the order check and the report.
class BitacoraTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        addCompany(gCnn);
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'FERRETERÍA DEL CENTRO'), "
                           "(2, 'PAPELERÍA DEL NORTE'), (3, 'LIMPIEZA O''HARA')"));
        // Order 50 belongs to supplier 1 and order 51 to supplier 2; the order check relies on
        // this pairing.
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES "
                                    "(50, '2025-11-03 00:00:00', 1), (51, '2025-11-04 00:00:00', 2)"));
    }
    // Returns the first column of the first row, or 0 when the query gives no rows.
    static qint64 cuentaFilas(const char* sql)
    {
        db::Recordset rs = gCnn.execute(QString::fromLatin1(sql));
        return rs.eof() ? 0 : rs.value(0).toLongLong();
    }
    static BitacoraFacturas::Entrada entrada(qint32 proveedor, const char* factura, const QDate& fecha,
                                             const char* total, const char* estado = "R")
    {
        BitacoraFacturas::Entrada e;
        e.fecha = fecha;
        e.proveedor = proveedor;
        e.factura = QString::fromLatin1(factura);
        // The invoice is dated three days before it arrives: an arrival on 2025-12-01 gives
        // 2025-11-28. The report's invoice date filter counts on this gap.
        e.fechaFactura = fecha.addDays(-3);
        e.total = D(total);
        e.estado = QString::fromLatin1(estado);
        return e;
    }
};

TEST_F(BitacoraTest, EntriesAreKeyedBySupplierAndInvoice)
{
    BitacoraFacturas::Entrada e = entrada(1, "A-100", QDate(2025, 12, 1), "1160");
    e.orden = 50;
    e.observaciones = QStringLiteral("  con sello O'Hara ");
    // The last argument tells a new entry (true) from a change to a stored one (false); only the
    // first is refused as a duplicate.
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, e, true));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Factura guarda con éxito.")});
    // The same series and folio of another supplier is another entry; no order stores none.
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, entrada(2, "A-100", QDate(2025, 12, 2), "50"), true));
    // The first entry stored order 50, so the single NULL is the second one's.
    EXPECT_EQ(cuentaFilas("SELECT COUNT(*) FROM COM_BitacoraFacturas WHERE BF_OrdenCompra IS NULL"), 1);
    // A duplicate is refused naming the first entry's date and writes nothing.
    ui.clear();
    // The blanks around the invoice are dropped before comparing, so this is A-100 of supplier 1
    // again.
    EXPECT_FALSE(BitacoraFacturas::Guarda(gCnn, entrada(1, " A-100 ", QDate(2025, 12, 5), "9"), true));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Factura ya está registrada el 01/12/2025.")});
    // A loaded entry is changed in place; its arrival date stays.
    std::optional<BitacoraFacturas::Entrada> cargada = BitacoraFacturas::Busca(gCnn, 1, QStringLiteral("A-100"));
    ASSERT_TRUE(cargada);
    EXPECT_EQ(cargada->observaciones, QStringLiteral("con sello O'Hara"));
    EXPECT_EQ(cargada->orden, 50);
    cargada->estado = QStringLiteral("F");
    cargada->total = D("1200.50");
    // A date that must not reach the table: the arrival day read back is still the first one.
    cargada->fecha = QDate(2030, 1, 1);
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, *cargada, false));
    cargada = BitacoraFacturas::Busca(gCnn, 1, QStringLiteral("A-100"));
    EXPECT_EQ(cargada->estado, QStringLiteral("F"));
    EXPECT_EQ(cargada->total, D("1200.50"));
    EXPECT_EQ(cargada->fecha, QDate(2025, 12, 1));
    // Two rows remain: the change added none, and neither did the refused duplicate.
    EXPECT_EQ(cuentaFilas("SELECT COUNT(*) FROM COM_BitacoraFacturas"), 2);
}

TEST_F(BitacoraTest, TheOrderMustBeTheSuppliers)
{
    QString mensaje;
    // Order 0 stands for no order and passes.
    EXPECT_TRUE(BitacoraFacturas::OrdenValida(gCnn, 0, 1, &mensaje));
    EXPECT_TRUE(BitacoraFacturas::OrdenValida(gCnn, 50, 1, &mensaje));
    EXPECT_FALSE(BitacoraFacturas::OrdenValida(gCnn, 99, 1, &mensaje));
    // An order that does not exist is refused without a message. This is checked before the next
    // call, which fills the same string.
    EXPECT_EQ(mensaje, QString());
    EXPECT_FALSE(BitacoraFacturas::OrdenValida(gCnn, 51, 1, &mensaje));
    EXPECT_EQ(mensaje, QStringLiteral("La oreden de compra no es del proveedor indicado."));
}

TEST_F(BitacoraTest, ReportChecksAndFilters)
{
    using BitacoraFacturas::CampoReporte;
    BitacoraFacturas::FiltroReporte f;
    f.desde = QDate(2025, 12, 2);
    EXPECT_EQ(BitacoraFacturas::RevisaFiltro(f)->campo, CampoReporte::Hasta);
    f.hasta = QDate(2025, 12, 1);
    EXPECT_EQ(BitacoraFacturas::RevisaFiltro(f)->mensaje, QStringLiteral("Rango incorrecto."));
    f = {};
    // An upper invoice date without a lower one is not refused; RevisaFiltro clears it in the
    // filter it was given.
    f.facturaHasta = QDate(2025, 1, 1);
    EXPECT_FALSE(BitacoraFacturas::RevisaFiltro(f));
    EXPECT_FALSE(f.facturaHasta.isValid());
    // A range written backwards is turned round in the filter itself, so what is printed uses 3-9.
    f.proveedores = QStringLiteral("9-3");
    EXPECT_FALSE(BitacoraFacturas::RevisaFiltro(f));
    EXPECT_EQ(f.proveedores, QStringLiteral("3-9"));
    // Only commas and hyphens name no value: refused, naming the list.
    f.proveedores = QStringLiteral(",-");
    const auto sinProveedores = BitacoraFacturas::RevisaFiltro(f);
    ASSERT_TRUE(sinProveedores);
    EXPECT_EQ(sinProveedores->campo, CampoReporte::Proveedores);
    EXPECT_EQ(sinProveedores->mensaje, QStringLiteral("La lista de PROVEEDORES no indica ningún valor, Verifique..."));
    // Emptied so that the next refusal can only come from the invoice list.
    f.proveedores.clear();
    f.facturas = QStringLiteral(" , ");
    const auto sinFacturas = BitacoraFacturas::RevisaFiltro(f);
    ASSERT_TRUE(sinFacturas);
    EXPECT_EQ(sinFacturas->campo, CampoReporte::Facturas);
    f.facturas.clear();

    // Arrival and invoice dates of the three entries: B-2 1 December and 28 November, B-1 9 and 6
    // December, X'1% 3 December and 30 November.
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, entrada(1, "B-2", QDate(2025, 12, 1), "100"), true));
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, entrada(1, "B-1", QDate(2025, 12, 9), "200", "C"), true));
    ASSERT_TRUE(BitacoraFacturas::Guarda(gCnn, entrada(3, "X'1%", QDate(2025, 12, 3), "300"), true));
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
    // Takes the filter by value because RevisaFiltro may rewrite it, and gives the first page's
    // text, or an empty string when nothing was printed.
    const auto imprime = [](BitacoraFacturas::FiltroReporte filtro) {
        EXPECT_FALSE(BitacoraFacturas::RevisaFiltro(filtro));
        return BitacoraFacturas::ImprimeReporte(gCnn, filtro) ? sPrinter().trabajo().pageText(1) : QString();
    };
    f = {};
    const QString todas = imprime(f);
    EXPECT_TRUE(todas.contains(QStringLiteral("BITACORA DE FACTURAS")));
    EXPECT_TRUE(todas.contains(QStringLiteral("     Proveedor: 3 - LIMPIEZA O'HARA")));
    EXPECT_TRUE(todas.contains(QStringLiteral("          TOTAL DE REGISTROS: 3")));
    // By default B-1 comes before B-2 although it arrived eight days later; with porFecha the
    // order turns round.
    EXPECT_LT(todas.indexOf(QStringLiteral("B-1")), todas.indexOf(QStringLiteral("B-2")));
    f.porFecha = true;
    const QString porFecha = imprime(f);
    EXPECT_LT(porFecha.indexOf(QStringLiteral("B-2")), porFecha.indexOf(QStringLiteral("B-1")));
    f = {};
    f.estado = QStringLiteral("C");
    EXPECT_TRUE(imprime(f).contains(QStringLiteral("TOTAL DE REGISTROS: 1")));
    f = {};
    f.facturas = QStringLiteral("X'1%");
    EXPECT_TRUE(imprime(f).contains(QStringLiteral("TOTAL DE REGISTROS: 1")));
    f = {};
    // Both ends of the range count: 28 November takes B-2 and 30 November takes X'1%, while B-1,
    // dated 6 December, stays out.
    f.facturaDesde = QDate(2025, 11, 28);
    f.facturaHasta = QDate(2025, 11, 30);
    const QString porFechaFactura = imprime(f);
    EXPECT_TRUE(porFechaFactura.contains(QStringLiteral("B-2")));
    EXPECT_TRUE(porFechaFactura.contains(QStringLiteral("TOTAL DE REGISTROS: 2")));
    f = {};
    // Supplier 2 exists but has no entries: the filter passes the check and the report itself
    // finds nothing to print.
    f.proveedores = QStringLiteral("2");
    // The saves above left their success messages, which would spoil the exact comparison below.
    ui.clear();
    EXPECT_EQ(imprime(f), QString());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Aviso: no se encontraron registros por mostrar.")});
}

} // namespace
} // namespace talvero::test
