// The cheque request: the folio file's cycle (missing, empty, the next one, a folio another
// workstation printed meanwhile, a folder whose file is locked), the amount rules as a table,
// the locator's answers, and the page with the concept and payee cut at their lengths.
#include "../accounting/polizas_fixture.h"

#include "core/platform/printer.h"
#include "core/servicios/globales_numeros.h"
#include "payables/solicitudcheque.h"
#include "support/golden.h"

#include <QLockFile>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

namespace Cheque = SolicitudCheque;

// Adds a temporary folder and the path of a folio file to the database fixture of PolizasTest. Its
// helpers read that file raw, run one print attempt and store one order with its award.
class SolicitudChequeTest : public PolizasTest {
protected:
    QTemporaryDir carpeta;
    QString ruta;

    void SetUp() override
    {
        PolizasTest::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // Just the path is built; no file is created, so a test can start from the missing-file
        // state.
        ruta = carpeta.filePath(QStringLiteral("SolChe.FOL"));
    }
    // The file is opened without text mode, so the carriage return and line feed after the folio
    // stay visible to the comparisons. The marker text tells a missing file from an empty one,
    // which would give no bytes at all.
    QByteArray contenido() const
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin archivo>");
    }
    // Runs TomaFolio with the typed folio and the last folio this workstation had read. The
    // callback stands in for the printing and records the folio it is given, so a test sees which
    // number would reach the page. Without a list nothing is recorded.
    std::optional<Cheque::Impresion> imprime(qint32 tecleado, qint32 leido, QList<qint32>* impresos = nullptr)
    {
        return Cheque::TomaFolio(
            ruta, tecleado, leido,
            [impresos](qint32 f) {
                if (impresos) impresos->append(f);
            },
            100);
    }
    // A request with its award (none when forma is 0) and an order of it with one line.
    void orden(int folio, int forma, const char* porcentaje, const char* fijo, const char* formaOrden,
               const char* totalLinea)
    {
        // The same number serves as request and as order, which is why the amount test can pass
        // c.folio for both arguments.
        gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo) VALUES (?)"), {folio});
        if (forma != 0)
            gCnn.execute(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_FormaPago, "
                                        "CUAA_PorcAnticipo, CUAA_ImpoAnticipo) VALUES (?, ?, ?, ?)"),
                         {folio, forma, v(porcentaje), v(fijo)});
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                    "SMSC_Consecutivo, ORDC_FormaPago) VALUES (?, ?, 1, ?, ?)"),
                     {folio, dt(QDate(2024, 5, 2)), folio, QString::fromUtf8(formaOrden)});
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                    "ORDC_Total) VALUES (?, 1, 'P1', ?)"),
                     {folio, v(totalLinea)});
    }
};

