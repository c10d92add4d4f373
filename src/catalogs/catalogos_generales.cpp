/*
 * Builds the definitions of the catalogs for warehouses, origins and destinations, movement types,
 * currencies, taxes and alternate budget items. Each builder starts from InicioCatalogo, lists
 * columns and procedure parameters, takes the shared texts from comunes and then sets its own, so
 * a later assignment replaces an earlier one. Parameters, hints and hooks refer to columns by
 * position, which ties them to the order of the column list. The hooks are stored now and run
 * later, when the grid calls them. The currency hooks also share a flag, kept in the definition's
 * estado, that tells whether a base currency is marked.
 */
#include "catalogs/catalogos_generales.h"
#include "catalogs/catalogos_definiciones.h"
#include "catalogs/definiciones_inicio.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Catalogos {

namespace {

const QString kAyudaRejilla = QStringLiteral(
    "OPRIMA...<Ins>Para insertar renglón, <Supr>para borrarlo o <F2>para modificar el contenido de la celda.");
const QString kSinDatos = QStringLiteral("El renglón que trata de ELIMINAR NO TIENE DATOS...");
// Starts with a blank because it is appended to hints that end in "<F2>"; columnaClave cuts that
// blank off for the windows that write the two together.
const QString kF2 = QStringLiteral(" Para modificar el contenido de la celda.");
// Key of the entry in the definition's estado where TipoMoneda's hooks record whether a base
// currency is marked; HayMonedaBase reads it.
const QString kMonedaBase = QStringLiteral("HayMonedaBase");

// Adds the two hints to a basic column. When no hint for a filled cell is given, the plain one
// serves for both, so the flag columns pass theirs once; with neither given, both stay empty.
ColumnaCatalogo columna(TipoColumna tipo, const char* campo, const QString& encabezado, int ancho, int largo,
                        bool requerida, const QString& pista = {}, const QString& pistaConValor = {})
{
    ColumnaCatalogo c = Columna(tipo, QString::fromLatin1(campo), encabezado, ancho, largo, requerida);
    c.pista = pista;
    c.pistaConValor = pistaConValor.isEmpty() ? pista : pistaConValor;
    return c;
}

// A parameter fed from the cell at index `columna` of d.columnas. The index is a position, not a
// name: a column inserted earlier in the list shifts it, and the wrong cell would be sent without
// any error at compile time. The numeric parameters pass 0 as `largo`.
ParametroCatalogo texto(const char* nombre, int columna, int largo)
{
    return Parametro(QString::fromLatin1(nombre), FuenteParametro::Columna, columna, largo);
}

// The column stays at -1 for sources that need no cell named. TipoEntradaSalida has three columns
// of type Activo, so it passes 3, 4 and 5 to tell them apart.
ParametroCatalogo fuente(const char* nombre, FuenteParametro f, int columna = -1)
{
    return Parametro(QString::fromLatin1(nombre), f, columna);
}

// The value lives in the definition and not in a row, so it is the same for every row saved until
// someone rewrites it, as AplicaTipoEntradaSalida does with TES_Tipo.
ParametroCatalogo constante(const char* nombre, const QVariant& valor)
{
    ParametroCatalogo p = Parametro(QString::fromLatin1(nombre), FuenteParametro::Constante);
    p.valor = valor;
    return p;
}

// Takes the description field before the key field, while CamposBusqueda takes the key first; the
// call below swaps them. Both are plain strings, so a mix-up would compile and search the wrong
// field.
LocalizarCampos busqueda(const QString& encabezado, const char* tabla, const char* descripcion, const char* clave,
                         int largo)
{
    LocalizarCampos b = CamposBusqueda(encabezado, QString::fromLatin1(tabla), QString::fromLatin1(clave),
                                       QString::fromLatin1(descripcion), largo);
    b.TipoFldCve = 1;
    return b;
}

// The texts these windows share: the plain exit question, the blank row's Baja message alone,
// the grid's tool tip, and a list at every activation.
void comunes(DefinicionCatalogo& d)
{
    // Callers run this before their own settings, since it overwrites these fields.
    // TipoOrigenDestino, for one, replaces bajaSinDatos afterwards, and monedaOImpuesto puts two
    // of the fields back to their defaults.
    d.textoAyudaRejilla = kAyudaRejilla;
    // vbDefaultButton2 makes No the preselected answer, so pressing Enter by habit does not leave
    // the window.
    d.preguntaSalir = Mensaje(QStringLiteral("Desea SALIR del programa ?"), vbYesNo + vbQuestion + vbDefaultButton2,
                              QStringLiteral("SALIR"));
    d.bajaSinDatos = Mensaje(kSinDatos, vbOKOnly, QString());
    d.avisaBajaEnNuevo = true;
    d.leeAlActivar = true;
}

// A key column with its hints for keys 1 to `limite` (some windows write "<F2>Para", others
// "<F2> Para").
ColumnaCatalogo columnaClave(const char* campo, int largo, int limite, bool blancoTrasF2 = true)
{
    // The cell length is given apart from the limit, because the two need not agree: TOD_Clave
    // takes 4 characters with a limit of 999. For a limit of 99 without the blank, the second hint
    // reads "Clave de 1 a 99 o <F2>Para modificar el contenido de la celda."; mid(1) is what drops
    // the blank.
    return columna(TipoColumna::Clave, campo, QStringLiteral("Clave"), 690, largo, false,
                   QStringLiteral("Clave de 1 a %1.").arg(limite),
                   QStringLiteral("Clave de 1 a %1 o <F2>").arg(limite) + (blancoTrasF2 ? kF2 : kF2.mid(1)));
}

// ---- Warehouses: the account ---------------------------------------------------------------

// A typed account must be one of the accounting database's chart, typed as the chart stores
// it (segments joined by one blank), and the user confirms its name. The account is compared
// whole (never as a pattern), so "%" or "_" find nothing. Without the accounting link there is
// no chart to look in and the account is taken as typed.
bool verificaCuentaAlmacen(CatalogoRejilla&, int, QString& valor)
{
    // The surrounding blanks are ignored for the search. An empty account, or a company without
    // the accounting link, is accepted before any connection is opened, and `valor` then keeps
    // exactly what was typed.
    const QString cuenta = valor.trimmed();
    if (cuenta.isEmpty() || !Parametros.EMP_EnlaceContable) return true;
    ModContabilidad::AbreConexionContable();
    // The opening call returns nothing that is used here, so the state of the connection is what
    // tells whether it worked. If it did not, the entry is refused: with the link on, a new
    // account is not accepted unless it could be looked up.
    if (!gCnnContable.isOpen()) {
        MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
               vbInformation);
        return false;
    }
    bool aceptada = false;
    try {
        // The account travels as a bound value, apart from the SQL text. The recordset is local to
        // the try block, so it is destroyed before the connection is closed further down.
        db::Recordset rs = gCnnContable.execute(QStringLiteral("SELECT CNOM FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
        if (rs.eof()) {
            MsgBox(QStringLiteral("La cuenta no esta registrada"), vbInformation);
        } else {
            // The account counts as accepted only if the user answers Yes to the name found; the
            // connection stays open while the question is on screen.
            aceptada = MsgBox(QStringLiteral("El nombre de la cuenta seleccionada es ") +
                                  MenuModulo::NzTexto(rs.value(0)) + QStringLiteral("\r\n ¿Está correcto?"),
                              vbYesNo + vbQuestion) == vbYes;
        }
    } catch (const std::exception& e) {
        // The exception is reported and stops here, so a failed query still reaches the closing
        // call below and ends as a refusal.
        ModContabilidad::ReportaErrorContable(e);
        aceptada = false;
    }
    // The account found, the account not found and the failed query all come through here, so the
    // connection opened above is closed once for each of them.
    ModContabilidad::CierraConexionContable();
    // The cell's text is replaced by the trimmed account only on acceptance: " 1100 " becomes
    // "1100". After a refusal `valor` is left as it was typed.
    if (aceptada) valor = cuenta;
    return aceptada;
}

// ---- Currencies and taxes: the number column --------------------------------------------------

QString formatoNumero(const QString& texto, const QString& mascara)
{
    // Takes out the thousands commas before the mask is applied, so a cell that already shows a
    // formatted number can be formatted again.
    return printmask::formatoNumero(rGenerales::QuitaComas(texto), mascara);
}

// A number column of at most `limite` (9999.99 or 99.99), typed with digits and a point.
ColumnaCatalogo columnaValor(const char* campo, const QString& encabezado, const QString& mascara,
                             const Decimal& limite, const QString& textoLimite, const QString& pista,
                             const QString& pistaConValor)
{
    // Seven characters are just enough for the larger limit typed without a comma, "9999.99".
    ColumnaCatalogo c = columna(TipoColumna::Numero, campo, encabezado, 900, 7, true, pista, pistaConValor);
    // There is no minus sign among the accepted characters, which is why the check below tests
    // only the upper bound.
    c.caracteres = QStringLiteral("0123456789.");
    // The mask is captured by copy, as are the limit and its message below. The lambdas are stored
    // in the column and run long after this call has returned, when references to its arguments
    // would no longer be valid.
    c.formato = [mascara](const QString& valor) { return formatoNumero(valor, mascara); };
    c.valida = [limite, textoLimite](CatalogoRejilla&, int, QString& valor) {
        // The limit itself is allowed. For a limit of 9999.99, typing 9999.99 passes and 10000,
        // which fits in the cell, is refused with the message; for 99.99, typing 100 is refused.
        if (rGenerales::QuitaComas(valor) <= limite) return true;
        MsgBox(textoLimite, vbCritical, QStringLiteral("ERROR"));
        return false;
    };
    return c;
}

// The grid and parameters both windows share: key, description, number, flag, stored key.
void monedaOImpuesto(DefinicionCatalogo& d, const char* prefijo, const ColumnaCatalogo& valor,
                     const QString& encabezadoFlag, const QString& pistaFlag)
{
    const QString p = QString::fromLatin1(prefijo);
    // Returns a byte array by value, so the constData() pointers taken from it below last only
    // until the end of the full statement. That is enough because columna and fuente turn them
    // into QString at once; a pointer kept in a variable of its own would dangle.
    const auto nombre = [&](const char* sufijo) { return (p + QString::fromLatin1(sufijo)).toLatin1(); };
    // The order is fixed for both windows: 0 key, 1 description, 2 number, 3 flag, 4 stored key.
    // TipoMoneda's hooks read cells 1, 2 and 3 by these numbers.
    d.columnas = {
        columnaClave(nombre("_Clave").constData(), 2, 99, false),
        columna(TipoColumna::Texto, nombre("_Descripcion").constData(), QStringLiteral("Descripción"), 4980, 30, true,
                QStringLiteral("Descripción: de 1 a 20 caracteres."),
                QStringLiteral("Descripción: de 1 a 20 caracteres o <F2>Para modificar el contenido de la celda.")),
        valor,
        columna(TipoColumna::Activo, nombre("_Activo").constData(), encabezadoFlag, 570, 0, false, pistaFlag),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 2),
    };
    // The number's parameter takes its name from the column itself, so TIM_Paridad or
    // TII_Porcentaje is spelled once, by the caller. The flag stands at index 5, counting Accion
    // as 0, and TipoMoneda's hook after a save relies on that position.
    d.parametros = {
        fuente("Accion", FuenteParametro::Accion),
        fuente(nombre("_Clave").constData(), FuenteParametro::Clave),
        fuente(nombre("_ClaveOLD").constData(), FuenteParametro::ClaveAnterior),
        texto(nombre("_Descripcion").constData(), 1, 30),
        texto(valor.campo.toLatin1().constData(), 2, 0),
        fuente(nombre("_Activo").constData(), FuenteParametro::Activo),
        fuente("orden", FuenteParametro::Orden),
    };
    comunes(d);
    // These two windows keep the default exit question and blank-row message, so both are restored
    // from a fresh definition after comunes has replaced them. The grid help, the notice on new
    // rows and the reading at each activation stay as comunes set them.
    d.preguntaSalir = DefinicionCatalogo().preguntaSalir;
    d.bajaSinDatos = DefinicionCatalogo().bajaSinDatos;
    d.limiteClave = 99;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 99, Verifique...");
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear descripción, verifique...\r\n") + QString(38, u' '));
}

// The word goes into the first line of the message: "Moneda" gives "El tipo de Moneda  NO PUEDE
// ser". The other two lines are the same for both callers.
QString referencia547(const QString& que)
{
    return Lineas({QStringLiteral("El tipo de ") + que + QStringLiteral("  NO PUEDE  ser"),
                   QStringLiteral("modificado o eliminado  ya  que los"),
                   QStringLiteral("o alguno de los PRODUCTOS hacen referencia a él.")});
}

// Any number other than zero is a mark, so 1 and -1 both count.
bool esMarca(const QString& celda)
{
    return rGenerales::Val(celda) != 0;
}

} // namespace

