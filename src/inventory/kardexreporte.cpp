// Kardex: the kardex lines of the selected products over a date range, by warehouse, each
// product closed by its entry and exit totals.
#include "inventory/reportes.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/impresion.h"
#include "inventory/posicion.h"

#include <array>

namespace talvero::Inventario {

namespace {

// Prints the stock movements of a date range, read by one query ordered by warehouse, group,
// product and sequence number. ImprimeFilas drives the run through three callbacks: headings, one
// call of renglon for each row, and totales at the end to close the last product. renglon compares
// the row with the warehouse, group and product held in the fields, closes what has ended, opens
// what begins, prints the movement and adds it to the product's sums. The breaks look only at the
// previous row, so they depend on the query's order.
class ReporteKardex : ImpresionReporte {
public:
    explicit ReporteKardex(FiltrosReporte& f) : ImpresionReporte(f) {}

    // Returns false without querying when ValidaAlmacenes refuses the warehouse box; otherwise the
    // result is that of ImprimeFilas, which also receives the message for an empty result.
    bool imprime()
    {
        if (!ValidaAlmacenes(f_.almacenes)) return false;
        QString donde = QStringLiteral("K.EMP_Clave = ? AND K.KAR_Fecha >= ? AND K.KAR_Fecha < ?");
        CondicionesCatalogo(f_, donde, FiltroProveedor::CodigoDelProveedor);
        // A box whose numeric value is 0, such as a blank one, adds no condition, so the listing
        // covers every warehouse.
        if (MenuModulo::ValLargo(f_.almacenes.trimmed()) != 0)
            AgregaCondicion(donde, QStringLiteral("K.ALM_Clave"), f_.almacenes);
        // ALM_Clave leads the order because renglon treats a change of warehouse as the outermost
        // break. PRD_Codigo closes the sort even when descriptions come first: two products
        // sharing a description would otherwise mix their rows, and each switch between them would
        // print a new heading and partial totals. KAR_Consecutivo then keeps each product's
        // movements in sequence.
        const QString sql =
            QStringLiteral(
                "SELECT GEN_Producto.PRD_Codigo AS PRD_Codigo, GEN_Producto.PRD_Descripcion AS PRD_Descripcion, ") +
            ColumnasClasificacion() + QStringLiteral(", GEN_Producto.PRD_Ubicacion AS PRD_Ubicacion, ") +
            ColumnaProveedor() +
            QStringLiteral(
                ", K.ALM_Clave AS ALM_Clave, K.KAR_Consecutivo AS KAR_Consecutivo, K.KAR_Fecha, K.KAR_Folio, "
                "K.KAR_Tipo, K.TOD_Clave, K.KAR_Observacion, K.KAR_Cantidad, K.KAR_Importe, K.KAR_Existencia, "
                "K.KAR_Costo, K.KAR_VendidoOCompradoA FROM GEN_Producto INNER JOIN INV_Kardex K ON "
                "GEN_Producto.PRD_Codigo = K.PRD_Codigo WHERE ") +
            donde + QStringLiteral(" ORDER BY ALM_Clave,") + OrdenAgrupacion(f_.agrupacion) +
            (f_.alfabetico ? QStringLiteral(" PRD_Descripcion,") : QStringLiteral(" PRD_Codigo,")) +
            QStringLiteral(" PRD_Codigo, KAR_Consecutivo");
        // The values bind in the order of the three question marks in donde. The upper bound is
        // exclusive and one day later, so movements at any hour of the last day count: a range
        // ending on 31/03 takes rows before 01/04 00:00.
        db::Recordset rs = gCnn.execute(
            sql, {gEmpClave, QDateTime(f_.fechaDel, QTime(0, 0)), QDateTime(f_.fechaAl.addDays(1), QTime(0, 0))});
        return ImprimeFilas(
            rs, {QString::fromUtf8(kSinRegistros), vbCritical, QStringLiteral("ERROR FACTURAS")},
            [this] { encabezados(); }, [this](const db::Recordset& r) { renglon(r); }, [this] { totales(); });
    }

private:
    qlonglong almacen_ = 0;
    bool hayAlmacen_ = false;
    QString producto_;
    // Sums of the product in progress. Exits accumulate here with their stored sign, although
    // their printed lines show the quantity negated.
    Decimal unidadesEntrada_, unidadesSalida_, importeEntrada_, importeSalida_;
    QString origen_;

