/*
 * Lists the assets not marked deleted, with their group and sub-group totals, as a fixed-width
 * text report or as an Excel workbook. Sentencia builds the query, Consulta runs it and adds up
 * the totals in memory, and ReporteNormal and ArchivoExcel each walk the resulting rows once. Both
 * walks rely on the query's order: a heading is written when a key differs from that of the row
 * before, so rows of one group must be adjacent. The year they receive only fills a heading and
 * does not limit the rows.
 */
#include "assets/libro_activos.h"

#include "assets/consulta_activos.h"
#include "catalogs/impresioncatalogo.h"
#include "controls/statushint.h"
#include "core/db/connection.h"
#include "core/platform/excel.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_archivos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace talvero::LibroActivos {

namespace {

// Keeps a NULL key apart from a stored 0, so assets without a key form their own group with their
// own total instead of joining key 0.
std::optional<qint32> clave(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return MenuModulo::NzLargo(v);
}

// The same three-space margin goes before the headings and the masks; using it in one and not in
// the other would shift the columns.
QString margen(const QString& texto)
{
    return QStringLiteral("   ") + texto;
}

QString hora(const QDateTime& ahora)
{
    return ahora.time().toString(QStringLiteral("HH:mm"));
}

// A cell's text as typed, kept as text when Excel would read it as a formula.
QString textoLibro(const QString& t)
{
    // Excel hides a leading apostrophe and shows the rest as text. "=A1" is written as "'=A1", and
    // a text that already starts with an apostrophe gets a second one so that its own still shows.
    return t.startsWith(u'=') || t.startsWith(u'\'') ? u'\'' + t : t;
}

// TextoCelda is given no font name, so Arial is set in a second step. ConEstilo receives no cell
// address and therefore has to follow the write directly.
void celda(ExcelApp& x, const QString& dir, const QString& texto, float tamano, bool negrita)
{
    ModAppExcel::TextoCelda(x, dir, texto, tamano, negrita, false, xl::None);
    x.ConEstilo([](ExcelStyle& s) { s.fontName = QStringLiteral("Arial"); });
}

// Plain digits without thousands separators; the number formats set on the columns at the end of
// ArchivoExcel give the amounts their look.
QString numero(Decimal d)
{
    return d.toString();
}

} // namespace

// Consulta reads the columns by position, so a change in the SELECT list must be matched there.
// The LEFT JOINs keep assets whose group, sub-group or unit has no catalogue row. In SQL a NULL
// ACT_Eliminado does not satisfy "<> 1", so such a row stays out.
QPair<QString, QVariantList> Sentencia()
{
    QString sql = QStringLiteral(
        "SELECT A.LIN_Clave, G.LIN_Descripcion, A.SLI_Clave, S.SLI_Descripcion, A.ACT_Clave, A.ACT_Descripcion, "
        "A.ACT_Cantidad, A.ACT_Importe, A.ACT_Unidad, U.UNI_Descripcion "
        "FROM INV_Activo A "
        "LEFT JOIN GEN_Grupo G ON G.LIN_Clave = A.LIN_Clave "
        "LEFT JOIN GEN_SubGrupo S ON S.LIN_Clave = A.LIN_Clave AND S.SLI_Clave = A.SLI_Clave "
        "LEFT JOIN GEN_Unidad U ON U.UNI_Clave = A.ACT_Unidad "
        "WHERE A.ACT_Eliminado <> 1");
    QVariantList valores;
    // That company keeps its accounts of "5" out of the book; an asset without account stays.
    if (ConsultaActivos::EmpresaContiene("ZORUMAS DE VELASMO")) {
        // NULL NOT LIKE '5%' yields NULL and would drop the row, hence the separate IS NULL test.
        // An account "5101" is left out, while "1501" or no account stays.
        sql += QStringLiteral(" AND (A.ACT_Cuenta IS NULL OR A.ACT_Cuenta NOT LIKE ?)");
        valores << QStringLiteral("5%");
    }
    // COALESCE places assets without a key ahead of keys from 0 up, whatever order the database
    // gives to NULLs.
    sql += QStringLiteral(" ORDER BY COALESCE(A.LIN_Clave, -1), COALESCE(A.SLI_Clave, -1), A.ACT_Clave");
    return {sql, valores};
}

