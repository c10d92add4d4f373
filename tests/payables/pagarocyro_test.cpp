// Orders paid and receipts exercised from the concepts of posted journal entries: the reading of
// the references, the refusals, a run over stand-in entries (lines 21 to 30 only, split across
// lines, skipped documents, an order named twice), a document that fails rolled back alone, a
// re-run that marks nothing, and a cancellation between entries.
#include "../accounting/polizas_fixture.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "payables/pagarocyro.h"
#include "payables/procedures.h"

namespace talvero::test {
namespace {

namespace Pagar = PagarOCyRO;

// Runs Procesa against two databases: orders and receipts are seeded through gCnn, journal entries
// through conta, and the marks it leaves are read back from gCnn. An entry names a receipt by its
// reference, while the receipt's rows are keyed by folio, so the helpers take folios and the
// concepts carry references. A test seeds its documents and entries first, calls Procesa with
// dates as typed text, then checks the result, the last message and the stored rows.
class PagarOCyROTest : public PolizasTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first; the payables procedures are then in the registry before a
        // test body runs, which matters because the run looks procedures up by name.
        PolizasTest::SetUp();
        registerPayablesProcedures();
    }

    // An official receipt with its reference, state and entry, and one budget line unless told.
    void recibo(int folio, int referencia, const QString& estatus = {}, const QString& poliza = {},
                bool conLineas = true)
    {
        // Folio and reference differ on purpose: recibo(1, 7) is the receipt an entry calls RO=7
        // and the tables know as folio 1. A null text is stored as an empty one, and the entry
        // type is D only when an entry number is given, so a receipt not yet exercised has both
        // blank.
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_Referencia, "
                                    "SPA_ReferenciaAlt, SPA_Estatus, SPA_Poliza, SPA_TipoPol, SPA_Beneficiario, "
                                    "SPA_FechaComprometido) VALUES (?, ?, ?, ?, ?, ?, 'LUZ DEL NORTE', ?)"),
                     {folio, referencia, QString::number(referencia), estatus.isNull() ? QStringLiteral("") : estatus,
                      poliza.isNull() ? QStringLiteral("") : poliza,
                      poliza.isEmpty() ? QStringLiteral("") : QStringLiteral("D"), dt(QDate(2024, 3, 1))});
        // One budget line gives one commitment report row once the receipt is marked. Without it
        // the receipt has nothing to exercise and the run passes over it.
        if (conLineas)
            gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, "
                                        "SPD_Partida, SPD_ImporteActual) VALUES (?, '5131 001 001', '01 001', "
                                        "'3111', 250)"),
                         {folio});
    }
    // A journal entry of the accounting database: its concept lines by line number.
    void poliza(const QString& tipo, int numero, const QDate& dia, const QList<QPair<int, QString>>& lineas)
    {
        // Each pair becomes one row of the same entry, with its line number in PCNC2. The month is
        // taken from the day, so PMES and PFEC agree.
        for (const auto& [linea, concepto] : lineas)
            conta->ejecuta(QStringLiteral("INSERT INTO \"Polizas Ejercicio\" (PMES, PTPOL, PNPOL, PFEC, PCONC, "
                                          "PCNC1, PCNC2, PMUSUARIO) VALUES (?, ?, ?, ?, ?, 0, ?, 1)"),
                           {dia.month(), tipo, numero, dt(dia), concepto, linea});
    }
    // Gives state, entry and type joined by bars: "A|1|D" is exercised by entry 1 of type D, "||"
    // is untouched. The row is read without an eof check, so the folio must have been inserted
    // before.
    QString estadoRecibo(int folio)
    {
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT SPA_Estatus, SPA_Poliza, SPA_TipoPol FROM COM_CorviReciboSolicPago WHERE "
                           "SPA_Folio = ?"),
            {folio});
        return MenuModulo::NzTexto(rs.value(0)) + u'|' + MenuModulo::NzTexto(rs.value(1)) + u'|' +
               MenuModulo::NzTexto(rs.value(2));
    }
    // For a receipt the folio is its own, not the reference: RO=7 is counted here as folio 1.
    int filasCompromiso(const QString& origen, int folio)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Origen = ? AND "
                                     "RCO_Folio = ?"),
                      {origen, folio});
    }
    static QString fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

    const QDate marzo5{2024, 3, 5}, marzo6{2024, 3, 6}, marzo7{2024, 3, 7};
};

