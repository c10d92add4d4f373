/*
 * Turns caught exceptions into numbered run-time errors and tells the user about them in message
 * boxes. errorDeEjecucion picks the number, and esErrorDeDatos then decides whether the database's
 * error list or the error's own text is shown. The ManejaErrorADO overloads differ in which list
 * they hand to maneja, which passes its entries one by one to reportaErrorDeDatos. Two pieces of
 * state outlive a call: the main window's unload function and the count of running saves. The
 * count changes nothing in the reporting here; routines such as EjecutaComando ask for it through
 * EnGuardado before they report.
 */
#include "core/servicios/globales_errores.h"

#include "core/db/dberror.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/estado/estado.h"

namespace talvero::GLOBALES {

namespace {

std::function<void()>& mainWindowUnload()
{
    // Held inside the function so that it exists at first use, whatever the order in which other
    // globals are built. It is empty until setMainWindowUnload fills it.
    static std::function<void()> unload;
    return unload;
}

const QString kTituloAcceso = QStringLiteral("Error de Acceso a la Base de Datos");

QString numeroYDescripcion(int numero, const QString& descripcion)
{
    // The description goes in last, so a "%1" inside an engine's text is not taken for a place to
    // fill.
    return QStringLiteral("Error número: %1, %2").arg(numero).arg(descripcion);
}

// The server ended the session: show its words, drop the company connection and let the
// main window unload, which brings the companies list back.
void terminaSesion(const QString& descripcion)
{
    // The message comes first because unloading takes the window away, and the connection is
    // closed before the unload so that the window's closing code already finds it closed.
    MsgBox(descripcion);
    if (gCnn.isOpen()) gCnn.close();
    if (const auto& unload = mainWindowUnload()) unload();
}

void reportaErrorDeDatos(const db::ErrorInfo& error, bool& reintentar, int& codigoError)
{
    // Called once per error of a list, with the same two answers carried along. Only a lost
    // connection writes reintentar and only a violated reference writes codigoError; the other
    // cases leave what an earlier error set.
    switch (error.nativeNumber) {
    case db::native::ConnectionLost:
        reintentar = MsgBox(QStringLiteral("Se perdio la conexión con la base de datos.  "
                                           "¿Desea intentar conectarse de nuevo...? "),
                            vbYesNo, QStringLiteral("ERROR DE CONEXION")) == vbYes;
        break;
    case db::native::ServerUnreachable:
        MsgBox(QStringLiteral("No se pudo establecer la conexión con el servidor de SQL especificado, "
                              "favor de verificar  "),
               vbCritical, QStringLiteral("Error de conexión al servidor"));
        break;
    // Server not found, unknown database, statement terminated (it follows a violated
    // constraint, already reported), object to drop not found, database not opened.
    case 17:
    case 911:
    case db::native::StatementTerminated:
    case 3701:
    case 4060:
        break;
    case db::native::ReferenceViolated:
        // Nothing is shown here: the caller learns of it from codigoError and must word the
        // message itself.
        codigoError = db::native::ReferenceViolated;
        break;
    case db::native::DuplicateKey:
        MsgBox(QStringLiteral("La clave/código que intenta registrar ya existe, imposible duplicar el registro.  "
                              "Favor de verificar su captura"),
               vbCritical, kTituloAcceso);
        break;
    case db::native::SessionEnded:
        terminaSesion(error.description);
        break;
    // Another workstation's lock waited for past its bound, or a deadlock the retries did not
    // get past: the layer's own words, without a number.
    case db::native::Deadlock:
    case db::native::LockTimeout:
        MsgBox(error.description, vbExclamation, kTituloAcceso);
        break;
    default:
        MsgBox(numeroYDescripcion(error.nativeNumber, error.description), vbCritical, kTituloAcceso);
        break;
    }
}

} // namespace

bool esErrorDeDatos(int numeroEjecucion)
{
    // 0 is in the list because a handler called without a run-time error passes a default
    // ErrorEjecucion. FaltanValores is left to the default case: it is raised before the database
    // is reached, so no connection holds errors for it.
    switch (numeroEjecucion) {
    case 0:
    case ejecucion::FalloNoEspecificado:
    case ejecucion::ErroresEnComando:
    case ejecucion::ViolacionIntegridad:
    case ejecucion::TablaNoEncontrada:
    case ejecucion::AutenticacionFallida:
        return true;
    default:
        return false;
    }
}

FalloEjecucion::FalloEjecucion(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), error_{numero, descripcion}
{
}

ErrorEjecucion errorDeEjecucion(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so the
    // tests can follow one another.
    if (const auto* fallo = dynamic_cast<const FalloEjecucion*>(&e)) return fallo->error();
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e)) {
        // The choice of number decides whether EjecutaComando may try again. A lost connection
        // becomes FalloNoEspecificado, which allows it; a deadlock falls to the default,
        // ErroresEnComando, which stops after one try.
        switch (dbError->nativeNumber()) {
        case db::native::ConnectionLost:
        case db::native::ServerUnreachable:
            return {ejecucion::FalloNoEspecificado, dbError->description()};
        case db::native::DuplicateKey:
        case db::native::ReferenceViolated:
            return {ejecucion::ViolacionIntegridad, dbError->description()};
        default:
            return {ejecucion::ErroresEnComando, dbError->description()};
        }
    }
    if (dynamic_cast<const ImporteFueraDeRango*>(&e))
        return {ejecucion::Desbordamiento, QString::fromUtf8(kImporteFueraDeRango)};
    return {ejecucion::ErrorInterno, QString::fromUtf8(e.what())};
}

