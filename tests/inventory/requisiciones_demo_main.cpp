// Not a test: a program (requisiciones_demo) that opens a requisition window by its menu key on
// the requisitions' test company, with a few stored requisitions, so a person can look at it.
// Run with
//
//     TALVERO_OPCION=Inventario5 [TALVERO_EMPRESA="AGUA DE PRAVELIA"] [TALVERO_SEGUNDOS=20]
//         build/tests/requisiciones_demo   (one command line)
//
// TALVERO_OPCION is Inventario5 (the classic window, or the new one for a company named with
// "DE PRAVELIA"), RepInvfisico4 (the listing window) or SOLICITUD (the warehouse desk's
// hand-over of a request); TALVERO_PREVIA=1 prints the window's requisition or listing into the
// print preview; TALVERO_CAPTURA=1 starts a new requisition in the window and types a product.
#include "requisicion_fixture.h"

#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/listadomovimientos.h"
#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/ventanillaalmacen.h"
#include "support/principal_demo.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>

namespace talvero::test {
namespace {

class MuestraRequisiciones : public RequisicionTest {};

TEST_F(MuestraRequisiciones, MuestraVentana)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE ") +
                       qEnvironmentVariable("TALVERO_EMPRESA", QStringLiteral("AGUA DE PRUEBA"));
    gCnn.executeScript(QStringLiteral(
        "UPDATE GEN_Producto SET PRD_Descripcion = 'HOJAS BLANCAS CARTA' WHERE PRD_Codigo = 'A001';\n"
        "UPDATE GEN_Producto SET PRD_Descripcion = 'CLORO LÍQUIDO 20 L' WHERE PRD_Codigo = 'A002';\n"
        "UPDATE GEN_Producto SET PRD_Descripcion = 'CABLE THW CAL. 12' WHERE PRD_Codigo = 'A003';\n"
        "UPDATE INV_Almacen SET ALM_NombreAlmacenista = 'C. ROBERTO DÍAZ' WHERE ALM_Clave = 1;\n"
        "INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, SOL_Departamento, "
        "SOL_Recibe, SOL_OrdenCompra) VALUES (501, 2, 1, 10, 101, 'ROSA DÍAZ', 45);\n"
        "INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, SAD_Unidad, "
        "SAD_Cuenta, SAD_CCostos) VALUES (501, 1, 'A001', 4, 'PZA', 'SC', 'SC'), (501, 2, 'A003', 12.5, 'MTS', 'SC', 'SC');\n"));
    existencia(1, 1, "100", "0.85");
    existencia(2, 1, "40", "12.50");
    existencia(3, 1, "120.5", "8.40");
    existencia(1, 2, "20", "0.90");
    guarda(1, 1, {{1, "10", "0.85"}, {3, "12.5", "8.40"}}, QStringLiteral("A"), QStringLiteral("S"), 1,
           QDate(2024, 3, 5));
    guarda(2, 1, {{2, "3", "12.50"}, {1, "1.5", "0.85"}}, QString(), QStringLiteral("S"), 2, QDate(2024, 3, 12));
    gFechaProceso = noDate();

    PrincipalDemo demo;
    Inventario::RegistraVentanasInventario();
    const QString opcion = qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("Inventario5"));
    if (opcion == QLatin1String("SOLICITUD"))
        SolicAutALMACEN::SurteSolicitud(501);
    else
        Despachador::EjecutaOpcion(opcion);
    asienta();
    if (qEnvironmentVariableIntValue("TALVERO_CAPTURA")) {
        for (QWidget* w : demo.mdi->findChildren<QWidget*>()) {
            auto* v = qobject_cast<VentanaRequisiciones*>(w);
            if (!v) continue;
            Requisicion& r = v->Logica();
            ui.answer(vbYes); // a user of every warehouse goes on
            r.btnALTAClick();
            teclea(r, *v, rqa::stxtCES(rqa::kTipo), QStringLiteral("1"));
            teclea(r, *v, rqa::stxtCES(rqa::kDestino), QStringLiteral("1"));
            teclea(r, *v, rqa::stxtCES(rqa::kAlmacen), QStringLiteral("1"));
            teclea(r, *v, rqa::stxtCES(rqa::kRecibe), QStringLiteral("PEDRO MARTÍNEZ"));
            teclea(r, *v, rqa::txtClaveDire, QStringLiteral("10"));
            teclea(r, *v, rqa::txtClaveDepa, QStringLiteral("101"));
            r.TecleaCelda(1, 0, codigo(3));
            r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("25"));
            r.TecleaCelda(2, 0, codigo(1));
        }
    }
    if (qEnvironmentVariableIntValue("TALVERO_PREVIA")) {
        for (QWidget* w : demo.mdi->findChildren<QWidget*>()) {
            if (auto* r = qobject_cast<VentanaRequisiciones*>(w))
                QMetaObject::invokeMethod(
                    r, [r] { r->btnIMPRIMIR->click(); }, Qt::QueuedConnection);
            if (auto* l = qobject_cast<Inventario::frmImprimeREQUISICIONES*>(w)) {
                l->sText1[5]->setText(QStringLiteral("01/03/2024"));
                QMetaObject::invokeMethod(
                    l, [l] { l->Imprime(); }, Qt::QueuedConnection);
            }
        }
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