TEST_F(SolicitudChequeTest, TheFolioFileProposesTheNextAndKeepsTheLastPrinted)
{
    // A missing file is made empty and proposes folio 1.
    EXPECT_EQ(Cheque::UltimoFolio(ruta), 0);
    EXPECT_TRUE(QFile::exists(ruta));
    QList<qint32> impresos;
    // Folio 7 is typed although 1 was proposed. The file still holds what was read (0), so the
    // typed folio stands.
    ASSERT_TRUE(imprime(7, 0, &impresos));
    EXPECT_EQ(contenido(), QByteArray("7\r\n"));
    EXPECT_EQ(Cheque::UltimoFolio(ruta), 7);

    // Another workstation prints 8 after this one read 7: the typed 8 becomes 9 before the page.
    ASSERT_TRUE(imprime(8, 7, &impresos));
    // The call before found 7 on file, as read, and printed 8. This one repeats the same arguments
    // with 8 now on file, so the folio read and the folio on file differ and the typed 8 moves to
    // 9.
    const std::optional<Cheque::Impresion> movido = imprime(8, 7, &impresos);
    ASSERT_TRUE(movido);
    EXPECT_TRUE(movido->movido);
    EXPECT_EQ(movido->folio, 9);
    // The callback must receive the moved folio 9, not the typed 8, or the page and the file would
    // disagree.
    EXPECT_EQ(impresos, (QList<qint32>{7, 8, 9}));
    EXPECT_EQ(contenido(), QByteArray("9\r\n"));

    // A folio typed lower with nobody printing meanwhile is printed as typed and becomes the last;
    // one above 32,767 fits.
    ASSERT_TRUE(imprime(3, 9));
    EXPECT_EQ(Cheque::UltimoFolio(ruta), 3);
    ASSERT_TRUE(imprime(40000, 3));
    EXPECT_EQ(Cheque::UltimoFolio(ruta), 40000);

    // A file another workstation holds locked: nothing printed, the reason said.
    QLockFile otra(ruta + QStringLiteral(".lck"));
    otra.setStaleLockTime(0);
    // The lock is a separate file beside the folio file, so this name has to match the one
    // TomaFolio locks for the attempt to be refused.
    ASSERT_TRUE(otra.lock());
    // Emptied so that the check below speaks of the locked attempt alone.
    impresos.clear();
    EXPECT_FALSE(imprime(40001, 40000, &impresos));
    EXPECT_TRUE(impresos.isEmpty());
    EXPECT_TRUE(ui.lastMessage().text.contains(u"SolChe.FOL")) << ui.lastMessage().text.toStdString();
    otra.unlock();

    // An empty file proposes 1 again.
    QFile f(ruta);
    // Truncating leaves a file that exists with zero bytes, unlike the missing one at the start.
    // Both must read as 0.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    EXPECT_EQ(Cheque::UltimoFolio(ruta), 0);
}

TEST_F(SolicitudChequeTest, TheAmountFollowsTheAwardOrElseThePaymentForm)
{
    // The order total (10000) and the line total (9000) differ, so the result shows which one was
    // the base. An award's 25 % gives 2500.00 from the order total; 50 % in the payment form text
    // gives 4500.00 from the line total. An advance text without a percentage asks for the whole
    // line.
    struct Caso {
        int folio, forma;
        const char *porcentaje, *fijo, *formaOrden, *totalLinea, *total, *esperado;
    } casos[] = {
        {1, 1, "0", "0", "", "9000", "10000", "10000.00"},    // cash: the order's total
        {2, 3, "25", "0", "", "9000", "10000", "2500.00"},    // advance of 25 %
        {3, 3, "25", "1200", "", "9000", "10000", "1200.00"}, // a fixed advance wins
        {4, 2, "0", "0", "", "9000", "10000", "9000.00"},     // credit: the line total
        {5, 7, "0", "0", "", "9000", "10000", "0.00"},        // another form asks nothing
        {6, 0, "0", "0", "ANTICIPO DEL 50 %", "9000", "10000", "4500.00"},
        {7, 0, "0", "0", "Contado", "9000", "10000", "9000.00"},
        {8, 0, "0", "0", "ANTICIPO", "1234.56", "10000", "1234.56"},
        {9, 0, "0", "0", "ANT. 33 %", "100", "10000", "33.00"},
    };
    // The rows share one database, so each needs a folio of its own.
    for (const Caso& c : casos) {
        orden(c.folio, c.forma, c.porcentaje, c.fijo, c.formaOrden, c.totalLinea);
        EXPECT_EQ(Cheque::ImporteSolicitado(gCnn, c.folio, c.folio, dec(c.total)), dec(c.esperado)) << c.folio;
    }
    EXPECT_EQ(Cheque::ImporteVentana(dec("2500")), u"2,500.00");
}

