#include "admin/regenera.h"

#include "accounting/presupuesto.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/db/transaccion.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"

#include <QDateTime>
#include <QSet>

namespace talvero::RegenerarSaldos {

namespace {

// The report rows' condition of a filter and its values; empty fields take everything.
struct Condicion {
    QString texto;
    QVariantList valores;
};
Condicion condicion(const QString& cuentaCol, const QString& cuenta, const QString& ccostoCol, const QString& ccosto,
                    const QString& partidaCol = {}, const QString& partida = {})
{
    Condicion c;
    QStringList partes;
    auto agrega = [&](const QString& columna, const QString& valor) {
        if (valor.isEmpty() || columna.isEmpty()) return;
        partes << columna + QStringLiteral(" = ?");
        c.valores << valor;
    };
    agrega(cuentaCol, cuenta);
    agrega(ccostoCol, ccosto);
    agrega(partidaCol, partida);
    if (!partes.isEmpty()) c.texto = QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return c;
}

db::Recordset reprocesarSaldos(db::Connection& cnn, const QVariantList& args)
{
    auto texto = [&](int i) { return i < args.size() ? args.at(i).toString().trimmed() : QString(); };
    const Condicion c = condicion(QStringLiteral("CPC_Cuenta"), texto(0), QStringLiteral("CPC_CCosto"), texto(1),
                                  QStringLiteral("CPC_Partida"), texto(2));
    return cnn.execute(QStringLiteral("SELECT CPC_Id, SPA_Folio, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_Consecutivo, "
                                      "CPC_FechaComprometido, CPC_Poliza, CPC_Beneficiario, CPC_Obra, CPC_Cancelacion, "
                                      "CPC_Comprometido, CPC_Liquidado, CPC_Saldo, cpc_acumulado, cpc_asignado, "
                                      "cpc_disponible, CPC_Tipo FROM COM_CorviReporteSolicPago") +
                           c.texto +
                           QStringLiteral(" ORDER BY CPC_Partida, CPC_Cuenta, CPC_CCosto, CPC_FechaComprometido, "
                                          "CPC_Consecutivo, CPC_Id"),
                       c.valores);
}

Decimal decimal(const db::Recordset& rs, const char* columna)
{
    return MenuModulo::NzDecimal(rs.value(QLatin1String(columna)));
}

// One account, cost centre and item's run of rows.
struct Grupo {
    QString cuenta, ccostoFila, partida, ccosto;
    Decimal saldoCorriente, acumuladoPagado, saldo;
    int anioMes = 0;
};

} // namespace

void registraProcedimiento()
{
    db::registerProcedure(QStringLiteral("COM_CorviReprocesarSaldos"), reprocesarSaldos);
}

Resultado Ejecuta(db::Connection& cnn, const QString& cuentaTecleada, const QString& ccostoTecleado,
                  const Avance& avance)
{
    const QString cuenta = cuentaTecleada.trimmed();
    const QString ccosto = ccostoTecleado.trimmed();

    // The item's segment, from the typed account or from the first report row.
    QString segmento;
    int posicion = 0;
    const int nivel = ModContabilidad::NivelFamiliaEnCuenta(Parametros.EMP_PttosNivelPartidaenCuenta);
    if (nivel >= 1) {
        QString muestra = cuenta;
        if (muestra.isEmpty()) {
            db::Recordset rs =
                cnn.execute(QStringLiteral("SELECT CPC_Cuenta FROM COM_CorviReporteSolicPago ORDER BY CPC_Id LIMIT 1"));
            if (!rs.eof()) muestra = rs.value(0).toString();
        }
        segmento = ModContabilidad::ObtieneSegmento(muestra, nivel, ModContabilidad::tipoCuenta);
        posicion = ModContabilidad::PosicionSegmento(muestra, nivel, ModContabilidad::tipoCuenta);
    }
    const int largo = int(segmento.trimmed().size());
    const QString partida = cuenta.isEmpty() ? QString() : segmento.trimmed();

    // Coupled accounts keep their budget per cost centre and item.
    QSet<QString> acopladas;
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto"));
         !rs.eof(); rs.moveNext())
        acopladas.insert(rs.value(0).toString().trimmed());
    auto ccostoEscrito = [&](const QString& cuentaFila, const QString& ccostoFila, const QString& partidaFila) {
        if (Parametros.EMP_PttosValidarSoloCuenta) return QString();
        const QString primero = cuentaFila.trimmed().section(u' ', 0, 0).trimmed();
        if (acopladas.contains(primero)) return ccostoFila.trimmed() + u' ' + partidaFila;
        return ccostoFila;
    };