// ---- Warehouses ------------------------------------------------------------------------------

DefinicionCatalogo Almacen()
{
    DefinicionCatalogo d = InicioCatalogo("frmALMACEN", QStringLiteral("Mantenimiento a ALMACENES"), 8025,
                                          "INV_Almacen", "INV_SP_Almacen");
    ColumnaCatalogo encargado =
        columna(TipoColumna::Texto, "ALM_NombreControlInventarios", QStringLiteral("Encargado"), 2400, 50, false);
    ColumnaCatalogo almacenista =
        columna(TipoColumna::Texto, "ALM_NombreAlmacenista", QStringLiteral("Almacenista"), 1950, 50, false);
    // Set before the column list is built, because d.columnas takes copies of these locals; a
    // change made to them afterwards would not reach the grid. The same holds for the hooks put on
    // `cuenta` below.
    encargado.marcaTecleo = almacenista.marcaTecleo = false;
    ColumnaCatalogo cuenta = columna(TipoColumna::Texto, "ALM_CuentaContab", QStringLiteral("Cuenta contable"), 1980,
                                     30, true, QStringLiteral("Cuenta: hasta 30 caracteres"),
                                     QStringLiteral("Cuenta: hasta 30 caracteres <F2>") + kF2);
    cuenta.valida = verificaCuentaAlmacen;
    cuenta.busquedaF3 = BusquedaCuentas(30);
    // The stored key sits at index 6, before the active flag at 7, unlike the other grids here
    // that have one, where it comes last. The focus hints follow the same order.
    d.columnas = {
        columnaClave("ALM_Clave", 4, 9999),
        columna(TipoColumna::Texto, "ALM_Nombre", QStringLiteral("Nombre"), 4170, 50, true,
                QStringLiteral("Nombre: de 1 a 50 caracteres."),
                QStringLiteral("Nombre: de 1 a 50 caracteres o <F2>Para modificar el contenido de la celda.")),
        columna(TipoColumna::Texto, "ALM_Ubicacion", QStringLiteral("Ubicación"), 2700, 50, false,
                QStringLiteral("Ubicación: hasta 50 caracteres"),
                QStringLiteral("Ubicación: hasta 50 caracteres <F2>") + kF2),
        encargado,
        almacenista,
        cuenta,
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 2),
        columna(TipoColumna::Activo, "ALM_Activo", QStringLiteral("Activo"), 480, 0, false,
                QStringLiteral("Indique si el almacen se encuentra activo.")),
    };
    // The order here differs from the grid's: the two names, columns 3 and 4, come before the
    // location, column 2, and the account, column 5, follows orden. When columns move, the indexes
    // must be changed by field name and not by counting down the list.
    d.parametros = {
        fuente("Accion", FuenteParametro::Accion),
        fuente("ALM_Clave", FuenteParametro::Clave),
        fuente("ALM_ClaveOLD", FuenteParametro::ClaveAnterior),
        texto("ALM_Nombre", 1, 50),
        texto("ALM_NombreControlInventarios", 3, 50),
        texto("ALM_NombreAlmacenista", 4, 50),
        texto("ALM_Ubicacion", 2, 50),
        fuente("ALM_Activo", FuenteParametro::Activo),
        fuente("EMP_Clave", FuenteParametro::Empresa),
        fuente("orden", FuenteParametro::Orden),
        texto("ALM_CuentaContab", 5, 30),
    };
    // Comes before the texts below so that they have the last word.
    comunes(d);
    d.limiteClave = 9999;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 9999, Verifique...");
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el almacén con clave "), vbOKOnly, QString());
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear nombre, verifique..."));
    d.referencia =
        Mensaje(Lineas({QStringLiteral("El Almacen  NO PUEDE  ser"), QStringLiteral("modificado o eliminado  ya  que "),
                        QStringLiteral(" alguno de los PRODUCTOS hacen referencia a él.")}),
                vbOKOnly, QString());
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el Almacen ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron ALMACENES, desea SALIR del programa ?");
    d.busqueda = busqueda(QStringLiteral("Catálogo de Almacenes"), "INV_Almacen", "ALM_Nombre", "ALM_Clave", 3);
    // The question mark in the filter is filled from the values assigned next, one value for each
    // mark, in order.
    d.busqueda.FldFiltro = QStringLiteral("EMP_Clave = ?");
    // The company key is read while the definition is being built. If gEmpClave changes later,
    // this definition goes on searching the earlier company until it is built again; valoresConteo
    // below behaves the same way.
    d.busqueda.FldFiltroValores = {gEmpClave};
    // One entry for each column, by position. The empty string is the place of the hidden stored
    // key at index 6; without it the hint for the active flag would move to the wrong column.
    d.pistasFoco = {
        QStringLiteral("Clave de 1 a 9999."),
        QStringLiteral("Nombre: de 1 a 50 caracteres"),
        QStringLiteral("Ubicación: hasta a 50 caracteres"),
        QStringLiteral("Nombre: de 1 a 50 caracteres"),
        QStringLiteral("Nombre: de 1 a 50 caracteres"),
        QStringLiteral("Cuenta: Cuenta contable a la que se integrarán las entradas y salidas a este almacén"),
        QString(),
        QStringLiteral("Indique si el almacén se encuentra activo.")};
    d.pistaOrdenDescripcion = QStringLiteral("Click para ordenar por nombre");
    d.colorActivo = colores::kCaraBoton;
    // The company's warehouses only, as the list shows them.
    d.consultaConteo = QStringLiteral(
        "SELECT COUNT(ALM_CLAVE) AS REGISTROS, MAX(ALM_CLAVE) as ULTCLAVE FROM INV_Almacen WHERE ALM_CLAVE <> 0 AND EMP_Clave = ?");
    // Fills the single question mark of the count query. For a company without warehouses that
    // query gives a count of 0 and a NULL maximum, as SQL aggregates do on no rows; key 0 is left
    // out of both figures.
    d.valoresConteo = {gEmpClave};
    d.ventanaImpresion = QStringLiteral("frmCatAlmacen");
    return d;
}

