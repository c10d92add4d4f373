// Not a test: a program (compras_demo) that shows one purchasing window inside a main window
// on the steps tests' company, so a person can look at it. It reuses the tests' fixture, hence
// the test form. Run with
//
//     TALVERO_VENTANA=SolicAutDIRECCION [TALVERO_SEGUNDOS=20] build/tests/compras_demo
//
// TALVERO_VENTANA names a window of the dispatcher's table (SolicAutSubDIRECCION,
// SolicAutDIRECCION, SolicAutCOMPRASSub, SImpGestiones, SImpTiemposG, frmListadoSMS,
// frmImpresionConcentradoSMS, frmCancelacionConcentradoSMS, frmGenAutoSMS_Reporte,
// frmLimpiarHistorialPSR, frmGenerarConcentradoSol, frmGenAutoSMS; with TALVERO_PASO=procesar
// the consolidation shows its product table for two requests of today and the reorder
// generation its pre-requests of warehouse 1, with TALVERO_PASO=productos also the products of
// the first), or one of the dialogs SolicAutDIRECCION1, SolicAutCOMPRAS1 and
// SolicAUTCOMPRASLocalizar, or "globo" for the steps balloon of a request.
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/qtui.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/gestiones_fixture.h"
#include "requests/ui/frmgenautosms.h"
#include "requests/ui/frmgenerarconcentradosol.h"
#include "requests/ui/registro_solicitudes.h"
#include "requests/ui/solicautcompras.h"
#include "requests/ui/solicautdireccion.h"
#include "requests/ventanas_sustitutas.h"
#include "support/principal_demo.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

class MuestraCompras : public GestionesDbTest {};

