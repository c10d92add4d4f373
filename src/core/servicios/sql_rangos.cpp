// Range conditions of the report windows.
#include "core/servicios/sql_rangos.h"

#include "core/servicios/rgenerales.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvero::SQL {
namespace {

// The items of a list, each up to the next ","; a "," at the very end opens no item.
QStringList items(QString lista, bool trimRest)
{
    QStringList out;
    while (!lista.isEmpty()) {
        const qsizetype comma = lista.indexOf(u',');
        if (comma < 0) {
            out << lista;
            break;
        }
        out << lista.left(comma);
        lista = lista.mid(comma + 1);
        if (trimRest) lista = lista.trimmed();
    }
    return out;
}

QString sinBlancosAlFinal(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// A text as an SQL literal: between apostrophes, each apostrophe inside doubled.
QString literal(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A number as the condition writes it: parsed, so only digits, "-" and "." reach the SQL.
QString numero(const QString& text)
{
    return rGenerales::ValDecimal(text).toString();
}

void agrega(QString& condicion, const QStringList& terminos)
{
    if (terminos.isEmpty()) return;
    const QString body = u'(' + terminos.join(QStringLiteral(" OR ")) + u')';
    condicion = condicion.isEmpty() ? body : condicion + QStringLiteral(" AND ") + body;
}

// A date typed as ddmmyy or dd/mm/yyyy: two digits of day, an optional "/", two digits of month,
// an optional "/" and two to four digits of year. A day or month beyond its range rolls over
// into the next month or year; years 0-29 read as 2000-2029 and 30-99 as 1930-1999.
std::optional<QDate> leeFecha(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.size() < 6) return std::nullopt;
    auto digits = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9') return false;
        return !s.isEmpty();
    };
    qsizetype pos = 0;
    const QString day = text.mid(pos, 2);
    pos += 2;
    if (text.mid(pos, 1) == u"/") ++pos;
    const QString month = text.mid(pos, 2);
    pos += 2;
    if (text.mid(pos, 1) == u"/") ++pos;
    const QString year = text.mid(pos);
    if (!digits(day) || day.size() != 2 || !digits(month) || month.size() != 2 || !digits(year) || year.size() < 2 ||
        year.size() > 4)
        return std::nullopt;
    int y = year.toInt();
    if (y < 100) y += y < 30 ? 2000 : 1900;
    const QDate date = QDate(y, 1, 1).addMonths(month.toInt() - 1).addDays(day.toInt() - 1);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999) return std::nullopt;
    return date;
}

// The date as the list shows it: ddmmyy, or ddmmyyyy for a year the two-digit form would read
// back in another century, so the list means the same dates when it is read again.
QString ddmmyy(const QDate& d)
{
    const bool dosCifras = d.year() >= 1930 && d.year() <= 2029;
    return d.toString(dosCifras ? QStringLiteral("ddMMyy") : QStringLiteral("ddMMyyyy"));
}
QString fechaSql(const QDate& d)
{
    return u'\'' + d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00'");
}

// The terms of a list; `valor` writes each value (normalised: a number as parsed) into a term.
QString rangos(QString& condicion, const QString& columna, const QString& lista, bool entrecomillado,
               const std::function<QString(const QString&)>& valor)
{
    QStringList terminos;
    QStringList normalizada;
    for (const QString& item : items(sinBlancosAlFinal(lista), false)) {
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            const QString value = entrecomillado ? item : numero(item);
            terminos << columna + QStringLiteral(" = ") + valor(value);
            normalizada << value;
            continue;
        }
        QString lower, upper;
        if (entrecomillado) {
            lower = item.left(dash).trimmed();
            upper = item.mid(dash + 1).trimmed();
            rGenerales::OrdenaPar(lower, upper);
        } else {
            Decimal a = rGenerales::ValDecimal(item.left(dash));
            Decimal b = rGenerales::ValDecimal(item.mid(dash + 1));
            rGenerales::OrdenaPar(a, b);
            lower = a.toString();
            upper = b.toString();
        }
        if (lower == upper) {
            terminos << columna + QStringLiteral(" = ") + valor(lower);
        } else {
            const QString desde = valor(lower);
            terminos << columna + QStringLiteral(" BETWEEN ") + desde + QStringLiteral(" AND ") + valor(upper);
        }
        normalizada << lower + u'-' + upper;
    }
    agrega(condicion, terminos);
    return normalizada.join(u',');
}

} // namespace

QString CondicionRangos(QString& condicion, const QString& columna, const QString& lista, bool entrecomillado)
{
    return rangos(condicion, columna, lista, entrecomillado,
                  [entrecomillado](const QString& v) { return entrecomillado ? literal(v) : v; });
}

QString CondicionRangos(QString& condicion, QVariantList& valores, const QString& columna, const QString& lista,
                        bool entrecomillado)
{
    return rangos(condicion, columna, lista, entrecomillado, [&](const QString& v) {
        if (entrecomillado) {
            valores << v;
        } else {
            const Decimal d = rGenerales::ValDecimal(v);
            valores << (d.truncated() == d ? QVariant(qlonglong(d.toLongLong())) : QVariant::fromValue(d));
        }
        return QStringLiteral("?");
    });
}

bool ListaSinValores(const QString& lista)
{
    if (lista.trimmed().isEmpty()) return false;
    for (QChar c : lista)
        if (c != u',' && c != u'-' && !c.isSpace()) return false;
    return true;
}

QString CondicionRangosFecha(QString& condicion, const QString& columna, const QString& lista)
{
    QStringList terminos;
    QStringList normalizada;
    for (const QString& item : items(lista.trimmed(), true)) {
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            const auto date = leeFecha(item);
            if (!date) continue;
            terminos << columna + QStringLiteral(" = ") + fechaSql(*date);
            normalizada << ddmmyy(*date);
            continue;
        }
        auto first = leeFecha(item.left(dash));
        auto last = leeFecha(item.mid(dash + 1));
        if (!first || !last) continue;
        rGenerales::OrdenaPar(*first, *last);
        // The dates themselves decide: 01/01/2024 and 01/01/2124 are a century, not one day.
        if (*first == *last) {
            terminos << columna + QStringLiteral(" = ") + fechaSql(*first);
            normalizada << ddmmyy(*first);
        } else {
            terminos << columna + QStringLiteral(" BETWEEN ") + fechaSql(*first) + QStringLiteral(" AND ") +
                            fechaSql(*last);
            normalizada << ddmmyy(*first) + u'-' + ddmmyy(*last);
        }
    }
    agrega(condicion, terminos);
    return normalizada.join(u',');
}

} // namespace talvero::SQL