// ---- Origins and destinations ------------------------------------------------------------------

DefinicionCatalogo TipoOrigenDestino()
{
    DefinicionCatalogo d =
        InicioCatalogo("frmTipoOrigenDestino", QStringLiteral("Mantenimineto de Tipos de ORIGENES/DESTINOS"), 8075,
                       "INV_TipoOrigenDestino", "INV_SP_TipoOrigenDestino");
    ColumnaCatalogo direccion =
        columna(TipoColumna::Numero, "TOD_Direccion", QStringLiteral("Dirección"), 990, 4, false,
                QStringLiteral("Dirección: 0 a 99."), QStringLiteral("Dirección: 0 a 99 o <F2>") + kF2);
    // Digits only, so neither a sign nor a decimal point can be typed.
    direccion.caracteres = QStringLiteral("0123456789");
    // Goes through a number and back to text, which drops leading zeros: "007" is shown as "7".
    direccion.formato = [](const QString& valor) { return QString::number(MenuModulo::ValLargo(valor)); };
    d.columnas = {
        columnaClave("TOD_Clave", 4, 999),
        columna(TipoColumna::Texto, "TOD_Descripcion", QStringLiteral("Descripción"), 5170, 50, true,
                QStringLiteral("Descripción: de 1 a 50 caracteres."),
                QStringLiteral("Descripción: de 1 a 50 caracteres o <F2>Para modificar el contenido de la celda.")),
        columna(TipoColumna::Texto, "TOD_Ubicacion", QStringLiteral("Ubicación"), 2970, 30, false,
                QStringLiteral("Ubicación: hasta 30 caracteres"),
                QStringLiteral("Ubicación: hasta 30 caracteres <F2>") + kF2),
        direccion,
        columna(TipoColumna::Activo, "TOD_Activo", QStringLiteral("Activo"), 570, 0, false,
                QStringLiteral("Indique si el Tipo Origen/Destino se encuentra activo.")),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 2),
    };
    // The address, column 3, is sent after the active flag, so the indexes run 1, 2, 3 with the
    // flag in between.
    d.parametros = {
        fuente("Accion", FuenteParametro::Accion),
        fuente("TOD_Clave", FuenteParametro::Clave),
        fuente("TOD_ClaveOLD", FuenteParametro::ClaveAnterior),
        texto("TOD_Descripcion", 1, 50),
        texto("TOD_Ubicacion", 2, 30),
        fuente("TOD_Activo", FuenteParametro::Activo),
        texto("TOD_Direccion", 3, 0),
        fuente("orden", FuenteParametro::Orden),
    };
    comunes(d);
    // Keys are proposed up to 999; a larger one typed (the cell takes four digits) is taken.
    d.limiteClave = 999;
    // A key of 1000 is therefore accepted, and this definition sets no textoLimite of its own.
    d.refusaSobreLimite = false;
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el Origen/Destino con clave "));
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear Descripción, verifique..."));
    d.referencia =
        Mensaje(QStringLiteral("El Origen/Destino  NO PUEDE  ser modificado o eliminado ya que alguno de los "
                               "movimientos de inventario hacen referencia a él."),
                vbOKOnly, QStringLiteral("ERROR"));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el Tipo de Origen/Destino ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron ORIGENES/DESTINOS, desea SALIR del programa ?");
    d.tituloSalirVacio = QStringLiteral("ADVERTENCIA");
    // Replaces the message comunes has just set, so it has to stay below that call.
    d.bajaSinDatos = Mensaje(kSinDatos, vbInformation, QStringLiteral("MENSAJE"));
    d.busqueda = busqueda(QStringLiteral("Catálogo de Tipos de ORIGEN/DESTINO"), "INV_TipoOrigenDestino",
                          "TOD_Descripcion", "TOD_Clave", 3);
    // Five hints for the five visible columns; the hidden stored key is last and needs no
    // placeholder.
    d.pistasFoco = {QStringLiteral("Clave de 1 a 999."), QStringLiteral("Descripción: de 1 a 50 caracteres"),
                    QStringLiteral("Ubicación: hasta a 30 caracteres"),
                    QStringLiteral("No. de la direccion a la que pertenece la unidad ó 0 (cero)"),
                    QStringLiteral("Indique si el Tipo Origen/Destino se encuentra activo.")};
    d.pistaOrdenDescripcion = QStringLiteral("Click para ordenar por Descripción");
    d.colorActivo = colores::kCaraBoton;
    d.columnaIzquierda = 3;
    d.ventanaImpresion = QStringLiteral("frmCatTipoOrigenDestino");
    return d;
}

