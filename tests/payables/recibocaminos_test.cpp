// The road-board receipt window's logic against a real company database: its saves in the three
// layouts (header, lines as the general window's readers read them, one commitment), the
// commitment-report rows of every movement, the exercise of a loaded receipt and its undo, the
// checks that keep a receipt on screen, and two workstations saving one folio.
#include "recibocaminos_fixture.h"

#include "accounting/polizas.h"
#include "support/estaciones.h"

namespace talvero::test {
namespace {

using namespace rsp;

// Adds nothing to CaminosTest. The logic, form controls, grid and message double used below all
// come from that fixture, so a change there reaches every test of this suite.
class CaminosGuarda : public CaminosTest {};

// The three layouts are saved one after another into the same database, so folios run on from 1 to
// 3 and each query must be narrowed to its own case, by folio or by the first four characters of
// the account.
TEST_F(CaminosGuarda, TheThreeLayoutsStoreHeaderLinesAndOneCommitment)
{
    struct Caso {
        Forma forma;
        const char* cuentaEncabezado;
        QStringList cuentas, ccostos, partidas, comprometidos; // per line; commitment "account|cost centre"
        // Expected value of the coupled column in the report rows; only the layout with the
        // coupled works account gives 1.
        int acoplada;
    };
    // What to compare between the cases: the coupled layout commits under the cost centre followed
    // by the budget item, "01 02 003" and "311" giving "01 02 003 311". The account-only layout
    // leaves the cost centre empty, and its item is the last segment of the line's account, "001"
    // of "5411 411 001 001".
    const Caso casos[] = {
        {Forma::NoAcoplada,
         "5211",
         {"5211 211", "5211 211"},
         {"01 02 003", "01 02 004"},
         {"211", "211"},
         {"5211 211|01 02 003", "5211 211|01 02 004"},
         0},
        {Forma::Acoplada,
         "5311 311 001",
         {"5311 311 001", "5311 311 001"},
         {"01 02 003", "01 02 004"},
         {"311", "311"},
         {"5311 311 001|01 02 003 311", "5311 311 001|01 02 004 311"},
         1},
        {Forma::SoloCuenta,
         "5411 411 001",
         {"5411 411 001 001", "5411 411 001 002"},
         {"", ""},
         {"001", "002"},
         {"5411 411 001 001|", "5411 411 001 002|"},
         0},
    };
    qint32 folio = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cuentaEncabezado);
        nueva(caso.forma);
        // Counted here as well as by the window, so that each new receipt must propose exactly the
        // folio after the last one stored.
        ++folio;
        EXPECT_EQ(c.Texto(txtFolio), QString::number(folio));
        EXPECT_FALSE(v.barra.upBAJA) << "nothing stored to cancel yet";
        llena();
        // Drops whatever the typing produced, so a failed save prints its own messages and no
        // earlier ones.
        ui.clear();
        ASSERT_TRUE(logica->Guardar()) << ui.messages().join(u'|').toStdString();
        // A new receipt follows the commit.
        EXPECT_EQ(c.Texto(txtFolio), QString::number(folio + 1));
        EXPECT_TRUE(c.Texto(txtDato(dConcepto)).isEmpty());

