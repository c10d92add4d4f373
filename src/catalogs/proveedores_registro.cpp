// The supplier record routine (EjecutaProveedor) and the toolbar's steps: find, new key,
// save, delete, the moves, the count, the Guardar checks and the save question.
#include "catalogs/proveedores.h"
#include "catalogs/proveedores_columnas.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDate>
#include <QDateTime>
#include <utility>

namespace talvero {

namespace {

using namespace cajaProveedor;

// Shared start of the queries whose row goes to MuestraProveedor, so they must keep returning
// whole supplier rows. Each use appends its own condition, with any key bound as a parameter.
const QString kConsulta = QStringLiteral("SELECT * FROM GEN_Proveedor WHERE ");

// A text column's value: an empty box is an empty text, never Null.
QVariant texto(const QString& caja, int largo)
{
    // The cut comes first, so a 25 character text for a column of 20 keeps its first 20
    // characters. A null QString stays null through left(), and would be bound as SQL Null without
    // the test that follows.
    const QString t = caja.left(largo);
    return t.isNull() ? QStringLiteral("") : t;
}

// Both the save and the delete log through this text, for example "Prov. 12 Nombre: ACEROS".
QString textoBitacora(int clave, const QString& nombre)
{
    return QStringLiteral("Prov. ") + QString::number(clave) + QStringLiteral(" Nombre: ") + nombre;
}

// The highest key + 1 (1 for a table with no supplier).
int siguienteClave()
{
    // Gaps are not refilled: with keys 1, 2 and 5 the answer is 6. MAX over an empty table gives
    // Null, which the last line turns into 1. Nothing is reserved here, so two workstations can be
    // given the same number; guarda settles that when it stores the row.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(PRO_Clave) + 1 AS Folio FROM GEN_Proveedor"));
    const int folio = rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
    return folio < 1 ? 1 : folio;
}

} // namespace

// ---- The record routine ----------------------------------------------------------------------------

void Proveedores::EjecutaProveedor(int accion)
{
    // No std::exception leaves this routine: it is reported below and left in falloOperacion,
    // which Guardar and Baja read and reset after their call. A caller that must stop on failure
    // has to test that flag, because the method returns nothing.
    try {
        switch (accion) {
        case 3: {
            int bitacora = 0;
            guarda(bitacora);
            break;
        }
        case 4: {
            // The commit precedes the log line, so a delete that throws jumps to the catch and
            // leaves no trace of a deletion. The key and name are still on the screen at that
            // point; Baja shows another supplier afterwards.
            db::Transaccion transaccion(gCnn);
            pantalla.mensajeAlta = false;
            gCnn.execute(QStringLiteral("DELETE FROM GEN_Proveedor WHERE PRO_Clave = ?"), {NumeroClave()});
            transaccion.commit();
            GLOBALES::RecordTrace(GLOBALES::bitacora::Proveedor, GLOBALES::bitacora::Baja,
                                  textoBitacora(NumeroClave(), pantalla.caja.at(Nombre)));
            cuenta();
            break;
        }
        case 5:
            // The number is only a proposal shown in the key box; no row is written yet.
            // mensajeAlta is not set here, so the caller sets it first, as Alta does. The count
            // goes last because with no suppliers it changes the buttons and the focus again.
            pantalla.caja[Clave] = QString::number(siguienteClave());
            navegacion(false);
            pantalla.barra.otro = true;
            pantalla.barra.viCancelar = true;
            pantalla.foco = Clave;
            cuenta();
            break;
        case 6:
            // Key 0 is left out of the minimum, since it is not a supplier to show. With no other
            // row the key box gets "1", while the rest of the screen stays as it was.
            if (!posiciona(
                    kConsulta +
                        QStringLiteral("PRO_Clave IN (SELECT MIN(PRO_Clave) FROM GEN_Proveedor WHERE PRO_Clave <> 0)"),
                    {})) {
                pantalla.caja[Clave] = QStringLiteral("1");
                pantalla.foco = Clave;
            }
            break;
        case 7:
            // Steps over gaps: with keys 3, 5 and 9 and 5 in the key box, it shows 3. On the
            // lowest key no row comes back, the result is ignored and the supplier on the screen
            // stays, without a new count.
            posiciona(kConsulta + QStringLiteral("PRO_Clave < ? AND PRO_Clave <> 0 ORDER BY PRO_Clave DESC LIMIT 1"),
                      {NumeroClave()});
            break;
        case 8:
            // From key 5 among 3, 5 and 9 this shows 9; from 9 it finds nothing and the screen is
            // unchanged. A key box that counts as 0 leads to the lowest key above 0.
            posiciona(kConsulta + QStringLiteral("PRO_Clave > ? ORDER BY PRO_Clave LIMIT 1"), {NumeroClave()});
            break;
        case 9:
            // The last supplier: key 0 stands for "none" and is never shown.
            if (!posiciona(
                    kConsulta +
                        QStringLiteral("PRO_Clave IN (SELECT MAX(PRO_Clave) FROM GEN_Proveedor WHERE PRO_Clave <> 0)"),
                    {})) {
                // With no supplier left the form becomes a new one under key 1. LimpiaPantalla
                // keeps the key box, so the key has to be written separately. tablaVacia tells
                // Baja that this happened, so that it leaves the default button alone.
                LimpiaPantalla();
                pantalla.caja[Clave] = QStringLiteral("1");
                pantalla.mensajeAlta = true;
                navegacion(false);
                pantalla.barra.otro = pantalla.barra.cerrar = pantalla.barra.guardar = true;
                pantalla.barra.viCancelar = false;
                tablaVacia = true;
                pantalla.foco = Clave;
            }
            break;
        default: {
            // A key that is not stored is no error: the typed number stays in the key box, because
            // LimpiaPantalla does not touch it, and the form turns into a new supplier with that
            // key. Cancelar also comes through here with code 1 to bring back the stored values.
            db::Recordset rs = gCnn.execute(kConsulta + QStringLiteral("PRO_Clave = ?"), {NumeroClave()});
            if (!rs.eof()) {
                pantalla.mensajeAlta = false;
                pantalla.barra.viCancelar = cambios;
                navegacion(true);
                pantalla.barra.otro = true;
                MuestraProveedor(rs);
                cuenta();
            } else {
                LimpiaPantalla();
                pantalla.mensajeAlta = true;
                pantalla.barra.guardar = pantalla.barra.viCancelar = true;
                navegacion(false);
                pantalla.barra.otro = false;
            }
            break;
        }
        }
    } catch (const std::exception& e) {
        // Set before the messages are shown, so the outcome is recorded whatever reportaError
        // finds to say about it.
        falloOperacion = true;
        reportaError(e, accion);
    }
}

// A stored supplier found by a move is shown as stored.
bool Proveedores::posiciona(const QString& sql, const QVariantList& valores)
{
    // False means no row matched, and then nothing on the screen has changed. Codes 6 and 9 build
    // their empty-table state on that answer, while 7 and 8 simply stay where they are.
    db::Recordset rs = gCnn.execute(sql, valores);
    if (rs.eof()) return false;
    pantalla.mensajeAlta = false;
    MuestraProveedor(rs);
    cuenta();
    return true;
}

void Proveedores::cuenta()
{
    // Key 0 is excluded here as in the moves, so a table holding only that row counts as empty.
    // Besides refreshing the total, an empty count forces the new-supplier state, which is why
    // this runs after a row is shown, saved or deleted.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT COUNT(PRO_CLAVE) AS REGISTROS FROM GEN_Proveedor WHERE PRO_Clave <> 0"));
    const int registros = rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
    pantalla.totalReg = QString::number(registros);
    if (registros > 0) return;
    pantalla.mensajeAlta = true;
    pantalla.barra.guardar = true;
    navegacion(false);
    pantalla.barra.otro = false;
    pantalla.foco = Clave;
}

// The save: INSERT or UPDATE by the key's existence, in one transaction. A new supplier never
// overwrites a supplier another workstation stored meanwhile under its key: it takes the next
// free key and the user is told.
void Proveedores::guarda(int& accionBitacora)
{
    // With no origin option chosen (0), the value last loaded or saved is written instead; it
    // starts as 1. The column therefore receives 1, 2 or 3 and not the 0 of an empty choice.
    if (pantalla.origen >= 1 && pantalla.origen <= 3) origen = pantalla.origen;
    // The flag is read and cleared in one step. The retry logic below relies on nuevo, and if the
    // save fails Guardar has to put mensajeAlta back from its own copy.
    const bool nuevo = std::exchange(pantalla.mensajeAlta, false);
    // An empty box or an impossible date such as 31/02/2024 gives an invalid QDate, which is
    // stored as Null rather than stopping the save.
    const QDate alta = QDate::fromString(pantalla.caja.at(FechaAlta).trimmed(), QStringLiteral("dd/MM/yyyy"));
    QList<std::pair<QString, QVariant>> columnas = {
        {QStringLiteral("PRO_TipoProveedor"), origen},
        {QStringLiteral("PRO_Estado"), texto(nombreEstado(), 30)},
        {QStringLiteral("PRO_EntidadFed"), MenuModulo::ValLargo(pantalla.label3)},
        {QStringLiteral("PRO_Tipo"), pantalla.tipo},
        {QStringLiteral("PRO_Grupo"), pantalla.grupo},
        {QStringLiteral("PRO_DiasCredito"), MenuModulo::ValLargo(pantalla.caja2.at(0))},
        {QStringLiteral("PRO_TiempoEntrega"), MenuModulo::ValLargo(pantalla.caja2.at(1))},
        {QStringLiteral("PRO_FechaAlta"), alta.isValid() ? QVariant(QDateTime(alta, QTime(0, 0))) : QVariant()},
        {QStringLiteral("PRO_TipoMoneda"), MenuModulo::ValLargo(pantalla.caja.at(Moneda))},
        {QStringLiteral("PRO_TipoPago"), pantalla.credito ? -1 : 0},
        {QStringLiteral("PRO_CuentaContab"), texto(Cuenta(), 50)},
        {QStringLiteral("PRO_Retencion"), MenuModulo::ValLargo(pantalla.caja.at(Retencion))},
    };
    // The discount boxes are not in column order: PRO_Descuento1 to 6 take boxes 2, 3, 6, 4, 5 and
    // 7 of caja2, so box 6 goes to PRO_Descuento3 and box 4 to PRO_Descuento4. Boxes 0 and 1 are
    // the credit days and delivery time above.
    const int descuentos[] = {2, 3, 6, 4, 5, 7};
    for (int i = 0; i < 6; ++i)
        columnas.append({QStringLiteral("PRO_Descuento%1").arg(i + 1),
                         QVariant::fromValue(MenuModulo::NzDecimal(pantalla.caja2.at(descuentos[i])))});
    // A text column added to kTextos is saved without any change here, as long as its box index
    // and size are right.
    for (const TextoColumna& t : kTextos)
        columnas.append({QString::fromLatin1(t.columna), texto(pantalla.caja.at(t.caja), t.largo)});

    // Held by reference in the lambdas below, so when otraClave moves it to another number the
    // next attempt, the log line and the key box all use the new one.
    int clave = NumeroClave();
    const auto otraClave = [&] {
        const int anterior = clave;
        clave = siguienteClave();
        pantalla.caja[Clave] = QString::number(clave);
        MsgBox(QStringLiteral("La clave ") + QString::number(anterior) +
                   QStringLiteral(
                       " ya fue registrada en otra estación de trabajo, el proveedor se registrará con la clave ") +
                   QString::number(clave),
               vbInformation, kTitulo);
    };
    // A new supplier's key another workstation stored meanwhile (found before the insert, or
    // met by it) moves to the next free key, ten times at most.
    bool tomada = false;
    // Eleven attempts are the first plus ten changes of key. A repeat happens only while tomada is
    // true, and otraClave runs before each one; after the last attempt the error goes up to
    // EjecutaProveedor and is reported there.
    db::ConReintento(
        gCnn,
        [&] {
            // Reset on each attempt: if the first one met a taken key and the second fails in the
            // SELECT for another reason, a leftover true would make that failure look like a key
            // clash and repeat it.
            tomada = false;
            const bool existe =
                !gCnn.execute(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave}).eof();
            // A new supplier must not reach the UPDATE branch, which would overwrite the other
            // workstation's row. Throwing the same error number as a real duplicate ends this
            // attempt, and with tomada set the work is repeated under the next key. The throw sits
            // outside the inner try, so its catch does not recompute the flag.
            if (nuevo && existe) {
                tomada = true;
                throw db::DbError(db::native::DuplicateKey, QStringLiteral("No hay una clave libre para el proveedor"));
            }
            QStringList nombres;
            QVariantList valores;
            // Names and values are split in the same pass, because the markers are bound by
            // position and both lists must keep the same order.
            for (const auto& [nombre, v] : columnas) {
                nombres << nombre;
                valores << v;
            }
            try {
                // The key's presence decides, not the screen. A supplier loaded earlier and
                // deleted elsewhere meanwhile does not exist here, so it is inserted again under
                // its old key. In the UPDATE the key is bound last, for the WHERE; in the INSERT
                // it is bound first.
                if (existe) {
                    QStringList asignaciones;
                    for (const QString& n : nombres)
                        asignaciones << n + QStringLiteral(" = ?");
                    gCnn.execute(QStringLiteral("UPDATE GEN_Proveedor SET ") + asignaciones.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE PRO_Clave = ?"),
                                 valores + QVariantList{clave});
                    accionBitacora = GLOBALES::bitacora::Cambio;
                } else {
                    // One marker for the key plus one for each name: the 48 columns gathered above
                    // give 49 markers for 49 values.
                    gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, ") +
                                     nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?") +
                                     QString(QStringLiteral(", ?")).repeated(nombres.size()) + u')',
                                 QVariantList{clave} + valores);
                    accionBitacora = GLOBALES::bitacora::Alta;
                }
            } catch (const db::DbError& e) {
                // Another workstation stored the same key between the test and the insert.
                tomada = nuevo && e.nativeNumber() == db::native::DuplicateKey;
                // Rethrown so that the attempt ends as failed and the retry condition can read
                // tomada. A duplicate met while saving a supplier that was not new leaves it false
                // and is reported instead of renumbered.
                throw;
            }
        },
        {.intentos = 11,
         .repite = [&](const db::DbError&) { return tomada; },
         .antesDeRepetir = [&](const db::DbError&, int) { otraClave(); }});
    // The log comes after the commit: a lost log line leaves the supplier saved.
    GLOBALES::RecordTrace(GLOBALES::bitacora::Proveedor, accionBitacora,
                          textoBitacora(clave, pantalla.caja.at(Nombre)));
    cuenta();
}

