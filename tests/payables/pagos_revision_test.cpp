// The entry check of the payment grids, as one table over its five members: refusals with their
// message, icon, title and what the cell shows afterwards; each member's differences; cancelled
// channels no longer excluding; partial deliveries; a refused or retyped row losing its document.
#include "pagos_fixture.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using PagosRevision::ColumnaRevision;
using PagosRevision::ContextoRevision;
using PagosRevision::FilaPago;
using PagosRevision::ResultadoRevision;
using PagosRevision::RevisaCelda;
using PagosRevision::TotalDe;
using M = PagosRevision::MiembroRevision;

// The names appear in failure output: the tests pass them to SCOPED_TRACE, so a failing case in a
// loop shows which member it ran for. They play no part in the checks themselves.
const char* nombreMiembro(M m)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators will point
    // here when a member is added. The return after the switch covers a value that matches no
    // case.
    switch (m) {
    case M::GeneraCheques:
        return "cheques";
    case M::CajaEnviar:
        return "caja";
    case M::Cadenas:
        return "cadenas";
    case M::CadenasPagar:
        return "pagocadenas";
    case M::MarcarPago:
        return "marcar";
    case M::MarcarEjercido:
        return "ejercido";
    case M::MarcarEjercidoCancela:
        return "ejercidocancela";
    case M::MarcarPagoCancela:
        return "pagocancela";
    }
    return "";
}

// The documents set up here are shared by all the tests of the class, which refer to them by folio
// and rely on their exact amounts and states. Changing one amount shifts loaded amounts and totals
// in several tests, so a new situation is better served by a new document than by altering an
// existing one.
class PagosRevisionTest : public PagosTest {
protected:
    void SetUp() override
    {
        PagosTest::SetUp();
        // Order 120 is split into deliveries of 200 and 300. The folio "120" alone is refused
        // because deliveries exist, "120-2" loads 300.00 under reference 120, and "120-3" is
        // refused because there is no third delivery.
        ordenDe(120, "500");
        parcialidad(120, 1, 31, "200");
        parcialidad(120, 2, 32, "300");
        ordenDe(121, "116");
        // The "C" makes this order a cancelled one; folio 122 must be refused with the
        // cancellation message and leave no amount in the row.
        ordenDe(122, "80", QStringLiteral("C"));
        // The supplier matters to the cheque member, which refuses 123 as belonging to someone
        // else, while the dispatch member accepts the same order and loads 90.00.
        orden(123, QDate(2024, 9, 2), {{"P1", "5121 001 001", "01 001", "90", "90"}}, {}, 2); // other supplier
        // Orders 124 and 125 sit on both sides of the cash limit of the dispatch member: 1,000.00
        // is still accepted and one cent more is refused. Keep them one cent apart, or the
        // boundary is no longer tested.
        ordenDe(124, "1000.01");
        ordenDe(125, "1000");
        reciboDe(43, QStringLiteral("555"), "20", "0", "0", QStringLiteral("B"));
        // The three figures show how the amount depends on the member: cheques load 1000 - 100 +
        // 160 = 1,060.00, while dispatches and chains leave out the 160 and load 900.00. The
        // receipt is typed by its reference, 4040, and the row gets its own number, 40, as
        // reference.
        reciboDe(40, QStringLiteral("4040"), "1000", "100", "160");
        // Receipts 41 and 42 share the reference 777, and 41 is cancelled. Typing 777 must reach
        // the live one, giving 70.00 and reference 42, and must not stop at the cancelled one.
        // Reference 555 has just a cancelled receipt, so it is refused.
        reciboDe(41, QStringLiteral("777"), "50", "0", "8", QStringLiteral("B"));
        reciboDe(42, QStringLiteral("777"), "70", "0", "0");
        // Documents of earlier years are found by year and folio together: folio 5 loads with 2021
        // and does not exist with 2020.
        ordenAnterior(2021, 5, "250");
        ordenAnterior(2021, 6, "400");
        // This delivery makes plain folio "6" of 2021 refused, while "6-1" loads 150.00. The row's
        // reference keeps the suffix, "6-1", unlike a current-year delivery, where "120-2" leaves
        // "120".
        parcialidadAnterior(2021, 6, 1, 61, "150");
        // The same arithmetic as for current-year receipts: 300 - 30 + 48 = 318.00 for cheques,
        // and 300 - 30 = 270.00 for chains. The reference typed is 909 and the one stored is 9.
        reciboAnterior(2022, 9, QStringLiteral("909"), "300", "30", "48");
    }