        // The six columns are joined into one text: account, the reference 77 twice, type 1, then
        // an empty state and an empty SPA_CuentaProv. In SQL a null joined with || makes the whole
        // text null, so the last two must be stored as empty strings. The empty state means
        // committed and not yet exercised.
        EXPECT_EQ(
            texto(QStringLiteral("SELECT SPA_Cuenta || '|' || SPA_Referencia || '|' || SPA_ReferenciaAlt || '|' || "
                                 "SPA_Tipo || '|' || SPA_Estatus || '|' || SPA_CuentaProv FROM "
                                 "COM_CorviReciboSolicPago WHERE SPA_Folio = ?"),
                  {folio}),
            QString::fromLatin1(caso.cuentaEncabezado) + QStringLiteral("|77|77|1||"));
        const std::optional<Recibos::DatosRecibo> r = Recibos::CargaRecibo(gCnn, folio);
        ASSERT_TRUE(r);
        // Asserted rather than expected because the loop below indexes both lines.
        ASSERT_EQ(r->renglones.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Recibos::RenglonRecibo& l = r->renglones.at(i);
            EXPECT_EQ(l.cuenta, caso.cuentas.at(i));
            EXPECT_EQ(l.ccosto, caso.ccostos.at(i));
            EXPECT_EQ(l.partida, caso.partidas.at(i));
            // Unit and department are read back as parts of the cost centre: "01 02 003" gives
            // unit "01" and department "003". Without a cost centre both must come back empty.
            EXPECT_EQ(l.ur, caso.forma == Forma::SoloCuenta ? QString() : QStringLiteral("01"));
            // 3 + i follows the two cost centres of the case, giving "003" for the first line and
            // "004" for the second.
            EXPECT_EQ(l.dpto, caso.forma == Forma::SoloCuenta ? QString() : QStringLiteral("00%1").arg(3 + i));
        }
        EXPECT_EQ(r->renglones.at(0).importe, D("1500"));
        // One commitment, under the keys the figures were read with.
        QStringList comprometido;
        // Ordering by cost centre and then by account keeps the comparison stable in the
        // account-only layout too, where both cost centres are blank and only the account, ending
        // in 001 or 002, tells the rows apart.
        for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_Importe FROM "
                                                            "COM_CorviPresupuestoComprometido WHERE PRE_Cuenta LIKE ? "
                                                            "ORDER BY PRE_CCosto, PRE_Cuenta"),
                                             {QString::fromLatin1(caso.cuentaEncabezado).left(4) + u'%'});
             !rs.eof(); rs.moveNext())
            comprometido << MenuModulo::NzTexto(rs.value(0)).trimmed() + u'|' +
                                MenuModulo::NzTexto(rs.value(1)).trimmed();
        // Comparing whole lists also fixes the number of rows, so a key committed twice in
        // separate rows would fail here even if the total were right.
        EXPECT_EQ(comprometido, caso.comprometidos);
        // 1,500.00 of the first line plus 500.00 of the second. A commitment made twice would give
        // 4,000.00.
        EXPECT_EQ(
            dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta LIKE ?"),
                {QString::fromLatin1(caso.cuentaEncabezado).left(4) + u'%'}),
            D("2000"));
        // The header must also record that its budget was committed, apart from the amounts in the
        // commitment table.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT SPA_Comprometido FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"),
                         {folio}),
                  1);
        // Report rows: one per line, the program its Prog names, the receipt's coupled flag.
        const QList<QStringList> filas = filasReporte(folio);
        ASSERT_EQ(filas.size(), 2);
        // In these rows position 7 holds the coupled flag, 8 the program name and 9 the account
        // name.
        EXPECT_EQ(filas.at(0).at(7), QString::number(caso.acoplada));
        // The account-only lines carry no program.
        EXPECT_EQ(filas.at(0).at(8),
                  caso.forma == Forma::SoloCuenta ? QString() : QStringLiteral("PROGRAMA CARRETERO"));
        // No activity-log line, no invoices.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 0);
    }
    // Checked after the loop, so it covers the three saves together: none of the layouts writes to
    // the log.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
}

