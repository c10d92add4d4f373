/*
 * Rebuilds the budget commitment balances from the report rows in COM_CorviReporteSolicPago, for
 * one account and cost centre or for everything. Ejecuta opens a transaction, corrects the items
 * of the rows, empties the two commitment tables within the filter and feeds the sorted rows one
 * by one to a Regeneracion. That object carries the running figures of a single open group, so the
 * rows of a group must arrive together and in date order. Balances are written when the month or
 * the group changes, and termina has to follow the last row because nothing else closes the group
 * still open.
 */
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
#include <optional>

namespace talvero::RegenerarSaldos {

namespace {

// The report rows' condition of a filter and its values; empty fields take everything.
struct Condicion {
    QString texto;
    // In the order of the "?" marks in texto, so both can be passed to execute together.
    QVariantList valores;
};
// Column names go into the text as they are and only the values are bound. With an account "5100"
// and no cost centre the result is " WHERE CPC_Cuenta = ?" and one value; with no values at all
// the text stays empty and the query takes the whole table.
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

// The arguments go by position: account, cost centre, item. The ORDER BY is what makes the
// grouping work: siguienteGrupo compares a row only with the group in progress, so a group split
// in two would restart its balances from zero.
db::Recordset reprocesarSaldos(db::Connection& cnn, const QVariantList& args)
{
    // A missing argument counts as empty, which leaves that column out of the filter.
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
    // The first four fields are filled by position in siguienteGrupo, so their order matters.
    // ccostoFila is the cost centre as the report row has it and identifies the group; ccosto is
    // the one written to the commitment tables.
    QString cuenta, ccostoFila, partida, ccosto;
    // saldoCorriente is the balance carried between rows, saldo the one at the last row processed,
    // which is what goes to the commitment tables.
    Decimal saldoCorriente, acumuladoPagado, saldo;
    int anioMes = 0;
};

// The item's segment of the accounts and where it starts, from the typed account or from the
// first report row; none without an item level.
struct SegmentoPartida {
    QString segmento;
    int posicion = 0;
};

SegmentoPartida segmentoPartida(db::Connection& cnn, const QString& cuenta)
{
    SegmentoPartida s;
    const int nivel = ModContabilidad::NivelFamiliaEnCuenta(Parametros.EMP_PttosNivelPartidaenCuenta);
    // Position 0 and an empty segment make corrigePartidas leave the items alone.
    if (nivel < 1) return s;
    QString muestra = cuenta;
    if (muestra.isEmpty()) {
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT CPC_Cuenta FROM COM_CorviReporteSolicPago ORDER BY CPC_Id LIMIT 1"));
        if (!rs.eof()) muestra = rs.value(0).toString();
    }
    s.segmento = ModContabilidad::ObtieneSegmento(muestra, nivel, ModContabilidad::tipoCuenta);
    s.posicion = ModContabilidad::PosicionSegmento(muestra, nivel, ModContabilidad::tipoCuenta);
    return s;
}

// A report row's figures once reprocessed.
struct FilaReprocesada {
    Decimal comprometido;
    QString beneficiario;
    Decimal mostrado; // the accumulated payment the row shows
};

// The regeneration within a filter: the report rows in their order, each group's balance carried
// from row to row, the commitment tables written again from them.
class Regeneracion {
public:
    Regeneracion(db::Connection& cnn, const QString& cuenta, const QString& ccosto, const QString& partida);
    void corrigePartidas(const SegmentoPartida& s);
    int filasDelReporte() const;
    void borraComprometido();
    void reprocesa(const db::Recordset& rs);
    void termina();
    // Valid only after a first call to reprocesa; until then there is no group to refer to.
    const Grupo& grupo() const { return *grupo_; }

private:
    QString ccostoEscrito(const QString& cuentaFila, const QString& ccostoFila, const QString& partidaFila) const;
    void escribeMes(const Grupo& g);
    void terminaGrupo(const Grupo& g);
    bool siguienteGrupo(const QString& cuentaFila, const QString& ccostoFila, const QString& partidaFila,
                        const db::Recordset& rs);
    FilaReprocesada importes(const db::Recordset& rs, const Decimal& pagado, bool filaEnCeros);

