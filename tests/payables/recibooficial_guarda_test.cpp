// The official receipt's save, load, exercise, undo and cancellation on the company database.
#include "recibos_fixture.h"

#include "core/db/dberror.h"
#include "core/documento/globales_folios.h"
#include "core/servicios/menumodulo.h"
#include "support/estaciones.h"

namespace talvero::test {
namespace {

using Recibos::DatosRecibo;

// Adds nothing to RecibosTest; recibo, linea, factura, guarda and archivados come from that
// fixture, along with the default date and account that the expected values below depend on.
class GuardaRecibo : public RecibosTest {};

// Stores three receipts first and only then reads them back, so the totals by account and the
// counts further down are those of the three together.
TEST_F(GuardaRecibo, TypesOneTwoAndThreeStoreAndLoadWithTheirInvoices)
{
    // Type 1: two invoices, archived in the folder of its date and the chapter of its last line.
    DatosRecibo normal = recibo(7, 1, {linea("250", "5121 211 001", "01 01 002"), linea("750")});
    // The third argument gives A-1 an XML besides its PDF, which is why two invoices leave three
    // files.
    normal.facturas << factura("A-1", "600", true) << factura("A-2", "400");
    ASSERT_TRUE(guarda(normal));
    EXPECT_EQ(normal.folio, 7);
    // A file name holds the folio in eight digits and the invoice's position in three. The folder
    // comes from the date, 31/12/2025, and the last line: its account 5131 gives chapter 3000,
    // although the first line's 5121 belongs to chapter 2000.
    EXPECT_EQ(archivados(), (QStringList{QStringLiteral("2025/12 Diciembre/Cap 3000/ROF_00000007_001.pdf"),
                                         QStringLiteral("2025/12 Diciembre/Cap 3000/ROF_00000007_001.xml"),
                                         QStringLiteral("2025/12 Diciembre/Cap 3000/ROF_00000007_002.pdf")}));
    // The stored path starts below the archive's root and uses backslashes, while the listing
    // above shows the same file with forward slashes.
    EXPECT_EQ(
        texto(QStringLiteral("SELECT CXP_RutaPDF FROM CXP_DetalleFacturas WHERE CXP_Tipo = 2 AND CXP_Folio = 7 AND "
                             "CXP_Factura = 'A-2'")),
        QStringLiteral("\\2025\\12 Diciembre\\Cap 3000\\ROF_00000007_002.pdf"));
    // An invoice without an XML has an empty path, not the name of a file that was never archived.
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_RutaXML FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-2'")),
              QString());

    // Type 2 names its account of expenses to be accounted for; type 3 keeps its withholdings.
    DatosRecibo porComprobar = recibo(8, 2, {linea("300")});
    ASSERT_TRUE(guarda(porComprobar));
    DatosRecibo retenciones = recibo(9, 3, {linea("1000", "5121 211 001")});
    // The second withholding has no account and no amount, as an unused row would. It must not be
    // stored, so only one comes back from the load.
    retenciones.retenciones = {{QStringLiteral("2117 001 001"), D("100")}, {QString(), D("0")}};
    // 900 is the net of the receipt: 1,000 of its line less 100 withheld.
    retenciones.facturas << factura("B-1", "900");
    ASSERT_TRUE(guarda(retenciones));

    const std::optional<DatosRecibo> uno = Recibos::CargaRecibo(gCnn, 7);
    ASSERT_TRUE(uno);
    // The empty state is the committed one; 'A' and 'B' appear further down for exercised and
    // cancelled.
    EXPECT_EQ(uno->estatus, QString());
    EXPECT_EQ(uno->referencia, QStringLiteral("107"));
    EXPECT_EQ(uno->fecha, QDate(2025, 12, 31));
    EXPECT_EQ(uno->renglones.size(), 2);
    EXPECT_EQ(uno->renglones[0].cuenta, QStringLiteral("5121 211 001"));
    EXPECT_EQ(uno->renglones[0].ccosto, QStringLiteral("01 01 002"));
    // The item is not given when the line is built; it is the second segment of the account, 211
    // in "5121 211 001".
    EXPECT_EQ(uno->renglones[0].partida, QStringLiteral("211"));
    EXPECT_EQ(uno->renglones[1].importe, D("750"));
    EXPECT_EQ(Recibos::TotalRecibo(*uno), D("1000"));
    ASSERT_EQ(uno->facturas.size(), 2);
    EXPECT_EQ(uno->facturas[1].factura, QStringLiteral("A-2"));
    EXPECT_EQ(uno->facturas[1].importe, D("400"));
    EXPECT_EQ(uno->facturas[1].uuid, QStringLiteral("UUID-A-2"));
    EXPECT_TRUE(uno->comprometido);

