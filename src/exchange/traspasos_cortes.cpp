// The fixed-width cutters: pure, so the fuzz harness can take them without the database.
#include "exchange/traspasos.h"

#include "core/platform/cp1252.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/rgenerales.h"

#include <QDate>
#include <cmath>

namespace talvero::traspasos {

namespace {

// Rounds what Val reads to the nearest whole number, halves away from zero (2.5 gives 3). A NaN or
// infinite reading becomes 0, which the key tests in the cutters below reject.
long long Entero(const QString& texto)
{
    const double v = rGenerales::Val(texto);
    return std::isfinite(v) ? static_cast<long long>(std::llround(v)) : 0;
}

// Accepts only the ASCII digits 0 to 9, and passes an empty text, so callers test the length
// themselves.
bool EsDigitos(const QString& texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString SinApostrofos(QString texto)
{
    return texto.remove(u'\'');
}

// Signs, decimals and exponents pass as well as digits ("-1", "1e3"); a blank text does not.
bool EsNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// A date as the earlier system wrote it: day/month/year, year/month/day (with "/" or "-"), or
// eight digits year, month, day; an invalid date for anything else.
QDate FechaDeCampo(const QString& texto)
{
    // "20240315" is 15 March 2024. Tried first, since this form has no separator to split on.
    if (texto.size() == 8 && EsDigitos(texto))
        return QDate(texto.left(4).toInt(), texto.mid(4, 2).toInt(), texto.mid(6, 2).toInt());
    // A slash wins over a hyphen, so a text mixing the two does not split into three parts and
    // gives an invalid date.
    const QChar separador = texto.contains(u'/') ? u'/' : u'-';
    const QStringList partes = texto.split(separador);
    if (partes.size() != 3) return {};
    for (const QString& p : partes)
        if (p.isEmpty() || p.size() > 4 || !EsDigitos(p)) return {};
    // The four-digit part settles the order: "2024-3-5" and "5/3/2024" are both 5 March 2024. With
    // no such part at either end, as in "5/3/24", the order cannot be told and the date is
    // invalid.
    if (partes[0].size() == 4) return QDate(partes[0].toInt(), partes[1].toInt(), partes[2].toInt());
    if (partes[2].size() == 4) return QDate(partes[2].toInt(), partes[1].toInt(), partes[0].toInt());
    return {};
}

} // namespace

// Columns count from 1 and both ends are included: 2 to 4 of "ABCDEF" is "BCD". A negative end
// takes the rest of the line. A line that stops inside the field gives what there is, and one that
// stops before it gives an empty text, so short lines need no check by the callers.
QString Corta(const QString& linea, int desde, int hasta)
{
    if (desde < 1 || desde > linea.size()) return {};
    return hasta < 0 ? linea.mid(desde - 1) : linea.mid(desde - 1, hasta - desde + 1);
}

QStringList Lineas(const QByteArray& contenido)
{
    QString texto = cp1252::decode(contenido);
    // Pairs go before single carriage returns; the other way round, each "\r\n" would become two
    // breaks and add a blank line.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    QStringList lineas = texto.split(u'\n');
    // Drops only the empty piece after a final line break. Blank lines elsewhere stay, so
    // positions in the list still match the lines of the file.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

std::optional<RegLinea> CortaLinea(const QString& linea)
{
    RegLinea r;
    r.linea = Entero(Corta(linea, 1, 3));
    // A heading, blank line or other text without a positive key is reported as no record.
    if (r.linea < 1) return std::nullopt;
    r.subLinea = Entero(Corta(linea, 5, 6));
    r.descripcion = SinApostrofos(Corta(linea, 8, 37));
    return r;
}

std::optional<RegProducto> CortaProducto(const QString& linea, const QStringList& segmentos)
{
    RegProducto r;
    r.linea = Entero(Corta(linea, 1, 3));
    if (r.linea <= 0) return std::nullopt;
    r.subLinea = Entero(Corta(linea, 5, 6));
    QString codigo = Corta(linea, 8, 13).trimmed();
    // A code that already holds a space is taken as split into segments and is not masked again.
    if (!segmentos.isEmpty() && !codigo.contains(u' '))
        codigo = GLOBALES::AplicaMascaraCodigo(segmentos.join(u' '), codigo);
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo, segmentos);
    // Taken after the mask and the level check, so the record holds the code as those steps leave
    // it.
    r.codigo = codigo;
    r.descripcion = SinApostrofos(Corta(linea, 24, 63));
    return r;
}

std::optional<RegProveedor> CortaProveedor(const QString& linea)
{
    RegProveedor r;
    r.clave = Entero(Corta(linea, 1, 4));
    if (r.clave <= 0) return std::nullopt;
    r.nombre = SinApostrofos(Corta(linea, 6, 45)).trimmed();
    r.domicilio = SinApostrofos(Corta(linea, 47, 76)).trimmed();
    const QString ciudad = SinApostrofos(Corta(linea, 78, 102)).trimmed();
    // The match is case-sensitive and may fall anywhere in the field. "Vado, LUR" gives the city
    // "Vado" and the state "Lurena"; without a comma the whole text stays as the city.
    if (ciudad.contains(QStringLiteral("LUR"))) {
        r.estado = QStringLiteral("Lurena");
        r.ciudad = ciudad.section(u',', 0, 0).trimmed();
    } else {
        r.ciudad = ciudad;
    }
    r.telefono = SinApostrofos(Corta(linea, 104, 119)).trimmed();
    QString rfc = Corta(linea, 121, 136);
    rfc.remove(u'-').remove(u' ');
    // The result is exactly 13 characters: longer texts are cut, a 12-character one gets a
    // trailing space, and an empty field becomes 13 spaces.
    r.rfc = rfc.left(13).leftJustified(13, u' ');
    return r;
}

// Returns a record for any line and leaves the three keys as raw text; RevisaPersonal is what
// judges them.
RegPersonal CortaPersonal(const QString& linea)
{
    RegPersonal r;
    r.clave = Corta(linea, 1, 4);
    r.direccion = Corta(linea, 5, 6);
    r.departamento = Corta(linea, 7, 12);
    QString nombre = Corta(linea, 13, 62);
    // Comma with space goes first, so "A, B" and "A,B" both become "A B" with a single space.
    nombre.replace(QStringLiteral(", "), QStringLiteral(" "));
    nombre.replace(u',', u' ');
    r.nombre = SinApostrofos(nombre).trimmed();
    return r;
}

// Returns the message of the first check that fails, or an empty text when the record is
// acceptable.
QString RevisaPersonal(const RegPersonal& r)
{
    bool ok = false;
    const double clave = r.clave.trimmed().toDouble(&ok);
    if (!ok || clave <= 0) return QStringLiteral("La clave especificada debe ser numérica y mayor que cero (0)");
    if (!EsNumero(r.direccion)) return QStringLiteral("La Dirección especificada debe ser numérica");
    if (!EsNumero(r.departamento)) return QStringLiteral("El Departamento especificado debe ser numérica");
    return {};
}

QStringList CortaActivo(const QString& linea)
{
    // The ranges follow one another without gaps, and the -1 lets the last field run to the end of
    // the line. The list has 14 entries however short the line is, so index 2, the date, can be
    // read without a size check.
    static const int posiciones[14][2] = {{1, 10},    {11, 90},   {91, 100},  {101, 111}, {112, 113},
                                          {114, 115}, {116, 150}, {151, 200}, {201, 250}, {251, 285},
                                          {286, 286}, {287, 288}, {289, 297}, {298, -1}};
    QStringList campos;
    for (const auto& p : posiciones)
        campos << Corta(linea, p[0], p[1]).trimmed();
    // Only a recognised date is rewritten ("15/03/2024" becomes "2024/03/15"); other text goes on
    // unchanged.
    if (const QDate fecha = FechaDeCampo(campos[2]); fecha.isValid())
        campos[2] = fecha.toString(QStringLiteral("yyyy/MM/dd"));
    return campos;
}

QPair<QString, QString> CortaAsignacion(const QString& linea)
{
    return {Corta(linea, 1, 10).trimmed(), Corta(linea, 11, 14).trimmed()};
}

} // namespace talvero::traspasos