void Proveedores::reportaError(const std::exception& e, int accion)
{
    // Only a DbError carries a list of database errors; for other exceptions the loop runs over an
    // empty list and the message at the end does the reporting.
    const auto* errorDb = dynamic_cast<const db::DbError*>(&e);
    const QString titulo = QStringLiteral("ERROR DESCONOCIDO");
    for (const db::ErrorInfo& error : errorDb ? errorDb->errors() : QList<db::ErrorInfo>{}) {
        if (error.nativeNumber == db::native::ReferenceViolated) {
            if (accion == 4)
                MsgBox(
                    QStringLiteral("El Proveedor seleccionado no puede ser eliminado ya que tiene relaciones con otros "
                                   "archivos dentro del sistema."),
                    vbCritical, QStringLiteral("ERROR"));
            else
                MsgBox(QStringLiteral("No se llevó a cabo la inserción, favor de verificar"), vbCritical,
                       QStringLiteral("ERROR"));
        } else if (error.nativeNumber == db::native::StatementTerminated) {
            MsgBox(QStringLiteral("Operación cancelada, el registro no será actualizado"), vbCritical,
                   QStringLiteral("ERROR"));
        } else {
            MsgBox(QStringLiteral("Error número: ") + QString::number(error.nativeNumber) + QStringLiteral(", ") +
                       error.description,
                   vbCritical, titulo);
        }
    }
    const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(e);
    // Errors that count as data errors end here, so that the general message is not shown on top
    // of those from the loop.
    if (GLOBALES::esErrorDeDatos(ejecucion.numero)) return;
    MsgBox(QStringLiteral("Error número: ") + QString::number(ejecucion.numero) + QStringLiteral(", ") +
               ejecucion.descripcion,
           vbCritical, titulo);
}

