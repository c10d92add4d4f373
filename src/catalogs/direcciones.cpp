/*
 * Edits a directorate and its departments, both kept in GEN_DirecDepa: the row with DYD_ClaveDepa
 * = 0 is the directorate, the others are its departments. The methods work on the state in
 * pantalla, which also carries the focus and what is enabled. CargaDireccion fills it from the
 * table, the cell and header methods check and change it, and GuardaDireccion writes it back
 * whole. Three values steer this: pantalla.cuenta, the number of grid rows that count;
 * mensajeAlta, a directorate not yet stored; and cargando, a load begun by the code.
 */
#include "catalogs/direcciones.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/platform/vbkeys.h"

namespace talvero {

namespace {

// The shared minimum for names: three characters without the outer blanks. "AB" is too short, and
// so is an empty text.
bool corto(const QString& texto)
{
    return texto.trimmed().size() < 3;
}

void error(const QString& mensaje, const QString& titulo = QStringLiteral("ERROR"))
{
    MsgBox(mensaje, vbCritical, titulo);
}

} // namespace

// Keys are typed and shown as text but compared and stored as this number, so leading zeros make
// no difference: "007" and "7" are the same key.
qint64 ClaveTecleada(const QString& texto)
{
    return qint64(rGenerales::Val(texto.trimmed()));
}

// Rows count from 1, so f must be at least 1. Asking for a row past the end appends blank rows up
// to it; that can move the list in memory, so a reference obtained earlier must not be used after
// a call that may grow it.
Departamento& PantallaDireccion::renglon(int f)
{
    while (renglones.size() < f)
        renglones.append(Departamento{});
    return renglones[f - 1];
}

// The digits of a full cost-centre key, the sum of its four levels: widths 2, 2, 2 and 0 give 6.
// The callers take 0 as no known length and then neither cut a key to it nor pad a stored one.
int DireccionesDepartamentos::CaracteresCCosto()
{
    return gCaracteresNivelCCosto1 + gCaracteresNivelCCosto2 + gCaracteresNivelCCosto3 + gCaracteresNivelCCosto4;
}

qint64 DireccionesDepartamentos::claveDireccion() const
{
    return ClaveTecleada(pantalla.clave);
}

void DireccionesDepartamentos::habilitaBarra(bool activa)
{
    pantalla.cancelarVisible = false;
    pantalla.barraHabilitada = activa;
}

// ---- Load and clearing ---------------------------------------------------------------------------

void DireccionesDepartamentos::Abre()
{
    // Without the accounting link there is nothing to check accounts against, so validation is off
    // and the grid is open from the start. With the link, the grid opens when an account is
    // accepted or a stored directorate is loaded.
    pantalla.conEnlace = Parametros.EMP_EnlaceContable;
    if (!pantalla.conEnlace) {
        pantalla.noValidar = true;
        cuentaValidada = true;
        pantalla.rejillaHabilitada = true;
    }
    cambios = false;
    cargando = false;
    pantalla.cuenta = 0;
    pantalla.renglones = QList<Departamento>(PantallaDireccion::kMinRenglones);
    try {
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT MAX(DYD_ClaveDire) AS Folio FROM GEN_DirecDepa WHERE DYD_ClaveDepa = 0"));
        // MAX gives one row even when the table has no directorate, so the value is tested as well
        // as the end of the rows. The window then stays blank.
        if (rs.eof() || !rs.value(0).isValid()) return;
        const QString clave = MenuModulo::NzTexto(rs.value(0));
        // Clearing empties the key too, so the key found is set after it and before the load,
        // which reads it from pantalla.clave.
        LimpiaPantalla();
        pantalla.clave = clave;
        cargando = true;
        CargaDireccion();
        cargando = false;
    } catch (const std::exception& e) {
        cargando = false;
        const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Error: ") + QString::number(ejecucion.numero) + u' ' + ejecucion.descripcion);
    }
}

void DireccionesDepartamentos::LimpiaPantalla()
{
    // The flag is put back as it was, not simply cleared, because CargaDireccion calls this in the
    // middle of loads that Abre, navega or Cancelar have marked.
    const bool antes = cargando;
    cargando = true;
    pantalla.renglones = QList<Departamento>(PantallaDireccion::kMinRenglones);
    pantalla.clave.clear();
    pantalla.nombre.clear();
    pantalla.titular.clear();
    pantalla.cuentaMayor.clear();
    pantalla.nombreCuenta.clear();
    cambios = false;
    pantalla.mensajeAlta = false;
    pantalla.cuenta = 0;
    cargando = antes;
}

// Looks the account up by the first four characters of CCTAS and takes the first match in account
// order. The name is left empty when there is none; CargaDireccion and ValidaCuentaMayor both read
// an empty name as an account that is not registered.
void DireccionesDepartamentos::muestraNombreCuenta()
{
    if (!pantalla.conEnlace) return;
    const QString cuenta = GLOBALES::RellenaCeros(pantalla.cuentaMayor.trimmed(), 4);
    pantalla.nombreCuenta = ModContabilidad::EnConexionContable<QString>(
        [&] {
            db::Recordset rs = gCnnContable.execute(
                QStringLiteral("SELECT CNOM FROM CUENTAS WHERE SUBSTR(CCTAS, 1, 4) = ? ORDER BY CCTAS LIMIT 1"),
                {cuenta});
            return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
        },
        QString());
}

// Loads the directorate whose key is in pantalla.clave, with its departments. A key below 1 just
// beeps and returns to the key box. A key that is not stored turns the screen into a new
// directorate under that key.
void DireccionesDepartamentos::CargaDireccion()
{
    if (claveDireccion() < 1) {
        ui().beep();
        pantalla.foco = PantallaDireccion::kClave;
        return;
    }
    // A load by a key the user typed marks the header as changed; Abre, navega and Cancelar set
    // cargando first, so theirs do not.
    if (!cargando) cambios = true;
    // Kept aside because LimpiaPantalla empties the key, and the new directorate has to keep the
    // one that was typed.
    const QString clave = pantalla.clave;
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
                     {claveDireccion()});
    if (rs.eof()) {
        LimpiaPantalla();
        pantalla.mensajeAlta = true;
        pantalla.clave = clave;
        pantalla.foco = PantallaDireccion::kNombre;
        return;
    }
    pantalla.mensajeAlta = false;
    pantalla.rejillaHabilitada = true;
    pantalla.nombre = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_NombreDD")));
    pantalla.titular = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_TitularDD")));
    pantalla.cuentaMayor = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_CuentaMayor")));
    pantalla.nombreCuenta.clear();
    if (pantalla.conEnlace) {
        muestraNombreCuenta();
        // A marker is shown in place of the name, and the load goes on: an account missing from
        // the accounting database does not stop a stored directorate from being opened.
        if (pantalla.nombreCuenta.isEmpty()) pantalla.nombreCuenta = QStringLiteral("** NO ESTA DADA DE ALTA **");
    }
    pantalla.cuenta = 0;
    pantalla.renglones = QList<Departamento>(PantallaDireccion::kMinRenglones);
    db::Recordset deptos = gCnn.execute(QStringLiteral("SELECT * FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                                                       "DYD_ClaveDepa <> 0 ORDER BY DYD_ClaveDepa"),
                                        {claveDireccion()});
    // With no departments the focus goes to the first key cell of the grid, ready for typing, and
    // the toolbar is not enabled by this load.
    if (deptos.eof()) {
        pantalla.foco = PantallaDireccion::kRejilla;
        pantalla.fila = 1;
        pantalla.columna = 0;
        return;
    }
    const bool antes = cargando;
    cargando = true;
    const int digitos = CaracteresCCosto();
    for (; !deptos.eof(); deptos.moveNext()) {
        // The count goes up first, because renglon counts from 1 and adds the row if it is
        // missing. The reference is taken anew on each turn, as adding rows can move the list.
        Departamento& d = pantalla.renglon(++pantalla.cuenta);
        // The key stored as a number gets back the zeros its code begins with.
        QString clave = MenuModulo::NzTexto(deptos.value(QStringLiteral("DYD_ClaveDepa")));
        // With six digits in the levels, the stored number 10203 is shown as "010203". Longer keys
        // are left alone.
        if (digitos > 0 && clave.size() < digitos) clave = clave.rightJustified(digitos, u'0');
        d.clave = clave;
        d.nombre = MenuModulo::NzTexto(deptos.value(QStringLiteral("DYD_NombreDD")));
        d.responsable = MenuModulo::NzTexto(deptos.value(QStringLiteral("DYD_TitularDD")));
        d.funcion = MenuModulo::NzTexto(deptos.value(QStringLiteral("DYD_Funcion")));
    }
    // When the departments fill the minimum grid, one more blank row is added so that there is
    // still a place to type the next one. It is not counted in pantalla.cuenta.
    if (pantalla.cuenta >= PantallaDireccion::kMinRenglones) pantalla.renglon(pantalla.cuenta + 1);
    cargando = antes;
    habilitaBarra(true);
    pantalla.btnDefault = 9;
    pantalla.foco = PantallaDireccion::kBarra;
}

// ---- The save --------------------------------------------------------------------------------

bool DireccionesDepartamentos::GuardaDireccion(bool baja)
{
    const qint64 clave = claveDireccion();
    // The texts are cut to 40 and 60 characters and the account becomes a number. The insert uses
    // the four values in this order; the update takes positions 1 to 3 and puts the key last, for
    // its WHERE.
    const QVariantList direccion{clave, pantalla.nombre.left(40), pantalla.titular.left(60),
                                 ClaveTecleada(pantalla.cuentaMayor)};
    const bool sinDepartamentos = pantalla.cuenta < 1;
    try {
        db::Transaccion transaccion(gCnn);
        const bool existe =
            !gCnn.execute(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                                         "DYD_ClaveDepa = 0"),
                          {clave})
                 .eof();
        // A directorate not stored (new, or gone since its last department went) is written
        // again; a stored one is updated when its own fields changed.
        if (pantalla.mensajeAlta || !existe) {
            if (!existe)
                gCnn.execute(QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, "
                                            "DYD_TitularDD, DYD_CuentaMayor) VALUES (?, 0, ?, ?, ?)"),
                             direccion);
            pantalla.mensajeAlta = false;
        } else if (cambios) {
            gCnn.execute(
                QStringLiteral("UPDATE GEN_DirecDepa SET DYD_NombreDD = ?, DYD_TitularDD = ?, DYD_CuentaMayor = ? "
                               "WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
                {direccion.at(1), direccion.at(2), direccion.at(3), clave});
        }
        // Departments are replaced as a set, so a row removed from the grid disappears from the
        // table without a delete of its own. The directorate's row, with key 0, is left out of
        // this one.
        gCnn.execute(QStringLiteral("DELETE FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"),
                     {clave});
        if (sinDepartamentos)
            gCnn.execute(QStringLiteral("DELETE FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
                         {clave});
        // Rows past pantalla.cuenta are not written, so a caller that completes a row has to raise
        // the count before saving.
        for (int f = 1; f <= pantalla.cuenta && f <= pantalla.renglones.size(); ++f) {
            const Departamento& d = pantalla.renglones.at(f - 1);
            // A row without a positive key or without a name is passed over: key 0 would collide
            // with the directorate's own row.
            if (ClaveTecleada(d.clave) <= 0 || d.nombre.trimmed().isEmpty()) continue;
            gCnn.execute(
                QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, "
                               "DYD_Funcion) VALUES (?, ?, ?, ?, ?)"),
                {clave, ClaveTecleada(d.clave), d.nombre.left(40), d.responsable.left(60), ClaveTecleada(d.funcion)});
        }
        // The last step inside the try: an error in a statement above jumps to the handler and
        // skips the commit.
        transaccion.commit();
    } catch (const std::exception&) {
        error(QStringLiteral(
            "Ocurrió un error en la transacción de guardado de información\r\nNo se llevó a cabo la inserción, "
            "favor de verificar"));
        return false;
    }
    if (sinDepartamentos && !baja) {
        MsgBox(QStringLiteral("NO HAN REGISTRADO centros de costo, los datos de la DIRECCION NO SE GRABARON."),
               vbInformation, kTitulo);
        // The directorate's row has just been deleted, so the screen goes back to being a new one,
        // and the next save has to insert it again. A deletion asked for in Baja skips both this
        // and the message.
        pantalla.mensajeAlta = true;
    }
    return true;
}

