// The lists sent to the paying cash office and to productive chains, and the cash office's days:
// lists saved and cancelled for both classes, refusals, a folio or a document taken meanwhile, a
// fault at each write; the day as a table of states (new, changed, replenished, saved elsewhere),
// the pending documents and their filters, two workstations paying one document, the printout.
#include "pagos_fixture.h"

#include "core/platform/printer.h"
#include "payables/cajapagadora.h"
#include "support/golden.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using CajaPagadora::ClaseLista;
using CajaPagadora::Documento;

// Saves and cancels lists of documents sent to the cash office or to a productive chain, then
// saves the days on which the cash office pays them, and compares the stored rows after each step.
// Input goes in as the text a window would hold, and the outcome comes back as result flags, the
// name of the field to focus and messages in ui. A document's state lives in several tables at
// once, as G for stored, P for paid and B for a cancelled header, so the helpers flatten whole
// tables into strings that a test can compare in one go. The day cases build on dispatches saved
// by the list code, so a change to the list save reaches them too.
class CajaTest : public PagosTest {
protected:
    // The saves re-read the documents they are given, so these have to exist with the amounts used
    // below. Order 131 is left out of dosDocumentos, which keeps one document free for a second
    // list.
    void SetUp() override
    {
        PagosTest::SetUp();
        ordenDe(130, "300");
        ordenDe(131, "90");
        reciboDe(50, QStringLiteral("5050"), "400", "0", "0");
        reciboAnterior(2022, 11, QStringLiteral("1111"), "200", "0", "0");
    }

    // The parameters do not follow the order of Documento's fields: the document's folio comes
    // before the name here but goes in after the account. Only the name is decoded as UTF-8, since
    // it alone carries accents. In these tests type 1 is a purchase order, 2 a receipt and 4 a
    // receipt of an earlier year.
    static Documento doc(int tipo, const char* anio, const char* ref, const char* folioDoc, const char* nombre,
                         const char* importe, const char* caja = "")
    {
        return {tipo,
                QString::fromLatin1(anio),
                QString::fromLatin1(ref),
                QString::fromUtf8(nombre),
                QString::fromLatin1(importe),
                QStringLiteral("2112 001 001"),
                QString::fromLatin1(folioDoc),
                QString::fromLatin1(caja)};
    }
    // The total is passed as text and is not added up from the documents, so a caller has to keep
    // the two in step. The due date is filled in for both classes, though only the chain's header
    // is checked for it.
    static CajaPagadora::EntradaLista lista(ClaseLista clase, const char* folio, QList<Documento> docs,
                                            const char* total)
    {
        CajaPagadora::EntradaLista e;
        e.clase = clase;
        e.folio = QString::fromLatin1(folio);
        e.fecha = QStringLiteral("25/03/2024");
        e.vence = QStringLiteral("25/04/2024");
        e.total = QString::fromLatin1(total);
        e.documentos = std::move(docs);
        return e;
    }
    // The two documents every list here sends, an empty row and a row whose amount is 0.
    static QList<Documento> dosDocumentos()
    {
        // Two rows carry an amount, 300.00 + 200.00, hence the 500.00 passed as total and the two
        // detail rows expected from a save of these four.
        return {doc(1, "", "130", "130", "PAPELERÍA DEL CENTRO", "300.00"),
                doc(4, "2022", "1111", "11", "JUAN PÉREZ", "200.00"),
                doc(2, "", "9", "9", "SIN IMPORTE", "0.00"),
                {}};
    }
    // Gives one string per row with its columns joined by a bar, so an expected row reads like
    // 1|G. The queries need their own ORDER BY when more than one row can come back, because the
    // order is compared too.
    QStringList filas(const QString& sql, const QVariantList& valores = {})
    {
        QStringList l;
        for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
            QStringList c;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                // Dates by their column's name, amounts as exact decimals without trailing zeros.
                const QVariant v = rs.value(i);
                // The column name decides the format. For amounts the expression that strips zeros
                // relies on toString(2) having written two decimals: 500.00 loses its .00 and
                // stays 500, whereas a bare 500 would shrink to 5.
                const QString nombre = rs.fieldName(i);
                if (nombre.contains(QLatin1String("Fecha"), Qt::CaseInsensitive))
                    c << MenuModulo::NzFecha(v).date().toString(QStringLiteral("yyyyMMdd"));
                else if (nombre.endsWith(QLatin1String("Total"), Qt::CaseInsensitive))
                    c << MenuModulo::NzDecimal(v).toString(2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
                else
                    c << MenuModulo::NzTexto(v).trimmed();
            }
            l << c.join(u'|');
        }
        return l;
    }
    // The number picks the kind of log line: 19 for a dispatch, 17 for a chain and 20 for a day.
    // Lines come oldest first, so last() is the newest, and each reads as action, bar,
    // description.
    QStringList bitacora(int documento)
    {
        return filas(
            QStringLiteral("SELECT BIT_Accion, BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = ? ORDER BY "
                           "BIT_Id"),
            {documento});
    }
    // Puts the detail rows first and the headers after the slash. Dispatch 1 just saved with two
    // documents reads 1|1111|G 1|130|G / 1|G; the reference sorts as text, so 1111 comes before
    // 130.
    QString dispatchStates()
    {
        return filas(QStringLiteral("SELECT CJD_Folio, CJD_Referencia, CJD_Estatus FROM CXP_CajaPagadoraDet ORDER BY "
                                    "CJD_Folio, CJD_Referencia"))
                   .join(u' ') +
               QStringLiteral(" / ") +
               filas(QStringLiteral("SELECT CAJ_Folio, CAJ_Estatus FROM CXP_CajaPagadora ORDER BY CAJ_Folio"))
                   .join(u' ');
    }
};

