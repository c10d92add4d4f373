// The steps narrative as golden texts: the lists' balloons (each producer's own form) and the
// printed steps report; the times report's lines; the reports' refusals and their cancel.
#include "core/platform/printer.h"
#include "requests/gestiones.h"
#include "requests/gestiones_fixture.h"
#include "requests/reportes_solicitud.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Gestiones::Productor;
using ReportesSolicitud::Resultado;

// Turns the narrative and the print jobs into single strings that can be compared with the golden
// files. The helpers work on the shared connection gCnn, over the requests that the base fixture
// stores before each test.
class GestionesTest : public GestionesDbTest {
protected:
    static QString globos(Productor p, const QList<int>& folios)
    {
        QString todo;
        for (int folio : folios) {
            // A new source for each folio, so that no text can lean on data read for the request
            // before it.
            Gestiones::Fuente fuente(gCnn);
            // The heading is written even when the narrative is empty, so a request that tells
            // nothing still shows in the golden text.
            todo += QStringLiteral("=== %1 ===\r\n").arg(folio) +
                    Gestiones::TextoGestiones(folio, p, fuente, kHoyGestiones);
        }
        return todo;
    }
    static QString paginas(const PrintJob& trabajo)
    {
        QStringList p;
        // pageText counts pages from 1, hence the inclusive upper limit.
        for (int i = 1; i <= trabajo.pages.size(); ++i)
            p << trabajo.pageText(i);
        // The form feed keeps the page breaks visible in the golden text; a line that moves to
        // another page makes the comparison fail.
        return p.join(QStringLiteral("\n\f\n"));
    }
    static ReportesSolicitud::Filtro todas()
    {
        ReportesSolicitud::Filtro f;
        // A filter starts with both boxes off, and the reports refuse it that way, so a test that
        // wants every request has to switch on both.
        f.sinTramitar = f.conTramites = true;
        return f;
    }
};

