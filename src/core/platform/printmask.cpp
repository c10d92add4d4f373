// The print-mask language: number formats, numeric fields and the walk over a mask.
#include "core/platform/printmask.h"

#include "core/base/rgenerales_val.h"

#include <QVarLengthArray>
#include <algorithm>

namespace talvero {

PrintValue::PrintValue(const QVariant& field)
{
    if (!field.isValid() || field.isNull()) return;
    if (field.metaType() == QMetaType::fromType<Decimal>()) {
        value_ = field.value<Decimal>();
        return;
    }
    if (rGenerales::EsTipoEntero(field.metaType().id())) {
        value_ = Decimal(field.toLongLong());
        return;
    }
    switch (field.metaType().id()) {
    case QMetaType::Bool:
        value_ = Decimal(field.toBool() ? -1 : 0); // the language's True is -1
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        value_ = Decimal::fromDouble(field.toDouble());
        break;
    case QMetaType::QDate:
        value_ = field.toDate();
        break;
    case QMetaType::QDateTime:
        value_ = field.toDateTime();
        break;
    default:
        value_ = field.toString();
        break;
    }
}

QString PrintValue::text() const
{
    if (const auto* s = std::get_if<QString>(&value_)) return *s;
    if (const auto* d = std::get_if<Decimal>(&value_)) return d->toString();
    if (const auto* date = std::get_if<QDate>(&value_)) return date->toString(QStringLiteral("dd/MM/yyyy"));
    if (const auto* moment = std::get_if<QDateTime>(&value_)) {
        if (moment->time() == QTime(0, 0)) return moment->date().toString(QStringLiteral("dd/MM/yyyy"));
        return moment->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    return {};
}

Decimal PrintValue::number() const
{
    if (const auto* s = std::get_if<QString>(&value_)) return rGenerales::ValDecimal(*s);
    if (const auto* d = std::get_if<Decimal>(&value_)) return *d;
    // A date printed through a number field shows its serial day, as the language counts it.
    static const QDate dayZero(1899, 12, 30);
    if (const auto* date = std::get_if<QDate>(&value_)) return Decimal(dayZero.daysTo(*date));
    if (const auto* moment = std::get_if<QDateTime>(&value_)) return Decimal(dayZero.daysTo(moment->date()));
    return {};
}

namespace printmask {
namespace {

bool esDigito(QChar c)
{
    return c == u'#' || c == u'0';
}

// Less than 0.00000001 away from its integer part.
bool esEntero(Decimal value)
{
    return (value - value.truncated(0)).abs() < Decimal::fromRaw(Decimal::unit() / 100000000);
}

} // namespace

namespace {

// A number mask as formatoNumero reads it.
struct Mascara {
    QString texto;        // the mask itself
    qsizetype punto = -1; // where its decimal point stands
    bool porCiento = false;
    bool miles = false;  // a thousands comma before the point
    int enteros = 0;     // digit placeholders before the point
    int primerCero = -1; // among them, the first "0"
    QVarLengthArray<QChar, 8> prefijo, sufijo;
    QVarLengthArray<QChar, 16> digitosDecimales;
};

// Reads the mask into `m`, a slot of the cache: its lists are emptied and filled again in their
// own buffers. Assigning a freshly read mask over a used slot would move a QVarLengthArray onto
// one that holds heap memory, and that move leaks the old buffer on some Qt 6 releases.
void leeMascara(QStringView formato, Mascara& m)
{
    m.texto = formato.toString();
    m.punto = -1;
    m.porCiento = false;
    m.miles = false;
    m.enteros = 0;
    m.primerCero = -1;
    m.prefijo.clear();
    m.sufijo.clear();
    m.digitosDecimales.clear();
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c == u'%')
            m.porCiento = true;
        else if (c == u'.' && m.punto < 0)
            m.punto = i;
        else if (c == u',' && m.punto < 0)
            m.miles = true;
    }
    const QStringView parteEntera = m.punto < 0 ? formato : formato.left(m.punto);
    const QStringView parteDecimal = m.punto < 0 ? QStringView() : formato.mid(m.punto + 1);
    for (QChar c : parteEntera) {
        if (esDigito(c)) {
            if (c == u'0' && m.primerCero < 0) m.primerCero = m.enteros;
            ++m.enteros;
        } else if (c != u',' && m.enteros == 0) {
            m.prefijo.append(c);
        } else if (c != u',' && c != u'%') {
            m.sufijo.append(c);
        }
    }
    for (QChar c : parteDecimal) {
        if (esDigito(c))
            m.digitosDecimales.append(c);
        else if (c != u'%')
            m.sufijo.append(c);
    }
    if (m.porCiento) m.sufijo.append(u'%');
}

// The masks read last on this thread: a grid or a report formats thousands of amounts with the
// same few masks, which are then read once.
const Mascara& mascara(QStringView formato)
{
    constexpr int kGuardadas = 8;
    thread_local Mascara guardadas[kGuardadas];
    thread_local int usadas = 0;
    thread_local int siguiente = 0;
    for (int i = 0; i < usadas; ++i)
        if (guardadas[i].texto == formato) return guardadas[i];
    Mascara& nueva = guardadas[siguiente];
    leeMascara(formato, nueva);
    siguiente = (siguiente + 1) % kGuardadas;
    if (usadas < kGuardadas) ++usadas;
    return nueva;
}

} // namespace

QString formatoNumero(Decimal value, QStringView formato)
{
    const Mascara& m = mascara(formato);
    if (m.porCiento) value = value * Decimal(100);

    const int decimales = int(m.digitosDecimales.size());
    const Decimal redondeado = value.rounded(decimales);
    // The digits of the rounded magnitude, on the stack (a string only past ten decimals).
    char16_t cifras[Decimal::kMaxChars];
    QString largas;
    QStringView texto;
    if (decimales <= Decimal::kScale) {
        texto = QStringView(cifras, redondeado.abs().toChars(cifras, decimales));
    } else {
        largas = redondeado.abs().toString(decimales);
        texto = largas;
    }
    // The point stands before the decimals asked for (none without them).
    const qsizetype p = decimales > 0 ? texto.size() - decimales - 1 : -1;
    QStringView entero = p < 0 ? texto : texto.left(p);
    const QStringView fraccion = p < 0 ? QStringView() : texto.mid(p + 1);

    // Digits from the first "0" placeholder on are always printed; the rest only when significant.
    const int minimoEnteros = m.primerCero < 0 ? 0 : m.enteros - m.primerCero;
    if (entero == u"0") entero = QStringView();
    const int ceros = std::max(0, minimoEnteros - int(entero.size()));
    const int cifrasEnteras = ceros + int(entero.size());

    // A decimal digit prints when its placeholder is "0" or a later digit has to print.
    int ultimo = -1;
    for (int i = 0; i < decimales; ++i)
        if (m.digitosDecimales[i] == u'0' || fraccion[i] != u'0') ultimo = i;

    // Laid out in the string's own room, made once at its full length.
    const qsizetype largo = (redondeado.sign() < 0 ? 1 : 0) + m.prefijo.size() + cifrasEnteras +
                            (m.miles && cifrasEnteras > 0 ? (cifrasEnteras - 1) / 3 : 0) +
                            (m.punto >= 0 ? 1 + ultimo + 1 : 0) + m.sufijo.size();
    QString out(largo, Qt::Uninitialized);
    QChar* o = out.data();
    if (redondeado.sign() < 0) *o++ = u'-';
    for (QChar c : m.prefijo)
        *o++ = c;
    for (int i = 0; i < cifrasEnteras; ++i) {
        if (m.miles && i > 0 && (cifrasEnteras - i) % 3 == 0) *o++ = u',';
        *o++ = i < ceros ? QChar(u'0') : entero[i - ceros];
    }
    if (m.punto >= 0) {
        *o++ = u'.';
        for (int i = 0; i <= ultimo; ++i)
            *o++ = fraccion[i];
    }
    for (QChar c : m.sufijo)
        *o++ = c;
    Q_ASSERT(o == out.data() + largo);
    return out;
}

QString campoNumerico(Decimal value, QStringView campo)
{
    const qsizetype punto = campo.indexOf(u'.');
    const int decimales = punto < 0 ? 0 : int(campo.size() - punto - 1);
    const bool tieneCero = campo.contains(u'0');
    QString texto = formatoNumero(value, campo);

    if (!value.isZero()) {
        if (esEntero(value)) {
            if (decimales > 0 && !tieneCero) texto += QString(decimales, u'0');
        } else {
            texto += QString(decimales, u'0');
            const qsizetype p = texto.indexOf(u'.');
            if (p >= 0) texto.truncate(p + 1 + decimales);
        }
    } else if (!tieneCero) {
        const qsizetype p = texto.indexOf(u'.');
        if (p >= 0) texto[p] = u' ';
    }

    const int ancho = int(campo.size());
    if (texto.size() > ancho) return u'%' + texto.left(ancho - 1);
    return texto.rightJustified(ancho, u' ');
}

QString aplica(QStringView mascara, const PrintValues& valores, bool sinBlancoFinal)
{
    enum class Estado { Fuera, Texto, Numero } estado = Estado::Fuera;
    QString linea;
    linea.reserve(mascara.size() + 1);
    QString campo;
    qsizetype siguiente = 0;
    auto tomaValor = [&]() { return siguiente < valores.size() ? valores.at(siguiente++) : PrintValue(); };
    auto campoTexto = [](const QString& valor, qsizetype ancho) { return valor.leftJustified(ancho, u' ', true); };

    const qsizetype n = mascara.size() + 1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = i < mascara.size() ? mascara[i] : QChar(u' ');
        switch (estado) {
        case Estado::Fuera:
            if (c == u'\\' || c == u'#') {
                campo = c;
                estado = c == u'\\' ? Estado::Texto : Estado::Numero;
            } else if (c == u'!') {
                linea += campoTexto(tomaValor().text(), 1);
            } else {
                linea += c;
            }
            break;
        case Estado::Texto:
            campo += c;
            if (c == u'\\') {
                linea += campoTexto(tomaValor().text(), campo.size());
                estado = Estado::Fuera;
            }
            break;
        case Estado::Numero:
            if (c != u' ') {
                campo += c;
            } else {
                linea += campoNumerico(tomaValor().number(), campo);
                linea += c;
                estado = Estado::Fuera;
            }
            break;
        }
    }
    // A text field left open at the end of the mask still prints, as wide as it ran.
    if (estado == Estado::Texto) {
        linea += campoTexto(tomaValor().text(), campo.size());
        return linea;
    }
    if (sinBlancoFinal) linea.chop(1);
    return linea;
}

PrintValues separaValores(const QString& valores)
{
    PrintValues out;
    const QStringList partes = valores.split(u',');
    out.reserve(partes.size());
    for (const QString& parte : partes)
        out.append(PrintValue(parte));
    return out;
}

} // namespace printmask
} // namespace talvero