// ---- Lists ----------------------------------------------------------------------------------------------------

TEST_F(CajaTest, AListIsSavedWithTheDocumentsThatCarryAnAmountAndItsLogLine)
{
    // One body checks both classes, and the cases are not independent: the dispatch goes first,
    // and the chain then sends the same two documents.
    struct Caso {
        ClaseLista clase;
        const char* detalle;
        const char* cabecera;
        int bitacora;
        const char* texto;
    } casos[] = {
        {ClaseLista::Caja,
         "SELECT CJD_TipoDoc, CJD_Anio, CJD_Referencia, CJD_FolioDoc, CJD_Beneficiario, CJD_CtaProveedor, "
         "CJD_Total, CJD_Estatus FROM CXP_CajaPagadoraDet WHERE CJD_Folio = 1 ORDER BY CJD_TipoDoc",
         "SELECT CAJ_Fecha, CAJ_Estatus FROM CXP_CajaPagadora", 19, "Caja Pagadora No.: 1 Total: 500.00"},
        {ClaseLista::Cadena,
         "SELECT CPD_TipoDoc, CPD_Anio, CPD_Referencia, CPD_FolioDoc, CPD_Beneficiario, "
         "CPD_CtaProveedor, CPD_Total, CPD_Estatus FROM CXP_CadenaProductivaDet WHERE CPD_Folio = 1 "
         "ORDER BY CPD_TipoDoc",
         "SELECT CAP_Fecha, CAP_Estatus, CAP_FechaVence FROM CXP_CadenaProductiva", 17,
         "Cadena productiva No.: 1 Total: 500.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.clase));
        // With nothing stored the last folio is 0, and after the save it is 1, so a window can
        // propose the next one by adding 1.
        EXPECT_EQ(CajaPagadora::UltimoFolio(c.clase), 0);
        const CajaPagadora::ResultadoLista r =
            CajaPagadora::GuardaLista(lista(c.clase, "1", dosDocumentos(), "500.00"));
        EXPECT_TRUE(r.guardada && r.limpia);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        // The order's year is stored as 0 while the earlier receipt keeps 2022. The zero-amount
        // row and the empty row leave no trace.
        EXPECT_EQ(filas(QString::fromLatin1(c.detalle)),
                  (QStringList{QStringLiteral("1|0|130|130|PAPELERÍA DEL CENTRO|2112 001 001|300|G"),
                               QStringLiteral("4|2022|1111|11|JUAN PÉREZ|2112 001 001|200|G")}));
        EXPECT_EQ(filas(QString::fromLatin1(c.cabecera)).join(u' '),
                  c.clase == ClaseLista::Caja ? QStringLiteral("20240325|G") : QStringLiteral("20240325|G|20240425"));
        EXPECT_EQ(bitacora(c.bitacora), QStringList{QStringLiteral("1|") + QString::fromUtf8(c.texto)});
        EXPECT_EQ(CajaPagadora::UltimoFolio(c.clase), 1);

        // Shown again as stored.
        const std::optional<CajaPagadora::ListaGuardada> g = CajaPagadora::LeeLista(c.clase, 1);
        // Reading gives the year 0 back as an empty text and the amounts with two decimals. A
        // folio that was not stored gives an empty optional.
        ASSERT_TRUE(g);
        EXPECT_EQ(g->fecha, QDate(2024, 3, 25));
        ASSERT_EQ(g->documentos.size(), 2);
        EXPECT_EQ(g->documentos[1].anio, QStringLiteral("2022"));
        EXPECT_EQ(g->documentos[1].importe, QStringLiteral("200.00"));
        EXPECT_EQ(g->documentos[0].anio, QString());
        EXPECT_FALSE(CajaPagadora::LeeLista(c.clase, 2));
        // Cancelled, the dispatch lets its documents into the chain of the next case.
        gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'B'"));
    }
}

TEST_F(CajaTest, AListIsRefusedWithItsMessageAndNothingIsWritten)
{
    struct Caso {
        ClaseLista clase;
        const char* folio;
        const char* fecha;
        const char* vence;
        bool cancelada;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {ClaseLista::Caja, "0", "25/03/2024", "", false, "Debe indicar el folio.", "txtFolio"},
        {ClaseLista::Caja, "1", "32/03/2024", "", false, "Debe indicar la fecha del envio a la caja pagadora.",
         "txtFecha"},
        {ClaseLista::Cadena, "1", "", "25/04/2024", false, "Debe indicar la fecha que se subio a la cadena productiva.",
         "txtFecha"},
        {ClaseLista::Cadena, "1", "25/03/2024", "x", false,
         "Debe indicar la fecha de vencimiento de la cadena productiva.", "txtFechaVence"},
        {ClaseLista::Caja, "1", "25/03/2024", "", true, "El envio a la caja pagadora está cancelado.", "txtFolio"},
        {ClaseLista::Cadena, "1", "25/03/2024", "25/04/2024", true, "La cadena productiva está cancelada.", "txtFolio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ui.clear();
        // Each case starts from a complete list and replaces only the fields in its row, so the
        // refusal can be put down to that one value.
        CajaPagadora::EntradaLista e = lista(c.clase, c.folio, dosDocumentos(), "500.00");
        e.fecha = QString::fromLatin1(c.fecha);
        e.vence = QString::fromLatin1(c.vence);
        e.cancelada = c.cancelada;
        const CajaPagadora::ResultadoLista r = CajaPagadora::GuardaLista(e);
        EXPECT_FALSE(r.guardada || r.limpia);
        // foco carries the name of the field the window should return to, so these strings have to
        // match the windows' object names.
        EXPECT_EQ(r.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, CajaPagadora::DiferenciasDe(c.clase).titulo);
    }
    // A stored list shown: Grabar writes nothing and the window goes on to the next folio.
    ui.clear();
    CajaPagadora::EntradaLista e = lista(ClaseLista::Caja, "1", dosDocumentos(), "500.00");
    // The two flags differ here: limpia tells the window to clear itself and guardada tells that
    // rows were written. For a list that is not new only the first is set.
    e.nueva = false;
    const CajaPagadora::ResultadoLista r = CajaPagadora::GuardaLista(e);
    EXPECT_TRUE(r.limpia);
    EXPECT_FALSE(r.guardada);
    EXPECT_TRUE(ui.messages().isEmpty());
    // The counts come after all the cases and cover them together, so a write by any one refusal
    // would show here.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadora")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductiva")), 0);
    // A list with no document writes its header alone.
    ASSERT_TRUE(CajaPagadora::GuardaLista(lista(ClaseLista::Cadena, "1", {doc(1, "", "131", "131", "X", "")}, "0.00"))
                    .guardada);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductiva")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductivaDet")), 0);
}

