// The payment request of a direct purchase order: the folio's refusals, the order's totals, the
// mark in both modes with its invoices and archive, the unmark and its refusals, a failure at
// each write, two workstations marking one order, and the marked order paid by its posting.
#include "../accounting/polizas_fixture.h"

#include "accounting/cont_genpoliza.h"
#include "core/documento/documentocaptura.h"
#include "core/sesion/parametros.h"
#include "inventory/entradacompra_escritura.h"
#include "inventory/procedures.h"
#include "payables/procedures.h"
#include "payables/solicitudpagooc.h"
#include "support/estaciones.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

using namespace SolicitudPagoOC;
using Inventario::FacturaEntrada;

// Adds to the database fixture what a direct order's payment request needs: warehouse 9, a taxed
// product, request 70, an archive folder and a folder of source invoices. Tests store an order
// with ordenDirecta, build a Peticion from it, and then read back rows, files and log lines
// through the query helpers.
class SolicitudPagoOCTest : public PolizasTest {
protected:
    // archivo receives what the mark archives, while origen holds the files the invoices come
    // from. Keeping them apart lets archivados count archived copies without the sources.
    QTemporaryDir archivo, origen;

    void SetUp() override
    {
        PolizasTest::SetUp();
        registerInventoryProcedures();
        registerPayablesProcedures();
        ASSERT_TRUE(archivo.isValid());
        ASSERT_TRUE(origen.isValid());
        // Must agree with the warehouse inserted below and with the default delivery of
        // ordenDirecta; an order delivered elsewhere is turned away by AbreOrden.
        Parametros.PAR_AlmacenEntregaDirecta = 9;
        // Invoice grid mode is the default here. Tests of the simple mode switch it off before
        // they build a request.
        Parametros.PAR_CapturaFacturas = true;
        Parametros.PAR_XMLFactura = false;
        Parametros.PAR_RutaXML = archivo.path();
        // A process date far in the past keeps the date check quiet unless a test sets a later
        // one.
        gFechaProceso = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 9, "
                                    "'ENTREGA DIRECTA')"));
        // P2 is tied to this 16 % rate so that a line stored without tax has a product rate to
        // fall back on.
        gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Porcentaje) VALUES (2, 16)"));
        gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET TII_Clave = 2 WHERE PRD_Codigo = 'P2'"));
        // The orders stored by ordenDirecta all point to request 70, so it has to exist before any
        // of them.
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_Tipo1SolMA) VALUES (70, 2)"));
    }
    void TearDown() override
    {
        // The failure hook lives outside the fixture. Left in place, it would go on throwing in
        // later tests and would hold a pointer from a finished loop.
        Inventario::FijaPuntoDeEscrituraEntrada({});
        // The archive folder is deleted together with the fixture, so the global path must not
        // keep pointing to it.
        Parametros.PAR_RutaXML.clear();
        PolizasTest::TearDown();
    }

    // Figures are kept as text and turned into Decimal later, so a price such as 33.335 never
    // passes through binary floating point.
    struct Linea {
        const char* producto;
        const char* cantidad;
        const char* precio;
        const char* impuesto;
    };
    // A direct order (delivered to warehouse 9 unless told) of request 70.
    void ordenDirecta(int folio, const QList<Linea>& lineas, int entrega = 9, const QString& estatus = {},
                      const QDate& liberada = QDate(1900, 1, 1))
    {
        // A default QString is null, so it is replaced by an empty string to store an empty
        // status. The default release date, 1900-01-01, is the one that counts as not released.
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                           "ORDC_EstatusC, SMSC_Consecutivo, ORDC_EntregarEN, ORDC_TipoORDEN, ORDC_FechaLib) "
                           "VALUES (?, ?, 1, ?, 70, ?, 1, ?)"),
            {folio, dt(QDate(2024, 9, 2)), estatus.isNull() ? QStringLiteral("") : estatus, entrega, dt(liberada)});
        // Line numbers start at 1 because the counter is raised before it is bound. An empty list
        // stores a header without lines, which the refusal test uses.
        int renglon = 0;
        for (const Linea& l : lineas) {
            // The amount is the exact product, unrounded: 3 x 33.335 is stored as 100.005, and the
            // line total adds the given tax to it.
            const Decimal importe = dec(l.cantidad) * dec(l.precio);
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                        "SMSD_Cuenta, SMSD_CCostos, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, "
                                        "ORDC_Impuesto, ORDC_Total) VALUES (?, ?, ?, '5121 001 201', '01 001', ?, ?, "
                                        "?, ?, ?)"),
                         {folio, ++renglon, QString::fromLatin1(l.producto), v(l.cantidad), v(l.precio),
                          QVariant::fromValue(importe), v(l.impuesto), QVariant::fromValue(importe + dec(l.impuesto))});
        }
    }
    // An invoice row of the grid, with an XML and a PDF file of its own to archive.
    FacturaEntrada factura(const char* numero, const char* importe, int directorio = 5)
    {
        FacturaEntrada f;
        f.factura = QString::fromLatin1(numero);
        f.fecha = f.vencimiento = QDate(2024, 9, 3);
        f.porIva = QStringLiteral("16");
        f.importe = dec(importe);
        f.directorio = directorio;
        for (const char* ext : {".xml", ".pdf"}) {
            QFile a(origen.filePath(f.factura + QString::fromLatin1(ext)));
            // EXPECT is used because a fatal ASSERT returns without a value, which a function that
            // returns an invoice does not allow. The QFile closes at the end of each turn, so both
            // files are on disk before the invoice is handed over.
            EXPECT_TRUE(a.open(QIODevice::WriteOnly));
            a.write("contenido");
        }
        f.xml = f.pdf = true;
        f.rutaXml = origen.filePath(f.factura + QStringLiteral(".xml"));
        f.rutaPdf = origen.filePath(f.factura + QStringLiteral(".pdf"));
        return f;
    }
    // The total is given by the caller and not read from the stored order, so a test can make it
    // agree or disagree with the invoices.
    Peticion peticion(int folio, const QList<FacturaEntrada>& facturas, const char* total)
    {
        Peticion p;
        p.folio = folio;
        // The mode is copied at this moment, so a test that changes PAR_CapturaFacturas must do so
        // before it calls this helper.
        p.conFacturas = Parametros.PAR_CapturaFacturas;
        p.fecha = QDate::currentDate();
        p.facturas = facturas;
        p.totalOrden = dec(total);
        return p;
    }
    // Every file of the archive (temporary copies included), by name.
    QStringList archivados()
    {
        QStringList nombres;
        for (QDirIterator it(archivo.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            nombres << QFileInfo(it.next()).fileName();
        // Directory order is not guaranteed, so the names are sorted before they are compared with
        // a fixed list.
        nombres.sort();
        return nombres;
    }
    // Gives each stored invoice as one line of text: number, amount with two decimals, archived
    // file name and status in brackets, for example "A-300 300.00 OCD_00000500_001.xml []". The
    // rows come in the order of their ids.
    QStringList facturasGuardadas(int folio)
    {
        QStringList filas;
        for (db::Recordset rs = gCnn.execute(
                 QStringLiteral("SELECT CXP_Factura, CXP_Importe, CXP_RutaXML, CXP_Estatus FROM CXP_DetalleFacturas "
                                "WHERE EMP_Clave = 0 AND CXP_Tipo = 3 AND CXP_Folio = ? ORDER BY CXP_Id"),
                 {folio});
             !rs.eof(); rs.moveNext())
            filas << QStringLiteral("%1 %2 %3 [%4]")
                         .arg(rs.value(0).toString(), MenuModulo::NzDecimal(rs.value(1)).toString(2),
                              QFileInfo(rs.value(2).toString().replace(u'\\', u'/')).fileName(),
                              rs.value(3).toString());
        return filas;
    }
    int solicitudes(int folio)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {folio});
    }
    // In these tests action 1 counts marks and action 2 counts unmarks. The count covers every
    // order, so a test expects a total and not a figure per folio.
    int bitacora(int accion)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 4 AND BIT_Accion = ?"),
                      {accion});
    }
};

