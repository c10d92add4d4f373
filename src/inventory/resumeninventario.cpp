// ResumenInventario: per product and warehouse, the opening stock, the entries, the exits and the
// closing stock of a date range (units and amounts) with the average cost, from the view
// INV_VW_ResumenExistencias.
#include "inventory/reportes.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"
#include "inventory/posicion.h"

#include <array>

namespace talvero::Inventario {

namespace {

// The grand total has no average cost: its mask without the cost field, so the place stays empty.
QString sinCosto(const QString& mascara)
{
    // Cuts the mask at its last space, which drops the final field and the blank before it. The
    // mask must therefore end in the cost field, with no trailing space.
    return mascara.left(mascara.lastIndexOf(u' '));
}

// The figures of one product in one warehouse while its rows are read, and also the running grand
// total. Each quantity goes with its amount; a new object is the zero both start from.
struct Cifras {
    Decimal inicial, importeInicial, entradas, importeEntradas, salidas, importeSalidas, final, importeFinal;
    void suma(const Cifras& o)
    {
        inicial += o.inicial, importeInicial += o.importeInicial, entradas += o.entradas;
        importeEntradas += o.importeEntradas, salidas += o.salidas, importeSalidas += o.importeSalidas;
        final += o.final, importeFinal += o.importeFinal;
    }
};

// Prints one report run. imprime builds the query and hands over three callbacks; renglon gathers
// the rows of a product and warehouse into producto_, and lineaProducto prints them when the next
// product or warehouse arrives. The sums need those rows to come together, so the ORDER BY in
// imprime and the break test in renglon must change together.
class Resumen : ImpresionReporte {
public:
    explicit Resumen(FiltrosReporte& f) : ImpresionReporte(f) {}

    bool imprime()
    {
        if (!ValidaAlmacenes(f_.almacenes)) return false;
        const int periodo = PeriodoMes(f_.fechaDel);
        const int anio = PeriodoAnio(f_.fechaDel);
        // The three question marks of the finished condition take the company, periodo and anio,
        // in that order. AgregaCondicion receives no list of values, so a further question mark
        // needs its value added to the execute call below.
        QString donde = QStringLiteral("EMP_Clave = ?");
        AgregaCondicion(donde, QStringLiteral("PRD_Codigo"), f_.productos, true);
        AgregaCondicion(donde, QStringLiteral("LIN_Clave"), f_.lineas);
        AgregaCondicion(donde, QStringLiteral("SLI_Clave"), f_.sublineas);
        AgregaCondicion(donde, QStringLiteral("SSL_Clave"), f_.ssublineas);
        AgregaCondicion(donde, QStringLiteral("SSS_Clave"), f_.sssublineas);
        // The IS NULL branch keeps the view's rows without a stock period, which the two
        // comparisons alone would discard.
        donde +=
            QStringLiteral(" AND ((EXI_AAAAMMProceso <= ? AND EXI_AAAAMMProceso <> ?) OR (EXI_AAAAMMProceso IS NULL))");
        // A warehouse text that ValLargo reads as zero adds no condition, so the warehouses are
        // not narrowed.
        if (MenuModulo::ValLargo(f_.almacenes.trimmed()) != 0)
            AgregaCondicion(donde, QStringLiteral("ALM_Clave"), f_.almacenes);
        // The first option chosen opens the parenthesis, later ones join with OR, and the closing
        // one is added once at the end. With conExistencia and negativos the result is " AND
        // (EXI_ExistenciaActual > 0 OR EXI_ExistenciaActual < 0)". With no option nothing is
        // added; with any of them, rows whose stock is null drop out.
        QString existencia;
        if (f_.conExistencia) existencia = QStringLiteral(" (EXI_ExistenciaActual > 0");
        if (f_.sinExistencia)
            existencia += existencia.isEmpty() ? QStringLiteral(" (EXI_ExistenciaActual = 0")
                                               : QStringLiteral(" OR EXI_ExistenciaActual = 0");
        if (f_.negativos)
            existencia += existencia.isEmpty() ? QStringLiteral(" (EXI_ExistenciaActual < 0")
                                               : QStringLiteral(" OR EXI_ExistenciaActual < 0");
        if (!existencia.isEmpty()) donde += QStringLiteral(" AND") + existencia + u')';

        const QString producto =
            f_.alfabetico ? QStringLiteral("PRD_Descripcion, PRD_Codigo") : QStringLiteral("PRD_Codigo");
        static const char* const niveles[4] = {"LIN_Clave, SLI_Clave", "LIN_Clave", "LIN_Clave, SLI_Clave, SSL_Clave",
                                               "LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave"};
        // 0 to 3 pick a grouping by product levels from niveles, 4 sorts by product alone and 5
        // puts the warehouse first. The clamp keeps the index inside the array.
        const int g = std::clamp(f_.agrupacion, 0, 5);
        QString orden = g < 4    ? QString::fromLatin1(niveles[g]) + QStringLiteral(", ")
                        : g == 5 ? QStringLiteral("ALM_Clave, ")
                                 : QString();
        // The descending period puts the newest stock period first within each product and
        // warehouse. renglon relies on it: it keeps the period of the first row and ignores the
        // older ones.
        orden += producto + QStringLiteral(", ALM_Clave, EXI_AAAAMMProceso DESC, KAR_Tipo, KAR_Fecha");
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM INV_VW_ResumenExistencias WHERE ") + donde +
                                            QStringLiteral(" ORDER BY ") + orden,
                                        {gEmpClave, periodo, anio});
        return ImprimeFilas(
            rs, {QString::fromUtf8(kSinRegistros), vbCritical, QStringLiteral("REGISTROS")},
            [&] {
                // A valid print time in the filters is used as it stands; otherwise the heading
                // takes the present moment.
                const QDateTime ahora = f_.impresion.isValid() ? f_.impresion : QDateTime::currentDateTime();
                p_.ConfiguraPagina(-1, -1, 2);
                IniciaImpresion(
                    QStringLiteral("Resumen de Movimientos de ") + GLOBALES::PeriodoEnLetra(f_.fechaDel, f_.fechaAl),
                    {QStringLiteral("Impresión : ") + ahora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                     QStringLiteral(
                         " ------------------------- P R O D U C T O ------------------------------       Existencia Inicial             Entradas                  Salidas             Existencia Final           Costo "),
                     QStringLiteral(
                         "       Codigo                             D e s c r i p c i ó n               Unidades     Importes     Unidades     Importes     Unidades     Importes    Unidades     Importes      Promedio"),
                     QString(191, u'-')});
            },
            [this](const db::Recordset& r) { renglon(r); }, [this] { final(); });
    }

private:
    // False until the first row arrives, so neither the first break nor an empty run prints a
    // product line.
    bool hayActual_ = false;
    QString codigo_, descripcion_;
    // Both belong to the product being gathered; periodo_ is the period of its first row, the only
    // one whose figures count.
    qlonglong almacen_ = 0, periodo_ = 0;
    // The level keys last printed as headings, compared with each row to find where a new heading
    // is due.
    ClavesNivel nivel_ = kNivelesIniciales;
    Cifras producto_, general_;
    Decimal costo_;
    // Set once a movement inside the date range has been counted for the current product; from
    // then on rows outside the range no longer touch its figures.
    bool conMovimiento_ = false;
    int productos_ = 0;

