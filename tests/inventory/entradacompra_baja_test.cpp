// A receipt's invoices and their archive, its cancellation, and the instalment marks of receipts
// that delivered part of their order: each in one transaction, a fault at any of its writes
// leaving nothing; a cancellation checks again inside its transaction, and two companies'
// receipts of one folio keep their own invoices.
#include "entradas_fixture.h"

#include "inventory/entradacompra_parcialidades.h"
#include "support/estaciones.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <atomic>
#include <stdexcept>
#include <tuple>

namespace talvero::test {
namespace {

using Inventario::DatosEntrada;
using Inventario::FacturaEntrada;

// Fixture for receipts that carry invoices. Chosen source files are written under "origen/" and
// the archive is listed without that folder, so what a test compares is what the receipt's own
// logic left on disk. A test usually saves through conFacturas, posts if stock matters, cancels,
// and then reads the tables and the message list.
class BajaTest : public EntradasTest {
protected:
    // A file of the test's own folder with `contenido`.
    QString archivoDe(const QString& nombre, const QByteArray& contenido)
    {
        // The "origen/" prefix is the one archivados() leaves out. Files written elsewhere under
        // the archive's root would be taken for archived invoices.
        const QString ruta = archivo.filePath(QStringLiteral("origen/") + nombre);
        // QFile does not create folders, so the path has to exist before the open.
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString does not allow.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        // The QFile closes as it goes out of scope, so the content is flushed by the time the
        // caller uses the path.
        return ruta;
    }
    // An invoice with its XML and PDF files chosen.
    FacturaEntrada factura(const char* numero, const char* importe)
    {
        FacturaEntrada f;
        f.factura = QString::fromLatin1(numero);
        f.fecha = f.vencimiento = QDate(2024, 3, 5);
        f.porIva = QStringLiteral("16");
        f.importe = D(importe);
        f.directorio = 7;
        f.xml = f.pdf = true;
        // The source name comes from the invoice number, so invoices with different numbers do not
        // overwrite each other's source files.
        f.rutaXml = archivoDe(f.factura + QStringLiteral(".xml"), "<xml/>");
        f.rutaPdf = archivoDe(f.factura + QStringLiteral(".pdf"), "%PDF-1.4");
        return f;
    }
    // Every file under the archive's root, relative to it.
    QStringList archivados() const
    {
        QStringList l;
        const QDir raiz(Parametros.PAR_RutaXML);
        QDirIterator it(Parametros.PAR_RutaXML, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // relativeFilePath gives forward slashes, which is why the expected names on disk are
            // written with "/" while the paths stored in the table use "\".
            const QString r = raiz.relativeFilePath(it.next());
            if (!r.startsWith(QLatin1String("origen/"))) l << r;
        }
        // The directory iterator promises no order. Sorting makes the list comparable with a
        // literal one, where .pdf comes before .xml for the same invoice.
        l.sort();
        return l;
    }
    // A stored receipt of an order whose accounts are of chapter 2000, with two invoices.
    DatosEntrada conFacturas(qint32 folio)
    {
        Parametros.PAR_CapturaFacturas = true;
        // 4 x 10 + 1 x 30 = 70, and with 16 % tax 81.20, which is what the two invoices below add
        // up to: 40 + 41.20.
        orden(50, 1, 1, {{"A001", "4", "10", "512100000121110"}, {"A002", "1", "30", "512100000121110"}});
        DatosEntrada e = deOrden(50, folio, QDate(2024, 3, 5));
        e.facturas << factura("A-1", "40") << factura("A-2", "41.20");
        EXPECT_TRUE(guarda(e, true)) << ui.messages().join(u'|').toStdString();
        // Tests compare the whole message list, so anything said during the setup has to go first.
        ui.clear();
        return e;
    }
};

// The folder comes from the date and the order, the file name from the folio and the invoice's
// position. The folio is padded to eight digits and the position to three: 1234 and 2 give
// ENT_00001234_002. The extension is added by the caller.
TEST_F(BajaTest, TheArchivePathOfAnInvoice)
{
    orden(51, 1, 1, {{"A001", "1", "10", "512100000221110"}});
    EXPECT_EQ(Inventario::CarpetaFacturas(QDate(2024, 3, 5), 51) + Inventario::NombreFactura(1234, 2) +
                  QStringLiteral(".xml"),
              QStringLiteral("\\2024\\03 Marzo\\Cap 2000\\ENT_00001234_002.xml"));
    // This test creates no order 99. The folder then ends in "Cap Error" instead of a chapter, and
    // a path still comes back.
    EXPECT_EQ(Inventario::CarpetaFacturas(QDate(2024, 12, 1), 99), QStringLiteral("\\2024\\12 Diciembre\\Cap Error\\"));
}

// One receipt goes through four stages: first save, save as loaded, failed save, cancellation. The
// same list of four files is expected after every one of them.
TEST_F(BajaTest, InvoicesAreArchivedAfterTheCommitAndKeptWhenSavedAgainOrCancelled)
{
    DatosEntrada e = conFacturas(1234);
    const QStringList esperados{QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_001.pdf"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_001.xml"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_002.pdf"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_002.xml")};
    EXPECT_EQ(archivados(), esperados);
    // The row stores the path relative to the archive's root, with backslashes, and not the path
    // of the file the user chose.
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_RutaXML FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-2'")),
              QStringLiteral("\\2024\\03 Marzo\\Cap 2000\\ENT_00001234_002.xml"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CXP_Pagado FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-1'")), 0);

    // Saved again as loaded: the archived files are the rows' own and stay.
    DatosEntrada cargada = *Inventario::CargaEntrada(1234);
    ASSERT_EQ(cargada.facturas.size(), 2);
    // The flag is true for a receipt's first save and false when an existing one is saved again.
    ASSERT_TRUE(guarda(cargada, false));
    EXPECT_EQ(archivados(), esperados);
    // Still two rows and not four: saving again does not pile up a second set of invoices.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 2);

    // A save that fails leaves neither rows nor files of its own (no temporary copy either).
    cargada.facturas << factura("A-3", "1");
    // The hook is called with the name of a write point, and throwing from it stands for a
    // database error at that point. By then the receipt holds a third invoice with real source
    // files, so a save that did not clean up would show an extra row or an extra ENT_ file.
    Inventario::FijaPuntoDeEscrituraEntrada([](const QString& p) {
        if (p == QLatin1String("INV_ActualizaRestantesOC"))
            throw db::DbError(db::native::ReferenceViolated, QStringLiteral("x"));
    });
    EXPECT_FALSE(guarda(cargada, false));
    // The hook outlives the call that it was set for. Left in place, it would go on throwing in
    // later operations that pass the same point.
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_EQ(archivados(), esperados);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 2);

