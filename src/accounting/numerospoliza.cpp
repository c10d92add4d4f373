// Journal-entry numbers and bank folios.
#include "accounting/numerospoliza.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/transaccion.h"
#include "core/servicios/menumodulo.h"

#include <QDateTime>

#include <algorithm>

namespace talvero::ModContabilidad {

namespace {

// The table name is spliced into the text, so callers pass it already quoted, while type and month
// are bound. MAX without GROUP BY answers one row even when no entry matches, with a null in it,
// so an empty month rests on NzLargo and not on eof().
qint32 ultimoNumero(const QString& tabla, const QString& tipo, int mes)
{
    const QString sql =
        QStringLiteral("SELECT MAX(PNPOL) AS Ultimo FROM %1 WHERE PTPOL = ? AND %2 = ?")
            .arg(tabla, gCnnContable.dialect().datePart(QStringLiteral("month"), QStringLiteral("PFEC")));
    db::Recordset rs = gCnnContable.execute(sql, {tipo, mes});
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(QStringLiteral("Ultimo")));
}

// The column name comes from two fixed literals, which is why it can be spliced into SQL. The read
// and both updates take it from here, so they agree on the counter.
QString columnaFolio(bool transferencia)
{
    return transferencia ? QStringLiteral("FOLIOT") : QStringLiteral("FOLIO");
}

} // namespace

qint32 SiguienteNumeroPoliza(const QString& tipo, const QDate& fecha)
{
    return EnConexionContable<qint32>(
        [&] {
            // With 41 as the highest in the first table and 57 in the second, the answer is 58.
            // Nothing is reserved: two windows asking together may be shown the same number.
            const qint32 diario = ultimoNumero(QStringLiteral("\"Polizas Diario\""), tipo, fecha.month());
            const qint32 ejercicio = ultimoNumero(QStringLiteral("\"Polizas Ejercicio\""), tipo, fecha.month());
            return std::max(diario, ejercicio) + 1;
        },
        0);
}

bool ExistePoliza(qint32 numero, const QString& tipo, const QDate& fecha, double /*importe*/)
{
    return EnConexionContable<bool>(
        [&] {
            // From midnight up to, but not including, the next midnight: an entry stamped 23:59
            // counts, one stamped 00:00 of the following day does not.
            const QDateTime dia(fecha, QTime(0, 0));
            return !gCnnContable
                        .execute(QStringLiteral("SELECT 1 FROM \"Polizas Ejercicio\" WHERE PNPOL = ? AND PTPOL = ? "
                                                "AND PFEC >= ? AND PFEC < ?"),
                                 {numero, tipo, dia, dia.addDays(1)})
                        .eof();
        },
        false);
}

qint32 FolioBanco(const QString& cuenta, bool transferencia)
{
    return EnConexionContable<qint32>(
        [&] {
            db::Recordset rs =
                gCnnContable.execute(QStringLiteral("SELECT FOLIO, FOLIOT FROM BANCOS WHERE CUENTA = ?"), {cuenta});
            return rs.eof() ? 1 : MenuModulo::NzLargo(rs.value(columnaFolio(transferencia)));
        },
        0);
}

db::Connection::Sentencia ActualizaFolioBanco(const QString& cuenta, qint32 folio, bool transferencia)
{
    // Builds the statement without running it. After folio 120 it stores 121, a value and not an
    // increment, so sending it twice leaves the same counter.
    return {QStringLiteral("UPDATE BANCOS SET %1 = ? WHERE CUENTA = ?").arg(columnaFolio(transferencia)),
            {folio + 1, cuenta}};
}

db::Connection::Sentencia RegresaFolioBanco(const QString& cuenta, qint32 folio, bool transferencia)
{
    // The last parameter is the guard: for folio 120 a counter at 121 returns to 120, while one
    // already at 122 matches no row.
    return {QStringLiteral("UPDATE BANCOS SET %1 = ? WHERE CUENTA = ? AND %1 = ?").arg(columnaFolio(transferencia)),
            {folio, cuenta, folio + 1}};
}

db::Connection::Sentencia NumeroPolizaOcupado(const db::Connection& contable, const QString& tipo, qint32 numero,
                                              qint32 usuario)
{
    const QString escrita =
        QStringLiteral("SELECT 1 FROM \"Polizas Diario\" WHERE PTPOL = ? AND PNPOL = ? AND PMUSUARIO = ?");
    // The number is held by the transaction's lock on (type and user, number), which another
    // session only tries.
    const QString ajena = contable.dialect().keyHeldElsewhere(QStringLiteral("?"), QStringLiteral("?"));
    // An empty text from the dialect means there is no such hold to ask about, so the journal's
    // rows alone decide.
    if (ajena.isEmpty()) return {escrita, {tipo, numero, usuario}};
    // The parameters follow the placeholders: three for the journal, then the two halves of the
    // held key. Type D and user 7 make the text D:7, and sessions exclude each other only if they
    // build it alike.
    return {escrita + QStringLiteral(" UNION ALL SELECT 1 WHERE ") + ajena,
            {tipo, numero, usuario, tipo + u':' + QString::number(usuario), numero}};
}

qint32 NumeroPolizaLibreEnConexion(const QString& tipo, qint32 desde, qint32 usuario)
{
    // No upper limit: from 12, with 12 and 13 occupied, the third query answers no row and 14 is
    // returned.
    for (qint32 numero = desde;; ++numero) {
        const db::Connection::Sentencia ocupado = NumeroPolizaOcupado(gCnnContable, tipo, numero, usuario);
        if (gCnnContable.execute(ocupado.sql, ocupado.params).eof()) return numero;
    }
}

qint32 EscribePolizaConNumero(const QString& tipo, qint32 desde, qint32 usuario,
                              const std::function<void(qint32 numero)>& escribe,
                              const std::function<void(qint32 numero)>& mientras, const std::function<void()>& otraVez)
{
    // Kept outside the attempt, so it survives a rollback: if 31 is refused, the next search
    // starts at 32 and not again at desde.
    qint32 numero = desde;
    // Written whole or tried again whole under the next number. Statements of mientras that
    // read this database (the names of accounts) run inside this transaction and may fail
    // alone, as they would outside it.
    bool propia = true; // a failure of the entry's own statements, not of mientras
    db::ConReintento(gCnnContable,
                     [&] {
                         propia = true;
                         numero = NumeroPolizaLibreEnConexion(tipo, numero, usuario);
                         escribe(numero);
                         if (mientras) {
                             // If mientras throws, the flag stays false and repite answers no,
                             // even for a key conflict: a failure on that side must not renumber
                             // the entry.
                             propia = false;
                             mientras(numero);
                             // Own again before the commit, where the journal's key may still
                             // refuse the lines.
                             propia = true;
                         }
                     },
                     {.intentos = kIntentosNumeroPoliza,
                      .repite = [&](const db::DbError& e) { return propia && db::EsLlaveTomada(e); },
                      .antesDeRepetir =
                          [&](const db::DbError&, int) {
                              if (otraVez) otraVez();
                              ++numero; // another workstation wrote this number meanwhile
                          }});
    return numero;
}

} // namespace talvero::ModContabilidad
