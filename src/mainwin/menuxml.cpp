// Reading and writing the ADO XML rowset form of Menus.xml.
#include "mainwin/menuxml.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

namespace talvero::MenusXml {

namespace {

// Elements are matched by these URIs and local names, so the prefixes a file chooses don't matter
// to the reader. Escribe declares the same four strings, which is why a file it writes reads back
// through LeeTexto.
const QString kNsSchema = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kNsTipos = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kNsRowset = QStringLiteral("urn:schemas-microsoft-com:rowset");
// A fragment that points at the id of the schema element. It has to stay equal to the
// id='RowsetSchema' that Escribe writes.
const QString kNsFila = QStringLiteral("#RowsetSchema");

// The last two arguments come in the opposite order to the struct's fields: first whether Null is
// admitted, then whether the column is the key. Menu_ID's "false, true" therefore means no Nulls,
// and key.
Columna col(const char* nombre, Tipo tipo, const char* tabla, int largo = 0, bool nulos = true, bool llave = false)
{
    return {QString::fromLatin1(nombre), tipo, largo, QString::fromLatin1(tabla), llave, nulos};
}

// An unlisted or missing type falls through to Texto, so its values stay exactly as the file
// writes them.
Tipo tipoDe(const QString& dt)
{
    const QString t = dt.toLower();
    if (t == u"boolean") return Tipo::SiNo;
    if (t.startsWith(u"bin.")) return Tipo::Binario;
    if (t == u"ui1" || t == u"i1") return Tipo::Byte;
    if (t == u"i2" || t == u"ui2") return Tipo::Corto;
    if (t == u"int" || t == u"i4" || t == u"ui4" || t == u"i8" || t == u"ui8") return Tipo::Entero;
    return Tipo::Texto;
}

// A number that doesn't parse is kept as text instead of becoming 0: " 12 " gives 12, but "12.5"
// or an empty attribute stays a QString. Ranges are not checked, so a Byte column can yield 300.
QVariant valorDe(const QString& texto, Tipo tipo, const QString& dt)
{
    switch (tipo) {
    case Tipo::Entero:
    case Tipo::Corto:
    case Tipo::Byte: {
        bool ok = false;
        const qlonglong n = texto.trimmed().toLongLong(&ok);
        return ok ? QVariant(n) : QVariant(texto);
    }
    case Tipo::SiNo: {
        const QString t = texto.trimmed().toLower();
        return t == u"true" || t == u"-1" || t == u"1";
    }
    case Tipo::Binario:
        // Qt's two decoders skip characters outside their alphabet, so damaged binary text raises
        // no error here.
        if (dt.toLower() == u"bin.base64") return QByteArray::fromBase64(texto.toLatin1());
        return QByteArray::fromHex(texto.toLatin1());
    case Tipo::Texto:
        break;
    }
    return texto;
}

// A column of the schema: its name in the rows (the XML name) and the column's own name.
struct ColumnaLeida {
    QString xml, nombre, dt;
    Tipo tipo = Tipo::Texto;
};

// Expects the reader on the AttributeType start tag and leaves it on the matching end tag, so the
// loop in LeeTexto goes on with the next column.
void leeColumna(QXmlStreamReader& r, QList<ColumnaLeida>& columnas)
{
    ColumnaLeida c;
    const QXmlStreamAttributes a = r.attributes();
    c.xml = a.value(QStringLiteral("name")).toString();
    // The plain name is the one the row attributes use; rs:name, when present, carries the
    // column's own name, and that is the one the recordset gets.
    c.nombre = a.hasAttribute(kNsRowset, QStringLiteral("name")) ? a.value(kNsRowset, QStringLiteral("name")).toString()
                                                                 : c.xml;
    while (r.readNextStartElement()) {
        if (r.name() == u"datatype") c.dt = r.attributes().value(kNsTipos, QStringLiteral("type")).toString();
        // Without this the next readNextStartElement would meet the child's own end tag, return
        // false and end the loop early.
        r.skipCurrentElement();
    }
    c.tipo = tipoDe(c.dt);
    columnas.append(c);
}

// Gives one value per declared column, in schema order, whatever the order of the attributes. A
// missing attribute becomes an invalid QVariant (Null), an empty one stays a value, and an
// attribute the schema doesn't declare is ignored.
QVariantList leeFila(const QXmlStreamReader& r, const QList<ColumnaLeida>& columnas)
{
    QVariantList fila;
    fila.reserve(columnas.size());
    const QXmlStreamAttributes a = r.attributes();
    for (const ColumnaLeida& c : columnas) {
        const auto it = std::find_if(a.begin(), a.end(), [&](const QXmlStreamAttribute& x) {
            // An attribute without a prefix has no namespace, so a prefixed one with the same
            // local name is not taken for the column.
            return x.namespaceUri().isEmpty() && x.name() == c.xml;
        });
        fila.append(it == a.end() ? QVariant() : valorDe(it->value().toString(), c.tipo, c.dt));
    }
    return fila;
}

// A row read before every column is known would be cut short: no rowset writer makes such a
// file, and the whole file is refused.
Lectura filaAntesDeColumnas(Lectura& l)
{
    l.estado = Lectura::Estado::NoAbre;
    l.detalle = QStringLiteral("hay registros antes de la declaración de sus columnas");
    return l;
}

// Works in a single pass over the source, so the ampersands it adds are not escaped again: "a&<"
// becomes "a&amp;&lt;". Line breaks and tabs need entities because an XML reader turns raw ones
// inside an attribute into spaces.
QString escapa(const QString& texto)
{
    // The characters the file writes as entities.
    static constexpr struct {
        char16_t caracter;
        const char* entidad;
    } kEntidades[] = {{u'&', "&amp;"},  {u'<', "&lt;"},   {u'>', "&gt;"},   {u'\'', "&#x27;"},
                      {u'"', "&quot;"}, {u'\n', "&#xA;"}, {u'\r', "&#xD;"}, {u'\t', "&#x9;"}};
    QString s;
    s.reserve(texto.size());
    for (const QChar ch : texto) {
        const auto* e = std::find_if(std::begin(kEntidades), std::end(kEntidades),
                                     [ch](const auto& k) { return ch == k.caracter; });
        if (e != std::end(kEntidades))
            s += QLatin1String(e->entidad);
        else
            s += ch;
    }
    return s;
}

// The counterpart of tipoDe: each dt:type written here has to be one that tipoDe maps back to the
// same Tipo, as 'i2' does to Corto.
QString tipoXml(const Columna& c)
{
    QString t;
    switch (c.tipo) {
    case Tipo::Entero:
        t = QStringLiteral("dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'");
        break;
    case Tipo::Corto:
        t = QStringLiteral("dt:type='i2' dt:maxLength='2' rs:precision='5' rs:fixedlength='true'");
        break;
    case Tipo::Byte:
        t = QStringLiteral("dt:type='ui1' dt:maxLength='1' rs:precision='3' rs:fixedlength='true'");
        break;
    case Tipo::SiNo:
        t = QStringLiteral("dt:type='boolean' dt:maxLength='2' rs:fixedlength='true'");
        break;
    case Tipo::Binario:
        t = QStringLiteral("dt:type='bin.hex' dt:maxLength='2147483647' rs:long='true'");
        break;
    case Tipo::Texto:
        t = QStringLiteral("dt:type='string' rs:dbtype='str' dt:maxLength='%1'").arg(c.largo);
        break;
    }
    if (!c.nulos) t += QStringLiteral(" rs:maybenull='false'");
    return t;
}

// The inverse of valorDe. Escribe leaves Nulls out before calling it; otherwise a Null number
// would be written as 0. A yes/no value held as a number counts as true when it isn't zero, so -1
// gives True.
QString textoValor(const QVariant& v, Tipo tipo)
{
    switch (tipo) {
    case Tipo::SiNo: {
        const bool si = v.typeId() == QMetaType::Bool ? v.toBool() : v.toLongLong() != 0;
        return si ? QStringLiteral("True") : QStringLiteral("False");
    }
    case Tipo::Binario:
        // Hex digits, like the numbers below, hold no character that needs an entity; just text
        // goes through escapa.
        return QString::fromLatin1(v.toByteArray().toHex());
    case Tipo::Entero:
    case Tipo::Corto:
    case Tipo::Byte:
        return QString::number(v.toLongLong());
    case Tipo::Texto:
        break;
    }
    return escapa(v.toString());
}

} // namespace

// Escribe pairs values with columns by position, so rows must follow this order, and moving an
// entry also changes its rs:number: OpcionesMenu_Version is number 18 because 17 menu columns
// precede it. The list is built on the first call and the reference stays valid afterwards.
const QList<Columna>& Columnas()
{
    static const QList<Columna> columnas = {
        col("Menu_ID", Tipo::Entero, "AU_OpcionesMenu", 0, false, true),
        col("Menu_Posicion", Tipo::Entero, "AU_OpcionesMenu", 0, false),
        col("Menu_Nombre", Tipo::Texto, "AU_OpcionesMenu", 100, false),
        col("Menu_Padre", Tipo::Entero, "AU_OpcionesMenu", 0, false),
        col("Menu_Nivel", Tipo::Entero, "AU_OpcionesMenu", 0, false),
        col("Menu_extensionimagen", Tipo::Texto, "AU_OpcionesMenu", 10),
        col("Menu_Imagen", Tipo::Binario, "AU_OpcionesMenu"),
        col("Menu_Descripcion", Tipo::Texto, "AU_OpcionesMenu", 255),
        col("Menu_NombreInterno", Tipo::Texto, "AU_OpcionesMenu", 60),
        col("Menu_ToolTip", Tipo::Texto, "AU_OpcionesMenu", 255),
        col("Menu_ControlType", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_Style", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_CaptionPos", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_Alignment", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_Width", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_Height", Tipo::Byte, "AU_OpcionesMenu", 0, false),
        col("Menu_BeginGroup", Tipo::SiNo, "AU_OpcionesMenu", 0, false),
        col("OpcionesMenu_Version", Tipo::Corto, "AU_OpcionesGenerales", 0, false),
        col("OpcionesMenu_FontName", Tipo::Texto, "AU_OpcionesGenerales", 100),
        col("OpcionesMenu_ColorFondo", Tipo::Entero, "AU_OpcionesGenerales"),
        col("OpcionesMenu_ColorLetras", Tipo::Entero, "AU_OpcionesGenerales"),
        col("OpcionesMenu_ColorResalte", Tipo::Entero, "AU_OpcionesGenerales"),
        col("OpcionesMenu_ColorSombra", Tipo::Entero, "AU_OpcionesGenerales"),
        col("OpcionesMenu_XMLAutomatico", Tipo::SiNo, "AU_OpcionesGenerales", 0, false),
        col("OpcionesMenu_FontStyle", Tipo::SiNo, "AU_OpcionesGenerales", 0, false),
        col("OpcionesMenu_AnchoBarraInicio", Tipo::Byte, "AU_OpcionesGenerales", 0, false),
        col("OpcionesMenu_AltoBarraInicio", Tipo::Byte, "AU_OpcionesGenerales", 0, false),
    };
    return columnas;
}

// A Lectura starts as NoAbre, so a failed open just adds the reason.
Lectura Lee(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        Lectura l;
        l.detalle = f.errorString();
        return l;
    }
    return LeeTexto(f.readAll());
}

// Makes one forward pass: column declarations fill `columnas`, then each row is read against them.
// `l` keeps its initial NoAbre until the end, so every early return reports failure without any
// rows.
Lectura LeeTexto(const QByteArray& xml)
{
    Lectura l;
    QXmlStreamReader r(xml);
    QList<ColumnaLeida> columnas;
    QList<QVariantList> filas;
    bool esquema = false, esquemaCerrado = false;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == u"Schema" && r.namespaceUri() == kNsSchema)
            esquemaCerrado = true;
        if (token != QXmlStreamReader::StartElement) continue;
        if (r.name() == u"Schema" && r.namespaceUri() == kNsSchema) {
            esquema = true;
        } else if (r.name() == u"AttributeType" && r.namespaceUri() == kNsSchema) {
            // Catches a further schema that declares columns after rows were read: those rows
            // would have fewer values than the final column list.
            if (!filas.isEmpty()) return filaAntesDeColumnas(l);
            leeColumna(r, columnas);
        } else if (r.name() == u"row" && r.namespaceUri() == kNsFila) {
            // Until the schema's end tag more columns may still come, so a row inside or before
            // the schema is refused.
            if (!esquemaCerrado) return filaAntesDeColumnas(l);
            filas.append(leeFila(r, columnas));
        }
    }
    // A syntax error or a truncated file also makes atEnd() true, so the loop ends as if all were
    // well. The rows gathered up to then are discarded.
    if (r.hasError()) {
        l.detalle = r.errorString();
        return l;
    }
    // Well-formed XML of some other kind gets this far without an error; the absent schema tells
    // it apart from a rowset with no rows.
    if (!esquema) {
        l.detalle = QStringLiteral("no es un archivo de registros en XML");
        return l;
    }
    QStringList nombres;
    for (const ColumnaLeida& c : columnas)
        nombres.append(c.nombre);
    l.filas = db::Recordset(nombres, filas);
    l.estado = Lectura::Estado::Leido;
    return l;
}

