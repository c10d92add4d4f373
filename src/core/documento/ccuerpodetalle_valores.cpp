/*
 * Turns the loosely typed values of a document's fields into the types that statements bind: whole
 * numbers, Decimal, date and time, or text. tipoDeColumna classifies a column, and that class then
 * selects the branch in valorParaGuardar, listoParaGuardar and valorDeLlave. The first two must
 * change together, because listoParaGuardar answers from the result types that valorParaGuardar
 * produces. Numbers converge on aDecimal and date texts on leeFecha, which reports an unreadable
 * text as an invalid date that comoFecha turns into an exception. conReintentos stands apart and
 * wraps a step in the error handler's retry protocol.
 */
#include "core/documento/ccuerpodetalle_valores.h"

#include "core/base/decimal.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QRegularExpression>

namespace talvero::documento {
namespace {

// Floating values and bool are taken before the esNumero branch, because toLongLong there would
// drop a fraction. Only what is left is read as text: "$1,234.50" loses its "$" and comma and is
// read as "1234.50".
Decimal aDecimal(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(v.toDouble());
    case QMetaType::Bool:
        return Decimal(v.toBool() ? 1 : 0);
    default:
        break;
    }
    if (esNumero(v)) return Decimal(v.toLongLong());
    QString texto = v.toString();
    texto.remove(u',');
    texto.remove(u'$');
    return rGenerales::ValDecimal(texto);
}

QDateTime fechaHora(int anio, int mes, int dia, int hora, int minuto, int segundo)
{
    // The patterns check only the count of digits, so the calendar is checked here: "31/02/2024"
    // matches one and still gives an invalid result. The time needs its own test, since QDateTime
    // would replace an invalid one with midnight and "25:00" would pass as 00:00.
    const QDate fecha(anio, mes, dia);
    const QTime tiempo(hora, minuto, segundo);
    if (!fecha.isValid() || !tiempo.isValid()) return {};
    return QDateTime(fecha, tiempo);
}

int grupo(const QRegularExpressionMatch& m, int n)
{
    // The time groups are optional in the patterns; one that took no part is empty and counts as
    // 0, so a date alone falls at midnight.
    return m.captured(n).isEmpty() ? 0 : m.captured(n).toInt();
}

QDateTime leeFecha(const QString& texto)
{
    // The three forms cannot match the same text, as one needs slashes, one eight digits together
    // and one dashes, so the order of the attempts does not matter. The group numbers passed to
    // fechaHora do: here the day is group 1 and the year group 3. The compact form takes a time
    // only with its seconds, and the dashed form accepts a fraction of a second but drops it.
    static const QRegularExpression diaMesAnio(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    static const QRegularExpression compacta(
        QStringLiteral(R"(^(\d{4})(\d{2})(\d{2})(?:\s+(\d{1,2}):(\d{2}):(\d{2}))?$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?$)"));
    if (const auto m = diaMesAnio.match(texto); m.hasMatch())
        return fechaHora(grupo(m, 3), grupo(m, 2), grupo(m, 1), grupo(m, 4), grupo(m, 5), grupo(m, 6));
    if (const auto m = compacta.match(texto); m.hasMatch())
        return fechaHora(grupo(m, 1), grupo(m, 2), grupo(m, 3), grupo(m, 4), grupo(m, 5), grupo(m, 6));
    if (const auto m = iso.match(texto); m.hasMatch())
        return fechaHora(grupo(m, 1), grupo(m, 2), grupo(m, 3), grupo(m, 4), grupo(m, 5), grupo(m, 6));
    return {};
}

// An empty text stays a text: a null QString would reach the database as Null.
QVariant textoNoNulo(const QString& texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

} // namespace

bool esNumero(const QVariant& v)
{
    return v.metaType().id() == QMetaType::Bool || rGenerales::EsNumero(v);
}

bool conReintentos(const std::function<void()>& paso, int intentos)
{
    for (int intento = 1;; ++intento) {
        try {
            paso();
            return true;
        } catch (const std::exception& e) {
            // The handler is told of each failure, also the last one, and sets reintentar; its
            // codigo is not used here. With intentos at 3, a third failure returns false even if a
            // retry was asked for. Whatever paso did before failing is not undone here, so it must
            // bear being run from the start.
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            if (!reintentar || intento >= intentos) return false;
        }
    }
}

unsigned char tipoDeColumna(db::ColumnInfo::Type tipo)
{
    switch (tipo) {
    case db::ColumnInfo::Type::Integer:
    case db::ColumnInfo::Type::Decimal:
    case db::ColumnInfo::Type::Boolean:
    case db::ColumnInfo::Type::Binary: // binary columns count as numbers, as they always have
        return cCampo::Numero;
    case db::ColumnInfo::Type::Text:
        return cCampo::Texto;
    case db::ColumnInfo::Type::Date:
        return cCampo::Fecha;
    }
    // Reached only by a value outside the cases above; valorDeLlave then leaves the column out,
    // and valorParaGuardar passes its value on unchanged.
    return cCampo::NoClasificado;
}

QVariant comoNumero(const QVariant& valor, bool entero)
{
    if (!valor.isValid() || valor.isNull()) return QVariant();
    // A whole number for a whole-number column is that number (what the rounding below gives).
    if (entero) {
        switch (valor.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return qlonglong(valor.toLongLong());
        default:
            break;
        }
    }
    // Everything else passes through Decimal, so with entero a text "1,234.70" becomes 1235 and
    // true becomes 1. The result is qlonglong or Decimal, the two types listoParaGuardar looks
    // for.
    const Decimal numero = aDecimal(valor);
    if (entero) return qlonglong(numero.rounded(0).toLongLong());
    return QVariant::fromValue(numero);
}

QVariant comoFecha(const QVariant& valor, const QString& columna)
{
    if (!valor.isValid() || valor.isNull()) return QVariant();
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime:
        return valor;
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0));
    default:
        break;
    }
    // Example: 45 gives 15/02/1900. Digits held in a text, such as "20240315", go on to leeFecha
    // instead.
    if (esNumero(valor)) {
        // A number counts days from 01/01/1900, the server's reading of an integer date.
        return noDate().addDays(aDecimal(valor).toLongLong());
    }
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return noDate();
    const QDateTime fecha = leeFecha(texto);
    if (!fecha.isValid())
        throw GLOBALES::FalloEjecucion(
            GLOBALES::ejecucion::TiposNoCoinciden,
            QStringLiteral("La fecha \"%1\" del campo %2 no es válida, verifique la captura").arg(texto, columna));
    return fecha;
}