    // Closes the current product: prints it, adds it to the grand total and clears its figures for
    // the next one. It reads codigo_ and descripcion_, so it must run before renglon replaces
    // them.
    void lineaProducto()
    {
        // The closing quantity alone picks the mask: 12 prints with whole quantities, 12.5 with
        // three decimals in the quantity columns.
        const Cifras& c = producto_;
        p_.ImprimeUsing(
            EsEntero(c.final)
                ? QStringLiteral(
                      "\\                   \\\\                                                     \\ ##,###,##0 ##,###,###.#0 ##,###,##0 ##,###,###.#0  ##,###,##0 ##,###,###.#0 ##,###,##0 ##,###,###.#0 ##,###,###.#0")
                : QStringLiteral(
                      "\\                   \\\\                                                     \\ ##,##0.000 ##,###,###.#0 ##,##0.000 ##,###,###.#0  ##,##0.000 ##,###,###.#0 ##,##0.000 ##,###,###.#0 ##,###,###.#0"),
            codigo_, descripcion_, c.inicial, c.importeInicial, c.entradas, c.importeEntradas, c.salidas,
            c.importeSalidas, c.final, c.importeFinal, costo_);
        // One per printed line, so a product held in two warehouses adds two.
        ++productos_;
        // The total takes the figures before they are cleared on the next line.
        general_.suma(producto_);
        producto_ = Cifras();
        costo_ = Decimal();
        conMovimiento_ = false;
    }