// ---- The folio and the order shown --------------------------------------------------------------------

TEST_F(SolicitudPagoOCTest, TheFolioRefusesWhatIsNoDirectOrderReadyToMark)
{
    ordenDirecta(10, {{"P1", "1", "10", "0"}}, 1);                      // another warehouse
    ordenDirecta(11, {});                                               // no lines
    ordenDirecta(12, {{"P1", "1", "10", "0"}}, 9, QStringLiteral("C")); // cancelled
    ordenDirecta(13, {{"P1", "1", "10", "0"}});                         // not released
    // One row is one attempt to open a folio under a given company name. A null message means that
    // the order must open in silence.
    struct Caso {
        const char* empresa;
        qint32 folio;
        Apertura esperada;
        bool cancelada;
        const char* mensaje;
    };
    // Order 13 appears twice: the same unreleased order is refused under one company name and
    // loaded under the other, so the name alone decides.
    const Caso casos[] = {
        {"ORGANISMO", 0, Apertura::Rechazada, false, "Debe de especificar el folio de la ORDEN DE COMPRA..."},
        {"ORGANISMO", 999, Apertura::Rechazada, false, "NO EXISTE esa ORDEN DE COMPRA, Verifique..."},
        {"ORGANISMO", 10, Apertura::Limpiar, false,
         "La ORDEN DE COMPRA no es para entrega directa en la dependencia..."},
        {"ORGANISMO", 11, Apertura::Rechazada, false, "NO EXISTEN datos de productos para la ORDEN DE COMPRA..."},
        {"ORGANISMO", 12, Apertura::Limpiar, true, "La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."},
        {"ZORUMAS DE VELASMO", 13, Apertura::Limpiar, false, "La ORDEN DE COMPRA no esta LIBERADA, Verifique..."},
        {"ORGANISMO", 13, Apertura::Cargada, false, nullptr}, // other companies mark unreleased orders
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.folio);
        DBINSGRAL.CIANOM = QString::fromLatin1(c.empresa);
        // The name is set in the global and in the table alike, so the result does not depend on
        // which of them is read.
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_Nombre = ?"), {DBINSGRAL.CIANOM});
        ui.clear();
        OrdenDirecta o;
        bool cancelada = false;
        EXPECT_EQ(AbreOrden(c.folio, o, &cancelada), c.esperada);
        EXPECT_EQ(cancelada, c.cancelada);
        // The whole message list is compared, so a second message after the expected one would
        // fail too.
        EXPECT_EQ(ui.messages(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
}

TEST_F(SolicitudPagoOCTest, TheOrderIsTotalledExactlyWithTheProductsRateWhereALineHasNoTax)
{
    // 3 x 33.335 = 100.005 at 16 %; P2's line was stored without tax: its product's 16 % applies.
    ordenDirecta(20, {{"P1", "3", "33.335", "16.0008"}, {"P2", "2", "50", "0"}});
    OrdenDirecta o;
    ASSERT_EQ(AbreOrden(20, o), Apertura::Cargada) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(o.conSolicitud);
    EXPECT_FALSE(o.marca.has_value());
    // The subtotal keeps its third decimal: 100.005 + 100 = 200.005. The tax, 16.0008 stored plus
    // 16 worked out for P2, comes to two decimals as 32.00, and the total adds those two figures
    // to give 232.005.
    EXPECT_EQ(o.orden.totales.subtotal, dec("200.005"));
    EXPECT_EQ(o.orden.totales.impuesto, dec("32.00"));
    EXPECT_EQ(o.orden.totales.total, dec("232.005"));
    EXPECT_EQ(o.proveedor(), QStringLiteral("Proveedor : 1 - PAPELERÍA DEL CENTRO"));
    EXPECT_EQ(o.nombreAlmacen, QStringLiteral("ENTREGA DIRECTA"));
}

// ---- The mark -------------------------------------------------------------------------------------------

TEST_F(SolicitudPagoOCTest, TheInvoicesMustAddUpToTheOrderAndAreArchivedUnderTheirNumbers)
{
    ordenDirecta(500, {{"P1", "4", "125", "0"}});
    // These add up to 499.99, one cent short of the order, so the smallest difference must already
    // be refused.
    Peticion corta = peticion(500, {factura("A-300", "300"), factura("A-199", "199.99")}, "500");
    int fila = 0;
    EXPECT_FALSE(RevisaFacturas(corta, fila));
    // fila began at 0, so the 1 was set by the refusal itself.
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("El total de la orden de compra no es igual al total de las facturas indicadas. "
                             "Verifique..."));

    // A row without a number is neither checked nor saved, and takes no archive number.
    Peticion p = peticion(500, {factura("A-300", "300"), FacturaEntrada{}, factura("B-200", "200")}, "500");
    ASSERT_TRUE(RevisaFacturas(p, fila));
    // Archive names carry the order in eight digits and the invoice's place in three. The blank
    // row in the middle takes no place, so B-200 gets 002 and not 003.
    ASSERT_EQ(Marca(gCnn, p), Resultado::Hecho) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(facturasGuardadas(500), (QStringList{QStringLiteral("A-300 300.00 OCD_00000500_001.xml []"),
                                                   QStringLiteral("B-200 200.00 OCD_00000500_002.xml []")}));
    EXPECT_EQ(archivados(),
              (QStringList{QStringLiteral("OCD_00000500_001.pdf"), QStringLiteral("OCD_00000500_001.xml"),
                           QStringLiteral("OCD_00000500_002.pdf"), QStringLiteral("OCD_00000500_002.xml")}));
    const std::optional<SolicitudGuardada> m = MarcaDeOrden(gCnn, 500);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->fecha, QDate::currentDate());
    EXPECT_EQ(m->factura, QString()); // grid mode stores no typed invoice
    EXPECT_EQ(bitacora(1), 1);
    // The log line names the grid's invoices; it ends at the date when there is none to name.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion = ?"),
                     {QStringLiteral("OC No. 500 Marcada con Solicitud de Pago. Fecha: ") +
                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" Fac.A-300, B-200")}),
              1);
    EXPECT_EQ(TextoBitacora(500, false, QDate(2024, 3, 5), QString()),
              QStringLiteral("OC No. 500 Desmarcada con Solicitud de Pago. Fecha: 20240305"));

    // The order shows marked, with its invoices back from the archive.
    OrdenDirecta o;
    // Opening the order again goes through the stored rows, so this checks that what Marca wrote
    // can be read back.
    ASSERT_EQ(AbreOrden(500, o), Apertura::Cargada);
    ASSERT_TRUE(o.marca.has_value());
    ASSERT_EQ(o.facturas.size(), 2);
    // The path must lead to a real file, not just repeat the text stored in the row.
    EXPECT_TRUE(QFile::exists(o.facturas.at(1).rutaXml));
}