// The rows each movement writes: values 7 (entry date), 9 (entry number), 12 and 13 (amounts),
// 14 (month), 15 (budget), 16 (has entry) and 17 (coupled), for the first line of a coupled
// receipt of 1,500.00 dated 15/03/2026.
TEST_F(CaminosGuarda, EachMovementWritesItsReportRows)
{
    using Filas = QList<QStringList>;
    // Gives the report rows of the first line only, leaving out the 500.00 of the second, cut to
    // the eight columns listed above. Rows are cumulative per folio, so desde skips those of
    // earlier movements: after the save of receipt 1 wrote two, desde = 2 starts at its
    // cancellation. Either amount may match, since an initial balance has 0.00 in the first and
    // 1,500.00 in the second.
    const auto valores = [this](qint32 folio, int desde) {
        Filas filas = filasReporte(folio).mid(desde);
        Filas primeras;
        for (const QStringList& f : filas)
            if (f.at(2) == u"1,500.00" || f.at(2) == u"-1,500.00" || f.at(3) == u"1,500.00" || f.at(3) == u"-1,500.00")
                primeras << f.mid(0, 8);
        return primeras;
    };

    // A: an ordinary save, committed.
    nueva(Forma::Acoplada);
    llena();
    ASSERT_TRUE(logica->Guardar());
    // An unexercised receipt still carries 1,500.00 in both amounts. The has-entry column, "0"
    // here, is what tells this row from an exercised one, and the month is that of the receipt's
    // date.
    EXPECT_EQ(valores(1, 0), (Filas{{"", "", "1,500.00", "1,500.00", "03", "10,000.00", "0", "1"}}));

    // P1 and P2: the previous-year mode, saved exercised with entry 45 D of 20/04/2026.
    nueva(Forma::Acoplada);
    // The order matters: the requested mode is set, the password is typed, and only the accept
    // click turns the request into the active mode.
    logica->ModoSolicitado = CapturaReciboCaminos::Solicitud::Anterior;
    c.FijaTexto(txtContrasena, QStringLiteral("QVEmz"));
    logica->btnAceptarContra_Click();
    ASSERT_TRUE(logica->ModoAnterior);
    llena();
    c.Marca(chkEjercer, true);
    c.FijaTexto(txtDato(dPoliza), QStringLiteral("45"));
    c.FijaTexto(txtDato(dTipoPol), QStringLiteral("D"));
    c.FijaTexto(txtDato(dFechaEjercido), QStringLiteral("20/04/2026"));
    ASSERT_TRUE(logica->Guardar()) << ui.messages().join(u'|').toStdString();
    // Two rows per line, one without the entry and one with it. Both take month 04 from the
    // entry's date, not 03 from the receipt's own. Receipt 2 now has four rows, which is why its
    // undo is looked for from position 4.
    EXPECT_EQ(valores(2, 0), (Filas{{"", "", "1,500.00", "1,500.00", "04", "10,000.00", "0", "1"},
                                    {"20/04/2026", "45", "1,500.00", "1,500.00", "04", "10,000.00", "1", "1"}}));
    // 'A' is the exercised state; in this mode a receipt reaches it in its first save.
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 2")),
              QStringLiteral("A"));

    // S: the initial-balance mode: nothing committed, the amount exercised only.
    nueva(Forma::Acoplada);
    logica->ModoSolicitado = CapturaReciboCaminos::Solicitud::SaldosIniciales;
    c.FijaTexto(txtContrasena, QStringLiteral("QVTirela"));
    logica->btnAceptarContra_Click();
    EXPECT_EQ(c.Texto(txtDato(dBeneficiario)), QStringLiteral("SALDO INICIAL"));
    // An initial balance cannot be marked as exercised by hand, because the mode itself already
    // reports the amount as exercised.
    EXPECT_FALSE(c.Habilitado(chkEjercer));
    llena();
    ASSERT_TRUE(logica->Guardar());
    // The committed amount is 0.00 while the exercised one is full, with no entry. This is the
    // case that makes the filter above look at both amounts.
    EXPECT_EQ(valores(3, 0), (Filas{{"", "", "0.00", "1,500.00", "03", "10,000.00", "0", "1"}}));

    // C: the cancellation of receipt 1 negates both amounts in the month of its date.
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), D("2000"));
    c.FijaTexto(txtFolio, QStringLiteral("1"));
    // Writing the folio does not load anything by itself; leaving the box does, so the handler is
    // called and the visible state label then proves which receipt was found.
    logica->txtFolio_LostFocus();
    ASSERT_TRUE(c.Visible(lblComprometido));
    EXPECT_TRUE(v.barra.upBAJA);
    // The cancellation asks for confirmation, so the answer has to be waiting before the call.
    ui.answer(vbYes);
    logica->EliminaRecibo();
    EXPECT_EQ(valores(1, 2), (Filas{{"", "", "-1,500.00", "-1,500.00", "03", "10,000.00", "0", "1"}}));
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 1")),
              QStringLiteral("B"));
    // Back to zero because only receipt 1 had committed anything; the previous-year and
    // initial-balance receipts added nothing to take back.
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), Decimal());
    // The rows name the account as the window showed it.
    EXPECT_EQ(filasReporte(1).last().at(9), QStringLiteral("CONSERVACIÓN DE CAMINOS"));

    // U: the undo of receipt 2's exercise takes it back whole, in the month of the entry.
    c.FijaTexto(txtFolio, QStringLiteral("2"));
    logica->txtFolio_LostFocus();
    ASSERT_TRUE(c.Visible(lblActualizado));
    // An exercised receipt has to be put in change mode first. Then the box is cleared and its
    // click handler run, and the save takes the undo path instead of writing an exercise.
    logica->Cambio();
    c.Marca(chkEjercer, false);
    logica->chkEjercer_Click();
    ASSERT_TRUE(logica->Guardar());
    // The row keeps the entry's date and its has-entry flag but loses the entry number. With the
    // flag at "1" it offsets the exercised row: 1,500.00 and -1,500.00 leave nothing exercised in
    // month 04, while the committed row stays.
    EXPECT_EQ(valores(2, 4), (Filas{{"20/04/2026", "", "-1,500.00", "-1,500.00", "04", "10,000.00", "1", "1"}}));
    // A bare bar means that state and entry number are both empty strings: the receipt is
    // committed again.
    EXPECT_EQ(texto(QStringLiteral(
                  "SELECT SPA_Estatus || '|' || SPA_Poliza FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 2")),
              QStringLiteral("|"));
}

