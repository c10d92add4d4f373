/*
 * Turns a set of filters into one parameterised query on the assets, reads it into grid rows with
 * a total, and prints those rows. ArmaSentencia joins up to two selects, one for assets with a
 * holder and one for those without, and agregaFiltros adds the same conditions to both except
 * those on the holder. Genera runs the statement, reads its columns by position and passes the
 * rows through AplicaReglasRejilla, which relies on the statement's order. ImprimeConsulta works
 * from the finished rows and does not query again.
 */
#include "assets/consulta_activos.h"

#include "catalogs/impresioncatalogo.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::ConsultaActivos {

namespace {

const QString kTituloSeleccion = QStringLiteral("VERIFICAR SELECCIÓN");

// The asset's further columns the listing file writes (after the grid's, in both parts).
const QString kColumnasListado = QStringLiteral(
    ", A.ACT_Ubicacion, A.ACT_Uso, A.LIN_Clave, A.SLI_Clave, A.ACT_Conjunto, A.ACT_Cantidad, A.ACT_Proveedor, A.ACT_Factura, "
    "A.ACT_OrdenCompra, A.ACT_Color, A.ACT_Observacion, A.ACT_Tipo, CLS.CLS_Descripcion, A.ACT_Placas, A.ACT_Aseguradora, "
    "A.ACT_NoPoliza, A.ACT_Cobertura, A.ACT_TelAsignado");

// The columns both parts give, in one order, so a row of either reads alike by position.
QString columnasAsignados(Columnas c)
{
    // Genera reads these 17 columns as positions 0 to 16, so a change here must be repeated in
    // columnasSinAsignar and in Genera. The inner join on INV_Asigna gives one row per holder, so
    // an asset with two holders comes out twice. D2 finds the direction's own name in the row
    // whose department is 0.
    QString s = QStringLiteral(
        "SELECT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.ACT_Fecha, A.ACT_Marca, A.ACT_Modelo, A.ACT_Serie, "
        "PER.CAT_Clave AS CAT_Clave, PER.CAT_Nombre AS CAT_Nombre, COALESCE(D2.DYD_NombreDD, '') AS Dire, "
        "COALESCE(D.DYD_NombreDD, '') AS Depa, A.ACT_NResguardo, A.ACT_Cuenta, U.UBI_Descripcion, A.ACT_Importe, "
        "A.ACT_Garantia, A.ACT_Vigencia");
    // Appended after the grid's columns, so positions 0 to 16 mean the same in both variants.
    if (c == Columnas::Listado) s += kColumnasListado;
    // A holder without a department link is listed with empty names.
    return s +
           QStringLiteral(" FROM INV_Activo A"
                          " INNER JOIN INV_Asigna S ON S.INV_Clave = A.ACT_Clave"
                          " INNER JOIN GEN_Personal PER ON PER.CAT_Clave = S.INV_Usuario"
                          " LEFT JOIN GEN_PersonalDpto P ON P.CAT_Clave = PER.CAT_Clave"
                          " LEFT JOIN GEN_DirecDepa D ON D.DYD_ClaveDire = P.DYD_ClaveDire"
                          " AND D.DYD_ClaveDepa = CAST(P.DYD_ClaveDepa AS BIGINT)"
                          " LEFT JOIN GEN_DirecDepa D2 ON D2.DYD_ClaveDire = P.DYD_ClaveDire AND D2.DYD_ClaveDepa = 0"
                          " LEFT JOIN INV_Ubicaciones U ON U.UBI_Clave = A.ACT_Ubicacion"
                          " INNER JOIN INV_Clasificacion CLS ON CLS.CLS_Clave = A.CLS_Clave"
                          " WHERE A.ACT_Eliminado = 0");
}

QString columnasSinAsignar(Columnas c)
{
    // Fixed values fill the holder's columns so that both parts line up under UNION ALL. The only
    // placeholder in this text is the deleted flag at its end, whose value must therefore come
    // first in the list. The CLS alias has to exist here too, since the filters use it in both
    // parts.
    QString s = QStringLiteral(
        "SELECT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.ACT_Fecha, A.ACT_Marca, A.ACT_Modelo, A.ACT_Serie, "
        "0 AS CAT_Clave, 'SIN RESPONSABLE' AS CAT_Nombre, 'SIN DIRECCION' AS Dire, 'SIN DEPARTAMENTO' AS Depa, "
        "0 AS ACT_NResguardo, A.ACT_Cuenta, U.UBI_Descripcion, A.ACT_Importe, A.ACT_Garantia, A.ACT_Vigencia");
    if (c == Columnas::Listado) s += kColumnasListado;
    return s + QStringLiteral(" FROM INV_Activo A"
                              " INNER JOIN INV_Clasificacion CLS ON CLS.CLS_Clave = A.CLS_Clave"
                              " LEFT JOIN INV_Ubicaciones U ON U.UBI_Clave = A.ACT_Ubicacion"
                              " WHERE NOT EXISTS (SELECT 1 FROM INV_Asigna S WHERE S.INV_Clave = A.ACT_Clave)"
                              " AND A.ACT_Eliminado = ?");
}

// A part of the statement with its values.
struct Parte {
    // Placeholders are matched by position, so text and values have to grow together; adding a
    // condition through agrega keeps them in step.
    QString sql;
    QVariantList valores;
    void agrega(const QString& condicion, const QVariant& valor)
    {
        sql += condicion;
        valores << valor;
    }
    // For a condition with two placeholders, given in the order they stand in the text.
    void agrega(const QString& condicion, const QVariant& a, const QVariant& b)
    {
        sql += condicion;
        valores << a << b;
    }
};

// Upper limits are written as "before the next day", so a moment during the last day still counts:
// up to 31/01 becomes < 01/02. An invalid date gives an empty QVariant.
QVariant diaSiguiente(const QDate& d)
{
    return d.isValid() ? QVariant(d.addDays(1)) : QVariant();
}

// Pairs with UPPER() on the column to ignore case: " silla " becomes %SILLA%. Blank text gives %%,
// which matches any value that is not null.
QString contiene(const QString& texto)
{
    return u'%' + texto.trimmed().toUpper() + u'%';
}

// The filters, in the order the query appends them; `asignados` tells which part gets them.
void agregaFiltros(Parte& p, const Filtros& f, bool asignados)
{
    // Each condition starts with AND because both parts already end in a WHERE clause.
    if (f.eliminados) p.agrega(QStringLiteral(" AND A.ACT_Fecha < ?"), diaSiguiente(f.fechaEliminado));
    // Matches from the start of the account, unlike the contains searches below: "1201 " becomes
    // 1201%.
    if (f.cuenta) p.agrega(QStringLiteral(" AND A.ACT_Cuenta LIKE ?"), f.textoCuenta.trimmed() + u'%');
    // The aliases PER and P exist only in the part with holders; adding these conditions to the
    // other part would make its SQL invalid.
    if (asignados) {
        if (f.usuario) p.agrega(QStringLiteral(" AND PER.CAT_Clave = ?"), f.claveUsuario);
        // P comes from a left join, so this condition, like the department's, drops holders
        // without a department link.
        if (f.direccion) p.agrega(QStringLiteral(" AND P.DYD_ClaveDire = ?"), f.claveDireccion);
        if (f.departamento)
            p.agrega(QStringLiteral(" AND CAST(P.DYD_ClaveDepa AS BIGINT) = ?"), qint64(f.claveDepartamento));
    }
    if (f.grupo) p.agrega(QStringLiteral(" AND A.LIN_Clave = ?"), f.claveGrupo);
    if (f.subgrupo) p.agrega(QStringLiteral(" AND A.SLI_Clave = ?"), f.claveSubgrupo);
    if (f.descripcion) p.agrega(QStringLiteral(" AND UPPER(A.ACT_Descripcion) LIKE ?"), contiene(f.textoDescripcion));
    if (f.clasificacion) p.agrega(QStringLiteral(" AND CLS.CLS_Clave = ?"), f.claveClasificacion);
    if (f.fecha)
        p.agrega(QStringLiteral(" AND A.ACT_Fecha >= ? AND A.ACT_Fecha < ?"), QVariant(f.fechaDesde),
                 diaSiguiente(f.fechaHasta));
    // A location key of 0 or less counts as no choice and the filter is left out, even when its
    // flag is set.
    if (f.ubicacion && f.claveUbicacion > 0) p.agrega(QStringLiteral(" AND A.ACT_Ubicacion = ?"), f.claveUbicacion);
    if (f.fechaCaptura)
        p.agrega(QStringLiteral(" AND A.ACT_FechaCaptura >= ? AND A.ACT_FechaCaptura < ?"), QVariant(f.capturaDesde),
                 diaSiguiente(f.capturaHasta));
    // The searched text applies to one of three columns at a time, so serial, brand and model
    // never combine.
    switch (f.buscado) {
    case TextoBuscado::Serie:
        p.agrega(QStringLiteral(" AND UPPER(A.ACT_Serie) LIKE ?"), contiene(f.textoBuscado));
        break;
    case TextoBuscado::Marca:
        p.agrega(QStringLiteral(" AND UPPER(A.ACT_Marca) LIKE ?"), contiene(f.textoBuscado));
        break;
    case TextoBuscado::Modelo:
        p.agrega(QStringLiteral(" AND UPPER(A.ACT_Modelo) LIKE ?"), contiene(f.textoBuscado));
        break;
    case TextoBuscado::Ninguno:
        break;
    }
    // Has no placeholder, so it goes straight into the text and adds no value.
    if (f.garantia) p.sql += QStringLiteral(" AND A.ACT_Garantia = 1");
}

QString texto(const QVariant& v)
{
    return MenuModulo::NzTexto(v);
}

} // namespace