// ---- Header ------------------------------------------------------------------------------------

bool DireccionesDepartamentos::ValidaNombre()
{
    if (!corto(pantalla.nombre)) return true;
    error(QStringLiteral("Debe de especificar el NOMBRE DE LA DIRECCION, Verifique..."));
    pantalla.foco = PantallaDireccion::kNombre;
    return false;
}

bool DireccionesDepartamentos::ValidaTitular()
{
    if (!corto(pantalla.titular)) return true;
    error(QStringLiteral("Debe de especificar el NOMBRE DEL TITULAR, Verifique..."));
    pantalla.foco = PantallaDireccion::kTitular;
    return false;
}

// Accepts the account and opens the grid. Without validation it accepts whatever was typed. With
// it, an empty or unregistered account gives a message and returns the focus to its box.
bool DireccionesDepartamentos::ValidaCuentaMayor(int ultimaTecla)
{
    if (!pantalla.noValidar) {
        cuentaValidada = false;
        // Leaving the box with Esc is let through without a message, but the account stays marked
        // as not validated and the grid is not opened from here.
        if (ultimaTecla == vbKeyEscape) return true;
        if (pantalla.cuentaMayor.trimmed().isEmpty()) {
            error(QStringLiteral("Debe de registrar la CUENTA DE MAYOR del catálogo de contabilidad, Verifique..."));
            pantalla.foco = PantallaDireccion::kCuenta;
            return false;
        }
        muestraNombreCuenta();
        if (pantalla.nombreCuenta.isEmpty()) {
            error(QStringLiteral("La CUENTA DE MAYOR no está registrada en el catálogo de CONTABILIDAD, Verifique..."));
            pantalla.cuentaMayor.clear();
            pantalla.foco = PantallaDireccion::kCuenta;
            return false;
        }
    }
    cuentaValidada = true;
    pantalla.rejillaHabilitada = true;
    return true;
}