namespace {

// `errores` is a copy: the session-end case closes gCnn, which may clear its collection.
void maneja(const QList<db::ErrorInfo>& errores, bool& reintentar, int& codigoError, const ErrorEjecucion& ejecucion)
{
    if (esErrorDeDatos(ejecucion.numero)) {
        // With an empty list nothing is shown and both answers keep the caller's values.
        for (const db::ErrorInfo& error : errores)
            reportaErrorDeDatos(error, reintentar, codigoError);
        return;
    }
    MsgBox(numeroYDescripcion(ejecucion.numero, ejecucion.descripcion), vbOKOnly,
           QStringLiteral("Error de ejecución del Programa"));
}

} // namespace

void ManejaErrorADO(bool& reintentar, int& codigoError, const ErrorEjecucion& ejecucion)
{
    maneja(gCnn.errors(), reintentar, codigoError, ejecucion);
}

void ManejaErrorADO(const db::Connection& conexion, bool& reintentar, int& codigoError, const ErrorEjecucion& ejecucion)
{
    maneja(conexion.errors(), reintentar, codigoError, ejecucion);
}

void ManejaErrorADO(const std::exception& fallo, bool& reintentar, int& codigoError)
{
    // A database failure carries the errors of its own statement, on whichever connection it
    // ran; anything else goes by the company connection, as the original handler does.
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&fallo)) {
        maneja(dbError->errors(), reintentar, codigoError, errorDeEjecucion(fallo));
        return;
    }
    // For a FalloEjecucion with a number outside the data layer's, gCnn's list is passed but not
    // read; only its own text is shown.
    ManejaErrorADO(reintentar, codigoError, errorDeEjecucion(fallo));
}

namespace {
int& guardadosEnCurso()
{
    // A count and not a flag, so that saves can nest: when an inner one ends, 2 becomes 1 and
    // EnGuardado stays true for the outer one.
    static int n = 0;
    return n;
}
} // namespace

DuranteGuardado::DuranteGuardado()
{
    ++guardadosEnCurso();
}
DuranteGuardado::~DuranteGuardado()
{
    // Runs also when an exception leaves the save's scope, so a failed save does not leave later
    // lookups throwing.
    --guardadosEnCurso();
}
bool EnGuardado()
{
    return guardadosEnCurso() > 0;
}

void MuestraFallaConMotivo(const std::exception& fallo, const QString& queNoSeHizo, const QString& titulo)
{
    const ErrorEjecucion error = errorDeEjecucion(fallo);
    const auto* dbError = dynamic_cast<const db::DbError*>(&fallo);
    // A database failure is shown with the engine's own number, not the run-time number that
    // errorDeEjecucion gives it, which is the same for many different failures.
    MsgBox(queNoSeHizo + u'\n' +
               numeroYDescripcion(dbError ? dbError->nativeNumber() : error.numero,
                                  dbError ? dbError->description() : error.descripcion),
           vbCritical, titulo);
}

void ManejaErrorADO(const std::exception& fallo)
{
    // Needed only to call the full handler; both answers are dropped on return.
    bool reintentar = false;
    int codigo = 0;
    ManejaErrorADO(fallo, reintentar, codigo);
}

void setMainWindowUnload(std::function<void()> unload)
{
    // Replaces the function set before; an empty one takes it away, and terminaSesion then only
    // closes the connection.
    mainWindowUnload() = std::move(unload);
}

} // namespace talvero::GLOBALES