    const std::optional<DatosRecibo> dos = Recibos::CargaRecibo(gCnn, 8);
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->tipo, 2);
    EXPECT_EQ(dos->cuentaXComprobar, QStringLiteral("2112 001 002"));
    EXPECT_TRUE(dos->facturas.isEmpty());

    const std::optional<DatosRecibo> tres = Recibos::CargaRecibo(gCnn, 9);
    ASSERT_TRUE(tres);
    ASSERT_EQ(tres->retenciones.size(), 1);
    EXPECT_EQ(tres->retenciones[0].cuenta, QStringLiteral("2117 001 001"));
    // The total is net of withholdings, 1,000 - 100, and the withheld part is read separately in
    // the next check.
    EXPECT_EQ(Recibos::TotalRecibo(*tres), D("900"));
    EXPECT_EQ(Recibos::RetencionesGuardadas(gCnn, 9), D("100"));
    // The archive folder of a chapter 2000 receipt.
    EXPECT_TRUE(archivados().contains(QStringLiteral("2025/12 Diciembre/Cap 2000/ROF_00000009_001.pdf")));

    // By reference, and its number in SPA_Referencia.
    const std::optional<DatosRecibo> porReferencia = Recibos::CargaRecibo(gCnn, 0, QStringLiteral("108"));
    // Folio 0 with a reference searches by reference. The fixture's references are the folio plus
    // 100, so 108 must lead to receipt 8.
    ASSERT_TRUE(porReferencia);
    EXPECT_EQ(porReferencia->folio, 8);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SPA_Referencia FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 8")), 108);

    // The budget is committed by account, cost centre and month, and reported once per line.
    EXPECT_EQ(
        dec(QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido WHERE PRE_Cuenta = '5131 311 001' "
                           "AND PRE_CCosto = '01 01 001' AND PRE_AAAAMM = 202512")),
        D("1050"));
    // The 250 stands alone under its own account and cost centre. The 1,050 above joins 750 of
    // receipt 7 and 300 of receipt 8, which share account, cost centre and month.
    EXPECT_EQ(dec(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta = "
                                 "'5121 211 001' AND PRE_CCosto = '01 01 002'")),
              D("250"));
    // One row per line: two of receipt 7, one of receipt 8 and one of receipt 9.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Origen = 'RO'")), 4);
    EXPECT_EQ(texto(QStringLiteral("SELECT RCO_NombreCuenta FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 8")),
              QStringLiteral("ENERGÍA ELÉCTRICA"));
    // Sorted by text, the line of receipt 7 comes first of the three, because they differ first at
    // the folio. Its total is that of the lines, written without a thousands separator.
    EXPECT_EQ(
        texto(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 2 ORDER BY 1 LIMIT 1")),
        QStringLiteral("Recibo Oficial Folio/Ref.  7/107 Status  Comprometido con Renglones = 2  Importe Total RO = $ "
                       "1000.00 Tipo 1"));
}

