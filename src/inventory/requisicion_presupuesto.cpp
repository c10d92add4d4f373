// Whether a row's account is a real, postable account of the accounting database (with a
// last-level cost centre when the account takes one and the company validates mixed), the
// exemption list of ledger accounts, and the budget check of the whole requisition: the classic
// window holds its rows' amounts, per account and cost centre, against the available budget;
// the new one sums the stored requisitions of the ledger account and asks the budget position
// of each sum.
#include "inventory/requisicion.h"

#include "accounting/presupuesto.h"
#include "accounting/validapresupuesto.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace rqa;

bool Requisicion::ValidarSiExisteCuenta(int renglon)
{
    const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta).trimmed();
    // The account must exist with nothing below it: exactly one account begins with its code.
    const bool unica = ModContabilidad::EnConexionContable<bool>(
        [&] {
            return gCnnContable
                       .execute(QStringLiteral("SELECT COUNT(*) AS Cuantos FROM CUENTAS WHERE CCTAS LIKE ?"),
                                {cuenta + u'%'})
                       .value(0)
                       .toLongLong() == 1;
        },
        false);
    if (!unica) return false;
    if (!Parametros.EMP_PttosValidarMixto) return true;
    if (ModContabilidad::CuentaUsaCCosto(cuenta))
        return ModContabilidad::EsUltimoNivel(CodigoRenglon(renglon, ModContabilidad::tipoCCosto),
                                              ModContabilidad::tipoCCosto);
    for (int i = 0; i < col.NumSegCCosto; ++i)
        FG.setTextMatrix(renglon, col.ColCCosto1 + i, QString());
    return true;
}

bool Requisicion::CuentaMayorSeValida()
{
    try {
        const QString cuenta = QString::number(Numero(c.Texto(txtCuentaMAYOR)));
        return gCnn.execute(QStringLiteral("SELECT 1 FROM GEN_Empresa_CuentaNoValidar WHERE EMP_Cuenta = ?"), {cuenta})
            .eof();
    } catch (const std::exception& e) {
        // An exemption that cannot be read is no exemption: the account is validated.
        GLOBALES::ManejaErrorADO(e);
        return true;
    }
}

int Requisicion::ValidaPresupuesto()
{
    if (!Parametros.EMP_PttosValidarRequisiciones) return -1;
    if (variante.presupuestoDeRejilla) {
        // One entry per account and cost centre, in the order first met, their amounts summed.
        QList<ModContabilidad::RenglonPresupuesto> lista;
        for (int r = 1; r < FG.Rows(); ++r) {
            if (EsRenglonVacio(r)) continue;
            const QString cuenta = CodigoRenglon(r, ModContabilidad::tipoCuenta).trimmed();
            const QString centro = CodigoRenglon(r, ModContabilidad::tipoCCosto);
            const Decimal importe = ValorCelda(r, col.ColImporte);
            auto it = std::find_if(lista.begin(), lista.end(), [&](const ModContabilidad::RenglonPresupuesto& e) {
                return e.cuenta == cuenta && e.ccosto == centro;
            });
            if (it != lista.end())
                it->importe += importe;
            else
                lista.append({cuenta, centro, importe});
        }
        return ModContabilidad::ValidaPresupuestoSolicitud(Fecha(), 0, 0, 0, 0, lista) ? -1 : 0;
    }

    // The stored requisitions of the ledger account from the process date to the end of its
    // year, per account and cost centre of their lines.
    const int largo = LongSegCuenta.value(0, gNivelesCuenta.value(0, 4));
    const qlonglong mayor = Numero(GLOBALES::RellenaCeros(c.Texto(txtCuentaMAYOR).trimmed(), largo));
    const QDate desde = gFechaProceso.date();
    const db::Recordset grupos = gCnn.execute(
        QStringLiteral("SELECT D.DRQ_Cuenta, D.DRQ_CCosto, SUM(D.DRQ_Importe) AS Total FROM INV_CuerpoRequisicion C "
                       "INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave "
                       "AND D.CRQ_Folio = C.CRQ_Folio WHERE C.EMP_Clave = ? AND C.CRQ_Fecha >= ? AND C.CRQ_Fecha <= ? "
                       "AND C.CRQ_CuentaMayor = ? AND C.CRQ_Estatus <> 'B' GROUP BY D.DRQ_Cuenta, D.DRQ_CCosto "
                       "ORDER BY D.DRQ_Cuenta, D.DRQ_CCosto"),
        {gEmpClave, QDateTime(desde, QTime(0, 0)), QDateTime(QDate(desde.year(), 12, 31), QTime(0, 0)), mayor});
    QString reporte;
    const int mes = Fecha().isValid() ? Fecha().month() : 0;
    ModContabilidad::AbreConexionContable();
    if (!gCnnContable.isOpen()) return -1;
    const bool permanente = gConexionContablePermanente;
    gConexionContablePermanente = true;
    try {
        for (const QVariantList& g : grupos.rows()) {
            const QString cuenta = MenuModulo::NzTexto(g.at(0)).trimmed();
            const Decimal total = MenuModulo::NzDecimal(g.at(2)).rounded(4);
            for (int r = 1; r < FG.Rows(); ++r) {
                if (EsRenglonVacio(r) || CodigoRenglon(r, ModContabilidad::tipoCuenta).trimmed() != cuenta) continue;
                const bool conCentro =
                    !Parametros.EMP_PttosValidarSoloCuenta &&
                    (Parametros.EMP_PttosValidarCuentayCCosto || ModContabilidad::CuentaUsaCCostoEnConexion(cuenta));
                const ModContabilidad::DatosPresupuestoCuenta d = ModContabilidad::DatosPresupuesto(
                    cuenta, conCentro ? CodigoRenglon(r, ModContabilidad::tipoCCosto) : QString(), total, mes);
                if (d.Disponible < Decimal()) {
                    reporte += u' ' + d.Cuenta + QStringLiteral("   -->    se excede con : ") +
                               printmask::formatoNumero(d.Disponible.abs(), u"###,###,##0.00").rightJustified(14) +
                               u'\n';
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    gConexionContablePermanente = permanente;
    ModContabilidad::CierraConexionContable();
    if (reporte.isEmpty()) return -1;
    MsgBox(QStringLiteral(" Las siguientes partidas no tienen suficiente presupuesto para esta requisición:\n\n") +
               reporte,
           vbInformation, QStringLiteral("Verificación de Presupuesto por Partida"));
    return 0;
}

} // namespace talvero
