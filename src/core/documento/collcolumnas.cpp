/*
 * Collects column and value pairs and writes them as one parameterized INSERT or UPDATE. Pairs and
 * keys live in two lists that run in step, so whatever adds or removes a pair must do the same to
 * its key at the same position. When a statement is built, valorDe converts each pair by its tipo,
 * and the column name, its "?" and its value are added in the same turn of the loop, which keeps
 * marks and values aligned. InsertSQL and UpdateSQL build the whole statement first and then
 * execute it, so a value that fails conversion throws before the connection is used.
 */
#include "core/documento/collcolumnas.h"

#include "core/documento/ccuerpodetalle_valores.h"
#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_errores.h"

#include <QDate>
#include <QDateTime>
#include <iterator>
#include <limits>

namespace talvero {

using GLOBALES::FalloEjecucion;
namespace ejecucion = GLOBALES::ejecucion;

namespace {

// Being noreturn, it lets valorNumerico use the parsed value right after the check without another
// return.
[[noreturn]] void noEsNumero(const cColumnas& par)
{
    throw FalloEjecucion(
        ejecucion::TiposNoCoinciden,
        QStringLiteral("No coinciden los tipos: el valor de la columna %1 no es un número").arg(par.NombreColumna));
}

// The value of a number column as it is bound: numbers as they are, a text only when it reads
// whole as a number; Null stays Null.
QVariant valorNumerico(const cColumnas& par)
{
    const QVariant& valor = par.ValorColumna;
    if (valor.isNull()) return QVariant();
    if (documento::esNumero(valor)) return valor;
    // A type that is neither number nor text, such as a date, is refused rather than converted.
    // Texts are only trimmed before parsing; commas and "$" are not removed as aDecimal does for
    // document fields.
    if (valor.metaType().id() != QMetaType::QString) noEsNumero(par);
    const std::optional<Decimal> leido = Decimal::parse(valor.toString().trimmed());
    if (!leido) noEsNumero(par);
    // "15.00" is bound as the integer 15 and "15.5" as a Decimal. The range test comes before
    // toLongLong, so a whole number too large for a long long also stays a Decimal.
    if (leido->truncated() == *leido && leido->abs() <= Decimal(std::numeric_limits<long long>::max()))
        return QVariant::fromValue(qlonglong(leido->toLongLong()));
    return QVariant::fromValue(*leido);
}

// The value of a text or date column as it is bound: dates as dates, anything else as its text.
QVariant valorTexto(const cColumnas& par)
{
    const QVariant& valor = par.ValorColumna;
    switch (valor.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return valor;
    default:
        break;
    }
    // Null becomes an empty text here, while a tipo 0 pair keeps its Null.
    if (valor.isNull()) return QString(QLatin1String(""));
    // Decimal is a custom type that QVariant cannot turn into text without a registered converter,
    // so it writes itself.
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>().toString();
    return valor.toString();
}

// nullopt for a pair whose tipo keeps it out of the statements.
std::optional<QVariant> valorDe(const cColumnas& par)
{
    // nullopt is not the same as Null: a Null value still takes its "?" and is written, while
    // nullopt removes the column from the statement.
    switch (par.tipo) {
    case 0:
        return valorNumerico(par);
    case 1:
        return valorTexto(par);
    default:
        return std::nullopt;
    }
}

QString clavePlegada(const QString& clave)
{
    // Keys are folded when stored and again when searched, so "Total" and "TOTAL" are the same
    // key.
    return clave.toCaseFolded();
}

} // namespace

cColumnas& CollColumnas::Add(const QString& NombreColumna, const QVariant& ValorColumna, int tipo, const QString& sKey)
{
    // The check comes before both insertions, so a repeated key leaves the collection as it was.
    // Pairs without a key skip it and can be as many as wanted. The reference returned stays good
    // until that pair is removed.
    if (!sKey.isEmpty() && claveDe(sKey) != pares_.end())
        throw FalloEjecucion(ejecucion::ClaveRepetidaEnColeccion,
                             QStringLiteral("Esta clave ya está asociada con un elemento de esta colección"));
    pares_.push_back(cColumnas{tipo, ValorColumna, NombreColumna});
    claves_.push_back(clavePlegada(sKey));
    return pares_.back();
}

CollColumnas::iterator CollColumnas::posicionDe(int posicion)
{
    // Position 1 is the first pair, so the step is posicion - 1; on an empty collection any
    // position throws.
    if (posicion < 1 || posicion > Count())
        throw FalloEjecucion(ejecucion::SubindiceFueraDeIntervalo, QStringLiteral("Subíndice fuera del intervalo"));
    return std::next(pares_.begin(), posicion - 1);
}

CollColumnas::iterator CollColumnas::claveDe(const QString& clave)
{
    const QString buscada = clavePlegada(clave);
    // The two iterators advance together, so the place of the key gives the pair. Empty keys are
    // skipped, so searching for "" finds nothing even when pairs were added without a key.
    auto par = pares_.begin();
    for (auto k = claves_.begin(); k != claves_.end(); ++k, ++par)
        if (!k->isEmpty() && *k == buscada) return par;
    return pares_.end();
}

cColumnas& CollColumnas::Item(int posicion)
{
    return *posicionDe(posicion);
}

cColumnas& CollColumnas::Item(const QString& clave)
{
    const iterator par = claveDe(clave);
    if (par == pares_.end())
        throw FalloEjecucion(ejecucion::LlamadaNoValida,
                             QStringLiteral("Llamada a procedimiento o argumento no válidos"));
    return *par;
}

void CollColumnas::Remove(int posicion)
{
    const iterator par = posicionDe(posicion);
    // The key goes first because its place is measured through par, which the next erase
    // invalidates.
    claves_.erase(std::next(claves_.begin(), std::distance(pares_.begin(), par)));
    pares_.erase(par);
}

void CollColumnas::Remove(const QString& clave)
{
    const iterator par = claveDe(clave);
    if (par == pares_.end())
        throw FalloEjecucion(ejecucion::LlamadaNoValida,
                             QStringLiteral("Llamada a procedimiento o argumento no válidos"));
    claves_.erase(std::next(claves_.begin(), std::distance(pares_.begin(), par)));
    pares_.erase(par);
}

QString CollColumnas::textoInsert(const QString& Tabla, QVariantList& valores) const
{
    // A pair of another tipo has no value to give: it is left out of the column list too, so
    // the statement does not fail on a column without its value.
    QStringList columnas;
    QStringList marcas;
    // A list reused by the caller would otherwise put old values ahead of the new ones and shift
    // them all. If a conversion throws, it is left holding the values read up to then.
    valores.clear();
    for (const cColumnas& par : pares_) {
        const std::optional<QVariant> valor = valorDe(par);
        if (!valor) continue;
        columnas << par.NombreColumna;
        marcas << QStringLiteral("?");
        valores << *valor;
    }
    // The arg call with several texts replaces the markers in one pass, so a "%1" inside a name is
    // not replaced again. Table and column names enter as text; only values are bound.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

QString CollColumnas::textoUpdate(const QString& Tabla, const QString& sqlWHERE, QVariantList& valores) const
{
    QStringList asignaciones;
    valores.clear();
    for (const cColumnas& par : pares_) {
        const std::optional<QVariant> valor = valorDe(par);
        if (!valor) continue;
        asignaciones << par.NombreColumna + QStringLiteral(" = ?");
        valores << *valor;
    }
    // Only the values of the SET part go into valores, so sqlWHERE must be complete in itself,
    // without "?" marks of its own.
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(Tabla, asignaciones.join(QStringLiteral(", ")));
    if (!sqlWHERE.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + sqlWHERE;
    return sql;
}

void CollColumnas::InsertSQL(db::Connection& Conexion, const QString& Tabla, const QString& /*sqlWHERE*/)
{
    // No transaction is opened here and errors from execute go to the caller, who decides whether
    // the row belongs to a larger unit of work.
    QVariantList valores;
    const QString sql = textoInsert(Tabla, valores);
    Conexion.execute(sql, valores);
}

void CollColumnas::UpdateSQL(db::Connection& Conexion, const QString& Tabla, const QString& sqlWHERE)
{
    QVariantList valores;
    const QString sql = textoUpdate(Tabla, sqlWHERE, valores);
    Conexion.execute(sql, valores);
}

} // namespace talvero