TEST_F(SolicitudPagoOCTest, AnIncompleteInvoiceRowIsRefusedByItsRowNumber)
{
    // The amount equals the requested total, so the missing directory is the one thing left to
    // refuse.
    FacturaEntrada sinDirectorio = factura("A-1", "100", 0);
    FacturaEntrada centavos = factura("A-2", "0.40"); // passes the cell's check but is no amount
    // The 0.40 invoice also differs from the total of 100, yet the row message is the one
    // expected: rows are checked before the sum. Rows are counted from 1.
    for (const auto& [f, filaEsperada] : {std::pair{sinDirectorio, 1}, std::pair{centavos, 1}}) {
        ui.clear();
        int fila = 0;
        EXPECT_FALSE(RevisaFacturas(peticion(1, {f}, "100"), fila));
        EXPECT_EQ(fila, filaEsperada);
        EXPECT_EQ(ui.lastMessage().text,
                  QStringLiteral("Los datos de la factura en el renglón 1 estan incorrectos!!, \n Si el renglon es un "
                                 "error, favor de eliminarlo, de lo contrario corregir."));
    }
}

TEST_F(SolicitudPagoOCTest, SimpleModeStoresTheTypedInvoiceAndDate)
{
    Parametros.PAR_CapturaFacturas = false;
    ordenDirecta(30, {{"P1", "1", "10", "0"}});
    Peticion p = peticion(30, {}, "10");
    // A date other than today shows that the stored date comes from the request and is not filled
    // in at the time of the mark.
    p.fecha = QDate::currentDate().addDays(-2);
    p.factura = QStringLiteral("FAC-0001");
    ASSERT_EQ(Marca(gCnn, p), Resultado::Hecho);
    const std::optional<SolicitudGuardada> m = MarcaDeOrden(gCnn, 30);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->fecha, p.fecha);
    EXPECT_EQ(m->factura, QStringLiteral("FAC-0001"));
    // The typed invoice goes into the request's own row, so no detail rows may appear in this
    // mode.
    EXPECT_TRUE(facturasGuardadas(30).isEmpty());
    // The expected text comes from TextoBitacora, so this checks that the log line carries this
    // request's date and invoice. The grid test spells the wording out.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion = ?"),
                     {TextoBitacora(30, true, p.fecha, QStringLiteral("FAC-0001"))}),
              1);
}

