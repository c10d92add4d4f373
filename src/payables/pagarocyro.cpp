// The marking of orders and receipts from posted journal entries (pagarocyro.h).
#include "payables/pagarocyro.h"

#include "accounting/cont_genpoliza.h"
#include "accounting/cont_polizaspagos.h"
#include "accounting/importesentrada.h"
#include "accounting/polizas.h"
#include "core/contabilidad/contabilidad_corrida.h"
#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::PagarOCyRO {

namespace {

QString titulo()
{
    return QString::fromUtf8(kTitulo);
}

void aviso(const QString& texto)
{
    MsgBox(texto, vbInformation, titulo());
}

// The folios of one marker's list: from after the marker to the other marker when it comes
// later, else to the end.
QList<qint32> lista(const QString& concepto, const QString& marca, const QString& otra)
{
    const qsizetype inicio = concepto.indexOf(marca);
    if (inicio < 0) return {};
    const qsizetype desde = inicio + marca.size();
    const qsizetype corte = concepto.indexOf(otra, desde);
    const QString texto = concepto.mid(desde, corte < 0 ? -1 : corte - desde);
    QList<qint32> folios;
    for (const QString& pieza : texto.split(u',')) {
        const QString p = pieza.trimmed();
        bool ok = !p.isEmpty();
        for (QChar c : p)
            ok = ok && c.isDigit();
        const qlonglong n = ok ? p.toLongLong(&ok) : 0;
        if (ok && n > 0 && n <= 2147483647LL) folios << qint32(n);
    }
    return folios;
}

QList<Poliza> leePolizas(const QString& tipo, const QDate& desde, const QDate& hasta)
{
    QList<Poliza> polizas;
    db::Recordset rs = gCnnContable.execute(
        QStringLiteral("SELECT PTPOL, PNPOL, PFEC, PCONC FROM \"Polizas Ejercicio\" WHERE PTPOL = ? AND "
                       "(PCNC2 > 20 AND PCNC2 < 31) AND PCNC1 = 0 AND PFEC >= ? AND PFEC < ? "
                       "ORDER BY PTPOL, PNPOL, PFEC, PCNC2"),
        {tipo, QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
    for (; !rs.eof(); rs.moveNext()) {
        const QString t = MenuModulo::NzTexto(rs.value(0)).trimmed();
        const qint32 numero = MenuModulo::NzLargo(rs.value(1));
        const QDate fecha = MenuModulo::NzFecha(rs.value(2)).date();
        if (polizas.isEmpty() || polizas.last().tipo != t || polizas.last().numero != numero ||
            polizas.last().fecha != fecha)
            polizas.append({t, numero, fecha, QString()});
        polizas.last().concepto += MenuModulo::NzTexto(rs.value(3));
    }
    return polizas;
}

struct Orden {
    qint32 folio = 0;
    QString proveedor;
    Decimal total;
    QString estatus;    // its paid-mark row's status ('' without one)
    qint32 entrada = 0; // the receipt that concluded it, when its posting did
    bool operator==(const Orden& o) const
    {
        return folio == o.folio && total == o.total && estatus == o.estatus && entrada == o.entrada;
    }
};

// A live order not yet paid in total by a payment, with what its payment pays (what its receipts
// left owed, else its lines' total); none when there is no such order. One its receipts' posting
// concluded is still to be paid.
std::optional<Orden> ordenPorPagar(qint32 folio)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT C.SMSC_FolioORC, P.PRO_Nombre, SUM(D.ORDC_Total) AS Total, "
                       "COALESCE(OP.PAG_Estatus, ''), COALESCE(OP.PAG_FolioEntrada, 0) FROM COM_OrdenCOMPRA C "
                       "INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC "
                       "INNER JOIN GEN_Proveedor P ON C.PRO_Clave = P.PRO_Clave "
                       "LEFT JOIN COM_OrdenCompraPagada OP ON C.SMSC_FolioORC = OP.PAG_FolioOC "
                       "WHERE COALESCE(C.ORDC_EstatusC, '') <> 'C' AND (COALESCE(OP.PAG_Estatus, '') <> 'T' OR "
                       "COALESCE(OP.PAG_FolioEntrada, 0) <> 0) AND C.SMSC_FolioORC = ? GROUP BY C.SMSC_FolioORC, "
                       "P.PRO_Nombre, OP.PAG_Estatus, OP.PAG_FolioEntrada"),
        {folio});
    if (rs.eof()) return std::nullopt;
    // A received order is paid by what its receipts left owed, as its cheque pays it.
    return Orden{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)).trimmed(),
                 Polizas::AdeudoDeOrden(gCnn, folio).value_or(MenuModulo::NzDecimal(rs.value(2))),
                 MenuModulo::NzTexto(rs.value(3)).trimmed(), MenuModulo::NzLargo(rs.value(4))};
}

