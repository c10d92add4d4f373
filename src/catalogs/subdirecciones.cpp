/*
 * Looks up, saves and deletes one sub-directorate, working only on the values in pantalla, which
 * the window shares with it. Leaving the directorate key must come first: it sets
 * direccionEncontrada, without which nothing is saved. Leaving the sub-directorate key then reads
 * the row for both keys and leaves in mensajeAlta whether a save inserts or updates, and in the
 * three button flags what the user may do. Writes run inside a transaction, and their errors end
 * here as a message instead of reaching the caller.
 */
#include "catalogs/subdirecciones.h"
#include "catalogs/direcciones.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero {

namespace {

const QString kSinDireccion = QStringLiteral("Aviso: No existe la dirección especificada, favor de verificar");

} // namespace

void Subdirecciones::Abre()
{
    direccionEncontrada = false;
    cambios = false;
    HabilBoton(0);
}

// Sets the three flags together, so no button keeps a state from the previous key. A mode other
// than 0, 1 or 2 changes nothing.
void Subdirecciones::HabilBoton(int modo)
{
    switch (modo) {
    case 0:
        pantalla.guardar = pantalla.cambio = pantalla.baja = false;
        break;
    case 1:
        pantalla.guardar = true;
        pantalla.cambio = pantalla.baja = false;
        break;
    case 2:
        pantalla.guardar = false;
        pantalla.cambio = pantalla.baja = true;
        break;
    default:
        break;
    }
}

// Empties texts and moves the focus only; the buttons, mensajeAlta and cambios stay as they were,
// which is why Nuevo also calls HabilBoton.
void Subdirecciones::BorrarCajas(bool conDireccion)
{
    if (conDireccion) {
        pantalla.claveDire.clear();
        pantalla.nombreDire.clear();
    }
    pantalla.claveSubDire.clear();
    pantalla.nombreSub.clear();
    pantalla.titular.clear();
    pantalla.foco = PantallaSubdireccion::kClaveDire;
}

// The name, the sub-directorate and its holder all depend on the directorate key, so they go with
// it. The key itself is left to the user.
void Subdirecciones::VaciaClaveDire()
{
    pantalla.nombreDire.clear();
    pantalla.claveSubDire.clear();
    pantalla.nombreSub.clear();
    pantalla.titular.clear();
}

