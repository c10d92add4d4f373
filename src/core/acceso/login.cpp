/*
 * Takes the accept button from a chosen company, a user and a password to an open session on gCnn.
 * Aceptar lets one attempt run at a time and intento does the steps in order: connection test,
 * user check, database update, session registration, company key, parameters and small data
 * repairs. Most exceptions go through politica, which records them, tells the user and picks a
 * Decision; termina then undoes the session and turns that Decision into the Resultado the window
 * acts on. gEmpresa must point to the company before Aceptar, and registerLoginProcedures must
 * have run before a user is registered.
 */
#include "core/acceso/login.h"

#include "core/sesion/actualizacion.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/maintenance.h"
#include "core/db/procedures.h"
#include "core/db/sessionlock.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_folios.h"
#include "core/sesion/fechaproceso.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/inicio.h"
#include "core/sesion/parametros.h"
#include "core/platform/ui.h"
#include "core/platform/workstation.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

namespace talvero {

namespace {

// The server numbers the error policy tells apart (the original server's numbering).
constexpr int kServidorNoEncontrado = 17;
// pruebaConexion also raises this number and the next one itself, from the answer of db::probe, so
// politica handles them by the same cases as errors the server numbered.
constexpr int kBaseNoExiste = 4060;
constexpr int kCredencialesServidor = 18456;

QString servidor()
{
    return gEmpresa->DataSource;
}
QString corto()
{
    return gEmpresa->NombreCorto.trimmed();
}

} // namespace

// A null view is replaced by the member ninguna_, so the rest of the class calls vista_ without
// checking it.
Login::Login(Vista* vista) : vista_(vista ? vista : &ninguna_) {}

Login::Resultado Login::Aceptar(const QString& usuario, const QString& clave)
{
    // A call that arrives while an attempt is still running is turned away here, before it can
    // reset errores_ or close the gCnn that the first one is using.
    if (ocupado_) return Resultado::Ocupado;
    ocupado_ = true;
    const Resultado resultado = intento(usuario, clave);
    ocupado_ = false;
    vista_->cursorEspera(false);
    return resultado;
}

Login::Resultado Login::intento(const QString& usuario, const QString& clave)
{
    // These belong to one attempt. An actualizo_ left true by an earlier try would make this one
    // delete the other registrations further down, and an empty errores_ is what makes anota write
    // its heading again.
    actualizo_ = false;
    sesionRegistrada_ = false;
    errores_.clear();
    gBaseContableDisponible = false;

    vista_->ocultaLista();
    vista_->animaInicio();
    gNombreComputadora = workstationName().left(kWorkstationNameLength).trimmed();
    // trimmed() strips white space but not a null character, so one left at the end is cut here.
    // The name is half of the key of the AU_Usuario_Hostname rows and has to be the same when they
    // are inserted and deleted.
    if (gNombreComputadora.endsWith(QChar(0))) gNombreComputadora.chop(1);
    vista_->cursorEspera(true);

    // The connection test.
    Decision decision = Decision::Continua;
    // The test leaves gCnn closed even when it succeeds; the session's own connection is opened
    // further down, after the user check and the update.
    if (!pruebaConexion(decision)) return termina(decision);

    // The user is checked before anything may change the database.
    switch (MenuModulo::VerificaUsuario(usuario.trimmed(), clave.trimmed())) {
    // Both texts were trimmed for the check, so blanks around a password do not count. Only this
    // answer sends the user back to the company list; the other refusals keep the login window
    // open for another try.
    case MenuModulo::ResultadoUsuario::SinConexion:
        return termina(Decision::RegresaALista);
    case MenuModulo::ResultadoUsuario::Rechazado:
        vista_->cursorEspera(false);
        MsgBox(QStringLiteral("El usuario y/o la clave son incorrectos. Verifique"), vbInformation);
        return termina(Decision::TerminaAbierta);
    case MenuModulo::ResultadoUsuario::Fallida:
        return termina(Decision::TerminaAbierta);
    case MenuModulo::ResultadoUsuario::Aceptado:
        break;
    }
    if (!gUsuarioVigente) {
        vista_->cursorEspera(false);
        MsgBox(QStringLiteral("El usuario no está vigente. Verifique"), vbInformation, kTitulo);
        return termina(Decision::TerminaAbierta);
    }

    bool continuar = true;
    // When continuar comes back true the result means nothing yet and the login goes on. When it
    // is false, termina has already run and the result is final.
    const Resultado trasActualizar = actualizaSiHaceFalta(continuar);
    if (!continuar) return trasActualizar;

    try {
        gCnn.open(gEmpresa->conexion());
        // The session's token and its lock, held until the session ends. Without it the session
        // would be invisible to a restore or a deletion of the database, which could replace the
        // database under it: a lock that cannot be taken stops the login with its reason.
        gFichaSesion = db::newSessionToken();
        AseguraCandadoSesion();
        // What sessions that stopped without ending held is free again; should that fail, the
        // next session's start lets it go.
        try {
            GLOBALES::SueltaFoliosDeSesionesTerminadas(gCnn, gFichaSesion);
        } catch (const db::DbError& e) {
            anota({}, e.nativeNumber(), e.description());
        }
        // A user ID of 0 gets no row. sesionRegistrada_ turns true only after the call has
        // returned, so abandonaSesion closes only a registration that was really made.
        if (gUsuarioID != 0) {
            GLOBALES::LiberaRecordset();
            gCnn.callProcedure(QStringLiteral("AU_IniciaSesion"), {gUsuarioID});
            sesionRegistrada_ = true;
        }
    } catch (const std::exception& e) {
        // With Continua the error stays noted in errores_ and the login goes on from here; any
        // other decision undoes what this block had opened.
        if (const Decision d = politica(e); d != Decision::Continua) return termina(d);
    }
    CargaFechaProceso();
    titulo_ = QString::fromUtf8(kNombreProducto) + QStringLiteral(" - ") + gEmpresa->Nombre;

    // The company key, read back from the database: the companies file may name another.
    try {
        GLOBALES::LiberaRecordset();
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT EMP_Clave FROM GEN_Empresa WHERE EMP_Clave = ?"),
                                        {int(gEmpresa->Clave)});
        // The query worked but the database holds no row for this key, so the entry chosen in the
        // list does not match it and the user goes back to choose again.
        if (rs.eof()) {
            vista_->cursorEspera(false);
            MsgBox(QStringLiteral("No se pudo encontrar la empresa ") + corto() + QStringLiteral(" en servidor ") +
                       servidor() + QStringLiteral(", favor de verificar..."),
                   vbExclamation, QStringLiteral("Error de conexión al servidor"));
            return termina(Decision::RegresaALista);
        }
        gEmpClave = rs.value(0).toInt();
    } catch (const std::exception& e) {
        if (const Decision d = politica(e); d != Decision::Continua) return termina(d);
    }