// ---- Guardar -------------------------------------------------------------------------------------

bool Proveedores::refusa(const QString& mensaje, int foco, bool campoDeTexto)
{
    // guardadoRehusado is what preguntaGuardar and Otro look at to stop their own step. The page
    // is switched to the supplier data before the message, so the control that gets the focus is
    // on the visible page.
    guardadoRehusado = true;
    focoCampoRehusado = campoDeTexto;
    pantalla.pagina = 0;
    MsgBox(mensaje, vbInformation, kTitulo);
    pantalla.foco = foco;
    return false;
}

void Proveedores::Guardar()
{
    const QStringList& c = pantalla.caja;
    const auto vacio = [&c](int i) { return c.at(i).trimmed().isEmpty(); };
    const QString exterior = c.at(NumExterior).trimmed();
    // The account is demanded only with the accounting link, and not for company names holding the
    // text below. When demanded, both the account and its displayed name must be present, so an
    // account typed without a name found for it is refused.
    const bool conCuenta = !conEnlace || GLOBALES::NombreEmpresa().contains(QLatin1String("ORQUILO")) ||
                           (!Cuenta().trimmed().isEmpty() && !pantalla.lblCuenta.trimmed().isEmpty());
    const auto requerido = [](const char* que) {
        return QString::fromUtf8(que) + QStringLiteral(" es dato requerido. Favor de verificar su captura...");
    };
    // The checks stop at the first failure, so the user sees one message at a time, in this order.
    // They also run when nothing was changed, which means an untouched supplier lacking a fax is
    // still refused.
    if (pantalla.tipo <= 0)
        return (void)refusa(QStringLiteral("Seleccione un Tipo de Proveedor, por favor..."), PantallaProveedor::kLista,
                            false);
    if (pantalla.grupo <= 0)
        return (void)refusa(QStringLiteral("Seleccione un Grupo, por favor..."), PantallaProveedor::kLista + 1, false);
    if (pantalla.estado <= 0)
        return (void)refusa(QStringLiteral("Seleccione un Estado, por favor..."), PantallaProveedor::kLista + 2, false);
    if (NumeroClave() == 0) return (void)refusa(requerido("La clave"), Clave, false);
    if (vacio(Nombre)) return (void)refusa(requerido("El nombre"), Nombre, false);
    if (vacio(Calle)) return (void)refusa(requerido("El campo calle"), Calle, true);
    // "S/N" passes in capitals or small letters; anything else must have a numeric value of at
    // least 1, so "12" passes and "0" is refused.
    if (exterior.toUpper() != QLatin1String("S/N") && MenuModulo::ValLargo(exterior) < 1)
        return (void)refusa(requerido("El campo numero exterior"), NumExterior, true);
    if (vacio(Telefono)) return (void)refusa(requerido("El teléfono"), Telefono, true);
    if (vacio(Fax)) return (void)refusa(requerido("El campo fax"), Fax, true);
    if (vacio(Ciudad)) return (void)refusa(requerido("La Ciudad"), Ciudad, true);
    if (Parametros.PAR_RFCProveedor && vacio(RFC)) return (void)refusa(requerido("El campo RFC"), RFC, true);
    if (!conCuenta) return (void)refusa(requerido("El campo Cuenta"), PantallaProveedor::kCuenta, true);

    if (!cambios) return; // nothing to write
    // Kept because guarda clears mensajeAlta before it writes. Without restoring it after a
    // failure, the next Guardar would treat the form as a stored supplier and could update a row
    // that belongs to someone else's key.
    const bool nuevo = pantalla.mensajeAlta;
    cambios = false;
    pantalla.barra.viCancelar = false;
    EjecutaProveedor(3);
    if (falloOperacion) {
        // The save did not happen: the window keeps what was typed, and the step that asked
        // for the save stops.
        falloOperacion = false;
        guardadoRehusado = true;
        pantalla.mensajeAlta = nuevo;
        edicion();
        return;
    }
    // Button 1 becomes the default when Otro asked for this save and button 9 otherwise; the
    // exchange clears the request so it does not carry over to a later save.
    pantalla.barra.btnDefault = std::exchange(guardarYNuevo, false) ? 1 : 9;
    navegacion(true);
    pantalla.barra.otro = !pantalla.mensajeAlta;
    pantalla.pagina = 0;
    LimpiaPantalla();
    pantalla.foco = Clave;
}

