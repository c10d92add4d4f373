// The product code tables edited as grid catalogs, as differences from the genres: groupers
// and units of measure, and their printouts. The classification tree is catalogos_lineas.cpp.
#include "catalogs/catalogos_definiciones.h"
#include "catalogs/definiciones_inicio.h"

#include "core/platform/ui.h"

namespace talvero::Catalogos {

namespace {

// A product code table's texts that follow one pattern: the key range in the hints and the
// limit, the description's length, the names in the duplicate, Baja, 547, close and search texts.
struct TextosTabla {
    // The highest key the catalog takes. textos puts this one number in the key hints, in
    // limiteClave and in the limit's text, so the three agree.
    int limite;
    // Written with its article and in lower case, because it stands in the middle of sentences. It
    // must not be empty: textos raises its first letter to upper case.
    QString elemento;    // "el Agrupador de Productos", "la unidad"
    QString referidoPor; // "PRODUCTOS", "CLIENTES"
    QString vacio;       // closing an empty catalog
    QString encabezado;  // search heading
    QString vigente;     // the in-use hint on reaching the cell
    QString vigenteFoco; // the in-use hint when the grid gains the focus
};

// Fills the hints and messages of a catalog whose columns already exist: it writes to columnas[0],
// [1] and [2], so ColumnasCodigos has to run first. Texts go by position there: 0 is the key, 1
// the description, 2 the in-use mark. A limit of 999 gives "Clave de 1 a 999." for an empty key
// cell and the same range followed by the F2 hint for a filled one.
void textos(DefinicionCatalogo& d, const TextosTabla& t, int largoDescripcion)
{
    const QString limite = QString::number(t.limite);
    const QString rango = QStringLiteral("Clave de 1 a ") + limite;
    const QString descripcion = QStringLiteral("Descripción: de 1 a %1 caracteres").arg(largoDescripcion);
    const QString conF2 = QStringLiteral(" o <F2>Para modificar el contenido de la celda.");
    d.columnas[0].pista = rango + u'.';
    d.columnas[0].pistaConValor = rango + conF2;
    d.columnas[1].pista = descripcion + u'.';
    d.columnas[1].pistaConValor = descripcion + conF2;
    d.columnas[2].pista = t.vigente;
    d.limiteClave = t.limite;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de ") + limite + QStringLiteral(", Verifique...");
    // A copy is capitalised for the message that begins with the name, "la unidad" becoming "La
    // unidad"; the texts that use the name further on keep t.elemento as it was given.
    QString elemento = t.elemento;
    elemento[0] = elemento.at(0).toUpper();
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO ") + t.elemento + u' ');
    d.faltaDescripcion = Mensaje(QString(38, u' ') + QStringLiteral("\r\nDebe teclear descripción, verifique..."));
    d.referencia = Mensaje(
        Lineas({elemento + QStringLiteral(" NO PUEDE  ser"), QStringLiteral("modificada o eliminada  ya  que los"),
                QStringLiteral("o alguno de los ") + t.referidoPor + QStringLiteral(" hacen referencia a él.")}));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR ") + t.elemento + u' ';
    d.preguntaSalirVacio = t.vacio;
    d.busqueda.FldEnca = t.encabezado;
    d.busqueda.TipoFldCve = 1;
    // One hint per visible column, in column order, for the moment the grid gains the focus. The
    // last one has its own wording, apart from the hint on reaching the cell.
    d.pistasFoco = {rango + u'.', descripcion, t.vigenteFoco};
}

} // namespace

// Builds the grid's columns and the parameters of the procedure that writes a row. The column
// order is a contract: textos sets hints by index, and the description parameter below reads
// column 1, so a column put in between would shift both.
void ColumnasCodigos(DefinicionCatalogo& d, const TablaCodigos& t)
{
    const QString p = t.prefijo + u'_';
    // The procedure's parameters may use another prefix than the columns; an empty one falls back
    // to the column prefix. UnidadINV gives "UNI" and "uni", hence the column UNI_Clave and the
    // parameter uni_Clave; AgrupProducto gives none, so both are AGP_Clave.
    const QString q = (t.prefijoParametros.isEmpty() ? t.prefijo : t.prefijoParametros) + u'_';
    d.columnas = {
        Columna(TipoColumna::Clave, p + QStringLiteral("Clave"), QStringLiteral("Clave"), 690, t.largoClave),
        Columna(TipoColumna::Texto, p + QStringLiteral("Descripcion"), QStringLiteral("Descripción"),
                t.anchoDescripcion, t.largoDescripcion, true),
        Columna(TipoColumna::Activo, p + QStringLiteral("Activo"), QStringLiteral("Vigente"), 570, 0),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, t.largoClave),
    };
    d.parametros = {Parametro(QStringLiteral("Accion"), FuenteParametro::Accion),
                    Parametro(q + QStringLiteral("Clave"), FuenteParametro::Clave),
                    Parametro(q + QStringLiteral("ClaveOLD"), FuenteParametro::ClaveAnterior)};
    // Parent keys are added from the last to the first: with two parents, index 1 goes before
    // index 0. Without parents the loop starts at -1 and adds nothing, as in the two catalogs
    // below.
    for (int i = int(t.padres.size()) - 1; i >= 0; --i)
        d.parametros << Parametro(t.padres.at(i), FuenteParametro::Padre, i);
    d.parametros << Parametro(q + QStringLiteral("Descripcion"), FuenteParametro::Columna, 1, t.largoParametro)
                 << Parametro(q + QStringLiteral("Activo"), FuenteParametro::Activo)
                 << Parametro(QStringLiteral("orden"), FuenteParametro::Orden);
}

