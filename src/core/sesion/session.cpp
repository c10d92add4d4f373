/*
 * Defines the session globals and the single lock object that stands for this session on gCnn's
 * database. AseguraCandadoSesion makes a token when there is none and holds the lock under it.
 * resetSession gives up the lock, closes both connections and clears the globals, including some
 * declared in core/estado/estado.h. A global added here needs its own line there, or its value
 * carries over into the next login.
 */
#include "core/sesion/session.h"

#include "core/db/sessionlock.h"
#include "core/sesion/parametros.h"

namespace talvero {

db::Connection gCnnContable;
int gUsuarioID = 0;
int gUsuarioSesion = 0;
QDateTime gFechaProceso;
QString gNombreComputadora;
QString gFichaSesion;
bool gBaseContableDisponible = false;
QString gRutaApp;
CollEmpresas gEmpresas;
EmpresaPtr gEmpresa = std::make_shared<CEmpresa>();
QStringList gCCostosUsuario;
int gUsuarioConta = 0;
bool gUsuarioVigente = false;
bool gRecordarUltimaCaptura = false;
QStringList gTablasMenu;
QList<int> gNivelesCuenta;
QList<int> gNivelesCCosto{0}; // one level of 0 until the accounting link loads the mask
int gNumNivelesCuenta = 0, gNumNivelesCCosto = 0;
int gCaracteresNivelCCosto1 = 0, gCaracteresNivelCCosto2 = 0, gCaracteresNivelCCosto3 = 0, gCaracteresNivelCCosto4 = 0;
int gTipoBaseContable = 0;
bool gConexionContablePermanente = false;
bool gConexionContableOK = false;
QString gNombreLinea, gNombreSLinea, gNombreSSLinea, gNombreSSSLinea;
bool gModoCompras = false;
bool gModoSubDireccion = false;
bool gModoDireccion = false;
qint32 gSolicitudPorAbrir = 0;
bool gSolicitudDeContrato = false;
bool gRegresoDeCuadro = false;
bool gOrdenDesdeAsignacion = false;
qint32 gSolicitudDeOrden = 0;
qint32 gFolioOrdenCompra = 0;
qint32 gClaveActivoBuscado = 0;
QString gTextoActivoBuscado;
bool gDesdeSolicitudCheque = false;

QDateTime noDate()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

namespace {

// Built on the first call, so it does not depend on the order in which globals of other files are
// constructed. Holding and releasing act on this same object.
db::SessionLock& candadoSesion()
{
    static db::SessionLock candado;
    return candado;
}

} // namespace

void AseguraCandadoSesion()
{
    // An existing token is kept, so a repeated call after a lost link takes the lock under the
    // same name and the session's pending work still belongs to it.
    if (gFichaSesion.isEmpty()) gFichaSesion = db::newSessionToken();
    candadoSesion().hold(gCnn, gFichaSesion);
}

void SueltaCandadoSesion()
{
    candadoSesion().release();
}

void resetSession()
{
    // Released first, while gCnn is still open and before the token is cleared.
    SueltaCandadoSesion();
    gFichaSesion.clear();
    gCnn.close();
    gCnnContable.close();
    gEmpClave = 0;
    gUsuarioID = 0;
    gUsuarioSesion = 0;
    gFechaProceso = noDate();
    gNombreComputadora.clear();
    gBaseContableDisponible = false;
    gDirectorioPrograma.clear();
    gSegmentosProducto.clear();
    DBINSGRAL = {};
    gRs = db::Recordset();
    gRutaApp.clear();
    gEmpresas.Clear();
    gEmpresa = std::make_shared<CEmpresa>();
    gAlmacenUsuario = 0;
    gCCostosUsuario.clear();
    gUsuarioConta = 0;
    gUsuarioVigente = false;
    gRecordarUltimaCaptura = false;
    // EstableceConexion may have left this pointing at a caller's connection, which need not
    // outlive the reset.
    gConexionMenu = &gCnn;
    gTablasMenu.clear();
    gNivelesCuenta.clear();
    gNivelesCCosto = {0};
    gNumNivelesCuenta = gNumNivelesCCosto = 0;
    gCaracteresNivelCCosto1 = gCaracteresNivelCCosto2 = gCaracteresNivelCCosto3 = gCaracteresNivelCCosto4 = 0;
    gTipoBaseContable = 0;
    gConexionContablePermanente = false;
    gConexionContableOK = false;
    gNombreLinea.clear();
    gNombreSLinea.clear();
    gNombreSSLinea.clear();
    gNombreSSSLinea.clear();
    gImpresora.clear();
    gFormato.clear();
    gModoCompras = gModoSubDireccion = gModoDireccion = false;
    gSolicitudPorAbrir = 0;
    gSolicitudDeContrato = gRegresoDeCuadro = false;
    gOrdenDesdeAsignacion = false;
    gSolicitudDeOrden = 0;
    gFolioOrdenCompra = 0;
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
    gDesdeSolicitudCheque = false;
    // Replaced whole, so a new field of CParametros needs no line here.
    Parametros = CParametros();
}

} // namespace talvero
