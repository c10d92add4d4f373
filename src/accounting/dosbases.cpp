// The two-database protocol's steps, and the pending rows they write and settle (dosbases.h).
#include "accounting/dosbases.h"

#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/db/sessionlock.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::Polizas {

namespace {

bool enlacePerdido(const std::exception& e)
{
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    return dbError && dbError->nativeNumber() == db::native::ConnectionLost;
}

// A rollback after a failure: a link already lost has undone the transaction on the server, and
// the failure the caller reports is the first one, not this.
void deshaceCallando(db::Connection& cnn)
{
    try {
        cnn.RollbackTrans();
    } catch (const std::exception&) {
    }
}

} // namespace

ProtocoloDosBases::~ProtocoloDosBases()
{
    Deshace();
    try {
        CierraEnlace();
    } catch (const std::exception&) {
    }
}

bool ProtocoloDosBases::AbreEnlace()
{
    ModContabilidad::AbreConexionContable();
    if (!gCnnContable.isOpen()) {
        // A failed opening has said so; a company without a link is told here.
        if (gConexionContableOK)
            MsgBox(ModContabilidad::MensajeSinEnlace(), vbInformation, ModContabilidad::TituloEnlace());
        return false;
    }
    permanente_ = gConexionContablePermanente;
    gConexionContablePermanente = true;
    enlace_ = true;
    return true;
}

void ProtocoloDosBases::CierraEnlace()
{
    if (!enlace_) return;
    enlace_ = false;
    gConexionContablePermanente = permanente_;
    ModContabilidad::CierraConexionContable();
}

void ProtocoloDosBases::BloqueaYSalda()
{
    AseguraCandadoSesion();
    SaldaPolizasEnProceso();
}

void ProtocoloDosBases::IniciaEmpresa(db::Connection::Guard guard)
{
    gCnn.BeginTrans(guard);
    enEmpresa_ = true;
    guardaEmpresa_ = guard;
    asiento_.reset();
}

void ProtocoloDosBases::ReiniciaEmpresa()
{
    gCnn.RollbackTrans();
    enEmpresa_ = false;
    gCnn.BeginTrans(guardaEmpresa_);
    enEmpresa_ = true;
}

void ProtocoloDosBases::IniciaContable()
{
    gCnnContable.BeginTrans();
    enContable_ = true;
}

db::Connection::Sentencia ProtocoloDosBases::RegistraPendiente(const AsientoPendiente& asiento)
{
    asiento_ = asiento;
    return Pendiente(asiento.ventana, asiento.tipo, asiento.numero, asiento.usuario, asiento.dia, asiento.banco);
}

qint32 ProtocoloDosBases::EscribeConNumeroLibre(const QString& tipo, qint32 desde, qint32 usuario,
                                                const std::function<void(qint32 numero)>& escribe,
                                                const std::function<void(qint32 numero)>& mientras,
                                                const std::function<void()>& otraVez)
{
    // The pending row is left only while this session's lock stands: no other session settles
    // it before this one has committed or is gone.
    AseguraCandadoSesion();
    // The entry's transaction is its own, begun, rolled back and committed by the number's retry.
    return ModContabilidad::EscribePolizaConNumero(tipo, desde, usuario, escribe, mientras, [&] {
        if (otraVez)
            otraVez();
        else if (enEmpresa_)
            ReiniciaEmpresa();
    });
}

void ProtocoloDosBases::ConfirmaContable()
{
    gCnnContable.CommitTrans();
    enContable_ = false;
}

void ProtocoloDosBases::ConfirmaEmpresa(const std::function<void()>& confirma)
{
    // Nothing of the entry stays when the company's commit fails; should the accounting database
    // be out of reach now, the pending row makes the next settling delete the entry.
    const auto borraAsiento = [this] {
        if (!asiento_) return;
        try {
            BorraPoliza(asiento_->tipo, asiento_->numero, asiento_->usuario, asiento_->dia);
        } catch (const std::exception&) {
        }
        asiento_.reset();
    };
    try {
        if (confirma)
            confirma();
        else
            gCnn.CommitTrans();
        enEmpresa_ = false;
    } catch (const std::exception& e) {
        enEmpresa_ = false;
        deshaceCallando(gCnn);
        // The link went while the commit was on its way: whether the company database took it is
        // unknown here. The entry and its pending row stay; the next settling decides by what the
        // company database holds (its rows there: the entry stays; none: it goes).
        if (!enlacePerdido(e)) borraAsiento();
        throw;
    } catch (...) {
        enEmpresa_ = false;
        deshaceCallando(gCnn);
        borraAsiento();
        throw;
    }
}

