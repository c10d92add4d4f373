// The company's two budget personalisations, apart from their windows:
//   - the months of the budget bound to income (GEN_Empresa_PptoEgresosXIngresos): whether the
//     company uses it, the months whose budget counts for state-funded and for federally funded
//     cost centres, and the users it does not apply to; the parameters are read again after a
//     save, so the budget lookups follow the new months at once (Parametros.EMP_Estatal...);
//   - the names of the levels of the account and cost-centre codes, and the level whose name
//     stands for deeper accounts (GEN_Empresa_EtiquetasNombres); the session reads them at login,
//     so a save shows at the next one.
// Each save is one transaction that holds the company's row, reads it again and writes nothing
// when another workstation changed it since the window read it.
#pragma once

#include <QString>
#include <array>

namespace talvero::db {
class Connection;
}

namespace talvero::Personalizacion {

// Months 1 to 12 (index 0 unused), as the parameters keep them.
struct MesesPresupuesto {
    bool usa = false;
    std::array<bool, 13> estatal{};
    std::array<bool, 13> federal{};
    QString usuariosNo;
    bool operator==(const MesesPresupuesto&) const = default;
};

// The company's row; a company without one reads as nothing flagged.
MesesPresupuesto LeeMeses(db::Connection& cnn, int empresa);
// Writes `nuevos` (the users' text trimmed, at most 255 characters) when the stored row is still
// `leidos`, then reads the session's parameters again (a failure of that read is told); empty on
// success, else why nothing was written.
QString GuardaMeses(db::Connection& cnn, int empresa, const MesesPresupuesto& leidos, const MesesPresupuesto& nuevos);

inline constexpr int kNivelesCuenta = 9;
inline constexpr int kNivelesCCosto = 5;

struct NombresNiveles {
    std::array<QString, kNivelesCuenta> cuenta; // EMP_CtaNivel1 ... 9
    std::array<QString, kNivelesCCosto> ccosto; // EMP_CCNivel1 ... 5
    int nivelImprimirNombreCta = 0;             // 0: every account its own name
    bool operator==(const NombresNiveles&) const = default;
};

// The company's row (names trimmed); none reads as empty names and level 0.
NombresNiveles LeeNombres(db::Connection& cnn, int empresa);
// Writes `nuevos` (names trimmed, at most 30 characters; the level 0 to 9) when the stored row is
// still `leidos`; a company without a row gets one. Empty on success, else why nothing was
// written.
QString GuardaNombres(db::Connection& cnn, int empresa, const NombresNiveles& leidos, const NombresNiveles& nuevos);

} // namespace talvero::Personalizacion