TEST(PagarOCyROReferencias, EachListEndsWhereTheOtherMarkerBeginsAndOnlyWholeNumbersCount)
{
    // In the third case the blanks around 3 and 4 are trimmed, and X, 0, -5 and 6A are dropped one
    // by one without ending the list. 99999999999 does not fit a qint32, so it is dropped and the
    // 7 after it still counts. "1;DELETE FROM X" is a single item between commas and not a number,
    // so not even its 1 is taken. Markers in lower case are not recognised.
    struct Caso {
        const char* concepto;
        QList<qint32> ordenes, recibos;
    } casos[] = {
        {"RO=7,8 OC=120", {120}, {7, 8}},
        {"OC=120 RO=7,8", {120}, {7, 8}},
        {"PAGO OC= 3 , 4,X,0,-5,6A", {3, 4}, {}},
        {"RO=12,15", {}, {12, 15}},
        {"OC=99999999999,7", {7}, {}},
        {"OC=1;DELETE FROM X", {}, {}},
        {"oc=5 ro=6", {}, {}},
        {"", {}, {}},
    };
    for (const Caso& c : casos) {
        const Pagar::Referencias r = Pagar::LeeReferencias(QString::fromUtf8(c.concepto));
        EXPECT_EQ(r.ordenes, c.ordenes) << c.concepto;
        EXPECT_EQ(r.recibos, c.recibos) << c.concepto;
    }
}

TEST_F(PagarOCyROTest, TheTypeBoxBecomesDWhenLeftBlankAndAnUnknownTypeIsRefused)
{
    // Both arguments are in and out: the type box may be rewritten, and the name follows the type
    // that was found.
    QString tipo = QStringLiteral(" "), nombre = QStringLiteral("EGRESOS");
    EXPECT_TRUE(Pagar::ValidaTipo(tipo, nombre));
    EXPECT_EQ(tipo, u"D");
    // A type typed in lower case is found as well.
    tipo = QStringLiteral("e");
    EXPECT_TRUE(Pagar::ValidaTipo(tipo, nombre));
    EXPECT_EQ(nombre, u"EGRESOS");
    tipo = QStringLiteral("X");
    EXPECT_FALSE(Pagar::ValidaTipo(tipo, nombre));
    // The name left by the earlier type is cleared, so the box does not go on describing a type
    // that was refused.
    EXPECT_TRUE(nombre.isEmpty());
    EXPECT_EQ(ui.lastMessage().text, u"El tipo de póliza que está indicando no existe, favor de verificar");
}

TEST_F(PagarOCyROTest, TheChecksRefuseInOrderAndSendTheFocusToTheirBox)
{
    // Each row breaks a single rule, so the message can come from that check alone. The last two
    // rows also show that dates are compared as dates: as text "10/02/2024" sorts before
    // "15/01/2024", which would accept the third row and refuse the fourth for its dates.
    struct Caso {
        const char *ini, *fin, *tipo, *mensaje, *foco;
    } casos[] = {
        {"31/02/2024", "05/03/2024", "D", "Debe indicar una fecha de inicio valida.", "txtFechaIni"},
        {"05/03/2024", "", "D", "Debe indicar una fecha final valida.", "txtFechaFin"},
        {"10/02/2024", "15/01/2024", "D", "La fecha de inicio no puede ser mayor a la fecha final.", "txtFechaIni"},
        {"15/01/2024", "10/02/2024", " ", "No ha definido el tipo de poliza.", "txtTipoPoliza"},
    };
    for (const Caso& c : casos) {
        // The blank type of the last row is refused here, although ValidaTipo would have turned it
        // into D; Procesa does not fill in the box itself.
        const Pagar::Resultado r =
            Pagar::Procesa(QString::fromUtf8(c.ini), QString::fromUtf8(c.fin), QString::fromUtf8(c.tipo));
        EXPECT_FALSE(r.procesado) << c.mensaje;
        // foco carries the name of the box to return to, so the caller can move the focus without
        // reading the message.
        EXPECT_EQ(r.foco, QString::fromUtf8(c.foco));
        EXPECT_EQ(ui.lastMessage().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(Pagar::kTitulo));
    }
}

