/*
 * Turns the supplier filters into one SELECT on GEN_Proveedor and prints its rows through
 * fixed-width masks. Imprime leads: it asks ConsultaDe for the statement and its bound values,
 * runs it, and passes the current row to Lineas, which pairs masks with values for the short or
 * the complete layout. ConsultaDe also rewrites the typed lists in the caller's filters, so the
 * window can show them as they were understood. The order of the bound values has to follow the
 * order of the question marks in the statement.
 */
#include "catalogs/catproveedor.h"

#include "catalogs/impresioncatalogo.h"
#include "core/db/recordset.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QRegularExpression>

namespace talvero {

namespace {

// A text field of a print mask: two backslashes with blanks between them, the backslashes counting
// in the width. campo(5) is a backslash, three blanks and a backslash, so the width must be at
// least 2.
QString campo(int ancho)
{
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}
QString blancos(int n)
{
    return QString(n, u' ');
}

// The masks of the listing (full lines 131 characters wide, the short line 134). The postcode
// prints through a text field: "01000" stays "01000".
const QString kLinea1 = QStringLiteral(" ###### ") + campo(102) + u' ' + campo(20);
const QString kLinea2 = blancos(8) + campo(123);
const QString kLinea3 = QStringLiteral("        C.Postal ") + campo(5) + u' ' + campo(32) + u' ' + campo(21) + u' ' +
                        campo(31) + u' ' + campo(21);
const QString kLinea4 = QStringLiteral("        RFC: ") + campo(19) + QStringLiteral(" Alta: ") + campo(14) +
                        QStringLiteral("  Tipo Persona: ") + campo(20) + QStringLiteral("   Grupo:  ") + campo(31);
const QString kLinea5 = QStringLiteral("        Clabe Bancaria: ") + campo(30) + QStringLiteral(" Banco: ") +
                        campo(28) + QStringLiteral("  Sucursal: ") + campo(29);
const QString kLinea6 = blancos(8) + campo(22) + u' ' + campo(21) + u' ' + campo(41) + u' ' + campo(36);
// 6 + 50 + 1 + 52 + 1 + 24 = 134 characters, the widest mask here, which is why the rule under the
// heading in Imprime has 134 dashes.
const QString kCorta = QStringLiteral("##### ") + campo(50) + u' ' + campo(52) + u' ' + campo(24);
const QString kTotal = QStringLiteral(" Total Registros : ###,### ");

// A typed postcode is five digits: a shorter number gets its leading zeros, so "1000" finds
// "01000" and ranges compare as the codes are stored.
QString codigosCompletos(const QString& lista)
{
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    QString salida = lista;
    QRegularExpressionMatchIterator it = numero.globalMatch(lista);
    // The matches carry positions in the original list, while the output grows with each zero
    // added; this is the difference so far. In "1000,2500" the first number gains one character,
    // so the second, found at 5, is replaced at 6.
    qsizetype corrimiento = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() >= 5) continue;
        const QString completo = m.captured().rightJustified(5, u'0');
        salida.replace(m.capturedStart() + corrimiento, m.capturedLength(), completo);
        corrimiento += completo.size() - m.capturedLength();
    }
    return salida;
}

// Joins the parts of an address with single blanks and skips the blank ones, so a missing street
// number leaves no double space: "Av. Sur", "" and "Centro" give "Av. Sur Centro".
QString juntos(const QStringList& partes)
{
    QStringList llenas;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) llenas << p.trimmed();
    return llenas.join(u' ');
}

// The name of a numbered choice, counting from 1; any other number has none.
QString nombreDe(int numero, const QStringList& nombres)
{
    return numero >= 1 ? nombres.value(numero - 1) : QString();
}

} // namespace

// The position in the list is the code: 1, 2 and 3 are the values of PRO_TipoProveedor that
// ConsultaDe compares for the local, national and foreign check boxes. Reordering the names would
// mislabel the listing.
QString CatalogoProveedores::TextoOrigen(int origen)
{
    return nombreDe(origen, {QStringLiteral("Local"), QStringLiteral("Nacional"), QStringLiteral("Extranjero")});
}

QString CatalogoProveedores::TextoTipo(int tipo)
{
    return nombreDe(tipo, {QStringLiteral("Persona"), QStringLiteral("Empresa")});
}