// Works in two passes, because group and sub-group headings are written before their assets and
// already show the totals. The first pass fills the rows and adds up the amounts; the second
// copies the finished sums into every row.
QList<Renglon> Consulta()
{
    const auto [sql, valores] = Sentencia();
    db::Recordset rs = gCnn.execute(sql, valores);

    QList<Renglon> lista;
    lista.reserve(rs.recordCount());
    // An empty optional compares as less than any value, so it serves as a map key for assets
    // without a group. Sub-group totals need the pair, as the same sub-group key can occur under
    // different groups.
    std::map<std::optional<qint32>, Decimal> totalGrupo;
    std::map<std::pair<std::optional<qint32>, std::optional<qint32>>, Decimal> totalSubgrupo;
    const QString noRegistrado = QString::fromLatin1(kNoRegistrado);
    for (; !rs.eof(); rs.moveNext()) {
        Renglon r;
        r.grupo = clave(rs.value(0));
        // The test is on the joined name, not on the key, so it covers both a missing key and a
        // key without its catalogue row.
        r.descGrupo = rs.value(1).isNull() ? noRegistrado : MenuModulo::NzTexto(rs.value(1));
        r.subgrupo = clave(rs.value(2));
        r.descSubgrupo = rs.value(3).isNull() ? noRegistrado : MenuModulo::NzTexto(rs.value(3));
        r.clave = MenuModulo::NzLargo(rs.value(4));
        r.descripcion = MenuModulo::NzTexto(rs.value(5));
        r.cantidad = MenuModulo::NzLargo(rs.value(6));
        // Only the printed quantity changes; the amount is never multiplied or divided by it.
        if (r.cantidad == 0) r.cantidad = 1;
        r.importe = MenuModulo::NzDecimal(rs.value(7));
        r.unidad = MenuModulo::NzTexto(rs.value(8)) + u' ' + MenuModulo::NzTexto(rs.value(9));
        totalGrupo[r.grupo] += r.importe;
        totalSubgrupo[{r.grupo, r.subgrupo}] += r.importe;
        lista << r;
    }
    // With amounts 100 and 50 in sub-group 1 and 30 in sub-group 2 of one group, all three rows
    // get a group total of 180, the first two a sub-group total of 150 and the last one 30.
    for (Renglon& r : lista) {
        r.totalGrupo = totalGrupo[r.grupo];
        r.totalSubgrupo = totalSubgrupo[{r.grupo, r.subgrupo}];
    }
    return lista;
}

