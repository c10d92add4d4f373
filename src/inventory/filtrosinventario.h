// What the filter panel of the stock report windows hands to a report (ReporteInventarios,
// Kardex, ReportePuntoReorden, ResumenInventario, ListadoTomaInvFisico), and the pieces the
// reports share: typed lists turned into conditions (the normalised list written back), the
// user's warehouse check, the grouping's order, and the catalogue descriptions of the group
// headings. Every value the user typed reaches the SQL through SQL::CondicionRangos, which
// writes numbers and quoted texts itself.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include <functional>

namespace talvero {
class PrinterControl;
}
namespace talvero::db {
class Recordset;
}

namespace talvero::Inventario {

// The panel's values. The list boxes hold what the user typed (single keys, ranges with "-",
// items separated by ","); a report writes the normalised list back into them.
struct FiltrosReporte {
    QString almacenes, productos, generos, lineas, agrupadores, sublineas, ssublineas, sssublineas, ubicaciones,
        proveedores;
    QDate fechaCorte;        // the stock date
    QDate fechaDel, fechaAl; // the range (Kardex, ResumenInventario)
    bool conExistencia = true, sinExistencia = false, negativos = false;
    bool alfabetico = true; // else "Numérico"
    int agrupacion = 0;     // the ticked grouping box (its index)
    int valuacion = 1;   // ReporteInventarios: 0 "Sin Costo", 1 "Costo Promedio", 2 "Ultima Compra", 3 "Precio Venta"
    int prueba = 8;      // ReportePuntoReorden: 0 "> Máximo" ... 8 "< P. Reorden"
    QDateTime impresion; // the moment a heading shows as printed (now when not set)
};

// Groupings of the report panels (boxes Check2(0) to Check2(8)).
enum Agrupacion : int {
    kPorProducto = 0,
    kPorAgrupador,
    kPorGenero,
    kPorProveedor,
    kPorLinea,
    kPorSublinea,
    kPorSSublinea,
    kPorSSSublinea,
    kPorUbicacion,
};

// Appends the list's condition on `columna` to `condicion` (joined with " AND ") and writes the
// normalised list back into it. texto: the values are quoted texts, else numbers.
void AgregaCondicion(QString& condicion, const QString& columna, QString& lista, bool texto = false);

// The warehouses a report reads, checked against the user's: a user bound to a warehouse may
// only name that one (an empty list becomes it); any other is refused with the message of
// MenuModulo::ValidaAlmacenUsuario. The list is written back normalised.
bool ValidaAlmacenes(QString& lista);

// The conditions on the product catalogue every stock report shares (products, genres, lines,
// groupers, sub-levels, locations), appended to `donde`, and the supplier list: either on the
// product's suppliers (INV_ProveedorProducto, the condition on "PP.PRO_Clave" is returned for
// ColumnaProveedor) or on the supplier's product code (PRD_CodigoProveedor).
enum class FiltroProveedor { DelProducto, CodigoDelProveedor };
QString CondicionesCatalogo(FiltrosReporte& f, QString& donde, FiltroProveedor proveedor);

// The product's supplier as the reports group by it: the lowest of its suppliers (of those the
// list names), 0 when it has none, so a product of several suppliers prints once.
QString ColumnaProveedor(const QString& condicionProveedor = {});

// The statement of the reports of the stock at a date (stock report, reorder point, count
// sheets): one row per product and warehouse with a kardex line on or before the cut date, and
// one (warehouse 0, no stock) per product without any, with the classification columns,
// PRD_Ubicacion, UNI_Descripcion, EXI_ExistenciaActual, EXI_CostoActual, PRO_Clave, ALM_Clave
// and the extra columns; filtered by the panel's lists and `condicion` (on the subquery's
// INV_Kardex.EXI_ExistenciaActual and the product's columns), ordered by warehouse, grouping
// and the panel's order.
db::Recordset ConsultaExistenciaAFecha(FiltrosReporte& f, FiltroProveedor proveedor, const QString& columnasExtra,
                                       const QString& condicion);

// Starts a report's job: company heading, title, heading lines repeated on every page, and the
// line skipped under them.
void IniciaImpresion(const QString& titulo, const QStringList& encabezados);

// The four classification keys of a report row (levels not used read 0), the first level of
// four whose key differs from the current ones (-1: none; only the levels the company uses
// count), and a level's heading text: its description, or the not-found text and its key.
using ClavesNivel = std::array<qlonglong, 4>;
inline constexpr ClavesNivel kNivelesIniciales{9999, 0, 0, 0};
ClavesNivel LeeNiveles(const db::Recordset& rs);
int NivelQueRompe(const ClavesNivel& fila, const ClavesNivel& actuales);

// The keys of a report's open groups: grouper, genre and supplier start at 0, 0 and 999999 (so
// a first supplier always heads its group), the levels at 9999, 0, 0, 0.
struct GruposAbiertos {
    qlonglong agrupador = 0, genero = 0, proveedor = 999999;
    ClavesNivel niveles = kNivelesIniciales;