// "¿Desea guardar los cambios?" while something is unsaved: Yes saves (a refused save stops the
// step that asked), No discards. True when the step may go on.
bool Proveedores::preguntaGuardar()
{
    // With nothing unsaved the step goes on without a question. After Yes, guardadoRehusado covers
    // both a failed check and a failed write, and is reset as it is read.
    if (!cambios) return true;
    if (MsgBox(QStringLiteral("¿Desea guardar los cambios?"), vbYesNo + vbQuestion, QStringLiteral("GUARDAR")) ==
        vbYes) {
        Guardar();
        if (std::exchange(guardadoRehusado, false)) return false;
    }
    cambios = false;
    pantalla.barra.viCancelar = false;
    return true;
}

// ---- The toolbar -----------------------------------------------------------------------------------

void Proveedores::Alta()
{
    pantalla.barra.btnDefault = 1;
    if (!preguntaGuardar()) return;
    // The form is emptied only after the question, since a save needs what was typed. mensajeAlta
    // is set before code 5, whose count relies on the final state, and the focus set at the end
    // replaces the one code 5 leaves on the key box.
    LimpiaPantalla();
    pantalla.barra.viCancelar = cambios;
    navegacion(false);
    pantalla.mensajeAlta = true;
    pantalla.barra.otro = true;
    pantalla.caja[Clave].clear();
    EjecutaProveedor(5);
    pantalla.pagina = 0;
    pantalla.foco = PantallaProveedor::kLocal;
}