TEST_F(SolicitudPagoOCTest, TheRequestDateIsCheckedAgainstTheProcessDateAndToday)
{
    // respuesta is the reply to queue, with 0 for cases where no question may appear. sigue is the
    // returned value, and hoy tells whether the caller is told to put the date back to today.
    struct Caso {
        QDate proceso, fecha;
        int respuesta;
        bool sigue, hoy;
        int mensajes;
    };
    // Read once, so the process date and the request date of each row are built from the same day.
    const QDate hoy = QDate::currentDate();
    const Caso casos[] = {
        {QDate(2000, 1, 1), hoy, 0, true, false, 0},
        {QDate(2000, 1, 1), hoy.addDays(1), 0, false, true, 0}, // after today: today, without a word
        {hoy, hoy.addDays(-1), vbNo, false, true, 1},           // before the process date: asked
        {hoy, hoy.addDays(-1), vbCancel, false, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha.toString().toStdString());
        ui.clear();
        gFechaProceso = QDateTime(c.proceso, QTime(0, 0));
        if (c.respuesta) ui.answer(c.respuesta);
        bool alHoy = false;
        EXPECT_EQ(RevisaFecha(c.fecha, {}, &alHoy), c.sigue);
        EXPECT_EQ(alHoy, c.hoy);
        EXPECT_EQ(ui.messages().size(), c.mensajes);
    }
    // Yes moves the process date through its dialog; the save goes on once it is not later.
    gFechaProceso = QDateTime(hoy, QTime(0, 0));
    ui.answer(vbYes);
    // The callback plays the dialog. The process date moves from today to five days ago, which is
    // no longer later than the requested yesterday. The check has to read the global again after
    // the callback to return true.
    EXPECT_TRUE(RevisaFecha(hoy.addDays(-1), [] { gFechaProceso = gFechaProceso.addDays(-5); }));
}

