// Not a test: a program (ordencompra_demo) that shows a purchase-order window inside a main window
// on the purchase-order tests' company, so a person can look at it. It reuses the tests' fixture,
// hence the test form. Run with
//
//     TALVERO_VENTANA=SOrdenCOMPRA [TALVERO_SEGUNDOS=20] build/tests/ordencompra_demo
//
// TALVERO_VENTANA: SOrdenCOMPRA (the quotation 77-1-1 loaded), SOrdenCOMPRAD (request 2001),
// SReimprimeOC (order 1, issued first), SOrdenCOMPRA1 (the additional-data dialog) or
// FrmFormatoImpresion (the chooser of the order's layouts) or VistaPrevia (the issued order's
// print preview).
#include "controls/ui/stext.h"
#include "core/platform/ui/qtui.h"
#include "core/ui/frmformatoimpresion.h"
#include "mainwin/despachador.h"
#include "ordencompra_fixture.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencompra1.h"
#include "purchasing/ui/sordencomprad.h"
#include "purchasing/ui/sreimprimeoc.h"
#include "support/principal_demo.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace talvero::test {
namespace {

class MuestraOrdenCompra : public OrdenCompraTest {};

TEST_F(MuestraOrdenCompra, MuestraVentana)
{
    QtUi qtUi;
    ScopedUi real(&qtUi);
    OrdenCompra::FijaImpresion({});
    PrincipalDemo demo;
    Despachador::RegistraVentanasCompras();
    const QString nombre = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("SOrdenCOMPRA"));
    if (nombre == QLatin1String("SOrdenCOMPRA")) {
        auto* v = new SOrdenCOMPRA;
        demo.mdi->addSubWindow(v)->resize(1040, 720);
        v->show();
        asienta();
        v->txtConsecutivo->setText(QStringLiteral("77"));
        v->txtGRUPO->setText(QStringLiteral("1"));
        v->txtNUMERO->setText(QStringLiteral("1"));
        v->txtGRUPO->setEnabled(true);
        v->txtNUMERO->setEnabled(true);
        v->txtNumero_LostFocus();
    } else if (nombre == QLatin1String("SOrdenCOMPRAD")) {
        gSolicitudAsignada = true;
        gSolicitudOrdenDirecta = 2001;
        auto* v = new SOrdenCOMPRAD;
        v->txtConsecutivo->setText(QStringLiteral("2001"));
        demo.mdi->addSubWindow(v)->resize(1040, 720);
        v->show();
    } else if (nombre == QLatin1String("SReimprimeOC")) {
        OrdenCompra::Orden o;
        OrdenCompra::CargaCotizacion(o, 77, 1, 1);
        OrdenCompra::FijaImpresion([](const OrdenCompra::Orden&, const Formato::TablaImpresion&) {});
        OrdenCompra::Emite(o, interaccion());
        OrdenCompra::FijaImpresion({});
        auto* v = new SReimprimeOC;
        demo.mdi->addSubWindow(v)->resize(1040, 720);
        v->show();
        asienta();
        v->txtOrdenCompra->setText(QStringLiteral("1"));
        if (v->txtOrdenCompra_Validar()) v->txtOrdenCompra_Modificado();
    } else if (nombre == QLatin1String("SOrdenCOMPRA1")) {
        auto* d = new SOrdenCOMPRA1(&demo.principal);
        OrdenCompra::Dialogo entrada;
        entrada.folio = QStringLiteral("1");
        entrada.fecha = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        entrada.formulo = QStringLiteral("LIC. ANA RUIZ");
        entrada.control = QStringLiteral("C.P. JUAN SOTO");
        entrada.solicitud = 1001;
        d->Prepara(entrada);
        d->show();
    } else if (nombre == QLatin1String("VistaPrevia")) {
        // The quotation issued as the window would, its order shown in the print preview.
        OrdenCompra::Orden o;
        OrdenCompra::CargaCotizacion(o, 77, 1, 1);
        OrdenCompra::Emite(o, interaccion());
    } else {
        auto* f = new FrmFormatoImpresion(&demo.principal);
        f->ExtensionConPunto = QStringLiteral(".ORD");
        f->Encabezado->setText(QStringLiteral("Impresión de ordenes de compra"));
        f->show();
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
