// The bodies of the session procedures. They stand for the server-side procedures of the
// company database: they work on the connection they are called on, for the open company.
//
// The supervisor passcode arrives in at-sign form (the program enciphers what the user typed);
// the database keeps a salted hash of that text. A value of an existing site kept in at-sign
// form is accepted once and replaced by its hash.
#include "core/sesion/procedimientos_sesion.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

#include <QDateTime>

namespace talvero {

namespace {

// Texts go in as texts even when empty (a null text would be stored as Null).
QVariant texto(const QString& t)
{
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

db::Recordset fechaProceso(db::Connection& cnn, const QVariantList&)
{
    return cnn.execute(QStringLiteral("SELECT FPR_FechaProceso AS FechaProceso FROM GEN_FechaProceso "
                                      "ORDER BY FPR_Id DESC LIMIT 1"));
}

db::Recordset nuevaFechaProceso(db::Connection& cnn, const QVariantList& args)
{
    if (args.size() < 3) throw db::DbError(db::native::Other, QStringLiteral("GEN_NuevaFechaProceso espera 3 valores"));
    cnn.execute(QStringLiteral("INSERT INTO GEN_FechaProceso (FPR_FechaProceso, FPR_Motivo, FPR_FechaCambio, "
                               "FPR_Usuario, FPR_Computadora) VALUES (?, ?, ?, ?, ?)"),
                {args.at(0), texto(args.at(1).toString().left(30)), args.at(2), gUsuarioID, texto(gNombreComputadora)});
    return {};
}

db::Recordset comparaClaveSupervisor(db::Connection& cnn, const QVariantList& args)
{
    const QString cifrada = args.value(0).toString();
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT EMP_ClaveSupervisorAlmacen FROM GEN_Empresa WHERE EMP_Clave = ?"), {gEmpClave});
    bool coincide = false;
    if (!rs.eof() && !cifrada.isEmpty()) {
        const QString guardada = rs.value(0).toString().trimmed();
        if (MenuModulo::EsHashClave(guardada)) {
            coincide = MenuModulo::ClaveCoincide(guardada, cifrada, 0);
        } else if (!guardada.isEmpty() && guardada == cifrada) {
            coincide = true;
            cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = ?"),
                        {MenuModulo::HashClaveUsuario(cifrada), gEmpClave});
        }
    }
    return db::Recordset({QStringLiteral("result")}, {{QVariant(coincide ? 1 : 0)}});
}

db::Recordset nuevaClaveSupervisor(db::Connection& cnn, const QVariantList& args)
{
    const QString cifrada = args.value(0).toString();
    if (cifrada.isEmpty())
        throw db::DbError(db::native::Other, QStringLiteral("La clave del supervisor no puede quedar vacía"));
    cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = ?"),
                {MenuModulo::HashClaveUsuario(cifrada), gEmpClave});
    return {};
}

// One level of a code structure: the level's row replaced by the new count.
db::Procedure actualizaNivel(const QString& tabla, const QString& columnaNivel, const QString& columnaCaracteres)
{
    return [=](db::Connection& cnn, const QVariantList& args) {
        if (args.size() < 2)
            throw db::DbError(db::native::Other, QStringLiteral("Se esperan el nivel y sus caracteres"));
        cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, columnaNivel), {args.at(0)});
        cnn.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(tabla, columnaNivel, columnaCaracteres),
                    {args.at(0), args.at(1)});
        return db::Recordset();
    };
}

// COM_ImportePorCuenta (order folio): the order's lines summed by account and cost centre, the
// amount being what the order commits: the line total, or the amount before tax when the
// company keeps the tax apart from the budget.
db::Recordset importePorCuenta(db::Connection& cnn, const QVariantList& args)
{
    const QString importe = Parametros.PAR_SepararIVA ? QStringLiteral("ORDC_Importe") : QStringLiteral("ORDC_Total");
    return cnn.execute(QStringLiteral("SELECT SMSD_Cuenta AS Cuenta, SMSD_CCostos AS CCosto, SUM(%1) AS Importe "
                                      "FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? "
                                      "GROUP BY SMSD_Cuenta, SMSD_CCostos ORDER BY SMSD_Cuenta, SMSD_CCostos")
                           .arg(importe),
                       {args.value(0).toInt()});
}

} // namespace

void registraProcedimientosSesion()
{
    db::registerProcedure(QStringLiteral("GEN_ObtenerFechaProceso"), fechaProceso);
    db::registerProcedure(QStringLiteral("GEN_NuevaFechaProceso"), nuevaFechaProceso);
    db::registerProcedure(QStringLiteral("GEN_ComparaClaveSupervisor"), comparaClaveSupervisor);
    db::registerProcedure(QStringLiteral("GEN_NuevaClaveSupervisor"), nuevaClaveSupervisor);
    db::registerProcedure(QStringLiteral("GEN_ActualizaNivelesCCosto"),
                          actualizaNivel(QStringLiteral("GEN_Empresa_NivelesCCosto"), QStringLiteral("EMP_NivelCCosto"),
                                         QStringLiteral("EMP_NumCaracteresCCosto")));
    db::registerProcedure(QStringLiteral("GEN_ActualizaNivelesCuenta"),
                          actualizaNivel(QStringLiteral("GEN_Empresa_NivelesCuenta"), QStringLiteral("EMP_NivelCuenta"),
                                         QStringLiteral("EMP_NumCaracteresCuenta")));
    db::registerProcedure(QStringLiteral("COM_ImportePorCuenta"), importePorCuenta);
}

} // namespace talvero
