// The asset register's grid catalogs (see catalogos_activos.h): what groups, sub-groups and
// locations say of their own. A group or sub-group that assets carry is not deleted, and a key
// change that sub-groups or assets carry needs the user's word; the procedures (procedures.cpp)
// then carry the new key to all of them in the save's transaction.
#include "assets/catalogos_activos.h"

#include "catalogs/catalogos_definiciones.h"
#include "catalogs/impresioncatalogo.h"
#include "core/platform/printer.h"
#include "catalogs/procedures.h"
#include "core/db/referencias.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::CatalogosActivos {

namespace {

// A tree level of the asset classification: groups (1) or the sub-groups of one group (2).
struct NivelActivo {
    // The prefix makes the level's column names: "LIN" gives LIN_Clave and LIN_Descripcion, "SLI"
    // gives SLI_Clave and SLI_Descripcion. The name goes into titles, hints and messages as it
    // stands, so it has to read well in the middle of a sentence.
    QString tabla, prefijo, nombre; // "GEN_Grupo", "LIN", "Grupos de Activos"
    QString ventana, procedimiento; // "frmActivo_Grupo", "GEN_SP_Grupo"
};
// Any n other than 1 gives the sub-groups; there is no range check, so callers pass 1 or 2.
NivelActivo nivelActivo(int n)
{
    return n == 1 ? NivelActivo{QStringLiteral("GEN_Grupo"), QStringLiteral("LIN"), QStringLiteral("Grupos de Activos"),
                                QStringLiteral("frmActivo_Grupo"), QStringLiteral("GEN_SP_Grupo")}
                  : NivelActivo{QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI"),
                                QStringLiteral("SubGrupos de Activos"), QStringLiteral("frmActivo_SubGrupo"),
                                QStringLiteral("GEN_SP_SGrupo")};
}

// The columns and values that identify one row of the level. The caller supplies the key, because
// the stored key and the one now typed in the grid may differ. Sub-group 12 of group 3 gives
// LIN_Clave = 3, SLI_Clave = 12; group 3 gives LIN_Clave = 3 alone.
QList<db::ValorColumna> filaDe(int n, CatalogoRejilla& cat, int clave)
{
    QList<db::ValorColumna> fila;
    // A sub-group key counts only within its group, so the group key, the grid's first parent
    // value, has to be part of the condition. Without it, sub-group 12 of another group would
    // match too.
    if (n == 2) fila << db::ValorColumna{QStringLiteral("LIN_Clave"), cat.Padres().value(0)};
    fila << db::ValorColumna{nivelActivo(n).prefijo + QStringLiteral("_Clave"), clave};
    return fila;
}

// Tells whether at least one asset carries the row. INV_Activo uses the same column names as the
// catalog tables, so the list from filaDe serves as the condition unchanged. The list must not be
// empty, or the WHERE would have nothing after it.
bool hayActivos(const QList<db::ValorColumna>& fila)
{
    QStringList condiciones;
    QVariantList valores;
    for (const db::ValorColumna& c : fila) {
        condiciones << c.columna + QStringLiteral(" = ?");
        valores << c.valor;
    }
    // For a sub-group the text becomes "SELECT 1 FROM INV_Activo WHERE LIN_Clave = ? AND SLI_Clave
    // = ? LIMIT 1". Names go into the text and values are bound in the same order, which is why
    // the loop above fills both lists together. One row is enough for the answer.
    return !gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Activo WHERE %1 LIMIT 1")
                             .arg(condiciones.join(QStringLiteral(" AND "))),
                         valores)
                .eof();
}