QVariant valorParaGuardar(const cCampo& campo, db::ColumnInfo::Type tipoColumna)
{
    switch (campo.tipo) {
    case cCampo::Numero:
        if (tipoColumna == db::ColumnInfo::Type::Binary) return campo.ValorActual;
        // Every column type but Decimal asks for a whole number here, so a Boolean column receives
        // 0 or 1 as qlonglong.
        return comoNumero(campo.ValorActual, tipoColumna != db::ColumnInfo::Type::Decimal);
    case cCampo::Fecha:
        return comoFecha(campo.ValorActual, campo.Nombre);
    case cCampo::Texto:
        if (!campo.ValorActual.isValid() || campo.ValorActual.isNull()) return QVariant();
        if (campo.ValorActual.metaType() == QMetaType::fromType<Decimal>())
            return campo.ValorActual.value<Decimal>().toString();
        return textoNoNulo(campo.ValorActual.toString());
    default:
        return campo.ValorActual;
    }
}

bool listoParaGuardar(const cCampo& campo, db::ColumnInfo::Type tipoColumna)
{
    // Only the type is compared, never the content. A Null or unset value matches none of the
    // expected types, so it is converted again and stays Null.
    const int tipoValor = campo.ValorActual.metaType().id();
    switch (campo.tipo) {
    case cCampo::Numero:
        if (tipoColumna == db::ColumnInfo::Type::Binary) return true;
        if (tipoColumna == db::ColumnInfo::Type::Decimal)
            return campo.ValorActual.metaType() == QMetaType::fromType<Decimal>();
        return tipoValor == QMetaType::LongLong;
    case cCampo::Fecha:
        return tipoValor == QMetaType::QDateTime;
    case cCampo::Texto:
        // A null text would reach the database as Null: it still needs its conversion.
        return tipoValor == QMetaType::QString && !static_cast<const QString*>(campo.ValorActual.constData())->isNull();
    default:
        return true;
    }
}

std::optional<QVariant> valorDeLlave(const cCampo& campo)
{
    switch (campo.tipo) {
    case cCampo::Numero: {
        // A Null number becomes key 0 here, whereas valorParaGuardar keeps it Null.
        if (!campo.ValorActual.isValid() || campo.ValorActual.isNull()) return QVariant(qlonglong(0));
        const Decimal numero = aDecimal(campo.ValorActual);
        // A whole amount is bound as an integer: 12.00 goes as 12, while 12.50 stays a Decimal.
        if (numero.truncated(0) == numero) return QVariant(qlonglong(numero.toLongLong()));
        return QVariant::fromValue(numero);
    }
    case cCampo::Texto:
        return textoNoNulo(campo.ValorActual.toString());
    case cCampo::Fecha:
        return comoFecha(campo.ValorActual, campo.Nombre);
    default:
        return std::nullopt;
    }
}

} // namespace talvero::documento