// The log line's total keeps its cents, whole or not; a line without account is not counted.
TEST_F(GuardaRecibo, TheLogLineCarriesTheTotalWithItsCents)
{
    struct Caso {
        QList<Recibos::RenglonRecibo> lineas;
        const char* texto;
    };
    // The third case has a line of 5 with an empty account: it adds neither to the count nor to
    // the total, so two lines read as one line of 0.07. The second shows 870.5 filled out to two
    // decimals, 2030.50.
    const QList<Caso> casos{
        {{linea("1160"), linea("870")}, " con Renglones = 2  Importe Total RO = $ 2030.00"},
        {{linea("1160"), linea("870.5")}, " con Renglones = 2  Importe Total RO = $ 2030.50"},
        {{linea("0.07"), linea("5", "")}, " con Renglones = 1  Importe Total RO = $ 0.07"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Recibos::DatosBITdeRO(c.lineas), QString::fromLatin1(c.texto)) << c.texto;
}

// One receipt goes through its whole life: committed, exercised, undone and cancelled. The report
// table only grows, so each movement is checked by its own month, sign or has-entry flag.
TEST_F(GuardaRecibo, ExerciseUndoAndCancellationMoveStatesAndReportRows)
{
    DatosRecibo r = recibo(3, 1, {linea("400"), linea("100", "5121 211 001", "01 01 002")});
    r.facturas << factura("C-1", "500");
    ASSERT_TRUE(guarda(r));
    // Exercised with a journal entry: the same save of the stored receipt.
    std::optional<DatosRecibo> cargado = Recibos::CargaRecibo(gCnn, 3);
    ASSERT_TRUE(cargado);
    // Filling these three fields on the loaded copy is all that turns the next save into an
    // exercise; there is no separate call for it.
    cargado->poliza = QStringLiteral("15");
    cargado->tipoPol = QStringLiteral("D");
    cargado->fechaEjercido = QDate(2026, 1, 5);
    // The false says that the receipt is already stored. The save then updates folio 3 instead of
    // looking for a free number.
    ASSERT_TRUE(guarda(*cargado, false));
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 3")),
              QStringLiteral("A"));
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Poliza FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 3")),
              QStringLiteral("15"));
    // No second commitment; one invoice row, not two.
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), D("500"));
    // The invoice is replaced by its copy in the loaded receipt, so the count stays at one.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Folio = 3")), 1);
    // The exercised rows, one per line, go to month 01 of the entry's date and not to December,
    // the month of the receipt.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_ConPoliza = 1 AND "
                                    "RCO_Mes = '01' AND RCO_Poliza = '15'")),
              2);
    // Saving it again exercised is refused: it is no longer committed.
    ui.clear();
    EXPECT_FALSE(guarda(*cargado, false));

    // The undo: committed again, its journal-entry columns emptied; its rows take the exercise back.
    cargado = Recibos::CargaRecibo(gCnn, 3);
    ASSERT_TRUE(cargado);
    EXPECT_EQ(cargado->estatus, QStringLiteral("A"));
    EXPECT_EQ(cargado->fechaEjercido, QDate(2026, 1, 5));
    // The entry being undone is passed on its own, since the receipt no longer carries it once its
    // entry fields are emptied.
    const Recibos::PolizaPrevia previa{15, QStringLiteral("D"), QDate(2026, 1, 5)};
    // Report rows store the account's name, so the names are filled in on the loaded copy before
    // the undo writes its rows.
    Recibos::NombresDeCuentas(*cargado);
    EXPECT_EQ(Recibos::DesejerceRecibo(gCnn, *cargado, previa), Recibos::Resultado::Hecho);
    // Two bars and nothing else: the three columns must be empty strings, because a null in one of
    // them would make the joined text null.
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus || '|' || SPA_Poliza || '|' || SPA_TipoPol FROM "
                                   "COM_CorviReciboSolicPago WHERE SPA_Folio = 3")),
              QStringLiteral("||"));
    // The date column, unlike the text ones, goes back to null.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago WHERE SPA_FechaEjercido IS NULL")),
              1);
    // Exercised rows are not deleted; the undo adds rows with the same amounts negated and the
    // same flag, so 500 and -500 sum to zero.
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(RCO_Importe) FROM COM_CorviReporteCompromiso WHERE RCO_ConPoliza = 1")),
              Decimal());
    EXPECT_EQ(
        dec(QStringLiteral("SELECT SUM(RCO_ImporteEjercido) FROM COM_CorviReporteCompromiso WHERE RCO_ConPoliza = 1")),
        Decimal());
    // A second undo finds it committed and is refused without a row.
    const qint64 filas = cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso"));
    // The same copy is passed again on purpose: the refusal has to come from the stored state,
    // which the first undo has already changed.
    EXPECT_EQ(Recibos::DesejerceRecibo(gCnn, *cargado, previa), Recibos::Resultado::Rechazado);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), filas);

    // The cancellation: 'B', its lines reported negated in the month of its date, its invoices
    // 'B' with their files kept, its commitment taken back.
    cargado = Recibos::CargaRecibo(gCnn, 3);
    ASSERT_TRUE(cargado);
    Recibos::NombresDeCuentas(*cargado);
    QString motivo;
    EXPECT_EQ(Recibos::CancelaRecibo(gCnn, *cargado, &motivo), Recibos::Resultado::Hecho);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 3")),
              QStringLiteral("B"));
    // The invoice rows follow the receipt to 'B' instead of being deleted, and the archived PDF
    // counted next stays where it was.
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_Estatus FROM CXP_DetalleFacturas WHERE CXP_Folio = 3")),
              QStringLiteral("B"));
    EXPECT_EQ(archivados().size(), 1);
    // The commitment is kept in two tables, and the cancellation has to empty both; the next line
    // checks the other one.
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), Decimal());
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_PresupuestoComprometido")), Decimal());
    // Month 12 keeps out the negative rows written by the undo, so exactly the two lines of the
    // cancellation are counted.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Importe < 0 AND "
                                    "RCO_ImporteEjercido < 0 AND RCO_Mes = '12'")),
              2);
    // A search by reference passes over a cancelled receipt, so 103 finds nothing although its row
    // is still stored.
    EXPECT_FALSE(Recibos::CargaRecibo(gCnn, 0, QStringLiteral("103")).has_value());
    // Once cancelled, it stays so.
    EXPECT_EQ(Recibos::CancelaRecibo(gCnn, *cargado, &motivo), Recibos::Resultado::Rechazado);
    EXPECT_EQ(motivo, QString::fromUtf8(Recibos::kYaCancelado));
}