// ---- Movement types ------------------------------------------------------------------------

DefinicionCatalogo TipoEntradaSalida(QChar tipo)
{
    // Sets up what entry and exit types have in common. Whatever depends on the type is left to
    // AplicaTipoEntradaSalida, called at the end.
    DefinicionCatalogo d =
        InicioCatalogo("frmTipoEntradaSalida", QStringLiteral("Mantenimiento a Tipos de ENTRADA/SALIDA"), 8175,
                       "INV_TipoEntradaSalida", "INV_SP_TipoEntradaSalida");
    // The document format has one value (format 1): shown, never typed, always sent as 1.
    ColumnaCatalogo formato = columna(TipoColumna::Texto, "FOR_Clave", QStringLiteral("Formato"), 1500, 20, true,
                                      QStringLiteral("Formato: Seleccionar de la lista."));
    // Done before the column is copied into the list below.
    formato.soloLectura = true;
    // AplicaTipoEntradaSalida addresses the format as column 2 and the two cost flags as 3 and 4,
    // so these positions must change there as well if a column is added or moved.
    d.columnas = {
        columnaClave("TES_Clave", 3, 999),
        columna(TipoColumna::Texto, "TES_Descripcion", QStringLiteral("Descripción"), 3990, 20, true,
                QStringLiteral("Descripción: de 1 a 20 caracteres."),
                QStringLiteral("Descripción: de 1 a 20 caracteres o <F2>Para modificar el contenido de la celda.")),
        formato,
        columna(TipoColumna::Activo, "TES_CapturaCosto", QStringLiteral("C.C."), 570, 0, false),
        columna(TipoColumna::Activo, "TES_ActualizaCosto", QStringLiteral("A.C."), 570, 0, false),
        columna(TipoColumna::Activo, "TES_Activo", QStringLiteral("Activo"), 570, 0, false,
                QStringLiteral("Indique si el registro se encuentra activo.")),
        Columna(TipoColumna::ClaveGuardada, {}, {}, 0, 2),
    };
    // No parameter reads column 2: the format cell is for display, and FOR_Clave goes out as the
    // constant 1. TES_Tipo is listed as a constant too, and its value is rewritten when the type
    // is applied.
    d.parametros = {
        fuente("Accion", FuenteParametro::Accion),
        fuente("TES_Clave", FuenteParametro::Clave),
        fuente("TES_ClaveOLD", FuenteParametro::ClaveAnterior),
        constante("TES_Tipo", QString(tipo)),
        texto("TES_Descripcion", 1, 20),
        fuente("TES_CapturaCosto", FuenteParametro::Activo, 3),
        fuente("TES_ActualizaCosto", FuenteParametro::Activo, 4),
        fuente("TES_Activo", FuenteParametro::Activo, 5),
        constante("FOR_Clave", 1),
        fuente("orden", FuenteParametro::Orden),
    };
    comunes(d);
    d.limiteClave = 999;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 999, Verifique...");
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear Descripción, verifique..."));
    d.tituloSalirVacio = QStringLiteral("ADVERTENCIA");
    d.estiloSalirVacio = vbYesNo + vbExclamation + vbDefaultButton2;
    d.pistaOrdenDescripcion = QStringLiteral("Click para ordenar por Descripción");
    d.colorActivo = colores::kCaraBoton;
    // The question mark stands for the type; its value is set in AplicaTipoEntradaSalida, so that
    // the count covers entries or exits but not both.
    d.consultaConteo = QStringLiteral("SELECT COUNT(TES_CLAVE) AS REGISTROS, MAX(TES_CLAVE) as ULTCLAVE FROM "
                                      "INV_TipoEntradaSalida WHERE TES_CLAVE <> 0 AND TES_Tipo = ?");
    // The heading is empty for now, because it names the type and is filled in by the call below.
    d.busqueda = busqueda(QString(), "INV_TipoEntradaSalida", "TES_Descripcion", "TES_Clave", 3);
    d.ventanaImpresion = QStringLiteral("frmCatTipoEntradaSalida");
    // Has to be the last step: it indexes the columns, looks through the parameters and completes
    // the search fields, which must all exist by then. Called earlier, its search settings would
    // be overwritten.
    AplicaTipoEntradaSalida(d, tipo);
    return d;
}