// What the order became since it was read, in the closing message's words; '' when it is still
// as it was read.
QString cambioDeOrden(const Orden& leida)
{
    // Held first: a second run or a payment of another workstation waits here until this one ends.
    db::Bloquea(gCnn, QStringLiteral("COM_OrdenCOMPRA"), QStringLiteral("SMSC_FolioORC = ?"), {leida.folio});
    const std::optional<Orden> ahora = ordenPorPagar(leida.folio);
    if (ahora && *ahora == leida) return {};
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT COALESCE(ORDC_EstatusC, '') FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"),
                     {leida.folio});
    if (rs.eof() || MenuModulo::NzTexto(rs.value(0)).trimmed() == u"C")
        return QStringLiteral("la orden de compra fue cancelada por otro usuario");
    if (!ahora) return QStringLiteral("la orden de compra ya fue pagada por otro usuario");
    return QStringLiteral("la orden de compra fue modificada por otro usuario");
}

struct Recibo {
    qint32 folio = 0;
    QString estatus;
};

// The first live receipt of that reference without an entry and with budget lines.
std::optional<Recibo> reciboPorEjercer(qint32 referencia)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT C.SPA_Folio, C.SPA_Estatus FROM COM_CorviReciboSolicPago C "
                                    "WHERE C.SPA_Estatus <> 'B' AND C.SPA_Poliza = '' AND C.SPA_TipoPol = '' AND "
                                    "C.SPA_Referencia = ? AND EXISTS (SELECT 1 FROM COM_CorviReciboSolicPagoD D WHERE "
                                    "D.SPA_Folio = C.SPA_Folio) ORDER BY C.SPA_Folio LIMIT 1"),
                     {referencia});
    if (rs.eof()) return std::nullopt;
    return Recibo{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1))};
}

// What the receipt became since it was read; '' when it is still to exercise as it was read.
QString cambioDeRecibo(const Recibo& leido)
{
    const std::optional<QVariantList> fila =
        db::RetieneFila(gCnn, QStringLiteral("COM_CorviReciboSolicPago"),
                        {QStringLiteral("SPA_Estatus"), QStringLiteral("SPA_Poliza"), QStringLiteral("SPA_TipoPol")},
                        QStringLiteral("SPA_Folio = ?"), {leido.folio});
    if (!fila) return QStringLiteral("el recibo oficial fue borrado por otro usuario");
    const QString estatus = MenuModulo::NzTexto(fila->at(0));
    if (estatus.trimmed() == u"B") return QStringLiteral("el recibo oficial fue cancelado por otro usuario");
    if (!MenuModulo::NzTexto(fila->at(1)).isEmpty() || !MenuModulo::NzTexto(fila->at(2)).isEmpty())
        return QStringLiteral("el recibo oficial ya fue ejercido por otro usuario");
    if (estatus != leido.estatus) return QStringLiteral("el recibo oficial fue modificado por otro usuario");
    return {};
}

// One document in one transaction: all of it or nothing. The document is held and read again
// first (`cambio`): one another workstation changed since it was read writes nothing and is
// named in `cambiados`; a failure is named in `fallidos`.
template <typename C, typename F> void marca(Resultado& r, const QString& documento, C&& cambio, F&& paso)
{
    try {
        db::Transaccion transaccion(gCnn);
        if (const QString como = cambio(); !como.isEmpty()) {
            transaccion.rollback();
            r.cambiados << documento + QStringLiteral(": ") + como;
            return;
        }
        paso();
        transaccion.commit();
        ++r.marcados;
    } catch (const std::exception& e) {
        r.fallidos << documento + QStringLiteral(": ") + db::DescripcionDe(e);
    }
}

// Each document of one kind ("O.C.", "R.O.") a policy names: announced, read as it stands to be
// paid (`lee`: nothing when there is nothing to do; a failure to read it is named in `fallidos`),
// then marked by `marca` with `cambio` as its check and `paso` as its work.
template <typename L, typename C, typename P>
void marcaDocumentos(const QList<qint32>& folios, const QString& clase, const Avance& avance, Resultado& r, L&& lee,
                     C&& cambio, P&& paso)
{
    for (qint32 folio : folios) {
        if (avance.documento) avance.documento(clase, folio);
        const QString nombre = clase + QStringLiteral(" %1").arg(folio);
        decltype(lee(folio)) documento;
        try {
            documento = lee(folio);
        } catch (const std::exception& e) {
            r.fallidos << nombre + QStringLiteral(": ") + db::DescripcionDe(e);
            continue;
        }
        if (!documento) continue;
        if (avance.leido) avance.leido(nombre);
        marca(
            r, nombre, [&] { return cambio(*documento); }, [&] { paso(*documento); });
    }
}