TEST_F(PagarOCyROTest, NoEntriesInTheRangeChangesNothingAndReleasesTheConnection)
{
    // The order could be paid and the entry names it, but the entry is dated the 7th and the range
    // ends on the 6th, so the date alone keeps it out.
    orden(120, marzo5, {{"P1", "5121 001 001", "01 001", "1000", "1160"}});
    poliza(QStringLiteral("D"), 1, marzo7, {{21, QStringLiteral("OC=120")}});
    const Pagar::Resultado r = Pagar::Procesa(fecha(marzo5), fecha(marzo6), QStringLiteral("D"));
    EXPECT_FALSE(r.procesado);
    EXPECT_EQ(ui.lastMessage().text, u"No se encontraron registros con el criterio seleccionado.");
    EXPECT_EQ(pagada(120), QString());
    // The accounting connection is held open during a run, and this early way out has to let it go
    // too.
    EXPECT_FALSE(gConexionContablePermanente);
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(PagarOCyROTest, EntriesMarkWhatLines21To30NameOnceAndSkipTheRest)
{
    // 120 and 123 are the orders to be marked. 121 is cancelled, 122 was paid by entry 77, and 125
    // and 126 could be marked but are named only where the run must not look. 123 has two lines,
    // to show one report row for each.
    orden(120, marzo5, {{"P1", "5121 001 001", "01 001", "1000", "1160"}});
    orden(121, marzo5, {{"P1", "5121 001 001", "01 001", "300", "300"}}, QStringLiteral("C"));
    orden(122, marzo5, {{"P1", "5121 001 001", "01 001", "400", "400"}});
    orden(123, marzo5, {{"P1", "5121 001 001", "01 001", "200", "200"}, {"P2", "5121 001 002", "01 001", "50", "58"}});
    orden(125, marzo5, {{"P1", "5121 001 001", "01 001", "70", "70"}});
    orden(126, marzo5, {{"P1", "5121 001 001", "01 001", "90", "90"}});
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_NoPoliza) VALUES "
                                "(122, 'T', 77)"));
    // References 7 and 8 can be exercised. The other three are to be skipped: 9 is cancelled, 10
    // was exercised by entry 55, and 11 has no budget lines.
    recibo(1, 7);
    recibo(2, 8);
    recibo(3, 9, QStringLiteral("B"));
    recibo(4, 10, QStringLiteral("A"), QStringLiteral("55"));
    recibo(5, 11, {}, {}, false);
    // Entry 1: the references split across lines 21 and 22 in the middle of a folio; line 1 names
    // order 125, which must stay unread.
    poliza(QStringLiteral("D"), 1, marzo5,
           {{1, QStringLiteral("OC=125")}, {21, QStringLiteral("RO=7,8 OC=1")}, {22, QStringLiteral("20,123")}});
    // Entry 2: order 123 again, and the documents to skip.
    poliza(QStringLiteral("D"), 2, marzo6,
           {{21, QStringLiteral("OC=123,121,122,999")}, {30, QStringLiteral(" RO=9,10,11")}});
    // Another type, and a line past 30, are not read.
    poliza(QStringLiteral("I"), 3, marzo6, {{21, QStringLiteral("OC=126")}});
    // The date and the type both match here, so the line number alone keeps order 126 out. With no
    // line from 21 to 30, the entry is not announced either: no P4 appears in the progress below.
    poliza(QStringLiteral("D"), 4, marzo7, {{31, QStringLiteral("OC=126")}});

    // Both callbacks write to one list, so the order between entries and documents can be checked
    // as well as their names.
    std::vector<std::string> avance;
    Pagar::Avance a;
    a.poliza = [&](const Pagar::Poliza& p) { avance.push_back("P" + std::to_string(p.numero)); };
    a.documento = [&](const QString& t, qint32 n) { avance.push_back(t.toStdString() + std::to_string(n)); };
    // The type goes in as a lower case d; the entries are still found, and the receipts below are
    // stored with D.
    Pagar::Resultado r = Pagar::Procesa(fecha(marzo5), fecha(marzo7), QStringLiteral("d"), a);
    ASSERT_TRUE(r.procesado);
    EXPECT_EQ(ui.lastMessage().text, u"Proceso terminado con exito.");
    // Orders 120 and 123 and receipts 7 and 8. Order 123 is named by both entries but counts once,
    // since the second finds it paid.
    EXPECT_EQ(r.marcados, 4);
    // Skipped documents are not failures, not even order 999, which does not exist.
    EXPECT_TRUE(r.fallidos.isEmpty());
    // Orders before receipts within an entry.
    EXPECT_EQ(avance, (std::vector<std::string>{"P1", "O.C.120", "O.C.123", "R.O.7", "R.O.8", "P2", "O.C.123",
                                                "O.C.121", "O.C.122", "O.C.999", "R.O.9", "R.O.10", "R.O.11"}));

    EXPECT_EQ(pagada(120), u"T");
    EXPECT_EQ(pagada(123), u"T");
    // The first entry to name the order keeps it; entry 2 does not overwrite the number.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PAG_NoPoliza FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = 123")), 1);
    EXPECT_EQ(filasCompromiso(QStringLiteral("OC"), 123), 2);
    EXPECT_EQ(pagada(121), QString());
    // The earlier payment stays as it was, with its own entry number.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT PAG_NoPoliza FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = 122")), 77);
    EXPECT_EQ(pagada(125), QString());
    EXPECT_EQ(pagada(126), QString());
    EXPECT_EQ(estadoRecibo(1), u"A|1|D");
    EXPECT_EQ(estadoRecibo(2), u"A|1|D");
    EXPECT_EQ(estadoRecibo(3), u"B||");
    EXPECT_EQ(estadoRecibo(4), u"A|55|D");
    EXPECT_EQ(estadoRecibo(5), u"||");
    EXPECT_EQ(filasCompromiso(QStringLiteral("RO"), 1), 1);
    EXPECT_FALSE(gConexionContablePermanente);
    EXPECT_FALSE(gCnnContable.isOpen());

    // The same range again marks nothing.
    const int filas = cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso"));
    // The four documents now carry their marks, so they are skipped like those paid before. The
    // unchanged row count shows that no report row was written twice.
    r = Pagar::Procesa(fecha(marzo5), fecha(marzo7), QStringLiteral("D"));
    EXPECT_EQ(r.marcados, 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), filas);
}