// Exercising saves the invoices again; this test makes sure that the pass over them leaves a paid
// one alone.
TEST_F(GuardaRecibo, AnExerciseKeepsPaidInvoicesAndReplacesTheOthers)
{
    DatosRecibo r = recibo(4, 1, {linea("500")});
    r.facturas << factura("P-1", "200") << factura("P-2", "300");
    ASSERT_TRUE(guarda(r));
    // Marks P-1 as paid directly in the table. Entry number 9 also serves as a marker: a row
    // deleted and written again from the receipt would lose it.
    gCnn.execute(
        QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P', CXP_NoPoliza = 9 WHERE "
                       "CXP_Factura = 'P-1'"));
    std::optional<DatosRecibo> cargado = Recibos::CargaRecibo(gCnn, 4);
    ASSERT_TRUE(cargado);
    cargado->poliza = QStringLiteral("16");
    cargado->tipoPol = QStringLiteral("E");
    cargado->fechaEjercido = QDate(2026, 1, 6);
    // Only P-2 is changed, and the loaded list still holds both invoices. The paid one must
    // therefore be recognised and not added again, which the count of 2 confirms.
    cargado->facturas[1].importe = D("299.50");
    ASSERT_TRUE(guarda(*cargado, false));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Folio = 4")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CXP_NoPoliza FROM CXP_DetalleFacturas WHERE CXP_Factura = 'P-1'")), 9);
    EXPECT_EQ(dec(QStringLiteral("SELECT CXP_Importe FROM CXP_DetalleFacturas WHERE CXP_Factura = 'P-2'")),
              D("299.50"));
    // A receipt with a paid invoice is not cancelled.
    QString motivo;
    // One paid invoice is enough to refuse the cancellation, even though P-2 is unpaid.
    EXPECT_EQ(Recibos::CancelaRecibo(gCnn, *cargado, &motivo), Recibos::Resultado::Rechazado);
    EXPECT_EQ(motivo, QString::fromUtf8(Recibos::kFacturasPagadas));
}

// Another workstation at work on the receipts: its own connection and document engine, doing
// what its window's save, undo and cancellation do.
class OtraEstacion {
public:
    // Opens a second connection to the same database and prepares the document engine with it, so
    // that nothing this station does passes through gCnn.
    OtraEstacion()
    {
        cnn.open(gCnn.info());
        Recibos::PreparaDocumento(documento, cnn);
    }
    ~OtraEstacion() { cnn.close(); }
    // Not copyable: the engine was prepared with this object's own connection, and a copy's engine
    // would not have been prepared with the copy's.
    OtraEstacion(const OtraEstacion&) = delete;
    OtraEstacion& operator=(const OtraEstacion&) = delete;

