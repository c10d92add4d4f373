/*
 * Finds purchasing staff by key or by name, records who attends a request, and stores the company
 * switch that stops the capture of requests. Both writers follow one path: open a transaction,
 * write, commit, and on an exception roll back, report and return false. AsignaPersona leans on
 * PersonaPorClave to choose between changing a staff row and adding one. The switch also lives in
 * the shared Parametros, which changes after the commit and not before.
 */
#include "requests/autorizacion_compras.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "requests/autorizacion.h"

namespace talvero::Autorizacion {

namespace {

// Reports a failed write through the error handler, its transaction undone first.
bool fallo(const std::exception& e)
{
    GLOBALES::ManejaErrorADO(e);
    return false;
}

} // namespace

std::optional<Persona> PersonaPorClave(db::Connection& cnn, qint32 clave)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PCO_Clave, PCO_Nombre FROM COM_PersonalCOMPRAS WHERE PCO_Clave = ? AND PCO_Tipo = 1"),
        {clave});
    if (rs.eof()) return std::nullopt;
    return Persona{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1))};
}

std::optional<Persona> PersonaPorNombre(db::Connection& cnn, const QString& nombre, bool soloTipo1)
{
    const QString buscado = nombre.trimmed();
    // Without this a blank search would match a staff row whose name is blank.
    if (buscado.isEmpty()) return std::nullopt;
    // The staff is a short table: compared here, so that accented capitals match as well.
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT PCO_Clave, PCO_Nombre FROM COM_PersonalCOMPRAS") +
                                   (soloTipo1 ? QStringLiteral(" WHERE PCO_Tipo = 1") : QString()) +
                                   QStringLiteral(" ORDER BY PCO_Tipo, PCO_Clave"));
    // The first match wins, so the query's order settles repeated names: the lowest kind, then the
    // lowest key.
    for (; !rs.eof(); rs.moveNext()) {
        const QString n = MenuModulo::NzTexto(rs.value(1));
        if (n.compare(buscado, Qt::CaseInsensitive) == 0) return Persona{MenuModulo::NzLargo(rs.value(0)), n};
    }
    return std::nullopt;
}

bool AsignaPersona(db::Connection& cnn, qint32 folio, qint32 clave, const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    db::Transaccion transaccion(cnn);
    try {
        cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Recibio = ? WHERE SMSC_Consecutivo = ?"),
                    {limpio.toUpper(), folio});
        // Looks on the same connection, inside the open transaction. A key held under another kind
        // counts as new here, because the lookup asks for kind 1.
        if (PersonaPorClave(cnn, clave))
            cnn.execute(
                QStringLiteral("UPDATE COM_PersonalCOMPRAS SET PCO_Nombre = ? WHERE PCO_Clave = ? AND PCO_Tipo = 1"),
                {limpio.toUpper(), clave});
        else
            cnn.execute(
                QStringLiteral("INSERT INTO COM_PersonalCOMPRAS (PCO_Clave, PCO_Nombre, PCO_Tipo) VALUES (?, ?, 1)"),
                {clave, limpio});
        transaccion.commit();
    } catch (const std::exception& e) {
        // Undone before fallo shows anything, so the transaction is not left open while a message
        // waits for the user.
        transaccion.rollback();
        return fallo(e);
    }
    return true;
}

bool GrabaNoPermiteSMS(db::Connection& cnn, int empresa, bool noPermitir, const QString& mensaje)
{
    db::Transaccion transaccion(cnn);
    try {
        const db::Recordset hecho = cnn.execute(
            QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_NoPermiteSMS = ?, PAR_NoPermiteSMSMensaje = ? "
                           "WHERE PAR_ClaveEmpresa = ?"),
            {noPermitir ? 1 : 0, mensaje, empresa});
        // A company that still works with the program's defaults has no row: the switch makes it.
        if (hecho.recordsAffected() == 0)
            cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_NoPermiteSMS, "
                                       "PAR_NoPermiteSMSMensaje) VALUES (?, ?, ?)"),
                        {empresa, noPermitir ? 1 : 0, mensaje});
        transaccion.commit();
    } catch (const std::exception& e) {
        transaccion.rollback();
        return fallo(e);
    }
    // Reached only after the commit, so the values in memory do not run ahead of the stored row.
    Parametros.PAR_NoPermiteSMS = noPermitir;
    Parametros.PAR_NoPermiteSMSMensaje = mensaje;
    return true;
}

// Gives an index of the Columna enumeration, for example option 3 gives ColOrdenCompra, which is
// 7. Any other option gives -1, which is no column and must be tested before use as an index.
int ColumnaDeBusqueda(int tipo)
{
    switch (tipo) {
    case 1:
        return ColConsecCompras;
    case 2:
        return ColSolicitud;
    case 3:
        return ColOrdenCompra;
    default:
        return -1;
    }
}

} // namespace talvero::Autorizacion