TEST_F(CajaTest, DosEstacionesALaVezOnOneListFolioOrOneDocument)
{
    // Another workstation stores dispatch 1 after this one proposed it: the save moves to 2.
    db::Connection otra;
    // A second connection plays the other workstation. Its header for folio 1 is already stored
    // when the save below starts with the same folio.
    otra.open(gCnn.info());
    otra.execute(QStringLiteral("INSERT INTO CXP_CajaPagadora (CAJ_Folio, CAJ_Fecha, CAJ_Estatus) VALUES (1, ?, 'G')"),
                 {dt(QDate(2024, 3, 24))});
    const CajaPagadora::ResultadoLista r =
        CajaPagadora::GuardaLista(lista(ClaseLista::Caja, "1", dosDocumentos(), "500.00"));
    ASSERT_TRUE(r.guardada) << ui.messages().join(u'|').toStdString();
    // The caller has to read the folio from the result, since it may differ from the one it passed
    // in. The detail rows below are counted under 2 for the same reason.
    EXPECT_EQ(r.folio, 2);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El folio 1 ya ha sido utilizado por otro envio a la caja pagadora. "
                                         "El folio actual se cambiará a: 2")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraDet WHERE CJD_Folio = 2")), 2);

    // The same documents typed into a chain meanwhile: the chain's save finds them in the
    // dispatch inside its transaction and writes nothing.
    ui.clear();
    // Documents 130 and 1111 now sit in dispatch 2. The save stops at the first of them, so a
    // single message names order 130, and neither a header nor a log line is left behind.
    const CajaPagadora::ResultadoLista c =
        CajaPagadora::GuardaLista(lista(ClaseLista::Cadena, "1", dosDocumentos(), "500.00"));
    EXPECT_FALSE(c.guardada || c.limpia);
    EXPECT_EQ(c.foco, QStringLiteral("fg"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Este Documento Orden de Compra - 130")))
        << ui.messages().first().toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductiva")), 0);
    EXPECT_TRUE(bitacora(17).isEmpty());
}

TEST_F(CajaTest, AListCancelRefusesAPaidDocumentAndKeepsItsRows)
{
    ASSERT_TRUE(CajaPagadora::GuardaLista(lista(ClaseLista::Caja, "1", dosDocumentos(), "500.00")).guardada);
    // The chain holds order 131, because the two documents of the dispatch cannot be in both lists
    // at once.
    ASSERT_TRUE(
        CajaPagadora::GuardaLista(lista(ClaseLista::Cadena, "1", {doc(1, "", "131", "131", "X", "90.00")}, "90.00"))
            .guardada);
    ui.clear();
    // No to either question: nothing.
    ui.answer(vbNo);
    EXPECT_FALSE(CajaPagadora::CancelaLista(ClaseLista::Caja, 1));
    ui.answer(vbYes);
    ui.answer(vbNo);
    EXPECT_FALSE(CajaPagadora::CancelaLista(ClaseLista::Caja, 1));
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("¿Está seguro que desea cancelar está este envio a la caja pagadora?"),
                           QStringLiteral("¿Está seguro que desea cancelar está este envio a la caja pagadora?"),
                           QStringLiteral("Sí cancela el envio ya no podrá recuperarlo, ¿Aun así desea "
                                          "cancelarlo?")}));

    struct Caso {
        ClaseLista clase;
        // The mark sits in a different place for each class: the dispatch is refused because of
        // its header, the chain because of a detail row.
        const char* paga; // what marks a document paid
        const char* mensaje;
    } casos[] = {
        {ClaseLista::Caja, "UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'P'",
         "No puede cancelar este envio por que ya se pago algún documento."},
        {ClaseLista::Cadena, "UPDATE CXP_CadenaProductivaDet SET CPD_Estatus = 'P'",
         "No puede cancelar la cadena productiva por que ya se pago algún documento."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // The table name and the column prefix come from here, so one query serves both classes.
        const CajaPagadora::DiferenciasLista& d = CajaPagadora::DiferenciasDe(c.clase);
        gCnn.execute(QString::fromLatin1(c.paga));
        ui.clear();
        ui.answer(vbYes);
        ui.answer(vbYes);
        EXPECT_FALSE(CajaPagadora::CancelaLista(c.clase, 1));
        EXPECT_EQ(ui.messages().last(), QString::fromUtf8(c.mensaje));
        EXPECT_NE(filas(QStringLiteral("SELECT %1Estatus FROM %2").arg(d.prefijo, d.tabla)).first(),
                  QStringLiteral("B"));
    }

    // Unpaid again: cancelled for good, rows kept, log action 2; a second cancel does nothing.
    gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'G'"));
    ui.clear();
    ui.answer(vbYes);
    ui.answer(vbYes);
    EXPECT_TRUE(CajaPagadora::CancelaLista(ClaseLista::Caja, 1));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("El envio a la caja pagadora fue cancelado con éxito."));
    EXPECT_EQ(filas(QStringLiteral("SELECT CAJ_Estatus FROM CXP_CajaPagadora")), QStringList{QStringLiteral("B")});
    // Cancelling turns only the header to B. The two detail rows keep their G, so code that looks
    // for live documents has to check the header as well.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraDet WHERE CJD_Estatus = 'G'")), 2);
    EXPECT_EQ(bitacora(19).last(), QStringLiteral("2|Caja Pagadora No.: 1 Total: 500.00"));
    ui.answer(vbYes);
    ui.answer(vbYes);
    // The header is already B, so the cancel returns false even with both questions answered Yes.
    EXPECT_FALSE(CajaPagadora::CancelaLista(ClaseLista::Caja, 1));
    // The cancelled dispatch no longer keeps its documents out of a chain.
    ui.clear();
    // The chain uses folio 2 because chain 1 still holds order 131.
    EXPECT_TRUE(CajaPagadora::GuardaLista(lista(ClaseLista::Cadena, "2", dosDocumentos(), "500.00")).guardada)
        << ui.messages().join(u'|').toStdString();
}