    // Cancelled: the invoices go to 'B' and the load no longer shows them, the files stay.
    ASSERT_TRUE(Inventario::PuedeCancelarse(1234));
    ASSERT_TRUE(Inventario::CancelaEntrada(1234));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Estatus = 'B'")), 2);
    // The optional is dereferenced directly: a cancelled receipt can still be loaded, just without
    // its invoices.
    EXPECT_TRUE(Inventario::CargaEntrada(1234)->facturas.isEmpty());
    EXPECT_EQ(archivados(), esperados);
}

// Cancelling after posting has to undo three things together: the receipt's status, the stock in
// the warehouse and the order's received quantities. The detail rows remain as a record.
TEST_F(BajaTest, APostedReceiptCancelledLeavesStockAndGivesTheOrderBack)
{
    orden(52, 1, 1, {{"A001", "4", "10"}, {"A002", "1", "30"}});
    DatosEntrada e = deOrden(52, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              D("4"));
    ASSERT_TRUE(Inventario::CancelaEntrada(1));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("B"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra")), 2); // kept
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              Decimal());
    // The order was received in full; with its one receipt cancelled it returns to the empty
    // status.
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")), QString());
    // All 4 pieces of the first line are pending again.
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantSaldo FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 1")), D("4"));
    // The space before % matters: the pattern matches folio 1 but not folio 10 or 12.
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Baja - Folio: 1 %'")),
              1);
}

