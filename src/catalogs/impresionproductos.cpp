/*
 * Builds one joined query over the products and their supplier links and prints its rows, with
 * optional group headings and counts. Consulta turns the options into the statement and the
 * cleaned lists; Imprime runs it, composes the page heading from those lists and walks the
 * recordset once. Grouping is a control break: grupoDe names one column for both the ORDER BY and
 * the comparison between rows, so a group's rows must arrive side by side. Filters are matched by
 * position, so kFiltros, the options' filters, the cleaned lists and the Filtro enum have to keep
 * the same order.
 */
#include "catalogs/impresionproductos.h"

#include "catalogs/impresioncatalogo.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero {

namespace {

// Each filter's column (Null levels and a product without supplier links read as 0, so "0"
// selects them) and whether its list holds texts.
struct ColumnaFiltro {
    const char* columna;
    bool texto;
};
// Line, type and grouper go without COALESCE because guardaProducto stores 0 in them when the
// product has none, while it stores Null for an unused lower level.
const ColumnaFiltro kFiltros[] = {
    {"COALESCE(PRP.PRO_Clave, 0)", false},
    {"CLI.PRD_Ubicacion", true},
    {"CLI.AGP_Clave", false},
    {"CLI.LIN_Clave", false},
    {"COALESCE(CLI.SLI_Clave, 0)", false},
    {"COALESCE(CLI.SSL_Clave, 0)", false},
    {"COALESCE(CLI.SSS_Clave, 0)", false},
    {"CLI.TIP_Clave", false},
};

// The grouping's column and the label of its groups.
struct Grupo {
    QString columna;
    QString etiqueta;
};
// The column has no table alias because the same name also reads the field back from the
// recordset. Groups are told apart by this text and not by a key, so sublines with the same
// description under different lines print as one group. An empty column means no grouping, and
// both Consulta and Imprime test for it.
Grupo grupoDe(AgrupacionProductos a)
{
    switch (a) {
    case AgrupacionProductos::Proveedor:
        return {QStringLiteral("PRO_Nombre"), QStringLiteral("Proveedor: ")};
    case AgrupacionProductos::Ubicacion:
        return {QStringLiteral("PRD_Ubicacion"), QStringLiteral("Ubicacion: ")};
    case AgrupacionProductos::Agrupador:
        return {QStringLiteral("AGP_Descripcion"), QStringLiteral("Agrupador De Productos: ")};
    case AgrupacionProductos::Linea:
        return {QStringLiteral("LIN_Descripcion"), Parametros.NombreNivelProducto(1) + u' '};
    case AgrupacionProductos::SLinea:
        return {QStringLiteral("SLI_Descripcion"), Parametros.NombreNivelProducto(2) + u' '};
    case AgrupacionProductos::SSLinea:
        return {QStringLiteral("SSL_Descripcion"), Parametros.NombreNivelProducto(3) + u' '};
    case AgrupacionProductos::SSSLinea:
        return {QStringLiteral("SSS_Descripcion"), Parametros.NombreNivelProducto(4) + u' '};
    case AgrupacionProductos::Genero:
        return {QStringLiteral("TIP_Descripcion"), QStringLiteral("Tipo De Productos: ")};
    default:
        return {};
    }
}

// The summary of a filter in the heading: its first 25 characters, "TODOS" when blank, the
// filter's own words for a lone 0.
QString resumen(int filtro, const QString& lista)
{
    if (lista.trimmed().isEmpty()) return QStringLiteral("TODOS");
    // Expects the cleaned list and matches a lone zero exactly; a list such as "0,5" is shown as
    // it is.
    if (lista == QStringLiteral("0")) {
        switch (filtro) {
        case ImpresionProductos::Proveedor:
            return QStringLiteral("Sin proveedor");
        case ImpresionProductos::Ubicacion:
            return QStringLiteral("Sin Ubicacion");
        case ImpresionProductos::Agrupador:
            return QStringLiteral("Sin Producto Agrupador");
        case ImpresionProductos::Genero:
            return QStringLiteral("Sin Tipo De Producto");
        default:
            // The level number follows from the enum's order: SSLinea is 5 and Linea is 3, so 5 -
            // 3 + 1 asks for the name of level 3.
            return QStringLiteral("Sin ") + Parametros.NombreNivelProducto(filtro - ImpresionProductos::Linea + 1);
        }
    }
    // Cutting at 25 leaves at least one space in the 26-wide column that Imprime pads the first
    // summaries to.
    return lista.left(25);
}

QString pad(const QString& x, int n)
{
    // Longer text passes uncut and pushes what follows to the right.
    return x.size() >= n ? x : x + Espacios(n - int(x.size()));
}

// The levels the company uses, counted from level 1 down to the first switched off.
int nivelesUsados()
{
    const bool niveles[] = {Parametros.EMP_Linea, Parametros.EMP_Slinea, Parametros.EMP_SSlinea,
                            Parametros.EMP_SSSlinea};
    int n = 0;
    // Levels on, on, off, on give 2: the count stops at the gap and the fourth flag is not looked
    // at. The bound is tested first because niveles has no element 4.
    while (n < 4 && niveles[n])
        ++n;
    return n;
}

QString campos(const QList<int>& anchos)
{
    QStringList partes;
    // The two backslashes count towards the width, so a field of 14 is 12 spaces between them, and
    // a width must be at least 2. The product line's 90, 14, 14, 20 and 32 plus four joining
    // spaces make 174, the length of the rule under the heading.
    for (int a : anchos)
        partes << u'\\' + Espacios(a - 2) + u'\\';
    return partes.join(u' ');
}

} // namespace

