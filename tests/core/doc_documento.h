// The document engine configured over the test document (tests/support/docschema.sql) as the
// windows configure theirs: header PRU_CuerpoMovimiento with its warehouse, lines
// PRU_DetalleMovimiento with their article. The tests' fixture and the bench both start here.
#pragma once

#include "core/documento/ccuerpodetalle.h"
#include "core/sesion/session.h"

#include <memory>

namespace talvero::test {

inline std::unique_ptr<cCuerpoDetalle> documentoDePrueba()
{
    auto d = std::make_unique<cCuerpoDetalle>();
    d->TablaCuerpo = QStringLiteral("PRU_CuerpoMovimiento");
    d->TablaDetalle = QStringLiteral("PRU_DetalleMovimiento");
    d->RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                          QStringLiteral("PRU_Articulo"));
    d->INICIALIZA(gCnn);
    d->CampoFOLIOCuerpo = QStringLiteral("MOV_Folio");
    d->CampoORDENDetalle = QStringLiteral("DMV_Consecutivo");
    d->RelacionaFK(QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), QStringLiteral("PRU_Almacen"),
                   QStringLiteral("ALM_Responsable"));
    return d;
}

} // namespace talvero::test