TEST_F(BajaTest, AReceiptPaidOrMarkedIsNotCancelled)
{
    conFacturas(1);
    // One paid invoice out of two is enough to refuse the cancellation.
    ejecuta(
        QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Factura = 'A-2'"));
    EXPECT_FALSE(Inventario::PuedeCancelarse(1));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Entrada por Compra tiene facturas pagadas, no se puede dar de baja.")});
    // The payment is undone first, so that the second refusal can come from the payment request
    // alone.
    ejecuta(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 0, CXP_Estatus = ''"));
    ejecuta(
        QStringLiteral("INSERT INTO COM_EntradaSolPago (SPE_FolioEnt, SPE_FolioOC, SPE_FechaSol, SPE_Factura) VALUES "
                       "(1, 50, '2024-03-06 00:00:00', '')"));
    ui.clear();
    EXPECT_FALSE(Inventario::PuedeCancelarse(1));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "La Entrada por Compra está marcada con Solicitud de Pago, no se puede dar de baja.")});
}

// The cancellation is made to fail at four write points in turn. After every failure six values
// read from the database must equal those taken before, which shows that the writes already made
// were rolled back.
TEST_F(BajaTest, FallaEnCadaEscrituraDeLaBajaNoDejaNada)
{
    conFacturas(1);
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    ui.clear();
    // In order: receipt status, order status, pieces received on the order, cancelled invoices,
    // company-wide stock of A001, and cancellation entries in the log.
    const auto estado = [] {
        return QStringList{
            texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")),
            texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")),
            dec(QStringLiteral("SELECT SUM(DOC_CantEntrada) FROM COM_OrdenCOMPRAD")).toString(),
            QString::number(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE "
                                                  "CXP_Estatus = 'B'"))),
            dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' "
                               "AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"))
                .toString(),
            QString::number(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion "
                                                  "LIKE 'Entrada - Baja%'")))};
    };
    const QStringList antes = estado();
    // Posted receipt, order complete, 4 + 1 = 5 pieces received, no cancelled invoice, 4 of A001
    // in stock, no log entry. Fixing the starting values keeps the later comparisons from passing
    // on empty data.
    ASSERT_EQ(antes, (QStringList{"A", "T", "5", "0", "4", "0"}));
    for (const char* paso :
         {"INV_CuerpoEntradaCompra", "INV_ActualizaRestantesOC", "CXP_DetalleFacturas", "RecalculaDocumento"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        // The throw depends on the name matching. If a write point were renamed, the cancellation
        // would succeed and the EXPECT_FALSE below would report it.
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso))
                throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        EXPECT_FALSE(Inventario::CancelaEntrada(1));
        // value(1) is the second message; QList::value gives an empty string when the list is
        // shorter, so a short list fails the comparison instead of reading out of range.
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("El registro seleccionado no puede ser eliminado ya que tiene "
                                                         "realciones con otros archivos dentro del sistema."));
        EXPECT_EQ(estado(), antes);
    }
    Inventario::FijaPuntoDeEscrituraEntrada({});
    // The same receipt still cancels once the hook is cleared, so the four failures left it in a
    // usable state.
    EXPECT_TRUE(Inventario::CancelaEntrada(1));
    // Receipt cancelled, order open again with 0 pieces received, both invoices in 'B', stock at 0
    // and one log entry: the failed attempts logged nothing.
    EXPECT_EQ(estado(), (QStringList{"B", "", "0", "2", "0", "1"}));
}

// Two workstations cancel the same posted receipt at once: one cancels it, the other is told;
// its stock leaves once.
TEST_F(BajaTest, TwoCancellationsAtOnceCancelOnceAndTellTheOther)
{
    orden(54, 1, 1, {{"A001", "4", "10"}});
    DatosEntrada e = deOrden(54, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    // Both stations run at the same time and write these counters, hence the atomics.
    std::atomic<int> canceladas{0}, avisadas{0};
    DosEstacionesALaVez([&](int, db::Connection& cnn) {
        // This overload works on the station's own connection and returns the outcome as a value,
        // so the loser of the race can be told apart from a real failure. Any other outcome is
        // thrown and not counted.
        const Inventario::Cancelacion c = Inventario::CancelaEntrada(cnn, 1, 1);
        if (c == Inventario::Cancelacion::Cancelada)
            ++canceladas;
        else if (c == Inventario::Cancelacion::YaCancelada)
            ++avisadas;
        else
            throw std::runtime_error("cancelación fallida");
    });
    EXPECT_EQ(canceladas.load(), 1);
    EXPECT_EQ(avisadas.load(), 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("B"));
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0")),
              Decimal());
    // The cancellation takes the receipt's movements out of the kardex instead of adding opposite
    // ones. Nothing else was posted here, so the table ends empty.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 0);
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantSaldo FROM COM_OrdenCOMPRAD")), D("4"));

    // From the window's routine, the one told sees why.
    ui.clear();
    // The form without a connection returns a bool and shows the reason as a message.
    EXPECT_FALSE(Inventario::CancelaEntrada(1));
    EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(Inventario::kEntradaYaNoCapturada)});
}