void DireccionesDepartamentos::CambiaEncabezado()
{
    cambios = true;
}

// ---- The grid ----------------------------------------------------------------------------------

bool DireccionesDepartamentos::PuedeEditar(int fila, int columna)
{
    if (ClaveTecleada(pantalla.renglon(fila).clave) >= 1 || (fila <= pantalla.cuenta + 1 && columna == 0)) return true;
    pantalla.fila = pantalla.cuenta + 1;
    pantalla.columna = 0;
    pantalla.foco = PantallaDireccion::kRejilla;
    return false;
}

// Checks the typed text before AceptaCelda stores it. Column 0 needs a key of at least 1 not used
// in another counted row, columns 1 and 2 need three characters, and the function column takes
// whatever is typed.
bool DireccionesDepartamentos::ValidaCelda(int fila, int columna, const QString& texto)
{
    switch (columna) {
    case 0: {
        const qint64 clave = ClaveTecleada(texto);
        if (clave < 1) {
            error(QStringLiteral("Debe indicar una clave para el CENTRO DE COSTO. Verifique..."));
            return false;
        }
        for (int f = 1; f <= pantalla.cuenta; ++f) {
            // The row being edited is skipped, or confirming its own key again would count as a
            // duplicate. The comparison is by number, so "012" repeats "12".
            if (f == fila || ClaveTecleada(pantalla.renglon(f).clave) != clave) continue;
            error(QStringLiteral("Ese CENTRO DE COSTO ya se registró con anterioridad, Verifique..."),
                  QStringLiteral("DUPLICADO"));
            pantalla.renglon(fila).clave.clear();
            pantalla.renglon(fila).nombre.clear();
            return false;
        }
        return true;
    }
    case 1:
        if (!corto(texto)) return true;
        error(QStringLiteral("Debe de dar el nombre del CENTRO DE COSTO, Verifique..."));
        return false;
    case 2:
        if (!corto(texto)) return true;
        error(QStringLiteral("Debe de dar el nombre del RESPONSABLE del CENTRO DE COSTO, Verifique..."));
        return false;
    default:
        return true;
    }
}