void ProtocoloDosBases::TerminaPendiente()
{
    if (!asiento_) return;
    try {
        Polizas::TerminaPendiente(asiento_->tipo, asiento_->numero, asiento_->usuario, asiento_->dia);
    } catch (const std::exception&) {
        // Complete on both sides; the next settling drops the pending row.
    }
    asiento_.reset();
}

void ProtocoloDosBases::Deshace()
{
    if (enContable_) {
        enContable_ = false;
        deshaceCallando(gCnnContable);
    }
    if (enEmpresa_) {
        enEmpresa_ = false;
        deshaceCallando(gCnn);
    }
}

// ---- The pending rows -------------------------------------------------------------------------

db::Connection::Sentencia Pendiente(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                                    const QDate& dia, const ContadorBanco& banco)
{
    return {
        QStringLiteral("INSERT INTO \"Polizas En Proceso\" (PTPOL, PNPOL, PMUSUARIO, PMES, PFEC, BASEEMPRESA, EMPRESA, "
                       "VENTANA, ESTACION, PMFECHA, SESION, CUENTABANCO, FOLIOBANCO, TRANSFERENCIA) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {TextoNoNulo(tipo), numero, usuario, dia.month(), InicioDelDia(dia), IdentidadBaseEmpresa(), gEmpClave, ventana,
         TextoNoNulo(gNombreComputadora.left(30)), QDateTime::currentDateTime(), TextoNoNulo(gFichaSesion),
         TextoNoNulo(banco.cuenta), banco.numero, banco.transferencia ? 1 : 0}};
}

void TerminaPendiente(const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia)
{
    // Both sides are committed: a removal a crash loses leaves a pending row that the next
    // posting settles by the company rows, so its commit need not wait for the disk, nor the
    // posting for its answer: it goes with the next statement to the accounting database.
    gCnnContable.executeUnsyncedLater(
        QStringLiteral("DELETE FROM \"Polizas En Proceso\" WHERE PTPOL = ? AND PNPOL = ? AND "
                       "PMUSUARIO = ? AND PMES = ?"),
        {TextoNoNulo(tipo), numero, usuario, dia.month()});
}

void BorraPoliza(const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia)
{
    BorraPoliza(gCnnContable, tipo, numero, usuario, dia);
}

void BorraPoliza(db::Connection& contable, const QString& tipo, qint32 numero, qint32 usuario, const QDate& dia)
{
    const QDateTime desde = InicioDelDia(dia);
    const QDateTime hasta = InicioDelDia(dia.addDays(1));
    db::Transaccion transaccion(contable);
    // The bank number the entry's payment took was never issued: its counter goes back.
    db::Recordset banco = contable.execute(
        QStringLiteral("SELECT CUENTABANCO, FOLIOBANCO, TRANSFERENCIA FROM \"Polizas En Proceso\" WHERE PTPOL = ? "
                       "AND PNPOL = ? AND PMUSUARIO = ? AND PMES = ? AND CUENTABANCO <> ''"),
        {TextoNoNulo(tipo), numero, usuario, dia.month()});
    if (!banco.eof()) {
        const db::Connection::Sentencia regresa =
            ModContabilidad::RegresaFolioBanco(MenuModulo::NzTexto(banco.value(0)), MenuModulo::NzLargo(banco.value(1)),
                                               MenuModulo::NzEntero(banco.value(2)) != 0);
        contable.execute(regresa.sql, regresa.params);
    }
    contable.execute(QStringLiteral("DELETE FROM \"Polizas Diario\" WHERE PTPOL = ? AND PNPOL = ? AND "
                                    "PMUSUARIO = ? AND PMES = ? AND PFEC >= ? AND PFEC < ?"),
                     {TextoNoNulo(tipo), numero, usuario, dia.month(), desde, hasta});
    // Fiscal rows name no user: they go only when no other user's entry of that type and
    // number stands on that day (theirs would lose its rows otherwise).
    const bool otroUsuario =
        !contable
             .execute(QStringLiteral("SELECT 1 FROM \"Polizas Diario\" WHERE PTPOL = ? AND PNPOL = ? AND "
                                     "PMES = ? AND PFEC >= ? AND PFEC < ?"),
                      {TextoNoNulo(tipo), numero, dia.month(), desde, hasta})
             .eof();
    if (!otroUsuario)
        contable.execute(QStringLiteral("DELETE FROM \"Polizas Diario DatosSAT\" WHERE DTP_TPOL = ? AND "
                                        "DTP_PNPOL = ? AND DTP_MES = ? AND DTP_PFEC >= ? AND DTP_PFEC < ?"),
                         {TextoNoNulo(tipo), numero, dia.month(), desde, hasta});
    contable.execute(QStringLiteral("DELETE FROM \"Polizas En Proceso\" WHERE PTPOL = ? AND PNPOL = ? AND "
                                    "PMUSUARIO = ? AND PMES = ?"),
                     {TextoNoNulo(tipo), numero, usuario, dia.month()});
    transaccion.commit();
}