// What the window checked before asking may change before the cancellation runs: an invoice
// paid, or a payment request marked, meanwhile refuses it inside its transaction.
TEST_F(BajaTest, APaymentOrMarkMadeAfterTheWindowsCheckStillRefusesTheCancellation)
{
    conFacturas(1);
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    // Every case has the change another station makes, the refusal expected for it, and the
    // statement that undoes it so the next case starts from a receipt that can be cancelled.
    struct Caso {
        const char* hecho;
        const char* mensaje;
        const char* deshecho;
    };
    const Caso casos[] = {
        {"UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Factura = 'A-2'",
         "La Entrada por Compra tiene facturas pagadas, no se puede dar de baja.",
         "UPDATE CXP_DetalleFacturas SET CXP_Pagado = 0, CXP_Estatus = ''"},
        {"INSERT INTO COM_EntradaSolPago (SPE_FolioEnt, SPE_FolioOC, SPE_FechaSol, SPE_Factura) VALUES (1, 50, "
         "'2024-03-06 00:00:00', '')",
         "La Entrada por Compra está marcada con Solicitud de Pago, no se puede dar de baja.",
         "DELETE FROM COM_EntradaSolPago"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ui.clear();
        // This check has to pass before the change is made; otherwise the refusal below would not
        // show that the cancellation checks again by itself.
        ASSERT_TRUE(Inventario::PuedeCancelarse(1));
        // A separate connection makes the change, as another workstation would, without going
        // through the session that later cancels.
        db::Connection otra;
        otra.open(gCnn.info());
        otra.execute(QString::fromUtf8(c.hecho));
        otra.close();
        EXPECT_FALSE(Inventario::CancelaEntrada(1));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        // Still posted, and no invoice moved to 'B' either: the refusal came without leaving part
        // of the cancellation behind.
        EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("A"));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Estatus = 'B'")), 0);
        ejecuta(QString::fromUtf8(c.deshecho));
    }
}