// The key of a department is cut to the cost-centre levels' digits and checked against the
// accounting database's cost centres, whose name it takes; with "NO validar" a short key is
// completed with zeros on its left. False when the key is not a cost centre (the cell emptied).
bool DireccionesDepartamentos::revisaCentroDeCosto(int fila)
{
    Departamento& d = pantalla.renglon(fila);
    const int digitos = CaracteresCCosto();
    // Cut before the check, so that what is looked up, shown and stored is the same key: with six
    // digits, "01020399" becomes "010203".
    if (digitos > 0) d.clave = d.clave.trimmed().left(digitos);
    if (pantalla.noValidar) {
        // Keys of up to five characters are padded to the length of the levels, or to 6 when that
        // is unknown: "12" then becomes "000012".
        if (d.clave.trimmed().size() <= 5) d.clave = d.clave.trimmed().rightJustified(digitos > 0 ? digitos : 6, u'0');
        return true;
    }
    QString digitosClave = d.clave.trimmed();
    const QString codigo = ModContabilidad::FormateaCCostoSubLinea(QString(), digitosClave, 0);
    // A code without a positive number once its blanks are removed is not looked up and passes as
    // it is.
    if (ClaveTecleada(QString(codigo).remove(u' ')) <= 0) return true;
    // Kept apart from the name, because a cost centre stored with an empty name still exists and
    // must not be refused.
    bool existe = false;
    const QString nombre = ModContabilidad::EnConexionContable<QString>(
        [&] {
            db::Recordset rs = gCnnContable.execute(
                QStringLiteral("SELECT CCTO_NOM FROM \"Centros de Costo\" WHERE CCTO_CVE = ?"), {codigo});
            existe = !rs.eof();
            return existe ? MenuModulo::NzTexto(rs.value(0)) : QString();
        },
        QString());
    if (!existe) {
        error(QStringLiteral("El CENTRO DE COSTO no EXISTE en el catálogo de contabilidad, Verifique..."),
              QStringLiteral("CENTRO DE COSTO"));
        d.clave.clear();
        pantalla.fila = fila;
        pantalla.columna = 0;
        pantalla.foco = PantallaDireccion::kRejilla;
        return false;
    }
    // The name in the accounting database replaces the one in the row, cut to the 40 characters
    // that GuardaDireccion stores.
    d.nombre = nombre.left(40).trimmed();
    return true;
}