QString ImpresionProductos::FormateaCodigos(const QString& texto, QChar separador)
{
    QString todo = texto.trimmed();
    // With a null separator the last code may have no mark after it; the block below the loop then
    // fits it.
    if (!separador.isNull()) todo += separador;
    QString salida, codigo;
    for (QChar c : todo) {
        if (c != u'-' && c != u',') {
            codigo += c;
            continue;
        }
        // A separator with no code before it ends the scan and drops the rest: "12,,5" keeps the
        // first code and its comma. This also means that a comma typed after a text already ending
        // in one is not doubled.
        if (codigo.trimmed().isEmpty()) break;
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        salida += codigo + c;
        codigo.clear();
    }
    if (!codigo.trimmed().isEmpty()) {
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        salida += codigo;
    }
    return salida;
}

QString ImpresionProductos::Consulta(const OpcionesCatalogoProductos& o, std::array<QString, 8>* listas)
{
    QString w = QStringLiteral("CLI.PRD_Codigo <> '0'");
    if (!o.productos.trimmed().isEmpty()) {
        // Codes as the products store them: each item fitted to the code mask.
        QString lista;
        // Both ends of a range are fitted separately and then rejoined, so "1-5,9" gives the items
        // 1-5 and 9 with three fitted codes. They are compared as text, and an end left unfitted
        // would not line up with the stored codes. The code is taken by value because
        // ValidaCodigoNiveles changes it in place.
        for (const QString& item : o.productos.split(u',')) {
            QStringList extremos;
            for (QString codigo : item.split(u'-')) {
                int modo = 0;
                GLOBALES::ValidaCodigoNiveles(codigo, modo);
                extremos << codigo;
            }
            if (!lista.isEmpty()) lista += u',';
            lista += extremos.join(u'-');
        }
        SQL::CondicionRangos(w, QStringLiteral("CLI.PRD_Codigo"), lista, true);
    }
    std::array<QString, 8> limpias;
    for (int f = 0; f < 8; ++f) {
        const FiltroProductos& filtro = o.filtros[f];
        if (!filtro.activo || filtro.lista.trimmed().isEmpty()) continue;
        QString condicion;
        limpias[f] =
            SQL::CondicionRangos(condicion, QString::fromLatin1(kFiltros[f].columna), filtro.lista, kFiltros[f].texto);
        w += QStringLiteral(" AND ") + condicion;
    }
    if (listas) *listas = limpias;

    // The grouping column leads the order so that Imprime meets a group's rows together; numerico
    // then decides the order inside the group, or of the whole list when there is no grouping.
    const Grupo g = grupoDe(o.agrupacion);
    QString orden;
    // Products without the grouping's value (no supplier link, no level) come first on both engines.
    if (!g.columna.isEmpty())
        orden = QStringLiteral(" ORDER BY CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1, ").arg(g.columna) +
                (o.numerico ? QStringLiteral("CLI.PRD_Codigo") : QStringLiteral("CLI.PRD_Descripcion, CLI.PRD_Codigo"));
    else
        orden = o.numerico ? QStringLiteral(" ORDER BY CLI.PRD_Codigo")
                           : QStringLiteral(" ORDER BY CLI.PRD_Descripcion, CLI.PRD_Codigo");
    orden += QStringLiteral(", PRP.PRO_Clave"); // a product's links in supplier order, on both engines

    QString select = QStringLiteral(
        "SELECT CLI.PRD_Codigo, CLI.PRD_Descripcion, CLI.PRD_UnidadVenta, CLI.PRD_FechaAlta, CLI.PRD_CodigoProveedor, "
        "CLI.PRD_Ubicacion, ");
    if (o.todos)
        select +=
            QStringLiteral("CLI.PRD_TipoCosteo, CLI.PRD_Factor, CLI.PRD_UnidadCompra, CLI.PRD_Maximo, CLI.PRD_Minimo, "
                           "CLI.LIN_Clave, CLI.SLI_Clave, CLI.SSL_Clave, CLI.SSS_Clave, ");
    select += QStringLiteral(
        "RUT.LIN_Descripcion, UNI.UNI_Descripcion, VEN.SLI_Descripcion, COB.SSL_Descripcion, TIL.SSS_Descripcion, "
        "ZON.AGP_Descripcion, AGC.TIP_Descripcion, PRO.PRO_Nombre ");
    // The lower levels are joined on their parents' keys as well as their own, since a subline's
    // key is looked up under its line: joined on SLI_Clave alone, a product would repeat for each
    // line that has a subline with that key. LEFT JOIN keeps the products that have no supplier
    // link or no value at some level.
    return select + QStringLiteral(" FROM GEN_Producto CLI ") +
           QStringLiteral(" LEFT JOIN INV_ProveedorProducto PRP ON PRP.PRD_Codigo = CLI.PRD_Codigo ") +
           QStringLiteral(
               " LEFT JOIN GEN_Proveedor PRO ON PRO.PRO_Clave = PRP.PRO_Clave"
               " LEFT JOIN GEN_Linea RUT ON RUT.LIN_Clave = CLI.LIN_Clave"
               " LEFT JOIN GEN_Unidad UNI ON UNI.UNI_Clave = CLI.PRD_UnidadCompra"
               " LEFT JOIN GEN_SubLinea VEN ON VEN.LIN_Clave = CLI.LIN_Clave AND VEN.SLI_Clave = CLI.SLI_Clave"
               " LEFT JOIN GEN_SubSubLinea COB ON COB.LIN_Clave = CLI.LIN_Clave AND COB.SLI_Clave = CLI.SLI_Clave"
               " AND COB.SSL_Clave = CLI.SSL_Clave"
               " LEFT JOIN GEN_SubSubSubLinea TIL ON TIL.LIN_Clave = CLI.LIN_Clave AND TIL.SLI_Clave = CLI.SLI_Clave"
               " AND TIL.SSL_Clave = CLI.SSL_Clave AND TIL.SSS_Clave = CLI.SSS_Clave"
               " LEFT JOIN GEN_AgrupadorProducto ZON ON ZON.AGP_Clave = CLI.AGP_Clave"
               " LEFT JOIN GEN_TipoProducto AGC ON AGC.TIP_Clave = CLI.TIP_Clave ") +
           QStringLiteral(" WHERE ") + w + orden;
}

