// Not a test: a program (recibos_demo) that opens one of the payables windows by its menu key on
// the demo company, so a person can look at it. It reuses the tests' fixture, hence the test
// form. Run with
//
//     TALVERO_OPCION=BITFAC [TALVERO_SEGUNDOS=20] build/tests/recibos_demo
//
// TALVERO_OPCION is BITFAC (the invoice log), REPBITFAC (its report), FORMATO_RO (the receipt
// layout designer), mnuCapturaSolicPago (the receipt window; TALVERO_FOLIO shows a stored one) or
// MNUREPORTERECIBOSOFICIALES (the receipts report) or mnuSolicitarPagoOC (the payment requests of
// direct orders: type 6910 or 6911), GENCHEQUES (the cheque window: bank 1112 001 001, receipt
// 1001), PAGAROCYRO (orders and receipts marked from the journal
// entries: 01/03/2024 to 31/03/2024, type E), RESUMENSALDOS and ANTISALDOS (the balances and their
// ageing), mnusolcheque (the cheque request: type 6912, or TALVERO_FOLIO=6912 accepts it),
// CAJAENTREGAR and CADENAPROD (the dispatch and chain lists: kind 4, year 2023, 2303 or 2305),
// CAJAPAGAR (the cash office's day: leave the date, or type 27/03/2024). TALVERO_EMPRESA=CAMINOS takes the road-board
// demo company instead (mnuCapturaSolicPago then opens its receipt window).
#include "accounting/procedures.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/procedures.h"
#include "support/principal_demo.h"
#include "support/contabilidad.h"
#include "support/testdb.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "payables/ui/corvifrmrecibosolpagoalt.h"
#include "payables/ui/schequelocalizar.h"
#include "purchasing/ui/registro_compras.h"
#include "controls/ui/stext.h"
#include <QTimer>

#include <QFile>
#include <QTemporaryDir>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

class MuestraRecibos : public EnlaceContableTest {};

TEST_F(MuestraRecibos, MuestraVentana)
{
    registerCoreProcedures();
    registerAccountingProcedures();
    registerPayablesProcedures();
    const bool caminos = qEnvironmentVariable("TALVERO_EMPRESA") == u"CAMINOS";
    if (caminos) {
        conta->ejecutaGuion(QStringLiteral("dist/demo/caminos/contabilidad.SQL"));
        QFile guion(sourcePath(QStringLiteral("dist/demo/caminos/empresa.SQL")));
        ASSERT_TRUE(guion.open(QIODevice::ReadOnly));
        gCnn.executeScript(QString::fromUtf8(guion.readAll()));
        DBINSGRAL.CIANOM = QStringLiteral("JUNTA ESTATAL DE CAMINOS CORVINA");
        Parametros.EMP_PttosNivelLineaenCuenta = 2;
        Parametros.EMP_PttosNivelPartidaenCuenta = 1;
    } else {
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        loadDemoCompany(gCnn);
        // The demo's cash-office limit (the other settings stay as this program sets them).
        Parametros.PAR_LimiteCajaPagadora = MenuModulo::NzDecimal(
            gCnn.execute(QStringLiteral("SELECT PAR_LimiteCajaPagadora FROM GEN_Empresa_Parametros WHERE "
                                        "PAR_ClaveEmpresa = 1"))
                .value(0));
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
    }
    Parametros.PAR_CapturaFacturas = true;
    Parametros.PAR_AlmacenEntregaDirecta = 4; // the demo's direct-delivery warehouse
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    ModContabilidad::CargaEstructuraCuenta();
    ModContabilidad::CargaEstructuraCCosto();
    ModContabilidad::AbreEnlaceContableSesion(); // the levels the login records
    gUsuarioConta = 1;
    gBaseContableDisponible = true;
    gEmpClave = 1;
    gUsuarioID = 1;
    // A program folder of its own with the sample layout: the designer writes there.
    QTemporaryDir programa;
    QFile::copy(sourcePath(QStringLiteral("dist/Recibos Oficiales.ROF")),
                programa.filePath(QStringLiteral("Recibos Oficiales.ROF")));
    gDirectorioPrograma = programa.path() + u'/';
    PrincipalDemo principal;
    // Active from the start, as under a desktop's window manager: the keys a person types (or a
    // screenshot tool sends) reach the focused control and its focus moves.
    principal.principal.activateWindow();
    RegistraArea_payables();
    Despachador::RegistraVentanasCompras(); // the order windows the cheque request opens
    Despachador::EjecutaOpcion(qEnvironmentVariable("TALVERO_OPCION", QStringLiteral("BITFAC")));
    const QString folio = qEnvironmentVariable("TALVERO_FOLIO");
    if (auto* w = qobject_cast<CorvifrmReciboSolPagoAlt*>(
            Despachador::VentanaAbierta(QStringLiteral("CorvifrmReciboSolPagoAlt")));
        w && !folio.isEmpty())
        QTimer::singleShot(300, w, [w, folio] {
            w->txtFolio->setText(folio);
            w->Logica().txtFolio_LostFocus();
        });
    if (auto* l = qobject_cast<SChequeLocalizar*>(Despachador::VentanaAbierta(QStringLiteral("SChequeLocalizar")));
        l && !folio.isEmpty())
        QTimer::singleShot(300, l, [l, folio] {
            l->stxtFOLIO->setText(folio);
            l->btnACEPTAR_Click();
        });
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