    // Each operation starts from a fresh load, so this station always works from the stored state
    // while the window under test holds an old copy.
    DatosRecibo carga(qint32 folio)
    {
        std::optional<DatosRecibo> r = Recibos::CargaRecibo(cnn, folio);
        EXPECT_TRUE(r);
        Recibos::NombresDeCuentas(*r);
        return r.value_or(DatosRecibo{});
    }
    // Exercised with the entry, its only line (when given) at another amount.
    void ejerce(qint32 folio, const char* poliza, const char* tipo, const QDate& fecha, const char* importe = nullptr)
    {
        DatosRecibo r = carga(folio);
        r.poliza = QString::fromLatin1(poliza);
        r.tipoPol = QString::fromLatin1(tipo);
        r.fechaEjercido = fecha;
        if (importe) r.renglones[0].importe = D(importe);
        Recibos::OpcionesGuardado o;
        // Marks the receipt as already stored, so that it is exercised under its own folio.
        o.nuevo = false;
        o.estado = QStringLiteral(" Ejercido");
        EXPECT_TRUE(Recibos::GuardaRecibo(cnn, documento, r, o));
    }
    void deshace(qint32 folio)
    {
        DatosRecibo r = carga(folio);
        // Must be built before the next three lines empty the entry fields, or the undo would be
        // told to take back an entry with no number, type or date.
        const Recibos::PolizaPrevia previa{r.numeroPoliza(), r.tipoPol, r.fechaEjercido};
        r.poliza.clear();
        r.tipoPol.clear();
        r.fechaEjercido = {};
        EXPECT_EQ(Recibos::DesejerceRecibo(cnn, r, previa), Recibos::Resultado::Hecho);
    }
    void cancela(qint32 folio) { EXPECT_EQ(Recibos::CancelaRecibo(cnn, carga(folio)), Recibos::Resultado::Hecho); }

    // Declared before the engine that was prepared with it. Members are destroyed in reverse
    // order, so the connection object outlives the engine.
    db::Connection cnn;
    cCuerpoDetalle documento;
};