// Takes one receipt through its states in order: committed, saved without change, exercised, then
// opened for change twice. Each step relies on what the one before it stored.
TEST_F(CaminosGuarda, ALoadedReceiptIsExercisedOnceAndAChangedEntryIsRefused)
{
    nueva(Forma::NoAcoplada);
    llena();
    ASSERT_TRUE(logica->Guardar());
    // Saved again without an exercise date: nothing written, the receipt stays on screen.
    c.FijaTexto(txtFolio, QStringLiteral("1"));
    logica->txtFolio_LostFocus();
    ASSERT_TRUE(c.Visible(lblComprometido));
    EXPECT_EQ(c.Texto(txtDato(dCuenta1)), QStringLiteral("5211"));
    EXPECT_EQ(g.TextMatrix(2, cDpto), QStringLiteral("004"));
    // A false result here is not an error: a loaded committed receipt has nothing to save until it
    // is exercised, and the folio checked next shows that the window did not move on to a blank
    // receipt.
    EXPECT_FALSE(logica->Guardar());
    EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("1"));

    // Exercised with entry 12 D of 02/04/2026: the lines written again, no second commitment.
    c.Marca(chkEjercer, true);
    // The box is marked before its handler runs, the order in which a real click happens.
    logica->chkEjercer_Click();
    c.FijaTexto(txtDato(dPoliza), QStringLiteral("12"));
    c.FijaTexto(txtDato(dTipoPol), QStringLiteral("D"));
    c.FijaTexto(txtDato(dFechaEjercido), QStringLiteral("02/04/2026"));
    ASSERT_TRUE(logica->Guardar()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(texto(QStringLiteral(
                  "SELECT SPA_Estatus || '|' || SPA_Poliza || '|' || SPA_TipoPol FROM COM_CorviReciboSolicPago "
                  "WHERE SPA_Folio = 1")),
              QStringLiteral("A|12|D"));
    // The lines are replaced, not added to: four rows here would mean that the exercise kept the
    // first two.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 1")), 2);
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")), D("2000"));

    // Change mode with another entry number: refused with its message, nothing written.
    c.FijaTexto(txtFolio, QStringLiteral("1"));
    logica->txtFolio_LostFocus();
    ASSERT_TRUE(c.Visible(lblActualizado));
    EXPECT_TRUE(v.barra.upCAMBIO);
    logica->Cambio();
    // Cancelling is switched off while the receipt is open for change, so the two operations
    // cannot be mixed.
    EXPECT_FALSE(v.barra.upBAJA);
    c.FijaTexto(txtDato(dPoliza), QStringLiteral("13"));
    // Counted once before both attempts and compared after the second, so neither the refusal with
    // a message nor the silent one may add a report row.
    const qint64 filas = cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso"));
    ui.clear();
    EXPECT_FALSE(logica->Guardar());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Si desea ejercer el recibo con otra póliza, primero debe cancelar "
                                         "el cheque y despues volver a ejercer.")});
    // Left as it was: nothing written either, without a message.
    c.FijaTexto(txtDato(dPoliza), QStringLiteral("12"));
    ui.clear();
    EXPECT_FALSE(logica->Guardar());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), filas);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPA_Estatus FROM COM_CorviReciboSolicPago WHERE SPA_Folio = 1")),
              QStringLiteral("A"));
}