// Two companies of one database each have a receipt 1: each keeps, loads, saves again and
// cancels its own invoices only.
TEST_F(BajaTest, TwoCompaniesReceiptsOfOneFolioKeepTheirOwnInvoices)
{
    // Takes the invoice by value and returns it without files, since this test looks at rows and
    // has no need of the archive.
    const auto sinArchivos = [](FacturaEntrada f) {
        f.xml = f.pdf = false;
        f.rutaXml.clear();
        f.rutaPdf.clear();
        return f;
    };
    Parametros.PAR_CapturaFacturas = true;
    orden(55, 1, 1, {{"A001", "4", "10"}});
    DatosEntrada primera = deOrden(55, 1, QDate(2024, 3, 5));
    // 4 x 10 plus 16 % is 46.40; the second company's invoice is 30 plus 16 %, 34.80.
    primera.facturas << sinArchivos(factura("A-1", "46.40"));
    ASSERT_TRUE(guarda(primera, true));

    addCompany(gCnn, 2, QStringLiteral("SEGUNDA EMPRESA"));
    ejecuta(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (2, 1, 'ALMACÉN DOS')"));
    // gEmpClave selects the company for the saves, loads and cancellations that follow. Folio 1
    // means this company's receipt until it is set back to 1 below.
    gEmpClave = 2;
    orden(56, 1, 1, {{"A002", "1", "30"}});
    DatosEntrada segunda = deOrden(56, 1, QDate(2024, 3, 6));
    segunda.facturas << sinArchivos(factura("B-1", "34.80"));
    ASSERT_TRUE(guarda(segunda, true)) << ui.messages().join(u'|').toStdString();
    // Saved again: the first company's invoice stays.
    DatosEntrada otraVez = *Inventario::CargaEntrada(1);
    ASSERT_EQ(otraVez.facturas.size(), 1);
    EXPECT_EQ(otraVez.facturas.at(0).factura, QStringLiteral("B-1"));
    ASSERT_TRUE(guarda(otraVez, false));
    // Two rows in the whole table, one per company. Replacing invoices by folio alone would have
    // removed A-1 here.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT EMP_Clave FROM CXP_DetalleFacturas WHERE CXP_Factura = 'B-1'")), 2);
    // The first company's invoice, paid, does not keep the second's receipt from its cancellation.
    ejecuta(
        QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Factura = 'A-1'"));
    EXPECT_TRUE(Inventario::CancelaEntrada(1)) << ui.messages().join(u'|').toStdString();
    // Both rows belong to a folio 1, yet the cancellation marks B-1 and leaves A-1 with its paid
    // status.
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_Estatus FROM CXP_DetalleFacturas WHERE CXP_Factura = 'B-1'")),
              QStringLiteral("B"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_Estatus FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-1'")),
              QStringLiteral("P"));

    gEmpClave = 1;
    const DatosEntrada propia = *Inventario::CargaEntrada(1);
    ASSERT_EQ(propia.facturas.size(), 1);
    EXPECT_EQ(propia.facturas.at(0).factura, QStringLiteral("A-1"));
    // The empty status is that of a receipt captured but not posted: the other company's
    // cancellation did not reach it.
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = 1")), QString());
}

// A database of the former schema has invoice rows without a company: the update gives a
// receipt's invoices the company of the receipt of that folio (the lowest key where two
// companies have one), and leaves the other kinds and rows already filled alone.
TEST_F(BajaTest, TheUpdateGivesFormerInvoiceRowsTheirReceiptsCompany)
{
    addCompany(gCnn, 2, QStringLiteral("SEGUNDA EMPRESA"));
    addCompany(gCnn, 3, QStringLiteral("TERCERA EMPRESA"));
    // Folio 7 has a receipt in company 3 alone; folio 8 has one in companies 2 and 3; folio 9 has
    // none.
    for (const auto& [empresa, folio] : {std::pair{3, 7}, std::pair{2, 8}, std::pair{3, 8}})
        ejecuta(
            QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha) VALUES "
                           "(?, 1, ?, '2024-03-05 00:00:00')"),
            {empresa, folio});
    // Type, folio and company of every invoice row, where company 0 stands for a row not yet
    // filled. The invoice name repeats the three values, so the result shows where each row
    // started.
    for (const auto& [tipo, folio, empresa] :
         {std::tuple{1, 7, 0}, std::tuple{1, 8, 0}, std::tuple{1, 9, 0}, std::tuple{2, 7, 0}, std::tuple{1, 8, 1}})
        ejecuta(
            QStringLiteral(
                "INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura) VALUES (?, ?, ?, ?)"),
            {empresa, tipo, folio, QStringLiteral("F-%1-%2-%3").arg(tipo).arg(folio).arg(empresa)});
    QFile guion(sourcePath(QStringLiteral("sql/Actualizacion.SQL")));
    ASSERT_TRUE(guion.open(QIODevice::ReadOnly));
    // The whole update script runs, not just the statement for invoices, so it must also run
    // through on the database this fixture sets up.
    gCnn.executeScript(QString::fromUtf8(guion.readAll()));
    QStringList filas;
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT CXP_Factura, EMP_Clave FROM CXP_DetalleFacturas ORDER BY CXP_Factura"));
         !rs.eof(); rs.moveNext())
        filas << rs.value(0).toString() + u'=' + QString::number(rs.value(1).toInt());
    // Traced: 1-7-0 takes company 3, its single receipt; 1-8-0 takes 2, the lower of 2 and 3;
    // 1-8-1 keeps 1; 1-9-0 stays 0 for want of a receipt; 2-7-0 stays 0 because it is of another
    // type, though folio 7 has a receipt.
    EXPECT_EQ(filas, (QStringList{QStringLiteral("F-1-7-0=3"), QStringLiteral("F-1-8-0=2"), QStringLiteral("F-1-8-1=1"),
                                  QStringLiteral("F-1-9-0=0"), QStringLiteral("F-2-7-0=0")}));
}