    void encabezados()
    {
        IniciaImpresion(
            QStringLiteral("K A R D E X"),
            {QStringLiteral("MOVIMIENTOS DEL ") + f_.fechaDel.toString(QStringLiteral("dd/MM/yyyy")) +
                 QStringLiteral(" AL ") + f_.fechaAl.toString(QStringLiteral("dd/MM/yyyy")),
             QStringLiteral(
                 "                                                                                                                 Existencia      Costo "),
             QStringLiteral(
                 " Folio     Fecha         Origen/Destino         Tipo de Movimiento       Unidades         Costo       Importe      Actual      Promedio"),
             QString(135, u'-')});
    }

    // Closes the product in progress. The sums return to zero even when nothing prints, so calling
    // this twice in a row is harmless: the second call finds zero units and prints nothing.
    // renglon relies on that when a warehouse change and a group break fall on the same row.
    void totales()
    {
        if (!(unidadesEntrada_ + unidadesSalida_).isZero()) {
            p_.ImprimeLinea(QString());
            p_.ImprimeUsing(
                EsEntero(unidadesEntrada_)
                    ? QStringLiteral(
                          "                                                 \\                            \\ ###,###,##0 Entradas    ##,###,##0 Salidas")
                    : QStringLiteral(
                          "                                                 \\                            \\ ###,###.##0 Entradas    ##,###.##0 Salidas"),
                QStringLiteral("Total Producto "), unidadesEntrada_, unidadesSalida_);
            p_.ImprimeUsing(
                QStringLiteral(
                    "                                                                              ##,###,###.#0          ##,###,###.#0        "),
                importeEntrada_, importeSalida_);
        }
        unidadesEntrada_ = unidadesSalida_ = importeEntrada_ = importeSalida_ = Decimal();
    }

    void encabezadoProducto(const db::Recordset& rs)
    {
        p_.SaltaLineas(1);
        p_.ImprimeUsing(
            QStringLiteral(
                "Producto : \\                                                                                                        \\ "),
            NormalizaCodigo(rs.value(QStringLiteral("PRD_Codigo")).toString()) + u' ' +
                rs.value(QStringLiteral("PRD_Descripcion")).toString());
        p_.SaltaLineas(1);
    }

    void encabezadoGrupo(const QString& t)
    {
        p_.SaltaLineas(1);
        p_.ImprimeLinea(t);
        p_.SaltaLineas(1);
    }

    // The group break of the grouping in force; true when a heading printed.
    bool rompeGrupo(const db::Recordset& rs)
    {
        // Clave gives a pointer to the open key for groupings by a single key, and null for the
        // others, which are then handled as product levels or as no grouping. The old product's
        // totals must print before the key changes and the new heading appears.
        if (qlonglong* actual = g_.Clave(f_.agrupacion)) {
            const qlonglong clave = GruposAbiertos::ClaveDeFila(rs, f_.agrupacion);
            if (clave == *actual) return false;
            totales();
            *actual = clave;
            encabezadoGrupo(cat_.Grupo(f_.agrupacion, clave));
            return true;
        }
        if (!GruposAbiertos::EsNivel(f_.agrupacion)) return false;
        const ClavesNivel fila = LeeNiveles(rs);
        const int rompe = NivelQueRompe(fila, g_.niveles);
        if (rompe < 0) return false;
        totales();
        // A break at one level also reopens the levels below it. If the second level changes
        // (rompe = 1), levels 1, 2 and 3 take the new row's keys and print headings, while level 0
        // stays open. UsaNivel counts from 1, hence n + 1; level 0 is not tested because it is
        // always handled.
        for (int n = rompe; n < 4; ++n) {
            if (n > 0 && !UsaNivel(n + 1)) continue;
            g_.niveles[size_t(n)] = fila[size_t(n)];
            encabezadoGrupo(cat_.TextoNivel(n, fila));
        }
        return true;
    }

