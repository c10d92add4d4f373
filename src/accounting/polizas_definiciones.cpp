// The posting table: what each of the eight posting windows hands the journal-entry writer.
#include "accounting/cont_genpoliza.h"
#include "accounting/cont_polizaspagos.h"
#include "accounting/polizas.h"

#include <stdexcept>

namespace talvero::Polizas {

namespace {

// Keeps the fixed posting definitions in one list and looks them up by window and operation. The
// list is built on first use and then shared, so callers get references into it rather than
// copies. The journal-entry writer takes one definition per run and reads from it the sources to
// call, the parameters to pass and the optional steps to run. The leading space in this text
// matters: the writer puts the number of entries straight before it, so three entries read "3
// Pólizas de entrada...".
const QString kEntradaGenerada = QStringLiteral(" Pólizas de entrada generada correctamente");

// Values are matched to fields by position, so swapping the two adjacent booleans would still
// compile and change what is written. Only the salida row names a credit source: there the side of
// a line comes from the source that gave it, while in the other rows it comes from the line's own
// type, C for debit and A for credit. A null check or after-entry step is skipped by the writer.
QList<DefinicionPoliza> tabla()
{
    using P = ParametrosFuente;
    // clang-format off
    return {
        // operation, window, menu option, caption,
        //   source (debits), credit source, parameters, mark, fiscal rows, check, after each entry, success
        {QStringLiteral("GenerarPolizaEntradaNueva"), QStringLiteral("Cont_GenPoliza"), QStringLiteral("mnuPolizaConta"),
         QStringLiteral("Póliza para Brelith"),
         QStringLiteral("CON_SP_PolizaEntradas"), {}, P::Almacenes, true, true,
         nullptr, &Cont_GenPoliza::PasoEntradas, kEntradaGenerada},
        {QStringLiteral("GenerarPolizaSalida"), QStringLiteral("Cont_GenPoliza"), QStringLiteral("mnuPolizaConta"),
         QStringLiteral("Póliza para Brelith"),
         QStringLiteral("INV_DatosPolizaSalida_Destinos"), QStringLiteral("INV_DatosPolizaSalida_Almacen"),
         P::SalidaAlmacenes, false, false,
         &Cont_GenPoliza::VerificaSalidas, &Cont_GenPoliza::PasoSalidas,
         QStringLiteral(" Pólizas de salida generada correctamente.")},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaPagosCaja"), QStringLiteral("POLPAGOCAJA"),
         QStringLiteral("Generación de póliza de Pagos en Caja"),
         QStringLiteral("CON_SP_PolizaPagosCaja"), {}, P::Ninguno, false, false,
         nullptr, &Cont_PolizaPagosCaja::MarcarFacturasPagadas, kEntradaGenerada},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaRO"), QStringLiteral("POLRECIBOSOFICIALES"),
         QStringLiteral("Generación de póliza de Recibos Oficiales"),
         QStringLiteral("CON_SP_PolizaRecibosOficiales"), {}, P::FolioRO, true, true,
         &Cont_PolizaRO::VerificaPrevia, &Cont_PolizaRO::DespuesDePoliza, kEntradaGenerada},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaOCDirecta"), QStringLiteral("POLOCDIRECTAS"),
         QStringLiteral("Generación de póliza de O.C. Directas"),
         QStringLiteral("CON_SP_PolizaOCDirectas"), {}, P::Ninguno, true, true,
         nullptr, &Cont_PolizaOCDirecta::DespuesDePoliza, kEntradaGenerada},
        // The budget moments mark nothing: their sources skip the documents already posted.
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaCompromiso"), QStringLiteral("POLCOMPROMETIDOS"),
         QStringLiteral("Generación de póliza de Compromiso"),
         QStringLiteral("CON_SP_PolizaCompromiso"), {}, P::Ninguno, false, false, nullptr, nullptr, kEntradaGenerada},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaCtasOrden"), QStringLiteral("POLCTASORDEN"),
         QStringLiteral("Generación de póliza de Pagado"),
         QStringLiteral("CON_SP_PolizaCtasOrden"), {}, P::Ninguno, false, false, nullptr, nullptr, kEntradaGenerada},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaCtasOrdenEjercido"),
         QStringLiteral("POLCTASORDENEJERCIDO"), QStringLiteral("Generación de póliza de Cuentas de Orden"),
         QStringLiteral("CON_SP_PolizaEjercido"), {}, P::Ninguno, false, false, nullptr, nullptr, kEntradaGenerada},
        {QStringLiteral("GenerarPoliza"), QStringLiteral("Cont_PolizaPagado"), QStringLiteral("POLPAGADO"),
         QStringLiteral("Generación de póliza de Pagado"),
         QStringLiteral("CON_SP_PolizaPagado"), {}, P::Ninguno, false, false, nullptr, nullptr, kEntradaGenerada},
    };
    // clang-format on
}

} // namespace

const QList<DefinicionPoliza>& DefinicionesPoliza()
{
    // Built on the first call and kept until the program ends, which keeps references to its rows
    // valid.
    static const QList<DefinicionPoliza> definiciones = tabla();
    return definiciones;
}

// An empty operation takes the window's first row, so row order counts: Cont_GenPoliza alone gives
// GenerarPolizaEntradaNueva, and its salida row must be asked for by name.
const DefinicionPoliza& DefinicionPolizaDe(const QString& ventana, const QString& operacion)
{
    // The loop variable must stay a reference, since returning a copy would dangle.
    for (const DefinicionPoliza& d : DefinicionesPoliza())
        if (d.ventana == ventana && (operacion.isEmpty() || d.operacion == operacion)) return d;
    // An unknown pair throws instead of falling back to another window's definition.
    throw std::out_of_range(("no hay póliza de " + ventana + u' ' + operacion).toStdString());
}

} // namespace talvero::Polizas
