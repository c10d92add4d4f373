// A consolidation's printout and cancellation on both engines: the folio check, the printout
// as a golden text, the refusals (an active order first, then quotations), a cancellation that
// frees the sources, and a fault injected at each of its writes leaving everything as it was.
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "requests/concentrado.h"
#include "requests/gestiones_fixture.h"
#include "requests/ui/frmconcentradosms.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Passed to the folio check, the printout and the cancellation alike; the folio test also expects
// it as the title of the first message shown.
const QString kTituloCancelacion = QStringLiteral("Cancelación de Concentrados de SMS");

// Each test starts from two source requests, 401 and 402, tied to consolidation 410. The static
// helpers count rows straight from the tables, so a test checks what was stored and not only what
// a call returned.
class ConcentradoTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        ComprasDbTest::SetUp();
        // Shared by 401 and 402: SMSC_FolioConcentra = 410 is the link that marcadas() counts, and
        // SMSC_Concentrado = 1 is the mark that has to be gone after a cancellation.
        const QVariantMap fuente{{QStringLiteral("SMSC_Situacion"), 2},
                                 {QStringLiteral("SMSC_Concentrado"), 1},
                                 {QStringLiteral("SMSC_FolioConcentra"), 410}};
        solicitud(401, momento(2024, 3, 1, 9), fuente);
        // The quantities differ on purpose. Code 0005 is asked for by both sources, 5 + 3 = 8,
        // while 410 orders 2; code 0004 is asked for only by 401 and has no line in 410. The
        // golden printout therefore covers both cases.
        linea(401, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("5"));
        linea(401, 2, QStringLiteral("01 02 003 0004"), QStringLiteral("2"));
        solicitud(402, momento(2024, 3, 1, 10), fuente);
        linea(402, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("3"));
        solicitud(
            410, momento(2024, 3, 2, 8),
            {{QStringLiteral("SMSC_Situacion"), 2},
             {QStringLiteral("SMSC_ConsecCOM"), 610},
             {QStringLiteral("SMSC_Observaciones"), QStringLiteral("CONCENTRADO DE LAS SOLICITUDES: (401, 402)")}});
        linea(410, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("2"));
    }

    // Sources still tied to 410: 2 after SetUp, 0 once the consolidation is cancelled.
    static qlonglong marcadas()
    {
        return cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_FolioConcentra = 410"));
    }
    static qlonglong lineas()
    {
        return cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 410"));
    }
    static bool existe()
    {
        return cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 410")) == 1;
    }
};

TEST_F(ConcentradoTest, TheFolioCheckTellsAMissingFolioAndARequestThatIsNoConsolidation)
{
    Concentrado::Datos datos;
    EXPECT_FALSE(Concentrado::RevisaFolio(gCnn, 0, kTituloCancelacion));
    // 401 exists and even carries SMSC_Concentrado = 1, but that marks a source, so it must still
    // be refused.
    EXPECT_FALSE(Concentrado::RevisaFolio(gCnn, 401, kTituloCancelacion));
    // ASSERT rather than EXPECT, because the checks below read what this call puts in datos.
    ASSERT_TRUE(Concentrado::RevisaFolio(gCnn, 410, kTituloCancelacion, &datos));
    EXPECT_EQ(datos.fechaCaptura, QDate(2024, 3, 2));
    EXPECT_EQ(datos.observaciones, QStringLiteral("CONCENTRADO DE LAS SOLICITUDES: (401, 402)"));
    // Comparing the whole list also proves that the successful check of 410 showed no message.
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("El folio de SMS 0, NO EXISTE, Verifique...."),
                                          QStringLiteral("El folio de SMS 401, NO ES DE CONCENTRADO, Verifique....")}));
    EXPECT_EQ(ui.shown().at(0).title, kTituloCancelacion);
}

TEST_F(ConcentradoTest, ThePrintoutSetsWhatTheSourcesAskedBesideWhatItOrders)
{
    PrinterControl impresora;
    ASSERT_TRUE(Concentrado::Imprime(gCnn, 410, impresora, kTituloCancelacion));
    comparaConGolden(QStringLiteral("concentrado_impresion.txt"), impresora.trabajo().pageText(1));
}