TEST_F(SolicitudChequeTest, TheLocatorFindsTheOrderAndAsksBeforeACancelledOne)
{
    orden(20, 1, "0", "0", "CONTADO", "100");
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C', SCOC_Grupo = 3, SCOC_Numero = 1, "
                                "SMSC_ConsecCOM = 77 WHERE SMSC_FolioORC = 20"));
    orden(21, 1, "0", "0", "ANT. 50 %", "100");

    // Blank input ends quietly; an unknown folio gives the same type but with a message.
    EXPECT_EQ(Cheque::Localiza(gCnn, QStringLiteral("  ")).tipo, Cheque::OrdenSolicitud::Tipo::Ninguna);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(Cheque::Localiza(gCnn, QStringLiteral("99")).tipo, Cheque::OrdenSolicitud::Tipo::Ninguna);
    EXPECT_EQ(ui.lastMessage().text, u"NO Existe Folio de Orden de Compra");
    EXPECT_FALSE(gDesdeSolicitudCheque);

    // The reply is queued before the call because the question is asked inside Localiza.
    ui.answer(vbNo);
    EXPECT_EQ(Cheque::Localiza(gCnn, QStringLiteral("20")).tipo, Cheque::OrdenSolicitud::Tipo::Ninguna);
    EXPECT_EQ(ui.lastMessage().text, u"La ORDEN DE COMPRA número.20 está cancelada, Desea continuar con la impresión "
                                     u"de la solicitud de cheque ?");
    ui.answer(vbYes);
    const Cheque::OrdenSolicitud grupo = Cheque::Localiza(gCnn, QStringLiteral("20"));
    EXPECT_EQ(grupo.tipo, Cheque::OrdenSolicitud::Tipo::Grupo);
    EXPECT_EQ(grupo.consecCom, 77);
    EXPECT_EQ(grupo.grupo, 3);

    const Cheque::OrdenSolicitud directa = Cheque::Localiza(gCnn, QStringLiteral("21"));
    EXPECT_EQ(directa.tipo, Cheque::OrdenSolicitud::Tipo::Directa);
    EXPECT_EQ(directa.solicitud, 21);
    // FormaPago takes no argument, so its answer depends on the order located just before.
    EXPECT_EQ(Cheque::FormaPago(), u"ANT. 50 %");
    EXPECT_TRUE(gDesdeSolicitudCheque);
    // The flag is a global that outlives the test, so it is put back for whatever runs next.
    gDesdeSolicitudCheque = false;
}

TEST_F(SolicitudChequeTest, ThePageCutsTheConceptThePayeeAndTheWordsAtTheirLengths)
{
    Cheque::Datos d;
    d.folio = QStringLiteral("128");
    d.beneficiario =
        QStringLiteral("DISTRIBUIDORA DE MATERIALES ELÉCTRICOS E HIDRÁULICOS DEL NORTE DE MÉXICO, S.A. DE C.V.");
    // Guards the test data: a payee of 70 characters or fewer would not be cut and the page would
    // prove nothing. The words are guarded likewise at 60.
    ASSERT_GT(d.beneficiario.size(), 70);
    d.importe = dec("1234567.89");
    d.letras = GLOBALES::NumeroALetras(d.importe);
    ASSERT_GT(d.letras.size(), 60);
    QString concepto;
    // Each piece has 11 characters, so the loop stops at 17 pieces (187) and left(180) trims the
    // end. The running numbers make the stretches differ, so a cut at the wrong place shows.
    for (int i = 0; concepto.size() < 180; ++i)
        concepto += QStringLiteral("CONCEPTO%1 ").arg(i, 2, 10, QChar(u'0'));
    d.concepto = concepto.left(180);
    d.orden = QStringLiteral("5001");
    d.fecha = QDate(2024, 5, 6);
    Cheque::Imprime(sPrinter(), d);
    const QString pagina = sPrinter().trabajo().pageText(1);
    // Characters 75 to 174, counted from zero, fill one continuation line and the last five the
    // next, both indented 15 spaces. The line feed in the searched text proves that nothing
    // follows them.
    EXPECT_TRUE(pagina.contains(QString(15, u' ') + d.concepto.mid(75, 100) + u'\n'));
    EXPECT_TRUE(pagina.contains(QString(15, u' ') + d.concepto.mid(175) + u'\n'));
    ComparaConGolden(QStringLiteral("solicitud_cheque"), QStringLiteral("payables"));
}

} // namespace
} // namespace talvero::test