TEST_F(PagarOCyROTest, ADocumentThatFailsIsRolledBackAloneAndNamedAtTheEnd)
{
    // Order 131 fails between two documents that must succeed: 130 is handled before it, and
    // receipt 7 after it, because orders precede receipts. The run therefore has to go on after a
    // failure.
    orden(130, marzo5, {{"P1", "5121 001 001", "01 001", "1000", "1000"}});
    orden(131, marzo5, {{"P1", "5121 001 001", "01 001", "500", "500"}});
    recibo(1, 7);
    poliza(QStringLiteral("D"), 1, marzo5, {{21, QStringLiteral("RO=7 OC=130,131")}});
    // The release of order 131's commitment fails after its paid mark and its report rows.
    const db::Procedure original = *db::findProcedure(QStringLiteral("COM_DesComprometePresupuesto"));
    // The replacement keeps its own copy of the original procedure, so it can still call it after
    // taking over its name in the registry.
    db::registerProcedure(QStringLiteral("COM_DesComprometePresupuesto"),
                          [original](db::Connection& cnn, const QVariantList& a) {
                              // The first argument is the order's folio, so order 130 still has
                              // its commitment released by the real procedure.
                              if (a.value(0).toInt() == 131)
                                  throw db::DbError(547, QStringLiteral("Falla al liberar el compromiso"));
                              return original(cnn, a);
                          });

    const Pagar::Resultado r = Pagar::Procesa(fecha(marzo5), fecha(marzo5), QStringLiteral("D"));
    // Restored before the checks, because a failing ASSERT leaves the test at once and would leave
    // the replacement registered.
    db::registerProcedure(QStringLiteral("COM_DesComprometePresupuesto"), original);
    // Order 130 and receipt 7.
    EXPECT_EQ(r.marcados, 2);
    ASSERT_EQ(r.fallidos.size(), 1);
    EXPECT_TRUE(r.fallidos.first().startsWith(u"O.C. 131: ")) << r.fallidos.first().toStdString();
    EXPECT_TRUE(
        ui.lastMessage().text.startsWith(u"Proceso terminado con exito.\r\n\r\nNo se pudieron marcar:\r\nO.C. 131"));
    EXPECT_EQ(pagada(130), u"T");
    EXPECT_EQ(filasCompromiso(QStringLiteral("OC"), 130), 1);
    EXPECT_EQ(pagada(131), QString());
    // The report rows were written before the failure, so finding none shows that they were undone
    // together with the paid mark.
    EXPECT_EQ(filasCompromiso(QStringLiteral("OC"), 131), 0);
    EXPECT_EQ(estadoRecibo(1), u"A|1|D");
    // The rollback has closed the failed document's transaction; a level left open would take
    // later work with it.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
}

