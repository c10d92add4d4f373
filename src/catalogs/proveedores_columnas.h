// The text columns of GEN_Proveedor, shared by the supplier's display and its save: the box
// that shows each and the column's size (a save cuts each text to it).
#pragma once

#include "catalogs/proveedores.h"

namespace talvero::cajaProveedor {

struct TextoColumna {
    const char* columna;
    int caja;
    int largo;
};
inline constexpr TextoColumna kTextos[] = {
    {"PRO_Nombre", Nombre, 100},
    {"PRO_Domicilio", Calle, 50},
    {"PRO_NumExterior", NumExterior, 10},
    {"PRO_NumInterior", NumInterior, 10},
    {"PRO_Colonia", Colonia, 30},
    {"PRO_Ciudad", Ciudad, 30},
    {"PRO_Municipio", Municipio, 20},
    {"PRO_Pais", Pais, 20},
    {"PRO_CodigoPostal", CodigoPostal, 10},
    {"PRO_Telefono", Telefono, 70},
    {"PRO_Fax", Fax, 70},
    {"PRO_Correo", Correo, 50},
    {"PRO_WEB", Web, 50},
    {"PRO_RFC", RFC, 15},
    {"PRO_CURP", CURP, 18},
    {"PRO_ContactoNombre", ContactoNombre, 60},
    {"PRO_ContactoDomicilio", ContactoDomicilio, 50},
    {"PRO_ContactoColonia", ContactoColonia, 30},
    {"PRO_ContactoCiudad", ContactoCiudad, 30},
    {"PRO_ContactoMunicipio", ContactoMunicipio, 20},
    {"PRO_ContactoEstado", ContactoEstado, 30},
    {"PRO_ContactoPais", ContactoPais, 20},
    {"PRO_ContactoCodigoP", ContactoCodigoP, 10},
    {"PRO_ContactoTel", ContactoTel, 70},
    {"PRO_ContactoFax", ContactoFax, 70},
    {"PRO_ContactoCorreo", ContactoCorreo, 50},
    {"PRO_ContactoRFC", ContactoRFC, 15},
    {"PRO_ClabeBancaria", Clabe, 50},
    {"PRO_Banco", Banco, 50},
    {"PRO_Sucursal", Sucursal, 50},
};

} // namespace talvero::cajaProveedor