    // The key of the grouper, genre or supplier group when the grouping is one of those.
    qlonglong* Clave(int agrupacion);
    // The row's key for such a grouping.
    static qlonglong ClaveDeFila(const db::Recordset& rs, int agrupacion);
    static bool EsNivel(int agrupacion) { return agrupacion >= kPorLinea && agrupacion <= kPorSSSublinea; }
    // The total label of a grouper, genre or supplier group.
    static QString EtiquetaTotal(int agrupacion);
};

// The stock condition of the panel's three boxes on a stock column that is Null for a product
// without stock at the date: empty when none is ticked.
QString CondicionExistencia(const FiltrosReporte& f, const QString& columna);

// What a grouping adds to the ORDER BY (" AGP_Clave," ... " PRD_Ubicacion,"; nothing for the
// product grouping), over the output columns the reports select.
QString OrdenAgrupacion(int agrupacion);

// The columns the reports select for a product's classification: the levels a product does not
// use read as 0.
QString ColumnasClasificacion();

// Whether the company uses a classification level (1 line ... 4 sub-sub-sub-line; the line always
// counts as used by the reports' breaks). Its name is Parametros.NombreNivelProducto.
bool UsaNivel(int nivel);

// Descriptions of the group headings, each read once per report.
class Catalogos {
public:
    std::optional<QString> Agrupador(qlonglong clave);
    std::optional<QString> Genero(qlonglong clave);
    std::optional<QString> Proveedor(qlonglong clave);
    std::optional<QString> Almacen(qlonglong clave);
    // The level's description under its parents (nivel 1 to 4, claves from the line down).
    std::optional<QString> Nivel(int nivel, qlonglong linea, qlonglong sub, qlonglong subsub, qlonglong subsubsub);
    std::optional<QString> OrigenDestino(qlonglong clave);
    // The heading of a grouper, genre or supplier group: its description or the not-found text
    // and the key.
    QString Grupo(int agrupacion, qlonglong clave);
    // The heading of a classification level (0 line ... 3 sub-sub-sub-line) under its parents.
    QString TextoNivel(int nivel, const ClavesNivel& claves);

private:
    std::optional<QString> busca(const QString& sql, const QVariantList& valores);
    QHash<QString, std::optional<QString>> cache_;
};

// What a report holds while it prints: the panel's values, the catalogue descriptions and its
// open groups. Recorre prints every row (until the user cancels the printout), then the
// report's close unless cancelled, and ends the job.
class ImpresionReporte {
protected:
    explicit ImpresionReporte(FiltrosReporte& filtros);
    void Recorre(db::Recordset& rs, const std::function<void(const db::Recordset&)>& renglon,
                 const std::function<void()>& cierre);
    // A report over `rs`: with no row, the clerk is told (`sinFilas`, under `titulo` with the icon
    // `estilo`) and false; otherwise `encabeza` prints the heading, then the rows and `cierre` go
    // as Recorre takes them, and true.
    struct SinFilas {
        QString mensaje;
        int estilo;
        QString titulo;
    };
    bool ImprimeFilas(db::Recordset& rs, const SinFilas& sinFilas, const std::function<void()>& encabeza,
                      const std::function<void(const db::Recordset&)>& renglon, const std::function<void()>& cierre);

    PrinterControl& p_;
    FiltrosReporte& f_;
    Catalogos cat_;
    GruposAbiertos g_;
};

} // namespace talvero::Inventario