// Another workstation acts on a document after this run read it as one to mark and before its
// transaction opens: a receipt cancelled, a receipt exercised, an order cancelled or paid by
// another run. The run holds the document, reads it again, writes nothing for it and names it
// in the closing message; the documents nobody touched are marked as always.
TEST_F(PagarOCyROTest, ADocumentAnotherWorkstationChangedAfterTheReadIsNotMarkedAndIsNamed)
{
    struct Caso {
        const char* documento;
        const char* otraEstacion; // what the other workstation commits meanwhile
        const char* nombrado;
    };
    // The receipt cases update folio 1, which is the receipt the entry calls RO=7. Entry 9 of type
    // E stands for the other workstation's own entry, so its mark can be told from this run's
    // entry 1 of type D.
    const QList<Caso> casos{
        {"R.O. 7", "UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'B' WHERE SPA_Folio = 1",
         "R.O. 7: el recibo oficial fue cancelado por otro usuario"},
        {"R.O. 7",
         "UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'A', SPA_Poliza = '9', SPA_TipoPol = 'E' WHERE "
         "SPA_Folio = 1",
         "R.O. 7: el recibo oficial ya fue ejercido por otro usuario"},
        {"O.C. 150", "UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C' WHERE SMSC_FolioORC = 150",
         "O.C. 150: la orden de compra fue cancelada por otro usuario"},
        {"O.C. 150",
         "INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, PAG_ImportePagado, "
         "PAG_ImportePago, PAG_NoPoliza, PAG_TipoPoliza, PAG_FolioEntrada) VALUES (150, 'T', 1000, 1000, "
         "1000, 9, 'E', 0)",
         "O.C. 150: la orden de compra ya fue pagada por otro usuario"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombrado);
        // The four cases share one fixture and reuse the same folios, so what the previous case
        // stored is removed first, detail tables ahead of their headers.
        for (const char* tabla :
             {"COM_OrdenCompraPagada", "COM_OrdenCOMPRAD", "COM_OrdenCOMPRA", "COM_CorviReporteCompromiso",
              "COM_CorviReciboSolicPagoD", "COM_CorviReciboSolicPago"})
            gCnn.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Ejercicio\""));
        orden(150, marzo5, {{"P1", "5121 001 001", "01 001", "1000", "1000"}});
        orden(151, marzo5, {{"P1", "5121 001 001", "01 001", "500", "500"}});
        recibo(1, 7);
        recibo(2, 8);
        poliza(QStringLiteral("D"), 1, marzo5, {{21, QStringLiteral("RO=7,8 OC=150,151")}});

        // A connection of its own to the same database, so that the change is made outside the
        // transactions this run opens on gCnn.
        db::Connection otra;
        otra.open(gCnn.info());
        Pagar::Avance a;
        // Procesa calls this once it has read a document and before it opens that document's
        // transaction. Of the four documents, just the one under test is changed; the others pass
        // through untouched.
        a.leido = [&](const QString& documento) {
            if (documento == QLatin1String(c.documento)) otra.execute(QString::fromLatin1(c.otraEstacion));
        };
        const Pagar::Resultado r = Pagar::Procesa(fecha(marzo5), fecha(marzo5), QStringLiteral("D"), a);
        otra.close();

        EXPECT_EQ(r.marcados, 3);
        // A document changed by someone else is listed in cambiados, apart from those that failed
        // with an error.
        EXPECT_TRUE(r.fallidos.isEmpty()) << r.fallidos.join(u'|').toStdString();
        EXPECT_EQ(r.cambiados, QStringList{QString::fromUtf8(c.nombrado)});
        EXPECT_EQ(ui.lastMessage().text,
                  QStringLiteral("Proceso terminado con exito.\r\n\r\nNo se marcaron porque otro usuario los "
                                 "cambió:\r\n") +
                      QString::fromUtf8(c.nombrado));
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        // From here to the end of the loop body this name hides the helper recibo(), so receipts
        // have to be seeded above it.
        const bool recibo = QLatin1String(c.documento).startsWith(u"R.O.");
        // The changed document keeps what the other workstation wrote, and nothing of this run.
        EXPECT_EQ(filasCompromiso(QStringLiteral("RO"), 1), recibo ? 0 : 1);
        // The two counts mirror each other: with receipt 7 changed, order 150 is marked and has
        // its one row; with order 150 changed, the receipt has its row instead.
        EXPECT_EQ(filasCompromiso(QStringLiteral("OC"), 150), recibo ? 1 : 0);
        // The receipt ends as "B||" or "A|9|E". For the order the entry number is 0 when it was
        // cancelled, having no paid row, and 9 when it was paid elsewhere. The number 1 would mean
        // this run had written over the change.
        if (recibo)
            EXPECT_NE(estadoRecibo(1), u"A|1|D");
        else
            EXPECT_NE(cuenta(QStringLiteral("SELECT COALESCE(MAX(PAG_NoPoliza), 0) FROM COM_OrdenCompraPagada WHERE "
                                            "PAG_FolioOC = 150")),
                      1);
        // The others, marked by this run's entry.
        EXPECT_EQ(estadoRecibo(2), u"A|1|D");
        EXPECT_EQ(pagada(151), u"T");
        EXPECT_EQ(filasCompromiso(QStringLiteral("OC"), 151), 1);
    }
}

TEST_F(PagarOCyROTest, ACancelBetweenEntriesLeavesTheLaterEntriesUnread)
{
    orden(140, marzo5, {{"P1", "5121 001 001", "01 001", "100", "100"}});
    orden(141, marzo5, {{"P1", "5121 001 001", "01 001", "100", "100"}});
    poliza(QStringLiteral("D"), 1, marzo5, {{21, QStringLiteral("OC=140")}});
    poliza(QStringLiteral("D"), 2, marzo6, {{21, QStringLiteral("OC=141")}});
    // The cancellation takes effect between the two entries, once order 140 has been dealt with.
    ui.cancelProgressAt(1);
    const Pagar::Resultado r = Pagar::Procesa(fecha(marzo5), fecha(marzo6), QStringLiteral("D"));
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(ui.lastMessage().text, u"Proceso cancelado por el usuario.");
    // What the first entry marked was already committed and stays; cancelling stops the run but
    // does not undo it.
    EXPECT_EQ(pagada(140), u"T");
    EXPECT_EQ(pagada(141), QString());
    EXPECT_FALSE(gConexionContablePermanente);
}

} // namespace
} // namespace talvero::test
