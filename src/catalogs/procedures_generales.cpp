#include "catalogs/procedures_generales.h"

#include "catalogs/procedures.h"

namespace talvero {

namespace {

using Valor = TablaProcedimiento::Valor;

Valor texto(const char* columna, int argumento)
{
    return {QString::fromLatin1(columna), argumento};
}

Valor sino(const char* columna, int argumento)
{
    return {QString::fromLatin1(columna), argumento, true};
}

Valor numero(const char* columna, int argumento)
{
    return {QString::fromLatin1(columna), argumento, false, true};
}

Valor entero(const char* columna, int argumento)
{
    return {QString::fromLatin1(columna), argumento, false, false, true};
}

TablaProcedimiento tabla(const char* nombre, const char* clave, const char* descripcion)
{
    TablaProcedimiento t;
    t.tabla = QString::fromLatin1(nombre);
    t.clave = QString::fromLatin1(clave);
    t.descripcion = QString::fromLatin1(descripcion);
    return t;
}

} // namespace

void registerCatalogosGeneralesProcedures()
{
    // Accion, ALM_Clave, ALM_ClaveOLD, ALM_Nombre, ALM_NombreControlInventarios,
    // ALM_NombreAlmacenista, ALM_Ubicacion, ALM_Activo, EMP_Clave, orden, ALM_CuentaContab.
    TablaProcedimiento almacen = tabla("INV_Almacen", "ALM_Clave", "ALM_Nombre");
    almacen.argOrden = 9;
    almacen.valores = {texto("ALM_Nombre", 3),
                       texto("ALM_Ubicacion", 6),
                       texto("ALM_NombreControlInventarios", 4),
                       texto("ALM_NombreAlmacenista", 5),
                       texto("ALM_CuentaContab", 10),
                       sino("ALM_Activo", 7)};
    almacen.llaves = {entero("EMP_Clave", 8)};
    db::registerProcedure(QStringLiteral("INV_SP_Almacen"), ProcedimientoCatalogo(almacen));

    // Accion, TOD_Clave, TOD_ClaveOLD, TOD_Descripcion, TOD_Ubicacion, TOD_Activo,
    // TOD_Direccion, orden.
    TablaProcedimiento origen = tabla("INV_TipoOrigenDestino", "TOD_Clave", "TOD_Descripcion");
    origen.argOrden = 7;
    origen.valores = {texto("TOD_Descripcion", 3), texto("TOD_Ubicacion", 4), entero("TOD_Direccion", 6),
                      sino("TOD_Activo", 5)};
    db::registerProcedure(QStringLiteral("INV_SP_TipoOrigenDestino"), ProcedimientoCatalogo(origen));

    // Accion, TES_Clave, TES_ClaveOLD, TES_Tipo, TES_Descripcion, TES_CapturaCosto,
    // TES_ActualizaCosto, TES_Activo, FOR_Clave, orden. A save updates the row of the old key
    // within the kind and inserts it when none has that key.
    TablaProcedimiento movimiento = tabla("INV_TipoEntradaSalida", "TES_Clave", "TES_Descripcion");
    movimiento.argOrden = 9;
    movimiento.valores = {texto("TES_Descripcion", 4), sino("TES_CapturaCosto", 5), sino("TES_ActualizaCosto", 6),
                          sino("TES_Activo", 7), entero("FOR_Clave", 8)};
    movimiento.llaves = {texto("TES_Tipo", 3)};
    db::registerProcedure(QStringLiteral("INV_SP_TipoEntradaSalida"), ProcedimientoCatalogo(movimiento));

    // Accion, TIM_Clave, TIM_ClaveOLD, TIM_Descripcion, TIM_Paridad, TIM_Activo, orden. The
    // table keeps the base mark unique: a second base currency fails as a duplicate (2627).
    TablaProcedimiento moneda = tabla("GEN_TipoMoneda", "TIM_Clave", "TIM_Descripcion");
    moneda.argOrden = 6;
    moneda.valores = {texto("TIM_Descripcion", 3), numero("TIM_Paridad", 4), sino("TIM_Activo", 5)};
    db::registerProcedure(QStringLiteral("GEN_SP_TipoMoneda"), ProcedimientoCatalogo(moneda));

    // Accion, TII_Clave, TII_ClaveOLD, TII_Descripcion, TII_Porcentaje, TII_Activo, orden.
    TablaProcedimiento impuesto = tabla("GEN_TipoImpuesto", "TII_Clave", "TII_Descripcion");
    impuesto.argOrden = 6;
    impuesto.valores = {texto("TII_Descripcion", 3), numero("TII_Porcentaje", 4), sino("TII_Activo", 5)};
    db::registerProcedure(QStringLiteral("GEN_SP_TipoImpuesto"), ProcedimientoCatalogo(impuesto));

    // Accion, INV_DestinoClave, INV_DestinoNombre, INV_DestinoCuentaMayor,
    // INV_DestinoPartidaAlterna, INV_DestinoTipo, EMP_Clave: no old key and no order (both
    // lists by key). A key typed over a written destination is saved as a destination of its
    // own; the row of the former key stays until it is deleted.
    TablaProcedimiento destino = tabla("INV_DestinosPartidas", "INV_DestinoClave", "INV_DestinoNombre");
    destino.argClaveAnterior = -1;
    destino.argOrden = -1;
    destino.valores = {texto("INV_DestinoNombre", 2), texto("INV_DestinoCuentaMayor", 3),
                       texto("INV_DestinoPartidaAlterna", 4), texto("INV_DestinoTipo", 5)};
    destino.llaves = {entero("EMP_Clave", 6)};
    db::registerProcedure(QStringLiteral("INV_SP_DestinosPartidasAlternas"), ProcedimientoCatalogo(destino));
}

} // namespace talvero