// The page setup and headings are given to the control before the query runs, so a database error
// leaves from here with the report already begun.
bool ReporteNormal(int anio, PrinterControl& p, const QDateTime& ahora)
{
    p.ConfiguraPagina(-1, -1, 0, 0);
    p.IniciaReporte(DBINSGRAL.CIANOM, QString());
    p.EncabezadoEstandar();
    p.Titulo(QString::fromLatin1(kTitulo));
    p.AgregaEncabezado(margen(QStringLiteral("AL 31 DE DICIEMBRE DE ") + QString::number(anio)), 2, 0, 10);
    p.AgregaEncabezado(margen(QStringLiteral("HORA     ") + hora(ahora) + QStringLiteral("   ")), 1);
    p.AgregaEncabezado(margen(QStringLiteral("CIFRAS EN PESOS Y CENTAVOS")), 2, 0, 10);
    p.AgregaEncabezado(margen(QStringLiteral("FECHA ") + ImpresionCatalogo::FechaTitulo(ahora.date())), 1);
    p.AgregaEncabezado(margen(QString()));
    // These two heading lines are spaced by hand to sit over the fields of the masks below;
    // widening a mask field means moving the text here too.
    p.AgregaEncabezado(
        margen(QStringLiteral("NUMERO DE              DESCRIPCION                                    CANTIDAD     "
                              "COSTO        UNIDAD DE                MONTO ")));
    p.AgregaEncabezado(
        margen(QStringLiteral("INVENTARIO                                                                        "
                              "UNITARIO       MEDIDA                        ")));
    p.AgregaEncabezado(margen(QString(128, u'-')));
    p.AnchoColumnas(QStringLiteral("10,100,20,20,20,25"));

    const QList<Renglon> renglones = Consulta();
    // Masks take their arguments in order: this one has three fields (key, name, total) and serves
    // groups and sub-groups alike, the next has six for an asset.
    const QString mascaraGrupo = margen(QStringLiteral(
        R"(########   \                                                        \                                            ###,###,##0.00 )"));
    const QString mascaraActivo = margen(QStringLiteral(
        R"(########   \                                                        \ #,###,##0  #,###,##0.00  \               \ ###,###,##0.00 )"));
    const bool logo = !Parametros.EMP_Logotipo.trimmed().isEmpty();
    // Page on which the logo was last drawn. Comparing it before each row draws the logo once per
    // page, when the first row of the loop finds itself on a new page.
    int paginaLogo = 0;
    // Two levels of optional: the outer one is empty until a row has been printed, the inner one
    // is empty for a row without a key. With a single level, a first group without a key would
    // look already printed and lose its heading.
    std::optional<std::optional<qint32>> ultimoGrupo, ultimoSubgrupo;
    Decimal total;
    int cuenta = 0;
    bool cancelado = false;
    ui().progressBegin(QString::fromLatin1(kTitulo), int(renglones.size()), true);
    for (const Renglon& r : renglones) {
        if (logo && p.Pagina() != paginaLogo) {
            paginaLogo = p.Pagina();
            p.Imagen(Parametros.EMP_Logotipo, 1.0f, 0.8f, 1.5f, 1.5f, true);
        }
        // A new group prints its sub-group heading as well, even when the sub-group key equals the
        // last one: going from group 1, sub-group 2 to group 2, sub-group 2 needs both headings.
        if (!ultimoGrupo || *ultimoGrupo != r.grupo) {
            if (ultimoGrupo) p.ImprimeLinea(QStringLiteral(" "));
            p.Atributo(8);
            // A missing key prints as 0 here, whereas the workbook leaves the cell empty.
            p.ImprimeUsing(mascaraGrupo, r.grupo.value_or(0), r.descGrupo, r.totalGrupo);
            p.Atributo(9);
            p.Atributo(11);
            p.ImprimeUsing(mascaraGrupo, r.subgrupo.value_or(0), r.descSubgrupo, r.totalSubgrupo);
            p.Atributo(12);
        } else if (*ultimoSubgrupo != r.subgrupo) {
            // Reached only within a group that has already printed a row, so ultimoSubgrupo holds
            // a value when it is dereferenced.
            p.ImprimeLinea(QStringLiteral(" "));
            p.Atributo(11);
            p.ImprimeUsing(mascaraGrupo, r.subgrupo.value_or(0), r.descSubgrupo, r.totalSubgrupo);
            p.Atributo(12);
        }
        // The stored amount fills both the unit cost and the final amount column.
        p.ImprimeUsing(mascaraActivo, r.clave, r.descripcion, r.cantidad, r.importe, r.unidad, r.importe);
        total += r.importe;
        ultimoGrupo = r.grupo;
        ultimoSubgrupo = r.subgrupo;
        ++cuenta;
        // The row just printed is already in total and cuenta, so after a cancel the closing line
        // agrees with the rows on paper. The headings still show the full totals of their groups.
        if (!ui().progressStep(cuenta)) {
            cancelado = true;
            p.ImprimeLinea(QStringLiteral(" "));
            p.ImprimeCancelacion();
            break;
        }
    }
    ui().progressEnd();
    p.ImprimeLinea(QStringLiteral(" "));
    // Printed after a cancel and for an empty query too, the latter with a count of 0; an empty
    // report still returns true.
    p.ImprimeUsing(
        margen(QStringLiteral(
            R"(                                                             \                      \ ###,###0    \            \ ###,###,##0.00 )")),
        QStringLiteral("REGISTROS:"), cuenta, QStringLiteral("TOTAL"), total);
    p.SaltoPagina();
    p.FinReporte();
    return !cancelado;
}

// The time goes without colons, which Windows does not allow in file names. Its seconds keep apart
// workbooks made on the same day: 14:07:09 ends the name in "140709.xls".
QString NombreLibro(const QDateTime& ahora)
{
    const QDate d = ahora.date();
    return QStringLiteral("Libro de Inventarios de Bienes Muebles e Inmuebles - Generado el ") +
           d.toString(QStringLiteral("dd")) + u' ' + rGenerales::Mes2Letra(d.month(), 1) + u' ' +
           d.toString(QStringLiteral("yyyy")) + u' ' + ahora.time().toString(QStringLiteral("HHmmss")) +
           QStringLiteral(".xls");
}

