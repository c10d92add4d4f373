// The stock area in the program: its procedures and its windows, each under the name the
// option dispatcher's table gives it (the menu keys APLInvfisico, GeneracionKARDEX, Inventario8
// and SolMat3, Invfisico1, Invfisico2, Invfisico4, RepInvfisico1, RepInvfisico2, RepInvfisico7,
// ResumenInventario, and the purchase receipts' Inventario4, SOLPAGOENT and RepInvfisico3). The
// program calls it once at start.
#pragma once

namespace talvero::Inventario {

void RegistraVentanasInventario();

} // namespace talvero::Inventario