// ---- The unmark -------------------------------------------------------------------------------------------

TEST_F(SolicitudPagoOCTest, UnmarkingTakesTheRowsAndFilesAwayUnlessPaidOrPosted)
{
    ordenDirecta(40, {{"P1", "1", "100", "0"}});
    ordenDirecta(41, {{"P1", "1", "100", "0"}});
    ordenDirecta(42, {{"P1", "1", "100", "0"}});
    // The text behind qPrintable lives until the end of the whole statement, and factura copies it
    // into a QString before that, so the temporary is still valid when it is read.
    for (int folio : {40, 41, 42})
        ASSERT_EQ(Marca(gCnn, peticion(folio, {factura(qPrintable(QStringLiteral("F-%1").arg(folio)), "100")}, "100")),
                  Resultado::Hecho);
    // Order 41 is made a paid one by its invoice row alone; no posting is stored for it.
    gCnn.execute(
        QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Folio = 41"));
    // Order 42 gets a posting row naming it as the document while its invoice stays unpaid, so
    // each refusal has a cause of its own.
    gCnn.execute(QStringLiteral("INSERT INTO CON_PolizasGeneradas (EMP_Clave, CPG_Ventana, CPG_TipoPoliza, "
                                "CPG_NoPoliza, CPG_UsuarioConta, CPG_MesPoliza, CPG_FechaPoliza, CPG_TipoDocumento, "
                                "CPG_Documento) VALUES (1, 'Cont_PolizaOCDirecta', 'D', 3, 1, 9, ?, 3, 42)"),
                 {dt(QDate::currentDate())});

    struct Caso {
        int folio;
        Resultado esperado;
        int filas;
    };
    // The order of the cases matters: the first unmark of 40 succeeds and takes its row away, so
    // the second finds nothing to unmark. Refused orders keep their one row.
    for (const Caso& c : {Caso{41, Resultado::Pagada, 1}, Caso{42, Resultado::Posteada, 1},
                          Caso{40, Resultado::Hecho, 0}, Caso{40, Resultado::NoMarcada, 0}}) {
        SCOPED_TRACE(c.folio);
        EXPECT_EQ(Desmarca(gCnn, peticion(c.folio, {}, "100")), c.esperado);
        EXPECT_EQ(solicitudes(c.folio), c.filas);
        EXPECT_EQ(facturasGuardadas(c.folio).size(), c.filas);
    }
    // The two files of order 40 are gone, while those of the refused orders must remain because
    // their rows still point to them.
    EXPECT_EQ(archivados(),
              (QStringList{QStringLiteral("OCD_00000041_001.pdf"), QStringLiteral("OCD_00000041_001.xml"),
                           QStringLiteral("OCD_00000042_001.pdf"), QStringLiteral("OCD_00000042_001.xml")}));
    // Four attempts leave one log line; a refused unmark is not logged.
    EXPECT_EQ(bitacora(2), 1);
}

// ---- Failures and two workstations --------------------------------------------------------------------------

TEST_F(SolicitudPagoOCTest, AFailureAtAnyWriteLeavesNoRowAndNoFile)
{
    ordenDirecta(50, {{"P1", "1", "100", "0"}});
    // Each name is a step at which the mark reports a write. Failing at the last one,
    // GEN_Bitacora, shows that the earlier writes are undone as well.
    for (const char* punto : {"COM_OrdenCompraSolPago", "CXP_DetalleFacturas", "GEN_Bitacora"}) {
        SCOPED_TRACE(punto);
        ui.clear();
        // The hook is called with the name of the step and throws at the chosen one, so the other
        // steps go on as usual.
        Inventario::FijaPuntoDeEscrituraEntrada([punto](const QString& paso) {
            if (paso == QLatin1String(punto)) throw db::DbError(db::native::Other, QStringLiteral("falla de prueba"));
        });
        // The same order is used in each turn. That works because a failed mark leaves nothing
        // behind; otherwise the next turn would meet an order already marked.
        EXPECT_EQ(Marca(gCnn, peticion(50, {factura("F-50", "100")}, "100")), Resultado::Fallida);
        EXPECT_EQ(ui.lastMessage().text, QStringLiteral("50000 falla de prueba"));
        EXPECT_EQ(solicitudes(50), 0);
        EXPECT_TRUE(facturasGuardadas(50).isEmpty());
        // A database rollback does not reach the disk, so archived files need their own undoing.
        // The list includes temporary copies.
        EXPECT_TRUE(archivados().isEmpty());
        EXPECT_EQ(bitacora(1), 0);
    }
    // The unmark fails the same way and leaves the mark whole.
    Inventario::FijaPuntoDeEscrituraEntrada({});
    // This mark must succeed with the hook cleared, since the unmark below needs something to take
    // away.
    ASSERT_EQ(Marca(gCnn, peticion(50, {factura("F-50", "100")}, "100")), Resultado::Hecho);
    for (const char* punto : {"CXP_DetalleFacturas", "GEN_Bitacora"}) {
        SCOPED_TRACE(punto);
        Inventario::FijaPuntoDeEscrituraEntrada([punto](const QString& paso) {
            if (paso == QLatin1String(punto)) throw db::DbError(db::native::Other, QStringLiteral("falla de prueba"));
        });
        EXPECT_EQ(Desmarca(gCnn, peticion(50, {}, "100")), Resultado::Fallida);
        EXPECT_EQ(solicitudes(50), 1);
        EXPECT_EQ(facturasGuardadas(50).size(), 1);
        // The XML and the PDF are both still there. Files removed before the rows were surely gone
        // could not be brought back after a failure like this one.
        EXPECT_EQ(archivados().size(), 2);
    }
}

TEST_F(SolicitudPagoOCTest, TwoWorkstationsMarkingOneOrderLeaveOneMark)
{
    Parametros.PAR_CapturaFacturas = false;
    ordenDirecta(60, {{"P1", "1", "100", "0"}});
    // The two workstations may add to these at the same moment, so plain integers would not do.
    std::atomic<int> hechas{0}, rehusadas{0};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        Peticion p = peticion(60, {}, "100");
        p.factura = QStringLiteral("EST-%1").arg(n);
        // Marca gets the workstation's own connection; with gCnn both would share one and there
        // would be no contest between them.
        const Resultado r = Marca(cnn, p);
        if (r == Resultado::Hecho) ++hechas;
        if (r == Resultado::YaMarcada) ++rehusadas;
    });
    // Either workstation may win, so the outcomes are counted and not tied to a number. Any other
    // result would raise neither counter and fail one of these checks.
    EXPECT_EQ(hechas.load(), 1);
    EXPECT_EQ(rehusadas.load(), 1);
    EXPECT_EQ(solicitudes(60), 1);
    EXPECT_EQ(bitacora(1), 1);
}