void Subdirecciones::SaleDeClaveDire()
{
    if (ClaveTecleada(pantalla.claveDire) < 1) {
        pantalla.nombreDire.clear();
        return;
    }
    // Leaving the box with a key already counts as a change, so a later save of a stored row
    // writes it even if the holder was not touched.
    cambios = true;
    try {
        // Directorates share their table with the departments; the row with department 0 is the
        // directorate itself.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                                        "DYD_ClaveDepa = 0"),
                         {ClaveTecleada(pantalla.claveDire)});
        if (rs.eof()) {
            // From here GuardaSubdireccion refuses to write until a later lookup finds a
            // directorate.
            direccionEncontrada = false;
            MsgBox(kSinDireccion, vbInformation, kTitulo);
            return;
        }
        direccionEncontrada = true;
        pantalla.nombreDire = MenuModulo::NzTexto(rs.value(0));
        // Narrows the lookup to this directorate: key 12 gives "SDD_ClaveDire = 12".
        pantalla.filtroSubDire = QStringLiteral("SDD_ClaveDire = %1").arg(ClaveTecleada(pantalla.claveDire));
        // A sub-directorate key already typed now belongs to another pair of keys, so its row is
        // read again and the names, buttons and mensajeAlta follow the new pair.
        if (ClaveTecleada(pantalla.claveSubDire) > 0) SaleDeClaveSubDire();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

void Subdirecciones::VaciaClaveSubDire()
{
    pantalla.nombreSub.clear();
    pantalla.titular.clear();
}

void Subdirecciones::SaleDeClaveSubDire()
{
    if (ClaveTecleada(pantalla.claveSubDire) < 1) {
        VaciaClaveSubDire();
        return;
    }
    try {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SDD_NombreSD, SDD_TitularSD FROM GEN_SubDirecDepa WHERE "
                                                       "SDD_ClaveDire = ? AND SDD_ClaveSubDire = ?"),
                                        {ClaveTecleada(pantalla.claveDire), ClaveTecleada(pantalla.claveSubDire)});
        if (rs.eof()) {
            // No row for the pair means a new sub-directorate: the next save inserts, and only
            // Guardar is enabled.
            pantalla.mensajeAlta = true;
            pantalla.nombreSub.clear();
            pantalla.titular.clear();
            HabilBoton(1);
            return;
        }
        HabilBoton(2);
        pantalla.mensajeAlta = false;
        pantalla.nombreSub = MenuModulo::NzTexto(rs.value(0));
        pantalla.titular = MenuModulo::NzTexto(rs.value(1));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

bool Subdirecciones::ValidaTitular()
{
    // Outer blanks do not count: " Ana " passes, "Al " does not.
    if (pantalla.titular.trimmed().size() >= 3) return true;
    MsgBox(QStringLiteral("Debe de especificar el NOMBRE DEL TITULAR, Verifique..."), vbCritical,
           QStringLiteral("ERROR"));
    pantalla.foco = PantallaSubdireccion::kTitular;
    return false;
}

void Subdirecciones::CambiaTitular()
{
    cambios = true;
}

bool Subdirecciones::GuardaSubdireccion()
{
    if (!direccionEncontrada) {
        MsgBox(kSinDireccion, vbInformation, kTitulo);
        return false;
    }
    // Both statements below take their parameters in this one order: name, holder, directorate,
    // sub-directorate. Changing a placeholder in one means changing the other and this list.
    // Longer texts are cut, so a name of 45 characters loses its last five.
    const QVariantList valores{pantalla.nombreSub.left(40), pantalla.titular.left(60),
                               ClaveTecleada(pantalla.claveDire), ClaveTecleada(pantalla.claveSubDire)};
    try {
        // When the row is stored and cambios is false, neither branch runs and the result is still
        // true.
        if (pantalla.mensajeAlta) {
            db::Transaccion transaccion(gCnn);
            gCnn.execute(QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_NombreSD, SDD_TitularSD, SDD_ClaveDire, "
                                        "SDD_ClaveSubDire) VALUES (?, ?, ?, ?)"),
                         valores);
            transaccion.commit();
            // Cleared only after the commit: a failed insert leaves the flag set, so another try
            // inserts again, while a second save after success updates.
            pantalla.mensajeAlta = false;
        } else if (cambios) {
            db::Transaccion transaccion(gCnn);
            gCnn.execute(QStringLiteral(
                             "UPDATE GEN_SubDirecDepa SET SDD_NombreSD = ?, SDD_TitularSD = ? WHERE SDD_ClaveDire = ? "
                             "AND SDD_ClaveSubDire = ?"),
                         valores);
            transaccion.commit();
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error en las transacciones de actualización y/ó inserción, favor de verificar"),
               vbInformation, kTitulo);
        return false;
    }
    return true;
}

void Subdirecciones::Guardar()
{
    GuardaSubdireccion();
    BorrarCajas(true);
}

void Subdirecciones::Cambio()
{
    GuardaSubdireccion();
}

void Subdirecciones::Borrar()
{
    if (MsgBox(QStringLiteral("Aviso: el registro se eliminará permanentemente!!\r\n¿Seguro que desea proceder?"),
               vbYesNo + vbQuestion, QStringLiteral("Confirmar eliminación")) == vbYes) {
        try {
            db::Transaccion transaccion(gCnn);
            gCnn.execute(
                QStringLiteral("DELETE FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ? AND SDD_ClaveSubDire = ?"),
                {ClaveTecleada(pantalla.claveDire), ClaveTecleada(pantalla.claveSubDire)});
            transaccion.commit();
            // The boxes are emptied after the commit only, since the keys in them are the ones the
            // delete uses.
            BorrarCajas(true);
        } catch (const std::exception& e) {
            // The delete did not happen: the user is told, the sub-directorate stays on screen.
            const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(e);
            // The database's own description is preferred; any other exception shows the general
            // one.
            const auto* errorDb = dynamic_cast<const db::DbError*>(&e);
            MsgBox(QStringLiteral("No se pudo eliminar la SUBDIRECCION, favor de verificar\r\n") +
                       (errorDb ? errorDb->description() : ejecucion.descripcion),
                   vbCritical, kTitulo);
        }
    }
    // The focus returns to the directorate key whether the row was deleted, the user said no or
    // the delete failed.
    pantalla.foco = PantallaSubdireccion::kClaveDire;
}

void Subdirecciones::Nuevo()
{
    HabilBoton(0);
    BorrarCajas(true);
}

} // namespace talvero
