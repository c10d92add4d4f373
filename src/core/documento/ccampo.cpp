/*
 * Returns a field to a blank state in place.
 */
#include "core/documento/ccampo.h"

namespace talvero {

void cCampo::INICIALIZA()
{
    Nombre.clear();
    Descripcion.clear();
    TablaRef.clear();
    CampoRef.clear();
    Descripcion2.clear();
    CampoRef2.clear();
    tipo = NoClasificado;
    // Integer 0, unlike the empty text a new cCampo starts with.
    ValorActual = QVariant(qlonglong(0));
    FK = false;
}

} // namespace talvero