// A window loaded the receipt; another workstation changed it before the window cancelled it or
// undid its exercise. The stale window writes nothing and says how the receipt changed; the
// stored receipt then cancels or undoes to nothing exercised.
TEST_F(GuardaRecibo, UnaVentanaViejaNoCancelaNiDeshaceLoQueOtraEstacionCambio)
{
    const QDate enero5(2026, 1, 5);
    struct Caso {
        const char* nombre;
        bool ejercido; // the window loaded it exercised with entry D 15 of 05/01/2026
        bool deshace;  // the window undoes the exercise (else it cancels)
        // What the other station does between the window's load and its attempt; it receives the
        // folio because every case uses a receipt of its own.
        std::function<void(OtraEstacion&, qint32)> otra;
        const char* mensaje; // %1 the folio
        bool otraVez;        // the stored receipt can then be cancelled or undone from a fresh load
    };
    const Caso casos[] = {
        {"ejercido por la otra y cancelado aquí como comprometido", false, false,
         [&](OtraEstacion& o, qint32 f) { o.ejerce(f, "15", "D", enero5); },
         "El recibo oficial %1 fue ejercido por otro usuario con la póliza 15, Verifique...", true},
        {"deshecho por la otra y cancelado aquí como ejercido", true, false,
         [&](OtraEstacion& o, qint32 f) { o.deshace(f); },
         "El recibo oficial %1 ya no está ejercido: otro usuario deshizo su ejercicio, Verifique...", true},
        {"ejercido de nuevo a otro importe y deshecho aquí con el anterior", true, true,
         [&](OtraEstacion& o, qint32 f) {
             // State and entry end up equal to what the window loaded; only the line differs, 250
             // instead of 400, so the refusal has to come from comparing lines. Undoing with the
             // old copy would leave 400 - 400 + 250 - 400 = -150 exercised.
             o.deshace(f);
             o.ejerce(f, "15", "D", enero5, "250");
         },
         "Los renglones del recibo oficial %1 fueron modificados por otro usuario, Verifique...", true},
        {"ejercido de nuevo con otra póliza y deshecho aquí", true, true,
         [&](OtraEstacion& o, qint32 f) {
             // Here the amounts are the same and the entry differs, so the state alone would not
             // show the change either: it is 'A' before and after.
             o.deshace(f);
             o.ejerce(f, "16", "E", QDate(2026, 1, 6));
         },
         "El recibo oficial %1 fue ejercido de nuevo por otro usuario con la póliza E 16 del 06/01/2026, Verifique...",
         true},
        {"cancelado por la otra y deshecho aquí", true, true, [&](OtraEstacion& o, qint32 f) { o.cancela(f); },
         Recibos::kYaCancelado, false},
    };
    qint32 folio = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ++folio;
        // A single line, because the other station changes the amount of the first line only, and
        // no invoices, so a refusal cannot come from a paid one.
        DatosRecibo r = recibo(folio, 4, {linea("400")});
        ASSERT_TRUE(guarda(r));
        if (c.ejercido) {
            DatosRecibo e = *Recibos::CargaRecibo(gCnn, folio);
            e.poliza = QStringLiteral("15");
            e.tipoPol = QStringLiteral("D");
            e.fechaEjercido = enero5;
            ASSERT_TRUE(guarda(e, false));
        }
        // The window's copy, loaded before the other workstation acts.
        DatosRecibo visto = *Recibos::CargaRecibo(gCnn, folio);
        Recibos::NombresDeCuentas(visto);
        {
            // The inner block closes the other station's connection before the window acts. The
            // test is about a stale copy, not about two transactions running at once.
            OtraEstacion otra;
            c.otra(otra, folio);
        }
        // Takes a picture of the stored receipt: its state, its report rows, the amount exercised
        // and the size of the log. Comparing two pictures shows any partial write that a refusal
        // might leave.
        const auto estado = [folio] {
            const QVariantList f{folio};
            return QStringList{
                texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"), f),
                QString::number(
                    cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ?"), f)),
                dec(QStringLiteral(
                        "SELECT SUM(RCO_ImporteEjercido) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ? AND "
                        "RCO_ConPoliza = 1"),
                    f)
                    .toString(),
                QString::number(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")))};
        };
        // Applies the case's operation to whichever copy it is given, so the same code runs first
        // with the stale copy and then with a fresh one.
        const auto aplica = [&](const DatosRecibo& copia, QString& motivo) {
            if (!c.deshace) return Recibos::CancelaRecibo(gCnn, copia, &motivo);
            // The previous entry comes from the copy and not from the database. With a stale copy
            // it is therefore the old entry, which is what the operation has to notice.
            const Recibos::PolizaPrevia previa{copia.numeroPoliza(), copia.tipoPol, copia.fechaEjercido};
            DatosRecibo sinPoliza = copia;
            sinPoliza.poliza.clear();
            sinPoliza.tipoPol.clear();
            sinPoliza.fechaEjercido = {};
            // The variant has to be written out here because the reason comes after it in the
            // argument list.
            return Recibos::DesejerceRecibo(gCnn, sinPoliza, previa, Recibos::VarianteRecibo::General(), &motivo);
        };
        // Taken after the other station's work and before the window's attempt, so the comparison
        // covers the refused attempt alone.
        const QStringList antes = estado();
        QString motivo;
        EXPECT_EQ(aplica(visto, motivo), Recibos::Resultado::Rechazado);
        const QString mensaje = QString::fromUtf8(c.mensaje);
        // The message for a cancelled receipt has no place for the folio, and QString::arg warns
        // when it finds no marker to replace.
        EXPECT_EQ(motivo, mensaje.contains(u"%1") ? mensaje.arg(folio) : mensaje);
        EXPECT_EQ(estado(), antes) << "the stale window wrote nothing";
        // A receipt cancelled by the other station is final, so there is nothing to repeat from a
        // fresh load.
        if (!c.otraVez) continue;
        // From a fresh load the stored receipt is taken back whole: nothing stays exercised.
        DatosRecibo fresco = *Recibos::CargaRecibo(gCnn, folio);
        Recibos::NombresDeCuentas(fresco);
        // The same operation that was refused must now succeed, which shows that the refusal came
        // from the old copy and left nothing blocked.
        EXPECT_EQ(aplica(fresco, motivo), Recibos::Resultado::Hecho) << motivo.toStdString();
        EXPECT_EQ(dec(QStringLiteral(
                          "SELECT SUM(RCO_ImporteEjercido) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ? AND "
                          "RCO_ConPoliza = 1"),
                      {folio}),
                  Decimal());
    }
}

// Two saves that report amounts without touching the budget; folios 11 and 12 keep their rows
// apart.
TEST_F(GuardaRecibo, PreviousYearAndInitialBalanceModesCommitNothing)
{
    DatosRecibo anterior = recibo(11, 4, {linea("80")});
    // The entry is filled before the first save, so in previous-year mode the receipt is stored
    // already exercised and ends in state 'A'.
    anterior.poliza = QStringLiteral("3");
    anterior.tipoPol = QStringLiteral("D");
    anterior.fechaEjercido = QDate(2025, 12, 31);
    ASSERT_TRUE(guarda(anterior, true, Recibos::Modo::Anterior));
    DatosRecibo saldo = recibo(12, 4, {linea("70")});
    saldo.beneficiario = QStringLiteral("SALDO INICIAL");
    ASSERT_TRUE(guarda(saldo, true, Recibos::Modo::SaldosIniciales));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviPresupuestoComprometido")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 11")),
              QStringLiteral("A"));
    // Previous year: a committed and an exercised row per line; initial balance: one, exercised only.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 11")), 2);
    // Of the two rows of folio 11 exactly one carries the entry; the other is the committed row.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 11 AND "
                                    "RCO_ConPoliza = 1 AND RCO_Poliza = '3'")),
              1);
    // The committed amount of the initial balance is zero while the next check finds the full 70
    // as exercised, all in a single row.
    EXPECT_EQ(dec(QStringLiteral("SELECT RCO_Importe FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 12")),
              Decimal());
    EXPECT_EQ(dec(QStringLiteral("SELECT RCO_ImporteEjercido FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 12")),
              D("70"));
}

