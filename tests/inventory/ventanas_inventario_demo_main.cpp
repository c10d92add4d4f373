// Not a test: a program (ventanas_inventario_demo) that opens one of the stock area's windows by
// its menu key on the reports' sample company, so a person can look at it. It reuses the tests'
// fixture, hence the test form. Run with
//
//     TALVERO_OPCION=RepInvfisico1 [TALVERO_SEGUNDOS=20] build/tests/ventanas_inventario_demo
//
// TALVERO_OPCION is a menu key (RepInvfisico1, RepInvfisico2, RepInvfisico7, Invfisico1,
// Invfisico2, Invfisico4, APLInvfisico, GeneracionKARDEX, Inventario8) or the window name
// ResumenInventario; TALVERO_PREVIA=1 prints the window's report into the print preview.
#include "reportes_fixture.h"

#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/ventanasreporte.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/principal_demo.h"

#include <QMdiSubWindow>
#include <QTest>

namespace talvero::test {
namespace {

class MuestraTest : public ReportesTest {};

TEST_F(MuestraTest, MuestraVentana)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                       "ALM_Clave, CIF_Observaciones) VALUES (1, 0, 1, '2024-04-30 00:00:00', 1, 'CIERRE DE ABRIL')"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_DetalleInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                       "DIF_Consecutivo, PRD_Codigo, DIF_ExiTeorica, DIF_ExiFisica, DIF_Costo) VALUES "
                       "(1, 0, 1, '2024-04-30 00:00:00', 1, 'A001', 120, 118, 0.83), "
                       "(1, 0, 1, '2024-04-30 00:00:00', 2, 'A002', 27, 27, 12.5), "
                       "(1, 0, 1, '2024-04-30 00:00:00', 3, 'A003', 75.25, 75, 8.4)"));
    PrincipalDemo demo(QSize(1340, 760));
    QMdiArea* const mdi = demo.mdi;
    Inventario::RegistraVentanasInventario();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("RepInvfisico1"));
    if (opcion == QLatin1String("ResumenInventario")) {
        auto* w = new Inventario::ResumenInventario;
        mdi->addSubWindow(w)->show();
    } else {
        Despachador::EjecutaOpcion(opcion);
    }
    if (qEnvironmentVariableIntValue("TALVERO_PREVIA")) {
        asienta();
        for (QWidget* w : mdi->findChildren<QWidget*>())
            if (auto* r = qobject_cast<Inventario::VentanaReporte*>(w))
                QMetaObject::invokeMethod(
                    r, [r] { r->Imprime(); }, Qt::QueuedConnection);
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