// The archived file of a receipt saved again is replaced in one rename: when the new file
// cannot take its place, the old one is still there.
TEST_F(BajaTest, AnArchivedInvoiceStaysWhenItsReplacementCannotTakeItsPlace)
{
    const QString destino = archivo.filePath(QStringLiteral("archivo/ENT_00000001_001.xml"));
    QDir().mkpath(QFileInfo(destino).path());
    {
        // The inner block closes the file, so the old content is on disk before the replacement
        // starts.
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<anterior/>");
    }
    // The failing case must run first: it needs the old file still in place, and the successful
    // case overwrites it.
    for (const bool falla : {true, false}) {
        SCOPED_TRACE(falla ? "rename fails" : "rename");
        ui.clear();
        Inventario::ArchivosPendientes pendientes;
        // agrega already makes the copy, beside the destination under a .tmp name. The destination
        // itself is not touched until confirma.
        pendientes.agrega(archivoDe(QStringLiteral("nueva.xml"), "<nueva/>"), destino);
        const QStringList temporales =
            QDir(QFileInfo(destino).path()).entryList({QStringLiteral("ENT_00000001_001.xml.tmp*")}, QDir::Files);
        ASSERT_EQ(temporales.size(), 1);
        // Something took the copy away between the commit and its rename.
        if (falla) QFile::remove(QFileInfo(destino).path() + u'/' + temporales.first());
        // A copy that cannot be renamed is reported with one message and no exception, as the
        // asserts below expect.
        pendientes.confirma();
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), falla ? QByteArray("<anterior/>") : QByteArray("<nueva/>"));
        EXPECT_EQ(ui.messages().size(), falla ? 1 : 0);
        EXPECT_TRUE(QDir(QFileInfo(destino).path()).entryList({QStringLiteral("*.tmp*")}, QDir::Files).isEmpty());
    }
}

// ---- Instalments ---------------------------------------------------------------------------------

class ParcialidadesTest : public EntradasTest {
protected:
    // Order 60: 10 of A001 on two lines and 5 of A002; receipts of 6 A001 (1), 1 A001 (2), 3 A001 (3).
    void SetUp() override
    {
        EntradasTest::SetUp();
        // A001 appears twice on purpose, 4 + 6 = 10, so that a calculation by line and one by
        // product give different results.
        orden(60, 1, 1, {{"A001", "4", "10"}, {"A002", "5", "20"}, {"A001", "6", "10"}});
        const char* cantidades[] = {"6", "1", "3"};
        for (int i = 0; i < 3; ++i) {
            DatosEntrada e = deOrden(60, i + 1, QDate(2024, 3, 5 + i));
            // The receipt is cut down to its first line, A001; A002 is never received in this
            // setup.
            e.renglones = {e.renglones.at(0)};
            e.renglones[0].recibido = D(cantidades[i]);
            // Quantity times the order's price of 10, so the amount agrees with the reduced
            // quantity.
            e.renglones[0].importe = D(cantidades[i]) * D("10");
            ASSERT_TRUE(guarda(e, true));
        }
        ui.clear();
    }
    // A payment request for one receipt of order 60. The amounts are fixed, 60 + 9.6 = 69.6,
    // whatever the receipt holds; the folio and the reference F-n tell one request from another.
    static Inventario::Parcialidad parcialidad(qint32 folio)
    {
        Inventario::Parcialidad p;
        p.folio = folio;
        p.orden = 60;
        p.fecha = QDate(2024, 3, 20);
        p.referencia = QStringLiteral("F-%1").arg(folio);
        p.subtotal = D("60");
        p.impuestos = D("9.6");
        p.total = D("69.6");
        return p;
    }
    // Packs receipt and instalment into one number: receipt 2 with instalment 2 reads 22. This
    // stays unambiguous while instalments are below 10.
    static QList<int> numeros()
    {
        QList<int> l;
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT OCP_Entrada * 10 + OCP_Parcialidad FROM "
                                                       "COM_OrdenCompraParcialidades ORDER BY 1"));
        for (; !rs.eof(); rs.moveNext())
            l << rs.value(0).toInt();
        return l;
    }
};