    db::Connection& cnn_;
    const QString cuenta_, ccosto_, partida_;
    // Shared by the deletes at the start and at the end, so both cover the same rows of the
    // commitment tables.
    const Condicion comprometido_;
    // Coupled accounts keep their budget per cost centre and item.
    QSet<QString> acopladas_;
    QSet<QString> meses_, totales_; // each row once
    // The group in progress, empty until the first row. Its previous contents are written before
    // it is replaced.
    std::optional<Grupo> grupo_;
};

Regeneracion::Regeneracion(db::Connection& cnn, const QString& cuenta, const QString& ccosto, const QString& partida)
    : cnn_(cnn), cuenta_(cuenta), ccosto_(ccosto), partida_(partida),
      comprometido_(condicion(QStringLiteral("PRE_Cuenta"), cuenta, QStringLiteral("PRE_CCosto"), ccosto))
{
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto"));
         !rs.eof(); rs.moveNext())
        acopladas_.insert(rs.value(0).toString().trimmed());
}

// Three cases, the first one winning: an empty cost centre when budgets are checked by account
// only; cost centre and item for a coupled account; otherwise the row's own. With "5100" coupled,
// account "5100 2110", cost centre "03" and item "2110" give "03 2110".
QString Regeneracion::ccostoEscrito(const QString& cuentaFila, const QString& ccostoFila,
                                    const QString& partidaFila) const
{
    if (Parametros.EMP_PttosValidarSoloCuenta) return QString();
    // The coupled accounts are compared with the first word of the account, the part before the
    // first space.
    const QString primero = cuentaFila.trimmed().section(u' ', 0, 0).trimmed();
    if (acopladas_.contains(primero)) return ccostoFila.trimmed() + u' ' + partidaFila;
    return ccostoFila;
}

// The item of each row within the filter, from its own account; without an item level the items
// stay as they are.
void Regeneracion::corrigePartidas(const SegmentoPartida& s)
{
    const int largo = int(s.segmento.trimmed().size());
    if (s.posicion <= 0 || largo <= 0) return;
    const Condicion dentro = condicion(QStringLiteral("CPC_Cuenta"), cuenta_, QStringLiteral("CPC_CCosto"), ccosto_);
    // Position and length appear twice, once for the SET and once for the comparison, and the
    // filter's values follow. The statement already has its WHERE, so mid(7) drops the seven
    // characters of " WHERE " from the filter and " AND " takes their place.
    QVariantList valores{s.posicion, largo, s.posicion, largo};
    valores += dentro.valores;
    cnn_.execute(QStringLiteral("UPDATE COM_CorviReporteSolicPago SET CPC_Partida = SUBSTR(CPC_Cuenta, ?, ?) "
                                "WHERE CPC_Partida <> SUBSTR(CPC_Cuenta, ?, ?)") +
                     (dentro.texto.isEmpty() ? QString() : QStringLiteral(" AND ") + dentro.texto.mid(7)),
                 valores);
}

int Regeneracion::filasDelReporte() const
{
    const Condicion reporte = condicion(QStringLiteral("CPC_Cuenta"), cuenta_, QStringLiteral("CPC_CCosto"), ccosto_,
                                        QStringLiteral("CPC_Partida"), partida_);
    return cnn_
        .execute(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteSolicPago") + reporte.texto, reporte.valores)
        .value(0)
        .toInt();
}

void Regeneracion::borraComprometido()
{
    cnn_.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido") + comprometido_.texto,
                 comprometido_.valores);
    cnn_.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido") + comprometido_.texto,
                 comprometido_.valores);
}

void Regeneracion::escribeMes(const Grupo& g)
{
    // The separator keeps the parts of the key apart: without it "12" with "3" and "1" with "23"
    // would be the same key. The key uses the written cost centre, so the first balance to reach a
    // key is the one inserted.
    const QString clave = g.cuenta + u'\x1f' + g.ccosto + u'\x1f' + QString::number(g.anioMes);
    if (meses_.contains(clave)) return;
    meses_.insert(clave);
    cnn_.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe, "
                                "PRE_AAAAMM) VALUES (?, ?, ?, ?)"),
                 {g.cuenta, g.ccosto, QVariant::fromValue(g.saldo), g.anioMes});
}

