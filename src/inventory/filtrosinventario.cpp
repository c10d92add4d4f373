// The shared pieces of the stock reports' filters.
#include "inventory/filtrosinventario.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existenciafecha.h"
#include "inventory/impresion.h"

#include <QStringList>

#include <iterator>

namespace talvero::Inventario {

// A blank list adds no condition, so an untouched box filters nothing. Otherwise
// SQL::CondicionRangos extends condicion in place and its answer replaces the typed list.
void AgregaCondicion(QString& condicion, const QString& columna, QString& lista, bool texto)
{
    if (lista.trimmed().isEmpty()) {
        lista.clear();
        return;
    }
    lista = SQL::CondicionRangos(condicion, columna, lista, texto);
}

// Both ends of each item are compared with the user's warehouse: for a user bound to 3, "3"
// passes, "3-5" stops at the 5, and an empty list becomes "3". With gAlmacenUsuario 0 the user is
// bound to none and the list is only normalised.
bool ValidaAlmacenes(QString& lista)
{
    QString sinUso;
    if (!lista.trimmed().isEmpty()) lista = SQL::CondicionRangos(sinUso, QStringLiteral("ALM_Clave"), lista, false);
    if (gAlmacenUsuario == 0) return true;
    if (lista.trimmed().isEmpty()) {
        lista = QString::number(gAlmacenUsuario);
        return true;
    }
    for (const QString& item : lista.split(u',', Qt::SkipEmptyParts)) {
        const QStringList extremos = item.split(u'-');
        for (const QString& e : extremos) {
            const qint16 almacen = MenuModulo::ValEntero(e);
            if (almacen != gAlmacenUsuario) return MenuModulo::ValidaAlmacenUsuario(almacen ? almacen : -1);
        }
    }
    return true;
}

// The returned condition names the alias PP, so it is valid only in a subquery that declares it.
// It is empty when no supplier was typed or when the supplier's product code is filtered.
QString CondicionesCatalogo(FiltrosReporte& f, QString& donde, FiltroProveedor proveedor)
{
    AgregaCondicion(donde, QStringLiteral("GEN_Producto.PRD_Codigo"), f.productos, !Parametros.EMP_TipoCodigoProducto);
    AgregaCondicion(donde, QStringLiteral("GEN_Producto.TIP_Clave"), f.generos);
    AgregaCondicion(donde, QStringLiteral("GEN_Producto.LIN_Clave"), f.lineas);
    AgregaCondicion(donde, QStringLiteral("GEN_Producto.AGP_Clave"), f.agrupadores);
    // A sub-level can be Null; through COALESCE a typed 0 finds the products without one, matching
    // the 0 that ColumnasClasificacion selects for them.
    AgregaCondicion(donde, QStringLiteral("COALESCE(GEN_Producto.SLI_Clave, 0)"), f.sublineas);
    AgregaCondicion(donde, QStringLiteral("COALESCE(GEN_Producto.SSL_Clave, 0)"), f.ssublineas);
    AgregaCondicion(donde, QStringLiteral("COALESCE(GEN_Producto.SSS_Clave, 0)"), f.sssublineas);
    AgregaCondicion(donde, QStringLiteral("GEN_Producto.PRD_Ubicacion"), f.ubicaciones, true);
    if (proveedor == FiltroProveedor::CodigoDelProveedor) {
        AgregaCondicion(donde, QStringLiteral("GEN_Producto.PRD_CodigoProveedor"), f.proveedores, true);
        return {};
    }
    // Suppliers are tested with EXISTS because a join would return a product of suppliers 3 and 8
    // twice when the list names both.
    QString condicion;
    AgregaCondicion(condicion, QStringLiteral("PP.PRO_Clave"), f.proveedores);
    if (!condicion.isEmpty())
        donde += (donde.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                 QStringLiteral("EXISTS (SELECT 1 FROM INV_ProveedorProducto PP WHERE PP.PRD_Codigo = "
                                "GEN_Producto.PRD_Codigo AND %1)")
                     .arg(condicion);
    return condicion;
}

// Takes the condition CondicionesCatalogo returned for the same filters. If a product has
// suppliers 3 and 8 and the list names only 8, the minimum is 8; without the condition the row
// would be grouped under 3.
QString ColumnaProveedor(const QString& condicionProveedor)
{
    return QStringLiteral("COALESCE((SELECT MIN(PP.PRO_Clave) FROM INV_ProveedorProducto PP WHERE PP.PRD_Codigo = "
                          "GEN_Producto.PRD_Codigo%1), 0) AS PRO_Clave")
        .arg(condicionProveedor.isEmpty() ? QString() : QStringLiteral(" AND ") + condicionProveedor);
}

// CondicionesCatalogo has to run before the SELECT is put together, since ColumnaProveedor needs
// the supplier condition it returns. condicion is joined with AND as it stands, so one holding an
// OR must bring its own parentheses, as CondicionExistencia's does.
db::Recordset ConsultaExistenciaAFecha(FiltrosReporte& f, FiltroProveedor proveedor, const QString& columnasExtra,
                                       const QString& condicion)
{
    QString donde, almacen;
    const QString condicionProveedor = CondicionesCatalogo(f, donde, proveedor);
    // The warehouse list goes to the stock subquery; in the outer WHERE it would drop the products
    // without stock that the LEFT JOIN keeps, whose warehouse is Null there.
    AgregaCondicion(almacen, QString::fromLatin1(kColumnaAlmacen), f.almacenes);
    if (!condicion.isEmpty()) donde += (donde.isEmpty() ? QString() : QStringLiteral(" AND ")) + condicion;
    const Subconsulta sub = ExistenciaAFechaSubconsulta(gCnn.dialect(), gEmpClave, f.fechaCorte, almacen);
    // The pieces bring their own commas: grouped by genre in alphabetical order, the statement
    // ends in ORDER BY ALM_Clave, TIP_Clave, PRD_Descripcion, PRD_Codigo. Products without stock
    // sort under warehouse 0.
    const QString sql =
        QStringLiteral(
            "SELECT GEN_Producto.PRD_Codigo AS PRD_Codigo, GEN_Producto.PRD_Descripcion AS PRD_Descripcion, ") +
        ColumnasClasificacion() +
        QStringLiteral(
            ", GEN_Producto.PRD_Ubicacion AS PRD_Ubicacion, COALESCE(U.UNI_Descripcion, '') AS UNI_Descripcion, "
            "COALESCE(INV_Kardex.EXI_ExistenciaActual, 0) AS EXI_ExistenciaActual, "
            "COALESCE(INV_Kardex.EXI_CostoActual, 0) AS EXI_CostoActual, ") +
        ColumnaProveedor(condicionProveedor) + QStringLiteral(", COALESCE(INV_Kardex.ALM_Clave, 0) AS ALM_Clave") +
        (columnasExtra.isEmpty() ? QString() : QStringLiteral(", ") + columnasExtra) +
        QStringLiteral(" FROM GEN_Producto LEFT JOIN GEN_Unidad U ON U.UNI_Clave = GEN_Producto.PRD_UnidadCompra "
                       "LEFT JOIN ") +
        sub.sql + QStringLiteral(" ON GEN_Producto.PRD_Codigo = INV_Kardex.PRD_Codigo") +
        (donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde) + QStringLiteral(" ORDER BY ALM_Clave,") +
        OrdenAgrupacion(f.agrupacion) +
        (f.alfabetico ? QStringLiteral(" PRD_Descripcion, PRD_Codigo") : QStringLiteral(" PRD_Codigo"));
    return gCnn.execute(sql, sub.valores);
}

void IniciaImpresion(const QString& titulo, const QStringList& encabezados)
{
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(titulo);
    for (const QString& e : encabezados)
        p.AgregaEncabezado(e);
    p.SaltaLineas(1);
}

ClavesNivel LeeNiveles(const db::Recordset& rs)
{
    return {rs.value(QStringLiteral("LIN_Clave")).toLongLong(), rs.value(QStringLiteral("SLI_Clave")).toLongLong(),
            rs.value(QStringLiteral("SSL_Clave")).toLongLong(), rs.value(QStringLiteral("SSS_Clave")).toLongLong()};
}

// Looks from the line down and stops at the first difference. Against {5, 1, 0, 0}, a row {5, 2,
// 0, 0} gives 1 when the company uses sub-lines and -1 when it does not. From kNivelesIniciales a
// first row breaks at 0 unless its line is 9999.
int NivelQueRompe(const ClavesNivel& fila, const ClavesNivel& actuales)
{
    for (int n = 0; n < 4; ++n)
        if ((n == 0 || UsaNivel(n + 1)) && fila[size_t(n)] != actuales[size_t(n)]) return n;
    return -1;
}

// Points into this object, so the caller can both compare and replace the open group's key. It is
// null for the product, level and location groupings, so test it first.
qlonglong* GruposAbiertos::Clave(int agrupacion)
{
    switch (agrupacion) {
    case kPorAgrupador:
        return &agrupador;
    case kPorGenero:
        return &genero;
    case kPorProveedor:
        return &proveedor;
    default:
        return nullptr;
    }
}

// The grouping's number is the index, so the names follow the enum from kPorAgrupador (1) to
// kPorProveedor (3). The range test keeps other groupings out of the array; they give 0.
qlonglong GruposAbiertos::ClaveDeFila(const db::Recordset& rs, int agrupacion)
{
    static const char* const columna[] = {"", "AGP_Clave", "TIP_Clave", "PRO_Clave"};
    return agrupacion >= kPorAgrupador && agrupacion <= kPorProveedor
               ? rs.value(QLatin1String(columna[agrupacion])).toLongLong()
               : 0;
}

QString GruposAbiertos::EtiquetaTotal(int agrupacion)
{
    switch (agrupacion) {
    case kPorAgrupador:
        return QStringLiteral("Total Agrupador ");
    case kPorGenero:
        return QStringLiteral("Total Género ");
    default:
        return QStringLiteral("Total Proveedor ");
    }
}

// Each ticked box adds an alternative; the first opens the outer parenthesis that the end closes.
// Stock and negatives together give ((col > 0 ) OR (col < 0 )), which can be joined with AND to
// other conditions.
QString CondicionExistencia(const FiltrosReporte& f, const QString& columna)
{
    QString c;
    if (f.conExistencia) c = QStringLiteral(" ((%1 > 0 )").arg(columna);
    if (f.sinExistencia)
        c += c.isEmpty() ? QStringLiteral(" ((%1 = 0 OR %1 IS NULL) ").arg(columna)
                         : QStringLiteral(" OR (%1 = 0 OR %1 IS NULL) ").arg(columna);
    if (f.negativos)
        c += c.isEmpty() ? QStringLiteral(" ((%1 < 0 )").arg(columna) : QStringLiteral(" OR (%1 < 0 )").arg(columna);
    if (!c.isEmpty()) c += u')';
    return c;
}

QString OrdenAgrupacion(int agrupacion)
{
    // Each grouping's columns, from kPorProducto (none) to kPorUbicacion; a sub-level is ordered
    // under the levels above it.
    static const char* const kOrden[] = {"",
                                         " AGP_Clave,",
                                         " TIP_Clave,",
                                         " PRO_Clave,",
                                         " LIN_Clave,",
                                         " LIN_Clave, SLI_Clave,",
                                         " LIN_Clave, SLI_Clave, SSL_Clave,",
                                         " LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave,",
                                         " PRD_Ubicacion,"};
    // Ties the table to the enum: a grouping inserted before kPorUbicacion without its own text
    // stops the build instead of shifting the texts after it.
    static_assert(std::size(kOrden) == kPorUbicacion + 1);
    return agrupacion >= 0 && agrupacion <= kPorUbicacion ? QString::fromLatin1(kOrden[agrupacion]) : QString();
}

// OrdenAgrupacion, LeeNiveles and ClaveDeFila rely on these aliases by name, so renaming one means
// changing it there too.
QString ColumnasClasificacion()
{
    return QStringLiteral(
        "GEN_Producto.AGP_Clave AS AGP_Clave, GEN_Producto.TIP_Clave AS TIP_Clave, "
        "GEN_Producto.LIN_Clave AS LIN_Clave, COALESCE(GEN_Producto.SLI_Clave, 0) AS SLI_Clave, "
        "COALESCE(GEN_Producto.SSL_Clave, 0) AS SSL_Clave, COALESCE(GEN_Producto.SSS_Clave, 0) AS SSS_Clave");
}

bool UsaNivel(int nivel)
{
    switch (nivel) {
    case 1:
        return true;
    case 2:
        return Parametros.EMP_Slinea;
    case 3:
        return Parametros.EMP_SSlinea;
    default:
        return Parametros.EMP_SSSlinea;
    }
}

std::optional<QString> Catalogos::busca(const QString& sql, const QVariantList& valores)
{
    QString llave = sql;
    for (const QVariant& v : valores)
        llave += u'|' + v.toString();
    const auto it = cache_.constFind(llave);
    if (it != cache_.cend()) return *it;
    db::Recordset rs = gCnn.execute(sql, valores);
    const std::optional<QString> r = rs.eof() ? std::nullopt : std::optional<QString>(MenuModulo::NzTexto(rs.value(0)));
    cache_.insert(llave, r);
    return r;
}

std::optional<QString> Catalogos::Agrupador(qlonglong clave)
{
    return busca(QStringLiteral("SELECT AGP_Descripcion FROM GEN_AgrupadorProducto WHERE AGP_Clave = ?"), {clave});
}

std::optional<QString> Catalogos::Genero(qlonglong clave)
{
    return busca(QStringLiteral("SELECT TIP_Descripcion FROM GEN_TipoProducto WHERE TIP_Clave = ?"), {clave});
}

std::optional<QString> Catalogos::Proveedor(qlonglong clave)
{
    return busca(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
}

std::optional<QString> Catalogos::Almacen(qlonglong clave)
{
    return busca(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? AND ALM_Clave = ?"),
                 {gEmpClave, clave});
}

std::optional<QString> Catalogos::OrigenDestino(qlonglong clave)
{
    return busca(QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {clave});
}

QString Catalogos::Grupo(int agrupacion, qlonglong clave)
{
    switch (agrupacion) {
    case kPorAgrupador:
        return Agrupador(clave).value_or(QStringLiteral("** No Existe Agrupador ** ") + QString::number(clave));
    case kPorGenero:
        return Genero(clave).value_or(QStringLiteral("** No Existe Género ** ") + QString::number(clave));
    default:
        return Proveedor(clave).value_or(QStringLiteral("** No Existe Proveedor ** ") + QString::number(clave));
    }
}

// nivel indexes both arrays and must be 0 to 3, while Nivel counts from 1: nivel 1 with keys {5,
// 3, 0, 0} asks for level 2, and a not-found text ends in 3.
QString Catalogos::TextoNivel(int nivel, const ClavesNivel& k)
{
    static const char* const noExiste[4] = {"** No Existe SubsubLinea ** ", "** No Existe SubsubLinea ** ",
                                            "** No Existe SubsubLinea ** ", "** No Existe SubsubsubLinea ** "};
    return Nivel(nivel + 1, k[0], k[1], k[2], k[3])
        .value_or(QString::fromLatin1(noExiste[nivel]) + QString::number(k[size_t(nivel)]));
}

std::optional<QString> Catalogos::Nivel(int nivel, qlonglong linea, qlonglong sub, qlonglong subsub,
                                        qlonglong subsubsub)
{
    switch (nivel) {
    case 1:
        return busca(QStringLiteral("SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = ?"), {linea});
    case 2:
        return busca(QStringLiteral("SELECT SLI_Descripcion FROM GEN_SubLinea WHERE SLI_Clave = ? AND LIN_Clave = ?"),
                     {sub, linea});
    case 3:
        return busca(QStringLiteral("SELECT SSL_Descripcion FROM GEN_SubSubLinea WHERE SSL_Clave = ? AND SLI_Clave = ? "
                                    "AND LIN_Clave = ?"),
                     {subsub, sub, linea});
    default:
        return busca(
            QStringLiteral("SELECT SSS_Descripcion FROM GEN_SubSubSubLinea WHERE SSS_Clave = ? AND SSL_Clave = ? "
                           "AND SLI_Clave = ? AND LIN_Clave = ?"),
            {subsubsub, subsub, sub, linea});
    }
}

ImpresionReporte::ImpresionReporte(FiltrosReporte& filtros) : p_(sPrinter()), f_(filtros) {}

// Cancelling is looked at before each row, so a row once begun is finished, and FinReporte closes
// the job in either case. cierre may be empty; renglon may not, as it is called without a test.
void ImpresionReporte::Recorre(db::Recordset& rs, const std::function<void(const db::Recordset&)>& renglon,
                               const std::function<void()>& cierre)
{
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext())
        renglon(rs);
    if (!p_.Cancelado() && cierre) cierre();
    p_.FinReporte();
}

// Rows are tested before encabeza so that an empty report starts no job. encabeza must open the
// job that Recorre ends. A printout cancelled halfway still returns true.
bool ImpresionReporte::ImprimeFilas(db::Recordset& rs, const SinFilas& sinFilas, const std::function<void()>& encabeza,
                                    const std::function<void(const db::Recordset&)>& renglon,
                                    const std::function<void()>& cierre)
{
    if (rs.eof()) {
        MsgBox(sinFilas.mensaje, sinFilas.estilo, sinFilas.titulo);
        return false;
    }
    encabeza();
    Recorre(rs, renglon, cierre);
    return true;
}

} // namespace talvero::Inventario
