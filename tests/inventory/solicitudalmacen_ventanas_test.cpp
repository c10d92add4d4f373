// The warehouse request's road through the real windows, by keys: captured against a released
// order, authorised in the sub-directorate's and the directorate's lists (their passcodes
// asked), handed over at the warehouse desk to a requisition, and the requisition processed;
// the stored rows checked after each step. Then the hand-over whose request another
// workstation issued meanwhile: told, and nothing written.
#include "solicitudalmacen_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/frmtip.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/archivoclave.h"
#include "core/ui/frmautusuariocaja.h"
#include "core/ui/frmvistaprevia.h"
#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/solalmacen.h"
#include "inventory/ui/listasolalmacen.h"
#include "inventory/ui/ventanillaalmacen.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/globosolicitud.h"
#include "support/archivos.h"
#include "support/decimales.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

// When the next modal dialog shows (a passcode asked), the passcode typed into it and Aceptar;
// `direccion`, when given, gets the directorate whose passcode the dialog asked.
void daClaveAlAbrir(const QString& clave, QString* direccion = nullptr)
{
    auto* reloj = new QTimer(qApp);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, inicio, clave, direccion] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && inicio->elapsed() < 5000) return;
        reloj->stop();
        reloj->deleteLater();
        auto* d = qobject_cast<FrmAutUsuarioCaja*>(modal);
        if (!d) {
            if (modal) modal->close();
            return;
        }
        if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblDIRECCION")); l && direccion) *direccion = l->text();
        QTest::keyClicks(d->txtCONTRASENA, clave);
        QTest::keyClick(d->txtCONTRASENA, Qt::Key_Return);
        if (d->btnACEPTAR->isEnabled())
            d->btnACEPTAR->click();
        else
            d->reject();
    });
    reloj->start();
}

// The events run until the widget has the focus (a window opening gives it after its show).
bool esperaFoco(QWidget* w)
{
    QElapsedTimer reloj;
    reloj.start();
    while (QApplication::focusWidget() != w && reloj.elapsed() < 3000)
        QCoreApplication::processEvents();
    return QApplication::focusWidget() == w;
}

// The balloon left open (balloons do not wait in the tests).
frmTip* globoAbierto()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<frmTip*>(w); t && t->isVisible()) return t;
    return nullptr;
}

