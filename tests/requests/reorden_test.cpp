// Requests from reorder points on both engines: the process (products at or below their reorder
// point in the warehouse's present stock, one pre-request per line, the quantity to ask), the
// marks in one transaction, what a pre-request hands over, a generated request recorded back,
// the closing, the three reports (grid rows and printouts) and the clearing of the history.
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/gestiones_fixture.h"
#include "requests/reorden.h"
#include "requests/solicitudmaterial.h"
#include "requests/ui/frmgenautosms.h"
#include "requests/ui/frmgenautosms_reporte.h"
#include "requests/ui/registro_solicitudes.h"
#include "requests/ui/solmaterial.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Reorden::PreSolicitud;

class ReordenTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        ComprasDbTest::SetUp();
        existencia(QStringLiteral("01 02 003 0004"), 1, QStringLiteral("8")); // cable: 50 - 8
        existencia(QStringLiteral("01 02 003 0005"), 1,
                   QStringLiteral("20")); // tube at its point, no maximum: nothing to ask
        existencia(QStringLiteral("02 01 001 0001"), 1, QStringLiteral("3"));  // valve: 12 - 3
        existencia(QStringLiteral("01 02 003 0004"), 2, QStringLiteral("30")); // above its point elsewhere
    }

    static QStringList productos(qint32 numero)
    {
        QStringList filas;
        for (db::Recordset rs = Reorden::ProductosDePreSolicitud(gCnn, numero); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int c = 0; c < rs.fieldCount(); ++c) {
                const QVariant v = rs.value(c);
                f << (v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().toString() : v.toString());
            }
            filas << f.join(u'|');
        }
        return filas;
    }

    // A request saved from a pre-request, as the request window's save leaves it.
    static void guardaGenerada(qint32 folio, const QList<std::pair<QString, QString>>& lineas)
    {
        solicitud(folio, momento(2024, 3, 11, 9),
                  {{QStringLiteral("SMSC_GSR"), 1},
                   {QStringLiteral("ALM_Clave"), 1},
                   {QStringLiteral("Usuario_ID"), gUsuarioID}});
        int r = 0;
        for (const auto& [codigo, cantidad] : lineas)
            linea(folio, ++r, codigo, cantidad);
    }
};

TEST_F(ReordenTest, TheProcessPreparesOnePreRequestPerLineWithTheQuantitiesToAsk)
{
    EXPECT_TRUE(Reorden::IniciaProceso(gCnn, 2, false, false).isEmpty());
    const QList<PreSolicitud> lista = Reorden::IniciaProceso(gCnn, 1, true, false);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.at(0).numero, 1);
    EXPECT_EQ(lista.at(0).paraUsoEn, QStringLiteral("ALMACÉN GENERAL"));
    EXPECT_EQ(lista.at(0).linea, QStringLiteral("MATERIALES"));
    EXPECT_EQ(lista.at(1).linea, QStringLiteral("HERRAMIENTAS"));
    // Code, description, sub-line, quantity, reorder point, minimum, maximum, mark, stock.
    EXPECT_EQ(productos(1), QStringList{QStringLiteral("01 02 003 0004|CABLE THW CAL. 12|ELÉCTRICO|42|10|5|50|1|8")});
    EXPECT_EQ(productos(2),
              QStringList{QStringLiteral("02 01 001 0001|VÁLVULA DE COMPUERTA, 2 PULGADAS||9|4|0|12|1|3")});
    // Another workstation's process is its own.
    gNombreComputadora = QStringLiteral("CAJA-02");
    EXPECT_TRUE(Reorden::PreSolicitudes(gCnn).isEmpty());
}