// True lets the write go on. The question appears only when a stored key really changes and other
// rows refer to it; the cheap comparisons come first, so an ordinary edit of the description runs
// no query here.
bool confirmaCambioDeClave(int n, CatalogoRejilla& cat, int r)
{
    const int anterior = cat.ClaveGuardadaDe(r), clave = cat.ClaveDe(r);
    // A stored key of 0 means there is no earlier key to carry over, and an equal key means only
    // other columns changed.
    if (anterior == 0 || anterior == clave) return true;
    // The related rows still carry the old key at this point, so the search must use it and not
    // the new one.
    const QList<db::ValorColumna> fila = filaDe(n, cat, anterior);
    if (!db::TieneReferencias(gCnn, nivelActivo(n).tabla, fila)) return true;
    // A group names the company's captions of the product levels below the first; a sub-group
    // names the assets.
    const QString relacionados = n == 1 ? QStringLiteral("%1, %2, %3 y Productos")
                                              .arg(Parametros.NombreNivelProducto(2), Parametros.NombreNivelProducto(3),
                                                   Parametros.NombreNivelProducto(4))
                                        : QStringLiteral("Activos");
    // The captions are inserted last, so a percent sign and digit inside one of them is not taken
    // for a marker of this text. The second button, No, is the default, and any answer but Yes
    // stops the change.
    return MsgBox(
               QStringLiteral(
                   "La clave %1 sera cambiada por la clave %2 y todos los datos que se relacionen con dicha clave (%3). "
                   "¿DESEA REALIZAR EL CAMBIO? ")
                   .arg(anterior)
                   .arg(clave)
                   .arg(relacionados),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("CAMBIO")) == vbYes;
}

