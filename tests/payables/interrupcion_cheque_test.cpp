// A cheque with its journal entry, written to the company and the accounting database, killed at
// a random moment two hundred times: after each kill both databases open soundly and, once the
// next session's start has settled what a stop between the two commits left, hold the state
// before the cheque or the whole cheque (rows, marks, entry, bank counter), never a part of one.
#include "pagos_fixture.h"

#include "payables/pagos_generacion.h"
#include "support/carga.h"
#include "support/interrupcion.h"

namespace talvero::test {
namespace {

class InterrupcionCheque : public PagosTest {};

TEST_F(InterrupcionCheque, UnChequeInterrumpidoQuedaEnteroEnAmbasBasesONoQueda)
{
    Interrupcion como;
    como.dosBases = true;
    // Each kill pays its own order, received and invoiced.
    como.prepara = [this](int i) {
        ordenDe(200 + i, "116");
        entrada(300 + i, QDate(2024, 9, 5), 200 + i, {{"P1", 1, "100", "116"}});
        factura(1, 300 + i, QStringLiteral("F-%1").arg(300 + i).toLatin1().constData());
    };
    como.abre = [](Reporte& r) {
        gConexionContablePermanente = true;
        ModContabilidad::AbreConexionContable();
        if (const qint64 s = SesionDelServidor(gCnnContable)) r.linea(QStringLiteral("SESION %1").arg(s));
    };
    // What the cheque window proposes and "Generar" does.
    como.guarda = [this](int i, const std::function<void()>&) {
        if (!PagosGeneracion::GeneraPago(carga::ChequeDeOrden(200 + i, QDate(2024, 9, 16))).generado)
            throw std::runtime_error(ui.messages().join(u'|').toStdString());
    };
    // The next session's first posting settles what a stop between the commits left.
    como.iniciaSesion = [] { Polizas::SaldaPolizasEnProceso(); };
    InterrumpeYRevisa(gCnn.info(), como, {QStringLiteral("before"), QStringLiteral("paid")},
                      QStringLiteral("contable/BANCOS"));
}

} // namespace
} // namespace talvero::test