// Makes each write of the save fail in turn and checks that the rollback leaves no row and no
// file, whichever step it was.
TEST_F(GuardaRecibo, FallaEnCadaEscrituraNoDejaFilasNiArchivos)
{
    for (const char* paso :
         {"COM_CorviReciboSolicPago", "COM_CorviReciboSolicPagoD", "COM_Corvi_ComprometePresupuestoAlt",
          "COM_CorviReporteCompromiso", "COM_CorviReciboSolicPagoRet", "CXP_DetalleFacturas", "GEN_Bitacora"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        // Called with the name of each write point; it throws at the chosen one and lets the
        // others through. The name is captured by value because the function stays installed after
        // this round's variables are gone.
        const auto falla = [paso](const QString& p) {
            if (p == QLatin1String(paso))
                throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        };
        // The writes are spread over two modules with a hook each, so the same function goes into
        // both.
        Recibos::FijaPuntoDeEscrituraRecibo(falla);
        Inventario::FijaPuntoDeEscrituraEntrada(falla);
        // Type 3 with a withholding and an invoice, so that the save passes through all seven
        // write points; a simpler receipt would skip some and the save would succeed.
        DatosRecibo r = recibo(5, 3, {linea("100")});
        r.retenciones = {{QStringLiteral("2117 001 001"), D("10")}};
        r.facturas << factura("F-1", "90", true);
        EXPECT_FALSE(guarda(r));
        // value(0) gives an empty text when there is no message, so a silent failure shows up as a
        // mismatch instead of an access out of range.
        EXPECT_EQ(ui.messages().value(0),
                  QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                 "No se llevó a cabo la inserción, favor de verificar"));
        // Both commitment tables are in the list although the write points name only the procedure
        // that fills them. Folio 5 is used again in every round, so a row left by one failure
        // would also show up in the next.
        for (const char* tabla : {"COM_CorviReciboSolicPago", "COM_CorviReciboSolicPagoD",
                                  "COM_CorviReciboSolicPagoRet", "CXP_DetalleFacturas", "COM_CorviReporteCompromiso",
                                  "COM_CorviPresupuestoComprometido", "COM_PresupuestoComprometido", "GEN_Bitacora"})
            EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabla))), 0) << tabla;
        EXPECT_EQ(archivados(), QStringList());
    }
    // The hooks stay installed until replaced, so they are cleared here; otherwise the last one
    // would also break the save below.
    Recibos::FijaPuntoDeEscrituraRecibo({});
    Inventario::FijaPuntoDeEscrituraEntrada({});
    // The same folio must now save, which proves that the failures came from the hooks and left
    // nothing behind.
    DatosRecibo r = recibo(5, 3, {linea("100")});
    EXPECT_TRUE(guarda(r));
}