// True lets the delete go on. The check for assets comes before the question, so the user is not
// asked to confirm something that would then be refused.
bool confirmaBaja(int n, CatalogoRejilla& cat, int r)
{
    // The stored key wins over the typed one: if the clerk typed 8 over a stored 5 and then
    // deletes, the assets to look for are those of 5. The typed key serves only when the stored
    // one is 0.
    const int clave = cat.ClaveGuardadaDe(r) ? cat.ClaveGuardadaDe(r) : cat.ClaveDe(r);
    if (hayActivos(filaDe(n, cat, clave))) {
        MsgBox(
            n == 1
                ? QStringLiteral(
                      "El Grupo seleccionado no puede ser eliminado ya que existen productos registrados en este grupo. "
                      "Si desea eliminarlo, tendra que cambiar o quitar el Grupo de los productos relacionados.")
                : QStringLiteral(
                      "El SubGrupo seleccionado no puede ser eliminado ya que existen activos registrados en este "
                      "subgrupo. Si desea eliminarlo, tendra que cambiar o quitar el SubGrupo de los activos "
                      "relacionados."),
            vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // Only a group gets the further question below, since its text warns about the sub-groups that
    // depend on the key.
    if (n == 2) return true;
    return MsgBox(
               QStringLiteral(
                   "La clave %1 va a ser eliminada incluyendo los datos de Sub Grupos que se relacionan con dicha clave. "
                   "¿DESEA ELIMINAR EL REGISTRO? ")
                   .arg(clave),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("BORRAR")) == vbYes;
}

// Builds the definition of both levels from nivelActivo(n). What differs for a sub-group is the
// parent column LIN_Clave, which must appear consistently in the table codes, the search and the
// count query.
DefinicionCatalogo nivel(int n)
{
    const NivelActivo v = nivelActivo(n);
    DefinicionCatalogo d;
    d.ventana = v.ventana;
    d.titulo = QStringLiteral("Mantenimiento de ") + v.nombre;
    d.temaAyuda = 9100;
    d.procedimiento = v.procedimiento;
    d.tabla = v.tabla;
    Catalogos::TablaCodigos t{v.prefijo, {}, 4, 50, 6060, 50, {}};
    if (n == 2) t.padres << QStringLiteral("LIN_Clave");
    // The parent column has to be in t before this call, and the call has to come before the
    // hints, which index d.columnas[0] to d.columnas[2].
    Catalogos::ColumnasCodigos(d, t);
    // Starts with a space and continues the sentence, so the hints it is joined to are written
    // without their final point.
    const QString conF2 = QStringLiteral(" o <F2>Para modificar el contenido de la celda.");
    d.columnas[0].pista = QStringLiteral("Clave de 1 a 9999.");
    d.columnas[0].pistaConValor = QStringLiteral("Clave de 1 a 9999") + conF2;
    d.columnas[1].pista = QStringLiteral("Descripción: de 1 a 50 caracteres.");
    d.columnas[1].pistaConValor = QStringLiteral("Descripción: de 1 a 50 caracteres") + conF2;
    d.columnas[2].pista =
        QStringLiteral("Indique si el registro de ") + v.nombre + QStringLiteral(" se encuentra vigente.");
    // Copies the third column's hint, so it must stay after the assignment of that hint.
    d.pistasFoco = {QStringLiteral("Clave de 1 a 9999."), QStringLiteral("Descripción: de 1 a 50 caracteres"),
                    d.columnas[2].pista};
    // The same limit is written out in the key hints above and in the message below; a change of
    // one needs all of them.
    d.limiteClave = 9999;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 9999, Verifique...");
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el registro de ") + v.nombre + QStringLiteral(" con clave "));
    d.faltaDescripcion = Mensaje(QString(38, u' ') + QStringLiteral("\r\nDebe teclear descripción, verifique..."));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el registro de ") + v.nombre + QStringLiteral(" con clave  ");
    d.preguntaSalirVacio =
        QStringLiteral("No se registraron ") + v.nombre + QStringLiteral(", desea SALIR del programa ?");
    d.referencia = Mensaje(
        n == 1
            ? QStringLiteral(
                  "El registro de Grupos de Activos seleccionado no puede ser eliminado ya que tiene SubGrupos "
                  "registrados(as). Si desea eliminar el registro de Grupo, tendra que eliminar primero los registros de "
                  "SubGrupos relacionados.")
            : QStringLiteral(
                  "El registro de SubGrupos de Activos seleccionado no puede ser modificado o eliminado ya que tiene "
                  "Activos registrados."));
    d.errores.referenciaEnGuardado = false;
    // Assigns the whole search object, so the single fields below must be set after it or they
    // would be lost.
    d.busqueda = CamposBusqueda(QStringLiteral("Catálogo de ") + v.nombre, v.tabla,
                                v.prefijo + QStringLiteral("_Clave"), v.prefijo + QStringLiteral("_Descripcion"), 3);
    d.busqueda.TipoFldCve = 1;
    d.busqueda.FldFind = n;
    if (n == 2) d.busqueda.FldSCve = QStringLiteral("LIN_Clave");
    const QString clave = v.prefijo + QStringLiteral("_Clave");
    // For sub-groups this gives "SELECT COUNT(SLI_Clave) AS REGISTROS, MAX(SLI_Clave) as ULTCLAVE
    // FROM GEN_SubGrupo WHERE LIN_Clave = ? AND SLI_Clave <> 0", with one value to bind, the group
    // key; for groups there is none. Key 0 is left out of both figures, and with no rows the
    // maximum is NULL.
    d.consultaConteo = QStringLiteral("SELECT COUNT(%1) AS REGISTROS, MAX(%1) as ULTCLAVE FROM %2 WHERE %3%1 <> 0")
                           .arg(clave, v.tabla, n == 2 ? QStringLiteral("LIN_Clave = ? AND ") : QString());
    // A refused key change or Baja counts as a failed write: the stored key shows again and the
    // row stays.
    d.antesDeEscribir = [n](CatalogoRejilla& cat, int r, int accion) {
        // Action 4 is the delete; every other action goes through the key check, which answers
        // true at once for a row without a stored key or with an unchanged one. The level is
        // captured by value because the function is called after nivel has returned.
        const bool sigue = accion == 4 ? confirmaBaja(n, cat, r) : confirmaCambioDeClave(n, cat, r);
        if (!sigue) cat.MarcaErrorGuardar();
        return sigue;
    };
    return d;
}

} // namespace

DefinicionCatalogo Grupo()
{
    return nivel(1);
}

DefinicionCatalogo SubGrupo()
{
    return nivel(2);
}

// Spells out its own columns and parameters. Column positions matter throughout: 0 key, 1
// description, 2 person responsible, 3 stored key. The parameters, the hints and the extra sort
// column refer to them by number.
DefinicionCatalogo Ubicaciones()
{
    DefinicionCatalogo d;
    d.ventana = QStringLiteral("frmUbicaciones");
    d.titulo = QStringLiteral("Mantenimiento a Tipos de UBICACIONES");
    d.temaAyuda = 9675;
    d.tabla = QStringLiteral("INV_Ubicaciones");
    d.procedimiento = QStringLiteral("ACT_SP_Ubicaciones");
    d.columnas = {
        Columna(TipoColumna::Clave, QStringLiteral("UBI_Clave"), QStringLiteral("Clave"), 900, 6),
        Columna(TipoColumna::Texto, QStringLiteral("UBI_Descripcion"), QStringLiteral("Descripción"), 4500, 50, true),
        Columna(TipoColumna::Texto, QStringLiteral("UBI_Responsable"), QStringLiteral("Responsable"), 4500, 60, true),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 6),
    };
    // The order is a contract with registraProcedimientoUbicaciones, which counts these from 0:
    // description 3, person responsible 4, sort order 5. Inserting or moving one here means
    // changing the numbers there. The 1 and 2 inside the entries are grid columns, and 50 and 60
    // repeat those columns' lengths.
    d.parametros = {Parametro(QStringLiteral("Accion"), FuenteParametro::Accion),
                    Parametro(QStringLiteral("UBI_Clave"), FuenteParametro::Clave),
                    Parametro(QStringLiteral("UBI_ClaveOLD"), FuenteParametro::ClaveAnterior),
                    Parametro(QStringLiteral("UBI_Descripcion"), FuenteParametro::Columna, 1, 50),
                    Parametro(QStringLiteral("UBI_Responsable"), FuenteParametro::Columna, 2, 60),
                    Parametro(QStringLiteral("orden"), FuenteParametro::Orden)};
    // Three sets of hints, each with its own limits: on entering a cell, on coming from another
    // row, and when the grid takes the focus.
    const QString conF2 = QStringLiteral(" o <F2> Para modificar el contenido de la celda.");
    d.columnas[0].pista = QStringLiteral("Clave de 1 a 999.");
    d.columnas[0].pistaConValor = QStringLiteral("Clave de 1 a 999") + conF2;
    d.columnas[1].pista = QStringLiteral("Descripción: de 1 a 20 caracteres.");
    d.columnas[1].pistaConValor = QStringLiteral("Descripción: de 1 a 20 caracteres") + conF2;
    d.columnas[2].pista = d.columnas[2].pistaConValor = QStringLiteral("Responsable: Capturar el Nombre de la Persona");
    d.columnas[0].pistaRenglon = QStringLiteral("Clave de 1 a 999999.");
    d.columnas[0].pistaRenglonConValor = QStringLiteral("Clave de 1 a 999999") + conF2;
    d.columnas[1].pistaRenglon = QStringLiteral("Descripción: de 1 a 40 caracteres.");
    d.columnas[1].pistaRenglonConValor =
        QStringLiteral("Descripción: de 1 a 20 caracteres o <F2>Para modificar el contenido de la celda.");
    // Reuses the hint set above for the same column, so it must come after it.
    d.columnas[2].pistaRenglon = d.columnas[2].pistaRenglonConValor = d.columnas[2].pista;
    d.pistasFoco = {QStringLiteral("Clave de 1 a 999999."), QStringLiteral("Descripción: de 3 a 40 caracteres"),
                    QStringLiteral("Responsable: de 3 a 40 caracteres")};
    d.columnas[2].falta = Mensaje(QStringLiteral("Debe capturar un Responsable para esta ubicación, verifique..."));
    // Keys are proposed up to 999; above it the clerk types one, up to the column's 999999.
    d.limiteClave = 999999;
    d.limitePropuesta = 999;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 999999, Verifique...");
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO esa clave "));
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear Descripción, verifique..."));
    d.referencia = Mensaje(
        QStringLiteral("LA Ubicación NO PUEDE  ser\r\nmodificado o eliminado  ya  que \r\n algun documento hace "
                       "referencia a ella."));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR la Ubicación ");
    d.preguntaSalir = Mensaje(QStringLiteral("Desea SALIR del la captura de Ubicaciones?"),
                              vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("SALIR"));
    d.preguntaSalirVacio = QStringLiteral("No se registraron Ubicaciones, desea SALIR del programa ?");
    d.estiloSalirVacio = vbYesNo + vbExclamation;
    d.tituloSalirVacio = QStringLiteral("ADVERTENCIA");
    d.busqueda = CamposBusqueda(QStringLiteral("Catálogo de Ubicaciones"), QStringLiteral("INV_Ubicaciones"),
                                QStringLiteral("UBI_Clave"), QStringLiteral("UBI_Descripcion"), 3);
    d.busqueda.TipoFldCve = 1;
    d.leeAlActivar = true;
    // Column 2 is the person responsible; the same number means that order in ImprimeUbicaciones,
    // and the stored procedure names UBI_Responsable as its third order.
    d.columnaOrdenExtra = 2;
    d.pistaOrdenExtra = QStringLiteral("Click para ordenar por responsable");
    d.pistaOrdenDescripcion = QStringLiteral("Click para ordenar por Descripción");
    // Prints in the order chosen in the grid at that moment. The printer is also looked up on each
    // call, not when the definition is built.
    d.imprime = [](CatalogoRejilla& cat) { ImprimeUbicaciones(cat.OrdenElegido(), sPrinter()); };
    return d;
}