QString CatalogoProveedores::TextoGrupo(int grupo)
{
    return nombreDe(grupo, {QStringLiteral("Proveedor de Bienes"), QStringLiteral("Proveedor de Servicios"),
                            QStringLiteral("Varios")});
}

// Collects conditions joined with AND, then adds the origins and the date range around them.
// Filters left blank add nothing, so with no conditions at all the statement has no WHERE and
// gives the whole table.
CatalogoProveedores::Consulta CatalogoProveedores::ConsultaDe(FiltrosProveedores& f)
{
    Consulta c;
    QStringList condiciones;
    // For typed lists of keys: the text is replaced by what the range parser gives back, and the
    // condition is added if the parser made one. It adds no bound values, so it does not disturb
    // the order of c.valores.
    const auto lista = [&](QString& texto, const char* columna, bool entrecomillado = false) {
        if (texto.trimmed().isEmpty()) return;
        QString condicion;
        texto = SQL::CondicionRangos(condicion, QString::fromLatin1(columna), texto, entrecomillado);
        if (!condicion.isEmpty()) condiciones << condicion;
    };
    // For typed words: each call adds one question mark and one value together, which keeps the
    // two in step. The ESCAPE clause belongs to the pattern from PatronContiene.
    const auto palabras = [&](const QString& texto, const char* columna) {
        if (texto.trimmed().isEmpty()) return;
        condiciones << QStringLiteral("UPPER(") + QString::fromLatin1(columna) + QStringLiteral(") LIKE ? ESCAPE '\\'");
        c.valores << PatronContiene(texto.trimmed());
    };
    lista(f.claves, "PRO_Clave");
    palabras(f.nombre, "PRO_Nombre");
    palabras(f.ciudad, "PRO_Ciudad");
    palabras(f.municipio, "PRO_Municipio");
    lista(f.estados, "PRO_EntidadFed");
    palabras(f.pais, "PRO_Pais");
    if (!f.codigosPostales.trimmed().isEmpty()) {
        // The zeros have to go in before the ranges are parsed, because the codes are compared as
        // quoted text, where "1000" and "01000" differ.
        f.codigosPostales = codigosCompletos(f.codigosPostales);
        lista(f.codigosPostales, "PRO_CodigoPostal", true);
    }
    if (!f.fechas.trimmed().isEmpty()) {
        QString condicion;
        f.fechas = SQL::CondicionRangosFecha(condicion, QStringLiteral("PRO_FechaAlta"), f.fechas);
        if (!condicion.isEmpty()) condiciones << condicion;
    }
    lista(f.tipos, "PRO_Tipo");
    lista(f.grupos, "PRO_Grupo");

    QString donde = condiciones.join(QStringLiteral(" AND "));
    // The origins are alternatives, so they are joined with OR and put in parentheses after other
    // conditions; AND binds tighter and would otherwise apply to the first origin alone. With no
    // box marked, the origin is not filtered.
    QStringList origenes;
    if (f.local) origenes << QStringLiteral("PRO_TipoProveedor = 1");
    if (f.nacional) origenes << QStringLiteral("PRO_TipoProveedor = 2");
    if (f.extranjero) origenes << QStringLiteral("PRO_TipoProveedor = 3");
    if (!origenes.isEmpty())
        donde = donde.isEmpty() ? origenes.join(QStringLiteral(" OR "))
                                : donde + QStringLiteral(" AND (") + origenes.join(QStringLiteral(" OR ")) + u')';
    // The registration-date range comes first; the other conditions stand in parentheses.
    QVariantList valores;
    // Needs both dates; one alone is ignored. The upper bound is midnight of the day after and is
    // excluded, so a registration at any hour of the last day counts: 1 to 31 January becomes from
    // 1 January 00:00 to before 1 February 00:00.
    if (f.desde.isValid() && f.hasta.isValid()) {
        const QString rango = QStringLiteral("(PRO_FechaAlta >= ? AND PRO_FechaAlta < ?)");
        donde = donde.isEmpty() ? rango : rango + QStringLiteral(" AND (") + donde + u')';
        valores << QDateTime(f.desde, QTime(0, 0)) << QDateTime(f.hasta.addDays(1), QTime(0, 0));
    }
    // The date range stands first in the statement, so its two values go before those of the typed
    // words.
    c.valores = valores + c.valores;
    c.sql = QStringLiteral(" SELECT * FROM GEN_Proveedor ") +
            (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde) +
            (f.numerico ? QStringLiteral(" ORDER BY PRO_Clave") : QStringLiteral(" ORDER BY PRO_NOmbre"));
    return c;
}