TEST_F(ParcialidadesTest, TheDifferenceCountsEachProductOnce)
{
    // (10 - 6) + (5 - 0): the two A001 lines of the order are one product.
    EXPECT_EQ(Inventario::DiferenciaParcialidad(1, 60), D("9"));
    orden(61, 1, 1, {{"A001", "10", "10"}, {"A002", "5", "20"}});
    // Both products are received in full, so the difference comes down to zero.
    DatosEntrada completa = deOrden(61, 9, QDate(2024, 3, 9));
    ASSERT_TRUE(guarda(completa, true));
    EXPECT_EQ(Inventario::DiferenciaParcialidad(9, 61), Decimal());
}

// The next number is one more than the highest in use for the order. Gaps below it are not filled,
// and existing instalments are not renumbered.
TEST_F(ParcialidadesTest, InstalmentsAreNumberedOnAndAFreedHighestNumberIsTakenAgain)
{
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(1)), 1);
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(2)), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPE_Factura FROM COM_EntradaSolPago WHERE SPE_FolioEnt = 2")),
              QStringLiteral("F-2"));
    EXPECT_EQ(dec(QStringLiteral("SELECT OCP_Total FROM COM_OrdenCompraParcialidades WHERE OCP_Parcialidad = 1")),
              D("69.6"));
    ASSERT_TRUE(Inventario::DesmarcaEntrada(parcialidad(1)));
    EXPECT_EQ(numeros(), (QList<int>{22}));
    EXPECT_FALSE(Inventario::MarcaDeEntrada(1).has_value());
    // Number 1 is free at this point, but the highest is 2, so this receipt gets 3.
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(3)), 3);
    ASSERT_TRUE(Inventario::DesmarcaEntrada(parcialidad(3)));
    // With 3 removed the highest is 2 again, and 3 is given a second time.
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(3)), 3);
    EXPECT_EQ(numeros(), (QList<int>{22, 33}));
    // Receipt 3 was marked twice and both entries remain: removing a mark does not remove its log
    // entry.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion = 'Entrada X Compra No. 3 "
                                    "Marcada con Solicitud de Pago. OC. 60 Fecha: 20240320 Fac.F-3'")),
              2);
    // A cancelled receipt is not marked.
    ejecuta(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'B' WHERE CEC_Folio = 1"));
    ui.clear();
    // The refusal returns no number and shows one message, and no mark is stored for the receipt.
    EXPECT_FALSE(Inventario::MarcaEntrada(parcialidad(1)).has_value());
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_FALSE(Inventario::MarcaDeEntrada(1).has_value());
}

TEST_F(ParcialidadesTest, FallaEnCadaEscrituraDelMarcadoNoDejaNada)
{
    // A mark that succeeds before any fault is set, so that the loop has something to try to
    // remove as well as something to add.
    ASSERT_EQ(Inventario::MarcaEntrada(parcialidad(2)), 1);
    // Payment requests times ten plus instalments: 11 means one row in each table. A write that
    // went through on one side alone would give 21 or 12 when marking, 1 or 10 when removing.
    const auto filas = [] {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_EntradaSolPago")) * 10 +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraParcialidades"));
    };
    for (const char* paso : {"COM_EntradaSolPago", "COM_OrdenCompraParcialidades"}) {
        SCOPED_TRACE(paso);
        // Marking and unmarking pass through the same named points, so one hook makes both fail.
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso))
                throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        ui.clear();
        EXPECT_FALSE(Inventario::MarcaEntrada(parcialidad(1)).has_value());
        // Here the message carries the error number, 547, and the text of the exception, unlike
        // the cancellation, which shows a fixed sentence for the same error.
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("Error número: 547, falla en ") + QString::fromLatin1(paso));
        EXPECT_EQ(filas(), 11);
        EXPECT_FALSE(Inventario::DesmarcaEntrada(parcialidad(2)));
        EXPECT_EQ(filas(), 11);
    }
    Inventario::FijaPuntoDeEscrituraEntrada({});
    // The one entry is from the mark made at the start; the failed attempts were rolled back
    // together with their log entries or never reached them.
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada X Compra%'")), 1);
}

} // namespace
} // namespace talvero::test
