// The beginnings of the catalog definitions (see definiciones_inicio.h).
#include "catalogs/definiciones_inicio.h"

namespace talvero::Catalogos {

// Sets the fields that identify the catalog; the others keep the defaults of DefinicionCatalogo
// until the caller fills in columns, parameters and texts.
DefinicionCatalogo InicioCatalogo(const char* ventana, const QString& titulo, int tema, const char* tabla,
                                  const char* procedimiento)
{
    DefinicionCatalogo d;
    d.ventana = QString::fromLatin1(ventana);
    d.titulo = titulo;
    d.temaAyuda = tema;
    d.tabla = QString::fromLatin1(tabla);
    d.procedimiento = QString::fromLatin1(procedimiento);
    return d;
}

// Fills the caller's definition in place and leaves the report title and options to it. The prefix
// gives four names: "AGP" makes the condition "AGP_clave <> 0" and the columns AGP_Clave,
// AGP_Descripcion and AGP_Activo.
void InicioImpresion(DefinicionImpresion& d, const char* ventana, const QString& titulo, int tema, const char* caja,
                     const QString& etiqueta, const char* tabla, const char* prefijo, const char* descripcion)
{
    const QString p = QString::fromLatin1(prefijo);
    d.ventana = QString::fromLatin1(ventana);
    d.titulo = titulo;
    d.temaAyuda = tema;
    d.cajaClaves = QString::fromLatin1(caja);
    d.etiquetaClaves = etiqueta;
    d.tabla = QString::fromLatin1(tabla);
    d.condicionInicial = p + QStringLiteral("_clave <> 0");
    d.columnaClave = p + QStringLiteral("_Clave");
    d.columnaDescripcion = p + u'_' + QString::fromLatin1(descripcion);
    d.columnaActivo = p + QStringLiteral("_Activo");
}

} // namespace talvero::Catalogos