    // This failure arrives as a false return and a text, not as an exception, so it skips politica
    // and is noted here with number 0.
    if (!Parametros.LeerParametros()) {
        anota({}, 0, Parametros.ultimoError());
        vista_->cursorEspera(false);
        MsgBox(QStringLiteral("No se pudieron leer los datos de la empresa ") + corto() + QStringLiteral(": ") +
                   Parametros.ultimoError() + QStringLiteral(". Verifique..."),
               vbCritical, kTitulo);
        return termina(Decision::TerminaAbierta);
    }
    if (Parametros.PAR_AnioEjercicio > 0)
        titulo_ = QString::fromUtf8(kNombreProducto) + QStringLiteral(" - ") + gEmpresa->Nombre +
                  QStringLiteral(" - ") + QString::number(Parametros.PAR_AnioEjercicio);

    try {
        // A failure to seed is only noted: the session opens all the same, and the next login
        // tries again if the table is still empty.
        SiembraFormasPago();
    } catch (const std::exception& e) {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        anota({}, error.numero, error.descripcion);
    }

    enlaceContable();

    if (actualizo_) {
        // The update found no other session: every registration but this one is left over.
        try {
            // A row stays only if both user and computer match. For user 7 on PC1, the rows (7,
            // PC2) and (8, PC1) both go. If this session registered no row, -1 stands in for the
            // user, so a row with any other ID is deleted, even one for this computer.
            gCnn.execute(QStringLiteral("DELETE FROM AU_Usuario_Hostname WHERE Usuario_ID <> ? OR HostName <> ?"),
                         {sesionRegistrada_ ? gUsuarioID : -1, gNombreComputadora});
        } catch (const db::DbError& e) {
            anota({}, e.nativeNumber(), e.description());
        }
    }

    DBINSGRAL.Leer();
    CorrigeActivo();
    vista_->cursorEspera(false);
    return Resultado::SesionAbierta;
}

