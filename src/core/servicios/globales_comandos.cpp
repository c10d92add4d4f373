/*
 * Runs statements and registered procedures on a connection, handing each failure to the error
 * handler and trying again when the user agrees to reconnect. EjecutaComando is the guarded path:
 * it runs the command through ejecuta, turns what was thrown into a run-time number and lets
 * ManejaErrorADO report it. The one-value lookups further down do not use that path: they query
 * gCnn directly, so a failure there is thrown to their caller. Those lookups read only rows of the
 * company in gEmpClave, which must be set before they are called.
 */
#include "core/servicios/globales_comandos.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/estado/estado.h"

namespace talvero::GLOBALES {

namespace {

// The "?" marks of a statement, leaving out those inside quoted texts and quoted names.
int cuentaMarcas(const QString& sql)
{
    // comilla holds the quote that opened the current text and is null outside one, so the other
    // kind of quote inside it is plain text. "A = 'x?' AND B = ?" counts 1.
    int marcas = 0;
    QChar comilla;
    for (const QChar c : sql) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar(); // a doubled quote closes and reopens: same count
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            comilla = c;
        } else if (c == QLatin1Char('?')) {
            ++marcas;
        }
    }
    return marcas;
}

// A statement given more or fewer values than it has marks fails before it reaches the
// database, as the original's parameter assignment did.
void revisaValores(const QString& comando, const QVariantList& valores)
{
    const int marcas = cuentaMarcas(comando);
    // Both numbers thrown here lie outside esErrorDeDatos, so the handler shows this text alone
    // and not the connection's errors. Two marks with three values end here; two marks with one
    // value end in the next test.
    if (valores.size() > marcas)
        throw FalloEjecucion(ejecucion::ElementoNoEncontrado,
                             QStringLiteral("No se encontró el elemento en la colección correspondiente "
                                            "al nombre o al ordinal solicitado."));
    if (valores.size() < marcas)
        throw FalloEjecucion(ejecucion::FaltanValores,
                             QStringLiteral("No se ha dado ningún valor para uno o más de los parámetros "
                                            "requeridos."));
}

db::Recordset ejecuta(db::Connection& conexion, bool esProcedimiento, const QString& comando,
                      const QVariantList& valores)
{
    // A procedure is called by name and has no marks to count, so its values go on unchecked.
    if (esProcedimiento) return conexion.callProcedure(comando, valores);
    revisaValores(comando, valores);
    return conexion.execute(comando, valores);
}

// A column of the first row as text; empty for Null or when no row came back.
QString primerTexto(const db::Recordset& rs, const QString& campo)
{
    if (rs.eof()) return {};
    const QVariant valor = rs.value(campo);
    return valor.isNull() ? QString() : valor.toString();
}

QString rutaRespaldo(const QString& columna)
{
    // A column name cannot be bound as a value, so it is written into the statement; columna must
    // therefore stay one of the fixed names passed below.
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT %1 FROM GEN_Empresa WHERE EMP_Clave = ?").arg(columna), {gEmpClave});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(columna));
}

} // namespace

std::optional<db::Recordset> EjecutaComando(db::Connection& conexion, bool esProcedimiento, const QString& comando,
                                            const QVariantList& valores)
{
    for (int intento = 1;; ++intento) {
        // Filled inside the catch and used after it, so the message boxes open once the exception
        // has been dealt with.
        ErrorEjecucion error;
        try {
            return ejecuta(conexion, esProcedimiento, comando, valores);
        } catch (const std::exception& e) {
            // A save stops at a failed lookup, and says so itself.
            if (EnGuardado()) throw;
            error = errorDeEjecucion(e);
        }
        // Declared anew for each attempt, so a "yes" given to an earlier failure cannot cause
        // another try.
        bool reintentar = false;
        int codigoError = 0;
        ManejaErrorADO(conexion, reintentar, codigoError, error);
        // ErroresEnComando ends the loop even if a reconnection was accepted, since the same
        // statement would fail again. Otherwise a "yes" after failures 1 and 2 runs the command
        // again, and failure 3 returns nullopt whatever the answer.
        if (error.numero == ejecucion::ErroresEnComando || !reintentar || intento >= kIntentosComando)
            return std::nullopt;
    }
}

void LiberaRecordset()
{
    if (gRs.isOpen()) gRs.close();
    gRs = db::Recordset();
}

void CierraRecordset(db::Recordset& rs)
{
    try {
        if (rs.isOpen()) rs.close();
    } catch (...) {
    }
}

void HabilitaRelacion(db::Connection&, const QString&, bool) {}

QString NombreEmpresa()
{
    return DBINSGRAL.CIANOM;
}

QString RutaRespaldoLogica()
{
    return rutaRespaldo(QStringLiteral("EMP_RutaLogicaRespaldo"));
}

QString RutaRespaldoFisica()
{
    return rutaRespaldo(QStringLiteral("EMP_RutaFisicaRespaldo"));
}

QString NombresAlmacen(int almacen, int cual)
{
    // Tested before the query, so another cual costs no trip to the database.
    if (cual != 1 && cual != 2) return {};
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT ALM_NombreControlInventarios,ALM_NombreAlmacenista FROM INV_Almacen "
                                    "WHERE ALM_Clave = ? AND EMP_Clave = ?"),
                     {almacen == 0 ? 1 : almacen, gEmpClave});
    return primerTexto(rs, cual == 1 ? QStringLiteral("ALM_NombreControlInventarios")
                                     : QStringLiteral("ALM_NombreAlmacenista"));
}

QString PartidaAlternaDestino(int claveDestino)
{
    const QString blanco = QStringLiteral(" ");
    if (claveDestino == 0) return blanco;
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT INV_DestinoClave,INV_DestinoPartidaAlterna FROM INV_DestinosPartidas "
                                    "WHERE INV_DestinoClave = ? AND EMP_Clave = ?"),
                     {claveDestino, gEmpClave});
    // An unknown destination gives one blank, but a row found with a Null item gives empty text
    // through primerTexto; callers that compare the result must expect both.
    if (rs.eof()) return blanco;
    return primerTexto(rs, QStringLiteral("INV_DestinoPartidaAlterna"));
}

} // namespace talvero::GLOBALES
