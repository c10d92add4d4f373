// Not a test: a program (reimpresion_demo) that shows the reprint window with a stored request,
// or the print preview of that request printed through a layout, inside a main window, so a
// person can look at them. It reuses the printing tests' fixture, hence the test form. Run with
//
//     TALVERO_VENTANA=frmImpresionSMS|vista|vista-sol [TALVERO_SEGUNDOS=20] build/tests/reimpresion_demo
//
// "vista" prints through the tests' layout, "vista-sol" through the shipped one (dist/).
#include "impresion_fixture.h"

#include "core/platform/ui/qtui.h"
#include "core/platform/settings.h"
#include "mainwin/despachador.h"
#include "requests/ui/frmimpresionsms.h"
#include "requests/ui/registro_solicitudes.h"
#include "support/principal_demo.h"

#include <QTest>

namespace talvero::test {
namespace {

class MuestraReimpresion : public ImpresionTest {};

TEST_F(MuestraReimpresion, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    setSettingsFile(carpeta.filePath(QStringLiteral("settings.ini")));
    escribeBytes(gDirectorioPrograma + QStringLiteral("Solicitud de materiales.SOL"),
                 leeBytes(sourcePath(QStringLiteral("dist/Solicitud de materiales.SOL"))));
    guardada(50, sms::EnValoracion, sms::AsignadaOrdinaria,
             {{"PAP-001", "10", "85", "HOJAS BOND CARTA"},
              {"PAP-002", "4", "24.1", "CARPETAS TAMAÑO OFICIO CON BROCHE METÁLICO"},
              {"SER-001", "1", "1480.5", "SERVICIO DE FOTOCOPIADO"},
              {"EXE-001", "2", "350", "LIBRO EXENTO"},
              {"LIM-003", "12", "35", "JABÓN LÍQUIDO"},
              {"LIM-004", "6", "30.64", "CLORO"}});
    asignada(50, "1234.5");
    Parametros.EMP_EnlaceContable = true;
    gBaseContableDisponible = true;

    PrincipalDemo principal;
    Despachador::RegistraVentanasSolicitudes();
    Despachador::EjecutaOpcion(QStringLiteral("IMPRIMESMS"));
    auto* ventana = qobject_cast<frmImpresionSMS*>(Despachador::VentanaAbierta(QStringLiteral("frmImpresionSMS")));
    ASSERT_NE(ventana, nullptr);
    if (QWidget* marco = ventana->parentWidget()) marco->showMaximized();
    asienta();
    ventana->AbreSolicitud(50);

    const QString cual = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("frmImpresionSMS"));
    if (cual.startsWith(QLatin1String("vista"))) {
        const QString formato = cual == QLatin1String("vista-sol") ? QStringLiteral("Solicitud de materiales")
                                                                   : QStringLiteral("Solicitud impresa");
        ventana->Logica().ImprimeSolicitud([formato] {
            gImpresora = QString::fromLatin1(kVistaPrevia);
            gFormato = formato;
        });
    }
    PrincipalDemo::Espera();
    setSettingsFile(QString());
}

} // namespace
} // namespace talvero::test