TEST_F(ConcentradoTest, AConsolidationWithAnActiveOrderOrAQuotationIsNotCancelled)
{
    // An order with status C is already cancelled and must not block. It stays in place
    // throughout, so the second refusal can come only from the quotation.
    orden(7300, 410, momento(2024, 3, 3), 1, 1, {{QStringLiteral("ORDC_EstatusC"), QStringLiteral("C")}});
    inserta(QStringLiteral("COM_SolicCOTC"), {{QStringLiteral("SMSC_ConsecCOM"), 610},
                                              {QStringLiteral("SCOC_Grupo"), 1},
                                              {QStringLiteral("SCOC_Numero"), 1},
                                              {QStringLiteral("PRO_Clave"), 1},
                                              {QStringLiteral("SMSC_Consecutivo"), 410}});
    // Order 7301 is active while the quotation already exists, so getting ConOrdenes shows that
    // orders are checked before quotations.
    orden(7301, 410, momento(2024, 3, 3), 1, 1);
    ui.answer(vbYes);
    EXPECT_EQ(Concentrado::Cancela(gCnn, 410, QStringLiteral("410"), kTituloCancelacion),
              Concentrado::Cancelacion::ConOrdenes);
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C' WHERE SMSC_FolioORC = 7301"));
    ui.answer(vbYes);
    EXPECT_EQ(Concentrado::Cancela(gCnn, 410, QStringLiteral("410"), kTituloCancelacion),
              Concentrado::Cancelacion::ConCotizaciones);
    EXPECT_TRUE(existe());
    EXPECT_EQ(marcadas(), 2);
    // "No" to the question changes nothing either.
    ui.answer(vbNo);
    // The quotation is still there, yet the result is NoConfirmada: the question comes before the
    // check for quotations.
    EXPECT_EQ(Concentrado::Cancela(gCnn, 410, QStringLiteral("410"), kTituloCancelacion),
              Concentrado::Cancelacion::NoConfirmada);
    const QStringList m = ui.messages();
    EXPECT_TRUE(m.contains(QStringLiteral(
        "El Concentrado no se puede eliminar porque ya tiene ORDENES DE COMPRA generadas, Verifique....")));
    EXPECT_TRUE(m.contains(QStringLiteral("El Concentrado no se puede eliminar porque ya tiene SOLICITUDES "
                                          "DE COTIZACIÓN generadas, Verifique....")));
}

TEST_F(ConcentradoTest, TheCancellationFreesTheSourcesAndAFaultAtAnyWriteLeavesEverything)
{
    struct Falla {
        const char* tabla;
        const char* operacion;
    };
    // One round for each write of the cancellation: the lines of 410, its header, and the release
    // of the sources. Whichever one fails, the counts below must match those of SetUp, so the
    // writes have to stand or fall together.
    for (const Falla& f : {Falla{"COM_SolicMaterialD", "DELETE"}, Falla{"COM_SolicMaterialC", "DELETE"},
                           Falla{"COM_SolicMaterialC", "UPDATE"}}) {
        SCOPED_TRACE(std::string(f.tabla) + " " + f.operacion);
        fallaEn(QString::fromLatin1(f.tabla), QString::fromLatin1(f.operacion));
        ui.answer(vbYes);
        EXPECT_EQ(Concentrado::Cancela(gCnn, 410, QStringLiteral("410"), kTituloCancelacion),
                  Concentrado::Cancelacion::Fallo);
        EXPECT_TRUE(existe());
        EXPECT_EQ(lineas(), 1);
        EXPECT_EQ(marcadas(), 2);
        // Without this the fault would still be active in the next round and in the successful
        // cancellation after the loop.
        quitaFalla(QString::fromLatin1(f.tabla), QString::fromLatin1(f.operacion));
    }
    // Failed attempts leave no log entry either, so the row read further down can come only from
    // the cancellation that succeeds.
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);

    ui.clear();
    ui.answer(vbYes);
    // The number selects the consolidation, while the text goes into the log as given: "0410"
    // keeps its leading zero in the description checked below.
    ASSERT_EQ(Concentrado::Cancela(gCnn, 410, QStringLiteral("0410"), kTituloCancelacion),
              Concentrado::Cancelacion::Cancelada);
    EXPECT_FALSE(existe());
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(marcadas(), 0);
    // Counts over the whole table, so it also catches a source that lost its link to 410 but kept
    // the mark.
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_Concentrado = 1")), 0);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El Consentrado de solicitudes se cancelo con exito."));
    const db::Recordset bitacora =
        gCnn.execute(QStringLiteral("SELECT BIT_Documento, BIT_Accion, BIT_Descripcion FROM GEN_Bitacora"));
    ASSERT_FALSE(bitacora.eof());
    EXPECT_EQ(bitacora.value(0).toInt(), 8);
    EXPECT_EQ(bitacora.value(1).toInt(), 2);
    EXPECT_EQ(bitacora.value(2).toString(), QStringLiteral("Cancelación Concentrado Solicitudes No.: 0410"));
    // Printing it now finds nothing.
    PrinterControl impresora;
    EXPECT_FALSE(Concentrado::Imprime(gCnn, 410, impresora, kTituloCancelacion));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No existe información para imprimir, Verifique...."));
}

TEST_F(ConcentradoTest, TheCancellationWindowChecksTheFolioAndClearsItself)
{
    frmCancelacionConcentradoSMS w;
    w.txtConsecutivo->setText(QStringLiteral("410"));
    // The folio is checked before the button is used, as a user would do it, and this fills the
    // date label from the stored 2 March 2024.
    ASSERT_TRUE(w.RevisaFolio());
    EXPECT_EQ(w.lblFechaCaptura->text(), QStringLiteral("02/Mar/2024"));
    ui.answer(vbYes);
    EXPECT_EQ(w.btnPROCESAR_Click(), Concentrado::Cancelacion::Cancelada);
    EXPECT_TRUE(w.txtConsecutivo->text().isEmpty());
    EXPECT_TRUE(w.lblObservaciones->text().isEmpty());
}

} // namespace
} // namespace talvero::test
