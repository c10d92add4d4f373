// The official receipt's field table, as its designer lists it.
#include "payables/formato_recibooficial.h"

#include "core/formato/poncampos.h"

namespace talvero::Recibos {

namespace {

Formato::TablaCampos construye()
{
    using namespace Campos;
    Formato::TablaCampos t = Formato::TablaComun(Formato::Clase::ReciboOficial,
                                                 QStringLiteral("Formato de Recibos Oficiales"),
                                                 QStringLiteral("Recibos Oficiales"));
    using enum Formato::TipoCampo;
    const Formato::PonCampos pon(t);
    pon(FolioRecibo, "Folio Recibo Oficial", "#########");
    pon(Referencia, "Referencia", "#############");
    pon(UnidadResponsable, "Unidad Responsable/Depto", "X50");
    pon(Concepto, "Concepto", "X50");
    pon(Nombre, "Nombre", "X50");
    pon(Beneficiario, "Beneficiario", "X50");
    pon(CuentaMayor, "Cuenta Mayor", "X20");
    pon(CentroCostoRecibo, "Centro de Costo", "X20");
    pon(TotalRecibo, "Total Recibo Oficial", "###,###,##0.00");
    pon(EstaEjercido, "EstaEjercido(Si/No)", "X3");
    pon(NumeroPoliza, "Numero de Poliza", "##########");
    pon(TipoPoliza, "Tipo de Poliza", "X3");
    pon(FechaPoliza, "Fecha de Poliza(Ejercido)", "X11", Fecha);
    pon(EstadoRecibo, "Estado del Recibo Oficial", "X30");
    pon(FechaRecibo, "Fecha de Recibo Oficial", "X11", Fecha);
    pon(CuentaContable, "Cuenta Contable", "X20", Renglon);
    pon(CentroCostos, "Centro de Costos", "X20", Renglon);
    pon(PresupuestoAsignado, "Presupuesto Asignado", "##,###,####,##0.00", Renglon);
    pon(PresupuestoEjercido, "Presupuesto Ejercido", "##,###,####,##0.00", Renglon);
    pon(PresupuestoComprometido, "Presupuesto Comprometido", "##,###,####,##0.00", Renglon);
    pon(ImporteComprometer, "Importe a Comprometer", "##,###,####,##0.00", Renglon);
    pon(Saldo, "Saldo", "##,###,####,##0.00", Renglon);
    pon(Logotipo, "Logotipo de la Empresa", "X10");
    t.codigoLogotipo = Logotipo;
    // The receipt's designer has always listed the line's end and the line fields one blank wider.
    t.unBlancoMas = {Formato::FinRenglon, CuentaContable, CentroCostos, PresupuestoAsignado, PresupuestoEjercido,
                     PresupuestoComprometido, ImporteComprometer, Saldo};
    return t;
}

} // namespace

const Formato::TablaCampos& TablaFormato()
{
    static const Formato::TablaCampos tabla = construye();
    return tabla;
}

} // namespace talvero::Recibos