DefinicionImpresion ImpresionUbicaciones()
{
    DefinicionImpresion d;
    d.ventana = QStringLiteral("frmUbicaciones");
    d.titulo = QStringLiteral("Mantenimiento a Tipos de UBICACIONES");
    d.tabla = QStringLiteral("INV_Ubicaciones");
    d.condicionInicial = QStringLiteral("UBI_Clave <> 0");
    d.columnaClave = QStringLiteral("UBI_Clave");
    d.columnaDescripcion = QStringLiteral("UBI_Descripcion");
    d.tituloReporte = QStringLiteral("CATALOGO DE UBICACIONES al ");
    d.relojDeArena = true;
    d.sinRenglones = SinRenglones::Aviso;
    d.margen = 33;
    d.encabezado = QStringLiteral(
        "Clave      Descripción                                Responsable                             ");
    // As long as a full line of the mask below: 4 + 4 + 40 + 3 + 43 = 94.
    d.raya = QString(94, u'-');
    // A Print Using mask: a pair of backslashes with n spaces between them is a text field n + 2
    // wide, so 38 gives 40 for the description and 41 gives 43 for the person responsible. Each
    // doubled backslash in the source is a single character.
    d.mascara =
        QStringLiteral("####    \\") + Espacios(38) + QStringLiteral("\\   \\") + Espacios(41) + QStringLiteral("\\");
    // The values must come in the order of the mask's fields: key, description, person
    // responsible. They are read by column name, so the query has to return all three.
    d.valores = [](const db::Recordset& rs) {
        return PrintValues{PrintValue(rs.value(QStringLiteral("UBI_Clave"))),
                           PrintValue(rs.value(QStringLiteral("UBI_Descripcion"))),
                           PrintValue(rs.value(QStringLiteral("UBI_Responsable")))};
    };
    d.totalTrasCancelar = true;
    return d;
}