TEST_F(CajaTest, AFallaAtEachWriteOfAListSaveWritesNothing)
{
    // These are the step names the save passes to its hook. Failing at a later step checks that
    // the work of the earlier ones is undone too.
    for (const char* paso : {"cabecera", "renglones", "bitacora"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        const CajaPagadora::ResultadoLista r =
            CajaPagadora::GuardaLista(lista(ClaseLista::Caja, "1", dosDocumentos(), "500.00"), [&](const QString& p) {
                // The exception is thrown inside the save, which has to turn it into one message
                // and an unsuccessful result instead of letting it reach the caller.
                if (p == QLatin1String(paso)) throw std::runtime_error("falla de prueba");
            });
        EXPECT_FALSE(r.guardada || r.limpia);
        EXPECT_EQ(ui.messages().size(), 1);
        // Folio 1 must still be free after each failure, since the next pass saves under the same
        // number.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadora")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraDet")), 0);
        EXPECT_TRUE(bitacora(19).isEmpty());
    }
}

// ---- Days -----------------------------------------------------------------------------------------------------

class CajaDiaTest : public CajaTest {
protected:
    // Leaves four dispatches: 1 with 130 and 1111, 2 with 5050, 3 cancelled with 131, and 4 paid
    // with 5151. The pending documents are therefore 130, 1111 and 5050, and dispatchStates()
    // starts as 1|1111|G 1|130|G 2|5050|G 3|131|G 4|5151|P / 1|G 2|G 3|B 4|P.
    void SetUp() override
    {
        CajaTest::SetUp();
        reciboDe(51, QStringLiteral("5151"), "75", "0", "0");
        ASSERT_TRUE(CajaPagadora::GuardaLista(lista(ClaseLista::Caja, "1", dosDocumentos(), "500.00")).guardada);
        ASSERT_TRUE(CajaPagadora::GuardaLista(
                        lista(ClaseLista::Caja, "2", {doc(2, "", "5050", "50", "MARTHA RÍOS", "400.00")}, "400.00"))
                        .guardada);
        // Dispatch 3, cancelled, and dispatch 4 whose document the cash office paid already.
        enCanal("caja", 3, QStringLiteral("B"), 1, 0, QStringLiteral("131"));
        enCanal("caja", 4, QStringLiteral("P"), 2, 0, QStringLiteral("5151"));
        // The header of dispatch 4 was made with P; its detail row needs the mark as well, because
        // a day's save tells paid documents by their own rows.
        gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadoraDet SET CJD_Estatus = 'P' WHERE CJD_Folio = 4"));
        // The tests compare the complete message list, so anything said during set-up has to go.
        ui.clear();
    }
    // Writes each document as reference, at sign, dispatch folio, so 130@1 is order 130 waiting in
    // dispatch 1.
    static QStringList referencias(const QList<Documento>& l)
    {
        QStringList r;
        for (const Documento& d : l)
            r << d.referencia + u'@' + d.folioCaja;
        return r;
    }
    // The flag says whether the window had loaded the day as already saved. The save treats false
    // as a new day and true as a change, and refuses when the stored day does not fit. As with the
    // lists, the total is passed in and not summed.
    CajaPagadora::EntradaDia dia(QList<Documento> docs, const char* total, bool guardado = false)
    {
        return {QStringLiteral("12/03/2020"), QString::fromLatin1(total), guardado, std::move(docs)};
    }
    // Takes the document from the pending list instead of building it, so that it carries the
    // folio of its dispatch, the link by which a day marks the right row. A miss is reported as a
    // failure but the test goes on with an empty document.
    Documento pendiente(const char* referencia)
    {
        for (const Documento& d : CajaPagadora::Pendientes(0, {}, {}))
            if (d.referencia == QLatin1String(referencia)) return d;
        ADD_FAILURE() << referencia << " no está pendiente";
        return {};
    }
};

TEST_F(CajaDiaTest, ThePendingDocumentsAndTheirFilters)
{
    // Kind 0 stands for all kinds and reference 0 does not filter. The name matches on a fragment
    // without regard to case, so "rtha r" finds MARTHA RÍOS. The filters combine: PÉREZ is on an
    // earlier-year receipt, so with kind 2 nothing is left.
    struct Caso {
        int tipo;
        const char* referencia;
        const char* nombre;
        QStringList esperado;
    } casos[] = {
        // Every kind, earlier years too; not the cancelled dispatch's, not the paid one.
        {0, "", "", {"130@1", "1111@1", "5050@2"}},
        {1, "", "", {"130@1"}},
        {2, "", "", {"5050@2"}},
        {0, "1111", "", {"1111@1"}},
        {0, "0", "", {"130@1", "1111@1", "5050@2"}},
        {0, "", "rtha r", {"5050@2"}},
        {2, "", "PÉREZ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia + std::string("/") + c.nombre);
        EXPECT_EQ(referencias(
                      CajaPagadora::Pendientes(c.tipo, QString::fromLatin1(c.referencia), QString::fromUtf8(c.nombre))),
                  c.esperado);
    }
    const Documento d = pendiente("1111");
    EXPECT_EQ(d.tipo, 4);
    EXPECT_EQ(d.anio, QStringLiteral("2022"));
    EXPECT_EQ(d.folioDoc, QStringLiteral("11"));
    EXPECT_EQ(d.importe, QStringLiteral("200.00"));
}

TEST_F(CajaDiaTest, ADayAsATableOfStates)
{
    // All three are read before the first save, since afterwards the pending list is empty and
    // pendiente would fail.
    const Documento orden = pendiente("130"), anterior = pendiente("1111"), recibo = pendiente("5050");
    // New: one header, a row per document, marks on the rows and their dispatches, action 1.
    ASSERT_TRUE(CajaPagadora::GuardaDia(dia({orden, recibo, anterior, {}}, "900.00")).guardado)
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Listado de documentos pagados guardado con éxito.")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Caja pagadora - Pagar"));
    EXPECT_EQ(filas(QStringLiteral("SELECT CJP_Fecha, CJP_Total, CJP_Estatus, CJP_NoPoliza FROM CXP_CajaPagadoraPago")),
              QStringList{QStringLiteral("20200312|900||0")});
    EXPECT_EQ(
        filas(QStringLiteral("SELECT CPD_TipoDoc, CPD_Anio, CPD_FolioDoc, CPD_Referencia, CPD_Total, CPD_Beneficiario "
                             "FROM CXP_CajaPagadoraPagoDet ORDER BY CPD_TipoDoc")),
        (QStringList{QStringLiteral("1|0|130|130|300|PAPELERÍA DEL CENTRO"),
                     QStringLiteral("2|0|50|5050|400|MARTHA RÍOS"), QStringLiteral("4|2022|11|1111|200|JUAN PÉREZ")}));
    // Both the detail rows and the headers of dispatches 1 and 2 turn to P, while 3 and 4 stay as
    // they were.
    EXPECT_EQ(dispatchStates(), QStringLiteral("1|1111|P 1|130|P 2|5050|P 3|131|G 4|5151|P / 1|P 2|P 3|B 4|P"));
    EXPECT_EQ(bitacora(20), QStringList{QStringLiteral("1|Documento(s) 3 pagado(s): 12/03/2020 Total: 900.00")});
    EXPECT_TRUE(CajaPagadora::Pendientes(0, {}, {}).isEmpty());

    // Reopened: its documents with their dispatch, and its total.
    std::optional<CajaPagadora::DiaGuardado> g = CajaPagadora::LeeDia(QDate(2020, 3, 12));
    ASSERT_TRUE(g);
    EXPECT_EQ(referencias(g->documentos), (QStringList{"130@1", "5050@2", "1111@1"}));
    EXPECT_EQ(g->total, dec("900"));
    EXPECT_FALSE(CajaPagadora::LeeDia(QDate(2020, 3, 13)));

    // Changed: one document fewer goes back to its dispatch (listed again), whose mark stays;
    // a row whose Folio is 0 is neither written nor counted.
    ui.clear();
    // A copy of a real order with reference 0: it still has an amount and a dispatch, so only the
    // reference can be what leaves it out.
    Documento cero = orden;
    cero.referencia = QStringLiteral("0");
    ASSERT_TRUE(CajaPagadora::GuardaDia(dia({orden, anterior, cero}, "500.00", true)).guardado)
        << ui.messages().join(u'|').toStdString();
    // Document 5050 returns to G but the header of dispatch 2 keeps its P. A pending document can
    // thus belong to a dispatch marked as paid.
    EXPECT_EQ(dispatchStates(), QStringLiteral("1|1111|P 1|130|P 2|5050|G 3|131|G 4|5151|P / 1|P 2|P 3|B 4|P"));
    EXPECT_EQ(referencias(CajaPagadora::Pendientes(0, {}, {})), QStringList{"5050@2"});
    EXPECT_EQ(filas(QStringLiteral("SELECT CJP_Total FROM CXP_CajaPagadoraPago")), QStringList{"500"});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPagoDet")), 2);
    // Changing a day is logged as action 3, against 1 for a new one, and the line counts the 2
    // documents that were written.
    EXPECT_EQ(bitacora(20).last(), QStringLiteral("3|Documento(s) 2 pagado(s): 12/03/2020 Total: 500.00"));

    // Saved meanwhile by another window that took the day for a new one: refused, nothing lost.
    struct Caso {
        const char* antes;
        bool guardado;
        const char* mensaje;
    } casos[] = {
        {"", false,
         "Los documentos pagados el 12/03/2020 ya fueron guardados en otra estación. Vuelva a mostrar el día "
         "para modificarlo, Verifique..."},
        {"UPDATE CXP_CajaPagadoraPago SET CJP_Estatus = 'P'", true,
         "Los documentos pagados el 12/03/2020 ya fueron repuestos a la caja pagadora, no se pueden modificar."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        if (*c.antes) gCnn.execute(QString::fromLatin1(c.antes));
        ui.clear();
        // The first case passes a new day where one is stored; the second passes a known day that
        // has turned to P. Either way the offered change to 5050 alone must not touch the dispatch
        // marks or the total of 500.
        const CajaPagadora::ResultadoDia r = CajaPagadora::GuardaDia(dia({recibo}, "400.00", c.guardado));
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.foco, QStringLiteral("txtFecha"));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(dispatchStates(), QStringLiteral("1|1111|P 1|130|P 2|5050|G 3|131|G 4|5151|P / 1|P 2|P 3|B 4|P"));
        EXPECT_EQ(filas(QStringLiteral("SELECT CJP_Total FROM CXP_CajaPagadoraPago")), QStringList{"500"});
    }

    // Its replenishment cancelled (the day back to ''): the day can be changed again.
    gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadoraPago SET CJP_Estatus = ''"));
    ui.clear();
    // The day's documents are replaced as a whole: 130 and 1111 go back to G, 5050 turns to P, and
    // the header of dispatch 1 still reads P.
    ASSERT_TRUE(CajaPagadora::GuardaDia(dia({recibo}, "400.00", true)).guardado)
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(dispatchStates(), QStringLiteral("1|1111|G 1|130|G 2|5050|P 3|131|G 4|5151|P / 1|P 2|P 3|B 4|P"));
}

