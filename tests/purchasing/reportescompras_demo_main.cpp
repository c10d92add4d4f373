// Not a test: a program (reportescompras_demo) that opens one purchasing report window from its
// menu key inside a main window on the purchase-order tests' company, with two orders of the
// current month (one of three lines, type 1; one of one line, type 2), so a person can look at
// it. It reuses the tests' fixture, hence the test form. Run with
//
//     TALVERO_OPCION=ReportesCOMPRAS2 [TALVERO_VISTA=1] [TALVERO_SEGUNDOS=20] build/tests/reportescompras_demo
//
// TALVERO_OPCION: the menu key (ReportesCOMPRAS2 by default); TALVERO_VISTA=1 also prints, so
// the print preview shows; TALVERO_SIN_ENLACE=1 opens it as while the accounting database is not
// reachable.
#include "core/platform/ui/qtui.h"
#include "mainwin/despachador.h"
#include "ordencompra_fixture.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "support/principal_demo.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace talvero::test {
namespace {

// With the stand-in accounting database, so the windows show their account and cost-centre boxes
// and the keys that need it open.
class MuestraReportesCompras : public OrdenCompraEnlaceTest {};

TEST_F(MuestraReportesCompras, MuestraVentana)
{
    const QDateTime hoy(QDate::currentDate(), QTime(10, 30));
    const auto orden = [&](int folio, int tipo) {
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                "SMSC_Consecutivo, SMSC_ConsecCOM, ORDC_EntregarEN, ORDC_TipoORDEN, ORDC_EstatusC, "
                "SMSC_Tipo1SolMA, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, ?, 1, 1001, 77, 1, 1, '', ?, 10, 10201)"),
            {folio, hoy, tipo});
    };
    const auto linea = [](int folio, int renglon, const char* total) {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                           "SMSD_Descripcion, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, "
                           "ORDC_Total, DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos) VALUES (?, ?, "
                           "'01 02 003 0005', 'CABLE THW CAL. 14', 1, ?, ?, 0, ?, 1, '5121 001 001', '01 02 03')"),
            {folio, renglon, QString::fromLatin1(total), QString::fromLatin1(total), QString::fromLatin1(total)});
    };
    orden(501, 1);
    linea(501, 1, "100");
    linea(501, 2, "200");
    linea(501, 3, "300.50");
    orden(502, 2);
    linea(502, 1, "50");
    // TALVERO_SIN_ENLACE=1: as while the accounting database is not reachable (the received
    // requests then open without the accounting filters).
    gBaseContableDisponible = qEnvironmentVariableIntValue("TALVERO_SIN_ENLACE") != 1;
    QtUi qtUi;
    ScopedUi real(&qtUi);
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasCompras();
    PrincipalDemo demo;
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("ReportesCOMPRAS2")));
    asienta();
    if (!demo.mdi->subWindowList().isEmpty() && qEnvironmentVariableIntValue("TALVERO_VISTA") == 1)
        if (auto* w = qobject_cast<VentanaReporteCompras*>(demo.mdi->subWindowList().last()->widget()))
            w->btnIMPRIMIR_Click();
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