// Only the company name is put in upper case, so the searched text must be passed in upper case
// already, encoded as UTF-8.
bool EmpresaContiene(const char* buscado)
{
    return GLOBALES::NombreEmpresa().toUpper().contains(QString::fromUtf8(buscado));
}

Sentencia ArmaSentencia(const Filtros& f, Columnas columnas)
{
    // Assets nobody holds take part unless the filters ask for holders.
    const bool conSinAsignar = f.sinAsignar || !(f.asignados || f.direccion || f.usuario || f.departamento);
    // Deleted assets come from the part without holders, since the other one fixes ACT_Eliminado =
    // 0. With no filter both parts are joined; with only asignados the first runs alone; with
    // sinAsignar the second runs alone, whatever holder filters are set.
    const bool soloSinAsignar = f.sinAsignar || f.eliminados;

    Parte asignados{columnasAsignados(columnas), {}};
    agregaFiltros(asignados, f, true);
    // The deleted flag is put in before the filters run because its placeholder stands before
    // theirs.
    Parte sinAsignar{columnasSinAsignar(columnas), {f.eliminados ? 1 : 0}};
    agregaFiltros(sinAsignar, f, false);

    Sentencia s;
    if (!conSinAsignar) {
        s.sql = asignados.sql;
        s.valores = asignados.valores;
    } else if (soloSinAsignar) {
        s.sql = sinAsignar.sql;
        s.valores = sinAsignar.valores;
    } else {
        // The values are joined in the same order as the texts; swapping one without the other
        // would bind them to the wrong conditions. An asset is either held or not, so it can't
        // appear in both parts and UNION ALL loses nothing.
        s.sql = asignados.sql + QStringLiteral(" UNION ALL ") + sinAsignar.sql;
        s.valores = asignados.valores + sinAsignar.valores;
    }
    // The outer select lets one ORDER BY cover either part or both by column name. Ordering by
    // asset first puts the rows of one asset together, which AplicaReglasRejilla needs.
    s.sql = QStringLiteral("SELECT * FROM (") + s.sql + QStringLiteral(") Q ORDER BY ACT_Clave, CAT_Clave");
    return s;
}