TEST_F(CajaDiaTest, TwoWorkstationsPayingOneDocumentOneSucceeds)
{
    // Both listed document 5050 as pending; the other workstation's day is saved first.
    const Documento recibo = pendiente("5050");
    db::Connection otra;
    otra.open(gCnn.info());
    otra.execute(QStringLiteral("UPDATE CXP_CajaPagadoraDet SET CJD_Estatus = 'P' WHERE CJD_Folio = 2"));
    // Order 130 could still be paid, but the day is saved whole or not at all, so it has to stay
    // at G after the refusal for 5050.
    const CajaPagadora::ResultadoDia r = CajaPagadora::GuardaDia(dia({pendiente("130"), recibo}, "700.00"));
    EXPECT_FALSE(r.guardado);
    EXPECT_EQ(r.foco, QStringLiteral("fgPagados"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El documento Recibo Oficial - 5050 ya fue pagado o su envio a la "
                                         "caja pagadora fue cancelado, Verifique...")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPago")), 0);
    EXPECT_EQ(dispatchStates(), QStringLiteral("1|1111|G 1|130|G 2|5050|P 3|131|G 4|5151|P / 1|G 2|G 3|B 4|P"));

    // A dispatch cancelled meanwhile stops the day alike.
    gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'B' WHERE CAJ_Folio = 1"));
    ui.clear();
    // The document is built by hand with its dispatch folio 1, because the pending list leaves out
    // the documents of a cancelled dispatch.
    EXPECT_FALSE(CajaPagadora::GuardaDia(dia({doc(1, "", "130", "130", "X", "300.00", "1")}, "300.00")).guardado);
    EXPECT_EQ(ui.messages().size(), 1);

    // Refusals before any write.
    ui.clear();
    // 31/02/2020 has the right shape but is no real date, so the check has to go beyond the
    // format.
    EXPECT_EQ(CajaPagadora::GuardaDia({QStringLiteral("31/02/2020"), QStringLiteral("1.00"), false, {}}).foco,
              QStringLiteral("txtFecha"));
    EXPECT_EQ(CajaPagadora::GuardaDia(dia({}, "0.00")).foco, QStringLiteral("fg"));
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Debe indicar la fecha de la entrega de los cheques a caja."),
                                          QStringLiteral("Debe seleccionar por lo menos un cheque.")}));
}

