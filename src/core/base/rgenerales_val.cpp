// The leading-number reading of typed texts (the language's Val), written once for every
// converter: MenuModulo's Val*/Nz* readers, QuitaComas, ValorMoneda, RellenaCeros and the range
// conditions all go through ValTexto.
#include "core/base/rgenerales_val.h"

#include <limits>

namespace talvero::rGenerales {
namespace {

// Walks a text skipping the characters the reading ignores wherever they stand.
class Lector {
public:
    explicit Lector(QStringView text) : text_(text) {}

    QChar peek()
    {
        skip();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    void take() { ++pos_; }
    bool takeIf(char16_t a, char16_t b = 0)
    {
        const QChar c = peek();
        if (c.isNull() || (c.unicode() != a && (b == 0 || c.unicode() != b))) return false;
        take();
        return true;
    }
    bool peekDigit(int base) { return digitValue(peek(), base) >= 0; }
    static int digitValue(QChar c, int base)
    {
        const char16_t u = c.unicode();
        int v = -1;
        if (u >= u'0' && u <= u'9')
            v = u - u'0';
        else if (u >= u'a' && u <= u'f')
            v = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            v = u - u'A' + 10;
        return v < base ? v : -1;
    }

private:
    void skip()
    {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\n'))
            ++pos_;
    }
    QStringView text_;
    qsizetype pos_ = 0;
};

// "&H1F" / "&O17": a value that fits 16 bits reads as a signed 16-bit number, one that fits
// 32 bits as a signed 32-bit number, as the language types such literals.
QString leeRadix(Lector& in, int base)
{
    quint64 value = 0;
    const quint64 limit = std::numeric_limits<quint64>::max() / quint64(base);
    while (in.peekDigit(base)) {
        const int d = Lector::digitValue(in.peek(), base);
        if (value > limit) break;
        value = value * base + d;
        in.take();
    }
    qint64 signedValue;
    if (value <= 0xFFFF)
        signedValue = qint16(quint16(value));
    else if (value <= 0xFFFFFFFFull)
        signedValue = qint32(quint32(value));
    else
        return QString::number(value);
    return QString::number(signedValue);
}

QString digitos(Lector& in)
{
    QString out;
    while (in.peekDigit(10)) {
        out.append(in.peek());
        in.take();
    }
    return out;
}

// A plain number: an optional sign, digits, and a point followed by digits. Its leading-number
// reading keeps every digit where it stands, so it reads as the text itself.
bool esNumeroLlano(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
    bool digito = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        digito = true;
    }
    if (i < n && text[i] == u'.') {
        if (++i == n) return false;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
            digito = true;
        }
    }
    return digito && i == n;
}

} // namespace

QString ValTexto(QStringView text)
{
    Lector in(text);
    if (in.takeIf(u'&')) {
        if (in.takeIf(u'H', u'h')) return leeRadix(in, 16);
        if (in.takeIf(u'O', u'o')) return leeRadix(in, 8);
        return QStringLiteral("0");
    }
    QString sign;
    if (in.takeIf(u'-'))
        sign = QStringLiteral("-");
    else
        in.takeIf(u'+');
    QString whole = digitos(in);
    QString fraction;
    if (in.takeIf(u'.')) fraction = digitos(in);
    if (whole.isEmpty() && fraction.isEmpty()) return QStringLiteral("0");

    QString out = sign + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!fraction.isEmpty()) out += u'.' + fraction;
    if (in.takeIf(u'E', u'e') || in.takeIf(u'D', u'd')) {
        QString expSign;
        if (in.takeIf(u'-'))
            expSign = QStringLiteral("-");
        else
            in.takeIf(u'+');
        const QString exponent = digitos(in);
        if (!exponent.isEmpty()) out += u'E' + expSign + exponent;
    }
    return out;
}

double Val(QStringView text)
{
    const QString plain = ValTexto(text);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (ok) return value;
    // Only an exponent too large for a double gets here.
    const bool tiny = plain.contains(QLatin1String("E-"));
    if (tiny) return 0.0;
    return plain.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Amounts read from grids and boxes are nearly always plain: they skip building the reading's
// text.
Decimal ValDecimal(QStringView text)
{
    if (esNumeroLlano(text)) return Decimal::parse(text).value_or(Decimal());
    return Decimal::parse(ValTexto(text)).value_or(Decimal());
}

Decimal ValDecimal(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return Decimal();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble());
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<Decimal>()) return value.value<Decimal>();
    return ValDecimal(value.toString());
}

bool EsTipoEntero(int tipo)
{
    switch (tipo) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool EsNumero(const QVariant& valor)
{
    const int tipo = valor.metaType().id();
    return EsTipoEntero(tipo) || tipo == QMetaType::Double || tipo == QMetaType::Float ||
           valor.metaType() == QMetaType::fromType<Decimal>();
}

QString Trim(QStringView text)
{
    qsizetype inicio = 0, fin = text.size();
    while (inicio < fin && text[inicio] == u' ')
        ++inicio;
    while (fin > inicio && text[fin - 1] == u' ')
        --fin;
    return text.mid(inicio, fin - inicio).toString();
}

} // namespace talvero::rGenerales