// Turns a definition made by TipoEntradaSalida into the entry or the exit one. Each value that
// depends on the type is assigned anew and nothing is appended to an old text, so it can also be
// applied to a definition already set for the other type. It needs the columns of that builder,
// since it indexes up to column 4.
void AplicaTipoEntradaSalida(DefinicionCatalogo& d, QChar tipo)
{
    // Only a capital 'E' means entry; any other character, a small 'e' included, is handled as an
    // exit and stored as "S".
    const bool entrada = tipo == u'E';
    const QString k = entrada ? QStringLiteral("E") : QStringLiteral("S");
    const QString nombre = entrada ? QStringLiteral("ENTRADA") : QStringLiteral("SALIDA");
    // The parameter is found by name, so its place in the list is free to change; renaming it in
    // the builder without changing it here would leave the old type in force.
    for (ParametroCatalogo& p : d.parametros)
        if (p.nombre == QLatin1String("TES_Tipo")) p.valor = k;
    // The same letter goes to the save parameter above, to this count and to the search filter
    // below. The three must agree, or the window would count or offer rows of one type while
    // saving the other.
    d.valoresConteo = {k};
    // Only the text shown changes with the type; the format sent is 1 in both cases.
    d.columnas[2].valorFijo = entrada ? QStringLiteral("Otras Entradas") : QStringLiteral("Otras Salidas");
    // Exit types never capture nor update a cost: their cost flags cannot change here.
    for (int c : {3, 4})
        d.columnas[c].soloLectura = !entrada;
    d.columnas[3].pista = d.columnas[3].pistaConValor =
        QStringLiteral("Indique si se capturará el costo para este tipo de ") + nombre;
    d.columnas[4].pista = d.columnas[4].pistaConValor =
        QStringLiteral("Indique si se actualizará el costo para este tipo de ") + nombre;
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el  tipo de ") + nombre + QStringLiteral(" con clave "));
    d.referencia =
        Mensaje(Lineas({QStringLiteral("El Tipo de ") + nombre + QStringLiteral(" NO PUEDE  ser"),
                        QStringLiteral("modificado o eliminado  ya  que "),
                        QStringLiteral(" algun documento de ") + nombre + QStringLiteral(" hace referencia a él.")}));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el Tipo de ") + nombre + u' ';
    // The plural is made by adding an S to the name: "ENTRADA" becomes "ENTRADAS".
    d.preguntaSalirVacio =
        QStringLiteral("No se registraron Tipos de ") + nombre + QStringLiteral("S, desea SALIR del programa ?");
    d.busqueda.FldEnca = QStringLiteral("Catálogo de Tipos de ") + nombre + u'S';
    d.busqueda.FldFiltro = QStringLiteral("TES_Tipo = ?");
    d.busqueda.FldFiltroValores = {k};
    // For exits the two cost columns are read-only and their focus hints are empty strings. They
    // still take up their places in the list, so the hint for the active flag stays at index 5.
    const QString pistaCosto =
        entrada ? QStringLiteral("Indique si se capturará el costo para este tipo de ENTRADA ") : QString();
    const QString pistaActualiza =
        entrada ? QStringLiteral("Indique si se actualizará el costo para este tipo de ENTRADA ") : QString();
    d.pistasFoco = {QStringLiteral("Clave de 1 a 999."),
                    QStringLiteral("Descripción: de 1 a 20 caracteres"),
                    QStringLiteral("Formato: Seleccionar de la lista."),
                    pistaCosto,
                    pistaActualiza,
                    QStringLiteral("Indique si el registro se encuentra activo.")};
}