TEST_F(MuestraCompras, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    QTemporaryDir carpeta;
    gDirectorioPrograma = carpeta.path() + u'/';
    setSettingsFile(carpeta.filePath(QStringLiteral("settings.ini")));
    gBaseContableDisponible = true;
    PrincipalDemo demo(QSize(1340, 740));
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasSolicitudes();
    RegistraSustitutas();

    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("SolicAutDIRECCION"));
    const QMap<QString, QString> opciones{
        {QStringLiteral("SolicAutSubDIRECCION"), QStringLiteral("SUBDIRECCION0")},
        {QStringLiteral("SolicAutDIRECCION"), QStringLiteral("Direccion1")},
        {QStringLiteral("SolicAutCOMPRASSub"), QStringLiteral("Compras1")},
        {QStringLiteral("SImpGestiones"), QStringLiteral("SolMat2")},
        {QStringLiteral("SImpTiemposG"), QStringLiteral("ReportesCOMPRAS10")},
        {QStringLiteral("frmListadoSMS"), QStringLiteral("LISTASMS")},
        {QStringLiteral("frmImpresionConcentradoSMS"), QStringLiteral("IMPRESIONCONCENTRADO")},
        {QStringLiteral("frmCancelacionConcentradoSMS"), QStringLiteral("CANCELACONCENTRADO")},
        {QStringLiteral("frmGenAutoSMS_Reporte"), QStringLiteral("ReordenReporte1")},
        {QStringLiteral("frmLimpiarHistorialPSR"), QStringLiteral("InventarioReorden2")},
        {QStringLiteral("frmGenerarConcentradoSol"), QStringLiteral("GENERACONCENTRADO")},
        {QStringLiteral("frmGenAutoSMS"), QStringLiteral("InventarioReorden0")}};
    const int espera = qEnvironmentVariableIntValue("TALVERO_SEGUNDOS") > 0
                           ? qEnvironmentVariableIntValue("TALVERO_SEGUNDOS") * 1000
                           : 8000;
    QTimer::singleShot(espera, qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
    if (ventana == QStringLiteral("SolicAutDIRECCION1")) {
        SolicAutClaveDireccion dialogo(Autorizacion::ClaveLista::Direccion, 203, 10, &demo.principal);
        dialogo.exec();
    } else if (ventana == QStringLiteral("SolicAutCOMPRAS1") || ventana == QStringLiteral("SolicAUTCOMPRASLocalizar") ||
               ventana == QStringLiteral("globo")) {
        Despachador::EjecutaOpcion(QStringLiteral("Compras1"));
        auto* lista =
            qobject_cast<SolicAutCOMPRASSub*>(Despachador::VentanaAbierta(QStringLiteral("SolicAutCOMPRASSub")));
        ASSERT_NE(lista, nullptr);
        lista->filtro->txtFechaINI->clear();
        lista->filtro->txtFechaFIN->clear();
        lista->filtro->txtHoraINI->clear();
        lista->filtro->Check4->setChecked(true);
        lista->CargaLista();
        lista->FG->setRow(2);
        if (ventana == QStringLiteral("globo")) {
            QTimer::singleShot(0, lista, [lista] { lista->btnGESTIONES_Click(); });
        } else if (ventana == QStringLiteral("SolicAutCOMPRAS1")) {
            lista->AbreDialogoPersona(2, false);
        } else {
            auto* buscador = new SolicAUTCOMPRASLocalizar(lista, lista);
            buscador->setAttribute(Qt::WA_DeleteOnClose);
            buscador->show();
        }
    } else {
        if (ventana == QStringLiteral("frmGenerarConcentradoSol")) {
            // Two requests authorised today, and the present stock of one of their products.
            const QDateTime hoy(QDate::currentDate(), QTime(9, 30));
            solicitud(301, hoy,
                      {{QStringLiteral("SMSC_Situacion"), 2},
                       {QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ")}});
            linea(301, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("5"));
            linea(301, 2, QStringLiteral("01 02 003 0004"), QStringLiteral("2"));
            solicitud(302, hoy.addSecs(3600),
                      {{QStringLiteral("SMSC_Situacion"), 5}, {QStringLiteral("SMSC_Tipo1SolMA"), 2}});
            linea(302, 1, QStringLiteral("01 02 003 0005"), QStringLiteral("3"));
            linea(302, 2, QStringLiteral("02 01 001 0001"), QStringLiteral("1"));
            existencia(QStringLiteral("01 02 003 0005"), 0, QStringLiteral("6"));
        }
        if (ventana == QStringLiteral("frmGenAutoSMS")) {
            existencia(QStringLiteral("01 02 003 0004"), 1, QStringLiteral("8"));
            existencia(QStringLiteral("01 02 003 0005"), 1, QStringLiteral("2"));
            existencia(QStringLiteral("02 01 001 0001"), 1, QStringLiteral("3"));
        }
        Despachador::EjecutaOpcion(opciones.value(ventana));
        ASSERT_NE(Despachador::VentanaAbierta(ventana), nullptr) << ventana.toStdString();
        if (auto* c = qobject_cast<frmGenerarConcentradoSol*>(Despachador::VentanaAbierta(ventana))) {
            c->btnListar_Click();
            if (qEnvironmentVariable("TALVERO_PASO") == QStringLiteral("procesar")) {
                c->FG->setTextMatrix(1, Concentrado::CanIncluir, QStringLiteral("1"));
                c->FG->setTextMatrix(2, Concentrado::CanIncluir, QStringLiteral("1"));
                c->btnPROCESAR_Click();
            }
        }
        if (auto* g = qobject_cast<frmGenAutoSMS*>(Despachador::VentanaAbierta(ventana));
            g && !qEnvironmentVariable("TALVERO_PASO").isEmpty()) {
            g->txtAlmacen->setText(QStringLiteral("1"));
            g->btnGenerar_Click();
            if (qEnvironmentVariable("TALVERO_PASO") == QStringLiteral("productos")) g->btnMostrar_Click();
        }
    }
    QTest::qWait(espera); // a person looks at the window: a pause on purpose
    // Closed before the settings file goes, so that no window writes to the workstation's own.
    demo.mdi->closeAllSubWindows();
    setSettingsFile(QString());
}

} // namespace
} // namespace talvero::test
