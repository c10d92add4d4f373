// The purchasing area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerPurchasingProcedures()
// once at start.
//
//   COM_ObtenerTipoMonedaORDC_MulSolic (purchasing number, group, number, request number): the
//       currency an order takes, TIM_Clave and TIM_Descripcion. With a group or number it is
//       the quotation's (its payment terms' currency, else the answer's); with neither, the
//       direct assignment's of the request (the fourth value, or the first when that is 0).
#pragma once

namespace talvero {

void registerPurchasingProcedures();

} // namespace talvero