// The cells follow the order of the query's first 17 columns. Invalid dates show as empty text,
// and a zero amount as a plain 0 without decimals.
QStringList Renglon::celdas() const
{
    const auto fechaTexto = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    return {QString::number(clave),
            inventario,
            descripcion,
            fechaTexto(fecha),
            marca,
            modelo,
            serie,
            QString::number(empleado),
            responsable,
            direccion,
            departamento,
            resguardo,
            cuenta,
            ubicacion,
            importe.isZero() ? QStringLiteral("0") : printmask::formatoNumero(importe, u"#,##0.00"),
            garantia ? QStringLiteral("1") : QStringLiteral("0"),
            fechaTexto(vigencia)};
}

// Changes the rows in place and returns their total. An asset with several holders keeps its
// amount only on its first row: two rows of asset 15 at 100.00 become 100.00 and 0, and the total
// is 100.00, not 200.00. Only neighbours are compared, by key, so the rows must arrive ordered by
// asset.
Decimal AplicaReglasRejilla(QList<Renglon>& renglones)
{
    Decimal total;
    for (int i = 0; i < renglones.size(); ++i) {
        Renglon& r = renglones[i];
        if (i > 0 && renglones.at(i - 1).clave == r.clave) r.importe = Decimal();
        // An expiry date is kept only for an asset under guarantee.
        if (!r.garantia) r.vigencia = QDate();
        total += r.importe;
    }
    return total;
}

