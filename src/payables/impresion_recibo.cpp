// The printed official receipt: the values of a ".ROF" layout from what the window shows.
#include "payables/impresion_recibo.h"

#include "core/platform/printer.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/formato_recibooficial.h"

namespace talvero::ImpresionRecibo {

namespace RC = talvero::Recibos::Campos;

// The state is trimmed before comparing, so "A " still gives "**EJERCIDO**". Whatever is neither A
// nor B, an empty state included, is captioned as committed.
QString TextoEstado(const QString& estatus)
{
    if (estatus.trimmed() == u"A") return QStringLiteral("**EJERCIDO**");
    if (estatus.trimmed() == u"B") return QStringLiteral("**BAJA**");
    return QStringLiteral("**COMPROMETIDO**");
}

Formato::RegistroImpresion Registro(const Pantalla& p)
{
    // The record has four parts: page values by code, dates by code, the logo and one value map
    // per budget line.
    Formato::RegistroImpresion r;
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(RC::FolioRecibo, GLOBALES::ValorMoneda(p.folio));
    pon(RC::Referencia, GLOBALES::ValorMoneda(p.referencia));
    pon(RC::UnidadResponsable, p.unidad);
    pon(RC::Concepto, p.concepto);
    pon(RC::Nombre, p.nombre);
    pon(RC::Beneficiario, p.beneficiario);
    // The general window has no major account nor cost centre of its own: they print blank.
    pon(RC::CuentaMayor, QString());
    pon(RC::CentroCostoRecibo, QString());
    pon(RC::TotalRecibo, GLOBALES::ValorMoneda(p.total));
    pon(RC::EstaEjercido, p.ejercido ? QStringLiteral("SI") : QStringLiteral("NO"));
    pon(RC::NumeroPoliza, p.poliza);
    pon(RC::TipoPoliza, p.tipoPoliza);
    // Dates go to their own map, and only when valid: a receipt not yet exercised, with no date,
    // gets no entry for this code.
    if (p.fechaEjercido.isValid()) r.fechas.insert(RC::FechaPoliza, p.fechaEjercido);
    pon(RC::EstadoRecibo, TextoEstado(p.estatus));
    if (p.fecha.isValid()) r.fechas.insert(RC::FechaRecibo, p.fecha);
    r.logotipo = Parametros.EMP_Logotipo.trimmed();
    for (const Renglon& g : p.renglones) {
        QHash<int, PrintValue> v;
        // The key columns may hold an account although the second segment cell is blank; in that
        // case neither account nor cost centre is printed on the line.
        if (g.conSegundoSegmento) {
            v.insert(RC::CuentaContable, g.cuenta.trimmed());
            v.insert(RC::CentroCostos, g.ccosto.trimmed());
        }
        // The amount cell decides for all five figures. With it blank, the assigned, exercised,
        // committed and balance texts are left out too, even if they are filled.
        if (!g.importe.trimmed().isEmpty()) {
            v.insert(RC::PresupuestoAsignado, GLOBALES::ValorMoneda(g.asignado));
            v.insert(RC::PresupuestoEjercido, GLOBALES::ValorMoneda(g.ejercido));
            v.insert(RC::PresupuestoComprometido, GLOBALES::ValorMoneda(g.comprometido));
            v.insert(RC::ImporteComprometer, GLOBALES::ValorMoneda(g.importe));
            v.insert(RC::Saldo, GLOBALES::ValorMoneda(g.saldo));
        }
        // A line is added even when both tests failed and its map is empty, so the printed lines
        // keep the number and order of the grid's rows.
        r.renglones.append(v);
    }
    return r;
}

Formato::Resultado Imprime(const Pantalla& p, const std::function<void()>& eligeFormato)
{
    // Registro is handed over as a callable, so the values are built when ImprimeElegido calls it.
    // The lambda holds the window's data by reference and must not be kept after this call
    // returns.
    return Formato::ImprimeElegido(Recibos::TablaFormato(), eligeFormato, [&p] { return Registro(p); });
}

} // namespace talvero::ImpresionRecibo