// Every refusal must leave the folio and the grid as typed, so that the clerk can correct the
// receipt and save again.
TEST_F(CaminosGuarda, ARefusedSaveKeepsTheReceiptOnScreen)
{
    struct Caso {
        const char* fecha;
        // The concept is removed after the receipt has been filled, so it is the only thing
        // missing and the message can come from nothing else.
        bool quitaConcepto;
        const char* mensaje;
    };
    // 31/12/1900 is a well-formed date but counts as no date, with the same message as an empty
    // box.
    const Caso casos[] = {
        {"", false, "Es necesario capturar la fecha"},
        {"31/12/1900", false, "Es necesario capturar la fecha"},
        {"15/03/2026", true, "Los datos estan incompletos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        nueva();
        llena(QString::fromLatin1(caso.fecha));
        if (caso.quitaConcepto) c.FijaTexto(txtDato(dConcepto), QString());
        const QString folio = c.Texto(txtFolio);
        ui.clear();
        EXPECT_FALSE(logica->Guardar());
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(caso.mensaje)});
        EXPECT_EQ(c.Texto(txtFolio), folio);
        EXPECT_EQ(g.TextMatrix(2, cImporte), QStringLiteral("500.00"));
    }
    // A negative line without a valid key: asked, refused, still on screen; with the key, saved.
    nueva();
    llena();
    g.setTextMatrix(2, cImporte, QStringLiteral("-100.00"));
    ui.answer(vbYes);
    EXPECT_FALSE(logica->Guardar());
    // Answering yes is not enough: the window asked once for the key, did not get a valid one and
    // kept the negative amount in the grid.
    EXPECT_EQ(v.clavesPedidas, 1);
    EXPECT_EQ(g.TextMatrix(2, cImporte), QStringLiteral("-100.00"));
    v.claveValida = true;
    // The second attempt asks again, so it needs an answer of its own.
    ui.answer(vbYes);
    EXPECT_TRUE(logica->Guardar());
    // One receipt after five attempts: the three cases and the first negative save stored nothing.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago")), 1);
}

TEST_F(CaminosGuarda, AFolioTakenMeanwhileMovesOnWithItsMessage)
{
    // Another workstation stored 210 while this one typed it.
    nueva();
    // The folio is typed rather than accepted as proposed, and leaving the box reserves it. The
    // reservation is not enough when another station stores the number anyway, as the next step
    // does.
    c.FijaTexto(txtFolio, QStringLiteral("210"));
    logica->txtFolio_LostFocus();
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_Folio = 210 AND FOU_ForClave = 5")), 1)
        << "a typed free folio is held";
    // A bare header with only its folio is enough for the save to find 210 taken.
    gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio) VALUES (210)"));
    llena();
    ui.clear();
    ASSERT_TRUE(logica->Guardar());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El folio 210 ya ha sido utilizado en otro recibo. El folio actual se "
                                         "cambiará a: [211]")});
    // The new number must reach the lines and the report rows as well as the header; left at 210
    // they would belong to the other station's receipt.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = 211")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 211")), 2);
}