// ---- Currencies and taxes -------------------------------------------------------------------------

bool HayMonedaBase(const CatalogoRejilla& catalogo)
{
    // An entry nobody has written yet reads as false, so before the first fill the answer is that
    // there is no base currency.
    return catalogo.definicion().estado.value(kMonedaBase).toBool();
}

DefinicionCatalogo TipoMoneda()
{
    DefinicionCatalogo d = InicioCatalogo("frmTipoMoneda", QStringLiteral("Mantenimiento a TIPOS DE MONEDAS"), 1150,
                                          "GEN_TipoMoneda", "GEN_SP_TipoMoneda");
    // The limit is parsed from text, so 9999.99 enters the comparison as a decimal and not as a
    // rounded binary fraction.
    monedaOImpuesto(
        d, "TIM",
        columnaValor(
            "TIM_Paridad", QStringLiteral("T.Cambio"), QStringLiteral("#,###.00"),
            Decimal::parse(QStringLiteral("9999.99")).value(),
            QStringLiteral("El tipo de cambio no debe de ser mayor a 9,999.99, verifique..."),
            QStringLiteral("Tipo de cambio: de 0.00=1.00 a 9,999.99."),
            QStringLiteral("Tipo de cambio: de 0.00=1.00 a 9,999.99 o <F2>Para modificar el contenido de la celda.")),
        QStringLiteral("Base"),
        QStringLiteral("Indique si es el tipo de moneda BASE para las operaciones del sistema."));
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el tipo de moneda "));
    d.referencia = Mensaje(referencia547(QStringLiteral("Moneda")));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el tipo de moneda ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron TIPOS DE MONEDAS, desea SALIR del programa ?");
    // Changes only the title and keeps the default wording, which monedaOImpuesto restored just
    // before.
    d.bajaSinDatos.titulo = QStringLiteral("MENSAJE");
    d.busqueda =
        busqueda(QStringLiteral("Catálogo de Tipos de Monedas"), "GEN_TipoMoneda", "TIM_Descripcion", "TIM_Clave", 2);
    d.pistasFoco = {QStringLiteral("Clave de 1 a 99."), QStringLiteral("Descripción: de 1 a 20 caracteres"),
                    QStringLiteral("Tipo de cambio: de 0.00=1.00 a 9,999.99"),
                    QStringLiteral("Indique si es el tipo de moneda BASE para las operaciones del sistema.")};
    d.ventanaImpresion = QStringLiteral("frmCatTipoMoneda");
    d.opcionImpresion = QStringLiteral("TipoMon2");

    // One base currency: a second mark is refused while another row holds it.
    d.columnas[3].valida = [](CatalogoRejilla& cat, int r, QString&) {
        // Looks at the other rows and skips row r, so a row does not clash with its own mark. The
        // scan includes the row at index Registros(), just past the records, and the second test
        // keeps it inside the grid: with 3 records, rows 0 to 3 are checked if the grid has that
        // many.
        for (int i = 0; i <= cat.Registros() && i < cat.rejilla().Renglones(); ++i) {
            if (i == r || !esMarca(cat.rejilla().Texto(i, 3))) continue;
            MsgBox(QStringLiteral("No PUEDE señalar 2 tipos de moneda base, Verifique..."), vbCritical,
                   QStringLiteral("ERROR"));
            return false;
        }
        return true;
    };
    // A row without description or rate reaches no procedure, the first row too.
    d.antesDeEscribir = [](CatalogoRejilla& cat, int r, int) {
        // Cells holding only blanks count as empty. A rate of "0.00" is text, so it passes: what
        // is checked is that something was entered, not its amount.
        if (!cat.rejilla().Texto(r, 1).trimmed().isEmpty() && !cat.rejilla().Texto(r, 2).trimmed().isEmpty())
            return true;
        MsgBox(QStringLiteral("Los datos estan incompletos"), vbInformation);
        return false;
    };
    // The mark follows what the table holds: the list, and only the saves that succeeded.
    d.despuesDeLlenar = [](CatalogoRejilla& cat) {
        // Starts from false and is stored whatever the outcome, so a list without a marked row
        // also clears a flag left from the list before it. Only the records are scanned here,
        // because the row after them has not come from the table.
        bool hay = false;
        for (int i = 0; i < cat.Registros() && i < cat.rejilla().Renglones(); ++i)
            hay = hay || esMarca(cat.rejilla().Texto(i, 3));
        cat.definicionVariable().estado[kMonedaBase] = hay;
    };
    d.despuesDeEscribir = [](CatalogoRejilla& cat, int r, int accion, const QVariantList& valores) {
        const bool marcada = esMarca(cat.rejilla().Texto(r, 3));
        // With action 4 the flag is lowered only if the row concerned carried the mark; for an
        // unmarked row the base currency is still in another row and the flag stays up. The values
        // sent are not looked at in this case.
        if (accion == 4) {
            if (marcada) cat.definicionVariable().estado[kMonedaBase] = false;
            return;
        }
        // Index 5 is TIM_Activo in the parameter list of monedaOImpuesto, with Accion as 0. A
        // parameter added before it would make this read another value.
        const bool enviada = valores.value(5).toBool();
        // The flag moves only when the value sent differs from the cell. Saving an unmarked row
        // with its flag unchanged compares false with false and leaves the flag alone; assigning
        // it every time would lose the base mark held by another row.
        if (enviada != marcada) cat.definicionVariable().estado[kMonedaBase] = enviada;
    };
    d.puedeCerrar = [](CatalogoRejilla& cat) {
        // The window may close once the flag is up. Otherwise the message is shown and false keeps
        // it open, an empty list included, since no row there can hold the mark.
        if (HayMonedaBase(cat)) return true;
        cat.ventana().FocoARejilla();
        MsgBox(QStringLiteral(
                   "No se ha señalado el tipo de MONEDA BASE para las operaciones del sistema, favor de hacerlo."),
               vbCritical, QStringLiteral("ERROR"));
        // Takes the user to the Base column of the first row. The focus is given back once more
        // after this, because the message box had taken it.
        cat.rejilla().Coloca(0, 3);
        cat.ventana().FocoARejilla();
        return false;
    };
    return d;
}