class VentanasSolicitudAlmacen : public SolicitudAlmacenTest {
protected:
    void SetUp() override
    {
        SolicitudAlmacenTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        gDirectorioPrograma = dir.path() + u'/';
        escribeBytes(dir.filePath(QStringLiteral("AutSDIR10.PSW")), CodificaClave(QStringLiteral("Sub10x")) + "\r\n");
        escribeBytes(dir.filePath(QStringLiteral("AutDIR10.PSW")), CodificaClave(QStringLiteral("Dir10x")) + "\r\n");
        gBaseContableDisponible = true;
        GloboSolicitud::SinEspera(true);
        principal = std::make_unique<PrincipalDemo>();
        mdi = principal->mdi;
        Inventario::RegistraVentanasInventario();
        muestraActiva(principal->principal);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmVistaPrevia*>(w)) w->close();
        sPrinter().setSalida({});
        GloboSolicitud::SinEspera(false);
        gBaseContableDisponible = false;
        principal.reset();
        QCoreApplication::processEvents();
        SolicitudAlmacenTest::TearDown();
    }
    template <class T> T* abre(const QString& opcion, const QString& nombre)
    {
        Despachador::EjecutaOpcion(opcion);
        QCoreApplication::processEvents();
        return qobject_cast<T*>(Despachador::VentanaAbierta(nombre));
    }
    // The box given the focus, its text typed over, left with Tab.
    static void escribe(QLineEdit* caja, const QString& texto)
    {
        caja->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        llenaConTab(texto);
    }
    static QString columna(const QString& sql, const QVariantList& valores = {})
    {
        const db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QStringLiteral("(nada)") : rs.value(0).toString().trimmed();
    }
    QStringList renglonesSolicitud(qint32 folio)
    {
        QStringList r;
        const std::optional<SolicitudesAlmacen::Solicitud> s = SolicitudesAlmacen::Lee(gCnn, folio);
        if (!s) return r;
        for (const SolicitudesAlmacen::Renglon& g : s->renglones)
            r << g.producto + u' ' + g.cantidad.toString(2);
        return r;
    }
    // Authorises the request open in the window with the step chosen by Down presses, Alt+G.
    void autoriza(int bajadas, const QString& esperado)
    {
        auto* sol = qobject_cast<SolAlmacen*>(Despachador::VentanaAbierta(QStringLiteral("SolAlmacen")));
        ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
        const bool foco = esperaFoco(sol->cboSituacion);
        ASSERT_TRUE(foco) << (QApplication::focusWidget()
                                  ? QApplication::focusWidget()->objectName().toStdString() + " en " +
                                        QApplication::focusWidget()->window()->objectName().toStdString() + " / " +
                                        (QApplication::focusWidget()->parentWidget()
                                             ? QApplication::focusWidget()->parentWidget()->objectName().toStdString()
                                             : "")
                                  : "ninguno")
                          << " modo " << int(sol->ModoActual()) << " folio " << sol->FolioMostrado() << " activa "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                           : "-")
                          << " modal " << (QApplication::activeModalWidget() ? "si" : "no")
                          << ui.messages().join(u'|').toStdString();
        for (int i = 0; i < bajadas; ++i)
            pulsaTecla(Qt::Key_Down);
        ASSERT_EQ(sol->cboSituacion->currentData().toString(), esperado);
        ui.clear();
        pulsaTecla(Qt::Key_G, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("SolAlmacen")), nullptr); // closed after the step
    }

    // The balloon closed as its user closes it, the keys back on the list's grid.
    void cierraGlobo(frmTip* globo, QWidget* foco)
    {
        globo->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setActiveWindow(&principal->principal);
        foco->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(esperaFoco(foco));
    }
    // Salir (Alt+S) on the active window, and the window gone as the next option finds it.
    static void sal()
    {
        pulsaTecla(Qt::Key_S, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    std::unique_ptr<PrincipalDemo> principal;
    QMdiArea* mdi = nullptr;
};

TEST_F(VentanasSolicitudAlmacen, DeLaCapturaALaRequisicionProcesada)
{
    existencia(1, 1, "20", "2");
    existencia(2, 1, "3", "4");
    const QDate hoy = QDate::currentDate();

    // Capture: the order brings its products with all that is still to ask; 6 of the 10 tubes.
    auto* sol = abre<SolAlmacen>(QStringLiteral("SOLALMACEN"), QStringLiteral("SolAlmacen"));
    ASSERT_NE(sol, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sol->txtFolio->text(), QStringLiteral("1"));
    ASSERT_TRUE(esperaFoco(sol->txtOrdenCompra));
    llenaConTab(QStringLiteral("45"));
    ASSERT_EQ(sol->FG->Rows(), 3) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sol->FG->TextMatrix(2, SolAlmacen::ColPorSolicitar), QStringLiteral("5.00"));
    ASSERT_TRUE(esperaFoco(sol->txtDestino));
    llenaConTab(QStringLiteral("2"));
    EXPECT_EQ(sol->lblDestino->text(), QStringLiteral("POZO 14 LA LOMA"));
    llenaConTab(QStringLiteral("ROSA DIAZ"));
    ASSERT_TRUE(esperaFoco(sol->FG));
    ASSERT_EQ(sol->FG->Row(), 1);
    ASSERT_EQ(sol->FG->Col(), SolAlmacen::ColCantidad);
    ::talvero::test::teclea(QStringLiteral("6"));
    pulsaTecla(Qt::Key_Return);
    // Shown with its decimals as soon as it is typed, not only once saved.
    EXPECT_EQ(sol->FG->TextMatrix(1, SolAlmacen::ColCantidad), QStringLiteral("6.00"));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatusSolicitud(1), QString());
    EXPECT_EQ(renglonesSolicitud(1), (QStringList{QStringLiteral("A001 6.00"), QStringLiteral("A002 5.00")}));
    EXPECT_EQ(SolicitudesAlmacen::Lee(gCnn, 1)->fechaSituacion.date(), hoy);
    EXPECT_EQ(SolicitudesAlmacen::Lee(gCnn, 1)->recibe, QStringLiteral("ROSA DIAZ"));
    EXPECT_TRUE(sol->lblSituacion->text().startsWith(QStringLiteral("CAPTURADA")));
    // Alt+N is Nueva's alone (no caption shares its key): a new request, the next folio proposed.
    pulsaTecla(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(sol->txtFolio->text(), QStringLiteral("2"));
    EXPECT_EQ(sol->lblSituacion->text(), QStringLiteral("NUEVA"));
    sal();

    // The sub-directorate: directorate 10, sub-directorate 1, Procesar, Enter, its passcode.
    auto* sub =
        abre<SolicAutSubDIRECCIONAlm>(QStringLiteral("SUBDIRECCION1"), QStringLiteral("SolicAutSubDIRECCIONAlm"));
    ASSERT_NE(sub, nullptr);
    escribe(sub->txtClaveDire, QStringLiteral("10"));
    ASSERT_TRUE(esperaFoco(sub->txtClaveSubDire));
    llenaConTab(QStringLiteral("1"));
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(sub->Filas().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sub->FG->TextMatrix(1, 0), QStringLiteral("000001"));
    ASSERT_TRUE(esperaFoco(sub->FG));
    daClaveAlAbrir(QStringLiteral("Sub10x"));
    pulsaTecla(Qt::Key_Return);
    autoriza(1, QStringLiteral("S"));
    EXPECT_EQ(estatusSolicitud(1), QStringLiteral("S"));
    EXPECT_EQ(SolicitudesAlmacen::Lee(gCnn, 1)->horaSituacion.date(), hoy);
    sal();

    // The directorate: its captured-and-authorised list, its own passcode.
    auto* dir = abre<SolicAutDIRECCIONAlm>(QStringLiteral("Direccion2"), QStringLiteral("SolicAutDIRECCIONAlm"));
    ASSERT_NE(dir, nullptr);
    escribe(dir->txtClaveDire, QStringLiteral("10"));
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(dir->Filas().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(dir->FG->TextMatrix(1, ListaSolAlmacen::ColSituacion), QStringLiteral("Aut. SubDirección"));
    daClaveAlAbrir(QStringLiteral("Dir10x"));
    pulsaTecla(Qt::Key_Return);
    autoriza(2, QStringLiteral("D")); // the step it holds, then captured, then authorised
    EXPECT_EQ(estatusSolicitud(1), QStringLiteral("D"));
    sal();

    // The desk: the authorised request with its lines and the stock free to issue.
    auto* desk = abre<VentanillaAlmacen>(QStringLiteral("SOLICITUDESALMACEN"), QStringLiteral("SolicAutALMACEN"));
    ASSERT_NE(desk, nullptr);
    desk->txtAlmacen->setFocus(Qt::TabFocusReason);
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(desk->Filas().size(), 1) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(desk->FGLineas->Rows(), 3);
    QStringList lineas;
    for (int r = 1; r < 3; ++r) {
        QStringList celdas;
        for (int c : {0, 3, 4, 5, 6})
            celdas << desk->FGLineas->TextMatrix(r, c);
        lineas << celdas.join(u' ');
    }
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("A001 6.00 0.00 6.00 20.00"), QStringLiteral("A002 5.00 0.00 5.00 3.00")}));
    ASSERT_TRUE(esperaFoco(desk->FG));
    pulsaTecla(Qt::Key_Return);
    auto* rq = qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
    ASSERT_NE(rq, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(rq->Logica().FolioSolAlmacen, 1);
    EXPECT_EQ(rq->txtReferencia->text(), QStringLiteral("1"));
    EXPECT_EQ(rq->txtOrdenCompra->text(), QStringLiteral("45"));

    // The requisition completed and processed: the request's folio stored, the stock issued.
    const QString folio = rq->stxtCES.at(rqa::kFolio)->text();
    ui.clear();
    QTest::mouseClick(rq->btnPROCESAR, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatus(folio.toInt()), QStringLiteral("A"));
    EXPECT_EQ(columna(QStringLiteral("SELECT CRQ_SolAlmacen FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"),
                      {folio.toInt()}),
              QStringLiteral("1"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("14"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 2, 999999, 1)->existencia, D("0"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3 AND KAR_Folio = ?"),
                     {folio.toInt()}),
              2);

    // Back at the desk the request owes 2 of A002, with no stock: nothing opens, the clerk is told.
    mdi->closeAllSubWindows();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desk = abre<VentanillaAlmacen>(QStringLiteral("SOLICITUDESALMACEN"), QStringLiteral("SolicAutALMACEN"));
    ASSERT_NE(desk, nullptr);
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(desk->Filas().size(), 1);
    EXPECT_EQ(desk->FGLineas->TextMatrix(2, 5), QStringLiteral("2.00"));
    // The balloons of the current row: its products, and its order's follow-up with the requisition.
    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    frmTip* globo = globoAbierto();
    ASSERT_NE(globo, nullptr);
    EXPECT_EQ(globo->lblTitle->text(), QStringLiteral("PRODUCTOS DE LA SOLICITUD : 1"));
    EXPECT_EQ(globo->TxtTIP->toPlainText(), QStringLiteral("A001  PRODUCTO 1  6.00 PZA\nA002  PRODUCTO 2  5.00 PZA"));
    cierraGlobo(globo, desk->FG);
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    globo = globoAbierto();
    ASSERT_NE(globo, nullptr);
    EXPECT_EQ(globo->lblTitle->text(), QStringLiteral("GESTIONES DE LA SOLICITUD : 1"));
    EXPECT_TRUE(globo->TxtTIP->toPlainText().endsWith(QStringLiteral("Requisición %1  PROCESADA").arg(folio)))
        << globo->TxtTIP->toPlainText().toStdString();
    cierraGlobo(globo, desk->FG);
    ui.clear();
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No hay existencias para los productos de la Solicitud de Almacén: 1")});
}

// The sub-directorate's list asks the passcode of the directorate of the request it opens: a
// directorate typed over its filter after the search opens no request of another directorate.
TEST_F(VentanasSolicitudAlmacen, LaSubdireccionPideLaClaveDeLaDireccionDeLaSolicitud)
{
    escribeBytes(dir.filePath(QStringLiteral("AutSDIR20.PSW")), CodificaClave(QStringLiteral("Sub20x")) + "\r\n");
    ASSERT_TRUE(SolicitudesAlmacen::Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    auto* sub =
        abre<SolicAutSubDIRECCIONAlm>(QStringLiteral("SUBDIRECCION1"), QStringLiteral("SolicAutSubDIRECCIONAlm"));
    ASSERT_NE(sub, nullptr);
    sub->txtFechaINI->clear();
    sub->txtFechaFIN->clear();
    escribe(sub->txtClaveDire, QStringLiteral("10"));
    ASSERT_TRUE(esperaFoco(sub->txtClaveSubDire));
    llenaConTab(QStringLiteral("1"));
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(sub->Filas().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(sub->FG->TextMatrix(1, ListaSolAlmacen::ColDireccion), QStringLiteral("10"));

    // Directorate 20 typed over the filter, the list not searched again: its passcode opens nothing.
    escribe(sub->txtClaveDire, QStringLiteral("20"));
    sub->FG->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(esperaFoco(sub->FG));
    QString pedida;
    daClaveAlAbrir(QStringLiteral("Sub20x"), &pedida);
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(pedida, QStringLiteral("10"));
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("SolAlmacen")), nullptr);
    EXPECT_EQ(estatusSolicitud(1), QString());

    // The request's own directorate's passcode opens it for its step (the keys back on the list's
    // grid, as the refused dialog left them).
    QApplication::setActiveWindow(&principal->principal);
    sub->FG->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(esperaFoco(sub->FG));
    pedida.clear();
    daClaveAlAbrir(QStringLiteral("Sub10x"), &pedida);
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(pedida, QStringLiteral("10"));
    autoriza(1, QStringLiteral("S"));
    EXPECT_EQ(estatusSolicitud(1), QStringLiteral("S"));
}

// Each option of the warehouse requests opens its window, none answers that it is not available.
TEST_F(VentanasSolicitudAlmacen, CadaOpcionAbreSuVentana)
{
    const QList<std::pair<const char*, const char*>> opciones{{"SOLALMACEN", "SolAlmacen"},
                                                              {"FORMATO_SOLALM", "Formato_SolAlm"},
                                                              {"SUBDIRECCION1", "SolicAutSubDIRECCIONAlm"},
                                                              {"Direccion2", "SolicAutDIRECCIONAlm"},
                                                              {"SOLICITUDESALMACEN", "SolicAutALMACEN"},
                                                              {"REPSOLALMACEN", "frmRepSolicitudAlmacen"}};
    for (const auto& [opcion, ventana] : opciones) {
        SCOPED_TRACE(opcion);
        Despachador::EjecutaOpcion(QLatin1String(opcion));
        QCoreApplication::processEvents();
        QWidget* w = Despachador::VentanaAbierta(QLatin1String(ventana));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QLatin1String(ventana));
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// A request handed over at this desk while another workstation issued it whole: the save of the
// requisition is refused with the reason, and nothing is written.
TEST_F(VentanasSolicitudAlmacen, LaSegundaEntregaDeLaMismaSolicitudSeRehusa)
{
    existencia(1, 1, "20", "2");
    ASSERT_TRUE(SolicitudesAlmacen::Guarda(gCnn, solicitud(1, 45, {{1, "6"}}), momento()).ok);
    gCnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = 'D'"));
    auto* desk = abre<VentanillaAlmacen>(QStringLiteral("SOLICITUDESALMACEN"), QStringLiteral("SolicAutALMACEN"));
    ASSERT_NE(desk, nullptr);
    desk->txtFechaINI->clear();
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(desk->Filas().size(), 1) << ui.messages().join(u'|').toStdString();
    pulsaTecla(Qt::Key_Return);
    auto* rq = qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
    ASSERT_NE(rq, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(rq->stxtCES.at(rqa::kTipo)->text(), QStringLiteral("1")); // the load leaves the header complete

    // The other workstation's requisition of the 6 tubes, stored meanwhile.
    guarda(90, 1, {{1, "6", "2"}}, QString(), QStringLiteral("S"), 2, QDate::currentDate(), 1);
    const qlonglong antes = cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion"));
    ui.clear();
    QTest::mouseClick(rq->btnPROCESAR, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages().join(u'|').contains(
        QStringLiteral("De la Solicitud de Almacén 1 sólo quedan 0.00 del producto A001 por surtir")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion")), antes);
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("20"));
}

} // namespace
} // namespace talvero::test