TEST_F(CaminosGuarda, MovingToAStoredReceiptLetsTheProposedFolioGo)
{
    // Counts the reservations of a folio for document key 5, the one receipts use in this table.
    const auto reservados = [this](int folio) {
        return cuenta(
            QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_Folio = ? AND FOU_ForClave = 5"),
            {folio});
    };
    llena();
    ASSERT_TRUE(logica->Guardar()) << ui.messages().join(u'|').toStdString();
    // The blank receipt after the save holds folio 2 for this workstation.
    ASSERT_EQ(c.Texto(txtFolio), QStringLiteral("2"));
    ASSERT_EQ(reservados(2), 1);
    // With a single stored receipt the three moves must all end on folio 1, which lets one check
    // serve them all.
    for (Recibos::Navegacion donde :
         {Recibos::Navegacion::Primero, Recibos::Navegacion::Anterior, Recibos::Navegacion::Ultimo}) {
        // Goes back to a blank receipt, which reserves 2 again. Without it the second round would
        // start from a stored receipt with no reservation to release.
        logica->Alta();
        ASSERT_EQ(reservados(2), 1);
        logica->Navega(donde);
        EXPECT_EQ(c.Texto(txtFolio), QStringLiteral("1"));
        EXPECT_EQ(reservados(2), 0) << "the folio of the receipt left is free for another workstation";
    }
}

// Calls the storing procedure directly on two connections, both asking for 210, to test how it
// hands out numbers without the window in between.
TEST_F(CaminosGuarda, DosEstacionesALaVezGuardanElFolio210)
{
    qint32 folios[2] = {0, 0};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        cnn.BeginTrans();
        db::Recordset rs =
            cnn.callProcedure(QStringLiteral("COM_Corvi_CapturaReciboSolicPago"),
                              {QStringLiteral("210"), 300 + n, QStringLiteral("UNIDAD"), QStringLiteral("CONCEPTO"),
                               QDateTime(QDate(2026, 3, 15), QTime(0, 0)), QStringLiteral("ESTACIÓN"),
                               QStringLiteral(""), QStringLiteral("5311 311 001"), QStringLiteral(""),
                               QStringLiteral(""), QVariant(), QStringLiteral(""), 1});
        // The folio is taken from the procedure's result because it may differ from the one asked
        // for. Each station writes only its own slot of the array.
        folios[n] = MenuModulo::NzLargo(rs.value(QStringLiteral("FoliO")));
        cnn.CommitTrans();
    });
    // Either station may come first, so the lower and the higher number are checked instead of
    // which station got which.
    EXPECT_EQ(std::min(folios[0], folios[1]), 210);
    EXPECT_EQ(std::max(folios[0], folios[1]), 211);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReciboSolicPago WHERE SPA_Cuenta = '5311 311 001'")),
              2);
}

TEST(NombreTipoPoliza, SlotsOfEitherWidth)
{
    // Each slot is the type's letter followed by its name, padded with blanks to twelve
    // characters, so the slots start at 0, 12 and 24. The lower-case "e" below must find the same
    // slot as "E".
    const QString tipopol = QStringLiteral("DDIARIO     IINGRESOS   EEGRESOS    ");
    // The same three names in slots of fifteen characters, starting at 0, 15 and 30.
    const QString tpol1 = QStringLiteral("DDIARIO        IINGRESOS      EEGRESOS       ");
    EXPECT_EQ(Polizas::NombreTipoPoliza(tipopol, QStringLiteral("e"), Polizas::kRanuraTIPPOL1),
              QStringLiteral("EGRESOS"));
    EXPECT_EQ(Polizas::NombreTipoPoliza(tipopol, QStringLiteral("I"), Polizas::kRanuraTIPPOL1),
              QStringLiteral("INGRESOS"));
    // A letter with no slot gives an empty result, which a caller can tell from a name.
    EXPECT_FALSE(Polizas::NombreTipoPoliza(tipopol, QStringLiteral("X"), Polizas::kRanuraTIPPOL1));
    // Without a width the slots are taken as fifteen characters. Cut that way, the twelve-wide
    // list would have slots beginning with D, G and O, none of them at the E of EGRESOS.
    EXPECT_EQ(Polizas::NombreTipoPoliza(tpol1, QStringLiteral("E")), QStringLiteral("EGRESOS"));
    // Read with the wrong width the list falls apart.
    EXPECT_NE(Polizas::NombreTipoPoliza(tipopol, QStringLiteral("E")), QStringLiteral("EGRESOS"));
}

} // namespace
} // namespace talvero::test