    // Types kind and year into a fresh row, then checks the folio.
    struct Caso {
        // The defaults from the style onwards describe the commonest refusal: information icon,
        // the window's title and the typed text kept. A refusal that fits them needs just the
        // first five values. An accepted case has to fill in all the fields, because the amount
        // and reference come last; its style, title and keep flag are not looked at.
        M miembro;
        const char* tipo;
        const char* anio;
        const char* folio;
        const char* mensaje; // "" accepted
        int estilo = vbInformation;
        const char* titulo = "TITULO";
        bool conserva = true; // refused: the cell shows the typed text
        const char* importe = "";
        const char* referencia = "";
    };
    // Works on the caller's rows in place, so a test can call it repeatedly on one list and build
    // up loaded rows, duplicates and totals. The result and the messages left behind belong to the
    // folio check alone.
    ResultadoRevision revisa(M miembro, QList<FilaPago>& filas, int fila, const QString& tipo, const QString& anio,
                             const QString& folio, const QString& cuenta = QStringLiteral("2112 001 001"))
    {
        // The account is the supplier the documents are compared with, and the last value is the
        // filling flag, which must be false here or the check would accept whatever it is given.
        ContextoRevision c{miembro, QStringLiteral("TITULO"), cuenta, false};
        // The kind has to be one the member accepts, otherwise this expectation fails before the
        // folio is judged. The helper stores the kind in the row itself, since the folio check
        // reads it from there.
        EXPECT_TRUE(RevisaCelda(c, filas, fila, ColumnaRevision::Tipo, tipo).acepta);
        filas[fila].tipo = tipo;
        // With an empty year the helper neither checks nor writes that column, so on a reused row
        // it does not erase a year stored by an earlier call. The result of the year check is not
        // asserted here; the year test covers it.
        if (!anio.isEmpty()) {
            RevisaCelda(c, filas, fila, ColumnaRevision::Anio, anio);
            filas[fila].anio = anio;
        }
        // Clearing at this point drops whatever the kind and year checks said. The callers compare
        // the whole message list, so one leftover message would make them fail.
        ui.clear();
        return RevisaCelda(c, filas, fila, ColumnaRevision::Folio, folio);
    }
};