DefinicionCatalogo TipoImpuesto()
{
    // Uses the same grid as the currencies but without their hooks: column 3 is a plain validity
    // flag here, so several taxes can be marked at once and none is required before closing.
    DefinicionCatalogo d = InicioCatalogo("FrmTipoImpuesto", QStringLiteral("Mantenimiento a TIPOS DE IMPUESTOS"), 1300,
                                          "GEN_TipoImpuesto", "GEN_SP_TipoImpuesto");
    monedaOImpuesto(
        d, "TII",
        columnaValor("TII_Porcentaje", QStringLiteral("Porc."), QStringLiteral("#0.00"),
                     Decimal::parse(QStringLiteral("99.99")).value(),
                     QStringLiteral("El porcentaje del impuesto aplicado no debe de ser mayor a 99.99, verifique..."),
                     QStringLiteral("Porcentaje de Impuesto a aplicar: de 0.00 a 99.99."),
                     QStringLiteral("Porcentaje de impuesto a aplicar: de 0.00 a 99.99 o <F2>Para modificar el "
                                    "contenido de la celda.")),
        QStringLiteral("Vigente"),
        QStringLiteral("Indique si el tipo de impuesto se encuentra vigente dentro del sistema."));
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el tipo de impuesto "));
    d.referencia = Mensaje(referencia547(QStringLiteral("Impuesto")));
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el tipo de impuesto ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron TIPOS DE IMPUESTO, desea SALIR del programa ?");
    d.busqueda = busqueda(QStringLiteral("Catálogo de Tipos de Impuestos"), "GEN_TipoImpuesto", "TII_Descripcion",
                          "TII_Clave", 2);
    d.pistasFoco = {QStringLiteral("Clave de 1 a 99."), QStringLiteral("Descripción: de 1 a 20 caracteres"),
                    QStringLiteral("Tipo de Impuesto: de 0.00 99.99"),
                    QStringLiteral("Indique si el tipo de impuesto se encuentra vigente")};
    d.ventanaImpresion = QStringLiteral("frmCatTipoImpuesto");
    d.opcionImpresion = QStringLiteral("TipoIMP2");
    return d;
}