QString TextoTotal(Decimal total)
{
    return printmask::formatoNumero(total, u"#,###,###,###.#0");
}

// Both early returns show their message and leave hayRenglones unset, so the caller can tell that
// there is nothing to show. Errors from the database are not caught here and reach the caller.
Resultado Genera(const Filtros& f)
{
    Resultado r;
    if (f.eliminados && !f.fechaEliminado.isValid()) {
        MsgBox(QStringLiteral("Debe especificar la fecha de eliminacion"), vbInformation);
        return r;
    }
    // Only the grid's columns are asked for; the positions read below follow columnasAsignados.
    const Sentencia s = ArmaSentencia(f, Columnas::Rejilla);
    db::Recordset rs = gCnn.execute(s.sql, s.valores);
    for (; !rs.eof(); rs.moveNext()) {
        Renglon g;
        g.clave = MenuModulo::NzLargo(rs.value(0));
        g.inventario = texto(rs.value(1));
        g.descripcion = texto(rs.value(2));
        g.fecha = MenuModulo::NzFecha(rs.value(3)).date();
        g.marca = texto(rs.value(4));
        g.modelo = texto(rs.value(5));
        g.serie = texto(rs.value(6));
        g.empleado = MenuModulo::NzLargo(rs.value(7));
        g.responsable = texto(rs.value(8));
        g.direccion = texto(rs.value(9));
        g.departamento = texto(rs.value(10));
        // Assets without a holder carry a literal 0 here, which is shown as an empty cell.
        const qint32 resguardo = MenuModulo::NzLargo(rs.value(11));
        g.resguardo = resguardo > 0 ? QString::number(resguardo) : QString();
        g.cuenta = texto(rs.value(12));
        g.ubicacion = texto(rs.value(13));
        g.importe = MenuModulo::NzDecimal(rs.value(14));
        g.garantia = MenuModulo::NzBooleano(rs.value(15));
        g.vigencia = MenuModulo::NzFecha(rs.value(16)).date();
        r.renglones << g;
    }
    if (r.renglones.isEmpty()) {
        MsgBox(QStringLiteral("No existen registros"), vbInformation, kTituloSeleccion);
        return r;
    }
    r.hayRenglones = true;
    // Has to wait until all the rows are read, since each row is compared with the one before it.
    r.total = AplicaReglasRejilla(r.renglones);
    return r;
}