TEST_F(GestionesTest, TheBalloonsOfTheThreeListsAsGoldenTexts)
{
    const QList<int> todas{201, 202, 203, 204, 205, 206, 207};
    comparaConGolden(QStringLiteral("globos_direccion.txt"), globos(Productor::Direccion, todas));
    // The other two producers are compared only on requests already received by purchasing; the
    // directorate's balloon covers all seven.
    comparaConGolden(QStringLiteral("globos_subdireccion.txt"), globos(Productor::SubDireccion, {203, 204}));
    comparaConGolden(QStringLiteral("globos_compras.txt"), globos(Productor::Compras, {202, 203, 204}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(GestionesTest, TheStepsOfARequestDependOnItsSituationTypeAndProducer)
{
    Gestiones::Fuente fuente(gCnn);
    // Authorised by the sub-directorate: only the directorate's balloon waits for it.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Situacion = 5 WHERE SMSC_Consecutivo = 207"));
    const QString direccion = Gestiones::TextoGestiones(207, Productor::Direccion, fuente, kHoyGestiones);
    EXPECT_TRUE(
        direccion.startsWith(QStringLiteral("NO se han elaborado GESTIONES debido a que la Solicitud NO HA SIDO "
                                            "AUTORIZADA por la SubDirección")))
        << direccion.toStdString();
    // Created on 08/03 and read as of 10/03, which gives the 2 days.
    EXPECT_TRUE(direccion.endsWith(QStringLiteral("\r\n\r\nLa Solicitud a la fecha tiene 2 días en espera.\r\n")));
    EXPECT_TRUE(Gestiones::TextoGestiones(207, Productor::Compras, fuente, kHoyGestiones)
                    .startsWith(QStringLiteral(
                        "El tipo de la Solicitud es \"URGENTE\" pero no se han elaborado cotizaciones.")));
    // Changed today: 0 days.
    EXPECT_TRUE(Gestiones::TextoGestiones(201, Productor::Compras, fuente, QDate(2024, 3, 7))
                    .endsWith(QStringLiteral("La Solicitud a la fecha tiene 0 días en espera.\r\n")));
    // A request without lines tells nothing; an ordinary one received but never quoted neither.
    solicitud(290, momento(2024, 3, 1), {{QStringLiteral("SMSC_Situacion"), 2}});
    // Starts as true, so that the EXPECT_FALSE further down proves that a call really wrote to it.
    bool amplio = true;
    EXPECT_TRUE(Gestiones::TextoGestiones(290, Productor::Direccion, fuente, kHoyGestiones, &amplio).isEmpty());
    solicitud(291, momento(2024, 3, 1),
              {{QStringLiteral("SMSC_Situacion"), 2}, {QStringLiteral("SMSC_ConsecCOM"), 591}});
    // This request does have a line, so its empty text comes from the missing quotations and not
    // from the reason that silenced 290.
    linea(291, 1, QStringLiteral("01 02 003 0004"), QStringLiteral("1"));
    EXPECT_TRUE(Gestiones::TextoGestiones(291, Productor::Direccion, fuente, kHoyGestiones, &amplio).isEmpty());
    EXPECT_FALSE(amplio);
    // A contract whose order row is gone says nothing past its responsible line.
    solicitud(292, momento(2024, 3, 1),
              {{QStringLiteral("SMSC_Tipo1SolMA"), 3},
               {QStringLiteral("SMSC_Situacion"), 2},
               {QStringLiteral("SMSC_FolioORC"), 7999},
               {QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ")}});
    linea(292, 1, QStringLiteral("01 02 003 0004"), QStringLiteral("1"));
    // Compared whole and not by its beginning, since the point is that nothing follows this line.
    // No order 7999 is stored anywhere in the fixture.
    EXPECT_EQ(Gestiones::TextoGestiones(292, Productor::Compras, fuente, kHoyGestiones),
              QStringLiteral("Responsable : JUAN PÉREZ\r\n"));
    // A supplier that is not registered is named so.
    EXPECT_EQ(fuente.NombreProveedor(77), QStringLiteral("** EL PROVEEDOR NO ESTA DADO DE ALTA ** = 77"));
}

TEST_F(GestionesTest, TheStepsReportPrintsEveryRequestWithOrWithoutItsDetail)
{
    PrinterControl impresora;
    ASSERT_EQ(ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, kHoyGestiones),
              Resultado::Impreso);
    comparaConGolden(QStringLiteral("gestiones_reporte.txt"), paginas(impresora.trabajo()));

    ReportesSolicitud::Filtro una = todas();
    // 203 is an ordinary request and type 2 is the urgent one, so it would drop out if the type
    // choice still applied.
    una.solicitud = 203;
    una.tipos = {2}; // the request number replaces every other choice
    Gestiones::Opciones sinDetalle;
    // Both switches go off together; 203 suits this because it has quotations to leave out as well
    // as a line still pending.
    sinDetalle.detalleCotizaciones = sinDetalle.pendientes = false;
    ASSERT_EQ(ReportesSolicitud::ImprimeGestiones(gCnn, una, sinDetalle, impresora, kHoyGestiones), Resultado::Impreso);
    comparaConGolden(QStringLiteral("gestiones_reporte_sin_detalle.txt"), paginas(impresora.trabajo()));
}

TEST_F(GestionesTest, TheReportsRefuseAPanelWithoutProcessingBoxesAndASelectionWithoutRequests)
{
    PrinterControl impresora;
    // Left as built, with neither box on, so both reports must stop before they look for requests.
    ReportesSolicitud::Filtro f;
    EXPECT_EQ(ReportesSolicitud::ImprimeGestiones(gCnn, f, {}, impresora, kHoyGestiones), Resultado::SinTramite);
    EXPECT_EQ(ReportesSolicitud::ImprimeTiempos(gCnn, f, impresora, kHoyGestiones), Resultado::SinTramite);
    f.sinTramitar = true;
    // None of the stored requests belongs to this directorate, so the panel is valid and the
    // search is what comes back empty.
    f.direccion = 30;
    EXPECT_EQ(ReportesSolicitud::ImprimeGestiones(gCnn, f, {}, impresora, kHoyGestiones), Resultado::SinSolicitudes);
    // A refusal must come before the print job starts: no job left open and no blank page.
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_TRUE(impresora.trabajo().pages.isEmpty());
    // The whole list is compared, so each of the three calls must give exactly one message, in the
    // order of the calls.
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("Debe de seleccionar \"SIN TRAMITAR\" y/o \"CON TRAMITES\", Verifique..."),
                           QStringLiteral("Debe de seleccionar \"SIN TRAMITAR\" y/o \"CON TRAMITES\", Verifique..."),
                           QStringLiteral("No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con esos criterios, "
                                          "Verifique...")}));
}

TEST_F(GestionesTest, TheSelectionOfBothReports)
{
    // Runs the selection as the report would and returns the folios in the order of the query, so
    // the comparisons check the sorting too.
    const auto folios = [](const ReportesSolicitud::Filtro& f, ReportesSolicitud::Reporte r) {
        const Autorizacion::Consulta c = ReportesSolicitud::Seleccion(f, r);
        QList<int> l;
        for (db::Recordset rs = gCnn.execute(c.sql, c.valores); !rs.eof(); rs.moveNext())
            l << rs.value(QStringLiteral("SMSC_Consecutivo")).toInt();
        return l;
    };
    using ReportesSolicitud::Reporte;
    ReportesSolicitud::Filtro f = todas();
    f.sinTramitar = false;
    // Received by purchasing, in order of creation; the times report counts an order too.
    EXPECT_EQ(folios(f, Reporte::Gestiones), (QList<int>{204, 203, 202, 205, 206}));
    // Has an order folio but no purchasing number. The times report counts it as processed and the
    // steps report does not, so it turns up on opposite sides in the next two lists.
    solicitud(293, momento(2024, 3, 9),
              {{QStringLiteral("SMSC_Tipo1SolMA"), 4}, {QStringLiteral("SMSC_FolioORC"), 9999999}});
    EXPECT_EQ(folios(f, Reporte::Tiempos), (QList<int>{204, 203, 202, 205, 206, 293}));
    f.sinTramitar = true;
    f.conTramites = false;
    EXPECT_EQ(folios(f, Reporte::Gestiones), (QList<int>{201, 207, 293}));
    // Typed in lower case and only in part, it must still find MARÍA LÓPEZ, the accented letter
    // included.
    f.persona = QStringLiteral("maría");
    f.conTramites = true;
    EXPECT_EQ(folios(f, Reporte::Tiempos), (QList<int>{203}));
    // The limit is inclusive: 205 was created on 04/03 at 10:00 and is the first of the list
    // below.
    f.desde = QDate(2024, 3, 4);
    // Must be cleared, because the name matches only 203, created on 20/02, and together with the
    // date it would leave nothing.
    f.persona.clear();
    EXPECT_EQ(folios(f, Reporte::Gestiones), (QList<int>{205, 206, 201, 207, 293}));
}

TEST_F(GestionesTest, TheTimesReportAsAGoldenTextWithItsLinesPerQuotation)
{
    // Added before printing, so the golden text also covers a request that has an order folio and
    // a receipt but no quotation.
    solicitud(294, momento(2024, 2, 10, 8),
              {{QStringLiteral("SMSC_Tipo1SolMA"), 4},
               {QStringLiteral("SMSC_Situacion"), 2},
               {QStringLiteral("SMSC_FolioORC"), 9999999},
               {QStringLiteral("SMSC_FechaREC"), momento(2024, 2, 12)},
               {QStringLiteral("SMSC_HoraREC"), momento(2024, 2, 12, 9, 30)}});
    PrinterControl impresora;
    ASSERT_EQ(ReportesSolicitud::ImprimeTiempos(gCnn, todas(), impresora, kHoyGestiones), Resultado::Impreso);
    comparaConGolden(QStringLiteral("tiempos_reporte.txt"), paginas(impresora.trabajo()));

    const db::Recordset s =
        gCnn.execute(QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 203"));
    // One line comes back for each quotation of the request, in the order 503-1-1, 503-1-2,
    // 503-2-1.
    const QStringList lineas = ReportesSolicitud::LineasTiempos(gCnn, s, kHoyGestiones);
    // An ASSERT, because the at() calls below would abort the whole program on a shorter list.
    ASSERT_EQ(lineas.size(), 3);
    // All lines share one width, which is what keeps the columns aligned, including in those that
    // leave the request's columns blank.
    for (const QString& l : lineas)
        EXPECT_EQ(l.size(), 198);
    // The first line carries the request; the further quotations leave its columns blank.
    EXPECT_TRUE(lineas.at(0).startsWith(QStringLiteral("   203 Ord.   ")));
    EXPECT_TRUE(lineas.at(1).startsWith(QString(91, u' ') + QStringLiteral("503-1-2")));
    // Considered and ordered: its order and H.Hoy 0; Durac. from the receipt (21/02) to the order (28/02).
    EXPECT_TRUE(lineas.at(0).endsWith(QStringLiteral("  7001 28/Feb/2024 12:30      7     0")))
        << lineas.at(0).toStdString();
    // Not considered: marked, and H.Hoy 0.
    EXPECT_TRUE(lineas.at(1).contains(QStringLiteral("22/Feb/2024 10:00 *")));
    // The 1 counts from the receipt on 21/02 to the preparation on 22/02. In the same way the next
    // line has 5, up to the table on 26/02, and then 3 days to 29/02 plus 10 in March make its 13.
    EXPECT_TRUE(lineas.at(1).endsWith(QStringLiteral("     1     0"))) << lineas.at(1).toStdString();
    // In the table without order: from its last step (the table, 26/02) to today.
    EXPECT_TRUE(lineas.at(2).endsWith(QStringLiteral("     5    13"))) << lineas.at(2).toStdString();
}

TEST_F(GestionesTest, ACancelInTheProgressEndsTheJobWithTheCancelLine)
{
    // Scripted before the call, since the report runs from start to end inside it and leaves no
    // later moment to cancel.
    ui.cancelProgressAt(2);
    PrinterControl impresora;
    EXPECT_EQ(ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, kHoyGestiones),
              Resultado::Cancelado);
    // A cancelled job is still closed, and the pages printed so far stay in it with the cancel
    // text at their end.
    EXPECT_FALSE(impresora.trabajoAbierto());
    const QString ultima = paginas(impresora.trabajo());
    EXPECT_TRUE(ultima.trimmed().endsWith(QLatin1String(kImpresionCancelada)));
    // The cancel text takes the place of the normal ending, so this word must not appear on any
    // page.
    EXPECT_FALSE(ultima.contains(QStringLiteral("Solicitudes.")));
}

} // namespace
} // namespace talvero::test
