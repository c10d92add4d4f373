// The official receipt's layout definition, as its designer lists it.
#include "payables/formato_recibooficial.h"

#include "core/formato/definicion.h"

namespace talvero::Recibos {

// The table is the contract between the designer and the printout: ImpresionRecibo::Registro
// stores its values under these same codes, so a field added here prints a value only once
// Registro fills its code as well.
const Formato::TablaCampos& TablaFormato()
{
    using namespace Campos;
    using enum Formato::TipoCampo;
    // Each entry gives the code, the designer's caption and the mask, then the kind where one is
    // named. The kind must agree with where Registro puts the value: the two Fecha codes, 13 and
    // 16, go to its date map, and the Renglon codes, 21 to 27, go to the values of each budget
    // line.
    static constexpr Formato::DefinicionCampo kCampos[] = {
        {FolioRecibo, "Folio Recibo Oficial", "#########"},
        {Referencia, "Referencia", "#############"},
        {UnidadResponsable, "Unidad Responsable/Depto", "X50"},
        {Concepto, "Concepto", "X50"},
        {Nombre, "Nombre", "X50"},
        {Beneficiario, "Beneficiario", "X50"},
        {CuentaMayor, "Cuenta Mayor", "X20"},
        {CentroCostoRecibo, "Centro de Costo", "X20"},
        {TotalRecibo, "Total Recibo Oficial", "###,###,##0.00"},
        {EstaEjercido, "EstaEjercido(Si/No)", "X3"},
        {NumeroPoliza, "Numero de Poliza", "##########"},
        {TipoPoliza, "Tipo de Poliza", "X3"},
        {FechaPoliza, "Fecha de Poliza(Ejercido)", "X11", Fecha},
        {EstadoRecibo, "Estado del Recibo Oficial", "X30"},
        {FechaRecibo, "Fecha de Recibo Oficial", "X11", Fecha},
        {CuentaContable, "Cuenta Contable", "X20", Renglon},
        {CentroCostos, "Centro de Costos", "X20", Renglon},
        {PresupuestoAsignado, "Presupuesto Asignado", "##,###,####,##0.00", Renglon},
        {PresupuestoEjercido, "Presupuesto Ejercido", "##,###,####,##0.00", Renglon},
        {PresupuestoComprometido, "Presupuesto Comprometido", "##,###,####,##0.00", Renglon},
        {ImporteComprometer, "Importe a Comprometer", "##,###,####,##0.00", Renglon},
        {Saldo, "Saldo", "##,###,####,##0.00", Renglon},
    };
    // The receipt's designer has always listed the line's end and the line fields one blank wider.
    static constexpr int kUnBlancoMas[] = {
        Formato::FinRenglon, CuentaContable,          CentroCostos,       PresupuestoAsignado,
        PresupuestoEjercido, PresupuestoComprometido, ImporteComprometer, Saldo};
    // The logo's code, 36, is passed apart and has no entry in kCampos; Registro likewise sets the
    // logo in its own member instead of among the coded values.
    return Formato::Tabla({
        .clase = Formato::Clase::ReciboOficial,
        .titulo = "Formato de Recibos Oficiales",
        .formatoInicial = "Recibos Oficiales",
        .campos = kCampos,
        .codigoLogotipo = Logotipo,
        .unBlancoMas = kUnBlancoMas,
    });
}

} // namespace talvero::Recibos