ImpresionProductos::Resultado ImpresionProductos::Imprime(const OpcionesCatalogoProductos& o, PrinterControl& impresora,
                                                          const QDate& hoy, const QTime& hora) const
{
    Resultado r;
    r.sql = Consulta(o, &r.listas);
    db::Recordset rs = gCnn.execute(r.sql);
    if (rs.eof()) {
        MsgBox(QStringLiteral("Aviso: No se encontraron registros por mostrar"), vbInformation,
               QStringLiteral("Catálogo de Productos"));
        return r;
    }

    const QString d10 = Espacios(10);
    const int k = int(Parametros.EMP_SegmentoProducto.size());
    // d is how far the code length k exceeds 11, and it shifts the description to offset 13 + d. A
    // code of 8 gets 13 + 0 - 8 = 5 spaces after it; one of 15 has d = 4 and gets 13 + 4 - 15 = 2.
    // Without d the number of spaces would turn negative for codes over 13.
    const int d = k >= 11 ? k - 11 : 0;
    const int niveles = nivelesUsados();
    QString s[8];
    for (int f = 0; f < 8; ++f)
        s[f] = resumen(f, o.filtros[f].activo ? r.listas[f] : QString());
    const QString &P = s[Proveedor], &U = s[Ubicacion], &A = s[Agrupador], &G = s[Genero];
    const QString &S1 = s[Linea], &S2 = s[SLinea], &S3 = s[SSLinea], &S4 = s[SSSLinea];
    const QString n1 = Parametros.NombreNivelProducto(1), n2 = Parametros.NombreNivelProducto(2),
                  n3 = Parametros.NombreNivelProducto(3), n4 = Parametros.NombreNivelProducto(4);
    QString l1, l2, l3;
    if (niveles == 0) {
        l1 = QStringLiteral("Proveedores: ") + pad(P, 26) + QStringLiteral("Tipo De Producto: ") + G;
        l2 = QStringLiteral("Ubicacion  : ") + U;
        l3 = QStringLiteral("Agrupador  : ") + A;
    } else {
        // The heading keeps three columns. The first takes 13 + 26 = 39 characters, the second an
        // 18-character label and 33 of value, so the third starts at 90 on both lines that have
        // one. Level 1 goes on the second line, level 2 on the third, level 3 on the first and
        // level 4 on the second, and a level not in use leaves its place out.
        l1 = QStringLiteral("Proveedores: ") + pad(P, 26) + QStringLiteral("Tipo De Producto: ") + pad(G, 33);
        if (niveles >= 3) l1 += pad(n3, 16) + QStringLiteral(": ") + S3;
        l2 = QStringLiteral("Ubicacion  : ") + pad(U, 26) + pad(n1, 16) + QStringLiteral(": ") +
             (niveles == 4 ? pad(S1, 33) + pad(n4, 16) + QStringLiteral(": ") + S4 : S1);
        l3 = QStringLiteral("Agrupador  : ") + pad(A, 26);
        if (niveles >= 2) l3 += pad(n2, 16) + QStringLiteral(": ") + S2;
    }
    // The key's heading widens by the same d as the product lines, so the name heading moves along
    // with the descriptions.
    QString l5 = QStringLiteral("C l a v e  ") + Espacios(d) + QStringLiteral(" N  o  m  b  r  e ") + Espacios(55);
    if (niveles >= 3)
        l5 += QStringLiteral(" Unidad Vta    ") + QStringLiteral(" Fecha De Alta ") +
              QStringLiteral(" Codigo proveedor   ") + QStringLiteral("         NOMBRE PROVEEDOR");
    else if (niveles == 2)
        l5 += QStringLiteral("     Unidad    ") + QStringLiteral(" Fecha De Alta ") +
              QStringLiteral(" Codigo proveedor   ") + QStringLiteral("         NOMBRE PROVEEDOR");
    else
        l5 += QStringLiteral("    Unidad     ") + QStringLiteral("  Fecha De Alta ") +
              QStringLiteral(" Codigo proveedor   ") + QStringLiteral("        NOMBRE PROVEEDOR");
    const QString m1 = d10 + campos({90, 14, 14, 20, 32});
    const QString m2 = d10 + campos({30, 32, 30, 32, 32});
    const QString m3 = d10 + campos({30, 32, 30, 32});

    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.ConfiguraPagina(-1, -1, 2);
    impresora.Titulo(QStringLiteral("CATALOGO DE PRODUCTOS al ") + ImpresionCatalogo::FechaTitulo(hoy) + Espacios(8) +
                         hora.toString(QStringLiteral("HH:mm:ss")),
                     2);
    impresora.AgregaEncabezado(d10 + l1);
    impresora.AgregaEncabezado(d10 + l2);
    impresora.AgregaEncabezado(d10 + l3);
    impresora.AgregaEncabezado(QStringLiteral(" "));
    impresora.AgregaEncabezado(d10 + l5);
    impresora.AgregaEncabezado(d10 + QString(174, u'-'));

    const Grupo g = grupoDe(o.agrupacion);
    // Reads the recordset's current row, so it must not be called at the end. Null becomes a fixed
    // text, which lets rows without a value compare equal and share one heading.
    const auto valorGrupo = [&]() {
        const QVariant v = rs.value(g.columna);
        return v.isNull() ? QStringLiteral("Sin Proveedor") : MenuModulo::NzTexto(v);
    };
    const auto texto = [&](const char* campo) { return MenuModulo::NzTexto(rs.value(QString::fromLatin1(campo))); };
    // The value is turned into text here because it is joined to its label inside a single text
    // field.
    const auto numero = [&](const char* campo) { return PrintValue(rs.value(QString::fromLatin1(campo))).text(); };
    // The outer loop takes one group and the inner loop its rows. Without grouping the inner loop
    // stops after one row, so no heading or group total is printed.
    while (!rs.eof()) {
        QString v;
        if (!g.columna.isEmpty()) {
            v = valorGrupo();
            impresora.ImprimeLinea(QStringLiteral(" "));
            impresora.Atributo(11);
            impresora.Atributo(1);
            impresora.Atributo(8);
            impresora.ImprimeLinea(g.etiqueta + v);
            impresora.ImprimeLinea(QString());
            impresora.Atributo(12);
            impresora.Atributo(2);
            impresora.Atributo(9);
        }
        int cuenta = 0;
        do {
            // A date that is not valid prints as a blank field.
            const QDateTime alta = MenuModulo::NzFecha(rs.value(QStringLiteral("PRD_FechaAlta")));
            impresora.ImprimeUsingValores(
                m1, {PrintValue(texto("PRD_Codigo") + Espacios(13 + d - k) + texto("PRD_Descripcion")),
                     PrintValue(o.todos ? texto("PRD_UnidadVenta") : texto("UNI_Descripcion")),
                     PrintValue(alta.isValid() ? ImpresionCatalogo::FechaTitulo(alta.date()) : QString()),
                     PrintValue(texto("PRD_CodigoProveedor")), PrintValue(texto("PRO_Nombre"))});
            if (o.todos) {
                impresora.ImprimeUsingValores(
                    m2, {PrintValue(QStringLiteral("Tipo Costeo : ") + numero("PRD_TipoCosteo")),
                         PrintValue(QStringLiteral("Factor : ") + numero("PRD_Factor")),
                         PrintValue(QStringLiteral("Unidad Compra : ") + texto("UNI_Descripcion")),
                         PrintValue(QStringLiteral("Minimo : ") + numero("PRD_Minimo")),
                         PrintValue(QStringLiteral("Maximo: ") + numero("PRD_Maximo"))});
                impresora.ImprimeUsingValores(m3, {PrintValue(n1 + QStringLiteral(": ") + texto("LIN_Descripcion")),
                                                   PrintValue(n2 + QStringLiteral(": ") + texto("SLI_Descripcion")),
                                                   PrintValue(n3 + QStringLiteral(": ") + texto("SSL_Descripcion")),
                                                   PrintValue(n4 + QStringLiteral(": ") + texto("SSS_Descripcion"))});
            }
            // The recordset moves on before the loop's condition runs, so the condition compares
            // the next row with v, and eof has to be tested before that row is read. Rows of
            // groups A, A, B give a cuenta of 2, then 1, and 3 in r.productos.
            rs.moveNext();
            // Counts printed rows, not distinct codes: a product with three supplier links adds 3.
            ++r.productos;
            ++cuenta;
        } while (!g.columna.isEmpty() && !rs.eof() && valorGrupo() == v);
        if (!g.columna.isEmpty()) {
            impresora.ImprimeLinea(d10 + QStringLiteral("TOTAL POR ") + v + QStringLiteral(": ") +
                                   QString::number(cuenta));
            impresora.ImprimeLinea(QStringLiteral(" "));
        }
        // Checked after each group, or after each row when there is no grouping, so a group
        // already begun is finished and gets its count. The break still leads to the grand total
        // and the closing calls, and a cancelled report therefore ends with the number of rows
        // printed so far.
        if (impresora.Cancelado()) {
            r.cancelado = true;
            impresora.ImprimeLinea(d10 + QString::fromLatin1(kImpresionCancelada));
            break;
        }
    }
    impresora.SaltaLineas();
    impresora.ImprimeLinea(d10 + QStringLiteral("TOTAL DE PRODUCTOS: ") + QString::number(r.productos));
    impresora.SaltoPagina();
    impresora.FinReporte();
    // True for a cancelled report too; it stays false when the query finds no rows and no job is
    // started.
    r.impreso = true;
    return r;
}

} // namespace talvero
