// How a document's layout field table names its fields: one call per field, with the name its
// designer lists, its print mask, and whether it prints on each line or is a date.
#pragma once

#include "core/formato/formato.h"

namespace talvero::Formato {

enum class TipoCampo { Pagina, Renglon, Fecha };

class PonCampos {
public:
    explicit PonCampos(TablaCampos& tabla) : tabla_(tabla) {}

    void operator()(int codigo, const char* nombre, const char* mascara, TipoCampo tipo = TipoCampo::Pagina) const
    {
        CampoFormato& c = tabla_.campos[codigo];
        c.nombre = QString::fromUtf8(nombre);
        c.mascara = QString::fromUtf8(mascara);
        c.detalle = tipo == TipoCampo::Renglon;
        c.fecha = tipo == TipoCampo::Fecha;
    }

private:
    TablaCampos& tabla_;
};

} // namespace talvero::Formato
