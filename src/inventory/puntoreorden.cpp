// ReportePuntoReorden: the products whose stock at a date stands above, at or below their
// maximum, minimum or reorder point.
#include "inventory/reportes.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existenciafecha.h"
#include "inventory/impresion.h"

#include <array>

namespace talvero::Inventario {

namespace {

// One comparison a user can pick: the product column, the SQL operator set between the stock and
// it, and the report title. The first two reach the query through QLatin1String, so they must stay
// plain ASCII; the title holds accents and is decoded as UTF-8.
struct Prueba {
    const char* columna;
    const char* operador;
    const char* titulo;
};
// The order is a contract with f_.prueba: three rows per column, in the order >, =, <. Value 5 is
// therefore PRD_Minimo with "<". The titles end in "al " because the cut-off date is appended to
// them.
const Prueba kPruebas[9] = {
    {"PRD_Maximo", ">", "Reporte de Existencias Mayores al Máximo al "},
    {"PRD_Maximo", "=", "Reporte de Existencias Iguales al Máximo al "},
    {"PRD_Maximo", "<", "Reporte de Existencias Menores al Máximo al "},
    {"PRD_Minimo", ">", "Reporte de Existencias Mayores al Mínimo al "},
    {"PRD_Minimo", "=", "Reporte de Existencias Iguales al Mínimo al "},
    {"PRD_Minimo", "<", "Reporte de Existencias Menores al Mínimo al "},
    {"PRD_Reorden", ">", "Reporte de Existencias Mayores al Punto de Reorden al "},
    {"PRD_Reorden", "=", "Reporte de Existencias Iguales al Punto de Reorden al "},
    {"PRD_Reorden", "<", "Reporte de Existencias Menores al Punto de Reorden al "},
};

class PuntoReorden : ImpresionReporte {
public:
    explicit PuntoReorden(FiltrosReporte& f) : ImpresionReporte(f) {}

    bool imprime()
    {
        if (!ValidaAlmacenes(f_.almacenes)) return false;
        // An index out of range is pulled to the nearest end: -1 runs test 0, 12 runs test 8.
        const Prueba& prueba = kPruebas[std::clamp(f_.prueba, 0, 8)];
        // The chosen test goes into the query as text, so the database does the filtering. Rows
        // whose stock is NULL pass whichever test is chosen.
        db::Recordset rs = ConsultaExistenciaAFecha(
            f_, FiltroProveedor::DelProducto,
            QStringLiteral("GEN_Producto.PRD_Maximo AS PRD_Maximo, GEN_Producto.PRD_Minimo AS PRD_Minimo, "
                           "GEN_Producto.PRD_Reorden AS PRD_Reorden"),
            QStringLiteral(
                "(INV_Kardex.EXI_ExistenciaActual %1 GEN_Producto.%2 OR INV_Kardex.EXI_ExistenciaActual IS NULL)")
                .arg(QLatin1String(prueba.operador), QLatin1String(prueba.columna)));
        return ImprimeFilas(
            rs, {QString::fromUtf8(kSinRegistros), vbCritical, QStringLiteral("ERROR FACTURAS")},
            [&] {
                IniciaImpresion(
                    QString::fromUtf8(prueba.titulo) + GLOBALES::PeriodoEnLetra(f_.fechaCorte, QDate()),
                    {QStringLiteral(
                         "----------------------------------- P R O D U C T O ------------------------------------                          Punto de           "),
                     QStringLiteral(
                         "Código   D e s c r i p c i ó n                                                               Máximo     Mínimo    Reorden  Existencia"),
                     QString(135, u'-')});
            },
            [this](const db::Recordset& r) { renglon(r); }, {});
    }

private:
    // Warehouse and code of the last product line printed. It starts empty, which no key can equal
    // because each holds a "|".
    QString producto_;

    void encabezado(const QString& t)
    {
        p_.SaltaLineas(1);
        p_.ImprimeLinea(t);
        p_.SaltaLineas(1);
    }

    // Rows are discarded before the headings are considered, so a discarded row opens no group.
    void renglon(const db::Recordset& rs)
    {
        const Decimal reorden = MenuModulo::NzDecimal(rs.value(QStringLiteral("PRD_Reorden")));
        const Decimal existencia = MenuModulo::NzDecimal(rs.value(QStringLiteral("EXI_ExistenciaActual")));
        // This applies to all nine tests: a product with a reorder point below 0.001 is left out
        // even of the maximum and minimum listings.
        if (reorden < *Decimal::parse(u"0.001")) return;
        // Only tiny positive stock is dropped: 0.0005 goes, while 0 and -2 stay.
        if (existencia > Decimal() && existencia < *Decimal::parse(u"0.001")) return;
        const auto clave = [&](const char* c) { return rs.value(QLatin1String(c)).toLongLong(); };
        // Clave gives a pointer into g_, so writing through it remembers the open group for the
        // next row. A null pointer leads to the test for level grouping.
        if (qlonglong* actual = g_.Clave(f_.agrupacion)) {
            const qlonglong k = GruposAbiertos::ClaveDeFila(rs, f_.agrupacion);
            if (k != *actual) {
                *actual = k;
                encabezado(cat_.Grupo(f_.agrupacion, k));
            }
        } else if (GruposAbiertos::EsNivel(f_.agrupacion)) {
            const ClavesNivel fila = LeeNiveles(rs);
            const int rompe = NivelQueRompe(fila, g_.niveles);
            // A break at one level reopens the deeper ones too: with rompe 1, levels 1 to 3 are
            // visited, indented 5, 10 and 15 spaces. A negative rompe prints nothing, and a level
            // skipped by UsaNivel keeps its stored key.
            for (int n = rompe; rompe >= 0 && n < 4; ++n) {
                if (n > 0 && !UsaNivel(n + 1)) continue;
                g_.niveles[size_t(n)] = fila[size_t(n)];
                encabezado(QString(size_t(n) * 5, u' ') + cat_.TextoNivel(n, fila));
            }
        }
        // Once per product and warehouse.
        const QString codigo = rs.value(QStringLiteral("PRD_Codigo")).toString();
        const QString llave = QString::number(clave("ALM_Clave")) + u'|' + codigo;
        // Only the previous printed line is compared, so repeats are dropped when they arrive
        // together.
        if (llave == producto_) return;
        producto_ = llave;
        // The stock alone selects the mask for all four figures, so they share the same decimals.
        p_.ImprimeUsing(
            EsEntero(existencia)
                ? QStringLiteral(
                      "\\                                                                                      \\ ##,###,##0 ##,###,##0 ##,###,##0  ##,###,##0")
                : QStringLiteral(
                      "\\                                                                                      \\ ##,##0.000 ##,##0.000 ##,##0.000  ##,##0.000"),
            codigo.trimmed() + u' ' + rs.value(QStringLiteral("PRD_Descripcion")).toString(),
            MenuModulo::NzDecimal(rs.value(QStringLiteral("PRD_Maximo"))),
            MenuModulo::NzDecimal(rs.value(QStringLiteral("PRD_Minimo"))), reorden, existencia);
    }
};

} // namespace

bool ImprimePuntoReorden(FiltrosReporte& filtros)
{
    return PuntoReorden(filtros).imprime();
}

} // namespace talvero::Inventario