// Stores the typed text in its row and then decides whether to save. Once the directorate is
// stored, each accepted name or function saves the whole screen; a new one waits for its first
// responsible person, as the case of column 2 shows.
void DireccionesDepartamentos::AceptaCelda(int fila, int columna, const QString& texto)
{
    Departamento& d = pantalla.renglon(fila);
    switch (columna) {
    case 0:
        d.clave = texto.trimmed();
        break;
    case 1:
        d.nombre = texto;
        break;
    case 2:
        d.responsable = texto;
        break;
    default:
        d.funcion = texto.trimmed();
        break;
    }
    // While a load is under way the text is just placed in the row, with no lookups and no saving.
    if (cargando) return;
    // Has to come before the query below, because it may cut or pad the key or take the row's name
    // from accounting. A refused key ends here, with the cell emptied.
    if (columna == 0 && !revisaCentroDeCosto(fila)) return;
    try {
        switch (columna) {
        case 0: {
            if (d.clave.trimmed().isEmpty()) break;
            // A department already stored under the directorate fills its row.
            db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                                                           "DYD_ClaveDepa = ?"),
                                            {claveDireccion(), ClaveTecleada(d.clave)});
            if (!rs.eof()) {
                d.nombre = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_NombreDD")));
                d.responsable = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_TitularDD")));
                d.funcion = MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_Funcion")));
            } else if (!pantalla.mensajeAlta) {
                GuardaDireccion();
            }
            break;
        }
        case 2:
            // A responsible person typed in a later row counts it: this first stores a new directorate.
            if (fila > pantalla.cuenta) pantalla.cuenta = fila;
            GuardaDireccion();
            break;
        default:
            // The name and the function are stored with the directorate once it is stored.
            if (!pantalla.mensajeAlta) GuardaDireccion();
            break;
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    // For a row with a key, the toolbar stays disabled until its responsible person has at least
    // three characters, the same minimum ValidaCelda asks for.
    if (ClaveTecleada(d.clave) > 0) habilitaBarra(d.responsable.trimmed().size() >= 3);
}

