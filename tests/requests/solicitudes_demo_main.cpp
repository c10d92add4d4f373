// Not a test: a program (solicitudes_demo) that shows the request window, or one of its dialogs,
// inside a main window on a small company, so a person can look at it. It reuses the tests'
// fixture, hence the test form. Run with
//
//     TALVERO_VENTANA=Solmaterial|SolMaterial1|SolicAutSTOCK [TALVERO_SEGUNDOS=20] build/tests/solicitudes_demo
#include "solicitudes_fixture.h"

#include "core/platform/settings.h"
#include "core/platform/ui/qtui.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/registro_solicitudes.h"
#include "requests/ui/solicitautstock.h"
#include "requests/ui/solmaterial.h"
#include "requests/ui/solmaterial1.h"
#include "support/principal_demo.h"

#include <QTemporaryDir>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraSolicitud : public SolicitudesTest {};

TEST_F(MuestraSolicitud, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    QTemporaryDir carpeta;
    gDirectorioPrograma = carpeta.path() + u'/';
    setSettingsFile(carpeta.filePath(QStringLiteral("settings.ini")));
    Parametros.EMP_PttosValidarSoloCuenta = false;
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    Parametros.EMP_SolicAutorizaAutomaticoPorDireccion = true;
    gBaseContableDisponible = true;

    PrincipalDemo demo(QSize(1360, 760));
    Despachador::RegistraVentanasSolicitudes();
    Despachador::EjecutaOpcion(QStringLiteral("SolMat1"));
    auto* ventana = qobject_cast<Solmaterial*>(Despachador::VentanaAbierta(QStringLiteral("Solmaterial")));
    ASSERT_NE(ventana, nullptr);
    if (QWidget* marco = ventana->parentWidget()) marco->showMaximized();
    const int espera = PrincipalDemo::Milisegundos();
    const QString cual = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("Solmaterial"));
    if (cual == QStringLiteral("SolMaterial1")) {
        AsignacionSolicitud& a = ventana->Logica().Asignacion;
        a.Carga();
        a.Motivo = QStringLiteral("ÚNICO DISTRIBUIDOR AUTORIZADO EN LA REGIÓN");
        a.ClaveProveedor = QStringLiteral("2");
        a.ValidaProveedor();
        a.Monto = D("61250");
        a.TotalSolicitud = D("71050");
        a.Autorizacion = AsignacionSolicitud::TextoAutorizacion(a.Monto);
        a.FormaPago[0] = QStringLiteral("5");
        a.AceptaFormaPago(0);
        a.Porcentaje = QStringLiteral("30");
        a.CambiaPorcentaje();
        a.FormaPago[1] = QStringLiteral("2");
        a.AceptaFormaPago(1);
        a.Dias[1] = QStringLiteral("30");
        a.Detalle = QStringLiteral("ANTICIPO CONTRA FIANZA, SALDO A 30 DÍAS");
        a.Moneda = QStringLiteral("1");
        a.NombreMoneda = QStringLiteral("PESOS");
        SolMaterial1 dialogo(a, ventana);
        dialogo.show();
        QTest::qWait(espera); // a person looks at the window: a pause on purpose
    } else if (cual == QStringLiteral("SolicAutSTOCK")) {
        SolicAutSTOCK dialogo(carpeta.filePath(QLatin1String(kArchivoAutStock)), QStringLiteral("MAESTRA"), ventana);
        dialogo.lblSolicitud->setText(QStringLiteral("1024"));
        dialogo.show();
        QTest::qWait(espera); // a person looks at the window: a pause on purpose
    } else {
        QTest::qWait(espera); // a person looks at the window: a pause on purpose
    }
    // Closed before the settings file goes, so that no window writes to the workstation's own.
    demo.mdi->closeAllSubWindows();
    setSettingsFile(QString());
}

} // namespace
} // namespace talvero::test
