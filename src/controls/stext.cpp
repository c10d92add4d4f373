/*
 * Turns a catalogue definition and a typed key into a parameterised lookup, and keeps the numbered
 * items of a list. A lookup runs in stages, from key conversion through the query to its
 * execution, and a key that cannot be converted ends it as nullopt before the database is reached.
 * The list part is separate: its chosen position is the only selection state, and the value is
 * derived from it.
 */
#include "controls/stext.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QStringList>
#include <algorithm>

namespace talvero::stext {

std::optional<CatalogoCaja> CatalogoDeDefinicion(const QString& definicion)
{
    QStringList partes = definicion.split(u'|');
    if (partes.size() < 3) return std::nullopt;
    QString tabla = partes.at(0);
    // Everything after the first comma is the table, so "A,Tabla" gives "Tabla".
    if (tabla.contains(u',')) tabla = tabla.section(u',', 1).trimmed(); // "ALIAS,Tabla"
    const QStringList clave = partes.at(1).split(u',');
    const QStringList descripcion = partes.at(2).split(u',');
    if (tabla.isEmpty() || clave.at(0).trimmed().isEmpty() || descripcion.at(0).trimmed().isEmpty())
        return std::nullopt;
    CatalogoCaja c;
    c.tabla = tabla.trimmed();
    c.clave = clave.at(0).trimmed();
    c.descripcion = descripcion.at(0).trimmed();
    // A missing or non-numeric width gives 0. claveNumerica is not part of the text and stays
    // true, so a catalogue with a text key needs it set to false afterwards.
    c.largoClave = clave.size() > 1 ? clave.at(1).trimmed().toInt() : 0;
    return c;
}

std::optional<QVariant> ValorDeClave(const CatalogoCaja& catalogo, const QString& tecleada)
{
    const QString texto = tecleada.trimmed();
    if (texto.isEmpty()) return std::nullopt;
    if (!catalogo.claveNumerica) return QVariant(texto);
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return QVariant(numero);
}

std::optional<ConsultaCaja> ConsultaDeClave(const CatalogoCaja& catalogo, const QString& tecleada,
                                            const QString& filtro, const QVariantList& valoresFiltro)
{
    const std::optional<QVariant> valor = ValorDeClave(catalogo, tecleada);
    if (!valor) return std::nullopt;
    ConsultaCaja consulta;
    consulta.sql =
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?").arg(catalogo.clave, catalogo.descripcion, catalogo.tabla);
    // The parentheses keep an OR inside the filter from bypassing the key condition. Joining after
    // arg() leaves any % sequence in the filter, as in a LIKE pattern, untouched.
    if (!filtro.trimmed().isEmpty()) consulta.sql += QStringLiteral(" AND (") + filtro + u')';
    // The markers are positional: the key's value must come first, then the filter's in their own
    // order.
    consulta.valores << *valor << valoresFiltro;
    return consulta;
}

std::optional<QString> BuscaClave(db::Connection& conexion, const CatalogoCaja& catalogo, const QString& tecleada,
                                  const QString& filtro, const QVariantList& valoresFiltro)
{
    const std::optional<ConsultaCaja> consulta = ConsultaDeClave(catalogo, tecleada, filtro, valoresFiltro);
    if (!consulta) return std::nullopt;
    db::Recordset rs = conexion.execute(consulta->sql, consulta->valores);
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(1));
}

int ListaNumerada::Agrega(const QString& texto, int numero)
{
    // Uniqueness is not checked: an item added with number 2, then one without a number, both
    // carry 2, and FijaValor(2) chooses the first.
    const int n = numero < 0 ? int(elementos_.size()) + 1 : numero;
    elementos_.append({texto, n});
    return n;
}

void ListaNumerada::Limpia()
{
    elementos_.clear();
    elegido_ = -1;
}

QString ListaNumerada::Texto(int posicion) const
{
    return posicion >= 0 && posicion < elementos_.size() ? elementos_.at(posicion).texto : QString();
}

int ListaNumerada::Numero(int posicion) const
{
    // An item may itself carry 0, so only Elegido() tells that apart from no choice.
    return posicion >= 0 && posicion < elementos_.size() ? elementos_.at(posicion).numero : 0;
}

int ListaNumerada::Valor() const
{
    return Numero(elegido_);
}

bool ListaNumerada::FijaValor(int numero)
{
    for (int i = 0; i < elementos_.size(); ++i) {
        if (elementos_.at(i).numero != numero) continue;
        elegido_ = i;
        return true;
    }
    elegido_ = -1;
    return false;
}

namespace {

// A text as typed searches compare it: trimmed on the left, upper case, without accents.
QString paraBuscar(const QString& texto)
{
    // Decomposing splits an accented letter into its base and a combining mark, which the next
    // step drops: "É" becomes "E", and "Ñ" becomes "N".
    QString s = texto.normalized(QString::NormalizationForm_D);
    s.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    int inicio = 0;
    while (inicio < s.size() && s.at(inicio).isSpace())
        ++inicio;
    return s.mid(inicio).toUpper();
}

} // namespace

int ListaNumerada::BuscaPorInicio(const QString& tecleado, int desde) const
{
    const QString buscado = paraBuscar(tecleado);
    if (buscado.isEmpty() || elementos_.isEmpty()) return -1;
    const int n = int(elementos_.size());
    // Needs at least one item, hence the empty test above. A start past the end becomes the last
    // item, not the top.
    desde = std::clamp(desde, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        // Wraps round so each item is tried once: with 5 items and desde 3 the order is 3, 4, 0,
        // 1, 2.
        const int i = (desde + k) % n;
        if (paraBuscar(elementos_.at(i).texto).startsWith(buscado)) return i;
    }
    return -1;
}

void ListaNumerada::Elige(int posicion)
{
    elegido_ = posicion >= 0 && posicion < elementos_.size() ? posicion : -1;
}

} // namespace talvero::stext