// Closing a group writes its last month and then its total, both from the balance left by its last
// row.
void Regeneracion::terminaGrupo(const Grupo& g)
{
    escribeMes(g);
    const QString clave = g.cuenta + u'\x1f' + g.ccosto;
    if (totales_.contains(clave)) return;
    totales_.insert(clave);
    cnn_.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                                "VALUES (?, ?, ?)"),
                 {g.cuenta, g.ccosto, QVariant::fromValue(g.saldo)});
}

// The row's group: the same one, the same one in a new month (the last one's balance written), or
// a new one once the last is written (true).
bool Regeneracion::siguienteGrupo(const QString& cuentaFila, const QString& ccostoFila, const QString& partidaFila,
                                  const db::Recordset& rs)
{
    const QDate fecha = rs.value(QStringLiteral("CPC_FechaComprometido")).toDateTime().date();
    // The year is part of the number, as in 202403 for March 2024, so the same month of two years
    // counts as two months.
    const int anioMes = fecha.year() * 100 + fecha.month();
    // This has to run before importes touches the balances, since the group written here must
    // still hold the figures of its own last row.
    if (grupo_ &&
        (grupo_->cuenta != cuentaFila || grupo_->ccostoFila != ccostoFila || grupo_->partida != partidaFila)) {
        terminaGrupo(*grupo_);
        grupo_.reset();
    }
    if (!grupo_) {
        grupo_ = Grupo{cuentaFila, ccostoFila, partidaFila, ccostoEscrito(cuentaFila, ccostoFila, partidaFila)};
        grupo_->anioMes = anioMes;
        return true;
    }
    // Only the month changes here; the running balance and the accumulated payment go on into the
    // new one.
    if (grupo_->anioMes != anioMes) {
        // A new month (with its year): the balance at the end of the last one.
        escribeMes(*grupo_);
        grupo_->anioMes = anioMes;
    }
    return false;
}

// The row's commitment, payee and accumulated payment, the group's balances carried along.
FilaReprocesada Regeneracion::importes(const db::Recordset& rs, const Decimal& pagado, bool filaEnCeros)
{
    FilaReprocesada f{decimal(rs, "CPC_Comprometido"), rs.value(QStringLiteral("CPC_Beneficiario")).toString(), {}};
    const bool cancelacion = MenuModulo::NzLargo(rs.value(QStringLiteral("CPC_Cancelacion")), 0) != 0;
    const QString poliza = rs.value(QStringLiteral("CPC_Poliza")).toString().trimmed();
    const Decimal cero;
    // When payment and commitment are both negative the commitment is dropped first, so that the
    // cancellation below does not take it off twice.
    if (pagado < cero && f.comprometido < cero) f.comprometido = cero;
    if (cancelacion && f.comprometido < cero) f.beneficiario = kCancelacion;
    grupo_->saldoCorriente += f.comprometido;
    if (cancelacion && pagado < cero) {
        // With a policy number the commitment is undone along with the payment. From a running
        // balance of 70, a payment of -30 lowers it to 40 and the row's balance is 40 + 30 = 70,
        // unchanged. Without a number only the payment is undone: the row's balance is 70 + 30 =
        // 100.
        if (!poliza.isEmpty()) {
            f.beneficiario = kCancelacion;
            f.comprometido = pagado;
            grupo_->saldoCorriente += f.comprometido;
        } else {
            f.beneficiario = kChequeCancelado;
            f.comprometido = cero;
        }
    }
    // A row without a payment shows zero accumulated, unless all its figures are zero; such a row
    // shows the accumulated payment so far.
    if (pagado == cero && !filaEnCeros) {
        f.mostrado = cero;
    } else {
        grupo_->acumuladoPagado += pagado;
        f.mostrado = grupo_->acumuladoPagado;
    }
    // Commitments of 100 and 0 with payments of 30 and 20 leave balances of 70 and 50. The payment
    // is not yet taken from saldoCorriente here; reprocesa does that.
    grupo_->saldo = grupo_->saldoCorriente - pagado;
    return f;
}