// Reads the row the recordset stands on and does not move it; Imprime advances. The key goes to
// its number field as stored, while the other columns pass through NzTexto, NzLargo or NzFecha
// first.
QList<CatalogoProveedores::Linea> CatalogoProveedores::Lineas(const db::Recordset& rs, bool completo)
{
    const auto v = [&rs](const char* nombre) { return rs.value(QString::fromLatin1(nombre)); };
    const auto t = [&v](const char* nombre) { return MenuModulo::NzTexto(v(nombre)); };
    const QString calle = t("PRO_Domicilio"), exterior = t("PRO_NumExterior"), colonia = t("PRO_Colonia");
    if (!completo)
        return {{kCorta,
                 {PrintValue(v("PRO_Clave")), PrintValue(t("PRO_Nombre")),
                  PrintValue(juntos({calle, exterior, colonia, t("PRO_Ciudad")})), PrintValue(t("PRO_Telefono"))}}};
    // Suppliers without a valid registration date get an empty field below, not a formatted date.
    const QDateTime alta = MenuModulo::NzFecha(v("PRO_FechaAlta"));
    QList<Linea> lineas = {
        {kLinea1,
         {PrintValue(v("PRO_Clave")), PrintValue(t("PRO_Nombre")),
          PrintValue(TextoOrigen(MenuModulo::NzLargo(v("PRO_TipoProveedor"))))}},
        {kLinea2, {PrintValue(juntos({calle, exterior, colonia}))}},
        {kLinea3,
         {PrintValue(t("PRO_CodigoPostal")), PrintValue(t("PRO_Ciudad")), PrintValue(t("PRO_Municipio")),
          PrintValue(t("PRO_Estado")), PrintValue(t("PRO_Pais"))}},
        {kLinea4,
         {PrintValue(t("PRO_RFC")),
          PrintValue(alta.isValid() ? ImpresionCatalogo::FechaTitulo(alta.date()) : QString()),
          PrintValue(TextoTipo(MenuModulo::NzLargo(v("PRO_Tipo")))),
          PrintValue(TextoGrupo(MenuModulo::NzLargo(v("PRO_Grupo"))))}},
        {kLinea5, {PrintValue(t("PRO_ClabeBancaria")), PrintValue(t("PRO_Banco")), PrintValue(t("PRO_Sucursal"))}},
    };
    const QString telefono = t("PRO_Telefono"), fax = t("PRO_Fax"), correo = t("PRO_Correo"), web = t("PRO_WEB");
    // The four texts are joined just to test them at once: a single one with content is enough to
    // print the sixth line.
    if (!(telefono + fax + correo + web).isEmpty())
        lineas.append({kLinea6, {PrintValue(telefono), PrintValue(fax), PrintValue(correo), PrintValue(web)}});
    return lineas;
}

CatalogoProveedores::Resultado CatalogoProveedores::Imprime(FiltrosProveedores& f, PrinterControl& impresora,
                                                            const QDate& hoy)
{
    Resultado r;
    const Consulta c = ConsultaDe(f);
    db::Recordset rs = gCnn.execute(c.sql, c.valores);
    // Tested before IniciaReporte, so an empty result returns with impreso false and no report
    // begun.
    if (rs.eof()) {
        MsgBox(QStringLiteral("No se encontraron REGISTROS con los criterios seleccionados, verifique...."), vbCritical,
               QStringLiteral("ERROR FACTURAS"));
        return r;
    }
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(QStringLiteral("Catálogo de Proveedores al ") + GLOBALES::PeriodoEnLetra(hoy, QDate()));
    impresora.ImprimeLinea(QString(134, u'-'));
    impresora.SaltaLineas(1);
    for (; !rs.eof(); rs.moveNext()) {
        // Key 0 stands for "none": neither printed nor counted.
        if (MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave"))) <= 0) continue;
        for (const Linea& l : Lineas(rs, f.completo))
            impresora.ImprimeUsingValores(l.mascara, l.valores);
        if (f.completo) impresora.SaltaLineas(1);
        ++r.registros;
    }
    impresora.SaltaLineas(2);
    impresora.ImprimeUsing(kTotal, r.registros);
    impresora.FinReporte();
    // Set after FinReporte, so the caller sees true when the listing has run to its end.
    r.impreso = true;
    return r;
}

} // namespace talvero