    db::Transaccion transaccion(cnn);
    // The item of each row within the filter, from its own account; without an item level
    // the items stay as they are.
    if (posicion > 0 && largo > 0) {
        const Condicion dentro = condicion(QStringLiteral("CPC_Cuenta"), cuenta, QStringLiteral("CPC_CCosto"), ccosto);
        QVariantList valores{posicion, largo, posicion, largo};
        valores += dentro.valores;
        cnn.execute(QStringLiteral("UPDATE COM_CorviReporteSolicPago SET CPC_Partida = SUBSTR(CPC_Cuenta, ?, ?) "
                                   "WHERE CPC_Partida <> SUBSTR(CPC_Cuenta, ?, ?)") +
                        (dentro.texto.isEmpty() ? QString() : QStringLiteral(" AND ") + dentro.texto.mid(7)),
                    valores);
    }
    const Condicion reporte = condicion(QStringLiteral("CPC_Cuenta"), cuenta, QStringLiteral("CPC_CCosto"), ccosto,
                                        QStringLiteral("CPC_Partida"), partida);
    const int total =
        cnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteSolicPago") + reporte.texto, reporte.valores)
            .value(0)
            .toInt();
    const Condicion comprometido =
        condicion(QStringLiteral("PRE_Cuenta"), cuenta, QStringLiteral("PRE_CCosto"), ccosto);
    cnn.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido") + comprometido.texto, comprometido.valores);
    cnn.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido") + comprometido.texto,
                comprometido.valores);

    QSet<QString> meses, totales; // each row once
    auto escribeMes = [&](const Grupo& g) {
        const QString clave = g.cuenta + u'\x1f' + g.ccosto + u'\x1f' + QString::number(g.anioMes);
        if (meses.contains(clave)) return;
        meses.insert(clave);
        cnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe, "
                                   "PRE_AAAAMM) VALUES (?, ?, ?, ?)"),
                    {g.cuenta, g.ccosto, QVariant::fromValue(g.saldo), g.anioMes});
    };
    auto terminaGrupo = [&](const Grupo& g) {
        escribeMes(g);
        const QString clave = g.cuenta + u'\x1f' + g.ccosto;
        if (totales.contains(clave)) return;
        totales.insert(clave);
        cnn.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                                   "VALUES (?, ?, ?)"),
                    {g.cuenta, g.ccosto, QVariant::fromValue(g.saldo)});
    };

    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_CorviReprocesarSaldos"), {cuenta, ccosto, partida});
    std::optional<Grupo> grupo;
    int hechos = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QString cuentaFila = rs.value(QStringLiteral("CPC_Cuenta")).toString().trimmed();
        const QString ccostoFila = rs.value(QStringLiteral("CPC_CCosto")).toString();
        const QString partidaFila = rs.value(QStringLiteral("CPC_Partida")).toString().trimmed();
        const QDate fecha = rs.value(QStringLiteral("CPC_FechaComprometido")).toDateTime().date();
        const int anioMes = fecha.year() * 100 + fecha.month();
        if (grupo &&
            (grupo->cuenta != cuentaFila || grupo->ccostoFila != ccostoFila || grupo->partida != partidaFila)) {
            terminaGrupo(*grupo);
            grupo.reset();
        }
        Decimal comprometidoFila = decimal(rs, "CPC_Comprometido");
        const Decimal pagado = decimal(rs, "CPC_Liquidado");
        const bool filaEnCeros =
            decimal(rs, "CPC_Saldo") == Decimal() && comprometidoFila == Decimal() && pagado == Decimal();
        if (!grupo) {
            grupo = Grupo{cuentaFila, ccostoFila, partidaFila, ccostoEscrito(cuentaFila, ccostoFila, partidaFila)};
            grupo->anioMes = anioMes;
            if (filaEnCeros) grupo->acumuladoPagado = decimal(rs, "cpc_acumulado");
        } else if (grupo->anioMes != anioMes) {
            // A new month (with its year): the balance at the end of the last one.
            escribeMes(*grupo);
            grupo->anioMes = anioMes;
        }
        const bool cancelacion = MenuModulo::NzLargo(rs.value(QStringLiteral("CPC_Cancelacion")), 0) != 0;
        const QString poliza = rs.value(QStringLiteral("CPC_Poliza")).toString().trimmed();
        QString beneficiario = rs.value(QStringLiteral("CPC_Beneficiario")).toString();
        const Decimal cero;
        if (pagado < cero && comprometidoFila < cero) comprometidoFila = cero;
        if (cancelacion && comprometidoFila < cero) beneficiario = kCancelacion;
        grupo->saldoCorriente += comprometidoFila;
        if (cancelacion && pagado < cero) {
            if (!poliza.isEmpty()) {
                beneficiario = kCancelacion;
                comprometidoFila = pagado;
                grupo->saldoCorriente += comprometidoFila;
            } else {
                beneficiario = kChequeCancelado;
                comprometidoFila = cero;
            }
        }
        Decimal mostrado;
        if (pagado == cero && !filaEnCeros) {
            mostrado = cero;
        } else {
            grupo->acumuladoPagado += pagado;
            mostrado = grupo->acumuladoPagado;
        }
        grupo->saldo = grupo->saldoCorriente - pagado;
        cnn.execute(QStringLiteral("UPDATE COM_CorviReporteSolicPago SET CPC_Comprometido = ?, CPC_Liquidado = ?, "
                                   "CPC_Saldo = ?, CPC_Beneficiario = ?, cpc_acumulado = ?, "
                                   "cpc_disponible = cpc_asignado - ? WHERE CPC_Id = ?"),
                    {QVariant::fromValue(comprometidoFila), QVariant::fromValue(pagado),
                     QVariant::fromValue(grupo->saldo), beneficiario, QVariant::fromValue(mostrado),
                     QVariant::fromValue(mostrado), rs.value(QStringLiteral("CPC_Id"))});
        grupo->saldoCorriente -= pagado;
        ++hechos;
        if (avance && !avance(hechos, total, grupo->cuenta, grupo->ccosto, grupo->partida)) {
            transaccion.rollback();
            return Resultado::Cancelado;
        }
    }
    if (grupo) terminaGrupo(*grupo);
    // Negative commitments go, within the filter.
    const QString negativos = comprometido.texto.isEmpty()
                                  ? QStringLiteral(" WHERE PRE_Importe < 0")
                                  : comprometido.texto + QStringLiteral(" AND PRE_Importe < 0");
    cnn.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido") + negativos, comprometido.valores);
    cnn.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido") + negativos, comprometido.valores);
    transaccion.commit();
    return Resultado::Hecho;
}

} // namespace talvero::RegenerarSaldos
