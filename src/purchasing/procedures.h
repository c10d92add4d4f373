// The purchasing area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerPurchasingProcedures()
// once at start, after the core's, the accounting link's and the requests area's.
//
//   COM_ObtenerTipoMonedaORDC_MulSolic (purchasing number, group, number, request number): the
//       currency an order takes, TIM_Clave and TIM_Descripcion. With a group or number it is
//       the quotation's (its payment terms' currency, else the answer's); with neither, the
//       direct assignment's of the request (the fourth value, or the first when that is 0).
//   The purchase order's: COM_ValidaPresupuesto, COM_CuentasImportesOCXProducto,
//       COM_CuentasImportesOC, COM_ComprometePresupuesto, COM_ObtenerTextoFormaPagoOC,
//       COM_ActualizaFormaPago, COM_GeneraListaPagosOC, COM_ValidaProductoNoIncluidoEnOC,
//       COM_ObtenerClavePrgSPrg and PSR_AlmacenSolicSR (each described with its body).
//   The purchasing reports': COM_SRepPrincProveedores and COM_ReporteOrdenesProveedor.
#pragma once

namespace talvero {

void registerPurchasingProcedures();

} // namespace talvero
