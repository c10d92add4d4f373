// Segmented product codes: the company mask's levels, and the fitting and check of codes.
#include "core/servicios/globales_codigos.h"

#include "core/servicios/rgenerales.h"
#include "core/estado/estado.h"

namespace talvero::GLOBALES {
namespace {

QString nivel(const QStringList& niveles, qsizetype i)
{
    return i < niveles.size() ? niveles.at(i) : QString();
}

// A code meets its levels part by part, up to the next blank: after the last typed part one
// more level (when the mask has one) receives the empty text, so a missing level is caught.
QStringList partesDelCodigo(const QString& codigo, const QStringList& niveles)
{
    if (nivel(niveles, 1).isEmpty()) return {codigo};
    const QString text = codigo.trimmed() + u' ';
    QStringList partes;
    qsizetype pos = 0;
    for (qsizetype i = 0;; ++i) {
        const qsizetype blank = text.indexOf(u' ', pos);
        if (blank < 0) {
            partes << QString();
            break;
        }
        partes << text.mid(pos, blank - pos);
        pos = blank + 1;
        if (nivel(niveles, i + 1).isEmpty()) break;
    }
    return partes;
}

// One part cut or padded to its level mask.
QString ajustaParte(QString parte, const QString& mascara)
{
    const qsizetype width = mascara.size();
    parte = parte.trimmed();
    if (parte.size() > width) parte = parte.right(width);
    if (mascara.startsWith(u'9')) return parte.rightJustified(width, u'0');
    if (mascara.startsWith(u'Z')) {
        qsizetype zeros = 0;
        while (zeros < parte.size() && parte.at(zeros) == u'0')
            ++zeros;
        parte = parte.mid(zeros).trimmed();
    }
    return parte.rightJustified(width, u' ');
}

bool esDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool esLetra(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// Checks one fitted level against its mask. sinValor is the code's leading-zero flag: it stays
// true until a character is accepted under "X", "A" or "Z", and while it is true a level that
// reads as 0 breaks.
bool nivelValido(const QString& texto, const QString& mascara, bool& sinValor)
{
    bool anyNonBlank = false;
    for (qsizetype j = 0; j < mascara.size(); ++j) {
        const QChar c = j < texto.size() ? texto.at(j) : QChar(u' ');
        const QChar m = mascara.at(j);
        const bool blank = c == u' ';
        if (!blank && !esDigito(c) && !esLetra(c)) return false;
        switch (m.unicode()) {
        case u'9':
            if (esLetra(c) || blank) return false;
            break;
        case u'A':
            if (blank || esDigito(c)) return false;
            break;
        case u'X':
            if (blank) return false;
            break;
        case u'Z':
            if (rGenerales::Val(texto) < 1 || esLetra(c) || (blank && anyNonBlank)) return false;
            break;
        default:
            break;
        }
        if (m == u'X' || m == u'A' || m == u'Z') sinValor = false;
        if (!blank) anyNonBlank = true;
    }
    return !(sinValor && rGenerales::Val(texto) == 0);
}

} // namespace

int SeparaSegmentos(const QString& mascara, QStringList& niveles)
{
    niveles.clear();
    // A blank before the first level opens no level.
    const QString limpia = rGenerales::Trim(mascara);
    if (limpia.isEmpty()) return 0;
    QString actual;
    for (const QChar c : limpia) {
        if (c == u' ') {
            niveles << actual;
            actual.clear();
        } else {
            actual.append(c);
        }
    }
    niveles << actual;
    return int(niveles.size());
}

bool ValidaCodigoNiveles(QString& codigo, int& modo, const QStringList& niveles)
{
    codigo = codigo.toUpper();
    modo = 0;
    if (niveles.isEmpty()) {
        codigo = codigo.trimmed();
        return true;
    }
    // A code typed without its blanks, as many characters as the mask has, fills the levels in
    // order ("02060010001" under "99 99 999 9999" is "02 06 001 0001"), as a masked box does.
    if (niveles.size() > 1 && !codigo.trimmed().contains(u' ')) {
        const QString junto = codigo.trimmed();
        qsizetype total = 0;
        for (const QString& n : niveles)
            total += n.size();
        if (junto.size() == total) codigo = AplicaMascaraCodigo(niveles.join(u' '), junto);
    }
    const QStringList partes = partesDelCodigo(codigo, niveles);
    QStringList ajustados;
    for (qsizetype i = 0; i < partes.size(); ++i)
        ajustados << ajustaParte(partes.at(i), nivel(niveles, i));

    bool sinValor = true;
    for (qsizetype i = 0; i < ajustados.size(); ++i)
        if (!nivelValido(ajustados.at(i), nivel(niveles, i), sinValor)) modo = 1;

    codigo = ajustados.join(u' ').trimmed();
    return modo == 0;
}

bool ValidaCodigoNiveles(QString& codigo, int& modo)
{
    return ValidaCodigoNiveles(codigo, modo, gSegmentosProducto);
}

QString AplicaMascaraCodigo(const QString& mascara, const QString& codigo)
{
    QString out;
    qsizetype next = 0;
    for (const QChar c : rGenerales::Trim(mascara)) {
        if (c == u' ')
            out.append(u' ');
        else if (next < codigo.size())
            out.append(codigo.at(next++));
    }
    return out;
}

QString FormateaSegmentos(const QString& mascara, const QString& lista, bool blancos)
{
    const qsizetype width = mascara.size() - mascara.count(u' ');
    const QChar fill = blancos ? QChar(u' ') : QChar(u'0');
    QString out;
    QString item;
    auto flush = [&] {
        item.remove(u' ');
        if (!item.isEmpty()) out += item.rightJustified(width, fill);
        item.clear();
    };
    for (QChar c : lista) {
        if (c == u',' || c == u'-') {
            flush();
            out.append(c);
        } else {
            item.append(c);
        }
    }
    flush();
    return out;
}

} // namespace talvero::GLOBALES