DefinicionCatalogo AgrupProducto()
{
    DefinicionCatalogo d =
        InicioCatalogo("frmAgrupProducto", QStringLiteral("Mantenimiento a AGRUPADORES de PRODUCTOS"), 3050,
                       "GEN_AgrupadorProducto", "GEN_SP_AgrupadorProducto");
    // The description's length, 30, is given here for the column and again to textos for the hint;
    // change them together. The four-digit key likewise goes with the limit 9999.
    ColumnasCodigos(d, {QStringLiteral("AGP"), {}, 4, 30, 6060, 30, {}});
    textos(d,
           {9999, QStringLiteral("el Agrupador de Productos"), QStringLiteral("PRODUCTOS"),
            QStringLiteral("No se registraron Agrupadores de Productos, desea SALIR del programa ?"),
            QStringLiteral("Catálogo de Agrupadores de Productos"),
            QStringLiteral("Indique si el Agrupador de Productos se encuentra vigente dentro del sistema."),
            QStringLiteral("Indique si es el Agrupador de Productos se encuentra vigente en el sistema")},
           30);
    d.busqueda.DabaseName = QStringLiteral("GEN_AgrupadorProducto");
    d.busqueda.FldName = QStringLiteral("AGP_Descripcion");
    d.busqueda.FldCve = QStringLiteral("AGP_Clave");
    d.busqueda.FldCveMaxLen = 2;
    // The same window name that CatAgrupProducto gives to its printout; a change has to be made in
    // both.
    d.ventanaImpresion = QStringLiteral("FrmCatAgrupProducto");
    d.opcionImpresion = QStringLiteral("AGRUPP2");
    return d;
}

DefinicionCatalogo UnidadINV()
{
    DefinicionCatalogo d =
        InicioCatalogo("frmUNIDADINV", QStringLiteral("Mantenimiento a UNIDADES de MEDIDA de INVENTARIOS"), 3400,
                       "GEN_unidad", "GEN_SP_unidad");
    // The description column takes 20 characters, the length textos also receives, and the
    // three-digit key goes with the limit 999.
    ColumnasCodigos(d, {QStringLiteral("UNI"), QStringLiteral("uni"), 3, 20, 6060, 30, {}});
    textos(d,
           {999, QStringLiteral("la unidad"), QStringLiteral("CLIENTES"),
            QStringLiteral("No se registraron unidades, desea SALIR del programa ?"),
            QStringLiteral("Catálogo de Unidades de Inventario"),
            QStringLiteral("Indique si la unidad se encuentra activa dentro del sistema."),
            QStringLiteral("Indique si es la unidad se encuentra activa en el sistema")},
           20);
    // Counts the units and finds the highest key in one query, leaving out key 0, which the
    // printout's initial condition leaves out too.
    d.consultaConteo = QStringLiteral(
        "SELECT COUNT(uni_CLAVE) AS REGISTROS, MAX(uni_CLAVE) as ULTCLAVE FROM GEN_unidad WHERE uni_CLAVE <> 0");
    d.busqueda.DabaseName = QStringLiteral("GEN_unidad");
    d.busqueda.FldName = QStringLiteral("uni_Descripcion");
    d.busqueda.FldCve = QStringLiteral("uni_Clave");
    d.busqueda.FldCveMaxLen = 3;
    // Other windows and workstations add units while this one is open: it reads the table
    // again every time it becomes the active window.
    d.leeAlActivar = true;
    // Has to stay equal to the window name set in CatUnidadINV.
    d.ventanaImpresion = QStringLiteral("frmCatUnidadINV");
    d.opcionImpresion = QStringLiteral("UNIDINV2");
    return d;
}

DefinicionImpresion CatAgrupProducto()
{
    DefinicionImpresion d;
    // InicioImpresion derives the column names from "AGP" and leaves out key 0, so what follows is
    // just what this printout has of its own.
    InicioImpresion(d, "FrmCatAgrupProducto", QStringLiteral("Catálogo de AGRUPADORES DE PRODUCTOS"), 3050, "RtxtTIP",
                    QStringLiteral("Agrupador:"), "GEN_AgrupadorProducto", "AGP");
    d.tituloReporte = QStringLiteral("CATALOGO DE AGRUPADORES DE PRODUCTOS al ");
    d.relojDeArena = true;
    d.sinRenglones = SinRenglones::Aviso;
    return d;
}

DefinicionImpresion CatUnidadINV()
{
    DefinicionImpresion d;
    // The hourglass and the no-rows behaviour are not set here, so this printout keeps the
    // defaults of DefinicionImpresion for both.
    InicioImpresion(d, "frmCatUnidadINV", QStringLiteral("Catálogo de UNIDADES de MEDIDA"), 3450, "RtxtUNI",
                    QStringLiteral("Unidad:"), "GEN_Unidad", "UNI");
    d.tituloReporte = QStringLiteral("CATALOGO DE UNIDADES DE MEDIDA DE INVENTARIO al ");
    return d;
}

} // namespace talvero::Catalogos