// Returns true when the login may go on; decision is set only when something failed. A failed
// probe is turned into a DbError, so its message and outcome come from politica: a missing
// database becomes 4060, which shows its message and gives RegresaALista.
bool Login::pruebaConexion(Decision& decision)
{
    const db::ConnectionInfo info = gEmpresa->conexion();
    QString detalle;
    int numero = 0;
    try {
        // The server's own answer on whether the database is there may fail too: told as any
        // failure of the test.
        switch (db::probe(info, &detalle)) {
        case db::Reach::Ok:
            break;
        case db::Reach::ServerUnreachable:
            numero = db::native::ServerUnreachable;
            break;
        case db::Reach::DatabaseMissing:
            numero = kBaseNoExiste;
            break;
        case db::Reach::LoginRefused:
            numero = kCredencialesServidor;
            break;
        }
        // Zero means the probe reached the database. The open and close that follow try the same
        // connection data on gCnn itself.
        if (numero != 0) throw db::DbError(numero, detalle);
        gCnn.open(info);
        gCnn.close();
        return true;
    } catch (const std::exception& e) {
        // Closed before politica, whose message box can wait on the user for a long time.
        gCnn.close();
        decision = politica(e);
        return decision == Decision::Continua;
    }
}

// Leaves continuar true when the login can go on: nothing pending, update skipped, done or failed.
// It is false when the user cancels or others are connected, and then the caller must return the
// result as it is.
Login::Resultado Login::actualizaSiHaceFalta(bool& continuar)
{
    continuar = true;
    ActualizacionBD actualizacion(gEmpresa->conexion(), gEmpresa->DataSource, gEmpresa->NombreBD, gRutaApp,
                                  gEmpresa->Clave, kTitulo);
    if (!actualizacion.Pendiente()) return Resultado::SesionAbierta;
    vista_->cursorEspera(false);
    switch (ActualizacionBD::Pregunta(gEmpresa->Nombre)) {
    case ActualizacionBD::Respuesta::Omitir:
        return Resultado::SesionAbierta;
    case ActualizacionBD::Respuesta::Cancelar:
        continuar = false;
        return termina(Decision::RegresaALista);
    case ActualizacionBD::Respuesta::Actualizar:
        break;
    }
    // The login window stays hidden while the update runs. It is shown again at the end of this
    // method or, when other users are connected, by termina.
    vista_->ocultaLogin();
    vista_->muestraInicio();
    vista_->cursorEspera(true);
    const ActualizacionBD::Resultado resultado = actualizacion.Ejecuta(vista_->avanceActualizacion());
    // Added before the result is looked at, so the update's errors are kept whatever the outcome.
    // Once errores_ has text, later calls to anota add no second heading.
    errores_ += actualizacion.errores();
    switch (resultado) {
    case ActualizacionBD::Resultado::Actualizada:
        actualizo_ = true;
        break;
    case ActualizacionBD::Resultado::UsuariosConectados:
        continuar = false;
        return termina(Decision::TerminaAbierta);
    case ActualizacionBD::Resultado::Fallida:
        // The old database is in use as it was: the session opens on it.
        break;
    }
    vista_->muestraLogin();
    return Resultado::SesionAbierta;
}

// The accounting step is the accounting module's own; its failure to open the link also goes
// into this attempt's error text.
void Login::enlaceContable()
{
    // Only NoDisponible has its connection errors copied; no result of this step stops the login.
    if (ModContabilidad::AbreEnlaceContableSesion() != ModContabilidad::EnlaceSesion::NoDisponible) return;
    for (const db::ErrorInfo& error : gCnnContable.errors())
        anota({}, error.nativeNumber, error.description);
}

void Login::anota(const QString& lote, int numero, const QString& descripcion)
{
    // The heading goes in once per attempt, before the first error. Each entry is the batch text,
    // then number and description on one line, then blank lines; with an empty batch the entry
    // starts with an empty line.
    if (errores_.isEmpty()) errores_ = ActualizacionBD::kEncabezadoErrores + QStringLiteral("\r\n\r\n");
    errores_ +=
        lote + QStringLiteral("\r\n") + QString::number(numero) + u' ' + descripcion + QStringLiteral("\r\n\r\n\r\n");
}

