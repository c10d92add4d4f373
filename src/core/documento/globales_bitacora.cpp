/*
 * Builds log rows with one insert statement and one pair of helpers, so a line written through the
 * procedure and one handed over for a batch store the same columns. The RecordTrace that takes a
 * connection packs six arguments and calls the procedure, whose body here checks and cuts them
 * before inserting; LineaBitacora takes the same two steps but runs nothing. The RecordTrace
 * without a connection works on gCnn and turns a failure into a message. Remembered values share
 * only gCnn and gUsuarioID with the log.
 */
#include "core/documento/globales_bitacora.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/platform/ui.h"
#include "core/platform/workstation.h"
#include "core/sesion/session.h"

#include <QDateTime>

namespace talvero::GLOBALES {
namespace {

// The width of GEN_Bitacora.BIT_Descripcion: a longer summary is cut, never refused.
constexpr int kLargoTextoBitacora = 2000;

const QString kInsertaBitacora = QStringLiteral(
    "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, BIT_Descripcion, "
    "BIT_NombreComputadora) VALUES (?, ?, ?, ?, ?, ?)");

// The row's values from the procedure's arguments (code, date and time, user, action, text,
// workstation), the texts cut to their columns.
QVariantList valoresBitacora(const QVariantList& args)
{
    // The order must match the column list of kInsertaBitacora. A text of 2300 characters keeps
    // its first 2000; a shorter one is stored whole.
    return {args.at(0).toInt(),
            args.at(1).toDateTime(),
            args.at(2).toInt(),
            args.at(3).toInt(),
            args.at(4).toString().left(kLargoTextoBitacora),
            args.at(5).toString().left(kWorkstationNameLength)};
}

// The arguments of a line written now, by this user on this workstation (to the second).
QVariantList argumentosBitacora(int documento, int accion, const QString& texto)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    return {
        documento,  QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second())),
        gUsuarioID, accion,
        texto,      workstationName().trimmed()};
}

} // namespace

db::Recordset procBitInsertarRegistroBitacora(db::Connection& cnn, const QVariantList& args)
{
    // The arguments are read by position, so a list of another length is refused before at() could
    // reach past its end.
    if (args.size() != 6)
        throw db::DbError(201, QStringLiteral("El procedimiento BIT_InsertarRegistroBitacora espera 6 parámetros y "
                                              "recibió %1.")
                                   .arg(args.size()));
    cnn.execute(kInsertaBitacora, valoresBitacora(args));
    return db::Recordset();
}

void RecordTrace(db::Connection& cnn, int documento, int accion, const QString& texto)
{
    cnn.callProcedure(QStringLiteral("BIT_InsertarRegistroBitacora"), argumentosBitacora(documento, accion, texto));
}

db::Connection::Sentencia LineaBitacora(int documento, int accion, const QString& texto)
{
    // The clock is read when the statement is built, so the line carries that time and not the
    // moment the batch runs.
    return {kInsertaBitacora, valoresBitacora(argumentosBitacora(documento, accion, texto))};
}

void RecordTrace(int documento, int accion, const QString& texto)
{
    try {
        LiberaRecordset();
        RecordTrace(gCnn, documento, accion, texto);
        LiberaRecordset();
    } catch (const std::exception& e) {
        // A DbError brings its own description; any other exception gets its text from
        // errorDeEjecucion.
        const auto* dbError = dynamic_cast<const db::DbError*>(&e);
        MsgBox(dbError ? dbError->description() : errorDeEjecucion(e).descripcion, vbCritical,
               QStringLiteral("Error in  RecordTrace"));
    }
}

namespace {

const QString kSeleccionRecuerda = QStringLiteral(
    "SELECT REM_Value FROM GEN_RememberLastCaptured WHERE REM_Form = ? AND REM_UserID = ? AND REM_Key = ?");

} // namespace

QString RecuerdaValor(const QString& ventana, const QString& clave, int modo, const QString& valor)
{
    // Past this check, a mode that is not 4 can only be 1, which is why the write below needs no
    // test.
    if (modo != 1 && modo != 4) return {};
    try {
        if (modo == 4) {
            const db::Recordset rs = gCnn.execute(kSeleccionRecuerda, {ventana, gUsuarioID, clave});
            // A key never written and one stored with an empty text read the same to the caller.
            return rs.eof() ? QString() : rs.value(0).toString();
        }
        // One statement writes or replaces the row: two sessions of one user cannot both insert it.
        gCnn.execute(gCnn.dialect().upsert(
                         QStringLiteral("GEN_RememberLastCaptured"),
                         {QStringLiteral("REM_UserID"), QStringLiteral("REM_Key"), QStringLiteral("REM_Value"),
                          QStringLiteral("REM_Form"), QStringLiteral("REM_DateLastCaptured")},
                         {QStringLiteral("REM_UserID"), QStringLiteral("REM_Form"), QStringLiteral("REM_Key")}),
                     {gUsuarioID, clave, valor, ventana, QDateTime(QDate::currentDate(), QTime(0, 0))});
    } catch (const std::exception& e) {
        ManejaErrorADO(e);
    }
    // Reached after a write and also after a handled failure, so the result does not tell them
    // apart.
    return {};
}

} // namespace talvero::GLOBALES