void Proveedores::Anterior()
{
    if (!preguntaGuardar()) return;
    EjecutaProveedor(7);
    // credito is read after the move, so the choice between boxes 0 and 1 follows the supplier now
    // shown, not the one just left.
    pantalla.foco = PantallaProveedor::kCaja2 + (pantalla.credito ? 1 : 0);
}

void Proveedores::Siguiente()
{
    if (!preguntaGuardar()) return;
    EjecutaProveedor(8);
    pantalla.foco = PantallaProveedor::kCaja2 + (pantalla.credito ? 1 : 0);
}

void Proveedores::Inicio()
{
    if (!preguntaGuardar()) return;
    EjecutaProveedor(6);
}

void Proveedores::Fin()
{
    if (!preguntaGuardar()) return;
    EjecutaProveedor(9);
    pantalla.barra.btnDefault = 7;
    // Replaces the focus on the key box that code 9 asks for when the table is empty.
    pantalla.foco = PantallaProveedor::kBarra;
}

// Deletion: asked first; refused while quotation requests, purchase orders, purchase receipts
// or requests name the supplier; then the last supplier is shown.
void Proveedores::Baja()
{
    const int clave = NumeroClave();
    if (MsgBox(QStringLiteral("¿Desea eliminar el PROVEEDOR ") + QString::number(clave) +
                   QStringLiteral("  ?. Una vez eliminado no se podrá recuperar "),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("BORRAR")) == vbNo) {
        pantalla.foco = Nombre;
        return;
    }
    try {
        // The table names come from this fixed list, since a name cannot be bound as a parameter;
        // the key is bound. The first table with a matching row ends the deletion, and a reference
        // that only the database enforces still surfaces in code 4 as ReferenceViolated.
        for (const char* tabla :
             {"COM_SolicCOTC", "COM_OrdenCOMPRA", "INV_CuerpoEntradaCompra", "COM_SolicMaterialC"}) {
            if (gCnn.execute(QStringLiteral("SELECT PRO_Clave FROM ") + QString::fromLatin1(tabla) +
                                 QStringLiteral(" WHERE PRO_Clave = ? LIMIT 1"),
                             {clave})
                    .eof())
                continue;
            MsgBox(
                QStringLiteral("No se puede dar de baja porque ya tiene Solicitud de cotización, Ordenes de compra o "
                               "Entradas por compra."),
                vbInformation, QStringLiteral("Mantenimiento a Proveedores"));
            return;
        }
    } catch (const std::exception& e) {
        reportaError(e, 1);
        return;
    }
    EjecutaProveedor(4);
    // A failed delete was already reported, so the supplier stays on the screen instead of giving
    // way to the last one.
    if (std::exchange(falloOperacion, false)) return;
    EjecutaProveedor(9);
    if (!std::exchange(tablaVacia, false)) pantalla.barra.btnDefault = 9;
}

