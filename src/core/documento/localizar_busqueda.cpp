/*
 * Turns a lookup's fields and the words typed by the user into one SELECT and the values for its
 * "?" marks. The list search collects conditions and values side by side, in the order key test,
 * parent levels, extra condition, words, and joins the conditions with AND. The marks are bound by
 * position, so a condition and its values have to be added in the same step. The product search
 * has a fixed statement and adds a code test, a description test or nothing, depending on how the
 * text reads. No statement runs here; the caller receives text and values.
 */
#include "core/documento/localizar_busqueda.h"

#include "core/base/decimal.h"
#include "core/sesion/parametros.h"

#include <QRegularExpression>

namespace talvero {

LocalizarCampos CamposBusqueda(const QString& encabezado, const QString& tabla, const QString& clave,
                               const QString& nombre, int largoClave)
{
    LocalizarCampos campos;
    campos.FldEnca = encabezado;
    campos.DabaseName = tabla;
    campos.FldCve = clave;
    campos.FldName = nombre;
    campos.FldCveMaxLen = largoClave;
    return campos;
}

LocalizarCampos BusquedaProducto()
{
    return CamposBusqueda(QStringLiteral("Catálogo de PRODUCTOS"), QStringLiteral("GEN_Producto"),
                          QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                          int(Parametros.EMP_SegmentoProducto.size()));
}

LocalizarCampos BusquedaCuentas(int largoClave)
{
    LocalizarCampos campos = CamposBusqueda(QStringLiteral("Catálogo de CUENTAS"), QStringLiteral("CUENTAS"),
                                            QStringLiteral("CCTAS"), QStringLiteral("CNOM"), largoClave);
    campos.BDConta = 1;
    // Only the first character counts: "10" gives 1, an empty text gives 0.
    campos.TipoBD = Parametros.EMP_DBaseContableCta.startsWith(u'1') ? 1 : 0;
    return campos;
}

QStringList PalabrasDeBusqueda(const QString& texto)
{
    return texto.split(u' ', Qt::SkipEmptyParts);
}

QString PatronContiene(const QString& palabra)
{
    QString escapada;
    // Upper-cased because the statements compare with UPPER(column). The backslash goes before the
    // character it protects, so 50%_a becomes %50\%\_A%, where only the outer signs are wildcards.
    for (const QChar c : palabra.toUpper()) {
        if (c == u'\\' || c == u'%' || c == u'_') escapada += u'\\';
        escapada += c;
    }
    return u'%' + escapada + u'%';
}

QVariant ValorDeNivel(const QVariant& valor)
{
    // Only texts are interpreted; a value of another type is bound as it came.
    if (valor.metaType().id() != QMetaType::QString) return valor;
    const QString texto = valor.toString().trimmed();
    // The quoted form is tested before the number, so '12' in apostrophes stays the text 12. The
    // length test keeps a lone apostrophe from serving as both opening and closing one. Doubled
    // apostrophes inside become single: 'D''A' gives D'A.
    if (texto.size() >= 2 && texto.startsWith(u'\'') && texto.endsWith(u'\'')) {
        QString dentro = texto.mid(1, texto.size() - 2);
        dentro.replace(QStringLiteral("''"), QStringLiteral("'"));
        return dentro;
    }
    // A number without a fraction is bound as an integer (12.00 as 12); 12.5 stays a Decimal.
    if (const auto numero = Decimal::parse(texto)) {
        if (numero->truncated(0) == *numero) return qlonglong(numero->toLongLong());
        return QVariant::fromValue(*numero);
    }
    return texto;
}

namespace {

// The key test: rows whose key is 0 ('0' for text keys) are not listed. The 0 goes as the text
// "0", which both engines compare with a text key as a text and with a numeric key as the
// number: the key column's own type decides, not TipoBD / TipoFldCve, which in the original
// only chose how to write it. (A number 0 against a text key fails on a strict engine: the
// account lookup on a server accounting database found nothing.)
void agregaPruebaDeLlave(const LocalizarCampos& c, QStringList& terminos, QVariantList& valores)
{
    if (c.TipoFldCve != 0 && c.TipoFldCve != 1) return;
    terminos << c.FldCve + QStringLiteral(" <> ?");
    valores << QVariant(QStringLiteral("0"));
}

void agregaNiveles(const LocalizarCampos& c, QStringList& terminos, QVariantList& valores)
{
    int niveles = 0;
    // Only the deepest level's column is tested: with FldFind 4 and FldSSSCve blank no level is
    // added, even if the two above it are set.
    if (c.FldFind == 2 && !c.FldSCve.trimmed().isEmpty()) niveles = 1;
    if (c.FldFind == 3 && !c.FldSSCve.trimmed().isEmpty()) niveles = 2;
    if (c.FldFind == 4 && !c.FldSSSCve.trimmed().isEmpty()) niveles = 3;
    const QList<std::pair<QString, QVariant>> todos{
        {c.FldSCve, c.FldSVal}, {c.FldSSCve, c.FldSSVal}, {c.FldSSSCve, c.FldSSSVal}};
    for (int i = 0; i < niveles; ++i) {
        terminos << todos.at(i).first + QStringLiteral(" = ?");
        valores << ValorDeNivel(todos.at(i).second);
    }
}

} // namespace

ConsultaLocalizar ConsultaLocalizarLista(const LocalizarCampos& c, const QString& texto)
{
    QStringList terminos;
    QVariantList valores;
    agregaPruebaDeLlave(c, terminos, valores);
    agregaNiveles(c, terminos, valores);
    if (!c.FldFiltro.trimmed().isEmpty()) {
        // The parentheses keep an OR inside the extra condition from undoing the other terms. Its
        // values are appended one by one, as many as it has marks.
        terminos << u'(' + c.FldFiltro + u')';
        valores << c.FldFiltroValores;
    }
    const QString columna = c.FldName1.trimmed().isEmpty() ? c.FldName : c.FldName1;
    for (const QString& palabra : PalabrasDeBusqueda(texto)) {
        terminos << QStringLiteral("UPPER(") + columna + QStringLiteral(") LIKE ? ESCAPE '\\'");
        valores << PatronContiene(palabra);
    }
    if (c.FldAgrupa) terminos << QStringLiteral("CLI_Esagrupador = 1");

    QString sql = QStringLiteral("SELECT ") + c.FldCve + QStringLiteral(", ") + c.FldName;
    if (!c.FldName1.trimmed().isEmpty()) sql += QStringLiteral(", ") + c.FldName1;
    // Nothing separates the two texts, so FldSQlstr must bring its own leading blank or comma.
    sql += QStringLiteral(" FROM ") + c.DabaseName + c.FldSQlstr;
    if (!terminos.isEmpty()) sql += QStringLiteral(" WHERE ") + terminos.join(QStringLiteral(" AND "));
    // The words ORDER BY are added here, so the field holds just the columns.
    sql += QStringLiteral(" ORDER BY ") + (c.OrderBy.trimmed().isEmpty() ? c.FldName : c.OrderBy);
    return {sql, valores};
}

ConsultaLocalizar ConsultaLocalizarProd(const QString& texto)
{
    const QString base =
        QStringLiteral("SELECT PRD_Codigo, PRD_Descripcion, UNI_Descripcion FROM GEN_Producto, GEN_Unidad "
                       "WHERE PRD_UnidadCompra = UNI_Clave");
    const QString orden = QStringLiteral(" ORDER BY PRD_Descripcion");
    const QString recortado = texto.trimmed();
    if (recortado.isEmpty()) return {base + orden, {}};
    // The copy without commas serves only to see whether the text reads as a number; the code is
    // compared with the trimmed text as typed.
    QString numero = recortado;
    numero.remove(u',');
    if (Decimal::parse(numero)) return {base + QStringLiteral(" AND PRD_Codigo = ?") + orden, {recortado}};
    // The text is one pattern, not split into words: its words must appear together in that order,
    // and blanks typed around it count.
    return {base + QStringLiteral(" AND UPPER(PRD_Descripcion) LIKE ? ESCAPE '\\'") + orden, {PatronContiene(texto)}};
}

} // namespace talvero
