// The session state: the values the login sets and every window reads. The original keeps
// them as globals, and so do we, under the same names, in this one place. Tests reset them
// through resetSession(). The few that the services below the session read live in
// core/estado/estado.h, included here.
#pragma once

#include "core/db/connection.h"
#include "core/estado/estado.h"
#include "core/sesion/empresas.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace talvero {

extern db::Connection gCnnContable;  // the accounting product's database, opened around each use
extern int gUsuarioID;               // user id
extern int gUsuarioSesion;           // user id as the user check leaves it: 0 master/no users, -1 wrong password
extern QDateTime gFechaProceso;      // process date; 01/01/1900 when none
extern QString gNombreComputadora;   // workstation name
extern QString gFichaSesion;         // this session's token, made at login: names what the
                                     // session leaves pending and the lock below
extern bool gBaseContableDisponible; // the accounting database is reachable
extern QString gRutaApp;             // program folder, without a trailing separator
// Companies list and the chosen company (core/sesion/empresas.h), and the user values of the user check.
extern CollEmpresas gEmpresas;
extern EmpresaPtr gEmpresa;         // never null: a blank company until one is chosen
extern QStringList gCCostosUsuario; // the user's cost-centre codes; "00" admits every one
extern int gUsuarioConta;           // the user's number in the accounting product
extern bool gUsuarioVigente;        // the user is current
extern bool gRecordarUltimaCaptura; // capture windows remember the user's last values
extern QStringList gTablasMenu;     // general options, menu entries, users, rights, groups
// The accounting link (core/contabilidad/contabilidad_enlace.h): level characters of the two code masks.
extern QList<int> gNivelesCuenta;
extern QList<int> gNivelesCCosto;
extern int gNumNivelesCuenta, gNumNivelesCCosto;
extern int gCaracteresNivelCCosto1, gCaracteresNivelCCosto2, gCaracteresNivelCCosto3, gCaracteresNivelCCosto4;
extern int gTipoBaseContable;            // word 1 of the link: 1 file database, else server
extern bool gConexionContablePermanente; // keep gCnnContable open between uses
extern bool gConexionContableOK;         // the last opening of the link succeeded
// The four captions of the product classification levels (from Parametros).
extern QString gNombreLinea, gNombreSLinea, gNombreSSLinea, gNombreSSSLinea;
// The request window's modes: set by whoever opens it (menu options, the authorisation and
// purchasing lists, the quotation window) before it shows; read by the window on load and on
// every activation. Capture mode is the absence of all of them.
extern bool gModoCompras;         // purchasing mode (COMPRASSOL, the purchasing list, the quotation window)
extern bool gModoSubDireccion;    // opened from the sub-directorate list
extern bool gModoDireccion;       // opened from the directorate list
extern qint32 gSolicitudPorAbrir; // the request to show, 0 = none
extern bool gSolicitudDeContrato; // show it as a contract request (the quotation window's contract button)
extern bool gRegresoDeCuadro;     // the request window's next activation only clears this flag
// Hand-over to the direct purchase order: the request is an assigned one, and its folio.
extern bool gOrdenDesdeAsignacion;
extern qint32 gSolicitudDeOrden;
// Further hand-over values of the purchase-order windows.
extern qint32 gFolioOrdenCompra;   // folio typed in the order's additional-data dialog, 0 = none
extern bool gDesdeSolicitudCheque; // the order window was opened by the cheque-request search
// Hand-over of the asset search: the asset chosen there (0 = none) and its description, read
// and reset by the next asset window that becomes active. 32-bit: every asset key fits.
extern qint32 gClaveActivoBuscado;
extern QString gTextoActivoBuscado;
// The same values under the names the purchasing windows know them by: one state, two names.
inline bool& gModoSubdireccion = gModoSubDireccion;
inline qint32& gFolioAbrir = gSolicitudPorAbrir;
inline bool& gModoContrato = gSolicitudDeContrato;
inline bool& gOmiteSiguienteActivacion = gRegresoDeCuadro;
inline bool& gSolicitudAsignada = gOrdenDesdeAsignacion;
inline qint32& gSolicitudOrdenDirecta = gSolicitudDeOrden;

// Puts every value back to its state before a login (closes the connections).
void resetSession();

// The lock this session holds on gCnn's database for its whole life under gFichaSesion (a token
// is made when there is none), taken again when the link was lost and reopened
// (core/db/sessionlock.h); throws DbError when it cannot be held. Work left pending under the
// token is settled by another session only once the lock is gone.
void AseguraCandadoSesion();
void SueltaCandadoSesion();

// 01/01/1900, the date that means "no date".
QDateTime noDate();

} // namespace talvero