void Proveedores::Cambio()
{
    pantalla.pagina = 0;
    pantalla.foco = Nombre;
    navegacion(false);
    pantalla.barra.otro = pantalla.mensajeAlta;
}

void Proveedores::Localizar()
{
    pantalla.pagina = 0;
    pantalla.foco = Nombre;
}

void Proveedores::Otro()
{
    // Two uses of one button: on a new supplier it saves and returns to the key box, and a refusal
    // leaves the form as typed. On a stored one it just empties the form for another key, without
    // asking about changes.
    if (pantalla.mensajeAlta) {
        guardarYNuevo = true;
        Guardar();
        if (std::exchange(guardadoRehusado, false)) return;
        navegacion(false);
        pantalla.barra.otro = pantalla.mensajeAlta;
        pantalla.barra.viCancelar = cambios;
    } else {
        LimpiaPantalla();
        guardarYNuevo = false;
        pantalla.barra.guardar = true;
        cerrando = false;
        pantalla.pagina = 0;
    }
    pantalla.foco = Clave;
}

void Proveedores::Cancelar()
{
    // Three ways back: a stored supplier is read again by its key, a new one in an empty table has
    // its boxes blanked with the key kept, and a new one among others gives way to the last
    // supplier.
    if (!pantalla.mensajeAlta) {
        EjecutaProveedor(1);
    } else if (pantalla.totalReg == QLatin1String("0")) {
        for (int i = 1; i <= FechaAlta; ++i)
            pantalla.caja[i].clear();
    } else {
        pantalla.mensajeAlta = false;
        EjecutaProveedor(9);
    }
    cambios = false;
    pantalla.barra.viCancelar = false;
    // The total is tested again because the calls above may have counted anew and found the table
    // empty.
    if (pantalla.totalReg == QLatin1String("0")) {
        PantallaProveedor::Barra& b = pantalla.barra;
        navegacion(false);
        b.otro = b.cerrar = false;
        b.guardar = true;
        return;
    }
    navegacion(true);
    pantalla.barra.otro = pantalla.barra.cerrar = pantalla.barra.guardar = true;
    pantalla.pagina = 0;
    pantalla.foco = Clave;
}

// Closing asks to save what is unsaved; a save that is refused or fails keeps the window open
// with what was typed.
bool Proveedores::Cerrar()
{
    // Stays true when the window may close, so the key box is not checked on the way out. It goes
    // back to false when the save stopped the closing; otherwise the key would go unchecked while
    // the user carries on.
    cerrando = true;
    if (preguntaGuardar()) return true;
    cerrando = false;
    return false;
}

void Proveedores::EscEnBarra()
{
    pantalla.pagina = 0;
    pantalla.foco = Clave;
}

void Proveedores::BarraConFoco()
{
    // Reaching the toolbar ends the state that refusa left for a missing text field.
    focoCampoRehusado = false;
}

} // namespace talvero