// The next folio has to skip both stored and reserved numbers: 40 is stored and 41 reserved
// elsewhere, so the receipt gets 42.
TEST_F(GuardaRecibo, AFolioTakenMeanwhileMovesToTheNextAndSaysSoAfterTheCommit)
{
    DatosRecibo primero = recibo(40, 4, {linea("10")});
    ASSERT_TRUE(guarda(primero));
    // Another workstation holds 41 for its own new receipt.
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, FOU_Folio) "
                       "VALUES (1, 'OTRA', ?, 41)"),
        {GLOBALES::folio::ReciboOficial});
    ui.clear();
    DatosRecibo segundo = recibo(40, 4, {linea("20")});
    // The invoice is there to check that the change of folio also reaches its row and the name of
    // its archived file.
    segundo.facturas << factura("G-1", "20");
    ASSERT_TRUE(guarda(segundo));
    // The save writes the folio it finally used back into the caller's receipt.
    EXPECT_EQ(segundo.folio, 42);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "El folio 40 ya ha sido utilizado en otro recibo. El folio actual se cambiará a: [42]")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 42")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Folio = 42")), 1);
    EXPECT_TRUE(archivados().contains(QStringLiteral("2025/12 Diciembre/Cap 3000/ROF_00000042_001.pdf")));
}

// Both stations ask the storing procedure for 40 at once, each on its own connection and in its
// own transaction.
TEST_F(GuardaRecibo, DosEstacionesALaVezGuardanElFolio40)
{
    qint32 folios[2] = {0, 0};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        cnn.BeginTrans();
        db::Recordset rs = cnn.callProcedure(
            QStringLiteral("COM_Corvi_CapturaReciboSolicPagoAlt"),
            {QStringLiteral("40"), QString::number(n), QStringLiteral(""), QStringLiteral(""),
             QDateTime(QDate(2025, 12, 31), QTime(0, 0)), QStringLiteral("ESTACIÓN"), QStringLiteral(""),
             QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QVariant(), QStringLiteral(""), 1,
             QStringLiteral("2112 001 001"), QStringLiteral(""), 4, QStringLiteral(""), 0});
        // Reads back the number actually given, since only one of the two can keep the 40 it asked
        // for.
        folios[n] = MenuModulo::NzLargo(rs.value(QStringLiteral("FoliO")));
        cnn.CommitTrans();
    });
    // The order of arrival is open, so only the pair 40 and 41 is fixed, not which station holds
    // which.
    EXPECT_EQ(std::min(folios[0], folios[1]), 40);
    EXPECT_EQ(std::max(folios[0], folios[1]), 41);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago")), 2);
}

// Starts on an empty table and then stores folios with gaps, to tell a search among stored
// receipts from simple counting.
TEST_F(GuardaRecibo, NavigationAndNextFolio)
{
    // With nothing stored the first folio is 1, and a move finds no neighbour instead of returning
    // folio 0.
    EXPECT_EQ(Recibos::SiguienteFolio(gCnn), 1);
    EXPECT_FALSE(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Primero, 0));
    for (qint32 f : {2, 5, 9}) {
        DatosRecibo r = recibo(f, 4, {linea("10")});
        ASSERT_TRUE(guarda(r));
    }
    // One past the highest stored folio; the gaps at 1, 3, 4, 6, 7 and 8 are not filled.
    EXPECT_EQ(Recibos::SiguienteFolio(gCnn), 10);
    EXPECT_EQ(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Primero, 0), 2);
    // The neighbour is the nearest stored folio, so before 5 comes 2, and after it comes 9.
    EXPECT_EQ(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Anterior, 5), 2);
    // Moving past either end gives no folio rather than wrapping round to the other end.
    EXPECT_FALSE(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Anterior, 2));
    EXPECT_EQ(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Siguiente, 5), 9);
    EXPECT_FALSE(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Siguiente, 9));
    EXPECT_EQ(Recibos::FolioVecino(gCnn, Recibos::Navegacion::Ultimo, 0), 9);
}

} // namespace
} // namespace talvero::test