void Regeneracion::reprocesa(const db::Recordset& rs)
{
    const QString cuentaFila = rs.value(QStringLiteral("CPC_Cuenta")).toString().trimmed();
    const QString ccostoFila = rs.value(QStringLiteral("CPC_CCosto")).toString();
    const QString partidaFila = rs.value(QStringLiteral("CPC_Partida")).toString().trimmed();
    const bool nuevo = siguienteGrupo(cuentaFila, ccostoFila, partidaFila, rs);
    const Decimal pagado = decimal(rs, "CPC_Liquidado");
    // Judged by the figures as stored, before the update below replaces them.
    const bool filaEnCeros =
        decimal(rs, "CPC_Saldo") == Decimal() && decimal(rs, "CPC_Comprometido") == Decimal() && pagado == Decimal();
    // A group that starts on a row in zeros starts from the payment accumulated before it.
    if (nuevo && filaEnCeros) grupo_->acumuladoPagado = decimal(rs, "cpc_acumulado");
    const FilaReprocesada f = importes(rs, pagado, filaEnCeros);
    cnn_.execute(QStringLiteral("UPDATE COM_CorviReporteSolicPago SET CPC_Comprometido = ?, CPC_Liquidado = ?, "
                                "CPC_Saldo = ?, CPC_Beneficiario = ?, cpc_acumulado = ?, "
                                "cpc_disponible = cpc_asignado - ? WHERE CPC_Id = ?"),
                 {QVariant::fromValue(f.comprometido), QVariant::fromValue(pagado), QVariant::fromValue(grupo_->saldo),
                  f.beneficiario, QVariant::fromValue(f.mostrado), QVariant::fromValue(f.mostrado),
                  rs.value(QStringLiteral("CPC_Id"))});
    // Taken off once the row is written, so the next row starts from this row's balance. Doing it
    // in importes as well would count the payment twice.
    grupo_->saldoCorriente -= pagado;
}

// The last group written, and the negative commitments gone, within the filter.
void Regeneracion::termina()
{
    // Without report rows there is no group, and the commitment tables simply stay empty within
    // the filter.
    if (grupo_) terminaGrupo(*grupo_);
    const QString negativos = comprometido_.texto.isEmpty()
                                  ? QStringLiteral(" WHERE PRE_Importe < 0")
                                  : comprometido_.texto + QStringLiteral(" AND PRE_Importe < 0");
    // This must come after the last group is written, whose balance may itself be negative.
    // Balances of zero stay.
    cnn_.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido") + negativos, comprometido_.valores);
    cnn_.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido") + negativos, comprometido_.valores);
}

} // namespace

void registraProcedimiento()
{
    // Ejecuta calls the procedure by this same name, so the two must change together and the
    // registration must come first.
    db::registerProcedure(QStringLiteral("COM_CorviReprocesarSaldos"), reprocesarSaldos);
}

Resultado Ejecuta(db::Connection& cnn, const QString& cuentaTecleada, const QString& ccostoTecleado,
                  const Avance& avance)
{
    const QString cuenta = cuentaTecleada.trimmed();
    const QString ccosto = ccostoTecleado.trimmed();
    const SegmentoPartida segmento = segmentoPartida(cnn, cuenta);
    // Without a typed account the segment comes from a sample row. It still tells where the item
    // sits in the accounts, but filtering by its value would leave out the other items.
    const QString partida = cuenta.isEmpty() ? QString() : segmento.segmento.trimmed();
    Regeneracion regeneracion(cnn, cuenta, ccosto, partida);

    db::Transaccion transaccion(cnn);
    // The items are corrected before the count and the query, which both filter by item.
    regeneracion.corrigePartidas(segmento);
    const int total = regeneracion.filasDelReporte();
    regeneracion.borraComprometido();
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_CorviReprocesarSaldos"), {cuenta, ccosto, partida});
    int hechos = 0;
    for (; !rs.eof(); rs.moveNext()) {
        regeneracion.reprocesa(rs);
        ++hechos;
        const Grupo& g = regeneracion.grupo();
        // An empty callback is allowed. When it returns false the rollback undoes the corrected
        // items, the deletes and the rows written so far, so a cancelled run leaves the earlier
        // balances in place.
        if (avance && !avance(hechos, total, g.cuenta, g.ccosto, g.partida)) {
            transaccion.rollback();
            return Resultado::Cancelado;
        }
    }
    regeneracion.termina();
    transaccion.commit();
    return Resultado::Hecho;
}

} // namespace talvero::RegenerarSaldos