void ImprimeConsulta(const QList<Renglon>& renglones, const TextosFiltro& t, bool eliminados, PrinterControl& p,
                     const QDate& hoy)
{
    // The width sets both the rules and the place of the total line: 170 characters for deleted
    // assets, 130 for the rest.
    const int ancho = eliminados ? 170 : 130;
    const QString regla = QString(ancho, eliminados ? u'-' : u'_');
    p.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
    p.EncabezadoEstandar();
    if (eliminados) p.ConfiguraPagina(-1, 10, 2, 0);
    p.Titulo(QStringLiteral("REPORTE  DE  ACTIVOS al ") + ImpresionCatalogo::FechaTitulo(hoy));
    p.AgregaEncabezado(QStringLiteral(" "));
    p.AgregaEncabezado(QStringLiteral(" CONSULTA: ") + t.direccion + u' ' + t.departamento + u' ' + t.grupo + u' ' +
                       t.subgrupo + u' ' + t.usuario + u' ' + t.descripcion);
    // A blank classification is printed as TODAS, so the heading still says what was consulted.
    p.AgregaEncabezado(QStringLiteral(" CLASIFICACION: ") +
                       (t.clasificacion.trimmed().isEmpty() ? QStringLiteral("TODAS") : t.clasificacion));
    p.AgregaEncabezado(regla);
    if (eliminados)
        p.AgregaEncabezado(QStringLiteral(
            "   Clave No. Invt.        Descripción                             Eliminado    Marca              Modelo  "
            "           Serie             Cuenta Contab.      Importe        "));
    else
        p.AgregaEncabezado(
            QStringLiteral("   Clave No. Invt.       Descripción                        Marca              "
                           "Modelo               Serie                         "));
    p.AgregaEncabezado(
        QStringLiteral("   No. Emp  Nombre                      Dirección              Deptartamento        "
                       "  No. Resg. Cuenta Contab.     Importe        "));
    p.AgregaEncabezado(QStringLiteral("   Ubicación").leftJustified(130));
    p.AgregaEncabezado(regla);

    // Needs a logo path in the parameters and a company name that doesn't contain the given text.
    const bool logo = !Parametros.EMP_Logotipo.trimmed().isEmpty() && !EmpresaContiene("ZORUMAS DE VELASMO");
    int paginaLogo = 0;
    Decimal total;
    for (const Renglon& r : renglones) {
        // The logo heads each page once, at its first row.
        if (logo && p.Pagina() != paginaLogo) {
            paginaLogo = p.Pagina();
            p.Imagen(Parametros.EMP_Logotipo, 1.5f, 0, 1.5f, 1.5f, true);
        }
        if (eliminados) {
            // A deleted asset takes one line, without holder or location. The backslashes belong
            // to the print mask, which is why the masks are raw strings.
            p.ImprimeUsing(
                QStringLiteral(
                    R"(  ###### \              \ \                                     \ \          \ \                \ \                \ \               \ \                 \ ###,###,###.#0 )"),
                r.clave, r.inventario, r.descripcion,
                r.fecha.isValid() ? r.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(), r.marca, r.modelo,
                r.serie, r.cuenta, r.importe);
        } else {
            QString direccion = r.direccion;
            // Drops the 10 characters of the prefix to save width: "DIRECCION GENERAL" prints as
            // "GENERAL", while "SIN DIRECCION" doesn't start with it and stays whole.
            if (direccion.startsWith(QLatin1String("DIRECCION "))) direccion = direccion.mid(10);
            p.ImprimeUsing(
                QStringLiteral(
                    R"(  ###### \              \\                                \ \                \ \                  \ \                  \          )"),
                r.clave, r.inventario, r.descripcion, r.marca, r.modelo, r.serie);
            // Second of the asset's three lines: the holder, then the account and the amount. The
            // location follows on its own line, and a dashed rule closes the asset.
            p.ImprimeUsing(
                QStringLiteral(
                    R"(     #####  \                         \ \                    \ \                    \ ########  \                \ ###,###,###.#0 )"),
                r.empleado, r.responsable, direccion, r.departamento, r.resguardo, r.cuenta, r.importe);
            p.ImprimeUsing(QStringLiteral(R"(   \                                      \)").leftJustified(130),
                           r.ubicacion);
            p.ImprimeLinea(QString(130, u'-'));
        }
        // Adds the amounts as they stand in the rows, so rows that have been through
        // AplicaReglasRejilla count a shared asset once.
        total += r.importe;
    }
    p.ImprimeLinea(QStringLiteral(" "));
    // The total's mask is 22 characters long, so the padding ends it at the report's width: 130 -
    // 22 = 108 spaces, or 148 for deleted assets.
    p.ImprimeUsing(QString(ancho - 22, u' ') + QStringLiteral("Total  ###,###,###.#0 "), total);
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(QStringLiteral(" "));
    // Counts rows, not assets: an asset with two holders adds 2.
    p.ImprimeLinea(QStringLiteral("TOTAL DE REGISTROS: ") + QString::number(renglones.size()));
    p.SaltoPagina();
    p.FinReporte();
}

} // namespace talvero::ConsultaActivos