TEST_F(PagosRevisionTest, FolioRefusalsAndLoadsOfEachMember)
{
    // The cases run through one loop and do not depend on one another, since the loop builds new
    // rows for each. Some pairs are meant to be read together: order 123 is refused for cheques
    // but accepted for a dispatch, and delivery 120-1 loads for a dispatch but counts as
    // nonexistent for chains. A missing, zero or non-numeric folio is a critical message titled
    // ERROR, while a folio that is not found keeps the window's title; in both situations the
    // typed text is not kept.
    const Caso casos[] = {
        // Loads: amounts by member (VAT on cheques only), partial deliveries where accepted.
        {M::GeneraCheques, "Orden de Compra", "2024", "121", "", 0, "", false, "116.00", "121"},
        {M::GeneraCheques, "Orden de Compra", "", "120-2", "", 0, "", false, "300.00", "120"},
        {M::CajaEnviar, "Orden de Compra", "", "120-1", "", 0, "", false, "200.00", "120"},
        {M::GeneraCheques, "Recibo Oficial", "", "4040", "", 0, "", false, "1,060.00", "40"},
        {M::CajaEnviar, "Recibo Oficial", "", "4040", "", 0, "", false, "900.00", "40"},
        {M::CajaEnviar, "Orden de Compra", "", "125", "", 0, "", false, "1,000.00", "125"},
        {M::Cadenas, "Recibo Oficial", "", "4040", "", 0, "", false, "900.00", "40"},
        {M::GeneraCheques, "Recibo Oficial", "", "777", "", 0, "", false, "70.00", "42"},
        {M::GeneraCheques, "OC Ant.", "2021", "5", "", 0, "", false, "250.00", "5"},
        {M::GeneraCheques, "OC Ant.", "2021", "6-1", "", 0, "", false, "150.00", "6-1"},
        {M::GeneraCheques, "RO Ant.", "2022", "909", "", 0, "", false, "318.00", "9"},
        {M::Cadenas, "RO Ant.", "2022", "909", "", 0, "", false, "270.00", "9"},
        {M::MarcarPago, "Recibo Oficial", "", "777", "", 0, "", false, "70.00", "42"},
        // Refusals.
        {M::GeneraCheques, "Orden de Compra", "", "0", "Debe de especificar el Folio del Documento, Verifique...",
         vbCritical, "ERROR", false},
        {M::GeneraCheques, "Orden de Compra", "", "", "Debe de especificar el Folio del Documento, Verifique...",
         vbCritical, "ERROR", false},
        {M::GeneraCheques, "Orden de Compra", "", "A12", "Debe de especificar el Folio del Documento, Verifique...",
         vbCritical, "ERROR", false},
        {M::GeneraCheques, "Orden de Compra", "", "999", "El Folio capturado de no existe.", vbInformation, "TITULO",
         false},
        {M::GeneraCheques, "Orden de Compra", "", "122", "La Orden de Compra esta cancelada, Verifique..."},
        {M::GeneraCheques, "Orden de Compra", "", "123",
         "La Orden de Compra indicada no pertenece al proveedor, Verifique..."},
        {M::CajaEnviar, "Orden de Compra", "", "123", "", 0, "", false, "90.00", "123"},
        {M::GeneraCheques, "Orden de Compra", "", "120",
         "La Orden de Compra indicada tiene parcialidades, Verifique..."},
        {M::GeneraCheques, "Orden de Compra", "", "121-1",
         "La Orden de Compra indicada no tiene parcialidades, Verifique..."},
        {M::GeneraCheques, "Orden de Compra", "", "120-3",
         "La Parcialidad indicada no existe para está Orden de Compra, Verifique..."},
        {M::Cadenas, "Orden de Compra", "", "120-1", "El Folio capturado de no existe.", vbInformation, "TITULO",
         false},
        {M::GeneraCheques, "OC Ant.", "2021", "6", "La Orden de Compra indicada tiene parcialidades, Verifique..."},
        {M::GeneraCheques, "OC Ant.", "2020", "5", "El Folio capturado de no existe.", vbInformation, "TITULO", false},
        {M::GeneraCheques, "Recibo Oficial", "", "4040", "", 0, "", false, "1,060.00", "40"},
        {M::MarcarPago, "Recibo Oficial", "", "555", "El Recibo Oficial esta cancelada, Verifique..."},
        {M::GeneraCheques, "Recibo Oficial", "", "555", "El Recibo Oficial esta cancelado, Verifique..."},
        {M::CajaEnviar, "Orden de Compra", "", "124",
         "La Orden de Compra excede el limite de lo que se puede pagar en caja, Verifique..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombreMiembro(c.miembro)) + " " + c.tipo + " " + c.folio);
        // Row 0 carries a name but no document, so the total must equal the amount of row 1 alone.
        // The "previo" in row 1 is a marker: after the check it tells whether the folio was
        // replaced by the typed text or left alone.
        QList<FilaPago> filas(22);
        filas[0].nombre = QStringLiteral("ANTES");
        filas[1].folio = QStringLiteral("previo");
        const ResultadoRevision r = revisa(c.miembro, filas, 1, QString::fromUtf8(c.tipo), QString::fromLatin1(c.anio),
                                           QString::fromLatin1(c.folio));
        const QString mensaje = QString::fromUtf8(c.mensaje);
        // An empty message marks an accepted case. The row must then hold the folio as typed, for
        // example "120-2", besides the amount and the reference, and the check itself has to write
        // them because the helper does not.
        if (mensaje.isEmpty()) {
            EXPECT_TRUE(r.acepta) << ui.messages().join(u'|').toStdString();
            EXPECT_EQ(filas[1].importe, QString::fromLatin1(c.importe));
            EXPECT_EQ(filas[1].referencia, QString::fromLatin1(c.referencia));
            EXPECT_EQ(filas[1].folio, QString::fromLatin1(c.folio));
            // The total is not compared for the daily paid list; for the other members it equals
            // the loaded amount, as one row is loaded.
            if (c.miembro != M::MarcarPago) {
                EXPECT_EQ(r.total, QString::fromLatin1(c.importe));
            }
            if (QString::fromUtf8(c.tipo).startsWith(u'O') || QString::fromUtf8(c.tipo).startsWith(u'R')) {
                EXPECT_FALSE(filas[1].nombre.startsWith(u' '));
            }
            continue;
        }
        EXPECT_FALSE(r.acepta);
        // The comparison is with the complete list, so a second message would fail too. Being an
        // ASSERT, it also ends the test at the first mismatch, before the last message is read and
        // without running the remaining cases.
        ASSERT_EQ(ui.messages(), QStringList{mensaje});
        EXPECT_EQ(ui.lastMessage().style, c.estilo);
        EXPECT_EQ(ui.lastMessage().title, QString::fromLatin1(c.titulo));
        EXPECT_EQ(r.conservaTexto, c.conserva);
        // The typed text stays in the row when the refusal keeps it, so 122 remains visible;
        // otherwise the marker is still there, as with 999. Either way the amount must be empty,
        // so a refused folio never adds to the total.
        EXPECT_EQ(filas[1].folio, c.conserva ? QString::fromLatin1(c.folio) : QStringLiteral("previo"));
        EXPECT_TRUE(filas[1].importe.isEmpty());
    }
}

TEST_F(PagosRevisionTest, TipoAndYearChecks)
{
    struct CasoAnio {
        const char* tipo;
        const char* anio;
        bool acepta;
    };
    // The years surround the accepted range for earlier-year kinds: 1999 and 2051 fail, 2000 and
    // 2050 pass, and a blank fails. For a current-year order the column is not judged, so 1999
    // passes. The last case is an accepted one, which leaves the message list empty for the kind
    // checks after the loop; keep it so when adding cases.
    for (const CasoAnio& c : {CasoAnio{"OC Ant.", "1999", false},
                              {"OC Ant.", "2051", false},
                              {"RO Ant.", "2000", true},
                              {"RO Ant.", "2050", true},
                              {"RO Ant.", " ", false},
                              {"Orden de Compra", "1999", true}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.anio);
        QList<FilaPago> filas(22);
        filas[0].tipo = QString::fromLatin1(c.tipo);
        ui.clear();
        const ResultadoRevision r = RevisaCelda({M::GeneraCheques, QStringLiteral("T")}, filas, 0,
                                                ColumnaRevision::Anio, QString::fromLatin1(c.anio));
        EXPECT_EQ(r.acepta, c.acepta);
        EXPECT_EQ(ui.messages(),
                  c.acepta ? QStringList{}
                           : QStringList{QStringLiteral("Debe de especificar el año del Documento, Verifique...")});
    }
    // A Tipo outside the member's list; the daily paid list takes two kinds only.
    QList<FilaPago> filas(22);
    // The kind must match a name in the member's list exactly: the abbreviation "OC" is refused
    // although "OC Ant." is a kind that cheques take.
    EXPECT_FALSE(
        RevisaCelda({M::GeneraCheques, QStringLiteral("T")}, filas, 0, ColumnaRevision::Tipo, QStringLiteral("OC"))
            .acepta);
    EXPECT_FALSE(
        RevisaCelda({M::MarcarPago, QStringLiteral("T")}, filas, 0, ColumnaRevision::Tipo, QStringLiteral("OC Ant."))
            .acepta);
    EXPECT_TRUE(RevisaCelda({M::MarcarPago, QStringLiteral("T")}, filas, 0, ColumnaRevision::Tipo,
                            QStringLiteral("Recibo Oficial"))
                    .acepta);
    // Two equal messages are expected, one for each refused kind; the accepted "Recibo Oficial"
    // adds none.
    EXPECT_EQ(ui.messages(), QStringList(2, QStringLiteral("Debe de especificar el tipo del Documento, Verifique...")));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    // A blank year of an earlier-year document refuses the folio with the year message.
    ui.clear();
    // The kind is written straight into the row and the year stays blank, a state reached when the
    // folio is entered before the year. Folio 5 exists in 2021, but without a year it cannot be
    // looked up.
    filas[1].tipo = QStringLiteral("OC Ant.");
    EXPECT_FALSE(RevisaCelda({M::GeneraCheques, QStringLiteral("T"), QStringLiteral("2112 001 001")}, filas, 1,
                             ColumnaRevision::Folio, QStringLiteral("5"))
                     .acepta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe de especificar el año del Documento, Verifique...")});
    // The filling flag keeps the check idle.
    ui.clear();
    // Row 1 still has an earlier-year kind and no year, the state just refused, and folio 999 does
    // not exist. Acceptance with no message therefore comes from the flag alone.
    EXPECT_TRUE(RevisaCelda({M::GeneraCheques, QStringLiteral("T"), {}, true}, filas, 1, ColumnaRevision::Folio,
                            QStringLiteral("999"))
                    .acepta);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(PagosRevisionTest, LiveChannelsExcludeInEachMembersOrderAndCancelledOnesNoLonger)
{
    // One order is placed in three live channels at once, so the message reveals which channel a
    // member looks at first. The numbers 1, 2 and 3 differ so that the texts can be told apart;
    // the chain and the dispatch show theirs, while a cheque shows its entry, E 15.
    enCanal("cheque", 1, QStringLiteral("G"), 1, 0, QStringLiteral("121"));
    enCanal("cadena", 2, QStringLiteral("G"), 1, 0, QStringLiteral("121"));
    enCanal("caja", 3, QStringLiteral("G"), 1, 0, QStringLiteral("121"));
    const QString inicio = QStringLiteral("Este Documento Orden de Compra - 121");
    const QString cheque = inicio + QStringLiteral(" Ya fue pagado. E 15 10/09/2024, Verifique...");
    const QString cadena = inicio + QStringLiteral(" Ya fue subido a cadena productiva: 2 - 10/09/2024, Verifique...");
    const struct {
        M miembro;
        QString mensaje;
    } casos[] = {
        {M::GeneraCheques, cheque},
        {M::CajaEnviar, inicio + QStringLiteral(" Ya fue enviado a caja pagadora: 3 - 10/09/2024, Verifique...")},
        {M::Cadenas, cadena},
        {M::CadenasPagar, cheque}};
    for (const auto& c : casos) {
        SCOPED_TRACE(nombreMiembro(c.miembro));
        QList<FilaPago> filas(22);
        EXPECT_FALSE(revisa(c.miembro, filas, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("TITULO"));
    }
    // Cancelled channels no longer exclude: the dispatch words of the main member.
    gCnn.execute(QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'B'"));
    gCnn.execute(QStringLiteral("UPDATE CXP_CadenaProductiva SET CAP_Estatus = 'B'"));
    QList<FilaPago> filas(22);
    EXPECT_FALSE(
        revisa(M::GeneraCheques, filas, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
    // The cheque member's text has a space before the colon and the dispatch member's does not.
    // The two wordings are separate, so do not unify them.
    EXPECT_EQ(ui.messages(),
              QStringList{inicio + QStringLiteral(" Ya fue enviado a caja pagadora : 3 - 10/09/2024, Verifique...")});
    gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'B'"));
    EXPECT_TRUE(
        revisa(M::GeneraCheques, filas, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);

    // The year part of message A for earlier-year documents.
    enCanal("cheque", 4, QStringLiteral("G"), 3, 2021, QStringLiteral("5"));
    EXPECT_FALSE(
        revisa(M::Cadenas, filas, 1, QStringLiteral("OC Ant."), QStringLiteral("2021"), QStringLiteral("5")).acepta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Este Documento OC Ant. - 2021 - 5 Ya fue pagado. E 15 10/09/2024, Verifique...")});
}

TEST_F(PagosRevisionTest, DuplicatesAndTheRowThatLosesItsDocument)
{
    QList<FilaPago> filas(22);
    ASSERT_TRUE(
        revisa(M::CajaEnviar, filas, 0, QStringLiteral("OC Ant."), QStringLiteral("2021"), QStringLiteral("5")).acepta);
    ASSERT_TRUE(revisa(M::CajaEnviar, filas, 1, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
    // 250.00 from order 5 of 2021 plus 116.00 from order 121.
    EXPECT_EQ(TotalDe(filas), QStringLiteral("366.00"));
    // The same document in another row: the year part in the dispatch window's message only.
    ResultadoRevision r =
        revisa(M::CajaEnviar, filas, 2, QStringLiteral("OC Ant."), QStringLiteral("2021"), QStringLiteral("5"));
    EXPECT_FALSE(r.acepta);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Este Documento OC Ant. - 2021 - 5 ya esta Registrado, Verifique...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DUPLICADO"));
    // The refused duplicate keeps its text but holds no amount; the next total confirms it, as 250
    // + 116 + 200 = 566.00 has the 250 once.
    EXPECT_EQ(filas[2].folio, QStringLiteral("5"));
    // Same folio under another kind or year is another document.
    EXPECT_TRUE(revisa(M::CajaEnviar, filas, 2, QStringLiteral("Orden de Compra"), {}, QStringLiteral("120-1")).acepta);
    EXPECT_EQ(TotalDe(filas), QStringLiteral("566.00"));

    // A refusal that keeps the text empties the row's document and the total follows.
    r = revisa(M::CajaEnviar, filas, 1, QStringLiteral("Orden de Compra"), {}, QStringLiteral("124"));
    EXPECT_FALSE(r.acepta);
    EXPECT_TRUE(filas[1].importe.isEmpty() && filas[1].referencia.isEmpty() && filas[1].cta.isEmpty());
    EXPECT_EQ(r.total, QStringLiteral("450.00"));
    // A changed year on a loaded row drops its document.
    const ResultadoRevision anio =
        RevisaCelda({M::CajaEnviar, QStringLiteral("TITULO")}, filas, 0, ColumnaRevision::Anio, QStringLiteral("2022"));
    EXPECT_TRUE(anio.acepta);
    EXPECT_TRUE(filas[0].importe.isEmpty());
    EXPECT_EQ(anio.total, QStringLiteral("200.00"));
}

TEST_F(PagosRevisionTest, ChainPaymentsTakeOnlyLiveUnpaidChainRowsAndTheDailyListItsOwnMarks)
{
    // Three chain rows in different states: live and unpaid, live but with its detail already paid
    // ("P"), and part of a cancelled chain ("B"). The first alone can be paid. Its amount of
    // 110.50 differs from the order's 116 on purpose, to show that the payment takes the figure
    // from the chain.
    enCanal("cadena", 1, QStringLiteral("G"), 1, 0, QStringLiteral("121"), "110.50");
    enCanal("cadena", 2, QStringLiteral("G"), 2, 0, QStringLiteral("4040"), "900", QStringLiteral("P"));
    enCanal("cadena", 3, QStringLiteral("B"), 3, 2021, QStringLiteral("5"));
    QList<FilaPago> filas(22);
    ASSERT_TRUE(revisa(M::CadenasPagar, filas, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
    EXPECT_EQ(filas[0].nombre, QStringLiteral("CADENA PROV"));
    EXPECT_EQ(filas[0].importe, QStringLiteral("110.50"));
    EXPECT_FALSE(
        revisa(M::CadenasPagar, filas, 1, QStringLiteral("Recibo Oficial"), {}, QStringLiteral("4040")).acepta);
    EXPECT_FALSE(
        revisa(M::CadenasPagar, filas, 2, QStringLiteral("OC Ant."), QStringLiteral("2021"), QStringLiteral("5"))
            .acepta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Este Documento OC Ant. - 2021 - 5 No está en Cadena productiva, Verifique...")});
    // A live chain payment now holds order 121, and it is named as paid with its own entry, D 4. A
    // new list is used because order 121 is already loaded in row 0 of the other one and could be
    // taken for a duplicate.
    enCanal("pagocadena", 7, QStringLiteral("G"), 1, 0, QStringLiteral("121"));
    QList<FilaPago> otra(22);
    EXPECT_FALSE(revisa(M::CadenasPagar, otra, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Este Documento Orden de Compra - 121 Ya fue pagado. D 4 10/09/2024, Verifique...")});

    // The daily paid list: a live mark of any day refuses; an undone one does not.
    gCnn.execute(QStringLiteral("INSERT INTO COM_PagoDocumentos (PAG_Fecha, PAG_Tipo, PAG_Folio, PAG_Referencia, "
                                "PAG_Cancelado) VALUES (?, 1, 121, '121', 0), (?, 2, 42, '777', 1)"),
                 {dt(QDate(2024, 9, 3)), dt(QDate(2024, 9, 4))});
    // Order 121 has a live mark and receipt 42 an undone one. The check is given no date, so the
    // mark of 03/09/2024 refuses the order whatever day is being filled in, and the message tells
    // which day holds it.
    QList<FilaPago> dia(22);
    EXPECT_FALSE(revisa(M::MarcarPago, dia, 0, QStringLiteral("Orden de Compra"), {}, QStringLiteral("121")).acepta);
    EXPECT_EQ(
        ui.messages(),
        QStringList{QStringLiteral(
            "Este Documento Orden de Compra - 121 Ya fue registrado como pagado el dia 03/09/2024, Verifique...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DUPLICADO"));
    // Reference 777 leads to receipt 42, whose mark is undone, so it may be marked again; the new
    // row starts with "0" in its cancelled column.
    ASSERT_TRUE(revisa(M::MarcarPago, dia, 1, QStringLiteral("Recibo Oficial"), {}, QStringLiteral("777")).acepta);
    EXPECT_EQ(dia[1].cancelado, QStringLiteral("0"));
}

// A payment's documents are checked again together inside its save: the first refused in row
// order is named, whatever channel refuses it and however far down the list it stands.
TEST_F(PagosRevisionTest, APaymentsDocumentsAreCheckedTogetherAndTheFirstRefusedInRowOrderIsNamed)
{
    using PagosRevision::DocumentoEnCanal;
    using PagosRevision::DocumentoOcupado;
    // The second in a dispatch, the fifth in a cheque: the cheque comes first in the cheques'
    // exclusion order, the row order wins.
    enCanal("caja", 3, QStringLiteral("G"), 1, 0, QStringLiteral("121"));
    // This cheque matches the fifth document by kind 3, year 2021 and folio 5 together.
    enCanal("cheque", 4, QStringLiteral("G"), 3, 2021, QStringLiteral("5"));
    // Each entry is kind, year and folio, with kinds 1 to 4 standing for order, receipt,
    // earlier-year order and earlier-year receipt. The positions matter: the cases below depend on
    // the second, fourth and fifth entries, so add new documents at the end.
    const QList<DocumentoEnCanal> documentos{{1, 0, QStringLiteral("120")},  {1, 0, QStringLiteral("121")},
                                             {2, 0, QStringLiteral("4040")}, {4, 2022, QStringLiteral("909")},
                                             {3, 2021, QStringLiteral("5")}, {1, 0, QStringLiteral("125")}};
    const QString segundo = QStringLiteral("Este Documento Orden de Compra - 121");
    const struct {
        M miembro;
        QString mensaje;
    } casos[] = {
        {M::GeneraCheques, segundo + QStringLiteral(" Ya fue enviado a caja pagadora : 3 - 10/09/2024, Verifique...")},
        {M::CajaEnviar, segundo + QStringLiteral(" Ya fue enviado a caja pagadora: 3 - 10/09/2024, Verifique...")},
        {M::Cadenas, segundo + QStringLiteral(" Ya fue enviado a caja pagadora : 3 - 10/09/2024, Verifique...")},
        {M::MarcarPago, QString()}, // the daily lists are the check's own
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(nombreMiembro(c.miembro));
        EXPECT_EQ(DocumentoOcupado(c.miembro, documentos), c.mensaje);
    }
    const QString quinto =
        QStringLiteral("Este Documento OC Ant. - 2021 - 5 Ya fue pagado. E 15 10/09/2024, Verifique...");
    gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'B'"));
    // With the dispatch cancelled the second document is free, and the cheque on the fifth becomes
    // the first refusal.
    EXPECT_EQ(DocumentoOcupado(M::GeneraCheques, documentos), quinto);

    // The chain payment: every document in a live unpaid chain but the fourth, whose chain row is
    // paid; the fifth's cheque comes later in the rows.
    for (int i = 0; i < documentos.size(); ++i)
        if (i != 4)
            enCanal("cadena", 10 + i, QStringLiteral("G"), documentos[i].tipo, documentos[i].anio, documentos[i].folio,
                    "100", i == 3 ? QStringLiteral("P") : QStringLiteral("G"));
    // The fourth document is named for its paid chain row even though the fifth is held by a
    // cheque: the row order decides here as well.
    EXPECT_EQ(DocumentoOcupado(M::CadenasPagar, documentos),
              QStringLiteral("Este Documento RO Ant. - 2022 - 909 No está en Cadena productiva, Verifique..."));
    // Setting every chain row back to "G" frees the fourth document. The fifth has both a cheque
    // and no chain row, and the cheque is the reason given; cancelling the cheque below brings out
    // the missing chain row.
    gCnn.execute(QStringLiteral("UPDATE CXP_CadenaProductivaDet SET CPD_Estatus = 'G'"));
    EXPECT_EQ(DocumentoOcupado(M::CadenasPagar, documentos), quinto);
    gCnn.execute(QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'B'"));
    EXPECT_EQ(DocumentoOcupado(M::CadenasPagar, documentos),
              QStringLiteral("Este Documento OC Ant. - 2021 - 5 No está en Cadena productiva, Verifique..."));

    // A long list goes in several statements on either engine: a refused document past the first
    // one, and one at the very end, are still found; a list nobody holds passes.
    QList<DocumentoEnCanal> muchos;
    // The receipts R-1 to R-300 are not set up in this class, yet the list passes, so this check
    // looks at the channels and leaves the existence of the documents to the cell check.
    for (int i = 1; i <= 300; ++i)
        muchos.append({2, 0, QStringLiteral("R-%1").arg(i)});
    EXPECT_EQ(DocumentoOcupado(M::GeneraCheques, muchos), QString());
    enCanal("cheque", 30, QStringLiteral("G"), 2, 0, QStringLiteral("R-300"));
    EXPECT_EQ(DocumentoOcupado(M::GeneraCheques, muchos),
              QStringLiteral("Este Documento Recibo Oficial - R-300 Ya fue pagado. E 15 10/09/2024, Verifique..."));
    // R-280 gets its cheque after R-300 but stands earlier in the list, so it takes over as the
    // one named. This guards against reporting in the order in which the database returns its
    // rows.
    enCanal("cheque", 31, QStringLiteral("G"), 2, 0, QStringLiteral("R-280"));
    EXPECT_EQ(DocumentoOcupado(M::GeneraCheques, muchos),
              QStringLiteral("Este Documento Recibo Oficial - R-280 Ya fue pagado. E 15 10/09/2024, Verifique..."));
    // An empty list gives an empty text, the same answer as a list with nothing occupied.
    EXPECT_EQ(DocumentoOcupado(M::GeneraCheques, {}), QString());
}

} // namespace
} // namespace talvero::test
