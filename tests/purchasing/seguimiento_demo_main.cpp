// Not a test: a program (seguimiento_demo) that shows one of the order follow-up windows inside a
// main window on the purchase-order tests' company, with order 1 issued from quotation 77-1-1 and
// typed into the window, so a person can look at it. It reuses the tests' fixture, hence the test
// form. Run with
//
//     TALVERO_VENTANA=SCancOrdenCOMPRA [TALVERO_SEGUNDOS=20] build/tests/seguimiento_demo
//
// TALVERO_VENTANA: SCancOrdenCOMPRA, SCancOrdenCOMPRAProd (its first line marked),
// SFechaLiberacionOC, SDefineOCPagada, RelOCompras (order 1 released, listed) or RelOComprasVista
// (that list's print preview).
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/qtui.h"
#include "ordencompra_fixture.h"
#include "purchasing/seguimientoorden.h"
#include "purchasing/ui/relocompras.h"
#include "purchasing/ui/scancordencompra.h"
#include "purchasing/ui/scancordencompraprod.h"
#include "purchasing/ui/sdefineocpagada.h"
#include "purchasing/ui/sfechaliberacionoc.h"
#include "support/principal_demo.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraSeguimiento : public OrdenCompraTest {};

TEST_F(MuestraSeguimiento, MuestraVentana)
{
    gFechaProceso = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    OrdenCompra::Orden o;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, OrdenCompra::Carga::Cargada);
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, OrdenCompra::Emision::Emitida);
    QtUi qtUi;
    ScopedUi real(&qtUi);
    PrincipalDemo demo;
    const QString nombre = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("SCancOrdenCOMPRA"));
    QWidget* v = nullptr;
    if (nombre.startsWith(QLatin1String("RelOCompras"))) {
        ASSERT_FALSE(SeguimientoOrden::GrabaLiberacion(gCnn, 1, QDate::currentDate()).has_value());
        gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_HoraLib = '1899-12-30 10:15:00'"));
        auto* r = new RelOCompras;
        v = r;
        demo.mdi->addSubWindow(v)->resize(1040, 620);
        v->show();
        asienta();
        r->btnPROCESAR_Click();
        if (nombre == QLatin1String("RelOComprasVista")) r->btnIMPRIMIR_Click();
    } else {
        VentanaSeguimiento* s = nullptr;
        if (nombre == QLatin1String("SCancOrdenCOMPRAProd"))
            s = new SCancOrdenCOMPRAProd;
        else if (nombre == QLatin1String("SFechaLiberacionOC"))
            s = new SFechaLiberacionOC;
        else if (nombre == QLatin1String("SDefineOCPagada"))
            s = new SDefineOCPagada;
        else
            s = new SCancOrdenCOMPRA;
        demo.mdi->addSubWindow(s)->resize(1060, 700);
        s->show();
        asienta();
        demo.principal.activateWindow();
        QApplication::setActiveWindow(&demo.principal);
        asienta();
        s->txtOrdenCompra->setFocus();
        QTest::keyClicks(s->txtOrdenCompra, QStringLiteral("1"));
        QTest::keyClick(s->txtOrdenCompra, Qt::Key_Tab);
        asienta();
        if (nombre == QLatin1String("SCancOrdenCOMPRAProd")) QTest::keyClick(s->FG, Qt::Key_Space);
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