// ---- Destinations with an alternate budget item ---------------------------------------------------

DefinicionCatalogo PartidasAlternas()
{
    // A smaller grid than the others, with neither an active flag nor a stored key, so the columns
    // are just 0 key, 1 name and 2 budget item.
    DefinicionCatalogo d =
        InicioCatalogo("frmPartidasAlternas", QStringLiteral("Mantenimiento a Partidas Alternas en Destinos"), 0,
                       "INV_DestinosPartidas", "INV_SP_DestinosPartidasAlternas");
    ColumnaCatalogo partida =
        columna(TipoColumna::Texto, "INV_DestinoPartidaAlterna", QStringLiteral("Partida Alterna"), 2700, 50, true);
    partida.busquedaF3 = BusquedaCuentas(15);
    d.columnas = {
        columnaClave("INV_DestinoClave", 4, 9999),
        columna(TipoColumna::Texto, "INV_DestinoNombre", QStringLiteral("Nombre"), 6000, 50, true,
                QStringLiteral("Nombre: de 1 a 50 caracteres."),
                QStringLiteral("Nombre: de 1 a 50 caracteres o <F2>Para modificar el contenido de la celda.")),
        partida,
    };
    // With no stored key in the grid, the procedure gets the current key alone, and no old key,
    // flag or orden. The major account always goes out as one blank and the type as "A", whatever
    // the row holds.
    d.parametros = {
        fuente("Accion", FuenteParametro::Accion),
        fuente("INV_DestinoClave", FuenteParametro::Clave),
        texto("INV_DestinoNombre", 1, 50),
        constante("INV_DestinoCuentaMAyor", QStringLiteral(" ")),
        texto("INV_DestinoPartidaAlterna", 2, 50),
        constante("INV_DestinoTipo", QStringLiteral("A")),
        fuente("EMP_Clave", FuenteParametro::Empresa),
    };
    comunes(d);
    d.limiteClave = 9999;
    d.textoLimite = QStringLiteral("La clave no debe de excederse de 9999, Verifique...");
    d.duplicado = Mensaje(QStringLiteral("YA CAPTURO el destino con clave "), vbOKOnly, QString());
    d.faltaDescripcion = Mensaje(QStringLiteral("Debe teclear nombre, verifique..."));
    d.referencia = Mensaje(
        Lineas({QStringLiteral("El Registro  NO PUEDE  ser"), QStringLiteral("modificado o eliminado  ya  que "),
                QStringLiteral(" alguno de los PRODUCTOS hacen referencia a él.")}),
        vbOKOnly, QString());
    d.preguntaBaja = QStringLiteral("¿Desea ELIMINAR el registro ");
    d.preguntaSalirVacio = QStringLiteral("No se registraron Destinos, desea SALIR del programa ?");
    d.busqueda = busqueda(QStringLiteral("Catálogo de Destinos con Partidas alternas "), "INV_DestinosPartidas",
                          "INV_DestinoNombre", "INV_DestinoClave", 3);
    d.busqueda.FldFiltro = QStringLiteral("EMP_Clave = ?");
    // As with the warehouses, the company is fixed when the definition is built, both here and in
    // valoresConteo below.
    d.busqueda.FldFiltroValores = {gEmpClave};
    d.pistasFoco = {QStringLiteral("Clave de 1 a 9999."), QStringLiteral("Nombre: de 1 a 50 caracteres")};
    d.pistaOrdenDescripcion = QStringLiteral("Click para ordenar por nombre");
    // Carries the same company condition as the search filter, so the count and the highest key
    // refer to the destinations that the search can offer.
    d.consultaConteo =
        QStringLiteral("SELECT COUNT(INV_DestinoClave) AS REGISTROS, MAX(INV_DestinoClave) as ULTCLAVE FROM "
                       "INV_DestinosPartidas WHERE INV_DestinoClave <> 0 AND EMP_Clave = ?");
    d.valoresConteo = {gEmpClave};
    d.ventanaImpresion = QStringLiteral("frmCatAlmacen");
    return d;
}

} // namespace talvero::Catalogos