    // Handles one row of the view in a fixed order: close the previous product if this row starts
    // another, print the headings that change, then add the row's figures. In that order a heading
    // falls after the last line of the old group and before the first of the new one.
    void renglon(const db::Recordset& rs)
    {
        const auto clave = [&](const char* c) { return rs.value(QLatin1String(c)).toLongLong(); };
        const QString codigo = rs.value(QStringLiteral("PRD_Codigo")).toString();
        const qlonglong almacen = clave("ALM_Clave");
        if (!hayActual_ || codigo != codigo_ || almacen != almacen_) {
            if (hayActual_) lineaProducto();
            hayActual_ = true;
            codigo_ = codigo;
            almacen_ = almacen;
            descripcion_ = rs.value(QStringLiteral("PRD_Descripcion")).toString();
            periodo_ = clave("EXI_AAAAMMProceso");
        }
        if (f_.agrupacion < 4) {
            const ClavesNivel fila = LeeNiveles(rs);
            static const char* const descripciones[4] = {"LIN_Descripcion", "SLI_Descripcion", "SSL_Descripcion",
                                                         "SSS_Descripcion"};
            const int rompe = NivelQueRompe(fila, nivel_);
            // A level that changes reprints the ones below it too: a break at index 1 goes through
            // 1, 2 and 3, skipping those the grouping does not use. A negative rompe means no
            // change. Index 0 is printed without asking UsaNivel.
            for (int n = rompe; rompe >= 0 && n < 4; ++n) {
                if (n > 0 && !UsaNivel(n + 1)) continue;
                nivel_[size_t(n)] = fila[size_t(n)];
                p_.SaltaLineas(1);
                p_.ImprimeLinea(QString(15, u' ') + rs.value(QLatin1String(descripciones[n])).toString());
                p_.SaltaLineas(1);
            }
        }
        // Rows of older periods end here, as their stock and movements would otherwise mix with
        // the newest one's.
        if (clave("EXI_AAAAMMProceso") != periodo_) return;

        const Decimal existencia = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_ExistenciaActual")));
        const Decimal costo = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_CostoActual")));
        const QDateTime f = MenuModulo::NzFecha(rs.value(QStringLiteral("KAR_Fecha")));
        // A row without a movement date gets an early one so that it falls before the range and is
        // treated as stock without movement.
        const QDate fecha = f.isValid() ? f.date() : QDate(1900, 1, 1);
        if (fecha < f_.fechaDel || fecha > f_.fechaAl) {
            // With no movement in the range, opening and closing stock are both the period's
            // stock. Rows come by type before date, so one outside the range can follow one inside
            // it; the flag keeps it from overwriting the figures already worked out.
            if (!conMovimiento_) {
                producto_.inicial = producto_.final = existencia;
                // The cost counts without its sign, so the sign of the amount follows the stock:
                // cost -5 with stock 3 gives 15.
                producto_.importeInicial = producto_.importeFinal = costo.abs() * existencia;
                costo_ = costo;
            }
            return;
        }
        const int tipo = int(clave("KAR_Tipo"));
        const Decimal cantidad = MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Cantidad")));
        // An adjustment counts as an entry of its signed quantity.
        if (tipo < 11 || tipo == kAjuste) {
            producto_.entradas += cantidad;
            producto_.importeEntradas += MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Importe")));
        } else {
            producto_.salidas += cantidad;
            // Exits are valued at the row's cost times the quantity, while entries take the amount
            // stored with the movement.
            producto_.importeSalidas += MenuModulo::NzDecimal(rs.value(QStringLiteral("KAR_Costo"))).abs() * cantidad;
        }
        conMovimiento_ = true;
        producto_.final = existencia;
        producto_.importeFinal = costo.abs() * existencia;
        // The opening stock is worked back from the closing one: closing 20, entries 15 and exits
        // 5 give 20 - 15 + 5 = 10. It is recomputed on every row from the sums so far, so the last
        // row leaves the final figure.
        producto_.inicial = producto_.final - producto_.entradas + producto_.salidas;
        // The amount is worked back the same way: 200 - 150 + 40 = 90. When the opening quantity
        // is zero the amount is set to zero, so no leftover of differing costs shows against an
        // empty stock.
        producto_.importeInicial = producto_.inicial.isZero()
                                       ? Decimal()
                                       : producto_.importeFinal - producto_.importeEntradas + producto_.importeSalidas;
        costo_ = costo;
    }

    void final()
    {
        // The last product has no following row to close it, so it is printed and added to the
        // total here, before general_ is read.
        if (hayActual_) lineaProducto();
        p_.ImprimeLinea(QStringLiteral(
            "                                                                             ========== ============= ========== =============  ========== ============= ========== ============= "));
        // The mask follows the summed closing quantity. sinCosto leaves it without a cost field,
        // so the values end at the closing amount.
        const Cifras& g = general_;
        if (!g.final.isZero())
            p_.ImprimeUsing(
                EsEntero(g.final)
                    ? sinCosto(QStringLiteral(
                          "                                               \\                         \\   ##,###,##0 ##,###,###.#0 ##,###,##0 ##,###,###.#0  ##,###,##0 ##,###,###.#0 ##,###,##0 ##,###,###.#0 ##,###,###.#0"))
                    : sinCosto(QStringLiteral(
                          "                                               \\                         \\   ##,##0.000 ##,###,###.#0 ##,##0.000 ##,###,###.#0  ##,##0.000 ##,###,###.#0 ##,##0.000 ##,###,###.#0 ##,###,###.#0")),
                QStringLiteral("Total General "), g.inicial, g.importeInicial, g.entradas, g.importeEntradas, g.salidas,
                g.importeSalidas, g.final, g.importeFinal);
        p_.ImprimeLinea(QStringLiteral(" "));
        p_.ImprimeLinea(QStringLiteral(" "));
        p_.ImprimeLinea(QStringLiteral("Articulos : ") + QString::number(productos_));
    }
};

} // namespace

// Each call builds a new Resumen, because the totals, the count and the level keys start from
// their initial values and imprime does not reset them.
bool ImprimeResumenInventario(FiltrosReporte& filtros)
{
    return Resumen(filtros).imprime();
}

} // namespace talvero::Inventario