void procesaPoliza(const Poliza& p, const Avance& avance, Resultado& r)
{
    const Referencias refs = LeeReferencias(p.concepto);
    marcaDocumentos(refs.ordenes, QStringLiteral("O.C."), avance, r, ordenPorPagar, cambioDeOrden,
                    [&p](const Orden& o) {
                        // Concluded by its receipts, whose postings released and reported it: only its payment is
                        // recorded.
                        if (o.estatus == u"T")
                            Polizas::Cont_GenPoliza::RegistraPagoOC(o.folio, o.total, p.tipo, p.numero, p.fecha);
                        else
                            Polizas::Cont_GenPoliza::PagarOC(o.folio, o.total, p.tipo, p.numero, p.fecha, o.proveedor);
                    });
    marcaDocumentos(
        refs.recibos, QStringLiteral("R.O."), avance, r, reciboPorEjercer, cambioDeRecibo,
        [&p](const Recibo& recibo) { Polizas::Cont_PolizaRO::PagarRO(recibo.folio, p.tipo, p.numero, p.fecha); });
}

} // namespace

bool ValidaTipo(QString& tipo, QString& nombre)
{
    nombre.clear();
    if (tipo.trimmed().isEmpty()) {
        tipo = QStringLiteral("D");
        return true;
    }
    tipo = tipo.trimmed().toUpper();
    const std::optional<QString> encontrado = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), tipo);
    if (!encontrado) {
        aviso(QStringLiteral("El tipo de póliza que está indicando no existe, favor de verificar"));
        return false;
    }
    nombre = *encontrado;
    return true;
}

Referencias LeeReferencias(const QString& concepto)
{
    const QString oc = QStringLiteral("OC="), ro = QStringLiteral("RO=");
    return {lista(concepto, oc, ro), lista(concepto, ro, oc)};
}

Resultado Procesa(const QString& fechaIni, const QString& fechaFin, const QString& tipoCaja, const Avance& avance)
{
    Resultado r;
    const QDate desde = Polizas::LeeFechaPoliza(fechaIni);
    const QDate hasta = Polizas::LeeFechaPoliza(fechaFin);
    if (!desde.isValid()) {
        aviso(QStringLiteral("Debe indicar una fecha de inicio valida."));
        r.foco = QStringLiteral("txtFechaIni");
        return r;
    }
    if (!hasta.isValid()) {
        aviso(QStringLiteral("Debe indicar una fecha final valida."));
        r.foco = QStringLiteral("txtFechaFin");
        return r;
    }
    if (desde > hasta) {
        aviso(QStringLiteral("La fecha de inicio no puede ser mayor a la fecha final."));
        r.foco = QStringLiteral("txtFechaIni");
        return r;
    }
    const QString tipo = tipoCaja.trimmed().toUpper();
    if (tipo.isEmpty()) {
        aviso(QStringLiteral("No ha definido el tipo de poliza."));
        r.foco = QStringLiteral("txtTipoPoliza");
        return r;
    }

    ModContabilidad::ConexionDeCorrida conexion;
    if (!conexion.abierta()) return r; // the link said why
    QList<Poliza> polizas;
    try {
        polizas = leePolizas(tipo, desde, hasta);
    } catch (const std::exception& e) {
        ModContabilidad::ReportaErrorContable(e);
        return r;
    }
    if (polizas.isEmpty()) {
        aviso(QStringLiteral("No se encontraron registros con el criterio seleccionado."));
        return r;
    }

    r.procesado = true;
    ui().progressBegin(titulo(), int(polizas.size()), true);
    for (int i = 0; i < polizas.size(); ++i) {
        const Poliza& p = polizas.at(i);
        if (!ui().progressStep(i, QStringLiteral("Póliza %1 %2 del %3")
                                      .arg(p.tipo)
                                      .arg(p.numero)
                                      .arg(p.fecha.toString(QStringLiteral("dd/MM/yyyy"))))) {
            r.cancelado = true;
            break;
        }
        if (avance.poliza) avance.poliza(p);
        procesaPoliza(p, avance, r);
    }
    if (!r.cancelado) ui().progressStep(int(polizas.size()));
    ui().progressEnd();

    QString mensaje = r.cancelado ? QStringLiteral("Proceso cancelado por el usuario.")
                                  : QStringLiteral("Proceso terminado con exito.");
    if (!r.cambiados.isEmpty())
        mensaje += QStringLiteral("\r\n\r\nNo se marcaron porque otro usuario los cambió:\r\n") +
                   r.cambiados.join(QStringLiteral("\r\n"));
    if (!r.fallidos.isEmpty())
        mensaje += QStringLiteral("\r\n\r\nNo se pudieron marcar:\r\n") + r.fallidos.join(QStringLiteral("\r\n"));
    const bool limpio = r.fallidos.isEmpty() && r.cambiados.isEmpty();
    MsgBox(mensaje, limpio ? vbInformation : vbExclamation, titulo());
    return r;
}

} // namespace talvero::PagarOCyRO