// ---- The posting -----------------------------------------------------------------------------------------------

TEST_F(SolicitudPagoOCTest, AMarkedOrderIsPaidByTheDirectOrdersPostingAndCanNoLongerBeUnmarked)
{
    ordenDirecta(80, {{"P1", "1", "100", "16"}});
    // The line's 100 plus its tax of 16 makes 116, the amount of the one invoice, so the figures
    // agree from the order to the payment.
    ASSERT_EQ(Marca(gCnn, peticion(80, {factura("F-80", "116")}, "116")), Resultado::Hecho);
    Polizas::EntradaPoliza e = entradaPoliza(QStringLiteral("7"), QDate::currentDate(), QDate::currentDate());
    ASSERT_EQ(Polizas::GeneraPolizasDiarias(definicion("Cont_PolizaOCDirecta"), e).numeros, QList<qint32>{7});
    EXPECT_EQ(pagada(80).left(1), QStringLiteral("T"));
    ui.clear();
    // Here the refusal comes from a posting made by the real generator, whereas the unmark test
    // writes the posting row by hand.
    EXPECT_EQ(Desmarca(gCnn, peticion(80, {}, "116")), Resultado::Posteada);
    EXPECT_EQ(solicitudes(80), 1);

    // The cash office's posting marks the request's invoices paid.
    gCnn.execute(QStringLiteral("INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_FolioDoc, "
                                "CPD_Beneficiario, CPD_CtaProveedor, CPD_Total, CPD_Estatus) VALUES (?, 1, 80, "
                                "'PAPELERÍA DEL CENTRO', '2112 001 001', 116, '')"),
                 {dt(QDate::currentDate())});
    // The same input is used again under a new number, so the second posting does not take the 7
    // already given.
    e.numero = QStringLiteral("8");
    ASSERT_EQ(Polizas::GeneraPolizasDiarias(definicion("Cont_PolizaPagosCaja"), e).numeros, QList<qint32>{8});
    // The status in brackets goes from empty to P, while number, amount and archived file stay as
    // the mark left them.
    EXPECT_EQ(facturasGuardadas(80), QStringList{QStringLiteral("F-80 116.00 OCD_00000080_001.xml [P]")});
}

} // namespace
} // namespace talvero::test