// The cash office pays from a window loaded before another workstation carried a dispatched order
// over to the prior-year debts or cancelled a dispatched receipt; a dispatch or a chain is saved
// from a window typed before the same: each save re-reads its documents with their rows held,
// names the one that changed, and writes nothing.
TEST_F(CajaDiaTest, NoSavePaysOrSendsADocumentCancelledOrCarriedOverMeanwhile)
{
    // Both documents are taken while still payable and reused in the cases, like rows in a window
    // that was not refreshed.
    const Documento orden = pendiente("130");
    const Documento recibo = pendiente("5050");
    const QString antes = dispatchStates();
    // A new list of order 131.
    const auto guardaLista = [](ClaseLista clase) {
        // Order 131 is free to be sent because the dispatch holding it, number 3, is cancelled.
        // Folio 5 is not in use in either class, so no message about a changed folio mixes with
        // the expected one.
        return CajaPagadora::GuardaLista(
                   lista(clase, "5", {doc(1, "", "131", "131", "PAPELERÍA DEL CENTRO", "90.00")}, "90.00"))
            .guardada;
    };
    // Each case has a statement that makes the other workstation's change and one that takes it
    // back, so the cases do not build on each other. The two carry-overs use the states T and P,
    // and both block the document.
    struct Caso {
        const char* que;
        QString otraEstacion, deshace;
        std::function<bool()> guarda; // true when it saved
        const char* mensaje;
    };
    const Caso casos[] = {
        {"el día paga una orden traspasada",
         QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Estatus) VALUES "
                        "(1, 2024, 130, 'T')"),
         QStringLiteral("DELETE FROM CXP_ADEFASTraspasos"),
         [&] {
             // The order comes second in the day, after a receipt that is still good, which shows
             // that the check goes past the first row.
             return CajaPagadora::GuardaDia(dia({recibo, orden}, "700.00")).guardado;
         },
         "Este Documento Orden de Compra - 130 fue traspasado a ADEFAS, páguelo como OC Ant., Verifique..."},
        {"el día paga un recibo cancelado",
         QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'B' WHERE SPA_Folio = 50"),
         QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = '' WHERE SPA_Folio = 50"),
         [&] {
             return CajaPagadora::GuardaDia(dia({orden, recibo}, "700.00")).guardado;
         },
         "Este Documento Recibo Oficial - 5050 fue cancelado, Verifique..."},
        {"un envío con una orden cancelada",
         QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C' WHERE SMSC_FolioORC = 131"),
         QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = '' WHERE SMSC_FolioORC = 131"),
         [&] { return guardaLista(ClaseLista::Caja); },
         "Este Documento Orden de Compra - 131 fue cancelado, Verifique..."},
        {"una cadena con una orden traspasada",
         QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Estatus) VALUES "
                        "(1, 2024, 131, 'P')"),
         QStringLiteral("DELETE FROM CXP_ADEFASTraspasos"), [&] { return guardaLista(ClaseLista::Cadena); },
         "Este Documento Orden de Compra - 131 fue traspasado a ADEFAS, páguelo como OC Ant., Verifique..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        {
            // The block closes the other connection before the save begins, so the change is
            // complete by then and the two do not overlap.
            db::Connection otra;
            otra.open(gCnn.info());
            otra.execute(c.otraEstacion);
            otra.close();
        }
        ui.clear();
        EXPECT_FALSE(c.guarda());
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPago")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CajaPagadoraPagoDet")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_CadenaProductiva")), 0);
        EXPECT_EQ(dispatchStates(), antes);
        gCnn.execute(c.deshace);
    }
    ui.clear();
    // With all the changes taken back the same two documents are paid, which shows that the
    // refusals came from those changes and not from the documents themselves.
    EXPECT_TRUE(CajaPagadora::GuardaDia(dia({orden, recibo}, "700.00")).guardado)
        << ui.messages().join(u'|').toStdString();
}