TEST_F(ReordenTest, MarksHandOverRecordBackAndClosing)
{
    existencia(QStringLiteral("01 02 003 0005"), 3, QStringLiteral("0"));
    gCnn.execute(QStringLiteral("UPDATE INV_Existencias SET EXI_ExistenciaActual = 2 WHERE ALM_Clave = 1 AND "
                                "PRD_Codigo = '01 02 003 0005'"));
    ASSERT_EQ(Reorden::IniciaProceso(gCnn, 1, false, false).size(), 2);
    ASSERT_EQ(productos(1).size(), 2);

    // The marks go all together: a failure on the second leaves the first unchanged.
    fallaEn(QStringLiteral("COM_ReordenPreSolicitudD"), QStringLiteral("UPDATE"));
    EXPECT_THROW(Reorden::EnviaMarcas(
                     gCnn, {{QStringLiteral("01 02 003 0004"), true}, {QStringLiteral("01 02 003 0005"), false}}),
                 db::DbError);
    quitaFalla(QStringLiteral("COM_ReordenPreSolicitudD"), QStringLiteral("UPDATE"));
    Reorden::EnviaMarcas(gCnn, {{QStringLiteral("01 02 003 0004"), true}, {QStringLiteral("01 02 003 0005"), false}});

    // Only the marked product is handed over.
    db::Recordset entrega = Reorden::ProductosParaSolicitud(gCnn, 1);
    ASSERT_FALSE(entrega.eof());
    EXPECT_EQ(entrega.value(QStringLiteral("ALM_Clave")).toInt(), 1);
    EXPECT_EQ(entrega.value(QStringLiteral("PRD_Codigo")).toString(), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(entrega.value(QStringLiteral("PRD_Cantidad")).value<Decimal>(), Decimal(42));
    entrega.moveNext();
    EXPECT_TRUE(entrega.eof());

    // The saved request (folio beyond 16 bits, quantity changed by the user) is recorded; the
    // pre-request keeps the product left out, so its row stays.
    guardaGenerada(40001, {{QStringLiteral("01 02 003 0004"), QStringLiteral("40")}});
    EXPECT_FALSE(Reorden::RegistraGenerada(gCnn, 1, 40001, 1));
    EXPECT_EQ(productos(1).size(), 1);
    // The rest of it, marked now, makes a second request; then the pre-request is gone.
    Reorden::EnviaMarcas(gCnn, {{QStringLiteral("01 02 003 0005"), true}});
    guardaGenerada(40002, {{QStringLiteral("01 02 003 0005"), QStringLiteral("18")}});
    EXPECT_TRUE(Reorden::RegistraGenerada(gCnn, 1, 40002, 2)); // the field shows another warehouse by now
    EXPECT_EQ(Reorden::PreSolicitudes(gCnn).size(), 1);

    // A failure while recording leaves the working data and the history as they were.
    guardaGenerada(40003, {{QStringLiteral("02 01 001 0001"), QStringLiteral("9")}});
    fallaEn(QStringLiteral("COM_ReordenHistorialProd"), QStringLiteral("INSERT"));
    EXPECT_THROW(Reorden::RegistraGenerada(gCnn, 2, 40003, 1), db::DbError);
    quitaFalla(QStringLiteral("COM_ReordenHistorialProd"), QStringLiteral("INSERT"));
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_ReordenHistorial")), 2);
    EXPECT_EQ(productos(2).size(), 1);

    // Closing after generating: what went into no request is recorded, the working data go.
    Reorden::CierraProceso(gCnn, 1, true);
    EXPECT_TRUE(Reorden::PreSolicitudes(gCnn).isEmpty());
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_ReordenPreSolicitudD")), 0);

    EXPECT_EQ(Reorden::FilasReporte(gCnn, 0, 1).size(), 2);
    const QList<QStringList> generados = Reorden::FilasReporte(gCnn, 1, 1);
    ASSERT_EQ(generados.size(), 2);
    EXPECT_EQ(generados.at(0).mid(0, 4),
              (QStringList{QStringLiteral("01 02 003 0004"), QStringLiteral("CABLE THW CAL. 12"), QStringLiteral("40"),
                           QStringLiteral("40001")}));
    const QList<QStringList> descartados = Reorden::FilasReporte(gCnn, 2, 1);
    ASSERT_EQ(descartados.size(), 1);
    EXPECT_EQ(descartados.at(0).mid(0, 3),
              (QStringList{QStringLiteral("02 01 001 0001"), QStringLiteral("VÁLVULA DE COMPUERTA, 2 PULGADAS"),
                           QStringLiteral("9")}));
    EXPECT_TRUE(Reorden::FilasReporte(gCnn, 0, 2).isEmpty());

    // A process closed without any request generated records nothing.
    Reorden::IniciaProceso(gCnn, 1, false, false);
    Reorden::CierraProceso(gCnn, 1, false);
    EXPECT_EQ(Reorden::FilasReporte(gCnn, 2, 1).size(), 1);
    // Starting again after generating records the products of the running process first.
    Reorden::IniciaProceso(gCnn, 1, false, false);
    EXPECT_EQ(Reorden::IniciaProceso(gCnn, 1, true, true).size(), 2);
    EXPECT_EQ(Reorden::FilasReporte(gCnn, 2, 1).size(), 4);
}

TEST_F(ReordenTest, TheThreeReportsAsGoldenTextsAndTheClearing)
{
    Reorden::IniciaProceso(gCnn, 1, false, false);
    guardaGenerada(501, {{QStringLiteral("01 02 003 0004"), QStringLiteral("42")}});
    Reorden::RegistraGenerada(gCnn, 1, 501, 1);
    Reorden::CierraProceso(gCnn, 1, true);
    // The moments are the test's own, so the texts stand still.
    gCnn.execute(QStringLiteral("UPDATE COM_ReordenHistorial SET RHI_Fecha = ?"), {momento(2024, 3, 11, 9, 30)});
    gCnn.execute(QStringLiteral("UPDATE COM_ReordenHistorialProd SET RHP_Fecha = ?"), {momento(2024, 3, 11, 9, 30)});
    for (int tipo = 0; tipo < 3; ++tipo) {
        PrinterControl impresora;
        Reorden::ImprimeReporte(tipo, Reorden::FilasReporte(gCnn, tipo, 1), impresora);
        comparaConGolden(QStringLiteral("reorden_reporte%1.txt").arg(tipo), impresora.trabajo().pageText(1));
    }

    // Clearing: warehouse 0 does nothing; a failure shows its error and no "Listo".
    EXPECT_FALSE(Reorden::LimpiaHistorial(gCnn, 0, QStringLiteral("Limpiar Historial")));
    EXPECT_TRUE(ui.messages().isEmpty());
    fallaEn(QStringLiteral("COM_ReordenHistorial"), QStringLiteral("DELETE"));
    EXPECT_FALSE(Reorden::LimpiaHistorial(gCnn, 1, QStringLiteral("Limpiar Historial")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().at(0).startsWith(QStringLiteral("Error número: "))) << ui.messages().at(0).toStdString();
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_EQ(Reorden::FilasReporte(gCnn, 1, 1).size(), 1);
    quitaFalla(QStringLiteral("COM_ReordenHistorial"), QStringLiteral("DELETE"));
    ui.clear();
    EXPECT_TRUE(Reorden::LimpiaHistorial(gCnn, 1, QStringLiteral("Limpiar Historial")));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Listo")});
    for (int tipo = 0; tipo < 3; ++tipo)
        EXPECT_TRUE(Reorden::FilasReporte(gCnn, tipo, 1).isEmpty());
}

TEST_F(ReordenTest, TheReportWindowShowsTheRequestOfARowReadOnly)
{
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasSolicitudes();
    Reorden::IniciaProceso(gCnn, 1, false, false);
    guardaGenerada(601, {{QStringLiteral("01 02 003 0004"), QStringLiteral("42")}});
    Reorden::RegistraGenerada(gCnn, 1, 601, 1);

    Despachador::EjecutaOpcion(QStringLiteral("ReordenReporte1"));
    auto* w =
        qobject_cast<frmGenAutoSMS_Reporte*>(Despachador::VentanaAbierta(QStringLiteral("frmGenAutoSMS_Reporte")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TipoReporte(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PRODUCTOS GENERADOS AUTOMÁTICAMENTE"));
    EXPECT_FALSE(w->btnGenerar_Click()); // no warehouse: nothing happens
    w->txtAlmacen->setText(QStringLiteral("2"));
    EXPECT_FALSE(w->btnGenerar_Click());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se encontraron registros para mostrar"));
    w->txtAlmacen->setText(QStringLiteral("1"));
    ASSERT_TRUE(w->btnGenerar_Click());
    EXPECT_TRUE(w->btnImprimir->isEnabled());
    w->FG->setRow(1);
    w->btnMostrar_Click();
    auto* sol = qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sol->txtConsecutivo->text(), QStringLiteral("601")) << ui.messages().join(u'|').toStdString();
    EXPECT_FALSE(sol->txtConsecutivo->isEnabled());
    EXPECT_EQ(sol->FG->TextMatrix(1, 0).trimmed(), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(sol->FG->Row(), 1); // the product's row is marked
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(sol->Option3.at(i)->isEnabled()) << i;
    sol->close();
    w->close();
    QApplication::processEvents();
    Despachador::QuitaAbridores();
}

// The generation window driven offscreen: the warehouse refusals, the process, a pre-request's
// products and their marks, the hand-over to the request window, the save's report back, the
// question before a new process, and the closing.
TEST_F(ReordenTest, TheGenerationWindowHandsEachPreRequestToTheRequestWindow)
{
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasSolicitudes();
    Despachador::EjecutaOpcion(QStringLiteral("InventarioReorden0"));
    auto* w = qobject_cast<frmGenAutoSMS*>(Despachador::VentanaAbierta(QStringLiteral("frmGenAutoSMS")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Generación Automática de Solicitudes"));
    EXPECT_FALSE(w->btnGenerar_Click());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe especificar el almacén"));
    w->txtAlmacen->setText(QStringLiteral("2"));
    EXPECT_FALSE(w->btnGenerar_Click());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se encontraron productos con existencia menor o igual al punto "
                                                    "de Reorden.\r\nNo se generaron solicitudes."));
    EXPECT_FALSE(w->btnMostrar->isEnabled());
    EXPECT_FALSE(w->btnProcesar->isEnabled());
    w->txtAlmacen->setText(QStringLiteral("1"));
    ASSERT_TRUE(w->btnGenerar_Click());
    ASSERT_EQ(w->PreSolicitudesListadas(), 2);
    EXPECT_EQ(w->FG->TextMatrix(1, frmGenAutoSMS::ColLinea), QStringLiteral("MATERIALES"));
    EXPECT_EQ(w->FG->TextMatrix(2, frmGenAutoSMS::ColLinea), QStringLiteral("HERRAMIENTAS"));
    EXPECT_TRUE(w->btnProcesar->isEnabled());

    // The products of the first, their mark taken off, the question before closing, then sent.
    w->FG->Select(1, 0);
    ASSERT_TRUE(w->btnMostrar_Click());
    auto* p = qobject_cast<frmGenAutoSMS_Prod*>(Despachador::VentanaAbierta(QStringLiteral("frmGenAutoSMS_Prod")));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Productos Generados para la Solicitud Automática #1"));
    EXPECT_EQ(p->Frame1->title(), QStringLiteral("Productos: MATERIALES"));
    ASSERT_EQ(p->FG->Rows(), 2);
    EXPECT_EQ(p->FG->TextMatrix(1, frmGenAutoSMS_Prod::ColCodigo), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(p->FG->TextMatrix(1, frmGenAutoSMS_Prod::ColCantidad), QStringLiteral("42"));
    EXPECT_EQ(p->FG->TextMatrix(1, frmGenAutoSMS_Prod::ColGenerar), QStringLiteral("1"));
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->FG->setFocus(Qt::OtherFocusReason);
    p->FG->Select(1, frmGenAutoSMS_Prod::ColGenerar);
    QTest::keyClick(p->FG, Qt::Key_Space);
    EXPECT_EQ(p->FG->TextMatrix(1, frmGenAutoSMS_Prod::ColGenerar), QStringLiteral("0"));
    ui.answer(vbNo);
    p->close();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se han procesado los productos a solicitar.\r\nEsta seguro de "
                                                    "que desea cerrar esta pantalla?"));
    ASSERT_TRUE(p->btnProcesar_Click());
    EXPECT_EQ(productos(1), QStringList{QStringLiteral("01 02 003 0004|CABLE THW CAL. 12|ELÉCTRICO|42|10|5|50|0|8")});
    QTest::keyClick(p->FG, Qt::Key_Space);
    ASSERT_TRUE(p->btnProcesar_Click());
    ui.clear();
    p->close();
    QApplication::processEvents();
    EXPECT_TRUE(ui.messages().isEmpty());

    // The hand-over: the request window gets the products, this window hides.
    w->FG->Select(1, 0);
    ASSERT_TRUE(w->btnProcesar_Click());
    auto* sol = qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
    ASSERT_NE(sol, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(sol->FG->TextMatrix(1, 0), QStringLiteral("01 02 003 0004"));
    EXPECT_EQ(sol->FG->TextMatrix(1, sol->Logica().col.cantidad), QStringLiteral("42"));
    EXPECT_EQ(sol->TxtSolicitud.at(1)->text(), QStringLiteral("1"));
    EXPECT_FALSE(sol->TxtSolicitud.at(1)->isEnabled());
    EXPECT_EQ(sol->Logica().PreSolicitudReorden, 1);

    // The user completes the header and saves: the save reports back, the pre-request (nothing
    // of it left) leaves the list.
    gCnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, "
                                "TOD_Direccion) VALUES (1, 'PLANTA NORTE', 'NORTE', 0)"));
    sol->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sol));
    const auto teclea = [](QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::MouseFocusReason);
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    };
    ASSERT_TRUE(sol->MensajeALTA->isVisibleTo(sol));
    const qint32 folio = sol->txtConsecutivo->text().toInt();
    teclea(sol->txtClaveDire, QStringLiteral("20"));
    teclea(sol->txtClaveDepa, QStringLiteral("9"));
    teclea(sol->stxtCES1, QStringLiteral("1"));
    EXPECT_EQ(sol->FG->TextMatrix(1, 0), QStringLiteral("01 02 003 0004"));
    emit sol->BtnBarra1->btnGUARDARClick();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Deseas Imprimir la Solicitud "))
        << ui.messages().join(u'|').toStdString();
    const db::Recordset guardada = gCnn.execute(
        QStringLiteral("SELECT SMSC_GSR, ALM_Clave FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
    ASSERT_FALSE(guardada.eof());
    EXPECT_EQ(guardada.value(0).toInt(), 1);
    EXPECT_EQ(guardada.value(1).toInt(), 1);
    EXPECT_EQ(
        cuentaFilas(QStringLiteral("SELECT SMSD_Cantidad FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ?"), {folio}),
        42);
    EXPECT_EQ(w->PreSolicitudesListadas(), 1);
    EXPECT_EQ(w->FG->TextMatrix(1, frmGenAutoSMS::ColLinea), QStringLiteral("HERRAMIENTAS"));
    EXPECT_TRUE(w->HuboGeneradas());
    EXPECT_EQ(
        cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_ReordenHistorial WHERE SMSC_Consecutivo = ?"), {folio}),
        1);

    // Closing the request window brings this one back.
    sol->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());

    // A new process after a request was generated asks first; No leaves everything as it was.
    ui.answer(vbNo);
    EXPECT_FALSE(w->btnGenerar_Click());
    EXPECT_EQ(w->PreSolicitudesListadas(), 1);
    ui.answer(vbYes);
    ASSERT_TRUE(w->btnGenerar_Click());
    EXPECT_FALSE(w->HuboGeneradas());
    // The valve went into no request: recorded for the report of discarded products.
    EXPECT_EQ(Reorden::FilasReporte(gCnn, 2, 1).size(), 1);

    // A report back that fails is told; the pre-request stays listed.
    ui.clear();
    guardaGenerada(40002, {{QStringLiteral("02 01 001 0001"), QStringLiteral("9")}});
    fallaEn(QStringLiteral("COM_ReordenHistorialProd"), QStringLiteral("INSERT"));
    SolicitudMaterial::RegistroGenerado(2, 40002);
    quitaFalla(QStringLiteral("COM_ReordenHistorialProd"), QStringLiteral("INSERT"));
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Error número: ")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_EQ(w->PreSolicitudesListadas(), 2);
    EXPECT_FALSE(w->HuboGeneradas());

    // Closing without a new request records nothing more, but the working data go.
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(Reorden::FilasReporte(gCnn, 2, 1).size(), 1);
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_ReordenPreSolicitud")), 0);
    EXPECT_FALSE(SolicitudMaterial::RegistroGenerado);
    Despachador::QuitaAbridores();
}

} // namespace
} // namespace talvero::test