// Column names go into the markup as they are, so they must be valid XML names; text values are
// escaped by textoValor.
QByteArray Escribe(const QList<Columna>& columnas, const QList<QVariantList>& filas)
{
    QString x;
    x += QStringLiteral("<xml xmlns:s='%1'\n\txmlns:dt='%2'\n\txmlns:rs='%3'\n\txmlns:z='%4'>\n")
             .arg(kNsSchema, kNsTipos, kNsRowset, kNsFila);
    x += QStringLiteral(
        "<s:Schema id='RowsetSchema'>\n\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n");
    for (int i = 0; i < columnas.size(); ++i) {
        const Columna& c = columnas.at(i);
        // Each arg call fills the lowest-numbered marks still left, so the calls must keep this
        // order: the name in both %1, the number counted from 1 in %2, then table and key mark in
        // %3 and %4.
        x += QStringLiteral("\t\t<s:AttributeType name='%1' rs:number='%2' rs:writeunknown='true' rs:basetable='%3' "
                            "rs:basecolumn='%1'%4>\n")
                 .arg(c.nombre)
                 .arg(i + 1)
                 .arg(c.tabla, c.llave ? QStringLiteral(" rs:keycolumn='true'") : QString());
        x += QStringLiteral("\t\t\t<s:datatype %1/>\n\t\t</s:AttributeType>\n").arg(tipoXml(c));
    }
    x += QStringLiteral("\t\t<s:extends type='rs:rowbase'/>\n\t</s:ElementType>\n</s:Schema>\n<rs:data>\n");
    for (const QVariantList& fila : filas) {
        x += QStringLiteral("\t<z:row");
        // A row shorter than the column list leaves its last columns Null, and values beyond the
        // list are ignored.
        for (int i = 0; i < columnas.size() && i < fila.size(); ++i) {
            const QVariant& v = fila.at(i);
            // An omitted attribute is what leeFila reads back as Null. Text that is empty but not
            // Null is still written, as ''.
            if (!v.isValid() || v.isNull()) continue;
            x += QStringLiteral(" %1='%2'").arg(columnas.at(i).nombre, textoValor(v, columnas.at(i).tipo));
        }
        x += QStringLiteral("/>\n");
    }
    x += QStringLiteral("</rs:data>\n</xml>\n");
    // The text carries no XML declaration, and a reader then takes it as UTF-8.
    return x.toUtf8();
}

} // namespace talvero::MenusXml