ImpresionCatalogo::Resultado ImprimeUbicaciones(int orden, PrinterControl& impresora, const QDate& hoy)
{
    const ImpresionCatalogo impresion(ImpresionUbicaciones());
    // Order 1 sorts by description, 2 by person responsible, and any other number by key. The key
    // follows as second column so that rows with equal text come out in a fixed order.
    const QString columna = orden == 1   ? QStringLiteral("UBI_Descripcion, UBI_Clave")
                            : orden == 2 ? QStringLiteral("UBI_Responsable, UBI_Clave")
                                         : QStringLiteral("UBI_Clave");
    // The parameter list is empty because the definition's condition, UBI_Clave <> 0, has no
    // marker to bind.
    return impresion.ImprimeConsulta(impresion.ConsultaOrdenada(columna), {}, impresora, hoy);
}

// Must run before the catalog first saves: the definition knows the procedure only by its name, so
// the name registered here and d.procedimiento in Ubicaciones have to be the same text.
void registraProcedimientoUbicaciones()
{
    TablaProcedimiento t;
    t.tabla = QStringLiteral("INV_Ubicaciones");
    t.clave = QStringLiteral("UBI_Clave");
    t.descripcion = QStringLiteral("UBI_Descripcion");
    // Positions in the parameter list of Ubicaciones, counted from 0. The action, the key and the
    // old key take 0 to 2, so the description is 3, the person responsible 4 and the order 5.
    t.argOrden = 5;
    t.tercerOrden = QStringLiteral("UBI_Responsable");
    t.valores = {{QStringLiteral("UBI_Descripcion"), 3}, {QStringLiteral("UBI_Responsable"), 4}};
    db::registerProcedure(QStringLiteral("ACT_SP_Ubicaciones"), ProcedimientoCatalogo(t));
}

} // namespace talvero::CatalogosActivos