// The error policy of the accept button: the company connection's server error decides first,
// then the kind of failure.
Login::Decision Login::politica(const std::exception& e, const QString& lote)
{
    // For a DbError the native number and description are noted; for any other exception, those
    // that errorDeEjecucion works out.
    const GLOBALES::ErrorEjecucion ejecucion = GLOBALES::errorDeEjecucion(e);
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    anota(lote, dbError ? dbError->nativeNumber() : ejecucion.numero,
          dbError ? dbError->description() : ejecucion.descripcion);
    vista_->cursorEspera(false);

    if (dbError) {
        const QString conexion = QStringLiteral("ERROR DE CONEXIÓN AL SERVIDOR");
        switch (dbError->nativeNumber()) {
        case db::native::ConnectionLost:
            MsgBox(QStringLiteral("El tiempo de espera para lograr la conexión con el servidor de SQL con nombre ") +
                       servidor() + QStringLiteral(" donde se encuentra la información de la empresa ") + corto() +
                       QStringLiteral(" ha terminado. Favor de verificar si dicho servidor se encuentra activo."),
                   vbCritical, conexion);
            return Decision::TerminaAbierta;
        case db::native::ServerUnreachable:
            MsgBox(QStringLiteral("No se puede establecer la conexión con el servidor de SQL con nombre ") +
                       servidor() + QStringLiteral(" donde se encuentra la información de la empresa ") + corto() +
                       QStringLiteral(". Verifique..."),
                   vbOKOnly, conexion);
            return Decision::TerminaAbierta;
        // This case, the missing database and the refused server credentials return to the company
        // list. The two connection cases above and the default keep the login window open.
        case kServidorNoEncontrado:
            MsgBox(QStringLiteral("El servidor de SQL con nombre ") + servidor() + QStringLiteral(" de la empresa ") +
                       corto() +
                       QStringLiteral(" No se encuentra en la Red, no existe o se encuentra inactivo. Verifique... "),
                   vbCritical, QStringLiteral("ERROR DE ACCESO"));
            return Decision::RegresaALista;
        case kBaseNoExiste:
            MsgBox(QStringLiteral("La base de datos con nombre ") + gEmpresa->NombreBD +
                       QStringLiteral(" donde se encuentra registrada la empresa ") + corto() +
                       QStringLiteral(" no existe o no tiene registrada a dicha empresa. Verifique..."),
                   vbCritical, QStringLiteral("ERROR DE ACCESO"));
            return Decision::RegresaALista;
        case kCredencialesServidor:
            MsgBox(QStringLiteral("El usuario y/o contraseña especificados para el servidor con nombre ") + servidor() +
                       QStringLiteral(" no existen o son Incorrectos. Imposible terminar la operación, favor "
                                      "de rectificar...."),
                   vbCritical, QStringLiteral("ERROR"));
            return Decision::RegresaALista;
        // Both numbers are noted by anota but shown to nobody, and the caller carries on after its
        // catch block.
        case 3701:
        case 50999:
            return Decision::Continua;
        default:
            // What became of the login, then the failure: never the engine's text alone.
            MsgBox(QStringLiteral("No se abrió la sesión en la empresa ") + corto() +
                       QStringLiteral(".\r\nError número: ") + QString::number(dbError->nativeNumber()) +
                       QStringLiteral(", ") + dbError->description(),
                   vbInformation, QStringLiteral("ERROR DE ACCESO A LA BASE DE DATOS 1"));
            return Decision::TerminaAbierta;
        }
    }
    // Reached only by exceptions that are not a DbError. No message is shown: these three numbers
    // end the attempt, and any other lets it continue.
    switch (ejecucion.numero) {
    case 0:
    case GLOBALES::ejecucion::FalloNoEspecificado:
    case GLOBALES::ejecucion::ViolacionIntegridad:
        return Decision::TerminaAbierta;
    default:
        return Decision::Continua;
    }
}

// An attempt that ends without a session leaves nothing open behind it.
void Login::abandonaSesion()
{
    // The row can only be deleted while gCnn is open, so this comes before the close below. A
    // failure is swallowed so that the lock, the token and the connection are still let go.
    if (sesionRegistrada_ && gCnn.isOpen()) {
        try {
            gCnn.callProcedure(QStringLiteral("AU_CierraSesion"), {gUsuarioID});
        } catch (const db::DbError&) {
        }
    }
    sesionRegistrada_ = false;
    SueltaCandadoSesion();
    gFichaSesion.clear();
    gCnn.close();
}

// Every attempt that stops goes through here, even one that failed the connection test and has no
// session to undo. The login window is shown again only if it stays in use; on a return to the
// list it is left as it is.
Login::Resultado Login::termina(Decision decision)
{
    abandonaSesion();
    vista_->cursorEspera(false);
    if (decision == Decision::RegresaALista) return Resultado::RegresaALista;
    vista_->muestraLogin();
    return Resultado::SigueAbierta;
}