// Removes a department from the grid after a confirmation whose default button is No, and saves at
// once. A row without a key is left as it is. Removing the last counted department brings the
// count to 0, so the save deletes the directorate's row as well and says so.
void DireccionesDepartamentos::BorraDepartamento(int fila)
{
    const Departamento d = pantalla.renglon(fila);
    if (ClaveTecleada(d.clave) <= 0) return;
    if (MsgBox(QStringLiteral("Desea ELIMINAR el CENTRO DE COSTO ") + d.clave + QStringLiteral(" ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("BORRAR")) != vbYes)
        return;
    pantalla.renglones.removeAt(fila - 1);
    // Blank rows at the end make up for the one removed, so the grid does not fall below its
    // minimum.
    while (pantalla.renglones.size() < PantallaDireccion::kMinRenglones)
        pantalla.renglones.append(Departamento{});
    // A row past the counted ones was not part of the count, so removing it leaves the number as
    // it is.
    if (fila <= pantalla.cuenta) pantalla.cuenta = std::max(0, pantalla.cuenta - 1);
    GuardaDireccion();
    // The rows below have moved up, so this position now holds the next department. If it has no
    // responsible person, the cursor goes to the first row.
    pantalla.fila = pantalla.renglon(fila).responsable.trimmed().isEmpty() ? 1 : fila;
    pantalla.columna = 0;
    pantalla.foco = PantallaDireccion::kRejilla;
}

// ---- The toolbar -------------------------------------------------------------------------------

void DireccionesDepartamentos::Alta()
{
    LimpiaPantalla();
    try {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT MAX(COALESCE(DYD_ClaveDire, 0)) AS Ultimo FROM GEN_DirecDepa"));
        const qint64 ultimo = rs.eof() ? 0 : ClaveTecleada(MenuModulo::NzTexto(rs.value(0)));
        pantalla.clave = QString::number(ultimo + 1);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    pantalla.foco = PantallaDireccion::kClave;
    // Set at the end because LimpiaPantalla, called first, turns it off.
    pantalla.mensajeAlta = true;
}

// Runs a query that gives a key and loads that directorate; the four moves of the toolbar differ
// just in their SQL. With no result, such as Siguiente on the last directorate, the screen is left
// as it was.
void DireccionesDepartamentos::navega(const QString& sql)
{
    try {
        // The current key is bound when the query has a place for it: Anterior and Siguiente do,
        // Inicio and Fin have no parameter.
        db::Recordset rs = gCnn.execute(sql, sql.contains(u'?') ? QVariantList{claveDireccion()} : QVariantList{});
        if (rs.eof() || !rs.value(0).isValid()) return;
        pantalla.clave = MenuModulo::NzTexto(rs.value(0));
        cargando = true;
        CargaDireccion();
        cargando = false;
    } catch (const std::exception& e) {
        cargando = false;
        GLOBALES::ManejaErrorADO(e);
    }
}

void DireccionesDepartamentos::Anterior()
{
    navega(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire < ? AND DYD_ClaveDire <> 0 AND "
                          "DYD_ClaveDepa = 0 ORDER BY DYD_ClaveDire DESC LIMIT 1"));
}

void DireccionesDepartamentos::Siguiente()
{
    navega(QStringLiteral("SELECT DYD_ClaveDire FROM GEN_DirecDepa WHERE DYD_ClaveDire > ? AND DYD_ClaveDepa = 0 "
                          "ORDER BY DYD_ClaveDire LIMIT 1"));
}

void DireccionesDepartamentos::Inicio()
{
    navega(
        QStringLiteral("SELECT MIN(DYD_ClaveDire) FROM GEN_DirecDepa WHERE DYD_ClaveDire <> 0 AND DYD_ClaveDepa = 0"));
}

void DireccionesDepartamentos::Fin()
{
    navega(QStringLiteral("SELECT MAX(DYD_ClaveDire) FROM GEN_DirecDepa WHERE DYD_ClaveDepa = 0"));
}

// Deletes through the normal save: with the count at 0 it removes the departments and the
// directorate's row together. The screen is cleared when the save succeeds. With no counted
// departments nothing is asked or deleted, and the focus just returns to the key.
void DireccionesDepartamentos::Baja()
{
    if (pantalla.cuenta > 0 && MsgBox(QStringLiteral("Desea ELIMINAR la DIRECCIÓN y sus centros de costo ?"),
                                      vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("ELIMINAR")) == vbYes) {
        pantalla.cuenta = 0;
        if (GuardaDireccion(true)) LimpiaPantalla();
    }
    pantalla.foco = PantallaDireccion::kClave;
}

// Opens the grid for changes on the key cell of the last counted department, or on row 1 when
// there is none.
void DireccionesDepartamentos::Cambio()
{
    pantalla.fila = std::max(pantalla.cuenta, 1);
    pantalla.columna = 0;
    pantalla.rejillaHabilitada = true;
    pantalla.foco = PantallaDireccion::kRejilla;
}

void DireccionesDepartamentos::Guardar()
{
    pantalla.cancelarVisible = false;
    GuardaDireccion();
    pantalla.foco = PantallaDireccion::kClave;
}

void DireccionesDepartamentos::Otro()
{
    // Pending header changes are saved before the screen is cleared. If that fails the method
    // stops here, so what was typed stays on the screen.
    if (cambios && !GuardaDireccion()) return;
    LimpiaPantalla();
    pantalla.cancelarVisible = false;
    pantalla.foco = PantallaDireccion::kClave;
}

// Drops what is on the screen by reading the same key again from the table. The key is kept aside,
// since the clearing empties it. Cells accepted earlier may already have been saved and are not
// undone.
void DireccionesDepartamentos::Cancelar()
{
    const QString clave = pantalla.clave;
    LimpiaPantalla();
    pantalla.clave = clave;
    cargando = true;
    CargaDireccion();
    cargando = false;
    pantalla.cancelarVisible = false;
}

// Asks before closing when an account above 1000 was entered and no department is counted, as that
// directorate would not be stored. Account 1105 with an empty grid asks; account 1000, or one
// counted department, closes at once. Answering No, the default, leads back to the grid.
bool DireccionesDepartamentos::PuedeCerrar()
{
    if (ClaveTecleada(pantalla.cuentaMayor) <= 1000 || pantalla.cuenta >= 1) return true;
    if (MsgBox(QStringLiteral(
                   "NO HAN REGISTRADO centros de costo, si se sale NO SE GRABARAN los datos de la DIRECCION, aún "
                   "así se desea salir ?"),
               vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("SALIR")) == vbYes)
        return true;
    pantalla.rejillaHabilitada = true;
    pantalla.foco = PantallaDireccion::kRejilla;
    return false;
}

} // namespace talvero