void SaldaPolizasEnProceso()
{
    SaldaPolizasEnProceso(gCnn, gCnnContable, gFichaSesion);
}

void SaldaPolizasEnProceso(db::Connection& empresa, db::Connection& contable, const QString& ficha)
{
    struct Pendiente {
        QString tipo;
        qint32 numero = 0;
        qint32 usuario = 0;
        QDate dia;
    };
    QList<Pendiente> pendientes;
    const QDateTime antiguo = QDateTime::currentDateTime().addDays(-1);
    db::Recordset rs = contable.execute(
        QStringLiteral("SELECT PTPOL, PNPOL, PMUSUARIO, PFEC, SESION, PMFECHA FROM \"Polizas En Proceso\" "
                       "WHERE BASEEMPRESA = ? AND EMPRESA = ?"),
        {IdentidadBaseEmpresa(empresa), gEmpClave});
    for (; !rs.eof(); rs.moveNext()) {
        // A row is this session's own, or another session's that no longer holds its lock; a row
        // written without a token waits a day. The workstation's name proves nothing: two
        // sessions may share it.
        const QString duena = MenuModulo::NzTexto(rs.value(QStringLiteral("SESION"))).trimmed();
        const QDateTime escrito = MenuModulo::NzFecha(rs.value(QStringLiteral("PMFECHA")));
        bool saldar;
        if (duena.isEmpty())
            saldar = !escrito.isValid() || escrito <= antiguo;
        else
            saldar = duena == ficha || !db::sessionAlive(empresa, duena);
        if (!saldar) continue;
        pendientes.append({TextoNoNulo(rs.value(QStringLiteral("PTPOL")).toString()),
                           MenuModulo::NzLargo(rs.value(QStringLiteral("PNPOL"))),
                           MenuModulo::NzLargo(rs.value(QStringLiteral("PMUSUARIO"))),
                           MenuModulo::NzFecha(rs.value(QStringLiteral("PFEC"))).date()});
    }
    for (const Pendiente& p : pendientes) {
        const bool enEmpresa =
            !empresa
                 .execute(
                     QStringLiteral("SELECT 1 FROM CON_PolizasGeneradas WHERE EMP_Clave = ? AND CPG_TipoPoliza = ? "
                                    "AND CPG_NoPoliza = ? AND CPG_UsuarioConta = ? AND CPG_MesPoliza = ? AND "
                                    "CPG_FechaPoliza >= ? AND CPG_FechaPoliza < ?"),
                     {gEmpClave, p.tipo, p.numero, p.usuario, p.dia.month(), InicioDelDia(p.dia),
                      InicioDelDia(p.dia.addDays(1))})
                 .eof();
        if (enEmpresa)
            contable.execute(QStringLiteral("DELETE FROM \"Polizas En Proceso\" WHERE PTPOL = ? AND PNPOL = ? AND "
                                            "PMUSUARIO = ? AND PMES = ?"),
                             {p.tipo, p.numero, p.usuario, p.dia.month()});
        else
            BorraPoliza(contable, p.tipo, p.numero, p.usuario, p.dia);
    }
}

} // namespace talvero::Polizas