// Moves each asset's classification from the side table into INV_Activo and empties the side
// table: a row with asset 5 and class 3 sets CLS_Clave to 3 on asset 5. It does nothing if a
// table, the column or the rows are missing, so after one success later logins stop at the row
// check. Errors are shown here and do not stop the login.
void Login::CorrigeActivo()
{
    try {
        if (!gCnn.tableExists(QStringLiteral("INV_Activo")) ||
            !gCnn.tableExists(QStringLiteral("INV_Activo_Clasificacion")))
            return;
        bool tieneClasificacion = false;
        for (const db::ColumnInfo& columna : gCnn.columns(QStringLiteral("INV_Activo")))
            tieneClasificacion |= columna.name.compare(u"CLS_Clave", Qt::CaseInsensitive) == 0;
        if (!tieneClasificacion) return;
        if (gCnn.execute(QStringLiteral("SELECT ACT_Clave FROM INV_Activo_Clasificacion LIMIT 1")).eof()) return;
        // Copy and delete go together. If the copy stayed and the delete failed, the next login
        // would copy the old classes again over any changed since.
        db::Transaccion transaccion(gCnn);
        // The WHERE keeps assets with no row in the side table out of the update; without it the
        // subquery would set their CLS_Clave to null.
        gCnn.execute(
            QStringLiteral("UPDATE INV_Activo SET CLS_Clave = (SELECT C.CLS_Clave FROM INV_Activo_Clasificacion C "
                           "WHERE C.ACT_Clave = INV_Activo.ACT_Clave) "
                           "WHERE ACT_Clave IN (SELECT ACT_Clave FROM INV_Activo_Clasificacion)"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_Activo_Clasificacion"));
        transaccion.commit();
    } catch (const std::exception& e) {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Error: ") + QString::number(error.numero) + QStringLiteral("\rDescripción: ") +
                   error.descripcion,
               vbCritical, kTitulo);
    }
}

// Seeds the payment forms only into an empty table; a single existing row, whatever it holds,
// leaves the catalogue as it is.
void Login::SiembraFormasPago()
{
    if (!gCnn.execute(QStringLiteral("SELECT * FROM COM_FormaPago")).eof()) return;
    const QString insert =
        QStringLiteral("INSERT INTO COM_FormaPago(PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, "
                       "PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, "
                       "PAG_Indeterminado) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Values follow the column order of the insert: CREDITO sets only PAG_Plazo, while ANTICIPO
    // sets PAG_Porcentaje and PAG_DefineRestante.
    const QList<QVariantList> formas = {{1, QStringLiteral("NO DEFINIDA"), 0, 0, 0, 0, 0, 0, 0},
                                        {2, QStringLiteral("CREDITO"), 0, 1, 0, 0, 0, 0, 0},
                                        {3, QStringLiteral("ESTIMACION"), 0, 0, 0, 0, 0, 1, 0},
                                        {4, QStringLiteral("CONTADO"), 0, 0, 0, 0, 1, 0, 0},
                                        {5, QStringLiteral("ANTICIPO"), 1, 0, 1, 0, 0, 0, 0}};
    // All five or none: a catalogue left half seeded would never be completed, since the next
    // login finds rows in it.
    db::Transaccion transaccion(gCnn);
    for (const QVariantList& valores : formas)
        gCnn.execute(insert, valores);
    transaccion.commit();
}

// ---------------------------------------------------------------------------------------------
// Session rows

namespace {

// Body of AU_IniciaSesion. It deletes the row of this user on this computer before inserting it,
// so one left by a session that never closed is not doubled. gNombreComputadora must already be
// set, as intento does at its start.
db::Recordset iniciaSesion(db::Connection& cnn, const QVariantList& args)
{
    const QVariant usuario = args.value(0);
    cnn.execute(QStringLiteral("DELETE FROM AU_Usuario_Hostname WHERE Usuario_ID = ? AND HostName = ?"),
                {usuario, gNombreComputadora});
    cnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (?, ?)"),
                {usuario, gNombreComputadora});
    return {};
}

// Removes only this computer's row, so the same user's session on another machine stays
// registered.
db::Recordset cierraSesion(db::Connection& cnn, const QVariantList& args)
{
    cnn.execute(QStringLiteral("DELETE FROM AU_Usuario_Hostname WHERE Usuario_ID = ? AND HostName = ?"),
                {args.value(0), gNombreComputadora});
    return {};
}

} // namespace

// Ties the names that intento and abandonaSesion pass to callProcedure to the two functions above;
// the texts must match exactly on both sides.
void registerLoginProcedures()
{
    db::registerProcedure(QStringLiteral("AU_IniciaSesion"), iniciaSesion);
    db::registerProcedure(QStringLiteral("AU_CierraSesion"), cierraSesion);
}

} // namespace talvero
