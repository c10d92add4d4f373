// SCancOrdenCOMPRAProd's cancellation of the pending part of order lines: the department that
// cancels and its permission key, then one transaction for every marked line: what it still has
// pending read again, the line left with nothing to receive, the cancellation recorded, and the
// commitment of that pending part released (for the account, cost centre and month of the order)
// and reported. The order's own status does not change.
#include "purchasing/seguimiento_p.h"

#include "accounting/procedures.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/archivoclave.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::SeguimientoOrden {

using namespace detalle;
using OrdenCompra::Renglon;

namespace {

// The settings that hold each department's key, and the keys every site starts with.
constexpr const char* kLlavesClave[] = {"CancelacionAlmacenGeneral", "CancelacionServiciosGenerales",
                                        "CancelacionCompras"};
constexpr const char* kClavesFijas[] = {"KDZQWNubetro", "TolkMireQZHw", "DUNfitaWR3"};

// A marked line that still has something to cancel (a line cancelled before shows nothing pending).
bool porCancelar(const Renglon& r)
{
    return r.marcado && r.cantidad > Decimal();
}

// The amount, tax and total of the pending part as the window shows it for an unmarked line.
struct Cancelado {
    Decimal importe, impuesto, total;
};
Cancelado canceladoDe(const Renglon& r)
{
    const Decimal importe = rGenerales::Redondea2(r.cantidad * r.precio);
    return {importe, r.impuesto, importe + r.impuesto};
}

} // namespace

void CancelarOCParcial(db::Connection& cnn, const OrdenCompra::Orden& o, const Renglon& r, const Decimal& libera,
                       const QDate& fechaOrden, const std::optional<QString>& alterna,
                       const Polizas::NombresCuentas& nombres)
{
    Polizas::RenglonCompromisoOC fila;
    if (const auto p = Polizas::ProgramaDeCodigo(cnn, r.ccosto.mid(10, 3)))
        std::tie(fila.programa, fila.subprograma) = *p;
    fila.cuenta = r.cuenta;
    fila.nombreCuenta = nombres.nombre(r.cuenta);
    fila.ccosto = Parametros.EMP_PttosValidarSoloCuenta ? QString() : r.ccosto;
    fila.fecha = fechaOrden;
    fila.orden = o.folio;
    fila.partida = alterna.value_or(r.cuenta.mid(10, 5));
    fila.beneficiario = o.proveedor.nombre;
    fila.importe = -libera;
    fila.presupuesto = nombres.presupuesto(r.cuenta, r.ccosto);
    escribe("COM_Corvi_ActualizaReporteCompromisoOC");
    Polizas::EscribeRenglonCompromisoOC(cnn, fila);
    escribe("COM_PresupuestoComprometido");
    // Both commitment tables alike, the month's row made when the order's month has none.
    LiberaComprometido(cnn, texto(r.cuenta, 50), texto(r.ccosto, 50), fechaOrden.year() * 100 + fechaOrden.month(),
                       libera, false);
}

QString ClaveDepartamento(int departamento)
{
    if (departamento < 0 || departamento > 2) return {};
    return GetSetting(QString::fromLatin1(kSeccionClaves), QString::fromLatin1(kLlavesClave[departamento]),
                      QString::fromLatin1(kClavesFijas[departamento]));
}

bool PuedeMarcarse(const Vista& vista, int indice)
{
    if (indice < 0 || indice >= vista.orden.renglones.size()) return false;
    return vista.orden.renglones.at(indice).cantidad > Decimal();
}

std::optional<Rechazo> GrabaCancelacionRenglones(db::Connection& cnn, const Vista& vista, const QString& departamento,
                                                 const QString& motivo, const Polizas::NombresCuentas& nombres)
{
    const OrdenCompra::Orden& o = vista.orden;
    const bool sinIVA = SeparaIVA(cnn);
    const QDate fechaOrden = OrdenCompra::detalle::leeFecha(o.fechaElaboracion);
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    const std::optional<QString> alterna = Polizas::PartidaAlternaDeSolicitud(cnn, o.solicitud);
    return enTransaccion(cnn, [&]() -> std::optional<Rechazo> {
        retieneOrden(cnn, o.folio);
        for (const Renglon& r : o.renglones) {
            if (!porCancelar(r)) continue;
            // A line received or cancelled since it was shown stops the whole save.
            db::Recordset ahora = cnn.execute(
                QStringLiteral("SELECT DOC_CantSaldo - DOC_CantCancelada FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? "
                               "AND ORDC_Renglon = ?"),
                {o.folio, r.numero});
            if (ahora.eof() || MenuModulo::NzDecimal(ahora.value(0)).rounded(4) != r.cantidad.rounded(4))
                return Rechazo{QStringLiteral("El producto ") + r.codigo.trimmed() + QStringLiteral(" (renglón ") +
                                   QString::number(r.numero) +
                                   QStringLiteral(") tuvo entradas o cancelaciones después de mostrarse la ORDEN DE "
                                                  "COMPRA, no se canceló ningún producto. Verifique..."),
                               vbInformation, titulo(vista)};
            const Cancelado c = canceladoDe(r);
            escribe("COM_OrdenCOMPRAD");
            cnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 0, DOC_CantCancelada = ?, "
                                       "DOC_FechaUltCancel = ? WHERE SMSC_FolioORC = ? AND ORDC_Renglon = ?"),
                        {valor(r.cantidad), hoy, o.folio, r.numero});
            escribe("COM_OrdenCompraD_DatosCancel");
            cnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraD_DatosCancel (SMSC_FolioORC, ORDC_Renglon, "
                                       "DAT_Motivo, DAT_CAncelPor, DAT_Pendiente, DAT_PUnitario, DAT_Importe, "
                                       "DAT_Impuesto, DAT_Total, DAT_Cuenta, DAT_CCostos, DAT_Fecha) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {o.folio, r.numero, texto(motivo, 255), texto(departamento, 20), valor(r.cantidad),
                         valor(r.precio), valor(c.importe), valor(c.impuesto), valor(c.total), texto(r.cuenta, 50),
                         texto(r.ccosto, 50), hoy});
            CancelarOCParcial(cnn, o, r, sinIVA ? c.importe : c.total, fechaOrden, alterna, nombres);
        }
        return std::nullopt;
    });
}

Resultado CancelaRenglones(const Vista& vista, int departamento, const QString& clave, const QString& motivo)
{
    if (departamento < 0 || departamento > 2) {
        MsgBox(QStringLiteral("Debe identificar de que departamento se hace la cancelación"), vbInformation);
        return Resultado::Abandonado;
    }
    if (clave.trimmed() != ClaveDepartamento(departamento)) {
        MsgBox(QStringLiteral("La clave de permiso de cancelación no corresponde"), vbInformation);
        return Resultado::Abandonado;
    }
    QList<std::pair<QString, QString>> cuentas;
    for (const Renglon& r : vista.orden.renglones)
        if (porCancelar(r)) cuentas.append({r.cuenta, r.ccosto});
    if (cuentas.isEmpty()) return Resultado::Hecho;
    try {
        const Polizas::NombresCuentas nombres = Polizas::NombresCuentas::Lee(cuentas);
        if (const std::optional<Rechazo> r = GrabaCancelacionRenglones(
                gCnn, vista, QString::fromLatin1(kDepartamentos[departamento]), motivo, nombres)) {
            r->Muestra();
            return Resultado::Rechazado;
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error: ") + ErrorDe(e).second, vbCritical, titulo(vista));
        return Resultado::Fallido;
    }
    return Resultado::Hecho;
}

} // namespace talvero::SeguimientoOrden
