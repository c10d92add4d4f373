// A document kind's print layouts as data: the designer's caption and first layout, each field
// it offers (its code, the name the designer lists, its mask, whether it prints on each line or
// is a date) and the codes the printouts treat apart. Each document area writes its own table of
// these; Tabla turns it into the kind's field table once, with the codes every kind shares and
// the company logo every kind offers.
#pragma once

#include "core/formato/formato.h"

#include <span>

namespace talvero::Formato {

enum class TipoCampo { Pagina, Renglon, Fecha };

struct DefinicionCampo {
    int codigo = 0;
    const char* nombre = ""; // UTF-8; with "%1" for a series
    const char* mascara = "";
    TipoCampo tipo = TipoCampo::Pagina;
    // A series of fields: the numbers desde to hasta, each on the next code from `codigo`,
    // named with its number in place of "%1" ("Observaciones %1" from 2 to 10). 0: one field.
    int desde = 0;
    int hasta = 0;
};

struct DefinicionFormato {
    Clase clase = Clase::Solicitud;
    const char* titulo = "";         // the designer's caption
    const char* formatoInicial = ""; // the layout the designer creates in an empty folder
    std::span<const DefinicionCampo> campos;
    int codigoLogotipo = -1;          // "Logotipo de la Empresa", X10: the company logo
    int codigoDescripcion = -1;       // the line description, cut for ZORUMAS DE VELASMO
    std::span<const int> unBlancoMas; // codes whose designer entry carries one blank more
};

// The field table of the definition: built on the first call for its kind, the same table after
// (one definition per kind).
const TablaCampos& Tabla(const DefinicionFormato& definicion);
// The same built anew, for a definition that is not a kind's own.
TablaCampos Construye(const DefinicionFormato& definicion);

// The codes of a long text printed by parts (PonPorPartes): the first part's code, then the
// codes segundo to ultimo for the parts after it.
QList<int> CodigosPorPartes(int primero, int segundo, int ultimo);

} // namespace talvero::Formato