// Fills the workbook from top to bottom with fila as the next free row, then formats, saves and
// shows it. Database errors reach the caller.
QString ArchivoExcel(int anio, ExcelApp& x, const QDateTime& ahora)
{
    const QString titulo = QStringLiteral("Libro de Inventarios de Bienes Muebles e Inmuebles");
    const QList<Renglon> renglones = Consulta();
    // Tested before WorkbooksAdd, so an empty listing does not open a workbook. It also guarantees
    // at least one asset row for the ranges formatted later.
    if (renglones.isEmpty()) {
        MsgBox(QStringLiteral("No se encontro información."), vbInformation, titulo);
        return {};
    }
    x.WorkbooksAdd();
    const std::pair<const char*, double> anchos[] = {{"A:A", 15}, {"B:B", 80}, {"C:C", 20},
                                                     {"D:D", 20}, {"E:E", 20}, {"F:F", 20}};
    for (const auto& [col, ancho] : anchos)
        ModAppExcel::AnchoColumna(x, QString::fromLatin1(col), ancho);

    const QString fecha = ImpresionCatalogo::FechaTitulo(ahora.date());
    celda(x, QStringLiteral("A1"), textoLibro(DBINSGRAL.CIANOM), 14, true);
    ModAppExcel::CombinaCeldas(x, QStringLiteral("A1:D1"), xl::Center, xl::Center);
    celda(x, QStringLiteral("A2"), QString::fromLatin1(kTitulo), 14, true);
    ModAppExcel::CombinaCeldas(x, QStringLiteral("A2:D2"), xl::Center, xl::Center);
    celda(x, QStringLiteral("E2"), QStringLiteral("HORA"), 14, true);
    // The apostrophe makes Excel keep the hour as text; otherwise "14:05" would become a time
    // value with a format of its own. The date in F3 gets the same treatment.
    celda(x, QStringLiteral("F2"), u'\'' + hora(ahora), 14, true);
    ModAppExcel::AlineaRango(x, QStringLiteral("E2:F2"), xl::Center, xl::Center, false);
    celda(x, QStringLiteral("A3"), QStringLiteral("AL 31 DE DICIEMBRE DE ") + QString::number(anio), 12, true);
    ModAppExcel::CombinaCeldas(x, QStringLiteral("A3:D3"), xl::Center, xl::Center);
    celda(x, QStringLiteral("E3"), QStringLiteral("FECHA"), 14, true);
    celda(x, QStringLiteral("F3"), u'\'' + fecha, 14, true);
    ModAppExcel::AlineaRango(x, QStringLiteral("E3:F3"), xl::Center, xl::Center, false);
    celda(x, QStringLiteral("A4"), QStringLiteral("CIFRAS EN PESOS Y CENTAVOS"), 12, true);
    ModAppExcel::CombinaCeldas(x, QStringLiteral("A4:D4"), xl::Center, xl::Center);
    ModAppExcel::AltoRenglon(x, QStringLiteral("5:5"), 7.5);
    ModAppExcel::BordesRango(x, QStringLiteral("A1:F5"), xl::Continuous, xl::Thin, xl::None, xl::None);
    ModAppExcel::ColorRango(x, QStringLiteral("A1:F5"), 12632256);

    const char* const encabezados[] = {"NUMERO DE INVENTARIO", "DESCRIPCIÓN",      "CANTIDAD",
                                       "COSTO UNITARIO",       "UNIDAD DE MEDIDA", "MONTO"};
    for (int c = 0; c < 6; ++c) {
        const QString dir = QChar(u'A' + c) + QStringLiteral("6");
        // These literals are read as UTF-8 because "DESCRIPCIÓN" has an accent; kTitulo is plain
        // ASCII, so reading it as Latin-1 does no harm.
        celda(x, dir, QString::fromUtf8(encabezados[c]), 11, true);
        ModAppExcel::AlineaRango(x, dir, xl::Center, xl::Center, true);
    }
    ModAppExcel::BordesRango(x, QStringLiteral("A6:F6"), xl::Continuous, xl::Thin, xl::None, xl::Continuous);
    ModAppExcel::ColorRango(x, QStringLiteral("A6:F6"), 12632256);

    // Rows 1 to 6 hold the headings. From here on fila is the next row to write, and each write of
    // a full row is followed by an increment.
    int fila = 7;
    std::optional<std::optional<qint32>> ultimoGrupo, ultimoSubgrupo;
    Decimal total;
    int cuenta = 0;
    // Captures fila by reference, so the address follows every increment: with fila at 9, dir('B')
    // gives "B9".
    const auto dir = [&fila](char col) { return QChar(QLatin1Char(col)) + QString::number(fila); };
    ui().progressBegin(QString::fromLatin1(kTitulo), int(renglones.size()), true);
    for (const Renglon& r : renglones) {
        const bool nuevoGrupo = !ultimoGrupo || *ultimoGrupo != r.grupo;
        if (nuevoGrupo) {
            // Blank row between groups. For two assets in one sub-group and a third in the next:
            // group in row 7, sub-group in 8, assets in 9 and 10, blank 11, sub-group in 12, asset
            // in 13.
            if (ultimoGrupo) ++fila;
            celda(x, dir('A'), r.grupo ? QString::number(*r.grupo) : QString(), 11, true);
            celda(x, dir('B'), textoLibro(r.descGrupo), 11, true);
            celda(x, dir('F'), numero(r.totalGrupo), 11, true);
            ++fila;
        } else if (*ultimoSubgrupo != r.subgrupo) {
            ++fila;
        }
        // nuevoGrupo is tested first so that ultimoSubgrupo is not dereferenced before the first
        // row has set it.
        if (nuevoGrupo || *ultimoSubgrupo != r.subgrupo) {
            celda(x, dir('A'), r.subgrupo ? QString::number(*r.subgrupo) : QString(), 10, true);
            celda(x, dir('B'), textoLibro(r.descSubgrupo), 10, true);
            celda(x, dir('F'), numero(r.totalSubgrupo), 10, true);
            ++fila;
        }
        celda(x, dir('A'), QString::number(r.clave), 10, false);
        celda(x, dir('B'), textoLibro(r.descripcion), 10, false);
        celda(x, dir('C'), QString::number(r.cantidad), 10, false);
        celda(x, dir('D'), numero(r.importe), 10, false);
        celda(x, dir('E'), textoLibro(r.unidad), 10, false);
        celda(x, dir('F'), numero(r.importe), 10, false);
        ++fila;
        total += r.importe;
        ultimoGrupo = r.grupo;
        ultimoSubgrupo = r.subgrupo;
        ++cuenta;
        // A cancel returns before SaveAs, so no file is written. The progress and the status hint
        // are closed here because the return skips the calls further down.
        if (!ui().progressStep(cuenta, QStringLiteral("Imprimiendo: %1 - %2").arg(r.clave).arg(r.descripcion))) {
            ui().progressEnd();
            StatusHint::instance().clear();
            return {};
        }
    }
    ui().progressEnd();
    // fila is already past the last asset, so the data ends one row above and the totals go into
    // fila itself. The formats on A7 to F stop at ultima, which is why the grand total gets its
    // own format and borders.
    const int ultima = fila - 1;
    ModAppExcel::BordesRango(x, QStringLiteral("A7:F%1").arg(ultima), xl::Continuous, xl::Thin, xl::None,
                             xl::Continuous);
    ModAppExcel::FormatoNumero(x, QStringLiteral("C7:C%1").arg(ultima), QStringLiteral("#,##0"));
    ModAppExcel::FormatoNumero(x, QStringLiteral("D7:D%1").arg(ultima), QStringLiteral("#,##0.00"));
    ModAppExcel::FormatoNumero(x, QStringLiteral("F7:F%1").arg(ultima), QStringLiteral("#,##0.00"));
    celda(x, dir('B'), QStringLiteral("Registros: ") + QString::number(cuenta), 11, true);
    celda(x, dir('E'), QStringLiteral("Total"), 11, true);
    celda(x, dir('F'), numero(total), 10, true);
    ModAppExcel::FormatoNumero(x, dir('F'), QStringLiteral("#,##0.00"));
    ModAppExcel::BordesRango(x, QStringLiteral("A%1:F%1").arg(fila), xl::Continuous, xl::Thin, xl::None,
                             xl::Continuous);

    x.RangeSelect(QStringLiteral("A1"));
    const QString logo = Parametros.EMP_Logotipo.trimmed();
    // A logo that cannot be read is left out; the book is still laid out and saved.
    if (!logo.isEmpty() && QFileInfo::exists(logo)) x.PicturesInsert(logo);
    StatusHint::instance().clear();
    // Rows 1 to 6 are passed as the heading block, so this range must change if headings are added
    // above the data.
    ModAppExcel::ConfiguraPagina(x, false, false, xl::Portrait, xl::PaperLetter, 1, 50, QStringLiteral("$1:$6"));

    const QString carpeta = QDir(gDirectorioPrograma).filePath(QStringLiteral("Reportes")) + u'/';
    GLOBALES::CreaRuta(carpeta);
    // The workbook is shown only once it has been saved; a failed save returns an empty path
    // without making it visible.
    if (!x.SaveAs(carpeta + NombreLibro(ahora))) return {};
    x.Visible(true);
    return x.savedPath();
}

} // namespace talvero::LibroActivos