    // Handles breaks from the outside in, warehouse, group, product, before touching the sums, so
    // a row is never added to the product that precedes it.
    void renglon(const db::Recordset& rs)
    {
        const qlonglong alm = rs.value(QStringLiteral("ALM_Clave")).toLongLong();
        // hayAlmacen_ marks whether a warehouse is already open; without it, a first row with key
        // 0 would match the initial almacen_ and print no warehouse heading.
        if (!hayAlmacen_ || alm != almacen_) {
            totales();
            if (hayAlmacen_) p_.SaltaLineas(2);
            p_.Atributo(11);
            p_.Atributo(6);
            p_.ImprimeLinea(QStringLiteral("     ALMACEN ") + QString::number(alm));
            p_.Atributo(7);
            p_.Atributo(12);
            p_.SaltaLineas();
            almacen_ = alm;
            hayAlmacen_ = true;
            // Forgetting the product forces its heading to print again when the new warehouse
            // begins with the same code that closed the previous one.
            producto_.clear();
        }
        const QString codigo = rs.value(QStringLiteral("PRD_Codigo")).toString();
        // rompeGrupo has already printed the totals when it returns true, so this branch only
        // opens the product. It opens it even if the code did not change, because the heading
        // belongs under the new group.
        if (rompeGrupo(rs)) {
            producto_ = codigo;
            encabezadoProducto(rs);
        } else if (codigo != producto_) {
            totales();
            producto_ = codigo;
            encabezadoProducto(rs);
        }
        const int tipo = int(rs.value(QStringLiteral("KAR_Tipo")).toLongLong());
        // Kinds 1 and 11 take the name stored in the movement itself; kinds 2 and 12 look up their
        // origin or destination in the catalog, and a missing key prints a notice with its number.
        // Other kinds leave the column blank.
        if (tipo == 1 || tipo == 11) {
            origen_ = rs.value(QStringLiteral("KAR_VendidoOCompradoA")).toString();
        } else if (tipo == 2 || tipo == 12) {
            const qlonglong tod = rs.value(QStringLiteral("TOD_Clave")).toLongLong();
            origen_ =
                cat_.OrigenDestino(tod).value_or(QStringLiteral("** No Existe Agrupador ** ") + QString::number(tod));
        } else {
            origen_.clear();
        }
        const Decimal cantidad = MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Cantidad")));
        const Decimal importe = MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Importe")));
        const Decimal existencia = MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Existencia")));
        // An adjustment counts as an entry whatever its sign: one of -3 prints as -3 and lowers
        // the entry units by 3.
        const bool entrada = tipo < 11 || tipo == kAjuste;
        // The guard also protects the division that gives the unit cost: 250.00 over 4 units
        // prints 62.50. A row with zero quantity prints no line, but its amount still reaches the
        // sums below.
        if (!cantidad.isZero()) {
            const bool cuatro = Parametros.PAR_DecimalesRedondeo == 4;
            const bool entera = EsEntero(existencia);
            // The mask depends on the rounding decimals (4 or otherwise) and on whether the
            // resulting stock is whole. The variants must stay equally wide to match the headings:
            // a cost takes one blank plus 13 characters with four decimals, or three blanks plus
            // 11 with two, 14 either way.
            const QString mascara =
                cuatro
                    ? (entera
                           ? QStringLiteral(
                                 "####### \\         \\ \\                          \\ \\                   \\###,###,##0 ####,##0.0000 ##,###,##0.00 ###,###,##0 ####,##0.0000")
                           : QStringLiteral(
                                 "####### \\         \\ \\                          \\ \\                   \\###,##0.000 ####,##0.0000 ##,###,##0.00 ###,##0.000 ####,##0.0000"))
                    : (entera
                           ? QStringLiteral(
                                 "####### \\         \\ \\                          \\ \\                   \\###,###,##0   ####,##0.00 ##,###,##0.00 ###,###,##0   ####,##0.00")
                           : QStringLiteral(
                                 "####### \\         \\ \\                          \\ \\                   \\###,###.##0   ####,##0.00 ##,###,##0.00 ###,##0.000   ####,##0.00"));
            p_.ImprimeUsing(mascara, rs.value(QStringLiteral("KAR_Folio")),
                            FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("KAR_Fecha"))).date()), origen_,
                            rs.value(QStringLiteral("KAR_Observacion")).toString(), entrada ? cantidad : -cantidad,
                            importe / cantidad, importe, existencia,
                            MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Costo"))));
        }
        if (entrada) {
            unidadesEntrada_ += cantidad;
            importeEntrada_ += importe;
        } else {
            unidadesSalida_ += cantidad;
            importeSalida_ += importe;
        }
    }
};

} // namespace

// A new report object is built for each call, so its sums and open keys start fresh.
bool ImprimeKardex(FiltrosReporte& filtros)
{
    return ReporteKardex(filtros).imprime();
}

} // namespace talvero::Inventario