TEST_F(CajaDiaTest, AFallaAtEachWriteOfADaySaveWritesNothing)
{
    const Documento orden = pendiente("130"), recibo = pendiente("5050");
    // A day is saved first so that the failing saves are changes. Such a change has to free order
    // 130 as well as mark 5050, and a failure must undo both halves.
    ASSERT_TRUE(CajaPagadora::GuardaDia(dia({orden}, "300.00")).guardado);
    const QString antes = dispatchStates();
    // A day has one step more than a list, "marcas".
    for (const char* paso : {"cabecera", "renglones", "marcas", "bitacora"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        EXPECT_FALSE(CajaPagadora::GuardaDia(dia({recibo}, "400.00", true), [&](const QString& p) {
                         if (p == QLatin1String(paso)) throw std::runtime_error("falla de prueba");
                     }).guardado);
        EXPECT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(dispatchStates(), antes);
        // The day must still hold order 130 with its total of 300, and the log only the line of
        // the first save.
        EXPECT_EQ(filas(QStringLiteral("SELECT CPD_Referencia FROM CXP_CajaPagadoraPagoDet")), QStringList{"130"});
        EXPECT_EQ(filas(QStringLiteral("SELECT CJP_Total FROM CXP_CajaPagadoraPago")), QStringList{"300"});
        EXPECT_EQ(bitacora(20).size(), 1);
    }
}

TEST_F(CajaDiaTest, TheDaysPrintoutCountsAndSumsTheFilledRows)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    DBINSGRAL.ERFC1 = QStringLiteral("OOA850101AB1");
    // The long name and the amount in millions put the widest values into the page, beside rows of
    // ordinary width.
    Documento largo = pendiente("5050");
    largo.nombre =
        QStringLiteral("DISTRIBUIDORA DE MATERIALES ELÉCTRICOS E HIDRÁULICOS DEL NORTE DE MÉXICO, S.A. DE C.V.");
    largo.importe = QStringLiteral("1,234,567.89");
    // A row with reference 0 but an amount of 99.00: it must be left out of the count and of the
    // sum.
    Documento vacio;
    vacio.referencia = QStringLiteral("0");
    vacio.importe = QStringLiteral("99.00");
    CajaPagadora::ImprimeDia(sPrinter(), QDate(2020, 3, 12), {pendiente("130"), largo, vacio, pendiente("1111")});
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("  Documentos Pagados: 3"))) << pagina.toStdString();
    // 300.00 + 1,234,567.89 + 200.00 = 1,235,067.89. With the 99.00 of the unfilled row it would
    // be 1,235,166.89.
    EXPECT_TRUE(pagina.contains(QStringLiteral("1,235,067.89"))) << pagina.toStdString();
    // The output is compared with a stored reference, so a deliberate change to the layout means
    // renewing that reference as well.
    ComparaConGolden(QStringLiteral("caja_pagados"), QStringLiteral("payables"));
}

} // namespace
} // namespace talvero::test
