// The link to the accounting product's database (Brelith) and the code structures read from it:
// opening and closing gCnnContable around each use, the kind of database, and the account and
// cost-centre masks that give every code of the system its segments.
//
// Parametros.EMP_DBaseContableCta holds the link as words separated by single blanks:
//   "1 <file>"                               a file database (an SQLite file here);
//   "2 <host[:port]> @user@ @password@ <db>"  a server database (PostgreSQL here), user and
//                                            password in at-sign form under the link's key.
// The accounting tables carry blanks in their names ("Configuracion de Empresa", "Centros de
// Costo"): the statements quote them in double quotes. Values always travel as parameters.
#pragma once

#include "core/servicios/globales_errores.h"

#include "core/db/connection.h"
#include "core/sesion/session.h"

#include <QString>
#include <QStringList>
#include <exception>

namespace talvero {

namespace ModContabilidad {

// The fixed key of the link's credentials (17 characters): a setting (section "Seguridad", key
// "LlaveEnlaceContable") with this value by default; the company settings window stores the
// credentials with it and the login reads them back with it.
inline constexpr const char* kLlaveEnlaceContableSetting = "LlaveEnlaceContable";
inline constexpr const char* kLlaveEnlaceContableDefecto = "PolizasBrelithTlv";
QString LlaveEnlaceContable();

// The words of a link setting, split at single blanks (two blanks in a row give an empty word).
QStringList PalabrasEnlace(const QString& enlace);
// The connection a link setting names. Throws db::DbError when a word is missing or word 1 is
// not a number. `tipo` receives word 1's value.
db::ConnectionInfo ConexionDeEnlace(const QString& enlace, int* tipo = nullptr);
// The setting for a server link (for the company settings window and tests): the words with
// the user and password enciphered under LlaveEnlaceContable().
QString EnlaceServidor(const QString& servidor, const QString& usuario, const QString& clave, const QString& baseDatos);

// Opens `cnn` on the database `info` names only when that database is there; throws
// db::DbError (server unreachable, with the reason) when it is not, or the server cannot be
// reached. The login and every later opening of the accounting database go through it (and
// so does a window that opens a closed connection again): opening a missing database file by
// its path would create an empty one.
void AbreExistente(db::Connection& cnn, const db::ConnectionInfo& info);

// Opens gCnnContable when it is closed (a no-op when it is open). Sets gConexionContableOK.
// With fewer than two words it empties Parametros.EMP_DBaseContableCta and opens nothing. A
// failed opening shows "La conexión con Brelith no esta bien configuarada..." and leaves
// gConexionContableOK false.
void AbreConexionContable();
// Closes gCnnContable unless gConexionContablePermanente is set or a transaction is open on it
// (an entry being written, which a lookup inside it must not end).
void CierraConexionContable();
// The one text told when the company has no accounting link, or it was lost, under the title
// TituloEnlace(): by the menu options that need the link and by every write of a journal entry.
// A few options of the original say it in a second form, a blank before the line break and
// "Generales - Empresa".
enum class FormaSinEnlace { Primera, Segunda };
QString MensajeSinEnlace(FormaSinEnlace forma = FormaSinEnlace::Primera);
QString TituloEnlace();
// 1 file database, 2 server, 0 any other number (word 1 of the setting).
int TipoBaseContable();

// Reports a failure on the accounting connection with its own text ("Error número: ..." under
// "Error de Acceso a la Base de Datos"), leaving its errors in gCnnContable.errors().
void ReportaErrorContable(const std::exception& e);

// The shape of every lookup on the accounting database: opens gCnnContable (a no-op when it is
// open), runs `consulta`, closes it again (a no-op while a batch keeps it open). When the
// connection does not open, or the lookup throws (reported by ReportaErrorContable), the answer
// is `defecto`; so it is, unreported, when the lines of an entry open on it failed unanswered.
// While a save runs (GLOBALES::DuranteGuardado), a lookup that throws throws to it. Lookups whose
// name ends in EnConexion run `consulta` alone on a connection the caller holds open.
template <typename T, typename F> T EnConexionContable(F&& consulta, T defecto)
{
    AbreConexionContable();
    if (!gCnnContable.isOpen()) return defecto;
    T resultado = defecto;
    // Inside a posting's entry, whose lines went without waiting: their failure is the entry's,
    // which its commit tells again, and not this lookup's to report.
    try {
        gCnnContable.awaitAnswers();
    } catch (const std::exception&) {
        CierraConexionContable();
        return defecto;
    }
    try {
        resultado = consulta();
    } catch (const std::exception& e) {
        if (GLOBALES::EnGuardado()) {
            CierraConexionContable();
            throw;
        }
        ReportaErrorContable(e);
        resultado = defecto;
    }
    CierraConexionContable();
    return resultado;
}

// Loads the account mask (RCTA) into gNivelesCuenta and Parametros.EMP_NivelesCuenta.
void CargaEstructuraCuenta();
// Loads the cost-centre mask (RCCTO) into gNivelesCCosto and Parametros.EMP_NivelesCCosto,
// rewrites GEN_Empresa_NivelesCCosto and reloads gCaracteresNivelCCosto1..4.
void CargaEstructuraCCosto();
// Fills gCaracteresNivelCCosto1..4 from GEN_Empresa_NivelesCCosto of gCnn.
void LeeNivelesCCosto();
// The characters per level of a mask: segments separated by single blanks ("XXXX XXX XXX"
// gives 4, 3, 3; two blanks in a row make a level of 0).
QList<int> NivelesDeMascara(const QString& mascara);

// The login's accounting step, after the company parameters were read. It first clears
// gBaseContableDisponible (a new login never inherits the last one's link). Without
// Parametros.EMP_EnlaceContable, or with a setting of fewer than two words (then emptied), there
// is no link. Otherwise it opens gCnnContable from the setting (a database that is not there
// counts as unreachable and is never created by the attempt); when that fails it warns "** NO
// HABRÁ ENLACE A Brelith **" (naming the link's place without its credential words) and switches
// the link off for the session (EMP_EnlaceContable false, EMP_DBaseContableCta empty), leaving
// the connection's errors in gCnnContable.errors(). When it opens: loads the cost-centre and
// account structures, sets gBaseContableDisponible, gNumNivelesCuenta and gNumNivelesCCosto, and
// (more than one account level) rewrites GEN_Empresa_NivelesCuenta in one transaction. The
// connection is closed at the end.
enum class EnlaceSesion { SinEnlace, Disponible, NoDisponible };
EnlaceSesion AbreEnlaceContableSesion();

enum Tipo : int { tipoCuenta = 1, tipoCCosto = 2 };

// The mask text RCTA (tipo 1) or RCCTO (tipo 2), trimmed; empty without a link, a connection or
// a row.
QString MascaraContable(int tipo);
// The account / cost centre in its text form: segments joined by one blank, cut at the deepest
// level that exists under the code's first segment; an incomplete last segment is completed
// with zeros on its right (and so is the caller's `codigo`).
QString FormateaCuenta(QString& codigo);
QString FormateaCCosto(QString& codigo);
// The cost centre in its text form over all its levels (no lookup of the deepest level, so no
// accounting connection); the caller's `codigo` may come back completed with zeros like
// FormateaCCosto's. When the company combines cost centre and product sub-line
// (Parametros.EMP_CombinaCCostoSLI), subLinea is above 0 and the account is coupled with a
// cost centre (GEN_CuentaAcopladaConCCosto answers a row and EsCuentaAcoplada is true), one
// blank and the sub-line number follow ("01 002 5"). Windows that only need a cost centre
// formatted pass an empty account and 0.
QString FormateaCCostoSubLinea(const QString& cuenta, QString& codigo, int subLinea);
// True when the account is coupled: its budget is held per cost centre (column
// EsCuentaAcoplada of GEN_CuentaAcoplada on gCnn); false when the procedure answers no row or
// fails (the failure reported by the error handler).
bool EsCuentaAcoplada(const QString& cuenta);
// The deepest level present under the code's first segment; 0 for an empty code or none.
int NivelMaximo(const QString& codigo, int tipo);
// True when the code exists and is of a postable (last) level.
bool EsUltimoNivel(const QString& codigo, int tipo);
// True when the account exists and requires a cost centre (CCCTO = 'S').
bool CuentaUsaCCosto(const QString& cuenta);
bool CuentaUsaCCostoEnConexion(const QString& cuenta); // on an open gCnnContable
// Segment n (from 1) of a code in text form; empty when n is out of range.
QString ObtieneSegmento(const QString& codigo, int n, int tipo);
// The start position (from 1) of segment n; 0 when n is out of range.
int PosicionSegmento(const QString& codigo, int n, int tipo);

} // namespace ModContabilidad

} // namespace talvero
