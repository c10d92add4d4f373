/*
 * Describes the product genre grid and its printout as plain data; no window is opened and no
 * query is run here. TipoProducto takes a started definition from InicioCatalogo, has
 * columnasBasicas put in the columns and procedure parameters, and then sets texts, limits and
 * search fields on top. The columns must be in place before the hints, which are assigned by
 * column index. Lineas is the shared helper that joins message lines.
 */
#include "catalogs/catalogos_definiciones.h"
#include "catalogs/definiciones_inicio.h"

#include "core/platform/ui.h"

namespace talvero::Catalogos {

namespace {

// The genre-family grid: key, description, active flag and the hidden stored key, with the
// procedure's six parameters in call order (Accion, key, old key, description, active, orden).
void columnasBasicas(DefinicionCatalogo& d, const QString& prefijo, int largoClave, int largoDescripcion)
{
    // Position matters here: the description parameter below reads column 1, and TipoProducto sets
    // its hints on columns 0 to 2 by index. The stored key has no field name, heading or width.
    d.columnas = {
        Columna(TipoColumna::Clave, prefijo + QStringLiteral("_Clave"), QStringLiteral("Clave"), 690, largoClave),
        Columna(TipoColumna::Texto, prefijo + QStringLiteral("_Descripcion"), QStringLiteral("Descripción"), 6060,
                largoDescripcion, true),
        Columna(TipoColumna::Activo, prefijo + QStringLiteral("_Activo"), QStringLiteral("Vigente"), 570, 0),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 2),
    };
    // Names are built from the prefix, so "TIP" gives TIP_Clave, TIP_ClaveOLD, TIP_Descripcion and
    // TIP_Activo, while Accion and orden go without it. The 30 declared for the description
    // matches the cell length TipoProducto passes.
    d.parametros = {
        Parametro(QStringLiteral("Accion"), FuenteParametro::Accion),
        Parametro(prefijo + QStringLiteral("_Clave"), FuenteParametro::Clave),
        Parametro(prefijo + QStringLiteral("_ClaveOLD"), FuenteParametro::ClaveAnterior),
        Parametro(prefijo + QStringLiteral("_Descripcion"), FuenteParametro::Columna, 1, 30),
        Parametro(prefijo + QStringLiteral("_Activo"), FuenteParametro::Activo),
        Parametro(QStringLiteral("orden"), FuenteParametro::Orden),
    };
}

} // namespace

QString Lineas(const QStringList& partes)
{
    // No break follows the last part; a single part comes back unchanged and an empty list gives
    // an empty string.
    return partes.join(QStringLiteral("\r\n"));
}

DefinicionCatalogo TipoProducto()
{
    DefinicionCatalogo d = InicioCatalogo("frmTipoProducto", QStringLiteral("Mantenimiento a GENEROS de PRODUCTOS"),
                                          3250, "GEN_TipoProducto", "GEN_SP_TipoProducto");
    // Must run before the lines below, which index d.columnas. The key cell takes three
    // characters, so its width alone does not hold keys to 99; limiteClave carries that bound.
    columnasBasicas(d, QStringLiteral("TIP"), 3, 30);
    d.columnas[0].pista = QStringLiteral("Clave de 1 a 99.");
    d.columnas[0].pistaConValor = QStringLiteral("Clave de 1 a 99 o <F2>Para modificar el contenido de la celda.");
    d.columnas[1].pista = QStringLiteral("Descripción: de 1 a 30 caracteres.");
    d.columnas[1].pistaConValor =
        QStringLiteral("Descripción: de 1 a 30 caracteres o <F2>Para modificar el contenido de la celda.");
    d.columnas[2].pista = QStringLiteral("Indique si el Género de Producto se encuentra vigente dentro del sistema.");
    d.limiteClave = 99;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 99, Verifique...");
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el Género de Producto "));
    d.faltaDescripcion = Mensaje(QString(38, u' ') + QStringLiteral("\r\nDebe teclear descripción, verifique..."));
    d.referencia = Mensaje(Lineas({QStringLiteral("El Género de Producto NO PUEDE  ser"),
                                   QStringLiteral("modificada o eliminada  ya  que los"),
                                   QStringLiteral("o alguno de los PRODUCTOS hacen referencia a él.")}));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el Género de Producto ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron Tipos de Productos, desea SALIR del programa ?");
    d.busqueda = CamposBusqueda(QStringLiteral("Catálogo de Géneros de Productos"), QStringLiteral("GEN_TipoProducto"),
                                QStringLiteral("TIP_Clave"), QStringLiteral("TIP_Descripcion"), 2);
    d.busqueda.TipoFldCve = 1;
    // One hint for each visible column, in column order; the hidden stored key comes last and
    // needs none.
    d.pistasFoco = {QStringLiteral("Clave de 1 a 99."), QStringLiteral("Descripción: de 1 a 30 caracteres"),
                    QStringLiteral("Indique si es el Género de Producto se encuentra vigente en el sistema")};
    d.ventanaImpresion = QStringLiteral("frmCatTipoProducto");
    d.opcionImpresion = QStringLiteral("GENEROS2");
    return d;
}

DefinicionImpresion CatTipoProducto()
{
    DefinicionImpresion d;
    // Fills d in place, so the report title is set after it.
    InicioImpresion(d, "frmCatTipoProducto", QStringLiteral("Catálogo de GENEROS DE PRODUCTOS"), 3300, "RtxtTIP",
                    QStringLiteral("Género:"), "GEN_TipoProducto", "TIP");
    d.tituloReporte = QStringLiteral("CATALOGO DE GENEROS DE PRODUCTOS al ");
    return d;
}

} // namespace talvero::Catalogos
